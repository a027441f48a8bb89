#pragma once
// The stock page's content blocks: the interface through which the stock page shows a block in
// the table under its chart (or as a whole tab of its extension menu) and the interface through
// which a block asks the page to redraw.
//
// The page (a YRKExtendContentDelegate) asks the block for its rows, heights, cells and section
// header view with the data-provider operations below, passes a row tap, a pull-down, a scroll
// and its periodic market refresh on, and is told reloadExtendContent (reload the table) and
// onReceiveData (a load ended: end a pull-down refresh). The row numbers a page passes are rows
// of its own table; each block says how it maps them to its own rows.
//
// CMextendBaseObject answers every operation with nothing (no rows, no heights, no views, no
// action) except onMemoryWarning, which drops the page, code, name, news id and security; blocks
// override what they show. Its `delegate` is not owned.
//
// How the stock page's table hands a block its questions (StockMenuBaseExtend picks the block):
// the table has numberOfSections() + 3 sections; sections 0 and 1 are the page's own, section 2
// is the tab's (its header is the segment row; on the chart tabs 1 and 2 its row 0 is the chart,
// so the block's first row arrives as row 1 there), sections 3 and on are the block's. Index paths
// reach the block unchanged.
//
// YRKExtendContentHostView.h is a plain host of one block until the stock page hosts them.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "UIKit/IndexPath.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "YRKStockModel.h"

namespace yrk {

class CMextendBaseObject;

// The stock page as its blocks see it.
class YRKExtendContentDelegate {
 public:
  virtual ~YRKExtendContentDelegate() = default;
  // Reload the page's table.
  virtual void reloadExtendContent() {}
  virtual void clickSectionHeader(int64_t section) { (void)section; }
  // The page's table (null while it has none).
  virtual std::shared_ptr<ui::TableView> marketTableView() { return nullptr; }
  virtual fnd::Value getStaticData() { return fnd::Value(); }
  // A load ended: ends a pull-down refresh.
  virtual void onReceiveData() {}
};

// The content object that made a block (kept by the block, not used further).
class ExtendContentDelegate {
 public:
  virtual ~ExtendContentDelegate() = default;
  virtual std::shared_ptr<ui::TableView> marketTableView() { return nullptr; }
};

// What the page asks of a block.
class YRKExtendContentDataProvider {
 public:
  virtual ~YRKExtendContentDataProvider() = default;
  virtual double heightForSectionView(int64_t section) { (void)section; return 0; }
  virtual double fixedHeightForSection() { return 0; }
  virtual ui::ViewPtr sectionHeaderView(int64_t section) { (void)section; return nullptr; }
  virtual int64_t numberOfSections() { return 0; }
  virtual int64_t numberOfRows(int64_t section) { (void)section; return 0; }
  virtual double heightForRowAtIndex(const ui::IndexPath& indexPath) { (void)indexPath; return 0; }
  // Null: the host shows an empty row.
  virtual ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) {
    (void)table;
    (void)indexPath;
    return nullptr;
  }
  virtual void tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
    (void)table;
    (void)indexPath;
  }
  virtual void pullRefreshContent() {}
  // The page's periodic market refresh.
  virtual void refreshExtendContent() {}
  virtual void loadData() {}
  virtual void loadMoreData() {}
  virtual void resetExtendContentWithCode(const std::string& code) { (void)code; }
  virtual void clearAllData() {}
  virtual void onMemoryWarning() {}  // CMextendBaseObject: drops its common fields
  virtual void setKLineArray(const fnd::Value& kLines, const fnd::Value& staticData, int64_t kLineType) {
    (void)kLines;
    (void)staticData;
    (void)kLineType;
  }
  virtual void refreshFloorListAfterSubmitTopicWithString(const std::string& text) { (void)text; }
  virtual void scrollViewDidScroll(ui::ScrollView& scrollView) { (void)scrollView; }
  virtual void scrollViewWillBeginDragging(ui::ScrollView& scrollView) { (void)scrollView; }
  virtual void updateBullishZDData() {}
};

class CMextendBaseObject : public fnd::Object, public YRKExtendContentDataProvider {
  FND_CLASS(CMextendBaseObject)

 public:
  const std::string& code() const { return code_; }
  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& codeName() const { return codeName_; }
  void setCodeName(std::string name) { codeName_ = std::move(name); }
  const std::string& newsID() const { return newsID_; }
  void setNewsID(std::string id) { newsID_ = std::move(id); }
  // The shown security (set by the block's creator).
  const std::shared_ptr<YRKStockModel>& stockItem() const { return stockItem_; }
  void setStockItem(std::shared_ptr<YRKStockModel> item) { stockItem_ = std::move(item); }
  std::shared_ptr<YRKExtendContentDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<YRKExtendContentDelegate> delegate) { delegate_ = std::move(delegate); }

  void onMemoryWarning() override;

 protected:
  // Asks the page to reload its table / tells it that a load ended (nothing without a page).
  void askReload() const;
  void tellReceived() const;

 private:
  std::string code_;
  std::string codeName_;
  std::string newsID_;
  std::shared_ptr<YRKStockModel> stockItem_;
  std::weak_ptr<YRKExtendContentDelegate> delegate_;
};

}  // namespace yrk
