/*
 * Draws a table of trade records as tappable rows under a column header and tells the page which
 * button was chosen below a row. The inner Bridge answers the accordion from the list's datas_,
 * reusing cells where it can and asking the list's factory methods for new ones. Row texts are
 * looked up through a table of field names per channel, so one cell class serves three record
 * formats. A button press goes from the action cell to the list, which forwards it to the page's
 * delegate. setDatas just stores records; reloadData must follow before the table and the empty
 * picture change.
 */
#include "WTPositionListView.h"

#include <cstdio>
#include <cstdlib>

#include "CMMatrixCellView.h"
#include "DLDataManagement.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"
#include "UIView+Util.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_position_list_view {

constexpr gfx::Color kHeaderText = gfx::Color::fromRGB(163, 163, 163);
constexpr gfx::Color kBlue = gfx::Color::fromRGB(53, 114, 241);
constexpr gfx::Color kBorder = gfx::Color::fromRGB(229, 229, 229);
constexpr gfx::Color kActionBackground = gfx::Color::fromRGB(246, 246, 246);

// The field names of a position record on a channel.
struct Fields {
  // fieldsOf fills these by position, so a member added or moved here needs the same change in all
  // three tables.
  const char *name, *marketValue, *profit, *held, *available, *cost, *price;
};
// Any channel but 1 and 2, negative ones included, falls to the socket table, so there is no
// failure result. The tables are function statics, which keeps the returned reference valid after
// the call.
const Fields& fieldsOf(int32_t channel) {
  static const Fields socket{"1037", "1065", "1064", "1060", "1061", "1062", "1181"};
  static const Fields open{"stock_name", "market_value", "income_balance", "current_amount", "enable_amount",
                           "cost_price", "last_price"};
  static const Fields gateway{"SECU_NAME", "MKT_VAL", "INCOME_AMT", "SHARE_QTY", "SHARE_AVL", "CURRENT_COST",
                              "MKT_PRICE"};
  return channel == 1 ? open : channel == 2 ? gateway : socket;
}

std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }

std::shared_ptr<ui::Label> label(ui::View& into, const gfx::Rect& frame, gfx::TextAlignment alignment, double size) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), gfx::Color::black(), {}, alignment);
  into.addSubview(l);
  return l;
}

}  // namespace wt_position_list_view

namespace wplv = wt_position_list_view;

// ---- header ----

void WTPositionHeaderView::loadUIData(const gfx::Rect& frame) {
  setBackgroundColor(gfx::Color::white());
  // The 10 points are a margin of 5 on each side: on a 375 wide frame a column is 91.25 wide and
  // the last one ends at 370.
  const double w = (frame.width() - 10) / 4;
  static const char* titles[4] = {"名称/市值", "盈亏/收益率", "持仓/可用", "成本/现价"};
  for (int i = 0; i < 4; ++i) {
    auto l = wplv::label(*this, {5 + w * i, 0, w, frame.height()},
                         i == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right, 12);
    l->setTextColor(wplv::kHeaderText);
    l->setText(titles[i]);
  }
}

// ---- row ----

gfx::Color WTPositionAccordionCell::profitColor(const std::string& profit) {
  // strtof gives 0 when the text has no leading number, so an empty profit comes out black, the
  // same as a true zero.
  const float value = std::strtof(profit.c_str(), nullptr);
  if (value > 0) return matrixThemeColor(402);
  if (value < 0) return wplv::kBlue;
  return gfx::Color::black();
}

std::string WTPositionAccordionCell::yieldText(const fnd::Value& record, int32_t channel) {
  char buffer[64];
  if (channel != 1 && channel != 2) {
    // The value is already a percentage and is not multiplied: "1.5" becomes "1.50%". A record
    // without 1320 reads as 0 and shows "0.00%"; the empty result comes from the computed branch
    // below.
    std::snprintf(buffer, sizeof buffer, "%0.2f%%", double(std::strtof(wplv::text(record, "1320").c_str(), nullptr)));
    return buffer;
  }
  const wplv::Fields& f = wplv::fieldsOf(channel);
  const std::string price = wplv::text(record, f.price), cost = wplv::text(record, f.cost);
  const float costValue = std::strtof(cost.c_str(), nullptr);
  // The zero test protects the division and also catches a cost that is not a number. The price
  // needs its own empty test, because it would otherwise count as 0 and show "-100.00%".
  if (price.empty() || cost.empty() || costValue == 0) return "";
  // Price 9 against cost 10 gives (9 - 10) * 100 / 10 = -10, printed as "-10.00%".
  const float yield = (std::strtof(price.c_str(), nullptr) - costValue) * 100.0f / costValue;
  std::snprintf(buffer, sizeof buffer, "%0.2f%%", double(yield));
  return buffer;
}

