/*
 * Turns a quote detail model into a card of labelled figures and draws it as two columns under a
 * title. The factory picks one of three card types, and the caller then hands over the model,
 * which is kept and triggers a redraw. Drawing asks the virtual rows() for the cells and derives
 * the row height from their count, so a subclass changes the card by overriding rows, gap and font
 * size rather than the drawing. A null model is replaced by an empty one, so the rows can be built
 * before data arrives. A tap on the close button fades out the superview and removes it together
 * with the card.
 */
#include "CMMinuteDetailView.h"

#include <cmath>

#include "CMPriceInfoFormat.h"
#include "Graphics/Context.h"
#include "NumberFormat.h"

namespace yrk {

namespace CMMinuteDetailView_detail {

namespace NF = NumberFormat;
namespace PF = CMPriceInfoFormat;
using Cell = CMMinuteDetailCell;

// The same colour drawRect gives the labels, so a cell using it shows label and value alike.
constexpr uint32_t kText = CMMinuteDetailView::kTextColorID;
constexpr uint32_t kFigure = 40303;

// The result refers either to the caller's model or to a static that lives for the whole program.
// In the first case it is valid only while the caller's pointer keeps the model alive; the row
// builders pass the card's own member.
const YRKDrawingStockDetailModel& orEmpty(const std::shared_ptr<YRKDrawingStockDetailModel>& m) {
  static const YRKDrawingStockDetailModel kEmpty;
  return m ? *m : kEmpty;
}

// Text and colour come from the same value and model, so without a previous close both fall back
// together: "--" in the flat colour.
Cell priceCell(const char* label, float value, const YRKDrawingStockDetailModel& m) {
  return {label, PF::price(value, m), PF::riseFallColorID(value, m)};
}

// PF::exchange leaves the percent sign off, so it is added here. PF::amplitude already ends in
// one, which is why the rows use that result as it is.
std::string exchangePercent(const YRKDrawingStockDetailModel& m) { return PF::exchange(m) + "%"; }

// A measure in percent with two decimals ("--%" for 0).
std::string percent(float value) { return PF::decimals(value, 2) + "%"; }

// Shares from a count in trading units.
int64_t shares(int64_t units, int16_t volumeUnit) { return units * int64_t{volumeUnit}; }

}  // namespace CMMinuteDetailView_detail

CMMinuteDetailView::CMMinuteDetailView(const gfx::Rect& frame) : CMBaseRootContainer(frame) {
  const double W = frame.width();
  // With a height of 16 at y 11 the picture sits in the middle of the 38 high title band (11 + 16
  // + 11).
  closeImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{W - kMargin - 16, 11, 16, 16});
  closeImageView_->setImage(CMPriceInfoFormat::image("market_detail_close"));
  addSubview(closeImageView_);
  // Added after the picture so that it lies on top of it and takes the tap; its 64 x 38 area is
  // far easier to hit than the 16 x 16 picture.
  closeButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  closeButton_->setFrame({W - 64, 0, 64, kTitleHeight});
  closeButton_->setBackgroundColor(gfx::Color::clear());
  // The card owns the button, so the handler captures a plain this; a shared pointer to the card
  // would form an ownership cycle.
  closeButton_->addTarget([this](ui::Control&, const ui::Event*) { dismiss(); }, ui::ControlEvents::TouchUpInside);
  addSubview(closeButton_);
}

std::shared_ptr<CMMinuteDetailView> CMMinuteDetailView::detailViewForInfoType(int32_t infoType,
                                                                              const gfx::Rect& frame) {
  std::shared_ptr<CMMinuteDetailView> card;
  if (infoType == 4)
    card = std::make_shared<CMMinuteIndexDetailView>(frame);
  else if (infoType == 9)
    card = std::make_shared<CMMinuteGradingFundDetailView>(frame);
  else
    card = std::make_shared<CMMinuteDetailView>(frame);
  // Set here and not in the constructor, so a card constructed directly has to be given its
  // background by its creator.
  card->setBackgroundColor(CMPriceInfoFormat::color(kBackgroundColorID));
  return card;
}

// Unlike setDetail, which only stores the model, this also asks for a redraw. Null is accepted and
// brings the card back to placeholders.
void CMMinuteDetailView::setContentData(std::shared_ptr<YRKDrawingStockDetailModel> detail) {
  detail_ = std::move(detail);
  redraw();
}

