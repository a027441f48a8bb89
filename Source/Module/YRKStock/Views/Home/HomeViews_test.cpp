// The home views: the sort bar's cycles and layout, the index column's texts and layout, the
// self-stock row's texts, colours and frames by device class, the header's quote refreshes and
// its hot strip, and the hot bar's rows, rotation and states.
#include <gtest/gtest.h>

#include <algorithm>

#include "CMDodEdarCarouselView.h"
#include "CMHomeBarView.h"
#include "CMHomeHotView.h"
#include "CMHomeNewsCell.h"
#include "YDGCDetailNewsData.h"
#include "CMHomeStockColView.h"
#include "CMLogMessage.h"
#include "CMStockDodEdarColView.h"
#include "Graphics/Context.h"
#include "Graphics/TextCapture.h"
#include "UIKit/Render.h"
#include "Foundation/Clock.h"
#include "Foundation/Device.h"
#include "HomeDataHandler.h"
#include "HomeSectionHeadView.h"
#include "HomeViewServices.h"
#include "HomeViewsTheme.h"
#include "ScrollDelayCell.h"
#include "UIKit/Button.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKWebSocketResponse.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace HomeViews_test {

// Keeps the reported sort types in the order they arrive, so a test can compare a whole run of
// taps at once. It derives from the header's delegate, which is itself a bar delegate, and so
// serves both a bare bar and a complete header.
class RecordingBarDelegate : public HomeSectionHeadViewDelegate {
 public:
  void homeBarViewHomeBarType(CMHomeBarView&, int32_t type) override { heard.push_back(type); }
  std::vector<int32_t> heard;
};

// Builds a quote whose prices are integers scaled by `decimal`: 305012 with two decimals is shown
// as "3050.12".
std::shared_ptr<YRKStockListItem> item(const std::string& code, const std::string& name, int32_t price, int32_t last,
                                       int8_t decimal = 2) {
  auto i = std::make_shared<YRKStockListItem>();
  i->setCode(code);
  i->setName(name);
  i->setNewprice(price);
  i->setLastclose(last);
  i->setDecimal(decimal);
  return i;
}

class HomeViewsTest : public ::testing::Test {
 protected:
  // Header and bar frames are derived from the screen's width, so the expected numbers below hold
  // only for this 375-point screen.
  void SetUp() override { ui::Screen::setMetrics({375, 667}, 1); }
  fnd::ScopedVirtualClock clock;
};

// Runs each row of the table on a new bar: set the start sort, tap, then compare everything the
// delegate heard with the expected list.
TEST_F(HomeViewsTest, SortBarTapsCycleAndTellTheDelegate) {
  struct Case {
    const char* what;
    bool amount;
    int32_t start;
    std::vector<int> taps;  // 0 price title, 1 change title, 2 cancel
    std::vector<int32_t> heard;
  };
  // Repeated taps on a title go through two sorts and back to 0. The change title reports 5 and 6
  // while the volume is shown, but starts at 3 when it is not, even if a price sort was active
  // before.
  const Case cases[] = {
      {"price: down, up, off", false, 0, {0, 0, 0}, {1, 2, 0}},
      {"volume shown: 5, 6, 0", true, 0, {1, 1, 1}, {5, 6, 0}},
      {"the change column starts over from a price sort", false, 2, {1}, {3}},
      {"cancel from any sort", false, 4, {2}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto bar = std::make_shared<CMHomeBarView>(gfx::Rect{0, 0, 375, 36});
    auto delegate = std::make_shared<RecordingBarDelegate>();
    bar->setAdelegate(delegate);
    bar->setAmountLabelTagShow(c.amount);
    // The delegate is already attached, yet `heard` lists only what the taps report. Setting the
    // sort type from code must therefore stay silent: starting at 2 and tapping the change title
    // gives {3}, not {2, 3}.
    bar->setHomeSortType(c.start);
    for (int t : c.taps) {
      if (t == 0) bar->newPriceTapped();
      if (t == 1) bar->zdTapped();
      if (t == 2) bar->cancelSortTapped();
    }
    EXPECT_EQ(delegate->heard, c.heard);
    // The edit and cancel labels take turns at the left end of the bar: any sort other than 0
    // hides the first and shows the second.
    const bool sorted = bar->sortType() != 0;
    EXPECT_EQ(bar->editLabel()->isHidden(), sorted);
    EXPECT_EQ(bar->cancelSortLabel()->isHidden(), !sorted);
  }
  // With a price sort, a tap on the change title greys the price triangles and lights the change.
  auto bar = std::make_shared<CMHomeBarView>(gfx::Rect{0, 0, 375, 36});
  bar->setHomeSortType(2);
  EXPECT_EQ(bar->upNewPriceImageView()->fillColor(), gfx::Color::fromHex(CMHomeBarView::kRising));
  bar->zdTapped();
  EXPECT_EQ(bar->upNewPriceImageView()->fillColor(), gfx::Color::fromHex(CMHomeBarView::kGrey));
  EXPECT_EQ(bar->zdLabel()->textColor(), gfx::Color::fromHex(CMHomeBarView::kRising, gfx::Color::black()));
  // The price title starts at 153 on a 320-point bar, at 193.75 on a 375-point one.
  EXPECT_DOUBLE_EQ(CMHomeBarView(gfx::Rect{0, 0, 320, 36}).newPriceButton()->frame().x(), 153);
  EXPECT_DOUBLE_EQ(bar->newPriceButton()->frame().x(), 193.75);
}

// The cancel-sort mark starts in the fixed blue and takes the theme's colour 9 at every theme
// change, in either theme.
TEST_F(HomeViewsTest, SortBarCancelMarkFollowsTheThemeAfterAChange) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared by the whole process, so the index found here has to be put back
  // before the test ends.
  const uint64_t start = themes.themeIndex();
  auto bar = std::make_shared<CMHomeBarView>(gfx::Rect{0, 0, 375, 36});
  bar->setHomeSortType(1);
  // The colour of the mark's first fully covered pixel.
  auto mark = [&] {
    // Searches row by row for a pixel with alpha 1, because the partly covered pixels at the
    // mark's edge need not carry the plain tint. A picture without such a pixel yields the clear
    // colour.
    const gfx::Image image = bar->cancelSortImageView()->image();
    for (int y = 0; y < image.pixelHeight(); ++y)
      for (int x = 0; x < image.pixelWidth(); ++x)
        if (gfx::Color c = image.colorAt(x, y); c.a == 1.0) return c;
    return gfx::Color::clear();
  };
  EXPECT_EQ(mark(), gfx::Color::fromHex(CMHomeBarView::kRising));
  // Goes to another theme first and then back, so both steps are real changes: a start of 0 visits
  // 1 and 0, a start of 1 visits 0 and 1.
  for (uint64_t index : {start == 0 ? uint64_t{1} : uint64_t{0}, start}) {
    themes.changeThemeWithIndex(index);
    SCOPED_TRACE(index);
    EXPECT_EQ(mark(), home::themeColor(9));
  }
  themes.changeThemeWithIndex(start);
}

