// Gallery pictures of the intelligent chase: the page with the default plan of five notes and its
// countdown, and the plan editor over it with the amount chosen.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTRequestOrderData.h"
#include "YRKTLTIntelligentchaseVC.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKTLTIntelligentchaseGallery_test {

quillon::gallery::PageBuilder chase(bool editor) {
  return [=] {
    auto page = CMViewController::create<YRKTLTIntelligentchaseVC>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    page->getRequestData(YRKLTRequestOrderData::defaultResquestData(), 204, "25122907", "25122907", 5, 206, 20);
    test::loadAsLotteryPage(*page);
    auto home = std::make_shared<YRKLTInterface204SubType1100>();
    home->setService(206);
    home->setBsType(205);
    home->setOptType(100);
    home->setServerTime("2025-12-29 10:00:00");
    home->model = std::make_shared<YRKLTNumericModelInfo>();
    home->model->gameName = "25122907";
    home->model->combinationBuyDeadline = "2025-12-29 10:08:20";
    page->updateHomeData(home);
    // The picture holds still: the countdown is not left running.
    page->stopTimer();
    if (editor) {
      page->showSettingView();
      if (auto e = page->editor()) {
        e->presetClick(24);
        e->settingCell(5)->onBtnClick(YRKLTICChangeCell::kChoiceTag);
      }
    }
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(DigitalTicket, IntelligentChasePlan, (chase(false)));
QUILLON_GALLERY_PAGE(DigitalTicket, IntelligentChaseEditor, (chase(true)));

}  // namespace YRKTLTIntelligentchaseGallery_test
}  // namespace yrk
