/*
 * Leads from a search hit to its page: both openStock forms meet in the first, which loads the
 * stock page with a list of that one security, while openPlate hands a sector to the market
 * factory.
 */
#include "StockSearchRoutes.h"

#include "YRKQuoteMarketFactory.h"
#include "YRKStockPageEntry.h"

namespace yrk::StockSearchRoutes {

void openStock(const std::shared_ptr<YRKStockListItem>& item) {
  // A null item or an empty code opens nothing.
  if (!item || item->code().empty()) return;
  if (auto container = YRKTrendManager::trendForMinuteFrom(kSearchSource))
    container->resetWithStockListCurrentCode({item}, item->code());
}

void openStock(const std::string& name, const std::string& code, int32_t stockType) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setName(name);
  item->setCode(code);
  item->setType(stockType);
  openStock(item);
}

void openPlate(const std::string& code, const std::string& name) {
  YRKQuoteMarketFactory::sharedInstance().goToPlateStocksWithPlateCode(code, name);
}

}  // namespace yrk::StockSearchRoutes
