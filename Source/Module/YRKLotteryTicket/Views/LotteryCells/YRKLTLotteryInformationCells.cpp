/*
 * Builds the Quick3, Poker3 and winning-history rows and draws the die they use. Constructors
 * create every subview once with sample content; later updates change only the texts, colours,
 * pictures and die values of those same views. The Quick3 row places its views in layoutSubviews
 * and paints its rail in drawRect, while the other two rows fix their frames on construction. Both
 * updateData methods leave the row alone when given a null pointer. Pictures are looked up by name
 * and folder in the shared image cache.
 */
#include "YRKLTLotteryInformationCells.h"

#include <cstdlib>

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTArtwork.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTLotteryInformationCells_detail {

constexpr gfx::Color kText = gfx::Color::fromRGB(210, 238, 115);
constexpr gfx::Color kRail = gfx::Color::fromRGB(103, 115, 44);
constexpr gfx::Color kDot = gfx::Color::fromRGB(210, 187, 27);

// The label starts with an empty frame, so its owner must place it: the Quick3 row does so in
// layoutSubviews, the history row right after creating it. The clear background lets the row's
// ground show through.
std::shared_ptr<ui::Label> label(const std::string& text, gfx::Color colour = kText) {
  auto l = YRKLTUIUtil::createLabelWithFrame({}, text, colour, gfx::Font::systemFont(13));
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

}  // namespace YRKLTLotteryInformationCells_detail

namespace LIC = YRKLTLotteryInformationCells_detail;

// ---- die ----

YRKLTDiceView::YRKLTDiceView(const gfx::Rect& frame) : ui::View(frame) { setBackgroundColor(gfx::Color::clear()); }

// Keeps value_ within 1 to 6, whatever is passed: 0 and 7 both become 1. drawRect relies on this
// when it indexes its six pip patterns without a check.
void YRKLTDiceView::setValue(int value) {
  value = value >= 2 && value <= 6 ? value : 1;
  // Compares after the range rule, so 9 on a die showing 1 causes no redraw.
  if (value == value_) return;
  value_ = value;
  setNeedsDisplay();
}

void YRKLTDiceView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  ctx.beginPath();
  // The half-point inset keeps the face just inside the bounds, and the corner radius follows the
  // width: 18 wide gives 3.6.
  ctx.addRoundedRect(b.insetBy(0.5, 0.5), b.width() / 5);
  ctx.setFillColor(gfx::Color::white());
  ctx.fillPath();
  // Pip places on a 3 x 3 grid, row by row.
  static const char* const kPips[] = {"....x....", "x.......x", "x...x...x", "x.x...x.x", "x.x.x.x.x", "x.xx.xx.x"};
  // Values start at 1 and the table at 0. A 5 picks "x.x.x.x.x", the four corners and the centre.
  const char* pips = kPips[value_ - 1];
  // Sizes scale with the die: at 18 wide a grid cell is 6 and a pip's radius 2, which leaves 2
  // points between neighbouring pips.
  const double cell = b.width() / 3, r = b.width() / 9;
  ctx.setFillColor(value_ == 1 || value_ == 4 ? gfx::Color::fromRGB(214, 40, 40) : gfx::Color::fromRGB(40, 40, 40));
  for (int i = 0; i < 9; ++i) {
    if (pips[i] != 'x') continue;
    // The column is i % 3 and the row i / 3, which must stay an integer division. On an 18 x 18
    // die, i = 5 is column 2, row 1, with its centre at (15, 9).
    const double cx = (i % 3 + 0.5) * cell, cy = (i / 3 + 0.5) * b.height() / 3;
    ctx.fillEllipseInRect({cx - r, cy - r, 2 * r, 2 * r});
  }
}

// ---- Quick3 past draw ----

YRKLTLotteryInformationCell::YRKLTLotteryInformationCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  lotteryNumber = LIC::label("--期: ");
  quick3Total = LIC::label("和值: --");
  quick3Property = LIC::label("- -");
  dice1 = std::make_shared<YRKLTDiceView>();
  dice2 = std::make_shared<YRKLTDiceView>();
  dice3 = std::make_shared<YRKLTDiceView>();
  dice1->setValue(1);
  dice2->setValue(2);
  dice3->setValue(3);
  // No frames are set here; the views get them in layoutSubviews. Naming ui::ViewPtr lets labels
  // and dice share one list.
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{lotteryNumber, dice1, dice2, dice3, quick3Total, quick3Property})
    contentView()->addSubview(v);
}

