/*
 * Builds the rows of the fund detail and ticket format lists, a row that wraps an exchangeable
 * panel, and a strip of column titles. A fund row takes its texts from one item at construction,
 * with the labels on the right chosen by the list type. Its time axis on the left is adjusted
 * separately: placeOf turns the row's index into a place, and refreshTimershaft moves and hides
 * the axis views for it, as often as needed. The helpers at the top load pictures, cut texts by
 * character and format money for these rows.
 */
#include "YRKLTLotteryCells.h"

#include <cmath>

#include "CommonFormatFunc.h"
#include "Foundation/Text.h"
#include "UIKit/Screen.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTLotteryCells_detail {

constexpr gfx::Color kRowBackground = gfx::Color::fromRGB(255, 248, 237);
constexpr gfx::Color kGreen = gfx::Color::fromRGB(183, 203, 141);
// The axis frames belong together: dot, line and date share the centre x 27.75, and the line
// starts at 7.5, where the dot ends. Change one and the others have to follow.
constexpr gfx::Rect kDot{25, 0, 5.5, 7.5};
constexpr gfx::Rect kLine{26.5, 7.5, 2.5, 42};
constexpr gfx::Rect kDate{10, 7.5, 35.5, 15};
constexpr gfx::Rect kTime{15, 30, 26, 11};
// The time moves up to the date's y when a row shows no date.
constexpr gfx::Rect kTimeUp{15, 7.5, 26, 11};

// The axis pictures are drawn at the size they are shown and simply scaled, so that their caps
// never outgrow the thin line.
gfx::Image ticketImage(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder("YRKLTMyTicketImage"));
}

// Characters [from, from + length) of a text at least `needed` characters long, else empty.
// Counted in characters so that a text from the server never gets cut inside one.
std::string slice(const std::string& text, size_t from, size_t length, size_t needed) {
  // A text that is too short gives an empty result rather than a partial one, and the callers use
  // that to turn to another field.
  return fnd::text::utf16Length(text) >= needed ? fnd::text::utf16Substring(text, from, length) : std::string();
}

std::string money(double amount) { return CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(amount), true); }

std::shared_ptr<ui::ImageView> imageView(const gfx::Rect& frame, const gfx::Image& image) {
  auto view = std::make_shared<ui::ImageView>(frame);
  view->setImage(image);
  return view;
}

}  // namespace YRKLTLotteryCells_detail

namespace LTLC = YRKLTLotteryCells_detail;

// ---------------------------------------------------------------- fund detail row

std::string YRKLTFoundDetailCell::dateText(const YRKLTAmountDetailInfoItem& item) {
  // From "YYYY-MM-DD hh:mm" characters 5 to 9 are "MM-DD", shown as "MM.DD". An insert time under
  // 10 characters falls back to the trade time; if both are too short the text is empty.
  std::string day = LTLC::slice(item.insertTime, 5, 5, 10);
  if (day.empty()) day = LTLC::slice(item.tradeTime, 5, 5, 10);
  // Replacing byte by byte is fine here, as '-' is ASCII and cannot be part of a longer UTF-8
  // character.
  for (char& c : day)
    if (c == '-') c = '.';
  return day;
}

// Characters 11 to 15 are "hh:mm", which takes a text of at least 16. The fallback is separate
// from that of dateText: an insert time holding just the day gives the day, while the time comes
// from the trade time.
std::string YRKLTFoundDetailCell::timeText(const YRKLTAmountDetailInfoItem& item) {
  std::string time = LTLC::slice(item.insertTime, 11, 5, 16);
  return time.empty() ? LTLC::slice(item.tradeTime, 11, 5, 16) : time;
}

// A single row is tested first, because it would otherwise count as the first. Of four rows, 0 is
// first, 1 and 2 are middle and 3 is last. Adding 1 to the row avoids count − 1, which would wrap
// for a count of 0.
int YRKLTFoundDetailCell::placeOf(size_t row, size_t count) {
  if (count == 1) return kOnly;
  if (row == 0) return kFirst;
  return row + 1 == count ? kLast : kMiddle;
}

