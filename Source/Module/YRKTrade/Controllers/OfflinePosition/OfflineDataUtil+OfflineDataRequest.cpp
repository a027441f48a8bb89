// The book's synchronisation from position lists and today's deals, and its profit arithmetic.

#include <cmath>
#include <cstdlib>

#include "CMLogMessage.h"
#include "CommonFormatFunc.h"
#include "DLDataManagement.h"
#include "Foundation/NumberText.h"
#include "Foundation/Text.h"
#include "NSDate+Convenience.h"
#include "OfflineDataUtil.h"
#include "OfflineFigures.h"
#include "TradeAccountModels.h"
#include "MRDPackageData2955.h"
#include "YRKMarketCommonUtil.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKStockListItem.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace offline_data_request {

// The figures are worked out in float and go back to text through f2, so each stored amount is
// rounded to two decimals before it is read again.
float num(const std::string& text) { return offline_figures::figure(text); }
// Cuts the fraction off toward zero: "100.9" gives 100.
int64_t whole(const std::string& text) { return static_cast<int64_t>(num(text)); }
std::string f2(double v) { return offline_figures::fixed(v, 2); }
// An absent field reads as an empty text, so callers test empty() to learn whether the row carried
// it.
std::string tag(const fnd::Value& row, const char* key) { return row[key].isNil() ? std::string() : row[key].stringValue(); }

bool oneOf(const std::string& v, std::initializer_list<const char*> set) {
  for (const char* s : set)
    if (v == s) return true;
  return false;
}


}  // namespace offline_data_request

namespace odr = offline_data_request;

// Brings a code to its market-prefixed form, the form holdings are stored and looked up under. The
// Shenzhen test covers both t and x before the Shanghai one, so it wins if the two disagree. HKEX
// and US are told by x alone, and the code's first digit decides only when neither argument names
// a market.
std::string OfflineDataUtil::getMarketCode(const std::string& code, const std::string& t, const std::string& x) {
  auto prefixed = [&code](const char* p) {
    // A prefix found in the code is not added again: "SZ000001" stays as it is, "000001" becomes
    // "SZ000001".
    return code.find(p) != std::string::npos ? code : std::string(p) + code;
  };
  if (odr::oneOf(t, {"2", "4", "6", "8", "9", "10"}) || odr::oneOf(x, {"深圳交易所", "SZA", "SZB", "SZ-B", "SZ"}))
    return prefixed("SZ");
  if (odr::oneOf(t, {"3", "5", "7"}) || odr::oneOf(x, {"上海交易所", "SHA", "SHB", "SH-B", "SH"})) return prefixed("SH");
  if (x == "HKEX") return prefixed("HK");
  if (x == "US") return prefixed("NS");
  if (code.empty()) return code;
  // "600000" becomes "SH600000" and "300001" becomes "SZ300001"; a code starting with 4, 7, 8 or a
  // letter is returned unchanged.
  switch (code[0]) {
    case '5': case '6': case '9': return "SH" + code;
    case '0': case '1': case '2': case '3': return "SZ" + code;
    default: return code;
  }
}

// The code must already carry its market prefix. The result is the object in the record's list,
// not a copy, so a change to it changes that holding; null when no account or no holding matches.
std::shared_ptr<OfflineDataItemElement> OfflineDataUtil::getOfflineStockDealElementWithAccountName(
    const std::string& accountName, const std::string& securityName, const std::string& code) const {
  if (auto record = accountInfoWithAccountName(accountName, securityName))
    for (const auto& e : record->listArray)
      if (e && e->code == code) return e;
  return nullptr;
}

void OfflineDataUtil::savePositToLocalWithArray(const fnd::Value& rows, const std::string& accountName,
                                                const std::string& securityName) {
  sharedOfflineDataUtil().savePositToLocal(rows, accountName, securityName);
}

