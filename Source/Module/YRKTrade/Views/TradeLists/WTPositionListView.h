#pragma once
// WTPositionListView: the accordion list of trade records (positions first of all). Every record
// is one row of four two-line columns under a column header 30 high; a tap on a row opens an
// action row under it ("买入" 100, "卖出" 101, "行情" 102) and the chosen action reaches the owning
// page with the row's record through WTPositionActionDelegate. One action row is open at a time;
// pulling the inner table does nothing.
//
// The family:
//   WTPositionHeaderView        the header: "名称/市值", "盈亏/收益率", "持仓/可用", "成本/现价"
//   WTPositionAccordionCell     the row, 50 high: name / market value, profit / yield, quantity
//                               held / available, cost / current price, coloured by the sign of
//                               the profit (theme colour 402 above 0, RGB 53/114/241 below,
//                               black at 0); fields read by the channel of the central data
//                               manager's YunLoginType (1 open platform, 2 broker HTTP gateway,
//                               other: the trade protocol's tags)
//   WTPositionAccordionCellView a row that never expands: a tap goes to the accordion delegate
//   WTPositionExpandCell        the action row, 40 high, three buttons
// Pages put their own subclasses in through the three factories; a subclass builds its content
// in loadContentView / loadUIData (run by the factories, after construction) and fills it in
// setData.
//
// Yield: the trade protocol's "1320" as "%0.2f%%"; the HTTP channels compute it from the current
// and the cost price (cost not 0). When it cannot be computed the label is cleared, so a reused
// row never shows the previous record's yield.
//
// The list answers the header itself whatever accordion delegate a page sets: a page that wants
// the taps on non-expanding rows sets itself with setAccordionDelegate.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TapGestureRecognizer.h"
#include "YRKLTSportsLotteryAccordionView.h"

namespace yrk {

// What the action rows report: the button's tag and the row's record.
class WTPositionActionDelegate {
 public:
  static constexpr int32_t kBuy = 100;
  static constexpr int32_t kSell = 101;
  static constexpr int32_t kQuote = 102;
  virtual ~WTPositionActionDelegate() = default;
  virtual void positionActionData(int32_t action, const fnd::Value& data) {}
};

class WTPositionHeaderView : public ui::View {
  FND_CLASS(WTPositionHeaderView)

 public:
  template <class T = WTPositionHeaderView>
  static std::shared_ptr<T> make(const gfx::Rect& frame) {
    auto view = std::make_shared<T>(frame);
    view->loadUIData(frame);
    return view;
  }
  using ui::View::View;
  virtual void loadUIData(const gfx::Rect& frame);
};

class WTPositionAccordionCell : public YRKLTSportsLotteryAccordionCell {
  FND_CLASS(WTPositionAccordionCell)

 public:
  static constexpr double kCreationHeight = 44;

  template <class T = WTPositionAccordionCell>
  static std::shared_ptr<T> make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<T>(ui::TableViewCellStyle::Default, reuseIdentifier);
    cell->loadContentView();
    return cell;
  }
  using YRKLTSportsLotteryAccordionCell::YRKLTSportsLotteryAccordionCell;

  // Whether a tap opens the action row (true) or is reported without expansion.
  virtual bool needExpand() const { return true; }
  // The channel whose field names the records carry: the central data manager's YunLoginType
  // (records straight from the logged-in channel's replies). A row of records built on the
  // trade protocol's tags whatever the login answers 0.
  virtual int32_t recordChannel() const;
  virtual void loadContentView();
  virtual void setData(const fnd::Value& record);
  const fnd::Value& data() const { return data_; }

  // A receiver for actions a subclass adds to its row (not retained).
  std::shared_ptr<WTPositionActionDelegate> PositionDelegate() const { return positionDelegate_.lock(); }
  void setPositionDelegate(const std::shared_ptr<WTPositionActionDelegate>& d) { positionDelegate_ = d; }

  std::shared_ptr<ui::Label> nameLabel, marketValueLabel, waningLabel, yieldsLabel, positionLabel, usableLabel,
      costLabel, priceLabel;
  std::shared_ptr<ui::TapGestureRecognizer> gesture;

  // The row's colour for a profit text.
  static gfx::Color profitColor(const std::string& profit);
  // The yield text of a record on `channel` (the YunLoginType), "" when it cannot be computed.
  static std::string yieldText(const fnd::Value& record, int32_t channel);

 protected:
  // The tap recogniser on the whole cell: toggle or doWithNoExpand by needExpand.
  void addTapGesture();

  fnd::Value data_;

