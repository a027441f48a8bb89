/*
 * Gives the stock pages their common frame: themed background, tab bar and marquee at the bottom,
 * a title that opens a drop-down list, network notices and a log-in step before an action. The
 * life-cycle hooks call CMViewController first and then start or stop the marquees, the
 * advertisement and the carousel. Title view, list and overlay are built at first use and kept in
 * members that a low-memory warning clears. A tap on the title or the overlay ends in
 * setDropDownViewHidden(), while the list's rows are filled through
 * cmTilePanelViewDoRenderTileView(). Network notifications are handed to the main queue before
 * they touch a view.
 */
#include "YRKStockBaseViewController.h"

#include <cmath>
#include <numbers>

#include "AdvertisementMarquView.h"
#include "CMLabel.h"
#include "DLUserManagement.h"
#include "DodEdarCarouseView.h"
#include "Foundation/Dispatch.h"
#include "Graphics/Font.h"
#include "Graphics/Path.h"
#include "SystemInfoFunc.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Screen.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKMarqueeViewController.h"
#include "YRKLoginCallbackPage.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace stock_base_detail {

constexpr uint64_t kPageBackgroundColor = 19;
constexpr uint64_t kDropLineColor = 433;
constexpr uint64_t kDropFillColor = 423;
constexpr uint64_t kDropTextColor = 424;

// The fallback serves both cases, no current theme and a theme without this id, so a caller gets a
// colour either way.
gfx::Color themeColor(uint64_t id, gfx::Color fallback = gfx::Color::clear()) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(fallback) : fallback;
}

// The white down arrow beside a drop-down title (drawn; 12 x 7 points).
std::shared_ptr<ui::View> makeTitleArrow() {
  auto arrow = std::make_shared<ui::View>(gfx::Rect{0, 0, 12, 7});
  auto shape = std::make_shared<ui::ShapeLayer>();
  shape->setFrame({0, 0, 12, 7});
  gfx::Path path;
  path.moveTo({1, 1});
  path.lineTo({6, 6});
  path.lineTo({11, 1});
  shape->setPath(path);
  shape->setStrokeColor(gfx::Color::white());
  shape->setFillColor(gfx::Color::clear());
  shape->setLineWidth(1.5);
  arrow->layer()->addSublayer(shape);
  // The arrow takes no touches itself; the title's button lies over it and answers for it.
  arrow->setUserInteractionEnabled(false);
  return arrow;
}

// The triangle over the list panel that points at the title, with its edge line.
struct Pointer {
  std::shared_ptr<ui::View> view;
  std::shared_ptr<ui::ShapeLayer> fill;
  std::shared_ptr<ui::ShapeLayer> line;
};

// Both layers share one outline. For 26 x 14 it runs from (0, 13) up to (13, 0) and down to (26,
// 13).
Pointer makePointer(double w, double h) {
  Pointer p;
  p.view = std::make_shared<ui::View>(gfx::Rect{0, 0, w, h});
  gfx::Path edge;
  edge.moveTo({0, h - 1});
  edge.lineTo({w / 2, 0});
  edge.lineTo({w, h - 1});
  gfx::Path body = edge;
  // Only the fill is closed. The edge line stays open at the bottom, so no stroke is drawn across
  // the side that faces the list.
  body.closePath();
  p.fill = std::make_shared<ui::ShapeLayer>();
  p.fill->setFrame({0, 0, w, h});
  p.fill->setPath(body);
  p.line = std::make_shared<ui::ShapeLayer>();
  p.line->setFrame({0, 0, w, h});
  p.line->setPath(edge);
  p.line->setFillColor(gfx::Color::clear());
  p.line->setLineWidth(1);
  p.view->layer()->addSublayer(p.fill);
  p.view->layer()->addSublayer(p.line);
  return p;
}

// The left item of the navigation-bar marquee. The box goes kMarqueeEdgeShift points nearer the
// bar's edge than the bar puts its left item (the fixed space before it), and the item keeps the
// box's own width however narrow the bar makes the item, so the box shows and answers whole.
constexpr double kMarqueeEdgeShift = 5;

