#pragma once
// The one error the XML layer raises: a refused or malformed document, or an
// attribute value that does not convert.
#include <stdexcept>
#include <string>

namespace platform::xml {

class Error : public std::runtime_error {
 public:
  // No position: what() is the reason alone.
  explicit Error(const std::string& reason);
  // what() is "resource:line:column: reason".
  Error(std::string resource, int line, int column, std::string reason);

  const std::string& Resource() const { return resource_; }
  // 1-based; 0 when the error has no place in a document.
  int Line() const { return line_; }
  int Column() const { return column_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string resource_;
  int line_ = 0;
  int column_ = 0;
  std::string reason_;
};

}  // namespace platform::xml
