// The corner's pages, built afresh whenever what they show changes.
#include "corner/grown_ups_corner.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/globals.h"
#include "corner/confirm_box.h"
#include "corner/text_entry.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "progress/child_pictures.h"
#include "progress/family.h"
#include "progress/progress.h"
#include "progress/transfer.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"
#include "tracing/chooser_tiles.h"

namespace {

// Draws one of five pages over a fixed sheet and answers the touches on it. rebuild throws the old
// page away and places the new one from the family's data; on the way addHot and placeSlider fill
// hots_ and sliders_, which the touch handlers then search. An action therefore changes the data,
// or a member such as page_, viewed_ or status_, and calls rebuild to show it. A slider being
// dragged instead updates its own knob and text in place. Names and questions are asked in boxes
// laid over the screen, which hold back its touches meanwhile.
constexpr FrameTable kTable{
    .background = asset::kBg, .particles = false, .parent = Route::MainScreen, .playTime = false};

struct Tab {
  GrownUpsCorner::Page page;
  const char* name;
};
// The tabs from left to right. A new page needs an entry here and a case in rebuild.
constexpr Tab kTabs[] = {{GrownUpsCorner::Page::Progress, "Progress"},
                         {GrownUpsCorner::Page::Time, "Time"},
                         {GrownUpsCorner::Page::Settings, "Settings"},
                         {GrownUpsCorner::Page::Children, "Children"},
                         {GrownUpsCorner::Page::Transfer, "Save & load"}};
constexpr float kTabY = 713;
constexpr float kFirstTabX = 210;
// The five tabs are centred at 210, 376, 542, 708 and 874; at 154 wide they leave gaps of 12.
constexpr float kTabSpacing = 166;
constexpr engine::Size kTabSize{154, 58};

// The sheet the pages are drawn on, in design points: it stretches with the window as the pages do.
constexpr float kSheetLeft = 140;
constexpr float kSheetRight = 1010;
constexpr float kSheetBottom = 36;
constexpr float kSheetTop = 668;

// The children down the left.
constexpr float kColumnX = 72;
constexpr float kColumnTop = 600;
constexpr float kColumnStep = 140;
constexpr float kColumnSide = 84;
constexpr float kColumnNameBelow = 56;

// The chart: a row of tiles per family of items.
struct ChartRow {
  const char* format;
  int first;
  int last;
  std::string (*item)(int);
};
// Together 26 + 26 + 20 = 72 tiles, the total the progress page counts against. A row holds at
// most 13, whose last tile stands at 214 + 12 * 60 = 934, still on the sheet. The item function
// must give the very id under which the progress is stored, as it is the key looked up.
constexpr ChartRow kChartRows[] = {
    {tracing::kCapitalTileFormat, 1, 13, progress::capitalItem},
    {tracing::kCapitalTileFormat, 14, 26, progress::capitalItem},
    {tracing::kSmallTileFormat, 1, 13, progress::smallItem},
    {tracing::kSmallTileFormat, 14, 26, progress::smallItem},
    {tracing::kNumberTileFormat, 1, 10, progress::numberItem},
    {tracing::kNumberTileFormat, 11, 20, progress::numberItem},
};
constexpr float kChartTop = 560;
constexpr float kChartLeft = 214;
constexpr float kChartStep = 60;
constexpr float kChartRowStep = 56;
constexpr float kChartTile = 42;
constexpr engine::Size kMark{42, 6};
constexpr engine::Color4B kFinished{76, 175, 80, 255};
constexpr engine::Color4B kHelped{255, 152, 0, 255};
constexpr uint8_t kNotYetOpacity = 70;
constexpr int kMostHelpShown = 3;
constexpr int kWritingsShown = 6;

// Minutes per day.
constexpr int kDaysShown = 14;
constexpr float kBarsLeft = 222;
// Fourteen bars run from 222 to 222 + 13 * 54 = 924, with 20 points between neighbours.
constexpr float kBarStep = 54;
constexpr float kBarWidth = 34;
constexpr float kBarsBottom = 150;
constexpr float kBarsHeight = 380;
// The chart's full height stands for at least this many minutes, so a single day of 3 minutes is a
// low bar of 38 points and not a full one. It also keeps the scale from being 0 when nobody has
// played and no limit is set.
constexpr int kLeastScaleMinutes = 30;
constexpr engine::Color4B kBarColour{126, 87, 194, 255};
constexpr engine::Color4B kLimitColour{229, 57, 53, 255};
constexpr engine::Color4B kAxisColour{60, 40, 90, 255};

// Settings.
constexpr float kSettingLabelX = 200;
constexpr float kSliderLeft = 470;
constexpr float kSliderWidth = 360;
constexpr float kSliderHeight = 40;
constexpr float kKnobSide = 34;
constexpr engine::Size kSmallButton{120, 56};
// Must stay in ascending order, as nextLimit moves one place along it for each tap; 0 means no
// limit.
constexpr int kLimitSteps[] = {0, 10, 15, 20, 30, 45, 60, 90, 120};

// Children.
constexpr float kRowTop = 530;
constexpr float kRowStep = 112;
constexpr float kRowPictureX = 230;
constexpr float kRowPictureSide = 96;
constexpr engine::Size kRowButton{150, 56};

constexpr float kTitleY = 610;
constexpr float kTitleSize = 26;
constexpr float kTextSize = 19;

bool isChildIndex(int index) {
  return index >= 0 && index < static_cast<int>(progress::Family::instance().children().size());
}

// Pulls an index outside the list to the nearest child. The list must hold at least one: for an
// empty one the clamp's upper bound would be -1, below its lower bound. The reference points into
// the family's list, so don't keep it past a change to that list.
const progress::Child& viewedOf(int index) {
  const auto& children = progress::Family::instance().children();
  return children[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(children.size()) - 1))];
}

