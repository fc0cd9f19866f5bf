// The activity bridge's backend for the phone app: static methods of the Java host activity, through JNI.
//
// Texts cross as UTF-16 (NewString, GetStringChars), so characters outside the Basic Multilingual Plane
// survive; JNI's modified UTF-8 would not carry them. Calls must come from a thread attached to the Java
// VM (the host's main thread is). A missing class or method clears Java's pending exception and does
// nothing; so does a method that throws, with a warning. Built only into the engine_jni library.
//   engine::ActivityBridge::instance().setBackend(std::make_unique<engine::JniActivityBackend>(vm));
#pragma once

#include <jni.h>

#include <string>

#include "engine/platform/activity_bridge.h"

namespace engine {

class JniActivityBackend final : public ActivityBackend {
 public:
  explicit JniActivityBackend(JavaVM* vm) : vm_(vm) {}

  std::string call(const ActivityMethod& method, const std::string& argument) override;

 private:
  JavaVM* vm_;
};

}  // namespace engine
