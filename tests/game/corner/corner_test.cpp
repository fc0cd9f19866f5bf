// The grown-ups' side of the game: the children's board on the menu, the corner's settings reaching the
// audio player and the globals, the stars on the choosers, and the daily limit that waits for a game's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "corner/child_picker.h"
#include "corner/grown_ups_corner.h"
#include "corner/rest_screen.h"
#include "engine/audio/audio_player.h"
#include "engine/base/clock.h"
#include "engine/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "progress/child_pictures.h"
#include "progress/family.h"
#include "progress/progress.h"
#include "shell/main_screen.h"
#include "tests/game/support/shell_fixture.h"
#include "tests/game/tracing/tracing_driver.h"
#include "tracing/abc_selection.h"
#include "tracing/chooser_stars.h"
#include "tracing/number_selection.h"
#include "tracing/stroke_tables.h"

namespace {

using Lines = std::vector<std::string>;

// Plays the screens by tapping their sprites, then checks what reached the family's records, the
// audio player, the globals and the next screen. The fixture adds lookups to the shell's one:
// stars are known by their texture, and a button by the word lying on its face. Tests share the
// family, clock and audio singletons and the game globals, so each sets the records and globals it
// needs before it builds a screen, and runs frames where a change takes time to show.
class CornerTest : public shell_test::ShellTest {
 protected:
  static progress::Family& family() { return progress::Family::instance(); }

  static std::vector<engine::Sprite*> starsOn(engine::Sprite* tile) {
    std::vector<engine::Sprite*> stars;
    for (engine::Node* child : tile->children())
      if (auto* star = dynamic_cast<engine::Sprite*>(child);
          star && star->textureFile() == tracing::starPicture())
        stars.push_back(star);
    return stars;
  }

  // The first button of the corner's page with `word` on it.
  static engine::Sprite* button(const std::string& word) {
    // Searches two levels down: a label with the word, then a sibling sprite whose box contains
    // the label's position. Both have the same parent, so position and box are in the same
    // coordinates. With the same word on several buttons the first in child order wins, and a
    // label without a face under it is passed over. The result is null if nothing fits, and the
    // tests dereference it unchecked.
    for (const engine::Node* part : screen()->children())
      for (const engine::Node* child : part->children())
        if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->text() == word)
          for (engine::Node* other : part->children())
            if (auto* face = dynamic_cast<engine::Sprite*>(other);
                face && face->textureFile().starts_with("btn_word") &&
                face->boundingBox().containsPoint(label->position()))
              return face;
    return nullptr;
  }
};

TEST_F(CornerTest, TheMenuShowsWhoPlaysAndTheBoardLetsAnotherChildPlayWithoutAGate) {
  ASSERT_TRUE(family().add("Leo", 5));
  start(MainScreen::createScene());
  auto* menu = screenAs<MainScreen>();
  EXPECT_EQ(menu->childBadge()->textureFile(), progress::childPicture(1));
  tap(*menu->childBadge());
  auto* picker = dynamic_cast<ChildPicker*>(screen()->getChildByTag(kPopupTag));
  ASSERT_NE(picker, nullptr);
  events();
  // The argument is the child's index, not the picture's number: Leo is child 1 and wears picture
  // 5.
  tap(*picker->childPicture(1));
  EXPECT_EQ(family().current().name, "Leo");
  EXPECT_EQ(menu->childBadge()->textureFile(), progress::childPicture(5));
  runFrames(1);
  EXPECT_EQ(screen()->getChildByTag(kPopupTag), nullptr);
  EXPECT_EQ(nextScreen(), "MainScreen");
}

TEST_F(CornerTest, ChooserTilesShowTheStarsOfTheChildPlayingBesideTheirLetter) {
  // Records set up before the screen is built: capital 1 has a trace, capital 2 a trace and a
  // writing, capital 3 nothing, which must show as one, two and no stars.
  progress::recordTrace(progress::capitalItem(1), 0, 0);
  progress::recordTrace(progress::capitalItem(2), 3, 1);
  progress::recordWriting(progress::capitalItem(2), 2);
  progress::recordTrace(progress::numberItem(20), 0, 0);
  whichGame = kCapitalTracing;
  start(AbcSelection::createScene());
  auto* letters = screenAs<AbcSelection>();
  EXPECT_EQ(starsOn(letters->picture(1)).size(), 1u);
  EXPECT_EQ(starsOn(letters->picture(2)).size(), 2u) << "written from memory";
  EXPECT_EQ(starsOn(letters->picture(3)).size(), 0u);
  for (engine::Sprite* star : starsOn(letters->picture(2))) {
    const engine::Rect tile = letters->picture(2)->boundingBox();
    const engine::Rect onTile = star->boundingBox();  // in the tile's own pixels
    // The tile's box is in its parent's units, so dividing by the scale brings its width into the
    // star's units. A tile 200 wide at scale 0.5 is 400 of its own pixels wide, and the star's
    // middle must lie beyond 400.
    EXPECT_GT(onTile.midX(), tile.size.width / letters->picture(2)->scaleX()) << "right of the letter";
  }
  // The chooser is built again after the global changes; its tile 1 now stands for the small
  // letter, which has no record.
  whichGame = kSmallTracing;
  start(AbcSelection::createScene());
  EXPECT_EQ(starsOn(screenAs<AbcSelection>()->picture(1)).size(), 0u) << "a capital is not its small letter";
  start(NumberSelection::createScene());
  EXPECT_EQ(starsOn(screenAs<NumberSelection>()->picture(20)).size(), 1u);
  ASSERT_TRUE(family().add("Leo", 2));
  // Number 20 was traced by the first child, so the chooser built after the switch must show no
  // star there.
  progress::chooseChild(1);
  start(NumberSelection::createScene());
  EXPECT_EQ(starsOn(screenAs<NumberSelection>()->picture(20)).size(), 0u) << "another child's stars";
}

