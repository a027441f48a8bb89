/*
 * Shows an HTML page by letting litehtml parse, lay out and paint it, while Container answers its
 * callbacks with Pango for text and cairo for drawing. The constructor parses the page, which
 * already creates fonts and asks for images; layout sets the width and height, and draw paints the
 * part in view. Pictures come later through setImage, which marks the layout as stale until the
 * next call of layout. A link is found by playing a mouse click into the document and reading what
 * the callback recorded. Work that reaches litehtml or Pango runs under the Pango lock.
 */
#include "Graphics/HtmlDocument.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <map>
#include <unordered_map>

#include "Foundation/Url.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/FontInternal.h"

namespace gfx {

namespace html_document_detail {

// The browser's default presentation of HTML elements; the page style is prepended to it.
constexpr const char* kDefaultSheet = R"CSS(
html { display: block; position: relative; }
head, script, style, title, meta, link, template, noscript { display: none; }
body { display: block; margin: 8px; line-height: 1.4; }
address, article, aside, blockquote, center, dd, details, dialog, dir, div, dl, dt, fieldset,
figcaption, figure, footer, form, header, hgroup, main, menu, nav, ol, p, pre, section,
summary, ul { display: block; }
p, dl, multicol { margin-top: 1em; margin-bottom: 1em; }
h1 { display: block; font-size: 2em; font-weight: bold; margin: 0.67em 0; }
h2 { display: block; font-size: 1.5em; font-weight: bold; margin: 0.83em 0; }
h3 { display: block; font-size: 1.17em; font-weight: bold; margin: 1em 0; }
h4 { display: block; font-weight: bold; margin: 1.33em 0; }
h5 { display: block; font-size: 0.83em; font-weight: bold; margin: 1.67em 0; }
h6 { display: block; font-size: 0.67em; font-weight: bold; margin: 2.33em 0; }
blockquote { margin: 1em 40px; }
figure { margin: 1em 40px; }
center { text-align: center; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; margin: 1em 0; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
a { text-decoration: none; }
hr { display: block; border: 1px inset; margin: 0.5em 0; height: 0; }
br { display: block; }
img { display: inline-block; }
ul, ol, menu, dir { margin: 1em 0; padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
dd { margin-left: 40px; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
input, select, textarea, button { display: inline-block; }
)CSS";

// Channels are clamped before they are scaled, so the text stays within rgba's ranges and well
// inside the buffer. Opaque red gives "rgba(255,0,0,1.000)".
std::string cssColor(const Color& c) {
  char buf[64];
  const Color k = c.clamped();
  std::snprintf(buf, sizeof buf, "rgba(%d,%d,%d,%.3f)", int(std::lround(k.r * 255)), int(std::lround(k.g * 255)),
                int(std::lround(k.b * 255)), k.a);
  return buf;
}

Color colorOf(const litehtml::web_color& c) {
  return {c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0};
}

// One master sheet per page style: parsing the default sheet costs more than laying out a page.
litehtml::context& contextFor(const HtmlDocument::Style& style) {
  // Keyed by the full sheet text, so styles that produce the same text share a context; font sizes
  // 14.2 and 14.4 both write 14px. Entries are not removed, and the unique_ptr keeps a context at
  // one address while the map grows. The map has no lock of its own: the constructor calls this
  // with the Pango lock held.
  static std::map<std::string, std::unique_ptr<litehtml::context>> contexts;
  std::string sheet = "html { background-color: " + cssColor(style.background) + "; color: " + cssColor(style.text) +
                      "; font-size: " + std::to_string(int(std::lround(style.fontSize))) + "px; }\n" + "a { color: " +
                      cssColor(style.link) + "; }\n" + kDefaultSheet;
  // The lookup inserts an empty slot for a new sheet, which the test below takes as the sign to
  // parse it.
  auto& slot = contexts[sheet];
  if (!slot) {
    slot = std::make_unique<litehtml::context>();
    slot->load_master_stylesheet(sheet.c_str());
  }
  return *slot;
}

// Quotes count as blanks here, so a CSS family written as ' "Courier New"' becomes Courier New.
// Text made up of blanks alone gives an empty string.
std::string trimmed(std::string s) {
  const char* blanks = " \t\r\n\"'";
  const size_t b = s.find_first_not_of(blanks);
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}

std::string lowered(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // UTF-8 bytes can be where char is signed.
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// The first family of a CSS list the drawing layer knows; generic names map onto the system's.
Font fontFor(const std::string& faces, int size, int weight, bool italic) {
  // The system font stands when no name in the list matches.
  Font font = Font::systemFont(size);
  size_t start = 0;
  // The bound includes size() so that an empty list still makes one pass. The last piece sets
  // comma to size(), which moves start past the end and stops the loop.
  while (start <= faces.size()) {
    size_t comma = faces.find(',', start);
    if (comma == std::string::npos) comma = faces.size();
    const std::string face = trimmed(faces.substr(start, comma - start));
    const std::string low = lowered(face);
    if (low == "monospace" || low == "courier" || low == "courier new") {
      font = Font::font("Courier", size);
      break;
    }
    if (low == "serif") {
      font = Font::font("Times New Roman", size);
      break;
    }
    // Leaves the loop with the system font already chosen, so names after a generic sans-serif are
    // not tried.
    if (low == "sans-serif" || low == "system-ui" || low == "-apple-system") break;
    if (!face.empty() && Font::isKnownName(face)) {
      font = Font::font(face, size);
      break;
    }
    start = comma + 1;
  }
  // CSS weights fall into four bands: 600 and up is bold, 500 to 599 medium, 301 to 499 regular,
  // and 300 or less light.
  FontWeight w = weight >= 600 ? FontWeight::Bold : weight >= 500 ? FontWeight::Medium
                 : weight <= 300 ? FontWeight::Light : FontWeight::Regular;
  // A face that is italic by itself stays italic even when the CSS does not ask for it.
  return font.withWeight(w).withItalic(italic || font.isItalic());
}

// The kinds of word a document measures by the thousand: Latin letters (with digits or not),
// digits alone, and Chinese characters. A word of one kind is shaped straight as Pango itemises
// that kind (what a layout of the word does, without its itemising and line breaking); anything
// else, and a word the face lacks a glyph of, is measured and drawn by a layout.
enum class WordKind { Latin, Digits, Han, Other };

// Classifies by scanning the UTF-8 bytes once and giving up at the first character outside the
// three kinds. "abc12" is Latin, "12" is Digits, "市" is Han; "市1", "a-b" and empty text are Other.
WordKind wordKind(std::string_view text) {
  bool letters = false, digits = false, han = false;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (std::isdigit(c)) {
        digits = true;
      } else if (std::isalpha(c)) {
        letters = true;
      } else {
        return WordKind::Other;
      }
      ++i;
      continue;
    }
    // U+4E00..U+9FFF, three bytes from E4 B8 80 to E9 BF BF.
    const auto continues = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    // The length test comes before the continuation bytes are read, so a cut-off character at the
    // end is not read past. The last condition drops the E4 sequences that lie below U+4E00.
    if (c >= 0xE4 && c <= 0xE9 && i + 2 < text.size() && continues(i + 1) && continues(i + 2) &&
        !(c == 0xE4 && static_cast<unsigned char>(text[i + 1]) < 0xB8)) {
      han = true;
      i += 3;
      continue;
    }
    return WordKind::Other;
  }
  // Han mixed with letters or digits would need more than one itemised run, so it goes to a
  // layout.
  if (han) return letters || digits ? WordKind::Other : WordKind::Han;
  return letters ? WordKind::Latin : digits ? WordKind::Digits : WordKind::Other;
}

// One font as litehtml sees it, together with its measuring caches. It owns the layout, the items
// and the glyph strings through raw pointers, so it must not be copied; Container holds each entry
// by unique_ptr.
struct FontEntry {
  Font font;
  unsigned decoration = 0;
  litehtml::font_metrics metrics;
  PangoLayout* layout = nullptr;  // measures and draws runs of this font
  // Widths in whole pixels by text, filled by Container::text_width for shaped words and
  // layout-measured text alike.
  std::unordered_map<std::string, int> widths;
  // How Pango itemises a word of each kind in this font (made on first use; null: not yet).
  PangoItem* items[3] = {nullptr, nullptr, nullptr};
  // The glyphs of the words shaped straight, with the face they are drawn in: a scrolled page
  // draws them again frame after frame.
  struct Shaped {
    PangoGlyphString* glyphs;
    // Borrowed from the item whose analysis shaped the word, so it is valid as long as items is;
    // it is not released separately.
    PangoFont* face;
  };
  std::unordered_map<std::string, Shaped> shaped;

  // Frees Pango objects, so it has to run with the Pango lock held, as it does when the document's
  // destructor resets the container.
  ~FontEntry() {
    if (layout) g_object_unref(layout);
    for (PangoItem* item : items)
      if (item) pango_item_free(item);
    for (auto& [word, run] : shaped) pango_glyph_string_free(run.glyphs);
  }

  // The typographic width of a word of one kind, or a negative number where a layout must
  // measure it. Lock held.
  int shapedWidth(std::string_view word, WordKind kind) {
    // This return also guards the index below: items has slots for Latin, Digits and Han, and
    // Other would fall past the end.
    if (kind == WordKind::Other) return -1;
    // A reference to the slot, so the item copied below is kept for later words of the same kind.
    PangoItem*& item = items[size_t(kind)];
    if (!item) {
      // One sample character stands for the whole kind: its script and face are then reused to
      // shape any word of that kind.
      const char* probe = kind == WordKind::Latin ? "a" : kind == WordKind::Digits ? "1" : "\xE5\xB8\x82";  // 市
      PangoAttrList* attrs = pango_attr_list_new();
      pango_attr_list_insert(attrs, pango_attr_font_desc_new(detail::fontDescription(font)));
      GList* list = pango_itemize(detail::pangoContext(), probe, 0, int(std::strlen(probe)), attrs, nullptr);
      pango_attr_list_unref(attrs);
      // The copy outlives the list freed on the next line. If the sample does not give exactly one
      // item, the slot stays null and the word goes to a layout.
      if (list && !list->next) item = pango_item_copy(static_cast<PangoItem*>(list->data));
      g_list_free_full(list, reinterpret_cast<GDestroyNotify>(pango_item_free));
      if (!item) return -1;
    }
    PangoGlyphString* glyphs = pango_glyph_string_new();
    pango_shape_full(word.data(), int(word.size()), word.data(), int(word.size()), &item->analysis, glyphs);
    // A glyph flagged as unknown means this face lacks the character. The glyphs are then dropped,
    // because a layout can pick another face for it.
    bool covered = true;
    for (int i = 0; i < glyphs->num_glyphs; ++i)
      if (glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) covered = false;
    if (!covered) {
      pango_glyph_string_free(glyphs);
      return -1;
    }
    const int width = pango_glyph_string_get_width(glyphs);
    // The entry takes over the glyph string. Callers must look in widths first, as text_width
    // does: emplace leaves an existing word as it is, and a second glyph string would then have no
    // owner.
    shaped.emplace(std::string(word), Shaped{glyphs, item->analysis.font});
    return width;
  }
};

}  // namespace html_document_detail

namespace html_doc = html_document_detail;

// The callbacks litehtml uses for fonts, text, images, boxes and clicks. It writes title, base
// address and image order straight into the owning HtmlDocument, and keeps fonts, pictures, clips
// and the last click itself.
class HtmlDocument::Container final : public litehtml::document_container {
 public:
  explicit Container(HtmlDocument& owner) : owner_(owner) {}
  ~Container() = default;

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override {
    auto entry = std::make_unique<html_doc::FontEntry>();
    entry->font = html_doc::fontFor(faceName ? faceName : "", size, weight, italic == litehtml::fontStyleItalic);
    entry->decoration = decoration;
    entry->layout = pango_layout_new(detail::pangoContext());
    pango_layout_set_font_description(entry->layout, detail::fontDescription(entry->font));
    const FontMetrics m = entry->font.metrics();
    // Ascent and descent are rounded up separately so that the whole-pixel line box holds the
    // glyphs. An ascender of 12.3 and a descender of -3.2 give 13 and 4, hence a height of 17.
    entry->metrics.ascent = int(std::ceil(m.ascender));
    entry->metrics.descent = int(std::ceil(-m.descender));
    entry->metrics.height = entry->metrics.ascent + entry->metrics.descent;
    entry->metrics.x_height = std::max(1, int(std::lround(m.xHeight)));
    // Spaces are drawn for decorated fonts, so that an underline runs on between words.
    entry->metrics.draw_spaces = decoration != litehtml::font_decoration_none;
    if (fm) *fm = entry->metrics;
    fonts_.push_back(std::move(entry));
    // The handle is the index plus one, which leaves 0 to mean no font. Entries must therefore
    // keep their places in fonts_.
    return static_cast<litehtml::uint_ptr>(fonts_.size());
  }

