/*
 * Runs the stock page: a pager over a small set of reused pages, with a title container in the
 * navigation bar and a tool bar below. A caller takes a container from one of the static getters
 * and hands it a list with a position; that resets the pager, sets the container's own code, name
 * and types, and pushes the container if it is on no navigation stack yet. The pager's callbacks
 * then fill the pages from stockList_, make one of them the current page and keep titles, tool bar
 * and position in step with it. Rotation, appearance and status bar changes work on the same
 * frames, steered by isHorizon_ and marqueeShown_.
 */
#include "YRKTrendContainerViewController.h"

#include <algorithm>
#include <optional>

#include "CMLogMessage.h"
#include "CMPopTypeMenu.h"
#include "DLMsgCenterModuleBase.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "MRDPackageData2939.h"
#include "PopUpsTheme.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "UIKit/Application.h"
#include "UIKit/Render.h"
#include "UIViewController+Util.h"
#include "YRKIntrospectionManager.h"
#include "YRKMinuteRedPointManager.h"
#include "YRKPopoverView.h"
#include "YRKStockCachManager.h"
#include "YRKStockListItem.h"
#include "YRKThemeStyleBase.h"
#include "SMSideMenuController.h"
#include "YRKTitleView.h"
#include "YRKTradeLightningOrders.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"

namespace yrk {

namespace YRKTrendContainerViewController_detail {

// Outlives the exit: the pages it holds still talk to the shared services (the WebSocket module)
// when they go, and those may be gone by then.
std::shared_ptr<YRKTrendContainerViewController>& sharedContainer() {
  // The slot is allocated once and not freed, so no static destructor releases the container at
  // exit. resetDefaultTrend empties the slot but leaves it usable.
  static auto* container = new std::shared_ptr<YRKTrendContainerViewController>();
  return *container;
}

// Height in points kept free for the tool bar at the bottom. In a view 500 points high the pager
// takes 455 and the bar starts at y = 455.
constexpr double kMarqueeHeight = 45;

// Function-local slot for the tool bar factory, empty until setToolBarMaker fills it. loadUIData
// reads it while building the view, so a maker set later does not change a bar that is already
// there.
std::function<std::shared_ptr<YRKStockToolBar>(const gfx::Rect&)>& toolBarMaker() {
  static std::function<std::shared_ptr<YRKStockToolBar>(const gfx::Rect&)> maker;
  return maker;
}

// The page configuration by security kind, with its tabs.
YRKTrendPageConfig introspectionConfig(const std::string& code, int32_t stockType, int32_t marketType) {
  YRKTrendPageConfig config;
  config.model = YRKIntrospectionManager::introspectionWithCode(code, stockType, marketType);
  // A security without a model gets the default configuration whole, so the code below can use the
  // model without further tests.
  if (!config.model) return defaultTrendPageConfig(code, stockType, marketType);
  config.segmentTitles = config.model->segmentTitles();
  config.segmentTypes = config.model->segmentTypes();
  // Titles and types are parallel lists: entry i of one names entry i of the other. With three
  // types and two titles the pairing is lost, so both lists are replaced together by the minute
  // and K-line pair.
  if (config.segmentTypes.empty() || config.segmentTitles.size() != config.segmentTypes.size()) {
    config.segmentTitles = {"分时", "K线"};
    config.segmentTypes = {kSegmentMinute, kSegmentKLine};
  }
  return config;
}

// Values 1 and 2 are the two portrait orientations; any other value counts as landscape here, 0
// included.
bool isLandscapeOrientation(int64_t orientation) { return orientation != 1 && orientation != 2; }

// The side menu's left view is hidden while the stock page turns and shown again a moment after.
constexpr double kLeftViewReturnDelay = 0.3;


// The status bar's thickness from the will-change notification: the smaller side of the new
// frame (an array x, y, w, h or a dictionary with "width" and "height"); none without a frame.
std::optional<double> newStatusBarHeight(const fnd::Notification& notification) {
  const fnd::Value frame = notification.userInfo[fnd::UIApplicationStatusBarFrameUserInfoKey];
  // Taking the smaller side makes the result independent of how the frame is turned: {0, 0, 320,
  // 20} and {0, 0, 20, 480} both give 20.
  if (frame.isArray() && frame.count() == 4) return std::min(frame[2].doubleValue(), frame[3].doubleValue());
  if (frame.isDictionary() && frame["width"].isNumber() && frame["height"].isNumber())
    return std::min(frame["width"].doubleValue(), frame["height"].doubleValue());
  return std::nullopt;
}

// Posted by the application's navigation controller before it pops to its root page.
constexpr char kWillPopToRoot[] = "kCMNavigationControllerWillPopToRootNotification";

// The minute actions overlay's delegate: hands what the overlay reports to the container.
class MinuteActionsDelegate : public MinutePopViewDelegate {
 public:
  // The container owns this delegate through minuteActionsDelegate_, so the way back is weak; a
  // shared pointer would form a cycle and keep both alive.
  explicit MinuteActionsDelegate(std::weak_ptr<YRKTrendContainerViewController> container)
      : container_(std::move(container)) {}
  bool answers(MinutePopViewDelegateMember) const override { return true; }
  void minutePopViewType(CMMinutePopView&, int32_t type) override {
    if (auto c = container_.lock()) c->performMinuteAction(type);
  }
  void minutePopViewTouches(CMMinutePopView&, const ui::Event*) override {
    if (auto c = container_.lock()) c->hideMinuteActions();
  }