YRKLTFoundDetailCell::YRKLTFoundDetailCell(ui::TableViewCellStyle style, std::string reuseIdentifier,
                                           const YRKLTAmountDetailInfoItem& item, int type)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(LTLC::kRowBackground);
  auto content = contentView();
  timeHeaderImageView_ = LTLC::imageView(LTLC::kDot, LTLC::ticketImage("time_shaft_1.png"));
  timeLineImageView_ = LTLC::imageView(LTLC::kLine, LTLC::ticketImage("time_shaft_2.png"));
  // The badges stand behind the two labels and go where they go.
  dateBadge_ = LTLC::imageView(LTLC::kDate, LTLC::ticketImage("date_red.png"));
  timeBadge_ = LTLC::imageView(LTLC::kTime, LTLC::ticketImage("date_light.png"));
  dateLable_ = YRKLTUIUtil::createLabelWithFrame(LTLC::kDate, dateText(item), gfx::Color::white(), gfx::Font::systemFont(12));
  timeLable_ = YRKLTUIUtil::createLabelWithFrame(LTLC::kTime, timeText(item), gfx::Color::darkGray(), gfx::Font::systemFont(9));
  dateLable_->setNumberOfLines(1);
  timeLable_->setNumberOfLines(1);
  // The order of adding is the drawing order: the dot lies over the line, and each label over its
  // badge.
  for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{timeLineImageView_, timeHeaderImageView_, dateBadge_,
                                                                        dateLable_, timeBadge_, timeLable_})
    content->addSubview(v);
  content->addSubview(LTLC::imageView({0, 48.5, 310, 1}, LTLC::ticketImage("normal_separateline_hor.png")));

  const auto left = gfx::TextAlignment::Left;
  const auto right = gfx::TextAlignment::Right;
  // An amount of exactly 0 takes the green colour, like a negative one.
  const gfx::Color amountColour = item.amount > 0 ? gfx::Color::red() : LTLC::kGreen;
  // The type decides which fields of the item are read. Any other value leaves the row with its
  // axis and no detail labels.
  switch (type) {
    case 2: {
      std::string account;
      // This account type shows its number in full, the others just the last four characters.
      if (item.accountType == "alipay") {
        account = item.accountNo;
      } else {
        const size_t n = fnd::text::utf16Length(item.accountNo);
        // The test on n keeps the unsigned subtraction from wrapping: 19 characters start at 15,
        // while fewer than 4 give an empty slice and leave "尾号" alone.
        account = "尾号" + LTLC::slice(item.accountNo, n >= 4 ? n - 4 : 0, 4, 4);
      }
      addDetail({60, 5, 150, 20}, item.accountType, gfx::Color::black(), 14, left);
      addDetail({60, 28, 150, 15}, account, gfx::Color::gray(), 10, left);
      addDetail({170, 16.5, 150, 20}, item.statusName, gfx::Color::lightGray(), 11, left);
      addDetail({160, 8, 140, 20}, LTLC::money(item.amount) + "元", amountColour, 14, right);
      addDetail({160, 28, 140, 20}, fnd::format("手续费：%.02f", item.charge), gfx::Color::gray(), 10, right);
      break;
    }
    case 1:
      addDetail({60, 15, 150, 20}, item.typeName, gfx::Color::black(), 14, left);
      addDetail({150, 15, 150, 20}, item.statusName, gfx::Color::lightGray(), 12, left);
      addDetail({160, 15, 140, 20}, (item.amount > 0 ? "+" : "-") + LTLC::money(item.amount) + "元", amountColour, 14, right);
      break;
    case 0:
      addDetail({60, 8, 150, 20}, item.tradeTypeName, gfx::Color::black(), 14, left);
      addDetail({60, 30, 150, 15}, "订单号：" + item.orderId, gfx::Color::gray(), 11, left);
      addDetail({160, 8, 140, 20}, LTLC::money(item.amount) + "元", amountColour, 14, right);
      addDetail({260, 28, 40, 20}, item.tradeAccount == 1 ? "资金" : "澄彩币", gfx::Color::gray(), 11, left);
      break;
    default: break;
  }
}