class MarqueeBarItemView : public ui::View {
 public:
  // The item reports a width smaller than the box by the shift: a box of 265 gives an item of 260,
  // with the box lying from -5 to 260 inside it.
  explicit MarqueeBarItemView(const std::shared_ptr<ui::View>& box)
      : ui::View(gfx::Rect{0, 0, box->frame().width() - kMarqueeEdgeShift, YRKStockBaseViewController::kNavigationBarHeight}),
        box_(box) {
    box->setFrame(gfx::Rect{-kMarqueeEdgeShift, box->frame().y(), box->frame().width(), box->frame().height()});
    addSubview(box);
  }
  // Part of the box lies outside the item's own bounds, where the base test says no, so the box's
  // frame is tested as well. The superview check leaves out a box that has since moved to another
  // view.
  bool pointInside(gfx::Point point, const ui::Event* event) const override {
    if (ui::View::pointInside(point, event)) return true;
    auto box = box_.lock();
    return box && box->superview().get() == this && box->frame().contains(point);
  }

 private:
  std::weak_ptr<ui::View> box_;
};

bool isLandscape(ui::InterfaceOrientation o) {
  return o == ui::InterfaceOrientation::LandscapeLeft || o == ui::InterfaceOrientation::LandscapeRight;
}

}  // namespace stock_base_detail

YRKStockBaseViewController::YRKStockBaseViewController() = default;

// shared_from_this() cannot be used during destruction, so the observers are removed by plain
// address. A notification added in init() needs its line here too.
YRKStockBaseViewController::~YRKStockBaseViewController() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  center.removeObserver(this, kNetworkErrNotif);
  center.removeObserver(this, kNetworkStatusOKNotif);
}

// The observers are added here and not in the constructor, because shared_from_this() needs an
// object that a shared_ptr already owns. The first test keeps a second call from adding them
// twice.
void YRKStockBaseViewController::init() {
  if (isInitialised()) return;
  CMViewController::init();
  indexMarqueeExist_ = false;
  // A strong capture would let the stored callbacks keep the page alive, and the destructor that
  // removes them would not run.
  std::weak_ptr<YRKStockBaseViewController> weak = sharedAs<YRKStockBaseViewController>();
  auto& center = fnd::NotificationCenter::defaultCenter();
  center.addObserver(shared_from_this(), kNetworkErrNotif, nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->networkErrAction(n);
  });
  center.addObserver(shared_from_this(), kNetworkStatusOKNotif, nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->networkStatusOkAction(n);
  });
}

// ---------------------------------------------------------------- life cycle

void YRKStockBaseViewController::loadUIData() {
  CMViewController::loadUIData();
  // The getter is called for its side effect: it builds the title view and puts it in the
  // navigation item. A page with a list therefore needs its title set before this point.
  if (hasDropDownView_ && !customTitle_.empty()) customTitleView()->setHidden(false);
  applyTheme();
}

void YRKStockBaseViewController::applyTheme() {
  // A theme change can arrive before the page has a view. Nothing is lost by leaving, as
  // loadUIData() calls this method when the page is built.
  if (!isViewLoaded()) return;
  view()->setBackgroundColor(stock_base_detail::themeColor(stock_base_detail::kPageBackgroundColor));
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*this);
}

void YRKStockBaseViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  CMViewController::vcMsgThemeChange(notification);
  applyTheme();
}

void YRKStockBaseViewController::viewWillAppear(bool animated) {
  CMViewController::viewWillAppear(animated);
  // Views added since the notice was made would otherwise cover it.
  if (notificationView_) view()->bringSubviewToFront(notificationView_.get());
  auto& app = YRKAppContext::sharedInstance();
  // The flag works once: the first of these pages to appear after the application was opened from
  // a link sets its navigation style again and clears the flag for the pages after it.
  if (app.appFromOpenUrl()) {
    if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*this);
    app.setAppFromOpenUrl(false);
  }
  if (showOtherMarquee_) {
    const auto& marquee = YRKMarqueeViewController::shareInstance();
    // The ban that viewWillDisappear() put on the timer is lifted before the marquee starts.
    marquee->setTimerForbid(false);
    marquee->startMarquee();
    // Another page may have taken the shared marquee into its own bar meanwhile.
    if (marqueeTitleBackView_ && marqueeTitleBackView_->subviews().empty()) {
      marqueeTitleBackView_->addSubview(marquee->view());
      if (auto advert = marquView()) marqueeTitleBackView_->addSubview(advert);
    }
  }
  if (auto advert = marquView()) advert->addExposureCount();
  // supportedInterfaceOrientations() lets such a page turn to any side, so it is brought upright
  // each time it appears.
  if (rotatePortrait_) ui::Screen::main().setOrientation(ui::DeviceOrientation::Portrait);
}

