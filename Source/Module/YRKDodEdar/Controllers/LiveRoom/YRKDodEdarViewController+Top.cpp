// The room page's top area: the anchor's legend with the attention button, the tag buttons, the
// privilege button, the member strip and the coin ticket badge, and what the room messages do
// to them.
#include <algorithm>
#include <cstdlib>

#include "DLUserManagement.h"
#include "Foundation/Text.h"
#include "Foundation/Url.h"
#include "Graphics/TextLayout.h"
#include "LiveArtwork.h"
#include "UIImage+Util.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKCommonRequestModule.h"
#include "YRKDodEdarViewController.h"
#include "YRKLTUIUtil.h"
#include "YRKPopoverView.h"

namespace yrk {

namespace dod_edar_top_detail {

using Self = YRKDodEdarViewController;
using Weak = std::weak_ptr<Self>;

const gfx::Color kAttentionRed = gfx::Color::fromRGB(212, 60, 51);
const gfx::Color kFollowedGrey = gfx::Color::fromRGB(102, 102, 102);
constexpr double kLegendHeight = 40;
constexpr double kAttentionWidth = 45;
constexpr double kMemberStripHeight = 66;
constexpr double kTicketWidth = 87, kTicketHeight = 29, kAnchorTicketHeight = 22;
// The anchor's member strip stops short of its close button (top right).
constexpr double kAnchorCloseRoom = 52;
constexpr double kAnchorCloseY = 29, kAnchorCloseMargin = 12;

// The legend's audience count is smaller on a viewer's page; the attention button keeps further
// from it on the anchor's.
double countPoints(bool anchor) { return anchor ? 13 : 10; }
double attentionGap(bool anchor) { return anchor ? 6 : 2; }

// Measures in the system font, which is the font the legend's labels are given, so the width can
// be used directly as a label width.
double widthOf(const std::string& text, double points) {
  return gfx::measureText(text, gfx::Font::systemFont(points)).width;
}

void record(int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); }

// `environment().tools.user` replaces the shared user object when it is set, so code in the top
// area that needs the user should come through here and not call the singleton directly.
DLUserManagement& user() {
  const auto& tools = YRKDodEdarViewController::environment().tools;
  return tools.user ? tools.user() : DLUserManagement::sharedDLUserManagement();
}

// Like the two helpers below, this works on a copy: a view moves only when the returned rect is
// passed to its `setFrame`.
gfx::Rect withX(gfx::Rect r, double x) {
  r.origin.x = x;
  return r;
}

gfx::Rect withY(gfx::Rect r, double y) {
  r.origin.y = y;
  return r;
}

gfx::Rect withWidth(gfx::Rect r, double width) {
  r.size.width = width;
  return r;
}

}  // namespace dod_edar_top_detail

namespace ddtd = dod_edar_top_detail;

// --------------------------------------------------------------------------- texts

std::string YRKDodEdarViewController::audienceText(int32_t number, bool anchor) {
  // The limit itself still prints in full: 10000 gives "10000人", 10001 gives "1.0万人" and 23456
  // gives "2.3万人" on a viewer's page. The text gets shorter above the limit, so the label width
  // has to be measured again for each count.
  if (number <= 10000) return fnd::format(anchor ? "%d在线" : "%d人", number);
  return fnd::format(anchor ? "%.1f万在线" : "%.1f万人", double(number) / 10000);
}

std::string YRKDodEdarViewController::legendName(const std::string& name) {
  // Length is counted in UTF-16 units, not bytes, so a Chinese character counts as one. A name of
  // four units stays whole; a name of five or more is cut to its first four without an ellipsis.
  return fnd::text::utf16Length(name) >= 5 ? fnd::text::utf16Substring(name, 0, 4) : name;
}

// Both labels share one width, that of the wider text. The name is measured at 15 points although
// its label draws at 14, which leaves a little slack. `withMinimum` matters only to a viewer's
// page, where a short name and count may otherwise give less than 50.
double YRKDodEdarViewController::legendLabelWidth(int32_t number, bool withMinimum) const {
  const std::string name = legendName(roomInfo_ ? roomInfo_->ownername() : "");
  const bool anchor = isAnchorPage();
  const double width =
      std::max(ddtd::widthOf(name, 15), ddtd::widthOf(audienceText(number, anchor), ddtd::countPoints(anchor)));
  // The anchor's legend keeps its minimum on every count.
  return withMinimum || anchor ? std::max(width, 50.0) : width;
}

