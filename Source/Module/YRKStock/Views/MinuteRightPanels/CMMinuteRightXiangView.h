#pragma once
// The details panels of the column beside the minute chart (tag 3), one per kind of security:
//
//   CMMinuteRightXiangView        A shares: 13 rows (今开 昨收 最高 最低 涨停 跌停 均价 振幅 换手 金额
//                                 量比 内盘 外盘)
//   CMMinuteRightXiangAbroadView  foreign markets: 11 rows in a 13-row grid (今开 昨收 均价 振幅 换手
//                                 现手 总手 金额 量比 内盘 外盘), a separator under the last
//   CMMinuteRightXiangHKView      Hong Kong: as the foreign panel, with an advertisement strip
//                                 (slot 150) in rows 12 and 13 while it shows, in portrait only
//   CMMinuteRightXiangOptionView  options and futures: 15 rows (今开 昨结 结算 均价 涨停 跌停 持仓 增仓
//                                 行权日 行权价 量比 内盘 外盘 总手 总额), separators under rows 6 and 11;
//                                 reads dataXiang only when it is a futures model
//
// Rows: height H / rows; labels left (colour 40404), values right (each row's own colour; prices
// in the price colour against lastClose where the table says so); 10 point below a row height of
// 18, else 15 point. Missing values are "--" through the shared formatters. Rows are also
// available as data (rows()) so tests read what a panel shows without pixels.
//
// The advertisement is the advertising module's view of slot 150 (AdvertisementView); the
// panel is its delegate. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdvertisementView.h"
#include "CMBaseMinuteRightView.h"

namespace yrk {

// One row of a details grid.
struct CMMinuteRightXiangRow {
  std::string label;
  std::string value;
  uint32_t colorID = 0;
  std::optional<double> valueFontSize;  // the row's own value size (行权日)
  bool operator==(const CMMinuteRightXiangRow&) const = default;
};

class CMMinuteRightXiangView : public CMBaseMinuteRightView {
  FND_CLASS(CMMinuteRightXiangView)

 public:
  static constexpr uint32_t kLabelColorID = 40404;
  static constexpr uint32_t kSeparatorColorID = 40408;

  explicit CMMinuteRightXiangView(const gfx::Rect& frame = {});

  void setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  // The grid's row count, its rows (from the top) and its separators (a line at minY + n r each).
  virtual int32_t gridRowCount() const { return 13; }
  virtual std::vector<CMMinuteRightXiangRow> rows() const;
  virtual std::vector<int32_t> separatorLines() const { return {}; }
};

class CMMinuteRightXiangAbroadView : public CMMinuteRightXiangView {
  FND_CLASS(CMMinuteRightXiangAbroadView)

 public:
  using CMMinuteRightXiangView::CMMinuteRightXiangView;
  std::vector<CMMinuteRightXiangRow> rows() const override;
  std::vector<int32_t> separatorLines() const override { return {11}; }
};

class CMMinuteRightXiangHKView : public CMMinuteRightXiangAbroadView, public AdvertisementViewDelegate {
  FND_CLASS(CMMinuteRightXiangHKView)

 public:
  static constexpr uint64_t kAdvertisementSlot = 150;

  using CMMinuteRightXiangAbroadView::CMMinuteRightXiangAbroadView;

  void setFrame(const gfx::Rect& frame) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  void AdvertisementViewWillShow(yrk::AdvertisementView& view) override;
  void AdvertisementViewWillHide(yrk::AdvertisementView&) override;
  // The first label's "\n" pairs (a backslash and an n) become line breaks.
  void AdvertisementViewDidShow(yrk::AdvertisementView& view) override;

  bool isAdShow() const { return isAdShow_; }
  const std::shared_ptr<yrk::AdvertisementView>& adView() const { return adView_; }

 private:
  bool isAdShow_ = false;
  gfx::Rect adFrame_;
  std::shared_ptr<yrk::AdvertisementView> adView_;
};

class CMMinuteRightXiangOptionView : public CMMinuteRightXiangView {
  FND_CLASS(CMMinuteRightXiangOptionView)

 public:
  using CMMinuteRightXiangView::CMMinuteRightXiangView;
  int32_t gridRowCount() const override { return 15; }
  std::vector<CMMinuteRightXiangRow> rows() const override;
  std::vector<int32_t> separatorLines() const override { return {6, 11}; }
};

}  // namespace yrk
