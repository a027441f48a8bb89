// The account analysis from the affiliated menu's entry 30110 against the loopback peers: the
// station found through its dispatch server, the agreement signed once, the alignment banner, the
// yield curve, winners and losers, the profit-and-loss list and the share panel; the goldens.

#include "WTAccountAnalysisPages.h"

#include <gtest/gtest.h>

#include "CMBounceAnimation.h"
#include "Customizer.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "WTAccountAnalysisDataManagement.h"
#include "WTDataHelper.h"
#include "WTMenuViewController.h"
#include "YRKShareView.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTAccountAnalysisPages_test {

using quillon::peers::TradePeers;
namespace M = WTAccountAnalysisModel;

class AccountAnalysisPagesTest : public TradeMenuTest {
 protected:
  WTAccountAnalysisDataManagement& station() {
    return static_cast<WTAccountAnalysisDataManagement&>(data->yrkWTAccountAnalysisDataManagement());
  }
  // The affiliated menu with 990001 logged in, and its "账户分析" row tapped.
  bool openFromMenu() {
    if (!logIn(TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedPassword, 0, TradePeers::kAffiliatedBroker,
               "13500135000", "975310"))
      return false;
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
    if (!menu) return false;
    show(menu);
    return tapAnalysisRow(*menu);
  }
  // The menu's "账户分析" row tapped.
  bool tapAnalysisRow(WTMenuViewController& menu) {
    const auto& list = menu.TradeMenuList();
    for (size_t s = 0; s < list.size(); ++s)
      for (size_t r = 0; r < list[s].size(); ++r)
        if (list[s][r].stringFor("minName") == "账户分析")
          menu.menuTableView()->scrollToRowAtIndexPath({int64_t(s), int64_t(r)}, ui::TableViewScrollPosition::Middle,
                                                       false);
    driver.runUntilIdle();
    auto cell = ui::test::find(*menu.menuTableView(), ui::test::Query::withIdentifier("QVMenuMenu账户分析"));
    return cell && driver.tap(*cell);
  }
  std::shared_ptr<WTAccountAnalysisRootController> signAgreement() {
    pass(1);  // the push comes to rest
    auto agreement = topAs<WTAccountAnalysisAgreementSignedController>();
    if (!agreement || !driver.tap(*agreement->agreedBtn())) return nullptr;
    if (!until([&] { return alertSays("签约成功,欢迎使用账户分析服务") && !busy(); }, 20)) return nullptr;
    if (!driver.answerAlert("确定")) return nullptr;
    until([&] { return topAs<WTAccountAnalysisRootController>() != nullptr; }, 5);
    return topAs<WTAccountAnalysisRootController>();
  }
  bool aligned(WTAccountAssetAnalysisController& page) {
    return !page.isFirstInto() && page.tableHeadView()->numberLabel()->text() != "--" && !busy();
  }
  bool matches(const gfx::Image& image, const std::string& name, const std::string& theme) {
    const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
    return gfx::test::matchesGolden(image, goldens / ("AccountAnalysis" + name + "_" + theme + ".png"), 8, 0.01);
  }
  // Runs `body` once in each theme.
  void inBothThemes(const std::function<void(const std::string&)>& body) {
    auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
    const ScopedThemeRestore keptTheme;
    for (const auto& [theme, name] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
      themes.changeThemeWithIndex(theme);
      body(name);
    }
  }
};

