/*
 * Fills a class registry with the market replies by adding the shared bases, the system packets
 * and the item models itself, then calling one register function for each family of replies. The
 * channel later creates a reply from its type number through the class name, so a class left out
 * of these calls cannot be found by name. The family functions add their own bases again, which is
 * why repeated registration has to be harmless.
 */
#include "YRKMarketReplyClasses.h"

#include "MRDPushPackageData.h"
#include "YRKAnalysisReplyClasses.h"
#include "YRKCapitalFlowReplyClasses.h"
#include "YRKFundsReplyClasses.h"
#include "YRKIndicatorsReplyClasses.h"
#include "YRKLevel2ReplyClasses.h"
#include "YRKListReplyClasses.h"
#include "YRKMarketRecordClasses.h"
#include "YRKPoolsReplyClasses.h"
#include "YRKProductsReplyClasses.h"
#include "YRKQuoteReplyClasses.h"
#include "YRKSearchReplyClasses.h"
#include "YRKTickReplyClasses.h"

#include "YRKStockModel.h"

#include "MRDNormalDataResult1.h"
#include "MRDPackageData1000.h"
#include "MRDPackageData1003.h"
#include "MRDPackageData2947.h"
#include "MRDPackageData2954.h"
#include "MRDPackageData2956.h"
#include "MRDPackageData2957.h"
#include "MRDPackageData2963.h"
#include "MRDPackageData2965.h"
#include "MRDPackageData2972.h"
#include "MRDPackageData2986.h"
#include "MRDSimplyResult.h"
#include "YRKMarketResponseDataBase.h"
#include "YRKPromptTextItem.h"
#include "YRKSecurityListItem.h"

namespace yrk {

void registerMarketReplyClasses(fnd::ClassRegistry& r) {
  // Bases first, so every class finds its superclass.
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDSimplyResult, YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2972, YRKMarketResponseDataBase>();
  // Two levels of container base: 2972 first, then MRDCommonInterfaceDataInfo derived from it.
  r.add<MRDCommonInterfaceDataInfo, MRDPackageData2972>();

  // Results of one byte.
  r.add<MRDPackageData2903, MRDSimplyResult>();
  // registerPoolsReplyClasses adds 2903 and 2908 again under the same base, but not 2907.
  r.add<MRDPackageData2907, MRDSimplyResult>();
  r.add<MRDPackageData2908, MRDSimplyResult>();

  // Sub-interface containers.
  r.add<MRDPackageData3000, MRDCommonInterfaceDataInfo>();
  r.add<MRDPackageData3001, MRDCommonInterfaceDataInfo>();
  r.add<MRDPackageData3003, MRDCommonInterfaceDataInfo>();
  r.add<MRDPackageData3004, MRDCommonInterfaceDataInfo>();
  r.add<MRDPackageData3005, MRDCommonInterfaceDataInfo>();
  // 3007, 3008 and 3009 derive from 2972 itself, not from MRDCommonInterfaceDataInfo like the
  // containers above.
  r.add<MRDPackageData3007, MRDPackageData2972>();
  r.add<MRDPackageData3008, MRDPackageData2972>();
  r.add<MRDPackageData3009, MRDPackageData2972>();

  // Server, code-table and system packets.
  r.add<MRDPackageData1000, YRKMarketResponseDataBase>();
  r.add<MRDPackageData1003, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2947, MRDNormalDataResult1>();
  r.add<MRDPackageData2954, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2956, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2957, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2963, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2965, MRDNormalDataResult1>();
  r.add<MRDPackageData2986, YRKMarketResponseDataBase>();

  // Item models the replies create.
  r.add<YRKPromptTextItem>();
  // Item models are not replies, so they are added without a reply base.
  r.add<YRKSecurityListItem>();
  r.add<YRKSecurityExtendPropertyItem>();
  r.add<YRKSecurityAddressItem>();

  // Stock models and the market records the replies fill.
  registerStockRecordClasses(r);
  registerMarketRecordClasses(r);
  // The families may run in any order as far as their bases go, since each adds the ones it needs;
  // a new family needs its call here.
  registerQuoteReplyClasses(r);
  registerPushReplyClasses(r);
  registerListReplyClasses(r);
  registerTickReplyClasses(r);
  registerLevel2ReplyClasses(r);
  registerCapitalFlowReplyClasses(r);
  registerIndicatorsReplyClasses(r);
  registerProductsReplyClasses(r);
  registerSearchReplyClasses(r);
  registerAnalysisReplyClasses(r);
  registerFundsReplyClasses(r);
  registerPoolsReplyClasses(r);
}

}  // namespace yrk
