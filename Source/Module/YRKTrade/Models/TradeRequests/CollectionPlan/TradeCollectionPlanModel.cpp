/*
 * Sends the plan pages' requests and turns the replies into small results such as a product, a
 * holding or a conversion outcome. Each call builds a request, picks how progress is shown, and
 * gives the request helper a reply handler and, in most cases, a failure handler. Replies go
 * straight to the page's callbacks and are not kept in the model. TradeOtcModel follows the same
 * pattern with other builders and some other field tags, and shares the record helpers.
 */
#include "TradeCollectionPlanModel.h"

#include "CollectionPlanRequests.h"
#include "WTDataHelper.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

namespace trade_collection_plan_model {

// Both models read their field values through this function, so a change in how a field becomes
// text belongs here.
std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

// The first record of a list reply, none for another reply or an empty list.
std::optional<fnd::Value> firstRecord(const fnd::Value& reply) {
  // A reply of the wrong type and an empty list look the same to callers. Some pass that absence
  // on to the page, others simply don't call back.
  auto list = reply.objectAs<TRDPackageListData>();
  if (!list || list->listData().count() == 0) return std::nullopt;
  return list->listData()[size_t(0)];
}

}  // namespace trade_collection_plan_model

namespace tcpm = trade_collection_plan_model;
namespace R = CollectionPlanRequests;

// Asks for one record from position 0, with the company left blank. An empty list still reaches
// the page, as no product, so it can tell an unknown code from a failed request.
void TradeCollectionPlanModel::requestProduct(ui::ViewController& page, const std::string& code,
                                              std::function<void(const std::optional<Product>&)> onProduct,
                                              FailureHandler onFailure) const {
  requests_.sendFor<TRDPackageListData>(
      page, R::productInfoList(0, 1, code, "", "0", "2"), TradeProgress::Shown,
      [onProduct = std::move(onProduct)](const std::shared_ptr<TRDPackageListData>& list) {
        if (list->listData().count() == 0) return onProduct(std::nullopt);
        const fnd::Value record = list->listData()[size_t(0)];
        // The whole record travels with the three texts, so the page can read further fields from
        // it, for instance through productCode() or callbackMark().
        onProduct(Product{record, tcpm::text(record, "2363"), tcpm::text(record, "1250"), tcpm::text(record, "6003")});
      },
      std::move(onFailure));
}

void TradeCollectionPlanModel::requestAccountOpen(ui::ViewController& page, const std::string& companyCode,
                                                  std::function<void(bool)> onOpen, FailureHandler onFailure) const {
  requests_.sendFor<TRDPackageListData>(
      page, R::fundAccountList(0, 1, companyCode, accountCheckRequestType()), TradeProgress::Shown,
      [onOpen = std::move(onOpen)](const std::shared_ptr<TRDPackageListData>& list) {
        const fnd::Value& records = list->listData();
        // The last record decides, and the count test comes first because an empty list has no
        // last index. Values "1" then "0" mean not open, "0" then "1" mean open, and an empty list
        // means not open. Any text other than "0" counts as open.
        onOpen(records.count() > 0 && tcpm::text(records[records.count() - 1], "1944") != "0");
      },
      std::move(onFailure));
}

void TradeCollectionPlanModel::requestAvailable(ui::ViewController& page, const std::string& kind,
                                                const std::string& code,
                                                std::function<void(const std::optional<fnd::Value>&)> onRecord,
                                                FailureHandler onFailure) const {
  // The reply is taken untyped, and firstRecord() sorts it out: the page gets the record, or none
  // for an empty list or another kind of reply.
  requests_.send(
      page, R::availableAmount(kind, code, "2"), TradeProgress::Shown,
      [onRecord = std::move(onRecord)](const fnd::Value& reply) { onRecord(tcpm::firstRecord(reply)); },
      std::move(onFailure));
}

