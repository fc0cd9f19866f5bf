// libFuzzer target: picture files (PNG, JPEG) from hostile bytes, decoded, premultiplied and flipped.
//
// Opt-in, with clang; not part of `make test`. How to build and run: the README's "Fuzzing" section.
#include <cstdint>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/render/image.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Image image;
  if (image.initWithEncodedData(data, size)) {
    require(image.width() > 0 && image.height() > 0);
    require(image.byteCount() == size_t(image.width()) * size_t(image.height()) * 4);
    image.pixelAt(image.width() - 1, image.height() - 1);
    image.flipVertically();
  }
  engine::takeWarnings();
  return 0;
}
