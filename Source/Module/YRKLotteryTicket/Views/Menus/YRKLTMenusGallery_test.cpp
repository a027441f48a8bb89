// Gallery page of the lottery menus in both themes: a title menu with its chosen row, a cancel
// menu over a dimmed page, the Quick3 and Poker3 play-type bars, the sort columns and the issue
// list; the Quick3 look's drop-down menu, two-button menu and title.
#include <gtest/gtest.h>

#include "UIKit/Label.h"
#include "YRKLTMenus.h"
#include "YRKLTQuick3Menus.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTMenusGallery_test {

using quillon::gallery::galleryViewPage;
using quillon::gallery::themeColor;

// Builds two gallery pages of the lottery menus, each control put by hand into a fixed state at a
// fixed place. A page function takes its bounds, fills a fresh root view and returns it, and the
// gallery macro registers that function with the page's size. No control is given a delegate, so
// the pages show looks and not reactions. Where a chosen row, item or column is shown, it is set
// after the control has received its items.
void caption(ui::View& parent, double y, const std::string& text) {
  auto label = std::make_shared<ui::Label>(gfx::Rect{16, y, 343, 18});
  label->setText(text);
  label->setFont(gfx::Font::systemFont(12));
  label->setTextColor(themeColor(15));
  label->setBackgroundColor(gfx::Color::clear());
  parent.addSubview(label);
}

ui::ViewPtr menusPage(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  caption(*root, 8, "标题下拉菜单");
  // The height is passed as 0 because the menu works it out from its rows: four rows give 215, so
  // it ends at 245, above the next caption at 260.
  auto menu = TitlePopMenuView::create({16, 30, 150, 0}, std::vector<std::string>{"混合过关", "胜平负", "让球胜平负", "比分"});
  menu->setDefaultSelectIndex(1);
  root->addSubview(menu);
  // A white ground the size of the four-row menu beside it, so that the dimming has something to
  // darken and stays within this part of the page.
  auto area = std::make_shared<ui::View>(gfx::Rect{190, 30, 170, 215});
  area->setBackgroundColor(gfx::Color::white());
  root->addSubview(area);
  auto cancel = CancelPopMenuView::create({10, 10, 150, 0}, {"全部彩种", "双色球", "大乐透"});
  // The view, its cancel button and its dimming are all cut to the 170 by 215 area, in the area's
  // own coordinates.
  cancel->setFrame({0, 0, 170, 215});
  cancel->cancelButton()->setFrame({0, 0, 170, 215});
  cancel->setBgViewFrame({0, 0, 170, 215});
  area->addSubview(cancel);
  caption(*root, 260, "快3 与 快乐扑克 玩法栏");
  auto quick3 = ScrollMenuBar::create({0, 282, bounds.width(), 30},
                                      {"和值", "三同号", "二同号", "三不同", "二不同", "三连号"}, 1);
  quick3->setButtonSelectIndex(1);
  root->addSubview(quick3);
  auto poker = ScrollMenuBar::create({0, 322, bounds.width(), 30}, {"包选", "同花", "同花顺", "顺子", "豹子", "对子"}, 2);
  poker->setButtonSelectIndex(0);
  root->addSubview(poker);
  caption(*root, 372, "排序栏");
  auto sort = YRKLTSortView::create({0, 394, bounds.width(), 36}, {"进度", "金额", "战绩", "人气"}, nullptr);
  // The first call chooses column 1 descending, the second turns the same column to ascending, so
  // the page shows the upward arrow.
  sort->buttonAction(1);
  sort->buttonAction(1);
  root->addSubview(sort);
  caption(*root, 448, "期次选择");
  auto issues = YRKLTGameNameSelectView::create({16, 470, 120, 120});
  YRKLTGameNameSelectView::Items items;
  for (const char* name : {"25001", "25002", "25003", "25004", "25005"}) {
    auto item = std::make_shared<YRKLTSportsAnnouncementGameItem>();
    item->gameName = name;
    items.push_back(item);
  }
  issues->setGameItemArray(items);
  issues->setSelectStr("25002");
  root->addSubview(issues);
  return root;
}

QUILLON_GALLERY_PAGE_SIZED(LotteryMenus, Menus, 375, 610, galleryViewPage(menusPage));

// The Quick3 controls over the Quick3 pages' dark ground.
ui::ViewPtr quick3MenusPage(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  root->setBackgroundColor(gfx::Color::fromRGB(30, 30, 30));
  auto title = std::make_shared<YRKLTQuick3TitleView>(gfx::Rect{(bounds.width() - 140) / 2, 0, 140, 44},
                                                      std::weak_ptr<ui::ViewController>());
  // The arrow is shown before the colour is changed, because changeTitleColor sizes and fills the
  // arrow's image view only if there is one.
  title->setTitleText("快3-和值", std::nullopt);
  title->showArrow();
  title->changeTitleColor(Quick3PopMenuCell::kTextColor,
                          YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
                              "titleArrowDown.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTQuick3")));
  root->addSubview(title);
  auto menu = YRKLTQuick3PopMenuView::create({(bounds.width() - 150) / 2, 44, 150, 0},
                                             std::vector<std::string>{"和值", "三同号", "二同号", "三不同"});
  // This index places the pair of markers and is separate from the title menu's
  // setDefaultSelectIndex, which the other page uses.
  menu->setDefaultSelectedCellIndex(1);
  menu->setTableBackGroundColor(gfx::Color::fromRGB(42, 42, 42));
  root->addSubview(menu);
  auto buttons = std::make_shared<YRKLTQuick3MenuView>(gfx::Rect{bounds.width() - 170, 280, 160, 90}, nullptr);
  root->addSubview(buttons);
  return root;
}

QUILLON_GALLERY_PAGE_SIZED(LotteryMenus, Quick3Menus, 375, 400, galleryViewPage(quick3MenusPage));

}  // namespace YRKLTMenusGallery_test
}  // namespace yrk
