/*
 * Shows the chosen item in a box and opens a table of choices under it. A tap on the button goes
 * through dropdown to setShowList, which swaps the view's frame between oldFrame_, the closed box,
 * and newFrame_, the box plus the list. layoutList derives newFrame_ from oldFrame_ and the items
 * held at that moment, so setShowList runs it first. A picked row updates selectedRow_ and the
 * text, closes the list and then goes to the delegate.
 */
#include "EntrustDropDownList.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"
#include "TradeArtwork.h"
#include "UIKit/Label.h"

namespace yrk {

namespace entrust_drop_down_list_detail {

constexpr char kCellId[] = "EntrustDropDownListCell";
constexpr gfx::Color kTextColor = gfx::Color::fromRGB(84, 79, 86);

}  // namespace entrust_drop_down_list_detail

std::shared_ptr<EntrustDropDownList> EntrustDropDownList::create(const gfx::Rect& frame) {
  auto view = std::make_shared<EntrustDropDownList>(frame);
  // The delegate is passed as a shared pointer to the view, which exists once make_shared has
  // returned, so this step can't move into the constructor.
  view->textField_->setDelegate(view);
  return view;
}

EntrustDropDownList::EntrustDropDownList(const gfx::Rect& frame) : ui::View(frame), oldFrame_(frame), newFrame_(frame) {
  setBackgroundColor(gfx::Color::white());
  drawView();
}

void EntrustDropDownList::drawView() {
  const double w = oldFrame_.width(), h = oldFrame_.height();
  textField_ = std::make_shared<ui::TextField>(gfx::Rect{0, 0, w, h});
  textField_->setEnabled(false);
  textField_->setKeyboardType(ui::KeyboardType::NumbersAndPunctuation);
  textField_->setFont(gfx::Font::systemFont(16));
  textField_->setTextColor(entrust_drop_down_list_detail::kTextColor);
  addSubview(textField_);
  dropDownBtn_ = std::make_shared<ui::Button>(gfx::Rect{w - h, 1, h, h});
  dropDownBtn_->setImage(TradeArtwork::image("trade_dropdown.png"));
  dropDownBtn_->setImage(TradeArtwork::image("trade_dropup.png"), ui::ControlState::Selected);
  dropDownBtn_->setImageEdgeInsets({2, 0, 2, 0});
  dropDownBtn_->addTarget([this](ui::Control&, const ui::Event*) { dropdown(); }, ui::ControlEvents::TouchUpInside);
  addSubview(dropDownBtn_);
}

// With a closed height of 30, three items give 3 x 25 = 75 and twenty items stop at 16 x 25 = 400.
// A fractional result loses its fraction: height 30.5 and three items give 76, not 76.5. An empty
// list gives 0.
double EntrustDropDownList::listHeight() const {
  return std::trunc(static_cast<double>(std::min(list_.size(), kMaxVisibleRows)) * (oldFrame_.height() - 5));
}

void EntrustDropDownList::layoutList() {
  const double h = listHeight();
  newFrame_ = oldFrame_;
  newFrame_.size.height += h;
  // Before the first opening there is no table to place. The inset leaves room for the outline of
  // drawRect: a 200 x 30 box with three items and lineWidth_ 1 puts the table at {1, 31, 198, 73},
  // ending at 104 in a view 105 high.
  if (listView_)
    listView_->setFrame({lineWidth_, lineWidth_ + oldFrame_.height(), oldFrame_.width() - 2 * lineWidth_,
                         h - 2 * lineWidth_});
}

void EntrustDropDownList::drawList() {
  listView_ = std::make_shared<ui::TableView>();
  listView_->setBackgroundColor(gfx::Color::clear());
  listView_->setSeparatorColor(lineColor_);
  listView_->setSeparatorInset({0, 0, 0, 0});
  listView_->layer()->setBorderWidth(1);
  listView_->layer()->setBorderColor(gfx::Color::lightGray());
  listView_->setRowHeight(oldFrame_.height() - 5);
  listView_->setHidden(true);
  listView_->registerCellClass(entrust_drop_down_list_detail::kCellId, [] {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, entrust_drop_down_list_detail::kCellId);
  });
  // shared_from_this needs a shared owner, so the table can't be built from the constructor.
  auto self = std::dynamic_pointer_cast<EntrustDropDownList>(shared_from_this());
  listView_->setDataSource(self);
  listView_->setTableDelegate(self);
  addSubview(listView_);
  isDrawList_ = true;
  // The layoutList call in setShowList may have run before the table existed, so the new table
  // gets its frame here.
  layoutList();
}

