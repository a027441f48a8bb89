/*
 * Builds the buttons of a page's navigation bar and answers their touches. Each set function makes
 * a view, connects it to a handler and stores it in the left or right list; storing a list
 * rebuilds one container view that goes on the bar as a single item. A touch looks up the page's
 * handlers at that moment, and the handlers navigate, present pages or call the replaceable
 * services object. Lists, fallback handlers and callbacks are kept as associated values of the
 * page, so they belong to the page, while closures hold pages and views weakly.
 */
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKPlaceholderPage.h"

#include <algorithm>
#include <mutex>

#include "CMCommonTabBar.h"
#include "CMLogMessage.h"
#include "CMPopView.h"
#include "CMTipView.h"
#include "DodEdarCarouseView.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "NavigationItemArtwork.h"
#include "ThemeAddition.h"
#include "UIImage+Util.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "UIView+RedPointExt.h"
#include "UIView+Util.h"
#include "YRKProjectContext.h"
#include "YRKNoticeManager.h"
#include "YRKPublicMsgManager.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace custom_navigation_item_detail {

using Artwork = NavigationItemArtwork::Folder;
using Handler = void (CustomNavigationItemHandlers::*)(const CustomNavigationItemHandlers::Sender&);

// Keys of the associated values on a page or, for the red point delegate, on the button. The
// strings must stay distinct, as must the ".shown" keys derived from the two list keys.
constexpr char kLeftItemsKey[] = "CMNavigationLeftItems";
constexpr char kRightItemsKey[] = "CMNavigationRightItems";
constexpr char kBaseHandlersKey[] = "CMNavigationBaseHandlers";
constexpr char kRedPointDelegateKey[] = "CMNavigationRedPointDelegate";
// The bar places its items this far from its edges; a negative fixed space moves them at most
// this far out.
constexpr double kBarMargin = 8;
// Height of the container; views of other heights are centred in it.
constexpr double kItemsHeight = 44;

// Guards servicesSlot: take it before reading or replacing the slot.
std::mutex servicesMutex;
// A function-local static, so the slot is built at first use and does not depend on the order in
// which globals are initialised.
std::shared_ptr<CustomNavigationItemServices>& servicesSlot() {
  static std::shared_ptr<CustomNavigationItemServices> slot;
  return slot;
}

// The fallback serves both when no theme is set and when the theme has no colour for the number.
gfx::Color themeColor(uint64_t colorID, gfx::Color fallback = gfx::Color::fromWhite(0.2)) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(fallback) : fallback;
}

// A null image passes through untouched, so a button without a picture can share the tinting path.
gfx::Image tinted(const gfx::Image& image, uint64_t colorID) {
  return image.isNull() ? image : UIImage_Util::fillImageWithColor(image, themeColor(colorID));
}

// The base handlers of a page that has none of its own.
class BaseHandlers : public fnd::Object, public CustomNavigationItemHandlers {};

// The items of one side, laid out from the bar's edge inwards (the first item outermost).
class BarItemsView : public ui::View {
 public:
  // One pass walks the items and records each view's distance from the edge; the second sets the
  // frames, because right-side positions need the final width. Three right-side views of width 30
  // give a width of 90 and x = 60, 30 and 0. Each store builds a new container, and addSubview
  // moves the same views into it.
  BarItemsView(std::vector<ui::BarButtonItemPtr> items, bool rightSide) : items_(std::move(items)), right_(rightSide) {
    double offset = 0, extent = 0;
    for (const auto& item : items_) {
      // A space shifts what follows it and is never placed itself, so a trailing space does not
      // widen the container; it only counts for items added later.
      if (auto space = std::dynamic_pointer_cast<CMFixedSpaceBarItem>(item)) {
        offset += space->width();
        continue;
      }
      const auto& view = item ? item->customView() : nullptr;
      // Null items, and items without a custom view, take no room.
      if (!view) continue;
      // Limits how far a view can be pulled out. The back button's space of -15 becomes -8, which
      // cancels the bar's margin of 8 and puts the 40 point button at the screen edge; the
      // container is then 32 wide.
      offset = std::max(offset, -kBarMargin);
      placed_.push_back({view, offset});
      offset += view->frame().width();
      extent = std::max(extent, offset);
    }
    setFrame(gfx::Rect{0, 0, std::max(extent, 0.0), kItemsHeight});
    for (const auto& [view, at] : placed_) {
      const double w = view->frame().width(), h = view->frame().height();
      // Distances are measured from the right edge here, so a negative one pushes the view past
      // it: width 25, distance -5 and view width 30 give x = 0, and the view ends at 30.
      const double x = right_ ? bounds().width() - at - w : at;
      view->setFrame(gfx::Rect{x, (kItemsHeight - h) / 2, w, h});
      addSubview(view);
    }
  }
  // Items moved out past the edge still take their touches.
  bool pointInside(gfx::Point point, const ui::Event* event) const override {
    // A back button placed at -8 covers x = -8 to 32 of a container that spans 0 to 32. A touch at
    // x = -5 lies outside the bounds and is accepted by the loop.
    if (ui::View::pointInside(point, event)) return true;
    for (const auto& [view, at] : placed_)
      if (view->frame().contains(point)) return true;
    return false;
  }
  const std::vector<ui::BarButtonItemPtr>& items() const { return items_; }

 private:
  std::vector<ui::BarButtonItemPtr> items_;
  bool right_;
  std::vector<std::pair<ui::ViewPtr, double>> placed_;
};

