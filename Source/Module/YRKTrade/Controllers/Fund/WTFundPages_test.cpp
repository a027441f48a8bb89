// The open-fund pages on the loopback trade gateway, whose funds are valued by the simulated
// exchange's fund model: the fund menu's rows, the subscription with its charge modes, the fund
// account check (the risk agreement and the opening form), the counter's message and the forced
// subscription, the redemption's large-redemption choice, the conversion answered twice with a
// risk warning, what a refused order leaves in the form, and the input filter as a table.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "FundAtone.h"
#include "FundDividend.h"
#include "FundEntrustSG.h"
#include "FundOpenForm.h"
#include "FundTransfer.h"
#include "SimExchange.h"
#include "SimExchangeFunds.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/TextView.h"
#include "CMURLProtocol.h"
#include "LocalWebSite.h"
#include "LoopbackTls.h"
#include "TlsTrust.h"
#include "YRKCommonWebViewController.h"
#include "WTFundOpenAgreement.h"
#include "WTDataHelper.h"
#include "WTFundPages.h"
#include "YRKPageJumpServices.h"
#include "WTFundListPages.h"
#include "YRKCommonRequestModule.h"
#include "subType103Item.h"
#include "YRKTradeDataInterface.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTFundPages_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeFunds;
using quillon::tradegateway::GatewayFund;

// The exchange gets this instant as its clock, so the fund values do not depend on the day the
// tests run. netValue() asks for the same instant, which makes its text comparable with what a
// page shows.
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

// Drives the fund pages through taps and typed text against the loopback gateway, then compares
// what the pages show with what the gateway received. The helpers run the loop until it is idle
// after an action, so a test can look at the result straight away; answers of the gateway still
// have to be awaited with until().
class FundPagesTest : public TradeGoldenTest<TradeTabTest> {
 protected:
  // The base goes first, as it sets up the peers that receive the exchange.
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
  }

  // Logs in, lays a plain controller down as the root and pushes the page above it, so a page that
  // closes itself leaves something else on top. EXPECT is used because ASSERT cannot return from a
  // function that has a result. Page must fit the class name, or the cast gives null.
  template <class Page>
  std::shared_ptr<Page> open(const std::string& className, const fnd::Value& arguments = fnd::Value()) {
    EXPECT_TRUE(logIn());
    auto page = std::dynamic_pointer_cast<Page>(WTMenuBases::page(className, arguments));
    EXPECT_TRUE(page);
    show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  // Empties the field first, so the typed text replaces what was there. The characters go through
  // the driver and so meet the field's filter and the page's watches. A failed ASSERT here leaves
  // just this helper; the calling test runs on.
  void type(ui::TextField& field, const std::string& text) {
    field.setText("");
    ASSERT_TRUE(driver.typeText(field, text));
    driver.runUntilIdle();
  }
  // Finds a panel by its title and returns the first match or null. Several alerts share the title
  // "提示信息", so tests check the message or the page's own alert pointer when it matters which one
  // is up.
  std::shared_ptr<ui::AlertPanelView> panel(const std::string& title) const {
    for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
      if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title) return p;
    return nullptr;
  }
  // False when the panel or the button is missing or the tap does not land. The loop runs after a
  // tap that worked, so the button's action is done when this returns true.
  bool tapIn(const std::string& title, const std::string& button) {
    auto p = panel(title);
    auto target = p ? ui::test::find(*p, ui::test::Query::withText(button)) : nullptr;
    return target && driver.tap(*target) && driver.runUntilIdle();
  }
  // Taps "button" of the alert titled `title` and waits for the answer of `function`.
  bool answer(const std::string& title, const std::string& button, int function) {
    // Counted before the tap, because the request may already go out while tapIn runs the loop; a
    // later count could include it and the wait would not end.
    const size_t before = peers.gateway().receivedCount(function);
    if (!tapIn(title, button)) return false;
    return until([&] { return peers.gateway().receivedCount(function) > before && !busy(); }, 40);
  }
  void confirm(WTOpenFundForm& page) {
    driver.tap(*page.confirmButton());
    driver.runUntilIdle();
  }
  // The bodies the gateway received of `function`, in order.
  std::vector<std::string> bodies(int function) {
    // Takes the request texts from the gateway's checks, filtered by function number; back() of
    // the result is therefore the latest request of that function.
    std::vector<std::string> out;
    for (const auto& c : peers.gateway().checks())
      if (c.function == function) out.push_back(c.actual);
    return out;
  }
  // Covers the requests received up to the call. A failure prints the function number, the problem
  // found and the whole body.
  void expectChecksPass() {
    for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem << "\n" << c.actual;
  }
  // The exchange's net value of an open fund now, as the look-up shows it.
  std::string netValue(const std::string& code) const {
    const auto values = SimExchangeFunds::netValues(*exchange, "OF" + code, kAt);
    if (values.empty()) return "";
    // The value is a whole number of ten-thousandths. 10050 gives 1 and the rest 50, which is
    // padded to "0050", so the text reads "1.0050"; without the padding it would read "1.50".
    const int32_t v = values.back().value;
    std::string frac = std::to_string(v % 10000);
    frac.insert(0, 4 - frac.size(), '0');
    return std::to_string(v / 10000) + "." + frac;
  }
  // Taps the grid's row `row` (a cell of its second column) as a finger does.
  bool tapRow(WTGridView& grid, int64_t row) {
    // Lets pending layout finish first, as the row's cells are looked up in the list view. A
    // missing list or row, or a row with fewer than two cells, gives false and no tap.
    driver.runUntilIdle();
    auto cells = grid.listView() ? grid.listView()->rowCellAt(row) : nullptr;
    return cells && cells->matrixCells().size() > 1 && driver.tap(*cells->matrixCells()[1]) && driver.runUntilIdle();
  }
  // Taps the row of `menu`'s table that reads `text`.
  bool tapMenuRow(WTSubMenuController& menu, const std::string& text) {
    // Looks for the text inside the menu's own table, so the same words elsewhere on the screen,
    // such as in a title, are not tapped.
    driver.runUntilIdle();
    auto row = menu.menuTableView() ? ui::test::find(*menu.menuTableView(), ui::test::Query::withText(text)) : nullptr;
    return row && driver.tap(*row) && driver.runUntilIdle();
  }
  // How often the usage statistics recorded `funcId` so far.
  static int64_t operationUses(int64_t funcId) {
    int64_t uses = 0;
    // Adds up the use counts of the matching items and skips entries of another type. The code is
    // narrowed to 16 bits to match funcId(); the largest used here, 20060, fits below 32767.
    for (const auto& value : YRKCommonRequestModule::sharedInstance().accountCommList().items())
      if (auto item = value.objectAs<subType103Item>(); item && item->funcId() == int16_t(funcId)) uses += item->usetimes();
    return uses;
  }
  // Opens the drop-down first, because the list view that the selection is reported for is
  // asserted to exist after that. The row is chosen through the list's delegate method, counted
  // from 0.
  void choose(EntrustDropDownList& list, int64_t row) {
    list.dropdown();
    driver.runUntilIdle();
    ASSERT_TRUE(list.listView());
    list.didSelectRowAtIndexPath(*list.listView(), ui::IndexPath(0, row));
    driver.runUntilIdle();
  }

  // Made with the fixture and so ready before SetUp hands it to the peers. netValue() reads this
  // same object.
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

// Each menu's rows, tapped: the page and its list type, and the operation recorded.
TEST_F(FundPagesTest, TheFundMenusOpenTheirPagesByText) {
  ASSERT_TRUE(logIn());
  show(CMViewController::create<CMViewController>());
  struct Case {
    const char* menu;
    const char* row;
    const char* page;
    int32_t listType;
    int64_t operation;
  };
  // An operation of 0 means that the table records none, and a list type of 0 that the page gets
  // none; the loop skips the matching checks for those rows.
  const Case cases[] = {
      {"FundationMenu", "开放式基金", "OpenFundationMenu", 0, 1358},
      {"FundationMenu", "场内基金", "IFundationMenu", 0, 0},
      {"FundationMenu", "基金申购", "FundEntrustSG", 0, 0},
      {"FundationMenu", "分级基金", "StructuredFundViewController", 0, 0},
      {"OpenFundationMenu", "基金认购", "FundEntrustRG", 0, 20055},
      {"OpenFundationMenu", "分红方式", "FundDividend", 0, 20056},
      {"OpenFundationMenu", "基金转换", "FundTransfer", 0, 20057},
      {"OpenFundationMenu", "基金撤单", "WTFundListController", 1201, 20058},
      {"OpenFundationMenu", "委托查询", "WTFundListDateController", 1202, 20053},
      {"OpenFundationMenu", "历史成交", "WTFundListDateController", 1203, 20054},
      {"OpenFundationMenu", "基金账号", "WTFundListController", 1205, 20060},
      {"IFundationMenu", "场内认购", "IFundEntrustRG", 0, 0},
      {"IFundationMenu", "场内申购", "IFundEntrustSG", 0, 0},
      {"IFundationMenu", "场内赎回", "IFundAtone", 0, 0},
  };
  const std::map<std::string, std::string> titles = {
      {"FundationMenu", "基金交易"}, {"OpenFundationMenu", "开放式基金"}, {"IFundationMenu", "场内基金"}};
  for (const Case& c : cases) {
    auto menu = std::dynamic_pointer_cast<WTSubMenuController>(WTMenuBases::page(c.menu));
    ASSERT_TRUE(menu) << c.menu;
    push(menu);
    EXPECT_EQ(menu->title(), titles.at(c.menu));
    // The statistics live in a shared instance and may hold uses from earlier, so the test
    // compares the growth by one rather than a total.
    const int64_t uses = c.operation ? operationUses(c.operation) : 0;
    ASSERT_TRUE(tapMenuRow(*menu, c.row)) << c.menu << " " << c.row;
    pass(1);
    EXPECT_EQ(topName(), c.page) << c.row;
    if (c.operation) {
      EXPECT_EQ(operationUses(c.operation), uses + 1) << c.row;
    }
    if (c.listType) {
      auto lister = std::dynamic_pointer_cast<WTFundListController>(top());
      auto dated = std::dynamic_pointer_cast<WTFundListDateController>(top());
      // The two list pages have no common cast here. -1 stands for neither class, so a wrong page
      // fails the comparison and no null pointer is read.
      EXPECT_EQ(lister ? lister->listType() : dated ? dated->listType() : -1, c.listType) << c.row;
    }
    // Back to the menu, so that it is on top when a row far past its end is reported. Row 99 must
    // not open a page, and the stack stays as it is.
    shell->nav->popToViewController(menu, false);
    menu->didClickMenuAtRow(99);
    EXPECT_EQ(top(), menu);
    // Takes the menu itself off, so the next case starts from the same root.
    shell->nav->popViewController(false);
    pass(1);
  }
  // The handler goes by the row's text: a text of the family it does not open does nothing,
  // one it knows opens its page wherever the row stands.
  auto family = std::dynamic_pointer_cast<OpenFundationMenu>(WTMenuBases::page("OpenFundationMenu"));
  push(family);
  // "基金份额" now stands at index 2, where the dispatch table has "基金赎回". A handler that went by
  // index would open FundAtone here; one that goes by text opens the share list.
  family->setMenuData({"基金定投", "基金公司", "基金份额"});
  family->menuTableView()->reloadData();
  for (const char* text : {"基金定投", "基金公司"}) {
    ASSERT_TRUE(tapMenuRow(*family, text));
    pass(1);
    EXPECT_EQ(top(), family) << text;
    // No agreement may have been made either, as that is the menu's other way to react to a row.
    EXPECT_FALSE(family->newalert()) << text;
  }
  ASSERT_TRUE(tapMenuRow(*family, "基金份额"));
  pass(1);
  auto shares = std::dynamic_pointer_cast<WTFundListController>(top());
  ASSERT_TRUE(shares);
  EXPECT_EQ(shares->listType(), 1204);
  shell->nav->popToViewController(family, false);
  shell->nav->popViewController(false);
  pass(1);
  EXPECT_EQ(OpenFundationMenu::rows(), (std::vector<std::string>{"基金认购", "分红方式", "基金转换", "基金撤单", "委托查询",
                                                                 "历史成交", "基金开户", "基金账号"}));
  // "基金开户": the agreement first; its "同意" leads to the company list, not to the form.
  auto open = std::dynamic_pointer_cast<OpenFundationMenu>(WTMenuBases::page("OpenFundationMenu"));
  push(open);
  // The operation is recorded on the tap, before the user answers; the count has to rise even
  // though "取消" follows.
  const int64_t openings = operationUses(20059);
  ASSERT_TRUE(tapMenuRow(*open, "基金开户"));
  ASSERT_TRUE(until([&] { return panel(WTFundOpenAgreement::kTitle) != nullptr; }));
  EXPECT_EQ(operationUses(20059), openings + 1);
  EXPECT_EQ(top(), open);
  // "取消" has index 0 and not kAgreeIndex, so the menu stays on top.
  ASSERT_TRUE(tapIn(WTFundOpenAgreement::kTitle, "取消"));
  pass(1);
  EXPECT_EQ(top(), open);
  // The second tap shows a new alert, which replaces the one kept in the menu; "同意" on it must
  // still be recognised by its address.
  ASSERT_TRUE(tapMenuRow(*open, "基金开户"));
  ASSERT_TRUE(until([&] { return panel(WTFundOpenAgreement::kTitle) != nullptr; }));
  ASSERT_TRUE(tapIn(WTFundOpenAgreement::kTitle, "同意"));
  pass(1);
  EXPECT_EQ(topName(), "FundCompanyTable");
  // A listed-fund menu keeps the title its opener gave.
  auto listed = std::dynamic_pointer_cast<IFundationMenu>(WTMenuBases::page("IFundationMenu"));
  // Set before the push, since pushing loads the page and the load fills in a title just when it
  // is empty.
  listed->setTitle("衡远场内基金");
  push(listed);
  EXPECT_EQ(listed->title(), "衡远场内基金");
  // The stock page's fund menu and the browser's jump hand the code over by these names.
  auto sg = std::dynamic_pointer_cast<FundEntrustSG>(
      YRKPageJumpServices::shared().makePage("FundEntrustSG", fnd::Value::dictionary({{"stockCode", "000100"}})));
  ASSERT_TRUE(sg);
  EXPECT_EQ(sg->stockCode(), "000100");
  auto atone = std::dynamic_pointer_cast<FundAtone>(
      YRKPageJumpServices::shared().makePage("FundAtone", fnd::Value::dictionary({{"fundCode", "000200"}})));
  ASSERT_TRUE(atone);
  EXPECT_EQ(atone->fundCode(), "000200");
}

