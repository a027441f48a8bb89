#include "YRKKLineTypeStrategy.h"

namespace yrk {

void YRKKLineTypeStrategy::travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                                                int64_t) {
  const float open = currentData.open();
  const float close = currentData.close();
  const float lastClose = lastData ? lastData->close() : 0;
  const float lastOpen = lastData ? lastData->open() : 0;
  int type;
  if (open < close)
    type = 0;
  else if (open > close)
    type = 1;
  else if (lastClose < close)
    type = 0;
  else if (lastClose != close)
    type = 1;
  else
    type = lastClose >= lastOpen ? 0 : 1;
  currentData.setType(type);
}

void YRKVolumeTypeStrategy::travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                                                 int64_t) {
  const float reference = lastData ? lastData->close() : currentData.open();
  currentData.setVolumeType(currentData.close() < reference ? 1 : 0);
}

}  // namespace yrk
