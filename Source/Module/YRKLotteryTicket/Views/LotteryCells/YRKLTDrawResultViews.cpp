/*
 * Lays out lottery results, match scores and bet lines as rows of labels. The number-game view
 * creates its note labels in the constructor according to the game, and its later calls take a
 * missing label to mean that the game has no such note. Each note is placed from the right edge of
 * the label before it, so a new result moves the notes that already have text, and result and
 * notes may arrive in either order. The bet cell stacks a ball view over a description and checks
 * a record down to the wanted line before it changes anything.
 */
#include "YRKLTDrawResultViews.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTUIUtil.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace YRKLTDrawResultViews_detail {

// Shared by the result and its notes, which all sit at y 0, so placing a note comes down to its x
// and width.
constexpr double kLineHeight = 20;
constexpr double kGap = 20;

// Starts with no text and no frame; placeAfter supplies both. The empty text is what tells
// refreshResult that a note has no data yet.
std::shared_ptr<ui::Label> noteLabel() {
  auto label = std::make_shared<ui::Label>();
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setTextColor(YRKLTDigitalLotteryView::kNoteColour);
  label->setFont(gfx::Font::systemFont(13));
  return label;
}

std::shared_ptr<ui::Label> centred(const gfx::Rect& frame, gfx::Color colour) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setTextColor(colour);
  label->setFont(gfx::Font::systemFont(16));
  return label;
}

// Colour and font ranges are counted in UTF-16 units, not in bytes: "和" is three bytes in UTF-8
// but one unit.
int64_t units(std::string_view s) { return static_cast<int64_t>(fnd::text::utf16Length(s)); }

}  // namespace YRKLTDrawResultViews_detail

namespace DRV = YRKLTDrawResultViews_detail;

// ---- the number games' line ----

YRKLTDigitalLotteryView::YRKLTDigitalLotteryView(const gfx::Rect& frame, int64_t gameTypeId)
    : CMView(frame), gameTypeId_(gameTypeId) {
  setBackgroundColor(gfx::Color::clear());
  resultLabel_ = std::make_shared<YRKLTAttributedLabel>();
  resultLabel_->setBackgroundColor(gfx::Color::clear());
  resultLabel_->setTextAlignment(gfx::TextAlignment::Left);
  resultLabel_->setTextColor(gfx::Color::black());
  addSubview(resultLabel_);
  // For other games these pointers stay null, and the update methods rely on that instead of
  // testing the game again.
  if (gameTypeId == 1) {
    tryNumberLabel_ = DRV::noteLabel();
    addSubview(tryNumberLabel_);
  }
  if (gameTypeId == 205) {
    valueLabel_ = DRV::noteLabel();
    patternLabel_ = DRV::noteLabel();
    addSubview(valueLabel_);
    addSubview(patternLabel_);
  }
}

std::string YRKLTDigitalLotteryView::loadResultStringWithSpace(std::string_view text) {
  return YRKLTDrawFormat::spaced(text);
}

std::string YRKLTDigitalLotteryView::loadResultStringWithReplacing(std::string_view text) {
  return YRKLTDrawFormat::commasToBlanks(text);
}

int YRKLTDigitalLotteryView::AndValues(std::string_view text) { return YRKLTDrawFormat::quick3Sum(text); }

std::string YRKLTDigitalLotteryView::kuaiSanPattern(int sum) { return YRKLTDrawFormat::quick3Pattern(sum); }

