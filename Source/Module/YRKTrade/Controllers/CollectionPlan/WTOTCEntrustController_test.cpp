// The OTC order page on the loopback gateway's product desk: a subscription with its protocol
// links, signing and two risk confirmations (1396 = 1, 2, 3 with the code and amount kept); a
// declined confirmation starting again at 1; a redemption straight to the order; a product of a
// company without fund account leading to the opening form for an OTC product; the kinds as a
// table.

#include <gtest/gtest.h>

#include "FundOpenForm.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTDataHelper.h"
#include "WTOTCEntrustController.h"
#include "YRKTradeDataManagement.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::trade_test {
namespace WTOTCEntrustController_test {

using quillon::tradegateway::TradeGatewayCollectionPlans;

// Drives the page as a user would: openOrder logs in and pushes it, fillAndSubmit and tapIn walk
// through the panels, and sent reads back what reached the gateway.
class OTCEntrustTest : public TradeTabTest {
 protected:
  // The login comes first, because the page sends no look-up without it. A plain controller is
  // shown underneath, so the page can be popped. With a code given, the look-up has already been
  // answered when this returns.
  std::shared_ptr<WTOTCEntrustController> openOrder(int64_t kind, const std::string& code = "") {
    EXPECT_TRUE(logIn());
    auto page = std::dynamic_pointer_cast<WTOTCEntrustController>(
        WTMenuBases::page("WTOTCEntrustController", fnd::Value::dictionary({{"entrustType", kind}, {"stockCode", code}})));
    EXPECT_TRUE(page);
    show(CMViewController::create<CMViewController>());
    push(page);
    settle();
    return page;
  }
  // Waits until no request is running and the queues are empty, then lets another half second pass
  // before the screen is examined.
  void settle() {
    until([&] { return !busy() && fnd::DispatchQueue::allIdle(); }, 30);
    pass(0.5);
  }
  // Gives the last panel found with this title, or null. The counter message and the success
  // message share "提示信息", so tests tell them apart by their text.
  std::shared_ptr<ui::AlertPanelView> panel(const std::string& title) const {
    std::shared_ptr<ui::AlertPanelView> found;
    for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
      if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title) found = p;
    return found;
  }
  // Returns false when the panel, its button or the tap is missing, so an ASSERT stops the test at
  // the step that failed.
  bool tapIn(const std::string& title, const std::string& button) {
    auto p = panel(title);
    auto target = p ? ui::test::find(*p, ui::test::Query::withText(button)) : nullptr;
    if (!target || !driver.tap(*target)) return false;
    driver.runUntilIdle();
    settle();
    return true;
  }
  void tap(ui::View& view) {
    driver.tap(view);
    driver.runUntilIdle();
    settle();
  }
  void fillAndSubmit(WTOTCEntrustController& page, const std::string& amount) {
    // Redemptions have no tick box, so the pointer may be null. A box already ticked is not
    // tapped, since that would untick it.
    if (page.selectBtn() && !page.selectBtn()->isSelected()) tap(*page.selectBtn());
    page.entrustAmountField()->setText(amount);
    tap(*page.submitBtn());
  }
  // Lists one tag's value from each request of a function, in the order of the gateway's records;
  // a request without the tag gives "?".
  std::vector<std::string> sent(int function, const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& c : peers.gateway().checks()) {
      if (c.function != function) continue;
      const size_t at = c.actual.find("\x01" + tag + "=");
      // The value starts after the separator, the tag and "=", hence size + 2: for "1396" found at
      // 40 it begins at 46 and runs to the next separator. When the tag is absent this sum wraps
      // round, but the next line then does not use it.
      const size_t from = at + tag.size() + 2;
      out.push_back(at == std::string::npos ? "?" : c.actual.substr(from, c.actual.find('\x01', from) - from));
    }
    return out;
  }
  void expectChecksPass() {
    for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem << "\n" << c.actual;
  }
};

// otcKindOf is static, so the table is checked without page, login or gateway. The expected values
// are written out as literals, so a changed row or constant shows up here.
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
  for (const Case& c : {Case{1302, "产品认购", "认购", "1078", "100", "65", "12693"},
                        Case{1303, "OTC申购", "申购", "1078", "101", "66", "12693"},
                        Case{1304, "OTC赎回", "赎回", "1462", "102", "67", "12697"}}) {
    const auto& k = WTOTCEntrustController::otcKindOf(c.type);
    EXPECT_STREQ(k.title, c.title);
    EXPECT_STREQ(k.submitTitle, c.submit);
    EXPECT_STREQ(k.availableKey, c.available);
    EXPECT_STREQ(k.sentKind, c.order);
    EXPECT_STREQ(k.headerKey, c.header);
    EXPECT_STREQ(k.availableKind, c.availability);
  }
}

