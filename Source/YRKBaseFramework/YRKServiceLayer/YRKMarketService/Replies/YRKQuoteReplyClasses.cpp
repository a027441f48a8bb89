/*
 * Registers the quote, minute-line and K-line replies, adding first the bases they share, one of
 * which is itself a reply class.
 */
#include "YRKQuoteReplyClasses.h"

#include "MRDNormalDataResult1.h"
#include "MRDPackageData2204.h"
#include "MRDPackageData2206.h"
#include "MRDPackageData2207.h"
#include "MRDPackageData2310.h"
#include "MRDPackageData2600.h"
#include "MRDPackageData2602.h"
#include "MRDPackageData2913.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2944.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {

void registerQuoteReplyClasses(fnd::ClassRegistry& r) {
  // Bases first, so every class finds its superclass even when registered on its own.
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  // 2310 is a fund reply, added here because 2939 derives from it. registerFundsReplyClasses adds
  // it with the same base, so a change of its parent must be made in both functions.
  r.add<MRDPackageData2310, YRKMarketResponseDataBase>();

  r.add<MRDPackageData2939, MRDPackageData2310>();
  r.add<MRDPackageData2940, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2204, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2206, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2207, MRDNormalDataResult1>();
  r.add<MRDPackageData2600, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2602, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2913, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2942, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2944, MRDNormalDataResult1>();
}

}  // namespace yrk
