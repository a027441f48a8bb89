/*
 * Reads a reply body into the object's members, with one position carried through all reads. The
 * fields have no tags, so the order of the reads is the format: one read missed or added shifts
 * everything after it.
 */
#include "MRDPackageData1000.h"

#include "DLCommonFunc.h"

namespace yrk {

namespace {

// A 16-bit count followed by that many strings; none when the count is 0 or less.
MRDPackageData1000::AddressList readStringList(const fnd::Bytes& data, int32_t& pos) {
  const int16_t n = DLCommonFunc::readShort(data, pos);
  // Leaving here also keeps a negative count away from reserve, where the cast would turn it into
  // a huge size.
  if (n <= 0) return std::nullopt;
  std::vector<std::string> list;
  list.reserve(static_cast<size_t>(n));
  for (int16_t i = 0; i < n; ++i) list.push_back(DLCommonFunc::readString(data, pos));
  return list;
}

}  // namespace

uint32_t MRDPackageData1000::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  int32_t pos = static_cast<int32_t>(headerLen);
  hqserverAddrlist_ = readStringList(data, pos);
  wtserverAddrlist_ = readStringList(data, pos);
  noticeText_ = DLCommonFunc::readString(data, pos);
  freshVersionNum_ = DLCommonFunc::readString(data, pos);
  downloadAddrs_ = DLCommonFunc::readString(data, pos);
  isAlertUpdate_ = DLCommonFunc::readByte(data, pos) != 0;
  isForceUpdate_ = DLCommonFunc::readByte(data, pos) != 0;
  isAlertLogin_ = DLCommonFunc::readByte(data, pos) != 0;
  operatorsIP_ = DLCommonFunc::readByte(data, pos);
  statInfoInterval_ = DLCommonFunc::readShort(data, pos);
  updateNotice_ = DLCommonFunc::readString(data, pos);
  crc_ = DLCommonFunc::readShort(data, pos);
  tipType_ = DLCommonFunc::readByte(data, pos);
  scheduleAddrList_ = readStringList(data, pos);

  // Cleared first, so that parsing again keeps no groups from the earlier reply; it stays absent
  // unless some group has an entry.
  serverDict_ = fnd::Value();
  const int16_t groups = DLCommonFunc::readShort(data, pos);
  for (int16_t g = 0; g < groups; ++g) {
    const int32_t kind = DLCommonFunc::readInt(data, pos);
    const int16_t count = DLCommonFunc::readShort(data, pos);
    fnd::Value list = fnd::Value::array();
    for (int16_t i = 0; i < count; ++i) list.append(DLCommonFunc::readString(data, pos));
    // An empty group is skipped only after its kind and count were read, so the position already
    // stands at the next group.
    if (list.count() == 0) continue;
    if (serverDict_.isAbsent()) serverDict_ = fnd::Value::dictionary();
    serverDict_.set(kind, list);
  }
  return 1;
}

}  // namespace yrk
