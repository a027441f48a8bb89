// The lottery account items act for the user logged in on the connection, never for a user the
// request names: a second device with a key of its own and a login of its own is refused every
// item of the first user's account (its token, balance, movements, tickets, payout binding, real
// name and password tries), while the first user's device is answered; a device's key acts for
// the login that made it; buy tokens are unguessable and pay only for their own user.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AccountCrypto.h"
#include "AccountService.h"
#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "MarketServer.h"
#include "PeerCrypto.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerLogins_test {

constexpr int64_t kJan1Noon = 1735689600 + 12 * 3600;  // 2025-01-01 12:00 UTC
constexpr double kStartCash = 200;

// RSA PKCS #1 v1.5 of `text` under a public key (taken and freed); empty without a key.
fnd::Bytes seal(EVP_PKEY* key, const std::string& text) {
  EVP_PKEY_CTX* ctx = key ? EVP_PKEY_CTX_new(key, nullptr) : nullptr;
  fnd::Bytes out;
  size_t size = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  if (ctx && EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
      EVP_PKEY_encrypt(ctx, nullptr, &size, in, text.size()) == 1) {
    out.resize(size);
    if (EVP_PKEY_encrypt(ctx, out.data(), &size, in, text.size()) == 1) out.resize(size);
    else out.clear();
  }
  EVP_PKEY_CTX_free(ctx);
  EVP_PKEY_free(key);
  return out;
}

// The user service's password form: the MD5 digest, sealed under the service's key.
fnd::Bytes sealedPassword(const std::string& password) {
  const std::string pem = RsaKeyPair::fromPrivateKeyPem(AccountService::testPrivateKeyPem())->publicKeyPem();
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  return seal(key, accountcrypto::md5Hex(password));
}

// A session key sealed under the lottery server's key (Base64 of its DER SubjectPublicKeyInfo).
fnd::Bytes sealedSessionKey(const std::string& derBase64, const std::string& key) {
  const fnd::Bytes der = accountcrypto::fromBase64(derBase64).value_or(fnd::Bytes());
  const unsigned char* p = der.data();
  return seal(d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size())), key);
}

// The plain text of AES-128-ECB/PKCS #7 cipher text; empty when it does not open.
std::string aesOpen(const fnd::Bytes& cipher, const fnd::Bytes& key) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  std::string out(cipher.size() + 16, '\0');
  int n = 0, last = 0;
  const bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr) == 1 &&
                  EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n, cipher.data(),
                                    static_cast<int>(cipher.size())) == 1 &&
                  EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &last) == 1;
  EVP_CIPHER_CTX_free(ctx);
  out.resize(ok ? static_cast<size_t>(n + last) : 0);
  return out;
}

// What a reply item said: its header's "error" and "msg", and its data (opened).
struct Reply {
  std::string error, msg;
  fnd::Value data;
};

// A phone of its own: one market connection, the device's channel number and session key.
class Device {
 public:
  Device(uint16_t port, std::string channel) : channel_(std::move(channel)) { connected_ = connection_.connect(port); }
  bool connected() const { return connected_; }
  // A new connection of the same device (its key kept), on which nobody has logged in.
  bool reconnect(uint16_t port) {
    connection_.close();
    pending_.clear();
    return connected_ = connection_.connect(port);
  }

  // Logs in through the user service's lottery account query; the lottery user id it names.
  std::string logIn(const std::string& name, const std::string& password) {
    const fnd::Bytes data = SubInterfaceFieldWriter().str(name).blk(sealedPassword(password)).take();
    fnd::Bytes body = SubInterfaceFieldWriter().i8(2).i16(141).i16(0).i16(static_cast<int16_t>(data.size())).take();
    body.insert(body.end(), data.begin(), data.end());
    SubInterfaceFieldReader r(exchange(2972, body));
    r.i8();
    r.i16();
    r.i16();
    r.i16();
    if (r.i8() != 0) return "";
    return std::to_string(r.i32());
  }
  // A new session key, registered under the server's key.
  bool registerKey(const LotteryServer& lottery) {
    key_ = crypto::hex(crypto::randomBytes(16));
    const fnd::Value item = fnd::Value::dictionary(
        {{"header", fnd::Value::dictionary({{"service", "300"}, {"channelNum", channel_}})},
         {"data", fnd::Value::dictionary({{"type", 110},
                                          {"version", lottery.keyVersion()},
                                          {"key", crypto::base64(sealedSessionKey(lottery.publicKeyDerBase64(), key_))}})}});
    version_ = lottery.keyVersion();
    return items(item).error == "0";
  }
  // A protected 207 item under the device's key.
  Reply ask(const fnd::Value& data) {
    const std::string plain = fnd::json::write(data);
    const fnd::Bytes aes = crypto::md5(crypto::bytesOf(key_));
    const fnd::Value item = fnd::Value::dictionary(
        {{"header", fnd::Value::dictionary(
                        {{"service", "207"}, {"channelNum", channel_}, {"isSecret", "1"}, {"version", version_}})},
         {"data", crypto::base64(crypto::aes128Ecb(crypto::bytesOf(plain), aes))}});
    Reply reply = items(item);
    if (reply.data.isString())
      reply.data = fnd::json::parse(aesOpen(accountcrypto::fromBase64(reply.data.str()).value_or(fnd::Bytes()), aes));
    return reply;
  }

