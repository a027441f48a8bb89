#pragma once
// The quote detail cards ("行情数据") that a tap on the stock page's price block opens: drawing
// containers of the chart kit, one per kind of security.
//
//   CMMinuteDetailView             stocks and every security without a card of its own: 10 rows
//                                  (涨停 跌停 / 量比 均价 / 换手 今开 / 振幅 最高 / 委比 最低 / 总手 外盘 /
//                                  金额 内盘 / 流通股 流通值 / 总股本 总市值 / 市盈率 市净率); gap 36, 15 pt
//   CMMinuteIndexDetailView        indices (price view type 4): 9 rows (最新 均价 / 涨跌 涨幅 / 今开 昨收 /
//                                  总手 现手 / 换手 振幅 / 总额 量比 / 总市值 流通 / 最高 最低 / 涨停 跌停);
//                                  gap 30, 14 pt
//   CMMinuteGradingFundDetailView  graded funds (type 9): the stock card's rows 0-6 (换手 in 40303),
//                                  then 整体溢价 母基估值 / 价格杠杆 上折需涨 / 隐含收益 下折需跌; gap 15, 14 pt
//
// Drawing (card W x H at x, y): the title "行情数据" (system 16, 40201) centred in (0, 0, W, 38); a
// line in 417 at y 38 from x + 8 to W - 8; n rows of (H - 38 - 5) / n from y + 39, two columns
// of c = (W - 16 - gap) / 2 at x + 8 and x + 8 + c + gap; each cell draws its label left (40201)
// and its value right in the cell's colour, both vertically centred and clipped. The rows are
// also data (rows()), so tests read what a card shows without pixels.
//
// Prices go through CMPriceInfoFormat: a model without its previous close shows "--" in the flat
// colour 15; without a model every value reads "--" ("--%" where the row adds "%").
//
// Fixed parts: the close picture "market_detail_close" at (W - 24, 11, 16, 16) and a transparent
// button over the top-right corner (W - 64, 0, 64, 38) whose tap calls dismiss: the card's
// superview (the page's dimming view) fades to alpha 0 over 0.15 s and is then removed with
// the card.
//
// The page picks the card with detailViewForInfoType(type, frame), sizes it to 0.8 of the screen
// width and 0.5 of its height, gives it background 425, centres it on its dimming view and hands
// it the price block's model with setContentData. Main thread (redraw from anywhere).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMBaseContainer.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "YRKDrawingModels.h"

namespace yrk {

// One cell of a card: label, value and the value's colour id.
struct CMMinuteDetailCell {
  std::string label;
  std::string value;
  uint32_t colorID = 0;
  bool operator==(const CMMinuteDetailCell&) const = default;
};

struct CMMinuteDetailRow {
  CMMinuteDetailCell left;
  CMMinuteDetailCell right;
  bool operator==(const CMMinuteDetailRow&) const = default;
};

class CMMinuteDetailView : public CMBaseRootContainer {
  FND_CLASS(CMMinuteDetailView)

 public:
  static constexpr double kTitleHeight = 38;
  static constexpr double kMargin = 8;
  static constexpr double kFadeDuration = 0.15;
  static constexpr uint32_t kBackgroundColorID = 425;
  static constexpr uint32_t kTextColorID = 40201;
  static constexpr uint32_t kLineColorID = 417;

  explicit CMMinuteDetailView(const gfx::Rect& frame = {});

  // The card of a price view's type: the index card for 4, the graded-fund card for 9, else the
  // stock card.
  static std::shared_ptr<CMMinuteDetailView> detailViewForInfoType(int32_t infoType, const gfx::Rect& frame);

  const std::shared_ptr<YRKDrawingStockDetailModel>& detail() const { return detail_; }
  void setDetail(std::shared_ptr<YRKDrawingStockDetailModel> detail) { detail_ = std::move(detail); }
  using CMBaseRootContainer::setContentData;  // the chart models' form stays callable
  void setContentData(std::shared_ptr<YRKDrawingStockDetailModel> detail);
  void dismiss();

  // The card's rows, from the top.
  virtual std::vector<CMMinuteDetailRow> rows() const;
  virtual double columnGap() const { return 36; }
  virtual double rowFontSize() const { return 15; }

  // Geometry of a card `rect`: the height of a row, the width of a column and the x of the right
  // column.
  double rowHeight(const gfx::Rect& rect) const;
  double columnWidth(const gfx::Rect& rect) const;
  double rightColumnX(const gfx::Rect& rect) const;

  const std::shared_ptr<ui::ImageView>& closeImageView() const { return closeImageView_; }
  const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 protected:
  // The stock card's rows 0-6 with the colour of 换手.
  std::vector<CMMinuteDetailRow> stockRows(uint32_t exchangeColorID) const;

 private:
  std::shared_ptr<YRKDrawingStockDetailModel> detail_;
  std::shared_ptr<ui::ImageView> closeImageView_;
  std::shared_ptr<ui::Button> closeButton_;
};

class CMMinuteIndexDetailView : public CMMinuteDetailView {
  FND_CLASS(CMMinuteIndexDetailView)

 public:
  using CMMinuteDetailView::CMMinuteDetailView;
  std::vector<CMMinuteDetailRow> rows() const override;
  double columnGap() const override { return 30; }
  double rowFontSize() const override { return 14; }
};

class CMMinuteGradingFundDetailView : public CMMinuteDetailView {
  FND_CLASS(CMMinuteGradingFundDetailView)

 public:
  using CMMinuteDetailView::CMMinuteDetailView;
  std::vector<CMMinuteDetailRow> rows() const override;
  double columnGap() const override { return 15; }
  double rowFontSize() const override { return 14; }
};

}  // namespace yrk
