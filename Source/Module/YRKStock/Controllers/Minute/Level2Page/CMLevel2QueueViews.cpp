/*
 * Draws the Level-2 order queue as a grid and as a collapsible strip, plus a small limit-price
 * panel. The views hold shared models; their setters store the change and ask for a redraw, and
 * drawRect works the picture out again from the model and the rectangle. Both queue views turn
 * orders into positioned text through CMLevel2QueueLayout::cells, differing in start point,
 * direction and cut-off, and drawCells paints the result. Models are held by pointer, so an order
 * list renewed in place shows at the next drawing.
 */
#include "CMLevel2QueueViews.h"

#include <cmath>

#include "CMBaseMinuteRightView.h"
#include "CMLevel2Artwork.h"
#include "Foundation/Device.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Context.h"
#include "MRDPackageData2917.h"
#include "NumberFormat.h"
#include "UIKit/Application.h"
#include "YRKAppContext.h"

namespace yrk {

namespace CMLevel2QueueViews_detail {

constexpr const char* kEllipsis = "...";

gfx::Color color(uint32_t id) { return CMMinuteRightColors::color(id); }

void text(gfx::Context& ctx, const std::string& s, const gfx::Rect& rect, const gfx::Font& font, gfx::Color c,
          gfx::TextAlignment alignment) {
  CMMinuteRightText::draw(ctx, s, rect, font, c, alignment);
}

void drawCells(gfx::Context& ctx, const std::vector<CMLevel2QueueLayout::Cell>& cells, const gfx::Font& font,
               gfx::Color c) {
  for (const auto& cell : cells) text(ctx, cell.text, cell.rect, font, c, gfx::TextAlignment::Right);
}

}  // namespace CMLevel2QueueViews_detail

// --- Layout

std::string CMLevel2QueueLayout::orderText(int32_t volume, int32_t volumeUnit) {
  // The unit is tested first because dividing by 0 is undefined. The division drops the remainder:
  // 250 with a unit of 100 gives 2, and 60 gives 0, which reads the same as an empty order.
  return NumberFormat::format_stringNoUnitWithVolume(volumeUnit == 0 ? 0 : volume / volumeUnit);
}

// `start` is the top left corner of the first row in both directions; `upwards` only changes the
// sign of the row step. With start (0, 160), slots 50 wide and rows 20 high, order 5 going up
// lands in column 1 of row 1, at (50, 140).
std::vector<CMLevel2QueueLayout::Cell> CMLevel2QueueLayout::cells(const std::vector<int32_t>& orders,
                                                                  int32_t volumeUnit, gfx::Point start,
                                                                  double slotWidth, double rowHeight, bool upwards,
                                                                  size_t shown, bool ellipsis) {
  std::vector<Cell> out;
  const size_t n = std::min(shown, orders.size());
  auto slot = [&](size_t j) {
    // The division must stay in integers before the cast: order 7 belongs to row 1, not 1.75.
    const double row = double(j / 4);
    return gfx::Rect{start.x + double(j % 4) * slotWidth, start.y + (upwards ? -row : row) * rowHeight, slotWidth,
                     rowHeight};
  };
  for (size_t j = 0; j < n; ++j) out.push_back({orderText(orders[j], volumeUnit), slot(j)});
  // The mark takes the slot after the last order placed, so the caller has to leave room for one
  // more than `shown`.
  if (ellipsis) out.push_back({CMLevel2QueueViews_detail::kEllipsis, slot(n)});
  return out;
}

// --- CMLeve2View

CMLeve2View::CMLeve2View(const gfx::Rect& frame) : CMBaseRootContainer(frame) {
  // The introduction is laid out once from the initial frame, and its pictures are fetched once,
  // unlike the watermarks, which drawRect fetches on each pass.
  const double w = frame.width(), h = frame.height();
  bgView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, h});
  bgView_->setImage(CMLevel2Artwork::image("market_level2_bg"));
  auto description = std::make_shared<ui::ImageView>(gfx::Rect{0, 0.01 * h, w, 245});
  description->setImage(CMLevel2Artwork::image("market_level2_description"));
  description->setContentMode(ui::ContentMode::ScaleAspectFit);
  bgView_->addSubview(description);
  addSubview(bgView_);
  buyBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  buyBtn_->setFrame({(w - 105) / 2, 0.05 * h + 260, 105, 35});
  buyBtn_->setBackgroundImage(CMLevel2Artwork::image("market_level2_order"));
  // The handler captures a plain `this`, so the button must not fire after the view is gone.
  buyBtn_->addTarget([this](ui::Control&, const ui::Event*) { buyAction(); }, ui::ControlEvents::TouchUpInside);
  addSubview(buyBtn_);
}