TEST_F(AccountAnalysisPagesTest, TheMainRoadFromTheMenuToTheAlignedAnalysis) {
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30));
  auto agreement = topAs<WTAccountAnalysisAgreementSignedController>();
  EXPECT_EQ(agreement->title(), "账户分析服务协议");
  EXPECT_NE(agreement->agreementTextView()->text().find("账户分析服务根据您"), std::string::npos);
  EXPECT_EQ(peers.dispatch().requests().back().type, 10000);
  auto root = signAgreement();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->title(), "资产分析");
  ASSERT_TRUE(root->shareButton());
  auto page = root->assetAnslysisVC();
  ASSERT_TRUE(page);
  // Not aligned yet: the alignment goes with the login's trade password, then the figures.
  ASSERT_TRUE(until([&] { return aligned(*page); }, 30));
  EXPECT_EQ(page->alignStatusView()->alignmentCompleteLabel()->text(), "更新完成");
  EXPECT_EQ(page->alignStatusView()->alignmentTimeLabel()->text(), "数据已更新至最新交易日");
  EXPECT_EQ(peers.gateway().receivedCount(18804), 1u);
  EXPECT_EQ(page->tableHeadView()->timeLabel()->text(), "本月盈亏(元)");
  EXPECT_NE(page->yieldCurveView()->outperformMarketLabel()->text().find("本月跑"), std::string::npos);
  EXPECT_EQ(page->mScrollView()->frame().origin.y, 34) << "the scroll view covers the banner again";

  // Every range asks with its own dates; the title shows them once scrolled down.
  const std::string today = WTDataHelper::getDateSinceToday(0);
  std::shared_ptr<ui::View> title;
  page->setChangeTitleView([&](std::shared_ptr<ui::View> v) { title = v; });
  // At the top first: the two-line title's flag is the program's, whatever an earlier page left.
  page->scrollViewDidScroll(*page->mScrollView());
  page->mScrollView()->setContentOffset({0, 21});
  page->scrollViewDidScroll(*page->mScrollView());
  ASSERT_TRUE(title);
  for (int64_t range : {1, 2, 3, 4, 0}) {
    SCOPED_TRACE(M::rangeTitle(range));
    page->segmentView()->setSelectedSegmentIndex(range);
    ASSERT_TRUE(until([&] { return page->tableHeadView()->timeLabel()->text() == M::rangeTitle(range) + "盈亏(元)" && !busy(); }, 20));
    EXPECT_EQ(page->beginDate(), M::beginDate(range, today));
    EXPECT_EQ(page->endDate(), today);
    const auto params = peers.gateway().station().lastParams(18808);
    EXPECT_EQ(quillon::tradegateway::paramOf(params, "1022"), M::compactDate(page->beginDate()));
    EXPECT_EQ(quillon::tradegateway::paramOf(params, "1023"), M::compactDate(today));
  }
  page->mScrollView()->setContentOffset({0, 0});
  page->scrollViewDidScroll(*page->mScrollView());
  EXPECT_FALSE(title);

  // The kind switch asks for realised profit and loss.
  page->stocksProfitLossView()->segmentControl()->setSelectedSegmentIndex(1);
  EXPECT_TRUE(until([&] {
    return quillon::tradegateway::paramOf(peers.gateway().station().lastParams(18810), "1026") == "1" && !busy();
  }, 10));

  // The next opening goes straight to the root page; the alignment is not asked again there.
  for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem;
}

TEST_F(AccountAnalysisPagesTest, AnAlignmentAnswerReachingNoCallbackEndsTheBannerWithARetry) {
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30));
  auto root = signAgreement();
  ASSERT_TRUE(root);
  auto page = root->assetAnslysisVC();
  // The station's session error is swallowed by the request object: no success, no failure.
  peers.gateway().station().setSessionError("20001");
  auto fresh = CMViewController::create<WTAccountAnalysisRootController>();
  fresh->init();
  push(fresh);
  auto second = fresh->assetAnslysisVC();
  ASSERT_TRUE(until([&] { return !second->alignStatusView()->retryButton()->isHidden(); }, 20));
  EXPECT_EQ(second->alignStatusView()->alignmentTimeLabel()->text(), "对齐失败...");
  EXPECT_TRUE(second->isFirstInto()) << "the alignment is still to be shown";
  ASSERT_FALSE(second->alignStatusView()->retryButton()->isHidden());
  peers.gateway().station().setSessionError("");
  ASSERT_TRUE(driver.tap(*second->alignStatusView()->retryButton()));
  ASSERT_TRUE(until([&] { return aligned(*second); }, 30));
  EXPECT_TRUE(second->alignStatusView()->retryButton()->isHidden());
}

