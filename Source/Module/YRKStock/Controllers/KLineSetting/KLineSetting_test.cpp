// The indicator settings pages: the list reorders and stores the indicator order and opens the
// parameter page of a row; the parameter page bounds what is typed, adds moving averages,
// restores defaults, stores each indicator's cycles and announces a change after it has gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "LoadingTestSupport.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKAppContext+TecIndex.h"
#include "YRKKLineSettingViewController.h"
#include "YRKKLineSpecSettingViewController.h"
#include "YRKTecIndexCycles.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace KLineSetting_test {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
using Strings = std::vector<std::string>;

// An empty root page, so that the page under test has something to go back to.
class BelowPage : public YRKStockBaseViewController {
  FND_CLASS(BelowPage)
};

// Removes both preferences, so that the next read falls back to the built-in order and cycles. The
// fixture runs it before and after a test, because the user defaults outlive a single test.
void clearStoredSettings() {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.removeObjectForKey(YRKTecIndexCycles::kUserDefaultsKey);
  defaults.removeObjectForKey(YRKAppContext_TecIndex::kTecIndexArrayKey);
  defaults.synchronize();
}

Strings texts(const std::vector<std::shared_ptr<ui::TextField>>& fields) {
  Strings out;
  for (const auto& f : fields) out.push_back(f->text());
  return out;
}

// Shows a settings page above a BelowPage in a real navigation controller and records each change
// notification as it arrives: the key, the cycles stored at that moment and the depth of the page
// stack. Tests compare these records after driving the page by taps, typing and simulated time.
class KLineSettingTest : public test::LoadingWindowTest {
 protected:
  KLineSettingTest() : LoadingWindowTest({375, 667}) {}
  void SetUp() override {
    // The screen metrics are shared by the whole process, so they are saved here and put back in
    // TearDown.
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    LoadingWindowTest::SetUp();
    clearStoredSettings();
    // The block captures the fixture, so the returned token is kept and TearDown must remove it
    // before the fixture is destroyed.
    observer = fnd::NotificationCenter::defaultCenter().addObserverForName(
        kYRKKLineSettingChangedNotification, nullptr, [this](const fnd::Notification& n) {
          // An object of another type is recorded as "?", which makes the comparison of keys fail
          // instead of crashing here.
          auto key = std::dynamic_pointer_cast<YRKTecIndexKey>(n.object);
          announced.push_back(key ? key->key() : "?");
          // Observers read the stored values: the page has written them before posting.
          storedWhenAnnounced = YRKTecIndexCycles::cyclesForKey(key ? key->key() : "");
          // BelowPage counts as one: 1 means the settings page has already been popped, 2 that it
          // is still on the stack.
          pagesWhenAnnounced = nav ? nav->viewControllers().size() : 0;
        });
  }
  void TearDown() override {
    // Removed first, so that nothing posted while the pages and the window go down reaches the
    // recording block.
    fnd::NotificationCenter::defaultCenter().removeObserver(observer);
    ui::Keyboard::shared().reset();
    nav.reset();
    LoadingWindowTest::TearDown();
    ui::Screen::setMetrics(savedSize, savedScale);
    clearStoredSettings();
  }
  template <class Page, class... Args>
  std::shared_ptr<Page> show(Args&&... args) {
    // Each call builds a new navigation controller and replaces the window's root, so a test can
    // call it repeatedly. The stored settings are not cleared in between, so a later page sees
    // what an earlier one wrote.
    nav = std::make_shared<ui::NavigationController>(CMViewController::create<BelowPage>());
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
    auto page = CMViewController::create<Page>(std::forward<Args>(args)...);
    nav->pushViewController(page, false);
    driver.runUntilIdle();
    return page;
  }
  // The back button of the bar, tapped.
  void tapBack(YRKStockBaseViewController& page) {
    // The last left item is taken to be the back button. A failed assertion here returns from this
    // helper only; the calling test carries on.
    auto items = CNI::leftBarButtonItems(page);
    ASSERT_FALSE(items.empty());
    auto button = std::dynamic_pointer_cast<ui::Button>(items.back()->customView());
    ASSERT_TRUE(button);
    button->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    // One simulated second lets the pop finish and the notification, posted on a later turn of the
    // main queue, arrive.
    driver.advance(1);
  }
  // Replaces a field's whole text through the keyboard, as a person would.
  void retype(ui::TextField& field, const std::string& text) {
    // Typing needs a focused field, and passing through the keyboard is what exercises the limits
    // applied during input. With an empty text the field is just emptied, and the caller still has
    // to end editing to get the final value.
    ASSERT_TRUE(field.becomeFirstResponder());
    auto& keyboard = ui::Keyboard::shared();
    keyboard.selectAll();
    if (!field.text().empty()) keyboard.deleteBackward();
    if (!text.empty()) keyboard.type(text);
  }
  static void endEditing(ui::TextField& field) { field.resignFirstResponder(); }

