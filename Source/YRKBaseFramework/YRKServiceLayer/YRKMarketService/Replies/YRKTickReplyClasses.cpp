#include "YRKTickReplyClasses.h"

#include "MRDNormalDataResult1.h"
#include "MRDPackageData2941.h"
#include "MRDPackageData2970.h"
#include "MRDPackageData2971.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {

void registerTickReplyClasses(fnd::ClassRegistry& r) {
  // Bases first, so every class finds its superclass even when registered on its own.
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2941, MRDNormalDataResult1>();
  r.add<MRDPackageData2970, MRDPackageData2941>();
  r.add<MRDPackageData2971, MRDPackageData2970>();
}

}  // namespace yrk
