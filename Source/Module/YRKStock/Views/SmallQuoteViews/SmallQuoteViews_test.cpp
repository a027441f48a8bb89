// The small quote views: what each paints for its values (texts, places, fonts, colours), the
// board's tap, values set from other threads, and the gallery of all five in both themes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CMCapitalView.h"
#include "CMCellTitleView.h"
#include "CMMinuteFinanceView.h"
#include "CMRiseFallView.h"
#include "CMStockBoard.h"
#include "Foundation/Clock.h"
#include "Foundation/Device.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKListItemColor.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace SmallQuoteViews_test {

using quillon::gallery::themeColor;

// Sets the screen and device for one test and puts them back when it goes out of scope, including
// when an ASSERT returns early. Both are process-wide, so a leftover value would change the layout
// in later tests.
class ScreenAndDevice {
 public:
  // The initialisers read the old metrics before the body replaces them; reading them after
  // setMetrics would save the test's own values.
  explicit ScreenAndDevice(const char* machine = "iPhone6,2", double width = 375)
      : saved_(ui::Screen::main().bounds().size), scale_(ui::Screen::main().scale()) {
    fnd::Device::current().setProfile(fnd::DeviceProfile::forMachine(machine));
    ui::Screen::setMetrics({width, 667}, 2);
  }
  ~ScreenAndDevice() {
    ui::Screen::setMetrics(saved_, scale_);
    fnd::Device::current().reset();
  }

 private:
  gfx::Size saved_;
  double scale_;
};

std::shared_ptr<ITEM> item(const std::string& text, YRKListItemColor color) {
  auto i = std::make_shared<ITEM>();
  i->m_title = text;
  i->m_cr = color;
  return i;
}

// Name, price, change percentage, change, as the index board fills a row.
CMStockBoard::Items indexRow(const std::string& name = "上证指数") {
  return {item(name, YRKListItemColor::theme(12)), item("3250.12", YRKListItemColor::theme(402)),
          item("+1.25%", YRKListItemColor::theme(402)), item("+40.15", YRKListItemColor::theme(402))};
}

// Keeps the order of painting, so comparing against a list checks the sequence as well as the
// words.
std::vector<std::string> textsOf(const CMSmallQuoteTexts& texts) {
  std::vector<std::string> out;
  for (const auto& t : texts) out.push_back(t.text);
  return out;
}

TEST(CMStockBoard, EachStyleWritesItsLinesAtTheirPlaces) {
  ScreenAndDevice device("iPhone6,2", 375);
  // Comes to 107, the column width textsForBounds derives from the screen set one line above.
  const double w = 375.0 / 3 - 18;
  struct Line {
    std::string text;
    double y, h, size;
  };
  struct Case {
    int64_t style;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {1, {{"上证指数", 8, 15.25, 14}, {"+1.25%", 31.25, 7.25, 16}}},
      {2, {{"上证指数", 8, 15.25, 14}, {"3250.12", 31.25, 7.25, 16}}},
      // Style 3 on a plain model: name 15, value 16, small 13; the third line is centred on the
      // tile's height (100 here): (100 - 93) / 2 + 62.5.
      {3, {{"上证指数", 8, 36, 15}, {"3250.12", 43, 20.5, 16}, {"+40.15 +1.25%", 66, 15, 13}}},
      {4, {{"上证指数", 8, 35, 14}, {"3250.12", 43, 20.5, 16}, {"+1.25%", 63.5, 18, 12}}},
      {5, {}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // The board has no superview here, so the tag offset is 0 and the y values in the table are
    // the plain ones.
    auto board = CMStockBoard::create({0, 0, 125, 100}, indexRow(), c.style);
    const CMSmallQuoteTexts texts = board->textsForBounds(board->bounds());
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(texts.size(), c.lines.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, c.lines[i].text);
      EXPECT_EQ(texts[i].rect, (gfx::Rect{3, c.lines[i].y, w, c.lines[i].h}));
      EXPECT_EQ(texts[i].font.pointSize(), c.lines[i].size);
      EXPECT_EQ(texts[i].alignment, gfx::TextAlignment::Center);
      EXPECT_EQ(texts[i].placement, CMSmallQuoteTextPlacement::CentredLines);
    }
    // Styles 5 and 0 produce an empty list, so there is nothing to index. In the other cases the
    // second text is a price or a change figure, and indexRow gives all of those theme 402.
    if (!texts.empty()) {
      EXPECT_EQ(texts[0].color, themeColor(12));
      EXPECT_EQ(texts[1].color, themeColor(402));
    }
  }
}

