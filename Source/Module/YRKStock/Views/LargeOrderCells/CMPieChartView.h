#pragma once
// CMPieChartView: the capital flow of one security by order size, as a ring of two half circles:
// the right half for buying and the left half for selling, each split into the four order classes
// "特" (super-large), "大" (large), "中" (medium) and "小" (small), with a legend of the four
// classes on each side and the net inflow in the middle under the caption "资金流入".
//
// Values (set together by setBuyRateArraySellRateArrayMoneyTotal):
//   pieBuyRateArray    buy share of each class in per cent of the buy total, small first
//   pieSellRateArray   sell share of each class in per cent of the sell total, super-large first
//   capitalInflowsStr  the net inflow text of the centre
// A share is a text read by its leading number ("12.50%" is 12.5; "--" or any text without a
// number is 0). Each side has exactly the four classes: a list with fewer entries reads the
// missing classes (at its end) as 0, entries past the fourth are not read.
// The three values are stored, and the view redrawn, when any of them differs from what is shown;
// the same three again change nothing.
//
// Drawing (W x H; angles in degrees, 0 pointing right, growing clockwise on screen):
//   1. r = min(W - 20, H - 20) / 2 around the centre; the circle of radius r in theme 327.
//   2. Legend, row step H / 4, for i = 0..3: sell column from the bottom up ("小", "中", "大",
//      "特"): at y = H - 30 - i H/4 a 15 x 15 square at x 8 in the sell colour of the class with
//      its label (white, system 12), and at (28, y) in 60 x 13 its share left-aligned (system 13,
//      theme 12); buy column from the top down ("特", "大", "中", "小"): at y = 10 + i H/4 the
//      square at x W - 25 and the share right-aligned at (W - 88, y). A share of 0 reads "--".
//   3. Sell sectors of radius r - 7 from 90 (the bottom) through the left, small first; buy
//      sectors from -90 (the top) through the right, super-large first; each sweeps share x
//      180 / 100 and shares of 0 or less draw nothing. Shares summing past 100 run on into the
//      other half; less leaves the background circle showing.
//   4. The centre disc of radius r - 24 in theme 330 with a shadow (blur 5, no offset) of that
//      colour; over it, centred in boxes 2r - 24 wide and 20 high from x W/2 - r + 12, the
//      caption (system 14, theme 326, top H/2 - 20) and the inflow text (bold 14, theme 12, top
//      H/2).
// Colours: sell classes 315, 316, 317, 318 and buy classes 319, 320, 321, 322 (super-large to
// small). Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "UIKit/View.h"

namespace yrk {

class CMPieChartView : public ui::View {
  FND_CLASS(CMPieChartView)

 public:
  static constexpr uint64_t kColorIDCircle = 327;
  static constexpr uint64_t kColorIDDisc = 330;
  static constexpr uint64_t kColorIDCaption = 326;
  static constexpr uint64_t kColorIDText = 12;
  // Index 0 super-large ("特") to 3 small ("小").
  static constexpr std::array<uint64_t, 4> kSellColorIDs{315, 316, 317, 318};
  static constexpr std::array<uint64_t, 4> kBuyColorIDs{319, 320, 321, 322};
  static inline const char* const kClassLabels[4] = {"特", "大", "中", "小"};
  static inline const char kCaption[] = "资金流入";

  explicit CMPieChartView(const gfx::Rect& frame = {});

  void setBuyRateArraySellRateArrayMoneyTotal(std::vector<std::string> buyRates, std::vector<std::string> sellRates,
                                              std::string moneyTotal);
  const std::vector<std::string>& pieBuyRateArray() const { return buyRates_; }
  const std::vector<std::string>& pieSellRateArray() const { return sellRates_; }
  const std::string& capitalInflowsStr() const { return moneyTotal_; }
  // The same under the names the large-order cell uses.
  const std::vector<std::string>& buyRateArray() const { return buyRates_; }
  const std::vector<std::string>& sellRateArray() const { return sellRates_; }
  const std::string& moneyTotal() const { return moneyTotal_; }

  // The point at `angle` degrees clockwise from the top on a circle of `radius` around the
  // origin: (radius cos(90 - angle), radius sin(90 - angle)). Not used by the drawing.
  static std::array<double, 2> conversionPointWithAngelAngelRadius(double angle, double radius);
  // The share a text stands for, in per cent (0 for "--" and other texts without a number).
  static double percentOfText(const std::string& text);

  // One filled sector of the ring, in drawing order (sell half first).
  struct Sector {
    double startAngle;
    double sweep;
    uint64_t colorID;
  };
  std::vector<Sector> sectors() const;
  // One legend entry: the class square, its label and its share text.
  struct LegendEntry {
    gfx::Rect square;
    std::string label;
    uint64_t colorID;
    gfx::Rect textRect;
    std::string text;
    bool alignRight;
  };
  std::vector<LegendEntry> legendForBounds(const gfx::Rect& bounds) const;

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::vector<std::string> buyRates_;
  std::vector<std::string> sellRates_;
  std::string moneyTotal_;
};

}  // namespace yrk