bool YRKDodEdarViewController::checkTags(const std::vector<std::string>& tags) const {
  // A user without tags sees every line. Otherwise one common tag is enough: user tags {a, b}
  // match a line with {b, c} but not one with {c}. An empty `tags` gives false here, which is why
  // the chat callbacks skip this check for untagged lines.
  if (!messageTagsArray_.isArray() || messageTagsArray_.count() == 0) return true;
  for (const std::string& tag : tags)
    for (size_t i = 0; i < messageTagsArray_.count(); ++i)
      if (messageTagsArray_.at(i).isString() && messageTagsArray_.at(i).stringValue() == tag) return true;
  return false;
}

// --------------------------------------------------------------------------- building

void YRKDodEdarViewController::setupLegendView() {
  // The closures hold the page weakly because the page owns the buttons that own the closures; a
  // strong pointer would form a cycle and keep the page alive.
  ddtd::Weak weak = sharedAs<YRKDodEdarViewController>();
  anchorBadge_ = std::make_shared<ui::Button>(gfx::Rect{5, 25, 150, ddtd::kLegendHeight});
  anchorBadge_->setIdentifier("dodedar-anchor-badge");
  anchorBadge_->setBackgroundColor(gfx::Color::black().withAlpha(0.4));
  anchorBadge_->layer()->setCornerRadius(20);
  anchorBadge_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->showLegend();
  }, ui::ControlEvents::TouchUpInside);

  anchorIcon_ = std::make_shared<ui::ImageView>(gfx::Rect{2, 2.5, 35, 35});
  anchorIcon_->layer()->setCornerRadius(17.5);
  anchorIcon_->layer()->setBorderWidth(1);
  anchorIcon_->layer()->setBorderColor(gfx::Color::white());
  anchorIcon_->setClipsToBounds(true);
  if (roomInfo_ && !roomInfo_->ownerimg().empty())
    UIImageView_YRKURLCache::yrk_setImageWithURL(anchorIcon_, roomInfo_->ownerimg(), LiveArtwork::image("user_default_icon.png"));
  anchorBadge_->addSubview(anchorIcon_);

  const int32_t number = roomInfo_ ? roomInfo_->membernumber() : 0;
  const double labelWidth = legendLabelWidth(number, true);
  // The icon ends at 2 + 35 = 37, so both labels start at 43. With the minimum width of 50 they
  // end at 93, a viewer's attention button spans 95 to 140, and the legend comes out 150 wide.
  const double x = anchorIcon_->frame().maxX() + 6;
  statusLabel_ = std::make_shared<ui::Label>(gfx::Rect{x, 3, labelWidth, 20});
  statusLabel_->setText(legendName(roomInfo_ ? roomInfo_->ownername() : ""));
  statusLabel_->setFont(gfx::Font::systemFont(14));
  statusLabel_->setTextColor(gfx::Color::white());
  statusLabel_->setTextAlignment(gfx::TextAlignment::Left);
  anchorBadge_->addSubview(statusLabel_);
  // Pulled up by 4 so that two 20-point labels fit the 40-point legend: the name spans 3 to 23 and
  // the count 19 to 39.
  onlineLabel_ = std::make_shared<ui::Label>(gfx::Rect{x, statusLabel_->frame().maxY() - 4, labelWidth, 20});
  onlineLabel_->setIdentifier("dodedar-online");
  const bool anchor = isAnchorPage();
  onlineLabel_->setText(audienceText(number, anchor));
  onlineLabel_->setFont(gfx::Font::systemFont(ddtd::countPoints(anchor)));
  onlineLabel_->setTextColor(gfx::Color::white());
  onlineLabel_->setTextAlignment(gfx::TextAlignment::Left);
  anchorBadge_->addSubview(onlineLabel_);

  auto attention = std::make_shared<YRKEnlargeButton>(
      gfx::Rect{onlineLabel_->frame().maxX() + ddtd::attentionGap(anchor), 10, ddtd::kAttentionWidth, 20});
  // Widens the touch area beyond the small 45 by 20 button without changing its frame, on which
  // the legend's width is computed.
  attention->enlargeInsets = {7, 5, 7, 5};
  attention->setIdentifier("dodedar-attention");
  attention->layer()->setCornerRadius(10);
  attention->setBackgroundColor(ddtd::kAttentionRed);
  attention->setTitle("关注");
  attention->setTitleColor(gfx::Color::white());
  attention->titleLabel()->setFont(gfx::Font::systemFont(13));
  attention->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->addAttention();
  }, ui::ControlEvents::TouchUpInside);
  attentionBtn_ = attention;
  anchorBadge_->addSubview(attentionBtn_);

  upperBackView_->addSubview(anchorBadge_);
  if (anchor) {
    // The anchor never follows: the button is away from the start, the legend closed up to the
    // count.
    attentionBtn_->setHidden(true);
    // Alpha 0 is the mark for "button away" that `resizeLegendWithRoomNumber` and
    // `hideAttentionBtn` test; the hidden flag alone would leave room for the button in the
    // legend.
    attentionBtn_->setAlpha(0);
    attentionBtn_->setTitle("已关注");
    attentionBtn_->setBackgroundColor(ddtd::kFollowedGrey);
    anchorBadge_->setFrame({5, 25, onlineLabel_->frame().maxX() + 16, ddtd::kLegendHeight});
    return;
  }
  // The full width including the button must be set first, because `hideAttentionBtn` works by
  // subtracting from the present frame.
  anchorBadge_->setFrame({5, 25, attentionBtn_->frame().maxX() + 10, ddtd::kLegendHeight});
  // Removed until the room information says the user does not follow the anchor.
  hideAttentionBtn(false, false);
  // The icon and the labels cover most of the legend, so they let touches through to the badge
  // button, whose tap opens the card.
  anchorIcon_->setUserInteractionEnabled(false);
  statusLabel_->setUserInteractionEnabled(false);
  onlineLabel_->setUserInteractionEnabled(false);
}

