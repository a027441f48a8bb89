#pragma once
// The assets panels and the collection-plan share query page.
//
// CollectionPlanAssetsTable / OTCAssetsTable (the same panel under two names; OTCAssetsTable is
// the panel of the OTC capital page): a light grey view of title/value cells, two to a row of 28
// (addItem: cell n at (n mod 2 × ⌊w/2⌋, (n div 2) × 28, ⌊w/2⌋, 28)) or one (addItemOnOneCell: (0,
// n × 28, ⌊w⌋, 28)); autoFixSize makes the panel (n div 2) × 28 + 84 high for an even number of
// cells, + 56 for an odd one. reloadData asks the data source for each cell's value by its
// identifier (a field tag). A currency selector ("¥", "$", "HKD"; 210 × 26 at the bottom right)
// is made hidden and stays so.
// CollectionPlanAssetsItem / OTCAssetsItem: a cell with a centred title over the left 2/5 and a
// left-aligned value over the rest, system font 14, shrinking to fit.
//
// WTCollectionPlanAssetQueryController ("份额查询", list type 1504, from the collection-plan menu):
// the panel (screen width × 170) with one cell per column of the capital header "11105" (title
// "%@:"), filled from the last record of the capital reply (11104, asked without the progress
// indicator; currency 1028 named "人民币", "美元", "港币", else empty); under it the holdings
// (12854, header "12855"), asked after the capital's answer (or failure). A tapped holding asks
// "提示信息" with its fields, "取消" / "赎回"; "赎回" opens the order page for redemption with the
// holding's code.
//
// WTOTCAssetQueryController ("资金份额", list type 1301, from the OTC menu): the same page over
// the OTC product funds: the panel OTCAssetsTable (screen width × 120) with a cell per column of
// "12711", filled from the last record of the product funds (12710, currency "0"); the OTC
// holdings (12696, header "12697") under it. A tapped holding shows its fields only.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "UIKit/SegmentedControl.h"
#include "UIKit/View.h"
#include "TradeCollectionPlanModel.h"
#include "TradeQueryModel.h"
#include "WTAssetsTableDataSource.h"
#include "WTGridView.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace yrk {


class CollectionPlanAssetsItem : public ui::View {
  FND_CLASS(CollectionPlanAssetsItem)

 public:
  explicit CollectionPlanAssetsItem(const gfx::Rect& frame = {});
  static std::shared_ptr<CollectionPlanAssetsItem> initWithFrame(const gfx::Rect& frame);
  // A missing text keeps the old one.
  void setTitle(const std::optional<std::string>& title);
  void setValue(const std::optional<std::string>& value);
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string id) { identifier_ = std::move(id); }
  const std::shared_ptr<ui::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<ui::Label>& valueLab() const { return valueLab_; }

 private:
  std::string identifier_;
  std::shared_ptr<ui::Label> titleLab_, valueLab_;
};

class CollectionPlanAssetsTable;

class CollectionPlanAssetsTable : public ui::View {
  FND_CLASS(CollectionPlanAssetsTable)

 public:
  static constexpr double kCellHeight = 28;

  explicit CollectionPlanAssetsTable(const gfx::Rect& frame = {});
  ~CollectionPlanAssetsTable() override;
  static std::shared_ptr<CollectionPlanAssetsTable> initWithFrame(const gfx::Rect& frame);

  const std::shared_ptr<ui::SegmentedControl>& currencySegmentCtrl() const { return currencySegmentCtrl_; }
  void addItem(const std::shared_ptr<CollectionPlanAssetsItem>& item);
  void addItemOnOneCell(const std::shared_ptr<CollectionPlanAssetsItem>& item);
  void removeAllAssetsItems();
  void reloadData();
  gfx::Rect autoFixSize();
  WTAssetsTableDataSource* dataSource() const { return dataSource_; }
  void setDataSource(WTAssetsTableDataSource* d) { dataSource_ = d; }
  const std::vector<std::shared_ptr<CollectionPlanAssetsItem>>& assetsItems() const { return assetsItems_; }

 private:
  void place(const std::shared_ptr<CollectionPlanAssetsItem>& item, const gfx::Rect& frame);

  std::vector<std::shared_ptr<CollectionPlanAssetsItem>> assetsItems_;
  std::shared_ptr<ui::SegmentedControl> currencySegmentCtrl_;
  WTAssetsTableDataSource* dataSource_ = nullptr;
};

// The OTC capital page's panel and cells: the same views under their own names.
class OTCAssetsItem : public CollectionPlanAssetsItem {
  FND_CLASS(OTCAssetsItem)

 public:
  using CollectionPlanAssetsItem::CollectionPlanAssetsItem;
  static std::shared_ptr<OTCAssetsItem> initWithFrame(const gfx::Rect& frame);
};

