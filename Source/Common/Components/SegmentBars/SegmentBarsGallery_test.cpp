// Gallery pages of the section-switching controls: the segment bar's six presets, the
// button-based segment control with its badges, the chart pages' drawn segment control, and the
// root tab bar with red points under the public-message tip.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CMCommonTabBar.h"
#include "CMSegmentControl.h"
#include "CMTipView.h"
#include "CustomSegmentControl.h"
#include "Graphics/Context.h"
#include "UIKit/Label.h"
#include "YRKSegmentControl.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace SegmentBarsGallery_test {

using quillon::gallery::themeColor;

// Makes a new config for each title, in the given order. The entries are shared pointers, so a
// caller can still adjust one by index before handing the list to a bar.
std::vector<YRKSegmentConfigPtr> segments(std::initializer_list<const char*> titles) {
  std::vector<YRKSegmentConfigPtr> out;
  for (const char* t : titles) out.push_back(std::make_shared<YRKSegmentConfig>(t));
  return out;
}

// The width passed in is that of the page; 12 points are kept free on both sides, hence width -
// 24.
std::shared_ptr<ui::Label> caption(const std::string& text, double y, double width) {
  auto label = std::make_shared<ui::Label>(gfx::Rect{12, y, width - 24, 16});
  label->setText(text);
  label->setFont(gfx::Font::systemFont(11));
  label->setTextColor(themeColor(15));
  return label;
}

// Stacks one sample of each control from top to bottom, each under its own caption. The running y
// is the only layout state, so the order of the place calls is the order on the page.
ui::ViewPtr segmentBarsPage(const gfx::Rect& bounds) {
  auto page = std::make_shared<ui::View>(bounds);
  const double w = bounds.width();
  double y = 8;
  // Overwrites the view's frame, so a sample's own origin counts only inside a holder strip. Each
  // call moves y on by 18 + height + 8: the first caption is at 8, its 40-point strip at 26, and
  // the next caption at 26 + 40 + 8 = 74.
  auto place = [&](const std::string& name, const ui::ViewPtr& view, double height) {
    page->addSubview(caption(name, y, w));
    y += 18;
    view->setFrame({0, y, w, height});
    page->addSubview(view);
    y += height + 8;
  };

  // The common preset draws white titles over a dark header strip.
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(themeColor(504));
  auto common = YRKSegmentControl::commonSegmentWithFrame({0, 4, w, 32});
  auto commonSegments = segments({"自选", "沪深", "港股", "美股", "全球", "基金"});
  // The red point is set on the config before the bar receives the list, so the bar has it from
  // the start.
  commonSegments[3]->setHasRedpoint(true);
  common->setSegments(commonSegments);
  header->addSubview(common);
  place("commonSegment", header, 40);

  auto ex = YRKSegmentControl::commonSegmentEXWithFrame({0, 0, w, 36});
  ex->setSegments(segments({"涨幅榜", "跌幅榜", "换手率", "成交额"}));
  place("commonSegmentEX", ex, 36);
  ex->setSelectedSegmentIndex(1, false, false);

  // The news preset has fixed colours (black titles) and sits on the news pages' white strip.
  auto newsStrip = std::make_shared<ui::View>();
  newsStrip->setBackgroundColor(gfx::Color::white());
  auto news = YRKSegmentControl::commonSegmentNewsWithFrame({0, 0, w, 36});
  news->setSegments(segments({"要闻", "直播", "公告"}));
  newsStrip->addSubview(news);
  place("commonSegmentNews", newsStrip, 36);

  auto sub = YRKSegmentControl::commonSegmentSubTitlesWithFrame({0, 0, w, 36});
  sub->setSegments(segments({"全部", "行业板块", "概念板块", "地区", "指数成份"}));
  place("commonSegmentSubTitles", sub, 36);

  // A navigation bar of its own colour: the preset fills the selected item with colour 504.
  auto navHolder = std::make_shared<ui::View>();
  navHolder->setBackgroundColor(gfx::Color::fromRGB(26, 61, 122));
  // Centred in the strip in both directions: 200 points wide around w / 2, and 6 points free above
  // and below the 28-point bar in a height of 40.
  auto nav = YRKSegmentControl::commonSegmentNavigationWithFrame({w / 2 - 100, 6, 200, 28});
  nav->setSegments(segments({"股票", "基金", "债券"}));
  navHolder->addSubview(nav);
  place("commonSegmentNavigation", navHolder, 40);

  auto marquee = YRKSegmentControl::commonSegmentMarqueeWithFrame({0, 0, w, 32});
  marquee->setSegments(segments({"上证指数", "深证成指", "创业板指"}));
  place("commonSegmentMarquee", marquee, 32);

  // Created at the same width and height that place gives it later, so the buttons laid out here
  // keep fitting and only the origin changes.
  auto custom = CustomSegmentControl::initWithFrame(
      {0, 0, w, 40}, {"持仓", "当日成交", "当日委托", "资金流水"}, themeColor(505), {}, {themeColor(12), themeColor(506)},
      15, {}, {}, themeColor(16), true, themeColor(16));
  // Type 4 is the plain red dot and type 3 the small "new" picture, so the page shows both kinds
  // of badge.
  custom->addBadgeAtIndex(1, 4);
  custom->addBadgeAtIndex(3, 3);
  place("CustomSegmentControl", custom, 40);
  custom->setSelectedSegmentIndex(2, true);

  auto chart = CMSegmentControl::initWithSectionTitles({"分时", "五日", "日K", "周K", "月K"});
  chart->setFont(gfx::Font::systemFont(14));
  chart->setSelectionIndicatorHeight(2);
  chart->setSelectionIndicatorColor(gfx::Color::fromRGB(255, 190, 0));
  chart->setTextColor(themeColor(12));
  chart->setSelectedTextColor(themeColor(506));
  // The stroke is centred half a point above the bottom edge so that its full width stays inside:
  // in a rectangle 36 high the line runs at 35.5 and covers 35 to 36. On the edge itself, half of
  // it would be cut off.
  chart->setPrepareRender([](gfx::Context& ctx, const gfx::Rect& r) {
    ctx.setStrokeColor(gfx::Color::fromRGB(128, 128, 128, 0.5));
    ctx.setLineWidth(1);
    ctx.beginPath();
    ctx.moveTo(0, r.maxY() - 0.5);
    ctx.lineTo(r.maxX(), r.maxY() - 0.5);
    ctx.strokePath();
  });
  place("CMSegmentControl", chart, 36);
  chart->resetWithSectionTitles({"分时", "五日", "日K", "周K", "月K"}, {}, 2);
  return page;
}

