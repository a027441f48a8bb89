/*
 * Shows one comment as a row whose views are all made once in the constructor, then placed, filled
 * or hidden by setData for each item. The static rowHeight lets a host size the row without a
 * cell. It walks through header, quoted reply, title and content with the same gaps and text
 * measurements as setData, so a change to one of these has to be made in both. Taps change nothing
 * in the row itself: they go to the weakly held delegate, and a new state such as a given praise
 * shows at the next setData.
 */
#include "CMMineCommentCell.h"

#include "Graphics/TextLayout.h"
#include "ReplyFloorCell.h"
#include "TransactionArtwork.h"
#include "TransactionContext.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace CMMineCommentCell_cpp {

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }

double screenWidth() { return ui::Screen::main().bounds().width(); }

std::shared_ptr<ui::Label> label(double size, const char* colour, gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel({}, gfx::Font::systemFont(size), hex(colour), {}, alignment);
}

// Font size 15 and wrapping by character have to match measuredHeight. Otherwise the text would
// break into other lines than the ones its height was measured for.
std::shared_ptr<ui::Label> textLabel() {
  auto l = label(15, "161616");
  l->setNumberOfLines(0);
  l->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  return l;
}

// The tag is how a delegate can tell the areas apart, since all of them report through the same
// call: 0 is the header, 1 the body and 3 the quoted block.
std::shared_ptr<ui::Button> clearButton(int64_t tag) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setBackgroundColor(gfx::Color::clear());
  b->setTag(tag);
  return b;
}

// Makes any entry usable as text: a missing key, a null or a value that is no dictionary gives an
// empty string, and a number gives its description. Callers therefore need only test for empty.
std::string text(const fnd::Value& dictionary, const char* key) {
  const fnd::Value v = dictionary.isDictionary() ? dictionary[key] : fnd::Value();
  if (v.isString()) return v.stringValue();
  if (v.isNull()) return {};
  return v.description();
}

// The one stock an item names: code and name (empty when none).
std::pair<std::string, std::string> stockOf(const YRKTransactionMineFloorItem& item) {
  const fnd::Value& dic = item.stockDic();
  if (!dic.isDictionary() || dic.count() == 0) return {};
  // Returns on the first pass, so further entries are ignored. A code that is not a string is
  // turned into text, while a name that is not a string becomes empty.
  for (const auto& [code, name] : dic.entries())
    return {code.isString() ? code.stringValue() : code.description(), name.isString() ? name.stringValue() : ""};
  return {};
}

}  // namespace CMMineCommentCell_cpp

namespace MCC = CMMineCommentCell_cpp;

