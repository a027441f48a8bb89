/*
 * Hosts one advertisement slot: a paging scroll view with dots and a close button, filled from a
 * config object and reported to its owner through passthough_. Attaching the view to a parent runs
 * setUp, which either rebuilds the pages and shows them or hides the view; a finished download
 * runs it again after a short delay. Timer ticks and swipes both move the scroll view, and its
 * scroll callback then brings page_ and the dots into line. Taps go through tapRule_, which
 * decides whether a link opens, a count is sent or the owner is told. Views must be held by a
 * shared_ptr, since callbacks take weak references from it.
 */
#include "AdvertisementView.h"

#include <cmath>
#include <mutex>

#include "ADDataItem2988.h"
#include "ADDataStockItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdvertisementFactory.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "SmartPageControl.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/PageControl.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

namespace AdvertisementView_detail {

// The mutex is allocated once and not deleted, so it stays usable while other static objects are
// being destroyed. It guards installedServices().
std::mutex& servicesGuard() {
  static auto* m = new std::mutex();
  return *m;
}

// Touch the returned object only while holding servicesGuard(), as setServices and services() do.
AdvertisementViewServices& installedServices() {
  static auto* services = new AdvertisementViewServices();
  return *services;
}

int64_t integerOf(const std::string& text) { return YRKWebMarketResponseDataBase::integerOf(fnd::Value(text)); }

}  // namespace AdvertisementView_detail

namespace AVD = AdvertisementView_detail;

// ---- services ----

void AdvertisementView::setServices(AdvertisementViewServices services) {
  std::lock_guard lock(AVD::servicesGuard());
  AVD::installedServices() = std::move(services);
}

// Returns a private copy with each of the three hooks filled in, so callers can invoke them
// without null checks. The lock covers the copy alone, so a hook may itself call setServices
// without deadlocking.
AdvertisementViewServices AdvertisementView::services() {
  AdvertisementViewServices s;
  {
    std::lock_guard lock(AVD::servicesGuard());
    s = AVD::installedServices();
  }
  if (!s.openLink)
    s.openLink = [](const std::string& url) { YRKProjectContext::sharedInstance().openUrlWithWebViewController(url); };
  if (!s.countOperation)
    s.countOperation = [](int64_t id) { YRKCommonRequestModule::sharedInstance().addOperationItem(id); };
  if (!s.countOperationWithCode) {
    s.countOperationWithCode = [](int64_t id, const std::string& code) {
      YRKCommonRequestModule::sharedInstance().addOperationItemCode(id, code);
    };
  }
  return s;
}

// ---- creation ----

AdvertisementView::AdvertisementView(const gfx::Rect& frame) : ui::View(frame) {
  setUserInteractionEnabled(true);
  setBackgroundColor(gfx::Color::clear());
}

// Another holder could keep the timer alive after this pointer goes, so it is invalidated and not
// just released.
AdvertisementView::~AdvertisementView() {
  if (scrollTimer_) scrollTimer_->invalidate();
}

// Attaching needs a shared_ptr to the finished view, which a constructor cannot supply, so
// creation goes through this factory. A null config is accepted; setUp then keeps the view hidden.
std::shared_ptr<AdvertisementView> AdvertisementView::viewWithFrame(const gfx::Rect& frame,
                                                                    const std::shared_ptr<AdvertisementConfig>& config) {
  auto view = std::make_shared<AdvertisementView>(frame);
  view->config_ = config;
  if (config) config->attachAdvertisementView(view);
  return view;
}

// The view starts with an empty frame; the wanted rect is handed to the pass-through object
// instead of being set here.
std::shared_ptr<AdvertisementView> AdvertisementView::viewWithRect(const gfx::Rect& rect, uint64_t pcode,
                                                                   ViewBlock show, ViewBlock hide) {
  auto view = viewWithFrame({}, AdvertisementConfig::initWithPcode(pcode));
  auto pass = std::make_shared<AdvertimsmentPassthough>();
  pass->setShow(std::move(show));
  pass->setHide(std::move(hide));
  pass->setViewFrame(rect);
  view->passthough_ = pass;
  return view;
}

