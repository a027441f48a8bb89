#include "TradeMarginModel.h"

#include <cstdlib>

#include "Foundation/NumberText.h"
#include "Foundation/Text.h"
#include "TradeQueryModel.h"
#include "WTDataHelper.h"
#include "MRDNewStockListParser.h"
#include "YRKAppContext.h"
#include "YRKHTTPDataRequest.h"
#include "YRKTradeDataInterface.h"
#include "YRKWebMarketDataInterface.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace trade_margin_model {

double number(const fnd::Value& value) { return std::strtod(WTDataHelper::recordText(value).c_str(), nullptr); }

}  // namespace trade_margin_model

namespace TradeMargin {

const std::vector<QuickJump>& quickJumps() {
  static const std::vector<QuickJump> rows = {
      {1, 0, "WTMarginEntrustBuyController", "买入", "busSellType", 0},
      {1, 1, "WTMarginEntrustSellController", "卖出", "busSellType", 1},
      {1, 2, "WTMarginWithdranalsViewController", "撤单", "", 0},
      {1, 3, "WTMarginAssertController", "持仓", "", 0},
      {1, 4, "WTComplexMenuController", "", "", 0},
      {2, 0, "WTLeveragedBuyController", "融资买入", "busSellType", 2},
      {2, 1, "WTMarginWithdranalsViewController", "撤单", "", 0},
      {2, 2, "WTMarginTargetListViewController", "融资标的查询", "listType", 1119},
      {2, 3, "WTComplexMenuController", "查询", "", 0},
      {3, 0, "WTLeveragedSellController", "融券卖出", "busSellType", 3},
      {3, 1, "WTMarginWithdranalsViewController", "撤单", "", 0},
      {3, 2, "WTMarginTargetListViewController", "融券券源", "listType", 1121},
      {3, 3, "WTComplexMenuController", "查询", "", 0},
      {4, 0, "WTCashPayMoneyController", "直接还款", "", 0},
      {4, 1, "WTSellStockPayMoneyController", "卖券还款", "busSellType", 4},
      {4, 2, "WTMarginWithdranalsViewController", "撤单", "", 0},
      {4, 3, "WTMarginDebtViewController", "未偿还融资负债", "listType", 1109},
      {5, 0, "WTHoldStockPayStockController", "直接还券", "", 0},
      {5, 1, "WTBuyStockPayStockController", "买券还券", "busSellType", 5},
      {5, 2, "WTMarginWithdranalsViewController", "撤单", "", 0},
      {5, 3, "WTMarginDebtViewController", "未偿还融券负债", "listType", 1110},
      {6, 0, "WTMarginCollaterInViewController", "担保品转入", "", 0},
      {6, 1, "WTMarginCollaterOutViewController", "担保品转出", "", 0},
      {6, 2, "WTMarginDebtViewController", "担保品划转撤单", "listType", 1117},
  };
  return rows;
}

const QuickJump* quickJump(int32_t quickType, int64_t segment) {
  for (const QuickJump& j : quickJumps())
    if (j.quickType == quickType && j.segment == segment) return &j;
  return nullptr;
}

const std::vector<const char*>& familyClasses() {
  static const std::vector<const char*> names = {
      "WTMarginEntrustBuyController",  "WTMarginEntrustSellController",     "WTMarginWithdranalsViewController",
      "WTMarginAssertController",      "WTComplexMenuController",           "WTLeveragedBuyController",
      "WTMarginTargetListViewController", "WTLeveragedSellController",      "WTCashPayMoneyController",
      "WTSellStockPayMoneyController", "WTMarginDebtViewController",        "WTBuyStockPayStockController",
      "WTHoldStockPayStockController", "WTMarginCollaterOutViewController", "WTMarginCollaterInViewController",
  };
  return names;
}

const EntrustKind& entrustKind(int32_t busSellType) {
  static const EntrustKind kinds[] = {
      {0, "WTMarginEntrustBuyController", "买入", true, 0},
      {1, "WTMarginEntrustSellController", "卖出", false, 1},
      {2, "WTLeveragedBuyController", "融资买入", true, 0},
      {3, "WTLeveragedSellController", "融券卖出", false, 0},
      {4, "WTSellStockPayMoneyController", "卖券还款", false, 1},
      {5, "WTBuyStockPayStockController", "买券还券", true, 1},
  };
  return busSellType >= 0 && busSellType < 6 ? kinds[busSellType] : kinds[0];
}

std::string marketPrefix(const std::string& accountType) {
  if (accountType.empty() || accountType.size() > 2) return "";
  for (char ch : accountType)
    if (ch < '0' || ch > '9') return "";
  switch (std::atoi(accountType.c_str())) {
    case 2: case 4: case 6: case 8: case 9: case 10:
      return "SZ";
    case 3: case 5: case 7:
      return "SH";
    default:
      return "";
  }
}

int64_t positionQuantity(int64_t available, double fraction) {
  if (available <= 0 || fraction <= 0) return 0;
  const auto shares = static_cast<int64_t>(static_cast<double>(available) * fraction);
  return shares / 100 * 100;
}

std::string orderAmountText(const std::string& quantity, const std::string& price) {
  // Read as the platform reads a number: a pasted "nan", "inf" or "0x10" counts as 0.
  const double amount = fnd::text::doubleValue(quantity) * fnd::text::doubleValue(price);
  if (amount == 0) return "";
  return "￥" + fnd::format("%0.3f", amount);
}

fnd::Value mainCapitalRecord(const fnd::Value& records) {
  if (!records.isArray() || records.count() == 0) return {};
  for (const fnd::Value& r : records.items())
    if (r.isDictionary() && WTDataHelper::recordText(r["1415"]) == "1") return r;
  return records.at(0);
}

fnd::Value orderByMarketValue(const fnd::Value& records, bool hasMarketValueColumn, const char* key) {
  if (!hasMarketValueColumn || !records.isArray()) return records;
  std::vector<fnd::Value> placed;
  for (const fnd::Value& r : records.items()) {
    const double value = trade_margin_model::number(r[key]);
    auto at = placed.begin();
    while (at != placed.end() && trade_margin_model::number((*at)[key]) > value) ++at;
    placed.insert(at, r);
  }
  fnd::Value out = fnd::Value::array();
  for (const fnd::Value& r : placed) out.append(r);
  return out;
}

std::string warningLine(bool buy, const std::string& price, const std::string& limitUp, const std::string& limitDown,
                        const std::string& quantity, int64_t maxQuantity) {
  const double p = std::strtod(price.c_str(), nullptr);
  const double up = std::strtod(limitUp.c_str(), nullptr), down = std::strtod(limitDown.c_str(), nullptr);
  const std::string side = buy ? "买入" : "卖出";
  if (up > 0 && p > up) return side + "的价格高于涨停价,交易可能不会成功!\n";
  if (down > 0 && p < down) return side + "的价格低于跌停价,交易可能不会成功!\n";
  if (std::strtod(quantity.c_str(), nullptr) > static_cast<double>(maxQuantity))
    return buy ? "买入数量大于最大可买,交易可能不会成功!\n" : "卖出数量大于最大可卖,交易可能不会成功!\n";
  return "";
}

}  // namespace TradeMargin

