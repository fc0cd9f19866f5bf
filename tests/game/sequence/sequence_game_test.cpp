// The train game on the screen: the drive-in, the block on the wagons, dragging cards, the hint on the very
// first opening, the finish with its next button, and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/base/store.h"
#include "engine/scene/particle_system.h"
#include "sequence/sequence_game.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/file_names.h"
#include "toolkit/layout.h"
#include "toolkit/screen_frame.h"

namespace {

using shell_test::ShellTest;
using Lines = std::vector<std::string>;

// Plays the train game by touches and counted frames and reads the outcome from the nodes, the
// recorded sound and store lines, and the globals. A test sets the activity and the start value,
// builds the scene, lets the train arrive, drags or taps through the input queue and runs as many
// frames as the answer takes. The missing card and the choices differ from one opening to the
// next, so the helpers find cards by their tag, which is the value they show. These constants
// count frames at 60 a second, each with one frame more, so that the action waited for has ended.
constexpr int kDriveInFrames = 4 * 60 + 1;
constexpr int kFlightFrames = 2 * 18 + 1;  // a jump and a scale of 0.3 s each
constexpr int kFinishFrames = 60 + 1;
constexpr int kFadeFrames = 60 + 1;

class SequenceGameTest : public ShellTest {
 protected:
  static SequenceGame* open(int32_t activity, int32_t start) {
    // Both globals have to be set before the scene is created, since the block is made from them.
    // The call below names ShellTest because the parameter start hides the inherited function.
    whichGame = activity;
    randStartNo = start;
    ShellTest::start(SequenceGame::createScene());
    return screenAs<SequenceGame>();
  }
  // Opens block after block until one is as the test needs it.
  static SequenceGame* openUntil(int32_t activity, int32_t start,
                                 const std::function<bool(SequenceGame&)>& wanted) {
    // The cards are drawn anew at each opening, so a wanted mix may take several tries; the limit
    // turns a mix that never comes into a failure instead of an endless loop.
    for (int tries = 0; tries < 200; ++tries) {
      SequenceGame* game = open(activity, start);
      if (wanted(*game)) return game;
    }
    ADD_FAILURE() << "no such block came";
    // ADD_FAILURE does not return, and callers use the pointer at once, so they get a game all the
    // same.
    return open(activity, start);
  }
  static SequenceGame* openAndArrive(int32_t activity, int32_t start) {
    SequenceGame* game = open(activity, start);
    runFrames(kDriveInFrames);
    // Drops the lines of the way in, such as the horn, so that a test sees only what its own
    // touches cause.
    events();
    return game;
  }

  static int rightChoice(const SequenceGame& game) {
    for (int k = 0; k < sequence::kChoices; ++k)
      if (game.choiceCard(k)->tag() == game.missingValue()) return k;
    return -1;
  }
  // The missing card stands on its wagon from the start, only invisible, so its index also gives
  // the place to drag to. Once the right card has landed it is shown and this returns -1, so tests
  // ask before the drop.
  static int hiddenTrainCard(const SequenceGame& game) {
    for (int i = 0; i < sequence::kTrainCards; ++i)
      if (!game.trainCard(i)->isVisible()) return i;
    return -1;
  }
  // A distractor, and the visible train card that shows the same value when there is one (else -1).
  struct Twin {
    int choice = -1;
    int trainCard = -1;
  };
  // The hidden card holds the missing value, and choices with that value are passed over, so a
  // match is a visible card. Without a match both indices stay -1.
  static Twin twinOf(const SequenceGame& game) {
    for (int k = 0; k < sequence::kChoices; ++k)
      for (int i = 0; i < sequence::kTrainCards; ++i)
        if (game.choiceCard(k)->tag() != game.missingValue() &&
            game.choiceCard(k)->tag() == game.trainCard(i)->tag())
          return {k, i};
    return {};
  }

