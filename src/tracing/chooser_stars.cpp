// Stars placed in each tile's own pixels.
#include "tracing/chooser_stars.h"

#include <algorithm>

#include "engine/scene/sprite.h"
#include "progress/progress.h"
#include "toolkit/layout.h"
#include "toolkit/screen_frame.h"

namespace tracing {

namespace {

// A star's side as a share of its tile's, and how far past the tile's edge its centre lies.
constexpr float kStarShare = 0.34f;
constexpr float kStarOutside = 0.22f;
constexpr int kStarZOrder = 1;

}  // namespace

void placeStars(ScreenFrame& chooser, std::string (*item)(int)) {
  for (int number = 1; number <= chooser.gridSize(); ++number) {
    engine::Sprite* tile = chooser.picture(number);
    const int stars = progress::tileStars(item(number));
    if (!tile || stars == 0) continue;
    const engine::Size size = tile->contentSize();
    const float side = size.width * kStarShare;
    for (int k = 0; k < stars; ++k) {
      const engine::Vec2 at{size.width + side * kStarOutside, side * (0.5f + static_cast<float>(k))};
      engine::Sprite* star = createSprite(tile, starPicture(), at, 0, kStarZOrder);
      const engine::Size picture = star->contentSize();
      if (picture.width > 0) star->setScale(side / std::max(picture.width, picture.height));
    }
  }
}

}  // namespace tracing
