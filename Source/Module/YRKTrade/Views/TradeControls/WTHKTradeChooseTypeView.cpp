/*
 * Runs a drop-down whose open or folded state is held in the arrow button's selected flag, with no
 * second copy to keep in step. reloadData works out both the list's frame and the taller frame of
 * the open view; changeShowStatus and hidden then just switch between the stored frames. The
 * list's rows are drawn from listData_ and selectedRow_, so a change of choice is followed by a
 * table reload to move the grey row. Choices made by code and by tap share showEntry, but only the
 * tap path reaches the delegate.
 */
#include "WTHKTradeChooseTypeView.h"

#include <algorithm>
#include <cmath>

#include "TradeArtwork.h"
#include "TradeTextFitting.h"
#include "UIKit/Label.h"

namespace yrk {

namespace wt_hk_choose_type_view {

constexpr char kCellId[] = "HKTradeChooseTypeCell";
constexpr char kDeleteId[] = "HKTradeChooseTypeDelete";
constexpr double kTextSize = 15;

}  // namespace wt_hk_choose_type_view

namespace whctv = wt_hk_choose_type_view;

std::shared_ptr<WTHKTradeChooseTypeView> WTHKTradeChooseTypeView::initWithFrame(const gfx::Rect& frame,
                                                                                 bool isShowDelete) {
  // The wiring waits until a shared_ptr owns the view, because the table and the arrow's closure
  // are given pointers derived from it, which the constructor cannot supply.
  auto view = std::make_shared<WTHKTradeChooseTypeView>(frame, isShowDelete);
  view->listView_->setDataSource(view);
  view->listView_->setTableDelegate(view);
  std::weak_ptr<WTHKTradeChooseTypeView> weak = view;
  view->imageBtn_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto v = weak.lock()) v->changeShowStatus();
      },
      ui::ControlEvents::TouchUpInside);
  return view;
}

WTHKTradeChooseTypeView::WTHKTradeChooseTypeView(const gfx::Rect& frame, bool isShowDelete)
    : ui::View(frame), normalFrame_(frame), showFrame_(frame), isShowDelete_(isShowDelete) {
  setBackgroundColor(gfx::Color::white());
  const double w = frame.width(), h = frame.height();
  // 110 is the text width plus the arrow's 40, so the two are centred as a pair: a width of 375
  // puts the text at 132.5 and the arrow at 202.5. A width of 85 leaves 45 for the text at x 0. At
  // exactly 110 both branches would give the same frame.
  gfx::Rect textFrame{0, 0, kTextWidth, h};
  if (kTextWidth < w - 40)
    textFrame.origin.x = (w - 110) / 2;
  else
    textFrame.size.width = w - 40;
  textField_ = std::make_shared<ui::TextField>(textFrame);
  // Disabled, so the text changes only through showEntry.
  textField_->setEnabled(false);
  textField_->setFont(gfx::Font::systemFont(whctv::kTextSize));
  textField_->setTextAlignment(gfx::TextAlignment::Center);
  addSubview(textField_);

  imageBtn_ = std::make_shared<ui::Button>(gfx::Rect{textFrame.maxX(), (h - 32) / 2, 40, 30});
  imageBtn_->setImage(TradeArtwork::image("trade_dropdown.png"));
  imageBtn_->setImage(TradeArtwork::image("trade_dropup.png"), ui::ControlState::Selected);
  imageBtn_->setImageEdgeInsets({5, 5, 5, 5});
  imageBtn_->setIdentifier("HKTradeChooseTypeArrow");
  addSubview(imageBtn_);

  listView_ = std::make_shared<ui::TableView>(gfx::Rect{});
  listView_->setBounces(false);
  listView_->setSeparatorInset({0, 0, 0, 0});
  listView_->layer()->setBorderWidth(1);
  listView_->layer()->setBorderColor(gfx::Color(0.8, 0.8, 0.8));
  listView_->setBackgroundColor(gfx::Color::white());
  listView_->setHidden(true);
  listView_->registerCellClass(whctv::kCellId, [] {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, whctv::kCellId);
  });
  addSubview(listView_);
}

void WTHKTradeChooseTypeView::setListData(std::vector<std::string> entries) {
  listData_ = std::move(entries);
  reloadData();
}

// Recomputes the frames from normalFrame_ rather than from the current frame, so repeated reloads
// do not add up. A new cell height takes effect on the frames only here, so set it before the list
// data. Eight rows of 30 count as five and add 150; three rows of 12.5 add 37, not 37.5.
void WTHKTradeChooseTypeView::reloadData() {
  selectedRow_ = 0;
  showFrame_ = normalFrame_;
  const double rows = std::min<double>(static_cast<double>(listData_.size()), kVisibleRows);
  const double listHeight = std::floor(rows * cellHeight_);
  showFrame_.size.height += listHeight;
  listView_->setFrame({0, normalFrame_.height(), showFrame_.width(), listHeight});
  listView_->reloadData();
  // Without entries there is no row 0 to select below.
  if (listData_.empty()) {
    showEntry("");
    return;
  }
  showEntry(listData_.front());
  listView_->selectRowAtIndexPath(ui::IndexPath(0, 0), false, ui::TableViewScrollPosition::Top);
  listView_->setContentOffset({0, 0});
  if (isUnfolded()) setFrame(showFrame_);
}

