// Decoded pictures in memory: RGBA, 8 bits a channel, top row first; PNG and JPEG in, PNG out.
//
// Pictures from files are premultiplied as they are decoded (the engine draws premultiplied alpha);
// read-backs of render targets already are. The texture cache takes decoded pictures as they come from
// the decoder, without an Image, so that nothing is copied before the upload.
//   auto* image = engine::make<engine::Image>();
//   if (image->initWithFile("apple.png")) texture = engine::Texture::createWithImage(image);
//   std::optional<engine::DecodedPicture> picture = engine::decodePictureFile("apple.png");
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/pixel_memory.h"

namespace engine {

// A picture file decoded: premultiplied RGBA, top row first, width × 4 bytes a row. Decoding touches
// nothing shared, so that several pictures may be decoded on several threads at once.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  PixelBlock pixels;
  bool opaque = false;  // every pixel
  Rect opaqueMiddle;    // see occlusion.h
};

// The largest picture the game draws is a dense background of 3640x1536 pixels: a picture of more than
// kMaxPictureSide pixels a side is refused from its header, before memory is given to its pixels, and a
// file of more than kMaxPictureFileBytes before it is read.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr size_t kMaxPictureFileBytes = 32 << 20;

// An encoded PNG or JPEG in memory; none when it is not one, or is too large (`fault` then says so).
std::optional<DecodedPicture> decodePicture(const uint8_t* data, size_t size, std::string* fault = nullptr);
// A picture file among the resources; none (no warning: callers name the file) when missing, undecodable
// or too large; `fault`, when given, says why for a file too large.
std::optional<DecodedPicture> decodePictureFile(const std::string& file, std::string* fault = nullptr);

class Image final : public Ref {
 public:
  // A picture file among the resources; false (no warning: callers name the file) when missing or
  // undecodable.
  bool initWithFile(const std::string& file);
  // An encoded PNG or JPEG in memory.
  bool initWithEncodedData(const uint8_t* data, size_t size);
  // Raw RGBA pixels, top row first, width × 4 bytes a row.
  bool initWithPixels(int width, int height, std::vector<uint8_t> pixels, bool premultiplied);
  bool init() { return true; }

  int width() const { return width_; }
  int height() const { return height_; }
  uint8_t* pixels() { return pixels_.data(); }
  const uint8_t* pixels() const { return pixels_.data(); }
  size_t byteCount() const { return pixels_.size(); }
  bool isPremultiplied() const { return premultiplied_; }
  // Pixels per point: 1 for picture files (the texture cache sets that of a denser set), the content scale
  // factor for read-backs, so that a texture made from a window snapshot is window-sized in points whatever
  // the scale.
  float pixelsPerPoint() const { return pixelsPerPoint_; }
  void setPixelsPerPoint(float pixelsPerPoint) { pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1; }
  // (0, 0) is the top-left pixel.
  Color4B pixelAt(int x, int y) const;

  void premultiplyAlpha();
  // Turns GL's bottom-up rows into top row first (and back).
  void flipVertically();
  // Writes a PNG file, only to a regular file or a new path; false, with a warning saying why (and the
  // reason in `fault`), when it cannot be written whole.
  bool saveToPng(const std::string& path, std::string* fault = nullptr) const;

  Image() = default;

 private:
  bool initWithPicture(const std::optional<DecodedPicture>& picture);

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  bool premultiplied_ = false;
  float pixelsPerPoint_ = 1;
};

}  // namespace engine
