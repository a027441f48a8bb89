/*
 * Drives the two drop-down controls by touch on a 320 x 480 screen and checks the frames they
 * take, the rows they report and the text they show. The fixture fills the window with a
 * container, so frames in it equal window coordinates, and steps a virtual clock past the
 * animations. LOGINDropDownList answers through ComboDelegate, XDropDownPullUpListView through the
 * callbacks given to it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Foundation/NotificationCenter.h"
#include "LOGINDropDownList.h"
#include "FloatViewsTestSupport.h"
#include "UIKit/Event.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "XDropDownPullUpListView.h"

namespace yrk {
namespace DropDownLists_test {

class DropDownTest : public test::ScreenWindowTest {
 protected:
  DropDownTest() : test::ScreenWindowTest({320, 480}) {}
  void SetUp() override {
    test::ScreenWindowTest::SetUp();
    container = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 480});
    window->addSubview(container);
  }
  // Posts a touch at `point` (window coordinates) as the window does for touches around a list.
  void touchAt(gfx::Point point) {
    // The event travels in the notification's dictionary under kPopViewTouchKey, so the point
    // alone decides whether the touch counts as outside.
    auto touch = std::make_shared<ui::Touch>();
    touch->setWindow(window);
    touch->setWindowLocation(point);
    auto event = std::make_shared<ui::Event>();
    event->setAllTouches({touch});
    fnd::NotificationCenter::defaultCenter().post(kNotifyPopViewTouch, nullptr,
                                                  fnd::Value::dictionary({{kPopViewTouchKey, fnd::Value(event)}}));
  }
  std::shared_ptr<ui::View> container;
};

TEST_F(DropDownTest, ListOpensUnderItsFieldAndReportsTheChosenRow) {
  auto field = std::make_shared<ui::View>(gfx::Rect{20, 60, 200, 30});
  container->addSubview(field);
  std::vector<int64_t> chosen;
  auto list = std::make_shared<XDropDownPullUpListView>(gfx::Size{150, 200}, 5,
                                                        std::vector<std::string>{"沪A", "深A", "创业板"},
                                                        [&](int64_t row) { chosen.push_back(row); });
  // The row height comes from the size and rows asked for, 200 / 5 = 40; the list then shrinks to
  // its three titles, 3 x 40 = 120.
  EXPECT_EQ(list->displayRow(), 3) << "five rows asked for, three titles: three rows";
  EXPECT_EQ(list->rowHeight(), 40);
  EXPECT_EQ(list->contentSize(), (gfx::Size{150, 120}));

  list->showInControllerView(container, field);
  EXPECT_TRUE(list->isShow());
  EXPECT_EQ(list->direction(), 0);
  // Before the clock moves, the list is at the start of its animation; 0.2 s later it has its full
  // height, with its top at 60 + 30 = 90.
  EXPECT_EQ(list->presentationFrame().height(), 0) << "it grows from the field's bottom edge";
  driver.advance(0.2);
  EXPECT_EQ(list->frame(), (gfx::Rect{20, 90, 150, 120}));

  ASSERT_TRUE(driver.tapText("深A"));
  EXPECT_EQ(chosen, (std::vector<int64_t>{1}));
  driver.advance(0.2);
  EXPECT_FALSE(list->isShow());
  EXPECT_EQ(list->superview(), nullptr);
}

// Where a row's picture and title go for what it has, and that both keep their share when the
// row is widened afterwards (a list as wide as a 375-point screen).
TEST_F(DropDownTest, RowPartsTakeTheirShareAndStretchWithTheRow) {
  struct Case {
    std::optional<std::string> title, image;
    gfx::Rect image300, title300, image375, title375;
  };
  // The picture gets a quarter of the row and the title the rest: 300 gives 75 + 225, 375 gives
  // 93.75 + 281.25. A picture alone keeps its quarter and is centred, (300 - 75) / 2 = 112.5; a
  // title alone takes the whole row. The absent part has an empty frame.
  const Case cases[] = {
      {"沪A", "delete.png", {0, 0, 75, 40}, {75, 0, 225, 40}, {0, 0, 93.75, 40}, {93.75, 0, 281.25, 40}},
      {"沪A", std::nullopt, {}, {0, 0, 300, 40}, {}, {0, 0, 375, 40}},
      {std::nullopt, "delete.png", {112.5, 0, 75, 40}, {}, {140.625, 0, 93.75, 40}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title.value_or("(no title)"));
    auto cell = std::make_shared<XDropDownPullUpListViewCell>("row");
    cell->setFrame({0, 0, 300, 40});
    cell->contentView()->setFrame(cell->bounds());
    cell->fillData(c.title, c.image);
    EXPECT_EQ(cell->imageV()->frame(), c.image300);
    EXPECT_EQ(cell->titleL()->frame(), c.title300);
    // fillData is not called again, so the second pair of frames must come from the resizing
    // alone.
    cell->setFrame({0, 0, 375, 40});
    cell->contentView()->setFrame(cell->bounds());
    EXPECT_EQ(cell->imageV()->frame(), c.image375);
    EXPECT_EQ(cell->titleL()->frame(), c.title375);
  }
}

TEST_F(DropDownTest, ListOpensUpwardNearTheBottomAndStaysOnScreen) {
  // Below the field the list would end at 450 + 90 = 540, past the 480-point screen, so it goes up
  // to 420 - 90 = 330. From the field's left edge it would reach 250 + 150 = 400, so it moves left
  // to 320 - 150 = 170.
  auto field = std::make_shared<ui::View>(gfx::Rect{250, 420, 60, 30});
  container->addSubview(field);
  auto list = std::make_shared<XDropDownPullUpListView>(gfx::Size{150, 90}, 3,
                                                        std::vector<std::string>{"a", "b", "c"}, nullptr);
  list->showInControllerView(container, field);
  driver.advance(0.2);
  EXPECT_EQ(list->direction(), 1);
  EXPECT_EQ(list->frame(), (gfx::Rect{170, 330, 150, 90})) << "above the field, ending at the screen edge";
  list->dismiss(true);
  driver.advance(0.2);
  EXPECT_FALSE(list->isShow());
}

TEST_F(DropDownTest, TouchElsewhereClosesAtOnceButATouchOnTheTargetDoesNot) {
  auto field = std::make_shared<ui::View>(gfx::Rect{20, 60, 200, 30});
  container->addSubview(field);
  int dismissed = 0;
  auto list = std::make_shared<XDropDownPullUpListView>(gfx::Size{150, 80}, 2, std::vector<std::string>{"a", "b"}, nullptr);
  list->setTouchDismissAction([&] { ++dismissed; });
  list->showInControllerView(container, field);
  driver.advance(0.2);
  // The first point lies in the field (y 60 to 90), the second in the open list (y 90 to 170).
  touchAt({30, 70});
  touchAt({40, 120});
  EXPECT_TRUE(list->isShow()) << "touches on the target and on the list keep it";
  fnd::NotificationCenter::defaultCenter().post(kNotifyPopViewTouch, nullptr, fnd::Value::dictionary());
  EXPECT_TRUE(list->isShow()) << "a notification without a touch is ignored";
  touchAt({300, 400});
  // No clock step comes before these checks, so this way of closing must finish at once and call
  // the action exactly once.
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(list->isShow());
  EXPECT_EQ(list->superview(), nullptr);
}

struct ComboDelegate : LOGINDropDownListDelegate {
  std::vector<int64_t> selected, deleted;
  void dropdownListDidSelectRowAtIndexPath(LOGINDropDownList&, const ui::IndexPath& ip) override {
    selected.push_back(ip.row);
  }
  void dropdownListDidDeleteRowAtIndex(LOGINDropDownList&, int32_t row) override { deleted.push_back(row); }
};

TEST_F(DropDownTest, ComboBoxUnfoldsAtMostEightRowsAndChoosesMaskedAccounts) {
  // A row is 5 points lower than the field, 35 - 5 = 30, and the height stops growing at eight
  // rows: 12 entries give 35 + 240 = 275, three give 35 + 90 = 125.
  for (auto [entries, rows] : {std::pair{12, 8}, {3, 3}}) {
    LOGINDropDownList combo({10, 10, 200, 35});
    combo.setList(std::vector<std::string>(size_t(entries), "x"));
    EXPECT_EQ(combo.unfoldedFrame(), (gfx::Rect{10, 10, 200, 35 + 30.0 * rows})) << entries;
  }

  auto delegate = std::make_shared<ComboDelegate>();
  auto combo = std::make_shared<LOGINDropDownList>(gfx::Rect{10, 10, 200, 35});
  combo->setDelegate(delegate);
  combo->setList({"1234567890", "5566778899"});
  combo->setMaskValue(true);
  combo->setShowDeleteBtn(true);
  container->addSubview(combo);

  ASSERT_TRUE(driver.tap(*combo->arrowButton()));
  EXPECT_TRUE(combo->isShowList());
  EXPECT_TRUE(combo->arrowButton()->isSelected());
  // Two rows add 60 points, 35 + 60 = 95, and the table leaves 1 point free on each side for the
  // outline: 200 - 2 wide, 60 - 2 high.
  EXPECT_EQ(combo->frame(), (gfx::Rect{10, 10, 200, 95}));
  EXPECT_EQ(combo->listView()->frame(), (gfx::Rect{1, 36, 198, 58}));
  driver.runUntilIdle();

  auto cell = combo->listView()->cellForRowAtIndexPath({0, 1});
  ASSERT_TRUE(cell);
  auto remove = cell->contentView()->viewWithTag(4401);
  ASSERT_TRUE(remove);
  // The delete button only reports its row: the control leaves its list alone, so the entry is
  // still there to be tapped next.
  ASSERT_TRUE(driver.tap(*remove));
  EXPECT_EQ(delegate->deleted, (std::vector<int64_t>{1}));

  ASSERT_TRUE(driver.tapText("5566778899"));
  EXPECT_EQ(delegate->selected, (std::vector<int64_t>{1}));
  EXPECT_EQ(combo->getSelectedRow(), 1);
  EXPECT_FALSE(combo->isShowList());
  EXPECT_EQ(combo->frame(), (gfx::Rect{10, 10, 200, 35}));
  // Only the field is masked, with six of the ten characters starred; getContent still gives the
  // full entry.
  EXPECT_EQ(combo->textField()->text(), "55******99");
  EXPECT_EQ(combo->getContent(), "5566778899");
}

// The value shows in the field's own dark olive text colour, not in a greyed-out one, and a tap
// on the field does not start editing it.
TEST_F(DropDownTest, ComboBoxShowsItsValueInItsTextColourAndIsNotEdited) {
  auto combo = std::make_shared<LOGINDropDownList>(gfx::Rect{10, 10, 200, 35});
  container->addSubview(combo);
  combo->setContent("0012345678");
  ui::RenderOptions white;
  white.background = gfx::Color::white();
  const gfx::Image picture = ui::renderToImage(*combo->textField(), 1, white);
  int olive = 0;  // text pixels with (61, 61, 16)'s red-over-blue cast
  for (int y = 0; y < picture.pixelHeight(); ++y) {
    for (int x = 0; x < picture.pixelWidth(); ++x) {
      const uint32_t p = picture.pixelARGB(x, y);
      const int r = int((p >> 16) & 0xff), b = int(p & 0xff);
      // The text colour has a red-over-blue gap of 45 and greys have none, so the light grey
      // border does not count. Edge pixels blended with white drop out as well: at half coverage
      // the gap is only about 22.
      if (r < 120 && r - b > 30) ++olive;
    }
  }
  EXPECT_GT(olive, 10);

  ASSERT_TRUE(driver.tap(*combo->textField()));
  EXPECT_FALSE(combo->textField()->isFirstResponder());
  EXPECT_EQ(combo->textField()->text(), "0012345678");
}

TEST_F(DropDownTest, MaskKeepsTheEndsOfAnAccount) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Five characters is the shortest text that changes, with just the middle one starred.
  for (const Case& c : {Case{"1234567890", "12******90"}, Case{"1234", "1234"}, Case{"12345", "12*45"}, Case{"", ""}})
    EXPECT_EQ(LOGINDropDownList::maskAccount(c.in), c.out) << c.in;
}

TEST_F(DropDownTest, PickerModeChoosesOnTheSheetAndIgnoresAnEmptyList) {
  auto delegate = std::make_shared<ComboDelegate>();
  auto combo = std::make_shared<LOGINDropDownList>(gfx::Rect{10, 10, 200, 35}, LOGINDropDownList::kPickerMode);
  combo->setDelegate(delegate);
  container->addSubview(combo);
  ASSERT_TRUE(driver.tap(*combo->arrowButton()));
  EXPECT_FALSE(combo->sheet()) << "nothing to pick: no sheet";
  EXPECT_FALSE(combo->arrowButton()->isSelected());

  combo->setList({"普通账户", "信用账户", "期权账户"});
  ASSERT_TRUE(driver.tap(*combo->arrowButton()));
  ASSERT_TRUE(combo->sheet());
  // The wheel is set by code, not turned, so the result depends on the confirm button reading the
  // picker's own selection.
  combo->picker()->selectRow(2, 0);
  ASSERT_TRUE(driver.tapText("确定"));
  EXPECT_FALSE(combo->sheet());
  EXPECT_EQ(delegate->selected, (std::vector<int64_t>{2}));
  EXPECT_EQ(combo->textField()->text(), "期权账户");
}

}  // namespace DropDownLists_test
}  // namespace yrk
