// Running the drawing queue: ordering by global z, batching quads, custom commands and groups.
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/log.h"
#include "engine/render/occlusion.h"

namespace engine {
namespace {

// 16-bit indices address at most 65536 vertices: 16384 quads a draw call.
constexpr size_t kMaxQuadsPerDraw = 16384;

// The comparisons are strict, so rectangles that merely share an edge do not intersect: 0..10 and
// 10..20 fail on 10 < 10.
bool intersects(const Rect& a, const Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Edges may coincide, so a rectangle contains itself.
bool contains(const Rect& outer, const Rect& inner) {
  return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() && outer.minY() <= inner.minY() &&
         inner.maxY() <= outer.maxY();
}

}  // namespace

Renderer& Renderer::instance() {
  static Renderer renderer;
  return renderer;
}

// Both stacks start with one entry and popProjection leaves the last one in place, so front() and
// back() are valid without a check.
Renderer::Renderer() : projections_{orthographic({1, 1})}, viewports_{{1, 1}} {}

// The buffers are made by the first run (prepareGl). A renderer that never ran makes no GL call
// here.
Renderer::~Renderer() {
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

// The entry goes into the queue of the innermost open group, or into queue 0 when none is open.
// `index` is the command's place in the vector for its kind, so callers append the command first
// and pass size() - 1.
void Renderer::addEntry(float globalZ, Kind kind, size_t index) {
  const uint32_t queue = pending_.openGroups.empty() ? 0 : pending_.groups[pending_.openGroups.back()].queue;
  pending_.queues[queue].push_back({globalZ, kind, static_cast<uint32_t>(index)});
}

void Renderer::addQuad(float globalZ, Texture* texture, ProgramState* state, BlendFunc blend,
                       const Quad& quad) {
  if (!texture || !state) return;
  // Whether the quad replaces what is under it is worked out once here; joinsBatch, flushBatch and
  // coversViewport then read the stored flag.
  pending_.quads.push_back({texture, state, blend, quad, paintsOver(texture, state, blend, quad)});
  addEntry(globalZ, Kind::Quad, pending_.quads.size() - 1);
}

void Renderer::addCustom(float globalZ, std::function<void()> command) {
  pending_.customs.push_back(std::move(command));
  addEntry(globalZ, Kind::Custom, pending_.customs.size() - 1);
}

void Renderer::addColorMask(float globalZ, bool red, bool green, bool blue, bool alpha) {
  // Marks the whole queue, wherever the mask falls in z order. coveringEntry then finds no cover
  // in it, because a quad drawn with some channels masked off leaves those channels of the picture
  // below visible.
  pending_.masked[pending_.openGroups.empty() ? 0 : pending_.groups[pending_.openGroups.back()].queue] = true;
  addCustom(globalZ, [this, mask = ColorMask{red, green, blue, alpha}] { applyColorMask(mask); });
}

void Renderer::pushGroup(float globalZ, std::function<void()> begin, std::function<void()> end) {
  const auto queue = static_cast<uint32_t>(pending_.queues.size());
  pending_.queues.emplace_back();
  pending_.masked.push_back(false);
  pending_.groups.push_back({queue, std::move(begin), std::move(end)});
  // The entry must be added before the group is opened, so that it lands in the parent's queue.
  // The other way round the group would sit in its own queue and runQueue would recurse without
  // end. A first group gets queue 1 with its entry in queue 0; one nested in it gets queue 2 with
  // its entry in queue 1.
  addEntry(globalZ, Kind::Group, pending_.groups.size() - 1);
  pending_.openGroups.push_back(static_cast<uint32_t>(pending_.groups.size() - 1));
}

void Renderer::popGroup() {
  if (pending_.openGroups.empty()) {
    warn("render group closed that was never opened");
    return;
  }
  pending_.openGroups.pop_back();
}

bool Renderer::isEmpty() const {
  // Looking at queue 0 is enough: a group has an entry in its parent's queue, so a chain of groups
  // leaves at least one entry here.
  return pending_.queues[0].empty();
}

// Takes the queued commands out of the renderer and prepares GL. On a value the caller must run
// them and set executing_ back to false; on nullopt it must do nothing.
std::optional<Renderer::Pending> Renderer::startRun() {
  if (executing_) {
    warn("the render queue was asked to run while it runs");
    return std::nullopt;
  }
  // Commands queued by custom commands while this runs wait for the next run.
  Pending pending = std::exchange(pending_, Pending{});
  executing_ = true;
  prepareGl();
  return pending;
}

void Renderer::executeNow() {
  std::optional<Pending> run = startRun();
  if (!run) return;
  Pending& pending = *run;
  if (inFrame_) {
    // beginFrame sets inFrame_ and the end of this method clears it, so one beginFrame makes one
    // run a frame.
    drawFrame(pending);
  } else {
    // Drawn into whatever is bound: maybe a frame's framebuffer, whose pixels are then no longer the last
    // frame's.
    if (!pending.queues[0].empty()) damage_.forget();
    runQueue(pending, 0);
  }
  // batch_ points into `pending`, which dies with this method, so the last quads must be drawn
  // now. They must also go before the mask is reset, or they would be drawn without the mask
  // queued for them.
  flushBatch();
  applyColorMask({});
  executing_ = false;
  inFrame_ = false;
  checkGlError("drawing the render queue");
}

// Runs the entire queue once for every piece of the framebuffer outside `keep`, with the scissor
// set to that piece. Custom commands and groups in the queue therefore run once per piece as well.
void Renderer::executeAround(Size pixels, Rect keep) {
  std::optional<Pending> run = startRun();
  if (!run) return;
  Pending& pending = *run;
  const Rect whole{0, 0, pixels.width, pixels.height};
  glEnable(GL_SCISSOR_TEST);
  for (const Rect& piece : piecesAround(whole, intersectionOf(whole, keep))) {
    // A window that sends only what a frame drew sends these pieces too.
    if (lastDrawn_) lastDrawn_->push_back(piece);
    glScissor(static_cast<GLint>(piece.minX()), static_cast<GLint>(piece.minY()),
              static_cast<GLsizei>(piece.size.width), static_cast<GLsizei>(piece.size.height));
    runQueue(pending, 0);
    // The batch has to be drawn before the scissor moves on to the next piece.
    flushBatch();
  }
  glDisable(GL_SCISSOR_TEST);
  applyColorMask({});
  executing_ = false;
  checkGlError("drawing round the viewport");
}

// Draws queue 0 as a frame, either whole or only where it differs from the last one. No value in
// `regions` means draw everything; an empty list means nothing changed and nothing is drawn. The
// last batch of a whole frame is left for executeNow to flush.
void Renderer::drawFrame(Pending& pending) {
  const Rect whole{0, 0, frame_.pixels.width, frame_.pixels.height};
  // Compared even when the framebuffer lost its pixels: the frame is remembered, so that the next one can
  // be drawn only where it changed.
  std::optional<std::vector<Rect>> regions;
  // Once skips the comparison, Kept compares and may draw just the changes, and other content is
  // compared but drawn whole because the next line drops the result.
  if (frame_.content != FrameContent::Once) regions = changedRegions(pending);
  if (frame_.content != FrameContent::Kept) regions.reset();
  paintedWhole_ = !regions;
  // Nothing is drawn outside the viewport, so a region is redrawn inside it only: what lies round it (the
  // margin, painted at the last whole frame) stays.
  if (regions) {
    std::vector<Rect> inside;
    for (const Rect& changed : *regions)
      if (const Rect region = intersectionOf(changed, viewport_); areaOf(region) > 0)
        inside.push_back(region);
    regions = std::move(inside);
  }
  lastDrawn_ = regions;
  if (!regions) {
    clearFrame(whole);
    runQueue(pending, 0);
    return;
  }
  // An opaque picture over the whole viewport paints every pixel of a region inside it: no need to clear.
  const bool covered = coveringEntry(pending, 0).has_value();
  const auto showsClearColour = [&](const Rect& region) { return !covered || !contains(viewport_, region); };
  // Entry numbers in `layers` and in a split's `from` are places in sorted order. They fit because
  // changedRegions has already sorted queue 0, and the stable sort in runQueue leaves a sorted
  // queue as it is.
  const Layers layers = layersOf(pending);
  glEnable(GL_SCISSOR_TEST);
  for (const Rect& region : *regions) {
    const std::optional<Split> split = bestSplit(layers, region);
    if (!split) {
      drawPass(pending, region, 0, showsClearColour(region));
      continue;
    }
    // The pass starts at the occluder itself, which paints every pixel of the hidden part, so
    // neither the entries below it nor the clear colour are needed there.
    drawPass(pending, split->hidden, split->from, false);
    for (const Rect& piece : split->rest) drawPass(pending, piece, 0, showsClearColour(piece));
  }
  // Left set, the clip would make later runs skip quads outside the last region.
  clip_.reset();
  glDisable(GL_SCISSOR_TEST);
}

// Draws one region from entry `from` up. The scissor limits the pixels, while clip_ lets runQueue
// drop quads that miss the region. The flush at the end is needed before the next pass moves the
// scissor.
void Renderer::drawPass(Pending& pending, Rect region, size_t from, bool clearFirst) {
  glScissor(static_cast<GLint>(region.minX()), static_cast<GLint>(region.minY()),
            static_cast<GLsizei>(region.size.width), static_cast<GLsizei>(region.size.height));
  if (clearFirst) paintClearColour(region);
  drawnPixels_ += static_cast<uint64_t>(areaOf(region));
  clip_ = region;
  runQueue(pending, 0, from);
  flushBatch();
}

// Gathers what bestSplit weighs: the pixel bounds of each quad, by entry number, and the areas
// that quads paint over completely. Entries already hidden by a full cover keep default bounds and
// are not offered as occluders.
Renderer::Layers Renderer::layersOf(const Pending& pending) const {
  const std::vector<Entry>& entries = pending.queues[0];
  const auto [hiddenBegin, hiddenEnd] = hiddenEntries(pending, 0);
  Layers layers;
  layers.bounds.resize(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].kind != Kind::Quad || (i >= hiddenBegin && i < hiddenEnd)) continue;
    const QuadCommand& quad = pending.quads[entries[i].index];
    layers.bounds[i] = damage_.pixelBounds(quad.quad);
    // The texture need not be opaque all over, unlike for paintsOver: its opaque middle is enough,
    // so a picture with transparent edges can still hide what lies under its centre.
    if (!hidesWhatIsUnder(quad.state.get(), quad.blend, quad.quad)) continue;
    const Texture& texture = *quad.texture;
    const Size texels(static_cast<float>(texture.pixelWidth()), static_cast<float>(texture.pixelHeight()));
    if (const std::optional<Rect> pixels =
            paintedOverPixels(quad.quad, texture.opaqueMiddle(), texels, viewport_, viewports_.front()))
      layers.occluders.push_back({i, *pixels});
  }
  return layers;
}

// Finds the occluder whose use spares the most pixels in `region`. The saving is the area of lower
// quads not drawn under it, less kPassPixels for each extra pass round it. Since bestSaving starts
// at 0 and must be exceeded, a split that gains nothing is refused, and on a tie the lower
// occluder stays.
std::optional<Renderer::Split> Renderer::bestSplit(const Layers& layers, const Rect& region) {
  std::optional<Split> best;
  float bestSaving = 0;
  for (const Occluder& occluder : layers.occluders) {
    const Rect hidden = intersectionOf(region, occluder.pixels);
    if (areaOf(hidden) <= 0) continue;
    float spared = 0;
    // Overlapping quads count separately, as each would be drawn: two that both fill a hidden part
    // of 100 × 100 spare 20000 pixels.
    for (size_t i = 0; i < occluder.entry; ++i) spared += areaOf(intersectionOf(hidden, layers.bounds[i]));
    std::vector<Rect> rest = piecesAround(region, hidden);
    if (const float saving = spared - static_cast<float>(rest.size()) * kPassPixels; saving > bestSaving) {
      bestSaving = saving;
      best = Split{occluder.entry, hidden, std::move(rest)};
    }
  }
  return best;
}

// Sorts queue 0 in place and compares its visible quads with the remembered frame; nullopt makes
// drawFrame draw everything. Quads with the same z keep the order they were queued in.
std::optional<std::vector<Rect>> Renderer::changedRegions(Pending& pending) {
  std::vector<Entry>& entries = pending.queues[0];
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.globalZ < b.globalZ; });
  const auto [hiddenBegin, hiddenEnd] = hiddenEntries(pending, 0);
  std::vector<const QuadCommand*> quads;
  for (size_t i = 0; i < entries.size(); ++i) {
    // What a custom command or a group does to the framebuffer cannot be compared.
    if (entries[i].kind != Kind::Quad) {
      // The remembered frame is dropped too, so that the next frame is not compared with one older
      // than what is on the framebuffer.
      damage_.forget();
      return std::nullopt;
    }
    // Quads under a full cover are left out, so a change in one of them causes no redrawing.
    if (i < hiddenBegin || i >= hiddenEnd) quads.push_back(&pending.quads[entries[i].index]);
  }
  return damage_.compare({frame_.framebuffer, frame_.pixels, viewport_, viewports_.front(), frame_.clear},
                         quads);
}