void CMMinuteDetailView::dismiss() {
  auto dimming = superview();
  if (!dimming) return;
  // Both blocks hold the view weakly, so a running fade does not keep it alive, and each does
  // nothing if it has gone in the meantime.
  std::weak_ptr<ui::View> weak = dimming;
  ui::View::animate(
      kFadeDuration, [weak] { if (auto v = weak.lock()) v->setAlpha(0); },
      [weak](bool) {
        if (auto v = weak.lock()) v->removeFromSuperview();
      });
}

// Both the stock card and the graded-fund card append their own rows to these seven, so a change
// here shows on both.
std::vector<CMMinuteDetailRow> CMMinuteDetailView::stockRows(uint32_t exchangeColorID) const {
  namespace d = CMMinuteDetailView_detail;
  namespace NF = NumberFormat;
  namespace PF = CMPriceInfoFormat;
  const YRKDrawingStockDetailModel& m = d::orEmpty(detail_);
  return {
      {d::priceCell("涨停", m.upStopPrice(), m), d::priceCell("跌停", m.downStopPrice(), m)},
      {{"量比", PF::decimals(m.ratio(), 2), d::kText}, {"均价", PF::price(m.average(), m), d::kText}},
      {{"换手", d::exchangePercent(m), exchangeColorID}, d::priceCell("今开", m.open(), m)},
      {{"振幅", PF::amplitude(m), d::kText}, d::priceCell("最高", m.high(), m)},
      {{"委比", PF::decimals(m.weibi() * 100, m.precesion()), PF::signColorID(m.weibi(), PF::kFlat)},
       d::priceCell("最低", m.low(), m)},
      {{"总手", NF::format_stringWithVolume(m.volume()), 40406}, {"外盘", NF::format_stringNoUnitWithVolume(m.buy()), 404}},
      {{"金额", NF::format_stringWithAmount(m.turnover()), d::kFigure},
       {"内盘", NF::format_stringNoUnitWithVolume(m.sell()), 407}},
  };
}

std::vector<CMMinuteDetailRow> CMMinuteDetailView::rows() const {
  namespace d = CMMinuteDetailView_detail;
  namespace NF = NumberFormat;
  namespace PF = CMPriceInfoFormat;
  const YRKDrawingStockDetailModel& m = d::orEmpty(detail_);
  auto rows = stockRows(40323);
  // Share counts arrive in trading units and are converted first; the amounts beside them are
  // formatted as they are.
  rows.push_back({{"流通股", NF::format_stringWithVolume(d::shares(m.circulationVolume(), m.volumeUnit())), d::kFigure},
                  {"流通值", NF::format_stringWithAmount(m.circulation()), d::kFigure}});
  rows.push_back({{"总股本", NF::format_stringWithVolume(d::shares(m.totalVolume(), m.volumeUnit())), d::kFigure},
                  {"总市值", NF::format_stringWithAmount(m.total()), d::kFigure}});
  rows.push_back({{"市盈率", PF::decimals(m.PERatio(), 2), d::kText}, {"市净率", PF::decimals(m.PBRatio(), 2), d::kText}});
  return rows;
}

std::vector<CMMinuteDetailRow> CMMinuteIndexDetailView::rows() const {
  namespace d = CMMinuteDetailView_detail;
  namespace NF = NumberFormat;
  namespace PF = CMPriceInfoFormat;
  const YRKDrawingStockDetailModel& m = d::orEmpty(detail());
  // Both change cells take the price's colour: 3010 against a close of 3000 gives 402 for each.
  const uint32_t priceColor = PF::riseFallColorID(m.price(), m);
  const bool known = PF::hasReference(m);
  const std::string change =
      known ? NF::format_stringForPriceChangeSignWithPrice(m.price(), m.lastClose(), 8, 2) : NF::kPlaceholder;
  const std::string changePercent =
      known ? NF::format_stringForPriceChangePercentWithPrice(m.price(), m.lastClose(), 8, m.precesion())
            : NF::kPlaceholder;
  return {
      {d::priceCell("最新", m.price(), m), d::priceCell("均价", m.average(), m)},
      {{"涨跌", change, priceColor}, {"涨幅", changePercent, priceColor}},
      {d::priceCell("今开", m.open(), m), {"昨收", PF::price(m.lastClose(), m), PF::kFlat}},
      {{"总手", NF::format_stringWithVolume(m.volume()), d::kText},
       {"现手", NF::format_stringWithVolume(m.curVolume()), d::kText}},
      {{"换手", d::exchangePercent(m), d::kText}, {"振幅", PF::amplitude(m), d::kText}},
      {{"总额", NF::format_stringWithAmount(m.turnover()), d::kFigure}, {"量比", PF::decimals(m.ratio(), 2), d::kText}},
      {{"总市值", NF::format_stringWithIndexVolume(m.total()), d::kFigure},
       {"流通", NF::format_stringWithIndexVolume(m.circulation()), d::kFigure}},
      {d::priceCell("最高", m.high(), m), d::priceCell("最低", m.low(), m)},
      {d::priceCell("涨停", m.upStopPrice(), m), d::priceCell("跌停", m.downStopPrice(), m)},
  };
}

