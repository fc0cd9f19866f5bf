// Decoding pictures with stb_image and writing PNG files with stb_image_write.
#include "engine/render/image.h"

// Decoded pixels go straight to the upload, in the memory meant for them.
#define STBI_MALLOC(bytes) engine::allocatePixels(bytes)
#define STBI_REALLOC(block, bytes) engine::reallocatePixels(block, bytes)
#define STBI_FREE(block) engine::freePixels(block)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/render/occlusion.h"

namespace engine {

namespace {

// stb_image's JPEG reader trusts the symbol counts of a Huffman table and writes past its 257-entry size
// list when they add up to more than 256, which no valid file does: such files are refused first.
// Where a JPEG's markers begin (after its start marker, which fill bytes may precede), or 0 for another
// format.
size_t jpegMarkersStart(const uint8_t* data, size_t size) {
  size_t at = 0;
  while (at < size && data[at] == 0xFF) ++at;
  return at > 0 && at < size && data[at] == 0xD8 ? at + 1 : 0;
}

bool huffmanTablesFit(const uint8_t* data, size_t size, size_t at) {
  constexpr uint8_t kHuffmanTables = 0xC4;
  while (at + 1 < size) {
    if (data[at] != 0xFF) {  // entropy-coded bytes of a scan, up to the next marker
      ++at;
      continue;
    }
    const uint8_t marker = data[at + 1];
    const bool standsAlone =
        marker == 0xFF || marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
    if (standsAlone) {
      at += marker == 0xFF ? 1 : 2;
      continue;
    }
    if (at + 3 >= size) return true;
    const size_t end = std::min(size, at + 2 + (size_t{data[at + 2]} << 8 | data[at + 3]));
    size_t next = end;
    if (marker == kHuffmanTables) {
      // Like the decoder, a table is read whole even where it runs past the length its segment gives.
      for (next = at + 4; next < end;) {
        size_t symbols = 0;
        for (size_t i = next + 1; i < next + 17 && i < size; ++i) symbols += data[i];
        if (symbols > 256) return false;
        next += 17 + symbols;
      }
    }
    at = next;
  }
  return true;
}

// stb_image copies an empty first IDAT chunk into its data buffer before it has allocated one (a null
// pointer). An empty IDAT adds nothing to the picture, so a PNG with one is decoded from a copy without it.
// The copy of `data` without its empty IDAT chunks; empty when it is no PNG or has none.
std::vector<uint8_t> withoutEmptyDataChunks(const uint8_t* data, size_t size) {
  constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr size_t kChunkHead = 8;    // length and type
  constexpr size_t kChunkFrame = 12;  // and the checksum after the data
  if (size < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), data)) return {};
  const auto isEmptyData = [&](size_t at) {
    return data[at] == 0 && data[at + 1] == 0 && data[at + 2] == 0 && data[at + 3] == 0 &&
           std::equal(data + at + 4, data + at + 8, "IDAT");
  };
  std::vector<uint8_t> kept(data, data + sizeof kSignature);
  bool dropped = false;
  size_t at = sizeof kSignature;
  // The decoder acts on a chunk's head even where the file ends before its checksum.
  while (at + kChunkHead <= size) {
    const size_t length =
        size_t{data[at]} << 24 | size_t{data[at + 1]} << 16 | size_t{data[at + 2]} << 8 | data[at + 3];
    const size_t end = length >= size - at ? size : std::min(size, at + kChunkFrame + length);
    if (isEmptyData(at))
      dropped = true;
    else
      kept.insert(kept.end(), data + at, data + end);
    at = end;
  }
  if (!dropped) return {};
  kept.insert(kept.end(), data + at, data + size);
  return kept;
}

// Premultiplies every pixel in place; true when all are opaque. Most pixels of a picture are either opaque
// or empty; both come out as the rounding below gives them, without it.
bool premultiply(uint8_t* pixels, size_t count) {
  bool opaque = true;
  uint8_t* const end = pixels + count * 4;
  for (uint8_t* p = pixels; p != end; p += 4) {
    const unsigned alpha = p[3];
    if (alpha == 255) continue;
    opaque = false;
    if (alpha == 0) {
      p[0] = p[1] = p[2] = 0;
      continue;
    }
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * alpha + 127) / 255);
  }
  return opaque;
}

