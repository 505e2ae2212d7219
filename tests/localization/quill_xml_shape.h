#pragma once
// A tree written compactly so tables of cases can state it: name, then
// attributes in brackets, a leaf's stored text after "=", children in
// parentheses. `<a x="1"><b>hi</b><c/></a>` is `a[x=1](b="hi" c)`.
#include <string>

#include "localization/quill_xml.h"

namespace localization {

inline std::string Shape(const QuillXML& node) {
  std::string shape = node.Name();
  if (!node.Attributes().empty()) {
    shape += '[';
    for (const auto& [key, value] : node.Attributes()) {
      if (shape.back() != '[') shape += ' ';
      shape += key + "=" + value;
    }
    shape += ']';
  }
  if (node.IsLeaf() && node.StoredText()) {
    shape += "=\"";
    shape += *node.StoredText();
    shape += '"';
  }
  if (!node.IsLeaf()) {
    shape += '(';
    for (int i = 0; i < node.NumChildren(); ++i) {
      if (i > 0) shape += ' ';
      shape += Shape(*node.GetChildAt(i));
    }
    shape += ')';
  }
  return shape;
}

}  // namespace localization
