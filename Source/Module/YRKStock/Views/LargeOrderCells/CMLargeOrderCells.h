#pragma once
// The three cells of the large-order block under the minute chart. The block (the stock page
// extensions) makes them with the reuse identifiers "totalsinglecell", "organizeamountcell" and
// "organizeamountlistcell", hands each its texts already formatted, and chooses the row heights.
//
//   CMSingleCell              a header with the buy and sell summaries, four rows of extra-large,
//                             large, medium and small orders per side, and the pie of the shares
//                             with the net inflow in its centre (CMPieChartView, 160 high, at
//                             y 119.5)
//   CMOrganizeAmountCell      one framed 25-point row: "机构吃货" and "机构吐货" with their counts
//   CMOrganizeAmountListCell  one 20-point row of the institutional trade list: time, kind, volume
//
// Every cell: clear background, no selection highlight, subviews laid out once at creation with
// widths taken from the main screen's width W (not the cell's own), texts in theme colours that
// are applied again on "ThemeChangeNotification" (the texts stay). Make cells with create<T>(),
// which starts the theme observation (a cell made otherwise starts it when it first moves into a
// superview); it ends when the cell goes away.
//
// Colours (theme ids): 417 hairlines and frame, 328 the sell side and the left header, 329 the buy
// side and the right header, 323 the institutional counts. The pressed background of the first two
// cells is RGB (54, 54, 54); with selection style none it never shows.
//
// Shares of the pie (setDataWithTotalBuy...): each side's four values are read as numbers ("--"
// and other texts count 0) and summed over that side's own four; a share is the
// value over its side's sum, written by YRKMarketCommonUtil::FormatPer with "%" ("--" for 0), and
// "--" when the side's sum is 0. The pie gets the buy shares small first and the sell shares
// extra-large first. A list shorter than four leaves the labels of its missing values as they were
// and reads those values as 0; entries past the fourth are not shown.
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CMPieChartView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace fnd {
struct Notification;
}

namespace yrk {

// The cells' shared part: creation through create<T>() and the theme observation.
class CMLargeOrderCellBase : public ui::TableViewCell {
  FND_CLASS(CMLargeOrderCellBase)

 public:
  static constexpr uint64_t kColorIDLine = 417;

  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto cell = std::make_shared<T>(std::forward<Args>(args)...);
    cell->observeThemeChanges();
    return cell;
  }

  explicit CMLargeOrderCellBase(ui::TableViewCellStyle style, std::string reuseIdentifier);
  ~CMLargeOrderCellBase() override;

  // Re-applies the theme colours (the notification's hook).
  virtual void vcMsgThemeChange(const fnd::Notification& notification) = 0;
  void willMoveToSuperview(ui::View* newSuperview) override;

  // The main screen's width the cells lay out with.
  static double screenWidth();
  // The current theme's colour (clear when it has none).
  static gfx::Color themeColor(uint64_t colorID);

 protected:
  void observeThemeChanges();
  // A clear label in `parent` with that frame, font, theme colour and alignment.
  std::shared_ptr<ui::Label> addLabel(const ui::ViewPtr& parent, const gfx::Rect& frame, const gfx::Font& font,
                                      uint64_t colorID, gfx::TextAlignment alignment, std::string text = {});
  // A hairline view of colour 417.
  ui::ViewPtr addLine(const ui::ViewPtr& parent, const gfx::Rect& frame);
  // The pressed background of RGB (54, 54, 54).
  void setDarkSelectedBackground();

 private:
  bool observing_ = false;
};

class CMSingleCell : public CMLargeOrderCellBase {
  FND_CLASS(CMSingleCell)

 public:
  static constexpr uint64_t kColorIDSell = 328;
  static constexpr uint64_t kColorIDBuy = 329;
  static constexpr double kRowTops[4] = {23, 47, 71, 95};
  static constexpr double kRowHeight = 24;
  static constexpr double kPieTop = 119.5;
  static constexpr double kPieHeight = 160;
  static inline const char* const kSellCaptions[4] = {"特大卖单", "大卖单", "中卖单", "小卖单"};
  static inline const char* const kBuyCaptions[4] = {"特大买单", "大买单", "中买单", "小买单"};

