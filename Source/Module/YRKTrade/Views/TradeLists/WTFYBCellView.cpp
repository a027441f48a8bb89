/*
 * Draws the cash product's movement rows. loadContentView creates the picture and the labels, and
 * setData, which needs them, rewrites them all from each record. The business name alone decides
 * the direction, and with it the wording, sign, colour and picture change together.
 */
#include "WTFYBCellView.h"

#include "CMMatrixCellView.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_fyb_cell_view {

constexpr gfx::Color kBlue = gfx::Color::fromRGB(53, 114, 241);
constexpr gfx::Color kLightGrey = gfx::Color::fromRGB(163, 163, 163);

std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }

}  // namespace wt_fyb_cell_view

namespace wfc = wt_fyb_cell_view;

void WTFYBHeadView::loadUIData(const gfx::Rect&) {
  setAlpha(1);
  setBackgroundColor(gfx::Color::white());
}

void WTFYBCellView::loadContentView() {
  const double w = (ui::Screen::main().bounds().width() - 30) / 4;
  const double h = WTPositionListView::kRowHeight;
  auto& content = *contentView();
  _buySellImg = std::make_shared<ui::ImageView>(gfx::Rect{5, (h - 15) / 2, 15, 15});
  _buySellImg->setBackgroundColor(gfx::Color::clear());
  content.addSubview(_buySellImg);
  auto make = [&](const gfx::Rect& frame, double size, gfx::TextAlignment alignment, const char* identifier) {
    auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), gfx::Color::black(), {}, alignment);
    l->setAdjustsFontSizeToFitWidth(true);
    l->setIdentifier(identifier);
    content.addSubview(l);
    return l;
  };
  _transferTypeLabel = make({25, 4, w, h / 2}, 15, gfx::TextAlignment::Left, "FYBRowKind");
  _DealTimeLabel = make({25, h / 2, 2 * w, h / 2}, 12, gfx::TextAlignment::Left, "FYBRowTime");
  // The amount sits as low as the kind does, so that it reads level with the two lines' middle.
  _AssetsLabel = make({2 * w + 20, 4, 2 * w, h}, 16, gfx::TextAlignment::Right, "FYBRowAmount");
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  addTapGesture();
}

void WTFYBCellView::setData(const fnd::Value& record) {
  data_ = record;
  const std::string name = wfc::text(record, "1027"), amount = wfc::text(record, "1093");
  // These starting values serve a name with neither word; each branch below replaces all of them,
  // so no mixed state can arise.
  std::string kind = name, shown = amount, picture;
  gfx::Color colour = gfx::Color::black();
  // The word may stand anywhere in the name, so longer business names match too, and an amount of
  // 100.00 becomes +100.00. This test comes first and wins if a name holds both words.
  if (name.find("申购") != std::string::npos) {
    kind = "转入";
    picture = "fybBuy.png";
    shown = "+" + amount;
    colour = matrixThemeColor(402);
  } else if (name.find("赎回") != std::string::npos) {
    kind = "转出";
    picture = "fybSell.png";
    shown = "-" + amount;
    colour = wfc::kBlue;
  }
  _buySellImg->setImage(picture.empty() ? gfx::Image() : TradeArtwork::image(picture));
  _transferTypeLabel->setText(kind);
  _transferTypeLabel->setTextColor(gfx::Color::black());
  // The two spaces are added even when a field is empty, so a record without 1038 shows its time
  // slightly indented.
  _DealTimeLabel->setText(wfc::text(record, "1038") + "  " + wfc::text(record, "1039"));
  _DealTimeLabel->setTextColor(wfc::kLightGrey);
  _AssetsLabel->setText(shown);
  _AssetsLabel->setTextColor(colour);
}

}  // namespace yrk
