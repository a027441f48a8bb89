#pragma once
// CMRiseFallView: the numbers of rising, unchanged and falling constituents of an index, in three
// boxed cells side by side ("上涨" / "平盘" / "下跌", each count as "<n>家"). The minute page feeds
// it from the index detail reply (2206).
//
// Drawing (W the width, t = W / 3): hairlines in theme colour 18 along the top and the bottom and
// between the cells (x t and 2t); each cell (x 5, t + 5, 2t + 5; width t - 10, full height) has
// its label left-aligned in theme 40305 and its count right-aligned, both vertically centred,
// system font 11; counts in 402 (rising), 412 (unchanged) and 408 (falling).
//
// setRiseFlatFall may be called on any thread: the counts are stored under a lock and the view
// is redrawn at once on the main thread, or from the main queue otherwise.

#include <cstdint>
#include <mutex>

#include "CMSmallQuoteText.h"
#include "UIKit/View.h"

namespace yrk {

class CMRiseFallView : public ui::View {
  FND_CLASS(CMRiseFallView)

 public:
  static constexpr uint64_t kLineColorID = 18;
  static constexpr uint64_t kLabelColorID = 40305;

  explicit CMRiseFallView(const gfx::Rect& frame = {});

  void setRiseFlatFall(int32_t rise, int32_t flat, int32_t fall);
  int32_t rise() const;
  int32_t flat() const;
  int32_t fall() const;

  CMSmallQuoteTexts textsForBounds(const gfx::Rect& bounds) const;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  mutable std::mutex mutex_;
  int32_t rise_ = 0, flat_ = 0, fall_ = 0;
};

}  // namespace yrk
