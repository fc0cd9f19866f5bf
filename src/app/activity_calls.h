// What native code asks of the host activity (leaving, sharing the link, a loading indicator, pictures and
// paths) and the coin and hint counters kept in the persistent store.
//
// Every host call goes through the engine's activity bridge to a static method of AppActivityClassName; a
// method the host lacks does nothing and a text result is then empty. Only exitGame and ShareAppLink are
// used by the screens; the rest completes the host interface.
//   BridgeClass::exitGame();
#pragma once

#include <string>

class BridgeClass final {
 public:
  BridgeClass() = delete;

  // --- Host methods --------------------------------------------------------------------------------
  static void exitGame();
  static void ShareAppLink();
  static void ShowLoding();
  static void HideLoding();
  static std::string getCashPath();
  static void unzipResources(const char* path);
  static void openImageJNI();
  static std::string getImagePathJNI();
  static void SaveImageAndroidJNI(const char* path);
  static void ShareImageAndroidJNI(const char* path);

  // --- Native only ---------------------------------------------------------------------------------
  // Opens the app's store page.
  static void Show_MoreGames();
  // The coin counter: written without a flush.
  static int getCoin();
  static void setCoin(int coins);
  static void AddCoin(int coins);
  static void DeductCoin(int coins);
  // The hint counters: every change is flushed.
  static int getHint1();
  static void addHint1(int hints);
  static void deductHint1(int hints);
  static int getHint2();
  static void addHint2(int hints);
  static void deductHint2(int hints);
};
