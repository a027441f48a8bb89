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

#include "YRKLTSportsDayResultViewController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKLTFootballTypeViewController : public YRKLTSportsDayResultViewController, public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKLTFootballTypeViewController)

 public:
  static constexpr char kBetTitle[] = "竞彩足球 投注";
  static constexpr int64_t kBetTag = 121;
  static const std::vector<Play>& plays();
  // The outcome word of a result code and its colour.
  static std::string winOrLoseString(const std::string& result);
  static gfx::Color winOrLoseColor(const std::string& result);
  // The five column texts of a match: the handicap beside the home team, the outcome as a word.
  static std::vector<gfx::AttributedString> rowTexts(const YRKLTSportsAnnouncementMatchItem& match, bool withHandicap,
                                                     bool withOutcomeWord);
  // Those columns' titles ("赛事", "主队", "比分", "客队", "彩果") and shares (a fifth each).
  static const std::vector<std::string>& matchColumnTitles();
  static const std::vector<double>& matchColumnShares();

  void setGameTypeId(int64_t gameTypeId, const std::optional<std::string>& gameTime = std::nullopt);
  void applyJumpArguments(const fnd::Value& arguments) override;

  void loadUIData() override;
  void receiveLowMemoryWarning() override;
  void doReq200118WithBsType(uint64_t play, const std::optional<std::string>& gameTime);
  void askForResults(uint64_t play, const std::optional<std::string>& day) override { doReq200118WithBsType(play, day); }
  const std::vector<Play>& playList() const override { return plays(); }
  void betAction(ui::Control& sender) override;

 protected:
  const std::vector<std::string>& columnTitles() const override { return matchColumnTitles(); }
  const std::vector<double>& headerShares() const override { return matchColumnShares(); }
  const std::vector<double>& rowShares() const override { return matchColumnShares(); }
  std::vector<gfx::AttributedString> matchTexts(const YRKLTSportsAnnouncementMatchItem& match) const override;
  void moveToFirstReplyDay(const LatestDay& latest) override;
};

}  // namespace yrk