// Like viewWithRect, but the caller gives only a width and the config works out the height that
// fits it.
std::shared_ptr<AdvertisementView> AdvertisementView::viewWithOrg(gfx::Point origin, double width, uint64_t pcode,
                                                                  ViewBlock show, ViewBlock hide) {
  auto config = AdvertisementConfig::initWithPcode(pcode);
  auto view = viewWithFrame({}, config);
  auto pass = std::make_shared<AdvertimsmentPassthough>();
  pass->setShow(std::move(show));
  pass->setHide(std::move(hide));
  pass->setViewFrame({origin.x, origin.y, width, config->getFitHeightWithWidth(width)});
  view->passthough_ = pass;
  return view;
}

// Replaces the whole pass-through object, so blocks and the view frame stored in the previous one
// are dropped. Set the delegate first, then the click, receive and carousel blocks.
void AdvertisementView::setDelegate(const std::shared_ptr<AdvertisementViewDelegate>& delegate) {
  passthough_ = std::make_shared<AdvertimsmentPassthough>(delegate);
}

// The three block setters create the pass-through on demand and otherwise add to the existing one,
// so they can be combined in any order.
void AdvertisementView::setClickHandle(ViewBlock block) {
  if (!passthough_) passthough_ = std::make_shared<AdvertimsmentPassthough>();
  passthough_->setClick(std::move(block));
}

void AdvertisementView::setReciveHandle(ViewBlock block) {
  if (!passthough_) passthough_ = std::make_shared<AdvertimsmentPassthough>();
  passthough_->setRecive(std::move(block));
}

void AdvertisementView::setCarouselHandle(CarouselBlock block) {
  if (!passthough_) passthough_ = std::make_shared<AdvertimsmentPassthough>();
  passthough_->setCarousel(std::move(block));
}

// ---- dots ----

int64_t AdvertisementView::numberOfPages() const {
  // The dots are one of two unrelated control types behind a single pointer, so each accessor
  // tries both casts. Before _loadViewUI has made a control, the getters return 0 and the setters
  // do nothing.
  if (auto smart = std::dynamic_pointer_cast<SmartPageControl>(pageControl_)) return smart->numberOfPages();
  if (auto plain = std::dynamic_pointer_cast<ui::PageControl>(pageControl_)) return plain->numberOfPages();
  return 0;
}

void AdvertisementView::setNumberOfPages(int64_t pages) {
  if (auto smart = std::dynamic_pointer_cast<SmartPageControl>(pageControl_)) smart->setNumberOfPages(pages);
  if (auto plain = std::dynamic_pointer_cast<ui::PageControl>(pageControl_)) plain->setNumberOfPages(pages);
}

int64_t AdvertisementView::currentPage() const {
  if (auto smart = std::dynamic_pointer_cast<SmartPageControl>(pageControl_)) return smart->currentPage();
  if (auto plain = std::dynamic_pointer_cast<ui::PageControl>(pageControl_)) return plain->currentPage();
  return 0;
}

void AdvertisementView::setCurrentPage(int64_t page) {
  if (auto smart = std::dynamic_pointer_cast<SmartPageControl>(pageControl_)) {
    // scrollViewDidScroll calls this on each scroll callback, mostly with an unchanged page, so
    // the smart control is written only when the value differs.
    if (smart->currentPage() != page) smart->setCurrentPage(page);
  }
  if (auto plain = std::dynamic_pointer_cast<ui::PageControl>(pageControl_)) plain->setCurrentPage(page);
}

void AdvertisementView::setScrollTimer(fnd::TimerPtr timer) {
  // A replaced timer is stopped, or two would advance the pages. Passing the current timer again
  // leaves it running.
  if (scrollTimer_ && scrollTimer_ != timer) scrollTimer_->invalidate();
  scrollTimer_ = std::move(timer);
}

void AdvertisementView::stopScrollTimer() {
  if (scrollTimer_) scrollTimer_->invalidate();
  scrollTimer_.reset();
}