  gfx::Size savedSize;
  double savedScale = 1;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<fnd::Object> observer;
  Strings announced;
  Strings storedWhenAnnounced;
  size_t pagesWhenAnnounced = 0;
};

// --- The parameter page

TEST_F(KLineSettingTest, ParameterPageShowsTheStoredCyclesOfItsType) {
  // The stored list is split by position: the first two values fill the first section and the
  // third the second one.
  YRKAppContext_TecIndex::setTecIndexCycles({"10", "30", "7"}, "MACD");
  auto page = show<YRKKLineSpecSettingViewController>(1);
  EXPECT_EQ(page->title(), "MACD");
  EXPECT_EQ(page->sectionTitles(), (Strings{"数据", "均值", "描述"}));
  EXPECT_EQ(texts(page->fieldsOfSection("数据")), (Strings{"10", "30"}));
  EXPECT_EQ(texts(page->fieldsOfSection("均值")), (Strings{"7"}));
  EXPECT_EQ(page->slidersOfSection("数据")[1]->value(), 30);
  EXPECT_EQ(page->slidersOfSection("数据")[0]->maximumValue(), 40);
  // Filling the fields from storage must not count as a change, or merely opening and leaving the
  // page would be announced.
  EXPECT_FALSE(page->settingChanged());
  EXPECT_TRUE(ui::test::find(*page->view(), ui::test::Query::withText("DIFF:收盘价短期与长期平滑移动平均值的差")));
}

// The upper limit applies on each input, the lower one when editing ends. A small number may be
// the start of a larger one: "3" could become "30", so it stays while typing and turns into 5
// afterwards, whereas "99" is already over 40 and is cut at once. An emptied field takes a usual
// value, 20 for BOLL, rather than the minimum.
TEST_F(KLineSettingTest, InputIsBoundedWhileTypingAndWhenEditingEnds) {
  struct Case {
    int type;
    const char* section;
    size_t row;
    const char* typed;
    const char* whileTyping;
    const char* afterEditing;
  } cases[] = {
      {1, "数据", 0, "99", "40", "40"},     // MACD short: above the maximum shows it at once
      {1, "数据", 0, "3", "3", "5"},        // ... below the minimum takes it when editing ends
      {1, "均值", 0, "1", "1", "2"},        // MACD M
      {7, "数据", 0, "", "", "20"},         // BOLL emptied: its usual value
      {6, "数据", 0, "", "", "10"},         // W&R emptied
      {8, "数据", 1, "9999999999", "500", "500"},  // DMA long: a huge number is the maximum
      {2, "数据", 0, "0", "0", "1"},        // KDJ
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.section + " '" + c.typed + "'");
    // A fresh page per case, so that settingChanged() below reflects this case's input alone.
    auto page = show<YRKKLineSpecSettingViewController>(c.type);
    auto field = page->fieldsOfSection(c.section).at(c.row);
    auto slider = page->slidersOfSection(c.section).at(c.row);
    retype(*field, c.typed);
    EXPECT_EQ(field->text(), c.whileTyping);
    endEditing(*field);
    EXPECT_EQ(field->text(), c.afterEditing);
    // The slider has to end on the corrected number, not on the one typed: 5 for an input of "3".
    EXPECT_EQ(slider->value(), YRKTecIndexCycles::intValue(c.afterEditing));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(page->settingChanged());
  }
}

