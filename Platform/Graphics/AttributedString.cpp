/*
 * Stores attributed text as one UTF-16 string plus a list of runs, each a length and an attribute
 * set. Run positions are not stored: readers walk the list and add up lengths, so the lengths must
 * sum to the size of the text. Edits take one of two routes, changing the attributes of existing
 * runs or replacing characters. Both clip the range, split runs at its ends, work on whole runs
 * and then merge equal neighbours.
 */
#include "Graphics/AttributedString.h"

#include <algorithm>

namespace gfx {

// --- UTF conversion -------------------------------------------------------------------------

std::u16string toUtf16(std::string_view s) {
  std::u16string out;
  // Enough for any input: one to three bytes give one unit, and four bytes give two.
  out.reserve(s.size());
  size_t i = 0;
  const size_t n = s.size();
  auto cont = [&](size_t k) { return k < n && (uint8_t(s[k]) & 0xC0) == 0x80; };
  while (i < n) {
    uint8_t c = uint8_t(s[i]);
    // The defaults describe a bad byte: when a check below fails, one U+FFFD is written and only
    // one byte is skipped, so a truncated E4 BD gives two of them.
    char32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if (c >= 0xC2 && c <= 0xDF && cont(i + 1)) {
      // Leads C0 and C1 are excluded because they could only encode values below 0x80, which have
      // a one-byte form.
      cp = char32_t(c & 0x1F) << 6 | (uint8_t(s[i + 1]) & 0x3F);
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF && cont(i + 1) && cont(i + 2)) {
      char32_t v = char32_t(c & 0x0F) << 12 | char32_t(uint8_t(s[i + 1]) & 0x3F) << 6 | (uint8_t(s[i + 2]) & 0x3F);
      // Refuses overlong forms and encoded surrogates; cp and len then keep their bad-byte
      // defaults.
      if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) cp = v, len = 3;
    } else if (c >= 0xF0 && c <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      char32_t v = char32_t(c & 0x07) << 18 | char32_t(uint8_t(s[i + 1]) & 0x3F) << 12 |
                   char32_t(uint8_t(s[i + 2]) & 0x3F) << 6 | (uint8_t(s[i + 3]) & 0x3F);
      if (v >= 0x10000 && v <= 0x10FFFF) cp = v, len = 4;
    }
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give the pair D83D
      // DE00.
      cp -= 0x10000;
      out += char16_t(0xD800 + (cp >> 10));
      out += char16_t(0xDC00 + (cp & 0x3FF));
    } else {
      out += char16_t(cp);
    }
    i += len;
  }
  return out;
}

