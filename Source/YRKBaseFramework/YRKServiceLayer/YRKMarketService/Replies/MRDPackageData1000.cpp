/*
 * Parses the dispatch answer in one pass over the body, with a single position that every read
 * moves on. The order of the reads is therefore the wire layout: two address lists, the notice and
 * version fields, a third list, then the groups of server addresses. Plain fields are read
 * directly, while lists and groups go through a row reader whose state tells when the data has run
 * out.
 */
#include "MRDPackageData1000.h"

#include "DLCommonFunc.h"
#include "YRKStockModel.h"

namespace yrk {

namespace mrd_package_data_1000_detail {

// A 16-bit count followed by that many strings, of which the list keeps those the data holds
// whole; none when the count is 0 or less.
MRDPackageData1000::AddressList readStringList(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  const int16_t n = in.shortNum();
  if (n <= 0) return std::nullopt;
  std::vector<std::string> list;
  for (int16_t i = 0; i < n; ++i) {
    // The text is tested before it is kept, since a read past the end still returns a value.
    std::string text = in.text();
    if (!in.ok()) break;
    list.push_back(std::move(text));
  }
  return list;
}

}  // namespace mrd_package_data_1000_detail

uint32_t MRDPackageData1000::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  hqserverAddrlist_ = mrd_package_data_1000_detail::readStringList(data, pos);
  wtserverAddrlist_ = mrd_package_data_1000_detail::readStringList(data, pos);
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
  scheduleAddrList_ = mrd_package_data_1000_detail::readStringList(data, pos);

  // Cleared first, so that a second parse on the same object keeps no groups of the first.
  serverDict_ = fnd::Value();
  // Groups and their addresses: only those the body holds whole.
  detail::MarketRowReader in(data, pos);
  const int16_t groups = in.shortNum();
  for (int16_t g = 0; in.ok() && g < groups; ++g) {
    const int32_t kind = in.intNum();
    const int16_t count = in.shortNum();
    fnd::Value list = fnd::Value::array();
    for (int16_t i = 0; i < count; ++i) {
      std::string address = in.text();
      if (!in.ok()) break;
      list.append(std::move(address));
    }
    // Leaves before the group is stored: a group cut inside its addresses is dropped whole, with
    // the addresses already read.
    if (!in.ok()) break;
    if (list.count() == 0) continue;
    // Created at the first group with an address, so it stays absent when there is none.
    if (serverDict_.isAbsent()) serverDict_ = fnd::Value::dictionary();
    serverDict_.set(kind, list);
  }
  return 1;
}

}  // namespace yrk
