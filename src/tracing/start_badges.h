// Where the numbered start badge of each stroke's guide line stands. Header only: the asset generator draws
// the badges there and the tests check the drawn guide lines against the same places.
//
// A badge stands on its stroke's first point. Where an earlier stroke's badge already stands there (two
// strokes that start together, as the legs of A or the loop and stem of 9), the later badge moves along its
// own stroke just far enough to stand clear, still on the ink of the stroke's first segment, so that the two
// numbers never cover each other.
//   for (const tracing::BadgePoint badge : tracing::startBadges(tracing::Kind::Number, 9)) ...
#pragma once

#include <cmath>
#include <vector>

#include "tracing/stroke_paths.h"

namespace tracing {

// In design units: the badge's disc and the white ring round it, and the least room between two badges'
// rings or between a ring and another stroke's guide marks.
inline constexpr double kStartBadgeRadius = 17;
inline constexpr double kStartBadgeRing = 1.5;
inline constexpr double kStartBadgeClearance = 4;

struct BadgePoint {
  double x = 0;
  double y = 0;
  double along = 0;  // how far along its stroke from the first point
};

inline double badgeDistance(BadgePoint a, BadgePoint b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The point `along` design units from the stroke's start, following its points; its last point beyond.
inline BadgePoint pointAlong(StrokePath stroke, double along) {
  const double wanted = along;
  BadgePoint at{static_cast<double>(stroke[0].x), static_cast<double>(stroke[0].y), wanted};
  for (size_t i = 1; i < stroke.size(); ++i) {
    const BadgePoint next{static_cast<double>(stroke[i].x), static_cast<double>(stroke[i].y), wanted};
    const double step = badgeDistance(at, next);
    if (step >= along) {
      const double t = step > 0 ? along / step : 0;
      return {at.x + (next.x - at.x) * t, at.y + (next.y - at.y) * t, wanted};
    }
    along -= step;
    at = next;
  }
  return at;
}

// One badge centre per stroke, stroke s at index s - 1.
inline std::vector<BadgePoint> startBadges(Kind kind, int item) {
  constexpr double kApart = 2 * (kStartBadgeRadius + kStartBadgeRing) + kStartBadgeClearance;
  constexpr double kStep = 1;
  constexpr double kFurthestMove = 2 * kApart;
  std::vector<BadgePoint> badges;
  for (const StrokePath stroke : strokePaths(kind, item)) {
    const auto crowded = [&](BadgePoint at) {
      for (const BadgePoint& earlier : badges)
        if (badgeDistance(earlier, at) < kApart) return true;
      return false;
    };
    double along = 0;
    BadgePoint at = pointAlong(stroke, 0);
    while (crowded(at) && along < kFurthestMove) {
      along += kStep;
      at = pointAlong(stroke, along);
    }
    badges.push_back(at);
  }
  return badges;
}

}  // namespace tracing
