#pragma once
// Stand-in for the coin payment page, which waits for the WeChat client's return
// ("kWeiXinPayFinishNotification"): while it lives it records, in order, the names of those
// notifications it received, so tests can follow a payment from the returning URL to the page.
// The real page replaces it (the lottery recharge page, which watches "RechargeFinished", is the
// lottery module's).

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "ShellStandInPages.h"

namespace yrk {

class YRKPaymentPageStandIn : public ShellStandInPage {
  FND_CLASS(YRKPaymentPageStandIn)

 public:
  YRKPaymentPageStandIn();
  ~YRKPaymentPageStandIn() override;

  // Starts listening (needs the page in a shared pointer).
  void startObserving();
  std::vector<std::string> received() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> received_;
  std::vector<std::shared_ptr<fnd::Object>> tokens_;
};

}  // namespace yrk
