#pragma once
// LotteryServer: the lottery server behind the market channel's JSON sub-interface 3004, written
// from the wire formats alone.
//
// Requests are 3004 items {"header":{service, channelNum, isSecret, client, clientVersion,
// apiVersion, version}, "data":{type, ...}}; a protected item ("isSecret" "1") carries its data
// as Base64 of AES-128-ECB/PKCS #7 under the MD5 digest of the device's session key. Replies are
// items {"header":{service, type, error, msg, isSecret, iszip, version, key, serverTime}, "data"}.
//
// State, per device (the header's "channelNum"): the session key it registered and the lottery
// user that key acts for. Who is logged in on a market connection comes from the user service
// (setLogins); a request never names whom it acts for. Keys:
// - 300/110 without "key" (a key request): "error" "9" with "version" and "key" (Base64 of the
//   DER SubjectPublicKeyInfo of the server's test key pair).
// - 300/110 with "key" (a registration): the key is RSA PKCS #1 v1.5 of 32 characters under the
//   server's key; taken: "error" "0"; unreadable or of another version: "error" "9" again.
//   The key acts for the lottery user logged in on the connection that registered it, or, when
//   nobody was, for the one logged in where it is first used.
// - A protected request of a device without a key, with an old "version", or whose data does
//   not open under the device's key: "error" "8" (register a key again); so does one that comes
//   on a connection where another user than the key's has logged in since.
// Accounts, buy tokens, tickets and fund movements: LotteryAccountBook (accounts()), which answers
// its 207 types for the key's user alone: "error" "4" "彩票账户不存在" when that user has no
// lottery account (or the key none yet), "4" "彩票账户与登录用户不符" when the item's "userid"
// names another; and the compressed orders ("iszip" "1") of services 200-206.
// Users: the protected 207 types the book does not answer get "error" "0" with an empty object,
// encrypted under the device's key.
//
// Draws: the digital games of services 204 (3D 1, rank three 5, rank five 6, seven star 7), 205
// (double colour ball 2, seven happy 3, big happy 4) and 206 (11-select-5 204, Quick3 205,
// Poker3 207). Each game has an issue every period (the daily games at 21:30 UTC each day, the
// fast ones every ten minutes); on the clock an issue closes at its draw time, is drawn (numbers from a hash of game
// and issue, so every run draws the same) and settles one period later (its prize tiers filled).
// The fast games draw in their selling hours only (from 09:10), their issues named "yyMMddNN"
// with NN the issue of the day from 01; the daily games' names are the year and the day of the
// year.
// Issue 0 is the first of 2025; the issues run back a thousand before it (the fast games'
// 160,000, about three years), so a clock set in 2024 still sees a history, and "total" counts
// them from there. Poker3 draws three suits and three
// ranks ("S,R,P|1,12,13"); the digit games their digits together.
//   <game>118 {"pageNumber", "pageSize"}: {"total", "list": [{"GameId" (issue), "GameName",
//              "DrawTime", "Result"}]}, newest first, drawn issues only
//   <game>119 {"gameId" (issue; absent: the newest drawn)}: the draw detail: "GameId",
//              "GameName", "DrawTime", "Result", "GlobalAmount", "GlobalSurplus" and the tiers
//              ("WinCount<n>"/"WinAmt<n>"; 3D and rank three "ZhiXuan", "ZuSan", "ZuLiu" and
//              their "...Amt"); unsettled issues have no winners yet
//
// Sports draws: the football lottery (200: games 121-124, 127, 128), the single match (201:
// 111-115), the basketball lottery (202: 131-135) and the pools (203: 101-104). Every day has four
// matches starting at 11:00, 12:00, 13:00 and 14:00 UTC (teams, scores and results from a hash of
// the day and the match); a match is in the results once two hours after its start.
//   200, 202 <game>118 {"pageSize" (days, default 3)}: [{"GameId" (day "yyyyMMdd"), "GameName",
//              "Matchs": [{"MatchId", "DMatchId", "GameId", "CompetitionId", "CompetitionName",
//              "Color", "OrderNumber", "StartTime", "Rqs", "HomeTeamName", "AwayTeamName",
//              "HomeHalfScore", "HomeScore", "AwayHalfScore", "AwayScore", "Result" (胜/平/负,
//              basketball 主胜/客胜), "Index"}]}], newest day first
//              202 names its days "yyyy-MM-dd" and takes {"gameTime" ("yyyy/MM/dd")} too: that
//              day alone, [] when none of its matches has finished (a text that is no such day:
//              "error" "1"); its "Result" is the play's outcome against the closing line: 131
//              主胜/客胜, 132 the same against the handicap ("Rqs" the home side's points, "-5.5" /
//              "3.5"), 134 大/小 ("Rqs" the total line), 133 主胜/客胜 with the margin band
//              (1-5 ... 26+)
//   201 <game>118 {"gameId" (day; absent: the newest)}: {"games": [{"GameId", "GameName",
//              "GameStatusId" (1 playing, 2 all finished)}], "matchs": [the day's finished matches]}
//   203 <game>118 {"pageNumber", "pageSize"}: {"total", "list": [{"GameId", "GameName",
//              "DrawTime", "Result" (14 marks 3/1/0; half and full time 12; goals 8 of 0-3)}]},
//              an issue a day drawn at 21:30 UTC
//   203 <game>119 {"gameId", "code" "1" or "2"}: header "code" 1 with the draw detail ("GameId",
//              "GameName", "LotteryName", "DrawTime", "Result", "Game14GlobalAmont",
//              "Game14GlobalSurplus", "Game14WinCount1/2", "Game14WinAmt1/2", "Game9GlobalAmount",
//              "Game9GlobalSurplus", "Game9WinCount", "Game9WinAmt"; winners once settled a day
//              later), or code 2 with the issue's matches [{"OrderNumber", "Score", "HomeTeam",
//              "AwayTeam", "Result"}]
//
// Home (LotteryServerHall.cpp), on the same clock:
//   209/100    {"bulletinList": [{"GameId" (issue), "GameTypeId", "GameName" (the issue too),
//              "DrawTime", "Result"}]}: the newest draw of each number game (2, 4, 3, 1, 5, 6,
//              7), of the pools (101-103, the marks run together), of the sports games 121, 111
//              and 132 (the last finished match of the newest day with one: "Team" {"HomeTeam",
//              "AwayTeam", "HomeScore", "AwayScore"}, "DrawTime" its start, "Result" empty) and
//              of 204, 205 and 207
//   209/101    the buy hall: under "ssq", "dlt", "quick3", "porker3", "jczq", "jclq", "bd",
//              "jxsyxw", "sd", "ps", "pw", "zc9", "zc14", "qxc", "qlc" each game's {"Code",
//              "Title", "Phase", "DeadLine", "IsClosed", "IsNew", "IsZDing", "IsTonight",
//              "PlusAward"} ("Surplus" for the two jackpot games, "Matchs" [{"HomeName",
//              "AwayName"}] for the sports games); "sort" the order set (setHallSort). The daily
//              games stop selling at 21:00 (the draw at 21:30); the fast ones sell ten-minute
//              issues 09:00-22:00 and show the day's last issue, closed, outside those hours.
//              The games of setHallPinned / setHallClosed are marked "1".
//   209/134    an empty red list
// Live scores (LotteryServerLive.cpp): the day's four matches of the lists played on the clock to
// the results' scores: 137 (a day's matches with their state), 138 (changes after a "ticks"
// cursor), 140 (the days with finished matches) and 105 (one match's events, statistics and
// line-ups) of 200/121, 201/111 and 203/101.
// Match lists (LotteryServerMatches.cpp), the matches of today and tomorrow still on sale:
//   200, 201 <game>100  {"matchs": [{"mGameId" (day), "mGameName", "mGameStatusId", "mGameTime",
//              "mMatchs": [{"mGameMatchId", "mOrderNumberName", "mHomeTeamName", "mAwayTeamName",
//              "mCompetitionName", "mColor", "mStartTime", "mEndTime" (ten minutes before the
//              start), "mRqs", "game128" (3 odds), "game121" (3), "game122" (31), "game123" (8),
//              "game124" (9), ...}]}]}
//   202 <game>100  the same with the basketball odds and lines: "game131" (2), "game132" and
//              "game134" (the line between the two odds), "gameK133", "gameZ133" (6 each)
//              (LotteryServerBasketball.cpp, with 202 <game>101 line histories and the tickets)
//   Football matches sell every play ("mGameVsible" 0x10f); odds move every half hour of the
//   server's clock; a match leaves the list when its sale closes.
//   200, 201 <game>101 {"dMatchId"}: the analysis of a match on sale: {"detail": [{"T": 0
//              "投注比例" (bet shares: three, six for the mixed play 127), 1 "历史交锋" (wins,
//              draws, losses), 2 "平均赔率" (three odds), 3 "最新概率" (three shares)}]}; a match
//              not on sale: "error" "1"
//   200/125100 {"gameId", "gameName", "list": [{"GameMatchId", "OrderNumber", "TeamName", "Sp",
//              "Rate" (percent of the bets), "StatusCode" 1}]}: the champion issue on sale
//              (championIssue)
//   200/1127100 {"mMatchs": [the football list's matches offered alone, with "mSinglePassVsible"
//              (the plays open alone), "mSpfRate", "mRqspfRate" (support in percent),
//              "mDescriptions"]} (LotteryServerSingleGame.cpp); 200/127101 is the analysis above
// The pools' issues on offer (LotteryServer.cpp), on the draws' days: issue n is drawn at 21:30
// UTC of its day over that day's matches (14; 6 for 103; 4 for 104, the teams of its draw), two
// of which start at every full hour from 11:00 on; it sells until ten minutes before 11:00.
//   203 <game>100 {"GameId" (issue; "0" or absent: the one on sale)}: {"games": [the issue on
//              sale, "GameStatusId" 3, and the next one, pre-sale, 2: {"GameId", "GameName" (both
//              the issue), "GameStatusId", "CombinationBuyDeadline"}], "matchs": [the asked
//              issue's matches: {"DMatchId", "OrderNumber" (1...), "Color", "CompetitionName",
//              "Deadline" (the start), "HomeName", "AwayName", "HomeRank", "AwayRank", "Odds"
//              (home win, draw, away win joined with ",")}]}; an issue not on offer: "error" "1"
// Information and codes (LotteryServerInfo.cpp):
//   209/<1000 * category + 130> {"pageNumber", "pageSize"}: {"menus": [{"code", "name"}] (the
//              seven categories), "total", "list": [{"NewsId", "Title", "Time"}]}, newest first
//   209/131    {"NewsId"}: {"NewsId", "Title", "Time", "Source" (none for odd ids), "NickName",
//              "Content" (HTML paragraphs)}; an unknown id: "error" "1"
//   210/901    {"userId", "userName"}: the activation code to share: {"userId", "userName",
//              "receiveCode" (none for a guest), "title", "words", "img" and "url" (on the
//              lottery web base)}
//   210/903    {"recordCount" "0"}: no fetched tickets
// Star plans (LotteryServerStars.cpp), in the clear: three star teams (11 and 12 selling, 13
// only announcing); a team is {"StatusId", "TeamId", "TeamName", "TeamIco", "TeamDesc",
// "TeamRate", "BuyerCount", "TotalWinAmt", "SoldProjects": [{"ProjectId", "MinPer", "MaxPer",
// "Count", "BuyedAmt", "ProjectAmt", "EndTime" (the next 19:30, a day later for each further
// project), "Matchs": [{"HomeTeam", "AwayTeam"}]}], "PresellProject" (when announcing):
// {"ProjectId", "PresellTime" (tomorrow 10:00), "MinPer", "MaxPer", "Count", "BuyedAmt"}}.
//   208/134    {"TeamProject": [the teams], "Projects": [{"ProjectId", "LotteryUserId",
//              "LotteryUserName", "BettingScore", "SaveScore", "WinedAmt", "GameTypeId",
//              "GameTypeName", "TotalAmount", "ProjectBuyTypeId", "FollowCount",
//              "BuyedTotalAmount", "BuyedTotalRate", "FillTotalRate" (percent)}]}
//   208/150    {"TeamProject": team 11, "Projects": [as 134]}
//   208/151    [the teams]
//   208/152    {"teamId"}: {"TeamInfo": the team, "Projects": [{"Time" (day), "BuyerCount",
//              "WinAmt", "Rate"}] (the last seven days, newest first)}; an unknown team: "error"
//              "1" with a null "TeamInfo"
//   208/144    {"error" 0, "total", "list": [{"Id", "GameId", "InsertTime", "AllCount",
//              "CurrentCount", "SuccessCount", "Amt", "FollowStatus", "MinValue", "MaxValue",
//              "BaseAmout", "WinedAmout"}]}: a plan made for each project on sale
//   208/145    {"error" 0, "total", "list": [{"InsertTime", "GameTypeId", "JoinAmt", "WinAmt",
//              "PCode", "TCode"}]}: a share traded of each
//   208/147    {"WinCount", "WinAmt"}
//   Team 11 sells (status 2) two projects of 2 and 8 yuan a multiple, team 12 announces (status
//   1) one, team 13 has none (status 0); "TeamRate" is "<recent plans>,<hits>", "MinPer" and
//   "MaxPer" percent. A project's "Count" and "BuyedAmt" grow with what it sells.
//   208/142    {"userId", "buytoken", "projectId", "amount", "Multiple"}: buys a project on sale
//              at a multiple of 1 to 100,000; "amount" must be the project's price × the
//              multiple by the server's record ("error" "3" "金额有误"), paid with a live token of
//              the user (used up, paid or not; LotteryAccountBook::spend). A project's result is
//              drawn for each close (from the project and its close, as the server draws its
//              games) and read only once its matches are in, two hours after the close: a hit
//              (as often as "TeamRate" hits) pays the amount × (1 + a whole percent of MinPer to
//              MaxPer / 100) rounded down to the yuan, a miss nothing.
//   208/115    {"userid", "buytoken", "projectid" an announced project, "amount"}: a pre-buy of
//              whole yuan, at most what the project still takes (5,000 in all: "error" "3"
//              "最大购买%d元", checked, paid and booked as one step); joins of other projects are
//              the plans' (LotteryServerPlans.cpp)
//   200/134    {"projectid" a project on sale}: {"title", "gameId" "127", "gameName", "ggfs"
//              ["2-1"], "matchs": [the first two football matches on sale: {"GameMatchId",
//              "OrderNumberName", "OrderNumber", "HomeTeamName", "AwayTeamName", "Rqs", "SpfSp",
//              "RqspfSp", "BfSp", "ZjqSp", "BqcSp" (the list's odds), "BetOption" ["3&128", ...]}]};
//              another project: "error" "1"
//   207/111    {"chengcai_account_id", "remind_star_team_<team>" "1" follow, "0" stop}: kept for
//              the account and read back by 207/139 under "remind_star_team" {"<team>": 0 or 1};
//              an unknown team or no account: "error" "1"
//   208/<game>113 (games 121, 127, 128) {"matchStr": the ticket's matches as JSON text ([{"OrderNumber",
//              "OrderNumberName", "BetOption", "IsDan"}]), "ggfs": its modes ("2-1,3-1"), "amount":
//              the budget in yuan}: {"list": [{"Pass", "Quantity" 1, "Multiple" (the line's bets),
//              "Bonus" (one bet's prize, "%.2f"), "Matchs": [{"OrderNumber", "OrderNumberName",
//              "GameType", "BetOptions", "Sps"}]}], "cost"}: the ticket split into its single bets,
//              the budget (at least one bet each, at most 2,000,000 yuan; 0: one bet each) spread
//              so that the lines' prizes come out as even as whole bets allow; a ticket that is
//              not one or makes more than 1000 single bets: "error" "1" (LotteryServerOptimise.cpp)
//
// Quick3's ranking of overdue outcomes (206/205148) and its push reminder (plain 207/111 with
// "remind_top_205", 207/139): LotteryServerQuick3Ranking.cpp.
//
// Faults on demand, each for the next `times` lottery items (not 300/110 unless said):
//   Refuse8          "error" "8" for a protected item
//   StrayKeyOffer    "error" "9" with the (pinned) key and version, answering the item's own
//                    service and type
//   UnpinnedKeyOffer the next 300/110 key offer carries another key
//   UnknownClass     a reply of service 299, type 990 (no class of the client)
//   OverWideNumbers  header numbers past their widths ("service" 70000, "pageNumber" 2^70)
//   ZipBomb          "iszip" 1 with data inflating to 16 MiB of spaces
// (A body that is no JSON at all is the JSON peer's setRawAnswer.)
//
// Thread-safe; handlers run on the server's connection threads.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "KeptRecords.h"

