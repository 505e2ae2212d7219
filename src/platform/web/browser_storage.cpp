#include "platform/web/browser_storage.h"

#include <emscripten.h>

#include "platform/files/save_sync.h"

// clang-format off
EM_JS(void, zoomtown_mount_save_folder, (const char* folder), {
  var path = UTF8ToString(folder);
  Module.zoomtownStorage = 0;
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (error) {
    err("zoomtown: no browser storage for " + path + ": " + error);
    Module.zoomtownStorage = 2;
    return;
  }
  FS.syncfs(true, function(error) {
    if (error) err("zoomtown: the saved files could not be read from the browser: " + error);
    Module.zoomtownStorage = error ? 2 : 1;
  });
});

EM_JS(int, zoomtown_save_folder_state, (), { return Module.zoomtownStorage || 0; });

// One copy out at a time, and at most one more waiting: saves in a burst cost
// one copy, and Module.zoomtownSaved() settles once the last save is stored.
EM_JS(void, zoomtown_store_saves, (), {
  if (Module.zoomtownStorage !== 1) return;
  var sync = Module.zoomtownSync || (Module.zoomtownSync = {waiting: false, done: Promise.resolve()});
  if (sync.waiting) return;
  sync.waiting = true;
  sync.done = sync.done.then(function() {
    sync.waiting = false;
    return new Promise(function(resolve) {
      FS.syncfs(false, function(error) {
        if (error) err("zoomtown: the save could not be stored in the browser: " + error);
        resolve();
      });
    });
  });
  Module.zoomtownSaved = function() { return sync.done; };
});
// clang-format on

namespace platform {

namespace web {

void MountSaveFolder(const std::filesystem::path& folder) { zoomtown_mount_save_folder(folder.c_str()); }

StorageState SaveFolderState() {
  switch (zoomtown_save_folder_state()) {
    case 1: return StorageState::Ready;
    case 2: return StorageState::Unavailable;
    default: return StorageState::Loading;
  }
}

}  // namespace web

void files::SaveWritten() { zoomtown_store_saves(); }

}  // namespace platform
