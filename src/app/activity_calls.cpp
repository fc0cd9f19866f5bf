// The game's calls to the host activity by name and signature, and the store counters.
#include "app/activity_calls.h"

#include "app/addresses.h"
#include "app/globals.h"
#include "engine/base/store.h"
#include "engine/platform/activity_bridge.h"
#include "engine/platform/link.h"

namespace {

// Java type signatures of the host methods' four shapes in use.
constexpr const char* kNoArgs = "()V";
// Takes nothing and returns a Java String.
constexpr const char* kReturnsText = "()Ljava/lang/String;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

// A null argument goes on as empty text, so the methods that take a path accept a null pointer.
// Methods without arguments leave the default, and those with no result drop the returned text.
std::string callHost(const char* name, const char* signature, const char* argument = "") {
  return engine::ActivityBridge::instance().call({AppActivityClassName, name, signature},
                                                 argument ? argument : "");
}

// Hint changes reach the disk at once; coin changes wait for the next flush.
void addToHints(const char* key, int amount) {
  // The amount may be negative, which is how the deduct methods use it: 5 stored hints and an
  // amount of -2 store 3.
  auto& store = engine::Store::instance();
  store.setInt(key, store.getInt(key) + amount);
  store.flush();
}

}  // namespace

void BridgeClass::exitGame() {
  callHost("exitGame", kNoArgs);
}
void BridgeClass::ShareAppLink() {
  // The bridge gets the host method's name from this string, not from the C++ name, and here the
  // two differ; renaming one side must leave the string matching the host.
  callHost("ShareAppLinkAndroidJNI", kNoArgs);
}
void BridgeClass::ShowLoding() {
  callHost("ShowLoding", kNoArgs);
}
void BridgeClass::HideLoding() {
  callHost("HideLoding", kNoArgs);
}
std::string BridgeClass::getCashPath() {
  return callHost("getCashPath", kReturnsText);
}
void BridgeClass::unzipResources(const char* path) {
  callHost("unzipResources", kTakesText, path);
}
void BridgeClass::openImageJNI() {
  // The host's name has no JNI suffix.
  callHost("openImage", kNoArgs);
}
std::string BridgeClass::getImagePathJNI() {
  // The host's name for this is getImageString, unlike the C++ one.
  return callHost("getImageString", kReturnsText);
}
void BridgeClass::SaveImageAndroidJNI(const char* path) {
  callHost("SaveImageAndroidJNI", kTakesText, path);
}
void BridgeClass::ShareImageAndroidJNI(const char* path) {
  callHost("ShareImageAndroidJNI", kTakesText, path);
}

void BridgeClass::Show_MoreGames() {
  // Goes to the link opener directly, not through callHost.
  engine::LinkOpener::instance().open(kStorePageAddress);
}

int BridgeClass::getCoin() {
  // Nothing is cached here: each call asks the store.
  return engine::Store::instance().getInt(kKeyTotalCoin);
}
void BridgeClass::setCoin(int coins) {
  engine::Store::instance().setInt(kKeyTotalCoin, coins);
}
void BridgeClass::AddCoin(int coins) {
  // Built on getCoin and setCoin, so it does not flush either; code that needs the new total on
  // disk at once must flush the store itself.
  setCoin(getCoin() + coins);
}
void BridgeClass::DeductCoin(int coins) {
  setCoin(getCoin() - coins);
}

int BridgeClass::getHint1() {
  return engine::Store::instance().getInt(kKeyHint1);
}
void BridgeClass::addHint1(int hints) {
  addToHints(kKeyHint1, hints);
}
void BridgeClass::deductHint1(int hints) {
  // Negated so that adding and deducting share one read, write and flush.
  addToHints(kKeyHint1, -hints);
}
int BridgeClass::getHint2() {
  return engine::Store::instance().getInt(kKeyHint2);
}
void BridgeClass::addHint2(int hints) {
  addToHints(kKeyHint2, hints);
}
void BridgeClass::deductHint2(int hints) {
  addToHints(kKeyHint2, -hints);
}
