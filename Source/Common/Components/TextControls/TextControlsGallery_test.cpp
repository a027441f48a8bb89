// Gallery pages of the text and input controls: the attributed label, the picker panels, the
// buttons with the tool bars and progress views, the text fields and the emoji keyboard.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AttributedLabelEx.h"
#include "CMButton.h"
#include "CMEmojiView.h"
#include "CMTabBarButton.h"
#include "CMTextField.h"
#include "CustomPickers.h"
#include "Foundation/DateFormatter.h"
#include "Graphics/Context.h"
#include "ProgressViews.h"
#include "ThemeAddition.h"
#include "UIImage+ImageWithColor.h"
#include "UIImage+Util.h"
#include "UIKit/Label.h"
#include "YRKTimingButton.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace TextControlsGallery_test {

using quillon::gallery::galleryViewPage;
using quillon::gallery::themeColor;

constexpr uint64_t kTextColorID = 12;
constexpr uint64_t kSubTextColorID = 15;

// A small caption over a group of controls.
std::shared_ptr<ui::Label> caption(ui::View& parent, double y, const std::string& text) {
  auto label = std::make_shared<ui::Label>(gfx::Rect{16, y, 343, 18});
  label->setText(text);
  label->setFont(gfx::Font::systemFont(12));
  label->setTextColor(themeColor(kSubTextColorID));
  parent.addSubview(label);
  return label;
}

// Simple tool-bar icons drawn in black (the themed buttons fill their shape).
gfx::Image icon(int kind) {
  // The canvas is 22 points square at scale 2. A kind outside 0 to 3 falls through to the share
  // icon.
  gfx::Context ctx({22, 22}, 2);
  ctx.setStrokeColor(gfx::Color::black());
  ctx.setFillColor(gfx::Color::black());
  ctx.setLineWidth(2);
  switch (kind) {
    case 0:  // trade: two arrows
      ctx.beginPath();
      ctx.moveTo(3, 8);
      ctx.lineTo(19, 8);
      ctx.lineTo(15, 4);
      ctx.moveTo(19, 14);
      ctx.lineTo(3, 14);
      ctx.lineTo(7, 18);
      ctx.strokePath();
      break;
    case 1:  // question: a bubble
      ctx.strokeEllipseInRect({3, 3, 16, 14});
      ctx.fillRect({6, 16, 4, 4});
      break;
    case 2:  // alert: a bell
      ctx.fillPath(gfx::Path::roundedRect({5, 4, 12, 13}, 5));
      ctx.fillRect({3, 15, 16, 2});
      ctx.fillEllipseInRect({9, 17, 4, 4});
      break;
    case 3:  // refresh: a ring
      ctx.strokeEllipseInRect({4, 4, 14, 14});
      ctx.fillRect({14, 2, 6, 6});
      break;
    default:  // share: a box with an arrow
      ctx.strokeRect({4, 9, 14, 11});
      ctx.beginPath();
      ctx.moveTo(11, 14);
      ctx.lineTo(11, 2);
      ctx.moveTo(7, 6);
      ctx.lineTo(11, 2);
      ctx.lineTo(15, 6);
      ctx.strokePath();
      break;
  }
  return ctx.makeImage();
}

// A triangle pointing up in red or down in green. The down shape is the up shape mirrored in the
// 16-point box: the tip moves from y 2 to 14 and the base from 13 to 3.
gfx::Image arrowPicture(bool up) {
  gfx::Context ctx({16, 16}, 2);
  ctx.setFillColor(up ? gfx::Color::fromRGB(224, 50, 40) : gfx::Color::fromRGB(30, 160, 60));
  ctx.beginPath();
  ctx.moveTo(8, up ? 2 : 14);
  ctx.lineTo(15, up ? 13 : 3);
  ctx.lineTo(1, up ? 13 : 3);
  ctx.closePath();
  ctx.fillPath();
  return ctx.makeImage();
}

// Marks the stretch of text that starts at location. The same string serves as the content shown
// and as the reference, and the record's type stays at its default, unlike the image records
// below.
AttributedLabelExRecord keywordRecord(uint64_t location, const std::string& text, gfx::Color colour) {
  AttributedLabelExRecord r;
  r.location = location;
  r.dspContent = text;
  r.refContent = text;
  r.clr = colour;
  return r;
}

