#pragma once
// ShellArtwork: the pictures of the application shell (tab icons of the root and of the
// live-video section, the left menu's icons, avatar placeholder, arrow, stars and VIP badge),
// drawn from vector sources kept in Resources/ShellArtwork/<source>.vec.
//
// The build step (the program quillon-shell-artwork, run by the target yrk_shell_artwork)
// renders every source at scale 2 into <build>/Resources/ShellArtwork: "<name>@2x.png" for a
// source with its own ink, and "<prefix>_<name>@2x.png" with "<prefix>_<name>_sel@2x.png" for
// each theme ("db", "lp") for a source in the theme's ink.
//
// image(name) answers, first found: a shipped bitmap of that name (gfx::Image::named); the
// build step's picture; the source drawn now (the same picture, for a program built without
// the build step). Names map to sources so:
//   "<prefix>_tb<i>" / "<prefix>_tb<i>_sel"  source "tb<i>"  (root tabs 0-4)
//   "<prefix>_sb<i>" / "<prefix>_sb<i>_sel"  source "sb<i>"  (live-video section tabs 0-4)
//   any other name: its last path component without "@2x" and ".png" ("lf_arrow.png" ->
//   "lf_arrow", "/wap/style/tn/images/menu/xxi.png" -> "xxi").
// A source whose ink is "theme" takes colour 201 (normal) or 202 (the "_sel" form) of the theme
// whose icon prefix the name carries (the current theme's when it carries none). Pictures are
// cached by name.
//
// Vector source format (one statement a line; '#' followed by a blank or the line's end starts
// a comment; numbers in points):
//   size W H                      picture size (required, first statement)
//   ink theme | #RRGGBB[AA]       colour (default theme)
//   paint #RRGGBB[AA] | ink       colour of the statements that follow (ink: back to the ink), for
//                                 pictures of several colours (launch pictures)
//   width N                       stroke width (default 1.6)
//   stroke <shape>                outline, in every state
//   fill <shape>                  solid, in every state
//   selfill <shape>               solid only in the selected form, outline otherwise
//   selcut <shape>                outline; in the selected form cut out of what is drawn
//                                 before it (marks inside a solid shape stay visible)
//   where <shape> is one of:
//     path M x y | L x y | C x1 y1 x2 y2 x y | Q x1 y1 x y | Z ...
//     circle cx cy r
//     rect x y w h [radius]
//     arc cx cy r startDegrees endDegrees
// A damaged source draws nothing: image() answers the null image and logs what was wrong.
//
// Thread-safe.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"

namespace yrk::ShellArtwork {

// One drawing statement of a source.
struct Statement {
  enum class Mode { Stroke, Fill, SelectedFill, SelectedCut };
  enum class Shape { Path, Circle, Rect, Arc };
  Mode mode = Mode::Stroke;
  Shape shape = Shape::Path;
  // The statement's own colour ("paint"); absent: the ink.
  std::optional<gfx::Color> paint;
  // Path: the commands as letters with their numbers; other shapes: their numbers.
  std::vector<char> commands;
  std::vector<double> numbers;
};

struct Source {
  gfx::Size size;
  std::optional<gfx::Color> ink;  // absent: the theme's colours
  double strokeWidth = 1.6;
  std::vector<Statement> statements;
};

struct ParseResult {
  std::optional<Source> source;
  std::string error;  // "line N: what was expected, what came" when source is absent
};

ParseResult parse(std::string_view text);

// Draws a parsed source in `ink` at scale 2.
gfx::Image draw(const Source& source, gfx::Color ink, bool selected);

// The vector source name and selected flag for an image name (see above).
struct SourceRef {
  std::string source;
  bool selected = false;
};
SourceRef sourceForName(std::string_view name);

// The picture of `name` (see above); null when there is neither a bitmap nor a source.
gfx::Image image(const std::string& name);

// The source drawn now for `name` (no bitmap, no build-step picture); null without a source.
gfx::Image drawnImage(const std::string& name);

// The theme inks: per theme, its icon prefix and its colours 201 and 202, from the theme files.
struct ThemeInk {
  std::string prefix;
  gfx::Color normal;
  gfx::Color selected;
};
std::vector<ThemeInk> themeInks();

// The build step: renders every source of `sourceFolder` into `outputFolder` (see above).
// Answers the names of the files written, or the first error ("<file>: line N: ...").
struct RenderResult {
  std::vector<std::string> written;
  std::string error;
};
RenderResult renderAll(const std::string& sourceFolder, const std::string& outputFolder);

// Where the build step's pictures are looked for (empty: nowhere). Tests point it elsewhere.
std::string builtFolder();
void setBuiltFolder(std::string folder);

// Forgets drawn pictures (tests that change the sources or the theme files).
void clearCache();

}  // namespace yrk::ShellArtwork
