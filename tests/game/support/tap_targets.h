// What a tap does on a screen, and which of its pictures a child can tap, read from the screen's node tree
// alone, so that the same checks hold for every screen.
//
// A screen is opened afresh for every tap (the clock and the random numbers seeded alike each time, so it
// is built the same), tapped once, and its answer recorded: the screen it leads to, the events, the
// globals, the nodes that started pulsing, the layers laid over it. A picture is tappable when a tap on it
// answers with the click that every button, tile and card gives.
//   const auto pictures = tap_targets::visiblePictures(*screen());
//   const tap_targets::Answer answer = tapAndListen(tap_targets::centre(pictures[3].box), pictures);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "tests/game/support/shell_fixture.h"

namespace tap_targets {

// A sprite that is drawn, with its box in window points (origin bottom-left, y up).
struct Picture {
  const engine::Node* node;  // valid while its scene runs
  std::string name;          // its picture file and, after a '#', which of the pictures from that file it is
  std::string place;         // where it is in the tree: the child indices from the scene down, "/0/3/"
  engine::Rect box;
  int drawOrder;  // the later, the higher
};

// Every shown picture of the scene in drawing order, leaving out those that cover the whole window.
std::vector<Picture> visiblePictures(const engine::Node& scene);

// What the game does in answer to one tap.
struct Answer {
  std::string screen;               // the screen running or faded to afterwards
  std::vector<std::string> events;  // "sound btn_click.mp3", "url ...", ...
  std::string globals;
  std::vector<std::string> pulsed;  // pictures that started an action
  std::vector<std::string> added;   // classes of the layers laid over the screen
  bool operator==(const Answer&) const = default;
  // The click of a button, a tile or a card.
  bool clicks() const;
};

std::string describe(const Answer& answer);

engine::Vec2 centre(const engine::Rect& box);
// Whether one picture lies in the other's subtree.
bool related(const Picture& a, const Picture& b);
// Whether a picture lies on another: at least three quarters of it inside the other's box, as a letter on
// its tile or a badge on its button.
bool liesOn(const engine::Rect& picture, const engine::Rect& other);
// Whether `cover`, where it overlaps `box`, stays in one quarter of it: it leaves both of the box's centre
// lines free.
bool coversAtMostACorner(const engine::Rect& cover, const engine::Rect& box);
// The point of `box` nearest its centre that lies in none of `others`; none when they cover it all.
std::optional<engine::Vec2> pointOfItsOwn(const engine::Rect& box, const std::vector<engine::Rect>& others);
// Points spread evenly across a box, `perSide` by `perSide`.
std::vector<engine::Vec2> samplePoints(const engine::Rect& box, int perSide);

// What the pixel hit test says of a picture's drawn pixels, on the scene that is running: whether it draws
// at a window point (origin bottom-left) whatever lies over it, and whether two pictures draw on one pixel.
bool draws(const Picture& picture, engine::Vec2 point);
bool drawOnOnePixel(const Picture& a, const Picture& b);

class TapTest : public shell_test::ShellTest {
 protected:
  // Taps the window point (origin bottom-left) on the running screen, lets two frames pass, and says what
  // happened; `pictures`, the screen's pictures before the tap, name the ones that start pulsing.
  static Answer tapAndListen(engine::Vec2 point, const std::vector<Picture>& pictures);
};

}  // namespace tap_targets
