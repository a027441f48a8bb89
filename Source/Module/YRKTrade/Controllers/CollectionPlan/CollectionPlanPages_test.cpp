// The collection-plan pages on the loopback trade gateway's collection-plan desk: the order page
// (look-up, fund account, protocols read and signed, risk re-sends, redemption), the conversion,
// the share query with its assets panel, the two menus' dispatch, and the rules behind them as
// tables; the OTC order page (protocol links, signing, two risk confirmations at levels 1, 2, 3,
// a declined one starting again, a redemption, the opening form for an OTC product), and the OTC
// and collection-plan lists with their withdrawals.

#include <gtest/gtest.h>

#include <map>

#include "CollectionPlanAssets.h"
#include "CollectionPlanDividend.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataInterface.h"
#include "WTDataHelper.h"
#include "WTOTCEntrustController.h"
#include "FundOpenForm.h"
#include "WTFundOpenAgreement.h"
#include "WTUserManagement.h"
#include "CollectionPlanMenus.h"
#include "CollectionPlanTransfer.h"
#include "ProductListPages.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/AlertController.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Render.h"
#include "UIKit/TextView.h"
#include "WTCollectionPlanEntrustController.h"
#include "WTCommonMenuController.h"
#include "WTTradeEntryPages.h"
#include "YRKPageJumpStandIns.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace CollectionPlanPages_test {

using quillon::tradegateway::PlanProduct;
using quillon::tradegateway::TradeGatewayCollectionPlans;

// Fixture for the page tests below. A page is driven through taps and typing, and its effect is
// read in two places: on the page itself and in what the gateway recorded. The helpers that tap or
// type end in settle(), so a test may look at fields, panels and the gateway's records right after
// calling them. What a test changes at the gateway, such as a refusal or a product list, has to be
// set before the step that sends the request concerned.
class CollectionPlanTest : public TradeTabTest {
 protected:
  // Hands out a reference, so setProducts() on it changes what later answers contain, and orders()
  // read after a submit shows what the desk took.
  TradeGatewayCollectionPlans& desk() { return peers.gateway().collectionPlans(); }

  // Logged in, `page` pushed over a plain root.
  template <class Page>
  std::shared_ptr<Page> open(std::shared_ptr<Page> page) {
    // An EXPECT and not an ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning the page cannot do.
    EXPECT_TRUE(logIn());
    // The plain root gives the page something to lie on. A page that closes itself uncovers it,
    // which the tests notice by top() no longer being the page.
    show(CMViewController::create<CMViewController>());
    push(page);
    settle();
    return page;
  }
  // The kind and the code are set before the push, so the page already has them when its view
  // loads and appears. An empty `code` leaves setStockCode uncalled, and the page starts with an
  // empty form.
  std::shared_ptr<WTCollectionPlanEntrustController> openOrder(int64_t kind, const std::string& code = "") {
    auto page = CMViewController::create<WTCollectionPlanEntrustController>();
    page->setEntrustType(kind);
    if (!code.empty()) page->setStockCode(code);
    return open(page);
  }
  // Until every request sent has its answer.
  void settle() {
    // Both conditions are needed: no request may be waiting for its answer, and no queued block
    // may still be about to work on one. The result of until() is dropped, so a wait that runs out
    // is not reported here but shows in the expectations that follow.
    until([&] { return !busy() && fnd::DispatchQueue::allIdle(); }, 30);
    pass(0.5);
  }
  // Finds an open alert by its title and gives null when there is none, so
  // EXPECT_FALSE(panel(...)) also serves to prove that no alert is up.
  std::shared_ptr<ui::AlertPanelView> panel(const std::string& title) const {
    std::shared_ptr<ui::AlertPanelView> found;
    // The loop does not stop at the first match, so with two alerts of one title the last in the
    // order of findAll wins. Titles are shared: "提示信息" heads risk prompts, errors and success
    // notices alike, so tests that must tell them apart read the message too.
    for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
      if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title) found = p;
    return found;
  }
  // Presses a button of one alert and waits for what it sets off. The button is looked for inside
  // the panel, so a view of the page with the same text is not hit. False means the panel or the
  // button was not there or the tap did not land; callers ignore it where the press is mere
  // tidying up.
  bool tapIn(const std::string& title, const std::string& button) {
    auto p = panel(title);
    auto target = p ? ui::test::find(*p, ui::test::Query::withText(button)) : nullptr;
    if (!target || !driver.tap(*target)) return false;
    driver.runUntilIdle();
    settle();
    return true;
  }
  void typeInto(ui::TextField& field, const std::string& text) {
    // Emptied first because typeText adds to what the field holds: typing "1" into "88010" gives
    // "880101", which a later test relies on. The ASSERT below leaves only this helper when it
    // fails, not the calling test.
    field.setText("");
    ASSERT_TRUE(driver.typeText(field, text));
    settle();
  }
  // The result of the tap is not looked at, so a tap that does not land shows only in the
  // expectations after it.
  void tap(ui::View& view) {
    driver.tap(view);
    driver.runUntilIdle();
    settle();
  }
  // Idle comes first so that the row's cells have been laid out before they are asked for. The tap
  // goes to the cell at index 1, the second one, so the row must have at least two.
  void tapRow(WTGridView& grid, int64_t row) {
    driver.runUntilIdle();
    auto cells = grid.listView()->rowCellAt(row);
    ASSERT_TRUE(cells);
    ASSERT_TRUE(driver.tap(*cells->matrixCells()[1]));
    driver.runUntilIdle();
    settle();
  }
  // Ticks, types the amount and submits; the confirmation is then up.
  void fillAndSubmit(WTCollectionPlanEntrustController& page, const std::string& amount) {
    // Redemption pages have no tick box and selectBtn() is null there. A box already ticked is
    // left alone, so a form submitted a second time goes out with its tick unchanged.
    if (page.selectBtn() && !page.selectBtn()->isSelected()) tap(*page.selectBtn());
    page.entrustAmountField()->setText(amount);
    tap(*page.submitBtn());
  }
  // The OTC order page of `kind` (and `code`), as the OTC menu and the fast-trading jump open it.
  std::shared_ptr<WTOTCEntrustController> openOTC(int64_t kind, const std::string& code = "") {
    // Built by class name and an argument dictionary, the way a menu does it, and cast back to the
    // concrete type. Unlike in openOrder(), the code is handed over even when it is empty.
    auto page = std::dynamic_pointer_cast<WTOTCEntrustController>(
        WTMenuBases::page("WTOTCEntrustController", fnd::Value::dictionary({{"entrustType", kind}, {"stockCode", code}})));
    EXPECT_TRUE(page);
    return open(page);
  }
  // The bodies the gateway took of `function`, in order.
  std::vector<std::string> bodies(int function) {
    // Oldest first, so back() is the latest request. Comparing size() before and after a step
    // tells whether that step sent anything.
    std::vector<std::string> out;
    for (const auto& c : peers.gateway().checks())
      if (c.function == function) out.push_back(c.actual);
    return out;
  }
  static std::string day(int32_t offset) {
    std::string out;
    // Drops the dashes, leaving the bare digits in which the list requests carry their dates. An
    // offset of 0 is today, -7 the day a week ago.
    for (char c : WTDataHelper::getDateSinceToday(offset))
      if (c != '-') out += c;
    return out;
  }
  // The list page of `className` and `listType`, shown with its first page answered.
  ui::ViewControllerPtr openList(const char* className, int32_t listType, int function) {
    // Counted before the page is built, because the page sends its request as it appears. The wait
    // below then needs one body more than before, so an earlier request of the same function
    // cannot satisfy it. The caller must have logged in and shown a root, and pops the page
    // itself.
    const size_t before = bodies(function).size();
    auto page = WTMenuBases::page(className, fnd::Value::dictionary({{"listType", int64_t(listType)}}));
    push(page);
    EXPECT_TRUE(until([&] { return bodies(function).size() > before && !busy(); })) << listType;
    return page;
  }
  void expectChecksPass() {
    // Goes over all the requests recorded since the test began, so it belongs at the end of a
    // test. A failing one prints its function, the problem found and the body sent.
    for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem << "\n" << c.actual;
  }
};

// Follows one order from the typed code to the closing of the page. Confirming does two things in
// a row: the product's protocols are signed for the account, then the order is sent, and the form
// empties once the contract number is in.
TEST_F(CollectionPlanTest, ASubscriptionReadsAndSignsTheProtocolsThenPlacesTheOrder) {
  auto page = openOrder(WTCollectionPlanEntrustController::kSubscribe);
  EXPECT_EQ(page->title(), "产品认购");
  EXPECT_EQ(page->submitBtn()->currentTitle(), "认购");
  // The subscription form ends 55 points lower than the redemption form, whose list starts at 272,
  // since a redemption has neither the tick box nor the protocol links.
  EXPECT_EQ(page->listFrame().y(), 327);
  // The offering products under the form.
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 1; }));

  // The sixth character completes the code and sets off the look-up, which fills the name, the
  // value, the company code and the available funds and lays out the protocol links.
  typeInto(*page->productCodeField(), "880101");
  EXPECT_EQ(page->productNameField()->text(), "回环稳健1号");
  EXPECT_EQ(page->productValueField()->text(), "1.0000");
  EXPECT_EQ(page->fundcode(), "HY01");
  EXPECT_EQ(page->availableFundsField()->text(), "100000.00");
  // The look-up also leaves the product in the shared trade data, outside the page. The fund
  // opening form shows its company from the same dictionary.
  EXPECT_EQ(DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().fundCompanyInfo()["2363"].stringValue(),
            "回环稳健1号");
  ASSERT_EQ(page->protocolLinks().size(), 2u);
  EXPECT_EQ(page->protocolLinks()[0]->tag(), 1000);
  EXPECT_EQ(page->protocolLinks()[0]->frame().origin, (gfx::Point{15, 229}));
  // The links stand in one row with 10 points between them: the second begins where the first,
  // placed at x 15, ends, plus that gap, so its place depends on the width of the first title.
  EXPECT_EQ(page->protocolLinks()[1]->frame().x(), 15 + page->protocolLinks()[0]->frame().width() + 10);

  // A text protocol is asked and shown in the text alert; a web one opens its page.
  tap(*page->protocolLinks()[0]);
  auto text = ui::test::findAll(ui::test::Query::ofClass("TextView"));
  // Exactly one text view proves that the protocol's text came up in the alert and was not drawn
  // on the page as well.
  ASSERT_EQ(text.size(), 1u);
  EXPECT_NE(std::static_pointer_cast<ui::TextView>(text[0])->text().find("集合资产管理计划"), std::string::npos);
  ASSERT_TRUE(driver.answerAlert("返回"));
  settle();
  tap(*page->protocolLinks()[1]);
  auto web = topAs<WTprotocolContent>();
  ASSERT_TRUE(web);
  EXPECT_EQ(web->URLInfo()[3], "https://127.0.0.1/protocols/risk.html");
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  // The box must be ticked first.
  page->entrustAmountField()->setText("5000");
  // Code and amount are both in place, so the unticked box is all that is left to object to. The
  // single order counted further down also shows that this attempt sent none.
  tap(*page->submitBtn());
  EXPECT_TRUE(alertSays("请仔细阅读并接受相关条款"));
  tapIn("提示信息", "确定");

  fillAndSubmit(*page, "5000");
  auto confirm = panel("交易确认");
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->message(),
            "产品代码：880101\n产品名称：回环稳健1号\n产品净值：1.0000\n可用资金：100000.00\n认购金额：5000\n是否交易？");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  // The signature is recorded under the account "880001" and names the product. It has to be there
  // before the order goes out.
  EXPECT_EQ(desk().signedProducts("880001"), std::vector<std::string>{"880101"});
  ASSERT_EQ(desk().orders().size(), 1u);
  // The order kind as sent: "1" for a purchase, "2" for a subscription, "3" for a redemption, as
  // the tests of the three kinds show. The numbers do not follow the order of the menu rows.
  EXPECT_EQ(desk().orders()[0].kind, "2");
  EXPECT_EQ(desk().orders()[0].riskLevel, "1");
  EXPECT_TRUE(alertSays("委托请求提交成功。合同号为：" + desk().orders()[0].entrustNumber));
  EXPECT_EQ(page->productCodeField()->text(), "");
  EXPECT_TRUE(page->protocolLinks().empty());
  expectChecksPass();
  // The notice's button takes the page away.
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_NE(top(), page);
}

