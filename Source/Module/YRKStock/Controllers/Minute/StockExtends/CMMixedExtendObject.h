#pragma once
// CMMixedExtendObject: the block under the K-line chart (the stock page's tab 2): at most ten of
// the security's latest news items, the "更多资讯" row that opens the security's whole news list,
// and the advertisement of slot 123.
//
// It draws and loads no news itself: it wraps a news block of kind 2 (CMNewsExtendObject, same
// code and security), takes the first ten items of that block's first page and shows that
// block's own rows for them. The page numbers the block's rows from 1 (its row 0 is the chart),
// so page row k is block row k - 1. For n items (0 to 10):
//   block rows 0 .. n-1   the news rows (65 points)
//   block row n (n > 0)   n = 10: the "更多资讯" row (MixMoreViewCell); n < 10: the news block's
//                         own paging row ("更多..." / "全部加载完了!"); 35 points either way
//   the last row          the advertisement of slot 123, as high as it fits the screen width
//                         (0 while the slot shows nothing)
// so n + 2 rows, or the advertisement row alone without news. A tap on a news row opens it (the
// news block does); a tap on row n or on "更多资讯" pushes the stock news page of the code, kind
// 2 (YRKStockNewsViewController through the page jump); other rows do nothing.
//
// loadData (and refreshExtendContent) load only while the list is empty; the news block's answer
// fills the list and asks the page to reload; a failed load changes nothing. resetExtendContent
// empties the list, clearAllData drops it with the news id, a memory warning drops the list and
// the slot (a new slot configuration is made when the advertisement row is drawn again).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AdvertisementViewDelegate.h"
#include "CMextendBaseObject.h"
#include "StockNewsData.h"
#include "UIKit/Button.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class AdvertisementConfig;
class AdvertisementView;
class CMNewsExtendObject;
class MixMoreViewCell;

class MixMoreViewCellDelegate {
 public:
  virtual ~MixMoreViewCellDelegate() = default;
  virtual void moreCellClick(MixMoreViewCell& cell) = 0;
};

// The "更多资讯" row: a full-width button (system 13, theme colour 12) over a line of theme
// colour 311 along the bottom (tag 101); the highlight of a touch is RGB (54, 54, 54).
class MixMoreViewCell : public ui::TableViewCell {
  FND_CLASS(MixMoreViewCell)

 public:
  static constexpr int64_t kLineTag = 101;
  explicit MixMoreViewCell(std::string reuseIdentifier);
  void setAdelegate(std::weak_ptr<MixMoreViewCellDelegate> d) { adelegate_ = std::move(d); }
  const std::shared_ptr<ui::Button>& moreButton() const { return moreButton_; }

 private:
  std::shared_ptr<ui::Button> moreButton_;
  std::weak_ptr<MixMoreViewCellDelegate> adelegate_;
};

class CMMixedExtendObject : public CMextendBaseObject,
                            public MixMoreViewCellDelegate,
                            public AdvertisementViewDelegate {
  FND_CLASS(CMMixedExtendObject)

 public:
  static constexpr size_t kShownNews = 10;
  static constexpr int64_t kAdvertSlot = 123;
  static constexpr double kMoreHeight = 35;

  static std::shared_ptr<CMMixedExtendObject> initWithStockItem(std::shared_ptr<YRKStockModel> model);
  static std::shared_ptr<CMMixedExtendObject> initWithDelegateCode(std::weak_ptr<ExtendContentDelegate> delegate,
                                                                   const std::string& code);

  const std::vector<std::shared_ptr<StockNewsData>>& newsListArray() const { return newsListArray_; }
  const std::shared_ptr<CMNewsExtendObject>& newsObject() const { return newsObject_; }
  double adv123Height() const { return adv123Height_; }
  const std::shared_ptr<AdvertisementView>& ad123View() const { return ad123View_; }
  int64_t cellCount() const { return cellCount_; }
  // The news server's base for the wrapped block (empty: the configured one).
  void setNewsServer(const std::string& base);

  // What the wrapped block's answer does (also for tests).
  void takeNews(const std::vector<std::shared_ptr<StockNewsData>>& items);

  int64_t numberOfSections() override { return 0; }
  double fixedHeightForSection() override { return 20; }
  ui::ViewPtr sectionHeaderView(int64_t) override { return nullptr; }
  double heightForSectionView(int64_t) override { return 0; }
  int64_t numberOfRows(int64_t section) override;
  double heightForRowAtIndex(const ui::IndexPath& indexPath) override;
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void loadData() override;
  void refreshExtendContent() override { loadData(); }
  void resetExtendContentWithCode(const std::string&) override { newsListArray_.clear(); }
  void clearAllData() override;
  void onMemoryWarning() override;

  void moreCellClick(MixMoreViewCell& cell) override;
  void AdvertisementViewDidShow(AdvertisementView& view) override;
  void AdvertisementViewDidHide(AdvertisementView& view) override;

 private:
  // The block row of a page row, and the row count for the list now.
  static int64_t blockRow(const ui::IndexPath& indexPath) { return indexPath.row - 1; }
  int64_t rowCount() const;
  bool isAdvertRow(int64_t row) const { return row == rowCount() - 1; }
  void openStockNews();
  void redrawHost();

  std::vector<std::shared_ptr<StockNewsData>> newsListArray_;
  std::shared_ptr<CMNewsExtendObject> newsObject_;
  std::shared_ptr<AdvertisementConfig> adConfig123_;
  std::shared_ptr<AdvertisementView> ad123View_;
  double adv123Height_ = 0;
  int64_t cellCount_ = 0;
  std::weak_ptr<ExtendContentDelegate> adelegate_;
};

}  // namespace yrk