TEST_F(FundPagesTest, ASubscriptionLooksTheFundUpOffersItsChargeModesConfirmsAndPlaces) {
  auto page = open<FundEntrustSG>("FundEntrustSG");
  EXPECT_EQ(page->title(), "基金申购");
  type(*page->codeField(), "00010");
  // Five characters are one short of a fund code, so no look-up may have gone out.
  EXPECT_EQ(peers.gateway().receivedCount(11916), 0u);
  // Typed past six: the sixth ends the edit, the rest is refused; one look-up.
  page->codeField()->setText("");
  // Seven characters are typed. typeText reports false because the last one is not taken, and the
  // field keeps "000100".
  EXPECT_FALSE(driver.typeText(*page->codeField(), "0001000"));
  // The available money is what the test waits for; the name, value, state and charge modes are
  // checked after that.
  ASSERT_TRUE(until([&] { return !page->moneyField()->text().empty(); }));
  EXPECT_EQ(page->codeField()->text(), "000100");
  EXPECT_EQ(peers.gateway().receivedCount(11916), 1u);
  EXPECT_EQ(page->nameField()->text(), "长青混合基金");
  EXPECT_EQ(page->valueField()->text(), netValue("000100"));
  EXPECT_NE(page->valueField()->text(), "");
  EXPECT_EQ(page->stateField()->text(), "正常");
  EXPECT_EQ(page->moneyField()->text(), "500000.00");
  EXPECT_EQ(page->fundCompanyCode(), "80000001");
  EXPECT_EQ(page->chargeField()->list(), (std::vector<std::string>{"前端收费", "后端收费"}));
  EXPECT_EQ(page->chargeField()->textField()->text(), "前端收费");

  // Deleting one character empties the looked-up data but keeps the charge modes.
  page->codeField()->becomeFirstResponder();
  // Leaves five characters, so the fund shown no longer belongs to the code. Name and money are
  // emptied, while the two charge modes stay until another look-up or a finished order.
  page->codeField()->deleteBackward();
  driver.runUntilIdle();
  EXPECT_EQ(page->nameField()->text(), "");
  EXPECT_EQ(page->moneyField()->text(), "");
  EXPECT_EQ(page->chargeField()->list().size(), 2u);
  // The sixth character is back, so the fund is looked up again and the money field fills a second
  // time.
  ASSERT_TRUE(driver.typeText(*page->codeField(), "0"));
  ASSERT_TRUE(until([&] { return !page->moneyField()->text().empty(); }));
  // Row 1 is "后端收费". Its value "1" has to turn up as 1255 in the order below, which tells it apart
  // from the preset "前端收费" with "0".
  choose(*page->chargeField(), 1);
  EXPECT_EQ(page->chargeField()->textField()->text(), "后端收费");

  type(*page->amountField(), "1000.5");
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel("开放式基金申购确认信息") != nullptr; }));
  EXPECT_EQ(panel("开放式基金申购确认信息")->message(),
            "基金名称：长青混合基金\n申购金额：1000.5\n可用资金：500000.00\n   是否交易？\n");
  ASSERT_TRUE(answer("开放式基金申购确认信息", "确定", 11900));
  ASSERT_TRUE(until([&] { return page->noticeAlert() && page->noticeAlert()->isVisible(); }));
  // Just the beginning of the contract number is compared, as the rest belongs to the gateway.
  EXPECT_NE(page->noticeAlert()->message().find("  委托请求提交成功。合同号为：3025"), std::string::npos);
  EXPECT_EQ(page->codeField()->text(), "");
  // A placed order empties the charge modes too, unlike the deleted character above.
  EXPECT_EQ(page->chargeField()->list().size(), 0u);
  ASSERT_EQ(bodies(11900).size(), 1u);
  // The literals are split after the separator on purpose: in "\x01" followed directly by digits,
  // C++ would read those digits as part of the hex escape. The fragment runs in the order of the
  // request's fields, so it checks their sequence as well as their values.
  EXPECT_NE(bodies(11900)[0].find("1088=1\x01" "1090=000100\x01" "1093=1000.5\x01" "1092=\x01" "1097=\x01"
                                  "1396=1\x01" "1515=0\x01" "1583=\x01" "1255=1\x01"),
            std::string::npos);
  // 1000.5 typed is 100050 cents, taken from the 500000.00 shown on the page, which is 50000000
  // cents.
  EXPECT_EQ(peers.gateway().book().account("880001").moneyCents, 50000000 - 100050);
  expectChecksPass();
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  // Gives the closing of the page time to finish before the stack is looked at.
  pass(1);
  EXPECT_NE(top(), page);
}

// A looked-up text longer than its field shrinks the field's font until the whole text shows
// (at 375 points wide); a short one takes the field's own font back.
TEST_F(FundPagesTest, ALongFundNameShrinksToFitItsField) {
  const std::string longName = "长青沪深300交易型开放式指数证券投资基金联接A类";
  // setFunds replaces the whole list, so the new fund is added to a copy. The standard funds have
  // to remain, because "000100" is typed later on.
  auto funds = peers.gateway().funds().funds();
  GatewayFund wide = funds.front();
  wide.code = "000990";
  wide.name = longName;
  wide.state = "正常开放申购赎回，暂停单日大额申购业务";
  funds.push_back(wide);
  peers.gateway().funds().setFunds(funds);
  // Measures the text on a single clipped line in the field's present font and compares it with
  // the width the field has for text. Reading the font from the field is what makes the shrinking
  // visible to the test.
  auto fits = [](const ui::TextField& field) {
    return gfx::measureText(field.text(), field.font(), {}, gfx::LineBreakMode::Clip, 1).width <=
           field.textRect().size.width;
  };
  auto sg = open<FundEntrustSG>("FundEntrustSG", fnd::Value::dictionary({{"stockCode", "000990"}}));
  // Whether the name fits depends on the screen's width, so the test pins it before judging fonts.
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  ASSERT_TRUE(until([&] { return !sg->moneyField()->text().empty(); }));
  // The code field serves as the measure of the full font size: six characters fit without
  // shrinking.
  const double full = sg->codeField()->font().pointSize();
  for (const auto& field : {sg->nameField(), sg->stateField()}) {
    EXPECT_TRUE(fits(*field)) << field->text();
    EXPECT_LT(field->font().pointSize(), full) << field->text();
  }
  EXPECT_EQ(sg->nameField()->text(), longName);
  EXPECT_EQ(sg->valueField()->font().pointSize(), full);
  // A short name must take the full size again; without that reset the field would keep the small
  // font of the fund before.
  type(*sg->codeField(), "000100");
  ASSERT_TRUE(until([&] { return sg->nameField()->text() == "长青混合基金"; }));
  EXPECT_EQ(sg->nameField()->font().pointSize(), full);
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  // The redemption page fills its own name field, so the same long name is tried there too.
  auto atone = open<FundAtone>("FundAtone", fnd::Value::dictionary({{"fundCode", "000990"}}));
  ASSERT_TRUE(until([&] { return !atone->availableField()->text().empty(); }));
  EXPECT_TRUE(fits(*atone->nameField()));
  EXPECT_LT(atone->nameField()->font().pointSize(), full);
}

TEST_F(FundPagesTest, ACompanyWithoutAFundAccountLeadsToTheAgreementAndTheOpeningForm) {
  // The user has no fund account at this fund's company. The code comes in as an argument, and the
  // page looks it up without typing.
  auto page = open<FundEntrustSG>("FundEntrustSG", fnd::Value::dictionary({{"stockCode", "000400"}}));
  ASSERT_TRUE(until([&] { return !page->moneyField()->text().empty(); }));
  EXPECT_EQ(page->codeField()->text(), "000400");
  type(*page->amountField(), "200");
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel(WTFundOpenAgreement::kTitle) != nullptr; }));
  // The account check comes before the confirmation, so the agreement takes its place.
  EXPECT_EQ(panel("开放式基金申购确认信息"), nullptr);
  // No phone registration has been stored in this test, so the broker's name is empty and the text
  // is the one for "".
  EXPECT_EQ(panel(WTFundOpenAgreement::kTitle)->message(), WTFundOpenAgreement::message(""));
  // The company record has to be stored by the time the agreement is up, because the opening form
  // reads its company from there after "同意".
  EXPECT_EQ(WTDataHelper::recordText(trade().fundCompanyInfo()["1089"]), "恒信基金");
  ASSERT_TRUE(tapIn(WTFundOpenAgreement::kTitle, "同意"));
  EXPECT_EQ(topName(), "FundOpenForm");
  auto form = std::dynamic_pointer_cast<FundOpenForm>(top());
  ASSERT_TRUE(form);
  EXPECT_EQ(form->companyField()->text(), "恒信基金");
  // The whole way round to the form must not have placed the order.
  EXPECT_EQ(peers.gateway().receivedCount(11900), 0u);
}

