#pragma once
// CMMinuteRightMingView: the ticks panel of the column beside the minute chart (tag 2).
//
// What it shows: the last 16 ticks of dataMing, oldest at the top, one row of H / 16 each
// (nothing at all while there is no tick). A row: the time as "HH:mm" (colour 40303) at the
// left, then the price (the tick's level colour) and the volume (in 万/亿 with one decimal;
// 402 for a buy, 408 for a sell), left- and right-aligned in the rest; 13 point, or 10 point
// when price and volume together would fill the row. Main thread.

#include "CMBaseMinuteRightView.h"

namespace yrk {

class CMMinuteRightMingView : public CMBaseMinuteRightView {
  FND_CLASS(CMMinuteRightMingView)

 public:
  static constexpr size_t kRowCount = 16;
  static constexpr uint32_t kTimeColorID = 40303;

  explicit CMMinuteRightMingView(const gfx::Rect& frame = {});

  void setDataMing(CMMingModelList data) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  // "HH:mm" of an HHMMSS time.
  static std::string timeText(int32_t hhmmss);
};

}  // namespace yrk
