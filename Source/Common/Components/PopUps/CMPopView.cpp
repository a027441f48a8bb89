/*
 * Shows a bubble menu with an arrow pointing at a sender view, inside a clear container that
 * covers the window. show() adds the bubble to the container, which triggers didMoveToSuperview()
 * and layoutItems(); that step resolves targetRect_ and direction_, which show() then needs for
 * the frame and drawRect() for the outline. In direction_, 0 lets the code choose, 1 places the
 * bubble above the sender and 2 below. A tap on an item closes the bubble and reports the index,
 * while a tap on the container only closes it. KVTPopView reuses the geometry with plain centred
 * labels.
 */
#include "CMPopView.h"

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/Path.h"
#include "PopUpsTheme.h"
#include "UIImage+Util.h"
#include "UIKit/ImageView.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace pop_view_detail {

constexpr uint64_t kFillColorID = 423, kTextColorID = 424, kLineColorID = 433;
// Height kept for the arrow on top of the rows. KVTPopView::layoutItems() writes the same 10 out,
// so the two have to change together.
constexpr double kArrowArea = 10;

}  // namespace pop_view_detail

// titles is copied, not moved, because titles.size() is read in the same argument list and the
// order of evaluation there is unspecified.
CMPopView::CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double width,
                     std::vector<std::string> titles, ui::ViewPtr sender)
    : CMPopView(frame, delegate, width, 40, titles, {}, {}, 1, int(titles.size()), std::move(sender)) {}

CMPopView::CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double width, float rowHeight,
                     std::vector<std::string> titles, ui::ViewPtr sender)
    : CMPopView(frame, delegate, width, double(rowHeight), titles, {}, {}, 1, int(titles.size()), std::move(sender)) {}

CMPopView::CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double width,
                     std::vector<std::string> titles, std::vector<gfx::Image> images, ui::ViewPtr sender)
    : CMPopView(frame, delegate, width, 40, titles, std::move(images), {}, 1, int(titles.size()), std::move(sender)) {}

CMPopView::CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double columnWith,
                     std::vector<std::string> titles, std::vector<gfx::Image> images, int column, int row,
                     ui::ViewPtr sender)
    : CMPopView(frame, delegate, columnWith, 40, std::move(titles), std::move(images), {}, column, row,
                std::move(sender)) {}

CMPopView::CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double columnWith,
                     std::vector<std::string> titles, std::vector<fnd::Value> imageUrls, int column, int row,
                     ui::ViewPtr sender)
    : CMPopView(frame, delegate, columnWith, 40, std::move(titles), {}, std::move(imageUrls), column, row,
                std::move(sender)) {}

CMPopView::CMPopView(const gfx::Rect& frame, CMPopViewDelegate* delegate, double columnWith, double rowHeight,
                     std::vector<std::string> titles, std::vector<gfx::Image> images,
                     std::vector<fnd::Value> imageUrls, int column, int row, ui::ViewPtr sender)
    : View(frame),
      titles_(std::move(titles)),
      delegate_(delegate),
      targetView_(std::move(sender)),
      images_(std::move(images)),
      imageUrls_(std::move(imageUrls)) {
  isImages_ = !images_.empty();
  isImageUrls_ = !imageUrls_.empty();
  column_ = column;
  row_ = row;
  // A row height of 0 selects the default of 40.
  rowHeight_ = rowHeight == 0 ? 40 : rowHeight;
  // Rows only, without the arrow: 3 rows of 40 give 120, and show() adds the arrow's 10 to the
  // frame.
  totalHeight_ = rowHeight_ * row_;
  popWidth_ = columnWith * column_;
  setClipsToBounds(false);
  setBackgroundColor(gfx::Color::clear());
  setOpaque(false);
}

gfx::Color CMPopView::fillColor() const {
  // Looked up on each call instead of stored, so a bubble without its own colour follows the theme
  // at its next drawing.
  return fillColor_ ? *fillColor_ : popups::themeColor(pop_view_detail::kFillColorID);
}

gfx::Color CMPopView::separateLineColor() const {
  return separateLineColor_ ? *separateLineColor_ : popups::themeColor(pop_view_detail::kLineColorID);
}

double CMPopView::cellWidth() const {
  // The width of an icon cell as layoutItems() fills it: the label starts at 32 and is 68.5 wide.
  // The column width given by the caller does not enter here.
  if (isImages_ || isImageUrls_) return 100.5;
  return column_ > 0 ? popWidth_ / column_ : 0;
}

