#pragma once
// TradePeers: the loopback services of the trade tab, started together as the launcher's
// "trade" service:
//
// - the trade gateway (TradeGateway: verification, registration 13028, login ...), its
//   demonstration brokers and phones as README.md lists them;
// - the brokers' dispatch servers (interface 1000 by HTTP POST): one that lists the gateway as
//   the broker's trade server and, for the same broker on another network operator, one that is
//   down (cut without an answer);
// - the broker list (market data type 1003) on the market server, naming a loopback broker of
//   each kind: 回环证券 (dispatch servers; after the verification its branch is chosen),
//   回环集中证券 (concentrated trading, trade servers in the list), 回环香港 (Hong Kong),
//   回环东方证券 (registration of kind 3), 回环云证券 (the open trading platform), 回环独立证券 (its
//   own application), 回环网页证券 (a web trading page) and 回环金证云证券 (the broker HTTP
//   gateway's channel);
// - an HTTP server for the open trading platform's account binding ("/oauth2/oauth2/
//   oauthacct_trade_bind": Basic client credential, the sender company id, secret_key_info sealed
//   with RSA under the test certificate Resources/cert.pem whose private key is kept here, the
//   password under the session's AES-256 key; the account is the gateway's kHsyAccount of
//   kHsyBroker) and its trading and quote calls (TradePeersPlatform.cpp, below), the marketing service's phone binding
//   ("/mktact/services/common/confidentialapi?op=BindingMobile&key=...", AES-128 under the
//   setting "TradeActivityKey"), the brokers' web pages ("/broker/hall.html",
//   "/broker/download.html", the margin notes "/broker/margin.html") and the account-opening page
//   ("/broker/open.html") with its self-service form ("/broker/kh.html");
// - on the web site: the account-opening hall "/broker/open.html" (the setting
//   "TradeOpenAccountUrl" of a run with a web site), whose link is the browser command that brings
//   up the self-service opening form "/broker/kh.html" (screen 136); the trade menu ("transIndex"
//   of the global menu configuration, with its web page "/wap/trade/news.html"), the broker notices ("/wap/data/qs/common/notice840.json") and
//   the cash product's yields ("/wap/data/mobileconfig/fybSyl.json", also served by the HTTP
//   server below: a list whose first element's "data" holds "mwfsy" and "espsy").
//
// Ports from a base port (0: all free): the gateway, its account-analysis port, the dispatch
// server, the dispatch server that is down, the HTTP server, in that order. The brokers whose
// list names their trade servers name the gateway's own trade port of each (always free ports;
// the broker list carries them), so a phone registered there is that broker's. The account-binding
// passwords are checked against salted hashes and never logged; the communication passwords the
// gateway issues go to the log only.
//
// Thread-safe: every server serves on its own threads.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DispatchServer.h"
#include "Foundation/Value.h"
#include "HttpServer.h"
#include "KeptRecords.h"
#include "TradeGatewayBook.h"

namespace quillon::tradegateway {
class TradeGateway;
}