// Builds a new holding list from the broker's rows, carrying over what the rows do not give
// (recorded deals, last close) from the old holdings. It also stores the gaps between the broker's
// figures and the book's own arithmetic, which calculateOfflinePosition adds back at later prices.
void OfflineDataUtil::savePositToLocal(const fnd::Value& rows, const std::string& accountName,
                                       const std::string& securityName) {
  // Stays 1 only while each row matches an old holding in position and alive position. It is
  // stored as positionStatus, where 0 lets doRequestTodayDealWithAccountName ask for the deals.
  int64_t unchanged = 1;
  std::string sum = "0";
  OfflineElementList holdings;
  for (const fnd::Value& row : rows.copy().items()) {
    if (!row.isDictionary()) continue;
    auto e = std::make_shared<OfflineDataItemElement>();
    e->name = odr::tag(row, "1037");
    e->code = getMarketCode(odr::tag(row, "1036"), odr::tag(row, "1021"), odr::tag(row, "1004"));
    e->costPrice = odr::tag(row, "1062");
    auto old = getOfflineStockDealElementWithAccountName(accountName, securityName, e->code);
    if (!old || old->position != odr::tag(row, "1060") || old->alivePosition != odr::tag(row, "1061")) unchanged = 0;
    if (old)
      for (const auto& deal : old->dealListArray) e->dealListArray.push_back(deal);
    const std::string held1461 = odr::tag(row, "1461");
    // Field 1461 takes precedence when the row has it; 1060 is the fallback.
    e->position = !held1461.empty() ? held1461 : odr::tag(row, "1060");
    if (old && !old->lastClosePrice.empty()) e->lastClosePrice = old->lastClosePrice;
    e->alivePosition = odr::tag(row, "1061");
    e->currentPrice = odr::tag(row, "1181");
    e->profit = odr::tag(row, "1064");
    e->profitPercentage = odr::tag(row, "1320");
    e->marketPrice = odr::tag(row, "1065");
    // The part of the broker's profit that price and cost do not explain. With price 10.50, cost
    // 10.00, 100 shares and a reported profit of 45, it is 45 - 50 = -5.00; at a later price of
    // 11.00 the profit becomes 100 - 5 = 95.
    e->profitDValue = odr::f2(odr::num(e->profit) -
                              (odr::num(e->currentPrice) - odr::num(e->costPrice)) * odr::num(e->position));
    sum = odr::f2(odr::num(sum) + odr::num(e->marketPrice));
    holdings.push_back(e);
  }
  // These gaps are taken from the totals the record holds now, so this must run before the
  // recalculation below overwrites them. Assets of 10000 with holdings worth 6000 and 3900
  // available leave a totalAssertDValue of 100.00.
  if (auto r = accountInfoWithAccountName(accountName, securityName)) {
    r->positionStatus = unchanged;
    r->totalMarketPriceDValue = odr::f2(odr::num(r->totalMarketPrice) - odr::num(sum));
    r->totalAssertDValue = odr::f2(odr::num(r->totalAssert) - odr::num(sum) - odr::num(r->avaliblePrice));
  }
  synchronousOfflinePositionList(holdings, accountName, securityName);
}

// Takes a position list only when it is complete, since it replaces all holdings: a page that
// starts later, or 20 rows out of 35, is refused. True means the positions were handed to the
// book; today's deals, if asked for, arrive later.
bool OfflineDataUtil::feedTradeAccountPositions(int32_t start, const fnd::Value& rows, int64_t totalCount) {
  if (start != 0 || !rows.isArray() || int64_t(rows.count()) < totalCount) return false;
  auto account = DLDataManagement::sharedDLDataManagement().tradeAccountInfo();
  if (!account || account->tradeAccount().empty()) return false;
  savePositToLocal(rows, account->tradeAccount(), account->securityCompanyName());
  doRequestTodayDealWithAccountName(account->tradeAccount(), account->securityCompanyName(), nullptr);
  return true;
}

