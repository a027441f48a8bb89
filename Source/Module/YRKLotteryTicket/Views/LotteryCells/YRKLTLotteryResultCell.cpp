/*
 * Draws one lottery result as a table row: a text such as "01,02|03" is cut into pieces, and a
 * view picked by the game's id shows it as balls, digits, marks, scores or cards. The row's
 * constructor builds the card, loadUISubviews adds and tags the result view, and refreshItem fills
 * the header and hands the item's result to that view; run before loadUISubviews, it finds no view
 * to fill. In the ball and digit views loadResult fixes the number of labels and refreshReslut
 * rewrites their texts, while the marks of games 101 to 104 are built anew.
 */
#include "YRKLTLotteryResultCell.h"

#include <cmath>

#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Screen.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTPoker3Util.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {

namespace YRKLTLotteryResultCell_detail {

// The sizes of the ball rows: normal and detail.
struct BallSizes {
  // In points. Ball k starts at margin + (ball + gap) * k: the third one (k = 2) at 10 + 36 * 2 =
  // 82 in the normal row and at 30 * 2 = 60 in the detail row.
  double font, ball, gap, margin;
};
constexpr BallSizes kNormalBalls{18, 32, 4, 10};
constexpr BallSizes kDetailBalls{14, 28, 2, 0};

// The pieces of a draw text; none for an empty one.
std::vector<std::string> split(std::string_view text, char at) {
  // refreshReslut appends the blue pieces right after the red ones, so an empty part has to add
  // nothing: a blank piece would use up a label and shift the numbers behind it.
  return text.empty() ? std::vector<std::string>{} : fnd::text::split(text, at);
}

// One entry per character (UTF-8 sequences kept whole).
std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the sequence. substr stops at the end of the text, so a
    // sequence cut short there gives a shorter entry and the loop still ends.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// Without a "|" find gives npos and substr takes the whole text, so such a result counts as all
// red.
std::string beforeBar(std::string_view text) { return std::string(text.substr(0, text.find('|'))); }

// Splits at the first "|" alone: "1|2|3" gives "2|3". A text without a bar and one that ends in
// its bar both give an empty string.
std::string afterBar(std::string_view text) {
  const size_t bar = text.find('|');
  return bar == std::string_view::npos ? std::string() : std::string(text.substr(bar + 1));
}

// The background is clear so that a ball or card picture behind the label shows through; callers
// that want a filled box set a colour afterwards.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, gfx::Color colour, const gfx::Font& font,
                                 gfx::TextAlignment align = gfx::TextAlignment::Center) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setBackgroundColor(gfx::Color::clear());
  l->setTextColor(colour);
  l->setFont(font);
  l->setTextAlignment(align);
  return l;
}

gfx::Image ballImage(bool red) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      red ? "DigitalBet_redball.png" : "DigitalBet_blueball.png",
      YRKLTSportsLotteryImageCache::imagesFolder("DigitalColorBetting"));
}

// The labels of font 18 in a box shorter than the font's line: as tall as the line, about the
// box's middle, so that no digit is cut.
constexpr double kLine18 = 24;
// A box 19 high at y = 23 becomes 24 high at 23 - (24 - 19) / 2 = 20.5, so its middle stays at
// 32.5.
gfx::Rect lineTall(const gfx::Rect& box) {
  if (box.height() >= kLine18) return box;
  return {box.x(), box.y() - (kLine18 - box.height()) / 2, box.width(), kLine18};
}

double screenWidth() { return ui::Screen::main().bounds().width(); }

// Rounded up, so that a label given this width is not a fraction of a point narrower than its
// text.
double widthOf(const std::string& text, const gfx::Font& font) { return std::ceil(gfx::measureText(text, font).width); }

// Counts UTF-16 units, not bytes. A time written as yyyy-MM-dd HH:mm:ss keeps everything up to the
// minutes, which is 10 + 1 + 5 = 16 units.
std::string cut16(const std::string& text) {
  return fnd::text::utf16Length(text) > 16 ? fnd::text::utf16Substring(text, 0, 16) : text;
}

}  // namespace YRKLTLotteryResultCell_detail

namespace LRC = YRKLTLotteryResultCell_detail;

// ---- the number views ----

YRKLTDigitalCellView::YRKLTDigitalCellView(const gfx::Rect& frame) : CMView(frame) {
  setBackgroundColor(gfx::Color::clear());
}

