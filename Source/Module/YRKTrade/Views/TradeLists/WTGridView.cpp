/*
 * Shows trade records as a paged grid whose columns come from a header key. build sets up the
 * table, its two pull strips and the picture for an empty list. A pull moves pos_ and asks the
 * delegate for that page; reloadData then ends the pull and draws what responseData_ holds. The
 * table calls back here for sizes and cells, which are looked up in columnHeaderItems_ and
 * responseData_. In the hold list a tap also finds the place for a panel below the row and may
 * scroll the rows, which resetListView undoes.
 */
#include "WTGridView.h"

#include <cmath>
#include <cstdlib>

#include "CMMatrixCellView+Kinds.h"
#include "Foundation/Text.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIView+FrameSperator.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_grid_view {

namespace Loading = UIScrollView_LoadingFunc;
namespace Top10 = CMMatrixCellView_YRKTop10BrokerageCell;

constexpr gfx::Color kBlue = gfx::Color::fromRGB(53, 114, 241);
constexpr char kPullTitle[] = "下拉可翻到上一页...";
constexpr char kUpTitle[] = "上拉可翻到下一页";
constexpr char kFirstPage[] = "已加载到第一页";
constexpr char kLastPage[] = "已加载到最后一页";

// Both ends are counted, so a range covers 15 records: begin 16 of 40 gives 16~30, and begin 31 of
// 40 is cut to 31~40.
std::string range(int32_t begin, int32_t total) {
  const int32_t end = std::min(total, begin + 14);
  return fnd::format("查看%d~%d条(共%d条)", begin, end, total);
}

// Sets only the lasting parts of a strip. Its subtitle changes with the page and is written by
// updatePageTexts.
void styleStrip(CMLoadingViewBase& strip, const char* title) {
  strip.labelTitle()->setTextColor(WTGridView::kPullTextColor);
  strip.labelSubTitle()->setTextColor(WTGridView::kPullTextColor);
  strip.busyIndicator()->setColor(gfx::Color::gray());
  strip.setLabelTitleText(title, CMLoadingViewBase::kStateNormal);
}

}  // namespace wt_grid_view

namespace wgv = wt_grid_view;

WTGridView::WTGridView(const gfx::Rect& frame) : ui::View(frame) {}

WTGridView::~WTGridView() = default;

WTGridView::Columns WTGridView::columnsFor(const std::optional<Columns>& stored, bool top10, double screenWidth) {
  if (!stored) return {};
  Columns columns;
  if (top10) {
    for (const auto& c : *stored) {
      // Column 0 of a top-ten list draws 1037 and 1036 together, so 1036 gets no column of its own
      // and 1037 moves to the front.
      if (c->columnFieldKey == "1036") continue;
      if (c->columnFieldKey == "1037")
        columns.insert(columns.begin(), c);
      else
        columns.push_back(c);
    }
  } else {
    columns = *stored;
  }
  // Fillers only complete a real set of columns; an empty set stays empty.
  if (columns.empty()) return columns;
  // Rounding up lets the last filler run past the edge, so no gap is left. If a column were 100
  // wide, three of them on a 375 screen would leave 75 free, and ceil(0.75) adds one filler.
  const double free = screenWidth - double(columns.size()) * kColumnWidth;
  if (free > 0)
    for (int i = 0, n = int(std::ceil(free / kColumnWidth)); i < n; ++i)
      columns.push_back(std::make_shared<TableHeaderInfo>(kFillerKey, kFillerKey));
  return columns;
}

std::shared_ptr<WTGridView> WTGridView::initWithFrame(const gfx::Rect& frame, const std::string& headerKey) {
  // Row 0 starts as selected, so getShowMessage can describe the first record before any tap. The
  // overload with isTop10Type starts at -1, no row.
  return build(frame, headerKey, false, 0);
}

