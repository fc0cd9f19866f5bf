// The grown-ups' riddle behind the gate: four different numbers from 1 to 9, said and written as words, to
// be tapped in that order. Any other tap fails it at once, so a child tapping at random must hit four
// given keys of nine in a row (less than one chance in a hundred million per try on the whole window) and
// never learns half an answer.
//   GateRiddle riddle = GateRiddle::draw();
//   riddle.press(riddle.answer()[0]);  // Waiting
#pragma once

#include <array>
#include <string>

class GateRiddle final {
 public:
  static constexpr int kLength = 4;
  static constexpr int kKeys = 9;
  enum class State { Waiting, Passed, Failed };

  // A new answer from the engine's random numbers.
  static GateRiddle draw();
  explicit GateRiddle(const std::array<int, kLength>& answer) : answer_(answer) {}

  const std::array<int, kLength>& answer() const { return answer_; }
  // The answer as a grown-up reads it: "four, nine, two, seven".
  std::string words() const;
  // A key (1 to 9) pressed; 0 stands for a tap on no key. Once passed or failed the riddle stays so.
  State press(int key);
  State state() const { return state_; }

 private:
  std::array<int, kLength> answer_;
  int pressed_ = 0;
  State state_ = State::Waiting;
};
