/*
 * Draws a recommended post as a card: author line with marks, time, title, short text and, for a
 * post without a url, a strip for comments, praise and reads. rowHeight works from the item alone,
 * while setData lays out the views with the same titleHeight and contentHeight, so spacing changes
 * must be made in both. The constructor gives the views provisional frames; setData then places
 * them by walking a running y down the card. A theme change runs setData again on the kept item.
 * Taps leave through the delegate for comment and praise, or through jumpButtonClick for the
 * author.
 */
#include "CMTransactionRecommendCell.h"

#include <algorithm>
#include <cstdlib>

#include "CMLogMessage.h"
#include "CMRecommendDetailCell.h"
#include "CommunityBadges.h"
#include "Foundation/Device.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "NSString+Util.h"
#include "ReplyFloorCell.h"
#include "ThemeAddition.h"
#include "TransactionArtwork.h"
#include "TransactionContext.h"
#include "UIImage+Util.h"
#include "UIKit/Screen.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace CMTransactionRecommendCell_cpp {

// The function-local static is built on first use, so a handler can be set at any point of
// start-up. Returning a reference lets the setter replace the stored handler.
std::function<void(int64_t)>& funcIdHandler() {
  static std::function<void(int64_t)> handler;
  return handler;
}

// Returns a plain colour for the theme of this moment, which does not follow later changes;
// vcMsgThemeChange has to fetch it again. The fallback covers both a missing theme and an id the
// theme lacks.
gfx::Color theme(uint64_t id, gfx::Color fallback = gfx::Color::black()) {
  auto t = YRKProjectContext::sharedInstance().currentTheme();
  return t ? t->colorWithID(id).value_or(fallback) : fallback;
}
gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }
double screenWidth() { return ui::Screen::main().bounds().width(); }
// The result is added to font sizes, so this one model gets text a point larger (15 becomes 16).
// Measuring and drawing must both add it, or heights and text drift apart.
int large() { return fnd::Device::current().machine() == "iPhone7,2" ? 1 : 0; }
double lh(int size) { return SystemFontLineHeight(size); }

// A colorId of 0 skips the theme binding, for labels whose colour the caller sets itself.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, uint64_t colorId,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), gfx::Color::black(), {}, alignment);
  if (colorId) ThemeAddition::setThemeTextColor(l, colorId);
  return l;
}

std::shared_ptr<ui::Label> mark(const gfx::Rect& frame, const char* text, const char* background) {
  return CommunityBadges::badge(frame, text, background);
}

// A null name leaves the view without a picture, for views that are filled later.
std::shared_ptr<ui::ImageView> image(const gfx::Rect& frame, const char* name) {
  auto v = std::make_shared<ui::ImageView>(frame);
  v->setBackgroundColor(gfx::Color::clear());
  if (name) v->setImage(TransactionArtwork::transaction(name));
  return v;
}

// Two lines of the text font plus 8 points of slack: with a line height of 18 the box is 44 high.
// Title and content are both measured in it.
gfx::Size boxOfText(double inner) { return {inner, 2 * lh(15 + large()) + 8}; }

// Wraps by character because titleLabel_ does too; another wrap mode could give a different line
// count and so a wrong height.
double titleHeight(const std::string& title, double inner) {
  return gfx::measureText(title, gfx::Font::systemFont(16 + large()), boxOfText(inner), gfx::LineBreakMode::CharWrap)
      .height;
}

gfx::AttributedString contentText(const std::string& content, gfx::Color color) {
  return NSString_AttributeString::getAttributeWithFontSizeTextColor(content, 15 + large(), color);
}

// Colour has no effect on height, so black serves here while setData draws in the theme colour.
// The min keeps a long text to the two-line box.
double contentHeight(const std::string& content, double inner) {
  return std::min(boxOfText(inner).height, gfx::measureText(contentText(content, gfx::Color::black()), boxOfText(inner)).height);
}

void setY(ui::View& v, double y) {
  const gfx::Rect f = v.frame();
  v.setFrame({f.x(), y, f.width(), f.height()});
}

}  // namespace CMTransactionRecommendCell_cpp

namespace TRC = CMTransactionRecommendCell_cpp;