void YRKDodEdarViewController::setupTagView() {
  // With the legend at y 25 and 40 high, the tags start at 70. The fallback gives the same value
  // when there is no legend yet.
  const double y = (anchorBadge_ ? anchorBadge_->frame().maxY() : 25 + ddtd::kLegendHeight) + 5;
  auto make = [this](gfx::Rect frame, const char* color, const char* identifier) {
    auto button = std::make_shared<ui::Button>(frame);
    button->setIdentifier(identifier);
    button->setHidden(true);
    button->setTitleColor(gfx::Color::white());
    button->titleLabel()->setFont(gfx::Font::systemFont(10));
    button->layer()->setCornerRadius(4);
    button->setClipsToBounds(true);
    button->setBackgroundImage(UIImage_Util::imageWithColor(YRKLTUIUtil::colorWithHexStr(color)));
    upperBackView_->addSubview(button);
    return button;
  };
  // The 1 by 1 size is a placeholder. The buttons stay hidden until `styleTagButton` gives them a
  // title, a colour and a real size from the room information.
  firstTagBtn_ = make({10, y, 1, 1}, "f36675e", "dodedar-tag-1");
  secondTagBtn_ = make({firstTagBtn_->frame().maxX() + 5, y, 1, 1}, "ac91f0", "dodedar-tag-2");
}

void YRKDodEdarViewController::setUpUserListView() {
  // Needs `setupLegendView` to have run: the strip starts 10 points right of the legend, and
  // `anchorBadge_` is used without a null check.
  const gfx::Rect legend = anchorBadge_->frame();
  const double W = ui::Screen::main().bounds().width();
  const bool anchor = isAnchorPage();
  // The legend starts at x 5, so the strip ends 5 points before the screen's right edge on a
  // viewer's page. At W 375 and a legend 105 wide it runs from 120 to 370; the anchor's strip is
  // 52 narrower.
  userListView_ = DodEdarUserlistView::initWithFrame(
      {legend.maxX() + 10, 20, W - legend.width() - 20 - (anchor ? ddtd::kAnchorCloseRoom : 0), ddtd::kMemberStripHeight});
  userListView_->setDelegate(std::static_pointer_cast<DodEdarUserlistViewDelegate>(sharedAs<YRKDodEdarViewController>()));
  upperBackView_->addSubview(userListView_);
  if (anchor) return;  // the privilege button is the viewer's

  ddtd::Weak weak = sharedAs<YRKDodEdarViewController>();
  auto privilege = std::make_shared<YRKEnlargeButton>(gfx::Rect{upperBackView_->bounds().width() - 70, 98, 65, 29});
  privilege->enlargeInsets = {7, 5, 7, 5};
  privilege->setIdentifier("dodedar-privilege");
  privilege->setBackgroundColor(gfx::Color::black().withAlpha(0.45));
  privilege->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin);
  privilege->layer()->setCornerRadius(14.5);
  privilege->layer()->setBorderWidth(2);
  privilege->layer()->setBorderColor(gfx::Color::fromRGB(255, 203, 45));
  privilege->setTitle("特权");
  privilege->titleLabel()->setFont(gfx::Font::systemFont(14));
  privilege->setTitleColor(gfx::Color::fromRGB(255, 223, 125));
  privilege->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->privilegeAction();
  }, ui::ControlEvents::TouchUpInside);
  // Stays hidden until `topAreaRoomInfo` receives a privilege address. `privilegeBtn_` remains
  // null on the anchor's page, so its users test it.
  privilege->setHidden(true);
  privilegeBtn_ = privilege;
  upperBackView_->addSubview(privilegeBtn_);
}

