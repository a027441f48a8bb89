#include "LocalPeers.h"

#include <cstdlib>
#include <ctime>
#include <random>
#include <utility>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "AdvertisingRun.h"
#include "CashBoxFundServer.h"
#include "DispatchServer.h"
#include "ImageHttpServer.h"
#include "LocalWebSite.h"
#include "LotteryServer.h"
#include "LotteryWebSite.h"
#include "LotteryPayPage.h"
#include "LotteryServerAccount.h"
#include "NewsRun.h"
#include "StockContentServer.h"
#include "MarketServer.h"
#include "NotificationServer.h"
#include "RichSearchPeer.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "SimExchangePush.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerAlerts.h"
#include "SubInterfacePeerPush.h"
#include "SubInterfacePeerSelfStock.h"
#include "SubInterfacePeerJson.h"
#include "TradePeers.h"
#include "JzyGateway.h"
#include "AvPeer.h"
#include "ImService.h"
#include "LivePeer.h"
#include "PayPeer.h"
#include "LiveWorld.h"
#include "RoomServer.h"
#include "WebSocketServer.h"
#include "WidgetQuoteServer.h"

namespace quillon::peers {

namespace local_peers_detail {

// The default ports; Config/ServerConfig.plist names the same ones (LocalPeers_test checks).
constexpr uint16_t kDispatchPort = 18610;
constexpr uint16_t kMarketPort = 18611;
constexpr uint16_t kWebPort = 18620;
constexpr uint16_t kImagePort = 18621;
constexpr uint16_t kPushPort = 18622;
constexpr uint16_t kAdvertPicturePort = 18623;
constexpr uint16_t kAccountPort = 18624;
constexpr uint16_t kWidgetQuotePort = 18625;
constexpr uint16_t kRichSearchPort = 18631;
constexpr uint16_t kNotificationPort = 18661;
constexpr uint16_t kLotteryPayPort = 18651;
constexpr uint16_t kNewsPort = 18632;
constexpr uint16_t kLivePort = 18633;
constexpr uint16_t kImPort = 18636;
constexpr uint16_t kPayPort = 18634;  // and the store application's fake on the port after it
constexpr uint16_t kAvPort = 18637;
constexpr uint16_t kTradePort = 18640;  // and the four ports after it
constexpr uint16_t kLotteryWebPort = 18650;
constexpr uint16_t kJzyPort = 9888;
// The key of the device log-in's sealed form: AccountAesStableKey of Config/ServerConfig.plist.
constexpr char kAccountStableKey[] = "ravine.qk.ulp.zt";
// The SMS code the demonstration phone receives in a local run (README, "Trade").
constexpr char kDemoSmsCode[] = "666888";
constexpr char kRechargePromotion[] = "充值%s元已到账，本周购彩满100元加奖10%，快到我的彩票查看";
constexpr double kLotteryStartCash = 200;
constexpr uint64_t kLotteryStartCoins = 50;

std::string httpBase(uint16_t port) { return "http://127.0.0.1:" + std::to_string(port); }
// The base of a service that serves HTTPS when the run has TLS.
std::string webBase(uint16_t port, bool tls) {
  return (tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
}

fnd::Value loopbackEntry(uint16_t port) {
  return fnd::Value::dictionary({{"host", "127.0.0.1"}, {"port", static_cast<int64_t>(port)}});
}

// A fresh secret for one run of the push service.
std::string randomHex(size_t bytes) {
  std::random_device device;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < bytes; ++i) {
    const unsigned v = device() & 0xff;
    out.push_back(kDigits[v >> 4]);
    out.push_back(kDigits[v & 15]);
  }
  return out;
}

class MarketService : public LocalService {
 public:
  std::string name() const override { return "market"; }
  uint16_t defaultPort() const override { return kMarketPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (!subInterfaces_) {
      wired_ = installWholeExchange(server_, context.exchange, context.now);
      subInterfaces_ = std::make_unique<SubInterfacePeer>(server_);
      installAlertAnswers(*subInterfaces_);
      // The price alerts of each device, for the securities the exchange lists.
      std::weak_ptr<SimExchange> exchange = context.exchange;
      alerts_ = std::make_unique<PriceAlertService>([exchange](const std::string& code) -> std::optional<std::string> {
        auto e = exchange.lock();
        const SimSecurity* security = e ? e->security(code) : nullptr;
        if (!security) return std::nullopt;
        return security->name;
      });
      alerts_->install(*subInterfaces_);
      // Every device (named by its push token) starts with one alert on the exchange's first
      // stock (daily change past 5%).
      for (const auto& security : context.exchange->securities()) {
        if (security.kind != kSimStock) continue;
        PriceAlertRecord demo;
        demo.code = security.code;
        demo.name = security.name;
        demo.rise = demo.fall = 5;
        alerts_->setStartingAlerts({demo});
        break;
      }
      // The user service and the self-stock cloud; every browser token the user service hands
      // out also opens the user's cloud list.
      cloud_.install(*subInterfaces_);
      AccountService::Options accountOptions;
      accountOptions.stableKey = kAccountStableKey;
      accountOptions.log = context.log;
      // The demonstration phone's SMS code is always the same (README, "Trade").
      accountOptions.fixedSmsCodes = {{AccountService::kDemoMobile, kDemoSmsCode}};
      // The open trading platform broker's phone gets the same one (its registration binds it).
      accountOptions.fixedSmsCodes[TradePeers::kHsyPhone] = kDemoSmsCode;
      // An Alipay recharge opens the week's bonus, which the buy hall offers next.
      accountOptions.rechargePromotion = kRechargePromotion;
      accountOptions.now = context.now;
      accountOptions.tokenIssued = [this](const std::string& name, const std::string& token) {
        cloud_.setToken(name, token);
      };
      // A lottery account opens when the user service binds it (a demo purse of 200 yuan and 50
      // coins), and the lottery server checks payment passwords with the user service.
      auto lotteryBound = [this](const AccountRecord& account) {
        if (lottery_ && !lottery_->accounts().hasAccount(account.lotteryId))
          lottery_->accounts().openAccount(account.lotteryId, account.name, kLotteryStartCash, kLotteryStartCoins,
                                           account.mobile);
      };
      // A recharge paid in the Alipay application's fake lands in the lottery account.
      auto recharged = [this](const std::string& lotteryId, double amount) {
        if (lottery_) lottery_->accounts().recharge(lotteryId, amount, "支付宝充值");
      };
      // The JSON sub-interfaces on the same channel, with the lottery server on 3004.
      json_ = std::make_unique<SubInterfacePeerJson>(*subInterfaces_);
      LotteryServer::Options lotteryOptions;
      lotteryOptions.now = context.now;
      lottery_ = std::make_unique<LotteryServer>(std::move(lotteryOptions));
      lottery_->install(*json_);
      lottery_->seedDemoPlans();
      accounts_ = std::make_unique<AccountService>(std::move(accountOptions));
      accounts_->install(*subInterfaces_);
      accounts_->addDemoAccount();
      accounts_->setLotteryBound(lotteryBound);
      accounts_->setRecharged(recharged);
      lottery_->accounts().setPasswordCheck([this](const std::string& name, const std::string& password) {
        return accounts_->checkPassword(name, password);
      });
      // The lottery answers a connection's requests for the user who logged in on it.
      lottery_->setLogins([this](uint64_t connection) { return accounts_->lotteryUserOn(connection); });
      // The coin gift of the local run's 领奖 page.
      lottery_->accounts().addReceiveCode("QUILL2026", 10, 1000, "https://127.0.0.1/lottery/gift");
    }
    context.accounts = accounts_.get();
    context.lottery = lottery_.get();
    if (!server_.start(port)) return false;
    if (context.pushInterval > 0) wired_.pusher->startPushing(context.pushInterval);
    context.marketAddress = server_.address();
    context.marketServer = &server_;
    context.subInterfaces = subInterfaces_.get();
    context.jsonInterfaces = json_.get();
    return true;
  }
  void stop() override {
    if (wired_.pusher) wired_.pusher->stopPushing();
    server_.stop();
  }
  uint16_t port() const override { return server_.port(); }
  // The program learns the market server from the dispatch server.
  void addSettings(fnd::Value&, uint16_t) const override {}

