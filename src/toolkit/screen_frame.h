// The frame most screens stand on, and the parts of it that any screen layer uses.
//
// A screen is a ScreenFrame with a table. From the table the frame builds, in this order: the background
// at the canvas centre (at the base scale, or stretched over the window), the drifting particles, a
// banner, the back button in the top-left corner, whatever the screen adds in placeContent, and an
// optional grid of named pictures with captions. It registers the screen's touch and key listeners and
// answers them:
//   - touch began: the back button (pulse, click, fade to the parent route; the touch ends there), tested
//     before or after the grid as the table says; then every grid picture or caption that contains the
//     point: its pulse and click, a burst on the picture if asked, then picked(number);
//   - touch moved, ended and cancelled: the touch point is stored;
//   - back key: removes a pop-up (a child tagged kPopupTag), or else fades to the parent route.
// Before placing anything it has the frame's pictures and those the screen names in contentPictures
// decoded side by side, so that a screen of many pictures builds in the time of its largest.
// Each handler is virtual: a screen that is not a grid (a board, the train) overrides the ones it needs
// and calls touchBack, touchGrid and hasPopup from its own. Numbers are 1-based throughout.
//
//   constexpr engine::Vec2 kTiles[] = {{234, 643}, {518, 640}, ...};
//   constexpr FrameTable kTable{.background = "bg_level_num_phonics.jpg",
//                               .parent = Route::NumberLevelScreen,
//                               .grid = {.pictureFormat = "phonicNumber_%d.png", .pictures = kTiles}};
//   class NumberPhonicLevelScreen final : public ScreenFrame {
//    public:
//     static engine::Scene* createScene() { return sceneWith<NumberPhonicLevelScreen>(); }
//     static NumberPhonicLevelScreen* create() { return engine::make<NumberPhonicLevelScreen>(); }
//     NumberPhonicLevelScreen() : ScreenFrame(kTable) {}
//    private:
//     void picked(int number) override { whichNumber = number; goTo(Route::NumberPhoniceScreen); }
//   };
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/routes.h"
#include "engine/base/geometry.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "toolkit/asset_files.h"

namespace engine {
class Sprite;
}  // namespace engine

// A layer laid over a screen carries one of these tags, at the same z-order: a pop-up (the exit pop-up),
// which the back key removes, or a level-complete panel.
inline constexpr int kPopupTag = 5000;
inline constexpr int kLevelCompleteTag = 6000;

// Design coordinates of what many screens share.
inline constexpr engine::Vec2 kCanvasCentre{512, 384};
inline constexpr engine::Vec2 kBackButtonAt{55, 713};

// How a background covers the window: at the base scale (cut or letter-boxed off 4:3), or stretched.
enum class Fit { Uniform, Stretch };

// Which sprite of a touched grid item pulses before the click.
enum class TapPulse { None, Picture, Caption };

// What a grid item does when picked, unless the screen overrides picked.
struct GridAction {
  void (*choose)();  // sets the globals the target reads; nullptr sets none
  Route opens;       // Route::None keeps the screen
};

struct PictureGrid {
  // printf format of the 1-based number; nullptr when the screen names its pictures in pictureFile.
  const char* pictureFormat = nullptr;
  std::span<const engine::Vec2> pictures = {};  // design coordinates; their count is the grid's size
  const char* captionFormat = nullptr;          // none by default
  std::span<const engine::Vec2> captions = {};
  // Every picture and caption pulses for ever, each with its own random pause of 3 to 6 s.
  bool idlePulse = false;
  TapPulse pulse = TapPulse::None;
  // Particles burst from the touched picture's centre.
  bool burst = false;
  std::span<const GridAction> actions = {};  // one per picture, or none
};

enum class BackTest { BeforeGrid, AfterGrid };

struct FrameTable {
  const char* background = nullptr;  // none
  Fit fit = Fit::Uniform;
  bool particles = true;
  const char* banner = nullptr;  // none
  engine::Vec2 bannerAt{};
  const char* backButton = asset::kBtnBack;  // nullptr: none
  // Above 0 the back button lies over grid pictures it overlaps; at 0 a pulsing picture covers it.
  int backZOrder = 0;
  BackTest backTest = BackTest::BeforeGrid;
  // Where the back button and the back key lead.
  Route parent = Route::None;
  PictureGrid grid{};
  // Time spent on the screen counts as play (the grown-ups' screens do not count it).
  bool playTime = true;
};

