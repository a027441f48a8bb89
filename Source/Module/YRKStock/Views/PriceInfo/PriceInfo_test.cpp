// The price block and the price bar: layout per type, the grid's fields per kind of security, the
// rise/fall colours, pushed prices, a model that came before the static data, taps, the price
// bar's hand-off to the main thread; goldens of every kind in both themes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CMPriceInfoFormat.h"
#include "CMPriceInfoView.h"
#include "CMStockPriceInfoView.h"
#include "Foundation/RunLoop.h"
#include "MRDPackageData2940.h"
#include "YRKDrawingItemModel+Creation.h"
#include "YRKUIThemeManger.h"
#include "testing/KeyWindowScreen.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace PriceInfo_test {

namespace PF = CMPriceInfoFormat;

using Screen = test::KeyWindowScreen;

// A stock at 10.18 against a previous close of 10.00.
std::shared_ptr<YRKDrawingStockDetailModel> stock(float price = 10.18f) {
  // Several expected strings follow from these inputs: 10.18 against 10.00 gives +0.18 and +1.80%,
  // 1834500 / 48000000 gives a turnover rate of 3.82%, and (10.32 - 9.88) / 10.00 gives an
  // amplitude of 4.40%. Changing a figure here breaks assertions in several tests.
  auto m = std::make_shared<YRKDrawingStockDetailModel>();
  m->setPrecesion(2);
  m->setPrice(price);
  m->setLastClose(10.0f);
  m->setOpen(9.96f);
  m->setHigh(10.32f);
  m->setLow(9.88f);
  m->setAverage(10.11f);
  m->setVolume(1834500);
  m->setCirculationVolume(48000000);
  m->setTurnover(18562);
  m->setAmount(25631);
  m->setRatio(1.23f);
  m->setTotal(2350000);
  m->setCirculation(1840000);
  return m;
}

// Keeps the order of the cells, so comparing the result checks the sequence of the fields as well
// as their presence.
std::vector<std::string> labels(const std::vector<CMPriceInfoCell>& cells) {
  std::vector<std::string> out;
  for (const auto& c : cells) out.push_back(c.label);
  return out;
}

// The first cell with the label wins. A missing label gives a text that no test expects, so a
// wrong label fails the comparison instead of passing for an empty value.
std::string valueOf(const std::vector<CMPriceInfoCell>& cells, const std::string& label) {
  for (const auto& c : cells)
    if (c.label == label) return c.value;
  return "<none>";
}

TEST(CMPriceInfoViewTest, LayoutFollowsTheTypeAndTheWidth) {
  // The types 11 and -1 lie outside the kinds with a grid and still get a layout, the same 0.382
  // and three columns as type 0.
  struct Case {
    int32_t type;
    double ratio;
    int64_t columns;
  } cases[] = {{0, 0.382, 3}, {1, 0.4, 3},  {2, 0.382, 3},  {3, 0.382, 3}, {4, 0.5, 2},   {5, 0.5, 2},
               {6, 0.5, 2},   {7, 0.425, 3}, {8, 0.382, 3}, {9, 0.382, 3}, {10, 0.45, 3}, {11, 0.382, 3},
               {-1, 0.382, 3}};
  // One view goes through the whole table, so a type that left parts of the previous layout in
  // place would be caught.
  auto view = std::make_shared<CMPriceInfoView>(gfx::Rect{0, 0, 375, 70});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_DOUBLE_EQ(CMPriceInfoView::ratioOfWidthWithType(c.type), c.ratio);
    EXPECT_EQ(CMPriceInfoView::columnWithType(c.type), c.columns);
    view->setType(c.type);
    // The price side is rounded up to a whole point and the grid takes the rest: for type 0, 375 *
    // 0.382 = 143.25 becomes 144, which leaves 231 for the button.
    const double L = std::ceil(375 * c.ratio);
    EXPECT_EQ(view->priceLayer()->frame(), (gfx::Rect{0, 5, L, 45}));
    // The change line starts at 47 although the price layer reaches down to 50, so the two frames
    // overlap by 3 points. Its height of 23 runs to the bottom edge at 70.
    EXPECT_EQ(view->priceChangeLayer()->frame(), (gfx::Rect{0, 47, L, 23}));
    EXPECT_EQ(view->detailBtn()->frame(), (gfx::Rect{L, 0, 375 - L, 70}));
  }
  // A new frame lays the parts out again; the arrow stays where it was placed.
  view->setType(4);
  // Half of 320 is 160 for both sides. The change line keeps its top at 47 and absorbs the extra
  // height, 80 - 47 = 33.
  view->setFrame({0, 0, 320, 80});
  EXPECT_EQ(view->detailBtn()->frame(), (gfx::Rect{160, 0, 160, 80}));
  EXPECT_EQ(view->priceChangeLayer()->frame(), (gfx::Rect{0, 47, 160, 33}));
  // These numbers belong to the first frame of 375 by 70: 375 - 15 - 5 = 355 and (70 - 15) / 2 =
  // 27.5.
  EXPECT_EQ(view->imgView()->frame(), (gfx::Rect{355, 27.5, 15, 15}));
}

