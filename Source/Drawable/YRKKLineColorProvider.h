#pragma once
// The colours of the chart elements, by theme colour id, looked up in the current theme at the
// moment of the call so that a theme switch shows at the next paint. Line and type codes are
// those the data strategies assign; an unknown code has no colour (painted as none).

#include <cstdint>
#include <optional>

#include "Graphics/Color.h"

namespace yrk {

class YRKColorDataProviderProtocol {
 public:
  virtual ~YRKColorDataProviderProtocol() = default;
  virtual void updateColors() = 0;
  virtual std::optional<gfx::Color> colorForKLineType(int type) const = 0;
  virtual std::optional<gfx::Color> colorForMALine(int64_t line) const = 0;
  virtual std::optional<gfx::Color> colorForVolumeType(int type) const = 0;
  virtual std::optional<gfx::Color> colorForMACDLineType(int line) const = 0;
  virtual std::optional<gfx::Color> colorForMACDType(int type) const = 0;
  virtual std::optional<gfx::Color> colorForKDJType(int line) const = 0;
  virtual std::optional<gfx::Color> colorForRSIType(int line) const = 0;
  virtual std::optional<gfx::Color> colorForWRType(int line) const = 0;
  virtual std::optional<gfx::Color> colorForBIASType(int line) const = 0;
  virtual std::optional<gfx::Color> colorForCCILine() const = 0;
  virtual std::optional<gfx::Color> colorForDMAType(int line) const = 0;
  virtual std::optional<gfx::Color> colorForBOLLType(int line) const = 0;
  virtual std::optional<gfx::Color> colorForPriceTip() const = 0;
  virtual std::optional<gfx::Color> colorForDDX(int type) const = 0;
  virtual std::optional<gfx::Color> colorForDDZ(int part) const = 0;
  virtual std::optional<gfx::Color> colorForMAINMEM(int line) const = 0;
  virtual std::optional<gfx::Color> colorForBS(int mark) const = 0;
  virtual std::optional<gfx::Color> colorForExRigths() const = 0;
};

class YRKKLineColorProvider : public YRKColorDataProviderProtocol {
 public:
  // The current theme's colour for the id (none without a theme or key).
  static std::optional<gfx::Color> themeColor(uint32_t colorID);

  // Nothing to do: every answer is looked up when asked.
  void updateColors() override {}
  // 0 rising 405, 1 falling 407, 2 412.
  std::optional<gfx::Color> colorForKLineType(int type) const override;
  // 0..5 -> 40521 + line; any other line 40521.
  std::optional<gfx::Color> colorForMALine(int64_t line) const override;
  // 0 -> 405, 1 -> 407.
  std::optional<gfx::Color> colorForVolumeType(int type) const override;
  std::optional<gfx::Color> colorForMACDLineType(int line) const override;
  // 0 (MACD above 0) -> 404, 1 -> 407.
  std::optional<gfx::Color> colorForMACDType(int type) const override;
  std::optional<gfx::Color> colorForKDJType(int line) const override;
  std::optional<gfx::Color> colorForRSIType(int line) const override;
  std::optional<gfx::Color> colorForWRType(int line) const override;
  std::optional<gfx::Color> colorForBIASType(int line) const override;
  std::optional<gfx::Color> colorForCCILine() const override;
  std::optional<gfx::Color> colorForDMAType(int line) const override;
  // 0 -> 40502, 1 -> 40501, 2 -> 40503.
  std::optional<gfx::Color> colorForBOLLType(int line) const override;
  std::optional<gfx::Color> colorForPriceTip() const override;
  // 0 -> 404, 1 -> 407, 2 -> 412 (also the DDY bars).
  std::optional<gfx::Color> colorForDDX(int type) const override;
  std::optional<gfx::Color> colorForDDZ(int part) const override;
  // 0 -> 40509, 1 -> 40510, any other -> 40511.
  std::optional<gfx::Color> colorForMAINMEM(int line) const override;
  // 0 the buy mark -> 40506, 1 the sell mark -> 40507.
  std::optional<gfx::Color> colorForBS(int mark) const override;
  std::optional<gfx::Color> colorForExRigths() const override;
};

}  // namespace yrk
