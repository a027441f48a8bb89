#include "YRKLTLotteryInformationCells.h"

#include <cstdlib>

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTLotteryInformationCells_detail {

constexpr gfx::Color kText = gfx::Color::fromRGB(210, 238, 115);
constexpr gfx::Color kRail = gfx::Color::fromRGB(103, 115, 44);
constexpr gfx::Color kDot = gfx::Color::fromRGB(210, 187, 27);

std::shared_ptr<ui::Label> label(const std::string& text, gfx::Color colour = kText) {
  auto l = YRKLTUIUtil::createLabelWithFrame({}, text, colour, gfx::Font::systemFont(13));
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(sep, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

}  // namespace YRKLTLotteryInformationCells_detail

namespace LIC = YRKLTLotteryInformationCells_detail;

// ---- die ----

YRKLTDiceView::YRKLTDiceView(const gfx::Rect& frame) : ui::View(frame) { setBackgroundColor(gfx::Color::clear()); }

void YRKLTDiceView::setValue(int value) {
  value = value >= 2 && value <= 6 ? value : 1;
  if (value == value_) return;
  value_ = value;
  setNeedsDisplay();
}

void YRKLTDiceView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  ctx.beginPath();
  ctx.addRoundedRect(b.insetBy(0.5, 0.5), b.width() / 5);
  ctx.setFillColor(gfx::Color::white());
  ctx.fillPath();
  // Pip places on a 3 x 3 grid, row by row.
  static const char* const kPips[] = {"....x....", "x.......x", "x...x...x", "x.x...x.x", "x.x.x.x.x", "x.xx.xx.x"};
  const char* pips = kPips[value_ - 1];
  const double cell = b.width() / 3, r = b.width() / 9;
  ctx.setFillColor(value_ == 1 || value_ == 4 ? gfx::Color::fromRGB(214, 40, 40) : gfx::Color::fromRGB(40, 40, 40));
  for (int i = 0; i < 9; ++i) {
    if (pips[i] != 'x') continue;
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
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{lotteryNumber, dice1, dice2, dice3, quick3Total, quick3Property})
    contentView()->addSubview(v);
}

void YRKLTLotteryInformationCell::updateData(const YRKLTNumericAnnouncementItem* item) {
  if (!item) return;
  const long r = std::atol(item->result.c_str());
  if (r < 111) return;
  const std::string& name = item->gameName;
  lotteryNumber->setText(fnd::format("%@期:", name.size() > 2 ? name.substr(name.size() - 2) : std::string()));
  const int d1 = static_cast<int>(r / 100 % 10), d2 = static_cast<int>(r % 100 / 10), d3 = static_cast<int>(r % 10);
  dice1->setValue(d1);
  dice2->setValue(d2);
  dice3->setValue(d3);
  const int sum = d1 + d2 + d3;
  quick3Total->setText(fnd::format("和值: %d", sum));
  std::string pattern = YRKLTDrawFormat::quick3Pattern(sum);
  pattern.replace(pattern.find(' '), 1, "  ");
  quick3Property->setText(pattern);
  setNeedsLayout();
}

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

void YRKLTLotteryInformationCell::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ui::TableViewCell::drawRect(ctx, rect);
  const double h = bounds().height();
  ctx.setFillColor(LIC::kRail);
  ctx.fillRect({19.5, 0, 1, h});
  ctx.setFillColor(LIC::kDot);
  ctx.fillRect({18, h / 2 - 2, 4, 4});
}

// ---- Poker3 ----

