#pragma once
// YRKWebSocketModule: the application-wide client of the push service.
//
// One WebSocket connection, signed with a day-long token, carries the subscriptions to
// advertisement updates, the community and circle red points, the common red-point
// configuration, the hot tips of the home page and the stock page, and pages of the user's
// news. Answers carry the query id ("Qid") of their command and are routed to its handler, which
// builds the answer object (YRKWebSocketResponse.h) and hands the result on. Pings every 60
// seconds watch the connection: three unanswered pings and the next tick reconnect. A refusal
// with 401 renews the token and starts again 5 seconds later.
//
// Everything runs on the main thread: public operations are called there, the client delivers
// its events on the main queue, the ping timer runs on the main run loop and the delayed retries
// on the main queue / run loop. Timing reads fnd::Clock, so tests drive it with a virtual clock.
//
// What the module needs of the rest of the application (user state, application context,
// advertisement factory, red-point managers, advertisement log upload, the second logger) comes
// through YRKWebSocketModule::Services; the push service's address and token settings through
// YRKWebSocketSettings.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "DLError.h"
#include "YRKAccountNotifications.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Timer.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Value.h"
#include "YRKWebSocketClient.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

// Notifications posted and observed by the module.
inline constexpr char kWebSocketStartSucessNoitication[] = "kWebSocketStartSucessNoitication";
inline constexpr char kGetHomeHotDataNotification[] = "kGetHomeHotDataNotification";
inline constexpr char kRemoveHomeHotDataNotification[] = "kRemoveHomeHotDataNotification";
inline constexpr char kGetMineHotDataNotification[] = "kGetMineHotDataNotification";
inline constexpr char kRemoveMineHotDataNotification[] = "kRemoveMineHotDataNotification";

// Red-point types shown by the module.
inline constexpr int64_t kRedPointTypeCommunity = 20225;
inline constexpr int64_t kRedPointTypeCircle = 20105;

// The push service's address and token settings: the same for every installation, supplied by
// the service's operator. Read through YRKWebSocketSettings::current() only; the signing key is
// never logged.
struct YRKWebSocketSettings {
  std::string host;      // loopback in every configuration of this program
  uint16_t port = 0;
  std::string appId;     // application id (32 lower-case hexadecimal characters)
  std::string signingKey;
  std::string keyId;     // key identifier, the token's first field

  // True when a token can be signed (application id, key and key identifier all set).
  bool canSign() const { return !appId.empty() && !signingKey.empty() && !keyId.empty(); }
  bool operator==(const YRKWebSocketSettings&) const = default;

  // The settings of the program: the "WebSocketPush" dictionary of the server configuration
  // (keys "Host", "Port", "AppId", "SigningKey", "KeyId"), each entry overridable by the user
  // default of the same name under "YRKWebSocketPush". Missing entries stay empty.
  static YRKWebSocketSettings current();
};

// The channel of the second logger that the module writes to; the application delegate writes
// the remote notifications it receives there too.
inline constexpr const char kYRKWebSocketModuleLogChannel[] = "YRKWebSocketModule";