// ---- life cycle ----

void AdvertisementView::willMoveToSuperview(ui::View* newSuperview) {
  ui::View::willMoveToSuperview(newSuperview);
  // Only removal from a parent stops rotation here; a move straight to another parent passes a
  // non-null newSuperview.
  if (!newSuperview && superview()) stopScrollTimer();
}

void AdvertisementView::didMoveToSuperview() {
  ui::View::didMoveToSuperview();
  if (superview()) setUp();
}

void AdvertisementView::setUp() {
  // Each test runs only if the earlier ones held, which keeps config_ from being dereferenced when
  // null. An image slot also needs its download complete, and any slot needs at least one entry.
  bool ready = config_ != nullptr;
  if (ready && config_->type() == AdvertisementConfig::kTypeImage)
    ready = config_->factory().checkImageAdverDownLoadComplete(int64_t(config_->pcode()));
  if (ready && config_->dataList().count() == 0) ready = false;
  if (!ready) {
    if (config_) config_->setIsAdvertismentViewShow(false);
  } else {
    _loadViewUI();
    // The show flag is read after this call, so the state the reset leaves behind decides whether
    // the freshly built view appears.
    config_->resetAdvertismentViewConfig();
  }
  if (ready && config_->isAdvertismentViewShow()) {
    showAdvertisment();
    preViewAdvertisementShow();
    setHidden(false);
    return;
  }
  setHidden(true);
  // Reached for a slot that is not ready and for one whose flag is off, even on the first attach.
  // Owners can therefore get the hide pair without an earlier show. The frame is kept, unlike in
  // hideAdvertisement without a slide.
  if (passthough_) {
    passthough_->AdvertisementViewWillHide(*this);
    passthough_->AdvertisementViewDidHide(*this);
  }
}

