/*
 * Runs ICU regular expressions over UTF-8 text. Compiling yields a shared, constant Impl; each
 * matching call then converts its text to UTF-16, creates a matcher of its own and turns the
 * positions found back into byte offsets. Searching, counting and replacing are built on
 * firstMatch() and allMatches(), so they agree on what a match is. ICU errors during matching are
 * not reported: the caller sees false, no match, or the matches found so far.
 */
#include "Foundation/Regex.h"

#include <unicode/regex.h>
#include <unicode/utf8.h>

#include "Foundation/CalendarIcu.h"

namespace fnd {

struct Regex::Impl {
  std::string source;
  std::unique_ptr<icu::RegexPattern> pattern;  // read only after compiling
  // Does not count group 0, the whole match, so valid group numbers run from 0 to groupCount
  // inclusive.
  size_t groupCount = 0;
};

namespace {

// A UTF-8 text as UTF-16 for ICU, with the byte offset of every UTF-16 unit (and one past the
// end) to turn match positions back into byte positions.
struct Subject {
  // An ICU matcher refers to this string without copying it, so the Subject must outlive the
  // matcher made from it.
  icu::UnicodeString u;
  std::vector<size_t> byteAt;

  // For "a€😀" (1, 3 and 4 bytes) the table is 0, 1, 4, 4, 8. A match on the emoji covers units 2
  // to 4 and so maps to bytes 4 to 8.
  explicit Subject(std::string_view text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t n = static_cast<int32_t>(text.size());
    byteAt.reserve(text.size() + 1);
    int32_t i = 0;
    while (i < n) {
      int32_t start = i;
      UChar32 c = 0;
      U8_NEXT(s, i, n, c);
      // U8_NEXT gives a negative value for an ill-formed sequence. Only the UTF-16 side gets
      // U+FFFD; the offsets still span the original bytes, so a group's text returns those bytes
      // unchanged.
      if (c < 0) c = 0xFFFD;
      u.append(c);
      byteAt.push_back(static_cast<size_t>(start));
      // Such a character takes two UTF-16 units. Without the second entry every later offset would
      // be shifted by one.
      if (c > 0xFFFF) byteAt.push_back(static_cast<size_t>(start));
    }
    // Needed for a match that ends at the end of the text, and the only entry when the text is
    // empty.
    byteAt.push_back(text.size());
  }
};

// The matcher must stand on a successful match, since start() and end() fail otherwise.
RegexMatch makeMatch(icu::RegexMatcher& m, const Subject& subject, std::string_view text, size_t groups) {
  RegexMatch match;
  match.groups.resize(groups + 1);
  for (size_t g = 0; g <= groups; ++g) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t s = m.start(static_cast<int32_t>(g), status);
    int32_t e = m.end(static_cast<int32_t>(g), status);
    RegexGroup& out = match.groups[g];
    // ICU gives -1 for a group that took no part. Its entry keeps the defaults rather than being
    // removed, so group numbers stay valid as indexes.
    if (U_FAILURE(status) || s < 0 || e < s) continue;
    out.matched = true;
    out.location16 = static_cast<size_t>(s);
    out.length16 = static_cast<size_t>(e - s);
    out.begin = subject.byteAt[static_cast<size_t>(s)];
    out.end = subject.byteAt[static_cast<size_t>(e)];
    out.text = std::string(text.substr(out.begin, out.end - out.begin));
  }
  return match;
}

// The option bits differ from ICU's own, so each is translated by itself; bits not listed here are
// ignored.
uint32_t icuFlags(unsigned options) {
  uint32_t f = 0;
  if (options & Regex::kCaseInsensitive) f |= UREGEX_CASE_INSENSITIVE;
  if (options & Regex::kAllowCommentsAndWhitespace) f |= UREGEX_COMMENTS;
  if (options & Regex::kIgnoreMetacharacters) f |= UREGEX_LITERAL;
  if (options & Regex::kDotMatchesLineSeparators) f |= UREGEX_DOTALL;
  if (options & Regex::kAnchorsMatchLines) f |= UREGEX_MULTILINE;
  if (options & Regex::kUseUnixLineSeparators) f |= UREGEX_UNIX_LINES;
  if (options & Regex::kUseUnicodeWordBoundaries) f |= UREGEX_UWORD;
  return f;
}

}  // namespace

