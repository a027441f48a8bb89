#include "LotteryInfoTour.h"

#include "YRKLTRedirectHandler.h"
#include "AdDataItem.h"
#include "UIKit/TableView.h"
#include "UIKit/WebView.h"
#include "YRKAdvertiseItem.h"
#include "YRKAppContext.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTInfoPages.h"
#include "YRKLTSharedState.h"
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

bool openArticle(YRKTourWalker& walker) {
  if (!openNews(walker)) return false;
  walker.waitUntil([&] { return newsShown(walker).empty(); });
  auto page = std::dynamic_pointer_cast<YRKLTInfoListViewController>(walker.page());
  auto list = page ? page->listViewForCategory(page->curBsType()) : nullptr;
  if (!list || list->tableView()->numberOfRowsInSection(0) < 2) return false;
  auto cell = list->tableView()->cellForRowAtIndexPath({0, 1});
  if (!cell || !walker.tapView(*cell)) return false;
  walker.settle();
  return true;
}

// The lottery web site's address (the launcher's settings point it at its lottery site).
std::string lotteryWebSite() {
  std::string base = YRKConfiguredSetting("LotteryWebServer").stringValue();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

constexpr char kActivityPage[] = "/hall/index.html";

// The buy-hall advertisement record comes from the advertising service, which has no loopback
// peer yet; the step keeps the record that service sends for the lottery: slot 13 with one
// advertisement, the lottery web site's activity page and its picture.
void keepLotteryAdvertisement() {
  auto ad = std::make_shared<AdDataItem>();
  ad->setAdinfo(lotteryWebSite() + "/share/code.png");
  ad->setAdlink(lotteryWebSite() + kActivityPage);
  auto slot = std::make_shared<YRKAdvertiseItem>();
  slot->setItemId(YRKLTInfoDetailViewController::kAdSlot);
  slot->setImagesArray(fnd::Value::array({fnd::Value(std::static_pointer_cast<fnd::Object>(ad))}));
  auto record = std::make_shared<YRKAdvertiseItem>();
  record->setImagesArray(fnd::Value::array({fnd::Value(std::static_pointer_cast<fnd::Object>(slot))}));
  YRKLotteryContext::sharedInstance().setBuyHallAdsImageData(record);
}

bool openBrowser(YRKTourWalker& walker) {
  keepLotteryAdvertisement();
  if (!openArticle(walker)) return false;
  auto article = std::dynamic_pointer_cast<YRKLTInfoDetailViewController>(walker.page());
  if (!article || !article->adImageView()) return false;
  // The strip slides in at the rotation's first tick.
  if (!walker.waitUntil([&] { return article->isAdShown(); }, YRKLTInfoDetailViewController::kAdRotation * 3)) return false;
  walker.settle();
  if (!walker.tapIdentifier("lottery-article-ad")) return false;
  walker.settle();
  return true;
}

std::string browserShown(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTBrowserViewController"); !wrong.empty()) return wrong;
  auto browser = std::dynamic_pointer_cast<YRKLTBrowserViewController>(walker.page());
  auto web = browser->webV();
  if (!web) return "the lottery browser has no web view";
  if (web->isLoading()) return "the lottery page is still loading";
  if (web->committedRequest().url != lotteryWebSite() + kActivityPage)
    return "the lottery browser shows " + web->committedRequest().url;
  if (web->evaluateJavaScript("document.title") != "彩票活动") return "the lottery activity page has not come";
  return {};
}

}  // namespace LotteryInfoTour_detail

namespace LIT = LotteryInfoTour_detail;

void registerLotteryInfoTourSteps(YRKTour& tour) {
  tour.add({"lottery-news", 1040, LIT::openNews, LIT::newsShown});
  tour.add({"lottery-article", 1041, LIT::openArticle, [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTInfoDetailViewController"); !wrong.empty())
                return wrong;
              auto page = std::dynamic_pointer_cast<YRKLTInfoDetailViewController>(walker.page());
              return page->shownDetail() ? std::string() : "the article has not come";
            }});
  tour.add({"lottery-browser", 1042, LIT::openBrowser, LIT::browserShown});
}

}  // namespace yrk
