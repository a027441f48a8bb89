#pragma once
// LotteryAccountBook: the lottery server's accounts (cash in yuan and lottery coins), buy tokens,
// bought tickets with their draws, and the fund movements, written from the wire formats alone.
//
// Service 207 (protected items; data keys "type", ...), answered for the account of the user the
// server has logged in (answer207's `userId`; a "userid" of the data is not read here):
//   100  {"UserId", "UserName", "RealAmt", "CoinAmt", "IntegrationAmt", "SafeLevel",
//         "IsDrawPwdBound", "IsIDCardBound", "IsMbBound", "ActualName", "IdCardNo", "nlotterid",
//         "lotterid", "mobile"}
//   101  {"datatype" 1 all, 2 recharges, 3 withdrawals; "pageNumber" from 1; "pageSize"} ->
//        {"account", "total", "list": [{"InsertTime", "TradeAccount", "TradeType",
//        "TradeTypeName", "Amount", "IsProject", "GameTypeId", "OrderId", "TypeCode", "TypeName",
//        "StatusCode", "StatusName", "TradeTime", "AccountNo", "Charge", "AccountType"}]}, newest
//        first
//   112  {"recordtype" 0 all, 1 won, 2 waiting for the draw, 3 chases; "pageNumber", "pageSize"}
//        -> {"account", "total", "list": [ticket records, newest first]}
//   114 (and <game>114) -> {"buytoken", "CoinAmt", "RealAmt"}: a fresh token (128 random bits) that
//        pays one order of this user
//   127  {"pwd"} -> "error" "0" when the password is the account's (checked by `checkPassword`);
//        after kMaxPasswordFailures wrong ones in a row the account refuses every check
//        ("error" "3") until a right one is shown by the log-in service (unlockPasswordChecks)
//   125  {"pwd" the withdrawal password's MD5 digest, "loginpwd" the login password} -> "error"
//        "0"; the login password is checked like 127's (the same failure count); "2" when one is
//        set already; 100 then says "IsDrawPwdBound" 1
//   126  {"oldPwd", "newPwd" digests}: "1" when the old one is not the account's (failures
//        counted apart, kMaxPasswordFailures in a row refuse every change: "3"), "2" when none
//        is set
//   136  {"actualName", "idCard"}: taken once ("2" afterwards) when the name is not empty and
//        the number (white space at its ends left out) has the form of an identity number (15 digits, or 17 and a digit or X);
//        100 then carries them ("IsIDCardBound", "ActualName", "IdCardNo")
//   129  (plain, no account) -> {"banks": [{"BankCode", "BankName"}], "provinces": [{"Id", "Name", "citys": [{"Id",
//        "Name"}]}]} (a province without cities is its own city: its "Id")
//   123  {"code" "1", "bankCode", "areaProId", "areaCityId", "bankNumber" (12 to 19 digits)} or
//        {"code" "2", "account"}: a payout account of the book's banks and places ("2" when the
//        same account is bound already)
//   122  -> [{"BankId", "BankName", "BankAccountNo", "IsBank"}] in the order bound
//   121  {"amount" yuan (at most two decimals, at least 1), "bankid"} -> {"fee", "amt"}: the fee
//        is 1 % of the amount, 1 to 25 yuan; amount and fee together must be in the cash
//   120  {"drawmoney", "bankid", "drawpwd" the withdrawal password's digest}: the checks of 121,
//        then the password (failures counted like 126's); the cash is lowered by amount and fee,
//        a movement of type 2
// Orders (operation 102 of the game services, "iszip" "1": the data is Base64 of gzip of the
// order object): "buytoken" must be a live token of "lotteryUserId" (it is used up by the
// order, paid or not: "error" "2"). The book sells the games of `Options::sells` only ("error"
// "3" "该彩种暂停销售" for any other), and of a game drawn by issues only the issue on sale
// (`issueOnSale`: "gameId" must be it, else "3" "当前期已截止"); a chase plays the issues after it.
// The book counts what the order costs itself: the notes of its bets by the game's rules
// (`betLines`; they must be "quantity"), times the price of a note (2 yuan; 3 an appended big
// happy note), times the multiple of each issue (a chase's "followMultiple", one whole multiple
// of 1 to 100,000 per issue of "followCount", else "multiple" for each issue, at most 1000
// issues). A sports ticket (`isSports`) has no chase ("followCount" above 1: "该彩种不支持追号").
// Numbers are whole and plain (JSON integers or digits). "totalAmount" must be that cost: else
// "error" "3" ("订单金额无效" for no whole amount above 0, "投注内容有误" for bets that are not the
// game's, "注数有误", "追号倍数有误", "金额有误"), nothing taken. It is taken from the coins first
// when "isUserCoin" is true (whole coins, one a yuan), then from the cash ("error" "1" 余额不足,
// nothing taken). A paid order becomes a ticket of issue "gameId" ("followCount" above 1: a
// chase); it answers {"projectid", "url"}. Project ids are numbers (from 100001), as the ticket
// and plan requests send them back; the ticket records carry them under "ProjectId", the
// movements as "OrderId". On the clock a ticket is settled issue by issue along its chase, each
// issue once its draw time has passed (`draw`), at that issue's own multiple: a ticket of a game
// the book's `tierPrize` knows (the ball games) wins what its "betDescription" wins; another wins
// the game's prize for each of its numbers ("betOrderNumbers", digits only, one bet per ";")
// that equals the issue's result (digits only). Prizes go into the cash with a prize movement.
// "isWinedStop" ends the chase at the first issue that brings its winnings to "stopMoney" (at
// least 1 yuan). The issues a chase does not play (stopped, or no next issue) are credited back
// at their cost with a movement "追号撤单" (to the cash up to the cash paid, the rest to the
// coins; a plan's by its shares). A sports ticket is settled once every match of it is in the
// results, paying `sportsPrize` times "multiple".
//
// Joint purchases. An order with "proejctBuyTypeId" 2 launches a plan of its "totalAmount" in
// shares of one yuan: the organiser pays "firstBuyAmmount" (the shares subscribed, at least 1)
// and "aInitFillAmount" (the guarantee pledged) at once; both are whole yuan (a JSON number or
// decimal text, "%f" forms such as "5.000000" included) and together at most the total
// ("error" "3" otherwise, nothing taken); "commisionRate" is a fraction of 0 to 0.1 ("%f"
// text or number), "projectAccessTypeId" the visibility (1 public, 2 secret, 3 public after the
// deadline, 4 public to those who joined). 208/115 (plain: "userid", "buytoken", "projectid",
// "jointype", "amount") buys "amount" shares of an open plan with a live token of the user
// (used up, paid or not): whole, at least 1, at most the shares left ("error" "3"
// "最大购买%d份"), paid from coins when "IsUserCoin" is true, then cash. A plan's sale closes
// with its issue's (a sports plan's with its first match's, `Options::saleClose`; "error" "3"
// "方案已截止" for a join from then on; a plan whose close is unknown closes when its issue is
// drawn or its matches are in): its guarantee fills the shares left and the rest of the pledge
// goes back to the organiser; a plan still not full is cancelled and every share paid back. It
// is settled once its issue is drawn (its matches are in). Its prize is split: the organiser's commission (the rate times the
// prize, only when the prize exceeds the plan's total) first, the rest by shares, each share
// getting whole fen (rounded down) and the fen left over going to the organiser.
// 208/<game>100 lists the open plans of a game (0 lists all; 110, 120 and 130 the single-match,
// football and basketball groups 110-115, 120-128 and 130-135), newest first unless
// "sortColumn" asks for 1 completion, 2 the organiser's prizes won, 3 the total or 4 the
// followers, "sortType" 1 descending and 0 ascending (ties newest first); "pageNumber" from 1,
// "pageSize" 1 to 100 (20 unless told); it answers {"projects", "total"}. 208/<game>101 {"projectid", "userid"} gives one plan in full with the caller's own
// shares; the caller is the user logged in on the connection (`viewer`), whatever user "userid"
// names, so nobody reads another's shares or a content shown to its joiners only by naming them;
// a plan's numbers are shown as its visibility allows. A sports plan's "MatchBet" lists
// its bets' matches ({"OrderNumber", "MatchId", "IsDan", "Options": [{"OptionStr"}]} a chosen
// option each), a pools plan's the matches it bet on in the issue's order: "OrderNumber" 1 to
// 14, the teams, the score once drawn (0:0 before), and one option item {"GameTypeId" the game,
// "OptionStr" "胜,<odds>,<chosen>,<won>;平,...;负,...;" ("1"/"0"; the odds the list offered),
// "Result" the winning "3", "1" or "0" and "ResultSp" its odds once drawn, "" before}. Its
// tickets are printed ("TCode" "4", "TName" "已出票"; "1" "未出票" before) once it is full or
// closed and not cancelled; a ticket bought alone is printed when paid (LotteryServerTickets.cpp
// lists them).
//
// Thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "LotteryServerNumberGames.h"

