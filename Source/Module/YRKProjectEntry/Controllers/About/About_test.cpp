// The about pages: rows and what a tap on each opens, the footer link, the agreements page and
// the text page's types (titles, built-in texts, the fetched risk warning).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "UIKit/Label.h"
#include "YRKAboutViewController.h"
#include "YRKAgreementTexts.h"
#include "YRKAppContext.h"
#include "YRKWelcomeView.h"
#include "testing/AboutTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace About_test {

using about_test::PageWindowTest;
using Strings = std::vector<std::string>;

// Gives these tests their own suite name. The fixture's SetUp puts a recording subclass in the
// place of the about services, so a tap adds a line to calls and no browser, dialler or request is
// started.
class AboutPageTest : public PageWindowTest {};

// Taps the rows out to other subsystems first and the risk row last. The risk page asks for its
// text as it appears, which would add "risk" to calls and break the exact comparison below.
TEST_F(AboutPageTest, RowsOpenWhatTheyName) {
  auto page = show<YRKAboutViewController>();
  const YRKAboutSettings settings = page->settings();
  for (const char* text : {"新手指引", "风险提示", "平台用户协议", "客服热线", "合作热线"})
    EXPECT_TRUE(driver.findText(text)) << text;
  ASSERT_TRUE(driver.findText(settings.customerServicePhone));
  ASSERT_TRUE(driver.findText(settings.cooperationPhone));
  EXPECT_TRUE(driver.findText(YRKAboutViewController::versionText()));
  EXPECT_EQ(YRKAboutViewController::versionText(), "V" + YRKAppContext::sharedInstance().currentVersionNum());

  ASSERT_TRUE(driver.tapText("平台用户协议"));
  ASSERT_TRUE(driver.tapText("客服热线"));
  ASSERT_TRUE(driver.tapText("合作热线"));
  auto link = driver.find(ui::test::Query::withIdentifier("AboutWebsite"));
  ASSERT_TRUE(link);
  ASSERT_TRUE(driver.tap(*link));
  // The order of the entries is the order of the taps, with the footer button last.
  EXPECT_EQ(aboutServices->calls,
            (Strings{"web " + settings.newsServer + "/wap/style/platform/readme/link.html",
                     "tel " + settings.customerServicePhone, "tel " + settings.cooperationPhone,
                     "native " + settings.mobileWebsite}));
  EXPECT_FALSE(page->list()->indexPathForSelectedRow());

  ASSERT_TRUE(driver.tapText("风险提示"));
  driver.runUntilIdle();
  // This row pushes on the page's own navigation controller and not through pushPage, so the
  // result is looked for on nav and not in calls.
  auto risk = std::dynamic_pointer_cast<YRKRiskWarningViewController>(nav->topViewController());
  ASSERT_TRUE(risk);
  EXPECT_EQ(risk->riskType(), 0);
  EXPECT_EQ(risk->title(), "风险提示");
}

TEST_F(AboutPageTest, ALongPressOnTheVersionOpensThePanelGallery) {
  show<YRKAboutViewController>();
  auto version = driver.find(ui::test::Query::withIdentifier("AboutVersion"));
  ASSERT_TRUE(version);
  // Registers a plain stock page under the gallery's name. The recorder writes the class name of
  // the page it gets, hence "push YRKStockBaseViewController" and not the registered name.
  fnd::ClassInfo info;
  info.name = YRKAboutViewController::kPanelGalleryPage;
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(std::make_shared<YRKStockBaseViewController>()); };
  fnd::ClassRegistry::shared().add(std::move(info));
  ASSERT_TRUE(driver.tap(*version));
  EXPECT_TRUE(aboutServices->calls.empty()) << "a tap does nothing";
  ASSERT_TRUE(driver.longPress(*version));
  EXPECT_EQ(aboutServices->calls, (Strings{"push YRKStockBaseViewController"}));
}

