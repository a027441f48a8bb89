// The cash product page and its movement list on the loopback gateway: the three states, joining
// through the signing or the fund account opening, the reserve, the failures that close the
// page, the list's pages and rows, and their look in both themes.

#include <gtest/gtest.h>

#include "CMMatrixCellView.h"
#include "FundOpenForm.h"
#include "Graphics/testing/ImageCompare.h"
#include "QVFYBViewController.h"
#include "QVFYBdetailInfoController.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIScrollView+RefreshControl.h"
#include "WTFYBCellView.h"
#include "WTMenuBases.h"
#include "WTMenuViewController.h"
#include "YRKCashBoxPages.h"
#include "YRKUIThemeManger.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace QVFYBViewController_test {

using CashProduct = quillon::tradegateway::TradeGatewayCashProduct;

class CashProductPageTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    fnd::UserDefaults::standard().setString(peers.webBase(), "NewsConfigServer");
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey("NewsConfigServer");
    TradeTabTest::TearDown();
  }
  // The page as the affiliated menu opens it, with `fund` as the available funds.
  std::shared_ptr<QVFYBViewController> open(const std::string& fund = "500000.00") {
    show(CMViewController::create<CMViewController>());
    auto page = std::dynamic_pointer_cast<QVFYBViewController>(
        WTMenuBases::page("QVFYBViewController", fnd::Value::dictionary({{"availableFund", fund}})));
    EXPECT_TRUE(page);
    push(page);
    EXPECT_TRUE(until([&] { return peers.gateway().receivedCount(12300) > 0 && !busy() && page->ygnhsy() > 0; }));
    pass(0.5);
    return page;
  }
  // Which of the three views shows: "main", "join", "short" or "" (none).
  static std::string state(const QVFYBViewController& page) {
    const int shown = int(!page.mainView()->isHidden()) + int(!page.notCyOverlay()->isHidden()) +
                      int(!page.yebzOverlay()->isHidden());
    if (shown != 1) return shown == 0 ? "" : "several";
    return !page.mainView()->isHidden() ? "main" : !page.notCyOverlay()->isHidden() ? "join" : "short";
  }
  static bool toastSays(const std::string& text) {
    if (ui::ToastCenter::shared().currentText() == text) return true;
    for (const auto& t : ui::ToastCenter::shared().queuedTexts())
      if (t == text) return true;
    return false;
  }
  bool sent(int function, const std::string& field) {
    for (const auto& c : peers.gateway().checks())
      if (c.function == function && c.actual.find("\x01" + field + "\x01") != std::string::npos) return true;
    return false;
  }
  // The product's agreements signed on the gateway, as the signing would.
  void signAgreements() {
    quillon::tradegateway::GatewayAccount a;
    a.account = "880001";
    peers.gateway().collectionPlans().answer(
        12386, {{"1090", "970001"}, {"1115", "80000003"}, {"1026", "0"}, {"1800", "CB970001"}, {"2315", "2"}}, a);
  }
  void openFundAccount() { peers.gateway().funds().setFundAccounts("880001", {"80000001", "80000003"}); }
  void joined(int64_t reserveCents = 100000, int64_t heldCents = 5400000) {
    peers.gateway().cashProduct().setState("880001", {true, reserveCents, heldCents});
  }
};

// Both names open the page; the menu's function 32021 names it.
TEST_F(CashProductPageTest, TheMenuOpensThePageByEitherName) {
  bool listed = false;
  for (const auto& e : WTMenuViewController::functionPages())
    listed = listed || (e.id == 32021 && std::string(e.className) == "QVFYBViewController");
  EXPECT_TRUE(listed);
  for (const char* name : {"QVFYBViewController", "QVTTYViewController"})
    EXPECT_TRUE(std::dynamic_pointer_cast<QVFYBViewController>(YRKTradePages::make(name))) << name;
  for (const char* name : {"QVFYBdetailInfoController", "QVTTYdetailInfoController"})
    EXPECT_TRUE(std::dynamic_pointer_cast<QVFYBdetailInfoController>(YRKTradePages::make(name))) << name;
}

