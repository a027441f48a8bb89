/*
 * Registers the stock-pool and account replies, starting with the two intermediate bases,
 * MRDNormalDataResult1 and MRDSimplyResult, that many of them derive from.
 */
#include "YRKPoolsReplyClasses.h"

#include "MRDNormalDataResult1.h"
#include "MRDPackageData1902.h"
#include "MRDPackageData1904.h"
#include "MRDPackageData2904.h"
#include "MRDPackageData2910.h"
#include "MRDPackageData2911.h"
#include "MRDPackageData2949.h"
#include "MRDPackageData2950.h"
#include "MRDPackageData2951.h"
#include "MRDPackageData2952.h"
#include "MRDPackageData2953.h"
#include "MRDSimplyResult.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {

void registerPoolsReplyClasses(fnd::ClassRegistry& r) {
  // Bases first, so every class finds its superclass even when registered on its own.
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDSimplyResult, YRKMarketResponseDataBase>();

  r.add<MRDPackageData2949, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2950, MRDNormalDataResult1>();
  r.add<MRDPackageData2951, MRDNormalDataResult1>();
  r.add<MRDPackageData2952, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2953, YRKMarketResponseDataBase>();

  r.add<MRDPackageData1902, MRDNormalDataResult1>();
  r.add<MRDPackageData1904, YRKMarketResponseDataBase>();
  // 2903 and 2908 are also added by registerMarketReplyClasses, which calls this function
  // afterwards; both places must name the same base.
  r.add<MRDPackageData2903, MRDSimplyResult>();
  r.add<MRDPackageData2904, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2908, MRDSimplyResult>();
  r.add<MRDPackageData2910, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2911, MRDNormalDataResult1>();
  // 2912 derives from 2911 and so has to follow it; the other replies here depend just on the
  // three bases at the top.
  r.add<MRDPackageData2912, MRDPackageData2911>();
}

}  // namespace yrk
