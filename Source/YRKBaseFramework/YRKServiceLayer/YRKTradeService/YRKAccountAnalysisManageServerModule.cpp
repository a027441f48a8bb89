/*
 * Builds the binary packet that asks a dispatch server for station addresses and hands the
 * addresses found in the answer to the delegate. requestPacket gathers the current field values
 * and has makeRequestDataOfMarketInterface1000 frame them; deliverLists takes the parsed reply,
 * filters its addresses and posts the result to the main queue. The three text fields share one
 * mutex, so they can be set on one thread while a packet is built on another. They must be set
 * before the request is built, because the packet holds copies of their values.
 */
#include "YRKAccountAnalysisManageServerModule.h"

#include "DLCommonFunc.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "MRDPackageData1000.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKMarketDataInterface.h"

namespace yrk {

std::shared_ptr<YRKAccountAnalysisManageServerModule> YRKAccountAnalysisManageServerModule::create() {
  auto module = std::make_shared<YRKAccountAnalysisManageServerModule>();
  std::weak_ptr<YRKAccountAnalysisManageServerModule> weak = module;
  // The block holds the module weakly, so it does not keep the module alive by itself; once the
  // module is gone, lock() gives null and the notification does nothing.
  fnd::NotificationCenter::defaultCenter().addObserver(module, fnd::UIApplicationDidEnterBackgroundNotification,
                                                       nullptr, [weak](const fnd::Notification&) {
                                                         if (auto m = weak.lock()) m->cleanRequestData();
                                                       });
  return module;
}

fnd::Bytes YRKAccountAnalysisManageServerModule::makeRequestDataOfMarketInterface1000(
    const std::string& version, const std::string& deviceID, const std::string& deviceType, const std::string& qsName,
    const std::string& str1005, const std::string& str1016, int8_t paymentUserFlag, int8_t operatorsFlag,
    const std::vector<int32_t>& svrlist) {
  fnd::Value request = YRKMarketDataInterface::
      makeRequestSchedulingInfoDeviceIDDeviceTypeQsNameStr1005Str1016PaymentUserFlagOperatorsFlagSvrlistIsParserRspData(
          version, deviceID, deviceType, qsName, str1005, str1016, paymentUserFlag, operatorsFlag, svrlist, true);
  const fnd::Bytes& body = request[kReqNSData].bytes();
  fnd::Bytes packet;
  // The fixed header comes first, in this order: the marker byte, the type, a zero short, the body
  // length. The length has 16 bits, so the body must not exceed 65535 bytes.
  DLCommonFunc::writeByte(packet, static_cast<int8_t>(123));
  DLCommonFunc::writeShort(packet, static_cast<int16_t>(request[kReqType].intValue()));
  DLCommonFunc::writeShort(packet, 0);
  DLCommonFunc::writeUnsignedShort(packet, static_cast<uint16_t>(body.size()));
  packet.insert(packet.end(), body.begin(), body.end());
  return packet;
}

fnd::Bytes YRKAccountAnalysisManageServerModule::requestPacket() const {
  return makeRequestDataOfMarketInterface1000(version(), channelId(), deviceType(), qsName(), str1005(), str1016(), 0,
                                              0, {1});
}

void YRKAccountAnalysisManageServerModule::deliverLists(const std::shared_ptr<fnd::Object>& object) {
  // A null object or one of another class casts to null and counts as an empty address list, so
  // the delegate is still called and has to cope with a list without servers.
  auto reply = std::dynamic_pointer_cast<MRDPackageData1000>(object);
  const std::vector<std::string> none;
  fnd::Value servers =
      serverListFromAddresses(reply ? reply->hqserverAddrlist().value_or(none) : none, /*exactlyTwo=*/true);
  auto self = std::dynamic_pointer_cast<YRKManageServerModule>(weak_from_this().lock());
  // The block holds delegate and module strongly, which keeps both alive until the main queue has
  // run it.
  if (auto d = delegate(); d && self)
    fnd::DispatchQueue::mainQueue().async([d, self, servers] { d->manageServerModuleGetTradeServerInfo(*self, servers); });
}

// Returns a copy made under the lock. Each getter locks separately, so a packet built while
// several fields are being changed may mix old and new values.
std::string YRKAccountAnalysisManageServerModule::qsName() const {
  std::lock_guard<std::mutex> lock(fieldsMutex_);
  return qsName_;
}
void YRKAccountAnalysisManageServerModule::setQsName(const std::string& v) {
  std::lock_guard<std::mutex> lock(fieldsMutex_);
  qsName_ = v;
}
std::string YRKAccountAnalysisManageServerModule::str1005() const {
  std::lock_guard<std::mutex> lock(fieldsMutex_);
  return str1005_;
}
void YRKAccountAnalysisManageServerModule::setStr1005(const std::string& v) {
  std::lock_guard<std::mutex> lock(fieldsMutex_);
  str1005_ = v;
}
std::string YRKAccountAnalysisManageServerModule::str1016() const {
  std::lock_guard<std::mutex> lock(fieldsMutex_);
  return str1016_;
}
void YRKAccountAnalysisManageServerModule::setStr1016(const std::string& v) {
  std::lock_guard<std::mutex> lock(fieldsMutex_);
  str1016_ = v;
}

}  // namespace yrk