void YRKDodEdarViewController::setUpLumenTicket() {
  // Needs `setupTagView` first, since it reads `firstTagBtn_`. Below the placeholder tag the badge
  // lands at 70 + 1 + 10 = 81; it moves down once the tag has its real height.
  lumiTicketView_ = DodEdarLumiTicketView::initWithFrame(
      {5, firstTagBtn_->frame().maxY() + 10, ddtd::kTicketWidth, isAnchorPage() ? ddtd::kAnchorTicketHeight : ddtd::kTicketHeight});
  lumiTicketView_->setDelegate(std::static_pointer_cast<DodEdarLumiTDelegate>(sharedAs<YRKDodEdarViewController>()));
  upperBackView_->addSubview(lumiTicketView_);
}

// ------------------------------------------------------------------------ the legend

void YRKDodEdarViewController::resizeLegendWithRoomNumber(int32_t number) {
  // Called for each new audience count. The name and count are measured again, then the button and
  // the legend's width follow from the count label's right edge, so the label has to get its frame
  // before they do.
  if (!anchorBadge_ || !onlineLabel_ || !attentionBtn_) return;
  const double labelWidth = legendLabelWidth(number, false);
  const bool anchor = isAnchorPage();
  onlineLabel_->setText(audienceText(number, anchor));
  onlineLabel_->setFrame({anchorIcon_->frame().maxX() + 6, statusLabel_->frame().maxY() - 4, labelWidth, 20});
  statusLabel_->setText(legendName(roomInfo_ ? roomInfo_->ownername() : ""));
  attentionBtn_->setFrame({onlineLabel_->frame().maxX() + ddtd::attentionGap(anchor), 10, ddtd::kAttentionWidth, 20});
  // The legend ends 10 points after the button, or 16 points after the count when the button is
  // away. For a count label ending at 93 on a viewer's page that is 150 or 109.
  const double width = attentionBtn_->alpha() != 0 ? attentionBtn_->frame().maxX() + 10 : onlineLabel_->frame().maxX() + 6 + 10;
  // These two corners are also used by `willRotateToInterfaceOrientation`; changing one place
  // alone would make the legend jump at the next count or turn.
  const gfx::Point origin = isHorizonState_ ? gfx::Point{52, 8} : gfx::Point{5, 25};
  anchorBadge_->setFrame({origin.x, origin.y, width, ddtd::kLegendHeight});
  // The tags, the ticket badge and the strip are placed from the legend's frame, so a new legend
  // width has to be followed by a relayout.
  resetTopSubViewsWithHorizonState(isHorizonState_);
}