// Not taking part, agreements unsigned, a fund account open: "立即参与" → the three agreements →
// "同意签署" → "签署成功！" → 12304 with the reserve "1000" → "参与成功！" and the main view, whose
// figures are the gateway's and the yield file's.
TEST_F(CashProductPageTest, JoiningThroughTheAgreements) {
  ASSERT_TRUE(logIn());
  openFundAccount();
  auto page = open();
  EXPECT_EQ(state(*page), "join");
  EXPECT_EQ(page->title(), "余额增值");
  EXPECT_TRUE(page->detailButton()->isHidden());
  EXPECT_EQ(page->ygnhsy(), 2.435f);
  ASSERT_TRUE(driver.tap(*page->btn_canyu()));
  ASSERT_TRUE(until([&] { return page->agreementBox().boxOn(*page) != nullptr && !busy(); }));
  ASSERT_EQ(page->xyArray().size(), 3u);
  EXPECT_EQ(page->agreementBox().agreementButtons().size(), 3u);
  // At 375 points: 280 wide and centred, 3 × 30 + 90 high, one agreement a 30-point row from 10
  // below the top, 15 in from the list's left.
  auto box = page->agreementBox().boxOn(*page);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->frame(), (gfx::Rect{47.5, (page->view()->bounds().height() - 180) / 2, 280, 180}));
  for (size_t i = 0; i < page->agreementBox().agreementButtons().size(); ++i) {
    const auto& row = page->agreementBox().agreementButtons()[i];
    const gfx::Rect in = row->convertRectToView(row->bounds(), box.get());
    EXPECT_EQ(in.x(), 10 + 15) << i;
    EXPECT_DOUBLE_EQ(in.midY(), 10 + 30.0 * double(i) + 15) << i;
  }
  EXPECT_EQ(page->agreementBox().signButton()->frame(), (gfx::Rect{140, 140, 140, 40}));
  ASSERT_TRUE(driver.tap(*page->agreementBox().signButton()));
  ASSERT_TRUE(until([&] { return state(*page) == "main" && peers.gateway().receivedCount(12300) == 2 && !busy(); }));
  pass(0.5);
  EXPECT_TRUE(toastSays("签署成功！") || toastSays("参与成功！"));
  EXPECT_FALSE(page->agreementBox().boxOn(*page));
  EXPECT_TRUE(sent(12304, "1042=XJ880001"));
  EXPECT_TRUE(sent(12304, "1737=1000"));
  const auto s = peers.gateway().cashProduct().state("880001");
  ASSERT_TRUE(s.joined);
  EXPECT_FALSE(page->detailButton()->isHidden());
  EXPECT_EQ(page->navigationItem().rightBarButtonItem(), page->rightBaritem());
  // Back on screen, the chain asks again and shows what the product holds.
  push(CMViewController::create<CMViewController>());
  shell->nav->popViewController(false);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12310) == 2 && !busy(); }));
  pass(0.5);
  const std::string held = quillon::tradegateway::TradeGatewayFunds::centsText(s.heldCents);
  EXPECT_EQ(page->label_zrcyje()->text(), held + "元");
  EXPECT_EQ(page->label_blje()->text(), TradeCashProductModel::incomeText(fnd::Value::dictionary({{"1266", held}}), 0.6512f));
  EXPECT_EQ(page->label_zrcksy()->text(), "2.43%");  // "2.4350" read as a float: 2.43499994
  EXPECT_EQ(page->label_wxts()->text(), "温馨提示：\n可取资金中超过1000.00的部分每日16:00分会自动转入霁川宝产品");
}

