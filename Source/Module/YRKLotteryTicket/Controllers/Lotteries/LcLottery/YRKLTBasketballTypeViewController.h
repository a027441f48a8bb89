#pragma once
// YRKLTBasketballTypeViewController: the results of the basketball lottery ("竞彩篮球") for one
// day: the finished matches with competition, away team, score (away first), home team and the
// outcome of the chosen play. The draw results tab pushes it for the basketball games
// (applyJumpArguments {"gameTypeId": 132}, or setGameTypeIdWithGameTime).
//
// What it shows: the title with the play menu ("让分胜负" 132, "大小分" 134, "胜负" 131, "胜分差"
// 133, in that order), the date button (right bar item, tag 100; the day shown, "yyyy.MM.dd"),
// the column header ("赛事", "客队", "比分", "主队", "彩果"; shares 0.2, 0.165, 0.2, 0.165,
// 0.275, rows 0.28 for the last) over the list of the day's matches, "暂无开奖信息" when a reply
// brings no day, and the bet button "竞彩篮球 投注" (tag 131). The outcome column: play 132 the
// outcome and the handicap in brackets after a blank, "+" and red for a positive one, blue for a
// negative one, none for 0; play 134 the outcome and the total line in brackets, no blank, black;
// plays 131 and 133 the outcome as it came.
//
// Requests: 202 / play x 1000 + 118 with "gameTime" (the day as "yyyy/MM/dd", or JSON null); the
// header holds only "service", "channelNum" and "isSecret". The view's load shows today (the
// device's date) on the date button and asks for play 132 without a day; the first reply moves
// the calendar and the button to the reply's latest day and asks for that day (no readable day:
// the page stays on today and asks nothing more); from then on a play chosen or a day picked
// sends one request for the play and the day shown. A view built again after a memory warning
// keeps the play and the day shown and asks for them again. No request goes out before a play has been
// asked for (a day picked first only moves the button). The indicator shows while a request is
// out and ends with the first answer, or kReplyTimeOut seconds after the request went out when
// no answer comes (the base page's time-out).
//
// Days are held as calendar days (midnight UTC of the date, as the calendar places them), so the
// button and the request name the same date in every time zone.
//
// Taps: the title opens the play menu (tag 2199) on the window's touch layer; the date button
// opens the calendar over a dimming cover (tag 3838238) and, while it is open, closes it, as a
// tap on the cover does; the bet button presents the basketball bet page of the play used last
// (YRKLTLcLotteryBaseViewController::defaultViewController) in a navigation controller of its
// own. Back pops the page.
//
// Replies arrive on the message centre's queue; the page takes the days there and changes its
// state and rows on the main queue. A page that goes while its request is out is not called.
// What a test reads: the accessors below and the base page's views. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Calendar.h"
#include "YRKLTSportsDayResultViewController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKLTBasketballTypeViewController : public YRKLTSportsDayResultViewController, public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKLTBasketballTypeViewController)

 public:
  static constexpr int64_t kBetTag = 131;
  static constexpr char kBetTitle[] = "竞彩篮球 投注";

  // The menu's plays, in menu order.
  static const std::vector<Play>& plays();
  // The outcome column of a match under a play.
  static gfx::AttributedString outcomeOf(int64_t play, const std::string& result, const std::string& rqs);
  // "%d : %d" of the away and the home score.
  static std::string scoreText(const YRKLTSportsAnnouncementMatchItem& match);
  // The device's date at `now` in `zone`, held as a calendar day.
  static fnd::Date today(fnd::Date now, const fnd::TimeZone& zone = fnd::TimeZone::local());

  void setGameTypeIdWithGameTime(int64_t gameTypeId, const std::string& gameTime);
  void applyJumpArguments(const fnd::Value& arguments) override;

  void loadUIData() override;
  void receiveLowMemoryWarning() override;

  void doReq202118WithBsTypeWithGameTime(uint64_t play, const std::optional<std::string>& gameTime);
  void askForResults(uint64_t play, const std::optional<std::string>& day) override {
    doReq202118WithBsTypeWithGameTime(play, day);
  }
  const std::vector<Play>& playList() const override { return plays(); }
  void betAction(ui::Control& sender) override;

 protected:
  const std::vector<std::string>& columnTitles() const override;
  const std::vector<double>& headerShares() const override;
  const std::vector<double>& rowShares() const override;
  std::vector<gfx::AttributedString> matchTexts(const YRKLTSportsAnnouncementMatchItem& match) const override;
  void moveToFirstReplyDay(const LatestDay& latest) override;
};

}  // namespace yrk
