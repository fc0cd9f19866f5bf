// The design-resolution rule, the button hit rule and the node builders.
#include "toolkit/layout.h"

#include "engine/base/store.h"
#include "engine/director.h"
#include "engine/input/touch.h"
#include "engine/scene/label.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// Entry 1 when the comparison holds, entry 0 otherwise.
constexpr float kDesignExtents[2] = {1024, 768};

// Maps design coordinates onto the current window and builds nodes at the resulting places. The
// mapping functions read the window size through this one helper and keep no copy, so nodes
// already placed do not move when the window changes. For input, a touch goes through touchInLayer
// once and the resulting point is then tested against buttons with isHit. The plain builders take
// window or parent coordinates as they are; only placeOnScreen converts from the design canvas
// itself. The formatted text and the store counters are independent of the layout.
engine::Size windowSize() {
  return engine::Director::instance().winSize();
}
float designWidth(engine::Size w) {
  // The comparison serves as the index: 1920 × 1080 gives entry 0, 1024, while 1080 × 1920 gives
  // entry 1, 768. An equal width and height give entry 0 here and in designHeight.
  return kDesignExtents[w.width < w.height];
}
float designHeight(engine::Size w) {
  return kDesignExtents[w.width > w.height];
}

}  // namespace

float layoutX(float designX) {
  const engine::Size window = windowSize();
  // On a 1920 × 1080 window design x 512 becomes 1920 / 1024 × 512 = 960.
  return window.width / designWidth(window) * designX;
}

float layoutY(float designY) {
  const engine::Size window = windowSize();
  return window.height / designHeight(window) * designY;
}

engine::Vec2 layoutPoint(float designX, float designY) {
  return {layoutX(designX), layoutY(designY)};
}

float layoutFromRight(float designDistance) {
  return windowSize().width - layoutX(designDistance);
}

float baseScale() {
  const engine::Size window = windowSize();
  return window.height / designHeight(window);
}

float fitScale(engine::Size picture, engine::Size room) {
  // The division runs only for a side larger than its room, so an empty picture gives 1 and never
  // divides by zero. A 300 × 200 picture in a 150 × 150 room gives 0.5 and 0.75, hence 0.5.
  const float a = picture.width > room.width ? room.width / picture.width : 1;
  const float b = picture.height > room.height ? room.height / picture.height : 1;
  return std::min(a, b);
}

engine::Vec2 touchInLayer(const engine::Node& layer, const engine::Touch& touch) {
  const engine::Vec2 gl = engine::Director::instance().convertToGL(touch.locationInView());
  return layer.convertToNodeSpace(gl);
}

bool isHit(const engine::Node& button, const engine::Node& layer, engine::Vec2 pointInLayer) {
  const engine::Node* parent = button.parent();
  // A button not attached to a parent has no space to convert the point into, so it counts as not
  // hit.
  if (parent == nullptr) return false;
  const engine::Vec2 point =
      parent == &layer ? pointInLayer : parent->convertToNodeSpace(layer.convertToWorldSpace(pointInLayer));
  return button.boundingBox().containsPoint(point);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y) {
  auto* sprite = engine::Sprite::create(file);
  sprite->setPosition(x, y);
  parent->addChild(sprite, 0);
  return sprite;
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, int tag,
                             int zOrder) {
  auto* sprite = engine::Sprite::create(file);
  sprite->setPosition(position);
  // addChild takes the z-order before the tag, the reverse of this function's own parameters.
  parent->addChild(sprite, zOrder, tag);
  return sprite;
}

engine::Sprite* placeOnScreen(engine::Node* screen, const std::string& file, engine::Vec2 designPoint,
                              int zOrder) {
  // The position stretches per axis, but the scale follows the height alone, which keeps the
  // picture's proportions.
  auto* sprite = createSprite(screen, file, layoutPoint(designPoint.x, designPoint.y), 0, zOrder);
  sprite->setScale(baseScale());
  return sprite;
}

engine::Sprite* createBackground(engine::Node* parent, const char* file, const std::string& /*unused*/) {
  const engine::Size window = windowSize();
  auto* sprite = engine::Sprite::create(file);
  sprite->setPosition(window.width * 0.5f, window.height * 0.5f);
  sprite->setScale(1.0f);
  parent->addChild(sprite, 0);
  return sprite;
}

engine::Label* createLabel(engine::Node* parent, const std::string& text, const std::string& fontFile,
                           float x, float y, float fontSize, engine::Color3B color, int tag) {
  auto* label = engine::Label::createWithTTF(text, fontFile, fontSize);
  label->setPosition(x, y);
  label->setColor(color);
  parent->addChild(label, 1, tag);
  return label;
}

engine::Label* createLabelWithBMFont(engine::Node* parent, const std::string& text,
                                     const std::string& fntFile, float x, float y, float fontSize, int tag) {
  // The font file comes before the text here, the other way round from createWithTTF.
  auto* label = engine::Label::createWithBMFont(fntFile, text);
  label->setBMFontSize(fontSize);
  label->setPosition(x, y);
  parent->addChild(label, 1, tag);
  return label;
}

namespace {

// A text that lives until the release pool drains at the end of the frame.
class FrameText final : public engine::Ref {
 public:
  bool init(std::string text) {
    text_ = std::move(text);
    return true;
  }
  const char* c_str() const { return text_.c_str(); }

 private:
  std::string text_;
};

void addToItem(const char* key, int delta) {
  auto& store = engine::Store::instance();
  // There is no lower bound: decrementing an absent key stores -1.
  store.setInt(key, store.getInt(key) + delta);
  store.flush();
}

}  // namespace

const char* getFormatedString(const char* format, int value) {
  // The first call only measures the text; a negative result, a formatting error, leaves the
  // string empty. The second may write size() + 1 characters because the string has room for the
  // terminator.
  const int length = std::snprintf(nullptr, 0, format, value);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  std::snprintf(text.data(), text.size() + 1, format, value);
  // The pointer is valid only while the pooled object lives, so a caller that needs the text
  // beyond this frame has to copy it.
  return engine::make<FrameText>(std::move(text))->c_str();
}

void IncrementItem(const char* key) {
  addToItem(key, 1);
}
void DecrementItem(const char* key) {
  addToItem(key, -1);
}
int GetValueForKey(const char* key) {
  return engine::Store::instance().getInt(key);
}
