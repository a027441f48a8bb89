/*
 * A strip that pages sideways through text lines or adverts from an installed data source and
 * hides when there are neither. A notification, a move to a superview or a new size re-reads the
 * data and queues one rebuild on the main queue; the rebuild makes the pages and starts one timer
 * that steps them and, if there are quote pages, another that refreshes them. type_ 2 means lines,
 * which are removed from the data as they are shown; type_ 1 means adverts, which go round. Views
 * must be owned by a shared_ptr, because delegates and callbacks are made from it.
 */
#include "AdvertisementMarquView.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "AdMarquAdvItem.h"
#include "AdMarquAdvSubItem.h"
#include "AdMarquInfoItem.h"
#include "CMAdvertiseView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "KeyedArchiver.h"
#include "MRDPackageData2955.h"
#include "UIKit/Label.h"
#include "UIKit/TapGestureRecognizer.h"
#include "WMDAdvertiseInfoMarqu.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarqueeViewController.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockListItem.h"

namespace yrk {

namespace AdvertisementMarquView_detail {

std::mutex& sourceGuard() {
  static std::mutex guard;
  return guard;
}
AdvertisementMarquView::DataSource& installedSource() {
  static AdvertisementMarquView::DataSource source;
  return source;
}

// The source is copied under the lock and called after its release, so a source that calls
// setMarquDataSource does not deadlock on the mutex. Null when no source is installed.
std::shared_ptr<WMDAdvertiseInfoMarqu> currentData() {
  AdvertisementMarquView::DataSource source;
  {
    std::lock_guard lock(sourceGuard());
    source = installedSource();
  }
  return source ? source() : nullptr;
}

void openLink(const std::string& url) {
  if (url.empty()) return;
  if (const auto& open = YRKMarqueeViewController::services().openLink) open(url);
}

}  // namespace AdvertisementMarquView_detail

namespace AMD = AdvertisementMarquView_detail;

// Views are not told of the change; each meets the new source the next time it reads its data. An
// empty source makes that read come back null.
void AdvertisementMarquView::setMarquDataSource(DataSource source) {
  std::lock_guard lock(AMD::sourceGuard());
  AMD::installedSource() = std::move(source);
}

// No shared_ptr owns the object yet, so observing and creating the scroll view, which both need
// one, wait until later calls.
AdvertisementMarquView::AdvertisementMarquView(const gfx::Rect& frame) : ui::View(frame) {
  socketHelper_ = YRKDataRequest::create<YRKSocketDataRequest>();
  timerEnable_ = true;
  setBackgroundColor(gfx::Color::fromRGB(28, 31, 37));
  setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);  // the title box may be narrowed
  setHidden(true);
}

AdvertisementMarquView::~AdvertisementMarquView() {
  // The timers' blocks hold the view only weakly, so it can be destroyed while they are still
  // scheduled.
  if (timer_) timer_->invalidate();
  if (scrollTimer_) scrollTimer_->invalidate();
  if (observing_) fnd::NotificationCenter::defaultCenter().removeObserver(this, kMarquNotification);
}

void AdvertisementMarquView::ensureObserving() {
  if (observing_) return;
  observing_ = true;
  std::weak_ptr<AdvertisementMarquView> weak = sharedAs<AdvertisementMarquView>();
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kMarquNotification, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         // Moves the work to the main queue whatever thread
                                                         // posted the notification. The view may be gone by
                                                         // the time the block runs, hence the second use of
                                                         // the weak pointer.
                                                         fnd::DispatchQueue::mainQueue().async([weak] {
                                                           if (auto self = weak.lock()) self->handleMarquNotify();
                                                         });
                                                       });
}

void AdvertisementMarquView::showOrHide() {
  // More than a query: the call also replaces marquData_ and type_, which the queued rebuild then
  // uses.
  if (getMarquData()) {
    setHidden(false);
    setNeedsRender();
  } else {
    setHidden(true);
  }
}