TEST_F(KLineSettingTest, SlidingWritesTheWholeValueIntoTheField) {
  auto page = show<YRKKLineSpecSettingViewController>(3);
  auto slider = page->slidersOfSection("数据")[1];
  // One point inside each end of the track is close enough to the limits to give exactly 100 and 2
  // as whole numbers.
  ASSERT_TRUE(driver.tapAt(*slider, {slider->bounds().width() - 1, slider->bounds().height() / 2}));
  EXPECT_EQ(page->fieldsOfSection("数据")[1]->text(), "100");
  ASSERT_TRUE(driver.tapAt(*slider, {1, slider->bounds().height() / 2}));
  EXPECT_EQ(page->fieldsOfSection("数据")[1]->text(), "2");
  EXPECT_TRUE(page->settingChanged());
}

// Type 9 is MA, which starts with four averages here. Two additions reach the limit of six, and
// the add section then disappears.
TEST_F(KLineSettingTest, MovingAveragesAreAddedUpToSixAndTakeFocus) {
  auto page = show<YRKKLineSpecSettingViewController>(9);
  EXPECT_EQ(page->avgNumber(), 4);
  EXPECT_EQ(page->sectionTitles(), (Strings{"数据", "添加", "描述"}));
  ASSERT_TRUE(driver.tapText("添加均线"));
  EXPECT_EQ(page->fieldsOfSection("数据").size(), 5u);
  auto fifth = page->fieldsOfSection("数据")[4];
  EXPECT_EQ(fifth->text(), "") << "a new average starts empty";
  // The two steps bracket the half second: at 0.4 the field has no focus yet, at 0.6 it has.
  driver.advance(0.4);
  EXPECT_FALSE(fifth->isFirstResponder());
  driver.advance(0.2);
  EXPECT_TRUE(fifth->isFirstResponder()) << "the new field takes focus half a second after it shows";
  endEditing(*fifth);
  EXPECT_EQ(fifth->text(), "5") << "an empty fifth average takes 5";

  ASSERT_TRUE(driver.tapText("添加均线"));
  EXPECT_EQ(page->avgNumber(), 6);
  EXPECT_EQ(page->sectionTitles(), (Strings{"数据", "描述"}));
  EXPECT_FALSE(driver.findText("添加均线"));
  // The text is set directly, without keyboard or focus, and must still be read from the field
  // when the page stores its values.
  page->fieldsOfSection("数据")[5]->setText("60");
  tapBack(*page);
  EXPECT_EQ(YRKTecIndexCycles::cyclesForKey("MA"), (Strings{"5", "10", "20", "30", "5", "60"}));
  EXPECT_EQ(announced, (Strings{"MA"}));
}

