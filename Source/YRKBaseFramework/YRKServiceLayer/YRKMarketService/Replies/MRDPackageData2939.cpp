#include "MRDPackageData2939.h"

namespace yrk {

uint32_t MRDPackageData2939::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  std::string code = in.text();
  std::string name = in.text();
  const int8_t type = in.byteNum();
  const int8_t decimal = in.byteNum();
  const int16_t sellVolUnit = in.shortNum();
  const int32_t closeprice = in.intNum();
  const int32_t upStop = in.intNum();
  const int32_t downStop = in.intNum();
  int32_t yposition = 0;
  int64_t circulated = 0;
  if (carriesOpenInterest(type)) yposition = in.intNum();
  else circulated = in.expandInt();
  int32_t ysettlement = 0;
  int64_t total = 0;
  if (carriesSettlement(type)) ysettlement = in.intNum();
  else total = in.expandInt();
  const int8_t margin = in.byteNum();
  const int32_t eachNumber = in.intNum();
  const int8_t extendType = in.byteNum();

  setCode(std::move(code));
  setName(std::move(name));
  setType(type);
  setDecimal(decimal);
  sellVolUnit_ = sellVolUnit;
  closeprice_ = closeprice;
  upStopPrice_ = upStop;
  downStopPrice_ = downStop;
  yposition_ = yposition;
  circulatedCapital_ = circulated;
  ysettlement_ = ysettlement;
  totalCapital_ = total;
  securitiesMargin_ = margin;
  eachNumber_ = eachNumber;
  extendType_ = extendType;
  return 1;
}

}  // namespace yrk
