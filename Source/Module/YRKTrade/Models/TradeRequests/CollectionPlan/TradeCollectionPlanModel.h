#pragma once
// TradeCollectionPlanModel: the requests of the collection-plan pages (CollectionPlanRequests
// builds them) and what their replies say.
// - a product (12848, one record): 2363 name, 1250 net value, 6003 company code; none for an
//   empty list; with the progress display, the failure text to the page;
// - whether the company's fund account is open (11926): the last record's 1944 other than "0";
// - the amount available for an entrust kind (12856): the kind's tag of the first record, none
//   without a record; handed on for every reply;
// - the protocols of a product (12382): its first protocol record (none for an empty list), with
//   the links entry (1867), the callback mark (1800) and the company (1115) read from it;
//   a failure to the page's handler where it gives one;
// - a protocol's text (12384, 1208 of the first record) and the signing (12386);
// - the order (12850): its result; the conversion (12866): its first record as a
//   ConversionResult (1396 "1" a risk to accept, 1208 message, 1042 contract number); a
//   conversion hides a progress display the page shows;
// - the lists: products by option type (12848) and holdings (12854), with the progress display;
//   a holding's code (6002) and callback mark (1800); one holding (12854 by code) as PlanHolding
//   (2363 name, 1094 net value, 1065 market value, 1110 shares, 1062 cost price, 6003 company),
//   which hides a progress display the page shows, failures ignored;
// - the dividend mode of a holding (12868, type "1" cash or "0" shares), with the progress
//   display: the first record's 1208 (nothing for an empty list); the failure text to the page;
// - the capital (11104): its records (none for another reply), hiding a progress display the
//   page shows.
// The callers give the plan's request type (2315) themselves where they vary; lists and look-ups
// ask as the pages always did ("2").

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "TRDOrderReplies.h"
#include "TradeRequestHelper.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

// One plan order as it goes out: the entrust kind, the product and its company, the amount and
// how it counts (the amount type, also the redemption type), the risk level accepted so far and,
// for a redemption, the holding's callback mark (empty otherwise).
struct CollectionPlanOrder {
  std::string kind, code, companyCode, amount, amountType, ransomType, riskType, callbackMark;
};

class TradeCollectionPlanModel {
 public:
  struct Product {
    fnd::Value record;
    std::string name, netValue, companyCode;
  };
  struct PlanHolding {
    std::string name, netValue, marketValue, shares, costPrice, companyCode;
  };
  struct ConversionResult {
    bool riskPrompt = false;
    std::string message, contractNumber;
  };
  using FailureHandler = TradeRequestHelper::FailureHandler;

  TradeCollectionPlanModel() = default;
  explicit TradeCollectionPlanModel(std::shared_ptr<YRKTradeDataRequest> sender) : requests_(std::move(sender)) {}
  virtual ~TradeCollectionPlanModel() = default;

  const TradeRequestHelper& requests() const { return requests_; }
  // The request type (2315) of the fund-account check: empty for plans, "2" for OTC products.
  virtual std::string accountCheckRequestType() const { return {}; }

  // The product-specific requests are virtual: the OTC model (TradeOtcModel) asks its own functions.
  virtual void requestProduct(ui::ViewController& page, const std::string& code,
                              std::function<void(const std::optional<Product>& product)> onProduct,
                              FailureHandler onFailure) const;
  void requestAccountOpen(ui::ViewController& page, const std::string& companyCode,
                          std::function<void(bool open)> onOpen, FailureHandler onFailure) const;
  // The first record of the availability answer (none without one).
  virtual void requestAvailable(ui::ViewController& page, const std::string& kind, const std::string& code,
                                std::function<void(const std::optional<fnd::Value>& record)> onRecord,
                                FailureHandler onFailure) const;
  // A failure goes to `onFailure` (ignored without one).
  void requestProtocol(ui::ViewController& page, const std::string& code,
                       std::function<void(const std::optional<fnd::Value>& protocol)> onProtocol,
                       FailureHandler onFailure = nullptr) const;
  void requestProtocolText(ui::ViewController& page, const std::string& code, const std::string& companyCode,
                           const std::string& protocolId, const std::string& callbackMark,
                           std::function<void(const std::string& text)> onText, FailureHandler onFailure) const;
  void requestSigning(ui::ViewController& page, const std::string& code, const std::string& companyCode,
                      const std::string& callbackMark, std::function<void()> onSigned, FailureHandler onFailure) const;
  virtual void submitOrder(ui::ViewController& page, const CollectionPlanOrder& order,
                           TradeRequestHelper::TypedHandler<TRDSimplyResult> onResult, FailureHandler onFailure) const;
  // `redemption` "2" on the first try, "" when a risk was accepted.
  void sendConversion(ui::ViewController& page, const std::string& codeOut, const std::string& companyCodeOut,
                      const std::string& codeIn, const std::string& shares, const std::string& redemption,
                      const std::string& riskType, std::function<void(const ConversionResult& result)> onResult) const;

