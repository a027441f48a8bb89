// The broker-specific registrations against the loopback gateway: the decoding routine, the
// registration-number rows, the text-message page from the numbers to the verification, and the
// registration that needs no page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Foundation/PropertyList.h"
#include "SimExchangePoolsAccounts.h"
#include "TradeGateway.h"
#include "UIKit/MessageComposeViewController.h"
#include "WTCCZQRegist.h"
#include "WTDHZQRegistController.h"
#include "WTGTJARegistController.h"
#include "WTNormalRegistController.h"
#include "WTSecurityCompanyListController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_regist_variants_test {

using ::testing::ElementsAre;

constexpr char kSmsBroker[] = "回环东方证券";
constexpr char kFreshPhone[] = "13500135000";

TEST(WTCCZQRegistDecoding, EachHexPairIsXoredWithThePhonesDigit) {
  struct Case {
    const char* code;
    const char* phone;
    const char* decoded;
  };
  const Case cases[] = {
      {"", "13800138000", ""},
      {"0", "13800138000", ""},              // n = 0
      {"0A0B", "13800138000", "118"},         // 10^1 = 11, 11^3 = 8
      {"0A0B7", "13800138000", "118"},        // the odd last character is ignored
      {"FF00", "13800138000", "2543"},        // 255^1, 0^3: no leading zeros, variable length
      {"3z", "5", "6"},                       // "3z" reads 3: 3^5
      {"z3", "5", "5"},                       // a pair starting with a non-hex digit reads 0
      {"0a0b", "1x", "1111"},                 // lower case; a non-digit of the phone reads 0
      {"0102", "1", "02"},                    // past the phone's end the digit reads 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(WTCCZQRegist::decryptVerifyCode(c.code, c.phone), c.decoded);
  }
}

class RegistVariantsTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, kSmsBroker, 0);
  }
  bool tapIdentifier(const std::string& id) {
    auto view = ui::test::find(ui::test::Query::withIdentifier(id));
    return view && driver.tap(*view);
  }
  std::string answeredAlert() {
    const auto texts = alertTexts();
    const std::string message = texts.size() > 1 ? texts[1] : std::string();
    driver.answerAlert("确定");
    return message;
  }
  template <class Page>
  std::shared_ptr<Page> open(int32_t kind) {
    showNew<WTSecurityCompanyListController>();
    auto page = std::dynamic_pointer_cast<Page>(YRKTradePages::registrationPage(kind, kSmsBroker, 1));
    if (page) push(page);
    return page;
  }
  // No alert of the run showed `secret`.
  void expectNoAlertShows(const std::string& secret) {
    for (const auto& t : alertTexts()) EXPECT_EQ(t.find(secret), std::string::npos) << t;
  }
};