 private:
  std::weak_ptr<YRKTrendContainerViewController> container_;
};

// The securities whose more button opens the stock pop menu: the futures contracts.
bool takesStockPopMenu(int32_t stockType) { return stockType == 7 || stockType == 8 || stockType == 17; }

// The stock pop menu's page: the container's shown security and its refresh.
class PopMenuHost : public CMPopTyepMenuDelegate {
 public:
  // Weak for the same reason as in the overlay's delegate. Code and name are read from the
  // container when asked for, so one menu can serve one security after another; once the container
  // is gone the answers are an empty string or null.
  explicit PopMenuHost(std::weak_ptr<YRKTrendContainerViewController> container) : container_(std::move(container)) {}
  std::string getCodeString() override {
    auto c = container_.lock();
    return c ? c->code() : std::string();
  }
  std::string getCodeName() override {
    auto c = container_.lock();
    return c ? c->name() : std::string();
  }
  void refreshCurrentData() override {
    if (auto c = container_.lock()) c->refreshCurrentData();
  }
  std::shared_ptr<ui::NavigationController> popMenuNavigation() override {
    auto c = container_.lock();
    return c ? c->navigationController() : nullptr;
  }

 private:
  std::weak_ptr<YRKTrendContainerViewController> container_;
};

}  // namespace YRKTrendContainerViewController_detail

using namespace YRKTrendContainerViewController_detail;

// ---- YRKTrendContainerViewController

std::shared_ptr<YRKTrendContainerViewController> YRKTrendContainerViewController::defaultTrend() {
  // Creates the shared container on first use and asks for its view at once, which loads it before
  // a caller sets data. Callers that need a container free to be pushed go through trendForShow.
  auto& shared = sharedContainer();
  if (!shared) {
    shared = CMViewController::create<YRKTrendContainerViewController>();
    shared->view();
  }
  return shared;
}

// Drops just the shared reference. A container still on a navigation stack lives on through the
// stack, and the next defaultTrend creates another.
void YRKTrendContainerViewController::resetDefaultTrend() { sharedContainer().reset(); }

// Null when the visible controller is of another type.
std::shared_ptr<YRKTrendContainerViewController> YRKTrendContainerViewController::currentTrend() {
  return std::dynamic_pointer_cast<YRKTrendContainerViewController>(
      YRKProjectContext::sharedInstance().currentVisibleViewControler());
}

// Picks the container for a new showing. Sources 5 and 6 go back to a container already on the
// current stack, if there is one; otherwise the shared container is used while it is free, and a
// fresh one when it is not.
std::shared_ptr<YRKTrendContainerViewController> YRKTrendContainerViewController::trendForShow(int32_t source) {
  if (source == 5 || source == 6) {
    if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) {
      const auto& stack = nav->viewControllers();
      // Searched from the top down, so the nearest container wins: with the stack A, container, B
      // and source 5, B is popped and the container is returned.
      for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (auto found = std::dynamic_pointer_cast<YRKTrendContainerViewController>(*it)) {
          // The pop may change the list being walked. That does no harm because found holds its
          // own reference and the function returns without touching the iterator again.
          nav->popToViewController(found, true);
          return found;
        }
    }
  }
  auto shared = defaultTrend();
  // A container already on a stack cannot be pushed a second time, and resetWithItem skips the
  // push for it. Reusing it here would change the page underneath instead of opening a new one.
  if (!shared->navigationController()) return shared;
  auto fresh = CMViewController::create<YRKTrendContainerViewController>();
  fresh->view();
  return fresh;
}

std::shared_ptr<YRKTrendContainerViewController> YRKTrendContainerViewController::trendForMinuteFrom(int32_t source) {
  auto container = trendForShow(source);
  // Set before the list arrives: segmentType_ is remembered, and pageInitAtIndex applies it to the
  // page the pager then makes current.
  container->setSegmentType(kSegmentMinute);
  return container;
}

std::shared_ptr<YRKTrendContainerViewController> YRKTrendContainerViewController::trendForKLineFrom(int32_t source) {
  auto container = trendForShow(source);
  container->setSegmentType(kSegmentKLine);
  return container;
}

// Connects this container to code that knows it just by interface: pages get their tabs from
// introspectionConfig, and YRKTrendManager gets containers that open on the minute segment. Both
// hooks have to be in place before a page is opened through them.
void registerStockPageEntry() {
  YRKTrendViewController::setConfigProvider(introspectionConfig);
  YRKTrendManager::setContainerMaker([](int32_t source) -> std::shared_ptr<YRKTrendContainerInterface> {
    return YRKTrendContainerViewController::trendForMinuteFrom(source);
  });
}

