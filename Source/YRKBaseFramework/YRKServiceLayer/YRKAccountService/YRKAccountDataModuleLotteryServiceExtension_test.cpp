// The account module's requests for pages without a lottery page at hand (the buy hall's
// promotion, the cash box's coin gift, the common payment) against the loopback user service:
// the key first when its file is missing, the fields in wire order, one answer each.
#include <gtest/gtest.h>

#include "AccountCrypto.h"
#include "AccountServiceTestSupport.h"
#include "Foundation/Json.h"
#include "MRDCommonInterface3007Subtype101.h"
#include "MRDCommonInterface3008Subtype.h"
#include "YRKAccountNotifications.h"
#include "YRKAppContext.h"

namespace yrk {
namespace YRKAccountDataModuleLotteryServiceExtension_test {

using test::AccountCall;
using test::kDemoMobile;
using test::kDemoName;
using test::kDemoPassword;
using Reader = quillon::peers::SubInterfaceFieldReader;

class LotteryServiceExtension : public test::AccountLoopbackTest {
 protected:
  void SetUp() override {
    test::AccountLoopbackTest::SetUp();
    previousToken = YRKAppContext::sharedInstance().deviceToken();
    YRKAppContext::sharedInstance().setDeviceToken("device-token-7");
    user->logIn(kDemoName, fnd::Value::dictionary({{kUikPwd, kDemoPassword}, {kUikMobile, kDemoMobile}}));
  }
  void TearDown() override {
    YRKAppContext::sharedInstance().setDeviceToken(previousToken);
    test::AccountLoopbackTest::TearDown();
  }
  AccountCall promotion() {
    return call([&](YRKAccountCallback done) { module->doGetRecentlyPromotionWithCompetition(done); });
  }
  std::string previousToken;
};

TEST_F(LotteryServiceExtension, APromotionFetchesTheKeyFirstAndIsAnsweredOnce) {
  ASSERT_FALSE(module->isRSAPublicKeyAvailable());
  service->setPromotion(kDemoName, "充值满100送10元");
  const AccountCall first = promotion();
  ASSERT_FALSE(first.error) << first.message();
  EXPECT_FALSE(first.onMain) << "answered on the message centre's queue";
  EXPECT_EQ(net.peer.requests(2972, 125).size(), 1u);
  EXPECT_EQ(net.peer.requests(3007, 101).size(), 1u) << "the same request once the key is there";
  auto reply = first.reply.objectAs<MRDCommonInterface3007Subtype101>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status(), 0);
  EXPECT_EQ(reply->result(), "充值满100送10元");

  Reader r(lastData(3007, 101));
  EXPECT_EQ(r.str(), kDemoName);
  EXPECT_EQ(decrypt(r.blk()), quillon::peers::accountcrypto::md5Hex(kDemoPassword));
  const fnd::Value attach = fnd::json::parse(r.str());
  EXPECT_EQ(attach.stringFor("imei"), "device-token-7");
  EXPECT_EQ(attach.stringFor("deviceid"), "YRK26-test");
  EXPECT_EQ(attach.stringFor("mobile"), kDemoMobile);
  EXPECT_TRUE(r.atEnd());

  // Offered once; then nothing new; a wrong password and an account without a mobile number.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int status;
  } cases[] = {
      {"no new promotion", [] {}, 2},
      {"wrong password", [&] { user->user->saveUserInfo(fnd::Value::dictionary({{kUikPwd, "wrong"}})); }, 3},
      {"no mobile on the account",
       [&] {
         user->user->saveUserInfo(fnd::Value::dictionary({{kUikPwd, "nomobile-pw"}, {kUikMobile, ""}}));
         quillon::peers::AccountRecord bare;
         bare.name = kDemoName;
         service->addAccount(bare, "nomobile-pw");
       },
       1},
  };
  for (const auto& c : cases) {
    c.arrange();
    const AccountCall answer = promotion();
    auto got = answer.reply.objectAs<MRDCommonInterface3007Subtype101>();
    ASSERT_TRUE(got) << c.what;
    EXPECT_EQ(got->status(), c.status) << c.what;
  }
  Reader last(lastData(3007, 101));
  last.str();
  last.blk();
  EXPECT_EQ(fnd::json::parse(last.str()).stringFor("mobile"), "") << "an absent mobile number is an empty text";
}

TEST_F(LotteryServiceExtension, ACoinGiftSendsAmountAndTradeAccountAsGivenAndGrantsOncePerAccount) {
  const double before = service->coins(kDemoName);
  // Only 880012 has a cash-box subscription in the trade book.
  service->setCashBoxSubscriptions([](const std::string&, const std::string& holder) { return holder == "880012"; });
  struct Case {
    const char* amount;
    const char* tradeAccount;
    int status;
    const char* coins;
  } cases[] = {{"125", "880012", 0, "10"}, {"125", "880012", 2, ""}, {"12a", "880013", 3, ""}, {"", "880014", 3, ""}};
  for (const auto& c : cases) {
    const AccountCall answer = call([&](YRKAccountCallback done) { module->doGiveCoin(c.amount, c.tradeAccount, done); });
    ASSERT_FALSE(answer.error) << answer.message();
    auto gift = answer.reply.objectAs<MRDCommonInterface3007Subtype161>();
    ASSERT_TRUE(gift) << c.amount;
    EXPECT_EQ(gift->status(), c.status) << c.amount;
    EXPECT_EQ(gift->coinQuantity(), c.coins) << c.amount;
    Reader r(lastData(3007, 161));
    EXPECT_EQ(r.str(), kDemoName);
    EXPECT_EQ(decrypt(r.blk()), quillon::peers::accountcrypto::md5Hex(kDemoPassword));
    EXPECT_EQ(r.str(), c.amount);
    EXPECT_EQ(r.str(), c.tradeAccount);
    EXPECT_TRUE(r.atEnd());
  }
  EXPECT_DOUBLE_EQ(service->coins(kDemoName), before + 10) << "the service's gift, once";
}

TEST_F(LotteryServiceExtension, TheCommonPaymentUsesTheGivenCredentialsAndReadsTheXmlDescription) {
  const AccountCall paid = call([&](YRKAccountCallback done) {
    module->doCommonPayWithUserName(kDemoName, kDemoPassword, "{\"order\":\"7\"}", done);
  });
  ASSERT_FALSE(paid.error) << paid.message();
  auto reply = paid.reply.objectAs<MRDCommonInterface3008Subtype101>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status(), 0);
  EXPECT_EQ(reply->parserXmlStr().rfind("order=P", 0), 0u) << reply->xmlStr();
  Reader r(lastData(3008, 101));
  EXPECT_EQ(r.str(), kDemoName);
  EXPECT_EQ(decrypt(r.blk()), quillon::peers::accountcrypto::md5Hex(kDemoPassword));
  EXPECT_EQ(r.str(), "{\"order\":\"7\"}");

  const AccountCall refused = call([&](YRKAccountCallback done) {
    module->doCommonPayWithUserName(kDemoName, "not-it", "", done);
  });
  auto no = refused.reply.objectAs<MRDCommonInterface3008Subtype101>();
  ASSERT_TRUE(no);
  EXPECT_EQ(no->status(), 1);
  EXPECT_EQ(no->parserXmlStr(), "用户名密码错误");
}

}  // namespace YRKAccountDataModuleLotteryServiceExtension_test
}  // namespace yrk
