#pragma once
// The page gallery: every page family shows its pages in both themes, checked against golden
// PNGs kept beside the family's tests, and written into a folder a person can look through.
//
// A family joins with one line per page in one of its test files:
//
//   QUILLON_GALLERY_PAGE(MatrixTable, QuoteList, buildQuoteListPage);
//
// where the builder is a `ui::ViewControllerPtr()` callable (galleryViewPage wraps a view
// builder). The line defines the GoogleTest test Gallery_MatrixTable.QuoteList, which for the
// light theme and then the dark one (the shared YRKUIThemeManger switched before the page is
// built, so the page takes that theme's colours as a real page would after a switch):
//   - builds the page on a fresh key window of the gallery screen (375 × 667 at scale 1, or the
//     size given to QUILLON_GALLERY_PAGE_SIZED) on a virtual clock, and lets one second pass so
//     that the page's animations come to rest;
//   - renders the window and compares it with testdata/gallery/<Page>_light.png (_dark.png)
//     beside the registering file (--update-golden writes them);
//   - when the test program runs with --gallery=DIR, also writes DIR/<Family>/<Page>_<theme>.png.
// scripts/gallery.sh runs every test program's Gallery_* tests with --gallery.
//
// Header only, for test programs (uses GoogleTest). The program links yrk_commonfunc and ui.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Foundation/Clock.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace quillon::gallery {

using PageBuilder = std::function<ui::ViewControllerPtr()>;

inline constexpr gfx::Size kDefaultPageSize{375, 667};

// The folder given with --gallery (the test main passes it as QUILLON_GALLERY_DIR); empty when
// the program runs without it.
inline std::filesystem::path galleryFolder() {
  const char* dir = std::getenv("QUILLON_GALLERY_DIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path();
}

// The current theme's colour for `colorID` (clear when the theme has none).
inline gfx::Color themeColor(uint64_t colorID) {
  auto theme = yrk::YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(gfx::Color::clear()) : gfx::Color::clear();
}

// A page whose view (background: theme colour `backgroundColorID`) holds what `build` makes for
// the page's bounds.
inline PageBuilder galleryViewPage(std::function<ui::ViewPtr(const gfx::Rect& bounds)> build,
                                   uint64_t backgroundColorID = 19) {
  class ViewPage : public ui::ViewController {
   public:
    ViewPage(std::function<ui::ViewPtr(const gfx::Rect&)> b, uint64_t bg) : build_(std::move(b)), bg_(bg) {}
    void viewDidLoad() override {
      view()->setBackgroundColor(themeColor(bg_));
      if (auto v = build_(view()->bounds())) view()->addSubview(v);
    }

   private:
    std::function<ui::ViewPtr(const gfx::Rect&)> build_;
    uint64_t bg_;
  };
  return [build = std::move(build), backgroundColorID] {
    return std::make_shared<ViewPage>(build, backgroundColorID);
  };
}

// Checks what `window` shows now against the golden `name` beside `sourceFile` and puts it in
// the gallery folder under `family` (for pages a test drives itself before rendering).
inline void checkWindowGolden(ui::Window& window, std::string_view sourceFile, const std::string& family,
                              const std::string& name) {
  const gfx::Image image = ui::renderToImage(window, 1);
  const auto goldens = quillon::test::sourceFolderOf(sourceFile) / "testdata" / "gallery";
  EXPECT_TRUE(gfx::test::matchesGolden(image, goldens / (name + ".png"), 8, 0.01)) << name;
  const auto out = galleryFolder();
  if (out.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(out / family, ec);
  EXPECT_TRUE(image.writePng((out / family / (name + ".png")).string())) << "could not write " << name;
}

// Renders the page in both themes, checks the goldens and fills the gallery folder (see above).
inline void showPage(std::string_view sourceFile, const std::string& family, const std::string& page,
                     gfx::Size size, const PageBuilder& build) {
  auto& themes = yrk::YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t startTheme = themes.themeIndex();
  const gfx::Size savedSize = ui::Screen::main().bounds().size;
  const double savedScale = ui::Screen::main().scale();
  const std::filesystem::path goldens = quillon::test::sourceFolderOf(sourceFile) / "testdata" / "gallery";
  const std::filesystem::path out = galleryFolder();
  const std::pair<uint64_t, const char*> variants[] = {{1, "light"}, {0, "dark"}};
  for (const auto& [themeIndex, themeName] : variants) {
    SCOPED_TRACE(family + "/" + page + " " + themeName);
    fnd::ScopedVirtualClock clock;
    ui::test::Driver driver;
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(size, 1);
    themes.changeThemeWithIndex(themeIndex);
    auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    ui::ViewControllerPtr controller = build();
    ASSERT_TRUE(controller) << "the page builder made no page";
    ui::setRootViewController(*window, controller);
    driver.advance(1);
    const gfx::Image image = ui::renderToImage(*window, 1);
    const std::string name = page + "_" + themeName + ".png";
    EXPECT_TRUE(gfx::test::matchesGolden(image, goldens / name, 8, 0.01));
    if (!out.empty()) {
      std::error_code ec;
      std::filesystem::create_directories(out / family, ec);
      EXPECT_TRUE(image.writePng((out / family / name).string())) << "could not write " << (out / family / name);
    }
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  ui::Screen::setMetrics(savedSize, savedScale);
  themes.changeThemeWithIndex(startTheme);
}

}  // namespace quillon::gallery

// One gallery page of a family (see the top of this file). Family and Page are identifiers.
#define QUILLON_GALLERY_PAGE_SIZED(Family, Page, Width, Height, Builder)                           \
  TEST(Gallery_##Family, Page) {                                                                 \
    ::quillon::gallery::showPage(__FILE__, #Family, #Page, gfx::Size{Width, Height}, (Builder)); \
  }
#define QUILLON_GALLERY_PAGE(Family, Page, Builder) \
  QUILLON_GALLERY_PAGE_SIZED(Family, Page, ::quillon::gallery::kDefaultPageSize.width, \
                             ::quillon::gallery::kDefaultPageSize.height, Builder)
