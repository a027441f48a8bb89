/*
 * Parses, resolves, edits and prints URLs, with the percent-encoding and query helpers these need.
 * Url::parse() cuts the text into parts, checks the characters of each and stores them still
 * escaped, so string() can join them without encoding again. Decoding happens in the accessors and
 * query functions that hand out plain text. Optional parts keep "absent" apart from "present but
 * empty", and both resolution and printing depend on that difference.
 */
#include "Foundation/Url.h"

#include <arpa/inet.h>

#include <cstring>

namespace fnd {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Plain ASCII ranges keep the result independent of the locale and reject bytes of multibyte
// characters.
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlnum(char c) { return isAlpha(c) || isDigit(c); }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool contains(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

// The byte is unsigned so that both table indexes stay within 0 to 15; 0xE9 gives "%E9".
void appendEscape(std::string& out, unsigned char b) {
  out += '%';
  out += kHex[b >> 4];
  out += kHex[b & 15];
}

bool isValidUtf8(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int len = 0;
    uint32_t cp = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (int k = 1; k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC starts at 0x02, grows to 0x82 and ends as
      // 0x20AC.
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not text.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += len;
  }
  return true;
}

// Sets of characters allowed unescaped in each part when reading a URL (besides letters,
// digits and "%XX" escapes).
constexpr std::string_view kSubDelims = "!$&'()*+,;=";
constexpr std::string_view kUnreservedMarks = "-._~";

bool isUnreservedOrSubDelim(char c) { return isAlnum(c) || contains(kUnreservedMarks, c) || contains(kSubDelims, c); }
bool isPchar(char c) { return isUnreservedOrSubDelim(c) || c == ':' || c == '@'; }

// True when every character of `s` passes `allowed` or belongs to a well-formed escape.
template <class Pred>
bool validPart(std::string_view s, Pred allowed) {
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '%') {
      // Both hex digits must exist: "%4" fails here, "%41" passes.
      if (i + 2 >= s.size()) return false;
      if (hexValue(s[i + 1]) < 0 || hexValue(s[i + 2]) < 0) return false;
      i += 2;
    } else if (!allowed(c)) {
      return false;
    }
  }
  return true;
}

bool validScheme(std::string_view s) {
  if (s.empty() || !isAlpha(s[0])) return false;
  for (char c : s) {
    if (!isAlnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

bool validIpv6(std::string_view literal) {
  // An optional zone ("fe80::1%25en0") follows the address.
  std::string addr(literal);
  // "%25" is the escaped "%" before the zone. inet_pton is given the address alone, so the zone is
  // checked here and cut off: "fe80::1%25en0" leaves "fe80::1".
  if (auto z = addr.find("%25"); z != std::string::npos) {
    std::string_view zone = std::string_view(addr).substr(z + 3);
    if (zone.empty() || !validPart(zone, [](char c) { return isAlnum(c) || contains(kUnreservedMarks, c); })) return false;
    addr.resize(z);
  }
  in6_addr out{};
  return inet_pton(AF_INET6, addr.c_str(), &out) == 1;
}

// RFC 3986 section 5.2.4.
std::string removeDotSegments(std::string_view in) {
  // Moves segments from input to output, dropping the last one moved whenever ".." follows. For
  // "/a/b/../c" the output grows to "/a/b", shrinks to "/a" and ends as "/a/c".
  std::string input(in);
  std::string output;
  while (!input.empty()) {
    if (input.rfind("../", 0) == 0) {
      input.erase(0, 3);
    } else if (input.rfind("./", 0) == 0) {
      input.erase(0, 2);
    } else if (input.rfind("/./", 0) == 0) {
      input.erase(0, 2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.rfind("/../", 0) == 0 || input == "/..") {
      // Keeps the slash that ends the ".." segment: "/../c" becomes "/c", and a bare "/.." becomes
      // "/".
      input = input.size() == 3 ? std::string("/") : input.substr(3);
      auto cut = output.rfind('/');
      // With nothing left to drop the output stays empty, so "/../a" gives "/a" and cannot climb
      // above the root.
      output.resize(cut == std::string::npos ? 0 : cut);
    } else if (input == "." || input == "..") {
      input.clear();
    } else {
      // A segment moves with its leading slash but without the next one, so the search starts past
      // the first character when that is a slash.
      size_t next = input.find('/', input[0] == '/' ? 1 : 0);
      if (next == std::string::npos) next = input.size();
      output.append(input, 0, next);
      input.erase(0, next);
    }
  }
  return output;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Percent-encoding

std::string percentEncode(std::string_view text, std::string_view alsoEscape) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    bool keep = isAlnum(c) || contains(kUrlLegalCharacters, c);
    // alsoEscape wins over the legal set, and over letters and digits too.
    if (keep && !contains(alsoEscape, c)) {
      out += c;
    } else {
      appendEscape(out, static_cast<unsigned char>(c));
    }
  }
  return out;
}

std::string percentEncodeKeeping(std::string_view text, std::string_view keep) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // The 0x80 test means bytes of non-ASCII characters are escaped even if `keep` contains them.
    if (isAlnum(c) || (static_cast<unsigned char>(c) < 0x80 && contains(keep, c))) {
      out += c;
    } else {
      appendEscape(out, static_cast<unsigned char>(c));
    }
  }
  return out;
}

// Turns escapes back into bytes and gives nothing at all if one is malformed. "+" is left as it
// is, not read as a space.
std::optional<std::string> percentDecode(std::string_view text, TextEncoding encoding) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = hexValue(text[i + 1]);
    int lo = hexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "%2F" gives 2 * 16 + 15 = 47, the slash.
    unsigned char b = static_cast<unsigned char>(hi * 16 + lo);
    if (encoding == TextEncoding::Ascii && b >= 0x80) return std::nullopt;
    out += static_cast<char>(b);
    i += 2;
  }
  // Checked on the whole result because one character can span several escapes: "%C3%A9" is valid
  // together, "%C3" alone is not.
  if (encoding == TextEncoding::Utf8 && !isValidUtf8(out)) return std::nullopt;
  return out;
}