  // A finger down on the node, moved there in a few steps a frame apart, and lifted unless told otherwise.
  static void drag(const engine::Node& from, engine::Vec2 to, bool lift = true) {
    auto& input = engine::Director::instance().inputQueue();
    const engine::Vec2 start = centreInView(from);
    input.pushTouch(engine::TouchPhase::Began, 0, start);
    runFrames(1);
    // With the touch down and the release, a whole drag takes 1 + 12 + 1 = 14 frames, and whatever
    // the drop starts has had one frame when the drag returns.
    constexpr int kSteps = 12;
    for (int k = 1; k <= kSteps; ++k) {
      // Runs from 1/12 to 1, so the last move already lies on the target and the release adds no
      // jump.
      const float f = static_cast<float>(k) / kSteps;
      input.pushTouch(engine::TouchPhase::Moved, 0,
                      {start.x + (to.x - start.x) * f, start.y + (to.y - start.y) * f});
      runFrames(1);
    }
    // The finger stays down as touch 0, and the caller has to send its Ended.
    if (!lift) return;
    input.pushTouch(engine::TouchPhase::Ended, 0, to);
    runFrames(1);
  }
  static void drag(const engine::Node& from, const engine::Node& onto) { drag(from, centreInView(onto)); }

  static engine::Vec2 designPointInWindow(engine::Vec2 design) { return layoutPoint(design.x, design.y); }
  static int countOf(const Lines& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // The particle systems on the node, in the order they came.
  static std::vector<engine::ParticleSystem*> particlesOn(const engine::Node& node) {
    std::vector<engine::ParticleSystem*> found;
    for (engine::Node* child : node.children())
      if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) found.push_back(particles);
    return found;
  }
  // What the store was told since the last look.
  static Lines storeEvents() {
    Lines found;
    for (const std::string& line : events())
      if (line.starts_with("store")) found.push_back(line);
    return found;
  }
};

void expectNear(engine::Vec2 actual, engine::Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
}

struct Window {
  int width, height;
};
// One window is 4:3 and the other 16:9, so places and scales are checked in two shapes as well as
// two sizes.
constexpr Window kWindows[] = {{1024, 768}, {1920, 1080}};

TEST_F(SequenceGameTest, TheTrainDrivesInWithTurningWheelsSmokeAndHornAndStopsInPlace) {
  for (const Window window : kWindows) {
    SCOPED_TRACE(window.width);
    engine::test::ensureGlContext(window.width, window.height);
    SequenceGame* game = open(kLetterSequence, 1);
    engine::Sprite* train = game->train();
    // The opening has already run one frame, 1/240 of the drive, so the train still stands 1024 ×
    // 239/240, about 1019.7 design units, to the right of this place.
    const engine::Vec2 home = layoutPoint(509, 417);
    EXPECT_NEAR(train->positionX(), home.x + layoutX(1024) * (1 - 1.0f / 240), 0.5)
        << "one frame of four seconds into the drive from one design width to the right";
    EXPECT_EQ(countOf(events("sound"), "sound train_horn.mp3"), 1);
    ASSERT_EQ(particlesOn(*train).size(), 1u) << "smoke";
    EXPECT_FALSE(particlesOn(*train)[0]->isAutoRemoveOnFinish())
        << "it smokes for as long as the train is there";
    const std::vector<engine::Sprite*> parts = sprites(train);
    EXPECT_EQ(std::count_if(parts.begin(), parts.end(),
                            [](engine::Sprite* s) { return s->textureFile().starts_with("wheel_"); }),
              12);
    // One less, since the opening ran the first frame: 241 in all, one past the 240 of the drive.
    runFrames(kDriveInFrames - 1);
    expectNear(train->position(), home, "stopped where it belongs");
    EXPECT_EQ(train->numberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(train->scale(), baseScale());
    for (engine::Sprite* part : parts) {
      const std::string& file = part->textureFile();
      if (!file.starts_with("wheel_")) continue;
      // The angles are not wrapped at 360: -2304 is 6.4 turns and -2730 about 7.6, so a wheel that
      // stopped early or turned on would not match.
      EXPECT_FLOAT_EQ(part->rotation(), file == "wheel_1.png" ? -2304 : -2730) << "turned, now still";
    }
    for (int k = 0; k < sequence::kChoices; ++k) {
      constexpr engine::Vec2 kChoices[] = {{189.5f, 114}, {444.5f, 114}, {750.5f, 114}};
      expectNear(game->choiceCard(k)->position(), designPointInWindow(kChoices[k]), "choice card");
      EXPECT_FLOAT_EQ(game->choiceCard(k)->scale(), baseScale());
    }
    EXPECT_EQ(game->backButton()->localZOrder(), 100);
  }
}

struct Block {
  int32_t activity;
  int32_t start;
  const char* cardFormat;
};

TEST_F(SequenceGameTest, TheWagonsCarryFourValuesFromTheStartWithOneHiddenAndItIsAmongTheChoices) {
  const Block blocks[] = {{kLetterSequence, 21, "capital_%d.png"},
                          {kNumberSequence, 13, "machNumber_%d.png"}};
  for (const Block& block : blocks) {
    SequenceGame* game = open(block.activity, block.start);
    // Places in the train's own space: the cards are its children and ride along with it, so these
    // are not turned into window points as those of the choice cards are.
    constexpr engine::Vec2 kCardsAt[] = {{446, 87}, {617, 87}, {786, 87}, {956, 87}};
    for (int i = 0; i < sequence::kTrainCards; ++i) {
      engine::Sprite* card = game->trainCard(i);
      EXPECT_EQ(card->textureFile(), fileName(block.cardFormat, block.start + i));
      EXPECT_EQ(card->tag(), block.start + i);
      EXPECT_EQ(card->parent(), game->train());
      expectNear(card->position(), kCardsAt[i], "train space");
      expectNear(card->anchorPoint(), {0.5f, 0}, "standing on the wagon");
    }
    const int hidden = hiddenTrainCard(*game);
    ASSERT_GE(hidden, 0);
    // Values go up by one from wagon to wagon: with start 21 and the third card hidden, 21 + 2 =
    // 23 is missing.
    EXPECT_EQ(game->missingValue(), block.start + hidden);
    const int right = rightChoice(*game);
    ASSERT_GE(right, 0);
    // The other tests pick cards by tag, so they mean something only if tag and picture agree.
    for (int k = 0; k < sequence::kChoices; ++k)
      EXPECT_EQ(game->choiceCard(k)->textureFile(), fileName(block.cardFormat, game->choiceCard(k)->tag()));
  }
}

TEST_F(SequenceGameTest, TouchesWaitForTheDriveInButTheBackKeyDoesNot) {
  SequenceGame* game = open(kLetterSequence, 1);
  // One second into the four of the drive; the horn's line is then dropped, so a sound found below
  // would come from the touches.
  runFrames(60);
  events();
  tap(*game->backButton());
  engine::Sprite* right = game->choiceCard(rightChoice(*game));
  const engine::Vec2 lying = right->position();
  drag(*right, *game->trainCard(hiddenTrainCard(*game)));
  EXPECT_EQ(nextScreen(), "SequenceGame") << "the back button waits";
  EXPECT_TRUE(events("sound").empty()) << "no click, no voice";
  expectNear(right->position(), lying, "the card stays where it lies");
  EXPECT_GE(hiddenTrainCard(*game), 0);
  pressBack();
  EXPECT_EQ(nextScreen(), "AbcLevelScreen");
}

TEST_F(SequenceGameTest, TheRightCardLandsOnTheEmptyWagonAndTheBlockFinishesOnce) {
  SequenceGame* game = openAndArrive(kLetterSequence, 21);
  // Both are looked up before the drag, because afterwards the wagon's card is visible and no
  // hidden one is left to find.
  const int right = rightChoice(*game);
  const int hidden = hiddenTrainCard(*game);
  engine::Sprite* card = game->choiceCard(right);
  drag(*card, *game->trainCard(hidden));
  // -1 stands for no card being held.
  EXPECT_EQ(game->selectedChoice(), -1);
  // The voice goes by the missing value: with the second card hidden, 21 + 1 gives sound_1_22.mp3.
  EXPECT_EQ(events("sound"),
            (Lines{"sound btn_click.mp3", "sound " + fileName("sound_1_%d.mp3", 21 + hidden)}));
  const std::vector<engine::ParticleSystem*> particles = particlesOn(*game->train());
  // Index 1 is read next, so a wrong count has to end the test here. The burst came after the
  // smoke and stands second.
  ASSERT_EQ(particles.size(), 2u) << "the smoke and a burst";
  EXPECT_TRUE(particles[1]->isAutoRemoveOnFinish());
  expectNear(particles[1]->position(), game->trainCard(hidden)->position(), "the burst on the wagon");
  // The jump takes 0.3 s, which is 18 frames, and one more goes past its end while the finish is
  // still to come.
  runFrames(19);
  EXPECT_FALSE(card->isVisible()) << "the flown card gives way to the wagon's";
  EXPECT_TRUE(game->trainCard(hidden)->isVisible());
  EXPECT_EQ(game->nextButton(), nullptr) << "not before the finish";
  EXPECT_EQ(randStartNo, 21);

  // Makes up the rest: 19 + 42 = 61 frames since the drag, just over a second.
  runFrames(kFinishFrames - 19);
  ASSERT_NE(game->nextButton(), nullptr);
  EXPECT_EQ(events("sound"), Lines{"sound victory.mp3"});
  // 21 + 4 = 25 would leave only Y and Z, too few for four wagons, so the start goes back to 1.
  EXPECT_EQ(randStartNo, 1) << "after U to X the letters begin again";
  expectNear(game->nextButton()->position(), designPointInWindow({950, 70}), "next button");
  EXPECT_EQ(game->nextButton()->numberOfRunningActions(), 1) << "it pulses";

  // Nothing can be picked up again, so no second finish skips a block.
  for (int k = 0; k < sequence::kChoices; ++k) drag(*game->choiceCard(k), *game->trainCard(hidden));
  EXPECT_EQ(game->selectedChoice(), -1);
  // Waits the whole finish time again, so that a second finish could play its sound and move the
  // start on if there were one.
  runFrames(kFinishFrames);
  EXPECT_TRUE(events("sound").empty());
  EXPECT_EQ(randStartNo, 1);
}

TEST_F(SequenceGameTest, AWrongDropFliesBackWithoutASound) {
  SequenceGame* game = openUntil(kNumberSequence, 5, [](SequenceGame& g) { return twinOf(g).choice >= 0; });
  // openUntil returns a block that has only just opened, so the drive-in is still to run.
  runFrames(kDriveInFrames);
  events();
  const Twin twin = twinOf(*game);
  const int right = rightChoice(*game);
  struct Wrong {
    const char* what;
    engine::Sprite* card;
    engine::Vec2 to;
  };
  // The first two bring a wrong value, once to the card that shows the same and once to the empty
  // wagon; the third brings the right value to the wrong place. A drop counts only when both are
  // right.
  const Wrong drops[] = {
      {"a distractor on its visible twin", game->choiceCard(twin.choice),
       centreInView(*game->trainCard(twin.trainCard))},
      {"a distractor on the empty wagon", game->choiceCard(twin.choice),
       centreInView(*game->trainCard(hiddenTrainCard(*game)))},
      {"the right card far from the wagon", game->choiceCard(right), {20, 300}},
  };
  for (const Wrong& drop : drops) {
    const engine::Vec2 home = drop.card->position();
    drag(*drop.card, drop.to);
    EXPECT_GT(drop.card->numberOfRunningActions(), 0) << drop.what;
    // The card has to be home and at rest before the next round, which may pick up the same card
    // and takes its position then as its home.
    runFrames(kFlightFrames);
    expectNear(drop.card->position(), home, drop.what);
    EXPECT_FLOAT_EQ(drop.card->scale(), baseScale());
    EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"}) << drop.what << ": only the pick-up's click";
  }
  // A finish set off by one of the drops would show its next button within this time.
  runFrames(kFinishFrames);
  EXPECT_EQ(game->nextButton(), nullptr);
  EXPECT_GE(hiddenTrainCard(*game), 0) << "the wagon stays empty";
  EXPECT_EQ(randStartNo, 5);
}

TEST_F(SequenceGameTest, TheHintShowsOnTheVeryFirstOpeningOnlyAndComesBackAfterAWrongDrop) {
  SequenceGame* game = open(kLetterSequence, 1);
  // The flag is stored at the opening, before the hand has shown, so a child who leaves early has
  // used up the hint too.
  EXPECT_EQ(storeEvents(), (Lines{"store-set SeqHint=true", "store-flush"}));
  EXPECT_TRUE(engine::Store::instance().getBool("SeqHint"));
  // With the opening's frame this makes 241, about 4.02 s; the eight that follow bring it to 249,
  // or 4.15 s, so the hand has to appear between the two.
  runFrames(4 * 60);
  EXPECT_EQ(game->hintHand(), nullptr) << "4.1 s after opening";
  runFrames(8);
  engine::Sprite* hand = game->hintHand();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->tag(), 30);
  EXPECT_EQ(hand->textureFile(), "hand.png");
  EXPECT_FLOAT_EQ(hand->scale(), 1);
  const engine::Sprite* right = game->choiceCard(rightChoice(*game));
  EXPECT_LT(std::hypot(hand->positionX() - right->positionX(), hand->positionY() - right->positionY()),
            right->boundingBox().size.width)
      << "it starts from the right card";
  runFrames(50);
  EXPECT_GT(hand->positionY(), right->positionY() + 100) << "and goes up to the empty wagon";

  // The finger is not lifted, so the hand can be looked at while the card is still held; the
  // release follows by itself below.
  drag(*game->choiceCard(rightChoice(*game)), {20, 300}, false);
  EXPECT_FALSE(hand->isVisible()) << "hidden while a card is dragged";
  engine::Director::instance().inputQueue().pushTouch(engine::TouchPhase::Ended, 0, {20, 300});
  runFrames(1);
  EXPECT_TRUE(hand->isVisible()) << "back after a wrong drop";

  game = open(kLetterSequence, 1);
  EXPECT_TRUE(storeEvents().empty());
  // Six seconds are well past the 4.15 s by which the hand had shown the first time.
  runFrames(6 * 60);
  EXPECT_EQ(game->hintHand(), nullptr) << "never again";
}

TEST_F(SequenceGameTest, TheNextButtonOpensTheNextBlockWithoutASound) {
  SequenceGame* game = openAndArrive(kNumberSequence, 9);
  // There is no button to tap yet, so the tap goes to the place where it will stand, turned from
  // window to UI coordinates for tapAt.
  tapAt(engine::Director::instance().convertToUI(designPointInWindow({950, 70})));
  EXPECT_EQ(nextScreen(), "SequenceGame");
  // The next block is a SequenceGame as well, so the name alone could not tell them apart; a
  // pending scene would.
  EXPECT_EQ(engine::Director::instance().pendingScene(), nullptr) << "no next button before the finish";
  drag(*game->choiceCard(rightChoice(*game)), *game->trainCard(hiddenTrainCard(*game)));
  runFrames(kFinishFrames);
  events();
  tap(*game->nextButton());
  EXPECT_EQ(events("sound"), Lines{"sound train_horn.mp3"}) << "no click: only the next train's horn";
  runFrames(kFadeFrames);
  auto* next = screenAs<SequenceGame>();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, game);
  // The block of 9 to 12 is done, and 9 + 4 = 13 starts the next.
  EXPECT_EQ(next->trainCard(0)->tag(), 13);
  EXPECT_EQ(next->trainCard(0)->textureFile(), "machNumber_13.png");
}

