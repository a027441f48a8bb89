// The pull-down strip, the pop-up advertisement and the promotion page.
#include <gtest/gtest.h>

#include "AdUpPullInfoItem.h"
#include "CMLoadingAdverView.h"
#include "CountMoneyViewController.h"
#include "DLUserManagement.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAlertAdverView.h"
#include "YRKInterface110SubType0.h"
#include "YRKOpenAppAdView.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace AdvertisingOverlays_test {

using Ads = test::ScopedAdvertisements;
using fnd::Value;

class OverlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    window->makeKeyAndVisible();
    CMLoadingAdverView::setOpeners({.browser = [this](const std::string& u) { opened.push_back("browser " + u); },
                                    .webAlert = [this](const std::string& u) { opened.push_back("alert " + u); }});
  }
  void TearDown() override {
    CMLoadingAdverView::setOpeners({});
    YRKAlertAdverView::resetShared();
    window.reset();
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
  }
  // The service-110 answer of a page with items {type, content, view, countid, id}.
  static Value answer(const std::string& key, const std::string& next, std::vector<std::vector<Value>> items) {
    Value list = Value::array();
    for (const auto& i : items)
      list.append(Value::dictionary({{"type", i[0]}, {"content", i[1]}, {"view", i[2]}, {"countid", i[3]},
                                     {"id", i[4]}, {"urlPage", "https://127.0.0.1/n" + i[1].stringValue()}}));
    auto reply = std::make_shared<YRKInterface110SubType0>();
    reply->parserFromData(Value::dictionary({{"key", key}, {"next", next}, {"upPull", list}}), Value());
    return Value::array({Value(std::static_pointer_cast<fnd::Object>(reply))});
  }
  // A page on screen: the root of the window's navigation controller, appeared.
  ui::ViewControllerPtr shownPage() {
    auto page = std::make_shared<ui::ViewController>();
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
    return page;
  }
  std::string shownContent(const CMLoadingAdverView& strip) {
    return strip.upPullInfoItem() ? strip.upPullInfoItem()->content() : "(picture)";
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  Ads ads;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::vector<std::string> opened;
};

TEST_F(OverlaysTest, PullDownShowsItsItemsInOrderThenAsksAgain) {
  auto strip = CMLoadingAdverView::create({5, 0, 365, 0});
  strip->setType(1);
  int completes = 0;
  strip->setDownLoadComplete([&] { ++completes; });
  window->addSubview(strip);
  EXPECT_EQ(strip->newxtPageKey(), "") << "the first request asks for 1100001/1";

  strip->handleAnswer(answer("1100001/1", "1100001/2",
                             {{1, "一", 2, 7, 0}, {2, "他", 1, 0, 0}, {1, "二", 1, 8, 9}, {1, "三", 1, 0, 0}, {2, "它", 1, 0, 0}}));
  EXPECT_EQ(shownContent(*strip), "一");
  EXPECT_TRUE(strip->hasContent());
  EXPECT_DOUBLE_EQ(strip->frame().height(), CMLoadingAdverView::kTextHeight);
  EXPECT_DOUBLE_EQ(strip->frame().y(), -CMLoadingAdverView::kTextHeight);
  EXPECT_EQ(strip->newxtPageKey(), "1100001/2");
  EXPECT_EQ(strip->currentKey(), "1100001/1");
  strip->beginDownLoad();
  EXPECT_EQ(shownContent(*strip), "二");
  strip->beginDownLoad();
  EXPECT_EQ(shownContent(*strip), "三");
  EXPECT_FALSE(strip->notFinishRead()) << "the next pull asks the server";

  // The same page again: the picture advertisement, when its slot is showable (here it is not).
  strip->handleAnswer(answer("1100001/1", "x", {{1, "旧", 1, 0, 0}}));
  EXPECT_TRUE(strip->isSuperMan());
  // An answer without items keeps the stored ones and empties the strip.
  strip->handleAnswer(answer("1100001/3", "", {}));
  EXPECT_FALSE(strip->hasContent());
  EXPECT_TRUE(strip->isHidden());
  EXPECT_DOUBLE_EQ(strip->frame().height(), 0);
  EXPECT_GE(completes, 5);

  // Everything survives a restart, per kind.
  auto again = CMLoadingAdverView::create({5, 0, 365, 0});
  again->setType(1);
  EXPECT_EQ(again->newxtPageKey(), "1100001/2");
  auto other = CMLoadingAdverView::create({5, 0, 365, 0});
  other->setType(2);
  EXPECT_FALSE(other->notFinishRead());
}

