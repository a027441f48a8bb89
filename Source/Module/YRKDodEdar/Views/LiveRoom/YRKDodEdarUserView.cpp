/*
 * Builds a card that shows one person's details and passes taps to a weakly held delegate.
 * initWithHorizon makes the object, then creates the subviews and subscribes to the follow
 * notification; setData needs those subviews, fills them and then runs the landscape or portrait
 * layout, which can move rows and change the card's height. For that reason setData belongs before
 * show, which takes the current frame as the place to slide to. The follow button's title doubles
 * as the follow state: addAttention writes it and action reads it back to choose between following
 * and unfollowing.
 */
#include "YRKDodEdarUserView.h"

#include <algorithm>
#include <cmath>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "LiveArtwork.h"
#include "UIKit/Screen.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace dod_edar_user_view_detail {

using gfx::Color;
constexpr Color kLinkBlue = Color::fromRGB(60, 106, 197);
constexpr Color kFrameGrey = Color::fromRGB(204, 204, 204);
constexpr Color kNameGrey = Color::fromRGB(51, 51, 51);
constexpr Color kCaptionGrey = Color::fromRGB(153, 153, 153);
constexpr Color kCounterGrey = Color::fromRGB(102, 102, 102);
constexpr Color kCertOrange = Color::fromRGB(244, 159, 25);
constexpr Color kPanelGrey = Color::fromRGB(242, 242, 242);
constexpr Color kLineGrey = Color::fromRGB(235, 234, 234);
constexpr Color kDividerGrey = Color::fromRGB(210, 209, 209);
constexpr double W = YRKDodEdarUserView::kWidth;

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, Color color,
                                 gfx::TextAlignment alignment) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setTextAlignment(alignment);
  l->setBackgroundColor(Color::clear());
  return l;
}

// Gives a text's natural size: the 10000-point bounds are far larger than the card, so they do not
// squeeze the text. The row layouts rely on it to place labels edge to edge.
gfx::Size fitting(const ui::Label& l) { return l.sizeThatFits({10000, 10000}); }

}  // namespace dod_edar_user_view_detail

namespace dduv = dod_edar_user_view_detail;

// Exactly 10000 is still printed in full; larger values are shown in units of 万 with two decimals.
// So 10001 gives "1.00万" and 12345 gives "1.23万", or "1.23万光币" when `coins` is set.
std::string YRKDodEdarUserView::countText(int64_t value, bool coins) {
  if (value <= 10000) return fnd::format(coins ? "%d光币" : "%d", value);
  return fnd::format(coins ? "%.2f万光币" : "%.2f万", double(value) / 10000.0);
}

// build and observe run here and not in the constructor because both ask the object for a shared
// pointer to itself, which exists only once make_shared has returned. A card constructed directly
// has none of its subviews, so setData and addAttention would dereference null labels and buttons.
std::shared_ptr<YRKDodEdarUserView> YRKDodEdarUserView::initWithHorizon(bool horizon) {
  auto card = std::make_shared<YRKDodEdarUserView>(horizon);
  card->build();
  card->observe();
  return card;
}

YRKDodEdarUserView::YRKDodEdarUserView(bool horizon)
    : ui::View(gfx::Rect{0, 0, dduv::W, horizon ? 305.0 : 372.0}), isHorizon_(horizon) {}

YRKDodEdarUserView::~YRKDodEdarUserView() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

// The handler holds the card weakly, so the subscription's callback does not keep it alive, and a
// notification that arrives after the card is gone does nothing. An "object" value other than "1"
// counts as not following.
void YRKDodEdarUserView::observe() {
  std::weak_ptr<YRKDodEdarUserView> weak = sharedAs<YRKDodEdarUserView>();
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kAttentionNotification, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto self = weak.lock())
                                                           self->addAttention(n.userInfo["object"].str() == "1");
                                                       });
}

