// Escaping for rebuilt markup: every character that needs a reference gets
// it wherever it stands, and nothing else is touched.
#include "platform/xml/markup.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace platform::xml {
namespace {

using Append = void (*)(std::string&, std::string_view);

std::string Escaped(Append append, std::string_view text) {
  std::string out = "kept:";
  append(out, text);
  return out;
}

struct Reference {
  char special;
  const char* written;
};

constexpr Reference kTextReferences[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'\r', "&#13;"}};
constexpr Reference kAttributeOnlyReferences[] = {{'"', "&quot;"}, {'\t', "&#9;"}, {'\n', "&#10;"}};

// Runs longer than a few machine words, with the special at every place in
// them: first, last, and on either side of each word boundary.
constexpr std::string_view kPlain = "Plain text \xD0\x94\xD0\xB0 1234567890";

void ExpectEveryPlace(Append append, const Reference& reference) {
  for (std::size_t at = 0; at <= kPlain.size(); ++at) {
    std::string text(kPlain);
    text.insert(at, 1, reference.special);
    std::string expected = "kept:" + std::string(kPlain);
    expected.insert(5 + at, reference.written);
    EXPECT_EQ(Escaped(append, text), expected) << "at " << at;
  }
}

TEST(XmlMarkup, TextGetsAReferenceForEachSpecialWhereverItStands) {
  for (const Reference& reference : kTextReferences) {
    SCOPED_TRACE(reference.written);
    ExpectEveryPlace(AppendEscapedText, reference);
  }
}

TEST(XmlMarkup, AttributesGetThoseOfTextAndTheirOwn) {
  using References = std::span<const Reference>;
  for (const References references : {References(kTextReferences), References(kAttributeOnlyReferences)}) {
    for (const Reference& reference : references) {
      SCOPED_TRACE(reference.written);
      ExpectEveryPlace(AppendEscapedAttribute, reference);
    }
  }
}

TEST(XmlMarkup, TextKeepsQuotesTabsAndLineFeeds) {
  EXPECT_EQ(Escaped(AppendEscapedText, "say \"hi\"\tthen\nbye 'now'"), "kept:say \"hi\"\tthen\nbye 'now'");
}

TEST(XmlMarkup, RunsOfSpecialsAndPlainTextAlternate) {
  EXPECT_EQ(Escaped(AppendEscapedText, "&&<<>>\r\rab&cdefghijklmnop<"),
            "kept:&amp;&amp;&lt;&lt;&gt;&gt;&#13;&#13;ab&amp;cdefghijklmnop&lt;");
  EXPECT_EQ(Escaped(AppendEscapedAttribute, "\"\t\n"), "kept:&quot;&#9;&#10;");
  EXPECT_EQ(Escaped(AppendEscapedText, ""), "kept:");
}

}  // namespace
}  // namespace platform::xml
