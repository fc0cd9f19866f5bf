// Sequence, spawn, repeat and repeat-for-ever: their parts driven in time, handing over left-over time.
#include "engine/action/composite_actions.h"

#include <algorithm>

#include "engine/action/interval_actions.h"

namespace engine {
namespace {

// Drives groups of actions from one clock: update turns the fraction into a time, and progress
// shares that time out among the parts. A part that is due to end is advanced to its full length,
// stopped, and only then followed by the next start, which receives the time left over. Sequences
// and repeats have one part or run started at a time, so their stop ends just that one, while a
// spawn keeps a flag for each part. Clones and reverses are new composites built from cloned or
// reversed parts.
bool collect(const std::vector<FiniteTimeAction*>& parts, std::vector<RefPtr<FiniteTimeAction>>& into) {
  for (FiniteTimeAction* part : parts) {
    // One null part fails the whole composite. This is also how a part without a reverse makes the
    // reverse of a sequence or spawn fail.
    if (!part) return false;
    into.emplace_back(part);
  }
  return true;
}

// A part that follows an earlier one never runs before its start: a hand-over within the time tolerance
// would otherwise give it a tiny negative time.
double partTime(double time, bool first) {
  return first ? time : std::max(time, 0.0);
}

}  // namespace

bool Sequence::init(const std::vector<FiniteTimeAction*>& parts) {
  if (!collect(parts, parts_)) return false;
  double total = 0;
  for (const auto& part : parts_) {
    // Each start is the sum of the lengths before it: lengths 0.5, 1 and 2 give starts 0, 0.5 and
    // 1.5, and a total of 3.5.
    starts_.push_back(total);
    total += part->exactDuration();
  }
  setDuration(total);
  return true;
}

void Sequence::start(Node* target) {
  ActionInterval::start(target);
  current_ = 0;
  if (!parts_.empty()) parts_.front()->start(target);
}

void Sequence::stop() {
  if (!parts_.empty()) parts_[current_]->stop();
  ActionInterval::stop();
}

void Sequence::update(float fraction) {
  progress(fraction * exactDuration());
}

void Sequence::progress(double time) {
  if (parts_.empty()) return;
  // A long frame can pass several parts, hence the loop. With lengths 0.5, 1 and 2, a first frame
  // at time 1.6 completes two parts and gives the third 0.1. The last part is not ended here; it
  // stays current until stop().
  while (current_ + 1 < parts_.size() && reached(time, starts_[current_ + 1])) {
    FiniteTimeAction* ending = parts_[current_].get();
    ending->advanceTo(ending->exactDuration());
    ending->stop();
    ++current_;
    // This must come after the previous part has reached its end, because start() may read the
    // node's state, as MoveTo does with the position it leaves from.
    parts_[current_]->start(target());
  }
  parts_[current_]->advanceTo(partTime(time - starts_[current_], current_ == 0));
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> parts;
  for (const auto& part : parts_) parts.push_back(part->clone());
  return create(parts);
}

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> parts;
  for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) parts.push_back((*part)->reverse());
  return create(parts);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& parts) {
  if (!collect(parts, parts_)) return false;
  double longest = 0;
  for (const auto& part : parts_) longest = std::max(longest, part->exactDuration());
  setDuration(longest);
  ended_.assign(parts_.size(), false);
  return true;
}

void Spawn::start(Node* target) {
  ActionInterval::start(target);
  // Clearing the flags lets the same spawn run again, for instance as the inner action of a
  // Repeat.
  std::fill(ended_.begin(), ended_.end(), false);
  for (const auto& part : parts_) part->start(target);
}

void Spawn::stop() {
  for (size_t i = 0; i < parts_.size(); ++i) {
    // Parts that ended early were already stopped in progress(), so they are skipped here to keep
    // one stop for each start.
    if (!ended_[i]) parts_[i]->stop();
  }
  ActionInterval::stop();
}

void Spawn::update(float fraction) {
  progress(fraction * exactDuration());
}