const ui::BarButtonItemPtr& itemOnBar(ui::ViewController& page, bool rightSide) {
  return rightSide ? page.navigationItem().rightBarButtonItem() : page.navigationItem().leftBarButtonItem();
}

// Holds the container item made from the list, apart from the list itself, so that identity can be
// compared later.
std::string shownKey(const char* key) { return std::string(key) + ".shown"; }

// The list of a side is what the navigation item shows: the kept list while the item on the bar
// is the one made from it; nothing once the items were taken off the bar (a memory warning does
// that, and the page sets its items again as it rebuilds); an item put there some other way.
std::vector<ui::BarButtonItemPtr> storedItems(ui::ViewController& page, const char* key, bool rightSide) {
  const ui::BarButtonItemPtr& onBar = itemOnBar(page, rightSide);
  if (!onBar) return {};
  // The kept list counts only while the very item made from it is on the bar. An item set directly
  // is returned as a list of one, so appending keeps it instead of bringing back the old list.
  if (onBar != page.associatedValue(shownKey(key)).objectAs<ui::BarButtonItem>()) return {onBar};
  std::vector<ui::BarButtonItemPtr> items;
  for (const auto& value : page.associatedValue(key).items())
    if (auto item = value.objectAs<ui::BarButtonItem>()) items.push_back(item);
  return items;
}

// Writes three things that have to agree: the list, the container item made from it, and the item
// on the bar. Change a side through this function, since storedItems compares the last two. An
// empty list clears all three.
void storeItems(ui::ViewController& page, const char* key, const std::vector<ui::BarButtonItemPtr>& items,
                bool rightSide) {
  fnd::Value list = fnd::Value::array();
  for (const auto& item : items)
    if (item) list.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  page.setAssociatedValue(key, items.empty() ? fnd::Value() : list);
  ui::BarButtonItemPtr shown;
  if (!items.empty()) shown = std::make_shared<ui::BarButtonItem>(std::make_shared<BarItemsView>(items, rightSide));
  page.setAssociatedValue(shownKey(key), shown ? fnd::Value(std::static_pointer_cast<fnd::Object>(shown)) : fnd::Value());
  if (rightSide) page.navigationItem().setRightBarButtonItem(shown);
  else page.navigationItem().setLeftBarButtonItem(shown);
}

ui::BarButtonItemPtr itemWith(const ui::ViewPtr& view) { return std::make_shared<ui::BarButtonItem>(view); }

std::shared_ptr<ui::Button> plainButton(const gfx::Rect& frame = {}) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame(frame);
  return button;
}

void setImages(ui::Button& button, const std::string& normal, const std::string& highlight,
               Artwork folder = Artwork::MainBundle) {
  button.setImage(NavigationItemArtwork::image(normal, folder), ui::ControlState::Normal);
  button.setImage(NavigationItemArtwork::image(highlight, folder), ui::ControlState::Highlighted);
}

// Touch-up-inside calls `handler` of the page's handlers with the button.
void wire(YRKStockBaseViewController& page, const std::shared_ptr<ui::Button>& button, Handler handler) {
  // The button holds this closure, and the page holds the button through its items. Strong
  // captures would close a cycle and keep both alive.
  std::weak_ptr<YRKStockBaseViewController> weakPage = page.sharedAs<YRKStockBaseViewController>();
  std::weak_ptr<ui::Button> weakButton = button;
  button->addTarget(
      [weakPage, weakButton, handler](ui::Control&, const ui::Event*) {
        auto p = weakPage.lock();
        auto b = weakButton.lock();
        // The handlers are looked up at the touch, so a page that implements them itself gets its
        // own override. The locked pointers keep page and button alive during the call, which
        // matters for a handler that pops the page.
        if (p && b) (YRKStockBaseViewController_CustomNavigationItem::handlersOf(*p).*handler)(b);
      },
      ui::ControlEvents::TouchUpInside);
}

// A theme callback of the page, kept under `identifier`, that tints the button's normal picture.
void bindTint(YRKStockBaseViewController& page, const std::shared_ptr<ui::Button>& button, const std::string& identifier,
              uint64_t colorID = YRKStockBaseViewController_CustomNavigationItem::kItemColorID) {
  std::weak_ptr<ui::Button> weak = button;
  page.attachThemeChangeCallback(
      [weak, colorID](const fnd::Value&) {
        // Starts from the picture the button has at that moment, so the normal picture must be set
        // before the callback can tint it. The highlighted picture stays as it was.
        if (auto b = weak.lock()) b->setImage(tinted(b->imageForState(ui::ControlState::Normal), colorID));
      },
      identifier);
}

void removeWindowView(int64_t tag) {
  if (auto window = YRKProjectContext::sharedInstance().appWindow())
    if (auto view = window->viewWithTag(tag); view && view != window) view->removeFromSuperview();
}

template <class T>
std::shared_ptr<T> makePage(std::string_view name) {
  std::shared_ptr<T> page = fnd::ClassRegistry::shared().createAs<T>(name);
  if (!page) page = std::make_shared<T>();
  page->init();
  return page;
}

