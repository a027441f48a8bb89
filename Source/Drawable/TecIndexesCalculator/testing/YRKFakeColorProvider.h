/*
 * Answers colour lookups with a colour built only from the lookup's own number and its argument,
 * so a test can tell from a colour which lookup produced it. Each lookup hands its enumerator to
 * colorOf, and a test can call the same static function for the colour it expects. Nothing is
 * stored, so the answers don't depend on the order of calls.
 */
#pragma once
// A colour provider for tests whose answers say which question was asked: red = the question
// (one number per operation), green = the line or type asked for.

#include "Graphics/Color.h"
#include "YRKKLineColorProvider.h"

namespace yrk::test {

class YRKFakeColorProvider final : public YRKColorDataProviderProtocol {
 public:
  // Numbering starts at 1, so no answer has a red of zero. MACDLine (4) and MACDType (5) are
  // separate, so mixing up those two lookups shows.
  enum Question { KLine = 1, MALine, Volume, MACDLine, MACDType, KDJ, RSI, WR, BIAS, CCI, DMA, BOLL, PriceTip, DDX,
                  DDZ, MAINMEM, BS, ExRights };
  static gfx::Color colorOf(Question q, int line = 0) { return gfx::Color::fromRGB(q, line, 0); }

  void updateColors() override {}
  std::optional<gfx::Color> colorForKLineType(int t) const override { return colorOf(KLine, t); }
  std::optional<gfx::Color> colorForMALine(int64_t l) const override { return colorOf(MALine, int(l)); }
  std::optional<gfx::Color> colorForVolumeType(int t) const override { return colorOf(Volume, t); }
  std::optional<gfx::Color> colorForMACDLineType(int l) const override { return colorOf(MACDLine, l); }
  std::optional<gfx::Color> colorForMACDType(int t) const override { return colorOf(MACDType, t); }
  std::optional<gfx::Color> colorForKDJType(int l) const override { return colorOf(KDJ, l); }
  std::optional<gfx::Color> colorForRSIType(int l) const override { return colorOf(RSI, l); }
  std::optional<gfx::Color> colorForWRType(int l) const override { return colorOf(WR, l); }
  std::optional<gfx::Color> colorForBIASType(int l) const override { return colorOf(BIAS, l); }
  // Without an argument the line falls back to 0: red 10, green 0.
  std::optional<gfx::Color> colorForCCILine() const override { return colorOf(CCI); }
  std::optional<gfx::Color> colorForDMAType(int l) const override { return colorOf(DMA, l); }
  std::optional<gfx::Color> colorForBOLLType(int l) const override { return colorOf(BOLL, l); }
  std::optional<gfx::Color> colorForPriceTip() const override { return colorOf(PriceTip); }
  std::optional<gfx::Color> colorForDDX(int t) const override { return colorOf(DDX, t); }
  std::optional<gfx::Color> colorForDDZ(int p) const override { return colorOf(DDZ, p); }
  std::optional<gfx::Color> colorForMAINMEM(int l) const override { return colorOf(MAINMEM, l); }
  std::optional<gfx::Color> colorForBS(int m) const override { return colorOf(BS, m); }
  std::optional<gfx::Color> colorForExRigths() const override { return colorOf(ExRights); }
};

}  // namespace yrk::test
