// The fund rows of the gateway's table: open-end funds and fund accounts, listed funds and the
// cash box, the affiliated broker's cash product, structured funds.

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

void addFundFunctions(std::map<int, FunctionSpec>& f) {
  auto add = [&](int function, std::vector<ParamSpec> params) {
    f[function] = FunctionSpec{function, kCommon, true, std::move(params)};
  };
  // Open-end funds: both fund trade forms (the page's and the cash product's) send these tags.
  add(11900, required({"1088", "1090", "1093", "1092", "1097", "1396", "1515", "1583", "1255"}));
  add(11902, required({"1090", "1092", "1042", "1038", "1800"}));
  add(11904, required({"1090", "1095", "1093", "1092", "1396", "1515"}));
  add(11914, required({"1090", "1096"}));
  add(11906, required({"1206", "1277", "1090"}));
  add(11908, required({"1206", "1277", "1022", "1023", "1214"}));
  add(11912, required({"1206", "1277", "1022", "1023"}));
  add(11916, required({"1206", "1277", "1090", "1321", "1395"}));
  add(11924, required({"1206", "1277", "1011", "1115"}));
  add(11926, required({"1206", "1277", "1115", "2315"}));
  add(11918, required({"1115", "1031", "1182", "1185", "1290", "2002", "1025", "1293", "1114", "1018", "1184", "1183",
                   "2315"}));
  add(12052, {});
  // Listed funds and the cash box (12018 has two builders with the same tags).
  add(12018, required({"1026", "1021", "1019", "1003", "1036", "1041", "1040"}));
  add(12342, required({"1026", "1021", "1019", "1036", "1040", "1945"}));
  add(12424, required({"1906", "1036", "1026", "1021", "1019", "1040"}));
  add(12446, required({"1026", "1021", "1019", "1036", "1040"}));
  // The cash product.
  add(12298, {});
  add(12300, required({"1205"}));
  add(12310, required({"1205"}));
  add(12304, required({"1042", "1026", "1800", "1090", "1737"}));
  add(12308, required({"1042", "1598", "1737", "1800", "1090", "1115", "2002", "1025"}));
  add(12796, required({"1090", "2315"}));
  // Structured funds.
  add(12902, required({"1206", "1277", "1972", "2315"}));
  add(18010, required({"1090", "1206", "1277", "1972"}));
  add(12906, required({"1026", "1021", "1019", "1090", "1041", "1040", "1396", "2315"}));
  add(12908, required({"1026", "1021", "1019", "1090", "1040", "1396", "2315"}));
  add(12922, required({"1026", "1021", "1019", "1090", "1041", "6125"}));
  add(12910, required({"1042", "1800", "2315"}));
  add(12912, required({"1972", "1214", "1206", "1277"}));
  add(12914, required({"1972", "1206", "1277"}));
  add(12918, required({"1022", "1023", "1972", "1206", "1277"}));
  add(12920, required({"1022", "1023", "1972", "1206", "1277"}));
}

}  // namespace quillon::tradegateway