// The page registered under `name` (the subsystem that builds it registers it); a placeholder
// with `title` and `line` while none is. `properties` are set through the registered class's
// property setters, where it declares them.
ui::ViewControllerPtr makeNamedPage(std::string_view name, const std::string& title, const std::string& line,
                                    const std::vector<std::pair<std::string, fnd::Value>>& properties = {}) {
  auto& registry = fnd::ClassRegistry::shared();
  std::shared_ptr<ui::ViewController> page = registry.createAs<ui::ViewController>(name);
  if (!page) {
    // A placeholder takes no properties; they apply to registered pages alone.
    auto placeholder = std::make_shared<YRKPlaceholderPage>(std::string(name), title, line);
    placeholder->init();
    return placeholder;
  }
  for (const auto& property : properties) {
    const std::string& key = property.first;
    const fnd::Value& value = property.second;
    // Climbs from the class towards its ancestors until one declares the property, so an inherited
    // property can be set too. The nearest declaration decides, and the climb ends there even when
    // it has no setter. A property that no class on the way declares is dropped silently.
    for (std::string cls(name); !cls.empty() && cls != "NSObject"; cls = registry.superclassOf(cls)) {
      const auto declared = registry.propertiesOf(cls);
      auto it = std::find_if(declared.begin(), declared.end(), [&](const fnd::PropertyInfo& p) { return p.name == key; });
      if (it == declared.end()) continue;
      if (it->setter) it->setter(*page, value);
      break;
    }
  }
  return page;
}

void presentInNavigation(YRKStockBaseViewController& page, const ui::ViewControllerPtr& root) {
  // The page is wrapped in a navigation controller of its own, which gives the presented page a
  // separate bar and stack.
  page.presentViewController(std::make_shared<ui::NavigationController>(root), true);
}

// A picture with a caption under it. The insets below put the caption under the picture; the
// platform's button gives a title only the width beside the picture, so the caption is widened
// back to its own width around the place the insets give it.
class CaptionedButton : public ui::Button {
 public:
  void layoutSubviews() override {
    // The base layout must run first, since it gives the frame that is widened below.
    ui::Button::layoutSubviews();
    const auto& label = titleLabel();
    if (!label) return;
    const gfx::Size natural = label->sizeThatFits({1000, 1000});
    const gfx::Rect f = label->frame();
    if (natural.width > f.width())
      label->setFrame(gfx::Rect{f.midX() - natural.width / 2, f.y(), natural.width, f.height()});
  }
};

// Captioned icon buttons of the right side.
std::shared_ptr<ui::Button> captionedButton(const gfx::Image& normal, const gfx::Image& pressed, const char* caption) {
  std::shared_ptr<ui::Button> button = std::make_shared<CaptionedButton>();
  button->setImage(normal, ui::ControlState::Normal);
  button->setImage(pressed, ui::ControlState::Highlighted);
  button->setTitle(std::string(caption));
  // The fallback is the same colour as the hex text: b4, bd and ce are 180, 189 and 206.
  button->setTitleColor(gfx::Color::fromHex("b4bdce", gfx::Color::fromRGB(180, 189, 206)));
  button->titleLabel()->setFont(gfx::Font::systemFont(9));
  button->setFrame(gfx::Rect{button->frame().x(), button->frame().y(), 30, 40});
  button->setImageEdgeInsets(gfx::EdgeInsets(-1, 3.0, 8, -8));
  button->setTitleEdgeInsets(gfx::EdgeInsets(20, -18, -8, 0));
  return button;
}

// Title and font go in before sizeToFit, because the container takes a view's width from its frame
// and a size measured earlier would not fit the text.
std::shared_ptr<ui::Button> titledButton(const char* title, const gfx::Font& font) {
  auto button = plainButton();
  button->setTitle(std::string(title));
  button->titleLabel()->setFont(font);
  button->sizeToFit();
  return button;
}

// The search picture, 30 x 40, moved 5 points in except on the stock page container.
std::shared_ptr<ui::Button> searchStyleButton(YRKStockBaseViewController& page, Handler handler) {
  auto button = plainButton({0, 0, 30, 40});
  setImages(*button, "nav_search", "nav_search_highlight");
  // Compares the exact class name, so a subclass of that container with its own name gets the
  // inset.
  if (page.className() != "YRKTrendContainerViewController") {
    gfx::EdgeInsets insets = button->imageEdgeInsets();
    insets.left += 5;
    button->setImageEdgeInsets(insets);
  }
  wire(page, button, handler);
  return button;
}

// A picture button sized to its picture.
std::shared_ptr<ui::Button> fittedPictureButton(YRKStockBaseViewController& page, const char* normal,
                                                const char* highlight, Artwork folder, Handler handler) {
  // The pictures are set before sizeToFit, which measures them; the resulting frame width is what
  // the bar layout uses.
  auto button = plainButton();
  setImages(*button, normal, highlight, folder);
  button->sizeToFit();
  wire(page, button, handler);
  return button;
}

