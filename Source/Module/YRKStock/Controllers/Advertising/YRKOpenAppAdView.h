#pragma once
// YRKOpenAppAdView: the full-screen view that covers the application window at launch and on
// return from the background: the device's launch picture and, when advertisement slot 501 is
// to be shown, the slot's advertisement over it for a few seconds with a skip button ("跳过").
// When it goes it posts "YRKAdvertisementView109DismissNotification" (not for the view shown on
// the way back to the foreground), on which the start-up continues.
//
// Launch picture by the longest side of the screen (phone idiom) and the machine name: below
// 568 or "iPod4": "Default@2x.png"; 568 or "iPod5": "Default-568h@2x.png"; 667:
// "Default_6@2x.png"; 736: "Default_6p@3x-1.png"; anything else: "Default@2x.png".
//
// Showing: the view (tag 1236998) joins the application window. A slot that is not to be shown
// (pictures not downloaded yet, closed, no advertisements) leaves after the time without
// advertisement; otherwise the advertisement's exposure is counted, it fades in (0.2 s) and the
// view leaves after the advertisement time (5 s once the skip button shows). Leaving fades the
// view out while it grows to 1.2 times (0.2 s), then takes it out of the window and posts the
// notification. The skip button (the advertisement's close area at (w - 71, 30, 61, 30), white
// bold 15 on a black 0.2 rounded backing with a white border) removes it at once; a tap on the
// advertisement hides it at once (its link opens; the timed removal still follows, and a second
// removal posts nothing).
//
// The date of entering the background is the keyed archive "openAppEnterBackground" in the
// folder "openAppEnter" of the documents folder.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "OpenAppAdCover.h"
#include "UIKit/ImageView.h"
#include "UIKit/View.h"

namespace yrk {

class YRKOpenAppAdView : public ui::View, public AdvertisementViewDelegate {
  FND_CLASS(YRKOpenAppAdView)

 public:
  static constexpr int64_t kTag = OpenAppAdCover::kTag;
  static constexpr uint64_t kSlot = 501;
  static constexpr double kSkipTime = 5;
  static constexpr double kFadeTime = 0.2;
  static constexpr const char* kDismissNotification = "YRKAdvertisementView109DismissNotification";

  YRKOpenAppAdView(const gfx::Rect& frame, uint64_t pcode);

  // At launch: the view for slot 501 over the screen, shown.
  static std::shared_ptr<YRKOpenAppAdView> showOpenAppViewWithOpenAppTime(double openAppTime, double showOpenAppAdTime);
  // On the way back: only when at least `timePad` seconds passed since the stored background
  // date; a view made with a positive pad never posts the dismissal.
  static std::shared_ptr<YRKOpenAppAdView> showOpenAppViewWithOpenAppTime(double openAppTime, double showOpenAppAdTime,
                                                                          double timePad);
  static bool needShow(double seconds);
  static void enterBackgroundSave();
  static bool isOpenAppViewShow();
  // The launch picture's file name for a screen whose longer side is `longestSide`.
  static std::string launchImageName(double longestSide, bool phone, const std::string& machine);

  void show(double openAppTime, double showOpenAppAdTime);
  void removeOpenAppView();
  void resetHeight();

  bool canNotify() const { return canNotify_; }
  void setCanNotify(bool on) { canNotify_ = on; }
  const std::shared_ptr<AdvertisementConfig>& openAppAdConfig() const { return config_; }
  const std::shared_ptr<AdvertisementView>& openAppAdView() const { return adView_; }
  const std::shared_ptr<ui::View>& openAppBackgroundView() const { return background_; }
  const std::shared_ptr<ui::ImageView>& openAppLaunchImageView() const { return launchImage_; }
  double showAdtime() const { return showAdtime_; }

  void AdvertisementViewClickCloseBtn(AdvertisementView& view) override;
  void AdvertisementViewDidClick(AdvertisementView& view) override;
  void AdvertisementViewDidShow(AdvertisementView& view) override;

 private:
  void buildContent();
  void styleSkipButton();

  bool canNotify_ = true;
  bool removed_ = false;
  std::shared_ptr<AdvertisementConfig> config_;
  std::shared_ptr<ui::View> background_;
  std::shared_ptr<ui::ImageView> launchImage_;
  std::shared_ptr<AdvertisementView> adView_;
  std::shared_ptr<ui::View> skipBacking_;
  double showAdtime_ = 0;
};

}  // namespace yrk
