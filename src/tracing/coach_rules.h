// What a tracing touch did, from the finger going down to its lifting, and how many misses call for which
// help. The coach of the tracing scenes (tracing/tracing_coach.h) acts on these; they decide nothing about
// which segment counts, which stays the tracing rule's alone.
//
//   TouchTrack track{.nextAtDown = scene.nextSegment()};
//   track.points.push_back(point);           // down, every move, up
//   track.covered = segments the rule covered meanwhile;
//   switch (classifyTouch(ink, track)) ...;
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "tracing/ink_map.h"

namespace tracing {

enum class TouchReason {
  Progress,        // covered at least one segment, in the stroke's direction
  WrongDirection,  // went along the current stroke from its far end towards its start
  WrongStroke,     // stayed on the ink of a later stroke
  OffLetter,       // most of the way away from all ink
  TooShort,        // on the ink without reaching the next segment: a tap, a few points, or past it
};

const char* reasonName(TouchReason reason);

struct TouchTrack {
  int nextAtDown = 1;  // the segment to cover next when the finger went down
  int covered = 0;     // the segments the tracing rule covered during the touch
  std::vector<engine::Vec2> points;
};

TouchReason classifyTouch(const InkMap& ink, const TouchTrack& track);

// The help shown after repeated misses on the same segment, each level adding to the one before.
enum class HintLevel {
  None,
  Show,  // the stroke's start dot pulses and the stroke is shown again at half speed
  Tell,  // a spoken prompt for the reason, and an arrow along the stroke
  Draw,  // the rest of the stroke is drawn for the child and counted as help
};

HintLevel hintLevelAfter(int misses);
// The misses after which each level begins.
inline constexpr int kMissesToShow = 2;
inline constexpr int kMissesToTell = 4;
inline constexpr int kMissesToDraw = 6;

// The spoken prompt for a miss: "Start at the dot", "This way" or "Follow the line"; nullptr for progress.
const char* promptClip(TouchReason reason);
// Prompts are spoken at most this often, whatever the misses.
inline constexpr double kPromptSpacing = 4.0;

// The reasons' thresholds, in units of the ink's half width (a finger is as broad as the ink).
// A point this near a stroke's centre line is on its ink: the pictures' round edges and a finger's width.
inline constexpr double kOnInkRadii = 1.3;
// A touch with more than this share of its points off the ink is off the letter.
inline constexpr double kOffLetterShare = 0.5;
// A touch shorter than this (in half widths) or with fewer points is a tap or a few points.
inline constexpr double kShortTouchRadii = 1.5;
inline constexpr int kShortTouchPoints = 4;
// A pass is reversed when most of it lies on the current stroke's ink, it goes back over at least half a
// segment of the stroke's uncovered part (the last segment may be all that is left, and is covered as
// soon as the finger is on it), and its backward movement outweighs its forward movement this many times.
inline constexpr double kReversedOnStrokeShare = 0.5;
inline constexpr double kReversedSegments = 0.5;
inline constexpr double kReversedDominance = 2.0;

}  // namespace tracing
