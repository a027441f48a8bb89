#include "Graphics/TextLayout.h"

#include "Graphics/Context.h"
#include "Graphics/FontInternal.h"
#include "Graphics/TextCapture.h"
#include "Graphics/PangoLinesOnly.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <list>
#include <map>
#include <tuple>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace gfx {
namespace {

constexpr double kScale = PANGO_SCALE;
constexpr double kUnlimited = 1e6;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

bool isUnlimited(double v) { return !(v > 0) || !std::isfinite(v) || v >= kUnlimited; }

int toPango(double v) { return int(std::lround(v * kScale)); }

guint16 channel(double v) { return guint16(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); }
// Pango reads an alpha of 0 as "not set", so the faintest alpha stands for clear.
guint16 alphaChannel(double a) { return std::max<guint16>(1, channel(a)); }

bool isTruncating(LineBreakMode m) {
  return m == LineBreakMode::TruncateHead || m == LineBreakMode::TruncateTail || m == LineBreakMode::TruncateMiddle;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Paragraph separators as Pango sees them.
bool isParagraphSeparator(char16_t c) { return c == u'\n' || c == u'\r' || c == 0x2029; }

// UTF-8 of a UTF-16 text with offset tables both ways.
struct Utf8Text {
  std::string bytes;
  std::vector<uint32_t> byteOf;   // per UTF-16 unit (+1): byte offset of its character's start
  std::vector<uint32_t> unitOf;   // per byte (+1): UTF-16 offset of its character's start
};

Utf8Text encode(std::u16string_view s) {
  Utf8Text t;
  t.bytes.reserve(s.size() * 3);
  t.byteOf.resize(s.size() + 1);
  size_t i = 0;
  while (i < s.size()) {
    size_t units = 1;
    std::u16string_view ch = s.substr(i, 1);
    if (isHighSurrogate(s[i]) && i + 1 < s.size() && isLowSurrogate(s[i + 1])) {
      units = 2;
      ch = s.substr(i, 2);
    }
    std::string bytes = toUtf8(ch);
    for (size_t k = 0; k < units; ++k) t.byteOf[i + k] = uint32_t(t.bytes.size());
    for (size_t k = 0; k < bytes.size(); ++k) t.unitOf.push_back(uint32_t(i));
    t.bytes += bytes;
    i += units;
  }
  t.byteOf[s.size()] = uint32_t(t.bytes.size());
  t.unitOf.push_back(uint32_t(s.size()));
  return t;
}

// One Pango layout and where its text sits in the laid-out text.
struct Segment {
  PangoLayout* layout = nullptr;
  Utf8Text text;
  size_t base = 0;    // UTF-16 offset of the segment's text in the whole text
  size_t length = 0;  // UTF-16 units of the whole text it stands for (an added ellipsis is not)

  Segment() = default;
  Segment(const Segment&) = delete;
  Segment& operator=(const Segment&) = delete;
  ~Segment() {
    if (layout) g_object_unref(layout);
  }

  size_t indexOfByte(long byte) const {
    byte = std::clamp<long>(byte, 0, long(text.bytes.size()));
    return base + std::min<size_t>(text.unitOf[size_t(byte)], length);
  }
  int byteOfIndex(size_t index) const {
    size_t local = index < base ? 0 : std::min(index - base, text.byteOf.size() - 1);
    return int(text.byteOf[local]);
  }
};

struct SegmentConfig {
  double width = -1;  // negative: no wrapping
  PangoWrapMode wrap = PANGO_WRAP_WORD_CHAR;
  PangoEllipsizeMode ellipsize = PANGO_ELLIPSIZE_NONE;
  double indent = 0;
  bool justify = false;
};

void insert(PangoAttrList* list, PangoAttribute* attr, guint start, guint end) {
  attr->start_index = start;
  attr->end_index = end;
  pango_attr_list_insert(list, attr);
}

// Builds a Pango layout of an attributed text. Lock held.
std::unique_ptr<Segment> makeSegment(const AttributedString& s, size_t base, size_t length, const SegmentConfig& cfg) {
  auto seg = std::make_unique<Segment>();
  seg->base = base;
  seg->length = length;
  seg->text = encode(s.utf16());
  const std::u16string& units = s.utf16();
  const Font fallbackFont = AttributedString::defaultFont();
  PangoAttrList* attrs = pango_attr_list_new();
  s.enumerateRuns([&](TextRange r, const TextAttributes& a) {
    size_t endUnit = r.end();
    // A range ending inside a surrogate pair takes the whole character.
    if (endUnit > 0 && endUnit < units.size() && isLowSurrogate(units[endUnit]) &&
        isHighSurrogate(units[endUnit - 1])) {
      ++endUnit;
    }
    guint b0 = seg->text.byteOf[r.location], b1 = seg->text.byteOf[endUnit];
    if (b0 >= b1) return;
    const Font& font = a.font ? *a.font : fallbackFont;
    insert(attrs, pango_attr_font_desc_new(detail::fontDescription(font)), b0, b1);
    Color fg = a.foregroundColor.value_or(Color::black());
    insert(attrs, pango_attr_foreground_new(channel(fg.r), channel(fg.g), channel(fg.b)), b0, b1);
    // A positive stroke width outlines without filling: the fill is made invisible and the
    // outline is stroked when drawing.
    double fillAlpha = a.strokeWidth && *a.strokeWidth > 0 ? 0 : fg.a;
    if (fillAlpha < 1) insert(attrs, pango_attr_foreground_alpha_new(alphaChannel(fillAlpha)), b0, b1);
    if (a.backgroundColor && !a.backgroundColor->isClear()) {
      const Color& bg = *a.backgroundColor;
      insert(attrs, pango_attr_background_new(channel(bg.r), channel(bg.g), channel(bg.b)), b0, b1);
      if (bg.a < 1) insert(attrs, pango_attr_background_alpha_new(alphaChannel(bg.a)), b0, b1);
    }
    if (a.kern && *a.kern != 0) insert(attrs, pango_attr_letter_spacing_new(toPango(*a.kern)), b0, b1);
    if (a.underline && *a.underline != UnderlineStyle::None) {
      PangoUnderline u = *a.underline == UnderlineStyle::Double ? PANGO_UNDERLINE_DOUBLE : PANGO_UNDERLINE_SINGLE;
      insert(attrs, pango_attr_underline_new(u), b0, b1);
      if (a.underlineColor) {
        const Color& c = *a.underlineColor;
        insert(attrs, pango_attr_underline_color_new(channel(c.r), channel(c.g), channel(c.b)), b0, b1);
      }
    }
    if (a.strikethrough && *a.strikethrough) {
      insert(attrs, pango_attr_strikethrough_new(TRUE), b0, b1);
      if (a.strikethroughColor) {
        const Color& c = *a.strikethroughColor;
        insert(attrs, pango_attr_strikethrough_color_new(channel(c.r), channel(c.g), channel(c.b)), b0, b1);
      }
    }
    if (a.attachment) {
      const TextAttachment& t = *a.attachment;
      PangoRectangle box{0, -toPango(std::max(0.0, t.ascent)), toPango(std::max(0.0, t.width)),
                         toPango(std::max(0.0, t.ascent) + std::max(0.0, t.descent))};
      insert(attrs, pango_attr_shape_new(&box, &box), b0, b1);
    }
  });

  PangoLayout* layout = pango_layout_new(detail::pangoContext());
  seg->layout = layout;
  TextAttributes first = s.empty() ? TextAttributes{} : s.attributesAt(0);
  pango_layout_set_font_description(layout, detail::fontDescription(first.font ? *first.font : fallbackFont));
  pango_layout_set_text(layout, seg->text.bytes.data(), int(seg->text.bytes.size()));
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);
  pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
  pango_layout_set_auto_dir(layout, FALSE);
  if (cfg.width >= 0) {
    pango_layout_set_width(layout, std::max(1, toPango(cfg.width)));
    pango_layout_set_wrap(layout, cfg.wrap);
    pango_layout_set_ellipsize(layout, cfg.ellipsize);
    pango_layout_set_justify(layout, cfg.justify);
  }
  if (cfg.indent != 0) pango_layout_set_indent(layout, toPango(cfg.indent));
  return seg;
}

// Where a shown line comes from.
struct LineRef {
  Segment* segment = nullptr;
  PangoLayoutLine* line = nullptr;
  bool paragraphStart = false;
  double indent = 0;
  double usedWidth = 0;  // width without trailing white space
};

bool isTrailingSpace(const std::string& b, long& end, long start) {
  // Steps `end` back over one white-space character (ASCII blank, tab or ideographic space).
  if (end > start && (b[size_t(end - 1)] == ' ' || b[size_t(end - 1)] == '\t')) {
    --end;
    return true;
  }
  if (end - 3 >= start && b.compare(size_t(end - 3), 3, "\xE3\x80\x80") == 0) {
    end -= 3;
    return true;
  }
  return false;
}

const Font& fontOf(const TextAttributes& a, const Font& fallback) { return a.font ? *a.font : fallback; }

// True when Pango drew the run in the attributes' own face, not in a fallback face (emoji, CJK
// characters in a Latin face). Lock held.
bool isOwnFace(PangoFont* font, const Font& expected) {
  if (!font) return false;
  PangoFontDescription* d = pango_font_describe(font);
  const char* family = pango_font_description_get_family(d);
  bool same = family && expected.family() == family;
  pango_font_description_free(d);
  return same;
}

// Measures one Pango line: metrics, runs and range. Lock held.
//
// Heights come from the fonts' own metrics (not Pango's, which are rounded to 1/1024 point), so
// that a line of one font is exactly that font's line height tall; runs drawn in a fallback
// face take that face's height from Pango, and placeholders their box.
TextLineInfo measureLine(LineRef& ref, const AttributedString& text, const Font& defaultFont) {
  TextLineInfo info;
  PangoLayoutLine* line = ref.line;
  const Segment& seg = *ref.segment;
  PangoRectangle logical{};
  pango_layout_line_get_extents(line, nullptr, &logical);
  info.width = logical.width / kScale;
  long start = line->start_index, end = line->start_index + line->length;
  long trimmed = end;
  while (isTrailingSpace(seg.text.bytes, trimmed, start)) {
  }
  ref.usedWidth = info.width;
  if (trimmed < end) {
    int x = 0;
    pango_layout_line_index_to_x(line, int(trimmed), FALSE, &x);
    ref.usedWidth = std::clamp(x / kScale, 0.0, info.width);
  }
  info.trailingWhitespaceWidth = info.width - ref.usedWidth;
  info.range = {seg.indexOfByte(start), seg.indexOfByte(end) - seg.indexOfByte(start)};
  double x = 0;
  for (GSList* r = line->runs; r; r = r->next) {
    auto* run = static_cast<PangoLayoutRun*>(r->data);
    TextRunInfo ri;
    ri.x = x;
    ri.width = pango_glyph_string_get_width(run->glyphs) / kScale;
    size_t a = seg.indexOfByte(run->item->offset), b = seg.indexOfByte(run->item->offset + run->item->length);
    ri.range = {a, b - a};
    const TextAttributes attrs = text.attributesAt(std::min(a, text.length() - 1));
    const Font& font = fontOf(attrs, defaultFont);
    if (attrs.attachment) {
      ri.ascent = std::max(0.0, attrs.attachment->ascent);
      ri.descent = std::max(0.0, attrs.attachment->descent);
    } else if (isOwnFace(run->item->analysis.font, font)) {
      ri.ascent = font.ascender();
      ri.descent = -font.descender();
    } else {
      PangoRectangle box{};
      pango_glyph_string_extents(run->glyphs, run->item->analysis.font, nullptr, &box);
      ri.ascent = -box.y / kScale;
      ri.descent = (box.y + box.height) / kScale;
    }
    info.ascent = std::max(info.ascent, ri.ascent);
    info.descent = std::max(info.descent, ri.descent);
    x += ri.width;
    info.runs.push_back(ri);
  }
  if (info.runs.empty()) {
    // An empty line (between two breaks, or after a final one) is as tall as the font of the
    // break character.
    size_t at = info.range.location < text.length() ? info.range.location : text.length() - 1;
    const TextAttributes attrs = text.attributesAt(at);
    const Font& font = fontOf(attrs, defaultFont);
    info.ascent = font.ascender();
    info.descent = -font.descender();
  }
  return info;
}

}  // namespace