  MarketServer& server() { return server_; }
  SubInterfacePeer& subInterfaces() { return *subInterfaces_; }
  AccountService& accounts() { return *accounts_; }
  LotteryServer& lottery() { return *lottery_; }
  void pushOnce() {
    if (wired_.pusher) wired_.pusher->pushOnce();
  }

 private:
  MarketServer server_;
  SimExchangeMarket wired_;
  std::unique_ptr<SubInterfacePeer> subInterfaces_;
  SelfStockCloudPeer cloud_;
  std::unique_ptr<PriceAlertService> alerts_;
  std::unique_ptr<AccountService> accounts_;
  // Declared after the sub-interface peer: removes its handlers before the peer goes.
  std::unique_ptr<SubInterfacePeerJson> json_;
  std::unique_ptr<LotteryServer> lottery_;
};

// The lottery web pages (HTTPS with the run's certificate when the run has TLS); the lottery
// server's activation codes point their share picture and link at them.
class LotteryWebService : public LocalService {
 public:
  std::string name() const override { return "lottery-web"; }
  uint16_t defaultPort() const override { return kLotteryWebPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    tls_ = context.tls != nullptr;
    site_.useTls(context.tls);
    if (!site_.start(port)) return false;
    if (context.lottery) context.lottery->setLotteryWebBase(site_.baseUrl());
    return true;
  }
  void stop() override { site_.stop(); }
  uint16_t port() const override { return site_.port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override {
    into.set("LotteryWebServer", webBase(port, tls_));
  }

 private:
  LotteryWebSite site_;
  bool tls_ = false;
};

class DispatchService : public LocalService {
 public:
  std::string name() const override { return "dispatch"; }
  uint16_t defaultPort() const override { return kDispatchPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    server_.setMarketServers({context.marketAddress});
    return server_.start(port);
  }
  void stop() override { server_.stop(); }
  uint16_t port() const override { return server_.port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override {
    into.set("NavServers", fnd::Value::array({loopbackEntry(port)}));
  }

 private:
  DispatchServer server_;
};

class ImageService : public LocalService {
 public:
  std::string name() const override { return "images"; }
  uint16_t defaultPort() const override { return kImagePort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (!server_.start(port)) return false;
    context.imageBase = httpBase(server_.port());
    return true;
  }
  void stop() override { server_.stop(); }
  uint16_t port() const override { return server_.port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override { into.set("ImageServer", httpBase(port)); }

 private:
  ImageHttpServer server_;
};

class WebService : public LocalService {
 public:
  // The setting keys of the web hosts the program knows; in a local run one server is all of them.
  static constexpr const char* kHostKeys[] = {"NewsWebServer",         "NewsConfigServer",
                                              "CustomerServiceServer", "ThemeInvestmentServer", "ProductMobileWebsite",
                                              "AdviserFileServer",     "LotteryEventServer"};
  // Settings that name one page of the site.
  static constexpr std::pair<const char*, const char*> kPageKeys[] = {
      {"InfoPageUrl", LocalWebSite::kInfoPagePath},
      {"StockScreeningUrl", LocalWebSite::kStockScreeningPath},
      {"LotteryGameRulesUrl", "/wap/data/lottery/czsm/index.html"}};

