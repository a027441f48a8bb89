#include "UIKit/TableViewCell.h"

#include <algorithm>
#include <cmath>

namespace ui {

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(gfx::Rect{0, 0, 320, 44}), style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {
  contentView_ = std::make_shared<View>(bounds());
  addSubview(contentView_);
  imageView_ = std::make_shared<ImageView>();
  textLabel_ = std::make_shared<Label>();
  contentView_->addSubview(imageView_);
  contentView_->addSubview(textLabel_);
  if (style_ != TableViewCellStyle::Default) {
    detailTextLabel_ = std::make_shared<Label>();
    detailTextLabel_->setTextColor(gfx::Color::gray());
    contentView_->addSubview(detailTextLabel_);
  }
}

void TableViewCell::setSelectedBackgroundView(ViewPtr v) {
  if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
  selectedBackgroundView_ = std::move(v);
  updateSelectedBackground();
  setNeedsLayout();
}

void TableViewCell::setBackgroundView(ViewPtr v) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(v);
  if (backgroundView_) insertSubviewAtIndex(backgroundView_, 0);
  setNeedsLayout();
}

void TableViewCell::updateSelectedBackground() {
  if (!selectedBackgroundView_) return;
  const bool show = (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyle::None;
  if (show && selectedBackgroundView_->superview().get() != this) {
    insertSubviewBelowSubview(selectedBackgroundView_, contentView_.get());
    selectedBackgroundView_->setFrame(bounds());
  } else if (!show && selectedBackgroundView_->superview().get() == this) {
    selectedBackgroundView_->removeFromSuperview();
  }
}

void TableViewCell::setSelected(bool selected, bool animated) {
  selected_ = selected;
  if (animated && selectedBackgroundView_ && !selected && selectedBackgroundView_->superview().get() == this) {
    // Fade the selection out, then take the background away.
    auto bg = selectedBackgroundView_;
    std::weak_ptr<TableViewCell> weak = sharedAs<TableViewCell>();
    View::animate(0.25, [bg] { bg->setAlpha(0); }, [weak, bg](bool) {
      bg->setAlpha(1);
      if (auto self = weak.lock()) self->updateSelectedBackground();
    });
    return;
  }
  updateSelectedBackground();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
  highlighted_ = highlighted;
  updateSelectedBackground();
}

void TableViewCell::setEditing(bool editing, bool) {
  editing_ = editing;
  setNeedsLayout();
}

void TableViewCell::prepareForReuse() {
  selected_ = false;
  highlighted_ = false;
  updateSelectedBackground();
}

void TableViewCell::layoutSubviews() {
  const gfx::Rect b = bounds();
  contentView_->setFrame(b);
  constexpr double kMargin = 15;
  double x = kMargin;
  if (!imageView_->image().isNull()) {
    const gfx::Size s = imageView_->image().size();
    const double h = std::min(s.height, b.height());
    const double w = s.height > 0 ? s.width * h / s.height : 0;
    imageView_->setFrame({x, (b.height() - h) / 2, w, h});
    x += w + kMargin;
  } else {
    imageView_->setFrame({x, 0, 0, 0});
  }
  const double width = std::max(0.0, b.width() - x - kMargin);
  switch (style_) {
    case TableViewCellStyle::Default:
      textLabel_->setFrame({x, 0, width, b.height()});
      break;
    case TableViewCellStyle::Value1:
      textLabel_->setFrame({x, 0, width / 2, b.height()});
      detailTextLabel_->setTextAlignment(gfx::TextAlignment::Right);
      detailTextLabel_->setFrame({x + width / 2, 0, width / 2, b.height()});
      break;
    case TableViewCellStyle::Value2:
      textLabel_->setTextAlignment(gfx::TextAlignment::Right);
      textLabel_->setFrame({x, 0, std::min(width, 70.0), b.height()});
      detailTextLabel_->setFrame({x + std::min(width, 70.0) + 6, 0, std::max(0.0, width - 76), b.height()});
      break;
    case TableViewCellStyle::Subtitle:
    {
      const double top = std::round(b.height() * 0.55);
      textLabel_->setFrame({x, 0, width, top});
      detailTextLabel_->setFrame({x, top, width, b.height() - top});
    }
      break;
  }
  if (backgroundView_) backgroundView_->setFrame(b);
  if (selectedBackgroundView_ && selectedBackgroundView_->superview().get() == this) selectedBackgroundView_->setFrame(b);
}

}  // namespace ui
