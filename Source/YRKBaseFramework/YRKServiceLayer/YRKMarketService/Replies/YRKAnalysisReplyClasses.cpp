/*
 * Registers two reply classes directly under the common reply base, which is added first so both
 * find it.
 */
#include "YRKAnalysisReplyClasses.h"

#include "MRDPackageData2973.h"
#include "MRDPackageData2974.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {

void registerAnalysisReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDPackageData2973, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2974, YRKMarketResponseDataBase>();
}

}  // namespace yrk
