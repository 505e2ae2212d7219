#pragma once
// The page the game runs in: its address's query, and where a run's end is
// shown for a person or a headless browser to read (the title, the node
// <pre id="report"> and the picture <img id="screenshot">).
#include <filesystem>
#include <string>

namespace platform::web {

// The address's query with its '?', empty when there is none.
std::string PageQuery();

// Once the last save is stored: the report (a run's JSON, a usage error, the
// help text) into the report node, its exit status into the node's
// data-status, the PNG file (if one is named and was written) as the picture,
// and the title "zoomtown: done".
void ShowRunEnd(const std::string& report, int status, const std::filesystem::path& screenshot);
// The same for a run that stopped on an error, with the title "zoomtown: stopped".
void ShowStopped(const std::string& why);

}  // namespace platform::web
