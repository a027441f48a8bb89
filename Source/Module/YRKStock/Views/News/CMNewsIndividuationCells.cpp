/*
 * Lays out two kinds of news row for an IndividuationDetailNews: a variant that rearranges the
 * common cell's labels, and a full cell that places its own views from the top down with a running
 * y. Sizes derive from the screen width, and each render shows, hides or empties the optional
 * parts again, because a cell is reused for other items. Both cells pass the item to a corner tag,
 * and the full cell also fills a row of stock buttons; their taps leave through the handlers in
 * NewsViewServices. Each getFitHeight repeats its cell's layout arithmetic from the item alone, so
 * a change to a render's spacing has to be made there too.
 */
#include "CMNewsIndividuationCells.h"

#include <cmath>
#include <numbers>

#include "CMLogMessage.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "IndividuationDetailNews.h"
#include "NSString+Util.h"
#include "NewsDataRequest.h"
#include "NewsViewServices.h"
#include "TextControlsTheme.h"
#include "UIColor+Util.h"
#include "UIImage+Util.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace CMNewsIndividuationCells_detail {

namespace M = NewsCellMetrics;

// The frame and text start empty; the caller sets them once it knows the item.
std::shared_ptr<ui::Label> label(gfx::Color colour, const gfx::Font& font,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel({}, font, colour, {}, alignment);
}

// Whether a colour text reads as hex digits: an optional "#", then six or eight of them.
bool isHexColour(const std::string& text) {
  // One leading "#" is dropped before counting, so "#D63E55" and "D63E55" both pass, while an
  // empty text or "##D63E55" fails.
  const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (digits.size() != 6 && digits.size() != 8) return false;
  return digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// The height of a text in a font at a width with the line spacing, capped at `maxLines` lines as
// the cells do: above the cap it becomes the cap's lines and their spacing.
double cappedHeight(const std::string& text, const gfx::Font& font, double width, double spacing, int maxLines) {
  gfx::TextAttributes attributes;
  attributes.font = font;
  gfx::ParagraphStyle paragraph;
  paragraph.lineSpacing = spacing;
  paragraph.lineBreakMode = gfx::LineBreakMode::WordWrap;
  attributes.paragraphStyle = paragraph;
  double h = gfx::measureText(gfx::AttributedString(text, attributes), {width, 0}).height;
  const double line = font.lineHeight();
  // n lines have only n - 1 gaps, so one spacing is added before dividing to get a whole line
  // count. With lines of 20, spacing 3 and a cap of 4, five lines measure 112: (112 + 3) / 23 = 5
  // is over the cap, and the height becomes 4 * 20 + 3 * 3 = 89. Four lines measure 89 and stay as
  // they are.
  if (std::floor((h + spacing) / (line + spacing)) > maxLines) h = maxLines * line + spacing * (maxLines - 1);
  return h;
}

// Uses the same spacing and word wrap as cappedHeight. The two must stay alike, or a text would be
// drawn with a different height from the one its label was given.
gfx::AttributedString spaced(const std::string& text, const gfx::Font& font, gfx::Color colour, double spacing) {
  gfx::TextAttributes attributes;
  attributes.font = font;
  attributes.foregroundColor = colour;
  gfx::ParagraphStyle paragraph;
  paragraph.lineSpacing = spacing;
  paragraph.lineBreakMode = gfx::LineBreakMode::WordWrap;
  attributes.paragraphStyle = paragraph;
  return gfx::AttributedString(text, attributes);
}


}  // namespace CMNewsIndividuationCells_detail

namespace NID = CMNewsIndividuationCells_detail;