namespace quillon::peers {

class SubInterfacePeerJson;
class RsaKeyPair;
class LotteryAccountBook;

class LotteryServer {
 public:
  enum class Fault { Refuse8, StrayKeyOffer, UnpinnedKeyOffer, UnknownClass, OverWideNumbers, ZipBomb };
  struct Options {
    std::function<int64_t()> now;  // unix seconds; empty: the wall clock
    std::string keyVersion = "20261228";
  };

  LotteryServer();
  explicit LotteryServer(Options options);
  ~LotteryServer();

  // Answers 3004 services 200-210 and 300 on the JSON peer (other handlers of 207 are kept for
  // plain items).
  void install(SubInterfacePeerJson& json);

  // Base64 SHA-256 of the server key's DER SubjectPublicKeyInfo (what the client pins).
  std::string publicKeyPin() const;
  // Base64 of the DER SubjectPublicKeyInfo (the "key" of an offer).
  std::string publicKeyDerBase64() const;
  const std::string& keyVersion() const { return options_.keyVersion; }

  LotteryAccountBook& accounts();
  // A digital game's issue on sale now, as its home data gives it (a daily game's sales close half
  // an hour before its draw; the ten-minute games offer the issue of their next draw, or the next
  // morning's first), and the result an issue is (or will be) drawn with (none for an unknown
  // game or issue). The account book sells that issue only.
  std::string openIssue(uint32_t game) const;
  // Open joint purchases of a few organisers across the number, football, single-match and
  // basketball games, so that a local run's joint-purchase hall has plans to list: the number
  // plans on the issues on sale, the sports plans betting two of tomorrow's matches, so that each
  // closes and settles as a launched plan does.
  void seedDemoPlans();
  std::optional<std::string> issueResult(uint32_t game, const std::string& issue) const;

