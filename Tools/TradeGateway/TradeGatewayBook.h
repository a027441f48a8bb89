#pragma once
// TradeGatewayBook: the cash accounts of the loopback trade gateway. Each trade account has money
// in renminbi, positions and the day's orders; prices come from a price source (in a local run
// the simulated exchange at the launcher's clock, so the gateway quotes what the market pages
// show). It answers, for a logged-in account:
//
// - 11102 quote: one record with 1037 name, 1181 latest, 1178 previous close, 1172 and 1173 the
//   day's limit-up and limit-down prices (the order pages read those tags as the limits), 1021
//   the account type of the security's market (Shanghai "3", Shenzhen "2"), the five buy levels
//   (prices 1156 1157 1158 1160 1161, volumes 1151-1155, in 手) and five sell levels (1167-1171,
//   1162-1166); then the loose field 3801 with the number of price decimals. An unknown code is
//   refused.
// - 11104 capital per currency (1028 "" for every currency): renminbi "0", then each foreign
//   cash account ("1", "2"; the demonstration accounts hold 10,000.00 US and 20,000.00 Hong Kong
//   dollars): 1028, 1077 balance, 1078 available, 1079 withdrawable, 1065 market value, 1064
//   profit or loss, 1087 total assets, 1415 the main cash account ("1" the renminbi one).
// - 11110 maximum quantity (1061): buy, whole lots of 100 the available money pays for at the
//   price (1041); sell (1026 "1"), the available quantity.
// - 11116 order. Checks, in order: known code; a shareholder account (1019) of the account for
//   the security's market; a price inside the day's limits; a quantity in whole lots of 100 (a
//   sell may also be the whole available quantity); money (buy) or available quantity (sell).
//   A security on the suitability list is answered, unless the order is forced (1515 "1"), with
//   a success whose record holds only the suitability message (1208) and no entrust number, and
//   nothing is placed. A placed order freezes its money or quantity and gets the next entrust
//   number (1042), with no message (a message is the broker's warning to the buyer).
// - 11114 cancellation of a resting order by its entrust number (1042): unfrozen, "撤单请求已提交".
//   An order that is not resting (filled, cancelled, unknown) is refused, so a cancellation
//   that arrives twice cancels once.
// - Lists, paged by 1206 (first) and 1277 (count; 0 every record from the first) with the total
//   in 1289, oldest first:
//   11132 the resting orders of today (the cancellable ones), 11134 all orders of today, 11136
//   the orders dated 1022..1023 (yyyyMMdd, both included); 11140 today's deals, 11142 the deals
//   dated 1022..1023; 11148 the new-share allotment numbers dated 1022..1023. A range whose
//   begin lies after its end is refused. Order records: 1038 date, 1039 time, 1042 entrust
//   number, 1036, 1037, 1026 side ("0" buy, "1" sell), 1041 price, 1040 quantity, 1047 dealt
//   quantity, 1048 deal price, 1043 status ("已报", "已成", "已撤"), 1019 shareholder, 1021
//   account type, 1003 exchange (the account type), 1800 callback parameter. Deal records: 1045
//   date, 1046 time, 1042, 1036, 1037, 1026, 1048 price, 1047 quantity, 1049 amount, 1019.
//   Allotment records: 1045 date, 1036, 1037, 1057 first number, 1058 count of numbers.
//   Dates and times are Beijing time at the book's clock.
// - 11146 positions, optionally of one shareholder account (1019) and code (1036), paged by 1206
//   and 1277 with the total in 1289: 1019, 1021, 1036, 1037, 1040 quantity, 1061 available,
//   1062 cost price, 1181 latest, 1065 market value, 1064 profit or loss.
//
// The credit (margin) account of a trade account is a book of its own (creditKey), answered
// after a margin login (1552 "1") for the functions answersCredit names:
// - 11102, 11110 and 11146 as above, on the credit book;
// - 12130 the credit positions, as 11146; a position whose security has no quote now (a
//   suspended one) has no market value, and its record leaves 1065 out;
// - 12132 the credit capital, one record per currency with 1415 the main-record flag: the US
//   and Hong Kong dollar records first (1415 "0"), then the renminbi record (1415 "1"), so a
//   reader that takes the first record instead of the marked one shows dollars;
// - 12134 the collateral order, checked as 11116, and refused unless the suitability flag
//   (1396) and the force flag (1515) are "0" or "1".
// - 12124 the quantity of a margin trade (1462) and the debt it repays (1568): kind "1" (1026)
//   the whole lots the unused financing quota pays for at the price, kind "2" the lendable
//   quantity of the code, kind "3" (sell to repay) the available collateral of the code with the
//   financing debt, kind "4" (buy to return) the whole lots the money pays for with the
//   securities owed of the code; other kinds are refused;
// - 12026 the margin trade of kind "1" (financing buy, held against the quota), "2" (short sale
//   of lendable securities, owed afterwards), "3" (a sale of collateral whose proceeds repay
//   the financing) or "4" (a buy that returns owed securities), checked as 11116 (code, account
//   of the market, price within the limits, whole lots) and then against the quota, the
//   lendable quantity, the available collateral or the money; it rests.
// - 12124 kinds "5" (cash repayment: the available money and the financing debt), "6" (return
//   of owed securities from holdings: the smaller of the available quantity and the owed one,
//   and the owed quantity), "7" (transfer in: the ordinary book's available quantity of the
//   code) and "8" (transfer out: the credit book's);
// - 12026 kind "5" (repays the financing debt with the amount in 1041, at most the debt and
//   the available money) and "6" (returns owed securities, 1040, from the holdings); both take
//   effect at once;
// - 12350 the positions one may transfer: trade type (1552) "0" the ordinary book's, "1" the
//   credit book's, as 11146;
// - 12150 a collateral transfer (1026 "1" in, "2" out) of 1040 of the code (1036) for the
//   credit shareholder account (1019) of its market; with a broker that wants the ordinary
//   account proven, 1661 must name the ordinary shareholder account of that market. The
//   quantity must be a positive whole number within the source's available quantity; the
//   transfer rests (BookTransfer) with entrust number 1042;
// - 12180 the day's collateral transfers (1214 "1": only those still cancellable) and 12182
//   the cancellation of a resting one (1042), refused for any other;
// - 12140 the resting margin orders of the day and 12136 their cancellation (1042), which
//   gives back the money, quantity, quota or lendable securities they held.
// - the credit lists, paged as above: 12138 the day's margin orders, 12144 those dated 1022..1023,
//   12142 / 12146 their deals, 12126 the financing debts (the financing buys not cancelled, 1568
//   the amount), 12028 the securities owed (1569), 12252 / 12254 / 12154 / 12152 the securities
//   the broker finances, lends (1061 the lendable quantity) or takes as collateral (1546 the
//   rate), optionally of one code (1036).
// 990001 (the affiliated broker's) holds 1,000 600100, 300 600200 and 2,500 600300; it has the
// orders, deals and allotments of earlier days that 880001 has.
// 880001's credit book holds 300,000.00 and 1,250 600100, 800 000100 and 300 of the
// suspended 600999; its financing quota is 200,000.00 and the broker lends 3,000 600100 and
// 1,000 000100.
//
// Matching: before every answer to an account, each resting order fills whole, at its limit
// price, once the latest price has reached the limit (a buy at or below it, a sell at or above).
//
// Thread-safe (one lock, which also serialises the other families' changes of a book: update).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

