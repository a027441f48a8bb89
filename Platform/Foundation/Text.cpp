/*
 * Converts text between UTF-8, UTF-16 and other character sets, splits and compares it, and
 * formats argument lists in printf style. UTF-8 reading goes through decodeAt() and mostly through
 * forEachChar(), so offsets, lengths and conversions agree on what a character is: a malformed
 * byte counts as one U+FFFD. Named character sets go through ICU with UTF-16 in between.
 * formatArgs() parses each directive itself, takes arguments from left to right, converts them
 * with the FormatArg accessors and leaves numbers to snprintf; widths and precisions of text count
 * UTF-16 units.
 */
#include "Foundation/Text.h"

#include <unicode/ucnv.h>
#include <unicode/utypes.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <limits>
#include <locale.h>
#include <string>
#include <vector>

#include "Foundation/Object.h"

namespace fnd::text {

namespace {

// Accepts ASCII digits alone and does not depend on the locale; unlike std::isdigit it may be
// given a negative char.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// UTF-8 and UTF-16

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the well-formed sequence at s[i]. Answers its length (1-4), or 0 when the byte at i
// starts no well-formed sequence.
size_t decodeAt(std::string_view s, size_t i, char32_t& cp) {
  // Read as unsigned, because char may be signed and a lead byte such as 0xE2 would then compare
  // as negative.
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t len;
  char32_t min;
  // The lead byte fixes the length and the smallest code point that length may carry. 0xC0 and
  // 0xC1 could begin nothing but overlong forms, and bytes from 0xF5 up would pass U+10FFFF, so
  // they are refused along with stray continuation bytes.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2, cp = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3, cp = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed; the check also keeps the loop below
  // inside the view.
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    unsigned char t = byte(i + k);
    if ((t & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (t & 0x3F);
  }
  // Catches what the byte patterns let through: E0 80 80 is an overlong zero below 0x800, and ED
  // A0 80 decodes to the surrogate U+D800. On failure cp may hold a partial value, so callers must
  // look at the length first.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Calls f(codePoint, byteStart, byteLength, wellFormed) for each character; a malformed byte is
// one character U+FFFD of length 1. f answers false to stop.
template <class F>
void forEachChar(std::string_view s, F&& f) {
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp;
    size_t len = decodeAt(s, i, cp);
    bool ok = len != 0;
    // Moving on by one byte after a bad one lets reading pick up at the next good character: E2 82
    // 41 gives U+FFFD twice and then "A".
    if (!ok) cp = kReplacement, len = 1;
    if (!f(cp, i, len, ok)) return;
    i += len;
  }
}

void appendUtf8(std::string& out, char32_t cp) {
  // Surrogates and values past U+10FFFF have no UTF-8 form; replacing them here means the output
  // of this function is well-formed for any input.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Code points from U+10000 up need a surrogate pair in UTF-16.
size_t unitsOf(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

}  // namespace

bool isValidUtf8(std::string_view s) {
  // Runs of ASCII (most of a reply: tags, digits, markers) are passed eight bytes at a time.
  size_t i = 0;
  while (i < s.size()) {
    uint64_t word;
    if (i + sizeof word <= s.size()) {
      // Copied with memcpy because i can stand at any alignment after a multi-byte character. The
      // mask tests the top bit of all eight bytes at once, so byte order does not matter.
      std::memcpy(&word, s.data() + i, sizeof word);
      if ((word & 0x8080808080808080u) == 0) {
        i += sizeof word;
        continue;
      }
    }
    char32_t cp;
    const size_t len = decodeAt(s, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string sanitizeUtf8(std::string_view s) {
  // Valid text is copied unchanged. Otherwise a replaced byte grows from one byte to three, so the
  // result can be longer than the input.
  if (isValidUtf8(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  forEachChar(s, [&](char32_t cp, size_t start, size_t len, bool ok) {
    if (ok)
      out.append(s.substr(start, len));
    else
      appendUtf8(out, cp);
    return true;
  });
  return out;
}

// A malformed byte counts as one unit, the same as the U+FFFD that toUtf16() writes for it.
size_t utf16Length(std::string_view utf8) {
  size_t n = 0;
  forEachChar(utf8, [&](char32_t cp, size_t, size_t, bool) {
    n += unitsOf(cp);
    return true;
  });
  return n;
}

std::string utf16Substring(std::string_view utf8, size_t location, size_t length) {
  std::string out;
  // Saturates instead of wrapping, so a huge length means "to the end" for any location.
  const size_t end = length > SIZE_MAX - location ? SIZE_MAX : location + length;
  size_t unit = 0;
  forEachChar(utf8, [&](char32_t cp, size_t start, size_t len, bool ok) {
    size_t n = unitsOf(cp);
    if (unit >= end) return false;
    // A character is kept when all its units lie inside the range, so a surrogate pair cut by
    // either edge is left out. In "a😀b" the units are 0, 1-2 and 3; location 2 with length 2 gives
    // just "b".
    if (unit >= location && unit + n <= end) {
      if (ok)
        out.append(utf8.substr(start, len));
      else
        appendUtf8(out, cp);
    }
    unit += n;
    return true;
  });
  return out;
}

size_t utf8Offset(std::string_view utf8, size_t utf16Index) {
  // An index at or past the end answers the byte size. An index inside a surrogate pair answers
  // the start of that character: in "a😀b" both 1 and 2 give byte 1, and 3 gives byte 5.
  size_t unit = 0, offset = utf8.size();
  forEachChar(utf8, [&](char32_t cp, size_t start, size_t, bool) {
    size_t n = unitsOf(cp);
    if (utf16Index < unit + n) {
      offset = start;
      return false;
    }
    unit += n;
    return true;
  });
  return offset;
}

size_t utf16Offset(std::string_view utf8, size_t byteOffset) {
  size_t unit = 0;
  forEachChar(utf8, [&](char32_t cp, size_t start, size_t len, bool) {
    // Counts the characters that end at or before byteOffset, so an offset inside one answers the
    // position where it starts. In "a😀b" byte 3 gives 1 and byte 5 gives 3.
    if (start + len > byteOffset) return false;
    unit += unitsOf(cp);
    return true;
  });
  return unit;
}

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: a character never has more UTF-16 units than UTF-8 bytes.
  out.reserve(utf8.size());
  forEachChar(utf8, [&](char32_t cp, size_t, size_t, bool) {
    if (cp >= 0x10000) {
      // Splits the twenty bits above 0x10000 into two halves: U+1F600 leaves 0xF600, which gives
      // 0xD800 + 0x3D = D83D and 0xDC00 + 0x200 = DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    return true;
  });
  return out;
}

std::string fromUtf16(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    // Joins a high surrogate with the low one that follows; the extra step of i then consumes the
    // second unit. A pair in the wrong order or broken off at the end is not joined.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    appendUtf8(out, c);  // a lone surrogate becomes U+FFFD there
  }
  return out;
}

std::string fromCodePoint(char32_t cp) {
  std::string out;
  appendUtf8(out, cp);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Character sets

std::string latin1ToUtf8(std::string_view bytes) {
  std::string out;
  // Latin-1 byte values are the code points themselves and none needs more than two UTF-8 bytes.
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) appendUtf8(out, c);
  return out;
}

std::optional<std::string> utf8ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  bool ok = true;
  forEachChar(utf8, [&](char32_t cp, size_t, size_t, bool wellFormed) {
    // The assignment records the failure and its false value also stops the walk. One character
    // above U+00FF refuses the whole text, so no partial result is answered.
    if (!wellFormed || cp > 0xFF) return ok = false;
    out += static_cast<char>(cp);
    return true;
  });
  if (!ok) return std::nullopt;
  return out;
}

std::string decodeUtf8OrLatin1(std::string_view bytes) {
  // Never fails, since any byte has a meaning in Latin-1. Latin-1 bytes that happen to form valid
  // UTF-8 are read as UTF-8: C3 A9 becomes one "é".
  return isValidUtf8(bytes) ? std::string(bytes) : latin1ToUtf8(bytes);
}

namespace {

// Lets a unique_ptr close the converter on each way out of decode() and encode().
struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr openConverter(std::string_view charset, std::string* error) {
  UErrorCode status = U_ZERO_ERROR;
  // Copied into a string first because ICU needs a terminated name and a view does not promise
  // one.
  ConverterPtr cv(ucnv_open(std::string(charset).c_str(), &status));
  if (U_FAILURE(status) || !cv) {
    if (error) *error = "unknown character set \"" + std::string(charset) + "\"";
    return nullptr;
  }
  return cv;
}

// Callers that do not want the message pass null. Answering nothing lets a caller write "return
// fail(...), std::nullopt" in one statement.
void fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

std::optional<std::string> decode(std::string_view bytes, std::string_view charset, std::string* error) {
  // ICU counts lengths in int32_t, so the size is limited before it is narrowed in the casts
  // below.
  if (bytes.size() > static_cast<size_t>(INT32_MAX / 2)) return fail(error, "text too long"), std::nullopt;
  ConverterPtr cv = openConverter(charset, error);
  if (!cv) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // The stop callback turns an invalid byte into an error; ICU's default would put a substitute
  // character in and report success.
  ucnv_setToUCallBack(cv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::u16string units(bytes.size() + 1, u'\0');
  int32_t n = 0;
  // The first buffer assumes at most one unit per byte plus the terminator. If that is too small,
  // ICU reports the length it needs, and the second pass runs with that size on a converter put
  // back to its initial state.
  for (int attempt = 0; attempt < 2; ++attempt) {
    status = U_ZERO_ERROR;
    n = ucnv_toUChars(cv.get(), reinterpret_cast<UChar*>(units.data()), static_cast<int32_t>(units.size()),
                      bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR) break;
    units.assign(static_cast<size_t>(n) + 1, u'\0');
    ucnv_reset(cv.get());
  }
  if (U_FAILURE(status)) {
    fail(error, "bytes are not valid " + std::string(charset) + " (" + u_errorName(status) + ")");
    return std::nullopt;
  }
  // Cuts off the terminator and any spare room; n does not count the terminator.
  units.resize(static_cast<size_t>(n));
  return fromUtf16(units);
}

std::optional<std::string> encode(std::string_view utf8, std::string_view charset, std::string* error) {
  // Checked first because toUtf16() would quietly turn malformed bytes into U+FFFD, and these
  // would then be encoded as if they were part of the text.
  if (!isValidUtf8(utf8)) return fail(error, "text is not valid UTF-8"), std::nullopt;
  if (utf8.size() > static_cast<size_t>(INT32_MAX / 4)) return fail(error, "text too long"), std::nullopt;
  ConverterPtr cv = openConverter(charset, error);
  if (!cv) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // A character the target set lacks becomes an error and not a substitute.
  ucnv_setFromUCallBack(cv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::u16string units = toUtf16(utf8);
  // The ICU macro gives an upper bound from the number of units and the longest character of the
  // set, so one conversion call is enough; the string is cut to the written length afterwards.
  std::string out(static_cast<size_t>(UCNV_GET_MAX_BYTES_FOR_STRING(units.size(), ucnv_getMaxCharSize(cv.get()))),
                  '\0');
  status = U_ZERO_ERROR;
  int32_t n = ucnv_fromUChars(cv.get(), out.data(), static_cast<int32_t>(out.size()),
                              reinterpret_cast<const UChar*>(units.data()), static_cast<int32_t>(units.size()),
                              &status);
  if (U_FAILURE(status)) {
    fail(error, "text cannot be written in " + std::string(charset) + " (" + u_errorName(status) + ")");
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> gb18030ToUtf8(std::string_view bytes, std::string* error) {
  return decode(bytes, "GB18030", error);
}

std::optional<std::string> utf8ToGb18030(std::string_view utf8, std::string* error) {
  return encode(utf8, "GB18030", error);
}

// ---------------------------------------------------------------------------------------------
// Pieces

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  // An empty separator would be found at every position without moving on, so it counts as not
  // found and the text stays whole.
  if (separator.empty()) return {std::string(text)};
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(separator, from);
    if (at == std::string_view::npos) {
      // The rest is added even when it is empty, so n separators give n + 1 parts: "a,,b" gives
      // "a", "" and "b", and an empty text gives one empty part.
      parts.emplace_back(text.substr(from));
      return parts;
    }
    parts.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
}

std::vector<std::string> split(std::string_view text, char separator) {
  // The view points at the parameter, which lives through the call, and the parts own their text.
  return split(text, std::string_view(&separator, 1));
}

// ---------------------------------------------------------------------------------------------
// Comparison

int compareNumeric(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    // A run of digits is compared as one number when both texts have one at this point, so "v9"
    // comes before "v10": one digit is shorter than two.
    if (isDigit(a[i]) && isDigit(b[j])) {
      size_t si = i, sj = j;
      while (i < a.size() && isDigit(a[i])) ++i;
      while (j < b.size() && isDigit(b[j])) ++j;
      std::string_view x = a.substr(si, i - si), y = b.substr(sj, j - sj);
      // Compare as numbers of any size: drop leading zeros, then longer is larger.
      while (x.size() > 1 && x[0] == '0') x.remove_prefix(1);
      while (y.size() > 1 && y[0] == '0') y.remove_prefix(1);
      if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
      if (int c = x.compare(y); c != 0) return c < 0 ? -1 : 1;
      // Both positions already stand after their digit runs. Runs that differ just in leading
      // zeros count as equal, so "a01" and "a1" compare as 0.
      continue;
    }
    // UTF-8 byte order is code point order.
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
    if (x != y) return x < y ? -1 : 1;
    ++i, ++j;
  }
  // Everything up to the end of one text was equal; the text that has something left is the
  // larger.
  bool aLeft = i < a.size(), bLeft = j < b.size();
  return aLeft == bLeft ? 0 : (aLeft ? 1 : -1);
}

}  // namespace fnd::text

// =============================================================================================
// fnd::format

namespace fnd {

namespace {

std::string pointerText(const void* p) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
  return buf;
}

int64_t clampToInt64(double d) {
  // Converting a NaN or an out-of-range double to an integer is undefined in C++, so these are
  // settled first. The limits are 2^63 and its negative, which doubles hold exactly; other values
  // are cut toward zero.
  if (std::isnan(d)) return 0;
  if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}

}  // namespace

int64_t FormatArg::asSigned() const {
  switch (type_) {
    case Type::Signed: return num_.i;
    // Keeps the bits, so the largest uint64_t reads as -1, as it does with %lld in C.
    case Type::Unsigned: return static_cast<int64_t>(num_.u);
    case Type::Double: return clampToInt64(num_.d);
    case Type::Text: return text::longLongValue(text_);
    case Type::Pointer: return static_cast<int64_t>(reinterpret_cast<uintptr_t>(num_.p));
    case Type::Value:
      // Values of kind UInt are read through the unsigned accessor and keep their bits too.
      if (value_.kind() == Value::Kind::UInt) return static_cast<int64_t>(value_.uintValue());
      return value_.intValue();
  }
  return 0;
}

uint64_t FormatArg::asUnsigned() const {
  switch (type_) {
    case Type::Unsigned: return num_.u;
    case Type::Value: return value_.uintValue();
    case Type::Double:
      // Doubles from 2^63 up to 2^64 fit here although they would not fit int64_t. A negative one
      // goes through the signed conversion below and wraps, so -1.0 becomes the largest uint64_t.
      if (num_.d > 0 && num_.d < 1.8446744073709552e19) return static_cast<uint64_t>(num_.d);
      return static_cast<uint64_t>(clampToInt64(num_.d));
    default: return static_cast<uint64_t>(asSigned());
  }
}

double FormatArg::asDouble() const {
  switch (type_) {
    case Type::Signed: return static_cast<double>(num_.i);
    case Type::Unsigned: return static_cast<double>(num_.u);
    case Type::Double: return num_.d;
    case Type::Text: return text::doubleValue(text_);
    case Type::Pointer: return 0.0;
    case Type::Value: return value_.doubleValue();
  }
  return 0.0;
}

const void* FormatArg::asPointer() const {
  switch (type_) {
    case Type::Pointer: return num_.p;
    // Integers are taken as addresses, so %p can show a handle that was passed as a number. Text
    // and doubles have no address here and answer null.
    case Type::Signed: return reinterpret_cast<const void*>(static_cast<uintptr_t>(num_.i));
    case Type::Unsigned: return reinterpret_cast<const void*>(static_cast<uintptr_t>(num_.u));
    case Type::Value:
      if (value_.isObject()) return value_.object().get();
      return nullptr;
    default: return nullptr;
  }
}

std::string FormatArg::description() const {
  switch (type_) {
    case Type::Signed: return std::to_string(num_.i);
    case Type::Unsigned: return std::to_string(num_.u);
    // A float is stored widened to double; narrowing it back lets it be described as the float
    // that was passed.
    case Type::Double: return float_ ? Value(static_cast<float>(num_.d)).description() : text::doubleText(num_.d);
    // The flag tells a null string from an empty one, which would look the same in text_.
    case Type::Text: return nullText_ ? "(null)" : std::string(text_);
    case Type::Pointer: return num_.p ? pointerText(num_.p) : "(null)";
    case Type::Value: return value_.description();
  }
  return std::string();
}

std::string FormatArg::text() const {
  // A string value gives its plain contents here and not its description; this is where %s can
  // differ from %@.
  if (type_ == Type::Value && value_.isString()) return value_.str();
  return description();
}

namespace {

// One parsed directive, from its flags to its length modifier. The defaults stand for "not given";
// precision needs -1 for that because 0 is a real precision.
struct Directive {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = 0;
  int precision = -1;  // none
  int length = 0;      // bytes named by the length modifier: 1 (hh), 2 (h), 8 (l, ll, ...), 0 none
  bool longDouble = false;
};

// Pads `s` with spaces to `width` UTF-16 units.
void appendPadded(std::string& out, std::string_view s, const Directive& dir) {
  size_t len = text::utf16Length(s);
  // Comparing before subtracting keeps the unsigned difference from wrapping when the text is
  // already as wide as asked; such text is not cut.
  size_t fill = dir.width > 0 && static_cast<size_t>(dir.width) > len ? static_cast<size_t>(dir.width) - len : 0;
  if (!dir.left) out.append(fill, ' ');
  out.append(s);
  if (dir.left) out.append(fill, ' ');
}

std::string cFormatOf(const Directive& dir, const char* length, char conv) {
  // Rebuilds the directive from the parsed fields, so snprintf sees clamped widths and a length
  // that matches the argument actually passed, not the caller's text. For example "%'5hd" becomes
  // "%5lld".
  std::string f = "%";
  if (dir.left) f += '-';
  if (dir.plus) f += '+';
  if (dir.space) f += ' ';
  if (dir.alt) f += '#';
  if (dir.zero) f += '0';
  if (dir.width > 0) f += std::to_string(dir.width);
  if (dir.precision >= 0) f += "." + std::to_string(dir.precision);
  f += length;
  f += conv;
  return f;
}

template <class T>
void appendC(std::string& out, const std::string& cfmt, T value) {
  char small[128];
  // The type of value must match the conversion in cfmt, since snprintf cannot check it.
  int n = std::snprintf(small, sizeof small, cfmt.c_str(), value);
  if (n < 0) return;
  // snprintf answers the full length without the terminator, so a result of 128 characters does
  // not fit in small. It is then printed again into a string with one more byte for the
  // terminator.
  if (static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), cfmt.c_str(), value);
  out.append(big.data(), static_cast<size_t>(n));
}

// The width an argument has in a C variadic call: narrower integers are promoted to int, so a
// uint16_t port of 37785 prints as 37785 with %d, as in C.
size_t promotedWidth(const FormatArg& a) { return std::clamp<size_t>(a.width(), 4, 8); }

// Widths and precisions beyond this are cut, so that a hostile format cannot ask for gigabytes.
constexpr int kMaxWidth = 4096;

}  // namespace

std::string formatArgs(std::string_view fmt, const FormatArg* args, size_t count) {
  std::string out;
  out.reserve(fmt.size() + 16 * count);
  // Shared by "*" widths, "*" precisions and conversions, so they use up arguments in the order
  // they stand in the format. When none is left, take() answers null and the directive prints
  // nothing.
  size_t next = 0;
  auto take = [&]() -> const FormatArg* { return next < count ? &args[next++] : nullptr; };

  size_t i = 0;
  while (i < fmt.size()) {
    size_t pct = fmt.find('%', i);
    if (pct == std::string_view::npos) {
      out.append(fmt.substr(i));
      break;
    }
    out.append(fmt.substr(i, pct - i));
    size_t p = pct + 1;
    Directive dir;
    // Flags.
    for (; p < fmt.size(); ++p) {
      char c = fmt[p];
      if (c == '-') dir.left = true;
      else if (c == '+') dir.plus = true;
      else if (c == ' ') dir.space = true;
      else if (c == '#') dir.alt = true;
      else if (c == '0') dir.zero = true;
      else if (c == '\'') continue;  // grouping: not applied
      else break;
    }
    // Width.
    if (p < fmt.size() && fmt[p] == '*') {
      ++p;
      const FormatArg* a = take();
      int64_t w = a ? a->asSigned() : 0;
      // As in C, a negative "*" width means left-aligned with its magnitude: -5 acts like "-5"
      // written in the format.
      if (w < 0) dir.left = true, w = -w;
      dir.width = static_cast<int>(std::min<int64_t>(w, kMaxWidth));
    } else {
      // Clamping after each digit keeps the number small: the largest intermediate value is 4096 *
      // 10 + 9, so a long row of digits cannot overflow.
      int64_t w = 0;
      while (p < fmt.size() && fmt[p] >= '0' && fmt[p] <= '9') w = std::min<int64_t>(w * 10 + (fmt[p++] - '0'), kMaxWidth);
      dir.width = static_cast<int>(w);
    }
    // Precision.
    if (p < fmt.size() && fmt[p] == '.') {
      ++p;
      if (p < fmt.size() && fmt[p] == '*') {
        ++p;
        const FormatArg* a = take();
        int64_t pr = a ? a->asSigned() : 0;
        // A negative "*" precision counts as none given, as in C, while a "." without digits means
        // precision 0.
        dir.precision = pr < 0 ? -1 : static_cast<int>(std::min<int64_t>(pr, kMaxWidth));
      } else {
        int64_t pr = 0;
        while (p < fmt.size() && fmt[p] >= '0' && fmt[p] <= '9') pr = std::min<int64_t>(pr * 10 + (fmt[p++] - '0'), kMaxWidth);
        dir.precision = static_cast<int>(pr);
      }
    }
    // Length modifier.
    if (p < fmt.size()) {
      char c = fmt[p];
      if (c == 'h') {
        ++p, dir.length = 2;
        if (p < fmt.size() && fmt[p] == 'h') ++p, dir.length = 1;
      } else if (c == 'l') {
        ++p, dir.length = 8;
        if (p < fmt.size() && fmt[p] == 'l') ++p;
      } else if (c == 'q' || c == 'j' || c == 'z' || c == 't') {
        ++p, dir.length = 8;
      } else if (c == 'L') {
        ++p, dir.length = 8, dir.longDouble = true;
      }
    }
    if (p >= fmt.size()) {  // a dangling directive at the end is copied as it stands
      out.append(fmt.substr(pct));
      break;
    }
    char conv = fmt[p++];
    // Set before the switch, so a case that breaks early for lack of an argument still resumes
    // after the directive.
    i = p;

    switch (conv) {
      case '%': out += '%'; break;
      case 'd':
      case 'i': {
        const FormatArg* a = take();
        if (!a) break;
        int64_t v = a->asSigned();
        // A length modifier wins; otherwise the argument's own width decides. So 70000 with %hd is
        // cut to 4464, while a 64-bit argument with a plain %d keeps all its digits.
        size_t w = dir.length ? static_cast<size_t>(dir.length) : promotedWidth(*a);
        if (w == 1) v = static_cast<int8_t>(v);
        else if (w == 2) v = static_cast<int16_t>(v);
        else if (w <= 4) v = static_cast<int32_t>(v);
        // The value has already been narrowed, so it is always passed as long long with "ll", and
        // format and argument agree.
        appendC(out, cFormatOf(dir, "ll", conv), static_cast<long long>(v));
        break;
      }
      case 'u':
      case 'x':
      case 'X':
      case 'o': {
        const FormatArg* a = take();
        if (!a) break;
        uint64_t v = a->asUnsigned();
        size_t w = dir.length ? static_cast<size_t>(dir.length) : promotedWidth(*a);
        // Cutting to the width matters for negative arguments: an int of -1 arrives as 64 one bits
        // and must print as ffffffff with %x, not as sixteen f's.
        if (w == 1) v = static_cast<uint8_t>(v);
        else if (w == 2) v = static_cast<uint16_t>(v);
        else if (w <= 4) v = static_cast<uint32_t>(v);
        appendC(out, cFormatOf(dir, "ll", conv), static_cast<unsigned long long>(v));
        break;
      }
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A': {
        const FormatArg* a = take();
        if (!a) break;
        // Held to the end of the case so that it covers the snprintf call in appendC(), whose
        // decimal sign depends on the locale.
        text::CLocaleScope c;
        appendC(out, cFormatOf(dir, "", conv), a->asDouble());
        break;
      }
      case 'c':
      case 'C': {
        const FormatArg* a = take();
        if (!a) break;
        uint64_t code = a->asUnsigned();
        if (conv == 'c' && dir.length != 8) code &= 0xFF;  // a C char is one byte (read as Latin-1)
        // Code 0 yields no character, just padding. The cap is one past the last code point, so
        // larger codes end up as U+FFFD; without it, the narrowing to char32_t would turn
        // 0x100000041 into "A".
        std::string ch = code == 0 ? std::string() : text::fromCodePoint(static_cast<char32_t>(std::min<uint64_t>(code, 0x110000)));
        appendPadded(out, ch, dir);
        break;
      }
      case 's':
      case '@': {
        const FormatArg* a = take();
        if (!a) break;
        std::string s = conv == 's' ? a->text() : a->description();
        // The precision cuts before padding and never splits a surrogate pair: "%.2s" of "a😀"
        // gives "a", because the emoji would need units 1 and 2.
        if (dir.precision >= 0) s = text::utf16Substring(s, 0, static_cast<size_t>(dir.precision));
        appendPadded(out, s, dir);
        break;
      }
      case 'p': {
        const FormatArg* a = take();
        if (!a) break;
        appendPadded(out, pointerText(a->asPointer()), dir);
        break;
      }
      case 'n':  // never writes through a pointer: the argument is skipped
        take();
        break;
      default:
        // An unknown conversion is copied from its percent sign through its letter, and takes no
        // argument beyond those its "*" fields already used.
        out.append(fmt.substr(pct, p - pct));
        break;
    }
  }
  return out;
}

}  // namespace fnd
