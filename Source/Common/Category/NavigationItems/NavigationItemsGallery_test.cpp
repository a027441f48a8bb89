// Gallery pages of the navigation items: a stock page with back, refresh, search and trade; a
// home-style page with the message entry, the search field in the title and captioned items.
#include <gtest/gtest.h>

#include <memory>

#include "ThemeAddition.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace NavigationItemsGallery_test {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

// Fills the page body with a small two-column table. Rows start at y = 16, 56 and 96, so the last
// label ends at 124, and the columns start at x = 16 and 216. The colours are given as theme
// colour numbers, one for each column.
void addRows(ui::View& view) {
  const char* rows[][2] = {{"上证指数", "3287.52"}, {"深证成指", "10354.18"}, {"创业板指", "2105.66"}};
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 2; ++c) {
      auto label = std::make_shared<ui::Label>(gfx::Rect{16 + 200.0 * c, 16 + 40.0 * i, 160, 28});
      label->setText(rows[i][c]);
      label->setFont(gfx::Font::systemFont(16));
      view.addSubview(label);
      ThemeAddition::setThemeTextColor(label, c == 0 ? 12 : 402);
    }
}

// Right-hand items are appended and laid out from the edge inwards, so the call order shows on
// screen: refresh outermost, then search, then trade.
class StockItemsPage : public YRKStockBaseViewController {
  FND_CLASS(StockItemsPage)

 public:
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    setTitle("贵州茅台");
    CNI::setBackBtn(*this);
    CNI::setRefreshBtnItem(*this);
    CNI::setSearchBtnItem(*this);
    CNI::setTradeBtnItem(*this);
    addRows(*view());
  }
};

// Covers the left entry with its red point, the title view and a captioned item together, so a
// clash of widths between them would show here.
class HomeItemsPage : public YRKStockBaseViewController {
  FND_CLASS(HomeItemsPage)

 public:
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    CNI::setMsgEntryToLeft(*this);
    CNI::setOwnerSearchView(*this);
    CNI::setNewSearchBtnItem(*this);
    addRows(*view());
  }
};

// The left item is a title without a picture; on the right a captioned button stands beside two
// that are sized to their pictures.
class CaptionItemsPage : public YRKStockBaseViewController {
  FND_CLASS(CaptionItemsPage)

 public:
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    setTitle("自选");
    CNI::setSettingBtnItemToLeft(*this);
    CNI::setOrderBtnItem(*this);
    CNI::setEditBtnItem(*this);
    CNI::setMenuBtnItem(*this);
    addRows(*view());
  }
};

// The items live on the page's navigation item and need a navigation controller's bar to be seen,
// so each page is wrapped as the root of one.
template <class Page>
ui::ViewControllerPtr inNavigation() {
  return std::make_shared<ui::NavigationController>(CMViewController::create<Page>());
}

QUILLON_GALLERY_PAGE_SIZED(NavigationItems, BackRefreshSearchTrade, 375, 200, inNavigation<StockItemsPage>);
QUILLON_GALLERY_PAGE_SIZED(NavigationItems, MessageEntrySearchField, 375, 200, inNavigation<HomeItemsPage>);
QUILLON_GALLERY_PAGE_SIZED(NavigationItems, SettingOrderEditMenu, 375, 200, inNavigation<CaptionItemsPage>);

}  // namespace NavigationItemsGallery_test
}  // namespace yrk