ui::ViewPtr attributedLabelPage(const gfx::Rect& bounds) {
  // The loader is set on the class, not on one label, so it comes before the labels are made. It
  // captures nothing and therefore holds no reference to this function's locals. An unknown name
  // gives an empty image.
  AttributedLabelEx::setImageLoader([](const std::string& name) {
    return name == "up.png" ? arrowPicture(true) : name == "down.png" ? arrowPicture(false) : gfx::Image();
  });
  auto root = std::make_shared<ui::View>(bounds);
  const gfx::Color text = themeColor(kTextColorID);
  const gfx::Color key = gfx::Color::fromRGB(33, 151, 243);
  gfx::TextAttributes plain;
  plain.font = gfx::Font::systemFont(15);
  plain.foregroundColor = text;

  struct Item {
    std::string text;
    std::vector<AttributedLabelExRecord> keywords;
  };
  // Locations count characters, not bytes: in the third text four characters and a colon come
  // before the second keyword, so it starts at 5.
  const Item items[] = {
      {"平安银行：董事会审议通过年度利润分配预案，每十股派现二十八元", {keywordRecord(0, "平安银行", key)}},
      {"主营业务：商业银行业务，存贷款、结算与财富管理", {keywordRecord(0, "主营业务", key)}},
      {"所属板块：银行 深圳本地 融资融券 沪深三百",
       {keywordRecord(0, "所属板块", key), keywordRecord(5, "银行", gfx::Color::fromRGB(224, 50, 40))}},
  };
  // y is the top of the next item and moves down as the page is built. A label is 44 points high
  // and the step is 52, which leaves 8 points between labels.
  double y = 16;
  caption(*root, y, "关键字着色（点击关键字回调）");
  y += 24;
  for (const Item& item : items) {
    auto label = std::make_shared<AttributedLabelEx>(gfx::Rect{16, y, 343, 44});
    label->setAttString(gfx::AttributedString(item.text, plain), item.keywords, {});
    root->addSubview(label);
    y += 52;
  }

  caption(*root, y, "行内图片");
  y += 24;
  gfx::AttributedString mixed("今日资金 ", plain);
  // Keeps a space free within the line. The picture for it comes from an image record with the
  // same location.
  auto placeholder = [&] { return gfx::AttributedString::attachment({16, 13, 3, fnd::Value()}, plain); };
  // The length must be read before the placeholder is appended: it is then the index at which the
  // placeholder lands. Five characters come before the first one, so up is 5.
  const size_t up = mixed.length();
  mixed.append(placeholder());
  mixed.append(gfx::AttributedString(" 净流入 12.6 亿，主力 ", plain));
  const size_t down = mixed.length();
  mixed.append(placeholder());
  mixed.append(gfx::AttributedString(" 净流出 3.1 亿", plain));
  AttributedLabelExRecord upImage, downImage;
  upImage.type = downImage.type = AttributedLabelExRecord::kTypeImage;
  upImage.location = up;
  // For an image record this is the name handed to the loader above, so it must match one of the
  // names known there.
  upImage.refContent = "up.png";
  downImage.location = down;
  downImage.refContent = "down.png";
  auto images = std::make_shared<AttributedLabelEx>(gfx::Rect{16, y, 343, 50});
  images->setAttString(mixed, {keywordRecord(0, "今日资金", key)}, {upImage, downImage});
  root->addSubview(images);
  y += 62;

  caption(*root, y, "垂直居中");
  y += 24;
  auto centred = std::make_shared<AttributedLabelEx>(gfx::Rect{16, y, 343, 60});
  // The tint shows the label's full 60 points, so one can see that the single line sits in the
  // middle.
  centred->setBackgroundColor(themeColor(kSubTextColorID).withAlpha(0.15));
  centred->setCenterVertically(true);
  centred->setAttString(gfx::AttributedString("公告：本周五休市一天", plain), {keywordRecord(0, "公告", key)}, {});
  root->addSubview(centred);
  return root;
}

ui::ViewPtr pickersPage(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  caption(*root, 16, "日期选择");
  auto date = std::make_shared<CustomDatePicker>(gfx::Rect{0, 40, 320, 250}, ui::DatePickerMode::Date);
  // A fixed date gives the same page on each run. The result is dereferenced unchecked, which
  // relies on the text matching the pattern exactly.
  date->picker()->setDate(*fnd::DateFormatter("yyyy-MM-dd").date("2024-03-15"));
  root->addSubview(date);
  caption(*root, 302, "列表选择");
  auto list = std::make_shared<CustomCommonPicker>(gfx::Rect{0, 326, 320, 280});
  list->setPickViewData({"现金宝货币A", "现金宝货币B", "现金宝增强", "短债理财"});
  // The rows are loaded before one is selected, so index 1 refers to the new data and picks the
  // second name.
  list->reloadData();
  list->setSelectedItem(1);
  root->addSubview(list);
  return root;
}