// A subclass that replaces this without calling it gets no labels, which setData tolerates, and no
// tap handling unless it calls addTapGesture itself.
void WTPositionAccordionCell::loadContentView() {
  // The width comes from the screen, while the header takes its own from the table, so the columns
  // line up when the list is as wide as the screen.
  const double w = (ui::Screen::main().bounds().width() - 10) / 4;
  // Half of 44 makes each label 22 high, the upper at y 4 and the lower at y 22.
  const double h = kCreationHeight / 2;
  auto& content = *contentView();
  auto make = [&](int column, bool top) {
    auto l = wplv::label(content, {5 + w * column, top ? 4 : h, w, h},
                         column == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right, 13);
    l->setAdjustsFontSizeToFitWidth(true);
    return l;
  };
  nameLabel = make(0, true);
  marketValueLabel = make(0, false);
  waningLabel = make(1, true);
  yieldsLabel = make(1, false);
  positionLabel = make(2, true);
  usableLabel = make(2, false);
  costLabel = make(3, true);
  priceLabel = make(3, false);
  setBackgroundColor(gfx::Color::white());
  UIView_Util::setBorderWidth(*this, 0.5);
  UIView_Util::setBorderColor(*this, wplv::kBorder);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  addTapGesture();
}

void WTPositionAccordionCell::addTapGesture() {
  // The cell owns the recogniser and the recogniser owns this closure, so capturing a shared_ptr
  // would form a cycle and the cell would never be freed.
  auto* raw = this;
  gesture = std::make_shared<ui::TapGestureRecognizer>([raw](ui::GestureRecognizer&) {
    // Asked at each tap, so a subclass may change its answer while the row is alive.
    if (raw->needExpand())
      raw->toggle();
    else
      raw->doWithNoExpand();
  });
  ui::addGestureRecognizer(*this, gesture);
}

// Rows filled after a change of login use the new channel's names; rows already filled keep their
// texts until the next setData.
int32_t WTPositionAccordionCell::recordChannel() const { return DLDataManagement::sharedDLDataManagement().YunLoginType(); }

void WTPositionAccordionCell::setData(const fnd::Value& record) {
  data_ = record;
  // Read once, so that the field names and the yield belong to the same channel.
  const int32_t channel = recordChannel();
  const wplv::Fields& f = wplv::fieldsOf(channel);
  const std::string profit = wplv::text(record, f.profit);
  // The profit alone picks the colour, and the loop below gives it to the name and the prices too.
  const gfx::Color colour = profitColor(profit);
  const std::pair<std::shared_ptr<ui::Label>, std::string> values[] = {
      {nameLabel, wplv::text(record, f.name)},     {marketValueLabel, wplv::text(record, f.marketValue)},
      {waningLabel, profit},                       {yieldsLabel, yieldText(record, channel)},
      {positionLabel, wplv::text(record, f.held)}, {usableLabel, wplv::text(record, f.available)},
      {costLabel, wplv::text(record, f.cost)},     {priceLabel, wplv::text(record, f.price)}};
  for (const auto& [l, value] : values) {
    // A subclass may build fewer labels; those it leaves null are skipped.
    if (!l) continue;
    l->setText(value);
    l->setTextColor(colour);
  }
}

// ---- action row ----

void WTPositionExpandCell::loadButtons() {
  const double third = ui::Screen::main().bounds().width() / 3;
  static const struct {
    int32_t tag;
    const char* title;
    const char* icon;
  } buttons[3] = {{WTPositionActionDelegate::kBuy, "买入", "QVbuy@2x.png"},
                  {WTPositionActionDelegate::kSell, "卖出", "QVsell@2x.png"},
                  {WTPositionActionDelegate::kQuote, "行情", "QVsharing@2x.png"}};
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  for (int i = 0; i < 3; ++i) {
    auto button = std::make_shared<ui::Button>(gfx::Rect{third * i, 0, third, kHeight});
    button->setBackgroundColor(wplv::kActionBackground);
    button->setTitle(buttons[i].title);
    button->setTitleColor(gfx::Color::black());
    button->titleLabel()->setFont(gfx::Font::systemFont(12));
    // The left inset moves the title aside for the icon, which takes x 25 to 45 of the button.
    button->setTitleEdgeInsets({0, 15, 0, 0});
    // The tag has two uses: buttonWithTag finds the button by it, and action reports it as the
    // choice made.
    button->setTag(buttons[i].tag);
    auto icon = std::make_shared<ui::ImageView>(gfx::Rect{25, 10, 20, 20});
    icon->setImage(TradeArtwork::image(buttons[i].icon));
    button->addSubview(icon);
    const int32_t tag = buttons[i].tag;
    // The cell owns the button and the button owns the closure, so a strong capture would keep
    // them all alive for good.
    auto* raw = this;
    button->addTarget([raw, tag](ui::Control&, const ui::Event*) { raw->action(tag); }, ui::ControlEvents::TouchUpInside);
    contentView()->addSubview(button);
  }
}