// An item's id without its family, as a grown-up reads it: "capital:A" is "A", "number:12" is "12".
std::string shortName(const std::string& item) {
  // Cuts at the first colon; an id without one comes back whole.
  const size_t colon = item.find(':');
  return colon == std::string::npos ? item : item.substr(colon + 1);
}

std::string minutesText(int minutes) {
  return minutes == 0 ? "Off" : std::to_string(minutes) + " min";
}

// The progress of the child viewed, read once per page.
std::string mostHelpLine(const progress::ChildProgress& progress) {
  std::vector<std::pair<std::string, progress::ItemProgress>> helped;
  for (const auto& [item, record] : progress.items)
    if (record.helps > 0 || record.misses > 0) helped.emplace_back(item, record);
  // Most helps first, and among equal helps most misses first: 2 helps and 0 misses come before 1
  // and 5, which come before 1 and 3. Full ties keep the order of progress.items.
  std::stable_sort(helped.begin(), helped.end(), [](const auto& a, const auto& b) {
    return std::pair{a.second.helps, a.second.misses} > std::pair{b.second.helps, b.second.misses};
  });
  std::string line;
  for (size_t i = 0; i < helped.size() && i < kMostHelpShown; ++i)
    line += (line.empty() ? "" : ",  ") + shortName(helped[i].first) + " (" +
            std::to_string(helped[i].second.helps) + " help, " + std::to_string(helped[i].second.misses) +
            " missed)";
  return "Needed most help:  " + (line.empty() ? std::string("nothing yet") : line);
}

// Takes the first six written items in the order of progress.items, not the best or the latest. An
// item never written is passed over without using up a place; one with 2 stars reads "A 2/3".
std::string writingLine(const progress::ChildProgress& progress) {
  std::string line;
  int shown = 0;
  for (const auto& [item, record] : progress.items) {
    if (record.writings == 0 || shown == kWritingsShown) continue;
    line += (line.empty() ? "" : ",  ") + shortName(item) + " " + std::to_string(record.stars) + "/3";
    ++shown;
  }
  return "Written from memory:  " + (line.empty() ? std::string("nothing yet") : line);
}

// Adds up the counts by the part of the key before the colon, so all trains make one number
// whatever follows "train:". A key with none of the four prefixes is not counted.
std::string gamesLine(const progress::ChildProgress& progress) {
  int trains = 0, matching = 0, words = 0, spelling = 0;
  for (const auto& [game, times] : progress.games) {
    if (game.starts_with("train:")) trains += times;
    if (game.starts_with("matching:")) matching += times;
    if (game.starts_with("words:")) words += times;
    if (game.starts_with("spelling:")) spelling += times;
  }
  return "Games finished:  trains " + std::to_string(trains) + ",  matching " + std::to_string(matching) +
         ",  word matching " + std::to_string(words) + ",  words spelt " + std::to_string(spelling);
}