TEST(CMPriceInfoViewTest, GridFieldsPerKindOfSecurity) {
  const std::vector<std::string> spot = {"总手：", "市值：", "最高：", "换手：", "量比：", "最低："};
  const std::vector<std::string> foreign = {"最高：", "今开：", "均价：", "最低：", "昨收：", "振幅："};
  struct Case {
    int32_t type;
    std::vector<std::string> labels;
  } cases[] = {
      {0, spot},
      {9, spot},
      {10, spot},
      {1, foreign},
      {2, foreign},
      {3, {"最高：", "今开：", "均价：", "最低：", "昨收："}},
      {4, {"成交额：", "市值：", "成交量：", "流通："}},
      {5, {"今开：", "最高：", "昨收：", "最低："}},
      {6, {"今开：", "成交额：", "昨收：", "成交量："}},
      {7, {"最高：", "今开：", "金额：", "最低：", "昨收：", "换手："}},
      {8, {"最高：", "今开：", "总手：", "最低：", "昨收：", "换手："}},
      {11, {}},
      {-3, {}},
  };
  // The same model serves the whole table, so a difference in the fields can come from the type
  // alone. The types 11 and -3 must give an empty grid even with a full model.
  const auto m = stock();
  for (const auto& c : cases) EXPECT_EQ(labels(CMPriceInfoView::gridCells(c.type, m.get())), c.labels) << c.type;

  // Type 3 leaves row 2, column 3 empty; the two-column kinds place their fields in columns 0-1.
  const auto hk = CMPriceInfoView::gridCells(3, m.get());
  // The row and column in a cell count from 0. With three columns the fifth field lands at row 1,
  // column 1, and no sixth cell is appended for the gap.
  EXPECT_EQ(hk.back(), (CMPriceInfoCell{1, 1, "昨收：", "10.00"}));
  const auto index = CMPriceInfoView::gridCells(4, m.get());
  // With two columns the fourth field, index 3, is also row 1, column 1. The circulation of
  // 1840000 is divided by 10000 to give 184.0.
  EXPECT_EQ(index[3], (CMPriceInfoCell{1, 1, "流通：", "184.0万亿"}));
}