std::shared_ptr<WTGridView> WTGridView::initWithFrame(const gfx::Rect& frame, const std::string& headerKey,
                                                      bool isTop10Type) {
  return build(frame, headerKey, isTop10Type, -1);
}

std::shared_ptr<WTGridView> WTGridView::build(const gfx::Rect& frame, const std::string& headerKey, bool top10,
                                              int32_t selectedRow) {
  auto grid = std::make_shared<WTGridView>(frame);
  grid->selectedRow_ = selectedRow;
  // Filled before the table is given the grid, because matrixTableDidInit takes the column count
  // from this list.
  grid->columnHeaderItems_ =
      columnsFor(WTDataHelper::getTradeTableHeader(headerKey), top10, ui::Screen::main().bounds().width());

  grid->listView_ = CMMatrixTable::initWithFrame({0, 0, frame.width(), frame.height()}, grid);
  grid->listView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  grid->listView_->setBackgroundColor(gfx::Color::white());
  grid->addSubview(grid->listView_);

  // The grid holds the table, and the table's rows hold the handlers. A strong pointer in them
  // would close a cycle and keep the grid alive for good.
  std::weak_ptr<WTGridView> weak = grid;
  if (auto rows = grid->listView_->contentTable()) {
    wgv::Loading::addPullToRefreshWithActionHandler(
        *rows,
        [weak] {
          if (auto g = weak.lock()) {
            // Tells reloadData which strip to end; without the mark it would redraw and leave the
            // strip open.
            g->fPull_ = true;
            g->pullToPreviousPage();
          }
        },
        0);
    wgv::Loading::addUpToLoadingWithActionHandler(*rows, [weak] {
      if (auto g = weak.lock()) {
        g->fUp_ = true;
        g->pullToNextPage();
      }
    });
    if (auto strip = wgv::Loading::pullToRefreshView(*rows)) wgv::styleStrip(*strip, wgv::kPullTitle);
    if (auto strip = wgv::Loading::upToLoadingView(*rows)) wgv::styleStrip(*strip, wgv::kUpTitle);
  }

  const gfx::Image picture = TradeArtwork::image(kNoRecordImage);
  // Centred across the frame: a width of 375 puts the picture at x 83.5. It stays hidden until
  // reloadData finds no records.
  grid->noDataImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{(frame.width() - 208) / 2, 50, 208, 181});
  grid->noDataImageView_->setImage(picture);
  grid->noDataImageView_->setHidden(true);
  grid->addSubview(grid->noDataImageView_);
  grid->setClipsToBounds(true);
  return grid;
}

void WTGridView::changeHeaderKey(const std::string& headerKey) {
  columnHeaderItems_ = WTDataHelper::getTradeTableHeader(headerKey).value_or(Columns{});
}

// ---- paging ----

void WTGridView::pullToPreviousPage() {
  // On the first page pos_ stays put and the request still goes out, so the pull loads the same
  // page again.
  if (pos_ - kPageSize >= 0) pos_ -= kPageSize;
  if (auto d = delegate()) d->requestPageDataNum(pos_, kPageSize);
}

void WTGridView::pullToNextPage() {
  // With pages of 15 and 40 records pos_ goes 0, 15, 30 and stops there, since 45 is not below 40.
  // A further pull asks for the last page again.
  if (pos_ + kPageSize < totalCount_) pos_ += kPageSize;
  if (auto d = delegate()) d->requestPageDataNum(pos_, kPageSize);
}

std::string WTGridView::pullDownText() const {
  auto rows = listView_->contentTable();
  auto strip = rows ? wgv::Loading::pullToRefreshView(*rows) : nullptr;
  return strip ? strip->labelSubTitle()->text() : std::string();
}

std::string WTGridView::pullUpText() const {
  auto rows = listView_->contentTable();
  auto strip = rows ? wgv::Loading::upToLoadingView(*rows) : nullptr;
  return strip ? strip->labelSubTitle()->text() : std::string();
}

