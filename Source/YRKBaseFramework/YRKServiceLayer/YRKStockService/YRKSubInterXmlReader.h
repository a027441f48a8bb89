#pragma once
// YRKSubInterXmlReader: the small XML reader of the payment replies. A document becomes nested
// dictionaries: the root element's name maps to its dictionary; each child element appears
// under its name (an array when the name repeats); an element's character data (entities and
// CDATA resolved, pieces joined) is kept under "text"; attributes are kept under their names.
// Declarations, processing instructions and comments are skipped.
//
// Malformed or empty input gives an empty dictionary. Stateless; callable from any thread.

#include "Foundation/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace yrk {

class YRKSubInterXmlReader {
 public:
  static fnd::Value dictionaryForXMLString(std::string_view xml);
  // The "text" of root/child (for example "upomp", "respDesc"); none when either is missing.
  static std::optional<std::string> childText(const fnd::Value& document, const std::string& root,
                                              const std::string& child);
};

}  // namespace yrk