// Moves one step along kLimitSteps and stops at either end: 20 goes up to 30, 120 stays 120, and 0
// stays 0 on the way down. A value not in the table counts as the first step, so 25 goes up to 10
// and down to 0.
int nextLimit(int minutes, int direction) {
  const auto* at = std::find(std::begin(kLimitSteps), std::end(kLimitSteps), minutes);
  auto index = at == std::end(kLimitSteps) ? 0 : at - std::begin(kLimitSteps);
  index = std::clamp<long>(index + direction, 0, static_cast<long>(std::size(kLimitSteps)) - 1);
  return kLimitSteps[index];
}

// The audio player follows a volume at once, as far as the menu's switches let it sound.
void applyMusicVolume() {
  // With the switch off the player gets 0 while the stored volume stays as it is, so the level
  // chosen is not lost.
  engine::AudioPlayer::instance().setMusicVolume(isMusic ? progress::musicVolume() : 0.0f);
}
void applyEffectsVolume() {
  engine::AudioPlayer::instance().setEffectsVolume(isSound ? progress::effectsVolume() : 0.0f);
}

}  // namespace

engine::Scene* GrownUpsCorner::createScene() {
  return sceneWith<GrownUpsCorner>();
}

engine::Scene* GrownUpsCorner::sceneAt(Page page) {
  engine::Scene* scene = createScene();
  // Relies on the corner being the scene's first child. Were it something else, the cast would
  // give null and the scene would come back on the page it opens with.
  if (auto* corner = dynamic_cast<GrownUpsCorner*>(scene->children().front())) corner->showPage(page);
  return scene;
}

GrownUpsCorner* GrownUpsCorner::create() {
  return engine::make<GrownUpsCorner>();
}

// Opens on the child playing; viewed_ may then move to another child without changing who plays.
GrownUpsCorner::GrownUpsCorner()
    : ScreenFrame(kTable),
      viewed_(progress::Family::instance().currentIndex()),
      place_(progress::transfer().defaultPlace()) {}

void GrownUpsCorner::onEnter() {
  ScreenFrame::onEnter();
  progress::savePlayTime();
}

void GrownUpsCorner::placeContent() {
  // The sheet is added to the screen itself and not to content_, so it outlives each rebuild. Its
  // two scales come from the distances between placed edges, so it covers the same area as the
  // positions on it, whatever the window's shape.
  engine::Sprite* sheet =
      createSprite(this, asset::kBordSpelling,
                   layoutPoint((kSheetLeft + kSheetRight) / 2, (kSheetBottom + kSheetTop) / 2), 0, 0);
  const engine::Size size = sheet->contentSize();
  if (size.width > 0 && size.height > 0)
    sheet->setScale((layoutX(kSheetRight) - layoutX(kSheetLeft)) / size.width,
                    (layoutY(kSheetTop) - layoutY(kSheetBottom)) / size.height);
  rebuild();
}

void GrownUpsCorner::showPage(Page page) {
  page_ = page;
  // Clears the last export or import message, so that it does not greet the grown-up on returning
  // to the page. The transfer callbacks call rebuild directly, which keeps the message they have
  // just set.
  status_.clear();
  rebuild();
}

// Replaces the whole page. hots_ and sliders_ point at sprites inside content_, so they are
// emptied together with it, and sliding_ is reset because it is an index into sliders_. Anything
// that must survive a rebuild has to be kept in a member or added to the screen itself.
void GrownUpsCorner::rebuild() {
  if (content_) content_->removeFromParent();
  content_ = engine::Node::create();
  addChild(content_, 1);
  hots_.clear();
  sliders_.clear();
  sliding_ = -1;
  // Must come before the pages are placed, since they read the child at viewed_. After a removal
  // the index can lie past the end: with index 2 viewed and two children left, the page turns to
  // the one playing.
  if (!isChildIndex(viewed_)) viewed_ = progress::Family::instance().currentIndex();
  placeTabs();
  switch (page_) {
    case Page::Progress:
      placeChildColumn();
      placeProgressPage();
      break;
    case Page::Time:
      placeChildColumn();
      placeTimePage();
      break;
    case Page::Settings:
      placeChildColumn();
      placeSettingsPage();
      break;
    case Page::Children:
      placeChildrenPage();
      break;
    case Page::Transfer:
      placeTransferPage();
      break;
  }
}

// The order of the calls matters: onTouchBegan takes the first sprite hit, so where two overlap
// the one added earlier wins. The tabs are added before any page's own buttons.
void GrownUpsCorner::addHot(engine::Sprite* sprite, std::function<void()> action) {
  hots_.push_back({sprite, std::move(action)});
}

corner::TextButton GrownUpsCorner::addButton(const std::string& text, engine::Vec2 at, engine::Size size,
                                             bool lit, std::function<void()> action) {
  corner::TextButton button = corner::placeButton(content_, text, at, size, lit);
  addHot(button.face, std::move(action));
  return button;
}