std::string YRKLTDigitalCellView::loadResultString(std::string_view result) const {
  return YRKLTDrawFormat::spaced(result);
}

std::vector<std::string> YRKLTDigitalCellView::getRedballArray(std::string_view result) const {
  return LRC::split(LRC::beforeBar(result), ',');
}

std::vector<std::string> YRKLTDigitalCellView::getBlueballArray(std::string_view result) const {
  if (result.find('|') == std::string_view::npos) return {};
  return LRC::split(LRC::afterBar(result), ',');
}

// Works on the labels loadResult has already made: "01,02|03" becomes 01, 02, 03 and fills them in
// that order, so a subclass has to create its red labels before its blue ones. The two getters are
// virtual, which lets a subclass cut the text its own way. Numbers beyond the last label are
// dropped, as no label is added here.
void YRKLTDigitalCellView::refreshReslut(const std::string& result) {
  std::vector<std::string> numbers = getRedballArray(result);
  for (auto& blue : getBlueballArray(result)) numbers.push_back(std::move(blue));
  for (size_t i = 0; i < lableArray_.size(); ++i)
    lableArray_[i]->setText(i < numbers.size() ? numbers[i] : std::string());
}

std::string YRKLTShuangSeQiuCellView::loadResultString(std::string_view result) const {
  return YRKLTDrawFormat::commasToBlanks(result);
}

// Appends balls and removes none, so it is meant to run once per view; later draws go through
// refreshReslut.
void YRKLTShuangSeQiuCellView::loadResult(const std::string& result, bool isNeedImage, bool isDetail) {
  const LRC::BallSizes s = isDetail ? LRC::kDetailBalls : LRC::kNormalBalls;
  const double y = (frame().height() - s.ball) / 2;
  const std::string red = LRC::beforeBar(result);
  const std::string blue = LRC::afterBar(result);
  const std::vector<std::string> redNumbers = LRC::split(red, ','), blueNumbers = LRC::split(blue, ',');
  // The counts rest on two-digit numbers: six of them with commas are 17 characters, and (17 + 1)
  // / 3 = 6. An empty part gives (0 + 1) / 3 = 0, so a result without blue numbers gets no blue
  // balls.
  const size_t reds = ballCount(red), blues = ballCount(blue);
  for (size_t k = 0; k < reds + blues; ++k) {
    const bool isRed = k < reds;
    const gfx::Rect ballFrame{s.margin + (s.ball + s.gap) * static_cast<double>(k), y, s.ball, s.ball};
    auto ball = std::make_shared<ui::ImageView>(ballFrame);
    if (isNeedImage) ball->setImage(LRC::ballImage(isRed));
    addSubview(ball);
    // White reads on the ball picture; without a picture the text itself has to carry red or blue.
    const gfx::Color colour = isNeedImage ? gfx::Color::white() : isRed ? kRedText : kBlueText;
    auto number = LRC::label({0, 0, s.ball, s.ball}, colour, gfx::Font::systemFont(s.font));
    const std::vector<std::string>& part = isRed ? redNumbers : blueNumbers;
    // k runs on through both parts; the blue pieces start again at 0, so with 6 reds ball 6 takes
    // blue piece 0.
    const size_t index = isRed ? k : k - reds;
    // The count comes from the length and the pieces from the commas, so they can differ; a ball
    // without a piece stays blank.
    if (index < part.size()) number->setText(part[index]);
    ball->addSubview(number);
    // Both lists grow together, which keeps ball i behind label i.
    balls_.push_back(ball);
    lableArray_.push_back(number);
  }
}

// Expects digits without separators: "123" gives three balls, while a "," would get a ball of its
// own.
std::vector<std::string> YRKLTPaiLieSanCellView::getRedballArray(std::string_view result) const {
  return LRC::characters(result);
}

// One ball for each character, all of them red. As with the two-digit balls, the labels made here
// are the ones refreshReslut fills later, so the first result sets how many digits the view can
// show.
void YRKLTPaiLieSanCellView::loadResult(const std::string& result, bool isNeedImage, bool isDetail) {
  const LRC::BallSizes s = isDetail ? LRC::kDetailBalls : LRC::kNormalBalls;
  const double y = (frame().height() - s.ball) / 2;
  const std::vector<std::string> digits = getRedballArray(result);
  for (size_t k = 0; k < digits.size(); ++k) {
    auto ball = std::make_shared<ui::ImageView>(
        gfx::Rect{s.margin + (s.ball + s.gap) * static_cast<double>(k), y, s.ball, s.ball});
    if (isNeedImage) ball->setImage(LRC::ballImage(true));
    addSubview(ball);
    auto number = LRC::label({0, 0, s.ball, s.ball}, isNeedImage ? gfx::Color::white() : kRedText,
                             gfx::Font::systemFont(s.font));
    number->setText(digits[k]);
    ball->addSubview(number);
    balls_.push_back(ball);
    lableArray_.push_back(number);
  }
}