void TradeCollectionPlanModel::requestProtocol(
    ui::ViewController& page, const std::string& code,
    std::function<void(const std::optional<fnd::Value>&)> onProtocol, FailureHandler onFailure) const {
  // The code fills both the product code and the product type. Up to ten protocols are requested,
  // but only the first is handed on.
  requests_.sendFor<TRDPackageListData12382>(
      page, R::protocolInfoList(0, 10, code, code, "2"), TradeProgress::Shown,
      [onProtocol = std::move(onProtocol)](const std::shared_ptr<TRDPackageListData12382>& list) {
        // This reply type has its own listData member, so firstRecord(), which looks for
        // TRDPackageListData, is not used. The explicit optional gives both branches of the
        // conditional a common type.
        onProtocol(list->listData.count() == 0 ? std::nullopt : std::optional<fnd::Value>(list->listData[size_t(0)]));
      },
      std::move(onFailure));
}

void TradeCollectionPlanModel::requestProtocolText(ui::ViewController& page, const std::string& code,
                                                   const std::string& companyCode, const std::string& protocolId,
                                                   const std::string& callbackMark,
                                                   std::function<void(const std::string&)> onText,
                                                   FailureHandler onFailure) const {
  requests_.send(
      page, R::protocolInfo(code, companyCode, protocolId, callbackMark, "2"), TradeProgress::Shown,
      [onText = std::move(onText)](const fnd::Value& reply) {
        // The text is delivered only when there is a record; an empty list leads to no call of
        // onText.
        if (const auto record = tcpm::firstRecord(reply)) onText(tcpm::text(*record, "1208"));
      },
      std::move(onFailure));
}

// The sign type is fixed at "0". Nothing in the reply is read: its arrival as a list is what
// counts as signed.
void TradeCollectionPlanModel::requestSigning(ui::ViewController& page, const std::string& code,
                                              const std::string& companyCode, const std::string& callbackMark,
                                              std::function<void()> onSigned, FailureHandler onFailure) const {
  requests_.sendFor<TRDPackageListData>(
      page, R::reportProtocol(code, companyCode, "0", callbackMark, "2"), TradeProgress::Shown,
      [onSigned = std::move(onSigned)](const std::shared_ptr<TRDPackageListData>&) { onSigned(); },
      std::move(onFailure));
}

// Spreads the order's fields over the request in the order entrust() takes them. The result goes
// to the page unread, so it is the page that has to look at its message and number.
void TradeCollectionPlanModel::submitOrder(ui::ViewController& page, const CollectionPlanOrder& o,
                                           TradeRequestHelper::TypedHandler<TRDSimplyResult> onResult,
                                           FailureHandler onFailure) const {
  requests_.sendFor<TRDSimplyResult>(
      page, R::entrust(o.kind, o.code, o.companyCode, o.amount, o.amountType, o.ransomType, o.riskType, o.callbackMark, "2"),
      TradeProgress::Shown, std::move(onResult), std::move(onFailure));
}

// Takes no failure callback and passes none to the helper. A reply without a record produces no
// result either, so a page must not count on onResult being called.
void TradeCollectionPlanModel::sendConversion(ui::ViewController& page, const std::string& codeOut,
                                              const std::string& companyCodeOut, const std::string& codeIn,
                                              const std::string& shares, const std::string& redemption,
                                              const std::string& riskType,
                                              std::function<void(const ConversionResult&)> onResult) const {
  requests_.send(page, R::exchange(codeOut, companyCodeOut, codeIn, shares, redemption, riskType, "2"),
                 TradeProgress::HiddenOnAnswer, [onResult = std::move(onResult)](const fnd::Value& reply) {
                   const auto r = tcpm::firstRecord(reply);
                   if (!r) return;
                   // Only the exact text "1" in "1396" sets the first value to true; "0" or
                   // anything else sets it to false. The other two texts are passed along in both
                   // cases.
                   onResult(ConversionResult{tcpm::text(*r, "1396") == "1", tcpm::text(*r, "1208"),
                                             tcpm::text(*r, "1042")});
                 });
}

// Pages through the list by position and count, naming no product or company, whereas
// requestProduct() asks for a single code. The row handler goes to the helper as it is.
void TradeCollectionPlanModel::requestProducts(ui::ViewController& page, int32_t position, int32_t count,
                                               const std::string& optionType, TradeRequestHelper::RowsHandler onRows,
                                               FailureHandler onFailure) const {
  requests_.requestRows(page, R::productInfoList(position, count, "", "", optionType, "2"), TradeProgress::Shown,
                        std::move(onRows), std::move(onFailure));
}