void TradeMarginModel::requestMaxBuy(ui::ViewController& page, const std::string& accountType,
                                     const std::string& shareholder, const std::string& code, const std::string& price,
                                     std::function<void(const std::optional<std::string>&)> onAmount) const {
  const fnd::Value request =
      YRKTradeDataInterface::makeRequestAvailableAmount(accountType, shareholder, "", code, price, "0", "0", "");
  requests_.sendFor<TRDPackageData11110>(
      page, request, TradeProgress::None,
      [onAmount = std::move(onAmount)](const std::shared_ptr<TRDPackageData11110>& reply) {
        onAmount(reply->availableAmount);
      },
      nullptr);
}

void TradeMarginModel::requestMaxSell(ui::ViewController& page, const std::string& shareholder,
                                      const std::string& code,
                                      std::function<void(const std::optional<std::string>&)> onAmount) const {
  requests_.requestRows(
      page, TradeQueryModel::positionsRequest(0, 20, shareholder, code), TradeProgress::None,
      [onAmount = std::move(onAmount)](const TradeRows& rows) {
        if (rows.records.count() == 0) onAmount(std::nullopt);
        else onAmount(WTDataHelper::recordText(rows.records[0]["1061"]));
      },
      nullptr);
}

void TradeMarginModel::requestMarginAvailable(ui::ViewController& page, const std::string& kind,
                                              const std::string& accountType, const std::string& shareholder,
                                              const std::string& code, const std::string& price,
                                              std::function<void(const std::optional<std::string>&,
                                                                 const std::optional<std::string>&)> onAmount) const {
  const fnd::Value request =
      YRKTradeDataInterface::makeRequestMarginAvailableAmount(accountType, shareholder, code, price, "0", kind);
  requests_.sendFor<TRDPackageData12124>(
      page, request, TradeProgress::None,
      [onAmount = std::move(onAmount)](const std::shared_ptr<TRDPackageData12124>& reply) {
        onAmount(reply->availableAmount, reply->needPayAmount);
      },
      nullptr);
}

