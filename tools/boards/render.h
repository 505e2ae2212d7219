#pragma once
// Draws boards headless, as the game's camera shows them, into PNG files.
#include <filesystem>

// Renders the registered template "board_<id>" of the assets to `png`; false on failure.
bool RenderBoard(int boardID, const std::filesystem::path& png);
