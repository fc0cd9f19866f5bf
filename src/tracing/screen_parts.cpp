// The pieces the tracing screens share.
#include "tracing/screen_parts.h"

#include <cstdio>

#include "shell/screen_support.h"
#include "toolkit/layout.h"

namespace tracing {

namespace {

constexpr engine::Vec2 kCentre{512, 384};

}  // namespace

engine::Sprite* placeBackground(engine::Node* screen, const std::string& file, Fit fit) {
  auto* background = placeOnScreen(screen, file, kCentre);
  // Replaces the single scale from placeOnScreen with one factor per axis, the window length of
  // one design unit; Uniform keeps the picture's proportions.
  if (fit == Fit::Stretch) background->setScale(layoutX(1), layoutY(1));
  return background;
}

engine::Sprite* placeBackButton(engine::Node* screen, int zOrder) {
  return placeOnScreen(screen, "btn_back.png", kBackButtonAt, zOrder);
}

std::string fileName(const char* pattern, int a, int b) {
  // A name longer than 63 characters is cut to fit. A pattern with one %d ignores b, so
  // "small_%d.png" with a = 3 gives "small_3.png".
  char name[64];
  std::snprintf(name, sizeof name, pattern, a, b);
  return name;
}

bool hasOverlay(const engine::Node& screen, bool orLevelComplete) {
  return screen.getChildByTag(kPopupTag) != nullptr ||
         (orLevelComplete && screen.getChildByTag(kLevelCompleteTag) != nullptr);
}

bool removeOverlay(engine::Node& screen) {
  // Only the pop-up is looked up: a level-complete layer stays and the result is then false.
  engine::Node* overlay = screen.getChildByTag(kPopupTag);
  if (overlay == nullptr) return false;
  screen.removeChild(overlay, true);
  return true;
}

}  // namespace tracing