// A page taken off the stack under its own agreement (as a log-out back to the login page does)
// is gone: a later "同意" reaches nothing and opens no form.
TEST_F(FundPagesTest, AnAgreementOutlivingItsPageDoesNothing) {
  // The inner block holds the last strong pointer of the test. After it ends, the weak pointer
  // shows whether something else, such as the alert, keeps the page alive.
  std::weak_ptr<FundEntrustSG> gone;
  {
    auto page = open<FundEntrustSG>("FundEntrustSG", fnd::Value::dictionary({{"stockCode", "000400"}}));
    ASSERT_TRUE(until([&] { return !page->moneyField()->text().empty(); }));
    page->amountField()->setText("200");
    confirm(*page);
    ASSERT_TRUE(until([&] { return panel(WTFundOpenAgreement::kTitle) != nullptr; }));
    gone = page;
  }
  // The plain root that open() laid below the page; going back to it removes the page with its
  // alert still showing.
  const auto below = shell->nav->viewControllers().front();
  shell->nav->popToViewController(below, false);
  driver.runUntilIdle();
  // Has to hold before the tap, or the tap below would prove nothing about a page that is gone.
  ASSERT_TRUE(gone.expired());
  ASSERT_TRUE(tapIn(WTFundOpenAgreement::kTitle, WTFundOpenAgreement::kAgree));
  EXPECT_EQ(top(), below);
}

// The company name, code and request type each opener's record gives the form.
TEST(FundOpenFormOpenersTest, CompanyAndRequestTypeByOpener) {
  // The record carries two pairs of name and code with different values, 1089 with 1115 and 2364
  // with 6003, so an opener that read the wrong pair would show it.
  const fnd::Value record = fnd::Value::dictionary(
      {{"1089", "长青基金"}, {"1115", "80000001"}, {"2364", "长青资管"}, {"6003", "90000001"}});
  using O = FundOpenForm::Opener;
  struct Case {
    O opener;
    const char* name;
    const char* code;
    const char* type;
  };
  // OTC and CollectionPlan read the same pair, yet just OTC has the request type "2"; Fund and
  // CashProduct agree in all three values.
  for (const Case& c : {Case{O::Fund, "长青基金", "80000001", ""}, {O::OTC, "长青资管", "90000001", "2"},
                        {O::CollectionPlan, "长青资管", "90000001", ""}, {O::CashProduct, "长青基金", "80000001", ""}}) {
    EXPECT_EQ(FundOpenForm::companyNameOf(c.opener, record), c.name);
    EXPECT_EQ(FundOpenForm::companyCodeOf(c.opener, record), c.code);
    EXPECT_EQ(FundOpenForm::requestTypeOf(c.opener), c.type);
  }
  // A null record gives an empty name and no failure.
  EXPECT_EQ(FundOpenForm::companyNameOf(O::OTC, fnd::Value()), "");
  // Letters, digits and "@" pass. A blank, a dot, a dash and Chinese characters are refused.
  EXPECT_TRUE(FundOpenForm::isAllowedText("ab12@Z"));
  for (const char* refused : {"a b", "a.b", "账号", "a-1"}) EXPECT_FALSE(FundOpenForm::isAllowedText(refused)) << refused;
}

// The form fills from the client record, offers an existing account, and opens the account at
// the company of fundCompanyInfo; the gateway checks the personal data against its record.
TEST_F(FundPagesTest, TheOpeningFormOpensAnAccountWithTheClientRecord) {
  ASSERT_TRUE(logIn());
  // Must be stored before the page opens, as the form takes the company's name and code from it.
  trade().setFundCompanyInfo(fnd::Value::dictionary({{"1089", "恒信基金"}, {"1115", "80000003"}, {"1944", "0"}}));
  auto form = open<FundOpenForm>("FundOpenForm");
  // Field 3 is empty until the client record has arrived, so its text tells that the form is
  // filled.
  ASSERT_TRUE(until([&] { return !form->field(3)->text().empty(); }));
  EXPECT_EQ(form->title(), "基金开户");
  EXPECT_EQ(form->companyField()->text(), "恒信基金");
  EXPECT_EQ(form->typeField()->textField()->text(), "新开用户");
  EXPECT_EQ(form->fundAccountField()->text(), "无须填写");
  EXPECT_FALSE(form->fundAccountField()->isEnabled());
  EXPECT_EQ(form->field(4)->text(), "200120");
  EXPECT_EQ(form->field(7)->text(), "client880001@example.com");
  // Row 1 stands for an existing account: the account field becomes editable and its hint is
  // removed, or the user would have to delete it. Row 0 locks the field and puts the hint back.
  choose(*form->typeField(), 1);
  EXPECT_TRUE(form->fundAccountField()->isEnabled());
  EXPECT_EQ(form->fundAccountField()->text(), "");
  choose(*form->typeField(), 0);
  EXPECT_FALSE(form->fundAccountField()->isEnabled());
  EXPECT_EQ(form->fundAccountField()->text(), "无须填写");

  driver.tap(*form->openButton());
  ASSERT_TRUE(until([&] { return form->okmsg() && form->okmsg()->isVisible(); }));
  EXPECT_EQ(form->okmsg()->message(), "您已开户成功！");
  const auto sent = bodies(11918);
  ASSERT_EQ(sent.size(), 1u);
  // The body is compared in two stretches. 1031, 1114 and 2315 go out empty, and the address,
  // postcode, name and identity number come from the client record; the user typed none of it.
  EXPECT_NE(sent[0].find("1115=80000003\x01" "1031=\x01" "1182=上海市浦东新区世纪大道001号\x01" "1185=200120\x01"),
            std::string::npos);
  EXPECT_NE(sent[0].find("1293=0\x01" "1114=\x01" "1018=张三\x01" "1184=0\x01" "1183=310115198001010001\x01" "2315=\x01"),
            std::string::npos);
  // The gateway has entered an account at this company, so the request took effect and was not
  // merely answered.
  EXPECT_TRUE(peers.gateway().funds().fundAccounts("880001").count("80000003"));
  expectChecksPass();
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  pass(1);
  EXPECT_NE(top(), form);
}

// Mend: without a client record the form sends no opening with empty personal data; it says so
// and "开  户" fetches the record again.
TEST_F(FundPagesTest, AFailedClientRecordSendsNoOpeningAndCanBeFetchedAgain) {
  ASSERT_TRUE(logIn());
  trade().setFundCompanyInfo(fnd::Value::dictionary({{"1089", "恒信基金"}, {"1115", "80000003"}}));
  // Set before the page opens, because the form asks for the client record by itself as it
  // appears.
  peers.gateway().refuseNext(12052, "-90", "客户资料查询失败");
  auto form = open<FundOpenForm>("FundOpenForm");
  // The alert joins the gateway's text and the form's own hint with a line break, so the whole
  // message is compared.
  ASSERT_TRUE(until([&] { return alertSays(std::string("客户资料查询失败\n") + FundOpenForm::kNoClientRecord); }));
  EXPECT_EQ(form->field(3)->text(), "");
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // With the record missing, this tap fetches it again and does not open an account; the counts
  // below show two record requests and no opening.
  driver.tap(*form->openButton());
  ASSERT_TRUE(until([&] { return !form->field(3)->text().empty(); }));
  EXPECT_EQ(peers.gateway().receivedCount(12052), 2u);
  EXPECT_EQ(peers.gateway().receivedCount(11918), 0u);
  // The field is filled while the progress display may still be up. The next tap on the button
  // waits until that has ended.
  ASSERT_TRUE(until([&] { return !busy(); }));
  driver.tap(*form->openButton());
  ASSERT_TRUE(until([&] { return form->okmsg() && form->okmsg()->isVisible(); }));
  EXPECT_EQ(peers.gateway().receivedCount(11918), 1u);
}

// The opening form's own keyboard close button floats over the keyboard's left end while the
// fund account is typed; it closes the keyboard and brings the form back to the top. The lower
// rows lift the form by 120 points, the others put it back.
TEST_F(FundPagesTest, TheOpeningFormsKeyboardCloseButtonAndLift) {
  ASSERT_TRUE(logIn());
  trade().setFundCompanyInfo(fnd::Value::dictionary({{"1089", "恒信基金"}, {"1115", "80000003"}}));
  auto form = open<FundOpenForm>("FundOpenForm");
  ASSERT_TRUE(until([&] { return !form->field(3)->text().empty() && !busy(); }));
  ASSERT_TRUE(form->closeBtn());
  EXPECT_TRUE(form->closeBtn()->isHidden());
  // The account field is disabled for a new account and could not be tapped, so row 1 is chosen
  // first.
  choose(*form->typeField(), 1);
  ASSERT_TRUE(driver.tap(*form->fundAccountField()));
  pass(1);
  ASSERT_TRUE(form->fundAccountField()->isEditing());
  ASSERT_FALSE(form->closeBtn()->isHidden());
  // The result is in the page's coordinates, which start below the status bar and the 44 point
  // navigation bar. The button is 30 high and sits 32 above the keyboard, which leaves a gap of 2.
  const double top = ui::Screen::main().bounds().height() - ui::Keyboard::shared().height() -
                     WTMenuBases::statusBarHeight() - 44 - 32;
  EXPECT_EQ(form->closeBtn()->frame(), gfx::Rect(4, top, 30, 30));
  // No bar of its own on the field besides.
  EXPECT_FALSE(form->fundAccountField()->inputAccessoryView());

  // The delegate method is called directly: field 6 lies among the lower rows and lifts the form
  // to 120, and the account field brings it back to 0.
  form->textFieldDidBeginEditing(*form->field(6));
  pass(1);
  EXPECT_EQ(form->findView()->contentOffset().y, 120);
  form->textFieldDidBeginEditing(*form->fundAccountField());
  pass(1);
  EXPECT_EQ(form->findView()->contentOffset().y, 0);

  // The form is at 0 by now. It is scrolled by hand so that the return to the top after the close
  // button can be seen.
  form->findView()->setContentOffset({0, 120});
  ASSERT_TRUE(driver.tap(*form->closeBtn()));
  pass(1);
  EXPECT_FALSE(form->fundAccountField()->isEditing());
  EXPECT_TRUE(form->closeBtn()->isHidden());
  EXPECT_EQ(form->findView()->contentOffset().y, 0);
}

// The initial-offer page: business kind "0", its own texts; a fund the catalogue names no company
// for, and a fund out of its offer (which the counter refuses).
TEST_F(FundPagesTest, AnInitialOfferSubscriptionSendsBusinessKindZero) {
  // A fund for which the look-up gives no company code; its offer state and the money are filled
  // in all the same.
  auto page = open<FundEntrustRG>("FundEntrustRG", fnd::Value::dictionary({{"stockCode", "000800"}}));
  EXPECT_EQ(page->title(), "基金认购");
  ASSERT_TRUE(until([&] { return !page->moneyField()->text().empty(); }));
  EXPECT_EQ(page->stateField()->text(), "认购期");
  page->amountField()->setText("100");
  confirm(*page);
  // With code and amount given the order stops at the missing company, before a confirmation is
  // shown.
  EXPECT_TRUE(alertSays("未获取到基金公司代码！"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  page->amountField()->setText("");
  // The company is still missing, yet the message is now about the empty amount, so the required
  // fields are checked before the company.
  confirm(*page);
  EXPECT_TRUE(alertSays("  基金代码和认购金额必须填写。"));
  // This alert closes with "返回" and the one above with "确定"; the button has to match or tapIn
  // finds nothing.
  ASSERT_TRUE(tapIn("提示信息", "返回"));

  type(*page->codeField(), "000600");
  ASSERT_TRUE(until([&] { return page->nameField()->text() == "长青新锐混合基金"; }));
  type(*page->amountField(), "2000");
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel("开放式基金认购确认信息") != nullptr; }));
  // The same lay-out as a subscription's confirmation, but with "认购金额" in place of "申购金额".
  EXPECT_EQ(panel("开放式基金认购确认信息")->message(),
            "基金名称：长青新锐混合基金\n认购金额：2000\n可用资金：500000.00\n   是否交易？\n");
  ASSERT_TRUE(answer("开放式基金认购确认信息", "确定", 11900));
  ASSERT_TRUE(until([&] { return page->noticeAlert() && page->noticeAlert()->isVisible(); }));
  ASSERT_EQ(bodies(11900).size(), 1u);
  // 1088 is "0" here and "1" for an ordinary subscription. 1255 is "0" because the preset charge
  // mode "前端收费" was left alone.
  EXPECT_NE(bodies(11900)[0].find("1088=0\x01" "1090=000600\x01" "1093=2000\x01" "1092=\x01" "1097=\x01" "1396=1\x01"
                                  "1515=0\x01" "1583=\x01" "1255=0\x01"),
            std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  pass(1);

  // The page closed itself after the order, but the test's pointer keeps it alive, so the very
  // same object can be pushed again.
  ASSERT_NE(top(), page);
  push(page);
  auto again = page;
  // This fund is not in its offer period. The page does not judge that itself: it confirms and
  // sends, and the refusal comes from the counter.
  type(*again->codeField(), "000100");
  ASSERT_TRUE(until([&] { return !again->moneyField()->text().empty(); }));
  again->amountField()->setText("100");
  confirm(*again);
  ASSERT_TRUE(until([&] { return panel("开放式基金认购确认信息") != nullptr; })) << testing::PrintToString(alertTexts());
  ASSERT_TRUE(answer("开放式基金认购确认信息", "确定", 11900));
  ASSERT_TRUE(until([&] { return alertSays("该基金不在认购期"); })) << testing::PrintToString(alertTexts());
  // A refused order leaves the amount in place for another try.
  EXPECT_EQ(again->amountField()->text(), "100");
  expectChecksPass();
}

