/*
 * Draws a table whose counts, sizes, texts and colours come from a delegate. readLayout() asks for
 * the sizes and stores running edges, from which the frame height, the grid lines, the cell
 * rectangles and the row buttons are taken. Texts, colours and alignments are not stored: each
 * draw asks for them again through cellTexts(). Taps arrive through clear buttons laid over the
 * rows, which carry their row number as a tag. The delegate is held weakly and locked for each
 * use.
 */
#include "CMLatticeBaseView.h"

#include <algorithm>

#include "CMMatrixCellView.h"
#include "CommonDrawFunc.h"
#include "NSString+Util.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIImage+Util.h"

namespace yrk {

CMLatticeBaseView::CMLatticeBaseView(const gfx::Rect& frame, std::weak_ptr<CMLatticeBaseViewDelegate> delegate,
                                     bool isCanSelect)
    : ui::View(frame), delegate_(std::move(delegate)), isCanSelect_(isCanSelect) {
  // The layout comes first because the buttons are placed from its edges. The delegate is thus
  // called while the view is still being constructed, and has to be ready to answer by then.
  readLayout();
  addClickBtn();
}

CMLatticeBaseView::CMLatticeBaseView(const gfx::Rect& frame, std::weak_ptr<CMLatticeBaseViewDelegate> delegate)
    : CMLatticeBaseView(frame, std::move(delegate), false) {}

void CMLatticeBaseView::readLayout() {
  auto delegate = delegate_.lock();
  // Without a delegate the previous edges and frame stay as they are.
  if (!delegate) return;
  // Negative counts and sizes from a careless delegate read as 0, so the sums stay edges.
  row_ = std::max<int64_t>(0, delegate->latticeBaseViewRows(*this));
  colume_ = std::max<int64_t>(0, delegate->latticeBaseViewColumes(*this));
  columnsWidthArray_.clear();
  heightsArray_.clear();
  // The edge lists begin with 0 and have one entry more than there are columns or rows. Widths 50
  // and 30 give 0, 50, 80: column c runs from entry c to entry c + 1, and back() is the total, 0
  // for an empty table.
  columnWidthArray_.assign(1, 0);
  heightArray_.assign(1, 0);
  for (int64_t c = 0; c < colume_; ++c) {
    columnsWidthArray_.push_back(std::max(0.0, delegate->latticeBaseViewCellLatticeBaseViewColumnWithColumn(*this, c)));
    columnWidthArray_.push_back(columnWidthArray_.back() + columnsWidthArray_.back());
  }
  for (int64_t r = 0; r < row_; ++r) {
    heightsArray_.push_back(std::max(0.0, delegate->latticeBaseViewCellLatticeBaseViewHeightWithRow(*this, r)));
    heightArray_.push_back(heightArray_.back() + heightsArray_.back());
  }
  setBackgroundColor(matrixThemeColor(kBackgroundColorID));
  const gfx::Rect f = frame();
  // Only the height follows the rows; the width stays as given, even if the columns add up to
  // something else.
  setFrame({f.minX(), f.minY(), f.width(), heightArray_.back()});
}

void CMLatticeBaseView::reDrawView() {
  readLayout();
  setNeedsDisplay();
}

void CMLatticeBaseView::setHasVerticalSeparatorLine(bool on) {
  hasVerticalSeparatorLine_ = on;
  setNeedsDisplay();
}

// The space is taken off both sides of a cell: with 5, a column of 60 leaves 50 for its text.
void CMLatticeBaseView::setSpaceWith(double space) {
  spaceWith_ = space;
  setNeedsDisplay();
}

// An empty optional brings back the default font at the next draw.
void CMLatticeBaseView::setFont(std::optional<gfx::Font> font) {
  font_ = std::move(font);
  setNeedsDisplay();
}

void CMLatticeBaseView::addClickBtn() {
  for (const auto& v : subviews()) v->removeFromSuperview();
  if (!isCanSelect_) return;
  const double total = columnWidthArray_.back();
  // One translucent pixel serves as the pressed background, so the row's text stays visible under
  // it.
  const gfx::Image pressed = UIImage_Util::imageWithColorSizeAlpha(gfx::Color::darkGray(), {1, 1}, 0.7);
  for (int64_t r = 0; r < row_; ++r) {
    if (uint64_t(r) == noSelectIndex_) continue;
    auto button =
        std::make_shared<ui::Button>(gfx::Rect{1, heightArray_[size_t(r)], total - 2, heightsArray_[size_t(r)]});
    // The tag is the only link from a button to its row: the callback passes it to the delegate,
    // and rowButton() searches by it.
    button->setTag(r);
    button->setBackgroundColor(gfx::Color::clear());
    button->setBackgroundImage(pressed, ui::ControlState::Highlighted);
    // The button finds its lattice through its superview, so it holds no reference to it.
    UIButton_Util::bindTouchUpInsideEventCallback(*button, [](ui::Control& sender) {
      // The lattice and the delegate are both held by shared pointers during the call, so either
      // may be released by its owner from inside it.
      auto lattice = std::dynamic_pointer_cast<CMLatticeBaseView>(sender.superview());
      if (!lattice) return;
      if (auto d = lattice->delegate_.lock()) d->latticeViewDeSelectLatticeBaseViewWithRow(*lattice, sender.tag());
    });
    addSubview(button);
  }
}

std::shared_ptr<ui::Button> CMLatticeBaseView::rowButton(int64_t row) const {
  // The tag alone is not enough, as another kind of subview may carry the same number. A row
  // without a button, such as the one at noSelectIndex_, gives null.
  for (const auto& v : subviews())
    if (v->tag() == row)
      if (auto button = std::dynamic_pointer_cast<ui::Button>(v)) return button;
  return nullptr;
}

// Cells come row by row. With edges 0, 50, 80 and a space of 5, the second column's text starts at
// 55 and is 20 wide.
std::vector<CMLatticeCellText> CMLatticeBaseView::cellTexts() {
  std::vector<CMLatticeCellText> cells;
  auto delegate = delegate_.lock();
  if (!delegate || row_ == 0 || colume_ == 0) return cells;
  for (int64_t r = 0; r < row_; ++r) {
    for (int64_t c = 0; c < colume_; ++c) {
      const gfx::Rect rect{columnWidthArray_[size_t(c)] + spaceWith_, heightArray_[size_t(r)],
                           columnsWidthArray_[size_t(c)] - 2 * spaceWith_, heightsArray_[size_t(r)]};
      cells.push_back({delegate->latticeBaseViewCellTitleForLatticeBaseViewWithRowAndColumn(*this, r, c), rect,
                       delegate->latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(*this, r, c),
                       delegate->latticeViewCellLatticeBaseViewContentAlignmentWithRowAndColumn(*this, r, c)});
    }
  }
  return cells;
}

std::string CMLatticeBaseView::cellText(int64_t row, int64_t column) {
  auto delegate = delegate_.lock();
  // The range is that of the last readLayout(), so the delegate is not asked about rows it has
  // added since then.
  if (!delegate || row < 0 || row >= row_ || column < 0 || column >= colume_) return {};
  return delegate->latticeBaseViewCellTitleForLatticeBaseViewWithRowAndColumn(*this, row, column);
}

gfx::Color CMLatticeBaseView::cellColor(int64_t row, int64_t column) {
  auto delegate = delegate_.lock();
  if (!delegate || row < 0 || row >= row_ || column < 0 || column >= colume_) return gfx::Color::clear();
  return delegate->latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(*this, row, column);
}

void CMLatticeBaseView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  const gfx::Color line = matrixThemeColor(kLineColorID);
  const double totalHeight = heightArray_.back();
  ctx.save();
  CommonDrawFunc::drawRect(ctx, {1, 1, b.width() - 2, b.height() - 2}, line);
  // Only inner edges get a line, since the border rectangle stands for the outer ones: three
  // columns give lines at edges 1 and 2.
  if (hasVerticalSeparatorLine_ && colume_ >= 2)
    for (int64_t c = 1; c < colume_; ++c) {
      const double x = columnWidthArray_[size_t(c)];
      CommonDrawFunc::drawLineX1Y1X2Y2ClrWidth(ctx, x, 1, x, totalHeight - 1, line, 1);
    }
  if (row_ >= 2)
    for (int64_t r = 1; r < row_; ++r) {
      const double y = heightArray_[size_t(r)];
      CommonDrawFunc::drawLineX1Y1X2Y2ClrWidth(ctx, 1, y, b.width(), y, line, 1);
    }
  ctx.restore();
  // A lattice drawn without a font keeps the default it drew with, as callers read it back.
  if (!font_) font_ = gfx::Font::systemFont(kDefaultFontSize);
  for (const CMLatticeCellText& cell : cellTexts()) {
    // A text wider than its cell wraps onto the lines its row was measured for (the delegates
    // size rows for word-wrapped text), centred as one block; a one-line text as it always drew.
    const double wrapped = NSString_Adaptor::adaptorSizeWithFontConstrainedToSizeLineBreakMode(
                               cell.text, *font_, {cell.rect.width(), cell.rect.height()}, gfx::LineBreakMode::WordWrap)
                               .height;
    // One and a half lines separates one line from two despite small measuring differences. With a
    // line height of 14 the limit is 21: a single line of about 14 stays below it, two lines of
    // about 28 exceed it.
    if (wrapped > font_->lineHeight() * 1.5) {
      ctx.setFillColor(cell.color);
      NSString_Adaptor::adaptorDrawCenterInRect(ctx, cell.text, cell.rect, *font_, cell.color, gfx::LineBreakMode::WordWrap,
                                                cell.alignment);
      continue;
    }
    CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(ctx, cell.text, cell.rect, *font_, cell.color, true,
                                                                   cell.alignment);
  }
}

}  // namespace yrk
