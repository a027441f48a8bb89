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
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "subType103Item.h"
#include "Foundation/Calendar.h"
#include "Foundation/NotificationCenter.h"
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

// On the home list of a 375-point screen the strip is 365 wide: the text beside a 40-point
// button at the right edge, on a rounded panel; a tap on either counts the item and opens it.
TEST_F(OverlaysTest, PullDownTextStripAt375PointsCountsATapOnTheButtonOrTheText) {
  ASSERT_DOUBLE_EQ(window->bounds().width(), 375);
  auto strip = CMLoadingAdverView::create({5, 0, 375 - 10, 0});
  strip->setType(1);
  // The list it hangs over, held open: the strip lies above the list's top.
  auto list = std::make_shared<ui::ScrollView>(gfx::Rect{0, 100, 375, 500});
  list->setContentSize({375, 1200});
  window->addSubview(list);
  list->addSubview(strip);
  strip->handleAnswer(answer("1100001/1", "", {{1, "a", 2, 7, 0}, {1, "b", 1, 8, 9}}));
  list->setContentInset({72, 0, 0, 0});
  list->setContentOffset({0, -72});
  EXPECT_EQ(strip->frame(), (gfx::Rect{5, -69, 365, 69}));
  EXPECT_EQ(strip->scaleView()->frame(), (gfx::Rect{0, 0, 365, 69}));
  EXPECT_EQ(strip->backView()->frame(), (gfx::Rect{0, 0, 365, 69}));
  EXPECT_DOUBLE_EQ(strip->backView()->layer()->cornerRadius(), 4);
  EXPECT_DOUBLE_EQ(strip->backView()->layer()->borderWidth(), 0.5);
  const auto parts = strip->backView()->subviews();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0]->frame(), (gfx::Rect{10, 5, 325, 64}));
  EXPECT_EQ(parts[1]->frame(), (gfx::Rect{325, 0, 40, 69}));

  auto& counts = YRKCommonRequestModule::sharedInstance();
  auto uses = [&](int16_t funcId, const std::string& code) {
    int n = 0;
    const Value list = counts.accountCommList();
    for (size_t i = 0; i < list.count(); ++i)
      if (auto r = list.at(i).objectAs<subType103Item>(); r && r->funcId() == funcId && r->stkCode() == code)
        n += r->usetimes();
    return n;
  };
  const int plain = uses(7, ""), coded = uses(8, "9");
  ASSERT_TRUE(driver.tap(*parts[1]));
  EXPECT_EQ(uses(7, ""), plain + 1) << "count id 7, id 0: without code";
  strip->beginDownLoad();
  ASSERT_TRUE(driver.tapAt(*strip->scaleView(), {100, 30}));
  EXPECT_EQ(uses(8, "9"), coded + 1);
  EXPECT_EQ(opened, (std::vector<std::string>{"browser https://127.0.0.1/na", "alert https://127.0.0.1/nb"}));
}

// A theme change while the strip is shown takes the panel, its border and the text to the new theme.
TEST_F(OverlaysTest, PullDownStripFollowsAThemeChange) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  auto strip = CMLoadingAdverView::create({5, 0, 365, 0});
  strip->setType(1);
  window->addSubview(strip);
  strip->handleAnswer(answer("1100001/1", "", {{1, "a", 2, 7, 0}}));
  auto colour = [](uint64_t id) { return *YRKProjectContext::sharedInstance().currentTheme()->colorWithID(id); };
  for (uint64_t index : {start == 0 ? uint64_t{1} : uint64_t{0}, start}) {
    themes.changeThemeWithIndex(index);
    SCOPED_TRACE(index);
    EXPECT_EQ(strip->backView()->backgroundColor(), colour(503));
    EXPECT_EQ(strip->backView()->layer()->borderColor(), colour(17));
    auto text = std::dynamic_pointer_cast<ui::Label>(strip->backView()->subviews().at(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->textColor(), colour(12));
  }
  themes.changeThemeWithIndex(start);
}

// The items and the place in them survive a restart: a new strip of the kind goes on with the next.
TEST_F(OverlaysTest, PullDownGoesOnWithTheNextItemAfterARestart) {
  auto strip = CMLoadingAdverView::create({5, 0, 365, 0});
  strip->setType(1);
  strip->handleAnswer(answer("1100001/1", "1100001/2", {{1, "一", 1, 0, 0}, {1, "二", 1, 0, 0}}));
  strip->setLastVs("v3");
  strip.reset();
  auto again = CMLoadingAdverView::create({5, 0, 365, 0});
  again->setType(1);
  ASSERT_TRUE(again->notFinishRead());
  again->beginDownLoad();
  EXPECT_EQ(shownContent(*again), "二");
  EXPECT_TRUE(again->hasContent());
  EXPECT_EQ(again->lastVs(), "v3");
  again->setType(2);
  EXPECT_EQ(again->lastVs(), "") << "kept per kind";

  // The application's one strip starts with a zero frame and stays the same object.
  const auto shared = CMLoadingAdverView::shareInstance();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared, CMLoadingAdverView::shareInstance());
  EXPECT_EQ(shared->frame(), gfx::Rect{});
}

