#include "Graphics/Font.h"

#include "Graphics/FontInternal.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace gfx {
namespace {

constexpr const char* kCjkSans = "Noto Sans CJK SC";
constexpr const char* kCjkMono = "Noto Sans Mono CJK SC";
constexpr const char* kCjkSerif = "Noto Serif CJK SC";
// Metrics are read at this size and divided down, so that no rounding shows at small sizes.
constexpr double kMetricsSize = 1000;

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return out;
}

std::string withoutSpaces(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != ' ' && c != '_') out += c;
  }
  return out;
}

int pangoWeight(FontWeight w) {
  switch (w) {
    case FontWeight::Light: return PANGO_WEIGHT_LIGHT;
    case FontWeight::Medium: return PANGO_WEIGHT_MEDIUM;
    case FontWeight::Bold: return PANGO_WEIGHT_BOLD;
    case FontWeight::Regular: break;
  }
  return PANGO_WEIGHT_NORMAL;
}

FontWeight weightFromFontconfig(int w) {
  if (w <= FC_WEIGHT_LIGHT) return FontWeight::Light;
  if (w <= FC_WEIGHT_REGULAR) return FontWeight::Regular;
  if (w < FC_WEIGHT_SEMIBOLD) return FontWeight::Medium;
  return FontWeight::Bold;
}

struct FaceChoice {
  std::string family;
  FontWeight weight = FontWeight::Regular;
  bool italic = false;
};

struct Style {
  FontWeight weight = FontWeight::Regular;
  bool italic = false;
};

// Style suffixes of the platform's font names ("-BoldItalicMT"), lower case.
const std::map<std::string, Style>& styleSuffixes() {
  static const std::map<std::string, Style> table = {
      {"", {}},
      {"regular", {}},
      {"roman", {}},
      {"book", {}},
      {"mt", {}},
      {"psmt", {}},
      {"bold", {FontWeight::Bold, false}},
      {"boldmt", {FontWeight::Bold, false}},
      {"boldpsmt", {FontWeight::Bold, false}},
      {"semibold", {FontWeight::Bold, false}},
      {"heavy", {FontWeight::Bold, false}},
      {"black", {FontWeight::Bold, false}},
      {"condensedbold", {FontWeight::Bold, false}},
      {"italic", {FontWeight::Regular, true}},
      {"italicmt", {FontWeight::Regular, true}},
      {"italicpsmt", {FontWeight::Regular, true}},
      {"oblique", {FontWeight::Regular, true}},
      {"bolditalic", {FontWeight::Bold, true}},
      {"bolditalicmt", {FontWeight::Bold, true}},
      {"bolditalicpsmt", {FontWeight::Bold, true}},
      {"boldoblique", {FontWeight::Bold, true}},
      {"medium", {FontWeight::Medium, false}},
      {"mediumitalic", {FontWeight::Medium, true}},
      {"light", {FontWeight::Light, false}},
      {"lightitalic", {FontWeight::Light, true}},
      {"lightoblique", {FontWeight::Light, true}},
      {"ultralight", {FontWeight::Light, false}},
      {"thin", {FontWeight::Light, false}},
  };
  return table;
}

enum class Role { Sans, Mono, Serif };

// Base names (lower case, no spaces) of the platform's families, by the kind of installed family
// that stands in for them.
const std::map<std::string, Role>& knownBases() {
  static const std::map<std::string, Role> table = {
      {"system", Role::Sans},          {".sfuitext", Role::Sans},      {".sfuidisplay", Role::Sans},
      {"helvetica", Role::Sans},       {"helveticaneue", Role::Sans},  {"arial", Role::Sans},
      {"arialmt", Role::Sans},         {"pingfangsc", Role::Sans},     {"pingfangtc", Role::Sans},
      {"pingfanghk", Role::Sans},      {"stheitisc", Role::Sans},      {"stheititc", Role::Sans},
      {"heitisc", Role::Sans},         {"heititc", Role::Sans},        {"hiraginosansgb", Role::Sans},
      {"verdana", Role::Sans},         {"trebuchetms", Role::Sans},    {"avenir", Role::Sans},
      {"avenirnext", Role::Sans},      {"gillsans", Role::Sans},       {"applesdgothicneo", Role::Sans},
      {"courier", Role::Mono},         {"couriernew", Role::Mono},     {"couriernewpsmt", Role::Mono},
      {"menlo", Role::Mono},           {"monaco", Role::Mono},         {"times", Role::Serif},
      {"timesnewroman", Role::Serif},  {"timesnewromanpsmt", Role::Serif}, {"georgia", Role::Serif},
      {"stsongti-sc", Role::Serif},    {"songti", Role::Serif},        {"stsong", Role::Serif},
  };
  return table;
}