void Spawn::progress(double time) {
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (ended_[i]) continue;
    FiniteTimeAction* part = parts_[i].get();
    const double length = part->exactDuration();
    // The longest parts run until the spawn itself stops, so that an eased overshoot reaches them.
    if (length < exactDuration() - kTimeTolerance && reached(time, length)) {
      // With parts of 1 and 2 at time 1.3, the shorter one is set to exactly 1, stopped, and left
      // alone in later frames.
      part->advanceTo(length);
      part->stop();
      ended_[i] = true;
    } else {
      part->advanceTo(time);
    }
  }
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> parts;
  for (const auto& part : parts_) parts.push_back(part->clone());
  return create(parts);
}

Spawn* Spawn::reverse() const {
  // Reversed, the shorter parts end with the longest one, so they wait for the difference first.
  std::vector<FiniteTimeAction*> parts;
  for (const auto& part : parts_) {
    FiniteTimeAction* reversed = part->reverse();
    // With parts of 1 and 3, the shorter one waits 2 before running reversed, so both finish at 3.
    // A null reverse is passed on as it is and makes create() fail.
    const double wait = exactDuration() - part->exactDuration();
    if (reversed && wait > kTimeTolerance) {
      reversed = Sequence::create({DelayTime::create(static_cast<float>(wait)), reversed});
    }
    parts.push_back(reversed);
  }
  return create(parts);
}

bool Repeat::init(FiniteTimeAction* inner, unsigned times) {
  if (!inner) return false;
  inner_ = inner;
  times_ = times;
  setDuration(inner->exactDuration() * times);
  return true;
}

void Repeat::start(Node* target) {
  ActionInterval::start(target);
  round_ = 0;
  // With zero times the inner action is never started, so stop() and progress() make the same
  // check.
  if (times_ > 0) inner_->start(target);
}

void Repeat::stop() {
  if (times_ > 0) inner_->stop();
  ActionInterval::stop();
}

void Repeat::update(float fraction) {
  progress(fraction * exactDuration());
}

void Repeat::progress(double time) {
  if (times_ == 0) return;
  const double length = inner_->exactDuration();
  // With length 0.5, three times and time 1.2, the runs ending at 0.5 and 1.0 are completed and
  // the third gets 0.2. The last run is left for stop() to end.
  while (round_ + 1 < times_ && reached(time, (round_ + 1.0) * length)) {
    inner_->advanceTo(length);
    inner_->stop();
    ++round_;
    // Starting again makes the inner action read the node's state afresh, so a repeated relative
    // move continues from where the last run left the node.
    inner_->start(target());
  }
  inner_->advanceTo(partTime(time - round_ * length, round_ == 0));
}

Repeat* Repeat::clone() const {
  return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
  return create(inner_->reverse(), times_);
}

bool RepeatForever::init(ActionInterval* inner) {
  if (!inner) return false;
  inner_ = inner;
  return true;
}

void RepeatForever::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
  round_ = 0;
  inner_->start(target);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  elapsed_ += dt;
  const double length = inner_->exactDuration();
  // With a length of zero every round would end at time 0 and the loop below would not finish.
  // Instead one run is completed per frame, and the inner action is left started so that stop()
  // has a run to end.
  if (length <= FiniteTimeAction::kTimeTolerance) {
    inner_->advanceTo(length);
    inner_->stop();
    inner_->start(target());
    return;
  }
  // There is no last round here, so a frame longer than the inner action completes as many runs as
  // fit, and the remainder goes to the run just started.
  while (FiniteTimeAction::reached(elapsed_, (round_ + 1.0) * length)) {
    inner_->advanceTo(length);
    inner_->stop();
    ++round_;
    inner_->start(target());
  }
  inner_->advanceTo(partTime(elapsed_ - round_ * length, round_ == 0));
}

RepeatForever* RepeatForever::clone() const {
  return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
  return create(inner_->reverse());
}

}  // namespace engine