  std::string name() const override { return "web"; }
  uint16_t defaultPort() const override { return kWebPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (!site_) site_ = std::make_unique<LocalWebSite>(context.imageBase, context.exchange);
    tls_ = context.tls != nullptr;
    site_->useTls(context.tls);
    if (!site_->start(port)) return false;
    context.webSite = site_.get();
    return true;
  }
  void stop() override {
    if (site_) site_->stop();
  }
  uint16_t port() const override { return site_ ? site_->port() : 0; }
  void addSettings(fnd::Value& into, uint16_t port) const override {
    const std::string base = webBase(port, tls_);
    for (const char* key : kHostKeys) into.set(key, base);
    for (const auto& [key, path] : kPageKeys) into.set(key, base + path);
  }
  LocalWebSite& site() { return *site_; }

 private:
  std::unique_ptr<LocalWebSite> site_;
  bool tls_ = false;
};

class PushService : public LocalService {
 public:
  static constexpr const char* kAppId = "quillon-local";
  static constexpr const char* kKeyId = "local-1";

  std::string name() const override { return "push"; }
  uint16_t defaultPort() const override { return kPushPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (signingKey_.empty()) signingKey_ = randomHex(16);
    server_.setTokenSecret(kAppId, signingKey_, kKeyId);
    if (!server_.start(port)) return false;
    context.pushServer = &server_;
    return true;
  }
  void stop() override { server_.stop(); }
  uint16_t port() const override { return server_.port(); }
  // The key of the run only once started (the configuration names no secret).
  void addSettings(fnd::Value& into, uint16_t port) const override {
    auto push = fnd::Value::dictionary({{"Host", "127.0.0.1"}, {"Port", static_cast<int64_t>(port)}});
    if (!signingKey_.empty()) {
      push.set("AppId", kAppId);
      push.set("SigningKey", signingKey_);
      push.set("KeyId", kKeyId);
    }
    into.set("YRKWebSocketPush", push);
  }

 private:
  WebSocketServer server_;
  std::string signingKey_;
};

// The user centre's web side of the market server's user service: avatars, the user-centre
// pages (they get the user's token: HTTPS when the run has TLS) and the WeChat, QQ, Weibo and
// speech applications' fakes (then on a plain port of their own, the setting "VendorKitServer").
class AccountWebService : public LocalService {
 public:
  std::string name() const override { return "account"; }
  uint16_t defaultPort() const override { return kAccountPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (!server_) server_ = std::make_unique<AccountWebServer>(*context.accounts);
    server_->setShareFolder(context.shareFolder);
    tls_ = context.tls != nullptr;
    server_->useTls(context.tls);
    return server_->start(port);
  }
  void stop() override {
    if (server_) server_->stop();
  }
  uint16_t port() const override { return server_ ? server_->port() : 0; }
  void addSettings(fnd::Value& into, uint16_t port) const override {
    const std::string base = webBase(port, tls_);
    into.set("AccountWebServer", base);
    into.set("UserCenterServer", base);
    into.set("StockFriendsShareServer", base);
    if (tls_ && server_) into.set("VendorKitServer", server_->kitBaseUrl());
  }
  AccountWebServer& server() { return *server_; }

