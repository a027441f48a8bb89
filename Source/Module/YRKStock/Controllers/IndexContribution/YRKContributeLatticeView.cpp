/*
 * Rebuilds a table from plain child views on each redraw, pulling sizes, texts and colours from a
 * delegate held weakly. The constructor only stores its arguments, so nothing is drawn until
 * reDrawView runs. That pass also records labels and buttons in cells_ and rowButtons_, which the
 * accessors read, so they describe the latest pass. A tap goes back to the delegate as a row
 * number.
 */
#include "YRKContributeLatticeView.h"

#include <algorithm>

#include "CMMatrixCellView.h"
#include "UIControl+BlockActionInvoke.h"

namespace yrk {

namespace YRKContributeLatticeView_detail {
constexpr double kTextInset = 4;
}  // namespace YRKContributeLatticeView_detail
using YRKContributeLatticeView_detail::kTextInset;

YRKContributeLatticeView::YRKContributeLatticeView(const gfx::Rect& frame,
                                                   std::weak_ptr<YRKContributeLatticeDelegate> delegate,
                                                   bool isCanSelect)
    : ui::View(frame), delegate_(std::move(delegate)), canSelect_(isCanSelect) {}

void YRKContributeLatticeView::reDrawView() {
  // The loop walks a copy because removing a view alters the parent's own list.
  for (const auto& v : std::vector<ui::ViewPtr>(subviews())) v->removeFromSuperview();
  cells_.clear();
  rowButtons_.clear();
  auto delegate = delegate_.lock();
  // Without a delegate the table stays empty and keeps its previous frame.
  if (!delegate) return;
  const int64_t rows = delegate->latticeBaseViewRows(*this);
  const int64_t columns = delegate->latticeBaseViewColumes(*this);
  std::vector<double> widths;
  double total = 0;
  for (int64_t c = 0; c < columns; ++c) {
    widths.push_back(delegate->latticeBaseViewColumnWithColumn(*this, c));
    total += widths.back();
  }
  // Columns that add up to more than the table's width are narrowed alike to fit it.
  double space = spaceWith_;
  // Gaps lie between columns only, and the max keeps zero columns from counting as minus one gap.
  total += space * double(std::max<int64_t>(0, columns - 1));
  if (total > bounds().width() && total > 0) {
    // Two columns of 96 with a gap of 8 need 200; in a table 150 wide the scale is 0.75, giving
    // 72, 72 and a gap of 6.
    const double scale = bounds().width() / total;
    for (double& w : widths) w *= scale;
    space *= scale;
  }
  double y = 0;
  for (int64_t r = 0; r < rows; ++r) {
    const double h = delegate->latticeBaseViewHeightWithRow(*this, r);
    std::vector<std::shared_ptr<ui::Label>> line;
    double x = 0;
    for (int64_t c = 0; c < columns; ++c) {
      // The text keeps a small margin on its aligned side.
      auto label = std::make_shared<ui::Label>(
          gfx::Rect{{x + (c == 0 ? kTextInset : 0), y}, {std::max(0.0, widths[size_t(c)] - kTextInset), h}});
      label->setFont(font_);
      label->setTextAlignment(c == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right);
      label->setText(delegate->latticeBaseViewTitle(*this, r, c));
      label->setTextColor(delegate->latticeViewTitleColor(*this, r, c));
      addSubview(label);
      line.push_back(label);
      // Advances by the full column width, not the label's, so the text margins do not add up
      // across the row.
      x += widths[size_t(c)] + space;
      if (hasVerticalSeparatorLine_ && c + 1 < columns) {
        // x already stands at the next column, so half a gap back is the middle of the gap.
        auto bar = std::make_shared<ui::View>(gfx::Rect{{x - space / 2, y}, {0.5, h}});
        bar->setBackgroundColor(matrixThemeColor(209));
        addSubview(bar);
      }
    }
    auto rule = std::make_shared<ui::View>(gfx::Rect{{0, y + h - 0.5}, {bounds().width(), 0.5}});
    rule->setBackgroundColor(matrixThemeColor(209));
    addSubview(rule);
    std::shared_ptr<ui::Button> button;
    if (canSelect_ && r != noSelectIndex_) {
      button = std::make_shared<ui::Button>(gfx::Rect{{0, y}, {bounds().width(), h}});
      // The view owns the button, so a strong capture would be a cycle. shared_from_this also
      // means a selectable table must be held by a shared_ptr before it is redrawn.
      std::weak_ptr<YRKContributeLatticeView> weak = std::static_pointer_cast<YRKContributeLatticeView>(shared_from_this());
      UIButton_Util::bindTouchUpInsideEventCallback(*button, [weak, r](ui::Control&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto d = self->delegate_.lock()) d->latticeViewDeSelectRow(*self, r);
      });
      addSubview(button);
    }
    // Rows without a tap area store null, which keeps the index equal to the row number.
    rowButtons_.push_back(button);
    cells_.push_back(std::move(line));
    y += h;
  }
  // The height becomes the sum of the row heights, whatever the frame had before.
  setFrame({frame().origin, {frame().width(), y}});
  setNeedsDisplay();
}

std::string YRKContributeLatticeView::cellText(int64_t row, int64_t column) const {
  if (row < 0 || size_t(row) >= cells_.size() || column < 0 || size_t(column) >= cells_[size_t(row)].size()) return {};
  return cells_[size_t(row)][size_t(column)]->text();
}

gfx::Color YRKContributeLatticeView::cellColor(int64_t row, int64_t column) const {
  if (row < 0 || size_t(row) >= cells_.size() || column < 0 || size_t(column) >= cells_[size_t(row)].size())
    return gfx::Color::clear();
  return cells_[size_t(row)][size_t(column)]->textColor();
}

std::shared_ptr<ui::Button> YRKContributeLatticeView::rowButton(int64_t row) const {
  return row >= 0 && size_t(row) < rowButtons_.size() ? rowButtons_[size_t(row)] : nullptr;
}

}  // namespace yrk