void AdvertisementView::_loadViewUI() {
  // Sizes only: a view that slid away keeps its bounds moved until it shows again.
  const gfx::Rect b{0, 0, bounds().width(), bounds().height()};
  // Runs on every setUp. The scroll view, button and dots are created once and reused, while the
  // pages are thrown away and rendered anew.
  if (scrollview_) {
    for (const auto& sub : scrollview_->subviews()) sub->removeFromSuperview();
  } else {
    scrollview_ = std::make_shared<CarouselScrollView>(b);
    scrollview_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    scrollview_->setPagingEnabled(true);
    scrollview_->setBackgroundColor(gfx::Color::clear());
    scrollview_->setBounces(false);
    scrollview_->setShowsHorizontalScrollIndicator(false);
    scrollview_->setShowsVerticalScrollIndicator(false);
    addSubview(scrollview_);
  }
  scrollview_->setFrame(b);
  scrollview_->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
  scrollview_->setContentOffset({0, 0});
  labels_.clear();
  // While this is not an array, commonTap reads the config's own list, so entries from the
  // previous load cannot be tapped.
  captionedAdvertisements_ = fnd::Value();

  if (!closeBtn_) {
    closeBtn_ = std::make_shared<ui::Button>(gfx::Rect{b.width() - kCloseSize, b.height() / 2 - kCloseSize / 2,
                                                       kCloseSize, kCloseSize});
    closeBtn_->setBackgroundColor(gfx::Color::clear());
    // The button belongs to the view, so a strong capture would form a cycle and neither would be
    // freed. The dots' callbacks use a weak reference for the same reason.
    std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
    UIButton_Util::bindTouchUpInsideEventCallback(*closeBtn_, [weak](ui::Control&) {
      if (auto self = weak.lock()) self->handleClose();
    });
    addSubview(closeBtn_);
  }

  // The kind of dots is fixed on the first load; a later change of isNeedSummary does not swap the
  // control. captionDots_ remembers the choice for layoutParts.
  if (!pageControl_) {
    std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
    if (config_ && config_->isNeedSummary()) {
      auto dots = std::make_shared<SmartPageControl>(gfx::Rect{b.width() / 2 - 20, b.height() - 27, 40, 20});
      dots->setMargin(5);
      dots->setIndicators(4);
      dots->setCurrentIndicators(4);
      dots->setBackgroundColor(gfx::Color::clear());
      dots->setRenderPageIndicator([](int64_t, const ui::ViewPtr& dot) {
        dot->setBackgroundColor(gfx::Color::fromRGB(128, 128, 128));
        dot->layer()->setCornerRadius(dot->bounds().width() / 2);
      });
      dots->setRenderCurrentPageIndicator([](const ui::ViewPtr& marker) {
        marker->setBackgroundColor(gfx::Color::fromRGB(51, 153, 255));
        marker->layer()->setCornerRadius(marker->bounds().width() / 2);
      });
      // A change in these dots only records the page, whereas the plain control below also scrolls
      // to it.
      dots->setHandleValueChange([weak](ui::Control& control) {
        auto self = weak.lock();
        if (auto smart = dynamic_cast<SmartPageControl*>(&control); self && smart) self->page_ = smart->currentPage();
      });
      pageControl_ = dots;
      captionDots_ = true;
    } else {
      auto dots = std::make_shared<ui::PageControl>(gfx::Rect{b.width() / 2 - 20, b.height() - 20, 40, 20});
      dots->addTarget(
          [weak](ui::Control& control, const ui::Event*) {
            auto self = weak.lock();
            auto plain = dynamic_cast<ui::PageControl*>(&control);
            if (!self || !plain || !self->scrollview_) return;
            self->page_ = plain->currentPage();
            // Pages lie side by side, one view width each: page 2 at width 320 scrolls to x = 640.
            self->scrollview_->setContentOffset({double(self->page_) * self->scrollview_->bounds().width(), 0}, true);
          },
          ui::ControlEvents::ValueChanged);
      pageControl_ = dots;
    }
  }
  const int64_t count = config_ ? int64_t(config_->dataList().count()) : 0;
  // A single advertisement gets 0 dots, since there is nothing to page through; three get 3.
  setNumberOfPages(count >= 2 ? count : 0);
  if (!pageControl_->superview()) addSubview(pageControl_);
  setCurrentPage(0);
  page_ = 0;

  // Rendering adds the pages, so the button and dots are raised afterwards to stay on top, and the
  // gradient is applied once there are pages to stack.
  if (config_) config_->renderAdvertisementView();
  bringSubviewToFront(closeBtn_.get());
  bringSubviewToFront(pageControl_.get());
  if (config_ && config_->isGradientScroll()) setGradient();
  // With the size recorded, layoutSubviews leaves this fresh layout alone until the size really
  // changes.
  laidOutSize_ = b.size;
}

// Stacks the pages at x = 0 with only the first one opaque, so a page change can be a fade instead
// of a sideways move.
void AdvertisementView::setGradient() {
  bool first = true;
  for (const auto& page : scrollview_->carouseSubViews()) {
    gfx::Rect f = page->frame();
    page->setFrame({0, f.y(), f.width(), f.height()});
    page->setAlpha(first ? 1 : 0);
    first = false;
  }
}

// The owner hears of the close click before the hide callbacks. The close flag and the time, in
// seconds since 1970, are stored after hiding has begun.
void AdvertisementView::handleClose() {
  if (passthough_) passthough_->AdvertisementViewClickCloseBtn(*this);
  hideAdvertisement();
  if (config_) {
    config_->setIsCloseAD(true);
    config_->setCloseAdDate(fnd::Date::now().timeIntervalSince1970());
  }
}

// ---- show and hide ----

