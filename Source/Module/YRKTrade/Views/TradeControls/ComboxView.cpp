/*
 * Shows one item of a string list in a text field and unfolds the whole list in a table below it.
 * Each data load computes the open frame in advance, and opening or closing then switches between
 * that frame and the normal one. The drop button's selected flag is the record of being open, so
 * the paths that close the box also clear it. The chosen row lives in selectedRow_, from which the
 * cells take their grey background.
 */
#include "ComboxView.h"

#include <algorithm>

#include "TradeArtwork.h"
#include "UIKit/Label.h"

namespace yrk {

namespace combox_view_detail {

constexpr char kCellId[] = "ComboxViewCell";
constexpr int64_t kDeleteTagBase = 1000;

}  // namespace combox_view_detail

// The table is wired here because it takes a shared pointer to the view, which does not exist
// until make_shared has returned. A box built with the constructor alone has a list without rows.
std::shared_ptr<ComboxView> ComboxView::create(const gfx::Rect& frame, bool isShowDelete) {
  auto view = std::make_shared<ComboxView>(frame, isShowDelete);
  view->listView_->setDataSource(view);
  view->listView_->setTableDelegate(view);
  return view;
}

ComboxView::ComboxView(const gfx::Rect& frame, bool isShowDelete)
    : ui::View(frame), normalFrame_(frame), showFrame_(frame), isShowDelete_(isShowDelete) {
  const double w = frame.width(), h = frame.height();
  textField_ = std::make_shared<ui::TextField>(gfx::Rect{0, 0, w, h});
  textField_->setEnabled(false);
  textField_->setKeyboardType(ui::KeyboardType::NumbersAndPunctuation);
  textField_->setTextColor(kTextColor);
  textField_->setFont(gfx::Font::systemFont(16));
  addSubview(textField_);

  imageBtn_ = std::make_shared<ui::Button>(gfx::Rect{w - 40, (h - 32) / 2, 40, 32});
  imageBtn_->setImage(TradeArtwork::image("trade_dropdown.png"));
  imageBtn_->setImage(TradeArtwork::image("trade_dropup.png"), ui::ControlState::Selected);
  imageBtn_->setImageEdgeInsets({5, 5, 5, 5});
  imageBtn_->addTarget([this](ui::Control&, const ui::Event*) { changeShowStatus(); }, ui::ControlEvents::TouchUpInside);
  addSubview(imageBtn_);

  // Starts with no height, directly below the text; reloadData gives it its size once there are
  // items.
  listView_ = std::make_shared<ui::TableView>(gfx::Rect{0, h, w, 0});
  listView_->setBounces(false);
  listView_->setSeparatorInset({0, 0, 0, 0});
  listView_->setRowHeight(kRowHeight);
  listView_->setHidden(true);
  listView_->layer()->setBorderWidth(1);
  listView_->layer()->setBorderColor(gfx::Color::fromRGB(204, 204, 204));
  listView_->setBackgroundColor(gfx::Color::white());
  listView_->registerCellClass(combox_view_detail::kCellId, [] {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, combox_view_detail::kCellId);
  });
  addSubview(listView_);
}

// Null or the current field is ignored. The new field takes over the old frame only; its font and
// colours remain its own.
void ComboxView::setTextField(const std::shared_ptr<ui::TextField>& field) {
  if (!field || field == textField_) return;
  field->setFrame(textField_->frame());
  textField_->removeFromSuperview();
  textField_ = field;
  insertSubviewBelowSubview(textField_, imageBtn_.get());
}

void ComboxView::setListData(std::vector<std::string> list) {
  listData_ = std::move(list);
  reloadData();
}

void ComboxView::reloadData() {
  selectedRow_ = 0;
  // With rows of 30, three items give 90 points; seven would need 210 and are capped at 150, so
  // the rest scroll.
  const double listHeight = std::min(kRowHeight * static_cast<double>(listData_.size()), kMaxListHeight);
  showFrame_ = normalFrame_;
  showFrame_.size.height += listHeight;
  if (extendType_ == kExtendRight) {
    // The extend mode and width are read only here for the open frame, so
    // setAotuSizeToWidthOffWidth has to come before the data is loaded.
    showFrame_.size.width += offsetWidth_;
  } else if (extendType_ == kExtendLeft) {
    showFrame_.origin.x -= offsetWidth_;
    showFrame_.size.width += offsetWidth_;
  }
  listView_->setFrame({0, normalFrame_.height(), showFrame_.width(), listHeight});
  listView_->reloadData();
  // An empty first item is treated like an empty list: the text is cleared and the table gets no
  // selection, though selectedRow_ is still 0.
  if (!listData_.empty() && !listData_.front().empty()) {
    textField_->setText(listData_.front());
    listView_->selectRowAtIndexPath(ui::IndexPath(0, 0), false, ui::TableViewScrollPosition::Top);
  } else {
    textField_->setText("");
  }
  // A closed box keeps its normal frame and picks up the new size when it next opens.
  if (isOpen()) setFrame(showFrame_);
}

