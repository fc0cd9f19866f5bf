// The reasons of a touch and the misses behind each hint level.
#include "tracing/coach_rules.h"

#include <cmath>

#include "toolkit/asset_files.h"

namespace tracing {

namespace {

bool onStrokeInk(const InkMap& ink, const InkPlace& place) {
  return place.distance <= ink.inkRadius() * kOnInkRadii;
}

double pathLength(const std::vector<engine::Vec2>& points) {
  double total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += points[i].distance(points[i - 1]);
  return total;
}

// Along the uncovered part of the current stroke: how far the finger went back and forth, as fractions
// of the stroke. A step whose places lie much further apart along the stroke than the finger moved is a
// jump between two parts of the stroke that come close (the ends of an O), not a movement along it.
struct AlongStroke {
  double backward = 0;
  double forward = 0;
  int onStroke = 0;  // points on the stroke's ink, covered or not
};

AlongStroke movementAlong(const InkMap& ink, const TouchTrack& track, int stroke) {
  AlongStroke moved;
  // The segment's own start, a hair early: a point on the joint belongs to the uncovered part.
  const double from = ink.segmentStart(track.nextAtDown) - 1e-6;
  const double length = ink.length(stroke);
  if (length <= 0) return moved;
  bool havePrevious = false;
  InkPlace previous;
  engine::Vec2 previousPoint;
  for (const engine::Vec2 point : track.points) {
    const InkPlace place = ink.placeOn(stroke, point);
    const bool onStroke = onStrokeInk(ink, place);
    moved.onStroke += onStroke;
    const bool counts = onStroke && place.fraction >= from;
    if (counts && havePrevious) {
      const double step = place.fraction - previous.fraction;
      const double slack = point.distance(previousPoint) + 2 * ink.inkRadius();
      if (std::abs(step) * length <= slack) (step < 0 ? moved.backward : moved.forward) += std::abs(step);
    }
    havePrevious = counts;
    previous = place;
    previousPoint = point;
  }
  return moved;
}

bool reversed(const InkMap& ink, const TouchTrack& track) {
  const int stroke = ink.strokeOfSegment(track.nextAtDown);
  if (stroke == 0 || track.points.empty()) return false;
  const AlongStroke moved = movementAlong(ink, track, stroke);
  const double segment = ink.segmentEnd(track.nextAtDown) - ink.segmentStart(track.nextAtDown);
  // Another stroke that starts or ends on this one (the bowl of b on its stem) runs along it for a while.
  const bool alongThisStroke =
      moved.onStroke >= kReversedOnStrokeShare * static_cast<double>(track.points.size());
  return alongThisStroke && moved.backward >= kReversedSegments * segment &&
         moved.backward > kReversedDominance * moved.forward;
}

}  // namespace

const char* reasonName(TouchReason reason) {
  switch (reason) {
    case TouchReason::Progress:
      return "progress";
    case TouchReason::WrongDirection:
      return "wrong direction";
    case TouchReason::WrongStroke:
      return "wrong stroke";
    case TouchReason::OffLetter:
      return "off the letter";
    case TouchReason::TooShort:
      return "too short";
  }
  return "";
}

TouchReason classifyTouch(const InkMap& ink, const TouchTrack& track) {
  // A reversed pass that arrives at the next segment covers it, as the rule says, and is still a miss.
  if (reversed(ink, track)) return TouchReason::WrongDirection;
  if (track.covered > 0) return TouchReason::Progress;
  const int current = ink.strokeOfSegment(track.nextAtDown);
  int off = 0;
  int onLater = 0;
  for (const engine::Vec2 point : track.points) {
    const InkPlace place = ink.nearest(point);
    if (!onStrokeInk(ink, place))
      ++off;
    else if (place.stroke > current && !onStrokeInk(ink, ink.placeOn(current, point)))
      ++onLater;
  }
  const auto count = static_cast<double>(track.points.size());
  if (track.points.empty() || off > kOffLetterShare * count) return TouchReason::OffLetter;
  const bool short_ = static_cast<int>(track.points.size()) < kShortTouchPoints ||
                      pathLength(track.points) < kShortTouchRadii * ink.inkRadius();
  if (!short_ && onLater > (count - off) / 2) return TouchReason::WrongStroke;
  return TouchReason::TooShort;
}

HintLevel hintLevelAfter(int misses) {
  if (misses >= kMissesToDraw) return HintLevel::Draw;
  if (misses >= kMissesToTell) return HintLevel::Tell;
  if (misses >= kMissesToShow) return HintLevel::Show;
  return HintLevel::None;
}

const char* promptClip(TouchReason reason) {
  switch (reason) {
    case TouchReason::Progress:
      return nullptr;
    case TouchReason::WrongDirection:
      return asset::kCoachThisWay;
    case TouchReason::OffLetter:
      return asset::kCoachFollowTheLine;
    case TouchReason::WrongStroke:
    case TouchReason::TooShort:
      return asset::kCoachStartAtTheDot;
  }
  return nullptr;
}

}  // namespace tracing
