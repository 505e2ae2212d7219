// Writing back, and the document's files.
#include <cerrno>
#include <fstream>
#include <system_error>

#include "localization/quill_xml.h"
#include "localization/text_decoding.h"
#include "platform/xml/markup.h"

namespace localization {
namespace {

constexpr std::string_view kIndentStep = "   ";

// Takes the reason from errno, so it has to be called straight after the failing operation, before
// another call can overwrite it.
[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

}  // namespace

std::string QuillXML::GetIndent(int indent) {
  std::string text;
  for (int i = 0; i < indent; ++i) text += kIndentStep;
  return text;
}

std::string QuillXML::ToXMLString(int indent) const {
  std::string out;
  AppendXML(out, indent);
  return out;
}

// Gives the start tag alone, closed as if empty even when the node has children or text;
// GetAttribute quotes it in its error.
std::string QuillXML::ToOutterXMLString() const {
  std::string out;
  AppendTagOpening(out);
  out += "/>";
  return out;
}

std::string QuillXML::ToInnerXMLString() const {
  std::string out;
  for (const auto& child : _children) {
    // Comparing addresses finds the first child, so line breaks go between children and none
    // follows the last.
    if (&child != &_children.front()) out += '\n';
    child->AppendXML(out, 0);
  }
  return out;
}

// Attribute values are escaped: they are stored with their references
// resolved, and written raw they would not read back.
void QuillXML::AppendTagOpening(std::string& out) const {
  out += '<';
  out += _name;
  for (const auto& [key, value] : _attributes) {
    out += ' ';
    out += key;
    out += "=\"";
    platform::xml::AppendEscapedAttribute(out, value);
    out += '"';
  }
}

void QuillXML::AppendXML(std::string& out, int indent) const {
  out += GetIndent(indent);
  AppendTagOpening(out);
  // Stored text is written for a leaf only; a node that is not one writes its children and leaves
  // its text out.
  if (IsLeaf()) {
    const auto text = StoredText();
    if (!text || text->empty()) {
      out += "/>";
      return;
    }
    out += '>';
    // Parsed text is already markup, cut from the reader's, so escaping it here would escape it
    // twice.
    out += *text;
    out += "</";
    out += _name;
    out += '>';
    return;
  }
  out += ">\n";
  for (const auto& child : _children) {
    child->AppendXML(out, indent + 1);
    out += '\n';
  }
  out += GetIndent(indent);
  out += "</";
  out += _name;
  out += '>';
}

std::unique_ptr<QuillXML> QuillXML::Load(const std::filesystem::path& path) {
  // Throws for a missing file and for a directory.
  const std::uintmax_t size = std::filesystem::file_size(path);
  std::ifstream file(path, std::ios::binary);
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken yields fewer bytes, fails the read and throws.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) ThrowFileError("cannot read", path);
  return std::make_unique<QuillXML>(DecodeText(bytes), path.string());
}

void QuillXML::Save(const std::filesystem::path& path, const QuillXML& xml) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) ThrowFileError("cannot create", path);
  const std::string text = xml.ToXMLString();
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes what is still buffered, so the check after it also catches a write that fails
  // only then.
  file.close();
  if (!file) ThrowFileError("cannot write", path);
}

}  // namespace localization
