// The few things the grown-ups' screens are built of, all from the game's own pictures: buttons with a
// word on them, texts, and plain bars. Positions and sizes are design points (toolkit/layout.h).
//   auto button = placeButton(this, "Export", {700, 200}, {180, 60});
//   if (isHit(*button.face, *this, location_)) ...
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "toolkit/asset_files.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace corner {

inline constexpr const char* kFont = asset::kAachenb;
inline constexpr engine::Color3B kInk{60, 40, 90};
inline constexpr engine::Color3B kLightInk{255, 255, 255};
// The plank of light a chosen child's picture stands on: the one playing, or the one whose pages are shown.
inline constexpr engine::Color4B kChosenGlow{255, 214, 90, 255};

struct TextButton {
  engine::Sprite* face = nullptr;
  engine::Label* text = nullptr;
};

// The game's blank button stretched to `size`, green when lit, blue otherwise, with `text` on it.
TextButton placeButton(engine::Node* parent, const std::string& text, engine::Vec2 at, engine::Size size,
                       bool lit = false);
void light(const TextButton& button, bool lit);
// A text centred on `at`, or starting there when `fromLeft`.
engine::Label* placeText(engine::Node* parent, const std::string& text, engine::Vec2 at, float size,
                         engine::Color3B colour = kInk, bool fromLeft = false);
// A picture fitted into a square of `side` points centred on `at`.
engine::Sprite* placePicture(engine::Node* parent, const std::string& file, engine::Vec2 at, float side);
// A short pulse that keeps whatever scale the node has, stretched or not.
void pulse(engine::Node* node);
// A plain bar standing on `bottomCentre`, for charts and marks; its size takes the base scale, as the
// pictures do.
engine::Node* placeBar(engine::Node* parent, engine::Vec2 bottomCentre, engine::Size size,
                       engine::Color4B colour);
// A plain line from design x `left` to `right` at `y`, stretched with the window as positions are.
engine::Node* placeSpan(engine::Node* parent, float left, float right, float y, float height,
                        engine::Color4B colour);

}  // namespace corner