namespace NewsIndividuation {

// The width that fonts and margins are divided from. A screen whose longer side is 568 counts as
// 50 wider, so 320 x 568 gives 370 while 375 x 667 gives 375. Positions against the right edge
// must use the real screen width instead.
double scaleWidth() {
  const gfx::Size screen = ui::Screen::main().bounds().size;
  return std::max(screen.width, screen.height) == 568 ? screen.width + 50 : screen.width;
}

// Builds a square whose upper left half is filled, with the mark in the top left quarter turned to
// run along the diagonal. It starts hidden; a render shows it for items with isTop.
ui::ViewPtr pinCorner(double side, double fontSize) {
  class Corner : public ui::View {
   public:
    using ui::View::View;
    // Fills the triangle (0, s), (0, 0), (s, 0); the half below the diagonal stays clear, so the
    // cell shows through.
    void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
      const double s = bounds().width();
      ctx.setFillColor(gfx::Color::fromRGB(230, 230, 230));
      ctx.beginPath();
      ctx.moveTo(0, s);
      ctx.lineTo(0, 0);
      ctx.lineTo(s, 0);
      ctx.closePath();
      ctx.fillPath();
    }
  };
  auto corner = std::make_shared<Corner>(gfx::Rect{0, 0, side, side});
  corner->setBackgroundColor(gfx::Color::clear());
  auto top = NID::label(gfx::Color::fromRGB(214, 62, 85), gfx::Font::systemFont(fontSize), gfx::TextAlignment::Center);
  top->setFrame({0, 0, side / 2, side / 2});
  top->setText("顶");
  top->setTransform(gfx::AffineTransform::rotation(-std::numbers::pi / 4));
  corner->addSubview(top);
  corner->setHidden(true);
  return corner;
}

}  // namespace NewsIndividuation

// ---- the corner tag ----

IndividuationTopView::IndividuationTopView(const gfx::Rect& frame) : ui::View(frame) {
  const double d = NewsIndividuation::scaleWidth();
  imgV_ = std::make_shared<ui::ImageView>(NewsCellMetrics::newsImage("news_tag"));
  imgV_->setFrame(bounds());
  imgV_->setUserInteractionEnabled(true);
  textL_ = std::make_shared<ui::Button>();
  textL_->setFrame({0, -2, frame.width(), d / 20});
  textL_->setBackgroundColor(gfx::Color::clear());
  textL_->setTitleColor(gfx::Color::white());
  textL_->titleLabel()->setFont(gfx::Font::systemFont(d / 34));
  textL_->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
  // The handler looks at detail_ when the tap comes, so it is added once here and serves whichever
  // item is set later.
  textL_->addTarget(
      [this](ui::Control&, const ui::Event*) { handleTap(); }, ui::ControlEvents::TouchUpInside);
  addSubview(imgV_);
  addSubview(textL_);
}

// The children don't follow the tag's width by themselves. The cells create the tag with no width
// and size it for each name, so picture and button are stretched here. The null checks cover a
// call made before the children exist.
void IndividuationTopView::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  if (imgV_) imgV_->setFrame({0, -2, frame.width(), frame.height()});
  if (textL_) textL_->setFrame({0, -2, frame.width(), NewsIndividuation::scaleWidth() / 20});
}

// Keeps the item for handleTap. The comparison is by pointer: giving the same object again returns
// early, so changes made inside that object are not picked up.
void IndividuationTopView::setDetail(const std::shared_ptr<IndividuationDetailNews>& detail) {
  if (!detail || detail == detail_) return;
  detail_ = detail;
  const std::string name = NewsCellMetrics::textOf(detail->topName());
  const std::string colour = NewsCellMetrics::textOf(detail->topColor());
  if (!name.empty()) setText(name);
  if (!colour.empty()) setColor(colour);
}

void IndividuationTopView::setText(const std::string& text) { textL_->setTitle(text); }

// Tints a fresh copy of the plain picture each time, so one colour is never laid over another. An
// empty or malformed colour brings the plain picture back.
void IndividuationTopView::setColor(const std::string& hex) {
  const gfx::Image plain = NewsCellMetrics::newsImage("news_tag");
  if (hex.empty()) {
    imgV_->setImage(plain);
    return;
  }
  if (!NID::isHexColour(hex)) {
    CMLOG(CMLogLevelInfo, "个性化广告资讯右上角标签颜色设置出错");
    imgV_->setImage(plain);
    return;
  }
  imgV_->setImage(UIImage_Util::fillImageWithColor(plain, YRKLTUIUtil::colorWithHexStr(hex)));
}

