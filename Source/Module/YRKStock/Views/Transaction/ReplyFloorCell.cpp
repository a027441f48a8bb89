/*
 * Lays out one discussion reply as a table row: avatar, name with badges, praise control, date, an
 * optional band on top, a block of nested quoted floors and the reply text. ReplyFloorCell makes
 * its own views once in build and places them in setData, which also makes a fresh FloorsContent
 * when the item has quoted or hidden floors. Taps on those floors climb through weak delegates,
 * from box to block to cell to the cell's delegate, where the stored section is added. The
 * paddings in floorsBlockHeight, floorRowHeight, buildBoxes and setData describe the same
 * geometry, so a change to one must be made in the others. Each view class listens for theme
 * changes on its own and removes its observer on destruction.
 */
#include "ReplyFloorCell.h"

#include <algorithm>

#include "CommunityBadges.h"
#include "DLUserManagement.h"
#include "Foundation/Device.h"
#include "Foundation/NotificationCenter.h"
#include "Graphics/TextLayout.h"
#include "NSString+Util.h"
#include "TextControlsTheme.h"
#include "ThemeAddition.h"
#include "TransactionArtwork.h"
#include "TransactionContext.h"
#include "UIImage+Util.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace ReplyFloorCell_cpp {

// Yields the fallback, black unless the caller gives another, both when there is no current theme
// and when the theme has no colour for the id.
gfx::Color theme(uint64_t id, gfx::Color fallback = gfx::Color::black()) {
  auto t = YRKProjectContext::sharedInstance().currentTheme();
  return t ? t->colorWithID(id).value_or(fallback) : fallback;
}

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }

double screenWidth() { return ui::Screen::main().bounds().width(); }

// The frame starts empty, so a label made here shows nothing until its caller sets one.
std::shared_ptr<ui::Label> label(const gfx::Font& font, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel({}, font, color, {}, alignment);
}

std::shared_ptr<ui::Label> badge(const char* text, const char* background, double radius) {
  return CommunityBadges::badge({}, text, background, radius);
}

std::shared_ptr<ui::Button> clearButton() {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  // Exclusive touch keeps a second finger from pressing another view in the window while this
  // button is held.
  b->setExclusiveTouch(true);
  b->setBackgroundColor(gfx::Color::clear());
  return b;
}

// Capped at 150, the fixed width of the name labels, so badges placed after a very long name start
// past the label and not further right.
double nameWidth(const std::string& name) {
  return std::min(150.0, gfx::measureText(name, gfx::Font::systemFont(13), {150, 50}, gfx::LineBreakMode::CharWrap).width);
}

gfx::Image bandIcon(const char* name) {
  return UIImage_Util::fillImageWithColor(TransactionArtwork::transaction(name), theme(355));
}

gfx::Image bandBackground(gfx::Size size) {
  return UIImage_Util::imageWithColorSizeAlpha(theme(349), size, 1);
}

// The band label (12, 6, 80, 15), made as high as a line of its font (the CJK face here is taller
// than 15 points) and centred on the 26-point band.
gfx::Rect bandLabelFrame(int32_t fontSize) {
  // With a line height of 20 the frame starts at 1 + (26 - 20) / 2 = 4 and ends at 24, so its
  // middle is 14, which is also the middle of a band running from 1 to 27.
  const double h = std::max(15.0, gfx::Font::systemFont(fontSize).lineHeight());
  return {12, 1 + (26 - h) / 2, 80, h};
}

}  // namespace ReplyFloorCell_cpp

namespace RFC = ReplyFloorCell_cpp;

double SystemFontLineHeight(int32_t size) { return gfx::Font::systemFont(size).lineHeight(); }

namespace FloorFonts {

int32_t bodySize() { return fnd::Device::current().machine() == "iPhone7,1" ? 16 : 15; }
int32_t nameSize() { return fnd::Device::current().machine() == "iPhone7,2" ? 15 : 14; }
int32_t badgeSize() { return fnd::Device::current().machine() == "iPhone7,2" ? 13 : 12; }

// Both the height sums and the label frames take text heights from here, which keeps them equal as
// long as they pass the same width. Empty text counts as 0, leaving only the paddings around it.
double textHeight(const gfx::AttributedString& text, double width) {
  if (text.empty()) return 0;
  return gfx::measureText(text, {width, 0}).height;
}

gfx::AttributedString displayText(const fnd::Value& contentMutableString) {
  return TransactionAttributedText::unwrap(contentMutableString);
}

}  // namespace FloorFonts

