// The subscription by quota on its container, driven as a person does against the loopback
// gateway's new-share desk: the frames at 375 points (and 80 points shorter on the small models),
// the quota and issues asked again after midnight in UTC+8, a code pasted too long, an issue
// tapped in the grid and subscribed with the button, an order the desk refuses, and the two links.

#include <gtest/gtest.h>

#include "Foundation/Device.h"
#include "SimExchange.h"
#include "TradeGateway.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/UITest.h"
#include "WTMenuBases.h"
#include "WTNewStockPages.h"
#include "YRKCommonWebViewController.h"
#include "testing/NewStockTestSupport.h"

namespace yrk::trade_test {
namespace WTPurchaseOfNewRules_test {

using quillon::peers::SimExchange;
// 23:59:30 on 2025-03-05 in UTC+8.
const double kBeforeMidnight = static_cast<double>(SimExchange::beijingTime(2025, 3, 5, 23, 59)) + 30;

// The device model for a scope (the screen stays the test window's).
class ScopedMachine {
 public:
  explicit ScopedMachine(const std::string& machine) : saved_(fnd::Device::current().profile()) {
    fnd::DeviceProfile p = saved_;
    p.machine = machine;
    fnd::Device::current().setProfile(p);
  }
  ~ScopedMachine() { fnd::Device::current().setProfile(saved_); }

 private:
  fnd::DeviceProfile saved_;
};

class QuotaPurchaseTest : public NewStockFormTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return static_cast<int64_t>(kBeforeMidnight); });
    clock->setWallTime(kBeforeMidnight);
  }
  void TearDown() override {
    ui::Pasteboard::generalPasteboard().clear();
    for (auto set : {&DLDataManagement::setWtnewStockCode, &DLDataManagement::setWtnewStockName,
                     &DLDataManagement::setWtnewStockPrice, &DLDataManagement::setWtfastCode,
                     &DLDataManagement::setWtfastType})
      (data->*set)("");
    TradeTabTest::TearDown();
  }
  // The container pushed over a root page, its subscription tab shown with the three issues.
  std::shared_ptr<WTPurchaseOfNewRulesViewController> openForm() {
    container = std::dynamic_pointer_cast<WTNewStockOfNewRulesViewController>(
        WTMenuBases::page("WTNewStockOfNewRulesViewController"));
    if (!container) return nullptr;
    show(CMViewController::create<CMViewController>());
    push(container);
    auto form = container->purchasePage();
    until([&] { return form->stockGridView()->responseData().count() == 3 && !busy(); });
    return form;
  }
  // The form's view leaves and comes back (another tab chosen and the first again).
  void showAgain() {
    container->segment()->setSelectedSegmentIndex(1);
    driver.runUntilIdle();
    container->segment()->setSelectedSegmentIndex(0);
    driver.runUntilIdle();
    until([&] { return !busy(); });
  }
  bool tapButton(const std::string& title) {
    auto button = driver.findText(title);
    return button && driver.tap(*button) && driver.runUntilIdle();
  }
  size_t received(int function) { return peers.gateway().receivedCount(function); }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  std::shared_ptr<WTNewStockOfNewRulesViewController> container;
};

