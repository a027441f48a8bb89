#include "YRKLevel2PageStandIns.h"

#include "CMBaseMinuteRightView.h"
#include "Graphics/Context.h"
#include "NumberFormat.h"

namespace yrk {

NewTitleViewStandIn::NewTitleViewStandIn()
    : ui::View(gfx::Rect{0, 0, 160, 44}),
      nameLabel_(std::make_shared<ui::Label>(gfx::Rect{0, 4, 160, 22})),
      codeLabel_(std::make_shared<ui::Label>(gfx::Rect{0, 26, 160, 14})) {
  for (const auto& [label, size] : {std::pair{nameLabel_, 16.0}, std::pair{codeLabel_, 11.0}}) {
    label->setFont(gfx::Font::systemFont(size));
    label->setTextColor(CMMinuteRightColors::color(203));
    label->setTextAlignment(gfx::TextAlignment::Center);
    addSubview(label);
  }
}

void NewTitleViewStandIn::setTitleText(const std::string& name, const std::string& code) {
  nameLabel_->setText(name);
  codeLabel_->setText(code);
}

CMStockPriceInfoViewStandIn::CMStockPriceInfoViewStandIn(const gfx::Rect& frame, bool needAction)
    : ui::View(frame), needAction_(needAction) {
  setBackgroundColor(gfx::Color::clear());
}

void CMStockPriceInfoViewStandIn::setData(std::shared_ptr<YRKDrawingStockPriceInfoModel> data) {
  data_ = std::move(data);
  setNeedsDisplay();
}

void CMStockPriceInfoViewStandIn::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  namespace NF = NumberFormat;
  using namespace CMMinuteRightColors;
  static const YRKDrawingStockPriceInfoModel kEmpty;
  const YRKDrawingStockPriceInfoModel& m = data_ ? *data_ : kEmpty;
  const double W = rect.width(), H = rect.height();
  const gfx::Color priceColor = color(priceColorID(m.price(), m.lastClose()));
  CMMinuteRightText::draw(ctx, NF::format_stringNoZeroWithFloatValuePrecision(m.price(), m.precesion()),
                          {10, 0, W * 0.4 - 10, H * 0.62}, gfx::Font::boldSystemFont(24), priceColor,
                          gfx::TextAlignment::Left);
  const std::string change = CMMinuteRightText::changeText(m.price(), m.lastClose(), m.precesion(), "  ");
  CMMinuteRightText::draw(ctx, change, {10, H * 0.58, W * 0.4 - 10, H * 0.42}, gfx::Font::systemFont(12), priceColor,
                          gfx::TextAlignment::Left);
  const gfx::Font font = gfx::Font::systemFont(12);
  const double x = W * 0.4, cw = (W - x - 10) / 3;
  const struct {
    const char* label;
    std::string value;
    uint32_t colorID;
  } cells[] = {
      {"最高", NF::format_stringNoZeroWithFloatValuePrecision(m.high(), m.precesion()), priceColorID(m.high(), m.lastClose())},
      {"最低", NF::format_stringNoZeroWithFloatValuePrecision(m.low(), m.precesion()), priceColorID(m.low(), m.lastClose())},
      {"成交量", NF::format_stringWithVolume(m.volume()), 40303},
  };
  for (int i = 0; i < 3; ++i) {
    CMMinuteRightText::draw(ctx, cells[i].label, {x + i * cw, 2, cw, H / 2 - 2}, font, color(40404),
                            gfx::TextAlignment::Center);
    CMMinuteRightText::draw(ctx, cells[i].value, {x + i * cw, H / 2, cw, H / 2 - 2}, font, color(cells[i].colorID),
                            gfx::TextAlignment::Center);
  }
  ctx.setStrokeColor(color(417));
  ctx.setLineWidth(1);
  ctx.beginPath();
  ctx.moveTo(0, H - 0.5);
  ctx.lineTo(W, H - 0.5);
  ctx.strokePath();
}

bool CMPopTypeMenuStandIn::isExist() {
  const bool was = shown_;
  shown_ = false;
  return was;
}

void CMPopTypeMenuStandIn::chooseEntry(int64_t index, const std::string& title) {
  shown_ = false;
  auto d = delegate();
  if (!d) return;
  if (d->popMenuItemClick(index, title)) return;
  if (title == "刷新") {
    d->refreshCurrentData();
    return;
  }
  ownActions_.push_back(title + " " + d->getCodeString());
}

}  // namespace yrk
