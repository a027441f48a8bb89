#include "CMViewController+NavigationBar.h"

#include <algorithm>

#include "CommonDrawFunc.h"
#include "Foundation/Bundle.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

namespace navigation_bar_detail {

std::string navigationImageFolder() {
  return fnd::Bundle::main().resourcePath() + "/YRKLTResource.bundle/images/NavigationBarImag";
}

// A picture of `size` points at scale 2 drawn by `draw`.
gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw) {
  gfx::Context ctx(size, 2, false);
  draw(ctx);
  return ctx.makeImage();
}

ui::BarButtonItemPtr wrap(const std::shared_ptr<SegmentButton>& control) {
  return std::make_shared<ui::BarButtonItem>(std::static_pointer_cast<ui::View>(control));
}

}  // namespace navigation_bar_detail

CMViewController_NavigationBar::~CMViewController_NavigationBar() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  for (const auto& v : window->subviews()) {
    auto touchView = std::dynamic_pointer_cast<CMTouchCatchView>(v);
    if (!touchView || touchView->tag() != kTouchViewTag) continue;
    bool ours = touchView->delegate() == this;
    for (const auto& sub : touchView->subviews())
      if (auto menu = std::dynamic_pointer_cast<YrkPopMenuView>(sub); menu && menu->delegate() == this) {
        menu->setDelegate(nullptr);
        ours = true;
      }
    if (!ours) continue;
    touchView->setDelegate(nullptr);
    touchView->removeFromSuperview();
  }
}

ui::BarButtonItemPtr CMViewController_NavigationBar::loadNavBarItemWithBackImgs(
    const std::vector<gfx::Image>& backImgs, const std::vector<gfx::Image>& itemNameArray,
    const std::vector<int64_t>& itemTagArray, gfx::Size rtItemSize, Action action) {
  return loadNavBarItemWithBackImgs(backImgs, itemNameArray, gfx::Size{0, 0}, itemTagArray, rtItemSize,
                                    std::move(action), {});
}

ui::BarButtonItemPtr CMViewController_NavigationBar::loadNavBarItemWithBackImgs(
    const std::vector<gfx::Image>& backImgs, const std::vector<gfx::Image>& itemNameArray,
    const std::vector<int64_t>& itemTagArray, gfx::Size rtItemSize, Action action,
    const std::vector<gfx::Image>& itemNameHightlightArray) {
  return loadNavBarItemWithBackImgs(backImgs, itemNameArray, gfx::Size{0, 0}, itemTagArray, rtItemSize,
                                    std::move(action), itemNameHightlightArray);
}

ui::BarButtonItemPtr CMViewController_NavigationBar::loadNavBarItemWithBackImgs(
    const std::vector<gfx::Image>& backImgs, const std::vector<gfx::Image>& itemNameArray, gfx::Size spaceSize,
    const std::vector<int64_t>& itemTagArray, gfx::Size rtItemSize, Action action,
    const std::vector<gfx::Image>& itemNameHightlightArray) {
  if (itemTagArray.empty()) return nullptr;
  auto control = std::make_shared<SegmentButton>(
      gfx::Rect{0, 0, rtItemSize.width * double(itemNameArray.size()), rtItemSize.height});
  control->setSegmentWithBackImages(backImgs, itemNameArray, spaceSize, gfx::Color::clear(), gfx::Color::clear(),
                                    std::move(action), itemNameHightlightArray);
  return navigation_bar_detail::wrap(control);
}

ui::BarButtonItemPtr CMViewController_NavigationBar::loadNavBarItem(const std::vector<std::string>& titles,
                                                                    const std::vector<int64_t>& itemTagArray,
                                                                    gfx::Size rtItemSize, Action action) {
  if (itemTagArray.empty()) return nullptr;
  auto control = std::make_shared<SegmentButton>(
      gfx::Rect{0, 0, rtItemSize.width * double(titles.size()), rtItemSize.height});
  control->setSegmentWithTitles(titles, gfx::Color{0.1, 0.1, 0.1, 1.0},
                                gfx::Color{0.22, 0.22, 0.22, 0.9}, gfx::Font::systemFont(14),
                                gfx::Color::white(), std::move(action));
  control->setHighLightClr(gfx::Color{0.2, 0.2, 0.2, 1.0});
  return navigation_bar_detail::wrap(control);
}

