// GL textures from pictures and for render targets, and the cache of picture files.
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/worker_pool.h"
#include "engine/render/image.h"
#include "engine/render/occlusion.h"
#include "engine/render/render_types.h"

namespace engine {

namespace {

// Pictures become GL textures here, and the cache finds them again by the name the game asked for.
// Initialising from pixels or for a render target records the size in points, then goes through
// allocate, which makes the GL object and counts its bytes; the destructor takes them off.
// addImage tries the dense set before the usual one, and preload feeds it pictures that workers
// have decoded.
size_t s_liveBytes = 0;

// Widened before multiplying, so that the product cannot overflow int; 1024 by 512 pixels give
// 2,097,152 bytes.
size_t bytesOf(int pixelWidth, int pixelHeight) {
  return static_cast<size_t>(pixelWidth) * static_cast<size_t>(pixelHeight) * 4;
}

}  // namespace

size_t Texture::liveBytes() {
  return s_liveBytes;
}

bool Texture::init(const Image* image) {
  if (!image || image->width() == 0 || image->height() == 0) return false;
  premultiplied_ = image->isPremultiplied();
  opaqueMiddle_ = engine::opaqueMiddle(image->pixels(), image->width(), image->height());
  // Opaque only when the box spans the whole image: one translucent corner texel shrinks the box
  // and makes this false.
  opaque_ =
      opaqueMiddle_ == Rect(0, 0, static_cast<float>(image->width()), static_cast<float>(image->height()));
  contentSize_ = Size(static_cast<float>(image->width()) / image->pixelsPerPoint(),
                      static_cast<float>(image->height()) / image->pixelsPerPoint());
  return allocate(image->width(), image->height(), image->pixels());
}

// The decoder has already worked out the opacity, so no pixels are scanned here; premultiplied_
// keeps its default, true.
bool Texture::init(const DecodedPicture* picture, float pixelsPerPoint) {
  if (!picture || picture->width == 0 || picture->height == 0 || pixelsPerPoint <= 0) return false;
  opaque_ = picture->opaque;
  opaqueMiddle_ = picture->opaqueMiddle;
  contentSize_ = Size(static_cast<float>(picture->width) / pixelsPerPoint,
                      static_cast<float>(picture->height) / pixelsPerPoint);
  return allocate(picture->width, picture->height, picture->pixels.get());
}

bool Texture::initForRenderTarget(int pixelWidth, int pixelHeight, Size contentSize) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return false;
  contentSize_ = contentSize;
  bottomUp_ = true;
  // Null pixels reserve storage with undefined contents, so a target must be cleared or fully
  // painted before it is sampled.
  return allocate(pixelWidth, pixelHeight, nullptr);
}

bool Texture::allocate(int pixelWidth, int pixelHeight, const void* pixels) {
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  // Put back below, so that making a texture does not disturb code relying on the one bound now.
  GLint previous = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Any size is allowed in GLES 2 as long as there are no mipmaps and no repeat.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth, pixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glBindTexture(GL_TEXTURE_2D, previous);
  // Counted before the error check, because the destructor subtracts for any nonzero texture name,
  // whatever init returned.
  s_liveBytes += bytesOf(pixelWidth, pixelHeight);
  return checkGlError("creating a texture");
}

// The static reference keeps the texture alive between users; the first call uploads it and so
// needs the GL context.
Texture* Texture::white() {
  static RefPtr<Texture> texture = [] {
    RefPtr<Image> pixel(make<Image>());
    pixel->initWithPixels(1, 1, {255, 255, 255, 255}, true);
    return RefPtr<Texture>(createWithImage(pixel.get()));
  }();
  return texture.get();
}

Texture::~Texture() {
  if (!texture_) return;
  glDeleteTextures(1, &texture_);
  s_liveBytes -= bytesOf(pixelWidth_, pixelHeight_);
}

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

// An empty function means no dense set. The comparison is strict: with `above` at 1.3, a screen at
// exactly 1.3 stays with the usual set.
bool TextureCache::wantsDense() const {
  return dense_.screenPixelsPerPoint && dense_.screenPixelsPerPoint() > dense_.above;
}

struct TextureCache::Decoded {
  std::string path;
  std::optional<DecodedPicture> picture;
  std::string fault;  // why there is no picture, when the file is too large
};

