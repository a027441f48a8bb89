// The account change of the trade pages on the virtual clock, against the loopback gateway:
// with a remembered password under the overlay (answered, timed out, refused), without one
// through the login page, and a Hong Kong account.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TradeGateway.h"
#include "WTTradeLoginController.h"
#include "WTViewBaseController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_account_change_test {

using trade_test::kBroker;
using trade_test::kHongKong;

// Each test starts with account 880001 logged in through the loopback gateway and a plain base
// page on screen. The tests call changeTradeAccountFromList on that page and move the virtual
// clock with pass and until, so the seconds named here are not real waiting time.
class AccountChangeTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    // A fatal assertion in the base set-up only returns from that function, so without this check
    // the login below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    page = showNew<WTViewBaseController>();
    ASSERT_TRUE(logIn("880001", "111111"));
    previous = data->tradeAccountInfo();
    // Puts the starting account in the A-share slot, so a test can tell whether a change replaced
    // it or left it alone.
    data->setATempTradeAccountInfo(previous);
  }

  // A saved account whose password this run remembers.
  std::shared_ptr<TradeAccountInfo> remembered(const std::string& broker, const std::string& number,
                                               const std::string& password, int32_t type = 0) {
    // The tests compare shared pointers, which means identity: a change has to make this very
    // object current, not another one with equal fields. The password is stored under broker and
    // number joined without a separator.
    auto a = trade_test::account(broker, number, "0", type);
    WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
    trade().setWtLoginPassword(broker + number, password);
    return a;
  }
  // A label that does not exist yet counts as hidden. The text of a hidden label can still be
  // read, which several tests rely on.
  bool overlayShows() const { return page->alertLabel() && !page->alertLabel()->isHidden(); }

  std::shared_ptr<WTViewBaseController> page;
  std::shared_ptr<TradeAccountInfo> previous;
};

TEST_F(AccountChangeTest, ARememberedPasswordSwitchesAtOnceAndTheAnswerClosesTheOverlay) {
  auto next = remembered(kBroker, "880003", "333444");
  page->changeTradeAccountFromList(next);
  EXPECT_TRUE(overlayShows());
  EXPECT_EQ(page->alertLabel()->text(), WTViewBaseController::kSwitchingText);
  // The limit is the overlay's own time-out, so a login that is answered only after it fails the
  // test.
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && !overlayShows(); }, WTViewBaseController::kOverlayTimeOut));
  EXPECT_EQ(data->tradeAccountInfo(), next);
  EXPECT_EQ(data->ATempTradeAccountInfo(), next);
  // The time-out was cancelled: past 7 s the state stays 2.
  pass(WTViewBaseController::kOverlayTimeOut + 1);
  EXPECT_EQ(trade().loginStatus(), 2);
  // The time-out would have put its own text on the label. The unchanged text, read while the
  // overlay is hidden, shows that it did not run.
  EXPECT_EQ(page->alertLabel()->text(), WTViewBaseController::kSwitchingText);
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("CurrentLoginTradeAccount").value_or(""), "880003");
}

TEST_F(AccountChangeTest, AHongKongAccountBecomesTheHongKongAccountAndLeavesTheAShareOne) {
  // Phone record and server address are both saved beforehand. As the later tests show, a change
  // without the first ends in an alert, and one without the second has to find the servers first.
  WTUserManagement::saveMobileAccountInfo(trade_test::phone(kHongKong, "13700137000", "864200"));
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, kHongKong, 0);
  auto hk = remembered(kHongKong, "hk8001", "333333", 3);
  page->changeTradeAccountFromList(hk);
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && !overlayShows(); }, WTViewBaseController::kOverlayTimeOut));
  // Hong Kong and A-share accounts have separate slots. The change fills the first and the current
  // account, while the A-share slot still holds the account from SetUp.
  EXPECT_EQ(data->HKTempTradeAccountInfo(), hk);
  EXPECT_EQ(data->ATempTradeAccountInfo(), previous);
  EXPECT_EQ(data->tradeAccountInfo(), hk);
  EXPECT_EQ(peers.gateway().receivedCount(15000), 1u);
}

TEST_F(AccountChangeTest, WithoutAnAnswerTheOverlayTimesOutAtSevenSeconds) {
  auto next = remembered(kBroker, "880003", "333444");
  // Set only after the login in SetUp, so it is the change alone that gets no answer.
  peers.gateway().setStopAnswering(true);
  page->changeTradeAccountFromList(next);
  // Stops one second short of the limit, then steps exactly onto it: at 6 s the switching text
  // must still stand, at 7 s the time-out text and state 3 must be there.
  pass(WTViewBaseController::kOverlayTimeOut - 1);
  EXPECT_TRUE(overlayShows());
  EXPECT_EQ(page->alertLabel()->text(), WTViewBaseController::kSwitchingText);
  pass(1);
  EXPECT_EQ(page->alertLabel()->text(), WTViewBaseController::kSwitchTimeOutText);
  EXPECT_EQ(trade().loginStatus(), 3);
  // The time-out text stays up for a moment before the overlay goes. This looks 9.5 s after the
  // call, when it must be gone.
  pass(2.5);
  EXPECT_FALSE(overlayShows());
  peers.gateway().setStopAnswering(false);
}