TEST_F(HomeViewsTest, IndexColumnTextsAndColours) {
  struct Case {
    const char* what;
    std::shared_ptr<YRKStockListItem> stock;
    std::string price, change, name;
    uint64_t colour;
  };
  // A price of 0 shows "--" but still counts as below the close of 305012, hence colour 408. A
  // rise from 200000 to 201000 is 1000 / 200000, or "0.50%". Half of five characters is rounded
  // down to two.
  const Case cases[] = {
      {"no stock", nullptr, "--", "--", "", 15},
      {"no price", item("SH000001", "上证指数", 0, 305012), "--", "--", "上证", 408},
      {"level", item("SH000001", "上证指数", 305012, 305012), "3050.12", "0.00%", "上证", 15},
      {"rising, five characters", item("SZ399006", "创业板指数", 201000, 200000), "2010.00", "0.50%", "创业", 402},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CMHomeStockColView col({0, 0, 120, 60});
    col.setStock(c.stock);
    EXPECT_EQ(col.newPriceLabel()->text(), c.price);
    EXPECT_EQ(col.zdLabel()->text(), c.change);
    EXPECT_EQ(col.nameLabel()->text(), c.name);
    EXPECT_EQ(col.zdLabel()->textColor(), home::themeColor(c.colour));
  }
  // A tap records the index's operation and opens its minute chart; no code: nothing.
  std::vector<int64_t> ops;
  std::string opened;
  HomeViewServices services;
  // The callbacks hold references to this test's locals, so the shared table must be emptied
  // before those go out of scope. That happens right after the taps, ahead of the checks.
  services.recordOperation = [&](int64_t id) { ops.push_back(id); };
  services.openMinute = [&](const std::string&, const std::string& code, int32_t) { opened = code; };
  HomeViewServices::setShared(services);
  CMHomeStockColView col({0, 0, 120, 60});
  col.setStock(item("SZ399006", "创业板指", 1, 1));
  col.tapped();
  // The second tap has a stock but an empty code: it must add no operation and open no chart, so
  // the list below still has one entry.
  col.setStock(item("", "", 1, 1));
  col.tapped();
  HomeViewServices::setShared({});
  EXPECT_EQ(ops, std::vector<int64_t>{1245});
  EXPECT_EQ(opened, "SZ399006");
}

TEST_F(HomeViewsTest, TheOneLineColumnDrawsNamePriceAndChangeInFixedColours) {
  CMStockDodEdarColView col({0, 0, 170, 20});
  EXPECT_EQ(col.backgroundColor(), gfx::Color::fromRGB(247, 247, 252));
  // Without a stock there are no records at all, not records holding "--".
  EXPECT_TRUE(col.columnTexts().empty());
  struct Case {
    int32_t price;
    gfx::Color colour;
  };
  // All three prices are measured against a close of 200000, one on either side of it and one
  // equal to it.
  for (const Case c : {Case{201000, CMStockDodEdarColView::riseColor()}, Case{199000, CMStockDodEdarColView::fallColor()},
                       Case{200000, CMStockDodEdarColView::levelColor()}}) {
    SCOPED_TRACE(c.price);
    col.setStock(item("SZ399006", "创业板指", c.price, 200000));
    const auto texts = col.columnTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "创业板指");
    EXPECT_EQ(texts[0].rect, (gfx::Rect{2, 3, 60, 14}));
    EXPECT_EQ(texts[0].alignment, gfx::TextAlignment::Left);
    EXPECT_EQ(texts[0].font.pointSize(), 14);
    EXPECT_EQ(texts[1].rect, (gfx::Rect{60, 3, 65, 14}));
    EXPECT_EQ(texts[2].rect, (gfx::Rect{125, 3, 45, 14}));
    for (size_t i : {size_t(1), size_t(2)}) {
      EXPECT_EQ(texts[i].color, c.colour);
      EXPECT_EQ(texts[i].font.name(), "Helvetica-Bold");
      EXPECT_EQ(texts[i].font.pointSize(), 14);
      EXPECT_EQ(texts[i].alignment, gfx::TextAlignment::Center);
    }
    // Price and change must be the texts the label-based index column shows for the same item, so
    // the two views cannot drift apart in their formatting.
    const auto shown = CMHomeStockColView::textsFor(col.stock().get());
    EXPECT_EQ(texts[1].text, shown.price);
    EXPECT_EQ(texts[2].text, shown.change);
  }
  // Has to exist before the view is rendered, since it collects the texts while they are drawn.
  // Three texts heard means that drawRect draws one for each record.
  gfx::TextCapture heard;
  gfx::Context ctx({170, 20});
  ui::renderView(col, ctx);
  EXPECT_EQ(heard.texts().size(), 3u);
}

