/*
 * Draws the order book in rows and maps a touch back to the row beneath it. Painting and both
 * gestures fetch their level through entryForRow, so what a press reports matches what the row
 * shows. shelfCount decides the number of rows, their height and the slice of dataPan used, and a
 * subclass resizes the book by overriding it. The constructor installs no gestures: that needs an
 * object already owned by a shared_ptr, which is why create does it as a second step.
 */
#include "CMMinuteRightPanView.h"

#include <cmath>

#include "CMMinuteRightTips.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Context.h"
#include "NumberFormat.h"
#include "UIKit/LongPressGestureRecognizer.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "YRKTradeLightningOrders.h"

namespace yrk {

namespace CMMinuteRightPanView_detail {
constexpr double kLabelX = 2;
constexpr double kLabelWidth = 30;
constexpr double kValueX = 32;
constexpr double kValueInset = 37;  // the value rectangle's width is W - minX - 37
constexpr double kTipHeight = 15;
}  // namespace CMMinuteRightPanView_detail

CMMinuteRightPanView::CMMinuteRightPanView(const gfx::Rect& frame) : CMBaseMinuteRightView(frame) {
  setViewTag(kCMMinuteRightViewTagPan);
}

CMMinuteRightPanView::~CMMinuteRightPanView() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

void CMMinuteRightPanView::installGestures() {
  // longPress_ doubles as the installed flag; a second run would otherwise add another pair of
  // recognisers and another observer.
  if (longPress_) return;
  // The view owns its recognisers, so handlers holding a strong pointer would form a cycle and
  // keep the panel alive for good.
  std::weak_ptr<CMMinuteRightPanView> weak = sharedAs<CMMinuteRightPanView>();
  longPress_ = std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto v = weak.lock()) v->longPressAction(r);
  });
  longPress_->setMinimumPressDuration(kLongPressDuration);
  ui::addGestureRecognizer(*this, longPress_);
  tap_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto v = weak.lock()) v->tapAction(r);
  });
  // Only the tap gets this delegate, so the isTrading test in gestureRecognizerShouldReceiveTouch
  // does not hold back long presses.
  tap_->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(sharedAs<CMMinuteRightPanView>()));
  ui::addGestureRecognizer(*this, tap_);
  fnd::NotificationCenter::defaultCenter().addObserver(sharedAs<CMMinuteRightPanView>(), kRemoveTradeTipNotification,
                                                       nullptr, [weak](const fnd::Notification&) {
                                                         if (auto v = weak.lock()) v->removeTradeTip();
                                                       });
}

void CMMinuteRightPanView::setDataPan(CMPanModelList data) {
  CMBaseMinuteRightView::setDataPan(std::move(data));
  redraw();
}

gfx::Font CMMinuteRightPanView::valueFont(double rowHeight, const std::string& price, const std::string& volume,
                                          double width) {
  const double size = rowHeight < 25 ? 12 : 14;
  const gfx::Font font = gfx::Font::systemFont(size);
  // Both strings are drawn into one rectangle from opposite ends, so their joined width decides
  // whether they would meet. The sizes step from 14 to 11 or from 12 to 9.
  return CMMinuteRightText::width(price + volume, font) >= width ? gfx::Font::systemFont(size - 3) : font;
}

// Touches are mapped with this height from bounds, while drawRect derives its own from the rect it
// is given; the two agree when that rect covers the bounds. A height of 200 gives 20 for five
// levels a side and 10 for ten.
double CMMinuteRightPanView::rowHeight() const { return bounds().height() / (2.0 * shelfCount()); }

int64_t CMMinuteRightPanView::entryIndexForRow(int64_t row) const {
  // The middle 2S entries: with the usual 20 levels, k + 5 for five levels a side and k for ten.
  const int64_t count = static_cast<int64_t>(dataPan().size());
  // The count is signed so that a short list can yield a negative start. Eight levels with five a
  // side start at (8 - 10) / 2 = -1: rows 1 to 8 show entries 0 to 7, while rows 0 and 9 fall
  // outside the list and stay empty.
  return (count - 2 * int64_t{shelfCount()}) / 2 + row;
}

std::shared_ptr<YRKDrawingPanModel> CMMinuteRightPanView::entryForRow(int64_t row) const {
  // The row is checked as well as the index, because a row below the panel can still map to a real
  // entry: with 20 levels and five a side, row 10 gives index 15, which is not on display.
  if (row < 0 || row >= 2 * int64_t{shelfCount()}) return nullptr;
  const int64_t index = entryIndexForRow(row);
  if (index < 0 || index >= static_cast<int64_t>(dataPan().size())) return nullptr;
  return dataPan()[static_cast<size_t>(index)];
}