void GrownUpsCorner::placeTabs() {
  for (size_t i = 0; i < std::size(kTabs); ++i) {
    const Page page = kTabs[i].page;
    addButton(kTabs[i].name, {kFirstTabX + static_cast<float>(i) * kTabSpacing, kTabY}, kTabSize,
              page == page_, [this, page] { showPage(page); });
  }
}

// The pictures stand at 600, 460, 320 and so on downwards. A tap only changes whose pages are
// shown; the child playing stays the same.
void GrownUpsCorner::placeChildColumn() {
  const auto& children = progress::Family::instance().children();
  for (size_t i = 0; i < children.size(); ++i) {
    const float y = kColumnTop - static_cast<float>(i) * kColumnStep;
    if (static_cast<int>(i) == viewed_) {
      // The glow is 94 points square, 5 beyond the picture's square on each side.
      const float side = kColumnSide + 10;
      corner::placeBar(content_, {kColumnX, y - side / 2}, {side, side}, corner::kChosenGlow);
    }
    engine::Sprite* picture = corner::placePicture(content_, progress::childPicture(children[i].picture),
                                                   {kColumnX, y}, kColumnSide);
    corner::placeText(content_, children[i].name, {kColumnX, y - kColumnNameBelow}, 16);
    addHot(picture, [this, i] {
      viewed_ = static_cast<int>(i);
      rebuild();
    });
  }
}

void GrownUpsCorner::placeProgressPage() {
  const progress::Child& child = viewedOf(viewed_);
  int finished = 0, total = 0;
  // Counts every tile of the chart, and as finished those traced at least once. An item with no
  // record yet counts as not traced; contains is asked first because at would throw for it.
  for (const ChartRow& row : kChartRows)
    for (int n = row.first; n <= row.last; ++n, ++total)
      if (child.progress.items.contains(row.item(n)) && child.progress.items.at(row.item(n)).traced > 0)
        ++finished;
  corner::placeText(
      content_, child.name + ":  " + std::to_string(finished) + " of " + std::to_string(total) + " traced",
      {580, kTitleY}, kTitleSize);
  placeChart(kChartTop);
  // One row step below the last row, raised by 18: 560 - 56 * 6 + 18 = 242, so the legend follows
  // when a row is added to the chart.
  const float legendY = kChartTop - kChartRowStep * static_cast<float>(std::size(kChartRows)) + 18;
  corner::placeBar(content_, {262, legendY - 3}, kMark, kFinished);
  corner::placeText(content_, "finished", {300, legendY}, 16, corner::kInk, true);
  corner::placeBar(content_, {452, legendY - 3}, kMark, kHelped);
  corner::placeText(content_, "needed help", {490, legendY}, 16, corner::kInk, true);
  corner::placeText(content_, "faded: not yet", {660, legendY}, 16, corner::kInk, true);
  corner::placeText(content_, mostHelpLine(child.progress), {200, 180}, 16, corner::kInk, true);
  corner::placeText(content_, writingLine(child.progress), {200, 140}, 16, corner::kInk, true);
  corner::placeText(content_, gamesLine(child.progress), {200, 100}, 16, corner::kInk, true);
}

void GrownUpsCorner::placeChart(float top) {
  const progress::ChildProgress& progress = viewedOf(viewed_).progress;
  for (size_t r = 0; r < std::size(kChartRows); ++r) {
    const ChartRow& row = kChartRows[r];
    const float y = top - static_cast<float>(r) * kChartRowStep;
    for (int n = row.first; n <= row.last; ++n) {
      // The place in the row counts, not the number itself, so that 14 starts its row at 214 just
      // as 1 does.
      const float x = kChartLeft + static_cast<float>(n - row.first) * kChartStep;
      engine::Sprite* tile = corner::placePicture(content_, fileName(row.format, n), {x, y}, kChartTile);
      const auto found = progress.items.find(row.item(n));
      // A record alone is not enough: an item tried and missed but never traced has one, yet stays
      // faded and gets no mark.
      if (found == progress.items.end() || found->second.traced == 0) {
        tile->setOpacity(kNotYetOpacity);
        continue;
      }
      // One help is enough for the orange mark, however often the item was traced since; misses
      // alone leave it green.
      const bool helped = found->second.helps > 0;
      // The mark's bottom lies 30 below the tile's centre and its top 24 below, leaving 3 points
      // under the tile's edge at 21.
      corner::placeBar(content_, {x, y - kChartTile / 2 - 9}, kMark, helped ? kHelped : kFinished);
    }
  }
}