  void delete_font(litehtml::uint_ptr) override {}  // kept until the document goes

  html_doc::FontEntry* font(litehtml::uint_ptr handle) {
    return handle >= 1 && handle <= fonts_.size() ? fonts_[handle - 1].get() : nullptr;
  }

  // Answers from the cache, then by shaping the word directly, and last by a layout. Missing text
  // or an unknown handle has width 0.
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override {
    auto* f = font(hFont);
    if (!f || !text || !*text) return 0;
    auto it = f->widths.find(text);
    if (it != f->widths.end()) return it->second;
    int units = f->shapedWidth(text, html_doc::wordKind(text));
    if (units < 0) {
      pango_layout_set_text(f->layout, text, -1);
      PangoRectangle logical;
      pango_layout_get_extents(f->layout, nullptr, &logical);
      units = logical.width;
    }
    // Pango counts in units of 1/PANGO_SCALE, which is 1024 to the pixel. Rounding up keeps
    // neighbouring words from overlapping: 20500 units are 20.02 pixels and become 21.
    const int w = int(std::ceil(double(units) / PANGO_SCALE));
    f->widths.emplace(text, w);
    return w;
  }

  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    auto* f = font(hFont);
    if (!f || !text || !*text) return;
    // The clip set next can only be narrowed, so the save here and the restore at the end are what
    // undo it for later calls.
    cairo_save(cr);
    applyClip(cr);
    const Color c = html_doc::colorOf(color);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    // The box ends descent pixels below the baseline: a box from 10 to 27 with a descent of 4 puts
    // it at 23.
    const double baseline = pos.bottom() - f->metrics.descent;
    // Words that text_width shaped are drawn from their stored glyphs, which start at the
    // baseline. A layout is placed by its top instead, so the other branch subtracts the layout's
    // own baseline.
    if (auto run = f->shaped.find(text); run != f->shaped.end()) {
      cairo_move_to(cr, pos.left(), baseline);
      pango_cairo_show_glyph_string(cr, run->second.face, run->second.glyphs);
    } else {
      pango_layout_set_text(f->layout, text, -1);
      const double top = baseline - double(pango_layout_get_baseline(f->layout)) / PANGO_SCALE;
      cairo_move_to(cr, pos.left(), top);
      pango_cairo_show_layout(cr, f->layout);
    }
    const double width = text_width(text, hFont);
    // A sixteenth of the font size, but at least one pixel: 32 gives 2, and 12 gives 1.
    const double thickness = std::max(1.0, f->font.pointSize() / 16.0);
    auto line = [&](double y) {
      cairo_rectangle(cr, pos.left(), y, width, thickness);
      cairo_fill(cr);
    };
    if (f->decoration & litehtml::font_decoration_underline) line(baseline + thickness);
    if (f->decoration & litehtml::font_decoration_linethrough) line(baseline - f->metrics.x_height / 2.0);
    if (f->decoration & litehtml::font_decoration_overline) line(baseline - f->metrics.ascent);
    cairo_restore(cr);
  }