// The risk level as state of the page: it starts at 1, rises with each prompt, survives an order
// that failed on the way and falls back to 1 once a contract number arrives.
TEST_F(CollectionPlanTest, RiskPromptsRaiseTheLevelAndAFailedOrderKeepsItWithTheForm) {
  auto page = openOrder(WTCollectionPlanEntrustController::kPurchase);
  typeInto(*page->productCodeField(), "880103");
  ASSERT_EQ(page->productNameField()->text(), "回环进取3号");
  EXPECT_TRUE(page->noNeedToProtocol());
  fillAndSubmit(*page, "2000");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  // No protocol: nothing signed, the order went at level 1 and the counter asked.
  EXPECT_TRUE(desk().signedProducts("880001").empty());
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_TRUE(alertSays(TradeGatewayCollectionPlans::kRiskMessage));
  // The level is already 2 while the prompt is still up. It is raised when the counter asks, not
  // when the user agrees, so declining has to put it back.
  EXPECT_EQ(page->riskgrade(), 2);

  // The line drops the re-send: the error shows, the form and the level stay.
  peers.gateway().refuseNext(12850, "-99", "系统繁忙");
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_TRUE(alertSays("系统繁忙"));
  tapIn("提示信息", "确定");
  EXPECT_EQ(page->riskgrade(), 2);
  EXPECT_EQ(page->productCodeField()->text(), "880103");
  EXPECT_EQ(page->entrustAmountField()->text(), "2000");

  // Sending it again repeats the accepted level; one more prompt, then the contract.
  tap(*page->submitBtn());
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // In order: the first order at 1, the re-send at 2 that was dropped, the same order submitted
  // again at 2, and the re-send at 3 after the second prompt, which is accepted.
  EXPECT_EQ(sent(12850, "1396"), (std::vector<std::string>{"1", "2", "2", "3"}));
  for (const auto& o : desk().orders()) {
    EXPECT_EQ(o.code, "880103");
    EXPECT_EQ(o.amount, "2000");
    EXPECT_EQ(o.kind, "1");
  }
  EXPECT_FALSE(desk().orders().back().entrustNumber.empty());
  EXPECT_EQ(page->riskgrade(), 1);
  EXPECT_EQ(page->productCodeField()->text(), "");
  expectChecksPass();
}

// The raised level belongs to one exact order. Declining the prompt drops it, and so does a
// changed amount after a failure; otherwise an order would go out with a level the user accepted
// for a different one.
TEST_F(CollectionPlanTest, DecliningAPromptAndChangingTheOrderStartAgainAtLevelOne) {
  auto page = openOrder(WTCollectionPlanEntrustController::kPurchase);
  typeInto(*page->productCodeField(), "880103");
  fillAndSubmit(*page, "2000");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_EQ(page->riskgrade(), 1);
  // productCode() is the page's copy of the order being sent, not the text of the field. Declining
  // empties the copy, while the form keeps its input and can be submitted again without typing the
  // code.
  EXPECT_TRUE(page->productCode().empty());
  // The form stayed; the next order goes at level 1 with the form's amount.
  page->entrustAmountField()->setText("3000");
  tap(*page->submitBtn());
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // A failed order whose amount is then changed does not reuse the level of the old one.
  peers.gateway().refuseNext(12850, "-99", "系统繁忙");
  // This agreement sends 3000 at level 3, the request that was just set to be refused. The tap
  // after it closes the error, which carries the same title.
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  tapIn("提示信息", "确定");
  page->entrustAmountField()->setText("4000");
  tap(*page->submitBtn());
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  std::vector<std::string> amounts;
  const auto levels = sent(12850, "1396");
  const auto sentAmounts = sent(12850, "1040");
  // Both lists come from the same requests in the same order, so equal indexes belong to one order
  // and can be joined as amount@level.
  for (size_t i = 0; i < levels.size(); ++i) amounts.push_back(sentAmounts[i] + "@" + levels[i]);
  // The prompt for 2000 is declined, so 3000 begins at 1 again and climbs to 3, where it is
  // refused. The change to 4000 resets the level once more, although 3000 had reached 3.
  EXPECT_EQ(amounts, (std::vector<std::string>{"2000@1", "3000@1", "3000@2", "3000@3", "4000@1"}));
}

// The way to a missing fund account and back: offer, agreement, opening form. The order page stays
// on the stack underneath and keeps the code, which lets it repeat the look-up when it reappears.
TEST_F(CollectionPlanTest, ACompanyWithoutFundAccountLeadsToTheAgreementAndTheOpeningForm) {
  auto page = openOrder(WTCollectionPlanEntrustController::kPurchase);
  // The agreement names the broker of the affiliated broker's phone registration.
  WTUserManagement::saveMobileAccountInfo(phone("衡远证券", "13900139000", "135790"));
  typeInto(*page->productCodeField(), "880201");
  ASSERT_TRUE(panel("温馨提示"));
  EXPECT_EQ(panel("温馨提示")->message(), "您尚未开通理财产品，请点“开户”按钮进入开户流程。");
  ASSERT_TRUE(tapIn("温馨提示", "开户"));
  auto agreement = panel("风险提示协议");
  ASSERT_TRUE(agreement);
  EXPECT_EQ(agreement->message(), WTFundOpenAgreement::message("衡远证券"));
  ASSERT_TRUE(tapIn("风险提示协议", "同意"));
  EXPECT_EQ(topName(), "FundOpenForm");
  // The form opens for a collection plan: it names the plan's management company.
  auto form = topAs<FundOpenForm>();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->opener(), FundOpenForm::Opener::CollectionPlan);
  settle();
  EXPECT_EQ(form->companyField()->text(), trade().fundCompanyInfo()["2364"].stringValue());
  // The line above would also hold if both sides were empty; this one rules that out.
  EXPECT_FALSE(form->companyField()->text().empty());
  EXPECT_EQ(page->stockCode(), "880201");
  // The company code is left in the shared data next to the name. It differs from the "HY01" of
  // the other products, which is why the account has no fund account there.
  EXPECT_EQ(trade().fundCompanyInfo()["6003"].stringValue(), "HY02");
  // Coming back looks the product up again.
  const size_t before = peers.gateway().receivedCount(12848);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  settle();
  EXPECT_EQ(peers.gateway().receivedCount(12848), before + 1);

  // "取消" in the offer empties the form; an unknown code tells there is nothing to open.
  tapIn("温馨提示", "取消");
  EXPECT_EQ(page->productCodeField()->text(), "");
  typeInto(*page->productCodeField(), "123456");
  EXPECT_TRUE(alertSays("未获取到开户信息！"));
}

// Two pages in a row: the share query with its panel and holdings, then the redemption opened from
// a tapped holding, which arrives with the code filled in and already looked up.
TEST_F(CollectionPlanTest, TheShareQueryShowsTheCapitalAndRedeemsAHolding) {
  auto page = open(CMViewController::create<WTCollectionPlanAssetQueryController>());
  EXPECT_EQ(page->title(), "份额查询");
  EXPECT_EQ(page->headerKey(), "12855");
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2; }));
  // One cell per capital column, the renminbi record's figures, the currency by name.
  const auto& items = page->assetsTable()->assetsItems();
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0]->titleLab()->text(), "币种:");
  // Cells stand two to a row. Half of 375 is 187.5, cut to 187, so the second cell starts at 187
  // and is 187 wide, leaving the last point of the width unused.
  EXPECT_EQ(items[1]->frame(), (gfx::Rect{187, 0, 187, 28}));
  // At 375 wide: the panel over the top 170 points, the holdings down to the bottom of the page.
  EXPECT_EQ(page->assetsTable()->frame(), (gfx::Rect{0, 0, 375, 170}));
  EXPECT_EQ(page->stockGridView()->frame(), (gfx::Rect{0, 170, 375, 667 - 44 - 20 - 170}));
  // The last record of the capital reply stays (the gateway lists renminbi first, then the others).
  EXPECT_EQ(page->capitalDict().count(), 1u);
  // The records of the reply are written over one another, so the figures on show are those of the
  // last currency, the Hong Kong dollar, although renminbi came first.
  EXPECT_EQ(items[0]->valueLab()->text(), "港币");
  EXPECT_TRUE(page->assetsTable()->currencySegmentCtrl()->isHidden());

  tapRow(*page->stockGridView(), 0);
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_NE(panel("提示信息")->message().find("产品代码:880102\n"), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "赎回"));
  auto order = topAs<WTCollectionPlanEntrustController>();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->title(), "产品赎回");
  EXPECT_EQ(order->productCodeField()->text(), "880102");
  EXPECT_EQ(order->availableFundsLabel()->text(), "可赎份额");
  EXPECT_EQ(order->availableFundsField()->text(), "90000.00");
  // No tick box and no links on a redemption, so the order can be submitted as soon as the amount
  // is in.
  EXPECT_FALSE(order->selectBtn());
  EXPECT_EQ(order->listFrame().y(), 272);
  EXPECT_TRUE(order->protocolLinks().empty());
  order->entrustAmountField()->setText("1000");
  tap(*order->submitBtn());
  // Only the amount's caption follows the kind ("赎回份额"); the available shares still appear after
  // "可用资金", as they do for money.
  EXPECT_NE(panel("交易确认")->message().find("可用资金：90000.00\n赎回份额：1000\n"), std::string::npos);
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  ASSERT_EQ(desk().orders().size(), 1u);
  EXPECT_EQ(desk().orders()[0].kind, "3");
  // A code typed by hand (or handed over) carries no callback mark.
  EXPECT_EQ(desk().orders()[0].callback, "");
  EXPECT_FALSE(desk().orders()[0].entrustNumber.empty());
  expectChecksPass();
}

