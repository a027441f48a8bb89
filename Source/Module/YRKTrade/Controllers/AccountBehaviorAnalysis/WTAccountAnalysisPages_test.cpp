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
#include "UIKit/Screen.h"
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
  // The profit-and-loss list of every position, by the row at the aligned analysis' end.
  std::shared_ptr<WTAAProfitLossListController> openProfitList() {
    if (!openFromMenu() || !until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30))
      return nullptr;
    auto root = signAgreement();
    auto page = root ? root->assetAnslysisVC() : nullptr;
    if (!page || !until([&] { return aligned(*page); }, 30)) return nullptr;
    auto scroll = page->mScrollView();
    scroll->setContentOffset({0, scroll->contentSize().height - scroll->frame().size.height});
    driver.runUntilIdle();
    if (!driver.tap(*page->stocksProfitLossView()->allPositionControl())) return nullptr;
    until([&] {
      auto list = topAs<WTAAProfitLossListController>();
      return list && list->mDataArray().count() > 0 && !busy();
    }, 20);
    pass(1);  // the push comes to rest
    return topAs<WTAAProfitLossListController>();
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
  // Through the root's own hand-over, its bar shows the two-line title once scrolled down, and
  // the plain title back at the top.
  auto bar = root->navigationController()->navigationBar();
  const std::string dates = M::titleDates(page->beginDate(), page->endDate());
  page->mScrollView()->setContentOffset({0, 0});
  page->scrollViewDidScroll(*page->mScrollView());
  page->mScrollView()->setContentOffset({0, 21});
  page->scrollViewDidScroll(*page->mScrollView());
  EXPECT_TRUE(ui::test::find(*bar, ui::test::Query::withText(dates))) << dates;
  page->mScrollView()->setContentOffset({0, 0});
  page->scrollViewDidScroll(*page->mScrollView());
  EXPECT_FALSE(ui::test::find(*bar, ui::test::Query::withText(dates)));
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

// Not aligned: the alignment goes again every 7 s while no answer comes (each waits on the
// connection for the answer of the one before it), and stops when the page is left; shown
// again, the page asks for its figures without the banner.
TEST_F(AccountAnalysisPagesTest, TheAlignmentIsSentAgainEvery7SecondsUntilThePageIsLeft) {
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30));
  peers.gateway().setHoldAnswersOf(18804);
  // The station's own time-out (as long as the re-send) would answer the first one meanwhile.
  station().setRspTimeOut(60);
  auto root = signAgreement();
  ASSERT_TRUE(root);
  auto page = root->assetAnslysisVC();
  // The gateway counts a request a moment before its station records the request's fields.
  ASSERT_TRUE(until([&] {
    return peers.gateway().receivedCount(18804) == 1 &&
           !quillon::tradegateway::paramOf(peers.gateway().station().lastParams(18804), "1030").empty();
  }, 20));
  EXPECT_EQ(quillon::tradegateway::paramOf(peers.gateway().station().lastParams(18804), "1030"),
            TradePeers::kAffiliatedPassword);
  pass(2 * WTAccountAssetAnalysisController::kAlignmentRetrySeconds + 0.5);  // two more sent
  EXPECT_TRUE(page->alignStatusView()->refreshing());

  // Another page over it: no more alignments.
  auto over = CMViewController::create<WTAAProfitLossListController>();
  over->init();
  push(over);
  pass(3 * WTAccountAssetAnalysisController::kAlignmentRetrySeconds);
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(18804) == 3 && !page->isFirstInto() && !busy(); }, 20));
  pass(WTAccountAssetAnalysisController::kAlignmentRetrySeconds);
  EXPECT_EQ(peers.gateway().receivedCount(18804), 3u);
  EXPECT_EQ(page->alignStatusView()->alignmentTimeLabel()->text(), "数据已更新至最新交易日");

  const size_t states = peers.gateway().receivedCount(18806), yields = peers.gateway().receivedCount(18808);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(18808) > yields && !busy(); }, 20));
  EXPECT_FALSE(page->alignStatusView()->refreshing());
  EXPECT_EQ(page->mScrollView()->frame().origin.y, 34);
  EXPECT_EQ(peers.gateway().receivedCount(18806), states);
}

