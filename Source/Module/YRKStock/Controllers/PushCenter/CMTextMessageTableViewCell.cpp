/*
 * Draws one message as a bubble whose height follows its text, with optional rows below for a link
 * and for a security. The constructor builds every subview once and hides the optional ones;
 * layoutSubviews then places and shows them from the current text and the two URL strings, so a
 * reused cell carries no row over from its last message. rowHeightFor repeats the same sums for
 * the table, and the two must change together. Taps and button presses leave through a weakly held
 * delegate, except the price alert button, which calls the shared services directly.
 */
#include "CMTextMessageTableViewCell.h"

#include <algorithm>

#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "PushCenterArtwork.h"
#include "PushCenterServices.h"
#include "UIKit/TapGestureRecognizer.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace CMTextMessageTableViewCell_detail {

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }
const gfx::Color kLine = gfx::Color::fromRGB(239, 239, 244);

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double fontSize, const char* color, gfx::TextAlignment align) {
  return ui::makeLabel(frame, gfx::Font::systemFont(fontSize), hex(color), {}, align);
}

}  // namespace CMTextMessageTableViewCell_detail

namespace TMC = CMTextMessageTableViewCell_detail;

CMMessageChevronView::CMMessageChevronView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  setUserInteractionEnabled(false);
}

// The points are fixed and ignore the view's size, so a 12-wide frame shows the same chevron as a
// 7-wide one, at its left end.
void CMMessageChevronView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  ctx.save();
  ctx.setStrokeColor(TMC::hex("999999"));
  ctx.setLineWidth(1);
  ctx.beginPath();
  ctx.moveTo(0, 0);
  ctx.lineTo(7, 6);
  ctx.lineTo(0, 12);
  ctx.strokePath();
  ctx.restore();
}

