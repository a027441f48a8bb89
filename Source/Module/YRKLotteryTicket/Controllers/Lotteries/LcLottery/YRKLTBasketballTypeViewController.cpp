/*
 * Shows one day of finished basketball matches under a chosen play, supplying the requests, column
 * texts and day handling to a shared day-result base class. Opening with a play sends a request
 * without a day; the latest day in its reply is then selected, which sends a second request for
 * that day. The play last requested is kept in currentTypeId_, which both formats the outcome
 * column and lets a rebuilt view resume. Days are held as midnight UTC whatever the device's zone.
 */
#include "YRKLTBasketballTypeViewController.h"

#include <cmath>

#include "Foundation/DateFormatter.h"

#include "UIViewController+HUD.h"
#include "UIViewController+Util.h"
#include "YRKAppContext.h"
#include "YRKLTLcLotteryBaseViewController.h"

namespace yrk {

namespace YRKLTBasketballTypeViewController_detail {

constexpr double kDay = 86400;
// Shares, titles and the texts from matchTexts match up by position, so a column added or moved
// must change in all of them.
const std::vector<double> kHeaderShares{0.2, 0.165, 0.2, 0.165, 0.275};
const std::vector<double> kRowShares{0.2, 0.165, 0.2, 0.165, 0.28};
const std::vector<std::string> kColumnTitles{"赛事", "客队", "比分", "主队", "彩果"};

}  // namespace YRKLTBasketballTypeViewController_detail

namespace BTV = YRKLTBasketballTypeViewController_detail;
using BasketballPage = YRKLTBasketballTypeViewController;

// The order is that of the play menu: index 1 must stay total points, 134.
const std::vector<BasketballPage::Play>& BasketballPage::plays() {
  static const std::vector<Play> list{{"让分胜负", 132}, {"大小分", 134}, {"胜负", 131}, {"胜分差", 133}};
  return list;
}

// Only 132 and 134 show the line: "3.5" gives "主胜 (+3.5)" with a coloured bracket, a handicap of
// "0" gives no bracket, and 134 gives "大(180.5)". Other plays ignore rqs even when it is filled.
gfx::AttributedString BasketballPage::outcomeOf(int64_t play, const std::string& result, const std::string& rqs) {
  if (play == 132) return bracketed(result, rqs, true);
  if (play == 134) return plain(result + "(" + rqs + ")");
  return plain(result);
}

std::string BasketballPage::scoreText(const YRKLTSportsAnnouncementMatchItem& match) {
  return std::to_string(match.awayScore) + " : " + std::to_string(match.homeScore);
}

// Shifts the instant by the zone's offset, then cuts it to a whole day. 2024-03-13 02:15 UTC in
// Los Angeles is 19:15 on the 12th, so the result is midnight UTC of 2024-03-12.
fnd::Date BasketballPage::today(fnd::Date now, const fnd::TimeZone& zone) {
  const double local = now.timeIntervalSince1970() + zone.secondsFromGMT(now);
  return fnd::Date(std::floor(local / BTV::kDay) * BTV::kDay);
}

// ---------------------------------------------------------------- life

void BasketballPage::setGameTypeIdWithGameTime(int64_t gameTypeId, const std::string&) { currentGameTypeId_ = gameTypeId; }

// A missing or non-integer id leaves the play as it was. Call it before the view loads, since
// loadUIData decides there whether to send the first request.
void BasketballPage::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["gameTypeId"].isInteger()) currentGameTypeId_ = arguments["gameTypeId"].intValue();
}

void BasketballPage::loadUIData() {
  YRKLTSportsDayResultViewController::loadUIData();
  // A view built again after a memory warning comes back on the play and the day the page
  // showed (the title already names that play) and asks for them again.
  if (currentTypeId_ != 0) {
    const std::optional<std::string> day = currentGameTime();
    const std::optional<fnd::Date> shown =
        day ? fnd::DateFormatter::parse(*day, "yyyy/MM/dd", fnd::Locale::posix(), fnd::TimeZone::utc()) : std::nullopt;
    // A day that cannot be parsed leaves the button and calendar alone, but its text still goes
    // into the request below.
    if (shown) {
      showDay(*shown);
      if (calendar()) calendar()->showCurrentDate(*shown);
    }
    setUpBetButton(kBetTitle, kBetTag, "basketball-results-bet");
    askForResults(currentTypeId_, day);
    return;
  }
  // Today on the button until the first reply names the latest day; nothing is asked for it.
  showDay(today(fnd::Date::now()));
  setUpBetButton(kBetTitle, kBetTag, "basketball-results-bet");
  if (currentGameTypeId_ != 0) dorequest();
}

void BasketballPage::receiveLowMemoryWarning() {
  UIViewController_HUD::destroyHUD(*this);
  YRKLTSportsDayResultViewController::receiveLowMemoryWarning();
}

// ---------------------------------------------------------------- requests

void BasketballPage::doReq202118WithBsTypeWithGameTime(uint64_t play, const std::optional<std::string>& gameTime) {
  // A result request always names a play: without one the server has nothing to answer with.
  if (play == 0) return;
  // An empty channel is sent as null, so the key itself stays in the header.
  const std::string channel = YRKAppContext::sharedInstance().channelNo();
  const fnd::Value header = fnd::Value::dictionary(
      {{"service", "202"}, {"channelNum", channel.empty() ? fnd::Value::null() : fnd::Value(channel)}, {"isSecret", "0"}});
  // Play 132 becomes type 132118. A null gameTime names no day, as in the opening request.
  const fnd::Value data = fnd::Value::dictionary({{"type", static_cast<int64_t>(play) * 1000 + 118},
                                                  {"gameTime", gameTime ? fnd::Value(*gameTime) : fnd::Value::null()}});
  sendResultRequest(header, data);
  // Set on sending, not on reply, so rows formatted from here on use the new play.
  currentTypeId_ = play;
}

// A reply without a readable day leaves the page on the day it shows.
void BasketballPage::moveToFirstReplyDay(const LatestDay& latest) {
  // The calendar is moved separately to the day's month; selectDate then sends the request for
  // that day.
  if (calendar()) calendar()->showCurrentDate(latest.day);
  selectDate(latest.day);
}

void BasketballPage::betAction(ui::Control& sender) {
  if (sender.tag() != kBetTag) return;
  auto page = YRKLTLcLotteryBaseViewController::defaultViewController();
  if (!page) return;
  presentViewController(UIViewController_Util::wrapperedNavigationController(*page), true);
}

// ---------------------------------------------------------------- rows

const std::vector<std::string>& BasketballPage::columnTitles() const { return BTV::kColumnTitles; }

const std::vector<double>& BasketballPage::headerShares() const { return BTV::kHeaderShares; }

const std::vector<double>& BasketballPage::rowShares() const { return BTV::kRowShares; }

std::vector<gfx::AttributedString> BasketballPage::matchTexts(const YRKLTSportsAnnouncementMatchItem& m) const {
  return {plain(m.competitionName), plain(m.awayTeamName), plain(scoreText(m)), plain(m.homeTeamName),
          outcomeOf(static_cast<int64_t>(currentTypeId_), m.result, m.rqs)};
}

}  // namespace yrk