// Turns the button into its grey "已关注" form, then takes it out and narrows the legend. The
// animated form does this in two steps, 0.4 and 0.2 seconds; the other ends at the same frames at
// once.
void YRKDodEdarViewController::hideAttentionBtn(bool animated, bool /*hasPrivilege*/) {
  // The alpha test makes a repeated call harmless to the layout: the width is reduced relative to
  // the present frame, so a second pass would shrink the legend again.
  if (!attentionBtn_ || !anchorBadge_ || attentionBtn_->alpha() == 0) return;
  attentionBtn_->setTitle("已关注");
  attentionBtn_->setImage(gfx::Image());
  attentionBtn_->setTag(0);
  gfx::Rect L = anchorBadge_->frame();
  gfx::Rect B = attentionBtn_->frame();
  // The legend first grows by 20 with the widened button, then gives up the button's original
  // width plus those 20. From 150 it goes to 170 and then to 170 - 65 = 105, a net loss of the
  // button's 45.
  const double closeUp = B.width() + 20;
  L.size.width += 20;
  B.size.width += 20;
  if (!animated) {
    attentionBtn_->setBackgroundColor(ddtd::kFollowedGrey);
    attentionBtn_->setFrame(B);
    anchorBadge_->setFrame(L);
    attentionBtn_->setAlpha(0);
    anchorBadge_->setFrame(ddtd::withWidth(L, L.width() - closeUp));
    resetTopSubViewsWithHorizonState(isHorizonState_);
    return;
  }
  // Taps are turned off for both steps so that a button on its way out cannot send another follow
  // request; the last completion turns them on again.
  attentionBtn_->setUserInteractionEnabled(false);
  ddtd::Weak weak = sharedAs<YRKDodEdarViewController>();
  ui::View::animate(0.4, [weak, B, L] {
    auto self = weak.lock();
    if (!self) return;
    self->attentionBtn_->setBackgroundColor(ddtd::kFollowedGrey);
    self->attentionBtn_->setFrame(B);
    self->anchorBadge_->setFrame(L);
  }, [weak, L, closeUp](bool) {
    auto self = weak.lock();
    if (!self || !self->attentionBtn_) return;
    // Alpha changes between the two animations, so the button vanishes at once and only the
    // legend's closing is animated. From here on the other methods count the button as away.
    self->attentionBtn_->setAlpha(0);
    ui::View::animate(0.2, [weak, L, closeUp] {
      if (auto self = weak.lock()) self->anchorBadge_->setFrame(ddtd::withWidth(L, L.width() - closeUp));
    }, [weak](bool) {
      auto self = weak.lock();
      if (!self || !self->attentionBtn_) return;
      self->resetTopSubViewsWithHorizonState(self->isHorizonState_);
      self->attentionBtn_->setUserInteractionEnabled(true);
    });
  });
}

void YRKDodEdarViewController::showAttentionBtn(std::function<void(bool)> completion) {
  // A button already fully shown returns here, and `completion` is not called in that case;
  // callers must not rely on it to continue.
  if (!attentionBtn_ || !anchorBadge_ || attentionBtn_->alpha() == 1) return;
  // For the 40-point legend this is 10. It centres the 20-point button vertically and also serves
  // as the gap to the legend's right end, matching the 10 used in `resizeLegendWithRoomNumber`.
  const double inset = (anchorBadge_->frame().height() - 20) / 2;
  attentionBtn_->setBackgroundColor(ddtd::kAttentionRed);
  attentionBtn_->setImage(gfx::Image());
  attentionBtn_->setTag(0);
  attentionBtn_->setTitle("关注");
  // The frame is set before the animation, while the button is still transparent. This also undoes
  // the 20 extra points of width that `hideAttentionBtn` left on it.
  attentionBtn_->setFrame({onlineLabel_->frame().maxX() + 2, inset, ddtd::kAttentionWidth, 20});
  attentionBtn_->setUserInteractionEnabled(false);
  ddtd::Weak weak = sharedAs<YRKDodEdarViewController>();
  ui::View::animate(0.2, [weak, inset] {
    auto self = weak.lock();
    if (!self) return;
    self->anchorBadge_->setFrame(ddtd::withWidth(self->anchorBadge_->frame(), self->attentionBtn_->frame().maxX() + inset));
    self->attentionBtn_->setAlpha(1);
    // The relayout runs inside the animation block so that the strip and the other neighbours move
    // together with the widening legend.
    self->resetTopSubViewsWithHorizonState(self->isHorizonState_);
  }, [weak, completion](bool finished) {
    auto self = weak.lock();
    if (self && self->attentionBtn_) self->attentionBtn_->setUserInteractionEnabled(true);
    if (completion) completion(finished);
  });
}

// ------------------------------------------------------------------------ relayout

