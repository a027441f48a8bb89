#pragma once
// The views of the Hong Kong broker account's assets page.
//
// WTHKTradeAssetsTable: the money summary, a light grey grid of items two to a row, cell n at
// ((n mod 2) b, (n div 2) 28, b x 28) with b half the screen width in whole points; reloadData
// asks the data source for the value of every item's key.
// WTHKTradeAssetsItem: a title on the left two fifths (14 pt, 0.45/0.61/0.98, centred) and a value
// on the right three fifths (13 pt, left aligned), both shrinking to fit; nil texts are ignored.
// WTHKTradeAssetHeaderView: "名称/市值" (left, x 25), "盈亏/盈亏比例", "持仓/可用", "成本" (right), 11 pt
// grey 163, q = (w - 35) / 4 wide.
// WTHKTradeAssetCell: the market badge (5, (h - 15) / 2, 15 x 15), then name over market value,
// gain over ratio, holding over available, and the cost price; all 13 pt shrinking to fit, the
// colour by the whole part of the gain (1 or more theme colour 402, below 0 blue, else black);
// without 1065 the market value shows "%.2f" of 1064 + 1060 x 1062 in single precision. A tap
// opens the row's action strip ("买入", "卖出", "行情").
// Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Label.h"
#include "WTPositionListView.h"

namespace yrk {

class WTHKTradeAssetsTable;

class WTHKTradeAssetsTableDataSource {
 public:
  virtual ~WTHKTradeAssetsTableDataSource() = default;
  virtual std::string assetsTableValueOfIdentifier(WTHKTradeAssetsTable& table, const std::string& key) = 0;
};

class WTHKTradeAssetsItem : public ui::View {
  FND_CLASS(WTHKTradeAssetsItem)

 public:
  explicit WTHKTradeAssetsItem(const gfx::Rect& frame);
  void setFrame(const gfx::Rect& frame) override;
  void setTitle(const std::optional<std::string>& title);
  void setValue(const std::optional<std::string>& value);
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(const std::string& key) { identifier_ = key; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& valueLabel() const { return valueLabel_; }

 private:
  std::string identifier_;
  std::shared_ptr<ui::Label> titleLabel_, valueLabel_;
};

class WTHKTradeAssetsTable : public ui::View {
  FND_CLASS(WTHKTradeAssetsTable)

 public:
  static constexpr double kItemHeight = 28;
  explicit WTHKTradeAssetsTable(const gfx::Rect& frame);
  void addItem(const std::shared_ptr<WTHKTradeAssetsItem>& item);
  void removeAllAssetsItems();
  void reloadData();
  const std::vector<std::shared_ptr<WTHKTradeAssetsItem>>& AssetsItems() const { return items_; }
  void setDataSource(const std::shared_ptr<WTHKTradeAssetsTableDataSource>& d) { dataSource_ = d; }

 private:
  std::vector<std::shared_ptr<WTHKTradeAssetsItem>> items_;
  std::weak_ptr<WTHKTradeAssetsTableDataSource> dataSource_;
};

class WTHKTradeAssetHeaderView : public WTPositionHeaderView {
  FND_CLASS(WTHKTradeAssetHeaderView)

 public:
  using WTPositionHeaderView::WTPositionHeaderView;
  void loadUIData(const gfx::Rect& frame) override;
};

class WTHKTradeAssetCell : public WTPositionAccordionCell {
  FND_CLASS(WTHKTradeAssetCell)

 public:
  using WTPositionAccordionCell::WTPositionAccordionCell;
  bool needExpand() const override { return true; }
  void loadContentView() override;
  void setData(const fnd::Value& record) override;

  std::shared_ptr<ui::Label> logoLabel, ratioLabel;
};

}  // namespace yrk
