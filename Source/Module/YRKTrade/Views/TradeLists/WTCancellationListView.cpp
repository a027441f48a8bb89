/*
 * Shows records in a table whose rows carry a cancel button, and passes a tap on it up to the
 * page. Going down, setDatas stores the records and reloads the table, which then asks the inner
 * Bridge for rows filled from datas_. Going up, the default cell hands its record to the list, and
 * the list hands it to its own delegate. A page can swap in its own header or row through
 * headerViewClass_ and cellClass_. Create the list with initWithFrame, because the constructor
 * alone leaves the table without data source and delegate.
 */
#include "WTCancellationListView.h"

#include <cstdlib>

#include "CMMatrixCellView.h"
#include "TradeArtwork.h"
#include "UIImage+Util.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_cancellation_list_view {

constexpr gfx::Color kWithdrawalsHeaderText = gfx::Color::fromRGB(163, 163, 163);

std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }

}  // namespace wt_cancellation_list_view

namespace wclv = wt_cancellation_list_view;

// ---- headers ----

std::shared_ptr<WTCancellationHeaderView> WTCancellationHeaderView::initWithFrame(const gfx::Rect& frame) {
  return std::make_shared<WTCancellationHeaderView>(frame);
}

WTCancellationHeaderView::WTCancellationHeaderView(const gfx::Rect& frame) : ui::View(frame) {
  const double d = (frame.width() - 40) / 4, h = frame.height();
  const struct {
    const char* title;
    gfx::TextAlignment alignment;
  } columns[4] = {{"委托时间", gfx::TextAlignment::Left},
                  {"价格/状态", gfx::TextAlignment::Right},
                  {"委托/成交", gfx::TextAlignment::Right},
                  {"操作", gfx::TextAlignment::Center}};
  for (int i = 0; i < 4; ++i)
    addSubview(UILabel_FastCreation::labelWithFrameFontTextColorTextAlignment(
        {35 + d * i, 0, d, h}, gfx::Font::systemFont(14), gfx::Color::black(), columns[i].title, columns[i].alignment));
}

// Starts at 20 instead of 35, so at a width of 375 the last title ends at 355, as far from the
// right edge as the first is from the left. Each call adds four more labels, so call it once for a
// view.
void WTWithdranalsHeadView::loadUIData(const gfx::Rect& frame) {
  setAlpha(1);
  setOpaque(true);
  setBackgroundColor(gfx::Color::white());
  const double c = (frame.width() - 40) / 4;
  static const char* titles[4] = {"委托时间", "价格/状态", "委托/成交", "操作"};
  for (int i = 0; i < 4; ++i)
    addSubview(UILabel_FastCreation::labelWithFrameFontTextColorTextAlignment(
        {20 + c * i, 0, c, frame.height()}, gfx::Font::systemFont(12), wclv::kWithdrawalsHeaderText, titles[i],
        i == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right));
}

// ---- the default row ----

WTCancellationCell::WTCancellationCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  // loadContentView takes its measures from frame(), so the frame has to be set before it runs.
  setFrame({0, 0, ui::Screen::main().bounds().width(), kCreationHeight});
}

void WTCancellationCell::loadContentView() {
  const double W = frame().width(), H = frame().height();
  auto& content = *contentView();
  _flagView = std::make_shared<ui::ImageView>(gfx::Rect{10, (H - 20) / 2, 20, 20});
  _flagView->setBackgroundColor(gfx::Color::fromRGB(255, 0, 0));
  content.addSubview(_flagView);
  // Each of the first three columns holds two labels, one in the upper and one in the lower half
  // of the row; r is the height of one half.
  const double c = (W - 40) / 4, r = H / 2;
  auto make = [&](double x, double y, gfx::TextAlignment alignment) {
    auto l = UILabel_FastCreation::labelWithFrameFontSizeAlignment({x, y, c, r}, 13, alignment);
    content.addSubview(l);
    return l;
  };
  _nameLabel = make(35, 0, gfx::TextAlignment::Left);
  _timeLabel = make(35, r, gfx::TextAlignment::Left);
  _priceLabel = make(35 + c, 0, gfx::TextAlignment::Right);
  _stateLabel = make(35 + c, r, gfx::TextAlignment::Right);
  _entrustLabel = make(35 + 2 * c, 0, gfx::TextAlignment::Right);
  _tradeLabel = make(35 + 2 * c, r, gfx::TextAlignment::Right);
  // Centred in the fourth column: at a width of 375 that column starts at 286.25 and the button,
  // 40 wide, at 308.125.
  cancelButton = std::make_shared<ui::Button>(gfx::Rect{35 + 3 * c + (c - 40) / 2, r - 15, 40, 30});
  cancelButton->setTitle(kCancelTitle);
  cancelButton->setTitleColor(gfx::Color::black());
  // The button belongs to this cell, so a shared pointer in its handler would keep the cell alive
  // for good.
  auto* raw = this;
  cancelButton->addTarget([raw](ui::Control&, const ui::Event*) { raw->_cancellation(); }, ui::ControlEvents::TouchUpInside);
  content.addSubview(cancelButton);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

void WTCancellationCell::setData(const fnd::Value& record) {
  // Kept for _cancellation. A reused cell gets its new record here, so a tap reports the row now
  // shown and not an earlier one.
  data_ = record;
  const std::string waning = wclv::text(record, "waning");
  // One colour for the whole row, chosen by the sign of "waning": "1.20" gives 402, while "-0.30"
  // and "0" give 408. Empty or non-numeric text also gives 408, because strtof returns 0 for it.
  const gfx::Color colour = matrixThemeColor(std::strtof(waning.c_str(), nullptr) > 0 ? 402 : 408);
  const std::pair<std::shared_ptr<ui::Label>, const char*> values[] = {
      {_nameLabel, "name"},     {_timeLabel, "marketValue"}, {_priceLabel, "waning"},
      {_stateLabel, "yields"}, {_entrustLabel, "position"},  {_tradeLabel, "usable"}};
  for (const auto& [l, key] : values) {
    l->setText(wclv::text(record, key));
    l->setTextColor(colour);
  }
}

void WTCancellationCell::_cancellation() {
  if (auto d = delegate()) d->cancellationCellData(*this, data_);
}

// ---- the list ----

class WTCancellationListView::Bridge : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  // A plain reference, since the list owns the bridge and a shared pointer back would be a cycle.
  // The bridge must not be used once the list is gone.
  explicit Bridge(WTCancellationListView& list) : list_(list) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(list_.datas_.count()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
    // There is nothing to reuse at first, so the list makes the cell and decides which kind it is.
    if (!cell) cell = list_.cellWithIdentifier(kCellIdentifier);
    // A page's row class that makes nothing still gives the table a row.
    if (!cell) return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kCellIdentifier);
    // An index outside the records leaves the cell as it is instead of reading past the end.
    if (ip.row >= 0 && size_t(ip.row) < list_.datas_.count()) {
      const fnd::Value& record = list_.datas_[size_t(ip.row)];
      // A page's own row is filled through the function the page supplied, if there is one. Only
      // without a row class is the cell taken for the default one.
      if (list_.cellClass_) {
        if (list_.cellClass_.setData) list_.cellClass_.setData(*cell, record);
      } else if (auto row = std::dynamic_pointer_cast<WTCancellationCell>(cell)) {
        row->setData(record);
      }
    }
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override {
    return section == 0 ? std::optional<double>(kHeaderHeight) : std::nullopt;
  }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override {
    return section == 0 ? list_.headerView() : nullptr;
  }

 private:
  WTCancellationListView& list_;
};

