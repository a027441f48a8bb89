/*
 * Provides a grid menu with an arrow and a separate button grid built on the linear layout
 * helpers. YrkPopMenuView draws the arrow and holds a YrkRectMenuView, which builds the buttons in
 * its layout pass and draws the separators. A tap goes from the button to menuAcction(), which
 * tells the delegate on the next run loop turn and then removes the tagged overlay from the
 * application window. SmartPopMenuView builds its rows when it enters a superview and lines up a
 * short last row after the layout has placed the buttons.
 */
#include "YrkPopMenuView.h"

#include <cmath>

#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/Path.h"
#include "UIKit/Animation.h"
#include "UIKit/Layer.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace pop_menu_view_detail {

// Splits a boundary of `length` into `parts` segments, each inset by `inset` at both ends:
// segment j runs from inset + j * int(length / parts) for length / parts - 2 * inset.
std::vector<std::pair<double, double>> insetSegments(double length, int64_t parts, double inset) {
  std::vector<std::pair<double, double>> out;
  if (parts < 1) return out;
  // The step is cut to whole points. A length of 200 in 2 parts with inset 5 gives 5 to 95 and 105
  // to 195. The check above also avoids a division by zero.
  const double step = std::floor(length / double(parts));
  for (int64_t j = 0; j < parts; ++j) {
    const double start = inset + double(j) * step;
    out.emplace_back(start, start + length / double(parts) - 2 * inset);
  }
  return out;
}

// The first direct subview of the application window with `tag`, or null.
ui::ViewPtr windowSubviewWithTag(int64_t tag) {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return nullptr;
  for (const auto& v : window->subviews())
    if (v->tag() == tag) return v;
  return nullptr;
}

// A 0.4-second fade of the layer's whole picture: the menu is shown or hidden at once and only
// its picture fades, so showing it again during a fade out leaves it shown.
void addFade(ui::Layer& layer) {
  layer.addAnimation(std::make_shared<ui::Transition>(ui::TransitionType::Fade, ui::TransitionSubtype::FromLeft, 0.4));
}

}  // namespace pop_menu_view_detail

// ------------------------------------------------------------------ YrkRectMenuView

YrkRectMenuView::YrkRectMenuView(const gfx::Rect& frame, YrkMenuActionReceiver* sview) : View(frame), sview_(sview) {
  setBackgroundColor(gfx::Color::clear());
  setOpaque(false);
}

// The setters end here. Nothing is rebuilt at once; the flag waits for the next layout pass, so
// several setters in a row cost one rebuild.
void YrkRectMenuView::changed() {
  buttonsDirty_ = true;
  setNeedsLayout();
  setNeedsDisplay();
}

void YrkRectMenuView::setMenuItemsArray(std::vector<std::string> t) { menuItemsArray_ = std::move(t); changed(); }
void YrkRectMenuView::setMenuItemsIcnArray(std::vector<gfx::Image> i) { menuItemsIcnArray_ = std::move(i); changed(); }
void YrkRectMenuView::setFillColor(gfx::Color c) { fillColor_ = c; changed(); }
void YrkRectMenuView::setBoundColor(gfx::Color c) { boundColor_ = c; changed(); }
void YrkRectMenuView::setLineColor(gfx::Color c) { lineColor_ = c; changed(); }
void YrkRectMenuView::setRowNum(int64_t n) { rowNum_ = n; changed(); }
void YrkRectMenuView::setColNum(int64_t n) { colNum_ = n; changed(); }
void YrkRectMenuView::setBtnSize(gfx::Size s) { btnSize_ = s; changed(); }
void YrkRectMenuView::setRadious(float r) { radious_ = r; changed(); }
void YrkRectMenuView::setSpaceDis(float d) { spaceDis_ = d; changed(); }
void YrkRectMenuView::setLineStytle(int s) { lineStytle_ = s; changed(); }
void YrkRectMenuView::setBtnTitleColor(gfx::Color c) { btnTitleColor_ = c; changed(); }

