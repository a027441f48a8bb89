/*
 * Draws three kinds of table row: a post as an HTML document in a web view, a reply on a card, and
 * a fixed invitation for a post without replies. The post's height is known only once its document
 * has loaded, so setData starts the load and webViewDidFinishLoad sizes the card and reports the
 * height to the delegate. A reply's height is computed beforehand by commentRowHeight, whose sums
 * must stay equal to the layout in that cell's setData. The post and reply cells share
 * RecommendCellMarks for badges and avatars, and reset each optional part on every fill because
 * cells are reused.
 */
#include "CMRecommendDetailCell.h"

#include <algorithm>
#include <cstdio>

#include "CommonFormatFunc.h"
#include "CommunityBadges.h"
#include "DLUserManagement.h"
#include "Foundation/Device.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "NSString+Util.h"
#include "NewsArticleHtml.h"
#include "ReplyFloorCell.h"
#include "TransactionArtwork.h"
#include "TransactionContext.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace CMRecommendDetailCell_cpp {

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }
double screenWidth() { return ui::Screen::main().bounds().width(); }
// Each of the two tests matches one exact machine identifier, so they are never true together, and
// every other device gets the smaller sizes.
bool largeNames() { return fnd::Device::current().machine() == "iPhone7,2"; }
bool largeBody() { return fnd::Device::current().machine() == "iPhone7,1"; }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const gfx::Font& font, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel(frame, font, color, {}, alignment);
}

// Starts hidden, so that a cell not yet filled shows no badge; RecommendCellMarks::apply decides
// later.
std::shared_ptr<ui::Label> mark(const char* text, const char* background) {
  auto l = CommunityBadges::badge({}, text, background);
  l->setHidden(true);
  return l;
}

// A null name gives a view without a picture, as for the post's card and the avatars, which are
// filled later.
std::shared_ptr<ui::ImageView> image(const gfx::Rect& frame, const char* name) {
  auto v = std::make_shared<ui::ImageView>(frame);
  v->setBackgroundColor(gfx::Color::clear());
  if (name) v->setImage(TransactionArtwork::transaction(name));
  return v;
}

std::shared_ptr<ui::View> line(const gfx::Rect& frame, gfx::Color color) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(color);
  return v;
}

gfx::Color lightGrey() { return gfx::Color::fromRGB(211, 211, 211); }
gfx::Color darkGrey() { return gfx::Color::fromRGB(85, 85, 85); }

// An author's link, or a link in a post's body, comes from the community service: it loads as
// its own web page's, never as the application's request.
void openAuthorLink(const std::string& link) {
  // An item without an author page has an empty link, and a tap on it does nothing.
  if (!link.empty()) YRKProjectContext::sharedInstance().openPageLinkWithWebViewController(link);
}

// The colour follows the leading number of the text: "12" is orange, while "0", an empty text or
// one that starts with no digits reads as 0 and turns grey. It is set on each call, so a reused
// label does not keep the colour of another count.
void countLook(ui::Label& label, const std::string& count) {
  label.setText(count);
  label.setTextColor(std::atoll(count.c_str()) != 0 ? hex("ff8208") : hex("757575"));
}

bool endsWithPdf(const std::string& url) {
  const auto ends = [&](const char* s) {
    const std::string tail(s);
    // The length test must come first: for a url shorter than the ending the subtraction would
    // wrap around and compare would throw.
    return url.size() >= tail.size() && url.compare(url.size() - tail.size(), tail.size(), tail) == 0;
  };
  return ends(".pdf") || ends(".PDF");
}

}  // namespace CMRecommendDetailCell_cpp

namespace RDC = CMRecommendDetailCell_cpp;

// ---- the post's document ----