// What a tap does depends on topType: 1 and 2 open the link as a page, 0 opens it as an article,
// and other values do nothing. Before an item is set the tap is ignored.
void IndividuationTopView::handleTap() {
  if (!detail_) return;
  const std::string url = NewsCellMetrics::textOf(detail_->topUrl());
  auto& services = NewsViewServices::shared();
  switch (detail_->topType()) {
    case 1:
    case 2:
      if (!url.empty() && services.openUrl) services.openUrl(url);
      return;
    case 0: {
      // The length is tested first because size() - 4 is unsigned and would wrap round for a
      // shorter link. Only links ending in exactly "json" count as articles.
      if (url.size() < 4 || url.compare(url.size() - 4, 4, "json") != 0) return;
      const std::string id = NewsCellMetrics::textOf(detail_->Id());
      // The article is marked read even when no openArticle handler is installed.
      NewsDataRequest::sharedInstance().markRead(id);
      if (services.openArticle)
        services.openArticle(id, NewsCellMetrics::textOf(detail_->summary()), url,
                             NewsCellMetrics::textOf(detail_->topName()), NewsCellMetrics::textOf(detail_->advTypeShare()));
      return;
    }
    default:
      return;
  }
}

// ---- related stocks ----

RelateStockView::RelateStockView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  // The four buttons are made once and reused. actions_ runs parallel to stockViews_ and holds the
  // id of each button's tap target, 0 meaning none.
  for (int64_t i = 0; i < 4; ++i) {
    auto button = stockBtn(i);
    stockViews_.push_back(button);
    actions_.push_back(0);
    addSubview(button);
  }
}

std::shared_ptr<ui::Button> RelateStockView::stockBtn(int64_t index) {
  // Four buttons of a fifth of the width with gaps of a third of a button fill the row exactly: 4b
  // + 3 * b/3 = 5b. At a width of 300, b is 60, the buttons start at 0, 80, 160 and 240, and the
  // last ends at 300.
  const double b = bounds().width() / 5;
  const double d = NewsIndividuation::scaleWidth();
  auto button = std::make_shared<ui::Button>();
  button->setFrame({(b + b / 3) * static_cast<double>(index % 4), 0, b, b / 4});
  button->titleLabel()->setFont(gfx::Font::systemFont(d / 28.85));
  button->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
  button->setTitleColor(gfx::Color::fromRGB(58, 140, 215));
  button->setBackgroundColor(gfx::Color::clear());
  // Half of the button's height of b / 4, which makes the ends round.
  button->layer()->setCornerRadius(b / 8);
  button->layer()->setBorderWidth(1);
  button->layer()->setBorderColor(gfx::Color::fromRGB(196, 220, 243));
  button->setHidden(true);
  return button;
}

// Shows at most the first four stocks and hides the remaining buttons. A value that is not an
// array counts as empty and hides all four.
void RelateStockView::resetStocks(const fnd::Value& stocks) {
  const size_t shown = std::min<size_t>(4, stocks.isArray() ? stocks.count() : 0);
  for (size_t i = 0; i < stockViews_.size(); ++i) {
    auto& button = stockViews_[i];
    // The old target has to go before a new one is added; otherwise a reused button would also
    // open the stock of an earlier item.
    if (actions_[i]) button->removeTarget(actions_[i]);
    actions_[i] = 0;
    if (i >= shown) {
      button->setHidden(true);
      continue;
    }
    const fnd::Value entry = stocks.at(i);
    const std::string name = entry.stringFor("stockname");
    const std::string code = entry.stringFor("stockcode");
    button->setTitle(name);
    button->setHidden(false);
    // Name and code are captured by value, so the tap doesn't depend on the list staying alive. A
    // stock without a code is shown but its tap does nothing.
    actions_[i] = button->addTarget(
        [name, code](ui::Control&, const ui::Event*) {
          auto& services = NewsViewServices::shared();
          if (!code.empty() && services.openStock) services.openStock(name, code, 1);
        },
        ui::ControlEvents::TouchUpInside);
  }
}

