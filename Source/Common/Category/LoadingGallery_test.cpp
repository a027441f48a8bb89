// Golden pictures of the labels, the loading strips and the status views in both themes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CMLabel.h"
#include "CMLoadingStatusViews.h"
#include "CMLoadingView.h"
#include "Foundation/Clock.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIScrollView+LoadingFunc.h"
#include "TestSupport/SourcePath.h"
#include "ThemeAddition.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LoadingGallery_test {

// The page: three aligned labels, a spaced label, the strips in their states, the circle strip,
// the load-more row and the error view.
ui::ViewPtr loadingViewsPage(const gfx::Rect& bounds) {
  // The bounds size only the page itself. The children are placed by hand for a width of 320, so
  // the golden test and the gallery entry at the end both use 320 by 700.
  auto pageView = std::make_shared<ui::View>(bounds);
  ThemeAddition::setThemeBackgroundColor(pageView, 19);

  const char* names[] = {"顶端对齐", "居中对齐", "底端对齐"};
  for (int i = 0; i < 3; ++i) {
    // The labels start at 10, 112 and 214, and the last ends at 310, leaving equal margins in 320.
    // The index also serves as the vertical alignment: 0 top, 1 middle, 2 bottom.
    auto label = std::make_shared<CMLabel>(gfx::Rect{10 + 102.0 * i, 10, 96, 56});
    label->setText(names[i]);
    label->setFont(gfx::Font::systemFont(13));
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setVerticalAlignment(i);
    // The border shows the label's edges; without it the three vertical positions would be hard to
    // tell apart in the picture.
    label->layer()->setBorderWidth(1);
    ThemeAddition::setThemeBorderColor(label->layer(), 350);
    ThemeAddition::setThemeTextColor(label, 12);
    pageView->addSubview(label);
  }
  auto spaced = std::make_shared<SmartLabel>(gfx::Rect{10, 74, 300, 90});
  spaced->setFont(gfx::Font::systemFont(13));
  ThemeAddition::setThemeTextColor(spaced, 12);
  spaced->setCharacterSpacing(2);
  // The text covers both an explicit CR LF break and wrapping with the extra spacing.
  spaced->setText("沪深两市今日震荡走高，成交额较上一交易日放大。\r\n北向资金全天净流入。");
  pageView->addSubview(spaced);

  double y = 170;
  // Overwrites the frame given at construction and stacks the strips 54 apart, 50 high with a gap
  // of 4: 170, 224, 278, 332 and 386, leaving y at 440.
  auto add = [&](const std::shared_ptr<ui::View>& v) {
    v->setFrame({0, y, 320, 50});
    pageView->addSubview(v);
    y += 54;
  };
  auto pullNormal = std::make_shared<CMPullToRefreshView>(gfx::Rect{0, 0, 320, 50});
  add(pullNormal);
  auto pullArmed = std::make_shared<CMPullToRefreshView>(gfx::Rect{0, 0, 320, 50});
  add(pullArmed);
  // State 1 is the armed pull, whose caption asks the user to let go; the gallery test looks for
  // that caption by its text.
  pullArmed->setCurrentState(1);
  auto moreLoading = std::make_shared<CMUpToLoadingView>(gfx::Rect{0, 0, 320, 50});
  add(moreLoading);
  moreLoading->setCurrentState(2);
  // A fixed refresh time keeps the picture the same on every run.
  moreLoading->labelSubTitle()->setText("上次刷新：01-01 08:00");
  auto logo = std::make_shared<YRKPullToRefreshView>(gfx::Rect{0, 0, 320, 50});
  add(logo);
  // The caption for state 0 goes in before that state is selected. Captions are shared between
  // strips, which is why the fixture resets them before each test.
  logo->setLabelTitleText("下拉刷新，行情早知道", 0);
  logo->setCurrentState(0);
  logo->logoView()->setProgress(0.6f);
  auto circle = std::make_shared<CMLoadingAnimatieView>(gfx::Rect{0, 0, 320, 50});
  // A fixed dark colour rather than a theme colour, so this strip has the same backdrop in both
  // themes.
  circle->setBackgroundColor(gfx::Color::fromRGB(60, 60, 60));
  add(circle);
  // Stands in for a real pull of 80 points, since this strip is not attached to a scroll view.
  circle->animatieLoadingViewWithContentOffset(-80);

  auto cell = std::make_shared<CMPullMoreCell>(ui::TableViewCellStyle::Default, "more");
  cell->setFrame({0, y, 320, 40});
  cell->setMoreLabelFrame({0, 0, 320, 40});
  cell->setMoreText("点击加载更多");
  pageView->addSubview(cell);
  y += 44;

  // With y now 440 + 44 = 484, the error view runs from 294 to 584. It overlaps the strips and is
  // added last, so it is drawn over them; with interaction off it takes no touches from them.
  auto error = std::make_shared<ErrorView>(gfx::Rect{0, y - 190, 320, 290});
  error->setTipText("网络不给力，请稍后重试");
  error->setUserInteractionEnabled(false);
  pageView->addSubview(error);
  return pageView;
}

class LoadingGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window registry and the captions are shared by the whole process, so leftovers from an
    // earlier test could change what find() returns or what a strip says.
    ui::WindowRegistry::shared().reset();
    YRKPullToRefreshView::resetCaptions();
  }
  void TearDown() override {
    // The window goes first, then the driver runs whatever work its removal left pending. After
    // that the shared dispatch state, the registry and the theme are put back for the next test.
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(1);
  }

  void buildPage() {
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 700});
    window->makeKeyAndVisible();
    window->addSubview(loadingViewsPage(window->bounds()));
    driver.advance(0.3);  // the armed arrow finishes its turn
  }

  void expectGolden(const std::string& name) {
    // Pending work has to finish before rendering, or the picture would depend on how far it had
    // got.
    driver.runUntilIdle();
    const gfx::Image img = ui::renderToImage(*window, 1);
    EXPECT_TRUE(gfx::test::matchesGolden(img, quillon::test::sourceFolderOf(__FILE__) / "testdata" / name, 8, 0.01));
  }

  // A themed list `width` wide in a new window 300 high, rows of stocks 48 apart, its scroll
  // events going to `delegate`, as a list page builds it.
  std::shared_ptr<ui::ScrollView> stockList(double width, double contentHeight, const std::vector<const char*>& rows,
                                            const std::shared_ptr<ui::ScrollViewDelegate>& delegate) {
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, width, 300});
    window->makeKeyAndVisible();
    auto list = std::make_shared<ui::ScrollView>(window->bounds());
    ThemeAddition::setThemeBackgroundColor(list, 19);
    list->setContentSize({width, contentHeight});
    list->setDelegate(delegate);
    window->addSubview(list);
    for (size_t i = 0; i < rows.size(); ++i) {
      // Rows are 47 high at a step of 48, so one point of the list's background shows between them
      // as a divider. The width leaves 12 points on each side.
      auto row = std::make_shared<ui::Label>(gfx::Rect{12, 48.0 * static_cast<double>(i), width - 24, 47});
      row->setText(rows[i]);
      row->setFont(gfx::Font::systemFont(15));
      ThemeAddition::setThemeTextColor(row, 12);
      ThemeAddition::setThemeBackgroundColor(row, 20);
      list->addSubview(row);
    }
    return list;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
};