// Three one-line columns (rising, falling, level) one under the other.
QUILLON_GALLERY_PAGE_SIZED(HomeViews, OneLineColumns, 375, 120, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                             auto root = std::make_shared<ui::View>(b);
                             const int32_t prices[] = {201000, 199000, 200000};
                             for (int i = 0; i < 3; ++i) {
                               // The columns start at y 20, 50 and 80 and are 20 high, so the last
                               // ends at 100 inside the 120-point page.
                               auto col = std::make_shared<CMStockDodEdarColView>(gfx::Rect{20, 20.0 + 30 * i, 170, 20});
                               col->setStock(item("SZ399006", "创业板指", prices[i], 200000));
                               root->addSubview(col);
                             }
                             return root;
                           }));

TEST_F(HomeViewsTest, RowShowsItsStock) {
  ScrollDelayCell cell(ui::TableViewCellStyle::Default, "SelfCell");
  // A row with no stock must show placeholders and the same colour, 385, that an unchanged price
  // gets further down.
  cell.setData(nullptr);
  EXPECT_EQ(cell.mLabelText()->text(), "--");
  EXPECT_EQ(cell.mDetailText()->text(), "--");
  EXPECT_EQ(cell.percentChgLabel()->currentTitle(), "--");
  EXPECT_EQ(cell.changeColor(), home::themeColor(385));

  // 1099 against 1100 is a fall, colour 352. The code is shown without its two-letter market
  // prefix, "SZ000001" as "000001", and a note count of 2 brings up the "*" mark.
  auto falling = item("SZ000001", "平安银行", 1099, 1100);
  falling->setNoteCount(2);
  cell.setData(falling);
  EXPECT_EQ(cell.mDetailText()->text(), "000001");
  EXPECT_EQ(cell.changeColor(), home::themeColor(352));
  EXPECT_FALSE(cell.mInfoMineSymbol()->isHidden());
  EXPECT_EQ(cell.mInfoMineSymbol()->text(), "*");
  // The same cell is filled again, as a table does when it reuses rows: the mark left by the
  // previous stock has to disappear.
  cell.setData(item("SZ000001", "平安银行", 1100, 1100));
  EXPECT_EQ(cell.changeColor(), home::themeColor(385));
  EXPECT_TRUE(cell.mInfoMineSymbol()->isHidden());
  // In category 1 an unchanged price takes colour 373 in place of 385. The code "SH", which is
  // nothing but a prefix, is shown whole and not as an empty text.
  cell.setCategoryType(1);
  cell.setData(item("SH", "X", 1, 1));
  EXPECT_EQ(cell.mDetailText()->text(), "SH");
  EXPECT_EQ(cell.changeColor(), home::themeColor(373));
  cell.showTopStock(true);
  EXPECT_FALSE(cell.topImgView()->isHidden());
  cell.showRemindTag(true);
  EXPECT_FALSE(cell.remindLabel()->isHidden());
  EXPECT_EQ(cell.remindLabel()->text(), "请长按试试");
}