// The slot's picture advertisement takes its picture's height at 375 points (a 375 × 150 picture:
// 150; a 750 × 600 one: 300) and "立即参与" sits below it, reachable by a tap (the offer scrolls
// when the picture leaves it too little room); a slot without pictures leaves the overlay as it
// is. The three views fill the page's view under the bar, not the screen.
TEST_F(CashProductPageTest, TheAdvertisementTakesItsPicturesHeightAboveTheJoinButton) {
  ASSERT_TRUE(logIn());
  const std::optional<gfx::Size> pictures[] = {gfx::Size{375, 150}, gfx::Size{750, 600}, std::nullopt};
  for (const auto& picture : pictures) {
    const double height = picture ? 375 / picture->width * picture->height : 0;
    test::ScopedAdvertisements ads;
    if (picture) ads.putSlot(ads.pictureSlot(117, 1), {ads.banner(0, *picture)});
    auto page = open();
    ASSERT_EQ(state(*page), "join");
    const gfx::Rect bounds = page->view()->bounds();
    EXPECT_EQ(page->notCyOverlay()->frame(), bounds) << height;
    EXPECT_EQ(page->mainView()->frame(), bounds) << height;
    EXPECT_EQ(page->yebzOverlay()->frame(), bounds) << height;
    const auto& ad = *page->advertisement();
    auto content = std::dynamic_pointer_cast<ui::ScrollView>(page->btn_canyu()->superview());
    ASSERT_TRUE(content);
    const gfx::Rect join = page->btn_canyu()->convertRectToView(page->btn_canyu()->bounds(), page->notCyOverlay().get());
    if (picture) {
      ASSERT_FALSE(ad.isHidden());
      EXPECT_EQ(ad.frame(), (gfx::Rect{0, 0, 375, height}));
      EXPECT_EQ(content->frame(), (gfx::Rect{0, height, 375, bounds.height() - height}));
      EXPECT_GE(join.minY(), ad.frame().maxY());
    } else {
      EXPECT_TRUE(ad.isHidden() || ad.frame().height() == 0);
      EXPECT_EQ(content->frame(), bounds);
      EXPECT_EQ(join, page->btn_canyu()->frame());  // the content at the overlay's top
    }
    EXPECT_GE(content->contentSize().height, page->btn_canyu()->frame().maxY()) << height;
    if (join.maxY() > bounds.height()) {
      ASSERT_TRUE(driver.drag(*content, 0, bounds.height() - join.maxY() - 40, 200)) << height;
      driver.runUntilIdle();
    }
    ASSERT_TRUE(driver.tap(*page->btn_canyu())) << height;
    ASSERT_TRUE(until([&] { return panel("风险提示协议") != nullptr && !busy(); })) << height;
    ASSERT_TRUE(tapIn("风险提示协议", "取消"));
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

// Available funds of 50999.99 count as 50999: signed, the join shows the balance view and sends
// nothing; 51000 joins.
TEST_F(CashProductPageTest, LessThan51000ShowsTheBalanceView) {
  ASSERT_TRUE(logIn());
  openFundAccount();
  signAgreements();
  for (const auto& [fund, shown] : {std::pair<std::string, std::string>{"50999.99", "short"}, {"51000", "main"}}) {
    const std::string expected = shown;  // a lambda takes a copy, not the binding
    auto page = open(fund);
    ASSERT_TRUE(driver.tap(*page->btn_canyu()));  // signed already: the join step at once
    ASSERT_TRUE(until([&] { return state(*page) == expected && !busy(); })) << fund;
    pass(0.5);
    EXPECT_EQ(peers.gateway().receivedCount(12304), expected == "short" ? 0u : 1u) << fund;
  }
}

// Without a fund account: the risk notice; "确定" asks the company and opens the fund account form
// for the product; its report brings the page back to join without asking again.
TEST_F(CashProductPageTest, WithoutAFundAccountTheOpeningFormComesFirst) {
  ASSERT_TRUE(logIn());
  auto page = open();
  ASSERT_TRUE(driver.tap(*page->btn_canyu()));
  ASSERT_TRUE(until([&] { return panel("风险提示协议") != nullptr && !busy(); }));
  EXPECT_TRUE(alertSays("衡远证券"));
  ASSERT_TRUE(tapIn("风险提示协议", "确定"));
  ASSERT_TRUE(until([&] { return topAs<FundOpenForm>() != nullptr && !busy(); }));
  auto form = topAs<FundOpenForm>();
  EXPECT_EQ(form->opener(), FundOpenForm::Opener::CashProduct);
  EXPECT_EQ(form->param12298Map().stringFor("1800"), "CB970001");
  EXPECT_EQ(trade().fundCompanyInfo().stringFor("1115"), "80000003");
  // The form opened the account and signed: it reports and closes.
  openFundAccount();
  signAgreements();
  const size_t asked = peers.gateway().receivedCount(12298);
  page->setIsNeedOpen(true);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(until([&] { return state(*page) == "main" && !busy(); }));
  EXPECT_EQ(peers.gateway().receivedCount(12298), asked);
  EXPECT_EQ(peers.gateway().receivedCount(12304), 1u);
  EXPECT_FALSE(page->isNoNeedOpen() && !page->isViewLoaded());
}

// The reserve: below 1000 refused on the page; 2000 sent with the reserve record's fields, then
// the field emptied, the button off and the reminder naming the new reserve.
TEST_F(CashProductPageTest, TheReserve) {
  ASSERT_TRUE(logIn());
  joined();
  auto page = open();
  ASSERT_EQ(state(*page), "main");
  EXPECT_FALSE(page->commitBtn()->isEnabled());
  page->tf_JE()->setText("999");
  page->textFieldDidEndEditing(*page->tf_JE());
  EXPECT_TRUE(page->commitBtn()->isEnabled());
  ASSERT_TRUE(driver.tap(*page->commitBtn()));
  EXPECT_TRUE(toastSays("最小设置为1000元"));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(12308), 0u);
  page->tf_JE()->setText("2000");
  ASSERT_TRUE(driver.tap(*page->commitBtn()));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12300) == 2 && !busy(); }));
  pass(0.5);
  EXPECT_TRUE(sent(12308, "1737=2000"));
  EXPECT_TRUE(sent(12308, "1800=CB970001"));
  EXPECT_TRUE(toastSays("保留金额设置成功"));
  EXPECT_EQ(page->tf_JE()->text(), "");
  EXPECT_FALSE(page->commitBtn()->isEnabled());
  EXPECT_EQ(peers.gateway().cashProduct().state("880001").reserveCents, 200000);
  EXPECT_NE(page->label_wxts()->text().find("2000.00"), std::string::npos);
  // "明细" on the bar opens the movement list.
  ASSERT_TRUE(driver.tap(*page->detailButton()));
  EXPECT_TRUE(until([&] { return topAs<QVFYBdetailInfoController>() != nullptr; }));
}