void YRKStockBaseViewController::viewDidAppear(bool animated) {
  CMViewController::viewDidAppear(animated);
  // The pairs differ in timing: the timer stops in viewDidDisappear(), while the carousel is
  // unregistered earlier, in viewWillDisappear(). A new resource needs both of its halves.
  if (auto advert = marquView()) advert->resumeTimer();
  if (auto carousel = carouseView()) carousel->registerDataNotify();
}

void YRKStockBaseViewController::viewWillDisappear(bool animated) {
  CMViewController::viewWillDisappear(animated);
  if (showOtherMarquee_) {
    const auto& marquee = YRKMarqueeViewController::shareInstance();
    marquee->setTimerForbid(true);
    marquee->endMarquee();
  }
  // This takes the view out and clears indexMarqueeExist_, so the next showMarquee() goes through
  // setupToolView() and works out the position afresh.
  if (showIndexMarquee_) hiddenMarquee();
  if (auto carousel = carouseView()) carousel->unRegisterDataNotify();
}

void YRKStockBaseViewController::viewDidDisappear(bool animated) {
  CMViewController::viewDidDisappear(animated);
  if (auto advert = marquView()) advert->stopTimer();
}

void YRKStockBaseViewController::loadToolView() {
  CMViewController::loadToolView();
  // In landscape neither the tab bar nor the marquee is placed at this step.
  if (!stock_base_detail::isLandscape(interfaceOrientation())) setupToolView();
}

void YRKStockBaseViewController::receiveLowMemoryWarning() {
  CMViewController::receiveLowMemoryWarning();
  msgTipLayer_.reset();
  dropDownTitleOverlay_.reset();
  dropDownTitleView_.reset();
  navigationItem().setRightBarButtonItem(nullptr);
  navigationItem().setLeftBarButtonItem(nullptr);
  if (customTitleView_) {
    customTitleView_->removeFromSuperview();
    // Cleared only if it is still the view built here; a title view that someone else has set
    // stays in the bar.
    if (navigationItem().titleView() == customTitleView_) navigationItem().setTitleView(nullptr);
  }
  customTitleView_.reset();
  customTitleLabel_.reset();
  arrowIcon_.reset();
  // Taken off the page before the pointer is dropped, or the old notice could stay on screen with
  // nothing left here to hide it.
  if (notificationView_) notificationView_->removeFromSuperview();
  notificationView_.reset();
  refreshBtn_.reset();
  leftMenuButton_.reset();
}

ui::InterfaceOrientationMask YRKStockBaseViewController::supportedInterfaceOrientations() const {
  return rotatePortrait_ ? ui::InterfaceOrientationMask::All : ui::InterfaceOrientationMask::Portrait;
}

// ---------------------------------------------------------------- tool view and marquees

std::shared_ptr<ui::View> YRKStockBaseViewController::rootTabBar() const {
  return YRKProjectContext::sharedInstance().cmTabBar(isTovRa());
}

