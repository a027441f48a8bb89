/*
 * Runs a combo box whose field shows a value without being edited and whose arrow offers a list of
 * strings. dropdown() unfolds a table under the field or, in picker mode, opens a sheet over the
 * key window; both ways end in chooseRow(), which sets the text, folds the control and tells the
 * delegate last. Parts takes the callbacks of the inner views and reaches the control through a
 * plain pointer. The arrow, a chosen row and the sheet call shared_from_this(), so a shared_ptr
 * must own the control.
 */
#include "LOGINDropDownList.h"

#include <algorithm>
#include <cmath>

#include "FloatViewsArtwork.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Application.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"
#include "UIView+Util.h"

namespace yrk {

namespace login_drop_down_list_detail {

// Marks the delete button in a cell, so that a reused cell's old button can be found and taken
// out.
constexpr int64_t kDeleteButtonTag = 4401;
constexpr double kSheetPanelHeight = 260;

}  // namespace login_drop_down_list_detail

// The text field's, the table's and the picker's delegate in one, owned by the control.
class LOGINDropDownList::Parts : public ui::TextFieldDelegate,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate,
                                 public ui::PickerViewDataSource,
                                 public ui::PickerViewDelegate {
 public:
  explicit Parts(LOGINDropDownList* owner) : o_(owner) {}
  // Called by the control's destructor. Whoever still holds this object may go on calling it: the
  // callbacks that read o_ test it first and then answer with no rows or do nothing.
  void detach() { o_ = nullptr; }

  // Text field. The field stays enabled (a disabled one greys its text out) and refuses editing
  // here instead.
  bool textFieldShouldBeginEditing(ui::TextField&) override { return false; }
  void textFieldDidBeginEditing(ui::TextField&) override {
    if (!o_) return;
    o_->setShowList(false);
    if (auto d = o_->delegate()) d->dropdownListDidBeginEditing(*o_);
  }
  void textFieldDidEndEditing(ui::TextField&) override {
    if (!o_) return;
    if (auto d = o_->delegate()) d->dropdownListDidEndEditing(*o_);
  }
  bool textFieldShouldReturn(ui::TextField& field) override {
    field.resignFirstResponder();
    return true;
  }

  // Table
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return o_ ? int64_t(o_->list_.size()) : 0; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    auto cell = table.dequeueReusableCellWithIdentifier("listviewid");
    if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "listviewid");
    if (!o_ || ip.row >= int64_t(o_->list_.size())) return cell;
    cell->textLabel()->setText(o_->list_[size_t(ip.row)]);
    cell->textLabel()->setFont(o_->textField_->font());
    cell->textLabel()->setTextAlignment(gfx::TextAlignment::Center);
    cell->textLabel()->setTextColor(gfx::Color::fromRGB(60, 60, 60));
    // Set for unselected rows too, as a reused cell still has the colour of its former row.
    cell->setBackgroundColor(ip.row == o_->selectedRow_ ? gfx::Color::fromRGB(116, 188, 255) : gfx::Color::white());
    // The old button's callback may have another row number bound into it, and the button must
    // also go when deleting has been switched off.
    if (auto old = cell->contentView()->viewWithTag(login_drop_down_list_detail::kDeleteButtonTag))
      old->removeFromSuperview();
    if (o_->showDeleteBtn_) {
      auto button = std::make_shared<ui::Button>(gfx::Rect{172, 7, 20, 20});
      button->setTag(login_drop_down_list_detail::kDeleteButtonTag);
      button->setImage(FloatViewsArtwork::image("Common", "delete.png"));
      const auto row = int32_t(ip.row);
      // Weak, so that a button does not keep this object alive. The press is only reported: taking
      // the entry out is left to the delegate, through setList.
      std::weak_ptr<Parts> weak = o_->parts_;
      UIButton_Util::bindTouchUpInsideEventCallback(*button, [weak, row](ui::Control&) {
        auto parts = weak.lock();
        if (!parts || !parts->o_ || !parts->o_->showDeleteBtn_) return;
        if (auto d = parts->o_->delegate()) d->dropdownListDidDeleteRowAtIndex(*parts->o_, row);
      });
      cell->contentView()->addSubview(button);
    }
    return cell;
  }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    if (!o_) return;
    // The delegate called from chooseRow may let go of the control; this share keeps it, and with
    // it the table, alive until the row is deselected.
    auto keep = o_->shared_from_this();
    o_->chooseRow(int32_t(ip.row));
    table.deselectRowAtIndexPath(ip, true);
  }

  // Picker
  int64_t numberOfComponentsInPickerView(ui::PickerView&) override { return 1; }
  int64_t pickerViewNumberOfRowsInComponent(ui::PickerView&, int64_t) override {
    return o_ ? int64_t(o_->list_.size()) : 0;
  }
  std::optional<std::string> pickerViewTitleForRowForComponent(ui::PickerView&, int64_t row, int64_t) override {
    if (!o_ || row < 0 || row >= int64_t(o_->list_.size())) return std::nullopt;
    return o_->list_[size_t(row)];
  }
  void pickerViewDidSelectRowInComponent(ui::PickerView&, int64_t row, int64_t) override {
    // A turn of the wheel is just noted; the choice is made by the confirm button.
    if (o_) o_->pickerRow_ = row;
  }

 private:
  LOGINDropDownList* o_;
};

