#include "LotteryInfoTour.h"

#include "YRKLTRedirectHandler.h"
#include "UIKit/TableView.h"
#include "YRKLTInfoPages.h"
#include "YRKTour.h"

namespace yrk {

namespace LotteryInfoTour_detail {

// A lottery push of a new draw ("rt" 401), as the push module hands lottery pushes on (what
// `quillon-push --type 3 --payload ...` sends reaches the same entry).
void receiveDrawPush() {
  const fnd::Value payload = fnd::Value::dictionary(
      {{"aps", fnd::Value::dictionary({{"alert", "双色球第2026150期开奖公告已发布"}, {"badge", 1}, {"sound", "default"}})},
       {"Param", fnd::Value::dictionary({{"rt", 401}, {"ty", 2}})}});
  YRKLTRedirectHandler::sharedInstance().handleLotteryRemoteNotification(payload);
}

bool openNews(YRKTourWalker& walker) {
  receiveDrawPush();
  if (!walker.waitUntil([&] { return walker.driver().isAlertShown(); }, 5)) return false;
  if (!walker.driver().answerAlert("更多")) return false;
  walker.settle();
  if (!walker.tapText("资讯")) return false;
  walker.settle();
  return true;
}

std::string newsShown(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTInfoListViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YRKLTInfoListViewController>(walker.page());
  if (page->headerScrollView()->buttons().empty()) return "no category tabs";
  return YRKTourChecks::showsRows(page->view(), 5, "news rows");
}

}  // namespace LotteryInfoTour_detail

namespace LIT = LotteryInfoTour_detail;

void registerLotteryInfoTourSteps(YRKTour& tour) {
  tour.add({"lottery-news", 1040, LIT::openNews, LIT::newsShown});
  tour.add({"lottery-article", 1041,
            [](YRKTourWalker& walker) {
              if (!LIT::openNews(walker)) return false;
              walker.waitUntil([&] { return LIT::newsShown(walker).empty(); });
              auto page = std::dynamic_pointer_cast<YRKLTInfoListViewController>(walker.page());
              auto list = page ? page->listViewForCategory(page->curBsType()) : nullptr;
              if (!list || list->tableView()->numberOfRowsInSection(0) < 2) return false;
              auto cell = list->tableView()->cellForRowAtIndexPath({0, 1});
              if (!cell || !walker.tapView(*cell)) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTInfoDetailViewController"); !wrong.empty())
                return wrong;
              auto page = std::dynamic_pointer_cast<YRKLTInfoDetailViewController>(walker.page());
              return page->shownDetail() ? std::string() : "the article has not come";
            }});
}

}  // namespace yrk
