// The self-stock edit page on a cache whose market channel reaches the loopback self-stock cloud:
// pinning by dragging and by the pin button, deleting, the history segment and its switch row,
// clearing (with and without asking), the add button, the whole-list upload on leaving, the
// name fonts; goldens of both segments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/AlertView.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "SelfStockEditTour.h"
#include "YRKAppContext.h"
#include "YRKSelfStockEditViewController.h"
#include "YRKStockCachManagerTestSupport.h"
#include "customerLabelCell.h"
#include "CustomSegmentControl.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKSelfStockEditViewController_test {

using Codes = std::vector<std::string>;
namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

class Below : public YRKStockBaseViewController {
  FND_CLASS(Below)
};

// Stands for the stock search page the "添加" button presents.
class SearchStandIn : public YRKStockBaseViewController {
  FND_CLASS(SearchStandIn)

 public:
  bool notAutoJumpSTK = false;
};

class SelfStockEditTest : public test::SelfStockCacheTest {
 protected:
  void SetUp() override {
    test::SelfStockCacheTest::SetUp();
    if (HasFatalFailure()) return;
    ui::WindowRegistry::shared().reset();
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    make();
    codes = aShares(4);
  }

  void TearDown() override {
    page.reset();
    if (window) ui::setRootViewController(*window, nullptr);
    window.reset();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize, savedScale);
    test::SelfStockCacheTest::TearDown();
  }

  // The list of the test, once the server has seen every change that made it.
  void setList(const Codes& list, int64_t pinned = 0) {
    const size_t sent = peer.requests(3003, 105).size();
    setSelfList(list, pinned);
    ASSERT_TRUE(waitForCloud(105, sent + 1 + list.size()));
  }

  // Lets `seconds` of the virtual clock pass (animations end), the main loop running.
  void pass(double seconds = 1) {
    clock->clock().advanceStepwise(seconds);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
    if (page && page->tableView()) page->tableView()->layoutIfNeeded();
  }

  // The edit page pushed over another page, on the cache of the test.
  void show() {
    page = CMViewController::create<YRKSelfStockEditViewController>();
    page->setCache(cache);
    nav = std::make_shared<ui::NavigationController>(CMViewController::create<Below>());
    ui::setRootViewController(*window, nav);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
    nav->pushViewController(page, false);
    pass();
  }

  std::shared_ptr<customerLabelCell> row(int64_t index) {
    auto cell = page->tableView()->cellForRowAtIndexPath({0, index});
    EXPECT_TRUE(std::dynamic_pointer_cast<customerLabelCell>(cell)) << "row " << index << " is no label cell";
    return std::dynamic_pointer_cast<customerLabelCell>(cell);
  }

  // A finger on the pin button of a row.
  void tapPin(int64_t index) {
    auto cell = row(index);
    ASSERT_TRUE(cell);
    ASSERT_FALSE(cell->mTopBtn()->isHidden());
    ASSERT_TRUE(ui::test::Driver().tap(*cell->mTopBtn()));
    pass();
  }

  Codes shownCodes() const {
    Codes out;
    for (const auto& item : page->dataList()) out.push_back(item->code());
    return out;
  }

  ui::ViewPtr addButton() { return CNI::rightBarButtonItems(*page).back()->customView(); }
  ui::ViewPtr clearButton() { return CNI::rightBarButtonItems(*page).front()->customView(); }
  void tapClear() {
    ASSERT_TRUE(ui::test::Driver().tap(*clearButton()));
    pass();
  }

  Codes codes;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<YRKSelfStockEditViewController> page;
  gfx::Size savedSize;
  double savedScale = 1;
};