 private:
  std::unique_ptr<AccountWebServer> server_;
  bool tls_ = false;
};

// The lottery's web pay page for card recharges (LotteryPayPage), over HTTPS with the run's
// certificate whenever the web server is; its recharges land in the lottery server's accounts, in
// the one of the user whose browser token the page was opened with.
class LotteryPayService : public LocalService {
 public:
  std::string name() const override { return "lotterypay"; }
  uint16_t defaultPort() const override { return kLotteryPayPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (!context.lottery || !context.accounts) return false;
    AccountService* accounts = context.accounts;
    page_ = std::make_unique<LotteryPayPage>(
        context.lottery->accounts(), [accounts](const std::string& token) -> std::optional<LotteryPayPage::Session> {
          const auto name = accounts->nameForToken(token);
          auto account = name ? accounts->account(*name) : std::nullopt;
          if (!account || account->lotteryId == "0") return std::nullopt;
          return LotteryPayPage::Session{*name, account->lotteryId};
        });
    tls_ = context.tls != nullptr;
    page_->useTls(context.tls);
    return page_->start(port);
  }
  void stop() override {
    if (page_) page_->stop();
  }
  uint16_t port() const override { return page_ ? page_->port() : 0; }
  void addSettings(fnd::Value& into, uint16_t port) const override { into.set("LotteryPayServer", webBase(port, tls_)); }

 private:
  std::unique_ptr<LotteryPayPage> page_;
  bool tls_ = false;
};

// The advertising services over the market, sub-interface and push services; the pictures and
// the promotion page on a server of their own. The advertisement documents carry the pictures'
// addresses; the program opens the promotion page (it gets the user's token: HTTPS when the run
// has TLS) on the advertisement web server the setting "AdvertWebServer" names.
class AdvertisingService : public LocalService {
 public:
  std::string name() const override { return "adverts"; }
  uint16_t defaultPort() const override { return kAdvertPicturePort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (!run_) run_ = std::make_unique<AdvertisingRun>(*context.marketServer, *context.jsonInterfaces, *context.pushServer);
    tls_ = context.tls != nullptr;
    run_->useTls(context.tls);
    return run_->start(context.artworkFolder, port);
  }
  void stop() override {
    if (run_) run_->stop();
  }
  uint16_t port() const override { return run_ ? run_->port() : 0; }
  void addSettings(fnd::Value& into, uint16_t port) const override { into.set("AdvertWebServer", webBase(port, tls_)); }

 private:
  std::unique_ptr<AdvertisingRun> run_;
  bool tls_ = false;
};

// The widget's quote service: the exchange's prices by code, for the widget program (which reads
// its address from the setting "WidgetQuoteServer").
class WidgetQuoteService : public LocalService {
 public:
  std::string name() const override { return "widget"; }
  uint16_t defaultPort() const override { return kWidgetQuotePort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (!server_) server_ = std::make_unique<WidgetQuoteServer>(context.exchange, context.now);
    return server_->start(port);
  }
  void stop() override {
    if (server_) server_->stop();
  }
  uint16_t port() const override { return server_ ? server_->port() : 0; }
  void addSettings(fnd::Value& into, uint16_t port) const override { into.set("WidgetQuoteServer", httpBase(port) + "/"); }
  WidgetQuoteServer& server() { return *server_; }