// ---------------------------------------------------------------------------------------------
// Queries

std::vector<QueryItem> parseQueryItems(std::string_view query) {
  std::vector<QueryItem> items;
  // Without this, an empty query would yield one item with an empty name.
  if (query.empty()) return items;
  size_t start = 0;
  while (true) {
    size_t amp = query.find('&', start);
    std::string_view piece = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    QueryItem item;
    size_t eq = piece.find('=');
    std::string_view name = piece.substr(0, eq);
    // A name or value that does not decode is kept as written, so no item is lost.
    item.name = percentDecode(name).value_or(std::string(name));
    // "a" leaves the value unset while "a=" sets an empty one; setQueryItems() writes the two
    // differently.
    if (eq != std::string_view::npos) {
      std::string_view value = piece.substr(eq + 1);
      item.value = percentDecode(value).value_or(std::string(value));
    }
    items.push_back(std::move(item));
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return items;
}

Value queryDictionary(std::string_view query, TextEncoding encoding) {
  Value dict = Value::dictionary();
  size_t start = 0;
  // start moves one past the end after the last piece, which stops the loop. A trailing "&" gives
  // one more, empty piece, skipped for having no "=".
  while (start <= query.size()) {
    size_t amp = query.find('&', start);
    if (amp == std::string_view::npos) amp = query.size();
    std::string_view piece = query.substr(start, amp - start);
    start = amp + 1;
    size_t eq = piece.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view value = piece.substr(eq + 1);
    // The value ends at a second "=": "a=b=c" gives "b", where parseQueryItems() gives "b=c".
    value = value.substr(0, value.find('='));
    auto k = percentDecode(piece.substr(0, eq), encoding);
    auto v = percentDecode(value, encoding);
    // A pair with an undecodable half is dropped here, unlike in parseQueryItems().
    if (!k || !v) continue;
    dict.set(Value(std::move(*k)), Value(std::move(*v)));
  }
  return dict;
}

std::string appendingQueryParameter(std::string_view url, std::string_view name, std::string_view value) {
  size_t hash = url.find('#');
  std::string_view head = url.substr(0, hash);
  std::string out(head);
  size_t q = head.find('?');
  if (q == std::string_view::npos) {
    // No "&" is needed when the head already ends in "?" or "&".
    out += '?';
  } else if (q + 1 < head.size() && head.back() != '&') {
    out += '&';
  }
  out.append(name);
  out += '=';
  out.append(value);
  if (hash != std::string_view::npos) out.append(url.substr(hash));
  return out;
}

// ---------------------------------------------------------------------------------------------
// Url

std::optional<Url> Url::parse(std::string_view text) {
  // Works from the outside in: scheme, authority, fragment, query, and what remains is the path. A
  // bad character in one part rejects the whole text.
  Url u;
  std::string_view rest = text;

  // Scheme: text before the first ":" when no "/", "?" or "#" comes earlier.
  size_t colon = rest.find(':');
  size_t delim = rest.find_first_of("/?#");
  // In "a/b:c" the slash comes first, so the colon belongs to the path.
  if (colon != std::string_view::npos && (delim == std::string_view::npos || colon < delim)) {
    std::string_view scheme = rest.substr(0, colon);
    if (!validScheme(scheme)) return std::nullopt;
    u.scheme_ = std::string(scheme);
    rest.remove_prefix(colon + 1);
  }

  if (rest.rfind("//", 0) == 0) {
    rest.remove_prefix(2);
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);

    // The last "@" ends the user info. An earlier one then fails the user or password check, so
    // "a@b@h" is rejected.
    size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
      std::string_view userinfo = authority.substr(0, at);
      authority.remove_prefix(at + 1);
      // The first ":" splits user from password, and the password may hold more of them.
      size_t c = userinfo.find(':');
      std::string_view user = userinfo.substr(0, c);
      if (!validPart(user, isUnreservedOrSubDelim)) return std::nullopt;
      u.user_ = std::string(user);
      if (c != std::string_view::npos) {
        std::string_view password = userinfo.substr(c + 1);
        if (!validPart(password, [](char ch) { return isUnreservedOrSubDelim(ch) || ch == ':'; })) return std::nullopt;
        u.password_ = std::string(password);
      }
    }

    std::string_view portText;
    if (!authority.empty() && authority[0] == '[') {
      size_t close = authority.find(']');
      if (close == std::string_view::npos) return std::nullopt;
      // The host is stored without brackets; string() puts them back when it sees a ":".
      std::string_view literal = authority.substr(1, close - 1);
      if (!validIpv6(literal)) return std::nullopt;
      u.host_ = std::string(literal);
      std::string_view after = authority.substr(close + 1);
      if (!after.empty()) {
        if (after[0] != ':') return std::nullopt;
        portText = after.substr(1);
      }
    } else {
      // Only the last ":" can start a port. One left in the host fails the check below, so an IPv6
      // address needs brackets.
      size_t c = authority.rfind(':');
      std::string_view host = authority.substr(0, c);
      if (!validPart(host, isUnreservedOrSubDelim)) return std::nullopt;
      u.host_ = std::string(host);
      if (c != std::string_view::npos) portText = authority.substr(c + 1);
    }
    // An empty port, as in "h:", is accepted and treated as absent, so string() prints no colon
    // for it.
    if (!portText.empty()) {
      // Five digits keep the sum at 99999 or less, far from int overflow, before the range check.
      if (portText.size() > 5) return std::nullopt;
      int port = 0;
      for (char ch : portText) {
        if (!isDigit(ch)) return std::nullopt;
        port = port * 10 + (ch - '0');
      }
      if (port > 65535) return std::nullopt;
      u.port_ = port;
    }
  }

  // The fragment is cut off before the query because it may itself contain "?": "p#a?b" has no
  // query.
  size_t hash = rest.find('#');
  if (hash != std::string_view::npos) {
    std::string_view fragment = rest.substr(hash + 1);
    if (!validPart(fragment, [](char ch) { return isPchar(ch) || ch == '/' || ch == '?'; })) return std::nullopt;
    u.fragment_ = std::string(fragment);
    rest = rest.substr(0, hash);
  }
  // The query starts at the first "?"; later ones belong to it.
  size_t qm = rest.find('?');
  if (qm != std::string_view::npos) {
    std::string_view query = rest.substr(qm + 1);
    if (!validPart(query, [](char ch) { return isPchar(ch) || ch == '/' || ch == '?'; })) return std::nullopt;
    u.query_ = std::string(query);
    rest = rest.substr(0, qm);
  }
  if (!validPart(rest, [](char ch) { return isPchar(ch) || ch == '/'; })) return std::nullopt;
  // A relative path's first segment cannot hold ":" (it would read as a scheme).
  if (u.scheme_.empty() && !u.host_) {
    std::string_view first = rest.substr(0, rest.find('/'));
    if (first.find(':') != std::string_view::npos) return std::nullopt;
  }
  u.path_ = std::string(rest);
  return u;
}

