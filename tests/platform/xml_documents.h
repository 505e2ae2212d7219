/*
 * Builds a list of small XML documents, each made by putting one piece of extra markup at one
 * place of a two-entry string table. DocumentsWithExtras crosses a table of places with a table of
 * extras, leaves out the pairs that would not be well-formed, and keeps the table without the
 * extra beside each result. The list can feed a parameterised test suite directly.
 */
#pragma once
// Well-formed string tables with comments, instructions, CDATA and deep
// nesting put in every place that XML allows them, for properties that must
// hold for any document, not only for the shipped tables.
#include <ostream>
#include <string>
#include <vector>

namespace platform::xml {

struct ExtrasDocument {
  std::string what;
  std::string text;
  // The same document without the extra.
  std::string plain;
  bool outsideRoot;
};

// Googletest finds this by argument-dependent lookup and prints the name, not the raw bytes of the
// struct, when it reports a parameter.
inline void PrintTo(const ExtrasDocument& document, std::ostream* out) { *out << document.what; }

// Elements nested `levels` deep around `core`, each with an attribute, and
// blanks before or character data behind the child in turn.
inline std::string Deep(int levels, const std::string& core) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<d n=\"" + std::to_string(i) + "\">" + (i % 2 ? "" : " ");
  text += core;
  // The end tags are written from the inside out: with two levels, a blank follows the outer start
  // tag and a y stands between the two end tags.
  for (int i = 0; i < levels; ++i) text += std::string(i % 2 ? "y" : "") + "</d>";
  return text;
}

inline std::vector<ExtrasDocument> DocumentsWithExtras() {
  struct Place {
    const char* what;
    const char* text;  // "@" marks the place
    bool outsideRoot;
  };
  // Nothing may stand before an XML declaration, so the place behind it needs a table that has
  // one.
  static const Place places[] = {
      {"before the root", "@<t><e><k>^a</k><v>A</v></e><e><k>^b</k><v>Bb</v></e></t>", true},
      {"behind the declaration",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n@\n"
       "<t><e><k>^a</k><v>A</v></e><e><k>^b</k><v>Bb</v></e></t>",
       true},
      {"after the root", "<t><e><k>^a</k><v>A</v></e><e><k>^b</k><v>Bb</v></e></t>@", true},
      {"at the start of the root", "<t>@<e><k>^a</k><v>A</v></e><e><k>^b</k><v>Bb</v></e></t>", false},
      {"between entries", "<t><e><k>^a</k><v>A</v></e>@<e><k>^b</k><v>Bb</v></e></t>", false},
      {"at the end of the root", "<t><e><k>^a</k><v>A</v></e><e><k>^b</k><v>Bb</v></e>@</t>", false},
      {"before a key", "<t><e><k>^a</k><v>A</v></e><e>@<k>^b</k><v>Bb</v></e></t>", false},
      {"inside a key", "<t><e><k>^@a</k><v>A</v></e><e><k>^b</k><v>Bb</v></e></t>", false},
      {"between key and value", "<t><e><k>^a</k>@<v>A</v></e><e><k>^b</k><v>Bb</v></e></t>", false},
      {"before a value's text", "<t><e><k>^a</k><v>@A</v></e><e><k>^b</k><v>Bb</v></e></t>", false},
      {"inside a value's text", "<t><e><k>^a</k><v>A</v></e><e><k>^b</k><v>B@b</v></e></t>", false},
      {"after a value's text", "<t><e><k>^a</k><v>A</v></e><e><k>^b</k><v>Bb@</v></e></t>", false},
      {"as a whole value", "<t><e><k>^a</k><v>@</v></e><e><k>^b</k><v>Bb</v></e></t>", false},
  };
  struct Extra {
    const char* what;
    std::string markup;
    bool contentOnly;  // CDATA and elements have no place outside the root
  };
  // The first section holds ]] and the second the >, since the three characters together would end
  // a section.
  const std::string splitCData = "<![CDATA[]]]]><![CDATA[>]]>";
  const Extra extras[] = {
      {"a comment", "<!-- licence: free to share -->", false},
      {"a comment that holds markup", "<!--<e><k>^x</k></e> &amp; ]]> -->", false},
      {"an instruction", "<?translator check the plural?>", false},
      {"an instruction without data", "<?go?>", false},
      {"blanks", "\n  \t", false},
      {"comments, instructions and blanks in a row", "<!--a-->\n<?p q?> <!--b-->", false},
      {"a CDATA section", "<![CDATA[<b>&amp;</b>]]>", true},
      {"adjacent CDATA sections, the way to write ]]>", splitCData, true},
      {"]]> at both ends and twice in the middle",
       "<![CDATA[]]]]><![CDATA[>x]]]]><![CDATA[>]]]]><![CDATA[>y]]]]><![CDATA[>]]>", true},
      {"CDATA cut by a comment between ]] and >", "x<![CDATA[]]]><!--c-->]&gt;<![CDATA[>]]>", true},
      {"an empty CDATA section", "<![CDATA[]]>", true},
      {"elements nested 200 deep", Deep(200, "<!--deep--><?p?>" + splitCData), true},
      {"an empty element nested 200 deep", Deep(200, "<z/>"), true},
  };
  std::vector<ExtrasDocument> documents;
  for (const Place& place : places) {
    const std::string text = place.text;
    // Every place must hold its @. Without one, at would be npos, at + 1 would wrap to 0, and the
    // whole table would be written twice with no error here.
    const std::size_t at = text.find('@');
    const std::string plain = text.substr(0, at) + text.substr(at + 1);
    for (const Extra& extra : extras) {
      // Drops 21 of the 169 pairs, seven content-only extras at each of three places outside the
      // root, which leaves 148 documents.
      if (extra.contentOnly && place.outsideRoot) continue;
      documents.push_back({std::string(extra.what) + " " + place.what,
                           text.substr(0, at) + extra.markup + text.substr(at + 1), plain,
                           place.outsideRoot});
    }
  }
  return documents;
}

}  // namespace platform::xml
