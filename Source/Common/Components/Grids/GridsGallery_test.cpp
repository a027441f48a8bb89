// Gallery pages of the grids family: the quote grid with its frozen header strips, the month
// calendar above a simple number grid, and the pagers (segmented buttons, carousel, loop view)
// with a flex layout of tags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMCarouselView.h"
#include "CMFlexLayoutView.h"
#include "CMGridView.h"
#include "CMLoopView.h"
#include "CMSegementedView.h"
#include "CalendarUnitView.h"
#include "CivilDate.h"
#include "GridView.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Label.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace GridsGallery_test {

using quillon::gallery::themeColor;

// Theme colour ids, resolved through themeColor where they are used. kRise and kFall follow the
// sign of a quote's change; a change of zero falls back to kPlainText.
constexpr uint64_t kHeaderBackground = 205, kHeaderText = 207, kPlainText = 206, kRise = 402, kFall = 408;

// The clear background lets the header strip, ball or panel behind the text show through. Callers
// that pass an empty frame leave the sizing to the view that takes the label in.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Center) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

// ------------------------------------------------------------------------------ quote grid

struct Quote {
  const char* name;
  const char* code;
  // The previous close is not stored; the grid derives it as price minus change. The two must
  // therefore differ, or the percentage would divide by zero.
  double price, change;
};
const Quote kQuotes[] = {
    {"浦发银行", "600000", 10.52, 0.21}, {"白云机场", "600004", 13.87, -0.12}, {"东风汽车", "600006", 5.44, 0.08},
    {"中国国贸", "600007", 20.13, 0.40}, {"首创环保", "600008", 3.02, -0.03}, {"上海机场", "600009", 36.70, 0.95},
    {"包钢股份", "600010", 1.71, 0.00},  {"华能国际", "600011", 7.28, -0.15}, {"皖通高速", "600012", 14.05, 0.33},
    {"华夏银行", "600015", 6.83, 0.05},  {"民生银行", "600016", 3.91, -0.02}, {"日照港", "600017", 2.96, 0.04},
    {"上港集团", "600018", 5.62, -0.07}, {"宝钢股份", "600019", 6.95, 0.11},  {"中原高速", "600020", 4.12, 0.02},
    {"上海电力", "600021", 9.86, -0.31},
};
// A heading's position is the column index that also picks the text of a body cell, so this list
// and the texts array there must keep the same order and length, eight each.
const char* const kColumns[] = {"最新", "涨跌", "涨幅", "昨收", "最高", "最低", "成交量", "换手"};

