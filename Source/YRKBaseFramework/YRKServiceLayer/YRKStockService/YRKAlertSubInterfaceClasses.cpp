/*
 * Fills a class registry with the answer types of the alert and push requests, so that a reply can
 * be turned into an object of its own class. Most entries pair a numbered subtype with the data
 * class of its interface, a few pair it with another subtype, and the list records stand alone.
 * Nothing is returned or kept here: the registry passed in carries the whole result. The
 * framework's own reply classes go in first, then the families in the order of their numbers.
 */
#include "YRKAlertSubInterfaceClasses.h"

#include "MRDCommonInterface3000Subtype104.h"
#include "MRDCommonInterface3001Subtype300.h"
#include "MRDCommonInterface3001Subtype302.h"
#include "MRDCommonInterface3001Subtype313.h"
#include "MRDCommonInterface3001Subtype500.h"
#include "MRDCommonInterface3003Subtype101.h"
#include "MRDCommonInterface3007Subtype101.h"
#include "SubTypeHistoryAlertDataItem.h"
#include "SubTypePulicInfoDataItem.h"
#include "YRKApnsPushModule.h"
#include "YRKSubInterfaceReplyClasses.h"

namespace yrk {

void registerAlertSubInterfaceClasses(fnd::ClassRegistry& registry) {
  registerSubInterfaceReplyClasses(registry);

  registry.add<MRDCommonInterface3000Subtype104, MRDCommonInterface3000Data>();
  registry.add<MRDCommonInterface3000Subtype106, MRDCommonInterface3000Data>();

  // Each subtype has its own line, as nothing here is derived from a number range.
  // YRKApnsPushModule compares the class names of the 101, 500, 517 and 519 answers with fixed
  // text, so those names must stay in step with the types listed here.
  registry.add<MRDCommonInterface3001Subtype300, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype301, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype306, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype308, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype309, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype302, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype303, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype307, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype312, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype313, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype315, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype316, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype318, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype500, MRDCommonInterface3001Data>();
  // 101 and 517 are paired with Subtype500, and 519 below with Subtype518, instead of the general
  // 3001 data class. Each of them comes after the entry of the type it names.
  registry.add<MRDCommonInterface3001Subtype101, MRDCommonInterface3001Subtype500>();
  registry.add<MRDCommonInterface3001Subtype517, MRDCommonInterface3001Subtype500>();
  registry.add<MRDCommonInterface3001Subtype518, MRDCommonInterface3001Data>();
  registry.add<MRDCommonInterface3001Subtype519, MRDCommonInterface3001Subtype518>();
  registry.add<MRDCommonInterface3001Subtype521, MRDCommonInterface3001Data>();

  registry.add<MRDCommonInterface3003Subtype101, MRDCommonInterface3003Data>();
  registry.add<MRDCommonInterface3003Subtype102, MRDCommonInterface3003Data>();
  registry.add<MRDCommonInterface3003Subtype105, MRDCommonInterface3003Data>();
  registry.add<MRDCommonInterface3003Subtype106, MRDCommonInterface3003Data>();
  registry.add<MRDCommonInterface3003Subtype109, MRDCommonInterface3003Data>();
  registry.add<MRDCommonInterface3003Subtype110, MRDCommonInterface3003Data>();
  registry.add<MRDCommonInterface3003Subtype111, MRDCommonInterface3003Data>();

  registry.add<MRDCommonInterface3007Subtype101, MRDCommonInterface3007Data>();
  registry.add<MRDCommonInterface3007Subtype161, MRDCommonInterface3007Data>();

  // These types are added without a second type. SubTypePushHistoryDataItem is the record that the
  // push module's mergeHistory expects for each entry of a 519 answer.
  registry.add<SubTypeHistoryAlertDataItem>();
  registry.add<SubTypeCheckCurrentAlertDataItem>();
  registry.add<SubTypeCurrentAlertDataItem>();
  registry.add<SubTypePulicInfoDataItem>();
  registry.add<SubTypePushHistoryDataItem>();
  registry.add<YRKApnsPushModule>();
}

}  // namespace yrk