namespace UIView_FloorView {

void addRectLineWithViewStyle(const std::shared_ptr<ui::View>& view, int32_t style) {
  if (!view) return;
  view->layer()->setBorderWidth(0.5);
  ThemeAddition::setThemeBorderColor(view->layer(), 345);
  // Has to follow the themed border colour, because it replaces that colour on the same layer.
  if (style == 1) view->layer()->setBorderColor(RFC::hex("a7b9c0"));
}

}  // namespace UIView_FloorView

// ---- FloorsContentCell ----

FloorsContentCell::FloorsContentCell(const gfx::Rect& frame, std::weak_ptr<FloorsContentCellDelegate> delegate,
                                     std::shared_ptr<YRKTransactionFloorListItem> itemData,
                                     YRKTransactionFloorItemPtr itemFloorData, double origin, int32_t floorsContentStyle,
                                     int32_t newStyle)
    : View(frame),
      origin_(origin + 13),
      style_(floorsContentStyle),
      vStyle_(newStyle),
      itemData_(std::move(itemData)),
      itemFloorsData_(std::move(itemFloorData)),
      delegate_(std::move(delegate)) {
  // Must be set before build runs, since build compares it with the floor's index to choose the
  // side margin.
  totalFloor_ = itemData_ ? int64_t(itemData_->floorsList().size()) : 0;
  setBackgroundColor(vStyle_ == 1 ? RFC::hex("edf6f9") : RFC::theme(343));
  build();
  // The callback holds a raw this, so the destructor has to remove the observer; otherwise a later
  // theme change would call into a destroyed view.
  themeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) { themeChanged(); });
}

FloorsContentCell::~FloorsContentCell() { fnd::NotificationCenter::defaultCenter().removeObserver(themeObserver_); }

