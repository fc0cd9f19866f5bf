// Drawing one traced item (a letter or a number) from its stroke paths: the outline, one guide line per
// stroke and the segments the strokes are cut into.
//
// Every picture of an item is one canvas of the same size, centred on the design point where the scene puts
// it (tracing::kPictureCentre in the paths' frame), one pixel per design unit: drawn there, a segment lies
// exactly on its path. The canvas is the smallest box symmetric about that centre that holds the item's ink.
#pragma once

#include <array>
#include <vector>

#include "art/canvas.h"
#include "tracing/stroke_paths.h"

namespace assetgen::tracing_art {

struct Vec {
  double x = 0;
  double y = 0;
};

// A stroke's centre line as the art draws it, a dense polyline: a centripetal Catmull-Rom spline through the
// control points, evened out by a running average. A loop that stops just short of its start (the O) is
// closed. A dot is a single point.
using Polyline = std::vector<Vec>;
Polyline smoothStroke(tracing::StrokePath points);

double length(const Polyline& line);
// The part of the line between two distances from its start.
Polyline slice(const Polyline& line, double from, double to);

// The canvas of one item: its size and the mapping from design coordinates to its pixels.
struct Frame {
  int width = 0;
  int height = 0;
  // Pixel position of a design point.
  Vec toPixel(Vec design) const;
  // Makes cairo take design coordinates (y up) on this canvas.
  void apply(cairo_t* cr) const;
};

class ItemArt final {
 public:
  ItemArt(tracing::Kind kind, int item);

  const Frame& frame() const { return frame_; }
  int strokeCount() const { return static_cast<int>(strokes_.size()); }

  // The whole item as a broad light shape with a border and a soft shadow.
  void drawOutline(art::Canvas& canvas) const;
  // Stroke s (1-based): a dotted centre line, a numbered start badge and an arrow at the end, clear of every
  // other stroke's badge.
  void drawGuide(art::Canvas& canvas, int stroke) const;
  // Piece `piece` (0-based) of the `pieces` equal lengths of stroke s, round-capped and bright, so that
  // neighbours overlap at their joints.
  void drawSegment(art::Canvas& canvas, int stroke, int piece, int pieces) const;

  // The colour of stroke s; every one has a red component, which the pixel hit test looks for.
  static art::Rgba strokeColour(int stroke);

 private:
  // Where an end of one stroke comes so near another stroke that their outlines would touch, the stroke
  // runs on from that end into the other's ink, so that the two make one shape. Its piece `along` its length
  // paints the bridge, without the ink of stroke `under`, which is drawn over it. Two ends that meet at an
  // angle, as the legs of A do, are bridged through the corner their lines point to, so that the shape comes
  // to a rounded point there rather than a flat cut.
  struct Joint {
    Polyline bridge;
    int stroke;  // 0-based
    double along;
    int under = -1;
  };
  void findJoints();
  void strokeAll(cairo_t* cr, double width) const;
  static std::array<Vec, 3> arrowHead(const Polyline& line, double end);
  // Whether p lies within `reach` of the badge of any stroke but `exceptStroke` (1-based).
  bool nearBadge(Vec p, double reach, int exceptStroke) const;

  tracing::Kind kind_;
  double pen_;
  std::vector<Polyline> strokes_;
  std::vector<Joint> joints_;
  std::vector<Vec> badges_;  // stroke s's start badge at s - 1
  Frame frame_;
};

}  // namespace assetgen::tracing_art
