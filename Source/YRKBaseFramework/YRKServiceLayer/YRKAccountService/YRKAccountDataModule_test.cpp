// The account requests against the loopback user service: the key (fetched, pinned, renewed),
// the login and its record, the error tables, registration, password change, token, coins and
// level, and the forwarded requests; every operation answers exactly once.
#include <gtest/gtest.h>

#include "AccountServiceTestSupport.h"
#include "Foundation/Json.h"
#include "Foundation/Keychain.h"
#include "MRDCommonInterface2972Subtype.h"
#include "MRDCommonInterface3008Subtype.h"
#include "AccountCrypto.h"

namespace yrk {
namespace YRKAccountDataModule_test {

using test::AccountCall;
using test::kDemoMobile;
using test::kDemoName;
using test::kDemoPassword;
using Reader = quillon::peers::SubInterfaceFieldReader;

class AccountModuleTest : public test::AccountLoopbackTest {
 protected:
  std::string keychainItem(const std::string& item) {
    return user->keychain->string("daver.ezudorUvadu." + item, "com.yrk").value_or("");
  }
};

TEST_F(AccountModuleTest, ALoginFetchesThePinnedKeyFirstThenSendsTheDigestAndFillsTheRecord) {
  ASSERT_FALSE(module->isRSAPublicKeyAvailable());
  test::NotificationCounter logins{kUserLoginSuccessNotification};
  const AccountCall answer = login(kDemoMobile, kDemoPassword, fnd::Value::dictionary({{"ReLogin", false}}));
  ASSERT_FALSE(answer.error) << answer.message();
  EXPECT_TRUE(answer.onMain);
  EXPECT_EQ(net.peer.requests(2972, 125).size(), 1u) << "the key waits for the channel, then the login runs again";
  EXPECT_EQ(user->user->publicKeyVersion(), "1");

  // The password travels as the RSA block of its MD5 digest; the manual login's attach data.
  Reader r(lastData(2972, 130));
  EXPECT_EQ(r.str(), kDemoMobile);
  EXPECT_EQ(decrypt(r.blk()), quillon::peers::accountcrypto::md5Hex(kDemoPassword));
  EXPECT_EQ(r.i8(), 0);
  EXPECT_EQ(r.str(), "{\"keytp\":\"unknown\"}");

  // The server's user name replaces the typed one, in the record and in the keychain.
  DLUserManagement& u = *user->user;
  EXPECT_TRUE(u.isLogin());
  EXPECT_EQ(u.userName(), kDemoName);
  EXPECT_EQ(u.userPwd(), kDemoPassword);
  EXPECT_EQ(u.userMobile(), kDemoMobile);
  EXPECT_EQ(u.displayName(), "澄光演示");
  EXPECT_TRUE(u.isVip());
  EXPECT_EQ(u.vipInfo().value_or(""), "黄金会员");
  EXPECT_TRUE(u.isLevel2Power());
  EXPECT_FALSE(u.isAutoLogin());
  EXPECT_EQ(keychainItem("username"), kDemoName);
  EXPECT_EQ(keychainItem("userpwd"), kDemoPassword);
  EXPECT_EQ(logins.count(), 1);
}

TEST_F(AccountModuleTest, AnAutomaticLoginSendsNoAttachDataAndAThirtyTwoCharacterPasswordAsItIs) {
  const std::string digest = quillon::peers::accountcrypto::md5Hex(kDemoPassword);
  const AccountCall answer = login(kDemoName, digest, fnd::Value::dictionary({{"ReLogin", false}, {kUikIsAutoLogin, true}}));
  ASSERT_FALSE(answer.error) << answer.message();
  Reader r(lastData(2972, 130));
  r.str();
  EXPECT_EQ(decrypt(r.blk()), digest) << "a 32-character text counts as a digest already";
  r.i8();
  EXPECT_EQ(r.str(), "");
  EXPECT_TRUE(user->user->isAutoLogin());
}

// A password counts as a digest already by its length in characters, not in UTF-8 bytes.
TEST_F(AccountModuleTest, TheLoginTellsADigestByTheCharactersOfThePassword) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);  // the key is there now
  std::string accented, wide;
  for (int i = 0; i < 16; ++i) accented += "é";  // 16 characters in 32 bytes
  for (int i = 0; i < 32; ++i) wide += "密";     // 32 characters in 96 bytes
  struct Case {
    const char* what;
    std::string password;
    std::string sent;
  } cases[] = {{"16 characters in 32 bytes", accented, quillon::peers::accountcrypto::md5Hex(accented)},
               {"32 characters in 96 bytes", wide, wide}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    login(kDemoName, c.password);
    Reader r(lastData(2972, 130));
    r.str();
    EXPECT_EQ(decrypt(r.blk()), c.sent);
  }
}

