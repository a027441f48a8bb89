#pragma once
// AdvertisementView: the one view through which a page shows the advertisements of one slot. A
// page makes it for a slot code, places it, and from then on the view decides by itself, through
// its AdvertisementConfig, whether it shows, which kind of pages it draws, how its
// advertisements rotate and what a tap or a close does. The advertisements are the pages of an
// endless carousel (CarouselScrollView), one page per advertisement. The view reports to its
// host through an AdvertimsmentPassthough, which forwards to a delegate or calls the host's
// blocks.
//
// Set-up (entering a superview, and 1 s after a download notice):
//  1. a picture slot asks the factory whether its pictures are complete (which starts their
//     download when not); an incomplete slot, or one without advertisements, is not shown;
//  2. otherwise the content is built (carousel emptied or made; close area 40 × 40 at
//     (w - 40, h / 2 - 20); page dots: with captions a SmartPageControl at (w / 2 - 20, h - 27),
//     else the platform page control at (w / 2 - 20, h - 20); dots = advertisements when there
//     are two or more, else 0; the pages drawn by the kind the configuration picks; the close
//     area and the dots in front; a gradient scroll stacks the pages at x 0, the first opaque),
//     then the configuration applies its rules;
//  3. shown: WillShow, the slide-in for directions 1 (from above) and 2 (from below) over 0.5 s,
//     DidShow, the automatic preview check, visible; not shown: hidden, WillHide, DidHide.
// Hiding: directions 1 and 2 slide the content away over 0.5 s and hide at the end (DidHide at
// once); other directions hide at once and set the frame to zero. The close area sends
// ClickCloseBtn, hides and records the close (isCloseAD, closeAdDate now).
//
// Tap on advertisement i (every kind but where a kind says otherwise): nothing past the list; a
// positive count id is counted; a link is opened through the link opener (the application
// installs the browser's redirect handler, which applies its allow-lists), the click recorded,
// and a close-on-click slot hides; no link: SelectedAtIndex; then DidClick.
// Rotation: the configuration's timer calls _handleScrllTimer, which moves to the next page
// (animated unless isAnimatedScroll is off). Each scroll step updates `page`, the dots and tells
// the host (Carousel). Exposures (addExposureCount, only while the slot is showable) count every
// advertisement with a positive count id, with the slot code as code.
//
// The kinds (image, image with caption, text, personal card, stock) are in
// AdvertisementView+Kinds.cpp, the preview picture in AdvertisementView+PreView.cpp.
//
// For tests and the ui::test driver: closeBtn (tap), scrollview, pageControl, itemViewAtIndex,
// tapAdvertisementAtIndex (the kind's tap rule, as a tap on that page does).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdvertimsmentPassthough.h"
#include "AdvertisementConfig.h"
#include "AdvertisementViewDelegate.h"
#include "CarouselScrollView.h"
#include "Foundation/Timer.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/View.h"

