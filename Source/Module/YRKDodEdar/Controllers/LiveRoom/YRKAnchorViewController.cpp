/*
 * Takes an anchor's broadcast from room creation to stop and drives its on-screen controls.
 * loginTX leads through room creation and the live login to qavRoomOpreation, which restarts the
 * audio/video context, starts it or goes straight to enterRoom. Local frames then flow through
 * onPreview into the video view, and closeDodEdar undoes the chain. Most steps answer later, so
 * their callbacks hold the page weakly and look it up again before touching it. The manager behind
 * av() outlives the page, which is why its model has to be put back on every way out.
 */
#include "YRKAnchorViewController.h"

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "LiveArtwork.h"
#include "UIKit/Application.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKPopoverView.h"

namespace yrk {

namespace anchor_view_controller_detail {

using Self = YRKAnchorViewController;
using Weak = std::weak_ptr<Self>;

struct RoomRequests {
  YRKLiveFetch::Policy policy = YRKLiveFetch::Policy::fromConfiguration();
  YRKAnchorRoomRequests::Tokens tokens = YRKAnchorRoomRequests::Tokens::fromConfiguration();
};

// Built on first use and never deleted, so the reference stays valid through shutdown. The
// defaults are read from the configuration on that first call, even when the call comes from
// setRoomRequests, which then overwrites them.
RoomRequests& roomRequests() {
  static auto* kept = new RoomRequests();
  return *kept;
}

constexpr double kPanelHeight = 60;

}  // namespace anchor_view_controller_detail

namespace avcd = anchor_view_controller_detail;

// The holder is shared by the whole process, so a change here applies to later room calls of every
// anchor page.
void YRKAnchorViewController::setRoomRequests(YRKLiveFetch::Policy policy, YRKAnchorRoomRequests::Tokens tokens) {
  avcd::roomRequests() = {std::move(policy), std::move(tokens)};
}

// Both conditions count: anchorModel_ is false for a page whose creation or login failed, and the
// model check leaves alone a manager that has since moved to another model.
YRKAnchorViewController::~YRKAnchorViewController() {
  // However the page went (closed, popped to the root, a close request), the next room page
  // enters as a viewer again.
  if (anchorModel_ && av().avModel() == 3) av().setAvModel(0);
  // The overlay hangs on the window, not on this page's view, so it would stay on screen after the
  // page. The lock is empty when a tap has already closed it.
  if (auto overlay = beautyOverlay_.lock()) overlay->removeFromSuperview();
}

// Runs the step on the main queue unless the page is gone or has left the room by then. The wait
// doesn't keep the page alive, and the step gets the page as an argument, so it needs no capture
// of its own.
void YRKAnchorViewController::afterDelay(double seconds, std::function<void(YRKAnchorViewController&)> step) {
  avcd::Weak weak = sharedAs<YRKAnchorViewController>();
  fnd::DispatchQueue::mainQueue().after(seconds, [weak, step = std::move(step)] {
    auto self = weak.lock();
    if (self && !self->hasLeftRoom()) step(*self);
  });
}

// ------------------------------------------------------------------------------ loading

void YRKAnchorViewController::loadUIData() {
  YRKDodEdarViewController::loadUIData();
  avCtr()->setVerctOffset(kAnchorVideoOffset);
  avCtr()->setIsPhoneSrc(true);
  // The viewer's bar gives way to the anchor's column; its close button moves to the top right.
  if (toolView()) toolView()->setHidden(true);
  setupAnchorToolBar();
  const gfx::Rect b = view()->bounds();
  if (auto close = closeBtn()) {
    // On a 375-point page this is x 331 to 363, 12 points from the right edge; the flexible left
    // and bottom margins hold it in that corner when the view resizes.
    close->setFrame({b.width() - 44, 29, 32, 32});
    close->setImage(LiveArtwork::image("dodedar_close_anch.png"));
    close->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleBottomMargin);
  }
  // An x of one page width places the bar on the second page of the scroll content, beside the
  // anchor's column. Index 0 puts it behind the column, which was added before it.
  bottomBgView_ = std::make_shared<ui::View>(gfx::Rect{b.width(), b.height() - 45, b.width(), 45});
  bottomBgView_->setBackgroundColor(gfx::Color::black().withAlpha(0.2));
  bottomBgView_->setHidden(true);
  contentScrollView()->insertSubviewAtIndex(bottomBgView_, 0);
}