// For "01 02|03" the bar is at 5 and the shown text is "01 02  03", 9 units long. Units 0 to 4 get
// the front colour and the 4 units from 5 on, the two blanks included, get the back colour.
void YRKLTDigitalLotteryView::refreshResult(const std::string& text) {
  const size_t bar = text.find('|');
  std::string shown;
  for (char c : text) {
    if (c == '|') shown += "  ";
    else shown += c;
  }
  const gfx::Font font = gfx::Font::systemFont(19);
  const int64_t all = DRV::units(shown);
  // The text goes in first, since the colour and font ranges below refer to positions in it.
  resultLabel_->setText(shown);
  if (bar == std::string::npos) {
    resultLabel_->setColor(kFrontColour, 0, all);
  } else {
    // Measured on the original text, which is valid for the shown one too: nothing before the
    // first bar is replaced, so the offsets agree up to there.
    const int64_t front = DRV::units(std::string_view(text).substr(0, bar));
    // A text that starts with the bar has no front part, and the whole line then takes the back
    // colour.
    if (front > 0) resultLabel_->setColor(kFrontColour, 0, front);
    resultLabel_->setColor(kBackColour, front, all - front);
  }
  resultLabel_->setFont(font, 0, all);
  // Must use the same font as the range above. Rounding up keeps a fractional width from cutting
  // off the last character.
  const double width = std::ceil(gfx::measureText(shown, font).width);
  resultLabel_->setFrame({0, 0, width, DRV::kLineHeight});
  // The result's right edge has just moved, so notes that were filled earlier are placed again
  // with their own text.
  if (tryNumberLabel_ && !tryNumberLabel_->text().empty()) placeAfter(*tryNumberLabel_, tryNumberLabel_->text(), *resultLabel_);
  // Testing the value label is enough, as the pattern label is created and filled together with
  // it. The value has to move first because the pattern is placed from its edge.
  if (valueLabel_ && !valueLabel_->text().empty()) {
    placeAfter(*valueLabel_, valueLabel_->text(), *resultLabel_);
    placeAfter(*patternLabel_, patternLabel_->text(), *valueLabel_);
  }
}

// Reads the frame of `after`, which must therefore be final: a result 120 wide puts the note at x
// 140.
void YRKLTDigitalLotteryView::placeAfter(ui::Label& label, const std::string& text, const ui::View& after) {
  label.setText(text);
  const double width = std::ceil(gfx::measureText(text, gfx::Font::systemFont(14)).width);
  label.setFrame({after.frame().maxX() + DRV::kGap, 0, width, DRV::kLineHeight});
}

void YRKLTDigitalLotteryView::updateTryNumber(const std::string& number) {
  // Does nothing for games without this note, so callers need not check the game.
  if (!tryNumberLabel_) return;
  placeAfter(*tryNumberLabel_, "试机号:" + number, *resultLabel_);
}

void YRKLTDigitalLotteryView::updateQuick3Data(const std::string& digits) {
  if (!valueLabel_) return;
  // The value and the pattern come from one sum and cannot disagree. The value is placed first, as
  // the pattern hangs on its right edge.
  const int sum = AndValues(digits);
  placeAfter(*valueLabel_, "和值:" + std::to_string(sum), *resultLabel_);
  placeAfter(*patternLabel_, kuaiSanPattern(sum), *valueLabel_);
}

// ---- a match ----

YRKLTSportsLotteryView::YRKLTSportsLotteryView(const gfx::Rect& frame) : CMView(frame) {
  setBackgroundColor(gfx::Color::clear());
  const gfx::Color team = gfx::Color::fromRGB(117, 117, 117), score = gfx::Color::fromRGB(49, 49, 49);
  homeTeamLabel_ = DRV::centred({0, 0, 70, 20}, team);
  homeScoreLabel_ = DRV::centred({70, 0, 30, 20}, score);
  // Kept by its parent view alone, since its text is not changed after this. The five frames
  // adjoin without gaps and end at 70 + 30 + 5 + 30 + 70 = 205.
  auto colon = DRV::centred({100, 0, 5, 20}, score);
  colon->setText(":");
  awayScoreLabel_ = DRV::centred({105, 0, 30, 20}, score);
  awayTeamLabel_ = DRV::centred({135, 0, 70, 20}, team);
  for (const auto& label : {homeTeamLabel_, homeScoreLabel_, colon, awayScoreLabel_, awayTeamLabel_}) addSubview(label);
}

void YRKLTSportsLotteryView::loadHomeTeam(const std::string& homeTeam, const std::string& awayTeam, int32_t homeScore,
                                          int32_t awayScore) {
  homeTeamLabel_->setText(homeTeam);
  awayTeamLabel_->setText(awayTeam);
  homeScoreLabel_->setText(std::to_string(homeScore));
  awayScoreLabel_->setText(std::to_string(awayScore));
}

// ---- the bet line ----

YRKLTDigitalLotteryAttributedView::YRKLTDigitalLotteryAttributedView(const gfx::Rect& frame) : CMView(frame) {
  setBackgroundColor(gfx::Color::clear());
}

