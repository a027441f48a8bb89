// Gallery pages of the layout, menu and pop-up families: linear layouts, the More menu with a
// rect menu, the pop view and the popover open next to their senders, and a dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMPopView.h"
#include "CMViewController+NavigationBar.h"
#include "CMViewController.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIView+LinearLayout.h"
#include "YRKPopoverView.h"
#include "YrkPopMenuView.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace PopUpsGallery_test {

using quillon::gallery::themeColor;
namespace LL = UIView_LinearLayout;

// A member showing its name on a coloured tile (`hue` picks one of four colours).
ui::ViewPtr tile(gfx::Size size, int32_t gravity, gfx::EdgeInsets padding, double weight, const std::string& name,
                 uint64_t hue) {
  // The callback copies the name and hue, so it does not depend on the arguments still existing
  // when the layout helper runs it.
  return LL::creatLinearLayoutMemberViewWithSize(size, gravity, padding, weight, [name, hue](ui::View& v) {
    const gfx::Color palette[] = {gfx::Color::fromRGB(60, 140, 230), gfx::Color::fromRGB(240, 150, 40),
                                  gfx::Color::fromRGB(70, 170, 90), gfx::Color::fromRGB(225, 80, 80)};
    // The remainder wraps larger hues round: the last cell of the nested rows passes 2 + 2 = 4 and
    // gets the first colour again.
    v.setBackgroundColor(palette[hue % 4]);
    auto label = std::make_shared<ui::Label>(v.bounds());
    label->setText(name);
    label->setFont(gfx::Font::systemFont(11));
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setTextColor(gfx::Color::white());
    // Weighted tiles start 0 wide and nested cells 0 x 0, so the label has to grow with its tile;
    // with a fixed frame it would keep the empty size it was made with.
    label->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    v.addSubview(label);
  });
}

ui::ViewPtr caption(const std::string& text, double y, double width) {
  // Inset by 12 on both sides, hence width - 24, which lines the caption up with the boxes below
  // it.
  auto label = std::make_shared<ui::Label>(gfx::Rect{12, y, width - 24, 18});
  label->setText(text);
  label->setFont(gfx::Font::systemFont(13));
  label->setTextColor(themeColor(12));
  return label;
}

ui::ViewPtr box(const gfx::Rect& frame) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(themeColor(423));
  // The thin border shows how far the container reaches, so that the placing of the tiles inside
  // can be judged by eye.
  v->layer()->setBorderWidth(0.5);
  v->layer()->setBorderColor(themeColor(433));
  return v;
}

// Builds the whole page by fixed vertical positions. The three upper boxes are 44 high and 8 apart
// (102, 154, 206), so changing one height means moving what follows. Only the tiles inside the
// boxes are placed by the layout helper.
ui::ViewPtr linearLayouts(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  const double w = bounds.size.width;
  const gfx::EdgeInsets gap{0, 4, 0, 4};
  root->addSubview(caption("居中 · 按权重分配 · 靠右", 80, w));
  auto row = box({12, 102, w - 24, 44});
  // Orientation 1 is used for the rows and 0 for the column further down. The two middle tiles
  // have width 0 and weights 1 and 2, while the outer ones have weight 0 and their own width of
  // 44.
  LL::addLinearLayoutVirudWithOrientation(
      *row, 1,
      {tile({44, 28}, LLGravityCenterVertical, gap, 0, "固定", 0), tile({0, 28}, 128 | 16, gap, 1, "权重1", 1),
       tile({0, 28}, 128 | 16, gap, 2, "权重2", 2), tile({44, 28}, 16, gap, 0, "固定", 0)});
  root->addSubview(row);
  auto centred = box({12, 154, w - 24, 44});
  LL::addLinearLayoutVirudWithOrientation(
      *centred, 1, {tile({60, 28}, 80, gap, 0, "居中A", 1), tile({60, 28}, 80, gap, 0, "居中B", 2)});
  root->addSubview(centred);
  auto right = box({12, 206, w - 24, 44});
  // Gravities combine with |, so the first tile asks for right and bottom at once and the second
  // for top alone. The first tile's extra inset of 4 is on the bottom edge.
  LL::addLinearLayoutVirudWithOrientation(
      *right, 1, {tile({60, 20}, LLGravityRight | LLGravityBottom, {0, 4, 4, 4}, 0, "靠右下", 3),
                  tile({60, 28}, LLGravityTop, gap, 0, "靠上", 0)});
  root->addSubview(right);

  root->addSubview(caption("纵向：填满宽度 · 嵌套行", 266, w));
  auto column = box({12, 288, w - 24, 220});
  std::vector<ui::ViewPtr> rows;
  // Row r gets r + 1 cells of equal weight, so the three rows hold 1, 2 and 3 cells and show how
  // the same width divides.
  for (int r = 0; r < 3; ++r) {
    auto rowView = LL::creatLinearLayoutMemberViewWithSize(gfx::Size{0, 0}, 160, gfx::EdgeInsets{4, 4, 4, 4}, 1,
                                                           nullptr);
    std::vector<ui::ViewPtr> cells;
    for (int c = 0; c <= r; ++c)
      cells.push_back(tile({0, 0}, 160, {0, 2, 0, 2}, 1, "第" + std::to_string(r + 1) + "行", uint64_t(r + c)));
    // The row view is still 0 x 0 here. Its cells can only get their real size after the column
    // below has sized the row, which is what this nested case exercises.
    LL::addLinearLayoutVirudWithOrientation(*rowView, 1, cells);
    rows.push_back(rowView);
  }
  LL::addLinearLayoutVirudWithOrientation(*column, 0, rows);
  root->addSubview(column);
  return root;
}

