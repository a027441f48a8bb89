#pragma once
// HKTradeOrderList: the records a paged list page of the Hong Kong broker account holds (its
// cancellable orders, the day's orders and deals, past orders and deals) and what it shows of
// them. Pages ask 20 records a page (1206 start, 1277 count); the model knows the request of each
// list type and merges the replies:
//   - a reply to start 0 replaces the held records, a reply to a later start appends them (an
//     empty later reply changes nothing); either way `page` grows by one and the next page starts
//     at page x 20;
//   - a reply asked before the last new first page, or not starting where the held records end,
//     is dropped (see takeReply);
//   - the end is reached when a reply holds fewer records than were asked;
//   - the shown records are the held ones of the chosen currency class (0 all; HKTradeUtils), so
//     choosing a class filters every held record, not only the last page, and asks nothing.
//
// List types and requests:
//   kCancellable (0)  15012, order way ""
//   1602 / 1603       15016 / 15020, order way and state ""
//   1604 / 1605       15018 / 15022 with the begin and end dates (yyyyMMdd), way and state ""
// Any other list type has no request.
//
// The cancellation texts: the confirmation (entrust number, code, name, quantity, dealt, as the
// record has them), the result of a status code, the warning for a record without an entrust
// number (never sent: an empty 1042 would reach the broker as a cancel of nothing), and the
// text for a lost answer, which says the outcome is unknown and points to the day's orders.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "HKTradeUtils.h"

namespace yrk {

class HKTradeOrderList {
 public:
  static constexpr int32_t kPageSize = 20;
  static constexpr int32_t kCancellable = 0;
  static constexpr int32_t kTodayOrders = 1602;
  static constexpr int32_t kTodayDeals = 1603;
  static constexpr int32_t kHistoryOrders = 1604;
  static constexpr int32_t kHistoryDeals = 1605;
  static constexpr char kNoEntrustNumberText[] = "该委托没有委托编号，无法撤单";

  // The chooser rows of the list pages, in currency-class order.
  static const std::vector<std::string>& orderTypeTitles();

  // The request of a list type for a page, or none for a list type without one.
  static std::optional<fnd::Value> request(int32_t listType, int32_t start, int32_t count,
                                           const std::string& beginDate = "", const std::string& endDate = "");

  // Where a page request stands: the round of first pages it was asked in and its start.
  struct Ask {
    uint64_t round = 0;
    int32_t start = 0;
  };
  Ask ask(int32_t start) const { return {round_, start}; }
  // Takes the records of a reply to `ask` for `count` records; answers whether the end is
  // reached, or nothing when the reply is dropped: it was asked before the last resetPage (a
  // new first page has been asked since, so it belongs to the list that is being replaced) or it
  // does not start where the held records end (the same page asked twice). Requests are not
  // serialised, so without this a repeated first page would count twice and skip a page, and a
  // late page of an old list (another date range) would be appended to the new one.
  std::optional<bool> takeReply(const Ask& ask, int32_t count, const fnd::Value& records);
  // The same for a reply of the current round.
  bool takeReply(int32_t start, int32_t count, const fnd::Value& records) {
    return takeReply(ask(start), count, records).value_or(false);
  }
  // Forgets how many pages came (a new first page is about to be asked); replies to what was
  // asked before are dropped from now on.
  void resetPage() {
    page_ = 0;
    ++round_;
  }
  int64_t page() const { return page_; }
  int32_t nextStart() const { return static_cast<int32_t>(page_ * kPageSize); }

  HKTradeCurrencyClass currencyClass() const { return currencyClass_; }
  void setCurrencyClass(HKTradeCurrencyClass c) { currencyClass_ = c; }
  const fnd::Value& originalArray() const { return originalArray_; }
  // The held records of the chosen class, in reply order.
  fnd::Value shown() const;

  // ---- cancellation texts ----
  static std::string cancelConfirmation(const fnd::Value& record);
  static std::string cancelResultText(const std::string& statusCode);
  static std::string cancelUnknownText(const std::string& reason);
  static std::string entrustNumber(const fnd::Value& record);

 private:
  fnd::Value originalArray_ = fnd::Value::array();
  int64_t page_ = 0;
  uint64_t round_ = 0;
  HKTradeCurrencyClass currencyClass_ = 0;
};

}  // namespace yrk
