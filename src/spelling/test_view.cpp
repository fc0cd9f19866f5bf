// The picture view: each category's slots and sizes, the pop-in, and the enlarged picture with its word.
#include "spelling/test_view.h"

#include <string_view>

#include "app/globals.h"
#include "engine/action/actions.h"
#include "engine/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "toolkit/asset_files.h"
#include "toolkit/blur_backdrop.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"

namespace {

// Design coordinates of the small pictures; slot i holds word index i.
constexpr engine::Vec2 kAnimalSlots[] = {
    {499, 639},    {307, 629},       {690.5f, 629.5f}, {882, 632},       {124.5f, 454.5f}, {321.5f, 456},
    {517.5f, 463}, {714.5f, 450.5f}, {911, 455},       {120, 282.5f},    {317.5f, 284},    {515.5f, 287.5f},
    {714, 272},    {911.5f, 278},    {127, 110.5f},    {327.5f, 111.5f}, {528.5f, 112.5f}, {728.5f, 93}};
// The top row of vegetables starts right of the back button's box, with a margin, and shares the rest of
// the row evenly up to the last.
constexpr engine::Vec2 kVegetableSlots[] = {
    {164, 626.5f},    {523, 639},       {343.5f, 629},    {702.5f, 629.5f}, {882, 632},
    {124.5f, 454.5f}, {321.5f, 456},    {517.5f, 463},    {714.5f, 450.5f}, {911, 455},
    {120, 282.5f},    {317.5f, 284},    {515.5f, 287.5f}, {714, 272},       {911.5f, 278},
    {127, 110.5f},    {327.5f, 111.5f}, {528.5f, 112.5f}, {728.5f, 93},     {929, 101}};
constexpr engine::Vec2 kFruitSlots[] = {{188, 645.5f}, {525.5f, 645},   {850, 632.5f}, {342, 466},
                                        {683, 465.5f}, {188.5f, 300},   {512.5f, 300}, {879.5f, 299.5f},
                                        {364, 122},    {735.5f, 115.5f}};

// The pictures answer a tap with the click alone; the back button lies above them and is tested first.
constexpr FrameTable frameOf(const char* pictureFormat, std::span<const engine::Vec2> slots) {
  return {.background = asset::kBg1,
          .backZOrder = 100,
          .parent = Route::TestLevelScreen,
          .grid = {.pictureFormat = pictureFormat, .pictures = slots}};
}

struct Category {
  std::string_view name;
  FrameTable frame;
  float itemScale;  // of the small pictures, relative to the base scale
  engine::Vec2 enlargedAt;
  bool worded;  // the enlarged picture has its word under it
};

constexpr Category kCategories[] = {
    {"animal", frameOf(asset::kLevelAnimalFormat, kAnimalSlots), 0.23f, {512, 384}, false},
    {"vegetable", frameOf(asset::kVegetableFormat, kVegetableSlots), 0.27f, {512, 484}, true},
    {"fruit", frameOf(asset::kFruitFormat, kFruitSlots), 0.33f, {512, 484}, true},
};
// A category the game does not know shows no pictures.
constexpr Category kUnknown{"", frameOf(nullptr, {}), 1.0f, {512, 384}, false};

const Category& categoryOf(std::string_view name) {
  for (const Category& category : kCategories)
    if (category.name == name) return category;
  return kUnknown;
}

constexpr float kPopInStaggerSeconds = 0.01f;
constexpr float kPopInOvershoot = 0.3f;
constexpr float kPopInStepSeconds = 0.2f;

constexpr int kEnlargedZOrder = 100;
constexpr float kEnlargedScale = 0.7f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShownSeconds = 3.0f;
// The word hangs this far under the picture, in the picture's pixels.
constexpr float kWordGap = 20;
constexpr float kWordSize = 100;

}  // namespace

engine::Scene* TestView::createScene() {
  return sceneWith<TestView>();
}

TestView* TestView::create() {
  return engine::make<TestView>();
}

TestView::TestView() : ScreenFrame(categoryOf(spTest).frame) {}

bool TestView::init() {
  if (!ScreenFrame::init()) return false;
  itemScale_ = categoryOf(spTest).itemScale;
  for (int number = 1; number <= gridSize(); ++number) popIn(number);
  return true;
}

void TestView::popIn(int number) {
  const float scale = baseScale();
  engine::Sprite* small = picture(number);
  small->setTag(number);
  small->setScale(0);
  small->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kPopInStaggerSeconds * static_cast<float>(number - 1)),
       engine::ScaleTo::create(kPopInStepSeconds, (itemScale_ + kPopInOvershoot) * scale),
       engine::ScaleTo::create(kPopInStepSeconds, itemScale_ * scale)}));
}

bool TestView::onTouchBegan(engine::Touch* touch) {
  if (hasPopup() || showing_) return true;
  return ScreenFrame::onTouchBegan(touch);
}

void TestView::onKeyReleased(engine::KeyCode) {}

void TestView::picked(int number) {
  // Pictures do not overlap; a second one under the same touch would open over the first.
  if (showing_) return;
  const Category& category = categoryOf(spTest);
  const engine::Size window = engine::Director::instance().winSize();
  blurred_ = createBlure(this, this, kBlurRadiusArgument, {window.width / 2, window.height / 2}, kBlurTag, 0);
  enlarged_ = createSprite(this, pictureFile(number),
                           layoutPoint(category.enlargedAt.x, category.enlargedAt.y), 0, kEnlargedZOrder);
  enlarged_->setScale(0);
  const auto index = static_cast<size_t>(number - 1);
  const std::string word = index < spellingList.size() ? spellingList[index] : "";
  enlargedWord_ = createLabelWithBMFont(enlarged_, word, asset::kFont, enlarged_->contentSize().width / 2,
                                        -kWordGap, kWordSize, 0);
  enlargedWord_->setAnchorPoint({0.5f, 1.0f});
  enlargedWord_->setVisible(category.worded);
  showing_ = true;
  enlarged_->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kGrowSeconds, kEnlargedScale * baseScale()),
       engine::DelayTime::create(kShownSeconds), engine::ScaleTo::create(kGrowSeconds, 0),
       engine::CallFunc::create(this, &TestView::shrunk)}));
}

void TestView::shrunk() {
  showing_ = false;
  blurred_->removeFromParent();
  enlarged_->removeFromParent();
  blurred_ = nullptr;
  enlarged_ = nullptr;
  enlargedWord_ = nullptr;
}
