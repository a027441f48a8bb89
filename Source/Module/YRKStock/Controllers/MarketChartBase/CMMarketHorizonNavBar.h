#pragma once
// CMMarketHorizonNavBar: the quote bar that replaces the stock page's navigation bar while the
// chart is shown in landscape. Left: the security's name over its code. Middle: the price over
// its change and change rate. Right: a two-row, four-column block of day figures with captions:
//
//   最高 lZG   今开 lJK   成交量 lCJL   总值 lZZ
//   最低 lZD   换手 lHS   成交额 lCJE   流值 lLZ
//
// What the stock page tells it:
//   setNavTitle(name, code)                       the name and code labels
//   updateHorizonNavBarWithModelData(model)       every figure of a detail model (stock, index or
//                                                 futures; index and futures fill the value
//                                                 column their own way); the model is kept
//   updateHorizonNavBarWithPushData(price)        the pushed price into the kept model: price and
//                                                 change rate follow, the change stays
//   updateHorizonNavBarWithKLineData(cursor)      the figures of the K-line bar under the cursor
//                                                 (total and circulating value keep the day's)
//   reset                                         the kept model again (the cursor went away)
//   updateTheme                                   re-applies every colour from the current
//                                                 theme (the fixed ones and those of the data)
//
// Layout (W, H the frame's size): wide when W > 500, columns c = 95 (wide) or 85, font size
// f = 12 or 10, d = W - 4c the left part, g = (H - 2f) / 3 the vertical gap. The code, value
// and caption rows are f high at y = g and y = f + 2g; their labels reach kTextPad above and
// below the row (the platform's labels clip a line taller than their frame). Prices, highs,
// lows and opens are coloured against the previous close: 402 above, 408 below, 15 equal; the
// change and change rate take the price's colour. Fixed colours: name 40418, code 40419,
// captions 40417 on 40416, volume 40406, amount 40303, turnover rate 40415, values 40405, the
// bar's background 40416. A colour the theme lacks falls back to a near one of the quote
// colours (see colorFor in the source). The owner calls updateTheme after a theme switch.
//
// Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/View.h"

namespace ui {
class Label;
}

namespace yrk {

class YRKDrawingStockDetailModel;
class YRKDrawingKLineFloatPanelModel;

class CMMarketHorizonNavBar : public ui::View {
  FND_CLASS(CMMarketHorizonNavBar)

 public:
  static constexpr const char* kCaptions[8] = {"最高", "今开", "成交量", "总值", "最低", "换手", "成交额", "流值"};
  static constexpr int kNumberLength = 8;
  // The one-line labels of font size f (code, values, captions) are f high in the layout; their
  // frames are this much taller above and below, around the same centre line.
  static constexpr double kTextPad = 3;

  explicit CMMarketHorizonNavBar(const gfx::Rect& frame);
  // Builds the labels for the frame (the constructor calls it).
  void configToolBar(const gfx::Rect& frame);

  void setNavTitle(const std::string& name, const std::string& code);
  void updateHorizonNavBarWithModelData(const std::shared_ptr<YRKDrawingStockDetailModel>& model);
  void updateHorizonNavBarWithPushData(float price);
  void updateHorizonNavBarWithKLineData(const std::shared_ptr<YRKDrawingKLineFloatPanelModel>& cursor);
  void reset();
  void updateTheme();

  // ---- labels and fields, for the stock page and tests ----
  const std::shared_ptr<ui::Label>& lTitle() const { return lTitle_; }
  const std::shared_ptr<ui::Label>& lCode() const { return lCode_; }
  const std::shared_ptr<ui::Label>& lPrice() const { return lPrice_; }
  const std::shared_ptr<ui::Label>& lZdf() const { return lZdf_; }
  const std::shared_ptr<ui::Label>& lZf() const { return lZf_; }
  const std::shared_ptr<ui::Label>& lZG() const { return lZG_; }
  const std::shared_ptr<ui::Label>& lZD() const { return lZD_; }
  const std::shared_ptr<ui::Label>& lJK() const { return lJK_; }
  const std::shared_ptr<ui::Label>& lHS() const { return lHS_; }
  const std::shared_ptr<ui::Label>& lCJL() const { return lCJL_; }
  const std::shared_ptr<ui::Label>& lCJE() const { return lCJE_; }
  const std::shared_ptr<ui::Label>& lZZ() const { return lZZ_; }
  const std::shared_ptr<ui::Label>& lLZ() const { return lLZ_; }
  const std::array<std::shared_ptr<ui::Label>, 8>& captions() const { return captions_; }
  int32_t currentFrameIsIphone5() const { return currentFrameIsIphone5_; }
  int32_t fontsize() const { return fontsize_; }
  double columnWidth() const { return currentFrameIsIphone5_ ? 95 : 85; }
  const std::shared_ptr<YRKDrawingStockDetailModel>& model() const { return model_; }
  // The theme colour id a data-coloured label shows now (0 before any data).
  uint64_t colorIDOf(const std::shared_ptr<ui::Label>& label) const;

 private:
  // Text and theme colour of a data-coloured label.
  void show(const std::shared_ptr<ui::Label>& label, const std::string& text, uint64_t colorID);
  void showPrice(float price, float lastClose, int precision);
  void applyColors();

  std::shared_ptr<ui::Label> lTitle_, lCode_, lPrice_, lZdf_, lZf_;
  std::shared_ptr<ui::Label> lZG_, lZD_, lJK_, lHS_, lCJL_, lCJE_, lZZ_, lLZ_;
  std::array<std::shared_ptr<ui::Label>, 8> captions_;
  // Colour ids of the data-coloured labels: price, change, rate, high, low, open.
  std::array<uint64_t, 6> dataColorIDs_{};
  int32_t currentFrameIsIphone5_ = 0;
  int32_t fontsize_ = 10;
  std::shared_ptr<YRKDrawingStockDetailModel> model_;
};

}  // namespace yrk
