// GL textures (linear filtering, clamped, any size) and the cache that loads each picture file once.
//
// A texture's content size is its size in points: an image's pixel size over its pixels per point (1 for a
// usual picture file), or the size a render target was asked for. A missing or undecodable picture gives
// one warning naming the file (once per file) and no texture; callers draw nothing.
//
// A screen that knows its pictures may have them decoded side by side on the worker threads first
// (preload); the textures are still made on the calling thread, which holds the GL context.
//
// The cache may also be given a denser set of the pictures (the same names in a folder of the resources):
// while the screen enlarges pictures enough to soften them it loads from there, at the same size in points,
// so that sprites and everything placed by them stay where they were.
//   engine::Texture* texture = engine::TextureCache::instance().addImage("ball.png");   // nullptr if missing
//   engine::TextureCache::instance().setDenseSet({"2x", 2, 1.3f, [] { return screenPixelsPerPoint(); }});
//   engine::TextureCache::instance().preload({"bg.jpg", "ball.png"});   // then addImage finds them
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/resource_cache.h"

namespace engine {

class Image;
struct DecodedPicture;

class Texture final : public Ref {
 public:
  static Texture* createWithImage(const Image* image) { return make<Texture>(image); }
  // One opaque white pixel, made once: tinted quads (colour layers, the fade) draw with it.
  static Texture* white();
  bool init() { return true; }
  bool init(const Image* image);
  bool init(const DecodedPicture* picture, float pixelsPerPoint);
  // An empty RGBA texture for a render target; its rows are stored bottom-up.
  bool initForRenderTarget(int pixelWidth, int pixelHeight, Size contentSize);

  unsigned id() const { return texture_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  Size contentSize() const { return contentSize_; }
  // The graphics memory all live textures hold, in bytes (four a pixel).
  static size_t liveBytes();
  bool isPremultiplied() const { return premultiplied_; }
  // Every pixel fully opaque: a picture made so (render targets never count as opaque).
  bool isOpaque() const { return opaque_; }
  // The largest box of opaque texels, from the top-left (occlusion.h): the whole picture when it is
  // opaque, empty for render targets.
  const Rect& opaqueMiddle() const { return opaqueMiddle_; }
  // Render-target textures hold their bottom row first; sprites flip them so that they show upright.
  bool isBottomUp() const { return bottomUp_; }

  Texture() = default;
  ~Texture() override;

 private:
  bool allocate(int pixelWidth, int pixelHeight, const void* pixels);

  unsigned texture_ = 0;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  Size contentSize_;
  bool premultiplied_ = true;
  bool bottomUp_ = false;
  bool opaque_ = false;
  Rect opaqueMiddle_;
};

// The pictures again with more pixels a point, under the same names in `folder` of the resources. They are
// used while the screen draws a picture's point over more than `above` pixels, which
// `screenPixelsPerPoint` says as each picture is loaded (none: never). A picture missing there comes from
// the usual set.
struct DenseSet {
  std::string folder;
  float pixelsPerPoint = 2;
  float above = 1;
  std::function<float()> screenPixelsPerPoint;
};

class TextureCache final {
 public:
  static TextureCache& instance();

  // The texture of a picture file, loaded on first use; nullptr (one warning per file) when it cannot be.
  // An absolute path is taken as it is; a name under the resources comes from the dense set when the screen
  // wants it and the set has it.
  Texture* addImage(const std::string& file);
  // Loads the pictures of the list that are not loaded or failed yet, decoded side by side, the first one
  // (best the largest) first; each gives the texture and the warning addImage would.
  void preload(std::span<const std::string> files);
  // The dense set for the pictures loaded from now on; a set without screenPixelsPerPoint turns it off.
  // Clearing the cache keeps it.
  void setDenseSet(DenseSet set) { dense_ = std::move(set); }
  // The file a cached texture was loaded from, or "" for textures made otherwise.
  std::string fileOf(const Texture* texture) const;
  // Releases the textures no sprite uses any more: the director calls it once a scene has gone.
  void removeUnusedTextures();
  // Drops the cache's references (textures still used by sprites live on) and forgets failed files.
  void clear();

 private:
  // A picture decoded ahead, taken by the load that reads its file.
  struct Decoded;
  // The file addImage would read first for a picture: none when it reads none (cached, or failed).
  std::optional<std::string> firstRead(const std::string& file) const;
  Texture* addImage(const std::string& file, Decoded* ahead);
  bool wantsDense() const;
  // Where the denser set would hold the picture, while the screen wants it; none otherwise.
  std::optional<std::string> denseFileOf(const std::string& file) const;

  ResourceCache<Texture> textures_{"image"};
  // Keyed by the same names as the usual set, so that fileOf gives the name the game asked for.
  ResourceCache<Texture> denseTextures_{"dense image"};
  DenseSet dense_;
};

}  // namespace engine