// Lists the lines between cells, first the horizontal ones, then the vertical ones, in this view's
// coordinates. Style 0 or an empty grid gives none.
std::vector<std::pair<gfx::Point, gfx::Point>> YrkRectMenuView::separatorSegments() const {
  std::vector<std::pair<gfx::Point, gfx::Point>> out;
  if (lineStytle_ == 0 || rowNum_ < 1 || colNum_ < 1) return out;
  const double w = bounds().size.width, h = bounds().size.height;
  int64_t rowParts = 1, colParts = 1;
  // Chooses which lines are broken at the cell borders: 1 the vertical ones, 2 the horizontal
  // ones, 4 both. Another non-zero style keeps each line in one piece, inset only at its ends.
  switch (lineStytle_) {
    case 1: colParts = rowNum_; break;
    case 2: rowParts = colNum_; break;
    case 4: rowParts = colNum_; colParts = rowNum_; break;
    default: break;
  }
  const double rowStep = std::floor(h / double(rowNum_));
  // Starts at 1 because the outer edge is drawn by the layer's border. In a 200 x 100 menu of 2
  // rows and 2 columns, style 2 with spaceDis_ 5 gives y = 50 from 5 to 95 and from 105 to 195,
  // then x = 100 from 5 to 95.
  for (int64_t k = 1; k < rowNum_; ++k)
    for (auto [a, b] : pop_menu_view_detail::insetSegments(w, rowParts, spaceDis_))
      out.push_back({{a, double(k) * rowStep}, {b, double(k) * rowStep}});
  const double colStep = std::floor(w / double(colNum_));
  for (int64_t k = 1; k < colNum_; ++k)
    for (auto [a, b] : pop_menu_view_detail::insetSegments(h, colParts, spaceDis_))
      out.push_back({{double(k) * colStep, a}, {double(k) * colStep, b}});
  return out;
}

void YrkRectMenuView::layoutSubviews() {
  layer()->setCornerRadius(radious_);
  setClipsToBounds(true);
  layer()->setBorderColor(boundColor_);
  layer()->setBorderWidth(1.5);
  setBackgroundColor(fillColor_);
  // Adding the buttons marks this view for layout again: rebuild only for a change.
  if (!buttonsDirty_ && builtSize_ == bounds().size) return;
  // Cleared before the rebuild, so that the layout pass which the new buttons ask for stops at the
  // check above and does not build them again.
  buttonsDirty_ = false;
  builtSize_ = bounds().size;
  rebuildButtons();
}

void YrkRectMenuView::rebuildButtons() {
  for (const auto& v : subviews()) v->removeFromSuperview();
  // The old buttons and icons are already gone at this point, so a grid without rows or columns
  // ends up empty. The divisions below rely on this check.
  if (rowNum_ < 1 || colNum_ < 1) return;
  const double w = bounds().size.width, h = bounds().size.height;
  // Whole points, cut toward zero: in a short row an icon top of -0.5 is 0, not -1.
  const double e = std::trunc((h - 2) / double(rowNum_));
  // For a 200 x 80 menu of 2 x 2 with 20 x 20 icons, e is 39, c is 99, f is trunc(4.75 - 3) = 1
  // and l is trunc(39.5) = 39. The icon of item 3 then sits at (138, 40).
  const double c = std::trunc((w - 2) / double(colNum_));
  const double f = std::trunc((e - btnSize_.height) * 0.25 - 3);
  const double l = std::trunc((c - btnSize_.width) * 0.5);
  for (size_t i = 0; i < menuItemsArray_.size(); ++i) {
    // Items fill the grid row by row. rowNum_ sets only the row height, so an item past the last
    // row lies below the bounds and is clipped.
    const double row = double(int64_t(i) / colNum_), col = double(int64_t(i) % colNum_);
    const bool hasIcon = i < menuItemsIcnArray_.size() && !menuItemsIcnArray_[i].isNull();
    if (hasIcon) {
      auto icon = std::make_shared<ui::ImageView>(gfx::Rect{col * c + l, f + row * e, btnSize_.width, btnSize_.height});
      icon->setImage(menuItemsIcnArray_[i]);
      // Added before its button, so the clear button lies over the icon and the touch goes to the
      // button.
      addSubview(icon);
    }
    auto button = std::make_shared<ui::Button>(gfx::Rect{col * c, row * e, c, hasIcon ? e - f : e});
    button->setBackgroundColor(gfx::Color::clear());
    button->setTitle(menuItemsArray_[i]);
    button->setTitleColor(btnTitleColor_);
    // The touch glow: the title dims while pressed.
    button->setTitleColor(btnTitleColor_.withAlpha(btnTitleColor_.a * 0.5), ui::ControlState::Highlighted);
    button->titleLabel()->setFont(gfx::Font::boldSystemFont(13));
    // With an icon the title sits at the bottom of the button, under the icon.
    if (hasIcon) button->setTitleEdgeInsets({std::max(0.0, e - f - 18), 0, 0, 0});
    // The tag carries the item index, which menuAcction() reads back.
    button->setTag(int64_t(i));
    // Held as a bare pointer, so the receiver has to live as long as the buttons can be tapped. In
    // YrkPopMenuView it is the view that holds this one.
    YrkMenuActionReceiver* receiver = sview_;
    button->addTarget(
        [receiver](ui::Control& sender, const ui::Event*) {
          if (receiver) receiver->menuAcction(static_cast<ui::Button&>(sender));
        },
        ui::ControlEvents::TouchUpInside);
    addSubview(button);
  }
}

