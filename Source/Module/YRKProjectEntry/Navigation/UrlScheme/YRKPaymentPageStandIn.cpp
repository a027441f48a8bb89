/*
 * Records the names of payment-finished notifications under a mutex, from startObserving until the
 * page is destroyed.
 */
#include "YRKPaymentPageStandIn.h"

#include "Foundation/NotificationCenter.h"
#include "YrkAppUrlHandler.h"

namespace yrk {

YRKPaymentPageStandIn::YRKPaymentPageStandIn() : ShellStandInPage("YRKPaymentPage", "支付", "支付结果将在此显示") {}

// The center's registrations are ended by token, one for each name observed.
YRKPaymentPageStandIn::~YRKPaymentPageStandIn() {
  for (const auto& token : tokens_) fnd::NotificationCenter::defaultCenter().removeObserver(token);
}

void YRKPaymentPageStandIn::startObserving() {
  // A strong capture would let the notification center keep the page alive, and the destructor
  // that unregisters would never run.
  std::weak_ptr<YRKPaymentPageStandIn> weak = sharedAs<YRKPaymentPageStandIn>();
  for (const char* name : {kWeiXinPayFinishNotification}) {
    tokens_.push_back(fnd::NotificationCenter::defaultCenter().addObserverForName(
        name, nullptr, [weak](const fnd::Notification& n) {
          if (auto self = weak.lock()) {
            std::lock_guard lock(self->mutex_);
            self->received_.push_back(n.name);
          }
        }));
  }
}

std::vector<std::string> YRKPaymentPageStandIn::received() const {
  // Returns a copy, so callers can read it while notifications still arrive.
  std::lock_guard lock(mutex_);
  return received_;
}

}  // namespace yrk
