#pragma once
// YRKMarketNetLayerLogModule: the per-device log of the market channel's traffic.
//
// When the application has started ("AppInitSuccessNotification") the module reports the device
// to the server (interface 3000, subtype 104). A reply with a non-zero log type switches the
// log on: the market channel then hands every request packet it sends and every reply packet it
// receives to saveLogInfo, which appends one line per packet item, and every 60 seconds the
// collected lines are uploaded (3000/105, no reply expected). While the log type is 1 the
// channel also marks every request item with header attrs 0x40.
//
// Line: "<yyMMddHHmmss.SSS>,<trace id>,<interface>,<subtype>,<direction>\n" where the trace id
// is the reference-date seconds ("%f") followed by the item's index in its packet, stored in the
// request item under "TEID" when it is sent and read back from it for the reply; the subtype is
// given for sub-interface packets only; direction 0 is sent, 1 received. Heartbeats (2925), push
// registrations (2978) and the log upload itself (3000/105) are not logged.
//
// The market channel owns the module (attachTo). Threads: saveLogInfo runs on the raw-socket
// manager's threads; the upload on the main run loop's timer; one lock guards the lines.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "DLMsgCenterModuleBase.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Timer.h"
#include "YRKMarketDataManagement.h"

namespace yrk {

inline constexpr char kAppInitSuccessNotification[] = "AppInitSuccessNotification";
inline constexpr char kNetLogTraceIdKey[] = "TEID";

class YRKMarketNetLayerLogModule : public DLMsgCenterModuleBase, public YRKMarketChannelLog {
  FND_CLASS(YRKMarketNetLayerLogModule)

 public:
  static constexpr double kUploadInterval = 60.0;

  // What the device report reads from the rest of the application; each member has a default.
  struct Options {
    // The user's name and mobile number (default: those the user management holds).
    std::function<std::string()> userName;
    std::function<std::string()> userMobile;
    // Network type value: 2 on a cellular connection, else 1 with the system HTTP proxy on,
    // else 0 (default: from the system information).
    std::function<int32_t()> netType;
  };

  // A module listening to "AppInitSuccessNotification".
  static std::shared_ptr<YRKMarketNetLayerLogModule> create(Options options = {});
  // A module owned by `channel`: it gets the application's channel number, becomes the
  // channel's log module, and its device report switches logging on for that channel.
  static std::shared_ptr<YRKMarketNetLayerLogModule> attachTo(const std::shared_ptr<YRKMarketDataManagement>& channel,
                                                              Options options = {});

  // Use create(): the registrations need the module in a shared_ptr.
  explicit YRKMarketNetLayerLogModule(Options options = {});
  ~YRKMarketNetLayerLogModule() override;

  // ---- device report ----
  void handleAppInitSuccess(const fnd::Notification& notification);
  // Sends the 3000/104 report; a reply with a non-zero type switches logging on (main queue).
  void sendDeviceReport();

  // ---- lines ----
  // Appends the lines of one packet (0 sent, 1 received) under the buffer lock.
  void saveLogInfo(const fnd::Bytes& packageData, const fnd::Value& reqItem, int64_t logInfoType) override;
  // The lines of one packet (possibly none). For a sent packet the items get their trace ids.
  std::string generateNetLayerLogRecord(const fnd::Bytes& packageData, const fnd::Value& reqItem,
                                        int64_t logInfoType) const;
  // 2972, and every interface from 3000 up except 3004 and 3005.
  static bool isCompelexPackageData(int64_t interfaceNo);

  // ---- upload ----
  // Replaces the upload timer by a repeating one of `seconds` on the main run loop.
  void setLogUploadingInterval(float seconds);
  // Stops the timer and drops the collected lines.
  void stopLogUploadingAction();
  // Uploads the collected lines (nothing while neither channel number nor address is known).
  void doUploadingLogAction(fnd::Timer* timer);

  // ---- YRKMarketChannelLog ----
  int64_t logType() const override { return logType_.load(); }
  void setIpAddress(const std::string& host) override;
  void stopUploading() override { stopLogUploadingAction(); }
  void setUploadInterval(double seconds) override { setLogUploadingInterval(static_cast<float>(seconds)); }

  // ---- properties ----
  void setLogType(int8_t type) { logType_.store(type); }
  std::string channelNo() const;
  void setChannelNo(std::string channelNo);
  std::string ipAddress() const;
  // The lines collected since the last upload; none before the first line.
  std::optional<std::string> logInfoData() const;
  std::shared_ptr<fnd::Timer> logModuleTimer() const;
  // The channel whose logging the device report switches on (default: the shared data
  // manager's market channel).
  void setMarketDataManagement(std::weak_ptr<YRKMarketDataManagement> channel);

 private:
  void startListening();
  std::shared_ptr<YRKMarketDataManagement> marketChannel() const;

  Options options_;
  std::atomic<int64_t> logType_{0};

  mutable std::mutex stateMutex_;  // channelNo_, ipAddress_, timer_, channel_
  std::string channelNo_;
  std::string ipAddress_;
  std::shared_ptr<fnd::Timer> timer_;
  std::weak_ptr<YRKMarketDataManagement> channel_;
  bool hasChannel_ = false;

  mutable std::mutex bufferMutex_;  // logInfoData_
  std::optional<std::string> logInfoData_;

  std::shared_ptr<fnd::Object> appInitToken_;
};

}  // namespace yrk