void YRKDodEdarViewController::resetTopSubViewsWithHorizonState(bool horizon) {
  // Places everything around the legend's current frame, so the caller sets that frame first.
  // Portrait stacks tags and ticket below the legend; landscape puts the privilege button and the
  // strip in one row to its right. Parts not built yet are skipped, which lets the legend's own
  // setup call this.
  if (!anchorBadge_ || !upperBackView_) return;
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // Sorting the sides makes the result independent of whether the screen's bounds have already
  // turned; the page is laid out before a turn takes place.
  const double S = std::min(screen.width, screen.height), Ls = std::max(screen.width, screen.height);
  gfx::Rect legend = anchorBadge_->frame();
  if (isAnchorPage()) {
    // Portrait only; the tags keep the visibility the room information gave them, and the close
    // button sits right of the member strip.
    placePortraitTopArea(S, ddtd::kAnchorCloseRoom);
    if (closeBtn_) {
      const gfx::Rect c = closeBtn_->frame();
      closeBtn_->setFrame({S - c.width() - ddtd::kAnchorCloseMargin, ddtd::kAnchorCloseY, c.width(), c.height()});
    }
    if (userListView_) userListView_->resizeSubviewsWithOrientation(false);
    return;
  }
  if (!horizon) {
    // Uses the upper view's width, so in a turn `upperBackView_` must have its new frame before
    // this runs.
    if (privilegeBtn_) privilegeBtn_->setFrame({upperBackView_->bounds().width() - 70, 98, 65, 29});
    // An empty title means no tag has arrived for that button, and it stays hidden. Titled tags
    // come back after landscape hid them.
    for (const auto* tag : {&firstTagBtn_, &secondTagBtn_})
      if (*tag && !(*tag)->currentTitle().empty()) (*tag)->setHidden(false);
    if (lumiTicketView_) lumiTicketView_->setHidden(false);
    placePortraitTopArea(S, 0);
  } else {
    if (hvSwitch_) anchorBadge_->setFrame(ddtd::withX(legend, hvSwitch_->frame().maxX() + 5));
    // Read again because the line before may have moved the legend; the positions below depend on
    // where it is now.
    legend = anchorBadge_->frame();
    if (lumiTicketView_) {
      lumiTicketView_->setFrame(ddtd::withY(ddtd::withX(lumiTicketView_->frame(), legend.maxX() + 5), legend.y()));
      lumiTicketView_->setBGViewHidden(true);
      lumiTicketView_->setHidden(true);
    }
    if (firstTagBtn_) firstTagBtn_->setHidden(true);
    if (secondTagBtn_) secondTagBtn_->setHidden(true);
    if (privilegeBtn_) {
      gfx::Rect p = ddtd::withX(privilegeBtn_->frame(), legend.maxX() + 5);
      // With the legend at y 8 and 40 high this gives 24 + 5 - 14.5 = 14.5 for the 29-point
      // button, so its middle is at 29, next to the legend's middle at 28.
      p.origin.y = (legend.y() + legend.height()) / 2 + 5 - p.height() / 2;
      privilegeBtn_->setFrame(p);
    }
    if (userListView_) {
      // The strip closes up to the legend when the privilege button is absent or hidden, and
      // otherwise starts after that button, which is why the button is placed first.
      const double x = (privilegeBtn_ && !privilegeBtn_->isHidden() ? privilegeBtn_->frame().maxX() : legend.maxX()) + 10;
      userListView_->setFrame({x, 3, Ls - x, userListView_->frame().height()});
    }
  }
  if (userListView_) userListView_->resizeSubviewsWithOrientation(horizon);
}

// Works downwards, each part from the frame of the one before. With the legend's bottom at 65 the
// tags go to 70; a styled tag is 16 high, so the ticket goes to 96. A hidden tag keeps its height,
// so the ticket does not move up for it.
void YRKDodEdarViewController::placePortraitTopArea(double S, double rightRoom) {
  const gfx::Rect legend = anchorBadge_->frame();
  if (firstTagBtn_) firstTagBtn_->setFrame(ddtd::withY(ddtd::withX(firstTagBtn_->frame(), 10), legend.maxY() + 5));
  if (firstTagBtn_ && secondTagBtn_)
    secondTagBtn_->setFrame(ddtd::withY(ddtd::withX(secondTagBtn_->frame(), firstTagBtn_->frame().maxX() + 5), legend.maxY() + 5));
  if (lumiTicketView_) {
    const double y = firstTagBtn_ ? firstTagBtn_->frame().maxY() + 10 : legend.maxY() + 10;
    lumiTicketView_->setFrame(ddtd::withY(ddtd::withX(lumiTicketView_->frame(), 5), y));
    lumiTicketView_->setBGViewHidden(false);
  }
  if (userListView_) {
    const double x = legend.maxX() + 10;
    userListView_->setFrame({x, 20, S - x - rightRoom, userListView_->frame().height()});
  }
}

// ----------------------------------------------------------------------------- taps

void YRKDodEdarViewController::showLegend() {
  if (isAnchorPage()) return;  // the anchor has no card of its own to see
  ddtd::record(kLegendOperation);
  showUserCard();
}

