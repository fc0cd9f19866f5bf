// The small letters' table: the capitals' scene with its own pictures, drawn lower, and captions that
// begin with the small letter.
#include "tracing/abcd_small.h"

#include "app/globals.h"
#include "toolkit/asset_files.h"
#include "tracing/stroke_paths.h"

namespace {

constexpr tracing::LetterTable kTable{
    {tracing::Kind::Small,
     kSmallTracing,
     tracing::tracingFrame(asset::kBgTracingCap, Fit::Stretch, Route::AbcSelection),
     {tracing::kPictureCentre.x, tracing::kPictureCentre.y - tracing::kSmallLetterDrop}},
    true,
    Route::AbcdSmall,
};

}  // namespace

engine::Scene* AbcdSmall::createScene() {
  return sceneWith<AbcdSmall>();
}

AbcdSmall* AbcdSmall::create() {
  return engine::make<AbcdSmall>();
}

AbcdSmall::AbcdSmall() : LetterTracing(kTable) {}
