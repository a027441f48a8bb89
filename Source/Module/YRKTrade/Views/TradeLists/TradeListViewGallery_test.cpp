// Gallery pages of the two-pane trade list, in both themes (it stands on white trade pages): a
// page of 20 holdings of 45 with the name over the code in the fixed column, and the same list
// pulled down past its top while the previous page loads.
#include "WTListView.h"
#include "testing/PageGallery.h"

namespace yrk::TradeListViewGallery_test {

// Supplies its own columns and rows, so the page needs no server reply. FillRows sizes each row
// from m_Fields, so the header has to be built before it.
class HoldingsList : public WTListView {
  FND_CLASS(HoldingsList)

 public:
  using WTListView::WTListView;
  void buildListHeader() override {
    m_Fields.clear();
    const std::pair<const char*, int32_t> columns[] = {{"证券名称", 100}, {"股份余额", 90}, {"可用股份", 90},
                                                       {"成本价", 80},   {"当前价", 80},   {"浮动盈亏", 100}};
    for (const auto& [title, width] : columns) m_Fields.push_back(std::make_shared<WTFIELD>(title, width));
  }
  void FillRows() override {
    static const char* names[] = {"江岳银行", "南屿银行", "华澄银行", "临川电力", "北辰钢铁", "东湾港口", "西岭药业"};
    m_rows.clear();
    for (int i = 0; i < 20; ++i) {
      auto row = WTITEM_ROW::init(m_Fields.size());
      // Holdings run from 100 to 700 and repeat after seven rows. Odd rows have 100 fewer
      // available: row 1 shows 200 held and 100 available, row 7 shows 100 and 0.
      const int held = 100 * (i % 7 + 1);
      // Every third row loses 0.21 a share and the others gain 0.18, so both signs appear. Row 0
      // costs 5.00, stands at 4.79 and shows -21.00 on its 100 shares.
      const double cost = 5 + 0.37 * i, price = cost + (i % 3 == 0 ? -0.21 : 0.18);
      char buffer[6][32];
      std::snprintf(buffer[0], sizeof buffer[0], "%d", held);
      std::snprintf(buffer[1], sizeof buffer[1], "%d", held - 100 * (i % 2));
      std::snprintf(buffer[2], sizeof buffer[2], "%.2f", cost);
      std::snprintf(buffer[3], sizeof buffer[3], "%.2f", price);
      std::snprintf(buffer[4], sizeof buffer[4], "%.2f", (price - cost) * held);
      std::snprintf(buffer[5], sizeof buffer[5], "%06d", 600100 + i);
      row->code = buffer[5];
      row->m_items[0]->m_title = names[i % 7];
      row->m_items[0]->m_subTitle = row->code;
      // Column 0 already has the name, so the buffers are shifted by one: column 1 takes buffer[0]
      // and column 5 takes buffer[4].
      for (size_t c = 1; c < m_Fields.size(); ++c) row->m_items[c]->m_title = buffer[c - 1];
      m_rows.push_back(row);
    }
  }
};

std::shared_ptr<HoldingsList> holdings(const gfx::Rect& bounds) {
  auto list = WTListView::create<HoldingsList>(bounds, nullptr);
  list->setEnableDetailInfo(true);
  // Set before the reloads, so that they work with the full total and not just the 20 rows
  // present.
  list->m_stockcount = 45;
  list->FillRows();
  list->reloadTitle();
  list->reloadContents();
  return list;
}

QUILLON_GALLERY_PAGE(TradeListView, TradeListHoldings,
                     quillon::gallery::galleryViewPage([](const gfx::Rect& b) -> ui::ViewPtr { return holdings(b); }));
QUILLON_GALLERY_PAGE(TradeListView, TradeListHoldingsLoadingPrevious, quillon::gallery::galleryViewPage([](const gfx::Rect& b) -> ui::ViewPtr {
                       auto list = holdings(b);
                       // Freezes the pulled-down state: the inset makes room above the rows, and
                       // the negative offset of the same height brings that room into view.
                       list->m_LScrollV->setContentInset({WTListView::kIndicatorHeight, 0, 0, 0});
                       list->m_LScrollV->setContentOffset({0, -WTListView::kIndicatorHeight});
                       list->m_topLVA->startRefreshAction();
                       return list;
                     }));

}  // namespace yrk::TradeListViewGallery_test