void GrownUpsCorner::placeTimePage() {
  const progress::Child& child = viewedOf(viewed_);
  const bool playing = viewed_ == progress::Family::instance().currentIndex();
  corner::placeText(content_, child.name + ":  minutes played, the last two weeks", {580, kTitleY},
                    kTitleSize);
  std::array<int, kDaysShown> minutes{};
  for (int day = 0; day < kDaysShown; ++day) {
    const auto found = child.progress.days.find(progress::dayName(day));
    int seconds = found == child.progress.days.end() ? 0 : found->second;
    // For the child playing, today's figure is taken from secondsPlayed instead of the record read
    // above. The other children, and all earlier days, come from their records.
    if (playing && day == 0) seconds = progress::secondsPlayed(0);
    // Whole minutes only: 119 seconds show as 1, and 59 as 0, which gets no bar.
    minutes[static_cast<size_t>(day)] = seconds / 60;
  }
  const int limit = child.progress.settings.dailyLimitMinutes;
  // The full height stands for the largest of 30 minutes, the limit and the longest day. With a
  // limit of 60 and a longest day of 45 the scale is 60, so that day's bar is 380 * 45 / 60 = 285
  // high. Neither a bar nor the limit line can then rise above the chart.
  const int scale = std::max({kLeastScaleMinutes, limit, *std::max_element(minutes.begin(), minutes.end())});
  for (int i = 0; i < kDaysShown; ++i) {
    const int day = kDaysShown - 1 - i;  // oldest on the left, today on the right
    const int value = minutes[static_cast<size_t>(day)];
    const float x = kBarsLeft + static_cast<float>(i) * kBarStep;
    const float height = kBarsHeight * static_cast<float>(value) / static_cast<float>(scale);
    if (value > 0) corner::placeBar(content_, {x, kBarsBottom}, {kBarWidth, height}, kBarColour);
    corner::placeText(content_, std::to_string(value), {x, kBarsBottom + height + 14}, 15);
    const std::string date = progress::dayName(day);
    // Drops the first eight characters of the day's name to leave the day of the month. dayName
    // must give at least eight, as substr throws when the start lies past the end.
    corner::placeText(content_, day == 0 ? "today" : date.substr(8), {x, kBarsBottom - 18}, 15);
  }
  // Reaches half a step past the outer bars, from 195 to 951.
  corner::placeSpan(content_, kBarsLeft - kBarStep / 2, kBarsLeft + kBarStep * (kDaysShown - 0.5f),
                    kBarsBottom - 2, 2, kAxisColour);
  if (limit > 0) {
    // Measured on the same scale as the bars, so a bar that touches the line has used up the
    // limit. When the limit itself sets the scale, the line lies at the top, at 530.
    const float y = kBarsBottom + kBarsHeight * static_cast<float>(limit) / static_cast<float>(scale);
    corner::placeSpan(content_, kBarsLeft - kBarStep / 2, kBarsLeft + kBarStep * (kDaysShown - 0.5f), y, 3,
                      kLimitColour);
    corner::placeText(content_, "daily limit " + minutesText(limit), {kBarsLeft + kBarStep * 6.5f, y + 16},
                      15, corner::kInk);
  }
}