namespace text_layout_detail {

// Quick lines: prices, changes, volumes and times are short one-line texts of digits, signs and
// a few units in one font, laid out by the thousand as quotes stream in. In a face that shapes
// those characters one by one (no kerning, ligature or contextual form among them, checked once
// per face against Pango's own shaping), such a text's glyphs and advances are those of its
// characters, so it is laid out from the face's table instead of by a Pango layout.
constexpr std::u16string_view kQuickCharacters = u"0123456789.,+-%:/ \u4E07\u4EBF";  // ... 万 亿
constexpr size_t kQuickMaxLength = 64;
std::atomic<bool> quickLinesOn{true};  // off only under test::ScopedPangoLinesOnly

int quickIndex(char16_t c) {
  const size_t at = kQuickCharacters.find(c);
  return at == std::u16string_view::npos ? -1 : int(at);
}

struct QuickFace {
  bool usable = false;
  PangoFont* font = nullptr;  // the face Pango shapes the characters in (owned reference)
  std::array<PangoGlyph, kQuickCharacters.size()> glyph{};
  std::array<PangoGlyphUnit, kQuickCharacters.size()> width{};

  QuickFace() = default;
  QuickFace(const QuickFace&) = delete;
  QuickFace& operator=(const QuickFace&) = delete;
  ~QuickFace() {
    if (font) g_object_unref(font);
  }
};

// Shapes `probe` with Pango in `font` and checks every glyph against the table, filling what
// the table lacks. False when a character is shaped differently from another occurrence, in
// another face, or not one glyph to one character. Lock held.
bool shapesOneByOne(QuickFace& face, const Font& font, const std::u16string& probe, std::array<bool, kQuickCharacters.size()>& seen) {
  TextAttributes attrs;
  attrs.font = font;
  const AttributedString text = AttributedString::fromUtf16(probe, attrs);
  auto seg = makeSegment(text, 0, text.length(), SegmentConfig{});
  for (GSList* l = pango_layout_get_lines_readonly(seg->layout); l; l = l->next) {
    auto* line = static_cast<PangoLayoutLine*>(l->data);
    for (GSList* r = line->runs; r; r = r->next) {
      auto* run = static_cast<PangoLayoutRun*>(r->data);
      PangoFont* runFont = run->item->analysis.font;
      if (!isOwnFace(runFont, font)) return false;
      if (!face.font) face.font = PANGO_FONT(g_object_ref(runFont));
      if (runFont != face.font) return false;
      const PangoGlyphString* g = run->glyphs;
      if (g->num_glyphs != run->item->num_chars) return false;
      for (int i = 0; i < g->num_glyphs; ++i) {
        const PangoGlyphInfo& info = g->glyphs[i];
        const size_t unit = seg->text.unitOf[size_t(run->item->offset + g->log_clusters[i])];
        const int k = quickIndex(probe[unit]);
        if (k < 0 || (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) || info.geometry.x_offset || info.geometry.y_offset ||
            !info.attr.is_cluster_start)
          return false;
        if (!seen[size_t(k)]) {
          seen[size_t(k)] = true;
          face.glyph[size_t(k)] = info.glyph;
          face.width[size_t(k)] = info.geometry.width;
        } else if (face.glyph[size_t(k)] != info.glyph || face.width[size_t(k)] != info.geometry.width) {
          return false;
        }
      }
    }
  }
  return true;
}

// The quick table of a font, made on first use: every character alone on a line, then every
// ordered pair side by side. Lock held.
const QuickFace& quickFace(const Font& font) {
  struct Key {
    std::string family;
    double size;
    FontWeight weight;
    bool italic;
    bool operator<(const Key& o) const {
      return std::tie(family, size, weight, italic) < std::tie(o.family, o.size, o.weight, o.italic);
    }
  };
  static auto* faces = new std::map<Key, std::unique_ptr<QuickFace>>;  // outlives static destructors that draw
  static uint64_t generation = 0;
  if (generation != detail::fontFileGeneration()) {
    faces->clear();
    generation = detail::fontFileGeneration();
  }
  auto& slot = (*faces)[Key{font.family(), font.pointSize(), font.weight(), font.isItalic()}];
  if (slot) return *slot;
  slot = std::make_unique<QuickFace>();
  std::u16string alone, pairs;
  for (char16_t a : kQuickCharacters) {
    alone += a;
    alone += u'\n';
    for (char16_t b : kQuickCharacters) {
      pairs += a;
      pairs += b;
    }
  }
  std::array<bool, kQuickCharacters.size()> seen{};
  slot->usable = shapesOneByOne(*slot, font, alone, seen) && shapesOneByOne(*slot, font, pairs, seen) &&
                 std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
  return *slot;
}

// Draws a quick line's glyphs from (x, y) on the baseline in the source colour set. Cairo draws
// them itself: Pango's shared renderer keeps the foreground alpha of the last layout run it drew
// (a faint caption), and a glyph string shown through it took that alpha on, so the next plain
// number came out as faint. Lock held.
void showQuickGlyphs(cairo_t* cr, PangoFont* font, const PangoGlyphString& glyphs, double x, double y) {
  cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
  if (!scaled || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) return;
  std::vector<cairo_glyph_t> shown;
  shown.reserve(size_t(glyphs.num_glyphs));
  double at = x;
  for (int i = 0; i < glyphs.num_glyphs; ++i) {
    const PangoGlyphInfo& g = glyphs.glyphs[i];
    if (g.glyph != PANGO_GLYPH_EMPTY && !(g.glyph & PANGO_GLYPH_UNKNOWN_FLAG))
      shown.push_back({g.glyph, at + pango_units_to_double(g.geometry.x_offset),
                       y + pango_units_to_double(g.geometry.y_offset)});
    at += pango_units_to_double(g.geometry.width);
  }
  cairo_set_scaled_font(cr, scaled);
  cairo_show_glyphs(cr, shown.data(), int(shown.size()));
}

// The attributes a quick line can draw: one font and a foreground colour (plus what is not drawn).
bool drawsPlainly(const TextAttributes& a) {
  return (!a.backgroundColor || a.backgroundColor->isClear()) && (!a.kern || *a.kern == 0) &&
         (!a.underline || *a.underline == UnderlineStyle::None) && !a.strikethrough.value_or(false) &&
         (!a.strokeWidth || *a.strokeWidth == 0) && !a.attachment;
}

}  // namespace text_layout_detail

