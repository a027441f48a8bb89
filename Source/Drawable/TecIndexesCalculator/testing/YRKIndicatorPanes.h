#pragma once
// Every indicator of the K-line view's two panes in one pass, as the indicator tests and the
// benchmark run them: the candle and volume kinds, the MA lines as the main traveler, and BOLL,
// VOLMA, DMA, MACD, KDJ, RSI, BIAS, CCI and W&R in one group, after an optional ex-rights step.
// The periods the cases vary are settings; the others are the usual ones.

#include <string>
#include <vector>

#include "YRKEXRighsDataStrategy.h"
#include "YRKKLineDataStrategy.h"
#include "YRKKLineTypeStrategy.h"
#include "YRKOscillatorStrategies.h"

namespace yrk::test {

// The periods the cases vary.
struct YRKIndicatorPeriods {
  using Cycles = std::vector<std::string>;
  Cycles ma{"5", "10", "20", "30"};
  Cycles volume{"5", "10", "20", "30"};
  Cycles bias{"6", "12", "24"};
  Cycles wr{"14", "28"};
};

struct YRKIndicatorPanes {
  using Cycles = std::vector<std::string>;
  using Periods = YRKIndicatorPeriods;

  explicit YRKIndicatorPanes(const Periods& periods = {}, YRKEXRighsDataStrategy* exRights = nullptr)
      : ma(periods.ma), vol(periods.volume), bias(periods.bias), wr(periods.wr), travel(travelers(exRights)) {}
  YRKIndicatorPanes(const YRKIndicatorPanes&) = delete;
  YRKIndicatorPanes& operator=(const YRKIndicatorPanes&) = delete;

  YRKKLineTypeStrategy kinds;
  YRKVolumeTypeStrategy volumeKinds;
  YRKKLineDataStrategy ma;
  // The bands without MA lines of their own: the MA strategy already runs those.
  YRKBOLLDataStrategy boll{Cycles{}, Cycles{"26", "2"}};
  YRKVolumeDataStrategy vol;
  YRKDMADataStrategy dma{Cycles{"10", "50", "10"}};
  YRKMACDDataStrategy macd{Cycles{"12", "26", "9"}};
  YRKKDJDataStrategy kdj{Cycles{"9", "3", "3"}};
  YRKRSIDataStrategy rsi{Cycles{"6", "12", "24"}};
  YRKBIASDataStrategy bias;
  YRKCCIDataStrategy cci{Cycles{"14"}};
  YRKWRDataStrategy wr;
  YRKDataTravelerGroup group{{&boll, &vol, &dma, &macd, &kdj, &rsi, &bias, &cci, &wr}};
  YRKDataTravel travel;

 private:
  YRKDataTravel::Travelers travelers(YRKEXRighsDataStrategy* exRights) {
    YRKDataTravel::Travelers t;
    t.exRights = exRights, t.kLineType = &kinds, t.volumeType = &volumeKinds, t.main = &ma, t.indicator = &group;
    return t;
  }
};

}  // namespace yrk::test
