/*
 * Expands a K-line reply if needed, reads its bars, fills their missing prices and publishes them
 * through setKlines, which keeps the value list and the row objects in step. The bars are emptied
 * first, so a refused reply leaves none behind.
 */
#include "MRDPackageData2944.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataDecompression.h"
#include "YRKStockModel.h"

#include <algorithm>

namespace yrk {

uint32_t MRDPackageData2944::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  setKlines({});
  if (!hasHeader(data, headerLen)) return 0;
  const auto head = DLCommonFunc::getNormalHeadPtr(data);
  const bool compressed = head && (head->attrs & YRKMarketDataDecompression::kBitCompressedAttr) != 0;
  const std::optional<fnd::Bytes> plain = YRKMarketDataDecompression::expandKLineData(data, headerLen);
  if (!plain) return 0;
  // An expanded packet may carry a longer header than the one it came with.
  int32_t at = compressed ? DLCommonFunc::getPackageHeaderLengthByData(*plain) : static_cast<int32_t>(headerLen);

  detail::MarketRowReader in(*plain, at);
  // Here any nonzero flag means open interest.
  const bool withHold = in.byteNum() != 0;
  const int16_t count = in.shortNum();
  std::vector<YRKKLineItem> bars;
  // The size test keeps the unsigned subtraction from wrapping. Dividing by 28 bounds the
  // reservation by the body: 280 bytes left reserve at most 10 bars, whatever count says.
  if (count > 0 && in.ok() && static_cast<int64_t>(plain->size()) > at)
    bars.reserve(std::min<size_t>(static_cast<size_t>(count), (plain->size() - static_cast<size_t>(at)) / 28));
  for (int16_t i = 0; in.ok() && i < count; ++i) {
    YRKKLineItem bar;
    bar.setTime(in.intNum());
    bar.setOpenprice(in.intNum());
    bar.setHighprice(in.intNum());
    bar.setLowprice(in.intNum());
    bar.setCloseprice(in.intNum());
    bar.setVol(in.expandInt());
    bar.setAmount(in.intNum());
    bar.setHoldVol(withHold ? in.intNum() : 0);
    if (!in.ok()) break;
    // The order matters: backupPrices runs on prices that repairEmptyPrices has already filled.
    bar.repairEmptyPrices();
    bar.backupPrices();
    bars.push_back(bar);
  }
  setKlines(std::move(bars));
  return 1;
}

void MRDPackageData2944::setKlines(std::vector<YRKKLineItem> bars) {
  // Stored first, because listOf builds the rows from klines_ after bars has been moved away.
  klines_ = std::move(bars);
  resultData_ = YRKKLineItemRecord::listOf(klines_);
}

}  // namespace yrk
