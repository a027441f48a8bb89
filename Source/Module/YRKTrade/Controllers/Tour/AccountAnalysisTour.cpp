/*
 * Walks the account analysis pages of the trade module step by step and checks what they show. A
 * walk logs in through the affiliated tour, taps the menu row and, except in the agreement step,
 * goes on through openAligned, which accepts the agreement if it shows and waits for the asset
 * analysis to load. The walk answers whether it arrived; the check then looks the page up again
 * from the walker and returns a description of the problem. The two share nothing but the walker.
 * Reading comes before showsThenForgets, which closes a check.
 */
#include "AccountAnalysisTour.h"

#include "UIKit/AlertView.h"
#include "UIKit/Window.h"
#include "WTAccountAnalysisPages.h"
#include "WTMenuViewController.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
bool noProgressShows();
std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker);
}  // namespace trade_tour_detail

namespace affiliated_tour_detail {
// From AffiliatedTour.cpp.
bool logInToMenu(YRKTourWalker& walker);
}  // namespace affiliated_tour_detail

namespace account_analysis_tour_detail {

namespace ttd = trade_tour_detail;

// Null when another kind of page is on top, and also when walker.page() itself is null, so callers
// need a single test.
template <class Page>
std::shared_ptr<Page> onTop(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<Page>(walker.page());
}

// The menu's "账户分析": the agreement (first time) or the root page.
bool openFromMenu(YRKTourWalker& walker) {
  if (!affiliated_tour_detail::logInToMenu(walker)) return false;
  auto menu = onTop<WTMenuViewController>(walker);
  if (!menu) return false;
  const auto& list = menu->TradeMenuList();
  // The row is found by its id, not by a fixed position, as the sections depend on what the menu
  // lists. With no such row nothing scrolls, and the tap below decides the result.
  for (size_t s = 0; s < list.size(); ++s)
    for (size_t r = 0; r < list[s].size(); ++r)
      if (list[s][r]["id"].intValue() == 30110)
        menu->menuTableView()->scrollToRowAtIndexPath({int64_t(s), int64_t(r)}, ui::TableViewScrollPosition::Middle,
                                                      false);
  // The table has to come to rest after the scroll before the row is looked up and tapped.
  walker.settle();
  if (!walker.tapIdentifier("QVMenuMenu账户分析")) return false;
  // Either page ends the wait, because the agreement comes up on the first opening and the root
  // page after that. Callers must look which of the two they got.
  return walker.waitUntil([&] {
    return onTop<WTAccountAnalysisAgreementSignedController>(walker) || onTop<WTAccountAnalysisRootController>(walker);
  }, 40) && walker.settle();
}

// The aligned asset analysis, the agreement accepted on the way when it shows.
std::shared_ptr<WTAccountAssetAnalysisController> openAligned(YRKTourWalker& walker) {
  if (!openFromMenu(walker)) return nullptr;
  if (auto agreement = onTop<WTAccountAnalysisAgreementSignedController>(walker)) {
    if (!walker.tapView(*agreement->agreedBtn())) return nullptr;
    // Tapping the button does not open the root page directly: an alert asks first, and it has to
    // be up before answerAlert can answer it.
    if (!walker.waitUntil([&] { return ttd::alertPanel(walker) != nullptr; }, 20)) return nullptr;
    walker.driver().answerAlert("确定");
    if (!walker.waitUntil([&] { return onTop<WTAccountAnalysisRootController>(walker) != nullptr; }, 10)) return nullptr;
  }
  auto root = onTop<WTAccountAnalysisRootController>(walker);
  // The asset analysis is held by the root controller and is not the walker's top page, so it is
  // reached through the root here and in the checks.
  auto page = root ? root->assetAnslysisVC() : nullptr;
  if (!page) return nullptr;
  // Three signs together mean loaded: the first-entry state is over, the head's number has
  // replaced its "--", and no progress indicator shows. One alone could come true while the rest
  // is still loading.
  const bool done = walker.waitUntil([&] {
    return !page->isFirstInto() && page->tableHeadView()->numberLabel()->text() != "--" && ttd::noProgressShows();
  }, 40);
  // Settles after a timeout too; the result was fixed before, so settling cannot turn a failed
  // wait into a success.
  walker.settle();
  return done ? page : nullptr;
}

std::string rootShows(YRKTourWalker& walker) { return ttd::showsThenForgets(walker, "WTAccountAnalysisRootController"); }

}  // namespace account_analysis_tour_detail