// Frames with a height or position of 0 here are provisional, because they depend on the item and
// are set in setData. The widths come from the screen, not from the cell's own bounds.
CMMineCommentCell::CMMineCommentCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  const double w = MCC::screenWidth();
  const double l15 = SystemFontLineHeight(15), l13 = SystemFontLineHeight(13);
  // A clear view in place of the standard selected background keeps a selected row from being
  // highlighted.
  auto selected = std::make_shared<ui::View>(bounds());
  selected->setBackgroundColor(gfx::Color::clear());
  setSelectedBackgroundView(selected);
  setBackgroundColor(gfx::Color::clear());
  auto content = contentView();

  userPhotoImgView_ = std::make_shared<ui::ImageView>(gfx::Rect{10, 13, 30, 30});
  userPhotoBtn_ = MCC::clearButton(0);
  userPhotoBtn_->setFrame({10, 13, 30, 30});
  userPhotoBtn_->addTarget([this](ui::Control&, const ui::Event*) { tapUserPhotoImg(); },
                           ui::ControlEvents::TouchUpInside);

  nameLabel_ = MCC::label(15, "064c90");
  nameLabel_->setFrame({0, 0, w - 20, l15});
  praiseLabel_ = MCC::label(11, "666666", gfx::TextAlignment::Right);
  praiseImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{});
  praiseImageView_->setBackgroundColor(gfx::Color::clear());
  praiseButton_ = MCC::clearButton(0);
  praiseButton_->setExclusiveTouch(true);
  praiseButton_->addTarget([this](ui::Control&, const ui::Event*) { praiseButtonClick(); },
                           ui::ControlEvents::TouchUpInside);
  dateLabel_ = MCC::label(13, "919191");
  dateLabel_->setFrame({0, 0, w - 20, l13});

  topButton_ = MCC::clearButton(0);
  bottomButton_ = MCC::clearButton(1);

  subBgView_ = std::make_shared<ui::View>(gfx::Rect{45, 0, w - 55, 0});
  subBgView_->setBackgroundColor(MCC::hex("edf6f9"));
  subBgView_->layer()->setBorderWidth(0.5);
  subBgView_->layer()->setBorderColor(MCC::hex("a7b9c0"));
  subBgView_->setHidden(true);
  subNameLabel_ = MCC::label(15, "064c90");
  subDateLabel_ = MCC::label(13, "919191");
  subTitleLabel_ = MCC::textLabel();
  subContentLabel_ = MCC::textLabel();
  subButton_ = MCC::clearButton(3);
  for (const auto& v : std::initializer_list<ui::ViewPtr>{subNameLabel_, subDateLabel_, subTitleLabel_, subContentLabel_,
                                                           subButton_})
    subBgView_->addSubview(v);

  titleLabel_ = MCC::textLabel();
  contentLabel_ = MCC::textLabel();

  stockBgView_ = std::make_shared<ui::View>(gfx::Rect{10, 0, w - 20, kSourceHeight});
  stockBgView_->setBackgroundColor(gfx::Color::clear());
  stockTagLabel_ = MCC::label(15, "919191", gfx::TextAlignment::Right);
  stockTagLabel_->setText("来自：");
  stockTagLabel_->setFrame({0, 0, 100, kSourceHeight});
  stockButton_ = MCC::clearButton(0);
  stockButton_->titleLabel()->setFont(gfx::Font::systemFont(15));
  stockButton_->setTitleColor(MCC::hex("064c90"));
  stockButton_->addTarget([this](ui::Control&, const ui::Event*) { stockButtonClick(); },
                          ui::ControlEvents::TouchUpInside);
  stockBgView_->addSubview(stockTagLabel_);
  stockBgView_->addSubview(stockButton_);

  sepLineView_ = std::make_shared<ui::View>(gfx::Rect{10, 0, w - 20, 0.5});
  sepLineView_->setBackgroundColor(MCC::hex("a7b9c0"));

  // The area buttons lie under the texts; the quoted block's button inside it, over its texts.
  for (const auto& b : {topButton_, bottomButton_, subButton_}) {
    // The button stores this handler, so a shared pointer to the button inside it would keep the
    // button alive for good. The weak pointer avoids that cycle.
    std::weak_ptr<ui::Button> weak = b;
    b->addTarget(
        [this, weak](ui::Control&, const ui::Event*) {
          if (auto button = weak.lock()) subButtonClick(*button);
        },
        ui::ControlEvents::TouchUpInside);
  }
  // Later views lie on top. The avatar and praise buttons must therefore come after topButton_,
  // which spans the whole header and would otherwise take their taps.
  for (const auto& v : std::initializer_list<ui::ViewPtr>{topButton_, bottomButton_, userPhotoImgView_, userPhotoBtn_,
                                                           nameLabel_, dateLabel_, praiseLabel_, praiseImageView_,
                                                           praiseButton_, subBgView_, titleLabel_,
                                                           contentLabel_, stockBgView_, sepLineView_})
    content->addSubview(v);
  // The labels let touches through, so a tap on a name or a text reaches the area button beneath
  // it.
  for (const auto& l : {nameLabel_, dateLabel_, praiseLabel_, titleLabel_, contentLabel_})
    l->setUserInteractionEnabled(false);
}

// Both rowHeight and setData measure through here, so the same text and width give the same height
// in both.
double CMMineCommentCell::measuredHeight(const std::string& text, double width) {
  return gfx::measureText(text, gfx::Font::systemFont(15), {width, 300}, gfx::LineBreakMode::CharWrap).height;
}

// A reply with any entries counts as a quote if it has an "otime" or the item has no news address.
// A news item whose reply lacks "otime" thus shows no block.
bool CMMineCommentCell::showsQuote(const YRKTransactionMineFloorItem& item) {
  const fnd::Value& reply = item.replyDic();
  if (!reply.isDictionary() || reply.count() == 0) return false;
  return !MCC::text(reply, "otime").empty() || item.newsUrl().empty();
}