// Besides showing the label, keeps it in details_ in the order of the calls, so what stands at a
// given index depends on the row's type.
void YRKLTFoundDetailCell::addDetail(const gfx::Rect& frame, const std::string& text, gfx::Color colour, double size,
                                     gfx::TextAlignment alignment) {
  auto label = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(frame, text, colour,
                                                                               gfx::Font::systemFont(size), alignment);
  label->setNumberOfLines(1);
  contentView()->addSubview(label);
  details_.push_back(std::move(label));
}

// Works in three steps, each overriding the one before: the place sets dot and line, the start of
// a day sets date and time, and a lone row has the last word. The steps set hidden states both
// ways, so a row can change from one place to another.
void YRKLTFoundDetailCell::refreshTimershaft(bool dayStart, int place) {
  auto setLine = [this](gfx::Rect frame) { timeLineImageView_->setFrame(frame); };
  auto showDate = [this](bool shown) {
    dateLable_->setHidden(!shown);
    dateBadge_->setHidden(!shown);
    if (shown) {
      dateLable_->setFrame(LTLC::kDate);
      dateBadge_->setFrame(LTLC::kDate);
    }
  };
  auto placeTime = [this](gfx::Rect frame) {
    timeLable_->setFrame(frame);
    timeBadge_->setFrame(frame);
  };
  switch (place) {
    case kFirst:
      timeHeaderImageView_->setHidden(false);
      setLine(LTLC::kLine);
      break;
    case kMiddle:
      timeHeaderImageView_->setHidden(true);
      // Runs from the top edge to 49.5, where the first row's line ends too (7.5 + 42), so the
      // axis looks unbroken from row to row.
      setLine({26.5, 0, 2.5, 49.5});
      break;
    case kLast:
      timeHeaderImageView_->setHidden(true);
      // Ends at y 10, behind the time badge, which covers 7.5 to 18.5 when no date is shown.
      setLine({26.5, 0, 2.5, 10});
      break;
    default: break;
  }
  if (dayStart) {
    showDate(true);
    placeTime(LTLC::kTime);
    // With a date above it the time sits at y 30 to 41, so the line has to reach 41 instead of
    // stopping at 10. This must come after the switch, which has set the short line.
    if (place == kLast) setLine({26.5, 0, 2.5, 41});
  } else {
    showDate(false);
    placeTime(LTLC::kTimeUp);
  }
  // The switch has no case for this place, so dot and line are set here. The date is shown
  // whatever dayStart says, and the line runs from the dot to 7.5 + 33.5 = 41, the lower edge of
  // kTime.
  if (place == kOnly) {
    timeHeaderImageView_->setHidden(false);
    showDate(true);
    setLine({26.5, 7.5, 2.5, 33.5});
  }
}

// ---------------------------------------------------------------- ticket-format row

YRKLTLotteryStyleCell::YRKLTLotteryStyleCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  // The this-> is needed: the new local is already in scope in its own initialiser and would
  // otherwise hide the method.
  const gfx::Rect frame = this->frame();
  const double w = frame.width();
  auto selected = std::make_shared<ui::View>(frame);
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  auto& cache = YRKLTSportsLotteryImageCache::sharedImageCache();
  const std::string folder = YRKLTSportsLotteryImageCache::imagesFolder("Common");
  gfx::EdgeInsets caps;
  // Keeps the lowest 10 points of the picture at their height while the part above stretches.
  caps.bottom = 10;
  back_ = LTLC::imageView({0, 0, w, frame.height()}, cache.imageWithName("lotteryStype@2x.png", folder).stretchable(caps));
  back_->setBackgroundColor(gfx::Color::clear());
  info_ = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment({5, 0, w - 10, 30}, "", gfx::Color::black(),
                                                                          gfx::Font::systemFont(12), gfx::TextAlignment::Left);
  info_->setAdjustsFontSizeToFitWidth(true);
  // Two points high from y 29, so it straddles the border between the upper text (0 to 30) and the
  // lower one (30 to 60).
  line_ = LTLC::imageView({0, info_->frame().maxY() - 1, w + 1, 2}, cache.imageWithName("lotteryStyleLine@2x.png", folder));
  line_->setBackgroundColor(gfx::Color::clear());
  value_ = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment({5, 30, w - 10, 30}, "", gfx::Color::black(),
                                                                           gfx::Font::systemFont(12), gfx::TextAlignment::Left);
  value_->setNumberOfLines(1);
  auto content = contentView();
  // The background goes in first so that it lies behind the texts and the line.
  content->addSubview(back_);
  content->addSubview(info_);
  content->addSubview(line_);
  content->addSubview(value_);
}