// The cast gives null both when no view has the tag and when the view that has it is not a button.
std::shared_ptr<ui::Button> WTPositionExpandCell::buttonWithTag(int32_t tag) const {
  return std::dynamic_pointer_cast<ui::Button>(contentView()->viewWithTag(tag));
}

void WTPositionExpandCell::action(int32_t tag) {
  // Locking keeps the receiver alive during the call; if it is already gone, the press does
  // nothing.
  if (auto d = delegate()) d->positionActionData(tag, data_);
}

// ---- the list ----

// The list's answers as the accordion's data source and delegate.
class WTPositionListView::Bridge : public SportsLotteryAccordionViewDataSource, public SportsLotteryAccordionViewDelegate {
 public:
  explicit Bridge(WTPositionListView& list) : list_(list) {}

  int64_t numberOfSectionsInAccordionView(YRKLTSportsLotteryAccordionView&) override { return 1; }
  int64_t accordionViewNumberOfRowsInSection(YRKLTSportsLotteryAccordionView&, int64_t) override {
    // Counts records only. The accordion adds the open action row itself, so two records with one
    // open make 3 table rows.
    return int64_t(list_.datas_.count());
  }
  // The record is chosen by the model index mip, which does not count action rows: with the first
  // row open, the second record stands at table row 2 but has model row 1.
  std::shared_ptr<YRKLTSportsLotteryAccordionCell> accordionViewCellForRowAtIndexPathModelIndexPath(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath&, const ui::IndexPath& mip) override {
    auto cell = std::dynamic_pointer_cast<WTPositionAccordionCell>(
        list_.tableView()->dequeueReusableCellWithIdentifier(kAccordionIdentifier));
    // Reached when there is no cell to reuse or the reused one is of another class. A page's
    // factory may return null, and then so does this method.
    if (!cell) cell = list_.accordionCellWithIdentifier(kAccordionIdentifier);
    // The sign is tested before the cast, as a negative row would become a huge size_t. A row out
    // of range skips the fill and still returns the cell.
    if (cell && mip.row >= 0 && size_t(mip.row) < list_.datas_.count()) cell->setData(list_.datas_[size_t(mip.row)]);
    return cell;
  }
  std::shared_ptr<YRKLTSportsLotteryExpandCell> accordionViewExpandRowAtIndexPathModelIndexPathWithTag(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath&, const ui::IndexPath& mip, int64_t) override {
    auto cell = std::dynamic_pointer_cast<WTPositionExpandCell>(
        list_.tableView()->dequeueReusableCellWithIdentifier(kExpandIdentifier));
    if (!cell) cell = list_.expandCellWithIdentifier(kExpandIdentifier);
    // The same model index as the row above it, so the buttons report the record the user tapped.
    if (cell && mip.row >= 0 && size_t(mip.row) < list_.datas_.count()) cell->setData(list_.datas_[size_t(mip.row)]);
    return cell;
  }
  int64_t accordionViewHeightForRowAtModelIndexPathIsRefresh(YRKLTSportsLotteryAccordionView&, const ui::IndexPath&,
                                                             bool) override {
    // The interface takes whole numbers, so a fraction in kRowHeight would be cut off here.
    return int64_t(kRowHeight);
  }
  int64_t accordionViewHeightForExpandRowAtIndexPathModelIndexPathWithTag(YRKLTSportsLotteryAccordionView&,
                                                                          const ui::IndexPath&, const ui::IndexPath&,
                                                                          int64_t) override {
    return int64_t(WTPositionExpandCell::kHeight);
  }

  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override {
    return section == 0 ? std::optional<double>(kHeaderHeight) : std::nullopt;
  }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override { return list_.headerView(); }
  void accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(YRKLTSportsLotteryAccordionView& view,
                                                                 YRKLTSportsLotteryAccordionCell& cell,
                                                                 const ui::IndexPath& ip,
                                                                 const ui::IndexPath& mip) override {
    // The one place where pageDelegate is called; other methods a page overrides are not reached
    // through the bridge.
    if (auto d = pageDelegate.lock()) d->accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(view, cell, ip, mip);
  }
  // Pulling the table down does nothing.
  void refreshTableViewDidStartRefreshing(YRKLTSportsLotteryAccordionView&) override {}

