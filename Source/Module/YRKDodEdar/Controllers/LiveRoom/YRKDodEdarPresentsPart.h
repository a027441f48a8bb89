#pragma once
// YRKDodEdarPresentsPart: what a room page knows of its presents, kept apart from the page.
//
// The coins: the balance as the last balance or Buy answer told it (the panel shows it; a
// present may be bought while it is above 0).
//
// The panel's moves: a show runs only from a hidden panel and not while another show runs, a
// hide only from a shown panel and not while another hide runs; each hide (and each new delayed
// hide) makes a pending delayed hide stale, so a panel closed and opened again keeps showing.
//
// The buys: each Buy sent is awaited until its answer; a Buy's time-out counts only when it is
// the latest Buy and answers are still awaited, and it forgets them all (the Buy is never sent
// again: the page tells the outcome as unknown and asks for the balance).
//
// The catalogue, the panel, the present button and the two displays (the banner stack and the
// full-screen queue) are kept here. The part builds the panel (hidden, just where it is put,
// from the catalogue's gifts), the present button ("dodedar-gift", tag 3) and the displays (the
// full-screen queue over the page's view, the banner stack of 2 at the back of the layer, taking
// no touches). A gift of the catalogue goes to the display its type asks for, and leaving empties
// and drops both. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "YRKDodEdarGiftsManager.h"
#include "YRKGiftAnimationManager.h"
#include "YRKGiftGivingView.h"
#include "YRKGiftPanelView.h"
#include "UIKit/Button.h"

namespace yrk {

class YRKDodEdarPresentsPart {
 public:
  static constexpr int64_t kButtonTag = 3;

  // The count a Buy carries for an order of `hits` taps (at least 1).
  static int32_t buyCount(int64_t hits);
  // The count a SendPresent push shows: its combo count when not 0, else its gift count.
  static int64_t shownCount(int64_t linkCount, int64_t giftCount);

  int32_t balance() const { return balance_; }
  void setBalance(int32_t coins) { balance_ = coins; }
  bool mayBuy() const { return balance_ > 0; }

  // The panel's show and hide: `begin…` says whether the move may start (and marks it running);
  // `end…` marks it done.
  bool beginShow(double panelAlpha);
  void endShow() { showing_ = false; }
  bool beginHide(double panelAlpha);
  void endHide() { hiding_ = false; }
  // A hide due later (the anchor's present show): its serial, and whether it is still the one due.
  uint64_t armDelayedHide() { return ++hideSerial_; }
  bool delayedHideDue(uint64_t serial) const { return hideSerial_ == serial; }

  // A Buy went out: its serial for its time-out.
  uint64_t buySent();
  void buyAnswered();
  // A Buy's answer did not come in time: true when it counts (the awaited Buys are forgotten).
  bool buyTimedOut(uint64_t serial);
  int64_t buysAwaited() const { return buysAwaited_; }

  YRKDodEdarGiftsManager* manager() const { return manager_.get(); }
  void setManager(std::unique_ptr<YRKDodEdarGiftsManager> manager) { manager_ = std::move(manager); }
  const std::shared_ptr<YRKGiftGivingView>& panel() const { return panel_; }
  // The panel at `frame` on `page` (the catalogue set first), answering to `delegate`.
  void buildPanel(const gfx::Rect& frame, ui::View& page, std::weak_ptr<YRKGiftGivingDelegate> delegate);
  // Whether the panel is up (its alpha is 1).
  bool panelShowing() const { return panel_ && panel_->isShowing(); }
  // The panel's moves: up to the bottom of a page `pageHeight` high, coming into sight, in 0.1 s;
  // down by its own height in 0.2 s, then hidden. `done` runs after either (the part's show or
  // hide still marked running until the page ends it).
  void slidePanelUp(double pageHeight, std::function<void(bool)> done) const;
  void slidePanelDown(std::function<void(bool)> done) const;
  const std::shared_ptr<ui::Button>& button() const { return button_; }
  // The present button at `frame`; a tap runs `tapped`.
  void buildButton(const gfx::Rect& frame, std::function<void()> tapped);

  // The displays.
  const std::shared_ptr<YRKGiftPanelView>& banners() const { return banners_; }
  const std::shared_ptr<YRKGiftAnimationManager>& animations() const { return animations_; }
  // The full-screen queue over `page`, answering to `delegate`, and the banner stack at
  // `bannerFrame` at the back of `layer` (when there is one).
  void buildDisplays(const std::shared_ptr<ui::View>& page, ui::View* layer, const gfx::Rect& bannerFrame,
                     std::weak_ptr<YRKGiftAnimationManagerDelegate> delegate);
  // A gift to show: the full-screen queue for the gifts that animate, else the banner stack.
  void show(const std::shared_ptr<YRKGiftMsgModel>& message);
  // Empties both displays, takes the banner stack off its layer and lets both go.
  void cleanDisplays();

 private:
  int32_t balance_ = 0;
  bool showing_ = false, hiding_ = false;
  int64_t buysAwaited_ = 0;
  uint64_t buySerial_ = 0, hideSerial_ = 0;
  std::unique_ptr<YRKDodEdarGiftsManager> manager_;
  std::shared_ptr<YRKGiftGivingView> panel_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<YRKGiftPanelView> banners_;
  std::shared_ptr<YRKGiftAnimationManager> animations_;
};

}  // namespace yrk
