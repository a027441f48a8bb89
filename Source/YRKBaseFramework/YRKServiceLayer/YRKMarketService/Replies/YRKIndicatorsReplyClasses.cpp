/*
 * Registers the chart indicator replies together with the bases they need, so that it works
 * without the other register functions having run.
 */
#include "YRKIndicatorsReplyClasses.h"

#include "MRDNormalDataResult1.h"
#include "MRDPackageData2922.h"
#include "MRDPackageData2923.h"
#include "MRDPackageData2924.h"
#include "MRDPackageData2927.h"
#include "MRDPackageData2928.h"
#include "MRDPackageData2929.h"
#include "MRDPackageData2933.h"
#include "MRDPackageData2964.h"
#include "MRDPackageData2989.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {

void registerIndicatorsReplyClasses(fnd::ClassRegistry& r) {
  // Bases first, so every class finds its superclass even when registered on its own.
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2922, MRDNormalDataResult1>();
  r.add<MRDPackageData2923, MRDNormalDataResult1>();
  r.add<MRDPackageData2924, MRDNormalDataResult1>();
  r.add<MRDPackageData2927, YRKMarketResponseDataBase>();
  // 2918 is here as the base of 2928 and must come before it. registerCapitalFlowReplyClasses adds
  // it too, with the same base; keep the two in step if its parent changes.
  r.add<MRDPackageData2918, MRDNormalDataResult1>();
  r.add<MRDPackageData2928, MRDPackageData2918>();
  r.add<MRDPackageData2929, MRDNormalDataResult1>();
  r.add<MRDPackageData2933, MRDNormalDataResult1>();
  r.add<MRDPackageData2964, MRDNormalDataResult1>();
  r.add<MRDPackageData2989, YRKMarketResponseDataBase>();
}

}  // namespace yrk
