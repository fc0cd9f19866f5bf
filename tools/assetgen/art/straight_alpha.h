// Cairo keeps its pixels premultiplied by alpha; PNG and JPEG files want straight colours.
#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen::art {

// The red, green and blue of a cairo pixel (premultiplied ARGB, native endian) made straight into
// out[0..2], rounded to the nearest; black where the pixel is transparent.
inline void straightRgb(uint32_t pixel, unsigned char* out) {
  const unsigned alpha = pixel >> 24;
  for (int channel = 0; channel < 3; ++channel) {
    const unsigned value = (pixel >> (16 - 8 * channel)) & 0xff;
    out[channel] =
        static_cast<unsigned char>(alpha == 0 ? 0 : std::min(255u, (value * 255 + alpha / 2) / alpha));
  }
}

}  // namespace assetgen::art
