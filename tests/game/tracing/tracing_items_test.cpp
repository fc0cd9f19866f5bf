// Every capital, small letter and number traced on its real scene, stroke by stroke along its path: the
// segments are covered in order, the strokes change where the tables say, the item finishes once and the
// finish plays at its times and leads on to the next item.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/globals.h"
#include "engine/action/cardinal_spline.h"
#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "tests/game/tracing/tracing_driver.h"
#include "tests/support/gl_context.h"
#include "tracing/letter_tracing.h"
#include "tracing/number_traceing.h"

namespace tracing::test {
namespace {

// Half the window in which the tests look for a moment in game time.
constexpr double kMoment = 0.005;

std::vector<std::string> loggedSegments() {
  std::vector<std::string> texts;
  for (const engine::Event& event : eventsOf("log")) texts.push_back(field(event, "text"));
  return texts;
}

// What the segment rule shows after any touch: the covered segments in front, the rest hidden, and the
// guide line of every begun stroke (numbers show them all).
std::string ruleBroken(const TracingLayer& layer, Kind kind, int n) {
  const int next = layer.nextSegment();
  for (int k = 1; k <= segmentTotal(kind, n); ++k) {
    if (layer.segment(k)->localZOrder() != (k < next ? 1 : -1)) return "segment " + std::to_string(k);
  }
  for (int s = 1; s < strokeCount(kind, n); ++s) {
    const bool begun = kind == Kind::Number || next > strokeEnd(kind, n, s);
    if (layer.guide(s + 1)->isVisible() != begun) return "guide " + std::to_string(s + 1);
  }
  return "";
}

// The stroke that segment k belongs to.
int strokeOf(Kind kind, int n, int k) {
  int s = 1;
  while (strokeEnd(kind, n, s) < k) ++s;
  return s;
}

// The hand halfway along a stroke's path, 1.1 s into its cycle.
void expectHandHalfwayAlong(const LetterTracing& layer, int stroke) {
  engine::ControlPoints* path = layer.demonstration().path(stroke);
  ASSERT_NE(path, nullptr);
  runTo(engine::Director::instance().gameTime() + 1.1);
  const engine::Vec2 expected = engine::cardinalSplineAt(path->points(), 1.0f, 0.5f);
  const engine::Vec2 at = layer.demonstration().hand()->position();
  EXPECT_NEAR(at.x, expected.x, 0.5f) << "stroke " << stroke;
  EXPECT_NEAR(at.y, expected.y, 0.5f) << "stroke " << stroke;
}

// Every stroke's control points, where the pictures show them; the slots past the last stroke are empty.
void expectPathsOnThePictures(const LetterTracing& layer, Kind kind, int n) {
  const auto strokes = strokePaths(kind, n);
  for (int s = 1; s <= 4; ++s) {
    const auto& points = layer.demonstration().path(s)->points();
    ASSERT_EQ(points.size(), s <= strokeCount(kind, n) ? strokes[s - 1].size() : 0u) << "stroke " << s;
    for (size_t i = 0; i < points.size(); ++i) {
      const engine::Vec2 expected = windowPointOf(kind, strokes[s - 1][i].x, strokes[s - 1][i].y);
      EXPECT_NEAR(points[i].x, expected.x, 1e-3f);
      EXPECT_NEAR(points[i].y, expected.y, 1e-3f);
    }
  }
}

// Runs to just before and just after a moment and expects the sound to start in between.
void expectSoundAt(const std::string& file, double at) {
  runTo(at - kMoment);
  EXPECT_LT(soundTime(file), 0) << file << " too early";
  runTo(at + kMoment);
  EXPECT_NEAR(soundTime(file), at, kMoment) << file;
}

engine::Sprite* onlySprite(const engine::Node& parent, const std::string& file) {
  const auto found = spritesOf(parent, file);
  EXPECT_EQ(found.size(), 1u) << file;
  return found.empty() ? nullptr : found.front();
}

int childrenAt(const engine::Node& parent, int zOrder) {
  return static_cast<int>(
      std::count_if(parent.children().begin(), parent.children().end(),
                    [zOrder](const engine::Node* child) { return child->localZOrder() == zOrder; }));
}

void expectLetterFinish(LetterTracing& layer, Kind kind, int n, double tracedAt) {
  const int following = n == 26 ? 1 : n + 1;
  runTo(tracedAt + 1.0 - kMoment);
  EXPECT_TRUE(spritesOf(layer, fileName("img_%d.png", n)).empty());
  EXPECT_TRUE(layer.demonstration().hand()->isVisible());
  runTo(tracedAt + 1.0 + kMoment);
  EXPECT_FALSE(layer.demonstration().hand()->isVisible());
  EXPECT_EQ(layer.demonstration().hand()->numberOfRunningActions(), 0);
  EXPECT_EQ(whichNumber, following);
  // The blurred snapshot covers the window; the picture and its caption fade in above it.
  ASSERT_EQ(childrenAt(layer, 1000), 1);
  const engine::Size window = engine::Director::instance().winSize();
  for (engine::Node* child : layer.children()) {
    if (child->localZOrder() == 1000) {
      EXPECT_EQ(child->contentSize(), window);
    }
  }
  // The celebration lies over the backdrop and under the picture, where the child sees it.
  ASSERT_EQ(childrenAt(layer, 1500), 1);
  for (engine::Node* child : layer.children()) {
    if (child->localZOrder() == 1500) {
      EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(child), nullptr);
    }
  }
  engine::Sprite* picture = onlySprite(layer, fileName("img_%d.png", n));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->localZOrder(), 2000);
  EXPECT_LT(picture->opacity(), 255);
  ASSERT_EQ(picture->children().size(), 1u);
  auto* caption = dynamic_cast<engine::Label*>(picture->children().front());
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), letterCaption(n, kind == Kind::Small));

  const double voices = tracedAt + 2.3;
  const double forAt = voices + letterVoiceSeconds(n);
  expectSoundAt(fileName("sound_1_%d.mp3", n), voices);
  expectSoundAt("for.mp3", forAt);
  expectSoundAt(fileName("sound_2_%d.mp3", n), forAt + 0.81);
  EXPECT_EQ(picture->opacity(), 255);
  const double change = forAt + 0.81 + 3.0;
  runTo(change - kMoment);
  EXPECT_EQ(engine::Director::instance().pendingScene(), nullptr);
  runTo(change + kMoment);
  ASSERT_NE(engine::Director::instance().pendingScene(), nullptr);
  // Whatever happened meanwhile, the finish ran once.
  EXPECT_EQ(childrenAt(layer, 1000), 1);
  EXPECT_EQ(spritesOf(layer, fileName("img_%d.png", n)).size(), 1u);
  runTo(change + 2 * kMoment);
  auto* next = runningLayer<LetterTracing>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(typeid(*next), typeid(layer));
  EXPECT_EQ(next->item(), following);
}