TEST_F(LoadingGalleryTest, LabelsStripsAndStatusViewsInBothThemes) {
  struct Theme {
    uint64_t index;
    const char* golden;
  };
  for (const Theme& t : {Theme{1, "loading_views_light.png"}, Theme{0, "loading_views_dark.png"}}) {
    SCOPED_TRACE(t.golden);
    // The theme changes before the page is built, so each picture shows views created under that
    // theme.
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(t.index);
    buildPage();
    EXPECT_TRUE(ui::test::find(ui::test::Query::withText("松开立即刷新数据...")));
    EXPECT_TRUE(ui::test::find(ui::test::Query::withText("下拉刷新，行情早知道")));
    expectGolden(t.golden);
    // The old window must be gone before the next pass, or find() could match a caption from the
    // previous theme's page.
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
}

// What a list page does with its scroll view: forwards the loading events.
struct ForwardingList : ui::ScrollViewDelegate {
  // The loading helper follows the list through these two events: movement while the list scrolls,
  // and the release that ends a drag.
  void scrollViewDidScroll(ui::ScrollView& s) override { UIScrollView_LoadingFunc::loadingScrollViewDidScroll(s); }
  void scrollViewDidEndDragging(ui::ScrollView& s, bool) override {
    UIScrollView_LoadingFunc::loadingScrollViewDidEndDragging(s);
  }
};

TEST_F(LoadingGalleryTest, AListRefreshingAfterAPullInBothThemes) {
  struct Theme {
    uint64_t index;
    const char* golden;
  };
  // One delegate serves the lists of both passes and is held here for the whole test.
  auto forwarding = std::make_shared<ForwardingList>();
  for (const Theme& t : {Theme{1, "loading_list_light.png"}, Theme{0, "loading_list_dark.png"}}) {
    SCOPED_TRACE(t.golden);
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(t.index);
    auto list = stockList(320, 600,
                          {"平安银行  11.52", "贵州茅台  1688.00", "中国石油  7.31", "招商银行  35.20",
                           "宁德时代  201.35", "比亚迪  245.60"},
                          forwarding);
    int requests = 0;
    // The handler counts and never reports completion, so the list stays in its refreshing state
    // for the picture.
    UIScrollView_LoadingFunc::addPullToRefreshWithActionHandler(*list, [&] { ++requests; }, 2);
    // Drags down by 200 points from the top and lets go, which has to raise exactly one request.
    ASSERT_TRUE(driver.drag(*list, 0, 200));
    driver.advance(UIScrollView_LoadingFunc::kAnimationDuration);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(UIScrollView_LoadingFunc::yrkPullToRefreshView(*list)->currentState(), 2);
    expectGolden(t.golden);
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
}

// A list pushed up past its last row and let go: the load-more strip stays in view under the
// last row while the next page loads.
TEST_F(LoadingGalleryTest, AListLoadingItsNextPageInBothThemes) {
  struct Theme {
    uint64_t index;
    const char* golden;
  };
  auto forwarding = std::make_shared<ForwardingList>();
  for (const Theme& t : {Theme{1, "loading_more_light.png"}, Theme{0, "loading_more_dark.png"}}) {
    SCOPED_TRACE(t.golden);
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(t.index);
    // Ten rows of 48 fill the content height of 480 exactly, so the strip appears directly under
    // the last row.
    auto list = stockList(375, 480,
                          {"平安银行  11.52", "贵州茅台  1688.00", "中国石油  7.31", "招商银行  35.20",
                           "宁德时代  201.35", "比亚迪  245.60", "中国平安  48.12", "工商银行  5.36",
                           "长江电力  23.90", "紫金矿业  15.74"},
                          forwarding);
    list->setAlwaysBounceVertical(true);
    int requests = 0;
    UIScrollView_LoadingFunc::addUpToLoadingWithActionHandler(*list, [&] { ++requests; });
    // The list can scroll 480 - 300 = 180 points, so a drag of 400 upward goes well past the end
    // before the release.
    ASSERT_TRUE(driver.drag(*list, 0, -400));
    driver.advance(1);
    EXPECT_EQ(requests, 1);
    // State 2 is the loading state. It still holds after a full second because the handler does
    // not finish the load.
    EXPECT_EQ(UIScrollView_LoadingFunc::upToLoadingView(*list)->currentState(), 2);
    EXPECT_TRUE(ui::test::find(ui::test::Query::withText("正在加载数据...")));
    expectGolden(t.golden);
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
}

}  // namespace LoadingGallery_test
}  // namespace yrk

// The labels, strips and status views join the page gallery as one page.
QUILLON_GALLERY_PAGE_SIZED(Loading, LabelsStripsAndStatusViews, 320, 700,
                           quillon::gallery::galleryViewPage(yrk::LoadingGallery_test::loadingViewsPage));
