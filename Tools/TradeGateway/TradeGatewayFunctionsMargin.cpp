// The credit account's rows of the gateway's table, and the identity forms of the requests that
// act for the ordinary account of a collateral transfer.

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

namespace trade_gateway_functions_margin {

std::vector<ParamSpec> tags(std::initializer_list<const char*> list) {
  std::vector<ParamSpec> out;
  for (const char* t : list) out.push_back({t, false});
  return out;
}

std::vector<ParamSpec> operator+(std::vector<ParamSpec> a, const std::vector<ParamSpec>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The identity fields that open an identity-form request; the version (1202) closes it.
std::vector<ParamSpec> identityHead() {
  return tags({"1030", "1207", "1005", "1016", "1205", "1203", "6129", "6130", "6131"});
}

}  // namespace trade_gateway_functions_margin

using namespace trade_gateway_functions_margin;

void addMarginFunctions(std::map<int, FunctionSpec>& f) {
  auto add = [&](int function, std::vector<ParamSpec> params) {
    f[function] = FunctionSpec{function, kCommon, true, std::move(params)};
  };
  // Orders, capital, positions and lists; the second 12124 form adds a product code.
  add(12124, {{"1021"}, {"1019"}, {"1036"}, {"1041"}, {"1028"}, {"6002", true}, {"1026"}});
  add(12134, tags({"1026", "1021", "1019", "1003", "1036", "1041", "1029", "1040", "1396", "1515"}));
  add(12026, tags({"1026", "1021", "1019", "1036", "1041", "1028", "1040", "1558", "1221", "1515"}));
  add(12132, tags({"1028", "1234"}));
  add(12130, tags({"1019", "1036", "1206", "1277"}));
  add(12136, tags({"1212", "1036", "1037", "1026", "1042", "1019", "1003", "1800"}));
  add(12140, tags({"1206", "1277", "1026"}));
  add(12138, tags({"1206", "1277", "1026"}));
  add(12142, tags({"1206", "1277", "1217", "1026"}));
  add(12144, tags({"1206", "1277", "1022", "1023"}));
  add(12146, tags({"1206", "1277", "1022", "1023"}));
  add(12148, tags({"1206", "1277", "1022", "1023", "1028"}));
  // Debts, contracts, targets and liabilities.
  add(12126, tags({"1206", "1277", "1028"}));
  add(12028, tags({"1206", "1277", "1036", "1019"}));
  add(12326, tags({"1206", "1277", "1028"}));
  add(12180, tags({"1206", "1277", "1214"}));
  add(12322, tags({"1206", "1277", "1022", "1023", "1036", "1019"}));
  add(12324, tags({"1206", "1277", "1022", "1023", "1036", "1019"}));
  add(12154, tags({"1206", "1277", "1036"}));
  add(12152, tags({"1206", "1277", "1036"}));
  add(12252, tags({"1206", "1277", "1036"}));
  add(12254, tags({"1206", "1277", "1036"}));
  // Collateral transfer. The transfer login comes only in its identity form; the collateral
  // position list's other form sits behind the common block (whose 1552 carries its trade type).
  add(12234, *identityForm(12234));
  add(12350, tags({"1036", "1552", "1206", "1277"}));
  add(12150, tags({"1026", "1021", "1019", "1036", "1040", "1661", "1715"}));
  add(12182, tags({"1212", "1036", "1037", "1026", "1042", "1021", "1019", "1003", "1800"}));
  // New shares from the credit account.
  add(12510, tags({"1206", "1277", "1022", "1023"}));
  add(12512, tags({"1021", "1019", "1036", "1041", "1040"}));
  add(12558, tags({"1021", "1019"}));
  add(12522, tags({"1022", "1023", "1206", "1277"}));
  add(12938, tags({"1036", "1972", "2315", "1022", "1023", "1206", "1277"}));
}

std::optional<std::vector<ParamSpec>> identityForm(int function) {
  switch (function) {
    case 12234:
      return identityHead() + tags({"1021", "1019", "1329", "1330", "1202"});
    case 11146:
      return identityHead() + tags({"1019", "1036", "1206", "1277", "1202"});
    case 12350:
      return identityHead() + tags({"1036", "1552", "1206", "1277", "1202"});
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