// The label is made here without a frame, as its place depends on the view's height and is set in
// loadResult. Until then updateData can already write to it.
YRKLTFuCai3DCellView::YRKLTFuCai3DCellView(const gfx::Rect& frame) : YRKLTDigitalCellView(frame) {
  tryNumberLabel_ = LRC::label({}, kGreyText, gfx::Font::systemFont(14), gfx::TextAlignment::Left);
  addSubview(tryNumberLabel_);
}

// Cuts the trial number off so that it gets no digit boxes: "123|456" gives 1, 2, 3. The blue
// getter returns nothing for the same reason, or the base refresh would go on to the trial number.
std::vector<std::string> YRKLTFuCai3DCellView::getRedballArray(std::string_view result) const {
  return LRC::characters(LRC::beforeBar(result));
}

void YRKLTFuCai3DCellView::loadResult(const std::string& result, bool isNeedImage, bool isDetail) {
  const double margin = isDetail ? 0 : 10;
  const double y = (frame().height() - 29) / 2;
  // Leaves room for three digits: the third ends at 10 + 64 + 29 = 103. A fourth would run from
  // 106 to 135 and reach under this label.
  tryNumberLabel_->setFrame({132, y, 75, 29});
  const std::vector<std::string> digits = getRedballArray(result);
  for (size_t k = 0; k < digits.size(); ++k) {
    auto digit = LRC::label({margin + 32 * static_cast<double>(k), y, 29, 29},
                            isNeedImage ? gfx::Color::white() : kOrangeText, gfx::Font::systemFont(18));
    if (isNeedImage) digit->setBackgroundColor(gfx::Color::orange());
    digit->setText(digits[k]);
    addSubview(digit);
    lableArray_.push_back(digit);
  }
  updateData(result);
}

// The base call rewrites the digits and knows nothing of the trial label, which updateData has to
// bring to the same draw.
void YRKLTFuCai3DCellView::refreshReslut(const std::string& result) {
  YRKLTDigitalCellView::refreshReslut(result);
  updateData(result);
}

void YRKLTFuCai3DCellView::updateData(const std::string& result) {
  const std::string trial = LRC::afterBar(result);
  // A draw without a trial number clears the previous draw's.
  tryNumberLabel_->setText(trial.empty() ? std::string() : "试机号:" + trial);
}

YRKLTKuaiSanCellView::YRKLTKuaiSanCellView(const gfx::Rect& frame) : YRKLTDigitalCellView(frame) {
  valueLabel_ = LRC::label({}, kGreyText, gfx::Font::systemFont(13), gfx::TextAlignment::Left);
  patternLabel_ = LRC::label({}, kGreyText, gfx::Font::systemFont(13), gfx::TextAlignment::Left);
  addSubview(valueLabel_);
  addSubview(patternLabel_);
}

std::vector<std::string> YRKLTKuaiSanCellView::getRedballArray(std::string_view result) const {
  return LRC::characters(LRC::beforeBar(result));
}

int YRKLTKuaiSanCellView::AndValues(std::string_view result) { return YRKLTDrawFormat::quick3Sum(result); }

std::string YRKLTKuaiSanCellView::kuaiSanPattern(int sum) { return YRKLTDrawFormat::quick3Pattern(sum); }

void YRKLTKuaiSanCellView::loadResult(const std::string& result, bool isNeedImage, bool isDetail) {
  // The digits' step is size + 3, so 32 in the normal layout and 31 in the detail one. The tops
  // derived here hold just until adjustRightY at the end of this method.
  const double size = isDetail ? 28 : 29, top = isDetail ? 1 : 18, margin = isDetail ? 0 : 10;
  // 18 high rather than 14: the font's line is taller than 14 points here.
  valueLabel_->setFrame({132, top - 3, 75, 18});
  patternLabel_->setFrame({132, top + 13, 75, 18});
  const double y = (frame().height() - size) / 2;
  const std::vector<std::string> digits = LRC::characters(result);
  for (size_t k = 0; k < digits.size(); ++k) {
    auto digit = LRC::label({margin + (size + 3) * static_cast<double>(k), y, size, size},
                            isNeedImage ? gfx::Color::white() : kOrangeText, gfx::Font::systemFont(18));
    if (isNeedImage) digit->setBackgroundColor(gfx::Color::orange());
    digit->setText(digits[k]);
    addSubview(digit);
    lableArray_.push_back(digit);
  }
  updateData(result);
  // Has to follow the two setFrame calls above, since it reads their heights, x and widths back.
  adjustRightY();
}

