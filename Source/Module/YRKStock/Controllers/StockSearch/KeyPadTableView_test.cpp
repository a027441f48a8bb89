// The search page's result table as a person uses it: a tapped row opens the security's stock
// page or a sector's list, or hands the code to a waiting caller; the headers say what the list
// holds; the rows' frames on a 375-point screen and their reuse identifier by orientation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdvertisementView.h"
#include "CMTextField.h"
#include "CMViewController.h"
#include "CustomSegmentControl.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Text.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "KeyPadTableView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/ViewController.h"
#include "YRKStockCachManager.h"
#include "YRKStockPageEntry.h"
#include "YRKStockSearchInfo.h"
#include "YRKkeyPadViewController.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk {
namespace KeyPadTableView_test {

// A bare page for the search to be presented over; after a row is tapped, the shell's navigation
// controller pushes from here.
class Root : public YRKStockBaseViewController {
  FND_CLASS(Root)
};

std::shared_ptr<YRKStockListItem> security(const std::string& code, const std::string& name, int32_t type) {
  auto item = std::make_shared<YRKStockSearchInfo>();
  item->setCode(code);
  item->setName(name);
  item->setType(type);
  return item;
}

// The texts of the labels in a view's tree.
void collectTexts(const ui::View& view, std::vector<std::string>& out) {
  // Labels without text are skipped, and a view comes before its subviews, so the first entry is
  // the first non-empty label met going depth first.
  if (auto label = dynamic_cast<const ui::Label*>(&view); label && !label->text().empty()) out.push_back(label->text());
  for (const auto& sub : view.subviews()) collectTexts(*sub, out);
}

// A navigation controller that turns as its top page allows.
class TurningNavigation : public ui::NavigationController {
 public:
  using ui::NavigationController::NavigationController;
  // The turn in the last test depends on this: the window asks the navigation controller, which
  // passes on the search page's own answer. With no page on the stack it keeps to portrait.
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations() : ui::InterfaceOrientationMask::Portrait;
  }
};

// Each test gets its own cache in a newly named directory, so self stocks and browsing history
// don't pass from one test to the next.
class ResultTableTest : public test::QuoteListPageTest {
 protected:
  ResultTableTest() : QuoteListPageTest(0) {}
  void SetUp() override {
    QuoteListPageTest::SetUp();
    YRKStockCachManager::Options options;
    options.documentsDirectory = fnd::fs::joinPath(fnd::Sandbox::tmp(), "results-" + fnd::uuidString());
    fnd::fs::createDirectories(options.documentsDirectory);
    options.observeNotifications = false;
    cache = YRKStockCachManager::create(options);
    root = CMViewController::create<Root>();
    showInNavigation(root);
  }
  void TearDown() override {
    // The screen is shared by the whole process, so a test that turned it would otherwise hand its
    // orientation to the next one.
    ui::Screen::main().setOrientation(ui::DeviceOrientation::Portrait);
    page.reset();
    QuoteListPageTest::TearDown();
  }

  // The search page presented in its navigation controller, its list showing `results`.
  void present(int32_t type, std::vector<std::shared_ptr<YRKStockListItem>> results,
               KeyPadTableView::CallBack callBack = nullptr) {
    // Type, cache and callback are set before the page is presented. With empty `results` it
    // returns early and the list keeps state 0 and the content it started with; otherwise state 1
    // and the rows are set first and one reload shows both, since the setters only store their
    // values.
    page = CMViewController::create<YRKkeyPadViewController>();
    page->setType(type);
    page->setNotAutoJumpSTK(true);
    page->setStockCache(cache);
    if (callBack) page->setSelectedCallBack(std::move(callBack));
    root->presentViewController(std::make_shared<TurningNavigation>(page), false);
    driver.advance(1);
    // Input focus is given up here so that every test starts alike; the fling test takes it back
    // itself.
    page->selfStockInputField()->resignFirstResponder();
    if (results.empty()) return;
    table().setState(1);
    table().setSecurityQueryData(std::move(results));
    table().reloadData();
    driver.runUntilIdle();
  }
  KeyPadTableView& table() const { return *page->queryTable(); }
  std::shared_ptr<customerLabelCell> row(int64_t index) const {
    // The table's own two-argument cellForRowAtIndexPath hides the base method of that name, hence
    // the qualified call. A missing cell, or one of another class, gives null.
    return std::dynamic_pointer_cast<customerLabelCell>(table().ui::TableView::cellForRowAtIndexPath({0, index}));
  }
  bool tapRow(int64_t index) {
    auto cell = row(index);
    // The tap lands on the code label, away from the add / delete button at the right end, so it
    // selects the row.
    return cell && driver.tap(*cell->mLeftLabel());
  }
  std::vector<std::string> headerTexts() const {
    std::vector<std::string> texts;
    if (auto header = table().headerViewForSection(0)) collectTexts(*header, texts);
    return texts;
  }
  bool shown() const {
    // `page` keeps the controller alive after it is dismissed, so it can still be asked; it counts
    // as shown while its navigation controller has a presenter.
    auto nav = page->navigationController();
    return nav && nav->presentingViewController();
  }

