// Every screen with the files it loads removed, emptied or filled with garbage: it still opens, plays and
// leaves, and the engine gives one warning naming each damaged file that it tried to load.
//
// What a screen loads is not listed here: a first visit with every file intact watches the private resources
// folder for the files opened, and those are the screen's group. The group is then damaged as a whole, in
// each way in turn, and the visit repeated move for move. A damaged file can hide another (a picture that is
// not there cannot be tapped for its sound), so the files the damaged visit did not try are damaged again
// on their own in a further visit, until every file of the group has been tried.
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/base/clock.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/store.h"
#include "engine/director.h"
#include "engine/platform/sdl_audio_backend.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/texture.h"
#include "engine/render/truetype_font.h"
#include "engine/scene/particle_system.h"
#include "matching/matching_rules.h"
#include "phonics/phonics_boards.h"
#include "sequence/sequence_rules.h"
#include "spelling/spelling_lists.h"
#include "tests/game/support/screen_cases.h"
#include "tests/game/support/shell_fixture.h"
#include "tests/game/support/tap_targets.h"
#include "tests/game/tracing/tracing_driver.h"
#include "toolkit/picture_density.h"
#include "toolkit/pixel_collision.h"
#include "tracing/stroke_tables.h"

namespace {

namespace fs = std::filesystem;
using screen_cases::Screen;
using tracing::Kind;

// Big steps keep the software rasteriser's share small; the screens' actions only need to run their course.
constexpr double kFrame = 1.0 / 15;
constexpr double kSettleSeconds = 2;
// The train drives in for 4 s, and touches wait for it.
constexpr double kDriveInSeconds = 4.5;
// A traced item's finish starts a second after its last segment.
constexpr double kFinishDelaySeconds = 1.5;
constexpr double kFinishSeconds = 5;
constexpr int kDragMoves = 8;
constexpr double kLeaveSeconds = 1;
constexpr size_t kMostTaps = 8;
constexpr int kWindowWidth = 512, kWindowHeight = 384;
// Just big enough for the sharper pictures: 1.33 screen pixels a picture point.
constexpr int kDenseWindowWidth = 1366, kDenseWindowHeight = 1024;
// The sharper pictures go through one path whatever the picture, so a screen of each kind is enough for them.
constexpr const char* kDenseCases[] = {"Main",           "MainLevel",       "AbcSelectionCapitals",
                                       "Capital1",       "Small1",          "Number1",
                                       "LetterPhonics1", "NumberPhonics1",  "MatchingPictures",
                                       "MatchingPanel",  "SpellingAnimal1", "WordMatchingPanel",
                                       "AnimalPictures", "LetterTrain"};
constexpr int64_t kClockTicks = 1'000'000;
// Taps that leave the screen end the visit, so the play taps everything else first.
constexpr const char* kLeavingButtons[] = {"btn_back.png", "btn_home.png", "btn_next.png", "btn_level.png"};

enum class Damage { Removed, Emptied, Garbage };
constexpr Damage kDamages[] = {Damage::Removed, Damage::Emptied, Damage::Garbage};

const char* nameOf(Damage damage) {
  constexpr const char* kNames[] = {"removed", "emptied", "garbage"};
  return kNames[static_cast<int>(damage)];
}

// How a visit plays a screen: taps on what it shows, a stroke traced and the finish, or the train's card.
enum class Play { Taps, Trace, Train };

// One screen to visit: how it is built and played, and the clock and seed that it is dealt with.
struct Case {
  std::string name;
  Screen screen;
  Play play = Play::Taps;
  std::optional<Kind> tracing;
  int64_t clock = kClockTicks;
  // On a window big enough for the sharper pictures, which then are the ones loaded.
  bool dense = false;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The screens that show one item: every item of theirs gets a case, so that every item's files are tried.
// The animals' picture view shows drawings of its own, so each animal is spelled to see its picture; the
// other categories' pictures are all on their views.
struct ItemScreens {
  engine::Scene* (*scene)();
  const char* name;
  int first, last;
  std::optional<Kind> tracing;
};

// Number matching deals three of its numbers by the clock: boards dealt at these ticks show every number.
std::vector<int64_t> clocksShowingEveryNumber() {
  const int count = matching::itemCount(matching::Game::Numbers);
  std::set<int32_t> shown;
  std::vector<int64_t> clocks;
  for (int64_t ticks = kClockTicks; static_cast<int>(shown.size()) < count; ++ticks) {
    engine::Clock::instance().useVirtual(ticks);
    bool showsMore = false;
    for (const int32_t item : matching::dealItems(count).left) showsMore |= shown.insert(item).second;
    if (showsMore) clocks.push_back(ticks);
  }
  engine::Clock::instance().useSystem();
  return clocks;
}

std::vector<Case> allCases() {
  using screen_cases::inCategory;
  const ItemScreens families[] = {
      {AbcdCapital::createScene, "Capital", 1, tracing::itemCount(Kind::Capital), Kind::Capital},
      {AbcdSmall::createScene, "Small", 1, tracing::itemCount(Kind::Small), Kind::Small},
      {numberTraceing::createScene, "Number", 1, tracing::itemCount(Kind::Number), Kind::Number},
      {AbcPhoniceScreen::createScene, "LetterPhonics", 1, phonics::kLetters, std::nullopt},
      {NumberPhoniceScreen::createScene, "NumberPhonics", 1, phonics::kNumbers, std::nullopt},
      {inCategory<screen_cases::kAnimal, SpellingTest::createScene>, "SpellingAnimal", 0,
       static_cast<int>(spelling::kAnimalWords.size()) - 1, std::nullopt},
  };
  std::vector<Case> cases;
  std::set<engine::Scene* (*)()> expanded;
  for (const Screen& screen : screen_cases::kScreens) {
    const auto family = std::find_if(std::begin(families), std::end(families),
                                     [&](const ItemScreens& f) { return f.scene == screen.scene; });
    if (family != std::end(families)) {
      if (!expanded.insert(family->scene).second) continue;
      for (int item = family->first; item <= family->last; ++item) {
        Screen one = screen;
        one.whichNumber = item;
        const Play play = family->tracing ? Play::Trace : Play::Taps;
        cases.push_back({family->name + std::to_string(item), one, play, family->tracing});
      }
    } else if (screen.scene == MatchingView::createScene && screen.whichGame == kNumberMatching) {
      int board = 0;
      for (const int64_t clock : clocksShowingEveryNumber())
        cases.push_back({screen.name + std::to_string(++board), screen, Play::Taps, std::nullopt, clock});
    } else {
      const Play play = screen.scene == SequenceGame::createScene ? Play::Train : Play::Taps;
      cases.push_back({screen.name, screen, play, std::nullopt});
    }
  }
  for (const char* name : kDenseCases) {
    const auto found =
        std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return c.name == name; });
    Case dense = *found;
    dense.name += "Dense";
    dense.dense = true;
    cases.push_back(dense);
  }
  return cases;
}

