// A string table's entries: the key and value texts per entry, and how long
// they stay valid.
#include "localization/table_entries.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localization/quill_xml.h"

namespace localization {
namespace {

using Text = std::optional<std::string>;

// Owned copies of one entry's texts. Equality tells an absent text from an empty one, since an
// empty optional never equals one holding "".
struct Texts {
  Text key;
  Text value;
  bool operator==(const Texts&) const = default;
};

// GoogleTest finds this operator through the namespace of Texts and uses it to print entries when
// a comparison fails.
std::ostream& operator<<(std::ostream& out, const Texts& texts) {
  return out << "{" << texts.key.value_or("(none)") << ", " << texts.value.value_or("(none)") << "}";
}

// Copies what the entries point to, going through key and value separately because either can be
// absent.
std::vector<Texts> Read(const TableEntries& entries) {
  std::vector<Texts> texts;
  for (const TableEntry& entry : entries)
    texts.push_back(
        {entry.key ? Text(*entry.key) : std::nullopt, entry.value ? Text(*entry.value) : std::nullopt});
  return texts;
}

struct EntriesCase {
  const char* what;
  const char* data;
  std::vector<Texts> entries;
};

class TableEntriesOf : public testing::TestWithParam<EntriesCase> {};

// Names play no part: the first child element gives the key and the second the value. The trace
// adds the case's description to a failure, as the test names hold only an index.
TEST_P(TableEntriesOf, GivesTheTextsOfTheFirstTwoChildren) {
  SCOPED_TRACE(GetParam().what);
  const QuillXML root(GetParam().data);
  EXPECT_EQ(Read(TableEntries(root)), GetParam().entries);
}

// Absent and empty differ: <e/> and <e>text</e> have no child elements and give two absent texts,
// while <k/><v></v> gives two empty strings. Content comes back as markup, so &amp; stays escaped
// and x='y' returns with double quotes. The generated names are case0, case1 and so on, because
// the descriptions contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableEntriesOf,
    testing::Values(
        EntriesCase{"entries in file order, duplicates kept",
                    "<t><e><k>^a</k><v>A</v></e><e><k>^b</k><v>B</v></e><e><k>^a</k><v>again</v></e></t>",
                    {{"^a", "A"}, {"^b", "B"}, {"^a", "again"}}},
        EntriesCase{"an entry without a value or without children",
                    "<t><e><k>^a</k></e><e/><e>text</e></t>",
                    {{"^a", std::nullopt}, {std::nullopt, std::nullopt}, {std::nullopt, std::nullopt}}},
        EntriesCase{"names are not read and further children are ignored",
                    "<t><x><v>^a</v><k>A</k><k>more</k></x></t>",
                    {{"^a", "A"}}},
        EntriesCase{"texts are content markup, empty elements empty",
                    "<t><e><k>^a</k><v>1 &amp; <b x='y'>2</b></v></e><e><k/><v></v></e></t>",
                    {{"^a", "1 &amp; <b x=\"y\">2</b>"}, {"", ""}}},
        EntriesCase{"no entries", "<t/>", {}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

TEST(TableEntries, OutliveTheDocumentTheyWereReadFrom) {
  // The document is a temporary that is destroyed at the end of this declaration, so whatever is
  // read later must be held by the entries themselves.
  const TableEntries entries(
      QuillXML("<t><e><k>^play</k><v>Play a longer text than fits in place</v></e></t>"));
  // Documents parsed since reuse the memory of the one that is gone.
  for (int i = 0; i < 8; ++i) {
    // Has the same shape as the first document but other texts, so a pointer left into freed
    // memory would probably show these instead.
    const QuillXML other("<u><f><k>^overwritten</k><v>not the text that was read before at all</v></f></u>");
    EXPECT_EQ(other.NumChildren(), 1);
  }
  EXPECT_EQ(Read(entries), (std::vector<Texts>{{"^play", "Play a longer text than fits in place"}}));
}

TEST(TableEntries, OfNodesBuiltInCodeAreTheirSerialisedChildren) {
  auto root = std::make_unique<QuillXML>();
  // AddChild takes ownership and returns a reference to the node inside the tree. These references
  // dangle once root is reset, so the nodes are finished before that.
  QuillXML& entry = root->AddChild(std::make_unique<QuillXML>());
  QuillXML& key = entry.AddChild(std::make_unique<QuillXML>());
  key.AddChild(std::make_unique<QuillXML>()).SetName("inner");
  entry.AddChild(std::make_unique<QuillXML>());
  const TableEntries entries(*root);
  root.reset();
  // The key's text is its child written out as markup, "<inner/>". The second node has no children
  // and gives an empty text, not an absent one.
  EXPECT_EQ(Read(entries), (std::vector<Texts>{{"<inner/>", ""}}));
}

}  // namespace
}  // namespace localization
