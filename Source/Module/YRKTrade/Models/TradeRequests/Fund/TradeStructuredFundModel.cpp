/*
 * Builds the structured fund requests, sends them through the shared request helper and turns the
 * numbered tags of the replies into small structs for the page. Methods that must call back even
 * when the reply has no usable record use send and test the reply themselves, while those that
 * need one reply type use sendFor. The static methods work only on records or numbers passed to
 * them: they group positions, tell parent from child, and compute yields, ratios and movable
 * quantities. The model keeps no reply data between calls, so a page has to hold on to a position
 * record and hand it back for the later split, merge or cancel request.
 */
#include "TradeStructuredFundModel.h"

#include <algorithm>
#include <vector>

#include "Foundation/Text.h"
#include "JSONFormatFunc.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

namespace trade_structured_fund_model {

// Takes the record first and the tag second, the reverse of strValueForKey, so the two are easily
// swapped when a call is moved from one to the other.
std::string tag(const fnd::Value& record, const char* key) { return JSONFormatFunc::strValueForKey(key, record); }

// A figure of the capital reply: none when missing, empty or "null".
std::optional<std::string> figure(const fnd::Value& record, const char* key) {
  // The test looks for "null" anywhere in the text, so a value such as "(null)" also counts as
  // none. The page can then tell a missing figure from a real "0".
  const std::string value = tag(record, key);
  if (value.empty() || value.find("null") != std::string::npos) return std::nullopt;
  return fnd::format("%@", value);
}

// Adds in float, so large totals are approximate and suit display and ordering rather than exact
// accounting. An empty list gives 0.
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
  // Uses send so that a reply of another type still reaches the callback, as none. With sendFor
  // that case would be left to the helper.
  requests_.send(
      page, YRKTradeDataInterface::makeRequestCommonCapitalFund("", "1"), TradeProgress::None,
      [onCapital = std::move(onCapital)](const fnd::Value& reply) {
        auto list = reply.objectAs<TRDPackageListData>();
        // The null test has to come first, because objectAs yields a null pointer for a reply of
        // another type and the count is read through it.
        if (!list || list->listData().count() == 0) return onCapital(std::nullopt);
        const fnd::Value first = list->listData().at(0);
        onCapital(Capital{tsfm::figure(first, "1079"), tsfm::figure(first, "1078")});
      },
      std::move(onFailure));
}

void TradeStructuredFundModel::requestPositions(ui::ViewController& page, int32_t start,
                                                std::function<void(const Positions&)> onPositions) const {
  // No failure handler is passed, so the helper's default applies here. Passing nullptr, as
  // requestQuote does, would select different behaviour.
  requests_.sendFor<TRDPackageListData>(
      page, YRKTradeDataInterface::makeRequestStructuredFundList(start, 0), TradeProgress::Shown,
      [onPositions = std::move(onPositions)](const std::shared_ptr<TRDPackageListData>& list) {
        // The list is used without a null test, which relies on sendFor calling this handler only
        // with a list. Both sums run over the same records the page receives, so totals and rows
        // agree.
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
  // A reply of another type gives none, the same answer as a reply whose amount is missing, so the
  // page handles one case instead of two.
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
  // Sends the same request as submitOrder with kind 4, so a change to the order fields must be
  // made in both methods.
  requests_.sendFor<TRDPackageListData>(
      page, YRKTradeDataInterface::makeRequestStructuredFundTrade(4, o.accountType, o.shareholder, o.code, o.price, o.amount),
      TradeProgress::Shown, std::move(onAnswer), std::move(onFailure));
}

void TradeStructuredFundModel::submitOrder(ui::ViewController& page, int32_t kind, const StructuredFundOrder& o,
                                           TradeRequestHelper::TypedHandler<TRDPackageListData> onAnswer,
                                           TradeRequestHelper::FailureHandler onFailure) const {
  // The kind goes into the request unchecked. Callers must pass one of the business types listed
  // at the declaration.
  requests_.sendFor<TRDPackageListData>(
      page, YRKTradeDataInterface::makeRequestStructuredFundTrade(kind, o.accountType, o.shareholder, o.code, o.price, o.amount),
      TradeProgress::Shown, std::move(onAnswer), std::move(onFailure));
}

void TradeStructuredFundModel::requestSellableAmount(
    ui::ViewController& page, const std::string& shareholder, const std::string& code,
    std::function<void(const std::optional<std::string>&)> onAmount) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestHoldPositionList(shareholder, code, 0, 20), TradeProgress::None,
      [onAmount = std::move(onAmount)](const fnd::Value& reply) {
        auto list = reply.objectAs<TRDPackageListData>();
        // The key test separates two cases: a record without 1061 gives none, while a record that
        // has it hands on its text even when that is empty. The count test must precede at(0).
        if (!list || list->listData().count() == 0 || !list->listData().at(0).hasKey(fnd::Value("1061")))
          return onAmount(std::nullopt);
        onAmount(tsfm::tag(list->listData().at(0), "1061"));
      },
      nullptr);
}

