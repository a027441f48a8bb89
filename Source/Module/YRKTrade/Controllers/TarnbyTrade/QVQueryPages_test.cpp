// The affiliated broker's query pages on a login of 990001 with 衡远证券回环 over the trade protocol,
// against the loopback gateway's book (its orders of earlier days and its allotments): the query
// menu from the main menu's "查询", today's orders, the dated lists with their ranges and paging,
// the delivery orders by currency; the requests of every list type on the HTTP channels; the
// goldens.

#include <gtest/gtest.h>

#include <map>

#include "DLDataManagement+QVListType.h"
#include "Graphics/testing/ImageCompare.h"
#include "QVQueryPages.h"
#include "UIScrollView+RefreshControl.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"
#include "WTEntrustCellView.h"
#include "WTMenuBases.h"
#include "WTMenuViewController.h"
#include "YRKCommonRequestModule.h"
#include "subType103Item.h"
#include "WTUserManagement.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace QVQueryPages_test {

using quillon::peers::TradePeers;
using quillon::tradegateway::TradeGatewayBook;

class AffiliatedQueryTest : public TradeMenuTest {
 protected:
  bool logInAffiliated() {
    return logIn(TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedPassword, 0, TradePeers::kAffiliatedBroker,
                 "13500135000", "975310");
  }
  // A buy of 100 600100 at the day's limit-down price, resting in the book.
  bool placeRestingBuy(const std::string& shareholder = "A990001001") {
    auto q = TradePeers::bookQuote(*exchange, "600100", kAt);
    if (!q) return false;
    const std::string price = WTDataHelper::formatNumberWithDigit(q->limitDown / 100.0, 2);
    auto placed = send(YRKTradeDataInterface::makeRequestStockBuyOrSell(0, "3", shareholder, "3", "600100", price, "1",
                                                                       "100", "1", "0"));
    auto result = placed.value.objectAs<TRDSimplyResult>();
    return result && result->entrustNumber();
  }
  std::shared_ptr<QVSearchMenuController> openMenu() {
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
    if (!menu) return nullptr;
    show(menu);
    driver.tap(*menu->iconButtons()[4]);
    pass(1);
    auto page = topAs<QVSearchMenuController>();
    if (!page) ADD_FAILURE() << "on top: " << topName();
    return page;
  }
  template <class Page>
  std::shared_ptr<Page> openRow(QVSearchMenuController& menu, const std::string& row) {
    auto label = ui::test::find(*menu.menuTableView(), ui::test::Query::withText(row));
    if (!label || !driver.tap(*label)) return nullptr;
    pass(1);
    return topAs<Page>();
  }
  static bool has(const std::string& body, const std::string& field) { return body.find(field) != std::string::npos; }
  // The book's date `days` from the test's day, as yyyyMMdd and as shown.
  static std::string day(int days) { return TradeGatewayBook::dateOf(kAt + days * 86400); }
  static std::string shown(int days) {
    const std::string d = day(days);
    return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2);
  }
};

TEST_F(AffiliatedQueryTest, TheMenuListsItsSevenQueriesAndOpensTodaysOrders) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->title(), "查询");
  EXPECT_EQ(menu->segmentedControl()->selectedIndex(), 4);
  EXPECT_EQ(menu->menuData(),
            (std::vector<std::string>{"当日成交", "当日委托", "历史成交", "历史委托", "配号", "中签", "交割单"}));
  EXPECT_EQ(menu->menuTableView()->frame().origin.y, 30);

  auto today = openRow<QVTodayDealSearchController>(*menu, "当日委托");
  ASSERT_TRUE(today);
  EXPECT_EQ(today->title(), "当日委托");
  EXPECT_EQ(today->listType(), 3);
  EXPECT_FALSE(today->usesGrid());
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11134) == 1 && !busy(); }, 40));
  // Every record from the first: the record count is never sent.
  EXPECT_TRUE(has(lastBody(11134), "1206=0\x01" "1277=0")) << lastBody(11134);
  EXPECT_EQ(DLDataManagement_QVListType::qvListType(DLDataManagement::sharedDLDataManagement()), 3);
  // Coming back to the page asks nothing again.
  today->viewWillAppear(false);
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11134), 1u);
}

