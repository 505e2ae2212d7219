#include "platform/xml/reader.h"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/utf8.h"
#include "platform/xml/input_guard.h"
#include "platform/xml/markup.h"

namespace platform::xml {
namespace {

// No DTD loading, entity substitution, validation or XInclude; the encoding
// is always UTF-8 whatever the declaration says. Short texts are kept inside
// their nodes, which saves an allocation for most blanks between elements.
constexpr int kParserOptions = XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_COMPACT;

std::string_view View(const xmlChar* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// libxml2's messages end in a newline and sometimes span two lines. Some
// quote the input cut at a byte count, maybe inside a character: its bytes are
// left out, so the reason is text wherever it is shown or written.
std::string OneLine(const char* message) {
  const std::string_view text = message ? message : "unknown parser error";
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = at;
    const bool cut = engine::NextCodePoint(text, at) == engine::kReplacementCharacter && at - begin == 1;
    if (!cut) line += text.substr(begin, at - begin);
  }
  for (char& c : line)
    if (c == '\n') c = ' ';
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

void AppendTag(std::string& out, std::string_view open, std::string_view name, std::string_view close) {
  out += open;
  out += name;
  out += close;
}

}  // namespace

Reader::Reader(std::string_view text, std::string resource, Limits limits)
    : resource_(std::move(resource)), limits_(limits) {
  if (text.size() > limits_.maxBytes)
    Fail(1, 1,
         "document of " + std::to_string(text.size()) + " bytes is larger than the limit of " +
             std::to_string(limits_.maxBytes));
  if (const auto doctype = FindDocumentType(text)) {
    const TextPosition at = PositionAt(text, *doctype);
    Fail(at.line, at.column, "document type declarations are refused");
  }
  RefuseExternalEntities();
  reader_ = xmlReaderForMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", kParserOptions);
  if (!reader_) Fail(1, 1, "cannot start the XML reader");
  xmlTextReaderSetStructuredErrorHandler(reader_, &Reader::OnParserError, this);
  markup_->reserve(text.size());
  openElements_.reserve(16);
}

Reader::~Reader() {
  if (reader_) xmlFreeTextReader(reader_);
}

void Reader::OnParserError(void* self, _xmlError* error) {
  auto* reader = static_cast<Reader*>(self);
  if (error->level < XML_ERR_ERROR || reader->parserFailed_) return;
  reader->parserFailed_ = true;
  reader->errorLine_ = error->line;
  reader->errorColumn_ = error->int2;
  reader->errorReason_ = OneLine(error->message);
}

void Reader::Fail(int line, int column, std::string reason) {
  Error error(resource_, line, column, std::move(reason));
  engine::log::Error(std::string("xml: ") + error.what());
  throw error;
}

void Reader::FailHere(std::string reason) {
  Fail(xmlTextReaderGetParserLineNumber(reader_), xmlTextReaderGetParserColumnNumber(reader_), std::move(reason));
}

bool Reader::Read() {
  const int result = xmlTextReaderRead(reader_);
  if (parserFailed_) Fail(errorLine_, errorColumn_, std::move(errorReason_));
  if (result < 0) FailHere("the document is not well-formed");
  if (result == 0) return false;
  nodeBegin_ = markup_->size();
  TakeNode();
  return true;
}

// Names without a prefix, values and attribute presence are read off the
// node itself, and start and end tags are told apart here: a call into the
// reader for each costs more than the rest.
void Reader::TakeNode() {
  const xmlNode* node = xmlTextReaderCurrentNode(reader_);
  empty_ = false;
  hasAttributes_ = false;
  depth_ = static_cast<int>(openElements_.size());
  if (node->type == XML_ELEMENT_NODE) {
    if (!openElements_.empty() && openElements_.back().node == node) TakeEndTag();
    else TakeStartTag(node);
    return;
  }
  const std::string_view value = View(node->content);
  value_ = value;
  // libxml2 tells blank text from other text by searching the ancestors for
  // xml:space, which costs more than all the rest of a read; the text tells.
  if (node->type == XML_TEXT_NODE) {
    elementName_ = {};
    name_ = {};
    TakeText(value);
    return;
  }
  type_ = Classify(xmlTextReaderNodeType(reader_));
  const std::string_view name =
      type_ == NodeType::ProcessingInstruction ? View(node->name) : std::string_view();
  elementName_ = name;
  name_ = name;
  AppendOtherMarkup();
}

void Reader::TakeStartTag(const xmlNode* node) {
  type_ = NodeType::Element;
  if (depth_ > limits_.maxDepth) FailHere("elements nested deeper than " + std::to_string(limits_.maxDepth));
  const std::string_view name =
      node->ns && node->ns->prefix ? View(xmlTextReaderConstName(reader_)) : View(node->name);
  elementName_ = name;
  name_ = name;
  value_ = {};
  empty_ = xmlTextReaderIsEmptyElement(reader_) == 1;
  hasAttributes_ = node->properties || node->nsDef;
  if (!empty_) openElements_.push_back({node, name});
  AppendStartTag(name);
}

// The reader hands out an element's node again for its end tag; the name
// read at the start tag is kept for it.
void Reader::TakeEndTag() {
  type_ = NodeType::EndElement;
  const std::string_view name = openElements_.back().name;
  elementName_ = name;
  name_ = name;
  value_ = {};
  openElements_.pop_back();
  depth_ = static_cast<int>(openElements_.size());
  AppendTag(*markup_, "</", name, ">");
}

// Blanks between elements are most of the text, and but for a carriage
// return they need no reference.
void Reader::TakeText(std::string_view text) {
  const auto plainBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  const auto notPlainBlank = std::find_if_not(text.begin(), text.end(), plainBlank);
  if (notPlainBlank == text.end()) {
    type_ = NodeType::Whitespace;
    markup_->append(text);
    return;
  }
  type_ = std::all_of(notPlainBlank, text.end(), IsXmlBlank) ? NodeType::Whitespace : NodeType::Text;
  AppendEscapedText(*markup_, text);
}

NodeType Reader::Classify(int libxmlType) {
  switch (libxmlType) {
    case XML_READER_TYPE_ELEMENT: return NodeType::Element;
    case XML_READER_TYPE_END_ELEMENT: return NodeType::EndElement;
    case XML_READER_TYPE_TEXT: return NodeType::Text;
    case XML_READER_TYPE_CDATA: return NodeType::CData;
    case XML_READER_TYPE_COMMENT: return NodeType::Comment;
    case XML_READER_TYPE_PROCESSING_INSTRUCTION: return NodeType::ProcessingInstruction;
    case XML_READER_TYPE_DOCUMENT_TYPE: FailHere("document type declarations are refused");
    case XML_READER_TYPE_ENTITY_REFERENCE: FailHere("entity references are not expanded");
    default: FailHere("unexpected node of libxml2 type " + std::to_string(libxmlType));
  }
}

bool Reader::MoveToNextAttribute() {
  if (xmlTextReaderMoveToNextAttribute(reader_) != 1) return false;
  name_ = View(xmlTextReaderConstName(reader_));
  value_ = View(xmlTextReaderConstValue(reader_));
  return true;
}

void Reader::MoveToElement() {
  xmlTextReaderMoveToElement(reader_);
  name_ = elementName_;
  value_ = {};
}

void Reader::AppendOtherMarkup() {
  std::string& markup = *markup_;
  switch (type_) {
    // libxml2 joins adjacent sections into one node, which may hold "]]>".
    case NodeType::CData: AppendCData(markup, Value()); break;
    case NodeType::Comment: AppendTag(markup, "<!--", Value(), "-->"); break;
    case NodeType::ProcessingInstruction:
      markup += "<?";
      markup += Name();
      if (!Value().empty()) {
        markup += ' ';
        markup += Value();
      }
      markup += "?>";
      break;
    default: break;  // tags and text are appended where they are taken
  }
}

// The name is handed in rather than read back from the member just written,
// which would wait for that store.
void Reader::AppendStartTag(std::string_view name) {
  std::string& markup = *markup_;
  if (!hasAttributes_) {
    AppendTag(markup, "<", name, empty_ ? "/>" : ">");
    return;
  }
  markup += '<';
  markup += name;
  while (MoveToNextAttribute()) {
    markup += ' ';
    markup += Name();
    markup += "=\"";
    AppendEscapedAttribute(markup, Value());
    markup += '"';
  }
  MoveToElement();
  markup += empty_ ? "/>" : ">";
}

}  // namespace platform::xml