namespace yrk {

class AdvertisementFactory;

// What the view asks of the application. Defaults: links open in the in-app browser through the
// project context (http and https only); operations are recorded by YRKCommonRequestModule.
struct AdvertisementViewServices {
  std::function<void(const std::string& url)> openLink;
  std::function<void(int64_t id)> countOperation;
  std::function<void(int64_t id, const std::string& code)> countOperationWithCode;
};

class AdvertisementView : public ui::View,
                          public AdvertisementConfigNotify,
                          public ui::ScrollViewDelegate {
  FND_CLASS(AdvertisementView)

 public:
  using ViewBlock = AdvertimsmentPassthough::ViewBlock;
  using CarouselBlock = AdvertimsmentPassthough::CarouselBlock;

  static constexpr double kCloseSize = 40;
  static constexpr double kSetUpDelay = 1;
  static constexpr double kSlideDuration = 0.5;
  static constexpr gfx::Color kTextColor = gfx::Color::fromRGB(243, 152, 0);
  static constexpr gfx::Color kCaptionColor = gfx::Color::fromRGB(83, 83, 83);
  static constexpr uint64_t kCaptionStripColorID = 501;
  static constexpr double kCaptionHeight = 30;
  static constexpr double kDefaultTextSize = 15;
  static constexpr int64_t kKeepColourSlot = 141;
  static constexpr int32_t kPageRecognizerLevel = 3;

  explicit AdvertisementView(const gfx::Rect& frame = {});
  ~AdvertisementView() override;

  // The view for the configuration (attached to it); no delegate yet.
  static std::shared_ptr<AdvertisementView> viewWithFrame(const gfx::Rect& frame,
                                                          const std::shared_ptr<AdvertisementConfig>& config);
  // A view for the slot with show and hide blocks; it takes `rect` once it has shown.
  static std::shared_ptr<AdvertisementView> viewWithRect(const gfx::Rect& rect, uint64_t pcode, ViewBlock show,
                                                         ViewBlock hide);
  // The same with the frame (origin, width, the slot's fitting height at that width).
  static std::shared_ptr<AdvertisementView> viewWithOrg(gfx::Point origin, double width, uint64_t pcode,
                                                        ViewBlock show, ViewBlock hide);

  static void setServices(AdvertisementViewServices services);
  static AdvertisementViewServices services();

  // ---- host ----
  // The pass-through every delegate message goes to (null until a delegate or blocks are given).
  const std::shared_ptr<AdvertimsmentPassthough>& delegate() const { return passthough_; }
  // Wraps the delegate in a new pass-through (blocks given before are dropped).
  void setDelegate(const std::shared_ptr<AdvertisementViewDelegate>& delegate);
  void setClickHandle(ViewBlock block);
  void setReciveHandle(ViewBlock block);
  void setCarouselHandle(CarouselBlock block);
  bool notifyBlock() const { return notifyBlock_; }
  void setNotifyBlock(bool on) { notifyBlock_ = on; }

  const std::shared_ptr<AdvertisementConfig>& config() const { return config_; }
  void setConfig(const std::shared_ptr<AdvertisementConfig>& config) { config_ = config; }

  // ---- text style ----
  const std::optional<gfx::Color>& textColor() const { return textColor_; }
  void setTextColor(std::optional<gfx::Color> color) { textColor_ = color; }
  const std::optional<gfx::Font>& textFont() const { return textFont_; }
  void setTextFont(std::optional<gfx::Font> font) { textFont_ = std::move(font); }
  gfx::TextAlignment textAlignment() const { return textAlignment_; }
  void setTextAlignment(gfx::TextAlignment alignment) { textAlignment_ = alignment; }
  uint64_t themeColorId() const { return themeColorId_; }
  void setThemeColorId(uint64_t id) { themeColorId_ = id; }
  const std::vector<std::shared_ptr<ui::Label>>& labels() const { return labels_; }

  // ---- parts ----
  const std::shared_ptr<CarouselScrollView>& scrollview() const { return scrollview_; }
  const std::shared_ptr<ui::Button>& closeBtn() const { return closeBtn_; }
  const std::shared_ptr<ui::View>& pageControl() const { return pageControl_; }
  int64_t numberOfPages() const;
  void setNumberOfPages(int64_t pages);
  int64_t currentPage() const;
  void setCurrentPage(int64_t page);
  int64_t page() const { return page_; }
  void setPage(int64_t page) { page_ = page; }
  const fnd::TimerPtr& scrollTimer() const { return scrollTimer_; }
  void setScrollTimer(fnd::TimerPtr timer);
  void stopScrollTimer();

  // ---- actions ----
  void showAdvertisment();
  void hideAdvertisement();
  void addExposureCount();
  // The content view of page `page` (the first child of the carousel page with that number).
  std::shared_ptr<ui::View> itemViewAtIndex(int64_t page) const;
  void _handleScrllTimer();
  // The current kind's tap rule for advertisement `index`.
  void tapAdvertisementAtIndex(int64_t index);
  // Runs the set-up now (as entering a superview does).
  void setUp();

  // ---- kinds (AdvertisementView+Kinds.cpp) ----
  void renderAdvertisementImageView();
  void renderAdvertisementImageTextView();
  void renderAdvertisementTextView();
  void renderAdvertisementPersonalView();
  void renderAdvertisementStockView();

  // ---- preview (AdvertisementView+PreView.cpp) ----
  void renderAdvertisementPreView();
  void preViewAdvertisementShow();
  void _pullingAdvertismentViewON();
  void _pullingAdvertismentViewOFF();

  // ---- AdvertisementConfigNotify ----
  void AdvertisementDownLoadFinishNotify() override;

  // ---- views ----
  gfx::Size sizeThatFits(gfx::Size size) const override;
  // Pages follow the view's size (each as large as the view, side by side in their present
  // order, the page on show kept on show).
  void layoutSubviews() override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void didMoveToSuperview() override;
  void willMoveToSuperview(ui::View* newSuperview) override;

 private:
  enum class TapRule { Common, Text, Stock, None };
  void _loadViewUI();
  void layoutParts();
  void handleClose();
  void setGradient();
  // The common page frame: a page view per index, the host asked to fill it, else `fill`.
  using PageFill = std::function<void(ui::View& page, size_t index)>;
  void buildPages(size_t count, bool levelledTap, const PageFill& fill);
  // The tap rule of the picture and text kinds for advertisement `index`.
  void commonTap(int64_t index, bool openLink);
  void stockTap(int64_t index);
  void recordClick();
  std::shared_ptr<ui::View> picturePage(const gfx::Rect& frame, size_t index) const;

  std::shared_ptr<AdvertisementConfig> config_;
  std::shared_ptr<AdvertimsmentPassthough> passthough_;
  std::shared_ptr<CarouselScrollView> scrollview_;
  std::shared_ptr<ui::Button> closeBtn_;
  std::shared_ptr<ui::View> pageControl_;
  bool captionDots_ = false;
  std::optional<gfx::Color> textColor_;
  std::optional<gfx::Font> textFont_;
  gfx::TextAlignment textAlignment_ = gfx::TextAlignment::Center;
  uint64_t themeColorId_ = 0;
  std::vector<std::shared_ptr<ui::Label>> labels_;
  fnd::TimerPtr scrollTimer_;
  int64_t page_ = 0;
  bool notifyBlock_ = false;
  TapRule tapRule_ = TapRule::None;
  // The advertisements the captioned kind took (those with pictures).
  fnd::Value captionedAdvertisements_;
  gfx::Size laidOutSize_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace yrk