// Draws an outline on a 25 by 25 point canvas at two pixels per point. The colour becomes part of
// the picture, so a tab needs one call for its normal icon and another for its selected one. The
// kinds 0 to 3 follow the order of the tabs in tabBarPage.
gfx::Image tabIcon(int kind, gfx::Color color) {
  gfx::Context ctx({25, 25}, 2);
  ctx.setStrokeColor(color);
  ctx.setFillColor(color);
  ctx.setLineWidth(2);
  ctx.beginPath();
  switch (kind) {
    case 0:  // a house
      ctx.moveTo(4, 12);
      ctx.lineTo(12.5, 4);
      ctx.lineTo(21, 12);
      // Starts a separate subpath; without it a line would join the end of the roof to the wall.
      ctx.moveTo(7, 11);
      ctx.lineTo(7, 21);
      ctx.lineTo(18, 21);
      ctx.lineTo(18, 11);
      break;
    case 1:  // a rising line
      ctx.moveTo(3, 19);
      ctx.lineTo(9, 12);
      ctx.lineTo(14, 15);
      ctx.lineTo(22, 6);
      break;
    case 2:  // a star outline
      for (int i = 0; i < 5; ++i) {
        // Each step turns by 4 * pi / 5, or 144 degrees, which skips one corner of a pentagon and
        // so gives the crossing lines of a star. It starts at -90 degrees, the top point (12.5,
        // 4); the next corner lies at 54 degrees, near (17.8, 20.3).
        const double a = -M_PI / 2 + i * 4 * M_PI / 5;
        const gfx::Point p{12.5 + 9 * std::cos(a), 13 + 9 * std::sin(a)};
        if (i == 0)
          ctx.moveTo(p);
        else
          ctx.lineTo(p);
      }
      // Draws the fifth line, from the last corner back to the top; the loop itself makes only
      // four.
      ctx.closePath();
      break;
    default:  // a person
      ctx.addEllipseInRect({8.5, 3, 8, 8});
      // This is where the arc begins, 12.5 - 8.5 = 4 at angle pi, so no stray line leads from the
      // head to the shoulders.
      ctx.moveTo(4, 22);
      ctx.addArc({12.5, 22}, 8.5, M_PI, 2 * M_PI, false);
      break;
  }
  ctx.strokePath();
  return ctx.makeImage();
}

