/*
 * Builds one cell of a grid, with either a centred default label or small labels for a name, a
 * code and marks, above a highlight view. The small labels have no members of their own: a getter
 * searches the subviews by tag, makes the label on first use and finds the same one afterwards.
 * The setters go through these getters, so setting a text also creates its label. Marks beside the
 * name and code take their x from those labels, so the text has to be set before the mark. Taps
 * and press states go out through the delegate, and highlight changes are applied later on the
 * main queue.
 */
#include "CMMatrixCellView.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "SystemInfoFunc.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/Layer.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIImage+Util.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace cm_matrix_cell_view_detail {

const gfx::Color kBadgeOrange = gfx::Color::fromRGB(255, 162, 0);

// Sizes a one-line label to its text. The view's sizeToFit measures within the current width,
// which would keep a label made for "--" from growing to a name.
void fitToText(ui::Label& label) { label.setFrame({label.frame().origin, label.sizeThatFits({0, 0})}); }

}  // namespace cm_matrix_cell_view_detail

// The model string must match exactly, so any device other than the two named here gets the last
// value.
double matrixSizeForDevice(double plus, double six, double other) {
  const std::string model = SystemInfoFunc::deviceName();
  if (model == "iPhone7,1") return plus;
  if (model == "iPhone7,2") return six;
  return other;
}

// Without a theme, or with an id the theme does not know, the result is clear, so text in that
// colour is not visible. The theme is read at each call, so a colour already given to a view stays
// until it is set again.
gfx::Color matrixThemeColor(uint64_t colorID) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  if (!theme) return gfx::Color::clear();
  return theme->colorWithID(colorID).value_or(gfx::Color::clear());
}

// Tries sizes one point apart, from base downwards, and returns the first that fits. The floor is
// returned without being measured: with base 16 and floor 10, sizes 16 to 11 are tried, and 10 is
// the answer even if the text is still too wide.
double fittingFontSize(const std::string& text, double width, double base, double floor) {
  for (double size = base; size > floor; size -= 1)
    if (gfx::measureText(text, gfx::Font::systemFont(size)).width <= width) return size;
  return floor;
}

CMMatrixCellView::CMMatrixCellView(const gfx::Rect& frame, uint64_t col, uint64_t row)
    : ui::View(frame), idxCol_(col), idxRow_(row) {
  // Keeps other views in the window from receiving touches while this cell is being pressed, so
  // two cells are not pressed together.
  setExclusiveTouch(true);
  setClipsToBounds(true);
  highlightBackgroudView_ = std::make_shared<ui::View>(bounds());
  highlightBackgroudView_->setBackgroundColor(matrixThemeColor(17));
  highlightBackgroudView_->setHidden(true);
  highlightBackgroudView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth |
                                               ui::AutoresizingMask::FlexibleHeight);
  addSubview(highlightBackgroudView_);
}

// The tap handler needs a weak pointer to the cell, which exists only once a shared_ptr owns it.
// That is why the recogniser is added here and not in the constructor; a cell made directly has no
// tap handling.
std::shared_ptr<CMMatrixCellView> CMMatrixCellView::initWithFrame(const gfx::Rect& frame, uint64_t col, uint64_t row,
                                                                  bool disableTapGuesture) {
  auto cell = std::make_shared<CMMatrixCellView>(frame, col, row);
  if (!disableTapGuesture) {
    // The cell holds the recogniser and the recogniser holds this handler, so a strong pointer
    // would keep the cell alive for good.
    std::weak_ptr<CMMatrixCellView> weak = cell;
    auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& g) {
      if (g.state() != ui::GestureRecognizerState::Ended) return;
      auto self = weak.lock();
      if (!self) return;
      if (auto d = self->delegate()) d->matrixCellDidSelected(*self);
    });
    ui::addGestureRecognizer(*cell, tap);
  }
  return cell;
}

std::shared_ptr<CMMatrixCellView> CMMatrixCellView::initHeaderWithFrame(const gfx::Rect& frame, uint64_t col) {
  auto cell = initWithFrame(frame, col, 0);
  // Makes setLabelText start from size 16 whatever the device.
  cell->isHeader_ = true;
  return cell;
}

void CMMatrixCellView::setHighlighted(bool highlighted) {
  // The flag changes at once, while the view follows when the main queue gets to the block. Code
  // reading the flag may therefore be ahead of what is on screen.
  highlighted_ = highlighted;
  std::weak_ptr<ui::View> weakView = highlightBackgroudView_;
  fnd::DispatchQueue::mainQueue().async([weakView, highlighted] {
    auto view = weakView.lock();
    if (!view) return;
    // Starts from the opposite alpha, so the fade covers the full range whatever the view showed
    // before.
    view->setAlpha(highlighted ? 0 : 1);
    ui::View::animate(
        kHighlightDuration, [view, highlighted] { view->setAlpha(highlighted ? 1 : 0); },
        [weakView, highlighted](bool) {
          if (auto v = weakView.lock()) v->setHidden(!highlighted);
        });
  });
}

