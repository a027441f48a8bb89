/*
 * Lays out, shows and closes a grid popover with an arrow, and adds two small button classes.
 * show() turns the public properties into a frame, builds buttons for the titles that fit the grid
 * and hangs the popover in an overlay; drawRect then paints panel and arrow from the geometry
 * stored on the way. Properties that shape the layout or the cells therefore have to be set before
 * show(). A cell tap or a touch on the overlay ends in dismiss(), while removeAllPopoverView()
 * takes the overlay away at once.
 */
#include "YRKPopoverView.h"

#include <algorithm>

#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "PopUpsTheme.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace yrk {

namespace popover_view_detail {

// The overlay of the popover on screen; there is one at most in the whole application.
std::weak_ptr<CMTouchCatchView>& currentOverlay() {
  // Weak, so that this pointer does not keep a removed overlay alive. It is handed out by
  // reference because show() and removeAllPopoverView() assign to it.
  static std::weak_ptr<CMTouchCatchView> overlay;
  return overlay;
}

}  // namespace popover_view_detail

// ------------------------------------------------------------------ cells

void YRKPopoverCellStyle1::layoutSubviews() {
  ui::Button::layoutSubviews();
  const gfx::Size icon = currentImage().isNull() ? gfx::Size{0, 0} : currentImage().size();
  const gfx::Size box = bounds().size;
  imageView()->setFrame({5, (box.height - icon.height) / 2, icon.width, icon.height});
  // The title takes what is left of the icon: with a 16-wide icon in a 70-wide cell it starts at
  // 26 and is 44 wide. A cell too narrow for both gives width 0, not a negative one.
  titleLabel()->setFrame({icon.width + 10, 0, std::max(0.0, box.width - icon.width - 10), box.height});
}

void YRKPopoverCellStyle2::layoutSubviews() {
  ui::Button::layoutSubviews();
  const gfx::Size icon = currentImage().isNull() ? gfx::Size{0, 0} : currentImage().size();
  const gfx::Size box = bounds().size;
  imageView()->setFrame({(box.width - icon.width) / 2, 5, icon.width, icon.height});
  // Five points stay free above the icon and below the title: a 16-high icon in a 50-high cell
  // ends at 21, and the title runs from there to 45.
  titleLabel()->setFrame({0, icon.height + 5, box.width, std::max(0.0, box.height - icon.height - 10)});
  titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
}

// ------------------------------------------------------------------ YRKPopoverView

YRKPopoverView::YRKPopoverView(gfx::Size cellSize_, gfx::Size arrowSize_, gfx::Point arrowPosition_,
                               const std::shared_ptr<ui::View>& relativeView, int64_t rowCount_,
                               int64_t columnCount_)
    : View(gfx::Rect{}) {
  cellSize = cellSize_;
  arrowSize = arrowSize_;
  arrowPosition = arrowPosition_;
  relativeView_ = relativeView;
  rowCount = rowCount_;
  columnCount = columnCount_;
  setBackgroundColor(gfx::Color::clear());
  setOpaque(false);
  setClipsToBounds(true);
}

