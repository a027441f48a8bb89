/*
 * Turns a policy into a view that can fly: the factory picks a class by kind, resetPolicy fills in
 * the content and records its width, setChannel turns that width and a lane into a frame just
 * beyond the right edge, and startAnimation moves the frame to the left. The order matters, since
 * the layout reads the width left by the render and the flight starts from the frame left by the
 * layout. A running flight number ties starting, pausing, resuming and cancelling together, so the
 * end of an animation that was replaced or stopped cannot finish the current flight.
 */
#include "BarrageViews.h"

#include <map>

#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "LiveArtwork.h"
#include "UIImageView+YRKURLCache.h"

namespace yrk {

namespace BarrageViews_cpp {

constexpr double kLane = BarrageContext::kLaneHeight;
constexpr double kOutline = 0.1;
const gfx::Color kRingYellow = gfx::Color::fromRGB(247, 242, 98);

// The policy is applied after construction, because a virtual call from the base constructor would
// reach the empty base render_policy and not T's.
template <class T>
std::shared_ptr<BarrageBaseView> make(const BarragePolicyPtr& policy) {
  auto item = std::make_shared<T>();
  item->resetPolicy(policy);
  return item;
}

}  // namespace BarrageViews_cpp

namespace bv = BarrageViews_cpp;

// ----------------------------------------------------------------------- outline label

void BarrageOutlineLabel::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  // The base label draws last, so the fill covers the inner part of the shifted copies and only
  // their rim shows.
  if (strokeWidth_ > 0 && !text().empty()) {
    // The outline: the glyphs in the stroke colour around the text, half the width each side.
    const double d = strokeWidth_ / 2;
    const gfx::Rect b = bounds();
    // Centres the line vertically: a 29-high text in a 33-high label starts at y = 2.
    const double y = (b.height() - gfx::measureText(text(), font(), {b.width(), 0}).height) / 2;
    // With a stroke width of 0.1 the four copies sit 0.05 left, right, above and below.
    for (auto [dx, dy] : {std::pair{-d, 0.0}, {d, 0.0}, {0.0, -d}, {0.0, d}})
      gfx::drawText(ctx, text(), gfx::Rect(b.x() + dx, y + dy, b.width(), b.height()), font(), strokeColor_, textAlignment(),
                    gfx::LineBreakMode::Clip, 1);
  }
  ui::Label::drawRect(ctx, rect);
}

// ---------------------------------------------------------------------------- base

std::shared_ptr<BarrageBaseView> BarrageBaseView::barrageWithPolicy(const BarragePolicyPtr& policy) {
  using Factory = std::shared_ptr<BarrageBaseView> (*)(const BarragePolicyPtr&);
  static const std::map<std::string, Factory> byName = {
      {"BarrageTextView", &bv::make<BarrageTextView>},
      {"BarrageImageView", &bv::make<BarrageImageView>},
      {"BarrageMixView", &bv::make<BarrageMixView>},
  };
  // The order must match BarragePolicy::Kind, since the kind is used as the index.
  static const char* const kNames[] = {"BarrageTextView", "BarrageImageView", "BarrageMixView"};
  // The range check has to come before the array lookup; kind 3 or a null policy gives no view.
  if (!policy || policy->barrageType < 0 || policy->barrageType > 2) return nullptr;
  auto item = byName.at(kNames[policy->barrageType])(policy);
  item->setStageState(kReady);
  // An item flies as a whole for six seconds: drawn once, then copied along its way.
  item->layer()->setShouldRasterize(true);
  return item;
}

// Policies are compared by pointer, so changing a policy already set does not redraw the item.
// Null only drops the reference and leaves the content on the view; after that even the same
// policy object is rendered again.
void BarrageBaseView::resetPolicy(const BarragePolicyPtr& policy) {
  if (policy == policy_) return;
  policy_ = policy;
  if (policy_) {
    // Counted before rendering, so a policy with empty text counts too.
    ++renders_;
    render_policy(*policy_);
  }
}

// Parking an item with the empty position also makes its next real position differ from the stored
// one. That is what sends a reused view back to the right edge even when it gets the same lane as
// before.
void BarrageBaseView::setChannel(const ChannelPositionstruct& position) {
  if (position == channel_) return;
  channel_ = position;
  render_channel(position);
}

void BarrageBaseView::render_policy(const BarragePolicy&) {}
void BarrageBaseView::render_channel(const ChannelPositionstruct&) {}

// While an item flies, its own frame is already the end of the way, so the drawn position comes
// from the presentation frame. Without a parent, or when not flying, the start position stands in:
// lane width 320 and item width 50 give 370.
double BarrageBaseView::getMaxX() const {
  switch (stageState_) {
    case kFlying:
      if (superview()) return presentationFrame().maxX();
      [[fallthrough]];
    case kReady:
    case kParked: return channel_.width + frame().width();
    default: return 0;
  }
}