// The quote of a security now. Prices in units of 10^-decimals; volumes in 手.
struct BookQuote {
  std::string name;
  int decimals = 2;
  int64_t last = 0, prevClose = 0, limitUp = 0, limitDown = 0;
  int64_t lot = 0;  // shares a hand (0: not given)
  std::array<std::pair<int64_t, int64_t>, 5> bids{}, asks{};  // best first
};

// A six-digit code -> its quote now (none: unknown code).
using BookPriceSource = std::function<std::optional<BookQuote>(const std::string& code)>;

struct BookOrder {
  std::string entrustNumber;
  std::string code, name, shareholder, accountType;
  int side = 0;  // 0 buy, 1 sell
  int64_t price = 0;
  int decimals = 2;
  int64_t quantity = 0;
  enum State { Resting, Filled, Cancelled } state = Resting;
  std::string date, time;          // placed (yyyyMMdd, HHmmss)
  std::string dealDate, dealTime;  // filled
  int marginKind = 0;  // a margin trade of 12026 (1 financing buy, 2 short sale); these rest
};

// A collateral transfer of the day between a trade account's ordinary and credit books: the
// quantity leaves the source's available quantity when it is placed and reaches the other book
// when it settles (with the next trading day's first answer); a cancellation gives it back.
struct BookTransfer {
  std::string entrustNumber;
  std::string code, name, shareholder, accountType, ordinaryShareholder;
  int direction = 1;  // 1 ordinary to credit, 2 credit to ordinary
  int64_t quantity = 0;
  enum State { Resting, Settled, Cancelled } state = Resting;
  std::string date, time;
};

