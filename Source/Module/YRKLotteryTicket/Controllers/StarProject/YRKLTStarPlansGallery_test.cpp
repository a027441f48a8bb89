// Gallery pages of the star plans in both themes: the star plans page with a selling team and an
// organiser's plan, all star plans with a team in each state, and a star team's record.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTOptimizationReplies.h"
#include "YRKLTHallReplies.h"
#include "YRKLTRedListPages.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSportsLotteryStarViewController.h"
#include "YRKLTStarPlanReplies.h"
#include "YRKLTStarProjectViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTStarPlansGallery_test {

// Builds lottery pages filled from JSON literals, so the gallery shows them with fixed data. Each
// factory creates a Fed page, gives it a feed function and wraps it in a navigation controller.
// When the page first appears, the feed passes it parsed replies through its matching... methods;
// reply() makes those objects and stamps them with one fixed server time. The literals are shared:
// kSelling goes into three pages and kRedList into two, so an edit to either changes several
// pictures.
constexpr char kSelling[] = R"({"StatusId":2,"TeamId":11,"TeamName":"澄彩足球专家团","TeamDesc":"专注五大联赛，稳中求胜","TeamRate":"10,6","BuyerCount":407,
    "TotalWinAmt":1234567,"SoldProjects":[{"ProjectId":1101,"MinPer":20,"MaxPer":35,"Count":5,"BuyedAmt":600,
    "ProjectAmt":2,"EndTime":"2025-01-04 19:30:00","Matchs":[{"HomeTeam":"曼联","AwayTeam":"切尔西"},
    {"HomeTeam":"巴萨","AwayTeam":"皇马"}]}]})";
// The lower bound has a fraction on purpose of the range text, which prints no decimals: 12.6 to
// 30 reads "13%~30%".
constexpr char kAnnouncing[] = R"({"StatusId":1,"TeamId":12,"TeamName":"篮球数据派","TeamRate":"8,5","TotalWinAmt":148140,
    "PresellProject":{"ProjectId":1250,"PresellTime":"2025-01-05 10:00:00","MinPer":12.6,"MaxPer":30,"Count":10,
    "BuyedAmt":2350}})";
constexpr char kNone[] = R"({"StatusId":0,"TeamId":13,"TeamName":"北单冷门猎手","TeamRate":"6,2","TotalWinAmt":160485})";
// The figures agree with each other: 1500 of 2000 is the rate of 75 and leaves 500 to buy. The
// literal is a whole array, so it can be spliced in as the value of "Projects".
constexpr char kPlan[] = R"([{"ProjectId":9001,"LotteryUserId":501,"LotteryUserName":"彩神小王","WinedAmt":300,
    "BettingScore":"1210","SaveScore":"0100",
    "GameTypeId":121,"GameTypeName":"竞彩足球","TotalAmount":2000,"BuyedTotalAmount":1500,"BuyedTotalRate":75,
    "FillTotalRate":5}])";

template <class Page>
class Fed : public Page {
 public:
  // Must be set before the page appears, since calling an empty std::function throws.
  std::function<void(Fed&)> feed;
  // Replaces the page's own viewDidAppear without calling it, so whatever the page does there does
  // not run and the feed takes its place.
  void viewDidAppear(bool animated) override {
    // The requires test lets Fed wrap pages that have no setShowDefaultHud; for those the call is
    // dropped at compile time. The this-> is needed because Page is a dependent base.
    if constexpr (requires(Page& p) { p.setShowDefaultHud(false); }) this->setShowDefaultHud(false);
    if (!fed_) {
      // Set before the call, so an appearance triggered by the feed itself, or a later return to
      // the page, does not feed it twice.
      fed_ = true;
      feed(*this);
    }
    // Runs on every appearance and after the feed, so a HUD raised while the data was taken in is
    // hidden too.
    UIViewController_HUD::hideHudWithAnimation(*this, false);
  }

 private:
  bool fed_ = false;
};