// Fills the box in one of two forms. Style 1 draws just the expand strip and returns early, so
// titleLabel_, contentLabel_ and the badges stay null there; themeChanged tests for null for that
// reason. Other styles draw a single floor below origin_, leaving the area above it to the smaller
// boxes lying on top.
void FloorsContentCell::build() {
  const double bx = bounds().width(), by = bounds().height(), o = origin_;
  const double l13 = SystemFontLineHeight(13);
  if (style_ == 1) {
    expandButton_ = RFC::clearButton();
    expandButton_->setFrame({0, o - 0.5, bx, 50});
    expandButton_->setBackgroundColor(vStyle_ == 1 ? RFC::hex("edf6f9") : RFC::theme(346));
    expandButton_->addTarget(
        [this](ui::Control&, const ui::Event*) {
          // Index 0 is only a filler here; the final 1 is what makes FloorsContent treat the tap
          // as a request to expand.
          if (auto d = delegate_.lock()) d->tapOnFloorsContentCell(expandButton_, 0, 1);
        },
        ui::ControlEvents::TouchUpInside);
    addSubview(expandButton_);
    auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{bx / 2 - 50, o + 17.5, 15, 15});
    arrow->setImage(TransactionArtwork::transaction("transaction_floorArrow.png"));
    // The arrow and the label lie over the button, so they must not take touches, or a tap on them
    // would never reach it.
    arrow->setUserInteractionEnabled(false);
    addSubview(arrow);
    expandLabel_ = RFC::label(gfx::Font::systemFont(15), vStyle_ == 1 ? RFC::hex("8e8e8e") : RFC::theme(347));
    expandLabel_->setFrame({bx / 2 - 30, o + 4, 150, 40});
    expandLabel_->setText("展开隐藏楼层");
    expandLabel_->setUserInteractionEnabled(false);
    addSubview(expandLabel_);
    if (vStyle_ == 1) UIView_FloorView::addRectLineWithViewStyle(expandButton_, 1);
    return;
  }
  if (!itemFloorsData_) return;
  const auto& floor = *itemFloorsData_;
  // Text that is not a number gives 0, and this value is also the index reported when the floor is
  // tapped.
  const int64_t b = std::atoll(floor.floorIdx().c_str());
  // Inner boxes are inset by 3 points, so their margin of 5 puts text at 3 + 5 = 8, in line with
  // the outer box's margin of 8. buildBoxes picks the outer box by list position while this goes
  // by floorIdx, so the two agree when the last floor's index equals the list size.
  const double u = b == totalFloor_ ? 8 : 5;

  bgButton_ = RFC::clearButton();
  // Covers only this floor's own strip, from its content down to the bottom of the box, so each
  // nested floor answers for itself.
  bgButton_->setFrame({0, o, bx, by - o});
  bgButton_->addTarget(
      [this, b](ui::Control&, const ui::Event*) {
        if (auto d = delegate_.lock()) d->tapOnFloorsContentCell(bgButton_, b, 0);
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(bgButton_);

  titleLabel_ = RFC::label(gfx::Font::systemFont(13), vStyle_ == 1 ? RFC::hex("064d90") : RFC::theme(335));
  titleLabel_->setFrame({u, o, 150, l13});
  titleLabel_->setText(floor.userIP());
  titleLabel_->setUserInteractionEnabled(false);
  addSubview(titleLabel_);

  const double s = RFC::nameWidth(floor.userIP());
  levelLabel_ = RFC::badge("", "e65d42", 2);
  levelLabel_->setFrame({u + s + 10, o, 16, 16});
  levelLabel_->setHidden(floor.userLevel() < 1);
  if (floor.userLevel() >= 1) levelLabel_->setText("L" + std::to_string(floor.userLevel()));
  addSubview(levelLabel_);

  // The slot after the level badge is reserved even when that badge is hidden, so the next badge
  // does not shift left.
  const double lx = levelLabel_->frame().x() + 16 + 5;
  postBarImgView_ = std::make_shared<ui::ImageView>(gfx::Rect{lx, o, 16, 16});
  postBarImgView_->setImage(TransactionArtwork::transaction("transaction_postbar.png"));
  postBarImgView_->layer()->setCornerRadius(2);
  postBarLabel_ = RFC::badge("吧主", "ea9007", 2);
  postBarLabel_->setFrame({lx, o, 28, 16});
  // barType 1 shows the text badge and 2 the picture; both share one position, and any other value
  // hides both.
  postBarLabel_->setHidden(floor.barType() != 1);
  postBarImgView_->setHidden(floor.barType() != 2);
  addSubview(postBarImgView_);
  addSubview(postBarLabel_);

  floorIdxLabel_ = RFC::label(gfx::Font::systemFont(9), gfx::Color::fromRGB(128, 128, 128), gfx::TextAlignment::Right);
  floorIdxLabel_->setFrame({bx - 120 - u, o, 120, 20});
  floorIdxLabel_->setText(floor.date() + " " + floor.floorNum());
  addSubview(floorIdxLabel_);

  const gfx::AttributedString text = FloorFonts::displayText(floor.contentMutableString());
  contentLabel_ = RFC::label(gfx::Font::systemFont(FloorFonts::bodySize()), gfx::Color::black());
  contentLabel_->setNumberOfLines(0);
  // The text width is the box width less both margins: for a block 320 wide, an inner box gives
  // 314 - 10 = 304 and the outer one 320 - 16 = 304. buildBoxes measures with that same 304, so
  // the text fits the height it reserved.
  contentLabel_->setFrame({u, o + l13 + 13, bx - 2 * u, FloorFonts::textHeight(text, bx - 2 * u)});
  contentLabel_->setAttributedText(text);
  contentLabel_->setUserInteractionEnabled(false);
  addSubview(contentLabel_);
}

void FloorsContentCell::themeChanged() {
  setBackgroundColor(RFC::theme(343));
  if (titleLabel_) titleLabel_->setTextColor(RFC::theme(335));
  if (expandButton_) expandButton_->setBackgroundColor(RFC::theme(346));
  if (style_ == 0 && itemFloorsData_ && contentLabel_) {
    auto text = NSString_AttributeString::getAttributeWithFontSizeTextColor(itemFloorsData_->content(),
                                                                           FloorFonts::bodySize(), RFC::theme(337));
    // Written back to the shared item as well as the label, so a box built later from the same
    // item starts with the new colour instead of the old one.
    itemFloorsData_->setContentMutableString(TransactionAttributedText::wrap(text));
    contentLabel_->setAttributedText(text);
  }
}

// ---- FloorsContent ----

FloorsContent::FloorsContent(const gfx::Rect& frame, std::weak_ptr<FloorsContentDelegate> delegate,
                             std::shared_ptr<YRKTransactionFloorListItem> item, bool expand, int32_t newStyle)
    : View(frame), needShowHidden_(expand), vStyle_(newStyle), delegate_(std::move(delegate)), item_(std::move(item)) {
  setBackgroundColor(vStyle_ == 1 ? RFC::hex("edf6f9") : RFC::theme(343));
  // Only the block's own background is handled here, because each box inside it has its own
  // observer.
  themeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) { setBackgroundColor(RFC::theme(343)); });
}

FloorsContent::~FloorsContent() { fnd::NotificationCenter::defaultCenter().removeObserver(themeObserver_); }