 private:
  Reply items(const fnd::Value& item) {
    const std::string text = fnd::json::write(fnd::Value::array({item}));
    // The result tag, then the JSON text.
    fnd::Bytes body(text.size() + 1, 2);
    std::copy(text.begin(), text.end(), body.begin() + 1);
    const fnd::Bytes answer = exchange(3004, body);
    const fnd::Value list = answer.size() > 1 ? fnd::json::parse(std::string(answer.begin() + 1, answer.end())) : fnd::Value();
    const fnd::Value first = list.isArray() && list.count() > 0 ? list[int64_t{0}] : fnd::Value();
    return Reply{first["header"]["error"].stringValue(), first["header"]["msg"].stringValue(), first["data"]};
  }
  fnd::Bytes exchange(int16_t type, const fnd::Bytes& body) {
    if (!connection_.send(frameMarketPacket(++tag_, type, 0, body))) return {};
    for (;;) {
      fnd::Bytes copy = pending_;
      auto packets = cutMarketPackets(copy);
      if (packets && !packets->empty()) {
        pending_ = copy;
        return packets->front().body;
      }
      const fnd::Bytes more = connection_.receiveSome(30);
      if (more.empty()) return {};
      pending_.insert(pending_.end(), more.begin(), more.end());
    }
  }

  LoopbackClient connection_;
  bool connected_ = false;
  std::string channel_, key_, version_;
  fnd::Bytes pending_;
  uint8_t tag_ = 0;
};

// The market server with the user service and the lottery server, wired as the launcher wires
// them: a lottery account opens when the user service binds it, and the lottery asks the user
// service who is logged in on a connection.
class LotteryLogins : public ::testing::Test {
 protected:
  void SetUp() override {
    accounts.addDemoAccount();
    accounts.install(peer);
    accounts.setLotteryBound([this](const AccountRecord& account) {
      if (!book().hasAccount(account.lotteryId)) book().openAccount(account.lotteryId, account.name, kStartCash, 0);
    });
    lottery.install(json);
    lottery.setLogins([this](uint64_t connection) { return accounts.lotteryUserOn(connection); });
    book().setPasswordCheck(
        [this](const std::string& name, const std::string& password) { return accounts.checkPassword(name, password); });
    ASSERT_TRUE(market.start());
  }
  LotteryAccountBook& book() { return lottery.accounts(); }
  // A device of its own, logged in as `name` (none: nobody) with its key registered; the lottery
  // user id in `userId`.
  std::unique_ptr<Device> device(const std::string& channel, const std::string& name, std::string* userId = nullptr) {
    auto d = std::make_unique<Device>(market.port(), channel);
    EXPECT_TRUE(d->connected());
    if (!name.empty()) {
      const std::string id = d->logIn(name, AccountService::kDemoPassword);
      EXPECT_FALSE(id.empty()) << name;
      if (userId) *userId = id;
    }
    EXPECT_TRUE(d->registerKey(lottery));
    return d;
  }
  // A paid 3D order of one note, with a token of `tokenUser`, for the account `forUser`.
  LotteryAccountBook::Answer order(const std::string& forUser, const fnd::Value& token) {
    return book().order(204, fnd::Value::dictionary({{"type", int64_t{1102}},
                                                     {"gameTypeId", int64_t{1}},
                                                     {"lotteryUserId", forUser},
                                                     {"buytoken", token},
                                                     {"gameId", lottery.openIssue(1)},
                                                     {"isUserCoin", false},
                                                     {"multiple", 1},
                                                     {"followCount", 1},
                                                     {"quantity", 1},
                                                     {"totalAmount", 2},
                                                     {"betOrderNumbers", "123"}}));
  }