void WTGridView::reloadData() {
  // The new count goes in before either path reaches redraw, so the table does not refresh with
  // the count of the previous page.
  listView_->setMaxRowCount(int64_t(responseData_.count()));
  auto rows = listView_->contentTable();
  std::weak_ptr<WTGridView> weak = sharedAs<WTGridView>();
  // Handed to the strip to run when it has finished closing. The weak pointer covers a grid
  // released in the meantime.
  auto after = [weak](bool) {
    if (auto g = weak.lock()) g->redraw();
  };
  // The mark is cleared before the strip is ended, so a later reload without a pull goes straight
  // to redraw.
  if (fPull_ && rows) {
    fPull_ = false;
    wgv::Loading::endRefreshWithCompetition(*rows, after);
  } else if (fUp_ && rows) {
    fUp_ = false;
    wgv::Loading::endLoadingWithCompetition(*rows, after);
  } else {
    redraw();
  }
  noDataImageView_->setHidden(responseData_.count() > 0);
}

void WTGridView::redraw() {
  listView_->refreshView();
  updatePageTexts();
}

void WTGridView::updatePageTexts() {
  auto rows = listView_->contentTable();
  if (!rows) return;
  // pos_ counts from 0 and the shown numbers from 1, hence the + 1. With pages of 15, pos_ 15 and
  // 40 records, previous is 1 and reads 1~15, next is 31 and reads 31~40.
  const int32_t previous = (pos_ >= kPageSize ? pos_ - kPageSize : pos_) + 1;
  const int32_t next = (pos_ + kPageSize < totalCount_ ? pos_ + kPageSize : pos_) + 1;
  if (auto strip = wgv::Loading::pullToRefreshView(*rows))
    strip->labelSubTitle()->setText(pos_ > 14 ? wgv::range(previous, totalCount_) : wgv::kFirstPage);
  if (auto strip = wgv::Loading::upToLoadingView(*rows)) {
    // The last page is the one whose end reaches the total: with pages of 15 and 40 records, pos_
    // 30 gives 45. A total of 0 also ends up here.
    if (pos_ + kPageSize >= totalCount_) {
      strip->labelSubTitle()->setText(wgv::kLastPage);
    } else {
      strip->labelSubTitle()->setText(wgv::range(next, totalCount_));
      listView_->scrollToTop(true);
    }
  }
}

// ---- cells ----

std::string WTGridView::cellValue(const fnd::Value& record, const std::string& key) {
  const fnd::Value& v = record[key];
  // A missing field goes to the name lookups as nullopt, which keeps it apart from a field that is
  // present but blank.
  const std::optional<std::string> raw =
      v.isNull() ? std::nullopt : std::optional<std::string>(WTDataHelper::recordText(v));
  std::optional<std::string> shown = raw;
  // These keys hold codes that are shown by name, while other fields appear as sent. When a lookup
  // returns nothing the cell is blank and does not fall back to the code.
  if (key == "1021") shown = WTDataHelper::getTradeTypeName(raw);
  else if (key == "1026") shown = WTDataHelper::getEntrustType(raw);
  else if (key == "1028") shown = WTDataHelper::getCurrencyName(raw);
  else if (key == "1214") shown = WTDataHelper::getWithdrawalType(raw);
  else if (key == "1193") shown = WTDataHelper::getTransferName(raw);
  else if (key == "1338") shown = WTDataHelper::getFundStatus(raw);
  return shown.value_or("");
}

gfx::Color WTGridView::top10Color(const fnd::Value& profit) {
  // Only a string is read as a profit; null or a value of another type gets the plain text colour.
  const std::string text = profit.isString() ? profit.stringValue() : std::string();
  if (text.empty()) return kTextColor;
  // Reads the leading number, so -1.25 gives blue, 3.10 the theme colour, and 0.00 or a text
  // without a number the plain colour.
  const float value = std::strtof(text.c_str(), nullptr);
  if (value < 0) return wgv::kBlue;
  if (value == 0) return kTextColor;
  return matrixThemeColor(402);
}

