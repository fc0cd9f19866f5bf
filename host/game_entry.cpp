// The game's entry for the host: its surface attributes, its bridge class path and its application object.
#include "host/game_entry.h"

#include "app/addresses.h"
#include "app/app_delegate.h"

namespace host {

GameEntry makeGameEntry() {
  const AppDelegate& app = AppDelegate::initNativeSide();
  return {app.surfaceAttributes(), AppActivityClassName, std::make_unique<ApplicationHandle>()};
}

}  // namespace host
