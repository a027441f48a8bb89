/*
 * Turns short line-by-line drawing texts into bitmaps and serves them by image name. A name is
 * mapped to a source by sourceForName, loadSource and parse turn the text into a list of
 * statements, and draw replays that list in order on a bitmap context. image() puts cheaper
 * lookups in front of this path and keeps what it finds, while renderAll runs the same parsing and
 * drawing over a folder and writes files under names that image() can look up. One mutex guards
 * both the picture cache and the built folder setting, and it is not held while a picture is
 * loaded or drawn.
 */
#include "ShellArtwork.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <charconv>
#include <map>
#include <mutex>
#include <numbers>
#include <sstream>

#include "CMLogMessage.h"
#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Graphics/Context.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk::ShellArtwork {

namespace shell_artwork_detail {

// Used both for drawing and for loading the built files. The "@2x" in the file names is written
// out separately and has to agree with it.
constexpr double kScale = 2;
constexpr const char* kFolder = "ShellArtwork";

// Blanks and commas both separate, and runs of them give no empty tokens: "M 1,2" and "M 1 2" both
// give M, 1, 2.
std::vector<std::string> tokens(std::string_view line) {
  std::vector<std::string> out;
  std::string current;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // "# ..." is a comment; "#RRGGBB" is a colour.
    if (c == '#' && current.empty() && (i + 1 == line.size() || std::isspace(static_cast<unsigned char>(line[i + 1]))))
      break;
    if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
      if (!current.empty()) out.push_back(std::move(current));
      // The push above may have moved the string away, which leaves its content unspecified, so it
      // is cleared before the next token.
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) out.push_back(std::move(current));
  return out;
}