void CMMatrixCellView::setHighlighted(bool highlighted, bool animated) {
  if (animated) {
    setHighlighted(highlighted);
    return;
  }
  // shared_from_this needs a cell that is already owned by a shared_ptr, so this form cannot be
  // called from a constructor. Unlike the animated form, the flag is set inside the block and
  // keeps its old value until the main queue runs it.
  std::weak_ptr<CMMatrixCellView> weak = std::static_pointer_cast<CMMatrixCellView>(shared_from_this());
  fnd::DispatchQueue::mainQueue().async([weak, highlighted] {
    auto self = weak.lock();
    if (!self) return;
    self->highlightBackgroudView_->setAlpha(highlighted ? 1 : 0);
    self->highlighted_ = highlighted;
    self->highlightBackgroudView_->setHidden(!highlighted);
  });
}

// Made on first use, so even reading the text or colour of a fresh cell adds the label. Cells that
// use just the small labels never pay for it.
const std::shared_ptr<ui::Label>& CMMatrixCellView::defaultLabel() {
  if (!defaultLabel_) {
    defaultLabel_ = std::make_shared<ui::Label>(bounds());
    defaultLabel_->setFont(gfx::Font::systemFont(16));
    defaultLabel_->setTextColor(matrixThemeColor(206));
    defaultLabel_->setBackgroundColor(gfx::Color::clear());
    defaultLabel_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    defaultLabel_->setTextAlignment(gfx::TextAlignment::Center);
    defaultLabel_->setCenter({bounds().width() / 2, bounds().height() / 2});
    addSubview(defaultLabel_);
  }
  return defaultLabel_;
}

void CMMatrixCellView::setLabelText(const std::string& text) {
  const double base = isHeader_ ? 16 : matrixSizeForDevice(20, 19, 16);
  auto& label = defaultLabel();
  // Leaves 5 points free, so a label 80 wide fits its text into 75. The search restarts from the
  // base size on each call, so a short text after a long one becomes large again.
  label->setFont(gfx::Font::systemFont(fittingFontSize(text, label->bounds().width() - 5, base)));
  label->setText(text);
}

std::string CMMatrixCellView::labelText() { return defaultLabel()->text(); }
void CMMatrixCellView::setLabelColor(gfx::Color color) { defaultLabel()->setTextColor(color); }
gfx::Color CMMatrixCellView::labelColor() { return defaultLabel()->textColor(); }

std::shared_ptr<ui::Label> CMMatrixCellView::taggedLabel(int64_t tag) const {
  // Looks at direct subviews and stops at the first match, so the tags must differ from one
  // another and from those of other subviews. A match that is not a label gives null.
  for (const auto& v : subviews())
    if (v->tag() == tag) return std::dynamic_pointer_cast<ui::Label>(v);
  return nullptr;
}

std::shared_ptr<ui::Label> CMMatrixCellView::labelStockName() {
  auto label = taggedLabel(kTagStockName);
  if (!label) {
    label = std::make_shared<ui::Label>();
    label->setTag(kTagStockName);
    label->setText("--");
    label->setFont(gfx::Font::systemFont(matrixSizeForDevice(18, 17, 15)));
    // Fitting comes first because the next line keeps the fitted size and changes just the
    // position.
    cm_matrix_cell_view_detail::fitToText(*label);
    label->setFrame({10, 10, label->frame().width(), label->frame().height()});
    addSubview(label);
  }
  // Set on each access and not just at creation, so a label that already exists picks up the
  // current theme the next time it is used.
  label->setTextColor(matrixThemeColor(12));
  return label;
}

void CMMatrixCellView::setStockNameText(const std::string& text) {
  auto label = labelStockName();
  UILabel_Util::setFitSuperView(*label, text, matrixSizeForDevice(18, 17, 15));
  // Up to 6 UTF-16 units the label shrinks to its text, which keeps a mark placed after it close
  // by. From 7 units on the width is fixed: a cell 100 wide gives 90, which from x 10 ends at the
  // cell's right edge. A character outside the basic plane counts as 2.
  if (fnd::text::utf16Length(text) < 7) {
    cm_matrix_cell_view_detail::fitToText(*label);
  } else {
    gfx::Rect f = label->frame();
    f.size.height = label->sizeThatFits({0, 0}).height;  // the font may have changed
    f.size.width = bounds().width() - 10;
    label->setFrame(f);
  }
}

std::string CMMatrixCellView::stockNameText() { return labelStockName()->text(); }

std::shared_ptr<ui::Label> CMMatrixCellView::labelStockCode() {
  auto label = taggedLabel(kTagStockCode);
  if (!label) {
    label = std::make_shared<ui::Label>();
    label->setTag(kTagStockCode);
    label->setText("--");
    label->setFont(gfx::Font::systemFont(matrixSizeForDevice(13, 12, 12)));
    cm_matrix_cell_view_detail::fitToText(*label);
    // The code sits in the lower half: in a cell 60 high its top is at 35.
    label->setFrame({10, bounds().height() / 2 + 5, label->frame().width(), label->frame().height()});
    addSubview(label);
  }
  label->setTextColor(matrixThemeColor(208));
  return label;
}

