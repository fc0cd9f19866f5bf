// The demonstration hand of the letter tracing scenes: a hand that draws, in the air above the letter, the
// stroke the child has to trace next, again and again.
//
// Each stroke has its control-point list in window points, on the letter's pictures, made once when the
// scene is built. A cycle is
// a fade in where the hand is, the path from the stroke's first point to its last (a cardinal spline of
// tension 1: straight from point to point, easing in and out of each) and a fade out there.
//   demo_.create(this, tracing::Kind::Capital, whichNumber, {512, 384});  // the hand, showing stroke 1
//   demo_.demonstrate(2);                                     // stroke 1 is traced
//   demo_.end();                                              // the letter is done
#pragma once

#include <array>

#include "engine/action/cardinal_spline.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "tracing/stroke_tables.h"

namespace tracing {

class DemoHand final {
 public:
  // Room for every letter's strokes; slot 0 stays empty.
  static constexpr int kPathSlots = 5;
  static constexpr const char* kPicture = asset::kHand;

  // Fills one list per stroke of the item, on the pictures centred at `pictureCentre` (design
  // coordinates), then puts the hand over `screen` and demonstrates stroke 1. For a left-handed child the
  // hand is a left one, mirrored about its fingertip, so it comes from the other side on the same points.
  void create(engine::Node* screen, Kind kind, int item, engine::Vec2 pictureCentre);
  // Cuts the running cycle wherever it is and demonstrates `stroke` for ever, starting with a fade in from
  // the hand's present opacity; at half the pace the path takes twice as long.
  void demonstrate(int stroke, float pace = 1);
  // Stops the hand and hides it.
  void end();

  engine::Sprite* hand() const { return hand_; }
  // The window points of a stroke, nullptr outside 1..4.
  engine::ControlPoints* path(int stroke) const;

 private:
  engine::Sprite* hand_ = nullptr;
  std::array<engine::RefPtr<engine::ControlPoints>, kPathSlots> paths_;
};

}  // namespace tracing
