#pragma once
// Why a board file is refused: which file, which object, which rule.
#include <string>
#include <vector>

struct BoardProblem {
  std::string file;    // file name, e.g. "board_12.tmj"
  std::string object;  // "map", "layer \"lanes\"" or "object 7 \"lane_up\""
  std::string rule;

  std::string message() const { return file + ": " + object + ": " + rule; }
};

using BoardProblems = std::vector<BoardProblem>;