// A refused alignment ends the banner with the station's reason and the figures are asked for
// all the same.
TEST_F(AccountAnalysisPagesTest, ARefusedAlignmentShowsTheReasonAndStillAsksForTheFigures) {
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30));
  data->yrkTradeDataManagement().tradeLoginInfo()->update([](TradeLoginInfo::Fields& f) { f.password = "000000"; });
  const size_t yields = peers.gateway().receivedCount(18808);
  auto root = signAgreement();
  ASSERT_TRUE(root);
  auto page = root->assetAnslysisVC();
  ASSERT_TRUE(until([&] { return !page->isFirstInto() && peers.gateway().receivedCount(18808) > yields && !busy(); }, 30));
  EXPECT_EQ(page->alignStatusView()->alignmentCompleteLabel()->text(), "更新完成");
  EXPECT_FALSE(page->alignStatusView()->alignmentCompleteLabel()->isHidden());
  EXPECT_EQ(page->alignStatusView()->alignmentTimeLabel()->text(), "交易密码错误");
  EXPECT_FALSE(peers.gateway().station().aligned(TradePeers::kAffiliatedAccount));
  ASSERT_TRUE(until([&] { return page->tableHeadView()->numberLabel()->text() == "0.00"; }, 10))
      << "an empty yield list: no profit yet";
  EXPECT_EQ(page->tableHeadView()->backgroundColor(), M::kProfitRed);
}

// Aligned already: the banner tells the time of the alignment, the scroll view slides back over
// it in a second, and no alignment is asked for.
TEST_F(AccountAnalysisPagesTest, AnAlignedAccountShowsTheAlignmentTimeAndSlidesTheBannerAway) {
  ASSERT_TRUE(openFromMenu());
  ASSERT_TRUE(until([&] { return topAs<WTAccountAnalysisAgreementSignedController>() != nullptr; }, 30));
  auto root = signAgreement();
  ASSERT_TRUE(root);
  ASSERT_TRUE(until([&] { return aligned(*root->assetAnslysisVC()); }, 30));
  const size_t yields = peers.gateway().receivedCount(18808), stocks = peers.gateway().receivedCount(18810);

  peers.gateway().setHoldAnswersOf(18806);
  auto again = CMViewController::create<WTAccountAnalysisRootController>();
  again->init();
  push(again);
  auto page = again->assetAnslysisVC();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(18806) == 2; }, 20));
  EXPECT_TRUE(page->alignStatusView()->refreshing());
  EXPECT_TRUE(page->alignStatusView()->alignmentingImageView()->isAnimating());
  EXPECT_FALSE(page->alignStatusView()->alignmentingImageView()->isHidden());
  EXPECT_EQ(page->mScrollView()->frame().origin.y, 34 + 60);
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return !page->isFirstInto(); }, 20));
  const auto& banner = *page->alignStatusView();
  EXPECT_TRUE(banner.alignmentingImageView()->isHidden());
  EXPECT_FALSE(banner.alignmentingImageView()->isAnimating());
  EXPECT_FALSE(banner.alignmentCompleteLabel()->isHidden());
  const std::string time = banner.alignmentTimeLabel()->text();
  EXPECT_EQ(time.rfind("对齐时间:", 0), 0u) << time;
  EXPECT_GT(time.size(), std::string("对齐时间:").size()) << "the station's alignment time";

  pass(WTAccountAssetAnalysisController::kBannerSlideSeconds / 2);
  const double halfway = page->mScrollView()->layer()->presentationFrame().origin.y;
  EXPECT_GT(halfway, 34);
  EXPECT_LT(halfway, 34 + 60);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(18810) > stocks && !busy(); }, 20));
  pass(WTAccountAssetAnalysisController::kBannerSlideSeconds);
  EXPECT_EQ(page->mScrollView()->layer()->presentationFrame().origin.y, 34);
  EXPECT_GT(peers.gateway().receivedCount(18808), yields);
  EXPECT_EQ(peers.gateway().receivedCount(18804), 1u) << "only the first page's alignment";
}

