/*
 * Derives the table's sections, rows, heights, cells and headers from the shown tab, the
 * orientation and the menu's selected block, and passes page events on to that block. A menu must
 * be set before a tab can be chosen, and a new menu clears the choice. The questions fetch the
 * block anew through content() instead of keeping it, so a change of tab or menu counts from the
 * next call. A null block is a normal state throughout: the section for the segment row and the
 * chart remains, and events end quietly.
 */
#include "YRKExtendContentTable.h"

namespace yrk {

void YRKExtendContentTable::setMenu(std::shared_ptr<StockMenuBaseExtend> menu) {
  menu_ = std::move(menu);
  // The choice belongs to the old menu. Resetting it hides any block, even when the same menu is
  // set again, until selectTab is called.
  shownTab_ = 0;
}

void YRKExtendContentTable::selectTab(int64_t tab, const std::weak_ptr<YRKExtendContentDelegate>& page) {
  if (!menu_) return;
  menu_->setSelectSegmentType(tab);
  // The menu has already been told the number by now. With tab 4 shown, selectTab(9) reaches the
  // menu but leaves shownTab_ at 4 and sets no delegate.
  if (tab < 1 || tab > 8) return;
  shownTab_ = tab;
  // Done on every valid choice, because the menu can return a block kept from an earlier one.
  if (auto block = menu_->selectSegmentObj()) block->setDelegate(page);
}

std::shared_ptr<CMextendBaseObject> YRKExtendContentTable::content() const {
  return menu_ && shownTab_ != 0 ? menu_->selectSegmentObj() : nullptr;
}

int64_t YRKExtendContentTable::numberOfSections() const {
  auto block = content();
  return (block ? block->numberOfSections() : 0) + 3;
}

int64_t YRKExtendContentTable::numberOfRows(int64_t section) const {
  if (section < kTabSection) return 0;
  auto block = content();
  const int64_t rows = block ? block->numberOfRows(section) : 0;
  // A block with 4 rows gives 5 here in portrait; without a block the chart row alone remains. In
  // landscape the block's rows drop out and only the chart counts.
  if (section == kTabSection && isChartTab()) return landscape_ ? 1 : rows + 1;
  return landscape_ ? 0 : rows;
}

bool YRKExtendContentTable::isChartRow(const ui::IndexPath& ip) const {
  return isChartTab() && ip.section == kTabSection && ip.row == 0;
}

double YRKExtendContentTable::heightForRow(const ui::IndexPath& ip) const {
  auto block = content();
  // The chart row answers 0 because its size comes from chartHeight, which the page asks for
  // separately.
  return ip.section >= kTabSection && !isChartRow(ip) && block ? block->heightForRowAtIndex(ip) : 0;
}

ui::TableViewCellPtr YRKExtendContentTable::cellForRow(ui::TableView& table, const ui::IndexPath& ip) const {
  auto block = content();
  ui::TableViewCellPtr cell = block && !isChartRow(ip) ? block->tableViewCellForRowAtIndex(table, ip) : nullptr;
  return cell ? cell : std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kEmptyCellIdentifier);
}

double YRKExtendContentTable::headerHeight(int64_t section) const {
  if (section < kTabSection || landscape_) return 0;
  auto block = content();
  const double own = block ? block->heightForSectionView(section) : 0;
  if (section > kTabSection) return own;
  // On a chart tab the block's own header is left out of both height and view. A block header of
  // 10 gives 39 on another tab but 29 here.
  return isChartTab() ? kSegmentHeight : kSegmentHeight + own;
}

ui::ViewPtr YRKExtendContentTable::headerView(int64_t section, const ui::ViewPtr& segmentRow, double width) const {
  if (section < kTabSection || landscape_) return nullptr;
  auto block = content();
  if (section > kTabSection) return block ? block->sectionHeaderView(section) : nullptr;
  if (isChartTab() || !block) return segmentRow;
  auto blockHeader = block->sectionHeaderView(section);
  // The height comes from headerHeight, so the view and the height told to the table agree.
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, width, headerHeight(section)});
  if (segmentRow) {
    segmentRow->setFrame({0, 0, width, kSegmentHeight});
    header->addSubview(segmentRow);
  }
  if (blockHeader) {
    const gfx::Rect f = blockHeader->frame();
    // The y position is set outright rather than added to, so a header view the block hands out
    // repeatedly doesn't drift downwards.
    blockHeader->setFrame({f.x(), kSegmentHeight, f.width(), f.height()});
    header->addSubview(blockHeader);
  }
  return header;
}

bool YRKExtendContentTable::didSelectRow(ui::TableView& table, const ui::IndexPath& ip) const {
  auto block = content();
  if (ip.section < kTabSection || isChartRow(ip) || !block) return false;
  block->tableViewDidSelectRowAtIndexPath(table, ip);
  return true;
}

double YRKExtendContentTable::chartHeight(double tableHeight, double rowsAbove) const {
  if (landscape_) return tableHeight;
  auto block = content();
  // For a table of 600 with 104 above and a fixed block height of 40, the chart gets 456; without
  // a block it gets 496.
  return tableHeight - rowsAbove - (block ? block->fixedHeightForSection() : 0);
}

bool YRKExtendContentTable::refresh() const {
  // The block is not called here on a chart tab. It gets its turn in chartDidRefresh, once the
  // chart is done.
  if (isChartTab()) return true;
  if (auto block = content()) block->pullRefreshContent();
  return false;
}

void YRKExtendContentTable::chartDidRefresh() const {
  if (auto block = content()) block->refreshExtendContent();
}

void YRKExtendContentTable::scrollViewDidScroll(ui::ScrollView& scrollView) const {
  auto block = content();
  if (!block) return;
  block->scrollViewDidScroll(scrollView);
  const double overscroll =
      scrollView.contentOffset().y + scrollView.bounds().height() - scrollView.contentSize().height;
  // Runs on every scroll event past the limit, not once per pull, so loadMoreData has to cope with
  // repeated calls.
  if (overscroll > kLoadMoreOverscroll) block->loadMoreData();
}

void YRKExtendContentTable::scrollViewWillBeginDragging(ui::ScrollView& scrollView) const {
  if (auto block = content()) block->scrollViewWillBeginDragging(scrollView);
}

void YRKExtendContentTable::priceDidChange() const {
  if (shownTab_ != StockMenuBaseExtend::kStockBarTab) return;
  if (auto block = content()) block->updateBullishZDData();
}

void YRKExtendContentTable::commentDidPost(const std::string& text) const {
  if (auto block = content()) block->refreshFloorListAfterSubmitTopicWithString(text);
}

void YRKExtendContentTable::memoryWarning() const {
  // Goes to the menu instead of content(), so that blocks of tabs not shown now are reached as
  // well.
  if (menu_) menu_->cleanData();
}

}  // namespace yrk
