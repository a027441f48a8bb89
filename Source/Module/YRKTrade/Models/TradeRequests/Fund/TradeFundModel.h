#pragma once
// TradeFundModel: the requests of the fund pages and what their replies say.
//
// Open funds (subscription, redemption, conversion). The look-ups go quietly: they hide a progress
// display the page shows and ignore failures.
// - a fund by code (11916): its first record as FundInfo (1089 company, 1091 name, 1094 net
//   value, 1123 state, 1115 company code, 1255 charge types), or none without a record; handed
//   on for every reply of the list class, with or without a record;
// - the shares one may redeem or convert (11906): 1098 of the first record, "0" without one;
// - the money available (11104): 1078 of the first record, handed on only when there is one;
// - the fund company (11924) before a subscription, with the progress display and the trade
//   alert on failure: its record and whether the fund account is open (1944 other than "0");
// - the orders (11900 subscription "1" and redemption "2", 11904 conversion), with the progress
//   display: the first record's 1208 message, 1042 contract number and 1396 risk flag ("1": the
//   message asks to accept a risk); a failure text goes to the page (the page words it).
//
// Fund accounts (the opening form):
// - the client record (12052), with the progress display: its first record (null without one);
//   the failure text to the page;
// - the opening (11918), with the progress display: handed on for any list reply; the failure
//   text to the page;
// - what the opening form reads of a client record: the contacts (1182 address, 1185 postal
//   code, 1290 phone, 2002 mobile, 1025 e-mail) and the person (1018 name, 1184 sex, 1183 ID);
//   of a company record the company (1089 name, 1115 code; a product's 2364 and 6003).
// The initial-offer subscription is 11900 with business kind "0".
//
// A list page's cancellation (the fund order's 11902, the OTC's 12700, the collection plan's
// 12852), with the progress display: the result's message, handed on only when it is not empty;
// the failure text to the page.
//
// The cash product's agreements (after an opening from the cash product page), each with the
// progress display and the failure text to the page:
// - the agreement list (12382: the product code as product and as type, no request type): the
//   records of a list reply;
// - an agreement's text (12384, request type "2"): 1208 of each record;
// - of an agreement record its entries (1867); of the product record of the round its code
//   (1090), company (1115) and callback mark (1800);
// - the signing (12386, sign type "0", request type "2"): told for any list reply.
//
// Listed funds (subscription and redemption on the exchange):
// - the quote of a code (11102), which hides the progress display; failures ignored;
// - the amount available: the money (11104, 1078) for a subscription, the shares of the account
//   and code (11146, 1061) for a redemption; "0" without a record; hides the progress display;
// - the order (12018): the reply as it comes (a result, or another reply), no progress display;
//   the failure text to the page.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "TRDOrderReplies.h"
#include "TradeRequestHelper.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

class TradeFundModel {
 public:
  struct FundInfo {
    std::string company, name, netValue, state, companyCode, chargeTypes;
    std::string dividend;  // 1271, the current dividend setting
  };
  struct FundOrderResult {
    std::string message, contractNumber;
    bool riskPrompt = false;
  };
  enum class ListedSide { Subscription, Redemption };
  struct ClientContacts {
    std::string address, postalCode, phone, mobile, email;
  };
  struct ClientPerson {
    std::string name, sex, personalID;
  };
  struct CashProduct {
    std::string code, companyCode, callbackMark;
  };

  TradeFundModel() = default;
  explicit TradeFundModel(std::shared_ptr<YRKTradeDataRequest> sender) : requests_(std::move(sender)) {}

  const TradeRequestHelper& requests() const { return requests_; }

  // ---- open funds ----
  void lookUpFund(ui::ViewController& page, const std::string& code,
                  std::function<void(const std::optional<FundInfo>& info)> onInfo) const;
  void requestAvailableShares(ui::ViewController& page, const std::string& code,
                              std::function<void(const std::string& shares)> onShares) const;
  void requestAvailableMoney(ui::ViewController& page, std::function<void(const std::string& money)> onMoney) const;
  void requestFundCompany(ui::ViewController& page, const std::string& companyCode,
                          std::function<void(const fnd::Value& record, bool accountOpen)> onCompany) const;

