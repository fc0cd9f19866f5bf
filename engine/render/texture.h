// GL textures (linear filtering, clamped, any size) and the cache that loads each picture file once.
//
// A texture's content size is its size in points: a picture file's pixel size, a read-back's pixel size
// over its pixels per point, or the size a render target was asked for. A missing or undecodable picture
// gives one warning naming the file (once per file) and no texture; callers draw nothing.
//   engine::Texture* texture = engine::TextureCache::instance().addImage("ball.png");   // nullptr if missing
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/resource_cache.h"

namespace engine {

class Image;

class Texture final : public Ref {
 public:
  static Texture* createWithImage(const Image* image) { return make<Texture>(image); }
  // One opaque white pixel, made once: tinted quads (colour layers, the fade) draw with it.
  static Texture* white();
  bool init() { return true; }
  bool init(const Image* image);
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
};

class TextureCache final {
 public:
  static TextureCache& instance();

  // The texture of a picture file, loaded on first use; nullptr (one warning per file) when it cannot be.
  Texture* addImage(const std::string& file);
  // The file a cached texture was loaded from, or "" for textures made otherwise.
  std::string fileOf(const Texture* texture) const;
  // Releases the textures no sprite uses any more: the director calls it once a scene has gone.
  void removeUnusedTextures();
  // Drops the cache's references (textures still used by sprites live on) and forgets failed files.
  void clear();

 private:
  ResourceCache<Texture> textures_{"image"};
};

}  // namespace engine
