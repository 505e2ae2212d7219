/*
 * Loads each named file and reports it as one line of JSON, either as key and value entries or,
 * with --tree, as the full node tree. RunStringsCheck reads all arguments before it opens a file,
 * then passes each loaded root to EntriesJson or TreeJson. A file that cannot be read or parsed
 * gets an error object in place of its content, and the run goes on with the next.
 */
#include "localization/strings_check.h"

#include <filesystem>

#include "localization/table_entries.h"
#include "platform/xml/xml_error.h"

namespace localization {
namespace {

using Json = nlohmann::ordered_json;

// Null marks absent text, which keeps it apart from text that is there but empty.
Json TextOf(const std::optional<std::string_view>& text) {
  return text ? Json(std::string(*text)) : Json(nullptr);
}

Json ErrorJson(const std::string& file, const platform::xml::Error& error, std::ostream& err) {
  err << error.what() << '\n';
  return {{"file", file}, {"error", {{"line", error.Line()}, {"column", error.Column()}, {"message", error.Reason()}}}};
}

// A file error has no position, so line and column are null and the object keeps the shape that
// ErrorJson gives.
Json FileErrorJson(const std::string& file, const std::filesystem::filesystem_error& error, std::ostream& err) {
  const std::string reason = error.code().message();
  err << file << ": " << reason << '\n';
  return {{"file", file}, {"error", {{"line", nullptr}, {"column", nullptr}, {"message", reason}}}};
}

}  // namespace

Json EntriesJson(const QuillXML& root) {
  Json entries = Json::array();
  for (const TableEntry& entry : TableEntries(root))
    entries.push_back({{"key", TextOf(entry.key)}, {"value", TextOf(entry.value)}});
  return entries;
}

Json TreeJson(const QuillXML& node) {
  Json attributes = Json::object();
  for (const auto& [key, value] : node.Attributes()) attributes[key] = value;
  Json children = Json::array();
  for (int i = 0; i < node.NumChildren(); ++i) children.push_back(TreeJson(*node.GetChildAt(i)));
  const auto text = node.StoredText();
  return {{"name", node.Name()},
          {"attributes", std::move(attributes)},
          {"_text", text ? Json(std::string(*text)) : Json(nullptr)},
          {"children", std::move(children)}};
}

int RunStringsCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool tree = false;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg == "--tree") {
      tree = true;
    } else if (arg.starts_with("-")) {
      // A lone "-" ends up here too, since it starts with a dash and is not --tree.
      err << "unknown option " << arg << '\n';
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    err << "usage: zoomtown-strings [--tree] FILE...\n";
    return 2;
  }
  int status = 0;
  for (const std::string& file : files) {
    Json report;
    try {
      const auto root = QuillXML::Load(file);
      report = {{"file", file}, {tree ? "tree" : "entries", tree ? TreeJson(*root) : EntriesJson(*root)}};
    } catch (const platform::xml::Error& error) {
      report = ErrorJson(file, error, err);
      // Once set to 1 the status is not reset, so a later good file cannot hide the failure.
      status = 1;
    } catch (const std::filesystem::filesystem_error& error) {
      report = FileErrorJson(file, error, err);
      status = 1;
    }
    out << report.dump() << '\n';
  }
  return status;
}

}  // namespace localization