std::optional<TradeStructuredFundModel::FundInfo> TradeStructuredFundModel::fundInfoOf(const fnd::Value& record,
                                                                                       const std::string& code) {
  // An empty code must be refused before the comparisons, since it would equal an empty tag and
  // return the names of an unrelated fund.
  if (code.empty()) return std::nullopt;
  // The three codes sit in one record, each with its own name and net value tags. For a record
  // with 6111 "A", 6112 "B" and 6113 "C", asking for "B" returns 6122 and 6120. The parent is
  // tested first and wins if codes repeat.
  if (code == tsfm::tag(record, "6111")) return FundInfo{tsfm::tag(record, "1091"), tsfm::tag(record, "6119")};
  if (code == tsfm::tag(record, "6112")) return FundInfo{tsfm::tag(record, "6122"), tsfm::tag(record, "6120")};
  if (code == tsfm::tag(record, "6113")) return FundInfo{tsfm::tag(record, "6123"), tsfm::tag(record, "6121")};
  return std::nullopt;
}

void TradeStructuredFundModel::requestFundInfo(ui::ViewController& page, const std::string& code,
                                               std::function<void(const std::optional<FundInfo>&)> onInfo) const {
  // The code is captured by copy because the reply may arrive after the caller's string is gone,
  // and it is needed then to choose the matching part of the record.
  requests_.send(
      page, YRKTradeDataInterface::makeRequestStructuredFundInfo(code, 0, 0), TradeProgress::HiddenOnAnswer,
      [code, onInfo = std::move(onInfo)](const fnd::Value& reply) {
        auto list = reply.objectAs<TRDPackageListData>();
        if (!list || list->listData().count() == 0) return onInfo(std::nullopt);
        onInfo(fundInfoOf(list->listData().at(0), code));
      },
      nullptr);
}

void TradeStructuredFundModel::requestSplitAmount(ui::ViewController& page, const fnd::Value& record,
                                                  const std::string& fundCode, bool split,
                                                  std::function<void(const std::optional<SplitAmount>&)> onAmount,
                                                  TradeRequestHelper::FailureHandler onFailure) const {
  // The market, shareholder account and net value come from the position record, while the fund
  // code is passed separately. The flag is "1" for a split and "2" for a merge, and submitSplit
  // must use the same values.
  requests_.send(
      page,
      YRKTradeDataInterface::makeRequestSplitAmount(tsfm::tag(record, "1021"), tsfm::tag(record, "1019"), fundCode,
                                                    split ? "1" : "2", tsfm::tag(record, "6119")),
      TradeProgress::Shown,
      [onAmount = std::move(onAmount)](const fnd::Value& reply) {
        auto list = reply.objectAs<TRDPackageListData>();
        if (!list || list->listData().count() == 0) return onAmount(std::nullopt);
        const fnd::Value first = list->listData().at(0);
        onAmount(SplitAmount{tsfm::tag(first, "6127"), tsfm::tag(first, "6126"), tsfm::tag(first, "1462")});
      },
      std::move(onFailure));
}

