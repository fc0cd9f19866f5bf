// Reading a screen's pictures from its node tree and recording what one tap on it does.
#include "tests/game/support/tap_targets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/globals.h"
#include "engine/base/ref.h"
#include "engine/director.h"
#include "engine/scene/sprite.h"
#include "toolkit/pixel_collision.h"

namespace tap_targets {

namespace {

// A picture this close to the window's size, or larger, is a background.
constexpr float kWindowSlack = 1;
// The share of a picture inside another that makes it a part of the other.
constexpr float kLyingOn = 0.75f;
// Points tried across a box when looking for one of its own.
constexpr int kGrid = 24;

// In a window of 1024 by 768 a box from (1, 1) to (1023, 767) still counts as covering it; one
// that starts at x = 2 does not.
bool coversWindow(const engine::Rect& box) {
  const engine::Size window = engine::Director::instance().winSize();
  return box.minX() <= kWindowSlack && box.minY() <= kWindowSlack &&
         box.maxX() >= window.width - kWindowSlack && box.maxY() >= window.height - kWindowSlack;
}

engine::Rect worldBox(const engine::Node& node) {
  const engine::Size size = node.contentSize();
  return node.nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

// Walks the tree as the renderer draws it: children below zero, the node, the other children.
void collect(const engine::Node& node, const std::string& place, std::map<std::string, int>& seen,
             std::vector<Picture>& out, int& order) {
  // A hidden node takes its whole subtree with it, and nothing in there uses up a name number or a
  // place in the drawing order.
  if (!node.isVisible()) return;
  const auto& children = node.children();
  // This split relies on the children being sorted by z order: all before the first one at zero or
  // above are drawn under the node.
  const auto firstAbove = std::find_if(children.begin(), children.end(),
                                       [](const engine::Node* child) { return child->localZOrder() >= 0; });
  // The index counts all children, hidden ones included. The closing slash keeps "/1/" from being
  // a prefix of "/12/", which related() depends on.
  const auto visitChild = [&](auto it) {
    collect(**it, place + std::to_string(it - children.begin()) + "/", seen, out, order);
  };
  for (auto it = children.begin(); it != firstAbove; ++it) visitChild(it);
  // A fully transparent sprite is left out and not numbered, but its children are still visited.
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->opacity() > 0) {
    const engine::Rect box = worldBox(*sprite);
    const std::string& file = sprite->textureFile();
    // The number is given before the size and window checks, so a skipped background uses one up:
    // if the first sprite from a file fills the window, the next from that file is "#2".
    const std::string name = file + "#" + std::to_string(++seen[file]);
    if (box.size.width > 0 && box.size.height > 0 && !coversWindow(box))
      out.push_back({sprite, name, place, box, order});
  }
  // Every visible node advances the order, not just the listed pictures, so drawOrder has gaps.
  // Only comparing two values means anything.
  ++order;
  for (auto it = firstAbove; it != children.end(); ++it) visitChild(it);
}

// One string holds all the globals, so that two answers can be compared and printed as they are.
std::string globalsNow() {
  std::string text = "whichGame=" + std::to_string(whichGame) +
                     " whichNumber=" + std::to_string(whichNumber) + " isSound=" + std::to_string(isSound) +
                     " isMusic=" + std::to_string(isMusic) + " randStartNo=" + std::to_string(randStartNo) +
                     " isWordMatching=" + std::to_string(isWordMatching) + " spTest=" + spTest;
  return text;
}

engine::Sprite* spriteOf(const Picture& picture) {
  // The pixel tests draw the sprite alone, which changes nothing of it that the scene keeps.
  return const_cast<engine::Sprite*>(dynamic_cast<const engine::Sprite*>(picture.node));
}

// Counts the whole subtree, hidden nodes and the root included, keyed by node address.
void countActions(const engine::Node& node, std::map<const engine::Node*, int>& counts) {
  counts[&node] = node.numberOfRunningActions();
  for (const engine::Node* child : node.children()) countActions(*child, counts);
}

std::string join(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

// The name counters and the order start anew on each call, so a screen built the same way twice
// gives the same names and places, and answers from separate openings can be matched by name.
std::vector<Picture> visiblePictures(const engine::Node& scene) {
  std::map<std::string, int> seen;
  std::vector<Picture> out;
  int order = 0;
  collect(scene, "/", seen, out, order);
  return out;
}

bool Answer::clicks() const {
  return std::ranges::find(events, "sound btn_click.mp3") != events.end();
}

std::string describe(const Answer& answer) {
  return "{screen " + answer.screen + "; events " + join(answer.events) + "; " + answer.globals +
         "; pulsed " + join(answer.pulsed) + "; laid over " + join(answer.added) + "}";
}

// Records the state, taps, then compares. A screen must be running, and the nodes in `pictures`
// that belong to it must outlive the two frames of the tap, because their action counts are read
// again afterwards.
Answer TapTest::tapAndListen(engine::Vec2 point, const std::vector<Picture>& pictures) {
  engine::Node* layer = screen();
  std::map<const engine::Node*, int> before;
  countActions(*layer, before);
  // A copy, since the layer's own list may change during the tap.
  const std::vector<engine::Node*> childrenBefore = layer->children();
  // Throws away what was logged before the tap, such as the sounds of the screen opening.
  events();
  // The point has its origin at the bottom left, while tapAt expects the top left.
  tapAt(engine::Director::instance().convertToUI(point));
  Answer answer;
  answer.events = events();
  answer.screen = nextScreen();
  answer.globals = globalsNow();
  // Only a higher count is a pulse: from 1 to 2 actions is reported, but an action replaced by
  // another leaves the count at 1 and is not.
  for (const Picture& picture : pictures) {
    const auto counted = before.find(picture.node);
    if (counted != before.end() && picture.node->numberOfRunningActions() > counted->second)
      answer.pulsed.push_back(picture.name);
  }
  // Looks at direct children of the layer only, and leaves out new sprites.
  for (const engine::Node* child : layer->children())
    if (std::ranges::find(childrenBefore, child) == childrenBefore.end() &&
        !dynamic_cast<const engine::Sprite*>(child))
      answer.added.push_back(engine::className(*child));
  return answer;
}

engine::Vec2 centre(const engine::Rect& box) {
  return {box.midX(), box.midY()};
}

// One path being the start of the other means ancestor and descendant: "/0/3/" and "/0/3/1/" are
// related, "/0/3/" and "/0/4/" are not. A picture is also related to itself.
bool related(const Picture& a, const Picture& b) {
  return a.place.starts_with(b.place) || b.place.starts_with(a.place);
}

// Not symmetric, as the share is measured against the first box. For a picture of 40 by 40 the
// limit is 1200: an overlap of 30 by 40 lies on the other, one of 29 by 40 does not.
bool liesOn(const engine::Rect& picture, const engine::Rect& other) {
  const float width = std::min(picture.maxX(), other.maxX()) - std::max(picture.minX(), other.minX());
  const float height = std::min(picture.maxY(), other.maxY()) - std::max(picture.minY(), other.minY());
  // Both signs are checked first, because two negative extents of boxes lying apart would multiply
  // to a positive area.
  return width > 0 && height > 0 && width * height >= kLyingOn * picture.size.width * picture.size.height;
}

// For a box from 0 to 100 both ways, a cover starting at (60, 70) and reaching past the corner
// passes. A strip along the whole top edge fails, as it crosses the upright centre line. Boxes
// that do not overlap pass.
bool coversAtMostACorner(const engine::Rect& cover, const engine::Rect& box) {
  const float left = std::max(cover.minX(), box.minX()), right = std::min(cover.maxX(), box.maxX());
  const float bottom = std::max(cover.minY(), box.minY()), top = std::min(cover.maxY(), box.maxY());
  if (left >= right || bottom >= top) return true;
  const bool clearOfUpright = right <= box.midX() || left >= box.midX();
  const bool clearOfLevel = top <= box.midY() || bottom >= box.midY();
  return clearOfUpright && clearOfLevel;
}

// Tries the centres of 24 by 24 cells. In a box 240 wide they lie at 5, 15, up to 235, so the
// exact centre is never tried and a free box yields (115, 115). A gap narrower than a cell can
// fall between the points.
std::optional<engine::Vec2> pointOfItsOwn(const engine::Rect& box, const std::vector<engine::Rect>& others) {
  std::optional<engine::Vec2> best;
  float bestDistance = 0;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      const engine::Vec2 p{box.minX() + box.size.width * (i + 0.5f) / kGrid,
                           box.minY() + box.size.height * (j + 0.5f) / kGrid};
      if (std::ranges::any_of(others, [p](const engine::Rect& other) { return other.containsPoint(p); }))
        continue;
      const float d = std::hypot(p.x - box.midX(), p.y - box.midY());
      // Strictly nearer, so among equally near points the first one tried stays, the one further
      // left and then lower.
      if (!best || d < bestDistance) {
        best = p;
        bestDistance = d;
      }
    }
  }
  return best;
}

// Points sit in the middle of their cells, never on the edge: two per side in a box 100 wide gives
// 25 and 75. They come column by column from the left, each from the bottom up.
std::vector<engine::Vec2> samplePoints(const engine::Rect& box, int perSide) {
  std::vector<engine::Vec2> points;
  for (int i = 0; i < perSide; ++i)
    for (int j = 0; j < perSide; ++j)
      points.push_back(
          {box.minX() + box.size.width * (static_cast<float>(i) + 0.5f) / static_cast<float>(perSide),
           box.minY() + box.size.height * (static_cast<float>(j) + 0.5f) / static_cast<float>(perSide)});
  return points;
}

// The point is handed over in the coordinates of the sprite's parent, so the sprite must have one.
bool draws(const Picture& picture, engine::Vec2 point) {
  engine::Sprite* sprite = spriteOf(picture);
  return PixelCollision::getInstance()->collidesWithPoint(sprite,
                                                          sprite->parent()->convertToNodeSpace(point));
}

bool drawOnOnePixel(const Picture& a, const Picture& b) {
  return PixelCollision::getInstance()->collidesWithSprite(spriteOf(a), spriteOf(b), true);
}

}  // namespace tap_targets
