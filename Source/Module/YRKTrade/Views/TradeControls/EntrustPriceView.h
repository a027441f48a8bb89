#pragma once
// EntrustPriceView: the quote panel under an order form. Background 246. Top row (25 high,
// system font 12): "最新:" latest, "昨收:" last close, "涨停:" limit-up (pure red), "跌停:"
// limit-down (green 62/163/81), titles b = W/8 - 5 wide and values c = W/8 + 5 wide from x = 5;
// a line at y = 24 in 224/225/230. Under it two columns of five levels: buy ("买一" ... "买五")
// at x0 = (W/2 - 140)/2, sell ("卖一" ...) at x0 + W/2, rows at y = 25 + 30 i, each with its
// title (35 wide, grey 135), price (50 wide, right aligned) and volume (55 wide, right aligned,
// grey 135) in system font 14, and a transparent button 130 wide over the row tagged with the
// level's index (buy 0-4, sell 5-9).
//
// setPriceData prints the four prices and each level's price with the given decimals (an empty
// value prints as zero), colours the latest and the level prices against the last close (grey
// when either is empty or they are equal, red 252/39/46 above, green 62/163/81 below) and
// shows volumes as they come. A level tap hands the level's printed price to the delegate when
// it is not empty (a cleared panel hands nothing on). Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class TRDPackageData11102;

class EntrustPriceViewDelegate {
 public:
  virtual ~EntrustPriceViewDelegate() = default;
  virtual void selectPrice(const std::string& price) {}
};

class EntrustPriceView : public ui::View {
  FND_CLASS(EntrustPriceView)

 public:
  static constexpr gfx::Color kGrey = gfx::Color::fromRGB(135, 135, 135);
  static constexpr gfx::Color kRed = gfx::Color::fromRGB(252, 39, 46);
  static constexpr gfx::Color kGreen = gfx::Color::fromRGB(62, 163, 81);

  static std::shared_ptr<EntrustPriceView> create(const gfx::Rect& frame);
  explicit EntrustPriceView(const gfx::Rect& frame);

  void setPriceDataWithDigit(const TRDPackageData11102& data, int32_t digits);
  void clearView();
  static gfx::Color getPriceColorCompareWithPrice(const std::string& price, const std::string& reference);
  // The tapped level button.
  void clickPrice(const ui::Button& button);

  const std::shared_ptr<ui::Label>& latestPriceVal() const { return latestPriceVal_; }
  const std::shared_ptr<ui::Label>& lastClosePriceVal() const { return lastClosePriceVal_; }
  const std::shared_ptr<ui::Label>& highPriceVal() const { return highPriceVal_; }
  const std::shared_ptr<ui::Label>& lowPriceVal() const { return lowPriceVal_; }
  const std::vector<std::shared_ptr<ui::Label>>& priceLabels() const { return priceLabels_; }
  const std::vector<std::shared_ptr<ui::Label>>& volumnLabels() const { return volumnLabels_; }
  const std::vector<std::shared_ptr<ui::Button>>& levelButtons() const { return levelButtons_; }
  std::shared_ptr<EntrustPriceViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<EntrustPriceViewDelegate>& d) { delegate_ = d; }

 private:
  void layOut();

  std::shared_ptr<ui::Label> latestPriceVal_, lastClosePriceVal_, highPriceVal_, lowPriceVal_;
  std::vector<std::shared_ptr<ui::Label>> priceLabels_, volumnLabels_;
  std::vector<std::shared_ptr<ui::Button>> levelButtons_;
  std::weak_ptr<EntrustPriceViewDelegate> delegate_;
};

}  // namespace yrk