 private:
  std::unique_ptr<WidgetQuoteServer> server_;
};

// The live-video service's people search (a search carries the user's token: HTTPS when the run
// has TLS) and its recommended anchors, answered on the push service's home hot-tip subscription.
class RichSearchService : public LocalService {
 public:
  std::string name() const override { return "richsearch"; }
  uint16_t defaultPort() const override { return kRichSearchPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    tls_ = context.tls != nullptr;
    peer_.useTls(context.tls);
    if (!peer_.start(port)) return false;
    if (context.pushServer) peer_.attachHomeHot(*context.pushServer);
    return true;
  }
  void stop() override { peer_.stop(); }
  uint16_t port() const override { return peer_.port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override { into.set("RichSearchServer", webBase(port, tls_)); }
  RichSearchPeer& peer() { return peer_; }

 private:
  RichSearchPeer peer_;
  bool tls_ = false;
};

// The live-video web service (LivePeer): the live configuration, the room lists, the followed
// rooms (tokens checked with the market server's user service) and the live pages; over HTTPS
// with the run's certificate whenever the web server is.
class LiveService : public LocalService {
 public:
  LiveService() : world_(std::make_shared<LiveWorld>()), peer_(world_) {}
  std::string name() const override { return "live"; }
  uint16_t defaultPort() const override { return kLivePort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    AccountService* accounts = context.accounts;
    peer_.setTokenCheck([accounts](const std::string& token) -> std::optional<std::string> {
      return accounts ? accounts->nameForToken(token) : std::nullopt;
    });
    tls_ = context.tls != nullptr;
    peer_.useTls(context.tls);
    context.livePeer = &peer_;
    context.liveWorld = world_;
    return peer_.start(port);
  }
  void stop() override { peer_.stop(); }
  uint16_t port() const override { return peer_.port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override {
    into.set("LiveWebServer", (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port));
  }
  LivePeer& peer() { return peer_; }

 private:
  std::shared_ptr<LiveWorld> world_;
  LivePeer peer_;
  bool tls_ = false;
};

// The coin payment service (PayPeer): the coin product page and the orders, priced from its own
// product table, paid through the Alipay and WeChat applications' fakes and the store's receipts
// on the user service's 3008 payments, each crediting the user service's coin ledger once; over
// HTTPS whenever the web server is (its orders get the user's token); the store application's
// fake beside it on a plain port.
class PayService : public LocalService {
 public:
  std::string name() const override { return "pay"; }
  uint16_t defaultPort() const override { return kPayPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    AccountService* accounts = context.accounts;
    peer_.setTokenCheck([accounts](const std::string& token) -> std::optional<std::string> {
      return accounts ? accounts->nameForToken(token) : std::nullopt;
    });
    peer_.setCredit([accounts](const std::string& user, int64_t coins) {
      if (accounts) accounts->addCoins(user, static_cast<double>(coins));
    });
    tls_ = context.tls != nullptr;
    peer_.useTls(context.tls);
    if (!peer_.start(port, port == 0 ? 0 : static_cast<uint16_t>(port + 1))) return false;
    attached_ = accounts;
    if (accounts) accounts->attachPayments(&peer_);
    return true;
  }
  void stop() override {
    if (attached_) attached_->attachPayments(nullptr);
    peer_.stop();
  }
  uint16_t port() const override { return peer_.port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override {
    into.set("PayServer", webBase(port, tls_));
    into.set("StoreKitServer", peer_.port() != 0 ? peer_.storeBaseUrl() : httpBase(static_cast<uint16_t>(port + 1)));
  }
  PayPeer& peer() { return peer_; }

 private:
  PayPeer peer_;
  AccountService* attached_ = nullptr;
  bool tls_ = false;
};

// The group instant-messaging service of the live rooms (ImService; logins signed by the user
// service) with the room server as a member of every room's group (RoomServer; coins on the user
// service's ledger). Room 100005 costs 30 coins to watch, room 100009 5000; room 100001 has
// scripted chat.
class ImRoomService : public LocalService {
 public:
  static constexpr char kPaidRoom[] = "100005";
  static constexpr int64_t kPaidRoomPrice = 30;
  // Room 100009 costs more than the demonstration accounts hold: its prompt leads to the coin
  // recharge.
  static constexpr char kDearRoom[] = "100009";
  static constexpr int64_t kDearRoomPrice = 5000;
  // Room 100001's members and guests chat, one line a second, every fifth a barrage text.
  static constexpr char kChatRoom[] = "100001";
  static constexpr char kActivityRoom[] = "100003";
  static constexpr double kChatLinesPerSecond = 1;
  static constexpr int kChatBarrageEvery = 5;
  std::string name() const override { return "im"; }
  uint16_t defaultPort() const override { return kImPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (!im_) {
      ImService::Options options;
      options.signer = context.accounts->imSigner();
      LiveWorld* world = &context.livePeer->world();
      options.groupExists = [world](const std::string& group) {
        for (const LiveRoom& room : world->rooms())
          if (room.roomId == group) return true;
        return false;
      };
      im_ = std::make_unique<ImService>(std::move(options));
      rooms_ = std::make_unique<RoomServer>(*im_, *world, context.accounts);
      rooms_->setPrice(kPaidRoom, kPaidRoomPrice);
      rooms_->setPrice(kDearRoom, kDearRoomPrice);
      rooms_->startChatScript(kChatRoom, kChatLinesPerSecond, kChatBarrageEvery);
    }
    rooms_->setContributionBase(context.livePeer->base() + LivePeer::kContributionPath);
    rooms_->setMemberHomeBase(context.livePeer->base() + LivePeer::kMemberHomePath);
    rooms_->setOwnerIndexBase(context.livePeer->base() + LivePeer::kOwnerIndexPath);
    rooms_->setEnvelopeBase(context.livePeer->base() + LivePeer::kEnvelopePath);
    // One room shows its anchor's activity as a show link.
    const std::string live = context.livePeer->base();
    rooms_->setShowLinks(kActivityRoom, fnd::Value::array({fnd::Value::dictionary(
                                            {{"ShowImageUrl", live + LivePeer::kCoverPrefix + kActivityRoom + ".png"},
                                             {"ImageClickUrl", live + LivePeer::kActivityPath},
                                             {"ShowType", "1"},
                                             {"Duration", 0}})}));
    // The paid room's picture and sound go only to those its Pay admitted.
    if (AvPeer* av = context.avPeer) {
      av->setPaidRoom(kPaidRoom, true);
      rooms_->setOnAdmitted([av](const std::string& room, const std::string& account) { av->admit(room, account); });
    }
    return im_->start(port);
  }
  void stop() override {
    if (im_) im_->stop();
  }
  uint16_t port() const override { return im_ ? im_->port() : 0; }
  void addSettings(fnd::Value& into, uint16_t port) const override {
    into.set("LiveIMServer", "127.0.0.1:" + std::to_string(port));
    into.set("LiveRoomServerAccount", RoomServer::kAccount);
  }
  ImService& im() { return *im_; }
  RoomServer& rooms() { return *rooms_; }