// Lays out everything from the card's starting height. Positions that depend on texts or tags are
// provisional here and are corrected by setHorizonData or setVerticalData. The button handlers
// capture the card weakly, since the card owns the buttons and a strong capture would form a
// cycle.
void YRKDodEdarUserView::build() {
  using gfx::TextAlignment;
  const double H = bounds().height();
  setBackgroundColor(gfx::Color::clear());
  std::weak_ptr<YRKDodEdarUserView> weak = sharedAs<YRKDodEdarUserView>();

  // The panel starts 26.67 points down so that the 80-point avatar ring, added to the card itself,
  // sticks out above its top edge. The flexible height makes the panel follow when setVerticalData
  // changes the card's height.
  contentView_ = std::make_shared<ui::View>(gfx::Rect{0, 80.0 / 3, dduv::W, H - 80.0 / 3});
  contentView_->setBackgroundColor(gfx::Color::white());
  contentView_->layer()->setCornerRadius(5);
  contentView_->layer()->setBorderWidth(1);
  contentView_->layer()->setBorderColor(dduv::kFrameGrey);
  contentView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  addSubview(contentView_);

  auto ring = std::make_shared<ui::View>(gfx::Rect{120, 0, 80, 80});
  ring->setBackgroundColor(gfx::Color::white().withAlpha(0.5));
  ring->layer()->setBorderWidth(1);
  ring->layer()->setBorderColor(dduv::kFrameGrey);
  ring->layer()->setCornerRadius(40);
  addSubview(ring);
  iconView_ = std::make_shared<ui::ImageView>(gfx::Rect{5, 5, 70, 70});
  iconView_->layer()->setCornerRadius(35);
  iconView_->setClipsToBounds(true);
  iconView_->setImage(LiveArtwork::image("user_default_icon.png"));
  ring->addSubview(iconView_);

  auto report = std::make_shared<ui::Button>(gfx::Rect{12, 15, 45, 16});
  report->setTitle("举报");
  report->setTitleColor(dduv::kLinkBlue);
  report->titleLabel()->setFont(gfx::Font::systemFont(13));
  report->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->reportAction();
  }, ui::ControlEvents::TouchUpInside);
  contentView_->addSubview(report);
  auto close = std::make_shared<ui::Button>(gfx::Rect{dduv::W - 31, 13, 16, 16});
  close->setImage(LiveArtwork::image("dodedar_user_close.png"));
  close->setIdentifier("dodedar-user-close");
  close->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->closeAction();
  }, ui::ControlEvents::TouchUpInside);
  contentView_->addSubview(close);

  // 58.33 inside the panel is 85 in the card, 5 points below the ring's lower edge at 80.
  titleLabel_ = dduv::label({0, 175.0 / 3, dduv::W, 32}, "", 17, dduv::kNameGrey, TextAlignment::Center);
  contentView_->addSubview(titleLabel_);
  firstTag_ = dduv::label({0, 0, dduv::W, 20}, "", 10, gfx::Color::white(), TextAlignment::Center);
  firstTag_->layer()->setCornerRadius(5);
  firstTag_->setClipsToBounds(true);
  firstTag_->setHidden(true);
  contentView_->addSubview(firstTag_);
  // Both tags start hidden; fillCommon shows as many as the room information has. This one starts
  // right under the name, in the 14 points that cerView_ leaves free.
  secondTag_ = dduv::label({0, titleLabel_->frame().maxY(), dduv::W, 14}, "", 17, gfx::Color::white(),
                           TextAlignment::Center);
  secondTag_->layer()->setCornerRadius(5);
  secondTag_->setClipsToBounds(true);
  secondTag_->setHidden(true);
  contentView_->addSubview(secondTag_);

  cerView_ = std::make_shared<ui::View>(gfx::Rect{0, titleLabel_->frame().maxY() + 14, dduv::W, 44});
  idNameLabel_ = dduv::label({0, 0, dduv::W / 2, 22}, "映台号：", 13, dduv::kCaptionGrey, TextAlignment::Right);
  idLabel_ = dduv::label({dduv::W / 2, 0, dduv::W / 2, 22}, "", 13, dduv::kCaptionGrey, TextAlignment::Left);
  cerNameLabel_ = dduv::label({0, 22, dduv::W / 2, 22}, "认证：", 13, dduv::kCertOrange, TextAlignment::Right);
  cerLabel_ = dduv::label({dduv::W / 2, 22, dduv::W / 2, 22}, "", 13, dduv::kCertOrange, TextAlignment::Left);
  // The caption is right-aligned against the middle of the card, so its text begins at W / 2 - c.
  // The mark stands left of that, with 15 points for itself and 2 for the gap; 25.5 centres it in
  // the second 22-point row (22 + (22 - 15) / 2).
  const double c = dduv::fitting(*cerNameLabel_).width;
  vipView_ = std::make_shared<ui::ImageView>(gfx::Rect{dduv::W / 2 - c - 17, 25.5, 15, 15});
  vipView_->setImage(LiveArtwork::image("dodedar_user_v.png"));
  vipView_->layer()->setCornerRadius(7.5);
  vipView_->setClipsToBounds(true);
  vipView_->setHidden(true);
  for (const auto& v : {idNameLabel_, idLabel_, cerNameLabel_, cerLabel_}) cerView_->addSubview(v);
  cerView_->addSubview(vipView_);
  contentView_->addSubview(cerView_);

  const double panelH = contentView_->bounds().height();
  // Anchored to the panel's bottom, directly above bottomView_. In portrait the panel is 345.33
  // high, so this area starts at 345.33 - 100 - 92 = 153.33, 5 points below cerView_. The flexible
  // top margin keeps the distance to the bottom when the card's height changes.
  bgView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, panelH - bottomHeight() - bgHeight(), dduv::W, bgHeight()});
  bgView_->setBackgroundColor(dduv::kPanelGrey);
  bgView_->setShowsVerticalScrollIndicator(false);
  bgView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  contentView_->addSubview(bgView_);
  // Added after the scroll area and in the same grey, this covers its last 15 points, so a long
  // text scrolls away behind a margin instead of running up to the edge.
  auto strip = std::make_shared<ui::View>(gfx::Rect{0, bgView_->frame().maxY() - 15, dduv::W, 15});
  strip->setBackgroundColor(dduv::kPanelGrey);
  strip->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  contentView_->addSubview(strip);
  auto intro = dduv::label({0, 15, 58, 18}, "简介：", 13, dduv::kCounterGrey, TextAlignment::Right);
  bgView_->addSubview(intro);
  // The 30 points taken off are the 15-point margins above and below the text; fillCommon enlarges
  // this frame when the text needs more.
  descripLabel_ = dduv::label({58, 15, dduv::W - 58 - 10, bgHeight() - 30}, "", 13, dduv::kCounterGrey,
                              TextAlignment::Left);
  descripLabel_->setNumberOfLines(0);
  bgView_->addSubview(descripLabel_);

  bottomView_ = std::make_shared<ui::View>(gfx::Rect{0, panelH - bottomHeight(), dduv::W, bottomHeight()});
  bottomView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  contentView_->addSubview(bottomView_);
  auto caption = [&](const gfx::Rect& r, const char* text) {
    bottomView_->addSubview(dduv::label(r, text, 13, dduv::kCounterGrey, TextAlignment::Right));
  };
  caption({0, 7, 58, 22}, "关注：");
  caption({0, 29, 58, 22}, "粉丝：");
  caption({dduv::W / 2 + 10, 7, 58, 22}, "送出：");
  caption({dduv::W / 2 + 10, 29, 58, 22}, "收到：");
  // Each value begins where its right-aligned caption ends: at 58 on the left, and at W / 2 + 10 +
  // 58 on the right.
  attentionLabel_ = dduv::label({58, 7, 100, 22}, "", 13, dduv::kCounterGrey, TextAlignment::Left);
  fansLabel_ = dduv::label({58, 29, 100, 22}, "", 13, dduv::kCounterGrey, TextAlignment::Left);
  sendLabel_ = dduv::label({dduv::W / 2 + 68, 7, 100, 22}, "", 13, dduv::kCounterGrey, TextAlignment::Left);
  receiveLabel_ = dduv::label({dduv::W / 2 + 68, 29, 100, 22}, "", 13, dduv::kCounterGrey, TextAlignment::Left);
  for (const auto& v : {attentionLabel_, fansLabel_, sendLabel_, receiveLabel_}) bottomView_->addSubview(v);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 58, dduv::W, 1});
  line->setBackgroundColor(dduv::kLineGrey);
  bottomView_->addSubview(line);

  // Three buttons with 1-point dividers between them fill the width: floor((320 - 3 + 1) / 3) =
  // 106, and 3 * 106 + 2 = 320. They start at x = 0, 107 and 214. `by` centres the 20-point
  // buttons between the line, which ends at 59, and the bottom at 100, giving 69.5.
  const int n = 3;
  const double bw = std::floor((dduv::W - n + 1) / n);
  const double by = 59 + (100 - 59 - 20) / 2.0;
  const char* titles[] = {"关注", "私信", "主页"};
  // Points at the members themselves so that the loop can store each button. The order must match
  // `titles` and the consecutive tags from kFollowTag on, because action and button tell the
  // buttons apart by tag.
  std::shared_ptr<ui::Button>* fields[] = {&follow_, &message_, &home_};
  double x = 0;
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      auto divider = std::make_shared<ui::View>(gfx::Rect{x - 1, by, 1, 20});
      divider->setBackgroundColor(dduv::kDividerGrey);
      bottomView_->addSubview(divider);
    }
    auto b = std::make_shared<ui::Button>(gfx::Rect{x, by, bw, 20});
    b->setTag(kFollowTag + i);
    b->setTitle(titles[i]);
    b->setTitleColor(dduv::kLinkBlue);
    b->titleLabel()->setFont(gfx::Font::systemFont(16));
    b->addTarget([weak](ui::Control& sender, const ui::Event*) {
      if (auto self = weak.lock()) self->action(static_cast<ui::Button&>(sender));
    }, ui::ControlEvents::TouchUpInside);
    bottomView_->addSubview(b);
    *fields[i] = b;
    x += bw + 1;
  }
}