std::optional<Url> Url::parse(std::string_view text, const Url& base) {
  auto ref = parse(text);
  if (!ref) return std::nullopt;
  return ref->resolvedAgainst(base);
}

Url Url::fileUrl(std::string_view path) {
  Url u;
  u.scheme_ = "file";
  u.host_ = std::string();
  u.path_ = percentEncodeKeeping(path, kUrlPathAllowed);
  return u;
}

// Fills what the reference lacks from `base`, roughly from left to right: the first part the
// reference has itself ends the borrowing. `base` should have a scheme, as the result can have
// none otherwise.
Url Url::resolvedAgainst(const Url& base) const {
  Url t;
  if (!scheme_.empty()) {
    t = *this;
    t.path_ = removeDotSegments(path_);
    return t;
  }
  if (host_) {
    t = *this;
    t.path_ = removeDotSegments(path_);
  } else {
    if (path_.empty()) {
      t.path_ = base.path_;
      // With an empty path, "?y" replaces only the query, while "#x" keeps the base's path and
      // query.
      t.query_ = query_ ? query_ : base.query_;
    } else {
      if (path_[0] == '/') {
        t.path_ = removeDotSegments(path_);
      } else {
        std::string merged;
        if (base.host_ && base.path_.empty()) {
          merged = "/" + path_;
        } else {
          size_t slash = base.path_.rfind('/');
          // Everything after the base's last slash is replaced: "/a/b" with "../c" merges to
          // "/a/../c" and ends as "/c".
          merged = (slash == std::string::npos ? std::string() : base.path_.substr(0, slash + 1)) + path_;
        }
        t.path_ = removeDotSegments(merged);
      }
      t.query_ = query_;
    }
    t.user_ = base.user_;
    t.password_ = base.password_;
    t.host_ = base.host_;
    t.port_ = base.port_;
  }
  t.scheme_ = base.scheme_;
  // The fragment comes from the reference alone; the base's is not inherited.
  t.fragment_ = fragment_;
  return t;
}

