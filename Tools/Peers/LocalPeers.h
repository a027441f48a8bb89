#pragma once
// LocalPeers: every loopback service the program talks to, started together. quillon-peers runs
// them for a local run (scripts/run.sh); the end-to-end tests start them in process on free ports.
//
// Services, in start order (each on 127.0.0.1):
//   market    the market server: the simulated exchange (every market packet family, quote
//             pushes) and the sub-interface services on its channel (device reports, price
//             alerts and messages, the self-stock cloud, coins, the user service with its demo
//             account, the JSON sub-interfaces with the lottery server on 3004)
//   dispatch  the dispatch server (HTTP), listing the market server
//   web       the HTTP server of the documents and pages the program fetches: the configurations
//             of the left menu, the market menu and the product categories, news documents, the
//             in-app browser's pages (LocalWebSite); over HTTPS when the options give
//             certificates, since its pages (the news and tools pages) get the
//             user's token and the bridge only on https
//   images    the image server the documents' pictures point at
//   push      the WebSocket push service, with a signing key of its own for the run (its home
//             hot-tip subscription is answered by the richsearch service: one roster of anchors)
//   adverts   the advertising services (AdvertisingRun): slots and red points on the market
//             channel and the push service, pull-down items on the sub-interface channel, a
//             public message every minute, and the advertisement pictures on a server of their own
//   account   the user centre's web side of the user service (avatars, user-centre pages, the
//             coin record; over HTTPS with certificates, since they get the user's token) and
//             the WeChat, QQ, Weibo and speech applications' fakes (then on a plain port of
//             their own: their kits carry nothing of the user's session)
//   widget    the widget's quote service (WidgetQuoteServer): the exchange's prices by code
//   richsearch the live-video service's people search (over HTTPS with certificates: a search
//             carries the user's token), and the recommended anchors answered on the push
//             service's home hot-tip subscription (RichSearchPeer)
//   live      the live-video web service (LivePeer): the live configuration, the room lists of
//             one LiveWorld, the followed rooms per user, covers and the live pages; over
//             HTTPS whenever the web server is
//   pay       the coin payment service (PayPeer): the coin product page and the orders of the
//             recharge, paid on the user service's 3008 payments into its coin ledger; over
//             HTTPS whenever the web server is; the store application's fake on the next port
//   im        the live rooms' group instant messaging (ImService, logins signed by the user
//             service) with the room server a member of every room's group (RoomServer)
//   av        the live rooms' audio/video service (AvPeer) over the same LiveWorld: contexts,
//             rooms, views, the anchors' moving test pattern and tone; plain TCP
//   notify    the remote-notification service (NotificationServer) and the maker's push service
//             on the sub-interface channel (PushMessageService: devices, bindings, settings and
//             the history of pushed messages), which checks sessions with the user service
//   news      the news web server (the news file tree and the favourites, also served by the web
//             service under the news host), the news services and the stock community on the
//             sub-interface channel, the personalised news on the push service (NewsRun)
//   trade     the trade gateway, the brokers' dispatch servers and web pages (TradePeers)
//   jzy       the broker HTTP gateway (JzyGateway), signed JSON calls on "/kesb_req"
//   cashbox   the cash-box fund list document and its malformed variants over HTTPS
//             (CashBoxFundServer)
//
// Each service has a default port, the one Config/ServerConfig.plist names, so that the program
// finds the services without being told. With `freePorts` (tests), or when a default port is
// taken, a service listens on a free port instead; settings() tells the program where each one
// listens, as the setting keys it reads (the program's --peers option takes them).
//
// Adding a service: derive a class from LocalService (start on a port, stop, the settings that
// point the program at it), and add one line to the list in LocalPeers' constructor.
//
// Not thread-safe itself (start, stop and the accessors from one thread); the services serve on
// their own threads.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace quillon::peers {

class MarketServer;
class SimExchange;
class SimExchangePush;
class SubInterfacePeer;
class LocalWebSite;
class LotteryServer;
class AccountService;
class AccountWebServer;
class WebSocketServer;
class WidgetQuoteServer;
class RichSearchPeer;
class LivePeer;
class PayPeer;
class ImService;
class RoomServer;
class LiveWorld;
class AvPeer;
class SubInterfacePeerJson;
class NotificationServer;
class PushMessageService;
class NewsRun;
class TradePeers;
class JzyGateway;
class LoopbackTlsContext;
class LotteryServer;

