// Gallery pages of the introductions: a guide over a page with its cut-out and the next sign,
// the first and last pages of the welcome carousel, and the pull-to-refresh developer page while
// it loads.
#include <gtest/gtest.h>

#include <memory>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKIntroduceWindow.h"
#include "YRKTestLoadingViewController.h"
#include "YRKWelcomeView.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace IntroductionGallery_test {

using quillon::gallery::themeColor;

// A page with a row of buttons; once it shows, a guide points at the second one.
class GuidedPage : public ui::ViewController {
 public:
  void viewDidLoad() override {
    view()->setBackgroundColor(themeColor(19));
    const char* titles[] = {"自选", "行情", "资讯"};
    for (int i = 0; i < 3; ++i) {
      auto button = std::make_shared<ui::Button>(gfx::Rect{20 + 120.0 * i, 120, 95, 40});
      button->setTitle(titles[i]);
      button->setTitleColor(themeColor(12));
      view()->addSubview(button);
    }
  }
  void viewDidAppear(bool animated) override {
    ui::ViewController::viewDidAppear(animated);
    YRKIntroduceWindow::endInroduce();
    const gfx::Image arrow = gfx::Image::solidColor(gfx::Color::fromRGB(255, 200, 40), {180, 60});
    YRKIntroduceWindow::startInroduceWithPics({arrow, arrow}, {{100, 175, 180, 60}, {100, 260, 180, 60}},
                                              {gfx::Path::roundedRect({140, 118, 95, 44}, 5)}, 900, nullptr, true,
                                              true);
  }
  void viewWillDisappear(bool animated) override {
    ui::ViewController::viewWillDisappear(animated);
    YRKIntroduceWindow::endInroduce();
  }
};

// The welcome carousel on a page, at page `index`.
ui::ViewControllerPtr welcomeAt(int64_t index) {
  return quillon::gallery::galleryViewPage([index](const gfx::Rect& bounds) -> ui::ViewPtr {
    auto welcome = YRKWelcomeView::defautlWelcomeView();
    welcome->setType(1);
    welcome->setFrame(bounds);
    welcome->refreshView();
    welcome->scrollToPageIndex(index);
    return welcome;
  })();
}

// The developer page in its navigation bar, its strip loading once it shows.
class LoadingPage : public YRKTestLoadingViewController {
 public:
  void viewDidAppear(bool animated) override {
    YRKTestLoadingViewController::viewDidAppear(animated);
    UIScrollView_LoadingFunc::beginRefresh(*bodyView());
    // Where a pull would have left the list, so the strip is in sight.
    bodyView()->setContentOffset({0, -50});
  }
};

ui::ViewControllerPtr loadingPage() {
  return std::make_shared<ui::NavigationController>(CMViewController::create<LoadingPage>());
}

QUILLON_GALLERY_PAGE(Introduction, GuideWithCutOut, [] { return std::make_shared<GuidedPage>(); });
QUILLON_GALLERY_PAGE(Introduction, WelcomeFirstPage, [] { return welcomeAt(0); });
QUILLON_GALLERY_PAGE(Introduction, WelcomeLastPage, [] { return welcomeAt(3); });
QUILLON_GALLERY_PAGE(Introduction, PullToRefreshTestPage, loadingPage);

}  // namespace IntroductionGallery_test
}  // namespace yrk
