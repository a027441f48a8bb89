#pragma once
// Test support of the number games' pages: a payment road that records the orders handed to it,
// loading a page as the lottery tab does, and answering the alerts an earlier test left up.
// Included by tests only.

#include <functional>
#include <memory>
#include <vector>

#include "UIKit/AlertController.h"
#include "UIKit/UITest.h"
#include "YRKLotteryBaseViewController.h"
#include "YRKLTRequestOrderData.h"
#include "YRKProjectContext.h"

namespace yrk::test {

// The payment and joint-purchase pages, recording the orders they were handed (no page opens).
class RecordingPayPages : public YRKLTPayPages {
 public:
  std::vector<std::shared_ptr<YRKLTRequestOrderData>> paid, joint;
  std::shared_ptr<ui::ViewController> jointPurchasePage(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t,
                                                        const std::shared_ptr<ui::ViewController>&) override {
    joint.push_back(order);
    return nullptr;
  }
  std::shared_ptr<ui::ViewController> paymentPage(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t,
                                                  const std::shared_ptr<ui::ViewController>&) override {
    paid.push_back(order);
    return nullptr;
  }
  void beginPay() override {}
};

// The lottery module's navigation style while a page loads, as in the lottery tab.
inline void loadAsLotteryPage(ui::ViewController& page) {
  auto& context = YRKProjectContext::sharedInstance();
  const int32_t before = context.currentModuleType();
  context.setCurrentModuleType(YRKProjectContext::kModuleLottery);
  page.view();
  context.setCurrentModuleType(before);
}

// An alert a page of an earlier test put up after that test ended (or that it left unanswered)
// goes, by its first button, so that a test finds its own alerts in front.
inline void answerLeftAlerts(ui::test::Driver& driver, const std::function<void()>& settle) {
  for (int round = 0; round < 4 && driver.isAlertShown(); ++round) {
    auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(driver.find(ui::test::Query::ofClass("AlertPanelView")));
    auto button = panel ? panel->button(0) : nullptr;
    if (!button || !driver.tap(*button)) break;
    settle();
  }
}

}  // namespace yrk::test
