// Gallery pages of the trade lists, in both themes: the positions grid (the gateway's positions
// header, and its top-10 holdings variant, rows coloured by profit) and the position list
// with the action row open under its second row, and the position list without records.
#include "CMMatrixCellView.h"
#include "DLCoreDataCommon.h"
#include "Foundation/KeyedArchiver.h"
#include "TradeAccountModels.h"
#include "WTGridView.h"
#include "WTPositionListView.h"
#include "testing/PageGallery.h"

namespace yrk::TradeListsGallery_test {

// One record gains, one loses and one breaks even, so each sign of profit shows up. The holding
// goes under 1040, 1060 and 1061 alike, and prices and market value are the same in all three.
fnd::Value positions() {
  auto record = [](const char* code, const char* name, const char* held, const char* profit) {
    return fnd::Value::dictionary({{"1036", code}, {"1037", name}, {"1040", held}, {"1060", held}, {"1061", held},
                                   {"1062", "8.56"}, {"1181", "8.69"}, {"1065", "17380.00"}, {"1064", profit},
                                   {"1320", "1.52"}, {"1019", "A123456789"}, {"1021", "3"}});
  };
  return fnd::Value::array({record("600100", "江岳银行", "2000", "260.00"), record("000100", "南屿银行", "500", "-30.00"),
                            record("600101", "华澄银行", "100", "0.00")});
}

// Stores the columns under request type "11147", the type both grids are made with. The two have
// to match for a grid to be given these columns.
void storePositionsHeader() {
  registerTradeAccountClasses();
  fnd::Value columns = fnd::Value::array();
  // Each pair ties a record key to its column title. All seven keys are filled by positions(), so
  // no column is left without a value.
  for (const auto& [key, title] : std::vector<std::pair<const char*, const char*>>{
           {"1037", "证券名称"}, {"1036", "证券代码"}, {"1040", "股份余额"}, {"1061", "可用股份"},
           {"1062", "成本价"}, {"1181", "当前价"}, {"1064", "浮动盈亏"}})
    columns.append(fnd::Value(std::make_shared<TableHeaderInfo>(key, title)));
  // The column objects are archived to bytes first, since headerData is stored as data and not as
  // an array of objects.
  DLCoreDataCommon::sharedDLCoreDataCommon().insertTradeTableHeader(fnd::Value::array(
      {fnd::Value::dictionary({{"requestType", "11147"}, {"headerData", fnd::Value::data(fnd::archivedData(columns))}})}));
}

// The header is stored before the grid is made. The records are handed over before reloadData, so
// the reload has them to draw.
ui::ViewPtr grid(const gfx::Rect& bounds, bool top10) {
  storePositionsHeader();
  auto g = top10 ? WTGridView::initWithFrame(bounds, "11147", true) : WTGridView::initWithFrame(bounds, "11147");
  g->setTop10hold(top10);
  g->setResponseData(positions());
  // Larger than the three records given, so the grid stands for the first part of a longer list.
  g->setTotalCount(40);
  g->reloadData();
  return g;
}

QUILLON_GALLERY_PAGE(TradeLists, PositionsGrid,
                     quillon::gallery::galleryViewPage([](const gfx::Rect& b) { return grid(b, false); }));
QUILLON_GALLERY_PAGE(TradeLists, PositionsGridTop10,
                     quillon::gallery::galleryViewPage([](const gfx::Rect& b) { return grid(b, true); }));
QUILLON_GALLERY_PAGE(TradeLists, PositionListOpenRow, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                       auto list = WTPositionListView::create(b);
                       list->setDatas(positions());
                       // Counted from zero, so this is the second record, the one with the loss.
                       // It is set before reloadData so that the reload already knows which row is
                       // open.
                       list->setDefaultExpand(ui::IndexPath(0, 1));
                       list->reloadData();
                       return list;
                     }));

// setDatas is not called at all, so the list reloads with nothing in it.
QUILLON_GALLERY_PAGE(TradeLists, PositionListEmpty, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                       auto list = WTPositionListView::create(b);
                       list->reloadData();
                       return list;
                     }));

}  // namespace yrk::TradeListsGallery_test