void AdvertisementView::showAdvertisment() {
  if (passthough_) passthough_->AdvertisementViewWillShow(*this);
  // A slide-out moved the content out of the bounds; it shows from its top again.
  if (const gfx::Rect b = bounds(); b.x() != 0 || b.y() != 0) setBounds({0, 0, b.width(), b.height()});
  // Direction 1 slides in from above and 2 from below; other values show in place. In a 320 x 480
  // parent at the origin, a view 50 high starts at y = -50 for direction 1 and at 480 + 50 + 480 =
  // 1010 for direction 2.
  const int64_t direction = config_ ? config_->direction() : 0;
  if ((direction == 1 || direction == 2) && superview()) {
    // The target is saved before the view is moved to its start position, as the animation has to
    // bring it back there.
    const gfx::Rect to = frame();
    const gfx::Rect sb = superview()->bounds();
    const double y = direction == 1 ? sb.minY() - to.height() : sb.maxY() + to.height() + sb.height();
    setFrame({sb.minX(), y, to.width(), to.height()});
    std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
    ui::View::animate(kSlideDuration, 0, ui::ViewAnimationOptions::CurveEaseInOut, [weak, to] {
      if (auto self = weak.lock()) self->setFrame(to);
    });
  }
  // Sent as soon as the slide is started, not when it ends. setUp unhides the view only after this
  // method returns.
  if (passthough_) passthough_->AdvertisementViewDidShow(*this);
}

// Slots with direction 1 or 2 slide their content away and keep their frame; the others vanish at
// once and their frame is emptied.
void AdvertisementView::hideAdvertisement() {
  const int64_t direction = config_ ? config_->direction() : 0;
  if (direction == 1 || direction == 2) {
    if (passthough_) passthough_->AdvertisementViewWillHide(*this);
    const gfx::Rect f = frame();
    std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
    ui::View::animate(
        kSlideDuration,
        [weak, f] {
          // Moves the bounds origin, not the frame: for a height of 50, y becomes -50 and the
          // content is drawn 50 lower. showAdvertisment puts the origin back to 0.
          if (auto self = weak.lock()) self->setBounds({f.x(), -f.height(), f.width(), f.height()});
        },
        [weak](bool) {
          // Hiding waits for the end of the animation, or the slide would not be seen. The DidHide
          // callback below does not wait for it.
          if (auto self = weak.lock()) self->setHidden(true);
        });
    if (passthough_) passthough_->AdvertisementViewDidHide(*this);
    return;
  }
  if (passthough_) passthough_->AdvertisementViewWillHide(*this);
  setHidden(true);
  setFrame({});
  if (passthough_) passthough_->AdvertisementViewDidHide(*this);
}

// Reports one exposure for each entry in the list, not just for the page on screen, tagged with
// the slot's pcode. Entries of another type, or whose count id is not positive, are skipped.
void AdvertisementView::addExposureCount() {
  if (!config_ || !config_->isAdvertismentViewShow()) return;
  const auto svc = services();
  const std::string code = std::to_string(config_->pcode());
  for (const fnd::Value& entry : config_->dataList().items()) {
    auto adv = entry.objectAs<ADDataSubItem2988>();
    if (!adv) continue;
    const int64_t id = AVD::integerOf(adv->countid());
    if (id > 0) svc.countOperationWithCode(id, code);
  }
}

// Returns the first subview of the child carrying this page number, or null if there is none. The
// search does not stop at a match, so with duplicate numbers the last child wins.
std::shared_ptr<ui::View> AdvertisementView::itemViewAtIndex(int64_t page) const {
  if (!scrollview_) return nullptr;
  std::shared_ptr<ui::View> found;
  for (const auto& child : scrollview_->subviews()) {
    // A child without subviews has no content to return, and front() on an empty list would be
    // undefined.
    if (child->subviews().empty()) continue;
    if (CarouselScrollView::pageNoOf(*child) == page) found = child->subviews().front();
  }
  return found;
}

// ---- rotation, scrolling, notices ----

void AdvertisementView::_handleScrllTimer() {
  // The animation setting is read at the tick, while the scroll itself is queued on the main
  // queue. If the view is gone by then, the queued block does nothing.
  const bool animated = config_ ? config_->isAnimatedScroll() : true;
  std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
  fnd::DispatchQueue::mainQueue().async([weak, animated] {
    auto self = weak.lock();
    if (self && self->scrollview_) self->scrollview_->carouseNext(animated);
  });
}