// The row's frames at 375 wide once filled, for each device class: the price, the button and its
// colour view on the class's centre line, the name, code and lending badge on its rows.
TEST_F(HomeViewsTest, AFilledRowSitsOnItsDeviceClassesLinesAt375Wide) {
  struct Case {
    const char* machine;
    double height, nameFont, priceFont, buttonHeight, centre, separatorY, nameY, codeY, lendingY;
  };
  // The columns depend on each other: the centre is half the height and the separator lies half a
  // point above the bottom, so 56 gives 28 and 55.5, and 49 gives 24.5 and 48.5. A changed height
  // means changing these too.
  const Case cases[] = {{"iPhone7,1", 56, 18, 24, 35, 28, 55.5, 3, 28.5, 15.5},
                        {"iPhone7,2", 49, 17, 22, 34, 24.5, 48.5, 1, 24.5, 10.5},
                        {"iPhone8,1", 49, 16, 20, 34, 24.5, 48.5, 0, 25.5, 10.5}};
  // The gap between price and button grows with the screen: 375 / 320 * 31.5 is about 36.91, which
  // puts the left edge of the price at 375 - 90 - 150 - 36.91, about 98.09.
  const double spacing = 375.0 / 320 * 10 * 2.1 * 1.5;
  for (const auto& c : cases) {
    fnd::Device::current().setProfile(fnd::DeviceProfile::forMachine(c.machine));
    // Set again after the profile, so that all machines are measured on the same width and differ
    // only by their device class.
    ui::Screen::setMetrics({375, 667}, 1);
    ScrollDelayCell cell(ui::TableViewCellStyle::Default, "SelfCell");
    auto stock = item("SH600000", "浦发银行", 1012, 1000);
    stock->setLending(true);
    cell.setData(stock);
    struct Frame {
      const char* what;
      gfx::Rect frame;
      gfx::Rect want;
    };
    // For a 49-point row the price starts at y 24.5 - 22.5 = 2 and the button at 24.5 - 17 = 7.5;
    // name and code are 29.4 and 19.6 high. The pinned marker stays 56 high in every class, even
    // where the row is lower.
    const Frame frames[] = {
        {"row", cell.frame(), {0, 0, 375, c.height}},
        {"price", cell.priceLabel()->frame(), {375 - 90 - 150 - spacing, c.centre - 22.5, 150, 45}},
        {"button", cell.percentChgLabel()->frame(), {285, c.centre - c.buttonHeight / 2, 80, c.buttonHeight}},
        {"colour view", cell.percentChgView()->frame(), {285, c.centre - c.buttonHeight / 2, 80, c.buttonHeight}},
        {"separator", cell.separator()->frame(), {0, c.separatorY, 375, 0.5}},
        {"name", cell.mLabelText()->frame(), {10, c.nameY, 105, c.height * 0.6}},
        {"code", cell.mDetailText()->frame(), {10, c.codeY, 375 * 0.45, c.height * 0.4}},
        {"lending", cell.mLendingText()->frame(), {0, c.lendingY, 10, 10}},
        {"pinned marker", cell.topImgView()->frame(), {0, 0, 375, 56}},
        {"hint icon", cell.imgView()->frame(), {70, c.height / 2 - 6, 12, 10}},
        {"hint", cell.remindLabel()->frame(), {85, c.height / 2 - 10, 150, 20}},
    };
    for (const auto& f : frames) {
      const double gaps[] = {f.frame.x() - f.want.x(), f.frame.y() - f.want.y(), f.frame.width() - f.want.width(),
                             f.frame.height() - f.want.height()};
      // Compared with a tolerance because products such as 49 * 0.6 have no exact binary value.
      for (double gap : gaps) EXPECT_NEAR(gap, 0, 1e-6) << c.machine << " " << f.what;
    }
    EXPECT_EQ(cell.fontsize(), int64_t(c.nameFont)) << c.machine;
    EXPECT_EQ(cell.priceLabel()->font().pointSize(), c.priceFont) << c.machine;
  }
  // The current device is shared as well; without the reset, later tests would run with the last
  // machine of the table.
  fnd::Device::current().reset();
}

// Lists that answer for the two index quotes from plain public fields, so a test can fill them
// before the header is built and read afterwards what the header wrote back. The adapter gets a
// null pointer, having no other lists behind it.
class MemoryIndexLists : public HomeStockListsAdapter<HomeStockLists> {
 public:
  MemoryIndexLists() : HomeStockListsAdapter<HomeStockLists>(nullptr) {}
  std::shared_ptr<YRKStockListItem> szItem() const override { return sz; }
  std::shared_ptr<YRKStockListItem> cyItem() const override { return cy; }
  void setSzItem(std::shared_ptr<YRKStockListItem> i) override { sz = std::move(i); }
  void setCyItem(std::shared_ptr<YRKStockListItem> i) override { cy = std::move(i); }
  std::shared_ptr<YRKStockListItem> sz, cy;
};