LOGINDropDownList::LOGINDropDownList(const gfx::Rect& frame, int32_t type) : ui::View(frame), initType_(type) {
  setBackgroundColor(gfx::Color::clear());
  foldedFrame_ = frame;
  parts_ = std::make_shared<Parts>(this);
  const double w = frame.width(), h = frame.height();

  textField_ = std::make_shared<ui::TextField>(gfx::Rect{0, 0, w, h});
  textField_->setBorderStyle(ui::TextBorderStyle::None);
  textField_->setTextAlignment(gfx::TextAlignment::Center);
  textField_->setTextColor(gfx::Color::fromRGB(61, 61, 16));
  UIView_Util::setBorderWidth(*textField_, 1);
  UIView_Util::setBorderColor(*textField_, gfx::Color::lightGray());
  textField_->setDelegate(parts_);
  addSubview(textField_);

  // A square 2 points smaller than the control is high, ending at w - 2: for 200 x 35 it is 33 x
  // 33, from x 165 to 198, clear of the 1-point border.
  arrowButton_ = std::make_shared<ui::Button>(gfx::Rect{w - h, 1, h - 2, h - 2});
  arrowButton_->setImage(FloatViewsArtwork::image("Common", "down_htButton.png"));
  arrowButton_->setImage(FloatViewsArtwork::image("Common", "up_htButton.png"), ui::ControlState::Selected);
  enableBtnShowList(true);
  addSubview(arrowButton_);

  picker_ = std::make_shared<ui::PickerView>(gfx::Rect{0, 0, 320, 216});
  picker_->setShowsSelectionIndicator(true);
  // The picker gets plain pointers, so the destructor has to set them back to null before parts_
  // goes.
  picker_->setDataSource(parts_.get());
  picker_->setDelegate(parts_.get());
}

LOGINDropDownList::~LOGINDropDownList() {
  parts_->detach();
  picker_->setDataSource(nullptr);
  picker_->setDelegate(nullptr);
  // The sheet hangs in the window, not in this control, so it could stay on screen after the
  // control is gone.
  if (auto sheet = sheet_.lock()) sheet->removeFromSuperview();
}

void LOGINDropDownList::enableBtnShowList(bool on) {
  // The old target goes first, so switching on twice does not leave two handlers, which would open
  // and close the list with one tap.
  if (arrowConnected_ && arrowTarget_) arrowButton_->removeTarget(arrowTarget_);
  arrowTarget_ = 0;
  arrowConnected_ = on;
  if (!on) return;
  arrowTarget_ = arrowButton_->addTarget(
      [this](ui::Control&, const ui::Event*) {
        auto keep = shared_from_this();
        dropdown();
      },
      ui::ControlEvents::TouchUpInside);
}

void LOGINDropDownList::setShowDropDownBtn(bool on) {
  showDropDownBtn_ = on;
  arrowButton_->setHidden(!on);
}

