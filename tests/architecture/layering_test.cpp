// Includes under src/ point only down the layer table. The checker is first
// shown on small trees, so a clean report on src/ means something.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "architecture/layering.h"
#include "support/temp_folder.h"
#include "support/text_file.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteText;

// Drops the rule texts and keeps the scan's order, so a case states only where breaks are
// expected.
std::vector<std::string> PlacesOf(const layering::IncludeScan& scan) {
  std::vector<std::string> places;
  for (const layering::LayerBreak& broken : scan.breaks) places.push_back(broken.where);
  return places;
}

struct TreeCase {
  const char* name;
  const char* file;  // relative to the tree
  const char* text;
  // Expected places in scan order; empty means the tree must be clean.
  std::vector<std::string> reported;
  // GoogleTest finds this by argument lookup and prints the case's name instead of its bytes.
  friend void PrintTo(const TreeCase& tree, std::ostream* out) { *out << tree.name; }
};

class LayeringCheck : public testing::TestWithParam<TreeCase> {};

// Each tree holds a single file. Whole lists are compared, so a missed break fails the case as
// surely as an extra one.
TEST_P(LayeringCheck, ReportsTheIncludesThatBreakTheTableAndNoOthers) {
  TempFolder tree;
  WriteText(tree / GetParam().file, GetParam().text);
  EXPECT_EQ(PlacesOf(layering::ScanIncludes(tree.path())), GetParam().reported);
}

// Line numbers count from 1 and include blank lines, hence car.cpp:3 in the first case.
// "../game/core/core.h" is reported because its first part, "..", is no layer, wherever the path
// leads. A file in no layer is reported without a line number, since its includes are not read at
// all.
INSTANTIATE_TEST_SUITE_P(
    SmallTrees, LayeringCheck,
    testing::Values(
        TreeCase{"Upward",
                 "traffic/car.cpp",
                 "#include <vector>\n\n#include \"game/core/core.h\"\n",
                 {"traffic/car.cpp:3"}},
        TreeCase{"Downward", "game/core/core.cpp", R"(#include "traffic/car.h")", {}},
        TreeCase{"OwnFolder", "ui/display/fonts.cpp", R"(#include "ui/util/util.h")", {}},
        TreeCase{"EngineKnowsNothingOfOurs",
                 "engine/engine.cpp",
                 R"(#include "platform/result.h")",
                 {"engine/engine.cpp:1"}},
        TreeCase{"StateDoesNotKnowLocalization",
                 "state/gv.h",
                 R"(#include "localization/localizer.h")",
                 {"state/gv.h:1"}},
        TreeCase{"LocalizationDoesNotKnowState",
                 "localization/languages.h",
                 R"(#include "state/gv.h")",
                 {"localization/languages.h:1"}},
        TreeCase{"MainIsApp", "main.cpp", "#include \"app/runner.h\"\n#include \"game/core/core.h\"\n", {}},
        TreeCase{"SystemHeaderInQuotes",
                 "platform/files/files.cpp",
                 R"(#include "SDL.h")",
                 {"platform/files/files.cpp:1"}},
        TreeCase{
            "RelativeUpward", "traffic/car.cpp", R"(#include "../game/core/core.h")", {"traffic/car.cpp:1"}},
        TreeCase{"SameFolderByBareName", "traffic/car.cpp", R"(#include "car.h")", {"traffic/car.cpp:1"}},
        TreeCase{"BracketsNamingALayer",
                 "persistence/pd.cpp",
                 "#include <vector>\n#include <game/dvr.h>\n",
                 {"persistence/pd.cpp:2"}},
        TreeCase{"SpacedDirective",
                 "ui/widgets/list.cpp",
                 R"(  #  include "app/cli.h")",
                 {"ui/widgets/list.cpp:1"}},
        TreeCase{"CommentedOut", "ui/widgets/list.cpp", R"(// #include "app/cli.h")", {}},
        TreeCase{"FileInNoLayer", "misc/helpers.cpp", R"(#include "engine/engine.h")", {"misc/helpers.cpp"}},
        TreeCase{"TopFileThatIsNotMain", "tool.cpp", R"(#include "engine/engine.h")", {"tool.cpp"}}),
    [](const testing::TestParamInfo<TreeCase>& test) { return std::string(test.param.name); });

// The other cases compare places only; this one fixes the wording of the rule, which the test of
// src/ prints to whoever has to mend an include.
TEST(Layering, ABreakNamesBothLayersAndTheInclude) {
  TempFolder tree;
  WriteText(tree / "services/ga.cpp", R"(#include "game/dvr.h")");
  const layering::IncludeScan scan = layering::ScanIncludes(tree.path());
  ASSERT_EQ(scan.breaks.size(), 1u);
  EXPECT_EQ(scan.breaks[0].rule, "services may not include game (game/dvr.h)");
}

TEST(Layering, EveryIncludeUnderSrcPointsDown) {
  const layering::IncludeScan scan = layering::ScanIncludes(ZOOMTOWN_SOURCE_TREE);
  // A tree with no sources would have no breaks either and would pass; a count above zero proves
  // that files were found and read.
  ASSERT_GT(scan.includesRead, 0) << "no includes under " << ZOOMTOWN_SOURCE_TREE;
  // ADD_FAILURE does not end the test, so every break is listed in one run.
  for (const layering::LayerBreak& broken : scan.breaks)
    ADD_FAILURE() << "src/" << broken.where << ": " << broken.rule;
}

}  // namespace
