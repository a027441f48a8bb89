// The collapse view's scroll rules (the profile collapses before a page scrolls, a pull at the
// top refreshes past 60 points, the pager reports its page) and the header scroll view's arrows
// and taps; gallery pages of both.
#include "YRKLTCollapseView.h"

#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTHeaderScrollView.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTCollapseView_test {

class Recorder : public YRKLTCollapseViewDelegate {
 public:
  std::vector<std::string> calls;
  void collapseViewPageNo(YRKLTCollapseView&, int64_t page) override { calls.push_back("page " + std::to_string(page)); }
  void collapseViewIsLoading(YRKLTCollapseView&, bool loading) override {
    calls.push_back(std::string("loading ") + (loading ? "yes" : "no"));
  }
  void collapseViewRpState(YRKLTCollapseView&, int64_t state) override { calls.push_back("state " + std::to_string(state)); }
};

class Rows : public ui::TableViewDataSource {
 public:
  explicit Rows(std::string prefix) : prefix_(std::move(prefix)) {}
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 20; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override {
    auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Value1, "row");
    cell->textLabel()->setText(prefix_ + " " + std::to_string(path.row + 1));
    cell->detailTextLabel()->setText("+" + std::to_string((path.row * 37) % 500) + ".00");
    return cell;
  }

 private:
  std::string prefix_;
};

struct World {
  std::shared_ptr<YRKLTCollapseView> view;
  std::vector<std::shared_ptr<ui::TableView>> tables;
  std::vector<std::shared_ptr<Rows>> sources;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

World makeWorld(const gfx::Rect& frame) {
  World w;
  auto profile = std::make_shared<ui::View>(gfx::Rect{0, 0, frame.width(), 120.7});
  profile->setBackgroundColor(gfx::Color::fromRGB(228, 57, 60));
  auto balance = std::make_shared<ui::Label>(gfx::Rect{16, 30, frame.width() - 32, 40});
  balance->setText("账户余额 1,286.50 元");
  balance->setFont(gfx::Font::boldSystemFont(22));
  balance->setTextColor(gfx::Color::white());
  profile->addSubview(balance);
  auto segment = std::make_shared<ui::View>(gfx::Rect{0, 0, frame.width(), 40});
  segment->setBackgroundColor(gfx::Color::white());
  const char* titles[] = {"全部", "中奖", "充值"};
  for (int i = 0; i < 3; ++i) {
    auto label = std::make_shared<ui::Label>(gfx::Rect{frame.width() / 3 * i, 0, frame.width() / 3, 40});
    label->setText(titles[i]);
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setTextColor(i == 0 ? gfx::Color::fromRGB(228, 57, 60) : gfx::Color::darkGray());
    segment->addSubview(label);
  }
  std::vector<ui::ViewPtr> pages;
  for (int i = 0; i < 3; ++i) {
    auto table = std::make_shared<ui::TableView>(gfx::Rect{frame.width() * i, 0, frame.width(), frame.height() - 40});
    w.sources.push_back(std::make_shared<Rows>(titles[i]));
    table->setDataSource(w.sources.back());
    w.tables.push_back(table);
    pages.push_back(table);
  }
  w.view = YRKLTCollapseView::create(frame, profile, segment, pages);
  w.view->setDelegate(w.recorder);
  // The outer table loaded, as on screen.
  w.view->scrollBGVer()->reloadData();
  w.view->layoutIfNeeded();
  w.view->scrollBGVer()->layoutIfNeeded();
  YRKLTCollapseView::lastInnerOffset() = 0;
  return w;
}

// Moves an inner page to `y`, as its own scrolling would, and forwards the event.
void scrollInner(World& w, double y) {
  w.tables[0]->setContentOffset({0, y});
  w.view->scrollViewDidScrollAdapter(*w.tables[0]);
}

TEST(LotteryCollapseView, AnUpwardDragCollapsesTheProfileFirst) {
  World w = makeWorld({0, 0, 375, 600});
  auto& outer = *w.view->scrollBGVer();
  // A drag moves the page 30 points a step; the outer table takes them until it reaches h.
  for (int i = 0; i < 4; ++i) scrollInner(w, w.tables[0]->contentOffset().y + 30);
  EXPECT_EQ(outer.contentOffset().y, 120) << "h is the profile's height, truncated";
  EXPECT_EQ(w.tables[0]->contentOffset().y, 0);
  scrollInner(w, w.tables[0]->contentOffset().y + 30);
  scrollInner(w, w.tables[0]->contentOffset().y + 30);
  EXPECT_EQ(outer.contentOffset().y, 120);
  EXPECT_EQ(w.tables[0]->contentOffset().y, 60) << "collapsed: the page itself scrolls";
}

TEST(LotteryCollapseView, APullAtTheTopRefreshesPastSixtyPoints) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    fnd::ScopedVirtualClock clock;
    World w = makeWorld({0, 0, 375, 600});
    w.view->setEnableHeaderPull(enabled);
    auto& outer = *w.view->scrollBGVer();
    // Each pull of the page at its top moves the stack by half of it.
    for (int i = 0; i < 7; ++i) {
      scrollInner(w, -20);
      w.view->scrollViewDidScroll(outer);
    }
    EXPECT_EQ(outer.contentOffset().y, -70);
    EXPECT_EQ(w.tables[0]->contentOffset().y, 0);
    EXPECT_EQ(w.view->headerView()->state(), YRKLTCollapseRefreshHeader::kPulling);
    w.view->scrollViewDidEndDraggingAdapter(*w.tables[0], false);
    if (!enabled) {
      EXPECT_TRUE(w.recorder->calls.empty());
      continue;
    }
    EXPECT_EQ(w.recorder->calls, (std::vector<std::string>{"loading yes", "state 2"}));
    ASSERT_TRUE(clock->advanceStepwise(0.5));
    EXPECT_EQ(outer.contentInset().top, 50);
    // Ending the refresh: state 0, the time recorded, the inset back.
    w.view->tableViewDidFinishedLoading();
    ASSERT_TRUE(clock->advanceStepwise(0.5));
    EXPECT_EQ(w.view->headerView()->state(), YRKLTCollapseRefreshHeader::kNormal);
    EXPECT_TRUE(w.view->refreshDate().has_value());
    EXPECT_EQ(outer.contentInset().top, 0);
  }
}