void TradeMarginModel::submitMarginTrade(ui::ViewController& page, const std::string& kind, const WTEntrustOrder& o,
                                         TradeRequestHelper::TypedHandler<TRDPackageData12026> onResult,
                                         TradeRequestHelper::FailureHandler onFailure) const {
  const fnd::Value request = YRKTradeDataInterface::makeRequestMarginTrade(kind, o.accountType, o.shareholder, o.code,
                                                                           o.price, "0", o.amount, "0", "", "");
  requests_.sendFor<TRDPackageData12026>(page, request, TradeProgress::Shown, std::move(onResult),
                                         std::move(onFailure));
}

void TradeMarginModel::requestCreditPositions(ui::ViewController& page, int32_t start, int32_t count,
                                              TradeRequestHelper::RowsHandler onRows) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestMarginHoldPositionList("", "", start, count),
                        TradeProgress::Shown, std::move(onRows));
}

void TradeMarginModel::requestCreditCapital(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows,
                                            TradeRequestHelper::FailureHandler onFailure) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestMarginCommonCapital(""), TradeProgress::HiddenOnAnswer,
                        std::move(onRows), std::move(onFailure));
}

void TradeMarginModel::sendCancellation(ui::ViewController& page, const fnd::Value& request,
                                        std::function<void(const std::string&)> onMessage,
                                        TradeRequestHelper::FailureHandler onFailure) const {
  // Sent once, now: a cancellation is never held back for a reconnect nor repeated.
  requests_.sendForMessage(page, request, TradeProgress::Shown, TradeRequestHelper::ResultMessage::Any,
                           std::move(onMessage), std::move(onFailure));
}

void TradeMarginModel::submitCollateralOrder(ui::ViewController& page, TradeEntrustModel::Direction direction,
                                             const WTEntrustOrder& o, const char* suitable, const char* forced,
                                             TradeRequestHelper::TypedHandler<TRDPackageData12134> onResult,
                                             TradeRequestHelper::FailureHandler onFailure) const {
  const fnd::Value request = YRKTradeDataInterface::makeRequestMarginStockBuyOrSell(
      direction == TradeEntrustModel::Direction::Buy ? "0" : "1", o.accountType, o.shareholder, o.exchangeCode, o.code,
      o.price, "1", o.amount, suitable, forced);
  requests_.sendFor<TRDPackageData12134>(page, request, TradeProgress::Shown, std::move(onResult),
                                         std::move(onFailure));
}


void TradeMarginModel::requestNewStocks(YRKHTTPDataRequest& request, std::function<void(bool listed)> onList) {
  // No news server configured: nothing to ask.
  if (YRKConfiguredSetting("NewsWebServer").stringValue().empty()) return;
  const std::string server = YRKConfiguredServer("NewsWebServer");
  request.sendRequestCompletionSuccessFailure(
      YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(server + kNewStockPath, 0,
                                                                                   std::nullopt, "MRDNewStockListParser"),
      nullptr,
      [onList](const fnd::Value& response) {
        auto parser = response.objectAs<MRDNewStockListParser>();
        if (parser && onList) onList(parser->items().isArray() && parser->items().count() > 0);
      },
      [](const fnd::Value&) {});
}

namespace trade_margin_model_lists {
std::string text(const fnd::Value& record, const char* tag) {
  return record.isDictionary() ? WTDataHelper::recordText(record[tag]) : std::string();
}
}  // namespace trade_margin_model_lists