// A new scene holding one new layer of the screen's class.
template <class Screen>
engine::Scene* sceneWith() {
  auto* scene = engine::Scene::create();
  if (auto* layer = Screen::create()) scene->addChild(layer);
  return scene;
}

// One touch listener (began, moved, ended, and cancelled where the screen has it) and one key listener,
// both bound to the screen so that they die with it.
template <class Screen>
void listenToTouchesAndKeys(Screen* screen) {
  auto& dispatcher = engine::EventDispatcher::instance();
  auto* touches = engine::TouchListener::create();
  touches->onTouchBegan = [screen](engine::Touch* touch) { return screen->onTouchBegan(touch); };
  touches->onTouchMoved = [screen](engine::Touch* touch) { screen->onTouchMoved(touch); };
  touches->onTouchEnded = [screen](engine::Touch* touch) { screen->onTouchEnded(touch); };
  if constexpr (requires(engine::Touch * touch) { screen->onTouchCancelled(touch); })
    touches->onTouchCancelled = [screen](engine::Touch* touch) { screen->onTouchCancelled(touch); };
  dispatcher.addListener(touches, screen);
  auto* keys = engine::KeyListener::create();
  keys->onKeyReleased = [screen](engine::KeyCode key) { screen->onKeyReleased(key); };
  dispatcher.addListener(keys, screen);
}

// Switches the engine's event dispatching as a whole.
inline void switchTouches(bool on) {
  engine::EventDispatcher::instance().setEnabled(on);
}

// The background at the canvas centre, fitted to the window.
engine::Sprite* placeBackground(engine::Node* screen, const std::string& file, Fit fit);

// Whether a pop-up (and, when asked, a level-complete panel) lies over the screen.
bool hasOverlay(const engine::Node& screen, bool orLevelComplete);
// The back key's first duty: takes a pop-up off the screen; false when there was none.
bool removePopup(engine::Node& screen);

class ScreenFrame : public engine::Layer {
 public:
  bool init() override;
  void onEnter() override;
  // Counts the frame's time as play, on a screen of its own.
  void update(float dt) override;
  virtual bool onTouchBegan(engine::Touch* touch);
  virtual void onTouchMoved(engine::Touch* touch);
  virtual void onTouchEnded(engine::Touch* touch);
  virtual void onTouchCancelled(engine::Touch* touch);
  virtual void onKeyReleased(engine::KeyCode key);
  void TouchOn();
  void TouchOff();

  const FrameTable& frame() const { return frame_; }
  int gridSize() const { return static_cast<int>(pictures_.size()); }
  // Grid picture and caption n; nullptr outside the grid or without captions.
  engine::Sprite* picture(int number) const;
  engine::Sprite* caption(int number) const;
  engine::Sprite* backButton() const { return back_; }

 protected:
  explicit ScreenFrame(const FrameTable& table) : frame_(table) {}

  // The screen's own nodes, placed after the banner and before the grid and the back button.
  virtual void placeContent() {}
  // The pictures the screen loads as it builds, besides the frame's; none by default.
  virtual std::vector<std::string> contentPictures() const { return {}; }
  // The file of grid picture n; the table's format by default.
  virtual std::string pictureFile(int number) const;
  // Grid item n has been touched and acknowledged; by default its action from the table.
  virtual void picked(int number);

  // The back button's pulse, click and fade when it contains the point; false when it does not.
  bool touchBack(engine::Vec2 point);
  // Every grid item that contains the point is acknowledged and picked.
  void touchGrid(engine::Vec2 point);
  bool hasPopup() const { return hasOverlay(*this, false); }

  // The last touch, in the layer's space.
  engine::Vec2 location_;

 private:
  void preloadPictures() const;
  void placeGrid();
  void acknowledge(int number);

  const FrameTable& frame_;
  std::vector<engine::Sprite*> pictures_;
  std::vector<engine::Sprite*> captions_;
  engine::Sprite* back_ = nullptr;
};