void Renderer::paintClearColour(Rect region) {
  // A clipped glClear makes the software rasteriser carry out everything queued before it and start
  // anew; a quad of the clear colour over the region gives the same pixels without that.
  glViewport(0, 0, static_cast<GLsizei>(frame_.pixels.width), static_cast<GLsizei>(frame_.pixels.height));
  // With a projection the size of the framebuffer, one unit is one pixel and the region's corners
  // can serve as vertex positions.
  pushProjection(frame_.pixels);
  // Turns a channel of 0..1 into 0..255, rounding to the nearest: 0.5 gives 127.5 and so 128.
  const auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(channel * 255)); };
  const Color4B colour{byte(frame_.clear.r), byte(frame_.clear.g), byte(frame_.clear.b),
                       byte(frame_.clear.a)};
  constexpr Vec2 kMiddle{0.5f, 0.5f};
  QuadCommand clear{Texture::white(),
                    ProgramState::plain(),
                    kBlendPremultiplied,
                    {{{{region.minX(), region.minY()}, colour, kMiddle},
                      {{region.maxX(), region.minY()}, colour, kMiddle},
                      {{region.minX(), region.maxY()}, colour, kMiddle},
                      {{region.maxX(), region.maxY()}, colour, kMiddle}}},
                    false};
  // This quad does not come through addQuad, so the flag flushBatch reads is filled in here, once
  // the corners are known.
  clear.paintsOver = paintsOver(clear.texture.get(), clear.state.get(), clear.blend, clear.quad);
  // `clear` is a local, so it must be drawn before the method returns. The batch is empty at this
  // point because every pass ends with a flush; otherwise this quad would be drawn with another
  // quad's texture and state.
  batch_.push_back(&clear);
  flushBatch();
  popProjection();
  // The glViewport call above bypassed viewport_, which still holds the frame's viewport to go
  // back to.
  setViewport(viewport_);
}

