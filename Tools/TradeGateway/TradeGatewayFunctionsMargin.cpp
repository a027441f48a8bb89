// The credit account's rows of the gateway's table, and the identity forms of the requests that
// act for the ordinary account of a collateral transfer.

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

namespace trade_gateway_functions_margin {

std::vector<ParamSpec> operator+(std::vector<ParamSpec> a, const std::vector<ParamSpec>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The identity fields that open an identity-form request; the version (1202) closes it.
std::vector<ParamSpec> identityHead() {
  return required({"1030", "1207", "1005", "1016", "1205", "1203", "6129", "6130", "6131"});
}

}  // namespace trade_gateway_functions_margin

using namespace trade_gateway_functions_margin;

void addMarginFunctions(std::map<int, FunctionSpec>& f) {
  auto add = [&](int function, std::vector<ParamSpec> params) {
    f[function] = FunctionSpec{function, kCommon, true, std::move(params)};
  };
  // Orders, capital, positions and lists; the second 12124 form adds a product code.
  add(12124, {{"1021"}, {"1019"}, {"1036"}, {"1041"}, {"1028"}, {"6002", true}, {"1026"}});
  add(12134, required({"1026", "1021", "1019", "1003", "1036", "1041", "1029", "1040", "1396", "1515"}));
  add(12026, required({"1026", "1021", "1019", "1036", "1041", "1028", "1040", "1558", "1221", "1515"}));
  add(12132, required({"1028", "1234"}));
  add(12130, required({"1019", "1036", "1206", "1277"}));
  add(12136, required({"1212", "1036", "1037", "1026", "1042", "1019", "1003", "1800"}));
  add(12140, required({"1206", "1277", "1026"}));
  add(12138, required({"1206", "1277", "1026"}));
  add(12142, required({"1206", "1277", "1217", "1026"}));
  add(12144, required({"1206", "1277", "1022", "1023"}));
  add(12146, required({"1206", "1277", "1022", "1023"}));
  add(12148, required({"1206", "1277", "1022", "1023", "1028"}));
  // Debts, contracts, targets and liabilities.
  add(12126, required({"1206", "1277", "1028"}));
  add(12028, required({"1206", "1277", "1036", "1019"}));
  add(12326, required({"1206", "1277", "1028"}));
  add(12180, required({"1206", "1277", "1214"}));
  add(12322, required({"1206", "1277", "1022", "1023", "1036", "1019"}));
  add(12324, required({"1206", "1277", "1022", "1023", "1036", "1019"}));
  add(12154, required({"1206", "1277", "1036"}));
  add(12152, required({"1206", "1277", "1036"}));
  add(12252, required({"1206", "1277", "1036"}));
  add(12254, required({"1206", "1277", "1036"}));
  // Collateral transfer. The transfer login comes only in its identity form; the collateral
  // position list's other form sits behind the common block (whose 1552 carries its trade type).
  add(12234, *identityForm(12234));
  add(12350, required({"1036", "1552", "1206", "1277"}));
  add(12150, required({"1026", "1021", "1019", "1036", "1040", "1661", "1715"}));
  add(12182, required({"1212", "1036", "1037", "1026", "1042", "1021", "1019", "1003", "1800"}));
  // New shares from the credit account.
  add(12510, required({"1206", "1277", "1022", "1023"}));
  add(12512, required({"1021", "1019", "1036", "1041", "1040"}));
  add(12558, required({"1021", "1019"}));
  add(12522, required({"1022", "1023", "1206", "1277"}));
  add(12938, required({"1036", "1972", "2315", "1022", "1023", "1206", "1277"}));
}

std::optional<std::vector<ParamSpec>> identityForm(int function) {
  switch (function) {
    case 12234:
      return identityHead() + required({"1021", "1019", "1329", "1330", "1202"});
    case 11146:
      return identityHead() + required({"1019", "1036", "1206", "1277", "1202"});
    case 12350:
      return identityHead() + required({"1036", "1552", "1206", "1277", "1202"});
    case 12124:
      // No builder sends it, but the packet layer would: the plain parameters behind an identity.
      return identityHead() +
             std::vector<ParamSpec>{{"1021"}, {"1019"}, {"1036"}, {"1041"}, {"1028"}, {"6002", true}, {"1026"},
                                    {"1202"}};
    default:
      return std::nullopt;
  }
}

std::string identityProblem(int function, const std::map<std::string, std::string>& params,
                            const SessionIdentity& session) {
  auto value = [&](const char* tag) {
    auto it = params.find(tag);
    return it == params.end() ? std::string() : it->second;
  };
  const std::vector<std::pair<const char*, std::string>> expected = {
      {"1207", session.checkNumber},
      {"1205", "10"},
      {"1203", session.terminal},
      {"6129", function == 12350 ? "20000" : "10000"},
      {"6130", session.uuid},
      {"6131", session.uuid},
      {"1202", session.version},
  };
  for (const auto& [tag, want] : expected)
    if (value(tag) != want) return std::string("identity ") + tag + " is \"" + value(tag) + "\", not \"" + want + "\"";
  // The transfer login names the ordinary account in the logged-in account's branch.
  if (function == 12234 && value("1005") != session.department)
    return "identity 1005 is \"" + value("1005") + "\", not the session's branch \"" + session.department + "\"";
  return "";
}

}  // namespace quillon::tradegateway
