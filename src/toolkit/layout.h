// The design canvas and its mapping onto the window, the button hit rule, and the node builders.
//
// Every position of every screen is given on a 1024 × 768 design canvas (origin bottom-left, y up) and
// stretched per axis onto the window; sprites keep their aspect ratio and take one base scale. Portrait
// windows divide x by 768 and y by 1024; square ones divide both by 1024. The window size is read afresh
// on every call, so a layout built after a window change follows the new size.
//   auto* bg = createSprite(this, "bg.jpg", layoutPoint(512, 384), 0, 0);
//   bg->setScale(baseScale());
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/sprite.h"

namespace engine {
class Label;
class Node;
class Touch;
}  // namespace engine

// Window x of design x, window y of design y, and both.
float layoutX(float designX);
float layoutY(float designY);
engine::Vec2 layoutPoint(float designX, float designY);
// Window x of a position d design units left of the right edge: W − layoutX(d).
float layoutFromRight(float designDistance);
// The uniform scale of sprites placed straight on a screen: the window height over the design height.
float baseScale();

// The scale that shrinks a picture larger than its room, each axis on its own and the stronger of the two,
// and leaves a smaller one as it is.
float fitScale(engine::Size picture, engine::Size room);

// The touch in the layer's node space (view → GL → layer), as every screen stores it.
engine::Vec2 touchInLayer(const engine::Node& layer, const engine::Touch& touch);
// Whether a button is hit by a point given in the layer's space: its bounding box, in its parent's space,
// contains the point converted there (the same space when the button is a direct child of the layer).
bool isHit(const engine::Node& button, const engine::Node& layer, engine::Vec2 pointInLayer);

// A sprite from the file at (x, y), added with z-order 0 and no tag.
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y);
// A sprite from the file at the position, added with the z-order and the tag. Note: tag before z-order.
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, int tag,
                             int zOrder);
// A sprite straight on a screen: at the design point's window position, tag 0, with the base scale.
engine::Sprite* placeOnScreen(engine::Node* screen, const std::string& file, engine::Vec2 designPoint,
                              int zOrder = 0);
// A sprite at the window's centre, scale 1, z-order 0; the second text is ignored.
engine::Sprite* createBackground(engine::Node* parent, const char* file, const std::string& unused);
// A TrueType label (left and top alignment, no fixed box) at (x, y), added with z-order 1.
engine::Label* createLabel(engine::Node* parent, const std::string& text, const std::string& fontFile,
                           float x, float y, float fontSize, engine::Color3B color, int tag);
// A bitmap-font label (left alignment, no line-width limit) at (x, y), its font size set, z-order 1.
engine::Label* createLabelWithBMFont(engine::Node* parent, const std::string& text,
                                     const std::string& fntFile, float x, float y, float fontSize, int tag);

// The formatted text, owned by an object the release pool frees at the end of the frame.
const char* getFormatedString(const char* format, int value);

// Store counters: read (absent = 0), write back ± 1, flush; and a plain read.
void IncrementItem(const char* key);
void DecrementItem(const char* key);
int GetValueForKey(const char* key);