// A private copy of the resources (hard links where it can): its files can be damaged and mended.
class ResourceCopy final {
 public:
  explicit ResourceCopy(const fs::path& original)
      : original_(original),
        folder_(fs::path(::testing::TempDir()) / ("plumvale_damaged_" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original_)) {
      const std::string name = fs::relative(entry.path(), original_).generic_string();
      if (entry.is_directory())
        fs::create_directories(folder_ / name);
      else if (entry.is_regular_file())
        link(name);
    }
  }
  ~ResourceCopy() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  ResourceCopy(const ResourceCopy&) = delete;
  ResourceCopy& operator=(const ResourceCopy&) = delete;

  const fs::path& folder() const { return folder_; }

  void damage(const std::string& file, Damage damage) {
    fs::remove(folder_ / file);
    damaged_.insert(file);
    if (damage == Damage::Removed) return;
    std::ofstream out(folder_ / file, std::ios::binary);
    if (damage == Damage::Emptied) return;
    // As long as the file was, so that a reader that trusts the size still finds nothing it can use.
    std::mt19937 bytes(static_cast<unsigned>(std::hash<std::string>{}(file)));
    for (uintmax_t i = fs::file_size(original_ / file); i > 0; --i) out.put(static_cast<char>(bytes()));
  }

  void mendAll() {
    for (const std::string& file : damaged_) {
      fs::remove(folder_ / file);
      link(file);
    }
    damaged_.clear();
  }

 private:
  void link(const std::string& file) {
    std::error_code error;
    fs::create_hard_link(original_ / file, folder_ / file, error);
    if (error) fs::copy_file(original_ / file, folder_ / file);
  }

  fs::path original_;
  fs::path folder_;
  std::set<std::string> damaged_;
};

