#pragma once
// A small XML document: every node is a QuillXML with a name, attributes in
// the order they were first added, owned child nodes and an optional stored
// text. It parses with the platform's pull reader and writes itself with a
// fixed indentation. The string tables are read with it.
//
// The stored text is an element's content markup as the reader rebuilt it:
// nothing is unescaped, CDATA keeps its markers, and it stays whole also when
// the element has child elements.
//
// Constness is shallow, as the Parent link already is: a const node hands out
// its children and parent for editing.
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/number_text.h"

namespace platform::xml {
class Reader;
}

namespace localization {

template <class T>
concept AttributeType = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;

class QuillXML {
 public:
  using Condition = std::function<bool(const QuillXML&)>;
  using Attribute = std::pair<std::string, std::string>;

  // Out of line, so a new node is not zeroed whole before its members are set.
  QuillXML();
  // ParseOutterXML(data); errors pass out as platform::xml::Error.
  explicit QuillXML(std::string_view data);
  // As above, the file path kept for messages and handed to every child.
  QuillXML(std::string_view data, std::string filepath);
  ~QuillXML();
  QuillXML(const QuillXML&) = delete;
  QuillXML& operator=(const QuillXML&) = delete;
  // Nodes are drawn from and returned to a pool of the thread.
  static void* operator new(std::size_t size);
  static void operator delete(void* node, std::size_t size) noexcept;

  // The whole file as text (UTF-8 unless a byte-order mark says otherwise).
  // A file that cannot be read throws std::filesystem::filesystem_error.
  static std::unique_ptr<QuillXML> Load(const std::filesystem::path& path);
  // xml.ToXMLString() as UTF-8, no byte-order mark, declaration or final
  // newline. Throws std::filesystem::filesystem_error when it cannot write.
  static void Save(const std::filesystem::path& path, const QuillXML& xml);