// A tab-bar style item: the handle button selects it while pressed and calls the handler.
std::shared_ptr<CMCommonTabBarItem> tabStyleItem(YRKStockBaseViewController& page, const char* title,
                                                 const char* icon, const char* selectedIcon, gfx::Color labelColor,
                                                 const char* identifier, Handler handler) {
  auto item = std::make_shared<CMCommonTabBarItem>(gfx::Rect{0, 0, 30, 40});
  item->setTitle(title);
  item->setIcon(NavigationItemArtwork::image(icon));
  item->setSelectedIcon(NavigationItemArtwork::image(selectedIcon));
  item->setLabelTitleColor(labelColor);
  item->setIconSize(gfx::Size{18, 18});
  item->setLabelTitleSelectedColor(gfx::Color::fromRGB(29, 179, 255));
  item->setFontSize(10);
  // Titles, icons, colours and sizes are set before setupView, and the label is fetched after it;
  // the label then moves down by one point.
  item->setupView();
  if (const auto& label = item->itemLabel()) {
    gfx::Rect f = label->frame();
    label->setFrame(gfx::Rect{f.x(), f.y() + 1, f.width(), f.height()});
  }
  std::weak_ptr<CMCommonTabBarItem> weak = item;
  const std::string iconName = icon;
  page.attachThemeChangeCallback(
      [weak, iconName](const fnd::Value&) {
        auto it = weak.lock();
        if (!it) return;
        // Fetches the picture by name again and tints that, rather than tinting the picture
        // already shown. updateIcon follows once icon and label colour are both set.
        it->setIcon(tinted(NavigationItemArtwork::image(iconName), YRKStockBaseViewController_CustomNavigationItem::kItemColorID));
        it->setLabelTitleColor(themeColor(YRKStockBaseViewController_CustomNavigationItem::kItemColorID));
        it->updateIcon();
      },
      identifier);
  // Three touch paths keep the selected look in step with the finger: down selects, leaving or
  // cancelling clears it, and lifting inside calls the handler and then clears it. The closures
  // hold the item weakly because the item owns the handle button that stores them.
  const auto& handle = item->handleBtn();
  if (handle) {
    handle->addTarget(
        [weak](ui::Control&, const ui::Event*) {
          if (auto it = weak.lock()) it->setSelected(true);
        },
        ui::ControlEvents::TouchDown);
    handle->addTarget(
        [weak](ui::Control&, const ui::Event*) {
          if (auto it = weak.lock()) it->setSelected(false);
        },
        ui::ControlEvents::TouchUpOutside | ui::ControlEvents::TouchCancel);
    std::weak_ptr<YRKStockBaseViewController> weakPage = page.sharedAs<YRKStockBaseViewController>();
    handle->addTarget(
        [weak, weakPage, handler](ui::Control& sender, const ui::Event*) {
          auto p = weakPage.lock();
          auto it = weak.lock();
          if (!p || !it) return;
          (YRKStockBaseViewController_CustomNavigationItem::handlersOf(*p).*handler)(sender.sharedAs<ui::View>());
          it->setSelected(false);
        },
        ui::ControlEvents::TouchUpInside);
  }
  return item;
}

// The message entry's red point asks the unread count whenever it shows or hides.
class RedPointCounter : public fnd::Object, public RedPointDelegate {
 public:
  // The flag for showing or hiding is ignored, as the count is read afresh in both cases. Points
  // of another class are left alone.
  void RedPoint(ui::View& point, bool) override {
    const int64_t count = YRKStockBaseViewController_CustomNavigationItem::services()
                              ? YRKStockBaseViewController_CustomNavigationItem::services()->leftMsgCount()
                              : 0;
    if (auto* red = dynamic_cast<RedNoticePointView*>(&point)) red->setCount(count);
  }
};

std::shared_ptr<CMTipView> tipIn(ui::View& host) {
  return std::dynamic_pointer_cast<CMTipView>(
      host.viewWithTag(YRKStockBaseViewController_CustomNavigationItem::kPublicMsgTipTag));
}

// The tag serves as the record of whether a tip exists, so a navigation view gets one tip that
// later messages reuse. The height is the bar's lower edge: a bar at y = 20 with height 44 gives a
// tip of 64, covering the area above the bar too. The navigation bar must exist.
std::shared_ptr<CMTipView> ensureTip(ui::NavigationController& nav) {
  const auto& bar = nav.navigationBar();
  auto host = nav.view();
  if (auto tip = tipIn(*host)) return tip;
  auto tip = std::make_shared<CMTipView>(gfx::Rect{0, 0, bar->frame().width(), bar->frame().maxY()});
  tip->setTag(YRKStockBaseViewController_CustomNavigationItem::kPublicMsgTipTag);
  host->addSubview(tip);
  return tip;
}

}  // namespace custom_navigation_item_detail

// ---------------------------------------------------------------------------------------------
// Base handlers

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

// Besides popping the page, this clears the menu and popup by tag, because they hang in the app
// window and would stay after the page is gone.
void CustomNavigationItemHandlers::handleNaviBack(const Sender&) {
  if (!page_) return;
  if (auto nav = page_->navigationController()) nav->popViewController(true);
  custom_navigation_item_detail::removeWindowView(CNI::kMoreMenuTag);
  if (auto window = YRKProjectContext::sharedInstance().appWindow())
    if (auto pop = window->viewWithTag(CNI::kPopViewTag); pop && pop != window) {
      // A CMPopView closes through its own dismiss; another view with the tag is simply taken out.
      if (auto popView = std::dynamic_pointer_cast<CMPopView>(pop)) popView->dismiss();
      else pop->removeFromSuperview();
    }
}

void CustomNavigationItemHandlers::handleShowMsgCenter(const Sender&) {
  if (auto s = CNI::services()) s->showLeftController(true);
}

void CustomNavigationItemHandlers::handleRefreshBtnPressed(const Sender&) {
  if (!page_) return;
  // The spinner runs for a fixed time and is not tied to the arrival of data. When the timer
  // fires, endRefreshAnimation adds its own delay of kRefreshEndDelay. A page destroyed in the
  // meantime is skipped through the weak pointer.
  CNI::startRefreshAnimation(*page_);
  std::weak_ptr<YRKStockBaseViewController> weak = page_->sharedAs<YRKStockBaseViewController>();
  fnd::DispatchQueue::mainQueue().after(CNI::kRefreshSpinSeconds, [weak] {
    if (auto p = weak.lock()) CNI::endRefreshAnimation(*p);
  });
}