  // CSS has 96 pixels and 72 points to the inch, so 12 points are 16 pixels.
  int pt_to_px(int pt) const override { return int(std::lround(pt * 96.0 / 72.0)); }
  // Rounded just as contextFor rounds the size it writes into the sheet, so the two agree.
  int get_default_font_size() const override { return int(std::lround(owner_.style_.fontSize)); }
  const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }

  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    cairo_save(cr);
    applyClip(cr);
    const Color c = html_doc::colorOf(marker.color);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    const auto& p = marker.pos;
    const double cx = p.x + p.width / 2.0, cy = p.y + p.height / 2.0, r = std::min(p.width, p.height) / 2.0;
    switch (marker.marker_type) {
      case litehtml::list_style_type_circle:
        cairo_set_line_width(cr, 1);
        // The radius is reduced by half the line width to keep the stroke inside the marker box: a
        // box 6 wide gets radius 2.5, with its outer edge at 3.
        cairo_arc(cr, cx, cy, std::max(0.5, r - 0.5), 0, 2 * M_PI);
        cairo_stroke(cr);
        break;
      case litehtml::list_style_type_square:
        cairo_rectangle(cr, p.x, p.y, p.width, p.height);
        cairo_fill(cr);
        break;
      case litehtml::list_style_type_none:
        break;
      default:
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
  }