void WTGridView::matrixTableDidInit(CMMatrixTable& table) {
  table.setColumnCount(double(columnHeaderItems_.size()));
  table.setHeaderRowHeight(kHeaderRowHeight);
  table.setFirstColWidth(kColumnWidth);
  table.setDefaultRowHeight(kRowHeight);
  // A first limit of one page, which reloadData replaces with the real number of records.
  table.setMaxRowCount(kPageSize);
  table.setHighlightBgColor(kHeaderColor);
}

double WTGridView::matrixTableWidthForColumnIndex(CMMatrixTable&, int64_t column) {
  if (auto d = delegate())
    if (auto w = d->gridViewColumnWidthForColIndex(*this, column)) return *w;
  // Reached without a delegate or when it names no width for the column. columnsFor counts its
  // fillers with this same width, so other widths from the delegate change how far the columns
  // reach.
  return kColumnWidth;
}

void WTGridView::matrixTableDidRenderHeaderCell(CMMatrixTable&, CMMatrixCellView& cell) {
  // The column count is given to the table in matrixTableDidInit, while changeHeaderKey can later
  // put in a shorter list, so the index is checked before use.
  if (cell.idxCol() >= columnHeaderItems_.size()) return;
  cell.setBackgroundColor(kHeaderColor);
  const std::string& title = columnHeaderItems_[cell.idxCol()]->columnFieldTitle;
  cell.setLabelColor(kTextColor);
  if (cell.idxCol() == 0) {
    cell.defaultLabel()->setTextAlignment(gfx::TextAlignment::Left);
    // The two spaces keep the title off the left edge; the plain content cells of column 0 have
    // them too, so title and values line up.
    cell.setLabelText("  " + title);
  } else {
    cell.defaultLabel()->setTextAlignment(gfx::TextAlignment::Right);
    cell.setLabelText(title);
  }
}

void WTGridView::matrixTableDidRenderContentCell(CMMatrixTable&, CMMatrixCellView& cell) {
  // A reused cell already has its line, and drawing again would add another on top.
  if (!cell.reused()) UIView_FrameSperator::drawSeperatorLine(cell, kSeparatorColor, 0.5, 4);
  const uint64_t row = cell.idxRow(), column = cell.idxCol();
  if (row >= responseData_.count() || column >= columnHeaderItems_.size()) return;
  const fnd::Value& record = responseData_[size_t(row)];
  const std::string value = cellValue(record, columnHeaderItems_[column]->columnFieldKey);
  cell.setBackgroundColor(gfx::Color::white());
  // Set on each pass, because a reused cell may still have the profit colour of another record.
  cell.setLabelColor(kTextColor);
  const bool top10 = top10buysell_ || top10hold_;
  if (top10) {
    const gfx::Color colour = top10Color(record["1064"]);
    cell.setLabelColor(colour);
    if (column == 0) {
      wgv::Top10::labelTop10StockName(cell)->setTextColor(colour);
      wgv::Top10::labelTop10StockCode(cell)->setTextColor(colour);
    }
  }
  if (column == 0) {
    cell.defaultLabel()->setTextAlignment(gfx::TextAlignment::Left);
    if (top10) {
      // The name and code labels take this cell over, so the default label is emptied to keep its
      // text from showing with them.
      cell.setLabelText("");
      wgv::Top10::setStockNameTopText(cell, WTDataHelper::recordText(record["1037"]));
      wgv::Top10::setStockTopCode(cell, WTDataHelper::recordText(record["1036"]));
    } else {
      cell.setLabelText("  " + value);
    }
  } else {
    cell.defaultLabel()->setTextAlignment(gfx::TextAlignment::Right);
    cell.setLabelText(value);
  }
}

