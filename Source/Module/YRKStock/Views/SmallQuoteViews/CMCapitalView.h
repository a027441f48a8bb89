#pragma once
// CMCapitalView: the day's net capital flow of a security as one centred line:
// "资金净流入: " (theme 402 value) when the inflow is at least the outflow, else "资金净流出: "
// (408 value); the label in theme 40305, system font 14, label and value side by side centred
// in the view and vertically centred. The value is |in - out| x 10,000 written by
// format_stringWithVolume ("--" for no net flow). The minute page feeds it from the first row of
// the sorted-list reply (2955: fundIn, fundOut).
//
// setCapitalInCapitalOut takes the two flows packed as the market reply delivers them (expanded
// 32-bit integers, units of 10,000) and decodes them with YRKMarketCommonUtil::convertVal before
// the difference is taken. Any thread: stored under a lock, redrawn on the main thread at once or
// from the main queue.

#include <cstdint>
#include <mutex>

#include "CMSmallQuoteText.h"
#include "UIKit/View.h"

namespace yrk {

class CMCapitalView : public ui::View {
  FND_CLASS(CMCapitalView)

 public:
  static constexpr uint64_t kLabelColorID = 40305;
  static inline const char kInflowLabel[] = "资金净流入: ";
  static inline const char kOutflowLabel[] = "资金净流出: ";

  explicit CMCapitalView(const gfx::Rect& frame = {});

  void setCapitalInCapitalOut(int32_t capitalIn, int32_t capitalOut);
  // The decoded flows (units of 10,000).
  int64_t capitalIn() const;
  int64_t capitalOut() const;

  CMSmallQuoteTexts textsForBounds(const gfx::Rect& bounds) const;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  mutable std::mutex mutex_;
  int64_t capitalIn_ = 0, capitalOut_ = 0;
};

}  // namespace yrk
