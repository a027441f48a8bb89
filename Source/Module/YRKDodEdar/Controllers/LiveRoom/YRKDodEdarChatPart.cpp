/*
 * Holds the chat lines of a room page and decides whether the list follows the newest one, and
 * lays out the list, the pill that counts new lines and the owner's banner. append stores a line
 * and only tells the caller what to do: scroll, stay, or show the new count. A drag can stop the
 * following, reachedEnd tells when the end is in view again, and follow resumes it. reset must
 * come before placeFrames, which uses its width, and placeFrames before the pill and banner
 * frames, which are worked out from initRect_.
 */
#include "YRKDodEdarChatPart.h"

#include <algorithm>
#include <cstdlib>

#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "LiveArtwork.h"
#include "UIKit/Button.h"
#include "UIKit/Animation.h"
#include "UIKit/ImageView.h"

namespace yrk {

namespace dod_edar_chat_part_detail {

// The vertical offset where the user started dragging a chat list (one for all room pages).
double& dragStart() {
  static double kept = 0;
  return kept;
}

}  // namespace dod_edar_chat_part_detail

// Clears the lines and takes the widths: a page 320 wide gives lines of 280. The frames keep their
// old values until placeFrames runs again.
void YRKDodEdarChatPart::reset(double pageWidth) {
  following_ = true;
  newCount_ = 0;
  level_.clear();
  lines_.clear();
  lineWidth_ = pageWidth * 7 / 8;
  bannerWidth_ = pageWidth;
}

// With toolTop at 500 in portrait, the normal list spans 303 to 491. Under a compact banner it
// starts 50 lower with the same bottom; with the pill open it keeps its top and ends 35 higher. In
// landscape the banner frame equals the normal one, so only the pill shortens the list.
void YRKDodEdarChatPart::placeFrames(bool portrait, double toolTop, double toolBottom) {
  const double W = lineWidth_;
  if (portrait) {
    initRect_ = {0, toolTop - 197, W, 188};
    ownerMsgRect_ = {0, toolTop - 147, W, 138};
    newMsgAlertRect_ = {0, toolTop - 197, W, 153};
  } else {
    initRect_ = {0, toolBottom - 98, W, 94};
    ownerMsgRect_ = {0, toolBottom - 98, W, 94};
    newMsgAlertRect_ = {0, toolBottom - 98, W, 60};
  }
}

YRKDodEdarChatPart::Arrival YRKDodEdarChatPart::append(std::shared_ptr<MessageView> line, bool pulled) {
  lines_.push_back(std::move(line));
  // Drops the oldest lines from the front, which moves every remaining line to a lower row.
  // newCount_ is not reduced by this.
  if (lines_.size() > kMaxLines) lines_.erase(lines_.begin(), lines_.end() - kMaxLines);
  // A list the person is pulling or has flicked is not scrolled away under the finger.
  if (following_) return pulled ? Arrival::Stay : Arrival::ScrollToEnd;
  ++newCount_;
  return Arrival::Counted;
}

// Changes the state only; an open pill stays until closePill.
void YRKDodEdarChatPart::follow() {
  following_ = true;
  newCount_ = 0;
}

void YRKDodEdarChatPart::dragBegan(double offsetY) { dod_edar_chat_part_detail::dragStart() = offsetY; }

void YRKDodEdarChatPart::dragEnded(double offsetY) {
  // Ending at or above the starting offset stops the following: from 400, an end at 380 or 400
  // does, one at 420 does not.
  if (offsetY <= dod_edar_chat_part_detail::dragStart() && following_) following_ = false;
}

bool YRKDodEdarChatPart::reachedEnd(double visibleHeight, double contentHeight, double offsetY) const {
  // True only while not following. With 188 visible of 1000, the end is reached from an offset of
  // 812.
  return !following_ && visibleHeight >= contentHeight - offsetY;
}

std::shared_ptr<MessageView> YRKDodEdarChatPart::line(int64_t row) const {
  if (row < 0 || size_t(row) >= lines_.size()) return nullptr;
  return lines_[size_t(row)];
}

double YRKDodEdarChatPart::rowHeight(int64_t row) const {
  auto l = line(row);
  return l ? l->frame().height() : 0.0;
}

ui::TableViewCellPtr YRKDodEdarChatPart::cellFor(ui::TableView& table, int64_t row) const {
  auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (cell) {
    // A reused cell still holds the line it showed before; left in place, it would lie under the
    // new one.
    for (const auto& sub : cell->contentView()->subviews()) sub->removeFromSuperview();
  } else {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kCellIdentifier);
  }
  cell->setBackgroundColor(gfx::Color::clear());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  if (auto l = line(row)) cell->contentView()->addSubview(l);
  return cell;
}

