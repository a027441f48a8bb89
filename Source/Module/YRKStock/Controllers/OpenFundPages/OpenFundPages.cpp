#include "OpenFundPages.h"

#include "YRKFundDetailPages.h"
#include "YRKMonetaryFundViewController.h"
#include "YRKOpenFundViewController.h"

namespace yrk {

void registerOpenFundPages() {
  YRKFundDetailPages::setMaker([](bool moneyFund, std::shared_ptr<YRKOpenFundListItem> fund,
                                  std::vector<std::shared_ptr<YRKOpenFundListItem>> list)
                                   -> std::shared_ptr<ui::ViewController> {
    std::shared_ptr<YRKOpenFundBaseViewController> page;
    if (moneyFund) page = CMViewController::create<YRKMonetaryFundViewController>();
    else page = CMViewController::create<YRKOpenFundViewController>();
    page->setOpenFund(std::move(fund));
    page->setOpenFundList(std::move(list));
    return page;
  });
}

}  // namespace yrk
