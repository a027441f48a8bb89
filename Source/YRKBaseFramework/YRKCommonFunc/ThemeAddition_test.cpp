/*
 * Checks the theme bindings against the shared manager and the theme files that the program ships,
 * first on single objects and then on a whole page in a window. The pattern is to bind, switch the
 * theme by index (1 is light, 0 is dark) and compare what an object shows with the colour that the
 * current theme gives for the same ID. Expected colours are looked up at the moment of comparison,
 * so they have to be read after the switch. Because the manager outlives a test, the fixtures put
 * back the theme, the screen metrics and the window registry.
 */
#include "ThemeAddition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Bundle.h"
#include "Foundation/Clock.h"
#include "Graphics/Font.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Label.h"
#include "UIKit/Layer.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {
namespace ThemeAddition_test {

YRKUIThemeManger& manager() { return YRKUIThemeManger::sharedYRKUIThemeManger(); }
// Reads the theme that is current at the call. A missing ID is reported here because clear is also
// the default of a background binding: without the check, two missing colours would compare as
// equal.
gfx::Color themeColor(uint64_t id) {
  auto c = YRKProjectContext::sharedInstance().currentTheme()->colorWithID(id);
  EXPECT_TRUE(c) << "colour " << id << " is missing from the theme";
  return c.value_or(gfx::Color::clear());
}

// Tests of the shared manager leave it in the light theme, where a fresh run starts.
class SharedThemeTest : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body, but TearDown still runs and selects theme 1, so one
  // test that starts in the wrong theme does not spoil the next.
  void SetUp() override { ASSERT_EQ(manager().themeIndex(), 1u); }
  void TearDown() override { manager().changeThemeWithIndex(1); }
};

TEST_F(SharedThemeTest, TypedBindingsColourAtOnceAndFollowSwitches) {
  auto view = std::make_shared<ui::View>();
  auto label = std::make_shared<ui::Label>();
  auto button = std::make_shared<ui::Button>();
  auto layer = std::make_shared<ui::Layer>();
  ThemeAddition::setThemeBackgroundColor(view, 19);
  ThemeAddition::setThemeTextColor(label, 12);
  ThemeAddition::setThemeTitleColor(button, 801, ui::ControlState::Highlighted);
  ThemeAddition::setThemeBorderColor(layer, 350);
  // The shown colour is a function, not a value, so that each pass of the loop below reads the
  // object again after the switch.
  struct Case {
    const char* what;
    uint64_t id;
    std::function<gfx::Color()> shown;
  };
  const std::vector<Case> cases = {
      {"view background", 19, [&] { return view->backgroundColor(); }},
      {"label text", 12, [&] { return label->textColor(); }},
      {"button title", 801,
       [&] { return button->titleColorForState(ui::ControlState::Highlighted).value_or(gfx::Color::clear()); }},
      {"layer border", 350, [&] { return layer->borderColor(); }},
  };
  // Theme 1 is already current in the first pass, which therefore covers the colours set at
  // binding time; the next two passes switch away and back.
  for (uint64_t index : {1, 0, 1}) {
    manager().changeThemeWithIndex(index);
    for (const Case& c : cases) EXPECT_EQ(c.shown(), themeColor(c.id)) << c.what << " in theme " << index;
  }
  // A colour the theme lacks gives the platform default.
  ThemeAddition::setThemeBackgroundColor(view, 999999);
  // The view still had colour 19 from the last pass, and no switch follows the new binding, so the
  // clear background comes from the run at binding time.
  EXPECT_EQ(view->backgroundColor(), gfx::Color::clear());
}

