#pragma once
// YRKLTFootballTypeViewController: the football lottery's results ("竞彩足球") of one day: a row
// per finished match with competition, home team, full-time score, away team and the outcome of
// the play shown. The title's drop-down picks the play, the date button (right of the bar) opens
// a calendar, the bottom button "竞彩足球 投注" (tag 121) presents the football bet page on its
// half/full-time play (index 5 of that page's plays) in a navigation controller of its own.
// Opened by the draw results tab for the football games (setGameTypeId 128, or the jump
// argument "gameTypeId").
//
// Plays (menu index: title, play id): 0 "胜平负" 128, 1 "让球胜平负" 121, 2 "比分" 122, 3 "总进球"
// 123, 4 "半全场" 124.
//
// Requests (service 200, full header: "service", "channelNum", "isSecret" "0", "client" "54",
// "clientVersion", "apiVersion" "1.0"; data "type" = play id followed by 118 as a number,
// "gameTime" the day "yyyy/MM/dd" or JSON null): the play given on load without a day; then the
// first reply's newest day (of equal days the last), which moves the calendar and the date
// button there; after that one request for each day picked in the calendar and for each play
// picked in the menu (with the day shown, or null before any). Days are read ("yyyy-MM-dd") and
// written in UTC, so a person west of UTC sees and asks for the reply's own day.
//
// Replies: only result lists (YRKLTInterface200SubType121118) are taken: the days replace the
// old ones and the first day's matches (on the first reply the newest day's) are shown; no day
// shows the empty view. Every message ends the indicator; none within the base's time-out ends
// it too.
//
// Rows (25 high, columns of 20 %): "赛事" competition, "主队" home team (play 121: with the
// handicap in brackets, red "+n" / blue "-n"), "比分" "%d : %d" home and away, "客队" away team,
// "彩果" outcome: plays 121 and 128 write "3" / "1" / "0" as "胜" / "平" / "负" in red, green and
// blue (anything else as it came, black); the other plays the result as it came.
//
// The calendar (CalendarShowView at (W/320 x 25, 0, W/320 x 290, 250)) opens under a dimming
// cover; a tap on the cover or on the date button closes it without a request, a day picked
// closes it and asks for that day once. While it is open the title takes no touches.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CalendarShowView.h"
#include "YRKLTSportsResultBaseViewController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKLTFootballTypeViewController : public YRKLTSportsResultBaseViewController,
                                        public CalendarShowViewDelegate,
                                        public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKLTFootballTypeViewController)

 public:
  static constexpr char kBetTitle[] = "竞彩足球 投注";
  static constexpr int64_t kBetTag = 121;
  static constexpr int64_t kDateButtonTag = 100;
  struct Play {
    const char* title;
    int64_t id;
  };
  static const std::vector<Play>& plays();
  // The outcome word of a result code and its colour.
  static std::string winOrLoseString(const std::string& result);
  static gfx::Color winOrLoseColor(const std::string& result);
  // The five column texts of a match: the handicap beside the home team, the outcome as a word.
  static std::vector<gfx::AttributedString> rowTexts(const YRKLTSportsAnnouncementMatchItem& match, bool withHandicap,
                                                     bool withOutcomeWord);

  void setGameTypeId(int64_t gameTypeId, const std::optional<std::string>& gameTime = std::nullopt);
  void applyJumpArguments(const fnd::Value& arguments) override;

  void initExtendedData() override;
  void loadUIData() override;
  void receiveLowMemoryWarning() override;
  void dorequest();
  void doReq200118WithBsType(uint64_t play, const std::optional<std::string>& gameTime);
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  void titleViewClick() override;
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  void onRightItem();
  void selectDate(fnd::Date date) override;
  void betAction(ui::Button& sender);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }

  int64_t currentGameTypeId() const { return currentGameTypeId_; }
  uint64_t currentTypeId() const { return currentTypeId_; }
  int64_t currentPlayTypeIndex() const { return currentPlayTypeIndex_; }
  const std::optional<std::string>& currentGameTime() const { return currentGameTime_; }
  const YRKLTMatchList& aryMatchs() const { return aryMatchs_; }
  size_t dayCount() const { return aryDetail_.size(); }
  bool showCalendar() const { return showCalendar_; }
  const std::shared_ptr<CalendarShowView>& calendar() const { return calendar_; }
  const std::shared_ptr<YRKLTAttributedCell>& curCell() const { return curCell_; }

 private:
  void reloadTableDataInMainThread(std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>> days);

  int64_t currentGameTypeId_ = 0;
  uint64_t currentTypeId_ = 0;
  int64_t currentPlayTypeIndex_ = 0;
  std::optional<std::string> currentGameTime_;
  std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>> aryDetail_;
  YRKLTMatchList aryMatchs_;
  bool isFirstReq_ = true;
  bool showCalendar_ = false;
  std::shared_ptr<CalendarShowView> calendar_;
  std::shared_ptr<YRKLTAttributedCell> curCell_;
};

}  // namespace yrk