void Renderer::clearFrame(Rect region) {
  glClearColor(frame_.clear.r, frame_.clear.g, frame_.clear.b, frame_.clear.a);
  // The viewport does not limit glClear, so the margin round it is cleared as well; `region` feeds
  // the pixel count alone.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  drawnPixels_ += static_cast<uint64_t>(region.size.width * region.size.height);
}

// Draws one queue in z order, calling itself for groups. `from` is a place in the sorted queue.
// The last batch may still be waiting on return, so the caller flushes it.
void Renderer::runQueue(Pending& pending, uint32_t queue, size_t from) {
  std::vector<Entry>& entries = pending.queues[queue];
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.globalZ < b.globalZ; });
  const auto [hiddenBegin, hiddenEnd] = hiddenEntries(pending, queue);
  for (size_t i = from; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    switch (entry.kind) {
      case Kind::Quad: {
        if (i >= hiddenBegin && i < hiddenEnd) break;
        const QuadCommand& quad = pending.quads[entry.index];
        // In a clipped pass a quad that cannot reach the region would cost a draw call for nothing.
        if (clip_ && !intersects(*clip_, damage_.pixelBounds(quad.quad))) break;
        // A quad that differs from the batch draws the batch first, which keeps the painting
        // order. The batch holds pointers into pending.quads; they stay valid because quads queued
        // during the run go into pending_ instead.
        if (!joinsBatch(quad)) flushBatch();
        batch_.push_back(&quad);
        break;
      }
      case Kind::Custom:
        // Quads below the command must be in the framebuffer before it runs, for instance when it
        // reads pixels back.
        flushBatch();
        pending.customs[entry.index]();
        forgetGlState();
        break;
      case Kind::Group: {
        flushBatch();
        const GroupCommand& group = pending.groups[entry.index];
        // A mask set inside the group lasts until the group ends; then the one in force before it
        // returns. The flush comes before that, so the group's last quads still get the group's
        // mask.
        const ColorMask outerMask = colorMask_;
        if (group.begin) group.begin();
        forgetGlState();
        runQueue(pending, group.queue);
        flushBatch();
        applyColorMask(outerMask);
        if (group.end) group.end();
        forgetGlState();
        break;
      }
    }
  }
}