  // Makes an address absolute against the given base, or the document's base if that is empty. If
  // either part does not parse, the source text is returned as written. The result is the key into
  // images_, so all lookups must pass through here to match.
  std::string resolve(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl) const {
    const std::string s = src ? src : "";
    std::string base = baseurl && *baseurl ? baseurl : owner_.baseUrl_;
    if (auto b = fnd::Url::parse(base)) {
      if (auto u = fnd::Url::parse(s, *b)) return u->string();
    }
    return s;
  }

  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) override {
    const std::string url = resolve(src, baseurl);
    if (url.empty() || images_.count(url)) return;
    // An empty Image marks the address as requested, so a picture used twice is asked for once.
    // The slot must exist before the request goes out, because setImage ignores addresses without
    // one.
    images_[url] = Image();
    owner_.imageOrder_.push_back(url);
    if (owner_.request_) owner_.request_(url);
  }

  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override {
    auto it = images_.find(resolve(src, baseurl));
    // A picture still on its way measures 0 by 0; setImage marks the layout stale so that the size
    // is asked for again.
    if (it == images_.end() || it->second.isNull()) {
      sz.width = sz.height = 0;
      return;
    }
    const Size s = it->second.size();
    sz.width = int(std::lround(s.width));
    sz.height = int(std::lround(s.height));
  }

  // Adds the outline to the current path and leaves it to the caller to clip or stroke. Corners
  // are circular arcs that take the horizontal radii.
  void roundedRect(cairo_t* cr, const litehtml::position& p, const litehtml::border_radiuses& r) {
    if (!r.top_left_x && !r.top_right_x && !r.bottom_left_x && !r.bottom_right_x) {
      cairo_rectangle(cr, p.x, p.y, p.width, p.height);
      return;
    }
    const double x = p.x, y = p.y, w = p.width, h = p.height;
    auto corner = [&](double cx, double cy, double rad, double a0) {
      if (rad <= 0) {
        cairo_line_to(cr, cx, cy);
        return;
      }
      // Moves from the corner point to the arc's centre, with the start angle telling which corner
      // it is. The top left starts at pi and moves by (+rad, +rad); the bottom right starts at 0
      // and moves by (-rad, -rad).
      const double ox = (a0 == M_PI || a0 == M_PI / 2) ? rad : -rad;
      const double oy = (a0 == M_PI || a0 == -M_PI / 2) ? rad : -rad;
      cairo_arc(cr, cx + ox, cy + oy, rad, a0, a0 + M_PI / 2);
    };
    // Starts apart from any current point, so no stray line leads to the first corner.
    cairo_new_sub_path(cr);
    corner(x, y, r.top_left_x, M_PI);
    corner(x + w, y, r.top_right_x, -M_PI / 2);
    corner(x + w, y + h, r.bottom_right_x, 0);
    corner(x, y + h, r.bottom_left_x, M_PI / 2);
    cairo_close_path(cr);
  }

  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    cairo_save(cr);
    applyClip(cr);
    // Two clips in a row intersect, so colour and image stay inside both the rounded border box
    // and the clip box.
    roundedRect(cr, bg.border_box, bg.border_radius);
    cairo_clip(cr);
    cairo_rectangle(cr, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
    cairo_clip(cr);
    if (bg.color.alpha) {
      const Color c = html_doc::colorOf(bg.color);
      cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
      cairo_paint(cr);
    }
    if (!bg.image.empty()) {
      auto it = images_.find(resolve(bg.image.c_str(), bg.baseurl.c_str()));
      // The size test also keeps the tiling loops finite, since they advance by the image's width
      // and height.
      if (it != images_.end() && !it->second.isNull() && bg.image_size.width > 0 && bg.image_size.height > 0) {
        auto ctx = Context::forCairo(cr);
        const double w = bg.image_size.width, h = bg.image_size.height;
        const Rect first{double(bg.position_x), double(bg.position_y), w, h};
        const auto& clip = bg.clip_box;
        double x0 = first.x(), y0 = first.y(), x1 = first.x(), y1 = first.y();
        const bool rx = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_x;
        const bool ry = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_y;
        // Steps back by whole tiles until the clip's left edge is covered, which keeps the pattern
        // aligned to its position. With position 5, width 20 and a clip from 0 to 50, tiles start
        // at -15, 5, 25 and 45.
        if (rx) {
          while (x0 > clip.x) x0 -= w;
          x1 = clip.right();
        }
        if (ry) {
          while (y0 > clip.y) y0 -= h;
          y1 = clip.bottom();
        }
        for (double y = y0; y <= y1; y += h) {
          // Without horizontal repeat x1 equals x0, so this loop draws one tile.
          for (double x = x0; x <= x1; x += w) ctx->drawImage(it->second, Rect{x, y, w, h});
          if (!ry) break;
        }
      }
    }
    cairo_restore(cr);
  }

  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& b, const litehtml::position& p, bool) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    cairo_save(cr);
    applyClip(cr);
    auto visible = [](const litehtml::border& side) {
      return side.width > 0 && side.style != litehtml::border_style_none && side.style != litehtml::border_style_hidden;
    };
    const bool rounded = b.radius.top_left_x || b.radius.top_right_x || b.radius.bottom_left_x || b.radius.bottom_right_x;
    if (rounded && visible(b.top)) {
      // A rounded box draws one outline in the top border's colour and width.
      const Color c = html_doc::colorOf(b.top.color);
      cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
      cairo_set_line_width(cr, b.top.width);
      litehtml::position inner = p;
      // A stroke is centred on its path, so the path moves in by half the width to keep the line
      // inside the box. A width of 4 shifts it by 2 and takes 4 off each dimension.
      inner.x += b.top.width / 2;
      inner.y += b.top.width / 2;
      inner.width -= b.top.width;
      inner.height -= b.top.width;
      roundedRect(cr, inner, b.radius);
      cairo_stroke(cr);
      cairo_restore(cr);
      return;
    }
    // Each side as a trapezoid, so corners of different colours meet on the diagonal.
    const double l = visible(b.left) ? b.left.width : 0, t = visible(b.top) ? b.top.width : 0;
    const double r = visible(b.right) ? b.right.width : 0, bo = visible(b.bottom) ? b.bottom.width : 0;
    const double x0 = p.x, y0 = p.y, x1 = p.right(), y1 = p.bottom();
    // Fills one side as a closed polygon in its own colour. A hidden side has width 0 and draws
    // nothing, and its neighbours then end square at that corner.
    auto side = [&](const litehtml::border& s, double width, std::initializer_list<std::pair<double, double>> pts) {
      if (width <= 0) return;
      const Color c = html_doc::colorOf(s.color);
      cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
      bool first = true;
      for (auto [x, y] : pts) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
      }
      cairo_close_path(cr);
      cairo_fill(cr);
    };
    // For a box from (0, 0) to (100, 50) with 2 at the sides and 4 on top, this is (0, 0), (100,
    // 0), (98, 4), (2, 4).
    side(b.top, t, {{x0, y0}, {x1, y0}, {x1 - r, y0 + t}, {x0 + l, y0 + t}});
    side(b.bottom, bo, {{x0, y1}, {x1, y1}, {x1 - r, y1 - bo}, {x0 + l, y1 - bo}});
    side(b.left, l, {{x0, y0}, {x0 + l, y0 + t}, {x0 + l, y1 - bo}, {x0, y1}});
    side(b.right, r, {{x1, y0}, {x1 - r, y0 + t}, {x1 - r, y1 - bo}, {x1, y1}});
    cairo_restore(cr);
  }

  void set_caption(const litehtml::tchar_t* caption) override { owner_.title_ = caption ? caption : ""; }
  void set_base_url(const litehtml::tchar_t* base_url) override {
    // Resolved against the base in force, so a relative base address works too. Later images and
    // links use the new value.
    if (base_url && *base_url) owner_.baseUrl_ = resolve(base_url, nullptr);
  }
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  // Opens nothing: it records the absolute address and the element's box for linkAt, which
  // triggered the click.
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override {
    clicked_ = url ? resolve(url, nullptr) : "";
    clickedBox_ = {};
    if (el) {
      const litehtml::position place = el->get_placement();
      clickedBox_ = Rect{double(place.x), double(place.y), double(place.width), double(place.height)};
    }
  }
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
    gchar* out = nullptr;
    if (tt == litehtml::text_transform_uppercase) out = g_utf8_strup(text.c_str(), -1);
    else if (tt == litehtml::text_transform_lowercase) out = g_utf8_strdown(text.c_str(), -1);
    else if (tt == litehtml::text_transform_capitalize && !text.empty()) {
      text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    // Set when GLib returned a new string, which has to be freed with g_free. It may differ in
    // length from the source, so the text is replaced as a whole.
    if (out) {
      text = out;
      g_free(out);
    }
  }
  // Linked style sheets are not fetched: pages shown here carry their CSS inline.
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  // Remembers the rectangle instead of clipping at once, since each drawing callback saves and
  // restores its own cairo state and applies the stack anew.
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) override {
    clips_.push_back(pos);
  }
  void del_clip() override {
    if (!clips_.empty()) clips_.pop_back();
  }
  // Successive clips intersect, so nested boxes narrow the area. Call it between cairo_save and
  // cairo_restore.
  void applyClip(cairo_t* cr) {
    for (const auto& c : clips_) {
      cairo_rectangle(cr, c.x, c.y, c.width, c.height);
      cairo_clip(cr);
    }
  }
  void get_client_rect(litehtml::position& client) const override {
    client.x = 0;
    client.y = 0;
    // The width is negative until the first layout, so during parsing the page sees a width of 0.
    client.width = int(std::max(0.0, owner_.laidWidth_));
    client.height = int(owner_.viewportHeight_);
  }
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    // Null tells litehtml to build its own element for the tag.
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override {
    litehtml::position client;
    get_client_rect(client);
    media.type = litehtml::media_type_screen;
    media.width = client.width;
    media.height = client.height;
    media.device_width = client.width;
    media.device_height = client.height;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "zh";
    culture = "CN";
  }

  HtmlDocument& owner_;
  // Held by pointer so that a FontEntry stays in place when the vector grows.
  std::vector<std::unique_ptr<html_doc::FontEntry>> fonts_;
  // By resolved address; an empty Image means requested but not yet arrived.
  std::map<std::string, Image> images_;
  std::vector<litehtml::position> clips_;
  std::string clicked_;
  Rect clickedBox_;
};