// The initial offer of a risky fund: the counter's message, then the forced resend stays an initial
// offer (business kind "0", enforced, no risk type and no charge mode). A fund whose company holds
// no fund account of the user shows the agreement instead of the confirmation.
TEST_F(FundPagesTest, TheCountersMessageOnAnInitialOfferResendsItForced) {
  // A copy of the list with one fund added, so that "000700" of the standard funds is still there
  // for the second half.
  auto funds = peers.gateway().funds().funds();
  GatewayFund risky = funds.front();
  risky.code = "000610";
  risky.name = "长青新锐成长股票基金";
  risky.state = quillon::tradegateway::TradeGatewayFunds::kOfferState;
  // This level makes the gateway answer the first order with a warning, which the page shows as
  // its risk alert.
  risky.riskLevel = 3;
  funds.push_back(risky);
  peers.gateway().funds().setFunds(funds);

  auto page = open<FundEntrustRG>("FundEntrustRG", fnd::Value::dictionary({{"stockCode", "000610"}}));
  ASSERT_TRUE(until([&] { return !page->moneyField()->text().empty(); }));
  EXPECT_EQ(page->chargetyepeArray(), (std::vector<std::string>{"前端收费", "后端收费"}));
  type(*page->amountField(), "800");
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel("开放式基金认购确认信息") != nullptr; }));
  ASSERT_TRUE(answer("开放式基金认购确认信息", "确定", 11900));
  // The risk alert has the general title "提示信息", so the page's own pointer is used to know that it
  // is the one on screen.
  ASSERT_TRUE(until([&] { return page->riskAlert() && page->riskAlert()->isVisible(); }));
  ASSERT_TRUE(answer("提示信息", "确定", 11900));
  ASSERT_TRUE(until([&] { return page->noticeAlert() && page->noticeAlert()->isVisible(); }));
  ASSERT_EQ(bodies(11900).size(), 2u);
  EXPECT_NE(bodies(11900)[0].find("1088=0\x01" "1090=000610\x01" "1093=800\x01"), std::string::npos);
  // The resend repeats kind, code and amount. 1515 changes from "0" to "1", and 1396 and 1255
  // become empty.
  EXPECT_NE(bodies(11900)[1].find("1088=0\x01" "1090=000610\x01" "1093=800\x01" "1092=\x01" "1097=\x01" "1396=\x01"
                                  "1515=1\x01" "1583=\x01" "1255=\x01"),
            std::string::npos);
  // Two requests went out, but 800.00 or 80000 cents were taken once: the first order was answered
  // with the warning and not booked.
  EXPECT_EQ(peers.gateway().book().account("880001").moneyCents, 50000000 - 80000);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  pass(1);

  push(page);
  type(*page->codeField(), "000700");
  ASSERT_TRUE(until([&] { return page->nameField()->text() == "恒信新动力股票基金"; }));
  // A single charge mode this time; the list from the fund before has been replaced and not added
  // to.
  EXPECT_EQ(page->chargetyepeArray(), (std::vector<std::string>{"前端收费"}));
  type(*page->amountField(), "100");
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel(WTFundOpenAgreement::kTitle) != nullptr; }));
  EXPECT_EQ(panel("开放式基金认购确认信息"), nullptr);
  ASSERT_TRUE(tapIn(WTFundOpenAgreement::kTitle, "同意"));
  EXPECT_EQ(topName(), "FundOpenForm");
  // Still the two orders from the first half, so the second fund placed none.
  EXPECT_EQ(peers.gateway().receivedCount(11900), 2u);
  expectChecksPass();
}

TEST_F(FundPagesTest, TheAgreementNamesTheAffiliatedBrokersRegistration) {
  // Checked before anything is stored, as a missing registration has to give an empty name.
  EXPECT_EQ(WTFundOpenAgreement::brokerName(), "");
  WTUserManagement::saveMobileAccountInfo(phone("衡远证券", "13900139000", "135790"));
  EXPECT_EQ(WTFundOpenAgreement::brokerName(), "衡远证券");
  const std::string text = WTFundOpenAgreement::message("衡远证券");
  // rfind with position 0 can match at the very start alone, so this tests how the text begins.
  EXPECT_EQ(text.rfind("\u3000\u3000选“同意”", 0), 0u);
  // The leading line break shows that the broker's name opens a paragraph of its own, after four
  // plain blanks.
  EXPECT_NE(text.find("\n    衡远证券是您申请代理开放式基金交易的机构"), std::string::npos);
  EXPECT_NE(text.find("其他非衡远证券过失造成的后果"), std::string::npos);
  EXPECT_NE(text.find("\u3000  本协议为衡远证券与您签署的证券交易开户文件的一部分"), std::string::npos);
  EXPECT_TRUE(text.ends_with("共同约束。"));
}

TEST_F(FundPagesTest, TheCountersMessageOffersTheForcedSubscription) {
  auto page = open<FundEntrustSG>("FundEntrustSG");
  type(*page->codeField(), "000300");
  ASSERT_TRUE(until([&] { return !page->moneyField()->text().empty(); }));
  // The fund offers one mode, and the field is preset with it; the first order therefore carries
  // 1255 as "1" without a choice by the user.
  EXPECT_EQ(page->chargeField()->list(), (std::vector<std::string>{"后端收费"}));
  type(*page->amountField(), "300");
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel("开放式基金申购确认信息") != nullptr; }));
  ASSERT_TRUE(answer("开放式基金申购确认信息", "确定", 11900));
  ASSERT_TRUE(until([&] { return page->riskAlert() && page->riskAlert()->isVisible(); }));
  // The counter's words are shown as they are, so they are compared with the gateway's constant.
  EXPECT_EQ(page->riskAlert()->message(), quillon::tradegateway::TradeGatewayFunds::kSubscriptionRisk);
  ASSERT_TRUE(answer("提示信息", "确定", 11900));
  ASSERT_TRUE(until([&] { return page->noticeAlert() && page->noticeAlert()->isVisible(); }));
  ASSERT_EQ(bodies(11900).size(), 2u);
  // The first try is not forced: 1515 is "0".
  EXPECT_NE(bodies(11900)[0].find("1396=1\x01" "1515=0\x01" "1583=\x01" "1255=1\x01"), std::string::npos);
  // After "确定" the same code and amount go out with 1515 as "1", while 1396 and 1255 are now
  // empty.
  EXPECT_NE(bodies(11900)[1].find("1090=000300\x01" "1093=300\x01" "1092=\x01" "1097=\x01" "1396=\x01" "1515=1\x01"
                                  "1583=\x01" "1255=\x01"),
            std::string::npos);
  expectChecksPass();
}

TEST_F(FundPagesTest, ARefusedSubscriptionKeepsWhatWasTyped) {
  auto page = open<FundEntrustSG>("FundEntrustSG");
  // Before any look-up the company is not known.
  page->codeField()->setText("000100");
  page->amountField()->setText("100");
  confirm(*page);
  // The code was put in with setText and not typed, so no look-up ran and the company is unknown
  // although six characters stand in the field.
  EXPECT_TRUE(alertSays("未获取到开户信息！"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  type(*page->codeField(), "000100");
  ASSERT_TRUE(until([&] { return !page->moneyField()->text().empty(); }));
  type(*page->amountField(), "100");
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel("开放式基金申购确认信息") != nullptr; }));
  // Applies to the next 11900 alone, so it can be set while the confirmation is open and hits the
  // order sent by "确定".
  peers.gateway().refuseNext(11900, "-60", "基金暂停申购");
  ASSERT_TRUE(answer("开放式基金申购确认信息", "确定", 11900));
  ASSERT_TRUE(until([&] { return alertSays("基金暂停申购"); }));
  // The refusal leaves code, amount, name and charge mode as they were, unlike a placed order,
  // which empties the form.
  EXPECT_EQ(page->codeField()->text(), "000100");
  EXPECT_EQ(page->amountField()->text(), "100");
  EXPECT_EQ(page->nameField()->text(), "长青混合基金");
  EXPECT_EQ(page->chargeField()->textField()->text(), "前端收费");
  // A code whose look-up fails leaves the company of the fund looked up before.
  type(*page->codeField(), "999999");
  // The second look-up of the test: "000100" was the first, and the setText at the start asked
  // nothing. The wait for !busy() makes sure the failed answer has been dealt with.
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11916) == 2 && !busy(); }));
  EXPECT_EQ(page->nameField()->text(), "");
  // The name is emptied but the company code is kept, so after a failed look-up this value still
  // belongs to the earlier fund.
  EXPECT_EQ(page->fundCompanyCode(), "80000001");
}

TEST_F(FundPagesTest, ALookUpWhileLoggedOutWaitsForTheReLogin) {
  auto page = open<FundEntrustSG>("FundEntrustSG");
  // Takes the login away behind the page's back. The look-up then shows the progress display, but
  // the gateway gets no request.
  trade().setLoginStatus(3);
  page->requestFundCodeInfo("000100");
  driver.runUntilIdle();
  EXPECT_TRUE(busy());
  EXPECT_EQ(peers.gateway().receivedCount(11916), 0u);
  // Lets the wait run out without a new login; after this time the progress display has to be
  // gone, or the page would stay blocked.
  pass(20.5);
  EXPECT_FALSE(busy());
}

TEST_F(FundPagesTest, ARedemptionSendsTheLargeRedemptionChoice) {
  auto page = open<FundAtone>("FundAtone", fnd::Value::dictionary({{"fundCode", "000100"}}));
  EXPECT_EQ(page->title(), "基金赎回");
  ASSERT_TRUE(until([&] { return !page->availableField()->text().empty(); }));
  // 20000.00 shares are held as 2000000 hundredths at the gateway, the unit used further down.
  EXPECT_EQ(page->availableField()->text(), "20000.00");
  EXPECT_EQ(page->nameField()->text(), "长青混合基金");
  EXPECT_EQ(page->largeField()->textField()->text(), "巨额取消");
  // Row 1 is "巨额顺延". It differs from the preset row 0, so the "1" sent as 1583 must come from this
  // choice.
  choose(*page->largeField(), 1);
  type(*page->sharesField(), "1500");
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel("开放式基金赎回确认信息") != nullptr; }));
  EXPECT_EQ(panel("开放式基金赎回确认信息")->message(),
            "基金名称：长青混合基金\n赎回份额：1500\n巨额赎回：巨额顺延\n可赎份额：20000.00\n   是否交易？\n");
  ASSERT_TRUE(answer("开放式基金赎回确认信息", "确定", 11900));
  ASSERT_TRUE(until([&] { return page->noticeAlert() && page->noticeAlert()->isVisible(); }));
  EXPECT_EQ(page->codeField()->text(), "");
  // Placing the order empties the code but leaves the choice; that is reset on the next visit.
  EXPECT_EQ(page->largeField()->textField()->text(), "巨额顺延");
  ASSERT_EQ(bodies(11900).size(), 1u);
  // For a redemption 1088 is "2" and the number goes out as shares in 1092, while the amount 1093
  // stays empty.
  EXPECT_NE(bodies(11900)[0].find("1088=2\x01" "1090=000100\x01" "1093=\x01" "1092=1500\x01" "1097=\x01" "1396=\x01"
                                  "1515=\x01" "1583=1\x01" "1255=\x01"),
            std::string::npos);
  // 1500 shares are 150000 hundredths, which leaves 1850000.
  EXPECT_EQ(peers.gateway().funds().shares("880001").at("000100"), 2000000 - 150000);
  expectChecksPass();
  // Coming back resets the choice; a fund not held shows "0".
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  pass(1);
  // The page has to be off the stack before it is pushed a second time.
  ASSERT_NE(top(), page);
  push(page);
  EXPECT_EQ(page->largeField()->textField()->text(), "巨额取消");
  EXPECT_EQ(page->largeField()->getSelectedRow(), 0);
  type(*page->codeField(), "000300");
  // Waiting for a text that is not empty works for a fund not held as well, because the page then
  // shows "0" and not a blank.
  ASSERT_TRUE(until([&] { return !page->availableField()->text().empty(); }));
  EXPECT_EQ(page->availableField()->text(), "0");
}