TEST_F(HomeViewsTest, HeaderTakesPushedAndListedIndices) {
  auto lists = std::make_shared<MemoryIndexLists>();
  // Has to be stored before the header is built: the constructor reads the quote once and shows it
  // at once, without waiting for a refresh.
  lists->sz = item("SH000001", "上证指数", 305012, 300000);
  auto delegate = std::make_shared<RecordingBarDelegate>();
  HomeSectionHeadView header({0, 0, 375, 96}, delegate, 0, lists);
  EXPECT_EQ(header.shColView()->newPriceLabel()->text(), "3050.12");
  // A push of the ChiNext index alone leaves the Shanghai column.
  auto pushed = std::make_shared<ProductListItem>();
  pushed->setCode("SZ399006");
  pushed->setName("创业板指");
  pushed->setPushProperty(HomeDataHandler::kPushFieldMask1);
  pushed->setMedain(2);
  pushed->setLastclose(200000);
  pushed->setNewprice(201000);
  // The lists hold no second index yet, so the header has to make a new item, convert the push
  // into it and store it. The checks on `cy` below prove the storing, the label text proves the
  // showing.
  header.refreshHeaderViewDataWithData({{"SZ399006", pushed}});
  EXPECT_EQ(header.cyColView()->newPriceLabel()->text(), "2010.00");
  ASSERT_TRUE(lists->cy);
  EXPECT_EQ(lists->cy->newprice(), 201000);
  EXPECT_EQ(header.shColView()->newPriceLabel()->text(), "3050.12");
  // A list: the Shanghai item to its column, any other to the ChiNext column.
  header.refreshHeaderViewDataWithArray(
      {item("SH000001", "上证指数", 310000, 300000), item("SZ399006", "创业板指", 1, 1), item("SZ399001", "深证成指", 2, 1)});
  EXPECT_EQ(lists->sz->newprice(), 310000);
  // Two items of the list are not "SH000001"; both go to the same column and the later one,
  // "SZ399001", replaces the earlier.
  EXPECT_EQ(lists->cy->code(), "SZ399001");
  // The sort bar tells the header's delegate.
  header.barView()->newPriceTapped();
  // The test never attached the delegate to the bar itself; the header's constructor passed it on.
  EXPECT_EQ(delegate->heard, std::vector<int32_t>{1});

  // The hot strip is made once and narrows the columns; hiding restores them.
  auto owner = std::make_shared<OwnerInfo>();
  owner->setOwnerName("财经老李");
  // Imitates a server answer with show type 1 and a single anchor that has a link. One anchor is
  // enough to get one placed view to tap.
  fnd::Value dict = fnd::Value::dictionary(
      {{"Qid", "QidHomeHot"},
       {"Err", 0},
       {"Data", fnd::Value::dictionary({{"RepDataTipList",
                                         fnd::Value::dictionary({{"ShowType", 1},
                                                                 {"Version", "1"},
                                                                 {"OwnerList", fnd::Value::array({fnd::Value::dictionary(
                                                                                   {{"OwnerName", "财经老李"},
                                                                                    {"ClickUrl", "http://127.0.0.1:1/room"}})})}})}})}});
  auto resp = std::make_shared<YRKWSHomeHotResp>(dict);
  header.showHomeHotViewWithData(resp);
  auto strip = header.hotView();
  ASSERT_TRUE(strip);
  // A tap on the strip's anchor opens the anchor's link.
  std::vector<std::string> links;
  HomeViewServices services;
  services.openLink = [&](const std::string& url) { links.push_back(url); };
  HomeViewServices::setShared(services);
  // Has to stop the test on failure, since front() on an empty list is undefined.
  ASSERT_EQ(strip->placedViews().size(), 1u);
  // From here to the end of the test `item` names this view and hides the helper function of the
  // same name.
  auto item = strip->placedViews().front();
  // 375 - 91 = 284: the strip finds its own x and width, though the header passed 0 for both and
  // gave only the height of 60.
  EXPECT_EQ(strip->defaultFrame(), (gfx::Rect{284, 0, 91, 60})) << "against the right edge";
  item->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  HomeViewServices::setShared({});
  EXPECT_EQ(links, std::vector<std::string>{"http://127.0.0.1:1/room"});
  EXPECT_DOUBLE_EQ(header.shColView()->frame().width(), 375.0 / 3 - 13.5);
  // A second showing must reuse the strip, not stack another one on top of it.
  header.showHomeHotViewWithData(resp);
  EXPECT_EQ(header.hotView(), strip);
  header.hideHomeHotView();
  // Hiding keeps the strip object, so `strip` is still the header's view; the first column goes
  // back from 111.5 to 120 points.
  EXPECT_TRUE(strip->isHidden());
  EXPECT_DOUBLE_EQ(header.shColView()->frame().width(), 375.0 / 3 - 5);
}