void YRKAnchorViewController::viewWillAppear(bool animated) {
  YRKDodEdarViewController::viewWillAppear(animated);
  // The close button stays over the layers the page built after it.
  if (auto close = closeBtn()) view()->bringSubviewToFront(close.get());
}

void YRKAnchorViewController::setupAnchorToolBar() {
  const gfx::Rect b = view()->bounds();
  // The column is flush with the right edge of the second page: for a 375 by 667 view, x 698 to
  // 750 and y 407 to 667.
  anchorToolView_ = std::make_shared<ui::View>(gfx::Rect{2 * b.width() - 52, b.height() - 260, 52, 260});
  anchorToolView_->setIdentifier("anchor-toolbar");
  anchorToolView_->setBackgroundColor(gfx::Color::clear());
  contentScrollView()->addSubview(anchorToolView_);
  avcd::Weak weak = sharedAs<YRKAnchorViewController>();
  struct Item {
    double y;
    const char* image;
    const char* highlighted;
    const char* identifier;
    std::function<void(YRKAnchorViewController&)> action;
  };
  // Rows are 52 points apart, a 32-point button and a 20-point gap; the last ends at 250 inside
  // the 260-point column.
  const Item items[] = {
      {62, "room_btn_shanguang_h.png", "", "anchor-expand", [](YRKAnchorViewController& s) { s.showAnchor(); }},
      // The red envelope: the composer opens on the balance the room server answers.
      {114, "room_btn_hongbao-1.png", "room_btn_hongbao-2.png", "anchor-redpack", [](YRKAnchorViewController& s) { s.showRedPack(); }},
      {166, "dodedar_message.png", "dodedar_message_highlight.png", "anchor-message", [](YRKAnchorViewController& s) { s.showInput(); }},
      {218, "dodedar_share_anch.png", "dodedar_share_highlight_anch.png", "anchor-share", [](YRKAnchorViewController& s) { s.shareDodEdar(); }},
  };
  for (const Item& item : items) {
    auto button = std::make_shared<YRKEnlargeButton>(gfx::Rect{10, item.y, 32, 32});
    button->enlargeInsets = {5, 10, 5, 10};
    button->setIdentifier(item.identifier);
    button->setImage(LiveArtwork::image(item.image));
    if (*item.highlighted) button->setImage(LiveArtwork::image(item.highlighted), ui::ControlState::Highlighted);
    // The page owns the column and so the buttons; a strong capture here would close a cycle and
    // keep the page alive.
    button->addTarget([weak, action = item.action](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) action(*self);
    }, ui::ControlEvents::TouchUpInside);
    anchorToolView_->addSubview(button);
    // The row is recognised by its y, so moving the expand row in the table means changing this
    // number too. Without the kept button, showAnchor has nothing to hang the menu on.
    if (item.y == 62) expadnButton_ = button;
  }
}

// -------------------------------------------------------------------- creation and entry

void YRKAnchorViewController::createRoom(std::function<void(int64_t roomId, int64_t errorCode)> completion) {
  const auto& r = avcd::roomRequests();
  YRKAnchorRoomRequests::createRoom(r.policy, r.tokens, std::move(completion));
}

void YRKAnchorViewController::stopRoom(const std::string& roomId, std::function<void(int64_t errorCode)> completion) {
  const auto& r = avcd::roomRequests();
  YRKAnchorRoomRequests::stopRoom(roomId, r.policy, r.tokens, std::move(completion));
}

