// The trade tab's loopback services: where they listen, the two dispatch servers of 回环证券,
// and what the binding pages refuse. (The program's side of each, with its sealed keys, is
// tested with the trade pages.)
#include "TradePeers.h"

#include <gtest/gtest.h>

#include <string>

#include "Foundation/Json.h"
#include "HttpServer.h"
#include "PeerCrypto.h"
#include "SimExchange.h"
#include "TradeGateway.h"

namespace quillon::peers {
namespace TradePeers_test {

// One request on a new connection: the status and the body.
std::pair<int, std::string> http(uint16_t port, const std::string& method, const std::string& path,
                                 const std::string& headers = "", const std::string& body = "") {
  LoopbackClient client;
  if (!client.connect(port)) return {0, ""};
  client.send(method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers +
              "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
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

TEST(TradePeersTest, ServicesListenFromTheBasePortAndTheBrokersPointAtThem) {
  TradePeers peers;
  ASSERT_TRUE(peers.start(0, nullptr, nullptr));
  const uint16_t ports[] = {peers.port(), peers.gateway().analysisPort(), peers.dispatch().port(),
                            peers.downDispatch().port(), peers.webPort()};
  for (uint16_t p : ports) EXPECT_NE(p, 0);

  // 回环证券 names its two dispatch servers (the good one on the device's operator), the
  // concentrated broker its own trade port of the gateway.
  bool sawDispatch = false, sawConcentrated = false;
  for (const TradeBroker& b : peers.brokers()) {
    SCOPED_TRACE(b.wireName);
    if (b.wireName == "回环证券") {
      ASSERT_EQ(b.addresses.size(), 2u);
      EXPECT_EQ(static_cast<uint16_t>(b.addresses[0].port), peers.dispatch().port());
      EXPECT_EQ(b.addresses[0].ipType, TradePeers::kDeviceOperator);
      EXPECT_EQ(static_cast<uint16_t>(b.addresses[1].port), peers.downDispatch().port());
      for (const auto& a : b.addresses) EXPECT_EQ(a.addressType, 2);
      sawDispatch = true;
    }
    if (b.wireName == "回环集中证券") {
      ASSERT_EQ(b.addresses.size(), 1u);
      EXPECT_EQ(static_cast<uint16_t>(b.addresses[0].port), peers.gateway().brokerPort("回环集中证券"));
      EXPECT_NE(peers.gateway().brokerPort("回环集中证券"), peers.port());
      EXPECT_EQ(b.addresses[0].addressType, 1);
      sawConcentrated = true;
    }
  }
  EXPECT_TRUE(sawDispatch && sawConcentrated);
  EXPECT_EQ(peers.dispatch().answer().tradeServers, std::vector<std::string>{"127.0.0.1:" + std::to_string(peers.port())});
  EXPECT_EQ(peers.downDispatch().fault(), DispatchServer::Fault::Down);
  peers.stop();
}

TEST(TradePeersTest, TheBindingPagesRefuseWhatTheyCannotCheck) {
  TradePeers peers;
  ASSERT_TRUE(peers.start(0, nullptr, nullptr));
  const uint16_t web = peers.webPort();
  const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
  const std::string basic =
      "Authorization: Basic " + crypto::base64(crypto::bytesOf(TradePeers::kClientCredential)) + "\r\n";

  EXPECT_EQ(http(web, "POST", TradePeers::kBindPath, form, "account_content=hsy8001").first, 401);
  auto [status, body] = http(web, "POST", TradePeers::kBindPath, form + basic,
                             "sendercomp_id=" + std::string(TradePeers::kSenderCompId) + "&secret_key_info=AAAA");
  EXPECT_EQ(status, 200);
  EXPECT_EQ(fnd::json::parse(body).stringFor("error_info"), "密钥信息无效");
  EXPECT_EQ(fnd::json::parse(http(web, "POST", TradePeers::kBindPath, form + basic, "sendercomp_id=1").second)
                .stringFor("error_info"),
            "发送方编号错误");
  EXPECT_EQ(peers.hsyLogins(), 0u);
  EXPECT_EQ(peers.hsyRefusals(), 2u);

  // The phone binding answers sealed, like its record; one it cannot open is refused.
  auto [bound, sealed] = http(web, "GET", std::string(TradePeers::kActivityPath) + "?op=BindingMobile&key=garbage");
  EXPECT_EQ(bound, 200);
  EXPECT_FALSE(sealed.empty());
  EXPECT_EQ(sealed.find("Status"), std::string::npos);
  EXPECT_TRUE(peers.bindings().empty());

  EXPECT_EQ(http(web, "GET", "/broker/hall.html").first, 200);
  EXPECT_EQ(http(web, "GET", "/broker/nothing.html").first, 404);
  peers.stop();
}

// quillon-trade-gateway run alone quotes and takes orders on the codes of the exchange the
// launcher serves, Shanghai and Shenzhen alike, with the exchange's names and prices; a code
// the exchange does not list stays unknown.
TEST(TradePeersTest, AGatewayRunAloneTradesOnTheExchange) {
  tradegateway::TradeGateway gateway;
  const auto exchange = std::make_shared<SimExchange>();
  TradePeers::tradeOnExchange(gateway, exchange);
  ASSERT_TRUE(gateway.start(0, 0));
  const tradegateway::GatewayAccount account = gateway.model().accounts.at(0);
  auto holderOf = [&](const std::string& market) {
    for (const auto& s : account.shareholders)
      if (s.market == market) return s.account;
    return std::string();
  };
  for (const char* code : {"600000", "000001", "600100"}) {
    SCOPED_TRACE(code);
    const std::string market = code[0] == '6' ? "SH" : "SZ";
    const SimSecurity* security = exchange->security(market + code);
    ASSERT_NE(security, nullptr);
    const auto quote = gateway.book().answer(11102, {{"1003", "0"}, {"1036", code}}, account);
    ASSERT_FALSE(tradegateway::valueOf(quote, "21009")) << *tradegateway::valueOf(quote, "21009");
    EXPECT_EQ(tradegateway::valueOf(quote, "1037").value_or(""), security->name);
    const std::string last = tradegateway::valueOf(quote, "1181").value_or("");
    EXPECT_NE(last, "");
    const auto order = gateway.book().answer(
        11116,
        {{"1026", "0"}, {"1019", holderOf(code[0] == '6' ? "3" : "2")}, {"1036", code}, {"1041", last},
         {"1040", "100"}, {"1515", "0"}},
        account);
    EXPECT_FALSE(tradegateway::valueOf(order, "21009")) << *tradegateway::valueOf(order, "21009");
    EXPECT_NE(tradegateway::valueOf(order, "1042").value_or(""), "");
  }
  const auto unknown = gateway.book().answer(11102, {{"1003", "0"}, {"1036", "600999"}}, account);
  EXPECT_EQ(tradegateway::valueOf(unknown, "21009").value_or(""), "证券代码不存在");
  gateway.stop();
}

}  // namespace TradePeers_test
}  // namespace quillon::peers
