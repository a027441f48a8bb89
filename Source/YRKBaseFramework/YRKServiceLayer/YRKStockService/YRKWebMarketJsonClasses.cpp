/*
 * Adds the web JSON parser and item classes to a class registry so that they can be created by
 * name. Each derived class is added together with its base, and response data bases go in before
 * the classes that build on them. The news and community reply classes follow last, through their
 * own registration function.
 */
#include "YRKWebMarketJsonClasses.h"

#include "YRKInterface110SubType0.h"
#include "YRKLTInterface207SubType110.h"
#include "YRKLTInterface300SubType110.h"
#include "YRKLTSubInterfaceBase.h"
#include "YRKLTWebResponseDataDefine.h"
#include "YRKMarketSubInter3004Parser.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKWebMarketResponseDataBase.h"
#include "YRKWebMarketSubInterfaceResponseData.h"

namespace yrk {

void registerWebMarketJsonClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKWebMarketResponseDataBase>();
  registry.add<YRKWebMarketSubInterfaceResponseData, YRKWebMarketResponseDataBase>();
  registry.add<YRKLTSubInterfaceBase, YRKWebMarketSubInterfaceResponseData>();
  registry.add<YRKLTWebResponseDataDefine, YRKWebMarketSubInterfaceResponseData>();
  registry.add<YRKInterface110SubType0, YRKWebMarketSubInterfaceResponseData>();
  registry.add<YRKLTInterface300SubType110, YRKLTSubInterfaceBase>();
  registry.add<YRKLTInterface207SubType110, YRKLTSubInterfaceBase>();
  // These two belong to a separate branch under YRKMarketSubInterfaceDataParser, a base this
  // function does not add itself.
  registry.add<YRKMarketSubInter3004Parser, YRKMarketSubInterfaceDataParser>();
  registry.add<YRKMarketSubInter3005Parser, YRKMarketSubInterfaceDataParser>();
  registerMarketSubInter3005ModelClasses(registry);
}

}  // namespace yrk