void GrownUpsCorner::placeSettingsPage() {
  const progress::Child& child = viewedOf(viewed_);
  corner::placeText(content_, "For everyone on this device", {580, kTitleY}, kTitleSize);
  placeSlider(true, 550);
  placeSlider(false, 475);
  corner::placeText(content_, "For " + child.name, {580, 405}, kTitleSize);
  // Copied so that the buttons change the child the page was built for.
  const int index = viewed_;
  // Each button takes a copy of this function, as the original is gone once the page has been
  // placed. It stores the edit, refreshes the globals and rebuilds last, so that the new page
  // shows the stored value.
  const auto change = [this, index](auto edit) {
    progress::Family& family = progress::Family::instance();
    family.update(index, edit);
    // The globals follow the settings of the child playing.
    progress::chooseChild(family.currentIndex());
    rebuild();
  };
  const progress::ChildSettings& settings = child.progress.settings;
  corner::placeText(content_, "Left hand", {kSettingLabelX, 340}, kTextSize + 2, corner::kInk, true);
  // Half the button's width is added so that its left edge lines up with the sliders at 470.
  addButton(settings.leftHanded ? "On" : "Off", {kSliderLeft + kSmallButton.width / 2, 340}, kSmallButton,
            settings.leftHanded, [change] {
              // Flips the value found in the record at the time of the tap, not the one read when
              // the page was built.
              change([](progress::ChildProgress& p) { p.settings.leftHanded = !p.settings.leftHanded; });
            });
  corner::placeText(content_, "Write from memory", {kSettingLabelX, 270}, kTextSize + 2, corner::kInk, true);
  addButton(
      settings.writeFromMemory ? "On" : "Off", {kSliderLeft + kSmallButton.width / 2, 270}, kSmallButton,
      settings.writeFromMemory, [change] {
        change([](progress::ChildProgress& p) { p.settings.writeFromMemory = !p.settings.writeFromMemory; });
      });
  corner::placeText(content_, "Daily time limit", {kSettingLabelX, 200}, kTextSize + 2, corner::kInk, true);
  addButton("-", {kSliderLeft + 30, 200}, {60, 56}, false, [change] {
    change([](progress::ChildProgress& p) {
      p.settings.dailyLimitMinutes = nextLimit(p.settings.dailyLimitMinutes, -1);
    });
  });
  corner::placeText(content_, minutesText(settings.dailyLimitMinutes), {kSliderLeft + 130, 200},
                    kTextSize + 2);
  addButton("+", {kSliderLeft + 230, 200}, {60, 56}, false, [change] {
    change([](progress::ChildProgress& p) {
      p.settings.dailyLimitMinutes = nextLimit(p.settings.dailyLimitMinutes, 1);
    });
  });
  corner::placeText(content_, "Once it is reached, a calm \"time to rest\" screen follows the game in hand.",
                    {kSettingLabelX, 120}, 15, corner::kInk, true);
}

// Places one slider and stores it for the touch handlers. The knob's centre runs from 487 at 0
// percent over 650 at 50 to 813 at 100; slideTo must use the same two ends, or the knob would jump
// when touched.
void GrownUpsCorner::placeSlider(bool music, float y) {
  const progress::Volumes& volumes = progress::Family::instance().volumes();
  const int percent = music ? volumes.music : volumes.effects;
  corner::placeText(content_, music ? "Music volume" : "Effects volume", {kSettingLabelX, y}, kTextSize + 2,
                    corner::kInk, true);
  Slider slider;
  slider.music = music;
  slider.track = createSprite(content_, asset::kPlat, layoutPoint(kSliderLeft + kSliderWidth / 2, y), 0, 1);
  const engine::Size track = slider.track->contentSize();
  if (track.width > 0 && track.height > 0)
    slider.track->setScale(kSliderWidth * baseScale() / track.width,
                           kSliderHeight * baseScale() / track.height);
  // The knob travels inside the track, so that it always lies on it.
  const float knobX =
      kSliderLeft + kKnobSide / 2 + (kSliderWidth - kKnobSide) * static_cast<float>(percent) / 100;
  slider.knob = corner::placePicture(content_, asset::kBtnLit, {knobX, y}, kKnobSide);
  slider.value = corner::placeText(content_, std::to_string(percent) + "%",
                                   {kSliderLeft + kSliderWidth + 50, y}, kTextSize);
  sliders_.push_back(slider);
}

// Turns the touch's x back into a percentage, working in window coordinates because the touch
// comes in them. Where one design point is one window point, x 650 gives (650 - 487) / 326 * 100 =
// 50. Adding 0.5 rounds to the nearest percent, and the clamp holds a finger beyond either end at
// 0 or 100.
void GrownUpsCorner::slideTo(Slider& slider, engine::Vec2 point) {
  const float left = layoutX(kSliderLeft + kKnobSide / 2);
  const float width = layoutX(kSliderLeft + kSliderWidth - kKnobSide / 2) - left;
  const int percent = std::clamp(static_cast<int>((point.x - left) / width * 100 + 0.5f), 0, 100);
  // Starts from both current volumes and replaces one, so the other slider's value is kept.
  progress::Volumes volumes = progress::Family::instance().volumes();
  (slider.music ? volumes.music : volumes.effects) = percent;
  // Called for every move of the finger, hence the false; onTouchEnded calls setVolumes once more
  // without it when the drag is over.
  progress::Family::instance().setVolumes(volumes, false);
  slider.music ? applyMusicVolume() : applyEffectsVolume();
  slider.knob->setPositionX(left + width * static_cast<float>(percent) / 100);
  slider.value->setString(std::to_string(percent) + "%");
}