TEST_F(OTCEntrustTest, ASubscriptionSignsAndIsConfirmedTwiceWithRisingLevels) {
  auto page = openOrder(WTOTCEntrustController::kOTCSubscribe);
  EXPECT_EQ(page->title(), "产品认购");
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2; }));
  // The list under the form is asked with 12692 before a code is typed, and so is the product
  // later. front() therefore picks the list's request.
  EXPECT_EQ(sent(12692, "1395").front(), "1");
  // Typing through the driver, unlike setText, goes through the field's own editing, which starts
  // the look-up at the sixth character.
  ASSERT_TRUE(driver.typeText(*page->productCodeField(), "860001"));
  settle();
  EXPECT_EQ(page->productNameField()->text(), "回环理财季季盈");
  EXPECT_EQ(page->productValueField()->text(), "1.0000");
  EXPECT_EQ(page->availableFundsField()->text(), "100000.00");
  EXPECT_EQ(page->limitField()->text(), "5000000.00");
  EXPECT_EQ(sent(12124, "1026").back(), "65");
  EXPECT_EQ(sent(12124, "6002").back(), "860001");
  ASSERT_EQ(page->protocolLinks().size(), 3u);
  EXPECT_EQ(WTDataHelper::recordText(trade().fundCompanyInfo()["6003"]), "HY01");

  fillAndSubmit(*page, "3000");
  ASSERT_TRUE(panel("交易确认"));
  EXPECT_EQ(panel("交易确认")->message(),
            "产品代码：860001\n产品名称：回环理财季季盈\n产品净值：1.0000\n可用资金：100000.00\n认购金额：3000\n是否交易？");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  EXPECT_EQ(sent(12386, "1090").back(), "860001");
  // The tap on "交易确认" has already sent level 1. Each counter message finds riskgrade raised to the
  // level its "确定" will send: 2, then 3. The third order is accepted, so the next panel is the
  // success message.
  for (int level = 2; level <= 3; ++level) {
    ASSERT_TRUE(panel("提示信息")) << level;
    EXPECT_EQ(panel("提示信息")->message(), TradeGatewayCollectionPlans::kRiskMessage);
    EXPECT_EQ(page->riskgrade(), level);
    ASSERT_TRUE(tapIn("提示信息", "确定"));
  }
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_NE(panel("提示信息")->message().find("委托请求提交成功。合同号为："), std::string::npos);
  EXPECT_EQ(sent(12694, "1396"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(sent(12694, "6002"), (std::vector<std::string>(3, "860001")));
  EXPECT_EQ(sent(12694, "1040"), (std::vector<std::string>(3, "3000")));
  EXPECT_EQ(sent(12694, "1026"), (std::vector<std::string>(3, "100")));
  // The string below is split after \x01 because a hex escape takes in all the hex digits that
  // follow; written in one piece, 2315 would become part of the escape.
  for (const auto& c : peers.gateway().checks())
    if (c.function == 12694) EXPECT_NE(c.actual.find("\x01" "2315=2\x01"), std::string::npos);
  expectChecksPass();
  // "返回" on the success message leaves the page, whereas on a counter message it stays there.
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_NE(top(), page);
}

TEST_F(OTCEntrustTest, ADeclinedConfirmationStartsAgainAtTheFirstLevel) {
  auto page = openOrder(WTOTCEntrustController::kOTCSubscribe, "860001");
  // The code handed over at opening is already in the field, without typing.
  ASSERT_EQ(page->productCodeField()->text(), "860001");
  fillAndSubmit(*page, "1000");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  ASSERT_TRUE(panel("提示信息"));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_EQ(page->riskgrade(), 1);
  // productCode() is the copy saved for repeating an order, separate from the field. Declining
  // empties it, so nothing of the refused order remains to be sent.
  EXPECT_EQ(page->productCode(), "");
  // The form kept what was typed: the same order again, from the first level.
  EXPECT_EQ(page->productCodeField()->text(), "860001");
  fillAndSubmit(*page, "1000");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  // A level carried over from the declined order would give "1", "2" here.
  EXPECT_EQ(sent(12694, "1396"), (std::vector<std::string>{"1", "1"}));
}

// A redemption: the holdings under the form, no tick box, straight from "确定" to the order.
TEST_F(OTCEntrustTest, ARedemptionGoesStraightToTheOrder) {
  auto page = openOrder(WTOTCEntrustController::kOTCRedeem);
  EXPECT_EQ(page->title(), "OTC赎回");
  EXPECT_FALSE(page->selectBtn());
  // The single row is the holding, loaded before a code is entered.
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 1; }));
  ASSERT_TRUE(driver.typeText(*page->productCodeField(), "860002"));
  settle();
  EXPECT_EQ(page->availableFundsLabel()->text(), "可赎份额");
  EXPECT_EQ(page->availableFundsField()->text(), "30000.00");
  EXPECT_TRUE(page->protocolLinks().empty());
  fillAndSubmit(*page, "1000");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  // No protocols are loaded for a redemption, and no signing may go out either, although this page
  // does sign for other products without protocols.
  EXPECT_EQ(peers.gateway().receivedCount(12386), 0u);
  EXPECT_EQ(sent(12694, "1026"), (std::vector<std::string>{"102"}));
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_NE(panel("提示信息")->message().find("合同号为："), std::string::npos);
  expectChecksPass();
}