TEST_F(AffiliatedQueryTest, EachRowOfTheMenuRecordsItsUseAndOpensItsList) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  auto uses = [](int64_t code) {
    int64_t n = 0;
    for (const fnd::Value& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
      if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == code) n += item->usetimes();
    return n;
  };
  const struct {
    const char* row;
    int64_t usage;  // 0: none
    const char* page;
    int32_t listType;
  } cases[] = {
      {"当日成交", 1354, "QVTodayDealSearchController", 5}, {"当日委托", 1355, "QVTodayDealSearchController", 3},
      {"历史成交", 1356, "QVStockListDateController", 6},   {"历史委托", 20046, "QVStockListDateController", 4},
      {"配号", 1357, "QVStockListDateController", 7},       {"中签", 20047, "QVStockListDateController", 8},
      {"交割单", 0, "QVStockListDateController", 9},
  };
  std::map<int64_t, int64_t> before;
  for (const auto& c : cases) before[c.usage] = uses(c.usage);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    auto label = ui::test::find(*menu->menuTableView(), ui::test::Query::withText(c.row));
    ASSERT_TRUE(label && driver.tap(*label));
    pass(1);
    auto list = topAs<WTListBaseController>();
    ASSERT_TRUE(list) << topName();
    EXPECT_EQ(std::string(list->className()), c.page);
    EXPECT_EQ(list->listType(), c.listType);
    if (c.usage) {
      EXPECT_EQ(uses(c.usage), before[c.usage] + 1);
    }
    shell->nav->popViewController(false);
    driver.runUntilIdle();
    ASSERT_EQ(top(), menu);
  }
  // Each code was recorded once in all: no row records another row's code.
  for (const auto& c : cases)
    if (c.usage) {
      EXPECT_EQ(uses(c.usage), before[c.usage] + 1) << c.row;
    }
}

TEST_F(AffiliatedQueryTest, HistoryDealsCoverSevenDaysUntilAnotherRangeIsConfirmed) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  auto page = openRow<QVStockListDateController>(*menu, "历史成交");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "历史成交");
  EXPECT_FALSE(page->usesGrid());
  EXPECT_TRUE(page->supportPageQuery());
  EXPECT_EQ(page->beginDateField()->text(), WTDataHelper::getDateSinceToday(-6));
  EXPECT_EQ(page->endDateField()->text(), WTDataHelper::getDateSinceToday(0));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11142) >= 1 && !busy(); }, 40));
  const std::string first = lastBody(11142);
  EXPECT_TRUE(has(first, "1206=0\x01" "1277=15")) << first;
  EXPECT_TRUE(has(first, "1022=" + page->getBeginDate())) << first;
  // The book's deals of the last seven days: the one three days back; fewer than 15 end the list.
  const size_t inWeek = page->listView()->datas().count();
  EXPECT_EQ(inWeek, 1u);
  EXPECT_EQ(page->page(), 1);

  // A reversed range is refused and sends nothing.
  const size_t sent = peers.gateway().receivedCount(11142);
  page->getSelectedDate(*page->datePicker(), shown(0));
  page->selectDate(QVStockListDateController::kEndDate);
  page->getSelectedDate(*page->datePicker(), shown(-1));
  page->selectDate(QVStockListDateController::kBeginDate);
  page->getSelectedDate(*page->datePicker(), shown(0));
  driver.tap(*page->queryButton());
  driver.runUntilIdle();
  EXPECT_TRUE(panel("提示信息") && alertSays("开始日期不能大于结束日期"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11142), sent);

  // Fifty days back: every deal of the book, from the first page again.
  page->selectDate(QVStockListDateController::kBeginDate);
  page->getSelectedDate(*page->datePicker(), shown(-50));
  page->selectDate(QVStockListDateController::kEndDate);
  page->getSelectedDate(*page->datePicker(), shown(0));
  driver.tap(*page->queryButton());
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11142) == sent + 1 && !busy(); }, 40));
  EXPECT_TRUE(has(lastBody(11142), "1022=" + day(-50))) << lastBody(11142);
  EXPECT_EQ(page->listView()->datas().count(), 3u);
}