// Gives null for a tag that is none of the three.
std::shared_ptr<ui::Button> YRKDodEdarUserView::button(int64_t tag) const {
  if (tag == kFollowTag) return follow_;
  if (tag == kMessageTag) return message_;
  if (tag == kHomeTag) return home_;
  return nullptr;
}

// The texts go in first because both layouts measure the labels. Either argument may be null; the
// fields it would have filled then keep what they show.
void YRKDodEdarUserView::setData(const std::shared_ptr<IMGetOwnerInfoRspMessage>& owner,
                                 const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo) {
  fillCommon(owner, roomInfo);
  if (isHorizon_) setHorizonData(roomInfo);
  else setVerticalData(roomInfo);
}

void YRKDodEdarUserView::fillCommon(const std::shared_ptr<IMGetOwnerInfoRspMessage>& owner,
                                    const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo) {
  if (roomInfo) {
    titleLabel_->setText(roomInfo->ownername());
    const auto& tags = roomInfo->ownertags();
    std::shared_ptr<ui::Label> labels[] = {firstTag_, secondTag_};
    // Only the first two tags are used. A label without a tag is hidden and left otherwise
    // unchanged.
    for (size_t i = 0; i < 2; ++i) {
      labels[i]->setHidden(i >= tags.size());
      if (i >= tags.size()) continue;
      labels[i]->setText(tags[i].tag());
      labels[i]->setBackgroundColor(YRKLTUIUtil::colorWithHexStr(tags[i].color()));
    }
    // Only "1" changes the button here; with another value it keeps its present title.
    if (roomInfo->isfollow() == "1") addAttention(true);
  }
  if (!owner) return;
  idLabel_->setText(owner->ytaiid());
  cerLabel_->setText(owner->indentity());
  descripLabel_->setText(owner->introduce());
  attentionLabel_->setText(countText(owner->ownerfollow(), false));
  sendLabel_->setText(countText(owner->ownercost(), true));
  fansLabel_->setText(countText(owner->follownumber(), false));
  receiveLabel_->setText(countText(owner->diamondcount(), true));
  // The answer always carries the field; only a mark the server actually sent is shown.
  vipView_->setHidden(owner->isv().empty() || owner->isv() == "0");
  // The label's width is fixed, so a long text grows downwards, and the scroll content grows by
  // the same amount. In portrait the label has 62 points: a text needing 100 adds 38, making the
  // content 92 + 38 = 130 high in a 92-point window, with the scroll indicator turned on.
  const gfx::Rect d = descripLabel_->frame();
  const double need = descripLabel_->sizeThatFits({d.width(), 10000}).height;
  if (need > d.height()) {
    const double grow = need - d.height();
    descripLabel_->setFrame({d.x(), d.y(), d.width(), need});
    bgView_->setContentSize({bgView_->bounds().width(), bgView_->bounds().height() + grow});
    bgView_->setShowsVerticalScrollIndicator(true);
  }
}