  std::shared_ptr<YRKStockCachManager> cache;
  std::shared_ptr<Root> root;
  std::shared_ptr<YRKkeyPadViewController> page;
};

TEST_F(ResultTableTest, ATappedRowOpensItsStockPageOrItsSectorsList) {
  present(KeyPadTableView::kTypeStockSearch, {security("SH600030", "中信证券", 1), security("BI0001", "银行", 0)});
  ASSERT_TRUE(tapRow(0));
  driver.advance(1);
  EXPECT_FALSE(shown());
  auto stock = std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shell->nav->topViewController());
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), "SH600030");
  EXPECT_EQ(stock->source(), 5);
  EXPECT_TRUE(cache->assertIsHistoryStockWith("SH600030"));

  // Back to the root first, or the stock page opened above would still be on top when the sector's
  // page is checked.
  shell->nav->popToRootViewController(false);
  present(KeyPadTableView::kTypeStockSearch, {security("SH600030", "中信证券", 1), security("BI0001", "银行", 0)});
  ASSERT_TRUE(tapRow(1));
  driver.advance(1);
  EXPECT_FALSE(shown());
  auto top = shell->nav->topViewController();
  ASSERT_TRUE(top);
  // The sector's list must not be the stock page; its title is the sector's name, and a sector
  // doesn't join the browsing history.
  EXPECT_FALSE(std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(top));
  EXPECT_EQ(top->title(), "银行");
  EXPECT_FALSE(cache->assertIsHistoryStockWith("BI0001"));
}

TEST_F(ResultTableTest, WithACallBackTheRowGoesToItAndThePageStays) {
  std::vector<std::string> got;
  present(KeyPadTableView::kTypeStockSearch, {security("SZ000001", "平安银行", 1)},
          [&](const std::string& code, const std::string& name) { got.push_back(code + " " + name); });
  ASSERT_TRUE(tapRow(0));
  driver.advance(1);
  EXPECT_EQ(got, (std::vector<std::string>{"SZ000001 平安银行"}));
  EXPECT_TRUE(shown());
  // The callback ends the handling of the tap, so neither the closing of the page nor the entry in
  // the history takes place.
  EXPECT_FALSE(cache->assertIsHistoryStockWith("SZ000001"));
}

TEST_F(ResultTableTest, AFlungListPutsTheKeypadAway) {
  std::vector<std::shared_ptr<YRKStockListItem>> many;
  // Codes run from SZ300001 to SZ300030; 30 rows of 55 make 1650 points, which leaves the list
  // room to scroll.
  for (int i = 0; i < 30; ++i) many.push_back(security(fnd::format("SZ%06d", 300001 + i), "创业", 1));
  present(KeyPadTableView::kTypeStockSearch, many);
  // Without focus to begin with, the last expectation would hold even if the fling did nothing.
  ASSERT_TRUE(page->selfStockInputField()->becomeFirstResponder());
  ASSERT_TRUE(driver.drag(table(), 0, -200, 2000));
  driver.advance(1);
  EXPECT_FALSE(page->selfStockInputField()->isFirstResponder());
}

TEST_F(ResultTableTest, TheHeaderSaysWhatTheListHolds) {
  present(KeyPadTableView::kTypeStockSearch, {});
  EXPECT_EQ(headerTexts().front(), "最新浏览");
  auto ad = table().adview();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->superview(), table().headerViewForSection(0));
  // The strip starts at 50, right of the title, and ends at 345, 30 short of the screen's edge;
  // its height is that of the header.
  EXPECT_EQ(ad->frame(), (gfx::Rect{50, 0, 295, 30}));
  EXPECT_EQ(ad->textAlignment(), gfx::TextAlignment::Right);
  table().setState(1);
  table().reloadData();
  driver.runUntilIdle();
  EXPECT_EQ(headerTexts().front(), "查询结果");
  EXPECT_EQ(ad->superview(), table().headerViewForSection(0)) << "the advertisement made before stays";

  // Price alerts: the switch, "最新浏览" chosen at first, which the page hears as a switch.
  page->dismissViewController(false);
  driver.advance(1);
  present(KeyPadTableView::kTypePriceAlert, {});
  auto segment = table().segmentView();
  ASSERT_TRUE(segment);
  EXPECT_EQ(table().headerViewForSection(0), segment);
  EXPECT_EQ(segment->titleArray(), (std::vector<std::string>{"我的自选", "最新浏览"}));
  EXPECT_EQ(segment->selectedSegmentIndex(), 1);
  // The index starts at 0, so 1 shows that the first choice of "最新浏览" was recorded as a switch.
  EXPECT_EQ(table().keyPadTableViewSegmentIndex(), 1);
  table().setState(1);
  table().reloadData();
  driver.runUntilIdle();
  EXPECT_EQ(headerTexts(), (std::vector<std::string>{"查询结果"}));
  // The switch leaves the header in state 1 but the table keeps the same object, as it is made
  // only once.
  EXPECT_EQ(table().segmentView(), segment);
}