void TransactionRedirect::setFuncIdHandler(std::function<void(int64_t)> handler) {
  TRC::funcIdHandler() = std::move(handler);
}

// Does nothing until a handler has been set.
void TransactionRedirect::redirectWithFuncId(int64_t funcId) {
  if (auto& handler = TRC::funcIdHandler()) handler(funcId);
}

// Pass the screen width: setData lays text out in screen width less 20 (300 on a 320 point
// screen), and another width here could wrap the text differently from what is drawn.
double CMTransactionRecommendCell::rowHeight(const YRKTransactionRecommendItem& item, double width) {
  const int l = TRC::large();
  const double w = width - 20;
  // With line heights 17 and 12 and no hot mark this is 8 + 17 + 13 + 12 + 5 = 55. A title 20 high
  // brings it to 83, a text 36 high to 132, and the strip of a post without a url to 168.
  double h = (item.needShowHot() ? 31 : 8) + TRC::lh(14 + l) + 13 + TRC::lh(10 + l) + 5;
  if (!item.title().empty()) h += TRC::titleHeight(item.title(), w) + 8;
  if (!item.content().empty()) h += TRC::contentHeight(item.content(), w) + 13;
  h += item.url().empty() ? 36 : 6;
  return h;
}

// Makes one third of the strip: on a 320 point screen a third is 103.3, so tag 1 starts at 108.3.
// The y of 100 is provisional, as setData moves the buttons below the text. A null imageName gives
// a bare button, used for the read count, whose text is a separate label.
std::shared_ptr<CMButton> CMTransactionRecommendCell::stripButton(int32_t tag, const char* imageName) {
  const double w = TRC::screenWidth();
  const double third = (w - 10) / 3;
  auto b = std::make_shared<CMButton>(gfx::Rect{5 + tag * third, 100, third, 30});
  b->setTag(tag);
  b->setBackgroundColor(gfx::Color::clear());
  if (imageName) {
    b->setImage(TransactionArtwork::transaction(imageName), ui::ControlState::Normal);
    b->imageView()->setFrame({third / 3, 7, 15, 15});
    b->titleLabel()->setFrame({third / 2 + 5, 0, third / 2, 30});
    b->titleLabel()->setFont(gfx::Font::systemFont(12));
    b->titleLabel()->setTextAlignment(gfx::TextAlignment::Left);
    b->setTitleColor(TRC::theme(341), ui::ControlState::Normal);
  }
  // The tag is captured by value, so buttonClick can tell the buttons apart without asking the
  // control.
  b->addTarget([this, tag](ui::Control&, const ui::Event*) { buttonClick(tag); }, ui::ControlEvents::TouchUpInside);
  contentView()->addSubview(b);
  return b;
}