void CMPopView::didMoveToSuperview() {
  // Also called on removal, when there is no superview and nothing to lay out.
  if (superview()) layoutItems();
}

void CMPopView::resolveTarget() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  auto owner = targetView_ ? targetView_->superview() : nullptr;
  // A view's frame is in its superview's coordinates, so the superview does the conversion. A
  // sender without one contributes its frame unconverted, and no sender gives an empty rectangle.
  targetRect_ = owner ? owner->convertRectToView(targetView_->frame(), window.get())
                      : (targetView_ ? targetView_->frame() : gfx::Rect{});
}

int CMPopView::resolveDirection(bool keepRequestedBelow) const {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  const double windowHeight = window ? window->bounds().size.height : 0;
  // Measured from the sender's middle. In a window 667 high the limit is 608: a sender at y = 500,
  // 40 high, with 120 of rows needs 650 and gets the bubble above; at y = 400 it needs 550 and
  // gets it below.
  const double need = targetRect_.origin.y + targetRect_.size.height / 2 + 10 + totalHeight_;
  const double limit = windowHeight - 49 - 10;
  if (direction_ == 0) return need <= limit ? 2 : 1;
  // A requested 2 turns into 1 when the room runs out, unless the caller insists; a requested 1 is
  // returned unchecked.
  if (direction_ == 2 && !keepRequestedBelow && need >= limit) return 1;
  return direction_;
}

std::shared_ptr<ui::Button> CMPopView::makeItemButton(const gfx::Rect& cell, int index) {
  auto button = std::make_shared<ui::Button>(cell);
  button->setTag(index);
  // The bubble owns the button, so a strong capture would form a cycle and keep both alive.
  // shared_from_this() requires the bubble to be held by a shared_ptr.
  std::weak_ptr<CMPopView> weak = std::static_pointer_cast<CMPopView>(shared_from_this());
  button->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        if (auto self = weak.lock()) self->itemTapped(int(sender.tag()));
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(button);
  return button;
}

std::shared_ptr<ui::Label> CMPopView::makeItemLabel(const gfx::Rect& rect, int index) {
  auto label = std::make_shared<ui::Label>(rect);
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setFont(gfx::Font::systemFont(13));
  label->setAdjustsFontSizeToFitWidth(true);
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextColor(popups::themeColor(pop_view_detail::kTextColorID, gfx::Color::black()));
  // The index must be below titles_.size(); eachItemCell() skips cells beyond that.
  label->setText(titles_[size_t(index)]);
  return label;
}

void CMPopView::layoutItems() {
  for (const auto& v : subviews()) v->removeFromSuperview();
  resolveTarget();
  // The resolved value replaces the request, and drawRect() and show() rely on finding it here.
  direction_ = resolveDirection(false);
  const double top = direction_ == 2 ? pop_view_detail::kArrowArea : 0;
  const bool icons = isImages_ || isImageUrls_;
  eachItemCell(top, cellWidth(), [&](int i, const gfx::Rect& cell) {
    makeItemButton(cell, i);
    // True from the delegate leaves out the standard icon and label; the button is already in
    // place, so the item still takes taps.
    if (delegate_ && delegate_->popViewCellItemAtIndex(*this, i)) return;
    if (icons) {
      auto icon = std::make_shared<ui::ImageView>(gfx::Rect{cell.origin.x + 7, cell.origin.y + 10, 20, 20});
      // An index past the end of the images, or a URL value that is not a non-empty string, leaves
      // the icon view empty.
      if (isImages_ && size_t(i) < images_.size()) {
        icon->setImage(images_[size_t(i)]);
      } else if (isImageUrls_ && size_t(i) < imageUrls_.size() && imageUrls_[size_t(i)].isString() &&
                 !imageUrls_[size_t(i)].str().empty()) {
        UIImageView_Util::setImageWithUrlString(icon, imageUrls_[size_t(i)].str());
      }
      addSubview(icon);
    }
    auto label = makeItemLabel(
        icons ? gfx::Rect{cell.origin.x + 32, cell.origin.y, 68.5, rowHeight_} : cell, i);
    // Called before the label is added, so the delegate can restyle it first.
    if (delegate_) delegate_->popViewCellLableAtIndex(*label, i);
    addSubview(label);
  });
  setNeedsDisplay();
}

