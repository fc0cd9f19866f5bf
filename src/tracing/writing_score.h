// How well a letter or number written from memory matches the item: its strokes' count, order, direction
// and shape.
//
// Both writings are resampled and brought to the same position and size (their centres on each other,
// their spread from the centre equal), then each of the child's strokes is laid against the item's
// stroke of the same place in the order by dynamic time warping: the two point sequences are aligned
// start to start and end to end, each point matched to its nearest counterpart along the way, so that a
// stroke drawn backwards or in the wrong place costs as much as it is wrong, while an uneven pace costs
// nothing. A missing or extra stroke makes a different figure: such a writing never passes.
//   const tracing::Writing model = tracing::modelWriting(Kind::Capital, 5);
//   const tracing::WritingScore result = tracing::scoreWriting(model, childStrokes);  // 1 to 3 stars
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "tracing/stroke_tables.h"

namespace tracing {

// Strokes in drawing order, each a list of points in drawing order, in any one frame.
using WrittenStroke = std::vector<engine::Vec2>;
using Writing = std::vector<WrittenStroke>;

// The item's strokes as its stroke paths draw them, in their design frame.
Writing modelWriting(Kind kind, int item);

struct WritingScore {
  double score = 0;  // 0 to 100, falling with the distance
  int stars = 1;     // 1 to 3
  // The mean distance of the strokes, weighted by length, and the worst stroke's, in units of the model's
  // spread; what the score is made from.
  double distance = 0;
  double worstStroke = 0;
};

WritingScore scoreWriting(const Writing& model, const Writing& written);

// Two stars and up pass: below, the item is traced once more with help.
inline constexpr int kPassStars = 2;
// The points each stroke is resampled to, and the share of the strokes' weight that even the shortest
// stroke (a dot) keeps.
inline constexpr int kStrokePoints = 32;
inline constexpr double kLeastStrokeWeight = 0.08;
// Distances (in model spreads) at which the score is 100 and 0, and the scores of two and three stars:
// three stars up to a mean distance of 0.12, two up to 0.20. A finger's wobble of a few design units
// stays under 0.05 on every item, a child's usual mistakes (a stroke left out, reversed, out of order, a
// mirrored figure) lie above 0.4.
inline constexpr double kPerfectDistance = 0.04;
inline constexpr double kZeroDistance = 0.36;
inline constexpr double kTwoStarScore = 50;
inline constexpr double kThreeStarScore = 75;

}  // namespace tracing