std::string RecommendPostHtml::page(const std::string& title, const std::string& content) {
  // The rules as the post has always been drawn; "line-hight" is no property, kept as written.
  const std::string family = "\"Helvetica\"";
  const std::string body = fnd::format(
      "body{font-size: %f;line-hight:5px; font-family:%@; color: %@; text-align: %@;}", 17.0, family, "#0b0c0f",
      "left");
  const std::string h3 = fnd::format(
      "h3{padding-top:0px;padding-bottom:1px;line-hight:0px;font-size: %f; font-family:%@; color: %@; text-align: %@;}",
      18.0, family, "#0b0c0f", "left");
  const std::string classes = ".left{float:left; width:150px;}.right{float:right; width:150;text-align:right;}";
  // The title is plain text and is escaped, so "<b>" in it shows as those characters. The content
  // is markup and goes through sanitize, with the width the web view has, the screen's less 12.
  // Breaking inside words keeps a long run of letters within that width; the web view does not
  // scroll, so anything beyond its edge could not be reached.
  return "<html><head><style type=\"text/css\">" + body + h3 + classes + "</style></head><body><h3>" +
         NewsArticleHtml::escapeText(title) + " <br></h3><span style=\"word-break:break-all\">" +
         NewsArticleHtml::sanitize(content, RDC::screenWidth() - 12) + " <br></body></html>";
}

// ---- marks and avatar ----

void RecommendCellMarks::apply(bool isBigV, int32_t barType, int32_t userLevel, ui::View& vip, ui::Label& level,
                               ui::ImageView& barImage, ui::Label& barLabel) {
  // Every mark is set on each call, shown or hidden, so nothing stays from the item before. A
  // barType of 1 shows the text badge, 2 the picture, any other value neither; the two never show
  // together, which is why the cells put them at the same place. A level of 3 reads "L3", and
  // levels below 1 are hidden.
  vip.setHidden(!isBigV);
  barLabel.setHidden(barType != 1);
  barImage.setHidden(barType != 2);
  level.setHidden(userLevel < 1);
  if (userLevel >= 1) level.setText(fnd::format("L%d", userLevel));
}

// Picks one of three pictures: the user's own from the account, the author's from the network, or
// the default. The author's is loaded when there is an address and either the Wi-Fi-only setting
// is off or the network is "WIFI".
void RecommendCellMarks::loadAvatar(const std::shared_ptr<ui::ImageView>& view, const std::string& imgUrl, bool own) {
  const gfx::Image fallback = TransactionArtwork::image("Home", "defaultAvator.png");
  if (own) {
    // A reused view may still wait for the previous author's picture, which must not land on
    // the user's own.
    UIImageView_YRKURLCache::yrk_setImageWithURL(view, "", fallback);
    const gfx::Image mine = DLUserManagement::sharedDLUserManagement().userAvator();
    // This comes after the request with no address, which puts up the default picture, so the
    // user's own has the last word.
    view->setImage(mine.isNull() ? fallback : mine);
    return;
  }
  const bool wifiOnly = YRKAppContext::sharedInstance().showUserPhotoInWiFi();
  if (!imgUrl.empty() && (!wifiOnly || TransactionContext::getNetWorkStates() == "WIFI")) {
    UIImageView_YRKURLCache::yrk_setImageWithURL(view, imgUrl, fallback);
  } else {
    // A reused view must not keep showing the previous author's picture.
    UIImageView_YRKURLCache::yrk_setImageWithURL(view, "", fallback);
    view->setImage(fallback);
  }
}

// ---- CMRecommendDetailCell ----