struct TextLayout::Impl {
  AttributedString text;
  Size box;  // zero components: unlimited
  int maxLines = 0;
  std::vector<std::unique_ptr<Segment>> segments;
  std::vector<LineRef> refs;
  std::vector<TextLineInfo> lines;
  Size used;
  bool truncated = false;
  bool clipX = false;
  // A quick line (see text_layout_detail::QuickFace): its glyphs, drawn in `quickFont` in
  // `quickColor`. Its Pango lines are made only when a query needs them (`pangoLines`).
  PangoGlyphString* quickGlyphs = nullptr;
  PangoFont* quickFont = nullptr;
  Color quickColor;

  ~Impl() {
    auto lock = detail::lockPango();
    segments.clear();
    if (quickGlyphs) pango_glyph_string_free(quickGlyphs);
    if (quickFont) g_object_unref(quickFont);
  }

  void build();
  bool buildQuick();
  void buildPango();
  // The Pango lines of a quick layout, made on first use (the lines and sizes stay as they
  // are: both ways give the same). Lock held.
  const std::vector<LineRef>& pangoLines();
};

void TextLayout::Impl::build() {
  if (text.empty() || buildQuick()) return;
  buildPango();
}

const std::vector<LineRef>& TextLayout::Impl::pangoLines() {
  if (quickGlyphs && refs.empty()) {
    Impl full;
    full.text = text;
    full.box = box;
    full.maxLines = maxLines;
    full.buildPango();
    segments = std::move(full.segments);
    refs = std::move(full.refs);
  }
  return refs;
}