// The date panel through its buttons: opened for the start date, a tap on the end date keeps it
// up and makes the confirmation write the end date; a page pushed over it takes it down, so it is
// closed when the user comes back.
TEST_F(AffiliatedQueryTest, TheDatePanelFollowsTheLastFieldAndClosesWhenThePageGoes) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  auto page = openRow<QVStockListDateController>(*menu, "历史委托");
  ASSERT_TRUE(page);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11136) >= 1 && !busy(); }, 40));
  auto picker = page->datePicker();
  const double below = ui::Screen::main().bounds().height();
  EXPECT_EQ(picker->frame().origin.y, below);
  EXPECT_EQ(picker->frame().size.height, 260);

  ASSERT_TRUE(driver.tap(*page->beginDateButton()));
  pass(1);
  EXPECT_FALSE(picker->isHidden());
  EXPECT_EQ(picker->frame().origin.y, page->pickerUpY());
  ASSERT_TRUE(driver.tap(*page->endDateButton()));
  pass(1);
  EXPECT_EQ(picker->frame().origin.y, page->pickerUpY());
  EXPECT_EQ(page->selectedDateType(), QVStockListDateController::kEndDate);
  // The wheel still shows the start date: confirming puts it into the end field.
  ASSERT_TRUE(driver.tap(*picker->confirmButton()));
  pass(1);
  EXPECT_EQ(page->endDateField()->text(), WTDataHelper::getDateSinceToday(-6));
  EXPECT_EQ(page->beginDateField()->text(), WTDataHelper::getDateSinceToday(-6));
  EXPECT_EQ(picker->frame().origin.y, below);

  ASSERT_TRUE(driver.tap(*page->beginDateButton()));
  pass(1);
  ASSERT_EQ(picker->frame().origin.y, page->pickerUpY());
  auto nav = WTMenuBases::navigationOf(*page);
  ASSERT_TRUE(nav);
  nav->pushViewController(WTMenuBases::page("QVDateBaseController"), false);
  pass(1);
  EXPECT_TRUE(picker->isHidden());
  EXPECT_EQ(picker->frame().origin.y, below);
  nav->popViewController(false);
  pass(1);
  EXPECT_EQ(topAs<QVStockListDateController>(), page);
  EXPECT_TRUE(picker->isHidden());
  EXPECT_EQ(picker->frame().origin.y, below);
}