// A second showAlertView in a row hides the overlay again; the time-out still comes.
TEST_F(AccountChangeTest, TheOverlayShownTwiceIsHiddenAndStillTimesOut) {
  // The overlay is driven directly, without any account change, so the state 3 checked below can
  // come only from the time-out.
  page->showAlertView();
  EXPECT_TRUE(overlayShows());
  page->showAlertView();
  EXPECT_FALSE(overlayShows());
  pass(WTViewBaseController::kOverlayTimeOut + 0.5);
  EXPECT_EQ(trade().loginStatus(), 3);
  EXPECT_EQ(page->alertLabel()->text(), WTViewBaseController::kSwitchTimeOutText);
  // The time-out changes the text and the state but does not bring the hidden overlay back.
  EXPECT_FALSE(overlayShows());
}

// Mends: a change that cannot verify keeps the previous account current and says why.
TEST_F(AccountChangeTest, AChangeThatCannotVerifyKeepsThePreviousAccount) {
  // prepare is a function so that it runs inside the loop, after the login of 880001. Run while
  // the table is built, the second case would put its stale phone password in place before that
  // login.
  struct Case {
    const char* what;
    std::function<std::shared_ptr<TradeAccountInfo>()> prepare;
    const char* alert;
    uint8_t state;
  };
  const Case cases[] = {
      {"no phone record: nothing dropped",
       [&] { return remembered(trade_test::kConcentrated, "990001", "123456"); }, WTViewBaseController::kNoPhoneRecordText,
       2},
      {"a stale communication password: renewed later",
       [&] {
         WTUserManagement::deleteMobileAccountInfo(kBroker);
         WTUserManagement::saveMobileAccountInfo(trade_test::phone(kBroker, trade_test::kPhone, "135246"));
         return remembered(kBroker, "880003", "333444");
       },
       WTViewBaseController::kWrongPasswordText, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(logIn("880001", "111111"));
    previous = data->tradeAccountInfo();
    auto next = c.prepare();
    // Counted after the loop's own login, so an equal count further down proves that the change
    // sent no trade login.
    const size_t logins = peers.gateway().receivedCount(11100);
    page->changeTradeAccountFromList(next);
    // The limit is one second below the overlay's time-out, so the alert must come from the
    // refusal itself.
    ASSERT_TRUE(until([&] { return alertSays(c.alert); }, WTViewBaseController::kOverlayTimeOut - 1))
        << ::testing::PrintToString(alertTexts());
    EXPECT_FALSE(overlayShows());
    EXPECT_EQ(data->tradeAccountInfo(), previous);
    EXPECT_EQ(trade().loginStatus(), c.state);
    EXPECT_EQ(peers.gateway().receivedCount(11100), logins);
    // Runs past the time-out to make sure that the refused change does not leave the state at 1, a
    // login under way.
    pass(WTViewBaseController::kOverlayTimeOut + 1);
    EXPECT_NE(trade().loginStatus(), 1);
    // Hides every window except the test's own, so that no alert of this case is still up when the
    // next one looks for its text.
    for (const auto& w : ui::WindowRegistry::shared().windows())
      if (w != window) w->setHidden(true);
    trade_test::resetTradeState();
    peers.gateway().closeConnections();
    WTUserManagement::deleteMobileAccountInfo(kBroker);
  }
}

// A broker whose trade servers are not saved yet: from its dispatch servers (the change waits in
// state 3), or from its list record (saved at once, the change goes on with its login under way);
// either way the change ends logged in without a second call by the page.
TEST_F(AccountChangeTest, ABrokerWithoutSavedServersIsSwitchedToOnceTheyAreKnown) {
  using quillon::peers::TradePeers;
  struct Case {
    const char* broker;
    const char* number;
    const char* password;
    uint8_t waiting;  // the login state right after the call
    size_t dispatchRequests;
  };
  const Case cases[] = {{kBroker, "880003", "333444", 3, 1},
                        {TradePeers::kAffiliatedBroker, TradePeers::kAffiliatedAccount,
                         TradePeers::kAffiliatedPassword, 1, 0}};
  WTUserManagement::saveMobileAccountInfo(trade_test::phone(TradePeers::kAffiliatedBroker, "13500135000", "975310"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.broker);
    ASSERT_TRUE(logIn("880001", "111111"));
    // Saving an empty list with operation 1 clears the broker's servers; the assertion below
    // confirms it before the change starts.
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, c.broker, 1);
    ASSERT_TRUE(WTVerifyCellPhone::securityCompanyServerList(c.broker).empty());
    auto next = remembered(c.broker, c.number, c.password);
    // The dispatch server counts over the whole test, so each case compares the difference: one
    // request for the first broker, none for the second.
    const size_t asked = peers.dispatch().requestCount();
    page->changeTradeAccountFromList(next);
    // Read before the clock moves, so this is the state the call itself leaves behind.
    EXPECT_EQ(trade().loginStatus(), c.waiting);
    ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && data->tradeAccountInfo() == next; },
                      WTViewBaseController::kOverlayTimeOut))
        << ::testing::PrintToString(alertTexts());
    EXPECT_FALSE(overlayShows());
    EXPECT_EQ(peers.dispatch().requestCount() - asked, c.dispatchRequests);
    EXPECT_FALSE(WTVerifyCellPhone::securityCompanyServerList(c.broker).empty());
    // A time-out still pending from the waiting phase would turn state 2 into 3 here.
    pass(WTViewBaseController::kOverlayTimeOut + 1);
    EXPECT_EQ(trade().loginStatus(), 2);
  }
}

