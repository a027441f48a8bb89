/*
 * Drives the app to the lottery news, article, stock, browser and draw-result pages and checks
 * what each one shows. A step pairs an opener, which acts as a user would and returns false when
 * it cannot get there, with a check that returns an empty string when the page is right and
 * otherwise the reason it is not. Openers build on one another: the news ones start from a draw
 * push, the result ones from the left menu. Checks run after their opener, on the page it left in
 * front; the pull check also compares with a count its opener stored.
 */
#include "LotteryInfoTour.h"

#include <algorithm>

#include "YRKLTRedirectHandler.h"
#include "AdDataItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TableView.h"
#include "UIKit/UITest.h"
#include "UIKit/WebView.h"
#include "YRKAdvertiseItem.h"
#include "YRKAppContext.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTInfoPages.h"
#include "YRKLTLotteryResultViewController.h"
#include "YRKLTResultDetailedViewController.h"
#include "YRKLTSharedState.h"
#include "YRKLTTimesDetailViewController.h"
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

// The push raises an alert, and the way to the news leads through its "更多" answer and then "资讯".
// If no alert comes within the limit, the step fails before anything is tapped.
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
  // The class is checked first because the cast below is used without a null test; the same order
  // holds in the other checks of this kind.
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTInfoListViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YRKLTInfoListViewController>(walker.page());
  if (page->headerScrollView()->buttons().empty()) return "no category tabs";
  return YRKTourChecks::showsRows(page->view(), 5, "news rows");
}

// Starts from the news page, since the entry tapped here is found by the stock page's own title
// text.
bool openStock(YRKTourWalker& walker) {
  if (!openNews(walker)) return false;
  if (!walker.tapText(YRKLTYRKStockViewController::kTitle)) return false;
  walker.settle();
  return true;
}

std::string stockShown(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTYRKStockViewController"); !wrong.empty()) return wrong;
  auto nav = walker.page()->navigationController();
  // The bar is tested before the title, so a page with the right title but no visible bar still
  // fails.
  if (!nav || nav->isNavigationBarHidden()) return "the stock page shows no navigation bar";
  return walker.page()->title() == YRKLTYRKStockViewController::kTitle ? std::string() : "the stock page is titled " + walker.page()->title();
}

// Opens the second row of the current category's list.
bool openArticle(YRKTourWalker& walker) {
  if (!openNews(walker)) return false;
  // The result of this wait is not used; the row count below decides. Index {0, 1} needs at least
  // two rows, so a list with one row ends the step.
  walker.waitUntil([&] { return newsShown(walker).empty(); });
  auto page = std::dynamic_pointer_cast<YRKLTInfoListViewController>(walker.page());
  auto list = page ? page->listViewForCategory(page->curBsType()) : nullptr;
  if (!list || list->tableView()->numberOfRowsInSection(0) < 2) return false;
  auto cell = list->tableView()->cellForRowAtIndexPath({0, 1});
  if (!cell || !walker.tapView(*cell)) return false;
  walker.settle();
  return true;
}

// The link of the article strip's first advertisement: slot 13 of the buy-hall record, which the
// buy hall fetched from the advertising documents as the lottery tab opened (empty until then).
std::string articleAdLink() {
  auto record = YRKLotteryContext::sharedInstance().buyHallAdsImageData();
  if (!record) return {};
  for (const auto& entry : record->imagesArray().items()) {
    auto slot = entry.objectAs<YRKAdvertiseItem>();
    // Entries of another type or slot are passed over, and so are advertisements without a link,
    // so the result is the first link that is not empty.
    if (!slot || slot->itemId() != YRKLTInfoDetailViewController::kAdSlot) continue;
    for (const auto& image : slot->imagesArray().items())
      if (auto ad = image.objectAs<AdDataItem>(); ad && !ad->adlink().stringValue().empty()) return ad->adlink().stringValue();
  }
  return {};
}

bool openBrowser(YRKTourWalker& walker) {
  // The link is awaited before the article is opened, so browserShown has an address to compare
  // with. openArticle then calls openNews again, which means the push and its alert are gone
  // through twice in this step.
  if (!openNews(walker) || !walker.waitUntil([] { return !articleAdLink().empty(); })) return false;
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
  // The tests run from the outside in, and the first failure is the one reported: the view exists,
  // loading has ended, the committed address is the advertised one, and the document has a title.
  // The address alone would not show that any content arrived.
  auto web = browser->webV();
  if (!web) return "the lottery browser has no web view";
  if (web->isLoading()) return "the advertised page is still loading";
  if (web->committedRequest().url != articleAdLink()) return "the lottery browser shows " + web->committedRequest().url;
  if (web->evaluateJavaScript("document.title").empty()) return "the advertised page has not come";
  return {};
}

// Null whenever another page is in front, which lets waits poll it while the tabs are still
// changing.
std::shared_ptr<YRKLTLotteryResultViewController> results(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTLotteryResultViewController>(walker.page());
}