bool TextLayout::Impl::buildQuick() {
  namespace d = text_layout_detail;
  const std::u16string& units = text.utf16();
  const size_t len = units.size();
  if (len > d::kQuickMaxLength || !d::quickLinesOn.load(std::memory_order_relaxed)) return false;
  for (char16_t c : units)
    if (d::quickIndex(c) < 0) return false;
  TextRange run;
  const TextAttributes attrs = text.attributesAt(0, &run);
  if (run.length != len || !d::drawsPlainly(attrs)) return false;
  const Font font = attrs.font ? *attrs.font : AttributedString::defaultFont();
  const ParagraphStyle style = attrs.paragraphStyle.value_or(ParagraphStyle{});
  const double indent = std::max(0.0, style.firstLineHeadIndent);

  auto lock = detail::lockPango();
  const d::QuickFace& face = d::quickFace(font);
  if (!face.usable) return false;
  // Trailing blanks count in the line's width, not in the width it is placed by.
  PangoGlyphUnit width = 0, usedUnits = 0;
  for (size_t i = 0; i < len; ++i) {
    width += face.width[size_t(d::quickIndex(units[i]))];
    if (units[i] != u' ') usedUnits = width;
  }
  const double usedWidth = usedUnits / kScale;
  // A line that does not fit is wrapped, shortened or cut: Pango's work.
  if (box.width > 0 && usedWidth > box.width - indent + 1e-6) return false;

  PangoGlyphString* glyphs = pango_glyph_string_new();
  pango_glyph_string_set_size(glyphs, int(len));
  for (size_t i = 0; i < len; ++i) {
    const size_t k = size_t(d::quickIndex(units[i]));
    PangoGlyphInfo& g = glyphs->glyphs[i];
    g.glyph = face.glyph[k];
    g.geometry = {face.width[k], 0, 0};
    g.attr.is_cluster_start = 1;
  }
  // Byte offsets of the characters, as Pango keeps them (the two units take three bytes each).
  int byte = 0;
  for (size_t i = 0; i < len; ++i) {
    glyphs->log_clusters[i] = byte;
    byte += units[i] < 0x80 ? 1 : 3;
  }
  quickGlyphs = glyphs;
  quickFont = PANGO_FONT(g_object_ref(face.font));
  quickColor = attrs.foregroundColor.value_or(Color::black());

  TextLineInfo info;
  info.width = width / kScale;
  info.trailingWhitespaceWidth = info.width - usedWidth;
  info.range = {0, len};
  info.ascent = font.ascender();
  info.descent = -font.descender();
  TextRunInfo r;
  r.range = {0, len};
  r.width = info.width;
  r.ascent = info.ascent;
  r.descent = info.descent;
  info.runs.push_back(r);
  // Placed as Pango's lines are (see buildPango).
  const double widest = indent + usedWidth;
  const double alignWidth = box.width > 0 ? box.width : widest;
  const double avail = alignWidth - indent;
  double offset = 0;
  if (usedWidth < avail) {
    if (style.alignment == TextAlignment::Center) offset = (avail - usedWidth) / 2;
    if (style.alignment == TextAlignment::Right) offset = avail - usedWidth;
  }
  info.origin = {indent + offset, info.ascent};
  used = {box.width > 0 ? std::min(widest, box.width) : widest, info.bottom()};
  lines.push_back(std::move(info));
  return true;
}