TEST_F(SelfStockEditTest, DraggingAStockIntoThePinnedBlockPinsIt) {
  const std::string A = codes[0], B = codes[1], C = codes[2];
  setList({A, B, C}, 1);
  show();
  EXPECT_EQ(shownCodes(), (Codes{A, B, C}));
  ASSERT_TRUE(page->tableView()->moveRowFromIndexPath({0, 2}, {0, 0}));
  pass();
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{C, A, B}));
  EXPECT_EQ(cache->topStockNum(), 2);
  EXPECT_EQ(shownCodes(), (Codes{C, A, B}));
  EXPECT_EQ(row(0)->mTopBtn()->titleLabel()->text(), "取消置顶");
  EXPECT_EQ(row(1)->mTopBtn()->titleLabel()->text(), "取消置顶");
  EXPECT_EQ(row(2)->mTopBtn()->titleLabel()->text(), "置顶");

  // Dragged out of the block: unpinned.
  ASSERT_TRUE(page->tableView()->moveRowFromIndexPath({0, 0}, {0, 2}));
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{A, B, C}));
  EXPECT_EQ(cache->topStockNum(), 1);
}

TEST_F(SelfStockEditTest, ThePinButtonPinsAndUnpins) {
  const std::string A = codes[0], B = codes[1], C = codes[2];
  setList({A, B, C}, 1);
  show();
  // The rows are the self-stock label cells: the pin button at x 170 on a 667-point screen.
  ASSERT_TRUE(row(2));
  EXPECT_EQ(row(2)->mTopBtn()->frame(), (gfx::Rect{170, 2, 65, 45}));
  // C pinned: to the end of the pinned block.
  tapPin(2);
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{A, C, B}));
  EXPECT_EQ(cache->topStockNum(), 2);
  EXPECT_EQ(shownCodes(), (Codes{A, C, B}));
  // A unpinned: to the top of the rest.
  tapPin(0);
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{C, A, B}));
  EXPECT_EQ(cache->topStockNum(), 1);
}

TEST_F(SelfStockEditTest, DeletingARowDeletesTheStockAndTellsTheServer) {
  const std::string A = codes[0], B = codes[1];
  setList({A, B});
  const size_t before = peer.requests(3003, 105).size();
  show();
  ASSERT_TRUE(page->tableView()->commitEditingForRowAtIndexPath({0, 0}));
  EXPECT_EQ(cache->selfStockCodeArray(), Codes{B});
  EXPECT_EQ(shownCodes(), Codes{B});
  ASSERT_TRUE(waitForCloud(105, before + 1));
  const auto sent = cloudRequests(105).back();
  EXPECT_EQ(sent.operation, 1);
  EXPECT_EQ(sent.codes, Codes{A});
}

