/*
 * Builds one row of a table and keeps its optional parts in step with a few state flags. The
 * setters store a flag, add, drop or hide the views that depend on it, and in most cases ask for
 * layout; layoutSubviews then works out the frames again from the current flags and bounds.
 * Selection goes through updateSelectedBackground and the edit parts through updateEditingViews,
 * which can be called repeatedly without adding a view twice. The three rect methods report where
 * edit parts belong, and layoutSubviews uses two of them to decide how much room contentView gives
 * up.
 */
#include "UIKit/TableViewCell.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"
#include "UIKit/Screen.h"

namespace ui {

namespace table_view_cell_detail {

// The round control at the left of an editing row: red with a bar (delete), green with a cross
// (insert).
class EditingControlView : public View {
 public:
  // The kind is fixed at construction, so a change of editing style needs a new view;
  // setEditingStyle drops the old one for that reason.
  explicit EditingControlView(bool insert) : insert_(insert) { setUserInteractionEnabled(false); }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const gfx::Rect b = bounds();
    const double d = 22;
    // Centred in whatever size layout gives: in a 38 x 44 control the circle starts at (8, 11).
    const gfx::Rect circle{b.midX() - d / 2, b.midY() - d / 2, d, d};
    ctx.setFillColor(insert_ ? gfx::Color::fromRGBHex(0x4CD964) : gfx::Color::fromRGBHex(0xFF3B30));
    ctx.fillEllipseInRect(circle);
    ctx.setFillColor(gfx::Color::white());
    ctx.fillRect({b.midX() - 6, b.midY() - 1, 12, 2});
    if (insert_) ctx.fillRect({b.midX() - 1, b.midY() - 6, 2, 12});
  }

 private:
  bool insert_;
};

// The grip at the right of a row that can move: three grey lines.
class ReorderGripView : public View {
 public:
  ReorderGripView() { setUserInteractionEnabled(false); }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const gfx::Rect b = bounds();
    ctx.setFillColor(gfx::Color::fromRGBHex(0xC7C7CC));
    // Lines are 2 high and 5 apart, with the middle one centred: for a height of 44 they start at
    // y 16, 21 and 26.
    for (int i = -1; i <= 1; ++i) ctx.fillRect({b.midX() - 9, b.midY() + i * 5 - 1, 18, 2});
  }
};

// The disclosure indicator at the right of a row that leads on: a thin grey chevron.
class DisclosureIndicatorView : public View {
 public:
  DisclosureIndicatorView() : View(gfx::Rect{0, 0, TableViewCell::kDisclosureSize.width, TableViewCell::kDisclosureSize.height}) {
    setUserInteractionEnabled(false);
    setBackgroundColor(gfx::Color::clear());
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const gfx::Rect b = bounds();
    ctx.setStrokeColor(gfx::Color::fromRGBHex(0xC7C7CC));
    ctx.setLineWidth(2);
    ctx.setLineCap(gfx::LineCap::Round);
    ctx.setLineJoin(gfx::LineJoin::Round);
    ctx.beginPath();
    // The 1.5 inset keeps the round caps inside the bounds, since a stroke 2 wide reaches 1 beyond
    // its path. At 8 x 13 the points are (1.5, 1.5), (6.5, 6.5) and (1.5, 11.5).
    ctx.moveTo(b.minX() + 1.5, b.minY() + 1.5);
    ctx.lineTo(b.maxX() - 1.5, b.midY());
    ctx.lineTo(b.minX() + 1.5, b.maxY() - 1.5);
    ctx.strokePath();
  }
};

}  // namespace table_view_cell_detail