// Joins requests: however many calls come before the queued block runs, the pages are rebuilt
// once, from the data held at that moment.
void AdvertisementMarquView::setNeedsRender() {
  setNeedsDisplay();
  if (renderPending_) return;
  renderPending_ = true;
  std::weak_ptr<AdvertisementMarquView> weak = sharedAs<AdvertisementMarquView>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before the rebuild, so that a request made during it queues another one instead of
    // being lost.
    self->renderPending_ = false;
    self->renderContent();
  });
}

// A layout pass that sets the same frame again rebuilds nothing: every rebuild shows its first
// page at once, which in the information queue uses up a line.
void AdvertisementMarquView::setFrame(const gfx::Rect& frame) {
  // Compared before the base call, which overwrites the old frame.
  const bool changed = frame != this->frame();
  ui::View::setFrame(frame);
  if (contentScrollView_) contentScrollView_->setFrame(bounds());
  // Without a shared owner the lock gives null and the refresh is skipped; it could reach
  // scrollView(), which needs that owner for the delegate.
  if (changed && weak_from_this().lock()) showOrHide();
}

void AdvertisementMarquView::setBounds(const gfx::Rect& b) {
  const bool changed = b != bounds();
  ui::View::setBounds(b);
  if (changed && weak_from_this().lock()) showOrHide();
}

void AdvertisementMarquView::willMoveToSuperview(ui::View* newSuperview) {
  ui::View::willMoveToSuperview(newSuperview);
  ensureObserving();
  showOrHide();
}

// Lines take precedence: with three lines and two adverts the type is 2 and the adverts wait. On
// false, type_ is 0 and the data may still be non-null but empty.
bool AdvertisementMarquView::getMarquData() {
  marquData_ = AMD::currentData();
  type_ = 0;
  if (!marquData_) return false;
  const fnd::Value tradings = marquData_->infos()->tradings();
  const auto& advs = marquData_->advs();
  if (tradings.count() > 0) {
    type_ = 2;
    // Lines are moved on by the timer alone; adverts may also be swiped, and scrollViewDidScroll
    // then follows the finger.
    scrollView()->setScrollEnabled(false);
    return true;
  }
  if (advs && advs->advList().count() > 0) {
    type_ = 1;
    scrollView()->setScrollEnabled(true);
    return true;
  }
  return false;
}

const std::shared_ptr<ui::ScrollView>& AdvertisementMarquView::scrollView() {
  if (!contentScrollView_) {
    contentScrollView_ = std::make_shared<ui::ScrollView>(bounds());
    contentScrollView_->setPagingEnabled(true);
    contentScrollView_->setDelegate(sharedAs<AdvertisementMarquView>());
    contentScrollView_->setBackgroundColor(gfx::Color::clear());
    contentScrollView_->setBounces(false);
    contentScrollView_->setScrollsToTop(false);
    contentScrollView_->setShowsHorizontalScrollIndicator(false);
    addSubview(contentScrollView_);
  }
  return contentScrollView_;
}

void AdvertisementMarquView::handleMarquNotify() {
  // Stopped now rather than in the queued rebuild, so no step runs over the old pages in between.
  // If there is no new content, no rebuild follows and stepping stays stopped.
  if (scrollTimer_) scrollTimer_->invalidate();
  currentPage_ = 0;
  showOrHide();
}

std::shared_ptr<ui::View> AdvertisementMarquView::textPage(const gfx::Rect& frame, const std::string& text,
                                                           int64_t countid, const std::string& url) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setUserInteractionEnabled(true);
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setNumberOfLines(1);
  label->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  label->setTextColor(textColor_.value_or(gfx::Color::fromRGB(180, 189, 206)));
  label->setFont(textFont_.value_or(gfx::Font::systemFont(15)));
  label->setText(text);
  // The block captures copies of the id and the link, so a tap works without the strip or its
  // data. Only a positive id is counted; the link opens either way.
  auto tap = std::make_shared<ui::TapGestureRecognizer>([countid, url](ui::GestureRecognizer&) {
    if (countid > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(countid);
    AMD::openLink(url);
  });
  ui::addGestureRecognizer(*label, tap);
  return label;
}

