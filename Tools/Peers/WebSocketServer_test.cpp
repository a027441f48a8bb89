// The loopback push service: upgrade checks (query keys, signed day-long token, refusals),
// recorded commands with their answers, pings, and closing on demand.
#include "WebSocketServer.h"

#include <gtest/gtest.h>

#include <cmath>

#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include "Foundation/Clock.h"
#include "Foundation/Json.h"

namespace quillon::peers {
namespace WebSocketServer_test {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// A blocking client for the tests.
struct Client {
  net::io_context ioc;
  websocket::stream<tcp::socket> ws{ioc};

  // The upgrade's HTTP status (101 when accepted). The asynchronous handshake is used because it
  // also hands back a refusal's response.
  int open(uint16_t port, const std::string& target) {
    ws.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    websocket::response_type res;
    ws.async_handshake(res, "127.0.0.1", target, [](beast::error_code) {});
    ioc.run();
    ioc.restart();
    return static_cast<int>(res.result_int());
  }
  std::string read() {
    beast::flat_buffer buffer;
    ws.read(buffer);
    return beast::buffers_to_string(buffer.data());
  }
};

class WebSocketServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.setTokenSecret("0123456789abcdef0123456789abcdef", "Tk3yAbc12345", "k1test00");
    ASSERT_TRUE(server_.start());
  }

  std::string target(const std::string& token, const std::string& skip = "") const {
    std::string t = "/ws?";
    for (std::string key : {"token", "username", "firstchannelid", "platform", "appversion", "deviceid",
                            "latestchannelid"}) {
      if (key == skip) continue;
      t += key + "=" + (key == "token" ? token : "v") + "&";
    }
    t.pop_back();
    return t;
  }

  int64_t inSeconds(double s) const { return std::llround(fnd::Clock::wall() + s); }

  WebSocketServer server_;
};

TEST_F(WebSocketServerTest, UpgradeNeedsEveryKeyAndAFreshSignedToken) {
  std::string good = server_.signToken(inSeconds(86000));
  std::string forged = good;
  forged.back() = forged.back() == '0' ? '1' : '0';
  struct Case {
    const char* name;
    std::string target;
    int status;
  };
  const Case cases[] = {
      {"good", target(good), 101},
      {"missing key", target(good, "latestchannelid"), 400},
      {"forged signature", target(forged), 401},
      {"expired", target(server_.signToken(inSeconds(-1))), 401},
      {"more than a day ahead", target(server_.signToken(inSeconds(2 * 86400))), 401},
      {"no token at all", target(""), 401},
      {"other path", "/push?" + target(good).substr(4), 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Client client;
    EXPECT_EQ(client.open(server_.port(), c.target), c.status);
  }
  auto hs = server_.handshakes();
  ASSERT_EQ(hs.size(), std::size(cases));
  EXPECT_EQ(hs[0].query.at("username"), "v");
  EXPECT_EQ(server_.acceptedCount(), 1u);

  // The renewal path: every upgrade refused while switched on.
  server_.setRefuseAll(true);
  Client refused;
  EXPECT_EQ(refused.open(server_.port(), target(good)), 401);
}

TEST_F(WebSocketServerTest, RecordsCommandsAnswersThemAndClosesOnDemand) {
  server_.setAnswerer("/msg/get", [](const WebSocketServer::Command& c) {
    return std::vector<std::string>{WebSocketServer::envelope(c.qid(), 0, fnd::Value::dictionary({{"Id", 4}})),
                                    WebSocketServer::envelope(c.qid(), 0, "second")};
  });
  Client client;
  ASSERT_EQ(client.open(server_.port(), target(server_.signToken(inSeconds(100)))), 101);
  client.ws.write(net::buffer(std::string("/cancel?qid=A")));  // recorded, not answered
  client.ws.write(net::buffer(std::string("/msg/get?qid=Red%20Point&sub=1")));
  fnd::Value first = fnd::json::parse(client.read());
  EXPECT_EQ(first["Qid"].str(), "Red Point");
  EXPECT_EQ(first["Data"]["Id"].intValue(), 4);
  EXPECT_EQ(fnd::json::parse(client.read())["Data"].str(), "second");

  auto commands = server_.commands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].path, "/cancel");
  EXPECT_EQ(commands[1].query.at("sub"), "1");
  EXPECT_EQ(commands[1].connection, 1u);

  // A ping is answered (the pong arrives while reading) and recorded.
  bool ponged = false;
  client.ws.control_callback([&](websocket::frame_type kind, beast::string_view) {
    ponged |= kind == websocket::frame_type::pong;
  });
  client.ws.ping(websocket::ping_data("hehe"));
  // Once the server has seen the ping its pong is on the way, ahead of anything pushed later.
  ASSERT_TRUE(server_.waitForPings(1, 60));
  server_.pushToAll("after ping");
  EXPECT_EQ(client.read(), "after ping");
  EXPECT_TRUE(ponged);
  EXPECT_EQ(server_.pings(), std::vector<std::string>{"hehe"});

  EXPECT_EQ(server_.openCount(), 1u);
  server_.closeConnections(4001, "bye");
  beast::flat_buffer buffer;
  beast::error_code ec;
  client.ws.read(buffer, ec);
  EXPECT_EQ(ec, websocket::error::closed);
  EXPECT_EQ(client.ws.reason().code, 4001);
  EXPECT_EQ(server_.openCount(), 0u);
}

}  // namespace WebSocketServer_test
}  // namespace quillon::peers