// A product of a company where the account holds no fund account: "开户", the agreement, and the
// opening form for an OTC product (company 2364 / 6003, request type "2"); back on the page the
// product is looked up again and can be ordered.
TEST_F(OTCEntrustTest, AProductWithoutFundAccountLeadsToTheOpeningForm) {
  auto page = openOrder(WTOTCEntrustController::kOTCSubscribe, "860101");
  // openOrder waits for the replies, so the offer to open an account is already on screen.
  ASSERT_TRUE(panel("温馨提示"));
  ASSERT_TRUE(tapIn("温馨提示", "开户"));
  ASSERT_TRUE(panel("风险提示协议"));
  ASSERT_TRUE(tapIn("风险提示协议", "同意"));
  auto form = std::dynamic_pointer_cast<FundOpenForm>(top());
  ASSERT_TRUE(form);
  EXPECT_EQ(form->opener(), FundOpenForm::Opener::OTC);
  EXPECT_EQ(form->companyField()->text(), "回环创新资管");
  // The fourth field is filled by a later reply; the button is tapped only once it has text.
  ASSERT_TRUE(until([&] { return !form->field(3)->text().empty(); }));
  tap(*form->openButton());
  ASSERT_TRUE(form->okmsg());
  EXPECT_EQ(form->okmsg()->message(), "您已开户成功！");
  EXPECT_EQ(sent(11918, "1115").back(), "HY02");
  EXPECT_EQ(sent(11918, "2315").back(), "2");
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  ASSERT_EQ(top(), page);
  // Coming back starts a new look-up. It now finds the account, so the name appears and the offer
  // does not return.
  settle();
  EXPECT_EQ(page->productNameField()->text(), "创新理财稳盈");
  EXPECT_FALSE(panel("温馨提示"));
  // No protocols: the signing goes out all the same, with the product's company.
  fillAndSubmit(*page, "500");
  ASSERT_TRUE(tapIn("交易确认", "确定"));
  EXPECT_EQ(sent(12386, "1115").back(), "HY02");
  // The callback mark is sent as an empty value; a missing tag would read "?" instead.
  EXPECT_EQ(sent(12386, "1800").back(), "");
  EXPECT_EQ(sent(12694, "6002").back(), "860101");
  expectChecksPass();
}

TEST_F(OTCEntrustTest, GoldensOfTheOrderPage) {
  // The theme is shared by the whole process, so the index found at the start is put back at the
  // end for the tests that follow.
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    // The theme changes before the page opens, so the page is built in its colours from the start.
    themes.changeThemeWithIndex(theme);
    auto page = openOrder(WTOTCEntrustController::kOTCSubscribe, "860001");
    ASSERT_EQ(page->protocolLinks().size(), 3u);
    page->entrustAmountField()->setText("3000");
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("OTCOrder_" + themeName + ".png"), 8, 0.01))
        << themeName;
    // Popping the page before the next round keeps the light page from lying under the dark one.
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace WTOTCEntrustController_test
}  // namespace yrk::trade_test