void OfflineDataUtil::synchronousOfflinePositionList(const OfflineElementList& list, const std::string& accountName,
                                                     const std::string& securityName) {
  if (accountName.empty()) return;
  // The manual book answers for its own name only: synchronised accounts keep being stored
  // while one exists.
  if (accountName == kManualAccount) {
    if (menuBookItem_) calculateOfflinePosition(list, *menuBookItem_, accountName, securityName);
  } else if (auto r = findAccount(accountName, securityName)) {
    // Must come first: it settles dealDValue, which calculateOfflinePosition reads, and it works
    // on the holdings still in the record, before the new list replaces them.
    calculateTodayDealDValueWithAccountName(accountName, securityName);
    calculateOfflinePosition(list, *r, accountName, securityName);
  }
  save();
}

// Reprices the holdings in place, then sums them: t is the day's price move, d the broker profit
// gaps, y the value at last close, p the profit over cost, m the market value. The record's totals
// come from these sums and its stored gaps.
void OfflineDataUtil::calculateOfflinePosition(const OfflineElementList& list, OfflineDataItem& r,
                                               const std::string& accountName, const std::string& securityName) {
  float t = 0, d = 0, y = 0, p = 0, m = 0;
  for (const auto& h : list) {
    if (!h) continue;
    // Each text is read once; the price again after its rewrite to three decimals.
    const float p0 = odr::num(h->currentPrice), qty = odr::num(h->position);
    if (!h->currentPrice.empty()) h->currentPrice = offline_figures::fixed(p0, 3);
    const float price = odr::num(h->currentPrice), cost = odr::num(h->costPrice), close = odr::num(h->lastClosePrice),
                dValue = odr::num(h->profitDValue);
    // A holding with neither position nor alive position keeps the profit and rate texts it came
    // with.
    const bool isHeld = static_cast<int64_t>(odr::num(h->alivePosition)) != 0 || static_cast<int64_t>(qty) != 0;
    // Without a last close the whole price would count as today's gain, so such a holding is left
    // out.
    if (!h->lastClosePrice.empty() && isHeld) t += (price - close) * qty;
    if (isHeld) {
      const float profit = (price - cost) * qty + dValue;
      h->profit = profit == 0 ? "--" : odr::f2(profit);
      // A cost of 0 has no rate: "--" rather than a division by zero.
      const float rate = cost != 0 ? (price - cost) / cost * 100 : 0;
      h->profitPercentage = rate == 0 ? "--" : odr::f2(rate);
    }
    if (!h->profitDValue.empty()) d += dValue;
    y += close * qty;
    p += (price - cost) * qty;
    m += p0 * qty;
  }
  // Today's profit is the price move on the shares held now, corrected by what today's deals add
  // or take away.
  const float g = t + odr::num(r.dealDValue);
  const float c = odr::num(avalibleValueWithAccountName(accountName, securityName));
  // Assets now less today's profit give the value the day started with. With m 10500, c 4500 and g
  // 500, start is 14500 and the rate 500 / 14500 = "3.45%".
  const float start = m + c - g;
  std::string rate = "0%";
  // y is 0 when no holding has both a last close and a position; the rate then stays "0%".
  if (!list.empty() && y != 0) {
    // A day start value of 0 has no rate.
    if (start == 0) rate = "--";
    else if (const float k = g / start * 100; k != 0) rate = offline_figures::fixed(k, 2) + "%";
  }
  r.totalAssert = odr::f2(m + c + odr::num(r.totalAssertDValue));
  r.totalMarketPrice = odr::f2(m + odr::num(r.totalMarketPriceDValue));
  r.totalProfit = odr::f2(d + p);
  r.avaliblePrice = odr::f2(c);
  r.currentProfit = odr::f2(g);
  r.currentProfitPer = rate;
  r.listArray = list;
}

// Makes a fresh record from the broker's capital row, with its totals taken as text. Holdings are
// not filled in here, and the record is returned without being stored.
OfflineItemPtr OfflineDataUtil::itemFromCapital(const fnd::Value& record, const std::string& securityName,
                                               const std::string& accountName) {
  auto item = std::make_shared<OfflineDataItem>();
  item->securityName = securityName;
  item->accountName = accountName;
  item->date = CommonFormatFunc::getCurrentDateTimeStr("MM-dd HH:mm");
  item->totalAssert = odr::tag(record, "1087");
  item->totalMarketPrice = odr::tag(record, "1065");
  item->avaliblePrice = odr::tag(record, "1078");
  item->totalProfit = odr::tag(record, "1064");
  item->offlineType = "1";
  return item;
}