// A refused capital is not reported: the cells keep their titles with empty values and the
// holdings are asked all the same; a refused holdings page shows the counter's text.
TEST_F(CollectionPlanTest, TheShareQueryWhenTheCapitalAndTheHoldingsAreRefused) {
  // Both refusals are armed before the page opens, because it sends its two requests as it
  // appears.
  peers.gateway().refuseNext(11104, "-1", "资金查询暂不可用");
  peers.gateway().refuseNext(12854, "-2", "份额查询暂不可用");
  auto page = open(CMViewController::create<WTCollectionPlanAssetQueryController>());
  ASSERT_TRUE(until([&] { return alertSays("份额查询暂不可用"); }));
  EXPECT_FALSE(alertSays("资金查询暂不可用"));
  ASSERT_EQ(bodies(11104).size(), 1u);
  // The literal is split after \x01 on purpose. A hex escape takes in all hex digits that follow,
  // so "\x011234" would be read as one escape and not as the separator followed by 1234. The other
  // bodies in these tests are split for the same reason.
  EXPECT_NE(bodies(11104)[0].find("1028=\x01" "1234=1\x01"), std::string::npos);
  ASSERT_EQ(bodies(12854).size(), 1u);
  // The request for the first page, without product or company. That it was sent at all shows that
  // the holdings do not depend on the capital having succeeded.
  EXPECT_NE(bodies(12854)[0].find("1206=0\x01" "1277=15\x01" "6002=\x01" "6003=\x01" "2315=2\x01"), std::string::npos);
  const auto& items = page->assetsTable()->assetsItems();
  ASSERT_EQ(items.size(), 7u);
  for (const auto& item : items) {
    EXPECT_FALSE(item->titleLab()->text().empty());
    EXPECT_EQ(item->valueLab()->text(), "") << item->titleLab()->text();
  }
  EXPECT_EQ(page->stockGridView()->responseData().count(), 0u);
}

// Picking from the list differs from typing the code: the row's own callback mark travels with the
// order. Row 1 is the holding of 880101, so the mark is CB880101.
TEST_F(CollectionPlanTest, PickingAHoldingInTheRedemptionListCarriesItsCallbackMark) {
  auto page = openOrder(WTCollectionPlanEntrustController::kRedeem);
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2; }));
  tapRow(*page->stockGridView(), 1);
  EXPECT_EQ(page->productCodeField()->text(), "880101");
  EXPECT_EQ(page->callback(), "CB880101");
  page->entrustAmountField()->setText("500");
  tap(*page->submitBtn());
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  ASSERT_EQ(desk().orders().size(), 1u);
  EXPECT_EQ(desk().orders()[0].callback, "CB880101");
  expectChecksPass();
}

TEST_F(CollectionPlanTest, TheConversionLooksBothProductsUpAndRepeatsAtTheRaisedLevel) {
  auto products = TradeGatewayCollectionPlans::demoProducts();
  // Looped by reference so that the list itself changes. With the incoming product at grade 2, a
  // conversion at level 1 is questioned and one at level 2 goes through, which gives exactly one
  // prompt.
  for (auto& p : products)
    if (p.code == "880101") p.riskGrade = 2;
  // The desk answers from the list it was given, so the changed copy has to be handed back before
  // the page asks.
  desk().setProducts(products);
  auto page = open(CMViewController::create<CollectionPlanTransfer>());
  EXPECT_EQ(page->title(), "集合计划转换");
  // The list under the form uses function 12854 too. Its answer must be in before the requests are
  // counted below, or the look-up could not be told from it.
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2; }));
  EXPECT_EQ(page->stockGridView()->frame(), (gfx::Rect{0, 410, 375, 667 - 410 - 44 - 20}));

  // Seven characters pasted while editing: the first six are looked up once.
  const size_t before = peers.gateway().receivedCount(12854);
  // The field must be in editing for the paste to pass through its input handling, which is what
  // cuts the text to six characters and starts the look-up.
  ASSERT_TRUE(page->tx0()->becomeFirstResponder());
  ui::Pasteboard::generalPasteboard().setString("8801021");
  ASSERT_TRUE(page->tx0()->paste());
  settle();
  EXPECT_EQ(page->tx0()->text(), "880102");
  EXPECT_EQ(peers.gateway().receivedCount(12854), before + 1);
  EXPECT_EQ(page->tx2()->text(), "回环增利2号");
  EXPECT_EQ(page->tx9()->text(), "90000.00");
  // Market value less cost: 111105.00 − 90000.00 × 1.1000 = 111105.00 − 99000.00 = 12105.00, the
  // figure the next test spells out.
  EXPECT_EQ(page->tx8()->text(), CollectionPlanTransfer::profitText("111105.00", "90000.00", "1.1000"));
  EXPECT_EQ(page->companyCode(), "HY01");
  typeInto(*page->tx3(), "880101");
  EXPECT_EQ(page->tx4()->text(), "回环稳健1号");
  // Looking up the incoming product must leave the company of the outgoing one in place; the
  // conversion request carries a single company for both.
  EXPECT_EQ(page->companyCode(), "HY01");
  typeInto(*page->tx6(), "100.5");

  tap(*page->confirmBtn());
  ASSERT_TRUE(panel("开放式基金转换确认信息"));
  EXPECT_EQ(panel("开放式基金转换确认信息")->message(), "转出代码：880102\n转入代码：880101\n转换份额：100.5\n   是否交易？\n");
  ASSERT_TRUE(tapIn("开放式基金转换确认信息", "确定"));
  EXPECT_TRUE(alertSays(TradeGatewayCollectionPlans::kConversionRiskMessage));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_TRUE(alertSays("转换委托已提交"));
  // A copy taken after both rounds; within this test the name hides the fixture's sent().
  const auto sent = desk().conversions();
  ASSERT_EQ(sent.size(), 2u);
  // Redemption mark and risk level of both requests. The first carries "2" at level 1; the repeat
  // after the prompt leaves the mark empty and goes at level 2.
  EXPECT_EQ(sent[0].redemption + "/" + sent[0].riskLevel, "2/1");
  EXPECT_EQ(sent[1].redemption + "/" + sent[1].riskLevel, "/2");
  // Joined into one text to compare four fields at once: 880102, HY01, 880101 and 100.5. The
  // repeat must name the same conversion as the first request.
  for (const auto& c : sent) EXPECT_EQ(c.outCode + c.company + c.inCode + c.shares, "880102HY01880101100.5");
  EXPECT_EQ(page->tx0()->text(), "");
  expectChecksPass();
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_NE(top(), page);
}

// Giving the conversion up at the risk prompt sends nothing more and empties the codes, the names
// and the shares; the holding's figures stay, as they do when the page is left.
TEST_F(CollectionPlanTest, DecliningTheConversionRiskEmptiesTheCodesNamesAndShares) {
  auto products = TradeGatewayCollectionPlans::demoProducts();
  for (auto& p : products)
    if (p.code == "880101") p.riskGrade = 2;
  desk().setProducts(products);
  auto page = open(CMViewController::create<CollectionPlanTransfer>());
  typeInto(*page->tx0(), "880102");
  typeInto(*page->tx3(), "880101");
  typeInto(*page->tx6(), "100");
  tap(*page->confirmBtn());
  ASSERT_TRUE(tapIn("开放式基金转换确认信息", "确定"));
  ASSERT_TRUE(alertSays(TradeGatewayCollectionPlans::kConversionRiskMessage));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  // One conversion in the desk's record is the attempt that was questioned. Declining must not add
  // a second.
  EXPECT_EQ(desk().conversions().size(), 1u);
  for (const auto& f : {page->tx0(), page->tx2(), page->tx1(), page->tx3(), page->tx4(), page->tx6()})
    EXPECT_EQ(f->text(), "") << f->identifier();
  // tx7, tx8 and tx9 hold the holding's value, profit and shares. They are not among the fields
  // emptied, so they still show 880102 while its code is gone.
  EXPECT_EQ(page->tx7()->text(), "111105.00");
  EXPECT_EQ(page->tx8()->text(), "12105.00");
  EXPECT_EQ(page->tx9()->text(), "90000.00");
  EXPECT_EQ(top(), page);

  // Leaving: the same fields go, and the page is back at its top.
  typeInto(*page->tx0(), "880102");
  typeInto(*page->tx3(), "880101");
  // Scrolled down first, as otherwise the offset of 0 expected after leaving would prove nothing.
  page->findView()->setContentOffset({0, 120});
  // Covering the page with another counts as leaving it; it does not have to be popped for the
  // fields to be emptied.
  push(CMViewController::create<CMViewController>());
  driver.runUntilIdle();
  for (const auto& f : {page->tx0(), page->tx2(), page->tx1(), page->tx3(), page->tx4(), page->tx6()})
    EXPECT_EQ(f->text(), "") << f->identifier();
  EXPECT_EQ(page->tx9()->text(), "90000.00");
  EXPECT_EQ(page->findView()->contentOffset(), (gfx::Point{0, 0}));
}