std::optional<Regex> Regex::compile(std::string_view pattern, unsigned options, std::string* error) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError parseError{};
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(icuutil::toUnicode(pattern), icuFlags(options), parseError, status));
  if (U_FAILURE(status) || !compiled) {
    if (error) {
      *error = u_errorName(status);
      if (parseError.offset >= 0) *error += " at offset " + std::to_string(parseError.offset);
    }
    return std::nullopt;
  }
  auto impl = std::make_shared<Impl>();
  impl->source = std::string(pattern);
  // This matcher has no input and serves only to read the group count. It must be made before the
  // pattern is moved into impl, which leaves compiled null.
  std::unique_ptr<icu::RegexMatcher> probe(compiled->matcher(status));
  impl->groupCount = U_SUCCESS(status) && probe ? static_cast<size_t>(probe->groupCount()) : 0;
  impl->pattern = std::move(compiled);
  return Regex(std::move(impl));
}

const std::string& Regex::pattern() const { return impl_->source; }

size_t Regex::captureGroupCount() const { return impl_->groupCount; }

bool Regex::fullMatch(std::string_view text) const {
  Subject subject(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(subject.u, status));
  if (U_FAILURE(status)) return false;
  // matches() has to consume the whole text, so "a|ab" accepts "ab" here, while a search in the
  // same text stops at "a".
  bool ok = m->matches(status);
  return U_SUCCESS(status) && ok;
}

bool Regex::search(std::string_view text) const { return firstMatch(text).has_value(); }

std::optional<RegexMatch> Regex::firstMatch(std::string_view text) const {
  Subject subject(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(subject.u, status));
  if (U_FAILURE(status) || !m->find(status) || U_FAILURE(status)) return std::nullopt;
  return makeMatch(*m, subject, text, impl_->groupCount);
}

std::vector<RegexMatch> Regex::allMatches(std::string_view text) const {
  std::vector<RegexMatch> out;
  Subject subject(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(subject.u, status));
  if (U_FAILURE(status)) return out;
  while (m->find(status) && U_SUCCESS(status)) out.push_back(makeMatch(*m, subject, text, impl_->groupCount));
  return out;
}

// Builds every match with its group texts just to count them, so a caller that also needs the
// matches should call allMatches() once.
size_t Regex::numberOfMatches(std::string_view text) const { return allMatches(text).size(); }

std::string Regex::replaceAll(std::string_view text, std::string_view tmpl) const {
  std::vector<RegexMatch> matches = allMatches(text);
  if (matches.empty()) return std::string(text);
  const size_t groups = impl_->groupCount;
  std::string out;
  // Byte offset just after the last replaced match; the text between it and the next match is
  // copied unchanged.
  size_t copied = 0;
  for (const RegexMatch& m : matches) {
    out.append(text.substr(copied, m.groups[0].begin - copied));
    for (size_t i = 0; i < tmpl.size(); ++i) {
      char c = tmpl[i];
      // A backslash at the very end has nothing to escape and is written as it is, as is a "$"
      // with no digit after it.
      if (c == '\\' && i + 1 < tmpl.size()) {
        out += tmpl[++i];
      } else if (c == '$' && i + 1 < tmpl.size() && tmpl[i + 1] >= '0' && tmpl[i + 1] <= '9') {
        size_t n = static_cast<size_t>(tmpl[++i] - '0');
        // Further digits join while the number still names a group.
        while (i + 1 < tmpl.size() && tmpl[i + 1] >= '0' && tmpl[i + 1] <= '9' &&
               n * 10 + static_cast<size_t>(tmpl[i + 1] - '0') <= groups) {
          // With 2 groups, "$12" stops at group 1 because 12 is too large, and the "2" is then
          // written as text. With 12 groups it means group 12.
          n = n * 10 + static_cast<size_t>(tmpl[++i] - '0');
        }
        // A single digit beyond the last group, such as "$7" with 2 groups, writes nothing.
        if (n <= groups) out += m.groups[n].text;
      } else {
        out += c;
      }
    }
    copied = m.groups[0].end;
  }
  out.append(text.substr(copied));
  return out;
}

std::string Regex::escapedPattern(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Going byte by byte is enough: the bytes of a multi-byte UTF-8 character are all 0x80 or
    // above and never equal one of these ASCII signs. "1.5" becomes "1\.5".
    if (std::string_view("\\*?+[](){}^$|./-#").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

std::string Regex::escapedTemplate(std::string_view text) {
  std::string out;
  for (char c : text) {
    // These are the two characters replaceAll() treats specially. "$5" becomes "\$5", which it
    // writes back as "$5".
    if (c == '\\' || c == '$') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace fnd