// Does nothing unless the item is ready, so a parked view must have its stage set back first. The
// completion is kept in a member because it has to outlive a pause, which ends one animation and
// later starts another.
void BarrageBaseView::startAnimation(std::function<void(bool)> completion) {
  if (stageState_ != kReady) return;
  stageState_ = kFlying;
  completion_ = std::move(completion);
  paused_ = false;
  fly(animationDuartion());
}

// The callbacks hold the view weakly, so an animation does not keep a discarded item alive.
void BarrageBaseView::fly(double duration) {
  const uint64_t flight = ++flight_;
  std::weak_ptr<BarrageBaseView> weak = sharedAs<BarrageBaseView>();
  const gfx::Rect from = frame();
  auto to = [weak, from] {
    if (auto self = weak.lock()) self->setFrame({-from.width(), from.y(), from.width(), from.height()});
  };
  if (duration <= 0) {
    // The whole way flown: the end of the flight comes on the next turn, as an animation's would.
    to();
    duration = 0;
  }
  ui::View::animate(duration, 0, ui::ViewAnimationOptions::CurveLinear, to, [weak, flight](bool finished) {
    auto self = weak.lock();
    if (!self || self->flight_ != flight) return;
    // Moved out before the call, so a completion that starts another flight can store a new one
    // without it being overwritten here.
    if (auto done = std::move(self->completion_)) done(finished);
  });
}

void BarrageBaseView::suppendAnimation() {
  if (stageState_ != kFlying || paused_) return;
  paused_ = true;
  ++flight_;  // the stopped animation's end is not the flight's end
  // The drawn frame must be read before the animations are removed; afterwards the item would be
  // found at its end position, off the left edge.
  const gfx::Rect shown = superview() ? presentationFrame() : frame();
  layer()->removeAllAnimations();
  setFrame(shown);
}

void BarrageBaseView::resumeAnimation() {
  if (stageState_ != kFlying || !paused_) return;
  paused_ = false;
  // The rest of the way at the flight's own speed: (W + width) in 6 s.
  const double total = channel_.width + frame().width();
  // The distance to go runs until the right edge reaches 0. With W = 320 and width 40, two seconds
  // in, x is 200: 240 of 360 points remain, so the new flight lasts 6 * 240 / 360 = 4 s.
  const double left = frame().x() + frame().width();
  // An item already past its end counts as 0 left, and a zero total avoids the division.
  fly(total > 0 ? animationDuartion() * std::max(0.0, left) / total : 0);
}

// The number goes up first, so the removed animation's own end is ignored and the completion is
// called from here with false. The stage is not changed here.
void BarrageBaseView::cancleAnimation() {
  ++flight_;
  paused_ = false;
  layer()->removeAllAnimations();
  if (auto done = std::move(completion_)) done(false);
}

// ---------------------------------------------------------------------------- text

BarrageTextView::BarrageTextView() {
  setBackgroundColor(gfx::Color::clear());
  label_ = std::make_shared<BarrageOutlineLabel>(bounds());
  label_->setTextAlignment(gfx::TextAlignment::Center);
  label_->setBackgroundColor(gfx::Color::clear());
  label_->setStrokeColor(BarrageUtil::getCommonStrokeColor());
  label_->setStrokeWidth(bv::kOutline);
  addSubview(label_);
}

void BarrageTextView::render_policy(const BarragePolicy& policy) {
  if (policy.text.empty()) return;
  const gfx::Font& font = BarrageUtil::getCommonTextFont();
  label_->setText(policy.text);
  label_->setTextColor(policy.textColor.value_or(BarrageUtil::getCommonTextColor()));
  label_->setFont(font);
  // Only the width is recorded; the frame follows in render_channel. The unlimited box keeps the
  // text on one line.
  const double width = BarrageUtil::getSizeWithString(policy.text, font, {BarrageUtil::kUnlimited, 25 + 8}).width;
  displayRect_.size.width = width;
  if (policy.focus) {
    layer()->setBorderColor(BarrageUtil::getCommonStrokeColor());
    layer()->setBorderWidth(0.5);
  } else {
    layer()->setBorderWidth(0);
  }
}

void BarrageTextView::render_channel(const ChannelPositionstruct& position) {
  if (position == ChannelPositionstruct::empty()) return;
  displayRect_ = {position.width, double(position.start) * bv::kLane, displayRect_.width(), bv::kLane};
  setFrame(displayRect_);
  // Follows setFrame, because the label takes its size from the new bounds.
  label_->setFrame(bounds());
}

// --------------------------------------------------------------------------- image

BarrageImageView::BarrageImageView() {
  imgView_ = std::make_shared<ui::ImageView>(bounds());
  imgView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleRightMargin);
  addSubview(imgView_);
}

