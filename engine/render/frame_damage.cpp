// Comparing a frame's quads with the last frame's, and the rectangles that changed.
#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <queue>
#include <unordered_map>

namespace engine {
namespace {

// Passes a partial redraw may take; each draws the frame's quads again, clipped.
constexpr size_t kMostRegions = 32;
// Above this share of the framebuffer changed, one whole pass costs less than the clipped ones.
constexpr float kMostChangedShare = 0.6f;

// Equal quads hash alike: the texture and the corners say most.
size_t hashOf(const Texture* texture, const Quad& quad) {
  size_t hash = std::hash<const void*>{}(texture);
  for (const Vertex& corner : quad)
    for (const float value : {corner.position.x, corner.position.y, corner.texCoord.x, corner.texCoord.y})
      hash = hash * 1000003u ^ std::hash<float>{}(value);
  return hash;
}

}  // namespace

bool FrameDamage::Seen::sameAs(const QuadCommand& command) const {
  return texture.get() == command.texture.get() && program.get() == command.state->program() &&
         blend == command.blend && quad == command.quad && uniforms == command.state->uniforms();
}

Rect FrameDamage::pixelBounds(const Quad& quad) const {
  const Rect& viewport = target_->viewport;
  const float scaleX = viewport.size.width / target_->points.width;
  const float scaleY = viewport.size.height / target_->points.height;
  float left = quad[0].position.x, right = left, bottom = quad[0].position.y, top = bottom;
  for (const Vertex& corner : quad) {
    left = std::min(left, corner.position.x);
    right = std::max(right, corner.position.x);
    bottom = std::min(bottom, corner.position.y);
    top = std::max(top, corner.position.y);
  }
  // A pixel beyond the edges on each side: rounding never leaves a touched pixel out.
  const float x0 = std::max(0.0f, std::floor(viewport.minX() + left * scaleX) - 1);
  const float y0 = std::max(0.0f, std::floor(viewport.minY() + bottom * scaleY) - 1);
  const float x1 = std::min(target_->pixels.width, std::ceil(viewport.minX() + right * scaleX) + 1);
  const float y1 = std::min(target_->pixels.height, std::ceil(viewport.minY() + top * scaleY) + 1);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::optional<std::vector<Rect>> FrameDamage::compare(const Target& target,
                                                      const std::vector<const QuadCommand*>& quads) {
  const bool comparable = target_ == target && target.points.width > 0 && target.points.height > 0;
  std::optional<std::vector<Rect>> regions;
  if (comparable) {
    // Pair each quad with an equal one of the last frame, the earliest not yet paired.
    std::unordered_map<size_t, std::vector<size_t>> lastByHash;
    for (size_t j = last_.size(); j-- > 0;)
      lastByHash[hashOf(last_[j].texture.get(), last_[j].quad)].push_back(j);
    std::vector<bool> pairedLast(last_.size(), false);
    std::vector<size_t> pairedOrder;  // the last frame's index of each paired quad, in this frame's order
    std::vector<Rect> changed;
    for (const QuadCommand* command : quads) {
      std::vector<size_t>* candidates = nullptr;
      if (!command->texture->isBottomUp()) {
        const auto found = lastByHash.find(hashOf(command->texture.get(), command->quad));
        if (found != lastByHash.end()) candidates = &found->second;
      }
      // Candidates are kept latest first, so the earliest is at the back.
      const auto match = candidates ? std::find_if(candidates->rbegin(), candidates->rend(),
                                                   [&](size_t j) { return last_[j].sameAs(*command); })
                                    : std::vector<size_t>::reverse_iterator{};
      if (!candidates || match == candidates->rend()) {
        changed.push_back(pixelBounds(command->quad));
        continue;
      }
      pairedLast[*match] = true;
      pairedOrder.push_back(*match);
      candidates->erase(std::next(match).base());
    }
    for (size_t j = 0; j < last_.size(); ++j)
      if (!pairedLast[j]) changed.push_back(pixelBounds(last_[j].quad));
    if (std::is_sorted(pairedOrder.begin(), pairedOrder.end())) {
      std::erase_if(changed, [](const Rect& rect) { return areaOf(rect) <= 0; });
      std::vector<Rect> merged = mergeRegions(std::move(changed), kMostRegions, kPassPixels);
      float area = 0;
      for (const Rect& rect : merged) area += areaOf(rect);
      if (area <= kMostChangedShare * target.pixels.width * target.pixels.height) regions = std::move(merged);
    }
  }
  target_ = target;
  last_.clear();
  for (const QuadCommand* command : quads)
    last_.push_back({command->texture, command->state->program(), command->state->uniforms(), command->blend,
                     command->quad});
  return regions;
}

void FrameDamage::forget() {
  target_.reset();
  last_.clear();
}

namespace {

// Each rectangle joined into the box of the others whose middles share its cell of a coarse grid over
// them all: a few dozen boxes instead of hundreds of rectangles.
std::vector<Rect> gatheredOnGrid(const std::vector<Rect>& regions) {
  constexpr int kCells = 8;
  Rect bounds = regions.front();
  for (const Rect& rect : regions) bounds = unionOf(bounds, rect);
  std::vector<std::optional<Rect>> cells(kCells * kCells);
  const auto cellOf = [](float middle, float from, float extent) {
    return extent > 0 ? std::clamp(static_cast<int>((middle - from) / extent * kCells), 0, kCells - 1) : 0;
  };
  for (const Rect& rect : regions) {
    std::optional<Rect>& cell = cells[cellOf(rect.midY(), bounds.minY(), bounds.size.height) * kCells +
                                      cellOf(rect.midX(), bounds.minX(), bounds.size.width)];
    cell = cell ? unionOf(*cell, rect) : rect;
  }
  std::vector<Rect> gathered;
  for (const std::optional<Rect>& cell : cells)
    if (cell) gathered.push_back(*cell);
  return gathered;
}

}  // namespace

std::vector<Rect> mergeRegions(std::vector<Rect> regions, size_t most, float passPixels) {
  // Comparing every pair grows with the square of the count, and a burst of particles brings hundreds.
  if (regions.size() > 4 * most) regions = gatheredOnGrid(regions);
  // What joining two regions into their bounding box saves: one pass, less the area drawn in excess
  // (rectangles that overlap draw the overlap twice while apart).
  const auto saving = [passPixels](const Rect& a, const Rect& b) {
    return areaOf(a) + areaOf(b) + passPixels - areaOf(unionOf(a, b));
  };
  struct Join {
    float saving;
    size_t a, b;
    unsigned versionA, versionB;
    bool operator<(const Join& other) const { return saving < other.saving; }
  };
  // A region's version changes when it grows or is joined into another: joins queued before are stale.
  std::vector<unsigned> version(regions.size(), 0);
  std::vector<bool> alive(regions.size(), true);
  std::priority_queue<Join> joins;
  const auto queueJoinsOf = [&](size_t i) {
    for (size_t j = 0; j < regions.size(); ++j)
      if (j != i && alive[j])
        if (const float gain = saving(regions[i], regions[j]); gain > 0)
          joins.push({gain, i, j, version[i], version[j]});
  };
  for (size_t i = 0; i < regions.size(); ++i)
    for (size_t j = i + 1; j < regions.size(); ++j)
      if (const float gain = saving(regions[i], regions[j]); gain > 0) joins.push({gain, i, j, 0, 0});
  // The join that saves most first, each time, while one saves anything.
  while (!joins.empty()) {
    const Join join = joins.top();
    joins.pop();
    if (!alive[join.a] || !alive[join.b] || version[join.a] != join.versionA ||
        version[join.b] != join.versionB)
      continue;
    regions[join.a] = unionOf(regions[join.a], regions[join.b]);
    alive[join.b] = false;
    ++version[join.a];
    queueJoinsOf(join.a);
  }
  std::vector<Rect> merged;
  for (size_t i = 0; i < regions.size(); ++i)
    if (alive[i]) merged.push_back(regions[i]);
  // Beyond the limit, the pair whose join costs least.
  while (merged.size() > most) {
    size_t bestI = 0, bestJ = 1;
    for (size_t i = 0; i < merged.size(); ++i)
      for (size_t j = i + 1; j < merged.size(); ++j)
        if (saving(merged[i], merged[j]) > saving(merged[bestI], merged[bestJ])) bestI = i, bestJ = j;
    merged[bestI] = unionOf(merged[bestI], merged[bestJ]);
    merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(bestJ));
  }
  return merged;
}

}  // namespace engine