TEST_F(FundPagesTest, AConversionAnsweredTwiceWithARiskWarningIsForcedWithARisingRiskType) {
  auto page = open<FundTransfer>("FundTransfer");
  EXPECT_EQ(page->title(), "基金转换");
  type(*page->outCodeField(), "000100");
  // The shares held fill in after the out code is complete; company and name are there by then.
  ASSERT_TRUE(until([&] { return !page->availableField()->text().empty(); }));
  EXPECT_EQ(page->companyField()->text(), "长青基金");
  EXPECT_EQ(page->outNameField()->text(), "长青混合基金");
  EXPECT_EQ(page->availableField()->text(), "20000.00");
  type(*page->inCodeField(), "000300");
  ASSERT_TRUE(until([&] { return !page->inNameField()->text().empty(); }));
  EXPECT_EQ(page->inNameField()->text(), "长青成长股票基金");
  EXPECT_EQ(peers.gateway().receivedCount(11906), 1u);  // the in code asks no shares
  type(*page->sharesField(), "1000");
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel("开放式基金转换确认信息") != nullptr; }));
  EXPECT_EQ(panel("开放式基金转换确认信息")->message(),
            "转出代码：000100\n转入代码：000300\n转换份额：1000\n   是否交易？\n");
  ASSERT_TRUE(answer("开放式基金转换确认信息", "确定", 11904));
  // The gateway warns twice and accepts the third request. The counter has already moved on when a
  // warning is shown: it reads 2 at the first and 3 at the second, and that number is what the
  // following request carries in 1396.
  for (int warning = 0; warning < 2; ++warning) {
    ASSERT_TRUE(until([&] { return page->riskAlert() && page->riskAlert()->isVisible(); })) << warning;
    EXPECT_EQ(page->riskAlert()->message(), quillon::tradegateway::TradeGatewayFunds::kConversionRisk);
    EXPECT_EQ(page->riskCounter(), warning + 2);
    ASSERT_TRUE(answer("提示信息", "确定", 11904));
  }
  ASSERT_TRUE(until([&] { return page->noticeAlert() && page->noticeAlert()->isVisible(); }));
  EXPECT_NE(page->noticeAlert()->message().find("转换委托已提交，合同号为："), std::string::npos);
  const auto sent = bodies(11904);
  ASSERT_EQ(sent.size(), 3u);
  // Shares go out twice, in 1093 and in 1092. This part must be the same in the three requests;
  // just the two fields behind it change.
  const std::string body = "1090=000100\x01" "1095=000300\x01" "1093=1000\x01" "1092=1000\x01";
  // The first request is not forced, so 1515 is empty. The two answers to a warning send "1", with
  // 1396 rising from 1 to 2 and 3.
  EXPECT_NE(sent[0].find(body + "1396=1\x01" "1515=\x01"), std::string::npos);
  EXPECT_NE(sent[1].find(body + "1396=2\x01" "1515=1\x01"), std::string::npos);
  EXPECT_NE(sent[2].find(body + "1396=3\x01" "1515=1\x01"), std::string::npos);
  // A conversion that went through empties both codes and the shares.
  for (const auto& f : {page->outCodeField(), page->inCodeField(), page->sharesField()}) EXPECT_EQ(f->text(), "");
  expectChecksPass();
}

TEST_F(FundPagesTest, ARefusedConversionKeepsWhatWasTypedAndTheChecksComeInOrder) {
  auto page = open<FundTransfer>("FundTransfer");
  struct Case {
    const char* out;
    const char* in;
    const char* shares;
    const char* message;
  };
  // In each case the fields checked before the faulty one are valid, so the message shows which
  // check stopped the order: out code, its length, in code, its length, then the shares.
  for (const Case& c : {Case{"", "000300", "1", "  转出基金代码必须填写。"},
                        Case{"00010", "000300", "1", "  转出基金代码必须为完整的6位。"},
                        Case{"000100", "", "1", "  转入基金代码必须填写。"},
                        Case{"000100", "0003", "1", "  转入基金代码必须为完整的6位。"},
                        Case{"000100", "000300", "", "  转换份额必须填写。"}}) {
    page->outCodeField()->setText(c.out);
    page->inCodeField()->setText(c.in);
    page->sharesField()->setText(c.shares);
    confirm(*page);
    EXPECT_TRUE(alertSays(c.message)) << c.message;
    ASSERT_TRUE(tapIn("提示信息", "返回"));
  }
  // Editing the shares lifts the page over the keyboard (80 on this 667-high screen), and back.
  const double restY = page->view()->frame().y();
  // The resting position is read first, and the move is compared with it. The half second lets the
  // keyboard animation run to its end.
  page->sharesField()->becomeFirstResponder();
  pass(0.5);
  EXPECT_EQ(page->view()->frame().y(), restY - 80);
  page->sharesField()->resignFirstResponder();
  pass(0.5);
  EXPECT_EQ(page->view()->frame().y(), restY);
  // Into a fund of another company: the counter refuses, and the form stays.
  type(*page->outCodeField(), "000100");
  // The two funds belong to different companies. The page sends the conversion anyway and leaves
  // that rule to the counter.
  type(*page->inCodeField(), "000200");
  type(*page->sharesField(), "10");
  confirm(*page);
  ASSERT_TRUE(answer("开放式基金转换确认信息", "确定", 11904));
  ASSERT_TRUE(until([&] { return alertSays("只能在同一基金公司的基金间转换"); }));
  // Both codes and the shares stay, so the user can correct the one that was refused.
  EXPECT_EQ(page->outCodeField()->text(), "000100");
  EXPECT_EQ(page->inCodeField()->text(), "000200");
  EXPECT_EQ(page->sharesField()->text(), "10");
}

// Each code field clears and refills only its own fund's rows; a field emptied at once keeps what
// it showed; leaving the page or turning down the counter's warning empties the form.
TEST_F(FundPagesTest, TheConversionsCodeWatchesAndWhatEmptiesTheForm) {
  // Reached by its row of the open-fund menu.
  ASSERT_TRUE(open<OpenFundationMenu>("OpenFundationMenu"));
  // Searches the whole screen by text, as the menu has just been opened and is the page on top.
  auto row = ui::test::find(ui::test::Query::withText("基金转换"));
  ASSERT_TRUE(row && driver.tap(*row));
  pass(1);
  auto page = std::dynamic_pointer_cast<FundTransfer>(top());
  ASSERT_TRUE(page);
  // The form at 375 points wide: the rows, then "确 定" under them.
  EXPECT_EQ(page->scrollView()->frame(), (gfx::Rect{0, 0, 375, 667}));
  EXPECT_EQ(page->sharesField()->frame(), (gfx::Rect{100, 250, 255, 30}));
  EXPECT_EQ(page->confirmButton()->frame(), (gfx::Rect{20, 310, 335, 35}));
  auto& keyboard = ui::Keyboard::shared();
  type(*page->outCodeField(), "000100");
  ASSERT_TRUE(until([&] { return !page->availableField()->text().empty() && !busy(); }));
  ASSERT_EQ(page->companyField()->text(), "长青基金");
  // Look-ups so far. The steps below are checked as a difference to this number, which shows that
  // a deleted character asks nothing.
  const size_t lookUps = peers.gateway().receivedCount(11916);

  // One character less: company and name go, the shares stay, nothing is asked.
  ASSERT_TRUE(page->outCodeField()->becomeFirstResponder());
  // Deletes through the keyboard, as a user does, so the field's change is reported to the page.
  ASSERT_TRUE(keyboard.deleteBackward());
  driver.runUntilIdle();
  EXPECT_EQ(page->outCodeField()->text(), "00010");
  EXPECT_EQ(page->companyField()->text(), "");
  EXPECT_EQ(page->outNameField()->text(), "");
  // Company and name depend on the code being complete; the shares are replaced when the next
  // answer comes and stay until then.
  EXPECT_EQ(page->availableField()->text(), "20000.00");
  // Typed back to six: looked up again and refilled, the shares asked again.
  const size_t asked = peers.gateway().receivedCount(11906);
  ASSERT_TRUE(driver.typeText(*page->outCodeField(), "0"));
  // The old shares are still shown, so the text of that field cannot tell that the answer has
  // come. The test waits for the request count to rise instead.
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11906) > asked && !busy(); }));
  EXPECT_EQ(page->outNameField()->text(), "长青混合基金");
  EXPECT_EQ(peers.gateway().receivedCount(11916), lookUps + 1);
  // The sixth character ends the edit by itself, and the keyboard goes.
  EXPECT_FALSE(page->outCodeField()->isEditing());
  // Emptied in one go: the company and name stay.
  ASSERT_TRUE(page->outCodeField()->becomeFirstResponder());
  // Goes from six characters to none in a single change. The page empties the rows at a shortened
  // code but not at an empty one, so company and name remain.
  ASSERT_TRUE(keyboard.selectAll() && keyboard.deleteBackward());
  driver.runUntilIdle();
  EXPECT_EQ(page->outCodeField()->text(), "");
  EXPECT_EQ(page->companyField()->text(), "长青基金");
  EXPECT_EQ(page->outNameField()->text(), "长青混合基金");
  page->outCodeField()->resignFirstResponder();

  // The in code: looked up once at six characters; one deleted empties the in fund's name only.
  const size_t shares = peers.gateway().receivedCount(11906);
  type(*page->inCodeField(), "000300");
  ASSERT_TRUE(until([&] { return !page->inNameField()->text().empty() && !busy(); }));
  // One more look-up than after the out code was typed again, so the in code was asked for once.
  EXPECT_EQ(peers.gateway().receivedCount(11916), lookUps + 2);
  ASSERT_TRUE(page->inCodeField()->becomeFirstResponder());
  ASSERT_TRUE(keyboard.deleteBackward());
  driver.runUntilIdle();
  // The out fund's company, name and shares must not be touched by a change of the in code.
  EXPECT_EQ(page->inNameField()->text(), "");
  EXPECT_EQ(page->companyField()->text(), "长青基金");
  EXPECT_EQ(page->availableField()->text(), "20000.00");
  EXPECT_EQ(peers.gateway().receivedCount(11906), shares);
  page->inCodeField()->resignFirstResponder();

  // "返回" on the counter's warning empties every row.
  type(*page->outCodeField(), "000100");
  type(*page->inCodeField(), "000300");
  ASSERT_TRUE(until([&] { return !page->inNameField()->text().empty() && !busy(); }));
  type(*page->sharesField(), "1000");
  confirm(*page);
  ASSERT_TRUE(answer("开放式基金转换确认信息", "确定", 11904));
  ASSERT_TRUE(until([&] { return page->riskAlert() && page->riskAlert()->isVisible(); }));
  // "返回" gives up the conversion, and the fields are checked at once, as no answer is awaited.
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  for (const auto& f : {page->outCodeField(), page->companyField(), page->outNameField(), page->inCodeField(),
                        page->inNameField(), page->availableField(), page->sharesField()})
    EXPECT_EQ(f->text(), "") << f->identifier();
  // The conversion that drew the warning is the only one sent; giving up sends nothing more.
  EXPECT_EQ(peers.gateway().receivedCount(11904), 1u);

  // Leaving the page empties the form and scrolls it back to the top.
  type(*page->outCodeField(), "000100");
  ASSERT_TRUE(until([&] { return !page->availableField()->text().empty() && !busy(); }));
  // Moved by hand, so that the reset of the offset on leaving can be seen; at rest it would be 0
  // already.
  page->scrollView()->setContentOffset({0, 40});
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(page->outCodeField()->text(), "");
  EXPECT_EQ(page->availableField()->text(), "");
  EXPECT_EQ(page->scrollView()->contentOffset(), (gfx::Point{0, 0}));
}