// Places the panel centred on the arrow point, pushes it back inside the relative view, then moves
// the tip by the same shift so that it still meets the point. makeCells() and drawRect() depend on
// the two members set here.
gfx::Rect YRKPopoverView::computeFrame() {
  const bool gaps = separatorWidth > 0;
  // Separators lie only between cells: three 70-wide columns with 1-point separators give 210 + 2
  // = 212.
  const double w = double(columnCount) * cellSize.width +
                   (gaps && columnCount >= 2 ? double(columnCount - 1) * separatorWidth : 0);
  const double h = double(rowCount) * cellSize.height +
                   (gaps && rowCount >= 2 ? double(rowCount - 1) * separatorWidth : 0);
  gfx::Rect frame;
  if (direction == 0) {
    contentRect_ = {0, 0, w, h};
    frame = {arrowPosition.x - w / 2, arrowPosition.y - (h + arrowSize.height), w, h + arrowSize.height};
  } else if (direction == 1) {
    contentRect_ = {0, arrowSize.height, w, h};
    frame = {arrowPosition.x - w / 2, arrowPosition.y, w, h + arrowSize.height};
  } else {
    contentRect_ = {};
    return {};
  }
  double shift = 0;
  const gfx::Rect area = relativeView() ? relativeView()->bounds() : gfx::Rect{};
  // For a point at x = 10 and a width of 212 the frame would start at -96, so shift is -97 and the
  // frame starts at 1. The left edge is tested first and wins when the panel is too wide for both.
  if (frame.origin.x < 1) {
    shift = frame.origin.x - 1;
    frame.origin.x = 1;
  } else if (frame.maxX() > area.maxX() - 1) {
    shift = frame.maxX() - (area.maxX() - 1);
    frame.origin.x -= shift;
  }
  // The tip stays half an arrow plus the corner radius from each side. With radius 6 and a 15-wide
  // arrow lo is 13.5, so the shifted tip 106 - 97 = 9 becomes 13.5. The outer max lets lo win if a
  // narrow panel makes hi smaller.
  const double lo = radius + arrowSize.width / 2, hi = w - radius - arrowSize.width / 2;
  finalPosition_.x = std::max(lo, std::min(w / 2 + shift, hi));
  finalPosition_.y = direction == 1 ? 0 : h + arrowSize.height;
  return frame;
}

gfx::Rect YRKPopoverView::rectForIndex(int index) const {
  // rowCount is not consulted here; makeCells() does the capping by rows. The columnCount test
  // also keeps the division below from dividing by zero.
  if (index < 0 || size_t(index) >= titles.size() || columnCount < 1) return {};
  const int64_t col = index % columnCount, row = index / columnCount;
  return {double(col) * (cellSize.width + separatorWidth),
          double(row) * (cellSize.height + separatorWidth) + contentRect_.origin.y, cellSize.width, cellSize.height};
}

void YRKPopoverView::makeCells() {
  for (const auto& v : subviews()) v->removeFromSuperview();
  // The popover owns its cells and the cells own their handlers, so a strong pointer in the
  // handler would form a cycle and neither would be freed.
  std::weak_ptr<YRKPopoverView> weak = std::static_pointer_cast<YRKPopoverView>(shared_from_this());
  // Cells fill the grid only: titles beyond rows x columns get none.
  const int64_t cells = std::max<int64_t>(0, rowCount) * std::max<int64_t>(0, columnCount);
  for (int i = 0; size_t(i) < titles.size() && i < cells; ++i) {
    std::shared_ptr<ui::Button> cell;
    const gfx::Rect frame = rectForIndex(i);
    if (cellStyle == 1)
      cell = std::make_shared<YRKPopoverCellStyle1>(frame);
    else if (cellStyle == 2)
      cell = std::make_shared<YRKPopoverCellStyle2>(frame);
    else
      cell = std::make_shared<YRKPopoverCellDefault>(frame);
    cell->setTitle(titles[size_t(i)]);
    if (size_t(i) < images.size() && !images[size_t(i)].isNull()) cell->setImage(images[size_t(i)]);
    cell->setTag(i);
    cell->setTitleColor(titleColor);
    // The touch glow: the cell lights up while pressed.
    if (highlightWhenClick) cell->setTitleColor(titleColor.withAlpha(0.5), ui::ControlState::Highlighted);
    cell->setBackgroundColor(gfx::Color::clear());
    cell->titleLabel()->setFont(titleFont);
    cell->addTarget(
        [weak](ui::Control& sender, const ui::Event*) {
          auto self = weak.lock();
          // The cells stay touchable while the popover closes; a tap then chooses nothing.
          if (!self || self->beingDisappear_) return;
          // The locked `self` keeps the popover alive through this call, even if the delegate
          // removes it from the screen.
          if (self->delegate) self->delegate->popViewDidSelectRowAtIndex(*self, int(sender.tag()));
          self->dismiss(true);
        },
        ui::ControlEvents::TouchUpInside);
    // Called after the standard title, colours and font are set, so what the delegate changes on
    // the cell stays.
    if (delegate) delegate->popViewCell(*cell, i);
    addSubview(cell);
  }
}

