// Gallery pages of the high-probability ranking: eight rows (three sums, then one of each kind,
// two of them overdue) under the current issue's row, not followed and followed.
#include <gtest/gtest.h>

#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIViewController+HUD.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTHighProbabilityViewController.h"
#include "YRKLTQuick3Views.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTHighProbabilityGallery_test {

// Builds one ranking entry. The three misses stay text, so a number such as "230" is passed on
// exactly as written here.
std::shared_ptr<YRKLTHighProbabilityListItem> row(int64_t code, const char* name, const char* current, const char* avg,
                                                   const char* max) {
  auto i = std::make_shared<YRKLTHighProbabilityListItem>();
  i->code = code;
  i->name = name;
  i->currentMiss = current;
  i->avgMiss = avg;
  i->maxMiss = max;
  return i;
}

// The page gets its replies by hand through matchingSubInterResponseData, in the order ranking,
// current issue, follow state. The view is asked for before stopTimer, so a timer started while
// the view loads is stopped too. The navigation controller is returned because it is what keeps
// the page alive once this function ends.
ui::ViewControllerPtr rankingPage(bool following) {
  auto page = CMViewController::create<YRKLTHighProbabilityViewController>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  page->view();
  page->stopTimer();
  auto ranking = std::make_shared<YRKLTInterface206SubType205148>();
  // Eight entries with the codes in rising order, code 1 three times and the codes 2 to 6 once. In
  // the page's own tests a ranking of this shape makes six sections, the first with three rows.
  ranking->missArray = {row(1, "和值4", "230", "70", "412"),   row(1, "和值17", "96", "71", "388"),
                        row(1, "和值9", "21", "8", "52"),      row(2, "豹子555", "530", "215", "1102"),
                        row(3, "对子33", "38", "12", "77"),    row(4, "顺子234", "61", "35", "190"),
                        row(5, "二不同26", "15", "6", "41"),   row(6, "三不同146", "122", "35", "203")};
  page->matchingSubInterResponseData(ranking);
  auto home = std::make_shared<YRKLTInterface204SubType1100>();
  home->setService(206);
  home->setBsType(205);
  home->setOptType(100);
  home->setServerTime("2015-10-26 15:05:00");
  home->model = std::make_shared<YRKLTNumericModelInfo>();
  home->model->gameName = "15102692";
  home->model->combinationBuyDeadline = "2015-10-26 15:10:00";
  home->drawInfoDic = fnd::Value::dictionary({{"Result", "146"}, {"GameName", "15102691"}});
  page->matchingSubInterResponseData(home);
  // The countdown shows where it starts; the gallery's clock does not run it.
  page->recentLotteryInfoView()->stopTimer();
  // Without this reply the page keeps the follow state it starts with, so the two gallery pages
  // differ in nothing else.
  if (following) {
    auto state = std::make_shared<YRKLTInterface207SubType139>();
    state->setService(207);
    state->setOptType(139);
    state->setError("0");
    state->pushInfo = std::make_shared<YRKLTPushSettingsInfo>();
    state->pushInfo->remind_top_205 = 1;
    page->matchingSubInterResponseData(state);
  }
  // Work queued by the replies is run to its end first; then any HUD is taken off without
  // animation, so that no half-faded one is left in the picture.
  ui::test::Driver driver;
  driver.runUntilIdle();
  UIViewController_HUD::hideHudWithAnimation(*page, false);
  return nav;
}

QUILLON_GALLERY_PAGE(LotteryRanking, Ranking, [] { return rankingPage(false); });
QUILLON_GALLERY_PAGE(LotteryRanking, RankingFollowing, [] { return rankingPage(true); });

}  // namespace YRKLTHighProbabilityGallery_test
}  // namespace yrk