void TableViewCell::setAccessoryType(TableViewCellAccessoryType t) {
  accessoryType_ = t;
  // Only the disclosure indicator is drawn; the other kinds keep their room empty.
  if (t == TableViewCellAccessoryType::DisclosureIndicator) {
    // Setting the same type again keeps the existing view instead of stacking a second one.
    if (!accessoryIndicator_) {
      accessoryIndicator_ = std::make_shared<table_view_cell_detail::DisclosureIndicatorView>();
      addSubview(accessoryIndicator_);
    }
  } else if (accessoryIndicator_) {
    accessoryIndicator_->removeFromSuperview();
    accessoryIndicator_.reset();
  }
  setNeedsLayout();
}

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(gfx::Rect{0, 0, 320, 44}), style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {
  contentView_ = std::make_shared<View>(bounds());
  addSubview(contentView_);
  imageView_ = std::make_shared<ImageView>();
  textLabel_ = std::make_shared<Label>();
  contentView_->addSubview(imageView_);
  contentView_->addSubview(textLabel_);
  // style_ has no setter, and layoutSubviews uses detailTextLabel_ without a null check in every
  // style but Default, so this condition and that switch must agree.
  if (style_ != TableViewCellStyle::Default) {
    detailTextLabel_ = std::make_shared<Label>();
    detailTextLabel_->setTextColor(gfx::Color::gray());
    contentView_->addSubview(detailTextLabel_);
  }
}

void TableViewCell::setSelectedBackgroundView(ViewPtr v) {
  // The old view has to leave the tree before the member is overwritten, or it would stay in the
  // cell with nothing here pointing to it. A null argument just clears the background.
  if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
  selectedBackgroundView_ = std::move(v);
  updateSelectedBackground();
  setNeedsLayout();
}

void TableViewCell::setBackgroundView(ViewPtr v) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(v);
  // Index 0 puts it behind everything else; the selected background goes in directly below
  // contentView and so covers it.
  if (backgroundView_) insertSubviewAtIndex(backgroundView_, 0);
  setNeedsLayout();
}

