#pragma once
// Pull reader over one XML document in memory (UTF-8), on libxml2's
// xmlTextReader. Made for outside input: a document type declaration is
// refused, no DTD or external entity is ever loaded, nothing is fetched,
// entities are never expanded, and size and nesting depth are bounded.
//
// Besides the nodes, the reader rebuilds the markup of everything it has read
// (entity references in text come back as references, character references as
// the characters, attribute values in double quotes, a CDATA section holding
// "]]>" cut in two there), so a caller can cut an element's inner or outer
// markup out of it without reading the text twice.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/xml_error.h"

struct _xmlTextReader;
struct _xmlError;
struct _xmlNode;

namespace platform::xml {

enum class NodeType {
  Element,
  EndElement,
  Text,
  CData,
  Whitespace,  // character data made only of blanks
  Comment,
  ProcessingInstruction,
};

struct Limits {
  std::size_t maxBytes = std::size_t{4} << 20;
  // Elements nested inside the root. libxml2's own bound: no real document
  // comes near it, and the recursion over a parsed tree stays shallow.
  int maxDepth = 256;
};

class Reader {
 public:
  // `text` must outlive the reader. `resource` names the document in errors
  // and in the log. Throws Error (and logs one line) when the input is
  // refused outright.
  Reader(std::string_view text, std::string resource, Limits limits = {});
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // Moves to the next node; false at the end of the input. Throws Error (and
  // logs one line) when the document is refused or not well-formed there.
  bool Read();

  NodeType Type() const { return type_; }
  // Qualified name, prefix included: of the element, or of the attribute
  // while on one; the target of a processing instruction; empty otherwise.
  std::string_view Name() const { return name_; }
  // Character data, comment text, instruction data, or the attribute value
  // with its references resolved.
  std::string_view Value() const { return value_; }
  // 0 for the root element.
  int Depth() const { return depth_; }
  // An empty-element tag ("<a/>"); "<a></a>" is not one.
  bool IsEmptyElement() const { return empty_; }

  bool HasAttributes() const { return hasAttributes_; }
  // Attributes of the current element, in document order; namespace
  // declarations come first, as libxml2 keeps them apart.
  bool MoveToNextAttribute();
  void MoveToElement();

  // The current node's markup is [NodeMarkupBegin(), NodeMarkupEnd()) of the
  // rebuilt markup. An element's inner markup runs from the end of its start
  // tag to the begin of its end tag.
  std::size_t NodeMarkupBegin() const { return nodeBegin_; }
  std::size_t NodeMarkupEnd() const { return markup_->size(); }
  // The markup rebuilt so far, to be shared by whatever is cut out of it. It
  // grows while the reader goes on, so hold places in it as offsets.
  std::shared_ptr<const std::string> Markup() const { return markup_; }

 private:
  static void OnParserError(void* self, _xmlError* error);
  [[noreturn]] void Fail(int line, int column, std::string reason);
  [[noreturn]] void FailHere(std::string reason);
  NodeType Classify(int libxmlType);
  void TakeNode();
  void TakeStartTag(const _xmlNode* node);
  void TakeEndTag();
  void TakeText(std::string_view text);
  void AppendStartTag(std::string_view name);
  void AppendOtherMarkup();

  std::string resource_;
  Limits limits_;
  _xmlTextReader* reader_ = nullptr;
  // The current node, fetched once per Read.
  NodeType type_ = NodeType::Element;
  std::string_view elementName_;
  std::string_view name_;
  std::string_view value_;
  int depth_ = 0;
  bool empty_ = false;
  bool hasAttributes_ = false;
  // Elements whose start tag was read and whose end tag was not yet.
  struct OpenElement {
    const _xmlNode* node;
    std::string_view name;
  };
  std::vector<OpenElement> openElements_;
  std::shared_ptr<std::string> markup_ = std::make_shared<std::string>();
  std::size_t nodeBegin_ = 0;
  // The first error libxml2 reported; it goes on parsing after some of them.
  bool parserFailed_ = false;
  int errorLine_ = 0;
  int errorColumn_ = 0;
  std::string errorReason_;
};

}  // namespace platform::xml
