// The letter chooser: 26 tiles in capitals or small letters, as the letter hub's whichGame asks, each
// opening letter tracing at its letter.
#pragma once

#include "tracing/tracing_chooser.h"

class AbcSelection final : public TracingChooser {
 public:
  static engine::Scene* createScene();
  static AbcSelection* create();

  AbcSelection();
};