// Two kinds of failure: what the form itself objects to before anything is sent, and what the
// counter refuses after the confirmation. Neither may cost the user the input.
TEST_F(CollectionPlanTest, AFailedConversionKeepsTheFormAndChecksComeOneAtATime) {
  auto page = open(CMViewController::create<CollectionPlanTransfer>());
  struct Case {
    const char* out;
    const char* in;
    const char* shares;
    const char* message;
  };
  // The cases follow the order of the checks: outgoing code, incoming code, shares, with an empty
  // code told apart from a short one. In each case the fields before the faulty one are valid. The
  // messages begin with two spaces, which are part of the text compared.
  const Case cases[] = {
      {"", "880101", "1", "  转出产品代码必须填写。"},         {"88010", "880101", "1", "  转出产品代码必须为完整的6位。"},
      {"880102", "", "1", "  转入产品代码必须填写。"},         {"880102", "8801", "1", "  转入产品代码必须为完整的6位。"},
      {"880102", "880101", "", "  转换份额必须填写。"},
  };
  for (const auto& c : cases) {
    page->tx0()->setText(c.out);
    page->tx3()->setText(c.in);
    page->tx6()->setText(c.shares);
    tap(*page->confirmBtn());
    auto p = panel("提示信息");
    ASSERT_TRUE(p) << c.message;
    EXPECT_EQ(p->message(), c.message);
    // Closed before the next case, so that its panel() cannot find the alert of this one.
    tapIn("提示信息", "返回");
  }
  typeInto(*page->tx0(), "880102");
  typeInto(*page->tx3(), "880101");
  // Far more than the 90000.00 shares held. The form does not compare the two; the counter does,
  // after the confirmation, and its refusal leaves the codes, the names and the shares as they
  // were.
  page->tx6()->setText("99999999");
  tap(*page->confirmBtn());
  ASSERT_TRUE(tapIn("开放式基金转换确认信息", "确定"));
  EXPECT_TRUE(alertSays("可转份额不足"));
  EXPECT_EQ(page->tx0()->text(), "880102");
  EXPECT_EQ(page->tx3()->text(), "880101");
  EXPECT_EQ(page->tx6()->text(), "99999999");
  EXPECT_EQ(page->tx2()->text(), "回环增利2号");
}

// The list under each form fills what the form leaves, down to the tab bar; on a screen too short
// for that it keeps a strip of 110 points at screen height − 174. Editing the conversion's shares
// lifts the page by 160 points on screens under 568 high, by 80 on the others.
TEST_F(CollectionPlanTest, TheListsUnderTheFormsFitTheScreenAndTheSharesLiftTheConversion) {
  struct Case {
    gfx::Size screen;
    int64_t kind;  // 0: the conversion
    gfx::Rect grid;
    double lift;
  };
  // What remains under a form is the height less the form and 64 points. At 667 that is 276, 331
  // and 193. At 480 the purchase leaves 89 and the conversion 6, both under 110, so they get the
  // strip at 306, while the redemption's 144 still fits. At 568 the conversion leaves 94 and gets
  // the strip at 394; its lift is 80, since 568 is not under 568.
  const Case cases[] = {
      {{375, 667}, WTCollectionPlanEntrustController::kSubscribe, {0, 327, 375, 667 - 327 - 44 - 20}, 0},
      {{375, 667}, WTCollectionPlanEntrustController::kRedeem, {0, 272, 375, 667 - 272 - 44 - 20}, 0},
      {{375, 667}, 0, {0, 410, 375, 667 - 410 - 44 - 20}, 80},
      {{320, 480}, WTCollectionPlanEntrustController::kPurchase, {0, 480 - 174, 320, 110}, 0},
      {{320, 480}, WTCollectionPlanEntrustController::kRedeem, {0, 272, 320, 480 - 272 - 44 - 20}, 0},
      {{320, 480}, 0, {0, 480 - 174, 320, 110}, 160},
      {{320, 568}, 0, {0, 568 - 174, 320, 110}, 80},
  };
  ASSERT_TRUE(logIn());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.screen.width)) + "x" + std::to_string(int(c.screen.height)) + " kind " +
                 std::to_string(c.kind));
    // Set before the root is shown, because the pages take their frames from the screen when they
    // are built.
    ui::Screen::setMetrics(c.screen, 1);  // the fixture puts the screen back
    show(CMViewController::create<CMViewController>());
    if (c.kind != 0) {
      auto page = CMViewController::create<WTCollectionPlanEntrustController>();
      page->setEntrustType(c.kind);
      push(page);
      settle();
      EXPECT_EQ(page->stockGridView()->frame(), c.grid);
      continue;
    }
    auto page = CMViewController::create<CollectionPlanTransfer>();
    push(page);
    settle();
    EXPECT_EQ(page->stockGridView()->frame(), c.grid);
    EXPECT_EQ(page->findViewDict()["Default"].objectAs<ui::ScrollView>(), page->findView());
    // Measured before editing starts, so the lift is a difference and does not depend on where the
    // navigation places the page.
    const double top = page->view()->frame().y();
    ASSERT_TRUE(page->tx6()->becomeFirstResponder());
    EXPECT_TRUE(until([&] { return page->view()->frame().y() == top - c.lift; }));
    page->tx6()->resignFirstResponder();
    // The page must come back to the very place it started from, not merely move down by some
    // amount.
    EXPECT_TRUE(until([&] { return page->view()->frame().y() == top; }));
  }
}

TEST_F(CollectionPlanTest, TheMenusOpenThePageOfEachTitle) {
  EXPECT_TRUE(logIn());
  struct Expect {
    const char* title;
    const char* page;
    const char* key;
    int64_t number;
  };
  // Walks one menu from its first row to one past its last. Each row is tapped, the page on top is
  // compared by class name and then by the number it was given, and the stack is popped back to
  // the menu. An ASSERT that fails in here ends this walk, not the test.
  auto walk = [&](auto menu, const std::vector<Expect>& expected) {
    show(menu);
    ASSERT_EQ(menu->menuData().size(), expected.size());
    for (size_t row = 0; row < expected.size(); ++row) {
      const Expect& e = expected[row];
      EXPECT_EQ(menu->menuData()[row], e.title);
      // The row is tapped as a person would: the table's cell reaches the menu's dispatch.
      auto cell = ui::test::find(*menu->menuTableView(), ui::test::Query::withText(e.title));
      ASSERT_TRUE(cell) << e.title;
      // Noted before the tap, because the share query sends both requests as soon as it opens.
      const size_t capitalAsked = bodies(11104).size(), holdingsAsked = bodies(12854).size();
      ASSERT_TRUE(driver.tap(*cell)) << e.title;
      driver.runUntilIdle();
      EXPECT_EQ(topName(), e.page) << e.title;
      // The number is read where the opened page keeps it, which depends on its type. A page that
      // fits none of these branches is compared by class name alone, and so the empty key and the
      // 0 in the tables below are mere fillers for such rows.
      if (auto standIn = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(top())) {
        EXPECT_EQ(standIn->arguments()[e.key].intValue(), e.number) << e.title;
      } else if (auto order = topAs<WTCollectionPlanEntrustController>()) {
        EXPECT_EQ(order->entrustType(), e.number);
        EXPECT_EQ(order->title(), WTCollectionPlanEntrustController::kindOf(e.number).title);
      } else if (auto shares = topAs<WTCollectionPlanAssetQueryController>()) {
        EXPECT_EQ(shares->listType(), e.number);
        // The share query asks the capital, then the first page of the holdings.
        if (e.number == WTCollectionPlanAssetQueryController::kShares) {
          // The gateway keeps the body before it answers: waited for until the rows are in.
          EXPECT_TRUE(until([&] {
            return bodies(12854).size() > holdingsAsked && shares->stockGridView()->responseData().count() == 2 &&
                   !busy();
          }));
          // Exactly one capital request for one opening of the page; the earlier rows of the menu
          // must not count towards it.
          EXPECT_EQ(bodies(11104).size(), capitalAsked + 1);
          EXPECT_EQ(shares->stockGridView()->responseData().count(), 2u);
        }
      } else if (auto list = topAs<WTFundListController>()) {
        EXPECT_EQ(list->listType(), e.number) << e.title;
      } else if (auto dated = topAs<WTFundListDateController>()) {
        EXPECT_EQ(dated->listType(), e.number) << e.title;
      }
      // The menu is the root, so popping to it uncovers the menu for the next row. What the closed
      // page still had under way is waited out before the next counts are taken.
      shell->nav->popToRootViewController(false);
      driver.runUntilIdle();
      settle();
    }
    // Past the end: nothing.
    menu->didClickMenuAtRow(int32_t(expected.size()));
    driver.runUntilIdle();
    EXPECT_EQ(top(), menu);
  };
  // Here number and row run in step, from 1500 in row 0 to 1509 in row 9. The dividend and
  // conversion rows are the exception and pass no number.
  walk(CMViewController::create<CollectionPlanMenu>(),
       {{"产品查询", "WTCollectionPlanListController", "listType", 1500},
        {"产品认购", "WTCollectionPlanEntrustController", "", 1501},
        {"产品申购", "WTCollectionPlanEntrustController", "", 1502},
        {"产品赎回", "WTCollectionPlanEntrustController", "", 1503},
        {"份额查询", "WTCollectionPlanAssetQueryController", "", 1504},
        {"分红方式设置", "WTCollectionPlanDividend", "", 0},
        {"集合计划转换", "CollectionPlanTransfer", "", 0},
        {"历史委托查询", "WTCollectionPlanListDateController", "listType", 1507},
        {"成交查询", "WTCollectionPlanListDateController", "listType", 1508},
        {"当日委托/撤单", "WTCollectionPlanListController", "listType", 1509}});
  // Number and row do not run in step here: row 1 passes 1302, row 2 passes 1301 and row 4 passes
  // 1305. That is why the dispatch goes by title and cannot be worked out from the row.
  walk(CMViewController::create<OTCMenu>(), {{"产品查询", "WTOTCListController", "listType", 1300},
                                             {"产品认购", "WTOTCEntrustController", "entrustType", 1302},
                                             {"资金份额", "WTOTCAssetQueryController", "listType", 1301},
                                             {"当日委托查询", "WTOTCListController", "listType", 1308},
                                             {"OTC撤单", "WTOTCListController", "listType", 1305},
                                             {"历史委托查询", "WTOTCListDateController", "listType", 1309},
                                             {"历史成交查询", "WTOTCListDateController", "listType", 1307}});
  // Titles the rows do not carry are still known to the table.
  for (const char* t : {"OTC申购", "OTC赎回", "当日成交查询"}) {
    bool known = false;
    for (const auto& e : OTCMenu::dispatch()) known = known || std::string(e.title) == t;
    EXPECT_TRUE(known) << t;
  }
}