struct Exit {
  int32_t activity;
  const char* hub;
};

TEST_F(SequenceGameTest, BackButtonAndBackKeyLeadToTheVariantsHub) {
  for (const Exit exit :
       {Exit{kLetterSequence, "AbcLevelScreen"}, Exit{kNumberSequence, "NumberLevelScreen"}}) {
    SequenceGame* game = openAndArrive(exit.activity, 1);
    tap(*game->backButton());
    EXPECT_EQ(events("sound"), Lines{"sound btn_click.mp3"});
    EXPECT_EQ(nextScreen(), exit.hub);
    // The button has already led out of the first game, so the back key gets one of its own.
    openAndArrive(exit.activity, 1);
    pressBack();
    EXPECT_EQ(nextScreen(), exit.hub);
  }
}

TEST_F(SequenceGameTest, APopUpQuietensTheCardsUntilTheBackKeyTakesItAway) {
  SequenceGame* game = openAndArrive(kLetterSequence, 1);
  // A bare layer is enough to stand for a pop-up; it carries nothing but kPopupTag, as its order
  // and as its tag.
  game->addChild(engine::Layer::create(), kPopupTag, kPopupTag);
  drag(*game->choiceCard(rightChoice(*game)), *game->trainCard(hiddenTrainCard(*game)));
  tap(*game->backButton());
  EXPECT_TRUE(events("sound").empty());
  EXPECT_EQ(nextScreen(), "SequenceGame");
  // With a pop-up up, the key takes only that away and the game stays; without one, the same key
  // leads to the hub.
  pressBack();
  EXPECT_EQ(game->getChildByTag(kPopupTag), nullptr);
  EXPECT_EQ(nextScreen(), "SequenceGame");
  // Both sounds come only if the quietened drag left the right card in its place and the wagon
  // empty.
  drag(*game->choiceCard(rightChoice(*game)), *game->trainCard(hiddenTrainCard(*game)));
  EXPECT_EQ(events("sound").size(), 2u) << "the click and the voice";
}

}  // namespace
