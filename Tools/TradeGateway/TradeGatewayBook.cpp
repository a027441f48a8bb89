/*
 * Keeps simulated cash and credit accounts and answers quote, capital, order, position and
 * collateral requests against them. A request comes through the routes into answer, which takes
 * the lock, finds the login's book, fills resting orders whose price has been reached, settles
 * earlier days' transfers for a credit login, then calls the handler from the function table.
 * Handlers check first and change the book last, so a refusal leaves balances and orders alone.
 * Money is held in fen and prices as integers in units of 10^-decimals. The price source and clock
 * run under the lock, so they must not call back into the book's locking methods.
 */
#include "TradeGatewayBook.h"

#include <cstdlib>
#include <ctime>

namespace quillon::tradegateway {

namespace trade_gateway_book {

// Zero or a negative n gives 1, so amountCents divides by 1 for a price of two decimals. n must
// stay at 18 or below for the result to fit 64 bits.
int64_t power10(int n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// A price in units of 10^-decimals as text.
std::string priceText(int64_t value, int decimals) {
  if (decimals <= 0) return std::to_string(value);
  // The sign is taken off first and put back in front of the text: -5 at two decimals divides to
  // 0, which carries no sign, and would otherwise lose its minus before the point. The result is
  // "-0.05".
  const bool negative = value < 0;
  const int64_t a = negative ? -value : value;
  const int64_t p = power10(decimals);
  std::string frac = std::to_string(a % p);
  // The remainder loses its leading zeros as a number, so they are put back: 1005 at three
  // decimals leaves 5, padded to "005", giving "1.005".
  frac.insert(0, static_cast<size_t>(decimals) - frac.size(), '0');
  return (negative ? "-" : "") + std::to_string(a / p) + "." + frac;
}

// Fen as yuan text with two decimals: 123450 gives "1234.50".
std::string centsText(int64_t cents) { return priceText(cents, 2); }

// Money in fen of `quantity` at `price` (units of 10^-decimals), rounded to the fen.
int64_t amountCents(int64_t price, int decimals, int64_t quantity) {
  // With more than two decimals the product is finer than a fen, so half a divisor is added before
  // dividing: 1.235 (1235 at three decimals) for 5 shares is 6175, plus 5, over 10, giving 618
  // fen. With exactly two decimals the divisor is 1 and nothing is rounded. Freezing, filling and
  // cancelling an order all call this with the same arguments, so the amounts cancel out to the
  // fen.
  if (decimals >= 2) {
    const int64_t d = power10(decimals - 2);
    return (price * quantity + d / 2) / d;
  }
  // A price of one decimal or none is coarser than a fen, so it is scaled up without rounding:
  // 12.3 (123) for 100 shares is 12300 times 10, or 123000 fen.
  return price * quantity * power10(2 - decimals);
}

// The wire text of an order's state; whatever is neither resting nor filled reads as cancelled.
const char* statusText(BookOrder::State state) {
  switch (state) {
    case BookOrder::Resting:
      return "已报";
    case BookOrder::Filled:
      return "已成";
    default:
      return "已撤";
  }
}

// The list record of an order in whatever state it has. The number in 1800 is derived from the
// entrust number, so the two stay paired without being stored.
Fields orderRecord(const BookOrder& o) {
  // Orders fill whole or not at all, so the dealt quantity is either the full quantity or 0, and
  // the dealt price is the order's own price or zero.
  const bool filled = o.state == BookOrder::Filled;
  return {{"1038", o.date},
          {"1039", o.time},
          {"1042", o.entrustNumber},
          {"1036", o.code},
          {"1037", o.name},
          {"1026", std::to_string(o.side)},
          {"1041", priceText(o.price, o.decimals)},
          {"1040", std::to_string(o.quantity)},
          {"1047", std::to_string(filled ? o.quantity : 0)},
          {"1048", priceText(filled ? o.price : 0, o.decimals)},
          {"1043", statusText(o.state)},
          {"1019", o.shareholder},
          {"1021", o.accountType},
          {"1003", o.accountType},
          {"1800", "CB" + o.entrustNumber}};
}

// The record of a deal. It carries no state, so callers pass filled orders only; the price and
// turnover are those of the order, because match fills at the order's price and not at the last
// one.
Fields dealRecord(const BookOrder& o) {
  return {{"1045", o.dealDate},
          {"1046", o.dealTime},
          {"1042", o.entrustNumber},
          {"1036", o.code},
          {"1037", o.name},
          {"1026", std::to_string(o.side)},
          {"1048", priceText(o.price, o.decimals)},
          {"1047", std::to_string(o.quantity)},
          {"1049", centsText(amountCents(o.price, o.decimals, o.quantity))},
          {"1019", o.shareholder}};
}

// Whether `text` is a plain yyyyMMdd date.
bool isDay(const std::string& text) {
  // The fixed width and digits matter beyond the format: the list functions compare days as text,
  // and text order is date order only for eight plain digits.
  if (text.size() != 8) return false;
  for (char ch : text)
    if (ch < '0' || ch > '9') return false;
  // Month and day are range-checked separately, so the day may be up to 31 whatever the month; the
  // text is used as a bound for comparison and is not converted to a time.
  const int month = std::atoi(text.substr(4, 2).c_str());
  const int day = std::atoi(text.substr(6, 2).c_str());
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace trade_gateway_book

namespace tgb = trade_gateway_book;

// The code whose purchase needs a confirmation until setSuitabilityCodes replaces the whole set.
TradeGatewayBook::TradeGatewayBook() { suitability_ = {"300400"}; }

// Set this before an account is first used: bookOf takes names and costs from the quotes when it
// creates a book, and a book already created keeps what it got then.
void TradeGatewayBook::setPriceSource(BookPriceSource source) {
  std::lock_guard<std::mutex> lock(mutex_);
  source_ = std::move(source);
}

// Replaces the set; an empty one turns the confirmation step in answerOrder off.
void TradeGatewayBook::setSuitabilityCodes(std::set<std::string> codes) {
  std::lock_guard<std::mutex> lock(mutex_);
  suitability_ = std::move(codes);
}

// Seconds since 1970. Order times, the day that lists call today and the settling of transfers all
// follow this clock, so a test can move a transfer to its settlement by moving the clock a day on.
void TradeGatewayBook::setClock(std::function<int64_t()> now) {
  std::lock_guard<std::mutex> lock(mutex_);
  clock_ = std::move(now);
}

// Reads clock_ without locking, so callers must already hold mutex_; without a clock set, the
// system time is used.
int64_t TradeGatewayBook::now() const { return clock_ ? clock_() : static_cast<int64_t>(std::time(nullptr)); }

namespace trade_gateway_book {
std::string beijing(int64_t seconds, const char* format) {
  // Shifting by eight hours and then converting as UTC gives Beijing time whatever time zone the
  // machine is set to: second 0 becomes 19700101 and 080000.
  const std::time_t t = static_cast<std::time_t>(seconds + 8 * 3600);
  std::tm tm{};
  gmtime_r(&t, &tm);
  // Room for 15 characters and the terminator; the formats used need eight and six.
  char out[16];
  std::strftime(out, sizeof out, format, &tm);
  return out;
}
}  // namespace trade_gateway_book

std::string TradeGatewayBook::dateOf(int64_t seconds) { return tgb::beijing(seconds, "%Y%m%d"); }
std::string TradeGatewayBook::timeOf(int64_t seconds) { return tgb::beijing(seconds, "%H%M%S"); }

// Returns a copy, so the caller can read it without the lock. The const_cast is needed because
// bookOf creates the book when the account is asked for the first time.
BookAccount TradeGatewayBook::account(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return const_cast<TradeGatewayBook*>(this)->bookOf(account);
}

// Replaces the whole book. One set before the account's first use also keeps bookOf from seeding
// its demonstration holdings. A credit book is stored under creditKey of the account, not under
// the plain account.
void TradeGatewayBook::setAccount(const std::string& account, BookAccount book) {
  std::lock_guard<std::mutex> lock(mutex_);
  accounts_[account] = std::move(book);
}

// The function tables of the two kinds of login. They decide both what install registers and what
// answer accepts, so a new function needs just its entry here and a handler. Several numbers share
// a handler, which tells them apart by c.function.
const TradeGatewayBook::Handlers& TradeGatewayBook::handlers(bool credit) {
  using B = TradeGatewayBook;
  static const Handlers cash = {
      {11102, &B::answerQuote},     {11104, &B::answerCapital},   {11110, &B::answerMaxQuantity},
      {11114, &B::answerCancel},    {11116, &B::answerOrder},     {11132, &B::answerOrderLists},
      {11134, &B::answerOrderLists}, {11136, &B::answerOrderLists}, {11140, &B::answerOrderLists},
      {11142, &B::answerOrderLists}, {11146, &B::answerPositions}, {11148, &B::answerOrderLists}};
  // A number may stand in both tables: 11146 lists the credit book's positions for a margin login
  // and the cash book's for an ordinary one, because answer picks the book before the handler
  // runs.
  static const Handlers creditBook = {
      {11102, &B::answerQuote},          {11110, &B::answerMaxQuantity},    {11146, &B::answerPositions},
      {12130, &B::answerPositions},      {12132, &B::answerCreditCapital},  {12134, &B::answerOrder},
      {12124, &B::answerMarginQuantity}, {12026, &B::answerMarginTrade},    {12350, &B::answerTransferable},
      {12150, &B::answerTransfer},       {12180, &B::answerTransfers},      {12182, &B::answerCancelTransfer},
      {12136, &B::answerCancel},         {12140, &B::answerRestingMargin},  {12326, &B::answerBalanceSheet},
      {12138, &B::answerCreditLists},    {12142, &B::answerCreditLists},    {12144, &B::answerCreditLists},
      {12146, &B::answerCreditLists},    {12126, &B::answerCreditLists},    {12028, &B::answerCreditLists},
      {12252, &B::answerCreditLists},    {12254, &B::answerCreditLists},    {12154, &B::answerCreditLists},
      {12152, &B::answerCreditLists}};
  return credit ? creditBook : cash;
}

bool TradeGatewayBook::answers(int function) { return handlers(false).count(function) > 0; }

bool TradeGatewayBook::answersCredit(int function) { return handlers(true).count(function) > 0; }

void TradeGatewayBook::install(GatewayRoutes& routes) {
  // A margin login trades on the credit account's book.
  routes.addForAccount(
      handlers(true), [](const GatewayRequest& r) { return r.session.margin; },
      [this](const GatewayRequest& r, const GatewayAccount& account) {
        // The final true selects the credit table and the book under creditKey; the route below
        // leaves it out and gets the cash account.
        return answer(r.function, r.fields, account, true);
      });
  routes.addForAccount(handlers(false), {}, [this](const GatewayRequest& r, const GatewayAccount& account) {
    return answer(r.function, r.fields, account);
  });
}

// The market is read from the first digit: 600100 gives "3" and 000100 gives "2", as does an empty
// code. seedHistory treats "3" as Shanghai, and shareholderFor requires the shareholder account to
// be of the same market.
std::string TradeGatewayBook::accountTypeOf(const std::string& code) {
  if (!code.empty() && (code[0] == '6' || code[0] == '5' || code[0] == '9')) return "3";
  return "2";
}

// Nothing is returned without a price source or for a code that is not six characters long, so the
// source is never asked about those. Called with mutex_ held.
std::optional<BookQuote> TradeGatewayBook::quote(const std::string& code) const {
  if (!source_ || code.size() != 6) return std::nullopt;
  return source_(code);
}

// Finds the account's book or creates it on first use, with mutex_ held. Accounts without a branch
// below get the cash and foreign balances but no holdings. Handlers keep a reference to one book
// while asking for another, so accounts_ must be a container whose references survive an
// insertion.
BookAccount& TradeGatewayBook::bookOf(const std::string& account) {
  auto it = accounts_.find(account);
  if (it != accounts_.end()) return it->second;
  BookAccount book;
  book.moneyCents = 50000000;  // 500,000.00
  book.foreignCents = {{"1", 1000000}, {"2", 2000000}};
  auto add = [&](const std::string& code, const std::string& shareholder, int64_t quantity) {
    BookPosition p;
    p.code = code;
    p.shareholder = shareholder;
    p.accountType = accountTypeOf(code);
    p.quantity = p.available = quantity;
    // Without a quote at this moment the position keeps an empty name and its default cost.
    // Otherwise the cost is the previous close: 2000 shares at 10.00 cost 2000000 fen.
    if (auto q = quote(code)) {
      p.name = q->name;
      p.costCents = tgb::amountCents(q->prevClose, q->decimals, quantity);
    }
    book.positions[code] = p;
  };
  if (account == "990001") {
    // The affiliated broker's demonstration account: Shanghai holdings only.
    add("600100", "A990001001", 1000);
    add("600200", "A990001001", 300);
    add("600300", "A990001001", 2500);
    seedHistory(book, "A990001001", "0990001001");
  } else if (account == "hsy8001") {
    // The open platform's demonstration account (its positions are the platform's own).
    seedHistory(book, "A136001360", "0136001360");
  } else if (account == "jzy8001") {
    // The broker HTTP gateway's demonstration account: the allotments of its new-share
    // subscriptions only.
    constexpr int64_t kDay = 86400;
    book.allotments.push_back({dateOf(now() - 40 * kDay), "732001", "回环申购", "100012001", 2});
    book.allotments.push_back({dateOf(now() - 6 * kDay), "732001", "回环申购", "100023451", 4});
  } else if (account == "880001") {
    add("600100", "A123456789", 2000);
    add("000100", "0123456789", 500);
    // The history is seeded under the default shareholder accounts of seedHistory, which the other
    // branches pass explicitly.
    seedHistory(book);
  } else if (account == creditKey("880001")) {
    // The credit account has a book of its own beside the ordinary one of the same customer;
    // collateral transfers are what moves shares between them.
    book.moneyCents = 30000000;  // 300,000.00
    book.foreignCents = {{"1", 500000}, {"2", 800000}};
    add("600100", "A123456789", 1250);
    add("000100", "0123456789", 800);
    // A suspended security: no quote, so no market value.
    add("600999", "A123456789", 300);
    // add takes name and cost from a quote, so they are written here by hand: 300000 fen over 300
    // shares is 10.00 a share.
    book.positions["600999"].name = "回环停牌";
    book.positions["600999"].costCents = 300000;
    book.financingLimitCents = 20000000;  // 200,000.00
    // Shares the broker has to lend, by code. A short sale takes from these amounts and its
    // cancellation puts them back; the codes also serve as the list of target securities in
    // answerCreditLists.
    book.lendable = {{"600100", 3000}, {"000100", 1000}};
  }
  return accounts_[account] = std::move(book);
}

// One record for each foreign currency held. An empty currency asks for all of them, and one not
// held gives an empty list. Nothing is frozen or invested in these accounts, so balance, available
// and total are the same figure.
std::vector<Fields> TradeGatewayBook::foreignCapital(const BookAccount& book, const std::string& currency) {
  std::vector<Fields> records;
  for (const auto& [code, cents] : book.foreignCents) {
    if (!currency.empty() && currency != code) continue;
    const std::string money = tgb::centsText(cents);
    records.push_back({{"1028", code}, {"1077", money}, {"1078", money}, {"1079", money},
                       {"1065", tgb::centsText(0)}, {"1064", tgb::centsText(0)}, {"1087", money}});
  }
  return records;
}

// Values the holdings at the last price to fill in the cash record. Orders freeze cash without
// spending it, so frozen money lowers the available figures but not the balance or the total.
Fields TradeGatewayBook::renminbiCapital(const BookAccount& book) const {
  int64_t value = 0, cost = 0;
  for (const auto& [code, p] : book.positions) {
    auto q = quote(code);
    // A security without a quote counts at its cost, which keeps it in the total assets and adds
    // nothing to the profit.
    const int64_t cents = q ? tgb::amountCents(q->last, q->decimals, p.quantity) : p.costCents;
    value += cents;
    cost += p.costCents;
  }
  const int64_t available = book.moneyCents - book.frozenCents;
  return {{"1028", "0"},
          {"1077", tgb::centsText(book.moneyCents)},
          {"1078", tgb::centsText(available)},
          {"1079", tgb::centsText(available)},
          {"1065", tgb::centsText(value)},
          {"1064", tgb::centsText(value - cost)},
          {"1087", tgb::centsText(book.moneyCents + value)}};
}

std::vector<Fields> TradeGatewayBook::creditCapital(const BookAccount& book, const std::string& currency) const {
  std::vector<Fields> records;
  // The foreign records come first here and the renminbi one last, the reverse of answerCapital,
  // so a client must go by 1028 or 1415 and not by position.
  for (Fields& r : foreignCapital(book, currency)) {
    r.emplace_back("1415", "0");
    records.push_back(std::move(r));
  }
  if (currency.empty() || currency == "0") {
    Fields r = renminbiCapital(book);
    r.emplace_back("1415", "1");
    records.push_back(std::move(r));
  }
  return records;
}

// Lists positions, an empty holder or code meaning no filter. credit changes just how a security
// without a quote is shown.
std::vector<Fields> TradeGatewayBook::positionRecords(const BookAccount& book, const std::string& holder,
                                                      const std::string& code, bool credit) const {
  std::vector<Fields> all;
  for (const auto& [c, p] : book.positions) {
    if ((!holder.empty() && p.shareholder != holder) || (!code.empty() && c != code)) continue;
    auto q = quote(c);
    const int decimals = q ? q->decimals : 2;
    const int64_t last = q ? q->last : 0;
    const int64_t value = tgb::amountCents(last, decimals, p.quantity);
    // Integer division drops the part below a fen: a cost of 123450 over 1000 shares shows as
    // 1.23. The profit further down uses the full cost and so does not carry this loss.
    const int64_t costPrice = p.quantity > 0 ? p.costCents / p.quantity : 0;  // fen per share
    Fields r = {{"1019", p.shareholder},
                {"1021", p.accountType},
                {"1036", c},
                {"1037", q ? q->name : p.name},
                {"1040", std::to_string(p.quantity)},
                {"1060", std::to_string(p.quantity)},
                {"1461", std::to_string(p.quantity)},
                {"1061", std::to_string(p.available)},
                {"1062", tgb::centsText(costPrice)},
                {"1181", tgb::priceText(last, decimals)}};
    // In the credit form a security without a quote has no 1065 at all and a profit of 0.00. In
    // the cash form it keeps 1065 as 0.00, and the profit is minus the whole cost.
    if (q || !credit) r.emplace_back("1065", tgb::centsText(value));
    r.emplace_back("1064", tgb::centsText(q || !credit ? value - p.costCents : 0));
    all.push_back(std::move(r));
  }
  return all;
}

// Adds past orders and allotments to a new book. They go into history, which match and the cancel
// functions do not look at, and money and positions are left untouched by them.
void TradeGatewayBook::seedHistory(BookAccount& book, const std::string& shanghai, const std::string& shenzhen) {
  const int64_t today = now();
  constexpr int64_t kDay = 86400;
  // Orders of earlier days: days back, seconds into that day's trading, code, side, quantity, state.
  struct Past {
    int days;
    int64_t offset;
    const char* code;
    int side;
    int64_t quantity;
    BookOrder::State state;
  };
  static const Past past[] = {{45, -3600, "000100", 0, 300, BookOrder::Filled},
                              {20, -900, "600100", 0, 100, BookOrder::Cancelled},
                              {12, 0, "000100", 1, 100, BookOrder::Filled},
                              {3, -1200, "600100", 0, 200, BookOrder::Filled}};
  for (const Past& p : past) {
    // The offset counts from the present time of day, not from an opening hour: at 14:00, the
    // entry of 3 days and -1200 seconds is dated 13:40 three days ago.
    const int64_t at = today - p.days * kDay + p.offset;
    BookOrder o;
    o.entrustNumber = std::to_string(nextEntrust_++);
    o.code = p.code;
    o.accountType = accountTypeOf(p.code);
    // The shareholder account must fit the security's market, so it is chosen by the type just
    // derived from the code.
    o.shareholder = o.accountType == "3" ? shanghai : shenzhen;
    o.side = p.side;
    o.quantity = p.quantity;
    o.state = p.state;
    o.price = 1000;
    // Name, decimals and price come from the quote together, since a price means nothing without
    // its decimals; without a quote the price stays at 1000 units.
    if (auto q = quote(p.code)) {
      o.name = q->name;
      o.decimals = q->decimals;
      o.price = q->prevClose;
    }
    o.date = dateOf(at);
    o.time = timeOf(at);
    if (o.state == BookOrder::Filled) {
      o.dealDate = o.date;
      o.dealTime = timeOf(at + 1);
    }
    book.history.push_back(o);
  }
  book.allotments.push_back({dateOf(today - 40 * kDay), "732001", "回环申购", "100012001", 2});
  book.allotments.push_back({dateOf(today - 6 * kDay), "732001", "回环申购", "100023451", 4});
}

// Carries out the collateral transfers of earlier days. Submitting one only lowered the available
// count of the source, so the shares still count there until this runs. answer calls it before the
// handler of a credit request.
void TradeGatewayBook::settleTransfers(BookAccount& credit, BookAccount& ordinary) {
  const std::string today = dateOf(now());
  for (BookTransfer& t : credit.transfers) {
    // Days compare as yyyyMMdd text. A transfer submitted today stays resting and can be cancelled
    // until the first credit request after the Beijing date changes.
    if (t.state != BookTransfer::Resting || t.date >= today) continue;
    // Direction 1 moves shares from the ordinary account into the credit account, any other out of
    // it.
    BookAccount& from = t.direction == 1 ? ordinary : credit;
    BookAccount& to = t.direction == 1 ? credit : ordinary;
    auto it = from.positions.find(t.code);
    if (it == from.positions.end()) continue;
    // Copied before the source entry is changed or erased, because a new target position takes its
    // descriptive fields from it.
    BookPosition moved = it->second;
    // The cost moves in proportion and must be worked out before the quantity drops: 500 of 2000
    // shares that cost 2000000 fen take 500000 fen with them. The available count is not touched
    // here, having been lowered on submission.
    const int64_t cost = it->second.quantity > 0 ? it->second.costCents * t.quantity / it->second.quantity : 0;
    it->second.quantity -= t.quantity;
    it->second.costCents -= cost;
    if (it->second.quantity <= 0) from.positions.erase(it);
    BookPosition& p = to.positions[t.code];
    // An empty code marks an entry that the index operator has just created; its counts start at
    // zero so that the additions below serve new and existing positions alike.
    if (p.code.empty()) {
      p = moved;
      p.quantity = p.available = p.costCents = 0;
    }
    p.quantity += t.quantity;
    p.available += t.quantity;
    p.costCents += cost;
    t.state = BookTransfer::Settled;
  }
}

// Fills resting orders whose price has been reached. It runs before each handler and again after a
// new order, so fills happen on requests, not in the background.
void TradeGatewayBook::match(BookAccount& book) {
  for (BookOrder& o : book.orders) {
    // Margin orders are passed over and stay resting until cancelled; their quota or shares were
    // already booked when they were placed.
    if (o.state != BookOrder::Resting || o.marginKind != 0) continue;
    auto q = quote(o.code);
    if (!q || q->last <= 0) continue;
    // A buy fills once the last price is at or below its limit, a sale once it is at or above: a
    // buy at 10.00 fills at 9.98 but not at 10.01.
    const bool reached = o.side == 0 ? q->last <= o.price : q->last >= o.price;
    if (!reached) continue;
    o.state = BookOrder::Filled;
    o.dealDate = dateOf(now());
    o.dealTime = timeOf(now());
    // The fill is settled at the order's price, which makes it the same amount that answerOrder
    // froze.
    const int64_t cents = tgb::amountCents(o.price, o.decimals, o.quantity);
    BookPosition& p = book.positions[o.code];
    if (o.side == 0) {
      // The frozen amount is released and the same sum is spent, so the available money does not
      // change at the fill; it already fell when the order was placed.
      book.frozenCents -= cents;
      book.moneyCents -= cents;
      p.code = o.code;
      p.name = o.name;
      p.shareholder = o.shareholder;
      p.accountType = o.accountType;
      p.quantity += o.quantity;
      p.available += o.quantity;
      p.costCents += cents;
    } else {
      book.moneyCents += cents;
      // The cost falls in proportion to the quantity held before the sale, so the old quantity is
      // kept first: 500 of 2000 shares remove a quarter of the cost. available is left alone
      // because the order had already taken its shares out.
      const int64_t before = p.quantity;
      p.quantity -= o.quantity;
      if (before > 0) p.costCents -= p.costCents * o.quantity / before;
      if (p.quantity <= 0) book.positions.erase(o.code);
    }
  }
}

// The entry of both routes. The lock is held for the whole request, so handlers see and change a
// consistent pair of books; they must not take it again.
Fields TradeGatewayBook::answer(int function, const Fields& params, const GatewayAccount& gatewayAccount,
                                bool credit) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!handlers(credit).count(function)) return refusalFields(function, "-1", "不支持的功能号");
  // The book is chosen here once, and handlers shared by both tables work on c.book without
  // knowing which kind it is.
  BookAccount& book = bookOf(credit ? creditKey(gatewayAccount.account) : gatewayAccount.account);
  // Matching comes before the handler: an order whose price has since been reached shows as
  // filled, and a cancellation that comes too late is refused.
  match(book);
  if (credit) settleTransfers(book, bookOf(gatewayAccount.account));
  Call call{{function, params}, gatewayAccount, book};
  return answerFromTable(*this, handlers(credit), call);
}

// The account must belong to the login and to the security's market. The pointer leads into the
// call's own account, so it must not be kept after the request.
const Shareholder* TradeGatewayBook::shareholderFor(const Call& c, const std::string& account, const std::string& code) {
  for (const Shareholder& s : c.account.shareholders)
    if (s.account == account && s.market == accountTypeOf(code)) return &s;
  return nullptr;
}

// Cuts one page out of the full list: 1206 is the first record and 1277 the number wanted; a value
// that does not parse counts as 0.
Fields TradeGatewayBook::page(const Call& c, const std::vector<Fields>& all) {
  const size_t first = static_cast<size_t>(parseCount(c.param("1206")).value_or(0));
  // A count of 0 asks for every record from the first (pageAnswer reads it so).
  const size_t count = static_cast<size_t>(parseCount(c.param("1277")).value_or(0));
  return pageAnswer(c.function, all, first, count);
}

// The checks shared by ordinary and margin orders. The caller sets terms.code; quote, holder and
// price are filled in on the way, and terms may be used in full only when no refusal comes back.
std::optional<Fields> TradeGatewayBook::checkOrder(const Call& c, OrderTerms& terms) const {
  auto q = quote(terms.code);
  if (!q) return refusalFields(c.function, "-40", "证券代码不存在");
  terms.quote = *q;
  terms.holder = shareholderFor(c, c.param("1019"), terms.code);
  if (!terms.holder) return refusalFields(c.function, "-45", "股东账号与证券市场不符");
  // The quote has to be known first, since it gives the decimals the price text is read with.
  auto price = parsePrice(c.param("1041"), q->decimals);
  if (!price || *price <= 0) return refusalFields(c.function, "-42", "委托价格不正确");
  // Both limits are themselves allowed prices.
  if (*price > q->limitUp || *price < q->limitDown) return refusalFields(c.function, "-42", "委托价格超出涨跌停限制");
  terms.price = *price;
  return std::nullopt;
}

// Builds the order without booking it; freezing and storing are the caller's part. Call it after
// the last check, because it uses up an entrust number. The counter serves orders, repayments and
// transfers of all accounts, so one number does not stand for two of them.
BookOrder TradeGatewayBook::newOrder(const OrderTerms& terms, int side, int64_t quantity) {
  BookOrder o;
  o.entrustNumber = std::to_string(nextEntrust_++);
  o.code = terms.code;
  o.name = terms.quote.name;
  o.shareholder = terms.holder->account;
  o.accountType = terms.holder->market;
  o.side = side;
  o.price = terms.price;
  o.decimals = terms.quote.decimals;
  o.quantity = quantity;
  o.date = dateOf(now());
  o.time = timeOf(now());
  return o;
}

// Answers with one record of prices and five levels on each side, buying levels first. Price tags
// must be written with the security's own decimals, which 3801 states outside the record.
Fields TradeGatewayBook::answerQuote(Call& c) {
  const std::string code = c.param("1036");
  auto q = quote(code);
  if (!q) return refusalFields(c.function, "-40", "证券代码不存在");
  Fields r = {{"1036", code},
              {"1037", q->name},
              {"1181", tgb::priceText(q->last, q->decimals)},
              {"1178", tgb::priceText(q->prevClose, q->decimals)},
              {"1172", tgb::priceText(q->limitUp, q->decimals)},
              {"1173", tgb::priceText(q->limitDown, q->decimals)},
              {"1021", accountTypeOf(code)}};
  // The tags of the levels are listed because they do not run on evenly: the third buying price is
  // 1158 and the fourth 1160.
  static const char* bidPrice[5] = {"1156", "1157", "1158", "1160", "1161"};
  static const char* bidVolume[5] = {"1151", "1152", "1153", "1154", "1155"};
  static const char* askPrice[5] = {"1167", "1168", "1169", "1170", "1171"};
  static const char* askVolume[5] = {"1162", "1163", "1164", "1165", "1166"};
  for (int i = 0; i < 5; ++i) {
    r.emplace_back(bidPrice[i], tgb::priceText(q->bids[i].first, q->decimals));
    r.emplace_back(bidVolume[i], std::to_string(q->bids[i].second));
  }
  for (int i = 0; i < 5; ++i) {
    r.emplace_back(askPrice[i], tgb::priceText(q->asks[i].first, q->decimals));
    r.emplace_back(askVolume[i], std::to_string(q->asks[i].second));
  }
  Fields rest;
  appendList(rest, {r});
  rest.emplace_back("3801", std::to_string(q->decimals));
  return answerFields(c.function, rest);
}

// An empty currency gives renminbi and the foreign accounts; "0" gives renminbi alone, and another
// code just that foreign account.
Fields TradeGatewayBook::answerCapital(Call& c) {
  const std::string currency = c.param("1028");
  std::vector<Fields> records;
  // The renminbi account is the main cash account (1415 "1"), the foreign ones are not.
  if (currency.empty() || currency == "0") {
    Fields r = renminbiCapital(c.book);
    r.emplace_back("1415", "1");
    records.push_back(std::move(r));
  }
  for (Fields& r : foreignCapital(c.book, currency)) {
    r.emplace_back("1415", "0");
    records.push_back(std::move(r));
  }
  Fields rest;
  appendList(rest, records, records.size());
  return answerFields(c.function, rest);
}

Fields TradeGatewayBook::answerCreditCapital(Call& c) {
  const std::vector<Fields> records = creditCapital(c.book, c.param("1028"));
  Fields rest;
  appendList(rest, records, records.size());
  return answerFields(c.function, rest);
}

// The largest quantity an order could have: for a sale the available shares, odd ones included,
// and for a buy the whole lots the free money pays for.
Fields TradeGatewayBook::answerMaxQuantity(Call& c) {
  const std::string code = c.param("1036");
  int64_t amount = 0;
  if (c.param("1026") == "1") {
    auto it = c.book.positions.find(code);
    if (it != c.book.positions.end()) amount = it->second.available;
  } else {
    auto q = quote(code);
    if (!q) return refusalFields(c.function, "-40", "证券代码不存在");
    auto price = parsePrice(c.param("1041"), q->decimals);
    if (!price || *price <= 0) return refusalFields(c.function, "-42", "委托价格不正确");
    // Counting in lots keeps the answer a multiple of 100: at 12.34 a lot is 123400 fen, so
    // 50000000 fen buy 405 lots, or 40500 shares. The test for zero guards the division when a
    // tiny price rounds a lot down to nothing.
    const int64_t lotCents = tgb::amountCents(*price, q->decimals, 100);
    if (lotCents > 0) amount = (c.book.moneyCents - c.book.frozenCents) / lotCents * 100;
  }
  return recordAnswer(c.function, {{"1061", std::to_string(amount)}});
}

// Places an order of an ordinary or a credit login. The refusals come in a fixed order, and
// freezing, storing and matching follow the last of them.
Fields TradeGatewayBook::answerOrder(Call& c) {
  BookAccount& book = c.book;
  const int function = c.function;
  if (function == 12134)
    for (const char* flag : {"1396", "1515"})
      if (c.param(flag) != "0" && c.param(flag) != "1")
        return refusalFields(function, "-47", std::string("委托标志") + flag + "不正确");
  // Only "0" and "1" are accepted, so a missing or unknown side is refused and not taken for a
  // buy.
  const int side = c.param("1026") == "1" ? 1 : c.param("1026") == "0" ? 0 : -1;
  if (side < 0) return refusalFields(function, "-46", "买卖方向不正确");
  OrderTerms terms;
  terms.code = c.param("1036");
  if (auto refusal = checkOrder(c, terms)) return *refusal;
  const std::string& code = terms.code;
  auto quantity = parseCount(c.param("1040"));
  auto held = book.positions.find(code);
  const int64_t available = held == book.positions.end() ? 0 : held->second.available;
  // Odd shares can be sold just by selling everything available: with 1250 available, 1200 and
  // 1250 pass but 1150 shares and 50 odd ones do not.
  const bool wholeLots = quantity && *quantity > 0 && *quantity % 100 == 0;
  if (!quantity || *quantity <= 0 || (!wholeLots && !(side == 1 && *quantity == available)))
    return refusalFields(function, "-41", "委托数量必须为100股的整数倍");
  const int64_t cents = tgb::amountCents(terms.price, terms.quote.decimals, *quantity);
  if (side == 0 && cents > book.moneyCents - book.frozenCents) return refusalFields(function, "-43", "可用资金不足");
  // This also guarantees that held points to a position when the sale lowers its available count:
  // without a position available is 0, and any positive quantity stops here.
  if (side == 1 && *quantity > available) return refusalFields(function, "-44", "可用股份不足");
  // Not a refusal but a normal reply with an empty entrust number and a message. Nothing is
  // booked; the same order sent again with 1515 as "1" goes through.
  if (side == 0 && suitability_.count(code) && c.param("1515") != "1")
    return recordAnswer(function, {{"1042", ""}, {"1208", kSuitabilityMessage}});
  BookOrder o = newOrder(terms, side, *quantity);
  // Must come before match, which releases the frozen money on a fill and counts on the sold
  // shares being gone from available.
  if (side == 0) book.frozenCents += cents;
  else held->second.available -= *quantity;
  book.orders.push_back(o);
  // A fill may erase the position, so held must not be used after this call. The number is
  // returned from the local copy of the order, which stays resting even if the stored one is
  // filled.
  match(book);
  return recordAnswer(function, {{"1042", o.entrustNumber}});
}

// How much of each margin business is possible (1462) and what is owed for it (1568). The unit
// depends on the kind: money for a cash repayment, shares for the others in 1462, and in 1568
// money or shares by the debt concerned.
Fields TradeGatewayBook::answerMarginQuantity(Call& c) {
  BookAccount& book = c.book;
  const std::string kind = c.param("1026");
  if (kind.size() != 1 || kind[0] < '1' || kind[0] > '8') return refusalFields(c.function, "-48", "暂不支持该业务");
  const std::string code = c.param("1036");
  if (kind == "5")
    return recordAnswer(c.function, {{"1462", tgb::centsText(book.moneyCents - book.frozenCents)},
                                     {"1568", tgb::centsText(book.financingUsedCents)}});
  // These three need no price, so they also answer for a security without a quote. Kind 7 reads
  // the ordinary account, the other two the credit account.
  if (kind == "6" || kind == "7" || kind == "8") {
    const BookAccount& source = kind == "7" ? bookOf(c.account.account) : book;
    auto it = source.positions.find(code);
    int64_t amount = it == source.positions.end() ? 0 : it->second.available;
    // The entry is looked for first, because the index operator alone would add a zero debt to the
    // book on a mere query.
    const int64_t owed = book.shortDebt.count(code) ? book.shortDebt[code] : 0;
    // No more can be returned than is owed: 1250 available against a debt of 300 gives 300.
    if (kind == "6") amount = std::min(amount, owed);
    return recordAnswer(c.function, {{"1462", std::to_string(amount)}, {"1568", std::to_string(kind == "6" ? owed : 0)}});
  }
  auto q = quote(code);
  if (!q) return refusalFields(c.function, "-40", "证券代码不存在");
  int64_t amount = 0;
  std::string owed = "0";
  if (kind == "1" || kind == "4") {
    auto price = parsePrice(c.param("1041"), q->decimals);
    if (!price || *price <= 0) return refusalFields(c.function, "-42", "委托价格不正确");
    const int64_t lotCents = tgb::amountCents(*price, q->decimals, 100);
    // Kind 1 is paid from the unused financing quota, kind 4 from the account's free cash. With
    // 200,000.00 of quota unused at 10.00 a share, kind 1 gives 20000 shares.
    const int64_t money =
        kind == "1" ? book.financingLimitCents - book.financingUsedCents : book.moneyCents - book.frozenCents;
    if (lotCents > 0) amount = money / lotCents * 100;
    if (kind == "4") owed = std::to_string(book.shortDebt.count(code) ? book.shortDebt[code] : 0);
  } else if (kind == "2") {
    if (auto it = book.lendable.find(code); it != book.lendable.end()) amount = it->second;
  } else {
    if (auto it = book.positions.find(code); it != book.positions.end()) amount = it->second.available;
    owed = tgb::centsText(book.financingUsedCents);
  }
  return recordAnswer(c.function, {{"1462", std::to_string(amount)}, {"1568", owed}});
}

// Repayments take effect at once and leave no order behind. Their entrust number is therefore
// unknown to answerCancel, which refuses it.
Fields TradeGatewayBook::answerRepayment(Call& c) {
  BookAccount& book = c.book;
  const int function = c.function;
  if (c.param("1026") == "5") {
    // A cash repayment: the amount travels as the price.
    const auto cents = parsePrice(c.param("1041"), 2);
    if (!cents || *cents <= 0) return refusalFields(function, "-54", "还款金额不正确");
    if (*cents > book.financingUsedCents) return refusalFields(function, "-55", "还款金额超过融资负债");
    // Money frozen for resting buys cannot be used, or those orders could no longer be paid when
    // they fill.
    if (*cents > book.moneyCents - book.frozenCents) return refusalFields(function, "-43", "可用资金不足");
    book.moneyCents -= *cents;
    book.financingUsedCents -= *cents;
    return recordAnswer(function, {{"1042", std::to_string(nextEntrust_++)}});
  }
  const std::string code = c.param("1036");
  auto quantity = parseCount(c.param("1040"));
  auto held = book.positions.find(code);
  const int64_t available = held == book.positions.end() ? 0 : held->second.available;
  const int64_t owed = book.shortDebt.count(code) ? book.shortDebt[code] : 0;
  if (!quantity || *quantity <= 0) return refusalFields(function, "-41", "还券数量不正确");
  if (*quantity > owed) return refusalFields(function, "-56", "还券数量超过融券负债");
  // Together with the check for a positive quantity this ensures that held is a real position
  // before it is changed and perhaps erased.
  if (*quantity > available) return refusalFields(function, "-44", "可用股份不足");
  held->second.available -= *quantity;
  held->second.quantity -= *quantity;
  if (held->second.quantity <= 0) book.positions.erase(held);
  book.shortDebt[code] -= *quantity;
  return recordAnswer(function, {{"1042", std::to_string(nextEntrust_++)}});
}

// Kinds 1 to 4 become orders that stay resting, and 5 and 6 go to answerRepayment. Each kind is
// checked against its own resource: quota, lendable shares, available shares or free cash.
Fields TradeGatewayBook::answerMarginTrade(Call& c) {
  BookAccount& book = c.book;
  const int function = c.function;
  const std::string kind = c.param("1026");
  if (kind == "5" || kind == "6") return answerRepayment(c);
  if (kind != "1" && kind != "2" && kind != "3" && kind != "4") return refusalFields(function, "-48", "暂不支持该业务");
  OrderTerms terms;
  terms.code = c.param("1036");
  if (auto refusal = checkOrder(c, terms)) return *refusal;
  const std::string& code = terms.code;
  auto quantity = parseCount(c.param("1040"));
  // Whole lots without the exception for odd remainders that answerOrder makes.
  if (!quantity || *quantity <= 0 || *quantity % 100 != 0)
    return refusalFields(function, "-41", "委托数量必须为100股的整数倍");
  const int64_t cents = tgb::amountCents(terms.price, terms.quote.decimals, *quantity);
  if (kind == "1" && cents > book.financingLimitCents - book.financingUsedCents)
    return refusalFields(function, "-49", "融资额度不足");
  const int64_t lendable = book.lendable.count(code) ? book.lendable[code] : 0;
  if (kind == "2" && *quantity > lendable) return refusalFields(function, "-50", "可融券数量不足");
  auto held = book.positions.find(code);
  const int64_t available = held == book.positions.end() ? 0 : held->second.available;
  if (kind == "3" && *quantity > available) return refusalFields(function, "-44", "可用股份不足");
  if (kind == "4" && cents > book.moneyCents - book.frozenCents) return refusalFields(function, "-43", "可用资金不足");
  // Kinds 1 and 4 are buys, 2 and 3 sales. answerCancel relies on this side to give back what
  // kinds 3 and 4 took.
  BookOrder o = newOrder(terms, kind == "1" || kind == "4" ? 0 : 1, *quantity);
  // A value other than zero keeps match away from the order and tells answerCancel which booking
  // to undo, so it has to be set before the order is stored.
  o.marginKind = kind[0] - '0';
  if (kind == "1") {
    // Quota and lent shares are booked as used when the order is placed, without waiting for a
    // fill.
    book.financingUsedCents += cents;
  } else if (kind == "2") {
    book.lendable[code] -= *quantity;
    book.shortDebt[code] += *quantity;
  } else if (kind == "3") {
    held->second.available -= *quantity;
  } else {
    book.frozenCents += cents;
  }
  book.orders.push_back(o);
  return recordAnswer(function, {{"1042", o.entrustNumber}});
}

Fields TradeGatewayBook::answerBalanceSheet(Call& c) {
  // The balance sheet: assets, the two debts, the maintenance ratio and the unused quota.
  const BookAccount& book = c.book;
  Fields capital = renminbiCapital(book);
  int64_t shortCents = 0;
  // Debts in shares are valued at the last price; a security without a quote adds nothing to the
  // debt.
  for (const auto& [code, owed] : book.shortDebt)
    if (auto q = quote(code); q && owed > 0) shortCents += tgb::amountCents(q->last, q->decimals, owed);
  const int64_t total = book.moneyCents;
  int64_t assets = total;
  // The total is read back from the capital record, so the ratio rests on the same figure the
  // client sees in 1087.
  for (const auto& [tag, value] : capital)
    if (tag == "1087") assets = parsePrice(value, 2).value_or(total);
  const int64_t debts = book.financingUsedCents + shortCents;
  Fields r = capital;
  r.emplace_back("1568", tgb::centsText(book.financingUsedCents));
  r.emplace_back("1569", tgb::centsText(shortCents));
  // Scaling by 10000 lets the money format print a percentage with two decimals: assets of
  // 400,000.00 against debts of 200,000.00 give 20000, shown as "200.00%". Without debts there is
  // nothing to divide by, and the text is "--".
  r.emplace_back("1570", debts > 0 ? tgb::centsText(assets * 10000 / debts) + "%" : "--");
  r.emplace_back("1571", tgb::centsText(book.financingLimitCents - book.financingUsedCents));
  return recordAnswer(c.function, std::move(r));
}

Fields TradeGatewayBook::answerTransferable(Call& c) {
  const std::string type = c.param("1552");
  if (type != "0" && type != "1") return refusalFields(c.function, "-57", "划转类型不正确");
  // Type "0" lists what can go in from the ordinary account, "1" what can come out of the credit
  // account; the type also picks the form of the records.
  const BookAccount& source = type == "0" ? bookOf(c.account.account) : c.book;
  return page(c, positionRecords(source, "", c.param("1036"), type == "1"));
}

// Submits a collateral transfer. Shares are only reserved now; settleTransfers moves them on a
// later day, and answerCancelTransfer frees them until then.
Fields TradeGatewayBook::answerTransfer(Call& c) {
  const int function = c.function;
  const std::string direction = c.param("1026");
  if (direction != "1" && direction != "2") return refusalFields(function, "-57", "划转方向不正确");
  const std::string code = c.param("1036");
  const Shareholder* holder = shareholderFor(c, c.param("1019"), code);
  if (!holder) return refusalFields(function, "-45", "股东账号与证券市场不符");
  // The ordinary shareholder account may be left out, but one that is given has to fit the
  // customer and the market.
  if (!c.param("1661").empty() && !shareholderFor(c, c.param("1661"), code))
    return refusalFields(function, "-58", "普通股东账号与证券市场不符");
  BookAccount& source = direction == "1" ? bookOf(c.account.account) : c.book;
  auto quantity = parseCount(c.param("1040"));
  auto held = source.positions.find(code);
  const int64_t available = held == source.positions.end() ? 0 : held->second.available;
  if (!quantity || *quantity <= 0) return refusalFields(function, "-41", "划转数量不正确");
  if (*quantity > available) return refusalFields(function, "-44", "可划转数量不足");
  // Only the available count falls. The shares cannot be sold or transferred twice, yet still
  // belong to the source and its value.
  held->second.available -= *quantity;
  BookTransfer t;
  t.entrustNumber = std::to_string(nextEntrust_++);
  t.code = code;
  t.name = held->second.name;
  if (auto q = quote(code)) t.name = q->name;
  t.shareholder = holder->account;
  t.accountType = holder->market;
  t.ordinaryShareholder = c.param("1661");
  t.direction = direction == "1" ? 1 : 2;
  t.quantity = *quantity;
  t.date = dateOf(now());
  t.time = timeOf(now());
  // Stored in the credit book for both directions, which is where settling, listing and cancelling
  // look for it.
  c.book.transfers.push_back(t);
  return recordAnswer(function, {{"1042", t.entrustNumber}, {"1208", "划转委托已提交"}});
}

Fields TradeGatewayBook::answerTransfers(Call& c) {
  const bool cancellable = c.param("1214") == "1";
  const std::string today = dateOf(now());
  std::vector<Fields> all;
  for (const BookTransfer& t : c.book.transfers) {
    // The list covers today's transfers; 1214 as "1" narrows it to those that can still be
    // cancelled.
    if (t.date != today || (cancellable && t.state != BookTransfer::Resting)) continue;
    const char* status = t.state == BookTransfer::Resting ? "已报" : t.state == BookTransfer::Settled ? "已成" : "已撤";
    all.push_back({{"1038", t.date}, {"1039", t.time}, {"1042", t.entrustNumber}, {"1036", t.code},
                   {"1037", t.name}, {"1026", std::to_string(t.direction)},
                   {"1025", t.direction == 1 ? "担保品转入" : "担保品转出"}, {"1040", std::to_string(t.quantity)},
                   {"1043", status}, {"1019", t.shareholder}, {"1021", t.accountType}, {"1003", t.accountType},
                   {"1800", "DBP" + t.entrustNumber}});
  }
  return page(c, all);
}

Fields TradeGatewayBook::answerCancelTransfer(Call& c) {
  const std::string number = c.param("1042");
  for (BookTransfer& t : c.book.transfers) {
    if (t.entrustNumber != number) continue;
    // The number was found but the transfer is settled or already cancelled; leaving the loop
    // leads to the same refusal as an unknown number. This keeps a second cancellation from
    // returning the shares twice.
    if (t.state != BookTransfer::Resting) break;
    t.state = BookTransfer::Cancelled;
    // The shares go back to the account they were reserved in, the same choice answerTransfer made
    // by direction.
    BookAccount& source = t.direction == 1 ? bookOf(c.account.account) : c.book;
    if (auto it = source.positions.find(t.code); it != source.positions.end()) it->second.available += t.quantity;
    return recordAnswer(c.function, {{"1042", number}, {"1208", "撤单请求已提交"}});
  }
  return refusalFields(c.function, "-51", "该委托不可撤单");
}

// Ten list functions over the credit book. Two take a range of days, the other order and deal
// lists cover today, and the debts and target lists do not depend on a day.
Fields TradeGatewayBook::answerCreditLists(Call& c) {
  const int function = c.function;
  const BookAccount& book = c.book;
  const bool dated = function == 12144 || function == 12146;
  const std::string today = dateOf(now());
  const std::string begin = dated ? c.param("1022") : today;
  const std::string end = dated ? c.param("1023") : today;
  if (dated && (!tgb::isDay(begin) || !tgb::isDay(end))) return refusalFields(function, "-53", "查询日期不正确");
  if (begin > end) return refusalFields(function, "-52", "开始日期不能大于结束日期");
  const std::string code = c.param("1036");
  std::vector<Fields> all;
  // The name comes from the current quote, since the debt and lending tables hold just codes and
  // amounts; it is empty without a quote.
  auto named = [&](const std::string& s) { auto q = quote(s); return q ? q->name : std::string(); };
  if (function == 12138 || function == 12144) {
    for (const BookOrder& o : book.orders)
      if (o.date >= begin && o.date <= end) all.push_back(tgb::orderRecord(o));
  } else if (function == 12142 || function == 12146) {
    for (const BookOrder& o : book.orders)
      if (o.state == BookOrder::Filled && o.dealDate >= begin && o.dealDate <= end) all.push_back(tgb::dealRecord(o));
  } else if (function == 12126) {
    // The financing debts: the financing buys not cancelled.
    for (const BookOrder& o : book.orders)
      if (o.marginKind == 1 && o.state != BookOrder::Cancelled)
        all.push_back({{"1038", o.date}, {"1042", o.entrustNumber}, {"1036", o.code}, {"1037", o.name},
                       {"1040", std::to_string(o.quantity)}, {"1041", tgb::priceText(o.price, o.decimals)},
                       {"1568", tgb::centsText(tgb::amountCents(o.price, o.decimals, o.quantity))},
                       {"1019", o.shareholder}});
  } else if (function == 12028) {
    for (const auto& [s, owed] : book.shortDebt)
      if (owed > 0)
        all.push_back({{"1036", s}, {"1037", named(s)}, {"1569", std::to_string(owed)}, {"1040", std::to_string(owed)}});
  } else {
    // Targets and lending sources: the securities the broker lends or finances.
    for (const auto& [s, lendable] : book.lendable) {
      // The code filter applies to these target lists alone; the order, deal and debt lists above
      // ignore 1036.
      if (!code.empty() && s != code) continue;
      Fields r = {{"1036", s}, {"1037", named(s)}, {"1021", accountTypeOf(s)}};
      // The lendable amount is sent for the two functions about lending sources; the others get
      // the securities with their rate.
      if (function == 12154 || function == 12254) r.emplace_back("1061", std::to_string(lendable));
      r.emplace_back("1546", function == 12152 ? "0.70" : "0.50");
      all.push_back(std::move(r));
    }
  }
  return page(c, all);
}

// Resting orders of whatever day, unlike 11132, which also requires today's date.
Fields TradeGatewayBook::answerRestingMargin(Call& c) {
  std::vector<Fields> all;
  for (const BookOrder& o : c.book.orders)
    if (o.state == BookOrder::Resting) all.push_back(tgb::orderRecord(o));
  return page(c, all);
}

// Cancels a resting order and returns exactly what placing it took. Only book.orders is searched,
// so the seeded history cannot be cancelled.
Fields TradeGatewayBook::answerCancel(Call& c) {
  BookAccount& book = c.book;
  const std::string number = c.param("1042");
  for (BookOrder& o : book.orders) {
    if (o.entrustNumber != number) continue;
    // Filled and cancelled orders are refused like unknown numbers, so nothing is given back
    // twice.
    if (o.state != BookOrder::Resting) break;
    o.state = BookOrder::Cancelled;
    // Kinds 1 and 2 undo the quota and the share loan. Kinds 3 and 4 fall through to the branches
    // by side, because they reserved shares or cash just as ordinary orders do.
    if (o.marginKind == 1) {
      book.financingUsedCents -= tgb::amountCents(o.price, o.decimals, o.quantity);
    } else if (o.marginKind == 2) {
      book.lendable[o.code] += o.quantity;
      book.shortDebt[o.code] -= o.quantity;
    } else if (o.side == 0) {
      book.frozenCents -= tgb::amountCents(o.price, o.decimals, o.quantity);
    } else if (auto it = book.positions.find(o.code); it != book.positions.end()) {
      it->second.available += o.quantity;
    }
    return recordAnswer(c.function, {{"1042", number}, {"1208", "撤单请求已提交"}});
  }
  return refusalFields(c.function, "-51", "该委托不可撤单");
}

Fields TradeGatewayBook::answerPositions(Call& c) {
  // Only 12130 gets the credit form of records without a quote; 11146 keeps the cash form even
  // when it reads the credit book.
  return page(c, positionRecords(c.book, c.param("1019"), c.param("1036"), c.function == 12130));
}

// The cash account's order, deal and allotment lists. 11136, 11142 and 11148 take their days from
// the request, the others cover today.
Fields TradeGatewayBook::answerOrderLists(Call& c) {
  const int function = c.function;
  const BookAccount& book = c.book;
  const bool dated = function == 11136 || function == 11142 || function == 11148;
  const std::string today = dateOf(now());
  const std::string begin = dated ? c.param("1022") : today;
  const std::string end = dated ? c.param("1023") : today;
  if (!tgb::isDay(begin) || !tgb::isDay(end)) return refusalFields(function, "-53", "查询日期不正确");
  if (begin > end) return refusalFields(function, "-52", "开始日期不能大于结束日期");
  // Both ends are included, so equal begin and end dates ask for a single day.
  auto inRange = [&](const std::string& day) { return day >= begin && day <= end; };
  std::vector<Fields> all;
  if (function == 11148) {
    for (const BookAllotment& a : book.allotments)
      if (inRange(a.date))
        all.push_back({{"1045", a.date}, {"1036", a.code}, {"1037", a.name}, {"1057", a.firstNumber},
                       {"1058", std::to_string(a.count)}});
  } else {
    // The seeded history is read before the orders placed since, which keeps the list in the order
    // they were entered.
    for (const auto* orders : {&book.history, &book.orders})
      for (const BookOrder& o : *orders) {
        // Deals are selected by the day of the fill, orders by the day they were entered, so an
        // order filled on a later day appears under different dates in the two lists.
        if (function == 11140 || function == 11142) {
          if (o.state == BookOrder::Filled && inRange(o.dealDate)) all.push_back(tgb::dealRecord(o));
        } else if (inRange(o.date) && (function != 11132 || o.state == BookOrder::Resting)) {
          all.push_back(tgb::orderRecord(o));
        }
      }
  }
  return page(c, all);
}

}  // namespace quillon::tradegateway
