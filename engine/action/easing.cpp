// Penner's easing equations, computed in double precision.
#include "engine/action/easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr double kBackOvershoot = 1.70158;
// The in-out back curve scales the overshoot so that each half overshoots like the single curves.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

// A period that is not positive would divide by zero; such curves use the default one.
double periodOrDefault(float period) {
  return period > 0 ? period : kDefaultElasticPeriod;
}

double backInCurve(double t, double s) {
  return t * t * ((s + 1) * t - s);
}

double backOutCurve(double t, double s) {
  const double u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}

}  // namespace

float backIn(float t) {
  return static_cast<float>(backInCurve(t, kBackOvershoot));
}

float backOut(float t) {
  return static_cast<float>(backOutCurve(t, kBackOvershoot));
}

float backInOut(float t) {
  const double doubled = 2.0 * t;
  if (doubled < 1) return static_cast<float>(0.5 * backInCurve(doubled, kBackInOutOvershoot));
  return static_cast<float>(0.5 + 0.5 * backOutCurve(doubled - 1, kBackInOutOvershoot));
}

float sineIn(float t) {
  if (t == 1) return 1;
  return static_cast<float>(1 - std::cos(t * std::numbers::pi / 2));
}

float sineOut(float t) {
  if (t == 1) return 1;
  return static_cast<float>(std::sin(t * std::numbers::pi / 2));
}

float elasticIn(float t, float period) {
  if (t == 0 || t == 1) return t;
  const double p = periodOrDefault(period);
  const double u = t - 1.0;
  return static_cast<float>(-std::pow(2.0, 10 * u) * std::sin((u - p / 4) * 2 * std::numbers::pi / p));
}

float elasticOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  const double p = periodOrDefault(period);
  return static_cast<float>(std::pow(2.0, -10.0 * t) * std::sin((t - p / 4) * 2 * std::numbers::pi / p) + 1);
}

}  // namespace engine::easing