// Each list type: its page, title, header key, the request the gateway received, and what a
// tapped row shows: its fields ("title:value" lines) with "撤单" on today's cancellable orders
// only, in the plain "确定" alert everywhere else.
TEST_F(FundPagesTest, TheFundListsByType) {
  ASSERT_TRUE(logIn());
  // Places an order, so that the cancellable list and the order queries have a row for the tap
  // below.
  ASSERT_EQ(send(YRKTradeDataInterface::makeRequestFundTrade("0", "000600", "1000", "", "", "1", "0", "", "0")).kind,
            "success");
  show(CMViewController::create<CMViewController>());
  const std::string today = WTDataHelper::getDateSinceToday(0);
  // The dates come with dashes and the requests carry digits alone, so they are taken out before
  // the bodies are compared.
  std::string day;
  for (char c : today)
    if (c != '-') day += c;
  std::string monthAgo;
  for (char c : WTDataHelper::getDateSinceToday(-30))
    if (c != '-') monthAgo += c;
  struct Case {
    int32_t listType;
    const char* page;
    const char* title;
    const char* headerKey;
    int function;
    std::string body;
  };
  // The bodies are fragments in the order of the request's fields. 1206 is the first position, 0,
  // and 1277 the page size, 15. Types 1201 and 1202 use the same function 11908 and differ in the
  // dates and in 1214.
  const Case cases[] = {
      {1200, "WTFundListController", "基金代码", "11917", 11916, "1206=0\x01" "1277=15\x01" "1090=\x01" "1321=0\x01" "1395=0\x01"},
      {1201, "WTFundListController", "基金撤单", "11909", 11908, "1022=" + day + "\x01" "1023=" + day + "\x01" "1214=1\x01"},
      {1204, "WTFundListController", "基金份额", "11907", 11906, "1206=0\x01" "1277=15\x01" "1090=\x01"},
      {1205, "WTFundListController", "基金账号", "11927", 11926, "1115=\x01" "2315=\x01"},
      {1202, "WTFundListDateController", "委托查询", "11909", 11908, "1022=" + monthAgo + "\x01" "1023=" + day + "\x01" "1214=\x01"},
      {1203, "WTFundListDateController", "成交查询", "11913", 11912, "1022=" + monthAgo + "\x01" "1023=" + day + "\x01"},
  };
  for (const Case& c : cases) {
    // Counted per function before the push. 11908 is used by two cases, so a plain "more than
    // none" would pass too early for the second.
    const size_t before = bodies(c.function).size();
    auto page = WTMenuBases::page(c.page, fnd::Value::dictionary({{"listType", int64_t(c.listType)}}));
    push(page);
    ASSERT_TRUE(until([&] { return bodies(c.function).size() > before && !busy(); })) << c.listType;
    EXPECT_EQ(page->title(), c.title);
    auto lister = std::dynamic_pointer_cast<WTFundListController>(page);
    auto dated = std::dynamic_pointer_cast<WTFundListDateController>(page);
    EXPECT_EQ(lister ? lister->headerKey() : dated->headerKey(), c.headerKey);
    EXPECT_NE(bodies(c.function).back().find(c.body), std::string::npos) << c.listType << "\n" << bodies(c.function).back();
    auto grid = lister ? lister->stockGridView() : dated->stockGridView();
    // The columns are looked up by the header key that the page took from its list type; an
    // unknown key would leave the grid without columns.
    const auto columns = WTDataHelper::getTradeTableHeader(c.headerKey);
    EXPECT_TRUE(columns && !columns->empty()) << c.headerKey;
    if (c.listType == 1204) {
      EXPECT_EQ(grid->responseData().count(), 2u);
    }
    // The tap needs a row. ASSERT stops here, so the failure names the list type and not a tap
    // that missed.
    ASSERT_GT(grid->responseData().count(), 0u) << c.listType;
    ASSERT_TRUE(tapRow(*grid, 0)) << c.listType;
    const bool cancellable = c.listType == 1201;
    // Just the cancellable list uses the detail alert; its title and its buttons both differ from
    // the plain one.
    auto shown = panel(cancellable ? "详细信息" : "提示信息");
    ASSERT_TRUE(shown) << c.listType;
    EXPECT_EQ(ui::test::find(*shown, ui::test::Query::withText("撤单")) != nullptr, cancellable) << c.listType;
    const std::string& message = shown->message();
    // The text starts with the title of the first column and a colon, so the lines follow the
    // order of the columns.
    EXPECT_EQ(message.rfind(columns->front()->columnFieldTitle + ":", 0), 0u) << message;
    // One line break for each column, so no field is left out and none is shown twice.
    EXPECT_EQ(size_t(std::count(message.begin(), message.end(), '\n')), grid->columnHeaderItems().size()) << message;
    ASSERT_TRUE(tapIn(shown->title(), cancellable ? "取消" : "确定"));
    shell->nav->popViewController(false);
    pass(1);
  }
  // A type no page shows asks nothing.
  const size_t received = peers.gateway().receivedFunctions().size();
  // 1202 exists but is a dated type. The plain page turns it down, so it has no title and the
  // number of requests stays the same.
  push(WTMenuBases::page("WTFundListController", fnd::Value::dictionary({{"listType", int64_t(1202)}})));
  pass(1);
  EXPECT_EQ(top()->title(), "");
  EXPECT_EQ(peers.gateway().receivedFunctions().size(), received);
  expectChecksPass();
}

// Today's cancellable orders: "撤单" sends the order's fields once, the message shows, closing it
// lists again (the order is gone, the money back); a refused cancellation shows its text.
TEST_F(FundPagesTest, CancellingAFundOrderFromTheList) {
  ASSERT_TRUE(logIn());
  // Two orders with different amounts, so that the money given back tells which one was cancelled.
  for (const char* money : {"1000", "300"})
    ASSERT_EQ(send(YRKTradeDataInterface::makeRequestFundTrade("0", "000600", money, "", "", "1", "0", "", "0")).kind,
              "success");
  // Read after both orders, when their money is already taken.
  const int64_t cents = peers.gateway().book().account("880001").moneyCents;
  auto page = open<WTFundListController>("WTFundListController", fnd::Value::dictionary({{"listType", int64_t(1201)}}));
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2 && !busy(); }));
  // Kept before the tap, as the list is loaded again later and its first row is then another
  // order.
  const fnd::Value first = page->stockGridView()->responseData()[0];
  ASSERT_TRUE(tapRow(*page->stockGridView(), 0));
  ASSERT_TRUE(panel("详细信息"));
  ASSERT_TRUE(tapIn("详细信息", "取消"));
  EXPECT_EQ(peers.gateway().receivedCount(11902), 0u);
  // Covered by another page, the list takes no part in its grid; shown again, it does.
  push(CMViewController::create<CMViewController>());
  // Without the delegate a covered grid cannot report taps or ask for pages; viewWillAppear sets
  // it again, which the following tap relies on.
  EXPECT_FALSE(page->stockGridView()->delegate());
  shell->nav->popViewController(false);
  pass(1);
  ASSERT_TRUE(tapRow(*page->stockGridView(), 0));
  ASSERT_TRUE(answer("详细信息", "撤单", 11902));
  ASSERT_TRUE(until([&] { return alertSays("撤单请求已提交"); }));
  ASSERT_EQ(bodies(11902).size(), 1u);
  // 1042, 1038 and 1800 are taken from the record that the grid showed, since their values are
  // given by the gateway.
  EXPECT_NE(bodies(11902)[0].find("1090=000600\x01" "1092=\x01" "1042=" + WTDataHelper::recordText(first["1042"]) +
                                  "\x01" "1038=" + WTDataHelper::recordText(first["1038"]) + "\x01" "1800=" +
                                  WTDataHelper::recordText(first["1800"])),
            std::string::npos);
  // 30000 cents came back, which is the order over 300, so the later of the two orders stood in
  // the first row.
  EXPECT_EQ(peers.gateway().book().account("880001").moneyCents, cents + 30000);
  // Closing the message is what asks for the list again, hence the wait for 11908 on this tap.
  ASSERT_TRUE(answer("提示信息", "确定", 11908));
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 1; }));
  // The remaining order is refused once, and the counter's own text has to be shown.
  peers.gateway().refuseNext(11902, "-68", "该委托不能撤单");
  ASSERT_TRUE(tapRow(*page->stockGridView(), 0));
  ASSERT_TRUE(answer("详细信息", "撤单", 11902));
  ASSERT_TRUE(until([&] { return alertSays("该委托不能撤单"); }));
  // One request for each "撤单", two in all; the "取消" at the start sent none.
  EXPECT_EQ(peers.gateway().receivedCount(11902), 2u);
  expectChecksPass();
}

// The dividend page: the look-up, the mode sent ("红利再投" "4"), the message closing the page,
// and a reset choice with the new current setting on the next visit.
TEST_F(FundPagesTest, TheDividendSettingSendsTheChosenMode) {
  auto page = open<FundDividend>("FundDividend");
  EXPECT_EQ(page->title(), "分红设置");
  // Nothing is filled in, so the check for the code comes first. With five characters below it
  // passes, and the missing name stops the change instead.
  confirm(*page);
  EXPECT_TRUE(alertSays("  基金代码没有填写！"));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  type(*page->codeField(), "00010");
  confirm(*page);
  EXPECT_TRUE(alertSays("  基金名称没有填写！"));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  // Neither of the two attempts may have caused a look-up, as no complete code was typed.
  EXPECT_EQ(peers.gateway().receivedCount(11916), 0u);
  type(*page->codeField(), "000100");
  ASSERT_TRUE(until([&] { return !page->nameField()->text().empty(); }));
  // The user has no setting for this fund yet, so the current mode is empty while the choice is
  // preset with "现金分红".
  EXPECT_EQ(page->currentField()->text(), "");
  EXPECT_EQ(page->modeField()->textField()->text(), "现金分红");
  page->modeField()->dropdown();
  driver.runUntilIdle();
  ASSERT_TRUE(page->modeField()->listView());
  auto reinvest = ui::test::find(*page->modeField()->listView(), ui::test::Query::withText("红利再投"));
  // Taps the entry itself, where the choose() helper would go through the delegate method.
  ASSERT_TRUE(reinvest && driver.tap(*reinvest));
  driver.runUntilIdle();
  EXPECT_EQ(page->selectrow(), 1);
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel("开放基金分红方式确认信息") != nullptr; }));
  EXPECT_EQ(panel("开放基金分红方式确认信息")->message(),
            "基金名称：长青混合基金\n当前设置：\n分红方式：红利再投\n   是否修改？\n");
  ASSERT_TRUE(answer("开放基金分红方式确认信息", "确定", 11914));
  ASSERT_TRUE(until([&] { return alertSays("分红方式已设置为红利再投"); }));
  // The chosen row is 1, but the value sent is "4"; the page has to translate the row and must not
  // send its index.
  EXPECT_NE(bodies(11914).back().find("1090=000100\x01" "1096=4\x01"), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  pass(1);
  EXPECT_NE(top(), page);
  // The same page object comes back, so the choice of the last visit would still be there if
  // appearing did not reset it.
  push(page);
  EXPECT_EQ(page->selectrow(), 0);
  EXPECT_EQ(page->modeField()->textField()->text(), "现金分红");
  type(*page->codeField(), "000100");
  // The gateway has kept the change, and the new look-up shows it as the current setting beside
  // the preset choice.
  ASSERT_TRUE(until([&] { return page->currentField()->text() == "红利再投"; }));
  // The mode shown is the mode sent: back to "现金分红" after the visit, "1" goes out.
  confirm(*page);
  ASSERT_TRUE(until([&] { return panel("开放基金分红方式确认信息") != nullptr; }));
  EXPECT_NE(panel("开放基金分红方式确认信息")->message().find("分红方式：现金分红\n"), std::string::npos);
  // A refused change shows the counter's text and keeps the form for another try.
  peers.gateway().refuseNext(11914, "-61", "该基金暂停修改分红方式");
  ASSERT_TRUE(answer("开放基金分红方式确认信息", "确定", 11914));
  ASSERT_TRUE(until([&] { return alertSays("该基金暂停修改分红方式"); }));
  // "现金分红" goes out as "1". After the reset the text shown and the value sent have to agree, or
  // the old "4" would be sent again.
  EXPECT_NE(bodies(11914).back().find("1090=000100\x01" "1096=1\x01"), std::string::npos);
  // The refused change leaves the page open with its fields; an accepted one closes it.
  EXPECT_EQ(page->codeField()->text(), "000100");
  EXPECT_EQ(page->nameField()->text(), "长青混合基金");
  EXPECT_EQ(top(), page);
  expectChecksPass();
}

