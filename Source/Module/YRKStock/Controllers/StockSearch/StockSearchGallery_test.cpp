// Gallery pages of the stock search: the page with the browsing history and its advertisement
// strip, the page with search results (badges, a self stock with "已加入", add buttons) and the
// letter keypad, and the price-alert search with its switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMTextField.h"
#include "CMViewController.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "UIKit/NavigationController.h"
#include "YRKStockCachManager.h"
#include "YRKStockSearchInfo.h"
#include "YRKkeyPadViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace StockSearchGallery_test {

std::shared_ptr<YRKStockListItem> security(const std::string& code, const std::string& name, int32_t type) {
  auto item = std::make_shared<YRKStockSearchInfo>();
  item->setCode(code);
  item->setName(name);
  item->setType(type);
  return item;
}

// A cache of its own with three opened securities and one self stock.
std::shared_ptr<YRKStockCachManager> galleryCache() {
  YRKStockCachManager::Options options;
  options.documentsDirectory = fnd::fs::joinPath(fnd::Sandbox::tmp(), "search-gallery-" + fnd::uuidString());
  fnd::fs::createDirectories(options.documentsDirectory);
  options.observeNotifications = false;
  options.defaultThirdCode = "SH600000";
  options.defaultThirdName = "浦发银行";
  auto cache = YRKStockCachManager::create(options);
  cache->addHistoryStock(security("SZ000002", "万科A", 1));
  cache->addHistoryStock(security("SH510050", "50ETF", 10));
  cache->addHistoryStock(security("SH601318", "中国平安", 1));
  return cache;
}

class ResultsPage : public YRKkeyPadViewController {
 public:
  void viewDidAppear(bool animated) override {
    YRKkeyPadViewController::viewDidAppear(animated);
    selfStockInputField()->setText("ZG");
    keyPadView()->setType(1);
    queryTable()->setState(1);
    queryTable()->setSecurityQueryData({security("SH601318", "中国平安", 1), security("SH600000", "浦发银行", 1),
                                        security("SH600030", "中信证券", 1), security("SZ159915", "创业板ETF", 10),
                                        security("SH900901", "云赛B股", 16), security("HK00700", "腾讯控股", 1)});
    queryTable()->reloadData();
  }
};

template <class Page>
quillon::gallery::PageBuilder searchPage(int32_t type) {
  return [type] {
    auto page = CMViewController::create<Page>();
    page->setType(type);
    page->setStockCache(galleryCache());
    return std::static_pointer_cast<ui::ViewController>(std::make_shared<ui::NavigationController>(page));
  };
}

QUILLON_GALLERY_PAGE(StockSearch, History, searchPage<YRKkeyPadViewController>(0));
QUILLON_GALLERY_PAGE(StockSearch, Results, searchPage<ResultsPage>(0));
QUILLON_GALLERY_PAGE(StockSearch, PriceAlertHistory, searchPage<YRKkeyPadViewController>(1));

}  // namespace StockSearchGallery_test
}  // namespace yrk
