// Gallery pages of the page bases: the plain base page and the stock page base in their
// navigation bars, and a list page with its pull and load-more strips and the error view.
#include <gtest/gtest.h>

#include <memory>

#include "CMLoadingStatusViews.h"
#include "CMLoadingView.h"
#include "CMViewController.h"
#include "ThemeAddition.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "YRKStockBaseViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace PageBasesGallery_test {

using quillon::gallery::themeColor;

// A page of the plain base: a title and two news lines, coloured through theme bindings; the
// page's own theme callback styles its bar.
class NewsPage : public CMViewController {
  FND_CLASS(NewsPage)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("资讯");
    ThemeAddition::setThemeBackgroundColor(view(), 19);
    const char* lines[] = {"两市成交额连续三日突破万亿", "北向资金全天净流入超五十亿元"};
    for (int i = 0; i < 2; ++i) {
      auto label = std::make_shared<ui::Label>(gfx::Rect{16, 16 + 32.0 * i, 343, 24});
      label->setText(lines[i]);
      label->setFont(gfx::Font::systemFont(i == 0 ? 17 : 14));
      view()->addSubview(label);
      ThemeAddition::setThemeTextColor(label, i == 0 ? 12 : 15);
    }
    attachThemeChangeCallback(
        [this](const fnd::Value&) {
          if (auto theme = YRKProjectContext::sharedInstance().currentTheme())
            theme->setupNavigationStyleForViewCtrl(*this);
        },
        "navigation");
  }
};

// A stock page with the loading strips a list shows at its edges, in their states.
class StripsPage : public YRKStockBaseViewController {
  FND_CLASS(StripsPage)

 public:
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    setTitle("行情");
    const double w = view()->bounds().width();
    auto pull = std::make_shared<CMPullToRefreshView>(gfx::Rect{0, 10, w, 50});
    view()->addSubview(pull);
    pull->setCurrentState(1);
    auto more = std::make_shared<CMUpToLoadingView>(gfx::Rect{0, 70, w, 50});
    view()->addSubview(more);
    more->setCurrentState(2);
    auto error = std::make_shared<ErrorView>(gfx::Rect{0, 130, w, 290});
    error->setTipText("网络不给力，请稍后重试");
    view()->addSubview(error);
  }
};

template <class Page>
ui::ViewControllerPtr inNavigation() {
  return std::make_shared<ui::NavigationController>(CMViewController::create<Page>());
}

QUILLON_GALLERY_PAGE(PageBase, NewsPage, inNavigation<NewsPage>);
QUILLON_GALLERY_PAGE(PageBase, StockPageWithStrips, inNavigation<StripsPage>);

}  // namespace PageBasesGallery_test
}  // namespace yrk
