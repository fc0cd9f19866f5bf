// The tracing coach on the real scenes: scripted fingers that go the wrong way, trace a later stroke, miss
// the letter, tap, or lift and go on; the reason each touch is given, the help after 2, 4 and 6 misses,
// and that the tracing rule under it covers exactly what it covered before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "progress/family.h"
#include "tests/game/tracing/tracing_driver.h"
#include "tests/support/gl_context.h"
#include "tracing/coach_rules.h"
#include "tracing/letter_tracing.h"

namespace tracing::test {
namespace {

using Coach = engine::test::DirectorTest;

// A point of a stroke's polyline at a fraction of its length, in the paths' design frame.
engine::Vec2 designAlong(StrokePath stroke, double fraction) {
  const double wanted = std::clamp(fraction, 0.0, 1.0) * strokeLength(stroke);
  double along = 0;
  for (size_t i = 1; i < stroke.size(); ++i) {
    const double dx = stroke[i].x - stroke[i - 1].x, dy = stroke[i].y - stroke[i - 1].y;
    const double piece = std::hypot(dx, dy);
    if (along + piece >= wanted && piece > 0) {
      const double u = (wanted - along) / piece;
      return {static_cast<float>(stroke[i - 1].x + dx * u), static_cast<float>(stroke[i - 1].y + dy * u)};
    }
    along += piece;
  }
  return {static_cast<float>(stroke.back().x), static_cast<float>(stroke.back().y)};
}

engine::Vec2 onScreen(Kind kind, engine::Vec2 design) {
  return windowPointOf(kind, design.x, design.y);
}

StrokePath strokeOf(const Item& item, int s) {
  return strokePaths(item.kind, item.item)[s - 1];
}

// The touches of a part of a stroke, about three moves a segment.
std::vector<engine::Vec2> along(const Item& item, int s, double from, double to) {
  const StrokePath stroke = strokeOf(item, s);
  const int moves = std::max(4, static_cast<int>(strokeSegments(item.kind, item.item, s) * 3 * (to - from)));
  std::vector<engine::Vec2> points;
  for (int i = 0; i <= moves; ++i)
    points.push_back(onScreen(item.kind, designAlong(stroke, from + (to - from) * i / moves)));
  return points;
}

// Stroke 1 moved sideways by `radii` half widths of the ink, away from the middle of the item.
std::vector<engine::Vec2> besideStroke1(const Item& item, double radii) {
  double cx = 0, cy = 0;
  int count = 0;
  for (const StrokePath stroke : strokePaths(item.kind, item.item))
    for (const PathPoint p : stroke) cx += p.x, cy += p.y, ++count;
  const engine::Vec2 middle{static_cast<float>(cx / count), static_cast<float>(cy / count)};
  const StrokePath stroke = strokeOf(item, 1);
  const double offset = radii * penWidth(item.kind) / 2.0;
  std::vector<engine::Vec2> points;
  constexpr int kMoves = 24;
  for (int i = 0; i <= kMoves; ++i) {
    const double f = static_cast<double>(i) / kMoves;
    const engine::Vec2 at = designAlong(stroke, f);
    const engine::Vec2 ahead =
        designAlong(stroke, std::min(1.0, f + 0.02)) - designAlong(stroke, std::max(0.0, f - 0.02));
    engine::Vec2 normal = engine::Vec2{-ahead.y, ahead.x} / std::max(ahead.length(), 1e-3f);
    if ((at.x - middle.x) * normal.x + (at.y - middle.y) * normal.y < 0) normal = -normal;
    points.push_back(onScreen(item.kind, at + normal * static_cast<float>(offset)));
  }
  return points;
}

// The points of a path that keep clear of a stroke's ink: where a later stroke starts on the current one
// (the bowl of B on its stem), tracing it there covers the current stroke's segment, as the rule says.
std::vector<engine::Vec2> clearOf(const Item& item, int stroke, const std::vector<engine::Vec2>& path) {
  const float clearance = 1.5f * penWidth(item.kind) * baseScale();
  std::vector<engine::Vec2> kept;
  const auto current = along(item, stroke, 0, 1);
  for (const engine::Vec2 p : path) {
    const bool clear = std::all_of(current.begin(), current.end(),
                                   [&](engine::Vec2 q) { return p.distance(q) > clearance; });
    if (clear) kept.push_back(p);
  }
  return kept;
}

// Beside stroke 1, as near as keeps the whole path clear of the item's ink (a compact s curls back).
std::vector<engine::Vec2> offTheLetter(const Item& item) {
  for (const double radii : {3.5, 5.0, 7.0}) {
    std::vector<engine::Vec2> path = besideStroke1(item, radii);
    for (int s = 1; s <= strokeCount(item.kind, item.item); ++s) path = clearOf(item, s, path);
    if (path.size() >= 6) return path;
  }
  return besideStroke1(item, 7.0);
}

// The stroke that holds the segment to cover next.
int currentStroke(const TracingLayer& scene) {
  const int strokes = strokeCount(scene.kind(), scene.item());
  for (int s = 1; s < strokes; ++s)
    if (scene.nextSegment() <= strokeEnd(scene.kind(), scene.item(), s)) return s;
  return strokes;
}

// What a scripted child does in one attempt, on the stroke it is at.
enum class Script { Reversed, LaterStroke, OffTheLetter, Tap, LiftAndContinue };

void perform(Script script, const TracingLayer& scene) {
  const Item item{scene.kind(), scene.item()};
  const int stroke = currentStroke(scene);
  switch (script) {
    case Script::Reversed: {
      auto points = along(item, stroke, 0, 1);
      std::reverse(points.begin(), points.end());
      drag(points);
      return;
    }
    case Script::LaterStroke: {
      // Without a later stroke, or with one that lies all on the current one's ink (or a dot), there is
      // nothing to trace apart: the child misses the letter instead.
      const bool hasLater = stroke < strokeCount(item.kind, item.item);
      const auto later =
          hasLater ? clearOf(item, stroke, along(item, stroke + 1, 0, 1)) : std::vector<engine::Vec2>{};
      drag(later.size() >= 4 ? later : offTheLetter(item));
      return;
    }
    case Script::OffTheLetter:
      drag(offTheLetter(item));
      return;
    case Script::Tap: {
      // On the ink, as far from the next segment as the stroke goes: on its last piece, or on the part
      // already covered.
      const int inStroke = scene.nextSegment() - strokeEnd(item.kind, item.item, stroke - 1);
      const double next = (inStroke - 0.5) / strokeSegments(item.kind, item.item, stroke);
      tap(along(item, stroke, next < 0.5 ? 0.95 : 0.05, 0).front());
      return;
    }
    case Script::LiftAndContinue:
      drag(along(item, stroke, 0, 0.5));
      drag(along(item, stroke, 0.5, 1));
      return;
  }
}

const tracing::TracingCoach& coachOf(const TracingLayer& scene) {
  return scene.coach();
}

struct MissCase {
  const char* name;
  Script script;
  TouchReason reason;
};

constexpr MissCase kMisses[] = {
    {"reversed stroke", Script::Reversed, TouchReason::WrongDirection},
    {"a later stroke", Script::LaterStroke, TouchReason::WrongStroke},
    {"off the letter", Script::OffTheLetter, TouchReason::OffLetter},
    {"a tap", Script::Tap, TouchReason::TooShort},
};

constexpr HintLevel kLevelAfter[] = {HintLevel::None, HintLevel::None, HintLevel::Show, HintLevel::Show,
                                     HintLevel::Tell, HintLevel::Tell, HintLevel::Draw};

constexpr Item kSceneItems[] = {{Kind::Capital, 1}, {Kind::Small, 2}, {Kind::Number, 4}};

TEST_F(Coach, EachMissIsGivenItsReasonAndTheHelpGrowsAfterTwoFourAndSixMisses) {
  for (const Item& item : kSceneItems) {
    for (const MissCase& miss : kMisses) {
      SCOPED_TRACE(nameOf(item) + ", " + miss.name);
      engine::EventLog::instance().clear();
      TracingLayer* scene = startItem(item.kind, item.item);
      ASSERT_NE(scene, nullptr);
      const TracingCoach& coach = coachOf(*scene);
      for (int misses = 1; misses <= 6; ++misses) {
        perform(miss.script, *scene);
        ASSERT_TRUE(coach.lastReason().has_value());
        EXPECT_EQ(reasonName(*coach.lastReason()), std::string(reasonName(miss.reason))) << "miss " << misses;
        EXPECT_EQ(coach.level(), kLevelAfter[misses]) << "after " << misses << " misses";
        // While the hand draws for the child, it stands in for the start dot.
        EXPECT_EQ(coach.startDot() != nullptr, misses >= kMissesToShow && misses < kMissesToDraw)
            << "after " << misses << " misses";
        EXPECT_EQ(coach.arrow() != nullptr, misses >= kMissesToTell) << "after " << misses << " misses";
        // A number has no hand: a dot shows the stroke.
        if (item.kind == Kind::Number) {
          EXPECT_EQ(coach.pointer() != nullptr, misses >= kMissesToShow) << "after " << misses << " misses";
        }
      }
      // One prompt for the reason, though the fifth miss came at once.
      const char* prompt = promptClip(miss.reason);
      const auto sounds = soundsPlayed();
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(prompt)), 1);
      // The rest of the stroke is drawn and revealed, and the next stroke begins, counted as help.
      EXPECT_TRUE(coach.drawing());
      const int drawn = currentStroke(*scene);
      runTo(engine::Director::instance().gameTime() + kDemoDuration + 1);
      EXPECT_EQ(scene->nextSegment(), strokeEnd(item.kind, item.item, drawn) + 1);
      EXPECT_EQ(coach.helps(), 1);
      EXPECT_EQ(coach.level(), HintLevel::None);
      EXPECT_EQ(coach.misses(), 0);
      EXPECT_EQ(coach.totalMisses(), 6);
    }
  }
}

