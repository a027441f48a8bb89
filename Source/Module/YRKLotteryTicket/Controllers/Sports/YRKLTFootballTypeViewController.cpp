/*
 * Turns a play and a day into a results request, and the matches of the reply into five column
 * texts. The play to open with is stored by setGameTypeId before the page loads, and loading sends
 * the first request only when one was given. Each request also records its play in currentTypeId_,
 * which matchTexts reads to choose how a row is written. The base class calls back here to ask for
 * results, to fill rows and to move to the first reply's day.
 */
#include "YRKLTFootballTypeViewController.h"

#include "UIViewController+Util.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "YRKLTSportsLotteryBaseViewController.h"

namespace yrk {

const std::vector<YRKLTFootballTypeViewController::Play>& YRKLTFootballTypeViewController::plays() {
  // The position in this list is the menu index, so reordering it changes which play a menu row
  // picks.
  static const std::vector<Play> list = {
      {"胜平负", 128}, {"让球胜平负", 121}, {"比分", 122}, {"总进球", 123}, {"半全场", 124}};
  return list;
}

// A code other than 3, 1 or 0 is returned unchanged, so an unexpected result still shows.
std::string YRKLTFootballTypeViewController::winOrLoseString(const std::string& result) {
  if (result == "3") return "胜";
  if (result == "1") return "平";
  if (result == "0") return "负";
  return result;
}

gfx::Color YRKLTFootballTypeViewController::winOrLoseColor(const std::string& result) {
  if (result == "3") return gfx::Color::fromRGB(223, 40, 6);
  if (result == "1") return gfx::Color::fromRGB(120, 181, 28);
  if (result == "0") return gfx::Color::fromRGB(60, 81, 162);
  return gfx::Color::black();
}

// Static and driven by its two flags alone, so a caller without this page's state can build the
// same rows.
std::vector<gfx::AttributedString> YRKLTFootballTypeViewController::rowTexts(const YRKLTSportsAnnouncementMatchItem& m,
                                                                              bool withHandicap, bool outcome) {
  return {plain(m.competitionName),
          withHandicap ? bracketed(m.homeTeamName, m.rqs) : plain(m.homeTeamName),
          plain(std::to_string(m.homeScore) + " : " + std::to_string(m.awayScore)),
          plain(m.awayTeamName),
          outcome ? plain(winOrLoseString(m.result), winOrLoseColor(m.result)) : plain(m.result)};
}

// Only stores the play, and the second argument is ignored. Calling it after loading sends no
// request by itself.
void YRKLTFootballTypeViewController::setGameTypeId(int64_t gameTypeId, const std::optional<std::string>&) {
  currentGameTypeId_ = gameTypeId;
}

void YRKLTFootballTypeViewController::applyJumpArguments(const fnd::Value& arguments) {
  setGameTypeId(arguments["gameTypeId"].intValue());
}

const std::vector<std::string>& YRKLTFootballTypeViewController::matchColumnTitles() {
  static const std::vector<std::string> titles = {"赛事", "主队", "比分", "客队", "彩果"};
  return titles;
}

const std::vector<double>& YRKLTFootballTypeViewController::matchColumnShares() {
  static const std::vector<double> shares = {0.2, 0.2, 0.2, 0.2, 0.2};
  return shares;
}

std::vector<gfx::AttributedString> YRKLTFootballTypeViewController::matchTexts(const YRKLTSportsAnnouncementMatchItem& m) const {
  // Follows the play last asked for. A result "3" reads "胜" under 128 or 121 but stays "3" under
  // 123, where it is not an outcome code.
  return rowTexts(m, currentTypeId_ == 121, currentTypeId_ == 121 || currentTypeId_ == 128);
}

void YRKLTFootballTypeViewController::loadUIData() {
  YRKLTSportsDayResultViewController::loadUIData();
  setUpBetButton(kBetTitle, kBetTag, "sports-result-bet");
  // Zero means no play was given, so nothing is asked for on load.
  if (currentGameTypeId_ != 0) dorequest();
}

void YRKLTFootballTypeViewController::receiveLowMemoryWarning() {
  UIViewController_HUD::releaseHUD(*this);
  YRKLTSportsDayResultViewController::receiveLowMemoryWarning();
}

void YRKLTFootballTypeViewController::doReq200118WithBsType(uint64_t play, const std::optional<std::string>& gameTime) {
  // Play 128 gives 128 * 1000 + 118 = 128118. A missing day is sent as an explicit null, not as an
  // empty text.
  const fnd::Value data = fnd::Value::dictionary(
      {{"type", static_cast<int64_t>(play * 1000 + 118)}, {"gameTime", gameTime ? fnd::Value(*gameTime) : fnd::Value()}});
  sendResultRequest(fullRequestHeader("200"), data);
  currentTypeId_ = play;
}

// The first reply's newest day (1 January 1970 when none has a date) is the calendar's and is
// asked for.
void YRKLTFootballTypeViewController::moveToFirstReplyDay(const LatestDay& latest) {
  // The calendar may not exist, so both uses are guarded, while the selected date is updated
  // either way.
  if (calendar()) calendar()->calender()->setDate(latest.day);
  selectDate(latest.day);
  if (calendar()) calendar()->calender()->didSelectDayOnCalendarUnitView(latest.day);
}

// ---------------------------------------------------------------- the bet button

void YRKLTFootballTypeViewController::betAction(ui::Control& sender) {
  if (sender.tag() != kBetTag) return;
  auto bet = CMViewController::create<YRKLTSportsLotterySportsViewController>();
  bet->setPlayTypeWithIndex(5);
  auto wrapped = UIViewController_Util::wrapperedNavigationController(*bet);
  // Presents from the navigation controller when the page is in one, otherwise from the page
  // itself.
  if (auto nav = navigationController()) nav->presentViewController(wrapped, true);
  else presentViewController(wrapped, true);
}

}  // namespace yrk
