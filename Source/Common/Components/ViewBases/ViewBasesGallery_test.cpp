// Gallery page of the view bases, the pager, the page dots and the chart cursor: a themed panel
// (CMView) with the drawn side table, a stock pager with its dots, and a small chart with its
// cross-hair.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CMCursorView.h"
#include "CMRectBaseView.h"
#include "CMView.h"
#include "KVTPageControl.h"
#include "SmartPageControl.h"
#include "Graphics/Context.h"
#include "ThemeAddition.h"
#include "UIKit/Label.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace ViewBasesGallery_test {

using quillon::gallery::themeColor;

// A CMView that takes its background from the theme and re-colours on a change.
class ThemedPanel : public CMView {
 public:
  using CMView::CMView;
  // The background is set as a resolved colour, so it has to be looked up again after each change.
  // Creation does not run this hook; buildViewBasesPage sets the first colour itself.
  void vcMsgThemeChange(const fnd::Notification& n) override {
    CMView::vcMsgThemeChange(n);
    setBackgroundColor(themeColor(20));
  }
};

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, uint64_t colorID) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  ThemeAddition::setThemeTextColor(l, colorID);
  return l;
}

// Three stock pages; the pager tells each which stock it shows.
class StockPager : public KVTPageControlDelegate {
 public:
  // The three vectors run in parallel: index i of names, prices and views belongs to the same
  // page, which prepareShowLeftPage relies on. The labels start empty and get their text there.
  explicit StockPager(double width) {
    for (int i = 0; i < 3; ++i) {
      auto page = std::make_shared<ui::View>();
      ThemeAddition::setThemeBackgroundColor(page, 19);
      auto name = label({16, 12, width - 32, 24}, "", 18, 12);
      auto price = label({16, 44, width - 32, 36}, "", 30, 1);
      page->addSubview(name);
      page->addSubview(price);
      names.push_back(name);
      prices.push_back(price);
      views.push_back(page);
    }
  }
  std::vector<ui::ViewPtr> pageViews() override { return views; }
  void pageDidShow(int64_t) override {}
  void pageScrollWithRatio(double, int32_t) override {}
  // Two indices advance together: left picks one of the 3 reused pages, first picks one of the 4
  // stocks, and each wraps by its own count. With left 2, first 3 and count 3, pages 2, 0, 1 get
  // stocks 3, 0, 1. Both must be non-negative, since a negative remainder would index outside the
  // arrays.
  void prepareShowLeftPage(int64_t left, int64_t first, int64_t, int64_t count, int32_t) override {
    static const char* const stocks[][2] = {{"贵州茅台 600519", "1688.00"}, {"中国平安 601318", "48.35"},
                                            {"招商银行 600036", "35.12"},  {"宁德时代 300750", "196.80"}};
    for (int64_t j = 0; j < count; ++j) {
      const size_t view = static_cast<size_t>((left + j) % 3);
      const auto& stock = stocks[(first + j) % 4];
      names[view]->setText(stock[0]);
      prices[view]->setText(stock[1]);
    }
  }
  std::vector<ui::ViewPtr> views;
  std::vector<std::shared_ptr<ui::Label>> names, prices;
};

// A made-up minute line under the cross-hair.
class PriceLine : public ui::View {
 public:
  using ui::View::View;
  // Draws 61 points joined by 60 segments, so x runs from 0 to the full width.
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const double w = bounds().width(), h = bounds().height();
    ctx.setStrokeColor(themeColor(1));
    ctx.setLineWidth(1.5);
    ctx.beginPath();
    for (int i = 0; i <= 60; ++i) {
      const double x = w * i / 60.0;
      // The factors are shares of the height: a damped slow wave plus a small fast ripple around
      // 0.55. The swing is at most 0.38 either way, so y stays between 0.17 and 0.93 of the
      // height. At i = 0 both sines are 0, and a height of 140 gives y = 77.
      const double y = h * (0.55 - 0.3 * std::sin(i / 9.0) * std::exp(-i / 80.0) + 0.08 * std::sin(i * 1.7));
      if (i == 0) ctx.moveTo(x, y);
      else ctx.lineTo(x, y);
    }
    ctx.strokePath();
  }
};