  static fnd::Value subscriptionRequest(const std::string& code, const std::string& money, const std::string& riskType,
                                        const std::string& enforce, const std::string& chargeMode);
  static fnd::Value initialOfferRequest(const std::string& code, const std::string& money, const std::string& riskType,
                                        const std::string& enforce, const std::string& chargeMode);
  static fnd::Value redemptionRequest(const std::string& code, const std::string& shares,
                                      const std::string& largeRedemption);
  static fnd::Value conversionRequest(const std::string& codeOut, const std::string& codeIn, const std::string& shares,
                                      const std::string& riskType, const std::string& enforce);
  // An order of the requests above: its result when the reply has a record.
  void sendOrder(ui::ViewController& page, const fnd::Value& request,
                 std::function<void(const FundOrderResult& result)> onResult,
                 TradeRequestHelper::FailureHandler onFailure) const;

  // The dividend setting (11914) of a fund, with the progress display: the first record's 1208
  // (handed on only when there is a record); the failure text to the page.
  void setDividend(ui::ViewController& page, const std::string& code, const std::string& dividendType,
                   std::function<void(const std::string& message)> onMessage,
                   TradeRequestHelper::FailureHandler onFailure) const;

  void sendCancellation(ui::ViewController& page, const fnd::Value& request,
                        std::function<void(const std::string& message)> onMessage,
                        TradeRequestHelper::FailureHandler onFailure) const;

  // ---- fund accounts ----
  void requestClientInfo(ui::ViewController& page, std::function<void(const fnd::Value& record)> onRecord,
                         TradeRequestHelper::FailureHandler onFailure) const;
  void openFundAccount(ui::ViewController& page, const fnd::Value& request, std::function<void()> onOpened,
                       TradeRequestHelper::FailureHandler onFailure) const;

  // ---- the cash product's agreements ----
  void requestCashAgreements(ui::ViewController& page, const std::string& productCode,
                             std::function<void(const fnd::Value& records)> onRecords,
                             TradeRequestHelper::FailureHandler onFailure) const;
  void requestAgreementText(ui::ViewController& page, const std::string& productCode, const std::string& companyCode,
                            const std::string& protocolId, const std::string& callbackMark,
                            std::function<void(const std::string& text)> onText,
                            TradeRequestHelper::FailureHandler onFailure) const;
  void signCashAgreements(ui::ViewController& page, const std::string& productCode, const std::string& companyCode,
                          const std::string& callbackMark, std::function<void()> onSigned,
                          TradeRequestHelper::FailureHandler onFailure) const;

  // The fund company's name (1089) and code (1115) of a company record.
  static std::string companyName(const fnd::Value& record);
  static std::string companyCode(const fnd::Value& record);
  // The same of a product's company record (2364, 6003).
  static std::string productCompanyName(const fnd::Value& record);
  static std::string productCompanyCode(const fnd::Value& record);
  static ClientContacts clientContactsOf(const fnd::Value& record);
  static ClientPerson clientPersonOf(const fnd::Value& record);
  static std::string agreementEntriesOf(const fnd::Value& record);
  static CashProduct cashProductOf(const fnd::Value& record);

  // ---- listed funds ----
  void requestListedQuote(ui::ViewController& page, const std::string& code,
                          TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) const;
  void requestListedAvailable(ui::ViewController& page, ListedSide side, const std::string& shareholder,
                              const std::string& code, std::function<void(const std::string& amount)> onAmount) const;
  void sendListedOrder(ui::ViewController& page, const std::string& direction, const std::string& accountType,
                       const std::string& shareholder, const std::string& code, const std::string& amount,
                       std::function<void(const std::shared_ptr<TRDSimplyResult>& result)> onResult,
                       TradeRequestHelper::FailureHandler onFailure) const;

 private:
  // The first record of a list reply, nil for none.
  static fnd::Value firstRecord(const fnd::Value& reply);

  TradeRequestHelper requests_;
};

}  // namespace yrk