struct BookAllotment {
  std::string date, code, name, firstNumber;
  int64_t count = 0;
};

struct BookPosition {
  std::string code, name, shareholder, accountType;
  int64_t quantity = 0, available = 0;
  int64_t costCents = 0;  // money paid, in fen
};

struct BookAccount {
  int64_t moneyCents = 0;     // balance, in fen
  // Cash accounts in other currencies (1028 "1" US dollar, "2" Hong Kong dollar), in cents; they
  // hold no positions.
  std::map<std::string, int64_t> foreignCents;
  int64_t frozenCents = 0;    // held by resting buy orders
  std::map<std::string, BookPosition> positions;  // by code
  std::vector<BookOrder> orders;   // the day's
  std::vector<BookOrder> history;  // of earlier days, settled (filled or cancelled)
  std::vector<BookAllotment> allotments;
  // Credit accounts: the financing quota and what resting financing buys hold of it, in fen,
  // and the securities the broker lends for short sales, by code.
  int64_t financingLimitCents = 0;
  int64_t financingUsedCents = 0;
  std::map<std::string, int64_t> lendable;
  std::map<std::string, int64_t> shortDebt;  // securities owed from short sales, by code
  std::vector<BookTransfer> transfers;       // collateral transfers (on the credit book)
};

class TradeGatewayBook {
 public:
  static constexpr char kSuitabilityMessage[] =
      "该证券风险等级高于您的风险承受能力，继续委托视为您已知晓相关风险，是否继续？";

  TradeGatewayBook();

  void setPriceSource(BookPriceSource source);
  // Seconds since 1970 now (unset: the system's clock); dates the orders and deals.
  void setClock(std::function<int64_t()> now);
  // "yyyyMMdd" and "HHmmss" of `seconds` in Beijing time.
  static std::string dateOf(int64_t seconds);
  static std::string timeOf(int64_t seconds);
  // Codes whose orders get the suitability message first.
  void setSuitabilityCodes(std::set<std::string> codes);
  // A copy of the book of an account (made with the demonstration money and positions when
  // first asked), for reading.
  BookAccount account(const std::string& account) const;
  // Replaces an account's whole book: for setting up an account before it trades, never for
  // writing back a changed copy (update does that without losing what others did meanwhile).
  void setAccount(const std::string& account, BookAccount book);
  // Changes the book of an account in place under the book's lock and returns what `change`
  // returns. Every family that moves an account's money or positions goes through here, so two
  // sessions of one account in two families never overwrite each other's moves. `change` must
  // not call back into the book.
  template <class Change>
  auto update(const std::string& account, Change&& change) {
    std::lock_guard<std::mutex> lock(mutex_);
    return change(bookOf(account));
  }
  // Whether the book answers `function` (of an ordinary, of a credit login).
  static bool answers(int function);
  static bool answersCredit(int function);
  // Adds the book's handlers to the gateway's routes: the credit book's for a margin login, then
  // the cash book's.
  void install(GatewayRoutes& routes);
  // The book key of an account's credit account.
  static std::string creditKey(const std::string& account) { return account + "#credit"; }
  // The quote of a six-digit code now (none: unknown), and the book's time.
  std::optional<BookQuote> quoteOf(const std::string& code) const { return quote(code); }
  int64_t nowSeconds() const { return now(); }
  // The reply fields of a request of `function` by a logged-in `account` with its shareholders.
  Fields answer(int function, const Fields& params, const GatewayAccount& account, bool credit = false);