void YRKDodEdarViewController::addAttention() {
  // The tap is recorded even when the login then interrupts it. The button does not change here;
  // it changes when the reply reaches `followCB`.
  ddtd::record(kFollowOperation);
  if (doLoginIfNeed()) return;
  if (messageTools_) messageTools_->sendFollow(viewId_, "1");
}

void YRKDodEdarViewController::privilegeAction() {
  ddtd::record(kPrivilegeOperation);
  if (roomInfo_ && !roomInfo_->privilegeurl().empty()) environment().openInBrowser(roomInfo_->privilegeurl());
}

void YRKDodEdarViewController::dodedarLumiTicketSelect(DodEdarLumiTicketView& badge) {
  ddtd::record(kTicketOperation);
  // The name is encoded because it goes in as a query value: an "&" in it would otherwise start a
  // new parameter. The value is joined with "&", so `jumpUrl` has to carry a query already.
  environment().openInBrowser(fnd::format("%@&uname=%@", badge.jumpUrl(), fnd::percentEncodeKeeping(badge.name(), "-._~")));
}

void YRKDodEdarViewController::listViewDidSelect(DodEdarUserlistView& list, int32_t index) {
  if (!isAnchorPage()) ddtd::record(kMemberOperation);
  // The member tapped, whatever its place: the first avatar is the user's own entry when a user
  // is logged in (no page), or a member like the others.
  const auto& members = list.listArray();
  // The index is checked against the list as it is now; a negative or too large one is dropped
  // after the tap was recorded.
  if (index < 0 || size_t(index) >= members.size()) return;
  const std::string& url = members[size_t(index)].accounturl();
  if (!url.empty()) environment().openInBrowser(url);
}

// -------------------------------------------------------------------- room messages

void YRKDodEdarViewController::setupTopAreaCallbacks() {
  // Wraps the callbacks already installed, so it has to run after them and once only: a second
  // call would wrap the wrappers, and a later plain assignment to a slot would lose the top area's
  // part.
  if (!messageTools_) return;
  auto& cb = messageTools_->callbacks();
  ddtd::Weak weak = sharedAs<YRKDodEdarViewController>();
  // Chat lines carrying tags show only when they share one with the user's tags.
  for (auto* slot : {&cb.virudTextCB, &cb.c2cTextCB}) {
    // The earlier callback is copied out before the slot is overwritten; the wrapper calls this
    // copy and not the slot, which by then holds the wrapper itself.
    auto shown = *slot;
    *slot = [weak, shown](const std::shared_ptr<IMTextMessage>& line) {
      auto self = weak.lock();
      if (!self) return;
      if (!line->tags().empty() && !self->checkTags(line->tags())) return;
      if (shown) shown(line);
    };
  }
  auto roomInfo = cb.roomInfoCB;
  cb.roomInfoCB = [weak, roomInfo](const std::shared_ptr<IMGetRoomInfoRspMessage>& reply) {
    // The earlier handler goes first, so whatever it changes in `roomInfo_` is already there when
    // the top area reads the owner's name and id from it.
    if (roomInfo) roomInfo(reply);
    if (auto self = weak.lock()) self->topAreaRoomInfo(*reply);
  };
  auto push = cb.roomInfoPushCB;
  cb.roomInfoPushCB = [weak, push](const std::shared_ptr<IMRoomInfoRspMessage>& message) {
    if (push) push(message);
    if (auto self = weak.lock()) self->topAreaRoomInfoPush(*message);
  };
  auto follow = cb.followCB;
  cb.followCB = [weak, follow](const std::shared_ptr<IMFollowRspMessage>& reply) {
    auto self = weak.lock();
    // Read before the earlier handler runs, so that a change it makes to `isfollow` cannot reverse
    // the choice below. A user who was following gets the button back; one who was not sees it go.
    const bool wasFollowing = self && self->roomInfo_ && self->roomInfo_->isfollow() == "1";
    if (follow) follow(reply);
    if (!self) return;
    if (wasFollowing) self->showAttentionBtn(nullptr);
    else self->hideAttentionBtn(true, false);
  };
  // Unlike the slots above, this one is replaced without calling an earlier callback.
  cb.ownerRankPushCB = [weak](const std::shared_ptr<IMOwnerRankPushRspMessage>& push) {
    auto self = weak.lock();
    if (self && self->lumiTicketView_) self->lumiTicketView_->resetOwnerSortNum(push->rank());
  };
}

