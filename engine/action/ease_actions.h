// Ease actions: wrap an interval action and bend its time fraction through an easing curve.
//
// The wrapper lasts as long as the wrapped action and carries its own tag, so a screen can find or stop
// the eased action by the tag it gave it. Curves that overshoot pass fractions beyond 0..1 to the wrapped
// action (a move goes slightly past its target and comes back); every curve ends at exactly 1.
//   auto* move = engine::EaseBackOut::create(engine::MoveTo::create(1.0f, target));
//   move->setTag(5555);
#pragma once

#include "engine/action/action.h"
#include "engine/action/easing.h"

namespace engine {

class ActionEase : public ActionInterval {
 public:
  bool init(ActionInterval* inner);
  ActionInterval* inner() const { return inner_.get(); }

  void start(Node* target) override;
  void stop() override;
  void update(float fraction) override;
  ActionEase* clone() const override = 0;
  ActionEase* reverse() const override = 0;

 protected:
  virtual float ease(float fraction) const = 0;
  // The wrapped action reversed, for the reverse of an ease; nullptr when it has no reverse.
  ActionInterval* reversedInner() const { return inner_->reverse(); }

 private:
  RefPtr<ActionInterval> inner_;
};

class EaseBackIn final : public ActionEase {
 public:
  static EaseBackIn* create(ActionInterval* inner) { return make<EaseBackIn>(inner); }
  EaseBackIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float ease(float fraction) const override { return easing::backIn(fraction); }
};

class EaseBackOut final : public ActionEase {
 public:
  static EaseBackOut* create(ActionInterval* inner) { return make<EaseBackOut>(inner); }
  EaseBackOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float ease(float fraction) const override { return easing::backOut(fraction); }
};

class EaseBackInOut final : public ActionEase {
 public:
  static EaseBackInOut* create(ActionInterval* inner) { return make<EaseBackInOut>(inner); }
  EaseBackInOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float ease(float fraction) const override { return easing::backInOut(fraction); }
};

class EaseSineIn final : public ActionEase {
 public:
  static EaseSineIn* create(ActionInterval* inner) { return make<EaseSineIn>(inner); }
  EaseSineIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float ease(float fraction) const override { return easing::sineIn(fraction); }
};

class EaseSineOut final : public ActionEase {
 public:
  static EaseSineOut* create(ActionInterval* inner) { return make<EaseSineOut>(inner); }
  EaseSineOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float ease(float fraction) const override { return easing::sineOut(fraction); }
};

// The elastic eases keep their period.
class EaseElastic : public ActionEase {
 public:
  bool init(ActionInterval* inner, float period);
  float period() const { return period_; }

 private:
  float period_ = easing::kDefaultElasticPeriod;
};

class EaseElasticIn final : public EaseElastic {
 public:
  static EaseElasticIn* create(ActionInterval* inner, float period = easing::kDefaultElasticPeriod) {
    return make<EaseElasticIn>(inner, period);
  }
  EaseElasticIn* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float ease(float fraction) const override { return easing::elasticIn(fraction, period()); }
};

class EaseElasticOut final : public EaseElastic {
 public:
  static EaseElasticOut* create(ActionInterval* inner, float period = easing::kDefaultElasticPeriod) {
    return make<EaseElasticOut>(inner, period);
  }
  EaseElasticOut* clone() const override;
  ActionEase* reverse() const override;

 protected:
  float ease(float fraction) const override { return easing::elasticOut(fraction, period()); }
};

}  // namespace engine
