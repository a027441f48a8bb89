#pragma once
// The two kind travelers of the pass. They keep no state and get no begin message.
//
//   YRKKLineTypeStrategy   candle `type`: 0 rising, 1 falling; open < close rises, open > close
//                          falls; a flat candle rises above the previous close, falls below it,
//                          and at an unchanged close follows the previous candle (previous close
//                          >= previous open rises). Item 0 reads the previous values as 0.
//   YRKVolumeTypeStrategy  `volumeType`: 1 when the close is below the previous close (item 0:
//                          below its own open), else 0.

#include "YRKTecIndexDataStrategy.h"

namespace yrk {

class YRKKLineTypeStrategy final : public YRKDataTraveler {
 public:
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;
};

class YRKVolumeTypeStrategy final : public YRKDataTraveler {
 public:
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;
};

}  // namespace yrk