TEST(CMPriceInfoViewTest, GridValuesAndTheirUnits) {
  const auto m = stock();
  const auto spot = CMPriceInfoView::gridCells(0, m.get());
  // 1834500 / 10000 is 183.45, and the expected text with one decimal is 183.4, not 183.5.
  EXPECT_EQ(valueOf(spot, "总手："), "183.4万");
  // The model's total counts in units of ten thousand, so 2350000 / 10000 gives 235.0 in units of
  // a hundred million.
  EXPECT_EQ(valueOf(spot, "市值："), "235.0亿");
  EXPECT_EQ(valueOf(spot, "最高："), "10.32");
  EXPECT_EQ(valueOf(spot, "换手："), "3.82%");
  EXPECT_EQ(valueOf(spot, "量比："), "1.23");
  EXPECT_EQ(valueOf(spot, "最低："), "9.88");
  const auto foreign = CMPriceInfoView::gridCells(1, m.get());
  EXPECT_EQ(valueOf(foreign, "振幅："), "4.40%");
  EXPECT_EQ(valueOf(foreign, "均价："), "10.11");
  EXPECT_EQ(valueOf(CMPriceInfoView::gridCells(7, m.get()), "金额："), "2.56亿");
  // The same 2350000 again gives 235.0, but type 4 carries a unit ten thousand times larger. The
  // type decides the unit, not the size of the number.
  EXPECT_EQ(valueOf(CMPriceInfoView::gridCells(4, m.get()), "市值："), "235.0万亿");

  // No model: every figure "--", the turnover rate "--%", the amplitude "--%".
  const auto none = CMPriceInfoView::gridCells(0, nullptr);
  // The percent sign belongs to the field's format and stays when the number is missing, so the
  // placeholder differs by label.
  for (const auto& c : none) EXPECT_EQ(c.value, c.label == "换手：" ? "--%" : "--") << c.label;
  EXPECT_EQ(valueOf(CMPriceInfoView::gridCells(1, nullptr), "振幅："), "--%");
}

// The sign of the change picks the colour: 402 above the previous close, 408 below it and 15 when
// equal. A price of 0 counts as no price, so it gives dashes in colour 15 and not a fall of 100
// percent.
TEST(CMPriceInfoViewTest, PriceAndChangeInTheRiseFallColour) {
  struct Case {
    float price;
    std::string priceText, changeText;
    uint32_t colorID;
  } cases[] = {
      {10.18f, "10.18", "+0.18  +1.80%", 402},
      {9.5f, "9.50", "-0.50  -5.00%", 408},
      {10.0f, "10.00", "0.00  0.00%", 15},
      {0.0f, "--", "--  --", 15},
  };
  // The view is reused from case to case, so the text and colour of the case before must be fully
  // replaced.
  auto view = std::make_shared<CMPriceInfoView>(gfx::Rect{0, 0, 375, 70});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    view->updateAll(stock(c.price));
    EXPECT_EQ(view->priceLayer()->string(), c.priceText);
    EXPECT_EQ(view->priceChangeLayer()->string(), c.changeText);
    EXPECT_EQ(view->priceLayer()->foregroundColor(), PF::color(c.colorID));
    EXPECT_EQ(view->priceChangeLayer()->foregroundColor(), PF::color(c.colorID));
  }
  // The view still holds the last model at this point. A null model has to clear its texts back to
  // the placeholders rather than leave them standing.
  view->updateAll(nullptr);
  EXPECT_EQ(view->priceLayer()->string(), "--");
  EXPECT_EQ(view->priceChangeLayer()->string(), "--  --");
  EXPECT_EQ(view->priceLayer()->foregroundColor(), PF::color(15));
}

TEST(CMPriceInfoViewTest, APushedPriceReachesEveryHolderOfTheModel) {
  auto view = std::make_shared<CMPriceInfoView>(gfx::Rect{0, 0, 375, 70});
  // Kept in a variable because the test later reads the price back through this pointer, not
  // through the view.
  const auto model = stock();
  view->updateAll(model);
  const auto gridBefore = CMPriceInfoView::gridCells(0, view->data().get());
  // 9.90 against the close of 10.00 is -0.10 and -1.00%, so this push also turns the colour from
  // rise to fall.
  view->updateWithPrice(9.9f);
  EXPECT_FLOAT_EQ(model->price(), 9.9f) << "the page's own model sees the pushed price";
  EXPECT_EQ(view->priceLayer()->string(), "9.90");
  EXPECT_EQ(view->priceChangeLayer()->string(), "-0.10  -1.00%");
  EXPECT_EQ(view->priceLayer()->foregroundColor(), PF::color(408));
  EXPECT_EQ(CMPriceInfoView::gridCells(0, view->data().get()), gridBefore) << "the grid's fields do not follow the price";
}

