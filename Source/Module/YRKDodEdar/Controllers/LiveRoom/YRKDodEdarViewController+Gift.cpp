// The room's presents: the catalogue, the gift panel and its present button, the buy and balance
// rounds, the recharge road and the present pushes (see the header's "Presents"). The anchor's
// page builds the same panel; its bar shows no present button, so only the balance answers move it.
#include "YRKDodEdarViewController.h"

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "UIKit/Animation.h"
#include "UIKit/Toast.h"
#include "YRKCommonRequestModule.h"
#include "CMButton.h"

namespace yrk {

namespace dod_edar_present_detail {

using Weak = std::weak_ptr<YRKDodEdarViewController>;

const gfx::Color kGold = gfx::Color::fromRGB(208, 177, 87);
const gfx::Color kPink = gfx::Color::fromRGB(255, 94, 130);
constexpr int64_t kActivityWebTag = 121;

void record(int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); }

}  // namespace dod_edar_present_detail

namespace ddpd = dod_edar_present_detail;

// Builds in the order the catalogue's answer needs: manager and delegate, panel, button, displays,
// and the remote request last, so that a quick answer already finds a panel to fill.
void YRKDodEdarViewController::setupGiftSendPanel() {
  const gfx::Rect v = view()->bounds();
  // A repeated call keeps the existing manager with its delegate, while the panel and the button
  // are built anew.
  if (!presents_.manager()) {
    const auto& e = environment();
    presents_.setManager(std::make_unique<YRKDodEdarGiftsManager>(e.gifts ? e.gifts() : YRKDodEdarGiftsManager::Options::fromConfiguration()));
    presents_.manager()->setDelegate(std::static_pointer_cast<YRKGiftsManagerDelegate>(sharedAs<YRKDodEdarViewController>()));
  }
  const double height = isAnchorPage() ? kAnchorGiftPanelHeight : kGiftPanelHeight;
  // The top edge starts at the view's bottom edge, so the panel is out of sight until slidePanelUp
  // moves it.
  presents_.buildPanel({0, v.height(), v.width(), height}, *view(),
                       std::static_pointer_cast<YRKGiftGivingDelegate>(sharedAs<YRKDodEdarViewController>()));

  // The present button, first of the tool bar's centre group.
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  // The button is centred on the upper view: with a width of 320 it starts at 320 / 2 - 20 = 140
  // and ends at 180, where setupShareButton begins counting its own gap.
  const double W = upperBackView_ ? upperBackView_->bounds().width() : v.width();
  presents_.buildButton({W / 2 - 20, 0, 40, 40}, [weak] {
    if (auto self = weak.lock()) self->giftGiving();
  });
  // Built in any case, but added to the bar only on pages that offer presents.
  if (toolView_ && offersPresents()) toolView_->addSubview(presents_.button());

  setupGiftShow();
  presents_.manager()->requestRemoteGiftData();
}

void YRKDodEdarViewController::onFirstReceiveGiftData(const YRKGiftList& gifts) {
  // The catalogue's thread: the panel is reset on the main queue.
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  // The list is captured by value, since the block runs after this call has returned and the
  // caller's list may be gone.
  fnd::DispatchQueue::mainQueue().async([weak, gifts] {
    auto self = weak.lock();
    if (self && self->presents_.panel()) self->presents_.panel()->resetWithGiftModes(gifts);
  });
}

void YRKDodEdarViewController::giftGiving() {
  // Before the room is joined the tap is ignored without a message.
  if (!userIsJoinedRoom_) return;
  showGiftViewWithCompletion(nullptr);
}

// Shows the panel in two chained animations: the tool bar goes down first, then the panel slides
// up. The completion runs after the second one.
void YRKDodEdarViewController::showGiftViewWithCompletion(std::function<void()> completion) {
  auto panel = presents_.panel();
  // beginShow guards against a showing that may not start now. When it refuses, the completion is
  // dropped, not called.
  if (!panel || !presents_.beginShow(panel->alpha())) return;
  ddpd::record(kGiftPanelOperation);
  // Each showing asks for the balance again; the reply reaches the panel through balanceReceived.
  if (messageTools_) messageTools_->sendQuery();
  view()->bringSubviewToFront(panel.get());
  // The chat table stays hidden while the panel is up; hideGiftViewWithCompletion brings it back.
  if (chat_.table()) chat_.table()->setHidden(true);
  const double H = view()->bounds().height();
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  lowerToolBarAndCloseButton([weak, H, completion] {
    auto self = weak.lock();
    if (!self) return;
    self->presents_.slidePanelUp(H, [weak, completion](bool) {
      auto self = weak.lock();
      if (!self) return;
      if (completion) completion();
      // Closes what beginShow opened, after the completion has run. Both are skipped when the page
      // is gone by then.
      self->presents_.endShow();
    });
  });
}