// Removes the observer added in initExtendedData. The pop-to-root observer has a shorter life,
// from viewWillAppear to viewWillDisappear.
YRKTrendContainerViewController::~YRKTrendContainerViewController() {
  if (connectObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(connectObserver_);
}

double YRKTrendContainerViewController::availableHeight() {
  // The portrait screen's height, whichever way the device is turned.
  const gfx::Size screen = ui::Screen::main().bounds().size;
  return std::max(screen.width, screen.height) - kStatusBarHeight - kNavigationBarHeight;
}

gfx::Size YRKTrendContainerViewController::backButtonSize(int32_t predictedDeviceType) {
  // Device types 0 to 2 get 30 points of width, type 3 and above get 40; the height is the same
  // for both.
  return {predictedDeviceType < 3 ? 30.0 : 40.0, 44};
}

void YRKTrendContainerViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  // The pages are created once and then refilled for other securities. They must exist before
  // loadUIData, which sets their delegate without a null test.
  for (auto& trend : trends_) trend = CMViewController::create<YRKTrendViewController>();
  segmentType_ = kSegmentMinute;
  setShowIndexMarquee(false);
  // The codes whose news red point was cleared today, as the last run left them.
  YRKMinuteRedPointManager::sharedInstance().loadData();
  bindNavigationPage(this);
  // weak_from_this yields a usable pointer only when a shared_ptr already owns the object, so this
  // registration cannot move into a constructor. The weak capture also keeps the notification
  // center from holding the container alive.
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  connectObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kDLDataManagementDidConnectToMarketServer, nullptr, [weak](const fnd::Notification&) {
        if (auto self = std::dynamic_pointer_cast<YRKTrendContainerViewController>(weak.lock()))
          self->dataNeedTotalRequest();
      });
}

void YRKTrendContainerViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  auto self = std::dynamic_pointer_cast<YRKTrendContainerViewController>(shared_from_this());
  for (auto& trend : trends_) trend->setTrendDelegate(self);
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // The smaller side is taken as width, so the first layout is portrait even when the device is
  // held sideways; viewWillAppear changes it for landscape afterwards.
  const double w = std::min(screen.width, screen.height);
  const double h = availableHeight();
  view()->setFrame({0, 0, w, h});
  view()->setBackgroundColor(popups::themeColor(420));
  circleControl_ = std::make_shared<KVTPageControl>(gfx::Rect{0, 0, w, h - kMarqueeHeight});
  circleControl_->setIdentifier("trend-pager");
  circleControl_->setDelegate(self);
  view()->addSubview(circleControl_);
  const gfx::Rect barFrame{0, h - kMarqueeHeight, w, kMarqueeHeight};
  // Both an empty maker and a maker that returns null end in the plain tool bar, so the calls
  // below can rely on marqueeView_.
  marqueeView_ = toolBarMaker() ? toolBarMaker()(barFrame) : nullptr;
  if (!marqueeView_) marqueeView_ = std::make_shared<YRKStockToolBar>(barFrame);
  marqueeView_->setIdentifier("trend-toolbar");
  // The container owns the tool bar and the tool bar keeps these closures, so they capture the
  // container weakly to avoid a cycle.
  std::weak_ptr<YRKTrendContainerViewController> weak = self;
  marqueeView_->setItemClick([weak](int64_t item) {
    if (auto container = weak.lock(); container && item == YRKStockToolBar::kRefreshItem) container->refreshCurrentData();
  });
  marqueeView_->setFastTrade([weak] {
    if (auto container = weak.lock()) container->willUseFastTrade();
  });
  view()->addSubview(marqueeView_);
  // Has to agree with the frames just set, because vcStatusBarFrameChange decides from this flag
  // whether the pager leaves room for the bar.
  marqueeShown_ = true;
  // 160 points wide and centred: a width of 320 puts it from x = 80 to x = 240.
  titleContainer_ = std::make_shared<YRKTitleContainer>(gfx::Rect{w / 2 - 80, 0, 160, 44});
  navigationItem().setTitleView(titleContainer_);
  YRKStockBaseViewController_CustomNavigationItem::setSearchBtnItem(*this);
  YRKStockBaseViewController_CustomNavigationItem::setMenuBtnItem(*this);
  // The more button is found as the last right item, so this has to follow setMenuBtnItem, and an
  // item added after it would take the identifier instead.
  if (const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*this); !items.empty())
    if (const auto& more = items.back()->customView()) more->setIdentifier("trend-minute-actions");
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  // The small phones get a narrower back button; the bar lays the items out again for it.
  const gfx::Size back = backButtonSize(YRKAppContext::sharedInstance().predictDeviceType());
  if (auto left = YRKStockBaseViewController_CustomNavigationItem::leftBarButtonItems(*this); !left.empty())
    if (const auto& button = left.back()->customView(); button && button->frame().size != back) {
      button->setFrame({0, 0, back.width, back.height});
      YRKStockBaseViewController_CustomNavigationItem::setLeftBarButtonItems(*this, std::move(left));
    }
  // A list may have been handed over before the view was loaded. The pager and the title container
  // have just been created and hold nothing of it, so the position is applied once more.
  if (!stockList_.empty()) resetWithStockListCurrentIndex(stockList_, stockIndex_);
}

void YRKTrendContainerViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // Lets pageInitAtIndex start the page it makes current. Before this point a page is merely
  // prepared, and the showTrend call further down starts it, provided it is marked as displaying.
  isViewUpdate_ = true;
  // The side menu's gesture is off while the stock page is shown; viewWillDisappear turns it on
  // again, so the two calls must stay paired.
  if (auto side = SMSideMenuController::ofAppWindow()) side->setEnableGesture(false);
  // The bar takes the stock module's colours now that the container is on a navigation stack.
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*this);
  const int64_t orientation = int64_t(interfaceOrientation());
  const bool landscape = orientation == 3 || orientation == 4;
  ui::Application::sharedApplication().setStatusBarHidden(landscape);
  if (auto nav = navigationController()) nav->setNavigationBarHidden(landscape);
  if (auto cur = curTrend(); cur && cur->isDisplaying()) cur->showTrend();
  // Paired with suspendCountOneDuration in viewWillDisappear, so the counting for this function id
  // stops while the page is covered.
  YRKCommonRequestModule::sharedInstance().resumeCountOneDuration(YRKCommonRequestModule::kStockPageFuncId);
  if (landscape) {
    setMarqueeShown(false);
    updateViewWhenOrientation(orientation, true);
  } else {
    auto cur = curTrend();
    setMarqueeShown(!(cur && cur->isCurrentGYH()));
    // Needed when the last layout was landscape and the page comes back in portrait, for instance
    // after the device was turned under another page. If the layout is already portrait, the
    // frames set by setMarqueeShown are enough.
    if (isHorizon_) updateViewWhenOrientation(orientation, true);
  }
  // The test keeps it to one observer even if appearing is reported twice in a row.
  // viewWillDisappear removes it and clears the pointer, so the next appearance registers again.
  if (!popToRootObserver_) {
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    popToRootObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
        kWillPopToRoot, nullptr, [weak](const fnd::Notification&) {
          if (auto self = std::dynamic_pointer_cast<YRKTrendContainerViewController>(weak.lock()))
            self->handlePopToRoot();
        });
  }
}

void YRKTrendContainerViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  if (popToRootObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(popToRootObserver_);
  popToRootObserver_.reset();
  // Popovers, lightning orders, the actions overlay and the pop menu belong to the security on
  // screen, so they are all closed before the page is left.
  YRKPopoverView::removeAllPopoverView();
  YRKTradeLightningOrders::removeLightningOrders();
  hideMinuteActions();
  closePopMenu();
  YRKCommonRequestModule::sharedInstance().suspendCountOneDuration(YRKCommonRequestModule::kStockPageFuncId);
  isViewUpdate_ = false;
  if (auto side = SMSideMenuController::ofAppWindow()) side->setEnableGesture(true);
  if (auto cur = curTrend()) cur->hideTrend();
  if (marqueeView_) marqueeView_->end();
}

// Shows or hides the tool bar and gives its strip to the pager or takes it back. The wish is
// stored before the views are tested, so it is kept even while they do not exist.
void YRKTrendContainerViewController::setMarqueeShown(bool shown) {
  marqueeShown_ = shown;
  if (!circleControl_ || !marqueeView_) return;
  const double w = view()->bounds().width();
  const double h = view()->bounds().height();
  marqueeView_->setHidden(!shown);
  if (shown) {
    marqueeView_->setFrame({0, h - kMarqueeHeight, w, kMarqueeHeight});
    marqueeView_->start();
  } else {
    marqueeView_->end();
  }
  // In landscape the pager covers the whole view and updateViewWhenOrientation owns its frame, so
  // it is left alone here.
  if (!isHorizon_) circleControl_->setFrame({0, 0, w, shown ? h - kMarqueeHeight : h});
}

void YRKTrendContainerViewController::setToolBarMaker(
    std::function<std::shared_ptr<YRKStockToolBar>(const gfx::Rect&)> maker) {
  toolBarMaker() = std::move(maker);
}

bool YRKTrendContainerViewController::shouldAutorotate() const {
  auto nav = navigationController();
  // Turning is refused while another controller is on top of the stack; after that the current
  // page decides, and without a current page the answer is no.
  if (!nav || nav->topViewController().get() != this) return false;
  auto cur = curTrend();
  return cur && cur->isRotation();
}

bool YRKTrendContainerViewController::shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const {
  auto cur = curTrend();
  return cur && cur->isRotation() && orientation != ui::InterfaceOrientation::PortraitUpsideDown;
}

ui::InterfaceOrientationMask YRKTrendContainerViewController::supportedInterfaceOrientations() const {
  return ui::InterfaceOrientationMask::AllButUpsideDown;
}

// Clears everything that floats over the page, then lays it out for the coming orientation. The
// left view hidden here is shown again by didRotateFromInterfaceOrientation, so the two must stay
// paired.
void YRKTrendContainerViewController::willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double) {
  YRKPopoverView::removeAllPopoverView();
  hideMinuteActions();
  YRKTradeLightningOrders::removeLightningOrders();
  if (auto window = ui::WindowRegistry::shared().keyWindow())
    if (auto overlay = window->viewWithTag(9199)) overlay->removeFromSuperview();
  if (auto left = SMSideMenuController::appLeftView()) left->setHidden(true);
  const int64_t o = int64_t(to);
  const bool landscape = isLandscapeOrientation(o);
  setMarqueeShown(!landscape && !(curTrend() && curTrend()->isCurrentGYH()));
  updateViewWhenOrientation(o, false);
  ui::Application::sharedApplication().setStatusBarHidden(landscape);
  if (auto nav = navigationController()) nav->setNavigationBarHidden(landscape);
}

