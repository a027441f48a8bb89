// Gallery pages of the floating views and small controls: the custom alert over a page, the
// notification strip on the status bar, the drop-down lists open under their fields, the star
// ratings with the triangles, the title drop-down with the circle pop view unfolded, and the
// tab bar with badges and a current tab.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CMCirclePopView.h"
#include "CMTabBar.h"
#include "CMTitleView.h"
#include "CustomeAlertView.h"
#include "DecorativeViews.h"
#include "FloatViewsArtwork.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "LOGINDropDownList.h"
#include "NotificationWindows.h"
#include "StarLevelViews.h"
#include "UIKit/Label.h"
#include "UIView+Util.h"
#include "XDropDownPullUpListView.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace FloatViewsGallery_test {

using quillon::gallery::themeColor;

// Keeps the delegates of a page's controls alive as long as the page's view.
class Holder : public ui::View {
 public:
  // A shared_ptr to void takes owners of unrelated types and still destroys each as what it is, so
  // delegates and a list view can share the vector.
  std::vector<std::shared_ptr<void>> kept;
};

std::shared_ptr<ui::Label> caption(const std::string& text, double x, double y, double width) {
  auto label = std::make_shared<ui::Label>(gfx::Rect{x, y, width, 16});
  label->setText(text);
  label->setFont(gfx::Font::systemFont(11));
  label->setTextColor(themeColor(15));
  return label;
}

std::shared_ptr<ui::Label> line(const std::string& text, const gfx::Rect& frame, double size, gfx::Color color,
                                gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setFont(gfx::Font::systemFont(size));
  label->setTextColor(color);
  label->setTextAlignment(alignment);
  // Zero lifts the limit on lines, so a text wider than its frame can wrap, as the alert's message
  // may in its 44-point frame.
  label->setNumberOfLines(0);
  return label;
}

// A page of quote lines behind the floating views.
void quoteLines(ui::View& page, double top) {
  // The loop below runs over a fixed four rows, so its bound must change with this table.
  const char* rows[][2] = {{"上证指数", "3287.61  +0.82%"}, {"深证成指", "10532.40  +1.15%"},
                           {"创业板指", "2143.08  -0.27%"}, {"恒生指数", "19876.55  +0.36%"}};
  for (int i = 0; i < 4; ++i) {
    // Rows are 40 points apart and 24 high: from a top of 20 the last one ends at 20 + 120 + 24 =
    // 164, clear of the tab bar page's first caption at 200.
    const double y = top + 40.0 * i;
    page.addSubview(line(rows[i][0], {16, y, 150, 24}, 16, themeColor(12)));
    page.addSubview(line(rows[i][1], {180, y, 180, 24}, 16, themeColor(15), gfx::TextAlignment::Right));
  }
}

// --- Custom alert

struct UpgradeNotice : CustomeAlertViewDelegate {
  // Fills the alert's panel when the alert calls back on being shown. The texts take their width
  // from the panel, while the height is set at the end: the message ends at 54 + 44 = 98, and 170
  // leaves 72 points under it.
  void CustomeAlertViewOnshow(CustomeAlertView& alert) override {
    const double w = alert.myView()->bounds().width();
    alert.myView()->addSubview(line("发现新版本 5.2.0", {0, 18, w, 24}, 17, gfx::Color::fromRGB(40, 40, 40),
                                    gfx::TextAlignment::Center));
    alert.myView()->addSubview(line("行情刷新更快，新增港股通持仓提醒。", {20, 54, w - 40, 44}, 14,
                                    gfx::Color::fromRGB(90, 90, 90), gfx::TextAlignment::Center));
    alert.resetFrame({0, 0, w, 170});
  }
};

ui::ViewPtr alertPage(const gfx::Rect& bounds) {
  auto page = std::make_shared<Holder>();
  page->setFrame(bounds);
  quoteLines(*page, 20);
  auto delegate = std::make_shared<UpgradeNotice>();
  auto alert = std::make_shared<CustomeAlertView>(std::vector<std::string>{"以后再说", "立即升级"},
                                                  std::vector<double>{120, 120});
  // The delegate supplies the alert's texts, so it has to be in place before show().
  alert->setDelegate(delegate);
  alert->show();
  // The alert is a window of its own; the gallery pictures the page's window, so the alert's
  // window is laid over the page as the screen shows it.
  page->addSubview(alert);
  // The local pointer ends with this function; the page's own share lets the delegate live on as
  // long as the page does.
  page->kept = {delegate};
  return page;
}

