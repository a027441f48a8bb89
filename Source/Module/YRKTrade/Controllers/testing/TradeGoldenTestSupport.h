#pragma once
// Golden screenshots of trade pages: TradeGoldenTest<Fixture> adds to a trade fixture the
// screen's check against a golden beside the test (testdata/<name>.png, or another folder) once
// the page has settled, and the two themes the goldens are made in (light, then dark), with the theme in use
// put back at the end of the test whatever happened. Included by tests only.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "YRKUIThemeManger.h"

namespace yrk::trade_test {

struct GoldenTheme {
  uint64_t index;
  const char* name;  // the end of the golden's name
  void use() const { YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(index); }
};
inline constexpr GoldenTheme kGoldenThemes[] = {{1, "light"}, {0, "dark"}};

// Puts back the theme in use when it was made.
class ScopedThemeRestore {
 public:
  ScopedThemeRestore() : start_(YRKUIThemeManger::sharedYRKUIThemeManger().themeIndex()) {}
  ~ScopedThemeRestore() { YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(start_); }
  ScopedThemeRestore(const ScopedThemeRestore&) = delete;
  ScopedThemeRestore& operator=(const ScopedThemeRestore&) = delete;

 private:
  uint64_t start_;
};

template <class Fixture>
class TradeGoldenTest : public Fixture {
 protected:
  // Once nothing is in flight and a second more has passed, the screen against
  // <folder of sourceFile>/testdata/<name>.png.
  void checkGolden(std::string_view sourceFile, const std::string& name) {
    checkGoldenIn(quillon::test::sourceFolderOf(sourceFile) / "testdata", name);
  }
  // The screen in each theme, against <name>_light.png and <name>_dark.png beside sourceFile.
  void checkGoldenInBothThemes(std::string_view sourceFile, const std::string& name) {
    for (const GoldenTheme& theme : kGoldenThemes) {
      theme.use();
      checkGolden(sourceFile, name + "_" + theme.name);
    }
  }
  // The same against <folder>/<name>.png.
  void checkGoldenIn(const std::filesystem::path& folder, const std::string& name) {
    this->until([&] { return !this->busy(); });
    this->pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), folder / (name + ".png"), 8, 0.01)) << name;
  }
};

}  // namespace yrk::trade_test