  // Kept in step by the child operations; a root has none. There is no
  // setter: the parent is the node that owns this one.
  QuillXML* Parent() const { return _parent; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // Empty when the document came from no file.
  const std::string& FilePath() const { return _filePath; }

  // The stored text, or else the serialised children.
  std::string Text() const;
  // RemoveChildren(), then ParseInnerXML(value).
  void SetText(std::string_view value);
  // None for an element whose content was empty, and for a built node.
  std::optional<std::string_view> StoredText() const;
  // What the stored text lies in, shared by the nodes of one parse: holding
  // it keeps a view of the text valid after the node is gone. Null when
  // there is no stored text.
  const std::shared_ptr<const std::string>& StoredTextBuffer() const { return _text.buffer; }

  int NumChildren() const { return static_cast<int>(_children.size()); }
  bool IsLeaf() const { return _children.empty(); }
  // nullptr when index is outside the list.
  QuillXML* GetChildAt(int index) const;
  // The index-th child of that name; nullptr when there are not that many.
  QuillXML* GetChild(std::string_view name, int index = 0) const;
  std::vector<QuillXML*> GetChildren(std::string_view name) const;

  // The list owns its nodes, so a node is added by handing it over; to move a
  // child, take it out with RemoveChild first. Both return the added node.
  QuillXML& AddChild(std::unique_ptr<QuillXML> xml);
  // Throws std::out_of_range when index is outside 0 ... NumChildren().
  QuillXML& AddChildAt(int index, std::unique_ptr<QuillXML> xml);
  // Hands the child back without a parent; nullptr (and no change) when
  // xml is not a child of this node or index is outside the list.
  std::unique_ptr<QuillXML> RemoveChild(const QuillXML& xml);
  std::unique_ptr<QuillXML> RemoveChildAt(int index);
  void RemoveChildren();

  QuillXML* FindChild(const Condition& condition) const;
  std::vector<QuillXML*> FindChildren(const Condition& condition) const;
  // Depth-first, pre-order over the descendants; this node is not tested.
  QuillXML* FindDeepChild(const Condition& condition) const;
  // Every child that satisfies the condition, and for the others the hits of
  // their subtrees; the subtree of a hit is not searched.
  std::vector<QuillXML*> FindDeepChildren(const Condition& condition) const;
  // The nearest ancestor that satisfies the condition.
  QuillXML* FindParent(const Condition& condition) const;

  // With includeChildren, a descendant passing the test is enough.
  bool HasAttribute(std::string_view key, bool includeChildren = false) const;
  bool ChildHasAttribute(std::string_view key) const;
  bool AttributeEquals(std::string_view key, std::string_view value, bool includeChildren = false) const;
  bool ChildAttributeEquals(std::string_view key, std::string_view value) const;
  bool NameEquals(std::string_view name, bool includeChildren = false) const;
  bool ChildNameEquals(std::string_view name) const;

  std::optional<std::string> GetAttribute(std::string_view key) const;
  // defaultVal when absent; otherwise the value converted ("True"/"False" in
  // any letter case, numbers with a decimal point). A value that does not
  // convert throws platform::xml::Error.
  template <AttributeType T>
  T GetAttribute(std::string_view key, T defaultVal = T{}) const;
  // Stored as text: strings unchanged, bools as "True"/"False", numbers as
  // the shortest text that reads back the same, any other value as it streams.
  // An existing key keeps its place.
  template <class T>
  void SetAttribute(std::string_view key, const T& value);
  // Sorted in the current locale's collation order.
  std::vector<std::string> GetAttributeNames() const;
  // In order of first addition.
  const std::vector<Attribute>& Attributes() const { return _attributes; }

  std::string ToXMLString(int indent = 0) const;
  std::string ToString() const { return ToXMLString(0); }
  // The node alone, always self-closed.
  std::string ToOutterXMLString() const;
  // The children's ToXMLString(0), one per line.
  std::string ToInnerXMLString() const;
  static std::string GetIndent(int indent);

  // Takes the root element of data, past the comments and instructions
  // before it; the whole of data must be well-formed.
  // On an error this node is left as it was.
  void ParseOutterXML(std::string_view data);
  // Adds the elements of a markup fragment as children, up to the first
  // character data, and stores the fragment as text unless it is empty.
  // Markup that is not well-formed ends the children there and is logged; it
  // raises nothing.
  void ParseInnerXML(std::string_view node);

 private:
  // Most elements hold a few children: lists of this many are drawn from a
  // pool of the thread, as the nodes are.
  static constexpr std::size_t kPooledChildren = 4;
  static constexpr std::size_t kPooledListBytes = kPooledChildren * sizeof(std::unique_ptr<QuillXML>);
  static void* AllocateChildList(std::size_t bytes);
  static void FreeChildList(void* list, std::size_t bytes) noexcept;
  template <class T>
  struct ChildListAllocator {
    using value_type = T;
    ChildListAllocator() = default;
    template <class U>
    ChildListAllocator(const ChildListAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateChildList(n * sizeof(T))); }
    void deallocate(T* list, std::size_t n) noexcept { FreeChildList(list, n * sizeof(T)); }
    friend bool operator==(const ChildListAllocator&, const ChildListAllocator&) { return true; }
  };
  using ChildList = std::vector<std::unique_ptr<QuillXML>, ChildListAllocator<std::unique_ptr<QuillXML>>>;

  const std::string* FindAttribute(std::string_view key) const;
  void StoreAttribute(std::string_view key, std::string value);
  void PrepareToAdopt(QuillXML& xml);
  void ReadNode(platform::xml::Reader& reader);
  struct Span {
    std::size_t begin;
    std::size_t end;
  };
  Span ReadContent(platform::xml::Reader& reader);
  void TakeOver(QuillXML& parsed);
  void AppendXML(std::string& out, int indent) const;
  void AppendTagOpening(std::string& out) const;
  std::string ResourceName() const;

  QuillXML* _parent = nullptr;
  std::vector<Attribute> _attributes;
  ChildList _children;
  std::string _name;
  std::string _filePath;
  // The stored text: a slice of a buffer shared by the nodes of one parse,
  // the markup the reader rebuilt, so a parse copies no text per node. No
  // buffer means no text.
  struct SharedText {
    std::shared_ptr<const std::string> buffer;
    std::size_t begin = 0;
    std::size_t size = 0;
  };
  SharedText _text;
};

template <class T>
void QuillXML::SetAttribute(std::string_view key, const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    StoreAttribute(key, std::string(std::string_view(value)));
  } else if constexpr (std::same_as<T, bool>) {
    StoreAttribute(key, value ? "True" : "False");
  } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, char>) {
    StoreAttribute(key, engine::ShortestText(value));
  } else {
    std::ostringstream text;
    text << value;
    StoreAttribute(key, std::move(text).str());
  }
}

}  // namespace localization