  // The football lottery's matches as its orders and prizes read them (LotteryServerSports.cpp).
  // A match is named by its game match id ("yyyyMMdd" and its place in the day, 1-4).
  struct SportsFixture {
    int64_t start = 0, close = 0;
    int64_t handicap = 0;  // the match list's "mRqs"
    // Odds by play (128, 121, 122, 123, 124, and the single match's 111-115) in the order of the
    // play's option codes, as the lists offered them at the time asked.
    std::map<int, std::vector<double>> odds;
  };
  struct SportsScore {
    int home = 0, away = 0, homeHalf = 0, awayHalf = 0;
  };
  std::optional<SportsFixture> sportsFixture(const std::string& gameMatchId, int64_t at) const;
  // The final and half-time scores once the match is in the results (two hours after its
  // start); none before or for an unknown match.
  std::optional<SportsScore> sportsScore(const std::string& gameMatchId) const;
  // The football ticket of an order: its bets at multiple 1, checked against the matches on sale
  // at `at` (none: not a bet of the game), and what it wins at multiple 1 once every match is in
  // the results (none meanwhile): odds of the winning options as offered at `at`, multiplied
  // along each combination, times 2 yuan.
  std::optional<int64_t> sportsNotes(uint32_t game, const fnd::Value& description, int64_t at) const;
  std::optional<double> sportsPrize(uint32_t game, const fnd::Value& description, int64_t at) const;
  // An optimised ticket's description ({"__type": "JczqJjyh", "OrgBets": [the ticket's matches,
  // "OrderNumber" a number or text], "JcJjyhBetModels": [{"GgType" ("单关", "k串1"), "BeiShu" (its
  // bets), "Bet": [{"OrderNumber", "BetOption": [one option]}]}]}) is counted and priced by the two
  // above as well: each line is one option of each of k distinct matches of the ticket, among the
  // options the ticket chose, bought BeiShu times; it pays its options' odds product × 2 × BeiShu.
  //
  // The single bets of a football ticket (one option of each match of every combination its
  // modes make), with the odds offered at `at`; none when it is not a ticket of the game or makes
  // more than `most` bets.
  struct SportsPick {
    std::string id;
    int play = 0, code = 0;
    double odds = 0;
  };
  std::optional<std::vector<std::vector<SportsPick>>> sportsSingleBets(uint32_t game, const fnd::Value& description,
                                                                        int64_t at, size_t most) const;
  // The printed tickets of a football or basketball order: one a combination its modes make (as
  // the prize counts them), each match with the options chosen on its play (texts as the order
  // wrote them, without the mixed play's "&play") and their odds as offered at `at`. None when it
  // is not a ticket of the game or makes more than `most` tickets.
  struct TicketLeg {
    std::string id;
    int play = 0;
    std::vector<std::string> codes;
    std::vector<double> odds;
  };
  std::optional<std::vector<std::vector<TicketLeg>>> sportsTicketLegs(uint32_t game, const fnd::Value& description,
                                                                      int64_t at, size_t most) const;
  std::optional<std::vector<std::vector<TicketLeg>>> basketballTicketLegs(uint32_t game, const fnd::Value& description,
                                                                          int64_t at, size_t most) const;
  // The printed tickets of a pools order (LotteryServerPools.cpp): "Content" and whether the
  // ticket is a single one; none when the description is not a ticket of the game.
  struct PoolTicket {
    std::string content;
    bool single = false;
  };
  std::optional<std::vector<PoolTicket>> poolTickets(uint32_t game, const fnd::Value& description) const;