void ComboxView::setSelectedRow(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= listData_.size()) return;
  selectedRow_ = row;
  textField_->setText(listData_[static_cast<size_t>(row)]);
  listView_->selectRowAtIndexPath(ui::IndexPath(0, row), false, ui::TableViewScrollPosition::Top);
  // The grey of the chosen row is painted in cellForRowAtIndexPath, so the cells must be rebuilt
  // to move it.
  listView_->reloadData();
}

void ComboxView::placeForMode(bool opened) {
  // Only the left mode moves the view's origin, so only there must the children be shifted back.
  // With the box at x 100 and offsetWidth 40, it opens at x 60 and the text moves to 40 inside it,
  // still 100 on screen.
  if (extendType_ != kExtendLeft) return;
  const double w = normalFrame_.width(), h = normalFrame_.height();
  const double shift = opened ? offsetWidth_ : 0;
  textField_->setFrame({shift, 0, w, h});
  imageBtn_->setFrame({w - 40 + shift, (h - 32) / 2, 40, 32});
}

void ComboxView::open() {
  setFrame(showFrame_);
  listView_->setHidden(false);
  placeForMode(true);
  // The open frame reaches over views below the box, which would otherwise cover the list if they
  // were added later.
  if (auto parent = superview()) parent->bringSubviewToFront(this);
}

void ComboxView::close() {
  imageBtn_->setSelected(false);
  setFrame(normalFrame_);
  listView_->setHidden(true);
  placeForMode(false);
}

void ComboxView::changeShowStatus() {
  // The flag is flipped first and then decides the direction, so open() relies on it being set
  // already.
  imageBtn_->setSelected(!imageBtn_->isSelected());
  if (imageBtn_->isSelected())
    open();
  else
    close();
}

void ComboxView::setListShowStatusNormal() { close(); }

void ComboxView::hidden() {
  imageBtn_->setSelected(false);
  setFrame(normalFrame_);
  listView_->setHidden(true);
}

void ComboxView::setListViewHidden() {
  // The check keeps the toggle from opening a list that is already closed.
  if (!listView_->isHidden()) changeShowStatus();
}

void ComboxView::setAotuSizeToWidthOffWidth(uint64_t extendType, float offsetWidth) {
  extendType_ = extendType;
  offsetWidth_ = offsetWidth;
}

void ComboxView::setBorderColor(gfx::Color color) {
  textField_->layer()->setBorderWidth(1);
  textField_->layer()->setBorderColor(color);
}

void ComboxView::setEnabled(bool on) { imageBtn_->setEnabled(on); }

void ComboxView::deleteItem(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= listData_.size()) return;
  if (auto d = delegate()) d->comboxViewDeleteRowAtIndexText(*this, row, listData_[static_cast<size_t>(row)]);
}

int64_t ComboxView::numberOfRowsInSection(ui::TableView&, int64_t) { return static_cast<int64_t>(listData_.size()); }

ui::TableViewCellPtr ComboxView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  namespace d = combox_view_detail;
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath(d::kCellId, ip);
  const auto row = static_cast<size_t>(ip.row);
  cell->textLabel()->setText(row < listData_.size() ? listData_[row] : "");
  cell->textLabel()->setFont(gfx::Font::systemFont(16));
  cell->textLabel()->setTextColor(kTextColor);
  cell->textLabel()->setAdjustsFontSizeToFitWidth(true);
  cell->setBackgroundColor(static_cast<int32_t>(row) == selectedRow_ ? kSelectedRowColor : gfx::Color::white());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // A reused cell may still hold the button of its former row, whose handler would report that old
  // row number.
  if (auto old = cell->contentView()->viewWithTag(d::kDeleteTagBase)) old->removeFromSuperview();
  if (isShowDelete_) {
    // Placed by the normal width, so the button stays at the same x when the list is wider; 6 + 18
    // + 6 fills the row height of 30.
    auto remove = std::make_shared<ui::Button>(gfx::Rect{normalFrame_.width() - 30, 6, 18, 18});
    remove->setImage(TradeArtwork::image("trade_account_delete.png"));
    remove->setTag(d::kDeleteTagBase);
    const auto r = static_cast<int32_t>(row);
    remove->addTarget([this, r](ui::Control&, const ui::Event*) { deleteItem(r); }, ui::ControlEvents::TouchUpInside);
    cell->contentView()->addSubview(remove);
  }
  return cell;
}

void ComboxView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const auto row = static_cast<int32_t>(ip.row);
  if (row < 0 || static_cast<size_t>(row) >= listData_.size()) return;
  selectedRow_ = row;
  textField_->setText(listData_[static_cast<size_t>(row)]);
  table.reloadData();
  // Closed before the delegate is told, so the delegate finds the box folded and the new row and
  // text in place.
  close();
  if (auto d = delegate()) d->comboxViewDidSelectRowAtIndex(*this, row);
}

}  // namespace yrk