void AdvertisementView::scrollViewDidScroll(ui::ScrollView&) {
  if (!scrollview_) return;
  // The scroll view is the source of truth for the page, whether a timer, a swipe or a dot moved
  // it. The carousel callback goes out on every scroll callback, so its receiver can see the same
  // page many times.
  page_ = int64_t(scrollview_->carousePageNo());
  setCurrentPage(page_);
  if (passthough_) passthough_->AdvertisementViewCarousel(*this, page_);
}

void AdvertisementView::AdvertisementDownLoadFinishNotify() {
  if (notifyBlock_) return;
  // The owner is told even when the view has no parent. Such a view needs no rebuild now, because
  // didMoveToSuperview runs setUp when it is attached.
  if (passthough_) passthough_->AdvertisementViewDidReciveDownLoadFinishNotify(*this);
  if (!superview()) return;
  // Rotation stops at once so that the old pages do not move during the delay before setUp
  // replaces them.
  stopScrollTimer();
  std::weak_ptr<AdvertisementView> weak = sharedAs<AdvertisementView>();
  fnd::DispatchQueue::mainQueue().after(kSetUpDelay, [weak] {
    if (auto self = weak.lock()) self->setUp();
  });
}

// Accepts the offered size unchanged; the call matters for its side effect of placing the parts.
// layoutParts uses the current bounds, not the size passed in.
gfx::Size AdvertisementView::sizeThatFits(gfx::Size size) const {
  const_cast<AdvertisementView*>(this)->layoutParts();
  return size;
}

void AdvertisementView::layoutSubviews() {
  ui::View::layoutSubviews();
  const gfx::Size size = bounds().size;
  // Unchanged sizes return early, so ordinary layout passes disturb neither the scroll position
  // nor the page frames.
  if (!scrollview_ || size == laidOutSize_) return;
  const double oldWidth = laidOutSize_.width;
  laidOutSize_ = size;
  // Keeps the same page in view across a resize. With an old width of 320 and an offset of 640
  // this gives page 2, and at a new width of 480 the offset becomes 960. An old width of 0 falls
  // back to page 0 and avoids a division by zero.
  const double shown = oldWidth > 0 ? std::round(scrollview_->contentOffset().x / oldWidth) : 0;
  scrollview_->setFrame({0, 0, size.width, size.height});
  const auto pages = scrollview_->carouseSubViews();
  // Carousel pages are placed by their order in the list. Without them, each subview is placed by
  // its own page number, a negative one counts as page 0, and the content stays at least one page
  // wide.
  if (!pages.empty()) {
    for (size_t i = 0; i < pages.size(); ++i) pages[i]->setFrame({double(i) * size.width, 0, size.width, size.height});
    scrollview_->setContentSize({double(pages.size()) * size.width, size.height});
  } else {
    for (const auto& page : scrollview_->subviews()) {
      const int64_t no = CarouselScrollView::pageNoOf(*page);
      page->setFrame({double(no < 0 ? 0 : no) * size.width, 0, size.width, size.height});
    }
    scrollview_->setContentSize({std::max<double>(1, double(scrollview_->subviews().size())) * size.width, size.height});
  }
  scrollview_->setContentOffset({shown * size.width, 0});
}

void AdvertisementView::layoutParts() {
  const gfx::Rect b{0, 0, bounds().width(), bounds().height()};
  if (closeBtn_) closeBtn_->setFrame({b.width() - kCloseSize, b.height() / 2 - kCloseSize / 2, kCloseSize, kCloseSize});
  if (pageControl_) {
    const gfx::Rect f = pageControl_->frame();
    // Caption dots keep their own size and sit 10 from the right edge: 40 wide in a width of 320
    // puts them at x = 270. Plain dots are centred, at x = 140.
    if (captionDots_) pageControl_->setFrame({b.width() - f.width() - 10, b.height() - 19, f.width(), f.height()});
    else pageControl_->setFrame({b.width() / 2 - 20, b.height() - 20, 40, 20});
  }
  if (scrollview_ && config_) {
    scrollview_->setFrame(b);
    scrollview_->setContentSize({double(config_->dataList().count()) * b.width(), b.height()});
  }
}

// ---- taps ----

