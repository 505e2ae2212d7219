/*
 * Connects the program to the page around it: PageQuery copies the address's query out of the
 * browser, and ShowRunEnd and ShowStopped write the outcome into the document through one shared
 * script. That script waits for the pending save before it touches the page.
 */
#include "platform/web/page.h"

#include <emscripten.h>

#include <vector>

// clang-format off
EM_JS(int, zoomtown_page_query, (char* out, int size), {
  var query = window.location.search || "";
  if (size > 0) stringToUTF8(query, out, size);
  return lengthBytesUTF8(query);
});

// The picture as a data address, so that the page's text holds it.
EM_JS(void, zoomtown_show_run_end, (const char* text, int status, const char* picture, const char* title), {
  var report = UTF8ToString(text), heading = UTF8ToString(title), png = UTF8ToString(picture);
  var saved = Module.zoomtownSaved ? Module.zoomtownSaved() : Promise.resolve();
  var node = function(tag, id) {
    // An existing node is reused, so a second report replaces the first instead of adding another
    // node with the same id.
    var found = document.getElementById(id);
    if (!found) {
      found = document.createElement(tag);
      found.id = id;
      document.body.appendChild(found);
    }
    return found;
  };
  saved.then(function() {
    var shown = node("pre", "report");
    shown.textContent = report;
    shown.setAttribute("data-status", String(status));
    if (png && FS.analyzePath(png).exists) {
      var bytes = FS.readFile(png), binary = "";
      // Converted 8192 bytes at a time because apply passes each byte as an argument, and engines
      // limit how many a call may take.
      for (var i = 0; i < bytes.length; i += 8192) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
      node("img", "screenshot").src = "data:image/png;base64," + btoa(binary);
    }
    // Set last, so whoever waits for the title finds the report and status already in place.
    document.title = heading;
  });
});
// clang-format on

namespace platform::web {

std::string PageQuery() {
  // The first call only measures, as size 0 writes nothing. The extra byte holds the ending zero:
  // "?a=1" needs 4 bytes and gets a buffer of 5.
  const int length = zoomtown_page_query(nullptr, 0);
  std::vector<char> query(static_cast<std::size_t>(length) + 1);
  zoomtown_page_query(query.data(), static_cast<int>(query.size()));
  return std::string(query.data(), static_cast<std::size_t>(length));
}

void ShowRunEnd(const std::string& report, int status, const std::filesystem::path& screenshot) {
  zoomtown_show_run_end(report.c_str(), status, screenshot.c_str(), "zoomtown: done");
}

// The empty picture path makes the script skip the screenshot.
void ShowStopped(const std::string& why) { zoomtown_show_run_end(why.c_str(), 1, "", "zoomtown: stopped"); }

}  // namespace platform::web