  // The basketball lottery's matches as its lists, orders and prizes read them
  // (LotteryServerBasketball.cpp): the lines and odds offered at `at` (odds by play 131, 132,
  // 134, 133 in the order of the play's option codes), the final score once the match is in the
  // results, and a ticket's bets at multiple 1 and what it wins at multiple 1 (as the football
  // ones above).
  struct BasketballFixture {
    int64_t start = 0, close = 0;
    double handicap = 0, total = 0;
    std::map<int, std::vector<double>> odds;
  };
  std::optional<BasketballFixture> basketballFixture(const std::string& gameMatchId, int64_t at) const;
  std::optional<SportsScore> basketballScore(const std::string& gameMatchId) const;
  std::optional<int64_t> basketballNotes(uint32_t game, const fnd::Value& description, int64_t at) const;
  std::optional<double> basketballPrize(uint32_t game, const fnd::Value& description, int64_t at) const;
  // Whether a pass mode ("m-n") makes combinations of a single match (as "1-1" does); false for a
  // mode the server does not know.
  static bool sportsModeHasSingles(const std::string& mode);
  // The plays a football match is sold alone on (a combination of that match alone): the score
  // play on every match, as the pass modes offer it, and those the single-game list offers it
  // with (LotteryServerSingleGame.cpp). A football ticket (or optimised line) that bets a match
  // alone on another play is not taken.
  static std::vector<int> playsSoldAlone(const std::string& gameMatchId);
  // The plays the single-game list offers a match alone with, by its place in the day.
  static std::vector<int> singleGamePlays(const std::string& gameMatchId);
  bool sportsSinglesSoldAlone(uint32_t game, const fnd::Value& description) const;