namespace quillon::peers {

class MarketServer;
class LocalWebSite;
class SimExchange;

struct TradeBrokerAddress {
  std::string host;
  int16_t port = 0;
  int8_t ipType = 0;
  int8_t addressType = 1;  // 1 trade server, 2 dispatch (market) server
};

struct TradeBroker {
  std::string wireName;  // "<name>" or "<name>#<targetcomp id>X"
  char firstLetter = 'H';
  std::vector<std::pair<int8_t, int8_t>> properties;
  std::vector<TradeBrokerAddress> addresses;
};

class TradePeers {
 public:
  static constexpr char kClientCredential[] = "F25AEFE6-B77C-4E9C-9266-18F6C73D3555:86D64698-5374-45C9-98EF-CB9EE54EF621";
  static constexpr char kSenderCompId[] = "05882";
  // The 16-character key of the phone binding: TradeActivityKey of Config/ServerConfig.plist.
  static constexpr char kActivityKey[] = "pv.kt.ruh.mo    ";
  static constexpr char kHsyBroker[] = "回环云证券";
  static constexpr char kHsyTargetCompId[] = "HSY01";
  static constexpr char kHsyAccount[] = "hsy8001";
  static constexpr char kHsyPhone[] = "13600136000";
  static constexpr int64_t kHsyBrokerId = 5;
  // The broker of the broker HTTP gateway's channel (its registration leads to the disclaimer).
  static constexpr char kJzyBroker[] = "回环金证云证券";
  // The broker's company number at the broker HTTP gateway (JzyGateway::kCompanyId).
  static constexpr char kJzyCompanyId[] = "9001";
  // The affiliated broker's demonstration branch (its name holds "衡远证券"), on the gateway's
  // trade protocol, broker id 9, with one cash account.
  static constexpr char kAffiliatedBroker[] = "衡远证券回环";
  static constexpr int64_t kAffiliatedBrokerId = 9;
  static constexpr char kAffiliatedAccount[] = "990001";
  static constexpr char kAffiliatedPassword[] = "135246";
  static constexpr int8_t kDeviceOperator = 3;  // what the market dispatch server tells the device
  static constexpr char kBindPath[] = "/oauth2/oauth2/oauthacct_trade_bind";
  static constexpr char kTokenPath[] = "/oauth2/oauth2/token";
  static constexpr char kActivityPath[] = "/mktact/services/common/confidentialapi";

  TradePeers();
  ~TradePeers();
  TradePeers(const TradePeers&) = delete;
  TradePeers& operator=(const TradePeers&) = delete;

  // Starts every server (see the ports above) and, when given, answers 1003 on the market
  // server and adds the trade documents to the web site.
  bool start(uint16_t basePort, MarketServer* market, LocalWebSite* site,
             std::function<void(const std::string&)> log = {});
  void stop();
  // The exchange whose prices the gateway's book trades on, at the time `now` gives (empty: the
  // wall clock). Without one the book uses an exchange of the default seed of its own.
  void setExchange(std::shared_ptr<SimExchange> exchange, std::function<int64_t()> now = {});
  // Makes `gateway`'s book trade on `exchange`'s prices and value its open funds by the exchange's
  // fund model, at the time `now` gives (empty: the wall clock), its dates following the same
  // clock: what setExchange does for the launcher's gateway, and quillon-trade-gateway for the
  // one it runs alone.
  static void tradeOnExchange(tradegateway::TradeGateway& gateway, std::shared_ptr<SimExchange> exchange,
                              std::function<int64_t()> now = {});
  // The gateway's quote of a six-digit code from an exchange at a time (none for an unknown code
  // or an index).
  static std::optional<tradegateway::BookQuote> bookQuote(const SimExchange& exchange, const std::string& code,
                                                          int64_t at);
  // The same for a market code ("HK00100", "NSQNTR").
  static std::optional<tradegateway::BookQuote> marketQuote(const SimExchange& exchange, const std::string& full,
                                                            int64_t at);

  tradegateway::TradeGateway& gateway();
  DispatchServer& dispatch() { return dispatch_; }
  DispatchServer& downDispatch() { return downDispatch_; }
  uint16_t port() const;
  uint16_t webPort() const { return web_.port(); }
  std::string webBase() const;

  // The loopback brokers (1003), their reply body and the trade menu.
  std::vector<TradeBroker> brokers() const;
  fnd::Bytes brokerListBody() const;
  static fnd::Value tradeMenu();
  fnd::Value brokerNotices() const;
  // 回环证券's margin menu in its notice ("virudRaise"): groups 1-3 of items the margin menu
  // shows, one item of an unknown id (left out) and one of a group past the item count (left out).
  fnd::Value marginMenuItems() const;
  // The affiliated broker's menu in its notice ("virudCommon"): groups of the functions its menu
  // lists, one item of an unknown id (left out) and one of a group past the item count.
  fnd::Value affiliatedMenuItems() const;
  // The "url" of entry 30110: the account-analysis station's dispatch servers.
  std::string stationDispatchUrl() const;