// `tags` must not exceed 2, the size of both arrays, and the texts must already be set. For a
// 60-point name and one tag whose text is 20 wide, the tag takes 24 and the row 60 + 2 + 24 = 86.
// The name then starts at (320 - 86) / 2 = 117 and the tag at 179.
void YRKDodEdarUserView::centreNameRow(size_t tags) {
  const gfx::Rect name = titleLabel_->frame();
  const double n = dduv::fitting(*titleLabel_).width;
  std::shared_ptr<ui::Label> labels[] = {firstTag_, secondTag_};
  double total = n;
  gfx::Size sizes[2];
  for (size_t i = 0; i < tags; ++i) {
    const gfx::Size f = dduv::fitting(*labels[i]);
    sizes[i] = {f.width + 4, f.height + 2};
    total += 2 + sizes[i].width;
  }
  double x = (dduv::W - total) / 2;
  titleLabel_->setFrame({x, name.y(), n, name.height()});
  x += n;
  for (size_t i = 0; i < tags; ++i) {
    x += 2;
    labels[i]->setFrame({x, name.y() + (name.height() - sizes[i].height) / 2, sizes[i].width, sizes[i].height});
    x += sizes[i].width;
  }
}

// Landscape puts number and certification on one line directly under the name, with both tags
// beside the name. Without tags the name keeps its full-width centred frame and needs no move.
void YRKDodEdarUserView::setHorizonData(const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo) {
  const size_t tags = roomInfo ? std::min<size_t>(roomInfo->ownertags().size(), 2) : 0;
  if (tags > 0) centreNameRow(tags);
  const gfx::Rect name = titleLabel_->frame();
  cerView_->setFrame({0, name.maxY(), dduv::W, 22});
  const double a = dduv::fitting(*idNameLabel_).width, b = dduv::fitting(*cerNameLabel_).width;
  // The extra 5 points separate the number from the mark, and the minimum of 30 keeps a place for
  // an empty or very short value.
  const double d = std::max(dduv::fitting(*idLabel_).width + 5, 30.0);
  const double e = std::max(dduv::fitting(*cerLabel_).width, 30.0);
  // The 17 stands for the 15-point mark and its 2-point gap. The space is kept even while the mark
  // is hidden, so the row's position does not depend on it.
  double x = (bounds().width() - a - b - d - e - 17) / 2;
  idNameLabel_->setFrame({x, 0, a, 22});
  x += a;
  idLabel_->setFrame({x, 0, d, 22});
  x += d;
  vipView_->setFrame({x, 3.5, 15, 15});
  x += 15 + 2;
  cerNameLabel_->setFrame({x, 0, b, 22});
  x += b;
  cerLabel_->setFrame({x, 0, e, 22});
}

