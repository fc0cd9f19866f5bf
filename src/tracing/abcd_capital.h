// Tracing the capital letters A to Z, one letter a scene, each scene opening the next.
#pragma once

#include "tracing/letter_tracing.h"

class AbcdCapital final : public LetterTracing {
 public:
  static engine::Scene* createScene();
  static AbcdCapital* create();

  AbcdCapital();
};