double CMMineCommentCell::rowHeight(const YRKTransactionMineFloorItem& item) {
  const double w = MCC::screenWidth();
  const double l15 = SystemFontLineHeight(15), l13 = SystemFontLineHeight(13);
  // The 16 is made up of 10 above the name and 6 between the name and the date. An item with
  // nothing else is 16 + l15 + l13 + 15 high.
  double h = 16 + l15 + l13;
  if (showsQuote(item)) {
    // The 20 is 10 above the block and 10 inside it, before its first line.
    h += 20 + l15;
    const std::string title = MCC::text(item.replyDic(), "title"), content = MCC::text(item.replyDic(), "content");
    // The block is w - 55 wide and its texts keep 10 points from either side, which leaves w - 75.
    if (!title.empty()) h += 10 + measuredHeight(title, w - 75);
    if (!content.empty()) h += 10 + measuredHeight(content, w - 75);
    h += 10;
  }
  if (!item.title().empty()) h += 10 + l15;
  if (!item.content().empty()) h += 10 + measuredHeight(item.content(), w - 55);
  if (!MCC::stockOf(item).first.empty()) h += 10 + l15;
  else if (!item.newsUrl().empty()) h += kSourceHeight;
  // Of these 15 points, setData uses 5 for the separator line, and 10 stay free beneath it.
  return h + 15;
}

