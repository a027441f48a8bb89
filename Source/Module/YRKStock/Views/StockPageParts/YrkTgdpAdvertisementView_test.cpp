// The adviser notice bar: request addresses by code, the notice document's checks, a notice
// fetched from the local web site on port 0, taps opening only web pages and counting by type;
// golden pictures of the bar in both themes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DLTestSupport.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/testing/ImageCompare.h"
#include "LocalWebSite.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "YrkTgdpAdvertisementView.h"
#include "subType103Item.h"

namespace yrk {
namespace YrkTgdpAdvertisementView_test {

// Adds up the recorded uses of one function for one code. The list belongs to a shared instance
// and may hold earlier entries, so tests compare the sums before and after a tap instead of
// expecting a fixed number.
int64_t uses(int64_t funcId, const std::string& code) {
  int64_t n = 0;
  for (const auto& value : YRKCommonRequestModule::sharedInstance().accountCommList().items()) {
    auto item = value.objectAs<subType103Item>();
    if (item && item->funcId() == int16_t(funcId) && item->stkCode() == code) n += item->usetimes();
  }
  return n;
}

// The fields are Values rather than strings so that a test can pass a number or a null where the
// bar expects text.
fnd::Value notice(const fnd::Value& time, const fnd::Value& title, const fnd::Value& url, const fnd::Value& code) {
  return fnd::Value::dictionary(
      {{"data", fnd::Value::dictionary({{"time", time}, {"title", title}, {"urlPath", url}, {"code", code}})}});
}

class AdviserBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The opener only records the address, so a tap in a test opens no real page. It captures the
    // fixture, which is why TearDown() must remove it: the installed opener is static and would
    // outlive the fixture.
    YrkTgdpAdvertisementView::setOpener([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    YrkTgdpAdvertisementView::setOpener(nullptr);
    // The server setting lives in the shared defaults and would otherwise carry over to the next
    // test.
    fnd::UserDefaults::standard().removeObjectForKey(YrkTgdpAdvertisementView::kServerKey);
  }
  std::vector<std::string> opened;
  ui::test::Driver driver;
};

TEST_F(AdviserBarTest, AddressesByCode) {
  // The setting ends in a slash and kBasePath starts with one, yet the expected addresses have a
  // single slash there, so this also checks that the two are joined properly.
  fnd::UserDefaults::standard().setString("http://127.0.0.1:1234/", YrkTgdpAdvertisementView::kServerKey);
  const struct {
    const char* code;
    const char* tail;  // empty: no request
  } cases[] = {{"SH600000", "SH/00/600000/fs_remind_80.json?keytime=202403051045"},
               {"BI991021", "BI/21/991021/bk_remind_80.json?keytime=202403051045"},
               {"HK00700", "HK/00/K00700/fs_remind_80.json?keytime=202403051045"},
               {"SZ001", ""},
               {"", ""}};
  for (const auto& c : cases) {
    const std::string url = YrkTgdpAdvertisementView::getTgdpUrlByCode(c.code, 1, "202403051045");
    // The five characters of SZ001 are just below the limit of six, and the empty code is the
    // extreme case; both must give no address.
    if (!*c.tail) {
      EXPECT_EQ(url, "") << c.code;
      continue;
    }
    EXPECT_EQ(url, std::string("http://127.0.0.1:1234/cdn/back_jptg/") + c.tail) << c.code;
  }
  // The key time moves in steps of 5 minutes.
  const std::string now = YrkTgdpAdvertisementView::getTgdpUrlByCode("SH600000", 0);
  // The address ends with the key time, whose last two digits are the minute. No key time was
  // passed, so this checks the one made from the clock: 10:47 must appear as 45.
  const std::string minute = now.substr(now.size() - 2);
  EXPECT_EQ(std::stoi(minute) % 5, 0) << now;
}

TEST_F(AdviserBarTest, OnlyACompleteNoticeOfTheCodeShows) {
  auto bar = YrkTgdpAdvertisementView::create({0, 0, 375, 44});
  EXPECT_EQ(bar->frame().height(), 30);
  // A valid notice goes in first, so that the refused ones below have a text and an address they
  // could wrongly overwrite.
  ASSERT_TRUE(bar->updateWithData(notice("10:45", "关注量能", "http://127.0.0.1/n.html", "SH600100"), "SH600100"));
  EXPECT_EQ(bar->noticeLabel()->text(), "10:45   关注量能");
  EXPECT_EQ(bar->urlString(), "http://127.0.0.1/n.html");
  const struct {
    const char* what;
    fnd::Value doc;
  } rejected[] = {
      {"another code", notice("10:50", "别的", "http://127.0.0.1/x.html", "SZ000100")},
      {"no page", notice("10:50", "别的", fnd::Value(), "SH600100")},
      {"empty title", notice("10:50", "", "http://127.0.0.1/x.html", "SH600100")},
      {"a number for a time", notice(1050, "别的", "http://127.0.0.1/x.html", "SH600100")},
      {"data not an object", fnd::Value::dictionary({{"data", fnd::Value::array({1})}})},
      {"nothing", fnd::Value()},
  };
  for (const auto& r : rejected) {
    // The flag is raised again for each document; otherwise the first refusal would leave it false
    // and the later checks would pass without proving anything.
    bar->setNeedShow(true);
    EXPECT_FALSE(bar->updateWithData(r.doc, "SH600100")) << r.what;
    EXPECT_FALSE(bar->needShow()) << r.what;
    EXPECT_EQ(bar->noticeLabel()->text(), "10:45   关注量能") << r.what;
    EXPECT_EQ(bar->urlString(), "http://127.0.0.1/n.html") << r.what;
  }
}

TEST_F(AdviserBarTest, FetchesTheNoticeFromTheWebSite) {
  auto exchange = std::make_shared<quillon::peers::SimExchange>();
  quillon::peers::LocalWebSite site("", exchange);
  // Port 0 lets the system pick a free port, so the address is read from base() after the start
  // and not written as a constant.
  ASSERT_TRUE(site.start(0));
  fnd::UserDefaults::standard().setString(site.base(), YrkTgdpAdvertisementView::kServerKey);
  auto bar = YrkTgdpAdvertisementView::create({0, 0, 375, 30});
  std::vector<bool> finished;
  bar->updataViewByCode("SH600100", 1, [&](bool found) { finished.push_back(found); });
  // finish arrives through the main queue, so the wait has to run the driver; a plain sleep would
  // not deliver it. The block refers to the local vector, which must stay alive until then.
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle(0.05);
    return !finished.empty();
  }));
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_TRUE(bar->needShow());
  EXPECT_NE(bar->noticeLabel()->text().find("江岳银行"), std::string::npos) << bar->noticeLabel()->text();
  EXPECT_EQ(bar->urlString(), site.base() + "/wap/adviser/SH600100.html");

  // A code the site has no notice for: false, and the bar stays hidden.
  finished.clear();
  // The same bar is used again while needShow() is still true from the first notice, so the false
  // below shows that a failed fetch hides a visible bar.
  bar->updataViewByCode("SH999998", 1, [&](bool found) { finished.push_back(found); });
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle(0.05);
    return !finished.empty();
  }));
  EXPECT_EQ(finished, std::vector<bool>{false});
  EXPECT_FALSE(bar->needShow());
  // A short code asks nothing and answers at once.
  finished.clear();
  bar->updataViewByCode("SH60", 1, [&](bool found) { finished.push_back(found); });
  // There is no wait here on purpose: for a short code finish must already have run when
  // updataViewByCode() returns.
  EXPECT_EQ(finished, std::vector<bool>{false});
  site.stop();
}