CMRecommendDetailCell::CMRecommendDetailCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  const double w = RDC::screenWidth();
  const double small = RDC::largeNames() ? 13 : 12;
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto content = contentView();

  // The height of 10 only holds the place: the card gets its real height in webViewDidFinishLoad.
  bgView_ = RDC::image({5, 5, w - 10, 10}, nullptr);
  bgView_->setBackgroundColor(gfx::Color::white());
  bgView_->layer()->setBorderWidth(0.5);
  bgView_->layer()->setBorderColor(RDC::lightGrey());
  content->addSubview(bgView_);

  capLabel_ = RDC::label({w - 55, 15, 40, 22}, gfx::Font::systemFont(small), RDC::hex("0082e6"),
                         gfx::TextAlignment::Center);
  capLabel_->layer()->setBorderWidth(0.5);
  capLabel_->layer()->setBorderColor(RDC::hex("0082e6"));
  capLabel_->layer()->setCornerRadius(3);
  content->addSubview(capLabel_);

  nameLabel_ = RDC::label({45, 10, 150, 22}, gfx::Font::font("Helvetica-Bold", RDC::largeNames() ? 16 : 15),
                          RDC::hex("5674b9"));
  content->addSubview(nameLabel_);
  dateLabel_ = RDC::label({45, 30, 180, 22}, gfx::Font::systemFont(small), gfx::Color::fromRGB(128, 128, 128));
  content->addSubview(dateLabel_);
  // The captions never change, so no member keeps them; the content view owns them.
  auto praiseCaption = RDC::label({10, 50, 100, 22}, gfx::Font::systemFont(small), RDC::hex("757575"));
  praiseCaption->setText("赞");
  content->addSubview(praiseCaption);
  praiseLabel_ = RDC::label({25, 50, 100, 22}, gfx::Font::systemFont(small), RDC::hex("ff8208"));
  content->addSubview(praiseLabel_);
  auto viewCaption = RDC::label({65, 50, 100, 22}, gfx::Font::systemFont(small), RDC::hex("757575"));
  viewCaption->setText("阅读");
  content->addSubview(viewCaption);
  viewLabel_ = RDC::label({93, 50, 100, 22}, gfx::Font::systemFont(small), RDC::hex("ff8208"));
  content->addSubview(viewLabel_);

  // A plain web view: the post is a document, with no script bridge.
  webView_ = std::make_shared<ui::WebView>(gfx::Rect{5, 70, w - 12, 10});
  // The web view is transparent so that the white card shows behind the text. It neither scrolls
  // nor bounces, because it is made as high as its document and the table does the scrolling.
  webView_->setBackgroundColor(gfx::Color::clear());
  webView_->setOpaque(false);
  webView_->scrollView()->setBounces(false);
  webView_->scrollView()->setScrollEnabled(false);
  content->addSubview(webView_);

  userPhotoBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  userPhotoBtn_->setFrame({10, 13, 30, 30});
  userPhotoBtn_->setBackgroundColor(gfx::Color::clear());
  // The handler keeps a plain pointer: the cell owns the button, and a shared pointer here would
  // keep the cell alive through its own child.
  userPhotoBtn_->addTarget([this](ui::Control&, const ui::Event*) { tapUserPhotoImg(); },
                           ui::ControlEvents::TouchUpInside);
  userImgView_ = RDC::image({10, 13, 30, 30}, nullptr);
  vipImgView_ = RDC::image({32, 38, 11, 11}, "transaction_bigV.png");
  vipImgView_->setHidden(true);
  levelLabel_ = RDC::mark("L3", "e65d42");
  postBarImgView_ = RDC::image({0, 0, 16, 16}, "transaction_postbar.png");
  postBarImgView_->layer()->setCornerRadius(2);
  postBarImgView_->setHidden(true);
  postBarLabel_ = RDC::mark("吧主", "ea9007");
  // The order is the stacking order: the button lies above the avatar and takes its taps. These
  // views go on the cell itself, not on its content view.
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{userImgView_, userPhotoBtn_, vipImgView_, levelLabel_,
                                                                 postBarImgView_, postBarLabel_})
    addSubview(v);
}

CMRecommendDetailCell::~CMRecommendDetailCell() {
  // A load may still be under way when the cell goes, and it must not report to a destroyed cell.
  if (webView_) webView_->setDelegate(nullptr);
}