// The yield-curve section at 375 points: the rows' frames, the dates kept by the shared section
// base, the day axis taken at once and the chart only at the next refresh, the two lines
// starting at 0 on the day before the range (the index's first), and an empty list.
TEST_F(AccountAnalysisPagesTest, TheYieldCurveSectionAt375PointsWide) {
  YieldCurveView curve({0, 100, 375, YieldCurveView::kHeight});
  const WTAccountAssetAnalysisView& section = curve;
  EXPECT_EQ(section.selfHeight(), 435);
  const double c = (375 - 46) / 9.0;
  struct Frame {
    const char* name;
    gfx::Rect actual, expected;
  };
  for (const Frame& f : {Frame{"red dot", curve.securitiesRedDot()->frame(), {10, 20, 10, 10}},
                         Frame{"account", curve.securitiesNameLabel()->frame(), {22, 10, 3 * c, 30}},
                         Frame{"account yield", curve.securitiesPercentageLabel()->frame(), {22 + 3 * c, 10, 2 * c, 30}},
                         Frame{"blue dot", curve.broaderMarketBlueDot()->frame(), {24 + 5 * c, 20, 10, 10}},
                         Frame{"index", curve.broaderMarketNameLabel()->frame(), {36 + 5 * c, 10, 2 * c, 30}},
                         Frame{"index yield", curve.broaderMarketPercentageLabel()->frame(), {38 + 7 * c, 10, 2 * c, 30}},
                         Frame{"outperformance", curve.outperformMarketLabel()->frame(), {10, 360, 355, 25}},
                         Frame{"points", curve.outperformMarketPercentageLabel()->frame(), {10, 395, 355, 30}},
                         Frame{"chart", curve.yieldLineChart()->frame(), {10, 50, 345, 300}}}) {
    for (auto [a, e] : {std::pair{f.actual.origin.x, f.expected.origin.x}, {f.actual.origin.y, f.expected.origin.y},
                        {f.actual.size.width, f.expected.size.width}, {f.actual.size.height, f.expected.size.height}})
      EXPECT_NEAR(a, e, 1e-9) << f.name;
  }
  EXPECT_EQ(curve.securitiesRedDot()->backgroundColor(), M::kProfitRed);
  EXPECT_EQ(curve.broaderMarketBlueDot()->backgroundColor(), M::kLossBlue);

  auto firstChart = curve.yieldLineChart();
  curve.setBeginDateStrEndDateStr("2027-07-01", "2028-06-25");
  EXPECT_EQ(section.beginDateStr(), "2027-07-01");
  EXPECT_EQ(section.endDateStr(), "2028-06-25");
  EXPECT_EQ(curve.xAxisDataArray().size(), 367u);
  EXPECT_EQ(curve.yieldLineChart(), firstChart) << "drawn again only with the next figures";

  fnd::Value records = fnd::Value::array();
  records.append(fnd::Value::dictionary({{"1215", "20270705"}, {"2390", "0.012"}, {"2251", "-0.004"}}));
  curve.refeshSubViewsData(records, 4);
  EXPECT_NE(curve.yieldLineChart(), firstChart);
  EXPECT_EQ(firstChart->superview(), nullptr);
  EXPECT_EQ(curve.yieldDataCurveXArrays(), (std::vector<std::string>{"20270630", "20270705"}));
  EXPECT_EQ(curve.yieldDataCurveYArrays(), (std::vector<std::vector<std::string>>{{"0", "-0.004"}, {"0", "0.012"}}));
  EXPECT_EQ(curve.yieldLineChart()->xLineInterval(), 90);
  EXPECT_EQ(curve.yieldLineChart()->xLabels(), curve.xAxisDataArray());
  EXPECT_EQ(curve.outperformMarketLabel()->text(), "近一年跑赢大盘");
  EXPECT_EQ(curve.outperformMarketPercentageLabel()->text(), "1.60%");

  curve.refeshSubViewsData(fnd::Value::array(), 0);
  EXPECT_EQ(curve.broaderMarketNameLabel()->text(), "上证指数:");
  EXPECT_EQ(curve.broaderMarketPercentageLabel()->text(), " 0.00%");
  EXPECT_EQ(curve.broaderMarketPercentageLabel()->textColor(), M::kLightGrey);
  EXPECT_EQ(curve.outperformMarketLabel()->text(), "本月跑赢大盘");
  EXPECT_EQ(curve.outperformMarketLabel()->textColor(), M::kTextGrey);
  EXPECT_EQ(curve.outperformMarketPercentageLabel()->textColor(), M::kLightGrey);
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

// A row's texts and colours by the amount's sign, and its columns following the cell's width.
TEST(AAProfitLossListCell, FillsItsColumnsAndColoursByTheAmountsSign) {
  struct Case {
    const char* what;
    fnd::Value record;
    gfx::Color sign;
  };
  const Case cases[] = {
      {"a gain of 0.00", fnd::Value::dictionary({{"1037", "江岳银行"}, {"1036", "600100"}, {"3104", "0.00"}, {"1894", "5.00"}, {"9030", "4"}}),
       M::kProfitRed},
      {"a loss of -12.5", fnd::Value::dictionary({{"1037", "云岭酒业"}, {"1036", "600200"}, {"3104", "-12.5"}, {"1894", "3.20"}, {"9030", "12"}}),
       M::kLossBlue},
      {"no fields", fnd::Value::dictionary({}), M::kProfitRed},
  };
  auto cell = std::make_shared<AAProfitLossListCell>();
  EXPECT_EQ(cell->reuseIdentifier(), "cellID");
  EXPECT_EQ(cell->selectionStyle(), ui::TableViewCellSelectionStyle::None);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cell->fillCellSubViews(c.record);
    EXPECT_EQ(cell->stockNameLabel()->text(), c.record.stringFor("1037"));
    EXPECT_EQ(cell->stockCodeLabel()->text(), c.record.stringFor("1036"));
    EXPECT_EQ(cell->profitLossAmountLabel()->text(), c.record.stringFor("3104"));
    EXPECT_EQ(cell->transactionCostsLabel()->text(), c.record.stringFor("1894"));
    EXPECT_EQ(cell->holdingDaysLabel()->text(), c.record.stringFor("9030"));
    EXPECT_EQ(cell->profitLossAmountLabel()->textColor(), c.sign);
    EXPECT_EQ(cell->transactionCostsLabel()->textColor(), c.sign);
    EXPECT_EQ(cell->holdingDaysLabel()->textColor(), M::kTextGrey);
  }
  for (double width : {375.0, 320.0}) {
    SCOPED_TRACE(width);
    cell->setFrame({0, 0, width, 50});
    cell->layoutIfNeeded();
    const double q = width / 4;
    EXPECT_EQ(cell->stockNameLabel()->frame(), (gfx::Rect{0, 0, q, 25}));
    EXPECT_EQ(cell->stockCodeLabel()->frame(), (gfx::Rect{0, 25, q, 25}));
    EXPECT_EQ(cell->profitLossAmountLabel()->frame(), (gfx::Rect{q, 0, q, 50}));
    EXPECT_EQ(cell->transactionCostsLabel()->frame(), (gfx::Rect{2 * q, 0, q, 50}));
    EXPECT_EQ(cell->holdingDaysLabel()->frame(), (gfx::Rect{3 * q, 0, q, 50}));
  }
}