// The root page is a tab container with the asset analysis as its one tab: the page fills the
// body, no tab bar shows, a press on the tab asks the page on show to refresh.
TEST_F(AccountAnalysisPagesTest, TheRootHostsTheAssetAnalysisAsItsOnlyTab) {
  // A page that records what it is asked to refresh.
  struct Probe : WTAccountAnalysisBaseController, Refreshable {
    std::vector<fnd::Value> asked;
    void refreshData(const fnd::Value& data) override { asked.push_back(data); }
  };
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30));
  auto root = signAgreement();
  ASSERT_TRUE(root);
  pass(1);
  auto page = root->assetAnslysisVC();
  ASSERT_TRUE(page);
  EXPECT_EQ(root->tabBarViewCtrlWithIndex(0), page) << "no navigation wrapper of its own";
  EXPECT_EQ(root->currentVisibleViewControler(), page);
  EXPECT_EQ(root->currentNavigationViewControler(), nullptr);
  EXPECT_EQ(page->parentViewController().get(), root.get());
  EXPECT_EQ(page->view()->superview().get(), root->bodyView().get());
  EXPECT_EQ(page->view()->frame(), root->bodyView()->bounds());
  EXPECT_EQ(root->bodyView()->frame(), root->view()->bounds());
  ASSERT_TRUE(root->cmTabBar());
  EXPECT_EQ(root->itemCount(), 1u);
  EXPECT_EQ(root->cmTabBar()->tabItems().at(0)->title(), "资产分析");
  EXPECT_EQ(root->cmTabBar()->frame().size, (gfx::Size{375, 49}));
  EXPECT_EQ(root->cmTabBar()->tabItems().at(0)->frame().size, (gfx::Size{375, 49}));
  EXPECT_FALSE(root->cmTabBar()->window()) << "the bar is not shown";
  EXPECT_TRUE(root->navigationItem().rightBarButtonItem());
  EXPECT_TRUE(root->cmTabBar()->delegate());
  EXPECT_EQ(root->viewControllerWithIndex(1), nullptr);
  EXPECT_EQ(root->tabBarViewCtrlWithIndex(-1), nullptr);

  // A press on the tab on show asks the program's visible page to refresh; another tab's page
  // takes the body.
  auto probe = CMViewController::create<Probe>();
  push(probe);
  pass(1);
  root->cmTabBar()->handleTabbarItemPressedWithIndex(0);
  ASSERT_EQ(probe->asked.size(), 1u);
  EXPECT_EQ(probe->asked[0], fnd::Value::dictionary({{"key", "commonTabBarCtrlDidReSelectedCurrentIndex:"}}));
  EXPECT_EQ(root->assetAnslysisVC(), page) << "the same page stays";
  auto other = CMViewController::create<Probe>();
  root->setCmTabBarVCs({page, other});
  root->commonTabBar(*root->cmTabBar(), 1);
  EXPECT_EQ(root->selectedTabBarIndex(), 1u);
  EXPECT_EQ(root->currentTabBarViewCtrl(), other);
  EXPECT_EQ(other->view()->superview().get(), root->bodyView().get());
  EXPECT_EQ(root->bodyView()->subviews().size(), 1u);
  EXPECT_EQ(page->parentViewController(), nullptr);
  root->commonTabBar(*root->cmTabBar(), 0);
  EXPECT_EQ(root->currentTabBarViewCtrl(), page);
  EXPECT_EQ(page->view()->superview().get(), root->bodyView().get());

  // A memory warning drops the tab pages.
  root->receiveLowMemoryWarning();
  EXPECT_TRUE(root->cmTabBarVCs().empty());
  EXPECT_EQ(root->assetAnslysisVC(), nullptr);
  EXPECT_EQ(page->parentViewController(), nullptr);
}

// Signed once, the analysis opens straight on the root page until the next trade logout.
TEST_F(AccountAnalysisPagesTest, ASignedAgreementIsNotAskedAgain) {
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30));
  ASSERT_TRUE(signAgreement());
  const size_t queried = peers.gateway().receivedCount(18802);
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();
  auto menu = topAs<WTMenuViewController>();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(tapAnalysisRow(*menu));
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisRootController>() != nullptr && !busy(); }, 20));
  EXPECT_EQ(peers.gateway().receivedCount(18802), queried);
  for (const auto& page : shell->nav->viewControllers())
    EXPECT_FALSE(std::dynamic_pointer_cast<WTAccountAnalysisAgreementSignedController>(page));
}