namespace html_document_detail {
// The cast is right because the constructor stores a litehtml::document in this pointer. The
// shared_ptr still destroys it as that type.
litehtml::document* docOf(const std::shared_ptr<void>& p) { return static_cast<litehtml::document*>(p.get()); }
}  // namespace html_document_detail

HtmlDocument::HtmlDocument(const std::string& html, const std::string& baseUrl, const Style& style,
                           ImageRequest request)
    : style_(style), baseUrl_(baseUrl), request_(std::move(request)), container_(std::make_unique<Container>(*this)) {
  // Parsing calls back into the container, which creates fonts, so the lock is taken first. Those
  // callbacks also use the style, base address and request, which are all initialised before this
  // body runs.
  auto lock = detail::lockPango();
  litehtml::document::ptr doc =
      litehtml::document::createFromUTF8(html.c_str(), container_.get(), &html_doc::contextFor(style_));
  doc_ = std::static_pointer_cast<void>(doc);
}

HtmlDocument::~HtmlDocument() {
  auto lock = detail::lockPango();
  // The document goes first because its elements hold fonts through the container and call it
  // while being destroyed. The lock covers both, as freeing the fonts releases Pango objects.
  doc_.reset();
  container_.reset();
}

// Returns the page height for a width rounded down to whole pixels, at least 1: 320.7 is laid out
// as 320. Repeating the same size returns the stored height unless a picture has arrived since.
double HtmlDocument::layout(double width, double viewportHeight) {
  width = std::max(1.0, std::floor(width));
  if (!dirty_ && width == laidWidth_ && viewportHeight == viewportHeight_) return height_;
  auto lock = detail::lockPango();
  // Stored before rendering, because get_client_rect reads both while litehtml lays the page out.
  laidWidth_ = width;
  viewportHeight_ = viewportHeight;
  auto* doc = html_doc::docOf(doc_);
  if (doc) {
    doc->render(int(width));
    height_ = doc->height();
  }
  dirty_ = false;
  return height_;
}