// Undoes the showing: the chat table and the bar return at once, then the panel slides down. A
// refusal by beginHide drops the completion, as in the showing.
void YRKDodEdarViewController::hideGiftViewWithCompletion(std::function<void()> completion) {
  auto panel = presents_.panel();
  if (!panel || !presents_.beginHide(panel->alpha())) return;
  if (chat_.table()) chat_.table()->setHidden(false);
  if (toolView_) {
    gfx::Rect f = toolView_->frame();
    const double bottom = toolView_->superview() ? toolView_->superview()->bounds().height() : view()->bounds().height();
    // Puts the bar back 5 points above the bottom: in a superview 568 high, a bar 40 high gets y =
    // 568 - 40 - 5 = 523. The close button takes the same y.
    toolView_->setFrame({f.x(), bottom - f.height() - 5, f.width(), f.height()});
    if (closeBtn_) {
      gfx::Rect c = closeBtn_->frame();
      closeBtn_->setFrame({c.x(), toolView_->frame().y(), c.width(), c.height()});
    }
  }
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  presents_.slidePanelDown([weak, completion](bool) {
    // Runs even when the page has gone, unlike the completion of a showing, so it must not rely on
    // the page being alive.
    if (completion) completion();
    if (auto self = weak.lock()) self->presents_.endHide();
  });
}

// The delay counts from the end of the slide up, because the timer is started in the showing's
// completion. If the showing is refused, no timer starts.
void YRKDodEdarViewController::showGiftViewAndHideWithDelay(double seconds) {
  if (!userIsJoinedRoom_) return;
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  // Taken before the showing, so the timer can later prove that it still belongs to this request.
  const uint64_t serial = presents_.armDelayedHide();
  showGiftViewWithCompletion([weak, seconds, serial] {
    fnd::DispatchQueue::mainQueue().after(seconds, [weak, serial] {
      auto self = weak.lock();
      // A panel closed and opened again in between keeps its new showing.
      if (self && self->presents_.delayedHideDue(serial)) self->hideGiftViewWithCompletion(nullptr);
    });
  });
}

void YRKDodEdarViewController::animationWillStart() {
  // Keeps an open panel above gift displays that were added or raised after it; presentReceived
  // calls this right after showGift.
  if (presents_.panelShowing()) view()->bringSubviewToFront(presents_.panel().get());
}

// ------------------------------------------------------------------------- buying

bool YRKDodEdarViewController::couldBuyGift() {
  // A started login answers no, so the purchase is not carried on behind the login page.
  if (doLoginIfNeed()) return false;
  if (presents_.mayBuy()) return true;
  // A balance that does not allow buying leads straight to the recharge, and this purchase is
  // still answered with no.
  recharge();
  return false;
}

void YRKDodEdarViewController::recharge() {
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  // Handed to the recharge as its first callback: the new balance is asked from the server rather
  // than worked out here.
  auto query = [weak] {
    auto self = weak.lock();
    if (self && self->messageTools_) self->messageTools_->sendQuery();
  };
  environment().recharge(presents_.balance(), query, [] {});
}

void YRKDodEdarViewController::buyGift(const std::shared_ptr<YRKGiftMsgModel>& message) {
  if (!message || !message->model()) return;
  const YRKGiftModel& gift = *message->model();
  // The anchor's page has no envelope road of its panel: every gift is bought.
  if (gift.giftType() == YRKGiftModel::kRedEnvelope && !isAnchorPage()) {
    // The envelope item leaves before sendBuy: the panel closes and the composer's own round takes
    // over, so nothing is ordered as a gift here.
    hideGiftViewWithCompletion(nullptr);
    ddpd::record(kEnvelopeItemOperation);
    showRedPack();
    return;
  }
  if (!messageTools_) return;
  const int64_t hits = message->hitCount();
  // The hit count goes out twice: turned into a quantity by buyCount, and as it is in the last
  // argument.
  messageTools_->sendBuy(viewId_, std::to_string(gift.giftId()), YRKDodEdarPresentsPart::buyCount(hits), gift.allowHit(),
                         static_cast<int32_t>(hits));
  // Sent once. When no answer comes, the outcome is told as unknown and the balance asked for;
  // the order is never sent again.
  const uint64_t serial = presents_.buySent();
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  fnd::DispatchQueue::mainQueue().after(kBuyAnswerTimeout, [weak, serial] {
    auto self = weak.lock();
    // The serial ties this timer to its own order. An order that was answered in time ends here
    // silently, which is why both buy callbacks call buyAnswered.
    if (!self || !self->presents_.buyTimedOut(serial)) return;
    ui::ToastCenter::shared().show(kBuyUnknownText, 3);
    if (self->messageTools_) self->messageTools_->sendQuery();
  });
}