// Uses the same request as requestHolding(), but with a page of rows and no code.
void TradeCollectionPlanModel::requestHoldings(ui::ViewController& page, int32_t position, int32_t count,
                                               TradeRequestHelper::RowsHandler onRows, FailureHandler onFailure) const {
  requests_.requestRows(page, R::assetInfo(position, count, "", "", "2"), TradeProgress::Shown, std::move(onRows),
                        std::move(onFailure));
}

// Asks for one holding by its code. There is no failure handler, and without a record onHolding is
// not called, so the page hears only of a holding that was found.
void TradeCollectionPlanModel::requestHolding(ui::ViewController& page, const std::string& code,
                                              std::function<void(const PlanHolding&)> onHolding) const {
  requests_.send(
      page, R::assetInfo(0, 1, code, "", "2"), TradeProgress::HiddenOnAnswer,
      [onHolding = std::move(onHolding)](const fnd::Value& reply) {
        const auto r = tcpm::firstRecord(reply);
        if (!r) return;
        // The texts are matched to the holding's fields by position, so a change in the order of
        // either side must be made in both.
        onHolding(PlanHolding{tcpm::text(*r, "2363"), tcpm::text(*r, "1094"), tcpm::text(*r, "1065"),
                              tcpm::text(*r, "1110"), tcpm::text(*r, "1062"), tcpm::text(*r, "6003")});
      },
      nullptr);
}

void TradeCollectionPlanModel::requestCapital(ui::ViewController& page,
                                              std::function<void(const std::optional<fnd::Value>&)> onRecords,
                                              FailureHandler onFailure) const {
  requests_.send(
      page, R::commonCapital(""), TradeProgress::HiddenOnAnswer,
      [onRecords = std::move(onRecords)](const fnd::Value& reply) {
        auto list = reply.objectAs<TRDPackageListData>();
        // An empty list is still a value here, so none means only that the reply was no list. This
        // differs from firstRecord(), where both cases give none.
        onRecords(list ? std::optional<fnd::Value>(list->listData()) : std::nullopt);
      },
      std::move(onFailure));
}

void TradeCollectionPlanModel::setDividend(ui::ViewController& page, const std::string& code,
                                           const std::string& companyCode, const std::string& dividendType,
                                           std::function<void(const std::string&)> onMessage,
                                           FailureHandler onFailure) const {
  // Built directly by the protocol interface, not through CollectionPlanRequests. The page
  // receives the message of the first record, and no call if there isn't one.
  requests_.send(
      page, YRKTradeDataInterface::makeRequestCollectDividend(code, companyCode, dividendType, "2"), TradeProgress::Shown,
      [onMessage = std::move(onMessage)](const fnd::Value& reply) {
        if (const auto record = tcpm::firstRecord(reply)) onMessage(tcpm::text(*record, "1208"));
      },
      std::move(onFailure));
}

std::string TradeCollectionPlanModel::productCode(const fnd::Value& record) { return tcpm::text(record, "6002"); }

// Reads the mark from the same field, "1800", in which the protocol text, signing and order
// requests send it back.
std::string TradeCollectionPlanModel::callbackMark(const fnd::Value& record) { return tcpm::text(record, "1800"); }

// The caller names the tag because the quantity can stand in different fields of the reply.
std::string TradeCollectionPlanModel::availableAmount(const fnd::Value& record, const std::string& tag) {
  return tcpm::text(record, tag.c_str());
}

// None means that the field is absent; a field that is present but blank still gives a value.
std::optional<std::string> TradeCollectionPlanModel::protocolLinks(const fnd::Value& protocol) {
  if (!protocol.hasKey(fnd::Value("1867"))) return std::nullopt;
  return tcpm::text(protocol, "1867");
}

// The fallback replaces a missing field only. A company field that is present is used even if its
// text is blank.
std::string TradeCollectionPlanModel::protocolCompany(const fnd::Value& protocol, const std::string& fallback) {
  return protocol.hasKey(fnd::Value("1115")) ? tcpm::text(protocol, "1115") : fallback;
}

// ---- TradeOtcModel ----