// Before the static data arrives the chart controllers' model carries the raw integers of the
// dynamic data with precision 0 and a previous close of 0.
TEST(CMPriceInfoViewTest, AModelBeforeTheStaticDataShowsNoRawIntegers) {
  // The prices are whole numbers without their decimal point: 1018 stands for 10.18 once a
  // precision of 2 is known. The null static data below withholds that precision.
  MRDPackageData2940 dynamic;
  dynamic.setNewprice(1018);
  dynamic.setHighprice(1032);
  dynamic.setLowprice(988);
  dynamic.setOpenprice(996);
  dynamic.setVolume(1834500);
  const auto early = YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(nullptr, &dynamic);
  // These two checks pin the starting state. If the creation code began to scale the price or fill
  // in a precision, the dashes below would no longer prove that the views hold raw integers back.
  ASSERT_EQ(early->precesion(), 0);
  ASSERT_FLOAT_EQ(early->price(), 1018.0f);

  auto view = std::make_shared<CMPriceInfoView>(gfx::Rect{0, 0, 375, 70});
  view->updateAll(early);
  EXPECT_EQ(view->priceLayer()->string(), "--");
  EXPECT_EQ(view->priceChangeLayer()->string(), "--  --");
  EXPECT_EQ(view->priceLayer()->foregroundColor(), PF::color(15));
  // Type 1 is used because its grid holds all four of these prices, which the grid of type 0 does
  // not.
  const auto grid = CMPriceInfoView::gridCells(1, early.get());
  for (const char* price : {"最高：", "最低：", "今开：", "昨收："}) EXPECT_EQ(valueOf(grid, price), "--") << price;
  EXPECT_EQ(valueOf(CMPriceInfoView::gridCells(0, early.get()), "总手："), "183.4万") << "volumes need no close";

  auto bar = std::make_shared<CMStockPriceInfoView>(gfx::Rect{0, 0, 375, 45}, false);
  // Type 3 puts the high and low into the bar's value labels. Those are prices too, so they must
  // show dashes in the neutral colour 15 and not their usual rise and fall colours.
  bar->setType(3);
  bar->setData(YRKDrawingStockPriceInfoModelCreation::modelWithStaticDataDynamicData(nullptr, &dynamic));
  EXPECT_EQ(bar->priceLabel()->text(), "--");
  EXPECT_EQ(bar->riseLabel()->text(), "--");
  EXPECT_EQ(bar->topValueLabel()->text(), "--");
  EXPECT_EQ(bar->topValueLabel()->textColor(), PF::color(15));
  EXPECT_EQ(bar->priceLabel()->textColor(), PF::color(15));
}

