#pragma once
// YRKLTSportsDayResultViewController: what the sports results pages by day (football,
// basketball) share: the play menu, the column header over the day's matches, the date button
// with its calendar, and the replies' days.
//
// Layout (loadUIData): the current play's title with the arrow; the header row (columnTitles,
// headerShares) at (5, 5, W - 10, 30) over the list at (5, 35, W - 11, height - 68); the date
// button (right bar item, kDateButtonTag, empty until a day is shown); the calendar
// (CalendarShowView at (W/320 x 25, 0, W/320 x 290, 250)), hidden. The page titles the bet
// button and sends its first request.
//
// Requests: askForResults(play, day) is the page's request ("yyyy/MM/dd" or none); dorequest asks
// for the page's game without a day, a play picked in the menu and a day picked in the calendar
// ask with the day shown.
//
// Replies: only result lists (YRKLTInterface200SubType121118): their days replace the old ones
// (taken on the data layer's thread, shown on the main queue) and the first day's matches are
// shown; on the first reply the newest day's (latestDayIndex), and moveToFirstReplyDay takes the
// page there. No day shows the empty view. The title takes touches again with each reply.
//
// The calendar opens under a dimming cover; a tap on the cover or on the date button closes it
// without a request, a day picked closes it and asks for that day once. While it is open the
// title takes no touches.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CalendarShowView.h"
#include "YRKLTSportsResultBaseViewController.h"

namespace yrk {

class YRKLTSportsDayResultViewController : public YRKLTSportsResultBaseViewController,
                                           public CalendarShowViewDelegate {
 public:
  static constexpr int64_t kDateButtonTag = 100;

  void initExtendedData() override;
  void loadUIData() override;
  void receiveLowMemoryWarning() override;

  // The page's request for `play` on `day` ("yyyy/MM/dd"; none: the newest days).
  virtual void askForResults(uint64_t play, const std::optional<std::string>& day) = 0;
  void dorequest();
  void askForPlay(uint64_t play) override { askForResults(play, currentGameTime_); }
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  // Shows the days held (aryDetail) as the replies' handling does.
  void reloadTableDataInMainThread();

  void onRightItem() override;
  void selectDate(fnd::Date date) override;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }

  const std::optional<std::string>& currentGameTime() const { return currentGameTime_; }
  const std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>>& aryDetail() const { return aryDetail_; }
  const YRKLTMatchList& aryMatchs() const { return aryMatchs_; }
  size_t dayCount() const { return aryDetail_.size(); }
  bool isFirstReq() const { return isFirstReq_; }
  bool showCalendar() const { return showCalendar_; }
  const std::shared_ptr<CalendarShowView>& calendar() const { return calendar_; }
  // The date button's title.
  std::string dateButtonText() const;

 protected:
  // The page's columns: the header's titles and shares, the rows' shares and a match's texts.
  virtual const std::vector<std::string>& columnTitles() const = 0;
  virtual const std::vector<double>& headerShares() const = 0;
  virtual const std::vector<double>& rowShares() const = 0;
  virtual std::vector<gfx::AttributedString> matchTexts(const YRKLTSportsAnnouncementMatchItem& match) const = 0;
  // Takes the page to the first reply's newest day (only when a day of the reply has a date).
  virtual void moveToFirstReplyDay(const LatestDay& latest) = 0;

  // The day on the date button and in the next requests.
  void showDay(fnd::Date day);
  void closeCalendar();

 private:
  std::optional<std::string> currentGameTime_;
  std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>> aryDetail_;
  YRKLTMatchList aryMatchs_;
  bool isFirstReq_ = true;
  bool showCalendar_ = false;
  std::shared_ptr<CalendarShowView> calendar_;
};

}  // namespace yrk