void YRKTrendContainerViewController::didRotateFromInterfaceOrientation(ui::InterfaceOrientation) {
  // Repeats the choice made before the turn, now from isHorizon_, so the bar matches the layout
  // that was really applied.
  if (auto nav = navigationController()) nav->setNavigationBarHidden(isHorizon_);
  fnd::DispatchQueue::mainQueue().after(kLeftViewReturnDelay, [] {
    if (auto left = SMSideMenuController::appLeftView()) left->setHidden(false);
  });
}

void YRKTrendContainerViewController::vcStatusBarFrameChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcStatusBarFrameChange(notification);
  const std::optional<double> statusBar = newStatusBarHeight(notification);
  // In landscape the page fills the screen without a status bar; its layout is the rotation's.
  if (!statusBar || *statusBar == 0 || isHorizon_ || !isViewLoaded() || !circleControl_) return;
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // A status bar growing from 20 to 40 points makes the view 20 points lower. The longer screen
  // side is used because this point is reached in portrait layout only.
  const double height = std::max(screen.width, screen.height) - *statusBar - kNavigationBarHeight;
  const gfx::Rect v = view()->frame();
  view()->setFrame({v.x(), v.y(), v.width(), height});
  // The pager leaves the tool bar's 45 points only while the tool bar shows (not on the stock bar).
  const gfx::Rect pager = circleControl_->frame();
  circleControl_->setFrame({pager.x(), pager.y(), pager.width(), marqueeShown_ ? height - kMarqueeHeight : height});
  if (marqueeView_) {
    const gfx::Rect bar = marqueeView_->frame();
    // The bar is moved even while hidden, so it already sits at the new bottom edge when it is
    // shown again.
    marqueeView_->setFrame({bar.x(), height - kMarqueeHeight, bar.width(), bar.height()});
  }
}

// Sets the frames of view and pager for an orientation and passes it on to the pages. isHorizon_
// is set first in both branches, since setMarqueeShown, vcStatusBarFrameChange and
// trendSelectSegmentType go by it.
void YRKTrendContainerViewController::updateViewWhenOrientation(int64_t orientation, bool isAuto) {
  if (!circleControl_) return;
  // Rotation callbacks come before the window turns: the sizes are the screen's.
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double longer = std::max(screen.width, screen.height), shorter = std::min(screen.width, screen.height);
  if (isLandscapeOrientation(orientation)) {
    isHorizon_ = true;
    view()->setFrame({0, 0, longer, shorter});
    circleControl_->setFrame({0, 0, longer, shorter});
    // In landscape neither a swipe in the pager nor the screen edge gesture may leave the chart;
    // the portrait branch turns both back on.
    circleControl_->setEnableScroll(false);
    UIViewController_Util::setDisableScreenEdgeGesture(*this, true);
  } else {
    isHorizon_ = false;
    auto cur = curTrend();
    view()->setFrame({0, 0, shorter, availableHeight()});
    const gfx::Rect b = view()->bounds();
    circleControl_->setFrame({0, 0, b.width(), b.height() - (cur && cur->isCurrentGYH() ? 0 : kMarqueeHeight)});
    circleControl_->setEnableScroll(true);
    UIViewController_Util::setDisableScreenEdgeGesture(*this, false);
  }
  // The pager is laid out before the pages adapt, so they work with its new frame. All pages are
  // told, not just the current one, because a neighbour may be swiped in next.
  circleControl_->layoutIfNeeded();
  for (auto& trend : trends_) trend->updateViewWhenOrientation(orientation, isAuto);
  if (marqueeView_) marqueeView_->refresh(stockType_, marketType_);
}

void YRKTrendContainerViewController::handlePopToRoot() {
  const int64_t o = int64_t(interfaceOrientation());
  // Turns the screen back to portrait before the root page comes up, because the root would
  // otherwise appear in the stock page's landscape.
  if (o == 3 || o == 4) ui::Screen::main().setOrientation(ui::DeviceOrientation::Portrait);
}

void YRKTrendContainerViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  if (isViewLoaded()) view()->setBackgroundColor(popups::themeColor(420));
  if (marqueeView_) marqueeView_->updateTheme();
}

void YRKTrendContainerViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  // A page on screen keeps its views. Otherwise pager, title container and tool bar are released,
  // which is one reason why other methods test these pointers before use.
  if (isViewLoaded() && view()->window()) return;
  circleControl_.reset();
  titleContainer_.reset();
  marqueeView_.reset();
  for (auto& trend : trends_) trend->onMemoryWarnning();
}

void YRKTrendContainerViewController::dataNeedTotalRequest() {
  // Each container observes the connection, and several can be on a stack. The test lets the
  // visible one alone ask for data again.
  if (YRKProjectContext::sharedInstance().currentVisibleViewControler().get() != this) return;
  if (auto cur = curTrend()) cur->onRefresh();
}

void YRKTrendContainerViewController::resetWithStockListCurrentCode(
    const std::vector<std::shared_ptr<YRKStockListItem>>& items, const std::string& code) {
  // Copies the list into one of base class pointers; the entries themselves are shared, not
  // copied.
  resetWithStockListCurrentCode(std::vector<std::shared_ptr<YRKStockModel>>(items.begin(), items.end()), code);
}

void YRKTrendContainerViewController::resetWithStockListCurrentIndex(
    const std::vector<std::shared_ptr<YRKStockModel>>& list, uint64_t index) {
  if (list.empty()) return;
  // An entry past the list or a missing entry leaves the container as it was.
  if (index >= list.size() || !list[index]) return;
  // List and position are stored before setDataCount, because the pager's callbacks read
  // stockList_ to fill the pages.
  stockList_ = list;
  stockIndex_ = index;
  setDataCount(list.size(), index);
  resetWithItem(list[index], true);
}