// "基金开户" → "同意": the first 100 companies; a company opens the form for it, and the list is
// current again (each company once) when the user comes back.
TEST_F(FundPagesTest, TheCompanyListOpensTheFormForTheChosenCompany) {
  auto list = open<FundCompanyTable>("FundCompanyTable");
  EXPECT_EQ(list->title(), "基金公司");
  // Waits for the rows as well as the end of the progress display, since the list starts empty
  // until the answer has come.
  ASSERT_TRUE(until([&] { return list->menuData().size() == 100u && !busy(); }));
  EXPECT_NE(bodies(11924).back().find("1206=0\x01" "1277=100\x01" "1011=\x01" "1115=\x01"), std::string::npos);
  ASSERT_TRUE(tapMenuRow(*list, "恒信基金"));
  pass(1);
  auto form = std::dynamic_pointer_cast<FundOpenForm>(top());
  ASSERT_TRUE(form);
  EXPECT_EQ(form->companyField()->text(), "恒信基金");
  ASSERT_TRUE(until([&] { return !form->field(3)->text().empty(); }));
  driver.tap(*form->openButton());
  ASSERT_TRUE(until([&] { return form->okmsg() && form->okmsg()->isVisible(); }));
  // The code belongs to the company that was tapped, so the row index led to the right record.
  EXPECT_NE(bodies(11918).back().find("1115=80000003\x01"), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  ASSERT_TRUE(until([&] { return top() == list && list->menuData().size() == 100u && !busy(); }));
  // One request for the first appearance and one for the return from the form.
  EXPECT_EQ(peers.gateway().receivedCount(11924), 2u);
  // Still 100 records and not 200, so the second answer replaced the first.
  EXPECT_EQ(list->ListData().count(), 100u);
}

// The amount filter through a field's delegate, as each keystroke or paste asks it.
TEST_F(FundPagesTest, TheQuantityFilter) {
  auto page = open<FundEntrustSG>("FundEntrustSG");
  struct Case {
    const char* text;
    bool passes;
  };
  // "12." has to pass, because it is a step on the way to "12.5". A leading dot, a second dot, a
  // sign, an exponent and a comma are refused.
  for (const Case& c : {Case{"12.", true}, {"0.5", true}, {"", true}, {"12", true}, {"12.50", true},
                        {".5", false}, {"1.2.3", false}, {"1e3", false}, {"-1", false}, {"1,5", false}}) {
    EXPECT_EQ(WTOpenFundForm::isQuantityText(c.text), c.passes) << c.text;
    page->amountField()->setText("");
    page->amountField()->becomeFirstResponder();
    // Goes through the field's delegate like an edit by the user; setText in the line before would
    // bypass the filter.
    const bool typed = page->amountField()->replaceCharacters({0, 0}, c.text);
    EXPECT_EQ(page->amountField()->text() == c.text, c.passes || std::string(c.text).empty()) << c.text << typed;
  }
  // The code field takes letters and digits, nothing else.
  EXPECT_TRUE(WTOpenFundForm::isAllowedReplacement("aZ09."));
  EXPECT_FALSE(WTOpenFundForm::isAllowedReplacement("0 1"));
  EXPECT_FALSE(WTOpenFundForm::isAllowedReplacement("基金"));
}

TEST(FundChargeModesTest, ChoicesAndTheValueSent) {
  struct Case {
    const char* value;
    std::vector<std::string> choices;
  };
  // "2" stands for both modes. An empty, unknown or padded value such as "01" gives no choice, so
  // the value has to match exactly.
  for (const Case& c : {Case{"0", {"前端收费"}}, {"1", {"后端收费"}}, {"2", {"前端收费", "后端收费"}}, {"", {}},
                        {"3", {}}, {"01", {}}})
    EXPECT_EQ(FundEntrustSG::chargeModes(c.value), c.choices) << c.value;
  // The way back from the text shown to the value sent; an empty text gives an empty value, as for
  // a fund without modes.
  EXPECT_EQ(FundEntrustSG::chargeModeValue("前端收费"), "0");
  EXPECT_EQ(FundEntrustSG::chargeModeValue("后端收费"), "1");
  EXPECT_EQ(FundEntrustSG::chargeModeValue(""), "");
  EXPECT_EQ(FundAtone::largeRedemptionValue(0), "0");
  EXPECT_EQ(FundAtone::largeRedemptionValue(1), "1");
  // The lower the screen, the further the form has to move: 160 points at a height of 480 and 80
  // at 568.
  EXPECT_EQ(FundTransfer::keyboardLift(480), 160);
  EXPECT_EQ(FundTransfer::keyboardLift(568), 80);
}

// ---- the cash product's agreements ----

// What the cash product page is told.
class NeedOpenRecorder : public FundOpenFormDelegate {
 public:
  // Keeps the calls in order, so a test can tell one call from several and see the value passed.
  void setIsNeedOpen(bool needOpen) override { told.push_back(needOpen); }
  std::vector<bool> told;
};

// Opened from the cash product page: the opening's "确定" lists the product's three agreements
// (12382, the product as code and as type) in the message box; a text agreement asks its text
// (12384), a schemeless link opens as https:// in the in-app browser, and "同意签署" signs (12386
// with the callback mark), tells the delegate and closes the form.
TEST_F(FundPagesTest, ACashProductOpeningListsOpensAndSignsItsAgreements) {
  ASSERT_TRUE(logIn());
  // The company for the account opening; the product itself is handed over separately with
  // setTTYdata.
  trade().setFundCompanyInfo(fnd::Value::dictionary({{"1089", "恒信基金"}, {"1115", "80000003"}}));
  auto recorder = std::make_shared<NeedOpenRecorder>();
  auto form = std::dynamic_pointer_cast<FundOpenForm>(
      WTMenuBases::page("FundOpenForm", fnd::Value::dictionary({{"isFromRIR", true}})));
  ASSERT_TRUE(form);
  // Product data and delegate are set before the push, so they are in place when the form loads
  // and signs.
  form->setTTYdata(fnd::Value::dictionary({{"1090", "970001"}, {"1115", "80000003"}, {"1800", "CB970001"}}), 5000);
  form->setDelegate(recorder);
  show(CMViewController::create<CMViewController>());
  push(form);
  ASSERT_TRUE(until([&] { return !form->field(3)->text().empty() && !busy(); }));
  driver.tap(*form->openButton());
  ASSERT_TRUE(until([&] { return form->alertRIR() && form->alertRIR()->isVisible(); }));
  // The cash product's form ends the opening with another alert than the ordinary one, so okmsg()
  // stays null and closing leads on to the agreements.
  EXPECT_EQ(form->okmsg(), nullptr);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return form->agreementBox() != nullptr && !busy(); }));
  // The product code is sent in both 6002 and 1026.
  EXPECT_NE(bodies(12382)[0].find("1206=0\x01" "1277=10\x01" "6002=970001\x01" "1026=970001\x01" "2315=\x01"),
            std::string::npos);
  ASSERT_EQ(form->xyArray().size(), 3u);
  auto box = form->agreementBox();
  EXPECT_EQ(box->frame().height(), 180);  // 3 × 30 + 90
  // Centred in the form's view: half of what the box leaves free is above it.
  EXPECT_EQ(box->frame().y(), (form->view()->bounds().height() - 180) / 2);
  EXPECT_EQ(form->signButton()->frame().y(), 100 + 40);
  ASSERT_EQ(form->agreementButtons().size(), 3u);
  // The button's frame is relative to its own parent, so it is converted to the box's coordinates
  // before its left edge is compared.
  EXPECT_EQ(form->agreementButtons()[0]->convertRectToView(form->agreementButtons()[0]->bounds(), box.get()).x(), 10 + 15);

  // The first agreement is a text: it is fetched and shown in a text view inside an alert, and the
  // form stays on top.
  driver.tap(*form->agreementButtons()[0]);
  ASSERT_TRUE(until([&] { return !ui::test::findAll(ui::test::Query::ofClass("TextView")).empty() && !busy(); }));
  EXPECT_NE(bodies(12384)[0].find("1090=970001\x01" "1115=80000003\x01" "1868=C0101\x01" "1800=CB970001\x01" "2315=2\x01"),
            std::string::npos);
  auto text = ui::test::findAll(ui::test::Query::ofClass("TextView"));
  // The static cast holds because the query asked for views of the class TextView.
  EXPECT_NE(std::static_pointer_cast<ui::TextView>(text[0])->text().find("现金宝的参与"), std::string::npos);
  pass(1);
  ASSERT_TRUE(tapIn("提示", "返回"));
  pass(1);
  EXPECT_FALSE(panel("提示"));

  // The second agreement is a link without a scheme. The browser page gets https put in front and
  // is pushed above the form.
  driver.tap(*form->agreementButtons()[1]);
  ASSERT_TRUE(until([&] { return topAs<YRKCommonWebViewController>() != nullptr; }, 10));
  EXPECT_EQ(topAs<YRKCommonWebViewController>()->baseUrl(), "https://127.0.0.1/protocols/cash-risk.html");
  shell->nav->popViewController(false);
  pass(1);
  // The form must be on top again, or the next tap would land on the browser.
  ASSERT_EQ(top(), form);

  driver.tap(*form->signButton());
  // The form closes itself after signing, so its absence from the top marks the end.
  ASSERT_TRUE(until([&] { return top() != form && !busy(); }));
  EXPECT_NE(bodies(12386)[0].find("1090=970001\x01" "1115=80000003\x01" "1026=0\x01" "1800=CB970001\x01" "2315=2\x01"),
            std::string::npos);
  // Exactly one call with true; a second call or a false would fail the comparison.
  EXPECT_EQ(recorder->told, std::vector<bool>{true});
  // The gateway has recorded the signature under the product's code, so the request had its
  // effect.
  const auto signedCodes = peers.gateway().collectionPlans().signedProducts("880001");
  EXPECT_NE(std::find(signedCodes.begin(), signedCodes.end(), "970001"), signedCodes.end());
  expectChecksPass();
}

