// The OTC, product protocol and collection-plan rows of the gateway's table.

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

namespace trade_gateway_functions_otc {

std::vector<ParamSpec> tags(std::initializer_list<const char*> list) {
  std::vector<ParamSpec> out;
  for (const char* t : list) out.push_back({t, false});
  return out;
}

}  // namespace trade_gateway_functions_otc

void addOtcFunctions(std::map<int, FunctionSpec>& f) {
  using trade_gateway_functions_otc::tags;
  auto add = [&](int function, std::vector<ParamSpec> params) {
    f[function] = FunctionSpec{function, kCommon, true, std::move(params)};
  };
  // OTC products.
  add(12692, tags({"1206", "1277", "6002", "1395", "3009", "6032", "2315"}));
  add(12694, tags({"1026", "1021", "1019", "6002", "1041", "1040", "1347", "2325", "1024", "1396", "2315"}));
  add(12696, tags({"1206", "1277", "1021", "1019", "6002", "2315"}));
  add(12710, tags({"1028", "2315"}));
  add(12698, tags({"1206", "1277", "1026", "1042", "6002", "2315"}));
  add(12700, tags({"1800", "3215"}));  // the cancellation: its request type in 3215, no 2315
  add(12702, tags({"1206", "1277", "6002", "1026", "1214", "1042", "2315"}));
  add(12704, tags({"1206", "1277", "6002", "1042", "2315"}));
  add(12706, tags({"1206", "1277", "1022", "1023", "6002", "1026", "2315"}));
  add(12708, tags({"1206", "1277", "1022", "1023", "6002", "1026", "2315"}));
  add(12858, tags({"1206", "1277", "6002", "6003", "1026", "1214", "1042", "2315"}));
  // 12862 is both the collection plan's history entrusts (no product fields) and the OTC history
  // entrusts with product and company.
  add(12862, {{"1206"}, {"1277"}, {"1022"}, {"1023"}, {"6002", true}, {"6003", true}, {"1026", true}, {"2315"}});
  // Product protocols.
  add(12382, tags({"1206", "1277", "6002", "1026", "2315"}));
  add(12384, tags({"1090", "1115", "1868", "1800", "2315"}));
  add(12386, tags({"1090", "1115", "1026", "1800", "2315"}));
  add(12376, tags({"1206", "1277", "6002", "1026"}));
  add(12380, tags({"1864", "1026", "1021", "1019", "6007", "6008", "1800"}));
  // Collection plans.
  add(12848, tags({"1206", "1277", "6002", "6003", "1395", "2315"}));
  add(12856, tags({"1026", "6002", "2315"}));
  add(12850, tags({"1026", "6002", "6003", "1040", "1945", "1583", "1396", "1800", "2315"}));
  add(12852, tags({"1800", "2315"}));
  add(12854, tags({"1206", "1277", "6002", "6003", "2315"}));
  add(12860, tags({"1206", "1277", "6002", "6003", "1026", "1042", "2315"}));
  add(12864, tags({"1206", "1277", "1022", "1023", "2315"}));
  add(12866, tags({"6002", "6003", "6067", "1040", "1583", "1396", "2315"}));
  add(12868, tags({"6002", "6003", "1096", "2315"}));
}

}  // namespace quillon::tradegateway
