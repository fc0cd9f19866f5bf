// What every tracing screen builds and checks the same way: its background, drifting particles, back
// button, and the overlays that quieten it.
#pragma once

#include <string>

#include "engine/scene/sprite.h"

namespace tracing {

// Every scene change of the tracing screens fades through black over this long.
inline constexpr float kFadeSeconds = 1.0f;
// The tag of a level-complete layer laid over a screen; a pop-up carries kPopupTag.
inline constexpr int kLevelCompleteTag = 6000;
// Where every screen has its back button, in design coordinates.
inline constexpr engine::Vec2 kBackButtonAt{55, 713};

// The background at the canvas centre: at the uniform scale, or stretched over the window per axis.
enum class Fit { Uniform, Stretch };
engine::Sprite* placeBackground(engine::Node* screen, const std::string& file, Fit fit);
// The back button in the top-left corner, at the uniform scale.
engine::Sprite* placeBackButton(engine::Node* screen, int zOrder);

// A picture or sound file name from its printf pattern and one or two numbers.
std::string fileName(const char* pattern, int a, int b = 0);

// Whether a pop-up (and, when asked, a level-complete layer) lies over the screen.
bool hasOverlay(const engine::Node& screen, bool orLevelComplete);
// The back key's first duty: takes a pop-up off the screen; false when there was none.
bool removeOverlay(engine::Node& screen);

}  // namespace tracing