struct UnitMetricsKey {
  std::string family;
  FontWeight weight;
  bool italic;
  bool operator<(const UnitMetricsKey& o) const {
    return std::tie(family, weight, italic) < std::tie(o.family, o.weight, o.italic);
  }
};

// Process-wide state behind fonts and text layout. Created on first use and never destroyed, so
// that drawing from other threads during exit finds it intact.
struct Engine {
  std::recursive_mutex mutex;
  PangoFontMap* fontMap = nullptr;
  PangoContext* context = nullptr;
  std::unordered_map<std::string, PangoFontDescription*> descriptions;
  std::map<UnitMetricsKey, FontMetrics> unitMetrics;
  std::map<std::string, FaceChoice> aliases;  // lower-case name -> face
  std::set<std::string> families;           // lower-case installed family names
  std::map<std::string, std::string> familyCase;  // lower case -> as installed
  bool familiesLoaded = false;
  std::string systemFamily;
  std::string monoFamily;
  std::string serifFamily;

  Engine() { createContext(); }

  void createContext() {
    // A fresh font map sees fonts added to fontconfig since the last one was made.
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* ctx = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx, options);
    cairo_font_options_destroy(options);
    // Unrounded glyph positions: widths scale exactly with the drawing context's scale.
    pango_context_set_round_glyph_positions(ctx, FALSE);
    pango_context_set_language(ctx, pango_language_from_string("zh-cn"));
    pango_context_set_base_dir(ctx, PANGO_DIRECTION_LTR);
    // Layouts made earlier keep their own references to the old context and map.
    if (context) g_object_unref(context);
    if (fontMap) g_object_unref(fontMap);
    fontMap = map;
    context = ctx;
  }

  void loadFamilies() {
    if (familiesLoaded) return;
    familiesLoaded = true;
    families.clear();
    familyCase.clear();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    if (set) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n) {
          std::string family = reinterpret_cast<const char*>(name);
          families.insert(lower(family));
          familyCase.emplace(lower(family), family);
        }
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    auto pick = [&](const char* preferred, const std::string& fallback) {
      return families.count(lower(preferred)) ? std::string(preferred) : fallback;
    };
    systemFamily = pick(kCjkSans, "sans-serif");
    monoFamily = pick(kCjkMono, "monospace");
    serifFamily = pick(kCjkSerif, systemFamily);
  }

  bool installed(std::string_view family) {
    loadFamilies();
    return families.count(lower(family)) > 0;
  }

  std::string installedCase(std::string_view family) {
    loadFamilies();
    auto it = familyCase.find(lower(family));
    return it == familyCase.end() ? std::string(family) : it->second;
  }

  // Family list for Pango: the face's family, then the CJK family so that Chinese in a Latin
  // font still shows. The emoji font is not listed: it also carries digits (the key-cap bases),
  // which would then be drawn as emoji; fontconfig's fallback finds it for emoji characters.
  std::string familyList(const std::string& family) {
    loadFamilies();
    std::string list = family;
    if (lower(family) != lower(systemFamily)) list += "," + systemFamily;
    return list;
  }

  PangoFontDescription* describe(const std::string& family, FontWeight weight, bool italic, double size) {
    char key[64];
    std::snprintf(key, sizeof key, "|%d|%d|%.4f", int(weight), int(italic), size);
    std::string k = family + key;
    auto it = descriptions.find(k);
    if (it != descriptions.end()) return it->second;
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, familyList(family).c_str());
    pango_font_description_set_weight(d, PangoWeight(pangoWeight(weight)));
    pango_font_description_set_style(d, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(d, std::max(1.0, std::round(size * PANGO_SCALE)));
    descriptions.emplace(std::move(k), d);
    return d;
  }

  FontMetrics metricsPerPoint(const std::string& family, FontWeight weight, bool italic) {
    UnitMetricsKey key{family, weight, italic};
    auto it = unitMetrics.find(key);
    if (it != unitMetrics.end()) return it->second;
    FontMetrics m;
    // The primary face alone: with a family list Pango may answer a fallback face.
    PangoFontDescription* desc = pango_font_description_copy(describe(family, weight, italic, kMetricsSize));
    pango_font_description_set_family(desc, family.c_str());
    PangoFont* font = pango_font_map_load_font(fontMap, context, desc);
    pango_font_description_free(desc);
    if (font) {
      hb_font_t* pangoHb = pango_font_get_hb_font(font);
      hb_face_t* face = pangoHb ? hb_font_get_face(pangoHb) : nullptr;
      double upem = face ? hb_face_get_upem(face) : 0;
      if (face && upem > 0) {
        // A font of the face at its design scale: positions come back in font units.
        hb_font_t* unit = hb_font_create(face);
        hb_font_extents_t ext{};
        hb_font_get_h_extents(unit, &ext);
        hb_position_t cap = 0, x = 0;
        hb_ot_metrics_get_position_with_fallback(unit, HB_OT_METRICS_TAG_CAP_HEIGHT, &cap);
        hb_ot_metrics_get_position_with_fallback(unit, HB_OT_METRICS_TAG_X_HEIGHT, &x);
        hb_font_destroy(unit);
        m.ascender = ext.ascender / upem;
        m.descender = ext.descender / upem;
        m.leading = std::max(0, ext.line_gap) / upem;
        m.capHeight = cap / upem;
        m.xHeight = x / upem;
      } else {
        PangoFontMetrics* pm = pango_font_get_metrics(font, nullptr);
        m.ascender = pango_font_metrics_get_ascent(pm) / double(PANGO_SCALE) / kMetricsSize;
        m.descender = -pango_font_metrics_get_descent(pm) / double(PANGO_SCALE) / kMetricsSize;
        m.capHeight = m.ascender * 0.7;
        m.xHeight = m.ascender * 0.5;
        pango_font_metrics_unref(pm);
      }
      g_object_unref(font);
    }
    unitMetrics.emplace(key, m);
    return m;
  }

  // Resolves a platform name. `known` tells whether the name was recognised.
  FaceChoice resolve(std::string_view name, bool* known) {
    loadFamilies();
    std::string full = lower(name);
    if (auto it = aliases.find(full); it != aliases.end()) {
      if (known) *known = true;
      return it->second;
    }
    if (families.count(full)) {
      if (known) *known = true;
      return {installedCase(name), FontWeight::Regular, false};
    }
    std::string base = full, suffix;
    if (size_t dash = full.rfind('-'); dash != std::string::npos && dash > 0) {
      base = full.substr(0, dash);
      suffix = full.substr(dash + 1);
    }
    Style style;
    bool suffixKnown = false;
    if (auto s = styleSuffixes().find(suffix); s != styleSuffixes().end()) {
      style = s->second;
      suffixKnown = true;
    }
    auto role = knownBases().find(withoutSpaces(base));
    if (role == knownBases().end() && !suffix.empty()) {
      // "Helvetica-Foo": an unknown suffix on a known family, or a name with a dash of its own.
      role = knownBases().find(withoutSpaces(full));
      if (role != knownBases().end()) style = {}, suffixKnown = true;
    }
    if (role != knownBases().end()) {
      if (known) *known = true;
      const std::string& family = role->second == Role::Mono    ? monoFamily
                                  : role->second == Role::Serif ? serifFamily
                                                                : systemFamily;
      return {family, style.weight, style.italic};
    }
    if (known) *known = false;
    // Unknown family: the system font, keeping a recognised style so that a missing bundled
    // "Something-Bold" still shows bold.
    if (suffixKnown) return {systemFamily, style.weight, style.italic};
    return {systemFamily, FontWeight::Regular, false};
  }

  bool addFontFile(const std::string& path, std::string_view alias) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const FcChar8* file = reinterpret_cast<const FcChar8*>(path.c_str());
    if (!FcConfigAppFontAddFile(nullptr, file)) return false;
    // Read back the family and style of the face(s) the file holds.
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FILE, FcTypeString, file, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_INDEX, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    FaceChoice face;
    int bestIndex = -1;
    if (set) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
        if (bestIndex >= 0 && index >= bestIndex) continue;  // the first face of a collection
        bestIndex = index;
        face.family = reinterpret_cast<const char*>(family);
        face.weight = weightFromFontconfig(weight);
        face.italic = slant != FC_SLANT_ROMAN;
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (face.family.empty()) return false;
    std::string key = alias.empty() ? lower(std::filesystem::path(path).stem().string()) : lower(alias);
    aliases[key] = face;
    familiesLoaded = false;
    unitMetrics.clear();
    createContext();
    return true;
  }
};