TEST_F(SelfStockEditTest, TheHistorySegmentKeepsItsSwitchRowFirst) {
  const std::string A = codes[0], B = codes[1], X = codes[2], Y = codes[3];
  setList({A});
  cache->deleteAllHistoryStock();
  for (const auto& c : {X, Y}) cache->addHistoryStock(stock(c, "H" + c));  // newest first: Y, X
  show();
  page->segmentCtrl()->setSelectedSegmentIndex(1);
  pass();
  EXPECT_EQ(page->currentSelectIndex(), 1);
  EXPECT_TRUE(addButton()->isHidden()) << "nothing to add to the history";
  auto& table = *page->tableView();
  EXPECT_EQ(table.numberOfRowsInSection(0), 3);
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 70);
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 1}).height(), 49);
  EXPECT_TRUE(ui::test::find(*table.cellForRowAtIndexPath({0, 0}), ui::test::Query::withText("自选页面显示最新浏览")));
  EXPECT_TRUE(row(1)->mTopBtn()->isHidden());

  // The switch row is neither deleted, moved nor displaced.
  EXPECT_FALSE(table.commitEditingForRowAtIndexPath({0, 0}));
  EXPECT_FALSE(table.moveRowFromIndexPath({0, 0}, {0, 2}));
  table.moveRowFromIndexPath({0, 2}, {0, 0});
  pass();
  EXPECT_EQ(cache->historyStockCodeArray(), (Codes{Y, X}));
  ASSERT_TRUE(ui::test::find(*table.cellForRowAtIndexPath({0, 0}), ui::test::Query::withText("自选页面显示最新浏览")));

  // A history move and a history deletion.
  ASSERT_TRUE(table.moveRowFromIndexPath({0, 2}, {0, 1}));
  pass();
  EXPECT_EQ(cache->historyStockCodeArray(), (Codes{X, Y}));
  ASSERT_TRUE(table.commitEditingForRowAtIndexPath({0, 1}));
  EXPECT_EQ(cache->historyStockCodeArray(), Codes{Y});

  // The switch stores the home page's history flag.
  auto toggle = std::dynamic_pointer_cast<ui::Switch>(
      ui::test::find(*table.cellForRowAtIndexPath({0, 0}), ui::test::Query::withIdentifier("SelfStockEditHistorySwitch")));
  ASSERT_TRUE(toggle);
  const bool was = YRKAppContext::sharedInstance().showHomeLatest();
  toggle->setOn(!was);
  toggle->sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
  EXPECT_EQ(YRKAppContext::sharedInstance().showHomeLatest(), !was);
  YRKAppContext::sharedInstance().setShowHomeLatest(was);

  // "清空" empties the history at once; back on the self stocks "添加" shows again.
  tapClear();
  EXPECT_TRUE(cache->historyStockCodeArray().empty());
  EXPECT_EQ(table.numberOfRowsInSection(0), 1);
  page->segmentCtrl()->setSelectedSegmentIndex(0);
  EXPECT_FALSE(addButton()->isHidden());
  EXPECT_EQ(cache->selfStockCodeArray(), Codes{A});
}

TEST_F(SelfStockEditTest, ClearingTheSelfStocksAsksFirstAndEmptiesWhenTheServerAnswers) {
  setList({codes[0], codes[1]});
  show();
  tapClear();
  ui::test::Driver driver;
  ASSERT_TRUE(driver.isAlertShown());
  ASSERT_TRUE(driver.answerAlert("取消"));
  EXPECT_EQ(cache->selfStockCodeArray().size(), 2u);
  EXPECT_EQ(page->dataList().size(), 2u);

  const size_t before = peer.requests(3003, 105).size();
  tapClear();
  ASSERT_TRUE(driver.answerAlert("清空"));
  EXPECT_TRUE(cache->selfStockCodeArray().empty());
  ASSERT_TRUE(waitForCloud(105, before + 1));
  ASSERT_TRUE(test::waitUntil([&] { return page->dataList().empty(); }));
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 0);
}

TEST_F(SelfStockEditTest, LeavingUploadsTheWholeListAndAddPresentsTheStockSearch) {
  setList({codes[0], codes[1]});
  // The stand-in offers the search page's "notAutoJumpSTK" property on its own class, as the
  // real page does, and is made by the search page's name.
  fnd::ClassInfo own;
  own.name = std::string(SearchStandIn::staticClassName());
  own.superclass = "YRKStockBaseViewController";
  fnd::PropertyInfo noJump;
  noJump.name = "notAutoJumpSTK";
  noJump.setter = [](fnd::Object& object, const fnd::Value& value) {
    if (auto* search = dynamic_cast<SearchStandIn*>(&object)) search->notAutoJumpSTK = value.boolValue();
  };
  own.properties.push_back(noJump);
  fnd::ClassRegistry::shared().add(std::move(own));
  fnd::ClassInfo info;
  info.name = "YRKkeyPadViewController";
  info.superclass = "YRKStockBaseViewController";
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<SearchStandIn>()); };
  fnd::ClassRegistry::shared().add(std::move(info));
  show();
  const size_t before = peer.requests(3003, 105).size();
  ASSERT_TRUE(ui::test::Driver().tap(*addButton()));
  pass();
  auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(presented);
  auto search = std::dynamic_pointer_cast<SearchStandIn>(presented->topViewController());
  ASSERT_TRUE(search);
  EXPECT_TRUE(search->notAutoJumpSTK) << "a chosen stock must not open its stock page";
  // Presenting the search is leaving too: the whole list goes up, though nothing changed.
  ASSERT_TRUE(waitForCloud(105, before + 1));
  auto sent = cloudRequests(105).back();
  EXPECT_EQ(sent.operation, 2);
  EXPECT_EQ(sent.codes, cache->selfStockCodeArray());

  // A stock added meanwhile shows when the page appears again.
  cache->addSelfStock(stock(codes[2], "新"));
  nav->dismissViewController(false);
  pass();
  EXPECT_EQ(page->dataList().size(), 3u);

  nav->popViewController(false);
  pass();
  ASSERT_TRUE(waitForCloud(105, before + 3));
  EXPECT_EQ(cloudRequests(105).back().operation, 2);
}

