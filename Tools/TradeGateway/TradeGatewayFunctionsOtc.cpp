// The OTC, product protocol and collection-plan rows of the gateway's table.

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

void addOtcFunctions(std::map<int, FunctionSpec>& f) {
  auto add = [&](int function, std::vector<ParamSpec> params) {
    f[function] = FunctionSpec{function, kCommon, true, std::move(params)};
  };
  // OTC products.
  add(12692, required({"1206", "1277", "6002", "1395", "3009", "6032", "2315"}));
  add(12694, required({"1026", "1021", "1019", "6002", "1041", "1040", "1347", "2325", "1024", "1396", "2315"}));
  add(12696, required({"1206", "1277", "1021", "1019", "6002", "2315"}));
  add(12710, required({"1028", "2315"}));
  add(12698, required({"1206", "1277", "1026", "1042", "6002", "2315"}));
  add(12700, required({"1800", "3215"}));  // the cancellation: its request type in 3215, no 2315
  add(12702, required({"1206", "1277", "6002", "1026", "1214", "1042", "2315"}));
  add(12704, required({"1206", "1277", "6002", "1042", "2315"}));
  add(12706, required({"1206", "1277", "1022", "1023", "6002", "1026", "2315"}));
  add(12708, required({"1206", "1277", "1022", "1023", "6002", "1026", "2315"}));
  add(12858, required({"1206", "1277", "6002", "6003", "1026", "1214", "1042", "2315"}));
  // 12862 is the collection plan's history entrusts here; the OTC form (product, company and
  // direction) is otcHistoryEntrustForm.
  add(12862, required({"1206", "1277", "1022", "1023", "2315"}));
  // Product protocols.
  add(12382, required({"1206", "1277", "6002", "1026", "2315"}));
  add(12384, required({"1090", "1115", "1868", "1800", "2315"}));
  add(12386, required({"1090", "1115", "1026", "1800", "2315"}));
  add(12376, required({"1206", "1277", "6002", "1026"}));
  add(12380, required({"1864", "1026", "1021", "1019", "6007", "6008", "1800"}));
  // Collection plans.
  add(12848, required({"1206", "1277", "6002", "6003", "1395", "2315"}));
  add(12856, required({"1026", "6002", "2315"}));
  add(12850, required({"1026", "6002", "6003", "1040", "1945", "1583", "1396", "1800", "2315"}));
  add(12852, required({"1800", "2315"}));
  add(12854, required({"1206", "1277", "6002", "6003", "2315"}));
  add(12860, required({"1206", "1277", "6002", "6003", "1026", "1042", "2315"}));
  add(12864, required({"1206", "1277", "1022", "1023", "2315"}));
  add(12866, required({"6002", "6003", "6067", "1040", "1583", "1396", "2315"}));
  add(12868, required({"6002", "6003", "1096", "2315"}));
}

std::optional<std::vector<ParamSpec>> otcHistoryEntrustForm(const std::map<std::string, std::string>& params) {
  // Any one of the product fields makes the OTC form, which then needs all three: a body with a
  // product but no company is neither request.
  if (!params.count("6002") && !params.count("6003") && !params.count("1026")) return std::nullopt;
  return required({"1206", "1277", "1022", "1023", "6002", "6003", "1026", "2315"});
}

}  // namespace quillon::tradegateway