void YRKLTLotteryInformationCell::updateData(const YRKLTNumericAnnouncementItem* item) {
  if (!item) return;
  // atol gives 0 for text that does not start with a number, so such a result is refused along
  // with the empty one. 111 is the lowest draw three dice can make. The test comes before the
  // first change, so a refused draw cannot leave the row half updated.
  const long r = std::atol(item->result.c_str());
  if (r < 111) return;
  const std::string& name = item->gameName;
  // An issue "2026068" shows as "68期:". The length test keeps size() - 2 from wrapping round on a
  // very short name.
  lotteryNumber->setText(fnd::format("%@期:", name.size() > 2 ? name.substr(name.size() - 2) : std::string()));
  // Splits the number into hundreds, tens and units: 356 gives 3, 56 / 10 = 5 and 6, with a sum of
  // 14.
  const int d1 = static_cast<int>(r / 100 % 10), d2 = static_cast<int>(r % 100 / 10), d3 = static_cast<int>(r % 10);
  dice1->setValue(d1);
  dice2->setValue(d2);
  dice3->setValue(d3);
  const int sum = d1 + d2 + d3;
  quick3Total->setText(fnd::format("和值: %d", sum));
  std::string pattern = YRKLTDrawFormat::quick3Pattern(sum);
  // Widens the gap between the two words to two spaces. The pattern must contain a space: without
  // one, find returns npos and replace throws.
  pattern.replace(pattern.find(' '), 1, "  ");
  quick3Property->setText(pattern);
  setNeedsLayout();
}

// Only the labels' heights follow the row; the x positions come out the same each time. The issue
// takes 30 to 65, the dice start at 67, 85 and 103 and end at 121, the sum takes 128 to 178 and
// the pattern 185 to 235. The dice stay at y 7, which centres them in a row 32 high.
void YRKLTLotteryInformationCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double h = bounds().height();
  lotteryNumber->setFrame({30, 0, 35, h});
  double x = lotteryNumber->frame().maxX() + 2;
  for (const auto& d : {dice1, dice2, dice3}) {
    d->setFrame({x, 7, 18, 18});
    x += 18;
  }
  quick3Total->setFrame({x + 7, 0, 50, h});
  quick3Property->setFrame({quick3Total->frame().maxX() + 7, 0, 50, h});
}

// The rail covers 19.5 to 20.5 over the full height, so the rails of stacked rows join up. The dot
// is painted after it, from 18 to 22, centred on the rail and on the row's middle. Both stay left
// of the first label at x 30.
void YRKLTLotteryInformationCell::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ui::TableViewCell::drawRect(ctx, rect);
  const double h = bounds().height();
  ctx.setFillColor(LIC::kRail);
  ctx.fillRect({19.5, 0, 1, h});
  ctx.setFillColor(LIC::kDot);
  ctx.fillRect({18, h / 2 - 2, 4, 4});
}

// ---- winning history row ----

YRKLTWinHistoryItemView::YRKLTWinHistoryItemView(const gfx::Rect& frame, bool isFirst) : ui::View(frame) {
  const double w = frame.width(), h = frame.height();
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  const std::string folder = YRKLTSportsLotteryImageCache::imagesFolder("YRKLTQuick3");
  // Added first, so the flag and the texts lie on top. The colour set on the image view is what
  // shows when the picture is missing.
  auto ground = YRKLTUIUtil::createImageView({0, 0, w, h}, images.imageWithName(isFirst ? "winHistoryFirst.png" : "winHistoryNormal.png", folder));
  ground->setBackgroundColor(isFirst ? gfx::Color::fromRGB(255, 236, 200) : gfx::Color::fromRGB(255, 246, 230));
  addSubview(ground);
  gfx::Image flag = images.imageWithName("winFlag.png", folder);
  if (flag.isNull()) {
    // A red corner ribbon with a gold star.
    static const gfx::Image drawn = YRKLTArtwork::drawn({48, 31}, [](gfx::Context& ctx) {
      ctx.beginPath();
      ctx.moveTo(0, 0);
      ctx.lineTo(30, 0);
      ctx.lineTo(0, 24);
      ctx.closePath();
      ctx.setFillColor(gfx::Color::fromRGB(200, 36, 30));
      ctx.fillPath();
      ctx.setFillColor(gfx::Color::fromRGB(255, 210, 60));
      ctx.fillEllipseInRect({6, 4, 6, 6});
    });
    flag = drawn;
  }
  winIV = YRKLTUIUtil::createImageView({0, 0, 48, 31}, flag);
  addSubview(winIV);
  leftLabel = LIC::label("第68期   8元", gfx::Color::black());
  // The texts take the middle two thirds: in a view 300 wide, the left one runs from 50 to 150 and
  // the right one from 150 to 250. They are placed from the constructor's frame alone.
  leftLabel->setFrame({w / 6, 0, w / 3, h});
  rightLabel = LIC::label("中奖   80元", gfx::Color::fromRGB(130, 19, 18));
  rightLabel->setFrame({w / 2, 0, w / 3, h});
  addSubview(leftLabel);
  addSubview(rightLabel);
}

