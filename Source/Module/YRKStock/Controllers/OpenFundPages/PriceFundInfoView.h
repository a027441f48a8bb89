#pragma once
// PriceFundInfoView: the 45-point header of the fund pages. For a frame W x H (every rectangle
// made integral, clear backgrounds):
//   lastButton (tag 1001)  (0, 0, 30, H)       picture "market_arrow_last.png"
//   nextButton (tag 1002)  (W - 30, 0, 30, H)  picture "market_arrow_next.png"
//                          (both glow white behind the arrow while touched)
//   priceLabel             (0, 2 + H/4 - 20, W/2 - 25, 40)  right-aligned, bold 28, red (centred
//                          as in half the height from y = 2, but as tall as its line of text)
//   riseRateLabel          (W/4, H/2, W/4 - 25, H/2)    right-aligned, bold 15, red
//   topNameLabel           (W/2, 0, W/6, H/2)           "累计净值"
//   topValueLabel          (3W/4, 0, W/4, H/2)
//   middleNameLabel        (W/2 + 30, H/2, W/2, H/2)
// The last three are left-aligned, bold 13, grey. The arrows come from the Market image folder of
// the resource bundle (drawn here when the bundle lacks them) and tell the delegate
// priceFundInfoView(direction) with 1 (previous) or 2 (next).
//
// The money-fund page re-lays three labels (the rectangles passed are ignored):
// setRiseRateFrame puts the rise rate at (W/4 - 23, H/2, W/4 - 25, H/2); setTopValueFrame hides
// the top name and puts the top value at (W/2, 0, W/2, H/2); setMiddleNameFrame puts the middle
// name at (W/2, H/2, W/2, H/2) in theme colour 412.
//
// Ready for tests: the buttons and labels below. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CMView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"

namespace yrk {

class PriceFundInfoView;

class PriceFundInfoViewDelegate {
 public:
  virtual ~PriceFundInfoViewDelegate() = default;
  static constexpr int64_t kPrevious = 1;
  static constexpr int64_t kNext = 2;
  virtual void priceFundInfoView(PriceFundInfoView& view, int64_t direction) = 0;
};

class PriceFundInfoView : public CMView {
  FND_CLASS(PriceFundInfoView)

 public:
  static constexpr int64_t kLastButtonTag = 1001;
  static constexpr int64_t kNextButtonTag = 1002;
  static constexpr double kArrowWidth = 30;
  static constexpr double kPriceHeight = 40;
  static constexpr uint64_t kMiddleNameMoneyColorID = 412;

  explicit PriceFundInfoView(const gfx::Rect& frame);

  void setPrice(const std::string& text, gfx::Color color);
  void setRiseRate(const std::string& text, gfx::Color color);
  // No text hides the label.
  void setTopValue(const std::optional<std::string>& text, gfx::Color color);
  void setTopName(const std::optional<std::string>& text);
  void setMiddleName(const std::optional<std::string>& text);

  void setRiseRateFrame(const gfx::Rect& ignored);
  void setTopValueFrame(const gfx::Rect& ignored);
  void setMiddleNameFrame(const gfx::Rect& ignored);

  void buttonAction(const ui::Button& sender);
  void vcMsgThemeChange(const fnd::Notification& notification) override;

  std::shared_ptr<PriceFundInfoViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<PriceFundInfoViewDelegate>& d) { delegate_ = d; }

  const std::shared_ptr<ui::Button>& lastButton() const { return lastButton_; }
  const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
  const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
  const std::shared_ptr<ui::Label>& riseRateLabel() const { return riseRateLabel_; }
  const std::shared_ptr<ui::Label>& topNameLabel() const { return topNameLabel_; }
  const std::shared_ptr<ui::Label>& topValueLabel() const { return topValueLabel_; }
  const std::shared_ptr<ui::Label>& middleNameLabel() const { return middleNameLabel_; }

 private:
  std::weak_ptr<PriceFundInfoViewDelegate> delegate_;
  bool middleNameThemed_ = false;  // set by the money-fund re-layout
  std::shared_ptr<ui::Button> lastButton_, nextButton_;
  std::shared_ptr<ui::Label> priceLabel_, riseRateLabel_, topNameLabel_, topValueLabel_, middleNameLabel_;
};

}  // namespace yrk
