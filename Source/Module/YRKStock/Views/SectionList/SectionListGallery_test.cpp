// Gallery page of the sectioned overview base: three sections filled from reply records (stock
// rows with a margin-trading badge and a note mark, plate rows with their leader boxes) and one
// still waiting for its records.

#include <gtest/gtest.h>

#include <memory>

#include "MarketSectionListView.h"
#include "TestSupport/SourcePath.h"
#include "YRKImageCache.h"
#include "testing/PageGallery.h"
#include "testing/SectionListTestSupport.h"

namespace yrk {
namespace SectionListGallery_test {

class GalleryOverview : public MarketSectionListView {
 public:
  using MarketSectionListView::MarketSectionListView;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override {
    const Items* rows = marketDataInSection(indexPath.section);
    if (indexPath.section != 1 || !rows) return MarketSectionListView::cellForRowAtIndexPath(table, indexPath);
    auto cell = std::make_shared<HSPlantListViewCell>();
    cell->setFrame({0, 0, table.bounds().width(), kRowHeight});
    setPlateTableCell(*rows, indexPath, *cell);
    return cell;
  }
};



ui::ViewPtr galleryOverviewView(const gfx::Rect& bounds) {
  YRKImageCache::sharedInstance().setResourcePath((quillon::test::sourceRoot() / "Resources").string());
  auto view = CMView::create<GalleryOverview>(bounds, std::weak_ptr<fnd::Object>());
  view->sectionTitleList() = {"涨幅榜", "领涨板块", "跌幅榜"};
  auto badged = test::stockRow("SH600000", "浦发银行", 1034, 940);
  badged->setLending(1);
  badged->setNoteCount(1);
  view->setMarketData(0, {badged, test::stockRow("SZ000001", "平安银行", 1250, 1160), test::stockRow("SH601318", "中国平安", 4530, 4400)});
  view->setMarketData(1, {test::plateRow("银行", 215, "浦发银行", 1000), test::plateRow("保险", -120, "中国平安", -310),
                          test::plateRow("券商", 0, "中信证券", 0)});
  view->marketListView()->reloadData();
  return view;
}

QUILLON_GALLERY_PAGE(SectionList, FilledOverview, quillon::gallery::galleryViewPage(galleryOverviewView));

}  // namespace SectionListGallery_test
}  // namespace yrk