TEST_F(OverlaysTest, PullDownTapsCountAndOpenByView) {
  auto strip = CMLoadingAdverView::create({5, 0, 365, 0});
  strip->setType(1);
  window->addSubview(strip);
  strip->handleAnswer(answer("1100001/1", "", {{1, "a", 2, 7, 0}, {1, "b", 1, 8, 9}}));
  strip->tapItem();
  strip->beginDownLoad();
  strip->tapItem();
  EXPECT_EQ(opened, (std::vector<std::string>{"browser https://127.0.0.1/na", "alert https://127.0.0.1/nb"}));

  // Pulling scales and fades the panel by the pulled share of the strip's height.
  struct Pull {
    double y;
    double scale;
    double alpha;
  };
  const double h = strip->frame().height();
  for (const Pull p : {Pull{-h / 2, 0.5, 0.5}, Pull{-h / 10, 0.3, 0.1}, Pull{-2 * h, 1, 1}}) {
    strip->changeUpPullWithContentOffsetY(p.y);
    EXPECT_NEAR(strip->scaleView()->transform().a, p.scale, 1e-9) << p.y;
    EXPECT_NEAR(strip->scaleView()->alpha(), p.alpha, 1e-9) << p.y;
  }
  EXPECT_TRUE(CMLoadingAdverView::overTimeLastDate(std::nullopt, 0, 5));
}

TEST_F(OverlaysTest, PopUpShowsOncePerNewDataWhileAPageIsRegistered) {
  ads.putSlot(Ads::pictureSlot(137, 1, "4"), {Ads::banner(1, {300, 400})});  // 600 pixels wide
  auto page = shownPage();
  auto popUp = YRKAlertAdverView::shareInstance();
  EXPECT_TRUE(popUp->isHidden()) << "nobody registered";

  YRKAlertAdverView::registeAlertAdverWithVC(page);
  EXPECT_FALSE(popUp->isHidden());
  EXPECT_TRUE(popUp->didShow());
  // 600 pixels on a 375-point screen: half of it, 300 points, fits within 335.
  EXPECT_DOUBLE_EQ(popUp->adv()->frame().width(), 300);
  driver.advance(1);
  EXPECT_FALSE(popUp->closeImg()->isHidden());
  EXPECT_DOUBLE_EQ(popUp->closeImg()->frame().maxY(), popUp->adv()->frame().minY() - 15);

  // Tapping the dim background closes it and counts as a click (close type 4: for good).
  ASSERT_TRUE(driver.tapAt(*popUp->blackView(), {5, 5}));
  EXPECT_TRUE(popUp->isHidden());
  EXPECT_TRUE(ads.factory->loadIsClickImgByPcode(137));
  YRKAlertAdverView::unRegisteAlertAdver();
  YRKAlertAdverView::registeAlertAdverWithVC(page);
  EXPECT_TRUE(popUp->isHidden()) << "no second pop-up without new data";
}

TEST_F(OverlaysTest, APopUpPictureWiderThanTheScreenIsScaledDown) {
  ads.putSlot(Ads::pictureSlot(137, 1), {Ads::banner(2, {400, 200})});  // 800 pixels wide
  YRKAlertAdverView::registeAlertAdverWithVC(shownPage());
  auto popUp = YRKAlertAdverView::shareInstance();
  EXPECT_DOUBLE_EQ(popUp->adv()->frame().width(), 375 - 40);
  EXPECT_DOUBLE_EQ(popUp->adv()->frame().height(), 335.0 / 800 * 400);
}

TEST_F(OverlaysTest, PopUpShowsOnlyOverItsPageWhileThePageIsOnScreen) {
  ads.putSlot(Ads::pictureSlot(137, 1), {Ads::banner(1, {300, 400})});
  auto popUp = YRKAlertAdverView::shareInstance();
  // Registered from behind: a page that is not on screen, or one with another page pushed over it.
  YRKAlertAdverView::registeAlertAdverWithVC(std::make_shared<ui::ViewController>());
  driver.runUntilIdle();
  EXPECT_TRUE(popUp->isHidden()) << "a page off screen";
  auto page = shownPage();
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  driver.runUntilIdle();
  YRKAlertAdverView::registeAlertAdverWithVC(page);
  driver.runUntilIdle();
  EXPECT_TRUE(popUp->isHidden()) << "a page under another";
  EXPECT_FALSE(popUp->didShow());

  // Back on screen it pops up, with its close button once the background has dimmed.
  nav->popViewController(false);
  driver.runUntilIdle();
  YRKAlertAdverView::registeAlertAdverWithVC(page);
  driver.advance(1);
  ASSERT_FALSE(popUp->isHidden());
  EXPECT_FALSE(popUp->closeImg()->isHidden());
  EXPECT_EQ(window->subviews().back(), popUp);

  // A page opened over it (a link from outside) takes the pop-up with its page; no click counted.
  YRKAlertAdverView::unRegisteAlertAdver();
  EXPECT_TRUE(popUp->isHidden());
  EXPECT_FALSE(ads.factory->loadIsClickImgByPcode(137));
}

