#pragma once
// URLs and percent-encoding.
//
// fnd::Url holds a URL split into its parts as written (RFC 3986): scheme, user, password,
// host, port, path, query and fragment. The parts keep their percent escapes; decoded views
// (decodedPath(), queryItems()) are separate. string() puts the parts back together, so a
// parsed URL writes back the text it was read from (except that an empty port, "h:/", is
// dropped).
//
// Percent-encoding works on UTF-8 bytes and writes upper-case hex ("%E4%B8%AD"). Two ways to
// choose what to escape, as the platform offers:
//   percentEncode(text, alsoEscape)   escapes what may not stand in a URL plus `alsoEscape`
//                                     (kUrlFormValueEscapes for form values)
//   percentEncodeKeeping(text, keep)  keeps only ASCII letters, digits and `keep`
//                                     (kUrlQueryAllowed and the like)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"

namespace fnd {

enum class TextEncoding { Utf8, Ascii };

// Besides ASCII letters and digits, the characters that may stand in a URL as they are.
inline constexpr std::string_view kUrlLegalCharacters = "!$&'()*+,-./:;=?@_~%#[]";
// The reserved characters that a form value (a query name or value) escapes as well.
inline constexpr std::string_view kUrlFormValueEscapes = "!*'();:@&=+$,/?%#[]";
// Characters (besides ASCII letters and digits) each part of a URL may hold unescaped.
inline constexpr std::string_view kUrlUnreserved = "-._~";
inline constexpr std::string_view kUrlUserAllowed = "!$&'()*+,-.;=_~";
inline constexpr std::string_view kUrlPasswordAllowed = "!$&'()*+,-.;=_~";
inline constexpr std::string_view kUrlHostAllowed = "!$&'()*+,-.:;=[]_~";
inline constexpr std::string_view kUrlPathAllowed = "!$&'()*+,-./:=@_~";
inline constexpr std::string_view kUrlQueryAllowed = "!$&'()*+,-./:;=?@_~";
inline constexpr std::string_view kUrlFragmentAllowed = "!$&'()*+,-./:;=?@_~";

// Escapes every byte that is not an ASCII letter, digit or one of kUrlLegalCharacters, and
// every character of `alsoEscape`. Existing escapes are escaped again only when `alsoEscape`
// holds "%".
std::string percentEncode(std::string_view text, std::string_view alsoEscape = {});
// Escapes every byte except ASCII letters, digits and the characters of `keep`.
std::string percentEncodeKeeping(std::string_view text, std::string_view keep);
// Replaces each "%XX" by its byte. Empty when an escape is malformed ("%4", "%zz") or the result
// is not valid text in the encoding (UTF-8; ASCII: an escaped byte above 127). "+" stays "+".
std::optional<std::string> percentDecode(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);

struct QueryItem {
  std::string name;
  std::optional<std::string> value;  // empty for an item written without "="
  bool operator==(const QueryItem&) const = default;
};

// The items of a query text ("a=1&b&c=x%20y"), in order, names and values percent-decoded (a part
// that does not decode is kept as written). An empty query has no items.
std::vector<QueryItem> parseQueryItems(std::string_view query);

// A query text as a dictionary of strings: split at "&", each piece at "="; a piece without "="
// is dropped; the value ends at a second "="; names and values are percent-decoded in
// `encoding` and a pair that does not decode is dropped; a later name replaces an earlier one.
Value queryDictionary(std::string_view query, TextEncoding encoding = TextEncoding::Utf8);

// The URL text with "name=value" added to its query (before any "#fragment"): after "?" when
// it has no query yet, directly when the query ends with "&" or is empty, else after "&". Name
// and value are added as given (escape them first where needed).
std::string appendingQueryParameter(std::string_view url, std::string_view name, std::string_view value);

class Url {
 public:
  Url() = default;

  // An absolute URL ("http://user:pw@[::1]:8080/a/b?x=1#top", "mailto:a@b", "yrkapp:x:y") or a
  // relative reference ("a/b?c", "/x", "//host/x", "?q", "#f"). Empty for text that is no
  // URL: a character that may not stand in a URL (space, quote, "<", "{", "\", controls,
  // non-ASCII), a malformed escape, a bad scheme, a port that is not a number up to 65535, a
  // malformed IPv6 literal, or a relative reference whose first segment holds ":".
  static std::optional<Url> parse(std::string_view text);
  // `text` read as a reference relative to `base` and resolved against it.
  static std::optional<Url> parse(std::string_view text, const Url& base);
  // A "file" URL for an absolute file system path (escaped as a path).
  static Url fileUrl(std::string_view path);

  // This reference resolved against `base` (RFC 3986 section 5): "../c" against
  // "http://a/b/c/d" is "http://a/b/c"; an absolute URL only loses its dot segments.
  Url resolvedAgainst(const Url& base) const;

  bool isAbsolute() const noexcept { return !scheme_.empty(); }
  bool hasAuthority() const noexcept { return host_.has_value(); }

  const std::string& scheme() const noexcept { return scheme_; }
  const std::optional<std::string>& user() const noexcept { return user_; }
  const std::optional<std::string>& password() const noexcept { return password_; }
  // The host without the brackets of an IPv6 literal ("::1"); empty optional without an
  // authority, "" for "file:///x".
  const std::optional<std::string>& host() const noexcept { return host_; }
  std::optional<int> port() const noexcept { return port_; }
  const std::string& path() const noexcept { return path_; }
  const std::optional<std::string>& query() const noexcept { return query_; }
  const std::optional<std::string>& fragment() const noexcept { return fragment_; }

  // The path with its escapes decoded (as written when it does not decode).
  std::string decodedPath() const;
  // The last segment of the decoded path ("c.png" of "/a/c.png"; "/" for "/").
  std::string lastPathComponent() const;
  std::vector<QueryItem> queryItems() const { return query_ ? parseQueryItems(*query_) : std::vector<QueryItem>{}; }

  // Setters take the parts as they are to be written (already escaped), except
  // setQueryItems(), which escapes names and values itself.
  void setScheme(std::string scheme) { scheme_ = std::move(scheme); }
  void setUser(std::optional<std::string> user) { user_ = std::move(user); }
  void setPassword(std::optional<std::string> password) { password_ = std::move(password); }
  // A host containing ":" is written in brackets. An empty optional removes the authority.
  void setHost(std::optional<std::string> host) { host_ = std::move(host); }
  void setPort(std::optional<int> port) { port_ = port; }
  void setPath(std::string path) { path_ = std::move(path); }
  void setQuery(std::optional<std::string> query) { query_ = std::move(query); }
  void setFragment(std::optional<std::string> fragment) { fragment_ = std::move(fragment); }
  // Replaces the query by the items, each name and value escaped for a query (so "&", "=",
  // "+" and "#" inside them are escaped too); no items removes the query.
  void setQueryItems(const std::vector<QueryItem>& items);
  // The same URL with the items added after the existing query items.
  Url appendingQueryItems(const std::vector<QueryItem>& items) const;

  // The URL as text; a path that does not start with "/" gets one after an authority.
  std::string string() const;

  bool operator==(const Url&) const = default;

 private:
  std::string scheme_;
  std::optional<std::string> user_;
  std::optional<std::string> password_;
  std::optional<std::string> host_;
  std::optional<int> port_;
  std::string path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};

}  // namespace fnd