TEST_F(AccountModuleTest, LoginFailuresAnswerOnceWithTheirCodes) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);  // the key is there now
  struct Case {
    const char* what;
    std::optional<int64_t> status;
    std::string password;
    int64_t code;
    const char* message;
    bool failedOperation;  // 1424 recorded
  };
  const Case cases[] = {
      {"wrong password", std::nullopt, "nope", 13001, "用户名或密码错误", false},
      {"status 2", 2, kDemoPassword, 13002, "服务器异常，登录失败，请稍后再试", true},
      {"an unlisted status", 9, kDemoPassword, 13002, "登录失败，请稍后再试", false},
      {"empty password", std::nullopt, "", 13098, "用户名密码不能为空", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service->forceStatus(2972, 130, c.status);
    const size_t before = operationsSeen().size();
    const AccountCall answer = login(kDemoName, c.password);
    EXPECT_EQ(answer.code(), c.code);
    EXPECT_EQ(answer.message(), c.message);
    EXPECT_TRUE(answer.onMain);
    const auto ops = operationsSeen();
    EXPECT_EQ(ops.size() > before && ops.back() == 1424, c.failedOperation);
  }
  service->forceStatus(2972, 130, std::nullopt);

  // Another kind of reply, and a transport failure (the answer's message carried on).
  net.peer.setSubtypeAnswer(2972, 130, {.data = {}, .subType = int16_t(131)});
  AccountCall other = login(kDemoName, kDemoPassword);
  EXPECT_EQ(other.code(), 13002);
  EXPECT_EQ(other.message(), "登录失败，请稍后再试");
  net.peer.setSubtypeAnswer(2972, 130, {.silent = true});
  auto pending = std::make_shared<std::atomic<int>>(0);
  DLErrorPtr timeout;
  const size_t sent = net.peer.requests(2972, 130).size();
  module->doUserLoginWithUserName(kDemoName, kDemoPassword, [pending, &timeout](const fnd::Value&, const DLErrorPtr& e) {
    timeout = e;
    ++*pending;
  });
  ASSERT_TRUE(net.peer.waitForRequests(2972, 130, sent + 1, 5));
  test::waitUntil([&] {
    net.clock->clock().advance(1);
    return pending->load() > 0;
  });
  EXPECT_EQ(pending->load(), 1);
  ASSERT_TRUE(timeout);
  EXPECT_EQ(timeout->code(), 13099);
}