TEST_F(OverlaysTest, PullDownDatesAreOverTimeByHourOrMinutes) {
  fnd::DateComponents stamp;
  stamp.year = 2026;
  stamp.month = 3;
  stamp.day = 9;
  stamp.hour = 10;
  stamp.minute = 20;
  const double base = fnd::Calendar::current()
                          .date(stamp)
                          ->timeIntervalSince1970();
  struct Case {
    std::optional<double> last;
    double now;
    bool over;
  };
  for (const Case c : {Case{std::nullopt, base, true}, Case{base, base + 5 * 60, false}, Case{base, base + 6 * 60, true},
                       Case{base, base + 3600, true}, Case{base, base + 86400, true}, Case{base + 60, base, false}}) {
    EXPECT_EQ(CMLoadingAdverView::overTimeLastDate(c.last, c.now, 5), c.over) << c.now - base;
  }
}

// With slot 136 showable the strip shows its picture, at the picture's height for the strip's width.
TEST_F(OverlaysTest, PullDownShowsThePictureOfItsSlotWhenNoItemIsLeft) {
  ads.putSlot(Ads::pictureSlot(136, 1), {Ads::banner(1, {300, 400})});
  auto strip = CMLoadingAdverView::create({5, 0, 365, 0});
  strip->setType(1);
  int opens = 0;
  strip->setTimerAction([&] { ++opens; });
  window->addSubview(strip);
  strip->beginDownLoad();
  EXPECT_TRUE(strip->isSuperMan());
  EXPECT_TRUE(strip->hasContent());
  EXPECT_FALSE(strip->isHidden());
  const double fitted = 365.0 / 300 * 400;
  EXPECT_NEAR(strip->frame().height(), fitted, 1e-9);
  EXPECT_EQ(strip->adv()->superview(), strip->backView());
  EXPECT_EQ(opens, 0);

  // A slot marked to open itself opens the strip once the opening screen has gone.
  auto record = Ads::pictureSlot(136, 1);
  record->setPreviewtype("5");
  ads.putSlot(record, {Ads::banner(1, {300, 400})});
  fnd::NotificationCenter::defaultCenter().post(AdvertisementFactory::downLoadFinishNotificationName(136));
  EXPECT_EQ(opens, 1);
  fnd::NotificationCenter::defaultCenter().post(YRKOpenAppAdView::kDismissNotification);
  EXPECT_EQ(opens, 2);
}

// An empty strip takes the picture of its slot when the slot's pictures arrive later, at the
// picture's height, and tells the host of every change.
TEST_F(OverlaysTest, PullDownTakesThePictureOnceItsSlotArrives) {
  auto strip = CMLoadingAdverView::create({5, 0, 365, 0});
  strip->setType(1);
  int completes = 0, opens = 0;
  strip->setDownLoadComplete([&] { ++completes; });
  strip->setTimerAction([&] { ++opens; });
  window->addSubview(strip);
  strip->handleAnswer(answer("1100001/1", "", {}));
  ASSERT_TRUE(strip->isHidden());
  EXPECT_FALSE(strip->hasContent());

  ads.putSlot(Ads::pictureSlot(136, 1), {Ads::banner(1, {300, 400})});
  const int before = completes;
  fnd::NotificationCenter::defaultCenter().post(AdvertisementFactory::downLoadFinishNotificationName(136));
  driver.advance(1.5);
  EXPECT_TRUE(strip->isSuperMan());
  EXPECT_TRUE(strip->hasContent());
  EXPECT_FALSE(strip->isHidden());
  const double fitted = 365.0 / 300 * 400;
  EXPECT_NEAR(strip->frame().height(), fitted, 1e-9);
  EXPECT_NEAR(strip->frame().y(), -fitted, 1e-9);
  EXPECT_EQ(strip->adv()->frame(), (gfx::Rect{0, 0, 365, fitted}));
  EXPECT_NEAR(strip->backView()->frame().height(), fitted, 1e-9);
  EXPECT_GT(completes, before);
  EXPECT_EQ(opens, 0) << "only a slot marked to open itself opens the strip";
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
