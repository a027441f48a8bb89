#include "HKTradeOrderList.h"

#include "WTDataHelper.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

namespace hk_trade_order_list {

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

}  // namespace hk_trade_order_list

namespace htol = hk_trade_order_list;

const std::vector<std::string>& HKTradeOrderList::orderTypeTitles() {
  static const std::vector<std::string> titles = {"所有订单", "港股订单", "美股订单", "A股订单"};
  return titles;
}

std::optional<fnd::Value> HKTradeOrderList::request(int32_t listType, int32_t start, int32_t count,
                                                    const std::string& beginDate, const std::string& endDate) {
  using I = YRKTradeDataInterface;
  switch (listType) {
    case kCancellable: return I::makeRequestHKTradeCancellationsQuery(start, count, "");
    case kTodayOrders: return I::makeRequestHKTradeTodayEntrustList(start, count, "", "");
    case kTodayDeals: return I::makeRequestHKTradeTodayDealList(start, count, "", "");
    case kHistoryOrders: return I::makeRequestHKTradeHistoryEntrustList(start, count, beginDate, endDate, "", "");
    case kHistoryDeals: return I::makeRequestHKTradeHistoryDealList(start, count, beginDate, endDate, "", "");
    default: return std::nullopt;
  }
}

std::optional<bool> HKTradeOrderList::takeReply(const Ask& ask, int32_t count, const fnd::Value& records) {
  if (ask.round != round_ || ask.start != nextStart()) return std::nullopt;
  const int32_t start = ask.start;
  const size_t received = records.isArray() ? records.count() : 0;
  if (start == 0) {
    // A copy: the list view and the reply keep their own arrays.
    originalArray_ = received ? records.copy() : fnd::Value::array();
  } else if (received) {
    originalArray_.appendAll(records);
  }
  ++page_;
  return received < static_cast<size_t>(count > 0 ? count : 0);
}

fnd::Value HKTradeOrderList::shown() const {
  return HKTradeUtils::filterArrayScreeningAccrdingCodeType(originalArray_, currencyClass_);
}

std::string HKTradeOrderList::entrustNumber(const fnd::Value& record) { return htol::text(record, "1042"); }

std::string HKTradeOrderList::cancelConfirmation(const fnd::Value& record) {
  std::string m;
  m += "委托编号：" + htol::text(record, "1042") + "\n";
  m += "证券代码：" + htol::text(record, "1036") + "\n";
  m += "证券名称：" + htol::text(record, "1037") + "\n";
  m += "委托数量：" + htol::text(record, "1040") + "\n";
  m += "已成数量：" + htol::text(record, "1047") + "\n";
  m += "\n是否确认撤单？\n";
  return m;
}

std::string HKTradeOrderList::cancelResultText(const std::string& statusCode) {
  static const std::pair<const char*, const char*> kTexts[] = {
      {"NEW", "新订单"}, {"WA", "待处理"},   {"PRO", "已提交给交易所"}, {"Q", "已放入处理队列"},
      {"REJ", "请求被拒绝"}, {"PEX", "部分成交"}, {"FEX", "全部成交"},     {"CAN", "已撤单"}};
  for (const auto& [code, text] : kTexts)
    if (statusCode == code) return text;
  return statusCode;
}

std::string HKTradeOrderList::cancelUnknownText(const std::string& reason) {
  return "撤单结果未知（" + reason + "），撤单可能已提交。请到“当日委托”中查看该笔委托的状态，确认前请勿重复撤单。";
}

}  // namespace yrk
