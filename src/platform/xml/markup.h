#pragma once
// Escaping for markup we write ourselves, so that what is read back is what
// was written.
#include <string>
#include <string_view>

namespace platform::xml {

// Character data: "&", "<", ">" as entity references, a carriage return as a
// character reference (a literal one would read back as a line feed).
void AppendEscapedText(std::string& out, std::string_view text);

// A CDATA section. One that holds "]]>" is cut in two between "]]" and ">",
// the only way to write it.
void AppendCData(std::string& out, std::string_view text);

// A double-quoted attribute value: as text, plus the quote, and tab and line
// feed as character references so attribute normalisation keeps them.
void AppendEscapedAttribute(std::string& out, std::string_view value);

}  // namespace platform::xml