TEST_F(AccountModuleTest, AKeyThatIsNotPinnedOrHasVersionZeroEndsTheLoginWithAnError) {
  // Mended: such a fetch used to leave the login without any answer.
  pins = {"c29tZSBvdGhlciBrZXk="};
  makeUser(false);
  AccountCall unpinned = login(kDemoName, kDemoPassword);
  EXPECT_EQ(unpinned.code(), 13099);
  EXPECT_EQ(unpinned.message(), "服务器异常，请稍后再试");
  EXPECT_FALSE(module->isRSAPublicKeyAvailable()) << "an unpinned key is never stored";

  // Mended: a reply without a key is asked again after 1, 2 and 4 seconds (not at once and
  // without end); then the login fails, unless a later reply brings the key.
  struct Case {
    const char* what;
    int emptyReplies;  // replies without a key before the service has one again (-1: never)
    int64_t code;
    size_t keyRequests;
  } cases[] = {{"never a key", -1, 13099, 4}, {"a key on the second ask", 1, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pins = {service->publicKeyPin()};
    makeUser(false);
    const size_t before = net.peer.requests(2972, 125).size();
    service->setAnswerKeyVersionZero(true, c.emptyReplies);
    auto answers = std::make_shared<std::vector<AccountCall>>();
    auto mutex = std::make_shared<std::mutex>();
    module->doUserLoginWithUserName(kDemoName, kDemoPassword, [answers, mutex](const fnd::Value& reply, const DLErrorPtr& error) {
      std::lock_guard lock(*mutex);
      answers->push_back({reply, error});
    });
    auto answered = [&] {
      std::lock_guard lock(*mutex);
      return !answers->empty();
    };
    // Time moves on only once the last key request has been answered and nothing else runs.
    auto keyRequests = [&] { return net.peer.requests(2972, 125).size() - before; };
    auto settled = [&](size_t asked) {
      return answered() || (keyRequests() >= asked && module->callbackCount() == 0 && fnd::DispatchQueue::allIdle());
    };
    ASSERT_TRUE(test::waitUntil([&] { return settled(1); }, 10));
    for (int k = 0; k < YRKAccountDataModule::kMaxEmptyKeyReplies && !answered(); ++k) {
      net.clock->clock().advance(YRKAccountDataModule::kEmptyKeyPause * (1 << k) + 0.05);
      ASSERT_TRUE(test::waitUntil([&] { return settled(static_cast<size_t>(k) + 2); }, 10)) << k;
    }
    test::waitUntil(answered, 10);
    ASSERT_TRUE(answered());
    EXPECT_EQ(answers->front().code(), c.code) << answers->front().message();
    EXPECT_EQ(net.peer.requests(2972, 125).size() - before, c.keyRequests);
    service->setAnswerKeyVersionZero(false);
  }
}

TEST_F(AccountModuleTest, AnOutdatedKeyIsRenewedAndTheLoginRunsAgainUntilTheRetriesRunOut) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  auto next = quillon::peers::RsaKeyPair::generate(1024);
  service->rotateKey(next);
  pins.push_back(next->publicKeyPin());
  module = nullptr;  // the module keeps its pins: make one that knows both keys, with the old key file
  const std::string oldKey = folderForModule;
  makeUser(false);
  auto oldPem = fnd::fs::readFile(fnd::fs::joinPath(oldKey, "public_keyM.pem"));
  ASSERT_TRUE(oldPem);
  ASSERT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(folderForModule, "public_keyM.pem"), *oldPem));

  const size_t keyFetches = net.peer.requests(2972, 125).size();
  AccountCall renewed = login(kDemoName, kDemoPassword);
  ASSERT_FALSE(renewed.error) << renewed.message();
  EXPECT_EQ(net.peer.requests(2972, 125).size(), keyFetches + 1);
  EXPECT_EQ(module->loginRetries(), 1);
  EXPECT_EQ(user->user->publicKeyVersion(), "2");

  // Status 3 on every answer: four counted retries, then 13099.
  service->forceStatus(2972, 130, 3);
  AccountCall exhausted = login(kDemoName, kDemoPassword);
  EXPECT_EQ(exhausted.code(), 13099);
  EXPECT_EQ(module->loginRetries(), YRKAccountDataModule::kMaxKeyRetries);
}

TEST_F(AccountModuleTest, RegistrationStoresTheNewCredentialsWithoutLoggingIn) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  AccountCall made = call([&](YRKAccountCallback done) { module->doUserRegistrationWithUserName("newbie", "s3cret!", done); });
  ASSERT_FALSE(made.error) << made.message();
  auto reply = made.reply.objectAs<MRDCommonInterface2972Subtype126>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->hvCoins(), 100);
  EXPECT_FALSE(user->user->isLogin()) << "the registration logs out whoever was logged in";
  EXPECT_EQ(user->user->userName(), "newbie");
  EXPECT_EQ(keychainItem("userpwd"), "s3cret!");
  EXPECT_TRUE(service->checkPassword("newbie", "s3cret!"));

  AccountCall taken = call([&](YRKAccountCallback done) { module->doUserRegistrationWithUserName("newbie", "x", done); });
  EXPECT_EQ(taken.code(), 12601);
  EXPECT_EQ(taken.message(), "该用户名已经存在！");
}

TEST_F(AccountModuleTest, APasswordChangeLeavesNoStaleCredentialForTheNextAutomaticLogin) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  AccountCall wrong = call([&](YRKAccountCallback done) {
    user->user->saveUserInfo(fnd::Value::dictionary({{kUikPwd, "not-it"}}));
    module->doChangeUserPwdWithNewPassword("n3w-pass", done);
  });
  EXPECT_EQ(wrong.code(), 12701);
  EXPECT_EQ(wrong.message(), "原密码错误");

  user->user->saveUserInfo(fnd::Value::dictionary({{kUikPwd, kDemoPassword}}));
  AccountCall changed = call([&](YRKAccountCallback done) { module->doChangeUserPwdWithNewPassword("n3w-pass", done); });
  ASSERT_FALSE(changed.error) << changed.message();
  EXPECT_EQ(user->user->userPwd(), "n3w-pass");
  // Mended: the keychain holds the new password too, so the next start logs in with it.
  EXPECT_EQ(keychainItem("userpwd"), "n3w-pass");
  EXPECT_TRUE(service->checkPassword(kDemoName, "n3w-pass"));
}

