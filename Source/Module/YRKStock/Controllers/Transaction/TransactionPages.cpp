/*
 * Registers the two community pages so that they can be made by class name, and sends function-id
 * redirects to the project context.
 */
#include "CMTransactionRecommendCell.h"
#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "YRKProjectContext+RedirectFuncExtend.h"
#include "YRKTransactionDetailViewController.h"
#include "YRKTransactionRecmdListViewController.h"

namespace yrk {

// Has to run before either page is asked for by name. The tests call it again on the same shared
// registry, so repeated registration must stay harmless.
void registerTransactionPages(fnd::ClassRegistry& registry) {
  auto add = [&registry](std::string_view name, std::function<std::shared_ptr<fnd::Object>()> factory) {
    fnd::ClassInfo info;
    info.name = std::string(name);
    info.superclass = std::string(YRKStockBaseViewController::staticClassName());
    info.factory = std::move(factory);
    registry.add(std::move(info));
  };
  add(YRKTransactionDetailViewController::staticClassName(),
      [] { return CMViewController::create<YRKTransactionDetailViewController>(); });
  add(YRKTransactionRecmdListViewController::staticClassName(),
      [] { return CMViewController::create<YRKTransactionRecmdListViewController>(); });
  TransactionRedirect::setFuncIdHandler(
      [](int64_t funcId) { YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(funcId); });
}

}  // namespace yrk