std::string CMLeve2View::orderTelephone() {
  // An empty stored number counts as absent and gives way to the default.
  const std::string stored = fnd::UserDefaults::standard().stringForKey(kOrderTelephoneKey).value_or("");
  return stored.empty() ? std::string(kDefaultOrderTelephone) : stored;
}

void CMLeve2View::buyAction() {
  const std::string number = orderTelephone();
  // Only the dialling alert gets this view as its delegate. The other one passes none, so closing
  // it never reaches clickedButtonAtIndex.
  if (fnd::Device::current().model() == "iPhone")
    alert_ = std::make_shared<ui::AlertView>("是否拨打订购电话", number, this, "取消", std::vector<std::string>{"确定"});
  else
    alert_ = std::make_shared<ui::AlertView>("您的设备不支持电话功能，请用手机拨打", number, nullptr, "确定");
  alert_->show();
}

void CMLeve2View::clickedButtonAtIndex(ui::AlertView&, int64_t index) {
  // Index 1 is the confirming button. The number is read from the defaults again, not taken from
  // the alert's text.
  if (index == 1) ui::Application::sharedApplication().openURL("tel://" + orderTelephone());
}

void CMLeve2View::setContentData(std::shared_ptr<YRKLevel2Queue> queue) {
  // The introduction is hidden even when the queue is null; drawRect then leaves just the frame
  // and the watermarks.
  queueModel_ = std::move(queue);
  // The introduction gives way to the grid for good.
  bgView_->setHidden(true);
  buyBtn_->setHidden(true);
  redraw();
}

std::string CMLeve2View::handsPerOrderText(const std::shared_ptr<YRKLevel2QueueItem>& level) {
  // Both values become float before the division so that the fraction survives: 250 over 100
  // orders gives "2.5手/笔". Testing the count avoids a division by zero.
  const float hands = level && level->itemCount() != 0 ? float(level->volume()) / float(level->itemCount()) : 0.0f;
  return NumberFormat::format_stringWithFloatValuePrecision(hands, 1) + "手/笔";
}

std::vector<CMLevel2QueueLayout::Cell> CMLeve2View::askCells(const gfx::Rect& rect) const {
  if (!queueModel_) return {};
  // The height is split into 20 rows, 10 a side. For a rectangle at the origin, 200 wide and 400
  // high, r is 20 and s is 50. The first row starts at 160, above the level-one row at 180 to 200.
  // Order 33 and the mark fall in row 8, at 0 to 20, using its two left columns, which leaves the
  // right half to the hands-per-order text.
  const double r = rect.height() / 20, s = std::trunc(rect.width() * 0.25);
  const auto& orders = queueModel_->sells();
  return CMLevel2QueueLayout::cells(orders, queueModel_->volumeUint(), {rect.minX(), rect.maxY() / 2 - 2 * r}, s, r,
                                    true, kMaxShownOrders, orders.size() >= kMaxShownOrders);
}

std::vector<CMLevel2QueueLayout::Cell> CMLeve2View::bidCells(const gfx::Rect& rect) const {
  if (!queueModel_) return {};
  const double r = rect.height() / 20, s = std::trunc(rect.width() * 0.25);
  const auto& orders = queueModel_->buys();
  // Mirror of askCells: in the same 200 by 400 rectangle the level-one bid takes 200 to 220, so
  // the queue starts at 220 and its ninth row ends at 400.
  return CMLevel2QueueLayout::cells(orders, queueModel_->volumeUint(), {rect.minX(), rect.maxY() / 2 + r}, s, r,
                                    false, kMaxShownOrders, orders.size() >= kMaxShownOrders);
}

// `start` is the price cell alone; volume and order count are placed from its left edge in steps
// of `c`. With x 16.5 and c 61, price spans 16.5 to 61, volume 77.5 to 138.5 and count 138.5 to
// 197.5.
void CMLeve2View::drawQueueItem(gfx::Context& ctx, const YRKLevel2QueueItem& item, const YRKLevel2Queue& queue,
                                const gfx::Rect& start, double c, const gfx::Font& font) {
  namespace d = CMLevel2QueueViews_detail;
  const double x = start.minX(), y = start.minY(), r = start.height();
  const uint32_t priceColor = CMMinuteRightColors::priceColorID(item.price(), queue.lastClose());
  d::text(ctx, NumberFormat::format_stringWithFloatValuePrecision(item.price(), queue.precision()), start, font,
          d::color(priceColor), gfx::TextAlignment::Left);
  d::text(ctx, NumberFormat::format_stringWithVolume(item.volume()), {x + c, y, c, r}, font, d::color(kVolumeColorID),
          gfx::TextAlignment::Center);
  d::text(ctx, NumberFormat::format_stringNoUnitWithVolume(item.itemCount()) + "笔", {x + 2 * c, y, c - 2, r}, font,
          d::color(kCountColorID), gfx::TextAlignment::Right);
}