// Places the tip at the top, the icon-less bar at a fixed height and the main tab bar against the
// bottom edge. The bottom caption begins 69 points above the page's end and the icon-less bar ends
// at 509, so the two stay apart on pages at least 578 points high.
ui::ViewPtr tabBarPage(const gfx::Rect& bounds) {
  auto page = std::make_shared<ui::View>(bounds);
  const double w = bounds.width();

  // A navigation bar with the public-message tip over it.
  auto navBar = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 64});
  navBar->setBackgroundColor(themeColor(504));
  page->addSubview(navBar);
  auto tip = std::make_shared<CMTipView>(gfx::Rect{0, 0, w, 64}, gfx::Size{w, 44});
  // Added after navBar, so it is drawn above it.
  page->addSubview(tip);
  tip->showTipWithMsg("沪深交易所：元旦假期休市安排", false);

  page->addSubview(caption("CMCommonTabBar", bounds.height() - 49 - 20, w));
  const char* titles[] = {"首页", "行情", "自选", "我的"};
  std::vector<std::shared_ptr<CMCommonTabBarItem>> items;
  for (int i = 0; i < 4; ++i) {
    auto item = std::make_shared<CMCommonTabBarItem>(gfx::Rect{0, 0, w / 4, 49});
    item->setTitle(titles[i]);
    item->setIcon(tabIcon(i, themeColor(12)));
    item->setSelectedIcon(tabIcon(i, themeColor(506)));
    item->setLabelTitleColor(themeColor(12));
    item->setLabelTitleSelectedColor(themeColor(506));
    // Title, icons and colours are all set before setupView, and the bar receives the items only
    // once they are set up. The loop for the marquee tabs keeps the same order.
    item->setupView();
    items.push_back(item);
  }
  auto bar = CMCommonTabBar::initWithFrame({0, bounds.height() - 49, w, 49}, items);
  bar->setBackgroundColor(themeColor(505));
  page->addSubview(bar);
  bar->selectTabBarIndex(1);
  // The notice goes on index 2 while index 1 is selected, so the page shows a red point on an
  // unselected tab.
  bar->setNoticeTipHidden(false, 2);

  // The marquee's three-index switch: tabs without icons.
  page->addSubview(caption("CMCommonTabBar (marquee)", 460, w));
  std::vector<std::shared_ptr<CMCommonTabBarItem>> marqueeItems;
  for (const char* t : {"上证 3380.21", "深证 10842.1", "创业 2201.63"}) {
    // Three tabs share the width, and the height of 29 matches the bar that takes them.
    auto item = std::make_shared<CMCommonTabBarItem>(gfx::Rect{0, 0, w / 3, 29});
    item->setTitle(t);
    item->setFontSize(12);
    item->setLabelTitleColor(themeColor(12));
    item->setLabelTitleSelectedColor(gfx::Color::fromRGB(230, 40, 40));
    item->setupView();
    marqueeItems.push_back(item);
  }
  auto marquee = CMCommonTabBar::initWithFrame({0, 480, w, 29}, marqueeItems);
  marquee->setBackgroundColor(themeColor(505));
  page->addSubview(marquee);
  return page;
}

QUILLON_GALLERY_PAGE(SegmentBars, SegmentControls, quillon::gallery::galleryViewPage(segmentBarsPage));
QUILLON_GALLERY_PAGE(SegmentBars, TabBarAndTip, quillon::gallery::galleryViewPage(tabBarPage));

}  // namespace SegmentBarsGallery_test
}  // namespace yrk