// Stacks the tools from the bottom up. y starts at the page's lower edge, moves up by the tab
// bar's height if there is one, and the marquee sits on top of y. On a page of 667 with a bar of
// 49, y becomes 618 and the marquee ends there.
void YRKStockBaseViewController::setupToolView() {
  const auto& page = view();
  double y = page->bounds().size.height;
  if (showTabBar()) {
    if (auto tabBar = rootTabBar()) {
      tabBar->setHidden(false);
      y = page->bounds().size.height - tabBar->frame().size.height;
      gfx::Rect f = tabBar->frame();
      f.origin.y = y;
      tabBar->setFrame(f);
      page->addSubview(tabBar);
    }
  }
  if (showIndexMarquee_) {
    // The controller is made once and kept while its view comes and goes, so marquSource_ is
    // handed over here only at that first time.
    if (!marqueevcAbvoeTabBar_) {
      marqueevcAbvoeTabBar_ = create<YRKMarqueeViewController>();
      marqueevcAbvoeTabBar_->setSource(marquSource_);
    }
    marqueevcAbvoeTabBar_->setViewType(0);
    const gfx::Rect region{0, y - kIndexMarqueeHeight, ui::Screen::main().bounds().size.width, kIndexMarqueeHeight};
    marqueevcAbvoeTabBar_->setMarqueeViewSingleLineRegion(region);
    const auto& marqueeView = marqueevcAbvoeTabBar_->view();
    marqueeView->setFrame(region);
    // The method can run again with the marquee still in place; then only its frame is renewed.
    if (!marqueeView->superview()) page->addSubview(marqueeView);
    marqueevcAbvoeTabBar_->startMarquee();
    indexMarqueeExist_ = true;
  }
}

void YRKStockBaseViewController::showMarquee() {
  if (indexMarqueeExist_) return;
  if (!marqueevcAbvoeTabBar_ || !marqueevcAbvoeTabBar_->view()->superview()) {
    setupToolView();
    if (!marqueevcAbvoeTabBar_) return;  // the page asks for no marquee above its tab bar
  }
  indexMarqueeExist_ = true;
  marqueevcAbvoeTabBar_->startMarquee();
}

void YRKStockBaseViewController::hiddenMarquee() {
  if (!indexMarqueeExist_) return;
  indexMarqueeExist_ = false;
  if (marqueevcAbvoeTabBar_) {
    marqueevcAbvoeTabBar_->view()->removeFromSuperview();
    marqueevcAbvoeTabBar_->endMarquee();
  }
}

// Puts the shared marquee into the navigation bar, unlike setupToolView(), which gives the page a
// marquee of its own. Setting showOtherMarquee_ makes viewWillAppear() and viewWillDisappear()
// start and stop the shared one from now on.
void YRKStockBaseViewController::addMarqueeView() {
  showOtherMarquee_ = true;
  const double screenW = ui::Screen::main().bounds().size.width;
  const std::string device = SystemInfoFunc::deviceName();
  // On a screen 375 points wide the two listed devices get 255, others 265.
  const double w = (device == "iPhone7,2" || device == "iPhone7,1") ? screenW - 120 : screenW - 110;

  // 5.5 above and 33 high centre the box in a bar of 44 points.
  marqueeTitleBackView_ = std::make_shared<ui::View>(gfx::Rect{0, 5.5, w, 33});
  marqueeTitleBackView_->setBackgroundColor(gfx::Color::fromRGB(28, 31, 37));
  marqueeTitleBackView_->layer()->setCornerRadius(5);
  marqueeTitleBackView_->setClipsToBounds(true);

  const auto& marquee = YRKMarqueeViewController::shareInstance();
  marquee->setViewType(2);
  marquee->setRegion({0, 0, w, 33});
  marquee->startMarquee();
  marquee->view()->setBackgroundColor(gfx::Color::clear());
  marquee->view()->setAutoresizingMask(ui::AutoresizingMask::FlexibleBottomMargin);

  auto advert = std::make_shared<AdvertisementMarquView>(marquee->region());
  marquView_ = advert;
  marqueeTitleBackView_->addSubview(marquee->view());
  // Added after the marquee and of the same size, so the advertisement lies over it.
  marqueeTitleBackView_->addSubview(advert);
  navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(
      std::make_shared<stock_base_detail::MarqueeBarItemView>(marqueeTitleBackView_)));

  auto item = [](const char* code, const char* name) {
    auto record = std::make_shared<YRKStockListItem>();
    record->setCode(code);
    record->setName(name);
    record->setDecimal(2);
    return record;
  };
  marquee->setStockItems({item("SH000001", "上证指数"), item("SZ399006", "创业板指")});
}