void CMLeve2View::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  namespace d = CMLevel2QueueViews_detail;
  const double Y0 = rect.minY(), H = rect.height(), W = rect.width();
  // Saving and restoring keeps the stroke colour and line width from leaking into the drawing that
  // follows.
  ctx.save();
  ctx.setStrokeColor(d::color(kFrameColorID));
  ctx.setLineWidth(1);
  ctx.beginPath();
  ctx.moveTo(rect.minX(), rect.midY());
  ctx.lineTo(rect.maxX(), rect.midY());
  ctx.addRect(rect.insetBy(0.5, 0.5));
  ctx.strokePath();
  ctx.restore();

  // Half the picture's height, 28, is taken off the centre of each half: with H 400 the pictures
  // start at 72 and 272. They go in before the text so that the figures lie on top.
  ctx.drawImage(CMLevel2Artwork::image("market_level2_sell"), {(W - 112) / 2, Y0 + H / 4 - 28, 112, 56});
  ctx.drawImage(CMLevel2Artwork::image("market_level2_buy"), {(W - 112) / 2, Y0 + 3 * H / 4 - 28, 112, 56});
  if (!queueModel_) return;

  const gfx::Font font = gfx::Font::systemFont(11);
  const double P = 1.5 * font.pointSize();
  const double r = H / 20;
  const double c = std::trunc((W - P) / 3);
  const auto& sell = queueModel_->sellModel();
  const auto& buy = queueModel_->buyModel();
  if (sell) drawQueueItem(ctx, *sell, *queueModel_, {P, rect.maxY() / 2 - r, c - P, r}, c, font);
  if (buy) drawQueueItem(ctx, *buy, *queueModel_, {P, rect.maxY() / 2, c - P, r}, c, font);

  // With neither level-one record, both hands-per-order lines get a box of zero height. With just
  // one, both boxes keep a full row and the missing side reads 0.0.
  const double t = sell || buy ? r : 0;
  d::text(ctx, handsPerOrderText(sell), {rect.minX(), Y0 + 2, W - 2, t}, font, d::color(kCountColorID),
          gfx::TextAlignment::Right);
  d::text(ctx, handsPerOrderText(buy), {rect.minX(), rect.maxY() - r - 2, W - 2, t}, font, d::color(kCountColorID),
          gfx::TextAlignment::Right);

  const gfx::Font queueFont = gfx::Font::systemFont(13);
  d::drawCells(ctx, askCells(rect), queueFont, d::color(kAskColorID));
  d::drawCells(ctx, bidCells(rect), queueFont, d::color(kBidColorID));
}

// --- CMLeve2QueueView

CMLeve2QueueView::CMLeve2QueueView(const gfx::Rect& frame) : CMBaseRootContainer(frame) {
  // The strip changes height when it expands, so it has to be drawn anew at the new size instead
  // of having its old picture stretched.
  setContentMode(ui::ContentMode::Redraw);
}

void CMLeve2QueueView::setContentData(std::shared_ptr<YRKLevel2Queue> queue) {
  queueModel_ = std::move(queue);
  redraw();
}

// Unlike a touch, this does not tell the delegate. Row height follows the flag, not the actual
// size, so the caller must resize the strip to match.
void CMLeve2QueueView::setExpand(bool expand) {
  expand_ = expand;
  setNeedsDisplay();
}

void CMLeve2QueueView::updateBuySellOneQueue(const MRDPackageData2917& packet) {
  if (queueModel_) {
    // Only the sides the packet holds are renewed (askQueue / bidQueue map its blocks to sides).
    if (const auto ask = packet.askQueue(); ask && ask->orders) queueModel_->setSells(*ask->orders);
    // The held queue is changed in place, so whoever shares it sees the new orders too. A side
    // without orders in the packet keeps its old list.
    if (const auto bid = packet.bidQueue(); bid && bid->orders) queueModel_->setBuys(*bid->orders);
  }
  redraw();
}

void CMLeve2QueueView::touchesEnded(const ui::TouchSet&, const ui::Event*) {
  // The flag flips before the delegate is told, so expand() already gives the new state during the
  // call. The delegate is held weakly, and one that has gone is skipped.
  expand_ = !expand_;
  if (auto d = delegate()) d->level2QueueViewExpand(expand_);
  setNeedsDisplay();
}

