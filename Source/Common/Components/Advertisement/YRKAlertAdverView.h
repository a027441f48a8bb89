#pragma once
// YRKAlertAdverView: the advertisement of slot 137 as a pop-up over the whole screen: the
// picture in the middle of a dimmed background, a close button above its top right corner. One
// shared view in the application window; a page registers itself while it is on screen (the live
// home page on appearing, unregistering on disappearing) and the pop-up appears only while a page
// is registered, once per arrival of new slot data.
//
// States: hidden and not yet shown; shown (didShow); hidden after showing. Registration with a
// showable slot shows it; a close (button or background), a tap on the picture (which opens its
// link) or the advertisement hiding hide it; new slot data clears didShow so that the next
// registration (or the view's own re-showing) shows it again. A close counts as a click for the
// slot's close rule (and hides the advertisement for close-on-click slots).
//
// It shows only over the registered page while that page is on screen (appeared, in the window,
// the program's front-most page), and goes when the page unregisters (no click counted); while the
// first-run introduction or the opening screen covers the window, it lies under them.
//
// Size: from the first picture in pixels: half of it, or the screen width - 40 wide (keeping the
// aspect) when half the width is more than that; centred; the close button's right edge on the
// picture's right edge, its bottom 15 points above the picture. The background dims to 0.5 over
// 0.5 s (the close button shows after), while the picture bounces in from half size.
//
// Main thread only.

#include <memory>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "UIKit/Button.h"
#include "UIKit/View.h"
#include "UIKit/ViewController.h"

namespace yrk {

class YRKAlertAdverView : public ui::View, public AdvertisementViewDelegate {
  FND_CLASS(YRKAlertAdverView)

 public:
  static constexpr uint64_t kSlot = 137;
  static constexpr double kCloseSize = 32;
  static constexpr const char* kCloseImage = "hot_play_adver_close";

  explicit YRKAlertAdverView(const gfx::Rect& frame);

  static std::shared_ptr<YRKAlertAdverView> shareInstance();
  // Forgets the shared instance (tests: the next shareInstance makes a new one).
  static void resetShared();
  static void registeAlertAdverWithVC(const ui::ViewControllerPtr& page);
  static void unRegisteAlertAdver();

  void showAdAlert();
  void hideAdAlert();
  void handleClose();

  bool didShow() const { return didShow_; }
  const ui::ViewControllerPtr& currentVC() const { return currentVC_; }
  const std::shared_ptr<AdvertisementView>& adv() const { return adv_; }
  const std::shared_ptr<ui::View>& blackView() const { return blackView_; }
  const std::shared_ptr<ui::Button>& closeImg() const { return closeImg_; }

  void AdvertisementViewDidShow(AdvertisementView& view) override;
  void AdvertisementViewDidClick(AdvertisementView& view) override;
  void AdvertisementViewWillHide(AdvertisementView& view) override;
  void AdvertisementViewDidReciveDownLoadFinishNotify(AdvertisementView& view) override;

 private:
  void build();

  bool didShow_ = false;
  ui::ViewControllerPtr currentVC_;
  std::shared_ptr<AdvertisementConfig> config_;
  std::shared_ptr<AdvertisementView> adv_;
  std::shared_ptr<ui::View> blackView_;
  std::shared_ptr<ui::Button> closeImg_;
};

}  // namespace yrk