void CMMineCommentCell::setData(const std::shared_ptr<YRKTransactionMineFloorItem>& item) {
  // The item is stored before the null check. A null item thus leaves the old contents on screen,
  // but a tap on the avatar no longer opens the former author.
  item_ = item;
  if (!item_) return;
  const auto& it = *item_;
  const double w = MCC::screenWidth();
  const double l15 = SystemFontLineHeight(15), l13 = SystemFontLineHeight(13);

  // Header.
  nameLabel_->setFrame({45, 10, w - 20, l15});
  nameLabel_->setText(it.userIP());
  dateLabel_->setFrame({45, l15 + 16, w - 20, l13});
  dateLabel_->setText(it.date());
  // From here on y is the lower edge of what has been placed so far, in the content view's
  // coordinates. Each block adds its own gap and height, and a block that is absent adds nothing.
  double y = 16 + l15 + l13;
  topButton_->setFrame({10, 0, w - 20, y});

  // Praise.
  praiseLabel_->setFrame({w - 80, 10, 50, 20});
  praiseLabel_->setText(it.praise());
  praiseImageView_->setFrame({w - 27, 10, 15, 15});
  praiseButton_->setFrame({w - 35, 10, 35, 35});
  const bool praised = TransactionContext::sharedInstance().optionStringIsExist(it.optionID());
  praiseImageView_->setImage(
      TransactionArtwork::transaction(praised ? "transaction_praiseHighlight.png" : "transaction_praiseNormal.png"));
  // An item already praised, as found by its optionID in the shared context, cannot be praised
  // again. Both branches matter, because a reused cell may have been disabled by its last item.
  praiseButton_->setEnabled(!praised);

  // Avatar.
  const gfx::Image defaultAvatar = TransactionArtwork::image("Home", "defaultAvator.png");
  const bool wifi = TransactionContext::getNetWorkStates() == "WIFI";
  // The picture is loaded on Wi-Fi, or on any network when the user has not limited photos to
  // Wi-Fi. With that limit set and no Wi-Fi, or without an address, the default picture is set,
  // which also replaces a former author's.
  if (!it.imgUrl().empty() && (wifi || !YRKAppContext::sharedInstance().showUserPhotoInWiFi()))
    UIImageView_YRKURLCache::yrk_setImageWithURL(userPhotoImgView_, it.imgUrl(), defaultAvatar);
  else
    userPhotoImgView_->setImage(defaultAvatar);

  // Quoted block.
  if (showsQuote(it)) {
    const fnd::Value& reply = it.replyDic();
    const double top = y + 10;
    const double inner = w - 75;
    subNameLabel_->setFrame({10, 10, inner, l15});
    subNameLabel_->setText(MCC::text(reply, "ip"));
    subDateLabel_->setFrame({10, 10 + l15, inner, l13});
    y = top + 10 + l15;
    const std::string title = MCC::text(reply, "title"), content = MCC::text(reply, "content");
    // Set for both outcomes, as a reused cell may still hold the title of another quote.
    subTitleLabel_->setHidden(title.empty());
    if (!title.empty()) {
      const double h = measuredHeight(title, inner);
      // y counts from the top of the content view, but the label lies inside the block, so top is
      // taken off. With a header ending at 50 and l15 = 18, top is 60 and y is 88, which puts the
      // title at 88 + 10 - 60 = 38 within the block.
      subTitleLabel_->setFrame({10, y + 10 - top, inner, h});
      subTitleLabel_->setText(title);
      y += 10 + h;
    }
    subContentLabel_->setHidden(content.empty());
    if (!content.empty()) {
      const double h = measuredHeight(content, inner);
      subContentLabel_->setFrame({10, y + 10 - top, inner, h});
      subContentLabel_->setText(content);
      y += 10 + h;
    }
    y += 10;
    // The block gets its height last, once y has passed its texts and the closing 10 points. The
    // button inside takes the same size, so the whole block can be tapped.
    subBgView_->setFrame({45, top, w - 55, y - top});
    subButton_->setFrame({0, 0, w - 55, y - top});
    subBgView_->setHidden(false);
  } else {
    subBgView_->setHidden(true);
  }

  // Body.
  const double bodyTop = y;
  titleLabel_->setHidden(it.title().empty());
  if (!it.title().empty()) {
    // The title gets the height of one line, as in rowHeight, while the content below is measured
    // in full.
    titleLabel_->setFrame({10, y + 10, w - 20, l15});
    titleLabel_->setText(it.title());
    y += 10 + l15;
  }
  contentLabel_->setHidden(it.content().empty());
  if (!it.content().empty()) {
    const double h = measuredHeight(it.content(), w - 55);
    contentLabel_->setFrame({45, y + 10, w - 55, h});
    contentLabel_->setText(it.content());
    y += 10 + h;
  }

  // Source line.
  const auto [code, name] = MCC::stockOf(it);
  std::string source;
  // A news address takes precedence, so an item that has one is labelled "资讯" even if it also
  // names a stock.
  if (!it.newsUrl().empty()) {
    source = "资讯";
  } else if (!code.empty()) {
    source = name + "（" + code + "）";
    y += 10;
  }
  stockBgView_->setHidden(source.empty());
  if (!source.empty()) {
    stockBgView_->setFrame({10, y, w - 20, kSourceHeight});
    stockButton_->setTitle(source);
    const double bw = gfx::measureText(source, gfx::Font::systemFont(15), {320, kSourceHeight}).width;
    // The source is set flush right and its caption ends where it begins. With w = 320 and a
    // source 80 wide, the button starts at 320 - 20 - 80 = 220 and the caption runs from 120 to
    // 220.
    stockButton_->setFrame({w - 20 - bw, 0, bw, kSourceHeight});
    stockTagLabel_->setFrame({w - 20 - bw - 100, 0, 100, kSourceHeight});
    y += kSourceHeight;
  }

  sepLineView_->setFrame({10, y + 4.5, w - 20, 0.5});
  // Reaches to y + 5, the lower edge of the separator, so there is no dead strip between the last
  // text and the line.
  bottomButton_->setFrame({10, bodyTop, w - 20, y + 5 - bodyTop});
}

void CMMineCommentCell::tapUserPhotoImg() {
  if (!item_ || item_->authorLink().empty()) return;
  if (auto d = delegate_.lock()) d->commentCellOpenAuthorLink(*this, item_->authorLink());
}

// Only passes the tap on. The highlighted picture and the disabled button come with the next
// setData, once the context knows the item's optionID.
void CMMineCommentCell::praiseButtonClick() {
  if (auto d = delegate_.lock()) d->commentCellPraiseButton(*this, *praiseButton_);
}

void CMMineCommentCell::subButtonClick(ui::Button& button) {
  if (auto d = delegate_.lock()) d->commentCellSubButtonClick(*this, button);
}

void CMMineCommentCell::stockButtonClick() {
  if (auto d = delegate_.lock()) d->commentCellStockClick(*this);
}

}  // namespace yrk
