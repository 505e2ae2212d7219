// zoomtown-strings FILE...: checks string tables and prints what the game reads from them.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "localization/strings_check.h"

int main(int argc, char** argv) {
  // The checker reports each error itself, with its place.
  engine::log::SetSink([](engine::log::Level, std::string_view) {});
  return localization::RunStringsCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