 private:
  std::unique_ptr<ImService> im_;
  std::unique_ptr<RoomServer> rooms_;
};

// The live rooms' audio/video service (AvPeer) over the same rooms: pictures and sound of the
// anchors. It carries no token (the live signature only), so it stays plain TCP.
class AvService : public LocalService {
 public:
  AvService() : peer_(std::make_unique<AvPeer>()) {}
  std::string name() const override { return "av"; }
  uint16_t defaultPort() const override { return kAvPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    peer_->stop();
    peer_ = std::make_unique<AvPeer>(context.liveWorld);
    // Contexts start only with a live signature of this run's user service.
    if (context.accounts)
      if (auto signer = context.accounts->imSigner())
        peer_->setSignatureCheck([signer](const std::string& identifier, const std::string& signature) {
          return signer->check(identifier, signature, ImSigner::kAppId) == ImSigner::Check::Valid;
        });
    if (!peer_->start(port)) return false;
    context.avPeer = peer_.get();
    return true;
  }
  void stop() override { peer_->stop(); }
  uint16_t port() const override { return peer_->port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override {
    into.set("LiveAVServer", "127.0.0.1:" + std::to_string(port));
  }
  AvPeer& peer() { return *peer_; }

 private:
  std::unique_ptr<AvPeer> peer_;
};

// The remote-notification service and the maker's push service behind it: a message sent
// through the notification service is recorded by the push service and comes back to the
// devices that are to get it. Sessions are checked with the market server's user service.
class NotifyService : public LocalService {
 public:
  std::string name() const override { return "notify"; }
  uint16_t defaultPort() const override { return kNotificationPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (!push_) {
      PushMessageService::Options options;
      AccountService* accounts = context.accounts;
      options.userForToken = [accounts](const std::string& token) { return accounts->nameForToken(token); };
      options.now = context.now;
      options.deliver = [this](const std::string& device, const fnd::Value& payload, bool tapped) {
        server_.deliver(device, payload, tapped);
      };
      push_ = std::make_unique<PushMessageService>(std::move(options));
      push_->install(*context.subInterfaces, context.jsonInterfaces);
      addDemoHistory(context);
      server_.setSendHandler([this](const fnd::Value& message) {
        const auto sent = push_->send(PushMessageService::messageFrom(message));
        return fnd::Value::dictionary({{"md", static_cast<long long>(sent.md)}, {"devices", static_cast<long long>(sent.devices)}});
      });
    }
    return server_.start(port);
  }
  void stop() override { server_.stop(); }
  uint16_t port() const override { return server_.port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override {
    into.set("NotificationServer", "127.0.0.1:" + std::to_string(port));
  }
  NotificationServer& server() { return server_; }
  PushMessageService& push() { return *push_; }

 private:
  // A few messages of every type sent to everyone, so that the message pages of a local run
  // have something to show.
  void addDemoHistory(LocalPeersContext& context) {
    const int64_t now = context.now ? context.now() : static_cast<int64_t>(std::time(nullptr));
    std::string code = "SH600000", name = "浦发银行";
    for (const auto& security : context.exchange->securities()) {
      if (security.kind != kSimStock) continue;
      code = security.code;
      name = security.name;
      break;
    }
    using A = PushHistoryRecord::Audience;
    const fnd::Value none;
    push_->addRecord({0, 2, "澄光资讯：沪深两市成交额连续三日突破万亿", now - 7200, none, A::Everyone, ""});
    push_->addRecord({0, 1, name + "(" + code + ")今日放量上涨，请留意", now - 5400,
                      fnd::Value::dictionary({{"code", code}}), A::Everyone, ""});
    push_->addRecord({0, 0, name + "股价高于您设定的提醒价", now - 3600,
                      fnd::Value::dictionary({{"StkCode", code}, {"StkName", name}}), A::Everyone, ""});
    push_->addRecord({0, 3, "双色球第2025001期开奖号码已公布", now - 1800, none, A::Everyone, ""});
    push_->addRecord({0, 2, "系统升级通知：本周六凌晨进行例行维护", now - 600, none, A::Everyone, ""});
  }

  NotificationServer server_;
  std::unique_ptr<PushMessageService> push_;
};

// The news and the stock community (NewsRun); the web service serves the news tree under the
// news host too.
class NewsService : public LocalService {
 public:
  std::string name() const override { return "news"; }
  uint16_t defaultPort() const override { return kNewsPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    if (!run_) {
      NewsRun::Services services;
      AccountService* accounts = context.accounts;
      services.tokenCheck = [accounts](const std::string& token) -> std::optional<std::string> {
        return accounts ? accounts->nameForToken(token) : std::nullopt;
      };
      std::weak_ptr<SimExchange> exchange = context.exchange;
      services.stockName = [exchange](const std::string& code) -> std::optional<std::string> {
        auto e = exchange.lock();
        const SimSecurity* security = e ? e->security(code) : nullptr;
        if (!security) return std::nullopt;
        return security->name;
      };
      // Every stock has its bar; the indexes share the bar of the Shanghai composite.
      for (const auto& security : context.exchange->securities())
        if (security.kind == kSimStock || security.code == "SH000001")
          services.communityStocks.emplace_back(security.code, security.name);
      services.json = context.jsonInterfaces;
      services.push = context.pushServer;
      run_ = std::make_unique<NewsRun>(std::move(services));
      // Community writes show the nickname the account goes by, not one the client names.
      run_->community().setNicknameOf([accounts](const std::string& name) -> std::optional<std::string> {
        const std::optional<AccountRecord> record = accounts ? accounts->account(name) : std::nullopt;
        if (!record) return std::nullopt;
        return record->nickname;
      });
    }
    if (!run_->start(port)) return false;
    NewsRun* run = run_.get();
    // The stock page's documents (news lists, F10 pages) are on the news host too.
    if (!stockContent_) stockContent_ = std::make_unique<StockContentServer>(context.exchange);
    StockContentServer* content = stockContent_.get();
    // Their addresses name the web site as it serves (https:// when it serves HTTPS).
    if (LocalWebSite* site = context.webSite)
      site->setFallback([run, content, site](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (auto answer = content->handle(request, site->base())) return answer;
        return run->port() ? run->web().handle(request, site->base()) : std::nullopt;
      });
    return true;
  }
  void stop() override {
    if (run_) run_->stop();
  }
  uint16_t port() const override { return run_ ? run_->port() : 0; }
  void addSettings(fnd::Value&, uint16_t) const override {}
  NewsRun& run() { return *run_; }

