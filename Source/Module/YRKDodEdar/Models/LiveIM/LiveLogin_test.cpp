// The live login and the IM session against the loopback user service and `im` service: one
// signature per user, guests, refusals that always answer, the observer rule, and the session's
// joins, quits, forced offline and logout.
#include <gtest/gtest.h>

#include "LiveIMTestSupport.h"
#include "MRDCommonInterface2972Subtype.h"

namespace yrk {
namespace LiveLogin_test {

using quillon::peers::ImService;

class LiveLoginTest : public test::LiveIMLoopbackTest {};

TEST_F(LiveLoginTest, AGuestWatchesUnderADollarIdentifierFetchedOnce) {
  // Nobody is logged in here, so the signature fetched is a guest's. A result with ty 1 means this
  // login fetched and stored a new signature; the repeat below must report ty 0.
  const test::LiveLogin first = liveLogin();
  ASSERT_FALSE(first.error) << first.error->description();
  EXPECT_EQ(first.result, fnd::Value::dictionary({{"msg", "登录腾讯云平台成功"}, {"ty", 1}}));
  EXPECT_TRUE(account->signUpdated());
  EXPECT_EQ(account->currentRole(), 1);
  EXPECT_EQ(account->currentUser(), "kGuestUser");
  ASSERT_FALSE(account->qqIdentifier().empty());
  EXPECT_EQ(account->qqIdentifier()[0], '$');
  EXPECT_EQ(account->qqAccType(), "7");
  EXPECT_TRUE(im->online(account->qqIdentifier())) << "the service took the run's signature";

  const test::LiveLogin second = liveLogin();
  EXPECT_EQ(second.result, fnd::Value::dictionary({{"msg", "已经登录而且用户身份没有变化"}, {"ty", 0}}));
  EXPECT_FALSE(account->signUpdated());
  // The count is still 1 after two logins, so the second was answered from the stored signature;
  // the next check shows that it did not log in to the IM service again either.
  EXPECT_EQ(service->handledCount(2972, 168), 1u) << "the second room asks for nothing";
  EXPECT_EQ(im->loginCount(account->qqIdentifier()), 1u);
}

// Runs its steps in order on one account manager, each step starting from the state the one before
// it left, so moving or removing a step changes what the later ones test.
TEST_F(LiveLoginTest, ANewUserSessionOrAnEmptiedSignatureFetchesAnew) {
  loginDemoUser();
  ASSERT_FALSE(liveLogin().error);
  EXPECT_EQ(account->qqIdentifier(), test::kDemoName);
  EXPECT_EQ(account->currentRole(), 0);
  struct Step {
    const char* what;
    std::function<void()> change;
    bool fetches;
  };
  const Step steps[] = {
      {"the same user again", [] {}, false},
      {"logged out and in again with the same name",
       [this] {
         // The name is the same before and after, so this step passes only if the account manager
         // notices the new user session and does not compare names alone.
         user->user->clearUserInfo();
         loginDemoUser();
       },
       true},
      {"a page emptied the signature", [this] { account->setQqSign(""); }, true},
      {"a guest after the user", [this] { user->user->clearUserInfo(); }, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Counted before the change, so the difference taken after the login covers this step alone,
    // whatever the steps before it fetched.
    const size_t before = service->handledCount(2972, 168);
    s.change();
    const test::LiveLogin done = liveLogin();
    ASSERT_FALSE(done.error) << done.error->description();
    EXPECT_EQ(done.result.intFor("ty"), s.fetches ? 1 : 0);
    EXPECT_EQ(account->signUpdated(), s.fetches);
    EXPECT_EQ(service->handledCount(2972, 168) - before, s.fetches ? 1u : 0u);
  }
  // The last step left nobody logged in, so the identifier has gone from the demo name back to a
  // guest's.
  EXPECT_EQ(account->qqIdentifier()[0], '$');
}

TEST_F(LiveLoginTest, EveryRefusalAnswersWithItsErrorAndKeepsWhatWasStored) {
  ASSERT_FALSE(liveLogin().error);
  const std::string stored = account->qqSign();
  auto reply = [](std::string identifier, std::string sig) {
    auto r = std::make_shared<MRDCommonInterface2972Subtype168>();
    r->setIdentifier(std::move(identifier));
    r->setSig(std::move(sig));
    r->setAppId("1400000000");
    return fnd::Value(r);
  };
  // One refused login. The first three replies lack a signature, an identifier or both, and are
  // refused before the IM login. The fourth has both, so it is stored and then refused by the
  // service with 7001, which is why only its signEmpty is false.
  struct Case {
    const char* what;
    fnd::Value reply;
    const char* domain;
    const char* description;  // prefix
    bool signEmpty;  // after the refusal
  };
  const Case cases[] = {
      {"no signature reply", fnd::Value(), "失败", "更新腾讯签名失败", true},
      {"an empty signature", reply("$abc", ""), "失败", "更新腾讯签名失败", true},
      {"an empty identifier", reply("", "1.ab"), "失败", "更新腾讯签名失败", true},
      {"a signature the service refuses", reply("$abc", "99999999999.00"), "登录腾讯云平台失败", "code:7001 err:", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    YRKHpAccountManagerOptions options;
    const fnd::Value answer = c.reply;
    options.fetchSignature = [answer](std::function<void(const fnd::Value&, const DLErrorPtr&)> done) {
      // Only the empty reply comes with an error. The other cases report none, so their refusal
      // has to come from what the reply holds.
      done(answer, answer ? nullptr : DLError::make("x", 16899));
    };
    // After the swap the first manager lives on in this local variable. That matters because the
    // session made by the first login keeps a plain reference to it.
    auto manager = makeAccountManager(options);
    std::swap(manager, account);  // the session manager reads the test's account manager
    account->attachObserver(page);
    const test::LiveLogin failed = liveLogin();
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->domain(), c.domain);
    EXPECT_EQ(failed.error->code(), 1111);
    // A search that may match only at position 0 is a prefix test: the text after "code:7001 err:"
    // comes from the service and is left open.
    EXPECT_EQ(failed.error->localizedDescription().rfind(c.description, 0), 0u) << failed.error->localizedDescription();
    EXPECT_EQ(failed.calls, 1);
    EXPECT_EQ(account->qqSign().empty(), c.signEmpty) << "a reply without both stores nothing";
    // Puts the first manager back, so that the next case starts from it and the check after the
    // loop reads its signature.
    std::swap(manager, account);
  }
  EXPECT_EQ(account->qqSign(), stored);
}

TEST_F(LiveLoginTest, ResultsGoOnlyToTheLatestObserverThroughTheLatestCallback) {
  // The signature requests wait until the test answers them, with signatures of the run.
  std::vector<std::function<void(const fnd::Value&, const DLErrorPtr&)>> held;
  YRKHpAccountManagerOptions options;
  // Parks each request in the order made, so the index given to answer below is the number of the
  // fetch: 0 and 1 for the two logins at once, 2 for the detached one.
  options.fetchSignature = [&held](std::function<void(const fnd::Value&, const DLErrorPtr&)> done) {
    held.push_back(std::move(done));
  };
  auto original = makeAccountManager(options);
  std::swap(original, account);
  account->attachObserver(page);
  auto answer = [&](size_t i, const std::string& identifier) {
    auto r = std::make_shared<MRDCommonInterface2972Subtype168>();
    r->setIdentifier(identifier);
    // Signed for this very identifier by the service's own signer, so the IM login that follows is
    // accepted.
    r->setSig(service->imSigner()->sign(identifier));
    r->setAppId(quillon::peers::ImSigner::kAppId);
    r->setAcc_type(quillon::peers::ImSigner::kAccountType);
    held.at(i)(fnd::Value(r), nullptr);
  };

  // Two live logins before the first answers: the later callback gets both results.
  int earlier = 0, later = 0;
  account->doDodEdarWithCallbak([&](const fnd::Value&, const DLErrorPtr&) { ++earlier; });
  account->doDodEdarWithCallbak([&](const fnd::Value&, const DLErrorPtr&) { ++later; });
  ASSERT_EQ(held.size(), 2u);
  answer(0, "$first");
  answer(1, "$second");
  ASSERT_TRUE(test::waitUntil([&] { return later == 2; }, 10));
  EXPECT_EQ(earlier, 0);

  // Detached while the signature request is in flight: dropped.
  account->setQqSign("");
  int dropped = 0;
  account->doDodEdarWithCallbak([&](const fnd::Value&, const DLErrorPtr&) { ++dropped; });
  account->detachObserver(page);
  // A dropped login calls nobody back, so the count of settled logins is the one sign that it has
  // finished. It is read before the answer is given, so the answer's own increment shows.
  const int settled = liveLoginsSettled;
  answer(2, "$third");
  ASSERT_TRUE(test::waitUntil([&] { return liveLoginsSettled > settled; }, 10));
  EXPECT_EQ(dropped, 0);
  EXPECT_TRUE(im->online("$third")) << "the IM login went on; only its result was dropped";

  // A page attached after another: only the newest hears, and a re-tagged one is refused.
  auto other = std::make_shared<fnd::Object>();
  account->attachObserver(page);
  account->attachObserver(other);
  // No request is answered after number 2, so this login and the next can finish only from the
  // signature stored with "$third".
  EXPECT_EQ(liveLogin().calls, 1);
  // The older page going away late leaves the newer one's login in place.
  account->detachObserver(page);
  int heard = 0;
  account->doDodEdarWithCallbak([&](const fnd::Value&, const DLErrorPtr&) { ++heard; });
  EXPECT_TRUE(test::waitUntil([&] { return heard == 1; }, 10));
  other->setObjectTag("someone else");
  int refused = 0;
  account->doDodEdarWithCallbak([&](const fnd::Value&, const DLErrorPtr&) { ++refused; });
  EXPECT_EQ(refused, 0);
}

TEST_F(LiveLoginTest, TheSessionJoinsQuitsAndAnswersTheServiceCodes) {
  ASSERT_FALSE(liveLogin().error);
  ASSERT_TRUE(imManager);
  // The session exists only since the login above, and making it set the client's log level to 0.
  EXPECT_EQ(client->logLevel(), 0);
  EXPECT_EQ(join("100001"), "ok:加入聊天室成功");
  ASSERT_TRUE(imManager->conversation());
  EXPECT_EQ(imManager->conversation()->receiver(), "100001");
  // The service refuses this second join with 10013, which joinVirud sends down its success path,
  // so the text is the same as for the first.
  EXPECT_EQ(join("100001"), "ok:加入聊天室成功") << "10013, a member already, joins";
  EXPECT_EQ(join("no-such-room"), "fail:" + std::to_string(ImService::kCodeNoSuchGroup));

  std::string quit;
  auto quitOnce = [&] {
    // Emptied first, because the wait below ends on any text and would otherwise stop at the
    // previous quit's answer.
    quit.clear();
    imManager->quitVirud(
        "100001", [&](const std::string& t) { quit = "ok:" + t; }, [&](const std::string& t) { quit = "fail:" + t; });
    EXPECT_FALSE(imManager->conversation()) << "gone before the service answers";
    test::waitUntil([&] { return !quit.empty(); }, 10);
  };
  quitOnce();
  EXPECT_EQ(quit, "ok:退出聊天室成功");
  quitOnce();
  EXPECT_EQ(quit, "ok:退出聊天室成功") << "10010, not a member, counts as left";

  // A day later the signature has expired: the service refuses the join with 6014.
  (*net.clock)->setWallTime(fnd::Clock::wall() + quillon::peers::ImSigner::kValidity + 1);
  // 6014 is not a code that the session treats as success, so it arrives as plain decimal text
  // after the "fail:" that join adds.
  EXPECT_EQ(join("100001"), "fail:6014");
}

// Counts the events that reach it. The listeners hold their delegate weakly, so a test must keep
// its own shared pointer for as long as it expects events.
class Delegate : public IMUserStatusListenerImplDelegate, public IMConnListenerImplDelegate {
 public:
  void onForceOffline() override { ++forced; }
  void onDisconnect(int, const std::string&) override { ++disconnects; }
  int forced = 0;
  int disconnects = 0;
};

TEST_F(LiveLoginTest, ASecondLoginForcesTheFirstOfflineAndALogoutDetachesTheListeners) {
  loginDemoUser();
  ASSERT_FALSE(liveLogin().error);
  ASSERT_EQ(join("100002"), "ok:加入聊天室成功");
  auto delegate = std::make_shared<Delegate>();
  // Set after the login, since each login installs new listeners whose delegates are empty.
  imManager->userStatusListenerImpl()->setDelegate(delegate);
  imManager->connListenerImpl()->setDelegate(delegate);

  // The same account on another device.
  sdk::IMManager otherDevice;
  otherDevice.setServer(imServer());
  sdk::IMLoginParam param;
  param.identifier = account->qqIdentifier();
  // Both clients use the same identifier and signature, so to the service this is one account
  // logging in twice.
  param.userSig = account->qqSign();
  param.appidAt3rd = account->qqAppId();
  bool otherIn = false;
  otherDevice.login(param, [&] { otherIn = true; }, nullptr);
  // Waits for two separate events: the second client's login succeeding and the first client being
  // told that it was forced offline.
  ASSERT_TRUE(test::waitUntil([&] { return otherIn && delegate->forced == 1; }, 10));
  EXPECT_TRUE(im->members("100002").empty()) << "the first session left its groups";

  // The page empties the signature after a forced offline; then a logout of the application
  // logs out of the IM service and detaches every delegate.
  account->setQqSign("");
  // With the signature emptied this login goes all the way to the IM service. A stored one would
  // have been answered at once, leaving the first client offline.
  ASSERT_FALSE(liveLogin().error);
  imManager->userStatusListenerImpl()->setDelegate(delegate);
  imManager->connListenerImpl()->setDelegate(delegate);
  user->user->clearUserInfo();
  // logoutSucc clears this delegate last, after those of the connection and message listeners, so
  // once it is gone the other two can be checked without waiting. The test still owns the
  // delegate, so an empty result means detached, not expired.
  ASSERT_TRUE(test::waitUntil([&] { return !imManager->userStatusListenerImpl()->delegate(); }, 10));
  EXPECT_FALSE(imManager->connListenerImpl()->delegate());
  EXPECT_FALSE(imManager->messageListenerImpl()->delegate());
}

}  // namespace LiveLogin_test
}  // namespace yrk
