// The builders of fund business: open-end funds and fund accounts, listed funds and the cash
// box, the affiliated broker's cash product and structured funds. Parameters go out in the order
// of the function's table; int arguments as decimal text. Only the cash-product builders clean
// their arguments (an absent one goes out as an empty value).

#include "YRKTradeDataInterface.h"
#include "YRKTradeRequestParams.h"

namespace yrk {

namespace yrk_trade_data_interface_fund {

using yrk_trade_request_params::common;
using yrk_trade_request_params::Entries;
using yrk_trade_request_params::kList;
using yrk_trade_request_params::kSimple;
using yrk_trade_request_params::n;

// A cash-product argument: absent or empty goes out empty.
std::string clean(const YRKTradeDataInterface::OptionalText& value) { return value.value_or(std::string()); }

}  // namespace yrk_trade_data_interface_fund

namespace tdif = yrk_trade_data_interface_fund;
using S = const std::string&;
using O = const YRKTradeDataInterface::OptionalText&;

// ---- open-end funds and fund accounts ----

fnd::Value YRKTradeDataInterface::makeRequestFundTrade(S businessKind, S fundCode, S tradeMoney, S fundAmount,
                                                       S hopeDate, S riskType, S enforce, S redemption,
                                                       S chargeType) {
  // Shares function 11900 and its nine tags, in the same order, with makeRequestRIRTrade, so a
  // change to one table belongs in the other as well. The difference is that the arguments here
  // are plain strings and cannot be absent. Note that tradeMoney (1093) goes out before fundAmount
  // (1092).
  return tdif::common(11900,
                      {{"1088", businessKind},
                       {"1090", fundCode},
                       {"1093", tradeMoney},
                       {"1092", fundAmount},
                       {"1097", hopeDate},
                       {"1396", riskType},
                       {"1515", enforce},
                       {"1583", redemption},
                       {"1255", chargeType}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestFundWithdrawal(S fundCode, S fundAmount, S tradeID, S tradeDate,
                                                            S callbackParam) {
  // The one builder among the open-end fund functions that passes kSimple instead of kList. The
  // order is identified by tradeID under 1042 together with tradeDate under 1038.
  return tdif::common(
      11902,
      {{"1090", fundCode}, {"1092", fundAmount}, {"1042", tradeID}, {"1038", tradeDate}, {"1800", callbackParam}},
      tdif::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestFundChange(S fundCode, S fundCodeIn, S fundmoney, S fundAmount,
                                                        S riskType, S enforce) {
  // Two fund codes travel here: fundCode under 1090 and fundCodeIn under 1095. They are
  // neighbouring arguments of the same type, so swapping them in a call compiles without complaint
  // and reverses the change.
  return tdif::common(11904,
                      {{"1090", fundCode},
                       {"1095", fundCodeIn},
                       {"1093", fundmoney},
                       {"1092", fundAmount},
                       {"1396", riskType},
                       {"1515", enforce}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestFundDividend(S fundCode, S dividendType) {
  // Both arguments are strings, so the compiler does not notice if the fund code and the dividend
  // type are exchanged.
  return tdif::common(11914, {{"1090", fundCode}, {"1096", dividendType}}, tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestFundDetailList(int position, int reqNum, S fundCode) {
  // The list builders of this group open with the same pair, position under 1206 and reqNum under
  // 1277. A call with 0, 20 and "000001" gives the entries 1206 = "0", 1277 = "20" and 1090 =
  // "000001", in that order.
  return tdif::common(11906, {{"1206", tdif::n(position)}, {"1277", tdif::n(reqNum)}, {"1090", fundCode}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestFundWithdrawalList(int position, int reqNum, S beginDate, S endDate,
                                                                S canWithdrawal) {
  // canWithdrawal uses tag 1214, the same tag that carries withdrawFlag in
  // makeRequestStructuredFundTodayEntrustList. The value is passed on as text without a check.
  return tdif::common(11908,
                      {{"1206", tdif::n(position)},
                       {"1277", tdif::n(reqNum)},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"1214", canWithdrawal}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestFundHistoryEntrustList(int position, int reqNum, S beginDate,
                                                                    S endDate) {
  // Neither the format nor the order of the two dates is checked here, so the caller must supply
  // 1022 as the begin and 1023 as the end in the form the service expects.
  return tdif::common(
      11912, {{"1206", tdif::n(position)}, {"1277", tdif::n(reqNum)}, {"1022", beginDate}, {"1023", endDate}},
      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestFundCodeList(int position, int reqNum, S fundCode, S available,
                                                          S availableType) {
  // The fund code goes under 1090 here, unlike in the company and account lists below, which send
  // their fundCode argument under 1115.
  return tdif::common(11916,
                      {{"1206", tdif::n(position)},
                       {"1277", tdif::n(reqNum)},
                       {"1090", fundCode},
                       {"1321", available},
                       {"1395", availableType}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestFundCompanyList(int position, int reqNum, S fundState, S fundCode) {
  // The argument named fundCode is sent under 1115, the tag that makeRequestFundOpen fills with
  // fundCompanyCode. It also comes after fundState in both the signature and the table.
  return tdif::common(
      11924, {{"1206", tdif::n(position)}, {"1277", tdif::n(reqNum)}, {"1011", fundState}, {"1115", fundCode}},
      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestFundAccountList(int position, int reqNum, S fundCode, S requestType) {
  // As in the company list, fundCode goes out under 1115 and not 1090. The requestType argument
  // uses 2315, a tag that several structured fund builders fill with a fixed "0".
  return tdif::common(
      11926, {{"1206", tdif::n(position)}, {"1277", tdif::n(reqNum)}, {"1115", fundCode}, {"2315", requestType}},
      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestFundOpen(const FundOpenArguments& a) {
  // The arguments come in a struct, which spares callers a row of thirteen strings that could be
  // mixed up silently. fundPassword must stay under 1031: that is one of the tags loggableBody
  // masks, and under a tag outside that set the password would appear in the debug log.
  return tdif::common(11918,
                      {{"1115", a.fundCompanyCode},
                       {"1031", a.fundPassword},
                       {"1182", a.contactAddress},
                       {"1185", a.postalCode},
                       {"1290", a.phoneNumber},
                       {"2002", a.mobileNumber},
                       {"1025", a.emailAddress},
                       {"1293", a.openType},
                       {"1114", a.fundAccount},
                       {"1018", a.clientName},
                       {"1184", a.sex},
                       {"1183", a.personalID},
                       {"2315", a.requestType}},
                      tdif::kList);
}

// The function has no parameters of its own, hence the empty table.
fnd::Value YRKTradeDataInterface::makeRequestClientInfo() { return tdif::common(12052, {}, tdif::kList); }

// ---- listed funds and the cash box ----

fnd::Value YRKTradeDataInterface::makeRequestFundEntrust(S direction, S accountType, S shareholderCode,
                                                         S exchangeCode, S stockCode, S tradePrice, S tradeAmount) {
  // Builds the same table for the same function, 12018, as makeRequestFundBuyOrSell; only the
  // argument names differ, so equal arguments give equal requests. Keep the two tables in step.
  return tdif::common(12018,
                      {{"1026", direction},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"1003", exchangeCode},
                       {"1036", stockCode},
                       {"1041", tradePrice},
                       {"1040", tradeAmount}},
                      tdif::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestFundBuyOrSell(S direction, S accountType, S shareholderAccount,
                                                           S exchangeCode, S fundCode, S entrustPrice,
                                                           S entrustAmount) {
  // The fund code travels under 1036 here, not under 1090 as in the open-end and structured fund
  // builders. The same holds for the other buy and sell builders of this group.
  return tdif::common(12018,
                      {{"1026", direction},
                       {"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1003", exchangeCode},
                       {"1036", fundCode},
                       {"1041", entrustPrice},
                       {"1040", entrustAmount}},
                      tdif::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestTFFundBuyOrSell(S direction, S accountType, S shareholderAccount,
                                                             S fundCode, S entrustAmount, S amountType) {
  // Compared with 12018 this request has neither an exchange code (1003) nor a price (1041), and
  // adds amountType under 1945, which accompanies the amount in 1040.
  return tdif::common(12342,
                      {{"1026", direction},
                       {"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1036", fundCode},
                       {"1040", entrustAmount},
                       {"1945", amountType}},
                      tdif::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestETFBuyOrSell(S etfOperation, S fundCode, S buySellFlag, S accountType,
                                                          S shareholderAccount, S entrustAmount) {
  // The table starts with etfOperation and the fund code, so buySellFlag under 1026 is third here,
  // while the other listed fund builders send 1026 first. All six arguments are strings, so follow
  // the signature and not a neighbouring builder when writing a call.
  return tdif::common(12424,
                      {{"1906", etfOperation},
                       {"1036", fundCode},
                       {"1026", buySellFlag},
                       {"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1040", entrustAmount}},
                      tdif::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestMoneyETFBuyOrSell(S direction, S accountType, S shareholderAccount,
                                                               S fundCode, S entrustAmount) {
  // Has the table of makeRequestTFFundBuyOrSell without the amount type, under its own function
  // number. No price is sent.
  return tdif::common(12446,
                      {{"1026", direction},
                       {"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1036", fundCode},
                       {"1040", entrustAmount}},
                      tdif::kSimple);
}

// ---- the affiliated broker's cash product ----

fnd::Value YRKTradeDataInterface::makeRequestXJYWQuery() { return tdif::common(12298, {}, tdif::kList); }

fnd::Value YRKTradeDataInterface::makeRequestXJBQuery12300() {
  // The value of 1205 is fixed here, so a caller cannot change it; makeRequestXJBQuery12310 sends
  // the same table under another function number.
  return tdif::common(12300, {{"1205", "10"}}, tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestXJBQuery12310() {
  // Differs from makeRequestXJBQuery12300 in the function number alone.
  return tdif::common(12310, {{"1205", "10"}}, tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestXJBJoinIn(O entrustNumber, O fundCode, O requestType, O callbackParam,
                                                       O reserveMoney) {
  // The table order is not the argument order: requestType is the third argument but the second
  // entry, and fundCode is the second argument but the fourth entry. requestType also goes under
  // 1026 here, whereas makeRequestXJBQueryWithFundCode sends its requestType under 2315.
  return tdif::common(12304,
                      {{"1042", tdif::clean(entrustNumber)},
                       {"1026", tdif::clean(requestType)},
                       {"1800", tdif::clean(callbackParam)},
                       {"1090", tdif::clean(fundCode)},
                       {"1737", tdif::clean(reserveMoney)}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestSetReserveMoney(O reserveMoney, O tradeId, O endDate, O callbackP,
                                                             O fundCode, O fundCompany, O mobile, O emailAddress) {
  // reserveMoney is the first argument but the third entry, after tradeId and endDate. All eight
  // arguments have the same optional type, so a misplaced one is not caught at compile time. An
  // absent argument still keeps its entry in the table, with an empty value.
  return tdif::common(12308,
                      {{"1042", tdif::clean(tradeId)},
                       {"1598", tdif::clean(endDate)},
                       {"1737", tdif::clean(reserveMoney)},
                       {"1800", tdif::clean(callbackP)},
                       {"1090", tdif::clean(fundCode)},
                       {"1115", tdif::clean(fundCompany)},
                       {"2002", tdif::clean(mobile)},
                       {"1025", tdif::clean(emailAddress)}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestXJBQueryWithFundCode(O fundCode, O requestType) {
  // Both entries are present even when the caller gives neither argument, because clean() turns an
  // absent one into an empty text.
  return tdif::common(12796, {{"1090", tdif::clean(fundCode)}, {"2315", tdif::clean(requestType)}}, tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestRIRTrade(O businessKind, O fundCode, O tradeMoney, O fundAmount,
                                                      O hopeDate, O riskType, O enforce, O redemption,
                                                      O chargeType) {
  // The counterpart of makeRequestFundTrade for callers whose values may be absent: the function,
  // tags and order are the same, but each argument passes through clean() first. An absent
  // hopeDate, for example, still leaves a 1097 entry between 1092 and 1396.
  return tdif::common(11900,
                      {{"1088", tdif::clean(businessKind)},
                       {"1090", tdif::clean(fundCode)},
                       {"1093", tdif::clean(tradeMoney)},
                       {"1092", tdif::clean(fundAmount)},
                       {"1097", tdif::clean(hopeDate)},
                       {"1396", tdif::clean(riskType)},
                       {"1515", tdif::clean(enforce)},
                       {"1583", tdif::clean(redemption)},
                       {"1255", tdif::clean(chargeType)}},
                      tdif::kList);
}

// ---- structured funds ----

fnd::Value YRKTradeDataInterface::makeRequestStructuredFundList(int position, int reqNum) {
  // Only the paging values come from the caller; 1972 and 2315 are set here.
  return tdif::common(12902,
                      {{"1206", tdif::n(position)}, {"1277", tdif::n(reqNum)}, {"1972", ""}, {"2315", "0"}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestStructuredFundInfo(S fundCode, int reqPos, int reqNum) {
  // The fund code comes first and the paging pair follows it, in both the signature and the table,
  // unlike in makeRequestFundDetailList, where the paging pair leads.
  return tdif::common(18010,
                      {{"1090", fundCode}, {"1206", tdif::n(reqPos)}, {"1277", tdif::n(reqNum)}, {"1972", ""}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestStructuredFundTrade(int direction, S accountType, S shareholderCode,
                                                                 S fundCode, S price, S tradeAmount) {
  // direction is an int here and is turned into decimal text, so 1 goes out as "1";
  // makeRequestStructuredFundSpiltFlag takes its direction as ready text. The fund code uses 1090,
  // not the 1036 of the listed fund orders.
  return tdif::common(12906,
                      {{"1026", tdif::n(direction)},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"1090", fundCode},
                       {"1041", price},
                       {"1040", tradeAmount},
                       {"1396", ""},
                       {"2315", "0"}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestStructuredFundSpiltFlag(S direction, S accountType, S shareholderCode,
                                                                     S fundCode, S tradeAmount) {
  // Carries the entries of makeRequestStructuredFundTrade except the price, 1041.
  return tdif::common(12908,
                      {{"1026", direction},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"1090", fundCode},
                       {"1040", tradeAmount},
                       {"1396", ""},
                       {"2315", "0"}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestSplitAmount(S accountType, S shareholderCode, S fundCode, S actionType,
                                                         S price) {
  // actionType is the fourth argument but becomes the first entry, under 1026, the tag that holds
  // the direction in the two builders above. A price is sent but no amount, and 6125 is fixed to
  // "1".
  return tdif::common(12922,
                      {{"1026", actionType},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"1090", fundCode},
                       {"1041", price},
                       {"6125", "1"}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestStructuredFundWithdrawal(S entrustNumber, S backParameter) {
  // Uses the same tags for the entrust number (1042) and the returned parameter (1800) as
  // makeRequestFundWithdrawal, but sends no fund code, amount or date and passes kList instead of
  // kSimple.
  return tdif::common(12910, {{"1042", entrustNumber}, {"1800", backParameter}, {"2315", "0"}}, tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestStructuredFundTodayEntrustList(int position, int reqNum,
                                                                            S withdrawFlag) {
  // Here the paging pair closes the table instead of opening it, although position and reqNum are
  // still the first arguments. The other structured fund entrust and deal lists below do the same.
  return tdif::common(
      12912, {{"1972", ""}, {"1214", withdrawFlag}, {"1206", tdif::n(position)}, {"1277", tdif::n(reqNum)}},
      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestStructuredFundTodayDealList(int position, int reqNum) {
  // Has the table of the entrust list above without the withdraw flag, 1214.
  return tdif::common(12914, {{"1972", ""}, {"1206", tdif::n(position)}, {"1277", tdif::n(reqNum)}}, tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestStructuredFundHistoryEntrustList(int position, int reqNum,
                                                                              S beginDate, S endDate) {
  // The dates lead the table and the paging pair ends it, the reverse of
  // makeRequestFundHistoryEntrustList, which sends the paging pair first. The arguments keep the
  // same order in both, so the calls look alike while the bodies differ.
  return tdif::common(12918,
                      {{"1022", beginDate},
                       {"1023", endDate},
                       {"1972", ""},
                       {"1206", tdif::n(position)},
                       {"1277", tdif::n(reqNum)}},
                      tdif::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestStructuredFundHistoryDealList(int position, int reqNum, S beginDate,
                                                                           S endDate) {
  // Differs from the history entrust list above only in the function number, 12920 instead of
  // 12918, so a change to the entries of one most likely concerns both.
  return tdif::common(12920,
                      {{"1022", beginDate},
                       {"1023", endDate},
                       {"1972", ""},
                       {"1206", tdif::n(position)},
                       {"1277", tdif::n(reqNum)}},
                      tdif::kList);
}

}  // namespace yrk
