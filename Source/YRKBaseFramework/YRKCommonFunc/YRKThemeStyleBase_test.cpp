/*
 * Checks the hexadecimal colour parser, the lookup of colours by key and reference, the bounded
 * pool, the creation of styles by name and the styling of navigation bars. The lookup tests build
 * their own style from a small dictionary, while the tint and navigation tests go through the
 * shared project context and need its current theme to be loaded. The navigation fixture changes
 * the process-wide module and device profile, and puts both back after each test.
 */
#include "YRKThemeStyleBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Device.h"
#include "Foundation/Text.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ViewController.h"
#include "YRKColorText.h"
#include "YRKProjectContext.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace YRKThemeStyleBase_test {

constexpr gfx::Color kRed = gfx::Color::fromRGB(255, 0, 0);

TEST(YRKColorText, ColorWithHexStr) {
  struct Case {
    const char* text;
    gfx::Color color;
  };
  // Opaque orange is what the parser returns for text it cannot read, so a bad value still yields
  // a colour; only the style's lookup can answer with none.
  const gfx::Color fallback = gfx::Color::fromRGB(255, 81, 0);
  for (const Case& c : {
           Case{"#FF0000", kRed},
           Case{"FF0000", kRed},
           Case{"ff8000", gfx::Color::fromRGB(255, 128, 0)},
           Case{"80FF0000", kRed.withAlpha(128 / 255.0)},  // alpha first
           Case{"#00000000", gfx::Color::clear()},
           Case{"FF00001", kRed},  // digits after the sixth are ignored
           Case{"12345", fallback},
           Case{"#12345", fallback},
           Case{"#", fallback},
           Case{"", fallback},
           Case{"GG0000", fallback},
           Case{"zz112233", fallback},
       }) {
    EXPECT_EQ(YRKColorText::colorWithHexStr(c.text), c.color) << c.text;
  }
}

std::shared_ptr<YRKThemeStyleBase> styleWith(fnd::Value config) {
  auto style = std::make_shared<YRKThemeStyleBase>();
  style->setThemeConfig(std::move(config));
  return style;
}

// The keys cover each way a lookup can end: a direct colour, one reference, a chain (c5 to c6 to
// c7), and the several ways to get no colour.
TEST(YRKThemeStyleBase, ColoursByKeyAndReference) {
  auto style = styleWith(fnd::Value::dictionary({
      {"c12", "$c203"},
      {"c203", "#FF0000"},
      {"c5", "$c6"},
      {"c6", "$c7"},
      {"c7", "0000FF"},
      {"c8", ""},
      {"c9", "$c404"},  // a reference to a key the file lacks
      {"c10", fnd::Value(12)},  // not a text
      {"c20", "$c21"},
      {"c21", "$c20"},  // a cycle in a damaged file
  }));
  EXPECT_EQ(style->colorWithID(12), kRed);
  EXPECT_EQ(style->colorWithID(203), kRed);
  EXPECT_EQ(style->colorWithID(5), gfx::Color::blue());  // chained references
  EXPECT_EQ(style->colorStrWithID(12), "#FF0000");
  // The text lookup replaces "$c6" by the text of c6, which is itself a reference, and stops
  // there; the colour lookup above follows the same chain to blue.
  EXPECT_EQ(style->colorStrWithID(5), "$c7");  // one level only
  EXPECT_EQ(style->colorStrWithID(99), "");
  // In order: absent key, empty value, dangling reference, non-text value, cycle. The cycle swaps
  // between c20 and c21 until depth 16, where the next reference is refused.
  for (uint64_t missing : {99, 8, 9, 10, 20})
    EXPECT_EQ(style->colorWithID(missing), std::nullopt) << missing;
  EXPECT_EQ(style->colorWithKey(""), std::nullopt);
  // A default value is not a dictionary and the next one is a dictionary without entries; the
  // lookup turns both away before reading a key.
  EXPECT_EQ(styleWith(fnd::Value())->colorWithID(12), std::nullopt);
  EXPECT_EQ(styleWith(fnd::Value::dictionary())->colorWithID(12), std::nullopt);
}

TEST(YRKThemeStyleBase, PoolStaysSmallAndAnswersStayRight) {
  fnd::Value config = fnd::Value::dictionary();
  // Each colour equals its index, for example c10 holds "00000A", so a mix-up between pooled keys
  // shows as a wrong colour.
  for (int i = 0; i < 100; ++i) config.set(fnd::Value("c" + std::to_string(i)), fnd::Value(fnd::format("%06X", i)));
  config.set(fnd::Value("c1000"), fnd::Value("$c7"));
  auto style = styleWith(config);
  EXPECT_EQ(style->colorWithID(1000), gfx::Color::fromRGBHex(7));
  EXPECT_EQ(style->colorPoolCount(), 1u) << "a reference is kept under the referenced key only";
  // 100 keys pass through 30 places. After the first round the pool holds c70 to c99, so the
  // second round starts with misses, and c70 has been pushed out again before its turn comes.
  // Evicted colours must therefore be resolved anew and come out the same.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 100; ++i) {
      ASSERT_EQ(style->colorWithID(uint64_t(i)), gfx::Color::fromRGBHex(uint32_t(i))) << i;
      ASSERT_LE(style->colorPoolCount(), YRKThemeStyleBase::kColorPoolCapacity);
    }
  }
  // A new configuration forgets the colours of the old one.
  style->setThemeConfig(fnd::Value::dictionary({{"c7", "#FF0000"}}));
  EXPECT_EQ(style->colorWithID(7), kRed);
}