TEST(CMStockBoard, MissingItemsAndTheSuperviewsTag) {
  ScreenAndDevice device;
  // Fewer than four items: nothing.
  auto three = CMStockBoard::create({0, 0, 125, 100},
                                    {item("a", YRKListItemColor::theme(12)), item("1", YRKListItemColor::theme(402)),
                                     item("2", YRKListItemColor::theme(402))},
                                    4);
  EXPECT_TRUE(three->textsForBounds(three->bounds()).empty());

  // A missing second line ends styles 1 and 2; style 4 skips a missing item and goes on; style 3
  // drops its third line without the change.
  CMStockBoard::Items row = indexRow();
  // Index 2 is the percentage, which style 1 uses as its second line, so the name alone remains.
  row[2] = nullptr;
  auto board = CMStockBoard::create({0, 0, 125, 100}, row, 1);
  EXPECT_EQ(textsOf(board->textsForBounds(board->bounds())), (std::vector<std::string>{"上证指数"}));
  row = indexRow();
  // Without the price, style 4 still writes the percentage, because its items are tested
  // independently.
  row[1] = nullptr;
  board->setFrameItemStyle({0, 0, 125, 100}, row, 4);
  EXPECT_EQ(textsOf(board->textsForBounds(board->bounds())), (std::vector<std::string>{"上证指数", "+1.25%"}));
  row = indexRow();
  row[3] = std::make_shared<ITEM>();  // an item without text
  board->setFrameItemStyle({0, 0, 125, 100}, row, 3);
  EXPECT_EQ(textsOf(board->textsForBounds(board->bounds())), (std::vector<std::string>{"上证指数", "3250.12"}));

  // The row's tag moves every line down.
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 100});
  // The tag is read from the superview when the texts are built, so it takes effect once the board
  // has been added; 12 moves the price line from 43 to 55.
  line->setTag(12);
  board->setFrameItemStyle({0, 0, 125, 100}, indexRow(), 4);
  line->addSubview(board);
  EXPECT_EQ(board->textsForBounds(board->bounds())[1].rect.minY(), 12 + 43);
}

TEST(CMStockBoard, FontsFollowTheDeviceAndALongNameShrinksInStyleThree) {
  EXPECT_EQ(CMStockBoard::fontSizesForDevice("iPhone7,1").name, 17);
  EXPECT_EQ(CMStockBoard::fontSizesForDevice("iPhone7,2").value, 19);
  EXPECT_EQ(CMStockBoard::fontSizesForDevice("iPhone9,9").small, 13);

  // The machine selects the sizes 17, 20 and 15; the 414-point width gives a text column of 414 /
  // 3 - 18 = 120.
  ScreenAndDevice device("iPhone7,1", 414);
  auto board = CMStockBoard::create({0, 0, 120, 100}, indexRow("创业"), 3);
  auto texts = board->textsForBounds(board->bounds());
  EXPECT_EQ(texts[0].font.pointSize(), 17);
  EXPECT_EQ(texts[1].font.pointSize(), 20);
  EXPECT_EQ(texts[2].font.pointSize(), 15);
  // The third line's height is the small size plus 2, so 15 + 2 = 17.
  EXPECT_EQ(texts[2].rect.height(), 17);
  // Twelve full-width characters at 17 points need roughly 204 points, more than the tile's 120
  // and less than twice that, so the name wraps to two lines.
  board->setFrameItemStyle({0, 0, 120, 100}, indexRow("中证全指信息技术指数成份"), 3);
  texts = board->textsForBounds(board->bounds());
  EXPECT_EQ(texts[0].font.pointSize(), 14) << "a name of two lines is set 3 points smaller";
}

