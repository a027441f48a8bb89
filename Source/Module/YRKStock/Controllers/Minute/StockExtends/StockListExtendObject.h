#pragma once
// StockListExtendObject: the tick block of a futures contract (markets 5 and 9 to 13) under its
// minute chart, on the first tab of the stock page. The rows arrive as rows of the page's table:
// row 0 is the chart, row 1 the header ("分时成交" and the columns 时间, 价格, 量, 增仓, 性质),
// row r >= 2 the tick listArray[r - 2], oldest first.
//
// What it requests (refreshExtendContent, with every refresh of the page's chart): one group of
// its own market data centre with the empty key: 2941 ticks of the code from position -1, count
// -21 (the last 21 trades). A reply replaces the rows as a whole: with more than 20 ticks the
// first only gives the open interest the next one is compared with; ticks of time 0 are left
// out; time "HH:MM:SS"; the price with the contract's decimals, coloured 402 above the previous
// close, 408 below, 15 equal; the volume coloured 402 at the ask, 408 at the bid; the change of
// open interest; the trade nature (YRKPriceVolumeViewController::getStockType). The static data
// (decimals and previous close) is the page's (getStaticData of the delegate, on every reply):
// until it has arrived a price reads "--" in colour 15, never the raw integer coloured against a
// close of 0. A group without a tick reply, of another class, or a failed one keeps the rows.
//
// A tap does nothing; clearAllData keeps the rows; a memory warning drops rows and static data.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMextendBaseObject.h"
#include "MRDPackageData2939.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKMarketDataCenter.h"
#include "YRKPriceVolumeViewController.h"

namespace yrk {

// The header row: the title with its point, a rule and the five column titles with dividers.
// Follows "ThemeChangeNotification" (rule and dividers refilled with colour 209).
class StockListHeaderCell : public ui::TableViewCell {
  FND_CLASS(StockListHeaderCell)

 public:
  static constexpr char kIdentifier[] = "idstocklistheadercell";
  static std::shared_ptr<StockListHeaderCell> make(int32_t type = 0);
  StockListHeaderCell(ui::TableViewCellStyle style, std::string reuseIdentifier, int32_t type);
  ~StockListHeaderCell() override;

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::vector<std::shared_ptr<ui::Label>>& columnLabels() const { return columnLabels_; }
  const std::vector<ui::ViewPtr>& imgViewArray() const { return imgViewArray_; }
  void vcMsgThemeChange();

 private:
  int32_t type_ = 0;
  std::shared_ptr<ui::Label> titleLabel_;
  std::vector<std::shared_ptr<ui::Label>> columnLabels_;
  std::vector<ui::ViewPtr> imgViewArray_;
};

// One tick: five labels in column order (time right-aligned, the others centred) and a bottom
// line (tag 182). Recoloured when it shows a row again.
class StockListCell : public ui::TableViewCell {
  FND_CLASS(StockListCell)

 public:
  static constexpr char kIdentifier[] = "idstocklistcell";
  static constexpr int64_t kLineTag = 182;
  static std::shared_ptr<StockListCell> make(int32_t type = 0);
  StockListCell(ui::TableViewCellStyle style, std::string reuseIdentifier, int32_t type);

  void setData(const YRKPriceVolumeEntity& row);
  const std::vector<std::shared_ptr<ui::Label>>& labelArray() const { return labelArray_; }

 private:
  int32_t type_ = 0;
  std::vector<std::shared_ptr<ui::Label>> labelArray_;
};

class StockListExtendObject : public CMextendBaseObject, public YRKMarketDataCenterDelegate {
  FND_CLASS(StockListExtendObject)

 public:
  static constexpr double kHeaderHeight = 60;
  static constexpr double kRowHeight = 49;
  static constexpr int32_t kTickBegin = -1;
  static constexpr int32_t kTickCount = -21;

  static std::shared_ptr<StockListExtendObject> initWithStockItem(std::shared_ptr<YRKStockModel> item);
  ~StockListExtendObject() override;

  // The x positions and widths of the five columns at the screen width `w`.
  struct Column {
    double x, width;
  };
  static std::vector<Column> columns(double w);

  double fixedHeightForSection() override { return 20; }
  int64_t numberOfRows(int64_t section) override;
  double heightForRowAtIndex(const ui::IndexPath& indexPath) override;
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void refreshExtendContent() override;
  void clearAllData() override {}
  void onMemoryWarning() override;

  void didReceiveData(const fnd::Value& cache, const std::string& requestKey) override;

  const std::vector<std::string>& types() const { return YRKPriceVolumeViewController::types(); }
  int32_t type() const { return type_; }
  const std::vector<YRKPriceVolumeEntity>& listArray() const { return listArray_; }
  const std::shared_ptr<MRDPackageData2939>& staticData() const { return staticData_; }
  const std::shared_ptr<YRKMarketDataCenter>& dataCenter() const { return dataCenter_; }

 private:
  int32_t type_ = 0;
  std::vector<YRKPriceVolumeEntity> listArray_;
  std::shared_ptr<MRDPackageData2939> staticData_;
  std::shared_ptr<YRKMarketDataCenter> dataCenter_;
};

}  // namespace yrk