namespace quillon::peers {

class LotteryAccountBook {
 public:
  static constexpr int kMaxPasswordFailures = 5;

  struct Draw {
    int64_t drawTime = 0;
    std::string result;
  };
  struct Options {
    std::function<int64_t()> now;  // unix seconds
    // The draw of a game's issue; none when the game or issue is unknown.
    std::function<std::optional<Draw>(uint32_t game, const std::string& issue)> draw;
    // Whether `password` is the login password of the account's user name.
    std::function<bool(const std::string& userName, const std::string& password)> checkPassword;
    // Where a paid order's project page lives ("<base>?id=<project>").
    std::string projectUrlBase = "https://127.0.0.1/lottery/project";
    // What a bet description wins on one draw's result at multiple 1 (yuan); none: the game is
    // not settled by tiers.
    std::function<std::optional<int64_t>(uint32_t game, const std::string& betDescription, const std::string& result)>
        tierPrize;
    // The issue after `issue` (a chase's next one); empty when unknown.
    std::function<std::string(uint32_t game, const std::string& issue)> nextIssue;
    // The issue of a game drawn by issues that is on sale now (its sales not closed).
    std::function<std::string(uint32_t game)> issueOnSale;
    // Whether the server sells `game`, and what an order's bets hold for one issue at multiple 1
    // (none: they are not bets of the game).
    std::function<bool(uint32_t game)> sells;
    std::function<std::optional<LotteryBetLines>(uint32_t game, const fnd::Value& order)> betLines;
    // Sports tickets (settled on their matches' results, not on an issue's draw): whether a game
    // is one, and what a ticket placed at `placedAt` has won at multiple 1 (yuan) once all its
    // matches are in the results; none meanwhile.
    std::function<bool(uint32_t game)> isSports;
    std::function<std::optional<double>(uint32_t game, const std::string& betDescription, int64_t placedAt)> sportsPrize;
    // When the sale of what a ticket placed at `placedAt` bets on closes: a number game's issue,
    // the first of a sports ticket's matches, a pools or champion issue; none when unknown.
    std::function<std::optional<int64_t>(uint32_t game, const std::string& issue, const std::string& betDescription,
                                         int64_t placedAt)>
        saleClose;
    // The matches a sports plan's detail lists when the server knows more of them than its bets
    // hold (a pools issue's teams, scores, odds and results); none: the lines of the bets.
    std::function<std::optional<fnd::Value>(uint32_t game, const std::string& issue, const fnd::Value& bets)>
        planMatches;
  };
  struct Answer {
    std::string error = "0";
    std::string msg;
    uint32_t type = 0;
    fnd::Value data = fnd::Value::dictionary();
  };
  struct Ticket {
    uint64_t projectId = 0;
    std::string userId, createDate, issue, numbers;
    uint32_t game = 0, service = 0, multiple = 1, periods = 1;
    // The multiple of each issue (`periods` of them; empty: `multiple` for each), what one issue
    // costs at multiple 1 and the coins the ticket was paid with.
    std::vector<uint32_t> multiples;
    uint64_t issueYuan = 0, paidCoins = 0;
    double amount = 0, prize = 0;
    bool drawn = false;  // every issue of the ticket settled (or its chase stopped)
    std::string betDescription, currentIssue;
    int64_t placedAt = 0;  // the book's clock when the order was paid
    uint32_t periodsSettled = 0;
    bool stopAfterWin = false;
    double stopMoney = 0;
    // A joint purchase: the shares bought (type 1 subscribed, 2 filled from the guarantee) and
    // the organiser's pledge not yet used.
    struct Share {
      std::string userId, time;
      uint64_t amount = 0;
      int32_t type = 1;
      double prize = 0;
    };
    bool plan = false, closed = false, cancelled = false;
    std::vector<Share> shares;
    uint64_t guarantee = 0;
    double commission = 0;
    int32_t access = 2;
    int64_t saleCloses = 0;  // when no more shares are sold (0: unknown, the plan closes when due)
    fnd::Value bets;  // the order's decoded bet description
    uint64_t quantity = 0;
    uint64_t sold() const;
  };

