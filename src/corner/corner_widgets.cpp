// Buttons, texts, pictures and bars placed in design points.
#include "corner/corner_widgets.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/layout.h"

namespace corner {

namespace {

// Builds the parts of the grown-ups' screens from design points: positions go through the layout
// functions and sizes are multiplied by baseScale, except a span's length, which is the distance
// between its two placed ends. Each part is added to the parent given and handed back for the
// caller to move or test for hits.
constexpr const char* kButton = asset::kBtnWord;
constexpr const char* kLitButton = asset::kBtnWordSelected;
// Above the button it names.
constexpr int kTextZOrder = 2;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseFactor = 1.1f;

}  // namespace

TextButton placeButton(engine::Node* parent, const std::string& text, engine::Vec2 at, engine::Size size,
                       bool lit) {
  TextButton button;
  button.face = createSprite(parent, lit ? kLitButton : kButton, layoutPoint(at.x, at.y), 0, 1);
  const engine::Size picture = button.face->contentSize();
  // Width and height are scaled apart, so the picture is stretched to the size asked: one 200 wide
  // on a button of 150 gets 0.75 at base scale 1. A picture without a size is left alone, as there
  // is nothing to divide by.
  if (picture.width > 0 && picture.height > 0)
    button.face->setScale(size.width * baseScale() / picture.width,
                          size.height * baseScale() / picture.height);
  // The text grows with the button up to 24: a height of 50 gives 21, while 62 would give 26.04
  // and gets 24.
  const float textSize = std::min(size.height * 0.42f, 24.0f);
  button.text = placeText(parent, text, at, textSize, kLightInk);
  return button;
}

void light(const TextButton& button, bool lit) {
  button.face->setTexture(lit ? kLitButton : kButton);
}

engine::Label* placeText(engine::Node* parent, const std::string& text, engine::Vec2 at, float size,
                         engine::Color3B colour, bool fromLeft) {
  auto* label = engine::Label::createWithTTF(text, kFont, size * baseScale());
  label->setColor(colour);
  if (fromLeft) label->setAnchorPoint({0, 0.5f});
  label->setPosition(layoutPoint(at.x, at.y));
  parent->addChild(label, kTextZOrder);
  return label;
}

engine::Sprite* placePicture(engine::Node* parent, const std::string& file, engine::Vec2 at, float side) {
  engine::Sprite* picture = createSprite(parent, file, layoutPoint(at.x, at.y), 0, 1);
  const engine::Size size = picture->contentSize();
  // The longer side decides, so the proportions stay: 200 by 100 fitted into 130 becomes 130 by
  // 65.
  const float largest = std::max(size.width, size.height);
  if (largest > 0) picture->setScale(side * baseScale() / largest);
  return picture;
}

void pulse(engine::Node* node) {
  node->runAction(engine::Sequence::create({engine::ScaleBy::create(kPulseSeconds, kPulseFactor),
                                            engine::ScaleBy::create(kPulseSeconds, 1 / kPulseFactor)}));
}

engine::Node* placeBar(engine::Node* parent, engine::Vec2 bottomCentre, engine::Size size,
                       engine::Color4B colour) {
  const float width = size.width * baseScale();
  auto* bar = engine::ColorLayer::create(colour, width, size.height * baseScale());
  // The layer is placed by its left edge, so half the already scaled width is taken off after the
  // layout step.
  bar->setPosition({layoutX(bottomCentre.x) - width / 2, layoutY(bottomCentre.y)});
  parent->addChild(bar, 1);
  return bar;
}

engine::Node* placeSpan(engine::Node* parent, float left, float right, float y, float height,
                        engine::Color4B colour) {
  auto* line = engine::ColorLayer::create(colour, layoutX(right) - layoutX(left), height * baseScale());
  line->setPosition({layoutX(left), layoutY(y)});
  parent->addChild(line, 1);
  return line;
}

}  // namespace corner