// Construction takes two steps because weak_from_this gives nothing until a shared_ptr owns the
// object. Boxes built in the constructor would get an empty delegate and their taps would be lost,
// so blocks should be created through this function.
std::shared_ptr<FloorsContent> FloorsContent::make(const gfx::Rect& frame, std::weak_ptr<FloorsContentDelegate> delegate,
                                                   std::shared_ptr<YRKTransactionFloorListItem> item, bool expand,
                                                   int32_t newStyle) {
  auto block = std::make_shared<FloorsContent>(frame, std::move(delegate), std::move(item), expand, newStyle);
  block->buildBoxes();
  return block;
}

// Stacks the floors as nested boxes that all start at the top, each tall enough to hold those
// before it plus its own strip. The running height ends at the value floorsBlockHeight gives for
// the same item, provided the block is the screen width less 55.
void FloorsContent::buildBoxes() {
  const double bw = bounds().width();
  const double l13 = SystemFontLineHeight(13);
  std::weak_ptr<FloorsContentCellDelegate> self = std::dynamic_pointer_cast<FloorsContent>(weak_from_this().lock());
  const std::vector<YRKTransactionFloorItemPtr> floors = item_ ? item_->floorsList() : std::vector<YRKTransactionFloorItemPtr>{};
  const size_t n = floors.size();
  double a = 0;
  const auto addFloor = [&](const YRKTransactionFloorItemPtr& floor, bool outer) {
    const double h = FloorFonts::textHeight(FloorFonts::displayText(floor->contentMutableString()), bw - 16) + l13 + 39;
    // With a block 320 wide and strips of 80 and 90, the first box is {3, 3, 314, 80} and the last
    // {0, 0, 320, 170}. The last one's content then begins at 80 + 13 = 93, below the first box's
    // bottom edge at 83.
    const gfx::Rect frame = outer ? gfx::Rect{0, 0, bw, a + h} : gfx::Rect{3, 3, bw - 6, a + h};
    auto box = std::make_shared<FloorsContentCell>(frame, self, item_, floor, a, 0, vStyle_);
    UIView_FloorView::addRectLineWithViewStyle(box, vStyle_);
    addSubview(box);
    // Every later box is larger and overlaps the earlier ones, so it has to go behind them; in
    // front it would cover their text and take their taps.
    sendSubviewToBack(box.get());
    boxes_.push_back(box);
    a += h;
  };
  for (size_t i = 0; i + 1 < n; ++i) addFloor(floors[i], false);
  // The expand strip sits between the second to last floor and the last one, so the last floor
  // stays visible at the bottom of the block. With no floors at all, the strip is the whole block.
  if (needShowHidden_) {
    const gfx::Rect frame = n > 0 ? gfx::Rect{3, 3, bw - 6, a + 50} : gfx::Rect{0, 0, bw, 50};
    // Passing the height less 13 cancels the padding the box adds: at 80 it passes 67, and the
    // strip's origin is 80 again.
    auto box = std::make_shared<FloorsContentCell>(frame, self, item_, nullptr, a - 13, 1, vStyle_);
    addSubview(box);
    sendSubviewToBack(box.get());
    boxes_.push_back(box);
    a += 50;
  }
  if (n > 0) addFloor(floors[n - 1], true);
}

// Turns the box's style into one of two calls: 1 asks to expand, with a constant 2 as the index,
// and anything else forwards the tapped floor's own index. Nothing happens once the delegate is
// gone.
void FloorsContent::tapOnFloorsContentCell(const std::shared_ptr<ui::View>& sender, int64_t index, int32_t style) {
  auto d = delegate_.lock();
  if (!d) return;
  if (style == 1)
    d->extendFloorsContentViewWithIndex(2);
  else
    d->floorsContentViewCell(sender, index);
}

// ---- ReplyFloorCell ----

ReplyFloorCell::ReplyFloorCell(ui::TableViewCellStyle style, std::string reuseIdentifier, int32_t newStyle)
    : TableViewCell(style, std::move(reuseIdentifier)), vStyle_(newStyle) {
  build();
  themeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) { applyThemeColours(); });
}

ReplyFloorCell::~ReplyFloorCell() { fnd::NotificationCenter::defaultCenter().removeObserver(themeObserver_); }

