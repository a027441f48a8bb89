#pragma once
// The gateway's function table for the credit account, funds and cash products, OTC products
// and collection plans, and Hong Kong trading: every function's parameters in the order the
// client writes them. standardFunctions() adds these to the session and cash-account rows.
//
// Four functions (11146, 12124, 12234, 12350) may act for an account other than the logged-in
// one: they then carry that account's identity in their parameters, and the common block is the
// session id alone. identityForm() gives the parameters of that form, identityProblem() checks
// the identity values that come from the session.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TradeGatewayModel.h"

namespace quillon::tradegateway {

void addMarginFunctions(std::map<int, FunctionSpec>& f);
void addFundFunctions(std::map<int, FunctionSpec>& f);
void addOtcFunctions(std::map<int, FunctionSpec>& f);
void addHongKongFunctions(std::map<int, FunctionSpec>& f);

// What the session said at its login, as the identity fields repeat it.
struct SessionIdentity {
  std::string checkNumber;  // 1207, as the gateway answered the login
  std::string terminal;     // 1203
  std::string uuid;         // 6130 and 6131
  std::string version;      // 1202
  std::string department;   // the session's branch (1005 of the transfer login)
};

// The parameters of the other form of a number two requests share (the vote of 12882, told from
// the motion list by its shareholder code 1019; the OTC history entrusts of 12862, told by their
// product fields), or none for the table's own form.
std::optional<std::vector<ParamSpec>> variantForm(int function, const std::map<std::string, std::string>& params);
// The OTC history entrusts with product and company, which share 12862 with the collection
// plan's history entrusts of the table; none for a body without product fields.
std::optional<std::vector<ParamSpec>> otcHistoryEntrustForm(const std::map<std::string, std::string>& params);

// The parameters of a function's identity form, or none for a function without one.
std::optional<std::vector<ParamSpec>> identityForm(int function);
// A problem with the identity values of an identity-form request (parameters by tag), or "".
std::string identityProblem(int function, const std::map<std::string, std::string>& params,
                            const SessionIdentity& session);

}  // namespace quillon::tradegateway