// Goes by the page's settings and not by the views, so it can be asked before setupToolView() has
// placed anything. The two must agree on what stands at the bottom.
double YRKStockBaseViewController::bottomHeight() const {
  double h = 0;
  if (showTabBar()) h += kTabBarHeight;
  if (showIndexMarquee_) h += kIndexMarqueeHeight;
  return h;
}

// What is left for content between the bars. With bars of 44 and 20 at the top and 49 at the
// bottom, a screen of 667 leaves 554; a hidden status bar gives its share back.
double YRKStockBaseViewController::pageHeight() const {
  const double statusBar = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : kStatusBarHeight;
  return ui::Screen::main().bounds().size.height - kNavigationBarHeight - statusBar - bottomHeight();
}

// ---------------------------------------------------------------- title and drop-down list

void YRKStockBaseViewController::setTitle(std::string title) {
  // The base class gets a copy first, since the move on the next line empties the argument.
  CMViewController::setTitle(title);
  customTitle_ = std::move(title);
  // Before the title view exists, storing the text is enough, as buildCustomTitleView() reads it.
  // Afterwards the label has to be changed in place.
  if (customTitleLabel_) {
    customTitleLabel_->setText(customTitle_);
    customTitleLabel_->sizeToFit();
    // Keep the arrow beside the longer or shorter text.
    if (auto arrow = arrowIcon()) {
      gfx::Rect f = arrow->frame();
      f.origin.x = customTitleLabel_->frame().maxX() + 5;
      arrow->setFrame(f);
    }
  }
}

std::shared_ptr<ui::View> YRKStockBaseViewController::customTitleView() {
  // The mutex is recursive, so code that runs during a build can call these getters again on the
  // same thread without blocking itself.
  std::lock_guard<std::recursive_mutex> lock(lazyMutex_);
  if (!customTitleView_) buildCustomTitleView();
  return customTitleView_;
}

void YRKStockBaseViewController::buildCustomTitleView() {
  const gfx::Font font = gfx::Font::systemFont(17);
  const double w = gfx::measureText(title(), font).width;
  auto nav = navigationController();
  const double barH = nav ? nav->navigationBar()->frame().size.height : kNavigationBarHeight;
  // The extra 20 points hold the gap of 5 and the arrow of 12. A bar of 44 gives a title view 30
  // high.
  auto titleView = std::make_shared<ui::View>(gfx::Rect{0, 0, w + 20, barH - 14});
  titleView->setClipsToBounds(false);
  titleView->setBackgroundColor(gfx::Color::clear());
  customTitleView_ = titleView;
  navigationItem().setTitleView(titleView);
  // A page without a title keeps a bare view, and the getter will not build again while that view
  // is held. Set the title before the first call to customTitleView().
  if (customTitle_.empty()) return;

  const double h = titleView->bounds().size.height;
  auto label = std::make_shared<ui::Label>();
  label->setText(customTitle_);
  label->setFont(font);
  label->setTextColor(gfx::Color::white());
  label->setBackgroundColor(gfx::Color::clear());
  label->sizeToFit();
  label->setFrame({0, (h - label->frame().size.height) / 2, label->frame().size.width, label->frame().size.height});
  titleView->addSubview(label);
  customTitleLabel_ = label;

  if (hasDropDownView_) {
    auto arrow = stock_base_detail::makeTitleArrow();
    const gfx::Size s = arrow->frame().size;
    arrow->setFrame({label->frame().maxX() + 5, (h - s.height) / 2, s.width, s.height});
    titleView->addSubview(arrow);
    arrowIcon_ = arrow;
  }

  // Added last and as wide as the whole title view, so text and arrow act as one button.
  auto button = std::make_shared<ui::Button>(
      gfx::Rect{0, (h - label->frame().size.height) / 2, titleView->bounds().size.width, label->frame().size.height});
  // The page holds the title view and with it this button, so a strong capture would close a cycle
  // and keep the page alive.
  std::weak_ptr<YRKStockBaseViewController> weak = sharedAs<YRKStockBaseViewController>();
  button->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        auto self = weak.lock();
        if (!self) return;
        sender.setSelected(!sender.isSelected());
        self->handleTitleViewPressed(sender.sharedAs<ui::Button>());
      },
      ui::ControlEvents::TouchUpInside);
  titleView->addSubview(button);
}

