/*
 * Sends the fund pages' trade requests: lookups, orders, account opening, cash product agreements
 * and orders for listed funds. Each request goes through the shared requests_ helper, and a reply
 * wrapper picks fields by tag number, mostly from the first record, before calling the page.
 * Orders take two steps: a builder such as subscriptionRequest makes the request value, and
 * sendOrder sends it. What a reply without records does differs by method: some report "0" or no
 * value, some stay silent, and some treat the list's arrival as success, so check the wrapper
 * before relying on a callback. The extractors at the end read records the page already holds.
 */
#include "TradeFundModel.h"

#include "Foundation/Text.h"
#include "TradeQueryModel.h"
#include "WTDataHelper.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

namespace trade_fund_model {

// Expects a dictionary and does not check for one; callers test isDictionary first or use fieldOf.
std::string field(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

// A field of what may not be a record ("" then).
std::string fieldOf(const fnd::Value& record, const char* tag) {
  return record.isDictionary() ? field(record, tag) : std::string();
}

}  // namespace trade_fund_model

namespace tfm = trade_fund_model;

// Folds a wrong reply type and an empty list into one nil value, so the wrappers need a single
// isDictionary test.
fnd::Value TradeFundModel::firstRecord(const fnd::Value& reply) {
  auto list = reply.objectAs<TRDPackageListData>();
  if (!list || list->listData().count() == 0) return fnd::Value();
  return list->listData()[0];
}

void TradeFundModel::lookUpFund(ui::ViewController& page, const std::string& code,
                                std::function<void(const std::optional<FundInfo>&)> onInfo) const {
  // Asks for one record from position 0, as only the first is read. No failure handler is given,
  // so a caller should not wait on onInfo to learn of a failed request.
  requests_.send(
      page, YRKTradeDataInterface::makeRequestFundCodeList(0, 1, code, "", ""), TradeProgress::HiddenOnAnswer,
      [onInfo = std::move(onInfo)](const fnd::Value& reply) {
        const fnd::Value record = firstRecord(reply);
        // An unknown code is still answered, with no value, so the page can clear what it showed
        // for the previous code.
        if (!record.isDictionary()) return onInfo(std::nullopt);
        // FundInfo is filled by position, so the tags must follow the order of its members;
        // reordering the struct would silently mix up the texts.
        onInfo(FundInfo{tfm::field(record, "1089"), tfm::field(record, "1091"), tfm::field(record, "1094"),
                        tfm::field(record, "1123"), tfm::field(record, "1115"), tfm::field(record, "1255"),
                        tfm::field(record, "1271")});
      },
      nullptr);
}

void TradeFundModel::requestAvailableShares(ui::ViewController& page, const std::string& code,
                                            std::function<void(const std::string&)> onShares) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestFundDetailList(0, 1, code), TradeProgress::HiddenOnAnswer,
      [onShares = std::move(onShares)](const fnd::Value& reply) {
        const fnd::Value record = firstRecord(reply);
        // No holding record means nothing to redeem and is reported as "0". A record that exists
        // passes its 1098 on unchanged.
        onShares(record.isDictionary() ? tfm::field(record, "1098") : "0");
      },
      nullptr);
}

void TradeFundModel::requestAvailableMoney(ui::ViewController& page,
                                           std::function<void(const std::string&)> onMoney) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestCommonCapital(""), TradeProgress::HiddenOnAnswer,
      [onMoney = std::move(onMoney)](const fnd::Value& reply) {
        const fnd::Value record = firstRecord(reply);
        // Unlike the shares above, a reply without a record does not call back here, so the page's
        // figure stays as it was instead of turning to "0".
        if (record.isDictionary()) onMoney(tfm::field(record, "1078"));
      },
      nullptr);
}