// "取消" closes the box and signs nothing; a refused signing shows "错误" and keeps the form.
TEST_F(FundPagesTest, ACashProductsAgreementsCancelledOrRefused) {
  ASSERT_TRUE(logIn());
  trade().setFundCompanyInfo(fnd::Value::dictionary({{"1089", "恒信基金"}, {"1115", "80000003"}}));
  auto form = std::dynamic_pointer_cast<FundOpenForm>(
      WTMenuBases::page("FundOpenForm", fnd::Value::dictionary({{"isFromRIR", true}})));
  ASSERT_TRUE(form);
  form->setTTYdata(fnd::Value::dictionary({{"1090", "970001"}, {"1115", "80000003"}, {"1800", "CB970001"}}), 0);
  show(CMViewController::create<CMViewController>());
  push(form);
  ASSERT_TRUE(until([&] { return !form->field(3)->text().empty() && !busy(); }));
  // Called directly, which skips the account opening and goes straight to the box.
  form->agreementSign();
  ASSERT_TRUE(until([&] { return form->agreementBox() != nullptr && !busy(); }));
  driver.tap(*form->cancelSignButton());
  driver.runUntilIdle();
  // The pointer is cleared with the box, and that is how the second round below can wait for a new
  // one.
  EXPECT_EQ(form->agreementBox(), nullptr);
  EXPECT_EQ(peers.gateway().receivedCount(12386), 0u);

  form->agreementSign();
  ASSERT_TRUE(until([&] { return form->agreementBox() != nullptr && !busy(); }));
  // Refuses the signing alone; the list of agreements has been answered by then.
  peers.gateway().refuseNext(12386, "-72", "协议签署信息不符");
  driver.tap(*form->signButton());
  ASSERT_TRUE(until([&] { return panel("错误") != nullptr; }));
  EXPECT_EQ(panel("错误")->message(), "协议签署信息不符");
  // The form stays after a refusal, so the user can sign again.
  EXPECT_EQ(top(), form);
}

// The agreement pages are served over loopback TLS: with the run's authority trusted (as the
// launcher's settings file makes the program trust it) the schemeless link loads its page over
// HTTPS in the in-app browser.
TEST_F(FundPagesTest, ASchemelessAgreementLinkLoadsItsPageOverLoopbackTls) {
  const auto certificates = quillon::peers::LoopbackCertificates::make();
  quillon::peers::LocalWebSite site;
  site.useTls(quillon::peers::LoopbackTlsContext::create(certificates));
  // Port 0 lets the system pick a free port, so the address is not known before the start and is
  // read from base() afterwards.
  ASSERT_TRUE(site.start(0));
  for (const auto& [path, html] : quillon::tradegateway::TradeGatewayCollectionPlans::protocolPages())
    site.setPage(path, html);
  ASSERT_EQ(site.base().rfind("https://127.0.0.1:", 0), 0u);
  // Set before the form asks for its agreements, because the links in that answer are built on
  // this origin.
  peers.gateway().collectionPlans().setDocumentOrigin(site.base());
  // The trust setting belongs to the program and not to this test. A destructor also runs when an
  // ASSERT returns early, so the setting is not left as changed below.
  struct TrustRestore {
    ~TrustRestore() { TlsTrust::trustAuthorities(""); }
  } restore;
  ASSERT_TRUE(TlsTrust::trustAuthorities(certificates.authorityPem));
  // Holds the registration for as long as the test runs; the page's loading depends on it.
  CMURLProtocol::Registration loading;

  ASSERT_TRUE(logIn());
  trade().setFundCompanyInfo(fnd::Value::dictionary({{"1089", "恒信基金"}, {"1115", "80000003"}}));
  auto form = std::dynamic_pointer_cast<FundOpenForm>(
      WTMenuBases::page("FundOpenForm", fnd::Value::dictionary({{"isFromRIR", true}})));
  ASSERT_TRUE(form);
  form->setTTYdata(fnd::Value::dictionary({{"1090", "970001"}, {"1115", "80000003"}, {"1800", "CB970001"}}), 0);
  show(CMViewController::create<CMViewController>());
  push(form);
  ASSERT_TRUE(until([&] { return !busy(); }));
  form->agreementSign();
  ASSERT_TRUE(until([&] { return form->agreementBox() != nullptr && !busy(); }));
  ASSERT_EQ(form->xyArray().size(), 3u);
  EXPECT_EQ(form->xyArray()[1][3], site.base().substr(8) + "/protocols/cash-risk.html");
  // Index 1 is the link agreement, the same entry whose address was checked in the line before.
  form->agreementAction(1);
  ASSERT_TRUE(until([&] { return topAs<YRKCommonWebViewController>() != nullptr; }, 10));
  auto browser = topAs<YRKCommonWebViewController>();
  EXPECT_EQ(browser->baseUrl(), site.base() + "/protocols/cash-risk.html");
  // The address says just what was asked for. The text of the page proves that it came over the
  // TLS connection, and as loading goes on in the background it has to be awaited.
  ASSERT_TRUE(until([&] {
    auto engine = browser->webView() ? browser->webView()->headlessEngine() : nullptr;
    return engine && engine->html().find("现金宝风险揭示书") != std::string::npos;
  }, 30));
  shell->nav->popViewController(false);
  pass(1);
  site.stop();
}

// The agreement field's groups, the link flag and the addresses a link may open.
TEST_F(FundPagesTest, AgreementGroupsLinkFlagsAndTheAddressesOpened) {
  // Kept in a string of its own, so the groups can be put together without a hex escape running
  // into the next character.
  const std::string s = "\x02";
  struct Groups {
    std::string text;
    size_t count;
  };
  // A group is four pieces, each closed by the separator, and the fourth may be empty. In the
  // second text the last group has three pieces and is dropped; in the third the closing "tail"
  // belongs to no full group.
  for (const Groups& g : {Groups{"a" + s + "1" + s + "0" + s + "" + s + "b" + s + "2" + s + "1" + s + "x.html" + s, 2},
                          {"a" + s + "1" + s + "0" + s + "" + s + "b" + s + "2" + s + "1" + s, 1},
                          {"a" + s + "1" + s + "0" + s + "" + s + "tail", 1},
                          {"no separator", 0},
                          {"", 0}})
    EXPECT_EQ(FundOpenForm::complexInfo1867(g.text).size(), g.count) << g.text;
  EXPECT_EQ(FundOpenForm::complexInfo1867("b" + s + "2" + s + "1" + s + "x.html" + s)[0],
            (std::vector<std::string>{"b", "2", "1", "x.html"}));

  // Leading blanks are skipped. Y and T in either case and the digits 1 and 9 read as true; "0",
  // other letters, and an empty or blank text read as false.
  for (const char* yes : {"Y", "y", "T", "true", " 1", "9"}) EXPECT_TRUE(FundOpenForm::linkFlagReadsTrue(yes)) << yes;
  for (const char* no : {"0", "N", "false", "", "  ", "x"}) EXPECT_FALSE(FundOpenForm::linkFlagReadsTrue(no)) << no;

  struct Link {
    const char* address;
    std::optional<std::string> opened;
  };
  // A missing scheme becomes https, blanks at the ends are cut off, and a scheme that is there is
  // kept as written, capitals included. Another host gives no address at all, nor does a scheme
  // other than http and https. In an address with "@" the host is what follows it, so a known host
  // before the sign does not count.
  const Link links[] = {
      {"127.0.0.1:18620/protocols/a.html", "https://127.0.0.1:18620/protocols/a.html"},
      {" https://127.0.0.1/a.html ", "https://127.0.0.1/a.html"},
      {"HTTPS://127.0.0.1/a.html", "HTTPS://127.0.0.1/a.html"},
      {"http://127.0.0.1/a.html", "http://127.0.0.1/a.html"},
      {"evil.example.com/a.html", std::nullopt},
      {"http://evil.example.com/a.html", std::nullopt},
      {"https://127.0.0.1@evil.example.com/", std::nullopt},
      {"ftp://127.0.0.1/a.html", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"", std::nullopt},
  };
  for (const Link& l : links) EXPECT_EQ(FundOpenForm::agreementLinkUrl(l.address), l.opened) << l.address;
}

TEST_F(FundPagesTest, GoldensOfTheOpenFundPages) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Made before the first change of theme, so leaving the test by any way puts the user's theme
  // back.
  const ScopedThemeRestore keptTheme;
  // Found from the place of this source file, so the images do not depend on the folder the test
  // is started in.
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "gallery";
  // The pairs give the theme's index and the name used in the file: 1 is light and 0 is dark.
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto sg = open<FundEntrustSG>("FundEntrustSG", fnd::Value::dictionary({{"stockCode", "000100"}}));
    // The image is taken after the look-up has been answered; before that the fields would be
    // empty and the picture would vary with the timing.
    ASSERT_TRUE(until([&] { return !sg->moneyField()->text().empty(); }));
    sg->amountField()->setText("1000");
    checkGoldenIn(goldens, "FundSubscription_" + themeName);
    // Each page is taken off before the next is opened, so no page of this round stays under way
    // while another is drawn.
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto atone = open<FundAtone>("FundAtone", fnd::Value::dictionary({{"fundCode", "000100"}}));
    ASSERT_TRUE(until([&] { return !atone->availableField()->text().empty(); }));
    atone->sharesField()->setText("500");
    checkGoldenIn(goldens, "FundRedemption_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto offer = open<FundEntrustRG>("FundEntrustRG", fnd::Value::dictionary({{"stockCode", "000600"}}));
    ASSERT_TRUE(until([&] { return !offer->moneyField()->text().empty(); }));
    offer->amountField()->setText("2000");
    checkGoldenIn(goldens, "FundInitialOffer_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    // Stored again in each round, as the form reads the company when it opens.
    trade().setFundCompanyInfo(fnd::Value::dictionary({{"1089", "恒信基金"}, {"1115", "80000003"}}));
    auto form = open<FundOpenForm>("FundOpenForm");
    ASSERT_TRUE(until([&] { return !form->field(3)->text().empty(); }));
    checkGoldenIn(goldens, "FundOpeningForm_" + themeName);
    // Makes the account field editable, which gives the second picture of the same form.
    choose(*form->typeField(), 1);
    form->fundAccountField()->setText("F80000003A1");
    checkGoldenIn(goldens, "FundOpeningFormAdded_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto cash = open<FundOpenForm>("FundOpenForm", fnd::Value::dictionary({{"isFromRIR", true}}));
    // The product data is set after the page is open here; it is needed by agreementSign, which
    // comes later.
    cash->setTTYdata(fnd::Value::dictionary({{"1090", "970001"}, {"1115", "80000003"}, {"1800", "CB970001"}}), 0);
    ASSERT_TRUE(until([&] { return !cash->field(3)->text().empty() && !busy(); }));
    cash->agreementSign();
    // The list of agreements comes from the gateway, and the box is made after its answer.
    ASSERT_TRUE(until([&] { return cash->agreementBox() != nullptr; }));
    checkGoldenIn(goldens, "FundCashAgreements_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto dividend = open<FundDividend>("FundDividend");
    type(*dividend->codeField(), "000100");
    ASSERT_TRUE(until([&] { return !dividend->nameField()->text().empty(); }));
    checkGoldenIn(goldens, "FundDividend_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto shares = open<WTFundListController>("WTFundListController", fnd::Value::dictionary({{"listType", int64_t(1204)}}));
    // Both holdings have to be in the grid before the picture is taken.
    ASSERT_TRUE(until([&] { return shares->stockGridView()->responseData().count() == 2; }));
    checkGoldenIn(goldens, "FundShareList_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto companies = open<FundCompanyTable>("FundCompanyTable");
    ASSERT_TRUE(until([&] { return companies->menuData().size() == 100u; }));
    checkGoldenIn(goldens, "FundCompanyList_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto transfer = open<FundTransfer>("FundTransfer");
    type(*transfer->outCodeField(), "000100");
    type(*transfer->inCodeField(), "000300");
    // The two codes start independent look-ups, so the test waits for the results of both.
    ASSERT_TRUE(until([&] { return !transfer->availableField()->text().empty() && !transfer->inNameField()->text().empty(); }));
    transfer->sharesField()->setText("1000");
    checkGoldenIn(goldens, "FundConversion_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
  // The order query with one order, placed once the pages that show the money have been drawn.
  ASSERT_EQ(send(YRKTradeDataInterface::makeRequestFundTrade("0", "000600", "1500", "", "", "1", "0", "", "0")).kind,
            "success");
  // A round of its own, because the order has changed the user's money and the pictures above show
  // that amount.
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto orders = open<WTFundListDateController>("WTFundListDateController",
                                                 fnd::Value::dictionary({{"listType", int64_t(1202)}}));
    // The one order placed above; the default range of the date page ends today and so includes
    // it.
    ASSERT_TRUE(until([&] { return orders->stockGridView()->responseData().count() == 1; }));
    checkGoldenIn(goldens, "FundOrderQuery_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

}  // namespace WTFundPages_test
}  // namespace yrk::trade_test