// The list at 375 points: the station's rows in its cells under the column header; the kind
// and the period tapped ask again (the kind with the same dates); an empty answer shows the
// no-record picture.
TEST_F(AccountAnalysisPagesTest, TheProfitAndLossListAsksByKindAndPeriodAndShowsTheStationsRows) {
  auto list = openProfitList();
  ASSERT_TRUE(list);
  ASSERT_GT(list->mDataArray().count(), 0u);
  const double w = ui::Screen::main().bounds().size.width, h = ui::Screen::main().bounds().size.height;
  ASSERT_EQ(w, 375);
  EXPECT_EQ(list->mTableView()->frame(), (gfx::Rect{0, 133, 375, h - 133 - 44 - 20}));
  EXPECT_EQ(list->noDataImageView()->frame(), (gfx::Rect{83.5, 183, 208, 181}));
  EXPECT_TRUE(list->noDataImageView()->image()) << "trade_noRecord.png";
  EXPECT_EQ(list->segmentedControl()->frame(), (gfx::Rect{20, 60, 335, 30}));
  for (const auto& [caption, x] : {std::pair<const char*, double>{"盈亏金额", 93.75}, {"交易费用", 187.5}, {"持股天数", 281.25}}) {
    auto label = ui::test::find(*list->mTableView(), ui::test::Query::withText(caption));
    ASSERT_TRUE(label) << caption;
    EXPECT_EQ(label->convertRectToView(label->bounds(), list->view().get()), (gfx::Rect{x, 133, 93.75, 30})) << caption;
  }
  // Each row as the station sent it, 50 points high under the 30-point header.
  const fnd::Value rows = list->mDataArray();
  for (size_t i = 0; i < rows.count(); ++i) {
    SCOPED_TRACE(i);
    auto cell = std::dynamic_pointer_cast<AAProfitLossListCell>(list->mTableView()->cellForRowAtIndexPath({0, int64_t(i)}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->frame(), (gfx::Rect{0, 30 + 50.0 * double(i), 375, 50}));
    EXPECT_EQ(cell->stockCodeLabel()->text(), rows[i].stringFor("1036"));
    EXPECT_EQ(cell->profitLossAmountLabel()->text(), rows[i].stringFor("3104"));
    EXPECT_EQ(cell->profitLossAmountLabel()->textColor(), M::number(rows[i], "3104") >= 0 ? M::kProfitRed : M::kLossBlue);
    EXPECT_EQ(cell->holdingDaysLabel()->text(), rows[i].stringFor("9030"));
  }
  // A tap on a row goes nowhere.
  ASSERT_TRUE(driver.tap(*list->mTableView()->cellForRowAtIndexPath({0, 0})));
  driver.runUntilIdle();
  EXPECT_EQ(top(), list);

  const std::string today = WTDataHelper::getDateSinceToday(0);
  auto params = [&] { return peers.gateway().station().lastParams(18810); };
  auto asked = [&](const char* tag) { return quillon::tradegateway::paramOf(params(), tag); };
  const size_t before = peers.gateway().receivedCount(18810);
  auto realised = ui::test::find(*list->segmentView(), ui::test::Query::withText("实现盈亏"));
  ASSERT_TRUE(realised && driver.tap(*realised));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(18810) > before && !busy(); }, 20));
  EXPECT_EQ(list->tipsLabel()->text(), WTAAProfitLossListController::kRealisedTips);
  EXPECT_EQ(asked("1026"), "1");
  EXPECT_EQ(asked("1022"), M::compactDate(M::beginDate(0, today)));
  EXPECT_EQ(asked("1023"), M::compactDate(today));
  EXPECT_EQ(asked("1206"), "0");
  EXPECT_EQ(asked("1277"), "0");

  // "近半年": the dates move, the kind stays.
  const size_t second = peers.gateway().receivedCount(18810);
  ASSERT_TRUE(driver.tapAt(*list->segmentedControl(), list->segmentedControl()->rectForSegment(3).center()));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(18810) > second && !busy(); }, 20));
  EXPECT_EQ(list->beginDate(), M::beginDate(3, today));
  EXPECT_EQ(list->endDate(), today);
  EXPECT_EQ(asked("1022"), M::compactDate(list->beginDate()));
  EXPECT_EQ(asked("1026"), "1");
  // The bar shows the new dates.
  auto bar = list->navigationController()->navigationBar();
  EXPECT_TRUE(ui::test::find(*bar, ui::test::Query::withText(M::titleDates(list->beginDate(), today))));
  EXPECT_FALSE(ui::test::find(*bar, ui::test::Query::withText(M::titleDates(M::beginDate(0, today), today))));
  EXPECT_TRUE(list->noDataImageView()->isHidden() == (list->mDataArray().count() > 0));

  // The station forgets the alignment: it answers no rows, and the picture shows.
  peers.gateway().station().reset();
  const size_t third = peers.gateway().receivedCount(18810);
  auto total = ui::test::find(*list->segmentView(), ui::test::Query::withText("总盈亏"));
  ASSERT_TRUE(total && driver.tap(*total));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(18810) > third && !busy(); }, 20));
  EXPECT_EQ(list->mDataArray().count(), 0u);
  EXPECT_EQ(list->mTableView()->visibleCells().size(), 0u);
  EXPECT_FALSE(list->noDataImageView()->isHidden());
  EXPECT_EQ(list->tipsLabel()->text(), WTAAProfitLossListController::kTotalTips);
}