// What the services share while they start: the exchange, its clock and the addresses of the
// services started before.
struct LocalPeersContext {
  std::shared_ptr<SimExchange> exchange;
  // The exchange's time (unix seconds); empty: the wall clock.
  std::function<int64_t()> now;
  // Seconds between quote pushes (0: pushes only when pushQuotes() is called).
  double pushInterval = 0;
  // "host:port" of the market server, once started.
  std::string marketAddress;
  // "http://127.0.0.1:port" of the image server, once started (the documents point at it).
  std::string imageBase;
  // Where services write what a person running them needs (the user service's SMS codes).
  std::function<void(const std::string& line)> log;
  // The market server's user service, once started.
  AccountService* accounts = nullptr;
  // The lottery server on the market channel, once the market service started (its accounts take
  // the web pay page's recharges).
  LotteryServer* lottery = nullptr;
  // Where the advertisement pictures are read from (the artwork build step's folder).
  std::string artworkFolder;
  // Where the WeChat and Weibo fakes write each share (empty: nowhere).
  std::string shareFolder;
  // The run's TLS, for the services that serve HTTPS (null: none does).
  std::shared_ptr<const LoopbackTlsContext> tls;
  // The services the later ones build on, once started.
  MarketServer* marketServer = nullptr;
  SubInterfacePeer* subInterfaces = nullptr;
  WebSocketServer* pushServer = nullptr;
  LocalWebSite* webSite = nullptr;
  SubInterfacePeerJson* jsonInterfaces = nullptr;
  LivePeer* livePeer = nullptr;
  // The rooms and anchors of the live services, once the live service started.
  std::shared_ptr<LiveWorld> liveWorld;
  // The audio/video service, once started (a room server admits paying viewers through it).
  AvPeer* avPeer = nullptr;
};

class LocalService {
 public:
  virtual ~LocalService() = default;
  // Shown by the launcher ("market", "dispatch", ...).
  virtual std::string name() const = 0;
  // The port Config/ServerConfig.plist names for the service.
  virtual uint16_t defaultPort() const = 0;
  // Listens on `port` (0: a free one); false when the port cannot be bound.
  virtual bool start(uint16_t port, LocalPeersContext& context) = 0;
  virtual void stop() = 0;
  virtual uint16_t port() const = 0;
  // The settings that point the program at the service listening on `port` (key -> value,
  // added to `into`).
  virtual void addSettings(fnd::Value& into, uint16_t port) const = 0;
};

class LocalPeers {
 public:
  struct Options {
    uint64_t seed = 0;  // 0: the exchange's default seed
    bool freePorts = false;
    std::function<int64_t()> now;
    double pushInterval = 3;
    // Lines for the person running the services (SMS codes); default: nowhere.
    std::function<void(const std::string& line)> log;
    // The advertisement pictures' folder (empty: the adverts serve no pictures).
    std::string artworkFolder;
    // Where each share to WeChat or Weibo lands as a file (empty: nowhere).
    std::string shareFolder;
    // The TLS of the run (LoopbackTls.h): the services whose pages carry tokens or bridge
    // rights (web, account, richsearch, adverts) serve HTTPS with it; the others carry neither and stay
    // plain (null: every service plain).
    std::shared_ptr<const LoopbackTlsContext> tls;
  };
  struct Listening {
    std::string name;
    uint16_t port = 0;
    bool onDefaultPort = false;
  };

  LocalPeers();
  ~LocalPeers();
  LocalPeers(const LocalPeers&) = delete;
  LocalPeers& operator=(const LocalPeers&) = delete;

  // Starts every service in order; on a failure stops those started and answers false
  // (error() says which).
  bool start(const Options& options);
  void stop();
  const std::string& error() const { return error_; }

  std::vector<Listening> listening() const;
  // Every service's settings in one dictionary.
  fnd::Value settings() const;
  // The settings of every service on its default port (what Config/ServerConfig.plist names).
  static fnd::Value defaultSettings();

  // The parts tests look at.
  MarketServer& market();
  SubInterfacePeer& subInterfaces();
  LocalWebSite& web();
  AccountService& accounts();
  // The lottery server on the market channel's 3004 sub-interface.
  LotteryServer& lottery();
  AccountWebServer& accountWeb();
  WidgetQuoteServer& widgetQuotes();
  RichSearchPeer& richSearch();
  LivePeer& live();
  PayPeer& pay();
  ImService& im();
  RoomServer& roomServer();
  AvPeer& av();
  NotificationServer& notifications();
  PushMessageService& pushMessages();
  NewsRun& news();
  TradePeers& trade();
  JzyGateway& jzy();
  const std::shared_ptr<SimExchange>& exchange() const { return context_.exchange; }
  // Sends the registered quote pushes once (tests on a virtual clock).
  void pushQuotes();
  // The dispatch server's entry {"host", "port"}.
  fnd::Value dispatchEntry() const;

 private:
  std::vector<std::unique_ptr<LocalService>> services_;
  LocalPeersContext context_;
  std::string error_;
  bool started_ = false;
};

}  // namespace quillon::peers