TEST(CMPriceInfoViewTest, AThemeChangeRecoloursTheTextsAtTheNextPrice) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared by the whole process, so the starting index is kept and set again
  // at the end for the tests that follow.
  const uint64_t start = themes.themeIndex();
  auto view = std::make_shared<CMPriceInfoView>(gfx::Rect{0, 0, 375, 70});
  auto bar = std::make_shared<CMStockPriceInfoView>(gfx::Rect{0, 0, 375, 45}, false);
  view->updateAll(stock());
  bar->setData(stock());
  // PF::color answers for the theme in force at the call, so the old colours have to be copied
  // before the switch.
  const gfx::Color riseBefore = PF::color(402), namesBefore = PF::color(40306);
  themes.changeThemeWithIndex(start == 0 ? 1 : 0);
  ASSERT_NE(PF::color(402), riseBefore) << "the two themes differ in the rise colour";
  // Taken after the switch but before updateTheme, so a difference shows that updateTheme redrew
  // the arrow and not the switch by itself.
  const auto arrowBefore = view->imgView()->image().pngData();
  view->updateTheme();
  bar->updateTheme();
  EXPECT_NE(view->imgView()->image().pngData(), arrowBefore) << "the arrow is drawn again in the new theme";
  EXPECT_EQ(view->priceLayer()->foregroundColor(), riseBefore) << "the texts keep their colour until the next price";
  EXPECT_EQ(bar->topNameLabel()->textColor(), PF::color(40306));
  EXPECT_NE(bar->topNameLabel()->textColor(), namesBefore);
  // 10.20 is still above the close, so the colour id stays 402 and the new colour can come from
  // the theme alone.
  view->updateWithPrice(10.2f);
  EXPECT_EQ(view->priceLayer()->foregroundColor(), PF::color(402));
  themes.changeThemeWithIndex(start);
}

// Records the address of the reporting view, so a test can check both how often the delegate was
// called and by which view.
class RecordingInfoDelegate : public CMPriceInfoViewDelegate {
 public:
  void infoViewShowDetail(CMPriceInfoView& view) override { shown.push_back(&view); }
  std::vector<CMPriceInfoView*> shown;
};

TEST(CMPriceInfoViewTest, ATapOnTheGridAsksForTheDetail) {
  // Taps are delivered through a key window, so the screen has to exist before the view is added
  // and tapped.
  Screen screen;
  auto view = std::make_shared<CMPriceInfoView>(gfx::Rect{0, 100, 375, 70});
  screen.window->addSubview(view);
  ASSERT_TRUE(screen.driver.tap(*view->detailBtn())) << "no delegate: nothing happens";
  auto delegate = std::make_shared<RecordingInfoDelegate>();
  view->setDelegate(delegate);
  // x = 60 lies left of the button for every type in the layout table, where the narrowest price
  // side is 144 points at this width.
  ASSERT_TRUE(screen.driver.tapAt(*view, {60, 35}));
  EXPECT_TRUE(delegate->shown.empty()) << "the price side is no button";
  ASSERT_TRUE(screen.driver.tap(*view->detailBtn()));
  // Exactly one entry: the tap made before the delegate was set is not kept and delivered later.
  EXPECT_EQ(delegate->shown, std::vector<CMPriceInfoView*>{view.get()});
}

// --- The price bar

