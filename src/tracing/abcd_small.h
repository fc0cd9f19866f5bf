// Tracing the small letters a to z, one letter a scene, each scene opening the next.
#pragma once

#include "tracing/letter_tracing.h"

class AbcdSmall final : public LetterTracing {
 public:
  static engine::Scene* createScene();
  static AbcdSmall* create();

  AbcdSmall();
};