CMTransactionRecommendCell::CMTransactionRecommendCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  const double w = TRC::screenWidth();
  const int l = TRC::large();
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);

  bgView_ = std::make_shared<ui::View>(gfx::Rect{5, 5, w - 10, 100});
  bgView_->setBackgroundColor(gfx::Color::clear());
  bgView_->layer()->setBorderWidth(0.5);
  contentView()->addSubview(bgView_);

  hotBg_ = TRC::image({5, 3, 75, 24}, nullptr);
  hotBg_->setImage(UIImage_Util::imageWithColorSizeAlpha(TRC::hex("7c0e08"), {75, 24}, 1));
  hotBg_->layer()->setCornerRadius(3);
  hotBg_->setClipsToBounds(true);
  hotLabel_ = TRC::label({10, 3, 70, 24}, 14, 0);
  hotLabel_->setText("热门推荐");
  hotLabel_->setTextColor(TRC::hex("cdcdcd"));
  hotIcon_ = TRC::image({w - 30, 7, 16, 16}, "transaction_new.png");
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{hotBg_, hotLabel_, hotIcon_}) {
    v->setHidden(true);
    contentView()->addSubview(v);
  }

  // Views inside bgView_ are placed from the card's corner, while the strip and the avatar are
  // placed from the cell's. A position moved from one group to the other must allow for the card's
  // own offset.
  nameLabel_ = TRC::label({40, 8, w / 2 - 50, 20}, 14 + l, 335);
  bgView_->addSubview(nameLabel_);
  userType_ = TRC::label({w - 55, 13, 40, 18}, 12 + l, 364, gfx::TextAlignment::Center);
  userType_->setText("吧主");
  userType_->layer()->setCornerRadius(3);
  userType_->layer()->setBorderWidth(0.5);
  ThemeAddition::setThemeBorderColor(userType_->layer(), 364);
  bgView_->addSubview(userType_);
  levelLabel_ = TRC::mark({}, "L3", "e65d42");
  bgView_->addSubview(levelLabel_);
  postBarImgView_ = TRC::image({0, 0, 16, 16}, "transaction_postbar.png");
  postBarImgView_->layer()->setCornerRadius(2);
  bgView_->addSubview(postBarImgView_);
  postBarLabel_ = TRC::mark({0, 0, 30, 16}, "吧主", "ea9007");
  bgView_->addSubview(postBarLabel_);

  nameSepLine_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  nameSepLine_->setFrame({40, TRC::lh(13 + l) + 10, 200, 1});
  nameSepLine_->setHidden(true);
  bgView_->addSubview(nameSepLine_);
  // Added after the name and its marks, so that it lies over them and takes their taps.
  nameTapBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  nameTapBtn_->setFrame({0, 0, 200, TRC::lh(13) + 21});
  nameTapBtn_->setBackgroundColor(gfx::Color::clear());
  nameTapBtn_->setAlpha(0.4);
  nameTapBtn_->addTarget([this](ui::Control&, const ui::Event*) { jumpButtonClick(); }, ui::ControlEvents::TouchUpInside);
  bgView_->addSubview(nameTapBtn_);

  dateLabel_ = TRC::label({40, TRC::lh(13 + l) + 21, 150, 20}, 10 + l, 336);
  bgView_->addSubview(dateLabel_);
  titleLabel_ = TRC::label({5, 40, w - 20, 20}, 15 + l, 337);
  titleLabel_->setNumberOfLines(2);
  titleLabel_->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  bgView_->addSubview(titleLabel_);
  contentLabel_ = TRC::label({5, 60, w - 20, 40}, 15 + l, 338);
  contentLabel_->setNumberOfLines(2);
  bgView_->addSubview(contentLabel_);

  const double third = (w - 10) / 3;
  sepLine_ = TRC::image({5, 5, w - 10, 0.5}, nullptr);
  sepLine1_ = TRC::image({third + 5, 5, 0.5, 16}, nullptr);
  sepLine2_ = TRC::image({2 * third + 5, 5, 0.5, 16}, nullptr);
  for (const auto& v : {sepLine_, sepLine1_, sepLine2_}) contentView()->addSubview(v);

  commentBtn_ = stripButton(0, "transaction_comm.png");
  praiseBtn_ = stripButton(1, "transaction_praiseNormal.png");
  viewBtn_ = stripButton(2, nullptr);
  viewLabel_ = TRC::label(viewBtn_->frame(), 12, 0, gfx::TextAlignment::Center);
  viewLabel_->setText("阅读 ");
  contentView()->addSubview(viewLabel_);

  // The avatar, its mark and its button belong to the cell itself, so they do not move with the
  // card when setData sets its y.
  userImgView_ = TRC::image({10, 13, 30, 30}, nullptr);
  addSubview(userImgView_);
  vipImgView_ = TRC::image({32, 36, 11, 11}, "transaction_bigV.png");
  addSubview(vipImgView_);
  userPhotoBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  userPhotoBtn_->setFrame({10, 13, 30, 30});
  userPhotoBtn_->setBackgroundColor(gfx::Color::clear());
  userPhotoBtn_->addTarget([this](ui::Control&, const ui::Event*) { jumpButtonClick(); }, ui::ControlEvents::TouchUpInside);
  addSubview(userPhotoBtn_);

  // Must come after all views exist, since it recolours the lines and buttons. item_ is still null
  // here, so no layout runs yet.
  vcMsgThemeChange();
  themeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) { vcMsgThemeChange(); });
}

