#pragma once
// QVEntrustPriceView: the five-level column beside the order forms (the affiliated broker's, the
// margin and the structured-fund forms). A 1-point divider (246) at half the height, 5 points in
// from each side; ten rows from y 3, each (h - 5) / 10 below the last: "卖5" down to "卖1", then
// "买1" down to "买5". A row holds its caption (5, y, 25 x 18, grey 135), the price (30, y,
// 40 x 18, right aligned) and the volume (70, y, 39 x 18, right aligned, grey 135), system font
// 12 (prices and volumes shrink rather than clip), under a transparent button (0, y, 108 x 17,
// tag = row) that tints red at alpha 0.1 while pressed.
//
// setPriceDataByHQ2940 (the sell and buy levels of a dynamic quote 2940, the decimals, the
// previous close as text): each level's price is its integer price / 10^decimals printed with
// that many decimals, its volume "%d". The sell levels come farthest first, so with fewer than
// five the rows next to "卖1" are filled; the buy levels come best first from "买1". Rows a reply
// does not cover keep what they showed (a form clears the view when its security changes).
// setPriceData (a trade quote 11102: buy 1-5 then sell 1-5, prices as text): the buys from "买1"
// down, the sells from "卖1" up, coloured against the quote's previous close, volumes as sent;
// a price text is read as the platform reads a number (no number: 0).
// setPriceDataByHQ (one list of levels): level i on row i from the top.
// getPriceColor: a price above the reference red 252/39/46, below it green 62/163/81, equal grey
// 135; grey too when either text is empty. Levels past the five of a side have no row.
// clearView empties every row. A tap on a row that shows a price hands that price to the
// delegate. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKBuySellInfoItem.h"

namespace yrk {
class TRDPackageData11102;
}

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
  void setPriceData(const TRDPackageData11102& record, int32_t digits);
  void setPriceDataByHQ(const Levels& levels, int32_t digits, const std::string& lastPrice);
  void clearView();
  static gfx::Color getPriceColor(const std::string& price, const std::string& reference);
  // The tapped row (tag = row from the top, 0-9).
  void clickPrice(const ui::Button& button);

  // Rows from the top: 0-4 "卖5".."卖1", 5-9 "买1".."买5".
  const std::vector<std::shared_ptr<ui::Label>>& priceLabels() const { return priceLabels_; }
  const std::vector<std::shared_ptr<ui::Label>>& volumnLabels() const { return volumnLabels_; }
  const std::vector<std::shared_ptr<ui::Button>>& rowButtons() const { return rowButtons_; }
  std::shared_ptr<QVEntrustPriceViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<QVEntrustPriceViewDelegate>& d) { delegate_ = d; }

 private:
  void layOut();
  // Row `row` with a price (already divided) and a volume text.
  void writeRow(size_t row, double price, int32_t digits, const std::string& volume, const std::string& reference);

  std::vector<std::shared_ptr<ui::Label>> priceLabels_, volumnLabels_;
  std::vector<std::shared_ptr<ui::Button>> rowButtons_;
  std::weak_ptr<QVEntrustPriceViewDelegate> delegate_;
};

}  // namespace yrk