void CMRecommendDetailCell::setData(const std::shared_ptr<YRKTransactionRecommendDetailItem>& item) {
  // While needReload_ is false the call changes nothing, so the loaded document and its height
  // stay. Without this check, a delegate that reloads its table when told the height would come
  // back here, start another load and be told again, without end. A null item also leaves the
  // former post in place.
  if (!needReload_ || !item) return;
  item_ = item;
  const auto& it = *item_;
  const double w = RDC::screenWidth();
  html_ = RecommendPostHtml::page(it.title(), it.content());

  capLabel_->setHidden(true);
  if (!it.cap().empty()) {
    capLabel_->setHidden(false);
    capLabel_->setText(it.cap());
    // The frame is fitted to the text with 5 points on each side, and its right edge stays 15 from
    // the screen's. On a 375 point screen a text 24 wide gives x = 375 - 15 - 24 - 10 = 326 and a
    // width of 34, ending at 360.
    const gfx::Size fit = gfx::measureText(it.cap(), capLabel_->font());
    capLabel_->setFrame({w - 15 - fit.width - 10, capLabel_->frame().y(), fit.width + 10, fit.height + 5});
  }

  nameLabel_->setText(it.userIP());
  // The name's width, measured on one line of at most 320, sets both the tap area and the place of
  // the marks. For 60 points the button is 100 wide and runs from 10 to 110, over the avatar and
  // the name.
  const double f =
      gfx::measureText(it.userIP(), gfx::Font::systemFont(16), {320, 30}, gfx::LineBreakMode::CharWrap).width;
  gfx::Rect photo = userPhotoBtn_->frame();
  userPhotoBtn_->setFrame({photo.x(), photo.y(), f + 40, photo.height()});

  // Continuing with a name 60 wide: the level mark stands at 60 + 45 + 10 = 115, and the bar mark
  // at 115 + 16 + 5 = 136. That place is kept even when the level is hidden, so the bar mark does
  // not move left.
  levelLabel_->setFrame({f + nameLabel_->frame().x() + 10, 12, 16, 16});
  const double after = levelLabel_->frame().maxX() + 5;
  postBarImgView_->setFrame({after, 12, 16, 16});
  postBarLabel_->setFrame({after, 12, 28, 16});
  RecommendCellMarks::apply(it.isBigV(), it.barType(), it.userLevel(), *vipImgView_, *levelLabel_, *postBarImgView_,
                            *postBarLabel_);

  dateLabel_->setText(it.date());
  RDC::countLook(*praiseLabel_, it.praise());
  RDC::countLook(*viewLabel_, it.viewCount());

  RecommendCellMarks::loadAvatar(userImgView_, it.imgUrl());
  // The delegate is set here rather than in the constructor, where no shared pointer to the cell
  // exists yet. It must precede the load, or the end of the load could pass unnoticed and the row
  // would keep its starting height.
  webView_->setDelegate(sharedAs<CMRecommendDetailCell>());
  webView_->loadHTMLString(html_, "");
}

void CMRecommendDetailCell::tapUserPhotoImg() {
  if (item_) RDC::openAuthorLink(item_->authorLink());
}

bool CMRecommendDetailCell::webViewShouldStartLoadWithRequest(ui::WebView&, const ui::URLRequest& request,
                                                              ui::WebNavigationType) {
  // A PDF link is opened in the in-app browser and refused here, so the post stays on display.
  // Everything else is let through, as the post's own document has to be.
  if (RDC::endsWithPdf(request.url)) {
    // A link of the body is the community's like its author's link.
    RDC::openAuthorLink(request.url);
    return false;
  }
  return true;
}