// Pages style their bars with the theme, as the page bases' gallery does.
void themedBar(CMViewController& page) {
  // The callback holds the page by reference, so it must not run after the page is gone; it is
  // attached to that same page under the key "navigation".
  page.attachThemeChangeCallback(
      [&page](const fnd::Value&) {
        // Without a current theme the bar keeps the style it has.
        if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(page);
      },
      "navigation");
}

// The More menu page: a lottery page with its More item, the menu open.
class MoreMenuPage : public CMViewController, public CMViewController_NavigationBar {
  FND_CLASS(MoreMenuPage)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("双色球");
    themedBar(*this);
    view()->setBackgroundColor(themeColor(19));
    navigationItem().setRightBarButtonItem(getNavRightMenuImageBtn());
    auto rect = std::make_shared<YrkRectMenuView>(gfx::Rect{20, 300, 335, 150}, nullptr);
    // 3 columns by 2 rows make 6 cells for 5 titles, so the page also shows a grid whose last cell
    // has no item.
    rect->setColNum(3);
    rect->setRowNum(2);
    rect->setMenuItemsArray({"自选", "行情", "资讯", "交易", "我的"});
    // The empty image keeps the icon list as long as the title list and shows an item with a title
    // alone.
    rect->setMenuItemsIcnArray({icon(0), icon(1), icon(2), icon(3), gfx::Image()});
    rect->setFillColor(themeColor(423));
    rect->setBoundColor(themeColor(433));
    rect->setLineColor(themeColor(433));
    rect->setBtnTitleColor(themeColor(424));
    rect->setLineStytle(4);
    view()->addSubview(rect);
  }
  // Opens the menu without a tap, so the gallery picture includes it. It waits for the page to
  // appear because the menu goes on the application window and not into the page's own view. Each
  // further appearance asks for the menu again.
  void viewDidAppear(bool animated) override {
    CMViewController::viewDidAppear(animated);
    moreFuctionClick();
  }
  void moreFuctionClick() override { showMoreMenuWithFrame({"玩法", "走势", "开奖"}, {icon(0), icon(1), icon(2)}); }

 private:
  // Draws a circle of 24 points centred in a 30 x 30 picture, leaving a margin of 3 on each side.
  // The remainder keeps the index inside the four colours.
  static gfx::Image icon(int i) {
    const gfx::Color colors[] = {gfx::Color::fromRGB(239, 93, 93), gfx::Color::fromRGB(60, 140, 230),
                                 gfx::Color::fromRGB(240, 160, 40), gfx::Color::fromRGB(70, 170, 90)};
    gfx::Context ctx({30, 30}, 2);
    ctx.setFillColor(colors[i % 4]);
    ctx.fillEllipseInRect({3, 3, 24, 24});
    return ctx.makeImage();
  }
};