 private:
  std::unique_ptr<StockContentServer> stockContent_;
  std::unique_ptr<NewsRun> run_;
};

// The trade tab's services: the gateway on the service's port, the dispatch servers and the HTTP
// server on the ports after it.
class TradeService : public LocalService {
 public:
  std::string name() const override { return "trade"; }
  uint16_t defaultPort() const override { return kTradePort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    peers_.setExchange(context.exchange, context.now);
    // The user service's cash-box coin gift follows a subscription this gateway's book holds for
    // the shareholder account (the gateway's accounts name no application user).
    accounts_ = context.accounts;
    if (accounts_)
      accounts_->setCashBoxSubscriptions([this](const std::string&, const std::string& shareholder) {
        return peers_.holdsSubscription(shareholder, CashBoxFundServer::fundCodes());
      });
    return peers_.start(port, context.marketServer, context.webSite, context.log);
  }
  void stop() override {
    if (accounts_) accounts_->setCashBoxSubscriptions(nullptr);
    accounts_ = nullptr;
    peers_.stop();
  }
  uint16_t port() const override { return peers_.port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override {
    TradePeers::addSettings(into, peers_.webPort() ? peers_.webPort() : static_cast<uint16_t>(port + 4));
    // The hall on the web site, whose browser commands the program honours when it serves HTTPS.
    if (!peers_.openingHallUrl().empty()) into.set("TradeOpenAccountUrl", peers_.openingHallUrl());
  }
  TradePeers& peers() { return peers_; }

 private:
  TradePeers peers_;
  AccountService* accounts_ = nullptr;
};

// The broker HTTP gateway, trading on the exchange's prices at the launcher's clock.
class JzyService : public LocalService {
 public:
  std::string name() const override { return "jzy"; }
  uint16_t defaultPort() const override { return kJzyPort; }
  bool start(uint16_t port, LocalPeersContext& context) override {
    auto exchange = context.exchange;
    auto now = context.now;
    gateway_.setPriceSource([exchange, now](const std::string& code) {
      return TradePeers::bookQuote(*exchange, code, now ? now() : static_cast<int64_t>(std::time(nullptr)));
    });
    if (now) gateway_.setClock(now);
    return gateway_.start(port);
  }
  void stop() override { gateway_.stop(); }
  uint16_t port() const override { return gateway_.port(); }
  void addSettings(fnd::Value& into, uint16_t port) const override { JzyGateway::addSettings(into, port); }
  JzyGateway& gateway() { return gateway_; }

