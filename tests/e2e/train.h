// The train game as the end-to-end tests read it from the tree: the cards on the wagons, the choices
// below, and the wagon card that is missing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/road.h"

namespace e2e {

struct Train {
  std::vector<json> wagonCards;  // on the train, in order
  std::vector<json> choices;     // below it
  json hidden;                   // the wagon card that is missing
};

inline const json* childWithTexture(const json& node, const std::string& texture) {
  for (const json& child : node["children"])
    if (child.value("texture", "") == texture) return &child;
  return nullptr;
}

inline bool isCard(const json& node, const std::string& cardPrefix) {
  return node.value("texture", "").starts_with(cardPrefix);
}

inline Train readTrain(Road& road, const std::string& cardPrefix) {
  const json tree = road.tree();
  const json& game = tree["children"][0];
  EXPECT_EQ(game["class"], "SequenceGame");
  Train train;
  for (const json& child : game["children"])
    if (isCard(child, cardPrefix)) train.choices.push_back(child);
  if (const json* engine = childWithTexture(game, "train.png"))
    for (const json& part : (*engine)["children"])
      if (isCard(part, cardPrefix)) {
        train.wagonCards.push_back(part);
        if (!part["visible"].get<bool>()) train.hidden = part;
      }
  return train;
}

inline const json& choiceWithTag(const Train& train, int tag, bool equal) {
  const auto found = std::find_if(train.choices.begin(), train.choices.end(),
                                  [&](const json& card) { return (card["tag"].get<int>() == tag) == equal; });
  EXPECT_NE(found, train.choices.end());
  return *found;
}

}  // namespace e2e