// The section's pictures and its rows at 375 points: badges 30 x 30 by rank, the bars' left
// edge 116 points in, the -4000 bar full and the 3000 bar three quarters of it, and the arrow
// of the all-positions row.
TEST(StocksProfitLossView, RanksWithBadgesAndBarsScaledToTheLargestAmount) {
  StocksProfitLossView stocks(gfx::Rect{0, 0, 375, 300});
  fnd::Value records = fnd::Value::array();
  for (const char* amount : {"500", "1200", "80", "3000", "10", "-50", "-4000"})
    records.append(fnd::Value::dictionary({{"1037", "江岳银行"}, {"1036", "600100"}, {"3104", amount}}));
  stocks.refreshRiseFallRankingData(records, 0);
  ASSERT_EQ(stocks.profitDataArray().size(), 3u);
  ASSERT_EQ(stocks.lossDataArray().size(), 2u);
  auto winners = stocks.profitBarChartView(), losers = stocks.lossBarChartView();
  ASSERT_TRUE(winners && losers);
  EXPECT_EQ(winners->frame(), (gfx::Rect{10, 95, 355, 119}));
  EXPECT_EQ(losers->frame(), (gfx::Rect{10, 254, 355, 79}));
  EXPECT_EQ(winners->addTextValues(), (std::vector<std::string>{"+3000", "+1200", "+500"}));
  EXPECT_EQ(winners->maxValue(), 4000);
  EXPECT_EQ(winners->barLeft(), 116);
  const double full = 355 - 116 - 8;
  EXPECT_FLOAT_EQ(losers->barWidth(0), full);
  EXPECT_FLOAT_EQ(winners->barWidth(0), full * 0.75);
  ASSERT_EQ(winners->badgeViews().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(winners->badgeViews()[i]->frame(), (gfx::Rect{0, 40.0 * double(i), 30, 30}));
    ASSERT_TRUE(winners->badgeViews()[i]->image()) << "WT_AA__ranking_" << i + 1;
  }
  EXPECT_FALSE(winners->badgeViews()[0]->image().sharesBitmapWith(winners->badgeViews()[1]->image()));
  EXPECT_TRUE(losers->badgeViews()[1]->image().sharesBitmapWith(winners->badgeViews()[1]->image()));
  // A wide bar carries its amount inside its right end; the short -50 bar has it beside it.
  EXPECT_EQ(losers->amountLabels()[0]->frame(), (gfx::Rect{116, 0, full, 30}));
  EXPECT_EQ(losers->amountLabels()[1]->frame().origin.x, 116 + losers->barWidth(1) + 2);
  auto arrow = stocks.allPositionArrow();
  ASSERT_TRUE(arrow->image()) << "WT_AA__arrow-right.png";
  EXPECT_EQ(arrow->frame(), (gfx::Rect{(355 + 165) / 2.0, 18, 5, 9}));
  EXPECT_EQ(arrow->image().size(), (gfx::Size{5, 9}));
}

