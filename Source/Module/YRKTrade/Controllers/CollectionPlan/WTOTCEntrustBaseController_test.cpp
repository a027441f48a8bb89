// The OTC order form and the collection-plan form on it, at 375 points wide: the rows, boxes,
// keyboards, tick box and buttons by family and order type, the first failing check of an empty
// form, the redemption estimate under the amount box, the keyboard bar, the name fitted to its box
// and the callback mark of a picked holding. Then the OTC order
// page's own roads through the gateway's desk: the fund-account check as an OTC request, a failed
// protocol list, and a look-up while the trade login is missing.

#include <gtest/gtest.h>

#include <algorithm>

#include "Graphics/TextLayout.h"
#include "TradeGateway.h"
#include "UIKit/Window.h"
#include "WTCollectionPlanEntrustController.h"
#include "WTMenuBases.h"
#include "WTOTCEntrustBaseController.h"
#include "WTOTCEntrustController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::trade_test {
namespace WTOTCEntrustBaseController_test {

class OTCEntrustFormTest : public TradeTabTest {
 protected:
  // The form of `className` for `type`, logged in and pushed over a plain root.
  std::shared_ptr<WTOTCEntrustBaseController> openForm(const char* className, int64_t type,
                                                       const std::string& code = "") {
    EXPECT_TRUE(logIn());
    show(CMViewController::create<CMViewController>());
    auto page = std::dynamic_pointer_cast<WTOTCEntrustBaseController>(
        WTMenuBases::page(className, fnd::Value::dictionary({{"entrustType", type}, {"stockCode", code}})));
    EXPECT_TRUE(page) << className;
    if (!page) return nullptr;
    push(page);
    settle();
    return page;
  }
  void settle() {
    until([&] { return !busy() && fnd::DispatchQueue::allIdle(); }, 30);
    pass(0.5);
  }
  void tap(ui::View& view) {
    driver.tap(view);
    driver.runUntilIdle();
    settle();
  }
};

TEST_F(OTCEntrustFormTest, TheFormOfEachFamilyAndTypeAt375PointsWide) {
  struct Case {
    const char* className;
    int64_t type;
    bool tickBox;
  };
  // A 1304 form is a redemption only among the OTC forms; among the plans it is a subscription.
  for (const Case& c : {Case{"WTOTCEntrustBaseController", 1302, true}, Case{"WTOTCEntrustBaseController", 1304, false},
                        Case{"WTCollectionPlanEntrustBaseController", 1304, true},
                        Case{"WTCollectionPlanEntrustBaseController", 1503, false},
                        Case{"WTOTCEntrustController", 1303, true}}) {
    SCOPED_TRACE(std::string(c.className) + " " + std::to_string(c.type));
    auto page = openForm(c.className, c.type);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->MianView()->frame(), (gfx::Rect{0, 0, 375, 493}));
    EXPECT_EQ(page->MianView()->contentSize(), (gfx::Size{375, 553}));
    const std::vector<std::pair<const char*, ui::View*>> rows = {
        {"产品代码", page->productCodeField().get()},    {"产品名称", page->productNameField().get()},
        {"产品净值", page->productValueField().get()},   {"可用资金", page->availableFundsField().get()},
        {"可用额度", page->laveAmountField().get()},     {nullptr, page->entrustAmountField().get()}};
    for (size_t i = 0; i < rows.size(); ++i) {
      const double y = 10 + 35 * double(i);
      EXPECT_EQ(rows[i].second->frame(), (gfx::Rect{90, y, 270, 30})) << i;
      if (!rows[i].first) continue;
      auto caption = ui::test::find(*page->MianView(), ui::test::Query::withText(rows[i].first));
      ASSERT_TRUE(caption) << rows[i].first;
      EXPECT_EQ(caption->frame(), (gfx::Rect{15, y, 70, 30})) << rows[i].first;
    }
    EXPECT_EQ(page->entrustAmountLabel()->frame(), (gfx::Rect{15, 185, 70, 30}));
    EXPECT_EQ(page->productCodeField()->keyboardType(), ui::KeyboardType::Default);
    EXPECT_EQ(page->entrustAmountField()->keyboardType(), ui::KeyboardType::NumberPad);
    EXPECT_EQ(page->laveAmountField()->layer()->borderColor(), gfx::Color::clear());
    EXPECT_NE(page->productValueField()->layer()->borderColor(), gfx::Color::clear());
    EXPECT_EQ(page->rmbRect(), (gfx::Rect{360, 215, 0, 20}));

    const double buttons = c.tickBox ? 290 : 235;
    ASSERT_EQ(bool(page->selectBtn()), c.tickBox);
    if (c.tickBox) {
      EXPECT_EQ(page->selectBtn()->frame(), (gfx::Rect{15, 260, 20, 20}));
      auto agreement = ui::test::find(*page->MianView(), ui::test::Query::withText(WTOTCEntrustBaseController::kAgreementText));
      ASSERT_TRUE(agreement);
      // Shown whole, on two lines.
      std::string shown = std::static_pointer_cast<ui::Label>(agreement)->displayedText();
      EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1);
      shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
      EXPECT_EQ(shown, WTOTCEntrustBaseController::kAgreementText);
      EXPECT_EQ(agreement->frame().x(), 45);
      EXPECT_LE(agreement->frame().maxY(), buttons);
    }
    EXPECT_EQ(page->submitBtn()->frame(), (gfx::Rect{15, buttons, 135, 30}));
    EXPECT_EQ(page->resetBtn()->frame(), (gfx::Rect{225, buttons, 135, 30}));
    EXPECT_EQ(page->listFrame(), (gfx::Rect{0, buttons + 37, 375, 623 - (buttons + 37)}));