// The names of the files opened in a folder and its subfolders ("2x/ball.png"), as the kernel reports them.
class OpenedFiles final {
 public:
  explicit OpenedFiles(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) return;
    prefixes_[inotify_add_watch(fd_, folder.c_str(), IN_OPEN)] = "";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_directory())
        prefixes_[inotify_add_watch(fd_, entry.path().c_str(), IN_OPEN)] =
            fs::relative(entry.path(), folder).generic_string() + "/";
  }
  ~OpenedFiles() {
    if (fd_ >= 0) close(fd_);
  }
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;

  bool watching() const { return fd_ >= 0; }

  // The files opened since the last take.
  std::set<std::string> take() {
    std::set<std::string> names;
    alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && (event->mask & IN_ISDIR) == 0) names.insert(prefixes_[event->wd] + event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return names;
  }

 private:
  int fd_;
  std::map<int, std::string> prefixes_;
};

// What one visit of a screen did.
struct Visit {
  std::set<std::string> opened;
  std::vector<std::string> warnings;
  // Where the play tapped, window points (origin top-left); the damaged visits tap the same.
  std::vector<engine::Vec2> taps;
};

// The warnings that name `file`, quoted as every warning quotes the files it names.
size_t warningsNaming(const std::vector<std::string>& warnings, const std::string& file) {
  return static_cast<size_t>(std::count_if(warnings.begin(), warnings.end(), [&](const std::string& warning) {
    return warning.find("'" + file + "'") != std::string::npos;
  }));
}

// "ball.png" for the sharper "2x/ball.png"; none for any other file.
std::optional<std::string> usualPictureOf(const std::string& file) {
  const std::string folder = std::string(kDensePictureFolder) + "/";
  if (!file.starts_with(folder)) return std::nullopt;
  return file.substr(folder.size());
}

std::string joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