void TradeFundModel::requestFundCompany(ui::ViewController& page, const std::string& companyCode,
                                        std::function<void(const fnd::Value&, bool)> onCompany) const {
  requests_.send(page, YRKTradeDataInterface::makeRequestFundCompanyList(0, 1, "", companyCode), TradeProgress::Shown,
                 [onCompany = std::move(onCompany)](const fnd::Value& reply) {
                   const fnd::Value record = firstRecord(reply);
                   // The flag is false only when 1944 is exactly "0"; an empty or different text
                   // gives true. Without a company record nothing is called.
                   if (record.isDictionary()) onCompany(record, tfm::field(record, "1944") != "0");
                 });
}

fnd::Value TradeFundModel::subscriptionRequest(const std::string& code, const std::string& money,
                                               const std::string& riskType, const std::string& enforce,
                                               const std::string& chargeMode) {
  // The leading "1" separates this order from the initial offer ("0") and the redemption ("2"),
  // which share makeRequestFundTrade. The money fills the third argument and the fourth, used for
  // shares, stays empty.
  return YRKTradeDataInterface::makeRequestFundTrade("1", code, money, "", "", riskType, enforce, "", chargeMode);
}

fnd::Value TradeFundModel::initialOfferRequest(const std::string& code, const std::string& money,
                                               const std::string& riskType, const std::string& enforce,
                                               const std::string& chargeMode) {
  // Differs from subscriptionRequest in the leading "0" alone, so a change to the argument order
  // must be made in both.
  return YRKTradeDataInterface::makeRequestFundTrade("0", code, money, "", "", riskType, enforce, "", chargeMode);
}

fnd::Value TradeFundModel::redemptionRequest(const std::string& code, const std::string& shares,
                                             const std::string& largeRedemption) {
  // A redemption is counted in shares, so the money argument is empty and the fourth is filled,
  // the reverse of the two purchases. Risk type, enforce and charge mode go out empty.
  return YRKTradeDataInterface::makeRequestFundTrade("2", code, "", shares, "", "", "", largeRedemption, "");
}

fnd::Value TradeFundModel::conversionRequest(const std::string& codeOut, const std::string& codeIn,
                                             const std::string& shares, const std::string& riskType,
                                             const std::string& enforce) {
  // The same share count is passed for both quantity arguments.
  return YRKTradeDataInterface::makeRequestFundChange(codeOut, codeIn, shares, shares, riskType, enforce);
}

void TradeFundModel::sendOrder(ui::ViewController& page, const fnd::Value& request,
                               std::function<void(const FundOrderResult&)> onResult,
                               TradeRequestHelper::FailureHandler onFailure) const {
  // Takes a finished request and sends it as it is, so checks on code, amount or risk belong
  // before this call.
  requests_.send(
      page, request, TradeProgress::Shown,
      [onResult = std::move(onResult)](const fnd::Value& reply) {
        const fnd::Value record = firstRecord(reply);
        // A list without records reports neither a result nor a failure from here; the page should
        // not treat silence as a rejected order.
        if (!record.isDictionary()) return;
        // The last member becomes true only for a 1396 of exactly "1"; empty or other text gives
        // false.
        onResult(FundOrderResult{tfm::field(record, "1208"), tfm::field(record, "1042"),
                                 tfm::field(record, "1396") == "1"});
      },
      std::move(onFailure));
}

void TradeFundModel::setDividend(ui::ViewController& page, const std::string& code, const std::string& dividendType,
                                 std::function<void(const std::string&)> onMessage,
                                 TradeRequestHelper::FailureHandler onFailure) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestFundDividend(code, dividendType), TradeProgress::Shown,
      [onMessage = std::move(onMessage)](const fnd::Value& reply) {
        const fnd::Value record = firstRecord(reply);
        // The text of 1208 is handed on even when it is empty, so the page needs its own wording
        // for that case.
        if (record.isDictionary()) onMessage(tfm::field(record, "1208"));
      },
      std::move(onFailure));
}

void TradeFundModel::sendCancellation(ui::ViewController& page, const fnd::Value& request,
                                      std::function<void(const std::string&)> onMessage,
                                      TradeRequestHelper::FailureHandler onFailure) const {
  // The message is chosen by sendForMessage under its NonEmpty mode and not by a wrapper here, so
  // this path does not follow the first-record handling of setDividend.
  requests_.sendForMessage(page, request, TradeProgress::Shown, TradeRequestHelper::ResultMessage::NonEmpty,
                           std::move(onMessage), std::move(onFailure));
}

