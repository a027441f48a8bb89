/*
 * Builds, fills and lays out one comment row. The constructor creates the subviews once; after
 * that the owner sets the texts and calls a layout. The layouts work from the top down: measure
 * the user text, place the body below it, measure the body, then put the counters on one line
 * below that. Texts must therefore be in place before a layout runs, and a later change of text
 * needs another layout call. Body links come from linksInText, and reply taps leave through a
 * weakly held delegate.
 */
#include "CMGGHDTableCell.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "Graphics/TextLayout.h"
#include "ShellArtwork.h"
#include "ThemeAddition.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"

namespace yrk {

namespace CMGGHDTableCell_detail {

double screenWidth() { return ui::Screen::main().bounds().width(); }

float single(double v) { return static_cast<float>(v); }

bool startsAt(const std::string& s, size_t at, std::string_view prefix) {
  if (at + prefix.size() > s.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[at + i])) != prefix[i]) return false;
  return true;
}

// A byte that may stand inside an address: printable ASCII but spaces, quotes and brackets.
bool addressByte(unsigned char c) {
  // The bytes of a non-ASCII UTF-8 character are all 0x80 or above, so Chinese text directly after
  // an address ends it.
  return c > 0x20 && c < 0x7F && c != '"' && c != '\'' && c != '<' && c != '>' && c != ')' && c != ']' && c != '}';
}

std::shared_ptr<ui::Label> label(double size, gfx::Color colour, gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel({}, gfx::Font::systemFont(size), colour, {}, alignment);
}

}  // namespace CMGGHDTableCell_detail

namespace GGD = CMGGHDTableCell_detail;

CMGGHDTableCell::CMGGHDTableCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  userLabel_ = GGD::label(12, kLabelColor);
  userLabel_->setNumberOfLines(0);
  userLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  contentLabel_ = std::make_shared<AttributedLabelEx>();
  contentLabel_->setBackgroundColor(gfx::Color::clear());
  contentLabel_->setFont(gfx::Font::systemFont(14));
  contentLabel_->setTextColor(kContentColor);
  contentLabel_->setNumberOfLines(0);
  contentLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  dateLabel_ = GGD::label(12, kLabelColor, gfx::TextAlignment::Right);
  praiseLabel_ = GGD::label(12, kLabelColor);
  scanLabel_ = GGD::label(12, kLabelColor);
  replyLabel_ = GGD::label(12, kLabelColor);
  moreLabel_ = GGD::label(16, gfx::Color{0.964, 0.596, 0.294}, gfx::TextAlignment::Center);
  moreLabel_->setText("更多");
  // Centred by half its width of 40: on a screen 320 wide it runs from 140 to 180.
  moreLabel_->setFrame({GGD::screenWidth() / 2 - 20, 5, 40, 20});
  iconView_ = std::make_shared<ui::ImageView>();
  iconView_->setHidden(true);
  replyBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  replyBtn_->setFrame({GGD::screenWidth() - 35, 5, 20, 20});
  replyBtn_->setImage(ShellArtwork::image("traction_reply_normal.png"));
  replyBtn_->setImage(ShellArtwork::image("traction_reply_highlight.png"), ui::ControlState::Highlighted);
  replyBtn_->setHidden(true);
  // The cell owns the button and the button its handler, so a shared pointer to the cell in the
  // handler would form a cycle. The raw pointer is valid only while the cell lives.
  CMGGHDTableCell* raw = this;
  replyBtn_->addTarget([raw](ui::Control&, const ui::Event*) { raw->replyTapped(); }, ui::ControlEvents::TouchUpInside);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{userLabel_, contentLabel_, dateLabel_, praiseLabel_, scanLabel_,
                                                      replyLabel_, moreLabel_, iconView_, replyBtn_})
    contentView()->addSubview(v);
  auto selected = std::make_shared<ui::View>();
  ThemeAddition::setThemeBackgroundColor(selected, 17);
  setSelectedBackgroundView(selected);
}

void CMGGHDTableCell::setContentText(const gfx::AttributedString& text, const std::string&) {
  const auto links = linksInText(text.string(), contentLabel_->linkColor());
  contentLabel_->setAttString(text, links, {});
  // setAttString recasts the whole text's paragraph for character wrapping: the owner's
  // paragraphs (line spacing, word wrapping) come back, the links keep their colour.
  contentLabel_->setAttributedText(text);
  contentLabel_->setAttrKeywordString(links);
  // The qualified call runs ui::Label's own setter, even if AttributedLabelEx has one of the same
  // name.
  contentLabel_->ui::Label::setLineBreakMode(gfx::LineBreakMode::WordWrap);
}