// Records the code of the reported tile, which shows both that a tap arrived and which tile it
// came from.
class BoardTaps : public CMStockBoardDelegate {
 public:
  void stockBoardClicked(CMStockBoard& board) override { codes.push_back(board.code()); }
  std::vector<std::string> codes;
};

TEST(CMStockBoard, ATapReportsTheTile) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto board = CMStockBoard::create({10, 10, 125, 100}, indexRow(), 4);
  board->setCode("SH000001");
  window->addSubview(board);
  ASSERT_TRUE(driver.tap(*board)) << "without a delegate a tap does nothing";
  // The board keeps a weak reference, so this local is what keeps the delegate alive through the
  // second tap.
  auto taps = std::make_shared<BoardTaps>();
  board->setDelegate(taps);
  ASSERT_TRUE(driver.tap(*board));
  // A single entry also shows that the first tap, made before the delegate was set, was dropped
  // and not delivered late.
  EXPECT_EQ(taps->codes, (std::vector<std::string>{"SH000001"}));
  EXPECT_EQ(board->tapRecognizer()->delegate().get(), board.get());
  // The window is released and the registry reset before the queue is drained, all while the clock
  // and the driver still exist.
  window.reset();
  ui::WindowRegistry::shared().reset();
  driver.runUntilIdle();
}

TEST(CMRiseFallView, CountsInTheirCellsAndSetFromAnyThread) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  auto shown = std::make_shared<CMRiseFallView>(gfx::Rect{0, 0, 300, 30});
  CMRiseFallView& view = *shown;
  auto texts = view.textsForBounds(view.bounds());
  // Before the first set the counts are 0 and are written as such, with no placeholder.
  EXPECT_EQ(textsOf(texts), (std::vector<std::string>{"上涨", "0家", "平盘", "0家", "下跌", "0家"}));

  // join() makes sure the counts are stored before the main thread goes on; runUntilIdle then
  // carries out the redraw that was queued from the other thread.
  std::thread([&] { view.setRiseFlatFall(812, 95, 1203); }).join();
  driver.runUntilIdle();
  texts = view.textsForBounds(view.bounds());
  EXPECT_EQ(textsOf(texts), (std::vector<std::string>{"上涨", "812家", "平盘", "95家", "下跌", "1203家"}));
  const uint64_t countColors[3] = {402, 412, 408};
  for (size_t i = 0; i < 3; ++i) {
    // A width of 300 divides into thirds of 100, so the cells start at 5, 105 and 205.
    const gfx::Rect cell{i * 100.0 + 5, 0, 90, 30};
    // Labels sit at even indices and counts at odd ones, so cell i owns the texts 2i and 2i + 1.
    EXPECT_EQ(texts[2 * i].rect, cell);
    EXPECT_EQ(texts[2 * i].alignment, gfx::TextAlignment::Left);
    EXPECT_EQ(texts[2 * i].color, themeColor(40305));
    EXPECT_EQ(texts[2 * i + 1].rect, cell);
    EXPECT_EQ(texts[2 * i + 1].alignment, gfx::TextAlignment::Right);
    EXPECT_EQ(texts[2 * i + 1].color, themeColor(countColors[i]));
    EXPECT_EQ(texts[2 * i + 1].font.pointSize(), 11);
  }
}

// A packed flow (expanded 32-bit integer) for a small signed value.
int32_t packed(int32_t value) { return value >= 0 ? value : int32_t((1u << 30) - uint32_t(-value)); }