// At 375 points wide: the columns, buttons, hairlines and the sort bar of the header, in the full
// layout and narrowed for the hot strip; and the sort bar's controls.
TEST_F(HomeViewsTest, HeaderAndSortBarFramesAt375) {
  auto lists = std::make_shared<MemoryIndexLists>();
  HomeSectionHeadView header({0, 0, 375, 96}, nullptr, 0, lists);
  auto frameOf = [&](const char* id) { return header.viewWithIdentifier(id)->frame(); };
  // Hairlines are the header's image views, in the order 1, 2, 6, 3, 4.
  std::vector<gfx::Rect> lines;
  // Looks at direct children only, so the icons inside the two buttons and the triangles of the
  // sort bar are not counted. The bottom line was brought to the front, yet remains the last of
  // the five.
  for (const auto& v : header.subviews())
    if (std::dynamic_pointer_cast<ui::ImageView>(v)) lines.push_back(v->frame());
  ASSERT_EQ(lines.size(), 5u);
  // A third of 375 is 125: the first column is 5 narrower, the second starts at 125 and is 10
  // narrower, and the buttons start at 250 - 10 = 240, each (125 + 10) / 2 = 67.5 wide.
  EXPECT_EQ(frameOf("home-index-sh"), (gfx::Rect{0, 0, 120, 60}));
  EXPECT_EQ(frameOf("home-index-cy"), (gfx::Rect{125, 0, 115, 60}));
  EXPECT_EQ(frameOf("home-news"), (gfx::Rect{240, 0, 67.5, 60}));
  EXPECT_EQ(frameOf("home-capital"), (gfx::Rect{307.5, 0, 67.5, 60}));
  EXPECT_EQ(lines, (std::vector<gfx::Rect>{{120, 0, 0.5, 60}, {240, 0, 0.5, 60}, {307.5, 0, 0.5, 60},
                                           {0, 60, 375, 0.5}, {0, 95.5, 375, 0.5}}));
  EXPECT_EQ(header.barView()->frame(), (gfx::Rect{0, 60, 375, 36}));
  for (const auto& button : {header.answerButton(), header.capitalButton()}) {
    EXPECT_EQ(button->viewWithTag(1)->frame(), (gfx::Rect{21.25, 8, 25, 25}));
    EXPECT_EQ(button->viewWithTag(2)->frame(), (gfx::Rect{0, 33, 67.5, 25}));
  }
  // Null data is enough to narrow the header, so the frames can be tested without an answer from
  // the server.
  header.showHomeHotViewWithData(nullptr);
  // Narrowed: 125 - 13.5 = 111.5 for the first column, 125 - 18.5 = 106.5 for the second, 250 - 27
  // = 223 for the first button. The buttons keep their width of 67.5 and only move.
  EXPECT_EQ(frameOf("home-index-sh"), (gfx::Rect{0, 0, 111.5, 60}));
  EXPECT_EQ(frameOf("home-index-cy"), (gfx::Rect{111.5, 0, 106.5, 60}));
  EXPECT_EQ(frameOf("home-news"), (gfx::Rect{223, 0, 67.5, 60}));
  EXPECT_EQ(frameOf("home-capital"), (gfx::Rect{290.5, 0, 67.5, 60}));
  header.hideHomeHotView();
  EXPECT_EQ(frameOf("home-capital"), (gfx::Rect{307.5, 0, 67.5, 60}));

  auto& bar = *header.barView();
  auto barFrame = [&](const char* id) { return bar.viewWithIdentifier(id)->frame(); };
  // Edit and cancel share one rectangle, a quarter of the bar's 375 points; which of them can be
  // used depends on the sort.
  EXPECT_EQ(barFrame("home-bar-edit"), (gfx::Rect{0, 0, 93.75, 36}));
  EXPECT_EQ(barFrame("home-bar-cancel"), (gfx::Rect{0, 0, 93.75, 36}));
  EXPECT_EQ(barFrame("home-bar-price"), (gfx::Rect{193.75, 0, 80, 36}));
  EXPECT_EQ(barFrame("home-bar-change"), (gfx::Rect{275, 0, 100, 36}));
  EXPECT_EQ(bar.editLabel()->frame(), (gfx::Rect{33, 0, 40, 36}));
  EXPECT_EQ(bar.cancelSortLabel()->frame(), (gfx::Rect{23, 0, 80, 36}));
  EXPECT_EQ(bar.cancelSortImageView()->frame(), (gfx::Rect{5, 10, 15, 15}));
  EXPECT_EQ(bar.newPriceLabel()->frame(), (gfx::Rect{193.75, 0, 40, 36}));
  EXPECT_EQ(bar.zdLabel()->frame(), (gfx::Rect{275, 0, 60, 36}));
  // The triangles stand 5 points behind their title: 193.75 + 40 + 5 = 238.75 for the price, 275 +
  // 60 + 5 = 340 for the change.
  EXPECT_EQ(bar.upNewPriceImageView()->frame(), (gfx::Rect{238.75, 13, 8.5, 4}));
  EXPECT_EQ(bar.downNewPriceImageView()->frame(), (gfx::Rect{238.75, 19.5, 8.5, 4}));
  EXPECT_EQ(bar.upZDImageView()->frame(), (gfx::Rect{340, 13, 8.5, 4}));
  EXPECT_EQ(bar.downZDImageView()->frame(), (gfx::Rect{340, 19.5, 8.5, 4}));
  EXPECT_FALSE(bar.upNewPriceImageView()->triangleUp()) << "the upper triangle points up";
  EXPECT_TRUE(bar.downNewPriceImageView()->triangleUp());
}

// Makes anchors from pairs of name and period. They get no topic, link or avatar, so a test that
// needs one sets it itself, and the others see how a bare anchor is treated.
std::vector<OwnerInfoPtr> owners(const std::vector<std::pair<std::string, int32_t>>& list) {
  std::vector<OwnerInfoPtr> out;
  for (const auto& [name, period] : list) {
    auto o = std::make_shared<OwnerInfo>();
    o->setOwnerName(name);
    o->setOwnerPeriod(period);
    out.push_back(o);
  }
  return out;
}

