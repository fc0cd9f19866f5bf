// Hand-drawn pictures for words the emoji set has no picture for, in the flat Twemoji style on its
// 36 x 36 grid, and touches laid over recoloured emoji (a yak's shaggy coat, a pumpkin's ridges, a beet's
// red stems, a vampire bat's fangs and cape).
#pragma once

#include <cairo.h>

namespace assetgen::emoji::drawn {

void xylophone(cairo_t* cr);
void igloo(cairo_t* cr);
void jug(cairo_t* cr);
void quilt(cairo_t* cr);
void zipper(cairo_t* cr);
void zigzag(cairo_t* cr);
void zucchini(cairo_t* cr);
void quail(cairo_t* cr);
void guava(cairo_t* cr);
void cabbage(cairo_t* cr);
void apricot(cairo_t* cr);
void yakCoat(cairo_t* cr);
void pumpkinRidges(cairo_t* cr);
void beetStems(cairo_t* cr);
void vampireFangs(cairo_t* cr);

}  // namespace assetgen::emoji::drawn
