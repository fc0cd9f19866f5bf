// The section hubs' one pattern: a background with drifting particles, a back button and a grid of
// picture buttons with captions that pulse at random intervals; a touched button sets the globals its
// activity reads and fades to it. Each hub is this layer with its own table.
//
//   constexpr HubButton kButtons[] = {
//       {{175, 590}, {175, 470}, [] { whichGame = 1; }, &AbcSelection::createScene}, ...};
//   constexpr HubTable kTable{.pictureFormat = "abcMenu_btn_%d.png", ..., .buttons = kButtons};
//   AbcLevelScreen::AbcLevelScreen() : LevelHub(kTable) {}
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

using SceneFactory = engine::Scene* (*)();

struct HubButton {
  engine::Vec2 picture;  // design coordinates
  engine::Vec2 caption;
  // Sets the globals the activity reads, in the order it needs them; nullptr sets none.
  void (*choose)();
  // The target's createScene; nullptr keeps the hub on screen (a target not built yet, or none).
  SceneFactory open;
};

// How a hub acknowledges a touched button.
enum class HubFeedback {
  SoundThenCaption,  // the click, then the caption pulses
  PictureThenSound,  // the picture pulses, then the click
};

struct HubTable {
  // printf formats of the 1-based button index.
  const char* pictureFormat;
  const char* captionFormat;
  const char* banner = nullptr;  // none by default
  engine::Vec2 bannerAt{};
  const char* backButton;
  SceneFactory parent;
  // Whether the back button is tested before the buttons (else after them).
  bool backFirst;
  HubFeedback feedback;
  std::span<const HubButton> buttons;
};

class LevelHub : public engine::Layer {
 public:
  static constexpr size_t kMaxButtons = 6;

  bool init() override;
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  // The back key removes a pop-up, or else fades to the parent screen.
  void onKeyReleased(engine::KeyCode key);
  void TouchOn();
  void TouchOff();

  const HubTable& table() const { return table_; }

 protected:
  explicit LevelHub(const HubTable& table) : table_(table) {}

 private:
  void placeButtons();
  // Back to the parent when the back button is hit.
  void touchBack();
  void touchButton(size_t index);

  const HubTable& table_;
  engine::Vec2 location_;
  std::array<engine::Sprite*, kMaxButtons> pictures_{};
  std::array<engine::Sprite*, kMaxButtons> captions_{};
  engine::Sprite* back_ = nullptr;
};