void YRKStockBaseViewController::handleTitleViewPressed(const std::shared_ptr<ui::Button>& sender) {
  toggleDropDownViewHidden();
}

std::shared_ptr<ui::View> YRKStockBaseViewController::dropDownTitleView() {
  std::lock_guard<std::recursive_mutex> lock(lazyMutex_);
  // Only a weak pointer is kept, as the page's view owns the panel. If the panel has gone, the
  // next call builds a new one.
  if (dropDownTitleView_.expired()) buildDropDownTitleView();
  return dropDownTitleView_.lock();
}

void YRKStockBaseViewController::buildDropDownTitleView() {
  namespace d = stock_base_detail;
  const auto& page = view();
  const double pageW = page->bounds().size.width;
  auto panel = std::make_shared<ui::View>(gfx::Rect{(pageW - kDropDownWidth) / 2, 0, kDropDownWidth, kDropDownHeight});
  panel->setBackgroundColor(gfx::Color::clear());
  // Starts hidden because toggleDropDownViewHidden() reads this state to decide that the first tap
  // opens the list.
  panel->setHidden(true);
  panel->setIdentifier("dropDownTitleView");
  page->addSubview(panel);
  dropDownTitleView_ = panel;

  auto scroll = std::make_shared<ui::ScrollView>(
      gfx::Rect{0, kDropDownInset, kDropDownWidth, kDropDownHeight - kDropDownInset});
  scroll->layer()->setCornerRadius(5);
  scroll->setClipsToBounds(true);
  // The number of rows is fixed here, so the titles have to be in place before the list is first
  // asked for.
  const int64_t rows = int64_t(dropDownViewTitles_.size());
  // One column with a row for each title. The page is passed as the one that fills the tiles, in
  // cmTilePanelViewDoRenderTileView().
  auto tiles = CMTilePanelView::initWithFrame({0, 0, kDropDownWidth, kDropDownRowHeight * double(rows)}, 1, rows, this);
  scroll->addSubview(tiles);
  // The content is as high as all rows together, so a list longer than the panel scrolls.
  scroll->setContentSize(tiles->frame().size);
  panel->addSubview(scroll);

  const double pw = 26, ph = 14;
  d::Pointer pointer = d::makePointer(pw, ph);
  pointer.view->setFrame({(kDropDownWidth - pw) / 2, 0, pw, ph});
  // Added after the scroll view, so the pointer is drawn over the list's border where they meet.
  panel->addSubview(pointer.view);

  std::weak_ptr<ui::ScrollView> weakScroll = scroll;
  std::weak_ptr<ui::ShapeLayer> weakFill = pointer.fill, weakLine = pointer.line;
  // Border, fill and edge line get their theme colours only in this callback, so a new coloured
  // part belongs here too. The views are held weakly, and a call after the panel has gone does
  // nothing.
  attachThemeChangeCallback(
      [weakScroll, weakFill, weakLine](const fnd::Value&) {
        const gfx::Color line = d::themeColor(d::kDropLineColor), fill = d::themeColor(d::kDropFillColor);
        if (auto s = weakScroll.lock()) {
          s->layer()->setBorderColor(line);
          s->layer()->setBorderWidth(1);
          s->setBackgroundColor(fill);
        }
        if (auto l = weakLine.lock()) l->setStrokeColor(line);
        if (auto f = weakFill.lock()) f->setFillColor(fill);
      },
      "changedropimage");
}

