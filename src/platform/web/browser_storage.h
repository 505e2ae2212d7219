#pragma once
// The save folder of a page: the browser's storage for the site (IndexedDB)
// mounted where the desktop keeps its data folder, copied into memory before
// the game reads its save and back out after every save.
#include <filesystem>

namespace platform::web {

enum class StorageState { Loading, Ready, Unavailable };

// Mounts the folder and starts copying the stored files in.
void MountSaveFolder(const std::filesystem::path& folder);
// Ready once the stored files are in; Unavailable when the browser keeps none
// (a private window may refuse): the game then runs on files in memory alone.
StorageState SaveFolderState();

}  // namespace platform::web