void GrownUpsCorner::placeChildrenPage() {
  progress::Family& family = progress::Family::instance();
  const auto& children = family.children();
  corner::placeText(content_, "The children who play here", {580, kTitleY}, kTitleSize);
  for (size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    const float y = kRowTop - static_cast<float>(i) * kRowStep;
    const progress::Child& child = children[i];
    engine::Sprite* picture = corner::placePicture(content_, progress::childPicture(child.picture),
                                                   {kRowPictureX, y}, kRowPictureSide);
    // The action keeps the index and looks the child up again when tapped, as a reference into the
    // list might no longer hold by then.
    addHot(picture, [this, index] {
      const progress::Child& shown = progress::Family::instance().children()[static_cast<size_t>(index)];
      // Pictures are numbered from 1, and the remainder is taken before adding 1: the last number
      // leads back to 1, any other to the next.
      progress::Family::instance().setPicture(index, shown.picture % progress::kChildPictureCount + 1);
      rebuild();
    });
    corner::placeText(content_, child.name + (index == family.currentIndex() ? "  (playing)" : ""),
                      {kRowPictureX + 80, y + 12}, kTextSize + 4, corner::kInk, true);
    corner::placeText(content_, "tap the picture to change it", {kRowPictureX + 80, y - 22}, 14, corner::kInk,
                      true);
    addButton("Rename", {700, y}, kRowButton, false, [this, index] {
      askName("A new name", progress::Family::instance().children()[static_cast<size_t>(index)].name,
              [this, index](const std::string& name) {
                progress::Family::instance().rename(index, name);
                rebuild();
              });
    });
    // The last child gets no Remove button, so the list cannot be emptied here; viewedOf needs at
    // least one child.
    if (children.size() > 1)
      addButton("Remove", {870, y}, kRowButton, false, [this, index] {
        const std::string name = progress::Family::instance().children()[static_cast<size_t>(index)].name;
        confirm("Remove " + name + ", with all the progress?", [this, index] {
          progress::Family::instance().remove(index);
          // The removal may have shifted the indexes or taken the child playing, so the current
          // one is chosen again before the page is rebuilt.
          progress::chooseChild(progress::Family::instance().currentIndex());
          rebuild();
        });
      });
  }
  // The button takes the free row under the last child, at 306 when there are two, and is left out
  // once the list is full.
  if (children.size() < progress::Family::kMostChildren)
    addButton("Add a child", {580, kRowTop - kRowStep * static_cast<float>(children.size())}, {220, 60}, true,
              [this] {
                askName("The new child's name", "", [this](const std::string& name) {
                  progress::Family& family = progress::Family::instance();
                  // The new child starts with the picture numbered one above the present count:
                  // the third child gets picture 3.
                  family.add(name, static_cast<int>(family.children().size()) + 1);
                  rebuild();
                });
              });
}

void GrownUpsCorner::placeTransferPage() {
  corner::placeText(content_, "Everyone's progress, to keep or to take to another device", {580, kTitleY},
                    kTitleSize - 4);
  // The file line and its Change button appear only where transfers go by a named place. Export
  // and import pass place_ on either way.
  const bool namesPlace = progress::transfer().namesPlace();
  if (namesPlace) {
    corner::placeText(content_, "File:", {200, 540}, kTextSize + 2, corner::kInk, true);
    corner::placeText(content_, place_, {270, 540}, kTextSize - 3, corner::kInk, true);
    addButton("Change", {580, 470}, {170, 58}, false, [this] {
      askName("Where to save and load", place_, [this](const std::string& place) {
        // An empty answer keeps the former place.
        if (!place.empty()) place_ = place;
        rebuild();
      });
    });
  }
  addButton("Export", {440, 360}, {190, 64}, true, [this] { exportProgress(); });
  // Importing replaces all the children, so it asks first; exporting changes nothing here and
  // starts at once.
  addButton("Import", {720, 360}, {190, 64}, false,
            [this] { confirm("Replace these children with the file's?", [this] { importProgress(); }); });
  corner::placeText(content_, status_, {580, 260}, kTextSize - 2);
  corner::placeText(content_, "Nothing leaves this device unless you export it.", {580, 150}, 15);
}

void GrownUpsCorner::exportProgress() {
  // The answer may come after the grown-up has left this screen. The callback holds only a weak
  // pointer to alive_, so it doesn't keep the screen in being, and must check it before touching
  // any member through this.
  const std::weak_ptr<bool> alive = alive_;
  progress::transfer().save(place_, progress::Family::instance().exportText(),
                            [this, alive](bool saved, const std::string& error) {
                              if (alive.expired()) return;
                              status_ = saved ? "Saved to " + place_ : "Could not save: " + error;
                              rebuild();
                            });
}

