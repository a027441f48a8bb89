// Compiled on its own: see YRKMarketBarValues.h.
#include "YRKMarketBarValues.h"

#include "MRDPackageData2941.h"
#include "MRDPackageData2944.h"

namespace yrk {

// The braces fill YRKKLineBarValues by position, so the order here must match the order of its
// fields. Several neighbours share a type, and a swap would compile unnoticed.
std::vector<YRKKLineBarValues> YRKMarketBarValues::klineBarsOf(const MRDPackageData2944* reply) {
  std::vector<YRKKLineBarValues> bars;
  if (!reply) return bars;
  bars.reserve(reply->klines().size());
  for (const YRKKLineItem& bar : reply->klines())
    bars.push_back({bar.time(), bar.openprice(), bar.highprice(), bar.lowprice(), bar.closeprice(), bar.vol(),
                    bar.amount(), bar.holdVol()});
  return bars;
}

// Filled by position as well: time, price, volume, then the outer flag, as declared in
// YRKTickValues.
std::vector<YRKTickValues> YRKMarketBarValues::ticksOf(const MRDPackageData2941* reply) {
  std::vector<YRKTickValues> ticks;
  if (!reply) return ticks;
  ticks.reserve(reply->ticks().size());
  for (const YRKStkStrikeDetailItem& tick : reply->ticks())
    ticks.push_back({tick.time(), tick.dealPrice(), tick.dealVol(), tick.isOuterPan()});
  return ticks;
}

}  // namespace yrk