fnd::Value OfflineDataUtil::makePriceRequest(const std::vector<std::string>& codes) {
  return YRKMarketDataInterfaceList::makeRequestStockListInfo(107, 0, 0, 0, 0, static_cast<int16_t>(codes.size()), codes,
                                                              0, 0, true);
}

// Writes prices into the holdings only; the record's totals change when calculateOfflinePosition
// next runs. A reply of another type leaves everything as it was.
void OfflineDataUtil::applyQuotes(const fnd::Value& reply, const OfflineElementList& records) {
  auto list = reply.objectAs<MRDPackageData2955>();
  if (!list) return;
  for (const auto& quote : list->rows()) {
    if (!quote) continue;
    for (const auto& record : records) {
      // The quote's code need only contain the holding's. An empty code would be found in every
      // quote, so it is skipped.
      if (!record || record->code.empty() || quote->code().find(record->code) == std::string::npos) continue;
      record->lastClosePrice = YRKMarketCommonUtil::FormatPriceDig(quote->lastclose(), quote->decimal());
      // With no new price the last close stands in, so the holding keeps its value and its day
      // move is 0.
      const int32_t price = quote->newprice() == 0 && quote->lastclose() != 0 ? quote->lastclose() : quote->newprice();
      record->currentPrice = YRKMarketCommonUtil::FormatPriceDig(price, quote->decimal());
      // Each quote goes to the first holding that matches it.
      break;
    }
  }
}

bool OfflineDataUtil::doReqTodayDealWithAccountName(const std::string& accountName,
                                                    const std::string& securityName) const {
  auto r = findAccount(accountName, securityName);
  return r && r->positionStatus == 0;
}

// callBack receives true on failure and false once the deals are recorded. It is not called at all
// when no request is due or when the book has gone before the answer.
void OfflineDataUtil::doRequestTodayDealWithAccountName(const std::string& accountName, const std::string& securityName,
                                                        std::function<void(bool)> callBack) {
  if (!doReqTodayDealWithAccountName(accountName, securityName)) return;
  if (!tradeDataRequest_) tradeDataRequest_ = YRKTradeDataRequest::create();
  const fnd::Value request = YRKTradeDataInterface::makeRequestStockTodayDealList(0, 0);
  // An answer reaching a book that has gone (one replaced by another) is dropped.
  OfflineDataUtil* self = this;
  std::weak_ptr<bool> alive = alive_;
  tradeDataRequest_->sendTradeRequest(
      request, [](const fnd::Value&) {},
      [self, alive, accountName, securityName, callBack](const fnd::Value& reply) {
        if (alive.expired()) return;
        // Only a list replaces the recorded deals: an answer of another kind would drop them all.
        auto list = reply.objectAs<TRDPackageListData>();
        if (!list) {
          CMLOG(CMLogLevelWarn, "offline today's deals: the answer holds no list, deals kept");
          if (callBack) callBack(true);
          return;
        }
        self->recordTodayDeals(list->listData(), accountName, securityName);
        if (callBack) callBack(false);
      },
      [callBack](const fnd::Value&) {
        // Touches nothing of the book, so it needs no check that the book still exists.
        if (callBack) callBack(true);
      });
}