void TableViewCell::updateSelectedBackground() {
  if (!selectedBackgroundView_) return;
  const bool show = (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyle::None;
  // The superview serves as the record of whether the background is showing, so a call that
  // changes nothing does nothing. When a highlighted cell is also selected, ending the highlight
  // leaves the view in place.
  if (show && selectedBackgroundView_->superview().get() != this) {
    insertSubviewBelowSubview(selectedBackgroundView_, contentView_.get());
    selectedBackgroundView_->setFrame(bounds());
  } else if (!show && selectedBackgroundView_->superview().get() == this) {
    selectedBackgroundView_->removeFromSuperview();
  }
}

void TableViewCell::setSelected(bool selected, bool animated) {
  selected_ = selected;
  // selected_ has already changed, so isSelected() reports the new state while the fade still
  // runs. Without a background on show there is nothing to fade, and the plain update below is
  // used.
  if (animated && selectedBackgroundView_ && !selected && selectedBackgroundView_->superview().get() == this) {
    // Fade the selection out, then take the background away.
    auto bg = selectedBackgroundView_;
    // A weak reference keeps the running animation from holding the cell alive.
    std::weak_ptr<TableViewCell> weak = sharedAs<TableViewCell>();
    View::animate(0.25, [bg] { bg->setAlpha(0); }, [weak, bg](bool) {
      // Alpha is restored because the same view is shown again at the next selection. The flags
      // are then read afresh, so a cell selected or highlighted again during the fade keeps its
      // background.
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
  // Leaving edit mode also closes the delete confirmation, while entering it leaves an open one
  // alone.
  if (!editing) showsDeleteConfirmation_ = false;
  updateEditingViews();
}

void TableViewCell::setShowsReorderControl(bool on) {
  showsReorderControl_ = on;
  updateEditingViews();
}

void TableViewCell::setEditingStyle(TableViewCellEditingStyle style) {
  if (style == editingStyle_) return;
  editingStyle_ = style;
  if (editingControl_) editingControl_->removeFromSuperview();
  editingControl_ = nullptr;
  updateEditingViews();
}

void TableViewCell::setShowsDeleteConfirmation(bool on) {
  showsDeleteConfirmation_ = on;
  updateEditingViews();
}

gfx::Rect TableViewCell::editingControlRect() const {
  if (!editing_ || editingStyle_ == TableViewCellEditingStyle::None) return gfx::Rect::null();
  return {0, 0, kEditingControlWidth, bounds().height()};
}

gfx::Rect TableViewCell::reorderControlRect() const {
  if (!editing_ || !showsReorderControl_) return gfx::Rect::null();
  return {bounds().width() - kReorderControlWidth, 0, kReorderControlWidth, bounds().height()};
}

gfx::Rect TableViewCell::deleteConfirmationRect() const {
  // Unlike the other two rects this does not depend on editing_, because the confirmation can also
  // be open on a row that is not being edited.
  if (!showsDeleteConfirmation_) return gfx::Rect::null();
  return {bounds().width() - kDeleteButtonWidth, 0, kDeleteButtonWidth, bounds().height()};
}

// Edit views are made on first need and afterwards only hidden, so a reused cell keeps them. Each
// call derives visibility from the flags, which means callers must set their flags first.
void TableViewCell::updateEditingViews() {
  namespace d = table_view_cell_detail;
  const bool control = editing_ && editingStyle_ != TableViewCellEditingStyle::None;
  if (control && !editingControl_) {
    editingControl_ = std::make_shared<d::EditingControlView>(editingStyle_ == TableViewCellEditingStyle::Insert);
    addSubview(editingControl_);
  }
  if (editingControl_) editingControl_->setHidden(!control);
  // The grip and the delete button share the right edge, so the grip is hidden while the
  // confirmation is open.
  const bool grip = editing_ && showsReorderControl_ && !showsDeleteConfirmation_;
  if (grip && !reorderControl_) {
    reorderControl_ = std::make_shared<d::ReorderGripView>();
    addSubview(reorderControl_);
  }
  if (reorderControl_) reorderControl_->setHidden(!grip);
  if (showsDeleteConfirmation_ && !deleteButton_) {
    deleteButton_ = std::make_shared<Label>();
    deleteButton_->setNumberOfLines(0);
    deleteButton_->setText(deleteTitle_);
    deleteButton_->setTextColor(gfx::Color::white());
    deleteButton_->setTextAlignment(gfx::TextAlignment::Center);
    deleteButton_->setBackgroundColor(gfx::Color::fromRGBHex(0xFF3B30));
    addSubview(deleteButton_);
  }
  if (deleteButton_) deleteButton_->setHidden(!showsDeleteConfirmation_);
  setNeedsLayout();
}

void TableViewCell::setDeleteConfirmationTitle(std::string title) {
  deleteTitle_ = std::move(title);
  // Before the button exists only the stored title changes; updateEditingViews reads it when it
  // makes the button.
  if (deleteButton_) deleteButton_->setText(deleteTitle_);
}

void TableViewCell::setSeparator(bool show, gfx::Color color, gfx::EdgeInsets tableInset) {
  if (!separatorView_) {
    separatorView_ = std::make_shared<View>();
    separatorView_->setUserInteractionEnabled(false);
    addSubview(separatorView_);
  }
  separatorView_->setBackgroundColor(color);
  separatorView_->setHidden(!show);
  tableSeparatorInset_ = tableInset;
  setNeedsLayout();
}

void TableViewCell::prepareForReuse() {
  // The flags are written directly, not through the virtual setters, so overrides of those do not
  // run and no fade starts. Editing state, accessory, text and image carry over to the next row.
  selected_ = false;
  highlighted_ = false;
  showsDeleteConfirmation_ = false;
  updateSelectedBackground();
  updateEditingViews();
}

void TableViewCell::layoutSubviews() {
  const gfx::Rect whole = bounds();
  // contentView makes room for the edit parts; the delete confirmation pushes it to the left.
  double left = editingControlRect().isNull() ? 0 : kEditingControlWidth;
  double right = reorderControlRect().isNull() ? 0 : kReorderControlWidth;
  double shift = 0;
  // While editing, the button's width replaces the grip's and contentView shrinks: 320 wide with a
  // delete control gives x 38 and width 320 - 38 - 74 = 208. Otherwise contentView keeps its width
  // and slides to x -74.
  if (showsDeleteConfirmation_) {
    if (editing_) right = kDeleteButtonWidth;
    else shift = -kDeleteButtonWidth;
  }
  // An accessory takes the row's right end; while editing it gives way to the edit parts.
  const bool accessory = accessoryType_ != TableViewCellAccessoryType::None && !editing_;
  if (accessory) right = std::max(right, kAccessoryWidth);
  contentView_->setFrame({left + shift, 0, std::max(0.0, whole.width() - left - right), whole.height()});
  if (accessoryIndicator_) {
    accessoryIndicator_->setHidden(!accessory);
    // The shift moves the indicator along with contentView when the confirmation opens. In a 375 x
    // 44 cell without it, the frame starts at (352, 15.5).
    accessoryIndicator_->setFrame({whole.width() - kAccessoryMargin - kDisclosureSize.width + shift,
                                   (whole.height() - kDisclosureSize.height) / 2, kDisclosureSize.width,
                                   kDisclosureSize.height});
  }
  if (editingControl_) editingControl_->setFrame({0, 0, kEditingControlWidth, whole.height()});
  if (reorderControl_) reorderControl_->setFrame(reorderControlRect().isNull() ? gfx::Rect{} : reorderControlRect());
  if (deleteButton_) {
    deleteButton_->setFrame({whole.width() - kDeleteButtonWidth, 0, kDeleteButtonWidth, whole.height()});
    // The separator may stay last, above the button. Once it is, neither this check nor the one
    // below reorders the subviews again on later layouts.
    if (subviews().back() != deleteButton_ && subviews().back() != separatorView_) bringSubviewToFront(deleteButton_.get());
  }
  if (separatorView_) {
    const gfx::EdgeInsets in = separatorInset_.value_or(tableSeparatorInset_);
    // One device pixel in points, so 0.5 at scale 2; the lower bound of 1 also prevents a division
    // by zero.
    const double hair = 1 / std::max(1.0, Screen::main().scale());
    separatorView_->setFrame({in.left, whole.height() - hair, std::max(0.0, whole.width() - in.left - in.right), hair});
    if (subviews().back() != separatorView_) bringSubviewToFront(separatorView_.get());
  }
  // Read only after contentView has its new frame, since all the label and image frames below are
  // relative to it.
  const gfx::Rect b = contentView_->bounds();
  constexpr double kMargin = 15;
  double x = kMargin;
  if (!imageView_->image().isNull()) {
    const gfx::Size s = imageView_->image().size();
    // Images are scaled down to the row height but never up: 60 x 60 in a 44 high row becomes 44 x
    // 44, and the text then starts at 15 + 44 + 15 = 74. The height check below avoids dividing by
    // zero.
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
      // The 76 in the detail width is the 70 wide text column plus the gap of 6. With 290
      // available from x 15, the detail label starts at 91 and is 214 wide.
      textLabel_->setFrame({x, 0, std::min(width, 70.0), b.height()});
      detailTextLabel_->setFrame({x + std::min(width, 70.0) + 6, 0, std::max(0.0, width - 76), b.height()});
      break;
    case TableViewCellStyle::Subtitle:
    {
      // Rounding puts the boundary on a whole point, and the detail label takes the exact rest: a
      // height of 44 splits into 24 and 20.
      const double top = std::round(b.height() * 0.55);
      textLabel_->setFrame({x, 0, width, top});
      detailTextLabel_->setFrame({x, top, width, b.height() - top});
    }
      break;
  }
  if (backgroundView_) backgroundView_->setFrame(whole);
  // While out of the tree it needs no frame, as updateSelectedBackground sets one on inserting it.
  if (selectedBackgroundView_ && selectedBackgroundView_->superview().get() == this) selectedBackgroundView_->setFrame(whole);
}

}  // namespace ui