TEST_F(CornerTest, TheVolumeSlidersReachTheAudioPlayerAndTheMenuSwitchesStillMute) {
  start(GrownUpsCorner::sceneAt(GrownUpsCorner::Page::Settings));
  auto& audio = engine::AudioPlayer::instance();
  // Empties the event record, so that the later check sees only what the taps cause.
  events();
  std::vector<engine::Sprite*> tracks;
  for (engine::Sprite* sprite : sprites(screen()))
    if (sprite->textureFile() == "plat.png") tracks.push_back(sprite);
  // Must hold before the tracks are indexed below.
  ASSERT_EQ(tracks.size(), 2u);
  tap(*tracks[0]);  // the middle of the music's track
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
  tap(*tracks[1]);
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.5f);
  // Exactly one line: the tap on the effects' track must not send the music's volume again.
  EXPECT_EQ(events("music-volume"), Lines{"music-volume 0.5"});
  EXPECT_EQ(family().volumes(), (progress::Volumes{50, 50}));

  start(MainScreen::createScene());
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f) << "the menu's music starts at the chosen volume";
  tap(*find(screen(), "mainButton_1.png"));
  // Muting sets the player to 0, and the second tap must bring back the chosen 0.5 rather than
  // full volume.
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
  tap(*find(screen(), "mainButton_1.png"));
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
  tap(*find(screen(), "mainButton_2.png"));
  tap(*find(screen(), "mainButton_2.png"));
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.5f);
}

TEST_F(CornerTest, SettingsGoToTheChildViewedAndTheGlobalsFollowTheChildPlaying) {
  ASSERT_TRUE(family().add("Leo", 2));
  start(GrownUpsCorner::sceneAt(GrownUpsCorner::Page::Settings));
  // Several settings may read "Off"; the lookup takes the first, which is the left hand's.
  tap(*button("Off"));  // left hand, for the child playing
  EXPECT_TRUE(leftHanded);
  EXPECT_TRUE(family().current().progress.settings.leftHanded);
  tap(*button("+"));
  // The button is looked up again for the second tap, so no sprite pointer is kept across a change
  // to the page.
  tap(*button("+"));
  EXPECT_EQ(family().current().progress.settings.dailyLimitMinutes, 15);
  tap(*find(screen(), progress::childPicture(2)));  // Leo's picture views his settings
  EXPECT_EQ(screenAs<GrownUpsCorner>()->viewedChild(), 1);
  tap(*button("Off"));
  EXPECT_TRUE(family().children()[1].progress.settings.leftHanded);
  EXPECT_EQ(family().currentIndex(), 0) << "viewing a child does not make it play";
  progress::chooseChild(1);
  EXPECT_TRUE(leftHanded);
  EXPECT_FALSE(writeFromMemory);
}

TEST_F(CornerTest, TheDailyLimitWaitsForTheTracingToEndAndThenTheChildRests) {
  // The LL suffix makes the product 64 bits wide; 1,800,000,000 alone is already close to the
  // 32-bit limit of 2,147,483,647.
  engine::Clock::instance().useVirtual(1'800'000'000LL * engine::Clock::kTicksPerSecond);
  family().updateCurrent([](progress::ChildProgress& progress) { progress.settings.dailyLimitMinutes = 1; });
  using tracing::Kind;
  constexpr int kL = 12;
  const int strokes = tracing::strokeCount(Kind::Capital, kL);
  tracing::test::startItem(Kind::Capital, kL);
  // Strokes count from 1, and the loop stops short of the last one, so the letter is still
  // unfinished when the time runs out.
  for (int s = 1; s < strokes; ++s)
    tracing::test::drag(tracing::test::strokeTouches(Kind::Capital, kL, s, 3));
  // Ninety frames of one second each make 90 seconds, past the limit of one minute.
  runFrames(90, 1.0);
  EXPECT_TRUE(progress::timeIsUp());
  EXPECT_EQ(nextScreen(), "AbcdCapital") << "never in the middle of a letter";
  tracing::test::drag(tracing::test::strokeTouches(Kind::Capital, kL, strokes, 3));
  std::string next;
  // At most 1800 frames in batches of 30, so up to 60 looks at the next screen. If the rest screen
  // never comes, the last name seen fails the check below.
  for (int frame = 0; frame < 30 * 60 && next != "RestScreen"; frame += 30) {
    runFrames(30);
    next = nextScreen();
  }
  EXPECT_EQ(next, "RestScreen") << "the letter's finish ends on the rest screen, not on M";
  runFrames(2 * 60);
  // With the time up, a route to a game is turned to the rest screen, while the corner's own route
  // still goes through.
  goTo(Route::MainLevelScreen);
  EXPECT_EQ(nextScreen(), "RestScreen") << "no new game starts";
  goTo(Route::GrownUpsCorner);
  EXPECT_EQ(nextScreen(), "GrownUpsCorner") << "the grown-ups may still come in";
  // The clock is one shared instance, so it is put back on system time for whatever runs next.
  engine::Clock::instance().useSystem();
}

}  // namespace