void WTGridView::matrixTableDidSelectedContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  const auto row = int32_t(cell.idxRow());
  if (top10hold_) {
    // A second tap on the selected row only drops the selection; the delegate is not called.
    if (row == selectedRow_) {
      selectedRow_ = -1;
      return;
    }
    // Whatever was scrolled for an earlier panel goes back first, so the row is measured where
    // it will stand.
    resetListView(false);
    auto rows = table.contentTable();
    const double h = table.headerRowHeight();
    // Without a rows view the position is worked out from equal row heights, and the offset counts
    // as 0.
    const double r = rows ? rows->rectForRowAtIndexPath(ui::IndexPath(0, row)).origin.y : row * kRowHeight;
    double o = rows ? rows->contentOffset().y : 0;
    const double visible = rows ? rows->bounds().height() : frame().height() - h;
    const double y = frame().origin.y;
    const double bottomInTable = r + kRowHeight - o;
    if (bottomInTable + kHeaderRowHeight > visible && rows) {
      // Too low for the panel: the rows move up by the overflow, and the panel still goes just
      // below the row.
      offsetHight_ = bottomInTable + kHeaderRowHeight - visible;
      // Must follow the scroll, since the panel's position below is worked out from it. Say rows
      // are 50 high, the panel space 30, the visible height 400 and the row at 360: its bottom is
      // 410, the overflow 40, and after the move the bottom is at 370, leaving just 30.
      o += offsetHight_;
      rows->setContentOffset({rows->contentOffset().x, o});
    }
    // The row's lower edge in the coordinates of the grid's parent view: the header height and the
    // grid's own y are added, the scrolled distance is taken off.
    selectedRowHight_ = h + r + y + kRowHeight - o;
  }
  selectedRow_ = row;
  // The row is stored before the delegate is called, so getShowMessage already describes it during
  // the call. An index outside the records is not reported.
  if (selectedRow_ >= 0 && size_t(selectedRow_) < responseData_.count())
    if (auto d = delegate()) d->gridViewDidSelectRowAtIndex(*this, selectedRow_);
}

// With clear false only the scroll is undone and the selection stays, which the tap handler uses
// when it moves from one row to another.
void WTGridView::resetListView(bool clear) {
  if (offsetHight_ != 0)
    if (auto rows = listView_->contentTable()) {
      // Held at 0 because the rows may have been scrolled since: an offset of 10 less a shift of
      // 40 would land above the top. Clearing offsetHight_ afterwards keeps a second call from
      // moving the rows again.
      rows->setContentOffset({rows->contentOffset().x, std::max(0.0, rows->contentOffset().y - offsetHight_)});
      offsetHight_ = 0;
    }
  if (clear) selectedRow_ = -1;
}

std::string WTGridView::getShowMessage() {
  // Covers both -1 and an index kept from a longer page; either gives an empty text.
  if (selectedRow_ < 0 || size_t(selectedRow_) >= responseData_.count()) return "";
  const fnd::Value& record = responseData_[size_t(selectedRow_)];
  std::string text;
  for (const auto& c : columnHeaderItems_)
    text += fnd::format("%@:%@\n", c->columnFieldTitle, cellValue(record, c->columnFieldKey));
  return text;
}

// ---- scroll reports of the rows (the pull views follow them) ----

// The matrix table hands the rows' did-scroll and did-end-dragging to the strips itself.
void WTGridView::scrollViewDidScroll(ui::ScrollView&) {}

void WTGridView::scrollViewDidEndDragging(ui::ScrollView&, bool) {}

void WTGridView::scrollViewWillEndDragging(ui::ScrollView& scrollView, gfx::Point velocity, gfx::Point* target) {
  // Only the content rows drive the pull strips, so reports from another scroll view are dropped.
  // listView_ is tested first because it is empty until build has set it.
  if (listView_ && &scrollView == listView_->contentTable().get())
    wgv::Loading::loadingScrollViewWillEndDragging(scrollView, velocity, target);
}

}  // namespace yrk