  AccountService accounts{AccountService::Options{}};
  LotteryServer lottery{LotteryServer::Options{[] { return kJan1Noon; }, "20261228"}};
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
};

TEST_F(LotteryLogins, AnotherDeviceIsRefusedEveryItemOfTheUsersAccount) {
  std::string a, b;
  auto mine = device("1000000000000000001", AccountService::kDemoName, &a);
  auto other = device("1000000000000000002", AccountService::kSecondDemoName, &b);
  auto nobody = device("1000000000000000003", "");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  ASSERT_NE(a, b);
  ASSERT_EQ(order(a, mine->ask(fnd::Value::dictionary({{"type", "114"}, {"userid", a}})).data["buytoken"]).error, "0");

  auto namingA = [&](fnd::Value data) {
    data.set("userid", a);
    return data;
  };
  const fnd::Value items[] = {
      fnd::Value::dictionary({{"type", "114"}}),
      fnd::Value::dictionary({{"type", "1114"}}),
      fnd::Value::dictionary({{"type", "100"}}),
      fnd::Value::dictionary({{"type", "101"}, {"datatype", "1"}, {"pageNumber", "1"}, {"pageSize", "20"}}),
      fnd::Value::dictionary({{"type", "112"}, {"recordtype", "0"}, {"pageNumber", "1"}, {"pageSize", "20"}}),
      fnd::Value::dictionary({{"type", "123"}, {"code", "2"}, {"account", "thief@example.com"}}),
      fnd::Value::dictionary({{"type", "122"}, {"code", "0"}}),
      fnd::Value::dictionary({{"type", "136"}, {"actualName", "张三"}, {"idCard", "11010519491231002X"}}),
  };
  for (const fnd::Value& item : items) {
    const Reply refused = other->ask(namingA(item));
    EXPECT_EQ(refused.error, "4") << fnd::json::write(item);
    EXPECT_EQ(refused.msg, "彩票账户与登录用户不符") << fnd::json::write(item);
    EXPECT_TRUE(refused.data["buytoken"].isNil() && refused.data["UserId"].isNil() && refused.data["list"].isNil())
        << fnd::json::write(refused.data);
    const Reply unknown = nobody->ask(namingA(item));
    EXPECT_EQ(unknown.error, "4") << fnd::json::write(item);
    EXPECT_EQ(unknown.msg, "彩票账户不存在") << fnd::json::write(item);
  }
  // Five wrong payment passwords naming A lock nothing of A's.
  for (int i = 0; i < LotteryAccountBook::kMaxPasswordFailures + 1; ++i)
    EXPECT_EQ(other->ask(namingA(fnd::Value::dictionary({{"type", "127"}, {"pwd", "wrong"}}))).error, "4");

  // A's own device is answered, and finds its account as it was.
  const Reply account = mine->ask(namingA(fnd::Value::dictionary({{"type", "100"}})));
  ASSERT_EQ(account.error, "0") << account.msg;
  EXPECT_EQ(account.data["UserId"].str(), a);
  EXPECT_DOUBLE_EQ(account.data["RealAmt"].doubleValue(), kStartCash - 2);
  EXPECT_EQ(account.data["IsIDCardBound"].intValue(), 0);
  EXPECT_EQ(mine->ask(namingA(fnd::Value::dictionary({{"type", "122"}, {"code", "0"}}))).data.count(), 0u);
  const Reply tickets = mine->ask(namingA(fnd::Value::dictionary({{"type", "112"}, {"recordtype", "0"}})));
  EXPECT_EQ(tickets.data["total"].intValue(), 1);
  EXPECT_EQ(mine->ask(namingA(fnd::Value::dictionary({{"type", "127"}, {"pwd", AccountService::kDemoPassword}}))).error,
            "0")
      << "the other device's tries did not count";
  // And the other device, naming nobody or itself, is answered for its own account.
  const Reply own = other->ask(fnd::Value::dictionary({{"type", "100"}}));
  EXPECT_EQ(own.error, "0");
  EXPECT_EQ(own.data["UserId"].str(), b);
  EXPECT_EQ(other->ask(fnd::Value::dictionary({{"type", "112"}, {"userid", b}})).data["total"].intValue(), 0);
}