CMTextMessageTableViewCell::CMTextMessageTableViewCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const double w0 = bounds().width();

  textLabel()->setFont(gfx::Font::systemFont(16));
  textLabel()->setTextColor(gfx::Color::black());
  textLabel()->setTextAlignment(gfx::TextAlignment::Left);
  textLabel()->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  // Zero lifts the line limit, so the label can wrap to the full height that textHeight measures.
  textLabel()->setNumberOfLines(0);
  textLabel()->setBackgroundColor(gfx::Color::clear());

  timestampLabel_ = TMC::label({w0 / 2 - 30, 6, 90, 18}, 12, "999999", gfx::TextAlignment::Center);
  timestampLabel_->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleRightMargin);
  msgTypeLabel_ = TMC::label({65, 30, 120, 20}, 13, "222222", gfx::TextAlignment::Left);

  // Starts without a frame; layoutSubviews gives it one only for price alerts.
  priceAlertSetting_ = std::make_shared<ui::Button>(gfx::Rect{});
  priceAlertSetting_->setTitle("管理");
  priceAlertSetting_->setTitleColor(TMC::hex("999999"));
  priceAlertSetting_->titleLabel()->setFont(gfx::Font::systemFont(13));
  priceAlertSetting_->titleLabel()->setTextAlignment(gfx::TextAlignment::Right);
  // The gear at the size of the 13-point title beside it.
  priceAlertSetting_->setImage(PushCenterArtwork::image("setting_pricealert.png").scaledTo({15, 15}, 2));
  priceAlertSetting_->setImageEdgeInsets({0, 0, 0, 4});
  priceAlertSetting_->setBackgroundColor(gfx::Color::clear());
  priceAlertSetting_->setHidden(true);
  priceAlertSetting_->setIdentifier("MessageBubblePriceAlerts");

  jumpLabel_ = TMC::label({}, 14, "999999", gfx::TextAlignment::Left);
  jumpLabel_->setText("查看");
  jumpLabel_->setHidden(true);
  extendButtonLine_ = std::make_shared<ui::View>(gfx::Rect{});
  extendButtonLine_->setBackgroundColor(TMC::kLine);
  extendButtonLine_->setHidden(true);
  linkSeparator_ = std::make_shared<ui::View>(gfx::Rect{});
  linkSeparator_->setBackgroundColor(TMC::kLine);
  linkSeparator_->setHidden(true);

  messageBackgroundView_ = std::make_shared<ui::View>(gfx::Rect{});
  messageBackgroundView_->setBackgroundColor(gfx::Color::white());
  messageBackgroundView_->layer()->setCornerRadius(8);
  messageBackgroundView_->setClipsToBounds(true);
  // The bubble is only a backdrop and takes no touches itself.
  messageBackgroundView_->setUserInteractionEnabled(false);
  tailView_ = std::make_shared<ui::ImageView>(PushCenterArtwork::image("messagewhite.png"));

  avatarImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{5, 40, 35, 35});
  avatarImageView_->setClipsToBounds(true);
  shortTimeLabel_ = TMC::label({10, 68, 36, 30}, 12, "999999", gfx::TextAlignment::Center);
  arrowImage_ = std::make_shared<CMMessageChevronView>(gfx::Rect{0, 0, 7, 12});
  arrowImage_->setHidden(true);
  linkArrow_ = std::make_shared<CMMessageChevronView>(gfx::Rect{0, 0, 7, 12});
  linkArrow_->setHidden(true);

  extendButton_ = std::make_shared<ui::Button>(gfx::Rect{});
  extendButton_->setTitle("查看分时");
  extendButton_->setTitleColor(TMC::hex("999999"));
  extendButton_->setTitleColor(TMC::hex("999999"), ui::ControlState::Highlighted);
  extendButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  extendButton_->setBackgroundColor(gfx::Color::clear());
  extendButton_->setHidden(true);
  extendButton_->setIdentifier("MessageBubbleMinute");

  auto& content = *contentView();
  // Order matters here: views added later lie on top, so bubble and tail go in first and the row
  // labels, lines and buttons last.
  content.addSubview(messageBackgroundView_);
  content.addSubview(tailView_);
  // The text label is the cell's own: it goes above the bubble.
  content.bringSubviewToFront(textLabel().get());
  for (const auto& v : std::initializer_list<ui::ViewPtr>{timestampLabel_, msgTypeLabel_, priceAlertSetting_, jumpLabel_,
                                                          extendButtonLine_, linkSeparator_, avatarImageView_,
                                                          shortTimeLabel_, arrowImage_, linkArrow_, extendButton_})
    content.addSubview(v);

  // The handlers keep a bare pointer to the cell. The buttons are the cell's own members, and a
  // shared pointer here would make a cycle that keeps the cell alive.
  extendButton_->addTarget([this](ui::Control&, const ui::Event*) { extendUrlButtonClick(); }, ui::ControlEvents::TouchDown);
  priceAlertSetting_->addTarget([this](ui::Control&, const ui::Event*) { priceAlertSettingButtonClick(); },
                                ui::ControlEvents::TouchDown);
}

// The font has to match the one given to the text label in the constructor, or the bubble and the
// row would be sized for different text.
double CMTextMessageTableViewCell::textHeight(const std::string& text, double textWidth) {
  return gfx::measureText(text, gfx::Font::systemFont(16), {textWidth, 0}).height;
}

// With a width of 320, a text 20 high and both rows, this gives 20 + 30 + 30 + 80 = 160.
// layoutSubviews ends the bubble at 54 + 100 = 154.
double CMTextMessageTableViewCell::rowHeightFor(const std::string& text, bool hasLink, bool hasSecurity, double width) {
  return textHeight(text, width - kTextWidthInset) + (hasLink ? 30 : 0) + (hasSecurity ? 30 : 0) + 80;
}

void CMTextMessageTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // The cell's tap (a recogniser needs the cell in its shared pointer, so not at construction).
  if (!tapInstalled_) {
    // Layout runs many times in a cell's life; the flag keeps one tap from being reported once per
    // pass.
    tapInstalled_ = true;
    ui::addGestureRecognizer(*this, std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer& g) { tapRecognized(g); }));
  }
  const double w = bounds().width();
  const double right = w - 15;
  const bool link = !thumbUrl_.empty();
  const bool security = !extendUrl_.empty();
  const double h = textHeight(textLabel()->text(), w - kTextWidthInset);
  textLabel()->setFrame({75, 65, w - kTextWidthInset, h});
  // The optional rows are placed from n, which already includes their height, so they are counted
  // up from the bubble's bottom at n + 74. A row at n + 42 that is 30 high ends 2 points above
  // that edge.
  const double n = h + (link ? 30 : 0) + (security ? 30 : 0);
  messageBackgroundView_->setFrame({65, 54, w - 80, n + 20});
  avatarImageView_->setFrame({10, 35, 35, 35});
  const gfx::Size tail = tailView_->image().size();
  // The tail's width is subtracted so that its right side touches the bubble at x = 65, whatever
  // the image's size.
  tailView_->setFrame({65 - tail.width, 54, tail.width, tail.height});

  // Everything optional is hidden first, and the branches below show only what this message needs.
  for (const auto& v : std::initializer_list<ui::ViewPtr>{jumpLabel_, extendButtonLine_, arrowImage_, linkSeparator_,
                                                          linkArrow_, extendButton_})
    v->setHidden(true);
  if (link) {
    // With both rows the link moves up to make room. For a text 20 high n is 80, so the separator
    // lies at 92 and the link label at 93, while the security row starts at 122.
    if (security) {
      linkSeparator_->setFrame({75, n + 12, w - kTextWidthInset, 1});
      linkSeparator_->setHidden(false);
      linkArrow_->setFrame({right - 22, n + 22, 7, 12});
      linkArrow_->setHidden(false);
      jumpLabel_->setFrame({75, n + 13, 75, 30});
    } else {
      // Without a security the link row borrows the line and chevron that otherwise belong to the
      // security row, in the bottom position.
      extendButtonLine_->setFrame({75, n + 41, w - kTextWidthInset, 1});
      jumpLabel_->setFrame({75, n + 42, 75, 30});
      arrowImage_->setFrame({right - 22, n + 51, 7, 12});
    }
    extendButtonLine_->setHidden(false);
    jumpLabel_->setHidden(false);
    arrowImage_->setHidden(false);
  }
  // Has to follow the link block: when both rows exist, that block shows the shared line and
  // chevron without placing them, and their frames are set here.
  if (security) {
    extendButtonLine_->setFrame({75, n + 42, w - kTextWidthInset, 1});
    // At a width of 320 the bubble is 240 wide and the button 230, so from x = 75 it reaches
    // exactly to the bubble's right edge at 305.
    const double buttonWidth = messageBackgroundView_->frame().width() - 10;
    extendButton_->setFrame({75, n + 42, buttonWidth, 30});
    // The title at the button's left end (the button centres what it holds).
    const double titleWidth = gfx::measureText("查看分时", gfx::Font::systemFont(14)).width;
    // The right inset leaves a space just as wide as the title, so centring has no slack. The
    // lower bound of 0 stops a title wider than the button from giving a negative inset.
    extendButton_->setTitleEdgeInsets({0, 0, 0, std::max(0.0, buttonWidth - titleWidth)});
    arrowImage_->setFrame({right - 22, n + 51, 12, 12});
    for (const auto& v : std::initializer_list<ui::ViewPtr>{extendButtonLine_, extendButton_, arrowImage_}) v->setHidden(false);
  }
  // The decision rests on the type label's displayed text, so that text must be set before layout
  // and must match this string exactly.
  const bool alert = msgTypeLabel_->text() == "股价预警";
  priceAlertSetting_->setHidden(!alert);
  if (alert) priceAlertSetting_->setFrame({right - 50, 30, 50, 20});
}

// Does nothing once the delegate is gone, as the cell does not keep it alive.
void CMTextMessageTableViewCell::tapRecognized(ui::GestureRecognizer& gesture) {
  if (auto d = delegate_.lock()) d->textCellDidTapped(*this, gesture);
}

void CMTextMessageTableViewCell::extendUrlButtonClick() {
  auto d = delegate_.lock();
  // The delegate is asked first, so one that declines gets no call for the press.
  if (d && d->respondsToExtendButtonDidClicked()) d->extendButtonDidClicked(*this);
}

void CMTextMessageTableViewCell::priceAlertSettingButtonClick() { PushCenterServices::shared().openPriceAlertList(); }

}  // namespace yrk