// The positions of the sum and pattern do not depend on the result, so a refresh changes texts and
// leaves the frames alone.
void YRKLTKuaiSanCellView::refreshReslut(const std::string& result) {
  YRKLTDigitalCellView::refreshReslut(result);
  updateData(result);
}

void YRKLTKuaiSanCellView::updateData(const std::string& result) {
  // No dice drawn yet: no sum of 0 and no pattern for it.
  if (result.empty()) {
    valueLabel_->setText({});
    patternLabel_->setText({});
    return;
  }
  // The pattern is taken from the sum, not from the digits, so both labels speak of the same draw.
  const int sum = AndValues(result);
  valueLabel_->setText(fnd::format("和值:%d", sum));
  patternLabel_->setText(kuaiSanPattern(sum));
}

// Centres the two labels as one block: 18 + 18 = 36 in a height of 65 puts the sum at (65 - 36) /
// 2 = 14.5 and the pattern at 32.5.
void YRKLTKuaiSanCellView::adjustRightY() {
  const double both = valueLabel_->frame().height() + patternLabel_->frame().height();
  const double y = (frame().height() - both) / 2;
  valueLabel_->setFrame({valueLabel_->frame().x(), y, valueLabel_->frame().width(), valueLabel_->frame().height()});
  patternLabel_->setFrame({patternLabel_->frame().x(), y + valueLabel_->frame().height(), patternLabel_->frame().width(),
                           patternLabel_->frame().height()});
}

// The base version writes into lableArray_, which this view leaves empty, so it would show
// nothing; here the number of marks may change from draw to draw.
void YRKLTShengFuCaiCellView::refreshReslut(const std::string& result) {
  // The parent view holds its labels too: clearing marks_ alone would leave the old marks on show
  // under the new ones.
  for (const auto& mark : marks_) mark->removeFromSuperview();
  marks_.clear();
  loadResult(result, withImages_, false);
}

void YRKLTShengFuCaiCellView::loadResult(const std::string& result, bool isNeedImage, bool) {
  // Kept for refreshReslut, which is given no image choice and has to repeat the one made at
  // loading.
  withImages_ = isNeedImage;
  const double y = (frame().height() - 19) / 2;
  // Counts the marks placed, not the characters read, so a skipped "," leaves no gap: both "310"
  // and "3,1,0" put their marks at x = 10, 31 and 52.
  size_t k = 0;
  for (const std::string& mark : LRC::characters(result)) {
    // Some lists set the marks apart with ","; one mark per match either way.
    if (mark == ",") continue;
    auto label = LRC::label(LRC::lineTall({10 + 21 * static_cast<double>(k), y, 18.5, 19}),
                            isNeedImage ? gfx::Color::white() : kOrangeText, gfx::Font::systemFont(18));
    if (isNeedImage) label->setBackgroundColor(gfx::Color::orange());
    label->setText(mark);
    addSubview(label);
    marks_.push_back(label);
    ++k;
  }
}

// ---- the match ----

