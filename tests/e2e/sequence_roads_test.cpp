// The train game from launch on the real binary: two blocks of letters, one wrong drop on the way, and a
// block of numbers, each solved by dragging the right card onto the empty wagon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/road.h"
#include "e2e/train.h"

namespace {

using e2e::choiceWithTag;
using e2e::kFade;
using e2e::readTrain;
using e2e::Road;
using e2e::Train;
using nlohmann::json;

// Plays the train game through a Road, judging each block by the tags of its cards, the sounds
// played and the randStartNo in the game's state. solve reads the train, drags the missing card
// onto its wagon, waits out the finish and returns the block's first tag. Road::take gives only
// what came since the last look at that type, so a take with its result dropped clears the ground
// before an action. Waits are in frames, 60 to a second, with two to spare.
constexpr int kDriveIn = 4 * 60 + 2;
constexpr int kFlight = 2 * 18 + 2;  // a jump and a scale of 0.3 s each
constexpr int kFinish = 60 + 2;

// Keeps the order of the nodes, so comparing the result also checks the order of the wagons.
std::vector<int> tagsOf(const std::vector<json>& nodes) {
  std::vector<int> tags;
  for (const json& node : nodes) tags.push_back(node["tag"].get<int>());
  return tags;
}

// Drags the right card home and waits for the finish; the block's first value comes back.
int solve(Road& road, const std::string& cardPrefix, const std::string& voiceFormat) {
  const Train train = readTrain(road, cardPrefix);
  EXPECT_EQ(train.wagonCards.size(), 4u);
  EXPECT_EQ(train.choices.size(), 3u);
  const int missing = train.hidden["tag"].get<int>();
  // Drops the sounds heard so far, so the next look holds only those of this drag.
  road.take("sound", "file");
  road.dragNode(choiceWithTag(train, missing, true), train.hidden);
  char voice[32];
  // voiceFormat needs exactly one %d: "sound_1_%d.mp3" with card 3 missing gives "sound_1_3.mp3".
  std::snprintf(voice, sizeof voice, voiceFormat.c_str(), missing);
  EXPECT_EQ(road.take("sound", "file"), (std::vector<json>{"btn_click.mp3", voice}));
  EXPECT_FALSE(road.find("btn_next.png")) << "not before the finish";
  road.step(kFinish);
  EXPECT_EQ(road.take("sound", "file"), std::vector<json>{"victory.mp3"});
  EXPECT_TRUE(road.find("btn_next.png"));
  // The train is read again because the first reading holds the nodes as they were before the
  // drag.
  const Train solved = readTrain(road, cardPrefix);
  for (const json& card : solved.wagonCards)
    EXPECT_TRUE(card["visible"].get<bool>()) << "the wagons are full";
  return train.wagonCards.front()["tag"].get<int>();
}

int randStartNo(Road& road) {
  return road.game().command("state")["state"]["randStartNo"].get<int>();
}

TEST(SequenceRoads, FromLaunchTwoLetterBlocksAndANumberBlockAreSolvedByDragging) {
  Road road;
  road.reachMenu();
  // Forgets what was stored during launch, so the look after the game opens shows SeqHint alone.
  road.take("store-set", "key");
  EXPECT_EQ(road.tapInto("btn_play.png"), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("levelBtn_1.png"), "AbcLevelScreen");
  EXPECT_EQ(road.tapInto("abcMenu_btn_6.png"), "SequenceGame");
  EXPECT_EQ(road.take("store-set", "key"), std::vector<json>{"SeqHint"}) << "the first opening";
  road.step(kDriveIn);
  EXPECT_EQ(randStartNo(road), 1);

  // A distractor on the empty wagon flies back, and the wagon stays empty.
  Train train = readTrain(road, "capital_");
  EXPECT_EQ(tagsOf(train.wagonCards), (std::vector<int>{1, 2, 3, 4}));
  const json& distractor = choiceWithTag(train, train.hidden["tag"].get<int>(), false);
  road.take("sound", "file");
  road.dragNode(distractor, train.hidden);
  // Lets the card finish its flight; its box would otherwise be compared on the way.
  road.step(kFlight);
  EXPECT_EQ(road.take("sound", "file"), std::vector<json>{"btn_click.mp3"}) << "no sound marks a wrong drop";
  const Train after = readTrain(road, "capital_");
  for (const json& card : train.choices)
    EXPECT_EQ(choiceWithTag(after, card["tag"].get<int>(), true)["box"], card["box"]) << "back where it lay";
  EXPECT_FALSE(after.hidden["visible"].get<bool>());

  EXPECT_EQ(solve(road, "capital_", "sound_1_%d.mp3"), 1);
  // The start moves on by four as soon as the block is solved, before the next button is tapped:
  // 1, then 5, then 9.
  EXPECT_EQ(randStartNo(road), 5);
  EXPECT_EQ(road.tapInto("btn_next.png"), "SequenceGame");
  road.step(kDriveIn);
  EXPECT_EQ(tagsOf(readTrain(road, "capital_").wagonCards), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_FALSE(road.find("hand.png")) << "the hint was for the first opening only";
  EXPECT_EQ(solve(road, "capital_", "sound_1_%d.mp3"), 5);
  EXPECT_EQ(randStartNo(road), 9);

  EXPECT_EQ(road.tapInto("btn_back.png"), "AbcLevelScreen");
  EXPECT_EQ(road.backInto(), "MainLevelScreen");
  EXPECT_EQ(road.tapInto("levelBtn_2.png"), "NumberLevelScreen");
  EXPECT_EQ(road.tapInto("numberMenu_btn_3.png"), "SequenceGame");
  road.step(kDriveIn);
  // The letters left the start at 9, so 1 here shows that it is not carried over.
  EXPECT_EQ(randStartNo(road), 1) << "the hub starts the numbers at 1";
  EXPECT_EQ(tagsOf(readTrain(road, "machNumber_").wagonCards), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(solve(road, "machNumber_", "n_%d.mp3"), 1);
  EXPECT_EQ(randStartNo(road), 5);
  EXPECT_EQ(road.backInto(), "NumberLevelScreen");
  EXPECT_EQ(road.game().quit(), 0) << road.game().errorOutput();
}

}  // namespace
