/*
 * Fills in the XML layer's exception, with the message composed up front.
 */
#include "platform/xml/xml_error.h"

#include <utility>

namespace platform::xml {

Error::Error(const std::string& reason) : std::runtime_error(reason), reason_(reason) {}

// The base class is initialised first, so the message is complete before resource is moved from.
Error::Error(std::string resource, int line, int column, std::string reason)
    : std::runtime_error(resource + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + reason),
      resource_(std::move(resource)),
      line_(line),
      column_(column),
      reason_(std::move(reason)) {}

}  // namespace platform::xml
