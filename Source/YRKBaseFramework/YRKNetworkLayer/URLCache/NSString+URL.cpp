#include "NSString+URL.h"

#include "Foundation/Url.h"

namespace yrk {

std::string NSString_URL::URLYRKEncodedString(std::string_view text) { return fnd::percentEncode(text); }

std::string NSString_URL::appendParameterComponent(std::string_view text, std::string_view name,
                                                   std::string_view value) {
  std::string out(text);
  out += text.find('?') == std::string_view::npos ? '?' : '&';
  out.append(name).append("=").append(value);
  return out;
}

void NSMutableString_URL::appendParameterComponent(std::string& text, std::string_view name, std::string_view value) {
  if (text.find('?') == std::string::npos) text += '?';
  else if (text.empty() || text.back() != '&') text += '&';
  text.append(name).append("=").append(value);
}

}  // namespace yrk