ui::ViewPtr buildViewBasesPage(const gfx::Rect& bounds) {
  const double w = bounds.width();
  auto root = std::make_shared<ui::View>(bounds);

  // The pager with its dots, on the second stock of four.
  static std::shared_ptr<StockPager> pager;
  // The static pointer keeps the delegate alive after this function returns; building the page
  // again replaces it.
  pager = std::make_shared<StockPager>(w);
  auto control = std::make_shared<KVTPageControl>(gfx::Rect{0, 20, w, 100});
  control->setDelegate(pager);
  root->addSubview(control);
  control->resetWithDataCount(4, 1);
  auto dots = std::make_shared<SmartPageControl>(gfx::Rect{0, 124, w, 16});
  dots->setMargin(8);
  dots->setIndicators(6);
  dots->setCurrentIndicators(8);
  dots->setRenderPageIndicator([](int64_t, const ui::ViewPtr& dot) {
    dot->setBackgroundColor(themeColor(15));
    // Half of the 6 given to setIndicators, as the marker's 4 is half of the 8 given to
    // setCurrentIndicators; change each pair together to keep the shapes round.
    dot->layer()->setCornerRadius(3);
  });
  dots->setRenderCurrentPageIndicator([](const ui::ViewPtr& marker) {
    marker->setBackgroundColor(themeColor(1));
    marker->layer()->setCornerRadius(4);
  });
  root->addSubview(dots);
  // Count and zero-based index repeat those given to the pager. Nothing links the two controls
  // here, as StockPager::pageDidShow is empty, so a page change does not move the marker.
  dots->setNumberOfPages(4);
  dots->setCurrentPage(1);

  // A themed panel holding the drawn side table.
  auto panel = CMView::create<ThemedPanel>(gfx::Rect{16, 160, w - 32, 120});
  panel->setBackgroundColor(themeColor(20));
  auto table = std::make_shared<CMRectBaseView>(gfx::Rect{0, 0, w - 32, 120});
  table->setBackgroundColor(gfx::Color::fromRGB(30, 34, 42));
  table->setRowNum(4);
  table->setColumnNum(3);
  table->setColumnWidthArray(fnd::Value::array({110, 110, 110}));
  table->setRowArray(fnd::Value::array({fnd::Value::array({"今开", "1680.00", "成交 2.1万手"}),
                                        fnd::Value::array({"最高", "1702.50", "换手 0.17%"}),
                                        fnd::Value::array({"最低", "1671.20", "市盈 29.8"}),
                                        fnd::Value::array({"昨收", "1675.66", "振幅 1.87%"})}));
  // Comes last, once the counts, widths and cells it draws from are all in place.
  table->reDrawContent();
  panel->addSubview(table);
  root->addSubview(panel);

  // A small chart with its cross-hair at a touched point.
  auto chart = std::make_shared<ui::View>(gfx::Rect{16, 300, w - 32, 200});
  ThemeAddition::setThemeBackgroundColor(chart, 19);
  chart->layer()->setBorderWidth(1);
  ThemeAddition::setThemeBorderColor(chart->layer(), 16);
  root->addSubview(chart);
  const double cw = w - 32;
  auto vertical = std::make_shared<CMCursorView>(gfx::Rect{0, 0, 1, 200});
  // The two sections cover y 1 to 139 and 151 to 199 of the 200-point chart. That leaves the 12
  // points between them free of the line and keeps it off the one-point border at top and bottom.
  vertical->setSections({std::make_shared<CMCursorSection>(gfx::Rect{0, 1, 1, 138}),
                         std::make_shared<CMCursorSection>(gfx::Rect{0, 151, 1, 48})});
  auto horizontal = std::make_shared<CMCursorView>(gfx::Rect{0, 0, cw, 1});
  horizontal->setSections({std::make_shared<CMCursorSection>(gfx::Rect{0, 0, cw, 1})});
  // Added before the cursors so that they lie over the line; its height of 140 ends just below the
  // cursor's upper section.
  chart->addSubview(std::make_shared<PriceLine>(gfx::Rect{0, 0, cw, 140}));
  chart->addSubview(vertical);
  chart->addSubview(horizontal);
  // Rounding down keeps the one-point line on a whole coordinate instead of smearing it over two
  // columns: a chart width of 288 gives 172.8, drawn at 172.
  vertical->showAtPoint({std::floor(cw * 0.6), 0});
  horizontal->showAtPoint({0, 72});
  return root;
}

QUILLON_GALLERY_PAGE(ViewBases, PagerDotsTableCursor, quillon::gallery::galleryViewPage(buildViewBasesPage));

}  // namespace ViewBasesGallery_test
}  // namespace yrk