// The open trading platform's change sets no state of its own until its answer.
TEST_F(AccountChangeTest, AnOpenPlatformChangeKeepsTheStateUntilItsAnswer) {
  using quillon::peers::TradePeers;
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString(peers.webBase(), "HSYTradeServer");
  defaults.setString(TradePeers::kHsyPhone, std::string(TradePeers::kHsyBroker) + "HSYPhoneNO");
  trade().setHsyTargetcompid(TradePeers::kHsyTargetCompId);
  auto next = remembered(TradePeers::kHsyBroker, TradePeers::kHsyAccount, "444444");
  // Type 1 sends this login to the open platform, which is why hsyLogins is counted below and not
  // the gateway's requests.
  next->setYunLoginType(1);
  // SetUp left a finished login behind. Starting from 3 instead makes a write of 1 or 2 by the
  // call visible.
  trade().setLoginStatus(3);
  const size_t logins = peers.hsyLogins();
  page->changeTradeAccountFromList(next);
  EXPECT_TRUE(overlayShows());
  EXPECT_EQ(trade().loginStatus(), 3);
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && !overlayShows(); }, WTViewBaseController::kOverlayTimeOut))
      << ::testing::PrintToString(alertTexts());
  EXPECT_EQ(peers.hsyLogins(), logins + 1);
  EXPECT_EQ(data->YunLoginType(), 1);
  EXPECT_EQ(data->tradeAccountInfo(), next);
  EXPECT_EQ(data->ATempTradeAccountInfo(), next);
  EXPECT_EQ(defaults.stringForKey("CurrentLoginTradeAccount").value_or(""), TradePeers::kHsyAccount);
  // The standard defaults are shared by the whole process, so the keys are removed to keep them
  // from reaching other tests.
  defaults.removeObjectForKey("HSYTradeServer");
  defaults.removeObjectForKey(std::string(TradePeers::kHsyBroker) + "HSYPhoneNO");
}

TEST_F(AccountChangeTest, WithoutAPasswordTheLoginPageOpensPresetWithBrokerAndLoginType) {
  struct Case {
    const char* broker;
    const char* number;
    int32_t type;
    WTLoginBaseView::Kind form;
  };
  const Case cases[] = {{kBroker, "880003", 0, WTLoginBaseView::Kind::Normal},
                        {kHongKong, "hk8001", 3, WTLoginBaseView::Kind::HongKong}};
  auto hkPhone = trade_test::phone(kHongKong, "13700137000", "864200");
  // The phone record says 7 while the account says 3. The form is expected to report 3, so the
  // account's own type must win.
  hkPhone->setLoginViewType(7);
  WTUserManagement::saveMobileAccountInfo(hkPhone);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.broker);
    show(page);
    auto next = trade_test::account(c.broker, c.number, "0", c.type);
    WTUserManagement::saveTradeLoginAccountOperationType(next, 0);
    // A second account of the same broker is saved last, so the login form must preset the number
    // that was chosen and not simply the latest one saved.
    WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account(c.broker, "880009", "0", c.type), 0);
    data->setTradeAccountInfo(previous);
    // With no password remembered for the account, the change has to go through the login page.
    trade().clearWtLoginPasswords();
    page->changeTradeAccountFromList(next);
    EXPECT_FALSE(overlayShows());
    ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kLogin; }, 5)) << topName();
    pass(1);
    auto login = topAs<WTTradeLoginController>();
    EXPECT_EQ(trade().loginStatus(), 0);
    EXPECT_EQ(login->currentSecurityName(), c.broker);
    ASSERT_TRUE(login->loginView());
    EXPECT_EQ(login->loginView()->kind(), c.form);
    EXPECT_EQ(login->loginView()->securityCompanyField()->textField()->text(), c.broker);
    EXPECT_EQ(login->loginView()->getTradeLoginType(), c.type);
    EXPECT_EQ(login->loginView()->tradeAccountField()->textField()->text(), c.number);
    EXPECT_EQ(login->loginView()->passwordField()->text(), "");
  }
}

}  // namespace yrk::wt_account_change_test