// --- Notification strip

ui::ViewPtr notificationPage(const gfx::Rect& bounds) {
  auto page = std::make_shared<ui::View>(bounds);
  // The quotes start at 50 here, not at 20 as on the alert page, which leaves the top of the page
  // to the strip.
  quoteLines(*page, 50);
  auto strip = std::make_shared<FloatNotificationWindow>();
  strip->setFontsize(13);
  strip->showFloatAlertView("您关注的 贵州茅台 已涨超 3%，\n点击查看详情", true);
  page->addSubview(strip);  // laid over the page as the screen shows it (see the alert page)
  return page;
}

// --- Drop-down lists

ui::ViewPtr dropDownPage(const gfx::Rect& bounds) {
  auto page = std::make_shared<Holder>();
  page->setFrame(bounds);
  const double w = bounds.width();
  page->addSubview(caption("XDropDownPullUpListView", 16, 12, w - 32));
  auto field = std::make_shared<ui::Label>(gfx::Rect{16, 32, 200, 34});
  field->setText("  市场：沪A");
  field->setTextColor(themeColor(12));
  UIView_Util::setBorderWidth(*field, 1);
  UIView_Util::setBorderColor(*field, gfx::Color::lightGray());
  page->addSubview(field);

  page->addSubview(caption("LOGINDropDownList", 16, 300, w - 32));
  auto combo = std::make_shared<LOGINDropDownList>(gfx::Rect{16, 320, 220, 36});
  combo->setList({"0012345678", "0098765432", "1122334455"});
  combo->setMaskValue(true);
  // Masking is on, so the field reads 00******78 while the control keeps the full number. The
  // order of the two calls does not matter, since each shows the value anew.
  combo->setContent("0012345678");
  combo->setLineColor(gfx::Color::lightGray());
  combo->setShowDeleteBtn(true);
  page->addSubview(combo);
  // Opened only after it has a superview, because dropdown() brings the control to the front
  // there. Three rows of 36 - 5 = 31 points make it 36 + 93 = 129 high, from 320 to 449.
  combo->dropdown();

  // Five titles against four rows of 160 / 4 = 40 points, so the list has more entries than room.
  // It opens at the field's lower edge, 32 + 34 = 66, and ends at 226, above the second caption at
  // 300.
  auto list = std::make_shared<XDropDownPullUpListView>(gfx::Size{200, 160}, 4,
                                                        std::vector<std::string>{"沪A", "深A", "创业板", "科创板", "北交所"},
                                                        nullptr);
  page->kept = {list};
  list->showInControllerView(page, field);
  return page;
}

// --- Star ratings and decorative views

gfx::Image starImage(double fill) {
  gfx::Context ctx({20, 20}, 2);
  // Builds the outline anew for each fill: a filled path is used up, and the clip needs a path of
  // its own in between.
  auto star = [&] {
    ctx.beginPath();
    for (int i = 0; i < 10; ++i) {
      // Ten points alternate between radius 9.5 and 4, 36 degrees apart, beginning straight up at
      // (10, 1). The lower tips reach only to about 18.2, so with the centre at 10.5 the star sits
      // near mid-height in its box.
      const double r = i % 2 == 0 ? 9.5 : 4;
      const double a = -M_PI / 2 + i * M_PI / 5;
      const gfx::Point p{10 + r * std::cos(a), 10.5 + r * std::sin(a)};
      i == 0 ? ctx.moveTo(p.x, p.y) : ctx.lineTo(p.x, p.y);
    }
    ctx.closePath();
  };
  star();
  ctx.setFillColor(gfx::Color::fromRGB(210, 210, 210));
  ctx.fillPath();
  // Gold is laid over the grey star through a clip as wide as the fill: 0.5 turns the left 10 of
  // 20 points gold. save and restore confine the clip to this block.
  if (fill > 0) {
    ctx.save();
    ctx.beginPath();
    ctx.addRect({0, 0, 20 * fill, 20});
    ctx.clip();
    star();
    ctx.setFillColor(gfx::Color::fromRGB(255, 176, 32));
    ctx.fillPath();
    ctx.restore();
  }
  return ctx.makeImage();
}