TEST_F(Coach, LiftingMidStrokeAndGoingOnIsProgressAndTheRuleIsUnchanged) {
  for (const Item& item : kSceneItems) {
    SCOPED_TRACE(nameOf(item));
    TracingLayer* scene = startItem(item.kind, item.item);
    ASSERT_NE(scene, nullptr);
    perform(Script::LiftAndContinue, *scene);
    EXPECT_EQ(reasonName(*coachOf(*scene).lastReason()), std::string("progress"));
    // Where the next stroke starts at the end of this one (the 4), the same touch goes on into it.
    EXPECT_GT(scene->nextSegment(), strokeEnd(item.kind, item.item, 1));
    EXPECT_EQ(coachOf(*scene).totalMisses(), 0);
  }
}

// A child who is shown the way and then traces: the help goes at the first covered segment, the hand
// is back at its pace, and nothing the coach showed stood in the way of a touch.
TEST_F(Coach, TheHelpGoesTheMomentTheChildCoversASegment) {
  const Item a{Kind::Capital, 1};
  auto* scene = dynamic_cast<LetterTracing*>(startItem(a.kind, a.item));
  ASSERT_NE(scene, nullptr);
  for (int misses = 0; misses < 5; ++misses) perform(Script::Tap, *scene);
  ASSERT_EQ(coachOf(*scene).level(), HintLevel::Tell);
  drag(along(a, 1, 0, 1));
  EXPECT_EQ(scene->nextSegment(), 11);
  EXPECT_EQ(coachOf(*scene).level(), HintLevel::None);
  EXPECT_EQ(coachOf(*scene).startDot(), nullptr);
  EXPECT_EQ(coachOf(*scene).arrow(), nullptr);
  EXPECT_EQ(coachOf(*scene).helps(), 0);
  // Stroke 2 at the ordinary pace: at the end of its 2 s path the hand is on its last point.
  const double start = engine::Director::instance().gameTime();
  runTo(start + kDemoFade + kDemoDuration);
  const engine::Vec2 last = scene->demonstration().path(2)->points().back();
  EXPECT_NEAR(scene->demonstration().hand()->position().x, last.x, 1);
  EXPECT_NEAR(scene->demonstration().hand()->position().y, last.y, 1);
}