// Searches from the top down for the highest quad that covers the viewport. The queue must already
// be sorted.
std::optional<size_t> Renderer::coveringEntry(const Pending& pending, uint32_t queue) const {
  if (pending.masked[queue]) return std::nullopt;
  const std::vector<Entry>& entries = pending.queues[queue];
  for (size_t cover = entries.size(); cover-- > 0;)
    if (entries[cover].kind == Kind::Quad && coversViewport(pending.quads[entries[cover].index]))
      return cover;
  return std::nullopt;
}

// Gives the half-open range of entries that need no drawing: the unbroken run of quads directly
// below the cover. It stops at a custom command or group, which may use what was drawn before it.
// For quad, custom, quad, quad, cover the result is {2, 4}, and the first quad is still drawn. {0,
// 0} is the empty range.
std::pair<size_t, size_t> Renderer::hiddenEntries(const Pending& pending, uint32_t queue) const {
  const std::optional<size_t> cover = coveringEntry(pending, queue);
  if (!cover) return {0, 0};
  const std::vector<Entry>& entries = pending.queues[queue];
  size_t begin = *cover;
  while (begin > 0 && entries[begin - 1].kind == Kind::Quad) --begin;
  return {begin, *cover};
}

// With these factors the destination is multiplied by 1 - alpha, which is 0 at full alpha. Any
// other program might output a different alpha, so just the standard one qualifies. The texture's
// own alpha is left to the callers: paintsOver asks for an opaque texture, layersOf uses its
// opaque middle.
bool Renderer::hidesWhatIsUnder(const ProgramState* state, BlendFunc blend, const Quad& quad) {
  const bool over = blend.destination == BlendFactor::OneMinusSourceAlpha &&
                    (blend.source == BlendFactor::One || blend.source == BlendFactor::SourceAlpha);
  if (!over || state->program() != GLProgram::standard()) return false;
  for (const Vertex& corner : quad)
    if (corner.color.a != 255) return false;
  return true;
}

