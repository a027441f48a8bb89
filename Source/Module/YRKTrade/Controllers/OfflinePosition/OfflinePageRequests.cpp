/*
 * Answers the login question from the shared trade state and wraps two kinds of request for the
 * pages that send them. The trade request reaches its page only through a weak pointer. The price
 * request needs no page at all: it carries the account and security by value, updates the shared
 * book and then calls `done`.
 */
#include "OfflinePageRequests.h"

#include "DLDataManagement.h"
#include "OfflineDataUtil.h"
#include "UIViewController+HUD.h"
#include "YRKSocketDataRequest.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"

namespace yrk {

namespace OfflinePageRequests {

bool loggedInWith(const std::string& account, const std::string& security) {
  auto& data = DLDataManagement::sharedDLDataManagement();
  if (data.yrkTradeDataManagement().loginStatus() != 2) return false;
  auto info = data.tradeAccountInfo();
  // An empty account never matches, even when the login's own account text is empty too.
  return info && !account.empty() && info->tradeAccount() == account && info->securityCompanyName() == security;
}

void sendWithProgress(const std::shared_ptr<ui::ViewController>& page, YRKTradeDataRequest& sender,
                      const fnd::Value& request, std::function<void(const fnd::Value& reply)> onReply) {
  // A request still under way must not keep a closed page alive.
  std::weak_ptr<ui::ViewController> weak = page;
  UIViewController_HUD::showHudWithAnimation(*page, true);
  sender.sendTradeRequest(
      request,
      [weak](const fnd::Value&) {
        if (auto p = weak.lock()) UIViewController_HUD::hideHudDefault(*p);
      },
      [weak, onReply = std::move(onReply)](const fnd::Value& reply) {
        if (weak.lock() && onReply) onReply(reply);
      },
      {});
}

void refreshPrices(YRKSocketDataRequest& sender, const std::vector<std::string>& codes, const std::string& account,
                   const std::string& security, std::function<void()> done) {
  sender.sendRequestCompletionSuccessFailure(
      OfflineDataUtil::makePriceRequest(codes), {},
      [account, security, done = std::move(done)](const fnd::Value& reply) {
        auto& book = OfflineDataUtil::sharedOfflineDataUtil();
        // The records are looked up afresh: the book may have been read again meanwhile.
        const auto records = book.codeDataArrayWithOfflineWithAccountName(account, security);
        // Quotes go into the records first, because the next call hands those same records to the
        // book; `done` runs last and so reads recomputed figures.
        OfflineDataUtil::applyQuotes(reply, records);
        book.synchronousOfflinePositionList(records, account, security);
        if (done) done();
      },
      {});
}

}  // namespace OfflinePageRequests

}  // namespace yrk