void YRKTrendContainerViewController::resetWithStockListCurrentCode(
    const std::vector<std::shared_ptr<YRKStockModel>>& list, const std::string& code) {
  for (size_t i = 0; i < list.size(); ++i) {
    // Missing entries are skipped and the first match wins: in the list A, null, B the code of B
    // gives index 2. Without a match, nothing in the container changes.
    if (!list[i] || list[i]->code() != code) continue;
    stockIndex_ = i;
    stockList_ = list;
    stockItem_ = list[i];
    setDataCount(list.size(), i);
    resetWithItem(list[i], true);
    return;
  }
}

void YRKTrendContainerViewController::resetWithNameCodeStockType(const std::string& name, const std::string& code,
                                                                 int32_t stockType, bool animate) {
  // Builds a list of one entry, so the page runs through the same steps as with a long list. With
  // a single entry pageScrollWithRatio does not move the titles.
  auto item = std::make_shared<YRKStockModel>();
  item->setName(name);
  item->setCode(code);
  item->setType(int8_t(stockType));
  stockList_ = {item};
  stockItem_ = item;
  stockIndex_ = 0;
  setDataCount(1, 0);
  resetWithItem(item, animate);
}

void YRKTrendContainerViewController::setDataCount(uint64_t count, uint64_t index) {
  // The reused pages still hold securities of the previous list, so they are emptied before the
  // pager is told the new count.
  for (auto& trend : trends_) {
    trend->setIsDisplaying(false);
    trend->clearStockItem();
  }
  // Called to load the view, since the pager is created in loadUIData; without it a container not
  // yet loaded would have no pager to reset.
  view();
  if (circleControl_) circleControl_->resetWithDataCount(count, int64_t(index));
}

// Makes one security the container's own: code, name, types, history and tool bar. It does not
// fill the pages; prepareShowLeftPage does that. It also runs after each swipe, through
// pageDidShow.
void YRKTrendContainerViewController::resetWithItem(const std::shared_ptr<YRKStockModel>& item, bool) {
  if (!item) return;
  YRKPopoverView::removeAllPopoverView();
  // The overlay's first action faces the security it was opened on.
  if (item->code() != code_) {
    hideMinuteActions();
    closePopMenu();
  }
  lastTrend_.reset();
  stockItem_ = item;
  // The browse history keeps only list entries with a valid code.
  YRKTrendViewController::selfStockCache().addHistoryStock(item);
  name_ = item->name();
  code_ = item->code();
  stockType_ = item->stockType();
  marketType_ = item->marketType();
  if (marqueeView_) {
    marqueeView_->setStockCode(code_);
    marqueeView_->setStockName(name_);
    marqueeView_->refresh(stockType_, marketType_);
  }
  // After a swipe the container is already on a stack and the work ends here. On a first showing
  // the push comes last, so viewWillAppear finds the data in place.
  if (navigationController()) return;
  // Pushed animated whatever the flag: the flag only tells how the page came.
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    nav->pushViewController(std::dynamic_pointer_cast<ui::ViewController>(shared_from_this()), true);
}

void YRKTrendContainerViewController::setSegmentType(int32_t type) {
  // Remembered as well as applied, so that a page swiped in later opens on the same segment and a
  // call made before there is a page still takes effect.
  segmentType_ = type;
  if (auto cur = curTrend()) cur->setSegmentType(type);
}

void YRKTrendContainerViewController::refreshCurrentData() {
  if (auto cur = curTrend()) cur->onRefresh();
}

gfx::Image YRKTrendContainerViewController::screenShot() {
  auto window = ui::WindowRegistry::shared().keyWindow();
  if (!window) return gfx::Image();
  auto cur = curTrend();
  auto table = cur ? cur->tableView() : nullptr;
  const gfx::Point offset = table ? table->contentOffset() : gfx::Point{};
  // The table is scrolled to its top for the picture and put back to its old offset afterwards. A
  // page without a table is drawn as it stands.
  if (table) table->setContentOffset({0, 0});
  gfx::Image image = ui::renderToImage(*window, ui::Screen::main().scale());
  if (table) table->setContentOffset(offset);
  return image;
}

// Stops the current page and empties the container before it leaves the stack. The empty code_
// also keeps the actions overlay and the pop menu from opening afterwards.
void YRKTrendContainerViewController::onBack() {
  stockList_.clear();
  code_.clear();
  name_.clear();
  if (auto cur = curTrend()) cur->hideTrend();
  curTrend_.reset();
  isLastGYH_ = false;
  for (auto& trend : trends_) {
    trend->setIsDisplaying(false);
    trend->onBack();
  }
}

void YRKTrendContainerViewController::handleNaviBack(const Sender& sender) {
  // Runs before the inherited handler, so the pages are stopped before that handler takes over.
  onBack();
  CustomNavigationItemHandlers::handleNaviBack(sender);
}

void YRKTrendContainerViewController::handleSearchBtnPressed(const Sender& sender) {
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(1214, code_);
  CustomNavigationItemHandlers::handleSearchBtnPressed(sender);
}

