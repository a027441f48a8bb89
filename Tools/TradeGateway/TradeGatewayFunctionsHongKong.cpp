// The Hong Kong rows of the gateway's table: Hong Kong connect on a mainland session, and the
// separate Hong Kong broker after its own login.

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

void addHongKongFunctions(std::map<int, FunctionSpec>& f) {
  auto add = [&](int function, std::vector<ParamSpec> params) {
    f[function] = FunctionSpec{function, kCommon, true, std::move(params)};
  };
  // Hong Kong connect: every request carries the caller's request type (2315).
  add(12670, required({"1036", "1021", "2315"}));
  add(12678, required({"6028", "2315"}));
  add(12650, required({"1026", "1021", "1019", "1036", "1041", "1040", "6014", "6015", "1396", "2315"}));
  add(12652, required({"1800", "2315"}));
  for (int list : {12656, 12658, 12660}) add(list, required({"1206", "1277", "1036", "2315"}));
  for (int list : {12662, 12664, 12676}) add(list, required({"1206", "1277", "1022", "1023", "2315"}));
  add(12666, required({"1028", "2315"}));
  add(12654, required({"1206", "1277", "1026", "2315"}));
  // The Hong Kong broker: no request type; eight requests have no parameters at all.
  add(15002, required({"1206", "1277"}));
  add(15006, required({"1026", "1004", "1036", "1041", "1040", "1314", "1315", "1316", "1317", "5004"}));
  add(15008, required({"1042"}));
  add(15010, required({"1040", "1041", "1042", "1314", "1315"}));
  add(15012, required({"1206", "1277", "1319"}));
  add(15014, required({"1032"}));
  for (int list : {15016, 15020}) add(list, required({"1206", "1277", "1319", "1043"}));
  for (int list : {15018, 15022}) add(list, required({"1206", "1277", "1022", "1023", "1319", "1043"}));
  add(15044, required({"1026", "1003", "1036", "1041", "1040", "1319"}));
  add(15062, required({"1042"}));
  add(15064, required({"5006"}));
  for (int bare : {15004, 15042, 15048, 15050, 15052, 15056, 15058, 15060}) add(bare, {});
}

}  // namespace quillon::tradegateway
