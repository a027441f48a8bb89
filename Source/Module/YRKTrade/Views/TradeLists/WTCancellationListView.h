#pragma once
// WTCancellationListView: a plain list of trade records under a one-line column header 30 high,
// rows 50 high, with a load-more footer (pulling up past the last row) and the no-record
// picture while it is empty. By default every row shows a record in three two-line columns and a
// "撤单" button in a fourth; a tap on it reaches the list's delegate with the row's record, and
// the page that owns the list sends the cancellation.
//
// A page may put its own header and row classes into the list (setHeaderViewClass,
// setCellClass): its rows get the record through their setData and no cancel reporting (the
// list sets no delegate on them). Rows of the position list family (WTPositionAccordionCell
// and its subclasses such as the order rows of WTEntrustCellView.h) fit as they are. Pages
// drive the load-more footer through the list's table: its refresh delegate
// (CMTableView::setRefreshTableViewDelegate) hears the pull with load type true.
//
//   WTCancellationHeaderView  "委托时间" (left), "价格/状态", "委托/成交" (right), "操作" (centred),
//                             system 14, black, columns of (width − 40) ÷ 4 from x 35
//   WTCancellationCell        a red 20 × 20 mark at the left; "name" over "marketValue",
//                             "waning" over "yields", "position" over "usable"; every label in the
//                             theme's colour 402 when "waning" reads above 0, else colour 408;
//                             the "撤单" button 40 × 30 centred in the fourth column
//   WTWithdranalsHeadView     the cancellation header of the position list (WTPositionListView):
//                             "委托时间" (left), "价格/状态", "委托/成交", "操作" (right), system 12
//                             in RGB 163/163/163, columns of (width − 40) ÷ 4 from x 20
//
// The default row is laid out on a frame of the screen's width and the platform's row height of
// 44, so its fourth column stands under the header's "操作" on every screen.
//
// The empty picture ("trade_noRecord.png", shown at its size in points, centred across the
// table, 30 below the middle) goes into the table the first time the list is empty and is hidden
// or shown afterwards. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "CMTableView.h"
#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "WTPositionListView.h"

namespace yrk {

class WTCancellationListView;
class WTCancellationCell;

class WTCancellationDelegate {
 public:
  virtual ~WTCancellationDelegate() = default;
  // The record whose "撤单" was tapped.
  virtual void listViewCancellationData(WTCancellationListView& listView, const fnd::Value& data) {}
};

class WTCancellationCellDelegate {
 public:
  virtual ~WTCancellationCellDelegate() = default;
  virtual void cancellationCellData(WTCancellationCell& cell, const fnd::Value& data) {}
};

class WTCancellationHeaderView : public ui::View {
  FND_CLASS(WTCancellationHeaderView)

 public:
  static std::shared_ptr<WTCancellationHeaderView> initWithFrame(const gfx::Rect& frame);
  explicit WTCancellationHeaderView(const gfx::Rect& frame);
};

class WTCancellationCell : public ui::TableViewCell {
  FND_CLASS(WTCancellationCell)

 public:
  static constexpr double kCreationHeight = 44;
  static constexpr char kCancelTitle[] = "撤单";

  // A row of T (WTCancellationCell or a subclass) with its content built (loadContentView).
  template <class T = WTCancellationCell>
  static std::shared_ptr<T> make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<T>(ui::TableViewCellStyle::Default, reuseIdentifier);
    cell->loadContentView();
    return cell;
  }
  WTCancellationCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  virtual void loadContentView();
  virtual void setData(const fnd::Value& record);
  const fnd::Value& data() const { return data_; }
  std::shared_ptr<WTCancellationCellDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<WTCancellationCellDelegate>& d) { delegate_ = d; }
  // The cancel button's action.
  void _cancellation();

  std::shared_ptr<ui::Label> _nameLabel, _timeLabel, _priceLabel, _stateLabel, _entrustLabel, _tradeLabel;
  std::shared_ptr<ui::ImageView> _flagView;
  std::shared_ptr<ui::Button> cancelButton;

 protected:
  fnd::Value data_;

 private:
  std::weak_ptr<WTCancellationCellDelegate> delegate_;
};

