#pragma once
// QVEntrustPriceView: the five-level column beside the margin and affiliated-broker order forms.
// Ten rows from the top, each a tenth of the height: "卖5" down to "卖1", then "买1" down to
// "买5", with a hairline between the two sides; a row holds its label (grey), the price (right aligned) and the
// volume (right aligned, grey), system font 11.
//
// setPriceDataByHQ2940 (the sell and buy levels of a dynamic quote 2940, the decimals, the
// previous close as text): each level's price is its integer price / 10^decimals printed with
// that many decimals, its volume "%d". The sell levels come farthest first, so with fewer than
// five the rows next to "卖1" are filled; the buy levels come best first from "买1". A price above
// the previous close is red 252/39/46, below it green 62/163/81, else grey 135. clearView
// empties every row. A tap on a row that shows a price hands that price to the delegate.
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKBuySellInfoItem.h"

namespace yrk {

class QVEntrustPriceViewDelegate {
 public:
  virtual ~QVEntrustPriceViewDelegate() = default;
  virtual void selectPrice(const std::string& price) {}
};

class QVEntrustPriceView : public ui::View {
  FND_CLASS(QVEntrustPriceView)

 public:
  using Levels = std::vector<std::shared_ptr<YRKBuySellInfoItem>>;
  static constexpr gfx::Color kGrey = gfx::Color::fromRGB(135, 135, 135);
  static constexpr gfx::Color kRed = gfx::Color::fromRGB(252, 39, 46);
  static constexpr gfx::Color kGreen = gfx::Color::fromRGB(62, 163, 81);

  static std::shared_ptr<QVEntrustPriceView> initWithFrame(const gfx::Rect& frame);
  explicit QVEntrustPriceView(const gfx::Rect& frame);

  void setPriceDataByHQ2940(const Levels& sellData, const Levels& buyData, int32_t digits,
                            const std::string& lastPrice);
  void clearView();
  // The tapped row (tag = row from the top, 0-9).
  void clickPrice(const ui::Button& button);

  // Rows from the top: 0-4 "卖5".."卖1", 5-9 "买1".."买5".
  const std::vector<std::shared_ptr<ui::Label>>& priceLabels() const { return priceLabels_; }
  const std::vector<std::shared_ptr<ui::Label>>& volumeLabels() const { return volumeLabels_; }
  const std::vector<std::shared_ptr<ui::Button>>& rowButtons() const { return rowButtons_; }
  std::shared_ptr<QVEntrustPriceViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<QVEntrustPriceViewDelegate>& d) { delegate_ = d; }

 private:
  void layOut();

  std::vector<std::shared_ptr<ui::Label>> priceLabels_, volumeLabels_;
  std::vector<std::shared_ptr<ui::Button>> rowButtons_;
  std::weak_ptr<QVEntrustPriceViewDelegate> delegate_;
};

}  // namespace yrk