// Storing and announcing are checked apart. The first page is left untouched yet overwrites the
// stored 5, 10, 15 with the 6, 12, 24 it loaded when opened; the second is edited and must also
// announce.
TEST_F(KLineSettingTest, LeavingStoresEveryTimeButAnnouncesOnlyAChange) {
  {
    auto page = show<YRKKLineSpecSettingViewController>(4);
    // Written after the page has loaded its fields, so the stored list and the page's own values
    // differ.
    YRKAppContext_TecIndex::setTecIndexCycles({"5", "10", "15"}, "BIAS");  // changed under the page
    tapBack(*page);
    EXPECT_EQ(YRKTecIndexCycles::cyclesForKey("BIAS"), (Strings{"6", "12", "24"})) << "the page's values are stored";
    EXPECT_TRUE(announced.empty()) << "nothing was touched";
  }
  auto page = show<YRKKLineSpecSettingViewController>(6);
  retype(*page->fieldsOfSection("数据")[0], "20");
  // The button is fired without tapBack(), whose one-second advance would hide whether the
  // notification came synchronously.
  auto back = CNI::leftBarButtonItems(*page).back()->customView();
  std::dynamic_pointer_cast<ui::Button>(back)->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_TRUE(announced.empty()) << "the change is announced on a later turn of the main queue";
  driver.advance(1);
  // One field was edited, yet two values are stored: the second, 28, is added by the page.
  EXPECT_EQ(YRKTecIndexCycles::cyclesForKey("W&R"), (Strings{"20", "28"})) << "W&R keeps its fixed second value";
  EXPECT_EQ(announced, (Strings{"W&R"}));
  EXPECT_EQ(storedWhenAnnounced, (Strings{"20", "28"}));
  EXPECT_EQ(pagesWhenAnnounced, 1u) << "announced after the page has gone";
  // Keys of other indicators are kept.
  EXPECT_EQ(YRKTecIndexCycles::cyclesForKey("BIAS"), (Strings{"6", "12", "24"}));
}

// Starts from five stored averages so that the restore visibly changes their number, to four.
// Storage changes with the tap; the notification waits until the page is left.
TEST_F(KLineSettingTest, RestoringDefaultsStoresAtOnceAndAnnouncesOnLeaving) {
  YRKAppContext_TecIndex::setTecIndexCycles({"3", "7", "9", "11", "13"}, "VOLMA");
  auto page = show<YRKKLineSpecSettingViewController>(0);
  // The title and the storage key differ for this type: the page is headed "VOL", its cycles are
  // kept under "VOLMA".
  EXPECT_EQ(page->title(), "VOL");
  EXPECT_EQ(page->sectionTitles(), (Strings{"数据", "添加", "描述"}));
  ASSERT_TRUE(driver.tapText("恢复默认"));
  EXPECT_EQ(YRKTecIndexCycles::cyclesForKey("VOLMA"), (Strings{"5", "10", "20", "30"}));
  EXPECT_EQ(page->avgNumber(), 4);
  EXPECT_EQ(texts(page->fieldsOfSection("数据")), (Strings{"5", "10", "20", "30"}));
  EXPECT_TRUE(announced.empty());
  tapBack(*page);
  EXPECT_EQ(announced, (Strings{"VOLMA"}));
}

// --- The indicator list

TEST_F(KLineSettingTest, ListShowsTheBuiltInOrderWithReorderGripsOnly) {
  auto page = show<YRKKLineSettingViewController>();
  EXPECT_EQ(page->title(), "参数设置");
  Strings shown;
  for (const auto& row : page->rows()) shown.push_back(YRKKLineSettingViewController::rowText(row));
  EXPECT_EQ(shown, (Strings{"MA(均线)", "VOL", "MACD", "KDJ", "RSI", "BIAS", "CCI", "W&R", "BOLL", "DMA"}));
  EXPECT_EQ(YRKAppContext_TecIndex::tecIndexArray(), YRKAppContext_TecIndex::defaultTecIndexArray());
  auto table = page->tableview();
  EXPECT_TRUE(table->isEditing());
  for (const auto& cell : table->visibleCells()) {
    EXPECT_TRUE(cell->showsReorderControl());
    EXPECT_EQ(cell->editingStyle(), ui::TableViewCellEditingStyle::None);
  }
  // The row accepts the tap but opens nothing: the stack stays at two pages, BelowPage and the
  // list. A parameter page opens from the row's button.
  EXPECT_TRUE(driver.tapText("KDJ"));
  EXPECT_FALSE(table->indexPathForSelectedRow()) << "a tapped row only flashes";
  EXPECT_EQ(nav->viewControllers().size(), 2u);
}