// Typing a reserve and then dragging the page ends the editing as the return key does: the
// keyboard goes and "确 定" is enabled for the typed amount.
TEST_F(CashProductPageTest, DraggingThePageEndsTheReserveEditing) {
  ASSERT_TRUE(logIn());
  joined();
  auto page = open();
  ASSERT_EQ(state(*page), "main");
  for (const bool drag : {true, false}) {
    ASSERT_TRUE(driver.tap(*page->tf_JE())) << drag;
    ASSERT_TRUE(page->tf_JE()->isFirstResponder()) << drag;
    ASSERT_TRUE(driver.typeText(*page->tf_JE(), "2000")) << drag;
    EXPECT_FALSE(page->commitBtn()->isEnabled()) << drag;
    if (drag) ASSERT_TRUE(driver.drag(*page->mainView(), 0, 80));
    else ASSERT_TRUE(driver.tapReturn());
    driver.runUntilIdle();
    EXPECT_FALSE(page->tf_JE()->isFirstResponder()) << drag;
    EXPECT_TRUE(page->commitBtn()->isEnabled()) << drag;
    page->tf_JE()->setText("");
    page->commitBtn()->setEnabled(false);
  }
}

// Under another page, a memory warning drops the page's views and the page lets them go; back on
// top it builds them again and shows what the chain answers.
TEST_F(CashProductPageTest, DroppedViewsAreLetGoAndBuiltAgain) {
  ASSERT_TRUE(logIn());
  joined();
  auto page = open();
  ASSERT_EQ(state(*page), "main");
  push(CMViewController::create<CMViewController>());
  driver.memoryWarning();
  ASSERT_FALSE(page->isViewLoaded());
  EXPECT_FALSE(page->mainView());
  EXPECT_FALSE(page->notCyOverlay());
  EXPECT_FALSE(page->yebzOverlay());
  EXPECT_FALSE(page->tf_JE());
  EXPECT_FALSE(page->commitBtn());
  EXPECT_FALSE(page->label_wxts());
  EXPECT_FALSE(page->advertisement());
  const size_t asked = peers.gateway().receivedCount(12300);
  shell->nav->popViewController(false);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12300) > asked && !busy(); }));
  pass(0.5);
  ASSERT_TRUE(page->mainView());
  EXPECT_EQ(state(*page), "main");
  EXPECT_EQ(page->label_wxts()->text(), "温馨提示：\n可取资金中超过1000.00的部分每日16:00分会自动转入霁川宝产品");
  EXPECT_EQ(page->mainView()->frame(), page->view()->bounds());
}