void YRKAnchorViewController::loginTX() {
  avcd::Weak weak = sharedAs<YRKAnchorViewController>();
  createRoom([weak](int64_t roomId, int64_t errorCode) {
    auto self = weak.lock();
    if (!self || self->hasLeftRoom()) return;
    // Either sign of failure is enough: room 0 with error 0 still ends in the alert.
    if (roomId < 1 || errorCode != 0) {
      // Mended: a failed creation says so instead of leaving the anchor under the cover.
      CMLOG(CMLogLevelWarn, "anchor room: creation failed (%d, room %d)", errorCode, roomId);
      return self->errorAlert(kCreateDomain, errorCode);
    }
    // From here on closeDodEdar sends a stop to the server, because it decides by whether the room
    // id is empty.
    self->setRoomId(std::to_string(roomId));
    self->setupChatRoomBlock();
    // Fetched on the main thread, so the background block needs no access to the page. The account
    // must outlive the login call, as a plain pointer is carried over.
    YRKHpAccountManager* acc = &self->account();
    fnd::DispatchQueue::globalQueue().async([weak, acc] {
      acc->doDodEdarWithCallbak([weak](const fnd::Value&, const DLErrorPtr& error) {
        // Page and manager are touched on the main queue alone, so the login's answer hops back
        // first; the page may have been left meanwhile, hence the second check.
        fnd::DispatchQueue::mainQueue().async([weak, error] {
          auto self = weak.lock();
          if (!self || self->hasLeftRoom()) return;
          if (error) return self->errorAlert(error->domain(), error->code(), error->localizedDescription());
          // Has to come before qavRoomOpreation, which returns at once for any other model.
          self->av().setAvModel(3);
          // The microphone comes on with the entry, whatever an earlier broadcast left.
          self->av().setIsMute(false);
          self->anchorModel_ = true;
          self->enterChatRoom();
          self->qavRoomOpreation();
        });
      });
    });
  });
}

void YRKAnchorViewController::qavRoomOpreation() {
  auto& m = av();
  if (m.avModel() != 3) return;
  // A new signature or a requested switch can't be served by the running context, so it is stopped
  // and started anew.
  const bool renew = account().signUpdated() || m.shouldSwitch();
  avcd::Weak weak = sharedAs<YRKAnchorViewController>();
  // The start waits for the stop's answer; if the stop fails, the alert is shown and nothing is
  // started.
  auto restart = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->av().stopContext([weak](const std::optional<YRKAVError>& error) {
      auto self = weak.lock();
      if (!self) return;
      if (error) return self->errorAlert(error->domain, error->code);
      self->startContext();
    });
  };
  if (renew && m.context()) {
    // With avError() at 6 the room is left before the context is stopped. The callback is set
    // before exitRoom is called, so the answer can't be missed.
    if (m.avError() == 6) {
      m.setExitRoomCB([restart](const std::optional<YRKAVError>&) { restart(); });
      return m.exitRoom(nullptr);
    }
    return restart();
  }
  // Reached without a renewal, or with one but no context. For example, state 4 with a live
  // context goes straight to enterRoom, while state 0 starts the context.
  if (m.avState() != 0 && m.context()) return enterRoom();
  startContext();
}

void YRKAnchorViewController::enterRoom() {
  if (isStopDodEdar()) return;
  avcd::Weak weak = sharedAs<YRKAnchorViewController>();
  // Checks the page and its stop flag again, because this may run long after the call, once an
  // earlier room has been left.
  auto entry = [weak] {
    auto self = weak.lock();
    if (!self || self->isStopDodEdar()) return;
    const auto number = roomNumber(self->roomId());
    if (!number) return self->errorAlert(YRKAVManager::kEnterDomain, 1002);
    // The preview handler is in place before the entry starts, so the first local frames find a
    // receiver.
    self->callBackVideo();
    self->av().enterRoom(
        *number,
        [weak](const std::optional<YRKAVError>& error) {
          auto self = weak.lock();
          if (!self) return;
          if (error) self->errorAlert(error->domain, error->code);
          // The front camera comes a second after the entry, whatever it answered.
          self->afterDelay(kCameraDelay, [](YRKAnchorViewController& s) {
            avcd::Weak again = s.sharedAs<YRKAnchorViewController>();
            // The camera's answer isn't looked at: initBeauty does its own check for a video
            // control.
            s.av().enableCamera(0, true, [again](const std::optional<YRKAVError>&) {
              if (auto self = again.lock()) self->initBeauty();
            });
          });
        },
        nullptr);
  };
  auto& m = av();
  // Error 6 with state 4 leaves the old room first; error 0, or error 6 with state 9, enters
  // directly.
  if (m.avError() != 6 || m.avState() == 9) return entry();
  m.setExitRoomCB([entry](const std::optional<YRKAVError>&) { entry(); });
  m.exitRoom(nullptr);
}

