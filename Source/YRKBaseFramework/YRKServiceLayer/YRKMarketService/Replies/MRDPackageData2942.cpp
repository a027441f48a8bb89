/*
 * Expands a minute-line reply if needed, then reads its head and records into locals and stores
 * them together at the end. The expansion writes totalNum_ directly, before the rest of the body
 * is read.
 */
#include "MRDPackageData2942.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataDecompression.h"

namespace yrk {

uint32_t MRDPackageData2942::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  minuteLineInfo_.clear();
  const auto head = DLCommonFunc::getNormalHeadPtr(data);
  // Taken from the received packet, since it decides below which header length applies to the
  // expanded bytes. Without a readable head the reply counts as plain.
  const bool compressed = head && (head->attrs & YRKMarketDataDecompression::kBitCompressedAttr) != 0;
  std::vector<MarketTimeInfo> periods;
  const std::optional<fnd::Bytes> plain =
      YRKMarketDataDecompression::expandMinLineData(data, periods, totalNum_, headerLen);
  if (!plain) return 0;
  // An expanded packet may carry a longer header than the one it came with.
  int32_t at = compressed ? DLCommonFunc::getPackageHeaderLengthByData(*plain) : static_cast<int32_t>(headerLen);

  detail::MarketRowReader in(*plain, at);
  const int8_t kind = in.byteNum();
  const int8_t infoBomb = in.byteNum();
  const int8_t star = in.byteNum();
  const int16_t first = in.shortNum();
  const int16_t count = in.shortNum();
  std::vector<YRKStkMinLineItem> minutes;
  // Testing the reader first means a cut head yields no minutes, and a count of 0 or below skips
  // the loop.
  for (int16_t i = 0; in.ok() && i < count; ++i) {
    YRKStkMinLineItem m;
    m.setTime(in.intNum());
    m.setPrice(in.intNum());
    m.setTotalVol(in.intNum());
    m.setAve(in.intNum());
    if (kind == 1) m.setHoldVol(in.intNum());
    // A record cut in any field is dropped before it reaches the list.
    if (!in.ok()) break;
    minutes.push_back(m);
  }
  infoBombCount_ = infoBomb;
  starVal_ = star;
  pos_ = first;
  minuteLineInfo_ = std::move(minutes);
  return 1;
}

}  // namespace yrk