YRKLTJingCaiCellView::YRKLTJingCaiCellView(const gfx::Rect& frame) : CMView(frame) {
  setBackgroundColor(gfx::Color::clear());
  // The names 20 high about the 16-point line: the font's line is taller than 16 here.
  homeTeamLabel_ = LRC::label({8, 3, 78, 20}, gfx::Color::black(), gfx::Font::systemFont(15));
  awayTeamLabel_ = LRC::label({115, 3, 78, 20}, gfx::Color::black(), gfx::Font::systemFont(15));
  auto vs = LRC::label({88, 3, 24, 20}, gfx::Color::red(), gfx::Font::boldSystemFont(15));
  vs->setText("VS");
  addSubview(homeTeamLabel_);
  addSubview(vs);
  addSubview(awayTeamLabel_);
  // The left box is the home side's and the right one the away side's; the test x < 100 below ties
  // each score label to its side, so a box moved across 100 would change sides.
  for (double x : {27.0, 130.0}) {
    auto back = std::make_shared<ui::ImageView>(gfx::Rect{x, 23.5, 43, 36.5});
    // The box is drawn by its layer (a stretched picture would keep only its corners here).
    back->setBackgroundColor(gfx::Color::fromRGB(248, 246, 242));
    back->layer()->setCornerRadius(3);
    back->layer()->setBorderWidth(1);
    back->layer()->setBorderColor(gfx::Color::fromRGB(200, 196, 190));
    // Placed in the box's own coordinates and as large as the box, so the score is centred in it.
    auto score = LRC::label({0, 0, 43, 36.5}, kScoreGrey, gfx::Font::font("Helvetica-Bold", 24));
    back->addSubview(score);
    addSubview(back);
    (x < 100 ? homeScoreLabel_ : awayScoreLabel_) = score;
  }
  // The two dots form the colon between the scores, in the gap from 27 + 43 = 70 to 130.
  for (double y : {32.0, 44.0}) {
    auto dot = std::make_shared<ui::View>(gfx::Rect{100, y, 3, 3});
    dot->setBackgroundColor(kScoreGrey);
    addSubview(dot);
  }
}

// ---- the cards ----

YRKLTPoker3CellView::YRKLTPoker3CellView(const gfx::Rect& frame, bool isWithPokerBG, bool isDetail)
    : CMView(frame), isWithPokerBG_(isWithPokerBG) {
  setBackgroundColor(gfx::Color::clear());
  const double m = isDetail ? 0 : 10;
  const double h = frame.height();
  // With a background the rank lies inside the card picture, as its subview; without one a small
  // suit symbol and the rank stand side by side in this view. loadPoker3Result has to use the same
  // flag, as each layout takes its pictures and texts from different helpers.
  if (isWithPokerBG) {
    const double y = (h - 40) / 2;
    for (int i = 0; i < 3; ++i) {
      suits_[i] = std::make_shared<ui::ImageView>(gfx::Rect{m + 36.0 * i, y, 27, 40});
      // In the card's coordinates: 16 + 24 = 40 reaches its bottom edge, and the right-aligned
      // text ends 2 points short of its width of 27.
      results_[i] = LRC::label({0, 16, 25, LRC::kLine18}, gfx::Color::black(), gfx::Font::systemFont(18),
                               gfx::TextAlignment::Right);
      suits_[i]->addSubview(results_[i]);
      addSubview(suits_[i]);
    }
    // The third card ends at m + 72 + 27 = m + 99, which leaves 29 points before the hand's name.
    typeLabel_ = LRC::label({m + 128, y, 120, 40}, YRKLTDigitalCellView::kGreyText, gfx::Font::systemFont(13),
                            gfx::TextAlignment::Left);
  } else {
    const double y = (h - 17) / 2 + 2;
    for (int i = 0; i < 3; ++i) {
      suits_[i] = std::make_shared<ui::ImageView>(gfx::Rect{m + 42.0 * i, y, 14, 17});
      // Each symbol and rank take 16 + 24 = 40 of the 42-point step. The box 17 high is raised to
      // 24 about the same middle.
      results_[i] = LRC::label(LRC::lineTall({m + 16 + 42.0 * i, y, 24, 17}), gfx::Color::black(), gfx::Font::systemFont(18));
      addSubview(suits_[i]);
      addSubview(results_[i]);
    }
    typeLabel_ = LRC::label({m + 144, y, 120, 17}, YRKLTDigitalCellView::kGreyText, gfx::Font::systemFont(13),
                            gfx::TextAlignment::Left);
  }
  addSubview(typeLabel_);
}

// The suit letters are those of the result text: R is the heart and P the club. Any other text
// gives an empty image, without asking the cache.
gfx::Image YRKLTPoker3CellView::getImageWithSuit(const std::string& suit) {
  const char* name = suit == "S" ? "resultPoker3SpadeBG.png"
                     : suit == "R" ? "resultPoker3HeartBG.png"
                     : suit == "P" ? "resultPoker3ClubBG.png"
                     : suit == "D" ? "resultPoker3DiamondBG.png"
                                   : nullptr;
  if (!name) return {};
  return YRKLTSportsLotteryImageCache::sharedImageCache().lotteryAnnouncementResizeImageWithName(name);
}

