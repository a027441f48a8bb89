/*
 * Builds the title once, then updates it from three separate inputs: the frame, the name with its
 * code, and the quote. The columns come from the widths of fixed sample strings, so a new price
 * moves nothing; the arrow alone depends on the name, and setTitleText moves it. The last model is
 * kept, which lets updateTheme recolour the figures by running the quote update again. Taps and
 * stock steps go to a weakly held delegate and are dropped once it is gone.
 */
#include "CMStockTitleView.h"

#include <algorithm>
#include <numbers>

#include "CommonDrawFunc.h"
#include "Foundation/Bundle.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "NumberFormat.h"
#include "StockTitleColors.h"
#include "StockTitleLineLabel.h"
#include "YRKAppContext.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace CMStockTitleView_detail {

constexpr gfx::Color kCodeGrey = gfx::Color::fromRGB(130, 135, 143);
constexpr gfx::Color kFlagBorder = gfx::Color::fromRGB(255, 162, 0);

double textWidth(const char* text, const gfx::Font& font) { return gfx::measureText(text, font).width; }

std::shared_ptr<ui::Label> label(const gfx::Font& font, gfx::Color color, gfx::TextAlignment alignment) {
  return ui::makeLabel({}, font, color, {}, alignment);
}

// A small open chevron pointing down, for resources without the picture.
gfx::Image drawnArrow() {
  // The picture has the arrow view's own size, 12 x 12 points, with two pixels to the point.
  gfx::Context ctx({12, 12}, 2);
  ctx.setStrokeColor(gfx::Color::white());
  ctx.setLineWidth(1.5);
  ctx.moveTo(2, 4);
  ctx.lineTo(6, 8);
  ctx.lineTo(10, 4);
  ctx.strokePath();
  return ctx.makeImage();
}

}  // namespace CMStockTitleView_detail

gfx::Image CMStockTitleView::selectImage() {
  const std::string bundle = fnd::Bundle::main().resourcePath() + "/Resource.bundle/Image/Market";
  gfx::Image image = CommonDrawFunc::retinaImageNamed("morepopview_normal.png", bundle);
  return image.isNull() ? CMStockTitleView_detail::drawnArrow() : image;
}

CMStockTitleView::CMStockTitleView(const gfx::Rect& frame) : ui::View(frame) {
  namespace d = CMStockTitleView_detail;
  const double W = frame.width(), H = frame.height();
  selectBtn_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, W / 3, H});
  selectBtn_->setBackgroundColor(gfx::Color::clear());
  selectBtn_->setIdentifier("CMStockTitleView.select");
  selectBtn_->addTarget([this](ui::Control&, const ui::Event*) { selectButtonClick(); },
                        ui::ControlEvents::TouchUpInside);
  selectImg_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 12, 12});
  selectImg_->setImage(selectImage());
  selectImg_->setBackgroundColor(gfx::Color::clear());

  nameLabel_ = StockTitleLineLabel::make(gfx::Font::font("Helvetica-Bold", 16), gfx::Color::white(),
                                         gfx::TextAlignment::Left);
  nameLabel_->setBackgroundColor(gfx::Color::clear());
  codeLabel_ = d::label(gfx::Font::systemFont(12), d::kCodeGrey, gfx::TextAlignment::Left);
  flagLabel_ = StockTitleLineLabel::make(gfx::Font::systemFont(9), YRKLTUIUtil::colorWithHexStr("11141a"),
                                         gfx::TextAlignment::Center);
  flagLabel_->setHidden(true);
  flagLabel_->layer()->setBorderWidth(0.8);
  flagLabel_->layer()->setBorderColor(d::kFlagBorder);
  flagLabel_->layer()->setBackgroundColor(YRKLTUIUtil::colorWithHexStr("d48700"));
  // The size must be settled before the layout at the end of the constructor, which measures the
  // price column in this font.
  const double priceSize = YRKAppContext::sharedInstance().predictDeviceType() < 3 ? 20 : 22;
  priceLabel_ = d::label(gfx::Font::font("Helvetica-Bold", priceSize), gfx::Color::white(), gfx::TextAlignment::Center);
  changeLabel_ = d::label(gfx::Font::font("Helvetica-Bold", 14), gfx::Color::white(), gfx::TextAlignment::Center);

  // The button is added last and so lies above the labels and the arrow, which lets it take the
  // taps on them.
  for (const ui::ViewPtr& v : {ui::ViewPtr(nameLabel_), ui::ViewPtr(codeLabel_), ui::ViewPtr(flagLabel_),
                               ui::ViewPtr(priceLabel_), ui::ViewPtr(changeLabel_), ui::ViewPtr(selectImg_),
                               ui::ViewPtr(selectBtn_)})
    addSubview(v);
  // The labels and the arrow must exist by now, because the layout reads their fonts and frames.
  resizeWithFrame(frame);
}

void CMStockTitleView::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  // A frame set before the labels exist is only stored; the layout would dereference null labels.
  if (nameLabel_) resizeWithFrame(frame);
}