namespace TradeMargin {

namespace tmm = trade_margin_model_lists;

fnd::Value transferLoginRequest(const std::string& password, const std::string& customer, const std::string& accountType) {
  return YRKTradeDataInterface::makeRequestTransferLogin(password, customer, accountType, customer);
}

fnd::Value transferQuantityRequest(bool in, const std::string& accountType, const std::string& shareholder,
                                   const std::string& code) {
  return YRKTradeDataInterface::makeRequestMarginAvailableAmount(accountType, shareholder, code, "", "0", in ? "7" : "8");
}

fnd::Value transferPositionsRequest(bool in, bool separateLogin, const fnd::Value& ordinaryRecords, int32_t start,
                                    int32_t count) {
  std::string branch, account, password;
  if (separateLogin && ordinaryRecords.isArray() && ordinaryRecords.count() > 0) {
    branch = tmm::text(ordinaryRecords[0], "1005");
    account = tmm::text(ordinaryRecords[0], "1016");
    password = tmm::text(ordinaryRecords[0], "1030");
  }
  return YRKTradeDataInterface::makeRequestDBPHoldPositionList(branch, account, password, "", in ? "0" : "1", start,
                                                               count);
}

fnd::Value collateralAvailableRequest(bool in, const std::string& creditShareholder, const fnd::Value& ordinaryRecords,
                                      const std::string& ordinaryShareholder, const std::string& code) {
  if (!in) return YRKTradeDataInterface::makeRequestMarginHoldPositionList(creditShareholder, code, 0, 1);
  const fnd::Value first = ordinaryRecords.isArray() && ordinaryRecords.count() > 0 ? ordinaryRecords[0] : fnd::Value();
  return YRKTradeDataInterface::makeRequestHoldPositionList(tmm::text(first, "1030"), tmm::text(first, "1016"),
                                                            tmm::text(first, "1005"), ordinaryShareholder, code, 0, 20);
}

std::string firstAvailable(const fnd::Value& records) {
  if (!records.isArray() || records.count() == 0) return "0";
  return tmm::text(records[0], "1061");
}

fnd::Value transferRequest(bool in, const std::string& accountType, const std::string& shareholder,
                           const std::string& code, const std::string& quantity, const std::string& ordinaryShareholder,
                           const std::string& systemCode) {
  return YRKTradeDataInterface::makeRequestStockDBPHZ(in ? "1" : "2", accountType, shareholder, code, quantity,
                                                      ordinaryShareholder, systemCode);
}

fnd::Value quoteRequest(const std::string& code) { return YRKTradeDataInterface::makeRequestStockPrice(code); }

fnd::Value repayFiguresRequest(const std::string& kind, const std::string& accountType, const std::string& shareholder,
                               const std::string& code, const std::string& price, const std::string& currency) {
  return YRKTradeDataInterface::makeRequestMarginAvailableAmount(accountType, shareholder, code, price, currency, kind);
}

fnd::Value repaymentRequest(const std::string& kind, const std::string& accountType, const std::string& shareholder,
                            const std::string& code, const std::string& price, const std::string& currency,
                            const std::string& quantity) {
  return YRKTradeDataInterface::makeRequestMarginTrade(kind, accountType, shareholder, code, price, currency, quantity,
                                                       "0", "", "");
}

fnd::Value balanceSheetRequest() { return YRKTradeDataInterface::makeRequestMarginZCFZList(0, 10, "0"); }

fnd::Value listRequest(int32_t listType, int32_t position, int32_t count, const std::string& code,
                     const std::string& beginDate, const std::string& endDate, int64_t segment) {
  using I = YRKTradeDataInterface;
  switch (listType) {
    case 1111:
      if (segment == 0) return I::makeRequestMarginRZBDList(position, count, code);
      if (segment == 1) return I::makeRequestMarginRQBDList(position, count, code);
      return fnd::Value();
    case 1112:
      return I::makeRequestMarginDBPList(position, count, code);
    case 1120:
      return I::makeRequestMarginRQBDList(position, count, code);
    case 1119:
      return I::makeRequestMarginRZBDList(position, count, code);
    case 1121:
      return I::makeRequestMarginRQQYList(position, count, code);
    case 1103:
      return I::makeRequestMarginHistoryDealList(position, count, beginDate, endDate);
    case 1104:
      return I::makeRequestMarginHistoryEntrustList(position, count, beginDate, endDate);
    case 1118:
      return I::makeRequestMarginFundsFlowList(position, count, beginDate, endDate, "9");
    case 1124:
      return I::makeRequestMarginYJLRZList(position, count, beginDate, endDate);
    case 1125:
      return I::makeRequestMarginYJLRQList(position, count, beginDate, endDate);
    case 1101:
      return I::makeRequestMarginTodayDealList(position, count);
    case 1102:
      return I::makeRequestMarginTodayEntrustList(position, count);
    case 1117:
      return I::makeRequestMarginDBPHZCDList(position, count, "1");
    case 1109:
    case 1122:
      return I::makeRequestMarginRZFZList(position, count);
    case 1110:
    case 1123:
      return I::makeRequestMarginRQFZList(position, count);
    case 0:
      return I::makeRequestMarginWithdrawalList(position, count);
    default:
      return fnd::Value();
  }
}

fnd::Value transferCancellation(const fnd::Value& r) {
  return YRKTradeDataInterface::makeRequestStockDBPWithdrawal(
      tmm::text(r, "1036"), tmm::text(r, "1037"), tmm::text(r, "1026"), tmm::text(r, "1042"), tmm::text(r, "1021"),
      tmm::text(r, "1019"), tmm::text(r, "1003"), tmm::text(r, "1800"));
}

fnd::Value orderCancellation(const fnd::Value& r) {
  return YRKTradeDataInterface::makeRequestMarginWithdrawal(tmm::text(r, "1036"), tmm::text(r, "1037"),
                                                            tmm::text(r, "1026"), tmm::text(r, "1042"),
                                                            tmm::text(r, "1019"), tmm::text(r, "1003"),
                                                            tmm::text(r, "1800"));
}

std::string rowCode(const fnd::Value& record) { return tmm::text(record, "1036"); }

}  // namespace TradeMargin

}  // namespace yrk