// The pop view under a bar-like button (its titles centred, as the pages' delegates do), and a
// themed popover over a chart-like strip.
class PopUpsPage : public CMViewController, public CMPopViewDelegate {
  FND_CLASS(PopUpsPage)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("弹出菜单");
    themedBar(*this);
    view()->setBackgroundColor(themeColor(19));
    // The button and the strip are kept as members because viewDidAppear hands them to the pop
    // views as their senders; both must exist before the page appears.
    sender_ = std::make_shared<ui::Button>(gfx::Rect{275, 20, 80, 30});
    sender_->setTitle("更多");
    sender_->setTitleColor(themeColor(12));
    sender_->layer()->setBorderWidth(0.5);
    sender_->layer()->setBorderColor(themeColor(433));
    view()->addSubview(sender_);
    strip_ = std::make_shared<ui::View>(gfx::Rect{0, 360, view()->bounds().size.width, 200});
    strip_->setBackgroundColor(themeColor(423));
    view()->addSubview(strip_);
    view()->addSubview(caption("K线周期", 340, view()->bounds().size.width));
  }
  void viewDidAppear(bool animated) override {
    CMViewController::viewDidAppear(animated);
    // The page is passed as the delegate, which is how popViewCellLableAtIndex below gets the
    // labels. Both pop views are held here by local pointers only, so once this method returns
    // they live on through whatever show() has put them into.
    auto pop = std::make_shared<CMPopView>(gfx::Rect{}, this, 110, std::vector<std::string>{"刷新", "分享", "设置"},
                                           sender_);
    pop->show();
    auto popover = std::make_shared<YRKPopoverView>(gfx::Size{70, 32}, gfx::Size{15, 10}, gfx::Point{60, 120},
                                                    strip_, 2, 3);
    // Theme, titles and direction are set after construction but before show(), so the popover has
    // them when it opens.
    YRKPopoverView_Theme::setTheme(*popover);
    popover->titles = {"分时", "五日", "日K", "周K", "月K"};
    popover->direction = 1;
    popover->show();
  }

  // Ignores the index, so every label handed to it is centred alike.
  void popViewCellLableAtIndex(ui::Label& label, int) override {
    label.setTextAlignment(gfx::TextAlignment::Center);
  }

 private:
  std::shared_ptr<ui::Button> sender_;
  std::shared_ptr<ui::View> strip_;
};

// Makes the alert's panel directly as a view instead of presenting an alert, so it can be shown as
// an ordinary gallery page. No handler is passed, as the page is only looked at.
ui::ViewPtr dialogPanel(const gfx::Rect& bounds) {
  return std::make_shared<ui::AlertPanelView>(
      bounds, "确认", "确定以 1688.00 元买入 贵州茅台 100 股？",
      std::vector<ui::AlertPanelView::Button>{{"取消", true, false}, {"确定", false, false}}, false, nullptr);
}

// Wraps a new page in a navigation controller, which supplies the bar that the page's title and
// items need. It takes no arguments, so the registrations below can pass it as a factory without
// building a page themselves.
template <class Page>
ui::ViewControllerPtr inNavigation() {
  return std::make_shared<ui::NavigationController>(CMViewController::create<Page>());
}

// The two functions that turn bounds into a view go through galleryViewPage, while the controller
// pages are registered by their factory.
QUILLON_GALLERY_PAGE(LinearLayout, RowsColumnsAndNesting, quillon::gallery::galleryViewPage(linearLayouts));
QUILLON_GALLERY_PAGE(Menus, MoreMenuAndRectMenu, inNavigation<MoreMenuPage>);
QUILLON_GALLERY_PAGE(PopUps, PopViewAndPopover, inNavigation<PopUpsPage>);
QUILLON_GALLERY_PAGE(Dialog, ConfirmDialog, quillon::gallery::galleryViewPage(dialogPanel));

}  // namespace PopUpsGallery_test
}  // namespace yrk