 private:
  JzyGateway gateway_;
};

// The one service of kind T.
template <class T>
T& serviceOf(const std::vector<std::unique_ptr<LocalService>>& services) {
  for (const auto& service : services)
    if (auto* typed = dynamic_cast<T*>(service.get())) return *typed;
  std::abort();  // every kind is in the list the constructor makes
}

}  // namespace local_peers_detail

LocalPeers::LocalPeers() {
  namespace d = local_peers_detail;
  // Start order: a service may use what those before it put into the context.
  services_.push_back(std::make_unique<d::MarketService>());
  services_.push_back(std::make_unique<d::DispatchService>());
  services_.push_back(std::make_unique<d::ImageService>());
  services_.push_back(std::make_unique<d::WebService>());
  services_.push_back(std::make_unique<d::PushService>());
  services_.push_back(std::make_unique<d::AccountWebService>());
  services_.push_back(std::make_unique<d::LotteryPayService>());
  services_.push_back(std::make_unique<d::AdvertisingService>());
  services_.push_back(std::make_unique<d::WidgetQuoteService>());
  services_.push_back(std::make_unique<d::RichSearchService>());
  services_.push_back(std::make_unique<d::LiveService>());
  services_.push_back(std::make_unique<d::PayService>());
  services_.push_back(std::make_unique<d::AvService>());
  services_.push_back(std::make_unique<d::ImRoomService>());
  services_.push_back(std::make_unique<d::LotteryWebService>());
  services_.push_back(std::make_unique<d::NotifyService>());
  services_.push_back(std::make_unique<d::NewsService>());
  services_.push_back(std::make_unique<d::TradeService>());
  services_.push_back(std::make_unique<d::JzyService>());
  services_.push_back(std::make_unique<CashBoxFundService>());
}

LocalPeers::~LocalPeers() {
  stop();
  // Later services hold on to earlier ones (the adverts to the market server): they go first.
  while (!services_.empty()) services_.pop_back();
}

bool LocalPeers::start(const Options& options) {
  if (started_) return false;
  context_ = LocalPeersContext{};
  context_.exchange = std::make_shared<SimExchange>(options.seed ? options.seed : SimExchange::kDefaultSeed);
  context_.now = options.now;
  context_.pushInterval = options.pushInterval;
  context_.log = options.log;
  context_.artworkFolder = options.artworkFolder;
  context_.shareFolder = options.shareFolder;
  context_.tls = options.tls;
  started_ = true;
  for (auto& service : services_) {
    // The default port first unless told otherwise; a taken one gives way to a free port.
    const bool started =
        (!options.freePorts && service->start(service->defaultPort(), context_)) || service->start(0, context_);
    if (!started) {
      error_ = "cannot start the " + service->name() + " service";
      stop();
      return false;
    }
  }
  return true;
}

void LocalPeers::stop() {
  if (!started_) return;
  for (auto it = services_.rbegin(); it != services_.rend(); ++it) (*it)->stop();
  started_ = false;
}

std::vector<LocalPeers::Listening> LocalPeers::listening() const {
  std::vector<Listening> out;
  for (const auto& service : services_)
    out.push_back({service->name(), service->port(), service->port() == service->defaultPort()});
  return out;
}

fnd::Value LocalPeers::settings() const {
  fnd::Value settings = fnd::Value::dictionary();
  for (const auto& service : services_) service->addSettings(settings, service->port());
  return settings;
}

fnd::Value LocalPeers::defaultSettings() {
  const LocalPeers peers;
  fnd::Value settings = fnd::Value::dictionary();
  for (const auto& service : peers.services_) service->addSettings(settings, service->defaultPort());
  return settings;
}

MarketServer& LocalPeers::market() {
  return local_peers_detail::serviceOf<local_peers_detail::MarketService>(services_).server();
}

SubInterfacePeer& LocalPeers::subInterfaces() {
  return local_peers_detail::serviceOf<local_peers_detail::MarketService>(services_).subInterfaces();
}

LotteryServer& LocalPeers::lottery() {
  return local_peers_detail::serviceOf<local_peers_detail::MarketService>(services_).lottery();
}

AccountService& LocalPeers::accounts() {
  return local_peers_detail::serviceOf<local_peers_detail::MarketService>(services_).accounts();
}

AccountWebServer& LocalPeers::accountWeb() {
  return local_peers_detail::serviceOf<local_peers_detail::AccountWebService>(services_).server();
}

JzyGateway& LocalPeers::jzy() {
  return local_peers_detail::serviceOf<local_peers_detail::JzyService>(services_).gateway();
}

TradePeers& LocalPeers::trade() {
  return local_peers_detail::serviceOf<local_peers_detail::TradeService>(services_).peers();
}

WidgetQuoteServer& LocalPeers::widgetQuotes() {
  return local_peers_detail::serviceOf<local_peers_detail::WidgetQuoteService>(services_).server();
}

RichSearchPeer& LocalPeers::richSearch() {
  return local_peers_detail::serviceOf<local_peers_detail::RichSearchService>(services_).peer();
}

PayPeer& LocalPeers::pay() { return local_peers_detail::serviceOf<local_peers_detail::PayService>(services_).peer(); }
LivePeer& LocalPeers::live() { return local_peers_detail::serviceOf<local_peers_detail::LiveService>(services_).peer(); }

ImService& LocalPeers::im() { return local_peers_detail::serviceOf<local_peers_detail::ImRoomService>(services_).im(); }

RoomServer& LocalPeers::roomServer() {
  return local_peers_detail::serviceOf<local_peers_detail::ImRoomService>(services_).rooms();
}
AvPeer& LocalPeers::av() { return local_peers_detail::serviceOf<local_peers_detail::AvService>(services_).peer(); }

NotificationServer& LocalPeers::notifications() {
  return local_peers_detail::serviceOf<local_peers_detail::NotifyService>(services_).server();
}

PushMessageService& LocalPeers::pushMessages() {
  return local_peers_detail::serviceOf<local_peers_detail::NotifyService>(services_).push();
}

NewsRun& LocalPeers::news() {
  return local_peers_detail::serviceOf<local_peers_detail::NewsService>(services_).run();
}

LocalWebSite& LocalPeers::web() { return local_peers_detail::serviceOf<local_peers_detail::WebService>(services_).site(); }

void LocalPeers::pushQuotes() { local_peers_detail::serviceOf<local_peers_detail::MarketService>(services_).pushOnce(); }

fnd::Value LocalPeers::dispatchEntry() const { return settings()["NavServers"][0]; }

}  // namespace quillon::peers
