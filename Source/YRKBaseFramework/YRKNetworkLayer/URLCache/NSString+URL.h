#pragma once
// NSString+URL / NSMutableString+URL: percent-encoding of a whole URL and appending of query
// parameters, on plain texts.
//
// URLYRKEncodedString escapes (as "%XX" of its UTF-8 bytes, upper-case hex) every character that
// may not stand in a URL and keeps ASCII letters, digits and "!$&'()*+,-./:;=?@_~%#[]" as they
// are. It is meant for a whole URL: "%" is kept, so escapes already there survive. (A query
// name or value is escaped with fnd::percentEncode(text, fnd::kUrlFormValueEscapes) instead.)
//
// appendParameterComponent never escapes the name or the value:
//   NSString_URL          returns text + "&name=value" when the text holds a "?", else
//                         text + "?name=value";
//   NSMutableString_URL   appends in place "?name=value" when the text holds no "?", else
//                         "name=value" when it ends with "&", else "&name=value".
// So "a?b=1&" gives "a?b=1&&c=2" as a new text and "a?b=1&c=2" in place.

#include <string>
#include <string_view>

namespace yrk::NSString_URL {

std::string URLYRKEncodedString(std::string_view text);
std::string appendParameterComponent(std::string_view text, std::string_view name, std::string_view value);

}  // namespace yrk::NSString_URL

namespace yrk::NSMutableString_URL {

void appendParameterComponent(std::string& text, std::string_view name, std::string_view value);

}  // namespace yrk::NSMutableString_URL