// The negative test comes before the cast, which would turn -1 into a huge index. The list is not
// scrolled to the row, and the reload repaints the grey background.
void WTHKTradeChooseTypeView::setSelectedRow(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= listData_.size()) return;
  selectedRow_ = row;
  showEntry(listData_[static_cast<size_t>(row)]);
  listView_->selectRowAtIndexPath(ui::IndexPath(0, row), false, ui::TableViewScrollPosition::None);
  listView_->reloadData();
}

void WTHKTradeChooseTypeView::showEntry(const std::string& text) {
  // A text field does not shrink its text itself: a longer entry ("人民币账户") gets the size that
  // fits the field.
  const gfx::Font base = gfx::Font::systemFont(whctv::kTextSize);
  // Fitting starts from the base size each time, not from the field's present font; otherwise one
  // long entry would leave the shorter ones after it small.
  textField_->setFont(base.withSize(
      TradeTextFitting::fittingFontSize(text, base, {textField_->bounds().width(), 0}, 1)));
  textField_->setText(text);
}

void WTHKTradeChooseTypeView::hidden() {
  imageBtn_->setSelected(false);
  setFrame(normalFrame_);
  listView_->setHidden(true);
}

// Flips the flag first and then acts on its new value. Coming to the front when opening keeps
// later siblings from covering the part of the list that reaches beyond the folded frame.
void WTHKTradeChooseTypeView::changeShowStatus() {
  imageBtn_->setSelected(!imageBtn_->isSelected());
  if (!imageBtn_->isSelected()) {
    setFrame(normalFrame_);
    listView_->setHidden(true);
    return;
  }
  setFrame(showFrame_);
  if (auto parent = superview()) parent->bringSubviewToFront(this);
  listView_->setHidden(false);
}

// The choice, the text and the fold are all finished before the delegate is told, so a delegate
// that reads the view back sees the new row and a folded list.
void WTHKTradeChooseTypeView::pickRow(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= listData_.size()) return;
  selectedRow_ = row;
  showEntry(listData_[static_cast<size_t>(row)]);
  listView_->reloadData();
  hidden();
  if (auto d = delegate()) d->comboxViewDidSelectRowAtIndex(*this, row);
}

// The row number was captured when the cell was filled, so it is checked against the present list
// before use.
void WTHKTradeChooseTypeView::deleteRow(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= listData_.size()) return;
  if (auto d = delegate()) d->comboxViewDeleteRowAtIndexText(*this, row, listData_[static_cast<size_t>(row)]);
}

std::shared_ptr<ui::Button> WTHKTradeChooseTypeView::deleteButtonOf(ui::TableViewCell& cell) {
  for (const auto& v : cell.contentView()->subviews())
    if (v->identifier() == whctv::kDeleteId) return std::dynamic_pointer_cast<ui::Button>(v);
  return nullptr;
}

int64_t WTHKTradeChooseTypeView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(listData_.size());
}

ui::TableViewCellPtr WTHKTradeChooseTypeView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath(whctv::kCellId, ip);
  const auto row = static_cast<size_t>(ip.row);
  cell->textLabel()->setText(row < listData_.size() ? listData_[row] : "");
  cell->textLabel()->setFont(gfx::Font::systemFont(16));
  cell->textLabel()->setTextColor(kRowTextColor);
  cell->textLabel()->setAdjustsFontSizeToFitWidth(true);
  cell->setBackgroundColor(static_cast<int32_t>(row) == selectedRow_ ? kSelectedRowColor : gfx::Color::white());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // Cells are reused: a button left from an earlier fill would stay beneath the new one and carry
  // the old row number.
  if (auto old = deleteButtonOf(*cell)) old->removeFromSuperview();
  if (isShowDelete_) {
    // With a folded width of 375 and rows of 30 this is x 345, y 6, centred in the row's height.
    auto remove = std::make_shared<ui::Button>(gfx::Rect{normalFrame_.width() - 30, (cellHeight_ - 18) / 2, 18, 18});
    remove->setImage(TradeArtwork::image("trade_account_delete.png"));
    const auto r = static_cast<int32_t>(row);
    remove->setTag(r);
    remove->setIdentifier(whctv::kDeleteId);
    std::weak_ptr<WTHKTradeChooseTypeView> weak = sharedAs<WTHKTradeChooseTypeView>();
    remove->addTarget(
        [weak, r](ui::Control&, const ui::Event*) {
          if (auto v = weak.lock()) v->deleteRow(r);
        },
        ui::ControlEvents::TouchUpInside);
    cell->contentView()->addSubview(remove);
  }
  return cell;
}

}  // namespace yrk