// ---- the variant ----

CMNewsCommonTableViewCellIndividuation::CMNewsCommonTableViewCellIndividuation(ui::TableViewCellStyle style,
                                                                               std::string reuseIdentifier)
    : CMNewsCommonTableViewCell(style, std::move(reuseIdentifier)) {
  const double w = NewsCellMetrics::screenWidth();
  leftTop_ = getLtop();
  rightTop_ = std::make_shared<IndividuationTopView>(gfx::Rect{w, 0, 0, 20});
  rightTop_->setHidden(true);
  line_ = std::make_shared<ui::View>(gfx::Rect{10, 0, w - 10, 0.5});
  line_->setBackgroundColor(gfx::Color::fromRGB(208, 213, 218));
  // The fonts of the screen size from the start: the common render styles the summary in the
  // label's font before this cell's own layout runs.
  if (NewsCellMetrics::isLargeScreen())
    titleLabel()->setFont(gfx::Font::systemFont(18));
  else
    summaryLabel()->setFont(gfx::Font::systemFont(13));
  contentView()->addSubview(leftTop_);
  contentView()->addSubview(rightTop_);
  contentView()->addSubview(line_);
}

// A null item gets 75 on large screens too. The name of a corner tag adds 10, the same distance by
// which render moves the labels down.
double CMNewsCommonTableViewCellIndividuation::getFitHeight(const std::shared_ptr<IndividuationDetailNews>& item) {
  if (!item) return 75;
  const bool large = NewsCellMetrics::isLargeScreen();
  double height = large ? 97 : 75;
  if (!NewsCellMetrics::textOf(item->topName()).empty()) height += 10;
  const std::string title = NewsCellMetrics::textOf(item->title());
  const std::string summary = NewsCellMetrics::textOf(item->summary());
  // A summary without a title may take up to four lines, so its measured height replaces the fixed
  // text area. On a small screen without a tag, a summary 60 high gives 75 + 60 + 8 - 50 = 93. The
  // width, less 20 or 26, is that of the summary label in render.
  if (title.empty() && !summary.empty()) {
    const double u = large ? 1.3 : 1;
    const gfx::Font font = gfx::Font::systemFont(NewsCellMetrics::modelStep() == 1 ? 17 : 16);
    const double h = NID::cappedHeight(summary, font, NewsCellMetrics::screenWidth() - 20 * u, 3, 4);
    height += h + 8 - 50 * u;
  }
  return height;
}

