// The per-frame drawing queue: nodes queue commands while they are visited, the renderer runs them in order.
//
// Commands are ordered by global z-order, equal values keeping the order of queueing. Consecutive quads with
// the same texture, program state (program and uniform values) and blend function go out in one draw call.
// A custom command runs a function of ours at its place in the order (e.g. a PixelProbe's read while a
// render target is bound). A group (how render targets work) encloses the commands queued between pushGroup
// and popGroup: they are ordered among themselves and run between the group's begin and end, at the group's
// place in the enclosing queue. A colour mask holds from its place to the end of the group (or of the run)
// it was queued in: every channel is writable again after it.
// Quads that an opaque quad later in the same queue hides entirely (it covers the whole viewport with an
// opaque picture, unblended) are left out, unless a custom command or group between them could look; a
// queue with a colour mask keeps everything.
// Opaque pictures with an "over" blend are drawn unblended: the same pixels, and the rasteriser need not
// read what lies under them. A frame (beginFrame, then the run) into a framebuffer that kept the last
// frame's pixels is drawn again only where its quads changed (see frame_damage.h): clipped to those
// rectangles, each pass with just the quads that reach its rectangle (and no clear colour first where an
// opaque picture covers the whole viewport), and not at all when nothing changed.
// The director runs the queue once a frame; executeNow() runs it at once, e.g. inside a touch handler that
// has drawn into a render target. Either way the queue is empty afterwards.
//   renderer.addColorMask(sprite->globalZOrder(), true, false, false, true);  // red and alpha only
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/frame_damage.h"
#include "engine/render/gl_program.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace engine {

class Renderer final {
 public:
  static Renderer& instance();

  void addQuad(float globalZ, Texture* texture, ProgramState* state, BlendFunc blend, const Quad& quad);
  void addCustom(float globalZ, std::function<void()> command);
  // Queues a colour mask at this place in the order: only the channels passed true are written, up to
  // the end of the enclosing group or run.
  void addColorMask(float globalZ, bool red, bool green, bool blue, bool alpha);
  // Opens a group at `globalZ` in the current queue; `begin` and `end` run round its commands.
  void pushGroup(float globalZ, std::function<void()> begin, std::function<void()> end);
  void popGroup();

  // Runs everything queued now and empties the queue (also groups still open: they are closed).
  void executeNow();
  // Runs the queue now into the frame's framebuffer (of `pixels`) outside `keep` (pixels, GL origin),
  // leaving the pixels inside, and what the frame damage remembers of them, alone.
  void executeAround(Size pixels, Rect keep);
  // Whether the last frame painted the whole window (it kept nothing, or changed too much to compare);
  // else it painted inside its viewport alone, and what lies round the viewport is as it was.
  bool paintedWholeWindow() const { return paintedWhole_; }
  bool isEmpty() const;

  // What a frame's framebuffer holds when the frame begins.
  enum class FrameContent : uint8_t {
    // The last frame drawn into it: only what changed need be drawn again.
    Kept,
    // Nothing of use, but it keeps what is drawn now: the frame is drawn whole and compared with the next.
    Lost,
    // Nothing of use, and it is drawn once (a screenshot): drawn whole, leaving what the window's next frame
    // is compared with as it was.
    Once,
  };
  // Binds the framebuffer a frame is drawn into (0: the window's own) and sets the viewport to its size in
  // pixels; the run that follows clears it to `clear` and draws the frame.
  void beginFrame(unsigned framebuffer, Size pixels, Color4F clear = {0, 0, 0, 1},
                  FrameContent content = FrameContent::Lost);
  // Where the drawing lands from now on: a rectangle of the framebuffer, whole pixels from its bottom-left.
  void setViewport(Rect pixels);
  // Waits until the GPU has carried out everything issued so far: benchmarks time whole passes with it.
  void finish();

  // The projection quads are drawn with while the queue runs: points (0, 0)..size onto the viewport.
  // Render targets push their own size at begin and pop it at end.
  void pushProjection(Size points);
  void popProjection();
  // Sets the projection of the frame (or of commands executed outside a frame) and drops any pushed ones.
  void setProjection(Size points);

  // Draw calls issued since the process started; benchmarks take differences.
  uint64_t drawCallCount() const { return drawCalls_; }
  // Framebuffer pixels that frames cleared and drew since the process started; benchmarks take differences.
  uint64_t drawnPixelCount() const { return drawnPixels_; }
  // Where the last frame drew, in whole pixels of its framebuffer from the bottom-left; nullopt for all of
  // it, no rectangle when it changed nothing (the framebuffer is as it was, and need not be shown again).
  const std::optional<std::vector<Rect>>& lastFrameDrawn() const { return lastDrawn_; }
  bool lastFrameDrew() const { return !lastDrawn_ || !lastDrawn_->empty(); }
  // The next frame is drawn whole, and the textures the last one showed are let go: the director calls it
  // when a scene has gone.
  void forgetLastFrame() { damage_.forget(); }

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