void CustomNavigationItemHandlers::handleSearchBtnPressed(const Sender&) {
  if (!page_) return;
  custom_navigation_item_detail::removeWindowView(CNI::kMoreMenuTag);
  // The same page name serves handleOwnerSearch; searchType tells the two uses apart, 0 here and 1
  // there.
  custom_navigation_item_detail::presentInNavigation(
      *page_, custom_navigation_item_detail::makeNamedPage(CNI::kSearchPageName, "搜索", "按代码、拼音或名称查找股票与用户",
                                                           {{"searchType", fnd::Value(int64_t{0})}}));
}

void CustomNavigationItemHandlers::handleNewSearchBtnPressed(const Sender&) {
  if (!page_) return;
  if (auto s = CNI::services()) s->removeMaskViewUnderNavigationBar();
  // The stock search page is registered by name by the stock search pages.
  auto search = fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKkeyPadViewController");
  // Without a registered class nothing is presented, though the mask has already been removed by
  // then.
  if (!search) return;
  if (auto base = std::dynamic_pointer_cast<CMViewController>(search)) base->init();
  custom_navigation_item_detail::presentInNavigation(*page_, search);
}

// Works on the window and the services alone, so it needs no bound page.
void CustomNavigationItemHandlers::handleTradeBtnPressed(const Sender&) {
  custom_navigation_item_detail::removeWindowView(CNI::kMoreMenuTag);
  if (auto s = CNI::services()) s->switchTabBarViewCtrlWithIndex(3);
}

void CustomNavigationItemHandlers::handleEditBtnPressed(const Sender&) {
  if (!page_) return;
  if (auto s = CNI::services()) s->removeMaskViewUnderNavigationBar();
  // Pushes onto the page's own stack, unlike the search pages, which are presented. Without a
  // navigation controller the edit page is not even made.
  if (auto nav = page_->navigationController())
    nav->pushViewController(
        custom_navigation_item_detail::makeNamedPage(CNI::kSelfStockEditPageName, "编辑自选", "自选股的排序、置顶与删除"),
        true);
}

void CustomNavigationItemHandlers::handleOwnerSearch(const Sender&) {
  if (!page_) return;
  custom_navigation_item_detail::presentInNavigation(
      *page_, custom_navigation_item_detail::makeNamedPage(CNI::kSearchPageName, "找人", "按名称查找主播",
                                                           {{"searchType", fnd::Value(int64_t{1})}}));
}

// ---------------------------------------------------------------------------------------------
// The helper set

void CustomNavigationItemServices::removeMaskViewUnderNavigationBar() {
  // Looks in the key window, whereas the menu and popup are looked up in the project context's app
  // window.
  auto window = ui::WindowRegistry::shared().keyWindow();
  if (!window) return;
  if (auto mask = window->viewWithTag(YRKStockBaseViewController_CustomNavigationItem::kAdvertisementPreviewMaskTag);
      mask && mask != window) {
    mask->removeFromSuperview();
  }
}

int64_t CustomNavigationItemServices::leftMsgCount() const { return YRKNoticeManager::sharedInstance().leftMsgCount(); }

void CustomNavigationItemServices::registRedPoint(const std::shared_ptr<ui::View>& point, int64_t type) {
  // A view that is not a YRKRedPointView is passed on as a null pointer.
  YRKNoticeManager::sharedInstance().registRedPoint(std::dynamic_pointer_cast<YRKRedPointView>(point), type);
}