  explicit LotteryAccountBook(Options options);

  void setPasswordCheck(std::function<bool(const std::string& userName, const std::string& password)> check);
  // The order object of a compressed order's data (Base64 of gzip or zlib of JSON); absent when
  // it does not open.
  static fnd::Value openOrder(const fnd::Value& data);

  // Adds or replaces an account (lottery user id, its log-in name, cash in yuan, coins).
  void openAccount(const std::string& userId, const std::string& userName, double cash, uint64_t coins,
                   const std::string& mobile = "");
  // A recharge that went through (a movement of type 1).
  bool recharge(const std::string& userId, double amount, const std::string& channel);
  bool hasAccount(const std::string& userId) const;
  // The plans an organiser won before this book's time (counted into his record).
  void setPastWins(const std::string& userId, uint64_t wins);
  double cash(const std::string& userId) const;
  uint64_t coins(const std::string& userId) const;
  std::vector<Ticket> tickets(const std::string& userId) const;
  // Orders that reached the book (paid or refused).
  size_t orderAttempts() const;

  // The banks and provinces of the payout accounts (207/129, asked in the plain).
  static fnd::Value bankLists();
  // The receive codes of the coin gifts (210/902, plain: {"userId", "userName", "receiveCode"}):
  // a known code with room left gives its coins to the account once per user, answering
  // {"receiveMax", "receiveCount", "url", "viewtype"}; "E3001" an unknown code, "E3002" a user who
  // has collected before, "E3003" a code used up, "E3004" no such account.
  void addReceiveCode(const std::string& code, uint64_t coins, uint32_t receiveMax, const std::string& url);
  Answer receive(const fnd::Value& data);
  // Whether the book answers this 207 type.
  static bool answers(uint32_t type);
  // A 207 item of the account of `userId` ("error" "4" for none).
  Answer answer207(const std::string& userId, const fnd::Value& data);
  // A compressed order of a game service.
  Answer order(uint32_t service, const fnd::Value& order);
  // Draws every ticket whose issue has been drawn by now.
  void settle();
  // Joint purchases (see above): a join (208/115), the open plans of a game (208/<game>100) and
  // one plan in full (208/<game>101).
  Answer join(const fnd::Value& data);
  Answer planList(const fnd::Value& data);
  // 208/103 {"searchType", "condition", "pageNumber", "pageSize"}: the open plans whose
  // organiser's name holds "condition" (none for an empty one), newest first, as the list.
  Answer planSearch(const fnd::Value& data);
  // Puts an open plan on the book as if its organiser had launched it on `issue` of `game`:
  // `subscribed` shares of the organiser's, one share each of `followers` other users, the
  // `guarantee` pledged, visibility 2; with a `betDescription`, its bets at `multiple` (it closes
  // and settles on them like a launched plan). Nothing is charged (a demonstration or fixture plan).
  uint64_t seedPlan(const std::string& organiserId, uint32_t game, const std::string& issue, uint64_t total,
                    uint64_t subscribed, uint64_t guarantee, uint32_t followers, const std::string& betDescription = "",
                    uint32_t multiple = 1);
  // The plan in full as `viewer` (the user logged in where the request came; "" for nobody) sees it.
  Answer planDetail(const fnd::Value& data, const std::string& viewer);
  // The project `projectId` as `viewer` may see its tickets: printed (a ticket bought alone once
  // paid; a plan once it is full or closed, never a cancelled one) and its content visible to the
  // viewer as the detail shows it. None, with the reason in `why`, otherwise.
  std::optional<Ticket> printedProject(const std::string& projectId, const std::string& viewer, std::string& why);
  // A purchase the server prices itself (the star projects): `amount` yuan paid by a live token of
  // the user (used up, paid or not: "error" "2"), from the cash ("1" 余额不足, nothing taken),
  // booked as a bet movement of `name`; "4" for no account.
  Answer spend(const std::string& userId, const std::string& token, uint64_t amount, const std::string& name,
               uint64_t projectId, uint32_t game);
  // A prize paid into the cash with a prize movement.
  void pay(const std::string& userId, double amount, const std::string& name, uint64_t projectId, uint32_t game);
  // The plans launched so far (by project id order).
  std::vector<Ticket> plans() const;