// The lottery section from the left menu, then its third tab.
bool openResults(YRKTourWalker& walker) {
  // The root tab comes first so that the left menu is opened from a known page, whatever the step
  // before left showing.
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return false;
  walker.settle();
  if (!walker.tapRootTab("开奖公告")) return false;
  // The page is tested before its list, because the tab may not be in front yet when polling
  // starts.
  return walker.waitUntil([&] { return results(walker) && !results(walker)->listData().empty(); });
}

std::string resultsShown(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTLotteryResultViewController"); !wrong.empty()) return wrong;
  auto page = results(walker);
  if (page->listData().size() < 10) return "the draw results list fewer than ten games";
  return YRKTourChecks::showsRows(page->view(), 6, "draw rows");
}

// Row `row` of the draw results, scrolled into sight first (the sports games list below the fold
// on a phone's screen), tapped.
bool tapResultRow(YRKTourWalker& walker, YRKLTLotteryResultViewController& page, size_t row) {
  // The scroll is not animated and is settled before the cell is asked for, so the tap lands where
  // the row finally rests. A row without a cell gives false.
  const ui::IndexPath at{0, static_cast<int64_t>(row)};
  page.lotteryResultTableView()->scrollToRowAtIndexPath(at, ui::TableViewScrollPosition::Middle, false);
  walker.settle();
  auto cell = page.lotteryResultTableView()->cellForRowAtIndexPath(at);
  return cell && walker.tapView(*cell);
}

// The list pulled down from its top: the tab asks for the latest draws again, 0.3 s later.
int requestsBeforePull = -1;

bool pullResults(YRKTourWalker& walker) {
  if (!openResults(walker)) return false;
  auto page = results(walker);
  // A pull counts only from the top of the list, so any earlier scroll position is undone first.
  page->lotteryResultTableView()->setContentOffset({0, 0});
  walker.settle();
  // Noted after openResults has seen the list filled, so requests made up to then do not pass for
  // the pull's own. pulledResultsShown reads the same variable, so it has meaning only after this
  // opener.
  requestsBeforePull = page->requestsSent();
  walker.driver().dragFrom(*page->lotteryResultTableView(), {180, 120}, 0, 160, 300);
  walker.settle(YRKTourWalker::kGlide);
  // Both conditions are needed: a higher count shows that the pull asked, and the cleared flag
  // that the refresh has ended.
  return walker.waitUntil([&] { return page->requestsSent() > requestsBeforePull && !page->isRefreshData(); });
}

std::string pulledResultsShown(YRKTourWalker& walker) {
  // The list must still pass the ordinary check after the refresh, so a pull that emptied it fails
  // here.
  if (auto missing = resultsShown(walker); !missing.empty()) return missing;
  if (results(walker)->requestsSent() <= requestsBeforePull) return "the pull asked for nothing";
  return {};
}

// The double colour ball's row opens its result history.
bool openResultHistory(YRKTourWalker& walker) {
  if (!openResults(walker)) return false;
  auto page = results(walker);
  const auto& list = page->listData();
  // The index in listData serves as the table row, so the game is found wherever the list places
  // it. Nothing reads the list after the tap, and false means the game is not listed.
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->gameTypeId != "2") continue;
    if (!tapResultRow(walker, *page, i)) return false;
    walker.settle();
    return true;
  }
  return false;
}

std::string resultHistoryShown(YRKTourWalker& walker) {
  auto history = std::dynamic_pointer_cast<YRKLTResultDetailedViewController>(walker.page());
  // On the wrong page the text comes from pageIs, so the report reads like the other checks'.
  if (!history) return YRKTourChecks::pageIs(walker.page(), "YRKLTResultDetailedViewController");
  if (history->currentGameTypeId() != 2)
    return "the history of game " + std::to_string(history->currentGameTypeId()) + " opened";
  // The data is tested before the rows, which tells a history still loading from one that has
  // draws but does not show them.
  if (history->listData0().empty()) return "the history has no draws yet";
  if (history->betButtons().size() != 1) return "no bet button";
  return YRKTourChecks::showsRows(history->view(), 5, "draw rows");
}

// The history pulled up from its foot: the next page of draws under the first.
bool pageResultHistory(YRKTourWalker& walker) {
  if (!openResultHistory(walker)) return false;
  // The first page must be in before its size is noted; otherwise its own arrival would pass for
  // the second page.
  if (!walker.waitUntil([&] { return resultHistoryShown(walker).empty(); })) return false;
  auto history = std::dynamic_pointer_cast<YRKLTResultDetailedViewController>(walker.page());
  const size_t shown = history->listData0().size();
  auto table = history->resultDetailedTableView();
  // At the foot of the list a finger pushes the rows up past the last one and lets go.
  for (int attempt = 0; attempt < 3 && history->listData0().size() <= shown; ++attempt) {
    // Layout comes first so that contentSize covers the rows now held. With content 880 high in a
    // table of 500 the offset is 380; content shorter than the table gives 0 instead of a negative
    // offset.
    table->layoutIfNeeded();
    table->setContentOffset({0, std::max(0.0, table->contentSize().height - table->bounds().height())});
    walker.settle();
    // The drag starts 40 above the table's lower edge and moves up by 320, past the last row. If
    // no draws are added, the loop returns to the foot and tries again, three times at most.
    walker.driver().dragFrom(*table, {180, table->bounds().maxY() - 40}, 0, -320, 120);
    walker.settle(YRKTourWalker::kGlide);
    walker.waitUntil([&] { return history->listData0().size() > shown; }, 3);
  }
  return history->listData0().size() > shown;
}

