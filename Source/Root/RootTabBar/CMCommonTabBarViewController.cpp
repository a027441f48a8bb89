/*
 * Runs a tab bar over a body that shows one page at a time. loadUIData builds the items, the bar
 * and the body. A press on the bar arrives in commonTabBar, which does the work tied to that tab
 * and hands the index to pressTab; commonTabBarViewCtrl exchanges the pages in the body. Rotation
 * answers and the bar's place in front depend on currentVisibleViewControler, so they follow the
 * page on show. A theme change takes two steps: loadThemeIcons fills the icon lists and title
 * colours, then reloadItemIcons copies them into the existing items.
 */
#include "CMCommonTabBarViewController.h"

#include "ADDataSubItem2988.h"

#include "Customizer.h"
#include "Graphics/TextLayout.h"
#include "ShellArtwork.h"
#include "SystemInfoFunc.h"
#include "UIImage+Util.h"
#include "UIKit/AlertController.h"
#include "UIKit/NavigationController.h"
#include "UIView+FrameSperator.h"
#include "UIView+RedPointExt.h"
#include "YRKProjectContext.h"
#include "YRKNoticeManager.h"
#include "YRKShellServices.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace common_tab_bar_vc_detail {

// The fallback serves two cases: there is no current theme, or the theme has no colour under this
// id.
gfx::Color themeColor(uint64_t id, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(fallback) : fallback;
}

// A page that is not a navigation controller is returned as it is, and so is null, since the cast
// of a null pointer fails too. Callers must therefore test the result.
ui::ViewControllerPtr visibleOf(const ui::ViewControllerPtr& page) {
  if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(page)) return nav->visibleViewController();
  return page;
}

// The badge's font: 9 points on the two machines whose tab items leave room for it, else 7.
gfx::Font advertisementFont() {
  const std::string machine = SystemInfoFunc::deviceName();
  return gfx::Font::systemFont(machine == "iPhone7,2" || machine == "iPhone7,1" ? 9 : 7);
}

constexpr int64_t kTabAdvertisementSlot = 135;

}  // namespace common_tab_bar_vc_detail

CMCommonTabBarViewController::CMCommonTabBarViewController() = default;

// The order matters: red points and the badge are attached to the items before the bar takes them,
// and the bar exists before makeBody runs. On a view 667 high the bar's top is at 667 - 49 = 618.
void CMCommonTabBarViewController::loadUIData() {
  CMViewController::loadUIData();
  const auto& page = view();
  const gfx::Rect bounds = page->bounds();
  const double barTop = bounds.height() - kTabBarHeight;
  auto items = makeItems(bounds.width(), kTabBarHeight);
  addRedPoints(items);
  // The empty check must come first, because back() on an empty list is undefined.
  if (!items.empty() && showsTabAdvertisement()) addAdvertisementBadge(*items.back());
  cmTabBar_ = CMCommonTabBar::initWithFrame({0, barTop, bounds.width(), kTabBarHeight}, items);
  cmTabBar_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
  // shared_from_this needs a shared_ptr that already owns this controller, so this step cannot
  // move into the constructor.
  cmTabBar_->setDelegate(std::dynamic_pointer_cast<CMCommonTabBarDelegate>(shared_from_this()));
  makeBody(*page, bounds);
}

void CMCommonTabBarViewController::addAdvertisementBadge(CMCommonTabBarItem& item) {
  namespace d = common_tab_bar_vc_detail;
  const gfx::Rect icon = item.iconView()->frame();
  adHolder_ = std::make_shared<ui::View>(gfx::Rect{});
  // The holder has no size yet, so only its centre counts here: 10 points in from the icon's right
  // edge, on its top edge. An icon with maxX 60 and minY 5 puts it at (50, 5).
  adHolder_->setCenter({icon.maxX() - 10, icon.minY()});
  auto ad = yrk::AdvertisementView::viewWithFrame(adHolder_->bounds(), AdvertisementConfig::initWithPcode(d::kTabAdvertisementSlot));
  ad->setTextColor(gfx::Color::white());
  ad->setBackgroundColor(gfx::Color::white());
  ad->setTextFont(d::advertisementFont());
  ad->setDelegate(std::dynamic_pointer_cast<AdvertisementViewDelegate>(shared_from_this()));
  adHolder_->addSubview(ad);
  // Until the slot has an advertisement to show, there is no badge.
  adHolder_->setHidden(true);
  item.addSubview(adHolder_);
  // adView_ is a weak pointer, so readers have to lock it and accept null.
  adView_ = ad;
}