// The welcome view exists before the tap, since loadUIData makes it. Only show() gives it a
// superview, which is what the last check relies on.
TEST_F(AboutPageTest, GuideRowShowsTheWelcomeOfTheAboutPage) {
  auto page = show<YRKAboutViewController>();
  ASSERT_TRUE(page->guildView());
  EXPECT_EQ(page->guildView()->type(), 1);
  ASSERT_TRUE(driver.tapText("新手指引"));
  driver.runUntilIdle();
  EXPECT_TRUE(page->guildView()->superview());
}

TEST_F(AboutPageTest, AgreementsPageOpensTheTextOfItsRow) {
  show<YRKAboutDetailViewController>();
  for (int32_t type = 1; type <= 4; ++type) EXPECT_TRUE(driver.findText(YRKAgreementTexts::titleForType(type)));
  // The title of type 3 stands in row 2, and the page adds 1 to the row to get the type back.
  ASSERT_TRUE(driver.tapText(YRKAgreementTexts::titleForType(3)));
  driver.runUntilIdle();
  auto risk = std::dynamic_pointer_cast<YRKRiskWarningViewController>(nav->topViewController());
  ASSERT_TRUE(risk);
  EXPECT_EQ(risk->riskType(), 3);
  EXPECT_EQ(risk->textV()->text(), YRKAgreementTexts::builtInText(3));
}

TEST_F(AboutPageTest, TextPageTypes) {
  for (int32_t type : {1, 2, 3, 4}) {
    SCOPED_TRACE(type);
    auto page = show<YRKRiskWarningViewController>(type);
    const std::string text = page->textV()->text();
    EXPECT_EQ(page->title(), YRKAgreementTexts::titleForType(type));
    // Searching backwards from position 0 can match only at index 0, so this is a test for a
    // prefix.
    EXPECT_EQ(text.rfind("\n    ", 0), 0u) << "begins with a line break and an indented paragraph";
    EXPECT_FALSE(page->textV()->isEditable());
    // Pops the page so that each type is shown directly over the root page.
    nav->popViewController(false);
    driver.runUntilIdle();
  }
  // Type 5 has an empty title, so the page never calls setTitle, and its built-in text is empty
  // too.
  auto other = show<YRKRiskWarningViewController>(5);
  EXPECT_EQ(other->title(), "");
  EXPECT_EQ(other->textV()->text(), "");
  EXPECT_TRUE(aboutServices->calls.empty()) << "only the risk warning is fetched";
}

// The recorder keeps the callback in pendingRisk instead of answering, so the test decides when
// the text arrives and can look at the page before that.
TEST_F(AboutPageTest, RiskWarningShowsTheFetchedTextAndStaysEmptyWithoutOne) {
  auto page = show<YRKRiskWarningViewController>(0);
  EXPECT_EQ(aboutServices->calls, (Strings{"risk"}));
  EXPECT_EQ(page->textV()->text(), "") << "nothing until the text arrives; a failed fetch never calls back";
  ASSERT_TRUE(aboutServices->pendingRisk);
  aboutServices->pendingRisk("    投资有风险，入市需谨慎。");
  EXPECT_EQ(page->textV()->text(), "    投资有风险，入市需谨慎。");

  // Every appearance asks again (the request module answers at once from its cache).
  page->viewWillAppear(false);
  EXPECT_EQ(aboutServices->calls, (Strings{"risk", "risk"}));
}

// --- Gallery

QUILLON_GALLERY_PAGE(About, AboutPage, (about_test::inNavigation<YRKAboutViewController>));
QUILLON_GALLERY_PAGE(About, AgreementsPage, (about_test::inNavigation<YRKAboutDetailViewController>));
// The type has to be bound in a lambda because the gallery entry is called without arguments. Type
// 1 is built in, so the page has its text without a request.
QUILLON_GALLERY_PAGE(About, UserAgreementText,
                     ([] { return about_test::inNavigation<YRKRiskWarningViewController>(int32_t(1)); }));

}  // namespace About_test
}  // namespace yrk
