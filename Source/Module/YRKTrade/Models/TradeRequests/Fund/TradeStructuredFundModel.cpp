#include "TradeStructuredFundModel.h"

#include <algorithm>
#include <vector>

#include "Foundation/Text.h"
#include "JSONFormatFunc.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

namespace trade_structured_fund_model {

std::string tag(const fnd::Value& record, const char* key) { return JSONFormatFunc::strValueForKey(key, record); }

// A figure of the capital reply: none when missing, empty or "null".
std::optional<std::string> figure(const fnd::Value& record, const char* key) {
  const std::string value = tag(record, key);
  if (value.empty() || value.find("null") != std::string::npos) return std::nullopt;
  return fnd::format("%@", value);
}

float sumOf(const fnd::Value& records, const char* key) {
  float sum = 0;
  for (size_t i = 0; i < records.count(); ++i) sum += static_cast<float>(fnd::text::doubleValue(tag(records.at(i), key)));
  return sum;
}

}  // namespace trade_structured_fund_model

namespace tsfm = trade_structured_fund_model;

void TradeStructuredFundModel::requestCapital(ui::ViewController& page,
                                              std::function<void(const std::optional<Capital>&)> onCapital,
                                              TradeRequestHelper::FailureHandler onFailure) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestCommonCapitalFund("", "1"), TradeProgress::None,
      [onCapital = std::move(onCapital)](const fnd::Value& reply) {
        auto list = reply.objectAs<TRDPackageListData>();
        if (!list || list->listData().count() == 0) return onCapital(std::nullopt);
        const fnd::Value first = list->listData().at(0);
        onCapital(Capital{tsfm::figure(first, "1079"), tsfm::figure(first, "1078")});
      },
      std::move(onFailure));
}

void TradeStructuredFundModel::requestPositions(ui::ViewController& page, int32_t start,
                                                std::function<void(const Positions&)> onPositions) const {
  requests_.sendFor<TRDPackageListData>(
      page, YRKTradeDataInterface::makeRequestStructuredFundList(start, 0), TradeProgress::Shown,
      [onPositions = std::move(onPositions)](const std::shared_ptr<TRDPackageListData>& list) {
        const fnd::Value records = list->listData();
        onPositions(Positions{records, tsfm::sumOf(records, "1065"), tsfm::sumOf(records, "1064")});
      });
}

void TradeStructuredFundModel::requestQuote(ui::ViewController& page, const std::string& code,
                                            TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) const {
  requests_.sendFor<TRDPackageData11102>(page, YRKTradeDataInterface::makeRequestStockPrice(code),
                                         TradeProgress::None, std::move(onQuote), nullptr);
}

void TradeStructuredFundModel::requestBuyableAmount(
    ui::ViewController& page, const std::string& accountType, const std::string& shareholder, const std::string& code,
    const std::string& price, std::function<void(const std::optional<std::string>&)> onAmount) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestAvailableAmount(accountType, shareholder, "", code, price, "0", "0", ""),
      TradeProgress::None,
      [onAmount = std::move(onAmount)](const fnd::Value& reply) {
        auto amount = reply.objectAs<TRDPackageData11110>();
        onAmount(amount ? amount->availableAmount : std::nullopt);
      },
      nullptr);
}

void TradeStructuredFundModel::submitBuy(ui::ViewController& page, const StructuredFundOrder& o,
                                         TradeRequestHelper::TypedHandler<TRDPackageListData> onAnswer,
                                         TradeRequestHelper::FailureHandler onFailure) const {
  requests_.sendFor<TRDPackageListData>(
      page, YRKTradeDataInterface::makeRequestStructuredFundTrade(4, o.accountType, o.shareholder, o.code, o.price, o.amount),
      TradeProgress::Shown, std::move(onAnswer), std::move(onFailure));
}

void TradeStructuredFundModel::requestCancellable(ui::ViewController& page, int32_t position,
                                                  TradeRequestHelper::RowsHandler onRows) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestStructuredFundTodayEntrustList(position, 0, "1"),
                        TradeProgress::Shown, std::move(onRows));
}