 private:
  enum class Kind : uint8_t { Quad, Custom, Group };
  struct Entry {
    float globalZ;
    Kind kind;
    uint32_t index;
  };
  struct ColorMask {
    bool red = true, green = true, blue = true, alpha = true;
    constexpr bool operator==(const ColorMask&) const = default;
  };
  struct GroupCommand {
    uint32_t queue;
    std::function<void()> begin;
    std::function<void()> end;
  };
  // Everything queued since the last run; queue 0 is the top level, the others belong to groups.
  struct Pending {
    std::vector<std::vector<Entry>> queues{1};
    std::vector<bool> masked{false};  // of each queue: a colour mask was queued in it
    std::vector<QuadCommand> quads;
    std::vector<std::function<void()>> customs;
    std::vector<GroupCommand> groups;
    std::vector<uint32_t> openGroups;
  };

  // An entry of the top-level queue that paints over every pixel of `pixels`, whatever lies under them.
  struct Occluder {
    size_t entry;
    Rect pixels;
  };
  // The top-level queue of a frame as layers: the pixels each entry can touch, and the occluders.
  struct Layers {
    std::vector<Rect> bounds;
    std::vector<Occluder> occluders;
  };
  // A clipped pass cut in two: where an occluder hides the pass, it starts at that entry; the rest of the
  // pass is drawn as usual, in up to four pieces.
  struct Split {
    size_t from;
    Rect hidden;
    std::vector<Rect> rest;
  };

  void addEntry(float globalZ, Kind kind, size_t index);
  // Runs the queue's entries, those of the top level from `from` on.
  void runQueue(Pending& pending, uint32_t queue, size_t from = 0);
  // Runs a frame's queue: whole, or clipped to what changed since the last frame.
  void drawFrame(Pending& pending);
  // One clipped pass of a frame, from entry `from` of the top level on, over the clear colour or not.
  void drawPass(Pending& pending, Rect region, size_t from, bool clearFirst);
  Layers layersOf(const Pending& pending) const;
  // The split of a region's pass that spares the most drawing, net of the passes it adds; none when no
  // split spares anything.
  static std::optional<Split> bestSplit(const Layers& layers, const Rect& region);
  // Where the frame differs from the last; nullopt for the whole framebuffer.
  std::optional<std::vector<Rect>> changedRegions(Pending& pending);
  void clearFrame(Rect region);
  void paintClearColour(Rect region);
  // The last entry of the queue that paints the whole viewport with an opaque picture.
  std::optional<size_t> coveringEntry(const Pending& pending, uint32_t queue) const;
  // The range of entries whose quads the last viewport-covering opaque quad hides; empty when none.
  std::pair<size_t, size_t> hiddenEntries(const Pending& pending, uint32_t queue) const;
  // Drawn this way, a quad paints its picture's opaque texels over whatever lies under them.
  static bool hidesWhatIsUnder(const ProgramState* state, BlendFunc blend, const Quad& quad);
  static bool paintsOver(const Texture* texture, const ProgramState* state, BlendFunc blend,
                         const Quad& quad);
  bool coversViewport(const QuadCommand& quad) const;
  bool joinsBatch(const QuadCommand& quad) const;
  void flushBatch();
  void drawBatchSlice(size_t first, size_t count);
  // The queued commands, taken for a run that starts now; none, with a warning, while one runs.
  std::optional<Pending> startRun();
  void prepareGl();
  void forgetGlState();
  void applyProjection(GLProgram& program);
  void applyColorMask(ColorMask mask);

  Pending pending_;
  std::vector<const QuadCommand*> batch_;
  std::vector<Vertex> vertices_;
  std::vector<Mat4> projections_;
  std::vector<Size> viewports_;  // the points each projection maps onto the viewport
  unsigned projectionSerial_ = 1;
  bool executing_ = false;
  // From beginFrame to the run that draws the frame.
  bool inFrame_ = false;
  bool paintedWhole_ = true;
  struct Frame {
    unsigned framebuffer = 0;
    Size pixels;
    Color4F clear;
    FrameContent content = FrameContent::Lost;
  } frame_;
  Rect viewport_;
  FrameDamage damage_;
  // The region a clipped pass of a frame redraws.
  std::optional<Rect> clip_;
  uint64_t drawnPixels_ = 0;
  std::optional<std::vector<Rect>> lastDrawn_;

  // The mask in force while the queue runs; a group puts back the one it began with.
  ColorMask colorMask_;

  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned boundProgram_ = 0;
  unsigned boundTexture_ = 0;
  BlendFunc boundBlend_{BlendFactor::Zero, BlendFactor::Zero};
  bool blending_ = true;
  bool attributesReady_ = false;
  uint64_t drawCalls_ = 0;
};

}  // namespace engine