// ---------------------------------------------------------------- panel row

YRKLTCommonTableCell::YRKLTCommonTableCell(ui::TableViewCellStyle style, std::string reuseIdentifier,
                                           std::shared_ptr<ui::View> panelView)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::clear());
  setPanelView(std::move(panelView));
}

// The old panel has to leave the view first, or both would show in the row. Null just removes it.
// Passing the current panel again works, since the parameter keeps it alive while it is taken out
// and put back.
void YRKLTCommonTableCell::setPanelView(std::shared_ptr<ui::View> panel) {
  if (panel_) panel_->removeFromSuperview();
  panel_ = std::move(panel);
  if (panel_) contentView()->addSubview(panel_);
}

void YRKLTCommonTableCell::updateData(const fnd::Value& data) {
  // A missing panel, or one that does not implement this interface, gives null here and the data
  // is dropped.
  if (auto panel = std::dynamic_pointer_cast<YRKLTMainViewDelegate>(panel_)) panel->updateData(data);
}

// ---------------------------------------------------------------- column titles

YRKLTFirstTitleCellView::YRKLTFirstTitleCellView(const gfx::Rect& frame, const std::vector<std::string>& titles, int type)
    : ui::View(frame) {
  setBackgroundColor(gfx::Color::fromRGB(255, 233, 201));
  const double screen = ui::Screen::main().bounds().width();
  const gfx::Color text = gfx::Color::fromRGB(116, 87, 47);
  auto add = [&](const gfx::Rect& r, size_t index) {
    auto label = YRKLTUIUtil::createLabelWithFrame(r, titles[index], text, gfx::Font::systemFont(12));
    // The tag is the column's index, which identifies a title among the subviews.
    label->setTag(static_cast<int64_t>(index));
    addSubview(label);
    return label;
  };
  if (type == 0) {
    // The first column is 50 wide, and a third of the rest goes to each further one, rounded down
    // to whole points: on a screen of 375, floor(325 / 3) = 108, so four titles start at 0, 50,
    // 158 and 266 and end at 374.
    const double rest = std::floor((screen - 50) / 3);
    double x = 0;
    for (size_t i = 0; i < titles.size(); ++i) {
      const double w = i == 0 ? 50 : rest;
      add({x, 0, w, 30}, i);
      x += w;
    }
    // The lowest point of the 30-high strip, across the whole screen rather than to the end of the
    // last column.
    auto line = std::make_shared<ui::View>(gfx::Rect{0, 29, screen, 1});
    line->setBackgroundColor(gfx::Color::fromRGB(213, 171, 106));
    addSubview(line);
  } else if (type == 1 && !titles.empty()) {
    // Equal columns inside margins of 10; the check for empty titles above prevents a division by
    // zero. On 375 with four titles each is floor(355 / 4) = 88 wide, starting at 10, 98, 186 and
    // 274.
    const double w = std::floor((screen - 20) / static_cast<double>(titles.size()));
    for (size_t i = 0; i < titles.size(); ++i) {
      auto label = add({10 + w * static_cast<double>(i), 0, w, 30}, i);
      // The outer titles align to the outer edges. A single title is both first and last and goes
      // left, as that test comes first.
      if (i == 0) label->setTextAlignment(gfx::TextAlignment::Left);
      else if (i + 1 == titles.size()) label->setTextAlignment(gfx::TextAlignment::Right);
    }
  }
}

std::shared_ptr<YRKLTFirstTitleCellView> YRKLTFirstTitleCellView::generateView() {
  // Passes the frame alone, so titles and type are the constructor's defaults.
  return std::make_shared<YRKLTFirstTitleCellView>(gfx::Rect{0, 0, ui::Screen::main().bounds().width(), 30});
}

}  // namespace yrk