template <class Reply>
std::shared_ptr<Reply> reply(const std::string& data) {
  // Runs for each reply, twice for starBet's page, so the registration has to bear being repeated.
  registerLotteryReplyClasses();
  auto r = std::make_shared<Reply>();
  r->parserFromData(fnd::json::parse(data), fnd::Value::dictionary());
  // Noon is seven and a half hours before kSelling's EndTime of 19:30:00 on the same day, so its
  // countdown has time left whatever the real date is.
  r->setServerTime("2025-01-04 12:00:00");
  return r;
}

ui::ViewControllerPtr starPlans() {
  auto p = CMViewController::create<Fed<YRKLTStarProjectViewController>>();
  // The page arrives as a parameter and p is not captured: the page owns this function, so a
  // captured shared pointer would form a cycle and keep the page alive.
  p->feed = [](auto& page) {
    page.matchingInterfaceData("matching208SubType150InterfaceData",
                               reply<YRKLTInterface208SubType150>(std::string(R"({"TeamProject":)") + kSelling +
                                                                  R"(,"Projects":)" + kPlan + "}"));
  };
  return std::make_shared<ui::NavigationController>(p);
}

ui::ViewControllerPtr allStarPlans() {
  auto p = CMViewController::create<Fed<YRKLTAllStarProjectionsViewController>>();
  p->feed = [](auto& page) {
    // The three objects are joined into one array, so each constant has to be a complete JSON
    // object without a trailing comma.
    page.matchingInterfaceData("matching208SubType151InterfaceData",
                               reply<YRKLTInterface208SubType151>(std::string("[") + kSelling + "," + kAnnouncing + "," + kNone + "]"));
  };
  return std::make_shared<ui::NavigationController>(p);
}

ui::ViewControllerPtr starHistory() {
  auto p = CMViewController::create<Fed<YRKLTStarHistoryRecordsViewController>>();
  p->feed = [](auto& page) {
    // The times have ten characters, just enough for a record's date to be shown. The middle
    // record covers a total loss, with winnings of 0 and a negative rate.
    page.matchingInterfaceData(
        "matching208SubType152InterfaceData",
        reply<YRKLTInterface208SubType152>(std::string(R"({"TeamInfo":)") + kSelling + R"(,"Projects":[
            {"Time":"2025-01-03","BuyerCount":20,"WinAmt":12600,"Rate":35},
            {"Time":"2025-01-02","BuyerCount":31,"WinAmt":0,"Rate":-100},
            {"Time":"2025-01-01","BuyerCount":44,"WinAmt":1580,"Rate":12}]})"));
  };
  return std::make_shared<ui::NavigationController>(p);
}

// The plan of two matches and its three optimised rows.
ui::ViewControllerPtr starBet() {
  auto p = CMViewController::create<Fed<YRKLTSportsLotteryStarViewController>>();
  p->feed = [](auto& page) {
    // In BetOption the part after the & is the game type, which comes back as GameType in the rows
    // of the second reply.
    page.matchingSubInterResponseData(reply<YRKLTInterface200SubType134>(R"({"title":"澄彩足球专家团：两场稳胆，主胜优先",
        "gameId":"127","gameName":"竞彩足球","ggfs":["2-1"],"matchs":[
        {"GameMatchId":"201","OrderNumberName":"周六001","HomeTeamName":"曼联","AwayTeamName":"切尔西","Rqs":-1,
         "SpfSp":["1.85","3.40","3.90"],"RqspfSp":["3.60","3.55","1.80"],"BetOption":["3&128","1&128"]},
        {"GameMatchId":"202","OrderNumberName":"周六002","HomeTeamName":"巴萨","AwayTeamName":"皇马","Rqs":1,
         "SpfSp":["2.10","3.20","3.05"],"RqspfSp":["1.45","4.10","5.20"],"BetOption":["1&128","0&128","3&121"]}]})"));
    // The cost matches the rows: the multiples 2 + 1 + 3 make 6, times 2 is 12. In the first row
    // the bonus is the product of its odds, 1.85 × 3.40 = 6.29.
    page.matchingSubInterResponseData(reply<YRKLTInterface208SubType113>(R"({"cost":"12","list":[
        {"Pass":"2串1","Bonus":"6.29","Quantity":1,"Multiple":2,"Matchs":[
          {"OrderNumber":"6001","OrderNumberName":"周六001","GameType":"128","BetOptions":["3"],"Sps":["1.85"]},
          {"OrderNumber":"6002","OrderNumberName":"周六002","GameType":"128","BetOptions":["1"],"Sps":["3.40"]}]},
        {"Pass":"2串1","Bonus":"10.54","Quantity":1,"Multiple":1,"Matchs":[
          {"OrderNumber":"6001","OrderNumberName":"周六001","GameType":"128","BetOptions":["1"],"Sps":["3.40"]},
          {"OrderNumber":"6002","OrderNumberName":"周六002","GameType":"121","BetOptions":["3"],"Sps":["1.45"]}]},
        {"Pass":"2串1","Bonus":"5.64","Quantity":1,"Multiple":3,"Matchs":[
          {"OrderNumber":"6001","OrderNumberName":"周六001","GameType":"128","BetOptions":["3"],"Sps":["1.85"]},
          {"OrderNumber":"6002","OrderNumberName":"周六002","GameType":"128","BetOptions":["0"],"Sps":["3.05"]}]}]})"));
  };
  return std::make_shared<ui::NavigationController>(p);
}

