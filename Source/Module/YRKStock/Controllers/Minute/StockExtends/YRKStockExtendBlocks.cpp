/*
 * Maps each kind of block the extension menu can ask for to the concrete extend object that
 * provides it, returned as the common base type. The code, URL or stock model is passed straight
 * on to the object's own init function.
 */
#include "YRKStockExtendBlocks.h"

#include "CMLargeSingleExtendObject.h"
#include "CMNewsExtendObject.h"
#include "CMTransactionExtendObject.h"
#include "YRKPageJumpStandIns.h"
#include "CMWebViewLoadExtendObject.h"
#include "Foundation/ClassRegistry.h"
#include "StockListExtendObject.h"
#include "YRKMinuteMenuManager.h"

namespace yrk {

std::shared_ptr<CMextendBaseObject> YRKStockExtendBlockFactory::productList(std::shared_ptr<YRKStockModel> model) {
  return StockListExtendObject::initWithStockItem(std::move(model));
}

std::shared_ptr<CMextendBaseObject> YRKStockExtendBlockFactory::largeSingle(const std::string& code) {
  return CMLargeSingleExtendObject::initWithCode(code);
}

std::shared_ptr<CMextendBaseObject> YRKStockExtendBlockFactory::web(const std::string& url) {
  return CMWebViewLoadExtendObject::initWithUrl(url);
}

std::shared_ptr<CMextendBaseObject> YRKStockExtendBlockFactory::news(const std::string& code) {
  return CMNewsExtendObject::initWithCode(code);
}

// Takes no code or model, unlike the other blocks here, and builds its object with an empty
// delegate.
std::shared_ptr<CMextendBaseObject> YRKStockExtendBlockFactory::stockBar() {
  return CMTransactionExtendObject::initWithDelegate({});
}

void installStockExtendBlocks(fnd::ClassRegistry& registry) {
  // The block factory goes into a static slot of StockMenuBlockFactory, while the pages below go
  // into the registry the caller passes in.
  StockMenuBlockFactory::setShared(std::make_shared<YRKStockExtendBlockFactory>());
  registerF10Pages(registry);
  installMinuteMenu(registry);
  registerPageJumpStandIn(registry, "YRKMineTransactionViewController", "我的动态", "我在股吧的帖子、评论与回复");
}

}  // namespace yrk