// Opens `path` for writing a new picture: a regular file, or a new one. Nothing else is opened for
// writing or written: a FIFO would block the game, a device swallow the picture or the game's own input
// take it for commands. The open itself never blocks. The descriptor, or -1 with `error` saying why.
int openPictureFile(const std::string& path, std::string& error) {
  constexpr const char* kNotAFile = "it is not a regular file";
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (file < 0) {
    // A FIFO or socket without a reader, or a device without its driver.
    error = errno == ENXIO ? kNotAFile : std::strerror(errno);
    return -1;
  }
  struct stat status {};
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || ::ftruncate(file, 0) != 0) {
    error = S_ISREG(status.st_mode) ? std::strerror(errno) : kNotAFile;
    ::close(file);
    return -1;
  }
  return file;
}

// Writes every byte, or says why not.
std::string writeAll(int file, const unsigned char* data, size_t size) {
  while (size > 0) {
    const ssize_t count = ::write(file, data, size);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::strerror(errno);
    data += count;
    size -= static_cast<size_t>(count);
  }
  return {};
}

// Encodes and writes a PNG; every write and the close are checked, and a file left incomplete is removed.
// Empty when written, else why not.
std::string writePng(const std::string& path, int width, int height, const uint8_t* pixels) {
  int size = 0;
  unsigned char* png = stbi_write_png_to_mem(pixels, width * 4, width, height, 4, &size);
  if (!png) return "the picture does not encode";
  std::string error;
  const int file = openPictureFile(path, error);
  if (file >= 0) {
    error = writeAll(file, png, static_cast<size_t>(size));
    if (::close(file) != 0 && error.empty()) error = std::strerror(errno);
    if (!error.empty()) ::unlink(path.c_str());
  }
  STBIW_FREE(png);
  return error;
}

}  // namespace

std::optional<DecodedPicture> decodePicture(const uint8_t* data, size_t size, std::string* fault) {
  if (!data || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  if (int width = 0, height = 0, channels = 0;
      stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) &&
      (width > kMaxPictureSide || height > kMaxPictureSide)) {
    if (fault)
      *fault = "it is " + std::to_string(width) + "x" + std::to_string(height) + " pixels, more than " +
               std::to_string(kMaxPictureSide) + " a side";
    return std::nullopt;
  }
  const size_t markers = jpegMarkersStart(data, size);
  if (markers && !huffmanTablesFit(data, size, markers)) return std::nullopt;
  if (const std::vector<uint8_t> kept = withoutEmptyDataChunks(data, size); !kept.empty())
    return decodePicture(kept.data(), kept.size());
  int width = 0, height = 0, channels = 0;
  PixelBlock pixels(stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4));
  if (!pixels) return std::nullopt;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  // A JPEG has no alpha: the decoder makes every pixel opaque.
  const bool opaque = markers ? true : premultiply(pixels.get(), count);
  const Rect middle = opaque ? Rect(0, 0, static_cast<float>(width), static_cast<float>(height))
                             : opaqueMiddle(pixels.get(), width, height);
  return DecodedPicture{width, height, std::move(pixels), opaque, middle};
}

std::optional<DecodedPicture> decodePictureFile(const std::string& file, std::string* fault) {
  const std::optional<std::string> bytes = readFile(file, kMaxPictureFileBytes, fault);
  if (!bytes) return std::nullopt;
  return decodePicture(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), fault);
}

bool Image::initWithFile(const std::string& file) {
  return initWithPicture(decodePictureFile(file));
}

bool Image::initWithEncodedData(const uint8_t* data, size_t size) {
  return initWithPicture(decodePicture(data, size));
}

bool Image::initWithPicture(const std::optional<DecodedPicture>& picture) {
  if (!picture) return false;
  const uint8_t* pixels = picture->pixels.get();
  return initWithPixels(picture->width, picture->height,
                        {pixels, pixels + static_cast<size_t>(picture->width) * picture->height * 4}, true);
}

bool Image::initWithPixels(int width, int height, std::vector<uint8_t> pixels, bool premultiplied) {
  if (width < 0 || height < 0 || pixels.size() != static_cast<size_t>(width) * height * 4) return false;
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  premultiplied_ = premultiplied;
  return true;
}

Color4B Image::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::premultiplyAlpha() {
  if (premultiplied_) return;
  premultiply(pixels_.data(), pixels_.size() / 4);
  premultiplied_ = true;
}

void Image::flipVertically() {
  const size_t row = static_cast<size_t>(width_) * 4;
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(pixels_.begin() + row * top, pixels_.begin() + row * (top + 1),
                     pixels_.begin() + row * bottom);
}

bool Image::saveToPng(const std::string& path, std::string* fault) const {
  const std::string error = width_ > 0 && height_ > 0 ? writePng(path, width_, height_, pixels_.data())
                                                      : std::string("the picture is empty");
  if (error.empty()) return true;
  warn("cannot write PNG '" + path + "': " + error);
  if (fault) *fault = error;
  return false;
}

}  // namespace engine