// Only the first tag stands beside the name; the second gets the band below. The moves are
// relative to the current frames, so the sums hold for a card whose rows are still where build put
// them.
void YRKDodEdarUserView::setVerticalData(const std::shared_ptr<IMGetRoomInfoRspMessage>& roomInfo) {
  const size_t tags = roomInfo ? roomInfo->ownertags().size() : 0;
  if (tags >= 1) centreNameRow(1);
  if (tags >= 2) {
    const double h = dduv::fitting(*secondTag_).height + 2;
    secondTag_->setFrame({0, titleLabel_->frame().maxY(), dduv::W, h});
    // The band fills the 14 points kept between the name and the number; a taller one pushes the
    // number block and the rest of the card down, so that it covers none of them.
    const double over = std::ceil(secondTag_->frame().maxY() - cerView_->frame().minY());
    // With a tag text 19.3 high the band is 21.3, which is 7.3 more than the 14 points kept;
    // rounded up, the rows move by 8 and the card grows from 372 to 380. The scroll area and
    // counters follow through their resizing masks.
    if (over > 0) {
      const gfx::Rect c = cerView_->frame();
      cerView_->setFrame({c.x(), c.y() + over, c.width(), c.height()});
      const gfx::Rect f = frame();
      setFrame({f.x(), f.y(), f.width(), f.height() + over});
    }
    return;
  }
  // Without a second tag the 14 points kept for the band are removed from above the number rows
  // and from the card, 372 becoming 358, so the gap above the scroll area stays the same.
  const gfx::Rect c = cerView_->frame();
  cerView_->setFrame({c.x(), c.y() - 14, c.width(), c.height()});
  const gfx::Rect f = frame();
  setFrame({f.x(), f.y(), f.width(), f.height() - 14});
}