void HtmlDocument::draw(Context& ctx, const Rect& visible) {
  // layout takes the lock itself, so it is called before draw does. This covers a page that has
  // had no layout at all; after setImage the caller runs layout to give the picture its place.
  if (laidWidth_ < 0) layout(visible.width(), visible.height());
  auto lock = detail::lockPango();
  cairo_t* cr = ctx.native();
  if (!cr) return;
  cairo_save(cr);
  // The rectangle is in page coordinates, as the document is drawn at (0, 0) below; scrolling is
  // up to the context's transform.
  cairo_rectangle(cr, visible.x(), visible.y(), visible.width(), visible.height());
  cairo_clip(cr);
  const Color bg = style_.background;
  cairo_set_source_rgba(cr, bg.r, bg.g, bg.b, bg.a);
  cairo_paint(cr);
  if (auto* doc = html_doc::docOf(doc_)) {
    // The extra pixel makes up for rounding the origin down. From 0.5 with width 10 the view ends
    // at 10.5, and 0 + 10 would miss the last half pixel.
    litehtml::position clip(int(std::floor(visible.x())), int(std::floor(visible.y())),
                            int(std::ceil(visible.width())) + 1, int(std::ceil(visible.height())) + 1);
    // A clip left from an earlier pass would narrow everything drawn in this one.
    container_->clips_.clear();
    doc->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, &clip);
  }
  cairo_restore(cr);
}