// An unknown suit gets a clear colour, so its rank is set but not visible, to go with the missing
// card picture.
gfx::Color YRKLTPoker3CellView::getTextColorWithSuit(const std::string& suit) {
  if (suit == "S" || suit == "P") return gfx::Color::black();
  if (suit == "R" || suit == "D") return gfx::Color::red();
  return gfx::Color::clear();
}

// 0 is also what atoi gives for a text without a number, so such a card shows no rank. 2 to 10 are
// written as they are.
std::string YRKLTPoker3CellView::getTextWithNumber(int number) {
  switch (number) {
    case 0: return {};
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(number);
  }
}

// Blanks the contents and keeps the views, so the next loadPoker3Result can fill them again.
void YRKLTPoker3CellView::clearResult() {
  for (int i = 0; i < 3; ++i) {
    suits_[i]->setImage({});
    results_[i]->setText({});
  }
  typeLabel_->setText({});
}

// The shape is checked in full before any view is touched, so a refused text leaves the former
// cards whole, and the caller decides whether to clear them. "S,R,P|1,12,13" passes with 2 halves
// of 3 pieces each; an empty text has no halves and is refused.
bool YRKLTPoker3CellView::loadPoker3Result(const std::string& result) {
  const std::vector<std::string> halves = LRC::split(result, '|');
  if (halves.size() != 2) return false;
  const std::vector<std::string> suits = LRC::split(halves[0], ','), numbers = LRC::split(halves[1], ',');
  if (suits.size() != 3 || numbers.size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    const int number = std::atoi(numbers[i].c_str());
    if (isWithPokerBG_) {
      suits_[i]->setImage(getImageWithSuit(suits[i]));
      results_[i]->setTextColor(getTextColorWithSuit(suits[i]));
      results_[i]->setText(getTextWithNumber(number));
    } else {
      // The plain layout goes from the letter through the suit value to a picture name; an empty
      // name clears the image, so no symbol of an earlier draw remains.
      const std::string picture = YRKLTPoker3Util::suitImageName(YRKLTPoker3Util::convertPokerSuitWithString(suits[i]));
      suits_[i]->setImage(picture.empty() ? gfx::Image()
                                          : YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName(picture));
      results_[i]->setTextColor(YRKLTPoker3Util::getTextColorWithSuit(suits[i]));
      results_[i]->setText(YRKLTPoker3Util::convertWithDigitalNumber(number).value_or(""));
    }
  }
  const std::string type =
      YRKLTPoker3Util::getResultType(suits[0], suits[1], suits[2], numbers[0], numbers[1], numbers[2]);
  // "---" is the answer for cards without a named hand; the label stays blank then.
  typeLabel_->setText(type == "---" ? std::string() : type);
  return true;
}

// ---- the row ----