bool Renderer::paintsOver(const Texture* texture, const ProgramState* state, BlendFunc blend,
                          const Quad& quad) {
  return texture->isOpaque() && hidesWhatIsUnder(state, blend, quad);
}

bool Renderer::coversViewport(const QuadCommand& quad) const {
  if (!quad.paintsOver) return false;
  const auto& [bottomLeft, bottomRight, topLeft, topRight] = quad.quad;
  // The test below uses the outermost edges, which describe the quad exactly just when its sides
  // are parallel to the axes; a rotated quad would leave corners bare.
  const bool upright =
      bottomLeft.position.y == bottomRight.position.y && topLeft.position.y == topRight.position.y &&
      bottomLeft.position.x == topLeft.position.x && bottomRight.position.x == topRight.position.x;
  if (!upright) return false;
  // The size on top of the stack is in the same points as the quads. Inside a group it is whatever
  // the group's begin pushed, if it pushed one.
  const Size viewport = viewports_.back();
  // A flipped quad has its left and right, or top and bottom, swapped, hence min and max.
  const float left = std::min(bottomLeft.position.x, bottomRight.position.x);
  const float right = std::max(bottomLeft.position.x, bottomRight.position.x);
  const float bottom = std::min(bottomLeft.position.y, topLeft.position.y);
  const float top = std::max(bottomLeft.position.y, topLeft.position.y);
  return left <= 0 && bottom <= 0 && right >= viewport.width && top >= viewport.height;
}