void AdvertisementView::recordClick() {
  if (!config_) return;
  // Marks the slot as clicked in the config, with the time in seconds since 1970. The tap handlers
  // call this only after a link was opened.
  config_->setIsClickImg(true);
  config_->setClickImgDate(fnd::Date::now().timeIntervalSince1970());
}

// Opens the entry's link, or tells the owner which index was chosen if it has none. An index
// outside the data list is ignored without any callback.
void AdvertisementView::commonTap(int64_t index, bool openLink) {
  if (!config_) return;
  const fnd::Value list = config_->dataList();
  if (index < 0 || size_t(index) >= list.count()) return;
  // Captioned pages show the advertisements with pictures, so a tap reads those.
  const fnd::Value& shown = captionedAdvertisements_.isArray() ? captionedAdvertisements_ : list;
  auto adv = shown.at(size_t(index)).objectAs<ADDataSubItem2988>();
  const auto svc = services();
  if (adv) {
    // The tap is counted before the link is looked at, so it counts even with no link or with
    // openLink false.
    const int64_t id = AVD::integerOf(adv->countid());
    if (id > 0) svc.countOperation(id);
  }
  const std::string link = adv ? adv->callurl() : std::string();
  if (!link.empty()) {
    // With openLink false an existing link is neither opened nor reported as a selection; the
    // owner gets only the DidClick callback.
    if (openLink) {
      svc.openLink(link);
      recordClick();
      if (config_->isCloseAdWhenClickAd()) hideAdvertisement();
    }
  } else if (passthough_) {
    passthough_->AdvertisementViewSelectedAtIndex(*this, int32_t(index));
  }
  if (passthough_) passthough_->AdvertisementViewDidClick(*this);
}

// Follows the same steps as commonTap for stock entries, with the target taken from stocksGoto and
// no count sent.
void AdvertisementView::stockTap(int64_t index) {
  if (!config_) return;
  const fnd::Value list = config_->dataList();
  if (index < 0 || size_t(index) >= list.count()) return;
  auto stock = list.at(size_t(index)).objectAs<ADDataStockItem2988>();
  const std::string target = stock ? stock->stocksGoto() : std::string();
  if (!target.empty()) {
    services().openLink(target);
    recordClick();
    if (config_->isCloseAdWhenClickAd()) hideAdvertisement();
  } else if (passthough_) {
    passthough_->AdvertisementViewSelectedAtIndex(*this, int32_t(index));
  }
  if (passthough_) passthough_->AdvertisementViewDidClick(*this);
}

// Single entry point for page taps; tapRule_ selects the behaviour. Preview slots set None,
// because their small picture has its own tap recogniser.
void AdvertisementView::tapAdvertisementAtIndex(int64_t index) {
  switch (tapRule_) {
    case TapRule::Common:
      commonTap(index, true);
      break;
    case TapRule::Text: {
      // A missing config or record gives an empty kind, which falls through to the branch for
      // other kinds.
      const std::string kind = config_ && config_->advertiementConfigData() ? config_->advertiementConfigData()->viewtype()
                                                                            : std::string();
      const bool linkKind = kind == "1" || kind == "2";
      if (linkKind) {
        commonTap(index, true);
        break;
      }
      // A link in a slot of another kind opens nothing and is not reported as "no link".
      if (!config_) break;
      const fnd::Value list = config_->dataList();
      if (index < 0 || size_t(index) >= list.count()) break;
      auto adv = list.at(size_t(index)).objectAs<ADDataSubItem2988>();
      // The count goes out here directly, since commonTap, which would send it, is not called for
      // these kinds.
      if (adv && AVD::integerOf(adv->countid()) > 0) services().countOperation(AVD::integerOf(adv->countid()));
      if ((!adv || adv->callurl().empty()) && passthough_)
        passthough_->AdvertisementViewSelectedAtIndex(*this, int32_t(index));
      if (passthough_) passthough_->AdvertisementViewDidClick(*this);
      break;
    }
    case TapRule::Stock:
      stockTap(index);
      break;
    case TapRule::None:
      break;
  }
}

}  // namespace yrk