// Flows count in units of 10,000: 5000 - 1800 leaves 3200, written "3200万", while 1200 - 31200
// leaves -30000, written "3.00亿". The sign is not printed; the label and the colour carry the
// direction.
TEST(CMCapitalView, NetFlowLabelValueAndColour) {
  struct Case {
    const char* name;
    int32_t in, out;
    std::string label, value;
    uint64_t valueColor;
  };
  const Case cases[] = {
      {"inflow", 5000, 1800, CMCapitalView::kInflowLabel, "3200万", 402},
      {"outflow", 1200, 31200, CMCapitalView::kOutflowLabel, "3.00亿", 408},
      {"equal flows read as an inflow of nothing", 700, 700, CMCapitalView::kInflowLabel, "--", 402},
      // Negative packed values decode before the difference: -5 - 3 = -8 (a net outflow of 80,000).
      {"negative packed inflow", packed(-5), 3, CMCapitalView::kOutflowLabel, "8.00万", 408},
      // Scale code 01: the mantissa 1 stands for 16.
      {"scaled packed value", int32_t(0x40000001), 0, CMCapitalView::kInflowLabel, "16.00万", 402},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto shown = std::make_shared<CMCapitalView>(gfx::Rect{0, 0, 320, 30});
    CMCapitalView& view = *shown;
    view.setCapitalInCapitalOut(c.in, c.out);
    const auto texts = view.textsForBounds(view.bounds());
    // Guards the indexing of label and value below.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, c.label);
    EXPECT_EQ(texts[1].text, c.value);
    EXPECT_EQ(texts[0].color, themeColor(40305));
    EXPECT_EQ(texts[1].color, themeColor(c.valueColor));
    // The pair is centred: as much room on the left of the label as on the right of the value.
    EXPECT_NEAR(texts[0].rect.minX(), 320 - texts[1].rect.maxX(), 1e-9);
    // The value begins exactly where the label ends, so the two are centred as one block.
    EXPECT_EQ(texts[1].rect.minX(), texts[0].rect.maxX());
  }
  auto view = std::make_shared<CMCapitalView>();
  // The getter returns the decoded number and not the packed one passed in.
  view->setCapitalInCapitalOut(packed(-5), 3);
  EXPECT_EQ(view->capitalIn(), -5);
}

// One set of figures serves all the types, so the same field can be seen in different units: total
// 2345 reads "2345亿" in type 1 and "2345万" in type 0.
std::shared_ptr<YRKDrawingGradingFundDetailModel> financeModel() {
  auto m = std::make_shared<YRKDrawingGradingFundDetailModel>();
  m->setPrecesion(2);
  m->setOpen(10.5f);
  m->setLastClose(10.2f);
  m->setTurnover(123400);
  m->setVolume(2500000);
  m->setTotal(2345);
  m->setCirculation(18000);
  // Together with the volume this yields the turnover rate: 2,500,000 / 500,000,000 is the "0.50%"
  // expected in type 0.
  m->setCirculationVolume(500000000);
  m->setPremium(3.456f);
  m->setImpliedIncome(5.5f);
  m->setPriceLever(1.234f);
  return m;
}