  // The single match (service 201, plays 111-115; LotteryServerSingleSettle.cpp). One issue is on
  // sale a day, named by the day ("yyyyMMdd"); it covers that day's and the next day's matches,
  // numbered through it: number n is match (n - 1) % 4 + 1 of day issue + (n - 1) / 4. A ticket
  // ({"__type" "BdFushi", "GgType", "Bet": [{"OrderNumber" (the number), "BetOption", "IsDan"}]})
  // of the issue on sale at `at` is counted by the pass modes the play offers and priced at the
  // play's odds of that time ("mCurrentSp"); it wins like the football lottery's tickets and pays
  // the odds product × 1.3 yuan a bet (the single match returns 65 % of the stake). None: not a
  // ticket of the issue, or (the prize) a match still to be played.
  std::optional<int64_t> singleMatchNotes(uint32_t game, const std::string& issue, const fnd::Value& description,
                                          int64_t at) const;
  std::optional<double> singleMatchPrize(uint32_t game, const fnd::Value& description, int64_t placedAt) const;
  // The world-cup champion bet (play 125 of service 200): one issue a year ("yyyy001"), on sale
  // until ten minutes before its final (18 December, 15:00 UTC), decided two hours after the
  // final's start; eight teams numbered 1-8 at fixed SPs. A ticket ({"__type" "Jcgj", "Numbers":
  // the team numbers as texts, "Sps"}) holds one bet per distinct team; the SPs it carries are not
  // read: the champion pays its SP as the server has it × 2 yuan.
  struct ChampionTeam {
    int64_t number = 0;
    std::string gameMatchId, name;
    double sp = 0;
  };
  struct ChampionIssue {
    std::string issue, name;
    int64_t close = 0, decided = 0;
    std::vector<ChampionTeam> teams;
  };
  static ChampionIssue championIssue(int64_t at);
  // The winner's number once its issue is decided by now; none before.
  std::optional<int64_t> champion(const std::string& issue) const;
  std::optional<int64_t> championNotes(const std::string& issue, const fnd::Value& description, int64_t at) const;
  std::optional<double> championPrize(const fnd::Value& description, int64_t placedAt) const;