// The base render fills the labels first; the frames and fonts set here then override its layout,
// so this order matters. Data of another type keeps the base layout.
void CMNewsCommonTableViewCellIndividuation::renderCellWithData(const fnd::Value& data) {
  CMNewsCommonTableViewCell::renderCellWithData(data);
  auto item = data.objectAs<IndividuationDetailNews>();
  if (!item) return;
  namespace M = NewsCellMetrics;
  const double w = M::screenWidth();
  const bool large = M::isLargeScreen();
  resTypeLabel()->setHidden(true);
  if (!large) summaryLabel()->setFont(gfx::Font::systemFont(13));
  if (large) titleLabel()->setFont(gfx::Font::systemFont(18));
  titleLabel()->setFrame(large ? gfx::Rect{13, 9.7, w - 26, 52} : gfx::Rect{10, 3, w - 20, 50});
  newsImageView()->setFrame({});
  const std::string title = M::textOf(item->title());
  const std::string summary = M::textOf(item->summary());
  titleLabel()->setNumberOfLines(2);
  // With a summary both texts get one line. On a small screen the title's 50 high frame moves from
  // y 3 to -8, which lifts its middle from 28 to 17 and leaves 30 to 50 for the summary.
  if (!summary.empty()) {
    titleLabel()->setNumberOfLines(1);
    summaryLabel()->setNumberOfLines(1);
    gfx::Rect t = titleLabel()->frame();
    t.origin.y = large ? 0 : -8;
    titleLabel()->setFrame(t);
    summaryLabel()->setFrame({t.x(), large ? 39.0 : 30.0, t.width(), large ? 26.0 : 20.0});
  } else {
    summaryLabel()->setFrame({});
  }
  const std::string time = M::textOf(item->otime());
  dateLabel()->setText(time);
  const double dw = NSString_Adaptor::adaptorSizeWithFont(time, dateLabel()->font()).width;
  const double r = large ? 63 : 50;
  // The frame is exactly as wide as the text, so the date ends at the right margin although its
  // alignment is left.
  dateLabel()->setFrame(large ? gfx::Rect{w - 13 - dw, r, dw, 19.5} : gfx::Rect{w - 10 - dw, r, dw, 15});
  dateLabel()->setTextAlignment(gfx::TextAlignment::Left);
  gfx::Rect tag = resTypeLabel()->frame();
  tag.origin = {titleLabel()->frame().x(), r};
  resTypeLabel()->setFrame(tag);
  leftTop_->setHidden(!item->isTop());
  const std::string name = M::textOf(item->topName());
  const auto moveDown = [](const std::shared_ptr<ui::Label>& l, double dy) {
    gfx::Rect f = l->frame();
    f.origin.y += dy;
    l->setFrame(f);
  };
  if (!name.empty()) {
    const double t = NSString_Adaptor::adaptorSizeWithFont(name, gfx::Font::systemFont(12)).width;
    // The tag grows leftwards from the screen's right edge: the name's width plus 30 for the space
    // around it.
    rightTop_->setFrame({w - t - 30, 0, t + 30, 20});
    rightTop_->setHidden(false);
    rightTop_->setDetail(item);
    moveDown(titleLabel(), 10);
    moveDown(summaryLabel(), 10);
    moveDown(dateLabel(), 10);
  } else {
    rightTop_->setHidden(true);
  }
  if (title.empty() && !summary.empty()) {
    // The summary takes the title's place: up to four lines in the title's font.
    const gfx::Font font = titleLabel()->font();
    const double width = summaryLabel()->frame().width();
    const double h = NID::cappedHeight(summary, font, width, 3, 4);
    // Read before the summary gets its new frame, since the date moves by the difference. On a
    // small screen without a tag the old bottom is 50; a summary 60 high placed at 10 ends at 70,
    // so the date goes from 50 to 70.
    const double oldBottom = summaryLabel()->frame().maxY();
    summaryLabel()->setNumberOfLines(4);
    summaryLabel()->setAttributedText(NID::spaced(summary, font, summaryLabel()->textColor(), 3));
    summaryLabel()->setFrame({summaryLabel()->frame().x(), name.empty() ? 10.0 : 20.0, width, h});
    moveDown(dateLabel(), summaryLabel()->frame().maxY() - oldBottom);
  }
  // Comes last because it hangs 9 below the date, which the steps above may have moved twice.
  line_->setFrame({10, dateLabel()->frame().maxY() + 9, w - 10, 0.5});
}

// ---- the full cell ----