YRKLTLotteryResultCell::YRKLTLotteryResultCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier,
                                               int32_t cellType)
    : ui::TableViewCell(style, reuseIdentifier), cellType_(cellType) {
  const double w = LRC::screenWidth();
  // The width is set to the screen's here because loadUISubviews later reads it from frame(); the
  // card below is laid out with the same w.
  setFrame({0, 0, w, frame().height()});
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(kSelectedColour);
  setSelectedBackgroundView(selected);
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  // The card is drawn by its layer: the card picture's caps would meet in its middle and leave
  // only its corners on a row this wide.
  bgImageView_ = std::make_shared<ui::ImageView>();
  bgImageView_->setBackgroundColor(gfx::Color::white());
  bgImageView_->layer()->setCornerRadius(4);
  bgImageView_->layer()->setBorderWidth(1);
  bgImageView_->layer()->setBorderColor(kCardBorder);
  // The card serves as the container: the header labels and the result view are its subviews, so
  // their coordinates start at its corner, not the row's.
  contentView()->addSubview(bgImageView_);
  lotteryNameLabel_ = LRC::label({}, gfx::Color::black(), gfx::Font::systemFont(14), gfx::TextAlignment::Left);
  scheduledLabel_ = LRC::label({}, gfx::Color::black(), gfx::Font::systemFont(12), gfx::TextAlignment::Left);
  timeLabel_ = LRC::label({}, gfx::Color::black(), gfx::Font::systemFont(12), gfx::TextAlignment::Left);
  verticalLineImageV_ = std::make_shared<ui::ImageView>();
  horzLineImageV_ = std::make_shared<ui::ImageView>();
  rightArrowImageV_ = std::make_shared<ui::ImageView>();
  // The list names its element type because the labels and image views have different pointer
  // types, from which no common one could be deduced.
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{lotteryNameLabel_, scheduledLabel_, timeLabel_,
                                                                  verticalLineImageV_, horzLineImageV_, rightArrowImageV_})
    bgImageView_->addSubview(v);
  buyButton_ = std::make_shared<ui::Button>();
  contentView()->addSubview(buyButton_);

  const auto headerLine = [&] {
    horzLineImageV_->setFrame({0, 30, w - 10, 1});
    horzLineImageV_->setImage(images.myTicketResizeImageWithName("normal_separateline_hor.png"));
    // The picture's caps leave a 1-point line nothing to stretch: the line's colour under it.
    horzLineImageV_->setBackgroundColor(kCardLine);
  };
  // Centred in the 30-point header: 8.75 + 12.5 / 2 = 15. Its right edge is at w - 21, 11 points
  // inside the card, which is w - 10 wide.
  const auto arrow = [&] {
    rightArrowImageV_->setFrame({w - 30, 8.75, 9, 12.5});
    rightArrowImageV_->setImage(images.myTicketResizeImageWithName("clickArrowImage.png"));
  };
  // The height of 95 is the 30-point header plus the 65-point result area; 83 is the header plus
  // the 53 points of the card view. Another style leaves the card without a frame.
  switch (cellType) {
    case 0: bgImageView_->setFrame({5, 5, w - 10, 95}); headerLine(); arrow(); break;
    case 1: case 2: bgImageView_->setFrame({5, 5, w - 10, 83}); headerLine(); arrow(); break;
    case 3: bgImageView_->setFrame({5, 5, w - 10, 95}); headerLine(); break;
    case 4:
      bgImageView_->setFrame({5, 5, w - 10, 83});
      headerLine();
      scheduledLabel_->setFrame({8, 0, 100, 26});
      timeLabel_->setFrame({108, 0, 110, 26});
      break;
    case 5: bgImageView_->setFrame({5, 5, w - 10, 83}); headerLine(); break;
    default: break;
  }
}

// Picks the view by game and the pictures by row style. The number views are loaded at once; the
// match and card views ignore `result` here and wait for refreshItem to fill them.
void YRKLTLotteryResultCell::loadUISubviews(int64_t gameTypeId, const std::string& result) {
  const double x = frame().width() - 10;
  // The same area serves the 83-point cards, where it reaches past the lower edge; a normal ball
  // still fits, as it ends at 30 + 16.5 + 32 = 78.5.
  const gfx::Rect area{0, 30, x, 65};
  const bool plain = cellType_ == 2;
  // Two flags because style 5 drops the pictures just for the games that test plainFast; the
  // others keep theirs in every style but 2.
  const bool plainFast = cellType_ == 2 || cellType_ == 5;
  std::shared_ptr<YRKLTDigitalCellView> digital;
  ui::ViewPtr view;
  bool images = false;
  if (gameTypeId == 1) {
    digital = CMView::create<YRKLTFuCai3DCellView>(area);
    images = !plain;
  } else if ((gameTypeId >= 2 && gameTypeId <= 4) || gameTypeId == 204) {
    digital = CMView::create<YRKLTShuangSeQiuCellView>(area);
    images = !plainFast;
  } else if (gameTypeId >= 5 && gameTypeId <= 7) {
    digital = CMView::create<YRKLTPaiLieSanCellView>(area);
    images = !plain;
  } else if (gameTypeId >= 101 && gameTypeId <= 104) {
    digital = CMView::create<YRKLTShengFuCaiCellView>(area);
    images = !plain;
  } else if (gameTypeId == 205) {
    digital = CMView::create<YRKLTKuaiSanCellView>(area);
    images = !plainFast;
  } else if (gameTypeId == 111 || gameTypeId == 121 || gameTypeId == 132) {
    view = CMView::create<YRKLTJingCaiCellView>(area);
  } else if (gameTypeId == 207) {
    view = CMView::create<YRKLTPoker3CellView>(gfx::Rect{0, 30, x, 53}, !plainFast, false);
  }
  if (digital) {
    digital->loadResult(result, images);
    view = digital;
  }
  // A game without a view leaves resultTag_ as it was, -1 in a new row, so resultView finds
  // nothing.
  if (!view) return;
  view->setTag(gameTypeId);
  // Has to match the view's tag: resultView looks the view up by it, and refreshItem compares it
  // with the item's game.
  resultTag_ = gameTypeId;
  bgImageView_->addSubview(view);
}