std::string Url::decodedPath() const { return percentDecode(path_).value_or(path_); }

std::string Url::lastPathComponent() const {
  std::string p = decodedPath();
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  // Trailing slashes are already gone, so "/a/b/" gives "b"; a path of slashes alone gives "/".
  if (p == "/") return p;
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

void Url::setQueryItems(const std::vector<QueryItem>& items) {
  if (items.empty()) {
    // Unset rather than empty, so string() prints no "?".
    query_.reset();
    return;
  }
  // The query set without the characters that separate items or start the fragment, and "+",
  // which servers read as a space.
  constexpr std::string_view kItemAllowed = "!$'()*,-./:;?@_~";
  std::string q;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) q += '&';
    q += percentEncodeKeeping(items[i].name, kItemAllowed);
    if (items[i].value) {
      q += '=';
      q += percentEncodeKeeping(*items[i].value, kItemAllowed);
    }
  }
  query_ = std::move(q);
}

Url Url::appendingQueryItems(const std::vector<QueryItem>& items) const {
  Url u = *this;
  // Old items pass through setQueryItems() as well, so the escapes of the existing query may be
  // spelled differently afterwards.
  std::vector<QueryItem> all = queryItems();
  all.insert(all.end(), items.begin(), items.end());
  u.setQueryItems(all);
  return u;
}

std::string Url::string() const {
  std::string out;
  if (!scheme_.empty()) {
    out += scheme_;
    out += ':';
  }
  if (host_) {
    out += "//";
    if (user_) {
      out += *user_;
      if (password_) {
        out += ':';
        out += *password_;
      }
      out += '@';
    }
    // parse() lets a ":" into the host only for an IPv6 literal; without brackets it would read as
    // the start of a port.
    if (host_->find(':') != std::string::npos) {
      out += '[';
      out += *host_;
      out += ']';
    } else {
      out += *host_;
    }
    if (port_) {
      out += ':';
      out += std::to_string(*port_);
    }
    // Without this slash a relative path would run into the host or port: host "h" and path "a"
    // would print as "ha".
    if (!path_.empty() && path_[0] != '/') out += '/';
  }
  out += path_;
  // Tests presence, not content, so "p?" keeps its question mark when parsed and printed again.
  if (query_) {
    out += '?';
    out += *query_;
  }
  if (fragment_) {
    out += '#';
    out += *fragment_;
  }
  return out;
}

}  // namespace fnd
