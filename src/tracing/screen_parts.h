// What every tracing screen builds and checks the same way: its background, drifting particles, back
// button, and the overlays that quieten it.
#pragma once

#include <string>

#include "engine/scene/sprite.h"

namespace tracing {

// Every scene change of the tracing screens fades through black over this long.
inline constexpr float kFadeSeconds = 1.0f;
// A layer laid over a screen (a pop-up) and a level-complete layer.
inline constexpr int kOverlayTag = 5000;
inline constexpr int kLevelCompleteTag = 6000;
// Where every screen has its back button, in design coordinates.
inline constexpr engine::Vec2 kBackButtonAt{55, 713};

// The background at the canvas centre: at the uniform scale, or stretched over the window per axis.
enum class Fit { Uniform, Stretch };
engine::Sprite* placeBackground(engine::Node* screen, const std::string& file, Fit fit);
// Particles drifting over the whole screen, removed once their last one has died.
void addDriftingParticles(engine::Node* screen);
// The back button in the top-left corner, at the uniform scale.
engine::Sprite* placeBackButton(engine::Node* screen, int zOrder);

// Whether a pop-up (and, when asked, a level-complete layer) lies over the screen.
bool hasOverlay(const engine::Node& screen, bool orLevelComplete);
// The back key's first duty: takes a pop-up off the screen; false when there was none.
bool removeOverlay(engine::Node& screen);

}  // namespace tracing