// Reads the held queue without a test, so callers must check it first, as askCells and bidCells
// do.
std::vector<CMLevel2QueueLayout::Cell> CMLeve2QueueView::sideCells(const std::vector<int32_t>& orders, double x,
                                                                   const gfx::Rect& rect) const {
  const size_t slots = expand_ ? kExpandedSlots : kCollapsedSlots;
  // At the heights of 60 and 180 both states give rows of 15, so expanding adds rows without
  // changing their size.
  const double r = rect.height() / (expand_ ? 12 : 4);
  // Each side loses half the caption and a gap of 6 before being cut into four whole-number slots:
  // a width of 320 gives 146 / 4, so 36.
  const double s = std::trunc(((rect.width() - kCaptionWidth) / 2 - 6) / 4);
  // The mark replaces an order here instead of following the last one: 15 orders in 16 slots are
  // all shown, while exactly 16 show 15 and "...".
  const bool full = orders.size() >= slots;
  return CMLevel2QueueLayout::cells(orders, queueModel_->volumeUint(), {x, rect.minY()}, s, r, false,
                                    full ? slots - 1 : orders.size(), full);
}

std::vector<CMLevel2QueueLayout::Cell> CMLeve2QueueView::askCells(const gfx::Rect& rect) const {
  if (!queueModel_) return {};
  return sideCells(queueModel_->sells(), rect.minX(), rect);
}

std::vector<CMLevel2QueueLayout::Cell> CMLeve2QueueView::bidCells(const gfx::Rect& rect) const {
  if (!queueModel_) return {};
  // Bids begin right where the caption ends: at 168 for a width of 320, with the caption at 152 to
  // 168.
  return sideCells(queueModel_->buys(), rect.midX() + kCaptionWidth / 2, rect);
}

void CMLeve2QueueView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  namespace d = CMLevel2QueueViews_detail;
  ctx.save();
  ctx.setStrokeColor(d::color(kLineColorID));
  ctx.setLineWidth(1);
  ctx.beginPath();
  ctx.moveTo(rect.minX(), rect.minY() + 0.5);
  ctx.lineTo(rect.maxX(), rect.minY() + 0.5);
  ctx.moveTo(rect.minX(), rect.maxY() - 0.5);
  ctx.lineTo(rect.maxX(), rect.maxY() - 0.5);
  ctx.strokePath();
  ctx.restore();

  const char* caption[] = {"买", "卖", "队", "列"};
  // One caption character per quarter of the height in either state, so the caption spreads out
  // when the strip expands.
  const double cell = rect.height() / 4;
  const gfx::Font captionFont = gfx::Font::systemFont(13);
  for (int i = 0; i < 4; ++i)
    d::text(ctx, caption[i], {rect.midX() - kCaptionWidth / 2, rect.minY() + i * cell, kCaptionWidth, cell},
            captionFont, d::color(kCaptionColorID), gfx::TextAlignment::Center);
  // Lines and caption are already drawn, so a strip without a queue still keeps its outline.
  if (!queueModel_) return;
  const gfx::Font font = gfx::Font::systemFont(11);
  d::drawCells(ctx, askCells(rect), font, d::color(kAskColorID));
  d::drawCells(ctx, bidCells(rect), font, d::color(kBidColorID));
}

// --- CMLevel2BuyView

void CMLevel2BuyView::setContentData(std::shared_ptr<YRKDrawingStockDetailModel> detail) {
  detail_ = std::move(detail);
  redraw();
}

void CMLevel2BuyView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  namespace d = CMLevel2QueueViews_detail;
  ctx.save();
  ctx.setStrokeColor(d::color(kFrameColorID));
  ctx.setLineWidth(1);
  ctx.strokeRect(rect.insetBy(0.5, 0.5));
  ctx.restore();
  // A default model stands in for a missing one, so both labels are drawn before any detail
  // arrives. It is built once and shared by later drawings.
  static const YRKDrawingStockDetailModel kEmpty;
  const YRKDrawingStockDetailModel& m = detail_ ? *detail_ : kEmpty;
  const gfx::Font font = gfx::Font::systemFont(YRKAppContext::sharedInstance().predictDeviceType() < 3 ? 12 : 14);
  const double H = rect.height() / 2, W = rect.width();
  const struct {
    const char* label;
    float price;
  } rows[] = {{"涨停", m.upStopPrice()}, {"跌停", m.downStopPrice()}};
  for (int i = 0; i < 2; ++i) {
    // Label and price share one box, inset by 5 on both sides, and are kept apart only by their
    // alignment.
    const gfx::Rect row{rect.minX() + 5, rect.minY() + i * H, W - 10, H};
    d::text(ctx, rows[i].label, row, font, d::color(kLabelColorID), gfx::TextAlignment::Left);
    d::text(ctx, NumberFormat::format_stringNoZeroWithFloatValuePrecision(rows[i].price, m.precesion()), row, font,
            d::color(CMMinuteRightColors::priceColorID(rows[i].price, m.lastClose())), gfx::TextAlignment::Right);
  }
}

}  // namespace yrk