  static constexpr char kCashProductYieldPath[] = "/wap/data/mobileconfig/fybSyl.json";
  static fnd::Value cashProductYields();

  // The settings pointing the program at the HTTP server on `webPort`.
  static void addSettings(fnd::Value& into, uint16_t webPort);
  // The account-opening hall on the web site the peers were started with (empty without one).
  const std::string& openingHallUrl() const { return openingHallUrl_; }

  // Whether the gateway's book holds a buy of one of `codes`, not cancelled, of the trade account
  // that owns the shareholder account `shareholder` (through any of its shareholder accounts;
  // today's orders or earlier days').
  bool holdsSubscription(const std::string& shareholder, const std::set<std::string>& codes);

  // ---- what arrived ----
  // The newest bindings (KeptRecords' bounds).
  std::vector<fnd::Value> bindings() const;
  // Successful / refused account bindings of the open trading platform.
  size_t hsyLogins() const;
  size_t hsyRefusals() const;
  // The client tokens (the quote token) the platform handed out, in order: the newest of them,
  // which are the ones it takes (KeptRecords' bounds; an older one is answered as expired).
  std::vector<std::string> quoteTokens() const;
  // The HSY password of the demonstration account (the gateway model keeps it as a salted hash).
  void setHsyPassword(const std::string& password);

  // ---- the open trading platform's trading ("/secu/v1/<function>") and quote calls ----
  // Every trading call carries "Bearer " and the access token of a binding of the last
  // kHsyTokenSeconds (by the exchange's clock when setExchange gave one), the sender id and the
  // broker's company id; it is answered from the gateway's book for kHsyAccount:
  //   balancefast_qry   capital per currency (money_type, asset_balance, market_value,
  //                     enable_balance, fetch_balance, current_balance, income_balance)
  //   stockposition_qry positions (stock_code, stock_name, exchange_type "1" Shanghai / "2"
  //                     Shenzhen, stock_account, current_amount, enable_amount, cost_price,
  //                     last_price, market_value, income_balance, position_str)
  //   almostbuy_qry     the buyable quantity at entrust_price, stockcode_enter the sellable one
  //                     (enable_amount); stock_code six digits or a product code ("600100.SS")
  //   entrust_enter     an order (entrust_bs "1" buy, "2" sell; entrust_price, entrust_amount;
  //                     the shareholder account is the account's own of the code's market):
  //                     entrust_no
  //   entrust_qry       today's orders (action_in "1": the cancellable ones): entrust_no,
  //                     stock_code, stock_name, exchange_type, stock_account, entrust_bs,
  //                     entrust_price, entrust_amount, business_amount, business_price,
  //                     entrust_status ("2" 已报, "8" 已成, "6" 已撤), entrust_date, entrust_time
  //                     (a number: no leading zero), position_str
  //   business_qry      today's deals (init_date, business_time, entrust_no, stock_code,
  //                     stock_name, entrust_bs, business_price, business_amount, business_balance)
  //   withdraw_enter    a cancellation by entrust_no: entrust_no
  //   password_mod      old and new password sealed under the session key of secret_key_info:
  //                     data[0] error_no "0" / error_info
  //   entrusthis_qry, businesshis_qry  earlier orders and deals of start_date..end_date
  //                     (yyyyMMdd), as entrust_qry and business_qry (the deals' quantity also
  //                     as occur_amount)
  //   matchinfo_qry     allotment numbers of the range (stock_code, start_no the first
  //                     number, occur_amount the count), luckyinfo_qry the winning
  //                     subscriptions (init_date, stock_code, occur_amount the shares)
  //   bankaccout_qry    the linked banks of the trade gateway's transfers (bank_no, bank_name,
  //                     money_type "0" 人民币 / "1" 美元 / "2" 港币, client_account)
  //   bankbalance_qry   a linked bank's balance (occur_balance); banktransfer a transfer
  //                     (transfer_direction "1" bank to securities, "2" securities to bank;
  //                     occur_balance the amount): entrust_no, booked once when taken. The bank
  //                     and fund passwords are sealed under the session key of secret_key_info
  //                     and checked as the gateway's bank modes ask (TradeGatewayTransfers.h).
  //   banktransfer_qry  the account's transfers, oldest first (of bank_no when given): init_date,
  //                     curr_time, entrust_no, bank_no, bank_name, money_type, trans_name
  //                     "银行转证券" / "证券转银行", occur_balance, entrust_status "8"
  // Lists are paged by position_str (the position_str of the last record read; empty: from the
  // start) and request_num (empty: every record); a reader takes digits only. Quote calls carry
  // the quote token: "/quote/v1/wizard" (prod_code, en_finance_mic) gives data[] with prod_code
  // ("600100.SS", "000100.SZ") and prod_name; "/quote/v1/real" (en_prod_code, fields) gives
  // data.snapshot with "fields" and the values under the product code.
  // Answers: {"data": [...]}; a refusal {"error_no", "error_info"} with status 200; a token that
  // is unknown or expired status 401 with "error_description" "访问令牌无效或已过期!"; a call the
  // platform does not know status 404 with "error_info". Nothing of a body is logged.
  static constexpr int64_t kHsyTokenSeconds = 7200;
  static constexpr char kTokenExpiredText[] = "访问令牌无效或已过期!";
  enum class PlatformFault { None, NotObject, NoBody };
  // NotObject: every trading and quote call is answered with a JSON array. NoBody: every trading
  // call is answered with status 502 and no body, and nothing is booked.
  void setPlatformFault(PlatformFault fault);
  // Every access token handed out so far expires now.
  void expirePlatformTokens();
  // An access token as a binding hands out, and a quote token (for tests that start bound).
  std::string grantPlatformToken();
  std::string grantQuoteToken();
  // The trading and quote calls that arrived, by function ("entrust_enter", "wizard", ...; the
  // first kCountedFunctions names met are counted).
  size_t platformCalls(const std::string& function) const;

