// The account service's requests on the wire: the recharge order for the Alipay client
// (2972/136), whose amount is plain decimal digits of at most two places, so that no exponent,
// sign, space or trailing text becomes a recharge of another amount; and the browser tokens
// (2972/151), each good for the time its request names beside the user's newest earlier ones.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "AccountCrypto.h"
#include "AccountService.h"
#include "DLCommonFunc.h"
#include "Foundation/Json.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"

namespace quillon::peers {
namespace AccountServiceRequests_test {

// The password sealed as the client seals it: RSA PKCS #1 v1.5 under the service's public key.
fnd::Bytes sealed(const std::string& text) {
  const std::string pem = RsaKeyPair::fromPrivateKeyPem(AccountService::testPrivateKeyPem())->publicKeyPem();
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  fnd::Bytes out;
  EVP_PKEY_CTX* ctx = key ? EVP_PKEY_CTX_new(key, nullptr) : nullptr;
  size_t size = 0;
  if (ctx && EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
      EVP_PKEY_encrypt(ctx, nullptr, &size, reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1) {
    out.resize(size);
    if (EVP_PKEY_encrypt(ctx, out.data(), &size, reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1)
      out.resize(size);
    else
      out.clear();
  }
  EVP_PKEY_CTX_free(ctx);
  EVP_PKEY_free(key);
  return out;
}

class AccountServiceRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    service.addDemoAccount();
    service.install(peer);
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(client.connect(server.port()));
  }
  // The reply body of a recharge order of `amount` yuan by the demonstration account, as text.
  std::string rechargeOrder(const std::string& amount) {
    return ask(136, SubInterfaceFieldWriter()
                        .str(AccountService::kDemoName)
                        .blk(sealed(AccountService::kDemoPassword))
                        .str("lottery")
                        .str(amount)
                        .take());
  }
  // The token a browser-token request of the demonstration account for `seconds` is answered.
  std::string browserToken(int32_t seconds) {
    const std::string reply = ask(151, SubInterfaceFieldWriter()
                                           .str(AccountService::kDemoName)
                                           .blk(sealed(AccountService::kDemoPassword))
                                           .i32(seconds)
                                           .take());
    const size_t open = reply.find('{'), close = reply.rfind('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return "";
    return fnd::json::parse(reply.substr(open, close - open + 1)).stringFor("token");
  }
  // The reply body of a 2972 request of `subtype`, as text.
  std::string ask(int16_t subtype, const fnd::Bytes& data) {
    fnd::Bytes body;
    yrk::DLCommonFunc::writeByte(body, 2);
    yrk::DLCommonFunc::writeShort(body, subtype);
    yrk::DLCommonFunc::writeShort(body, 0);
    yrk::DLCommonFunc::writeShort(body, static_cast<int16_t>(data.size()));
    yrk::DLCommonFunc::writeData(body, data);
    EXPECT_TRUE(client.send(frameMarketPacket(7, 2972, 0, body)));
    while (true) {
      fnd::Bytes copy = pending;
      auto packets = cutMarketPackets(copy);
      if (packets && !packets->empty()) {
        pending = copy;
        return std::string(packets->front().body.begin(), packets->front().body.end());
      }
      const fnd::Bytes more = client.receiveSome(5);
      if (more.empty()) return "";
      pending.insert(pending.end(), more.begin(), more.end());
    }
  }

  int64_t clock = 1710296100;
  AccountService service{[this] {
    AccountService::Options options;
    options.now = [this] { return clock; };
    return options;
  }()};
  MarketServer server;
  SubInterfacePeer peer{server};
  LoopbackClient client;
  fnd::Bytes pending;
};

TEST_F(AccountServiceRequests, AnAmountThatIsNoPlainDecimalIsRefused) {
  ASSERT_NE(rechargeOrder("100.50").find("<respCode>success</respCode>"), std::string::npos)
      << "the demonstration account orders a recharge";
  for (const std::string& amount :
       std::vector<std::string>{"1e3", "1E2", "nan", "inf", " 100", "100 ", "+100", "100abc", "0x64", "-5", "100.001",
                                "", std::string(40, '9')}) {
    const std::string reply = rechargeOrder(amount);
    EXPECT_NE(reply.find("<respDesc>充值金额无效</respDesc>"), std::string::npos) << "\"" << amount << "\": " << reply;
    EXPECT_EQ(reply.find("trade="), std::string::npos) << "\"" << amount << "\"";
  }
}

// A new token leaves the earlier ones good (a request under way with one is not refused), up to
// the newest four; each ends at the time its request named.
TEST_F(AccountServiceRequests, BrowserTokensStayGoodBesideEachOtherUntilTheirTime) {
  const std::string first = browserToken(60);
  const std::string second = browserToken(3600);
  ASSERT_FALSE(first.empty());
  ASSERT_NE(first, second);
  for (const std::string& token : {first, second}) {
    EXPECT_TRUE(service.tokenValid(AccountService::kDemoName, token)) << token;
    EXPECT_EQ(service.nameForToken(token).value_or(""), AccountService::kDemoName) << token;
  }
  EXPECT_EQ(service.token(AccountService::kDemoName).value_or(""), second) << "the newest";

  clock += 59;
  EXPECT_TRUE(service.tokenValid(AccountService::kDemoName, first));
  clock += 1;
  EXPECT_FALSE(service.tokenValid(AccountService::kDemoName, first)) << "its 60 seconds are over";
  EXPECT_FALSE(service.nameForToken(first));
  EXPECT_TRUE(service.tokenValid(AccountService::kDemoName, second));

  std::vector<std::string> later;
  for (size_t i = 0; i < AccountService::kLiveTokens; ++i) later.push_back(browserToken(3600));
  EXPECT_FALSE(service.tokenValid(AccountService::kDemoName, second)) << "four newer ones end it";
  for (const std::string& token : later) EXPECT_TRUE(service.tokenValid(AccountService::kDemoName, token)) << token;
  EXPECT_FALSE(service.tokenValid(AccountService::kDemoName, "")) << "an empty token is nobody's";
  EXPECT_FALSE(service.tokenValid("nobody", later.back()));
}

}  // namespace AccountServiceRequests_test
}  // namespace quillon::peers