TEST_F(QuotaPurchaseTest, TheFormLaysOutAt375AndIs80PointsShorterOnTheSmallModels) {
  ASSERT_TRUE(logIn());
  struct Case {
    const char* machine;
    double a;
  };
  for (const Case& c : {Case{"iPhone7,2", 0}, Case{"iPhone4,1", 80}, Case{"iPhone3,1", 80}}) {
    SCOPED_TRACE(c.machine);
    ScopedMachine machine(c.machine);
    auto form = openForm();
    ASSERT_TRUE(form);
    const double H = form->view()->bounds().height();
    EXPECT_EQ(H, 667 - 44 - 20 - 35);  // the container's child rectangle
    auto scroll = form->limiteLabel()->superview();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->frame(), gfx::Rect(0, 0, 375, 320 - c.a));
    EXPECT_EQ(form->codeField()->frame(), gfx::Rect(90, 40, 285, 40));
    EXPECT_EQ(form->nameField()->frame(), gfx::Rect(255, 40, 100, 40));
    EXPECT_EQ(form->quantityField()->frame(), gfx::Rect(90, 120, 285, 40));
    EXPECT_EQ(form->maxQuantityLabel()->frame(), gfx::Rect(0, 165, 365, 20));
    EXPECT_EQ(driver.findText("申 购")->frame(), gfx::Rect(10, 185, 355, 40));
    EXPECT_EQ(driver.findText("温馨提示")->frame(), gfx::Rect(255, 230, 55, 25));
    EXPECT_EQ(driver.findText("新股分析")->frame(), gfx::Rect(315, 230, 55, 25));
    EXPECT_EQ(form->stockGridView()->frame(), gfx::Rect(0, 255 - c.a, 375, c.a + H - 255));
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

TEST_F(QuotaPurchaseTest, TheQuotaAndIssuesAreAskedOnceADayInUtc8) {
  ASSERT_TRUE(logIn());
  auto form = openForm();
  ASSERT_TRUE(form);
  EXPECT_EQ(received(12556), 1u);
  EXPECT_EQ(received(12924), 1u);
  EXPECT_EQ(form->limitReqDate().value_or(""), "2025-03-05");
  showAgain();
  EXPECT_EQ(received(12556), 1u);
  EXPECT_EQ(received(12924), 1u);
  // Past midnight in UTC+8 (16:00 UTC): both again.
  clock->setWallTime(kBeforeMidnight + 31);
  showAgain();
  EXPECT_EQ(received(12556), 2u);
  EXPECT_EQ(received(12924), 2u);
  EXPECT_EQ(form->limitReqDate().value_or(""), "2025-03-06");
  EXPECT_EQ(form->limiteLabel()->text(), "沪市12000股，深市6000股");
}

// Six characters end the editing and ask that issue once; a paste of eight keeps the first six
// and asks their issue too, so nothing of the issue shown before stays beside the new code.
TEST_F(QuotaPurchaseTest, ATypedCodeAsksItsIssueAndAPastedLongCodeIsCut) {
  ASSERT_TRUE(logIn());
  auto form = openForm();
  ASSERT_TRUE(form);
  ASSERT_TRUE(driver.tap(*form->codeField()));
  ASSERT_TRUE(driver.typeText(*form->codeField(), "30120"));
  EXPECT_EQ(received(12924), 1u);
  ASSERT_TRUE(driver.typeText(*form->codeField(), "1"));
  ASSERT_TRUE(until([&] { return received(12924) == 2 && !busy(); }));
  pass(0.5);
  EXPECT_FALSE(form->codeField()->isEditing());
  EXPECT_EQ(form->nameField()->text(), "瑞丰新材");
  EXPECT_EQ(form->priceField()->text(), "28.60");
  EXPECT_EQ(form->maxQuantityLabel()->text(), "最大可申购8000股");
  EXPECT_EQ(form->accountType().value_or("-"), "2");

  ASSERT_TRUE(driver.tap(*form->codeField()));
  ASSERT_TRUE(ui::Keyboard::shared().selectAll());
  ui::Pasteboard::generalPasteboard().setString("73210199");
  ASSERT_TRUE(ui::Keyboard::shared().paste());
  ASSERT_TRUE(until([&] { return received(12924) == 3 && !busy(); }));
  pass(0.5);
  EXPECT_EQ(form->codeField()->text(), "732101");
  EXPECT_FALSE(form->codeField()->isEditing());
  EXPECT_EQ(form->nameField()->text(), "华晨科技");
  EXPECT_EQ(form->priceField()->text(), "12.58");
  EXPECT_EQ(form->accountType().value_or("-"), "3");
}

TEST_F(QuotaPurchaseTest, AnIssueTappedInTheGridIsSubscribedWithTheButton) {
  ASSERT_TRUE(logIn());
  auto form = openForm();
  ASSERT_TRUE(form);
  driver.runUntilIdle();
  auto row = form->stockGridView()->listView()->rowCellAt(1);
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row->matrixCells()[1]));
  driver.runUntilIdle();
  EXPECT_EQ(form->codeField()->text(), "787301");
  EXPECT_EQ(form->nameField()->text(), "芯源微电");
  EXPECT_EQ(form->priceField()->text(), "45.20");
  EXPECT_EQ(form->maxQuantityLabel()->text(), "最大可申购5000股");  // equal limits: 6138's
  EXPECT_EQ(received(12924), 1u);  // a pick asks nothing

  ASSERT_TRUE(tapButton("申 购"));
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_EQ(panel("提示信息")->message(), "请输入申购数量(股)");
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(driver.tap(*form->quantityField()));
  ASSERT_TRUE(driver.typeText(*form->quantityField(), "5000"));
  ASSERT_TRUE(tapButton("申 购"));
  ASSERT_TRUE(panel("委托确认"));
  EXPECT_EQ(panel("委托确认")->message(), "股东账号：A123456789\n申购代码：787301\n委托数量：5000\n委托价格：45.20\n是否交易？");
  ASSERT_TRUE(tapIn("委托确认", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("委托请求提交成功") && !busy(); }));
  const auto booked = peers.gateway().newShares().subscriptions("880001");
  ASSERT_EQ(booked.size(), 1u);
  EXPECT_EQ(booked.front().code, "787301");
  EXPECT_EQ(booked.front().quantity, "5000");
  EXPECT_EQ(panel("提示信息")->message(), "委托请求提交成功。合同号为：" + booked.front().contract);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  for (const auto& f : {form->codeField(), form->nameField(), form->priceField(), form->quantityField()})
    EXPECT_EQ(f->text(), "");
  EXPECT_EQ(form->maxQuantityLabel()->text(), "最大可申购0股");
  EXPECT_EQ(received(12508), 1u);
}

