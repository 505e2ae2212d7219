// Attribute values: typed reads, the text each setter stores, and the names.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "localization/quill_xml.h"
#include "platform/xml/xml_error.h"

namespace localization {
namespace {

// Checks the two directions an attribute value takes: a setter turns a C++ value into text on the
// node, and a typed read converts that text when asked. Because the node keeps text, a value may
// be read as a type other than the one it was set from. Text that does not convert raises an XML
// error carrying the reason, while an absent attribute gives a default and raises nothing. The
// last tests fix the two orders in which attributes are listed.
TEST(QuillXMLAttributes, AFloatReadAndABoolWritten) {
  QuillXML root("<xml><a id='10.5'><c>moo</c></a></xml>");
  QuillXML& a = *root.GetChildAt(0);
  EXPECT_EQ(a.GetAttribute<float>("id"), 10.5f);
  a.SetAttribute("id", true);
  EXPECT_TRUE(a.GetAttribute<bool>("id"));
  EXPECT_EQ(a.GetAttribute("id"), "True");
}

template <class T>
struct Conversion {
  const char* text;
  T value;
};

template <class T>
void ExpectConversions(const std::vector<Conversion<T>>& cases) {
  for (const auto& c : cases) {
    // A fresh node for each case, so a read cannot pick up the value of the case before.
    QuillXML node;
    node.SetAttribute("v", c.text);
    EXPECT_EQ(node.GetAttribute<T>("v"), c.value) << '"' << c.text << '"';
  }
}

TEST(QuillXMLAttributes, ConvertsWithSurroundingBlanksAndSigns) {
  // 2147483647 is the largest 32-bit signed value, so the upper edge itself must still convert;
  // the refusals below take the next number up.
  ExpectConversions<int>({{"42", 42}, {" -7 ", -7}, {"+3", 3}, {"2147483647", 2147483647}});
  // 9000000000 is above 2^32 (4294967296), so a read that passed through 32 bits would fail here.
  ExpectConversions<std::int64_t>({{"9000000000", 9000000000}});
  ExpectConversions<float>({{"10.5", 10.5f}, {"-0.25", -0.25f}, {"1e3", 1000.0f}, {"\t2\n", 2.0f}});
  ExpectConversions<double>({{"0.1", 0.1}});
  ExpectConversions<bool>({{"True", true}, {"true", true}, {"FALSE", false}, {" false ", false}});
  // Strings keep their surrounding blanks, whereas the numbers and booleans above are read past
  // theirs.
  ExpectConversions<std::string>({{" as is ", " as is "}});
}

struct Refusal {
  const char* text;
  // The type to read is a template argument, fixed at compile time, so each row carries a lambda
  // that names it.
  std::function<void(const QuillXML&)> read;
  const char* reason;
};

TEST(QuillXMLAttributes, AValueThatDoesNotConvertRaisesAnXmlError) {
  // The rows sit just past what converts: 4.5 is not cut down to 4, a plus sign does not let a
  // second sign through, and 1e99 is over the float limit of about 3.4e38 although a double could
  // hold it. Booleans take no digits, so "1" is refused.
  const std::vector<Refusal> cases = {
      {"abc", [](const QuillXML& n) { n.GetAttribute<int>("v"); }, "\"abc\" is not a number"},
      {"4.5", [](const QuillXML& n) { n.GetAttribute<int>("v"); }, "\"4.5\" is not a number"},
      {"2147483648", [](const QuillXML& n) { n.GetAttribute<int>("v"); }, "\"2147483648\" is out of range"},
      {"+-1", [](const QuillXML& n) { n.GetAttribute<int>("v"); }, "\"+-1\" is not a number"},
      {"", [](const QuillXML& n) { n.GetAttribute<float>("v"); }, "\"\" is not a number"},
      {"1e99", [](const QuillXML& n) { n.GetAttribute<float>("v"); }, "\"1e99\" is out of range"},
      {"yes", [](const QuillXML& n) { n.GetAttribute<bool>("v"); }, "\"yes\" is neither True nor False"},
      {"1", [](const QuillXML& n) { n.GetAttribute<bool>("v"); }, "\"1\" is neither True nor False"},
  };
  for (const Refusal& c : cases) {
    QuillXML node;
    node.SetAttribute("v", c.text);
    try {
      c.read(node);
      // ADD_FAILURE lets the loop go on to the remaining rows; FAIL would return from the test at
      // the first one.
      ADD_FAILURE() << "no error for \"" << c.text << '"';
    } catch (const platform::xml::Error& error) {
      // Searches for the reason inside the message, since what() wraps it in the type, key and
      // node.
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

TEST(QuillXMLAttributes, TheConversionErrorNamesTypeKeyNodeAndFile) {
  const QuillXML node("<a id=\"abc\" n=\"1\"/>", "pz_eng_str");
  try {
    node.GetAttribute<int>("id");
    FAIL() << "no error";
  } catch (const platform::xml::Error& error) {
    EXPECT_STREQ(error.what(),
                 "Expected attribute of type int32 in [id] in <a id=\"abc\" n=\"1\"/> File: pz_eng_str\n"
                 "original exception:\"abc\" is not a number");
  }
}

TEST(QuillXMLAttributes, AnAbsentAttributeGivesTheDefault) {
  const QuillXML node("<a id='1'/>");
  // The untyped read returns an empty optional, which keeps an absent attribute distinct from one
  // holding an empty string. The typed reads below cannot show that difference without a default.
  EXPECT_EQ(node.GetAttribute("none"), std::nullopt);
  EXPECT_EQ(node.GetAttribute<int>("none"), 0);
  EXPECT_EQ(node.GetAttribute<int>("none", 5), 5);
  EXPECT_FALSE(node.GetAttribute<bool>("none"));
  EXPECT_TRUE(node.GetAttribute<bool>("none", true));
  EXPECT_EQ(node.GetAttribute<std::string>("none"), "");
  EXPECT_EQ(node.GetAttribute<std::string>("none", "d"), "d");
}

struct Point {
  int x, y;
};
// Declared in the same namespace as Point so that argument-dependent lookup finds it from inside
// the setter's template.
std::ostream& operator<<(std::ostream& out, const Point& p) { return out << p.x << ';' << p.y; }

TEST(QuillXMLAttributes, EachSetterStoresItsTextForm) {
  QuillXML node;
  node.SetAttribute("s", "plain");
  node.SetAttribute("std", std::string("std"));
  node.SetAttribute("i", -42);
  node.SetAttribute("f", 10.5f);
  // 0.1f is really about 0.100000001, so the expected "0.1" demands a short form and not all the
  // digits of the stored value.
  node.SetAttribute("tenth", 0.1f);
  node.SetAttribute("t", true);
  node.SetAttribute("b", false);
  node.SetAttribute("d", 0.1);
  node.SetAttribute("c", 'c');
  node.SetAttribute("o", Point{3, 4});
  // Comparing whole vectors checks the order of addition as well as the texts.
  EXPECT_EQ(node.Attributes(), (std::vector<QuillXML::Attribute>{{"s", "plain"},
                                                                 {"std", "std"},
                                                                 {"i", "-42"},
                                                                 {"f", "10.5"},
                                                                 {"tenth", "0.1"},
                                                                 {"t", "True"},
                                                                 {"b", "False"},
                                                                 {"d", "0.1"},
                                                                 {"c", "c"},
                                                                 {"o", "3;4"}}));
}

TEST(QuillXMLAttributes, ANewValueKeepsTheKeysPlace) {
  QuillXML node("<a z='1' a='2' m='3'/>");
  node.SetAttribute("z", 9);
  EXPECT_EQ(node.Attributes(), (std::vector<QuillXML::Attribute>{{"z", "9"}, {"a", "2"}, {"m", "3"}}));
}

TEST(QuillXMLAttributes, NamesComeSortedAndEnumerationInOrderOfAddition) {
  const QuillXML node("<a z='1' a='2' m='3'/>");
  EXPECT_EQ(node.GetAttributeNames(), (std::vector<std::string>{"a", "m", "z"}));
  EXPECT_EQ(node.Attributes().front().first, "z");
}

}  // namespace
}  // namespace localization
