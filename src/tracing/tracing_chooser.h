// The tracing choosers' one pattern: a background with drifting particles, a grid of tiles and a back
// button; a touched tile names the item in whichNumber and fades to its tracing scene. Each chooser is
// this layer with its own table.
//
//   constexpr tracing::ChooserTable kTable{"bg_number_level.jpg", ..., kNumberTiles};
//   NumberSelection::NumberSelection() : TracingChooser(kTable) {}
#pragma once

#include <array>
#include <span>

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace tracing {

using SceneFactory = engine::Scene* (*)();

struct ChooserTable {
  const char* background;
  // The tiles' printf format of the 1-based item, read when the chooser is built.
  const char* (*tileFormat)();
  // Tile centres in design coordinates, tile k - 1 for item k.
  std::span<const engine::Vec2> tiles;
  // Whether a touched tile pulses before the fade.
  bool pulseTile;
  // The scene a tile opens, read when it is touched.
  SceneFactory (*activity)();
  // The section hub that the back button and the back key lead to.
  SceneFactory parent;
};

}  // namespace tracing

class TracingChooser : public engine::Layer {
 public:
  static constexpr size_t kMaxTiles = 26;

  bool init() override;
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  // The back key removes a pop-up, or else fades to the section hub.
  void onKeyReleased(engine::KeyCode key);
  void TouchOn();
  void TouchOff();

  const tracing::ChooserTable& table() const { return table_; }

 protected:
  explicit TracingChooser(const tracing::ChooserTable& table) : table_(table) {}

 private:
  const tracing::ChooserTable& table_;
  engine::Vec2 location_;
  std::array<engine::Sprite*, kMaxTiles> tiles_{};
  engine::Sprite* back_ = nullptr;
};