TEST(LotteryCollapseView, TheHeadersArrowTurnsPastTheThresholdAndGivesWayToTheSpinner) {
  fnd::ScopedVirtualClock clock;
  World w = makeWorld({0, 0, 375, 600});
  auto header = w.view->headerView();
  auto& outer = *w.view->scrollBGVer();
  const auto arrowCos = [&] { return header->arrowView()->transform().a; };  // 1 down, -1 up
  ASSERT_FALSE(header->arrowView()->image().isNull()) << "the lottery's arrow at first";
  EXPECT_FALSE(header->arrowView()->isHidden());

  // The owner's arrow is the second picture; none while the pull is off.
  const gfx::Image own = gfx::Image::solidColor(gfx::Color::red(), {17, 41});
  w.view->setEnableHeaderPull(false);
  w.view->setArrowImage(gfx::Image(), own);
  EXPECT_NE(header->arrowView()->image().size(), own.size());
  w.view->setEnableHeaderPull(true);
  w.view->setArrowImage(gfx::Image(), own);
  EXPECT_EQ(header->arrowView()->image().size(), own.size());

  outer.setContentOffset({0, -30});
  w.view->scrollViewDidScroll(outer);
  ASSERT_TRUE(clock->advanceStepwise(0.3));
  EXPECT_NEAR(arrowCos(), 1, 1e-9) << "down while pulling";
  outer.setContentOffset({0, -70});
  w.view->scrollViewDidScroll(outer);
  ASSERT_TRUE(clock->advanceStepwise(0.3));
  EXPECT_NEAR(arrowCos(), -1, 1e-9) << "turned up past 60 points";
  EXPECT_FALSE(header->activityView()->isAnimating());

  w.view->scrollViewDidEndDragging(outer, false);
  EXPECT_EQ(header->statusLabel()->text(), "正在刷新...");
  EXPECT_TRUE(header->arrowView()->isHidden());
  EXPECT_TRUE(header->activityView()->isAnimating());

  w.view->tableViewDidFinishedLoading();
  EXPECT_FALSE(header->activityView()->isAnimating());
  EXPECT_FALSE(header->arrowView()->isHidden());
  EXPECT_NEAR(arrowCos(), 1, 1e-9) << "down again, at once";
  EXPECT_EQ(header->statusLabel()->text(), "下拉刷新...");
  EXPECT_EQ(header->dateLabel()->text().rfind("最后更新: ", 0), 0u) << header->dateLabel()->text();
}

