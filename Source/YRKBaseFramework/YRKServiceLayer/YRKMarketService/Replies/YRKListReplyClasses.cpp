/*
 * Registers the quote-list replies as one chain, common base, MRDNormalDataResult1, 2955, 2990, so
 * the order of the lines matters.
 */
#include "YRKListReplyClasses.h"

#include "MRDNormalDataResult1.h"
#include "MRDPackageData2955.h"
#include "MRDPackageData2990.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {

void registerListReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2955, MRDNormalDataResult1>();
  r.add<MRDPackageData2990, MRDPackageData2955>();
}

}  // namespace yrk