ui::ViewPtr buttonsPage(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  const double w = bounds.width();
  caption(*root, 12, "工具栏按钮（跟随主题）");
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 34, w, 49});
  root->addSubview(bar);
  const char* titles[] = {"交易", "问董秘", "预警", "刷新", "分享"};
  for (int i = 0; i < 5; ++i) {
    auto b = CMTabBarButton::commonBarButton(titles[i], icon(i));
    // w is a double, so the division keeps fractions and the five buttons fill the bar without a
    // gap at the right.
    b->setFrame({i * w / 5, 0, w / 5, 49});
    bar->addSubview(b);
  }
  caption(*root, 92, "资讯详情工具栏（按下一项）");
  auto news = std::make_shared<ui::View>(gfx::Rect{0, 114, w, 49});
  news->setBackgroundColor(gfx::Color::fromRGB(248, 248, 250));
  root->addSubview(news);
  const char* newsTitles[] = {"评论", "收藏", "字号", "分享"};
  for (int i = 0; i < 4; ++i) {
    // The icons are shifted by one, which skips the trade arrows; the last item, i = 3, gets kind
    // 4, the share box.
    auto b = CMTabBarButton::newsDetailBarButton(newsTitles[i], icon(i + 1));
    b->setFrame({i * w / 4, 0, w / 4, 49});
    news->addSubview(b);
    b->layoutIfNeeded();
    // Shows the second item as pressed without a touch. Layout runs first, so the look is applied
    // to a button whose parts are in place.
    if (i == 1) b->onSelected();
  }

  caption(*root, 176, "按钮");
  auto cm = std::make_shared<CMButton>(gfx::Rect{16, 200, 100, 36});
  // The image and title places are set by hand: the image ends at 6 + 20 = 26, and the title runs
  // from 32 to 100, the button's right edge.
  cm->imageView()->setFrame({6, 8, 20, 20});
  cm->titleLabel()->setFrame({32, 0, 68, 36});
  // The icon is drawn in black, so it is refilled with the theme's text colour to stay readable on
  // a dark page.
  cm->setImage(UIImage_Util::fillImageWithColor(icon(2), themeColor(kTextColorID)), ui::ControlState::Normal);
  cm->setTitle("设预警", ui::ControlState::Normal);
  cm->setTitleColor(themeColor(kTextColorID), ui::ControlState::Normal);
  root->addSubview(cm);

  auto complex = std::make_shared<YRKComplexButton>(gfx::Rect{128, 200, 110, 36});
  complex->setImage(icon(0));
  // The icon measures 22 points, so this limit shrinks it to 18 on both sides.
  complex->setImgLimitSize({18, 18});
  complex->setTitle(std::string("切换横屏"));
  complex->setTitleColor(gfx::Color::white());
  // The path lies half a point inside the 110x36 button, so a one-point border centred on it is
  // not cut off at the edges.
  complex->setBorderPath(gfx::Path::roundedRect({0.5, 0.5, 109, 35}, 18));
  complex->setFillColor(gfx::Color::fromRGB(33, 151, 243));
  complex->setBorderColor(gfx::Color::fromRGB(20, 110, 200));
  root->addSubview(complex);

  auto border = std::make_shared<CMBorderButton>(gfx::Rect{250, 200, 80, 36});
  border->setTitle(std::string("边框"));
  border->setTitleColor(themeColor(kTextColorID));
  root->addSubview(border);

  auto timing = std::make_shared<YRKTimingButton>(gfx::Rect{16, 248, 44, 44});
  timing->setBackgroundColor(gfx::Color::fromRGB(255, 140, 0));
  // Half of the 44-point side, which makes the button a circle.
  timing->layer()->setCornerRadius(22);
  timing->titleLabel()->setFont(gfx::Font::boldSystemFont(20));
  // The title is set by hand and the countdown is not started, so the page does not change while
  // it is shown.
  timing->setTitle(std::string("3"));
  root->addSubview(timing);
  auto timingNote = caption(*root, 261, "连送倒计时");
  // caption() puts its label at x 16, under the button. This moves it 10 points past the button's
  // right edge at 60.
  timingNote->setFrame({70, 261, 200, 18});

  caption(*root, 304, "看多 / 看空比例");
  // One pair for each look of the bar: the first side ahead, no votes at all (two equal halves)
  // and the second side ahead.
  const std::pair<int32_t, int32_t> votes[] = {{3, 1}, {0, 0}, {12, 30}};
  for (int i = 0; i < 3; ++i) {
    auto ratio = std::make_shared<CMTransactProgressView>(gfx::Rect{16, 330.0 + i * 20, w - 32, 8});
    root->addSubview(ratio);
    ratio->showAnimationWithRValue(votes[i].first, votes[i].second);
  }

  caption(*root, 400, "发送进度");
  // The card is built directly rather than through the alert function, so it sits in the page like
  // any other view, with no callbacks given.
  auto card = std::make_shared<YRKUploadProgressView>(gfx::Rect{30, 424, w - 60, 155});
  root->addSubview(card);
  // The card applies a new value about half a second later, so 60% does not show at once.
  card->setProgress(60);
  return root;
}