void registerAccountAnalysisTourSteps(YRKTour& tour) {
  namespace d = account_analysis_tour_detail;
  tour.add({"trade-account-analysis-agreement", 856, d::openFromMenu, [](YRKTourWalker& walker) -> std::string {
              auto page = d::onTop<WTAccountAnalysisAgreementSignedController>(walker);
              if (!page) return "the agreement page is not on top";
              // The text view can be on screen before its text is, so the page being on top is not
              // enough for a pass.
              if (page->agreementTextView()->text().empty()) return "the agreement text is empty";
              return d::ttd::showsThenForgets(walker, "WTAccountAnalysisAgreementSignedController");
            }});
  // openAligned answers with the page, while a step's walk answers with a bool, hence the
  // comparison.
  tour.add({"trade-account-analysis-aligned", 857, [](YRKTourWalker& w) { return d::openAligned(w) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto root = d::onTop<WTAccountAnalysisRootController>(walker);
              auto page = root ? root->assetAnslysisVC() : nullptr;
              if (!page) return "the asset analysis is not on top";
              if (page->alignStatusView()->alignmentCompleteLabel()->isHidden()) return "the banner did not finish";
              return d::rootShows(walker);
            }});
  tour.add({"trade-account-analysis-yield", 858,
            [](YRKTourWalker& walker) {
              auto page = d::openAligned(walker);
              if (!page) return false;
              // Index 4 is the range whose head reads "近一年盈亏(元)", the text waited for below;
              // change the two together, and the "近一年跑" of the check with them.
              page->segmentView()->setSelectedSegmentIndex(4);
              return walker.waitUntil([&] { return page->tableHeadView()->timeLabel()->text() == "近一年盈亏(元)" &&
                                                   d::ttd::noProgressShows(); }, 20) &&
                     walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              auto root = d::onTop<WTAccountAnalysisRootController>(walker);
              auto page = root ? root->assetAnslysisVC() : nullptr;
              if (!page) return "the asset analysis is not on top";
              if (page->yieldCurveView()->outperformMarketLabel()->text().find("近一年跑") == std::string::npos)
                return "no outperformance over the last year";
              return d::rootShows(walker);
            }});
  tour.add({"trade-account-analysis-ranking", 859,
            [](YRKTourWalker& walker) {
              auto page = d::openAligned(walker);
              if (!page) return false;
              // Brings the stocks view to 60 below the top edge of the scroll view: with its frame
              // starting at 900, the offset becomes 840.
              page->mScrollView()->setContentOffset({0, page->stocksProfitLossView()->frame().origin.y - 60});
              // The page's scroll handler is called by hand after the offset is set, so that the
              // page reacts to the new position whether or not setting it notifies the handler.
              page->scrollViewDidScroll(*page->mScrollView());
              return walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              auto root = d::onTop<WTAccountAnalysisRootController>(walker);
              auto page = root ? root->assetAnslysisVC() : nullptr;
              if (!page) return "the asset analysis is not on top";
              auto stocks = page->stocksProfitLossView();
              // A chart on either side is enough, and so is the visible empty text. The check
              // fails when both charts are null and that label is hidden.
              if (!stocks->profitBarChartView() && !stocks->lossBarChartView() && stocks->noProfitStockLabel()->isHidden())
                return "neither rankings nor their empty texts show";
              return d::rootShows(walker);
            }});
  tour.add({"trade-account-analysis-profit-list", 860,
            [](YRKTourWalker& walker) {
              auto page = d::openAligned(walker);
              if (!page) return false;
              // The row lies at the page's end: scrolled to, as a person does.
              auto scroll = page->mScrollView();
              // The largest offset that still fills the view: content of 2000 in a frame of 700
              // gives 1300, which puts the last row at the lower edge.
              scroll->setContentOffset({0, scroll->contentSize().height - scroll->frame().size.height});
              walker.settle();
              if (!walker.tapView(*page->stocksProfitLossView()->allPositionControl())) return false;
              // The list page appears before its rows do, so the wait asks for at least one row as
              // well as for the page.
              return walker.waitUntil([&] {
                auto list = d::onTop<WTAAProfitLossListController>(walker);
                return list && list->mDataArray().count() > 0 && d::ttd::noProgressShows();
              }, 20) && walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              if (!d::onTop<WTAAProfitLossListController>(walker)) return "the profit-and-loss list is not on top";
              return d::ttd::showsThenForgets(walker, "WTAAProfitLossListController");
            }});
  tour.add({"trade-account-analysis-share", 861,
            [](YRKTourWalker& walker) {
              auto page = d::openAligned(walker);
              // Looked up after openAligned, since the root is on top once that has succeeded. The
              // share button belongs to the root, not to the asset analysis.
              auto root = d::onTop<WTAccountAnalysisRootController>(walker);
              if (!page || !root) return false;
              walker.settle();
              if (!walker.tapView(*root->shareButton())) return false;
              return walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              auto root = d::onTop<WTAccountAnalysisRootController>(walker);
              if (!root) return "the account analysis is not on top";
              // Only looks (checks run more than once); the next step's return to the start taps
              // the cover away.
              if (!root->shareViewShown()) return "the share panel is not open";
              return d::rootShows(walker);
            }});
}

}  // namespace yrk