  // Who is logged in on a market connection: the lottery user id, empty for nobody (none set:
  // nobody anywhere).
  void setLogins(std::function<std::string(uint64_t connection)> lotteryUserOn);

  void injectFault(Fault fault, int times = 1);
  void addUser(const std::string& channel, const std::string& userName, int64_t balanceCents);
  // The lottery web pages' base ("https://127.0.0.1:18650"): the share picture and link of 210/901.
  void setLotteryWebBase(std::string base);

  // The buy hall's "sort" (default: the client's default order of the fifteen games), and the
  // games marked pinned and closed (default: none).
  void setHallSort(std::vector<int> sort);
  void setHallPinned(std::vector<int> games);
  void setHallClosed(std::vector<int> games);
  // A ticket the user fetched (what 210/903 lists).

  // ---- what happened ----
  // Buy-hall requests answered.
  int hallRequests() const;
  std::optional<std::string> sessionKeyOf(const std::string& channel) const;
  int keyOffers() const;
  int registrations() const;
  // The protected items opened, in order: {"service", "type", "data"} (the opened data); the
  // newest of them (KeptRecords' bounds).
  std::vector<fnd::Value> openedRequests() const;
  // The number-game orders taken (service 205, x102), in order (LotteryServerNumberGames.cpp).
  std::vector<fnd::Value> numberGameOrders() const;
  // What each order has won so far (the ball games' tiers, LotteryServerNumberGames.h):
  // the issues of its chase drawn by now, the prize over them (yuan, times the multiple), and
  // whether stop-after-win ended the chase early.
  struct NumberGamePrize {
    int64_t issuesDrawn = 0;
    int64_t won = 0;
    bool stopped = false;
    // What each drawn issue won (11-select-5's settlement fills it).
    std::vector<int64_t> issueWins;
  };
  std::vector<NumberGamePrize> numberGamePrizes() const;
  // The digit games' orders (service 204, x102) and what each has won on its drawn issues
  // (LotteryServerDigitGames.cpp); the digits issue `issue` of `game` is (or will be) drawn with.
  std::vector<fnd::Value> digitGameOrders() const;
  std::vector<NumberGamePrize> digitGamePrizes() const;
  std::string digitDraw(uint32_t game, const std::string& issue) const;
  // 11-select-5's orders (service 206, 204102) and what each has won on its drawn issues
  // (LotteryServerElevenFive.cpp).
  std::vector<fnd::Value> elevenFiveOrders() const;
  std::vector<NumberGamePrize> elevenFivePrizes() const;
  // The ranking rows 205148 answers now, and an account's Quick3 ranking reminder (none: never
  // set) with the number of changes taken (LotteryServerQuick3Ranking.cpp).
  fnd::Value quick3RankingRows() const;
  std::optional<bool> quick3Reminder(const std::string& account) const;
  int quick3ReminderChanges() const;
  // The star projects bought and pre-bought (208/142, 208/115), in order: {"projectId",
  // "userId", "amount", "multiple", "published", "at", "settled", "prize" once settled}; and the
  // star follow changes taken (207/111).
  std::vector<fnd::Value> starPurchases() const;
  int starFollowChanges() const;
  // The account's notice settings as 207/139 answers them.
  fnd::Value noticeSettings(const std::string& account) const;
  // Quick3's orders (service 206, 205102) and, for each, its drawn issues one by one (issue,
  // draw, prize of that issue in yuan), the total won and whether stop-after-win ended the chase
  // early (LotteryServerQuick3.cpp).
  struct Quick3Issue {
    std::string issue, result;
    int64_t won = 0;
  };
  struct Quick3Settlement {
    std::vector<Quick3Issue> issues;
    int64_t won = 0;
    bool stopped = false;
  };
  std::vector<fnd::Value> quick3Orders() const;
  std::vector<Quick3Settlement> quick3Prizes() const;
  // Poker3's orders (service 206, 207102) and what each has won on its drawn issues; what one bet
  // object wins on a draw at multiple 1 (-1 for a bet the server refuses) (LotteryServerPoker3.cpp).
  std::vector<fnd::Value> poker3Orders() const;
  std::vector<NumberGamePrize> poker3Prizes() const;
  static int64_t poker3Wins(const std::string& bet, const std::string& result);