void TextLayout::Impl::buildPango() {
  const size_t len = text.length();
  if (len == 0) return;
  const bool widthLimited = box.width > 0;
  const bool heightLimited = box.height > 0;
  const ParagraphStyle style = text.attributesAt(0).paragraphStyle.value_or(ParagraphStyle{});
  const LineBreakMode mode = style.lineBreakMode;
  const bool wrap = widthLimited && maxLines != 1 && mode != LineBreakMode::Clip;
  const double indent = std::max(0.0, style.firstLineHeadIndent);

  auto lock = detail::lockPango();
  const Font defaultFont = AttributedString::defaultFont();
  SegmentConfig cfg;
  if (wrap) {
    cfg.width = box.width;
    cfg.wrap = mode == LineBreakMode::CharWrap ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR;
    cfg.justify = style.alignment == TextAlignment::Justified;
  }
  cfg.indent = indent;
  segments.push_back(makeSegment(text, 0, len, cfg));
  Segment* main = segments.back().get();

  std::vector<LineRef> all;
  for (GSList* l = pango_layout_get_lines_readonly(main->layout); l; l = l->next) {
    LineRef ref;
    ref.segment = main;
    ref.line = static_cast<PangoLayoutLine*>(l->data);
    ref.paragraphStart = ref.line->is_paragraph_start;
    ref.indent = ref.paragraphStart ? indent : 0;
    all.push_back(ref);
  }

  // Stack the lines top to bottom and keep those that fit.
  std::vector<double> tops;
  double y = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    TextLineInfo info = measureLine(all[i], text, defaultFont);
    // The line owns the break that ends it: its range reaches the next line's start.
    size_t next = i + 1 < all.size() ? main->indexOfByte(all[i + 1].line->start_index) : len;
    info.range.length = next - info.range.location;
    double top = i == 0 ? 0 : y + style.lineSpacing + (all[i].paragraphStart ? style.paragraphSpacing : 0);
    double bottom = top + info.ascent + info.descent;
    if (i > 0 && ((maxLines > 0 && i >= size_t(maxLines)) || (heightLimited && bottom > box.height + 1e-6))) break;
    refs.push_back(all[i]);
    lines.push_back(std::move(info));
    tops.push_back(top);
    y = bottom;
  }
  truncated = lines.size() < all.size();

  // The last shown line of a truncating mode: shortened with an ellipsis.
  const size_t k = lines.size() - 1;
  const double available = box.width - refs[k].indent;
  const bool tooWide = widthLimited && refs[k].usedWidth > available + 1e-6;
  if (isTruncating(mode) && (truncated || tooWide)) {
    size_t start = lines[k].range.location;
    size_t pe = start;
    while (pe < len && !isParagraphSeparator(text.utf16()[pe])) ++pe;
    size_t sep = pe < len ? ((text.utf16()[pe] == u'\r' && pe + 1 < len && text.utf16()[pe + 1] == u'\n') ? 2 : 1) : 0;
    bool more = pe + sep < len;
    AttributedString sub = text.substring({start, pe - start});
    bool addedEllipsis = false;
    if (mode == LineBreakMode::TruncateTail && more) {
      sub.append(AttributedString(kEllipsis, text.attributesAt(pe > start ? pe - 1 : pe)));
      addedEllipsis = true;
    }
    SegmentConfig one;
    if (widthLimited) {
      one.width = std::max(0.0, available);
      one.ellipsize = mode == LineBreakMode::TruncateHead     ? PANGO_ELLIPSIZE_START
                      : mode == LineBreakMode::TruncateMiddle ? PANGO_ELLIPSIZE_MIDDLE
                                                              : PANGO_ELLIPSIZE_END;
    }
    segments.push_back(makeSegment(sub, start, pe - start, one));
    Segment* seg = segments.back().get();
    LineRef ref = refs[k];
    ref.segment = seg;
    ref.line = pango_layout_get_line_readonly(seg->layout, 0);
    if (ref.line) {
      // Indexes of the shortened line map back into the whole text (the ellipsis to the end
      // of the paragraph), so the attributes are read there.
      TextLineInfo info = measureLine(ref, text, defaultFont);
      info.range = {start, pe + sep - start};
      info.truncated = addedEllipsis || pango_layout_is_ellipsized(seg->layout);
      refs[k] = ref;
      lines[k] = std::move(info);
      truncated = truncated || lines[k].truncated;
    }
  } else if (widthLimited) {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (refs[i].usedWidth > box.width - refs[i].indent + 1e-6) clipX = true;
    }
    truncated = truncated || clipX;
  }

  // Place the lines: baselines from the stacking, x from the alignment.
  double widest = 0;
  for (const LineRef& r : refs) widest = std::max(widest, r.indent + r.usedWidth);
  const double alignWidth = widthLimited ? box.width : widest;
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineRef& r = refs[i];
    double avail = alignWidth - r.indent;
    double offset = 0;
    if (r.usedWidth < avail) {
      if (style.alignment == TextAlignment::Center) offset = (avail - r.usedWidth) / 2;
      if (style.alignment == TextAlignment::Right) offset = avail - r.usedWidth;
    }
    lines[i].origin = {r.indent + offset, tops[i] + lines[i].ascent};
  }
  used.width = widthLimited ? std::min(widest, box.width) : widest;
  used.height = lines.back().bottom();
}