void CMRecommendDetailCell::webViewDidFinishLoad(ui::WebView& view) {
  const double w = RDC::screenWidth();
  // The content size is final only after the load, so the height is read here and not in setData.
  height_ = float(view.scrollView()->contentSize().height);
  webView_->setFrame({6, 70, w - 12, height_});
  gfx::Rect card = bgView_->frame();
  // The card starts at 5 and the web view at 70, so 71 more than the document leaves 6 points
  // below it. For a height of 200 the web view ends at 270 and the card at 276.
  bgView_->setFrame({card.x(), card.y(), card.width(), height_ + 71});
  // The delegate is told last, when the frames already fit the height it receives.
  if (auto d = delegate_.lock()) d->recommendCellLoadComplete(height_);
}

// ---- CMRecommendCommentCell ----

CMRecommendCommentCell::CMRecommendCommentCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  const double w = RDC::screenWidth();
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto content = contentView();
  // The heights of 100 here and in the side lines are starting values; setData replaces them once
  // the text is measured.
  bgView_ = RDC::line({5, 0, w - 10, 100}, gfx::Color::white());
  content->addSubview(bgView_);
  sepImgView1_ = RDC::line({5, 0, w - 10, 0.5}, RDC::lightGrey());
  content->addSubview(sepImgView1_);
  commentTag_ = RDC::label({10, 0, 40, 30}, gfx::Font::systemFont(12), RDC::darkGrey());
  commentTag_->setText("评论");
  content->addSubview(commentTag_);
  commentNumLabel_ = RDC::label({42, 0, 80, 30}, gfx::Font::systemFont(14), RDC::hex("ff8208"));
  commentNumLabel_->setText("0");
  content->addSubview(commentNumLabel_);
  sepImgView_ = RDC::line({5, 30, w - 10, 0.5}, RDC::lightGrey());
  content->addSubview(sepImgView_);
  capLabe_ = RDC::label({w - 65, 38, 50, 22}, gfx::Font::systemFont(12), RDC::hex("0082e6"), gfx::TextAlignment::Center);
  capLabe_->layer()->setBorderWidth(0.5);
  capLabe_->layer()->setBorderColor(RDC::hex("0082e6"));
  capLabe_->layer()->setCornerRadius(3);
  content->addSubview(capLabe_);
  dateLabel_ = RDC::label({45, 38, 140, 22}, gfx::Font::systemFont(11), RDC::hex("b3b3b3"));
  content->addSubview(dateLabel_);
  titleLabel_ = RDC::label({45, 38, 150, 22}, gfx::Font::systemFont(14), RDC::hex("5674b9"));
  content->addSubview(titleLabel_);
  nameTagBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  nameTagBtn_->setFrame({150, 40, 30, 22});
  nameTagBtn_->setBackgroundColor(gfx::Color::clear());
  nameTagBtn_->setUserInteractionEnabled(false);
  content->addSubview(nameTagBtn_);
  contentLabel_ = RDC::label({10, 70, w - 20, 50}, gfx::Font::systemFont(RDC::largeBody() ? 17 : 16),
                             gfx::Color::black());
  // Zero means no limit on lines. The label is given the height of the whole text, so a limit
  // would cut it and leave a gap.
  contentLabel_->setNumberOfLines(0);
  content->addSubview(contentLabel_);
  const gfx::Color grey = gfx::Color::fromRGB(128, 128, 128);
  // Lines at the left, right and bottom but none at the top: each card starts at the top of its
  // row, where the line of the row above already closes it.
  lSepView_ = RDC::line({5, 0, 0.5, 100}, grey);
  rSepView_ = RDC::line({w - 5, 0, 0.5, 100}, grey);
  bSepView_ = RDC::line({5, 99.5, w - 10, 0.5}, grey);
  for (const auto& v : {lSepView_, rSepView_, bSepView_}) content->addSubview(v);

  userPhotoBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  userPhotoBtn_->setFrame({10, 13, 30, 30});
  userPhotoBtn_->setBackgroundColor(gfx::Color::clear());
  userPhotoBtn_->addTarget([this](ui::Control&, const ui::Event*) { tapUserPhotoImg(); },
                           ui::ControlEvents::TouchUpInside);
  userImgView_ = RDC::image({10, 13, 30, 30}, nullptr);
  vipImgView_ = RDC::image({32, 38, 11, 11}, "transaction_bigV.png");
  vipImgView_->setHidden(true);
  levelLabel_ = RDC::mark("L3", "e65d42");
  postBarImgView_ = RDC::image({0, 0, 16, 16}, "transaction_postbar.png");
  postBarImgView_->layer()->setCornerRadius(2);
  postBarImgView_->setHidden(true);
  postBarLabel_ = RDC::mark("吧主", "ea9007");
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{userImgView_, userPhotoBtn_, vipImgView_, levelLabel_,
                                                                 postBarImgView_, postBarLabel_})
    addSubview(v);
}