void YRKDodEdarViewController::balanceReceived(int32_t balance) {
  // Stored first, and also without a panel, because mayBuy and recharge work from the stored
  // balance.
  presents_.setBalance(balance);
  if (presents_.panel()) presents_.panel()->setMoney(balance);
}

// Assigns the handlers outright, so it has to run before setupBriberyCallbacks, which wraps the
// queryCB set here. messageTools_ must exist.
void YRKDodEdarViewController::setupGiftCallbacks() {
  auto& cb = messageTools_->callbacks();
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  cb.queryCB = [weak](const std::shared_ptr<IMQueryRspMessage>& reply) {
    if (auto self = weak.lock()) self->balanceReceived(reply->balance());
  };
  cb.buySuccCB = [weak](const std::shared_ptr<IMBuyRspMessage>& reply) {
    auto self = weak.lock();
    if (!self) return;
    // Settles the order before anything else, so the pending timeout does not report it as
    // unknown.
    self->presents_.buyAnswered();
    self->balanceReceived(reply->balance());
  };
  // The reply is not read: every refused purchase, whatever its reason, ends at the recharge.
  cb.buyFailCB = [weak](const std::shared_ptr<IMBuyRspMessage>&) {
    auto self = weak.lock();
    if (!self) return;
    self->presents_.buyAnswered();
    self->recharge();
  };
  cb.sendPresentCB = [weak](const std::shared_ptr<IMSendPresentRspMessage>& push) {
    if (auto self = weak.lock()) self->presentReceived(*push);
  };
  cb.ownerShowPresentCB = [weak](const std::shared_ptr<IMOwnerShowPresentPushRspMessage>& push) {
    if (auto self = weak.lock()) self->showGiftViewAndHideWithDelay(push->publishduration());
  };
}

void YRKDodEdarViewController::presentReceived(const IMSendPresentRspMessage& push) {
  if (!presents_.manager()) return;
  const long id = std::strtol(push.giftid().c_str(), nullptr, 10);
  // strtol gives 0 for an empty text, so the empty id is caught separately instead of being looked
  // up as gift 0.
  auto gift = push.giftid().empty() ? nullptr : presents_.manager()->modelWithGiftId(static_cast<int32_t>(id));
  // A gift that the catalogue does not know leaves neither a display nor a chat line.
  if (!gift) return;
  auto message = std::make_shared<YRKGiftMsgModel>(gift, YRKDodEdarPresentsPart::shownCount(push.linkcount(), push.giftcount()));
  message->setUserId(push.fromid());
  message->setUserName(push.fromname());
  message->setUserIconUrl(push.fromimg());
  showGift(message);
  animationWillStart();
  addMessage(senderName(push.fromname(), push.fromid()), push.fromid(), push.fromlevel(),
             fnd::format(kPresentLine, gift->giftName()), ddpd::kGold, ddpd::kPink,
             YRKDodEdarChatPart::showsLevel(push.fromlevel()), "");
}

// A web page of the room asked for presents: the activity overlay goes and the panel comes.
void YRKDodEdarViewController::webviewSendGift() {
  auto overlay = view()->viewWithTag(kOverlayTag);
  // Without an overlay nothing happens, and the panel does not open either.
  if (!overlay) return;
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  const double H = view()->bounds().height();
  // Both blocks hold the overlay strongly, so it lives until it has slid out and been removed.
  ui::View::animate(0.3, [overlay, H] {
    gfx::Rect f = overlay->frame();
    overlay->setFrame({f.x(), H, f.width(), f.height()});
  }, [weak, overlay](bool) {
    if (auto web = overlay->viewWithTag(ddpd::kActivityWebTag)) web->removeFromSuperview();
    overlay->removeFromSuperview();
    // The panel comes after the overlay has left, so the two never move over each other;
    // giftGiving still checks that the room is joined.
    if (auto self = weak.lock()) self->giftGiving();
  });
}

}  // namespace yrk