TEST_F(SharedThemeTest, SecondBindingWinsUnlessColouringIsOpen) {
  auto label = std::make_shared<ui::Label>();
  auto text = [&] { return label->textColor(); };
  ThemeAddition::setThemeTextColor(label, 12);
  ThemeAddition::setThemeTextColor(label, 402);
  // Magenta overwrites the colour set at binding time, so a match after the switch shows that the
  // callback ran again.
  label->setTextColor(gfx::Color::magenta());
  manager().changeThemeWithIndex(0);
  EXPECT_EQ(text(), themeColor(402));

  // Both run, in order: the last one wins for the same property, the first still runs.
  auto button = std::make_shared<ui::Button>();
  // Without this bracket the title binding would replace the background binding, and the
  // background would stay magenta after the switch.
  ThemeAddition::beginThemeColor(*button);
  ThemeAddition::setThemeBackgroundColor(button, 333);
  ThemeAddition::setThemeTitleColor(button, 801);
  ThemeAddition::endThemeColor(*button);
  button->setBackgroundColor(gfx::Color::magenta());
  button->setTitleColor(gfx::Color::magenta());
  manager().changeThemeWithIndex(1);
  EXPECT_EQ(button->backgroundColor(), themeColor(333));
  EXPECT_EQ(button->titleColorForState(ui::ControlState::Normal), themeColor(801));
}

// The lambdas refer to locals of the test, yet TearDown switches the theme once more after those
// are gone. This works because the manager's callback holds the label weakly: the label has gone
// too, so the lock fails and the lambda is not entered.
TEST_F(SharedThemeTest, VirudCallbacksTellTheFirstColouringFromAChange) {
  auto label = std::make_shared<ui::Label>();
  std::vector<bool> calls;
  ThemeAddition::themeColorVirudEx<ui::Label>(label, [&](const std::shared_ptr<ui::Label>& l, bool onChange) {
    calls.push_back(onChange);
    l->setTextColor(themeColor(onChange ? 17 : 12));
  });
  EXPECT_EQ(calls, std::vector<bool>{false});
  manager().changeThemeWithIndex(0);
  manager().changeThemeWithIndex(1);
  // The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(calls, (std::vector<bool>{false, true, true}));
  int plain = 0;
  ThemeAddition::themeColorVirud<ui::Label>(label, [&](const std::shared_ptr<ui::Label>&) { ++plain; });
  manager().changeThemeWithIndex(0);
  // One call at binding and one for the switch make 2, while the earlier callback stays at its
  // three calls.
  EXPECT_EQ(plain, 2);
  EXPECT_EQ(calls.size(), 3u) << "a virud binding replaces the object's earlier callbacks";
}

// ---- a live page ----

// A small page coloured only through theme bindings: a header strip, three quote rows (name,
// code, price coloured by its change), a bordered note and a button; its navigation bar is
// styled for the theme.
class ThemedDemoPage : public ui::ViewController {
  FND_CLASS(ThemedDemoPage)

 public:
  struct Row {
    const char* name;
    const char* code;
    const char* price;
    int change;  // sign
  };

  // What was bound to which ID, recorded while the page is built, so that the fixture can check
  // every entry after a switch. The note's border and the button's title are not in these lists
  // and are checked by name.
  std::vector<std::pair<std::shared_ptr<ui::View>, uint64_t>> backgrounds;
  std::vector<std::pair<std::shared_ptr<ui::Label>, uint64_t>> texts;
  std::shared_ptr<ui::View> note;
  std::shared_ptr<ui::Button> button;

