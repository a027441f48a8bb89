#pragma once
// Test support of the new-share pages: NewStockFormTest, the trade fixture with goldens and the
// subscription both forms share (an empty quantity refused, then the confirmation confirmed).
// Included by tests only.

#include <gtest/gtest.h>

#include <string>

#include "WTNewStockBases.h"
#include "testing/TradeGoldenTestSupport.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::trade_test {

class NewStockFormTest : public TradeGoldenTest<TradeTabTest> {
 protected:
  // A tap on the container's tab titled `title` (looked for in its segment bar only: a page of an
  // earlier test may show the same text).
  bool tapTab(WTNewStockContainerBase& container, const std::string& title) {
    auto tab = container.segment() ? ui::test::find(*container.segment(), ui::test::Query::withText(title)) : nullptr;
    return tab && driver.tap(*tab);
  }
  // "申购" without a quantity says so and sends nothing; with `quantity` it asks "委托确认" with
  // `confirmation`, and "确定" is tapped. Call through ASSERT_NO_FATAL_FAILURE.
  void subscribe(WTNewStockFormBase& form, const std::string& quantity, const std::string& confirmation) {
    form.purchase();
    ASSERT_TRUE(panel("提示信息"));
    EXPECT_EQ(panel("提示信息")->message(), "请输入申购数量(股)");
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    form.quantityField()->setText(quantity);
    form.purchase();
    ASSERT_TRUE(panel("委托确认"));
    EXPECT_EQ(panel("委托确认")->message(), confirmation);
    ASSERT_TRUE(tapIn("委托确认", "确定"));
  }
};

}  // namespace yrk::trade_test
