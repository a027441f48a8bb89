#include "YRKLevel2ReplyClasses.h"

#include "MRDPackageData2915.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2936.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {

void registerLevel2ReplyClasses(fnd::ClassRegistry& r) {
  // The base first, so every class finds its superclass even when registered on its own.
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDPackageData2915, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2917, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2936, YRKMarketResponseDataBase>();
}

}  // namespace yrk
