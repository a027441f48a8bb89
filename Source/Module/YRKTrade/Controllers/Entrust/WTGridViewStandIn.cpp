/*
 * Shows position records in a table under a fixed header and fetches further pages as the user
 * scrolls. Header and cells get their labels from the same helper, so the columns line up, and
 * each cell's labels are later found again by tag. The owner hands over a page and the total, then
 * calls reloadData(), since storing records does not redraw the table. Displaying the last held
 * row asks the delegate for the next page, which comes back through setResponseDataFrom().
 */
#include "WTGridViewStandIn.h"

#include "UIKit/Label.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_grid_view_stand_in {

constexpr char kCellId[] = "PositionRow";
constexpr const char* kTitles[4][2] = {{"名称", "代码"}, {"持仓", "可卖"}, {"成本", "现价"}, {"市值", "盈亏"}};
// Parallel to kTitles by [column][line]: moving an entry in one table needs the same move in the
// other, or values appear under the wrong heading.
constexpr const char* kTags[4][2] = {{"1037", "1036"}, {"1040", "1061"}, {"1062", "1181"}, {"1065", "1064"}};
constexpr gfx::Color kText = gfx::Color::fromRGB(84, 79, 86);
constexpr gfx::Color kGrey = gfx::Color::fromRGB(135, 135, 135);

// Four columns of two lines each across `width`, tagged 10 + column * 2 + line.
void addColumns(ui::View& into, double width, double height, bool header) {
  const double w = width / 4;
  for (int c = 0; c < 4; ++c)
    for (int line = 0; line < 2; ++line) {
      // At width 320 a column is 80 wide, so column 1 starts at x 86 and is 68 wide, leaving 6 on
      // either side. In a 44-high row the second line starts at y 22.
      auto label = std::make_shared<ui::Label>(gfx::Rect{w * c + 6, line * height / 2, w - 12, height / 2});
      label->setFont(gfx::Font::systemFont(header ? 12 : (line == 0 ? 14 : 12)));
      label->setTextColor(header || line == 1 ? kGrey : kText);
      label->setTextAlignment(c == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right);
      label->setTag(10 + c * 2 + line);
      if (header) label->setText(kTitles[c][line]);
      into.addSubview(label);
    }
}

}  // namespace wt_grid_view_stand_in

namespace gvs = wt_grid_view_stand_in;

// The table is given a shared pointer to the grid, which does not exist yet inside the
// constructor. A grid constructed directly therefore has no data source or table delegate.
std::shared_ptr<WTGridViewStandIn> WTGridViewStandIn::create(const gfx::Rect& frame) {
  auto grid = std::make_shared<WTGridViewStandIn>(frame);
  grid->table_->setDataSource(grid);
  grid->table_->setTableDelegate(grid);
  return grid;
}

WTGridViewStandIn::WTGridViewStandIn(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::white());
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, frame.width(), 36});
  header->setBackgroundColor(gfx::Color::fromRGB(246, 246, 246));
  gvs::addColumns(*header, frame.width(), 36, true);
  addSubview(header);
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 36, frame.width(), frame.height() - 36});
  table_->setRowHeight(kRowHeight);
  table_->setIdentifier("PositionGrid");
  const double width = frame.width();
  // The width is captured by value because cells are built after the constructor returns, when the
  // frame reference may be gone.
  table_->registerCellClass(gvs::kCellId, [width] {
    auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, gvs::kCellId);
    gvs::addColumns(*cell->contentView(), width, kRowHeight, false);
    return cell;
  });
  addSubview(table_);
}

void WTGridViewStandIn::setResponseDataFrom(const fnd::Value& records, int32_t start) {
  if (start <= 0) records_ = fnd::Value::array();
  for (const fnd::Value& r : records.items()) records_.append(r);
  // Lets willDisplayCell ask again, even if this page added nothing and the count is unchanged.
  askedFrom_ = -1;
}

void WTGridViewStandIn::reloadData() { table_->reloadData(); }

int64_t WTGridViewStandIn::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(records_.count());
}

ui::TableViewCellPtr WTGridViewStandIn::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath(gvs::kCellId, ip);
  // A row beyond the records reads from an empty dictionary, so all eight labels are still
  // rewritten and a reused cell drops its former row's values.
  const fnd::Value record = static_cast<size_t>(ip.row) < records_.count() ? records_[static_cast<size_t>(ip.row)]
                                                                           : fnd::Value::dictionary();
  for (int c = 0; c < 4; ++c)
    for (int line = 0; line < 2; ++line)
      if (auto label = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(10 + c * 2 + line)))
        label->setText(WTDataHelper::recordText(record[gvs::kTags[c][line]]));
  return cell;
}

void WTGridViewStandIn::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, false);
  if (auto d = delegate()) d->gridViewDidSelectRowAtIndex(*this, static_cast<int32_t>(ip.row));
}

void WTGridViewStandIn::willDisplayCell(ui::TableView&, ui::TableViewCell&, const ui::IndexPath& ip) {
  const auto held = static_cast<int32_t>(records_.count());
  // With 15 held of 40, row 14 asks from 15; later pages are asked from 30, and at 40 it stops.
  // askedFrom_ keeps the same page from being requested again while the row scrolls in and out.
  if (ip.row + 1 < held || held >= totalCount_ || askedFrom_ == held) return;
  // Set before the delegate is called, so that a delegate answering at once can reset it to -1
  // without being overwritten.
  askedFrom_ = held;
  if (auto d = delegate()) d->requestPageDataNum(held, kPageSize);
}

}  // namespace yrk