void YrkRectMenuView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  ctx.setStrokeColor(lineColor_);
  ctx.setLineWidth(0.5);
  for (const auto& [a, b] : separatorSegments()) {
    const gfx::Point pts[] = {a, b};
    ctx.strokeLineSegments(pts);
  }
}

// ------------------------------------------------------------------ YrkPopMenuView

YrkPopMenuView::YrkPopMenuView(const gfx::Rect& frame, gfx::Size disSize, int direction, gfx::Size arrowSize,
                               gfx::Color arrowColor)
    : View(frame), pointDis_(disSize), arrowColor_(arrowColor) {
  setBackgroundColor(gfx::Color::clear());
  setOpaque(false);
  // Has to run before the rect view is made, since it sets rectViewFrame_. It also widens the
  // frame given to the base class by the arrow's depth.
  place(frame, direction, arrowSize);
  rectView_ = std::make_shared<YrkRectMenuView>(rectViewFrame_, this);
  rectView_->setBoundColor(arrowColor);
  addSubview(rectView_);
}

// Takes the frame wanted for the menu body and grows the view on the arrow's side only, so the
// body stays where the caller put it. Body {10, 50, 100, 80} with an 8-deep arrow and direction 0
// gives the frame {10, 42, 100, 88}, with the rect view at (0, 8).
void YrkPopMenuView::place(const gfx::Rect& body, int direction, gfx::Size arrowSize) {
  direction_ = direction;
  arrowSize_ = arrowSize;
  const double depth = std::trunc(arrowSize.height);
  gfx::Rect frame = body;
  gfx::Point bodyOrigin{0, 0};
  switch (direction) {
    case 3:
      frame.origin.x -= depth;
      frame.size.width += depth;
      bodyOrigin = {depth, 0};
      break;
    case 1: frame.size.width += depth; break;
    case 0:
      frame.origin.y -= depth;
      frame.size.height += depth;
      bodyOrigin = {0, depth};
      break;
    // Direction 2, the arrow at the bottom, and unknown values: the body stays at the view's
    // origin.
    default: frame.size.height += depth; break;
  }
  setFrame(frame);
  rectViewFrame_ = {bodyOrigin, body.size};
}

YrkPopMenuView& YrkPopMenuView::restMenuView(const gfx::Rect& body, const gfx::Rect& buttonRect, int direction,
                                             gfx::Size arrowSize) {
  // Moves an existing menu to a new body and aims the arrow at the middle of `buttonRect`. Both
  // rectangles have to be in the same coordinates: a button centred on x = 220 and a body starting
  // at 150 put the tip at 70. Only the offset along the arrow's edge is updated, as arrowPoints()
  // reads no other.
  place(body, direction, arrowSize);
  if (direction == 0 || direction == 2)
    pointDis_.width = buttonRect.midX() - body.origin.x;
  else
    pointDis_.height = buttonRect.midY() - body.origin.y;
  // If only the position changed, the rect view keeps its buttons; a new size makes its next
  // layout pass rebuild them.
  rectView_->setFrame(rectViewFrame_);
  if (backImageView_) backImageView_->setFrame(rectViewFrame_);
  setNeedsDisplay();
  return *this;
}

void YrkPopMenuView::setArrowColor(gfx::Color c) {
  // Recolours the arrow alone. The border of the rect view took its colour in the constructor and
  // keeps it.
  arrowColor_ = c;
  setNeedsDisplay();
}

void YrkPopMenuView::setBackImagName(const gfx::Image& image) {
  backImagName_ = image;
  // The old image view goes first, so calls do not pile up views and a null image simply clears
  // the background.
  if (backImageView_) backImageView_->removeFromSuperview();
  backImageView_.reset();
  if (image.isNull()) return;
  auto view = std::make_shared<ui::ImageView>(rectViewFrame_);
  view->setImage(image);
  view->layer()->setCornerRadius(radious_);
  view->setClipsToBounds(true);
  // Below the rect view, so the image shows only as far as the menu's fill colour lets it through.
  insertSubviewBelowSubview(view, rectView_.get());
  backImageView_ = view;
}