TextLayout::TextLayout(const AttributedString& text, Size size, int maxLines) : impl_(std::make_unique<Impl>()) {
  impl_->text = text;
  impl_->box = {isUnlimited(size.width) ? 0 : size.width, isUnlimited(size.height) ? 0 : size.height};
  impl_->maxLines = std::max(0, maxLines);
  impl_->build();
}

TextLayout::TextLayout(std::string_view text, const Font& font, Size size, LineBreakMode mode, int maxLines,
                       TextAlignment alignment, Color color)
    : TextLayout(AttributedString(text, [&] {
                   TextAttributes a;
                   a.font = font;
                   a.foregroundColor = color;
                   ParagraphStyle p;
                   p.alignment = alignment;
                   p.lineBreakMode = mode;
                   a.paragraphStyle = p;
                   return a;
                 }()),
                 size, maxLines) {}

TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

const AttributedString& TextLayout::text() const { return impl_->text; }
Size TextLayout::size() const { return impl_->used; }

Size TextLayout::boundingSize() const {
  // A hair of tolerance so that 12.0000001 stays 12.
  auto up = [](double v) { return v > 0 ? std::ceil(v - 1e-6) : 0.0; };
  return {up(impl_->used.width), up(impl_->used.height)};
}

const std::vector<TextLineInfo>& TextLayout::lines() const { return impl_->lines; }
bool TextLayout::isTruncated() const { return impl_->truncated; }

TextRange TextLayout::visibleRange() const {
  if (impl_->lines.empty()) return {};
  return {0, impl_->lines.back().range.end()};
}

std::string TextLayout::displayedText() const {
  // A quick line shows its whole text.
  if (impl_->quickGlyphs) return impl_->text.string();
  auto lock = detail::lockPango();
  std::string out;
  for (size_t i = 0; i < impl_->refs.size(); ++i) {
    if (i > 0) out += '\n';
    const LineRef& ref = impl_->refs[i];
    for (GSList* g = ref.line->runs; g; g = g->next) {
      const PangoItem* item = static_cast<PangoLayoutRun*>(g->data)->item;
      if (item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS) {
        out += kEllipsis;
      } else {
        out.append(ref.segment->text.bytes, size_t(item->offset), size_t(item->length));
      }
    }
  }
  return out;
}

int TextLayout::lineIndexAtY(double y) const {
  const auto& lines = impl_->lines;
  if (lines.empty()) return -1;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (y < (lines[i].bottom() + lines[i + 1].top()) / 2) return int(i);
  }
  return int(lines.size() - 1);
}

std::optional<size_t> TextLayout::characterIndexAtPoint(Point p) const {
  int li = lineIndexAtY(p.y);
  if (li < 0) return std::nullopt;
  auto lock = detail::lockPango();
  const LineRef& ref = impl_->pangoLines()[size_t(li)];
  int index = 0, trailing = 0;
  pango_layout_line_x_to_index(ref.line, toPango(p.x - impl_->lines[size_t(li)].origin.x), &index, &trailing);
  size_t i = ref.segment->indexOfByte(index);
  return std::min(i, impl_->text.length() - 1);
}

size_t TextLayout::caretIndexAtPoint(Point p) const {
  int li = lineIndexAtY(p.y);
  if (li < 0) return 0;
  auto lock = detail::lockPango();
  const LineRef& ref = impl_->pangoLines()[size_t(li)];
  const TextLineInfo& info = impl_->lines[size_t(li)];
  int index = 0, trailing = 0;
  const int x = toPango(p.x - info.origin.x);
  pango_layout_line_x_to_index(ref.line, x, &index, &trailing);
  const std::string& bytes = ref.segment->text.bytes;
  const char* s = bytes.c_str() + std::clamp<long>(index, 0, long(bytes.size()));
  if (trailing == 0 && *s) {
    // Pango never answers the end of a wrapped line (it is also the next line's start); the
    // platform does, when the point is past the middle of the line's last character.
    int lead = 0, trail = 0;
    pango_layout_line_index_to_x(ref.line, index, FALSE, &lead);
    pango_layout_line_index_to_x(ref.line, index, TRUE, &trail);
    if (trail > lead && x > (lead + trail) / 2) trailing = 1;
  }
  for (int t = 0; t < trailing && *s; ++t) s = g_utf8_next_char(s);
  size_t caret = ref.segment->indexOfByte(s - bytes.c_str());
  return std::clamp(caret, info.range.location, info.range.end());
}

Rect TextLayout::rectForCharacter(size_t index) const {
  const auto& lines = impl_->lines;
  if (index >= impl_->text.length()) return Rect::null();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].range.contains(index)) continue;
    auto lock = detail::lockPango();
    const LineRef& ref = impl_->pangoLines()[i];
    int byte = ref.segment->byteOfIndex(index);
    int x0 = 0, x1 = 0;
    pango_layout_line_index_to_x(ref.line, byte, FALSE, &x0);
    pango_layout_line_index_to_x(ref.line, byte, TRUE, &x1);
    // A break character lies past the line's glyphs: an empty box at the line's end.
    if (byte >= ref.line->start_index + ref.line->length && ref.segment == impl_->segments.front().get()) x1 = x0;
    double left = std::min(x0, x1) / kScale, w = std::abs(x1 - x0) / kScale;
    return {lines[i].origin.x + left, lines[i].top(), w, lines[i].ascent + lines[i].descent};
  }
  return Rect::null();
}