CMNewsIndividuationTableViewCell::CMNewsIndividuationTableViewCell(ui::TableViewCellStyle, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  const double w = NewsCellMetrics::screenWidth();
  const double d = NewsIndividuation::scaleWidth();
  // The outer margin: 20 at a scale width of 375. render and getFitHeight derive the same value,
  // so the three must change together.
  const double m = d / 18.75;
  setBackgroundColor(gfx::Color::white());
  imgView_ = std::make_shared<ui::ImageView>(gfx::Rect{w - m - d / 4.1, m + 2, d / 4.1, d / 5.68});
  imgView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  imgView_->setClipsToBounds(true);
  titleLabel_ = NID::label(NewsCellMetrics::textColor(), gfx::Font::font("Arial-BoldMT", d / 20.83));
  titleLabel_->setFrame({m, m, 0, 0});
  titleLabel_->setNumberOfLines(2);
  const gfx::Font small = gfx::Font::systemFont(d / 31.25);
  summaryLabel_ = NID::label(gfx::Color::fromRGB(119, 119, 119), gfx::Font::systemFont(d / 28.85));
  summaryLabel_->setNumberOfLines(2);
  sourceLabel_ = NID::label(gfx::Color::fromRGB(119, 119, 119), small);
  dateLabel_ = NID::label(gfx::Color::fromRGB(119, 119, 119), small, gfx::TextAlignment::Right);
  resTypeLabel_ = NID::label(gfx::Color::fromRGB(223, 48, 49), small, gfx::TextAlignment::Center);
  commentsLabel_ = NID::label(gfx::Color::fromRGB(227, 0, 0), small, gfx::TextAlignment::Right);
  relateStockView_ = std::make_shared<RelateStockView>(gfx::Rect{m, 0, w - 2 * m, d / 20});
  leftTop_ = NewsIndividuation::pinCorner(d / 15, d / 15 / 2.5);
  rightTop_ = std::make_shared<IndividuationTopView>(gfx::Rect{w - d / 6.25, 0, 0, d / 16});
  rightTop_->setHidden(true);
  split_ = std::make_shared<ui::View>();
  split_->setBackgroundColor(gfx::Color::fromRGB(227, 227, 227));
  hLine_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 0});
  hLine_->setBackgroundColor(gfx::Color::fromRGB(208, 213, 218));
  // The order of this list is the stacking order: the corner marks come after the picture, so they
  // lie above it where they overlap.
  for (const auto& view : std::vector<ui::ViewPtr>{imgView_, titleLabel_, summaryLabel_, sourceLabel_, dateLabel_,
                                                   resTypeLabel_, commentsLabel_, relateStockView_, leftTop_, rightTop_,
                                                   split_, hLine_})
    contentView()->addSubview(view);
}

void CMNewsIndividuationTableViewCell::recoverColor() { text_controls::inkLabel(*titleLabel_, NewsCellMetrics::textColor()); }

void CMNewsIndividuationTableViewCell::setAllLableGray() {
  text_controls::inkLabel(*titleLabel_, gfx::Color::fromRGB(157, 157, 157));
  text_controls::inkLabel(*summaryLabel_, gfx::Color::fromRGB(157, 157, 157));
}

// Follows the same steps as render. At a scale and screen width of 375, an item with only a title
// 40 high gives y = 10 + 40 + 5.375, and adding 20 + 12.5 - 4 makes 83.875. A null item has no
// height.
double CMNewsIndividuationTableViewCell::getFitHeight(const std::shared_ptr<IndividuationDetailNews>& item) {
  if (!item) return 0;
  namespace M = NewsCellMetrics;
  const double w = M::screenWidth();
  const double d = NewsIndividuation::scaleWidth();
  const double m = d / 18.75, r = d / 25, L = d / 80, G = d / 40 - 4;
  const bool image = !M::textOf(item->imgurl()).empty();
  const std::string title = M::textOf(item->title()), summary = M::textOf(item->summary());
  const double width = image ? w - 2 * m - d / 4.1 - r : w - 2 * m;
  double y = M::textOf(item->topName()).empty() ? m / 2 : m;
  if (!title.empty()) y += NID::cappedHeight(title, gfx::Font::systemFont(d / 20.83), width, L, 2) + G;
  if (!summary.empty()) {
    const gfx::Font font = gfx::Font::systemFont(title.empty() ? d / 20.83 : d / 28.85);
    y += NID::cappedHeight(summary, font, width, L, 2);
    // The picture's bottom edge, as the constructor places it: text shorter than the picture must
    // not pull the following rows up beside it.
    if (image) y = std::max(y, m + 2 + d / 5.68);
    y += G;
  }
  if (item->stockName().count() > 0) {
    if (!title.empty() && summary.empty() && image) y += d / 6.68;
    y += d / 20 + G - 1;
  }
  return m + d / 30 - 4 + y;
}

