/*
 * Registers the search, ex-rights and attention replies, several of which extend another reply and
 * must follow it.
 */
#include "YRKSearchReplyClasses.h"

#include "MRDNormalDataResult1.h"
#include "MRDPackageData2943.h"
#include "MRDPackageData2958.h"
#include "MRDPackageData2959.h"
#include "MRDPackageData2960.h"
#include "MRDPackageData2962.h"
#include "MRDPackageData2966.h"
#include "MRDPackageData2968.h"
#include "MRDPackageData2969.h"
#include "MRDPackageData2982.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {

void registerSearchReplyClasses(fnd::ClassRegistry& r) {
  // Bases first, so every class finds its superclass even when registered on its own.
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2943, MRDNormalDataResult1>();
  // 2968 and 2969 both extend 2943; further down, 2982 extends 2959 and 2962 extends 2960. Sorting
  // these lines by number would still keep each base first, but moving one above its base would
  // not.
  r.add<MRDPackageData2968, MRDPackageData2943>();
  r.add<MRDPackageData2969, MRDPackageData2943>();
  r.add<MRDPackageData2958, MRDNormalDataResult1>();
  r.add<MRDPackageData2966, MRDNormalDataResult1>();
  r.add<MRDPackageData2959, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2982, MRDPackageData2959>();
  r.add<MRDPackageData2960, MRDNormalDataResult1>();
  r.add<MRDPackageData2962, MRDPackageData2960>();
}

}  // namespace yrk
