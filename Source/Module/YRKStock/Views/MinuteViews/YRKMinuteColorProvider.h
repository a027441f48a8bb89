#pragma once
// YRKMinuteColorProvider: the colours of the minute charts. The K-line provider's colours, except:
//   colorForKLineType  0 rise 404, 1 fall 407, 2 flat 412, other none
//   colorForKDJType    0 the price line 40302, 1 the average line 40502, 2 a third line 40503,
//                      other none
// Looked up in the current theme at each call, like every chart colour.

#include "YRKKLineColorProvider.h"

namespace yrk {

class YRKMinuteColorProvider : public YRKKLineColorProvider {
 public:
  std::optional<gfx::Color> colorForKLineType(int type) const override;
  std::optional<gfx::Color> colorForKDJType(int line) const override;
};

}  // namespace yrk
