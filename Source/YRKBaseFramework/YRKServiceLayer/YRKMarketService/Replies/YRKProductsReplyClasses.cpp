/*
 * Registers the product, plate and option replies after their two bases; 2981 alone sits directly
 * on the common base, while the other three go through MRDNormalDataResult1.
 */
#include "YRKProductsReplyClasses.h"

#include "MRDNormalDataResult1.h"
#include "MRDPackageData2938.h"
#include "MRDPackageData2981.h"
#include "MRDPackageData2984.h"
#include "MRDPackageData2987.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {

void registerProductsReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2981, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2938, MRDNormalDataResult1>();
  r.add<MRDPackageData2984, MRDNormalDataResult1>();
  r.add<MRDPackageData2987, MRDNormalDataResult1>();
}

}  // namespace yrk