 private:
  std::weak_ptr<WTPositionActionDelegate> positionDelegate_;
};

class WTPositionAccordionCellView : public WTPositionAccordionCell {
  FND_CLASS(WTPositionAccordionCellView)

 public:
  using WTPositionAccordionCell::WTPositionAccordionCell;
  bool needExpand() const override { return false; }
};

class WTPositionExpandCell : public YRKLTSportsLotteryExpandCell {
  FND_CLASS(WTPositionExpandCell)

 public:
  static constexpr double kHeight = 40;

  template <class T = WTPositionExpandCell>
  static std::shared_ptr<T> make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<T>(ui::TableViewCellStyle::Default, reuseIdentifier);
    cell->loadButtons();
    return cell;
  }
  using YRKLTSportsLotteryExpandCell::YRKLTSportsLotteryExpandCell;

  virtual void loadButtons();
  // Sends the button's tag and the record to the delegate.
  virtual void action(int32_t tag);

  const fnd::Value& data() const { return data_; }
  void setData(const fnd::Value& record) { data_ = record; }
  std::shared_ptr<WTPositionActionDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<WTPositionActionDelegate>& d) { delegate_ = d; }
  // The button of a tag (100, 101, 102), or null.
  std::shared_ptr<ui::Button> buttonWithTag(int32_t tag) const;

 protected:
  fnd::Value data_;

 private:
  std::weak_ptr<WTPositionActionDelegate> delegate_;
};

class WTPositionListView : public YRKLTSportsLotteryAccordionView, public WTPositionActionDelegate {
  FND_CLASS(WTPositionListView)

 public:
  static constexpr double kHeaderHeight = 30;
  static constexpr double kRowHeight = 50;
  static constexpr char kAccordionIdentifier[] = "PositionAccordion";
  static constexpr char kExpandIdentifier[] = "PositionExpand";

  using HeaderFactory = std::function<std::shared_ptr<WTPositionHeaderView>(const gfx::Rect&)>;
  using CellFactory = std::function<std::shared_ptr<WTPositionAccordionCell>(const std::string&)>;
  using ExpandFactory = std::function<std::shared_ptr<WTPositionExpandCell>(const std::string&)>;

  static std::shared_ptr<WTPositionListView> create(const gfx::Rect& frame);
  explicit WTPositionListView(const gfx::Rect& frame);
  ~WTPositionListView() override;

  const fnd::Value& datas() const { return datas_; }
  void setDatas(const fnd::Value& records) { datas_ = records.isArray() ? records : fnd::Value::array(); }
  // Shows or hides the empty picture and reloads the table (an open action row stays open).
  void reloadData();

  std::shared_ptr<WTPositionActionDelegate> actionDelegate() const { return actionDelegate_.lock(); }
  void setActionDelegate(const std::shared_ptr<WTPositionActionDelegate>& d) { actionDelegate_ = d; }
  // The page's own header, row and action-row classes (empty: the defaults).
  void setHeaderViewClass(HeaderFactory f) { headerViewClass_ = std::move(f); }
  void setAccordionCellClass(CellFactory f) { accordionCellClass_ = std::move(f); }
  void setExpandCellClass(ExpandFactory f) { expandCellClass_ = std::move(f); }
  template <class T>
  void setAccordionCellClass() {
    setAccordionCellClass([](const std::string& id) -> std::shared_ptr<WTPositionAccordionCell> {
      return WTPositionAccordionCell::make<T>(id);
    });
  }
  // Where the taps on rows that never expand go (not retained).
  void setAccordionDelegate(const std::shared_ptr<SportsLotteryAccordionViewDelegate>& d);

  const std::shared_ptr<ui::ImageView>& emptyImage() const { return emptyImage_; }

  std::shared_ptr<WTPositionHeaderView> headerView();
  std::shared_ptr<WTPositionAccordionCell> accordionCellWithIdentifier(const std::string& identifier);
  std::shared_ptr<WTPositionExpandCell> expandCellWithIdentifier(const std::string& identifier);

  void positionActionData(int32_t action, const fnd::Value& data) override;

 private:
  class Bridge;
  friend class Bridge;

  fnd::Value datas_ = fnd::Value::array();
  std::weak_ptr<WTPositionActionDelegate> actionDelegate_;
  HeaderFactory headerViewClass_;
  CellFactory accordionCellClass_;
  ExpandFactory expandCellClass_;
  std::shared_ptr<ui::ImageView> emptyImage_;
  std::shared_ptr<Bridge> bridge_;
};

}  // namespace yrk
