#pragma once
// DLDataManagement: the application-wide data manager. It is the message centre's delegate and
// routes every request record by its data source ("YRKMarket" to the market channel, "YRKTrade"
// and "YRKNewStationTrade" to the trade channels); it answers at once (flag 3, 0.1 s later) when
// the network is unreachable, and at once (flag 5, "无可用的行情服务器") when the market channel has
// no server to send to; it keeps the market and dispatch server lists in cache files,
// connects and reconnects the market channel, switches servers on errors, drives the market
// heartbeat, counts running requests and posts the connection notifications on which the rest of
// the application waits.
//
// Files (Library/Caches unless the options name another folder), written atomically:
//   "ServerInfo.plist"        {"MarketServers": [{"host", "port"}, ...]}  market servers
//   "MarketServerList.plist"  [{"host", "port"}, ...]                     dispatch servers
// The built-in dispatch servers are the "NavServers" of Config/ServerConfig.plist.
//
// Notifications on fnd::NotificationCenter::defaultCenter():
//   "DLDataManagementDidConnectToMarketServer"        main queue, after every market connection
//   "DLDataManagementDidConnectToTradeServer"         main queue
//   "DLDataManagementDidConnectToTradeNewStationServer" main queue
//   "DLDataManagementDidGetLatestMarketAddress"       main queue, after a dispatch answer
//   "kNetworkTradeNoServerNotif" (object: the channel) main queue
//   "DLDataManagementHeartBeatNotification"           global high-priority queue, every 16th
//                                                     heartbeat tick instead of a heartbeat

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "DLMarketChannel.h"
#include "DLMsgCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Reachability.h"
#include "Foundation/Value.h"
#include "TradeAccountModels.h"
#include "YRKManageServerModule.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

inline constexpr char kDLDataManagementDidConnectToTradeServer[] = "DLDataManagementDidConnectToTradeServer";
inline constexpr char kDLDataManagementDidConnectToTradeNewStationServer[] =
    "DLDataManagementDidConnectToTradeNewStationServer";
inline constexpr char kDLDataManagementDidGetLatestMarketAddress[] = "DLDataManagementDidGetLatestMarketAddress";
inline constexpr char kNetworkTradeNoServerNotif[] = "kNetworkTradeNoServerNotif";
inline constexpr char kDLDataManagementHeartBeatNotification[] = "DLDataManagementHeartBeatNotification";
inline constexpr char kServerInfoFileName[] = "ServerInfo.plist";
inline constexpr char kMarketServerListFileName[] = "MarketServerList.plist";
// Keys of the error information of a channel's network error.
inline constexpr char kErrType[] = "kErrType";
inline constexpr char kErrMsg[] = "kErrMsg";

// What a data manager is built from; every member has a default.
struct DLDataManagementOptions {
  std::shared_ptr<DLMsgCenter> msgCenter;                     // the shared message centre
  std::shared_ptr<DLMarketChannel> marketChannel;             // YRKMarketDataManagement
  std::shared_ptr<YRKManageServerModule> scheduleModule;      // a new dispatch-server module
  std::shared_ptr<YRKTradeDataManagement> tradeChannel;       // a new trade connection
  std::shared_ptr<YRKTradeDataManagement> accountAnalysisChannel;  // a new WTAccountAnalysisDataManagement
  std::shared_ptr<fnd::Reachability> reachability;            // the internet connection monitor
  std::optional<fnd::Value> navServers;                       // "NavServers" of Config/ServerConfig.plist
  std::string cacheFolder;                                    // Library/Caches
  // True when the connection is transient and the system's HTTP proxy is enabled (then market
  // requests take the HTTP path). Default: fnd::Reachability and the system proxy settings.
  std::function<bool()> transientProxied;
};