TEST(LotteryCollapseView, ThePagerReportsItsPageAndPinsThePages) {
  World w = makeWorld({0, 0, 375, 600});
  w.view->scrollBGVer()->setContentOffset({0, 80});
  w.tables[1]->setContentOffset({0, 33});
  w.view->scrollBGHroz()->setContentOffset({2 * 375, 0});
  w.view->scrollViewDidEndDecelerating(*w.view->scrollBGHroz());
  EXPECT_EQ(w.recorder->calls, (std::vector<std::string>{"page 2"}));
  EXPECT_EQ(w.view->scrollBGVer()->contentOffset().y, 0) << "below h snaps open";
  EXPECT_EQ(w.tables[1]->contentOffset().y, 0);
  // Finishing when no refresh runs changes nothing.
  w.view->tableViewDidFinishedLoading();
  EXPECT_FALSE(w.view->refreshDate().has_value());
}

std::shared_ptr<YRKLTHeaderScrollView> makeHeader(size_t items, double width = 320) {
  auto header = std::make_shared<YRKLTHeaderScrollView>(gfx::Rect{0, 0, width, 32.5});
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  header->setImgBg(images.bundleImageWithName("headerTitleBg@2x.png"));
  header->setImgBtnHighlight(images.bundleImageWithName("headerTitleSelected@2x.png"));
  header->setImgLeftArrow(images.bundleImageWithName("headerLeftArrow@2x.png"));
  header->setImgRightArrow(images.bundleImageWithName("headerRightArrow@2x.png"));
  const char* names[] = {"足彩", "竞彩足球", "北京单场", "双色球", "大乐透", "福彩3D", "排列三"};
  std::vector<std::string> data(names, names + items);
  header->setDataArray(data);
  header->initButtoms();
  return header;
}

class Clicks : public YRKLTHeaderScrollViewDelegate {
 public:
  std::vector<int64_t> indexes;
  void headerScrollViewClicked(YRKLTHeaderScrollView& view) override { indexes.push_back(view.currentIndex()); }
};

TEST(LotteryHeaderScrollView, ArrowsTapsAndNothingWithoutPictures) {
  fnd::ScopedVirtualClock clock;
  auto header = makeHeader(6);
  auto left = header->viewWithTag(YRKLTHeaderScrollView::kLeftArrowTag);
  auto right = header->viewWithTag(YRKLTHeaderScrollView::kRightArrowTag);
  ASSERT_TRUE(left && right);
  EXPECT_TRUE(left->isHidden());
  EXPECT_FALSE(right->isHidden());
  header->mScrollView()->setContentOffset({160, 0});
  EXPECT_FALSE(left->isHidden());
  EXPECT_TRUE(right->isHidden()) << "at the end";
  EXPECT_TRUE(makeHeader(4)->viewWithTag(YRKLTHeaderScrollView::kRightArrowTag)->isHidden());

  auto clicks = std::make_shared<Clicks>();
  header->setDelegate(clicks);
  header->mScrollView()->setContentOffset({0, 0});
  header->btnAction(*header->buttons()[2]);
  ASSERT_TRUE(clock->advanceStepwise(0.3));
  EXPECT_EQ(header->imgBtnHighlightView()->frame().x(), 2 * 320 / 4);
  EXPECT_EQ(clicks->indexes, (std::vector<int64_t>{2}));
  header->setButtonIndex(9);
  EXPECT_EQ(header->currentIndex(), 2);

  YRKLTHeaderScrollView bare({0, 0, 320, 32});
  bare.setDataArray({"a", "b"});
  bare.initButtoms();
  EXPECT_TRUE(bare.buttons().empty()) << "no background picture, no buttons";
}

QUILLON_GALLERY_PAGE(LotteryViews, CollapseView, quillon::gallery::galleryViewPage([](const gfx::Rect& bounds) -> ui::ViewPtr {
  auto root = std::make_shared<ui::View>(bounds);
  auto header = makeHeader(7, bounds.width());
  root->addSubview(header);
  // The collapse view at (0, 0) of its own parent, under the tabs.
  auto holder = std::make_shared<ui::View>(gfx::Rect{0, 32.5, bounds.width(), bounds.height() - 32.5});
  root->addSubview(holder);
  World w = makeWorld({0, 0, holder->bounds().width(), holder->bounds().height()});
  holder->addSubview(w.view);
  // The tables do not own their sources: they live as long as the gallery run.
  static std::vector<std::shared_ptr<Rows>> keep;
  keep = w.sources;
  return root;
}));

}  // namespace YRKLTCollapseView_test
}  // namespace yrk