void LOGINDropDownList::setDropDownListFrame(const gfx::Rect& frame) {
  setFrame(frame);
  // The list's height and both states of the control are worked out from this frame, not from
  // frame(), which is taller while the list is open.
  foldedFrame_ = frame;
}

void LOGINDropDownList::setList(std::vector<std::string> list) {
  list_ = std::move(list);
  if (listView_) listView_->reloadData();
  picker_->reloadAllComponents();
}

void LOGINDropDownList::setShowDeleteBtn(bool on) {
  showDeleteBtn_ = on;
  if (listView_) listView_->reloadData();
}

double LOGINDropDownList::listHeight() const {
  const double rows = double(std::min<int64_t>(int64_t(list_.size()), kMaxVisibleRows));
  // Rows are 5 points lower than the folded control, and at most kMaxVisibleRows count. At a
  // height of 36, three entries give 3 x 31 = 93; rounding down keeps the height whole, as 3 x
  // 30.5 = 91.5 becomes 91.
  return std::floor(rows * (foldedFrame_.height() - 5));
}

gfx::Rect LOGINDropDownList::unfoldedFrame() const {
  gfx::Rect f = foldedFrame_;
  f.size.height += listHeight();
  return f;
}

void LOGINDropDownList::buildList() {
  // The table is made at the first unfolding and then kept, so until then listView_ is null and
  // the methods that use it test for that.
  if (listBuilt_) return;
  listBuilt_ = true;
  listView_ = std::make_shared<ui::TableView>(gfx::Rect{}, ui::TableViewStyle::Plain);
  listView_->setBackgroundColor(gfx::Color::clear());
  listView_->setSeparatorColor(lineColor_);
  listView_->setSeparatorInset({});
  UIView_Util::setBorderWidth(*listView_, 1);
  UIView_Util::setBorderColor(*listView_, gfx::Color::lightGray());
  listView_->setHidden(!showList_);
  listView_->setDataSource(parts_);
  listView_->setTableDelegate(parts_);
  layoutList();
  addSubview(listView_);
}

void LOGINDropDownList::layoutList() {
  if (!listView_) return;
  const double h = foldedFrame_.height(), c = listHeight();
  // The inset by the line width leaves room for the outline from drawRect. An empty list has
  // height 0, which the inset would turn negative, hence the lower limit. The row height must
  // match the one in listHeight().
  listView_->setFrame({lineWidth_, h + lineWidth_, foldedFrame_.width() - 2 * lineWidth_, std::max(0.0, c - 2 * lineWidth_)});
  listView_->setRowHeight(h - 5);
}

void LOGINDropDownList::dropdown() {
  if (initType_ == kPickerMode) {
    if (list_.empty()) return;
    arrowButton_->setSelected(!arrowButton_->isSelected());
    openSheet();
    return;
  }
  if (listView_) listView_->reloadData();
  textField_->resignFirstResponder();
  if (showList_) {
    arrowButton_->setSelected(false);
    setShowList(false);
  } else {
    arrowButton_->setSelected(true);
    // The table has to exist before setShowList lays it out and uncovers it, and the control goes
    // in front so that its siblings do not hide the unfolded part.
    buildList();
    if (auto parent = superview()) parent->bringSubviewToFront(this);
    setShowList(true);
  }
}

void LOGINDropDownList::setShowList(bool show) {
  if (initType_ == kPickerMode) {
    pickerRow_ = selectedRow_;
    if (!list_.empty()) picker_->selectRow(selectedRow_, 0);
  }
  showList_ = show;
  layoutList();
  setFrame(show ? unfoldedFrame() : foldedFrame_);
  arrowButton_->setSelected(show);
  if (listView_) listView_->setHidden(!show);
  setNeedsDisplay();
}

void LOGINDropDownList::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (!showList_ || !listView_) return;
  ctx.setStrokeColor(lineColor_);
  ctx.setLineWidth(lineWidth_);
  ctx.strokeRect(listView_->frame());
}

