/*
 * Builds a badge from a pill, a transparent button and three labels, and keeps their widths in
 * step with their texts. An update writes a label, measures the text, resizes that label and then
 * calls resizeRow, which places the coin total and widens the rest. The contribution address and
 * the anchor id arrive with the coin updates and are kept between them; a tap reads both before it
 * reaches the delegate.
 */
#include "DodEdarLumiTicketView.h"

#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Screen.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace dod_edar_lumi_ticket_detail {

std::shared_ptr<ui::Label> rowLabel(const gfx::Rect& frame, gfx::Color color, const std::string& text) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setFont(gfx::Font::systemFont(DodEdarLumiTicketView::kFontSize));
  label->setTextColor(color);
  label->setText(text);
  // The labels are added after the button and lie over it. With interaction off, touches on the
  // text go through to the button.
  label->setUserInteractionEnabled(false);
  label->layer()->setShadowOpacity(0);
  label->layer()->setShadowRadius(1.5);
  return label;
}

gfx::Color hex(const std::string& text) { return YRKLTUIUtil::colorWithHexStr(text); }

}  // namespace dod_edar_lumi_ticket_detail

namespace dlt = dod_edar_lumi_ticket_detail;

// build takes a weak pointer to the badge, which needs a shared owner to exist already, so it runs
// here and not in the constructor.
std::shared_ptr<DodEdarLumiTicketView> DodEdarLumiTicketView::initWithFrame(const gfx::Rect& frame) {
  auto badge = std::make_shared<DodEdarLumiTicketView>(frame);
  badge->build();
  return badge;
}

DodEdarLumiTicketView::DodEdarLumiTicketView(const gfx::Rect& frame) : ui::View(frame) {}

void DodEdarLumiTicketView::build() {
  const double w = frame().width(), h = frame().height();
  setBackgroundColor(gfx::Color::clear());
  setIdentifier("dodedar-ticket");
  // The 20 extra points of width make up for the start at -20, so the pill first ends at the
  // badge's right edge.
  bgView_ = std::make_shared<ui::View>(gfx::Rect{-20, 0, w + 20, h});
  bgView_->layer()->setCornerRadius(h / 2);
  bgView_->setBackgroundColor(dlt::hex("000000").withAlpha(0.45));
  bgView_->layer()->setBorderWidth(1);
  bgView_->layer()->setBorderColor(dlt::hex("ffffff").withAlpha(0.45));
  bgView_->setUserInteractionEnabled(false);
  addSubview(bgView_);

  button_ = std::make_shared<ui::Button>(bounds());
  button_->setBackgroundColor(gfx::Color::clear());
  // The badge owns the button and the button owns this handler; a strong pointer here would close
  // a cycle and keep the badge alive.
  std::weak_ptr<DodEdarLumiTicketView> weak = sharedAs<DodEdarLumiTicketView>();
  button_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->buttonClick();
  }, ui::ControlEvents::TouchUpInside);
  addSubview(button_);

  // Without a tag this label is a sliver 0.5 wide at the same x as the rank, so it takes no room
  // in the row.
  lumiTagLabel_ = dlt::rowLabel({3, 0, 0.5, h}, gfx::Color::white(), "");
  lumiTagLabel_->setLineBreakMode(gfx::LineBreakMode::Clip);
  addSubview(lumiTagLabel_);
  // This label holds the rank, whatever its name says; the coin total is in ticketLabel_.
  coinLabel_ = dlt::rowLabel({3, 0, 45, h}, gfx::Color::white(), "--名");
  addSubview(coinLabel_);
  ticketLabel_ = dlt::rowLabel({50, 0, 30, h}, dlt::hex("fdf087"), "--币");
  addSubview(ticketLabel_);
}

// The width is measured within the main screen's width and a height of 22, which suits a single
// line.
double DodEdarLumiTicketView::textWidth(const std::string& text) {
  const double screenWidth = ui::Screen::main().bounds().width();
  return gfx::measureText(text, gfx::Font::systemFont(kFontSize), {screenWidth, 22}).width;
}

// Has to run after a label's frame has changed, since it reads the final frames. With the frames
// from build, the rank ends at 48, the coins go to 58 and end at 88, and the pill, button and
// badge become 118 wide. As the pill starts at -20, it then ends at 98.
void DodEdarLumiTicketView::resizeRow() {
  gfx::Rect t = ticketLabel_->frame();
  t.origin.x = coinLabel_->frame().maxX() + 10;
  ticketLabel_->setFrame(t);
  const double width = t.maxX() + 30;
  gfx::Rect bg = bgView_->frame();
  bg.size.width = width;
  bgView_->setFrame(bg);
  gfx::Rect b = button_->frame();
  b.size.width = width;
  button_->setFrame(b);
  gfx::Rect self = frame();
  self.size.width = width;
  setFrame(self);
}

void DodEdarLumiTicketView::resetViewWithNum(int64_t coins, const std::string& clickUrl, const std::string& uname) {
  resetViewWithNum(coins, clickUrl, uname, "", "");
}

void DodEdarLumiTicketView::resetViewWithNum(int64_t coins, const std::string& clickUrl, const std::string& uname,
                                             const std::string& lumiTag, const std::string& lumiTagColor) {
  // Returns before anything is stored, so a negative count also drops the address, id and tag that
  // came with it.
  if (coins < 0) return;
  if (!clickUrl.empty()) jumpUrl_ = clickUrl;
  if (!uname.empty()) name_ = uname;
  if (!lumiTag.empty()) {
    // The cut counts UTF-16 units, so a character that needs a surrogate pair uses two of the
    // eight.
    const std::string tag = fnd::text::utf16Substring(lumiTag, 0, kMaxTagLength);
    lumiTagLabel_->setText(tag);
    gfx::Rect f = lumiTagLabel_->frame();
    f.size.width = textWidth(tag);
    lumiTagLabel_->setFrame(f);
    // A new tag without a colour turns white and does not inherit the previous tag's colour. A
    // colour without a tag is ignored.
    lumiTagLabel_->setTextColor(dlt::hex(lumiTagColor.empty() ? "ffffff" : lumiTagColor));
    gfx::Rect c = coinLabel_->frame();
    // A tag 40 wide ends at 43, which puts the rank at 53. The coins follow in resizeRow.
    c.origin.x = f.maxX() + 10;
    coinLabel_->setFrame(c);
  }
  const std::string text = fnd::format("%ld币", coins);
  ticketLabel_->setText(text);
  gfx::Rect t = ticketLabel_->frame();
  t.size.width = textWidth(text);
  ticketLabel_->setFrame(t);
  resizeRow();
}

// Only the rank's width changes here; its x stays where the last tag put it. A rank text 24 wide
// at x 3 ends at 27, and resizeRow then moves the coins to 37.
void DodEdarLumiTicketView::resetOwnerSortNum(int32_t rank) {
  if (rank < 0) return;
  const std::string text = fnd::format("%d名", rank);
  coinLabel_->setText(text);
  gfx::Rect c = coinLabel_->frame();
  c.size.width = textWidth(text);
  coinLabel_->setFrame(c);
  resizeRow();
}

void DodEdarLumiTicketView::setBGViewHidden(bool hidden) { bgView_->setHidden(hidden); }

void DodEdarLumiTicketView::buttonClick() {
  if (jumpUrl_.empty() || name_.empty()) return;
  if (auto delegate = delegate_.lock()) delegate->dodedarLumiTicketSelect(*this);
}

}  // namespace yrk