void TradeStructuredFundModel::submitSplit(ui::ViewController& page, const fnd::Value& record,
                                           const std::string& fundCode, bool split, const std::string& amount,
                                           TradeRequestHelper::TypedHandler<TRDPackageListData> onAnswer,
                                           TradeRequestHelper::FailureHandler onFailure) const {
  // Here the split or merge flag is the first argument, whereas makeRequestSplitAmount takes it
  // fourth. All arguments are strings, so the compiler would not notice a mix-up.
  requests_.sendFor<TRDPackageListData>(
      page,
      YRKTradeDataInterface::makeRequestStructuredFundSpiltFlag(split ? "1" : "2", tsfm::tag(record, "1021"),
                                                                tsfm::tag(record, "1019"), fundCode, amount),
      TradeProgress::Shown, std::move(onAnswer), std::move(onFailure));
}

fnd::Value TradeStructuredFundModel::listRequest(int32_t listType, int32_t position, int32_t count,
                                                 const std::string& beginDate, const std::string& endDate) {
  using I = YRKTradeDataInterface;
  // Today's lists ignore the dates, and only the two history lists use them. An unknown type gives
  // an empty value, which callers should test before sending.
  switch (listType) {
    // Today's lists ask with count 0 whatever the page asks for.
    case 5: return I::makeRequestStructuredFundTodayDealList(position, 0);
    // The last argument "0" asks for the plain order list. requestCancellable sends the same
    // request with "1".
    case 3: return I::makeRequestStructuredFundTodayEntrustList(position, 0, "0");
    case 6: return I::makeRequestStructuredFundHistoryDealList(position, count, beginDate, endDate);
    case 4: return I::makeRequestStructuredFundHistoryEntrustList(position, count, beginDate, endDate);
    default: return fnd::Value();
  }
}

int32_t TradeStructuredFundModel::greatestDivisor(int32_t a, int32_t b) {
  const int32_t smaller = std::min(a, b);
  // Counts down from the smaller number, so the first common divisor found is the greatest. For 4
  // and 6 it rejects 4 and 3 and returns 2. If the smaller is zero or negative the loop never runs
  // and the result is 1, so callers can always divide by it.
  for (int32_t g = smaller; g >= 1; --g)
    if (a % g == 0 && b % g == 0) return g;
  return 1;
}

int32_t TradeStructuredFundModel::splitAvailable(const std::string& market, int32_t available, int32_t ratioSum) {
  if (market == "2") {
    // The ratio test also guards the division in the next step against a zero sum.
    if (available < 100 || ratioSum <= 0) return 0;
    // Integer division drops the remainder, so 1000 with a ratio sum of 3 gives 333 * 3 = 999.
    return available / ratioSum * ratioSum;
  }
  // The ratio plays no part in this market. For example 50,250 gives 50,200, while 49,999 gives 0.
  if (market == "3") return available >= 50000 ? available / 100 * 100 : 0;
  return available;
}

int32_t TradeStructuredFundModel::mergeAvailable(int32_t a, int32_t b, int32_t ratioA, int32_t ratioB) {
  // Both ratios are divisors below, so a zero or negative one ends here with 0.
  if (ratioA <= 0 || ratioB <= 0) return 0;
  // The scarcer class limits the number of whole sets. With 500 and 700 held at a ratio of 2:3,
  // the sets are min(250, 233) = 233, and the merge yields 233 * 5 = 1165.
  return std::min(a / ratioA, b / ratioB) * (ratioA + ratioB);
}

void TradeStructuredFundModel::requestCancellable(ui::ViewController& page, int32_t position,
                                                  TradeRequestHelper::RowsHandler onRows) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestStructuredFundTodayEntrustList(position, 0, "1"),
                        TradeProgress::Shown, std::move(onRows));
}

