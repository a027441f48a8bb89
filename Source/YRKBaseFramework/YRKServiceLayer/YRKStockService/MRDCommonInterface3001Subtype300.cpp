/*
 * Fills the price-alert replies from raw bytes: a status byte comes first and, except in 309, its
 * value decides what is read next. 301, 306 and 308 go through one template, which needs only the
 * accessors they each declare, as their shared base is not where those fields live.
 */
#include "MRDCommonInterface3001Subtype300.h"

#include "DLCommonFunc.h"

namespace yrk {

namespace {
// Status 1 carries the server's message; any other status ends the reply.
template <class Reply>
void readStatusAndMessage(Reply& r, const fnd::Bytes& data) {
  int32_t pos = r.getHeaderLenth(data);
  r.setAlertStatus(DLCommonFunc::readByte(data, pos));
  if (r.alertStatus() == 1) r.setAlertRetVal(DLCommonFunc::readString(data, pos));
}
}  // namespace

uint32_t MRDCommonInterface3001Subtype300::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  alertStatus_ = DLCommonFunc::readByte(data, pos);
  // The test differs from readStatusAndMessage: status 2 reads a message here but nothing there,
  // so 300 cannot simply use that helper.
  if (alertStatus_ == 0)
    currentAlerID_ = DLCommonFunc::readInt(data, pos);
  else
    alertRetVal_ = DLCommonFunc::readString(data, pos);
  return 1;
}

uint32_t MRDCommonInterface3001Subtype301::parseFromData(const fnd::Bytes& data, uint32_t) {
  readStatusAndMessage(*this, data);
  return 1;
}

uint32_t MRDCommonInterface3001Subtype306::parseFromData(const fnd::Bytes& data, uint32_t) {
  readStatusAndMessage(*this, data);
  return 1;
}

uint32_t MRDCommonInterface3001Subtype308::parseFromData(const fnd::Bytes& data, uint32_t) {
  readStatusAndMessage(*this, data);
  return 1;
}

uint32_t MRDCommonInterface3001Subtype309::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  int32_t pos = static_cast<int32_t>(headerLen);
  alertStatus_ = DLCommonFunc::readByte(data, pos);
  return 1;
}

}  // namespace yrk