class DamagedAssets : public shell_test::ShellTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    if (GetParam().dense) {
      engine::test::ensureGlContext(kDenseWindowWidth, kDenseWindowHeight);
      usePictureDensity();
    } else {
      engine::test::ensureGlContext(kWindowWidth, kWindowHeight);
    }
    engine::setResourceRoot(copy_.folder().string());
    // The mixer decodes every sound for real, as on the device: garbage is found out.
    engine::AudioPlayer::instance().setBackend(engine::makeSdlAudioBackend());
  }
  void TearDown() override {
    engine::Director::instance().reset();
    forgetLoadedFiles();
    engine::AudioPlayer::instance().setBackend(nullptr);
    engine::TextureCache::instance().setDenseSet({});
    engine::Clock::instance().useSystem();
    engine::setResourceRoot(PLUMVALE_RESOURCES);
    ShellTest::TearDown();
  }

  // Every cache of loaded files starts empty, so that the next visit reads every file again.
  static void forgetLoadedFiles() {
    engine::TextureCache::instance().clear();
    engine::TrueTypeFont::clearCache();
    engine::BitmapFont::clearCache();
    engine::ParticleSystem::clearCache();
    PixelCollision::destroyInstance();
    engine::AudioPlayer::instance().setBackend(engine::makeSdlAudioBackend());
  }

  // Opens the screen afresh, plays it and leaves it; `taps` replays an earlier visit's taps.
  Visit visit(const Case& c, const std::vector<engine::Vec2>* taps) {
    engine::Director::instance().reset();
    forgetLoadedFiles();
    engine::Clock::instance().useVirtual(c.clock);
    // A seed of its own for every screen, so that the random praises differ from screen to screen.
    engine::Random::instance().seed(std::hash<std::string>{}(c.name));
    fs::remove_all(storeFolder_);
    engine::Store::instance().open(storeFolder_);
    // The globals as at launch: a finish moves some of them on (the train's next block).
    resetGlobals();
    whichGame = c.screen.whichGame;
    whichNumber = c.screen.whichNumber;
    opened_.take();
    engine::takeWarnings();

    visit_ = {};
    engine::Director::instance().runWithScene(c.screen.scene());
    keep();
    runFor(kSettleSeconds);
    switch (c.play) {
      case Play::Taps:
        tapAround(taps);
        break;
      case Play::Trace:
        traceAndFinish(*c.tracing, c.screen.whichNumber);
        break;
      case Play::Train:
        bringTheMissingCard();
        break;
    }
    if (!leaving()) {
      pressBack();
      keep();
      runFor(kLeaveSeconds);
    }
    engine::Director::instance().reset();
    keep();
    return std::move(visit_);
  }

  ResourceCopy copy_{PLUMVALE_RESOURCES};
  OpenedFiles opened_{copy_.folder()};

 private:
  // A fade to another screen has begun: the visit is over.
  static bool leaving() { return engine::Director::instance().pendingScene() != nullptr; }

  void keep() {
    // The frame that starts the fade to another screen has built that screen: what it opened is the other
    // screen's.
    std::set<std::string> opened = opened_.take();
    if (!leaving()) visit_.opened.merge(opened);
    for (std::string& warning : engine::takeWarnings()) visit_.warnings.push_back(std::move(warning));
  }

  void runFor(double seconds) {
    for (double t = 0; t < seconds && !leaving(); t += kFrame) {
      runFrames(1, kFrame);
      keep();
    }
  }

  // Every stroke as a child draws it; when damaged pictures keep the item from being finished, the finish
  // comes anyway, so that what it shows and plays is loaded too.
  void traceAndFinish(Kind kind, int item) {
    for (int stroke = 1; stroke <= tracing::strokeCount(kind, item); ++stroke) {
      tracing::test::drag(tracing::test::strokeTouches(kind, item, stroke, 4));
      keep();
    }
    runFor(kFinishDelaySeconds);
    auto* layer = tracing::test::runningLayer<TracingLayer>();
    if (layer != nullptr && !layer->isFinished()) layer->GameDone();
    keep();
    runFor(kFinishSeconds);
  }

  // The right card dragged onto the empty wagon, once the train has stopped, and the block's finish.
  void bringTheMissingCard() {
    runFor(kDriveInSeconds - kSettleSeconds);
    auto* game = dynamic_cast<SequenceGame*>(screen());
    ASSERT_NE(game, nullptr);
    const engine::Sprite* right = nullptr;
    const engine::Sprite* wagon = nullptr;
    for (int k = 0; k < sequence::kChoices; ++k)
      if (game->choiceCard(k)->tag() == game->missingValue()) right = game->choiceCard(k);
    for (int i = 0; i < sequence::kTrainCards; ++i)
      if (!game->trainCard(i)->isVisible()) wagon = game->trainCard(i);
    ASSERT_TRUE(right && wagon);
    const engine::Vec2 from = centreInView(*right), to = centreInView(*wagon);
    auto& input = engine::Director::instance().inputQueue();
    input.pushTouch(engine::TouchPhase::Began, 0, from);
    for (int i = 1; i <= kDragMoves; ++i) {
      const float t = static_cast<float>(i) / kDragMoves;
      runFrames(1, kFrame);
      input.pushTouch(engine::TouchPhase::Moved, 0,
                      {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    input.pushTouch(engine::TouchPhase::Ended, 0, to);
    keep();
    runFor(kFinishSeconds);
  }

  // A tap on each picture the screen shows, the buttons that leave it last.
  void tapAround(const std::vector<engine::Vec2>* taps) {
    visit_.taps = taps ? *taps : tapsOn(*engine::Director::instance().runningScene());
    for (const engine::Vec2 point : visit_.taps) {
      if (leaving()) return;
      tapAt(point);
      keep();
      runFor(2 * kFrame);
    }
  }

  static std::vector<engine::Vec2> tapsOn(const engine::Scene& scene) {
    std::vector<engine::Vec2> staying, leavingTaps;
    std::set<std::pair<float, float>> seen;
    const float height = engine::Director::instance().winSize().height;
    for (const tap_targets::Picture& picture : tap_targets::visiblePictures(scene)) {
      const engine::Vec2 centre = tap_targets::centre(picture.box);
      const engine::Vec2 view{centre.x, height - centre.y};
      if (!seen.insert({view.x, view.y}).second) continue;
      const std::string file = picture.name.substr(0, picture.name.find('#'));
      const bool leaves = std::find(std::begin(kLeavingButtons), std::end(kLeavingButtons), file) !=
                          std::end(kLeavingButtons);
      (leaves ? leavingTaps : staying).push_back(view);
    }
    if (staying.size() > kMostTaps) staying.resize(kMostTaps);
    staying.insert(staying.end(), leavingTaps.begin(), leavingTaps.end());
    return staying;
  }

  Visit visit_;
};

TEST_P(DamagedAssets, EachFileItLoadsWarnsOnceWhenDamagedAndTheScreenStillPlays) {
  const Case& c = GetParam();
  ASSERT_TRUE(opened_.watching());
  const Visit intact = visit(c, nullptr);
  ASSERT_TRUE(intact.warnings.empty()) << intact.warnings.front();
  ASSERT_FALSE(intact.opened.empty()) << "the screen loaded no file";

  for (const Damage damage : kDamages) {
    SCOPED_TRACE(nameOf(damage));
    std::set<std::string> untried = intact.opened;
    int visits = 0;
    while (!untried.empty()) {
      for (const std::string& file : untried) copy_.damage(file, damage);
      const Visit damaged = visit(c, &intact.taps);
      copy_.mendAll();
      ++visits;
      // A removed file cannot be opened: its warning is the sign that it was looked for. A sharper picture
      // may be left out of its set, and then the usual one shows without a word.
      std::set<std::string> tried, fellBack;
      for (const std::string& file : untried) {
        const std::optional<std::string> usual = usualPictureOf(file);
        if (damage == Damage::Removed && usual) {
          if (damaged.opened.contains(*usual)) fellBack.insert(file);
        } else if (damage == Damage::Removed ? warningsNaming(damaged.warnings, file) > 0
                                             : damaged.opened.contains(file)) {
          tried.insert(file);
        }
      }
      for (const std::string& file : tried) EXPECT_EQ(warningsNaming(damaged.warnings, file), 1u) << file;
      for (const std::string& file : fellBack) EXPECT_EQ(warningsNaming(damaged.warnings, file), 0u) << file;
      tried.merge(fellBack);
      for (const std::string& warning : damaged.warnings)
        if (std::none_of(untried.begin(), untried.end(), [&](const std::string& file) {
              return warning.find("'" + file + "'") != std::string::npos;
            }))
          ADD_FAILURE() << "a warning that names no damaged file: " << warning;
      if (tried.empty()) {
        ADD_FAILURE() << "never tried once damaged: " << joined(untried);
        break;
      }
      for (const std::string& file : tried) untried.erase(file);
    }
    std::printf("%s %s: %zu files, %d visits\n", c.name.c_str(), nameOf(damage), intact.opened.size(),
                visits);
  }
  std::printf("%s group: %s\n", c.name.c_str(), joined(intact.opened).c_str());
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, DamagedAssets, ::testing::ValuesIn(allCases()), caseName);

}  // namespace