// Checks the way in from the trade home by building the page registered under each title, then the
// rule for a menu's own title: one set beforehand stays, an unset one becomes the default.
TEST_F(CollectionPlanTest, TheTradeHomeOpensTheMenusWhichKeepAGivenTitle) {
  std::map<std::string, std::string> pages;
  for (const auto& p : WTCommonMenuController::menuPages()) pages[p.title] = p.className;
  EXPECT_TRUE(YRKTradePages::make(pages["集合计划"])->isKindOf("CollectionPlanMenu"));
  EXPECT_TRUE(YRKTradePages::make(pages["理财产品"])->isKindOf("OTCMenu"));
  auto plain = show(CMViewController::create<OTCMenu>());
  EXPECT_EQ(plain->title(), "券商理财");
  auto titled = CMViewController::create<CollectionPlanMenu>();
  // Set before the menu is shown, since its own title is filled in while the menu loads and only
  // where none is there yet.
  titled->setTitle("资管产品");
  show(titled);
  EXPECT_EQ(titled->title(), "资管产品");
  EXPECT_EQ(show(CMViewController::create<CollectionPlanMenu>())->title(), "集合计划");
}

TEST_F(CollectionPlanTest, GoldensOfTheOrderConversionShareQueryAndMenus) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme belongs to a shared manager and would outlive the test. This object puts the earlier
  // one back when the test ends, also when an ASSERT ends it early.
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "gallery";
  auto check = [&](const std::string& name) {
    // The picture is taken only after the answers are in and some further time has passed, so that
    // no half-filled or moving page is compared.
    settle();
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / (name + ".png"), 8, 0.01)) << name;
  };
  ASSERT_TRUE(logIn());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    show(CMViewController::create<CollectionPlanMenu>());
    check("CollectionPlanMenu_" + themeName);
    show(CMViewController::create<OTCMenu>());
    check("OTCMenu_" + themeName);

    auto order = CMViewController::create<WTCollectionPlanEntrustController>();
    order->setEntrustType(WTCollectionPlanEntrustController::kSubscribe);
    // With the code set beforehand the page looks the product up as it appears, so the picture has
    // the name, the funds and the protocol links without any typing.
    order->setStockCode("880101");
    show(CMViewController::create<CMViewController>());
    push(order);
    settle();
    ASSERT_EQ(order->protocolLinks().size(), 2u);
    tap(*order->selectBtn());
    order->entrustAmountField()->setText("5000");
    check("CollectionPlanSubscription_" + themeName);

    // Pushed on top of the order page, which is not popped. The show() at the start of the next
    // theme replaces the whole stack.
    auto transfer = CMViewController::create<CollectionPlanTransfer>();
    push(transfer);
    settle();
    typeInto(*transfer->tx0(), "880102");
    typeInto(*transfer->tx3(), "880101");
    transfer->tx6()->setText("1000");
    // Editing the shares lifts the page, so the field gives up the focus and the form is pictured
    // at its normal place.
    transfer->tx6()->resignFirstResponder();
    check("CollectionPlanTransfer_" + themeName);

    push(CMViewController::create<WTCollectionPlanAssetQueryController>());
    settle();
    check("CollectionPlanShares_" + themeName);
  }
}

// ---- rules ----

TEST(CollectionPlanRulesTest, ProtocolListsCutIntoGroupsOfFour) {
  // Kept as a string of its own: inside a longer literal, \x02 followed by "a" or "1" would be
  // read as one longer hex escape.
  const std::string s = "\x02";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::vector<std::string>> expected;
  };
  // In these cases every four separators make one group and the rest is dropped. Eight separators
  // give two groups without "tail", five give one group without "x", four with nothing between
  // them give one group of four empty pieces, and none give no group at all.
  const Case cases[] = {
      {"two protocols and a trailing word", "A" + s + "1" + s + "0" + s + "a" + s + "B" + s + "2" + s + "1" + s + "b" + s + "tail",
       {{"A", "1", "0", "a"}, {"B", "2", "1", "b"}}},
      {"five separators: the fifth piece is dropped", "A" + s + "1" + s + "0" + s + "a" + s + "x" + s, {{"A", "1", "0", "a"}}},
      {"empty pieces count", s + s + s + s, {{"", "", "", ""}}},
      {"no separator", "A", {}},
      {"nothing", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(WTCollectionPlanEntrustController::complexInfo1867(c.text), c.expected) << c.what;
}

TEST(CollectionPlanRulesTest, TheConversionInputFilterAndProfit) {
  struct Case {
    const char* text;
    bool shares;
  };
  // Digits with at most one dot, and a digit in front of it. "" and "12." pass because they occur
  // while typing: the field has to be clearable, and "12.5" is reached through "12.". The exponent
  // and the sign are refused although they would parse as numbers.
  for (const Case& c : std::initializer_list<Case>{{"", true}, {"12", true}, {"12.", true}, {"12.5", true}, {"0.25", true},
                                                   {".5", false}, {"1.2.3", false}, {"1e3", false}, {"-1", false}})
    EXPECT_EQ(CollectionPlanTransfer::isShareText(c.text), c.shares) << c.text;
  EXPECT_TRUE(CollectionPlanTransfer::isAllowedInput("Ab9."));
  EXPECT_TRUE(CollectionPlanTransfer::isAllowedInput(""));
  EXPECT_FALSE(CollectionPlanTransfer::isAllowedInput("1 "));
  // A full-width digit, which looks like a 1 but is another character; only the plain letters,
  // digits and dot of ASCII are taken.
  EXPECT_FALSE(CollectionPlanTransfer::isAllowedInput("１"));
  // Value less shares times cost: 1000 − 900 × 1 = 100.00, always with two decimals. Empty texts
  // count as zero and do not fail.
  EXPECT_EQ(CollectionPlanTransfer::profitText("1000", "900", "1"), "100.00");
  EXPECT_EQ(CollectionPlanTransfer::profitText("", "", ""), "0.00");
}

TEST(CollectionPlanRulesTest, PanelCellsFillRowsOfTwoAndTheHeightFitsThem) {
  auto panel = CollectionPlanAssetsTable::initWithFrame({0, 0, 320, 170});
  std::vector<gfx::Rect> frames;
  for (int i = 0; i < 4; ++i) {
    auto item = CollectionPlanAssetsItem::initWithFrame({0, 0, 200, 28});
    panel->addItem(item);
    frames.push_back(item->frame());
  }
  // The width of 200 each cell was made with is replaced by half the panel's 320. Cell i stands at
  // x = (i % 2) × 160 and y = (i / 2) × 28, so the third opens the second row at y 28.
  EXPECT_EQ(frames, (std::vector<gfx::Rect>{{0, 0, 160, 28}, {160, 0, 160, 28}, {0, 28, 160, 28}, {160, 28, 160, 28}}));
  EXPECT_EQ(panel->autoFixSize().height(), 140);
  auto wide = OTCAssetsItem::initWithFrame({0, 0, 200, 28});
  panel->addItemOnOneCell(wide);
  EXPECT_EQ(wide->frame(), (gfx::Rect{0, 112, 320, 28}));
  EXPECT_EQ(panel->autoFixSize().height(), 112);
  // The selector keeps to the bottom right as the panel fits its cells.
  EXPECT_EQ(panel->currencySegmentCtrl()->frame(), (gfx::Rect{108, 84, 210, 26}));
  panel->removeAllAssetsItems();
  EXPECT_TRUE(panel->assetsItems().empty());
  // The panel lets go of the cell as a view too. The cell itself lives on here through `wide`,
  // which the next lines use.
  EXPECT_EQ(wide->superview(), nullptr);
  // A cell keeps its text when given none; its labels split it 2 : 3.
  wide->setValue("1.00");
  wide->setValue(std::nullopt);
  EXPECT_EQ(wide->valueLab()->text(), "1.00");
  // The 200 points are split into 80 for the title and 120 for the value, so the value label
  // begins at x 80.
  EXPECT_EQ(CollectionPlanAssetsItem::initWithFrame({0, 0, 200, 28})->valueLab()->frame(), (gfx::Rect{80, 0, 120, 28}));
  // Codes outside the three known currencies, and an empty one, give an empty name and not the raw
  // code.
  for (const auto& [code, name] : std::vector<std::pair<std::string, std::string>>{
           {"0", "人民币"}, {"1", "美元"}, {"2", "港币"}, {"3", ""}, {"", ""}})
    EXPECT_EQ(WTCollectionPlanAssetQueryController::convertCurrencyToString(code), name);
}

TEST(OTCKindsTest, TitlesAndWhatEachKindSends) {
  struct Case {
    int64_t type;
    const char* title;
    const char* submit;
    const char* available;
    const char* order;
    const char* availability;
    const char* header;
  };
  // Subscription and purchase read the same field for what is available (1078) and share the
  // column key 12693; the redemption reads the shares in 1462 with the columns of 12697. Two
  // separate kind numbers go out: 65 to 67 when the available amount is asked, 100 to 102 with the
  // order.
  for (const Case& c : {Case{1302, "产品认购", "认购", "1078", "100", "65", "12693"},
                        Case{1303, "OTC申购", "申购", "1078", "101", "66", "12693"},
                        Case{1304, "OTC赎回", "赎回", "1462", "102", "67", "12697"}}) {
    // The fields are C strings, so they are compared with EXPECT_STREQ, by text; EXPECT_EQ would
    // compare the pointers.
    const auto& k = WTOTCEntrustController::otcKindOf(c.type);
    EXPECT_STREQ(k.title, c.title);
    EXPECT_STREQ(k.submitTitle, c.submit);
    EXPECT_STREQ(k.availableKey, c.available);
    EXPECT_STREQ(k.sentKind, c.order);
    EXPECT_STREQ(k.headerKey, c.header);
    EXPECT_STREQ(k.availableKind, c.availability);
  }
}

TEST_F(CollectionPlanTest, AnOTCSubscriptionSignsAndIsConfirmedTwiceWithRisingLevels) {
  auto page = openOTC(WTOTCEntrustController::kOTCSubscribe);
  EXPECT_EQ(page->title(), "产品认购");
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2; }));
  EXPECT_EQ(sent(12692, "1395").front(), "1");
  ASSERT_TRUE(driver.typeText(*page->productCodeField(), "860001"));
  settle();
  EXPECT_EQ(page->productNameField()->text(), "回环理财季季盈");
  EXPECT_EQ(page->productValueField()->text(), "1.0000");
  EXPECT_EQ(page->availableFundsField()->text(), "100000.00");
  EXPECT_EQ(page->laveAmountField()->text(), "5000000.00");
  // The available amount is asked with the kind 65 of a subscription and the code just typed, not
  // with the kind 100 that the order carries later.
  EXPECT_EQ(sent(12124, "1026").back(), "65");
  EXPECT_EQ(sent(12124, "6002").back(), "860001");
  ASSERT_EQ(page->protocolLinks().size(), 3u);
  EXPECT_EQ(WTDataHelper::recordText(trade().fundCompanyInfo()["6003"]), "HY01");

  fillAndSubmit(*page, "3000");
  ASSERT_TRUE(panel("交易确认"));
  EXPECT_EQ(panel("交易确认")->message(),
            "产品代码：860001\n产品名称：回环理财季季盈\n产品净值：1.0000\n可用资金：100000.00\n认购金额：3000\n是否交易？");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  // The protocols are signed for the product before the first order goes out.
  EXPECT_EQ(sent(12386, "1090").back(), "860001");
  // The order has gone out at level 1 when the loop begins. In each round the prompt is up and the
  // level already raised; "确定" then sends the order at that level: first 2, then 3.
  for (int level = 2; level <= 3; ++level) {
    ASSERT_TRUE(panel("提示信息")) << level;
    EXPECT_EQ(panel("提示信息")->message(), TradeGatewayCollectionPlans::kRiskMessage);
    EXPECT_EQ(page->riskgrade(), level);
    ASSERT_TRUE(tapIn("提示信息", "确定"));
  }
  // The success notice has the title of the risk prompts, so only its message shows that the third
  // order was accepted and that no further prompt came up.
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_NE(panel("提示信息")->message().find("委托请求提交成功。合同号为："), std::string::npos);
  EXPECT_EQ(sent(12694, "1396"), (std::vector<std::string>{"1", "2", "3"}));
  // Three copies of one value: the re-sends repeat the product, the amount and the kind, and only
  // the risk level changes between them.
  EXPECT_EQ(sent(12694, "6002"), (std::vector<std::string>(3, "860001")));
  EXPECT_EQ(sent(12694, "1040"), (std::vector<std::string>(3, "3000")));
  EXPECT_EQ(sent(12694, "1026"), (std::vector<std::string>(3, "100")));
  for (const auto& c : peers.gateway().checks())
    if (c.function == 12694) { EXPECT_NE(c.actual.find("\x01" "2315=2\x01"), std::string::npos); }
  expectChecksPass();
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_NE(top(), page);
}