void TradeStructuredFundModel::cancelOrder(ui::ViewController& page, const fnd::Value& order,
                                           std::function<void(const std::string&)> onMessage,
                                           TradeRequestHelper::FailureHandler onFailure) const {
  requests_.send(page,
                 YRKTradeDataInterface::makeRequestStructuredFundWithdrawal(tsfm::tag(order, "1042"),
                                                                            tsfm::tag(order, "1800")),
                 TradeProgress::Shown, [onMessage = std::move(onMessage)](const fnd::Value& reply) {
                   auto list = reply.objectAs<TRDPackageListData>();
                   // The message callback runs even when the reply has no record, with an empty
                   // text, so the page still learns that the request was answered.
                   onMessage(list && list->listData().count() > 0 ? list->listData().at(0).stringFor("1208") : "");
                 },
                 std::move(onFailure));
}

fnd::Value TradeStructuredFundModel::groupRecords(const fnd::Value& records) {
  struct Group {
    std::vector<fnd::Value> members;
    float sum = 0;
  };
  std::vector<Group> groups;
  std::vector<std::string> seen;
  for (size_t i = 0; i < records.count(); ++i) {
    // The local variable hides the method of the same name, so the call needs its class qualifier.
    const std::string family = TradeStructuredFundModel::family(records.at(i));
    // Records without a family are left out of the result. A family already seen is skipped,
    // because its first record has collected the members.
    if (family.empty() || std::find(seen.begin(), seen.end(), family) != seen.end()) continue;
    seen.push_back(family);
    Group g;
    for (size_t j = 0; j < records.count() && g.members.size() < 3; ++j)
      if (TradeStructuredFundModel::family(records.at(j)) == family) g.members.push_back(records.at(j));
    // The kind is compared as text, which puts "1", the parent, before the children "2" and "3".
    // Equal kinds keep their order from the reply.
    std::stable_sort(g.members.begin(), g.members.end(), [](const fnd::Value& a, const fnd::Value& b) {
      return tsfm::tag(a, "6116") < tsfm::tag(b, "6116");
    });
    // Only the members kept above count towards the sum, so a fourth record of a family affects
    // neither the rows nor the ranking.
    for (const auto& m : g.members) g.sum += static_cast<float>(fnd::text::doubleValue(tsfm::tag(m, "1065")));
    groups.push_back(std::move(g));
  }
  // The comparison must stay strict, as sorting requires. Families with equal sums remain in order
  // of first appearance.
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.sum > b.sum; });
  // The result is one flat array without group marks. Readers find where a family starts by the
  // change of 6111 or by isParent.
  fnd::Value out = fnd::Value::array();
  for (const auto& g : groups)
    for (const auto& m : g.members) out.append(m);
  return out;
}

bool TradeStructuredFundModel::isParent(const fnd::Value& record) { return tsfm::tag(record, "6116") == "1"; }

TradeStructuredFundModel::FundKind TradeStructuredFundModel::kindOf(const fnd::Value& record) {
  const std::string kind = tsfm::tag(record, "6116");
  // A child is recognised whatever its market. A parent needs a known market as well, so one with
  // any other 1021 falls through to None.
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
  // Without a price or a cost there is no yield (a reused row shows none rather than another's).
  if (tsfm::tag(record, "1181").empty() || tsfm::tag(record, "1062").empty()) return "";
  const float cost = static_cast<float>(fnd::text::doubleValue(tsfm::tag(record, "1062")));
  const float price = static_cast<float>(fnd::text::doubleValue(tsfm::tag(record, "1181")));
  // A cost text can be present and still read as zero, which would make the division below
  // meaningless.
  if (cost == 0) return "";
  // A cost of 1.25 and a price of 1.30 give 0.05 * 100 / 1.25, shown as "4.00%". A loss keeps its
  // minus sign.
  return fnd::format("%0.2f%%", (price - cost) * 100 / cost);
}

// The figures are the broker's texts, copied without rounding or conversion. Only the yield is
// computed, and it may be empty while price or cost is shown.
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