class WTWithdranalsHeadView : public WTPositionHeaderView {
  FND_CLASS(WTWithdranalsHeadView)

 public:
  using WTPositionHeaderView::WTPositionHeaderView;
  void loadUIData(const gfx::Rect& frame) override;
};

class WTCancellationListView : public ui::View, public WTCancellationCellDelegate {
  FND_CLASS(WTCancellationListView)

 public:
  static constexpr double kHeaderHeight = 30;
  static constexpr double kRowHeight = 50;
  static constexpr char kCellIdentifier[] = "CancellationCell";

  using HeaderFactory = std::function<ui::ViewPtr(const gfx::Rect&)>;
  // A row class: how to make a row for a reuse identifier and how to give it a record.
  struct CellClass {
    std::function<ui::TableViewCellPtr(const std::string&)> make;
    std::function<void(ui::TableViewCell&, const fnd::Value&)> setData;
    explicit operator bool() const { return bool(make); }
  };

  static std::shared_ptr<WTCancellationListView> initWithFrame(const gfx::Rect& frame);
  explicit WTCancellationListView(const gfx::Rect& frame);
  ~WTCancellationListView() override;

  const std::shared_ptr<CMTableView>& tableView() const { return tableView_; }
  const fnd::Value& datas() const { return datas_; }
  // Keeps the records (one row each, in order), shows or hides the empty picture, reloads.
  void setDatas(const fnd::Value& records);

  std::shared_ptr<WTCancellationDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<WTCancellationDelegate>& d) { delegate_ = d; }

  // The page's own header (empty: WTCancellationHeaderView), made for (0, 0, table width, 30).
  void setHeaderViewClass(HeaderFactory f) { headerViewClass_ = std::move(f); }
  template <class T>
  void setHeaderViewClass() {
    if constexpr (std::is_base_of_v<WTPositionHeaderView, T>)
      setHeaderViewClass([](const gfx::Rect& frame) -> ui::ViewPtr { return WTPositionHeaderView::make<T>(frame); });
    else
      setHeaderViewClass([](const gfx::Rect& frame) -> ui::ViewPtr { return std::make_shared<T>(frame); });
  }
  // The page's own rows (empty: WTCancellationCell with the list as its delegate).
  void setCellClass(CellClass c) { cellClass_ = std::move(c); }
  template <class T>
  void setCellClass() {
    CellClass c;
    if constexpr (std::is_base_of_v<WTPositionAccordionCell, T>)
      c.make = [](const std::string& id) -> ui::TableViewCellPtr { return WTPositionAccordionCell::make<T>(id); };
    else
      c.make = [](const std::string& id) -> ui::TableViewCellPtr { return WTCancellationCell::make<T>(id); };
    c.setData = [](ui::TableViewCell& cell, const fnd::Value& record) {
      if (auto* row = dynamic_cast<T*>(&cell)) row->setData(record);
    };
    setCellClass(std::move(c));
  }

  const std::shared_ptr<ui::ImageView>& emptyImage() const { return emptyImage_; }

  ui::ViewPtr headerView();
  ui::TableViewCellPtr cellWithIdentifier(const std::string& identifier);

  void cancellationCellData(WTCancellationCell& cell, const fnd::Value& data) override;

 private:
  class Bridge;
  friend class Bridge;

  std::shared_ptr<CMTableView> tableView_;
  fnd::Value datas_ = fnd::Value::array();
  std::weak_ptr<WTCancellationDelegate> delegate_;
  HeaderFactory headerViewClass_;
  CellClass cellClass_;
  std::shared_ptr<ui::ImageView> emptyImage_;
  std::shared_ptr<Bridge> bridge_;
};

}  // namespace yrk
