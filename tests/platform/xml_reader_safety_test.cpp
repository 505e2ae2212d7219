// Outside input: no DTD, no external entity, no file or network access, bounded size and depth.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "platform/xml/input_guard.h"
#include "platform/xml/reader.h"

namespace platform::xml {
namespace {

// Marks the content of the file. If it turns up in an error, a log line or a dumped document, the
// file was read.
constexpr std::string_view kSecret = "SECRET-7f3a9c-CONTENT";

// A file the parser must never read.
class SecretFile : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from writing or removing each
    // other's file.
    path_ = std::filesystem::temp_directory_path() / ("zoomtown-xml-secret-" + std::to_string(getpid()) + ".txt");
    // The temporary stream closes at the end of this statement, so the content is on file before
    // the test body starts.
    std::ofstream(path_) << kSecret;
  }
  void TearDown() override { std::filesystem::remove(path_); }
  std::string Url() const { return "file://" + path_.string(); }

  std::filesystem::path path_;
};

// Whether the document is refused or read through makes no difference here; the caller looks only
// at what the attempt did outside the parser.
void ReadIgnoringErrors(std::string_view text) {
  const engine::log::Capture log;
  try {
    Reader reader(text, "outside");
    while (reader.Read()) {
    }
  } catch (const Error&) {
  }
}

// "URL" in a document stands for the secret file's address.
struct RefusedCase {
  const char* what;
  const char* document;
  int line;
  int column;
};

