/*
 * Shows a stock's price, change and two label/value pairs in ordinary labels, with an optional
 * button for adding or removing the stock. A model enters through setData, which stores it under a
 * mutex and has the labels filled on the main thread, directly or through a queued task. type_ is
 * read in two places: setType writes the names and updateViewInMainThreadWithData the values, so
 * after a change of type the values follow with the next fill. The button's tag carries the
 * action, which buttonAction passes on to the delegate.
 */
#include "CMStockPriceInfoView.h"

#include <algorithm>

#include "CMPriceInfoFormat.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Thread.h"
#include "Graphics/Context.h"
#include "NumberFormat.h"

namespace yrk {

namespace CMStockPriceInfoView_detail {

// A label of `frame` (rounded outward), made as high as one line of its font where the frame is
// lower, about the same centre: a label draws only inside its bounds, and the price's 23 point line
// is higher than half the bar.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::TextAlignment alignment) {
  const gfx::Font font = gfx::Font::boldSystemFont(size);
  gfx::Rect r = frame;
  if (font.lineHeight() > r.height()) r = r.insetBy(0, (r.height() - font.lineHeight()) / 2);
  return ui::makeLabel(r.integral(), font, gfx::Color::black(), {}, alignment);
}

// The sign with a soft white glow behind it: what the self-stock button shows while a finger is
// on it, the touch highlight of the platform's buttons.
gfx::Image touchGlow(const gfx::Image& icon) {
  // A missing icon gives a null image back before its size is used for a context.
  if (icon.isNull()) return {};
  const gfx::Size s = icon.size();
  gfx::Context ctx(s, icon.scale());
  const gfx::Point c{s.width / 2, s.height / 2};
  const gfx::Gradient glow({{0, gfx::Color::white().withAlpha(0.85)}, {1, gfx::Color::white().withAlpha(0)}});
  // The glow is drawn first so that the icon lies on top of it. Its radius is half the longer
  // side, so on an oblong icon it is cut off at the short edges.
  ctx.drawRadialGradient(glow, c, 0, c, std::max(s.width, s.height) / 2);
  ctx.drawImage(icon, {0, 0, s.width, s.height});
  return ctx.makeImage();
}

}  // namespace CMStockPriceInfoView_detail

// For a width of 375 the price spans 10 to 182.5, the names 167.5 to 230, the values 240 to 315
// and the button 331 to 371, before rounding.
CMStockPriceInfoView::CMStockPriceInfoView(const gfx::Rect& frame, bool needAction) : ui::View(frame) {
  namespace d = CMStockPriceInfoView_detail;
  using gfx::TextAlignment;
  const double W = frame.width(), H = frame.height(), h = H / 2;
  priceLabel_ = d::label({10, 5, W / 2 - 15, h}, 23, TextAlignment::Center);
  riseLabel_ = d::label({10, h, W / 4 - 25, h}, 13, TextAlignment::Right);
  riseRateLabel_ = d::label({W / 4, h, W / 4 - 25, h}, 13, TextAlignment::Right);
  topNameLabel_ = d::label({W / 2 - 20, 3, W / 6, h}, 13, TextAlignment::Right);
  bottomNameLabel_ = d::label({W / 2 - 20, h, W / 6, h}, 13, TextAlignment::Right);
  topValueLabel_ = d::label({2 * W / 3 - 10, 3, 0.2 * W, h}, 13, TextAlignment::Right);
  bottomValueLabel_ = d::label({2 * W / 3 - 10, h, 0.2 * W, h}, 13, TextAlignment::Right);
  for (const auto& l : {priceLabel_, riseLabel_, riseRateLabel_}) l->setTextColor(gfx::Color::red());
  for (const auto& l : {topValueLabel_, bottomValueLabel_}) l->setTextColor(CMPriceInfoFormat::color(kValueColorID));
  for (const auto& l : {priceLabel_, riseLabel_, riseRateLabel_, topNameLabel_, bottomNameLabel_, topValueLabel_,
                        bottomValueLabel_})
    addSubview(l);
  // Comes after the labels are made, because it writes into the name labels and gives them their
  // first colour.
  setType(0);

  // Without an action the button stays null, which changeOptionalButtonWithState checks for.
  if (needAction) {
    optionalButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
    optionalButton_->setFrame(gfx::Rect{W - 44, 0, 40, H}.integral());
    optionalButton_->setBackgroundColor(gfx::Color::clear());
    optionalButton_->addTarget(
        [this](ui::Control& control, const ui::Event*) { buttonAction(static_cast<ui::Button&>(control)); },
        ui::ControlEvents::TouchUpInside);
    // Gives the button its first tag and images, so a tap carries kAddTag until a caller reports
    // the stock as added.
    changeOptionalButtonWithState(false);
    addSubview(optionalButton_);
  }
  setBackgroundColor(gfx::Color::clear());
  setClipsToBounds(true);
}

