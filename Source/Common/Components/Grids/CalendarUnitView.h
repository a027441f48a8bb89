#pragma once
// The month calendar: seven columns (Sunday to Saturday), one row per week of the month, under a
// 20-point row of weekday names; each day a cell with its number. A tap on a day tells the
// delegate; the owner moves to the previous or next month or jumps to a date. Dates are placed
// by their calendar day in UTC.
//
//   CalendarGridView  the grid (a GridView) that knows the first day of the month shown and the
//                     number of week rows.
//   CalendarCell      one day (a GridCellView): its number in a text layer, colours for the two
//                     states and border lines by flag (1 top, 2 right, 4 bottom, 8 left).
//   CalendarUnitView  the view that owns the grid, answers it as data source and delegate, and
//                     talks to its own delegate.
//
// The cell of row r, column c of a month whose 1st falls on weekday w shows day
// 7 × (r − 1) + (c − w) + 1; cells before the 1st and after the last day are empty and take no
// touches. After each rebuild the chosen date is selected again (when it lies in the month
// shown, without a selection callback) and the month shown is reported to the delegate.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>

#include "ComplexDate.h"
#include "GridView.h"
#include "UIKit/TextLayer.h"

namespace yrk {

class CalendarGridView : public GridView {
  FND_CLASS(CalendarGridView)

 public:
  using GridView::GridView;

  const ComplexDatePtr& startDate() const { return startDate_; }
  // Ignored for the same object; otherwise rows := the month's weeks, the selection is cleared
  // and the cells are rebuilt at the next layout.
  void setStartDate(const ComplexDatePtr& date);

 private:
  ComplexDatePtr startDate_;
};

class CalendarCell : public GridCellView {
  FND_CLASS(CalendarCell)

 public:
  enum BorderFlag : int32_t { kBorderTop = 1, kBorderRight = 2, kBorderBottom = 4, kBorderLeft = 8 };

  // A cell with a zero frame; with a date it shows the day number in the system font of 14.
  explicit CalendarCell(ComplexDatePtr date);

  const ComplexDatePtr& complexDate() const { return complexDate_; }
  const std::shared_ptr<ui::TextLayer>& textLayer() const { return textLayer_; }
  const gfx::Font& font() const { return font_; }
  void setFont(const gfx::Font& font);
  std::optional<gfx::Color> normalColor() const { return normalColor_; }
  void setNormalColor(std::optional<gfx::Color> c) { normalColor_ = c; }
  std::optional<gfx::Color> selectedColor() const { return selectedColor_; }
  void setSelectedColor(std::optional<gfx::Color> c) { selectedColor_ = c; }
  std::optional<gfx::Color> normalBgColor() const { return normalBgColor_; }
  void setNormalBgColor(std::optional<gfx::Color> c) { normalBgColor_ = c; }
  std::optional<gfx::Color> selectedBgColor() const { return selectedBgColor_; }
  void setSelectedBgColor(std::optional<gfx::Color> c) { selectedBgColor_ = c; }
  int32_t borderType() const { return borderType_; }
  void setBorderType(int32_t flags) { borderType_ = flags; setNeedsDisplay(); }

  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 protected:
  void onSelected() override;
  void onDeSelected() override;

 private:
  void applyColors(std::optional<gfx::Color> text, std::optional<gfx::Color> background);

  std::shared_ptr<ui::TextLayer> textLayer_;
  ComplexDatePtr complexDate_;
  gfx::Font font_ = gfx::Font::systemFont(14);
  std::optional<gfx::Color> normalColor_, selectedColor_, normalBgColor_, selectedBgColor_;
  int32_t borderType_ = 0;
};

class CalendarUnitView;

class CalendarUnitViewDelegate {
 public:
  virtual ~CalendarUnitViewDelegate() = default;
  virtual void calendarUnitSelectDay(CalendarUnitView&, fnd::Date) {}
  virtual void calendarUnitChangeGridWithYear(CalendarUnitView&, int64_t /*year*/, int64_t /*month*/) {}
};

class CalendarUnitView : public ui::View {
  FND_CLASS(CalendarUnitView)

 public:
  static constexpr double kHeaderHeight = 20;
  static constexpr gfx::Color kCellBackground = gfx::Color::fromRGB(255, 247, 243);
  static constexpr gfx::Color kSelectedBackground = gfx::Color::fromRGB(255, 84, 1);
  static constexpr gfx::Color kBorderColor = gfx::Color::fromRGB(247, 242, 231);

  // Shows the month of `today` (default: the current month).
  explicit CalendarUnitView(const gfx::Rect& frame, std::optional<fnd::Date> today = std::nullopt);
  ~CalendarUnitView() override;

  void showNextMonth();
  void showPreMonth();
  // Makes the date the chosen one and shows its month with the day selected.
  void didSelectDayOnCalendarUnitView(fnd::Date date);

  std::optional<fnd::Date> date() const { return date_; }
  // The chosen date without moving the grid (a day the user picked in the month shown).
  void setDate(std::optional<fnd::Date> date) { date_ = date; }
  std::shared_ptr<CalendarUnitViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CalendarUnitViewDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<CalendarGridView>& currentGrid() const { return currentGrid_; }

 private:
  class GridAnswers;
  friend class GridAnswers;

  GridCellViewPtr cellAt(const GridIndexPath& path);
  void gridDidDisplay();
  void selectDateIfShown();

  std::shared_ptr<CalendarGridView> currentGrid_;
  std::shared_ptr<GridAnswers> answers_;
  std::weak_ptr<CalendarUnitViewDelegate> delegate_;
  std::optional<fnd::Date> date_;
};

}  // namespace yrk