void YRKAnchorViewController::callBackVideo() {
  avcd::Weak weak = sharedAs<YRKAnchorViewController>();
  av().callBackLocalVideo([weak](const sdk::AVVideoFrame& frame) {
    if (auto self = weak.lock()) self->onPreview(frame);
  });
}

void YRKAnchorViewController::onPreview(const sdk::AVVideoFrame& frame) {
  // Without a video view the frame is dropped, the cover stays and previewFrames_ doesn't move.
  if (!avCtr()) return;
  GL_AVData data;
  data.data = frame.data;
  data.width = frame.frameDesc.width;
  data.height = frame.frameDesc.height;
  data.rotate = frame.frameDesc.rotate;
  data.dataFormat = GL_AVData::kSemiPlanar;
  data.displayStyle = av().avDisplayStyle();
  avCtr()->setAvData(data);
  hideGaussianView();
  countFrame();
  ++previewFrames_;
}

void YRKAnchorViewController::qavRoomAllow() {
  callBackVideo();
  av().setAllowVoice(true);
  av().resetVoice();
}

void YRKAnchorViewController::closeDodEdar() {
  // Must stand before the stopping_ test: that flag is never reset, so in the other order a close
  // after leaving would never reach the base class.
  if (hasLeftRoom()) return YRKDodEdarViewController::closeDodEdar();
  // A second tap while the stop is still unanswered does nothing, so one stop goes out.
  if (stopping_) return;
  stopping_ = true;
  avcd::Weak weak = sharedAs<YRKAnchorViewController>();
  auto leave = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->exitChatRoom();
    self->exitRoom();
    self->av().setAvModel(0);
    // Cleared so that the destructor won't touch the model again, which another page may have set
    // by then.
    self->anchorModel_ = false;
  };
  // Mended: a room that was never made is not stopped on the server.
  if (roomId().empty()) return leave();
  stopRoom(roomId(), [leave](int64_t errorCode) {
    if (errorCode != 0) CMLOG(CMLogLevelWarn, "anchor room: the stop answered %d", errorCode);
    leave();
  });
}

// ------------------------------------------------------------------------------ controls

void YRKAnchorViewController::showAnchor() {
  // The first row names what a tap will do, not the present state: a muted anchor sees
  // kUnmuteTitle.
  const bool muted = av().isMute();
  // The order is tied to the images below and to the indices in popViewDidSelectRowAtIndex; change
  // all three together.
  std::vector<std::string> titles = {muted ? kUnmuteTitle : kMuteTitle, "翻转", "美颜"};
  std::vector<gfx::Image> images = {LiveArtwork::image(muted ? "room_jinyin_2.png" : "room_jinyin.png"),
                                    LiveArtwork::image("room_pop_up_camera.png"), LiveArtwork::image("meiyan.png")};
  menu_ = std::make_shared<CMPopView>(gfx::Rect{}, this, 104, titles, images, expadnButton_);
  menu_->setDirection(1);
  menu_->show();
  if (expadnButton_) expadnButton_->setImage(LiveArtwork::image("room_btn_shanguang_n.png"));
}

void YRKAnchorViewController::popViewWillHidden(CMPopView&) {
  if (expadnButton_) expadnButton_->setImage(LiveArtwork::image("room_btn_shanguang_h.png"));
}

void YRKAnchorViewController::popViewDidSelectRowAtIndex(CMPopView&, int index) {
  switch (index) {
    case 0: return switchMute();
    case 1: return switchFontBackCrema();
    case 2: return setUpBeauty();
    default: return;
  }
}

void YRKAnchorViewController::switchMute() {
  auto& m = av();
  auto* context = m.context();
  // Uses the flag before it flips: when muted, enableMic(true) is called and the flag then becomes
  // false. Without an audio control the flag still flips.
  if (auto* audio = context ? context->audioCtrl() : nullptr) audio->enableMic(m.isMute());
  m.setIsMute(!m.isMute());
}