TEST(CMStockPriceInfoViewTest, VolumeAndTurnoverOrHighAndLow) {
  auto bar = std::make_shared<CMStockPriceInfoView>(gfx::Rect{0, 0, 375, 45});
  // The colour before any data is a fixed red and not a theme colour; the first setData replaces
  // it.
  EXPECT_EQ(bar->priceLabel()->textColor(), gfx::Color::red()) << "red until the first model";
  EXPECT_EQ(bar->topNameLabel()->text(), "总 手");
  EXPECT_EQ(bar->bottomNameLabel()->text(), "换 手");
  EXPECT_EQ(bar->priceLabel()->frame(), (gfx::Rect{10, -1, 173, 34})) << "one line of the 23 point font";
  EXPECT_EQ(bar->riseRateLabel()->frame(), (gfx::Rect{93, 22, 70, 23}));
  EXPECT_EQ(bar->topValueLabel()->frame(), (gfx::Rect{240, 3, 75, 23}));

  bar->setData(stock(9.5f));
  EXPECT_EQ(bar->priceLabel()->text(), "9.50");
  EXPECT_EQ(bar->riseLabel()->text(), "-0.50");
  EXPECT_EQ(bar->riseRateLabel()->text(), "-5.00%");
  EXPECT_EQ(bar->priceLabel()->textColor(), PF::color(408));
  EXPECT_EQ(bar->topValueLabel()->text(), "183.4万");
  EXPECT_EQ(bar->bottomValueLabel()->text(), "3.82") << "the bar adds no percent sign";
  // Volume figures have no direction, so they take the neutral 40303 even while the price beside
  // them is in the fall colour.
  EXPECT_EQ(bar->topValueLabel()->textColor(), PF::color(40303));

  // Type 3: high and low each in their own colour, whatever the price does.
  bar->setType(3);
  // setType changes the names at once, while the figures are checked after a further setData.
  EXPECT_EQ(bar->topNameLabel()->text(), "最 高");
  bar->setData(stock(9.5f));
  EXPECT_EQ(bar->topValueLabel()->text(), "10.32");
  EXPECT_EQ(bar->topValueLabel()->textColor(), PF::color(402));
  EXPECT_EQ(bar->bottomValueLabel()->text(), "9.88");
  EXPECT_EQ(bar->bottomValueLabel()->textColor(), PF::color(408));

  // Clears the figures but not the type, so the names of type 3 stay on the bar.
  bar->reset();
  for (const auto& l : {bar->priceLabel(), bar->riseLabel(), bar->riseRateLabel(), bar->topValueLabel(),
                        bar->bottomValueLabel()})
    EXPECT_EQ(l->text(), "");
  EXPECT_EQ(bar->topNameLabel()->text(), "最 高");
  EXPECT_EQ(bar->bottomNameLabel()->text(), "最 低");
}

// Keeps the action numbers in order of arrival, which lets one comparison cover a series of taps.
class RecordingBarDelegate : public CMStockPriceInfoViewDelegate {
 public:
  void priceInfoView(CMStockPriceInfoView&, int64_t actionType) override { actions.push_back(actionType); }
  std::vector<int64_t> actions;
};

TEST(CMStockPriceInfoViewTest, SelfStockButtonHandsItsTagToTheDelegate) {
  Screen screen;
  EXPECT_FALSE(std::make_shared<CMStockPriceInfoView>(gfx::Rect{0, 0, 375, 45}, false)->optionalButton());
  auto bar = std::make_shared<CMStockPriceInfoView>(gfx::Rect{0, 100, 375, 45});
  screen.window->addSubview(bar);
  ASSERT_TRUE(bar->optionalButton());
  // The button is 40 points wide and ends 4 points before the right edge: 375 - 40 - 4 = 331. It
  // takes the bar's full height.
  EXPECT_EQ(bar->optionalButton()->frame(), (gfx::Rect{331, 0, 40, 45}));
  ASSERT_TRUE(screen.driver.tap(*bar->optionalButton())) << "no delegate: nothing happens";
  auto delegate = std::make_shared<RecordingBarDelegate>();
  bar->setDelegate(delegate);
  ASSERT_TRUE(screen.driver.tap(*bar->optionalButton()));
  bar->changeOptionalButtonWithState(true);
  EXPECT_FALSE(bar->optionalButton()->imageForState(ui::ControlState::Normal).isNull());
  ASSERT_TRUE(screen.driver.tap(*bar->optionalButton()));
  bar->changeOptionalButtonWithState(false);
  ASSERT_TRUE(screen.driver.tap(*bar->optionalButton()));
  // The state sets the number the tap sends: 1003 without the stock in the list, 1004 after the
  // state was set to true, and 1003 again once it is false. The tap before the delegate was set
  // adds nothing.
  EXPECT_EQ(delegate->actions, (std::vector<int64_t>{1003, 1004, 1003}));

  // The finger on the button lights it up; lifted, the plain sign is back.
  const auto plain = bar->optionalButton()->imageForState(ui::ControlState::Normal).pngData();
  std::vector<bool> litWhilePressed;
  // The image has to be read inside the touch-down handler, because by the time tap returns the
  // finger is lifted and the button is back in its normal state.
  bar->optionalButton()->addTarget(
      [&](ui::Control& c, const ui::Event*) {
        const auto shown = static_cast<ui::Button&>(c).currentImage();
        litWhilePressed.push_back(!shown.isNull() && shown.pngData() != plain);
      },
      ui::ControlEvents::TouchDown);
  ASSERT_TRUE(screen.driver.tap(*bar->optionalButton()));
  EXPECT_EQ(litWhilePressed, std::vector<bool>{true});
  EXPECT_EQ(bar->optionalButton()->currentImage().pngData(), plain);
}