ui::ViewPtr starsPage(const gfx::Rect& bounds) {
  auto page = std::make_shared<ui::View>(bounds);
  const double w = bounds.width();
  double y = 12;
  // 3.5 calls for full, half and empty stars at once, 4.0 for no half star and 0.0 for empty ones
  // alone.
  for (double level : {3.5, 4.0, 0.0}) {
    page->addSubview(caption("StarLevelView " + fnd::format("%.1f", level) + " / 5", 16, y, w - 32));
    auto stars = std::make_shared<StarLevelView>(gfx::Rect{16, y + 18, 130, 20});
    stars->setFullStarImg(starImage(1));
    stars->setHalfStarImg(starImage(0.5));
    stars->setNoneStarImg(starImage(0));
    stars->setPadding(4);
    stars->setStarLevel(level);
    page->addSubview(stars);
    // y is where the next caption goes; three ratings take it from 12 to 162, and the blocks below
    // move it on by their own heights.
    y += 50;
  }
  page->addSubview(caption("StarLevelVirudButton 3 / 5", 16, y, w - 32));
  auto button = std::make_shared<StarLevelVirudButton>(gfx::Rect{16, y + 18, 200, 30});
  button->setFullStarImg(starImage(1));
  button->setNoneStarImg(starImage(0));
  button->setItemWidth(24);
  button->setTotalStars(5);
  button->setIndexVal(3);
  page->addSubview(button);
  y += 64;

  page->addSubview(caption("CMTriangleView", 16, y, w - 32));
  auto up = std::make_shared<CMTriangleView>(gfx::Rect{16, y + 20, 16, 8});
  up->setTriangleUp(true);
  up->setFillColor(gfx::Color::fromRGB(232, 56, 56));
  page->addSubview(up);
  auto down = std::make_shared<CMTriangleView>(gfx::Rect{44, y + 20, 16, 8});
  down->setFillColor(gfx::Color::fromRGB(30, 160, 80));
  page->addSubview(down);
  y += 44;

  page->addSubview(caption("LayerBackgroundView", 16, y, w - 32));
  auto scene = std::make_shared<ui::View>(gfx::Rect{16, y + 18, w - 32, 200});
  // Clipping holds the cover and its card within this 200-point box, off the rest of the page.
  scene->setClipsToBounds(true);
  page->addSubview(scene);
  auto cover = std::make_shared<LayerBackgroundView>(scene->bounds(), 0.95);
  auto card = std::make_shared<ui::View>(gfx::Rect{0, 0, 200, 90});
  card->setBackgroundColor(gfx::Color::white());
  UIView_Util::setCornerRadius(*card, 8);
  card->addSubview(line("分享到朋友圈", {0, 34, 200, 22}, 15, gfx::Color::fromRGB(50, 50, 50), gfx::TextAlignment::Center));
  auto centre = std::make_shared<ui::View>(scene->bounds());
  scene->addSubview(centre);
  cover->showLayerBackgroundView(centre, card);
  return page;
}

// --- Title drop-down and circle pop view

struct WatchListTitles : CMTitleViewDelegate, CMCirclePopViewDelegate {
  std::vector<std::string> titleArrayForTitleView(CMTitleView&) override { return {"自选股", "沪深", "港股", "编辑分组"}; }
  gfx::Image arrowImageForTitleView(CMTitleView&) override {
    return FloatViewsArtwork::image("NavigationBar", "titleArrow.png");
  }
  void circlePopViewOrigin(ui::Button& b) override {
    b.setTitle("+");
    b.setBackgroundColor(gfx::Color::fromRGB(232, 56, 56));
    b.titleLabel()->setFont(gfx::Font::boldSystemFont(24));
  }
  void circlePopViewOpen(ui::Button& b, int64_t index) override {
    const char* titles[] = {"买入", "卖出", "撤单"};
    // The remainder keeps the index inside the three titles; with the count of 3 set on the page,
    // indexes 0 to 2 map straight to them.
    b.setTitle(titles[index % 3]);
    b.setBackgroundColor(gfx::Color::fromRGB(41, 141, 252));
    b.titleLabel()->setFont(gfx::Font::systemFont(13));
  }
};

ui::ViewPtr titlePage(const gfx::Rect& bounds) {
  auto page = std::make_shared<Holder>();
  page->setFrame(bounds);
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, bounds.width(), 64});
  bar->setBackgroundColor(gfx::Color::fromRGB(33, 37, 46));
  page->addSubview(bar);
  quoteLines(*page, 80);
  auto delegate = std::make_shared<WatchListTitles>();
  // Both controls get only a weak pointer to the delegate, so without this share it would be gone
  // when the function returns.
  page->kept = {delegate};
  auto title = std::make_shared<CMTitleView>(gfx::Rect{bounds.width() / 2 - 100, 20, 200, 44},
                                             std::weak_ptr<CMTitleViewDelegate>(delegate));
  bar->addSubview(title);

  auto pop = std::make_shared<CMCirclePopView>(gfx::Rect{bounds.width() - 74, bounds.height() - 84, 50, 50},
                                               std::weak_ptr<CMCirclePopViewDelegate>(delegate));
  pop->setPopViewsCount(3);
  page->addSubview(pop);
  pop->showPopView(true);
  // The list drops over the application's window once the page is on it.
  fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr<CMTitleView>(title)] {
    // The weak pointer covers a page that is gone before the queue runs this: the call is then
    // skipped.
    if (auto t = weak.lock()) t->showDropDownView();
  });
  return page;
}

