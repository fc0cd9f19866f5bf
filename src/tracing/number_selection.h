// The number chooser: tiles for 1 to 20, each opening number tracing at its number.
#pragma once

#include "tracing/tracing_chooser.h"

class NumberSelection final : public TracingChooser {
 public:
  static engine::Scene* createScene();
  static NumberSelection* create();

  NumberSelection();
};