// Pages of 15: the first from position 0, the next from 15 once the footer asks; a short page
// ends the list and the footer asks no more.
TEST_F(AffiliatedQueryTest, HistoryEntrustsLoadFurtherPagesOfFifteen) {
  ASSERT_TRUE(logInAffiliated());
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(placeRestingBuy()) << i;
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  auto page = openRow<QVStockListDateController>(*menu, "历史委托");
  ASSERT_TRUE(page);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11136) >= 1 && !busy(); }, 40));
  EXPECT_TRUE(has(lastBody(11136), "1206=0\x01" "1277=15")) << lastBody(11136);
  ASSERT_EQ(page->listView()->datas().count(), 15u);
  EXPECT_EQ(page->page(), 1);

  auto& table = *page->listView()->tableView();
  const size_t asked = peers.gateway().receivedCount(11136);
  UIScrollView_RefreshControl::startManualLoad(table);
  // The gateway counts the request before it answers, and a footer's load shows no indicator:
  // waited for until the second page is in.
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11136) == asked + 1 && page->page() == 2 && !busy(); }, 40));
  EXPECT_TRUE(has(lastBody(11136), "1206=15\x01" "1277=15")) << lastBody(11136);
  const size_t all = page->listView()->datas().count();
  EXPECT_GE(all, 16u);
  EXPECT_LT(all, 30u);
  EXPECT_EQ(page->page(), 2);
  // Records are appended, not repeated.
  EXPECT_NE(page->listView()->datas().at(15).stringFor("1042"), page->listView()->datas().at(0).stringFor("1042"));
  auto footer = UIScrollView_RefreshControl::scrollRefreshControl(table)->refreshFooter();
  EXPECT_EQ(footer->state(), CMScrollRefreshHeader::kNoMore);
  UIScrollView_RefreshControl::startManualLoad(table);
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11136), asked + 1);

  // A new query starts from the first page again, and the footer asks again.
  driver.tap(*page->queryButton());
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11136) == asked + 2 && !busy(); }, 40));
  EXPECT_TRUE(has(lastBody(11136), "1206=0\x01" "1277=15")) << lastBody(11136);
  EXPECT_EQ(page->listView()->datas().count(), 15u);
  EXPECT_EQ(page->page(), 1);
  EXPECT_NE(footer->state(), CMScrollRefreshHeader::kNoMore);
}

TEST_F(AffiliatedQueryTest, GridListsSendTheirFunctionsAndDeliveriesTheirCurrency) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  struct Case {
    const char* row;
    int function;
    const char* headerKey;
    size_t records;  // in the default week
  };
  // The week holds the allotment of six days back (whose first number ends odd: also a winning)
  // and the deal of three days back.
  for (const Case& c : {Case{"配号", 11148, "11149", 1}, Case{"中签", 12024, "12025", 1}, Case{"交割单", 11152, "11153", 1}}) {
    SCOPED_TRACE(c.row);
    auto page = openRow<QVStockListDateController>(*menu, c.row);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->usesGrid());
    EXPECT_EQ(page->headerKey(), c.headerKey);
    EXPECT_TRUE(page->listView()->isHidden());
    ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(c.function) >= 1 && !busy(); }, 40));
    ASSERT_TRUE(page->stockGridView());
    EXPECT_EQ(page->stockGridView()->responseData().count(), c.records);
    if (c.function == 11152) {
      // The broker asks deliveries by currency (1402 "1"): the box shows 人民币 and asks "0"; 港币
      // asks "2" afresh.
      ASSERT_TRUE(page->currencyNameField());
      EXPECT_EQ(page->currencyType(), "0");
      // The box sits beside its caption without a frame of its own, in black; the grid (and the
      // hidden list) start under the box's strip.
      const auto& box = *page->currencyNameField();
      EXPECT_EQ(box.frame(), (gfx::Rect{150, QVStockListDateController::kListTop, 375 - 160, 35}));
      EXPECT_EQ(box.textField()->text(), "人民币");
      EXPECT_EQ(box.textField()->textColor(), gfx::Color::black());
      EXPECT_TRUE(box.textField()->isEnabled()) << "a disabled field draws its text grey";
      EXPECT_EQ(box.textField()->layer()->borderColor().a, 0) << "no frame around the box";
      EXPECT_EQ(page->stockGridView()->frame().origin.y, QVStockListDateController::kListTop + 35);
      EXPECT_EQ(page->listView()->frame(), page->stockGridView()->frame());
      EXPECT_TRUE(has(lastBody(11152), "1028=0")) << lastBody(11152);
      EXPECT_EQ(page->stockGridView()->responseData()[size_t(0)].stringFor("1028"), "0");
      // Chosen as a user does: the drop button opens the list, the row picks 港币.
      ASSERT_TRUE(driver.tap(*box.imageBtn()));
      driver.runUntilIdle();
      ASSERT_FALSE(box.listView()->isHidden());
      auto hk = ui::test::find(*box.listView(), ui::test::Query::withText("港币"));
      ASSERT_TRUE(hk && driver.tap(*hk));
      driver.runUntilIdle();
      EXPECT_EQ(box.textField()->text(), "港币");
      EXPECT_EQ(page->currencyType(), "2");
      // The gateway may have taken the request before its answer is read: wait for the list too.
      ASSERT_TRUE(until([&] {
        return has(lastBody(11152), "1028=2") && !busy() && page->stockGridView()->responseData().count() == 0;
      }, 40)) << page->stockGridView()->responseData().count();
    }
    WTMenuBases::navigationOf(*page)->popViewController(false);
    pass(1);
  }
}