// Finds the link by sending move, press and release at the point; the release makes litehtml call
// on_anchor_click, whose record is returned. Before the first layout there are no boxes to hit, so
// the answer is empty.
std::string HtmlDocument::linkAt(Point p, Rect* box) {
  auto* doc = html_doc::docOf(doc_);
  if (!doc || laidWidth_ < 0) return "";
  auto lock = detail::lockPango();
  litehtml::position::vector redraw;
  // Emptied first, so a point without a link does not return the previous one.
  container_->clicked_.clear();
  const int x = int(std::floor(p.x)), y = int(std::floor(p.y));
  doc->on_mouse_over(x, y, x, y, redraw);
  doc->on_lbutton_down(x, y, x, y, redraw);
  doc->on_lbutton_up(x, y, x, y, redraw);
  // Takes back the hover state that the simulated move set. The redraw areas are not used.
  doc->on_mouse_leave(redraw);
  if (box) *box = container_->clickedBox_;
  return container_->clicked_;
}

// False both for an address the page did not ask for and for one still pending.
bool HtmlDocument::imageArrived(const std::string& url) const {
  auto it = container_->images_.find(url);
  return it != container_->images_.end() && !it->second.isNull();
}

// The address must be the one passed to the request callback, since that is the key in images_;
// others are ignored. The stored height is then stale, and the next layout measures the page with
// the real picture size.
void HtmlDocument::setImage(const std::string& url, const Image& image) {
  auto it = container_->images_.find(url);
  if (it == container_->images_.end()) return;
  it->second = image;
  dirty_ = true;
}

}  // namespace gfx
