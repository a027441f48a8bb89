// The account service's recharge order for the Alipay client (2972/136): the amount is plain
// decimal digits of at most two places, so no exponent, sign, space or trailing text becomes a
// recharge of another amount.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "AccountCrypto.h"
#include "AccountService.h"
#include "DLCommonFunc.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"

namespace quillon::peers {
namespace AccountServiceRecharge_test {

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

class AccountServiceRecharge : public ::testing::Test {
 protected:
  void SetUp() override {
    service.addDemoAccount();
    service.install(peer);
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(client.connect(server.port()));
  }
  // The reply body of a recharge order of `amount` yuan by the demonstration account, as text.
  std::string rechargeOrder(const std::string& amount) {
    const fnd::Bytes data = SubInterfaceFieldWriter()
                                .str(AccountService::kDemoName)
                                .blk(sealed(AccountService::kDemoPassword))
                                .str("lottery")
                                .str(amount)
                                .take();
    fnd::Bytes body;
    yrk::DLCommonFunc::writeByte(body, 2);
    yrk::DLCommonFunc::writeShort(body, 136);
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

  AccountService service{AccountService::Options{}};
  MarketServer server;
  SubInterfacePeer peer{server};
  LoopbackClient client;
  fnd::Bytes pending;
};

TEST_F(AccountServiceRecharge, AnAmountThatIsNoPlainDecimalIsRefused) {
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

}  // namespace AccountServiceRecharge_test
}  // namespace quillon::peers
