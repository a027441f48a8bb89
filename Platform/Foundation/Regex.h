#pragma once
// fnd::Regex: regular expressions in the ICU pattern language (the platform's expressions use
// the same engine, so "1\d{10}", "[\d]|[\.]", "^\d*(\d+\.\d*)?$" behave as on the phone).
//
// Texts go in and come out as UTF-8. A match reports each capture group both in UTF-16 code
// units (the platform's ranges: what a caller compares with a text's length) and in bytes of
// the UTF-8 input (what slices a std::string). Ill-formed UTF-8 in a text matches as U+FFFD,
// one per ill-formed sequence.
//
// A compiled Regex is an immutable value: copies share the pattern and may match on several
// threads at once.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fnd {

struct RegexGroup {
  bool matched = false;  // false for a group that took no part in the match
  size_t location16 = 0;  // start in UTF-16 units
  size_t length16 = 0;    // length in UTF-16 units
  size_t begin = 0;       // start byte in the UTF-8 text
  size_t end = 0;         // byte after the group
  std::string text;       // the group's text (empty when not matched)
};

struct RegexMatch {
  std::vector<RegexGroup> groups;  // [0] is the whole match, then the capture groups

  const RegexGroup& operator[](size_t i) const { return groups.at(i); }
  const std::string& text() const { return groups.at(0).text; }
};

class Regex {
 public:
  // The platform's option values; combine with "|".
  enum Option : unsigned {
    kCaseInsensitive = 1u << 0,
    kAllowCommentsAndWhitespace = 1u << 1,
    kIgnoreMetacharacters = 1u << 2,  // the pattern is a literal text
    kDotMatchesLineSeparators = 1u << 3,
    kAnchorsMatchLines = 1u << 4,  // "^" and "$" at every line
    kUseUnixLineSeparators = 1u << 5,
    kUseUnicodeWordBoundaries = 1u << 6,
  };

  // The compiled pattern; empty for a malformed one, with the reason (and the position) in
  // `error` when given ("U_REGEX_MISMATCHED_PAREN at offset 3").
  static std::optional<Regex> compile(std::string_view pattern, unsigned options = 0, std::string* error = nullptr);

  const std::string& pattern() const;
  size_t captureGroupCount() const;

  // True when the whole text matches.
  bool fullMatch(std::string_view text) const;
  // True when some part of the text matches.
  bool search(std::string_view text) const;
  std::optional<RegexMatch> firstMatch(std::string_view text) const;
  // Every match from left to right, not overlapping (an empty match moves one character on).
  std::vector<RegexMatch> allMatches(std::string_view text) const;
  size_t numberOfMatches(std::string_view text) const;

  // The text with every match replaced by the template, in which "$0" ... "$n" stand for the
  // groups (the longest number that names a group; an unmatched group gives "") and "\"
  // makes the next character literal ("\$").
  std::string replaceAll(std::string_view text, std::string_view replacementTemplate) const;

  // A pattern that matches `text` literally; a template that writes `text` literally.
  static std::string escapedPattern(std::string_view text);
  static std::string escapedTemplate(std::string_view text);

  struct Impl;

 private:
  explicit Regex(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<const Impl> impl_;
};

}  // namespace fnd