class YRKWebSocketModule : public fnd::Object,
                           public YRKWebSocketClientDelegate {
  FND_CLASS(YRKWebSocketModule)

 public:
  // Completion of a user-news request: (news data or absent, error or null).
  using NewsCallback = std::function<void(const fnd::Value& newsData, const DLErrorPtr& error)>;

  // The module's view of the rest of the application. Empty functions answer empty text, false
  // or do nothing, so a test sets only what it watches.
  struct Services {
    // DLUserManagement
    std::function<bool()> isLogin;
    std::function<std::string()> userName;
    std::function<std::string()> browserValidToken;
    // YRKAppContext
    std::function<std::string()> channelNo;
    std::function<std::string()> terminalId;
    std::function<std::string()> currentVersionNum;
    std::function<std::string()> deviceToken;
    std::function<std::string()> inputChannelId;
    // AdvertisementFactory vcWebSocketPushData:error:reset: — answers an error or null.
    std::function<DLErrorPtr(const std::shared_ptr<YRKWSAdResponse>& response, bool reset)> pushAdvertisement;
    // The object-store upload of an advertisement answer's JSON text.
    std::function<void(const std::string& json)> uploadAdLog;
    // YRKNoticeManager showRedPointWithType: / updateRpStateWithCfgAry:
    std::function<void(int64_t type)> showRedPoint;
    std::function<void(const fnd::Value& cfgAry)> updateRpState;
    // YrkCommonRedPointManage updateCommonRedpointData:dataArray:
    std::function<void(const fnd::Value& header, const fnd::Value& dataArray)> updateCommonRedpointData;
    // The second logger, on the channel named after this class: the calling function, its line
    // and the message.
    std::function<void(std::string_view function, int64_t line, const std::string& message)> webLog;

    // The application's own: user management, the shared application context, red-point
    // managers, object-store uploader and the installed advertisement handler.
    static Services application();
  };

  // A module on the given notification centre (login notifications observed, start notification
  // and hot-tip notifications posted) and user defaults. Runs init: observers registered, stored
  // versions loaded, a token built; no connection yet.
  static std::shared_ptr<YRKWebSocketModule> create(Services services, YRKWebSocketSettings settings,
                                                    fnd::NotificationCenter& center = fnd::NotificationCenter::defaultCenter(),
                                                    fnd::UserDefaults& defaults = fnd::UserDefaults::standard());

  // Where the application's services hand advertisement answers (the advertisement factory's
  // merge, installed by the advertising feature; none installed: the answers are only logged).
  using AdvertisementHandler = std::function<DLErrorPtr(const std::shared_ptr<YRKWSAdResponse>& response, bool reset)>;
  static void setAdvertisementHandler(AdvertisementHandler handler);

  // The one instance of the program (application services and settings, default centre and
  // defaults), made once.
  static YRKWebSocketModule& sharedInstance();
  static YRKWebSocketModule& sharedYRKWebSocketModule() { return sharedInstance(); }

  ~YRKWebSocketModule() override;

  // ---- service ----
  // Resets the ping count, then on the main queue replaces the connection by a new one (or, with
  // no token, only builds one).
  void startService();
  // Closes the connection and stops the ping timer.
  void endService();

  // ---- token ----
  // "<key id>:<expiry>:<HMAC-SHA1 hex>", expiry = now + 1 day (whole seconds). Empty when the
  // settings cannot sign.
  void updateWsToken();
  // The token, built first when empty.
  std::string wsToken();
  // The connection URL for the current token and application values.
  std::string connectionUrl();

  // ---- hot tips and news ----
  void subscribeHomeHot();
  void cancelHomeHot();
  void subscribeMineHot(const std::string& code, const std::string& version);
  void cancelMineHot();
  // type 0 home, 1 stock page; any other type sends nothing.
  void subscribeHot(int32_t type, const std::string& code, const std::string& version);
  // Store the handler and send the request; when the connection is not open nothing is stored or
  // sent and the handler is never called.
  void getNewNews(int64_t page, NewsCallback callback);
  void getNewNews2(int64_t page, NewsCallback callback);

  // ---- kept values ----
  int64_t pingCount() const { return pingCount_; }
  const std::string& homeHot_Ver() const { return homeHotVer_; }
  void setHomeHot_Ver(std::string v) { homeHotVer_ = std::move(v); }
  int64_t gbrp_count() const { return gbrpCount_; }
  void setGbrp_count(int64_t v) { gbrpCount_ = v; }
  int64_t rpc_count() const { return rpcCount_; }
  void setRpc_count(int64_t v) { rpcCount_ = v; }
  const std::string& gbrp_ver() const { return gbrpVer_; }
  void setGbrp_ver(std::string v) { gbrpVer_ = std::move(v); }
  const std::string& adv_propVer() const { return advPropVer_; }
  void setAdv_propVer(std::string v) { advPropVer_ = std::move(v); }
  uint64_t adv_slotVer() const { return advSlotVer_; }
  void setAdv_slotVer(uint64_t v) { advSlotVer_ = v; }
  // The current connection (null when none) and the ping timer (null when stopped).
  YRKWebSocketClient* webSocket() const { return webSocket_.get(); }
  const fnd::TimerPtr& pingTimer() const { return pingTimer_; }

  // "RpVer&<user name>".
  std::string gbrp_keyForRpVer() const;
  // Stores gbrp_ver under the per-user key when not empty (flushed).
  void gbrp_saveRpVersion();
  // Stores rpc_count under "kUserRpCount" when above 0 (flushed).
  void rpc_saveRpcCount();
  // adv_slotVer 0, adv_propVer empty, both stored.
  void adv_resetAdVer();

  // ---- internal steps (public for the application's wiring and for tests) ----
  // Sends a command when the connection is open; false when dropped.
  bool sendCommand(const std::string& text);
  void _cancelSubWithQid(const std::string& qid);
  void _subscribeYRKAdvert();
  void _subscribeRedPoint();
  void _subscribeRpCircle();
  // Routes one parsed answer by its "Qid"; false when no handler took it.
  bool _dispatchWSResponse(const fnd::Value& dict);
  void doTimerPing();

  // ---- YRKWebSocketClientDelegate ----
  void webSocketDidOpen(YRKWebSocketClient& webSocket) override;
  void webSocketDidFailWithError(YRKWebSocketClient& webSocket, const DLErrorPtr& error) override;
  void webSocketDidReceiveMessage(YRKWebSocketClient& webSocket, const fnd::Value& message) override;
  void webSocketDidCloseWithCodeReasonWasClean(YRKWebSocketClient& webSocket, int64_t code, const std::string& reason,
                                               bool wasClean) override;
  void webSocketDidReceivePong(YRKWebSocketClient& webSocket, const fnd::Bytes& payload) override;

  // Seconds of the token's life, and the delays of the module.
  static constexpr double kTokenLifetime = 86400.0;
  static constexpr double kPingInterval = 60.0;
  static constexpr int64_t kMaxUnansweredPings = 3;
  static constexpr double kRefusedRetryDelay = 5.0;
  static constexpr double kResubscribeDelay = 60.0;

  struct PrivateTag {};
  YRKWebSocketModule(PrivateTag, Services services, YRKWebSocketSettings settings, fnd::NotificationCenter& center,
                     fnd::UserDefaults& defaults);

 private:
  void init();
  void connectNow();
  void scheduleRestartAfterRefusal();
  void scheduleResubscribe(const char* action, void (YRKWebSocketModule::*subscribe)());
  void handleYrkAdPush(const fnd::Value& dict);
  void handleYrkRedPoint(const fnd::Value& dict);
  void handleYrkRpCommon(const fnd::Value& dict);
  void handleYrkRpCircle(const fnd::Value& dict);
  void handleQidHomeHot(const fnd::Value& dict) { handleQidHot(dict, 0); }
  void handleQidMineHot(const fnd::Value& dict) { handleQidHot(dict, 1); }
  void handleQidHot(const fnd::Value& dict, int32_t hotType);
  void handleQidNews(const fnd::Value& dict);
  void handleQidNews2(const fnd::Value& dict);
  void handleNews(const fnd::Value& dict, const NewsCallback& callback, const char* domain);
  void handleUserLoginNotif(const fnd::Notification& note);
  void handleUserLogoutNotif(const fnd::Notification& note);
  void stopPingTimer();
  // "&to=U_<user>" when logged in, else "&to=D_<device token>".
  std::string redPointTarget() const;
  void storeSlotVersion();
  void storePropVersion();

  std::string text(const std::function<std::string()>& f) const { return f ? f() : std::string(); }
  bool isLogin() const { return services_.isLogin && services_.isLogin(); }

  Services services_;
  YRKWebSocketSettings settings_;
  fnd::NotificationCenter& center_;
  fnd::UserDefaults& defaults_;
  std::unordered_map<std::string, void (YRKWebSocketModule::*)(const fnd::Value&)> handlers_;

  int64_t pingCount_ = 0;
  std::string homeHotVer_;
  int64_t gbrpCount_ = 0;
  std::string wsToken_;
  // The shared instance reads the program's settings again at every connection, so a changed
  // address or key (a new set of servers) takes effect at the next start.
  bool followsCurrentSettings_ = false;
  std::shared_ptr<YRKWebSocketClient> webSocket_;
  fnd::TimerPtr pingTimer_;
  std::string advPropVer_;
  uint64_t advSlotVer_ = 0;
  std::string gbrpVer_;
  int64_t rpcCount_ = 0;
  NewsCallback newCallback_;
  NewsCallback new2Callback_;
};

}  // namespace yrk
