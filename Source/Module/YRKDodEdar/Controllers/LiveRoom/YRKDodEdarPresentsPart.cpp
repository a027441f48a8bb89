/*
 * Keeps the state of a room's presents and moves its views. The panel's moves go in pairs: the
 * caller asks beginShow or beginHide with the panel's alpha, runs the matching slide, and ends the
 * move itself, since the slides do not clear the running marks. Buys are followed by a count and a
 * serial, and a gift message goes to one of the two displays.
 */
#include "YRKDodEdarPresentsPart.h"

#include <algorithm>

#include "LiveArtwork.h"
#include "YRKPopoverView.h"

namespace yrk {

// The clamp comes before the narrowing: -3 and 0 give 1, 17 gives 17.
int32_t YRKDodEdarPresentsPart::buyCount(int64_t hits) { return static_cast<int32_t>(std::max<int64_t>(1, hits)); }

int64_t YRKDodEdarPresentsPart::shownCount(int64_t linkCount, int64_t giftCount) {
  return linkCount != 0 ? linkCount : giftCount;
}

bool YRKDodEdarPresentsPart::beginShow(double panelAlpha) {
  // The alpha must be exactly 0, so a panel at 0.5 starts neither a show nor a hide.
  if (panelAlpha != 0 || showing_) return false;
  showing_ = true;
  return true;
}

bool YRKDodEdarPresentsPart::beginHide(double panelAlpha) {
  if (panelAlpha != 1 || hiding_) return false;
  hiding_ = true;
  ++hideSerial_;  // a pending delayed hide is cancelled
  return true;
}

uint64_t YRKDodEdarPresentsPart::buySent() {
  ++buysAwaited_;
  return ++buySerial_;
}

void YRKDodEdarPresentsPart::buyAnswered() {
  // An answer can arrive after a time-out has set the count to 0; it must not go below that.
  if (buysAwaited_ > 0) --buysAwaited_;
}

bool YRKDodEdarPresentsPart::buyTimedOut(uint64_t serial) {
  // With Buys 1 and 2 sent, the time-out of 1 is ignored, and that of 2 counts and clears both.
  if (buysAwaited_ == 0 || buySerial_ != serial) return false;
  buysAwaited_ = 0;
  return true;
}

void YRKDodEdarPresentsPart::buildPanel(const gfx::Rect& frame, ui::View& page, std::weak_ptr<YRKGiftGivingDelegate> delegate) {
  panel_ = YRKGiftGivingView::create(frame, manager_ ? manager_->giftModels() : YRKGiftList{});
  panel_->setBackgroundColor(gfx::Color::black().withAlpha(0.7));
  // Alpha 0 is the state from which beginShow lets the first show start.
  panel_->setAlpha(0);
  panel_->setDelegate(std::move(delegate));
  page.addSubview(panel_);
}

void YRKDodEdarPresentsPart::buildButton(const gfx::Rect& frame, std::function<void()> tapped) {
  auto gift = std::make_shared<YRKEnlargeButton>(frame);
  gift->enlargeInsets = {5, 10, 5, 10};
  gift->setIdentifier("dodedar-gift");
  gift->setTag(kButtonTag);
  gift->setImage(LiveArtwork::image("dodedar_gift.png"));
  gift->addTarget([tapped = std::move(tapped)](ui::Control&, const ui::Event*) {
    if (tapped) tapped();
  }, ui::ControlEvents::TouchUpInside);
  button_ = std::move(gift);
}

void YRKDodEdarPresentsPart::buildDisplays(const std::shared_ptr<ui::View>& page, ui::View* layer, const gfx::Rect& bannerFrame,
                                           std::weak_ptr<YRKGiftAnimationManagerDelegate> delegate) {
  animations_ = YRKGiftAnimationManager::initWithContainer(page);
  animations_->setDelegate(std::move(delegate));
  banners_ = YRKGiftPanelView::initWithFrame(bannerFrame, 2);
  banners_->setIdentifier("dodedar-gift-banners");
  // The banners only show: taps through them are the room's (likes, the panel's closing).
  banners_->setUserInteractionEnabled(false);
  // Without a layer the banner stack still exists and takes messages, but is in no view.
  if (layer) layer->insertSubviewAtIndex(banners_, 0);
}

void YRKDodEdarPresentsPart::show(const std::shared_ptr<YRKGiftMsgModel>& message) {
  // A message without a catalogue gift is dropped, as its type decides the display.
  if (!message || !message->model()) return;
  if (YRKGiftAnimationManager::isNeedAnimation(*message->model())) {
    if (animations_) animations_->enqueueGiftMsg(message);
  } else if (banners_) {
    banners_->enqueueGiftMsg(message);
  }
}

void YRKDodEdarPresentsPart::cleanDisplays() {
  if (banners_) {
    banners_->cleanQueue();
    // The layer holds the stack too, so letting go of the pointer alone would leave it on screen.
    banners_->removeFromSuperview();
    banners_.reset();
  }
  if (animations_) {
    animations_->cleanQueue();
    animations_->setContainer(nullptr);
    animations_.reset();
  }
}

void YRKDodEdarPresentsPart::slidePanelUp(double pageHeight, std::function<void(bool)> done) const {
  // The local copy is captured by the animation and keeps the panel alive until it ends, even if
  // the part goes first.
  auto panel = panel_;
  if (!panel) return;
  ui::View::animate(0.1, [panel, pageHeight] {
    gfx::Rect f = panel->frame();
    // On a page 568 high a panel of 215 comes to rest at y 353.
    panel->setFrame({f.x(), pageHeight - f.height(), f.width(), f.height()});
    panel->setAlpha(1);
  }, std::move(done));
}

void YRKDodEdarPresentsPart::slidePanelDown(std::function<void(bool)> done) const {
  auto panel = panel_;
  if (!panel) return;
  ui::View::animate(0.2, [panel] {
    gfx::Rect f = panel->frame();
    // The move starts from the current frame: 353 plus 215 puts the panel's top at 568, just below
    // the page.
    panel->setFrame({f.x(), f.y() + f.height(), f.width(), f.height()});
  }, [panel, done = std::move(done)](bool finished) {
    // The panel is hidden before done runs, so the caller finds it in its final state.
    panel->hideGiftView();
    if (done) done(finished);
  });
}

}  // namespace yrk