std::shared_ptr<WTCancellationListView> WTCancellationListView::initWithFrame(const gfx::Rect& frame) {
  auto list = std::make_shared<WTCancellationListView>(frame);
  list->tableView_->setDataSource(list->bridge_);
  // The table's refresh control sees the scrolls and drags first and shows the load-more footer.
  list->tableView_->setTableDelegate(list->bridge_);
  return list;
}

// The bridge receives a list that is still being constructed. That works because it merely stores
// the reference and uses it later, when the table asks for rows.
WTCancellationListView::WTCancellationListView(const gfx::Rect& frame)
    : ui::View(frame),
      tableView_(CMTableView::initWithFramePullDirection({0, 0, frame.width(), frame.height()},
                                                          CMScrollRefreshControl::kPullBottom)),
      bridge_(std::make_shared<Bridge>(*this)) {
  tableView_->setAllowsSelection(false);
  tableView_->setShowsHorizontalScrollIndicator(false);
  tableView_->setPagingEnabled(false);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->scrollControl()->useLotteryArrowImages();
  addSubview(tableView_);

  // The picture's own size sets its frame: centred across, and 30 below the middle. A picture 100
  // high in a table 400 high would start at y 180.
  const gfx::Size size = TradeArtwork::image("trade_noRecord.png").size();
  const gfx::Rect table = tableView_->frame();
  emptyImage_ = std::make_shared<ui::ImageView>(gfx::Rect{(table.width() - size.width) / 2,
                                                          (table.height() - size.height) / 2 + 30, size.width,
                                                          size.height});
}

WTCancellationListView::~WTCancellationListView() = default;

void WTCancellationListView::setDatas(const fnd::Value& records) {
  // Anything that is not an array counts as no records, so the rest of the class can rely on
  // datas_ being an array.
  datas_ = records.isArray() ? records : fnd::Value::array();
  if (datas_.count() == 0) {
    emptyImage_->setImage(TradeArtwork::image("trade_noRecord.png"));
    // The picture joins the table at the first empty result. After that it is only hidden and
    // shown, and the check stops it from being added again.
    if (emptyImage_->superview() != tableView_) tableView_->addSubview(emptyImage_);
    emptyImage_->setHidden(false);
  } else {
    emptyImage_->setHidden(true);
  }
  // Comes after datas_ has been replaced, because the bridge reads row count and records from it
  // during the reload.
  tableView_->reloadData();
}

ui::ViewPtr WTCancellationListView::headerView() {
  const gfx::Rect frame{0, 0, tableView_->frame().width(), kHeaderHeight};
  return headerViewClass_ ? headerViewClass_(frame) : WTCancellationHeaderView::initWithFrame(frame);
}

// A page's own cell is returned as it was made, without this list as its delegate, so the page has
// to connect its buttons itself. The default cell gets the list as delegate, which requires the
// list to be owned by a shared pointer.
ui::TableViewCellPtr WTCancellationListView::cellWithIdentifier(const std::string& identifier) {
  if (cellClass_) return cellClass_.make(identifier);
  auto cell = WTCancellationCell::make(identifier);
  cell->setDelegate(std::static_pointer_cast<WTCancellationListView>(shared_from_this()));
  return cell;
}

// Middle step of a tap: the cell is left out and the list takes its place as sender. If the page's
// delegate is gone, the tap has no effect.
void WTCancellationListView::cancellationCellData(WTCancellationCell&, const fnd::Value& data) {
  if (auto d = delegate()) d->listViewCancellationData(*this, data);
}

}  // namespace yrk
