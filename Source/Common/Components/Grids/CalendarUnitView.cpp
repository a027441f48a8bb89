/*
 * Shows one month as a grid of day cells and keeps a chosen date selected in it. The grid asks
 * GridAnswers for sizes and cells, which follow from the grid's start date, so changing the month
 * means giving the grid a new first day. Once the rebuilt grid reports its display, gridDidDisplay
 * selects the chosen date again and then tells the delegate the month. A tap on a day only goes
 * out to the delegate; date_ changes through setDate or didSelectDayOnCalendarUnitView.
 */
#include "CalendarUnitView.h"

#include <cmath>
#include <string>

#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Screen.h"
#include "UIKit/Transaction.h"

namespace yrk {

void CalendarGridView::setStartDate(const ComplexDatePtr& date) {
  if (date == startDate_) return;
  startDate_ = date;
  setRowCount(date ? date->weeksOfMonth() : 0);
  // A selection is a row and a column, which would point to a different day in the new month.
  deSelectCell();
  setNeedsRebuild();
}

CalendarCell::CalendarCell(ComplexDatePtr date) : GridCellView(gfx::Rect{}), complexDate_(std::move(date)) {
  // A cell without a date gets no text layer and stays blank, hence the checks for textLayer_ in
  // the other methods.
  if (!complexDate_) return;
  textLayer_ = std::make_shared<ui::TextLayer>();
  textLayer_->setFrame(bounds());
  textLayer_->setContentsScale(ui::Screen::main().scale());
  textLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  textLayer_->setString(std::to_string(complexDate_->gregorianDay()));
  layer()->addSublayer(textLayer_);
  setFont(gfx::Font::systemFont(14));
}

void CalendarCell::setFont(const gfx::Font& font) {
  font_ = font;
  if (textLayer_) {
    textLayer_->setFont(font);
    textLayer_->setFontSize(font.pointSize());
  }
  setNeedsLayout();
}

// An empty optional leaves that colour as it is. Disabling actions makes the change show at once,
// without the layer's implicit animation.
void CalendarCell::applyColors(std::optional<gfx::Color> text, std::optional<gfx::Color> background) {
  ui::Transaction::begin();
  ui::Transaction::setDisableActions(true);
  if (text && textLayer_) textLayer_->setForegroundColor(*text);
  if (background) setBackgroundColor(*background);
  ui::Transaction::commit();
}

void CalendarCell::onSelected() { applyColors(selectedColor_, selectedBgColor_); }

void CalendarCell::onDeSelected() { applyColors(normalColor_, normalBgColor_); }

void CalendarCell::layoutSubviews() {
  GridCellView::layoutSubviews();
  if (textLayer_) {
    const gfx::Size size = gfx::measureText(textLayer_->string(), font_);
    const gfx::Rect b = bounds();
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    // The layer is as large as its text and centred: in a cell 46 wide, a text 16 wide starts at
    // (46 - 16) / 2 = 15.
    textLayer_->setFrame({(b.size.width - size.width) / 2, (b.size.height - size.height) / 2, size.width, size.height});
    ui::Transaction::commit();
  }
  // The colour setters only store their values; this pass is what puts them on a new cell.
  if (selected()) {
    onSelected();
  } else {
    onDeSelected();
  }
}

void CalendarCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (borderType_ == 0) return;
  const gfx::Rect b = bounds();
  const gfx::Point tl{b.minX(), b.minY()}, tr{b.maxX(), b.minY()}, br{b.maxX(), b.maxY()}, bl{b.minX(), b.maxY()};
  const std::pair<int32_t, std::pair<gfx::Point, gfx::Point>> lines[] = {
      {kBorderTop, {tl, tr}}, {kBorderRight, {tr, br}}, {kBorderBottom, {br, bl}}, {kBorderLeft, {bl, tl}}};
  ctx.save();
  ctx.setStrokeColor(CalendarUnitView::kBorderColor);
  ctx.setLineWidth(1);
  for (const auto& [flag, ends] : lines) {
    // The type is a sum of flags: 3 draws the top (1) and right (2) lines.
    if (!(borderType_ & flag)) continue;
    ctx.beginPath();
    ctx.moveTo(ends.first);
    ctx.lineTo(ends.second);
    ctx.strokePath();
  }
  ctx.restore();
}

// The calendar answers its grid through this object, which the grid holds weakly.
class CalendarUnitView::GridAnswers : public GridViewDataSource, public GridViewDelegate {
 public:
  explicit GridAnswers(CalendarUnitView* owner) : owner_(owner) {}
  void forget() { owner_ = nullptr; }

