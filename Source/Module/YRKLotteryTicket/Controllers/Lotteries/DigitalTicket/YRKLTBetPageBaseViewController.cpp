/*
 * Keeps a fast game's home data fresh through a timed poll and turns the deadline notification
 * into a clean-up and an alert. The poll's tick and the notification both cross to the main queue
 * with weak references, so queued work neither keeps a page alive nor reaches one that is gone.
 * pollTimer_ is also the mark of the current poll: a tick counts only while its own holder is
 * still the one stored there.
 */
#include "YRKLTBetPageBaseViewController.h"

#include <cstdlib>

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "ThreadTimer.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTQuick3Note.h"
#include "YRKLTRequestData.h"

namespace yrk {

namespace YRKLTBetPageBaseViewController_detail {

// Stands between the timer and the page: holding this target does not hold the page, so a running
// poll cannot put off the destructor that ends it.
struct PollTarget : fnd::Object {
  std::weak_ptr<fnd::Object> page;
};

}  // namespace YRKLTBetPageBaseViewController_detail

namespace BPB = YRKLTBetPageBaseViewController_detail;

YRKLTBetPageBaseViewController::~YRKLTBetPageBaseViewController() {
  stopTimer();
  if (deadlineObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(deadlineObserver_.get());
}

void YRKLTBetPageBaseViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  // shared_from_this needs a page already owned by a shared_ptr, so this cannot run from a
  // constructor. A strong capture would let the registered block keep the page alive, and the
  // destructor that removes the observer might then not run.
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  deadlineObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      game_.deadlineNotification, nullptr, [weak](const fnd::Notification&) {
        fnd::DispatchQueue::mainQueue().async([weak] {
          if (auto page = std::static_pointer_cast<YRKLTBetPageBaseViewController>(weak.lock())) page->onDeadline();
        });
      });
}

void YRKLTBetPageBaseViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  stopTimer();
}

void YRKLTBetPageBaseViewController::startTimer() {
  // Ends any earlier poll first, so a repeated call leaves one timer running rather than two.
  stopTimer();
  // The first request leaves from here at once; the timer's thread asks the main thread, which
  // alone holds the page and its home data, for the later ones.
  requestHomeData();
  auto target = std::make_shared<BPB::PollTarget>();
  target->page = shared_from_this();
  pollTimer_ = ThreadTimer::detachThreadTimer(
      kPollSeconds, target,
      ThreadTimer::Action{game_.pollAction, [](const fnd::ObjectPtr& t, fnd::Timer& timer) {
                            auto holder = timer.userInfo().objectAs<fnd::Object>();
                            if (holder && !ThreadTimer::threadRunning(*holder)) return;
                            std::weak_ptr<fnd::Object> weak = static_cast<BPB::PollTarget&>(*t).page;
                            fnd::DispatchQueue::mainQueue().async([weak, holder] {
                              auto page = std::static_pointer_cast<YRKLTBetPageBaseViewController>(weak.lock());
                              // A tick may already be queued when the poll changes. If timer A
                              // queued it and startTimer has since stored B, or stopTimer has
                              // cleared the pointer, A no longer matches and nothing is sent.
                              if (page && page->pollTimer_ == holder) page->requestHomeData();
                            });
                          }});
}

void YRKLTBetPageBaseViewController::stopTimer() {
  if (pollTimer_) ThreadTimer::endThreadTimer(*pollTimer_);
  pollTimer_.reset();
}

void YRKLTBetPageBaseViewController::requestHomeData() {
  // No home data yet: the first request always goes; afterwards only while the game sells.
  if (!YRKLTBetQuick3SepcialUtil::checkActiveTime(homeData().get())) return;
  sendHomeRequest();
}

void YRKLTBetPageBaseViewController::sendHomeRequest() {
  ++homeRequests_;
  doReqLotteryNormalData(YRKLTRequestData::commonHeader(game_.service),
                         fnd::Value::dictionary({{"type", game_.homeType}}));
}

std::shared_ptr<YRKLTInterface204SubType1100> YRKLTBetPageBaseViewController::homeData() const {
  // The lock covers the pointer, not the data's fields. Callers get their own reference, so a
  // later setHomeData cannot free the object they are reading.
  std::lock_guard hold(homeLock_);
  return homeData_;
}

void YRKLTBetPageBaseViewController::setHomeData(const std::shared_ptr<YRKLTInterface204SubType1100>& home) {
  std::lock_guard hold(homeLock_);
  homeData_ = home;
}

void YRKLTBetPageBaseViewController::onDeadline() {
  // Comes before the alert and does not depend on it, so the counts are cleared even when no home
  // data is held. For the name "25010412" the alert then names 25010412 and 25010413.
  clearCountsAtDeadline();
  showDeadlineAlert();
}

std::shared_ptr<ui::AlertView> YRKLTBetPageBaseViewController::showDeadlineAlert() {
  auto home = homeData();
  if (!home || !home->model) return nullptr;
  // The issue names ("yyMMddNN") read as numbers: the next issue is the one after.
  const int64_t n = std::atoll(home->model->gameName.c_str());
  deadlineAlert_ = showAlterWith(fnd::format("%d期投注已经结束，现在投注为%d期", n, n + 1), "确定", "", 0);
  // Each delayed block watches its own alert, not deadlineAlert_, so a later deadline's alert is
  // not closed early by the block of the one before.
  std::weak_ptr<ui::AlertView> weak = deadlineAlert_;
  fnd::DispatchQueue::mainQueue().after(10, [weak] {
    if (auto alert = weak.lock(); alert && alert->isVisible()) alert->dismissWithClickedButtonIndex(0, true);
  });
  return deadlineAlert_;
}

}  // namespace yrk