TEST_F(AccountModuleTest, TokenCoinsLevelAndLotteryBindingFillTheRecord) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  AccountCall token = call([&](YRKAccountCallback done) { module->doGetBrowserVerifyTokenWithCompetition(done); });
  ASSERT_FALSE(token.error) << token.message();
  EXPECT_TRUE(token.onMain);
  EXPECT_TRUE(service->tokenValid(kDemoName, user->user->browserValidToken().value_or("")));
  Reader r(lastData(2972, 151));
  EXPECT_EQ(r.str(), kDemoName);
  EXPECT_EQ(decrypt(r.blk()), kDemoPassword) << "only the login hashes the password";
  EXPECT_EQ(r.i32(), 3600);

  ASSERT_FALSE(call([&](YRKAccountCallback done) { module->doGetUserHVCoinsWithCompetition(done); }).error);
  EXPECT_DOUBLE_EQ(user->user->userHvCoin(), 1288.5);
  ASSERT_FALSE(call([&](YRKAccountCallback done) { module->doGetUserLevelAndPointWithCompetition(done); }).error);
  EXPECT_EQ(user->user->userLevel(), 3);
  EXPECT_EQ(user->user->userPoints(), 560);
  AccountCall bound =
      call([&](YRKAccountCallback done) { module->doBindLotteryAccountWithUserName(kDemoName, kDemoPassword, done); });
  ASSERT_FALSE(bound.error);
  EXPECT_TRUE(user->user->isLoginWithLotteryBinded());

  // Refusals of the same requests.
  net.peer.setSubtypeHandler(2972, 151, [](const quillon::peers::SubInterfaceRequest&) {
    return quillon::peers::SubInterfaceAnswer{
        .data = quillon::peers::SubInterfaceFieldWriter().i8(0).str("{\"token\":\"\"}").take()};
  });
  AccountCall empty = call([&](YRKAccountCallback done) { module->doGetBrowserVerifyTokenWithCompetition(done); });
  EXPECT_EQ(empty.code(), 15101);
  EXPECT_EQ(empty.message(), "服务器返回了一个空的token");
  service->forceStatus(2972, 167, 1);
  EXPECT_EQ(call([&](YRKAccountCallback done) { module->doGetUserHVCoinsWithCompetition(done); }).code(), 16701);
  service->forceStatus(2972, 141, 1);
  AccountCall refused =
      call([&](YRKAccountCallback done) { module->doBindLotteryAccountWithUserName(kDemoName, kDemoPassword, done); });
  EXPECT_EQ(refused.code(), 14102);
  EXPECT_EQ(refused.message(), "绑定失败，用户密码错误！");
}

