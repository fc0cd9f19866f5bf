// Drawing the riddle's numbers and following the keys pressed.
#include "corner/gate_riddle.h"

#include <algorithm>

#include "engine/base/random.h"

namespace {

// Draws four different keys, spells them out and checks the taps against them one by one; state_
// leaves Waiting once and then stays.
constexpr const char* kNumberWords[] = {"one", "two",   "three", "four", "five",
                                        "six", "seven", "eight", "nine"};

}  // namespace

GateRiddle GateRiddle::draw() {
  std::array<int, kLength> answer{};
  for (size_t i = 0; i < answer.size(); ++i) {
    int key = 0;
    // Draws again while the key is already among the first i; with nine keys for four places one
    // is always free.
    do key = engine::Random::instance().integer(1, kKeys);
    while (std::find(answer.begin(), answer.begin() + static_cast<long>(i), key) !=
           answer.begin() + static_cast<long>(i));
    answer[i] = key;
  }
  return GateRiddle(answer);
}

std::string GateRiddle::words() const {
  std::string text;
  for (int key : answer_) text += (text.empty() ? "" : ", ") + std::string(kNumberWords[key - 1]);
  return text;
}

GateRiddle::State GateRiddle::press(int key) {
  if (state_ != State::Waiting) return state_;
  // pressed_ counts the right keys so far, so it is also the index of the next one; the check
  // above keeps it below kLength.
  if (key != answer_[static_cast<size_t>(pressed_)]) return state_ = State::Failed;
  if (++pressed_ == kLength) state_ = State::Passed;
  return state_;
}