ui::ViewPtr YRKLTLotteryResultCell::resultView() const {
  return resultTag_ < 0 ? nullptr : bgImageView_->viewWithTag(resultTag_);
}

void YRKLTLotteryResultCell::setAnnouncementItem(const std::shared_ptr<YRKLTAnnouncementItem>& item) {
  // Compares pointers, not contents: an item changed in place is not redrawn by setting it again
  // and needs a call of refreshItem.
  if (item == announcementItem_) return;
  announcementItem_ = item;
  refreshItem();
}

void YRKLTLotteryResultCell::refreshItem() {
  // After a null item the row keeps the texts it had.
  if (!announcementItem_) return;
  const YRKLTAnnouncementItem& item = *announcementItem_;
  lotteryNameLabel_->setText(item.lotteryName);
  // An empty issue clears the label (a reused row would show the previous draw's issue).
  scheduledLabel_->setText(item.gameName.empty() ? std::string() : "第" + item.gameName + "期");
  timeLabel_->setText(LRC::cut16(item.drawTime));
  if (cellType_ == 1 || cellType_ == 2 || cellType_ == 4 || cellType_ == 5) {
    const gfx::Font font = gfx::Font::systemFont(13);
    scheduledLabel_->setFont(font);
    timeLabel_->setFont(font);
    // Measured after the texts are set and with the font just given to the labels, or the frames
    // would fit the previous draw. An issue 60 wide puts the time at 10 + 60 + 18 = 88.
    const double issueWidth = LRC::widthOf(scheduledLabel_->text(), font);
    scheduledLabel_->setFrame({10, 0, issueWidth, 30});
    timeLabel_->setFrame({10 + issueWidth + 18, 0, LRC::widthOf(timeLabel_->text(), font), 30});
    lotteryNameLabel_->setHidden(true);
  } else if (cellType_ == 0 || cellType_ == 3) {
    lotteryNameLabel_->setFont(gfx::Font::systemFont(14));
    scheduledLabel_->setFont(gfx::Font::systemFont(12));
    timeLabel_->setFont(gfx::Font::systemFont(12));
    const double nameWidth = LRC::widthOf(lotteryNameLabel_->text(), lotteryNameLabel_->font());
    lotteryNameLabel_->setHidden(false);
    lotteryNameLabel_->setFrame({10, 0, nameWidth, 30});
    scheduledLabel_->setFrame({10 + nameWidth + 18, 0, LRC::widthOf(scheduledLabel_->text(), scheduledLabel_->font()), 30});
    const double timeWidth = LRC::widthOf(timeLabel_->text(), timeLabel_->font());
    // The time is held by its right edge at 284: a width of 90 starts it at 194. The name and the
    // issue run from the left instead.
    timeLabel_->setFrame({284 - timeWidth, 0, timeWidth, 30});
  }

  const int64_t game = item.gameTypeId;
  // A result goes just to a view built for the same game. For another game `tagged` is null, the
  // casts below all give null, and the old view stays untouched.
  const ui::ViewPtr tagged = game == resultTag_ ? resultView() : nullptr;
  if (auto match = std::dynamic_pointer_cast<YRKLTJingCaiCellView>(tagged)) {
    // Without team details all four labels are emptied, so a reused row does not show the teams or
    // scores of another match.
    const bool known = item.teamInfo != nullptr;
    match->homeTeamLabel()->setText(known ? item.teamInfo->homeTeam : "");
    match->awayTeamLabel()->setText(known ? item.teamInfo->awayTeam : "");
    match->homeScoreLabel()->setText(known ? std::to_string(item.teamInfo->homeScore) : "");
    match->awayScoreLabel()->setText(known ? std::to_string(item.teamInfo->awayScore) : "");
  } else if (auto cards = std::dynamic_pointer_cast<YRKLTPoker3CellView>(tagged)) {
    // A reused row keeps no cards of the draw it showed before.
    if (!cards->loadPoker3Result(item.result)) cards->clearResult();
  } else if (auto digital = std::dynamic_pointer_cast<YRKLTDigitalCellView>(tagged)) {
    // The call is virtual: each number view also updates its own extras, such as the trial number,
    // the sum or the marks.
    digital->refreshReslut(item.result);
  }
}

}  // namespace yrk
