// Phone registration (13028) over the wire: the phone becomes the broker's whose trade server the
// client called, and no other broker's communication password for it changes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TradeGateway.h"
#include "TradeWire.h"

namespace quillon::tradegateway {
namespace TradeGatewayRegistration_test {

constexpr char kFirst[] = "回环证券";
constexpr char kConcentrated[] = "回环集中证券";
constexpr char kAffiliated[] = "衡远证券回环";

// One connection to a gateway port, asking one packet at a time.
class Client {
 public:
  explicit Client(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval wait{10, 0};  // a blocking read's bound, should the gateway not answer
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
  }
  ~Client() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool connected() const { return connected_; }

  std::optional<Packet> ask(const Packet& request) {
    const Bytes frame = framePacket(request);
    if (::send(fd_, frame.data(), frame.size(), 0) != static_cast<ssize_t>(frame.size())) return std::nullopt;
    Bytes buffer;
    std::vector<Packet> packets;
    uint8_t chunk[4096];
    while (packets.empty()) {
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
      if (n <= 0) return std::nullopt;
      buffer.insert(buffer.end(), chunk, chunk + n);
      if (!cutPackets(buffer, packets)) return std::nullopt;
    }
    return packets.front();
  }
  // The registration of `phone`: the answer's fields.
  Fields registerPhone(const std::string& phone) {
    Packet p;
    p.type = kRaw;
    p.sequence = ++sequence_;
    const std::string body = joinFields({{"8", "YRK1.0"}, {"21004", "13028"}, {"2002", phone}});
    p.body.assign(body.begin(), body.end());
    auto answer = ask(p);
    return answer ? splitFields(std::string(answer->body.begin(), answer->body.end())) : Fields{};
  }
  // The verification of `phone` at `broker` with `password`: whether the gateway took it with
  // that very password (its challenge comes back sealed under the key the password makes).
  bool verify(const std::string& broker, const std::string& phone, const std::string& password) {
    Packet p;
    p.type = kVerify;
    p.sequence = ++sequence_;
    p.body.assign(64, 0);
    std::copy(broker.begin(), broker.end(), p.body.begin());
    std::copy(phone.begin(), phone.end(), p.body.begin() + 24);
    const Bytes block(16, 0x5a);
    std::copy(block.begin(), block.end(), p.body.begin() + 44);
    auto answer = ask(p);
    if (!answer || answer->body.size() < 33 || answer->body[0] != 1) return false;
    const Bytes challenge(answer->body.begin() + 1, answer->body.begin() + 17);
    const Bytes sealed(answer->body.begin() + 17, answer->body.begin() + 33);
    Bytes material = challenge;
    material.insert(material.end(), password.begin(), password.end());
    material.insert(material.end(), block.begin(), block.end());
    return aes128(true, challenge, md5(material), nullptr) == sealed;
  }

 private:
  int fd_;
  bool connected_ = false;
  int32_t sequence_ = 0;
};

class RegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gateway.start()); }
  std::optional<std::string> phoneOf(const std::string& broker, const std::string& phone) const {
    const TradeGatewayModel model = gateway.model();
    const GatewayBroker* b = model.broker(broker);
    if (!b) return std::nullopt;
    auto it = b->phones.find(phone);
    if (it == b->phones.end()) return std::nullopt;
    return it->second;
  }
  TradeGateway gateway;
};

TEST_F(RegistrationTest, ThePhoneIsTheBrokersWhoseTradeServerWasCalled) {
  struct Case {
    const char* what;
    const char* port;          // the broker whose own port is called; "" the shared port
    const char* verifiedWith;  // a verification on the connection before ("" none)
    const char* phone;
    const char* broker;        // the broker the phone becomes registered with
  };
  const Case cases[] = {
      {"a broker's own port", kConcentrated, "", "13911110001", kConcentrated},
      {"another broker's own port", kAffiliated, "", "13911110002", kAffiliated},
      {"the shared port after a verification", "", kConcentrated, "13911110003", kConcentrated},
      {"the shared port alone", "", "", "13911110004", kFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint16_t port = *c.port ? gateway.brokerPort(c.port) : gateway.port();
    ASSERT_NE(port, 0);
    Client client(port);
    ASSERT_TRUE(client.connected());
    if (*c.verifiedWith) ASSERT_TRUE(client.verify(c.verifiedWith, "13800138000", *phoneOf(c.verifiedWith, "13800138000")));
    const Fields answer = client.registerPhone(c.phone);
    EXPECT_EQ(valueOf(answer, "21009"), std::nullopt);
    const auto issued = gateway.communicationPassword(c.phone);
    ASSERT_TRUE(issued);
    EXPECT_EQ(phoneOf(c.broker, c.phone), issued);
    for (const char* other : {kFirst, kConcentrated, kAffiliated})
      if (std::string(other) != c.broker) EXPECT_EQ(phoneOf(other, c.phone), std::nullopt) << other;
    // The broker's verification takes the issued password, on any connection.
    Client later(gateway.port());
    EXPECT_TRUE(later.verify(c.broker, c.phone, *issued));
  }
}

// A phone registered with two brokers keeps the first broker's password when the second one
// registers it anew.
TEST_F(RegistrationTest, ARegistrationLeavesTheOtherBrokersPasswordOfThePhone) {
  const auto first = phoneOf(kFirst, "13800138000");
  ASSERT_TRUE(first);
  Client concentrated(gateway.brokerPort(kConcentrated));
  ASSERT_TRUE(concentrated.connected());
  EXPECT_EQ(valueOf(concentrated.registerPhone("13800138000"), "1208"), "注册成功,通信密码已通过短信发送");
  const auto issued = gateway.communicationPassword("13800138000");
  ASSERT_TRUE(issued);
  EXPECT_EQ(phoneOf(kConcentrated, "13800138000"), issued);
  EXPECT_EQ(phoneOf(kFirst, "13800138000"), first);
  Client shared(gateway.port());
  EXPECT_TRUE(shared.verify(kFirst, "13800138000", *first));
}

}  // namespace TradeGatewayRegistration_test
}  // namespace quillon::tradegateway
