#pragma once
// Text helpers in the platform's manner: lenient number reading (NumberText.h), UTF-16 lengths and ranges over
// UTF-8 texts, character-set conversions, numeric comparison of texts, and fnd::format, the
// printf-style formatter that also prints values with "%@".
//
// Texts are UTF-8 in std::string. Where the platform counts characters it counts UTF-16 code
// units (an emoji outside the basic plane counts 2), so the length and range helpers here do too.
// Nothing here depends on the process locale: numbers always use '.' as decimal point.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Foundation/NumberText.h"
#include "Foundation/Value.h"

namespace fnd::text {

// ---- UTF-8 and UTF-16 ----
// Malformed UTF-8 (stray or truncated sequences, overlong forms, encoded surrogates, code points
// above U+10FFFF) counts one unit per bad byte and comes out as U+FFFD where text is produced.

bool isValidUtf8(std::string_view s);
// The text with every malformed byte replaced by U+FFFD; valid texts come back unchanged.
std::string sanitizeUtf8(std::string_view s);
// Number of UTF-16 code units of the text.
size_t utf16Length(std::string_view utf8);
// The characters in the UTF-16 range [location, location + length), clamped to the text. Half a
// surrogate pair at either end of the range is left out, so the result is always valid UTF-8.
std::string utf16Substring(std::string_view utf8, size_t location, size_t length);
// Byte offset of a UTF-16 index (clamped to the text's end; an index inside a surrogate pair
// answers the start of that character), and the UTF-16 index of a byte offset (an offset inside a
// character answers that character's start).
size_t utf8Offset(std::string_view utf8, size_t utf16Index);
size_t utf16Offset(std::string_view utf8, size_t byteOffset);
std::u16string toUtf16(std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string fromUtf16(std::u16string_view utf16);
// The UTF-8 bytes of one code point (U+FFFD for surrogates and values above U+10FFFF).
std::string fromCodePoint(char32_t cp);

// ---- Character sets ----
// Bytes travel in std::string as well; bytesView() looks at a Bytes buffer as such a text.

inline std::string_view bytesView(const Bytes& b) {
  return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
}

// Latin-1 (ISO 8859-1): every byte is the code point of the same number, so decoding never fails
// and encoding fails only for characters above U+00FF.
std::string latin1ToUtf8(std::string_view bytes);
std::optional<std::string> utf8ToLatin1(std::string_view utf8);
// Bytes from outside that should be UTF-8: kept as they are when they are valid UTF-8, otherwise
// read as Latin-1, so that no byte is lost (the platform's default C-string encoding fallback).
std::string decodeUtf8OrLatin1(std::string_view bytes);

// Conversions through ICU converters by charset name ("GB18030", "GBK", "Big5", "Shift_JIS",
// "UTF-16LE", ...). Bytes that are malformed in the source charset, and characters the target
// charset cannot hold, fail the whole conversion: nullopt and an error text.
std::optional<std::string> decode(std::string_view bytes, std::string_view charset, std::string* error = nullptr);
std::optional<std::string> encode(std::string_view utf8, std::string_view charset, std::string* error = nullptr);
// The trade protocols' texts.
std::optional<std::string> gb18030ToUtf8(std::string_view bytes, std::string* error = nullptr);
std::optional<std::string> utf8ToGb18030(std::string_view utf8, std::string* error = nullptr);

// ---- Pieces ----

// The pieces of a text between the occurrences of a separator, empty pieces kept, as the
// platform's components-separated-by answers them: "a,,b" gives "a", "", "b"; "" gives one empty
// piece. An empty separator gives the whole text as its one piece.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> split(std::string_view text, std::string_view separator);

// ---- Comparison ----

// Compares two texts with runs of digits taken as numbers ("1.10.2" after "1.9", "a2" before
// "a10"); other characters compare by code point. Runs of equal value ("01" and "1") are equal.
// Answers -1, 0 or 1.
int compareNumeric(std::string_view a, std::string_view b);

}  // namespace fnd::text

namespace fnd {

// One argument of fnd::format: a value, a text, an integer (remembering its width and
// signedness, as C's variadic arguments do), a floating-point number or a raw pointer.
class FormatArg {
 public:
  enum class Type : uint8_t { Signed, Unsigned, Double, Text, Pointer, Value };

  template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
  FormatArg(I i) noexcept : type_(std::is_signed_v<I> ? Type::Signed : Type::Unsigned), width_(sizeof(I)) {
    if constexpr (std::is_signed_v<I>)
      num_.i = i;
    else
      num_.u = i;
  }
  template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
  FormatArg(E e) noexcept : FormatArg(static_cast<std::underlying_type_t<E>>(e)) {}
  FormatArg(double d) noexcept : type_(Type::Double) { num_.d = d; }
  FormatArg(float f) noexcept : type_(Type::Double), float_(true) { num_.d = f; }
  // A null C string prints "(null)".
  FormatArg(const char* s) noexcept : type_(Type::Text), nullText_(s == nullptr), text_(s ? s : "") {}
  FormatArg(const std::string& s) noexcept : type_(Type::Text), text_(s) {}
  FormatArg(std::string_view s) noexcept : type_(Type::Text), text_(s) {}
  FormatArg(const void* p) noexcept : type_(Type::Pointer) { num_.p = p; }
  FormatArg(std::nullptr_t) noexcept : type_(Type::Pointer) { num_.p = nullptr; }
  FormatArg(Value v) noexcept : type_(Type::Value), width_(8), value_(std::move(v)) {}
  template <class T, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
  FormatArg(const std::shared_ptr<T>& obj) : FormatArg(Value(std::static_pointer_cast<Object>(obj))) {}

  Type type() const noexcept { return type_; }
  // Readings of the argument for the conversions (tolerant: a text read as a number is parsed
  // leniently, a value answers its intValue/doubleValue/description).
  int64_t asSigned() const;
  uint64_t asUnsigned() const;
  double asDouble() const;
  const void* asPointer() const;
  // What "%@" prints.
  std::string description() const;
  // What "%s" prints: a text or a string value as it is, anything else its description.
  std::string text() const;
  // Size in bytes of the integer the caller passed (8 for values and other kinds).
  size_t width() const noexcept { return width_; }

 private:
  Type type_;
  bool float_ = false;
  bool nullText_ = false;
  uint8_t width_ = 8;
  union {
    int64_t i;
    uint64_t u;
    double d;
    const void* p;
  } num_{};
  std::string_view text_;
  Value value_;
};

// printf-style formatting with "%@" (the argument's description, as Value::description prints
// it). Conversions: %d %i %u %x %X %o %c %C %s %@ %f %F %e %E %g %G %a %A %p and "%%", with
// flags "-+ #0", width and precision (numbers or '*') and the length modifiers hh h l ll q L j z t.
// Integers are cut to the width the modifier names (%hhu of 300 prints 44), or without a modifier
// to the width of the argument passed (%u of the int -1 prints 4294967295; %d of an int64_t
// prints it whole). Widths and precisions of %s and %@ count UTF-16 units. A conversion with no
// argument left prints nothing; an unknown conversion is copied as it stands. Positional
// arguments ("%1$@") are not supported.
std::string formatArgs(std::string_view fmt, const FormatArg* args, size_t count);

template <class... Args>
std::string format(std::string_view fmt, Args&&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return formatArgs(fmt, nullptr, 0);
  } else {
    const FormatArg list[] = {FormatArg(std::forward<Args>(args))...};
    return formatArgs(fmt, list, sizeof...(Args));
  }
}

}  // namespace fnd