// Runs once per cell, so it creates every reusable view and registers the tap handlers; setData
// later changes only frames, contents and visibility. The order of adding views matters, since it
// decides which one gets a touch where they overlap.
void ReplyFloorCell::build() {
  const auto& content = contentView();
  setExclusiveTouch(true);
  setClipsToBounds(true);

  userPhotoBtn_ = RFC::clearButton();
  userPhotoBtn_->setFrame({10, 13, 30, 30});
  userPhotoBtn_->addTarget([this](ui::Control&, const ui::Event*) { tapUserPhotoImg(); },
                           ui::ControlEvents::TouchUpInside);
  addSubview(userPhotoBtn_);
  userPhotoImgView_ = std::make_shared<ui::ImageView>(gfx::Rect{10, 13, 30, 30});
  userPhotoImgView_->layer()->setCornerRadius(15);
  userPhotoImgView_->setClipsToBounds(true);
  content->addSubview(userPhotoImgView_);
  vipImgView_ = std::make_shared<ui::ImageView>(gfx::Rect{32, 38, 11, 11});
  vipImgView_->setImage(TransactionArtwork::transaction("transaction_bigV.png"));
  vipImgView_->setHidden(true);
  content->addSubview(vipImgView_);

  titleLabel_ = RFC::label(gfx::Font::systemFont(FloorFonts::nameSize()), RFC::theme(335));
  content->addSubview(titleLabel_);
  namCap_ = RFC::label(gfx::Font::systemFont(FloorFonts::badgeSize()), RFC::theme(364), gfx::TextAlignment::Center);
  namCap_->layer()->setCornerRadius(3);
  namCap_->layer()->setBorderWidth(0.5);
  namCap_->layer()->setBorderColor(RFC::theme(364));
  content->addSubview(namCap_);
  nameTagBtn_ = RFC::clearButton();
  nameTagBtn_->setTitleColor(gfx::Color::black());
  nameTagBtn_->titleLabel()->setFont(gfx::Font::systemFont(10));
  nameTagBtn_->setBackgroundImage(TransactionArtwork::transaction("transaction_frends_new.png"));
  nameTagBtn_->setHidden(true);
  content->addSubview(nameTagBtn_);
  levelLabel_ = RFC::badge("L3", "e65d42", 2);
  levelLabel_->setHidden(true);
  content->addSubview(levelLabel_);
  postBarImgView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 16, 16});
  postBarImgView_->setImage(TransactionArtwork::transaction("transaction_postbar.png"));
  postBarImgView_->layer()->setCornerRadius(2);
  postBarImgView_->setHidden(true);
  content->addSubview(postBarImgView_);
  postBarLabel_ = RFC::badge("吧主", "ea9007", 2);
  postBarLabel_->setHidden(true);
  content->addSubview(postBarLabel_);

  praiseLabel_ = RFC::label(gfx::Font::systemFont(11), RFC::theme(342), gfx::TextAlignment::Right);
  content->addSubview(praiseLabel_);
  dateLabel_ = RFC::label(gfx::Font::systemFont(12), RFC::theme(336));
  content->addSubview(dateLabel_);

  buttomButton_ = RFC::clearButton();
  topButton_ = RFC::clearButton();
  for (const auto& b : {buttomButton_, topButton_}) {
    // The button keeps its handler, so a shared_ptr to the button inside that handler would make
    // it own itself and never be freed.
    std::weak_ptr<ui::Button> weak = b;
    b->addTarget(
        [this, weak](ui::Control&, const ui::Event*) {
          if (auto sender = weak.lock()) tapReplyCell(sender);
        },
        ui::ControlEvents::TouchUpInside);
    content->addSubview(b);
  }

  contentLabel_ = RFC::label(gfx::Font::systemFont(FloorFonts::bodySize()), RFC::theme(337));
  contentLabel_->setNumberOfLines(0);
  // The text lies above buttomButton_, so it lets touches through for a tap on the words to count
  // as a tap on the reply.
  contentLabel_->setUserInteractionEnabled(false);
  content->addSubview(contentLabel_);

  praiseImageView_ = std::make_shared<ui::ImageView>();
  content->addSubview(praiseImageView_);
  praiseButton_ = RFC::clearButton();
  praiseButton_->addTarget(
      [this](ui::Control&, const ui::Event*) {
        if (auto d = delegate_.lock()) d->replyCellPraiseButton(praiseButton_, ui::IndexPath(section_, 0));
      },
      ui::ControlEvents::TouchUpInside);
  content->addSubview(praiseButton_);

  // The full-band tag image lies under the band background, which is laid after it; the band's
  // visible icon is transactionHotImageView.
  hotCommentTagImageView_ = std::make_shared<ui::ImageView>();
  hotCommentTagImageView_->setImage(RFC::bandIcon("transaction_new.png"));
  commentBGImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 1, 1});
  commentBGImageView_->setImage(RFC::bandBackground({1, 1}));
  hotCommentTagLabel_ = RFC::label(gfx::Font::systemFont(14), RFC::theme(340), gfx::TextAlignment::Center);
  hotCommentTagLabel_->setText(kHotBandText);
  transactionHotImageView_ = std::make_shared<ui::ImageView>();
  transactionHotImageView_->setImage(RFC::bandIcon("transaction_new.png"));
  newCommentTagLabel_ = RFC::label(gfx::Font::systemFont(15), RFC::theme(340), gfx::TextAlignment::Center);
  newCommentTagLabel_->setText(kNewBandText);
  transactionNewImageView_ = std::make_shared<ui::ImageView>();
  transactionNewImageView_->setImage(RFC::bandIcon("transaction_hot.png"));
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{hotCommentTagImageView_, commentBGImageView_,
                                                                 hotCommentTagLabel_, transactionHotImageView_,
                                                                 newCommentTagLabel_, transactionNewImageView_}) {
    v->setHidden(true);
    content->addSubview(v);
  }

  seperatorLine_ = std::make_shared<ui::View>();
  seperatorLine_->setBackgroundColor(RFC::theme(350));
  content->addSubview(seperatorLine_);

  setBackgroundColor(RFC::theme(20));
  content->setBackgroundColor(gfx::Color::clear());
  // Has to come after the themed colours above, because style 1 overwrites them with fixed ones.
  if (vStyle_ == 1) {
    seperatorLine_->setBackgroundColor(gfx::Color::fromRGB(208, 213, 218));
    setBackgroundColor(gfx::Color::white());
    titleLabel_->setTextColor(RFC::hex("064d90"));
    contentLabel_->setTextColor(RFC::hex("161616"));
  }
  praiseNImage_ = TransactionArtwork::transaction("transaction_praiseNormal.png");
  praiseHImage_ = TransactionArtwork::transaction("transaction_praiseHighlight.png");
  // The avatar button is a child of the cell itself, not of the content view, whose wide reply
  // buttons cover the same area. It has to stay in front, or a tap on the avatar would be taken as
  // a tap on the reply.
  bringSubviewToFront(userPhotoBtn_.get());
}