// A join whose answer is lost says that its outcome is unknown; nothing is sent again.
TEST_F(CashProductPageTest, AJoinWhoseAnswerIsLostIsUnknown) {
  ASSERT_TRUE(logIn());
  openFundAccount();
  signAgreements();
  auto page = open();
  peers.gateway().setCloseAfterTaking(12304);
  ASSERT_TRUE(driver.tap(*page->btn_canyu()));
  ASSERT_TRUE(until([&] { return panel("错误") != nullptr; }, 40));
  EXPECT_TRUE(alertSays(YRKCashBox::kUnknownOutcome));
  pass(20, 0.5);
  EXPECT_EQ(peers.gateway().receivedCount(12304), 1u);
  EXPECT_TRUE(peers.gateway().cashProduct().state("880001").joined);
}

// A failure of 12310 says so ("错误"); its "确定" closes the page. A 12298 failure keeps it.
TEST_F(CashProductPageTest, FailuresOfTheQueries) {
  ASSERT_TRUE(logIn());
  peers.gateway().refuseNext(12310, "-9", "查询失败");
  show(CMViewController::create<CMViewController>());
  auto page = WTMenuBases::page("QVFYBViewController", fnd::Value::dictionary({{"availableFund", "60000"}}));
  push(page);
  ASSERT_TRUE(until([&] { return panel("错误") != nullptr; }));
  EXPECT_TRUE(alertSays("查询失败"));
  ASSERT_TRUE(tapIn("错误", "确定"));
  ASSERT_TRUE(until([&] { return top() != page; }));

  peers.gateway().refuseNext(12298, "-9", "产品查询失败");
  auto again = WTMenuBases::page("QVFYBViewController");
  push(again);
  ASSERT_TRUE(until([&] { return panel("错误") != nullptr && peers.gateway().receivedCount(12300) == 2; }));
  ASSERT_TRUE(tapIn("错误", "OK"));
  pass(1);
  EXPECT_EQ(top(), again);
  EXPECT_EQ(state(*std::dynamic_pointer_cast<QVFYBViewController>(again)), "");
}