class DLDataManagement : public fnd::Object,
                         public DLMsgCenterDelegate,
                         public YRKManageServerModuleDelegate,
                         public YRKTradeDataManagementDelegate {
  FND_CLASS(DLDataManagement)

 public:
  // A data manager, set up as at start-up: it becomes the message centre's delegate, sets the
  // market heartbeat to 20 s, connects at once to the market servers cached by the last run and
  // asks a dispatch server for the current list.
  static std::shared_ptr<DLDataManagement> create(DLDataManagementOptions options = {});
  static DLDataManagement& sharedDLDataManagement();
  static DLDataManagement& sharedInstance() { return sharedDLDataManagement(); }
  // The shared instance when it has been created, else null (asking does not create it).
  static DLDataManagement* sharedIfCreated();
  // The options the shared instance is made with (tests: no dispatch server, a folder of their
  // own); false, and nothing changes, once it exists.
  static bool setSharedOptions(DLDataManagementOptions options);
  // Makes `manager` the shared instance (a program that makes its own data manager: its trade
  // pages, which ask the shared one, then speak to the same manager); returns the one before
  // (null if none). Null leaves none, as before the first use: the next sharedDLDataManagement
  // makes one with the shared options. Every instance that was shared is kept for the life of
  // the process.
  static std::shared_ptr<DLDataManagement> makeShared(std::shared_ptr<DLDataManagement> manager);

  ~DLDataManagement() override;

  // Ends this manager's connections for good: the dispatch requests and their retries stop, the
  // market channel forgets its servers and closes, its heartbeat stops, and no later error or
  // answer connects it again. For a manager that is done while code may still hold it (one that
  // was shared lives as long as the process): left alone, it would knock on its servers'
  // addresses for ever, and reach whatever service takes such a port next.
  void retire();
  bool isRetired() const { return retired_.load(); }

  // ---- servers ----
  // Asks the dispatch server (the cached dispatch list, else the built-in "NavServers") unless a
  // request is already in progress.
  void requestNavigationServerData();
  // Cancels the dispatch request in progress.
  void resetNavStatus();
  // Gives the list to the market channel (which connects) and writes it to "ServerInfo.plist".
  void setMarketServerInfo(const fnd::Value& list);
  void clearCurrentSocketAddress();
  void clearServerAddress();
  std::string marketServerAddr() const;
  // Market servers of the path in use (HTTP on a transient proxied connection, socket otherwise).
  int64_t getRawNetWorkServerCount() const;

  // ---- requests ----
  void sendRequestData(DLMarketChannel& channel, const fnd::Value& msg);
  void sendTradeRequestData(YRKTradeDataManagement& channel, const fnd::Value& msg);
  void postResponseInfo(const fnd::Value& msg);
  void postNotificatonInfoInMainThread(const std::string& name, const std::shared_ptr<fnd::Object>& object = nullptr,
                                       const fnd::Value& userInfo = fnd::Value());
  // False when the reachability monitor reports the internet as not reachable, or that a
  // connection is required first.
  bool allowSendRequest() const;
  void clearAllRunningRequestCount();
  void doProcessRequestCount();
  void _networkActivityIndicatorVisible(bool visible);
  // DLMsgCenterDelegate: routes one request record.
  void notifyRequest(const fnd::Value& msg) override;

  // ---- market channel events (the channel's delegate operations) ----
  void yrkMarketDataManagement_beginSendingData();
  void yrkMarketDataManagement_doSendData(const fnd::Value& msg);
  void yrkMarketDataManagement_didResponseData(const fnd::Value& msg);
  // `errInfo`: {"kErrMsg": the error, "kErrType": its code}.
  void yrkMarketDataManagement_netWorkError(const fnd::Value& errInfo);
  void yrkMarketClearRequestCount(int64_t requestCount);
  void yrkMarketDataManagement_HeartBeatAction();
  void yrkMarketDataManagement_dataPareFailMoreTimes();

  // Empties the market channel's requests and reconnects to its list, or asks the dispatch
  // server when no server is left. With `answerWaiting` the requests still waiting are answered
  // (flag 5) before they are dropped: used after a time-out, where the channel has not answered
  // them itself (after a socket error it has).
  void doSwitchServer(bool answerWaiting = false);
  // One heartbeat tick: a heartbeat packet (2925 with the session id, or 2963), or on every 16th
  // tick the heartbeat notification instead.
  void doHeartBeat();

  // ---- dispatch-server module ----
  void manageServerModuleGetMarketServerInfoServerArray(YRKManageServerModule& module, const fnd::Value& list) override;
  void manageServerModuleGetMarketServerInfoDispatchServerArray(YRKManageServerModule& module,
                                                                 const fnd::Value& list) override;
  void manageServerModuleRequestServerDataAgain(YRKManageServerModule& module, double delay) override;
  void manageServerModuleGetTradeServerInfo(YRKManageServerModule& module, const fnd::Value& list) override;

  // ---- trade channel events ----
  void yrkTradeDataManagement_beginSendingData(YRKTradeDataManagement& channel) override;
  void yrkTradeDataManagement_doSendData(YRKTradeDataManagement& channel, const fnd::Value& msg) override;
  void yrkTradeDataManagement_didResponseData(const fnd::Value& msg) override;
  void yrkTradeDataManagement_netWorkError(YRKTradeDataManagement& channel, const fnd::Value& errInfo) override;
  void yrkTradeClearRequestCount(YRKTradeDataManagement& channel, int64_t requestCount) override;
  void yrkTradeDataManagement_HeartBeatAction(YRKTradeDataManagement& channel) override;
  void yrkTradeDataManagement_dataPareFailMoreTimes(YRKTradeDataManagement& channel) override;
  void doSwitchTradeServer(YRKTradeDataManagement& channel);

  // ---- state ----
  DLMarketChannel& marketChannel() const { return *marketChannel_; }
  // The production market channel (null when the data manager was given another channel).
  std::shared_ptr<YRKMarketDataManagement> yrkMarketDataManagement() const;
  bool isConnectedMarketServer() const { return marketChannel_->isConnectedMarketServer(); }
  YRKTradeDataManagement& yrkTradeDataManagement() const { return *tradeChannel_; }
  YRKTradeDataManagement& yrkWTAccountAnalysisDataManagement() const { return *accountAnalysisChannel_; }
  YRKManageServerModule& yrkScheduleManagement() const { return *scheduleModule_; }
  DLMsgCenter& msgCenter() const { return *msgCenter_; }
  int64_t runningRequestCount() const { return runningRequestCount_.load(); }
  bool networkActivityIndicatorVisible() const { return indicatorVisible_.load(); }
  bool shouldUpdateNetworkActivityIndicator() const { return shouldUpdateIndicator_.load(); }
  void setShouldUpdateNetworkActivityIndicator(bool v) { shouldUpdateIndicator_.store(v); }
  // A copy of the dispatch server list.
  fnd::Value dispatchAddress() const;
  // The heartbeat tick counter (0 to 15).
  int64_t heartBeatTickCount() const;
  const std::string& cacheFolder() const { return cacheFolder_; }
  std::string serverInfoFilePath() const;
  std::string marketServerListFilePath() const;

  // ---- trade state shared by the trade pages (plain properties: setting one does nothing more) ----
  // The trading channel of the login being prepared: 1 the open trading platform, 2 the broker
  // HTTP gateway, any other value the trade protocol.
  int32_t YunLoginType() const;
  void setYunLoginType(int32_t v);
  // The current trade account, the last ordinary one, the last Hong Kong one (may be null).
  std::shared_ptr<TradeAccountInfo> tradeAccountInfo() const;
  void setTradeAccountInfo(std::shared_ptr<TradeAccountInfo> v);
  std::shared_ptr<TradeAccountInfo> ATempTradeAccountInfo() const;
  void setATempTradeAccountInfo(std::shared_ptr<TradeAccountInfo> v);
  std::shared_ptr<TradeAccountInfo> HKTempTradeAccountInfo() const;
  void setHKTempTradeAccountInfo(std::shared_ptr<TradeAccountInfo> v);
  int32_t LoginType() const;
  void setLoginType(int32_t v);
  // The broker name of the login being attempted.
  std::string lastLoginName() const;
  void setLastLoginName(const std::string& v);
  // The broker dictionary cache of the login reply: {"qsname", "qsCRC", "qsInfo"} entries (a copy).
  fnd::Value QSDictionaryInfo() const;
  void setQSDictionaryInfo(const fnd::Value& v);
  // The broker dictionary checksum of the current login.
  std::string requestDicType() const;
  void setRequestDicType(const std::string& v);
  fnd::Value QSDProtocolDictionaryInfo() const;
  void setQSDProtocolDictionaryInfo(const fnd::Value& v);
  std::string jzyCompanyId() const;
  void setJzyCompanyId(const std::string& v);
  std::string hsyPrivateKey() const;
  void setHsyPrivateKey(const std::string& v);
  std::string hsySecretKeyInfo() const;
  void setHsySecretKeyInfo(const std::string& v);
  // -1: the affiliated broker's entry found no saved account; 1 or more: a saved broker by
  // index; 0 none.
  int32_t QVLoginSelected() const;
  void setQVLoginSelected(int32_t v);
  bool QVisFirst() const;
  void setQVisFirst(bool v);
  int32_t otcDirectBuy() const;
  void setOtcDirectBuy(int32_t v);
  bool isFromQuickTrade_AStock() const;
  void setIsFromQuickTrade_AStock(bool v);
  // A trade action and code chosen before login ("unloginmr", "unloginmc", "unlogincd",
  // "unlogincc"), and the quick-trade presets handed to the trade pages ("" when none).
  std::string tradeType() const;
  void setTradeType(const std::string& v);
  std::string tradeCode() const;
  void setTradeCode(const std::string& v);
  std::string wtfastType() const;
  void setWtfastType(const std::string& v);
  std::string wtfastCode() const;
  void setWtfastCode(const std::string& v);
  // Prices handed to the order pages: by the stock page's quick trade and by the minute chart.
  std::string wtfastPrice() const;
  void setWtfastPrice(const std::string& v);
  std::string tradePrice() const;
  void setTradePrice(const std::string& v);
  std::string wtnewStockCode() const;
  void setWtnewStockCode(const std::string& v);
  std::string wtnewStockName() const;
  void setWtnewStockName(const std::string& v);
  std::string wtnewStockPrice() const;
  void setWtnewStockPrice(const std::string& v);
  int32_t MarginQuickType() const;
  void setMarginQuickType(int32_t v);
  fnd::Value HoldStockList() const;
  void setHoldStockList(const fnd::Value& v);
  fnd::Value AssetsList() const;
  void setAssetsList(const fnd::Value& v);

  struct PrivateTag {};
  DLDataManagement(PrivateTag, DLDataManagementOptions options);

 private:
  void setUp();
  void initData();
  bool isTransientProxied() const;
  fnd::Value navServers() const;
  void scheduleNavigationRequest(double delay);
  void cancelNavigationRequests();

  DLDataManagementOptions options_;
  std::shared_ptr<DLMsgCenter> msgCenter_;
  std::shared_ptr<DLMarketChannel> marketChannel_;
  std::shared_ptr<YRKManageServerModule> scheduleModule_;
  std::shared_ptr<YRKTradeDataManagement> tradeChannel_;
  std::shared_ptr<YRKTradeDataManagement> accountAnalysisChannel_;
  std::shared_ptr<fnd::Reachability> hostReachability_;
  std::string cacheFolder_;

  std::atomic<bool> retired_{false};
  std::atomic<int64_t> runningRequestCount_{0};
  std::atomic<bool> shouldUpdateIndicator_{true};
  std::atomic<bool> indicatorVisible_{false};
  mutable std::mutex addressMutex_;
  fnd::Value dispatchAddress_;
  std::recursive_mutex switchMutex_;
  mutable std::mutex heartBeatMutex_;
  int64_t heartBeatTicks_ = 0;

  // The trade state above.
  struct TradeState {
    int32_t YunLoginType = 0;
    std::shared_ptr<TradeAccountInfo> tradeAccountInfo;
    std::shared_ptr<TradeAccountInfo> ATempTradeAccountInfo;
    std::shared_ptr<TradeAccountInfo> HKTempTradeAccountInfo;
    int32_t LoginType = 0;
    std::string lastLoginName;
    fnd::Value QSDictionaryInfo = fnd::Value::array();
    std::string requestDicType;
    fnd::Value QSDProtocolDictionaryInfo = fnd::Value::array();
    std::string jzyCompanyId;
    std::string hsyPrivateKey;
    std::string hsySecretKeyInfo;
    int32_t QVLoginSelected = 0;
    bool QVisFirst = false;
    int32_t otcDirectBuy = 0;
    bool isFromQuickTrade_AStock = false;
    std::string tradeType;
    std::string tradeCode;
    std::string wtfastType;
    std::string wtfastCode;
    std::string wtfastPrice;
    std::string tradePrice;
    std::string wtnewStockCode;
    std::string wtnewStockName;
    std::string wtnewStockPrice;
    int32_t MarginQuickType = 0;
    fnd::Value HoldStockList = fnd::Value::array();
    fnd::Value AssetsList = fnd::Value::array();
  };
  mutable std::mutex tradeStateMutex_;
  TradeState tradeState_;
};

}  // namespace yrk