void CMPopView::eachItemCell(double top, double w, const std::function<void(int, const gfx::Rect&)>& fn) {
  // Row by row, and within a row column by column; items are numbered down the columns.
  for (int r = 0; r < row_; ++r) {
    for (int c = 0; c < column_; ++c) {
      // With 3 rows and 2 columns, row 1 of column 1 is item 1 * 3 + 1 = 4. With only 5 titles the
      // last cell, item 5, is skipped.
      const int i = c * row_ + r;
      if (i < 0 || size_t(i) >= titles_.size()) continue;
      fn(i, gfx::Rect{c * w, top + r * rowHeight_, w, rowHeight_});
    }
  }
}

void CMPopView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double top = direction_ == 2 ? pop_view_detail::kArrowArea : 0;
  const double w = popWidth_, h = totalHeight_, rad = 6;
  // offsetX_ moves the arrow away from the bubble's middle when show() had to push the bubble back
  // inside the window.
  const double mid = w / 2 + offsetX_;
  gfx::Path path;
  // The path starts halfway down the left edge and runs clockwise, so the top arrow goes left to
  // right and the bottom one right to left.
  path.moveTo({0, top + h / 2});
  path.addArcToPoint({0, top}, {rad, top}, rad);
  if (direction_ == 2) {
    path.lineTo({mid - 5, top});
    path.lineTo({mid, 3});
    path.lineTo({mid + 5, top});
  }
  path.addArcToPoint({w, top}, {w, top + rad}, rad);
  path.addArcToPoint({w, top + h}, {w - rad, top + h}, rad);
  if (direction_ == 1) {
    // Here top is 0, so h is the lower edge and the tip at h + 7 stays within the arrow's 10.
    path.lineTo({mid + 5, h});
    path.lineTo({mid, h + 7});
    path.lineTo({mid - 5, h});
  }
  path.addArcToPoint({0, top + h}, {0, top + h - rad}, rad);
  path.closePath();
  ctx.setFillColor(drawFillColor());
  // The outline takes the theme's line colour; drawLineColor() applies only to the separators
  // below.
  ctx.setStrokeColor(popups::themeColor(pop_view_detail::kLineColorID));
  ctx.setLineWidth(1);
  ctx.fillPath(path);
  ctx.strokePath(path);

  ctx.setStrokeColor(drawLineColor());
  ctx.setLineWidth(0.5);
  for (int r = 0; r + 1 < row_; ++r) {
    const double y = top + (r + 1) * rowHeight_;
    const gfx::Point pts[] = {{0, y}, {w, y}};
    ctx.strokeLineSegments(pts);
  }
  const double cw = cellWidth();
  for (int k = 1; k < column_; ++k) {
    // Line k is drawn only if the column to its left has an item. With 4 rows, 3 columns and 4
    // titles, k = 1 tests item 0 and draws, while k = 2 tests item 4 and skips.
    if (size_t((k - 1) * row_) >= titles_.size()) continue;
    const gfx::Point pts[] = {{k * cw, top}, {k * cw, top + h}};
    ctx.strokeLineSegments(pts);
  }
}

