// Choosing between the 1x and the dense picture set by how much the window enlarges pictures.
#include "toolkit/picture_density.h"

#include "engine/director.h"
#include "engine/render/texture.h"
#include "toolkit/layout.h"

float screenPixelsPerPicturePoint() {
  return baseScale() * engine::Director::instance().contentScaleFactor();
}

void usePictureDensity() {
  engine::TextureCache::instance().setDenseSet(
      {kDensePictureFolder, kDensePixelsPerPoint, kDensePicturesAbove, screenPixelsPerPicturePoint});
}