  std::optional<int64_t> numberOfRowInGridView(GridView& grid) override { return grid.rowCount(); }
  std::optional<int64_t> numberOfColumnInGridView(GridView&) override { return 7; }
  GridCellViewPtr gridViewCellAtIndexPath(GridView&, const GridIndexPathPtr& path) override {
    return owner_ && path ? owner_->cellAt(*path) : nullptr;
  }
  ui::ViewPtr viewForHeaderInGridView(GridView&) override {
    if (!owner_) return nullptr;
    return std::make_shared<GridHeaderView>(gfx::Rect{0, 0, owner_->bounds().size.width, kHeaderHeight});
  }
  std::optional<double> heightOfHeaderInGridView(GridView&) override { return kHeaderHeight; }
  std::optional<double> widthOfCellInGridView(GridView&) override {
    if (!owner_) return std::nullopt;
    // Rounding up leaves no gap at the right edge: a width of 320 gives 45.7, so 46, and seven
    // columns take 322. The view clips the 2 points over.
    return double(std::ceil(float(owner_->bounds().size.width) / 7.0f));
  }
  std::optional<double> heightOfCellInGridView(GridView& grid) override {
    // Zero rows would mean a division by zero, so the grid gets no answer then. A height of 260
    // with 5 rows gives (260 - 20) / 5 = 48.
    if (!owner_ || grid.rowCount() <= 0) return std::nullopt;
    return double(std::ceil(float(owner_->bounds().size.height - kHeaderHeight) / float(grid.rowCount())));
  }
  void gridViewDidSelectCell(GridView&, GridCellView& cell, const GridIndexPathPtr&) override {
    auto* day = dynamic_cast<CalendarCell*>(&cell);
    if (!owner_ || !day || !day->complexDate()) return;
    if (auto d = owner_->delegate()) d->calendarUnitSelectDay(*owner_, day->complexDate()->date());
  }
  void gridViewDidDisplay(GridView&) override {
    if (owner_) owner_->gridDidDisplay();
  }

 private:
  CalendarUnitView* owner_;
};

CalendarUnitView::CalendarUnitView(const gfx::Rect& frame, std::optional<fnd::Date> today) : ui::View(frame) {
  setClipsToBounds(true);
  // The grid holds this object weakly, so answers_ is what keeps it alive.
  answers_ = std::make_shared<GridAnswers>(this);
  currentGrid_ = std::make_shared<CalendarGridView>(bounds());
  currentGrid_->setDelegate(answers_);
  currentGrid_->setDataSource(answers_);
  currentGrid_->setStartDate(ComplexDate::complexDateOfFirstMonthDayFromTheDate(today.value_or(fnd::Date::now())));
  addSubview(currentGrid_);
}

CalendarUnitView::~CalendarUnitView() { answers_->forget(); }

GridCellViewPtr CalendarUnitView::cellAt(const GridIndexPath& path) {
  const ComplexDatePtr& start = currentGrid_->startDate();
  if (!start) return nullptr;
  const int64_t r = path.row(), c = path.column();
  // Days after the 1st, with rows and columns counted from 1. If the 1st falls on weekday 4, row 1
  // column 4 gives 7 + 4 - 4 - 7 = 0, the 1st; column 3 gives -1, a blank; row 2 column 1 gives 4,
  // the 5th. In a month of 30 days, offset 30 is blank again.
  const int64_t offset = 7 * r + c - start->gregorianWeekDay() - 7;
  std::shared_ptr<CalendarCell> cell;
  if (offset < 0 || offset >= start->daysOfMonth()) {
    cell = std::make_shared<CalendarCell>(nullptr);
    cell->setUserInteractionEnabled(false);
  } else {
    cell = std::make_shared<CalendarCell>(start->dateByAddingDayInterval(offset));
  }
  // Each cell draws its top line and, except in column 7, its right one; the last row adds the
  // bottom (3 + 4 = 7, 1 + 4 = 5). Neighbours thus do not draw a shared line twice.
  const bool lastRow = r == currentGrid_->rowCount();
  if (lastRow) {
    cell->setBorderType(c == 7 ? 5 : 7);
  } else {
    cell->setBorderType(c == 7 ? 1 : 3);
  }
  cell->setNormalColor(gfx::Color::black());
  cell->setSelectedColor(gfx::Color::white());
  cell->setNormalBgColor(kCellBackground);
  cell->setSelectedBgColor(kSelectedBackground);
  return cell;
}

void CalendarUnitView::selectDateIfShown() {
  const ComplexDatePtr& start = currentGrid_->startDate();
  if (!date_ || !start) return;
  ComplexDate chosen(*date_);
  // indexPath() is the day's place in its own month, so in another month it would select an
  // unrelated cell.
  if (chosen.isSameMonth(*start)) currentGrid_->selectCellAtIndexPathWithoutBubble(chosen.indexPath(), false);
}

void CalendarUnitView::gridDidDisplay() {
  // Selecting comes first, so the day is already selected when the delegate hears of the month.
  selectDateIfShown();
  const ComplexDatePtr& start = currentGrid_->startDate();
  if (!start) return;
  if (auto d = delegate()) d->calendarUnitChangeGridWithYear(*this, start->gregorianYear(), start->gregorianMonth());
}

// date_ is left alone, so paging back to its month selects the chosen day again.
void CalendarUnitView::showNextMonth() {
  if (const ComplexDatePtr& start = currentGrid_->startDate()) currentGrid_->setStartDate(start->dateByAddingMonthInterval(1));
}

void CalendarUnitView::showPreMonth() {
  if (const ComplexDatePtr& start = currentGrid_->startDate()) currentGrid_->setStartDate(start->dateByAddingMonthInterval(-1));
}

void CalendarUnitView::didSelectDayOnCalendarUnitView(fnd::Date date) {
  date_ = date;
  ComplexDate chosen(date);
  const ComplexDatePtr& start = currentGrid_->startDate();
  if (start && chosen.isSameMonth(*start)) {
    currentGrid_->selectCellAtIndexPathWithoutBubble(chosen.indexPath(), false);
    return;
  }
  currentGrid_->setStartDate(chosen.firstDayOfMonth());
  // This must follow setStartDate, which clears the selection.
  currentGrid_->setSelectIndexPath(chosen.indexPath());
}

}  // namespace yrk