// Entries 6 and 7 have winnings but a profit of 0, so the list also shows zero profits.
// OrderNumber runs from 1 without gaps, in the order of the entries.
constexpr char kRedList[] = R"({"self":{"Rank":0,"Allmoney":0,"Award":0,"Profit":0},"Weeks":"1,2,3","MomentWeek":4,"List":[
    {"YrkUserName":"彩神小王","SumProfitAmount":20000,"SumWinAmountAfterTax":65000,"OrderNumber":1},
    {"YrkUserName":"北岸老李","SumProfitAmount":10000,"SumWinAmountAfterTax":34500,"OrderNumber":2},
    {"YrkUserName":"红单达人","SumProfitAmount":6666,"SumWinAmountAfterTax":23998,"OrderNumber":3},
    {"YrkUserName":"足彩阿杰","SumProfitAmount":5000,"SumWinAmountAfterTax":18500,"OrderNumber":4},
    {"YrkUserName":"稳胆哥","SumProfitAmount":4000,"SumWinAmountAfterTax":15000,"OrderNumber":5},
    {"YrkUserName":"冷门猎手","SumProfitAmount":0,"SumWinAmountAfterTax":2500,"OrderNumber":6},
    {"YrkUserName":"周末玩家","SumProfitAmount":0,"SumWinAmountAfterTax":1200,"OrderNumber":7}]})";

// This week's list of seven (three blank rows) for a guest.
ui::ViewControllerPtr redList() {
  auto p = CMViewController::create<Fed<YRKLTRedListViewController>>();
  p->feed = [](auto& page) { page.matchingSubInterResponseData(reply<YRKLTInterface209SubType134>(kRedList)); };
  return std::make_shared<ui::NavigationController>(p);
}

// A past week.
ui::ViewControllerPtr redListHistory() {
  auto p = CMViewController::create<Fed<YRKLTRedListHistoryViewController>>();
  // Given before the page appears; the values are the same three weeks that kRedList names in
  // "Weeks", so the page and its reply agree.
  p->setWeeksArray({"1", "2", "3"});
  p->feed = [](auto& page) { page.matchingSubInterResponseData(reply<YRKLTInterface209SubType134>(kRedList)); };
  return std::make_shared<ui::NavigationController>(p);
}

// The last argument is the factory that builds the page, so a new factory above needs a line of
// its own here.
QUILLON_GALLERY_PAGE(LotteryStars, StarPlansSelling, starPlans);
QUILLON_GALLERY_PAGE(LotteryStars, RedListThisWeek, redList);
QUILLON_GALLERY_PAGE(LotteryStars, RedListPastWeek, redListHistory);
QUILLON_GALLERY_PAGE(LotteryStars, StarPlanBet, starBet);
QUILLON_GALLERY_PAGE(LotteryStars, AllStarPlansEachState, allStarPlans);
QUILLON_GALLERY_PAGE(LotteryStars, StarTeamRecord, starHistory);

}  // namespace YRKLTStarPlansGallery_test
}  // namespace yrk