ui::ViewPtr textFieldsPage(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  const double w = bounds.width();
  const gfx::Color box = themeColor(kSubTextColorID).withAlpha(0.15);
  caption(*root, 16, "占位文字（默认白色 15 号）");
  auto search = CMTextField::init();
  search->setFrame({16, 40, w - 32, 36});
  // This background is a fixed dark colour because the default placeholder is white and would
  // vanish on a light page.
  search->setBackgroundColor(gfx::Color::fromRGB(60, 64, 72));
  search->setPlaceholder("股票代码/简拼");
  search->setPlaceholderInset({8, 12, 0, 12});
  root->addSubview(search);

  caption(*root, 92, "占位文字颜色、字号与内边距");
  auto person = CMTextField::init();
  person->setFrame({16, 116, w - 32, 36});
  person->setBackgroundColor(box);
  person->setPlaceholder("搜索用户昵称");
  person->setPlaceholderTextColor(themeColor(kSubTextColorID));
  person->setPlaceholderTextFont(gfx::Font::systemFont(13));
  person->setPlaceholderInset({9, 12, 0, 12});
  root->addSubview(person);

  caption(*root, 168, "有文字（深色主题显示自带清除图）");
  auto typed = CMTextField::init();
  typed->setFrame({16, 192, w - 32, 36});
  typed->setBackgroundColor(box);
  typed->setTextColor(themeColor(kTextColorID));
  typed->setText("600036");
  // Nobody edits this field, so the clear button has to be shown in the Always mode.
  typed->setClearButtonMode(ui::TextFieldViewMode::Always);
  root->addSubview(typed);
  typed->layoutIfNeeded();
  // Called directly because the text was set from code and not typed; the field then updates
  // itself as it does after an edit. The text and layout come first, so the handler finds both in
  // place.
  typed->handleUITextFieldTextDidChangeNotification();

  caption(*root, 244, "左右各留 10 点");
  auto amount = std::make_shared<InsetsTextField>(gfx::Rect{16, 268, w - 32, 36});
  amount->setBackgroundColor(box);
  amount->setTextColor(themeColor(kTextColorID));
  amount->setText("10000.00");
  root->addSubview(amount);
  // The same kind of field left empty, so that the margins can be compared between real text and a
  // placeholder.
  auto emptyAmount = std::make_shared<InsetsTextField>(gfx::Rect{16, 316, w - 32, 36});
  emptyAmount->setBackgroundColor(box);
  emptyAmount->setPlaceholder("请输入卖出份额");
  root->addSubview(emptyAmount);
  return root;
}

ui::ViewPtr emojiKeyboardPage(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  caption(*root, 16, "评论输入");
  auto input = std::make_shared<ui::TextField>(gfx::Rect{16, 40, bounds.width() - 32, 36});
  input->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  const auto& faces = EmojiCharacterList::fullList();
  // The highest index used is 26, so the list must hold at least 27 faces.
  input->setText("今天大涨 " + faces[0] + faces[3] + faces[26]);
  root->addSubview(input);
  caption(*root, 100, "按住表情时的放大预览");
  auto keyboard = std::make_shared<CMEmojiView>(
      gfx::Rect{0, bounds.height() - CMEmojiView::kKeyboardHeight - 20, bounds.width(), CMEmojiView::kKeyboardHeight},
      nullptr);
  root->addSubview(keyboard);
  // Takes the first page by reference; this needs a keyboard that has already built at least one
  // page.
  auto& first = *keyboard->pages().front();
  // The point is the middle of a cell: 2.5 widths across and 1.5 heights down falls in the third
  // column of the second row. The preview normally belongs to a held touch, so it is placed and
  // then unhidden by hand.
  first.setPopViewPositionWithPoint({first.emojiWidth() * 2.5, first.emojiHeight() * 1.5});
  first.popView()->setHidden(false);
  return root;
}

// Each line registers one page under the TextControls group. The page functions are passed on, not
// called here, and receive their bounds when a page is built.
QUILLON_GALLERY_PAGE(TextControls, AttributedLabel, galleryViewPage(attributedLabelPage));
QUILLON_GALLERY_PAGE(TextControls, Pickers, galleryViewPage(pickersPage));
QUILLON_GALLERY_PAGE(TextControls, ButtonsAndProgress, galleryViewPage(buttonsPage));
QUILLON_GALLERY_PAGE(TextControls, TextFields, galleryViewPage(textFieldsPage));
QUILLON_GALLERY_PAGE(TextControls, EmojiKeyboard, galleryViewPage(emojiKeyboardPage));

}  // namespace TextControlsGallery_test
}  // namespace yrk
