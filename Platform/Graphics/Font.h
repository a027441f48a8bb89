// Fonts of the drawing layer: a plain value naming a face (family, weight, italic) at a size in
// points, with the metrics the platform's font object reports.
//
// The platform's font names ("Helvetica-Bold", "PingFangSC-Light", "Arial-BoldItalicMT", ...)
// are mapped onto installed families. Every sans-serif name, and the system font, resolve to the
// system family (Noto Sans CJK SC), which carries both Chinese and Latin glyphs, so that text of
// either script has one baseline and one set of metrics; monospaced names ("Courier", "Menlo")
// resolve to Noto Sans Mono CJK SC and serif names to Noto Serif CJK SC when installed. The
// weight and slant come from the name's style suffix. Emoji fall back to a colour emoji font
// when one is installed. Font files shipped with the application ("digifacewide",
// "eurostile-bold") are registered by path and then found under their file name; a name that is
// not known resolves to the system font.
//
// Sizes are in points; one point is one unit of the drawing context, so the context's scale
// gives the pixels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

enum class FontWeight : uint8_t { Light, Regular, Medium, Bold };

// Vertical metrics in points. `descender` is negative (below the baseline), as on the platform.
struct FontMetrics {
  double ascender = 0;
  double descender = 0;
  double leading = 0;    // extra gap between lines the font asks for (the line gap)
  double capHeight = 0;
  double xHeight = 0;

  // ascender - descender + leading: the distance between baselines of two lines of this font.
  double lineHeight() const { return ascender - descender + leading; }
  bool operator==(const FontMetrics&) const = default;
};

class Font {
 public:
  // The system font at 17 points, the size the platform's labels start with.
  Font();

  static Font systemFont(double size, FontWeight weight = FontWeight::Regular);
  static Font boldSystemFont(double size);
  static Font italicSystemFont(double size);
  // The font of a platform font name at a size. Known names map onto an installed family with
  // the weight and slant of their style suffix; names registered from font files find their
  // face; any other name gives the system font (regular). Names compare without case.
  static Font font(std::string_view name, double size);
  // True when `name` is a known platform name, a registered font file or an installed family;
  // false when font(name, size) would fall back to the system font.
  static bool isKnownName(std::string_view name);

  Font withSize(double size) const;
  Font withWeight(FontWeight weight) const;
  Font withItalic(bool italic) const;

  // The name the font was asked for ("Helvetica-Bold"); the system fonts are named "System",
  // "System-Bold", "System-MediumItalic" and so on, which font() maps back to the same face.
  const std::string& name() const { return name_; }
  // The installed family the text is drawn with ("Noto Sans CJK SC").
  const std::string& family() const { return family_; }
  double pointSize() const { return size_; }
  FontWeight weight() const { return weight_; }
  bool isBold() const { return weight_ == FontWeight::Bold; }
  bool isItalic() const { return italic_; }

  FontMetrics metrics() const;
  double ascender() const { return unit_.ascender * size_; }
  double descender() const { return unit_.descender * size_; }
  double leading() const { return unit_.leading * size_; }
  double capHeight() const { return unit_.capHeight * size_; }
  double xHeight() const { return unit_.xHeight * size_; }
  double lineHeight() const { return unit_.lineHeight() * size_; }

  // A text form for logs and test messages: "Noto Sans CJK SC Bold 14" and the like.
  std::string description() const;

  // Two fonts are equal when they draw the same face at the same size (the name they were asked
  // for does not matter).
  bool operator==(const Font& other) const;

  // --- Font files and name mapping (thread-safe) ---

  // Registers a TrueType/OpenType file for this process. Its family becomes available by name,
  // and `alias` (default: the file name without extension, e.g. "digifacewide") maps onto it.
  // Returns false, registering nothing, when the file is missing or holds no font.
  static bool registerFontFile(const std::string& path, std::string_view alias = {});
  // Registers every *.ttf, *.otf and *.ttc file of a folder (not recursing); answers how many
  // files were registered. A missing folder registers none.
  static int registerFontsInFolder(const std::string& folder);
  // Maps a platform name onto an installed family with a weight and slant; later calls replace
  // earlier ones. Answers false (and maps nothing) when the family is not installed.
  static bool setFamilyForName(std::string_view name, std::string_view family,
                               FontWeight weight = FontWeight::Regular, bool italic = false);
  // The family of the system font.
  static std::string systemFamily();
  // True when fontconfig knows a family of exactly this name (case ignored).
  static bool isFamilyInstalled(std::string_view family);

 private:
  Font(std::string name, std::string family, double size, FontWeight weight, bool italic);

  std::string name_;
  std::string family_;
  double size_ = 17;
  FontWeight weight_ = FontWeight::Regular;
  bool italic_ = false;
  FontMetrics unit_;  // metrics of the face at one point
};

}  // namespace gfx
