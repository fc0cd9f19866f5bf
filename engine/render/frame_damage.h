// What changed on a framebuffer that keeps its pixels from one frame to the next.
//
// A frame is its quads in drawing order. Against the last frame drawn into the same framebuffer (same
// size, viewport, projection and clear colour) the quads that are gone and those that are new mark
// rectangles of the framebuffer; everywhere else the pixels are already what the frame would draw. The
// renderer then redraws the frame clipped to those rectangles only, and nothing at all when none changed.
// Whole-frame redraws are asked for when the comparison cannot vouch for the pixels: the first frame, a
// different target, quads that kept their values but changed order, and changes over most of the frame
// (one pass is then cheaper). A quad showing a render target's texture always counts as changed: its
// pixels can change under the same values.
//   const auto regions = damage.compare(target, quads);   // nullopt: redraw everything
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/gl_program.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace engine {

// One quad as queued for drawing.
struct QuadCommand {
  RefPtr<Texture> texture;
  RefPtr<ProgramState> state;
  BlendFunc blend;
  Quad quad;
  // Opaque everywhere with an "over" blend: what it covers is replaced, so it is drawn unblended.
  bool paintsOver = false;
};

class FrameDamage final {
 public:
  // Where a frame goes: the framebuffer in pixels, the viewport in it, the points the projection maps onto
  // the viewport, and the colour round and under everything.
  struct Target {
    unsigned framebuffer = 0;
    Size pixels;
    Rect viewport;
    Size points;
    Color4F clear;
    constexpr bool operator==(const Target&) const = default;
  };

  // The rectangles of the framebuffer (pixels from its bottom-left) where this frame differs from the last
  // one drawn into `target`; nullopt when the whole frame has to be drawn. Remembers this frame.
  std::optional<std::vector<Rect>> compare(const Target& target,
                                           const std::vector<const QuadCommand*>& quads);
  // The next frame is drawn whole; lets go of the textures the last frame showed.
  void forget();
  // The pixels a quad can touch on the target last compared, a pixel to spare round it.
  Rect pixelBounds(const Quad& quad) const;

 private:
  // A quad of the last frame, held so that its texture cannot be replaced by another at the same address.
  struct Seen {
    RefPtr<Texture> texture;
    RefPtr<GLProgram> program;
    UniformValues uniforms;
    BlendFunc blend;
    Quad quad;
    bool sameAs(const QuadCommand& command) const;
  };

  std::optional<Target> target_;
  std::vector<Seen> last_;
};

// What a clipped pass costs besides its pixels, in pixels drawn: a new scissor and a draw call for each
// picture it reaches cost the software rasteriser about as much as drawing this many pixels. Below it,
// scattered small changes (drifting bubbles) are drawn apart rather than as one box round them all.
inline constexpr float kPassPixels = 12000;

// Rectangles joined into their bounding boxes wherever one box costs less to draw than its parts apart
// (a pass costs `passPixels` besides its area, and parts that overlap draw the overlap twice), then beyond
// `most` the pair that costs least joined again, so that few passes cover every rectangle. More than four
// times `most` rectangles are first gathered into the boxes of a coarse grid.
std::vector<Rect> mergeRegions(std::vector<Rect> regions, size_t most, float passPixels);

}  // namespace engine