// --- Tab bar

gfx::Image tabIcon(gfx::Color color) {
  gfx::Context ctx({22, 22}, 2);
  ctx.setStrokeColor(color);
  ctx.setLineWidth(2);
  ctx.beginPath();
  // A 2-point line reaches 1 point beyond its path, so the square covers 2 to 20 and is not cut
  // off in the 22-point picture.
  ctx.addRoundedRect({3, 3, 16, 16}, 4);
  ctx.strokePath();
  return ctx.makeImage();
}

struct ApproveAll : CMTabBarDelegate {
  bool tabBarShouldSelectedItem(CMTabBar&, int64_t) override { return true; }
};

ui::ViewPtr tabBarPage(const gfx::Rect& bounds) {
  auto page = std::make_shared<Holder>();
  page->setFrame(bounds);
  quoteLines(*page, 20);
  const double w = bounds.width();
  double y = 200;
  auto approve = std::make_shared<ApproveAll>();
  page->kept = {approve};
  // One pass with icons and one without, 100 points apart: the bars lie at 218 to 268 and 318 to
  // 368 and share one delegate.
  for (bool icons : {true, false}) {
    page->addSubview(caption(icons ? "CMTabBar (icons, badges)" : "CMTabBar (titles only)", 16, y, w - 32));
    auto bar = CMView::create<CMTabBar>(gfx::Rect{0, y + 18, w, 50});
    bar->setBgImage(gfx::Image::solidColor(gfx::Color::fromRGB(36, 40, 50), {4, 50}));
    bar->setCoatBgImage(gfx::Image::solidColor(gfx::Color::fromRGB(60, 120, 220), {60, 42}));
    bar->setDelegate(approve);
    std::vector<std::shared_ptr<TabBarItem>> items;
    const char* titles[] = {"行情", "自选", "交易", "资讯", "我的"};
    const char* badges[] = {"", "3", "", "99+", "新"};
    for (int i = 0; i < 5; ++i) {
      auto item = std::make_shared<TabBarItem>();
      item->setTitle(titles[i]);
      item->setTitleFont(gfx::Font::systemFont(11));
      if (icons) {
        item->setNormalIconImage(tabIcon(gfx::Color::gray()));
        item->setSelectedIconImage(tabIcon(gfx::Color::white()));
      }
      item->setNormalTitleColor(gfx::Color::fromRGB(150, 150, 150));
      // A text whose first character is the terminator counts as no badge: no value is set and the
      // badge view is hidden.
      if (*badges[i]) item->setBadgeValue(badges[i]);
      item->badgeView()->setHidden(!*badges[i]);
      items.push_back(item);
    }
    bar->setTabBarItems(items);
    // The items have to be in place first, as this picks one by index. Items 1 and 3 both carry a
    // badge, so a current tab is pictured together with one.
    bar->highlightMenuItemAtIndex(icons ? 1 : 3);
    page->addSubview(bar);
    y += 100;
  }
  return page;
}

QUILLON_GALLERY_PAGE(FloatViews, CustomAlert, quillon::gallery::galleryViewPage(alertPage));
QUILLON_GALLERY_PAGE(FloatViews, NotificationStrip, quillon::gallery::galleryViewPage(notificationPage));
QUILLON_GALLERY_PAGE(FloatViews, DropDownLists, quillon::gallery::galleryViewPage(dropDownPage));
QUILLON_GALLERY_PAGE(FloatViews, StarsAndDecorations, quillon::gallery::galleryViewPage(starsPage));
QUILLON_GALLERY_PAGE(FloatViews, TitleDropDownAndCirclePop, quillon::gallery::galleryViewPage(titlePage));
QUILLON_GALLERY_PAGE(FloatViews, TabBarWithBadges, quillon::gallery::galleryViewPage(tabBarPage));

}  // namespace FloatViewsGallery_test
}  // namespace yrk