// Both the measuring and the drawing take their text from here, so the font and attributes agree.
// If only one of them changed, rows would cut their text or leave a gap.
gfx::AttributedString CMRecommendCommentCell::contentText(const std::string& content) {
  return NSString_AttributeString::getAttributeWithFontSizeTextColor(content, RDC::largeBody() ? 17 : 16,
                                                                     gfx::Color::black());
}

double CMRecommendCommentCell::commentRowHeight(const YRKTransactionRecommendReplyItem& item, int32_t row,
                                                double width) {
  const double t = FloorFonts::textHeight(contentText(item.content()), width - 20);
  // The 42 is the sum of the fixed gaps in setData: 13 above the name, 13 and 3 around the date
  // line, 13 below the text. With line heights of 17 and 14 and a text 40 high the row is 40 + 14
  // + 17 + 42 = 113, and 143 for row 1, which also holds the 30 point count strip. The result
  // matches the card only if `width` is the screen's width, which setData measures with.
  return t + SystemFontLineHeight(12) + SystemFontLineHeight(14) + 42 + (row == 1 ? 30 : 0);
}

std::string CMRecommendCommentCell::getTimeWithSpecialFormat(const std::string& time) {
  if (time.empty()) return "";
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Five values are enough, so the seconds may be missing: "2016-06-25 14:05" gives "6月25日 14:05".
  // A date without a time yields only three and returns an empty text.
  if (std::sscanf(time.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) < 5) return "";
  // The first ten characters are compared as yyyy-MM-dd, so the day check counts on months and
  // days written with two digits.
  if (CommonFormatFunc::isTodayOfStrDate(std::string_view(time).substr(0, 10), "yyyy-MM-dd"))
    return fnd::format("今日 %d:%02d", hour, minute);
  return fnd::format("%d月%d日 %d:%02d", month, day, hour, minute);
}

// setData does not touch these four views; it only moves the reply down by 30 when the index is 1.
// The caller has to show them for that row and hide them for the others, or the strip would lie
// over a reply or leave an empty band.
void CMRecommendCommentCell::setCommentTagHidden(bool hidden) {
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{commentNumLabel_, commentTag_, sepImgView1_, sepImgView_})
    v->setHidden(hidden);
}