// The requests of each list on each channel: the trade-protocol function, the platform function,
// the gateway service (none: the channel has no request for it).
TEST(QVQueryRequestsTest, EachListTypeAsksOnItsChannel) {
  using QVQueryRequests::DateQuery;
  auto find = [](const fnd::Value& v, const char* key) {
    std::function<std::string(const fnd::Value&)> walk = [&](const fnd::Value& node) -> std::string {
      if (node.isDictionary()) {
        if (node.hasKey(fnd::Value(key))) return node.stringFor(key);
        for (const auto& [k, child] : node.entries())
          if (auto s = walk(child); !s.empty()) return s;
      }
      if (node.isArray())
        for (const auto& child : node.items())
          if (auto s = walk(child); !s.empty()) return s;
      return "";
    };
    return walk(v);
  };
  struct Case {
    int listType, channel, kind;
    const char* expected;  // the socket function, the platform URL's end or the gateway's service
  };
  const Case cases[] = {
      {4, 0, 0, "11136"}, {6, 0, 0, "11142"}, {7, 0, 0, "11148"}, {7, 0, 1, "12510"}, {8, 0, 0, "12024"},
      {8, 0, 1, "12522"}, {9, 0, 0, "11152"}, {7, 0, 3, ""},      {5, 0, 0, ""},      {4, 2, 0, "600170"},
      {6, 2, 0, "600190"}, {7, 2, 0, "600330"}, {8, 2, 0, "600340"}, {8, 2, 1, ""},   {9, 2, 0, ""},
      {4, 1, 0, "entrusthis_qry"}, {8, 1, 0, "luckyinfo_qry"}, {8, 1, 1, ""}, {9, 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.listType) + "/" + std::to_string(c.channel) + "/" + std::to_string(c.kind));
    DateQuery q;
    q.listType = c.listType;
    q.channel = c.channel;
    q.accountKind = c.kind;
    q.beginDate = "20250227";
    q.endDate = "20250305";
    const fnd::Value request = QVQueryRequests::dateRequest(q);
    if (std::string(c.expected).empty()) {
      EXPECT_TRUE(request.isNil());
      continue;
    }
    ASSERT_FALSE(request.isNil());
    const std::string found = c.channel == 1 ? find(request, "requesturl")
                              : c.channel == 2 ? find(request, "SERVICE_ID")
                                               : std::to_string(request["kReqProID"].intValue());
    EXPECT_NE(found.find(c.expected), std::string::npos) << found;
  }
  // The gateway's first page asks from the start, a later one from the last record's key.
  DateQuery q;
  q.listType = 4;
  q.channel = 2;
  EXPECT_EQ(find(QVQueryRequests::dateRequest(q), "KEY_STR"), "");
  q.positionStr = "K15";
  EXPECT_EQ(find(QVQueryRequests::dateRequest(q), "KEY_STR"), "K15");
  EXPECT_EQ(find(QVQueryRequests::dateRequest(q), "REC_COUNT"), "15");
  const fnd::Value records = fnd::Value::array({fnd::Value::dictionary({{"KEY_STR", "K1"}}),
                                                fnd::Value::dictionary({{"KEY_STR", "K2"}})});
  EXPECT_EQ(QVQueryRequests::nextPositionStr(2, records), "K2");
  EXPECT_EQ(QVQueryRequests::nextPositionStr(1, records), "0");
  EXPECT_EQ(QVQueryRequests::nextPositionStr(2, fnd::Value::array()), "0");
}

