// The tracing rule, the finish, and the parts of the tracing scenes that do not differ.
#include "tracing/tracing_layer.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "engine/action/actions.h"
#include "engine/base/event_log.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "progress/progress.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/finish.h"
#include "toolkit/layout.h"
#include "toolkit/pixel_collision.h"
#include "tracing/ink_map.h"
#include "tracing/picture_offsets.h"
#include "tracing/tracing_files.h"

namespace {

constexpr int kHiddenZOrder = -1;  // behind the background
constexpr int kCoveredZOrder = 1;  // above background, outline and guide lines; below hand and back button
constexpr float kDrawingSoundPause = 0.34f;
constexpr float kFinishDelay = 1.0f;

// The segment just made next goes to the log: the one line the game writes, to follow a tracing by.
void logSegment(int segment) {
  std::fprintf(stderr, "%d\n", segment);
  engine::EventLog::instance().record("log", {{"text", std::to_string(segment)}});
}

// The item's offsets table; none, and a warning, when it cannot be read.
std::optional<tracing::PictureOffsets> readPictureOffsets(tracing::Kind kind, int item) {
  const std::string file = tracing::pictureOffsetsFile(kind, item);
  const std::optional<std::string> text = engine::readFile(file);
  if (!text) {
    engine::warn("cannot read picture offsets '" + file + "'");
    return std::nullopt;
  }
  return tracing::PictureOffsets::parse(*text);
}

// Whether the table can place every picture of `sprites` that loaded.
bool fitsPictures(const tracing::PictureOffsets& offsets,
                  const std::vector<std::pair<engine::Sprite*, std::string>>& sprites) {
  for (const auto& [sprite, file] : sprites) {
    const engine::Size size = sprite->contentSize();
    if (sprite->texture() && !offsets.fits(file, size.width, size.height)) return false;
  }
  return true;
}

// A segment's or guide line's picture holds only its ink: the sprite stands for the whole canvas, so that
// it lies on the outline as the picture was drawn. A picture the table does not know is shown as it is;
// false then.
bool placeOnCanvas(engine::Sprite* sprite, const tracing::PictureOffsets& offsets, const std::string& file) {
  const auto found = offsets.pictures.find(file);
  if (found == offsets.pictures.end() || offsets.canvasWidth <= 0 || offsets.canvasHeight <= 0) return false;
  sprite->setCanvas({static_cast<float>(offsets.canvasWidth), static_cast<float>(offsets.canvasHeight)},
                    {static_cast<float>(found->second.left), static_cast<float>(found->second.top)});
  return true;
}

}  // namespace

bool TracingLayer::initScreen() {
  item_ = whichNumber;
  if (!ScreenFrame::init()) return false;
  whichGame = table_.activity;
  outline_ = createSprite(this, tracing::outlineFile(table_.kind, item_),
                          layoutPoint(table_.centre.x, table_.centre.y), 0, 0);
  outline_->setScale(baseScale());
  return true;
}

std::vector<std::string> TracingLayer::contentPictures() const {
  std::vector<std::string> files{tracing::outlineFile(table_.kind, item_)};
  for (int k = 1; k <= tracing::segmentTotal(table_.kind, item_) && k < kSlots; ++k)
    files.push_back(tracing::segmentFile(table_.kind, item_, k));
  for (int s = 1; s <= tracing::strokeCount(table_.kind, item_) && s < kSlots; ++s)
    files.push_back(tracing::guideFile(table_.kind, item_, s));
  return files;
}

void TracingLayer::placeStrokes(bool allGuides) {
  const engine::Vec2 centre = layoutPoint(table_.centre.x, table_.centre.y);
  const int total = tracing::segmentTotal(table_.kind, item_);
  std::vector<std::pair<engine::Sprite*, std::string>> sprites;
  for (int k = 1; k <= total && k < kSlots; ++k) {
    const std::string file = tracing::segmentFile(table_.kind, item_, k);
    segments_[k] = createSprite(this, file, centre, 0, kHiddenZOrder);
    sprites.emplace_back(segments_[k], file);
  }
  const int strokes = tracing::strokeCount(table_.kind, item_);
  for (int s = 1; s <= strokes && s < kSlots; ++s) {
    const std::string file = tracing::guideFile(table_.kind, item_, s);
    guides_[s] = createSprite(this, file, centre, 0, 0);
    guides_[s]->setVisible(allGuides || s == 1);
    sprites.emplace_back(guides_[s], file);
  }
  std::optional<tracing::PictureOffsets> read = readPictureOffsets(table_.kind, item_);
  // A table that would put a picture off its canvas, or on one of absurd size, is no table at all: the
  // pictures are shown as they are, as without one.
  if (read && !fitsPictures(*read, sprites)) {
    engine::warn("the picture offsets '" + tracing::pictureOffsetsFile(table_.kind, item_) +
                 "' do not fit the pictures, which are shown untrimmed");
    read.reset();
  }
  const tracing::PictureOffsets offsets = read.value_or(tracing::PictureOffsets{});
  int unplaced = 0;
  for (const auto& [sprite, file] : sprites) {
    unplaced += !placeOnCanvas(sprite, offsets, file);
    sprite->setScale(baseScale());
  }
  // The coach reads the segment to cover from the start.
  nextSegment_ = 1;
  ink_.emplace(table_.kind, item_, centre, baseScale());
  coach_.begin(*ink_, demonstrator());
  guided_ = tracing::takeGuidedRetrace(table_.kind, item_);
  if (guided_) coach_.guideFromStart();
  // An empty or damaged table is told once, as a missing one is.
  if (unplaced > 0 && read)
    engine::warn("the picture offsets '" + tracing::pictureOffsetsFile(table_.kind, item_) + "' place " +
                 std::to_string(total + strokes - unplaced) + " of the " + std::to_string(total + strokes) +
                 " pictures");
}

