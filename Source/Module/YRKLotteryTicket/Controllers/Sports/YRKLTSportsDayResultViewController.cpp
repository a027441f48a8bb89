/*
 * Shows the results of one day's matches in a table and lets the user pick another day from a
 * calendar. A reply is unpacked into days, handed to the main queue and turned into rows by
 * reloadTableDataInMainThread, which treats the first reply differently from later ones. Picking a
 * date stores its request text and asks again. The calendar and the title exclude each other:
 * while the calendar is open, the title takes no touches.
 */
#include "YRKLTSportsDayResultViewController.h"

#include "Foundation/Dispatch.h"
#include "YRKLTAnnouncementReplies.h"

namespace yrk {

namespace YRKLTSportsDayResultViewController_detail {

// A missing day or a day without matches gives an empty list, so callers needn't test for null.
// The result is a copy.
YRKLTMatchList matchesOf(const std::shared_ptr<YRKLTSportsAnnouncementInfo>& day) {
  return day && day->matchs ? *day->matchs : YRKLTMatchList{};
}

}  // namespace YRKLTSportsDayResultViewController_detail

namespace SDR = YRKLTSportsDayResultViewController_detail;
using DayPage = YRKLTSportsDayResultViewController;

void DayPage::initExtendedData() {
  YRKLTSportsResultBaseViewController::initExtendedData();
  showCalendar_ = false;
  aryDetail_.clear();
  aryMatchs_.clear();
  isFirstReq_ = true;
}

void DayPage::loadUIData() {
  YRKLTSportsResultBaseViewController::loadUIData();
  const gfx::Rect b = view()->bounds();
  const double w = b.width();
  showPlayTitle();
  addColumnHeader(5, columnTitles(), headerShares());
  setListFrame({5, 35, w - 11, b.height() - 68});
  setUpRightButton(kDateButtonTag);

  // The frame scales with the view's width: at 320 it runs from x 25 to 315, at 375 from about 29
  // to 369.
  calendar_ = CalendarShowView::create({w / 320 * 25, 0, w / 320 * 290, 250});
  calendar_->setDelegate(std::static_pointer_cast<CalendarShowViewDelegate>(sharedAs<DayPage>()));
  calendar_->setHidden(true);
  view()->addSubview(calendar_);
  showCalendar_ = false;
}

// The calendar is not rebuilt here, so it can be null afterwards; the methods that use it test for
// that.
void DayPage::receiveLowMemoryWarning() {
  if (calendar_) calendar_->removeFromSuperview();
  calendar_.reset();
  releaseColumnHeader();
  YRKLTSportsResultBaseViewController::receiveLowMemoryWarning();
}

// ---------------------------------------------------------------- requests and replies

void DayPage::dorequest() { askForResults(static_cast<uint64_t>(currentGameTypeId_), std::nullopt); }

void DayPage::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121118>(reply);
  if (!list) return;
  std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>> days;
  if (list->announcementList)
    for (const auto& object : *list->announcementList)
      if (auto day = std::dynamic_pointer_cast<YRKLTSportsAnnouncementInfo>(object)) days.push_back(day);
  // The page may be gone by the time the main queue runs the block. The weak pointer lets the
  // reply be dropped then instead of keeping the page alive.
  std::weak_ptr<DayPage> weak = sharedAs<DayPage>();
  fnd::DispatchQueue::mainQueue().async([weak, days = std::move(days)]() mutable {
    auto page = weak.lock();
    if (!page) return;
    page->aryDetail_ = std::move(days);
    page->reloadTableDataInMainThread();
  });
}

void DayPage::reloadTableDataInMainThread() {
  // A later reply shows its first day. The first reply may bring several, and the latest dated one
  // then replaces this choice.
  if (!aryDetail_.empty()) aryMatchs_ = SDR::matchesOf(aryDetail_.front());
  if (isFirstReq_) {
    isFirstReq_ = false;
    const LatestDay latest = latestDayIndex(aryDetail_);
    // Without a dated day the page stays without one (it would otherwise show and ask for
    // 1 January 1970).
    if (latest.index) {
      aryMatchs_ = SDR::matchesOf(aryDetail_[*latest.index]);
      moveToFirstReplyDay(latest);
    }
  }
  if (listView()) {
    listView()->reloadData();
    listView()->setContentOffset({0, 0});
  }
  showEmptyView(aryDetail_.empty());
  if (titleV()) titleV()->setUserInteractionEnabled(true);
}

// ---------------------------------------------------------------- rows

int64_t DayPage::numberOfRowsInSection(ui::TableView&, int64_t) {
  // An empty reply leaves the previous matches in aryMatchs_, so the row count goes by aryDetail_
  // and becomes 0.
  return aryDetail_.empty() ? 0 : static_cast<int64_t>(aryMatchs_.size());
}

ui::TableViewCellPtr DayPage::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = resultRow(table, path.row, rowShares(), view()->bounds().width() - 10);
  // A row past the end or a null match still gets a cell, but its texts aren't filled in.
  if (path.row >= 0 && static_cast<size_t>(path.row) < aryMatchs_.size() && aryMatchs_[static_cast<size_t>(path.row)])
    cell->updateData(matchTexts(*aryMatchs_[static_cast<size_t>(path.row)]));
  return cell;
}

// ---------------------------------------------------------------- the calendar

void DayPage::showDay(fnd::Date day) {
  if (rightButton()) {
    const std::string shown = dayButtonText(day);
    rightButton()->setTitle(shown, ui::ControlState::Normal);
    rightButton()->titleLabel()->setText(shown);
  }
  // Set even when there is no date button, because selectDate sends this text with its request.
  currentGameTime_ = dayRequestText(day);
}

void DayPage::closeCalendar() {
  removeCover();
  showCalendar_ = false;
  if (calendar_) calendar_->setHidden(true);
}

// showDay has to come first, as it sets the currentGameTime_ that the request carries.
// closeCalendar leaves the title switched off; reloadTableDataInMainThread switches it on once the
// reply is in.
void DayPage::selectDate(fnd::Date date) {
  showDay(date);
  closeCalendar();
  askForResults(currentTypeId_, currentGameTime_);
}

void DayPage::onRightItem() {
  if (showCalendar_) {
    closeCalendar();
    if (titleV()) titleV()->setUserInteractionEnabled(true);
    return;
  }
  if (!calendar_) return;
  std::weak_ptr<DayPage> weak = sharedAs<DayPage>();
  // A tap on the cover comes back to this method, which finds showCalendar_ set and closes. The
  // weak pointer keeps the cover's handler from holding the page.
  addCover([weak] {
    if (auto page = weak.lock()) page->onRightItem();
  });
  // The cover was added last and would lie over the calendar and take its touches.
  view()->bringSubviewToFront(calendar_.get());
  calendar_->setHidden(false);
  showCalendar_ = true;
  if (titleV()) titleV()->setUserInteractionEnabled(false);
}

std::string DayPage::dateButtonText() const {
  return rightButton() ? rightButton()->titleForState(ui::ControlState::Normal).value_or(std::string()) : std::string();
}

}  // namespace yrk