// A GIF of `delays.size()` frames of one pixel, each with its delay in hundredths of a second.
fnd::Bytes gifOf(const std::vector<uint16_t>& delays) {
  fnd::Bytes out = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF};
  for (uint16_t delay : delays) {
    const fnd::Bytes frame = {0x21, 0xF9, 4, 0, uint8_t(delay & 0xFF), uint8_t(delay >> 8), 0, 0,  // frame control
                              0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0,                                        // one pixel
                              2, 2, 0x44, 0x01, 0};                                                   // its colour 0
    out.insert(out.end(), frame.begin(), frame.end());
  }
  out.push_back(0x3B);
  return out;
}

TEST(AccountAnalysisAlignBanner, AGifPlaysForItsDelaysUpTo1Point5Seconds) {
  struct Case {
    const char* name;
    std::optional<fnd::Bytes> data;
    bool plays;
    size_t frames;
    double seconds;
  };
  const Case cases[] = {
      {"no data", std::nullopt, false, 0, 0},
      {"empty data", fnd::Bytes{}, false, 0, 0},
      {"damaged data", fnd::Bytes{'G', 'I', 'F', '8', '9', 'a', 1}, false, 0, 0},
      {"delays of 0.3 s", gifOf({30, 30}), true, 2, 0.6},
      {"no delays", gifOf({0, 0, 0, 0}), true, 4, 0.4},
      {"3 s of delays", gifOf({100, 100, 100}), true, 3, 1.5},
      {"one frame", gifOf({0}), true, 1, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto shown = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 20, 20});
    ui::ImageView& view = *shown;
    EXPECT_EQ(WTAccountAssetAnalysisAlignView::animatedGIFWithData(c.data, view), c.plays);
    EXPECT_EQ(view.isAnimating(), c.plays);
    EXPECT_EQ(view.animationImages().size(), c.frames);
    EXPECT_EQ(view.image().isNull(), !c.plays) << "the first frame shows";
    if (c.plays) {
      EXPECT_NEAR(view.animationDuration(), c.seconds, 1e-9);
      EXPECT_EQ(view.animationRepeatCount(), 0) << "for ever";
    }
  }
  // The loading picture of the banner is there, whether shipped or drawn, and animated.
  const gfx::Image loading = WTAccountAssetAnalysisAlignView::loadingPicture();
  ASSERT_FALSE(loading.isNull());
  EXPECT_TRUE(loading.isAnimated());
  EXPECT_LE(loading.size().height, 60 / 2 - 5);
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
  pass(WTAccountAssetAnalysisController::kBannerSlideSeconds);  // the page slid over the banner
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
  EXPECT_TRUE(list->noDataImageView()->isHidden());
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