void YRKTrendContainerViewController::handleMenuBtnPressed(const Sender&) {
  if (takesStockPopMenu(stockType_)) togglePopMenu();
  else showMinuteActions();
}

void YRKTrendContainerViewController::togglePopMenu() {
  if (!isViewLoaded() || code_.empty()) return;
  if (!popMenu_) {
    // Menu and host are created on first use and kept. The host looks up the code on demand, so
    // only the market and stock types have to be set again before each showing.
    popMenu_ = std::make_shared<CMPopTypeMenu>();
    popMenuHost_ = std::make_shared<PopMenuHost>(
        std::dynamic_pointer_cast<YRKTrendContainerViewController>(shared_from_this()));
    popMenu_->setDelegate(popMenuHost_);
  }
  // A floating view already up (this menu among them) goes, and that is all the press does.
  if (popMenu_->isExist()) return;
  popMenu_->setMarketType(marketType_);
  popMenu_->setStockType(stockType_);
  popMenu_->showPopMenu();
}

void YRKTrendContainerViewController::closePopMenu() {
  // isExist removes a floating view as well as reporting it, so it serves here to close the menu.
  // The isShown test keeps it from taking away some other floating view.
  if (popMenu_ && popMenu_->isShown()) popMenu_->isExist();
}

void YRKTrendContainerViewController::showMinuteActions() {
  if (!isViewLoaded() || !stockItem_ || code_.empty()) return;
  // Removes an overlay that is still up, so there is at most one and minuteActions_ refers to the
  // one on screen.
  hideMinuteActions();
  if (!minuteActionsDelegate_)
    minuteActionsDelegate_ = std::make_shared<MinuteActionsDelegate>(
        std::dynamic_pointer_cast<YRKTrendContainerViewController>(shared_from_this()));
  minuteActions_ = std::make_shared<CMMinutePopView>(view()->bounds(), minuteActionsDelegate_);
  // The overlay is told whether the security is already in the self stock list, the same test
  // performMinuteAction uses to choose between adding and deleting.
  minuteActions_->hasAddStockBtn(YRKTrendViewController::selfStockCache().assertIsSelfStockWith(code_));
  view()->addSubview(minuteActions_);
  minuteActions_->popViewShow();
}

void YRKTrendContainerViewController::hideMinuteActions() {
  if (!minuteActions_) return;
  // The move empties minuteActions_, so a second call during the removal returns at once.
  auto overlay = std::move(minuteActions_);
  overlay->removeFromSuperview();
  // The action running may be one of its buttons': the overlay goes once that has returned.
  fnd::DispatchQueue::mainQueue().async([overlay = std::move(overlay)]() mutable { overlay.reset(); });
}

// Closes the overlay, then acts. The self stock action is a toggle handled here; share and
// add-to-desk go to the hook together with the current page, and without a hook or a page they do
// nothing.
void YRKTrendContainerViewController::performMinuteAction(int32_t type) {
  hideMinuteActions();
  if (!stockItem_) return;
  if (type == kCMMinutePopViewActionSelfStock) {
    auto& cache = YRKTrendViewController::selfStockCache();
    if (cache.assertIsSelfStockWith(code_)) cache.deleteStock(code_);
    else cache.addSelfStock(stockItem_);
    // The tool bar's add and delete buttons follow the new state.
    if (marqueeView_) marqueeView_->refresh(stockType_, marketType_);
    return;
  }
  auto page = curTrend();
  const auto& action = YRKTrendViewController::hooks().minuteAction;
  if (page && action && (type == kCMMinutePopViewActionShare || type == kCMMinutePopViewActionAddDesk))
    action(*page, type);
}

// Views and titles are collected in the order of trends_, so one index means the same page in the
// pager, in the title container and in trends_. pageInitAtIndex and pageDidShow rely on this.
std::vector<ui::ViewPtr> YRKTrendContainerViewController::pageViews() {
  std::vector<ui::ViewPtr> views, titles;
  for (auto& trend : trends_) {
    views.push_back(trend->view());
    titles.push_back(std::static_pointer_cast<ui::View>(trend->titleView()));
  }
  if (titleContainer_) titleContainer_->prepareWithTitleViews(titles);
  return views;
}

void YRKTrendContainerViewController::prepareShowLeftPage(int64_t leftIndex, int64_t leftDataIndex,
                                                          int64_t currentDataIndex, int64_t pageCount,
                                                          int32_t moveType) {
  // A negative position becomes 0 before the conversion, which would otherwise turn -1 into a huge
  // unsigned number.
  stockIndex_ = uint64_t(std::max<int64_t>(0, currentDataIndex));
  if (auto cur = curTrend()) {
    lastTrend_ = cur;
    // Noted while the outgoing page is still current; pageDidShow compares it with the incoming
    // page to decide about the tool bar.
    isLastGYH_ = cur->isCurrentGYH();
    cur->setIsDisplaying(false);
    cur->hideTrend();
    curTrend_.reset();
  }
  CMLOG(CMLogLevelDebug, "左页面:%ld 左数据:%ld 当前数据:%ld 页数:%ld", long(leftIndex), long(leftDataIndex),
        long(currentDataIndex), long(pageCount));
  for (int64_t i = 0; i < pageCount; ++i) {
    // At the start of a list of five, leftDataIndex -1 with three pages gives -1, 0 and 1: the
    // first is skipped and the other two are filled. realIndex turns the pager's running index
    // into a place in trends_.
    const int64_t data = leftDataIndex + i;
    if (data < 0 || data >= int64_t(stockList_.size())) continue;
    auto& page = trends_[size_t(circleControl_->realIndex(leftIndex + i))];
    page->setIsDisplaying(false);
    page->resetWithItem(stockList_[size_t(data)], pageCount == 1);
  }
  if (!titleContainer_) return;
  if (moveType == KVTPageControl::kMoveBack) titleContainer_->prev();
  if (moveType == KVTPageControl::kMoveForward) titleContainer_->next();
}

