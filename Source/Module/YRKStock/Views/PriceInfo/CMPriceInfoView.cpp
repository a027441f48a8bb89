/*
 * Draws a stock's price block along two separate paths. The latest price and its change sit in two
 * text layers that updateWithPrice refreshes at once, while the quote fields on the right are
 * painted by drawRect from the cells gridCells builds. Both paths read data_, so updateAll stores
 * the model first, then fills the layers and asks for a redraw. type_ decides the split between
 * left and right: resize and drawRect both take it from leftWidth, which keeps the layers, the
 * button and the painted grid in line.
 */
#include "CMPriceInfoView.h"

#include <cmath>

#include "CMPriceInfoFormat.h"
#include "Graphics/Context.h"
#include "NSString+Util.h"
#include "NumberFormat.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace CMPriceInfoView_detail {

namespace NF = NumberFormat;
namespace PF = CMPriceInfoFormat;

// Makes a centred layer with no text or colour yet; updateWithPrice supplies both. The scale is
// taken from the main screen when the layer is made, so that text is rasterised at its pixel
// density.
std::shared_ptr<ui::TextLayer> textLayer(double size) {
  auto layer = std::make_shared<ui::TextLayer>();
  layer->setFont(gfx::Font::systemFont(size));
  layer->setFontSize(size);
  layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  layer->setContentsScale(ui::Screen::main().scale());
  return layer;
}

// The sign is appended to whatever PF::exchange returns, so a placeholder text gets it too.
std::string rate(const YRKDrawingStockDetailModel& m) { return PF::exchange(m) + "%"; }

}  // namespace CMPriceInfoView_detail

// The arrow is added after the button and so lies above it. Its place comes from the frame passed
// in here, as resize moves just the two layers and the button. The closing resize needs the layers
// and the button to exist already.
CMPriceInfoView::CMPriceInfoView(const gfx::Rect& frame) : ui::View(frame) {
  namespace d = CMPriceInfoView_detail;
  priceLayer_ = d::textLayer(32);
  priceChangeLayer_ = d::textLayer(16);
  layer()->addSublayer(priceLayer_);
  layer()->addSublayer(priceChangeLayer_);

  detailBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  detailBtn_->addTarget([this](ui::Control&, const ui::Event*) { showDetail(); }, ui::ControlEvents::TouchUpInside);
  addSubview(detailBtn_);

  const double W = frame.width(), H = frame.height();
  imgView_ = std::make_shared<ui::ImageView>(gfx::Rect{W - 20, (H - 15) / 2, 15, 15});
  imgView_->setImage(CMPriceInfoFormat::image("finance_arrow"));
  addSubview(imgView_);
  resize();
}

// The left layers and the button move at once; the grid takes up the new fields and columns the
// next time drawRect runs.
void CMPriceInfoView::setType(int32_t type) {
  type_ = type;
  resize();
}

void CMPriceInfoView::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  resize();
}

double CMPriceInfoView::ratioOfWidthWithType(int32_t type) {
  static constexpr double kRatios[] = {0.4, 0.382, 0.382, 0.5, 0.5, 0.5, 0.425, 0.382, 0.382, 0.45};
  // The table starts at type 1, so type 7 reads kRatios[6], which is 0.425. The range test comes
  // first and keeps 0 and negative types from indexing the array.
  return type >= 1 && type <= 10 ? kRatios[type - 1] : 0.382;
}

int64_t CMPriceInfoView::columnWithType(int32_t type) { return type == 4 || type == 5 || type == 6 ? 2 : 3; }

// Rounding up puts the split on a whole point: a width of 375 with type 0 gives 143.25, so 144.
double CMPriceInfoView::leftWidth(double width, int32_t type) { return std::ceil(width * ratioOfWidthWithType(type)); }

void CMPriceInfoView::resize() {
  // Before construction finished (setFrame from the base) there is nothing to place.
  if (!detailBtn_) return;
  const double W = bounds().width(), H = bounds().height();
  const double L = leftWidth(W, type_);
  priceLayer_->setFrame({0, 5, L, 45});
  // The two layers overlap by 3 points, since the price layer runs from 5 to 50 and this one
  // starts at 47. In a block 70 high it is 23 high.
  priceChangeLayer_->setFrame({0, 47, L, H - 47});
  detailBtn_->setFrame({L, 0, W - L, H});
}

// The model's own price goes back through updateWithPrice, which leaves its value as it was and
// reuses the same formatting. The redraw is asked for here because updateWithPrice does not touch
// the painted grid.
void CMPriceInfoView::updateAll(std::shared_ptr<YRKDrawingStockDetailModel> model) {
  data_ = std::move(model);
  updateWithPrice(data_ ? data_->price() : 0);
  setNeedsDisplay();
}

// While no model is held the argument is not shown: the texts come from kEmpty instead.
void CMPriceInfoView::updateWithPrice(float price) {
  namespace PF = CMPriceInfoFormat;
  static const YRKDrawingStockDetailModel kEmpty;
  // The write has to precede the formatting, because PF::change and PF::changePercent take the
  // price from the model and not from the argument.
  if (data_) data_->setPrice(price);
  const YRKDrawingStockDetailModel& m = data_ ? *data_ : kEmpty;
  const gfx::Color c = PF::color(PF::riseFallColorID(m.price(), m));
  priceLayer_->setForegroundColor(c);
  priceChangeLayer_->setForegroundColor(c);
  priceLayer_->setString(PF::price(m.price(), m));
  priceChangeLayer_->setString(PF::change(m) + "  " + PF::changePercent(m));
}

void CMPriceInfoView::showDetail() {
  // delegate() locks a weak pointer. The local copy keeps the delegate alive during the call, and
  // once it is gone a tap does nothing.
  if (auto d = delegate()) d->infoViewShowDetail(*this);
}