std::vector<AttributedLabelExRecord> CMGGHDTableCell::linksInText(const std::string& text, gfx::Color color) {
  std::vector<AttributedLabelExRecord> links;
  size_t i = 0;
  while (i < text.size()) {
    // A prefix right after an ASCII letter or digit is part of a word and starts no address:
    // "awww.a.com" gives no link.
    const bool starts = (GGD::startsAt(text, i, "http://") || GGD::startsAt(text, i, "https://") ||
                         GGD::startsAt(text, i, "www.")) &&
                        (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])));
    if (!starts) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && GGD::addressByte(static_cast<unsigned char>(text[end]))) ++end;
    while (end > i && std::string_view(".,;:!?").find(text[end - 1]) != std::string_view::npos) --end;
    const std::string address = text.substr(i, end - i);
    if (address.find('.') != std::string::npos && address.size() > 4) {
      AttributedLabelExRecord link;
      // The scan counts UTF-8 bytes but the record needs UTF-16 units: after two Chinese
      // characters the byte offset is 6 and the location 2.
      link.location = gfx::toUtf16(text.substr(0, i)).size();
      link.dspContent = address;
      link.refContent = address;
      link.clr = color;
      links.push_back(std::move(link));
    }
    i = std::max(end, i + 1);
  }
  return links;
}

// Praise, body and the more mark are left out here and in the two methods below, so they keep
// their colours.
void CMGGHDTableCell::recoverColor() {
  for (const auto& l : {userLabel_, dateLabel_, scanLabel_, replyLabel_}) l->setTextColor(gfx::Color{0.569, 0.569, 0.569});
}

// Slightly darker than recoverColor: about 143 of 255 per channel against 145.
void CMGGHDTableCell::recoverColorEx() {
  for (const auto& l : {userLabel_, dateLabel_, scanLabel_, replyLabel_}) l->setTextColor(gfx::Color{0.5607, 0.5607, 0.5607});
}

void CMGGHDTableCell::setAllLabelGray() {
  for (const auto& l : {userLabel_, dateLabel_, scanLabel_, replyLabel_}) l->setTextColor(gfx::Color::gray());
}

void CMGGHDTableCell::setIsCanReply(bool can) {
  // The early return is sound because the flag starts false and the constructor hides the button
  // to match.
  if (can == isCanReply_) return;
  isCanReply_ = can;
  replyBtn_->setHidden(!can);
}

void CMGGHDTableCell::replyTapped() {
  auto d = delegate();
  // The locked pointer is null once the delegate is gone, and calling an empty std::function would
  // throw, so both are tested. Holding d keeps the delegate alive during the call.
  if (d && d->replyAtIndexPath) d->replyAtIndexPath(indexPath_);
}

// Attributed text takes precedence; plain text is measured in the label's current font, so a
// layout that changes this font must do so before calling here. The width has to stay equal to the
// body width the layouts set.
double CMGGHDTableCell::contentHeight() const {
  const double width = GGD::screenWidth() - 20;
  const gfx::AttributedString attributed = contentLabel_->attributedText();
  if (!attributed.empty()) return gfx::measureText(attributed, {width, 0}).height;
  return gfx::measureText(contentLabel_->text(), contentLabel_->font(), {width, 0}).height;
}

// Measures in the font passed in, not the label's own. A limit of 0 means no cap; with a limit of
// 40, a height of 52 becomes 40.
double CMGGHDTableCell::userHeight(const gfx::Font& font, double width, double limit) const {
  const double h = gfx::measureText(userLabel_->text(), font, {width, 0}).height;
  return limit > 0 ? std::min(h, limit) : h;
}

void CMGGHDTableCell::setCounterFont(double size) {
  for (const auto& l : {replyLabel_, scanLabel_, dateLabel_}) l->setFont(gfx::Font::systemFont(size));
}

// Only x and width of the four rectangles count. All counters share y and a height of 20, which is
// why the callers pass zeros for the rest.
void CMGGHDTableCell::placeCounters(double y, const gfx::Rect& reply, const gfx::Rect& scan, const gfx::Rect& date,
                                    const gfx::Rect& praise) {
  replyLabel_->setFrame({reply.x(), y, reply.width(), 20});
  scanLabel_->setFrame({scan.x(), y, scan.width(), 20});
  dateLabel_->setFrame({date.x(), y, date.width(), 20});
  praiseLabel_->setFrame({praise.x(), y, praise.width(), 20});
}

void CMGGHDTableCell::setLabelFrameDefault() {
  const double w = GGD::screenWidth();
  const double u = userHeight(gfx::Font::systemFont(13), w - 20, 40);
  userLabel_->setFrame({10, 6, w - 20, u});
  const double c = contentHeight();
  contentLabel_->setFrame({10, u + 11, w - 20, c});
  // With u = 16 and c = 40.5 the body starts at 27 and the counters at 66, cut from 66.5 to a
  // whole coordinate.
  const double y = std::trunc(u + 10 + c);
  placeCounters(y, {10, 0, 100, 0}, {110, 0, 100, 0}, {210, 0, 100, 0}, {20, 0, (w / 2 + 60) * 0.35, 0});
  replyLabel_->setTextAlignment(gfx::TextAlignment::Left);
  scanLabel_->setTextAlignment(gfx::TextAlignment::Left);
  dateLabel_->setTextAlignment(gfx::TextAlignment::Right);
}