TEST_F(AccountModuleTest, ForwardedRequestsCarryTheirFieldsAndCheckedOnesTheirResults) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  // SMS code: request tag 1, main queue; the code goes to the service's log.
  AccountCall sms = call([&](YRKAccountCallback done) { module->doGetSMSVaildCodeWithClientType(0, kDemoMobile, done); });
  EXPECT_TRUE(sms.onMain);
  ASSERT_TRUE(sms.reply.objectAs<MRDCommonInterface2972Subtype111>());
  EXPECT_EQ(sms.reply.objectAs<MRDCommonInterface2972Subtype111>()->status(), 0);
  const std::string code = service->lastSmsCode(kDemoMobile).value_or("");
  ASSERT_EQ(code.size(), 6u);
  EXPECT_EQ(logLines().back(), std::string("短信验证码 ") + kDemoMobile + ": " + code);

  // Verification: the code's leading digits as the number.
  call([&](YRKAccountCallback done) { module->doMobilePhoneVerification(kDemoMobile, "12ab", kDemoName, kDemoPassword, done); });
  EXPECT_EQ(Reader(lastData(2972, 120)).i32(), 12);

  // Reset by phone: no user name on the wire, the code as an integer.
  service->setSmsCode(kDemoMobile, "4321");
  AccountCall reset = call([&](YRKAccountCallback done) {
    module->doResetPasswordWithUserName("ignored", "reset-pw", kDemoMobile, 4321, done);
  });
  ASSERT_TRUE(reset.reply.objectAs<MRDCommonInterface2972Subtype139>());
  EXPECT_EQ(reset.reply.objectAs<MRDCommonInterface2972Subtype139>()->userName(), kDemoName);
  Reader r(lastData(2972, 139));
  EXPECT_EQ(r.str(), kDemoMobile);
  EXPECT_EQ(r.i32(), 4321);
  EXPECT_EQ(decrypt(r.blk()), "reset-pw");
  EXPECT_TRUE(r.atEnd());

  // Payment packets: a refused one is an error (no payment service knows the order), a refused
  // purchase check is not.
  user->user->saveUserInfo(fnd::Value::dictionary({{kUikPwd, "reset-pw"}}));
  AccountCall ali = call([&](YRKAccountCallback done) {
    module->doGetHpAlipaySDKPacket(fnd::Value::dictionary({{"subid", "P1"}, {"paymoney", "6"}, {"qid", "qtuxikkl"}}), done);
  });
  EXPECT_TRUE(ali.error);
  service->forceStatus(3008, 104, 1);
  AccountCall wx = call([&](YRKAccountCallback done) { module->doGetHpWeiXinSDKPacket(fnd::Value::dictionary(), done); });
  EXPECT_EQ(wx.code(), 16801);
  service->forceStatus(3008, 103, 1);
  AccountCall apple = call([&](YRKAccountCallback done) {
    module->doVaildApplePayWithParam(fnd::Value::dictionary({{"receipt", "r"}}), kDemoName, "reset-pw", done);
  });
  EXPECT_FALSE(apple.error) << "the caller reads the result";
  ASSERT_TRUE(apple.reply.objectAs<MRDCommonInterface3008Subtype103>());
  EXPECT_EQ(apple.reply.objectAs<MRDCommonInterface3008Subtype103>()->result(), 1);

  // The instant-messaging signature of a logged-out user names nobody; the JSON bodies carry
  // no password (an empty text) where there is none to send.
  user->user->clearUserInfo();
  call([&](YRKAccountCallback done) { module->doGetUserQQCloudSignWithBlock(done); });
  const fnd::Value body = fnd::json::parse(Reader(lastData(2972, 168)).blk());
  EXPECT_EQ(body.stringFor("uname"), "");
  EXPECT_EQ(body.stringFor("password"), "");
  EXPECT_FALSE(body.stringFor("qudao_id").empty());
  call([&](YRKAccountCallback done) { module->doGetHpAlipaySDKPacket(fnd::Value::dictionary(), done); });
  EXPECT_EQ(fnd::json::parse(Reader(lastData(3008, 102)).blk()).stringFor("password"), "");
  call([&](YRKAccountCallback done) { module->doGetUserHVCoinsWithCompetition(done); });
  EXPECT_EQ(fnd::json::parse(Reader(lastData(2972, 167)).blk()).stringFor("password"), "");
}

TEST_F(AccountModuleTest, AVendorLoginEncryptsTheNamedEntryAndStatusThreeDropsTheKey) {
  const std::string code = service->grantWeChatCode({"wx-union-9", "微信朋友", "http://127.0.0.1/a.png"});
  const fnd::Value parameters =
      fnd::Value::dictionary({{"type", "wxid"}, {"appid", "wx1"}, {"upass", "A1B2C3"}, {"code", code}});
  AccountCall first = call([&](YRKAccountCallback done) { module->doVendorLoginWithParam(parameters, "upass", done); });
  auto vendor = first.reply.objectAs<MRDCommonInterface3009Subtype101>();
  ASSERT_TRUE(vendor);
  EXPECT_EQ(vendor->status(), 0);
  EXPECT_TRUE(vendor->isNew());
  EXPECT_EQ(vendor->unionId(), "wx-union-9");
  EXPECT_TRUE(service->checkPassword(vendor->realUserName(), "A1B2C3")) << "upass arrived encrypted and decrypted";
  const fnd::Value sent = fnd::json::parse(Reader(lastData(3009, 101)).str());
  EXPECT_NE(sent.stringFor("upass"), "A1B2C3");

  service->forceStatus(3009, 101, 3);
  AccountCall outdated = call([&](YRKAccountCallback done) { module->doVendorLoginWithParam(parameters, "", done); });
  EXPECT_FALSE(outdated.error);
  EXPECT_FALSE(module->isRSAPublicKeyAvailable()) << "status 3 removes the key file, so the next request fetches a new key";
}

}  // namespace YRKAccountDataModule_test
}  // namespace yrk