void expectNumberFinish(numberTraceing& layer, int n, double tracedAt) {
  const int following = n == 20 ? 1 : n + 1;
  const std::array praise{"Excellent.mp3", "GOOD_JOB.mp3", "Well_Done.mp3", "very good.mp3"};
  const auto played = soundsPlayed();
  EXPECT_EQ(std::count_if(played.begin(), played.end(),
                          [&](const std::string& file) {
                            return std::find(praise.begin(), praise.end(), file) != praise.end();
                          }),
            1);
  runTo(tracedAt + 1.0 - kMoment);
  EXPECT_EQ(layer.nextButton(), nullptr);
  runTo(tracedAt + 1.0 + kMoment);
  ASSERT_NE(layer.nextButton(), nullptr);
  EXPECT_EQ(layer.nextButton()->textureFile(), "btn_next.png");
  EXPECT_EQ(layer.nextButton()->numberOfRunningActions(), 1);
  // The voice's sequence starts with the frame after the finish's.
  runTo(tracedAt + 1.0 + 2 * kMoment);
  EXPECT_NEAR(soundTime(fileName("n_%d.mp3", n)), tracedAt + 1.0 + 2 * kMoment, 1e-9);
  EXPECT_EQ(childrenAt(layer, 200), 1);
  EXPECT_EQ(whichNumber, following);
  // The voice is given three seconds; the button keeps pulsing until it is tapped.
  runTo(tracedAt + 4.0 + kMoment);
  EXPECT_EQ(eventsOf("sound-stop").size(), 1u);
  EXPECT_EQ(engine::Director::instance().pendingScene(), nullptr);
  const engine::Vec2 button = layer.nextButton()->position();
  touch(engine::TouchPhase::Began, button);
  touch(engine::TouchPhase::Ended, button);
  ASSERT_NE(engine::Director::instance().pendingScene(), nullptr);
  runTo(tracedAt + 4.0 + 2 * kMoment);
  auto* next = runningLayer<numberTraceing>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->item(), following);
}