// The progress store hears of the item's misses and of the stroke drawn for the child.
TEST_F(Coach, TheMissesAndTheHelpGoToTheProgressStore) {
  const auto recorded = [] {
    const auto& items = progress::Family::instance().current().progress.items;
    const auto found = items.find("capital:A");
    return found == items.end() ? progress::ItemProgress{} : found->second;
  };
  const progress::ItemProgress before = recorded();
  TracingLayer* scene = startItem(Kind::Capital, 1);
  ASSERT_NE(scene, nullptr);
  for (int misses = 0; misses < 6; ++misses) perform(Script::Tap, *scene);
  runTo(engine::Director::instance().gameTime() + kDemoDuration + 1);
  ASSERT_EQ(scene->nextSegment(), 11);
  drag(along({Kind::Capital, 1}, 2, 0, 1));
  drag(along({Kind::Capital, 1}, 3, 0, 1));
  ASSERT_TRUE(scene->isFinished());
  runTo(engine::Director::instance().gameTime() + 1.1);
  EXPECT_EQ(recorded().traced, before.traced + 1);
  EXPECT_EQ(recorded().misses, before.misses + 6);
  EXPECT_EQ(recorded().helps, before.helps + 1);
}

// The prompt of the fifth miss is spoken only if the fourth's was 4 s before.
TEST_F(Coach, APromptComesAtMostOnceInFourSeconds) {
  for (const double pause : {3.5, 4.5}) {
    SCOPED_TRACE(pause);
    engine::EventLog::instance().clear();
    TracingLayer* scene = startItem(Kind::Capital, 1);
    ASSERT_NE(scene, nullptr);
    for (int misses = 0; misses < 4; ++misses) perform(Script::Tap, *scene);
    runTo(engine::Director::instance().gameTime() + pause);
    perform(Script::Tap, *scene);
    const auto sounds = soundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(promptClip(TouchReason::TooShort))),
              pause >= kPromptSpacing ? 2 : 1);
  }
}