void YrkPopMenuView::setRadious(float r) {
  radious_ = r;
  // The rect view and the background image share the same corners, so both are updated together.
  rectView_->setRadious(r);
  if (backImageView_) backImageView_->layer()->setCornerRadius(r);
}

void YrkPopMenuView::showMenuView(bool animated) {
  if (animated) pop_menu_view_detail::addFade(*layer());
  setHidden(false);
}

void YrkPopMenuView::removeMenuView(bool animated) {
  if (animated) pop_menu_view_detail::addFade(*layer());
  // The menu stays in its superview, so showMenuView() can bring it back without building it
  // again.
  setHidden(true);
}

// The tip comes first, then the two foot corners. For direction 0 with the offset at 70 and a 12 x
// 8 arrow: (70, 0), (64, 8) and (76, 8). An unknown direction gives no points, and drawRect() then
// paints nothing.
std::vector<gfx::Point> YrkPopMenuView::arrowPoints() const {
  const double base = arrowSize_.width, depth = arrowSize_.height;
  const double w = bounds().size.width, h = bounds().size.height;
  switch (direction_) {
    case 0: return {{pointDis_.width, 0}, {pointDis_.width - base / 2, depth}, {pointDis_.width + base / 2, depth}};
    case 1: return {{w, pointDis_.height}, {w - depth, pointDis_.height - base / 2}, {w - depth, pointDis_.height + base / 2}};
    case 2: return {{pointDis_.width, h}, {pointDis_.width - base / 2, h - depth}, {pointDis_.width + base / 2, h - depth}};
    case 3: return {{0, pointDis_.height}, {depth, pointDis_.height - base / 2}, {depth, pointDis_.height + base / 2}};
    default: return {};
  }
}

void YrkPopMenuView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const auto pts = arrowPoints();
  if (pts.empty()) return;
  gfx::Path path;
  path.addLines(pts);
  path.closePath();
  ctx.setFillColor(arrowColor_);
  ctx.fillPath(path);
}

void YrkPopMenuView::menuAcction(ui::Button& sender) {
  const int64_t index = sender.tag();
  // Index and title are copied now, so the deferred block does not need the button to exist any
  // more.
  const std::string title = sender.currentTitle();
  auto self = std::static_pointer_cast<YrkPopMenuView>(shared_from_this());
  // Handled on the next turn: the tap finishes before the overlay holding the menu goes.
  fnd::RunLoop::main().perform([self, index, title] {
    if (auto extra = pop_menu_view_detail::windowSubviewWithTag(999)) extra->removeFromSuperview();
    // `self` keeps the menu alive until this block has run. The overlay is looked up only after
    // the delegate returns, so a delegate that has already removed it does no harm.
    if (self->delegate_) self->delegate_->menuItemClick(*self, index, title);
    if (auto overlay = pop_menu_view_detail::windowSubviewWithTag(9199)) overlay->removeFromSuperview();
  });
}

// ------------------------------------------------------------------ SmartPopMenuView

SmartPopMenuView::SmartPopMenuView(const gfx::Rect& frame, gfx::Size buttonSize, uint64_t maxCol)
    : View(frame), maxColNumber_(maxCol), buttonSize_(buttonSize) {}

std::shared_ptr<ui::Button> SmartPopMenuView::buttonAtIndex(int64_t index) const {
  // Before the first build the list is empty, so any index gives null.
  if (index < 0 || size_t(index) >= buttons_.size()) return nullptr;
  return buttons_[size_t(index)];
}

void SmartPopMenuView::didMoveToSuperview() {
  // Leaving a superview also calls this method; the last build is then left as it is. Titles,
  // paddings and the render callback have to be set before the view is added.
  if (superview()) build();
}

