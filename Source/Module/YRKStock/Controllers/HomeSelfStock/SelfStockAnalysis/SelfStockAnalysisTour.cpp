#include "SelfStockAnalysisTour.h"

#include "YRKSelfStockAnalysisViewController.h"

namespace yrk {

namespace SelfStockAnalysisTour_detail {

// The left menu's entry the served configuration gives for function 94.
constexpr char kMenuEntry[] = "自选分析";

bool openPage(YRKTourWalker& walker) {
  return walker.tapRootTab("自选") && walker.openLeftMenu() && walker.tapText(kMenuEntry) &&
         walker.waitUntil([&] { return std::dynamic_pointer_cast<YRKSelfStockAnalysisViewController>(walker.page()) != nullptr; });
}

// Empty once the page shows the column set `fieldType` with rows of figures.
std::string shows(YRKTourWalker& walker, int64_t fieldType, const char* what) {
  auto page = std::dynamic_pointer_cast<YRKSelfStockAnalysisViewController>(walker.page());
  if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKSelfStockAnalysisViewController");
  if (page->fieldType() != fieldType) return std::string("the page does not show the ") + what;
  if (page->stockListItems().empty()) return std::string("the ") + what + " have no rows";
  return YRKTourChecks::showsFigures(page->view(), 6, std::string("the ") + what);
}

}  // namespace SelfStockAnalysisTour_detail

void registerSelfStockAnalysisTourSteps(YRKTour& tour) {
  namespace d = SelfStockAnalysisTour_detail;
  using Page = YRKSelfStockAnalysisViewController;
  tour.add({"selfstock-analysis", 350, d::openPage,
            [](YRKTourWalker& walker) { return d::shows(walker, Page::kFundFlowFields, "self-stock fund flows"); }});
  tour.add({"selfstock-analysis-dde", 351,
            [](YRKTourWalker& walker) {
              if (!d::openPage(walker)) return false;
              auto page = std::dynamic_pointer_cast<Page>(walker.page());
              return page && page->segmentCtrl() && walker.tapTextIn(*page->segmentCtrl(), "DDE");
            },
            [](YRKTourWalker& walker) { return d::shows(walker, Page::kDDEFields, "self-stock DDE figures"); }});
}

}  // namespace yrk