Engine& engine() {
  static Engine* e = new Engine();
  return *e;
}

}  // namespace

// The leak checker of sanitizer builds is told about outside libraries whose own allocations it
// cannot account for at exit. This is the one list of them:
//  - Fontconfig keeps the values of its patterns as offsets from the pattern rather than as
//    pointers, so the checker cannot follow them and reports fontconfig's caches (held by the
//    font map) as leaked.
//  - Mesa's GL ES driver (the video views draw with it through EGL, Platform/Media) keeps
//    driver-wide state for the run - the display, its screen, compiled shader and type caches -
//    which it never frees; only frames inside Mesa's own libraries match.
//  - The per-thread state of worker threads still running when the program ends: the crypto
//    library's thread state, the runtime's list of thread-local destructors and the dispatch
//    queues' stack of the queues a thread runs, the date and number formatters a thread keeps
//    for the common formatting functions. The checker at times does not reach a running
//    thread's thread-local storage and reports what only it holds.
// The definition is weak: a program with a suppression list of its own replaces it (and should
// keep these lines).
extern "C" __attribute__((weak, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libglapi.so\n"
         "leak:swrast_dri.so\n"
         "leak:CRYPTO_zalloc\n"
         "leak:__cxa_thread_atexit_impl\n"
         "leak:fnd::DispatchQueue::runBlock*Scope::Scope\n"
         "leak:CommonFormatFunc.cpp\n";
}

namespace detail {

PangoLock lockPango() { return PangoLock(engine().mutex); }

PangoContext* pangoContext() { return engine().context; }

const PangoFontDescription* fontDescription(const Font& font) {
  return engine().describe(font.family(), font.weight(), font.isItalic(), font.pointSize());
}

}  // namespace detail

Font::Font() : Font(systemFont(17)) {}

Font::Font(std::string name, std::string family, double size, FontWeight weight, bool italic)
    : name_(std::move(name)), family_(std::move(family)), weight_(weight), italic_(italic) {
  size_ = std::isfinite(size) && size > 0 ? size : 0;
  auto lock = detail::lockPango();
  unit_ = engine().metricsPerPoint(family_, weight_, italic_);
}

namespace {

// "System", "System-Bold", "System-LightItalic"...: names that font() maps back to the face.
std::string systemName(FontWeight weight, bool italic) {
  static const char* weights[] = {"Light", "", "Medium", "Bold"};
  std::string style = std::string(weights[int(weight)]) + (italic ? "Italic" : "");
  return style.empty() ? "System" : "System-" + style;
}

bool isSystemName(const std::string& name) { return name.rfind("System", 0) == 0; }

}  // namespace

Font Font::systemFont(double size, FontWeight weight) {
  std::string family;
  {
    auto lock = detail::lockPango();
    engine().loadFamilies();
    family = engine().systemFamily;
  }
  return Font(systemName(weight, false), family, size, weight, false);
}

Font Font::boldSystemFont(double size) { return systemFont(size, FontWeight::Bold); }

Font Font::italicSystemFont(double size) { return systemFont(size).withItalic(true); }

Font Font::font(std::string_view name, double size) {
  FaceChoice face;
  {
    auto lock = detail::lockPango();
    face = engine().resolve(name, nullptr);
  }
  return Font(std::string(name), face.family, size, face.weight, face.italic);
}

bool Font::isKnownName(std::string_view name) {
  auto lock = detail::lockPango();
  bool known = false;
  engine().resolve(name, &known);
  return known;
}

Font Font::withSize(double size) const {
  Font f = *this;
  f.size_ = std::isfinite(size) && size > 0 ? size : 0;
  return f;
}

Font Font::withWeight(FontWeight weight) const {
  return Font(isSystemName(name_) ? systemName(weight, italic_) : name_, family_, size_, weight, italic_);
}

Font Font::withItalic(bool italic) const {
  return Font(isSystemName(name_) ? systemName(weight_, italic) : name_, family_, size_, weight_, italic);
}

FontMetrics Font::metrics() const {
  return {ascender(), descender(), leading(), capHeight(), xHeight()};
}

std::string Font::description() const {
  std::string s = family_;
  static const char* weights[] = {" Light", "", " Medium", " Bold"};
  s += weights[int(weight_)];
  if (italic_) s += " Italic";
  char size[32];
  std::snprintf(size, sizeof size, " %g", size_);
  return s + size;
}

bool Font::operator==(const Font& other) const {
  return family_ == other.family_ && size_ == other.size_ && weight_ == other.weight_ &&
         italic_ == other.italic_;
}

namespace font_detail {
std::atomic<uint64_t> registeredFontFiles{0};
}  // namespace font_detail

uint64_t detail::fontFileGeneration() { return font_detail::registeredFontFiles.load(std::memory_order_acquire); }

bool Font::registerFontFile(const std::string& path, std::string_view alias) {
  auto lock = detail::lockPango();
  if (!engine().addFontFile(path, alias)) return false;
  font_detail::registeredFontFiles.fetch_add(1, std::memory_order_acq_rel);
  return true;
}

int Font::registerFontsInFolder(const std::string& folder) {
  std::error_code ec;
  std::vector<std::string> files;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string ext = lower(it->path().extension().string());
    if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  int count = 0;
  for (const std::string& f : files) count += registerFontFile(f) ? 1 : 0;
  return count;
}

bool Font::setFamilyForName(std::string_view name, std::string_view family, FontWeight weight, bool italic) {
  auto lock = detail::lockPango();
  Engine& e = engine();
  if (!e.installed(family)) return false;
  e.aliases[lower(name)] = {e.installedCase(family), weight, italic};
  return true;
}

std::string Font::systemFamily() {
  auto lock = detail::lockPango();
  engine().loadFamilies();
  return engine().systemFamily;
}

bool Font::isFamilyInstalled(std::string_view family) {
  auto lock = detail::lockPango();
  return engine().installed(family);
}

}  // namespace gfx