TEST_F(CollectionPlanTest, ADeclinedOTCConfirmationStartsAgainAtTheFirstLevel) {
  auto page = openOTC(WTOTCEntrustController::kOTCSubscribe, "860001");
  ASSERT_EQ(page->productCodeField()->text(), "860001");
  fillAndSubmit(*page, "1000");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  ASSERT_TRUE(panel("提示信息"));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_EQ(page->riskgrade(), 1);
  // As on the collection-plan page, the copy of the order being sent is emptied, while the field
  // checked below still has the code.
  EXPECT_EQ(page->productCode(), "");
  // The form kept what was typed: the same order again, from the first level.
  EXPECT_EQ(page->productCodeField()->text(), "860001");
  fillAndSubmit(*page, "1000");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  // Two orders, both at 1. Had the declined level stayed, the second would read "2".
  EXPECT_EQ(sent(12694, "1396"), (std::vector<std::string>{"1", "1"}));
}

// A redemption: the holdings under the form, no tick box, straight from "确定" to the order.
TEST_F(CollectionPlanTest, AnOTCRedemptionGoesStraightToTheOrder) {
  auto page = openOTC(WTOTCEntrustController::kOTCRedeem);
  EXPECT_EQ(page->title(), "OTC赎回");
  EXPECT_FALSE(page->selectBtn());
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 1; }));
  ASSERT_TRUE(driver.typeText(*page->productCodeField(), "860002"));
  settle();
  EXPECT_EQ(page->availableFundsLabel()->text(), "可赎份额");
  EXPECT_EQ(page->availableFundsField()->text(), "30000.00");
  EXPECT_TRUE(page->protocolLinks().empty());
  fillAndSubmit(*page, "1000");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  // No signing request at all: a redemption shows no protocols and skips the step, and the one
  // order below also shows that no risk prompt came between.
  EXPECT_EQ(peers.gateway().receivedCount(12386), 0u);
  EXPECT_EQ(sent(12694, "1026"), (std::vector<std::string>{"102"}));
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_NE(panel("提示信息")->message().find("合同号为："), std::string::npos);
  expectChecksPass();
}

// A product of a company where the account holds no fund account: "开户", the agreement, and the
// opening form for an OTC product (company 2364 / 6003, request type "2"); back on the page the
// product is looked up again and can be ordered.
TEST_F(CollectionPlanTest, AnOTCProductWithoutFundAccountLeadsToTheOpeningForm) {
  auto page = openOTC(WTOTCEntrustController::kOTCSubscribe, "860101");
  ASSERT_TRUE(panel("温馨提示"));
  ASSERT_TRUE(tapIn("温馨提示", "开户"));
  ASSERT_TRUE(panel("风险提示协议"));
  ASSERT_TRUE(tapIn("风险提示协议", "同意"));
  auto form = std::dynamic_pointer_cast<FundOpenForm>(top());
  ASSERT_TRUE(form);
  EXPECT_EQ(form->opener(), FundOpenForm::Opener::OTC);
  EXPECT_EQ(form->companyField()->text(), "回环创新资管");
  // The form fills this field from an answer of its own. It must be there before the button is
  // pressed, or the form would be submitted incomplete.
  ASSERT_TRUE(until([&] { return !form->field(3)->text().empty(); }));
  tap(*form->openButton());
  ASSERT_TRUE(form->okmsg());
  EXPECT_EQ(form->okmsg()->message(), "您已开户成功！");
  EXPECT_EQ(sent(11918, "1115").back(), "HY02");
  EXPECT_EQ(sent(11918, "2315").back(), "2");
  // Closing the notice also closes the form, and the order page appears again with its code.
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  ASSERT_EQ(top(), page);
  settle();
  EXPECT_EQ(page->productNameField()->text(), "创新理财稳盈");
  // The second look-up found the new fund account, so the offer to open one does not come back.
  EXPECT_FALSE(panel("温馨提示"));
  // No protocols: the signing goes out all the same, with the product's company.
  fillAndSubmit(*page, "500");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  // A difference from the collection-plan page, which signs nothing for a product without
  // protocols: here the request is sent with an empty list of marks in 1800 and the company taken
  // from the look-up.
  EXPECT_EQ(sent(12386, "1115").back(), "HY02");
  EXPECT_EQ(sent(12386, "1800").back(), "");
  EXPECT_EQ(sent(12694, "6002").back(), "860101");
  expectChecksPass();
}

TEST_F(CollectionPlanTest, GoldensOfTheOTCOrderPage) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    // openOTC() shows a fresh root and looks the code up on appearing, so each theme starts with
    // an untouched page that is filled with the product's data before the amount is set.
    auto page = openOTC(WTOTCEntrustController::kOTCSubscribe, "860001");
    ASSERT_EQ(page->protocolLinks().size(), 3u);
    page->entrustAmountField()->setText("3000");
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("OTCOrder_" + themeName + ".png"), 8, 0.01))
        << themeName;
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

// One row per list type. The page is opened by class name as from a menu, then its title, column
// key, first request and frame are compared. Each page is popped again, so the next one opens over
// the same root.
TEST_F(CollectionPlanTest, EveryOTCAndPlanListTypeByItsPageTitleKeyAndRequest) {
  ASSERT_TRUE(logIn());
  show(CMViewController::create<CMViewController>());
  struct Case {
    const char* page;
    int32_t listType;
    const char* title;
    const char* headerKey;
    int function;
    std::string body;
  };
  // First and last day of the range a dated list asks for when it opens: the OTC lists look 30
  // days back, the collection-plan lists 7.
  const std::string range30 = "1022=" + day(-30) + "\x01" "1023=" + day(0) + "\x01";
  const std::string range7 = "1022=" + day(-7) + "\x01" "1023=" + day(0) + "\x01";
  // A body is given as the run of neighbouring fields it must contain, so their order is checked
  // along with their values. For 1508 the page's title is "历史查询", not the text of the menu row
  // that opens it.
  const Case cases[] = {
      {"WTOTCListController", 1300, "产品查询", "12693", 12692, "1206=0\x01" "1277=15\x01" "6002=\x01" "1395=\x01"},
      {"WTOTCListController", 1305, "OTC撤单", "12699", 12698, "1026=\x01" "1042=\x01" "6002=\x01" "2315=2\x01"},
      {"WTOTCListController", 1306, "当日成交查询", "12705", 12704, "6002=\x01" "1042=\x01" "2315=2\x01"},
      {"WTOTCListController", 1308, "当日委托查询", "12703", 12702, "1214=\x01" "1042=\x01" "2315=2\x01"},
      {"WTOTCListDateController", 1309, "历史委托查询", "12707", 12706, range30 + "6002=\x01"},
      {"WTOTCListDateController", 1307, "历史成交查询", "12709", 12708, range30 + "6002=\x01"},
      {"WTCollectionPlanListController", 1500, "产品查询", "12849", 12848, "6003=\x01" "1395=0\x01" "2315=2\x01"},
      {"WTCollectionPlanListController", 1509, "当日委托/撤单", "12861", 12860, "1026=\x01" "1042=\x01" "2315=2\x01"},
      {"WTCollectionPlanListDateController", 1507, "历史委托查询", "12863", 12862, range7 + "2315=2\x01"},
      {"WTCollectionPlanListDateController", 1508, "历史查询", "12865", 12864, range7 + "2315=2\x01"},
  };
  for (const Case& c : cases) {
    auto page = openList(c.page, c.listType, c.function);
    EXPECT_EQ(page->title(), c.title);
    // Plain and dated lists have different base classes, so one of the two casts is null and the
    // other gives access to the key and the grid.
    auto lister = std::dynamic_pointer_cast<WTFundListController>(page);
    auto dated = std::dynamic_pointer_cast<WTFundListDateController>(page);
    ASSERT_TRUE(lister || dated) << c.page;
    EXPECT_EQ(lister ? lister->headerKey() : dated->headerKey(), c.headerKey);
    EXPECT_NE(bodies(c.function).back().find(c.body), std::string::npos) << c.listType << "\n" << bodies(c.function).back();
    // The key must also lead to a table of columns, or the list would have rows with nothing to
    // head them.
    const auto columns = WTDataHelper::getTradeTableHeader(c.headerKey);
    EXPECT_TRUE(columns && !columns->empty()) << c.headerKey;
    // At 375 wide the list fills the page; a dated one lies under the date bar, behind it.
    const auto& grid = lister ? lister->stockGridView() : dated->stockGridView();
    // The height left for a page is 667 − 44 − 20 = 603. A plain list takes all of it; a dated one
    // starts at 90 and has 513.
    const gfx::Rect frame = lister ? gfx::Rect{0, 0, 375, 667 - 44 - 20} : gfx::Rect{0, 90, 375, 667 - 44 - 20 - 90};
    EXPECT_EQ(grid->frame(), frame) << c.listType;
    if (dated) {
      // The first subview is drawn first, so the date bar and what opens from it lie over the
      // list.
      EXPECT_EQ(page->view()->subviews().front(), grid) << c.listType;
    }
    shell->nav->popViewController(false);
    pass(1);
  }
  expectChecksPass();
}

