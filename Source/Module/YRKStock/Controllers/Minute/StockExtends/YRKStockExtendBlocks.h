#pragma once
// The stock page's content blocks of this folder, plugged into the extension menu: the ticks of
// a futures contract and the large orders of a stock on the first tab, the F10 web block, and the
// news and announcement lists, the stock-bar posts, and the mixed news block under the K-line
// chart.
//
// installStockExtendBlocks makes this the menu's shared block factory, registers the F10 pages by
// class name and installs the minute-page menu (the "更多" tab); the community pages the stock
// bar opens register themselves. Main thread.

#include <memory>
#include <string>

#include "StockMenuBaseExtend.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKStockExtendBlockFactory : public StockMenuBlockFactory {
 public:
  std::shared_ptr<CMextendBaseObject> productList(std::shared_ptr<YRKStockModel> model) override;
  std::shared_ptr<CMextendBaseObject> largeSingle(const std::string& code) override;
  std::shared_ptr<CMextendBaseObject> mixed(std::shared_ptr<YRKStockModel> model) override;
  std::shared_ptr<CMextendBaseObject> web(const std::string& url) override;
  std::shared_ptr<CMextendBaseObject> news(const std::string& code) override;
  std::shared_ptr<CMextendBaseObject> stockBar() override;
};

void installStockExtendBlocks(fnd::ClassRegistry& registry);

}  // namespace yrk