// Comparing with the first quad is enough, since the others joined by matching it. paintsOver has
// to match too, because flushBatch switches blending for the batch as a whole.
bool Renderer::joinsBatch(const QuadCommand& quad) const {
  if (batch_.empty()) return true;
  const QuadCommand& first = *batch_.front();
  return first.texture.get() == quad.texture.get() && first.blend == quad.blend &&
         first.paintsOver == quad.paintsOver && first.state->sameAs(*quad.state);
}

// Draws the waiting quads with the state of the first, changing GL state only where it differs
// from what is tracked as set.
void Renderer::flushBatch() {
  if (batch_.empty()) return;
  const QuadCommand& first = *batch_.front();
  GLProgram& program = *first.state->program();
  if (boundProgram_ != program.id()) {
    glUseProgram(program.id());
    boundProgram_ = program.id();
  }
  // Uniforms go to the program in use, so this and applyUniforms must follow glUseProgram.
  applyProjection(program);
  first.state->applyUniforms();
  if (boundTexture_ != first.texture->id()) {
    glBindTexture(GL_TEXTURE_2D, first.texture->id());
    boundTexture_ = first.texture->id();
  }
  // Blending an opaque picture over what is there gives the picture itself: the rasteriser need not
  // read what is underneath.
  if (blending_ == first.paintsOver) {
    if (first.paintsOver)
      glDisable(GL_BLEND);
    else
      glEnable(GL_BLEND);
    blending_ = !first.paintsOver;
  }
  if (boundBlend_ != first.blend) {
    glBlendFunc(static_cast<GLenum>(first.blend.source), static_cast<GLenum>(first.blend.destination));
    boundBlend_ = first.blend;
  }
  // 40000 quads, for example, are drawn as 16384, 16384 and 7232.
  for (size_t done = 0; done < batch_.size(); done += kMaxQuadsPerDraw)
    drawBatchSlice(done, std::min(kMaxQuadsPerDraw, batch_.size() - done));
  batch_.clear();
}

void Renderer::drawBatchSlice(size_t first, size_t count) {
  vertices_.clear();
  for (size_t i = first; i < first + count; ++i)
    vertices_.insert(vertices_.end(), batch_[i]->quad.begin(), batch_[i]->quad.end());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  // The pointers refer to the buffer and offsets in it, so they outlast the new data uploaded for
  // each slice and are set again only after forgetGlState.
  if (!attributesReady_) {
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kAttributePosition);
    glEnableVertexAttribArray(kAttributeColor);
    glEnableVertexAttribArray(kAttributeTexCoord);
    glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    // GL_TRUE scales the bytes, so the shader sees 255 as 1.0.
    glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, texCoord)));
    attributesReady_ = true;
  }
  // Each slice is uploaded to the start of the buffer, so the indices start from 0 every time: 3
  // quads take 18 indices over 12 vertices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls_;
}

