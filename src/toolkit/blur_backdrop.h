// The frozen, blurred picture of a finished screen, laid over the whole window under the finish panel.
//
// The source node and its subtree are drawn off-screen at once, read back upright, blurred with Stack Blur
// as a radius of 30 window pixels and shown as one window-sized sprite; the radius argument is kept for the
// callers' sake and not used. The snapshot has half the window's pixels a side: blurred that much, the
// picture shows no difference, and it costs a quarter.
//   createBlure(this, this, kBlurRadiusArgument, {winSize.width / 2, winSize.height / 2}, 0, 1000);
#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The radius every snapshot is blurred with.
inline constexpr unsigned kBackdropBlurRadius = 30;
// What every caller passes as the radius argument, which the blur does not read.
inline constexpr int kBlurRadiusArgument = 270;

// A sprite showing `source` blurred, at `position` in `parent`, added with the z-order and the tag.
engine::Sprite* createBlure(engine::Node* parent, engine::Node* source, int unusedRadius,
                            engine::Vec2 position, int tag, int zOrder);