 private:
  fnd::Value handle(const fnd::Value& header, const fnd::Value& data, uint64_t connection,
                    const std::function<fnd::Value()>& before);
  fnd::Value keyRequest(const fnd::Value& header, const fnd::Value& data, uint64_t connection);
  std::string loginOn(uint64_t connection) const;
  // The lottery user a plain settings item acts for: the one logged in on `connection`. None, with
  // `head`'s error set, when nobody is or the item's "chengcai_account_id" names another.
  std::optional<std::string> settingsAccount(const fnd::Value& data, uint64_t connection, fnd::Value& head) const;
  // The user the channel's key acts for (binding a key registered before any login to the one
  // logged in on `connection`); none when another user has logged in there since.
  std::optional<std::string> keyUser(const std::string& channel, uint64_t connection);
  // A protected 207 item of the book's, answered for the key's user alone.
  fnd::Value accountItem(const std::string& channel, uint64_t connection, uint32_t type, const fnd::Value& opened,
                         const std::string& key);
  fnd::Value offer(uint32_t service, uint32_t type, bool forcePinned);
  fnd::Value account(const std::string& channel, uint32_t type, const std::string& key);
  fnd::Value draws(uint32_t service, const fnd::Value& data);
  fnd::Value sportsDraws(uint32_t service, const fnd::Value& data);
  static bool isNumberGameItem(uint32_t service, const fnd::Value& data);
  fnd::Value numberGames(uint32_t service, const fnd::Value& data);
  static bool isDigitGameItem(uint32_t service, const fnd::Value& data);
  fnd::Value digitGames(uint32_t service, const fnd::Value& data);
  static bool isElevenFiveItem(uint32_t service, const fnd::Value& data);
  fnd::Value elevenFive(const fnd::Value& data);
  static bool isQuick3RankingItem(uint32_t service, const fnd::Value& data);
  fnd::Value quick3Ranking(uint32_t service, const fnd::Value& data, uint64_t connection);
  static bool isQuick3Item(uint32_t service, const fnd::Value& data);
  fnd::Value quick3(const fnd::Value& data);
  static bool isPoker3Item(uint32_t service, const fnd::Value& data);
  fnd::Value poker3(const fnd::Value& data);
  // A ten-minute game's order (204102, 207102): refused unless it names the issue on offer, its
  // description is a list of bets that `notesOf` reads, their notes add up to "quantity", a
  // chase's "followMultiple" holds "followCount" multiples of at least 1 and the amount is
  // quantity x 2 x (the sum of those multiples, else multiple x issues); else kept in `orders`
  // with its first issue (LotteryServerElevenFive.cpp).
  fnd::Value takeOrder(fnd::Value head, const fnd::Value& data, const std::string& issueOnOffer, int64_t issue,
                       const std::function<std::optional<int64_t>(const fnd::Value&)>& notesOf,
                       std::vector<fnd::Value>& orders);
  // What each of `orders` has won on the issues of its chase drawn by now, issue by issue times
  // that issue's multiple; with "isWinedStop" the chase ends after the first issue that wins. The
  // chase's issues follow one another by `next` (none: the next number).
  std::vector<NumberGamePrize> chasePrizes(const std::vector<fnd::Value>& orders,
                                           const std::function<int64_t(int64_t issue)>& drawTime,
                                           const std::function<int64_t(const fnd::Value& bet, int64_t issue)>& wins,
                                           const std::function<int64_t(int64_t issue)>& next = nullptr) const;
  fnd::Value home(uint32_t type, const fnd::Value& data);
  fnd::Value matchLists(uint32_t service, const fnd::Value& data);
  // 200/1127100: the single-game fixed list (LotteryServerSingleGame.cpp).
  fnd::Value singleGameList();
  // A basketball list item's odds, lines and open plays (LotteryServerBasketball.cpp).
  void basketballOdds(fnd::Value& item, const std::string& gameMatchId, int64_t at) const;
  // 202/<game>101: a match's handicap or total line history.
  fnd::Value basketballLineHistory(const fnd::Value& data);
  // 202/<game>118: the finished matches of the newest days, or of the day asked for.
  fnd::Value basketballDraws(uint32_t game, const fnd::Value& data, fnd::Value head);
  // A finished basketball match's outcome under one play and its line ("Result", "Rqs"), from
  // the book's closing lines (LotteryServerBasketball.cpp).
  void basketballOutcome(uint32_t game, fnd::Value& match) const;
  // 200/125100: the champion issue on sale and its teams (LotteryServerSingleSettle.cpp).
  fnd::Value championList();
  fnd::Value matchAnalysis(uint32_t service, const fnd::Value& data);
  // 106, 107, 108, 116, 117: a match's records, odds, odds changes, trade analysis, statistics.
  fnd::Value matchDetail(uint32_t service, const fnd::Value& data);
  // The live scores (LotteryServerLive.cpp): 137, 138, 140 of 200/121, 201/111, 203/101, and 105.
  static bool isLiveItem(uint32_t service, const fnd::Value& data);
  fnd::Value live(uint32_t service, const fnd::Value& data);
  // The header of a match the live scores play (its state now); none for an unknown match.
  fnd::Value liveMatchInfo(const std::string& matchId) const;
  fnd::Value poolLists(const fnd::Value& data);
  // The pools (LotteryServerPools.cpp): 203/<game>101 {"dMatchId"} the analysis of a match of the
  // issues on offer ({"detail": [{"T", "Key" "投注比例" | "历史交锋" | "最新概率", "Value" three
  // texts}]}, "error" "1" for another match); a 101102/102102 order's notes by the server's count
  // ({"type" "Zc14Fushi" | "Zc9Fushi", "Bet": 14 × {"BetOption" of "3", "1", "0", "isDan"}} on the
  // issue on sale; pools 14 every match picked, pick-9 nine or more with at most 8 bankers); and
  // what a ticket wins at multiple 1 once its issue is settled (first and second prizes of the
  // draw detail's tiers), none before. A filtered order ({"__type" "Zc14Filter" | "Zc9Filter"})
  // is counted and paid by its kept result (below).
  fnd::Value poolAnalysis(const fnd::Value& data);
  std::optional<int64_t> poolNotes(uint32_t game, const fnd::Value& order) const;
  std::optional<double> poolPrize(uint32_t game, const fnd::Value& description, int64_t placedAt) const;
  // A pools plan's matches as its detail lists them (LotteryServerAccount.h), the marks only once
  // the issue is drawn; none when the bets are no ticket of the game or the issue is unknown.
  std::optional<fnd::Value> poolPlanMatches(uint32_t game, const std::string& issue, const fnd::Value& description) const;
  // The pools filter (LotteryServerPoolFilter.cpp): 203/132 filters a document's selection on
  // the issue on sale and keeps the result; 203/133 its files; a filtered order's notes and
  // prizes come from the kept result.
  struct PoolFilterRecord;
  static std::optional<PoolFilterRecord> poolFilterRecordOf(const fnd::Value& document);
  fnd::Value poolFilter(const fnd::Value& data);
  fnd::Value poolFilterFiles(const fnd::Value& data);
  static bool isPoolFilterDescription(const fnd::Value& description);
  std::shared_ptr<const PoolFilterRecord> poolFilterRecord(const std::string& id) const;
  std::shared_ptr<const PoolFilterRecord> poolFilterOf(uint32_t game, const fnd::Value& description) const;
  std::optional<int64_t> poolFilterNotes(uint32_t game, const fnd::Value& order, const fnd::Value& description) const;
  std::optional<double> poolFilterPrize(uint32_t game, const fnd::Value& description) const;
  // 209/130 lists, 209/131 and 210/901, 903; none for the other types.
  fnd::Value information(uint32_t service, const fnd::Value& data);
  // 208's star plans; none for the other types.
  fnd::Value stars(const fnd::Value& data);
  fnd::Value starPurchase(const fnd::Value& data, fnd::Value head);
  void settleStars();
  static bool isStarFollowItem(uint32_t service, const fnd::Value& data);
  fnd::Value starFollow(const fnd::Value& data, uint64_t connection);
  fnd::Value starProjectToBet(const fnd::Value& data);
  // 208/<game>113, the bonus optimisation (LotteryServerOptimise.cpp); none for the other types.
  fnd::Value optimise(const fnd::Value& data);
  // 208's joint purchases (LotteryServerPlans.cpp): 115 joins, <game>100 lists, <game>101
  // details (for the user logged in on `connection`); none for the other types.
  fnd::Value plans(const fnd::Value& data, uint64_t connection);
  // When the sale of a plan launched at `at` closes (LotteryAccountBook::Options::saleClose).
  std::optional<int64_t> planSaleClose(uint32_t game, const std::string& issue, const std::string& betDescription,
                                       int64_t at) const;
  // 200, 202 and 203/<game>104: a project's printed tickets as `viewer` may see them, a page at a
  // time (LotteryServerTickets.cpp).
  fnd::Value projectTickets(uint32_t service, const fnd::Value& data, const std::string& viewer);
  int64_t now() const;
  bool takeFault(Fault fault);
  std::string serverTime() const;