// The card must already have its final frame, which is saved before the card is moved below the
// screen. A layout change during the slide would be overwritten by the saved frame.
void YRKDodEdarUserView::show() {
  const gfx::Rect target = frame();
  const double screenH = ui::Screen::main().bounds().height();
  setFrame({target.x(), screenH, target.width(), target.height()});
  std::weak_ptr<YRKDodEdarUserView> weak = sharedAs<YRKDodEdarUserView>();
  ui::View::animate(0.3, [weak, target] {
    if (auto self = weak.lock()) self->setFrame(target);
  });
}

void YRKDodEdarUserView::dismiss(std::function<void()> completion) {
  // Blocks further taps during the slide, so the close button cannot start a second dismissal.
  setUserInteractionEnabled(false);
  const gfx::Rect f = frame();
  const double screenH = ui::Screen::main().bounds().height();
  // Held strongly, unlike in show, so that the card lives until the completion block has finished,
  // even after its superview has let go of it.
  auto self = sharedAs<YRKDodEdarUserView>();
  ui::View::animate(
      0.2, [self, f, screenH] { self->setFrame({f.x(), screenH, f.width(), f.height()}); },
      [self, completion](bool) {
        // The parent is fetched first because removal clears it. Whatever view holds the card is
        // removed as well, so the card needs a parent of its own and must not be put straight into
        // a page's view.
        auto overlay = self->superview();
        self->removeFromSuperview();
        if (completion) completion();
        if (overlay) overlay->removeFromSuperview();
      });
}

// The title "关注" is what action compares with to recognise the not-following state, so changing
// the wording here means changing it there and in build.
void YRKDodEdarUserView::addAttention(bool following) {
  follow_->setTitle(following ? "已关注" : "关注");
  follow_->setTitleColor(following ? dduv::kCounterGrey : dduv::kLinkBlue);
}

// A tap only informs the delegate; this method does not alter the button, which changes through
// addAttention. Without a living delegate the tap is ignored.
void YRKDodEdarUserView::action(ui::Button& button) {
  auto d = delegate_.lock();
  if (!d) return;
  switch (button.tag()) {
    case kFollowTag:
      if (follow_->currentTitle() == "关注") d->attentionUser(*this);
      else d->unAttentionUser(*this);
      break;
    case kMessageTag: d->sendPrivateMessage(*this); break;
    case kHomeTag: d->goUserHomePage(*this); break;
    default: break;
  }
}

void YRKDodEdarUserView::reportAction() {
  if (auto d = delegate_.lock()) d->reportUser(*this);
}

void YRKDodEdarUserView::closeAction() { dismiss(nullptr); }

}  // namespace yrk
