/*
 * Builds a sliding strip of anchors and rotates them through its first slot on a timer. A new list
 * goes through setItemDatas to setupCarouselWithData, which rebuilds the anchor views and calls
 * startCarousel. That schedules showNext, switchToIndex fades the next anchor in, and the end of
 * the fade calls startCarousel again, which closes the loop. Handle taps and finished drags lead
 * to setStatus, which places the strip and starts or stops the loop. The strip must be owned by a
 * shared_ptr before it is given a list, because scheduling uses shared_from_this.
 */
#include "CMDodEdarCarouselView.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "PopUpsTheme.h"
#include "ShellArtwork.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/Screen.h"
#include "YRKCommonRequestModule.h"

namespace yrk {

namespace CMDodEdarCarouselView_detail {

using popups::themeColor;

// startCarousel schedules under this key, and endCarousel and the destructor cancel by it, so they
// must all keep using the same one.
constexpr char kShowNext[] = "showNext";
constexpr char kCaption[] = "映台";
constexpr double kAvatar = 36;
constexpr double kCornerRadius = 10;

double shorterScreenSide() {
  const gfx::Size s = ui::Screen::main().bounds().size;
  return std::min(s.width, s.height);
}

gfx::Color itemBackground() { return themeColor(389, gfx::Color::fromRGB(31, 35, 43)); }
gfx::Color lineColor() { return themeColor(393, gfx::Color::fromRGB(54, 60, 72)); }

// The strip's outline: a rectangle with its two left corners rounded.
void addStripPath(gfx::Context& ctx, const gfx::Rect& r) {
  // The radius is capped at half of each side so the two arcs cannot overlap: a rectangle 12 high
  // gets 6 instead of 10.
  const double radius = std::min({kCornerRadius, r.width() / 2, r.height() / 2});
  ctx.beginPath();
  ctx.moveTo(r.maxX(), r.minY());
  ctx.lineTo(r.minX() + radius, r.minY());
  ctx.addArcToPoint({r.minX(), r.minY()}, {r.minX(), r.minY() + radius}, radius);
  ctx.lineTo(r.minX(), r.maxY() - radius);
  ctx.addArcToPoint({r.minX(), r.maxY()}, {r.minX() + radius, r.maxY()}, radius);
  ctx.lineTo(r.maxX(), r.maxY());
  ctx.closePath();
}

}  // namespace CMDodEdarCarouselView_detail

using namespace CMDodEdarCarouselView_detail;

// ---------------------------------------------------------------- anchor

CMCarouselItemView::CMCarouselItemView(const gfx::Rect& frame, const OwnerInfoPtr& data)
    : ui::Control(frame), data_(data) {
  const double w = frame.width(), h = frame.height();
  // The 36-point avatar and the 20-point name are centred as one 56-point block. With h = 60 the
  // avatar spans 2 to 38 and the name 38 to 58.
  const double top = (h - 56) / 2;
  imageView_ = std::make_shared<ui::ImageView>(gfx::Rect{(w - kAvatar) / 2, top, kAvatar, kAvatar});
  imageView_->layer()->setBorderWidth(1);
  imageView_->layer()->setCornerRadius(kAvatar / 2);
  imageView_->setClipsToBounds(true);
  const gfx::Image placeholder = ShellArtwork::image("rb_defaultAvator.png");
  UIImageView_YRKURLCache::yrk_setImageWithURL(imageView_, data ? data->ownerAccountImg() : std::string(), placeholder);
  addSubview(imageView_);

  if (data && !data->colorString().empty()) {
    const gfx::Rect a = imageView_->frame();
    // The dot sits on the avatar's lower right, reaching 1 point past its right edge and ending 4
    // above its bottom. It is a child of the item, not of the avatar, whose clipping would cut it.
    dotView_ = std::make_shared<ui::View>(gfx::Rect{a.maxX() - 7, a.maxY() - 12, 8, 8});
    dotView_->layer()->setBorderColor(gfx::Color::white());
    dotView_->layer()->setBorderWidth(0.5);
    dotView_->layer()->setCornerRadius(4);
    dotView_->setBackgroundColor(gfx::Color::fromHex(data->colorString(), gfx::Color::clear()));
    addSubview(dotView_);
  }

  label_ = std::make_shared<ui::Label>(gfx::Rect{0, top + kAvatar, w, 20});
  label_->setText(data ? data->ownerName() : std::string());
  label_->setFont(gfx::Font::systemFont(14));
  label_->setTextAlignment(gfx::TextAlignment::Center);
  label_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  addSubview(label_);
  // With touches off for the children, a tap on the avatar, dot or name lands on the control
  // itself. This has to follow the last addSubview, as a child added later would be missed.
  for (const ui::ViewPtr& v : subviews()) v->setUserInteractionEnabled(false);

  addTarget(
      [](ui::Control& sender, const ui::Event*) {
        if (auto* item = dynamic_cast<CMCarouselItemView*>(&sender)) item->tapAction();
      },
      ui::ControlEvents::TouchUpInside);
  updateTheme();
  // A new avatar wears a fixed grey ring; only a theme change gives it the line colour.
  imageView_->layer()->setBorderColor(gfx::Color::fromRGB(152, 152, 152));
}

// Without data a tap does nothing. With data but an empty link it is still counted, though nothing
// opens.
void CMCarouselItemView::tapAction() {
  if (!data_) return;
  // Counted before the room opens, as every tap of the program is.
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(countId_, data_->ownerName());
  if (!data_->linkUrl().empty() && open_) open_(data_);
}

void CMCarouselItemView::updateTheme() {
  const gfx::Color background = itemBackground();
  setBackgroundColor(background);
  imageView_->setBackgroundColor(background);
  imageView_->layer()->setBorderColor(lineColor());
  label_->setTextColor(themeColor(390, gfx::Color::white()));
  label_->setBackgroundColor(background);
}

// ---------------------------------------------------------------- strip

CMDodEdarCarouselView::CMDodEdarCarouselView(const gfx::Rect& frame, double controlWidth, int64_t /*maxItemCount*/)
    : ui::View(frame), controlWidth_(controlWidth) {
  const double cw = controlWidth_, h = frame.height();
  setBackgroundColor(gfx::Color::clear());
  // A bare this is captured because shared_from_this cannot be used in a constructor, and because
  // a strong pointer held by pan_, which the strip owns, would form a cycle.
  pan_ = std::make_shared<ui::PanGestureRecognizer>(
      [this](ui::GestureRecognizer& g) { panned(static_cast<ui::PanGestureRecognizer&>(g)); });
  pan_->setMaximumNumberOfTouches(1);

  expandBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  expandBtn_->setIdentifier("rb-control");
  expandBtn_->setFrame({0, 0, cw - 1, h});
  expandBtn_->layer()->setCornerRadius(kCornerRadius);
  expandBtn_->setClipsToBounds(true);
  expandBtn_->setBackgroundColor(gfx::Color::clear());
  expandBtn_->addTarget(
      [](ui::Control& sender, const ui::Event*) {
        if (auto strip = std::dynamic_pointer_cast<CMDodEdarCarouselView>(sender.superview())) strip->expandAction();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(expandBtn_);

  const gfx::Image arrow = ShellArtwork::image("minute_dodedar_normal");
  const gfx::Size is = arrow.size();
  const gfx::Font font = gfx::Font::systemFont(12);
  // The label is as wide as the font size, so the caption wraps to one character a line and stands
  // upright. Its measured height feeds the centring below.
  const double th = gfx::measureText(kCaption, font, {12, 0}).height;
  // Arrow, 2-point gap and caption are centred as one block. With h = 60, an arrow 12 high and a
  // caption 30 high, the arrow starts at 8 and the caption runs from 22 to 52, leaving 8 below.
  indicatorView_ = std::make_shared<ui::ImageView>(
      gfx::Rect{(cw - 1 - is.width) / 2, (h - is.height - th - 2) / 2, is.width, is.height});
  indicatorView_->setImage(arrow);
  indicatorLabel_ = std::make_shared<ui::Label>(gfx::Rect{(cw - 1 - 12) / 2, indicatorView_->frame().maxY() + 2, 12, th});
  indicatorLabel_->setFont(font);
  indicatorLabel_->setText(kCaption);
  indicatorLabel_->setTextAlignment(gfx::TextAlignment::Center);
  indicatorLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  indicatorLabel_->setNumberOfLines(0);
  // The hairline ends exactly at the button's right edge (cw - 1.5 + 0.5 = cw - 1); any further
  // right and the button's clipping would cut it.
  separator_ = std::make_shared<ui::View>(gfx::Rect{cw - 1.5, 0, 0.5, h});
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{indicatorView_, indicatorLabel_, separator_}) {
    v->setUserInteractionEnabled(false);
    expandBtn_->addSubview(v);
  }

  const double w = shorterScreenSide();
  // The 20 is four gaps of 5 between five slots. With w = 375 and cw = 25 an item is 66 wide and
  // the slots start at 25, 96, 167, 238 and 309, the last ending at 375.
  itemWidth_ = (w - cw - 20) * 0.2;
  defaultFrame_ = {w - cw - itemWidth_, frame.y(), cw + itemWidth_, h};
  // At rest the full-width strip runs past the right edge: with w = 375 it starts at 284 and 91
  // points show. openX() subtracts this frame's width, so the width must stay w; setX changes
  // nothing but x.
  setFrame({defaultFrame_.x(), frame.y(), w, h});
  // No anchors yet: nothing to show.
  setHidden(true);
  // Runs last because it dereferences separator_ and indicatorLabel_, which must exist by then.
  updateTheme();
}

CMDodEdarCarouselView::CMDodEdarCarouselView(const gfx::Rect& frame, int64_t maxItemCount)
    : CMDodEdarCarouselView(frame, kControlWidth, maxItemCount) {}

CMDodEdarCarouselView::CMDodEdarCarouselView(const gfx::Rect& frame) : CMDodEdarCarouselView(frame, kControlWidth, 3) {}

// The pending step is registered under this object's address, so it is dropped before that address
// becomes invalid.
CMDodEdarCarouselView::~CMDodEdarCarouselView() { fnd::RunLoop::main().cancelPerforms(this, kShowNext); }

void CMDodEdarCarouselView::didMoveToSuperview() {
  // The drag is attached once the strip is owned (attaching takes a reference to it).
  if (!panAttached_ && superview()) {
    panAttached_ = true;
    ui::addGestureRecognizer(*this, pan_);
  }
}

void CMDodEdarCarouselView::setItemDatas(const std::vector<OwnerInfoPtr>& owners) {
  // Every answer brings its own list, so only a list of the same anchors is the one held; an
  // empty one always rebuilds, which hides a strip its owner has just shown.
  if (!owners.empty() && owners == itemDatas_) return;
  itemDatas_ = owners;
  setupCarouselWithData(itemDatas_);
}

void CMDodEdarCarouselView::setupCarouselWithData(const std::vector<OwnerInfoPtr>& owners) {
  // The pending step counts on the old list's index and views, so it is cancelled before either
  // changes.
  endCarousel();
  currentIdx_ = 0;
  // A cross-fade of the anchors being replaced ends here: the new ones take touches at once.
  ++generation_;
  if (isAnimating_) {
    isAnimating_ = false;
    setUserInteractionEnabled(true);
  }
  // The loop walks a copy because removeFromSuperview changes the child list being read. The
  // handle is kept; the other children are rebuilt.
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>(subviews()))
    if (v != expandBtn_) v->removeFromSuperview();
  placedViews_.clear();
  itemViews_.clear();
  intervals_.clear();
  if (owners.empty()) {
    setHidden(true);
    return;
  }
  if (!needHide_) setHidden(false);

  // From seven owners the first five are placed. The "more" test below looks at the last one
  // placed, here the fifth, not at the last of the list.
  const size_t n = std::min<size_t>(maxItemCount_, owners.size());
  // The strip owns the items and the items own these closures, so a strong pointer here would keep
  // the strip alive for good.
  std::weak_ptr<CMDodEdarCarouselView> weak = std::static_pointer_cast<CMDodEdarCarouselView>(shared_from_this());
  for (size_t g = 0; g < n; ++g) {
    const OwnerInfoPtr& owner = owners[g];
    // A period is stored for every placed anchor, even one that does not rotate. Since just the
    // last can be left out of itemViews_, index i means the same anchor in both vectors.
    intervals_.push_back(owner ? owner->ownerPeriod() : 0);
    auto view = std::make_shared<CMCarouselItemView>(
        gfx::Rect{controlWidth_ + (itemWidth_ + 5) * double(g), 1, itemWidth_, defaultFrame_.height() - 2}, owner);
    view->setIdentifier("rb-item");
    view->setCountId(countId_);
    view->setOpen([weak](const OwnerInfoPtr& o) {
      auto self = weak.lock();
      if (self && self->itemClick_) self->itemClick_(o);
    });
    addSubview(view);
    placedViews_.push_back(view);
    // A "more" entry in the last place stays where it is.
    const bool more = owner && owner->ownerName().find("更多") != std::string::npos;
    // With four owners, the last of them a "more" entry, four views are placed and three rotate.
    if (!(g + 1 == n && more)) itemViews_.push_back(view);
  }
  startCarousel();
}

void CMDodEdarCarouselView::setDefaultWithData(const std::vector<OwnerInfoPtr>& owners) {
  // Set before the list is rebuilt, because startCarousel refuses to schedule unless the status is
  // 0.
  status_ = 0;
  setX(restingX());
  // A strip put back to rest shows the resting arrow.
  setIndicator(false);
  if (!owners.empty()) {
    setItemDatas(owners);
    return;
  }
  itemDatas_.clear();
  setupCarouselWithData({});
}

void CMDodEdarCarouselView::hideView() {
  needHide_ = true;
  setHidden(true);
}

void CMDodEdarCarouselView::showViewIfAllow() {
  if (!needHide_) return;
  needHide_ = false;
  if (!placedViews_.empty()) setHidden(false);
}

bool CMDodEdarCarouselView::isRotationPending() const { return fnd::RunLoop::main().pendingPerforms(this) > 0; }

// Schedules one step ahead, not a repeating timer. It does nothing with fewer than two rotating
// anchors, during a fade or away from rest, so callers need not check these themselves.
void CMDodEdarCarouselView::startCarousel() {
  if (itemViews_.size() < 2 || currentIdx_ >= intervals_.size() || isAnimating_ || status_ != 0) return;
  auto& loop = fnd::RunLoop::main();
  // Dropping an earlier step first keeps at most one pending, however often this is called.
  loop.cancelPerforms(this, kShowNext);
  // Periods are in milliseconds: 5000 waits 5 s, while 1000 or 0 is raised to 3 s.
  const double delay = std::max(kMinimumPeriod, intervals_[currentIdx_] / 1000.0);
  CMLOG(CMLogLevelInfo, "startCarousel:%p 间隔%f", static_cast<const void*>(this), delay);
  std::weak_ptr<CMDodEdarCarouselView> weak = std::static_pointer_cast<CMDodEdarCarouselView>(shared_from_this());
  loop.performAfterDelay(this, kShowNext, delay, [weak] {
    if (auto self = weak.lock()) self->showNext();
  });
}

void CMDodEdarCarouselView::endCarousel() {
  CMLOG(CMLogLevelInfo, "endCarousel:%p", static_cast<const void*>(this));
  fnd::RunLoop::main().cancelPerforms(this, kShowNext);
}

void CMDodEdarCarouselView::showNext() {
  if (itemViews_.empty()) return;
  switchToIndex(unsigned((currentIdx_ + 1) % itemViews_.size()));
}

// Slot 0 holds the current anchor, and the two views trade frames rather than shifting the row.
// With A, B, C in slots 0, 1, 2, the first step gives B, A, C, the next C, A, B, and the third A,
// C, B. itemViews_ keeps its order, so turns still run A, B, C.
void CMDodEdarCarouselView::switchToIndex(unsigned index) {
  if (index == currentIdx_ || index >= itemViews_.size() || currentIdx_ >= itemViews_.size()) return;
  CMLOG(CMLogLevelInfo, "switch from:%d to:%d", int(currentIdx_), int(index));
  isAnimating_ = true;
  setUserInteractionEnabled(false);
  auto oldView = itemViews_[currentIdx_], newView = itemViews_[index];
  // Both frames are read before either view moves; newFrame is the slot the old anchor takes after
  // the fade.
  const gfx::Rect oldFrame = oldView->frame(), newFrame = newView->frame();
  newView->setFrame(oldFrame);
  newView->setAlpha(0);
  bringSubviewToFront(newView.get());
  currentIdx_ = index;
  std::weak_ptr<CMDodEdarCarouselView> weak = std::static_pointer_cast<CMDodEdarCarouselView>(shared_from_this());
  ui::View::animate(
      kFadeDuration,
      [oldView, newView] {
        oldView->setAlpha(0);
        newView->setAlpha(1);
      },
      [weak, oldView, newFrame, generation = generation_](bool) {
        // The two anchors swap places: the one that faded out takes the slot the new one left.
        oldView->setAlpha(1);
        oldView->setFrame(newFrame);
        auto self = weak.lock();
        // After a rebuild this fade belongs to removed views, so it must not clear the flags or
        // restart the timer of the new ones.
        if (!self || self->generation_ != generation) return;
        // Cleared before startCarousel, which returns at once while isAnimating_ is true and would
        // end the rotation here.
        self->isAnimating_ = false;
        self->setUserInteractionEnabled(true);
        self->startCarousel();
      });
}

void CMDodEdarCarouselView::setX(double x) {
  gfx::Rect f = frame();
  f.origin.x = x;
  setFrame(f);
}

void CMDodEdarCarouselView::setIndicator(bool tucked) {
  indicatorView_->setImage(ShellArtwork::image(tucked ? "minute_dodedar_expand" : "minute_dodedar_normal"));
}

void CMDodEdarCarouselView::setStatus(int32_t status) {
  if (status == status_) return;
  // Stored before the switch because startCarousel, called for status 0, reads it.
  status_ = status;
  switch (status) {
    case 2:
      endCarousel();
      setX(tuckedX());
      setIndicator(true);
      break;
    case 1:
      endCarousel();
      setX(openX());
      setIndicator(false);
      break;
    case 0:
      startCarousel();
      setX(restingX());
      setIndicator(false);
      break;
    default:
      break;
  }
}

// An open strip is tucked too, since every status but 2 takes the second branch.
void CMDodEdarCarouselView::expandAction() {
  if (status_ == 2) {
    setX(restingX());
    setStatus(0);
  } else {
    setX(tuckedX());
    setStatus(2);
  }
}

void CMDodEdarCarouselView::moveThenSetStatus(double x, int32_t status) {
  // Exact comparison works here because std::clamp returns the limit itself when a drag reaches
  // it, so a strip already at its target skips the animation.
  if (frame().x() == x) {
    setStatus(status);
    return;
  }
  std::weak_ptr<CMDodEdarCarouselView> weak = std::static_pointer_cast<CMDodEdarCarouselView>(shared_from_this());
  ui::View::animate(
      kMoveDuration, [this, x] { setX(x); },
      [weak, status](bool) {
        if (auto self = weak.lock()) self->setStatus(status);
      });
}

// The translation is added to the x of the current status, not to the strip's present x, so
// repeated callbacks do not add up. status_ changes after the closing move, which keeps that base
// fixed through the drag.
void CMDodEdarCarouselView::panned(ui::PanGestureRecognizer& pan) {
  endCarousel();
  const auto state = pan.state();
  if (state == ui::GestureRecognizerState::Cancelled || state == ui::GestureRecognizerState::Failed) return;
  const double t = pan.translationInView(nullptr).x;
  const bool ended = state == ui::GestureRecognizerState::Ended;
  const double d = restingX(), o = openX(), tucked = tuckedX();
  switch (status_) {
    case 0:
      // With w = 375 and cw = 25 the limits are 0 and 350 around 284: a drag of -40 shows 244 and
      // on release opens to 0, while +100 stops at 350.
      setX(std::clamp(d + t, o, tucked));
      if (ended && t < 0) moveThenSetStatus(o, 1);
      if (ended && t > 0) moveThenSetStatus(tucked, 2);
      break;
    case 1:
      setX(std::clamp(o + t, o, d));
      if (ended && t > 0) moveThenSetStatus(d, 0);
      break;
    case 2:
      // A tucked strip can be dragged no further than rest, so opening it fully takes a second
      // drag.
      setX(std::clamp(tucked + t, d, tucked));
      if (ended && t < 0) moveThenSetStatus(d, 0);
      break;
    default:
      break;
  }
}

void CMDodEdarCarouselView::updateTheme() {
  // The background stays clear: a filled one would square off the rounded left corners the
  // drawing gives the strip; the drawing fills the shape with the same colour 389.
  setNeedsDisplay();
  separator_->setBackgroundColor(lineColor());
  indicatorLabel_->setTextColor(themeColor(394, gfx::Color::gray()));
  for (const ui::ViewPtr& v : subviews())
    if (auto item = std::dynamic_pointer_cast<CMCarouselItemView>(v)) item->updateTheme();
}

void CMDodEdarCarouselView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ui::View::drawRect(ctx, rect);
  const gfx::Rect shape = bounds().insetBy(0.5, 0.5);
  ctx.save();
  addStripPath(ctx, shape);
  ctx.clip();
  ctx.setFillColor(itemBackground());
  ctx.fillRect(bounds());
  // The outline is built again for the stroke. The clip still applies, so the outer half of the
  // 1-point line is cut and 0.5 point shows inside the edge.
  addStripPath(ctx, shape);
  ctx.setStrokeColor(lineColor());
  ctx.setLineWidth(1);
  ctx.strokePath();
  ctx.restore();
}

}  // namespace yrk