// Shortens the list and adds an empty holder, which refillPill then fills. A second call while the
// pill is open changes nothing.
void YRKDodEdarChatPart::openPill(ui::View& layer) {
  if (pill_) return;
  if (table_) table_->setFrame(newMsgAlertRect_);
  pill_ = std::make_shared<ui::View>(pillFrame());
  pill_->setBackgroundColor(gfx::Color::clear());
  layer.addSubview(pill_);
}

void YRKDodEdarChatPart::refillPill(std::function<void()> tapped) {
  if (!pill_) return;
  // Button and arrow are built anew on each call, so the title shows the current count and the
  // latest callback is the one that runs.
  for (const auto& sub : pill_->subviews()) sub->removeFromSuperview();
  auto pill = std::make_shared<ui::Button>(gfx::Rect{7, 0, 100, kPillHeight});
  pill->setIdentifier("dodedar-newmsg");
  pill->setBackgroundColor(gfx::Color::white().withAlpha(0.6));
  pill->layer()->setCornerRadius(5);
  pill->setTitle(pillText());
  pill->setTitleColor(gfx::Color::black());
  pill->titleLabel()->setFont(gfx::Font::systemFont(12));
  // The title starts 10 in from the left.
  const double titleWidth = gfx::measureText(pillText(), gfx::Font::systemFont(12)).width;
  // The right inset takes up what the title leaves of the 100: a title 60 wide gets 30. One wider
  // than 90 gets 0 rather than a negative inset.
  pill->setTitleEdgeInsets({0, 10, 0, std::max(0.0, 100 - 10 - titleWidth)});
  pill->addTarget([tapped = std::move(tapped)](ui::Control&, const ui::Event*) {
    if (tapped) tapped();
  }, ui::ControlEvents::TouchUpInside);
  pill_->addSubview(pill);
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{85, 12, 12, 5});
  arrow->setImage(LiveArtwork::image("dodedararrow.png"));
  // The arrow lies over the button's right end, so it must let touches through or a tap there
  // would not reach the button.
  arrow->setUserInteractionEnabled(false);
  pill_->addSubview(arrow);
}

void YRKDodEdarChatPart::closePill() {
  // The list keeps its shortened frame; it is not restored here.
  if (pill_) pill_->removeFromSuperview();
  pill_.reset();
}

std::string YRKDodEdarChatPart::pillText() const { return fnd::format("%d条新消息", newCount_); }

gfx::Rect YRKDodEdarChatPart::pillFrame() const {
  return {initRect_.x(), initRect_.maxY() - kPillHeight, initRect_.width(), kPillHeight};
}

gfx::Rect YRKDodEdarChatPart::bannerShownFrame(bool compact, double toolTop) const {
  const double h = compact ? kCompactBannerHeight : initRect_.height() + 17;
  // With toolTop at 500 and a list 188 high, the banner starts at 287, which is 16 above the
  // list's top in portrait.
  return {5, toolTop - initRect_.height() - 25, bannerWidth_ - 10, h};
}