  void viewDidLoad() override {
    setTitle("自选");
    const double w = view()->bounds().width();
    background(view(), 19);
    auto strip = add(std::make_shared<ui::View>(gfx::Rect{0, 0, w, 28}), 205);
    text(strip, {12, 0, w - 24, 28}, "自选股  3", 206, 13);
    const Row rows[] = {{"平安银行", "000001", "11.52", 1}, {"贵州茅台", "600519", "1688.00", -1},
                        {"中国石油", "601857", "7.31", 0}};
    // Running top edge of the next row. The rows start at 28, 76 and 124 and leave y at 172, so
    // the note begins at 184 and the button at 238.
    double y = 28;
    for (const Row& r : rows) {
      auto row = add(std::make_shared<ui::View>(gfx::Rect{0, y, w, 48}), 20);
      text(row, {12, 6, 150, 20}, r.name, 12, 15);
      text(row, {12, 26, 150, 16}, r.code, 15, 11);
      auto price = std::make_shared<ui::Label>(gfx::Rect{w - 112, 14, 100, 20});
      price->setText(r.price);
      price->setTextAlignment(gfx::TextAlignment::Right);
      price->setFont(gfx::Font::boldSystemFont(16));
      row->addSubview(price);
      // The sign picks the colour: 1 gives 402, -1 gives 408 and 0 gives 412. The lambda below
      // copies the ID because it runs again long after this loop has ended.
      const uint64_t id = r.change > 0 ? 402 : r.change < 0 ? 408 : 412;
      ThemeAddition::themeColorVirud<ui::Label>(price, [id](const std::shared_ptr<ui::Label>& l) {
        l->setTextColor(*YRKProjectContext::sharedInstance().currentTheme()->colorWithID(id));
      });
      texts.emplace_back(price, id);
      // A hairline over the bottom half point of the row, 75.5 to 76 for the first one; it is
      // added after the row so that it lies on top.
      add(std::make_shared<ui::View>(gfx::Rect{0, y + 47.5, w, 0.5}), 211);
      y += 48;
    }
    note = add(std::make_shared<ui::View>(gfx::Rect{12, y + 12, w - 24, 40}), 353);
    note->layer()->setBorderWidth(1);
    note->layer()->setCornerRadius(4);
    // The layer is an object of its own with its own callback list, so this binding does not
    // replace the background binding of the note view.
    ThemeAddition::setThemeBorderColor(note->layer(), 350);
    text(note, {10, 10, w - 44, 20}, "行情数据仅供参考", 207, 13);
    button = std::make_shared<ui::Button>(gfx::Rect{(w - 140) / 2, y + 66, 140, 34});
    button->setTitle("切换主题");
    button->layer()->setCornerRadius(4);
    view()->addSubview(button);
    // Background and title are two bindings of one object: they must add up.
    ThemeAddition::beginThemeColor(*button);
    ThemeAddition::setThemeBackgroundColor(button, 333);
    ThemeAddition::setThemeTitleColor(button, 801);
    ThemeAddition::endThemeColor(*button);
    // Entered by hand, since the button does not go through background().
    backgrounds.emplace_back(button, 333);
  }

 private:
  void background(const std::shared_ptr<ui::View>& v, uint64_t id) {
    ThemeAddition::setThemeBackgroundColor(v, id);
    backgrounds.emplace_back(v, id);
  }
  // Adds to the page's root view and returns the view, so that the caller can place labels inside
  // it.
  std::shared_ptr<ui::View> add(std::shared_ptr<ui::View> v, uint64_t id) {
    view()->addSubview(v);
    background(v, id);
    return v;
  }
  void text(const std::shared_ptr<ui::View>& parent, gfx::Rect frame, const char* s, uint64_t id, double size) {
    auto label = std::make_shared<ui::Label>(frame);
    label->setText(s);
    label->setFont(gfx::Font::systemFont(size));
    parent->addSubview(label);
    ThemeAddition::setThemeTextColor(label, id);
    texts.emplace_back(label, id);
  }
};

