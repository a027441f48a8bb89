#pragma once
// Test support of the number games' pages: a payment road that records the orders handed to it,
// and loading a page as the lottery tab does. Included by tests only.

#include <memory>
#include <vector>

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

}  // namespace yrk::test