    // The keyboard bar of each typed box: 320 × 30, its close button at the left.
    auto bar = page->productCodeField()->inputAccessoryView();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->frame(), (gfx::Rect{0, 0, 320, 30}));
    ASSERT_EQ(bar->subviews().size(), 1u);
    EXPECT_EQ(bar->subviews()[0]->frame(), (gfx::Rect{0, 0, 30, 30}));
    EXPECT_TRUE(page->entrustAmountField()->inputAccessoryView());

    // An empty form: the unticked box is named first where there is one.
    tap(*page->submitBtn());
    EXPECT_TRUE(alertSays(c.tickBox ? "请仔细阅读并接受相关条款" : "请输入产品代码"));
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

// On the redemption form the estimate of net value × amount stands right-aligned under the
// amount box, and goes when it reads 0.00.
TEST_F(OTCEntrustFormTest, TheRedemptionEstimateFollowsTheAmount) {
  auto page = openForm("WTOTCEntrustBaseController", WTOTCEntrustBaseController::kOTCRedeem);
  ASSERT_TRUE(page);
  struct Case {
    const char* netValue;
    const char* amount;
    const char* estimate;
  };
  for (const Case& c : {Case{"1.0234", "1000", "1023.40元"}, Case{"1.0234", "", ""}, Case{"0.0001", "1", ""},
                        Case{"2.5", "3", "7.50元"}}) {
    SCOPED_TRACE(std::string(c.netValue) + " x " + c.amount);
    page->productValueField()->setText(c.netValue);
    page->entrustAmountField()->setText("");
    if (*c.amount) {
      ASSERT_TRUE(driver.typeText(*page->entrustAmountField(), c.amount));
    } else {
      ASSERT_TRUE(driver.typeText(*page->entrustAmountField(), "5"));
      ASSERT_TRUE(page->entrustAmountField()->deleteBackward());
    }
    driver.runUntilIdle();
    EXPECT_EQ(page->RMBLabel()->text(), c.estimate);
    if (*c.estimate) {
      EXPECT_EQ(page->RMBLabel()->frame().maxX(), 360);
      EXPECT_EQ(page->RMBLabel()->frame().y(), 215);
      EXPECT_EQ(page->RMBLabel()->frame().height(), 20);
      EXPECT_GT(page->RMBLabel()->frame().width(), 0);
    }
  }
  // The keyboard bar's button closes the keyboard.
  ASSERT_TRUE(page->entrustAmountField()->isFirstResponder());
  auto close = std::dynamic_pointer_cast<ui::Button>(page->entrustAmountField()->inputAccessoryView()->subviews()[0]);
  ASSERT_TRUE(close);
  close->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  driver.runUntilIdle();
  EXPECT_FALSE(page->entrustAmountField()->isFirstResponder());
}

// A long product name shrinks in its box until it fits; a short one keeps the box's font.
TEST_F(OTCEntrustFormTest, TheProductNameShrinksToFitItsBox) {
  auto page = openForm("WTOTCEntrustBaseController", WTOTCEntrustBaseController::kOTCSubscribe);
  ASSERT_TRUE(page);
  auto& box = *page->productNameField();
  const double room = box.textRect().width();
  page->showProductName("回环理财季季盈");
  EXPECT_EQ(box.font().pointSize(), 15);
  const std::string longName = "回环资产管理稳健增利集合资产管理计划第二期优先级份额";
  ASSERT_GT(gfx::measureText(longName, gfx::Font::systemFont(15)).width, room);
  page->showProductName(longName);
  EXPECT_EQ(box.text(), longName);
  EXPECT_LT(box.font().pointSize(), 15);
  EXPECT_LE(gfx::measureText(longName, box.font()).width, room);
}