class LivePageTest : public SharedThemeTest {
 protected:
  // The old metrics are saved before they are changed, and the bindings are counted before the
  // page makes its own.
  void SetUp() override {
    SharedThemeTest::SetUp();
    ui::WindowRegistry::shared().reset();
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({320, 360}, 1);
    before = manager().bindingCount();
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    page = std::make_shared<ThemedDemoPage>();
    nav = std::make_shared<ui::NavigationController>(page);
    nav->view();  // makes the page its child
    // The bar follows the theme through a binding of the navigation controller.
    ThemeAddition::themeColorVirud<ui::NavigationController>(nav, [weak = std::weak_ptr(page)](const auto&) {
      // The page is captured weakly: the manager keeps this callback, and a strong pointer in it
      // would keep the page alive after it is closed.
      if (auto p = weak.lock()) YRKProjectContext::sharedInstance().currentTheme()->setupNavigationStyleForViewCtrl(*p);
    });
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
  }
  // The window is already null when a test has closed the page itself.
  void TearDown() override {
    if (window) ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize, savedScale);
    SharedThemeTest::TearDown();
  }
  // The argument only labels failures; the expected colours come from whichever theme is current.
  void expectPageInCurrentTheme(const std::string& theme) {
    for (auto& [v, id] : page->backgrounds) EXPECT_EQ(v->backgroundColor(), themeColor(id)) << theme << " " << id;
    for (auto& [l, id] : page->texts) EXPECT_EQ(l->textColor(), themeColor(id)) << theme << " " << l->text();
    EXPECT_EQ(page->note->layer()->borderColor(), themeColor(350)) << theme;
    EXPECT_EQ(page->button->titleColorForState(ui::ControlState::Normal), themeColor(801)) << theme;
    EXPECT_EQ(nav->navigationBar()->barTintColor(), themeColor(299)) << theme;
    EXPECT_EQ(nav->navigationBar()->titleTextColor(), gfx::Color::white()) << theme;
  }
  void expectGolden(const char* name) {
    // Pending work is finished first, so that the picture shows the settled page.
    driver.runUntilIdle();
    gfx::Image img = ui::renderToImage(*window, 1);
    const std::filesystem::path folder =
        std::filesystem::path(fnd::Bundle::main().bundlePath()) / "Source/YRKBaseFramework/YRKCommonFunc/testdata";
    EXPECT_TRUE(gfx::test::matchesGolden(img, folder / name, 8, 0.01));
  }

  // Declared before the driver and the page objects, so it is destroyed after them and virtual
  // time holds for their whole life.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ThemedDemoPage> page;
  std::shared_ptr<ui::NavigationController> nav;
  size_t before = 0;
  gfx::Size savedSize;
  double savedScale = 1;
};

TEST_F(LivePageTest, SwitchRecoloursEveryBoundPartOfThePage) {
  // Guards against an empty list, with which the loops would pass without comparing anything. The
  // page records ten backgrounds: root, strip, three rows, three hairlines, note and button.
  ASSERT_GT(page->backgrounds.size(), 5u);
  expectPageInCurrentTheme("light");
  expectGolden("theme_demo_light.png");
  manager().changeThemeWithIndex(0);
  expectPageInCurrentTheme("dark");
  expectGolden("theme_demo_dark.png");
  // Going back must match the first picture again, which shows that nothing of the dark theme
  // stays behind.
  manager().changeThemeWithIndex(1);
  expectPageInCurrentTheme("light again");
  expectGolden("theme_demo_light.png");
}

TEST_F(LivePageTest, ClosedPageLeavesNoBindingsBehind) {
  // The ten backgrounds and eleven texts of the page alone exceed this margin, so the final count
  // below cannot match merely because nothing was bound.
  EXPECT_GT(manager().bindingCount(), before + 10);
  ui::setRootViewController(*window, nullptr);
  driver.runUntilIdle();
  // The fixture's own strong pointers have to go as well, the navigation controller included
  // because the page is its child; the weak pointer then tells whether anything else still holds
  // the page.
  std::weak_ptr<ThemedDemoPage> weakPage = page;
  page.reset();
  nav.reset();
  window.reset();
  ui::WindowRegistry::shared().reset();
  driver.runUntilIdle();
  ASSERT_TRUE(weakPage.expired()) << "the page was kept alive";
  EXPECT_EQ(manager().bindingCount(), before);
  manager().changeThemeWithIndex(0);  // touches nothing that is gone
}

}  // namespace ThemeAddition_test
}  // namespace yrk