void YRKStockBaseViewController::cmTilePanelViewDoRenderTileView(CMTilePanelView& panel,
                                                                 const std::shared_ptr<CMTileView>& tile) {
  namespace d = stock_base_detail;
  const int64_t r = tile->numRow();
  // A row with no title behind it stays an empty tile and never indexes past the list.
  if (r < 0 || r >= int64_t(dropDownViewTitles_.size())) return;
  // A copy, because the touch callback below keeps the text after this call has ended.
  const std::string text = dropDownViewTitles_[size_t(r)];
  const gfx::Rect b = tile->bounds();

  auto label = std::make_shared<ui::Label>(b);
  label->setText(text);
  label->setFont(gfx::Font::systemFont(14));
  label->setTextColor(gfx::Color::white());
  label->setTextAlignment(gfx::TextAlignment::Center);
  tile->addSubview(label);

  auto separator = std::make_shared<ui::View>(gfx::Rect{0, b.size.height - 1, b.size.width, 1});
  tile->addSubview(separator);

  // One point narrower on both sides, so the highlight leaves the panel's border visible.
  auto pressed = std::make_shared<ui::View>(gfx::Rect{1, 0, b.size.width - 2, b.size.height});
  pressed->setBackgroundColor(gfx::Color::clear());
  // Put at the bottom of the tile, so the highlight shows behind the text and the separator.
  tile->insertSubviewAtIndex(pressed, 0);
  std::weak_ptr<ui::View> weakPressed = pressed;
  std::weak_ptr<YRKStockBaseViewController> weak = sharedAs<YRKStockBaseViewController>();
  // The first callback lights the row, the second reports the choice and then clears the light,
  // the third only clears it. The highlight is looked up again after the report, since the page's
  // handler may have removed the row.
  SmartView::smartViewWithSuperView(pressed)->bindTouchCallbacks(
      [weakPressed](const std::shared_ptr<SmartView>&) {
        if (auto p = weakPressed.lock()) p->setBackgroundColor(d::themeColor(d::kDropLineColor));
      },
      [weak, weakPressed, r, text](const std::shared_ptr<SmartView>&) {
        if (auto self = weak.lock()) self->handleTitleViewItemSelectedAtIndex(r, text);
        if (auto p = weakPressed.lock()) p->setBackgroundColor(gfx::Color::clear());
      },
      [weakPressed](const std::shared_ptr<SmartView>&) {
        if (auto p = weakPressed.lock()) p->setBackgroundColor(gfx::Color::clear());
      });

  std::weak_ptr<ui::View> weakSeparator = separator;
  std::weak_ptr<ui::Label> weakLabel = label;
  // The key carries the row, such as "cellChange2" for the third one, which keeps the rows'
  // callbacks apart.
  attachThemeChangeCallback(
      [weakSeparator, weakLabel](const fnd::Value&) {
        if (auto s = weakSeparator.lock()) s->setBackgroundColor(d::themeColor(d::kDropLineColor));
        if (auto l = weakLabel.lock()) l->setTextColor(d::themeColor(d::kDropTextColor, gfx::Color::white()));
      },
      "cellChange" + std::to_string(r));
}

// A button over the whole page that closes the list when the user taps beside it.
std::shared_ptr<ui::Button> YRKStockBaseViewController::dropDownTitleOverlay() {
  if (auto overlay = dropDownTitleOverlay_.lock()) return overlay;
  const auto& page = view();
  auto overlay = std::make_shared<ui::Button>(page->bounds());
  overlay->setIdentifier("dropDownTitleOverlay");
  overlay->setHidden(true);
  // Without this setting the overlay is invisible but still catches taps.
  if (dropDownViewShowOverlay_) overlay->setBackgroundColor(gfx::Color::fromWhite(1, 0.5));
  std::weak_ptr<YRKStockBaseViewController> weak = sharedAs<YRKStockBaseViewController>();
  overlay->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->toggleDropDownViewHidden();
      },
      ui::ControlEvents::TouchUpInside);
  // Reads the pointer and not the getter, so asking for the overlay does not build the list. Under
  // the list it leaves the rows free to be tapped; on top it would take their touches.
  auto list = dropDownTitleView_.lock();
  if (list && list->superview() == page) page->insertSubviewBelowSubview(overlay, list.get());
  else page->addSubview(overlay);
  dropDownTitleOverlay_ = overlay;
  return overlay;
}