TEST(CMStockPriceInfoViewTest, DataFromAnotherThreadIsShownOnTheMainThread) {
  auto bar = std::make_shared<CMStockPriceInfoView>(gfx::Rect{0, 0, 375, 45}, false);
  const auto model = stock();
  // The join makes setData return before the checks start, so they compare a settled state and do
  // not race with the thread.
  std::thread([&] { bar->setData(model); }).join();
  EXPECT_EQ(bar->data(), model) << "held at once";
  EXPECT_EQ(bar->priceLabel()->text(), "") << "the labels wait for the main thread";
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(bar->priceLabel()->text(), "10.18");

  // A bar gone before the main thread comes to it is simply skipped.
  std::thread([&] { bar->setData(stock(9.5f)); }).join();
  // The update queued by setData is still waiting when the bar is destroyed. The run loop then
  // reaches it with no bar left, and the test passes by getting through without touching the dead
  // object.
  bar.reset();
  fnd::RunLoop::main().runUntilIdle();
}

// --- Gallery: the block of every kind of security and the price bar.

std::shared_ptr<YRKDrawingStockDetailModel> galleryModel(int32_t type) {
  auto m = stock();
  // Type 4 gets values of an index: 3052.18 against 3040.50 is +11.68. Open, high and low can keep
  // the stock's values because the grid of type 4 does not show them.
  if (type == 4) {
    m->setPrice(3052.18f);
    m->setLastClose(3040.5f);
    m->setTotal(356000);
    m->setCirculation(289000);
  }
  return m;
}

ui::ViewPtr priceViews(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  double y = 0;
  // The eleven blocks start 74 points apart, so the bar below them begins at 11 * 74 = 814.
  for (int32_t type = 0; type <= 10; ++type, y += 74) {
    auto block = std::make_shared<CMPriceInfoView>(gfx::Rect{0, y, bounds.width(), CMPriceInfoView::kHeight});
    block->setBackgroundColor(PF::color(CMPriceInfoView::kBackgroundColorID));
    block->setType(type);
    // Type 2 gets the lower price so that the page also shows a block in the fall colour.
    block->updateAll(type == 2 ? stock(9.5f) : galleryModel(type));
    root->addSubview(block);
  }
  auto bar = std::make_shared<CMStockPriceInfoView>(gfx::Rect{0, y, bounds.width(), CMStockPriceInfoView::kHeight});
  bar->setData(stock());
  root->addSubview(bar);
  auto highLow = std::make_shared<CMStockPriceInfoView>(gfx::Rect{0, y + 49, bounds.width(), 45}, false);
  highLow->setType(3);
  highLow->setData(stock(9.5f));
  root->addSubview(highLow);
  // The block without a model closes the page: it starts at 814 + 98 = 912 and, at the 70 points
  // used in the tests above, ends at 982, inside the page height of 990.
  auto early = std::make_shared<CMPriceInfoView>(gfx::Rect{0, y + 98, bounds.width(), CMPriceInfoView::kHeight});
  early->setBackgroundColor(PF::color(CMPriceInfoView::kBackgroundColorID));
  early->updateAll(nullptr);
  root->addSubview(early);
  return root;
}

QUILLON_GALLERY_PAGE_SIZED(PriceInfo, PriceViews, 375, 990, quillon::gallery::galleryViewPage(priceViews, 19));

}  // namespace PriceInfo_test
}  // namespace yrk