class CashProductDetailTest : public CashProductPageTest {
 protected:
  std::shared_ptr<QVFYBdetailInfoController> openDetail() {
    show(CMViewController::create<CMViewController>());
    auto page = std::dynamic_pointer_cast<QVFYBdetailInfoController>(YRKTradePages::make("QVFYBdetailInfoController"));
    push(page);
    EXPECT_TRUE(until([&] { return peers.gateway().receivedCount(11908) > 0 && !busy(); }));
    pass(0.5);
    return page;
  }
  void movements(int n, int64_t at = 0) {
    const int64_t now = at ? at : peers.gateway().book().nowSeconds();
    for (int i = 0; i < n; ++i)
      peers.gateway().funds().addSettledOrder("880001", "970001", "回环现金宝", i % 2 == 0, 100000 + i, now);
  }
};

// 16 movements: the first 15, then the 16th appended on pulling up; a new query starts again.
TEST_F(CashProductDetailTest, PagesOf15) {
  ASSERT_TRUE(logIn());
  movements(16);
  auto page = openDetail();
  EXPECT_EQ(page->title(), "交易明细");
  EXPECT_EQ(page->beginDateField()->text(), WTDataHelper::getDateSinceToday(-6));
  EXPECT_EQ(page->positionListView()->datas().count(), 15u);
  EXPECT_TRUE(sent(11908, "1206=0"));
  page->refreshDataViewLoadTypeIndexPath(*page->positionListView()->tableView(), true, ui::IndexPath(0, 0));
  ASSERT_TRUE(until([&] { return page->positionListView()->datas().count() == 16 && !busy(); }));
  EXPECT_TRUE(sent(11908, "1206=15"));
  EXPECT_EQ(page->page(), 2);
  page->doQuery();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11908) == 3 && !busy(); }));
  pass(0.5);
  EXPECT_EQ(page->page(), 1);
  EXPECT_EQ(page->positionListView()->datas().count(), 15u);
  // A begin date after the end date asks nothing.
  page->beginDateField()->setText("2099-01-01");
  page->doQuery();
  pass(1);
  EXPECT_TRUE(alertSays("开始日期不能大于结束日期"));
  EXPECT_EQ(peers.gateway().receivedCount(11908), 3u);
}

// The header at 375 points: "查询" across the page, the grey band, the list right under the
// button's margin and down to the page's bottom.
TEST_F(CashProductDetailTest, TheHeaderAndTheListFrames) {
  ASSERT_TRUE(logIn());
  auto page = openDetail();
  EXPECT_EQ(page->queryButton()->currentTitle(), "查询");
  EXPECT_EQ(page->queryButton()->frame(), (gfx::Rect{15, 75, 345, 40}));
  const gfx::Rect list = page->positionListView()->frame();
  EXPECT_EQ(list, (gfx::Rect{0, 125, 375, page->view()->bounds().height() - 125}));
  EXPECT_EQ(list.maxY(), 667 - 44 - 20);
}

// A first page of exactly 15 leaves more to ask for; a finger pulling the list up asks the next
// page, which comes empty: nothing is added and the end is marked. A failing page keeps the rows.
TEST_F(CashProductDetailTest, PullingUpPastAFullPage) {
  ASSERT_TRUE(logIn());
  movements(15);
  auto page = openDetail();
  ASSERT_EQ(page->positionListView()->datas().count(), 15u);
  auto& table = *page->positionListView()->tableView();
  auto footer = [&] { return UIScrollView_RefreshControl::scrollRefreshControl(table)->refreshFooter(); };
  ASSERT_TRUE(footer());
  EXPECT_NE(footer()->state(), 3) << "a full page is not the end";
  auto pullUp = [&] {
    table.layoutIfNeeded();
    table.setContentOffset({0, std::max(0.0, table.contentSize().height - table.bounds().height())}, false);
    table.layoutIfNeeded();
    ASSERT_TRUE(driver.dragFrom(table, {180, table.bounds().maxY() - 40}, 0, -200, 120));
  };

  peers.gateway().refuseNext(11908, "-9", "明细查询失败");
  pullUp();
  ASSERT_TRUE(until([&] { return alertSays("明细查询失败") && !busy(); }));
  EXPECT_TRUE(sent(11908, "1206=15"));
  EXPECT_EQ(page->positionListView()->datas().count(), 15u);
  EXPECT_EQ(page->page(), 1);
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  const size_t asked = peers.gateway().receivedCount(11908);
  pullUp();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11908) > asked && !busy(); }));
  pass(0.5);
  EXPECT_EQ(page->positionListView()->datas().count(), 15u);
  EXPECT_EQ(page->page(), 2);
  EXPECT_EQ(footer()->state(), 3) << "an empty page is the end";
}

