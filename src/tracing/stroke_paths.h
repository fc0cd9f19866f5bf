// The centre line of every stroke the child traces: the path the demonstration hand follows, and the line
// along which the asset generator draws the outline, guide line and segments of each letter and number.
//
// Points are design coordinates on the 1024 x 768 canvas (origin bottom left, y up), in drawing order from
// the stroke's start to its end. Straight strokes have their two end points, curves are sampled densely,
// and a dot (the tittle of i and j) is a single point. Small letters share the capitals' frame: the scene
// shows them kSmallLetterDrop lower, both the pictures and the hand's path. Every item's ink is centred
// where the scene shows it, in the middle of the window.
//
//   for (const tracing::StrokePath stroke : tracing::strokePaths(tracing::Kind::Capital, whichNumber))
//     for (const tracing::PathPoint p : stroke) ...;
//   for (const auto p : tracing::demoPath(tracing::Kind::Small, whichNumber, 1, fx, fy)) list.push_back(...);
#pragma once

#include <span>
#include <vector>

#include "tracing/stroke_tables.h"

namespace tracing {

struct PathPoint {
  int x;
  int y;
};

using StrokePath = std::span<const PathPoint>;

// The strokes of an item (1-based, as whichNumber), strokeCount(kind, item) of them; empty outside the range.
std::span<const StrokePath> strokePaths(Kind kind, int item);
// The same strokes as they were drawn, before centring: strokePaths is these moved by centringOffset.
std::span<const StrokePath> drawnStrokePaths(Kind kind, int item);
PathPoint centringOffset(Kind kind, int item);

// A point in window coordinates, as the scene's control-point lists hold them.
struct WindowPoint {
  float x;
  float y;
};

// Stroke s (1-based) of an item as the demonstration runs it: each design point (X, Y) at (X fx, Y fy) with
// the per-axis factors of the window, small letters kSmallLetterDrop lower. Empty for a stroke that does
// not exist.
std::vector<WindowPoint> demoPath(Kind kind, int item, int stroke, float fx, float fy);

// The demonstration: a cardinal-spline path over one stroke's points, between a fade in and a fade out,
// repeated until the stroke is traced.
inline constexpr float kDemoDuration = 2.0f;   // seconds from the first point to the last
inline constexpr float kDemoTension = 1.0f;    // straight from point to point
inline constexpr float kDemoFade = 0.1f;       // seconds, before and after the path
inline constexpr int kDemoPathCapacity = 250;  // room kept in each stroke's control-point list

// Where the scenes centre every picture of an item (outline, guide lines, segments), in design units;
// one picture pixel is one design unit at the uniform scale.
inline constexpr PathPoint kPictureCentre{512, 384};
// Small letters are drawn in the capitals' frame and shown this much lower, at (512, 316).
inline constexpr int kSmallLetterDrop = 68;

// How the pictures draw the strokes, in design units: the ink is penWidth broad, and the outline adds a
// light margin and a border, kOutlineRim on either side. Two strokes whose outlines would touch are joined
// into one shape; any others keep clear of each other.
int penWidth(Kind kind);
inline constexpr int kOutlineRim = 10;
// The floor of the tracing rooms reaches this high above the window's bottom edge; every item stands
// clear of it.
inline constexpr int kFloorHeight = 48;

}  // namespace tracing
