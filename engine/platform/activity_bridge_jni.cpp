// Host calls through JNI: lookup, call, text conversion and the release of every local reference.
#include "engine/platform/activity_bridge_jni.h"

#include <string_view>

#include "engine/base/log.h"
#include "engine/base/unicode.h"

namespace engine {

namespace {

// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

jstring toJava(JNIEnv* env, const std::string& text) {
  const std::u16string units = utf8ToUtf16(text);
  jstring string =
      env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  // A failed NewString returns null with an OutOfMemoryError pending; it is cleared here, so null
  // is the only sign of failure the caller gets.
  clearException(env);
  return string;
}

std::string fromJava(JNIEnv* env, jstring string) {
  // Counts UTF-16 units, not characters: one emoji outside the basic plane gives 2. The view below
  // needs this length, as the units from GetStringChars need not end in a zero.
  const jsize length = env->GetStringLength(string);
  const jchar* units = env->GetStringChars(string, nullptr);
  if (!units) {
    clearException(env);
    return {};
  }
  std::string text = utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(units), length));
  env->ReleaseStringChars(string, units);
  return text;
}

}  // namespace

std::string JniActivityBackend::call(const ActivityMethod& method, const std::string& argument) {
  const auto shape = methodShape(method.signature);
  JNIEnv* env = nullptr;
  // GetEnv fails on a thread not attached to the VM, and the call then gives an empty text.
  if (!shape || vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return {};

  jclass type = env->FindClass(method.classPath.c_str());
  if (!type) {
    clearException(env);
    return {};
  }
  jmethodID id = env->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str());
  if (!id) {
    clearException(env);
    env->DeleteLocalRef(type);
    return {};
  }
  // Zeroed, so that the release at the end finds null when the method takes no text.
  jvalue arguments[1] = {};
  if (shape->takesText) {
    arguments[0].l = toJava(env, argument);
    if (!arguments[0].l) {
      env->DeleteLocalRef(type);
      return {};
    }
  }

  std::string result;
  jobject returned = nullptr;
  if (shape->returnsText) {
    returned = env->CallStaticObjectMethodA(type, id, arguments);
  } else {
    env->CallStaticVoidMethodA(type, id, arguments);
  }
  // Checked before anything else is asked of JNI, since most of its functions must not be called
  // while an exception is pending.
  if (clearException(env)) {
    warn("host method '" + method.name + "' threw an exception");
  } else if (returned) {
    result = fromJava(env, static_cast<jstring>(returned));
  }

  // Local references otherwise last until native code returns to Java, so repeated calls from a
  // long-running loop would fill the table.
  if (returned) env->DeleteLocalRef(returned);
  if (arguments[0].l) env->DeleteLocalRef(arguments[0].l);
  env->DeleteLocalRef(type);
  return result;
}

}  // namespace engine
