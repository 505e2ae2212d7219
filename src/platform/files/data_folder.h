#pragma once
// Where the game keeps what outlives a launch.
#include <filesystem>

#include "platform/result.h"

namespace platform::files {

// $XDG_DATA_HOME/zoomtown, else ~/.local/share/zoomtown. Not created here.
Result<std::filesystem::path> DefaultDataFolder();

// Creates the folder and its missing parents; fine when it is already there.
Status CreateFolder(const std::filesystem::path& folder);

}  // namespace platform::files