  Options options_;
  std::shared_ptr<RsaKeyPair> pair_;
  std::shared_ptr<RsaKeyPair> stranger_;
  mutable std::mutex mutex_;
  struct ChannelKey {
    std::string key, user;
  };
  std::map<std::string, ChannelKey> keys_;
  std::function<std::string(uint64_t connection)> logins_;
  struct User {
    std::string name;
    int64_t balance = 0;
  };
  std::map<std::string, User> users_;
  std::map<Fault, int> faults_;
  int offers_ = 0;
  int registrations_ = 0;
  KeptRecords<fnd::Value> opened_;
  std::vector<fnd::Value> numberOrders_;
  std::vector<fnd::Value> digitOrders_;
  std::vector<fnd::Value> elevenFiveOrders_;
  std::map<std::string, fnd::Value> noticeSettings_;  // account id -> the switches it set
  int reminderChanges_ = 0;
  std::vector<fnd::Value> starPurchases_;
  // Held from a star purchase's check of what its project still takes until it is booked.
  std::mutex starSales_;
  int starFollowChanges_ = 0;
  std::vector<fnd::Value> quick3Orders_;
  std::vector<fnd::Value> poker3Orders_;
  std::vector<int> hallSort_{205, 2, 4, 207, 127, 135, 111, 204, 1, 5, 6, 102, 101, 7, 3};
  std::vector<int> hallPinned_, hallClosed_;
  int hallRequests_ = 0;
  std::string lotteryWebBase_;
  std::unique_ptr<LotteryAccountBook> book_;
  mutable std::mutex filterMutex_;
  std::map<std::string, std::shared_ptr<const PoolFilterRecord>> poolFilters_;
  uint64_t poolFilterCount_ = 0;
};

}  // namespace quillon::peers