namespace YRKStockBaseViewController_CustomNavigationItem {

using namespace custom_navigation_item_detail;

// Passing null empties the slot, after which services() returns the defaults again.
void setServices(std::shared_ptr<CustomNavigationItemServices> s) {
  std::lock_guard lock(servicesMutex);
  servicesSlot() = std::move(s);
}

// Returns an owning pointer, so a caller can finish with the object it got even if another one is
// set meanwhile. The default object is made once and shared.
std::shared_ptr<CustomNavigationItemServices> services() {
  static auto defaults = std::make_shared<CustomNavigationItemServices>();
  std::lock_guard lock(servicesMutex);
  return servicesSlot() ? servicesSlot() : defaults;
}

// A page that implements the handler interface is its own handler set. Otherwise a base set is
// made on first use and kept on the page, so the returned reference lasts no longer than the page.
CustomNavigationItemHandlers& handlersOf(YRKStockBaseViewController& page) {
  CustomNavigationItemHandlers* handlers = dynamic_cast<CustomNavigationItemHandlers*>(&page);
  if (!handlers) {
    auto base = page.associatedValue(kBaseHandlersKey).objectAs<BaseHandlers>();
    if (!base) {
      base = std::make_shared<BaseHandlers>();
      page.setAssociatedValue(kBaseHandlersKey, fnd::Value(std::static_pointer_cast<fnd::Object>(base)));
    }
    handlers = base.get();
  }
  // Binding happens on every lookup, before a handler can run, because the handlers reach their
  // page through this raw pointer.
  handlers->bindNavigationPage(&page);
  return *handlers;
}

std::vector<ui::BarButtonItemPtr> leftBarButtonItems(ui::ViewController& page) {
  return storedItems(page, kLeftItemsKey, false);
}
void setLeftBarButtonItems(ui::ViewController& page, std::vector<ui::BarButtonItemPtr> items) {
  storeItems(page, kLeftItemsKey, items, false);
}
std::vector<ui::BarButtonItemPtr> rightBarButtonItems(ui::ViewController& page) {
  return storedItems(page, kRightItemsKey, true);
}
// Replaces the whole side and rebuilds its container; an empty list clears the bar's item.
void setRightBarButtonItems(ui::ViewController& page, std::vector<ui::BarButtonItemPtr> items) {
  storeItems(page, kRightItemsKey, items, true);
}

// Appends inwards of what the right side already shows. A view that is a button also gets a theme
// tint, with its own description as the identifier so that several buttons can each keep a
// callback. A null view changes nothing.
void _addRightBtnItem(YRKStockBaseViewController& page, const std::shared_ptr<ui::View>& view) {
  if (!view) return;
  if (auto button = std::dynamic_pointer_cast<ui::Button>(view)) bindTint(page, button, button->description());
  auto items = rightBarButtonItems(page);
  items.push_back(itemWith(view));
  setRightBarButtonItems(page, std::move(items));
}

// Replaces the left side instead of adding to it. Button and image view are both aligned left, so
// the arrow sits at the left of the 40 point touch area.
void setBackBtn(YRKStockBaseViewController& page) {
  auto button = plainButton({0, 0, 40, 44});
  setImages(*button, "nav_back", "nav_back_highlight");
  button->setContentMode(ui::ContentMode::Left);
  button->imageView()->setContentMode(ui::ContentMode::Left);
  bindTint(page, button, "setBackBtn");
  wire(page, button, &CustomNavigationItemHandlers::handleNaviBack);
  setLeftBarButtonItems(page, {std::make_shared<CMFixedSpaceBarItem>(-15), itemWith(button)});
}

void setMsgEntryToLeft(YRKStockBaseViewController& page) {
  auto button = plainButton({0, 0, 40, 44});
  button->setImage(NavigationItemArtwork::image("lp_msgEntry"));
  button->setContentMode(ui::ContentMode::Center);
  bindTint(page, button, "setMsgEntryToLeft");
  wire(page, button, &CustomNavigationItemHandlers::handleShowMsgCenter);
  page.setLeftMenuButton(button);
  // The space of -10 is limited to -8 by the container, the same place the back button gets.
  setLeftBarButtonItems(page, {std::make_shared<CMFixedSpaceBarItem>(-10), itemWith(button)});
  if (auto point = UIView_RedPointExt::redNoticePoint(*button)) {
    point->setFrame(gfx::Rect{26, 6, 14, 14});
    point->layer()->setCornerRadius(6);
    auto counter = std::make_shared<RedPointCounter>();
    // This association owns the counter for the button's lifetime. The delegate is in place before
    // the point is registered, so a show or hide caused by registration already finds it.
    button->setAssociatedValue(kRedPointDelegateKey, fnd::Value(std::static_pointer_cast<fnd::Object>(counter)));
    point->setRpDelegate(counter);
    if (auto s = services()) s->registRedPoint(point, 1);
  }
}

void setSettingBtnItemToLeft(YRKStockBaseViewController& page) {
  auto button = titledButton("设置", gfx::Font::systemFont(15));
  button->setContentMode(ui::ContentMode::Left);
  button->titleLabel()->setTextAlignment(gfx::TextAlignment::Left);
  std::weak_ptr<ui::Button> weak = button;
  // This item has no picture, so the theme callback colours the title instead of going through
  // bindTint.
  page.attachThemeChangeCallback(
      [weak](const fnd::Value&) {
        if (auto b = weak.lock()) b->setTitleColor(themeColor(kItemColorID));
      },
      "setSettingBtnItemToLeft");
  wire(page, button, &CustomNavigationItemHandlers::handleSettingBtnPressed);
  setLeftBarButtonItems(page, {itemWith(button)});
}

void setRefreshBtnItem(YRKStockBaseViewController& page) {
  auto button = plainButton({0, 0, 30, 30});
  const gfx::Image icon = NavigationItemArtwork::image("nav_refresh");
  button->setImage(tinted(icon, kRefreshColorID), ui::ControlState::Normal);
  button->setImage(tinted(icon, kRefreshPressedColorID), ui::ControlState::Highlighted);
  // The disabled picture is clear, so while a refresh disables the button only the spinner is
  // visible.
  button->setImage(UIImage_Util::imageWithColor(gfx::Color::clear()), ui::ControlState::Disabled);
  wire(page, button, &CustomNavigationItemHandlers::handleRefreshBtnPressed);
  // startRefreshAnimation and endRefreshAnimation find the button through the page and do nothing
  // until it is set here.
  page.setRefreshBtn(button);
  _addRightBtnItem(page, button);
  // The project context's refresh start and end (processRefreshStart / processRefreshEnd) find the
  // page's animation under this key: true starts it, false ends it.
  std::weak_ptr<YRKStockBaseViewController> weak = page.sharedAs<YRKStockBaseViewController>();
  page.setAssociatedValue("YRKRefreshAnimation", fnd::Value::callback([weak](const fnd::Value& start) {
    if (auto p = weak.lock()) start.boolValue() ? startRefreshAnimation(*p) : endRefreshAnimation(*p);
    return fnd::Value();
  }));
}

void setSearchBtnItem(YRKStockBaseViewController& page) {
  _addRightBtnItem(page, searchStyleButton(page, &CustomNavigationItemHandlers::handleSearchBtnPressed));
}

void setOfflinePositionBtnItem(YRKStockBaseViewController& page) {
  // Shows the same picture as the search item; only the handler differs.
  _addRightBtnItem(page, searchStyleButton(page, &CustomNavigationItemHandlers::handleOfflinePositionBtnPressed));
}

void setNewSearchBtnItem(YRKStockBaseViewController& page) {
  auto button = captionedButton(NavigationItemArtwork::image("nav_search"),
                                NavigationItemArtwork::image("nav_search_highlight"), "查询");
  // The caption and pictures come from the shared helper, while the tint of the normal picture is
  // bound when the button is added.
  wire(page, button, &CustomNavigationItemHandlers::handleNewSearchBtnPressed);
  _addRightBtnItem(page, button);
}

void setOrderBtnItem(YRKStockBaseViewController& page) {
  auto button = captionedButton(NavigationItemArtwork::image("navigationBarOrderNormal.png", Artwork::NavigationBar),
                                NavigationItemArtwork::image("navigationBarOrderHighlight.png", Artwork::NavigationBar),
                                "下单");
  wire(page, button, &CustomNavigationItemHandlers::handleOrderBtnPressed);
  _addRightBtnItem(page, button);
}

void setTradeBtnItem(YRKStockBaseViewController& page) {
  auto button = plainButton({0, 0, 30, 40});
  setImages(*button, "nav_trade", "nav_trade_highlight");
  wire(page, button, &CustomNavigationItemHandlers::handleTradeBtnPressed);
  _addRightBtnItem(page, button);
}

void setEditBtnItem(YRKStockBaseViewController& page) {
  _addRightBtnItem(page, fittedPictureButton(page, "navigationBarEditForHomeNormal.png",
                                             "navigationBarEditForHomeHightlight.png", Artwork::NavigationBar,
                                             &CustomNavigationItemHandlers::handleEditBtnPressed));
}

void setSelectBtnItem(YRKStockBaseViewController& page) {
  _addRightBtnItem(page, fittedPictureButton(page, "navigationBarSelectedNormal.png",
                                             "navigationBarSelectedHighlight.png", Artwork::NavigationBar,
                                             &CustomNavigationItemHandlers::handleSelectedBtnPressed));
}

void setMenuBtnItem(YRKStockBaseViewController& page) {
  _addRightBtnItem(page, fittedPictureButton(page, "nav_more", "nav_more_highlight", Artwork::MainBundle,
                                             &CustomNavigationItemHandlers::handleMenuBtnPressed));
}

void setChangeFontBtnItem(YRKStockBaseViewController& page) {
  _addRightBtnItem(page, fittedPictureButton(page, "A@2x.png", "A_press@2x.png", Artwork::NewsModule,
                                             &CustomNavigationItemHandlers::handleChangeFontBtnPressed));
}

void setShareMoreBtnItem(YRKStockBaseViewController& page) {
  // Only the size counts in the end: the container sets the origin again, and for a height of 32
  // it arrives at the same y, (44 - 32) / 2 = 6.
  auto button = plainButton({0, 6, 30, 32});
  button->setTitle(std::string("分享"));
  button->titleLabel()->setFont(gfx::Font::systemFont(15));
  button->setTitleColor(gfx::Color::white());
  button->setBackgroundColor(gfx::Color::clear());
  wire(page, button, &CustomNavigationItemHandlers::handleShareMoreBtnPressed);
  _addRightBtnItem(page, button);
}

void setAddBtnItem(YRKStockBaseViewController& page) {
  auto button = titledButton("添加", gfx::Font::boldSystemFont(13));
  wire(page, button, &CustomNavigationItemHandlers::handleAddBtnPressed);
  _addRightBtnItem(page, button);
}

void setCleanBtnItem(YRKStockBaseViewController& page) {
  auto button = titledButton("清空", gfx::Font::boldSystemFont(13));
  wire(page, button, &CustomNavigationItemHandlers::handleCleanBtnPressed);
  _addRightBtnItem(page, button);
}

void setSendBtnItem(YRKStockBaseViewController& page) {
  auto button = titledButton("发送", gfx::Font::boldSystemFont(15));
  wire(page, button, &CustomNavigationItemHandlers::handleSendBtnPressed);
  _addRightBtnItem(page, button);
}

void setNewsMoreBtnItem(YRKStockBaseViewController& page) {
  auto button = plainButton();
  setImages(*button, "newsEditPlus@2x.png", "newsEditPlusSelect@2x.png", Artwork::NewsModule);
  button->sizeToFit();
  button->setImageEdgeInsets(gfx::EdgeInsets(-5, 0, 0, 0));
  // This item replaces the right side directly and so does not pass through _addRightBtnItem; it
  // has to bind its own tint.
  bindTint(page, button, "setNewsMoreBtnItem");
  wire(page, button, &CustomNavigationItemHandlers::handleNewsMoreBtnPressed);
  setRightBarButtonItems(page, {itemWith(button)});
}

void setSearchSpecialBtnItem(YRKStockBaseViewController& page) {
  auto item = tabStyleItem(page, "搜索", "nav_search", "nav_search_highlight", themeColor(kItemColorID),
                           "setSearchSpecialBtnItem", &CustomNavigationItemHandlers::handleSearchBtnPressed);
  auto items = rightBarButtonItems(page);
  // On an empty right side the item starts at -5 and reaches 5 points past the container's edge.
  // The closing space of 15 moves the next added item from 25 to 40 without widening the
  // container.
  items.push_back(std::make_shared<CMFixedSpaceBarItem>(-5));
  items.push_back(itemWith(item));
  items.push_back(std::make_shared<CMFixedSpaceBarItem>(15));
  setRightBarButtonItems(page, std::move(items));
}

void setTradeSpecialBtnItem(YRKStockBaseViewController& page) {
  auto item = tabStyleItem(page, "交易", "nav_trade", "nav_trade_highlight", gfx::Color::fromRGB(180, 189, 206),
                           "setTradeSpecialBtnItem", &CustomNavigationItemHandlers::handleTradeBtnPressed);
  _addRightBtnItem(page, item);
}

void setNullBtn(YRKStockBaseViewController& page) {
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // Taking the longer side makes the test independent of orientation: 414 x 736 and 736 x 414 both
  // pass. On other screens the right side keeps its items.
  if (std::max(screen.width, screen.height) != 736) return;
  // The empty button takes no width, but the space after it stays in the list, so an item appended
  // later starts at -8 after the limit.
  setRightBarButtonItems(page, {itemWith(plainButton()), std::make_shared<CMFixedSpaceBarItem>(-15)});
}

void setOwnerSearchView(YRKStockBaseViewController& page) {
  const double w = ui::Screen::main().bounds().width();
  // The widths follow the screen: at 375 the field is 265 wide and the carousel 230. Starting at x
  // = 33, the carousel ends at 263, just inside the field. The icon is centred, 7.5 + 15 + 7.5 =
  // 30.
  auto field = std::make_shared<ui::View>(gfx::Rect{0, 8, w - 110, 30});
  ThemeAddition::setThemeBackgroundColor(field, kSearchFieldColorID);
  field->layer()->setCornerRadius(14);
  field->setClipsToBounds(true);
  auto icon = plainButton({10, 7.5, 15, 15});
  setImages(*icon, "nav_search", "nav_search_highlight");
  icon->setImage(tinted(icon->imageForState(ui::ControlState::Normal), kItemColorID));
  // Icon and carousel both refuse touches, so a tap anywhere on them goes to the field and its
  // recognizer.
  icon->setUserInteractionEnabled(false);
  field->addSubview(icon);
  auto carousel = std::make_shared<DodEdarCarouseView>(gfx::Rect{33, 0, w - 145, 30});
  carousel->setUserInteractionEnabled(false);
  field->addSubview(carousel);
  page.setCarouseView(carousel);
  std::weak_ptr<YRKStockBaseViewController> weakPage = page.sharedAs<YRKStockBaseViewController>();
  std::weak_ptr<ui::View> weakField = field;
  // The field owns the recognizer and its closure, so the field is captured weakly as well as the
  // page.
  ui::addGestureRecognizer(*field, std::make_shared<ui::TapGestureRecognizer>([weakPage, weakField](ui::GestureRecognizer&) {
                             auto p = weakPage.lock();
                             if (p) handlersOf(*p).handleOwnerSearch(weakField.lock());
                           }));
  page.navigationItem().setTitleView(field);
}

void startRefreshAnimation(YRKStockBaseViewController& page) {
  if (!page.refreshBtn()) return;
  std::weak_ptr<YRKStockBaseViewController> weak = page.sharedAs<YRKStockBaseViewController>();
  // The work is queued, so visibility is judged when the block runs, not at the call. The button
  // is also fetched again then, which picks up one that was replaced in between.
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto p = weak.lock();
    if (!p || !p->isVisible()) return;
    if (const auto& button = p->refreshBtn()) {
      button->setEnabled(false);
      UIView_Util::startRollingWithIndicatorStyle(*button, ui::ActivityIndicatorStyle::White);
    }
  });
}