void YRKLTDigitalLotteryAttributedView::updateData(const std::vector<std::string>& redBalls,
                                                   const std::vector<std::string>& blueBalls,
                                                   const std::vector<std::string>&) {
  // The x comes from the number of balls already added, so red and blue numbers share one running
  // row: the third ball stands at 10 + 17 × 2 = 44.
  auto add = [this](const std::string& text, gfx::Color colour) {
    auto label = std::make_shared<ui::Label>(gfx::Rect{10 + 17.0 * static_cast<double>(balls_.size()), 10, 15, 15});
    label->setBackgroundColor(gfx::Color::clear());
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setTextColor(colour);
    label->setFont(gfx::Font::systemFont(12));
    label->setText(text);
    addSubview(label);
    balls_.push_back(label);
  };
  // The old labels must leave both the view and the list before the first add. With a list that is
  // not empty the new row would start to the right of the old one.
  for (const auto& old : balls_) old->removeFromSuperview();
  balls_.clear();
  for (const std::string& red : redBalls) add(red, kRed);
  // The index starts at the red count: with 6 red numbers and 8 entries in the blue list, entries
  // 6 and 7 are added. A blue list no longer than the red one adds nothing.
  for (size_t i = redBalls.size(); i < blueBalls.size(); ++i) add(blueBalls[i], kBlue);
}

// "01,02,03,04,05,06|07" has 6 + 1 = 7 numbers, one row of ten, and gives 30 + 25 = 55; 12 numbers
// need two rows and give 85.
double YRKLTDigitalLotteryAttributedView::getViewHeight(const std::vector<std::string>& betTexts, int64_t gameTypeId) {
  if (gameTypeId != 2) return 25;
  size_t n = 0;
  auto count = [](std::string_view part) {
    // Numbers are one more than the commas, except that an empty part has none.
    return part.empty() ? size_t{0} : static_cast<size_t>(std::count(part.begin(), part.end(), ',')) + 1;
  };
  for (const std::string& text : betTexts) {
    const size_t bar = text.find('|');
    // Passes over texts that do not have exactly one bar.
    if (bar == std::string::npos || text.find('|', bar + 1) != std::string::npos) continue;
    // Assigned, not added up, so the last matching text decides. With no match n stays 0 and the
    // height is 25.
    n = count(std::string_view(text).substr(0, bar)) + count(std::string_view(text).substr(bar + 1));
  }
  return 30 * std::ceil(static_cast<double>(n) / 10) + 25;
}

YRKLTDigitalLotteryCell::YRKLTDigitalLotteryCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier,
                                                 double cellHeight)
    : ui::TableViewCell(style, reuseIdentifier) {
  // The width comes from the screen, not from the frame the base class starts with.
  const double w = ui::Screen::main().bounds().width();
  setFrame({0, 0, w, cellHeight});
  balls_ = CMView::create<YRKLTDigitalLotteryAttributedView>(gfx::Rect{10, 0, w - 20, cellHeight - 25});
  contentView()->addSubview(balls_);
  descriptionLabel_ = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {10, cellHeight - 25, w - 20, 25}, "", gfx::Color::fromRGB(75, 75, 75), gfx::Font::systemFont(13),
      gfx::TextAlignment::Left);
  contentView()->addSubview(descriptionLabel_);
  // Covers the last point of the ball view and is added after it, so it is drawn on top. In a cell
  // 55 high the balls take y 0 to 30, the line y 29 and the description y 30 to 55.
  lineView_ = std::make_shared<ui::View>(gfx::Rect{10, cellHeight - 25 - 1, w - 20, 1});
  lineView_->setBackgroundColor(kLineColour);
  contentView()->addSubview(lineView_);
}

std::string YRKLTDigitalLotteryCell::betTypeName(int32_t betTypeId) {
  switch (betTypeId) {
    case 1: return "单式";
    case 2: return "复式";
    case 3: return "胆拖";
    default: return {};
  }
}

void YRKLTDigitalLotteryCell::updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& record, int64_t index) {
  // All checks come before the first change, so an incomplete record or an index out of range
  // leaves the cell as it was.
  if (!record || !record->betDescription) return;
  const auto& numbers = record->betDescription->numbers;
  if (!numbers || index < 0 || static_cast<size_t>(index) >= numbers->size()) return;
  const auto& line = (*numbers)[static_cast<size_t>(index)];
  if (!line) return;
  balls_->setBackgroundColor(gfx::Color::gray());
  // Three notes of type 2 read "复式  3注  6元". An unknown type gives an empty name, and the text
  // then begins with the two blanks.
  descriptionLabel_->setText(fnd::format("%@  %d注  %d元", betTypeName(line->betTypeId), line->quntity, 2 * line->quntity));
}

}  // namespace yrk