// The data manager's "no server left" starts the station's lookup again, from the dispatch
// servers, only for the station connection and only while it is logged in.
TEST_F(AccountAnalysisPagesTest, NoServerLeftRestartsOnlyALoggedInStation) {
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30));
  auto root = signAgreement();
  ASSERT_TRUE(root);
  ASSERT_TRUE(until([&] { return aligned(*root->assetAnslysisVC()); }, 30));
  struct Case {
    const char* name;
    bool station;
    int64_t status;
    bool looksAgain;
  };
  for (const Case& c : {Case{"the station, logged in", true, 2, true}, Case{"the trade connection", false, 2, false},
                        Case{"the station, logged out", true, 0, false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(until([&] { return station().loginStatus() == 2 && !busy(); }, 20));
    const size_t asked = peers.dispatch().requests().size();
    station().setLoginStatus(c.status);
    std::shared_ptr<fnd::Object> channel = c.station ? station().shared_from_this()
                                                     : data->yrkTradeDataManagement().shared_from_this();
    fnd::NotificationCenter::defaultCenter().post(kNetworkTradeNoServerNotif, channel);
    if (c.looksAgain) {
      EXPECT_TRUE(until([&] { return peers.dispatch().requests().size() > asked && station().loginStatus() == 2; }, 20));
    } else {
      pass(1);
      EXPECT_EQ(peers.dispatch().requests().size(), asked);
      EXPECT_EQ(station().loginStatus(), c.status);
      EXPECT_TRUE(station().yrkTradeAccountAnalysisAddress().count() > 0) << "the servers are kept";
    }
  }
}

TEST_F(AccountAnalysisPagesTest, BackAfter1199And1201SecondsAway) {
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30));
  auto root = signAgreement();
  ASSERT_TRUE(root);
  ASSERT_TRUE(until([&] { return aligned(*root->assetAnslysisVC()); }, 30));
  struct Case {
    double away;
    bool socketClosed;
    bool dispatched;
  };
  for (const Case& c : {Case{1199, false, false}, Case{1201, false, true}, Case{1199, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.away << (c.socketClosed ? " closed" : " open"));
    const size_t asked = peers.dispatch().requests().size();
    if (c.socketClosed) {
      station().processLoginOut();
      ASSERT_FALSE(station().isConnect());
    }
    station().setLoginStatus(3);
    root->setFirstDate(fnd::Date(1000));
    root->setSecondDate(fnd::Date(1000 + c.away));
    root->reloadDataAfterAutoLogin();
    ASSERT_TRUE(until([&] { return station().loginStatus() == 2 && !busy(); }, 30));
    EXPECT_EQ(peers.dispatch().requests().size() > asked, c.dispatched);
  }
}

// The station's own indicator: its time-out ends the wait silently and is no time-out of the
// ordinary trade session (two of those would count the trade login as lost).
TEST_F(AccountAnalysisPagesTest, AStationDispatchThatNeverAnswersLeavesTheTradeLoginAlone) {
  peers.dispatch().setFault(quillon::peers::DispatchServer::Fault::Silent);
  auto& trade = data->yrkTradeDataManagement();
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    ASSERT_TRUE(openFromMenu());
    EXPECT_TRUE(busy());
    EXPECT_TRUE(station().isNeedJump());
    pass(15.5);
    EXPECT_FALSE(busy()) << "gone at its time-out, without a message";
    EXPECT_FALSE(station().isNeedJump());
    EXPECT_EQ(trade.loginStatus(), 2);
  }
  EXPECT_EQ(trade.delayCount(), 0);
  peers.dispatch().setFault(quillon::peers::DispatchServer::Fault::None);
}

// The pages' own indicator ends silently at its time-out: a station request that never comes
// back is no time-out of the ordinary trade session, and the page may send it again.
TEST_F(AccountAnalysisPagesTest, AnUnansweredSigningEndsTheIndicatorSilently) {
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr && !busy(); }, 30));
  pass(1);  // the push comes to rest
  auto agreement = topAs<WTAccountAnalysisAgreementSignedController>();
  auto& trade = data->yrkTradeDataManagement();
  peers.gateway().setHoldAnswersOf(18800);
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    ASSERT_TRUE(driver.tap(*agreement->agreedBtn()));
    ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(18800) == size_t(press + 1); }, 10));
    EXPECT_TRUE(busy());
    pass(6, 0.5);
    EXPECT_TRUE(busy()) << "up until its time-out";
    pass(1.5, 0.5);
    EXPECT_FALSE(busy());
    EXPECT_FALSE(driver.findText(UIViewController_HUD::kTimeOutText));
    EXPECT_EQ(trade.delayCount(), 0);
    EXPECT_EQ(trade.loginStatus(), 2);
    EXPECT_EQ(top(), agreement);
  }
  // The page stays and signs at the next press.
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  pass(15, 0.5);  // the held requests time out
  while (alertsShown() > 0) ASSERT_TRUE(driver.answerAlert("确定"));
  ASSERT_EQ(top(), agreement);
  ASSERT_TRUE(driver.tap(*agreement->agreedBtn()));
  ASSERT_TRUE(until([&] { return alertSays("签约成功,欢迎使用账户分析服务") && !busy(); }, 20));
  ASSERT_TRUE(driver.answerAlert("确定"));
  EXPECT_TRUE(until([&] { return topAs<WTAccountAnalysisRootController>() != nullptr; }, 5));
}