TEST(YRKThemeStyleBase, StylesByName) {
  fnd::ClassRegistry registry;
  registerThemeStyleClasses(registry);
  struct Case {
    const char* name;
    const char* prefix;
    int64_t indicator;
    double minuteLine;
  };
  for (const Case& c : {Case{"YRKUIThemeDarkBlack", "db", 1, 1.0}, Case{"YRKUIThemeLightPlain", "lp", 2, 1.25},
                        Case{"YRKThemeStyleBase", "", 1, 1.0}}) {
    auto style = registry.createAs<YRKThemeStyleBase>(c.name);
    ASSERT_TRUE(style) << c.name;
    EXPECT_EQ(style->className(), c.name);
    EXPECT_EQ(style->iconPrefix(), c.prefix);
    EXPECT_EQ(style->themeIndicatorStyle(), c.indicator);
    EXPECT_EQ(style->minuteLineWidth(), c.minuteLine);
    EXPECT_EQ(style->heightForTableViewCell(), 44);
    EXPECT_EQ(style->fontSizeForCell(), 14);
    EXPECT_EQ(style->colorForBackgroundView(), gfx::Color::fromRGB(240, 240, 245));
  }
  // This style knows c16 only. The separator is read from the style itself, so it needs no entry
  // in the current theme.
  auto style = styleWith(fnd::Value::dictionary({{"c16", "#101010"}}));
  EXPECT_EQ(style->colorForTabbarSperator(), gfx::Color::fromRGBHex(0x101010));
  // Tint and tab-bar background come from the current theme, whatever style is asked.
  auto current = YRKProjectContext::sharedInstance().currentTheme();
  ASSERT_TRUE(current);
  // The style has no c299 of its own, so a lookup in its own configuration would give no colour
  // here.
  EXPECT_EQ(style->tintColor(), current->colorWithID(299));
  EXPECT_EQ(style->colorForTabbarBackground(), current->colorWithID(298));
}

class NavigationStyleTest : public ::testing::Test {
 protected:
  // The page becomes the root of a navigation controller, which lets the styling code find a bar
  // from the page. The bar's first tint is kept as the mark of an untouched bar.
  void SetUp() override {
    nav = std::make_shared<ui::NavigationController>(page);
    nav->view();
    bar = nav->navigationBar();
    original = bar->barTintColor();
  }
  // Module and device profile are shared by the whole process; left changed, they would steer the
  // tests that run afterwards.
  void TearDown() override {
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    fnd::Device::current().reset();
  }
  // Takes a plain integer so that a test can also pass a number that names no module.
  void styleIn(int32_t module) {
    YRKProjectContext::sharedInstance().setCurrentModuleType(module);
    YRKProjectContext::sharedInstance().currentTheme()->setupNavigationStyleForViewCtrl(*page);
  }

  std::shared_ptr<ui::ViewController> page = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<ui::NavigationBar> bar;
  gfx::Color original;
};

TEST_F(NavigationStyleTest, ModulesPickTheTint) {
  const auto themeTint = YRKProjectContext::sharedInstance().currentTheme()->tintColor();
  ASSERT_TRUE(themeTint) << "the theme files were not found";
  const gfx::Color tint = *themeTint;
  struct Case {
    int32_t module;
    gfx::Color barTint;
  };
  for (const Case& c : {Case{YRKProjectContext::kModuleLottery, gfx::Color::fromRGB(228, 8, 8)},
                        Case{YRKProjectContext::kModuleStock, tint}, Case{YRKProjectContext::kModuleLive, tint}}) {
    // The bar is put back before each case. Stock and live expect the same tint, so without this
    // the live case would pass on what the stock case left behind.
    bar->setBarTintColor(original);
    bar->setTranslucent(true);
    bar->setTitleTextColor(gfx::Color::black());
    styleIn(c.module);
    EXPECT_FALSE(bar->isTranslucent()) << c.module;
    EXPECT_EQ(bar->barTintColor(), c.barTint) << c.module;
    EXPECT_EQ(bar->titleTextColor(), gfx::Color::white()) << c.module;
  }
  bar->setBarTintColor(original);
  bar->setTranslucent(true);
  styleIn(7);  // no such module: nothing changes
  EXPECT_EQ(bar->barTintColor(), original);
  EXPECT_TRUE(bar->isTranslucent());
}

TEST_F(NavigationStyleTest, EarlierSystemsTintItemsAndPaintTheBackground) {
  auto profile = fnd::Device::current().profile();
  // Reads as 6.1, below 7, which selects the branch for earlier systems.
  profile.systemVersion = "6.1.3";
  fnd::Device::current().setProfile(profile);
  styleIn(YRKProjectContext::kModuleLottery);
  EXPECT_EQ(bar->tintColor(), gfx::Color::fromRGB(228, 8, 8));
  ASSERT_FALSE(bar->backgroundImage().isNull());
  EXPECT_EQ(bar->backgroundImage().pixelWidth(), 1);
  // Opaque alpha FF, then 228 as E4 and 8 as 08 twice: the lottery colour.
  EXPECT_EQ(bar->backgroundImage().pixelARGB(0, 0), 0xFFE40808u);
  // Bar tint and translucency belong to the branch for version 7 and later, so both must be as
  // they were.
  EXPECT_EQ(bar->barTintColor(), original);
  EXPECT_TRUE(bar->isTranslucent());
}

TEST_F(NavigationStyleTest, APageOutsideANavigationControllerIsLeftAlone) {
  auto lone = std::make_shared<ui::ViewController>();
  // The lottery module has a fixed tint, so it is the absent navigation controller, not an absent
  // tint, that ends the call early.
  YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
  YRKProjectContext::sharedInstance().currentTheme()->setupNavigationStyleForViewCtrl(*lone);  // no crash
  EXPECT_EQ(bar->barTintColor(), original);
}

}  // namespace YRKThemeStyleBase_test
}  // namespace yrk