void YRKPopoverView::show() {
  auto relative = relativeView();
  if (!relative) return;
  const gfx::Rect frame = computeFrame();
  // computeFrame() has to come before makeCells(), since rectForIndex() reads the top of
  // contentRect_: 0 when the panel is above the point, the arrow height when it is below.
  setFrame(frame);
  makeCells();
  removeAllPopoverView();

  auto overlay = std::make_shared<CMTouchCatchView>(relative->bounds());
  overlay->setBackgroundColor(gfx::Color::clear());
  overlay->setDelegate(this);
  overlay->setIdentifier("popover.overlay");
  popover_view_detail::currentOverlay() = overlay;
  // The popover remembers its own overlay as well, because the shared pointer may belong to
  // another popover by the time this one finishes closing.
  overlay_ = overlay;
  overlay->addSubview(std::static_pointer_cast<ui::View>(shared_from_this()));
  relative->addSubview(overlay);

  // Cleared here so that a popover closed earlier can be shown, tapped and dismissed again.
  beingDisappear_ = false;
  layer()->setAnchorPoint(direction == 1 ? gfx::Point{0.5, 0} : gfx::Point{0, 1});
  // Set again after the anchor point: as in Core Animation, a new anchor keeps the layer's
  // position and so moves its frame.
  setFrame(frame);
  setNeedsDisplay();
  // The flattened, faint start state is applied without animation; otherwise the opening would
  // have nothing to grow from.
  ui::View::performWithoutAnimation([this] {
    setAlpha(0.1);
    setTransform(gfx::AffineTransform::scale(1, 0.001));
  });
  ui::View::animate(0.2, 0, ui::ViewAnimationOptions::None, [this] {
    setAlpha(1);
    setTransform(gfx::AffineTransform::identity());
  });
}

void YRKPopoverView::dismiss(bool animated) {
  // A second call while closing ends here, so the delegate hears popViewWillHidden once for each
  // show().
  if (beingDisappear_) return;
  beingDisappear_ = true;
  // Held by the completion block, so the popover lives until the delegate has been told, whoever
  // lets go of it during the animation.
  auto self = std::static_pointer_cast<YRKPopoverView>(shared_from_this());
  auto finish = [self] {
    if (self->delegate) self->delegate->popViewWillHidden(*self);
    if (auto overlay = self->overlay_.lock()) overlay->removeFromSuperview();
  };
  if (!animated) {
    finish();
    return;
  }
  ui::View::animate(
      0.1, 0, ui::ViewAnimationOptions::None,
      [this] {
        setAlpha(0.1);
        setTransform(gfx::AffineTransform::scale(1, 0.001));
      },
      [finish](bool) { finish(); });
}

void YRKPopoverView::viewTouchesBegan(CMTouchCatchView&, const ui::TouchSet&, const ui::Event*) { dismiss(true); }

void YRKPopoverView::removeAllPopoverView() {
  auto& current = popover_view_detail::currentOverlay();
  if (auto overlay = current.lock()) {
    // Removed without telling the popover's delegate.
    overlay->setDelegate(nullptr);
    overlay->removeFromSuperview();
  }
  current.reset();
}

bool YRKPopoverView::isExists() {
  auto overlay = popover_view_detail::currentOverlay().lock();
  // An overlay can outlive its removal if something still holds it, so being alive is not enough.
  // During the closing animation the answer is still true.
  return overlay && overlay->superview();
}

std::shared_ptr<YRKPopoverView> YRKPopoverView::currentPopoverView() {
  auto overlay = popover_view_detail::currentOverlay().lock();
  // show() adds the popover to a fresh overlay as its first subview, which is why the front of the
  // list is the one to look at.
  if (!overlay || overlay->subviewCount() == 0) return nullptr;
  return std::dynamic_pointer_cast<YRKPopoverView>(overlay->subviews().front());
}