 private:
  HttpResponse handle(const HttpRequest& request);
  HttpResponse handleBind(const HttpRequest& request);
  HttpResponse handleToken(const HttpRequest& request);
  HttpResponse handleActivity(const HttpRequest& request);
  HttpResponse handlePlatformTrading(const HttpRequest& request);
  HttpResponse handlePlatformQuote(const HttpRequest& request);
  fnd::Value platformBook(const std::string& function, const std::vector<std::pair<std::string, std::string>>& fields,
                          const tradegateway::GatewayAccount& account);
  fnd::Value platformBank(const std::string& function, const std::vector<std::pair<std::string, std::string>>& fields,
                          const tradegateway::GatewayAccount& account);
  tradegateway::Fields bookTransfers(int function, const tradegateway::Fields& params,
                                     const tradegateway::GatewayAccount& account);
  void seedPlatformAccount();
  int64_t platformNow() const;
  // Under mutex_: hands out an access token, dropping expired ones (and else the oldest) once
  // kKeptPlatformTokens are held; counts a platform call.
  void keepPlatformToken(const std::string& token, int64_t at);
  void countPlatformCall(const std::string& function);
  static constexpr size_t kKeptPlatformTokens = 4096;
  static constexpr size_t kCountedFunctions = 256;

  std::unique_ptr<tradegateway::TradeGateway> gateway_;
  std::shared_ptr<SimExchange> exchange_;
  DispatchServer dispatch_;
  DispatchServer downDispatch_;
  std::string openingHallUrl_;
  HttpServer web_;
  MarketServer* market_ = nullptr;
  std::function<void(const std::string&)> log_;
  mutable std::mutex mutex_;
  KeptRecords<fnd::Value> bindings_;
  size_t hsyLogins_ = 0;
  size_t hsyRefusals_ = 0;
  KeptRecords<std::string> quoteTokens_;
  std::function<int64_t()> now_;
  // Access token -> the time it was handed out.
  std::map<std::string, int64_t> platformTokens_;
  std::map<std::string, size_t> platformCalls_;
  PlatformFault platformFault_ = PlatformFault::None;
  std::once_flag platformSeed_;  // the platform account's positions are in
};

}  // namespace quillon::peers