void BarrageImageView::render_policy(const BarragePolicy& policy) {
  if (!policy.image || policy.image->isNull()) return;
  displayRect_.size = BarrageUtil::getSizeWithImage(*policy.image);
  imgView_->setImage(*policy.image);
}

void BarrageImageView::render_channel(const ChannelPositionstruct& position) {
  if (position == ChannelPositionstruct::empty()) return;
  // A picture holding four lanes (length 3) gets a 132-high frame, and a 99-high image sits 16.5
  // from its top.
  const double held = bv::kLane * double(position.length + 1);
  setFrame({position.width, double(position.start) * bv::kLane, displayRect_.width(), held});
  imgView_->setFrame({0, (held - displayRect_.height()) / 2, displayRect_.width(), displayRect_.height()});
}

// --------------------------------------------------------------------------- mixed

BarrageMixView::BarrageMixView() {
  const double half = kAvatar / 2;
  nameLabel_ = std::make_shared<BarrageOutlineLabel>();
  nameLabel_->setBackgroundColor(gfx::Color::clear());
  nameLabel_->setTextAlignment(gfx::TextAlignment::Left);
  nameLabel_->setStrokeColor(BarrageUtil::getCommonStrokeColor());
  nameLabel_->setStrokeWidth(bv::kOutline);
  addSubview(nameLabel_);
  // Added before the text and the avatar, so both are drawn over the pill.
  contentBGLbel_ = std::make_shared<ui::View>();
  contentBGLbel_->setBackgroundColor(gfx::Color::black().withAlpha(0.5));
  contentBGLbel_->setClipsToBounds(true);
  addSubview(contentBGLbel_);
  contentLbel_ = std::make_shared<ui::Label>();
  contentLbel_->setBackgroundColor(gfx::Color::clear());
  contentLbel_->setTextAlignment(gfx::TextAlignment::Left);
  addSubview(contentLbel_);
  ring_ = std::make_shared<ui::View>(gfx::Rect(0, 0, kAvatar, kAvatar));
  ring_->setBackgroundColor(gfx::Color::white());
  ring_->layer()->setCornerRadius(half);
  ring_->setClipsToBounds(true);
  addSubview(ring_);
  // The one-point inset leaves a white rim of the ring visible around the picture.
  imgView_ = std::make_shared<ui::ImageView>(gfx::Rect(1, 1, kAvatar - 2, kAvatar - 2));
  imgView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleRightMargin);
  imgView_->layer()->setCornerRadius((kAvatar - 2) / 2);
  imgView_->setClipsToBounds(true);
  imgView_->layer()->setBorderWidth(0.5);
  imgView_->layer()->setBorderColor(bv::kRingYellow);
  ring_->addSubview(imgView_);
}

void BarrageMixView::render_policy(const BarragePolicy& policy) {
  if (policy.text.empty()) return;
  const gfx::Font& nameFont = BarrageUtil::getMixNameTextFont();
  const double contentSize = BarrageUtil::getMixContentextFont().pointSize();
  const double nameWidth =
      BarrageUtil::getSizeWithString(policy.name, nameFont, {BarrageUtil::kUnlimited, nameFont.pointSize() + 8}).width;
  // The text is measured in the name font because it is drawn in that font too; the content font
  // only sets the box height.
  const double textWidth = BarrageUtil::getSizeWithString(policy.text, nameFont, {BarrageUtil::kUnlimited, contentSize + 8}).width;
  nameLabel_->setText(policy.name);
  nameLabel_->setTextColor(policy.nameColor.value_or(BarrageUtil::getCommonTextColor()));
  nameLabel_->setFont(nameFont);
  contentLbel_->setText(policy.text);
  contentLbel_->setTextColor(policy.textColor.value_or(BarrageUtil::getCommonTextColor()));
  contentLbel_->setFont(nameFont);
  UIImageView_YRKURLCache::yrk_setImageWithURL(imgView_, policy.iconUrl, LiveArtwork::image("default_head.jpg"));
  // A name 60 wide and a text 70 wide give max(60, 75) + 33 + 7 = 115. The last two terms make the
  // 40 points at which both labels start.
  displayRect_.size.width = std::max(nameWidth, textWidth + 5) + kAvatar + 7;
}

void BarrageMixView::render_channel(const ChannelPositionstruct& position) {
  if (position == ChannelPositionstruct::empty()) return;
  const double w = displayRect_.width();
  const double half = kAvatar / 2;
  displayRect_ = {position.width, double(position.start) * bv::kLane, w, bv::kLane};
  setFrame(displayRect_);
  nameLabel_->setFrame({40, 0, w - 40, half});
  // Starts at the avatar's centre, so the pill's rounded left end is hidden behind it.
  contentBGLbel_->setFrame({half, half, w - 16, half});
  contentBGLbel_->layer()->setCornerRadius(half / 2);
  contentLbel_->setFrame({40, half, w - 40, half});
}

}  // namespace yrk
