// Every timed action, for code that builds them: interval, instant, composite, eased, path and frames.
#pragma once

#include "engine/action/action.h"
#include "engine/action/animation.h"
#include "engine/action/cardinal_spline.h"
#include "engine/action/composite_actions.h"
#include "engine/action/ease_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