class OTCAssetsTable : public CollectionPlanAssetsTable {
  FND_CLASS(OTCAssetsTable)

 public:
  using CollectionPlanAssetsTable::CollectionPlanAssetsTable;
  static std::shared_ptr<OTCAssetsTable> initWithFrame(const gfx::Rect& frame);
};

class WTCollectionPlanAssetQueryController : public WTViewBaseController,
                                             public WTAssetsTableDataSource,
                                             public WTGridViewDelegate,
                                             public ui::AlertViewDelegate,
                                             public YRKJumpArgumentsReceiver {
  FND_CLASS(WTCollectionPlanAssetQueryController)

 public:
  static constexpr char kTitle[] = "份额查询";
  static constexpr int64_t kShares = 1504;

  // "0" 人民币, "1" 美元, "2" 港币, anything else "".
  static std::string convertCurrencyToString(const std::string& code);

  ~WTCollectionPlanAssetQueryController() override;
  void init() override;
  void loadUIData() override;
  // "listType".
  void applyJumpArguments(const fnd::Value& arguments) override;

  void createAssetsTableTitles();
  void initData();
  void requestAssetQueryData();
  void setupAssetsData(const fnd::Value& records);
  void assetsViewShowData(const fnd::Value& record);
  void currencySelecterAction(ui::SegmentedControl& selector);
  std::optional<std::string> assetsTableValueOfIdentifier(ui::View& table, const std::string& identifier) override;

  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  int32_t selectedNum() const { return selectedNum_; }
  int64_t listType() const { return listType_; }
  void setListType(int64_t t) { listType_ = t; }
  const std::string& headerKey() const { return headerKey_; }
  void setHeaderKey(std::string k) { headerKey_ = std::move(k); }
  const std::shared_ptr<CollectionPlanAssetsTable>& assetsTable() const { return assetsTable_; }
  const std::shared_ptr<WTGridView>& stockGridView() const { return stockGridView_; }
  const fnd::Value& capitalDict() const { return capitalDict_; }
  const fnd::Value& assetsData() const { return assetsData_; }
  const std::shared_ptr<ui::AlertView>& redeemAlert() const { return redeemAlert_; }

  // What a page of the family shows and asks.
  struct Family {
    const char* title;
    int64_t listType;      // the one type it lists
    const char* holdingsKey;
    const char* capitalKey;  // the panel's columns
    double panelHeight;
    const char* identifier;
  };

 public:
  WTCollectionPlanAssetQueryController() = default;

 protected:
  explicit WTCollectionPlanAssetQueryController(const Family& family) : family_(&family), listType_(family.listType) {}
  virtual std::shared_ptr<TradeCollectionPlanModel> makeModel() const {
    return std::make_shared<TradeCollectionPlanModel>();
  }
  virtual std::shared_ptr<CollectionPlanAssetsTable> makePanel(const gfx::Rect& frame) const {
    return CollectionPlanAssetsTable::initWithFrame(frame);
  }
  virtual std::shared_ptr<CollectionPlanAssetsItem> makeItem(const gfx::Rect& frame) const {
    return CollectionPlanAssetsItem::initWithFrame(frame);
  }
  const Family& family() const { return *family_; }
  int32_t selectedNum_ = -1;

 private:
  static const Family kPlanShares;
  const Family* family_ = &kPlanShares;
  std::shared_ptr<TradeCollectionPlanModel> planModel_;
  int64_t listType_ = kShares;
  std::string headerKey_;
  std::shared_ptr<CollectionPlanAssetsTable> assetsTable_;
  fnd::Value capitalDict_ = fnd::Value::dictionary();
  fnd::Value assetsData_ = fnd::Value::dictionary();
  std::shared_ptr<WTGridView> stockGridView_;
  std::shared_ptr<ui::AlertView> redeemAlert_;
};

class WTOTCAssetQueryController : public WTCollectionPlanAssetQueryController {
  FND_CLASS(WTOTCAssetQueryController)

 public:
  static constexpr char kTitle[] = "资金份额";
  static constexpr int64_t kFunds = 1301;

  WTOTCAssetQueryController() : WTCollectionPlanAssetQueryController(kOtcFunds) {}
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;

 protected:
  std::shared_ptr<TradeCollectionPlanModel> makeModel() const override { return std::make_shared<TradeOtcModel>(); }
  std::shared_ptr<CollectionPlanAssetsTable> makePanel(const gfx::Rect& frame) const override {
    return OTCAssetsTable::initWithFrame(frame);
  }
  std::shared_ptr<CollectionPlanAssetsItem> makeItem(const gfx::Rect& frame) const override {
    return OTCAssetsItem::initWithFrame(frame);
  }

 private:
  static const Family kOtcFunds;
};

}  // namespace yrk