void CMMinuteRightPanView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  namespace d = CMMinuteRightPanView_detail;
  using namespace CMMinuteRightColors;
  const int32_t shelves = shelfCount();
  const double minX = rect.minX(), minY = rect.minY(), W = rect.width(), H = rect.height();
  ctx.save();
  const double r = H / (2.0 * shelves);
  const gfx::Font labelFont = gfx::Font::systemFont(12);

  ctx.setStrokeColor(color(kBorder));
  ctx.setLineWidth(1);
  ctx.beginPath();
  ctx.moveTo(minX, minY + H / 2);
  ctx.lineTo(minX + W, minY + H / 2);
  ctx.strokePath();

  // With minX at 0 the right edge lies at 32 + W - 37, five points short of the panel's edge. The
  // y of 0 is replaced for each row.
  const gfx::Rect valueRectBase{minX + d::kValueX, 0, W - minX - d::kValueInset, r};
  for (int64_t k = 0; k < 2 * int64_t{shelves}; ++k) {
    const double y = minY + double(k) * r;
    const auto level = entryForRow(k);
    std::string price = NumberFormat::kPlaceholder, volume = NumberFormat::kPlaceholder;
    uint32_t priceColor = kRise;
    if (level) {
      CMMinuteRightText::draw(ctx, level->sequence(), {minX + d::kLabelX, y, d::kLabelWidth, r}, labelFont,
                              color(kLabelColorID), gfx::TextAlignment::Left);
      price = NumberFormat::format_stringNoZeroWithFloatValuePrecision(level->price(), level->precision());
      volume = NumberFormat::format_stringWithVolumePrecision(static_cast<int64_t>(level->volume()), 1);
      priceColor = levelColorID(level->priceType());
    }
    gfx::Rect valueRect = valueRectBase;
    valueRect.origin.y = y;
    const gfx::Font valueFont = CMMinuteRightPanView::valueFont(r, price, volume, valueRect.width());
    CMMinuteRightText::draw(ctx, price, valueRect, valueFont, color(priceColor), gfx::TextAlignment::Left);
    CMMinuteRightText::draw(ctx, volume, valueRect, valueFont, color(kVolumeColorID), gfx::TextAlignment::Right);
  }
  ctx.restore();
}

gfx::Rect CMMinuteRightPanView::rowRegion(int64_t row) const {
  const double r = rowHeight();
  return {0, double(row) * r, bounds().width(), r};
}

int64_t CMMinuteRightPanView::rowAt(gfx::Point point) const {
  const double r = rowHeight();
  // The negated test also catches a NaN height and avoids dividing by zero in a collapsed panel.
  // There is no upper limit here: at a height of 200 with five a side, y = 200 gives row 10, for
  // which entryForRow returns null.
  if (!(r > 0) || point.y < 0) return -1;
  return static_cast<int64_t>(point.y / r);
}

void CMMinuteRightPanView::longPressAction(ui::GestureRecognizer& recognizer) {
  // A long press keeps reporting as the finger moves and lifts; reacting to Began alone gives one
  // delegate call per press.
  if (recognizer.state() != ui::GestureRecognizerState::Began) return;
  longPressAtPoint(recognizer.locationInView(this));
}

void CMMinuteRightPanView::longPressAtPoint(gfx::Point point) {
  auto delegate = panDelegate();
  // Leaving before the defaults are touched keeps the first-press step for a press that has a
  // listener.
  if (!delegate) return;
  auto& defaults = fnd::UserDefaults::standard();
  if (defaults.integerForKey(kShowTradeBarCountKey) == 0) {
    // This panel observes the notification too, so its own tip is removed by the same route.
    fnd::NotificationCenter::defaultCenter().post(kRemoveTradeTipNotification);
    defaults.setInteger(1, kShowTradeBarCountKey);
    defaults.synchronize();
  }
  const int64_t row = rowAt(point);
  delegate->longPressAtRegion(rowRegion(row), entryForRow(row), row >= shelfCount());
}

void CMMinuteRightPanView::tapAction(ui::GestureRecognizer& recognizer) { tapAtPoint(recognizer.locationInView(this)); }

void CMMinuteRightPanView::tapAtPoint(gfx::Point point) {
  const int64_t row = rowAt(point);
  const auto level = entryForRow(row);
  const gfx::Rect region = convertRectToView(rowRegion(row), window().get());
  YRKTradeLightningOrders::selectPrice(level ? level->price() : 0.0f, region);
}

std::optional<bool> CMMinuteRightPanView::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&,
                                                                             const ui::Touch&) {
  return YRKTradeLightningOrders::isTrading();
}

void CMMinuteRightPanView::removeTradeTip() {
  // A notification may arrive with no tip set, and then nothing happens.
  if (tip_) tip_->removeFromSuperview();
  tip_.reset();
}

void CMMinuteRightPanView::setTip(std::shared_ptr<CMWarnningTipView> tip) {
  // Passing the current tip again leaves it attached, and passing null just removes the old one.
  if (tip_ && tip_ != tip) tip_->removeFromSuperview();
  tip_ = std::move(tip);
  if (tip_ && tip_->superview().get() != this) addSubview(tip_);
  // Reapplying the unchanged frame runs the placement in setFrame; without it a new tip would keep
  // its own frame until the panel is next laid out.
  setFrame(frame());
}

void CMMinuteRightPanView::setFrame(const gfx::Rect& frame) {
  namespace d = CMMinuteRightPanView_detail;
  CMBaseMinuteRightView::setFrame(frame);
  // In a panel 200 high the tip starts at (200 - 15) / 2 = 92.5, across the middle line.
  if (tip_) tip_->setFrame({0, (frame.height() - d::kTipHeight) / 2, frame.width(), d::kTipHeight});
}

}  // namespace yrk