TEST_F(KLineSettingTest, ListStoresTheDraggedOrderOnLeaving) {
  {
    auto page = show<YRKKLineSettingViewController>();
    // Leaving without a drag also writes the order, and it must come out unchanged.
    tapBack(*page);
    EXPECT_EQ(YRKAppContext_TecIndex::tecIndexArray(), YRKAppContext_TecIndex::defaultTecIndexArray());
  }
  auto page = show<YRKKLineSettingViewController>();
  // DMA's grip, at the right end of its row, held and pulled up above the first row.
  auto dma = page->tableview()->cellForRowAtIndexPath({0, 9});
  ASSERT_TRUE(dma);
  // The drag starts 20 points from the right edge, at mid-height of a 45-point row, and goes up 9
  // * 45 + 10 = 415 points, past the nine rows above. DMA thus moves from index 9 to index 0 and
  // the others shift down by one.
  ASSERT_TRUE(driver.dragFrom(*dma, {dma->bounds().width() - 20, 22}, 0, -9 * 45 - 10));
  driver.runUntilIdle();
  tapBack(*page);
  EXPECT_EQ(YRKAppContext_TecIndex::tecIndexArray(),
            (Strings{"DMA", "MA", "VOL", "MACD", "KDJ", "RSI", "BIAS", "CCI", "W&R", "BOLL"}));
  EXPECT_TRUE(announced.empty());
}

TEST_F(KLineSettingTest, ListRowsOpenTheirParameterPages) {
  // Stored directly, to get a short list with a name the page does not know.
  fnd::UserDefaults::standard().setObject(fnd::Value::array({fnd::Value("W&R"), fnd::Value("ASI"), fnd::Value("MA")}),
                                          YRKAppContext_TecIndex::kTecIndexArrayKey);
  auto page = show<YRKKLineSettingViewController>();
  ASSERT_EQ(page->rows().size(), 3u);
  EXPECT_EQ(page->rows()[1].title, "ASI") << "an unknown name is listed as it is";
  EXPECT_EQ(page->rows()[1].type, 0);
  // Buttons are tagged with the indicator's type, not its row: W&R is in row 0 but carries tag 6.
  auto button = ui::test::find(*page->view(), ui::test::Query::withTag(6));
  ASSERT_TRUE(button);
  ASSERT_TRUE(driver.tap(*button));
  auto opened = std::dynamic_pointer_cast<YRKKLineSpecSettingViewController>(nav->topViewController());
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->currentType(), 6);
  EXPECT_EQ(opened->title(), "W&R");
}

// --- Gallery

// The pages are pushed over the K-line page, whose theme has already styled the bar they share;
// here the bar is styled the same way once the page is in its navigation controller.
template <class Page, int... Type>
ui::ViewControllerPtr inNavigation() {
  // The gallery runs outside the fixture, so the settings are cleared here for the pages to show
  // built-in values.
  clearStoredSettings();
  // The pack is empty for the list page and holds one type number for a parameter page, so one
  // template serves both.
  auto page = CMViewController::create<Page>(Type...);
  auto nav = std::make_shared<ui::NavigationController>(page);
  nav->view();  // the bar exists once the controller has its view
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
  return nav;
}

QUILLON_GALLERY_PAGE(KLineSetting, IndicatorList, (inNavigation<YRKKLineSettingViewController>));
// The parentheses keep the comma between the template arguments from splitting the macro's
// argument.
QUILLON_GALLERY_PAGE(KLineSetting, MACDParameters, (inNavigation<YRKKLineSpecSettingViewController, 1>));
QUILLON_GALLERY_PAGE(KLineSetting, MAParameters, (inNavigation<YRKKLineSpecSettingViewController, 9>));

}  // namespace KLineSetting_test
}  // namespace yrk
