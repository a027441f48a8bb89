/*
 * Shows one line of a bet breakdown in three columns: the option texts, the number of units and
 * the bonus, with a separator below. The option texts are broken into lines by one layout
 * function, which supplies both the text and the count of breaks, so the row height always follows
 * the text it has to hold. The table gets its rows from titleRow and lineRow, which reuse cells
 * when they can.
 */
#include "YRKLTSportsLotteryOptimizeDetailCell.h"

#include "Foundation/Text.h"
#include "UIKit/Screen.h"
#include "UIKit/TextLayer.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryOptimizeDetailCell_detail {

constexpr gfx::Color kText = gfx::Color::fromRGB(75, 75, 75);

bool isOther(const std::string& text) {
  return text.find("胜其它") != std::string::npos || text.find("平其它") != std::string::npos ||
         text.find("负其它") != std::string::npos;
}

// The option texts laid out: the text and the line breaks between them.
std::pair<std::string, int64_t> layout(const std::vector<std::string>& texts) {
  // Puts two texts on a line and joins them with "×", which opens the new line after a break: A,
  // B, C become "A×B", then "×C", with one break. A text that isOther accepts gets a line to
  // itself, so A, 胜其它, B become three lines with two breaks.
  std::string out;
  int64_t breaks = 0, onLine = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    const bool last = i + 1 == texts.size();
    const std::string& t = texts[i];
    if (isOther(t)) {
      // Closes a half-filled line first. After a full line onLine is 0 and the break is already
      // there, so none is added twice.
      if (onLine > 0) {
        out += "\n";
        ++breaks;
      }
      if (i > 0) out += "×";
      out += t;
      onLine = 0;
      // No break follows the last text, which keeps the count equal to the extra lines.
      if (!last) {
        out += "\n";
        ++breaks;
      }
      continue;
    }
    if (i > 0) out += "×";
    out += t;
    if (++onLine == 2) {
      onLine = 0;
      if (!last) {
        out += "\n";
        ++breaks;
      }
    }
  }
  return {out, breaks};
}

}  // namespace YRKLTSportsLotteryOptimizeDetailCell_detail

namespace LTOD = YRKLTSportsLotteryOptimizeDetailCell_detail;

YRKLTSportsLotteryOptimizeDetailCell::YRKLTSportsLotteryOptimizeDetailCell(ui::TableViewCellStyle style,
                                                                           const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  const double W = ui::Screen::main().bounds().width();
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  // The columns adjoin: 8 + 170 = 178 and 178 + 40 = 218. The bonus takes the rest up to 8 points
  // from the right edge, 94 points on a screen 320 wide.
  detailLabel_ = YRKLTUIUtil::createLabelWithFrame({8, 0, 170, 40}, "", LTOD::kText, gfx::Font::systemFont(11));
  detailLabel_->setTextAlignment(gfx::TextAlignment::Left);
  // Zero lifts the line limit, which the texts with breaks from calculateStr rely on.
  detailLabel_->setNumberOfLines(0);
  unitsLabel_ = YRKLTUIUtil::createLabelWithFrame({178, 0, 40, 40}, "", gfx::Color::fromRGB(111, 74, 22),
                                                  gfx::Font::systemFont(13));
  unitsLabel_->setTextAlignment(gfx::TextAlignment::Center);
  bonusLabel_ = YRKLTUIUtil::createLabelWithFrame({218, 0, W - 226, 40}, "", LTOD::kText, gfx::Font::systemFont(13));
  bonusLabel_->setTextAlignment(gfx::TextAlignment::Right);
  contentView()->addSubview(detailLabel_);
  contentView()->addSubview(unitsLabel_);
  contentView()->addSubview(bonusLabel_);
  line_ = YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, 39, W, 1});
  contentView()->layer()->addSublayer(line_);
}

std::string YRKLTSportsLotteryOptimizeDetailCell::calculateStr(const YRKLTSportsLotteryOptimizeEntity& entity) {
  std::string out = entity.passModeName;
  // This break is not part of the count from layout: the base height of 40 already covers the name
  // and the first line of options.
  if (!entity.matches.empty()) out += "\n" + LTOD::layout(entity.matches).first;
  return out;
}

