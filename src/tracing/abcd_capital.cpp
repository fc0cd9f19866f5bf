// The capital letters' table.
#include "tracing/abcd_capital.h"

#include "app/globals.h"
#include "toolkit/asset_files.h"
#include "tracing/stroke_paths.h"

namespace {

// Hands LetterTracing the capitals' fixed settings when the scene is constructed. Unlike the small
// letters' table, it centres the pictures exactly on kPictureCentre, with no drop, and its flag
// before the route is false.
constexpr tracing::LetterTable kTable{
    {tracing::Kind::Capital,
     kCapitalTracing,
     tracing::tracingFrame(asset::kBgTracingCap, Fit::Stretch, Route::AbcSelection),
     {tracing::kPictureCentre.x, tracing::kPictureCentre.y}},
    false,
    Route::AbcdCapital,
};

}  // namespace

engine::Scene* AbcdCapital::createScene() {
  return sceneWith<AbcdCapital>();
}

AbcdCapital* AbcdCapital::create() {
  return engine::make<AbcdCapital>();
}

AbcdCapital::AbcdCapital() : LetterTracing(kTable) {}
