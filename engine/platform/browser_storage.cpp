// Saving the page's mirrored folders to IndexedDB, one save at a time.
#include "engine/platform/browser_storage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)
// A save asked for while one runs is kept as one more to run after it: it then writes whatever changed
// meanwhile. Module.storageSettled() is a promise of the moment when no save runs or waits.
// clang-format off
EM_JS(void, saveMirroredFolders, (), {
  var storage = Module.plumvaleStorage;
  if (!storage) {
    // `version` counts the saves asked for, for whoever copies the folder elsewhere.
    storage = Module.plumvaleStorage = {running: false, again: false, waiting: [], version: 0};
    Module.storageSettled = function() {
      if (!storage.running) return Promise.resolve();
      return new Promise(function(resolve) { storage.waiting.push(resolve); });
    };
  }
  var run = function() {
    storage.running = true;
    storage.again = false;
    FS.syncfs(false, function(error) {
      if (error) console.warn("plumvale: warning: cannot save the store in this browser: " + error);
      if (storage.again) return run();
      storage.running = false;
      storage.waiting.splice(0).forEach(function(resolve) { resolve(); });
    });
  };
  ++storage.version;
  if (storage.running)
    storage.again = true;
  else
    run();
});
// clang-format on
#endif

void saveBrowserStorage() {
#if defined(__EMSCRIPTEN__)
  saveMirroredFolders();
#endif
}

}  // namespace engine