// One number, pairs, and an unpaired last entry: each "发送" addresses its row's number.
TEST_F(RegistVariantsTest, TheRegistrationNumbersAreLaidOutInRowsThatAddressTheirNumber) {
  struct Case {
    const char* message;
    std::vector<int64_t> tags;
    std::vector<std::string> recipients;
  };
  const Case cases[] = {
      {"10690001", {0}, {"10690001"}},
      {"A,1,B,2", {1, 3}, {"1", "2"}},
      {"A,1,C", {1, 2}, {"1", "C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto page = open<WTDHZQRegistController>(3);
    ASSERT_TRUE(page);
    ASSERT_TRUE(until([&] { return page->packageData13056() != nullptr; }, 20));
    const double before = page->yPos();
    page->addSMSMessageAndButton(c.message);
    std::vector<int64_t> tags;
    for (const auto& b : page->sendButtons()) tags.push_back(b->tag());
    EXPECT_EQ(tags, c.tags);
    EXPECT_DOUBLE_EQ(page->yPos(), before + 30.0 * static_cast<double>(c.tags.size()));
    for (size_t i = 0; i < c.tags.size(); ++i) {
      const size_t sent = ui::MessageComposeViewController::sentMessages().size();
      page->sendMessage(c.tags[i]);
      std::shared_ptr<ui::MessageComposeViewController> composer;
      ASSERT_TRUE(until([&] {
        composer = std::dynamic_pointer_cast<ui::MessageComposeViewController>(shell->nav->presentedViewController());
        return composer != nullptr;
      }, 5));
      pass(0.5);
      composer->send();
      pass(0.5);
      ASSERT_EQ(ui::MessageComposeViewController::sentMessages().size(), sent + 1);
      const auto message = ui::MessageComposeViewController::sentMessages().back();
      EXPECT_THAT(message.recipients, ElementsAre(c.recipients[i]));
      EXPECT_EQ(message.body, peers.gateway().model().broker(kSmsBroker)->smsText);
    }
  }
}

// The page shows the broker's text and numbers; "验  证" has the code texted (never in a reply),
// the user types it and the verification opens the next page with the registration stored.
TEST_F(RegistVariantsTest, TheTextMessagePageVerifiesWithTheTextedCode) {
  for (int32_t kind : {3, 7}) {
    SCOPED_TRACE(kind);
    auto page = open<WTDHZQRegistController>(kind);
    ASSERT_TRUE(page);
    const auto broker = *peers.gateway().model().broker(kSmsBroker);
    ASSERT_TRUE(until([&] { return page->packageData13056() != nullptr; }, 20));
    pass(1);
    EXPECT_NE(page->methodLabel()->text().find("“" + broker.smsText + "”"), std::string::npos);
    EXPECT_THAT(page->phoneArray(), ElementsAre("移动", "10690001", "联通", "10690002"));
    EXPECT_EQ(peers.gateway().receivedCount(kind == 7 ? 13088 : 13056), 1u);

    for (const auto& [phone, message] : std::vector<std::pair<std::string, std::string>>{
             {"", "手机号码必须填写"}, {"1350013500", "手机号码须为11位"}}) {
      page->cellPhoneField()->setText(phone);
      ASSERT_TRUE(tapIdentifier("SMSRegistSubmit"));
      EXPECT_EQ(answeredAlert(), message);
    }
    page->cellPhoneField()->setText(kFreshPhone);
    ASSERT_TRUE(tapIdentifier("SMSRegistSubmit"));
    ASSERT_TRUE(until([&] { return page->codeField() != nullptr; }, 20));
    pass(1);
    const auto code = peers.gateway().communicationPassword(kFreshPhone);
    ASSERT_TRUE(code);
    expectNoAlertShows(*code);
    page->codeField()->setText(*code);
    ASSERT_TRUE(tapIdentifier("SMSRegistCodeSubmit"));
    ASSERT_TRUE(until([&] { return WTUserManagement::getMobileAccountInfo(kSmsBroker) != nullptr; }, 30));
    auto stored = WTUserManagement::getMobileAccountInfo(kSmsBroker);
    EXPECT_EQ(stored->cellPhone(), kFreshPhone);
    EXPECT_EQ(stored->verifyCode(), *code);
    expectNoAlertShows(*code);
    WTUserManagement::deleteMobileAccountInfo(kSmsBroker);
    pass(1);
  }
}

// A verify tap while the trade connection is down: the code request goes out on the connection
// the page starts, instead of failing at once.
TEST_F(RegistVariantsTest, TheCodeRequestWaitsForTheTradeConnection) {
  auto page = open<WTDHZQRegistController>(3);
  ASSERT_TRUE(page);
  ASSERT_TRUE(until([&] { return page->packageData13056() != nullptr; }, 20));
  pass(1);
  auto& trade = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement();
  trade.disConnect();
  ASSERT_TRUE(until([&] { return !trade.isConnect(); }, 5));
  const size_t asked = peers.gateway().receivedCount(13054);
  page->cellPhoneField()->setText(kFreshPhone);
  ASSERT_TRUE(tapIdentifier("SMSRegistSubmit"));
  ASSERT_TRUE(until([&] { return page->codeField() != nullptr; }, 20)) << ::testing::PrintToString(alertTexts());
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(13054), asked + 1);
  EXPECT_TRUE(alertTexts().empty()) << ::testing::PrintToString(alertTexts());
}

// Kinds 4 and 6: the broker picks the phone; its code is texted, so the registration page opens
// preset with that phone.
TEST_F(RegistVariantsTest, TheRegistrationWithoutPageOpensThePagePresetWithTheBrokersPhone) {
  showNew<WTSecurityCompanyListController>();
  EXPECT_FALSE(YRKTradePages::registrationPage(4, kSmsBroker, 2));
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kNormalRegist; }, 20)) << topName();
  auto page = topAs<WTNormalRegistController>();
  const std::string phone = page->cellPhoneVal()->text();
  EXPECT_EQ(phone.size(), 11u);
  ASSERT_TRUE(peers.gateway().communicationPassword(phone));
  EXPECT_EQ(page->companyName(), kSmsBroker);
  EXPECT_EQ(page->loginViewType(), 2);
  EXPECT_TRUE(page->verifyCodeVal()->text().empty());
  EXPECT_EQ(peers.gateway().receivedCount(13064), 1u);
}