void LOGINDropDownList::chooseRow(int32_t row) {
  if (row < 0 || row >= int32_t(list_.size())) return;
  selectedRow_ = row;
  // Through setContent, so that a masked control masks the chosen entry too and getContent
  // answers it.
  setContent(list_[size_t(row)]);
  arrowButton_->setSelected(false);
  setShowList(false);
  // Reported last, when the row, text and frame are settled, so the delegate sees the new state if
  // it asks the control.
  if (auto d = delegate()) d->dropdownListDidSelectRowAtIndexPath(*this, ui::IndexPath{0, row});
}

void LOGINDropDownList::openSheet() {
  auto window = ui::WindowRegistry::shared().keyWindow();
  // sheet_ is weak and the window holds the sheet, so an open sheet blocks a second one, while a
  // sheet that is gone does not.
  if (!window || sheet_.lock()) return;
  const gfx::Rect b = window->bounds();
  auto sheet = std::make_shared<ui::View>(b);
  sheet->setBackgroundColor(gfx::Color::black().withAlpha(0.4));
  sheet->setIdentifier("LOGINDropDownList.sheet");
  const double panelHeight = login_drop_down_list_detail::kSheetPanelHeight;
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, b.height() - panelHeight, b.width(), panelHeight});
  panel->setBackgroundColor(gfx::Color::fromRGB(245, 245, 245));
  picker_->setFrame({0, 0, b.width(), 216});
  // Reloaded before a row is selected, so that the wheel knows the present entries.
  picker_->reloadAllComponents();
  picker_->selectRow(selectedRow_, 0);
  pickerRow_ = selectedRow_;
  panel->addSubview(picker_);
  auto confirm = std::make_shared<ui::Button>(gfx::Rect{10, 218, b.width() - 20, 38});
  confirm->setTitle("确定");
  confirm->setTitleColor(gfx::Color::fromRGB(41, 141, 252));
  std::weak_ptr<LOGINDropDownList> weak = std::static_pointer_cast<LOGINDropDownList>(shared_from_this());
  UIButton_Util::bindTouchUpInsideEventCallback(*confirm, [weak](ui::Control&) {
    auto self = weak.lock();
    if (!self) return;
    // The wheel's own selection is the picker row, also when it was set without a turn.
    self->pickerRow_ = self->picker_->selectedRowInComponent(0);
    // Closed before the choice is reported, so a delegate that opens the sheet again is not
    // stopped by the old one. The limits below cover a list that shrank meanwhile: row 4 in a list
    // now three long becomes 2.
    self->closeSheet();
    if (!self->list_.empty()) self->chooseRow(int32_t(std::clamp<int64_t>(self->pickerRow_, 0, int64_t(self->list_.size()) - 1)));
  });
  panel->addSubview(confirm);
  sheet->addSubview(panel);
  window->addSubview(sheet);
  sheet_ = sheet;
}

void LOGINDropDownList::closeSheet() {
  if (auto sheet = sheet_.lock()) sheet->removeFromSuperview();
  sheet_.reset();
}

void LOGINDropDownList::setContent(const std::string& text) {
  strContent_ = text;
  showValue();
}

void LOGINDropDownList::showValue() {
  textField_->setText(strContent_.empty() ? std::string() : isMaskContent_ ? maskAccount(strContent_) : strContent_);
}

void LOGINDropDownList::setMaskValue(bool mask) {
  isMaskContent_ = mask;
  showValue();
  if (listView_) listView_->reloadData();
}

std::string LOGINDropDownList::maskAccount(const std::string& text) {
  // Counts UTF-16 units, not bytes, so a common Chinese character counts as one. Two units are
  // kept at each end: of ten, those at indexes 2 to 7 become stars.
  std::u16string units = fnd::text::toUtf16(text);
  if (units.size() <= 4) return text;
  for (size_t i = 2; i + 2 < units.size(); ++i) units[i] = u'*';
  return fnd::text::fromUtf16(units);
}

void LOGINDropDownList::setDefaultRow(int32_t row) {
  defaultRow_ = row;
  // Moves the highlight and the wheel's starting row, but leaves the field's text alone and tells
  // the delegate nothing.
  selectedRow_ = row;
  pickerRow_ = row;
  if (listView_) listView_->reloadData();
}

}  // namespace yrk