  // Six-digit code -> account type of its market ("3" Shanghai, "2" Shenzhen).
  static std::string accountTypeOf(const std::string& code);

 private:
  // One request on a book, answered under the lock.
  struct Call : FamilyCall {
    const GatewayAccount& account;
    BookAccount& book;  // the cash book, or the credit book of a margin login
  };
  using Handlers = HandlerTable<TradeGatewayBook, Call>;
  // The handlers of the cash book and of the credit book.
  static const Handlers& handlers(bool credit);
  // What an order names, as checkOrder finds it.
  struct OrderTerms {
    std::string code;
    BookQuote quote;
    const Shareholder* holder = nullptr;
    int64_t price = 0;
  };
  // The checks every order passes first: a known code, a shareholder account of the account for
  // the security's market, a price inside the day's limits (none: passed, `terms` filled).
  std::optional<Fields> checkOrder(const Call& c, OrderTerms& terms) const;
  BookOrder newOrder(const OrderTerms& terms, int side, int64_t quantity);
  static const Shareholder* shareholderFor(const Call& c, const std::string& account, const std::string& code);
  // The page 1206 / 1277 of a list.
  static Fields page(const Call& c, const std::vector<Fields>& all);
  Fields answerQuote(Call& c);           // 11102
  Fields answerCapital(Call& c);         // 11104
  Fields answerCreditCapital(Call& c);   // 12132
  Fields answerMaxQuantity(Call& c);     // 11110
  Fields answerOrder(Call& c);           // 11116, 12134
  Fields answerMarginQuantity(Call& c);  // 12124
  Fields answerMarginTrade(Call& c);     // 12026
  Fields answerRepayment(Call& c);       // 12026 kinds "5" and "6"
  Fields answerBalanceSheet(Call& c);    // 12326
  Fields answerTransferable(Call& c);    // 12350
  Fields answerTransfer(Call& c);        // 12150
  Fields answerTransfers(Call& c);       // 12180
  Fields answerCancelTransfer(Call& c);  // 12182
  Fields answerCreditLists(Call& c);     // 12138, 12142, 12144, 12146, 12126, 12028, 12252, 12254, 12154, 12152
  Fields answerRestingMargin(Call& c);   // 12140
  Fields answerCancel(Call& c);          // 11114, 12136
  Fields answerPositions(Call& c);       // 11146, 12130
  Fields answerOrderLists(Call& c);      // 11132, 11134, 11136, 11140, 11142, 11148

  void settleTransfers(BookAccount& credit, BookAccount& ordinary);
  BookAccount& bookOf(const std::string& account);
  // The capital records of the foreign cash accounts asked for ("" every one).
  static std::vector<Fields> foreignCapital(const BookAccount& book, const std::string& currency);
  // The renminbi capital record of a book at the prices now.
  Fields renminbiCapital(const BookAccount& book) const;
  // The credit capital records (12132) of the currency asked for ("" every one).
  std::vector<Fields> creditCapital(const BookAccount& book, const std::string& currency) const;
  // The positions of a book as list records (of one shareholder account and code when given).
  std::vector<Fields> positionRecords(const BookAccount& book, const std::string& holder, const std::string& code,
                                      bool credit) const;
  void match(BookAccount& book);
  std::optional<BookQuote> quote(const std::string& code) const;
  int64_t now() const;
  // The orders and allotments of earlier days (880001's, 990001's and hsy8001's), under their shareholders.
  void seedHistory(BookAccount& book, const std::string& shanghai = "A123456789",
                   const std::string& shenzhen = "0123456789");

  mutable std::mutex mutex_;
  BookPriceSource source_;
  std::function<int64_t()> clock_;
  std::set<std::string> suitability_;
  std::map<std::string, BookAccount> accounts_;
  uint64_t nextEntrust_ = 20250001;
};

}  // namespace quillon::tradegateway