void GrownUpsCorner::importProgress() {
  const std::weak_ptr<bool> alive = alive_;
  progress::transfer().load(place_, [this, alive](std::optional<std::string> text, const std::string& error) {
    if (alive.expired()) return;
    // Begins with the loader's error, which stands if no text came; importText gets the same
    // string to report what is wrong with a text that did come.
    std::string fault = error;
    if (text && progress::Family::instance().importText(*text, fault)) {
      // The old indexes mean nothing in the new list, so both the child playing and the child
      // viewed go to the first one. The volumes came with the file too, hence the calls to the
      // player. When loading fails, none of this is touched and only the message changes.
      progress::chooseChild(0);
      applyMusicVolume();
      applyEffectsVolume();
      viewed_ = 0;
      // An upload's file is the one the grown-up picked, whatever its name.
      status_ = "Loaded " + std::to_string(progress::Family::instance().children().size()) + " children" +
                (progress::transfer().namesPlace() ? " from " + place_ : "");
    } else {
      status_ = "Could not load: " + fault;
    }
    rebuild();
  });
}

void GrownUpsCorner::askName(const std::string& prompt, const std::string& name,
                             std::function<void(const std::string&)> done) {
  // The kind of entry follows the page open at the time of the call: a path on the transfer page,
  // a child's name elsewhere.
  auto* entry = TextEntry::create(prompt, name,
                                  page_ == Page::Transfer ? TextEntry::Kind::Path : TextEntry::Kind::Name);
  entry->setOnDone(std::move(done));
  // Added to the screen and not to content_, because done usually calls rebuild, which would
  // otherwise remove the entry while its own callback runs.
  addChild(entry, kTextEntryTag, kTextEntryTag);
}

void GrownUpsCorner::confirm(const std::string& question, std::function<void()> yes) {
  auto* box = ConfirmBox::create(question);
  box->setOnYes(std::move(yes));
  // Kept outside content_ for the same reason as the text entry: the yes action may rebuild the
  // page while the box is still handling the tap.
  addChild(box, kPopupTag, kPopupTag);
}

bool GrownUpsCorner::overlaid() const {
  return hasPopup() || hasTextEntry(*this);
}

// Tries the targets in a fixed order: an open box blocks everything, then come the back button,
// the sliders and the hot sprites. Each touch sets off one thing at most.
bool GrownUpsCorner::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (overlaid()) return true;
  if (touchBack(location_)) return true;
  for (size_t i = 0; i < sliders_.size(); ++i) {
    const bool onKnob = isHit(*sliders_[i].knob, *this, location_);
    if (!onKnob && !isHit(*sliders_[i].track, *this, location_)) continue;
    // The knob clicks as a button does; the track only moves it there.
    if (onKnob) TapSound();
    sliding_ = static_cast<int>(i);
    slideTo(sliders_[i], location_);
    return true;
  }
  for (const Hot& hot : hots_) {
    if (!isHit(*hot.sprite, *this, location_)) continue;
    TapSound();
    corner::pulse(hot.sprite);
    const std::function<void()> action = hot.action;  // the page may be rebuilt under it
    action();
    // Leaves the loop at once: the action may have emptied hots_, so neither hot nor the loop may
    // be used again.
    return true;
  }
  return true;
}

void GrownUpsCorner::onTouchMoved(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  // The drag goes on when the finger leaves the track, since only sliding_ is checked and not the
  // position. The index is valid because rebuild sets it to -1 whenever it empties sliders_.
  if (sliding_ >= 0 && !overlaid()) slideTo(sliders_[static_cast<size_t>(sliding_)], location_);
}

void GrownUpsCorner::onTouchEnded(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (sliding_ < 0) return;
  sliding_ = -1;
  // Hands over the volumes unchanged, this time without the false passed during the drag. Touches
  // that were not on a slider have returned above.
  progress::Family::instance().setVolumes(progress::Family::instance().volumes());
}

void GrownUpsCorner::onKeyReleased(engine::KeyCode key) {
  // While a text entry is open the key goes no further, so the back key cannot leave the screen in
  // the middle of typing. A confirm box doesn't stop it here, as it is closed through the screen's
  // own back key.
  if (hasTextEntry(*this)) return;
  ScreenFrame::onKeyReleased(key);
}