void CMStockPriceInfoView::setType(int32_t type) {
  type_ = type;
  if (type == 3) {
    topNameLabel_->setText("最 高");
    bottomNameLabel_->setText("最 低");
    // Returns without touching the name colours; they already have theirs from the constructor's
    // setType(0) or from updateTheme.
    return;
  }
  topNameLabel_->setText("总 手");
  bottomNameLabel_->setText("换 手");
  for (const auto& l : {topNameLabel_, bottomNameLabel_}) l->setTextColor(CMPriceInfoFormat::color(kNameColorID));
}

// May run on any thread, so nothing but the pointer is touched before the thread check.
void CMStockPriceInfoView::setData(std::shared_ptr<YRKDrawingStockPriceInfoModel> model) {
  {
    // The lock covers just the pointer assignment. The labels are filled after its release, so
    // data() can be called during the fill without blocking on a mutex this thread already holds.
    std::lock_guard lock(dataMutex_);
    data_ = model;
  }
  if (fnd::Thread::isMainThread()) {
    updateViewInMainThreadWithData(model);
    return;
  }
  // The task holds the view weakly, so a view destroyed in the meantime is skipped and not kept
  // alive. It carries its own model and does not read data_ again.
  fnd::DispatchQueue::mainQueue().async([weak = weak_from_this(), model = std::move(model)] {
    if (auto self = std::dynamic_pointer_cast<CMStockPriceInfoView>(weak.lock()))
      self->updateViewInMainThreadWithData(model);
  });
}

std::shared_ptr<YRKDrawingStockPriceInfoModel> CMStockPriceInfoView::data() const {
  // The shared pointer is copied under the lock, since a setData on another thread may be
  // replacing it at that moment.
  std::lock_guard lock(dataMutex_);
  return data_;
}

void CMStockPriceInfoView::updateViewInMainThreadWithData(const std::shared_ptr<YRKDrawingStockPriceInfoModel>& model) {
  namespace PF = CMPriceInfoFormat;
  namespace NF = NumberFormat;
  static const YRKDrawingStockPriceInfoModel kEmpty;
  const YRKDrawingStockPriceInfoModel& m = model ? *model : kEmpty;
  const gfx::Color c = PF::color(PF::riseFallColorID(m.price(), m));
  priceLabel_->setText(PF::price(m.price(), m));
  riseLabel_->setText(PF::change(m));
  riseRateLabel_->setText(PF::changePercent(m));
  for (const auto& l : {priceLabel_, riseLabel_, riseRateLabel_}) l->setTextColor(c);
  if (type_ == 3) {
    topValueLabel_->setText(PF::price(m.high(), m));
    // High and low are each compared on their own, so a high above the previous close keeps its
    // rise colour even while the price is below it.
    topValueLabel_->setTextColor(PF::color(PF::riseFallColorID(m.high(), m)));
    bottomValueLabel_->setText(PF::price(m.low(), m));
    bottomValueLabel_->setTextColor(PF::color(PF::riseFallColorID(m.low(), m)));
    return;
  }
  topValueLabel_->setText(NF::format_stringWithVolume(m.volume()));
  bottomValueLabel_->setText(PF::exchange(m));
  // Set on each fill, because an earlier fill for type 3 may have left rise or fall colours on
  // these labels.
  for (const auto& l : {topValueLabel_, bottomValueLabel_}) l->setTextColor(PF::color(kValueColorID));
}

// Clears texts only: names, colours and the stored model stay, so data() still returns the last
// one.
void CMStockPriceInfoView::reset() {
  for (const auto& l : {priceLabel_, riseLabel_, riseRateLabel_, topValueLabel_, bottomValueLabel_}) l->setText("");
}

void CMStockPriceInfoView::buttonAction(ui::Button& button) {
  if (auto d = delegate()) d->priceInfoView(*this, button.tag());
}

void CMStockPriceInfoView::changeOptionalButtonWithState(bool added) {
  if (!optionalButton_) return;
  // The tag stands for what the next tap asks for, not for the present state: an added stock gets
  // kDeleteTag.
  optionalButton_->setTag(added ? kDeleteTag : kAddTag);
  const gfx::Image sign = CMPriceInfoFormat::image(added ? "market_stock_delete" : "market_stock_add");
  optionalButton_->setImage(sign);
  optionalButton_->setImage(CMStockPriceInfoView_detail::touchGlow(sign), ui::ControlState::Highlighted);
}

void CMStockPriceInfoView::updateTheme() {
  for (const auto& l : {topNameLabel_, bottomNameLabel_}) l->setTextColor(CMPriceInfoFormat::color(kNameColorID));
  setNeedsDisplay();
}

void CMStockPriceInfoView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ui::View::drawRect(ctx, rect);
  ctx.setStrokeColor(CMPriceInfoFormat::color(kFrameColorID));
  ctx.setLineWidth(1);
  // Half a point of inset keeps the whole stroke, 1 wide, inside the view's edge.
  ctx.strokeRect(rect.insetBy(0.5, 0.5));
}

}  // namespace yrk