gfx::Image CMViewController_NavigationBar::moreMenuImage() {
  gfx::Image image = CommonDrawFunc::retinaImageNamed("moreMenu.png", navigation_bar_detail::navigationImageFolder());
  if (!image.isNull()) return image;
  return navigation_bar_detail::drawn({46, 30}, [](gfx::Context& ctx) {
    ctx.setFillColor(gfx::Color::white());
    for (int i = 0; i < 3; ++i) ctx.fillEllipseInRect({14.5 + 7.0 * i, 13, 4, 4});
  });
}

gfx::Image CMViewController_NavigationBar::titleMenuBackground() {
  gfx::Image image =
      CommonDrawFunc::retinaImageNamed("titleMenubg.png", navigation_bar_detail::navigationImageFolder());
  if (!image.isNull()) return image;
  return navigation_bar_detail::drawn({46, 30}, [](gfx::Context& ctx) {
    ctx.setFillColor(gfx::Color{0, 0, 0, 0.18});
    ctx.fillPath(gfx::Path::roundedRect({3, 3, 40, 24}, 5));
  });
}

ui::BarButtonItemPtr CMViewController_NavigationBar::getNavRightMenuImageBtn() {
  return loadNavBarItemWithBackImgs({titleMenuBackground()}, {moreMenuImage()}, {0}, gfx::Size{46, 30},
                                    [this](ui::Button&) { moreFuctionClick(); });
}

ui::BarButtonItemPtr CMViewController_NavigationBar::getNavBarRightMenuImageBtn(const gfx::Image& image,
                                                                                const gfx::Image& backImage) {
  return loadNavBarItemWithBackImgs({backImage}, {image}, {0}, gfx::Size{46, 30},
                                    [this](ui::Button& sender) { moreClick(sender); });
}

std::shared_ptr<YrkPopMenuView> CMViewController_NavigationBar::showMoreMenuWithFrame(
    const std::vector<std::string>& titles, const std::vector<gfx::Image>& imageArray) {
  const double n = double(titles.size());
  const double w = ui::Screen::main().bounds().size.width;
  const gfx::Color paper = gfx::Color::fromRGB(255, 247, 233);
  auto menu = std::make_shared<YrkPopMenuView>(gfx::Rect{w - 10 - 80 * n, 70, 80 * n, w / 320 * 65},
                                               gfx::Size{80 * n - 20, 0}, 0, gfx::Size{15, 10}, paper);
  auto& grid = *menu->rectView();
  grid.setMenuItemsArray(titles);
  grid.setMenuItemsIcnArray(imageArray);
  grid.setColNum(int64_t(titles.size()));
  grid.setRowNum(1);
  grid.setBtnTitleColor(gfx::Color::fromRGB(239, 93, 93).withAlpha(0.9));
  grid.setLineColor(gfx::Color::fromRGB(247, 232, 200));
  grid.setLineStytle(3);
  grid.setFillColor(paper);
  menu->setDelegate(this);
  addPopMenuToTouchView(menu);
  return menu;
}

void CMViewController_NavigationBar::addPopMenuToTouchView(const std::shared_ptr<ui::View>& menu) {
  const gfx::Rect screen = ui::Screen::main().bounds();
  auto touchView = std::make_shared<CMTouchCatchView>(screen);
  touchView->setDelegate(this);
  touchView->setBackgroundColor(gfx::Color::clear());
  touchView->setTag(kTouchViewTag);
  const double status = YRKStockBaseViewController::kStatusBarHeight;
  auto dim = std::make_shared<ui::View>(
      gfx::Rect{0, status + 44, screen.size.width, screen.size.height - 44 - status});
  dim->setBackgroundColor(gfx::Color{0, 0, 0, 0.75});
  touchView->addSubview(dim);
  if (menu) touchView->addSubview(menu);
  if (auto window = YRKProjectContext::sharedInstance().appWindow()) window->addSubview(touchView);
}

void CMViewController_NavigationBar::dismissMoreMenu() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  for (const auto& v : window->subviews())
    if (v->tag() == kTouchViewTag) {
      v->removeFromSuperview();
      return;
    }
}

}  // namespace yrk