// The callback mark of a picked holding lasts until the code is edited by hand; the order page
// (which empties the form and the mark on such an edit) sets it again with the next pick.
TEST_F(OTCEntrustFormTest, EditingTheCodeDropsTheCallbackMark) {
  auto form = std::dynamic_pointer_cast<WTCollectionPlanEntrustBaseController>(
      openForm("WTCollectionPlanEntrustBaseController", WTCollectionPlanEntrustBaseController::kRedeem, "880101"));
  ASSERT_TRUE(form);
  form->setCallback("CB880101");
  ASSERT_TRUE(driver.typeText(*form->productCodeField(), "2"));
  settle();
  EXPECT_EQ(form->productCodeField()->text(), "880101");
  EXPECT_EQ(form->callback(), "");
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  auto page = std::dynamic_pointer_cast<WTCollectionPlanEntrustController>(
      openForm("WTCollectionPlanEntrustController", WTCollectionPlanEntrustBaseController::kRedeem));
  ASSERT_TRUE(page);
  auto& grid = *page->stockGridView();
  ASSERT_TRUE(until([&] { return grid.responseData().count() == 2; }));
  auto pick = [&](int64_t row) {
    driver.runUntilIdle();
    // The keyboard's close bar lies over the rows above the keyboard: closed first, as a person does.
    if (auto close = driver.find(ui::test::Query::withIdentifier("KeyboardCloseButton"))) {
      ASSERT_TRUE(driver.tap(*close));
      settle();
    }
    auto cells = grid.listView()->rowCellAt(row);
    ASSERT_TRUE(cells);
    ASSERT_TRUE(driver.tap(*cells->matrixCells()[1]));
    settle();
  };
  pick(1);
  ASSERT_EQ(page->callback(), "CB880101");
  ASSERT_TRUE(driver.typeText(*page->productCodeField(), ""));
  ASSERT_TRUE(page->productCodeField()->deleteBackward());
  settle();
  EXPECT_EQ(page->productCodeField()->text(), "88010");
  EXPECT_EQ(page->callback(), "");
  pick(1);
  EXPECT_EQ(page->callback(), "CB880101");
}

TEST_F(OTCEntrustFormTest, TheOTCPageAsksTheFundAccountAsAnOTCRequestAndAFailedProtocolListEmptiesTheForm) {
  auto page = std::dynamic_pointer_cast<WTOTCEntrustController>(
      openForm("WTOTCEntrustController", WTOTCEntrustBaseController::kOTCSubscribe));
  ASSERT_TRUE(page);
  peers.gateway().refuseNext(12382, "-99", "协议查询失败");
  ASSERT_TRUE(driver.typeText(*page->productCodeField(), "860001"));
  settle();
  EXPECT_EQ(sent(11926, "1115"), std::vector<std::string>{"HY01"});
  EXPECT_EQ(sent(11926, "2315"), std::vector<std::string>{"2"});
  EXPECT_EQ(peers.gateway().receivedCount(12382), 1u);
  EXPECT_TRUE(alertSays("协议查询失败"));
  EXPECT_EQ(page->productCodeField()->text(), "");
  EXPECT_EQ(page->productNameField()->text(), "");
  EXPECT_EQ(page->availableFundsField()->text(), "");
  EXPECT_TRUE(page->protocolLinks().empty());
}

// Logged out, a full code sends nothing and the progress shows on its timer; the automatic
// re-login stops the timer and looks the product up.
TEST_F(OTCEntrustFormTest, ALookUpWithoutTheTradeLoginWaitsForTheAutomaticRelogin) {
  auto page = std::dynamic_pointer_cast<WTOTCEntrustController>(
      openForm("WTOTCEntrustController", WTOTCEntrustBaseController::kOTCSubscribe));
  ASSERT_TRUE(page);
  const size_t lookups = peers.gateway().receivedCount(12692);
  DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setLoginStatus(0);
  ASSERT_TRUE(driver.typeText(*page->productCodeField(), "860001"));
  driver.runUntilIdle();
  EXPECT_TRUE(busy());
  ASSERT_TRUE(page->HudTimer());
  EXPECT_TRUE(page->HudTimer()->isValid());
  EXPECT_TRUE(passUntil([&] { return !busy(); }, 21));
  EXPECT_EQ(peers.gateway().receivedCount(12692), lookups);

  fnd::NotificationCenter::defaultCenter().post(kNetChangedTradeAutoLoginNotification);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12692) > lookups && !busy(); }));
  settle();
  EXPECT_FALSE(page->HudTimer());
  EXPECT_EQ(page->productNameField()->text(), "回环理财季季盈");
}

}  // namespace WTOTCEntrustBaseController_test
}  // namespace yrk::trade_test