void TradeOtcModel::requestProduct(ui::ViewController& page, const std::string& code,
                                   std::function<void(const std::optional<Product>&)> onProduct,
                                   FailureHandler onFailure) const {
  // One record is requested by code, with the remaining filters blank. As in the plan model, an
  // empty list is reported as no product.
  requests().sendFor<TRDPackageListData>(
      page, YRKTradeDataInterface::makeRequestOTCProductInfoList(0, 1, code, "", "", "", "2"), TradeProgress::Shown,
      [onProduct = std::move(onProduct)](const std::shared_ptr<TRDPackageListData>& list) {
        if (list->listData().count() == 0) return onProduct(std::nullopt);
        const fnd::Value record = list->listData()[size_t(0)];
        // The second text comes from "2421" here, where the plan model reads "1250"; the other
        // fields are the same.
        onProduct(Product{record, tcpm::text(record, "2363"), tcpm::text(record, "2421"), tcpm::text(record, "6003")});
      },
      std::move(onFailure));
}

void TradeOtcModel::requestAvailable(ui::ViewController& page, const std::string& kind, const std::string& code,
                                     std::function<void(const std::optional<fnd::Value>&)> onRecord,
                                     FailureHandler onFailure) const {
  // Goes through the margin quantity builder, with the code and then the kind as the last two
  // arguments, the reverse of the plan model's order.
  requests().send(
      page, YRKTradeDataInterface::makeRequestMarginAvailableAmount("", "", "", "", "0", code, kind),
      TradeProgress::Shown,
      [onRecord = std::move(onRecord)](const fnd::Value& reply) { onRecord(tcpm::firstRecord(reply)); },
      std::move(onFailure));
}

void TradeOtcModel::submitOrder(ui::ViewController& page, const CollectionPlanOrder& o,
                                TradeRequestHelper::TypedHandler<TRDSimplyResult> onResult,
                                FailureHandler onFailure) const {
  // The amount is passed twice, in two neighbouring arguments. Of the order's other fields only
  // the kind, the code and the risk type are sent; company, amount type, ransom type and callback
  // mark are not.
  requests().sendFor<TRDSimplyResult>(
      page,
      YRKTradeDataInterface::makeRequestOTCEntrust(o.kind, "", "", o.code, o.amount, o.amount, "", "", "", o.riskType, "2"),
      TradeProgress::Shown, std::move(onResult), std::move(onFailure));
}

void TradeOtcModel::requestProducts(ui::ViewController& page, int32_t position, int32_t count,
                                    const std::string& optionType, TradeRequestHelper::RowsHandler onRows,
                                    FailureHandler onFailure) const {
  // The option type takes the fourth argument and the code before it is blank, while
  // requestProduct() fills the code and leaves the option type blank.
  requests().requestRows(page,
                         YRKTradeDataInterface::makeRequestOTCProductInfoList(position, count, "", optionType, "", "", "2"),
                         TradeProgress::Shown, std::move(onRows), std::move(onFailure));
}

void TradeOtcModel::requestHoldings(ui::ViewController& page, int32_t position, int32_t count,
                                    TradeRequestHelper::RowsHandler onRows, FailureHandler onFailure) const {
  // Position and count select the rows, and the three filters are blank, so the request names no
  // single product.
  requests().requestRows(page, YRKTradeDataInterface::makeRequestOTCstockHoldList(position, count, "", "", "", "2"),
                         TradeProgress::Shown, std::move(onRows), std::move(onFailure));
}

void TradeOtcModel::requestCapital(ui::ViewController& page,
                                   std::function<void(const std::optional<fnd::Value>&)> onRecords,
                                   FailureHandler onFailure) const {
  requests().send(
      page, YRKTradeDataInterface::makeRequestAssetInfo("0", "2"), TradeProgress::HiddenOnAnswer,
      [onRecords = std::move(onRecords)](const fnd::Value& reply) {
        auto list = reply.objectAs<TRDPackageListData>();
        // As in the plan model, an empty list arrives as an empty value, and none stands for a
        // reply that was no list.
        onRecords(list ? std::optional<fnd::Value>(list->listData()) : std::nullopt);
      },
      std::move(onFailure));
}

}  // namespace yrk