TEST_F(ResultTableTest, RowFramesOnA375PointScreenAndTheLandscapeIdentifier) {
  // Added before the page is presented, so the row is first drawn as a self stock.
  cache->addSelfStock(security("SZ000001", "平安银行", 1));
  present(KeyPadTableView::kTypeStockSearch, {security("SZ000001", "平安银行", 1), security("X1", "某物", 4)});
  auto cell = row(0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->reuseIdentifier(), "CellV");
  EXPECT_EQ(cell->mTypeLabel()->text(), "深A");
  EXPECT_EQ(cell->mLeftLabel()->text(), "000001");
  EXPECT_EQ(cell->mRightMemo()->text(), "已加入");
  EXPECT_EQ(cell->addOrDelFlag, -1);
  const gfx::Font font = gfx::Font::boldSystemFont(17);
  const double h = font.xHeight() + font.capHeight();
  // For example, h = 21.5 would give m = floor(9.25) = 9, so the memo stands at y 11 and is 37
  // high.
  const double m = std::floor((40 - h) / 2);
  EXPECT_EQ(cell->mTypeLabel()->frame(), (gfx::Rect{10, 16, 70, h + 6}));
  EXPECT_EQ(cell->mLeftLabel()->frame(), (gfx::Rect{90, 17.5, 78, h}));
  EXPECT_EQ(cell->mRigthLabel()->frame(), (gfx::Rect{175, 17.5, 90, h}));
  // The memo runs from 273.75 to 330: clear of the name, which ends at 265, and 5 short of the
  // button, which fills 335 to 375.
  EXPECT_EQ(cell->mRightMemo()->frame(), (gfx::Rect{0.65 * 375 + 30, m + 2, 0.15 * 375, 55 - 2 * m}));
  EXPECT_EQ(cell->mRightBtn()->frame(), (gfx::Rect{335, 7, 40, 40}));
  EXPECT_FALSE(cell->mRightBtn()->isHidden());
  // The button lies inside the row as laid out.
  const gfx::Rect inRow = cell->mRightBtn()->convertRectToView(cell->mRightBtn()->bounds(), cell.get());
  EXPECT_LE(inRow.x() + inRow.width(), cell->bounds().width() + 1e-9);
  auto other = row(1);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->mTypeLabel()->text(), "");
  EXPECT_EQ(other->mTypeLabel()->backgroundColor(), gfx::Color::clear());
  // "X1" has no market prefix to drop, so it is shown whole, unlike "SZ000001" above.
  EXPECT_EQ(other->mLeftLabel()->text(), "X1");

  // The phone held sideways under a page that keeps to portrait: the status bar stays on top, and
  // the rows and the header stay those of portrait.
  ui::Screen::main().setOrientation(ui::DeviceOrientation::LandscapeLeft);
  driver.advance(1);
  table().reloadData();
  driver.runUntilIdle();
  ASSERT_TRUE(row(0));
  EXPECT_EQ(row(0)->reuseIdentifier(), "CellV");
  ASSERT_TRUE(table().headerViewForSection(0));
  EXPECT_EQ(table().headerViewForSection(0)->frame().width(), 375);
  // Once the interface has turned (a page that follows the device), the rows are the landscape ones.
  page->setRotatePortrait(true);
  ASSERT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::LandscapeLeft, 0));
  driver.advance(1);
  // The identifier is chosen when a row is requested, so the list is reloaded after the turn.
  table().reloadData();
  driver.runUntilIdle();
  ASSERT_TRUE(row(0));
  EXPECT_EQ(row(0)->reuseIdentifier(), "CellH");
}

}  // namespace KeyPadTableView_test
}  // namespace yrk
