// The structured fund page on the loopback trade gateway: the figures, the positions grouped by
// family, the action rows by record kind and the pages their buttons open; the grouping and the
// kinds as tables; the page with an open action row in both themes.

#include "StructuredFundViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "WTStructuredFundCells.h"
#include "StrFundOrderPages.h"
#include "StrFundPages.h"
#include "StructuredFundSplitPages.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace StructuredFundViewController_test {

using quillon::peers::SimExchange;

// A weekday at 10:30 Beijing time, inside the morning session of the mainland exchanges. Being
// fixed, it keeps the tests independent of the hour at which they run.
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

// Only the fields that grouping and kind detection need: code (1090), family (6111), class (6116),
// market value (1065) and account type (1021). With class "1" the default account type "2" makes a
// Shenzhen parent, "SSM".
fnd::Value rec(const char* code, const char* family, const char* kind, const char* value, const char* market = "2") {
  return fnd::Value::dictionary({{"1090", code}, {"6111", family}, {"6116", kind}, {"1065", value}, {"1021", market}});
}

// Joins the codes in list order, so one string comparison checks content and order together:
// records B1 and B2 give "B1 B2", and an empty list gives "".
std::string codes(const fnd::Value& records) {
  std::string out;
  for (size_t i = 0; i < records.count(); ++i) out += (out.empty() ? "" : " ") + records.at(i).stringFor("1090");
  return out;
}