void CMPopView::show() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  const gfx::Rect wb = window->bounds();
  auto container = std::make_shared<ui::View>(wb);
  container->setBackgroundColor(gfx::Color::clear());
  container->setTag(kContainerTag);
  container_ = container;
  auto self = std::static_pointer_cast<CMPopView>(shared_from_this());
  container->addSubview(self);
  window->addSubview(container);
  // The container owns both the recognizer and the bubble, so the closure holds the bubble weakly
  // to avoid a cycle.
  std::weak_ptr<CMPopView> weak = self;
  ui::addGestureRecognizer(*container, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto s = weak.lock()) s->dismiss();
                           }));
  // Cleared so that a bubble dismissed earlier can be shown and dismissed again.
  beingDisappear_ = false;

  const double senderMid = targetRect_.midX();
  // The arrow stays on the sender's middle in each branch. With window width 375 and bubble width
  // 200, a sender at 60 gives x = -40, so x becomes 1, offsetX_ -41 and the arrow lands at 1 + 100
  // - 41 = 60. A sender at 340 gives x = 174, offsetX_ 66 and the arrow at 174 + 100 + 66 = 340.
  double x = senderMid - popWidth_ / 2;
  if (x > 0 && x + popWidth_ < wb.size.width) {
    offsetX_ = 0;
  } else if (x <= 0) {
    offsetX_ = x - 1;
    x = 1;
  } else {
    x = wb.size.width - popWidth_ - 1;
    offsetX_ = senderMid - (wb.size.width - popWidth_ / 2 - 1);
  }
  const double y = direction_ == 1 ? targetRect_.origin.y - totalHeight_ - pop_view_detail::kArrowArea
                                   : targetRect_.maxY();
  // The anchor lies on the edge next to the sender, so the bubble unfolds from there. It is set
  // before the frame because changing it moves a layer that is already placed.
  layer()->setAnchorPoint(direction_ == 1 ? gfx::Point{0, 1} : gfx::Point{0.5, 0});
  setFrame({x, y, popWidth_, totalHeight_ + pop_view_detail::kArrowArea});
  setNeedsDisplay();
  // The flattened start state is applied without animation, so the next call animates only the
  // growth back to full height.
  ui::View::performWithoutAnimation([this] { setTransform(gfx::AffineTransform::scale(1, 0.001)); });
  ui::View::animate(0.2, 0, ui::ViewAnimationOptions::None,
                    [this] { setTransform(gfx::AffineTransform::identity()); });
}

void CMPopView::dismiss(bool animated) {
  // A second request during the closing animation is dropped, so the delegate hears of one
  // dismissal once.
  if (beingDisappear_) return;
  beingDisappear_ = true;
  // Removing the container may release the last other reference, and finish still needs the bubble
  // for the delegate call.
  auto self = std::static_pointer_cast<CMPopView>(shared_from_this());
  auto finish = [self] {
    // The container this bubble was shown in, not the window's first view of that tag: with two
    // bubbles open, closing one must not take the other's container away.
    if (auto container = self->container_.lock()) container->removeFromSuperview();
    if (self->delegate_) self->delegate_->popViewWillHidden(*self);
  };
  if (!animated) {
    finish();
    return;
  }
  ui::View::animate(0.1, 0, ui::ViewAnimationOptions::None,
                    [this] { setTransform(gfx::AffineTransform::scale(1, 0.001)); },
                    [finish](bool) { finish(); });
}

void CMPopView::itemTapped(int index) {
  // Keeps the bubble alive past dismiss(), since delegate_ and *this are used after the container
  // is gone.
  auto self = std::static_pointer_cast<CMPopView>(shared_from_this());
  // Closing without animation runs finish at once, so popViewWillHidden normally reaches the
  // delegate before the selection does.
  dismiss(false);
  if (delegate_) delegate_->popViewDidSelectRowAtIndex(*this, index);
}

// ------------------------------------------------------------------ KVTPopView

KVTPopView::KVTPopView(const gfx::Rect& frame, double colWidth, double rowHeight, std::vector<std::string> titleArray,
                       int column, int row, ui::ViewPtr sender)
    : CMPopView(frame, nullptr, colWidth, rowHeight, std::move(titleArray), {}, {}, column, row, std::move(sender)) {}

void KVTPopView::layoutItems() {
  for (const auto& v : subviews()) v->removeFromSuperview();
  resolveTarget();
  // True keeps a requested 2 even where the room is short; 0 is still resolved by the space
  // available.
  direction_ = resolveDirection(true);
  const double top = direction_ == 2 ? 10 : 0;
  eachItemCell(top, cellWidth(), [&](int i, const gfx::Rect& cell) {
    makeItemButton(cell, i);
    // No delegate is asked about cells or labels here, and no icons are made.
    auto label = makeItemLabel(cell, i);
    label->setTextAlignment(gfx::TextAlignment::Center);
    addSubview(label);
  });
  setNeedsDisplay();
}

// Falls back to 100.5 if either value is 0, which also avoids dividing by zero.
double KVTPopView::cellWidth() const { return popWidth_ == 0 || column_ == 0 ? 100.5 : popWidth_ / column_; }

// Both colours come straight from the theme, so fillColor_ and separateLineColor_ have no effect
// on this class's drawing.
gfx::Color KVTPopView::drawFillColor() const { return popups::themeColor(423); }
gfx::Color KVTPopView::drawLineColor() const { return popups::themeColor(433); }

}  // namespace yrk