void CMRecommendCommentCell::setData(const std::shared_ptr<YRKTransactionRecommendReplyItem>& item, int32_t commentNum,
                                     int32_t index) {
  item_ = item;
  // With no item the former texts stay on screen, but item_ is already cleared, so a tap on the
  // avatar opens nothing.
  if (!item_) return;
  const auto& it = *item_;
  const double w = RDC::screenWidth();
  const double l14 = SystemFontLineHeight(14), l12 = SystemFontLineHeight(12);

  commentNumLabel_->setText(fnd::format("%d", commentNum));
  titleLabel_->setText(it.userIP());
  dateLabel_->setText(getTimeWithSpecialFormat(it.date()));
  const gfx::AttributedString text = contentText(it.content());
  contentLabel_->setAttributedText(text);

  // Measured within 150, the width of the name label, so even a long name leaves the level mark at
  // 150 + 45 + 10 = 205 at most.
  const double u =
      gfx::measureText(it.userIP(), gfx::Font::systemFont(14), {150, 50}, gfx::LineBreakMode::CharWrap).width;
  // The first reply starts below the strip with the number of comments, which takes the top 30
  // points.
  const double top = index == 1 ? 43 : 13;

  vipImgView_->setFrame({32, top + 22, 11, 11});
  levelLabel_->setFrame({u + titleLabel_->frame().x() + 10, top, 16, 16});
  const double after = levelLabel_->frame().maxX() + 5;
  postBarImgView_->setFrame({after, top, 16, 16});
  postBarLabel_->setFrame({after, top, 28, 16});
  RecommendCellMarks::apply(it.isBigV(), it.barType(), it.userLevel(), *vipImgView_, *levelLabel_, *postBarImgView_,
                            *postBarLabel_);

  capLabe_->setHidden(true);
  if (!it.cap().empty()) {
    capLabe_->setHidden(false);
    capLabe_->setText(it.cap());
    const gfx::Size fit = gfx::measureText(it.cap(), capLabe_->font());
    capLabe_->setFrame({w - 15 - fit.width, top, fit.width, fit.height});
  }

  userPhotoBtn_->setFrame({10, top, l14 + 35, 30});
  userImgView_->setFrame({10, top, 30, 30});
  titleLabel_->setFrame({45, top, 150, l14});

  dateLabel_->setFrame({45, top + l14 + 3, 140, 22});
  // The text's top edge. With line heights of 17 and 14 and an index other than 1 it is 13 + 17 +
  // 13 + 14 + 3 = 60; a text 40 high then gives a card of 60 + 40 + 13 = 113, the same as
  // commentRowHeight. A change to any of these gaps has to be made in both places.
  const double contentY = top + l14 + 13 + l12 + 3;
  const double contentH = FloorFonts::textHeight(text, w - 20);
  contentLabel_->setFrame({10, contentY, w - 20, contentH});

  const double cardH = contentY + contentH + 13;
  bgView_->setFrame({5, 0, w - 10, cardH});
  lSepView_->setFrame({5, 0, 0.5, cardH});
  rSepView_->setFrame({w - 5, 0, 0.5, cardH});
  // The line lies inside the last half point of the card, so it stays within a row of exactly that
  // height.
  bSepView_->setFrame({5, cardH - 0.5, w - 10, 0.5});

  // An id of "-1" marks a reply as the user's own: its picture comes from the account, and imgUrl
  // is not used.
  RecommendCellMarks::loadAvatar(userImgView_, it.imgUrl(), it.optionID() == "-1");
}

void CMRecommendCommentCell::tapUserPhotoImg() {
  if (item_) RDC::openAuthorLink(item_->authorLink());
}

// ---- CMRecommendDefaultCell ----

CMRecommendDefaultCell::CMRecommendDefaultCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  // Nothing here depends on an item, so the row is complete once constructed and keeps no members.
  // The count is written as a fixed 0, which makes the row fit only a post without replies. The
  // line at 30 stands at the same height as the one under the count in the reply cell.
  const double w = RDC::screenWidth();
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto content = contentView();
  auto card = RDC::line({5, 0, w - 10, 90}, gfx::Color::white());
  card->layer()->setBorderWidth(0.5);
  card->layer()->setBorderColor(RDC::lightGrey());
  content->addSubview(card);
  content->addSubview(RDC::line({5, 30, w - 10, 0.5}, RDC::lightGrey()));
  auto count = RDC::label({10, 0, 150, 30}, gfx::Font::systemFont(12), RDC::hex("757575"));
  count->setText("评论 0");
  content->addSubview(count);
  auto invite = RDC::label({5, 30, w - 10, 55}, gfx::Font::systemFont(15), RDC::hex("797979"), gfx::TextAlignment::Center);
  invite->setText("快来抢沙发吧～");
  content->addSubview(invite);
}

}  // namespace yrk
