#pragma once
// YRKThemeStyleBase: one colour theme. Every themed colour is asked for by a numeric colour ID;
// the style answers with the colour its configuration gives the key "c<ID>".
//
// Configuration: a dictionary of string keys to string values, read from the theme file (see
// YRKUIThemeManger.h). A value is a hexadecimal colour (YRKLTUIUtil::colorWithHexStr: "#RRGGBB",
// "RRGGBB" or "AARRGGBB") or a reference "$<key>" to another key whose value is used instead
// (references may chain). A missing key, an empty value, a non-text value or a missing
// configuration gives no colour; the caller then shows the platform default.
//
// Resolved colours are kept in a small pool (at most kColorPoolCapacity, the oldest entry
// leaves first). A reference's colour is kept under the referenced key only. A chain of
// references longer than kMaxReferenceDepth (a cycle in a damaged file) gives no colour.
//
// The protocol YRKThemeDefine lists the fixed metrics and colours the pages ask a theme for;
// the base answers them, the two styles YRKUIThemeDarkBlack ("db", white spinner) and
// YRKUIThemeLightPlain ("lp", grey spinner, 1.25-point minute line) change what differs.
// Styles are found by name ("YRKUI" + theme key) through registerThemeStyleClasses.
//
// Colour lookups may come from any thread (the market helpers draw off the main thread); the
// pool is guarded. setupNavigationStyleForViewCtrl touches views: main thread only.

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Color.h"

namespace fnd {
class ClassRegistry;
}
namespace ui {
class ViewController;
}

namespace yrk {

// What a page may ask of a theme besides colours by ID.
class YRKThemeDefine {
 public:
  virtual ~YRKThemeDefine() = default;
  // Navigation-bar tint: colour ID 299 of the current theme.
  virtual std::optional<gfx::Color> tintColor() const = 0;
  virtual gfx::Color colorForBackgroundView() const = 0;
  virtual gfx::Color colorForTableViewCell() const = 0;
  virtual gfx::Color colorForCellSperator() const = 0;
  virtual gfx::Color colorForCellTextColor() const = 0;
  // Tab-bar background: colour ID 298 of the current theme.
  virtual std::optional<gfx::Color> colorForTabbarBackground() const = 0;
  // Tab-bar separator: colour ID 16 of this style.
  virtual std::optional<gfx::Color> colorForTabbarSperator() const = 0;
  virtual double heightForTableViewCell() const = 0;
  virtual double fontSizeForCell() const = 0;
  // Prefix of the theme's own icon copies ("db_back", "lp_back").
  virtual std::string iconPrefix() const = 0;
  // The activity indicator's style: 1 white spinner, 2 grey spinner.
  virtual int64_t themeIndicatorStyle() const = 0;
};

class YRKThemeStyleBase : public fnd::Object, public YRKThemeDefine {
  FND_CLASS(YRKThemeStyleBase)

 public:
  static constexpr size_t kColorPoolCapacity = 30;
  static constexpr int kMaxReferenceDepth = 16;

  YRKThemeStyleBase() = default;

  std::optional<gfx::Color> tintColor() const override;
  gfx::Color colorForBackgroundView() const override { return gfx::Color::fromRGB(240, 240, 245); }
  gfx::Color colorForTableViewCell() const override { return gfx::Color::white(); }
  gfx::Color colorForCellSperator() const override { return gfx::Color::fromRGB(200, 200, 200); }
  gfx::Color colorForCellTextColor() const override { return gfx::Color::fromRGB(8, 8, 8); }
  std::optional<gfx::Color> colorForTabbarBackground() const override;
  std::optional<gfx::Color> colorForTabbarSperator() const override { return colorWithID(16); }
  double heightForTableViewCell() const override { return 44; }
  double fontSizeForCell() const override { return 14; }
  std::string iconPrefix() const override { return ""; }
  int64_t themeIndicatorStyle() const override { return 1; }
  // Stroke width, in points, of the time-share chart line.
  virtual double minuteLineWidth() const { return 1; }

  fnd::Value themeConfig() const;
  void setThemeConfig(fnd::Value config);
  std::string themeName() const;
  void setThemeName(std::string name);

  std::optional<gfx::Color> colorWithKey(const std::string& key) const;
  // colorWithKey("c<ID>").
  std::optional<gfx::Color> colorWithID(uint64_t colorID) const;
  // The configuration's text for "c<ID>"; a "$<key>" value is replaced by the text of the
  // referenced key (one level). Empty when there is none.
  std::string colorStrWithID(uint64_t colorID) const;

  // Styles the navigation bar of the page's navigation controller by the module the user is in
  // (YRKProjectContext): stock and live modules take tintColor, the lottery module RGB 228, 8, 8,
  // any other module changes nothing. From system version 7 the bar becomes opaque with that bar
  // tint and white titles; before it, the tint colours the bar's items and a 1 x 1 image of it
  // is the bar's background. A page without a navigation controller, or a theme without a tint,
  // leaves the bar as it is.
  void setupNavigationStyleForViewCtrl(ui::ViewController& viewController) const;

  // Colours in the pool now (for tests).
  size_t colorPoolCount() const;

 private:
  std::optional<gfx::Color> colorWithKeyDepth(const std::string& key, int depth) const;

  mutable std::mutex mutex_;
  fnd::Value config_;
  std::string name_;
  mutable std::unordered_map<std::string, gfx::Color> pool_;
  mutable std::deque<std::string> poolOrder_;  // insertion order, oldest first
};

class YRKUIThemeDarkBlack : public YRKThemeStyleBase {
  FND_CLASS(YRKUIThemeDarkBlack)

 public:
  std::string iconPrefix() const override { return "db"; }
};

class YRKUIThemeLightPlain : public YRKThemeStyleBase {
  FND_CLASS(YRKUIThemeLightPlain)

 public:
  std::string iconPrefix() const override { return "lp"; }
  int64_t themeIndicatorStyle() const override { return 2; }
  double minuteLineWidth() const override { return 1.25; }
};

// Registers YRKThemeStyleBase and the two styles by name.
void registerThemeStyleClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
