// The room's presents: the catalogue, the gift panel and its present button, the buy and balance
// rounds, the recharge road and the present pushes (see the header's "Presents"). The anchor's
// page builds the same panel; its bar shows no present button, so only the balance answers move it.
#include "YRKDodEdarViewController.h"

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "LiveArtwork.h"
#include "UIKit/Animation.h"
#include "UIKit/Toast.h"
#include "YRKCommonRequestModule.h"
#include "CMButton.h"

namespace yrk {

namespace dod_edar_present_detail {

using Weak = std::weak_ptr<YRKDodEdarViewController>;

const gfx::Color kGold = gfx::Color::fromRGB(208, 177, 87);
const gfx::Color kPink = gfx::Color::fromRGB(255, 94, 130);
constexpr int64_t kGiftButtonTag = 3;
constexpr int64_t kActivityWebTag = 121;

void record(int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); }

}  // namespace dod_edar_present_detail

namespace ddpd = dod_edar_present_detail;

void YRKDodEdarViewController::setupGiftSendPanel() {
  const gfx::Rect v = view()->bounds();
  if (!giftManager_) {
    const auto& e = environment();
    giftManager_ = std::make_unique<YRKDodEdarGiftsManager>(e.gifts ? e.gifts() : YRKDodEdarGiftsManager::Options::fromConfiguration());
    giftManager_->setDelegate(std::static_pointer_cast<YRKGiftsManagerDelegate>(sharedAs<YRKDodEdarViewController>()));
  }
  const double height = isAnchorPage() ? kAnchorGiftPanelHeight : kGiftPanelHeight;
  giftGivingView_ = YRKGiftGivingView::create({0, v.height(), v.width(), height}, giftManager_->giftModels());
  giftGivingView_->setBackgroundColor(gfx::Color::black().withAlpha(0.7));
  giftGivingView_->setAlpha(0);
  giftGivingView_->setDelegate(std::static_pointer_cast<YRKGiftGivingDelegate>(sharedAs<YRKDodEdarViewController>()));
  view()->addSubview(giftGivingView_);

  // The present button, first of the tool bar's centre group.
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  const double W = upperBackView_ ? upperBackView_->bounds().width() : v.width();
  auto gift = std::make_shared<YRKEnlargeButton>(gfx::Rect{W / 2 - 20, 0, 40, 40});
  gift->enlargeInsets = {5, 10, 5, 10};
  gift->setIdentifier("dodedar-gift");
  gift->setTag(ddpd::kGiftButtonTag);
  gift->setImage(LiveArtwork::image("dodedar_gift.png"));
  gift->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->giftGiving();
  }, ui::ControlEvents::TouchUpInside);
  giftBtn_ = gift;
  if (toolView_ && offersPresents()) toolView_->addSubview(giftBtn_);

  setupGiftShow();
  giftManager_->requestRemoteGiftData();
}

void YRKDodEdarViewController::onFirstReceiveGiftData(const YRKGiftList& gifts) {
  // The catalogue's thread: the panel is reset on the main queue.
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, gifts] {
    auto self = weak.lock();
    if (self && self->giftGivingView_) self->giftGivingView_->resetWithGiftModes(gifts);
  });
}

void YRKDodEdarViewController::giftGiving() {
  if (!userIsJoinedRoom_) return;
  showGiftViewWithCompletion(nullptr);
}

void YRKDodEdarViewController::showGiftViewWithCompletion(std::function<void()> completion) {
  auto panel = giftGivingView_;
  if (!panel || panel->alpha() != 0 || giftShowing_) return;
  giftShowing_ = true;
  ddpd::record(kGiftPanelOperation);
  if (messageTools_) messageTools_->sendQuery();
  view()->bringSubviewToFront(panel.get());
  if (msgtableview_) msgtableview_->setHidden(true);
  const double H = view()->bounds().height();
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  lowerToolBarAndCloseButton([weak, H, completion] {
    auto self = weak.lock();
    if (!self || !self->giftGivingView_) return;
    auto panel = self->giftGivingView_;
    ui::View::animate(0.1, [panel, H] {
      gfx::Rect f = panel->frame();
      panel->setFrame({f.x(), H - f.height(), f.width(), f.height()});
      panel->setAlpha(1);
    }, [weak, completion](bool) {
      auto self = weak.lock();
      if (!self) return;
      if (completion) completion();
      self->giftShowing_ = false;
    });
  });
}

void YRKDodEdarViewController::hideGiftViewWithCompletion(std::function<void()> completion) {
  auto panel = giftGivingView_;
  if (!panel || panel->alpha() != 1 || giftHiding_) return;
  giftHiding_ = true;
  ++giftHideSerial_;  // a pending delayed hide is cancelled
  if (msgtableview_) msgtableview_->setHidden(false);
  if (toolView_) {
    gfx::Rect f = toolView_->frame();
    const double bottom = toolView_->superview() ? toolView_->superview()->bounds().height() : view()->bounds().height();
    toolView_->setFrame({f.x(), bottom - f.height() - 5, f.width(), f.height()});
    if (closeBtn_) {
      gfx::Rect c = closeBtn_->frame();
      closeBtn_->setFrame({c.x(), toolView_->frame().y(), c.width(), c.height()});
    }
  }
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  ui::View::animate(0.2, [panel] {
    gfx::Rect f = panel->frame();
    panel->setFrame({f.x(), f.y() + f.height(), f.width(), f.height()});
  }, [weak, panel, completion](bool) {
    panel->hideGiftView();
    if (completion) completion();
    if (auto self = weak.lock()) self->giftHiding_ = false;
  });
}