 private:
  struct Movement {
    std::string time, name, orderId;
    uint8_t type = 0;  // 1 recharge, 2 withdrawal, 3 bet, 4 prize
    double amount = 0;
    uint32_t game = 0;
  };
  struct Payout {
    std::string id, bankName, accountNo;
    bool isBank = true;
  };
  struct Account {
    std::string userId, userName, mobile;
    double cash = 0;
    uint64_t coins = 0;
    int passwordFailures = 0;
    uint64_t pastWins = 0;
    int drawPasswordFailures = 0;
    std::string drawPasswordMd5, actualName, idCard;
    std::vector<Payout> payouts;
    std::vector<Movement> movements;
  };
  // One kind of 207 item, found by its type: the account it acts for, the item's data and the
  // log-in service's word on the login password it carries (127 and 125 only). Under the lock.
  struct Item207 {
    Account& account;
    const fnd::Value& data;
    std::optional<bool> passwordRight;
  };
  using Handler207 = Answer (LotteryAccountBook::*)(const Item207& item, Answer out);
  static Handler207 handler207(uint32_t type);
  Answer accountItemLocked(const Item207& item, Answer out);             // 100
  Answer movementsItemLocked(const Item207& item, Answer out);           // 101
  Answer ticketsItemLocked(const Item207& item, Answer out);             // 112
  Answer buyTokenItemLocked(const Item207& item, Answer out);            // 114, <game>114
  Answer withdrawalItemLocked(const Item207& item, Answer out);          // 120, 121
  Answer payoutsItemLocked(const Item207& item, Answer out);             // 122
  Answer payoutBindingItemLocked(const Item207& item, Answer out);       // 123
  Answer drawPasswordSetItemLocked(const Item207& item, Answer out);     // 125
  Answer drawPasswordChangeItemLocked(const Item207& item, Answer out);  // 126
  Answer passwordItemLocked(const Item207& item, Answer out);            // 127
  Answer bankListsItemLocked(const Item207& item, Answer out);           // 129
  Answer realNameItemLocked(const Item207& item, Answer out);            // 136
  // A new buy token of the user.
  std::string newTokenLocked(const std::string& userId);
  fnd::Value accountJson(const Account& account) const;
  fnd::Value recordJson(const Ticket& ticket) const;
  void settleLocked();
  // Settles `t` issue by issue along its chase, as far as the draws have come by `now`.
  void settleIssuesLocked(Ticket& t, int64_t now);
  // What `t` wins at multiple 1 on a draw's result (yuan).
  double winsLocked(const Ticket& t, const std::string& result) const;
  // Credits back the issues of a finished chase that it did not play.
  void refundUnplayedLocked(const Ticket& t, int64_t when);
  void payLocked(Ticket& t, double prize, int64_t when);
  // Launches the plan of a paid-for order `t` from the order `o`; an error text when refused.
  const char* launchPlanLocked(Ticket& t, const fnd::Value& o, uint64_t& pay);
  // Whether the plan's sale is over (its sale close passed; without one, its issue drawn or its
  // matches in).
  bool planDueLocked(const Ticket& t, int64_t now) const;
  // Fills the plan from its guarantee or cancels it.
  void closePlanLocked(Ticket& t, int64_t now);
  void creditLocked(const std::string& userId, double amount, const char* name, uint64_t projectId, uint8_t type,
                    int64_t when, uint32_t game);
  fnd::Value planJson(const Ticket& t, const std::string& viewer) const;
  // Whether `viewer` may see the plan's numbers (its visibility), and whether its tickets are printed.
  bool contentVisibleLocked(const Ticket& t, const std::string& viewer) const;
  static bool printed(const Ticket& t);
  // An organiser's record as the plans carry it: four digits counting crowns, suns, moons and
  // stars, from his winning tickets and past wins: a star a win, four stars make a moon, four
  // moons a sun, four suns a crown (at most 9 crowns).
  std::string recordLocked(const std::string& userId) const;
  // The open plans `wanted` keeps, sorted and paged as the list request asks.
  Answer listPlansLocked(const fnd::Value& data, uint32_t type, const std::function<bool(const Ticket&)>& wanted) const;
  std::string nowText() const;

  Options options_;
  mutable std::mutex mutex_;
  std::map<std::string, Account> accounts_;
  std::map<std::string, std::string> tokens_;  // token -> user id
  std::vector<Ticket> tickets_;
  size_t orders_ = 0;
  uint64_t nextProject_ = 1;
  uint64_t nextPayout_ = 1;
  struct ReceiveCode {
    uint64_t coins = 0;
    uint32_t receiveMax = 0, receiveCount = 0;
    std::string url;
  };
  std::map<std::string, ReceiveCode> receiveCodes_;
  std::vector<std::string> receivers_;  // user ids that have collected
};

}  // namespace quillon::peers