// Withdraws one order on each of the two lists by the same steps: open the details, back out once,
// then withdraw and close the notice. Backing out must send nothing.
TEST_F(CollectionPlanTest, WithdrawingAnOTCAndACollectionPlanOrder) {
  ASSERT_TRUE(logIn());
  // One OTC purchase (its protocol signed) and one collection-plan purchase, placed through the
  // trade channel.
  ASSERT_EQ(send(YRKTradeDataInterface::makeRequestOTCReportProtocol("860002", "HY01", "0", "CB860002", "2")).kind, "success");
  ASSERT_EQ(send(YRKTradeDataInterface::makeRequestOTCEntrust("101", "", "", "860002", "2000", "2000", "", "", "", "1", "2")).kind,
            "success");
  ASSERT_EQ(send(YRKTradeDataInterface::makeRequestCollectEntrust("1", "880103", "HY01", "1000", "1", "1", "3", "", "2")).kind,
            "success");
  show(CMViewController::create<CMViewController>());
  struct Case {
    const char* page;
    int32_t listType;
    int listFunction;
    int cancelFunction;
    const char* typeTag;
  };
  for (const Case& c : {Case{"WTOTCListController", 1305, 12698, 12700, "3215=2"},
                        Case{"WTCollectionPlanListController", 1509, 12860, 12852, "2315=2"}}) {
    SCOPED_TRACE(c.page);
    auto page = std::dynamic_pointer_cast<WTFundListController>(openList(c.page, c.listType, c.listFunction));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->stockGridView()->responseData().count(), 1u);
    // The row's own 1800 value, read before the list is loaded again. The withdrawal must carry
    // exactly this value, as it ties the request to the tapped order.
    const std::string back = WTDataHelper::recordText(page->stockGridView()->responseData()[0]["1800"]);
    tapRow(*page->stockGridView(), 0);
    ASSERT_TRUE(panel("详细信息"));
    // The order is named by the counter's business name, not by a stock order's direction.
    EXPECT_NE(panel("详细信息")->message().find("业务名称:申购\n"), std::string::npos) << panel("详细信息")->message();
    ASSERT_TRUE(tapIn("详细信息", "取消"));
    EXPECT_EQ(peers.gateway().receivedCount(c.cancelFunction), 0u);
    tapRow(*page->stockGridView(), 0);
    ASSERT_TRUE(tapIn("详细信息", "撤单"));
    ASSERT_TRUE(until([&] { return alertSays("撤单请求已提交"); }));
    ASSERT_EQ(bodies(c.cancelFunction).size(), 1u);
    EXPECT_NE(bodies(c.cancelFunction)[0].find("1800=" + back + "\x01" + c.typeTag + "\x01"), std::string::npos)
        << bodies(c.cancelFunction)[0];
    // Counted before the notice is closed, since closing it is what makes the page ask for its
    // list again.
    const size_t lists = bodies(c.listFunction).size();
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    ASSERT_TRUE(until([&] { return bodies(c.listFunction).size() > lists && !busy(); }));
    // The OTC list has only orders that can still be withdrawn, so it is empty afterwards. The
    // other list shows the day's orders as well, and its row count is therefore not tested.
    if (c.listType == 1305) { EXPECT_EQ(page->stockGridView()->responseData().count(), 0u); }
    shell->nav->popViewController(false);
    pass(1);
  }
  expectChecksPass();
}

TEST_F(CollectionPlanTest, GoldensOfTheProductLists) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logIn());
  show(CMViewController::create<CMViewController>());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    for (const auto& [page, type, function, name] :
         {std::tuple<const char*, int32_t, int, std::string>{"WTCollectionPlanListController", 1500, 12848, "PlanProductList"},
          {"WTOTCListController", 1300, 12692, "OTCProductList"}}) {
      // Waits until the first page of rows is answered, so the picture is of a filled list. Each
      // page is popped before the next, in both themes.
      openList(page, type, function);
      pass(1);
      EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / (name + "_" + themeName + ".png"), 8, 0.01))
          << name << themeName;
      shell->nav->popViewController(false);
      pass(1);
    }
  }
}

// ---- the OTC product funds and the collection-plan dividend ----

// The OTC menu's "资金份额": a cell per column of "12711" with the desk's renminbi figures over the
// OTC holdings; a tapped holding shows its fields and offers nothing more.
TEST_F(CollectionPlanTest, TheOTCFundsPageShowsTheProductFundsAboveTheHoldings) {
  auto page = std::dynamic_pointer_cast<WTOTCAssetQueryController>(
      WTMenuBases::page("WTOTCAssetQueryController", fnd::Value::dictionary({{"listType", 1301}})));
  ASSERT_TRUE(page);
  open(page);
  EXPECT_EQ(page->title(), "资金份额");
  // The page uses two sets of columns: 12697 for the holdings in the grid, and 12711 for the cells
  // of the panel above.
  EXPECT_EQ(page->headerKey(), "12697");
  EXPECT_TRUE(std::dynamic_pointer_cast<OTCAssetsTable>(page->assetsTable()));
  // At 375 wide: the panel over the top 120 points, the holdings down to the bottom of the page.
  EXPECT_EQ(page->assetsTable()->frame(), (gfx::Rect{0, 0, 375, 120}));
  EXPECT_EQ(page->stockGridView()->frame(), (gfx::Rect{0, 120, 375, 667 - 44 - 20 - 120}));
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 1; }));
  // Collected by title, so the comparison does not depend on the order of the cells, while a
  // missing or additional title still fails.
  std::map<std::string, std::string> shown;
  for (const auto& item : page->assetsTable()->assetsItems())
    shown[item->titleLab()->text()] = item->valueLab()->text();
  // 100,000.00 free; 30,000.00 shares of 860002 bought at 1.0000, now 1.0210.
  const std::map<std::string, std::string> expected = {{"币种:", "人民币"},     {"总资产:", "130630.00"},
                                                       {"资金余额:", "100000.00"}, {"可用资金:", "100000.00"},
                                                       {"产品市值:", "30630.00"},  {"浮动盈亏:", "630.00"}};
  EXPECT_EQ(shown, expected);
  ASSERT_EQ(bodies(12710).size(), 1u);
  EXPECT_NE(bodies(12710)[0].find("1028=0\x01" "2315=2\x01"), std::string::npos);
  EXPECT_NE(bodies(12696).back().find("1206=0\x01" "1277=15\x01"), std::string::npos);

  tapRow(*page->stockGridView(), 0);
  EXPECT_EQ(page->selectedNum(), 0);
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_NE(panel("提示信息")->message().find("产品代码:860002\n"), std::string::npos);
  // The collection-plan share query offers "赎回" at this point; the OTC page uses the same title
  // and the same text but must not have the button.
  EXPECT_FALSE(ui::test::find(*panel("提示信息"), ui::test::Query::withText("赎回")));
  expectChecksPass();
}

// A failed product-funds request shows nothing (the cells stay empty) and the holdings are still
// asked.
TEST_F(CollectionPlanTest, AFailedProductFundsRequestIsSilentAndTheHoldingsStillCome) {
  peers.gateway().refuseNext(12710, "-80", "资产查询失败");
  auto page = open(CMViewController::create<WTOTCAssetQueryController>());
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 1; }));
  EXPECT_FALSE(alertSays("资产查询失败"));
  for (const auto& item : page->assetsTable()->assetsItems()) EXPECT_EQ(item->valueLab()->text(), "");
}