TEST(CMMinuteFinanceView, FiguresByType) {
  struct Case {
    int32_t type;
    std::vector<std::string> texts;  // label, value, ... in reading order
    std::vector<uint64_t> valueColors;
    double secondColumnX, width;
  };
  // At 248 wide the second column starts at 106 + 13 = 119 for type 1, 110 + 13 = 123 for type 2
  // and 100 + 13 = 113 for the rest, and the column is wide enough for each type to reach its full
  // cell width of 100, 110 or 90.
  const double W = 248;
  const Case cases[] = {
      {1,
       {"成交额:", "12.34亿", "市值:", "2345亿", "成交量:", "250.0万", "流通:", "1.80万亿"},
       {40102, 40102, 40102, 40102},
       (W - 36) / 2 + 13,
       100},
      {2,
       {"今开:", "10.50", "成交额:", "12.34亿", "昨收:", "10.20", "成交量:", "250.0万"},
       {402, 412, 412, 412},
       (W - 28) / 2 + 13,
       110},
      {3,
       {"金额:", "12.34亿", "总溢:", "3.46%", "隐收:", "5.50%", "杠杆:", "1.234"},
       {40102, 40102, 40102, 40102},
       (W - 48) / 2 + 13,
       90},
      {0,
       {"市值:", "2345万", "流通:", "1.80亿", "总手:", "250.0万", "换手:", "0.50%"},
       {40102, 40102, 40103, 40103},
       (W - 48) / 2 + 13,
       90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto shown = std::make_shared<CMMinuteFinanceView>(gfx::Rect{0, 0, W, 40});
    CMMinuteFinanceView& view = *shown;
    // Fixing the class keeps the font sizes independent of the device profile in force; 3 is
    // outside the small classes 1 and 2.
    view.setDeviceClass(3);
    view.setType(c.type);
    view.setContentData(financeModel());
    const auto texts = view.textsForBounds(view.bounds());
    EXPECT_EQ(textsOf(texts), c.texts);
    // i counts cells in reading order: even ones are in the left column, the first two in the top
    // row, and the height of 40 makes each row 20 high.
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(texts[2 * i].color, themeColor(40101));
      // In type 2 the open of 10.5 is above the previous close of 10.2, which is why its first
      // value expects 402.
      EXPECT_EQ(texts[2 * i + 1].color, themeColor(c.valueColors[i]));
      const gfx::Rect cell{i % 2 == 0 ? 3 : c.secondColumnX, i < 2 ? 0.0 : 20.0, c.width, 20};
      EXPECT_EQ(texts[2 * i].rect, cell);
      EXPECT_EQ(texts[2 * i + 1].rect, cell);
    }
    EXPECT_EQ(texts[0].font.pointSize(), c.type == 1 ? 13 : 14);
    EXPECT_EQ(view.imgView()->isHidden(), c.type == 2) << "only type 2 hides the arrow";
  }
}

TEST(CMMinuteFinanceView, NoDataSmallDevicesAndTheArrow) {
  auto shown = std::make_shared<CMMinuteFinanceView>(gfx::Rect{0, 0, 200, 40});
  CMMinuteFinanceView& view = *shown;
  // Class 2 brings the font down to 12, where type 2 would otherwise use 14.
  view.setDeviceClass(2);
  view.setType(2);
  auto texts = view.textsForBounds(view.bounds());
  EXPECT_EQ(textsOf(texts), (std::vector<std::string>{"今开:", "--", "成交额:", "--", "昨收:", "--", "成交量:", "--"}));
  EXPECT_EQ(texts[1].color, themeColor(15)) << "the open of no data is flat";
  EXPECT_EQ(texts[0].font.pointSize(), 12);
  view.setType(3);
  // Index 3 is the value of the second cell, a percentage when there is data; without data the "%"
  // is left off too.
  EXPECT_EQ(textsOf(view.textsForBounds(view.bounds()))[3], "--");

  // The arrow sits 5 points from the right edge, vertically centred, after every frame change.
  const gfx::Size s = view.imgView()->frame().size;
  ASSERT_GT(s.width, 0);
  // The new origin of 20, 30 must not show up in the arrow's frame, which is in the button's own
  // coordinates.
  view.setFrame({20, 30, 300, 60});
  EXPECT_EQ(view.imgView()->frame(), (gfx::Rect{300 - 5 - s.width, (60 - s.height) / 2, s.width, s.height}));
  // Type 2 hid the arrow earlier in this test; switching to type 3 has to bring it back.
  EXPECT_FALSE(view.imgView()->isHidden());
}