TEST_F(RegistVariantsTest, TheMarketServerPageChecksThePhoneAndNeedsAMarketAddress) {
  auto page = open<WTGTJARegistController>(2);
  ASSERT_TRUE(page);
  for (const auto& [phone, message] : std::vector<std::pair<std::string, std::string>>{
           {"", "手机号码必须填写"}, {"1350013500", "手机号码须为11位"},
           {kFreshPhone, WTGTJARegistController::kNoMarketAddress}}) {
    page->cellPhoneField()->setText(phone);
    ASSERT_TRUE(tapIdentifier("GTJARegistSubmit"));
    EXPECT_EQ(answeredAlert(), message);
  }
}

// The broker list carries ports as signed 16-bit numbers, and the ports the system hands out
// lie from 32768 up: such a dispatch server is still asked at its own port.
TEST_F(RegistVariantsTest, TheMarketServerPageAsksItsDispatchServerAtAPortAbove32767) {
  auto& dispatch = peers.dispatch();
  dispatch.setMarketServers({"127.0.0.1:" + std::to_string(market.port())});
  auto page = open<WTGTJARegistController>(2);
  ASSERT_TRUE(page);
  page->setAddressItem(tradeaccounts_test::address("127.0.0.1", static_cast<int16_t>(dispatch.port()), 0, 2));
  page->cellPhoneField()->setText(kFreshPhone);
  const size_t before = dispatch.requestCount();
  ASSERT_TRUE(tapIdentifier("GTJARegistSubmit"));
  EXPECT_TRUE(until([&] { return dispatch.requestCount() > before; }, 15));
}

// Kind 2 from "验  证" to the verification: the broker's dispatch server hands out its market
// server, which is asked for the communication password (1904). The exchange texts it, so the
// page shows the exchange's notice and the code row; the typed password verifies the phone. The
// broker's server never becomes the ordinary one: "ServerInfo.plist" keeps the ordinary servers
// all along, and leaving the page gives them back to the market channel.
TEST_F(RegistVariantsTest, TheMarketServerPageVerifiesWithThePasswordTheExchangeTexts) {
  constexpr char kTexted[] = "556677";
  peers.gateway().updateModel([&](quillon::tradegateway::TradeGatewayModel& m) {
    for (auto& broker : m.brokers)
      if (broker.name == kSmsBroker) broker.phones[kFreshPhone] = kTexted;
  });
  quillon::peers::MarketServer brokerMarket;
  ASSERT_TRUE(brokerMarket.start());
  auto exchange = std::make_shared<quillon::peers::SimExchangeAccounts>();
  exchange->install(brokerMarket);
  auto& dispatch = peers.dispatch();
  // The broker's list has two entries, the ordinary one (this test's market server) one.
  dispatch.setMarketServers({brokerMarket.address(), brokerMarket.address()});
  fnd::fs::createDirectories(data->cacheFolder());
  data->setMarketServerInfo(fnd::Value::array({market.serverEntry()}));
  const std::string file = data->serverInfoFilePath();
  auto fileServers = [&] { return fnd::plist::readFile(file)["MarketServers"]; };
  ASSERT_EQ(fileServers().count(), 1u);

  auto page = open<WTGTJARegistController>(2);
  ASSERT_TRUE(page);
  page->setAddressItem(tradeaccounts_test::address("127.0.0.1", static_cast<int16_t>(dispatch.port()), 0, 2));
  page->cellPhoneField()->setText(kFreshPhone);
  ASSERT_TRUE(tapIdentifier("GTJARegistSubmit"));
  ASSERT_TRUE(until([&] { return page->codeField() != nullptr; }, 20));
  EXPECT_EQ(brokerMarket.receivedCount(1904), 1u);
  EXPECT_EQ(market.receivedCount(1904), 0u);
  EXPECT_EQ(data->marketChannel().getServerCount(false), 2);
  EXPECT_EQ(fileServers().count(), 1u);
  EXPECT_EQ(answeredAlert(), "如该号码已注册，通讯密码将以短信发送至该手机");

  page->codeField()->setText(kTexted);
  ASSERT_TRUE(tapIdentifier("GTJARegistCodeSubmit"));
  ASSERT_TRUE(until([&] { return WTUserManagement::getMobileAccountInfo(kSmsBroker) != nullptr; }, 30));
  auto stored = WTUserManagement::getMobileAccountInfo(kSmsBroker);
  EXPECT_EQ(stored->cellPhone(), kFreshPhone);
  EXPECT_EQ(stored->verifyCode(), kTexted);
  expectNoAlertShows(kTexted);

  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(data->marketChannel().getServerCount(false), 1);
  ASSERT_EQ(fileServers().count(), 1u);
  EXPECT_EQ(fileServers()[0]["port"].intValue(), market.serverEntry()["port"].intValue());
  brokerMarket.stop();
}

}  // namespace yrk::wt_regist_variants_test