void EntrustDropDownList::setShowList(bool show) {
  layoutList();
  showList_ = show;
  if (show) {
    if (!isDrawList_) drawList();
    setFrame(newFrame_);
    dropDownBtn_->setSelected(true);
    // setDropDownListFrame may have changed the closed height since the table was built. The
    // reload then picks up items given to setList, which just stores them.
    listView_->setRowHeight(oldFrame_.height() - 5);
    listView_->reloadData();
  } else {
    setFrame(oldFrame_);
    dropDownBtn_->setSelected(false);
  }
  // Closing before the first opening finds no table.
  if (listView_) listView_->setHidden(!show);
  setNeedsDisplay();
}

void EntrustDropDownList::dropdown() {
  textField_->resignFirstResponder();
  if (showList_) {
    dropDownBtn_->setSelected(false);
    setShowList(false);
    return;
  }
  dropDownBtn_->setSelected(true);
  if (!isDrawList_) drawList();
  // The grown frame can cover siblings below the box, so the view moves above them before it
  // opens.
  if (auto parent = superview()) parent->bringSubviewToFront(this);
  setShowList(true);
}

void EntrustDropDownList::resetStatus() {
  textField_->resignFirstResponder();
  // A closed view skips setShowList and so keeps its current frame.
  if (showList_) setShowList(false);
  dropDownBtn_->setSelected(false);
}

void EntrustDropDownList::setDropDownListFrame(const gfx::Rect& frame) {
  setFrame(frame);
  // setShowList(false) restores oldFrame_, so without this line the next closing would undo the
  // move.
  oldFrame_ = frame;
  layoutList();
}

void EntrustDropDownList::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ui::View::drawRect(ctx, rect);
  if (!showList_ || !listView_) return;
  ctx.setStrokeColor(lineColor_);
  ctx.setLineWidth(lineWidth_);
  ctx.strokeRect(listView_->frame());
}

int64_t EntrustDropDownList::numberOfRowsInSection(ui::TableView&, int64_t) { return static_cast<int64_t>(list_.size()); }

ui::TableViewCellPtr EntrustDropDownList::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  namespace d = entrust_drop_down_list_detail;
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath(d::kCellId, ip);
  const auto row = static_cast<size_t>(ip.row);
  // A negative row becomes a huge size_t and also shows an empty text.
  cell->textLabel()->setText(row < list_.size() ? list_[row] : "");
  cell->textLabel()->setFont(textField_->font());
  cell->textLabel()->setTextAlignment(gfx::TextAlignment::Left);
  cell->textLabel()->setTextColor(d::kTextColor);
  cell->setBackgroundColor(static_cast<int32_t>(ip.row) == selectedRow_ ? gfx::Color::fromRGB(238, 238, 238)
                                                                         : gfx::Color::white());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::Blue);
  return cell;
}

void EntrustDropDownList::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  selectedRow_ = static_cast<int32_t>(ip.row);
  const auto row = static_cast<size_t>(ip.row);
  textField_->setText(row < list_.size() ? list_[row] : "");
  dropDownBtn_->setSelected(false);
  // The list closes before the delegate is told, so the delegate already sees the closed frame,
  // the new text and the new selectedRow_.
  setShowList(false);
  if (auto d = delegate()) d->dropdownListDidSelectRowAtIndexPath(*this, ip);
}

}  // namespace yrk