void endRefreshAnimation(YRKStockBaseViewController& page) {
  if (!page.refreshBtn()) return;
  std::weak_ptr<YRKStockBaseViewController> weak = page.sharedAs<YRKStockBaseViewController>();
  // Mirrors the start with a delay: the button is enabled again and then the spinner is removed.
  // Visibility and button are again read when the block runs.
  fnd::DispatchQueue::mainQueue().after(kRefreshEndDelay, [weak] {
    auto p = weak.lock();
    if (!p || !p->isVisible()) return;
    if (const auto& button = p->refreshBtn()) {
      button->setEnabled(true);
      UIView_Util::endRolling(*button);
    }
  });
}

void showPublicMsgViewWithAnimation(YRKStockBaseViewController& page, bool animated, double showTime) {
  YRKPublicMsgManager::showPublicMsgViewWithAnimation(page, animated, showTime);
}

// Shows the public message title as a tip over the navigation bar and hides it after
// kPublicMsgFixedSeconds. The view argument is not used. Without a navigation controller or bar it
// does nothing, and that check also protects ensureTip, which reads the bar's frame.
void foo(YRKStockBaseViewController& page, const std::shared_ptr<ui::View>&) {
  auto nav = page.navigationController();
  if (!nav || !nav->navigationBar()) return;
  ensureTip(*nav)->showTipWithMsg(YRKPublicMsgManager::sharedInstance().publicTitle());
  std::weak_ptr<ui::NavigationController> weakNav = nav;
  fnd::DispatchQueue::mainQueue().after(kPublicMsgFixedSeconds, [weakNav] {
    auto n = weakNav.lock();
    // Looks the tip up again by tag instead of holding it. If the controller or the tip has gone,
    // the manager's last date stays as it was; otherwise it is cleared just before the tip hides.
    auto tip = n ? tipIn(*n->view()) : nullptr;
    if (!tip) return;
    YRKPublicMsgManager::sharedInstance().setLastDate(std::nullopt);
    tip->hideTip();
  });
}

}  // namespace YRKStockBaseViewController_CustomNavigationItem

}  // namespace yrk