// The desk refuses a quantity that is not a whole number of lots: its text shows and the form
// is emptied; nothing is booked.
TEST_F(QuotaPurchaseTest, ARefusedOrderShowsTheDesksTextAndEmptiesTheForm) {
  ASSERT_TRUE(logIn());
  auto form = openForm();
  ASSERT_TRUE(form);
  form->gridViewDidSelectRowAtIndex(*form->stockGridView(), 0);
  form->quantityField()->setText("1500");
  ASSERT_TRUE(tapButton("申 购"));
  ASSERT_TRUE(tapIn("委托确认", "确定"));
  ASSERT_TRUE(until([&] { return panel("提示信息") != nullptr && !busy(); }));
  EXPECT_EQ(panel("提示信息")->message(), "申购数量必须为1000股的整数倍");
  EXPECT_EQ(form->codeField()->text(), "");
  EXPECT_EQ(form->quantityField()->text(), "");
  EXPECT_EQ(form->maxQuantityLabel()->text(), "最大可申购0股");
  EXPECT_TRUE(peers.gateway().newShares().subscriptions("880001").empty());
}

// A code without an issue: its market is looked up (11102), and the desk's refusal of the lookup
// shows instead of the confirmation.
TEST_F(QuotaPurchaseTest, AFailedAccountLookupShowsItsTextAndNoConfirmation) {
  ASSERT_TRUE(logIn());
  auto form = openForm();
  ASSERT_TRUE(form);
  ASSERT_TRUE(driver.tap(*form->codeField()));
  ASSERT_TRUE(driver.typeText(*form->codeField(), "999999"));
  ASSERT_TRUE(until([&] { return received(12924) == 2 && !busy(); }));
  form->quantityField()->setText("1000");
  ASSERT_TRUE(tapButton("申 购"));
  ASSERT_TRUE(until([&] { return received(11102) == 1 && panel("提示信息") != nullptr && !busy(); }));
  EXPECT_EQ(panel("提示信息")->message(), "证券代码不存在");
  EXPECT_FALSE(panel("委托确认"));
  EXPECT_EQ(received(12508), 0u);
}

// An issue handed over by a page jump fills the form and asks its issue; leaving the page forgets
// the jump's fields, so it is used once.
TEST_F(QuotaPurchaseTest, AnIssueHandedOverByAJumpIsPresetAndUsedOnce) {
  ASSERT_TRUE(logIn());
  data->setWtnewStockCode("301201");
  data->setWtnewStockName("瑞丰新材");
  data->setWtnewStockPrice("28.60");
  data->setWtfastCode("301201");
  data->setWtfastType("141");
  container = std::dynamic_pointer_cast<WTNewStockOfNewRulesViewController>(
      WTMenuBases::page("WTNewStockOfNewRulesViewController", fnd::Value::dictionary({{"stockCode", "301201"}})));
  ASSERT_TRUE(container);
  show(CMViewController::create<CMViewController>());
  push(container);
  auto form = container->purchasePage();
  ASSERT_TRUE(until([&] { return received(12924) == 2 && !busy(); }));
  pass(0.5);
  EXPECT_EQ(form->codeField()->text(), "301201");
  EXPECT_EQ(form->nameField()->text(), "瑞丰新材");
  EXPECT_EQ(form->priceField()->text(), "28.60");
  EXPECT_EQ(form->quantityField()->text(), "");
  EXPECT_EQ(form->accountType().value_or("-"), "2");
  EXPECT_EQ(form->maxQuantityLabel()->text(), "最大可申购8000股");
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  for (const std::string& left : {data->wtnewStockCode(), data->wtnewStockName(), data->wtfastCode(), data->wtfastType()})
    EXPECT_EQ(left, "");
}

TEST_F(QuotaPurchaseTest, TheLinksShowTheRulesAndOpenTheAnalysisPage) {
  ASSERT_TRUE(logIn());
  auto form = openForm();
  ASSERT_TRUE(form);
  ASSERT_TRUE(tapButton("温馨提示"));
  ASSERT_TRUE(panel("温馨提示"));
  EXPECT_EQ(panel("温馨提示")->message(), TradeNewStockModel::kReminderText);
  ASSERT_TRUE(tapIn("温馨提示", "确定"));
  EXPECT_EQ(received(12508), 0u);
  ASSERT_TRUE(tapButton("新股分析"));
  ASSERT_TRUE(until([&] { return topAs<YRKCommonWebViewController>() != nullptr; }, 5));
  auto browser = topAs<YRKCommonWebViewController>();
  EXPECT_EQ(browser->title(), "新股申购");
  EXPECT_NE(browser->baseUrl().find(TradeNewStockModel::kAnalysisPath), std::string::npos) << browser->baseUrl();
}

}  // namespace WTPurchaseOfNewRules_test
}  // namespace yrk::trade_test