void TradeFundModel::requestClientInfo(ui::ViewController& page, std::function<void(const fnd::Value&)> onRecord,
                                       TradeRequestHelper::FailureHandler onFailure) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestClientInfo(), TradeProgress::Shown,
      [onRecord = std::move(onRecord)](const fnd::Value& reply) {
        // A list without records still calls back, with a nil record. clientContactsOf and
        // clientPersonOf accept that and give empty texts, but a direct field read by the caller
        // must check first.
        if (reply.objectAs<TRDPackageListData>()) onRecord(firstRecord(reply));
      },
      std::move(onFailure));
}

void TradeFundModel::openFundAccount(ui::ViewController& page, const fnd::Value& request, std::function<void()> onOpened,
                                     TradeRequestHelper::FailureHandler onFailure) const {
  requests_.send(
      page, request, TradeProgress::Shown,
      [onOpened = std::move(onOpened)](const fnd::Value& reply) {
        // Opening is reported on the type of the reply alone; no field of it is read, so an empty
        // list counts too.
        if (reply.objectAs<TRDPackageListData>()) onOpened();
      },
      std::move(onFailure));
}

void TradeFundModel::requestCashAgreements(ui::ViewController& page, const std::string& productCode,
                                           std::function<void(const fnd::Value&)> onRecords,
                                           TradeRequestHelper::FailureHandler onFailure) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestOTCProtocolInfoList(0, 10, productCode, productCode, ""),
      TradeProgress::Shown,
      [onRecords = std::move(onRecords)](const fnd::Value& reply) {
        // This reply has its own package type whose listData is a member, not a method, so
        // firstRecord would give nil for anything but the plain list package.
        if (auto list = reply.objectAs<TRDPackageListData12382>()) onRecords(list->listData);
      },
      std::move(onFailure));
}

void TradeFundModel::requestAgreementText(ui::ViewController& page, const std::string& productCode,
                                          const std::string& companyCode, const std::string& protocolId,
                                          const std::string& callbackMark,
                                          std::function<void(const std::string&)> onText,
                                          TradeRequestHelper::FailureHandler onFailure) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestProtocolInfo(productCode, companyCode, protocolId, callbackMark, "2"),
      TradeProgress::Shown,
      [onText = std::move(onText)](const fnd::Value& reply) {
        auto list = reply.objectAs<TRDPackageListData>();
        if (!list) return;
        // Calls onText once per record in list order, so a text split over three records arrives
        // in three calls. The page must append the parts, and gets no call for an empty list and
        // no signal after the last one.
        for (const fnd::Value& record : list->listData().items()) onText(tfm::field(record, "1208"));
      },
      std::move(onFailure));
}

void TradeFundModel::signCashAgreements(ui::ViewController& page, const std::string& productCode,
                                        const std::string& companyCode, const std::string& callbackMark,
                                        std::function<void()> onSigned,
                                        TradeRequestHelper::FailureHandler onFailure) const {
  // Product code, company code and callback mark should be the values used when the agreement text
  // was requested, so that the signing refers to what was shown.
  requests_.send(
      page, YRKTradeDataInterface::makeRequestOTCReportProtocol(productCode, companyCode, "0", callbackMark, "2"),
      TradeProgress::Shown,
      [onSigned = std::move(onSigned)](const fnd::Value& reply) {
        // onSigned carries no data: a list package of any length counts as signed.
        if (reply.objectAs<TRDPackageListData>()) onSigned();
      },
      std::move(onFailure));
}

// This and companyCode read without a dictionary check, which suits the record from
// requestFundCompany, already checked there.
std::string TradeFundModel::companyName(const fnd::Value& record) { return tfm::field(record, "1089"); }
std::string TradeFundModel::companyCode(const fnd::Value& record) { return tfm::field(record, "1115"); }
// This and productCompanyCode go through fieldOf, so they may be given a nil record and then
// return empty text.
std::string TradeFundModel::productCompanyName(const fnd::Value& record) { return tfm::fieldOf(record, "2364"); }
std::string TradeFundModel::productCompanyCode(const fnd::Value& record) { return tfm::fieldOf(record, "6003"); }

