// The capital letters' table.
#include "tracing/abcd_capital.h"

#include "app/globals.h"
#include "shell/screen_support.h"
#include "tracing/abc_selection.h"
#include "tracing/stroke_paths.h"

namespace {

constexpr tracing::LetterTable kTable{
    {tracing::Kind::Capital,
     kCapitalTracing,
     "bg_tracing_cap.jpg",
     tracing::Fit::Stretch,
     {tracing::kPictureCentre.x, tracing::kPictureCentre.y},
     &AbcSelection::createScene},
    false,
    &AbcdCapital::createScene,
};

}  // namespace

engine::Scene* AbcdCapital::createScene() {
  return sceneWith<AbcdCapital>();
}

AbcdCapital* AbcdCapital::create() {
  return engine::make<AbcdCapital>();
}

AbcdCapital::AbcdCapital() : LetterTracing(kTable) {}