// Sizes the holder to the first item's text. When that item is not an ADDataSubItem2988, the
// colours still change but the frames stay as they were.
void CMCommonTabBarViewController::AdvertisementViewWillShow(yrk::AdvertisementView& view) {
  if (!adHolder_) return;
  adHolder_->setHidden(false);
  adHolder_->setBackgroundColor(gfx::Color(0.867, 0, 0, 1));
  view.setBackgroundColor(gfx::Color::clear());
  const auto first = view.config() ? view.config()->dataList().at(0).objectAs<ADDataSubItem2988>() : nullptr;
  if (first) {
    // Measured with the same font the badge was given in addAdvertisementBadge; a different one
    // here would make the pill too tight or too loose.
    const gfx::Size text = gfx::measureText(first->text(), common_tab_bar_vc_detail::advertisementFont());
    // setFrame below moves the holder to the origin, so the centre is kept and put back
    // afterwards. Text of 20 × 9 gives a holder of 26 × 11 with the text at (3, 1), which leaves 3
    // points at either side and 1 above and below.
    const gfx::Point centre = adHolder_->center();
    adHolder_->setFrame({0, 0, text.width + 6, text.height + 2});
    adHolder_->setCenter(centre);
    view.setFrame({3, 1, text.width, text.height});
  }
  // Has to follow the resizing, since the radius comes from the final height: 11 high gives 5.5.
  adHolder_->layer()->setCornerRadius(adHolder_->frame().height() / 2);
  adHolder_->setClipsToBounds(true);
}

void CMCommonTabBarViewController::AdvertisementViewWillHide(yrk::AdvertisementView&) {
  if (adHolder_) adHolder_->setHidden(true);
}

void CMCommonTabBarViewController::viewWillAppear(bool animated) {
  CMViewController::viewWillAppear(animated);
}

std::vector<ui::ViewControllerPtr> CMCommonTabBarViewController::appearanceChildren() const {
  // Only the page in the body hears appearance calls; pages of other tabs are not children.
  return ui::ViewController::appearanceChildren();
}

void CMCommonTabBarViewController::updateLayout() {
  CMViewController::updateLayout();
  auto visible = currentVisibleViewControler();
  // isViewLoaded is asked before view(), so that a layout pass does not load a page's view early.
  // The superview test leaves the bar alone while another page holds it.
  if (cmTabBar_ && visible && visible->isViewLoaded() && cmTabBar_->superview() == visible->view())
    visible->view()->bringSubviewToFront(cmTabBar_.get());
}

// The id list may be shorter than the row of tabs: an index past its end, or an id of 0, skips the
// statistics and the red point, but the tab is still pressed.
void CMCommonTabBarViewController::commonTabBar(CMCommonTabBar&, uint64_t index) {
  if (index < cmTabBarFuncIds_.size()) {
    if (const int64_t code = cmTabBarFuncIds_[index]; code != 0) {
      YRKShellServices::shared().addOperationItem(code);
      hideRedPointOf(code);
    }
  }
  // Both the advertisement and its holder must be showing, as the holder alone is hidden when the
  // slot has nothing to show. The click is made in addition to the tab press below, not instead of
  // it.
  if (index == 4)
    if (auto ad = adView_.lock(); ad && !ad->isHidden() && adHolder_ && !adHolder_->isHidden()) ad->tapAdvertisementAtIndex(0);
  pressTab(index);
}

// Exchanges the page in the body. Without a body or a new page nothing is touched, so the old page
// stays.
void CMCommonTabBarViewController::commonTabBarViewCtrl(const ui::ViewControllerPtr& oldVC,
                                                        const ui::ViewControllerPtr& toVC) {
  if (!bodyView_ || !toVC) return;
  // Read once, so that every begin of an appearance transition below gets its matching end. While
  // the container is off screen, the pages get no appearance calls from here.
  const bool onScreen = isVisible();
  // Sent while the old page is still in the body; the matching end follows once its view and its
  // parent link are gone.
  if (oldVC && oldVC != toVC && onScreen) oldVC->beginAppearanceTransition(false, false);
  for (const auto& sub : bodyView_->subviews()) sub->removeFromSuperview();
  if (oldVC && oldVC != toVC) {
    oldVC->removeFromParentViewController();
    if (onScreen) oldVC->endAppearanceTransition();
  }
  addChildViewController(toVC);
  // Taken after addChildViewController, so a view that is first loaded here already has its
  // parent.
  const auto& page = toVC->view();
  page->setFrame(bodyView_->bounds());
  page->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  if (onScreen) toVC->beginAppearanceTransition(true, false);
  bodyView_->addSubview(page);
  toVC->didMoveToParentViewController(this);
  if (onScreen) toVC->endAppearanceTransition();
}