// The rows by business name (a reused row drops its picture), and the row's frames at 375 points.
TEST(CashProductRowTest, KindsAmountsColoursAndFrames) {
  const gfx::Size savedSize = ui::Screen::main().bounds().size;
  const double savedScale = ui::Screen::main().scale();
  ui::Screen::setMetrics({375, 667}, 1);
  auto cell = WTPositionAccordionCell::make<WTTTYCellView>("row");
  struct Case {
    const char* name;
    const char* kind;
    const char* amount;
    bool picture;
    gfx::Color colour;
  };
  const Case cases[] = {{"申购", "转入", "+100.00", true, matrixThemeColor(402)},
                        {"赎回", "转出", "-100.00", true, gfx::Color::fromRGB(53, 114, 241)},
                        {"分红", "分红", "100.00", false, gfx::Color::black()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cell->setData(fnd::Value::dictionary({{"1027", c.name}, {"1093", "100.00"}, {"1038", "20261231"}, {"1039", "160000"}}));
    EXPECT_EQ(cell->_transferTypeLabel->text(), c.kind);
    EXPECT_EQ(cell->_AssetsLabel->text(), c.amount);
    EXPECT_EQ(cell->_DealTimeLabel->text(), "20261231  160000");
    EXPECT_EQ(!cell->_buySellImg->image().isNull(), c.picture);
    EXPECT_EQ(cell->_AssetsLabel->textColor(), c.colour);
    EXPECT_EQ(cell->_transferTypeLabel->textColor(), gfx::Color::black());
  }
  EXPECT_FALSE(cell->needExpand());
  // Columns of (375 - 30) / 4 = 86.25 in a row 50 high.
  EXPECT_EQ(cell->_buySellImg->frame(), (gfx::Rect{5, 17.5, 15, 15}));
  EXPECT_EQ(cell->_transferTypeLabel->frame(), (gfx::Rect{25, 4, 86.25, 25}));
  EXPECT_EQ(cell->_DealTimeLabel->frame(), (gfx::Rect{25, 25, 172.5, 25}));
  EXPECT_EQ(cell->_AssetsLabel->frame(), (gfx::Rect{192.5, 4, 172.5, 50}));
  ui::Screen::setMetrics(savedSize, savedScale);
}

TEST_F(CashProductDetailTest, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logIn());
  openFundAccount();
  movements(3, 1798617600);  // 2026-12-30 16:00 in Beijing
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    peers.gateway().cashProduct().setState("880001", {});
    open();
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("CashProductJoin_" + themeName + ".png"), 8, 0.01));
    auto shortPage = open("50999.99");
    shortPage->gotoJoinXJB();
    driver.runUntilIdle();
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("CashProductShort_" + themeName + ".png"), 8, 0.01));
    joined(100000, 5400000);
    open();
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("CashProductJoined_" + themeName + ".png"), 8, 0.01));
    auto detail = openDetail();
    // A range of fixed dates, so that the picture does not change with the day.
    detail->beginDateField()->setText("2026-12-24");
    detail->endDateField()->setText("2026-12-30");
    const size_t asked = peers.gateway().receivedCount(11908);
    detail->doQuery();
    ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11908) > asked && !busy(); }));
    pass(0.5);
    EXPECT_EQ(detail->positionListView()->datas().count(), 3u);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("CashProductDetail_" + themeName + ".png"), 8, 0.01));
  }
}

}  // namespace QVFYBViewController_test
}  // namespace yrk::trade_test