void TracingLayer::onExit() {
  ScreenFrame::onExit();
  PixelCollision::releaseTarget();
}

void TracingLayer::touchItem(engine::Vec2 point) {
  coach_.touchDown(point);
  trace(point);
}

void TracingLayer::trace(engine::Vec2 point) {
  const int total = tracing::segmentTotal(table_.kind, item_);
  // One pixel test per segment covered, and one for the first that is not.
  while (nextSegment_ <= total && nextSegment_ < kSlots && segments_[nextSegment_] != nullptr &&
         PixelCollision::getInstance()->collidesWithPoint(segments_[nextSegment_], point)) {
    cover(nextSegment_, false);
  }
  finishIfDone();
}

void TracingLayer::coverForChild() {
  const int total = tracing::segmentTotal(table_.kind, item_);
  if (finished_ || nextSegment_ > total || nextSegment_ >= kSlots || segments_[nextSegment_] == nullptr)
    return;
  cover(nextSegment_, true);
  finishIfDone();
}

void TracingLayer::finishIfDone() {
  if (finished_ || nextSegment_ - 1 != tracing::segmentTotal(table_.kind, item_)) return;
  finished_ = true;
  coach_.finished();
  lastSegmentCovered();
  scheduleOnce([this](float) { GameDone(); }, kFinishDelay, "GameDone");
}

void TracingLayer::cover(int k, bool byCoach) {
  if (!drawingSoundBusy_) {
    drawingSoundBusy_ = true;
    PlaySfx(asset::kDraw);
    scheduleOnce([this](float) { MoveSound(); }, kDrawingSoundPause, "MoveSound");
  }
  segments_[k]->setLocalZOrder(kCoveredZOrder);
  nextSegment_ = k + 1;
  logSegment(nextSegment_);
  coach_.segmentCovered(k, byCoach);
  const int strokes = tracing::strokeCount(table_.kind, item_);
  for (int s = 1; s < strokes; ++s) {
    if (k != tracing::strokeEnd(table_.kind, item_, s)) continue;
    coach_.strokeChanged(s + 1);
    strokeChanged(s + 1);
  }
}

namespace {

std::string itemName(tracing::Kind kind, int item) {
  switch (kind) {
    case tracing::Kind::Capital:
      return progress::capitalItem(item);
    case tracing::Kind::Small:
      return progress::smallItem(item);
    case tracing::Kind::Number:
      break;
  }
  return progress::numberItem(item);
}

}  // namespace

void TracingLayer::GameDone() {
  addCelebration(this, celebrationZOrder_);
  showFinish();
  runAction(engine::Sequence::create(finishVoices()));
  progress::recordTrace(itemName(table_.kind, item_), coach_.totalMisses(), coach_.helps());
  whichNumber = item_ < tracing::itemCount(table_.kind) ? item_ + 1 : 1;
}

bool TracingLayer::writesFromMemory() const {
  return writeFromMemory && !guided_;
}

void TracingLayer::startWriting() {
  clearFinish();
  if (ink_) writing_.start(*ink_, [this](int stars) { writingAnswered(stars); });
}

void TracingLayer::writingAnswered(int stars) {
  progress::recordWriting(itemName(table_.kind, item_), stars);
  if (stars >= tracing::kPassStars) {
    afterGoodWriting();
    return;
  }
  // The same item again, which the finish has already moved past.
  whichNumber = item_;
  tracing::requestGuidedRetrace(table_.kind, item_);
  goTo(ownRoute());
}

void TracingLayer::onTouchMoved(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (writing_.active()) {
    if (!hasOverlay(*this, false)) writing_.touchMove(location_);
    return;
  }
  if (finished_ || hasOverlay(*this, false)) return;
  coach_.touchMove(location_);
  trace(location_);
}

void TracingLayer::onTouchEnded(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (!finished_ && !hasOverlay(*this, false)) drawingSoundBusy_ = false;
  coach_.touchUp(location_);
  writing_.touchUp(location_);
}

void TracingLayer::onTouchCancelled(engine::Touch* touch) {
  ScreenFrame::onTouchCancelled(touch);
  coach_.touchCancelled();
}

void TracingLayer::MoveSound() {
  drawingSoundBusy_ = false;
}