ui::ViewControllerPtr CMCommonTabBarViewController::currentVisibleViewControler() const {
  return common_tab_bar_vc_detail::visibleOf(currentTabBarViewCtrl());
}

bool CMCommonTabBarViewController::shouldAutorotate() const {
  auto visible = currentVisibleViewControler();
  return visible ? visible->shouldAutorotate() : false;
}

ui::InterfaceOrientationMask CMCommonTabBarViewController::supportedInterfaceOrientations() const {
  auto visible = currentVisibleViewControler();
  // A missing page also answers Portrait, so the mask is not left empty.
  if (!visible || std::dynamic_pointer_cast<ui::AlertController>(visible)) return ui::InterfaceOrientationMask::Portrait;
  return visible->supportedInterfaceOrientations();
}

bool CMCommonTabBarViewController::shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const {
  // A visible page that is not a CMViewController gives null here and so answers false, whatever
  // its own shouldAutorotate says.
  auto visible = std::dynamic_pointer_cast<CMViewController>(currentVisibleViewControler());
  return visible ? visible->shouldAutorotateToInterfaceOrientation(orientation) : false;
}

// The rotation steps themselves reach the visible page from the window, which sends them to
// every page it shows; passing them on here as well would make the page hear each step once more
// for every bar above it (a page that pops itself when it turns back would pop twice).
void CMCommonTabBarViewController::willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double duration) {
  CMViewController::willRotateToInterfaceOrientation(to, duration);
}

void CMCommonTabBarViewController::didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) {
  CMViewController::didRotateFromInterfaceOrientation(from);
}

// Only fills the lists and colours; items already built keep their look until reloadItemIcons.
// With prefix "p", stem "tab" and count 2 the names are "p_tab0", "p_tab0_sel", "p_tab1" and
// "p_tab1_sel". Without a theme the prefix is empty and the names begin with "_".
void CMCommonTabBarViewController::loadThemeIcons(const std::string& stem, size_t count) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  const std::string prefix = theme ? theme->iconPrefix() : std::string();
  // Both lists are emptied first, so that a second call replaces the icons instead of appending to
  // them, and index i keeps matching tab i.
  cmTabBarIcons_.clear();
  cmTabBarSelectedIcons_.clear();
  for (size_t i = 0; i < count; ++i) {
    const std::string name = prefix + "_" + stem + std::to_string(i);
    cmTabBarIcons_.push_back(ShellArtwork::image(name));
    cmTabBarSelectedIcons_.push_back(ShellArtwork::image(name + "_sel"));
  }
  cmTabBarItemTitleColor_ = common_tab_bar_vc_detail::themeColor(201, gfx::Color::gray());
  cmTabBarItemSelectedTitleColor_ = common_tab_bar_vc_detail::themeColor(202, gfx::Color::blue());
}

void CMCommonTabBarViewController::attachTabBarTheme() {
  attachThemeChangeCallback(
      [this](const fnd::Value&) {
        // The callback can be attached before loadUIData has made the bar.
        if (!cmTabBar_) return;
        auto theme = YRKProjectContext::sharedInstance().currentTheme();
        const gfx::Color bg = theme ? theme->colorForTabbarBackground().value_or(gfx::Color::white()) : gfx::Color::white();
        // Alpha is forced to 1, so the page beneath does not show through a translucent theme
        // colour.
        cmTabBar_->setBackgroundImage(UIImage_Util::imageWithColor(bg.withAlpha(1)));
        // The old separator layers have to go first, or each theme change would draw one more line
        // over the last.
        for (auto& layer : separatorLayers_) layer->removeFromSuperlayer();
        separatorLayers_ = UIView_FrameSperator::drawSeperatorLine(
            *cmTabBar_->backgroundImageView(), common_tab_bar_vc_detail::themeColor(16, gfx::Color::lightGray()), 0.5,
            RectEdgeTop);
      },
      "tabbar sp");
}

void CMCommonTabBarViewController::reloadItemIcons() {
  if (!cmTabBar_) return;
  const auto& items = cmTabBar_->tabItems();
  for (size_t i = 0; i < items.size(); ++i) {
    // The lists may be shorter than the items: an item without a new icon keeps its old one but
    // still takes the new title colours.
    if (i < cmTabBarIcons_.size()) items[i]->setIcon(cmTabBarIcons_[i]);
    if (i < cmTabBarSelectedIcons_.size()) items[i]->setSelectedIcon(cmTabBarSelectedIcons_[i]);
    items[i]->setLabelTitleColor(cmTabBarItemTitleColor_);
    items[i]->setLabelTitleSelectedColor(cmTabBarItemSelectedTitleColor_);
    // Called last, when the item's icons and colours are all in place.
    items[i]->updateIcon();
  }
}

}  // namespace yrk