void AdvertisementMarquView::renderContent() {
  // Both timers go before the pages do, so neither can act on a half-built strip. With no data the
  // method ends with an empty strip and no timers.
  if (timer_ && timer_->isValid()) timer_->invalidate();
  timer_.reset();
  if (scrollTimer_ && scrollTimer_->isValid()) scrollTimer_->invalidate();
  scrollTimer_.reset();
  const auto& scroll = scrollView();
  scroll->setFrame(bounds());
  // Iterates over a copy, because removing a child changes the scroll view's own list.
  for (const auto& child : std::vector<ui::ViewPtr>(scroll->subviews())) child->removeFromSuperview();
  codes_.clear();
  viewArray_.clear();
  currentPage_ = 0;
  if (!marquData_) return;
  const double W = bounds().width(), H = bounds().height();
  int64_t intervals = 0;
  if (type_ == 2) {
    const auto& infos = marquData_->infos();
    const fnd::Value lines = infos->tradings();
    // One page width per line: three lines at a width of 300 make 900 points, with pages at 0, 300
    // and 600.
    scroll->setContentSize({double(lines.count()) * W, H});
    for (size_t i = 0; i < lines.count(); ++i) {
      auto page = textPage({double(i) * W, 0, W, H}, lines.at(i).stringValue(), infos->countid(),
                           infos->urlPage().stringValue());
      scroll->addSubview(page);
      viewArray_.push_back(page);
    }
    intervals = infos->intervals();
  } else if (type_ == 1 && marquData_->advs()) {
    const auto& advs = marquData_->advs();
    const fnd::Value list = advs->advList();
    scroll->setContentSize({double(list.count()) * W, H});
    for (size_t i = 0; i < list.count(); ++i) {
      auto adv = list.at(i).objectAs<AdMarquAdvSubItem>();
      if (!adv) continue;
      const gfx::Rect frame{double(i) * W, 0, W, H};
      const std::string content = adv->content().stringValue();
      std::shared_ptr<ui::View> page;
      if (adv->type() == 1) {
        page = textPage(frame, content, adv->countid(), adv->urlPage().stringValue());
      } else if (adv->type() == 2) {
        auto quote = std::make_shared<CMAdvertiseView>(frame);
        quote->setShowType(1);
        quote->setBackgroundColor(gfx::Color::clear());
        auto tap = std::make_shared<ui::TapGestureRecognizer>([content](ui::GestureRecognizer&) {
          if (content.empty()) return;
          if (const auto& open = YRKMarqueeViewController::services().openMinute) open("", content, 1, 1);
        });
        ui::addGestureRecognizer(*quote, tap);
        if (!content.empty()) {
          codes_.push_back(content);
          // The tag ties the view to its code's index in codes_, and applyQuotes looks it up that
          // way: the second quote page gets kQuoteTagBase + 1.
          quote->setTag(kQuoteTagBase + int64_t(codes_.size()) - 1);
          // Shows the last stored quote until the first reply arrives.
          if (auto archived = std::dynamic_pointer_cast<YRKStockListItem>(
                  KeyedArchiver::unarchiverObjectWithKey(kArchivePrefix + content))) {
            quote->setItem(archived);
            quote->redraw();
          }
        }
        page = quote;
      }
      if (!page) continue;
      scroll->addSubview(page);
      viewArray_.push_back(page);
    }
    if (!codes_.empty()) {
      std::weak_ptr<AdvertisementMarquView> weak = sharedAs<AdvertisementMarquView>();
      timer_ = fnd::Timer::scheduledTimer(kQuoteSeconds, true, [weak](fnd::Timer&) {
        if (auto self = weak.lock()) self->handleTimeRefresh();
      });
      // Asks for quotes at once instead of after the first full period.
      timer_->fire();
    }
    intervals = advs->intervals();
  }
  if (!viewArray_.empty()) {
    getScrollTimerWithIntervals(intervals);
    // Shows the first page right away through handleTimerScroll, leaving currentPage_ one past it.
    // There is no timer to fire when the interval was 0 or less.
    if (scrollTimer_) scrollTimer_->fire();
  }
}

