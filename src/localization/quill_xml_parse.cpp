// Parsing in one pass of the pull reader. Each element's text is cut out of
// the markup the reader rebuilds, so no element is read twice however deep it
// sits; the children and texts come out as if every element's inner markup
// had been read and parsed again on its own.
#include "localization/quill_xml.h"
#include "platform/xml/reader.h"

namespace localization {

using platform::xml::NodeType;
using platform::xml::Reader;

std::string QuillXML::ResourceName() const { return _filePath.empty() ? "(unnamed document)" : _filePath; }

void QuillXML::ParseOutterXML(std::string_view data) {
  Reader reader(data, ResourceName());
  QuillXML parsed;
  parsed._filePath = _filePath;
  // Only comments and instructions can stand before the root.
  while (reader.Read()) {
    if (reader.Type() == NodeType::Element) {
      parsed.ReadNode(reader);
      break;
    }
  }
  // Nothing behind the first node is kept, but a document is only taken whole.
  while (reader.Read()) {
  }
  TakeOver(parsed);
}

void QuillXML::ParseInnerXML(std::string_view node) {
  const std::string wrapped = "<root>" + std::string(node) + "</root>";
  try {
    Reader reader(wrapped, ResourceName());
    reader.Read();
    ReadContent(reader);
    while (reader.Read()) {
    }
  } catch (const platform::xml::Error&) {
    // The reader has logged it; the children read before the error stay.
  }
  if (!node.empty()) _text = {std::make_shared<const std::string>(node), 0, node.size()};
}

void QuillXML::ReadNode(Reader& reader) {
  if (reader.HasAttributes()) {
    while (reader.MoveToNextAttribute()) StoreAttribute(reader.Name(), std::string(reader.Value()));
    reader.MoveToElement();
  }
  _name = reader.Name();
  if (reader.Type() != NodeType::Element || reader.IsEmptyElement()) return;
  const Span inner = ReadContent(reader);
  if (inner.end > inner.begin) _text = {reader.Markup(), inner.begin, inner.end - inner.begin};
}

// Reads from the element's start tag to its end tag and returns where its
// inner markup lies in the reader's markup. Children are taken while start
// tags follow one another; the first character data ends them, and elements
// after it are only read past.
QuillXML::Span QuillXML::ReadContent(Reader& reader) {
  const int depth = reader.Depth();
  const std::size_t innerBegin = reader.NodeMarkupEnd();
  bool takingChildren = true;
  while (reader.Read() && reader.Depth() > depth) {
    if (reader.Depth() > depth + 1) continue;
    if (reader.Type() == NodeType::Element && takingChildren) {
      auto child = std::make_unique<QuillXML>();
      child->_filePath = _filePath;
      child->ReadNode(reader);
      AddChild(std::move(child));
    } else if (reader.Type() == NodeType::Text || reader.Type() == NodeType::CData) {
      takingChildren = false;
    }
  }
  return {innerBegin, reader.NodeMarkupBegin()};
}

void QuillXML::TakeOver(QuillXML& parsed) {
  for (auto& [key, value] : parsed._attributes) StoreAttribute(key, std::move(value));
  _name = std::move(parsed._name);
  // A node parsed into fresh, as nearly always, takes the list whole.
  if (_children.empty()) {
    _children = std::move(parsed._children);
    for (const auto& child : _children) child->_parent = this;
  } else {
    _children.reserve(_children.size() + parsed._children.size());
    for (auto& child : parsed._children) AddChild(std::move(child));
  }
  if (parsed._text.buffer) _text = std::move(parsed._text);
}

}  // namespace localization