CMTransactionRecommendCell::~CMTransactionRecommendCell() {
  // The observer's callback holds a raw pointer to this cell, so it must not outlive it.
  fnd::NotificationCenter::defaultCenter().removeObserver(themeObserver_);
}

void CMTransactionRecommendCell::vcMsgThemeChange() {
  nameSepLine_->setBackgroundImage(UIImage_Util::imageWithColorSizeAlpha(TRC::theme(335), {200, 1}, 1));
  bgView_->layer()->setBorderColor(TRC::theme(350));
  const gfx::Image line = UIImage_Util::imageWithColor(TRC::theme(350));
  for (const auto& v : {sepLine_, sepLine1_, sepLine2_}) v->setImage(line);
  // The members hold colour ids rather than colours, so the state that setData chose (348 or 341)
  // can be looked up again in the new theme.
  commentBtn_->setTitleColor(TRC::theme(commentColorId_), ui::ControlState::Normal);
  praiseBtn_->setTitleColor(TRC::theme(praiseColorId_), ui::ControlState::Normal);
  // The content text and the read count carry their colours inside attributed strings, which do
  // not follow the theme; laying the item out again rebuilds them.
  if (item_) setData(item_);
}

std::string CMTransactionRecommendCell::getTimeWithSpecialFormat(const std::string& time) const {
  return TransactionContext::getTimeWithSpecialFormat(time);
}