TradeFundModel::ClientContacts TradeFundModel::clientContactsOf(const fnd::Value& record) {
  // Filled by position: the tag order here must match the member order of ClientContacts.
  return {tfm::fieldOf(record, "1182"), tfm::fieldOf(record, "1185"), tfm::fieldOf(record, "1290"),
          tfm::fieldOf(record, "2002"), tfm::fieldOf(record, "1025")};
}

TradeFundModel::ClientPerson TradeFundModel::clientPersonOf(const fnd::Value& record) {
  return {tfm::fieldOf(record, "1018"), tfm::fieldOf(record, "1184"), tfm::fieldOf(record, "1183")};
}

// Returns the raw text of 1867; splitting it into entries is left to the caller.
std::string TradeFundModel::agreementEntriesOf(const fnd::Value& record) { return tfm::fieldOf(record, "1867"); }

TradeFundModel::CashProduct TradeFundModel::cashProductOf(const fnd::Value& record) {
  // The codes come out in the order 1090, 1115, 1800, again matched to the struct by position.
  return {tfm::fieldOf(record, "1090"), tfm::fieldOf(record, "1115"), tfm::fieldOf(record, "1800")};
}

void TradeFundModel::requestListedQuote(ui::ViewController& page, const std::string& code,
                                        TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) const {
  requests_.sendFor<TRDPackageData11102>(page, YRKTradeDataInterface::makeRequestStockPrice(code),
                                         TradeProgress::HiddenOnAnswer, std::move(onQuote), nullptr);
}

void TradeFundModel::requestListedAvailable(ui::ViewController& page, ListedSide side, const std::string& shareholder,
                                            const std::string& code,
                                            std::function<void(const std::string&)> onAmount) const {
  // The side decides both the request and the tag read from its reply. A subscription is limited
  // by money, so it asks for the capital; any other side asks for the position in this code.
  // Shareholder and code are not used for money.
  const bool money = side == ListedSide::Subscription;
  const fnd::Value request = money ? YRKTradeDataInterface::makeRequestCommonCapital("")
                                   : TradeQueryModel::positionsRequest(0, 1, shareholder, code);
  // Must stay paired with the request above: 1078 belongs to the capital reply and 1061 to the
  // position reply. The pointer refers to a string literal, so the wrapper may keep it after this
  // method returns.
  const char* tag = money ? "1078" : "1061";
  requests_.send(
      page, request, TradeProgress::HiddenOnAnswer,
      [tag, onAmount = std::move(onAmount)](const fnd::Value& reply) {
        auto list = reply.objectAs<TRDPackageListData>();
        // Always answers once a reply is in: "0" for an empty list or another package type.
        // requestAvailableMoney, which reads the same 1078, stays silent in that case.
        onAmount(list && list->listData().count() > 0 ? fnd::format("%@", list->listData().at(0).stringFor(tag))
                                                      : "0");
      },
      nullptr);
}

void TradeFundModel::sendListedOrder(ui::ViewController& page, const std::string& direction,
                                     const std::string& accountType, const std::string& shareholder,
                                     const std::string& code, const std::string& amount,
                                     std::function<void(const std::shared_ptr<TRDSimplyResult>&)> onResult,
                                     TradeRequestHelper::FailureHandler onFailure) const {
  const fnd::Value request =
      YRKTradeDataInterface::makeRequestFundEntrust(direction, accountType, shareholder, "0", code, "", amount);
  // No progress display is requested, unlike sendOrder, so any sign of waiting is up to the page.
  requests_.send(
      page, request, TradeProgress::None,
      [onResult = std::move(onResult)](const fnd::Value& reply) { onResult(reply.objectAs<TRDSimplyResult>()); },
      std::move(onFailure));
}

}  // namespace yrk