TEST(StructuredFundGrouping, FamiliesTogetherParentFirstLargestFirst) {
  struct Case {
    const char* what;
    std::vector<fnd::Value> records;
    const char* order;
  };
  // In the first case family A is worth 50 + 200 = 250 and B 3 × 100 = 300, so B leads although A
  // came first in the reply and holds the largest single record. In the third, Q's lone child at
  // 30 beats P's 10 + 10 = 20. The cut to three records goes by reply order and precedes the sort
  // by class: F9 arrives fourth and is dropped, then F3, F1, F2 become F1 F2 F3.
  const Case cases[] = {
      {"two families by value, each parent first",
       {rec("A2", "A", "2", "50"), rec("B1", "B", "1", "100"), rec("A1", "A", "1", "200"), rec("B3", "B", "3", "100"),
        rec("B2", "B", "2", "100")},
       "B1 B2 B3 A1 A2"},
      {"a fourth record of a family is left out", {rec("F3", "F", "3", "1"), rec("F1", "F", "1", "1"), rec("F2", "F", "2", "1"), rec("F9", "F", "2", "1")}, "F1 F2 F3"},
      {"a child without its parent stands alone by its own value",
       {rec("P1", "P", "1", "10"), rec("Q2", "Q", "2", "30"), rec("P2", "P", "2", "10")},
       "Q2 P1 P2"},
      {"a record without a family code is skipped", {rec("X", "", "1", "999"), rec("Y1", "Y", "1", "1")}, "Y1"},
      {"nothing", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fnd::Value list = fnd::Value::array();
    for (const auto& r : c.records) list.append(r);
    EXPECT_EQ(codes(StructuredFundViewController::groupRecords(list)), c.order);
  }
}

TEST(StructuredFundKinds, KindsPrefixesAndActionRows) {
  // The account type matters for class "1" alone: "2" gives "SSM", "3" gives "HSM", and "5" gives
  // no kind. Classes "2" and "3" are children on either market, and an empty class has no kind
  // whatever the account type.
  const std::pair<fnd::Value, const char*> kinds[] = {
      {rec("1", "f", "1", "0", "2"), "SSM"}, {rec("1", "f", "1", "0", "3"), "HSM"}, {rec("1", "f", "2", "0", "3"), "child"},
      {rec("1", "f", "3", "0", "2"), "child"}, {rec("1", "f", "1", "0", "5"), ""}, {rec("1", "f", "", "0", "2"), ""}};
  for (const auto& [record, kind] : kinds) EXPECT_EQ(StructuredFundViewController::getFundType(record), kind);

  // The prefix has a default where the kind has none: account type "5" is "SH" here, yet a parent
  // with that type has the kind "". "-2" and "11" show that the whole value counts, not a digit
  // within it.
  const std::pair<const char*, const char*> prefixes[] = {{"5", "SH"}, {"6", "SZ"}, {"11", "SH"}, {"2", "SZ"},
                                                          {"10", "SZ"}, {"-2", "SH"}, {"", "SH"}, {"3", "SH"}};
  for (const auto& [type, prefix] : prefixes) EXPECT_EQ(StructuredFundViewController::marketPrefix(type), prefix) << type;

  struct Row {
    const char* identifier;
    int32_t type;
    std::vector<std::string> titles;
  };
  // The kind is read from the end of the reuse identifier. The last row carries no kind and must
  // fall back to type 0, with the same buttons as "SSM".
  const Row rows[] = {{"PositionExpandSSM", 0, {"申购", "赎回", "分拆"}},
                      {"PositionExpandHSM", 1, {"买入", "卖出", "分拆"}},
                      {"PositionExpandchild", 2, {"买入", "卖出", "合并", "行情"}},
                      {"PositionExpand", 0, {"申购", "赎回", "分拆"}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.identifier);
    auto cell = WTPositionExpandCell::make<WTStructuredFundExpandView>(r.identifier);
    EXPECT_EQ(cell->type(), r.type);
    std::vector<std::string> titles;
    // Subviews come in the order they were added, which is also left to right, so this checks the
    // buttons' order as well. Subviews that are not buttons are passed over, and a button without
    // a title would appear as "" and fail the comparison.
    for (const auto& v : cell->contentView()->subviews())
      if (auto b = std::dynamic_pointer_cast<ui::Button>(v)) titles.push_back(b->titleForState(ui::ControlState::Normal).value_or(""));
    EXPECT_EQ(titles, r.titles);
  }
}

class StructuredFundPageTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    // The exchange has to be in place before open() logs in and the page asks for its figures. The
    // lambda hands out the fixed time in place of a running clock.
    peers.setExchange(exchange, [] { return kAt; });
  }
  std::shared_ptr<StructuredFundViewController> open() {
    EXPECT_TRUE(logIn());
    // The page is made by its class name, so this also fails if the name is not registered or
    // yields another type.
    auto page = std::dynamic_pointer_cast<StructuredFundViewController>(YRKTradePages::make("StructuredFundViewController"));
    EXPECT_TRUE(page);
    // The plain controller lies beneath the page, which puts the page at index 1 of the navigation
    // stack. The tests pop back to that index, so a further controller pushed here would break
    // them.
    show(CMViewController::create<CMViewController>());
    push(page);
    // Capital and positions arrive in separate replies, so the wait covers one sign of each:
    // records in the list and text in a capital figure.
    EXPECT_TRUE(until([&] { return page->strFundDataList().count() > 0 && !page->desirableFundLabel()->text().empty(); }));
    pass(1);  // the progress display's fade ends
    return page;
  }
  std::shared_ptr<ui::TableViewCell> row(StructuredFundViewController& page, int64_t index) {
    // Pending work is finished first, so that the cell is looked up in the table as it stands
    // after the last tap or reply.
    driver.runUntilIdle();
    return page.stockGridView()->tableView()->cellForRowAtIndexPath(ui::IndexPath(0, index));
  }
  // Index of the row of `code` in the page's records.
  int64_t rowOf(const StructuredFundViewController& page, const std::string& code) {
    // A record's index equals its row's index only while no action row is open above it, since an
    // open one takes a row of its own. Look the index up before tapping, as a refresh may also
    // reorder the records.
    for (size_t i = 0; i < page.strFundDataList().count(); ++i)
      if (page.strFundDataList().at(i).stringFor("1090") == code) return static_cast<int64_t>(i);
    return -1;
  }
  // Opens the action row under `code`'s row and taps the button `tag`; answers the page pushed
  // (and goes back to the list).
  ui::ViewControllerPtr act(StructuredFundViewController& page, const std::string& code, int32_t tag) {
    const int64_t index = rowOf(page, code);
    auto cell = row(page, index);
    EXPECT_TRUE(cell) << index;
    if (!cell) return nullptr;
    EXPECT_TRUE(driver.tap(*cell)) << "row " << index;
    // The action row is inserted directly beneath the tapped one, hence index + 1. It has to be
    // fetched after the tap, because it does not exist before.
    auto actions = std::dynamic_pointer_cast<WTPositionExpandCell>(row(page, index + 1));
    EXPECT_TRUE(actions && actions->buttonWithTag(tag)) << index;
    if (!actions || !actions->buttonWithTag(tag)) return nullptr;
    EXPECT_TRUE(driver.tap(*actions->buttonWithTag(tag))) << "button " << tag;
    // The push is animated.
    until([&] { return top().get() != &page; }, 3);
    auto pushed = top();
    EXPECT_NE(pushed.get(), &page);
    if (pushed.get() != &page) {
      // Going back makes the page appear again and ask for its data, and the list reply closes the
      // action row. That lets the next call count rows from a closed list.
      shell->nav->popToViewController(shell->nav->viewControllers().at(1), false);
      driver.runUntilIdle();
      until([&] { return page.strFundDataList().count() > 0 && top().get() == &page; }, 5);
      pass(1);
    }
    // The shared pointer keeps the popped page alive, so the caller can still inspect what it was
    // given.
    return pushed;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(StructuredFundPageTest, FiguresAndFamiliesFromTheGateway) {
  auto page = open();
  // The family of 502010 and 502012 outweighs that of 161100, 150100 and 150101, and each parent
  // precedes its children. The parent and child lists below keep this same order.
  EXPECT_EQ(codes(page->strFundDataList()), "502010 502012 161100 150100 150101");
  EXPECT_EQ(codes(page->motherFundList()), "502010 161100");
  EXPECT_EQ(codes(page->childFundList()), "502012 150100 150101");
  EXPECT_EQ(page->expendableFundLabel()->text(), "500000.00");
  EXPECT_EQ(page->desirableFundLabel()->text(), "500000.00");
  // The sum is kept in single precision because the label is compared as text. A float near a
  // million moves in steps of 0.125, so 1234567.89 would print as "1234567.88", and a sum in
  // double could differ from the label in the last digit.
  float sum = 0;
  for (size_t i = 0; i < page->strFundDataList().count(); ++i)
    sum += static_cast<float>(fnd::text::doubleValue(page->strFundDataList().at(i).stringFor("1065")));
  EXPECT_EQ(page->structuredMarketLabel()->text(), fnd::format("%.2f", static_cast<double>(sum)));
  for (const auto& c : peers.gateway().checks()) {
    if (c.function == 12902 || c.function == 11104) {
      EXPECT_TRUE(c.ok()) << c.problem;
    }
  }
}

TEST_F(StructuredFundPageTest, ActionRowsOpenThePagesWithTheRecordsCodes) {
  auto page = open();
  // The three page families keep the code behind different accessors. "-" marks a page of none of
  // them, which stays distinct from a page whose code is empty.
  auto codeOf = [](const ui::ViewControllerPtr& p) -> std::string {
    if (auto sg = std::dynamic_pointer_cast<StrFundOrderBase>(p)) return sg->stockCode();
    if (auto form = std::dynamic_pointer_cast<StrFundEntrustBaseController>(p)) return form->stockCode();
    if (auto split = std::dynamic_pointer_cast<StructuredBaseViewController>(p)) return split->fundCode();
    return "-";
  };
  struct Case {
    const char* code;
    int32_t tag;
    const char* pageName;
    const char* value;
  };
  // A merge is entered by the parent's code: tapping child 150101 must hand over 161100. The other
  // buttons pass on the code of the tapped record itself.
  const Case cases[] = {
      {"161100", WTStructuredFundExpandView::kSubscribe, "StrFundEntrustSG", "161100"},
      {"161100", WTStructuredFundExpandView::kRedeem, "StrFundAtone", "161100"},
      {"161100", WTStructuredFundExpandView::kSplit, "FundSplitViewController", "161100"},
      {"502010", 101, "StrFundEntrustSellController", "502010"},
      {"150101", WTStructuredFundExpandView::kMerge, "FundCombinationViewController", "161100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.tag));
    auto pushed = act(*page, c.code, c.tag);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(std::string(pushed->className()), c.pageName);
    EXPECT_EQ(codeOf(pushed), c.value);
  }
  // The merge page gets the child records as its list (one per parent), the split page the parents.
  auto merge = std::dynamic_pointer_cast<StructuredBaseViewController>(act(*page, "150100", WTStructuredFundExpandView::kMerge));
  ASSERT_TRUE(merge);
  EXPECT_EQ(codes(merge->dataList()), "150101 502012");
  EXPECT_EQ(codes(merge->childFundList()), "502012 150100 150101");
  // Type 0 marks the merge page. The tool button test relies on the same value to choose between
  // the child and the parent list.
  EXPECT_EQ(merge->fundType(), 0);
  // "行情" shows the child on the stock page under its market.
  const int64_t index = rowOf(*page, "150100");
  ASSERT_TRUE(driver.tap(*row(*page, index)));
  auto actions = std::dynamic_pointer_cast<WTPositionExpandCell>(row(*page, index + 1));
  ASSERT_TRUE(actions && driver.tap(*actions->buttonWithTag(102)));
  EXPECT_TRUE(until([&] { return top() != page; }, 3));
}

// Each tool button, tapped, opens its page: the buy and sell forms of their side, the merge page
// with the children and the split page with the parents.
TEST_F(StructuredFundPageTest, TheToolButtonsOpenTheirPages) {
  auto page = open();
  struct Case {
    const char* button;
    const char* pageName;
    int64_t side;         // busSellType, -1 for a page without a side
    const char* list;     // codes of the children (merge) or the parents (split) handed over
  };
  // The two digits of an identifier are the bar and the index within it, so "StrFundTool12" is the
  // third button of the second bar. A side of -1 or an empty list skips that check.
  const Case cases[] = {{"StrFundTool00", "StrFundEntrustBuyController", 0, ""},
                        {"StrFundTool01", "StrFundEntrustSellController", 1, ""},
                        {"StrFundTool02", "StrFundWithdrawController", -1, ""},
                        {"StrFundTool03", "StrFundSearchMenuController", -1, ""},
                        {"StrFundTool10", "FundCombinationViewController", -1, "502012 150100 150101"},
                        {"StrFundTool11", "FundSplitViewController", -1, "502010 161100"},
                        {"StrFundTool12", "StrFundEntrustSG", -1, ""},
                        {"StrFundTool13", "StrFundAtone", -1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    auto button = ui::test::find(*page->view(), ui::test::Query::withIdentifier(c.button));
    ASSERT_TRUE(button && driver.tap(*button));
    ASSERT_TRUE(until([&] { return top().get() != page.get(); }, 3));
    auto pushed = top();
    EXPECT_EQ(std::string(pushed->className()), c.pageName);
    if (c.side >= 0) {
      auto form = std::dynamic_pointer_cast<StrFundEntrustBaseController>(pushed);
      ASSERT_TRUE(form);
      EXPECT_EQ(form->busSellType(), c.side);
    }
    if (*c.list) {
      auto split = std::dynamic_pointer_cast<StructuredBaseViewController>(pushed);
      ASSERT_TRUE(split);
      EXPECT_EQ(codes(split->fundType() == 0 ? split->childFundList() : split->motherFundList()), c.list);
    }
    shell->nav->popToViewController(shell->nav->viewControllers().at(1), false);
    driver.runUntilIdle();
    // Waiting for the idle state as well lets the refresh started by the return finish before the
    // next button is tapped.
    ASSERT_TRUE(until([&] { return top() == page && !busy(); }, 5));
  }
}

TEST_F(StructuredFundPageTest, APositionFailureIsShownAndTheRowsStay) {
  auto page = open();
  const size_t before = page->strFundDataList().count();
  // Just the next position request is refused. The refresh asks for the capital first, and that
  // request is answered normally.
  peers.gateway().refuseNext(12902, "-1", "查询失败");
  page->refreshStructuredFundData();
  EXPECT_TRUE(until([&] { return alertSays("查询失败"); }));
  EXPECT_EQ(page->strFundDataList().count(), before);
}

TEST_F(StructuredFundPageTest, GoldensWithAnOpenActionRow) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Puts the earlier theme back when the test ends, also when a failed ASSERT leaves it early.
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    // The theme is switched before the page is made, so the whole page is built under it.
    themes.changeThemeWithIndex(theme);
    auto page = open();
    // A child's row is opened because its action row has the most buttons, four.
    ASSERT_TRUE(driver.tap(*row(*page, rowOf(*page, "150100"))));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("StructuredFund_" + themeName + ".png"), 8, 0.01))
        << themeName;
    // The second round logs in and opens a new page, so it must not start from the first round's
    // state.
    resetTradeState();
  }
}

}  // namespace StructuredFundViewController_test
}  // namespace yrk::trade_test