void YRKTrendContainerViewController::pageInitAtIndex(int64_t index) {
  if (index < 0 || index >= int64_t(trends_.size())) return;
  auto& page = trends_[size_t(index)];
  curTrend_ = page;
  // The displaying mark and the segment are set before the page is started, so showTrend begins on
  // the right tab. If the container has not appeared yet, viewWillAppear finds the mark and starts
  // the page.
  page->setIsDisplaying(true);
  page->setSegmentType(segmentType_);
  if (isViewUpdate_) page->showTrend();
  if (titleContainer_) titleContainer_->showTitleViewAtIndex(index);
}

void YRKTrendContainerViewController::pageScrollWithRatio(double ratio, int32_t hitEndType) {
  if (stockList_.size() == 1) return;
  // At the ends the titles stay put when there is no entry to go to: on the first one a ratio of
  // -0.2 is ignored while 0.2 scrolls, and on the last one it is the other way round.
  if (ratio <= 0 && hitEndType == KVTPageControl::kHitFirst) return;
  if (ratio >= 0 && hitEndType == KVTPageControl::kHitLast) return;
  YRKTradeLightningOrders::removeLightningOrders();
  if (titleContainer_) titleContainer_->scrollWithRatio(ratio);
}

void YRKTrendContainerViewController::pageDidShow(int64_t index) {
  if (index < 0 || index >= int64_t(trends_.size())) return;
  auto& page = trends_[size_t(index)];
  curTrend_ = page;
  page->setIsDisplaying(true);
  // The tool bar changes only when the swipe crosses between a GYH page and another kind. Between
  // two pages of the same kind it stays as it is.
  if (!isLastGYH_ && page->isCurrentGYH()) setMarqueeShown(false);
  if (isLastGYH_ && !page->isCurrentGYH()) setMarqueeShown(true);
  lastTrend_.reset();
  // Brings code, name, types, tool bar and history in line with the page swiped to. The bounds
  // test covers a list emptied by onBack, where stockIndex_ keeps its old value.
  if (stockIndex_ < stockList_.size()) resetWithItem(stockList_[stockIndex_], false);
  if (titleContainer_) titleContainer_->showTitleViewAtIndex(index);
  page->showTrend();
}

void YRKTrendContainerViewController::willUseFastTrade() {
  auto page = curTrend();
  if (!page) return;
  page->scrollToSegmentPosition();
  YRKTradeLightningOrders::showLightningOrdersAtTrend(page);
}

void YRKTrendContainerViewController::receiveStaticData(const std::shared_ptr<MRDPackageData2939>& staticData) {
  if (!staticData) return;
  // The name delivered with the static data replaces the one from the list for the container and
  // the tool bar; stockItem_ keeps its own.
  name_ = staticData->name();
  if (marqueeView_) marqueeView_->setStockName(name_);
}

void YRKTrendContainerViewController::updateViewWhenStockTypeError(int32_t stockType, int32_t) {
  if (!stockItem_) return;
  // stockItem_ is the same object as the list entry, so the corrected type is still there when the
  // user swipes away and back. Container and current page are then both reset, since each took the
  // old type from it.
  stockItem_->setType(int8_t(stockType));
  resetWithItem(stockItem_, false);
  if (auto cur = curTrend()) {
    cur->resetWithItem(stockItem_, true);
    cur->fireEvents();
  }
}

std::shared_ptr<YRKMarqueePriceSync> YRKTrendContainerViewController::marqueePriceSync() {
  // Null when there is no tool bar or when the one from the maker does not offer this interface,
  // so callers have to test the result.
  return std::dynamic_pointer_cast<YRKMarqueePriceSync>(marqueeView_);
}

void YRKTrendContainerViewController::trendSelectSegmentType(YRKTrendViewController& page, int32_t type) {
  // Reports from pages other than the current one are ignored; otherwise a neighbour being
  // prepared could close popovers or switch the tool bar of the page on screen.
  if (curTrend().get() != &page) return;
  if (type != kSegmentMinute && type != kSegmentKLine) YRKPopoverView::removeAllPopoverView();
  // On the minute and K-line segments only the lightning orders menu is closed and the orders view
  // may stay; on any other segment the whole of it goes.
  if (type == kSegmentMinute || type == kSegmentKLine) YRKTradeLightningOrders::removeLightningOrdersMenu();
  else YRKTradeLightningOrders::removeLightningOrders();
  if (isHorizon_) return;
  // The stock bar has its comment input where the tool bar is.
  const bool shown = type != kSegmentStockBar;
  // Acts on a real change only, so moving between two tabs that both show the tool bar does not
  // start it again.
  if (shown != marqueeShown_) setMarqueeShown(shown);
}

}  // namespace yrk
