/*
 * Decodes a market's code list in stages: check the request, read sizes and version, stop if the
 * version is the one requested, then cut out, inflate if flagged and split the list. Once the
 * header check passes, codeDic is absent until the last stage fills it, so a return of 1 without
 * it means the client's list is current.
 */
#include "MRDPackageData2956.h"

#include "DLCommonFunc.h"

#include <algorithm>

namespace yrk {

uint32_t MRDPackageData2956::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  codeDic_ = fnd::Value();
  const fnd::Value& params = requestParams();
  const int64_t marketCode = params["kMarketCode"].intValue();
  if (marketCode < 1) return 0;
  const int32_t requestedCrc = static_cast<int32_t>(params["kCrc"].intValue());

  // The four reads below take 14 bytes from here and so end at headerLen + 12, where the list
  // starts.
  int32_t pos = static_cast<int32_t>(headerLen) - 2;
  const int32_t packedSize = static_cast<int32_t>(DLCommonFunc::readNum(data, pos, 4));
  const int32_t unpackedSize = static_cast<int32_t>(DLCommonFunc::readNum(data, pos, 4));
  const int32_t version = static_cast<int32_t>(DLCommonFunc::readNum(data, pos, 4));
  const int32_t count = static_cast<int16_t>(DLCommonFunc::readNum(data, pos, 2));
  // The client's list is current: nothing to unpack.
  if (version == requestedCrc) return 1;

  // The packed list at body offset 12, cut to what the packet holds.
  const int64_t listStart = static_cast<int64_t>(headerLen) + 12;
  // The 10 bytes taken off match the unpacked size, version and count (4 + 4 + 2): a packed size
  // of 110 leaves a list of 100.
  int64_t listLength = static_cast<int64_t>(packedSize) - 10;
  // A size below 10 becomes 0. The inner max keeps the upper bound from going negative, as
  // std::clamp needs low <= high.
  listLength = std::clamp<int64_t>(listLength, 0, std::max<int64_t>(0, static_cast<int64_t>(data.size()) - listStart));
  fnd::Bytes packed;
  if (listLength > 0) packed.assign(data.begin() + listStart, data.begin() + listStart + listLength);

  fnd::Bytes list;
  const auto head = DLCommonFunc::getNormalHeadPtr(data);
  const bool compressed = head && (head->attrs & 0x04) != 0;
  if (!compressed) {
    list = std::move(packed);
  } else if (count >= 1 && unpackedSize >= 1) {
    if (auto inflated = DLCommonFunc::uncompressZippedData(packed)) {
      list = std::move(*inflated);
      if (list.size() > static_cast<size_t>(unpackedSize)) list.resize(static_cast<size_t>(unpackedSize));
    }
  }

  fnd::Value codes = fnd::Value::array();
  int32_t listPos = 0;
  for (int32_t i = 0; i < count; ++i) {
    fnd::Value entry = fnd::Value::dictionary();
    entry.set("kSCode", DLCommonFunc::readString(list, listPos));
    entry.set("kSName", DLCommonFunc::readString(list, listPos));
    entry.set("kSPinY", DLCommonFunc::readString(list, listPos));
    codes.append(entry);
  }
  codeDic_ = fnd::Value::dictionary({{"kCrc", version}, {"kMarketCodeList", codes}});
  return 1;
}

}  // namespace yrk