// snprintf cuts text that would not fit the buffer instead of overrunning it. Zero comes out as
// "0.00", and a falling change keeps its minus sign, as in "-0.12".
std::string fixed2(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

struct QuoteGridSource : CMGridViewDataSource {
  // Asks the grid for a used cell first and creates one only when none is waiting. The style
  // counts only at creation, so one identifier must go with one style. A reused cell can still
  // carry the content of its former place, which is why the callers set text, font and colour
  // again every time.
  CMGridViewCellPtr make(CMGridView& grid, const std::string& id, int32_t style) {
    CMGridViewCellPtr cell = grid.dequeueReusableCellWithIdentifier(id);
    if (!cell) cell = std::make_shared<CMGridViewCell>(style, id);
    return cell;
  }
  uint64_t numberOfRowsInGridView(CMGridView&) override { return std::size(kQuotes); }
  uint64_t numberOfColumnsInGridView(CMGridView&) override { return std::size(kColumns); }
  // At 48 per row and 80 per column, the 16 quotes and 8 headings make a body 768 high and 640
  // wide. The scroll offsets in QuoteGridPage are multiples of these two sizes.
  float cmGridViewHeightForRowAtIndex(CMGridView&, int64_t) override { return 48; }
  float cmGridViewWidthForColumnAtIndex(CMGridView&, int64_t) override { return 80; }
  CMGridViewCellPtr cmGridViewViewForCellAtGridLocationPath(CMGridView& grid, const GridLocationPath& p) override {
    auto cell = make(grid, "body", 0);
    const Quote& q = kQuotes[p.row];
    // For row 0, 10.52 - 0.21 gives a previous close of 10.31, and 0.21 / 10.31 * 100 prints as
    // "2.04%". High, low, volume and turnover are made up from the price and the row number: row 1
    // shows "12731手" and "0.37%".
    const double last = q.price - q.change;
    const std::string texts[] = {fixed2(q.price),
                                 fixed2(q.change),
                                 fixed2(q.change / last * 100) + "%",
                                 fixed2(last),
                                 fixed2(q.price + 0.18),
                                 fixed2(q.price - 0.23),
                                 std::to_string(12000 + 731 * p.row) + "手",
                                 fixed2(0.3 + 0.07 * p.row) + "%"};
    cell->textLabel()->setText(texts[p.column]);
    cell->textLabel()->setFont(gfx::Font::systemFont(15));
    // Only the first three columns (price, change, percentage) take the rise or fall colour. Row
    // 6, with a change of 0.00, stays plain even there.
    const bool priced = p.column <= 2;
    cell->textLabel()->setTextColor(themeColor(!priced ? kPlainText : q.change > 0 ? kRise : q.change < 0 ? kFall : kPlainText));
    return cell;
  }
  std::optional<float> heightForFixedHeaderRowCellInGridView(CMGridView&) override { return 34; }
  CMGridViewCellPtr cmGridViewViewForFixedHeaderRowCellAtColumn(CMGridView& grid, int64_t c) override {
    auto cell = make(grid, "top", 0);
    cell->textLabel()->setText(kColumns[c]);
    cell->textLabel()->setFont(gfx::Font::systemFont(13));
    cell->textLabel()->setTextColor(themeColor(kHeaderText));
    return cell;
  }
  std::optional<float> widthForFixedHeaderColumnCellInGridView(CMGridView&) override { return 105; }
  CMGridViewCellPtr cmGridViewViewForFixedHeaderColumnCellAtRow(CMGridView& grid, int64_t r) override {
    // The left strip has its own identifier because its cells use style 1 and fill a second line
    // with the code. Sharing "body" could hand a cell of one style to the other kind.
    auto cell = make(grid, "left", 1);
    cell->textLabel()->setText(kQuotes[r].name);
    cell->textLabel()->setFont(gfx::Font::systemFont(16));
    cell->textLabel()->setTextColor(themeColor(kPlainText));
    cell->subTextLabel()->setText(kQuotes[r].code);
    cell->subTextLabel()->setTextColor(themeColor(kHeaderText));
    return cell;
  }
  ui::ViewPtr viewForFixedHeaderInGridView(CMGridView&) override {
    // The corner where the two frozen strips meet is an ordinary label with an empty frame, so its
    // size has to come from the grid.
    auto corner = label({}, "名称代码", 13, themeColor(kHeaderText));
    return corner;
  }
};

// One controller serves both quote pages. The flag decides whether the grid stays at its origin or
// is scrolled and touched before it is shown.
class QuoteGridPage : public ui::ViewController {
 public:
  explicit QuoteGridPage(bool scrolled) : scrolled_(scrolled) {}
  void viewDidLoad() override {
    view()->setBackgroundColor(themeColor(19));
    grid_ = std::make_shared<CMGridView>(view()->bounds());
    view()->addSubview(grid_);
    grid_->setGridViewDataSource(source_);
    grid_->setBackgroundColor(themeColor(19));
    grid_->topHeaderView()->setBackgroundColor(themeColor(kHeaderBackground));
    grid_->titleView()->setBackgroundColor(themeColor(kHeaderBackground));
    if (scrolled_) {
      // Scrolls one axis at a time, first sideways by two columns (2 * 80), then down by two rows
      // (2 * 48), so the frozen strips have to follow a move in each direction.
      grid_->setContentOffset({160, 0});
      grid_->setContentOffset({160, 96});
      grid_->layoutIfNeeded();
      // The cell is looked up after the layout pass, once the grid has had the chance to place
      // cells for the new offset. Only the start of a click is sent and no end follows, so the
      // page shows the cell as it looks while touched.
      if (auto cell = grid_->onScreenCells().at("4=3")) grid_->gridViewCellBeginClickAtIndexPath(*cell, nullptr);
    }
  }

 private:
  bool scrolled_;
  std::shared_ptr<QuoteGridSource> source_ = std::make_shared<QuoteGridSource>();
  std::shared_ptr<CMGridView> grid_;
};

// The factory builds a new controller on each call, so the two pages share no grid or data source.
QUILLON_GALLERY_PAGE(GridView, QuoteGrid, [] { return std::make_shared<QuoteGridPage>(false); });
QUILLON_GALLERY_PAGE(GridView, QuoteGridScrolledAndTouched, [] { return std::make_shared<QuoteGridPage>(true); });

// ------------------------------------------------------------------- calendar + simple grid

// A round number ball of a lottery pick: grey ring, filled red when chosen.
class BallCell : public GridCellView {
 public:
  // Numbers below ten get a leading zero, so 3 shows as "03". onDeSelected comes last because it
  // colours text_, which must exist by then; called from the constructor, it runs this class's own
  // version.
  explicit BallCell(int number) {
    text_ = label({}, (number < 10 ? "0" : "") + std::to_string(number), 15, gfx::Color::black());
    text_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    addSubview(text_);
    layer()->setBorderWidth(1);
    onDeSelected();
  }
  void layoutSubviews() override {
    text_->setFrame(bounds());
    // Half the width gives a circle only when the cell is square. BallGrid's cell of 50 by 46,
    // less its padding of 5 at each side and 3 above and below, leaves 40 by 40 and so a radius of
    // 20.
    layer()->setCornerRadius(bounds().size.width / 2);
  }

 protected:
  void onSelected() override {
    setBackgroundColor(CalendarUnitView::kSelectedBackground);
    // The ring takes the fill colour, so a chosen ball reads as one solid disc. onDeSelected has
    // to set the same three colours back.
    layer()->setBorderColor(CalendarUnitView::kSelectedBackground);
    text_->setTextColor(gfx::Color::white());
  }
  void onDeSelected() override {
    setBackgroundColor(themeColor(19));
    layer()->setBorderColor(gfx::Color::fromRGB(200, 200, 200));
    text_->setTextColor(themeColor(kPlainText));
  }

 private:
  std::shared_ptr<ui::Label> text_;
};

// Answers as data source and as delegate of the number grid. Seven columns of 50 and five rows of
// 46 take 350 by 230, which fits the 350 by 240 frame the page gives the grid.
struct BallGrid : GridViewDataSource, GridViewDelegate {
  std::optional<int64_t> numberOfRowInGridView(GridView&) override { return 5; }
  std::optional<int64_t> numberOfColumnInGridView(GridView&) override { return 7; }
  GridCellViewPtr gridViewCellAtIndexPath(GridView&, const GridIndexPathPtr& p) override {
    // Rows and columns count from 1 here: row 2, column 4 gives (2 - 1) * 7 + 4 = 11, and the last
    // cell, row 5, column 7, gives 35.
    auto cell = std::make_shared<BallCell>(int((p->row() - 1) * 7 + p->column()));
    const int64_t n = (p->row() - 1) * 7 + p->column();
    // Five fixed numbers start out chosen, so the page shows both looks of a ball without any
    // touch.
    if (n == 3 || n == 11 || n == 18 || n == 26 || n == 32) cell->setSelected(true);
    return cell;
  }
  std::optional<double> widthOfCellInGridView(GridView&) override { return 50; }
  std::optional<double> heightOfCellInGridView(GridView&) override { return 46; }
  std::optional<gfx::EdgeInsets> paddingOfCellInGridView(GridView&) override { return gfx::EdgeInsets{3, 5, 3, 5}; }
};

class CalendarPage : public ui::ViewController {
 public:
  void viewDidLoad() override {
    view()->setBackgroundColor(themeColor(19));
    // A fixed day, turned from a day count into seconds, keeps the page the same whatever the
    // clock says.
    const fnd::Date day(double(civil::daysFromCivil(2026, 12, 17)) * 86400.0);
    // The pop-up that wraps the calendar gives the weekday row its coloured bar.
    auto bar = std::make_shared<ui::View>(gfx::Rect{10, 40, 355, 20});
    bar->setBackgroundColor(CalendarUnitView::kSelectedBackground);
    view()->addSubview(bar);
    view()->addSubview(label({10, 8, 355, 28}, "2026年12月", 17, themeColor(kPlainText)));
    calendar_ = std::make_shared<CalendarUnitView>(gfx::Rect{10, 40, 355, 270}, day);
    // The calendar has the same origin as the bar and is added after it, so it is drawn on top and
    // the bar shows through only where the calendar leaves its top 20 points uncovered.
    view()->addSubview(calendar_);
    calendar_->didSelectDayOnCalendarUnitView(day);

    view()->addSubview(label({10, 330, 355, 24}, "选号", 15, themeColor(kPlainText), gfx::TextAlignment::Left));
    balls_ = std::make_shared<GridView>(gfx::Rect{12, 360, 350, 240});
    // One object fills both roles, and the page holds it in a member so that it lives as long as
    // the page does.
    balls_->setDataSource(ballAnswers_);
    balls_->setDelegate(ballAnswers_);
    view()->addSubview(balls_);
  }

 private:
  std::shared_ptr<CalendarUnitView> calendar_;
  std::shared_ptr<BallGrid> ballAnswers_ = std::make_shared<BallGrid>();
  std::shared_ptr<GridView> balls_;
};

QUILLON_GALLERY_PAGE(CalendarAndSimpleGrid, MonthAndNumberGrid, [] { return std::make_shared<CalendarPage>(); });

// --------------------------------------------------------------------------------- pagers

const gfx::Color kPanelColors[] = {gfx::Color::fromRGB(232, 96, 60), gfx::Color::fromRGB(64, 140, 220),
                                   gfx::Color::fromRGB(70, 170, 110), gfx::Color::fromRGB(150, 100, 200)};
// Runs parallel to kPanelColors: panel() uses one index, modulo 4, for both arrays, so they need
// four entries each.
const char* const kPanelTitles[] = {"开户有礼", "理财专区", "行情提醒", "直播课堂"};

// The index wraps, so 5 gives the same panel as 1; it must not be negative, as the remainder would
// be too. The title box stops 20 short of the bottom, which centres the text slightly high and
// keeps it off the lowest strip.
ui::ViewPtr panel(int index, const gfx::Rect& frame) {
  auto view = std::make_shared<ui::View>(frame);
  view->setBackgroundColor(kPanelColors[index % 4]);
  auto title = label({0, 0, frame.size.width, frame.size.height - 20}, kPanelTitles[index % 4], 22, gfx::Color::white());
  title->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  view->addSubview(title);
  return view;
}

struct BannerPages : CMCarouselViewDelegate {
  int64_t numberOfViewCountInCarouseView(CMCarouselView&) override { return 4; }
  ui::ViewPtr carouseViewViewAtIndex(CMCarouselView& c, int32_t index) override {
    // The carousel itself says where the page lies, so the panel needs no knowledge of page width
    // or spacing.
    return panel(index, c.frameForPageAtIndex(uint64_t(index)));
  }
  // Opens on the second panel, the blue one, instead of the first.
  std::optional<int64_t> firstViewIndexInCarouselView(CMCarouselView&) override { return 1; }
};

struct LoopPanels : CMLoopViewDelegate {
  int64_t numberOfViewCountInLoopView(CMLoopView&) override { return 4; }
  void loopViewDidRenderView(CMLoopView&, ui::View& page, uint64_t index) override {
    // The loop view hands over an existing page to fill. Without this clearing, a page rendered a
    // second time would stack a new title over the old one.
    for (auto& sub : page.subviews()) sub->removeFromSuperview();
    // Colours are shifted by two against the carousel: index 0 is green here and reads "第1页",
    // while index 3 wraps round to blue.
    page.setBackgroundColor(kPanelColors[(index + 2) % 4]);
    auto title = label(page.bounds(), std::string("第") + std::to_string(index + 1) + "页", 18, gfx::Color::white());
    page.addSubview(title);
  }
};

class PagersPage : public ui::ViewController {
 public:
  void viewDidLoad() override {
    view()->setBackgroundColor(themeColor(19));
    const double W = view()->bounds().size.width;
    segmented_ = std::make_shared<CMSegementedView>(
        gfx::Rect{0, 0, W, 34}, std::vector<fnd::Value>{fnd::Value("投注记录"), fnd::Value("中奖记录"), fnd::Value("账户明细")});
    view()->addSubview(segmented_);
    // The control is set up before a segment is chosen; index 1 is the middle one of the three
    // titles.
    segmented_->setup();
    segmented_->setSelectedIndex(1);

    carousel_ = CMCarouselView::initWithFrameWithDelegate({0, 44, W, 170}, banners_, 8);
    view()->addSubview(carousel_);
    carousel_->setShowPageControl(true);
    // Runs after the delegate is in place and the page control is switched on, so the refresh
    // works with both.
    carousel_->refreshView();

    loop_ = std::make_shared<CMLoopView>(gfx::Rect{15, 226, W - 30, 110}, loopPanels_);
    view()->addSubview(loop_);

    flex_ = std::make_shared<CMFlexLayoutView>(gfx::Rect{10, 350, W - 20, 300});
    flex_->setFlowEnabled(true);
    view()->addSubview(flex_);
    const char* tags[] = {"沪深", "港股", "美股", "基金", "债券", "期货", "外汇", "黄金",
                          "创业板", "科创板", "北交所", "可转债", "新股申购", "融资融券", "ETF"};
    for (const char* tag : tags) {
      // The chip is as wide as its measured text plus 14 on either side. The slot adds 5 more all
      // round, so a text 28 wide gives a chip of 56 by 36 in a slot of 66 by 46, and neighbouring
      // chips stand 10 apart.
      const gfx::Size size = gfx::measureText(tag, gfx::Font::systemFont(14));
      auto chip = label({0, 0, size.width + 28, 36}, tag, 14, themeColor(kPlainText));
      chip->layer()->setBorderWidth(1);
      chip->layer()->setBorderColor(themeColor(kHeaderText));
      chip->layer()->setCornerRadius(4);
      // A transparent frame around each chip keeps a gap between neighbours.
      auto slot = std::make_shared<ui::View>(gfx::Rect{0, 0, size.width + 38, 46});
      // Moves the chip from the slot's corner to the middle; its size stays as it was created.
      chip->setFrame({5, 5, size.width + 28, 36});
      slot->addSubview(chip);
      flex_->addTileView(slot);
    }
  }

 private:
  std::shared_ptr<BannerPages> banners_ = std::make_shared<BannerPages>();
  std::shared_ptr<LoopPanels> loopPanels_ = std::make_shared<LoopPanels>();
  std::shared_ptr<CMSegementedView> segmented_;
  std::shared_ptr<CMCarouselView> carousel_;
  std::shared_ptr<CMLoopView> loop_;
  std::shared_ptr<CMFlexLayoutView> flex_;
};

QUILLON_GALLERY_PAGE(Pagers, SegmentsCarouselLoopAndFlex, [] { return std::make_shared<PagersPage>(); });

}  // namespace GridsGallery_test
}  // namespace yrk