void CMNewsIndividuationTableViewCell::renderCellWithData(const fnd::Value& data) {
  CMNewsTableViewCellBase::renderCellWithData(data);
  auto item = data.objectAs<IndividuationDetailNews>();
  if (!item) return;
  namespace M = NewsCellMetrics;
  const double w = M::screenWidth();
  const double d = NewsIndividuation::scaleWidth();
  const double m = d / 18.75, r = d / 25, L = d / 80, G = d / 40 - 4, P = d / 37.5;
  const std::string comments = item->eComments() >= 1 ? std::to_string(item->eComments()) + "条专家评论" : "";
  // A reused cell would otherwise keep the colour of its previous item.
  titleColor_.reset();
  const std::string fColor = M::textOf(item->fColor());
  if (!fColor.empty()) {
    // Only the first six characters are tested, so a leading "#" makes the colour invalid here,
    // unlike in the corner tag. An invalid colour is logged and the title keeps the normal one.
    if (fColor.size() > 5 && fColor.substr(0, 6).find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
      titleColor_ = UIColor_Util::getColor(fColor);
    else if (fColor.size() > 5)
      CMLOG(CMLogLevelInfo, "个性化广告资讯颜色设置出错");
    else
      titleColor_ = UIColor_Util::getColor(fColor);  // too short for a colour: black
  }
  // Takes back the grey a read item may have left on the title. It must run before the title is
  // set below, which falls back on the label's current colour.
  recoverColor();
  leftTop_->setHidden(!item->isTop());
  const std::string name = M::textOf(item->topName());
  if (!name.empty()) {
    // Measured at the size of the tag's own font, d / 34, so the width follows the name as drawn.
    const double t = NSString_Adaptor::adaptorSizeWithFont(name, gfx::Font::systemFont(d / 34)).width;
    rightTop_->setFrame({w - t - 30, 0, t + 30, d / 16});
    rightTop_->setHidden(false);
    rightTop_->setDetail(item);
  } else {
    rightTop_->setHidden(true);
  }
  const std::string img = M::textOf(item->imgurl());
  const bool image = !img.empty();
  imgView_->setHidden(!image);
  if (image) UIImageView_YRKURLCache::yrk_setImageWithURL(imgView_, img, M::newsImage("news_default_pic"));
  // The text column stops short of the picture. At a width of 375 it is 375 - 40 - 91.5 - 15,
  // about 228.5, against 335 without a picture.
  const double width = image ? w - 2 * m - imgView_->frame().width() - r : w - 2 * m;
  double y = name.empty() ? m / 2 : m;
  const std::string title = M::textOf(item->title()), summary = M::textOf(item->summary());
  if (!title.empty()) {
    const gfx::Font font = gfx::Font::systemFont(d / 20.83);
    const double h = NID::cappedHeight(title, font, width, L, 2);
    titleLabel_->setAttributedText(NID::spaced(title, titleLabel_->font(), titleColor_.value_or(titleLabel_->textColor()), L));
    titleLabel_->setFrame({m, y, width, h});
    y += h + G;
  } else {
    titleLabel_->setText("");
    titleLabel_->setFrame({m, m, 0, 0});
  }
  if (!summary.empty()) {
    // Without a title the summary stands in for it, in the title's size and the item's colour;
    // otherwise it is smaller and grey.
    const gfx::Font font = gfx::Font::systemFont(title.empty() ? d / 20.83 : d / 28.85);
    const gfx::Color colour = title.empty() ? titleColor_.value_or(M::textColor())
                                            : gfx::Color::fromRGB(119, 119, 119);
    summaryLabel_->setFont(font);
    summaryLabel_->setTextColor(colour);
    summaryLabel_->setAttributedText(NID::spaced(summary, font, colour, L));
    const double h = NID::cappedHeight(summary, font, width, L, 2);
    summaryLabel_->setFrame({m, y, width, h});
    y += h;
    if (image) y = std::max(y, imgView_->frame().maxY());
    y += G;
  } else {
    summaryLabel_->setText("");
    summaryLabel_->setFrame({});
  }
  if (item->stockName().count() > 0) {
    // With only a title beside the picture, nothing above has carried y past it. At 375 this adds
    // about 56: a title 21 high gives 10 + 21 + 5.4 + 56.1 = 92.5, below the picture's bottom at
    // 88.
    if (!title.empty() && summary.empty() && image) y += d / 6.68;
    gfx::Rect stocks = relateStockView_->frame();
    stocks.origin.y = y;
    relateStockView_->setFrame(stocks);
    relateStockView_->setHidden(false);
    relateStockView_->resetStocks(item->stockName());
    y += stocks.height() + G - 1;
  } else {
    relateStockView_->setHidden(true);
  }
  const std::string source = M::textOf(item->source());
  if (!source.empty()) {
    sourceLabel_->setText(source);
    sourceLabel_->setFrame({m, y, NSString_Adaptor::adaptorSizeWithFont(source, sourceLabel_->font()).width, r});
  } else {
    sourceLabel_->setText("");
    sourceLabel_->setFrame({});
  }
  const std::string tag = M::textOf(item->resType());
  if (!tag.empty()) {
    // An empty source has a zero frame, so a right edge of 0 means the tag starts at the margin.
    // The source must therefore be placed first. At 375 a source 40 wide puts the tag at 20 + 40 +
    // 10 = 70.
    const double x = sourceLabel_->frame().maxX() > 0 ? sourceLabel_->frame().maxX() + P : m;
    resTypeLabel_->setFrame({x, y, NSString_Adaptor::adaptorSizeWithFont(tag, resTypeLabel_->font()).width + d / 75, r});
    resTypeLabel_->layer()->setBorderWidth(0.5);
    resTypeLabel_->layer()->setBorderColor(gfx::Color::fromRGB(223, 48, 49));
    resTypeLabel_->layer()->setCornerRadius(r / 2);
    resTypeLabel_->setText(tag);
  } else {
    resTypeLabel_->setText("");
    resTypeLabel_->setFrame({});
  }
  const std::string time = M::textOf(item->otime());
  if (!time.empty()) {
    const double tw = NSString_Adaptor::adaptorSizeWithFont(time, dateLabel_->font()).width;
    dateLabel_->setFrame({w - m - tw, y, tw, r});
    dateLabel_->setText(time);
  } else {
    dateLabel_->setText("");
    dateLabel_->setFrame({});
  }
  if (!comments.empty()) {
    if (!time.empty()) {
      // Built leftwards from the date, which must already have its frame. At 375 with a date 30
      // wide, the date starts at 325, the divider at 314, and the right-aligned comments end at
      // 304.
      split_->setFrame({dateLabel_->frame().x() - P - 1, y, 1, r});
      commentsLabel_->setFrame({split_->frame().x() - P - d / 2, y, d / 2, r});
    } else {
      split_->setFrame({});
      commentsLabel_->setFrame({w - m - d / 2, y, d / 2, r});
    }
    commentsLabel_->setText(comments);
    commentsLabel_->setHidden(false);
  } else {
    commentsLabel_->setHidden(true);
    commentsLabel_->setFrame({});
    split_->setFrame({});
  }
  // The line's lower edge falls exactly on the height getFitHeight returns, so both must use the
  // same final sum.
  hLine_->setFrame({0, m + d / 30 - 4 + y - 0.5, w, 0.5});
  // Must stay last: the title and summary get their colours above, which would paint over the grey
  // of a read item.
  if (M::isRead(M::textOf(item->Id()))) setAllLableGray();
}

}  // namespace yrk