void OfflineDataUtil::recordTodayDeals(const fnd::Value& rows, const std::string& accountName,
                                       const std::string& securityName) {
  // The answer is the full list for the day, so the old deals go first; otherwise a second answer
  // would count them twice.
  if (auto r = accountInfoWithAccountName(accountName, securityName))
    for (const auto& e : r->listArray)
      if (e) e->dealListArray.clear();
  const std::string date = today();
  for (const fnd::Value& row : rows.items()) {
    if (!row.isDictionary()) continue;
    auto deal = std::make_shared<OfflineDataItemElementDeal>();
    deal->dealPrice = odr::tag(row, "1048");
    // The amount is stored without its sign, "-300" as "300"; businessFlag alone tells a buy
    // (true) from a sale.
    deal->dealAmount = std::to_string(std::llabs(odr::whole(odr::tag(row, "1047"))));
    deal->businessFlag = odr::tag(row, "1026") == "0";
    addOfflineDealDataWithAccountName(accountName, securityName, deal, odr::tag(row, "1037"), date);
  }
  save();
}

void OfflineDataUtil::addOfflineDealDataWithAccountName(const std::string& accountName, const std::string& securityName,
                                                        const std::shared_ptr<OfflineDataItemElementDeal>& deal,
                                                        const std::string& codeName, const std::string& date) {
  auto r = accountInfoWithAccountName(accountName, securityName);
  if (!r) return;
  // Marks the deals as not yet valued; calculateTodayDealDValueWithAccountName does that at the
  // next synchronisation.
  r->calculatePofit = true;
  r->dealDate = date;
  for (const auto& e : r->listArray) {
    if (!e) continue;
    e->dealDate = date;
    // Deals are matched by the stock's name, not its code.
    if (e->name == codeName && deal) e->dealListArray.push_back(deal);
  }
}

bool OfflineDataUtil::dateIsToday(const std::string& date) { return date == NSDate_Convenience::todayString(); }

// Turns today's deals into dealDValue, the correction to a day move that is figured as if the
// present shares had been held since the last close. calculatePofit keeps deals already valued
// from being valued again.
void OfflineDataUtil::calculateTodayDealDValueWithAccountName(const std::string& accountName,
                                                              const std::string& securityName) {
  auto r = accountInfoWithAccountName(accountName, securityName);
  if (!r) return;
  // Deals recorded on another day no longer affect today's profit.
  if (r->dealDate != today()) {
    r->dealDValue = "0";
    for (const auto& e : r->listArray)
      if (e) e->dealListArray.clear();
    return;
  }
  if (!r->calculatePofit) return;
  bool anyDeals = false;
  for (const auto& e : r->listArray)
    if (e && !e->dealListArray.empty()) anyDeals = true;
  // The sum starts afresh when there are deals to value; without any, the earlier figure stands.
  if (anyDeals) r->dealDValue = "0";
  bool ok = true;
  for (const auto& h : r->listArray) {
    if (!h) continue;
    for (const auto& d : h->dealListArray) {
      if (!d) continue;
      // A deal cannot be valued without a last close; ok then keeps the flag set for another try.
      if (h->lastClosePrice.empty() || odr::num(h->lastClosePrice) == 0) {
        ok = false;
        continue;
      }
      r->calculatePofit = false;
      // Only a price of 0 is no deal: one under 1 yuan (a fund, a bond) counts.
      if (odr::num(d->dealPrice) == 0) continue;
      // Buying 100 at 10.20 with a last close of 10.00 gives x = 20. At a price of 10.50 the day
      // move counts 50 for these shares, and taking off 20 leaves the 30 really gained.
      const float x = (odr::num(d->dealPrice) - odr::num(h->lastClosePrice)) * odr::num(d->dealAmount);
      if (d->businessFlag) {
        CMLOG(2, "offline buy deal %.2f", x);
        r->dealDValue = odr::f2(odr::num(r->dealDValue) - x);
      } else {
        CMLOG(2, "offline sell deal %.2f", x);
        // Sold shares are no longer in the position, so their gain over the last close is added
        // here: 100 sold at 10.30 against 10.00 add 30.
        r->dealDValue = odr::f2(odr::num(r->dealDValue) + x);
      }
    }
  }
  // The next run values all deals again, including those counted here; the reset to "0" above
  // keeps them from being added twice.
  if (!ok) r->calculatePofit = true;
  save();
}

}  // namespace yrk