void YRKAnchorViewController::switchFontBackCrema() {
  auto* context = av().context();
  auto* video = context ? context->videoCtrl() : nullptr;
  if (!video) return;
  // Read before the switch, so it also tells where the camera is going: from the front, camera 1
  // is chosen and the view is set to back-camera; from the back, camera 0 and false.
  const bool front = video->isFrontcamera();
  av().switchCamera(front ? 1 : 0);
  if (avCtr()) avCtr()->setIsBackCrema(front);
}

void YRKAnchorViewController::setUpBeauty() {
  auto* context = av().context();
  if (!context || !context->videoCtrl()) return;
  if (av().enableBeauty()) return setUpBeatySlider();
  ui::ToastCenter::shared().show(kNoBeautyToast, 3);
}

void YRKAnchorViewController::initBeauty() {
  auto* context = av().context();
  if (!context || !context->videoCtrl()) return;
  av().inputBeautyParam(kDefaultBeauty);
  // Remembered so that the slider opens at the level in force; without a video control it stays at
  // 0.
  curBeautyParam_ = kDefaultBeauty;
}

void YRKAnchorViewController::setUpBeatySlider() {
  auto window = view()->window();
  if (!window) return;
  const gfx::Rect screen = window->bounds();
  auto overlay = std::make_shared<ui::View>(screen);
  overlay->setIdentifier("anchor-beauty-overlay");
  overlay->setBackgroundColor(gfx::Color::clear());
  // Starts just below the screen and slides up at the end of this method, from y 667 to 607 on a
  // 667-point screen.
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, screen.height(), screen.width(), avcd::kPanelHeight});
  panel->setIdentifier("anchor-beauty-panel");
  panel->setBackgroundColor(gfx::Color::white());
  beautySlider_ = std::make_shared<ui::Slider>(gfx::Rect{20, 10, screen.width() - 40, 40});
  beautySlider_->setIdentifier("anchor-beauty-slider");
  beautySlider_->setMinimumValue(0);
  beautySlider_->setMaximumValue(10);
  // Set after the range, so that a level such as 8 isn't held to a narrower one.
  beautySlider_->setValue(curBeautyParam_);
  beautySlider_->setMinimumTrackTintColor(gfx::Color::fromRGB(253, 219, 8));
  avcd::Weak weak = sharedAs<YRKAnchorViewController>();
  beautySlider_->addTarget([weak](ui::Control& control, const ui::Event*) {
    auto self = weak.lock();
    if (auto slider = dynamic_cast<ui::Slider*>(&control); self && slider) self->handleSlideValueChange(*slider);
  }, ui::ControlEvents::ValueChanged);
  panel->addSubview(beautySlider_);
  overlay->addSubview(panel);
  // The overlay owns the recognizer and its handler, so a strong capture would keep the overlay
  // alive after its removal.
  std::weak_ptr<ui::View> weakOverlay = overlay;
  std::weak_ptr<ui::View> weakPanel = panel;
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weakOverlay, weakPanel](ui::GestureRecognizer& g) {
    auto overlay = weakOverlay.lock();
    auto panel = weakPanel.lock();
    // The panel is a direct child of the overlay, so its frame and the tap location share the same
    // coordinates.
    if (!overlay) return;
    // Taps on the panel itself belong to the slider.
    if (panel && panel->frame().contains(g.locationInView(overlay.get()))) return;
    overlay->removeFromSuperview();
  });
  ui::addGestureRecognizer(*overlay, tap);
  window->addSubview(overlay);
  // Held weakly, as the window owns the overlay: once it is removed, beautyOverlay() turns null by
  // itself.
  beautyOverlay_ = overlay;
  const double top = screen.height() - avcd::kPanelHeight;
  ui::View::animate(0.2, [weakPanel, top] {
    if (auto panel = weakPanel.lock()) panel->setFrame({0, top, panel->frame().width(), avcd::kPanelHeight});
  });
}

void YRKAnchorViewController::handleSlideValueChange(ui::Slider& slider) {
  auto* context = av().context();
  // Without a video control the level is neither sent nor remembered, so curBeautyParam_ keeps the
  // last level handed to the manager.
  if (!context || !context->videoCtrl()) return;
  av().inputBeautyParam(float(slider.value()));
  curBeautyParam_ = float(slider.value());
}

}  // namespace yrk
