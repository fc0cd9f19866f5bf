// The window's measures as the director last reported them.
#include "engine/base/window_metrics.h"

namespace engine {
namespace {

class EmptyWindow final : public WindowMetrics {
 public:
  Size winSize() const override { return {}; }
  float contentScaleFactor() const override { return 1; }
  Size stageForNewScene() override { return {}; }
};

EmptyWindow g_emptyWindow;
WindowMetrics* g_metrics = &g_emptyWindow;

}  // namespace

WindowMetrics& windowMetrics() {
  return *g_metrics;
}

void setWindowMetrics(WindowMetrics* metrics) {
  g_metrics = metrics ? metrics : &g_emptyWindow;
}

}  // namespace engine
