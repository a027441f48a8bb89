/*
 * Fills the row for one optimised bet of a stored plan. update turns the bets into option texts,
 * derives the row height from them, resizes the three columns and the bottom line, and then sets
 * the texts. Text layout and height are delegated to the optimisation page's detail cell through a
 * small entity made by entityOf, so both pages break lines alike. The bonus is computed here from
 * the odds.
 */
#include "YRKLTJJYHCell.h"

#include "Foundation/Text.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "UIKit/Screen.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTSportsLotteryOptimizeDetailCell.h"
#include "YRKLTSportsLotteryOptimizeEntity.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTJJYHCell_detail {

constexpr gfx::Color kText = gfx::Color::fromRGB(75, 75, 75);

// The option texts as the optimisation page's row lays them out.
std::shared_ptr<YRKLTSportsLotteryOptimizeEntity> entityOf(const std::string& pass, const std::vector<std::string>& matches) {
  auto e = std::make_shared<YRKLTSportsLotteryOptimizeEntity>();
  e->passModeName = pass;
  e->matches = matches;
  return e;
}

// Odds arrive as numbers or as text. Text goes through the key-based JSON helper, hence the
// one-entry dictionary. A value that yields no number counts as 0, which makes the whole bonus 0.
double number(const fnd::Value& v) {
  if (v.isNumber()) return v.doubleValue();
  const fnd::Value n = JSONFormatFunc::numberValueForKey("v", fnd::Value::dictionary({{"v", v}}));
  return n.isNumber() ? n.doubleValue() : 0;
}

}  // namespace YRKLTJJYHCell_detail

namespace JJYH = YRKLTJJYHCell_detail;

YRKLTJJYHCell::YRKLTJJYHCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  const double W = ui::Screen::main().bounds().width();
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  detailLabel_ = YRKLTUIUtil::createLabelWithFrame({8, 0, 170, 40}, "", JJYH::kText, gfx::Font::systemFont(11));
  detailLabel_->setTextAlignment(gfx::TextAlignment::Left);
  detailLabel_->setNumberOfLines(0);
  unitsLabel_ = YRKLTUIUtil::createLabelWithFrame({178, 0, 40, 40}, "", gfx::Color::fromRGB(111, 74, 22),
                                                  gfx::Font::systemFont(13));
  unitsLabel_->setTextAlignment(gfx::TextAlignment::Center);
  // The columns run 8 to 178, 178 to 218, and 218 to 8 points short of the right edge, hence W -
  // 226.
  bonusLabel_ = YRKLTUIUtil::createLabelWithFrame({218, 0, W - 226, 40}, "", JJYH::kText, gfx::Font::systemFont(13));
  bonusLabel_->setTextAlignment(gfx::TextAlignment::Center);
  bottom_ = YRKLTUIUtil::horizonLineSeparatorWithFrame({0, 39, W, 1}, gfx::Color::fromRGB(224, 187, 137));
  for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{detailLabel_, unitsLabel_, bonusLabel_, bottom_})
    contentView()->addSubview(v);
}

std::vector<std::string> YRKLTJJYHCell::initMatchesWithOptimizationMatchItems(const std::vector<std::shared_ptr<YRKLTJJYHBet>>& bets,
                                                                              int64_t gameTypeId) {
  std::vector<std::string> out;
  for (const auto& bet : bets) {
    if (!bet) continue;
    // A lone option is wrapped in an array so that one loop serves both shapes; entries that are
    // neither text nor number are skipped.
    const fnd::Value options = bet->betOption.isArray() ? bet->betOption : fnd::Value::array({bet->betOption});
    for (const auto& o : options.items()) {
      if (!o.isString() && !o.isNumber()) continue;
      // With game type 127, match "周四001" and option "3&128" give "[周四001,3]".
      out.push_back("[" + bet->orderNumberName + "," +
                    YRKLTSportsLotteryOptimizeEntity::optionLabel(JSONFormatFunc::formatJsonValue(o), gameTypeId) + "]");
    }
  }
  return out;
}

double YRKLTJJYHCell::heightForOptimizeDetailCell(const std::vector<std::string>& matches) {
  // The pass name is left empty, so the height follows from the option texts alone: 40 for one
  // text, 55 for three.
  return YRKLTSportsLotteryOptimizeDetailCell::heightForOptimizeDetailCell(*JJYH::entityOf("", matches));
}

// Odds 1.50, 2.0 and 3.00 with a beiShu of 4 give 9 × 4 × 2 = 72. Several odds within one bet are
// multiplied too, not added. A nil list leaves the product alone, so a line without odds gives
// beiShu × 2.
double YRKLTJJYHCell::bonusOf(const YRKLTJJYHData& line) {
  double product = 1;
  if (line.bet)
    for (const auto& bet : *line.bet) {
      if (!bet) continue;
      if (bet->spList.isArray())
        for (const auto& sp : bet->spList.items()) product *= JJYH::number(sp);
      else if (!bet->spList.isNil())
        product *= JJYH::number(bet->spList);
    }
  return product * static_cast<double>(line.beiShu) * 2;
}

void YRKLTJJYHCell::update(const std::shared_ptr<YRKLTJJYHData>& line, int64_t gameTypeId) {
  // Compared by pointer, so a new game type for the line already shown does not rebuild its texts.
  if (!line || line == line_) return;
  line_ = line;
  // Has to come before the height and the detail text, which both read curMatches_.
  curMatches_ = line->bet ? initMatchesWithOptimizationMatchItems(*line->bet, gameTypeId) : std::vector<std::string>{};
  const double H = heightForOptimizeDetailCell(curMatches_);
  for (const auto& label : {detailLabel_, unitsLabel_, bonusLabel_}) {
    gfx::Rect f = label->frame();
    label->setFrame({f.x(), f.y(), f.width(), H});
  }
  gfx::Rect f = bottom_->frame();
  bottom_->setFrame({f.x(), H - 1, f.width(), f.height()});
  detailLabel_->setText(YRKLTSportsLotteryOptimizeDetailCell::calculateStr(*JJYH::entityOf(line->ggType, curMatches_)));
  unitsLabel_->setText(std::to_string(line->beiShu));
  const double bonus = bonusOf(*line);
  bonusLabel_->setText(fnd::format("%.2f", bonus));
  // Set on each update, so a reused row returns to size 13 after a bonus above 100000000 had
  // shrunk it to 12.
  bonusLabel_->setFont(gfx::Font::systemFont(bonus > 100000000 ? 12 : 13));
}

}  // namespace yrk
