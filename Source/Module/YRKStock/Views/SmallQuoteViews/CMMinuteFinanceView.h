#pragma once
// CMMinuteFinanceView: a button showing a two-by-two grid of finance figures of a security with
// an arrow at its right end, in four layouts by type (no page of the application makes one yet).
//
//   type 1  "成交额:" turnover (amount) · "市值:" total (index volume) /
//           "成交量:" volume · "流通:" circulation (index volume)             values 40102
//   type 2  "今开:" open (price decimals) · "成交额:" turnover /
//           "昨收:" previous close · "成交量:" volume     open by rise/fall on the previous
//                                                         close, the others 412; no arrow
//   type 3  "金额:" turnover · "总溢:" premium "%" / "隐收:" implied income "%" · "杠杆:"
//           price leverage (graded-fund figures; 0 for other models)     values 40102
//   other   "市值:" total (amount) · "流通:" circulation (amount) /
//           "总手:" volume · "换手:" turnover rate "%"     row 1 40102, row 2 40103
// Labels theme 40101, left-aligned; values right-aligned in the same cell; both vertically
// centred. Rows H / 2 high; the first column at x 3, the second at g + 13, cell width min(g, c)
// with g = (W - 28) / 2, c 110 for type 2; (W - 36) / 2, 100 for type 1; (W - 48) / 2, 90 else.
// Font: system 12 on devices of class 1 and 2, else 13 for type 1 and 14 for the others. A frame
// in theme 417 inset by half a point (type 3 also strokes the full rectangle first). Without data
// every figure reads "--" and the type-2 open is in theme 15.
//
// The arrow is the theme's picture "finance_arrow" (drawn here in theme 40101 when the theme has
// none), at (W - 5 - its width, (H - its height) / 2), placed again on every frame change.
// setContentData may be called on any thread (stored under a lock, redrawn on the main thread).

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "CMSmallQuoteText.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "YRKDrawingModels.h"

namespace yrk {

class CMMinuteFinanceView : public ui::Button {
  FND_CLASS(CMMinuteFinanceView)

 public:
  static constexpr uint64_t kLabelColorID = 40101;
  static constexpr uint64_t kFrameColorID = 417;

  explicit CMMinuteFinanceView(const gfx::Rect& frame = {});

  void setFrame(const gfx::Rect& frame) override;
  int32_t type() const { return type_; }
  void setType(int32_t type);
  void setContentData(std::shared_ptr<YRKDrawingStockDetailModel> data);
  std::shared_ptr<YRKDrawingStockDetailModel> data() const;
  void updateTheme();
  // The device class the font follows (YRKAppContext::predictDeviceType unless set, for tests).
  void setDeviceClass(std::optional<int32_t> deviceClass) { deviceClass_ = deviceClass; }

  const std::shared_ptr<ui::ImageView>& imgView() const { return imgView_; }
  CMSmallQuoteTexts textsForBounds(const gfx::Rect& bounds) const;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  // The arrow picture of the current theme.
  static gfx::Image arrowImage();

 private:
  void placeArrow();

  std::shared_ptr<ui::ImageView> imgView_;
  int32_t type_ = 0;
  std::optional<int32_t> deviceClass_;
  mutable std::mutex mutex_;
  std::shared_ptr<YRKDrawingStockDetailModel> data_;
};

}  // namespace yrk