struct CaptionRow {
  int letter;
  bool small;
  const char* caption;
  float voiceSeconds;
};

TEST(LetterCaptions, NameTheLetterAndItsPictureWithTheFirstVoicesShare) {
  constexpr CaptionRow kRows[] = {
      {1, false, "A for Apple", 0.97f},   {9, false, "I for Ice cream", 1.12f},
      {13, true, "m for Monkey", 0.97f},  {21, false, "U for Umbrella", 1.1f},
      {21, true, "u for Umbrella", 1.1f}, {24, false, "X for Xylophone", 0.84f},
      {26, true, "z for Zebra", 1.07f},
  };
  for (const CaptionRow& row : kRows) {
    EXPECT_EQ(letterCaption(row.letter, row.small), row.caption);
    EXPECT_FLOAT_EQ(letterVoiceSeconds(row.letter), row.voiceSeconds) << row.caption;
  }
}

class TraceEveryItem : public engine::test::DirectorTest, public ::testing::WithParamInterface<Item> {};

TEST_P(TraceEveryItem, StrokeByStrokeAlongItsPathsThenTheFinish) {
  const auto [kind, n] = GetParam();
  whichNumber = n;
  engine::Director::instance().runWithScene(sceneOf(kind));
  auto* layer = runningLayer<TracingLayer>();
  ASSERT_NE(layer, nullptr);
  auto* letter = dynamic_cast<LetterTracing*>(layer);
  ASSERT_EQ(letter == nullptr, kind == Kind::Number);
  EXPECT_EQ(whichGame, kind == Kind::Capital ? kCapitalTracing
                       : kind == Kind::Small ? kSmallTracing
                                             : kNumberTracing);
  const int total = segmentTotal(kind, n);
  EXPECT_EQ(layer->segment(total + 1), nullptr);
  EXPECT_EQ(layer->guide(strokeCount(kind, n) + 1), nullptr);
  if (letter != nullptr) expectPathsOnThePictures(*letter, kind, n);

  std::string broken;
  const auto check = [&] {
    if (broken.empty()) broken = ruleBroken(*layer, kind, n);
  };
  check();
  // Where a stroke ends on the next one's first segments (the corner of a V, the foot of an L), the finger
  // covers those too: the same touch lies on both.
  for (int s = 1; s <= strokeCount(kind, n) && !layer->isFinished(); ++s) {
    EXPECT_GT(layer->nextSegment(), strokeEnd(kind, n, s - 1)) << "before stroke " << s;
    drag(strokeTouches(kind, n, s, 3), check);
    EXPECT_GT(layer->nextSegment(), strokeEnd(kind, n, s)) << "after stroke " << s;
    if (letter != nullptr && !layer->isFinished())
      expectHandHalfwayAlong(*letter, strokeOf(kind, n, layer->nextSegment()));
  }
  EXPECT_EQ(broken, "") << "after some touch the segments or guide lines did not follow the rule";
  std::vector<std::string> expected;
  for (int k = 2; k <= total + 1; ++k) expected.push_back(std::to_string(k));
  EXPECT_EQ(loggedSegments(), expected);
  EXPECT_TRUE(layer->isFinished());
  const double tracedAt = engine::Director::instance().gameTime();

  // Tracing it all again changes nothing.
  for (int s = 1; s <= strokeCount(kind, n); ++s) drag(strokeTouches(kind, n, s, 1));
  EXPECT_EQ(loggedSegments().size(), expected.size());
  EXPECT_EQ(layer->nextSegment(), total + 1);

  if (letter != nullptr) {
    expectLetterFinish(*letter, kind, n, tracedAt);
  } else {
    expectNumberFinish(*dynamic_cast<numberTraceing*>(layer), n, tracedAt);
  }
  // Every picture, sound, particle description and font was found, and GL said nothing.
  EXPECT_EQ(engine::takeWarnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(AllItems, TraceEveryItem, ::testing::ValuesIn(everyItem()), testName);

}  // namespace
}  // namespace tracing::test
