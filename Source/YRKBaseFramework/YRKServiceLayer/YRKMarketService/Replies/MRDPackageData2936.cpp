#include "MRDPackageData2936.h"

#include "DLCommonFunc.h"

namespace yrk {

namespace mrd_package_data_2936_detail {

bool has(const fnd::Bytes& data, int32_t pos, int64_t count) {
  return pos >= 0 && static_cast<int64_t>(data.size()) - pos >= count;
}

}  // namespace mrd_package_data_2936_detail

bool MRDPackageData2936::isSuccessResult(int8_t result) {
  const auto code = static_cast<uint8_t>(result);
  return code <= 10 && ((0x6C1u >> code) & 1u) != 0;
}

uint32_t MRDPackageData2936::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  login_result_ = 0;
  islogin_ = false;
  login_sessionid_ = 0;
  login_power_ = 0;
  powerlist_.clear();

  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  using mrd_package_data_2936_detail::has;
  // Fields missing at the end read as 0; `whole` turns false at the first one, and nothing after
  // it is read.
  const int8_t result = in.byteNum();
  bool whole = in.ok();
  const bool success = isSuccessResult(result);
  uint64_t session = 0;
  if (success && (whole = whole && has(data, pos, 8))) session = DLCommonFunc::readUInt64NumPpos(data, pos);
  uint64_t mask = 0;
  if ((whole = whole && has(data, pos, 8))) mask = DLCommonFunc::readUInt64NumPpos(data, pos);
  uint32_t dates = 0;
  if ((whole = whole && has(data, pos, 2))) dates = DLCommonFunc::readUnsignedShortNumPpos(data, pos);

  // The rights list keeps the whole dates the body holds.
  UserPowerList list;
  uint32_t read = 0;
  for (int j = 0; j < kMaxRights; ++j) {
    int32_t packed = 0;
    if (read < dates && ((mask >> j) & 1u) != 0) {
      if (!(whole = has(data, pos, 4))) break;
      packed = DLCommonFunc::readInt(data, pos);
      ++read;
    }
    auto item = std::make_shared<UserPowerItem>();
    item->setPowerDate(packed);
    list.push_back(std::move(item));
    if (j >= kMinRights - 1 && read >= dates) break;
  }
  // Dates the mask has no bit for: skip them so the prompts are read from their own place.
  if (whole && has(data, pos, int64_t{4} * (dates - read))) pos += static_cast<int32_t>(4 * (dates - read));
  else whole = false;

  const int16_t prompts = whole ? in.shortNum() : int16_t{0};
  for (int16_t i = 0; in.ok() && i < prompts; ++i) {
    const int8_t right = in.byteNum();
    std::string text = in.text();
    if (in.ok() && right >= 0 && right < static_cast<int32_t>(list.size())) list[right]->setStrprompt(std::move(text));
  }

  login_result_ = result;
  islogin_ = success;
  login_sessionid_ = session;
  login_power_ = static_cast<int64_t>(mask);
  powerlist_ = std::move(list);
  return 1;
}

}  // namespace yrk