TEST_F(OverlaysTest, PopUpLiesUnderTheCoverOfTheStart) {
  ads.putSlot(Ads::pictureSlot(137, 1), {Ads::banner(1, {300, 400})});
  auto page = shownPage();
  auto popUp = YRKAlertAdverView::shareInstance();
  // The opening screen (or the first-run introduction) came after the pop-up was made.
  auto cover = std::make_shared<ui::View>(window->bounds());
  cover->setTag(YRKOpenAppAdView::kTag);
  window->addSubview(cover);
  YRKAlertAdverView::registeAlertAdverWithVC(page);
  driver.advance(1);
  ASSERT_FALSE(popUp->isHidden());
  const auto children = window->subviews();
  ASSERT_GE(children.size(), 2u);
  EXPECT_EQ(children.back(), cover);
  EXPECT_EQ(children[children.size() - 2], popUp);
}

TEST_F(OverlaysTest, PromotionPageSendsTheTokenOnlyInAHeaderToATokenHost) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setObject(Value::array({"127.0.0.1"}), "TokenHosts");
  CountMoneyViewController::setUser({.isLogin = [] { return true; }, .browserValidToken = [] { return "T0KEN"; }});
  struct Case {
    const char* server;
    bool token;
  };
  for (const auto& c : {Case{"https://127.0.0.1", true}, Case{"http://127.0.0.1", false}, Case{"https://localhost", false}}) {
    SCOPED_TRACE(c.server);
    defaults.setString(c.server, "AdvertWebServer");
    auto page = CMViewController::create<CountMoneyViewController>();
    ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(page));
    driver.runUntilIdle();
    auto* engine = page->webView()->headlessEngine();
    ASSERT_TRUE(engine);
    ASSERT_FALSE(engine->loads().empty());
    const auto request = engine->loads().back();
    EXPECT_EQ(request.url.find("T0KEN"), std::string::npos) << "never in the address";
    EXPECT_NE(request.url.find("/adsFrontv/financialStreet.php?"), std::string::npos);
    EXPECT_NE(request.url.find("service=index&marked=iphcloud&version="), std::string::npos);
    EXPECT_EQ(request.headers.count("token") == 1, c.token);
    if (c.token) {
      EXPECT_EQ(request.headers.at("token"), "T0KEN");
    }
    EXPECT_FALSE(page->lumenCoinButton()->isHidden());
    // The start page leaves the page on back; a page inside the site goes back in its history.
    engine->setPage(request.url, "<html><head><title>理财街</title></head></html>");
    page->reloadWebView();
    driver.runUntilIdle();
    EXPECT_TRUE(page->isHomePage());
  }
  CountMoneyViewController::setUser({});
  defaults.removeObjectForKey("TokenHosts");
  defaults.removeObjectForKey("AdvertWebServer");
}

// Without an installed stand-in the page asks the user management: who is logged in and the
// browser token the account saved.
TEST_F(OverlaysTest, PromotionPageTakesTheLoggedInUsersTokenAndButtonOnEveryAppearance) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setObject(Value::array({"127.0.0.1"}), "TokenHosts");
  defaults.setString("https://127.0.0.1", "AdvertWebServer");
  test::ScopedUserManagement user;
  auto page = CMViewController::create<CountMoneyViewController>();
  ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(page));
  driver.runUntilIdle();
  auto* engine = page->webView()->headlessEngine();
  ASSERT_TRUE(engine);
  ASSERT_FALSE(engine->loads().empty());
  EXPECT_EQ(engine->loads().back().headers.count("token"), 0u) << "nobody logged in";
  EXPECT_TRUE(page->lumenCoinButton()->isHidden());

  // Logged in elsewhere: back on the page the button is there, and the start page carries the token.
  user.logIn("demo", Value::dictionary({{kUikBrowserToken, "tok-demo"}}));
  page->navigationController()->pushViewController(std::make_shared<ui::ViewController>(), false);
  driver.runUntilIdle();
  page->navigationController()->popViewController(false);
  driver.runUntilIdle();
  EXPECT_FALSE(page->lumenCoinButton()->isHidden());
  auto again = CMViewController::create<CountMoneyViewController>();
  ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(again));
  driver.runUntilIdle();
  auto* engine2 = again->webView()->headlessEngine();
  ASSERT_TRUE(engine2);
  ASSERT_FALSE(engine2->loads().empty());
  const auto request = engine2->loads().back();
  ASSERT_EQ(request.headers.count("token"), 1u);
  EXPECT_EQ(request.headers.at("token"), "tok-demo");
  defaults.removeObjectForKey("TokenHosts");
  defaults.removeObjectForKey("AdvertWebServer");
}

}  // namespace AdvertisingOverlays_test
}  // namespace yrk
