// The loopback peers of a local run: the configuration names each service where the launcher
// puts it by default, and started on free ports the settings lead to each service.
#include "LocalPeers.h"
#include "LivePeer.h"
#include "PayPeer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "Foundation/Json.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Url.h"
#include "HttpServer.h"
#include "JSONFormatFunc.h"
#include "LocalWebSite.h"
#include "LoopbackTls.h"
#include "AccountCrypto.h"
#include "CashBoxFundServer.h"
#include "DLCommonFunc.h"
#include "MarketServer.h"
#include "RSACrypt.h"
#include "RichSearchPeer.h"
#include "SimExchange.h"
#include "SubInterfacePeer.h"
#include "TlsTrust.h"
#include "TradeGateway.h"
#include "TradePeers.h"
#include "TestSupport/SourcePath.h"

namespace quillon::peers {
namespace LocalPeers_test {

// One GET on a new connection: the status and the body.
std::pair<int, std::string> httpGet(uint16_t port, const std::string& path) {
  LoopbackClient client;
  if (!client.connect(port)) return {0, ""};
  client.send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  std::string all;
  while (!client.ended()) {
    const fnd::Bytes some = client.receiveSome(10);
    if (some.empty()) break;
    all.append(some.begin(), some.end());
  }
  const size_t space = all.find(' ');
  const size_t bodyAt = all.find("\r\n\r\n");
  if (space == std::string::npos || bodyAt == std::string::npos) return {0, ""};
  return {std::stoi(all.substr(space + 1, 3)), all.substr(bodyAt + 4)};
}

uint16_t portOf(const fnd::Value& url) {
  auto parsed = fnd::Url::parse(url.stringValue());
  return parsed && parsed->port() ? static_cast<uint16_t>(*parsed->port()) : 0;
}

TEST(LocalPeersTest, TheConfigurationNamesEveryServiceWhereTheLauncherPutsIt) {
  const auto path = test::sourceFolderOf(__FILE__) / ".." / ".." / "Config" / "ServerConfig.plist";
  const fnd::Value config = fnd::plist::readFile(path.string());
  ASSERT_TRUE(config.isDictionary()) << path;
  const fnd::Value defaults = LocalPeers::defaultSettings();
  ASSERT_GT(defaults.count(), 3u);
  for (const auto& [key, value] : defaults.entries()) {
    SCOPED_TRACE(key.stringValue());
    // The push service's settings are a dictionary under another key in the configuration.
    if (key.stringValue() == "YRKWebSocketPush") {
      EXPECT_EQ(config["WebSocketPush"]["Host"], value["Host"]);
      EXPECT_EQ(config["WebSocketPush"]["Port"], value["Port"]);
      continue;
    }
    EXPECT_EQ(config[key.stringValue()], value);
  }
}

TEST(LocalPeersTest, OnFreePortsTheSettingsLeadToEachService) {
  LocalPeers peers;
  LocalPeers::Options options;
  options.freePorts = true;
  options.pushInterval = 0;
  ASSERT_TRUE(peers.start(options)) << peers.error();

  std::set<uint16_t> ports;
  for (const auto& service : peers.listening()) {
    SCOPED_TRACE(service.name);
    EXPECT_NE(service.port, 0);
    ports.insert(service.port);
  }
  EXPECT_EQ(ports.size(), peers.listening().size());

  const fnd::Value settings = peers.settings();
  EXPECT_EQ(settings["NavServers"][0]["port"].intValue(), peers.dispatchEntry()["port"].intValue());
  EXPECT_EQ(settings["NavServers"][0]["host"].stringValue(), "127.0.0.1");
  const uint16_t web = portOf(settings["NewsWebServer"]);
  EXPECT_EQ(web, peers.web().port());
  EXPECT_EQ(portOf(settings["LiveWebServer"]), peers.live().port());
  EXPECT_EQ(httpGet(peers.live().port(), LivePeer::kConfigPath).first, 200);
  EXPECT_TRUE(settings["YRKWebSocketPush"]["SigningKey"].isString());
  EXPECT_FALSE(settings["YRKWebSocketPush"]["SigningKey"].stringValue().empty());

  // The lottery web pages: the activity page with its codes, the notice page, the share picture.
  const uint16_t lotteryWeb = portOf(settings["LotteryWebServer"]);
  const auto hall = httpGet(lotteryWeb, "/hall/index.html");
  EXPECT_EQ(hall.first, 200);
  EXPECT_NE(hall.second.find("href=\"/app/50\""), std::string::npos);
  EXPECT_EQ(httpGet(lotteryWeb, "/util/1121tz/index.php").first, 200);
  EXPECT_EQ(httpGet(lotteryWeb, "/share/code.png").second.substr(1, 3), "PNG");
  // The star teams' icons the star plan list names ("TeamIco"), and only those paths.
  EXPECT_EQ(httpGet(lotteryWeb, "/star/11.png").second.substr(1, 3), "PNG");
  for (const char* other : {"/star/.png", "/star/1a.png", "/star/11.gif", "/star/../11.png"})
    EXPECT_EQ(httpGet(lotteryWeb, other).first, 404) << other;
  EXPECT_EQ(httpGet(lotteryWeb, "/nothing").first, 404);

  // The advertisement web server serves the coin promotion page the program opens on it.
  const auto promotion = httpGet(portOf(settings["AdvertWebServer"]), "/adsFrontv/financialStreet.php?service=index");
  EXPECT_EQ(promotion.first, 200);
  EXPECT_NE(promotion.second.find("<title>数钱</title>"), std::string::npos) << promotion.second;
  EXPECT_EQ(settings["AdvertWebServer"].stringValue().rfind("http://127.0.0.1:", 0), 0u);

  // The web server answers the documents the program fetches, and tells what it lacks.
  const auto [status, body] = httpGet(web, "/wap/data/mobileconfig/menu/yTaiLeft_menu.json?x=1");
  EXPECT_EQ(status, 200);
  EXPECT_TRUE(fnd::json::parse(body)["data"]["config"].isArray()) << body;
  EXPECT_EQ(httpGet(web, "/no/such/document.json").first, 404);
  EXPECT_EQ(peers.web().missing(), std::vector<std::string>{"/no/such/document.json"});
  peers.stop();
}

// With the run's certificates (the launcher's) the services whose pages get tokens or the bridge
// (web, account, people search, the advertisement web server) serve HTTPS and the settings name
// them so; a client trusting the run's authority reads them, plain HTTP gets nothing. The outside
// applications' fakes, whose kits carry nothing of the user's, answer on a plain port of their
// own, and only they do.
TEST(LocalPeersTest, WithTheRunsCertificatesTheTokenServicesServeHttps) {
  const LoopbackCertificates certificates = LoopbackCertificates::make();
  LocalPeers peers;
  LocalPeers::Options options;
  options.freePorts = true;
  options.pushInterval = 0;
  options.tls = LoopbackTlsContext::create(certificates);
  ASSERT_TRUE(options.tls);
  ASSERT_TRUE(peers.start(options)) << peers.error();

  const fnd::Value settings = peers.settings();
  const auto httpsOn = [](uint16_t port) { return "https://127.0.0.1:" + std::to_string(port); };
  const std::string base = httpsOn(peers.web().port());
  const std::string account = httpsOn(peers.accountWeb().port());
  const std::string search = httpsOn(peers.richSearch().port());
  const std::string live = httpsOn(peers.live().port());
  const std::string pay = httpsOn(peers.pay().port());
  uint16_t advertsPort = 0;
  for (const auto& service : peers.listening())
    if (service.name == "adverts") advertsPort = service.port;
  const std::string adverts = httpsOn(advertsPort);
  const std::pair<const char*, std::string> named[] = {{"NewsWebServer", base},
                                                       {"LiveWebServer", live},
                                                       {"PayServer", pay},
                                                       {"NewsConfigServer", base},
                                                       {"InfoPageUrl", base + LocalWebSite::kInfoPagePath},
                                                       {"AccountWebServer", account},
                                                       {"UserCenterServer", account},
                                                       {"StockFriendsShareServer", account},
                                                       {"RichSearchServer", search},
                                                       {"AdvertWebServer", adverts}};
  for (const auto& [key, value] : named) EXPECT_EQ(settings[key].stringValue(), value) << key;
  for (const char* key : {"ImageServer", "VendorKitServer", "TradeActivityServer", "StoreKitServer"})
    EXPECT_EQ(settings[key].stringValue().rfind("http://127.0.0.1:", 0), 0u) << key;

  const std::string token = peers.accounts().grantToken(AccountService::kDemoName);
  ASSERT_TRUE(yrk::TlsTrust::trustAuthorities(certificates.authorityPem));
  const auto get = [](const std::string& url) {
    std::string error;
    const auto body = yrk::JSONFormatFunc::synGetDataFromUrl(url, &error);
    return body ? std::string(body->begin(), body->end()) : "failed: " + error;
  };
  const std::string menu = get(base + "/wap/data/mobileconfig/menu/yTaiLeft_menu.json");
  // The news lists' addresses (articles, pages) name the site as it serves, https too.
  const std::string headlines = get(base + "/wap/data/news/yw/page_1.json");
  const std::string stockNews = get(base + "/wap/data/ipad/stock/SH/00/600000/list/1.json");
  const std::string centre = get(account + "/UserCenter/page/account/accoutManage?accessToken=" + token);
  const std::string coins = get(account + "/adsFrontv/adsMoney.php?service=coinrecord&token=" + token);
  const std::string found = get(search + RichSearchPeer::kSearchPath + "?input=%E7%8E%8B&token=" + token);
  const std::string promotion = get(adverts + "/adsFrontv/financialStreet.php?service=index");
  yrk::TlsTrust::trustAuthorities("");
  EXPECT_TRUE(fnd::json::parse(menu)["data"]["config"].isArray()) << menu;
  const std::string plain = "http://127.0.0.1:" + std::to_string(peers.web().port());
  for (const std::string* list : {&headlines, &stockNews}) {
    EXPECT_EQ(list->find(plain), std::string::npos) << *list;
    EXPECT_NE(list->find("\"" + base + "/wap/"), std::string::npos) << *list;
  }
  EXPECT_NE(headlines.find(base + "/wap/data/news/article/"), std::string::npos);
  // The token pages name the user the token belongs to.
  EXPECT_NE(centre.find(std::string("<p>账号 ") + AccountService::kDemoName + "</p>"), std::string::npos) << centre;
  EXPECT_NE(coins.find(std::string("<p>") + AccountService::kDemoName + "</p>"), std::string::npos) << coins;
  EXPECT_TRUE(fnd::json::parse(found)["Data"].isDictionary()) << found;
  EXPECT_NE(promotion.find("<title>数钱</title>"), std::string::npos) << promotion;
  ASSERT_EQ(peers.richSearch().searches().size(), 1u);
  EXPECT_EQ(peers.richSearch().searches()[0].input, "王");
  EXPECT_EQ(peers.richSearch().searches()[0].token, token);
  for (const uint16_t port : {peers.web().port(), peers.accountWeb().port(), peers.richSearch().port(), advertsPort})
    EXPECT_EQ(httpGet(port, "/wap/data/mobileconfig/menu/yTaiLeft_menu.json").first, 0) << port;
  EXPECT_EQ(httpGet(peers.live().port(), LivePeer::kConfigPath).first, 0) << "no plain HTTP on the live service";

  const uint16_t kits = portOf(settings["VendorKitServer"]);
  ASSERT_NE(kits, 0);
  EXPECT_NE(kits, peers.accountWeb().port());
  EXPECT_EQ(httpGet(kits, "/qq/authorize?appid=101478653&scope=get_user_info").first, 200);
  EXPECT_EQ(httpGet(kits, "/adsFrontv/adsMoney.php?service=coinrecord&token=" + token).first, 404);
  peers.stop();
}


// One sub-interface request on the market channel: the reply's data (after result, subtype,
// attributes and length), none when nothing comes.
std::optional<fnd::Bytes> subInterfaceCall(LoopbackClient& client, int16_t type, int16_t subType, const fnd::Bytes& data) {
  fnd::Bytes body;
  yrk::DLCommonFunc::writeByte(body, 2);  // a result is wanted
  yrk::DLCommonFunc::writeShort(body, subType);
  yrk::DLCommonFunc::writeShort(body, 0);
  yrk::DLCommonFunc::writeShort(body, static_cast<int16_t>(data.size()));
  yrk::DLCommonFunc::writeData(body, data);
  if (!client.send(frameMarketPacket(9, type, 0, body))) return std::nullopt;
  fnd::Bytes pending;
  for (;;) {
    fnd::Bytes copy = pending;
    auto packets = cutMarketPackets(copy);
    if (packets && !packets->empty()) {
      const fnd::Bytes& reply = packets->front().body;
      if (reply.size() < 7) return std::nullopt;
      return fnd::Bytes(reply.begin() + 7, reply.end());
    }
    const fnd::Bytes more = client.receiveSome(10);
    if (more.empty()) return std::nullopt;
    pending.insert(pending.end(), more.begin(), more.end());
  }
}

// The cash-box coin gift (3007/161) follows a subscription the launcher's trade book holds for
// the shareholder account: none, a cancelled one or one of another fund grants nothing; the
// gift is the service's own amount, whatever amount is sent, and a second ask for the same
// shareholder account answers 2 and grants nothing.
TEST(LocalPeersTest, TheCashBoxCoinGiftFollowsASubscriptionInTheTradeBookOnce) {
  LocalPeers peers;
  LocalPeers::Options options;
  options.freePorts = true;
  options.pushInterval = 0;
  ASSERT_TRUE(peers.start(options)) << peers.error();
  LoopbackClient client;
  ASSERT_TRUE(client.connect(peers.market().port()));
  const auto key = subInterfaceCall(client, 2972, 125, SubInterfaceFieldWriter().i32(0).take());
  ASSERT_TRUE(key);
  SubInterfaceFieldReader keyReader(*key);
  keyReader.i32();
  yrk::RSACrypt rsa;
  ASSERT_TRUE(rsa.setPublicKeyPem(keyReader.str()));

  std::string account, holder;
  for (const auto& a : peers.trade().gateway().model().accounts)
    if (!a.hongKong && !a.shareholders.empty() && holder.empty()) {
      account = a.account;
      holder = a.shareholders.front().account;
    }
  ASSERT_FALSE(holder.empty());
  auto record = [&](const std::string& code, int side, tradegateway::BookOrder::State state) {
    tradegateway::BookAccount book = peers.trade().gateway().book().account(account);
    tradegateway::BookOrder order;
    order.entrustNumber = "E" + std::to_string(book.orders.size() + 1);
    order.code = code;
    order.shareholder = holder;
    order.side = side;
    order.quantity = 100;
    order.state = state;
    book.orders.push_back(order);
    peers.trade().gateway().book().setAccount(account, std::move(book));
  };
  auto gift = [&](const std::string& password, const std::string& amount, const std::string& shareholder) {
    const auto block = rsa.encryptWithString(accountcrypto::md5Hex(password));
    const auto data = subInterfaceCall(client, 3007, 161,
                                       SubInterfaceFieldWriter()
                                           .str(AccountService::kDemoName)
                                           .blk(block.value_or(fnd::Bytes()))
                                           .str(amount)
                                           .str(shareholder)
                                           .take());
    if (!data) return std::make_pair(-1, fnd::Value());
    SubInterfaceFieldReader r(*data);
    const int status = r.i8();
    return std::make_pair(status, fnd::json::parse(r.str()));
  };
  const double before = peers.accounts().coins(AccountService::kDemoName);
  const std::string cashBoxFund = *CashBoxFundServer::fundCodes().begin();
  struct Step {
    const char* what;
    std::function<void()> arrange;
    std::string shareholder, password;
    int status;
    const char* coins;  // "CoinQuantity" of a grant
  } steps[] = {
      {"no subscription", [] {}, holder, AccountService::kDemoPassword, 3, nullptr},
      {"a shareholder account the book does not hold", [] {}, "A000000001", AccountService::kDemoPassword, 3, nullptr},
      {"a cancelled subscription", [&] { record(cashBoxFund, 0, tradegateway::BookOrder::Cancelled); }, holder,
       AccountService::kDemoPassword, 3, nullptr},
      {"a redemption", [&] { record(cashBoxFund, 1, tradegateway::BookOrder::Filled); }, holder,
       AccountService::kDemoPassword, 3, nullptr},
      {"a buy of another fund", [&] { record("600100", 0, tradegateway::BookOrder::Filled); }, holder,
       AccountService::kDemoPassword, 3, nullptr},
      {"a wrong password", [&] { record(cashBoxFund, 0, tradegateway::BookOrder::Resting); }, holder, "not-it", 1,
       nullptr},
      {"the subscription", [] {}, holder, AccountService::kDemoPassword, 0, "10"},
      {"again", [] {}, holder, AccountService::kDemoPassword, 2, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.arrange();
    const auto [status, reply] = gift(step.password, "88888888", step.shareholder);
    EXPECT_EQ(status, step.status);
    EXPECT_EQ(reply["Code"].intValue(), step.status);
    if (step.coins) EXPECT_EQ(reply["BizData"]["CoinQuantity"].stringValue(), step.coins);
    else EXPECT_FALSE(reply.hasKey("BizData"));
  }
  EXPECT_DOUBLE_EQ(peers.accounts().coins(AccountService::kDemoName), before + 10) << "granted once, the service's amount";
  peers.stop();
}

// The profit forecasts of each period list every A share once, page after page by the next page
// each names, with movements up and down over the period.
TEST(LocalPeersTest, TheForecastsOfEachPeriodListEveryShareAcrossTheirPages) {
  auto exchange = std::make_shared<const SimExchange>();
  std::set<std::string> shares;
  for (const auto& security : exchange->securities())
    if (security.kind == kSimStock && !security.plate.empty()) shares.insert(security.code);
  ASSERT_GT(shares.size(), 20u) << "the forecasts take more than one page";
  const auto docs = LocalWebSite("", exchange).standardJson();
  for (int period = 1; period <= 6; ++period) {
    SCOPED_TRACE(period);
    std::set<std::string> listed;
    bool up = false, down = false;
    std::string path = "/wap/data/ipad/stock/list/" + std::to_string(period) + "/0.json";
    for (int pages = 0; !path.empty() && pages < 10; ++pages) {
      const auto doc = docs.find(path);
      ASSERT_NE(doc, docs.end()) << path;
      EXPECT_EQ(doc->second.stringFor("forecastcount"), "机构数");
      const fnd::Value& rows = doc->second["stockList"];
      for (size_t i = 0; i < rows.count(); ++i) {
        EXPECT_TRUE(listed.insert(rows.at(i).stringFor("stockcode")).second) << rows.at(i).stringFor("stockcode");
        const double moved = std::stod(rows.at(i).stringFor("stockbd"));
        up = up || moved > 0;
        down = down || moved < 0;
      }
      path = doc->second.stringFor("nextPage");
    }
    EXPECT_EQ(listed, shares);
    EXPECT_TRUE(up && down);
  }
}

// The market tab's menu on the web site holds every market page of the menu the program ships
// (by id, title and address, in the shipped order within each tab): a page left out of the served
// menu is a page no person reaches in a local run.
TEST(LocalPeersTest, TheServedMarketMenuHoldsEveryShippedMarketPage) {
  const auto path = test::sourceFolderOf(__FILE__) / ".." / ".." / "Config" / "sc830.json";
  std::ifstream file(path);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const fnd::Value shipped = fnd::json::parse(text)["data"]["indexdb"];
  ASSERT_GT(shipped.count(), 0u) << path;
  const auto docs = LocalWebSite("", nullptr).standardJson();
  const auto served = docs.find("/wap/data/mobileconfig/yTaiSc.json");
  ASSERT_NE(served, docs.end());
  const fnd::Value tabs = served->second["data"]["indexdb"];
  auto pagesOf = [](const fnd::Value& tab) {
    std::vector<std::string> pages;
    const fnd::Value subnames = tab["subnames"];
    for (size_t i = 0; i < subnames.count(); ++i)
      if (subnames.at(i).intFor("type") == 7)
        pages.push_back(std::to_string(subnames.at(i).intFor("id")) + " " + subnames.at(i).stringFor("name") + " " +
                        subnames.at(i).stringFor("urlPath"));
    return pages;
  };
  for (size_t i = 0; i < shipped.count(); ++i) {
    SCOPED_TRACE(shipped.at(i).stringFor("fname"));
    std::optional<fnd::Value> match;
    for (size_t j = 0; j < tabs.count() && !match; ++j)
      if (tabs.at(j).intFor("id") == shipped.at(i).intFor("id")) match = tabs.at(j);
    ASSERT_TRUE(match);
    EXPECT_EQ(pagesOf(*match), pagesOf(shipped.at(i)));
  }
}

}  // namespace LocalPeers_test
}  // namespace quillon::peers
