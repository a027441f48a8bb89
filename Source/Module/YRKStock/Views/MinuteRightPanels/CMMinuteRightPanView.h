#pragma once
// The order-book panels of the column beside the minute chart (tag 1):
//
//   CMMinuteRightPanView        five levels a side (shelfCount 5)
//   CMLevel2MinuteRightPanView  ten levels a side (shelfCount 10; also the Level-2 page's book)
//
// What it shows: 2S rows (S = shelfCount) of height H / 2S, asks above the middle line (stroke
// colour 18), bids below. The rows are the middle 2S entries of dataPan, from (count - 2S) / 2
// on: given the usual 20 levels the five-level panel shows asks five to one and bids one to five
// and the ten-level panel all twenty. Each row: the level's label ("卖五", "买一" ...; 12 point,
// colour 40401) at the left, its price (level colour, "--" for 0) and its volume (colour 40303,
// in 万/亿 with one decimal) left- and right-aligned in the rest; values in 12 point (14 from a
// row height of 25), 3 points smaller when price and volume together would fill the row.
// A row without a level (no data, or a list shorter than 2S) shows no label and "--" twice,
// the price in colour 402: a short list is never read past its end.
//
// Gestures (installed by create):
//   long press (0.5 s)  once begun, and only with a panDelegate: the first long press ever (user
//                       default "ShowTradeBarCount" still 0) posts "RemoveTradeTipNotif" and
//                       stores 1; then the delegate gets the pressed row (0, k r, width, r), the
//                       level shown there (null for an empty row) and isAsk = the row lies in the
//                       lower half (index above 9 of the usual 20 levels).
//   tap                 seen only while the quick-order panel is open
//                       (YRKTradeLightningOrders::isTrading): the row's price (0 for an empty row)
//                       and the row in window coordinates go to YRKTradeLightningOrders::selectPrice.
// "RemoveTradeTipNotif" removes the trade tip (tip(), a slot nothing in the system fills; set
// with setTip, placed on setFrame at (0, (height - 15) / 2, width, 15)).
//
// Entry points for tests: rowHeight(), entryIndexForRow(k), longPressAtPoint / tapAtPoint (the
// recogniser actions at a point of the panel). Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "CMBaseMinuteRightView.h"
#include "UIKit/GestureRecognizer.h"

namespace ui {
class LongPressGestureRecognizer;
class TapGestureRecognizer;
}  // namespace ui

namespace yrk {

class CMWarnningTipView;

class CMMinuteRightPanViewDelegate {
 public:
  virtual ~CMMinuteRightPanViewDelegate() = default;
  virtual void longPressAtRegion(const gfx::Rect& region, const std::shared_ptr<YRKDrawingPanModel>& panModel,
                                 bool isAsk) = 0;
};

class CMMinuteRightPanView : public CMBaseMinuteRightView, public ui::GestureRecognizerDelegate {
  FND_CLASS(CMMinuteRightPanView)

 public:
  static constexpr const char* kShowTradeBarCountKey = "ShowTradeBarCount";
  static constexpr const char* kRemoveTradeTipNotification = "RemoveTradeTipNotif";
  static constexpr double kLongPressDuration = 0.5;
  static constexpr uint32_t kLabelColorID = 40401;
  static constexpr uint32_t kVolumeColorID = 40303;

  // A new panel with its gestures and its observation.
  template <class T = CMMinuteRightPanView>
  static std::shared_ptr<T> create(const gfx::Rect& frame = {}) {
    auto view = std::make_shared<T>(frame);
    view->installGestures();
    return view;
  }

  explicit CMMinuteRightPanView(const gfx::Rect& frame = {});
  ~CMMinuteRightPanView() override;

  virtual int32_t shelfCount() const { return 5; }

  void setDataPan(CMPanModelList data) override;
  void setFrame(const gfx::Rect& frame) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  // The value font of a row: 12 point below a row height of 25, else 14; 3 points smaller when
  // price and volume written together are at least `width` wide.
  static gfx::Font valueFont(double rowHeight, const std::string& price, const std::string& volume, double width);

  // --- Rows
  double rowHeight() const;
  // The index in dataPan of row k (may lie outside the list).
  int64_t entryIndexForRow(int64_t row) const;
  // The level of row k; null for a row without one.
  std::shared_ptr<YRKDrawingPanModel> entryForRow(int64_t row) const;

  // --- Gestures
  void longPressAction(ui::GestureRecognizer& recognizer);
  void tapAction(ui::GestureRecognizer& recognizer);
  void longPressAtPoint(gfx::Point point);
  void tapAtPoint(gfx::Point point);
  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch&) override;
  void removeTradeTip();

  // --- Fields
  std::shared_ptr<CMMinuteRightPanViewDelegate> panDelegate() const { return panDelegate_.lock(); }
  void setPanDelegate(const std::shared_ptr<CMMinuteRightPanViewDelegate>& d) { panDelegate_ = d; }
  const std::shared_ptr<CMWarnningTipView>& tip() const { return tip_; }
  void setTip(std::shared_ptr<CMWarnningTipView> tip);

 protected:
  void installGestures();

 private:
  gfx::Rect rowRegion(int64_t row) const;
  int64_t rowAt(gfx::Point point) const;

  std::shared_ptr<ui::LongPressGestureRecognizer> longPress_;
  std::shared_ptr<ui::TapGestureRecognizer> tap_;
  std::weak_ptr<CMMinuteRightPanViewDelegate> panDelegate_;
  std::shared_ptr<CMWarnningTipView> tip_;
};

class CMLevel2MinuteRightPanView : public CMMinuteRightPanView {
  FND_CLASS(CMLevel2MinuteRightPanView)

 public:
  using CMMinuteRightPanView::CMMinuteRightPanView;
  int32_t shelfCount() const override { return 10; }
};

}  // namespace yrk
