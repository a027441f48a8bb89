#pragma once
// WTGridViewStandIn: the positions list under the sell form until the trade grid of the lists
// lands: a header row and one row per position record (name and code, quantity and sellable
// quantity, cost and latest price, market value and profit), read by tag ("1037", "1036",
// "1040", "1061", "1062", "1181", "1065", "1064"). It holds the records it was given and the
// total; when the last row shows and fewer records than the total are held, it asks its
// delegate for the next page (from the count held, 15 records). A tapped row is reported by
// index. The delegate is not retained. Main thread.

#include <cstdint>
#include <memory>

#include "Foundation/Value.h"
#include "UIKit/TableView.h"

namespace yrk {

class WTGridViewStandIn;

class WTGridViewStandInDelegate {
 public:
  virtual ~WTGridViewStandInDelegate() = default;
  virtual void requestPageDataNum(int32_t start, int32_t count) {}
  virtual void gridViewDidSelectRowAtIndex(WTGridViewStandIn& grid, int32_t row) {}
};

class WTGridViewStandIn : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(WTGridViewStandIn)

 public:
  static constexpr int32_t kPageSize = 15;
  static constexpr double kRowHeight = 44;

  static std::shared_ptr<WTGridViewStandIn> create(const gfx::Rect& frame);
  explicit WTGridViewStandIn(const gfx::Rect& frame);

  // Page 0 (start 0) replaces the records; later pages are appended.
  void setResponseDataFrom(const fnd::Value& records, int32_t start);
  void setTotalCount(int32_t total) { totalCount_ = total; }
  const fnd::Value& responseData() const { return records_; }
  int32_t totalCount() const { return totalCount_; }
  void reloadData();
  const std::shared_ptr<ui::TableView>& tableView() const { return table_; }

  std::shared_ptr<WTGridViewStandInDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<WTGridViewStandInDelegate>& d) { delegate_ = d; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void willDisplayCell(ui::TableView&, ui::TableViewCell&, const ui::IndexPath&) override;

 private:
  std::shared_ptr<ui::TableView> table_;
  fnd::Value records_ = fnd::Value::array();
  int32_t totalCount_ = 0;
  int32_t askedFrom_ = -1;
  std::weak_ptr<WTGridViewStandInDelegate> delegate_;
};

}  // namespace yrk