  std::weak_ptr<SportsLotteryAccordionViewDelegate> pageDelegate;

 private:
  // A plain reference, since the list owns the bridge; the bridge must not be used once the list
  // is destroyed.
  WTPositionListView& list_;
};

WTPositionListView::WTPositionListView(const gfx::Rect& frame)
    : YRKLTSportsLotteryAccordionView(frame), bridge_(std::make_shared<Bridge>(*this)) {}

WTPositionListView::~WTPositionListView() = default;

// Lists have to be built here: the constructor alone connects no data source or delegate and
// leaves emptyImage_ null, which reloadData dereferences.
std::shared_ptr<WTPositionListView> WTPositionListView::create(const gfx::Rect& frame) {
  auto list = makeAccordion<WTPositionListView>(frame);
  list->setDataSource(list->bridge_);
  list->setDelegate(list->bridge_);
  list->setEnableHeaderPull(false);
  list->setEnableFooterPull(false);
  list->setIsSingleExpand(true);
  list->setClipsToBounds(true);
  const gfx::Image picture = TradeArtwork::image("trade_noRecord.png");
  // The picture stands at half its pixel size (208 x 181 points for the bundled one), as in the
  // other trade lists, whatever scale it was read at.
  const gfx::Size size{picture.pixelWidth() / 2.0, picture.pixelHeight() / 2.0};
  // A 208 x 181 picture in a 375 x 500 list lands at x 83.5 and y 159.5 + 30 = 189.5.
  list->emptyImage_ = std::make_shared<ui::ImageView>(
      gfx::Rect{(frame.width() - size.width) / 2, (frame.height() - size.height) / 2 + 30, size.width, size.height});
  return list;
}

void WTPositionListView::setAccordionDelegate(const std::shared_ptr<SportsLotteryAccordionViewDelegate>& d) {
  // Calling setDelegate with the page would put it in the bridge's place and lose the bridge's own
  // answers.
  bridge_->pageDelegate = d;
}

void WTPositionListView::reloadData() {
  if (datas_.count() == 0) {
    emptyImage_->setImage(TradeArtwork::image("trade_noRecord.png"));
    // The picture joins the view at the first empty reload; the test keeps later ones from adding
    // it again.
    if (emptyImage_->superview().get() != this) addSubview(emptyImage_);
    emptyImage_->setHidden(false);
  } else {
    emptyImage_->setHidden(true);
  }
  // Needed in the empty case too, or the rows of the earlier records would stay.
  tableView()->reloadData();
}

std::shared_ptr<WTPositionHeaderView> WTPositionListView::headerView() {
  const gfx::Rect frame{0, 0, tableView()->frame().width(), kHeaderHeight};
  // Without a page's factory each call builds a new view, so one obtained here is not the one the
  // table shows.
  return headerViewClass_ ? headerViewClass_(frame) : WTPositionHeaderView::make(frame);
}

std::shared_ptr<WTPositionAccordionCell> WTPositionListView::accordionCellWithIdentifier(const std::string& identifier) {
  if (!accordionCellClass_) return WTPositionAccordionCell::make(identifier);
  auto cell = accordionCellClass_(identifier);
  // The default cell returned above gets no delegate. It is read when the cell is made, so a later
  // setActionDelegate does not reach existing rows.
  if (cell) cell->setPositionDelegate(actionDelegate());
  return cell;
}

std::shared_ptr<WTPositionExpandCell> WTPositionListView::expandCellWithIdentifier(const std::string& identifier) {
  auto cell = expandCellClass_ ? expandCellClass_(identifier) : WTPositionExpandCell::make(identifier);
  // The list stands between the buttons and the page, so a new page delegate takes effect even in
  // action rows already made. shared_from_this needs a list owned by a shared_ptr, as create
  // returns.
  if (cell) cell->setDelegate(std::static_pointer_cast<WTPositionListView>(shared_from_this()));
  return cell;
}

void WTPositionListView::positionActionData(int32_t action, const fnd::Value& data) {
  if (auto d = actionDelegate()) d->positionActionData(action, data);
}

}  // namespace yrk