// An allotment or winning record of an HTTP channel, by that channel's own names, reaches the
// grid's trade-protocol columns; what the channel does not name stays empty.
TEST(QVQueryRequestsTest, AllotmentsAndWinningsOfTheHttpChannelsFillTheGridColumns) {
  using D = fnd::Value;
  struct Case {
    int listType, channel;
    D record;
    std::vector<std::pair<const char*, const char*>> expected;  // tag -> text ("" for none)
  };
  const Case cases[] = {
      {7, 1, D::dictionary({{"stock_code", "732101"}, {"start_no", "100023451"}, {"occur_amount", "4"}}),
       {{"1036", "732101"}, {"1057", "100023451"}, {"1058", "4"}, {"1045", ""}, {"1037", ""}}},
      {8, 1, D::dictionary({{"init_date", "20250301"}, {"stock_code", "732101"}, {"occur_amount", "1000"}}),
       {{"1279", "20250301"}, {"1045", "20250301"}, {"1036", "732101"}, {"1047", "1000"}, {"1059", "1000"}, {"1037", ""}}},
      {7, 2,
       D::dictionary({{"ASSIGN_DATE", "20250301"}, {"SECU_NAME", "华晨科技"}, {"SECU_CODE", "732101"},
                      {"ASSIGN_SN", "100023451"}, {"ASSIGN_COUNT", "4"}}),
       {{"1045", "20250301"}, {"1037", "华晨科技"}, {"1036", "732101"}, {"1057", "100023451"}, {"1058", "4"}}},
      {8, 2,
       D::dictionary({{"ASSIGN_DATE", "20250301"}, {"SECU_NAME", "华晨科技"}, {"SECU_CODE", "732101"},
                      {"MATCHED_QTY", int64_t(500)}}),
       {{"1045", "20250301"}, {"1279", "20250301"}, {"1037", "华晨科技"}, {"1036", "732101"}, {"1059", "500"},
        {"1047", "500"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.listType) + "/" + std::to_string(c.channel));
    const fnd::Value rows = QVQueryRequests::gridRecords(c.listType, c.channel, D::array({c.record}));
    ASSERT_EQ(rows.count(), 1u);
    for (const auto& [tag, text] : c.expected) EXPECT_EQ(rows[size_t(0)].stringFor(tag), text) << tag;
  }
  EXPECT_EQ(QVQueryRequests::gridRecords(7, 1, D()).count(), 0u);
}

TEST_F(AffiliatedQueryTest, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logInAffiliated());
  ASSERT_TRUE(placeRestingBuy());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(themeName);
    themes.changeThemeWithIndex(theme);
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("AffiliatedQueryMenu_" + themeName + ".png"),
                                         8, 0.01));
    struct Shot {
      const char* row;
      int function;
      const char* name;
    };
    for (const Shot& s : {Shot{"当日委托", 11134, "AffiliatedTodayEntrusts_"}, Shot{"历史成交", 11142, "AffiliatedHistoryDeals_"},
                          Shot{"交割单", 11152, "AffiliatedDeliveries_"}}) {
      const size_t before = peers.gateway().receivedCount(s.function);
      ui::ViewControllerPtr page = s.function == 11134
                                       ? ui::ViewControllerPtr(openRow<QVTodayDealSearchController>(*menu, s.row))
                                       : ui::ViewControllerPtr(openRow<QVStockListDateController>(*menu, s.row));
      ASSERT_TRUE(page) << s.row;
      ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(s.function) > before && !busy(); }, 40));
      pass(1);
      EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / (s.name + themeName + ".png"), 8, 0.01))
          << s.name;
      WTMenuBases::navigationOf(*page)->popViewController(false);
      pass(1);
    }
  }
}