void YRKDodEdarViewController::showGiftViewAndHideWithDelay(double seconds) {
  if (!userIsJoinedRoom_) return;
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  const uint64_t serial = ++giftHideSerial_;
  showGiftViewWithCompletion([weak, seconds, serial] {
    fnd::DispatchQueue::mainQueue().after(seconds, [weak, serial] {
      auto self = weak.lock();
      // A panel closed and opened again in between keeps its new showing.
      if (self && self->giftHideSerial_ == serial) self->hideGiftViewWithCompletion(nullptr);
    });
  });
}

void YRKDodEdarViewController::animationWillStart() {
  if (giftGivingView_ && giftGivingView_->isShowing()) view()->bringSubviewToFront(giftGivingView_.get());
}

// ------------------------------------------------------------------------- buying

bool YRKDodEdarViewController::couldBuyGift() {
  if (account().currentRole() == 1) {
    ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
    doUserLoginWithCompletion([weak](const std::shared_ptr<fnd::Object>&) {
      auto self = weak.lock();
      if (!self) return;
      if (auto nav = self->navigationController())
        if (nav->topViewController() != self) nav->popViewController(true);
    });
    return false;
  }
  if (balance_ > 0) return true;
  recharge();
  return false;
}

void YRKDodEdarViewController::recharge() {
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  auto query = [weak] {
    auto self = weak.lock();
    if (self && self->messageTools_) self->messageTools_->sendQuery();
  };
  environment().recharge(balance_, query, [] {});
}

void YRKDodEdarViewController::buyGift(const std::shared_ptr<YRKGiftMsgModel>& message) {
  if (!message || !message->model()) return;
  const YRKGiftModel& gift = *message->model();
  // The anchor's page has no envelope road of its panel: every gift is bought.
  if (gift.giftType() == YRKGiftModel::kRedEnvelope && !isAnchorPage()) {
    hideGiftViewWithCompletion(nullptr);
    ddpd::record(kEnvelopeItemOperation);
    showRedPack();
    return;
  }
  if (!messageTools_) return;
  const int64_t hits = message->hitCount();
  messageTools_->sendBuy(viewId_, std::to_string(gift.giftId()), static_cast<int32_t>(std::max<int64_t>(1, hits)),
                         gift.allowHit(), static_cast<int32_t>(hits));
  // Sent once. When no answer comes, the outcome is told as unknown and the balance asked for;
  // the order is never sent again.
  ++buysAwaited_;
  const uint64_t serial = ++buySerial_;
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  fnd::DispatchQueue::mainQueue().after(kBuyAnswerTimeout, [weak, serial] {
    auto self = weak.lock();
    if (!self || self->buysAwaited_ == 0 || self->buySerial_ != serial) return;
    self->buysAwaited_ = 0;
    ui::ToastCenter::shared().show(kBuyUnknownText, 3);
    if (self->messageTools_) self->messageTools_->sendQuery();
  });
}

void YRKDodEdarViewController::buyAnswered() {
  if (buysAwaited_ > 0) --buysAwaited_;
}

void YRKDodEdarViewController::balanceReceived(int32_t balance) {
  balance_ = balance;
  if (giftGivingView_) giftGivingView_->setMoney(balance);
}

void YRKDodEdarViewController::setupGiftCallbacks() {
  auto& cb = messageTools_->callbacks();
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  cb.queryCB = [weak](const std::shared_ptr<IMQueryRspMessage>& reply) {
    if (auto self = weak.lock()) self->balanceReceived(reply->balance());
  };
  cb.buySuccCB = [weak](const std::shared_ptr<IMBuyRspMessage>& reply) {
    auto self = weak.lock();
    if (!self) return;
    self->buyAnswered();
    self->balanceReceived(reply->balance());
  };
  cb.buyFailCB = [weak](const std::shared_ptr<IMBuyRspMessage>&) {
    auto self = weak.lock();
    if (!self) return;
    self->buyAnswered();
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
  if (!giftManager_) return;
  const long id = std::strtol(push.giftid().c_str(), nullptr, 10);
  auto gift = push.giftid().empty() ? nullptr : giftManager_->modelWithGiftId(static_cast<int32_t>(id));
  if (!gift) return;
  auto message = std::make_shared<YRKGiftMsgModel>(gift, push.linkcount() != 0 ? push.linkcount() : push.giftcount());
  message->setUserId(push.fromid());
  message->setUserName(push.fromname());
  message->setUserIconUrl(push.fromimg());
  showGift(message);
  animationWillStart();
  const bool level = !push.fromlevel().empty() && std::strtol(push.fromlevel().c_str(), nullptr, 10) > 0;
  addMessage(senderName(push.fromname(), push.fromid()), push.fromid(), push.fromlevel(),
             fnd::format(kPresentLine, gift->giftName()), ddpd::kGold, ddpd::kPink, level, "");
}

// A web page of the room asked for presents: the activity overlay goes and the panel comes.
void YRKDodEdarViewController::webviewSendGift() {
  auto overlay = view()->viewWithTag(kOverlayTag);
  if (!overlay) return;
  ddpd::Weak weak = sharedAs<YRKDodEdarViewController>();
  const double H = view()->bounds().height();
  ui::View::animate(0.3, [overlay, H] {
    gfx::Rect f = overlay->frame();
    overlay->setFrame({f.x(), H, f.width(), f.height()});
  }, [weak, overlay](bool) {
    if (auto web = overlay->viewWithTag(ddpd::kActivityWebTag)) web->removeFromSuperview();
    overlay->removeFromSuperview();
    if (auto self = weak.lock()) self->giftGiving();
  });
}

}  // namespace yrk