void YRKDodEdarViewController::topAreaRoomInfo(const IMGetRoomInfoRspMessage& reply) {
  // The audience keeps the legend's form ("2.3万人"), which its label was measured for.
  resizeLegendWithRoomNumber(reply.membernumber());
  if (anchorIcon_) UIImageView_YRKURLCache::yrk_setImageWithURL(anchorIcon_, reply.ownerimg());
  // Following and the privilege button are the viewer's.
  if (!isAnchorPage()) {
    if (reply.isfollow() == "1") hideAttentionBtn(true, false);
    else showAttentionBtn(nullptr);
  }
  if (privilegeBtn_ && !isAnchorPage() && !reply.privilegeurl().empty()) {
    privilegeBtn_->setHidden(false);
    if (!reply.privilegename().empty()) privilegeBtn_->setTitle(reply.privilegename());
  }

  // Copied out of the reply because the block below runs 0.4 seconds later, when the reference may
  // no longer be valid. The login state, in contrast, is read at that later time.
  const std::vector<IMTopAccount> toplist = reply.toplist();
  const int32_t cost = reply.accountdiamondcost();
  later(0.4, [toplist, cost](YRKDodEdarViewController& s) {
    if (!s.userListView_) return;
    DLUserManagement& user = ddtd::user();
    if (!user.isLogin()) {
      // Without a login, an empty list leaves the strip as it is. With a login the user's own
      // entry is inserted even when the list is empty.
      if (!toplist.empty()) s.userListView_->resetListViewWithData(toplist);
      return;
    }
    std::string nick = user.userNickName().value_or("");
    if (nick.empty()) nick = user.userName();
    s.userListView_->insertOwnerInfo(IMTopAccount(s.account().qqIdentifier(), nick, "default", "", cost, s.chat_.level()), toplist);
  });

  if (lumiTicketView_)
    lumiTicketView_->resetViewWithNum(reply.ownerdiamond(), reply.ownerdiamondurl(), roomInfo_ ? roomInfo_->ownerid() : "",
                                      reply.activityname(), reply.activitycolor());
  if (firstTagBtn_ && secondTagBtn_) {
    // Both are hidden first, so that a reply with fewer tags than the one before does not leave an
    // old tag showing.
    firstTagBtn_->setHidden(true);
    secondTagBtn_->setHidden(true);
    const auto& tags = reply.ownertags();
    if (!tags.empty()) {
      styleTagButton(*firstTagBtn_, tags[0]);
      if (lumiTicketView_) lumiTicketView_->setFrame(ddtd::withY(lumiTicketView_->frame(), firstTagBtn_->frame().maxY() + 10));
    }
    if (tags.size() > 1) {
      styleTagButton(*secondTagBtn_, tags[1]);
      // The second tag is placed after the first has been styled, since its x depends on the first
      // one's final width.
      secondTagBtn_->setFrame(ddtd::withX(secondTagBtn_->frame(), firstTagBtn_->frame().maxX() + 5));
    }
  }
  // The rank arrives as text; `strtol` yields 0 when it does not begin with a number.
  if (lumiTicketView_) lumiTicketView_->resetOwnerSortNum(int32_t(std::strtol(reply.ownerrank().c_str(), nullptr, 10)));
}

// Sizes the button to its title, then fixes the height at 16 and adds 8 to the width: a fitted 24
// by 22 becomes 32 by 16. The origin is kept, so the caller must move the neighbours that depend
// on the new size.
void YRKDodEdarViewController::styleTagButton(ui::Button& button, const IMOwnerTag& tag) {
  button.setHidden(false);
  button.setTitle(tag.tag());
  button.sizeToFit();
  gfx::Rect f = button.frame();
  f.size.height = 16;
  f.size.width += 8;
  button.setFrame(f);
  button.setBackgroundImage(UIImage_Util::imageWithColor(YRKLTUIUtil::colorWithHexStr(tag.color())));
}

void YRKDodEdarViewController::topAreaRoomInfoPush(const IMRoomInfoRspMessage& push) {
  if (lumiTicketView_) lumiTicketView_->resetViewWithNum(push.ownerdiamond(), "", roomInfo_ ? roomInfo_->ownerid() : "");
  // A push without members leaves the present strip alone and does not empty it.
  if (userListView_ && !push.toplist().empty()) userListView_->resetListViewWithData(push.toplist());
}

}  // namespace yrk
