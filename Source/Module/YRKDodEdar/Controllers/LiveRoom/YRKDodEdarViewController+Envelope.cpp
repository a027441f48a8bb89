// The room pages' red envelopes: the composer opened on a fresh balance, the envelope sent once
// through the message tools, the room server's refusal, and the envelopes the room's members
// send (their page and their chat line).
#include <cstdlib>

#include "Foundation/NotificationCenter.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/NavigationController.h"
#include "YRKDodEdarViewController.h"
#include "YRKHPCommWebAlertView.h"

namespace yrk {

namespace dod_edar_envelope_detail {

using Weak = std::weak_ptr<YRKDodEdarViewController>;

const gfx::Color kNameColor = gfx::Color::fromRGB(208, 177, 87);
const gfx::Color kLineColor = gfx::Color::fromRGB(255, 94, 130);

}  // namespace dod_edar_envelope_detail

namespace ddev = dod_edar_envelope_detail;

// True means the login flow was started and the caller must stop; showRedPack, couldBuyGift and
// replyUser all return on it. The interrupted action is not resumed after the login, so the user
// has to ask for it again.
bool YRKDodEdarViewController::doLoginIfNeed() {
  if (account().currentRole() != 1) return false;
  ddev::Weak weak = sharedAs<YRKDodEdarViewController>();
  doUserLoginWithCompletion([weak](const std::shared_ptr<fnd::Object>&) {
    auto self = weak.lock();
    if (!self) return;
    // Pops only while another controller is on top. Without the comparison a login that already
    // closed itself would make this pop take the room page away.
    if (auto nav = self->navigationController())
      if (nav->topViewController() != self) nav->popViewController(true);
  });
  return true;
}

void YRKDodEdarViewController::showRedPack() {
  if (doLoginIfNeed()) return;
  if (!messageTools_) return;
  // Marked before the query goes out, because the reply handler opens the composer only when
  // composerAsked() holds. Other balance queries, such as the gift panel's, leave the mark alone
  // and so open nothing.
  envelopes_.askForComposer();
  messageTools_->sendQuery();
}

// Needs messageTools_ to be set, and has to run after setupGiftCallbacks: that method assigns
// queryCB outright and would drop the composer's part if it came second.
void YRKDodEdarViewController::setupBriberyCallbacks() {
  auto& cb = messageTools_->callbacks();
  ddev::Weak weak = sharedAs<YRKDodEdarViewController>();
  // The balance reply keeps its other work (the balance, the present panel) and then opens the
  // composer that asked for it.
  cb.queryCB = [weak, before = cb.queryCB](const std::shared_ptr<IMQueryRspMessage>& reply) {
    // The earlier handler runs first, so the stored balance is already the new one when the
    // composer opens.
    if (before) before(reply);
    auto self = weak.lock();
    if (self && self->envelopes_.composerAsked()) self->presentBriberyComposer(reply->balance());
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

// Opens the composer with the balance just received and the room's member count, which is 0 while
// there is no room info.
void YRKDodEdarViewController::presentBriberyComposer(int32_t balance) {
  ddev::Weak weak = sharedAs<YRKDodEdarViewController>();
  const int32_t members = roomInfo_ ? roomInfo_->membernumber() : 0;
  // The ignored bool lets one lambda serve both roads: called directly on the anchor's page, or
  // handed to forceRotateToExitVC as its callback on the others.
  auto present = [weak, members, balance](bool) {
    auto self = weak.lock();
    if (!self) return;
    YRKDodEdarEnvelopePart::presentComposer(
        members, balance, std::static_pointer_cast<YRKBriberyMoneyViewControllerDelegate>(self),
        [](int64_t coins) { environment().recharge(coins, [] {}, [] {}); }, self->navigationController());
  };
  if (isAnchorPage()) return present(false);
  forceRotateToExitVC(present);
}

void YRKDodEdarViewController::onSendBriberyMoney(const YRKBriberyMoneyMsgModel& model) {
  if (messageTools_) messageTools_->sendBuyBriberyMoney(model.diamond, model.numbers, model.eventName, 0);
}

void YRKDodEdarViewController::briberyRefused(int32_t code) {
  ddev::Weak weak = sharedAs<YRKDodEdarViewController>();
  // Read once, when the refusal arrives: the alert's wording and a later recharge both use this
  // figure, even if the balance changes while the alert is open.
  const int32_t coins = presents_.balance();
  const auto refusal = YRKDodEdarEnvelopePart::refusal(code, coins);
  using Then = YRKDodEdarEnvelopePart::Refusal::Then;
  showAlert(refusal.message, refusal.cancel, refusal.other, [weak, coins, then = refusal.then](int64_t index) {
    // Index 1 is the one answer that goes on; with any other the alert just ends.
    if (index != 1) return;
    // Recharging needs nothing of the page, so it comes before the weak pointer is locked.
    if (then == Then::Recharge) return environment().recharge(coins, [] {}, [] {});
    auto self = weak.lock();
    if (!self || !self->messageTools_) return;
    // The remaining choice repeats showRedPack's round, mark first and query second, so the
    // composer opens again on a fresh balance.
    self->envelopes_.askForComposer();
    self->messageTools_->sendQuery();
  });
}

void YRKDodEdarViewController::briberySent(const std::string& name, const std::string& account,
                                           const std::string& level, const std::string& url) {
  // The page and the chat line are decided separately, from the kind of page and whether it is
  // visible; an envelope may give one without the other.
  const auto arrival = YRKDodEdarEnvelopePart::arrival(isAnchorPage(), isVisible());
  if (arrival.openPage) {
    if (chat_.input()) chat_.input()->resignFirst();
    // Posted before openBriberyPage, so that the new page is not yet there to be closed by the
    // same notification.
    if (arrival.closeWebAlerts) fnd::NotificationCenter::defaultCenter().post(YRKHPCommWebAlertView::kCloseNotification);
    openBriberyPage(url);
  }
  if (!arrival.addLine) return;
  // The line keeps the address, which is what briberyButtonClick opens when the line is tapped
  // later.
  addMessage(name, account, level, kBriberyLine, ddev::kNameColor, ddev::kLineColor, YRKDodEdarChatPart::showsLevel(level), url);
}

void YRKDodEdarViewController::briberyButtonClick(MessageView& line) {
  if (line.briberyUrl().empty()) return;
  if (chat_.input()) chat_.input()->resignFirst();
  openBriberyPage(line.briberyUrl());
}

void YRKDodEdarViewController::openBriberyPage(const std::string& url) {
  ddev::Weak weak = sharedAs<YRKDodEdarViewController>();
  auto open = [weak, url](bool) {
    auto self = weak.lock();
    if (!self) return;
    // Read when the page really opens, after any rotation, so the frame fits the layout of that
    // moment. Without a close button an empty rectangle is passed.
    const gfx::Rect frame = self->closeBtn_ ? self->closeBtn_->frame() : gfx::Rect{};
    YRKHPCommWebAlertView::alertWebViewWithUrl(url, frame);
  };
  if (isAnchorPage()) return open(false);
  forceRotateToExitVC(open);
}

}  // namespace yrk