std::string toUtf8(std::u16string_view s) {
  std::string out;
  // Three bytes per unit is the worst case, since a surrogate pair needs four bytes for its two
  // units.
  out.reserve(s.size() * 3);
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

LineBreakMode lineBreakModeFromInt(int64_t mode) {
  // The bounds are tested on the 64-bit value because the cast to a one-byte enum would turn 257
  // into CharWrap.
  return mode >= 0 && mode <= 5 ? LineBreakMode(mode) : LineBreakMode::WordWrap;
}

// --- TextAttributes --------------------------------------------------------------------------

void TextAttributes::merge(const TextAttributes& o) {
  // Tests whether the optional is set, not what it holds, so a strikethrough of false replaces
  // true. An unset field never clears one here.
  auto take = [](auto& field, const auto& other) {
    if (other) field = other;
  };
  take(font, o.font);
  take(foregroundColor, o.foregroundColor);
  take(backgroundColor, o.backgroundColor);
  take(kern, o.kern);
  take(underline, o.underline);
  take(underlineColor, o.underlineColor);
  take(strikethrough, o.strikethrough);
  take(strikethroughColor, o.strikethroughColor);
  take(strokeWidth, o.strokeWidth);
  take(strokeColor, o.strokeColor);
  take(paragraphStyle, o.paragraphStyle);
  take(attachment, o.attachment);
  // The link is a plain Value rather than an optional, so absent plays the part of unset.
  if (!o.link.isAbsent()) link = o.link;
  for (const auto& [k, v] : o.custom) custom[k] = v;
}

bool TextAttributes::isEmpty() const { return *this == TextAttributes{}; }

// --- AttributedString ------------------------------------------------------------------------

AttributedString::AttributedString(std::string_view utf8, const TextAttributes& attributes)
    : text_(toUtf16(utf8)) {
  // Empty text gets no run, so the given attributes are dropped.
  if (!text_.empty()) runs_.push_back({text_.size(), attributes});
}

AttributedString AttributedString::fromUtf16(std::u16string text, const TextAttributes& attributes) {
  AttributedString s;
  s.text_ = std::move(text);
  if (!s.text_.empty()) s.runs_.push_back({s.text_.size(), attributes});
  return s;
}

AttributedString AttributedString::attachment(const TextAttachment& attachment, const TextAttributes& attributes) {
  TextAttributes a = attributes;
  // Replaces any attachment already in the given attributes.
  a.attachment = attachment;
  return AttributedString(kAttachmentCharacter, a);
}

Font AttributedString::defaultFont() { return Font::systemFont(12); }

std::string AttributedString::string() const { return toUtf8(text_); }

TextAttributes AttributedString::attributesAt(size_t index, TextRange* effectiveRange) const {
  size_t pos = 0;
  for (const Run& r : runs_) {
    // Earlier runs all ended at or before index, so testing the upper end is enough.
    if (index < pos + r.length) {
      if (effectiveRange) *effectiveRange = {pos, r.length};
      return r.attributes;
    }
    pos += r.length;
  }
  if (effectiveRange) *effectiveRange = {text_.size(), 0};
  return {};
}

void AttributedString::enumerateRuns(const std::function<void(TextRange, const TextAttributes&)>& fn) const {
  size_t pos = 0;
  for (const Run& r : runs_) {
    // The callback gets a reference into runs_, so it must not edit this string while the walk is
    // going on.
    fn({pos, r.length}, r.attributes);
    pos += r.length;
  }
}

std::vector<std::pair<TextRange, TextAttributes>> AttributedString::runs() const {
  std::vector<std::pair<TextRange, TextAttributes>> out;
  enumerateRuns([&](TextRange r, const TextAttributes& a) { out.emplace_back(r, a); });
  return out;
}

AttributedString AttributedString::substring(TextRange range) const {
  AttributedString out;
  if (range.location >= text_.size()) return out;
  clip(range);
  out.text_ = text_.substr(range.location, range.length);
  size_t pos = 0;
  for (const Run& r : runs_) {
    // Intersects the run with the range. With runs of 3, 4 and 3 units and range {2, 3}, the first
    // gives 1 unit, the second 2, and the third nothing.
    size_t a = std::max(pos, range.location), b = std::min(pos + r.length, range.end());
    if (a < b) out.runs_.push_back({b - a, r.attributes});
    pos += r.length;
  }
  out.normalize();
  return out;
}

bool AttributedString::clip(TextRange& range) const {
  if (range.location > text_.size()) {
    range = {text_.size(), 0};
    return false;
  }
  // Compares with the room left rather than using range.end(), which could wrap round for a huge
  // length.
  if (range.length > text_.size() - range.location) {
    range.length = text_.size() - range.location;
    return false;
  }
  return true;
}

// Expects a clipped range. One run of 10 units with range {3, 4} becomes runs of 3, 4 and 3, and
// the answer is {1, 2}. Until normalize() runs, neighbours may carry equal attributes.
std::pair<size_t, size_t> AttributedString::splitAt(TextRange range) {
  auto splitPoint = [&](size_t at) -> size_t {
    // Answers the index of the run that starts at `at` (runs_.size() at the end).
    size_t pos = 0;
    for (size_t i = 0; i < runs_.size(); ++i) {
      if (pos == at) return i;
      if (at < pos + runs_[i].length) {
        // The tail's length must be taken before the run is shortened, as it is computed from the
        // old length.
        Run tail{pos + runs_[i].length - at, runs_[i].attributes};
        runs_[i].length = at - pos;
        runs_.insert(runs_.begin() + long(i) + 1, std::move(tail));
        return i + 1;
      }
      pos += runs_[i].length;
    }
    return runs_.size();
  };
  size_t first = splitPoint(range.location);
  // The start is split first: the end lies at or after it, so this second split inserts behind
  // `first` and leaves that index valid.
  size_t last = splitPoint(range.end());
  return {first, last};
}

// Drops empty runs and joins equal neighbours, restoring the form that operator== and the
// effective range of attributesAt() rely on.
void AttributedString::normalize() {
  std::vector<Run> out;
  out.reserve(runs_.size());
  for (Run& r : runs_) {
    if (r.length == 0) continue;
    if (!out.empty() && out.back().attributes == r.attributes) {
      out.back().length += r.length;
    } else {
      out.push_back(std::move(r));
    }
  }
  runs_ = std::move(out);
}

template <class F>
bool AttributedString::modify(TextRange range, F&& fn) {
  // A start exactly at the end of the text passes and then changes nothing. With 5 units, range
  // {3, 10} still edits the last two but answers false.
  if (range.location > text_.size()) return false;
  bool whole = clip(range);
  if (range.length == 0) return whole;
  auto [first, last] = splitAt(range);
  for (size_t i = first; i < last; ++i) fn(runs_[i].attributes);
  normalize();
  return whole;
}

void AttributedString::append(const AttributedString& other) {
  replaceCharacters({text_.size(), 0}, other);
}

void AttributedString::append(std::string_view utf8) { replaceCharacters({text_.size(), 0}, utf8); }

bool AttributedString::setAttributes(const TextAttributes& attributes, TextRange range) {
  return modify(range, [&](TextAttributes& a) { a = attributes; });
}

bool AttributedString::addAttributes(const TextAttributes& attributes, TextRange range) {
  return modify(range, [&](TextAttributes& a) { a.merge(attributes); });
}

bool AttributedString::addAttribute(const std::string& key, const fnd::Value& value, TextRange range) {
  return modify(range, [&](TextAttributes& a) {
    if (key == "link") {
      a.link = value;
    } else if (value.isAbsent()) {
      // An absent value removes the key instead of storing it, so such runs can compare equal to
      // ones that never had it.
      a.custom.erase(key);
    } else {
      a.custom[key] = value;
    }
  });
}

bool AttributedString::removeAttribute(AttributeName name, TextRange range) {
  return modify(range, [&](TextAttributes& a) {
    switch (name) {
      case AttributeName::Font: a.font.reset(); break;
      case AttributeName::ForegroundColor: a.foregroundColor.reset(); break;
      case AttributeName::BackgroundColor: a.backgroundColor.reset(); break;
      case AttributeName::Kern: a.kern.reset(); break;
      case AttributeName::Underline: a.underline.reset(); break;
      case AttributeName::UnderlineColor: a.underlineColor.reset(); break;
      case AttributeName::Strikethrough: a.strikethrough.reset(); break;
      case AttributeName::StrikethroughColor: a.strikethroughColor.reset(); break;
      case AttributeName::StrokeWidth: a.strokeWidth.reset(); break;
      case AttributeName::StrokeColor: a.strokeColor.reset(); break;
      case AttributeName::ParagraphStyle: a.paragraphStyle.reset(); break;
      case AttributeName::Attachment: a.attachment.reset(); break;
      case AttributeName::Link: a.link = fnd::Value(); break;
    }
  });
}

bool AttributedString::removeAttribute(const std::string& customKey, TextRange range) {
  return modify(range, [&](TextAttributes& a) { a.custom.erase(customKey); });
}

bool AttributedString::replaceCharacters(TextRange range, std::string_view utf8) {
  if (range.location > text_.size()) return false;
  // Clips a copy, because the original range is passed on below and must still show that it
  // reached past the end.
  TextRange r = range;
  clip(r);
  TextAttributes attrs;
  if (r.length > 0) {
    attrs = attributesAt(r.location);
  } else if (r.location > 0) {
    attrs = attributesAt(r.location - 1);
  } else if (!text_.empty()) {
    attrs = attributesAt(0);
  }
  // Empty text makes a replacement without runs, which is how deleteCharacters() works.
  return replaceCharacters(range, AttributedString(utf8, attrs));
}

bool AttributedString::replaceCharacters(TextRange range, const AttributedString& replacement) {
  if (range.location > text_.size()) return false;
  bool whole = clip(range);
  // Copy first: the replacement may be this very string.
  AttributedString repl = replacement;
  // For an empty range both indexes are equal: the erase removes nothing and the new runs go in at
  // that point.
  auto [first, last] = splitAt(range);
  runs_.erase(runs_.begin() + long(first), runs_.begin() + long(last));
  runs_.insert(runs_.begin() + long(first), repl.runs_.begin(), repl.runs_.end());
  // Text and runs must change together, or the run lengths would no longer add up to the text
  // size.
  text_.replace(range.location, range.length, repl.text_);
  normalize();
  return whole;
}

// Comparing run by run is enough because equal neighbours are merged, so the same attributed text
// has the same list of runs.
bool AttributedString::operator==(const AttributedString& other) const {
  if (text_ != other.text_ || runs_.size() != other.runs_.size()) return false;
  for (size_t i = 0; i < runs_.size(); ++i) {
    if (runs_[i].length != other.runs_[i].length || !(runs_[i].attributes == other.runs_[i].attributes)) return false;
  }
  return true;
}

}  // namespace gfx