TEST_F(AdviserBarTest, TapOpensWebPagesOnlyAndCountsByType) {
  const struct {
    int32_t type;
    const char* url;
    bool opens;
    int64_t counted;  // 0: none
  } cases[] = {{1, "http://127.0.0.1/a.html", true, 1392},
               {0, "HTTPS://127.0.0.1/b.html", true, 1393},
               {2, "http://127.0.0.1/c.html", true, 0},
               {1, "yrk://jump?functionId=173", false, 1392}};
  for (const auto& c : cases) {
    auto bar = YrkTgdpAdvertisementView::create({0, 0, 375, 30});
    // Setting the type directly avoids updataViewByCode(), which would start a fetch. The code
    // therefore stays empty, and the uses are looked up under an empty code.
    bar->setType(c.type);
    ASSERT_TRUE(bar->updateWithData(notice("09:30", "标题", c.url, "SH600100"), "SH600100"));
    // updateWithData does not store the code: the tap counts with the last update's code.
    const int64_t before1392 = uses(1392, ""), before1393 = uses(1393, "");
    opened.clear();
    bar->touchAction();
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    // Both counters are checked in each case, so a tap counted under the wrong function fails as
    // well as one not counted.
    EXPECT_EQ(uses(1392, "") - before1392, c.counted == 1392 ? 1 : 0) << c.type;
    EXPECT_EQ(uses(1393, "") - before1393, c.counted == 1393 ? 1 : 0) << c.type;
  }
}

TEST_F(AdviserBarTest, AThemeChangeRecoloursTheBar) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Starts from a known theme, because the manager is shared and the switch below has to be a real
  // change.
  themes.changeThemeWithIndex(1);
  auto bar = YrkTgdpAdvertisementView::create({0, 0, 375, 30});
  const gfx::Color before = bar->bgButton()->backgroundColor();
  themes.changeThemeWithIndex(0);
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  ASSERT_TRUE(theme);
  ASSERT_TRUE(theme->colorWithID(333) && theme->colorWithID(603));
  // Guards the test itself: if both themes had the same ground, the next check would pass even for
  // a bar that ignored the switch.
  EXPECT_NE(*theme->colorWithID(333), before) << "the themes differ in the bar's ground";
  // Nothing has called resetViewColor() or updataViewByCode() since the switch, so the new colours
  // can only have come through the bar's theme observer.
  EXPECT_EQ(bar->bgButton()->backgroundColor(), *theme->colorWithID(333));
  EXPECT_EQ(bar->noticeLabel()->textColor(), *theme->colorWithID(603));
  // Leaves theme 1 active for later tests, since the manager outlives this one.
  themes.changeThemeWithIndex(1);
}

TEST_F(AdviserBarTest, GoldenInBothThemes) {
  for (const auto& [index, golden] : {std::pair{1, "adviser_bar_light.png"}, std::pair{0, "adviser_bar_dark.png"}}) {
    // The theme is set before the bar is made, so the picture does not depend on the observer that
    // the previous test covers.
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(index);
    auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 30});
    window->makeKeyAndVisible();
    auto bar = YrkTgdpAdvertisementView::create({0, 0, 375, 30});
    // The code in the document and the one passed must agree, or the label would stay empty and
    // the picture would show a bare bar.
    bar->updateWithData(notice("10:45", "江岳银行：投顾提示关注量能变化，逢回调可分批布局", "http://127.0.0.1/n.html",
                               "SH600100"),
                        "SH600100");
    bar->resetViewColor();
    window->addSubview(bar);
    driver.runUntilIdle();
    // The picture is found from this source file's folder, so the test does not depend on the
    // working directory.
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderToImage(*window, 2),
                                         quillon::test::sourceFolderOf(__FILE__) / "testdata" / golden, 8, 0.01));
  }
  YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(1);
}

}  // namespace YrkTgdpAdvertisementView_test
}  // namespace yrk