namespace YRKLTPoker3Util {

int convertPokerSuitWithString(const std::string& suit) {
  if (suit == "S") return 0;
  if (suit == "R") return 1;
  if (suit == "P") return 2;
  if (suit == "D") return 3;
  return 4;
}

gfx::Color getTextColorWithSuit(const std::string& suit) {
  switch (convertPokerSuitWithString(suit)) {
    case 0:
    case 2: return gfx::Color::fromRGB(70, 70, 70);
    case 1:
    case 3: return gfx::Color::fromRGB(169, 39, 37);
    default: return gfx::Color::clear();
  }
}

std::string getSuitTypeName(const std::string& suit) {
  static const char* const names[] = {"黑桃", "红桃", "梅花", "方块", ""};
  return names[convertPokerSuitWithString(suit)];
}

std::string suitSign(const std::string& suit) {
  static const char* const signs[] = {"♠", "♥", "♣", "♦", ""};
  return signs[convertPokerSuitWithString(suit)];
}

std::optional<std::string> convertWithDigitalNumber(const std::string& rank) {
  const int v = std::atoi(rank.c_str());
  switch (v) {
    case 0: return std::nullopt;
    case 1:
    case 14: return std::string("A");
    case 11: return std::string("J");
    case 12: return std::string("Q");
    case 13: return std::string("K");
    default: return std::to_string(v);
  }
}

std::string getResultType(const std::string& suit1, const std::string& suit2, const std::string& suit3,
                          const std::string& number1, const std::string& number2, const std::string& number3) {
  const int r1 = std::atoi(number1.c_str()), r2 = std::atoi(number2.c_str()), r3 = std::atoi(number3.c_str());
  const bool flush = suit1 == suit2 && suit2 == suit3;
  std::string kind = "---";
  if (flush) kind = "同花";
  if (r1 + 1 == r2 && r2 + 1 == r3) kind = flush ? "同花顺" : "顺子";
  if (r1 == r2 || r2 == r3) kind = "对子";
  if (r1 == r2 && r2 == r3) kind = "豹子";
  return kind;
}

}  // namespace YRKLTPoker3Util

void YRKLTPoker3ResultEntity::parseEntity(const YRKLTNumericAnnouncementItem& item) {
  gameName = item.gameName;
  const std::string tail = gameName.size() >= 2 ? gameName.substr(gameName.size() - 2) : gameName;
  periodNumber = fnd::format("%02d期:", std::atoi(tail.c_str()));
  parseResult(item.result);
}

void YRKLTPoker3ResultEntity::parseResult(const std::string& result) {
  const auto halves = LIC::split(result, '|');
  if (halves.size() != 2) return;
  const auto suits = LIC::split(halves[0], ','), ranks = LIC::split(halves[1], ',');
  if (suits.size() != 3 || ranks.size() != 3) return;
  suit1 = suits[0], suit2 = suits[1], suit3 = suits[2];
  result1 = YRKLTPoker3Util::convertWithDigitalNumber(ranks[0]).value_or("");
  result2 = YRKLTPoker3Util::convertWithDigitalNumber(ranks[1]).value_or("");
  result3 = YRKLTPoker3Util::convertWithDigitalNumber(ranks[2]).value_or("");
  typeName = YRKLTPoker3Util::getResultType(suits[0], suits[1], suits[2], ranks[0], ranks[1], ranks[2]);
}

YRKLTRecentPoker3ResultCell::YRKLTRecentPoker3ResultCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  periodLabel = LIC::label("--期:", gfx::Color::fromRGB(125, 136, 142));
  typeLabel = LIC::label("", gfx::Color::fromRGB(125, 136, 142));
  contentView()->addSubview(periodLabel);
  for (auto& card : cards) {
    card = LIC::label("");
    card->setFont(gfx::Font::boldSystemFont(14));
    card->setTextAlignment(gfx::TextAlignment::Center);
    card->setBackgroundColor(gfx::Color::white());
    card->layer()->setCornerRadius(3);
    contentView()->addSubview(card);
  }
  contentView()->addSubview(typeLabel);
}

void YRKLTRecentPoker3ResultCell::updateData(const YRKLTPoker3ResultEntity* entity) {
  if (!entity) return;
  periodLabel->setText(entity->periodNumber);
  const std::string* suits[] = {&entity->suit1, &entity->suit2, &entity->suit3};
  const std::string* ranks[] = {&entity->result1, &entity->result2, &entity->result3};
  for (int i = 0; i < 3; ++i) {
    cards[i]->setText(YRKLTPoker3Util::suitSign(*suits[i]) + *ranks[i]);
    cards[i]->setTextColor(YRKLTPoker3Util::getTextColorWithSuit(*suits[i]));
  }
  typeLabel->setText(entity->typeName);
}

void YRKLTRecentPoker3ResultCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double h = bounds().height();
  periodLabel->setFrame({10, 0, 50, h});
  double x = 62;
  for (auto& card : cards) {
    card->setFrame({x, 3, 40, h - 6});
    x += 46;
  }
  typeLabel->setFrame({x + 6, 0, 60, h});
}

}  // namespace yrk
