#include "SelfStockAnalysisTour.h"

#include "YRKSelfStockAnalysisViewController.h"

namespace yrk {

namespace SelfStockAnalysisTour_detail {

// The left menu's entry the served configuration gives for function 94.
constexpr char kMenuEntry[] = "自选分析";

bool openPage(YRKTourWalker& walker) {
  return walker.tapRootTab("自选") && walker.openLeftMenu() && walker.tapMenuEntry(kMenuEntry) &&
         walker.waitUntil([&] { return std::dynamic_pointer_cast<YRKSelfStockAnalysisViewController>(walker.page()) != nullptr; });
}

// Empty once the page shows the column set `fieldType` with a row for the self stocks and at
// least `figures` figures (the default self list holds an index, which has no fund flows).
std::string shows(YRKTourWalker& walker, int64_t fieldType, size_t figures, const char* what) {
  auto page = std::dynamic_pointer_cast<YRKSelfStockAnalysisViewController>(walker.page());
  if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKSelfStockAnalysisViewController");
  if (page->fieldType() != fieldType) return std::string("the page does not show the ") + what;
  if (page->stockListItems().empty()) return std::string("the ") + what + " have no rows";
  return YRKTourChecks::showsFigures(page->view(), figures, std::string("the ") + what);
}

}  // namespace SelfStockAnalysisTour_detail

void registerSelfStockAnalysisTourSteps(YRKTour& tour) {
  namespace d = SelfStockAnalysisTour_detail;
  using Page = YRKSelfStockAnalysisViewController;
  tour.add({"selfstock-analysis", 350, d::openPage,
            [](YRKTourWalker& walker) { return d::shows(walker, Page::kFundFlowFields, 0, "self-stock fund flows"); }});
  tour.add({"selfstock-analysis-quotes", 351,
            [](YRKTourWalker& walker) {
              if (!d::openPage(walker)) return false;
              auto page = std::dynamic_pointer_cast<Page>(walker.page());
              if (!page || !page->segmentCtrl() || page->segmentCtrl()->segmentViews().empty()) return false;
              return walker.tapView(*page->segmentCtrl()->segmentViews().front());
            },
            [](YRKTourWalker& walker) { return d::shows(walker, Page::kQuoteFields, 4, "self-stock quotes"); }});
}

}  // namespace yrk
