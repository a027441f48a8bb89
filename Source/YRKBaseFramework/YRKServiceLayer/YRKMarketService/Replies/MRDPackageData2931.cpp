#include "MRDPackageData2931.h"

#include <vector>

namespace yrk {

Level2CatterItem::List MRDPackageData2931::orders() const {
  Level2CatterItem::List out;
  if (!resultData().isArray()) return out;
  for (const fnd::Value& order : resultData().items())
    if (auto item = order.objectAs<Level2CatterItem>()) out.push_back(std::move(item));
  return out;
}

void MRDPackageData2931::reset() {
  for (int16_t* field : {&buyMidPct_, &buyBigPct_, &buySuperBigPct_, &sellMidPct_, &sellBigPct_, &sellSuperBigPct_,
                         &agencyBuyAmount_, &agencySellAmount_, &buyBigAmount_, &sellBigAmount_, &firstRecodeId_})
    *field = 0;
  resultData_ = fnd::Value::array();
}

void MRDPackageData2931::readOrders(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  const fnd::Value orders = detail::readWholeRecords(count, [&] { return Level2CatterItem::readOrder(data, pos); });
  // Each order goes in front of the ones before it.
  const auto& read = orders.items();
  resultData_ = fnd::Value::array(std::vector<fnd::Value>(read.rbegin(), read.rend()));
}

uint32_t MRDPackageData2931::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  reset();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  for (int16_t* field : {&buyMidPct_, &buyBigPct_, &buySuperBigPct_, &sellMidPct_, &sellBigPct_, &sellSuperBigPct_,
                         &buyBigAmount_, &sellBigAmount_, &agencyBuyAmount_, &agencySellAmount_, &firstRecodeId_})
    *field = in.shortNum();
  if (in.ok()) readOrders(data, pos);
  return 1;
}

void MRDPackageData2976::reset() {
  MRDPackageData2931::reset();
  for (int16_t* field : {&buyMidAmount_, &sellMidAmount_, &buySmallAmount_, &sellSmallAmount_}) *field = 0;
}

uint32_t MRDPackageData2976::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  reset();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  int16_t v[15];
  for (int16_t& field : v) field = in.shortNum();
  if (in.ok()) readOrders(data, pos);
  setBuyMidPct(v[0]);
  setBuyBigPct(v[1]);
  setBuySuperBigPct(v[2]);
  setSellMidPct(v[3]);
  setSellBigPct(v[4]);
  setSellSuperBigPct(v[5]);
  // The institutional counts come before the large ones here.
  setAgencyBuyAmount(v[6]);
  setAgencySellAmount(v[7]);
  setBuyBigAmount(v[8]);
  setSellBigAmount(v[9]);
  buyMidAmount_ = v[10];
  sellMidAmount_ = v[11];
  buySmallAmount_ = v[12];
  sellSmallAmount_ = v[13];
  setFirstRecodeId(v[14]);
  return 1;
}

}  // namespace yrk
