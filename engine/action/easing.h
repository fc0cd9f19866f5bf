// The easing curves: Robert Penner's published equations, mapping a time fraction 0..1 to a progress.
//
// Every curve starts at 0 and ends at exactly 1; back curves overshoot (below 0 or above 1) by the
// classic 1.70158 factor (10 %), elastic curves oscillate with the given period (0.3 by default; a period
// that is not positive falls back to it).
// The ease actions (ease_actions.h) apply them to a wrapped action.
//   float y = engine::easing::backOut(0.5f);   // 1.0877
#pragma once

namespace engine::easing {

inline constexpr float kDefaultElasticPeriod = 0.3f;

float backIn(float t);
float backOut(float t);
float backInOut(float t);
float sineIn(float t);
float sineOut(float t);
float elasticIn(float t, float period = kDefaultElasticPeriod);
float elasticOut(float t, float period = kDefaultElasticPeriod);

}  // namespace engine::easing