// "分红方式设置": a holding looked up by its code, "份额分红" chosen and confirmed sends 1096 "0"
// with the product's company; the form empties, the counter's message closes the page.
TEST_F(CollectionPlanTest, TheDividendSettingLooksTheHoldingUpAndSendsTheChosenMode) {
  auto page = std::dynamic_pointer_cast<WTCollectionPlanDividend>(WTMenuBases::page("WTCollectionPlanDividend"));
  ASSERT_TRUE(page);
  open(page);
  EXPECT_EQ(page->title(), "分红方式设置");
  // Cash is the mode the form starts with, in row 0 of the selector.
  EXPECT_EQ(page->tx2()->textField()->text(), "现金分红");
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2; }));
  EXPECT_NE(bodies(12854).back().find("1206=0\x01" "1277=15\x01" "6002=\x01" "6003=\x01" "2315=2\x01"), std::string::npos);

  typeInto(*page->tx0(), "880102");
  ASSERT_TRUE(until([&] { return page->tx1()->text() == "回环增利2号"; }));
  // The look-up uses the same function as the list but asks for a single record (1277=1) of the
  // typed code, where the list asks for 15 without a code.
  EXPECT_NE(bodies(12854).back().find("1206=0\x01" "1277=1\x01" "6002=880102\x01"), std::string::npos);
  EXPECT_EQ(page->tx4()->text(), "1.2345");
  EXPECT_EQ(page->tx6()->text(), "90000.00");
  EXPECT_EQ(page->tx7()->text(), "111105.00");
  EXPECT_EQ(page->tx5()->text(), "12105.00");  // 111105.00 − 90000.00 × 1.1000
  EXPECT_EQ(page->companyCode(), "HY01");

  // The selector has its list view only while it is open, so it is opened before a row can be
  // chosen through the list's delegate call.
  page->tx2()->dropdown();
  driver.runUntilIdle();
  ASSERT_TRUE(page->tx2()->listView());
  page->tx2()->didSelectRowAtIndexPath(*page->tx2()->listView(), ui::IndexPath(0, 1));
  EXPECT_EQ(page->selectrow(), 1);
  tap(*page->confirmBtn());
  ASSERT_TRUE(panel("分红方式确认信息"));
  EXPECT_EQ(panel("分红方式确认信息")->message(), "产品代码：880102\n产品名称：回环增利2号\n分红方式：份额分红\n   是否修改？\n");
  ASSERT_TRUE(tapIn("分红方式确认信息", "确定"));
  ASSERT_EQ(bodies(12868).size(), 1u);
  // Row and value run opposite ways: row 1, "份额分红", is sent as 1096=0, and row 0, "现金分红", as
  // 1096=1.
  EXPECT_NE(bodies(12868)[0].find("6002=880102\x01" "6003=HY01\x01" "1096=0\x01" "2315=2\x01"), std::string::npos);
  EXPECT_EQ(desk().dividendOf("880001", "880102"), "0");
  // The form is emptied once the request is sent and accepted; the page itself stays until the
  // notice is closed.
  EXPECT_EQ(page->tx0()->text(), "");
  EXPECT_EQ(page->tx6()->text(), "");
  ASSERT_TRUE(until([&] { return alertSays("分红方式已修改为份额分红"); }));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  pass(1);
  EXPECT_NE(top(), page);
  expectChecksPass();
}

// The checks before the confirmation, the mode reset on every appearance, and a code the counter
// has no holding for (sent with the untouched mode "1" and no company; its refusal shown).
TEST_F(CollectionPlanTest, TheDividendFormsChecksResetAndACodeWithoutHolding) {
  auto page = open(CMViewController::create<WTCollectionPlanDividend>());
  // An empty code and a short one have messages of their own. Each alert is closed before the next
  // code is tried, so that the second cannot be mistaken for the first.
  for (const auto& [code, message] : {std::pair<std::string, std::string>{"", "  产品代码没有填写！"},
                                      {"88010", "  产品代码必须为完整6位"}}) {
    page->tx0()->setText(code);
    tap(*page->confirmBtn());
    ASSERT_TRUE(panel("提示信息")) << code;
    EXPECT_EQ(panel("提示信息")->message(), message);
    ASSERT_TRUE(tapIn("提示信息", "返回"));
  }
  EXPECT_FALSE(panel("分红方式确认信息"));
  // Text put in as a whole is refused as a whole: the one space in "8801 2" rejects the digits
  // around it too.
  for (const char* refused : {" ", "-", "8801 2"})
    EXPECT_FALSE(page->textFieldShouldChangeCharactersInRangeReplacementString(*page->tx0(), {0, 0}, refused)) << refused;
  EXPECT_TRUE(page->textFieldShouldChangeCharactersInRangeReplacementString(*page->tx0(), {0, 0}, "Ab1."));

  page->tx2()->dropdown();
  driver.runUntilIdle();
  page->tx2()->didSelectRowAtIndexPath(*page->tx2()->listView(), ui::IndexPath(0, 1));
  // Row 1 has just been chosen. Covering the page and uncovering it makes it appear again, which
  // must bring the selector back to row 0 and its text to cash.
  push(CMViewController::create<CMViewController>());
  shell->nav->popViewController(false);
  settle();
  EXPECT_EQ(page->selectrow(), 0);
  EXPECT_EQ(page->tx2()->textField()->text(), "现金分红");

  typeInto(*page->tx0(), "889999");
  EXPECT_EQ(page->tx1()->text(), "");
  tap(*page->confirmBtn());
  ASSERT_TRUE(tapIn("分红方式确认信息", "确定"));
  ASSERT_EQ(bodies(12868).size(), 1u);
  // The look-up found nothing and so left no company; the request still goes out with 6003 empty,
  // and it is the counter that turns it down.
  EXPECT_NE(bodies(12868)[0].find("6002=889999\x01" "6003=\x01" "1096=1\x01"), std::string::npos);
  ASSERT_TRUE(until([&] { return alertSays("产品代码不存在"); }));
  // The success notice, whose button closes the page, was never made, so a refusal leaves the user
  // on the form.
  EXPECT_EQ(page->okmsg(), nullptr);
  expectChecksPass();
}

// A look-up the counter answers after the code was cut short (or changed) is not shown: the rows
// and the company stay empty, so a confirmation never names another product than its code.
TEST_F(CollectionPlanTest, TheDividendFormDropsALookUpAnsweredAfterTheCodeChanged) {
  auto page = open(CMViewController::create<WTCollectionPlanDividend>());
  // The list's own request must be answered before answers of 12854 are held back, as both use
  // that function.
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2; }));
  peers.gateway().setHoldAnswersOf(12854);
  const size_t asked = bodies(12854).size();
  ASSERT_TRUE(driver.typeText(*page->tx0(), "880102"));
  driver.runUntilIdle();
  // The gateway notes the request although it keeps the answer, so the look-up for 880102 is
  // certainly under way when the code is changed.
  ASSERT_TRUE(until([&] { return bodies(12854).size() > asked; }, 5));
  ASSERT_TRUE(page->tx0()->becomeFirstResponder());
  // Deleted through the keyboard, as a user would, which leaves "88010" and passes through the
  // field's editing.
  ASSERT_TRUE(ui::Keyboard::shared().deleteBackward());
  driver.runUntilIdle();
  ASSERT_EQ(page->tx0()->text(), "88010");
  // Holding is switched off first, then the kept answer is let go, so the late reply arrives now
  // and the look-up further down is answered at once.
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  settle();
  EXPECT_EQ(page->tx1()->text(), "");
  EXPECT_EQ(page->tx6()->text(), "");
  EXPECT_EQ(page->companyCode(), "");

  // Typed whole again, the code's own answer fills the rows.
  ASSERT_TRUE(driver.typeText(*page->tx0(), "1"));
  driver.runUntilIdle();
  ASSERT_TRUE(until([&] { return page->tx1()->text() == "回环稳健1号"; }));
  EXPECT_EQ(page->companyCode(), "HY01");
  expectChecksPass();
}

// At 375 points wide the seven rows run from y 10 every 40, the buttons at y 290 and the holdings
// from 330 to the tab bar; on a screen too short for that the holdings are a strip of 110 points
// at screen height − 174 and the form scrolls over the whole screen.
TEST_F(CollectionPlanTest, TheDividendFormsFramesOnOrdinaryAndShortScreens) {
  ASSERT_TRUE(logIn());
  for (const gfx::Size screen : {gfx::Size{375, 667}, gfx::Size{320, 480}}) {
    SCOPED_TRACE(std::to_string(int(screen.width)) + "x" + std::to_string(int(screen.height)));
    ui::Screen::setMetrics(screen, 1);  // the fixture puts the screen back
    const double W = screen.width, H = screen.height;
    show(CMViewController::create<CMViewController>());
    auto page = CMViewController::create<WTCollectionPlanDividend>();
    push(page);
    settle();
    EXPECT_EQ(page->findViewDict()["Default"].objectAs<ui::View>()->frame(), (gfx::Rect{0, 0, W, H}));
    // The form scrolls in the part above H − 174: 493 points at 667, and 306 at 480, which is less
    // than the form's 330 and makes scrolling necessary.
    EXPECT_EQ(page->findView()->frame(), (gfx::Rect{0, 0, W, H - 174}));
    const std::pair<const char*, ui::View*> rows[] = {
        {"产品代码", page->tx0().get()}, {"产品名称", page->tx1().get()}, {"产品净值", page->tx4().get()},
        {"当前盈亏", page->tx5().get()}, {"持仓份额", page->tx6().get()}, {"当前市值", page->tx7().get()},
        {"分红方式", page->tx2().get()}};
    // The rows lie at 10, 50 and so on to 250; after seven steps of 40 comes 290, the place of the
    // buttons.
    double y = 10;
    for (const auto& [caption, field] : rows) {
      auto label = ui::test::find(*page->findView(), ui::test::Query::withText(caption));
      ASSERT_TRUE(label) << caption;
      EXPECT_EQ(label->frame(), (gfx::Rect{15, y, 80, 30})) << caption;
      EXPECT_EQ(field->frame(), (gfx::Rect{100, y, W - 120, 30})) << caption;
      y += 40;
    }
    EXPECT_EQ(page->confirmBtn()->frame(), (gfx::Rect{15, 290, 135, 30}));
    // The mirror image of the confirm button: its right edge is at W − 150 + 135 = W − 15, as far
    // from the side as the other's left edge.
    EXPECT_EQ(page->resetBtn()->frame(), (gfx::Rect{W - 150, 290, 135, 30}));
    // At 667, 493 is not below 330, so the list follows the form and is 667 − 330 − 44 − 20 = 273
    // high. At 480, 306 is below 330 and the strip starts there; the content, as large as the
    // screen, is then taller than its view.
    if (H - 174 < 330) {
      EXPECT_EQ(page->stockGridView()->frame(), (gfx::Rect{0, H - 174, W, 110}));
      EXPECT_EQ(page->findView()->contentSize(), (gfx::Size{W, H}));
    } else {
      EXPECT_EQ(page->stockGridView()->frame(), (gfx::Rect{0, 330, W, H - 330 - 44 - 20}));
    }
  }
}

TEST_F(CollectionPlanTest, GoldensOfTheOTCFundsAndThePlanDividend) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "gallery";
  auto check = [&](const std::string& name) {
    settle();
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / (name + ".png"), 8, 0.01)) << name;
  };
  ASSERT_TRUE(logIn());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    show(CMViewController::create<CMViewController>());
    push(CMViewController::create<WTOTCAssetQueryController>());
    check("OTCFunds_" + themeName);
    auto dividend = CMViewController::create<WTCollectionPlanDividend>();
    push(dividend);
    settle();
    // The typed code fills the rows through its look-up, so the picture has a name, a value and a
    // profit and not an empty form.
    typeInto(*dividend->tx0(), "880102");
    check("PlanDividend_" + themeName);
  }
}

}  // namespace CollectionPlanPages_test
}  // namespace yrk::trade_test