// The whole token must be a number: "12" gives 12, while "12px" stops before the end and gives
// nothing. from_chars also ignores the locale, so the decimal sign is the point on every machine.
std::optional<double> number(const std::string& token) {
  double value = 0;
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// How many numbers follow each path command, or -1 for an unknown letter. readShape uses it to
// consume tokens and addShape to step through the stored numbers, so a new command needs an entry
// here and a case in addShape.
int argumentsOf(char command) {
  switch (command) {
    case 'M':
    case 'L':
      return 2;
    case 'Q':
      return 4;
    case 'C':
      return 6;
    case 'Z':
      return 0;
    default:
      return -1;
  }
}

// Reads a shape from tokens[at...]; an error text when it is malformed.
std::string readShape(const std::vector<std::string>& t, size_t at, Statement& s) {
  // The message reads t[at - 1], so `at` must be at least 1; parse passes 1, just after the
  // keyword.
  if (at >= t.size()) return "expected a shape after '" + t[at - 1] + "', found the end of the line";
  const std::string& kind = t[at];
  // Appends to s.numbers and then checks the total, so the statement must arrive without numbers.
  auto readNumbers = [&](size_t from, size_t minCount, size_t maxCount) -> std::string {
    for (size_t i = from; i < t.size(); ++i) {
      auto v = number(t[i]);
      if (!v) return "expected a number, found '" + t[i] + "'";
      s.numbers.push_back(*v);
    }
    if (s.numbers.size() < minCount || s.numbers.size() > maxCount)
      return "'" + kind + "' takes " + std::to_string(minCount) +
             (minCount == maxCount ? "" : " or " + std::to_string(maxCount)) + " numbers, found " +
             std::to_string(s.numbers.size());
    return {};
  };
  if (kind == "circle") {
    s.shape = Statement::Shape::Circle;
    return readNumbers(at + 1, 3, 3);
  }
  if (kind == "rect") {
    s.shape = Statement::Shape::Rect;
    return readNumbers(at + 1, 4, 5);
  }
  if (kind == "arc") {
    s.shape = Statement::Shape::Arc;
    return readNumbers(at + 1, 5, 5);
  }
  if (kind != "path") return "expected path, circle, rect or arc, found '" + kind + "'";
  s.shape = Statement::Shape::Path;
  size_t i = at + 1;
  // Each group of numbers needs its own letter. "M 2 3 L 8 3 Z" stores commands M, L, Z and
  // numbers 2, 3, 8, 3, while "L 1 2 3 4" after an M fails at "3", which is not a command.
  while (i < t.size()) {
    const std::string& cmd = t[i];
    const int args = cmd.size() == 1 ? argumentsOf(cmd[0]) : -1;
    if (args < 0) return "expected a path command (M L C Q Z), found '" + cmd + "'";
    if (s.commands.empty() && cmd[0] != 'M') return "a path starts with M, found '" + cmd + "'";
    s.commands.push_back(cmd[0]);
    ++i;
    for (int k = 0; k < args; ++k, ++i) {
      if (i >= t.size()) return "'" + cmd + "' takes " + std::to_string(args) + " numbers, found the end of the line";
      auto v = number(t[i]);
      if (!v) return "expected a number after '" + cmd + "', found '" + t[i] + "'";
      s.numbers.push_back(*v);
    }
  }
  if (s.commands.empty()) return "an empty path";
  return {};
}

// Only adds to the context's current path; draw() begins the path and paints it. The numbers are
// indexed without checks, so a statement must hold the counts that readShape enforces.
void addShape(gfx::Context& ctx, const Statement& s) {
  const auto& n = s.numbers;
  switch (s.shape) {
    case Statement::Shape::Circle:
      // Centre and radius become the enclosing square: "circle 12 12 5" gives origin 7, 7 and
      // sides of 10.
      ctx.addEllipseInRect({n[0] - n[2], n[1] - n[2], 2 * n[2], 2 * n[2]});
      return;
    case Statement::Shape::Rect:
      if (n.size() == 5 && n[4] > 0)
        ctx.addRoundedRect({n[0], n[1], n[2], n[3]}, n[4]);
      else
        ctx.addRect({n[0], n[1], n[2], n[3]});
      return;
    case Statement::Shape::Arc: {
      // Sources give degrees and the context takes radians, so 90 becomes pi / 2.
      const double k = std::numbers::pi / 180;
      ctx.addArc({n[0], n[1]}, n[2], n[3] * k, n[4] * k, false);
      return;
    }
    case Statement::Shape::Path: {
      // Position of the current command's first number. For M, L, Z it is 0, 2 and 4, as each
      // round adds that command's argument count.
      size_t at = 0;
      for (char c : s.commands) {
        switch (c) {
          case 'M':
            ctx.moveTo(n[at], n[at + 1]);
            break;
          case 'L':
            ctx.lineTo(n[at], n[at + 1]);
            break;
          case 'Q':
            ctx.addQuadCurve({n[at], n[at + 1]}, {n[at + 2], n[at + 3]});
            break;
          case 'C':
            ctx.addCurve({n[at], n[at + 1]}, {n[at + 2], n[at + 3]}, {n[at + 4], n[at + 5]});
            break;
          case 'Z':
            ctx.closePath();
            break;
        }
        at += static_cast<size_t>(argumentsOf(c));
      }
      return;
    }
  }
}

std::string lastComponent(std::string_view name) {
  if (auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  std::string out(name);
  for (const char* tail : {".png", ".jpg"}) {
    const std::string t = tail;
    if (out.size() > t.size() && out.compare(out.size() - t.size(), t.size(), t) == 0) out.resize(out.size() - t.size());
  }
  if (out.size() > 3 && out.compare(out.size() - 3, 3, "@2x") == 0) out.resize(out.size() - 3);
  return out;
}

// Exactly one digit is accepted: "tb0" matches, "tb10" does not.
bool isTabSource(std::string_view source) {
  return source.size() == 3 && (source.starts_with("tb") || source.starts_with("sb")) &&
         std::isdigit(static_cast<unsigned char>(source[2]));
}

struct Cache {
  std::mutex mutex;
  std::map<std::string, gfx::Image> images;
};

// The object is never destroyed, so it can still be used by code that runs while statics are torn
// down at exit.
Cache& cache() {
  static Cache* c = new Cache();
  return *c;
}

}  // namespace shell_artwork_detail

// One pass that stops at the first error and then gives no source at all. Ink and width belong to
// the whole picture, so their last line wins even for shapes above it; paint is copied into each
// statement and affects only the shapes below it.
ParseResult parse(std::string_view text) {
  namespace d = shell_artwork_detail;
  Source source;
  bool sized = false;
  std::optional<gfx::Color> paint;
  int lineNo = 0;
  std::string line;
  std::istringstream in{std::string(text)};
  auto fail = [&](const std::string& what) {
    return ParseResult{std::nullopt, "line " + std::to_string(lineNo) + ": " + what};
  };
  while (std::getline(in, line)) {
    ++lineNo;
    const auto t = d::tokens(line);
    // Blank and comment lines are skipped after being counted, so error texts carry the line
    // number of the file.
    if (t.empty()) continue;
    const std::string& key = t[0];
    if (!sized && key != "size") return fail("expected 'size W H' first, found '" + key + "'");
    if (key == "size") {
      if (t.size() != 3) return fail("'size' takes 2 numbers, found " + std::to_string(t.size() - 1));
      auto w = d::number(t[1]), h = d::number(t[2]);
      if (!w || !h || *w <= 0 || *h <= 0 || *w > 512 || *h > 512)
        return fail("'size' takes two numbers in 1..512, found '" + t[1] + " " + t[2] + "'");
      source.size = {*w, *h};
      // A later 'size' line is accepted too and replaces this one.
      sized = true;
    } else if (key == "ink") {
      if (t.size() != 2) return fail("'ink' takes 'theme' or a colour");
      if (t[1] == "theme") {
        source.ink.reset();
      } else if (auto c = gfx::Color::fromHex(t[1])) {
        source.ink = *c;
      } else {
        return fail("expected 'theme' or #RRGGBB[AA] after 'ink', found '" + t[1] + "'");
      }
    } else if (key == "paint") {
      if (t.size() != 2) return fail("'paint' takes 'ink' or a colour");
      if (t[1] == "ink") {
        paint.reset();
      } else if (auto c = gfx::Color::fromHex(t[1])) {
        paint = *c;
      } else {
        return fail("expected 'ink' or #RRGGBB[AA] after 'paint', found '" + t[1] + "'");
      }
    } else if (key == "width") {
      auto w = t.size() == 2 ? d::number(t[1]) : std::nullopt;
      if (!w || *w <= 0) return fail("'width' takes one positive number");
      source.strokeWidth = *w;
    } else if (key == "stroke" || key == "fill" || key == "selfill" || key == "selcut") {
      Statement s;
      s.mode = key == "stroke"    ? Statement::Mode::Stroke
               : key == "fill"    ? Statement::Mode::Fill
               : key == "selfill" ? Statement::Mode::SelectedFill
                                  : Statement::Mode::SelectedCut;
      if (auto error = d::readShape(t, 1, s); !error.empty()) return fail(error);
      // A copy, so a later 'paint' line leaves this statement alone. Without paint the colour
      // stays open until draw() receives the ink.
      s.paint = paint;
      source.statements.push_back(std::move(s));
    } else {
      return fail("expected size, ink, paint, width, stroke, fill, selfill or selcut, found '" + key + "'");
    }
  }
  if (!sized) return ParseResult{std::nullopt, "line " + std::to_string(lineNo) + ": no 'size' statement"};
  return ParseResult{std::move(source), {}};
}

// Statements are painted in source order and later ones cover or cut earlier ones, so their order
// must be kept.
gfx::Image draw(const Source& source, gfx::Color ink, bool selected) {
  gfx::Context ctx(source.size, shell_artwork_detail::kScale);
  ctx.setStrokeColor(ink);
  ctx.setFillColor(ink);
  ctx.setLineWidth(source.strokeWidth);
  ctx.setLineCap(gfx::LineCap::Round);
  ctx.setLineJoin(gfx::LineJoin::Round);
  for (const auto& s : source.statements) {
    // A statement's own paint wins over the ink, so its colour is the same in the normal and the
    // selected form.
    const gfx::Color colour = s.paint ? *s.paint : ink;
    ctx.setStrokeColor(colour);
    ctx.setFillColor(colour);
    ctx.beginPath();
    shell_artwork_detail::addShape(ctx, s);
    // An unselected SelectedFill falls through to the stroke below and becomes an outline.
    const bool solid = s.mode == Statement::Mode::Fill || (s.mode == Statement::Mode::SelectedFill && selected);
    const bool cut = s.mode == Statement::Mode::SelectedCut && selected;
    // Clear erases the pixels under the stroke whatever the colour, so it cuts only into
    // statements already drawn. The mode is put back afterwards, or every following statement
    // would erase as well.
    if (cut) ctx.setBlendMode(gfx::BlendMode::Clear);
    if (solid)
      ctx.fillPath();
    else
      ctx.strokePath();
    if (cut) ctx.setBlendMode(gfx::BlendMode::Normal);
  }
  return ctx.makeImage();
}

// "db_tb0_sel" loses "_sel", then "db_", and gives source "tb0", selected. "lf_arrow.png" has
// "arrow" after its underscore, which is no tab source, so the full "lf_arrow" stays.
SourceRef sourceForName(std::string_view name) {
  std::string base = shell_artwork_detail::lastComponent(name);
  SourceRef ref;
  if (base.size() > 4 && base.compare(base.size() - 4, 4, "_sel") == 0) {
    ref.selected = true;
    base.resize(base.size() - 4);
  }
  // "<prefix>_<source>": a theme-coloured source is shared by every theme.
  if (auto us = base.find('_'); us != std::string::npos) {
    const std::string rest = base.substr(us + 1);
    if (shell_artwork_detail::isTabSource(rest)) {
      ref.source = rest;
      return ref;
    }
  }
  // Only tab names have a selected form here. For other names "_sel" is part of the name and is
  // put back: "star_sel" gives source "star_sel", not selected.
  if (ref.selected) base += "_sel";
  ref.selected = false;
  ref.source = base;
  return ref;
}

namespace shell_artwork_detail {

// Worked out on first use and afterwards changed only by setBuiltFolder. Callers hold the cache
// mutex while they use the reference. Without a build folder the setting is empty, and image()
// then skips the built files.
std::string& builtFolderSetting() {
  // Where the build step draws them: its Resources/ShellArtwork.
  static auto* folder = new std::string([] {
    const std::string build = fnd::compiledBuildFolder();
    return build.empty() ? std::string() : fnd::fs::joinPath(build, "Resources/ShellArtwork");
  }());
  return *folder;
}

// The theme prefix a name carries ("db_tb0" -> "db"); empty when none.
std::string prefixOf(std::string_view name) {
  const std::string base = lastComponent(name);
  const size_t us = base.find('_');
  return us == std::string::npos ? std::string() : base.substr(0, us);
}

// The ink of a theme-coloured picture: the named theme's, else the current theme's, else grey.
gfx::Color themeInkFor(const std::string& name, bool selected) {
  // "lf_arrow" yields the prefix "lf"; when no theme ink has that prefix, the current theme
  // decides below.
  const std::string prefix = prefixOf(name);
  for (const ThemeInk& ink : themeInks())
    if (ink.prefix == prefix) return selected ? ink.selected : ink.normal;
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(selected ? 202 : 201).value_or(gfx::Color::gray()) : gfx::Color::gray();
}

// `error` is written only on failure. renderAll relies on this, as it passes its result's error
// for each source in turn.
std::optional<Source> loadSource(const std::string& path, std::string& error) {
  auto text = fnd::fs::readText(path);
  if (!text) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  ParseResult parsed = parse(*text);
  if (!parsed.source) error = path + ": " + parsed.error;
  return std::move(parsed.source);
}

}  // namespace shell_artwork_detail

std::vector<ThemeInk> themeInks() {
  // Built on the first call and kept for the life of the process, so the theme files are read
  // once.
  static const std::vector<ThemeInk> inks = [] {
    std::vector<ThemeInk> out;
    auto add = [&out](std::shared_ptr<YRKThemeStyleBase> style, const std::string& file) {
      if (auto path = fnd::Bundle::main().pathForResource(file, "strings")) style->setThemeConfig(fnd::plist::readFile(*path));
      // Grey and blue stand in for a colour the style does not give, so each theme still gets a
      // complete entry.
      out.push_back({style->iconPrefix(), style->colorWithID(201).value_or(gfx::Color::gray()),
                     style->colorWithID(202).value_or(gfx::Color::blue())});
    };
    add(std::make_shared<YRKUIThemeDarkBlack>(), "ThemeDarkBlack");
    add(std::make_shared<YRKUIThemeLightPlain>(), "ThemeLightPlain");
    return out;
  }();
  return inks;
}

std::string builtFolder() {
  std::lock_guard lock(shell_artwork_detail::cache().mutex);
  return shell_artwork_detail::builtFolderSetting();
}

void setBuiltFolder(std::string folder) {
  std::lock_guard lock(shell_artwork_detail::cache().mutex);
  shell_artwork_detail::builtFolderSetting() = std::move(folder);
  // Cached pictures may come from the previous folder, so they are dropped under the same lock
  // that changes it.
  shell_artwork_detail::cache().images.clear();
}

// Reads and draws anew on each call, without touching the cache. An unknown name gives the null
// image silently; only a source that cannot be read or parsed is logged.
gfx::Image drawnImage(const std::string& name) {
  namespace d = shell_artwork_detail;
  const SourceRef ref = sourceForName(name);
  // Happens for a name that ends in a slash, which has no last component.
  if (ref.source.empty()) return {};
  auto path = fnd::Bundle::main().pathForResource(ref.source, "vec", d::kFolder);
  if (!path) return {};
  std::string error;
  auto source = d::loadSource(*path, error);
  if (!source) {
    CMLOG(CMLogLevelError, "shell artwork %@: %@", name, error);
    return {};
  }
  // A source with its own ink ignores the themes, but the selected flag still decides its fills
  // and cuts.
  return draw(*source, source->ink ? *source->ink : d::themeInkFor(name, ref.selected), ref.selected);
}

gfx::Image image(const std::string& name) {
  namespace d = shell_artwork_detail;
  if (name.empty()) return {};
  if (auto shipped = gfx::Image::named(name); !shipped.isNull()) return shipped;
  // A name without a theme prefix in the theme's ink follows the current theme.
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  // While the theme with prefix "db" is current, "lf_arrow" is kept as "lf_arrow|db", so after a
  // theme switch another entry is looked up instead of the old colours.
  const std::string key = name + "|" + (theme ? theme->iconPrefix() : std::string());
  std::string folder;
  {
    std::lock_guard lock(d::cache().mutex);
    if (auto it = d::cache().images.find(key); it != d::cache().images.end()) return it->second;
    // Copied under the lock so that the file access and drawing below can run without it. Two
    // threads may then make the same picture, and the later one simply replaces the entry.
    folder = d::builtFolderSetting();
  }
  gfx::Image out;
  if (!folder.empty()) {
    // The build step writes theme-inked sources only under prefixed names, so such a source asked
    // for without a prefix is not found here and is drawn in the current theme's ink.
    const std::string built = folder + "/" + d::lastComponent(name) + "@2x.png";
    if (fnd::fs::isFile(built)) out = gfx::Image::fromFile(built, d::kScale);
  }
  if (out.isNull()) out = drawnImage(name);
  // A null result is not cached, so each later request searches again, and a damaged source is
  // logged again.
  if (out.isNull()) return out;
  std::lock_guard lock(d::cache().mutex);
  d::cache().images[key] = out;
  return out;
}

// Stops at the first error; files written before it stay on disk and in `written`.
RenderResult renderAll(const std::string& sourceFolder, const std::string& outputFolder) {
  namespace d = shell_artwork_detail;
  RenderResult result;
  std::error_code ec;
  std::filesystem::create_directories(outputFolder, ec);
  if (ec) {
    result.error = outputFolder + ": " + ec.message();
    return result;
  }
  std::vector<std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::directory_iterator(sourceFolder, ec))
    if (entry.path().extension() == ".vec") sources.push_back(entry.path());
  // A folder that cannot be opened gives an empty range and sets ec, so the check stands after the
  // loop.
  if (ec) {
    result.error = sourceFolder + ": " + ec.message();
    return result;
  }
  // Directory order is unspecified; sorting makes the list of written files, and which error comes
  // first, repeatable.
  std::sort(sources.begin(), sources.end());
  auto write = [&](const gfx::Image& picture, const std::string& name) {
    const std::string file = outputFolder + "/" + name + "@2x.png";
    if (!picture.writePng(file)) {
      result.error = file + ": cannot be written";
      return false;
    }
    result.written.push_back(name + "@2x.png");
    return true;
  };
  for (const auto& path : sources) {
    auto source = d::loadSource(path.string(), result.error);
    if (!source) return result;
    const std::string stem = path.stem().string();
    // One file is enough, since the colour does not depend on the theme; it shows the normal form.
    if (source->ink) {
      if (!write(draw(*source, *source->ink, false), stem)) return result;
      continue;
    }
    for (const ThemeInk& ink : themeInks()) {
      const std::string name = ink.prefix + "_" + stem;
      if (!write(draw(*source, ink.normal, false), name)) return result;
      if (!write(draw(*source, ink.selected, true), name + "_sel")) return result;
    }
  }
  return result;
}

// The built folder setting is kept.
void clearCache() {
  std::lock_guard lock(shell_artwork_detail::cache().mutex);
  shell_artwork_detail::cache().images.clear();
}

}  // namespace yrk::ShellArtwork