TEST_F(Coach, TheFirstHelpShowsTheStrokeAtHalfSpeed) {
  const Item a{Kind::Capital, 1};
  auto* scene = dynamic_cast<LetterTracing*>(startItem(a.kind, a.item));
  ASSERT_NE(scene, nullptr);
  perform(Script::Tap, *scene);
  perform(Script::Tap, *scene);
  ASSERT_EQ(coachOf(*scene).level(), HintLevel::Show);
  const engine::Vec2 first = scene->demonstration().path(1)->points().front();
  EXPECT_EQ(coachOf(*scene).startDot()->position(), first);
  const double start = engine::Director::instance().gameTime();
  runTo(start + kDemoFade + kDemoDuration);
  const engine::Vec2 halfway = engine::cardinalSplineAt(scene->demonstration().path(1)->points(), 1, 0.5f);
  EXPECT_NEAR(scene->demonstration().hand()->position().x, halfway.x, 2);
  EXPECT_NEAR(scene->demonstration().hand()->position().y, halfway.y, 2);
}

// Scripted children on every item, each making one kind of miss again and again (and one making each in
// turn): the help comes after exactly 2, 4 and 6 misses. A child who always goes backwards covers segments
// as it goes (the rule counts a segment however it is reached) and may finish a short item so before the
// hand draws for it; the levels it does reach still come at their misses. The misses at which each level
// came are in the XML report (--gtest_output=xml), for the figures.
TEST_F(Coach, EveryItemGivesTheSameHelpAfterTheSameMisses) {
  struct Child {
    const char* name;
    std::vector<Script> scripts;  // in turn, the last repeated
    bool coversSegments;
  };
  const Child children[] = {
      {"taps", {Script::Tap}, false},
      {"off_the_letter", {Script::OffTheLetter}, false},
      {"later_stroke", {Script::LaterStroke}, false},
      {"reversed", {Script::Reversed}, true},
      {"mixed",
       {Script::Tap, Script::OffTheLetter, Script::LaterStroke, Script::Reversed, Script::Tap,
        Script::OffTheLetter},
       true},
  };
  for (const Child& child : children) {
    int reached[4] = {0, 0, 0, 0};  // items that reached each level
    int finishedBackwards = 0;
    for (const Item& item : everyItem()) {
      SCOPED_TRACE(nameOf(item) + ", " + child.name);
      TracingLayer* scene = startItem(item.kind, item.item);
      ASSERT_NE(scene, nullptr);
      bool seen[4] = {true, false, false, false};
      for (int misses = 1; misses <= 6 && !scene->isFinished(); ++misses) {
        perform(child.scripts[std::min<size_t>(misses - 1, child.scripts.size() - 1)], *scene);
        EXPECT_NE(*coachOf(*scene).lastReason(), TouchReason::Progress) << "miss " << misses;
        if (scene->isFinished()) break;
        EXPECT_EQ(coachOf(*scene).level(), kLevelAfter[misses]) << "after " << misses << " misses";
        seen[static_cast<int>(coachOf(*scene).level())] = true;
      }
      if (seen[3] && !scene->isFinished()) {
        // The rest of the stroke is drawn, and the next one begins (or the item is done).
        const int drawn = currentStroke(*scene);
        runTo(engine::Director::instance().gameTime() + kDemoDuration + 1);
        EXPECT_EQ(scene->nextSegment(), strokeEnd(item.kind, item.item, drawn) + 1);
      } else {
        finishedBackwards += scene->isFinished();
      }
      for (int level = 1; level <= 3; ++level) reached[level] += seen[level];
      EXPECT_TRUE(seen[3] || child.coversSegments) << "the hand drew for the child";
    }
    RecordProperty(std::string(child.name) + "_items_shown", reached[1]);
    RecordProperty(std::string(child.name) + "_items_told", reached[2]);
    RecordProperty(std::string(child.name) + "_items_drawn", reached[3]);
    RecordProperty(std::string(child.name) + "_items_finished_by_misses", finishedBackwards);
  }
}

}  // namespace
}  // namespace tracing::test
