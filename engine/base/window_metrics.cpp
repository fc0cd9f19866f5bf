// The window's measures as the director last reported them.
#include "engine/base/window_metrics.h"

namespace engine {
namespace {

class EmptyWindow final : public WindowMetrics {
 public:
  Size winSize() const override { return {}; }
  float contentScaleFactor() const override { return 1; }
};

const EmptyWindow kEmptyWindow;
const WindowMetrics* g_metrics = &kEmptyWindow;

}  // namespace

const WindowMetrics& windowMetrics() {
  return *g_metrics;
}

void setWindowMetrics(const WindowMetrics* metrics) {
  g_metrics = metrics ? metrics : &kEmptyWindow;
}

}  // namespace engine