void YRKStockBaseViewController::setDropDownViewHidden(bool hidden) {
  if (!hasDropDownView_ || dropDownViewTitles_.empty()) return;
  // The list comes first, so that a new overlay finds it on the page and goes in below it.
  auto list = dropDownTitleView();
  auto overlay = dropDownTitleOverlay();
  if (auto arrow = arrowIcon()) {
    ui::View::animate(0.25, [arrow, hidden] {
      arrow->setTransform(hidden ? gfx::AffineTransform() : gfx::AffineTransform::rotation(std::numbers::pi));
    });
  }
  // One value serves both directions: closing fades from 1 to 0, opening from 0 to 1.
  const double from = hidden ? 1 : 0;
  list->setAlpha(from);
  overlay->setAlpha(from);
  std::weak_ptr<ui::View> weakList = list;
  std::weak_ptr<ui::View> weakOverlay = overlay;
  ui::View::animate(
      0.1,
      [list, overlay, from] {
        list->setAlpha(1 - from);
        overlay->setAlpha(1 - from);
      },
      [weakList, weakOverlay, hidden](bool) {
        if (auto l = weakList.lock()) l->setHidden(hidden);
        if (auto o = weakOverlay.lock()) o->setHidden(hidden);
      });
}

void YRKStockBaseViewController::toggleDropDownViewHidden() {
  // Tested before the getter, which would otherwise build a panel with no rows just to read its
  // state.
  if (!hasDropDownView_ || dropDownViewTitles_.empty()) return;
  setDropDownViewHidden(!dropDownTitleView()->isHidden());
}

// ---------------------------------------------------------------- network state

void YRKStockBaseViewController::networkErrAction(const fnd::Notification& notification) {
  const fnd::Value info = notification.userInfo["errInfo"];
  // An error without a text has nothing to show and is dropped.
  if (!info.isString() || info.str().empty()) return;
  std::weak_ptr<YRKStockBaseViewController> weak = sharedAs<YRKStockBaseViewController>();
  // Which page is visible is a question about views: it is asked on the main queue too.
  fnd::DispatchQueue::mainQueue().async([weak, text = info.str()] {
    auto self = weak.lock();
    // Every living page of this class listens, so this test leaves the message to the visible one.
    // The page may also have gone while the block waited in the queue.
    if (!self || YRKProjectContext::sharedInstance().currentVisibleViewControler() != self) return;
    self->showNotificationInfo(text, false, ui::DiscreetPresentationMode::Bottom);
  });
}

void YRKStockBaseViewController::networkStatusOkAction(const fnd::Notification& notification) {
  // Unlike the error case, a page in the background acts too, so no old notice waits there for the
  // user's return. Only the visible page hides it with animation.
  std::weak_ptr<YRKStockBaseViewController> weak = sharedAs<YRKStockBaseViewController>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    if (!self || !self->notificationView_ || !self->notificationView_->isShowing()) return;
    const bool visible = YRKProjectContext::sharedInstance().currentVisibleViewControler() == self;
    self->notificationView_->hide(visible);
  });
}

void YRKStockBaseViewController::showNotificationInfo(const std::string& text, bool showActivity,
                                                      ui::DiscreetPresentationMode mode) {
  bool animated = true;
  if (notificationView_) {
    // A notice already on screen changes its text in place without animation; a new or hidden one
    // slides in.
    animated = !notificationView_->isShowing();
    notificationView_->setPresentationMode(mode);
    notificationView_->setTextLabel(text, animated);
    notificationView_->setShowActivity(showActivity, animated);
  } else {
    notificationView_ = ui::DiscreetNotificationView::make(text, showActivity, mode, view());
  }
  notificationView_->show(animated);
}

// ---------------------------------------------------------------- log-in

void YRKStockBaseViewController::doUserLoginWithCompletion(LoginCompletion completion) {
  if (DLUserManagement::sharedDLUserManagement().isLogin()) {
    if (completion) completion(nullptr);
    return;
  }
  auto login = YRKProjectContext::sharedInstance().defaultLoginViewController();
  // The callbacks are bound before the page is pushed, so it cannot be shown without them. If
  // binding fails, nothing is pushed.
  if (!YRKBindLoginCallbacks(login, [completion](const ui::ViewControllerPtr& page) {
        if (completion) completion(page);
      }))
    return;
  if (auto nav = navigationController()) nav->pushViewController(login, true);
}

}  // namespace yrk
