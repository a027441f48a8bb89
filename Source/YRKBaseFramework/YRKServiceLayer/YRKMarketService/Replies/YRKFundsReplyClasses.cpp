/*
 * Registers the fund reply classes, adding the two shared bases first; the replies do not derive
 * from one another, so their own order is free.
 */
#include "YRKFundsReplyClasses.h"

#include "MRDPackageData2310.h"
#include "MRDPackageData2331.h"
#include "MRDPackageData2991.h"
#include "MRDPackageData2994.h"

namespace yrk {

void registerFundsReplyClasses(fnd::ClassRegistry& r) {
  // Bases first, so every class finds its superclass even when registered on its own.
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2310, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2311, MRDNormalDataResult1>();
  r.add<MRDPackageData2312, MRDNormalDataResult1>();
  r.add<MRDPackageData2313, MRDNormalDataResult1>();
  r.add<MRDPackageData2314, MRDNormalDataResult1>();
  // 2315, like 2310 and 2994, sits directly on the common base, unlike its neighbours; the base
  // named here has to be a real C++ base of the class.
  r.add<MRDPackageData2315, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2316, MRDNormalDataResult1>();
  r.add<MRDPackageData2331, MRDNormalDataResult1>();
  r.add<MRDPackageData2991, MRDNormalDataResult1>();
  r.add<MRDPackageData2992, MRDNormalDataResult1>();
  r.add<MRDPackageData2993, MRDNormalDataResult1>();
  r.add<MRDPackageData2994, YRKMarketResponseDataBase>();
}

}  // namespace yrk
