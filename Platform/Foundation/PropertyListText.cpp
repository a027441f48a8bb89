/*
 * Escapes text for XML property-list elements and reads the simple forms of it back, refusing
 * whatever needs a full XML parser. A table built at compile time sorts each byte into one of four
 * kinds, and the text loops steer by it. Reading tries a plain copy first and moves to the entity
 * path at the first byte that needs it. UTF-8 is checked on the whole text at the end, as a byte
 * table cannot judge sequences.
 */
#include "Foundation/PropertyListText.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "Foundation/Text.h"

namespace fnd::plist::xml {

namespace property_list_text {

// What a byte asks of a writer or a reader of element text: nothing (plain ASCII), an entity,
// a check of the whole text as UTF-8, or (a control character) more than a copy.
enum Kind : unsigned char { kPlain, kMarkup, kHigh, kControl };

// Quotes stay plain because element text, unlike an attribute value, needs no escape for them.
constexpr auto kKinds = [] {
  struct Table {
    Kind of[256] = {};
  } t;
  for (int c = 0; c < 0x20; ++c) t.of[c] = kControl;
  for (int c = 0x80; c < 0x100; ++c) t.of[c] = kHigh;
  t.of[static_cast<unsigned char>('&')] = t.of[static_cast<unsigned char>('<')] = t.of[static_cast<unsigned char>('>')] = kMarkup;
  return t;
}();

// The cast matters where char is signed: byte 0xE8 would otherwise index the table at -24.
inline Kind kindOf(char c) { return kKinds.of[static_cast<unsigned char>(c)]; }

const char* entityOf(char c) { return c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;"; }

// The entity-reading path: any text an element may hold.
bool readWithEntities(std::string_view raw, std::string& out) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  out.clear();
  out.reserve(raw.size());
  size_t from = 0;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    const Kind k = kindOf(c);
    if (k == kPlain || k == kHigh || c == '\t' || c == '\n' || c == '>') continue;
    if (c != '&') return false;  // '<' or another control character
    out.append(raw.data() + from, i - from);
    bool known = false;
    for (const auto& [name, ch] : kEntities)
      if (raw.substr(i, name.size()) == name) {
        // In "a&amp;b" the match at 1 appends "&" and moves i to 5, so from becomes 6 and the tail
        // "b" is copied next.
        out += ch, i += name.size() - 1, known = true;
        break;
      }
    if (!known) return false;
    from = i + 1;
  }
  out.append(raw.data() + from, raw.size() - from);
  return text::isValidUtf8(out);
}

}  // namespace property_list_text

namespace plt = property_list_text;

// Checks nothing: control characters and broken UTF-8 pass through, so the caller must know the
// text can be held.
void appendEscaped(std::string& out, std::string_view s) {
  size_t from = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (plt::kindOf(s[i]) != plt::kMarkup) continue;
    out.append(s.data() + from, i - from), out += plt::entityOf(s[i]);
    from = i + 1;
  }
  out.append(s.data() + from, s.size() - from);
}

bool canHold(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
  return text::isValidUtf8(s);
}

bool appendHeld(std::string& out, std::string_view s) {
  bool high = false;
  size_t from = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    switch (plt::kindOf(s[i])) {
      case plt::kPlain:
        break;
      case plt::kHigh:
        high = true;
        break;
      case plt::kControl:
        if (s[i] != '\t' && s[i] != '\n' && s[i] != '\r') return false;
        break;
      case plt::kMarkup:
        out.append(s.data() + from, i - from), out += plt::entityOf(s[i]);
        from = i + 1;
        break;
    }
  }
  out.append(s.data() + from, s.size() - from);
  // ASCII alone is valid UTF-8, so the second scan is spent only on texts with a high byte.
  return !high || text::isValidUtf8(s);
}

bool readPlainText(std::string_view raw, std::string& out) {
  // Most texts are copies: no entity, no control character, ASCII or valid UTF-8.
  bool high = false;
  for (const char c : raw) {
    const plt::Kind k = plt::kindOf(c);
    if (k == plt::kPlain) continue;
    if (k == plt::kHigh) {
      high = true;
      continue;
    }
    // Starts again from the first byte; a carriage return also goes this way and is refused there.
    if (c != '\t' && c != '\n' && c != '>') return plt::readWithEntities(raw, out);
  }
  if (high && !text::isValidUtf8(raw)) return false;
  out.assign(raw.data(), raw.size());
  return true;
}

std::optional<std::string> plainText(std::string_view raw) {
  std::string out;
  if (!readPlainText(raw, out)) return std::nullopt;
  return out;
}

std::optional<int64_t> plainInteger(std::string_view digits) {
  const size_t first = !digits.empty() && digits[0] == '-' ? 1 : 0;
  // Refuses "", "-" and "007" but takes "0" and "-0", which reads as 0.
  if (digits.size() <= first || (digits[first] == '0' && digits.size() > first + 1)) return std::nullopt;
  int64_t n = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // from_chars stops at the first non-digit, so "12x" is caught by the pointer and a number beyond
  // 64 bits by the error code.
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return std::nullopt;
  return n;
}

}  // namespace fnd::plist::xml