std::vector<CMMinuteDetailRow> CMMinuteGradingFundDetailView::rows() const {
  namespace d = CMMinuteDetailView_detail;
  namespace PF = CMPriceInfoFormat;
  // The cast gives null for a missing model and for one of another type. Only the three fund rows
  // then show placeholders, while stockRows still reads the plain model.
  const auto fund = std::dynamic_pointer_cast<YRKDrawingGradingFundDetailModel>(detail());
  static const YRKDrawingGradingFundDetailModel kEmpty;
  const YRKDrawingGradingFundDetailModel& f = fund ? *fund : kEmpty;
  // Colours by presence, not by sign: a non-zero figure gets the given colour, a zero stays in the
  // text colour.
  const auto nonZero = [](float v, uint32_t id) { return v != 0 ? id : d::kText; };
  auto rows = stockRows(d::kFigure);
  rows.push_back({{"整体溢价", d::percent(f.premium()), PF::signColorID(f.premium(), d::kText)},
                  {"母基估值", PF::decimals(f.baseNet(), 4), d::kText}});
  rows.push_back({{"价格杠杆", PF::decimals(f.priceLever(), 3), d::kText},
                  {"上折需涨", d::percent(f.discount()), nonZero(f.discount(), PF::kRise)}});
  rows.push_back({{"隐含收益", d::percent(f.impliedIncome()), nonZero(f.impliedIncome(), PF::kRise)},
                  {"下折需跌", d::percent(std::fabs(f.foldDown())), nonZero(f.foldDown(), PF::kFall)}});
  return rows;
}

// Calls the virtual rows(), so an override must return at least one row. A stock card 473 high
// gives (473 - 38 - 5) / 10 = 43.
double CMMinuteDetailView::rowHeight(const gfx::Rect& rect) const {
  return (rect.height() - kTitleHeight - 5) / double(rows().size());
}

// At width 300 and gap 36 a column is (300 - 16 - 36) / 2 = 124 wide; the right one starts at 8 +
// 124 + 36 = 168 and ends at 292, one margin from the edge.
double CMMinuteDetailView::columnWidth(const gfx::Rect& rect) const {
  return (rect.width() - 2 * kMargin - columnGap()) / 2;
}

double CMMinuteDetailView::rightColumnX(const gfx::Rect& rect) const {
  return rect.minX() + kMargin + columnWidth(rect) + columnGap();
}

void CMMinuteDetailView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  namespace PF = CMPriceInfoFormat;
  CMBaseRootContainer::drawRect(ctx, rect);
  ctx.save();
  const gfx::Color text = PF::color(kTextColorID);
  PF::drawCentred(ctx, "行情数据", {0, 0, rect.width(), kTitleHeight}, gfx::Font::systemFont(16), text,
                  gfx::TextAlignment::Center);
  ctx.setStrokeColor(PF::color(kLineColorID));
  ctx.setLineWidth(1);
  ctx.beginPath();
  // The half point makes the one-point stroke fill 38 to 39 exactly; the extra 1 in the row origin
  // below starts the rows beneath it.
  ctx.moveTo(rect.minX() + kMargin, kTitleHeight + 0.5);
  ctx.lineTo(rect.maxX() - kMargin, kTitleHeight + 0.5);
  ctx.strokePath();

  const auto all = rows();
  const double rh = rowHeight(rect), cw = columnWidth(rect);
  const double xs[] = {rect.minX() + kMargin, rightColumnX(rect)};
  const gfx::Font font = gfx::Font::systemFont(rowFontSize());
  for (size_t i = 0; i < all.size(); ++i) {
    const double y = rect.minY() + 1 + kTitleHeight + double(i) * rh;
    const CMMinuteDetailCell* cells[] = {&all[i].left, &all[i].right};
    for (int c = 0; c < 2; ++c) {
      // Label and value share one rectangle, aligned to opposite sides, so the column must be wide
      // enough for both.
      const gfx::Rect cell{xs[c], y, cw, rh};
      PF::drawCentred(ctx, cells[c]->label, cell, font, text, gfx::TextAlignment::Left);
      PF::drawCentred(ctx, cells[c]->value, cell, font, PF::color(cells[c]->colorID), gfx::TextAlignment::Right);
    }
  }
  ctx.restore();
}

}  // namespace yrk
