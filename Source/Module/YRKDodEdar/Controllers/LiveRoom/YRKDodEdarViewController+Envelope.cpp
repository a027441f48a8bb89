// The room pages' red envelopes: the composer opened on a fresh balance, the envelope sent once
// through the message tools, the room server's refusal, and the envelopes the room's members
// send (their page and their chat line).
#include <cstdlib>

#include "Foundation/NotificationCenter.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/NavigationController.h"
#include "YRKDodEdarViewController.h"
#include "YRKHPCommWebAlertView.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace dod_edar_envelope_detail {

using Weak = std::weak_ptr<YRKDodEdarViewController>;

const gfx::Color kNameColor = gfx::Color::fromRGB(208, 177, 87);
const gfx::Color kLineColor = gfx::Color::fromRGB(255, 94, 130);
constexpr int32_t kTooFewCoins = 1006;

}  // namespace dod_edar_envelope_detail

namespace ddev = dod_edar_envelope_detail;

bool YRKDodEdarViewController::doLoginIfNeed() {
  if (account().currentRole() != 1) return false;
  ddev::Weak weak = sharedAs<YRKDodEdarViewController>();
  doUserLoginWithCompletion([weak](const std::shared_ptr<fnd::Object>&) {
    auto self = weak.lock();
    if (!self) return;
    if (auto nav = self->navigationController())
      if (nav->topViewController() != self) nav->popViewController(true);
  });
  return true;
}

void YRKDodEdarViewController::showRedPack() {
  if (doLoginIfNeed()) return;
  if (!messageTools_) return;
  isBriberyViewShow_ = true;
  messageTools_->sendQuery();
}

void YRKDodEdarViewController::setupBriberyCallbacks() {
  auto& cb = messageTools_->callbacks();
  ddev::Weak weak = sharedAs<YRKDodEdarViewController>();
  // The balance reply keeps its other work (the balance, the present panel) and then opens the
  // composer that asked for it.
  cb.queryCB = [weak, before = cb.queryCB](const std::shared_ptr<IMQueryRspMessage>& reply) {
    if (before) before(reply);
    auto self = weak.lock();
    if (self && self->isBriberyViewShow_) self->presentBriberyComposer(reply->balance());
  };
  // The anchor's activity page: it closes by itself after the push's seconds (3 when none).
  cb.showAdvertPushCB = [weak](const std::shared_ptr<IMShowAdvertPushRspMessage>& push) {
    if (auto self = weak.lock())
      self->showActivityViewWithUrl(push->adverturl(), int32_t(std::strtol(push->showtype().c_str(), nullptr, 10)),
                                    push->time() == 0 ? 3 : push->time(), true);
  };
  cb.briberyFailCB = [weak](const std::shared_ptr<IMBuyBriberyMoneyRspMessage>& reply) {
    if (auto self = weak.lock()) self->briberyRefused(reply->errorcode());
  };
  cb.briberyPushCB = [weak](const std::shared_ptr<IMBuyBriberyMoneyPushRspMessage>& push) {
    if (auto self = weak.lock())
      self->briberySent(senderName(push->fromname(), push->fromid()), push->fromid(), push->fromlevel(),
                        push->briberyUrl());
  };
}

void YRKDodEdarViewController::presentBriberyComposer(int32_t balance) {
  ddev::Weak weak = sharedAs<YRKDodEdarViewController>();
  const int32_t members = roomInfo_ ? roomInfo_->membernumber() : 0;
  auto present = [weak, members, balance](bool) {
    auto self = weak.lock();
    if (!self) return;
    auto composer = YRKBriberyMoneyViewController::initRoomNumber(members, balance);
    composer->setDelegate(std::static_pointer_cast<YRKBriberyMoneyViewControllerDelegate>(self));
    composer->setRecharge([](int64_t coins) { environment().recharge(coins, [] {}, [] {}); });
    std::shared_ptr<ui::ViewController> host = YRKProjectContext::sharedInstance().currentNavigationViewControler();
    if (!host) host = self->navigationController();
    if (host) host->presentViewController(composer, true);
  };
  if (isAnchorPage()) return present(false);
  forceRotateToExitVC(present);
}

void YRKDodEdarViewController::onSendBriberyMoney(const YRKBriberyMoneyMsgModel& model) {
  if (messageTools_) messageTools_->sendBuyBriberyMoney(model.diamond, model.numbers, model.eventName, 0);
}

void YRKDodEdarViewController::briberyRefused(int32_t code) {
  ddev::Weak weak = sharedAs<YRKDodEdarViewController>();
  if (code == ddev::kTooFewCoins) {
    const int32_t coins = balance_;
    showAlert(fnd::format(kBriberyNoCoins, int64_t(coins)), "关闭", "去充值", [coins](int64_t index) {
      if (index == 1) environment().recharge(coins, [] {}, [] {});
    });
    return;
  }
  showAlert(kBriberyBusy, "关闭", "再发一次", [weak](int64_t index) {
    auto self = weak.lock();
    if (!self || index != 1 || !self->messageTools_) return;
    self->isBriberyViewShow_ = true;
    self->messageTools_->sendQuery();
  });
}

void YRKDodEdarViewController::briberySent(const std::string& name, const std::string& account,
                                           const std::string& level, const std::string& url) {
  const bool anchor = isAnchorPage();
  if (isVisible()) {
    if (dodEdarInput_) dodEdarInput_->resignFirst();
    if (!anchor) fnd::NotificationCenter::defaultCenter().post(YRKHPCommWebAlertView::kCloseNotification);
    openBriberyPage(url);
  }
  if (anchor && !isVisible()) return;
  const bool badge = !level.empty() && std::strtol(level.c_str(), nullptr, 10) > 0;
  addMessage(name, account, level, kBriberyLine, ddev::kNameColor, ddev::kLineColor, badge, url);
}

void YRKDodEdarViewController::briberyButtonClick(MessageView& line) {
  if (line.briberyUrl().empty()) return;
  if (dodEdarInput_) dodEdarInput_->resignFirst();
  openBriberyPage(line.briberyUrl());
}

void YRKDodEdarViewController::openBriberyPage(const std::string& url) {
  ddev::Weak weak = sharedAs<YRKDodEdarViewController>();
  auto open = [weak, url](bool) {
    auto self = weak.lock();
    if (!self) return;
    const gfx::Rect frame = self->closeBtn_ ? self->closeBtn_->frame() : gfx::Rect{};
    YRKHPCommWebAlertView::alertWebViewWithUrl(url, frame);
  };
  if (isAnchorPage()) return open(false);
  forceRotateToExitVC(open);
}

}  // namespace yrk
