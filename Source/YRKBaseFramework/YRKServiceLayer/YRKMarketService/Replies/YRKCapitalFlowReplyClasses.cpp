/*
 * Registers the capital-flow reply classes as a small tree: the common base, MRDNormalDataResult1
 * under it, then the replies.
 */
#include "YRKCapitalFlowReplyClasses.h"

#include "MRDNormalDataResult1.h"
#include "MRDPackageData2918.h"
#include "MRDPackageData2920.h"
#include "MRDPackageData2930.h"
#include "MRDPackageData2931.h"
#include "MRDPackageData2932.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {

void registerCapitalFlowReplyClasses(fnd::ClassRegistry& r) {
  // Bases first, so every class finds its superclass even when registered on its own.
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2918, MRDNormalDataResult1>();
  r.add<MRDPackageData2919, MRDPackageData2918>();
  r.add<MRDPackageData2920, MRDNormalDataResult1>();
  r.add<MRDPackageData2930, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2931, MRDNormalDataResult1>();
  // 2976 reuses 2931 as its base, as 2919 does 2918 and 2977 does 2932, so each of these lines
  // must stay below its base's.
  r.add<MRDPackageData2976, MRDPackageData2931>();
  r.add<MRDPackageData2932, MRDNormalDataResult1>();
  r.add<MRDPackageData2977, MRDPackageData2932>();
}

}  // namespace yrk