void YRKLTWinHistoryItemView::setLeftLabelTextRightLabelText(const std::string& left, const std::string& right) {
  leftLabel->setText(left);
  rightLabel->setText(right);
}

// ---- Poker3 ----

namespace YRKLTPoker3Pictures {

gfx::Image imageNamed(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder("YRKLTPoker3"));
}

// Goes from the letter to a suit, then to a file name. An empty name means the suit has no
// picture, and the cache is not asked.
gfx::Image suitImage(const std::string& suit) {
  const std::string name = YRKLTPoker3Util::suitImageName(YRKLTPoker3Util::convertPokerSuitWithString(suit));
  return name.empty() ? gfx::Image() : imageNamed(name);
}

}  // namespace YRKLTPoker3Pictures

YRKLTRecentPoker3ResultCell::YRKLTRecentPoker3ResultCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  contentView()->setBackgroundColor(gfx::Color::clear());
  // Unlike the shared label helper, this one takes a frame and a font size, as this row uses
  // several sizes and has no layout step of its own.
  auto make = [](const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour) {
    auto l = YRKLTUIUtil::createLabelWithFrame(frame, text, colour, gfx::Font::systemFont(size));
    l->setBackgroundColor(gfx::Color::clear());
    return l;
  };
  // The strip goes in first so that the cards and the hand's name lie over it. It is centred on y
  // 17, and so are the labels and suit pictures: 4.5 + 25 / 2 = 17 and 8.5 + 17 / 2 = 17.
  contentView()->addSubview(
      YRKLTUIUtil::createImageView({46, 4.5, 183, 25}, YRKLTPoker3Pictures::imageNamed("poker3HistoryItemBG.png")));
  periodNumber = make({6, 2, 40, 30}, "--期", 13, gfx::Color::fromRGB(252, 252, 96));
  contentView()->addSubview(periodNumber);
  const char* first[] = {"R", "S", "D"};
  // Cards are 36 apart, and each rank starts where its 12-point picture ends. The third picture
  // runs from 122 to 134 and its rank to 154, clear of the hand's name at 170.
  for (int i = 0; i < 3; ++i) {
    preImage[i] = YRKLTUIUtil::createImageView({50.0 + 36 * i, 8.5, 12, 17}, YRKLTPoker3Pictures::suitImage(first[i]));
    tailNumber[i] = make({62.0 + 36 * i, 4.5, 20, 25}, "-", 17, gfx::Color::fromRGB(169, 39, 37));
    contentView()->addSubview(preImage[i]);
    contentView()->addSubview(tailNumber[i]);
  }
  resultType = make({170, 4.5, 60, 25}, "---", 13, gfx::Color::fromRGB(16, 129, 187));
  resultType->setTextAlignment(gfx::TextAlignment::Center);
  contentView()->addSubview(resultType);
}

void YRKLTRecentPoker3ResultCell::updateData(const YRKLTPoker3ResultEntity* entity) {
  if (!entity) return;
  periodNumber->setText(entity->periodNumber);
  for (int i = 0; i < 3; ++i) {
    // Picture and rank colour come from the same suit letter and must change together. A letter
    // without a picture sets an empty image, so the previous draw's suit does not stay beside the
    // new rank.
    preImage[i]->setImage(YRKLTPoker3Pictures::suitImage(entity->suit(i)));
    tailNumber[i]->setTextColor(YRKLTPoker3Util::getTextColorWithSuit(entity->suit(i)));
    tailNumber[i]->setText(entity->result(i));
  }
  resultType->setText(entity->typeName);
}

}  // namespace yrk
