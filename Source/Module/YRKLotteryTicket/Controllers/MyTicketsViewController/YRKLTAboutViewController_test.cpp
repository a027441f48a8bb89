// The lottery about page: its five links from the settings, the agreement in the lottery
// browser, the guide, and its picture in both themes.
#include "YRKLTAboutViewController.h"

#include <gtest/gtest.h>

#include "CMViewController.h"
#include "Foundation/Device.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKProjectContext.h"
#include "YRKWelcomeView.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTAboutViewController_test {

using Page = YRKLTAboutViewController;

// Records what the page hands to the system.
class Shell : public YRKProjectShell {
 public:
  // Addresses in the order they were opened, so a test can compare sequence as well as content.
  std::vector<std::string> opened;
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

// Puts the page above a plain root page in a real window, so that taps travel through layout and
// the back button has something to return to.
class AboutPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shell and the module type are set before the page is made, so the page is built and used
    // as a lottery page from the start.
    YRKProjectContext::sharedInstance().setShell(shell);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(CMViewController::create<CMViewController>());
    ui::setRootViewController(*window, nav);
    page = CMViewController::create<Page>();
    nav->pushViewController(page, false);
    driver.runUntilIdle();
  }
  void TearDown() override {
    // The context, window registry and device are shared by the whole process, so whatever SetUp
    // or a test changed in them is put back here. The device reset undoes the phone profile that
    // the hotline test sets.
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    fnd::Device::current().reset();
  }
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<Page> page;
  ui::test::Driver driver;
};

TEST_F(AboutPageTest, FiveLinksFromTheSettings) {
  auto& table = *page->linkTable();
  ASSERT_EQ(table.numberOfRowsInSection(0), 5);
  // Row 2 is written out as a literal, so this test also fixes the host of the configured mobile
  // site; the phone numbers are read from the settings.
  const std::string texts[] = {"代购协议", "新手指引",
                               "wap:127.0.0.1",
                               "客服热线:" + YRKConfiguredSetting("LotteryServiceTelephone").stringValue(),
                               "合作热线:" + YRKConfiguredSetting("LotteryPartnerTelephone").stringValue()};
  for (int64_t row = 0; row < 5; ++row) {
    auto cell = page->cellForRowAtIndexPath(table, {0, row});
    EXPECT_EQ(cell->textLabel()->text(), texts[row]) << row;
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {0, row}).value_or(0), 40);
  }
  // Both sides of the loop's comparison read the same setting, so an empty number would match
  // itself; this line proves that the service number is really configured.
  EXPECT_NE(texts[3], "客服热线:");
  EXPECT_EQ(page->title(), "关于");
}

TEST_F(AboutPageTest, TheAgreementOpensInTheLotteryBrowserAndTheGuideShowsEachTime) {
  page->linkTable()->tapRowAtIndexPath({0, 0});
  driver.runUntilIdle();
  auto browser = std::dynamic_pointer_cast<YRKLTBrowserViewController>(nav->topViewController());
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->title(), "代购协议");
  EXPECT_EQ(browser->urlString(), YRKLTGameDescriptionViewController::getFullUrl("hmdgxy.html"));
  nav->popViewController(false);
  driver.runUntilIdle();

  auto guide = page->guildView();
  ASSERT_TRUE(guide);
  // The second round shows that a closed guide can be shown again; closing it and advancing a
  // second lets it leave before the next tap.
  for (int i = 0; i < 2; ++i) {
    page->linkTable()->tapRowAtIndexPath({0, 1});
    driver.runUntilIdle();
    EXPECT_TRUE(guide->superview()) << i;
    EXPECT_EQ(page->guildView(), guide) << "the same guide, not a new one";
    guide->close();
    driver.advance(1);
  }
}

TEST_F(AboutPageTest, TheSiteOpensOutsideAndTheHotlinesAreCalledOnAPhone) {
  // The phone profile must be in place before the taps, because the hotlines are expected to reach
  // the shell as "tel:" addresses on a phone.
  fnd::DeviceProfile phone;
  phone.model = "iPhone";
  fnd::Device::current().setProfile(phone);
  // The rows are tapped in table order, which is the order the expected list below relies on.
  for (int64_t row : {2, 3, 4}) page->linkTable()->tapRowAtIndexPath({0, row});
  driver.runUntilIdle();
  EXPECT_EQ(shell->opened,
            (std::vector<std::string>{YRKConfiguredSetting("LotteryWapUrl").stringValue(),
                                      "tel:" + YRKConfiguredSetting("LotteryServiceTelephone").stringValue(),
                                      "tel:" + YRKConfiguredSetting("LotteryPartnerTelephone").stringValue()}));
  EXPECT_EQ(nav->topViewController(), page) << "nothing is pushed for them";
}

TEST_F(AboutPageTest, TheBackButtonPopsThePage) {
  auto back = page->navigationItem().leftBarButtonItem();
  ASSERT_TRUE(back && back->customView());
  // A button that is in no window could not be tapped by the driver, so this is checked first to
  // give a clearer failure.
  ASSERT_TRUE(back->customView()->window()) << "the back button is on the bar";
  ASSERT_TRUE(driver.tap(*back->customView()));
  // The page pops with an animation, so the clock has to move on before the stack is examined.
  driver.advance(1);
  EXPECT_NE(nav->topViewController(), page);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(AboutPageTest, AThemeChangeKeepsThePaper) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  // The other theme comes first and the starting one last: from 0 the steps are 1, 0, and from 1
  // they are 0, 1. Each step is therefore a real change, and the shared theme ends where it began.
  for (uint64_t theme : {start == 0 ? uint64_t{1} : uint64_t{0}, start}) {
    themes.changeThemeWithIndex(theme);
    driver.runUntilIdle();
    EXPECT_EQ(page->view()->backgroundColor(), Page::kPaper) << theme;
  }
}

TEST_F(AboutPageTest, InBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  // The theme index chooses the picture's name: 1 is compared as About_light and 0 as About_dark.
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    driver.runUntilIdle();
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryAbout", std::string("About_") + name);
  }
  // The theme manager outlives the test, so the starting theme is restored for the tests that
  // follow.
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKLTAboutViewController_test
}  // namespace yrk
