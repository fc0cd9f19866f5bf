// The geometry and drawing behind the tracing pictures: smoothing the stroke paths, cutting them into equal
// pieces, and painting outline, guide line and segments in the item's shared frame.
#include "tracing/stroke_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tracing/start_badges.h"

namespace assetgen::tracing_art {

namespace {

namespace palette = art::palette;

// Light margin between a segment's edge and the outline's border, the border itself, and the shadow's
// reach beyond it, in design units.
constexpr double kMargin = 5;
constexpr double kBorder = tracing::kOutlineRim - kMargin;
constexpr Vec kShadowOffset{3, -5};
constexpr double kShadowSoftness = 8;
// A stroke that ends beside another runs on until it overlaps that one's ink by this share of the pen.
constexpr double kJoinOverlap = 0.75;
constexpr double kSeamOverlap = 3;

constexpr art::Rgba kLight = art::hex(0xfffdf6);

// Guide line: dots along the path, a numbered start dot, an arrow head at the end.
constexpr double kDotRadius = 5.5;
constexpr double kDotSpacing = 22;
constexpr double kStartRadius = tracing::kStartBadgeRadius;
constexpr double kArrowLength = 26;
constexpr double kArrowHalfWidth = 15;
constexpr double kArrowRim = 1.25;
// A guide mark (dot or arrow) keeps this far from the centre of any badge but its own stroke's start.
constexpr double kBadgeReach = kStartRadius + tracing::kStartBadgeRing + tracing::kStartBadgeClearance;

// One colour per stroke, so that a child can see which stroke a guide line belongs to.
constexpr std::array kStrokeColours{palette::red,    palette::blue,   palette::green,
                                    palette::orange, palette::purple, palette::pink};

Vec lerp(Vec a, Vec b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
double distance(Vec a, Vec b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

double distanceToSegment(Vec p, Vec a, Vec b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  const double t =
      lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0;
  return distance(p, {a.x + dx * t, a.y + dy * t});
}

// 0 inside the triangle.
double distanceToTriangle(Vec p, const std::array<Vec, 3>& corners) {
  const auto side = [&](Vec a, Vec b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  const double s0 = side(corners[0], corners[1]), s1 = side(corners[1], corners[2]),
               s2 = side(corners[2], corners[0]);
  if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return 0;
  return std::min({distanceToSegment(p, corners[0], corners[1]), distanceToSegment(p, corners[1], corners[2]),
                   distanceToSegment(p, corners[2], corners[0])});
}

// One piece of a centripetal Catmull-Rom spline (Barry-Goldman form) from p1 to p2, appended without p1.
void appendSpline(Polyline& out, Vec p0, Vec p1, Vec p2, Vec p3) {
  const auto knot = [](Vec a, Vec b) { return std::max(1e-6, std::sqrt(distance(a, b))); };
  const double t1 = knot(p0, p1);
  const double t2 = t1 + knot(p1, p2);
  const double t3 = t2 + knot(p2, p3);
  const int steps = std::max(2, static_cast<int>(distance(p1, p2) / 2));
  for (int i = 1; i <= steps; ++i) {
    const double t = t1 + (t2 - t1) * i / steps;
    const Vec a1 = lerp(p0, p1, (t - 0) / t1);
    const Vec a2 = lerp(p1, p2, (t - t1) / (t2 - t1));
    const Vec a3 = lerp(p2, p3, (t - t2) / (t3 - t2));
    const Vec b1 = lerp(a1, a2, t / t2);
    const Vec b2 = lerp(a2, a3, (t - t1) / (t3 - t1));
    out.push_back(lerp(b1, b2, (t - t1) / (t2 - t1)));
  }
}

void tracePath(cairo_t* cr, const Polyline& line) {
  cairo_new_path(cr);
  cairo_move_to(cr, line.front().x, line.front().y);
  for (const Vec& p : line) cairo_line_to(cr, p.x, p.y);
}

// A round-capped line of the given width, or a disc for a single point.
void paintStroke(cairo_t* cr, const Polyline& line, double width) {
  if (line.size() == 1) {
    cairo_new_path(cr);
    cairo_arc(cr, line.front().x, line.front().y, width / 2, 0, 2 * M_PI);
    cairo_fill(cr);
    return;
  }
  tracePath(cr, line);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The point of a line nearest to another point, how far that is, and how far along the line it lies.
struct Nearest {
  Vec point;
  double distance = 0;
  double along = 0;
};

Nearest nearestPoint(const Polyline& line, Vec p) {
  Nearest best{line.front(), distance(line.front(), p), 0};
  double walked = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec a = line[i - 1], b = line[i];
    const double step = distance(a, b);
    const double t =
        step > 0
            ? std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (step * step), 0.0, 1.0)
            : 0;
    const Vec q = lerp(a, b, t);
    if (const double d = distance(q, p); d < best.distance) best = {q, d, walked + step * t};
    walked += step;
  }
  return best;
}

// The point at a distance along the line.
Vec pointAt(const Polyline& line, double at) {
  const Polyline piece = slice(line, at, at);
  return piece.front();
}

// The way out of a line at one end: from a point a little inside it to the end.
Vec outward(const Polyline& line, bool atStart) {
  constexpr double kTangentReach = 20;
  const double total = length(line);
  const Vec end = atStart ? line.front() : line.back();
  const Vec inside =
      pointAt(line, atStart ? std::min(total, kTangentReach) : std::max(0.0, total - kTangentReach));
  const double d = std::max(1e-6, distance(inside, end));
  return {(end.x - inside.x) / d, (end.y - inside.y) / d};
}

// The bridge between two ends that meet: straight, unless the lines run on to a corner just ahead of both,
// where the bridge turns.
Polyline cornerBridge(const Polyline& line, bool atStart, const Polyline& other, Vec otherEnd) {
  const Vec a = atStart ? line.front() : line.back();
  const Vec b = otherEnd;
  const Vec da = outward(line, atStart);
  const Vec db = outward(other, distance(other.front(), b) < distance(other.back(), b));
  const double cross = da.x * db.y - da.y * db.x;
  // Nearly parallel ends (one line going on as the other) have no corner.
  if (std::fabs(cross) < 0.2) return {a, b};
  const double ta = ((b.x - a.x) * db.y - (b.y - a.y) * db.x) / cross;
  const double tb = ((b.x - a.x) * da.y - (b.y - a.y) * da.x) / cross;
  constexpr double kFurthestCorner = 60;
  if (ta <= 0 || tb <= 0 || ta > kFurthestCorner || tb > kFurthestCorner) return {a, b};
  return {a, {a.x + da.x * ta, a.y + da.y * ta}, b};
}

// The sampled paths are hand-drawn and a little uneven; the art follows them through a running average
// along the line. An open stroke keeps its ends and straight lines where they are; a loop, round by nature,
// is evened out more, all the way round.
constexpr double kSmoothing = 14;        // standard deviation along the line, in design units
constexpr double kLoopSmoothing = 0.05;  // the same for a loop, relative to its length
constexpr double kSampleStep = 2;
// A stroke whose end comes back this close to its start, relative to its length, is a loop.
constexpr double kLoopGap = 0.1;

Polyline smoothed(const Polyline& dense, bool loop) {
  Polyline even = {dense.front()};
  const double total = length(dense);
  const int steps = std::max(1, static_cast<int>(total / kSampleStep));
  for (int i = 1; i <= steps; ++i) even.push_back(slice(dense, total * i / steps, total * i / steps).front());
  if (loop) even.pop_back();  // the last sample is the first again
  const int count = static_cast<int>(even.size());
  const int last = count - 1;
  const double sigma = loop ? kLoopSmoothing * total : kSmoothing;
  const int reach = std::min(static_cast<int>(3 * sigma / kSampleStep), loop ? count / 2 : last);
  // A loop wraps round; an open line is continued beyond its ends by point reflection.
  const auto sample = [&](int i) {
    if (loop) return even[static_cast<size_t>((i % count + count) % count)];
    if (i < 0) return Vec{2 * even[0].x - even[-i].x, 2 * even[0].y - even[-i].y};
    if (i > last)
      return Vec{2 * even[last].x - even[2 * last - i].x, 2 * even[last].y - even[2 * last - i].y};
    return even[i];
  };
  Polyline out;
  for (int i = 0; i <= last; ++i) {
    Vec sum;
    double weights = 0;
    for (int j = -reach; j <= reach; ++j) {
      const double w = std::exp(-0.5 * std::pow(j * kSampleStep / sigma, 2));
      const Vec p = sample(i + j);
      sum = {sum.x + w * p.x, sum.y + w * p.y};
      weights += w;
    }
    out.push_back({sum.x / weights, sum.y / weights});
  }
  if (loop) out.push_back(out.front());
  return out;
}

}  // namespace

Polyline smoothStroke(tracing::StrokePath points) {
  Polyline control;
  for (const auto& p : points) {
    const Vec v{static_cast<double>(p.x), static_cast<double>(p.y)};
    if (control.empty() || distance(control.back(), v) > 0) control.push_back(v);
  }
  if (control.size() <= 2) return control;
  const size_t n = control.size();
  // A loop that stops just short of its start (the O) is closed, so the letter has no notch.
  double around = 0;
  for (size_t i = 1; i < n; ++i) around += distance(control[i - 1], control[i]);
  const bool closed = distance(control.front(), control.back()) < kLoopGap * around;
  const auto at = [&](long i) {
    if (closed) return control[static_cast<size_t>((i + static_cast<long>(n)) % static_cast<long>(n))];
    // The open ends are mirrored so the spline leaves and meets them along the first and last chords.
    if (i < 0) return lerp(control[1], control[0], 2);
    if (i >= static_cast<long>(n)) return lerp(control[n - 2], control[n - 1], 2);
    return control[static_cast<size_t>(i)];
  };
  Polyline dense{control.front()};
  const long pieces = static_cast<long>(closed ? n : n - 1);
  for (long i = 0; i < pieces; ++i) appendSpline(dense, at(i - 1), at(i), at(i + 1), at(i + 2));
  return smoothed(dense, closed);
}

double length(const Polyline& line) {
  double total = 0;
  for (size_t i = 1; i < line.size(); ++i) total += distance(line[i - 1], line[i]);
  return total;
}

Polyline slice(const Polyline& line, double from, double to) {
  if (line.size() == 1) return line;
  Polyline out;
  double walked = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const double step = distance(line[i - 1], line[i]);
    const auto at = [&](double d) {
      return lerp(line[i - 1], line[i], std::clamp((d - walked) / step, 0.0, 1.0));
    };
    if (step > 0 && out.empty() && walked + step >= from) out.push_back(at(from));
    if (!out.empty()) {
      if (walked + step >= to) {
        out.push_back(at(to));
        return out;
      }
      out.push_back(line[i]);
    }
    walked += step;
  }
  if (out.empty()) out.push_back(line.back());
  return out;
}

Vec Frame::toPixel(Vec design) const {
  return {design.x - tracing::kPictureCentre.x + width / 2.0,
          height / 2.0 - (design.y - tracing::kPictureCentre.y)};
}

void Frame::apply(cairo_t* cr) const {
  cairo_translate(cr, width / 2.0 - tracing::kPictureCentre.x, height / 2.0 + tracing::kPictureCentre.y);
  cairo_scale(cr, 1, -1);
}

ItemArt::ItemArt(tracing::Kind kind, int item) : kind_(kind), pen_(tracing::penWidth(kind)) {
  for (const tracing::StrokePath path : tracing::strokePaths(kind, item))
    strokes_.push_back(smoothStroke(path));
  findJoints();
  for (const tracing::BadgePoint badge : tracing::startBadges(kind, item))
    badges_.push_back({badge.x, badge.y});
  // The shadow reaches furthest: half the pen, the margin, the border, its offset and its soft edge.
  const double reach = pen_ / 2 + kMargin + kBorder +
                       std::max(std::fabs(kShadowOffset.x), std::fabs(kShadowOffset.y)) +
                       kShadowSoftness / 2 + 2;
  double halfWidth = 0;
  double halfHeight = 0;
  const auto reachOut = [&](const Polyline& line) {
    for (const Vec& p : line) {
      halfWidth = std::max(halfWidth, std::fabs(p.x - tracing::kPictureCentre.x) + reach);
      halfHeight = std::max(halfHeight, std::fabs(p.y - tracing::kPictureCentre.y) + reach);
    }
  };
  for (const auto& stroke : strokes_) reachOut(stroke);
  for (const Joint& joint : joints_) reachOut(joint.bridge);
  frame_.width = 2 * static_cast<int>(std::ceil(halfWidth));
  frame_.height = 2 * static_cast<int>(std::ceil(halfHeight));
}

void ItemArt::findJoints() {
  const double reach = pen_ + 2 * tracing::kOutlineRim;
  // An end this near another stroke's middle already runs into its ink.
  const double overlap = kJoinOverlap * pen_;
  for (size_t i = 0; i < strokes_.size(); ++i) {
    const Polyline& line = strokes_[i];
    for (const bool atStart : {true, false}) {
      const Vec end = atStart ? line.front() : line.back();
      const double along = atStart ? 0 : length(line);
      const bool inAnotherStroke = std::ranges::any_of(strokes_, [&](const Polyline& other) {
        return &other != &line && nearestPoint(other, end).distance <= overlap;
      });
      for (size_t j = 0; j < strokes_.size(); ++j) {
        if (j == i) continue;
        const Polyline& other = strokes_[j];
        // Of two ends that meet, the earlier stroke's runs on to the other, which fills the corner they make,
        // but only where the later one's ink does not lie: there a touch covers the later stroke alone.
        const Vec otherEnd =
            distance(other.front(), end) < distance(other.back(), end) ? other.front() : other.back();
        if (distance(otherEnd, end) < reach) {
          if (i < j)
            joints_.push_back({cornerBridge(line, atStart, other, otherEnd), static_cast<int>(i), along,
                               static_cast<int>(j)});
          continue;
        }
        // An end that stops beside another stroke runs on into it, unless it already lies in some stroke.
        const Nearest meets = nearestPoint(other, end);
        if (inAnotherStroke || meets.distance >= reach) continue;
        joints_.push_back(
            {{end, lerp(meets.point, end, overlap / meets.distance)}, static_cast<int>(i), along});
      }
    }
  }
}

art::Rgba ItemArt::strokeColour(int stroke) {
  return kStrokeColours[static_cast<size_t>(stroke - 1) % kStrokeColours.size()];
}

void ItemArt::strokeAll(cairo_t* cr, double width) const {
  for (const auto& stroke : strokes_) paintStroke(cr, stroke, width);
  for (const Joint& joint : joints_) paintStroke(cr, joint.bridge, width);
}

void ItemArt::drawOutline(art::Canvas& canvas) const {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  frame_.apply(cr);
  const double outer = pen_ + 2 * (kMargin + kBorder);
  // A soft shadow from a few widening layers, each painted as a whole so overlapping strokes do not darken.
  for (const double spread : {kShadowSoftness, kShadowSoftness / 2, 0.0}) {
    cairo_push_group(cr);
    cairo_translate(cr, kShadowOffset.x, kShadowOffset.y);
    art::setSource(cr, art::hex(0x000000));
    strokeAll(cr, outer + spread);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.09);
  }
  art::setSource(cr, palette::ink);
  strokeAll(cr, outer);
  art::setSource(cr, kLight);
  strokeAll(cr, pen_ + 2 * kMargin);
  cairo_restore(cr);
}

// The arrow head that points along the line to its tip at `end`.
std::array<Vec, 3> ItemArt::arrowHead(const Polyline& line, double end) {
  const Vec tip = pointAt(line, end);
  const Vec back = pointAt(line, std::max(0.0, end - kArrowLength));
  const double along = std::max(1e-6, distance(back, tip));
  const Vec dir{(tip.x - back.x) / along, (tip.y - back.y) / along};
  const Vec base{tip.x - dir.x * kArrowLength, tip.y - dir.y * kArrowLength};
  return {tip, Vec{base.x - dir.y * kArrowHalfWidth, base.y + dir.x * kArrowHalfWidth},
          Vec{base.x + dir.y * kArrowHalfWidth, base.y - dir.x * kArrowHalfWidth}};
}

bool ItemArt::nearBadge(Vec p, double reach, int exceptStroke) const {
  for (size_t b = 0; b < badges_.size(); ++b)
    if (static_cast<int>(b) + 1 != exceptStroke && distance(p, badges_[b]) < reach) return true;
  return false;
}

void ItemArt::drawGuide(art::Canvas& canvas, int stroke) const {
  cairo_t* cr = canvas.cr();
  const Polyline& line = strokes_.at(stroke - 1);
  const Vec badge = badges_.at(static_cast<size_t>(stroke - 1));
  const art::Rgba colour = art::lighter(strokeColour(stroke), -0.2);
  const double total = length(line);
  cairo_save(cr);
  frame_.apply(cr);
  art::setSource(cr, colour);
  if (line.size() > 1) {
    // The arrow stops short of every badge, its own included where a loop ends where it starts.
    double end = total;
    while (end > total / 2 && std::ranges::any_of(badges_, [&](Vec b) {
             return distanceToTriangle(b, arrowHead(line, end)) < kBadgeReach + kArrowRim;
           }))
      end -= 2;
    const double first = nearestPoint(line, badge).along + kStartRadius + kDotSpacing * 0.6;
    const double last = end - kArrowLength - kDotSpacing * 0.3;
    const int gaps = std::max(0, static_cast<int>(std::floor((last - first) / kDotSpacing)));
    for (int i = 0; i <= gaps && last > first; ++i) {
      const Vec p = pointAt(line, gaps > 0 ? first + (last - first) * i / gaps : first);
      // A dot that would run under another stroke's badge is left out.
      if (nearBadge(p, kBadgeReach + kDotRadius, stroke)) continue;
      cairo_new_path(cr);
      cairo_arc(cr, p.x, p.y, kDotRadius, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    const std::array<Vec, 3> head = arrowHead(line, end);
    cairo_new_path(cr);
    cairo_move_to(cr, head[0].x, head[0].y);
    cairo_line_to(cr, head[1].x, head[1].y);
    cairo_line_to(cr, head[2].x, head[2].y);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    art::setSource(cr, palette::white);
    cairo_set_line_width(cr, 2 * kArrowRim);
    cairo_stroke(cr);
  }
  // The start badge, ringed in white, with the stroke's number.
  cairo_new_path(cr);
  cairo_arc(cr, badge.x, badge.y, kStartRadius, 0, 2 * M_PI);
  art::setSource(cr, colour);
  cairo_fill_preserve(cr);
  art::setSource(cr, palette::white);
  cairo_set_line_width(cr, 2 * tracing::kStartBadgeRing);
  cairo_stroke(cr);
  cairo_restore(cr);
  const Vec at = frame_.toPixel(badge);
  canvas.text(
      std::to_string(stroke), at.x, at.y,
      {.size = 24, .fill = palette::white, .outline = palette::ink, .outlineWidth = 0, .shadow = false},
      art::VerticalCentre::Ink);
}

void ItemArt::drawSegment(art::Canvas& canvas, int stroke, int piece, int pieces) const {
  cairo_t* cr = canvas.cr();
  const Polyline& line = strokes_.at(stroke - 1);
  const double total = length(line);
  const Polyline part = slice(line, total * piece / pieces, total * (piece + 1) / pieces);
  cairo_save(cr);
  frame_.apply(cr);
  cairo_push_group(cr);
  art::setSource(cr, palette::white);
  paintStroke(cr, part, pen_);
  // The piece where a joint lies paints its bridge, leaving out the ink of a stroke it runs on to.
  const double from = total * piece / pieces, to = total * (piece + 1) / pieces;
  for (const Joint& joint : joints_) {
    const bool here = joint.along >= from && (joint.along < to || piece == pieces - 1);
    if (joint.stroke != stroke - 1 || !here) continue;
    cairo_push_group(cr);
    paintStroke(cr, joint.bridge, pen_);
    if (joint.under >= 0) {
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      // A little narrower than that ink, so that no seam shows where the two edges meet.
      paintStroke(cr, strokes_[static_cast<size_t>(joint.under)], pen_ - kSeamOverlap);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  cairo_pattern_t* body = cairo_pop_group(cr);
  art::setSource(cr, strokeColour(stroke));
  cairo_mask(cr, body);
  // A soft highlight up and to the left makes the ink look like a round tube of paint. It starts half a pen
  // before the piece, kept inside the piece's own ink, so that it runs on unbroken where this piece is laid
  // over the end of the one before.
  Polyline shine = slice(line, total * piece / pieces - pen_ / 2, total * (piece + 1) / pieces);
  for (Vec& p : shine) p = {p.x - pen_ * 0.14, p.y + pen_ * 0.14};
  cairo_push_group(cr);
  art::setSource(cr, art::hex(0xffffff, 0.3));
  paintStroke(cr, shine, pen_ * 0.26);
  cairo_pop_group_to_source(cr);
  cairo_mask(cr, body);
  cairo_pattern_destroy(body);
  cairo_restore(cr);
}

}  // namespace assetgen::tracing_art