void CMGGHDTableCell::setLabelFrameWithSubTitleWithFont(double size) {
  const double w = GGD::screenWidth();
  userLabel_->setFont(gfx::Font::systemFont(size));
  // The fonts are set before contentHeight runs, since a plain body is measured in the label's
  // font.
  contentLabel_->setFont(gfx::Font::systemFont(size - 2));
  setCounterFont(size - 4);
  const double u = userHeight(gfx::Font::systemFont(size), w - 20);
  userLabel_->setFrame({10, 6, w - 20, u});
  const double c = contentHeight();
  contentLabel_->setFrame({10, u + 11, w - 20, c});
  const double y = std::trunc(u + 10 + c);
  placeCounters(y, {10, 0, 100, 0}, {110, 0, 100, 0}, {210, 0, 100, 0}, {20, 0, (w / 2 + 60) * 0.35, 0});
  replyLabel_->setTextAlignment(gfx::TextAlignment::Left);
  scanLabel_->setTextAlignment(gfx::TextAlignment::Left);
  dateLabel_->setTextAlignment(gfx::TextAlignment::Right);
}

void CMGGHDTableCell::setLabelFrameDefaultWithFont(double size) {
  const double w = GGD::screenWidth();
  const double g = GGD::single(w / 2), h = GGD::single((g + 60) * 0.35);
  userLabel_->setFont(gfx::Font::systemFont(size - 3));
  contentLabel_->setFont(gfx::Font::systemFont(size - 2));
  setCounterFont(size - 4);
  const double u = userHeight(gfx::Font::systemFont(size), w - 20);
  userLabel_->setFrame({10, 6, w - 20, u});
  const double c = contentHeight();
  contentLabel_->setFrame({10, u + 11, w - 20, c});
  const double y = std::trunc(u + 5 + c);
  // For a width of 320, g is 160 and h is 77: reply starts at 110, scan at 172 and date at 214
  // with a width of 96. The date ends at 2g - 10, here 310, whatever h is. Alignments are not set,
  // so those of an earlier layout stay in force.
  placeCounters(y, {g - 50, 0, h - 5, 0}, {g - 65 + h, 0, h, 0}, {g - 100 + 2 * h, 0, g + 90 - 2 * h, 0}, {20, 0, h, 0});
}

void CMGGHDTableCell::placeIcon(const std::optional<gfx::Image>& icon, double y) {
  if (!icon) return;
  iconView_->setFrame({10, y, 14, 14});
  iconView_->setImage(*icon);
  iconView_->setHidden(false);
}

void CMGGHDTableCell::setLabelFrameWithSubTitleShowIcon(const std::optional<gfx::Image>& icon) {
  const double w = GGD::screenWidth();
  const double k = GGD::single((w - 60) / 3);
  // Only the measurement uses this size; the label's font is not changed here, so the height fits
  // only if the owner has given the label the same size.
  const double u = userHeight(gfx::Font::systemFont(YRKAppContext::sharedInstance().pzzjFontSize()), 260);
  userLabel_->setFrame(icon ? gfx::Rect{24, 6, 260, u} : gfx::Rect{10, 5, 260, u});
  // Read back from the frame because the top differs, 6 with an icon and 5 without.
  const double userBottom = userLabel_->frame().maxY();
  placeIcon(icon, userBottom - 17);
  const double c = contentHeight();
  contentLabel_->setFrame({10, userBottom + 6, w - 20, c});
  const double y = std::trunc(contentLabel_->frame().maxY() + 3);
  // For a width of 375, k is 105: reply starts at 115, scan at 220, and date runs from 300 to 370,
  // 5 short of the edge.
  placeCounters(y, {k + 10, 0, k, 0}, {2 * k + 10, 0, k, 0}, {3 * k - 15, 0, 70, 0}, {10, 0, k, 0});
}

void CMGGHDTableCell::setLabelFrameTractionHomeShowIcon(const std::optional<gfx::Image>& icon) {
  const double w = GGD::screenWidth();
  const double m = GGD::single((w - 20) / 4);
  const double u = userHeight(gfx::Font::systemFont(12), 260);
  userLabel_->setFrame(icon ? gfx::Rect{24, 5, 260, u} : gfx::Rect{10, 5, w - 20, u});
  const double userBottom = userLabel_->frame().maxY();
  // The icon is 14 high, so its lower edge meets that of the user label.
  placeIcon(icon, userBottom - 14);
  const double c = contentHeight();
  contentLabel_->setFrame({10, userBottom + 5, w - 20, c});
  const double y = std::trunc(contentLabel_->frame().maxY() + 3);
  // For a width of 375, m is 88.75: the four columns start at 10, 98.75, 187.5 and 276.25 and end
  // at 365, leaving a margin of 10 on both sides.
  placeCounters(y, {m + 10, 0, m, 0}, {2 * m + 10, 0, m, 0}, {3 * m + 10, 0, m, 0}, {10, 0, m, 0});
}

}  // namespace yrk