gfx::Rect YRKDodEdarChatPart::bannerHiddenFrame(bool compact) const {
  const double h = compact ? kCompactBannerHeight : kFullBannerHeight;
  return {5, initRect_.y() - 15 - h / 2, bannerWidth_ - 10, h};
}

bool YRKDodEdarChatPart::showsLevel(const std::string& level) {
  // strtol reads leading digits, so "12" and "3x" show a level, while "0" and "abc" do not.
  return !level.empty() && std::strtol(level.c_str(), nullptr, 10) > 0;
}

std::string YRKDodEdarChatPart::shutupText(int32_t s) {
  if (s == -1) return "您已被永久禁言";
  // The bounds sit one above the full unit and the division rounds down: 3600 still reads as 60
  // minutes, 3601 as 1 hour, and 7199 also as 1 hour.
  if (s >= 3601) return fnd::format("您已被禁言,剩余%d小时", s / 3600);
  if (s >= 61) return fnd::format("您已被禁言,剩余%d分钟", s / 60);
  return fnd::format("您已被禁言,剩余%d秒", s);
}

void YRKDodEdarChatPart::tickShutup() {
  // Stops at 0 and leaves -1, the permanent ban, untouched.
  if (shutupSeconds_ > 0) --shutupSeconds_;
}

// The pointer itself is the token, not the bool in it. Arming again makes a new one, so a hide
// still waiting with the old token is refused by takeBannerHide.
std::shared_ptr<bool> YRKDodEdarChatPart::armBannerHide() {
  bannerHide_ = std::make_shared<bool>(true);
  return bannerHide_;
}

bool YRKDodEdarChatPart::takeBannerHide(const std::shared_ptr<bool>& token) {
  if (!token || bannerHide_ != token) return false;
  // Cleared once taken, so the same token succeeds only once.
  bannerHide_.reset();
  return true;
}

void YRKDodEdarChatPart::bringBanner(const std::shared_ptr<OwnerMessageView>& banner, ui::View& layer, double restY,
                                     bool compact, std::function<void()> settled) {
  banner->setAlpha(0);
  banner_ = banner;
  layer.addSubview(banner);
  auto table = table_;
  const gfx::Rect under = ownerMsgRect_;
  ui::View::animate(kBannerFade, 0, ui::ViewAnimationOptions::AllowUserInteraction,
                    [banner, restY, compact, table, under] {
                      banner->setAlpha(1);
                      gfx::Rect f = banner->frame();
                      f.origin.y = restY;
                      banner->setFrame(f);
                      if (compact && table) table->setFrame(under);
                    },
                    [settled = std::move(settled)](bool) {
                      if (settled) settled();
                    });
}

void YRKDodEdarChatPart::takeBannerAway(bool compact, std::function<void(const std::shared_ptr<OwnerMessageView>&)> gone) {
  auto banner = banner_;
  if (!banner) return;
  const gfx::Rect away = bannerHiddenFrame(compact);
  auto table = table_;
  const gfx::Rect normal = initRect_;
  ui::View::animate(kBannerFade,
                    [banner, away, compact, table, normal] {
                      banner->setAlpha(0);
                      banner->setFrame(away);
                      if (compact && table) table->setFrame(normal);
                    },
                    [banner, gone = std::move(gone)](bool) {
                      // The block keeps the banner alive through the fade, even if banner_ is
                      // changed meanwhile, and then hands it to gone.
                      banner->removeFromSuperview();
                      if (gone) gone(banner);
                    });
}

// Removes the banner at once, without a fade. The result tells whether the list was put back to
// its normal frame, which takes a banner of kBarrageType and a table.
bool YRKDodEdarChatPart::dropBanner() {
  auto banner = banner_;
  if (!banner) return false;
  cancelBannerHide();
  const bool compact = banner->type() == OwnerMessageView::kBarrageType && table_;
  if (compact) table_->setFrame(initRect_);
  banner->removeFromSuperview();
  banner_.reset();
  return compact;
}

}  // namespace yrk