TEST_F(HomeViewsTest, HotBarRowsRotationAndStates) {
  auto bar = std::make_shared<CMHomeHotView>(gfx::Rect{0, 510, 383, 44});
  // Seven anchors build five rows; a fifth "更多" row never rotates.
  bar->resetSubviewsWithData(owners({{"a", 0}, {"b", 7500}, {"c", 500}, {"d", 3000}, {"更多", 3000}, {"f", 3000}, {"g", 1}}));
  // Two of the seven anchors get no row, so the list of rows may be shorter than the data.
  EXPECT_EQ(bar->itemCelViews().size(), 5u);
  EXPECT_TRUE(bar->containMore());
  // Row 4 is the "更多" row, so the rotation wraps to 0 in its place; row 3 is an ordinary one and
  // keeps its index.
  EXPECT_EQ(bar->normalIndex(4), 0u);
  EXPECT_EQ(bar->normalIndex(3), 3u);
  // A period of 0 falls back to 3 seconds. Others are turned from thousandths into whole seconds,
  // cutting the rest: 7500 gives 7 and 500 gives 0.
  EXPECT_DOUBLE_EQ(bar->delayOfRow(0), 3);
  EXPECT_DOUBLE_EQ(bar->delayOfRow(1), 7);
  EXPECT_DOUBLE_EQ(bar->delayOfRow(2), 0);
  // A single anchor: no rotation, the arrow hidden, the settings button at y 5.
  bar->resetSubviewsWithData(owners({{"a", 3000}}));
  EXPECT_FALSE(bar->isRunning());
  EXPECT_TRUE(bar->rShrinkBtn()->isHidden());
  EXPECT_FALSE(bar->settingBtn()->isHidden());
  EXPECT_DOUBLE_EQ(bar->settingBtn()->frame().y(), 5);
  // A drag of 15 springs back, one of 25 pushes it aside; the handle brings it back.
  ui::test::Driver driver;
  bar->dragBy(15, true);
  // The bar moves to its resting place over time, so the clock must run on before type and frame
  // are read; the same holds after every drag and click below.
  driver.advance(1);
  EXPECT_EQ(bar->type(), 0);
  EXPECT_DOUBLE_EQ(bar->frame().x(), 0);
  bar->dragBy(25, true);
  driver.advance(1);
  EXPECT_EQ(bar->type(), 1);
  // Pushed aside, the bar leaves just its handle on the 375-point screen.
  EXPECT_DOUBLE_EQ(bar->frame().x(), 375 - CMHomeHotView::kHandleWidth);
  bar->lShrinkButtonClick();
  driver.advance(1);
  EXPECT_EQ(bar->type(), 0);
  EXPECT_DOUBLE_EQ(bar->frame().x(), 0);
  // Opening three rows grows the bar upwards by 88.
  bar->resetSubviewsWithData(owners({{"a", 3000}, {"b", 3000}, {"c", 3000}}));
  // Read before the click, because the bar's bottom edge has to stay put: three rows of 44 make
  // 132, 88 more than the closed bar, and the top must rise by exactly that.
  const double top = bar->frame().y();
  bar->rShrinkButtonClick();
  driver.advance(1);
  EXPECT_EQ(bar->type(), 2);
  EXPECT_DOUBLE_EQ(bar->frame().height(), 132);
  EXPECT_DOUBLE_EQ(bar->frame().y(), top - 88);
  bar->rShrinkButtonClick();
  driver.advance(1);
  EXPECT_EQ(bar->type(), 0);
  EXPECT_DOUBLE_EQ(bar->frame().height(), 44);
  // A row tap records 20267 with the owner's name and opens a link only when there is one.
  std::vector<std::string> codes;
  std::vector<std::string> links;
  HomeViewServices services;
  // Keeps only the row operation, so that other codes recorded on the way cannot upset the
  // comparison.
  services.recordOperationCode = [&](int64_t id, const std::string& code) {
    if (id == CMHomeHotView::kRowOperation) codes.push_back(code);
  };
  services.openLink = [&](const std::string& url) { links.push_back(url); };
  HomeViewServices::setShared(services);
  bar->itemCelViews()[0]->tapAction();
  HomeViewServices::setShared({});
  EXPECT_EQ(codes, std::vector<std::string>{"a"});
  EXPECT_TRUE(links.empty());
}

// Compares two pictures pixel by pixel. Null pictures count as different even from each other, so
// a picture missing on both sides cannot pass as a match. The sizes are compared first, which
// keeps the loops inside both pictures.
bool samePixels(const gfx::Image& a, const gfx::Image& b) {
  if (a.isNull() || b.isNull() || a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight())
    return false;
  for (int y = 0; y < a.pixelHeight(); ++y)
    for (int x = 0; x < a.pixelWidth(); ++x)
      if (a.pixelARGB(x, y) != b.pixelARGB(x, y)) return false;
  return true;
}

// The bar as the home page places it on a 375 x 667 screen, in a window.
struct HotBarInWindow {
  HotBarInWindow() {
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    // The y works out to 510, the value the windowless tests write directly. The bar is 8 points
    // wider than the screen.
    bar = std::make_shared<CMHomeHotView>(gfx::Rect{0, 667 - 44 - 20 - 49 - 44, 375 + 8, 44});
    window->addSubview(bar);
  }
  // The window was made key and visible; it is hidden again so that it does not stay on screen for
  // the next test.
  ~HotBarInWindow() { window->setHidden(true); }
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<CMHomeHotView> bar;
};

TEST_F(HomeViewsTest, HotBarRowFramesAndAvatarAt375) {
  HotBarInWindow w;
  auto list = owners({{"主播甲", 3000}, {"主播乙", 3000}});
  list[0]->setTopic("今日大盘");
  w.bar->resetSubviewsWithData(list);
  const auto& row = w.bar->itemCelViews()[0];
  // The row is as wide as the bar, 383, and so reaches past the screen. The title is therefore
  // measured from the screen's 375 points: 375 - 130 - 40 leaves it 205.
  EXPECT_EQ(row->frame(), (gfx::Rect{0, 0, 383, 44}));
  // The title stops 40 short of the screen's side, where the arrow sits.
  EXPECT_EQ(row->titleLabel()->frame(), (gfx::Rect{130, 0, 375 - 130 - 40, 44}));
  EXPECT_EQ(row->imgView()->frame(), (gfx::Rect{19, 4, 36, 36}));
  EXPECT_EQ(row->nameLabel()->frame(), (gfx::Rect{62, 4, 55, 36}));
  // An anchor without an avatar address shows the default avatar.
  EXPECT_TRUE(samePixels(row->imgView()->image(), home::image("rb_defaultAvator.png")));
}

