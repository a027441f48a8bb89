#include "YRKSubInterfaceReplyClasses.h"

#include "MRDCommonInterface2972Subtype.h"
#include "MRDCommonInterface3008Subtype.h"
#include "MRDCommonSubInterfaceData.h"
#include "YRKMarketSubInterfaceDataParser.h"

namespace yrk {

void registerSubInterfaceReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDCommonSubInterfaceData, YRKMarketResponseDataBase>();
  r.add<MRDCommonInterface2972Data, MRDCommonSubInterfaceData>();
  r.add<MRDCommonInterface3000Data, MRDCommonInterface2972Data>();
  r.add<MRDCommonInterface3003Data, MRDCommonInterface3000Data>();
  r.add<MRDCommonInterface3004Data, MRDCommonInterface3000Data>();
  r.add<MRDCommonInterface3007Data, MRDCommonInterface2972Data>();
  r.add<MRDCommonInterface3008Data, MRDCommonInterface2972Data>();
  r.add<MRDCommonInterface3009Data, MRDCommonInterface2972Data>();
  r.add<MRDCommonInterface3001Data, MRDCommonSubInterfaceData>();
  r.add<YRKMarketSubInterfaceDataParser>();
  registerAccount2972ReplyClasses(r);
  registerPayment3008ReplyClasses(r);
}

}  // namespace yrk