// An account of a listed top broker on the trade protocol gets the grids of the trade
// protocol's columns: today's orders and the earlier deals; a tapped row shows its columns.
TEST_F(AffiliatedQueryTest, TheLighterDateBaseShowsThirtyDaysAndChecksTheRange) {
  ASSERT_TRUE(logInAffiliated());
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  {
    const ScopedThemeRestore keptTheme;
    for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
      SCOPED_TRACE(themeName);
      themes.changeThemeWithIndex(theme);
      auto page = show(std::dynamic_pointer_cast<QVDateBaseController>(WTMenuBases::page("QVDateBaseController")));
      ASSERT_TRUE(page);
      pass(1);
      EXPECT_EQ(page->beginDateField()->text(), WTDataHelper::getDateSinceToday(-30));
      EXPECT_EQ(page->endDateField()->text(), WTDataHelper::getDateSinceToday(0));
      EXPECT_EQ(page->pickerHeight(), 280);
      EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("QVDateBase_" + themeName + ".png"), 8, 0.01));
    }
  }
  auto page = topAs<QVDateBaseController>();
  page->setBeginDate(WTDataHelper::getDateSinceToday(1));
  page->doQuery();
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays("开始日期不能大于结束日期"));
}

TEST_F(AffiliatedQueryTest, TopBrokerGridGoldens) {
  auto brokers = loopbackBrokers();
  for (auto& b : brokers)
    if (b->name() == kBroker) {
      auto p = std::make_shared<YRKSecurityExtendPropertyItem>();
      p->setPropertyNo(8);
      p->setPropertyVal(1);
      b->mutableExtendPropertyData().push_back(p);
    }
  WTUserManagement::saveSecurityCompanyList(brokers);
  ASSERT_TRUE(logIn());
  ASSERT_TRUE(placeRestingBuy("A123456789"));
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(themeName);
    themes.changeThemeWithIndex(theme);
    struct Shot {
      const char* className;
      int listType, function;
      const char* headerKey;
      const char* name;
    };
    for (const Shot& s : {Shot{"QVTodayDealSearchController", 3, 11134, "11135", "AffiliatedTodayEntrustsGrid_"},
                          Shot{"QVStockListDateController", 6, 11142, "11143", "AffiliatedHistoryDealsGrid_"}}) {
      const size_t before = peers.gateway().receivedCount(s.function);
      auto page = WTMenuBases::page(s.className, fnd::Value::dictionary({{"listType", int64_t(s.listType)}}));
      ASSERT_TRUE(page) << s.className;
      show(page);
      ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(s.function) > before && !busy(); }, 40));
      pass(1);
      WTGridView* grid = nullptr;
      if (auto today = std::dynamic_pointer_cast<QVTodayDealSearchController>(page)) {
        EXPECT_TRUE(today->usesGrid());
        grid = today->stockGridView().get();
      } else if (auto dated = std::dynamic_pointer_cast<QVStockListDateController>(page)) {
        EXPECT_TRUE(dated->usesGrid());
        EXPECT_TRUE(dated->listView()->isHidden());
        grid = dated->stockGridView().get();
      }
      ASSERT_TRUE(grid);
      EXPECT_EQ(grid->responseData().count(), 1u) << s.name;
      EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / (s.name + themeName + ".png"), 8, 0.01))
          << s.name;
      if (auto today = std::dynamic_pointer_cast<QVTodayDealSearchController>(page)) {
        today->gridViewDidSelectRowAtIndex(*grid, 0);
        driver.runUntilIdle();
        EXPECT_TRUE(panel("提示信息"));
        tapIn("提示信息", "确定");
      }
    }
  }
}

}  // namespace QVQueryPages_test
}  // namespace yrk::trade_test
