#include "CMPopTypeMenuPages.h"

#include "CMPopViewJumpHandle.h"
#include "CMViewController.h"
#include "CMWebViewLoadExtendObject.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "YRKIndexContributeViewController.h"
#include "YRKLevel2ViewController.h"
#include "YRKNewPriceAlertSettingVC.h"
#include "YRKPageJumpServices.h"
#include "YRKPanKouViewController.h"
#include "YRKPlateLinkViewController.h"
#include "YRKPriceVolumeViewController.h"

namespace yrk {

namespace CMPopTypeMenuPages_detail {

template <class Page>
ui::ViewControllerPtr quotePage(const CMPopTypeMenuPageRequest& r) {
  auto page = CMViewController::create<Page>();
  page->setCode(r.code);
  page->setCodeName(r.name);
  page->setMarketType(r.marketType);
  page->setStockType(r.stockType);
  return page;
}

}  // namespace CMPopTypeMenuPages_detail

ui::ViewControllerPtr makeStockPopMenuPage(const CMPopTypeMenuPageRequest& r) {
  namespace d = CMPopTypeMenuPages_detail;
  if (r.page == YRKPanKouViewController::staticClassName()) return d::quotePage<YRKPanKouViewController>(r);
  if (r.page == YRKPlateLinkViewController::staticClassName()) return d::quotePage<YRKPlateLinkViewController>(r);
  if (r.page == YRKIndexContributeViewController::staticClassName())
    return d::quotePage<YRKIndexContributeViewController>(r);
  if (r.page == YRKLevel2ViewController::staticClassName()) {
    auto page = CMViewController::create<YRKLevel2ViewController>(
        std::dynamic_pointer_cast<MRDPackageData2939>(r.staticData),
        std::dynamic_pointer_cast<MRDPackageData2940>(r.dynamicData));
    page->setCode(r.code);
    page->setName(r.name);
    page->setStockType(r.stockType);
    return page;
  }
  if (r.page == F10IndexViewController::staticClassName()) {
    auto page = CMViewController::create<F10IndexViewController>();
    page->setValues(r.code, r.name, true);
    return page;
  }
  if (r.page == F10ViewController::staticClassName()) return F10ViewController::initWithCodeCodeNameIsNew(r.code, r.name, true);
  if (r.page == YRKPriceVolumeViewController::staticClassName()) {
    auto page = CMViewController::create<YRKPriceVolumeViewController>();
    page->setCode(r.code);
    page->setName(r.name);
    return page;
  }
  if (r.page == YRKNewPriceAlertSettingVC::staticClassName())
    return CMViewController::create<YRKNewPriceAlertSettingVC>(r.code, r.name);
  return nullptr;
}

void installStockPopMenuPages() {
  CMPopTypeMenu::setPageMaker(makeStockPopMenuPage);
  // The quick trades' order forms take the stock and the side as every page jump hands them.
  CMPopViewJumpHandle::setPageMaker([](const std::string& page, const fnd::Value& values) {
    return YRKPageJumpServices::shared().makePage(page, values);
  });
}

}  // namespace yrk