TEST_F(SelfStockEditTest, LongNamesGetASmallerFont) {
  struct Case {
    std::string name;
    double size;
  };
  for (const Case& c : {Case{"平安银行", 16}, Case{"中证500", 16 - 5.0 / 4}, Case{"中国平安保险集团", 14},
                        Case{"", 16}}) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(YRKSelfStockEditViewController::nameFontSize(c.name), c.size);
  }
  setList({codes[0]});
  show();
  EXPECT_EQ(row(0)->mRigthLabel()->text(), codes[0]);
  EXPECT_DOUBLE_EQ(row(0)->mRigthLabel()->frame().y(), 28);
}

// ---- gallery ----

// A cache of its own in a folder of its own (nothing is sent: no channel in the gallery).
ui::ViewControllerPtr editPage(int segment) {
  static std::shared_ptr<YRKStockCachManager> galleryCache;
  if (!galleryCache) {
    YRKStockCachManager::Options o;
    o.documentsDirectory = fnd::fs::joinPath(fnd::Sandbox::tmp(), "selfstock-gallery-" + fnd::uuidString());
    fnd::fs::createDirectories(o.documentsDirectory);
    static fnd::UserDefaults widget("group.selfstock-gallery-" + fnd::uuidString());
    static fnd::UserDefaults standard("selfstock-gallery-standard-" + fnd::uuidString());
    o.widgetDefaults = &widget;
    o.standardDefaults = &standard;
    o.defaultThirdCode = "SH600000";
    o.defaultThirdName = "浦发银行";
    o.observeNotifications = false;
    galleryCache = YRKStockCachManager::create(o);
    auto add = [](const std::string& code, const std::string& name) {
      auto item = std::make_shared<YRKStockListItem>();
      item->setCode(code);
      item->setName(name);
      item->setType(1);
      return item;
    };
    galleryCache->addSelfStock(add("SZ000001", "平安银行"));
    galleryCache->addSelfStock(add("SH601318", "中国平安"));
    galleryCache->addTopStockWithCode("SZ399001");
    galleryCache->addHistoryStock(add("SH600519", "贵州茅台"));
    galleryCache->addHistoryStock(add("SZ300750", "宁德时代"));
  }
  auto nav = std::make_shared<ui::NavigationController>(CMViewController::create<Below>());
  auto page = CMViewController::create<YRKSelfStockEditViewController>();
  page->setCache(galleryCache);
  nav->pushViewController(page, false);
  if (segment == 1) {
    std::weak_ptr<YRKSelfStockEditViewController> weak = page;
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto p = weak.lock()) p->segmentCtrl()->setSelectedSegmentIndex(1);
    });
  }
  return nav;
}

QUILLON_GALLERY_PAGE(SelfStockEdit, SelfStocks, [] { return editPage(0); });
QUILLON_GALLERY_PAGE(SelfStockEdit, History, [] { return editPage(1); });

}  // namespace YRKSelfStockEditViewController_test
}  // namespace yrk