  explicit CMSingleCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                        std::string reuseIdentifier = "totalsinglecell");

  // Values in the order extra-large, large, medium, small.
  void setDataWithTotalBuyTotalSellBuyArraySellArrayFundIn(const std::string& totalBuy, const std::string& totalSell,
                                                           const std::vector<std::string>& buyArray,
                                                           const std::vector<std::string>& sellArray,
                                                           const std::string& fundIn);
  void vcMsgThemeChange(const fnd::Notification& notification) override;

  // The shares of one side for its values (see the top of the file), extra-large first.
  static std::vector<std::string> sharesOfValues(const std::vector<std::string>& values);

  const ui::ViewPtr& topLineView() const { return topLineView_; }
  const ui::ViewPtr& bottomLineView() const { return bottomLineView_; }
  // In the left half: the total-buy text; in the right half: the total-sell text.
  const std::shared_ptr<ui::Label>& rightTotalBillLabel() const { return rightTotalBillLabel_; }
  const std::shared_ptr<ui::Label>& leftTotalBillLabel() const { return leftTotalBillLabel_; }
  // Index 0 extra-large (t), 1 large (d), 2 medium (z), 3 small (x).
  const std::shared_ptr<ui::Label>& sellBillTagLabel(int size) const { return sellTag_[size_t(size)]; }
  const std::shared_ptr<ui::Label>& sellBillLabel(int size) const { return sellValue_[size_t(size)]; }
  const std::shared_ptr<ui::Label>& buyBillTagLabel(int size) const { return buyTag_[size_t(size)]; }
  const std::shared_ptr<ui::Label>& buyBillLabel(int size) const { return buyValue_[size_t(size)]; }
  const std::shared_ptr<CMPieChartView>& pieChartView() const { return pieChartView_; }

 private:
  ui::ViewPtr topLineView_, bottomLineView_;
  std::shared_ptr<ui::Label> rightTotalBillLabel_, leftTotalBillLabel_;
  std::array<std::shared_ptr<ui::Label>, 4> sellTag_, sellValue_, buyTag_, buyValue_;
  std::shared_ptr<CMPieChartView> pieChartView_;
};

class CMOrganizeAmountCell : public CMLargeOrderCellBase {
  FND_CLASS(CMOrganizeAmountCell)

 public:
  static constexpr uint64_t kColorIDText = 323;
  static constexpr int64_t kFrameTag = 101;
  static constexpr int64_t kSellCaptionTag = 103;
  static constexpr int64_t kBuyCaptionTag = 105;
  static constexpr double kHeight = 25;

  explicit CMOrganizeAmountCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                std::string reuseIdentifier = "organizeamountcell");

  void loadCellWithInStringOutString(const std::string& inString, const std::string& outString);
  void vcMsgThemeChange(const fnd::Notification& notification) override;

  const std::shared_ptr<ui::Label>& buyLabel() const { return buyLabel_; }
  const std::shared_ptr<ui::Label>& sellLabel() const { return sellLabel_; }

 private:
  std::shared_ptr<ui::Label> buyLabel_, sellLabel_;
};

class CMOrganizeAmountListCell : public CMLargeOrderCellBase {
  FND_CLASS(CMOrganizeAmountListCell)

 public:
  static constexpr int64_t kLineTag = 101;
  static constexpr double kHeight = 20;

  explicit CMOrganizeAmountListCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                    std::string reuseIdentifier = "organizeamountlistcell");

  void loadCellWithTimeOrganizationNameCountString(const std::string& time, const std::string& organizationName,
                                                   const std::string& countString);
  // The colour of all three texts (the block's choice per trade kind).
  void setCellElementColor(gfx::Color color);
  void vcMsgThemeChange(const fnd::Notification& notification) override;

  const std::shared_ptr<ui::Label>& leftLabel() const { return leftLabel_; }
  const std::shared_ptr<ui::Label>& middleLabel() const { return middleLabel_; }
  const std::shared_ptr<ui::Label>& rightLabel() const { return rightLabel_; }
  const ui::ViewPtr& btmLineView() const { return btmLineView_; }

 private:
  std::shared_ptr<ui::Label> leftLabel_, middleLabel_, rightLabel_;
  ui::ViewPtr btmLineView_;
};

}  // namespace yrk