void CMPriceInfoView::updateTheme() {
  imgView_->setImage(CMPriceInfoFormat::image("finance_arrow"));
  // The grid and the bottom line look up their colours inside drawRect, so a redraw is enough to
  // bring them to the new theme.
  setNeedsDisplay();
}

// Needs no view, just a type and a model. The cells come out row by row, each with its own row and
// column, so the caller can place them without knowing the type.
std::vector<CMPriceInfoCell> CMPriceInfoView::gridCells(int32_t type, const YRKDrawingStockDetailModel* model) {
  namespace d = CMPriceInfoView_detail;
  namespace NF = NumberFormat;
  namespace PF = CMPriceInfoFormat;
  static const YRKDrawingStockDetailModel kEmpty;
  const YRKDrawingStockDetailModel& m = model ? *model : kEmpty;
  const std::string high = PF::price(m.high(), m), low = PF::price(m.low(), m), open = PF::price(m.open(), m);
  const std::string average = PF::price(m.average(), m), lastClose = PF::price(m.lastClose(), m);
  const std::string volume = NF::format_stringWithVolume(m.volume());
  using Row = std::vector<std::pair<const char*, std::string>>;
  Row top, bottom;
  switch (type) {
    case 0:
    case 9:
    case 10:
      top = {{"总手：", volume}, {"市值：", NF::format_stringWithAmount(m.total())}, {"最高：", high}};
      bottom = {{"换手：", d::rate(m)}, {"量比：", PF::decimals(m.ratio(), 2)}, {"最低：", low}};
      break;
    case 1:
    case 2:
      top = {{"最高：", high}, {"今开：", open}, {"均价：", average}};
      bottom = {{"最低：", low}, {"昨收：", lastClose}, {"振幅：", PF::amplitude(m)}};
      break;
    case 3:
      top = {{"最高：", high}, {"今开：", open}, {"均价：", average}};
      // This row is one field short. The loop below runs over the actual fields, so type 3 yields
      // five cells and the third column of the lower row stays blank.
      bottom = {{"最低：", low}, {"昨收：", lastClose}};
      break;
    case 4:
      // Type 4 formats total and circulation with format_stringWithIndexVolume, whereas type 0
      // passes the same total to format_stringWithAmount.
      top = {{"成交额：", NF::format_stringWithAmount(m.turnover())},
             {"市值：", NF::format_stringWithIndexVolume(m.total())}};
      bottom = {{"成交量：", volume}, {"流通：", NF::format_stringWithIndexVolume(m.circulation())}};
      break;
    case 5:
      top = {{"今开：", open}, {"最高：", high}};
      bottom = {{"昨收：", lastClose}, {"最低：", low}};
      break;
    case 6:
      top = {{"今开：", open}, {"成交额：", NF::format_stringWithAmount(m.turnover())}};
      bottom = {{"昨收：", lastClose}, {"成交量：", volume}};
      break;
    case 7:
      top = {{"最高：", high}, {"今开：", open}, {"金额：", NF::format_stringWithAmount(m.amount())}};
      bottom = {{"最低：", low}, {"昨收：", lastClose}, {"换手：", d::rate(m)}};
      break;
    case 8:
      top = {{"最高：", high}, {"今开：", open}, {"总手：", volume}};
      bottom = {{"最低：", low}, {"昨收：", lastClose}, {"换手：", d::rate(m)}};
      break;
    default:
      return {};
  }
  std::vector<CMPriceInfoCell> cells;
  for (int row = 0; row < 2; ++row) {
    const Row& fields = row == 0 ? top : bottom;
    for (size_t column = 0; column < fields.size(); ++column)
      cells.push_back({row, int(column), fields[column].first, fields[column].second});
  }
  return cells;
}

void CMPriceInfoView::drawRect(gfx::Context& ctx, const gfx::Rect& r) {
  ui::View::drawRect(ctx, r);
  namespace PF = CMPriceInfoFormat;
  const double W = r.width(), H = r.height();
  const double L = leftWidth(W, type_);
  // The last 15 points on the right stay free of columns. At 375 wide with type 0, L is 144 and
  // each column is (375 - 144 - 15) / 3 = 72, so column 2 runs from 288 to 360.
  const double cw = (W - L - 15) / double(columnWithType(type_));
  const double rh = (H - 10) / 4;
  // At a height of 70, rh is 15: labels start at 5 and 38, values at 20 and 53, and the lowest
  // value ends at 68, just above the line.
  const double labelY[] = {5, 2 * rh + 8}, valueY[] = {5 + rh, 3 * rh + 8};
  const gfx::Font labelFont = gfx::Font::systemFont(12), valueFont = gfx::Font::systemFont(13);
  const gfx::Color labelColor = PF::color(kLabelColorID), valueColor = PF::color(kValueColorID);
  for (const auto& cell : gridCells(type_, data_.get())) {
    const double x = r.minX() + L + cell.column * cw;
    NSString_Adaptor::adaptorDrawInRect(ctx, cell.label, {x, r.minY() + labelY[cell.row], cw, rh}, labelFont,
                                        labelColor);
    NSString_Adaptor::adaptorDrawInRect(ctx, cell.value, {x, r.minY() + valueY[cell.row], cw, rh}, valueFont,
                                        valueColor);
  }
  ctx.setStrokeColor(PF::color(kLineColorID));
  ctx.setLineWidth(1);
  ctx.beginPath();
  // A stroke 1 wide is centred on its path, so half a point up it fills exactly the last point row
  // inside r.
  ctx.moveTo(r.minX(), r.maxY() - 0.5);
  ctx.lineTo(r.maxX(), r.maxY() - 0.5);
  ctx.strokePath();
}

}  // namespace yrk