namespace text_layout_detail {
thread_local TextCapture* capture = nullptr;

// Tells a drawing digest what a layout paints: what it was made of (the text with every drawn
// attribute, the box, the line limit, the faces known then, the way it was laid out) and where.
void tell(DrawingDigest& d, const AttributedString& text, Size box, int maxLines, bool quick, Point origin) {
  d.add(detail::fontFileGeneration());
  d.add(uint64_t(uint32_t(maxLines)) | uint64_t(quick) << 32);
  for (double v : {box.width, box.height, origin.x, origin.y}) d.addDouble(v);
  d.addString(std::u16string_view(text.utf16()));
  const auto optionalColor = [&](const std::optional<Color>& c) {
    d.add(c.has_value());
    if (c) d.addColor(*c);
  };
  const auto optionalNumber = [&](const std::optional<double>& v) {
    d.add(v.has_value());
    if (v) d.addDouble(*v);
  };
  text.enumerateRuns([&](TextRange range, const TextAttributes& a) {
    d.add(uint64_t(range.location) << 32 | uint32_t(range.length));
    d.add(a.font.has_value());
    if (a.font) {
      d.addString(a.font->family());
      d.addDouble(a.font->pointSize());
      d.add(uint64_t(a.font->weight()) | uint64_t(a.font->isItalic()) << 8);
    }
    optionalColor(a.foregroundColor);
    optionalColor(a.backgroundColor);
    optionalNumber(a.kern);
    d.add(a.underline ? 1 + uint64_t(*a.underline) : 0);
    optionalColor(a.underlineColor);
    d.add(a.strikethrough ? 1 + uint64_t(*a.strikethrough) : 0);
    optionalColor(a.strikethroughColor);
    optionalNumber(a.strokeWidth);
    optionalColor(a.strokeColor);
    d.add(a.paragraphStyle.has_value());
    if (const auto& p = a.paragraphStyle) {
      d.add(uint64_t(p->alignment) | uint64_t(p->lineBreakMode) << 8);
      for (double v : {p->lineSpacing, p->paragraphSpacing, p->firstLineHeadIndent}) d.addDouble(v);
    }
    d.add(a.attachment.has_value());
    if (const auto& t = a.attachment)
      for (double v : {t->width, t->ascent, t->descent}) d.addDouble(v);
  });
}
}  // namespace text_layout_detail

test::ScopedPangoLinesOnly::ScopedPangoLinesOnly() : was_(text_layout_detail::quickLinesOn.exchange(false)) {}
test::ScopedPangoLinesOnly::~ScopedPangoLinesOnly() { text_layout_detail::quickLinesOn.store(was_); }

TextCapture::TextCapture() : outer_(text_layout_detail::capture) { text_layout_detail::capture = this; }

TextCapture::~TextCapture() { text_layout_detail::capture = outer_; }

void TextCapture::heard(std::string text) {
  if (auto* capture = text_layout_detail::capture) capture->texts_.push_back(std::move(text));
}

void TextLayout::draw(Context& ctx, Point origin) const {
  const Impl& im = *impl_;
  if (im.lines.empty() || !ctx.isValid()) return;
  if (text_layout_detail::capture) TextCapture::heard(im.text.string());
  if (DrawingDigest* digest = ctx.tellNative()) text_layout_detail::tell(*digest, im.text, im.box, im.maxLines,
                                                                        im.quickGlyphs != nullptr, origin);
  cairo_t* cr = ctx.nativeTold();
  if (!cr) return;
  auto lock = detail::lockPango();
  // The context's current path survives text drawing, as on the platform.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  const double alpha = ctx.alpha();
  const bool group = alpha < 1;
  if (group) cairo_push_group(cr);
  if (im.clipX) {
    double margin = im.used.height + 100;
    cairo_new_path(cr);
    cairo_rectangle(cr, origin.x, origin.y - margin, im.box.width, im.used.height + 2 * margin);
    cairo_clip(cr);
  }
  if (im.quickGlyphs) {
    const TextLineInfo& info = im.lines.front();
    cairo_new_path(cr);
    const Color& c = im.quickColor;
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    text_layout_detail::showQuickGlyphs(cr, im.quickFont, *im.quickGlyphs, origin.x + info.origin.x,
                                        origin.y + info.origin.y);
  }
  for (size_t i = 0; i < im.refs.size() && !im.quickGlyphs; ++i) {
    const TextLineInfo& info = im.lines[i];
    const LineRef& ref = im.refs[i];
    const double bx = origin.x + info.origin.x, by = origin.y + info.origin.y;
    cairo_new_path(cr);
    cairo_move_to(cr, bx, by);
    pango_cairo_show_layout_line(cr, ref.line);
    // Outlined runs.
    size_t r = 0;
    for (GSList* g = ref.line->runs; g; g = g->next, ++r) {
      if (r >= info.runs.size()) break;
      const TextRunInfo& run = info.runs[r];
      if (run.range.length == 0) continue;
      TextAttributes a = im.text.attributesAt(run.range.location);
      if (!a.strokeWidth || *a.strokeWidth == 0) continue;
      auto* pr = static_cast<PangoLayoutRun*>(g->data);
      const Font font = a.font ? *a.font : AttributedString::defaultFont();
      Color c = a.strokeColor.value_or(a.foregroundColor.value_or(Color::black()));
      cairo_new_path(cr);
      cairo_move_to(cr, bx + run.x, by);
      pango_cairo_glyph_string_path(cr, pr->item->analysis.font, pr->glyphs);
      cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
      cairo_set_line_width(cr, std::abs(*a.strokeWidth) / 100.0 * font.pointSize());
      cairo_stroke(cr);
    }
  }
  if (group) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  if (path) {
    if (path->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr, path);
    cairo_path_destroy(path);
  }
}