// Keeps the arrow clear of both the name and a six-digit code. With b = 40, a name 60 wide leaves
// it at 63, while one 61 wide pushes it to 71.
double CMStockTitleView::selectImageX() const {
  const double b = CMStockTitleView_detail::textWidth("000000", codeLabel_->font());
  const double nameWidth =
      gfx::measureText(nameLabel_->text(), nameLabel_->font()).width;
  return nameWidth > b + 20 ? nameWidth + 10 : b + 23;
}

void CMStockTitleView::resizeWithFrame(const gfx::Rect& frame) {
  namespace d = CMStockTitleView_detail;
  const double H = frame.height();
  const double b = d::textWidth("000000", codeLabel_->font());
  // For H = 44 a line is 21 high: the name spans y 2 to 23 and the code 21 to 42.
  const double c = b + 45, line = (H - 2) / 2;
  nameLabel_->setFrame({0, 2, c, line});
  codeLabel_->setFrame({0, line, c + kSpace, line});
  selectImg_->setFrame({selectImageX(), 7, 12, 12});
  const gfx::Rect name = nameLabel_->frame();
  // Centres the flag on the code line: with H = 44, y is 12.5 + 21 - 7 = 26.5, so the flag's
  // middle is 31.5, the same as the code's.
  flagLabel_->setFrame({b + 2, name.midY() + name.height() - 7, 10, 10});
  const double priceWidth = d::textWidth("99999.99", priceLabel_->font());
  // A line of (H - 2) / 2 is lower than the price font's own line: the label keeps the line's
  // centre but is as high as its font, so the figures are not cut.
  const double priceHeight = std::max(line, priceLabel_->font().lineHeight());
  // With a 21-point line and a font line of 26, y is 2 + (21 - 26) / 2 = -0.5 and the centre stays
  // at 12.5.
  priceLabel_->setFrame({c + kSpace + 20, 2 + (line - priceHeight) / 2, priceWidth, priceHeight});
  const double changeWidth = d::textWidth("+100.00  +10.00%", changeLabel_->font());
  changeLabel_->setFrame({priceLabel_->frame().midX() - changeWidth / 2, line + 2, changeWidth, line});
}

// A missing name or code clears the old text, just as an empty one does. No full layout is needed,
// since only the arrow's x depends on the text.
void CMStockTitleView::setTitleText(const std::optional<std::string>& name, const std::optional<std::string>& code) {
  nameLabel_->setText(name.value_or(""));
  codeLabel_->setText(code.value_or(""));
  gfx::Rect f = selectImg_->frame();
  f.origin.x = selectImageX();
  selectImg_->setFrame(f);
}

void CMStockTitleView::showXGMBondFlag(bool show) {
  // The flag is remembered because "Q" and "R" share one label, and showRongFlag has to know which
  // of them owns it.
  isXGMBond_ = show;
  if (show) flagLabel_->setText("Q");
  flagLabel_->setHidden(!show);
}

void CMStockTitleView::showRongFlag(bool show) {
  // Returns before touching the shared label, so even showRongFlag(false) cannot hide a "Q".
  if (isXGMBond_) return;
  if (show) flagLabel_->setText("R");
  flagLabel_->setHidden(!show);
}

void CMStockTitleView::updateWithModelData(std::shared_ptr<YRKDrawingStockPriceInfoModel> model) {
  namespace NF = NumberFormat;
  modelData_ = std::move(model);
  // Without a quote every figure reads 0, so the title shows "--" rather than the last price.
  static const YRKDrawingStockPriceInfoModel kNoQuote;
  const YRKDrawingStockPriceInfoModel& m = modelData_ ? *modelData_ : kNoQuote;
  // Both values stay float until the colour rule widens them alike, so equal quotes still compare
  // equal there.
  const float p = m.price(), c = m.lastClose();
  const int n = m.precesion();
  const gfx::Color color = StockTitleColors::quoteColor(p, c);
  priceLabel_->setText(NF::format_stringNoZeroWithFloatValuePrecision(p, n));
  // The change follows the quote's precision while the percentage keeps two decimals: 9.5 against
  // 10 at precision 2 gives "-0.50  -5.00%".
  changeLabel_->setText(NF::format_stringForPriceChangeSignWithPrice(p, c, 8, n) + "  " +
                        NF::format_stringForPriceChangePercentSignWithPrice(p, c, 8, 2));
  priceLabel_->setTextColor(color);
  changeLabel_->setTextColor(color);
}

// The argument is a copy of the pointer, so moving it back into modelData_ keeps the same model.
void CMStockTitleView::updateTheme() { updateWithModelData(modelData_); }

void CMStockTitleView::selectButtonClick() {
  if (auto d = delegate_.lock()) d->selectTitleView(selectImg_);
}

void CMStockTitleView::prevStock() {
  if (auto d = delegate_.lock()) d->showPrevStock();
}

void CMStockTitleView::nextStock() {
  if (auto d = delegate_.lock()) d->showNextStock();
}

// Turning adds to the current transform, so two calls with false give 90 degrees, while true
// returns to upright from any angle. The block holds the image view itself and does not need this
// view.
void CMStockTitleView::rotateSelectImgIdentity(bool identity) {
  auto img = selectImg_;
  ui::View::animate(kSelectTurnDuration, [img, identity] {
    img->setTransform(identity ? gfx::AffineTransform() : img->transform().rotatedBy(std::numbers::pi / 4));
  });
}

}  // namespace yrk