TEST_F(AccountAnalysisPagesTest, Goldens) {
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30));
  pass(1);
  inBothThemes([&](const std::string& theme) {
    driver.runUntilIdle();
    EXPECT_TRUE(matches(ui::renderScreen(1), "Agreement", theme)) << theme;
  });
  peers.gateway().setHoldAnswersOf(18806);
  auto root = signAgreement();
  ASSERT_TRUE(root);
  auto page = root->assetAnslysisVC();
  pass(0.5);
  ASSERT_TRUE(page->isFirstInto());
  inBothThemes([&](const std::string& theme) {
    driver.runUntilIdle();
    EXPECT_TRUE(matches(ui::renderScreen(1), "Aligning", theme)) << theme;
  });
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return aligned(*page); }, 40));
  pass(0.5);  // the indicator has faded out
  inBothThemes([&](const std::string& theme) {
    driver.runUntilIdle();
    EXPECT_TRUE(matches(ui::renderScreen(1), "Aligned", theme)) << theme;
  });

  // The sections with fixed figures.
  auto curve = page->yieldCurveView();
  curve->setBeginDateStrEndDateStr("2026-06-01", "2026-06-25");
  auto series = [](std::vector<std::pair<const char*, const char*>> points) {
    fnd::Value records = fnd::Value::array();
    int day = 1;
    for (const auto& [account, index] : points)
      records.append(fnd::Value::dictionary(
          {{"1215", fnd::format("202606%02d", day++ * 3)}, {"2390", account}, {"2251", index}}));
    return records;
  };
  for (const auto& [picture, records] :
       {std::pair<std::string, fnd::Value>{"YieldBeating", series({{"0.01", "0.004"}, {"0.025", "-0.003"}, {"0.0523", "-0.011"}})},
        {"YieldTrailing", series({{"-0.005", "0.003"}, {"-0.012", "0.006"}, {"-0.02", "0.01"}})}}) {
    const std::string name = picture;  // a lambda takes a copy, not the binding
    curve->refeshSubViewsData(records, 0);
    pass(WTYieldLineChart::kMaxStrokeSeconds);  // the lines stroked in
    inBothThemes([&](const std::string& theme) {
      driver.runUntilIdle();
      EXPECT_TRUE(matches(ui::renderToImage(*curve, 1), name, theme)) << name << " " << theme;
    });
  }
  EXPECT_EQ(curve->securitiesPercentageLabel()->text(), " -2.00%");

  auto stocks = page->stocksProfitLossView();
  auto rows = [](std::vector<std::pair<const char*, const char*>> list) {
    fnd::Value records = fnd::Value::array();
    for (const auto& [name, amount] : list)
      records.append(fnd::Value::dictionary({{"1037", name}, {"1036", "600100"}, {"3104", amount}}));
    return records;
  };
  struct Ranking {
    const char* name;
    fnd::Value records;
    double height;
  };
  const Ranking rankings[] = {
      {"RankingBoth", rows({{"江岳银行", "3000"}, {"瑞博生物", "1200"}, {"华安电力", "500"}, {"东方港口", "-4000"}, {"北辰化工", "-50"}}), 95 + 119 + 40 + 79 + 55},
      {"RankingWinnersOnly", rows({{"江岳银行", "12.00"}}), 279},
      {"RankingNone", rows({{"江岳银行", "0"}}), 290},
  };
  for (const Ranking& r : rankings) {
    stocks->refreshRiseFallRankingData(r.records, 0);
    EXPECT_EQ(stocks->selfHeight(), r.height) << r.name;
    inBothThemes([&](const std::string& theme) {
      driver.runUntilIdle();
      EXPECT_TRUE(matches(ui::renderToImage(*stocks, 1), r.name, theme)) << r.name << " " << theme;
    });
  }
  EXPECT_EQ(stocks->noLossStockLabel()->text(), "本月无亏损股票");

  // The share panel: it rises over the dimmed page; a second press closes it, so does a tap on
  // the cover.
  ASSERT_TRUE(driver.tap(*root->shareButton()));
  {
    auto rise = std::dynamic_pointer_cast<CMBounceAnimation>(
        root->shareView()->layer()->animationForKey(WTAccountAnalysisBaseController::kShareAnimationKey));
    ASSERT_TRUE(rise) << "the panel bounces up";
    EXPECT_EQ(rise->numberOfBounces(), 3);
    EXPECT_EQ(rise->duration(), 0.5);
  }
  pass(1);  // the panel has risen, the cover darkened
  ASSERT_TRUE(root->shareViewShown());
  auto cover = ui::test::find(ui::test::Query::withTag(WTAccountAnalysisBaseController::kCoverTag));
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->alpha(), 0.5);
  EXPECT_EQ(root->shareView()->frame(), (gfx::Rect{0, 667 - 203.5, 375, 203.5}));
  inBothThemes([&](const std::string& theme) {
    driver.runUntilIdle();
    EXPECT_TRUE(matches(ui::renderScreen(1), "Share", theme)) << theme;
  });
  root->showShareView();
  EXPECT_FALSE(root->shareViewShown());
  EXPECT_TRUE(root->shareView()->isHidden());
  ASSERT_TRUE(driver.tap(*root->shareButton()));
  pass(1);
  ASSERT_TRUE(root->shareViewShown());
  EXPECT_FALSE(root->shareView()->isHidden());
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withTag(WTAccountAnalysisBaseController::kCoverTag))));
  EXPECT_FALSE(root->shareViewShown());
  EXPECT_TRUE(root->shareView()->isHidden());
  // Weibo needs the network: without it, the toast and nothing shared; the panel closes first.
  {
    const std::string host = YRKConfiguredSetting("ReachabilityHost").stringValue();
    fnd::Reachability::setHostStatusOverride(host, fnd::NetworkStatus::NotReachable);
    ASSERT_TRUE(driver.tap(*root->shareButton()));
    pass(1);
    ASSERT_TRUE(driver.tap(*ui::test::find(*root->shareView(), ui::test::Query::withTag(YRKShareView::kWeibo))));
    EXPECT_FALSE(root->shareViewShown());
    EXPECT_TRUE(root->shareView()->isHidden());
    driver.runUntilIdle();
    EXPECT_EQ(root->lastShareTag(), YRKShareView::kWeibo);
    EXPECT_EQ(ui::ToastCenter::shared().currentText(), "无网络链接，请检查网络");
    fnd::Reachability::setHostStatusOverride(host, std::nullopt);
    ui::ToastCenter::shared().clear();
    // The stock friends' composer is asked for (it opens only for a quote login, which this
    // program has not: the share is dropped, and the page stays).
    auto before = top();
    root->doShareAction(YRKShareView::kStockFriends);
    driver.runUntilIdle();
    EXPECT_EQ(root->lastShareTag(), YRKShareView::kStockFriends);
    EXPECT_EQ(top(), before);
  }

  // The profit-and-loss list of every position, from the row at the page's end.
  page->mScrollView()->setContentOffset({0, page->mScrollView()->contentSize().height - page->mScrollView()->frame().size.height});
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tap(*stocks->allPositionControl()));
  ASSERT_TRUE(until([&] {
    auto list = topAs<WTAAProfitLossListController>();
    return list && list->mDataArray().count() > 0 && !busy();
  }, 20));
  auto list = topAs<WTAAProfitLossListController>();
  EXPECT_TRUE(list->noDataView()->isHidden());
  pass(1);  // the push comes to rest
  inBothThemes([&](const std::string& theme) {
    driver.runUntilIdle();
    EXPECT_TRUE(matches(ui::renderScreen(1), "ProfitList", theme)) << theme;
  });
  list->customSegmentAction(1);
  EXPECT_EQ(list->tipsLabel()->text(), WTAAProfitLossListController::kRealisedTips);
}

}  // namespace WTAccountAnalysisPages_test
}  // namespace yrk::trade_test
