#pragma once
// What the reader reports for a document, one line per node, so tests can
// state it and compare two documents.
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/reader.h"

namespace platform::xml {

inline const char* TypeWord(NodeType type) {
  switch (type) {
    case NodeType::Element: return "element";
    case NodeType::EndElement: return "end";
    case NodeType::Text: return "text";
    case NodeType::CData: return "cdata";
    case NodeType::Whitespace: return "blank";
    case NodeType::Comment: return "comment";
    case NodeType::ProcessingInstruction: return "pi";
  }
  return "?";
}

// "type depth name", then the value in brackets, the attributes as
// @name=value, and "/" for an empty-element tag.
inline std::string NodeLine(Reader& reader) {
  std::string line = std::string(TypeWord(reader.Type())) + " " + std::to_string(reader.Depth()) + " ";
  if (reader.Type() == NodeType::Element || reader.Type() == NodeType::EndElement ||
      reader.Type() == NodeType::ProcessingInstruction)
    line += reader.Name();
  if (reader.Type() != NodeType::Element && reader.Type() != NodeType::EndElement)
    ((line += '[') += reader.Value()) += ']';
  if (reader.Type() == NodeType::Element) {
    while (reader.MoveToNextAttribute()) (((line += " @") += reader.Name()) += '=') += reader.Value();
    reader.MoveToElement();
    if (reader.IsEmptyElement()) line += " /";
  }
  return line;
}

inline std::vector<std::string> Nodes(std::string_view text) {
  Reader reader(text, "nodes");
  std::vector<std::string> nodes;
  while (reader.Read()) nodes.push_back(NodeLine(reader));
  return nodes;
}

}  // namespace platform::xml
