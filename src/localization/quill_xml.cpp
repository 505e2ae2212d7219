/*
 * Implements the tree side of an XML node: its stored text, the ownership of children, the
 * searches and the attributes. A node owns its children through the list, and each child points
 * back with a plain pointer, so adding and detaching must keep that pointer in step. Searches walk
 * the lists in order and return pointers the caller does not own, which end when the node is
 * destroyed. The tests that include children reach deeper levels by calling their Child
 * counterparts, which call them back for each child.
 */
#include "localization/quill_xml.h"

#include <algorithm>
#include <locale>
#include <stdexcept>

namespace localization {

QuillXML::QuillXML() = default;

QuillXML::QuillXML(std::string_view data) { ParseOutterXML(data); }

// The path is stored before the parse starts, so it is already there when the parse needs it.
QuillXML::QuillXML(std::string_view data, std::string filepath) : _filePath(std::move(filepath)) {
  ParseOutterXML(data);
}

QuillXML::~QuillXML() = default;

std::optional<std::string_view> QuillXML::StoredText() const {
  if (!_text.buffer) return std::nullopt;
  return std::string_view(*_text.buffer).substr(_text.begin, _text.size);
}

std::string QuillXML::Text() const {
  const auto stored = StoredText();
  // The stored text wins even if children were added or removed since it was set, because those
  // operations leave it alone.
  return stored ? std::string(*stored) : ToInnerXMLString();
}

void QuillXML::SetText(std::string_view value) {
  // The parse only adds children, so the old ones must go first. They are destroyed, and pointers
  // to them must not be used afterwards.
  RemoveChildren();
  ParseInnerXML(value);
}

QuillXML* QuillXML::GetChildAt(int index) const {
  return index >= 0 && index < NumChildren() ? _children[index].get() : nullptr;
}

QuillXML* QuillXML::GetChild(std::string_view name, int index) const {
  // index drops only on a name match, since the name is tested first. With index 1 the first match
  // lowers it to 0 and the second match is returned.
  for (const auto& child : _children)
    if (child->_name == name && index-- == 0) return child.get();
  return nullptr;
}

std::vector<QuillXML*> QuillXML::GetChildren(std::string_view name) const {
  return FindChildren([name](const QuillXML& child) { return child._name == name; });
}

QuillXML& QuillXML::AddChild(std::unique_ptr<QuillXML> xml) {
  PrepareToAdopt(*xml);
  return *_children.emplace_back(std::move(xml));
}

QuillXML& QuillXML::AddChildAt(int index, std::unique_ptr<QuillXML> xml) {
  // An index equal to NumChildren() appends. On a throw the list is unchanged, but the node handed
  // over is destroyed, as this call already owns it.
  if (index < 0 || index > NumChildren())
    throw std::out_of_range("AddChildAt: index " + std::to_string(index) + " outside 0.." +
                            std::to_string(NumChildren()));
  PrepareToAdopt(*xml);
  return **_children.insert(_children.begin() + index, std::move(xml));
}

void QuillXML::PrepareToAdopt(QuillXML& xml) {
  xml._parent = this;
  // Makes room for the first four children in one allocation of the pooled size, instead of
  // growing the list step by step.
  if (_children.empty()) _children.reserve(kPooledChildren);
}

std::unique_ptr<QuillXML> QuillXML::RemoveChild(const QuillXML& xml) {
  // Matches by address, so an equal-looking node elsewhere is not taken for the child.
  const auto found =
      std::find_if(_children.begin(), _children.end(), [&xml](const auto& child) { return child.get() == &xml; });
  return found == _children.end() ? nullptr : RemoveChildAt(static_cast<int>(found - _children.begin()));
}

std::unique_ptr<QuillXML> QuillXML::RemoveChildAt(int index) {
  if (!GetChildAt(index)) return nullptr;
  // Ownership moves out before the erase, which would otherwise destroy the node.
  std::unique_ptr<QuillXML> child = std::move(_children[index]);
  _children.erase(_children.begin() + index);
  // The detached node may outlive this one, so it must not keep pointing at it.
  child->_parent = nullptr;
  return child;
}

void QuillXML::RemoveChildren() { _children.clear(); }

QuillXML* QuillXML::FindChild(const Condition& condition) const {
  for (const auto& child : _children)
    if (condition(*child)) return child.get();
  return nullptr;
}

std::vector<QuillXML*> QuillXML::FindChildren(const Condition& condition) const {
  std::vector<QuillXML*> found;
  for (const auto& child : _children)
    if (condition(*child)) found.push_back(child.get());
  return found;
}

QuillXML* QuillXML::FindDeepChild(const Condition& condition) const {
  for (const auto& child : _children) {
    if (condition(*child)) return child.get();
    if (QuillXML* inside = child->FindDeepChild(condition)) return inside;
  }
  return nullptr;
}

// Searching for "a" where the children are a, holding another a, and c, holding an a, gives the
// outer a and the one in c, but not the a nested in the first hit.
std::vector<QuillXML*> QuillXML::FindDeepChildren(const Condition& condition) const {
  std::vector<QuillXML*> found;
  for (const auto& child : _children) {
    if (condition(*child)) {
      found.push_back(child.get());
    } else {
      const std::vector<QuillXML*> inside = child->FindDeepChildren(condition);
      found.insert(found.end(), inside.begin(), inside.end());
    }
  }
  return found;
}

QuillXML* QuillXML::FindParent(const Condition& condition) const {
  // Starts at the parent, so the node itself is never a result.
  for (QuillXML* ancestor = _parent; ancestor; ancestor = ancestor->_parent)
    if (condition(*ancestor)) return ancestor;
  return nullptr;
}

bool QuillXML::HasAttribute(std::string_view key, bool includeChildren) const {
  return FindAttribute(key) || (includeChildren && ChildHasAttribute(key));
}

bool QuillXML::ChildHasAttribute(std::string_view key) const {
  // Passing true makes each child search its own children in turn, so the test reaches any depth
  // and stops at the first hit.
  return FindChild([key](const QuillXML& child) { return child.HasAttribute(key, true); });
}

bool QuillXML::AttributeEquals(std::string_view key, std::string_view value, bool includeChildren) const {
  const std::string* stored = FindAttribute(key);
  // A missing key has no stored value, so it does not equal an empty one.
  return (stored && *stored == value) || (includeChildren && ChildAttributeEquals(key, value));
}

bool QuillXML::ChildAttributeEquals(std::string_view key, std::string_view value) const {
  return FindChild([key, value](const QuillXML& child) { return child.AttributeEquals(key, value, true); });
}

bool QuillXML::NameEquals(std::string_view name, bool includeChildren) const {
  return _name == name || (includeChildren && ChildNameEquals(name));
}

bool QuillXML::ChildNameEquals(std::string_view name) const {
  return FindChild([name](const QuillXML& child) { return child.NameEquals(name, true); });
}

// The pointer leads into the attribute list, so it holds only until an attribute is added, as that
// may move the list.
const std::string* QuillXML::FindAttribute(std::string_view key) const {
  for (const auto& [name, value] : _attributes)
    if (name == key) return &value;
  return nullptr;
}

std::optional<std::string> QuillXML::GetAttribute(std::string_view key) const {
  const std::string* value = FindAttribute(key);
  return value ? std::optional(*value) : std::nullopt;
}

void QuillXML::StoreAttribute(std::string_view key, std::string value) {
  // Overwriting in place keeps the order: setting a, then b, then a again leaves a, b.
  for (auto& [name, stored] : _attributes) {
    if (name == key) {
      stored = std::move(value);
      return;
    }
  }
  _attributes.emplace_back(std::string(key), std::move(value));
}

std::vector<std::string> QuillXML::GetAttributeNames() const {
  std::vector<std::string> names;
  for (const auto& attribute : _attributes) names.push_back(attribute.first);
  // A default std::locale is the global C++ locale, and as a comparator it orders by collation, so
  // the result can vary with that locale. The names are copies, which leaves the order of the
  // attributes themselves alone.
  std::sort(names.begin(), names.end(), std::locale());
  return names;
}

}  // namespace localization