  virtual void requestProducts(ui::ViewController& page, int32_t position, int32_t count, const std::string& optionType,
                       TradeRequestHelper::RowsHandler onRows, FailureHandler onFailure) const;
  virtual void requestHoldings(ui::ViewController& page, int32_t position, int32_t count, TradeRequestHelper::RowsHandler onRows,
                       FailureHandler onFailure = TradeRequestHelper::alertOnFailure()) const;
  void requestHolding(ui::ViewController& page, const std::string& code,
                      std::function<void(const PlanHolding& holding)> onHolding) const;
  virtual void requestCapital(ui::ViewController& page,
                              std::function<void(const std::optional<fnd::Value>& records)> onRecords,
                              FailureHandler onFailure) const;

  void setDividend(ui::ViewController& page, const std::string& code, const std::string& companyCode,
                   const std::string& dividendType, std::function<void(const std::string& message)> onMessage,
                   FailureHandler onFailure) const;

  static std::string productCode(const fnd::Value& record);
  static std::string callbackMark(const fnd::Value& record);
  // The amount an availability record gives under an entrust kind's tag.
  static std::string availableAmount(const fnd::Value& record, const std::string& tag);
  // The protocol's links entry, when it has one.
  static std::optional<std::string> protocolLinks(const fnd::Value& protocol);
  // The protocol's company, or `fallback` when it names none.
  static std::string protocolCompany(const fnd::Value& protocol, const std::string& fallback);

 private:
  TradeRequestHelper requests_;
};

// TradeOtcModel: the same requests for OTC products: the product (12692: 2363 name, 2421 net
// value, 6003 company), the fund-account check with request type "2", the availability (12124 with the product code, currency "0"), the order
// (12694: the kind, the product, the amount as price and quantity, the risk level), the products
// by operate type (12692), the holdings (12696) and the product funds (12710, currency "0", in
// place of the capital); every one with request type "2".
class TradeOtcModel : public TradeCollectionPlanModel {
 public:
  using TradeCollectionPlanModel::TradeCollectionPlanModel;

  std::string accountCheckRequestType() const override { return "2"; }

  void requestProduct(ui::ViewController& page, const std::string& code,
                      std::function<void(const std::optional<Product>& product)> onProduct,
                      FailureHandler onFailure) const override;
  void requestAvailable(ui::ViewController& page, const std::string& kind, const std::string& code,
                        std::function<void(const std::optional<fnd::Value>& record)> onRecord,
                        FailureHandler onFailure) const override;
  // The order's kind, product, amount (as price and quantity) and risk level; OTC orders name no
  // company, amount type or callback mark.
  void submitOrder(ui::ViewController& page, const CollectionPlanOrder& order,
                   TradeRequestHelper::TypedHandler<TRDSimplyResult> onResult, FailureHandler onFailure) const override;
  void requestProducts(ui::ViewController& page, int32_t position, int32_t count, const std::string& optionType,
                       TradeRequestHelper::RowsHandler onRows, FailureHandler onFailure) const override;
  void requestHoldings(ui::ViewController& page, int32_t position, int32_t count, TradeRequestHelper::RowsHandler onRows,
                       FailureHandler onFailure = TradeRequestHelper::alertOnFailure()) const override;
  void requestCapital(ui::ViewController& page, std::function<void(const std::optional<fnd::Value>& records)> onRecords,
                      FailureHandler onFailure) const override;
};

}  // namespace yrk