void CMMatrixCellView::setStockCode(const std::string& text) {
  auto label = labelStockCode();
  label->setText(text);
  // The new size moves the label's right edge, from which the mark beside it takes its position.
  cm_matrix_cell_view_detail::fitToText(*label);
}

std::string CMMatrixCellView::stockCode() { return labelStockCode()->text(); }

std::shared_ptr<ui::Label> CMMatrixCellView::labelBRong() {
  auto label = taggedLabel(kTagRong);
  if (!label) {
    // The mark is centred on the name's row, so the name label must exist first and is created
    // here if needed.
    auto name = labelStockName();
    label = std::make_shared<ui::Label>(gfx::Rect{0, 0, 10, 10});
    label->setTag(kTagRong);
    label->setText("R");
    label->setFont(gfx::Font::systemFont(9));
    label->setTextAlignment(gfx::TextAlignment::Center);
    // A mark 10 wide centred at x 5 fills 0 to 10, the margin left of the name, which starts at
    // 10.
    label->setCenter({5, name->frame().y() + name->frame().height() / 2});
    label->setHidden(true);
    addSubview(label);
  }
  label->setTextColor(matrixThemeColor(20));
  label->setBackgroundColor(matrixThemeColor(11));
  return label;
}

void CMMatrixCellView::setBRong(bool on) {
  // Turning off a mark that was never made does nothing, so plain cells do not gain a hidden
  // label.
  if (on || taggedLabel(kTagRong)) labelBRong()->setHidden(!on);
}

std::shared_ptr<ui::Label> CMMatrixCellView::labelGMQ() {
  auto label = taggedLabel(kTagGMQ);
  if (!label) {
    auto code = labelStockCode();
    label = std::make_shared<ui::Label>(gfx::Rect{code->frame().maxX() + 3, bounds().height() / 2 + 5, 15, 15});
    label->setTag(kTagGMQ);
    label->setText("Q");
    label->setFont(gfx::Font::systemFont(12));
    label->setTextColor(cm_matrix_cell_view_detail::kBadgeOrange);
    label->layer()->setBorderWidth(1);
    label->layer()->setBorderColor(cm_matrix_cell_view_detail::kBadgeOrange);
    label->setBackgroundColor(gfx::Color::clear());
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setHidden(true);
    addSubview(label);
  }
  return label;
}

void CMMatrixCellView::setBGMQ(bool on) {
  if (!on && !taggedLabel(kTagGMQ)) return;
  auto label = labelGMQ();
  label->setHidden(!on);
  gfx::Rect f = label->frame();
  // Placed again on each call because the code may have changed length since the mark was made.
  // Changing the code alone does not move the mark, so call this after setStockCode.
  f.origin.x = labelStockCode()->frame().maxX() + 3;
  label->setFrame(f);
}

std::shared_ptr<ui::Label> CMMatrixCellView::labelNotice() {
  auto label = taggedLabel(kTagNotice);
  if (!label) {
    label = std::make_shared<ui::Label>();
    label->setTag(kTagNotice);
    label->setText("*");
    label->setFont(gfx::Font::systemFont(22));
    label->setTextColor(cm_matrix_cell_view_detail::kBadgeOrange);
    cm_matrix_cell_view_detail::fitToText(*label);
    label->setFrame({labelStockName()->frame().maxX() + 3, 10, label->frame().width(), label->frame().height()});
    // The getter hands out a hidden label; it takes the setter to show it.
    label->setHidden(true);
    addSubview(label);
  }
  return label;
}

void CMMatrixCellView::setBNotice(bool on) {
  // This setter creates its label even when the mark is being turned off, unlike the other two
  // mark setters.
  auto label = labelNotice();
  label->setHidden(!on);
  gfx::Rect f = label->frame();
  // Follows the right edge of the name, so it has to run after setStockNameText. A name ending at
  // x 58 puts the mark at 61.
  f.origin.x = labelStockName()->frame().maxX() + 3;
  label->setFrame(f);
}

// The highlight view must stay behind the labels, or it would cover their text while shown. With a
// single subview there is nothing to reorder.
void CMMatrixCellView::layoutSubviews() {
  // Moving a subview asks for layout again: only move it when it is not at the back already.
  if (subviewCount() > 1 && subviews().front() != highlightBackgroudView_)
    sendSubviewToBack(highlightBackgroudView_.get());
}

void CMMatrixCellView::reportStatus(int32_t status) {
  // The delegate is looked up at each report, and without one the status is dropped.
  if (auto d = delegate()) d->matrixCellDidStatusChanged(*this, status);
}

// Status 1 means a press has begun. Both an end and a cancel report 0, so a delegate that marks
// the cell as pressed can clear the mark either way.
void CMMatrixCellView::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesBegan(touches, event);
  reportStatus(1);
}

void CMMatrixCellView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesEnded(touches, event);
  reportStatus(0);
}

void CMMatrixCellView::touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesCancelled(touches, event);
  reportStatus(0);
}

std::string CMMatrixCellView::description() const {
  return "Row:" + std::to_string(idxRow_) + ",Col:" + std::to_string(idxCol_) + ", Desc:" + ui::View::description();
}

}  // namespace yrk