std::string pagedResultHistoryShown(YRKTourWalker& walker) {
  if (auto missing = resultHistoryShown(walker); !missing.empty()) return missing;
  auto history = std::dynamic_pointer_cast<YRKLTResultDetailedViewController>(walker.page());
  // The page number shows that more was asked for, the count that it arrived: 20 draws still fail,
  // 21 pass.
  if (history->curPageNo() < 2) return "no further page was asked for";
  if (history->listData0().size() <= 20) return "the second page has not come";
  return {};
}

// The history's bet button presents the game's selection page.
bool betFromHistory(YRKTourWalker& walker) {
  if (!openResultHistory(walker)) return false;
  // The check demands exactly one bet button, so once it passes there is a button to tap.
  if (!walker.waitUntil([&] { return resultHistoryShown(walker).empty(); })) return false;
  if (!walker.tapIdentifier("lottery-result-bet-2")) return false;
  walker.settle();
  return true;
}

// A draw of the history tapped: its detail, the draw card and the prize table of that issue.
bool openDrawDetail(YRKTourWalker& walker) {
  if (!openResultHistory(walker)) return false;
  if (!walker.waitUntil([&] { return resultHistoryShown(walker).empty(); })) return false;
  auto history = std::dynamic_pointer_cast<YRKLTResultDetailedViewController>(walker.page());
  // The second draw is tapped. The check awaited above wants five rows on show, so this one should
  // exist, and a missing cell still ends the step.
  auto cell = history->resultDetailedTableView()->cellForRowAtIndexPath({0, 1});
  if (!cell || !walker.tapView(*cell)) return false;
  walker.settle();
  // The page can be in front before its data, so the wait ends only when the detail itself is
  // there.
  return walker.waitUntil([&] {
    auto detail = std::dynamic_pointer_cast<YRKLTTimesDetailViewController>(walker.page());
    return detail && detail->detail() != nullptr;
  });
}

std::string drawDetailShown(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTTimesDetailViewController"); !wrong.empty()) return wrong;
  // The static cast rests on the class check just above and must stay behind it.
  auto detail = std::static_pointer_cast<YRKLTTimesDetailViewController>(walker.page());
  if (detail->currentGameTypeId() != 2) return "the detail of game " + std::to_string(detail->currentGameTypeId());
  if (!detail->detail()) return "the draw's detail has not come";
  return YRKTourChecks::showsFigures(detail->timesDetailTableView(), 12, "the draw and its prizes");
}

}  // namespace LotteryInfoTour_detail

namespace LIT = LotteryInfoTour_detail;

// A step's check has to match the page its opener ends on. Steps are independent in their openers:
// the history ones, for example, each walk from the left menu again instead of relying on the step
// added before.
void registerLotteryInfoTourSteps(YRKTour& tour) {
  tour.add({"lottery-news", 1040, LIT::openNews, LIT::newsShown});
  tour.add({"lottery-article", 1041, LIT::openArticle, [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTInfoDetailViewController"); !wrong.empty())
                return wrong;
              auto page = std::dynamic_pointer_cast<YRKLTInfoDetailViewController>(walker.page());
              // Being on the article page is not enough; the article's detail must have been shown
              // too.
              return page->shownDetail() ? std::string() : "the article has not come";
            }});
  tour.add({"lottery-stock", 1040, LIT::openStock, LIT::stockShown});
  tour.add({"lottery-browser", 1042, LIT::openBrowser, LIT::browserShown});
  tour.add({"lottery-results", 1043, LIT::openResults, LIT::resultsShown});
  tour.add({"lottery-results-pull", 1043, LIT::pullResults, LIT::pulledResultsShown});
  tour.add({"lottery-results-history", 1044, LIT::openResultHistory, LIT::resultHistoryShown});
  tour.add({"lottery-results-history-more", 1044, LIT::pageResultHistory, LIT::pagedResultHistoryShown});
  tour.add({"lottery-results-detail", 1044, LIT::openDrawDetail, LIT::drawDetailShown});
  tour.add({"lottery-results-bet", 1045, LIT::betFromHistory, [](YRKTourWalker& walker) {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTDoubleColorBallViewConTroller");
            }});
}

}  // namespace yrk
