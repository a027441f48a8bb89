// Attributed text: a text with runs of drawing attributes, as the platform's attributed strings.
//
// Positions and lengths count UTF-16 code units, as the platform does: an emoji outside the
// basic plane is two units, a Chinese character one. The text is given and read as UTF-8
// (invalid bytes become U+FFFD). A range may split a surrogate pair; text layout then applies
// the attribute to the whole character when the range starts inside it.
//
// Every character carries one set of attributes (`TextAttributes`, all optional); neighbouring
// characters with equal sets form a run. Characters without a font draw in the default font
// (the system font at 12 points) and without a colour in black, as on the platform.
#pragma once

#include "Foundation/Value.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// A range of UTF-16 code units.
struct TextRange {
  size_t location = 0;
  size_t length = 0;

  constexpr TextRange() = default;
  constexpr TextRange(size_t loc, size_t len) : location(loc), length(len) {}
  constexpr size_t end() const { return location + length; }
  constexpr bool contains(size_t index) const { return index >= location && index < end(); }
  constexpr bool operator==(const TextRange&) const = default;
};

// In the platform's numbering (so a stored integer converts with a cast); Natural draws as Left.
enum class TextAlignment : uint8_t { Left = 0, Center = 1, Right = 2, Justified = 3, Natural = 4 };

// In the platform's numbering 0..5.
enum class LineBreakMode : uint8_t {
  WordWrap = 0,
  CharWrap = 1,
  Clip = 2,
  TruncateHead = 3,
  TruncateTail = 4,
  TruncateMiddle = 5,
};
// Numbers outside 0..5 give word wrapping.
LineBreakMode lineBreakModeFromInt(int64_t mode);

struct ParagraphStyle {
  TextAlignment alignment = TextAlignment::Natural;
  LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
  double lineSpacing = 0;          // added between the lines of a paragraph (points)
  double paragraphSpacing = 0;     // added after the last line of a paragraph
  double firstLineHeadIndent = 0;  // indent of each paragraph's first line

  bool operator==(const ParagraphStyle&) const = default;
};

enum class UnderlineStyle : uint8_t { None, Single, Double, Thick };

// An inline placeholder: the character it is set on becomes an empty box of this width, rising
// `ascent` above the baseline and reaching `descent` below it (the caller paints into the box,
// e.g. a small image). `info` is the caller's (an image name, say).
struct TextAttachment {
  double width = 0;
  double ascent = 0;
  double descent = 0;
  fnd::Value info;

  bool operator==(const TextAttachment&) const = default;
};

// One character's attributes. Unset fields take the defaults named in the file comment.
struct TextAttributes {
  std::optional<Font> font;
  std::optional<Color> foregroundColor;
  std::optional<Color> backgroundColor;
  // Extra space between characters, in points (may be negative). Unlike the platform, none is
  // added after a line's last character.
  std::optional<double> kern;
  std::optional<UnderlineStyle> underline;
  std::optional<Color> underlineColor;  // default: the foreground colour
  std::optional<bool> strikethrough;
  std::optional<Color> strikethroughColor;
  // Outlined text: width in percent of the font size. Positive strokes the outline only;
  // negative fills and strokes. The colour defaults to the foreground colour.
  std::optional<double> strokeWidth;
  std::optional<Color> strokeColor;
  std::optional<ParagraphStyle> paragraphStyle;
  std::optional<TextAttachment> attachment;
  // The link target (a URL text or any value); stored for callers, not drawn.
  fnd::Value link;
  // Any other keys the caller attaches (keyword records and the like).
  std::map<std::string, fnd::Value> custom;

  // Fields set in `other` replace those here; custom keys are merged.
  void merge(const TextAttributes& other);
  bool isEmpty() const;
  bool operator==(const TextAttributes&) const = default;
};

// Names for removing one kind of attribute.
enum class AttributeName : uint8_t {
  Font,
  ForegroundColor,
  BackgroundColor,
  Kern,
  Underline,
  UnderlineColor,
  Strikethrough,
  StrikethroughColor,
  StrokeWidth,
  StrokeColor,
  ParagraphStyle,
  Attachment,
  Link,
};

class AttributedString {
 public:
  AttributedString() = default;
  explicit AttributedString(std::string_view utf8, const TextAttributes& attributes = {});
  static AttributedString fromUtf16(std::u16string text, const TextAttributes& attributes = {});

  // The character that stands for an inline placeholder (U+FFFC), as UTF-8.
  static constexpr const char* kAttachmentCharacter = "\xEF\xBF\xBC";
  // A one-character string carrying a placeholder of the given box.
  static AttributedString attachment(const TextAttachment& attachment, const TextAttributes& attributes = {});
  static Font defaultFont();

  std::string string() const;
  const std::u16string& utf16() const { return text_; }
  // Length in UTF-16 code units.
  size_t length() const { return text_.size(); }
  bool empty() const { return text_.empty(); }

  // Attributes of the character at `index` (empty past the end). `effectiveRange`, when given,
  // receives the run of equal attributes around the index.
  TextAttributes attributesAt(size_t index, TextRange* effectiveRange = nullptr) const;
  // Calls `fn` for each run in order (adjacent equal runs are always merged).
  void enumerateRuns(const std::function<void(TextRange, const TextAttributes&)>& fn) const;
  std::vector<std::pair<TextRange, TextAttributes>> runs() const;
  // The part of the text in `range` (clipped to the text).
  AttributedString substring(TextRange range) const;

  // --- Mutation. A range reaching past the end is clipped to the text and the call answers
  // false; a range starting past the end changes nothing and answers false. ---

  // Appends text with its own attributes.
  void append(const AttributedString& other);
  // Appends plain text that takes the attributes of the last character (none when empty).
  void append(std::string_view utf8);
  // Replaces all attributes of the range.
  bool setAttributes(const TextAttributes& attributes, TextRange range);
  // Sets the fields given in `attributes` over the range, keeping the others.
  bool addAttributes(const TextAttributes& attributes, TextRange range);
  // Sets one custom key (or, for the key "link", the link) over the range.
  bool addAttribute(const std::string& key, const fnd::Value& value, TextRange range);
  bool removeAttribute(AttributeName name, TextRange range);
  bool removeAttribute(const std::string& customKey, TextRange range);
  // Replaces the characters of the range with plain text. The new text takes the attributes of
  // the first replaced character, or for an empty range those of the character before it (the
  // one after it at the start).
  bool replaceCharacters(TextRange range, std::string_view utf8);
  // Replaces the characters of the range with attributed text.
  bool replaceCharacters(TextRange range, const AttributedString& replacement);
  bool deleteCharacters(TextRange range) { return replaceCharacters(range, std::string_view{}); }

  bool operator==(const AttributedString& other) const;

 private:
  struct Run {
    size_t length;
    TextAttributes attributes;
  };

  // Clips a range to the text; false when it had to be clipped.
  bool clip(TextRange& range) const;
  // Makes run boundaries at the range's ends; returns the indexes [first, last) of runs inside.
  std::pair<size_t, size_t> splitAt(TextRange range);
  void normalize();
  template <class F>
  bool modify(TextRange range, F&& fn);

  std::u16string text_;
  std::vector<Run> runs_;
};

// UTF-8 / UTF-16 conversion as the layer uses it: invalid UTF-8 bytes become U+FFFD; unpaired
// surrogates become U+FFFD in UTF-8.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

}  // namespace gfx