void TradeStructuredFundModel::cancelOrder(ui::ViewController& page, const fnd::Value& order,
                                           std::function<void(const std::string&)> onMessage) const {
  requests_.send(page,
                 YRKTradeDataInterface::makeRequestStructuredFundWithdrawal(tsfm::tag(order, "1042"),
                                                                            tsfm::tag(order, "1800")),
                 TradeProgress::Shown, [onMessage = std::move(onMessage)](const fnd::Value& reply) {
                   auto list = reply.objectAs<TRDPackageListData>();
                   onMessage(list && list->listData().count() > 0 ? list->listData().at(0).stringFor("1208") : "");
                 });
}

fnd::Value TradeStructuredFundModel::groupRecords(const fnd::Value& records) {
  struct Group {
    std::vector<fnd::Value> members;
    float sum = 0;
  };
  std::vector<Group> groups;
  std::vector<std::string> seen;
  for (size_t i = 0; i < records.count(); ++i) {
    const std::string family = TradeStructuredFundModel::family(records.at(i));
    if (family.empty() || std::find(seen.begin(), seen.end(), family) != seen.end()) continue;
    seen.push_back(family);
    Group g;
    for (size_t j = 0; j < records.count() && g.members.size() < 3; ++j)
      if (TradeStructuredFundModel::family(records.at(j)) == family) g.members.push_back(records.at(j));
    std::stable_sort(g.members.begin(), g.members.end(), [](const fnd::Value& a, const fnd::Value& b) {
      return tsfm::tag(a, "6116") < tsfm::tag(b, "6116");
    });
    for (const auto& m : g.members) g.sum += static_cast<float>(fnd::text::doubleValue(tsfm::tag(m, "1065")));
    groups.push_back(std::move(g));
  }
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.sum > b.sum; });
  fnd::Value out = fnd::Value::array();
  for (const auto& g : groups)
    for (const auto& m : g.members) out.append(m);
  return out;
}

bool TradeStructuredFundModel::isParent(const fnd::Value& record) { return tsfm::tag(record, "6116") == "1"; }

TradeStructuredFundModel::FundKind TradeStructuredFundModel::kindOf(const fnd::Value& record) {
  const std::string kind = tsfm::tag(record, "6116");
  if (kind == "2" || kind == "3") return FundKind::Child;
  if (kind == "1" && tsfm::tag(record, "1021") == "2") return FundKind::ShenzhenParent;
  if (kind == "1" && tsfm::tag(record, "1021") == "3") return FundKind::ShanghaiParent;
  return FundKind::None;
}

std::string TradeStructuredFundModel::fundCode(const fnd::Value& record) { return tsfm::tag(record, "1090"); }
std::string TradeStructuredFundModel::fundName(const fnd::Value& record) { return tsfm::tag(record, "1091"); }
std::string TradeStructuredFundModel::accountType(const fnd::Value& record) { return tsfm::tag(record, "1021"); }
std::string TradeStructuredFundModel::family(const fnd::Value& record) { return tsfm::tag(record, "6111"); }

std::string TradeStructuredFundModel::contractNumber(const TRDPackageListData& reply) {
  return reply.listData().count() > 0 ? reply.listData().at(0).stringFor("1042") : "";
}

std::string TradeStructuredFundModel::yieldOf(const fnd::Value& record) {
  const float cost = static_cast<float>(fnd::text::doubleValue(tsfm::tag(record, "1062")));
  const float price = static_cast<float>(fnd::text::doubleValue(tsfm::tag(record, "1181")));
  if (cost == 0) return "";
  return fnd::format("%0.2f%%", (price - cost) * 100 / cost);
}

TradeStructuredFundModel::PositionFigures TradeStructuredFundModel::figuresOf(const fnd::Value& record) {
  PositionFigures f;
  f.name = tsfm::tag(record, "1091");
  f.marketValue = tsfm::tag(record, "1065");
  f.profit = tsfm::tag(record, "1064");
  f.holding = tsfm::tag(record, "1060");
  f.usable = tsfm::tag(record, "1061");
  f.cost = tsfm::tag(record, "1062");
  f.price = tsfm::tag(record, "1181");
  f.yield = yieldOf(record);
  return f;
}

}  // namespace yrk
