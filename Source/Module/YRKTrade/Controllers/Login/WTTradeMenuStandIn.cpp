/*
 * Builds a page from an account header and a placeholder below it, and refreshes the header each
 * time the page appears or a login succeeds. loadUIData creates the header, so the later hooks
 * check accountView_ for null in case they run first. An account picked in the header goes on to
 * the inherited changeTradeAccountFromList.
 */
#include "WTTradeMenuStandIn.h"

#include "DLDataManagement.h"
#include "YRKPlaceholderPage.h"

namespace yrk {

WTTradeMenuStandIn::WTTradeMenuStandIn(std::string pageName, std::string title, std::string line)
    : pageName_(std::move(pageName)), line_(std::move(line)) {
  setTitle(title);
}

void WTTradeMenuStandIn::loadUIData() {
  WTViewBaseController::loadUIData();
  const gfx::Rect bounds = view()->bounds();
  accountView_ = CurrentAccountView::initWithFrame({0, 0, bounds.width(), 65}, this);
  view()->addSubview(accountView_);
  // The placeholder takes what the 65-point header leaves: in a 667-point view it starts at 65, is
  // 602 high and gets 168.56 as its last argument.
  auto look = YRKPlaceholderPage::makeLook({0, 65, bounds.width(), bounds.height() - 65}, title(), line_,
                                           (bounds.height() - 65) * 0.28);
  look->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  view()->addSubview(look);
}

void WTTradeMenuStandIn::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  if (accountView_) accountView_->setSubViewsData();
}

void WTTradeMenuStandIn::accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {
  changeTradeAccountFromList(account);
}

void WTTradeMenuStandIn::requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account,
                                                                   bool post) {
  WTViewBaseController::requestUserLoginSuccessIsPostNotification(account, post);
  if (accountView_) accountView_->setSubViewsData();
}

}  // namespace yrk
