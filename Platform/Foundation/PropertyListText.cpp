#include "Foundation/PropertyListText.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "Foundation/Text.h"

namespace fnd::plist::xml {

void appendEscaped(std::string& out, std::string_view s) {
  size_t from = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char* entity = s[i] == '&' ? "&amp;" : s[i] == '<' ? "&lt;" : s[i] == '>' ? "&gt;" : nullptr;
    if (!entity) continue;
    out.append(s.substr(from, i - from)), out += entity;
    from = i + 1;
  }
  out.append(s.substr(from));
}

bool canHold(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
  return text::isValidUtf8(s);
}

std::optional<std::string> plainText(std::string_view raw) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    const auto c = static_cast<unsigned char>(raw[i]);
    if ((c < 0x20 && c != '\t' && c != '\n') || c == '<') return std::nullopt;
    if (c != '&') {
      out += raw[i];
      continue;
    }
    bool known = false;
    for (const auto& [name, ch] : kEntities)
      if (raw.substr(i, name.size()) == name) {
        out += ch, i += name.size() - 1, known = true;
        break;
      }
    if (!known) return std::nullopt;
  }
  if (!text::isValidUtf8(out)) return std::nullopt;
  return out;
}

std::optional<int64_t> plainInteger(std::string_view digits) {
  const size_t first = !digits.empty() && digits[0] == '-' ? 1 : 0;
  if (digits.size() <= first || (digits[first] == '0' && digits.size() > first + 1)) return std::nullopt;
  int64_t n = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return std::nullopt;
  return n;
}

}  // namespace fnd::plist::xml