void CMTransactionRecommendCell::setData(const std::shared_ptr<fnd::Object>& data) {
  // Null or an object of another class is logged and ignored, and the cell keeps its previous item
  // and look.
  auto item = std::dynamic_pointer_cast<YRKTransactionRecommendItem>(data);
  if (!item) {
    CMLOG(CMLogLevelError, "!---data is nil, or not YRKTransactionRecommendItem class");
    return;
  }
  item_ = item;
  const auto& it = *item_;
  const double w = TRC::screenWidth();
  const double b = w - 10;
  const int l = TRC::large();

  // A reused cell may still show the last row's marks. userType_ comes back below when the item
  // has a cap.
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{hotBg_, hotLabel_, hotIcon_, userType_}) v->setHidden(true);
  RecommendCellMarks::loadAvatar(userImgView_, it.imgUrl());

  const double cardY = 8;
  TRC::setY(*bgView_, cardY);
  nameLabel_->setText(it.userIP());
  const double nameFont = 14 + l;
  // Covers the avatar and the name with one button. A name 60 wide gives 95, so the button runs
  // from 10 to 105, which is where the name ends: card 5 + label 40 + 60.
  const double photoW =
      gfx::measureText(it.userIP(), gfx::Font::systemFont(nameFont), {200, 30}, gfx::LineBreakMode::CharWrap).width + 35;
  userPhotoBtn_->setFrame({10, 13, photoW, 30});
  nameLabel_->setFrame({40, 8, w / 2 - 50, 20});
  TRC::setY(*userType_, 8);
  TRC::setY(*nameSepLine_, TRC::lh(14 + l) + 12);

  // A second measurement, at 13 + l, sets the underline, the marks and the name's tap area. The
  // one above, at the label's own 14 + l, sets the avatar button.
  double n = gfx::measureText(it.userIP(), gfx::Font::systemFont(13 + l), {250, 50}).width;
  const std::string time = getTimeWithSpecialFormat(it.date());
  const double t = gfx::measureText(time, gfx::Font::systemFont(10 + l), {200, 40}).width;
  nameSepLine_->setFrame({40, nameSepLine_->frame().y(), n, 1});
  if (!it.cap().empty()) {
    userType_->setHidden(false);
    userType_->setText(it.cap());
    gfx::Size fit = gfx::measureText(it.cap(), userType_->font());
    // Limits the cap to half the card less 30, which is 125 for a card 310 wide. A longer name
    // then counts as 125 too when the marks are placed.
    if (fit.width > b / 2 - 30) {
      fit.width = b / 2 - 30;
      n = std::min(n, b / 2 - 30);
    }
    // Same as photoW + max(n + 10, 60) - 2, so a very short name still keeps the cap at a
    // distance. With n = 60 and photoW = 95, x is 163.
    double x = (n + 10 > 60 ? n + 10 + photoW : photoW + 60) - 2;
    double bw = fit.width + 10;
    const double bh = fit.height + 5;
    // The name may use at most half of what the time leaves: with a card of 310 and a time 120
    // wide that is 90, so a label of 110 shrinks to 90.
    if (nameLabel_->frame().width() > (b - t - 10) / 2) {
      const gfx::Rect nf = nameLabel_->frame();
      nameLabel_->setFrame({nf.x(), nf.y(), (b - t - 10) / 2, nf.height()});
    }
    const gfx::Rect nf = nameLabel_->frame();
    // Uses the name width just reduced, so it must follow that step. Card 310, time 40 and name
    // 110 leave 310 - 40 - 110 - 40 - 30 = 90; a cap box of 110 is cut to 90 and moved to 310 -
    // 110 - 12 = 188.
    if (bw > b - t - nf.width() - nf.x() - 30) {
      x = b - nf.width() - 12;
      bw = b - t - nf.width() - nf.x() - 30;
    }
    userType_->setFrame({x, 8, bw, bh});
    levelLabel_->setFrame({x + bw + 15, 10, 16, 16});
  } else {
    levelLabel_->setFrame({n + nameLabel_->frame().x() + 15, 10, 16, 16});
  }
  // Reads the level mark's frame, so it must come after both branches. Without a cap and with n =
  // 60 the level starts at 115 and this is 136. The owner's image and label share the one slot.
  const double after = levelLabel_->frame().maxX() + 5;
  postBarImgView_->setFrame({after, 10, 16, 16});
  postBarLabel_->setFrame({after, 10, 28, 16});
  RecommendCellMarks::apply(it.isBigV(), it.barType(), it.userLevel(), *vipImgView_, *levelLabel_, *postBarImgView_,
                            *postBarLabel_);

  // The praised state is looked up by the post's id in the shared context, not read from the item,
  // so it is asked for again at each setData.
  const bool praised = TransactionContext::sharedInstance().optionStringIsExist(it.optionID());
  praiseBtn_->setImage(TransactionArtwork::transaction(praised ? "transaction_praiseHighlight.png"
                                                               : "transaction_praiseNormal.png"),
                       ui::ControlState::Normal);
  praiseColorId_ = praised ? 348 : 341;
  praiseBtn_->setTitleColor(TRC::theme(praiseColorId_), ui::ControlState::Normal);

  const double capW = gfx::measureText(it.cap(), gfx::Font::systemFont(10 + l), {150, 50}).width;
  nameTapBtn_->setFrame({0, 0, n + capW + 35, nameTapBtn_->frame().height()});
  // Without an author type jumpButtonClick has nowhere to go, so the name stops taking touches.
  // The avatar button stays enabled and its tap simply ends there.
  nameTapBtn_->setUserInteractionEnabled(!it.authorType().empty());

  // The time sits under the name by the line of the smaller name font; the row rule counts the
  // larger one, so the card reaches a little into the next row's margin.
  const double timeY = TRC::lh(13 + l) + 13;
  dateLabel_->setFrame({40, timeY, 150, 20});
  dateLabel_->setText(time);
  // From here y is the next free line inside the card. With line heights 16 and 12 it starts at 29
  // + 12 + 13 = 54; a title 20 high moves it to 82 and a text 36 high to 131.
  double y = timeY + TRC::lh(10 + l) + 13;

  if (!it.title().empty()) {
    const double h = TRC::titleHeight(it.title(), b - 10);
    titleLabel_->setHidden(false);
    titleLabel_->setText(it.title());
    titleLabel_->setFrame({5, y, b - 10, h});
    y += h + 8;
  } else {
    // Hidden rather than left alone, because a reused cell would show the last row's title. y
    // stays put, so the text moves up into its place.
    titleLabel_->setHidden(true);
  }
  if (!it.content().empty()) {
    const gfx::AttributedString text = TRC::contentText(it.content(), TRC::theme(338));
    const double h = TRC::contentHeight(it.content(), b - 10);
    contentLabel_->setHidden(false);
    contentLabel_->setAttributedText(text);
    contentLabel_->setFrame({5, y, b - 10, h});
    y += h + 13;
  } else {
    contentLabel_->setHidden(true);
  }

  const bool link = !it.url().empty();
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{commentBtn_, praiseBtn_, viewBtn_, viewLabel_, sepLine_,
                                                                 sepLine1_, sepLine2_})
    v->setHidden(link);
  const gfx::Rect card = bgView_->frame();
  // A post with a url ends its card at the text. The hidden strip keeps the last row's counts,
  // which is harmless because an item without a url sets them all again below.
  if (link) {
    bgView_->setFrame({card.x(), card.y(), card.width(), y});
    return;
  }
  const double third = b / 3;
  // The strip lies outside the card view, so its positions add cardY. With y = 131 the buttons
  // start at 139 and this line sits just above them at 138.5. The upright lines are 16 high and
  // start 7 lower, centred in the 30 point strip.
  sepLine_->setFrame({5, y + cardY - 0.5, b, 0.5});
  sepLine1_->setFrame({third + 5, y + cardY - 0.5 + 7, 0.5, 16});
  sepLine2_->setFrame({2 * third + 5, y + cardY - 0.5 + 7, 0.5, 16});
  for (const auto& btn : {commentBtn_, praiseBtn_, viewBtn_}) TRC::setY(*btn, y + cardY);
  // The read count is one text line high, 6 points down, so that its text centres with the
  // other buttons' titles (a label as high as the button would sit 6 points below them).
  viewLabel_->setFrame({viewBtn_->frame().x(), y + cardY + 6, third, 18});

  // An empty or non-numeric count reads as 0 and gets the plain colour 341; "12" gets 348. The id
  // is kept for vcMsgThemeChange.
  commentColorId_ = std::atoll(it.comment().c_str()) != 0 ? 348 : 341;
  // The button keeps its stored title for an empty one, so a missing count shows as 0 rather
  // than as the previous row's count.
  commentBtn_->setTitle(it.comment().empty() ? "0" : it.comment(), ui::ControlState::Normal);
  commentBtn_->setTitleColor(TRC::theme(commentColorId_), ui::ControlState::Normal);
  praiseBtn_->setTitle(it.praise().empty() ? "0" : it.praise(), ui::ControlState::Normal);

  gfx::TextAttributes base;
  base.font = gfx::Font::systemFont(12);
  base.foregroundColor = TRC::theme(344);
  gfx::ParagraphStyle centred;
  centred.alignment = gfx::TextAlignment::Center;
  base.paragraphStyle = centred;
  // Copied after the font and paragraph style are set, so both runs match and differ in colour
  // alone, and that only for a count other than 0.
  gfx::TextAttributes number = base;
  if (std::atoll(it.viewCount().c_str()) != 0) number.foregroundColor = TRC::theme(348);
  gfx::AttributedString reads("阅读 ", base);
  reads.append(gfx::AttributedString(it.viewCount().empty() ? "0" : it.viewCount(), number));
  viewLabel_->setAttributedText(reads);

  // Adds the strip's 30 points to the card: y = 131 gives a height of 161. rowHeight has to allow
  // for the same strip.
  bgView_->setFrame({card.x(), card.y(), card.width(), y + 30});
}

// The read button shares stripButton and sends tag 2, which is dropped here. The delegate is held
// weakly, so a tap after it has gone does nothing.
void CMTransactionRecommendCell::buttonClick(int32_t tag) {
  if (tag != 0 && tag != 1) return;
  if (auto d = delegate_.lock()) d->transactionRecmdCell(*this, tag);
}

// authorLink has two meanings: for type 2 it is a page address to open, for type 1 the text of a
// function id. An empty, non-numeric or other type reads as neither and the tap does nothing, as
// does one before the first setData.
void CMTransactionRecommendCell::jumpButtonClick() {
  if (!item_) return;
  const int64_t type = std::atoll(item_->authorType().c_str());
  if (type == 2) {
    YRKProjectContext::sharedInstance().openPageLinkWithWebViewController(item_->authorLink());
  } else if (type == 1) {
    TransactionRedirect::redirectWithFuncId(std::atoll(item_->authorLink().c_str()));
  }
}

}  // namespace yrk
