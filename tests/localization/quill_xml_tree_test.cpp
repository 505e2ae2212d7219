// Tree access, editing, searches and the name and attribute tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "localization/quill_xml.h"
#include "localization/quill_xml_shape.h"

namespace localization {
namespace {

// Builds small trees and checks who owns and who points at whom as children are added, inserted,
// removed and searched for. Ownership moves by unique_ptr: adding hands a node to its parent, and
// removing hands it back with its parent link cleared. Searches return plain pointers into the
// tree, or null when nothing matches, and take a predicate called on the nodes they visit. The
// closing table runs the name and attribute tests on one fixed tree.
std::unique_ptr<QuillXML> Node(std::string_view data) { return std::make_unique<QuillXML>(data); }

// Turns found nodes into names so that a failed comparison prints something readable in place of
// addresses.
std::vector<std::string> Names(const std::vector<QuillXML*>& nodes) {
  std::vector<std::string> names;
  for (const QuillXML* node : nodes) names.push_back(node->Name());
  return names;
}

TEST(QuillXMLTree, AddedChildrenMakeParentsNonLeaves) {
  QuillXML root("<xml/>");
  // The returned reference is used again after b has been added to the same parent, so growing the
  // list of children must not move the nodes themselves.
  QuillXML& a = root.AddChild(Node("<a/>"));
  root.AddChild(Node("<b/>"));
  QuillXML& inner = a.AddChild(Node("<b/>"));
  EXPECT_EQ(root.NumChildren(), 2);
  EXPECT_EQ(a.NumChildren(), 1);
  EXPECT_FALSE(root.IsLeaf());
  EXPECT_FALSE(a.IsLeaf());
  EXPECT_TRUE(root.GetChildAt(1)->IsLeaf());
  EXPECT_TRUE(inner.IsLeaf());
  EXPECT_EQ(inner.Parent(), &a);
  EXPECT_EQ(a.Parent(), &root);
}

TEST(QuillXMLTree, AddChildAtInsertsAndRemoveChildAtTakesOut) {
  QuillXML root("<xml><a/></xml>");
  root.AddChildAt(0, Node("<b/>"));
  EXPECT_EQ(Shape(root), "xml(b a)");
  // The caller now owns the removed node. Without the cleared parent link checked below, it would
  // point at a tree it no longer belongs to.
  const std::unique_ptr<QuillXML> removed = root.RemoveChildAt(0);
  EXPECT_EQ(Shape(root), "xml(a)");
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(removed->Name(), "b");
  EXPECT_EQ(removed->Parent(), nullptr);
}

TEST(QuillXMLTree, AddChildAtTakesEveryIndexUpToTheEndAndNoOther) {
  QuillXML root("<xml><a/></xml>");
  // The root has one child, so index 1 equals the count and means append.
  root.AddChildAt(1, Node("<end/>"));
  EXPECT_EQ(Shape(root), "xml(a end)");
  // With two children, 2 would be the last index allowed and 3 is the first one refused. The shape
  // is compared again afterwards because a refused insertion must leave the list alone.
  EXPECT_THROW(root.AddChildAt(3, Node("<b/>")), std::out_of_range);
  EXPECT_THROW(root.AddChildAt(-1, Node("<b/>")), std::out_of_range);
  EXPECT_EQ(Shape(root), "xml(a end)");
}

TEST(QuillXMLTree, AChildTakenOutAndAddedAgainMovesToTheEnd) {
  QuillXML root("<xml><a/><b/><c/></xml>");
  // The inner call finishes before AddChild starts, so a has left the list before it is appended
  // and is never held twice.
  root.AddChild(root.RemoveChild(*root.GetChildAt(0)));
  EXPECT_EQ(Shape(root), "xml(b c a)");
  EXPECT_EQ(root.GetChildAt(2)->Parent(), &root);
}

TEST(QuillXMLTree, RemovingWhatIsNotThereChangesNothing) {
  QuillXML root("<xml><a/></xml>");
  // Has the same name and content as the root's child, so this shows that removal goes by identity
  // and not by equality.
  const QuillXML stranger("<a/>");
  EXPECT_EQ(root.RemoveChild(stranger), nullptr);
  // A bad index gives null when removing, whereas AddChildAt throws for one.
  EXPECT_EQ(root.RemoveChildAt(1), nullptr);
  EXPECT_EQ(root.RemoveChildAt(-1), nullptr);
  EXPECT_EQ(Shape(root), "xml(a)");
}

TEST(QuillXMLTree, RemoveChildrenEmptiesTheList) {
  QuillXML root("<xml><a/><b/></xml>");
  root.RemoveChildren();
  EXPECT_TRUE(root.IsLeaf());
}

TEST(QuillXMLTree, ChildrenByIndexAndByName) {
  const QuillXML root("<xml><a><c>moo</c></a><b/><a/></xml>");
  EXPECT_EQ(root.GetChild("a"), root.GetChildAt(0));
  // The index counts among children of that name: of a, b, a, the second a has number 1 here but
  // position 2 in the whole list.
  EXPECT_EQ(root.GetChild("a", 1), root.GetChildAt(2));
  EXPECT_EQ(root.GetChild("a", 2), nullptr);
  // c exists, but one level further down, and lookup by name does not descend.
  EXPECT_EQ(root.GetChild("c"), nullptr);
  EXPECT_EQ(root.GetChildAt(3), nullptr);
  EXPECT_EQ(root.GetChildAt(-1), nullptr);
  // The root is const, yet the pointers are to non-const nodes: constness of a parent does not
  // extend to the children it hands out.
  EXPECT_EQ(root.GetChildren("a"), (std::vector<QuillXML*>{root.GetChildAt(0), root.GetChildAt(2)}));
  EXPECT_TRUE(root.GetChildren("c").empty());
}

TEST(QuillXMLTree, TextIsTheStoredTextOrElseTheSerialisedChildren) {
  QuillXML parsed("<xml><a/></xml>");
  parsed.AddChild(Node("<b/>"));
  // The text stored by the parse wins over the children, so b does not show up although it has
  // been added. Code that edits the children of a parsed node cannot rely on Text() to reflect it.
  EXPECT_EQ(parsed.Text(), "<a/>");
  QuillXML built;
  built.SetName("xml");
  built.AddChild(Node("<a/>"));
  built.AddChild(Node("<b>x</b>"));
  // This node was never parsed and has no stored text, so its children are serialised and joined
  // by a line break.
  EXPECT_EQ(built.Text(), "<a/>\n<b>x</b>");
}

TEST(QuillXMLTree, AttributeEqualsOnDeepChildrenStopsAtTheFirstHitOfEachBranch) {
  const QuillXML root("<xml><a id='moo'><b id='moo'/></a><c id='moo'/></xml>");
  // Both a and the b inside it match. Once a is found its subtree is left alone, so b is missing
  // from the result, while the search goes on to the sibling c.
  EXPECT_EQ(Names(root.FindDeepChildren([](const QuillXML& n) { return n.AttributeEquals("id", "moo"); })),
            (std::vector<std::string>{"a", "c"}));
}

TEST(QuillXMLTree, FindDeepChildSearchesDepthFirstInPreOrder) {
  const QuillXML root("<r><a><x k='1'/></a><x k='2'/></r>");
  // The x with k=1 is deeper but lies in the first branch, so depth-first order meets it first; a
  // level-by-level search would return k=2.
  const QuillXML* found = root.FindDeepChild([](const QuillXML& n) { return n.NameEquals("x"); });
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetAttribute("k"), "1");
  // The starting node is not a candidate for its own search, even when it matches.
  EXPECT_EQ(root.FindDeepChild([](const QuillXML& n) { return n.NameEquals("r"); }), nullptr);
}

TEST(QuillXMLTree, FindChildAndFindChildrenLookOnlyAtDirectChildren) {
  const QuillXML root("<r><a><x/></a><x k='1'/><x k='2'/></r>");
  const auto isX = [](const QuillXML& n) { return n.NameEquals("x"); };
  // The x inside a comes earlier in the document but is a grandchild, so position 1 is the first
  // match.
  EXPECT_EQ(root.FindChild(isX), root.GetChildAt(1));
  EXPECT_EQ(root.FindChildren(isX), (std::vector<QuillXML*>{root.GetChildAt(1), root.GetChildAt(2)}));
  EXPECT_EQ(root.FindChild([](const QuillXML&) { return false; }), nullptr);
}

TEST(QuillXMLTree, FindParentWalksUpFromTheParent) {
  const QuillXML root("<xml><a id='moo'><b/></a><c><d/></c></xml>");
  const auto moo = [](const QuillXML& n) { return n.AttributeEquals("id", "moo"); };
  const QuillXML& a = *root.GetChildAt(0);
  EXPECT_EQ(a.GetChildAt(0)->FindParent(moo), &a);
  EXPECT_EQ(root.GetChildAt(1)->GetChildAt(0)->FindParent(moo), nullptr);
  // a matches the predicate itself, but the walk starts at its parent, and the root has no such
  // id.
  EXPECT_EQ(a.FindParent(moo), nullptr);
  EXPECT_EQ(a.FindParent([](const QuillXML& n) { return n.NameEquals("xml"); }), &root);
}

struct TestCase {
  const char* what;
  // Holds the complete call, so methods with different arguments and flags fit in one table.
  std::function<bool(const QuillXML&)> test;
  bool expected;
};

class QuillXMLTests : public testing::TestWithParam<TestCase> {};

// On <xml><a id='moo'><b name='x'/></a></xml>; the Child... tests and
// includeChildren look at descendants only, never at the node itself.
TEST_P(QuillXMLTests, OnTheRoot) {
  SCOPED_TRACE(GetParam().what);
  const QuillXML root("<xml><a id='moo'><b name='x'/></a></xml>");
  EXPECT_EQ(GetParam().test(root), GetParam().expected);
}

// The attribute id is on the child a and name on the grandchild b, so a hit on name shows that the
// flag reaches below the direct children. The rows without the flag give false for the same id,
// and "Moo" and "A" fail because case counts.
INSTANTIATE_TEST_SUITE_P(
    Tests, QuillXMLTests,
    testing::Values(
        TestCase{"HasAttribute: own only", [](const QuillXML& n) { return n.HasAttribute("id"); }, false},
        TestCase{"HasAttribute with children", [](const QuillXML& n) { return n.HasAttribute("id", true); }, true},
        TestCase{"HasAttribute with grandchildren", [](const QuillXML& n) { return n.HasAttribute("name", true); },
                 true},
        TestCase{"ChildHasAttribute", [](const QuillXML& n) { return n.ChildHasAttribute("id"); }, true},
        TestCase{"ChildHasAttribute: absent", [](const QuillXML& n) { return n.ChildHasAttribute("x"); }, false},
        TestCase{"AttributeEquals: own only", [](const QuillXML& n) { return n.AttributeEquals("id", "moo"); }, false},
        TestCase{"AttributeEquals with children",
                 [](const QuillXML& n) { return n.AttributeEquals("id", "moo", true); }, true},
        TestCase{"AttributeEquals compares exactly",
                 [](const QuillXML& n) { return n.AttributeEquals("id", "Moo", true); }, false},
        TestCase{"ChildAttributeEquals on a grandchild",
                 [](const QuillXML& n) { return n.ChildAttributeEquals("name", "x"); }, true},
        TestCase{"NameEquals", [](const QuillXML& n) { return n.NameEquals("xml"); }, true},
        TestCase{"NameEquals: own only", [](const QuillXML& n) { return n.NameEquals("b"); }, false},
        TestCase{"NameEquals with children", [](const QuillXML& n) { return n.NameEquals("b", true); }, true},
        TestCase{"ChildNameEquals leaves the node out", [](const QuillXML& n) { return n.ChildNameEquals("xml"); },
                 false},
        TestCase{"ChildNameEquals compares exactly", [](const QuillXML& n) { return n.ChildNameEquals("A"); }, false}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

}  // namespace
}  // namespace localization
