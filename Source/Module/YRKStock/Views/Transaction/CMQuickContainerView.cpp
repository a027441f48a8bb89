/*
 * Shows a fixed set of reply texts in a table and passes the chosen one to a weakly held delegate.
 * The view is its own data source and table delegate, so it has to be owned by a shared pointer
 * before the table is wired up. That is why initWithFrame constructs first and calls build
 * afterwards; the constructor alone fills the texts but makes no table.
 */
#include "CMQuickContainerView.h"

#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTUIUtil.h"

namespace yrk {

const std::array<const char*, 5>& CMQuickContainerView::quickReplies() {
  static const std::array<const char*, 5> replies = {
      "说的太好了，顶一下！", "路过，我就打个酱油", "涨涨涨涨，老天保佑这只股票", "开玩笑，大家不要相信。",
      "好像有道理，可否详细解释一下？"};
  return replies;
}

CMQuickContainerView::CMQuickContainerView(const gfx::Rect& frame) : ui::View(frame) {
  for (const char* text : quickReplies()) listArray_.emplace_back(text);
}

std::shared_ptr<CMQuickContainerView> CMQuickContainerView::initWithFrame(
    const gfx::Rect& frame, const std::shared_ptr<CMQuickContainerViewDelegate>& delegate) {
  auto view = std::make_shared<CMQuickContainerView>(frame);
  view->delegate_ = delegate;
  view->build();
  return view;
}

// Five rows of 40 points fill the 200 point list exactly, so a sixth text would have to be
// scrolled to.
void CMQuickContainerView::build() {
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, bounds().width(), kListHeight});
  tableView_->setIdentifier("quick-reply-list");
  tableView_->setBackgroundColor(YRKLTUIUtil::colorWithHexStr("f7f9fb"));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(kRowHeight);
  tableView_->setDataSource(sharedAs<CMQuickContainerView>());
  tableView_->setTableDelegate(sharedAs<CMQuickContainerView>());
  addSubview(tableView_);
  setBackgroundColor(YRKLTUIUtil::colorWithHexStr("f7f9fb"));
}

void CMQuickContainerView::layoutSubviews() {
  ui::View::layoutSubviews();
  // The table is missing until build has run. Its height stays fixed whatever the height of the
  // view; only the width follows.
  if (tableView_) tableView_->setFrame({0, 0, bounds().width(), kListHeight});
}

int64_t CMQuickContainerView::numberOfRowsInSection(ui::TableView&, int64_t) { return int64_t(listArray_.size()); }

ui::TableViewCellPtr CMQuickContainerView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
  const double w = table.bounds().width();
  // Label and line take the table's width at the moment the cell is made; a reused cell gets only
  // a new text.
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kCellIdentifier);
    cell->setBackgroundColor(gfx::Color::clear());
    auto selected = std::make_shared<ui::View>();
    selected->setBackgroundColor(YRKLTUIUtil::colorWithHexStr("e0e0e0"));
    cell->setSelectedBackgroundView(selected);
    auto label = std::make_shared<ui::Label>(gfx::Rect{30, 0, w - 30, kRowHeight});
    label->setTag(kLabelTag);
    label->setBackgroundColor(gfx::Color::clear());
    label->setTextColor(YRKLTUIUtil::colorWithHexStr("0b0c0f"));
    cell->contentView()->addSubview(label);
    auto line = std::make_shared<ui::View>(gfx::Rect{0, 39.5, w, 0.5});
    line->setBackgroundColor(YRKLTUIUtil::colorWithHexStr("c3c3c5"));
    cell->contentView()->addSubview(line);
  }
  if (auto label = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(kLabelTag))) {
    const size_t row = size_t(ip.row);
    // A row outside the list gives a blank label. A negative row turns into a huge size_t and
    // fails the same test.
    label->setText(row < listArray_.size() ? listArray_[row] : std::string());
  }
  return cell;
}

void CMQuickContainerView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // Deselecting comes first, so the highlight goes away even when the row is out of range or the
  // delegate is gone.
  table.deselectRowAtIndexPath(ip, true);
  const size_t row = size_t(ip.row);
  if (row >= listArray_.size()) return;
  if (auto d = delegate_.lock()) d->quickContainerViewComment(listArray_[row]);
}

}  // namespace yrk
