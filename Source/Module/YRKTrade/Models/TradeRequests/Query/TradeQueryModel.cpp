#include "TradeQueryModel.h"

#include "JSONFormatFunc.h"
#include "WTDataHelper.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace trade_query_model {

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

}  // namespace trade_query_model

namespace tqm = trade_query_model;

fnd::Value TradeQueryModel::listRequest(int32_t listType, int32_t position, int32_t count,
                                        const std::string& beginDate, const std::string& endDate) {
  using I = YRKTradeDataInterface;
  switch (listType) {
    case 2:
      return I::makeRequestStockWithdrawalList(position, count);
    case 3:
      return I::makeRequestStockTodayEntrustList(position, count);
    case 5:
      return I::makeRequestStockTodayDealList(position, count);
    case 4:
      return I::makeRequestStockHistoryEntrustList(position, count, beginDate, endDate);
    case 6:
      return I::makeRequestStockHistoryDealList(position, count, beginDate, endDate);
    case 7:
      return I::makeRequestNewStockNumber(position, count, beginDate, endDate);
    default:
      return fnd::Value();
  }
}

fnd::Value TradeQueryModel::dateListRequest(int32_t listType, int32_t accountKind, int32_t position, int32_t count,
                                            const std::string& beginDate, const std::string& endDate,
                                            const std::string& currency) {
  using I = YRKTradeDataInterface;
  switch (listType) {
    case 4:
    case 6:
      return listRequest(listType, position, count, beginDate, endDate);
    case 7:
      if (accountKind == 0) return I::makeRequestNewStockNumber(position, count, beginDate, endDate);
      if (accountKind == 1) return I::makeRequestMarginNewStockNumber(position, count, beginDate, endDate);
      return fnd::Value();
    case 8:
      if (accountKind == 0) return I::makeRequestPurchaseQuery(beginDate, endDate, position, count);
      if (accountKind == 1) return I::makeRequestMarginPurchaseQuery(beginDate, endDate, position, count);
      return fnd::Value();
    case 9:
      return I::makeRequestDeliveryOrderQuery(currency, beginDate, endDate, position, count);
    default:
      return fnd::Value();
  }
}

fnd::Value TradeQueryModel::cancellationRequest(const fnd::Value& record) {
  auto field = [&](const char* tag) { return JSONFormatFunc::strValueForKey(tag, record); };
  return YRKTradeDataInterface::makeRequestStockWithdrawal(field("1036"), field("1037"), field("1026"), field("1042"),
                                                           field("1019"), field("1003"), field("1800"));
}

fnd::Value TradeQueryModel::positionsRequest(int32_t position, int32_t count, const std::string& shareholder,
                                             const std::string& code) {
  return YRKTradeDataInterface::makeRequestHoldPositionList(shareholder, code, position, count);
}

void TradeQueryModel::requestList(ui::ViewController& page, const fnd::Value& request,
                                  TradeRequestHelper::RowsHandler onRows) const {
  requests_.requestRows(page, request, TradeProgress::Shown, std::move(onRows));
}

void TradeQueryModel::cancelOrder(ui::ViewController& page, const fnd::Value& record,
                                  std::function<void(const std::string&)> onMessage,
                                  TradeRequestHelper::FailureHandler onFailure) const {
  requests_.sendForMessage(page, cancellationRequest(record), TradeProgress::Shown,
                           TradeRequestHelper::ResultMessage::Any, std::move(onMessage), std::move(onFailure));
}

void TradeQueryModel::requestCapital(ui::ViewController& page, std::function<void(const fnd::Value&)> onRecords,
                                     TradeRequestHelper::FailureHandler onFailure, TradeProgress progress) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestCommonCapital(""), progress,
      [onRecords = std::move(onRecords)](const fnd::Value& reply) {
        onRecords(TradeRequestHelper::rowsOf(reply).records);
      },
      std::move(onFailure));
}

void TradeQueryModel::requestPositions(ui::ViewController& page, int32_t position, int32_t count,
                                       TradeProgress progress, TradeRequestHelper::RowsHandler onRows,
                                       TradeRequestHelper::FailureHandler onFailure) const {
  requests_.requestRows(page, positionsRequest(position, count), progress, std::move(onRows), std::move(onFailure));
}

fnd::Value TradeQueryModel::capitalByCurrency(const fnd::Value& records) {
  fnd::Value out = fnd::Value::dictionary();
  for (const fnd::Value& record : records.items()) {
    const std::string currency = tqm::text(record, kCurrencyTag);
    if (!out.hasKey(currency) || tqm::text(record, "1415") == "1") out.set(currency, record);
  }
  return out;
}

TradeQueryModel::CapitalFigures TradeQueryModel::capitalFigures(const fnd::Value& record) {
  return {tqm::text(record, "1087"), tqm::text(record, "1065"), tqm::text(record, "1078"), tqm::text(record, "1064")};
}

}  // namespace yrk