int64_t YRKLTSportsLotteryOptimizeDetailCell::getAdditionLineNumber(const YRKLTSportsLotteryOptimizeEntity& entity) {
  return entity.matches.size() < 2 ? 0 : LTOD::layout(entity.matches).second;
}

double YRKLTSportsLotteryOptimizeDetailCell::heightForOptimizeDetailCell(const YRKLTSportsLotteryOptimizeEntity& entity) {
  // Each further option line adds 15 points, so three plain texts with one break give 55. A table
  // must use this height for the row, because setEntity sizes the labels by it.
  return 40 + 15 * static_cast<double>(getAdditionLineNumber(entity));
}

void YRKLTSportsLotteryOptimizeDetailCell::setEntity(const YRKLTOptimizeEntityPtr& entity) {
  // Null and the item already shown are ignored, so an item changed in place is not redrawn.
  if (!entity || entity == entity_) return;
  entity_ = entity;
  const double H = heightForOptimizeDetailCell(*entity);
  // Only the height changes. It is set on every new binding, so a reused tall cell shrinks again
  // for a short entry.
  for (const auto& label : {detailLabel_, unitsLabel_, bonusLabel_}) {
    gfx::Rect f = label->frame();
    label->setFrame({f.x(), f.y(), f.width(), H});
  }
  gfx::Rect f = line_->frame();
  line_->setFrame({f.x(), H - 1, f.width(), f.height()});
  detailLabel_->setText(calculateStr(*entity));
  unitsLabel_->setText(std::to_string(entity->note));
  bonusLabel_->setText(fnd::format("%.2f", static_cast<double>(entity->bonus)));
  // The size is set in both cases, so a reused cell returns to 13 after a bonus above 100000000;
  // exactly that amount still uses 13.
  bonusLabel_->setFont(gfx::Font::systemFont(entity->bonus > 100000000 ? 12 : 13));
}

ui::TableViewCellPtr YRKLTSportsLotteryOptimizeDetailCell::titleRow(ui::TableView& table, double width, double labelHeight) {
  auto cell = table.dequeueReusableCellWithIdentifier("OptimizeDetailTitle");
  // A reused title row already has its layers; adding them again would stack the titles. It also
  // keeps the width and label height it was built with.
  if (cell) return cell;
  cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "OptimizeDetailTitle");
  cell->setBackgroundColor(gfx::Color::fromRGB(247, 219, 175));
  cell->contentView()->setBackgroundColor(gfx::Color::fromRGB(247, 219, 175));
  const gfx::Color text = gfx::Color::fromRGB(75, 75, 75);
  // The same horizontal positions as the columns in the constructor, so titles and values line up
  // when width is the screen's width.
  const std::pair<const char*, gfx::Rect> titles[] = {{"单注", {8, 5, 170, labelHeight}},
                                                      {"注数", {178, 5, 40, labelHeight}},
                                                      {"理论奖金", {218, 5, width - 226, labelHeight}}};
  for (const auto& [title, frame] : titles) {
    auto layer = YRKLTUIUtil::createTextLayerWithFrame(frame, title, 14, text);
    layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
    cell->contentView()->layer()->addSublayer(layer);
  }
  return cell;
}

std::shared_ptr<YRKLTSportsLotteryOptimizeDetailCell> YRKLTSportsLotteryOptimizeDetailCell::lineRow(
    ui::TableView& table, gfx::Color ground, const YRKLTOptimizeEntityPtr& entity) {
  auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryOptimizeDetailCell>(
      table.dequeueReusableCellWithIdentifier("OptimizeDetailCell"));
  if (!cell) {
    cell = std::make_shared<YRKLTSportsLotteryOptimizeDetailCell>(ui::TableViewCellStyle::Default, "OptimizeDetailCell");
    // Painted once, when the cell is created; a reused cell keeps the ground it was given then.
    cell->setBackgroundColor(ground);
    cell->contentView()->setBackgroundColor(ground);
  }
  if (entity) cell->setEntity(entity);
  return cell;
}

}  // namespace yrk
