// The PNG encoder of every generated picture.
#include "art/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/straight_alpha.h"

namespace assetgen::art {

namespace {

using Bytes = std::vector<unsigned char>;

void putBigEndian(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void putChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  putBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  putBigEndian(out,
               static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// PNG wants straight RGBA.
void straightRow(const uint32_t* pixels, int width, unsigned char* out) {
  for (int x = 0; x < width; ++x, out += 4) {
    straightRgb(pixels[x], out);
    out[3] = static_cast<unsigned char>(pixels[x] >> 24);
  }
}

unsigned char paeth(int left, int up, int upLeft) {
  const int estimate = left + up - upLeft;
  const int toLeft = std::abs(estimate - left);
  const int toUp = std::abs(estimate - up);
  const int toUpLeft = std::abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<unsigned char>(left);
  return static_cast<unsigned char>(toUp <= toUpLeft ? up : upLeft);
}

// The bytes [begin, end) of a row outside which the row and the one above are both zero; there every
// filter gives zero, except for the four bytes after the end, whose left neighbours are not.
struct Span {
  size_t begin;
  size_t end;
};

Span inkSpan(const Bytes& row, const Bytes& above) {
  const size_t n = row.size();
  size_t begin = 0;
  while (begin < n && row[begin] == 0 && above[begin] == 0) ++begin;
  size_t end = n;
  while (end > begin && row[end - 1] == 0 && above[end - 1] == 0) --end;
  return {begin - begin % 4, std::min(n, end + 4)};
}

// One standard filter over the span of a row, into `out` (the filter type byte, then the row); returns the
// sum of the filtered bytes taken as signed, the usual guess at how well the row will deflate.
template <typename Predict>
long filterWith(unsigned char type, const Bytes& row, const Bytes& above, Span span, Bytes& out,
                Predict predict) {
  out[0] = type;
  long score = 0;
  for (size_t i = span.begin; i < span.end; ++i) {
    const int left = i >= 4 ? row[i - 4] : 0;
    const int upLeft = i >= 4 ? above[i - 4] : 0;
    const auto value = static_cast<unsigned char>(row[i] - predict(left, above[i], upLeft));
    out[i + 1] = value;
    score += value < 128 ? value : 256 - value;
  }
  return score;
}

// Leaves in `best` the row under whichever standard filter promises to deflate best.
void filterRow(const Bytes& row, const Bytes& above, Bytes& best, Bytes& trial) {
  const Span span = inkSpan(row, above);
  std::fill(best.begin(), best.end(), 0);
  std::fill(trial.begin(), trial.end(), 0);
  long bestScore = -1;
  const auto keep = [&](long score) {
    if (bestScore < 0 || score < bestScore) {
      bestScore = score;
      best.swap(trial);
    }
  };
  keep(filterWith(0, row, above, span, trial, [](int, int, int) { return 0; }));
  keep(filterWith(1, row, above, span, trial, [](int left, int, int) { return left; }));
  keep(filterWith(2, row, above, span, trial, [](int, int up, int) { return up; }));
  keep(filterWith(3, row, above, span, trial, [](int left, int up, int) { return (left + up) / 2; }));
  keep(filterWith(4, row, above, span, trial, paeth));
}

// The canvas's pixels, premultiplied ARGB in native order, row by row.
struct Pixels {
  const unsigned char* data;
  int stride;
  const uint32_t* row(int y) const {
    return reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
  }
};

Pixels pixelsOf(const Canvas& canvas) {
  cairo_surface_t* surface = canvas.surface();
  cairo_surface_flush(surface);
  return {cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface)};
}

}  // namespace

UnitBox inkBox(const Canvas& canvas, int margin) {
  const Pixels pixels = pixelsOf(canvas);
  const int pixelWidth = canvas.pixelWidth(), pixelHeight = canvas.pixelHeight();
  int left = pixelWidth, right = -1, top = pixelHeight, bottom = -1;
  for (int y = 0; y < pixelHeight; ++y) {
    const uint32_t* row = pixels.row(y);
    for (int x = 0; x < pixelWidth; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, 1, 1};
  // Whole units round every inked pixel.
  const double density = canvas.density();
  const auto down = [density](int pixel) { return static_cast<int>(std::floor(pixel / density)); };
  const auto up = [density](int pixel) { return static_cast<int>(std::ceil((pixel + 1) / density)) - 1; };
  const int leftUnit = std::max(0, down(left) - margin);
  const int topUnit = std::max(0, down(top) - margin);
  const int rightUnit = std::min(canvas.width() - 1, up(right) + margin);
  const int bottomUnit = std::min(canvas.height() - 1, up(bottom) + margin);
  return {leftUnit, topUnit, rightUnit - leftUnit + 1, bottomUnit - topUnit + 1};
}

void writePng(const Canvas& canvas, UnitBox box, const std::filesystem::path& file) {
  const Pixels pixels = pixelsOf(canvas);
  const auto pixelsFor = [&canvas](int units) {
    return static_cast<int>(std::lround(units * canvas.density()));
  };
  const int left = pixelsFor(box.left), top = pixelsFor(box.top);
  const int width = pixelsFor(box.width), height = pixelsFor(box.height);

  const size_t rowBytes = static_cast<size_t>(width) * 4;
  Bytes raw;
  raw.reserve((rowBytes + 1) * height);
  Bytes row(rowBytes), above(rowBytes, 0), best(rowBytes + 1), trial(rowBytes + 1);
  for (int y = 0; y < height; ++y) {
    straightRow(pixels.row(top + y) + left, width, row.data());
    filterRow(row, above, best, trial);
    raw.insert(raw.end(), best.begin(), best.end());
    above.swap(row);
  }

  Bytes packed(compressBound(static_cast<uLong>(raw.size())));
  // Run-length matching suits these pictures: long empty runs and filtered ink. It packs them as small as
  // the full search does, in a fraction of the time.
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK) {
    throw std::runtime_error("cannot compress " + file.string());
  }
  stream.next_in = raw.data();
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&stream, Z_FINISH);
  const uLong packedSize = stream.total_out;
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("cannot compress " + file.string());
  packed.resize(packedSize);

  Bytes header;
  putBigEndian(header, static_cast<uint32_t>(width));
  putBigEndian(header, static_cast<uint32_t>(height));
  header.insert(header.end(),
                {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, deflate, standard filters, no interlace
  constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes png(kSignature.begin(), kSignature.end());
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", {});

  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assetgen::art