void SmartPopMenuView::build() {
  namespace LL = UIView_LinearLayout;
  // Moving into another superview builds again: what the last build made goes first.
  LL::removeAllLinearObserver(*this);
  // The list holds the holder and the two strips; rows and buttons go with the holder that
  // contains them.
  for (const auto& v : built_) v->removeFromSuperview();
  built_.clear();
  buttons_.clear();
  LL::setKvoCount(*this, 0);
  LL::setSubLinearViews(*this, {});
  if (maxColNumber_ == 0) return;
  const size_t count = buttonTitles.size();
  // Rounds up: 7 titles in 3 columns make (7 + 2) / 3 = 3 rows, and no titles make 0. The check
  // above keeps this from dividing by zero.
  maxRowNumber_ = (count + maxColNumber_ - 1) / maxColNumber_;

  std::weak_ptr<SmartPopMenuView> weakSelf = std::static_pointer_cast<SmartPopMenuView>(shared_from_this());
  std::vector<ui::ViewPtr> rows;
  for (uint64_t r = 0; r < maxRowNumber_; ++r) {
    auto row = LL::creatLinearLayoutMemberViewWithSize(gfx::Size{0, 0}, LLGravityFillWidth | LLGravityFillHeight,
                                                       gfx::EdgeInsets{}, 1, nullptr);
    row->setBackgroundColor(gfx::Color::clear());
    // linearLayoutAllKvoEnd() finds the first row and its first button by these tags.
    row->setTag(kRowTagBase + int64_t(r));
    std::vector<ui::ViewPtr> rowButtons;
    for (size_t i = r * maxColNumber_; i < count && i < (r + 1) * maxColNumber_; ++i) {
      // The padding goes only between buttons, so the last one of a row gets none. With 7 titles
      // in 3 columns these are indexes 2, 5 and 6.
      const bool endOfRow = (i + 1) % maxColNumber_ == 0 || i + 1 == count;
      auto button = LL::creatLinearLayoutMemberViewWithSize<ui::Button>(
          buttonSize_, LLGravityCenterHorizontal | LLGravityCenterVertical,
          gfx::EdgeInsets{0, 0, 0, endOfRow ? 0 : std::trunc(horizontalPadding)}, 0, nullptr);
      // Runs before the tag, the title and the tap handler are set, so a title or tag given in the
      // callback is replaced below.
      if (popMenuViewRenderButton) popMenuViewRenderButton(int64_t(i), *button);
      button->setTag(kButtonTagBase + int64_t(i));
      button->setTitle(buttonTitles[i]);
      button->addTarget(
          [weakSelf](ui::Control& sender, const ui::Event*) {
            auto self = weakSelf.lock();
            // Taking the base off the tag gives back the index in buttonTitles.
            if (self && self->popMenuViewClick) self->popMenuViewClick(sender.tag() - kButtonTagBase);
          },
          ui::ControlEvents::TouchUpInside);
      buttons_.push_back(button);
      rowButtons.push_back(button);
    }
    LL::addLinearLayoutVirudWithOrientation(*row, 1, rowButtons);
    rows.push_back(row);
  }
  auto holder = LL::creatLinearLayoutMemberViewWithSize(
      gfx::Size{0, 0}, LLGravityFillWidth | LLGravityFillHeight, gfx::EdgeInsets{verticalPadding, 0, verticalPadding, 0},
      0, [rows](ui::View& member) {
        member.setBackgroundColor(gfx::Color::clear());
        LL::addLinearLayoutVirudWithOrientation(member, 0, rows);
      });
  built_.push_back(holder);
  LL::addLinearLayoutVirudWithOrientation(*this, 1, {holder});
  const double w = bounds().size.width, h = bounds().size.height;
  // Clear strips cover the padding above and below the rows: with a height of 100 and a padding of
  // 10 they start at 0 and 90. They take the bounds as they are at build time.
  for (double y : {0.0, h - verticalPadding}) {
    auto strip = std::make_shared<ui::View>(gfx::Rect{0, y, w, verticalPadding});
    strip->setBackgroundColor(gfx::Color::clear());
    addSubview(strip);
    built_.push_back(strip);
  }
}

// Reads the frames the layout gave the buttons, so it is of use only once those are final. Moves a
// last row that is not full to the left, in line with the first row.
void SmartPopMenuView::linearLayoutAllKvoEnd() {
  auto firstRow = viewWithTag(kRowTagBase);
  auto first = firstRow ? firstRow->viewWithTag(kButtonTagBase) : nullptr;
  if (!first) return;
  orgX_ = first->frame().origin.x;
  if (align != 0 || maxRowNumber_ == 0) return;
  const size_t lastStart = (maxRowNumber_ - 1) * maxColNumber_;
  // A full last row is already in line. The subtraction cannot wrap, because the row count was
  // derived from the same titles and the last row has at least one button.
  if (buttons_.size() - lastStart >= maxColNumber_) return;
  // The whole row moves by one distance, which keeps its gaps: if its first button is at 110 and
  // orgX_ is 10, each button goes 100 to the left.
  const double shift = buttons_[lastStart]->frame().origin.x - orgX_;
  for (size_t i = lastStart; i < buttons_.size(); ++i) {
    gfx::Rect f = buttons_[i]->frame();
    f.origin.x -= shift;
    buttons_[i]->setFrame(f);
  }
}

}  // namespace yrk
