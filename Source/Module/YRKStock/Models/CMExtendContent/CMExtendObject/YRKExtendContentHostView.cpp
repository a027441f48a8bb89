/*
 * Shows a single content block in a table and acts as the page for it. The table puts its
 * questions to a nested adapter, which answers from the host's current block, block section and
 * chart height; the setters therefore store their value and then reload the table. Taps and
 * scrolls go through the same adapter to the block, while pull-down, tick and memory warning enter
 * through the host's own methods. The block answers through the delegate calls, and onReceiveData
 * ends the refresh that pullDown began.
 */
#include "YRKExtendContentHostView.h"

#include "CMMatrixCellView.h"
#include "UIKit/Label.h"

namespace yrk {

// Holds a plain reference to the host and copies none of its state, so an answer reflects the
// values at the time of the call. It may be used only while the host lives, which is why the
// host's destructor detaches it.
class YRKExtendContentHostView::Adapter : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  explicit Adapter(YRKExtendContentHostView& host) : host_(host) {}

  // The block's section is the last one: with blockSection_ 2 there are 3 sections, and 0 and 1
  // report no rows.
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return host_.blockSection_ + 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override {
    if (section != host_.blockSection_ || !host_.block_) return 0;
    // A block of 5 rows under a chart gives 6 table rows, and the block is then asked for rows 1
    // to 5, not 0 to 4.
    return host_.block_->numberOfRows(section) + (hasChart() ? 1 : 0);
  }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    if (isChart(ip)) return chartCell(table);
    ui::TableViewCellPtr cell = host_.block_ ? host_.block_->tableViewCellForRowAtIndex(table, ip) : nullptr;
    if (!cell) {
      // The filler has its own reuse identifier, so a recycled chart cell with its label can't
      // turn up in its place.
      cell = table.dequeueReusableCellWithIdentifier("extendhostemptycell");
      if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "extendhostemptycell");
      cell->setBackgroundColor(gfx::Color::clear());
    }
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    if (isChart(ip)) return host_.chartRowHeight_;
    return host_.block_ ? host_.block_->heightForRowAtIndex(ip) : 0;
  }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override {
    if (section != host_.blockSection_ || !host_.block_) return 0;
    return host_.block_->heightForSectionView(section);
  }
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 0; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override {
    if (section != host_.blockSection_ || !host_.block_) return nullptr;
    return host_.block_->sectionHeaderView(section);
  }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    // Deselecting comes before the chart test, so a tap on the chart row leaves no highlight
    // either, though the block never hears of it.
    table.deselectRowAtIndexPath(ip, false);
    if (!isChart(ip) && host_.block_) host_.block_->tableViewDidSelectRowAtIndexPath(table, ip);
  }
  void scrollViewDidScroll(ui::ScrollView& scrollView) override {
    if (host_.block_) host_.block_->scrollViewDidScroll(scrollView);
  }
  void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override {
    if (host_.block_) host_.block_->scrollViewWillBeginDragging(scrollView);
  }

 private:
  bool hasChart() const { return host_.chartRowHeight_ > 0; }
  bool isChart(const ui::IndexPath& ip) const { return hasChart() && ip.section == host_.blockSection_ && ip.row == 0; }
  // The label is built only when the cell is made, with the table's width at that moment; a
  // recycled cell is returned as it is.
  static ui::TableViewCellPtr chartCell(ui::TableView& table) {
    auto cell = table.dequeueReusableCellWithIdentifier(kChartCellIdentifier);
    if (cell) return cell;
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kChartCellIdentifier);
    cell->setBackgroundColor(matrixThemeColor(20));
    auto label = std::make_shared<ui::Label>(gfx::Rect{{0, 0}, {table.bounds().width(), 40}});
    label->setText("分时图");
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setTextColor(matrixThemeColor(208));
    label->setBackgroundColor(gfx::Color::clear());
    cell->contentView()->addSubview(label);
    return cell;
  }

  YRKExtendContentHostView& host_;
};

std::shared_ptr<YRKExtendContentHostView> YRKExtendContentHostView::create(const gfx::Rect& frame) {
  return std::make_shared<YRKExtendContentHostView>(frame);
}

// The adapter receives the host while it is still being built, which works because it only stores
// the reference. Members have their initial values before the body connects the table to it.
YRKExtendContentHostView::YRKExtendContentHostView(const gfx::Rect& frame)
    : ui::View(frame),
      table_(std::make_shared<ui::TableView>(gfx::Rect{{0, 0}, frame.size})),
      adapter_(std::make_shared<Adapter>(*this)) {
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setBackgroundColor(gfx::Color::clear());
  table_->setDataSource(adapter_);
  table_->setTableDelegate(adapter_);
  addSubview(table_);
}

// The table is shared through marketTableView and can outlive the host. Without these two lines it
// could still call an adapter whose host is gone.
YRKExtendContentHostView::~YRKExtendContentHostView() {
  table_->setDataSource(nullptr);
  table_->setTableDelegate(nullptr);
}

void YRKExtendContentHostView::setExtendObject(std::shared_ptr<CMextendBaseObject> block) {
  block_ = std::move(block);
  // The delegate is set before the reload, so a block that turns to its page while answering the
  // table finds it. shared_from_this needs a host owned by a shared_ptr.
  if (block_)
    block_->setDelegate(std::static_pointer_cast<YRKExtendContentHostView>(shared_from_this()));
  table_->reloadData();
}

void YRKExtendContentHostView::setBlockSection(int64_t section) {
  // A negative section becomes 0, so the table has at least one section.
  blockSection_ = section < 0 ? 0 : section;
  table_->reloadData();
}

void YRKExtendContentHostView::setChartRowHeight(double height) {
  chartRowHeight_ = height;
  table_->reloadData();
}

void YRKExtendContentHostView::pullDown() {
  if (!block_) return;
  // The flag is raised before the call, so a block that answers at once from within
  // pullRefreshContent can clear it again. Without a block it stays down, as nobody would report
  // data.
  refreshing_ = true;
  block_->pullRefreshContent();
}

void YRKExtendContentHostView::refreshTick() {
  if (block_) block_->refreshExtendContent();
}

void YRKExtendContentHostView::memoryWarning() {
  if (block_) block_->onMemoryWarning();
  table_->reloadData();
}

ui::IndexPath YRKExtendContentHostView::indexPathForBlockRow(int64_t row) const {
  // With block section 2 and a chart, own row 0 is at {2, 1}; without a chart it is at {2, 0}.
  return ui::IndexPath{blockSection_, row + (chartRowHeight_ > 0 ? 1 : 0)};
}

void YRKExtendContentHostView::reloadExtendContent() {
  // Counts only reloads asked for through the delegate; those made by the host's setters leave it
  // unchanged.
  ++reloadCount_;
  table_->reloadData();
}

void YRKExtendContentHostView::onReceiveData() {
  ++receivedCount_;
  refreshing_ = false;
}

}  // namespace yrk