// SecretFile already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ReaderRefusesDocumentTypes : public SecretFile, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ReaderRefusesDocumentTypes, BeforeParsingAndWithoutReadingTheFile) {
  const RefusedCase& c = GetParam();
  SCOPED_TRACE(c.what);
  std::string document = c.document;
  // The address is longer than the word it replaces, but it stands behind the start of the
  // declaration in each case, so the expected line and column hold. The case with internal
  // entities only has no URL and stays as it is.
  if (const std::size_t at = document.find("URL"); at != std::string::npos) document.replace(at, 3, Url());
  engine::log::Capture log;
  try {
    // No Read follows: the constructor itself has to refuse the document, before any node is asked
    // for.
    Reader reader(document, "outside");
    FAIL() << "not refused";
  } catch (const Error& error) {
    EXPECT_EQ(error.Reason(), "document type declarations are refused");
    EXPECT_EQ(error.Line(), c.line);
    EXPECT_EQ(error.Column(), c.column);
    EXPECT_EQ(std::string(error.what()).find(kSecret), std::string::npos);
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text.find(kSecret), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ReaderRefusesDocumentTypes,
    testing::Values(
        RefusedCase{"external general entity", R"(<!DOCTYPE r [<!ENTITY e SYSTEM "URL">]><r>&e;</r>)", 1, 1},
        RefusedCase{"external parameter entity", R"(<!DOCTYPE r [<!ENTITY % p SYSTEM "URL"> %p;]><r/>)", 1, 1},
        RefusedCase{"external DTD", R"(<!DOCTYPE r SYSTEM "URL"><r/>)", 1, 1},
        RefusedCase{"entity in an attribute value", R"(<!DOCTYPE r [<!ENTITY e SYSTEM "URL">]><r a="&e;"/>)", 1, 1},
        RefusedCase{"internal entities only (nested expansion)",
                    R"(<!DOCTYPE r [<!ENTITY a "aaaa"><!ENTITY b "&a;&a;&a;&a;">]><r>&b;</r>)", 1, 1},
        RefusedCase{"behind a byte-order mark, a declaration and a comment",
                    "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- x -->\n  <!DOCTYPE r SYSTEM \"URL\"><r/>", 3, 3}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

// The loader is the guard for every libxml2 parser in the process, even one
// asked to load DTDs and substitute entities.
class EntityLoader : public SecretFile {
 protected:
  // Goes straight to libxml2 without the Reader. NOENT puts the entity's content in place of the
  // reference and DTDLOAD permits external subsets, so whatever the loader hands over shows in the
  // dump. A document that cannot be parsed gives an empty string. The dump buffer and the document
  // are both owned here and freed separately.
  std::string ParseWithEntitiesOn(const std::string& document) {
    xmlDocPtr doc = xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, nullptr,
                                  XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    std::string dumped;
    if (doc) {
      xmlChar* text = nullptr;
      int size = 0;
      xmlDocDumpMemory(doc, &text, &size);
      dumped.assign(reinterpret_cast<const char*>(text), size);
      xmlFree(text);
      xmlFreeDoc(doc);
    }
    return dumped;
  }
  std::string Document() const { return "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + Url() + "\">]><r>&e;</r>"; }
};

// A control for the next test: with a loader that refuses the network but reads local files, the
// marker must appear. Otherwise its absence under the guard would prove nothing.
TEST_F(EntityLoader, AFileReadingLoaderShowsTheFixtureLeaks) {
  // The loader is one setting for the whole process, so the earlier one is put back before the
  // check, whatever its result.
  const xmlExternalEntityLoader previous = xmlGetExternalEntityLoader();
  xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
  const std::string leaked = ParseWithEntitiesOn(Document());
  xmlSetExternalEntityLoader(previous);
  EXPECT_NE(leaked.find(kSecret), std::string::npos);
}

TEST_F(EntityLoader, RefusesEveryExternalEntity) {
  RefuseExternalEntities();
  EXPECT_EQ(ParseWithEntitiesOn(Document()).find(kSecret), std::string::npos);
}

// Nothing may connect to a listening socket named in a document.
TEST(ReaderNetwork, NoConnectionIsEverMade) {
  // Non-blocking, so that accept returns at once with an error when no connection waits; a
  // blocking socket would hang the test in the good case.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port is still zero, which makes the system choose a free one. getsockname then reads back
  // the port chosen, in network byte order.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  // A finished connection waits in this queue, so a single accept after all three attempts is
  // enough to notice one.
  ASSERT_EQ(listen(listener, 4), 0);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x";

  // Three routes to the address: an external DTD and an XInclude through the Reader, then an
  // external entity through a plain libxml2 parser with the guard installed.
  ReadIgnoringErrors("<!DOCTYPE r SYSTEM \"" + url + "\"><r/>");
  ReadIgnoringErrors("<r xmlns:xi=\"http://www.w3.org/2001/XInclude\"><xi:include href=\"" + url + "\"/></r>");
  RefuseExternalEntities();
  const std::string entity = "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + url + "\">]><r>&e;</r>";
  xmlFreeDoc(xmlReadMemory(entity.data(), static_cast<int>(entity.size()), nullptr, nullptr,
                           XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));

  EXPECT_LT(accept(listener, nullptr, nullptr), 0) << "something connected";
  close(listener);
}

struct LimitCase {
  const char* what;
  std::string text;
  // The size in bytes comes first, then the greatest depth; empty braces keep the defaults.
  Limits limits;
  bool accepted;
};

// The root has depth 0, so both loops run depth + 1 times: Nested(3) writes four elements, the
// innermost at depth 3.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i <= depth; ++i) text += "<a>";
  for (int i = 0; i <= depth; ++i) text += "</a>";
  return text;
}

class ReaderLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(ReaderLimits, HoldAtTheBound) {
  SCOPED_TRACE(GetParam().what);
  engine::log::Capture log;
  // The reader is built inside the lambda so that an Error from the constructor counts as well as
  // one from Read.
  auto read = [&] {
    Reader reader(GetParam().text, "bounded", GetParam().limits);
    while (reader.Read()) {
    }
  };
  if (GetParam().accepted) {
    EXPECT_NO_THROW(read());
  } else {
    EXPECT_THROW(read(), Error);
  }
}

// Each bound is tried on both sides. The first text has 3 + 2 + 4 = 9 bytes and just fits, and one
// more digit makes 10. The default depth admits 256 and refuses 257.
INSTANTIATE_TEST_SUITE_P(Documents, ReaderLimits,
                         testing::Values(LimitCase{"size at the limit", "<a>12</a>", {9, 64}, true},
                                         LimitCase{"size over the limit", "<a>123</a>", {9, 64}, false},
                                         LimitCase{"depth at the limit", Nested(3), {1024, 3}, true},
                                         LimitCase{"depth over the limit", Nested(4), {1024, 3}, false},
                                         LimitCase{"default depth", Nested(256), {}, true},
                                         LimitCase{"over the default depth", Nested(257), {}, false}),
                         [](const auto& test) { return "case" + std::to_string(test.index); });

}  // namespace
}  // namespace platform::xml