void YRKPopoverView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double w = bounds().size.width, total = bounds().size.height;
  // An unknown direction leaves the frame empty, and then nothing is drawn.
  if (w <= 0 || total <= 0) return;
  const double aw = arrowSize.width, ah = arrowSize.height, r = radius;
  const gfx::Point tip = finalPosition_;
  gfx::Path path;
  // One closed outline: from the tip down one side of the arrow, round the four corners and back
  // up the other side, so the fill and the border cover panel and arrow together. The limits on
  // the tip in computeFrame() keep the arrow's foot off the corner arcs.
  path.moveTo(tip);
  if (direction == 1) {
    const double base = ah;
    path.lineTo({tip.x + aw / 2, base});
    path.addArcToPoint({w, base}, {w, total}, r);
    path.addArcToPoint({w, total}, {0, total}, r);
    path.addArcToPoint({0, total}, {0, base}, r);
    path.addArcToPoint({0, base}, {w, base}, r);
    path.lineTo({tip.x - aw / 2, base});
  } else {
    const double base = total - ah;
    path.lineTo({tip.x + aw / 2, base});
    path.addArcToPoint({w, base}, {w, 0}, r);
    path.addArcToPoint({w, 0}, {0, 0}, r);
    path.addArcToPoint({0, 0}, {0, base}, r);
    path.addArcToPoint({0, base}, {w, base}, r);
    path.lineTo({tip.x - aw / 2, base});
  }
  path.closePath();
  ctx.setFillColor(panelColor);
  ctx.setStrokeColor(arrowColor);
  ctx.setLineWidth(1);
  ctx.fillPath(path);
  ctx.strokePath(path);

  if (separatorWidth <= 0) return;
  ctx.setStrokeColor(separatorColor);
  ctx.setLineWidth(separatorWidth);
  const gfx::Rect c = contentRect_;
  for (int64_t i = 1; i < rowCount; ++i) {
    // Line i runs along the far edge of row i: with 30-high rows, 1-point separators and the panel
    // top at 10, the first is at 40 and the second row starts at 41.
    const double y = c.origin.y + double(i) * cellSize.height + double(i - 1) * separatorWidth;
    const gfx::Point pts[] = {{c.origin.x, y}, {c.maxX(), y}};
    ctx.strokeLineSegments(pts);
  }
  for (int64_t i = 1; i < columnCount; ++i) {
    const double x = c.origin.x + double(i) * cellSize.width + double(i - 1) * separatorWidth;
    const gfx::Point pts[] = {{x, c.origin.y}, {x, c.maxY()}};
    ctx.strokeLineSegments(pts);
  }
}

namespace YRKPopoverView_Theme {

// Call it before show(): the cells copy the title colour and the highlight setting when they are
// built.
void setTheme(YRKPopoverView& popover) {
  popover.highlightWhenClick = true;
  popover.arrowColor = popups::themeColor(432, popover.arrowColor);
  popover.panelColor = popups::themeColor(423, popover.panelColor);
  popover.titleColor = popups::themeColor(424, popover.titleColor);
  popover.separatorColor = popups::themeColor(433, popover.separatorColor);
}

}  // namespace YRKPopoverView_Theme

// ------------------------------------------------------------------ buttons

bool YRKEnlargeButton::pointInside(gfx::Point point, const ui::Event* event) const {
  const gfx::Rect b = bounds();
  const gfx::Rect grown{b.origin.x - enlargeInsets.left, b.origin.y - enlargeInsets.top,
                        b.size.width + enlargeInsets.left + enlargeInsets.right,
                        b.size.height + enlargeInsets.top + enlargeInsets.bottom};
  // Without insets the button's usual hit test decides. With 10 on each side a 40 x 20 button
  // takes points from (-10, -10) up to (50, 30).
  if (grown == b) return ui::Button::pointInside(point, event);
  return grown.contains(point);
}

std::pair<gfx::Point, gfx::Point> UnderlineButton::underline() const {
  const auto& label = titleLabel();
  const gfx::Rect f = label->frame();
  const double y = f.maxY() + label->font().metrics().descender + 2;
  return {{f.origin.x, y}, {f.maxX(), y}};
}

void UnderlineButton::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ui::Button::drawRect(ctx, rect);
  const auto [a, b] = underline();
  ctx.setStrokeColor(titleLabel()->textColor());
  ctx.setLineWidth(1);
  const gfx::Point pts[] = {a, b};
  ctx.strokeLineSegments(pts);
}

}  // namespace yrk