namespace text_layout_detail {

// Plain texts (one font, one colour) laid out recently. Charts and lists measure and draw the
// same labels frame after frame; Pango's itemising and shaping is most of what a label costs, so
// a label that comes again reuses its layout. The key holds everything a plain layout depends
// on; the font-file generation drops every entry when a registered file may change the fallback.
struct PlainKey {
  std::string text;
  std::string family;
  double size = 0;
  FontWeight weight = FontWeight::Regular;
  bool italic = false;
  Size box;
  LineBreakMode mode = LineBreakMode::WordWrap;
  int maxLines = 0;
  TextAlignment alignment = TextAlignment::Left;
  Color color;

  bool operator==(const PlainKey& o) const {
    return text == o.text && family == o.family && size == o.size && weight == o.weight && italic == o.italic &&
           box.width == o.box.width && box.height == o.box.height && mode == o.mode && maxLines == o.maxLines &&
           alignment == o.alignment && color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
           color.a == o.color.a;
  }
};

struct PlainKeyHash {
  size_t operator()(const PlainKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(k.family));
    for (double d : {k.size, k.box.width, k.box.height, k.color.r, k.color.g, k.color.b, k.color.a})
      mix(std::hash<double>()(d));
    mix(size_t(k.weight) | size_t(k.italic) << 4 | size_t(k.mode) << 8 | size_t(k.alignment) << 16);
    mix(std::hash<int>()(k.maxLines));
    return h;
  }
};

class PlainLayoutCache {
 public:
  static constexpr size_t kCapacity = 512;
  // Texts longer than this are paragraphs, not labels; they are laid out each time.
  static constexpr size_t kMaxTextBytes = 256;

  std::shared_ptr<const TextLayout> layout(std::string_view text, const Font& font, Size box, LineBreakMode mode,
                                           int maxLines, TextAlignment alignment, Color color) {
    if (text.size() > kMaxTextBytes)
      return std::make_shared<const TextLayout>(text, font, box, mode, maxLines, alignment, color);
    PlainKey key{std::string(text), font.family(), font.pointSize(), font.weight(), font.isItalic(), box, mode,
                 maxLines, alignment, color};
    std::list<Entry> dropped;  // released after the lock: a layout's release takes the Pango lock
    {
      std::lock_guard<std::mutex> lock(mutex_);
      const uint64_t generation = detail::fontFileGeneration();
      if (generation != generation_) {
        dropped.splice(dropped.end(), entries_);
        index_.clear();
        generation_ = generation;
      }
      if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->second;
      }
    }
    // Laid out outside the cache's lock, so other threads are not held up behind Pango.
    auto made = std::make_shared<const TextLayout>(text, font, box, mode, maxLines, alignment, color);
    std::lock_guard<std::mutex> lock(mutex_);
    if (index_.find(key) == index_.end() && generation_ == detail::fontFileGeneration()) {
      entries_.emplace_front(key, made);
      index_.emplace(std::move(key), entries_.begin());
      if (entries_.size() > kCapacity) {
        index_.erase(entries_.back().first);
        dropped.splice(dropped.end(), entries_, std::prev(entries_.end()));
      }
    }
    return made;
  }

 private:
  using Entry = std::pair<PlainKey, std::shared_ptr<const TextLayout>>;
  std::mutex mutex_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<PlainKey, std::list<Entry>::iterator, PlainKeyHash> index_;
  uint64_t generation_ = 0;
};

PlainLayoutCache& plainLayouts() {
  static PlainLayoutCache* cache = new PlainLayoutCache;  // outlives static destructors that draw
  return *cache;
}

}  // namespace text_layout_detail

Size measureText(std::string_view text, const Font& font, Size constraint, LineBreakMode mode, int maxLines) {
  return text_layout_detail::plainLayouts()
      .layout(text, font, constraint, mode, maxLines, TextAlignment::Left, Color::black())
      ->boundingSize();
}

Size measureText(const AttributedString& text, Size constraint, int maxLines) {
  return TextLayout(text, constraint, maxLines).boundingSize();
}

void drawText(Context& ctx, std::string_view text, const Rect& rect, const Font& font, Color color,
              TextAlignment alignment, LineBreakMode mode, int maxLines) {
  text_layout_detail::plainLayouts()
      .layout(text, font, rect.size, mode, maxLines, alignment, color)
      ->draw(ctx, rect.origin);
}

void drawText(Context& ctx, const AttributedString& text, const Rect& rect, int maxLines) {
  TextLayout(text, rect.size, maxLines).draw(ctx, rect.origin);
}

void drawText(Context& ctx, std::string_view text, Point point, const Font& font, Color color) {
  text_layout_detail::plainLayouts()
      .layout(text, font, Size{}, LineBreakMode::WordWrap, 0, TextAlignment::Left, color)
      ->draw(ctx, point);
}

std::string shortenToFit(std::string_view text, const Font& font, double width) {
  auto fits = [&](std::string_view s) { return TextLayout(s, font, Size{}).size().width <= width + 1e-9; };
  if (fits(text)) return std::string(text);
  // Code point boundaries: prefix k ends at ends[k - 1].
  std::vector<size_t> ends;
  std::u16string units = toUtf16(text);
  std::string utf8 = toUtf8(units);
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (i + 1 == utf8.size() || (uint8_t(utf8[i + 1]) & 0xC0) != 0x80) ends.push_back(i + 1);
  }
  if (ends.size() < 2) return std::string(text);
  // The longest prefix that fits (widths grow with the prefix), keeping at least one character.
  size_t lo = 1, hi = ends.size() - 1;
  while (lo < hi) {
    size_t mid = (lo + hi + 1) / 2;
    if (fits(std::string_view(utf8).substr(0, ends[mid - 1]))) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return utf8.substr(0, ends[lo - 1]);
}

}  // namespace gfx