void Renderer::prepareGl() {
  if (!vertexBuffer_) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuadsPerDraw * 6);
    // Corners come bottom-left, bottom-right, top-left, top-right: two triangles sharing the diagonal.
    for (size_t quad = 0; quad < kMaxQuadsPerDraw; ++quad) {
      // The last quad starts at 16383 × 4 = 65532 and its last corner is 65535, the largest value
      // 16 bits hold.
      const auto base = static_cast<GLushort>(quad * 4);
      // Quad 1 gets 4, 5, 6 and 6, 5, 7.
      for (GLushort corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(base + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
  }
  // The order of drawing comes from sorting by global z, so no depth test is wanted.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  // Code outside the renderer may have changed GL state since the last run.
  forgetGlState();
}

void Renderer::forgetGlState() {
  // A custom command or a group's begin and end may have touched any of these.
  boundProgram_ = 0;
  // 0 is not the name of a created texture or program, so the next batch binds its own again.
  boundTexture_ = 0;
  boundBlend_ = {BlendFactor::Zero, BlendFactor::Zero};
  attributesReady_ = false;
  // Blending is really switched on here, so that blending_ starts from a known state rather than a
  // guess.
  glEnable(GL_BLEND);
  blending_ = true;
}

// A program keeps its uniforms while others are in use, so each remembers the serial of the
// projection it was last given. Switching between programs under one projection uploads nothing.
void Renderer::applyProjection(GLProgram& program) {
  if (program.projectionSerial == projectionSerial_) return;
  if (const GLint location = program.uniformLocation("u_projection"); location >= 0)
    glUniformMatrix4fv(location, 1, GL_FALSE, projections_.back().data());
  // Stored even when the program has no such uniform, which spares the lookup until the projection
  // changes.
  program.projectionSerial = projectionSerial_;
}

// Waiting quads must be flushed first, or they would be drawn with the new mask. forgetGlState
// does not reset colorMask_, so a custom command that calls glColorMask itself has to restore it.
void Renderer::applyColorMask(ColorMask mask) {
  if (mask == colorMask_) return;
  glColorMask(mask.red, mask.green, mask.blue, mask.alpha);
  colorMask_ = mask;
}

// Makes the next executeNow draw a frame into `framebuffer`. The viewport becomes the whole
// framebuffer, so a smaller one has to be set after this call.
void Renderer::beginFrame(unsigned framebuffer, Size pixels, Color4F clear, FrameContent content) {
  inFrame_ = true;
  frame_ = {framebuffer, pixels, clear, content};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  setViewport({0, 0, pixels.width, pixels.height});
}

// The rectangle is remembered as well: drawFrame cuts changed regions to it and paintClearColour
// returns to it.
void Renderer::setViewport(Rect pixels) {
  viewport_ = pixels;
  glViewport(static_cast<GLint>(pixels.minX()), static_cast<GLint>(pixels.minY()),
             static_cast<GLsizei>(pixels.size.width), static_cast<GLsizei>(pixels.size.height));
}

// Blocks until GL has carried out everything issued so far.
void Renderer::finish() {
  glFinish();
}

void Renderer::pushProjection(Size points) {
  projections_.push_back(orthographic(points));
  viewports_.push_back(points);
  ++projectionSerial_;
}

// The bottom projection stays even when pops outnumber pushes. The serial goes up here as well,
// never back: if a pop returned from 2 to 1, the next push would be 2 again and a program holding
// the old 2 would keep the wrong matrix.
void Renderer::popProjection() {
  if (projections_.size() > 1) {
    projections_.pop_back();
    viewports_.pop_back();
  }
  ++projectionSerial_;
}

// Replaces the whole stack, pushed projections included, so this size also becomes the front one
// that frames are compared with.
void Renderer::setProjection(Size points) {
  projections_.assign(1, orthographic(points));
  viewports_.assign(1, points);
  ++projectionSerial_;
}

}  // namespace engine