TEST_F(LotteryLogins, ADevicesKeyActsForTheLoginThatMadeIt) {
  // Registered before any login: the key takes the first login it is used under.
  auto d = std::make_unique<Device>(market.port(), "1000000000000000009");
  ASSERT_TRUE(d->registerKey(lottery));
  EXPECT_EQ(d->ask(fnd::Value::dictionary({{"type", "100"}})).msg, "彩票账户不存在");
  const std::string a = d->logIn(AccountService::kDemoName, AccountService::kDemoPassword);
  EXPECT_EQ(d->ask(fnd::Value::dictionary({{"type", "100"}})).data["UserId"].str(), a);
  // Another user logs in on the same device: the key was the first user's, so it must be made anew.
  const std::string b = d->logIn(AccountService::kSecondDemoName, AccountService::kDemoPassword);
  EXPECT_EQ(d->ask(fnd::Value::dictionary({{"type", "100"}})).error, "8");
  ASSERT_TRUE(d->registerKey(lottery));
  EXPECT_EQ(d->ask(fnd::Value::dictionary({{"type", "100"}})).data["UserId"].str(), b);
  // A key made under a login acts for it on the device's next connection too, before any login.
  ASSERT_TRUE(d->reconnect(market.port()));
  EXPECT_EQ(d->ask(fnd::Value::dictionary({{"type", "100"}})).data["UserId"].str(), b);
}

TEST_F(LotteryLogins, BuyTokensAreUnguessableAndPayOnlyTheirOwnUsersOrders) {
  std::string a, b;
  auto mine = device("1000000000000000001", AccountService::kDemoName, &a);
  auto other = device("1000000000000000002", AccountService::kSecondDemoName, &b);
  std::set<std::string> seen;
  // A random token holds the user's short id now and then by chance; one that carries its user
  // holds it every time.
  int carrying = 0;
  for (int i = 0; i < 4; ++i) {
    const std::string token = mine->ask(fnd::Value::dictionary({{"type", "114"}})).data["buytoken"].stringValue();
    EXPECT_EQ(token.size(), 32u) << token;
    if (token.find(a) != std::string::npos) ++carrying;
    EXPECT_TRUE(seen.insert(token).second) << token;
  }
  EXPECT_LT(carrying, 4) << "the token does not carry its user " << a;
  const fnd::Value tokenOfA = mine->ask(fnd::Value::dictionary({{"type", "114"}})).data["buytoken"];
  EXPECT_EQ(order(b, tokenOfA).error, "2") << "A's token pays nothing of B's";
  EXPECT_EQ(order(a, tokenOfA).error, "0") << "and still pays A's";
  EXPECT_EQ(order(a, tokenOfA).error, "2") << "once";
  EXPECT_DOUBLE_EQ(book().cash(a), kStartCash - 2);
  EXPECT_DOUBLE_EQ(book().cash(b), kStartCash);
  EXPECT_TRUE(book().tickets(b).empty());
}

// Two users' devices at once, each taking tokens and paying with them while the other device asks
// for the first user's tokens: each pays its own orders only, every token differs.
TEST_F(LotteryLogins, TwoDevicesAtOnceEachPayOnlyTheirOwn) {
  std::string a, b;
  auto mine = device("1000000000000000001", AccountService::kDemoName, &a);
  auto other = device("1000000000000000002", AccountService::kSecondDemoName, &b);
  constexpr int kOrders = 20;
  std::mutex tokensMutex;
  std::set<std::string> tokens;
  std::atomic<int> stolen{0};
  auto payLoop = [&](Device& d, const std::string& user, const std::string& victim) {
    for (int i = 0; i < kOrders; ++i) {
      const fnd::Value token = d.ask(fnd::Value::dictionary({{"type", "114"}, {"userid", user}})).data["buytoken"];
      {
        std::lock_guard lock(tokensMutex);
        tokens.insert(token.stringValue());
      }
      EXPECT_EQ(order(user, token).error, "0");
      const Reply theirs = d.ask(fnd::Value::dictionary({{"type", "114"}, {"userid", victim}}));
      if (theirs.error == "0" || !theirs.data["buytoken"].isNil()) ++stolen;
    }
  };
  std::thread first([&] { payLoop(*mine, a, b); });
  std::thread second([&] { payLoop(*other, b, a); });
  first.join();
  second.join();
  EXPECT_EQ(stolen.load(), 0);
  EXPECT_EQ(tokens.size(), static_cast<size_t>(2 * kOrders));
  EXPECT_DOUBLE_EQ(book().cash(a), kStartCash - 2 * kOrders);
  EXPECT_DOUBLE_EQ(book().cash(b), kStartCash - 2 * kOrders);
  EXPECT_EQ(book().tickets(a).size(), static_cast<size_t>(kOrders));
  EXPECT_EQ(book().tickets(b).size(), static_cast<size_t>(kOrders));
}

}  // namespace LotteryServerLogins_test
}  // namespace quillon::peers