TEST_F(HomeViewsTest, HotBarHandleTakesTapsTenPointsRightOfIt) {
  HotBarInWindow w;
  w.bar->resetSubviewsWithData(owners({{"a", 3000}, {"b", 3000}, {"c", 3000}}));
  ui::test::Driver driver;
  // Ten points right of the handle still push the bar aside (not the row under the finger).
  std::vector<std::string> codes;
  HomeViewServices services;
  services.recordOperationCode = [&](int64_t, const std::string& code) { codes.push_back(code); };
  HomeViewServices::setShared(services);
  // Eight points beyond the handle is within its ten-point margin, and 22 is the middle of the
  // 44-point row. Seen by its frame alone, this point belongs to the row.
  ASSERT_TRUE(driver.tapAt(*w.bar, {CMHomeHotView::kHandleWidth + 8, 22}));
  driver.advance(1);
  HomeViewServices::setShared({});
  EXPECT_EQ(w.bar->type(), 1);
  // A tap taken by the row would have recorded a code, so the empty list shows that the handle got
  // it.
  EXPECT_TRUE(codes.empty());
  ASSERT_TRUE(driver.tap(*w.bar->lShrinkBtn()));
  driver.advance(1);
  EXPECT_EQ(w.bar->type(), 0);
}

TEST_F(HomeViewsTest, HotBarHandleCaptionShowsBothCharacters) {
  HotBarInWindow w;
  std::shared_ptr<ui::Label> caption;
  for (const auto& v : w.bar->lShrinkBtn()->subviews())
    if (auto l = std::dynamic_pointer_cast<ui::Label>(v)) caption = l;
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->text(), "映台");
  // Two characters on two lines: the caption is set upright, one character above the other, and
  // needs the height checked next.
  EXPECT_EQ(caption->numberOfLines(), 2);
  // Both lines fit: the caption is not cut down to an ellipsis.
  EXPECT_GE(caption->frame().height(), 2 * caption->font().lineHeight());
  EXPECT_LE(caption->frame().maxY(), CMHomeHotView::kRowHeight);
  EXPECT_GE(caption->frame().y(), 14);  // below the arrow
}

TEST_F(HomeViewsTest, HotBarArrowTurnsAsTheListStartsToMove) {
  HotBarInWindow w;
  w.bar->resetSubviewsWithData(owners({{"a", 3000}, {"b", 3000}, {"c", 3000}}));
  ui::test::Driver driver;
  const gfx::Color tint = home::themeColor(3307, gfx::Color::white());
  ASSERT_TRUE(driver.tap(*w.bar->rShrinkBtn()));
  // Checked before the clock is advanced: the arrow must have turned already when the movement
  // begins, not when it is over.
  EXPECT_TRUE(samePixels(w.bar->rShrinkBtn()->imageForState(ui::ControlState::Normal),
                         home::tinted("home_shrinkup.png", tint)));
  driver.advance(1);
  // The second tap is meant to close an open list, so the test has to be sure that the opening has
  // finished.
  ASSERT_EQ(w.bar->type(), 2);
  ASSERT_TRUE(driver.tap(*w.bar->rShrinkBtn()));
  EXPECT_TRUE(samePixels(w.bar->rShrinkBtn()->imageForState(ui::ControlState::Normal),
                         home::tinted("home_shrinkdown.png", tint)));
  driver.advance(1);
  EXPECT_EQ(w.bar->type(), 0);
}

TEST_F(HomeViewsTest, HotBarLogsTheEndOfADragAsAnError) {
  auto bar = std::make_shared<CMHomeHotView>(gfx::Rect{0, 510, 383, 44});
  bar->resetSubviewsWithData(owners({{"a", 3000}, {"b", 3000}}));
  std::vector<std::string> blocks;
  CMLogSetSink([&](std::string_view block) { blocks.emplace_back(block); });
  const int64_t level = CMLogGetLevel();
  // Lowered so that the message is not filtered out. Level and sink belong to the whole process
  // and are put back straight after the drag, before `blocks` goes away.
  CMLogSetLevel(CMLogLevelDebug);
  bar->dragBy(25, true);
  CMLogSetLevel(level);
  CMLogSetSink(nullptr);
  auto it = std::find_if(blocks.begin(), blocks.end(),
                         [](const std::string& b) { return b.find("gesture ended 25.0") != std::string::npos; });
  // Stops the test if no message was found, since the next line reads through the iterator.
  ASSERT_NE(it, blocks.end());
  EXPECT_NE(it->find("[ERROR]"), std::string::npos) << *it;
}

TEST_F(HomeViewsTest, NewsCellShowsTitleAndCounts) {
  CMHomeNewsCell cell(ui::TableViewCellStyle::Default, "news");
  auto news = std::make_shared<YDGCDetailNewsData>();
  news->setTitle(fnd::Value("早盘观察"));
  news->setRecoverc(fnd::Value("12"));
  news->setBrowsec(fnd::Value("340"));
  cell.setData(news);
  EXPECT_EQ(cell.titleLabel()->text(), "早盘观察");
  EXPECT_EQ(cell.replayLabel()->text(), "回复：12");
  EXPECT_EQ(cell.browserLabel()->text(), "浏览：340");
  // Data without counts must clear the old numbers from the cell and leave the bare captions, not
  // the "12" and "340" of the previous item.
  cell.setData(std::make_shared<YDGCDetailNewsData>());
  EXPECT_EQ(cell.replayLabel()->text(), "回复：");
  EXPECT_EQ(cell.browserLabel()->text(), "浏览：");
}

}  // namespace HomeViews_test
}  // namespace yrk