Texture* TextureCache::addImage(const std::string& file) {
  return addImage(file, nullptr);
}

// `ahead` serves only the load whose path it matches. If it holds "2x/ball.png" and that fails,
// the fallback to "ball.png" decodes its file here.
Texture* TextureCache::addImage(const std::string& file, Decoded* ahead) {
  std::string fault;
  // The loader holds `path` by reference, so it must run before `file` or `denseFile` goes out of
  // scope.
  const auto load = [ahead, &fault](const std::string& path, float pixelsPerPoint) {
    return [ahead, &path, pixelsPerPoint, &fault]() -> Texture* {
      std::optional<DecodedPicture> picture;
      if (ahead && ahead->path == path) {
        picture = std::move(ahead->picture);
        fault = ahead->fault;
      } else {
        picture = decodePictureFile(path, &fault);
      }
      if (!picture) return nullptr;
      return make<Texture>(&*picture, pixelsPerPoint);
    };
  };
  if (const std::optional<std::string> denseFile = denseFileOf(file)) {
    if (Texture* texture = denseTextures_.find(file)) return texture;
    // Tested first so that a picture the dense set lacks goes to the usual set without a failed
    // load.
    if (isFile(*denseFile))
      if (Texture* texture =
              denseTextures_.get(file, load(*denseFile, dense_.pixelsPerPoint), *denseFile, &fault))
        return texture;
  }
  // A failed dense load may have left its reason here, which must not be given for the usual file.
  fault.clear();
  return textures_.get(file, load(file, 1), "", &fault);
}

std::optional<std::string> TextureCache::denseFileOf(const std::string& file) const {
  if (file.starts_with('/') || !wantsDense()) return std::nullopt;
  return dense_.folder + '/' + file;
}

// Follows addImage's order of lookups without loading; keep the two in step, or preload decodes
// files that addImage does not take.
std::optional<std::string> TextureCache::firstRead(const std::string& file) const {
  if (const std::optional<std::string> denseFile = denseFileOf(file)) {
    if (denseTextures_.find(file)) return std::nullopt;
    if (isFile(*denseFile) && !denseTextures_.hasFailed(file)) return denseFile;
  }
  if (textures_.find(file) || textures_.hasFailed(file)) return std::nullopt;
  return file;
}

void TextureCache::preload(std::span<const std::string> files) {
  std::vector<const std::string*> toLoad;
  std::vector<Decoded> decoded;
  for (const std::string& file : files) {
    const bool listed = std::find_if(toLoad.begin(), toLoad.end(), [&file](const std::string* other) {
                          return *other == file;
                        }) != toLoad.end();
    if (listed) continue;
    if (std::optional<std::string> path = firstRead(file)) {
      toLoad.push_back(&file);
      // Stays index for index with toLoad.
      decoded.push_back({std::move(*path), std::nullopt, {}});
    }
  }
  // Decoding needs no GL. The workers take the list from its front, where a screen names its largest
  // picture; this thread makes the textures from the back, decoding itself what no worker has taken yet,
  // so that the largest picture is decoded while the others are uploaded.
  const auto batch = WorkerPool::shared().start(decoded.size(), [&decoded](size_t i) {
    // Each call writes only its own slot, and `decoded` must not grow from here on, since workers
    // hold references into it.
    decoded[i].picture = decodePictureFile(decoded[i].path, &decoded[i].fault);
  });
  // Counts down without wrapping below zero: three files give 2, 1, 0, and an empty list gives
  // nothing.
  for (size_t i = toLoad.size(); i-- > 0;) {
    batch->waitFor(i);
    addImage(*toLoad[i], &decoded[i]);
    // Frees pixels that addImage did not take, before the next picture is handled.
    decoded[i].picture.reset();
  }
}

std::string TextureCache::fileOf(const Texture* texture) const {
  const std::string dense = denseTextures_.fileOf(texture);
  return dense.empty() ? textures_.fileOf(texture) : dense;
}

// A name loaded before and after the screen crossed the threshold has a texture in each set, so
// both are swept.
void TextureCache::removeUnusedTextures() {
  textures_.dropUnused();
  denseTextures_.dropUnused();
}

void TextureCache::clear() {
  textures_.clear();
  denseTextures_.clear();
}

}  // namespace engine