TEST(CMCellTitleView, StripNumberAndTitle) {
  CMCellTitleView view({0, 0, 320, 27});
  view.resetImageTitleStrNumStr("digitalBG.png", "主营构成", "3");
  // The strip covers the whole view, while the number and the title have fixed places on it; the
  // title starts at 20 and is as wide as the view.
  EXPECT_EQ(view.labelBGView()->frame(), (gfx::Rect{0, 0, 320, 27}));
  EXPECT_EQ(view.labelBGView()->backgroundColor(), gfx::Color::fromRGB(47, 50, 54));
  EXPECT_EQ(view.titleNumLabel()->frame(), (gfx::Rect{5, 4, 20, 20}));
  EXPECT_EQ(view.titleNumLabel()->text(), "3");
  EXPECT_EQ(view.titleNumLabel()->font().pointSize(), 15);
  EXPECT_EQ(view.titleLabel()->frame(), (gfx::Rect{20, 2, 320, 25}));
  EXPECT_EQ(view.titleLabel()->text(), "主营构成");
  EXPECT_EQ(view.titleLabel()->textColor(), gfx::Color::white());
}

// The five views as the pages place them.
ui::ViewPtr galleryViews(const gfx::Rect& bounds) {
  auto page = std::make_shared<ui::View>(bounds);
  const double W = bounds.width();
  const auto rise = YRKListItemColor::theme(402), fall = YRKListItemColor::theme(408);
  // Two rising indices and one falling one put both figure colours into the same row.
  const CMStockBoard::Items rows[3] = {indexRow(),
                                       {item("深证成指", YRKListItemColor::theme(12)), item("10512.36", fall),
                                        item("-0.82%", fall), item("-86.90", fall)},
                                       {item("创业板指", YRKListItemColor::theme(12)), item("2105.77", rise),
                                        item("+2.03%", rise), item("+41.92", rise)}};
  double y = 10;
  for (int64_t style : {3, 4}) {
    auto line = std::make_shared<ui::View>(gfx::Rect{0, y, W, 95});
    // Tiles are placed by thirds of the page, at x 0, 125 and 250 for a width of 375.
    for (int i = 0; i < 3; ++i) line->addSubview(CMStockBoard::create({W / 3 * i, 0, W / 3, 95}, rows[i], style));
    page->addSubview(line);
    y += 100;
  }
  auto riseFall = std::make_shared<CMRiseFallView>(gfx::Rect{0, y, W, 30});
  riseFall->setRiseFlatFall(812, 95, 1203);
  page->addSubview(riseFall);
  y += 40;
  auto capital = std::make_shared<CMCapitalView>(gfx::Rect{0, y, W, 30});
  // A net of 215600 - 187300 = 28300 shows the inflow form; the strip after it nets 12000 - 31200
  // = -19200 and shows the outflow form.
  capital->setCapitalInCapitalOut(215600, 187300);
  page->addSubview(capital);
  y += 40;
  auto outflow = std::make_shared<CMCapitalView>(gfx::Rect{0, y, W, 30});
  outflow->setCapitalInCapitalOut(12000, 31200);
  page->addSubview(outflow);
  y += 40;
  // 0 stands for the layout used by any type other than 1, 2 and 3. A grid is 44 high and y
  // advances by 52, which leaves a gap of 8.
  for (int32_t type : {1, 2, 3, 0}) {
    auto finance = std::make_shared<CMMinuteFinanceView>(gfx::Rect{10, y, W - 20, 44});
    finance->setDeviceClass(3);
    finance->setType(type);
    finance->setContentData(financeModel());
    page->addSubview(finance);
    y += 52;
  }
  auto title = std::make_shared<CMCellTitleView>(gfx::Rect{0, y, W, 27});
  title->resetImageTitleStrNumStr("digitalBG.png", "主营构成", "1");
  page->addSubview(title);
  return page;
}

QUILLON_GALLERY_PAGE_SIZED(SmallQuoteViews, BoardsStripsAndGrids, 375, 580,
                           quillon::gallery::galleryViewPage(galleryViews));

}  // namespace SmallQuoteViews_test
}  // namespace yrk
