/*
 * Draws the rows of the structured-fund position list: the record's eight figures, the column
 * titles above them and the action row that opens beneath a record. Figures come ready as text
 * from TradeStructuredFundModel, so the cell does no arithmetic of its own. The action row picks
 * its buttons from the kind contained in its reuse identifier, and each tap is passed on as a tag
 * through action().
 */
#include "WTStructuredFundCells.h"

#include "TradeStructuredFundModel.h"
#include "TradeArtwork.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"

namespace yrk {

std::string WTStructuredFundCellView::yieldOf(const fnd::Value& record) {
  return TradeStructuredFundModel::yieldOf(record);
}

// The record is kept even when the labels do not exist yet. nameLabel stands for all eight, so
// they have to be created together.
void WTStructuredFundCellView::setData(const fnd::Value& record) {
  data_ = record;
  if (!nameLabel) return;
  const auto figures = TradeStructuredFundModel::figuresOf(record);
  nameLabel->setText(figures.name);
  marketValueLabel->setText(figures.marketValue);
  waningLabel->setText(figures.profit);
  yieldsLabel->setText(figures.yield);
  positionLabel->setText(figures.holding);
  usableLabel->setText(figures.usable);
  costLabel->setText(figures.cost);
  priceLabel->setText(figures.price);
  // The profit decides the colour of the whole row, name and prices included.
  const gfx::Color colour = profitColor(figures.profit);
  for (const auto& label : {nameLabel, marketValueLabel, waningLabel, yieldsLabel, positionLabel, usableLabel, costLabel,
                            priceLabel})
    label->setTextColor(colour);
}

void WTStructuredFundHeadView::loadUIData(const gfx::Rect& frame) {
  setBackgroundColor(gfx::Color::white());
  setOpaque(true);
  const char* titles[] = {"名称/市值", "持仓/可用", "成本/现价", "盈亏/收益率"};
  // Four equal columns between margins of 20: a frame 320 wide gives (320 - 40) / 4 = 70, with
  // columns starting at 20, 90, 160 and 230.
  const double width = (frame.width() - 40) / 4;
  for (int i = 0; i < 4; ++i) {
    auto label = std::make_shared<ui::Label>(gfx::Rect{20 + i * width, 0, width, frame.height()});
    label->setText(titles[i]);
    label->setFont(gfx::Font::systemFont(12));
    label->setTextColor(gfx::Color::fromRGB(163, 163, 163));
    label->setTextAlignment(i == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right);
    addSubview(label);
  }
}

void WTStructuredFundExpandView::loadButtons() {
  const std::string id = reuseIdentifier();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // The kind may stand anywhere in the identifier, and one without a known kind gets type 0, the
  // Shenzhen parent's buttons. Cells with different buttons therefore need different identifiers.
  if (id.find("SSM") != std::string::npos) type_ = 0;
  else if (id.find("HSM") != std::string::npos) type_ = 1;
  else if (id.find("child") != std::string::npos) type_ = 2;
  else type_ = 0;

  struct Item {
    const char* title;
    int32_t tag;
    const char* icon;
  };
  const Item shanghai[] = {{"买入", 100, "QVbuy@2x.png"}, {"卖出", 101, "QVsell@2x.png"}, {"分拆", kSplit, "structuredFund_1@2x.png"}};
  const Item shenzhen[] = {{"申购", kSubscribe, "structuredFund_2@2x.png"},
                           {"赎回", kRedeem, "structuredFund_3@2x.png"},
                           {"分拆", kSplit, "structuredFund_1@2x.png"}};
  const Item child[] = {{"买入", 100, "QVbuy@2x.png"},
                        {"卖出", 101, "QVsell@2x.png"},
                        {"合并", kMerge, "structuredFund_0@2x.png"},
                        {"行情", 102, "QVsharing@2x.png"}};
  const Item* items = type_ == 1 ? shanghai : (type_ == 2 ? child : shenzhen);
  // Must match the length of the chosen array, since items is a bare pointer: four entries for a
  // child, three for either parent.
  const size_t count = type_ == 2 ? 4 : 3;
  const double W = ui::Screen::main().bounds().width();
  const double width = type_ == 0 ? W / 3 : W / 4;
  const double iconX = type_ == 0 ? 25 : 15;
  const double inset = type_ == 0 ? 15 : 20;
  auto* raw = this;
  for (size_t i = 0; i < count; ++i) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({static_cast<double>(i) * width, 0, width, kHeight});
    button->setBackgroundColor(gfx::Color::fromRGB(246, 246, 246));
    button->setTitle(items[i].title);
    button->setTitleColor(gfx::Color::black());
    button->titleLabel()->setFont(gfx::Font::systemFont(12));
    button->setTitleEdgeInsets({0, inset, 0, 0});
    button->setTag(items[i].tag);
    // The tag makes the identifier distinct within a row, for instance "StrFundAction100" for
    // "买入".
    button->setIdentifier(std::string("StrFundAction") + std::to_string(items[i].tag));
    auto icon = std::make_shared<ui::ImageView>(TradeArtwork::image(items[i].icon));
    icon->setFrame({iconX, 10, 20, 20});
    button->addSubview(icon);
    const int32_t t = items[i].tag;
    // The tag is captured by value because the item tables are local to this method. The cell is
    // captured as a plain pointer, as it holds the button through its content view and a shared
    // one would form a cycle; the button must not outlive the cell.
    button->addTarget([raw, t](ui::Control&, const ui::Event*) { raw->action(t); }, ui::ControlEvents::TouchUpInside);
    contentView()->addSubview(button);
  }
}

}  // namespace yrk