void AdvertisementMarquView::getScrollTimerWithIntervals(int64_t seconds) {
  if (scrollTimer_) scrollTimer_->invalidate();
  scrollTimer_.reset();
  // A period of 0 or less from the server would spin the loop: such a strip stays on its page.
  if (seconds <= 0) return;
  std::weak_ptr<AdvertisementMarquView> weak = sharedAs<AdvertisementMarquView>();
  scrollTimer_ = fnd::Timer::scheduledTimer(double(seconds), true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->handleTimerScroll();
  });
}

// currentPage_ is the page to show next. With three pages, three steps show 0, 1 and 2; the fourth
// finds 3 and wraps. Adverts then show page 0 in that same step, while lines, used up by now, are
// read afresh.
void AdvertisementMarquView::handleTimerScroll() {
  if (!timerEnable_) return;
  if (currentPage_ >= int64_t(viewArray_.size())) {
    currentPage_ = 0;
    if (type_ == 2) {
      if (getMarquData()) {
        setHidden(false);
        renderContent();  // rebuilt at once: the next step must not walk the old pages
      } else {
        setHidden(true);
      }
      // The rebuild has already fired its own first step; going on here would show, and use up, a
      // second line.
      return;
    }
  }
  const double W = bounds().width(), H = bounds().height();
  scrollView()->scrollRectToVisible({double(currentPage_) * W, 0, W, H}, false);
  dequenMarquInfo();
  ++currentPage_;
}

void AdvertisementMarquView::dequenMarquInfo() {
  // The front entry is the one just shown, since earlier steps removed those before it: with A, B,
  // C, showing page 1 removes B. The pages keep their text, which was set when they were built.
  if (type_ == 2 && marquData_) marquData_->removeMarquInfoAtIndex(0);
}

void AdvertisementMarquView::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (type_ != 1) return;
  const double W = scrollView.bounds().width();
  // Rounds down to the page at the left edge: at width 300, offset 650 gives page 2. The next
  // timer step starts from that page.
  if (W > 0) currentPage_ = int64_t(std::floor(scrollView.contentOffset().x / W));
}

void AdvertisementMarquView::addExposureCount() {
  if (type_ != 1 || !marquData_ || !marquData_->advs()) return;
  // Records one exposure for each advert with a positive id on every call; lines are not counted
  // here.
  for (const auto& value : marquData_->advs()->advList().items()) {
    auto adv = value.objectAs<AdMarquAdvSubItem>();
    if (adv && adv->countid() > 0) YRKCommonRequestModule::sharedInstance().addOperationItemCode(adv->countid(), "118");
  }
}

void AdvertisementMarquView::handleTimeRefresh() {
  // While timerEnable_ is false the timer keeps firing but nothing is sent.
  if (!timerEnable_ || codes_.empty() || !socketHelper_) return;
  const fnd::Value request = YRKMarketDataInterfaceList::makeRequestStockListInfo(
      60100, 4096, 0, 0, 0, int16_t(codes_.size()), codes_, 0, 100, true);
  std::weak_ptr<AdvertisementMarquView> weak = sharedAs<AdvertisementMarquView>();
  // One request covers all codes. A failure is ignored: the pages keep their last quotes and the
  // next tick asks again.
  socketHelper_->sendRequestCompletionSuccessFailure(
      request, nullptr,
      [weak](const fnd::Value& response) {
        auto self = weak.lock();
        auto reply = response.objectAs<MRDPackageData2955>();
        if (self && reply) self->applyQuotes(reply->rows());
      },
      [](const fnd::Value&) {});
}

void AdvertisementMarquView::applyQuotes(const std::vector<std::shared_ptr<YRKStockListItem>>& rows) {
  for (const auto& row : rows) {
    // An empty code would be archived under the bare prefix.
    if (!row || row->code().empty()) continue;
    // Stored before the lookup, so a quote whose page has gone since the request still serves a
    // later rebuild.
    KeyedArchiver::archiverObjectWithKey(*row, kArchivePrefix + row->code());
    const auto at = std::find(codes_.begin(), codes_.end(), row->code());
    if (at == codes_.end()) continue;
    const int64_t position = at - codes_.begin();
    if (auto view = std::dynamic_pointer_cast<CMAdvertiseView>(scrollView()->viewWithTag(kQuoteTagBase + position))) {
      view->setItem(row);
      view->redraw();
    }
  }
}

}  // namespace yrk
