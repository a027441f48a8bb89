#pragma once
// YRKStockPlateListViewController: the ranking of all plates of one kind (0 hot, list type 105;
// 1 industry, 113; 2 concept, 114), nine columns filled by the page itself: plate name and code,
// change %, the leading stock (a plate tile: name over its price and change, on a rise, fall or
// flat background), speed, turnover, volume ratio, rising/flat/falling member counts
// ("12/3/20" in colours 404, 412, 407), 5-day change and today's net main-force flow.
//
// Requests: interface 2990 (makeRequestExtendStockListInfo) for the page's list type, field
// mask 1315896, sort field and direction, begin and count of the base page's paging, fill type
// 1, tag 0, parsed; sent by the page's quote data module (completion on the main queue). Replies
// are filed as YRKPlateListPageBase::fileListRows says (rows from 0); an error leaves the rows.
// A row not yet there shows placeholders.
//
// The leader tiles' backgrounds are one-pixel images of theme colours 351 (rise), 352 (fall) and
// 385 (flat), made again on a theme change.
// Taps: a sortable header scrolls to the top and reloads sorted by that column; a row opens the
// plate's member list through the router (goToPlateStocksWithPlateCode).
// Opened by the router's page kind 1 (setPlateType with "QuotePlateItem" and "QuoteSortField").
// Main thread only.

#include <cstdint>
#include <string>

#include "Graphics/Image.h"
#include "YRKPlateListPageBase.h"

namespace yrk {

class YRKStockPlateListViewController : public YRKPlateListPageBase {
  FND_CLASS(YRKStockPlateListViewController)

 public:
  static constexpr int64_t kPlateFieldType = 1315896;

  // kind 0 hot (105, "热点"), 1 industry (113, "行业"), 2 concept (114, "概念"); another kind
  // keeps the list type and has no word. The first column reads "<word>板块".
  void setPlateType(int32_t kind, int32_t sortField);

  void initExtendedData() override;
  void loadUIData() override;
  // The tile backgrounds follow the theme.
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void refreshStockList(bool reload) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void handleStockListHeaderPressedWithColumnIndex(int64_t columnIndex) override;
  void handleStockListRowSelectedWithRowIndex(int64_t rowIndex) override;

  int32_t plateType() const { return plateType_; }
  int16_t plateDirection() const { return plateDirection_; }
  void setPlateDirection(int16_t direction) { plateDirection_ = direction; }
  const gfx::Image& cellUpImage() const { return cellUpImage_; }
  const gfx::Image& cellDownImage() const { return cellDownImage_; }
  const gfx::Image& cellPingImage() const { return cellPingImage_; }

 private:
  void makeCellImages();
  int32_t plateType_ = 0;
  int16_t plateDirection_ = 0;
  gfx::Image cellUpImage_;
  gfx::Image cellDownImage_;
  gfx::Image cellPingImage_;
};

}  // namespace yrk