void ReplyFloorCell::applyThemeColours() {
  namCap_->setTextColor(RFC::theme(364));
  namCap_->layer()->setBorderColor(RFC::theme(364));
  seperatorLine_->setBackgroundColor(RFC::theme(350));
  hotCommentTagLabel_->setTextColor(RFC::theme(340));
  newCommentTagLabel_->setTextColor(RFC::theme(340));
  // Over the whole attributed body too: its own colour would keep the old theme's ink.
  text_controls::inkLabel(*contentLabel_, RFC::theme(337));
  praiseLabel_->setTextColor(RFC::theme(342));
  dateLabel_->setTextColor(RFC::theme(336));
  setBackgroundColor(RFC::theme(20));
  titleLabel_->setTextColor(RFC::theme(335));
  // The background is a plain fill drawn at a given size, so it is made again at the size the view
  // has now: 1 by 1 until setData first lays out a band.
  commentBGImageView_->setImage(RFC::bandBackground(commentBGImageView_->bounds().size));
  transactionNewImageView_->setImage(RFC::bandIcon("transaction_hot.png"));
  hotCommentTagImageView_->setImage(RFC::bandIcon("transaction_new.png"));
}

double ReplyFloorCell::floorsBlockHeight(const YRKTransactionFloorListItem& item) {
  const auto& floors = item.floorsList();
  if (floors.empty() && !item.needShowHidden()) return 0;
  const double w = RFC::screenWidth();
  const double l13 = SystemFontLineHeight(13);
  double e = 0;
  // Each floor takes 39 points of padding, one name line and its text. The width less 71 is the
  // block's width less 55 with a further 16 for the margins: 375 gives a block of 320 and text of
  // 304.
  for (const auto& f : floors)
    e += 13 + (l13 + 13) + (FloorFonts::textHeight(FloorFonts::displayText(f->contentMutableString()), w - 71) + 13);
  if (item.needShowHidden()) e += 50;
  return e;
}

// Repeats setData's vertical sums without making views, and the result is 13 more than the bottom
// of the text there. With line heights of 16 and 14, no band, no floors and text 40 high, it is 13
// + 20 + 27 + 40 + 13 = 113. For items with a band, setData starts the content at 36, so bandTop
// has to be 36 for the two to match.
double ReplyFloorCell::floorRowHeight(const YRKTransactionFloorListItem& item, double bandTop) {
  const double w = RFC::screenWidth();
  const double y0 = item.transactShowType() == 1 || item.transactShowType() == 2 ? bandTop : 13;
  const double e = floorsBlockHeight(item);
  const double ePrime = e > 0 || !item.floorsList().empty() || item.needShowHidden() ? e + 13 : 0;
  const double hc = FloorFonts::textHeight(FloorFonts::displayText(item.contentMutableString()), w - 55);
  return float(y0 + (SystemFontLineHeight(13) + 4) + (SystemFontLineHeight(11) + 13) + ePrime + hc + 13);
}

