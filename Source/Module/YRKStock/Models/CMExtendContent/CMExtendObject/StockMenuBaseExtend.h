#pragma once
// Who makes the plate and dragon-tiger blocks, for the stock page to host:
//
// StockMenuBaseExtend: the extension menu of the stock page. setSelectSegmentType(tab) makes the
// block of a tab when the tab is first chosen and keeps it:
//   tab 1: the plate members of the shown plate (a security of stock type 0 and market type 8),
//          or the capital overview for "SH000001", "SZ399001" and "SZ399006"; other securities
//          have no block there;
//   tab 7: the plate capital (the capital-flow tab of plates);
//   tab 8: the dragon-tiger list (offered for "SZ399006");
// gives it the shown security (stockItem) and the menu's page as its page, and calls loadData
// each time tab 7 or 8 is chosen (tab 1's blocks load on the page's periodic refresh).
//
// CMExtendContentObject: a section of the stock page's content (section type 0: the capital
// overview; 4: the members of the plate `code`); it makes its block with itself as the block's
// creator and passes the page's questions on to it.
//
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "CMextendBaseObject.h"

namespace yrk {

class StockMenuBaseExtend {
 public:
  static constexpr int64_t kPlateTab = 1;
  static constexpr int64_t kPlateCapitalTab = 7;
  static constexpr int64_t kDragonTigerTab = 8;

  // `stockType` and `marketType` classify the shown security (a plate index: 0 and 8).
  StockMenuBaseExtend(std::shared_ptr<YRKStockModel> security, int32_t stockType, int32_t marketType);

  void setSelectSegmentType(int64_t tab);
  int64_t selectSegmentType() const { return selected_; }
  // The block of the chosen tab, or null.
  std::shared_ptr<CMextendBaseObject> selectedBlock() const;
  std::shared_ptr<CMextendBaseObject> blockForTab(int64_t tab) const;

  void setPage(std::weak_ptr<YRKExtendContentDelegate> page) { page_ = std::move(page); }
  // The news server's base address for the dragon-tiger list (empty: the configured one).
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }

 private:
  std::shared_ptr<CMextendBaseObject> makeBlock(int64_t tab) const;

  std::shared_ptr<YRKStockModel> security_;
  int32_t stockType_;
  int32_t marketType_;
  int64_t selected_ = -1;
  std::map<int64_t, std::shared_ptr<CMextendBaseObject>> blocks_;
  std::weak_ptr<YRKExtendContentDelegate> page_;
  std::string newsServer_;
};

class CMExtendContentObject : public CMextendBaseObject, public ExtendContentDelegate {
  FND_CLASS(CMExtendContentObject)

 public:
  static constexpr int64_t kCapitalSection = 0;
  static constexpr int64_t kPlateSection = 4;

  // Null for another section type.
  static std::shared_ptr<CMExtendContentObject> make(int64_t sectionType, const std::string& code,
                                                     std::shared_ptr<YRKStockModel> security,
                                                     std::weak_ptr<YRKExtendContentDelegate> page);
  const std::shared_ptr<CMextendBaseObject>& block() const { return block_; }

  std::shared_ptr<ui::TableView> marketTableView() override;

  double heightForSectionView(int64_t section) override { return block_->heightForSectionView(section); }
  ui::ViewPtr sectionHeaderView(int64_t section) override { return block_->sectionHeaderView(section); }
  int64_t numberOfRows(int64_t section) override { return block_->numberOfRows(section); }
  double heightForRowAtIndex(const ui::IndexPath& ip) override { return block_->heightForRowAtIndex(ip); }
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& ip) override {
    return block_->tableViewCellForRowAtIndex(table, ip);
  }
  void tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    block_->tableViewDidSelectRowAtIndexPath(table, ip);
  }
  void refreshExtendContent() override { block_->refreshExtendContent(); }
  void loadData() override { block_->loadData(); }
  void pullRefreshContent() override { block_->pullRefreshContent(); }
  void scrollViewDidScroll(ui::ScrollView& scrollView) override { block_->scrollViewDidScroll(scrollView); }
  void onMemoryWarning() override { block_->onMemoryWarning(); }

 private:
  std::shared_ptr<CMextendBaseObject> block_;
};

}  // namespace yrk