// Fills the cell for an item and may be called repeatedly on a reused cell, so every optional view
// is explicitly shown or hidden. All widths come from the screen, so the layout expects a cell as
// wide as the screen. The section is kept here because later taps report it.
void ReplyFloorCell::setData(const std::shared_ptr<YRKTransactionFloorListItem>& item, int64_t section) {
  // The quoted block is the one part rebuilt on each call; without this removal, blocks from
  // earlier items would pile up in a reused cell. It comes before the null test, so a null item
  // clears the block too.
  if (auto old = contentView()->viewWithTag(kFloorContentTag)) old->removeFromSuperview();
  floorContent_.reset();
  item_ = item;
  section_ = section;
  if (!item_) return;
  const auto& it = *item_;
  const double w = RFC::screenWidth();
  const double l13 = SystemFontLineHeight(13), l11 = SystemFontLineHeight(11);

  // Avatar.
  const gfx::Image defaultAvatar = TransactionArtwork::image("Home", "defaultAvator.png");
  // An option id of "-1" takes the local user's own picture. Other avatars are loaded by address,
  // unless the address is empty or the setting limits photos to Wi-Fi and the current network is
  // something else.
  if (it.optionID() == "-1") {
    gfx::Image own = DLUserManagement::sharedDLUserManagement().userAvator();
    userPhotoImgView_->setImage(own.isNull() ? defaultAvatar : own);
  } else if (it.imgUrl().empty() || (YRKAppContext::sharedInstance().showUserPhotoInWiFi() &&
                                     TransactionContext::getNetWorkStates() != "WIFI")) {
    userPhotoImgView_->setImage(defaultAvatar);
  } else {
    UIImageView_YRKURLCache::yrk_setImageWithURL(userPhotoImgView_, it.imgUrl(), defaultAvatar);
  }

  // Band.
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{commentBGImageView_, hotCommentTagImageView_,
                                                                 hotCommentTagLabel_, transactionHotImageView_,
                                                                 newCommentTagLabel_, transactionNewImageView_})
    v->setHidden(true);
  double y0 = 13;
  if (it.transactShowType() == 1 || it.transactShowType() == 2) {
    commentBGImageView_->setFrame({5, 1, w - 10, 26});
    commentBGImageView_->setImage(RFC::bandBackground({w - 10, 26}));
    commentBGImageView_->setHidden(false);
    if (it.transactShowType() == 1) {
      hotCommentTagImageView_->setFrame({5, 1, w - 10, 26});
      hotCommentTagImageView_->setHidden(false);
      hotCommentTagLabel_->setFrame(RFC::bandLabelFrame(14));
      hotCommentTagLabel_->setHidden(false);
      transactionHotImageView_->setFrame({6, 5, 16, 16});
      transactionHotImageView_->setHidden(false);
    } else {
      newCommentTagLabel_->setFrame(RFC::bandLabelFrame(15));
      newCommentTagLabel_->setHidden(false);
      transactionNewImageView_->setFrame({6, 5, 16, 16});
      transactionNewImageView_->setHidden(false);
    }
    // The band ends at 1 + 26 = 27, which leaves a gap of 9 above the avatar.
    y0 = 36;
  }

  // Avatar, big-V.
  userPhotoBtn_->setFrame({10, y0, 30, 30});
  userPhotoImgView_->setFrame({10, y0, 30, 30});
  vipImgView_->setFrame({32, y0 + 22, 11, 11});
  vipImgView_->setHidden(!it.isBigV());

  // Name and badges.
  const double xn = userPhotoBtn_->frame().width() + 10 + 5;
  titleLabel_->setFrame({xn, y0, 150, l13});
  titleLabel_->setText(it.userIP());
  const double s = RFC::nameWidth(it.userIP());
  // Tracks the right end of the name, or of the cap if there is one, and the level badge starts 20
  // further on. A name 60 wide gives 105 and a badge at 125; a cap 40 wide moves that to 45 + 60 +
  // 10 + 40 = 155 and a badge at 175.
  double r = xn + s;
  if (!it.cap().empty()) {
    const double cw = gfx::measureText(it.cap(), gfx::Font::systemFont(FloorFonts::badgeSize()), {150, 30}).width + 10;
    namCap_->setFrame({xn + s + 10, y0, cw, 18});
    namCap_->setText(it.cap());
    namCap_->setHidden(false);
    nameTagBtn_->setFrame({s + 25, y0 + 2, 40, 20});
    r = xn + s + 10 + cw;
  } else {
    namCap_->setHidden(true);
    namCap_->setText("");
  }
  nameTagBtn_->setHidden(true);
  levelLabel_->setFrame({r + 20, y0, 16, 16});
  levelLabel_->setHidden(it.userLevel() < 1);
  if (it.userLevel() >= 1) levelLabel_->setText("L" + std::to_string(it.userLevel()));
  const double lx = levelLabel_->frame().x() + 16 + 5;
  postBarImgView_->setFrame({lx, y0, 16, 16});
  postBarLabel_->setFrame({lx, y0, 28, 16});
  postBarLabel_->setHidden(it.barType() != 1);
  postBarImgView_->setHidden(it.barType() != 2);

  // Praise.
  praiseImageView_->setImage(it.isPraised() ? praiseHImage_ : praiseNImage_);
  // Disabled once the item is praised, so the delegate is not asked to praise it a second time.
  praiseButton_->setEnabled(!it.isPraised());
  praiseLabel_->setFrame({w - 80, y0, 50, 20});
  praiseLabel_->setText(it.praise());
  praiseImageView_->setFrame({w - 27, y0, 15, 15});
  // The touch area is 35 points square, well beyond the 15-point icon, and reaches the right edge
  // of the screen.
  praiseButton_->setFrame({w - 35, y0, 35, 35});

  // Time.
  const double y1 = y0 + l13 + 4;
  dateLabel_->setFrame({xn, y1, 200, l11});
  dateLabel_->setText(it.date());
  const double y2 = y1 + l11 + 13;

  // Quoted floors.
  double ePrime = 0;
  if (!it.floorsList().empty() || it.needShowHidden()) {
    // The header above the block gets its own button here, because buttomButton_ then covers only
    // the reply text and the floors between them handle their own taps.
    topButton_->setFrame({0, 0, w, y2});
    topButton_->setHidden(false);
    const double e = floorsBlockHeight(it);
    // Empty unless a shared_ptr owns the cell; taps on the floors would then go nowhere.
    std::weak_ptr<FloorsContentDelegate> self = std::dynamic_pointer_cast<ReplyFloorCell>(weak_from_this().lock());
    auto block = FloorsContent::make({45, y2, w - 55, e}, self, item_, it.needShowHidden(), vStyle_);
    // The tag is how the next setData finds this block to remove it.
    block->setTag(kFloorContentTag);
    contentView()->addSubview(block);
    floorContent_ = block;
    ePrime = e + 13;
  } else {
    topButton_->setFrame({0, 0, 0, 0});
    topButton_->setHidden(true);
  }

  // Text.
  const gfx::AttributedString text = FloorFonts::displayText(it.contentMutableString());
  const double hc = FloorFonts::textHeight(text, w - 55);
  contentLabel_->setFrame({45, y2 + ePrime, w - 55, hc});
  contentLabel_->setAttributedText(text);
  const double bottom = y2 + ePrime + hc;
  if (it.floorsList().empty()) {
    const double g = it.needShowHot() || it.needShowNew() ? 25 : 0;
    buttomButton_->setFrame({0, g, w, bottom});
  } else {
    buttomButton_->setFrame(contentLabel_->frame());
  }
  // Lies 12 below the text, inside the final 13 points that floorRowHeight adds, so the line stays
  // within the row.
  seperatorLine_->setFrame({10, bottom + 13 - 1, w - 20, 0.5});
}

void ReplyFloorCell::tapUserPhotoImg() {
  if (!item_ || item_->authorLink().empty()) return;
  YRKProjectContext::sharedInstance().openPageLinkWithWebViewController(item_->authorLink());
}

// Serves both reply buttons and passes on the one that was tapped. Row 0 is a constant, so the
// section alone identifies the reply.
void ReplyFloorCell::tapReplyCell(const std::shared_ptr<ui::View>& sender) {
  if (auto d = delegate_.lock()) d->replyCell(sender, ui::IndexPath(section_, 0));
}

// Here the row of the index path carries the floor's index, not a table row.
void ReplyFloorCell::floorsContentViewCell(const std::shared_ptr<ui::View>& box, int64_t index) {
  if (auto d = delegate_.lock()) d->replyFloorsContentCell(box, ui::IndexPath(section_, index));
}

void ReplyFloorCell::extendFloorsContentViewWithIndex(int64_t index) {
  if (auto d = delegate_.lock()) d->replyExtendFloorCell(*this, ui::IndexPath(section_, index));
}

}  // namespace yrk
