#include "DLDataManagement.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "DLMsgCenterModuleBase.h"
#include "DLTestSupport.h"
#include "DLUserManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "NSDictionary+DLMessageCenter.h"
#include "UIKit/Application.h"

namespace yrk {
namespace DLDataManagement_test {

using namespace NSDictionary_DLMessageCenter;
using test::NotificationCounter;
using test::Recorder;

fnd::Value server(const std::string& host, int port) { return fnd::Value::dictionary({{"host", host}, {"port", port}}); }

// A market channel that records what the data manager asks of it.
class FakeMarketChannel : public DLMarketChannel {
 public:
  // Taking a list also sets the server count, and the manager's later choices depend on that.
  // After a cached list of one entry the count is 1, so a later dispatch answer is only saved;
  // with a count of 0 it would be connected to.
  void setMarketServerInfo(const fnd::Value& list) override {
    serverInfos.add(list);
    servers = static_cast<int64_t>(list.count());
  }
  // Leaves `servers` as it is: losing the connection and losing the addresses are separate events,
  // and the error tests check them separately.
  void disConnect() override {
    ++disconnects;
    connected = false;
  }
  bool isConnect() const override { return connected.load(); }
  bool isConnectedMarketServer() const override { return connected.load(); }
  void clearRequestQueue(bool answerWaiting) override { clears.add(answerWaiting); }
  void removeCurrentServer() override { ++removals; }
  void clearServerAddress() override {
    ++serverClears;
    servers = 0;
  }
  // The two paths have separate counts. No test raises httpServers, so the proxied request in the
  // routing test goes out by HTTP with both counts at 0.
  int64_t getServerCount(bool http) const override { return http ? httpServers.load() : servers.load(); }
  // Reports success without setting `connected`; a test that needs a connected channel sets the
  // flag itself.
  bool doConnectServer(bool clearFlag) override {
    reconnects.add(clearFlag);
    return true;
  }
  // The send is recorded before the hook runs, because the hook enters the manager again from
  // inside its own send call.
  void sendRequestBySocket(const fnd::Value& msg) override {
    socketSends.add(msg);
    if (answerAtOnce) answerAtOnce(msg);
  }
  void sendRequestByHttp(const fnd::Value& msg) override { httpSends.add(msg); }
  void setHeartBeatTimeInterval(double seconds) override { heartBeatInterval = seconds; }
  std::string serverAddress() const override { return "127.0.0.1"; }

  // Atomic because the manager also calls the channel from queue workers, for example for
  // heartbeats, while the test thread reads these values.
  std::atomic<int64_t> servers{0};
  std::atomic<int64_t> httpServers{0};
  std::atomic<bool> connected{false};
  std::atomic<int> disconnects{0};
  std::atomic<int> removals{0};
  std::atomic<int> serverClears{0};
  std::atomic<double> heartBeatInterval{0};
  Recorder serverInfos, clears, reconnects, socketSends, httpSends;
  // The answer as a fast server gives it: back on the channel before the send has returned.
  std::function<void(const fnd::Value&)> answerAtOnce;
};

// A dispatch-server module that records the lists it is asked with instead of sending.
class FakeScheduleModule : public YRKManageServerModule {
 public:
  // Recorded as a copy because a Value shares its contents with whoever else holds it. The manager
  // later drops failed entries from its list, and the record must still show the list as it was
  // asked. The "getting address" mark is not touched here; it is already set after start(), even
  // when no request is made.
  void requestMarketServerData(const fnd::Value& list) override { asked.add(list.copy()); }
  // Counts the call and still runs the real cleaning, so the module's own state changes as it does
  // outside the tests.
  void cleanRequestData() override {
    ++cleans;
    YRKManageServerModule::cleanRequestData();
  }
  Recorder asked;
  std::atomic<int> cleans{0};
};

// Replaces only sending and connecting. The login status is still the real class's, which lets a
// test watch the manager change it. Unlike the market channel above, this one is connected at all
// times.
class FakeTradeChannel : public YRKTradeDataManagement {
 public:
  int64_t getServerCount(bool) const override { return servers.load(); }
  void sendRequestBySocket(const fnd::Value& msg) override {
    sends.add(msg);
    if (answerAtOnce) answerAtOnce(msg);
  }
  // Does not lower `servers`. With 2 servers set, the manager still sees 2 after the drop and goes
  // on to reconnect.
  void removeCurrentServer() override { ++removals; }
  bool isConnect() const override { return true; }
  void disConnect() override { ++disconnects; }
  bool doConnectServer(bool) override {
    ++reconnects;
    return true;
  }
  std::atomic<int64_t> servers{0};
  std::atomic<int> removals{0}, disconnects{0}, reconnects{0};
  Recorder sends;
  std::function<void(const fnd::Value&)> answerAtOnce;
};

// Receives answers as a page would: registered under its object tag, which is the notification
// name the message centre answers to.
class Listener : public fnd::Object {
  FND_CLASS(Listener)

 public:
  // Keeps the whole message dictionary, so the response flag and data can be read from it with the
  // usual accessors.
  void answer(const fnd::Notification& n) { heard.add(n.userInfo); }
  Recorder heard;
};

class DLDataManagementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reachability is process-wide. A status override or a connection-required flag left by an
    // earlier test would make the manager refuse requests here.
    fnd::Reachability::resetForTesting();
    // A new folder for each test keeps the server lists saved by one from being loaded by the
    // next.
    folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "dm-" + fnd::uuidString());
    ASSERT_TRUE(fnd::fs::createDirectories(folder));
    market = std::make_shared<FakeMarketChannel>();
    schedule = std::make_shared<FakeScheduleModule>();
    trade = std::make_shared<FakeTradeChannel>();
    options.msgCenter = DLMsgCenter::create();
    options.marketChannel = market;
    options.scheduleModule = schedule;
    options.tradeChannel = trade;
    options.navServers = fnd::Value::array({server("127.0.0.1", 9001)});
    options.cacheFolder = folder;
    // Evaluated when the manager asks, so a test can flip `proxied` after start().
    options.transientProxied = [this] { return proxied.load(); };
    // A session id other than 0 changes the request type of the heartbeat, so each test begins
    // without one.
    DLUserManagement::sharedDLUserManagement().setSessionId(0);
  }
  void TearDown() override {
    // The manager goes first, then the queues get time to run dry, so that work begun in this test
    // does not spill into the next.
    manager.reset();
    fnd::Reachability::resetForTesting();
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  }

  // Kept out of SetUp because creation loads the cache, may connect at once and asks the dispatch
  // server. Tests first write their files or change the options.
  void start() { manager = DLDataManagement::create(options); }
  // An empty objectId means that no listener is addressed. The function id is new on each call, so
  // an answer built by a second call does not carry the id of the request that was sent.
  fnd::Value marketMsg(const std::string& objectId = "", bool noResponse = false) {
    fnd::Value req = fnd::Value::dictionary({{"reqType", 2954}});
    if (noResponse) req.set("isNoResponse", true);
    return encapMsgWithComponentID("", objectId, fnd::uuidString(), "YRKMarket", req, fnd::Value::dictionary());
  }

  std::string folder;
  DLDataManagementOptions options;
  std::shared_ptr<FakeMarketChannel> market;
  std::shared_ptr<FakeScheduleModule> schedule;
  std::shared_ptr<FakeTradeChannel> trade;
  std::shared_ptr<DLDataManagement> manager;
  std::atomic<bool> proxied{false};
};

TEST_F(DLDataManagementTest, FirstStartWaitsForTheDispatchAnswerThenConnectsAndSaves) {
  start();
  EXPECT_EQ(market->heartBeatInterval.load(), 20.0);
  EXPECT_TRUE(schedule->isMarket());
  EXPECT_EQ(market->serverInfos.size(), 0u);  // nothing cached: no connection attempt yet
  ASSERT_EQ(schedule->asked.size(), 1u);
  EXPECT_EQ(schedule->asked.at(0), *options.navServers);
  EXPECT_TRUE(schedule->isGettingMarketAddress());

  NotificationCounter latest(kDLDataManagementDidGetLatestMarketAddress);
  fnd::Value answered = fnd::Value::array({server("127.0.0.1", 7001), server("127.0.0.1", 7002)});
  manager->manageServerModuleGetMarketServerInfoServerArray(*schedule, answered);
  ASSERT_EQ(market->serverInfos.size(), 1u);
  EXPECT_EQ(market->serverInfos.at(0), answered);
  // Read without waiting: the list must be on disk when the callback returns. The notification
  // goes through the main queue and is waited for.
  EXPECT_EQ(fnd::plist::readFile(manager->serverInfoFilePath())["MarketServers"], answered);
  ASSERT_TRUE(test::waitUntil([&] { return latest.count() == 1; }));
  EXPECT_TRUE(latest.postedOnMain(0));

  fnd::Value dispatch = fnd::Value::array({server("127.0.0.1", 9101), server("127.0.0.1", 9102)});
  manager->manageServerModuleGetMarketServerInfoDispatchServerArray(*schedule, dispatch);
  EXPECT_EQ(manager->dispatchAddress(), dispatch);
  EXPECT_EQ(fnd::plist::readFile(manager->marketServerListFilePath()), dispatch);
}

TEST_F(DLDataManagementTest, CachedServersConnectAtOnceAndALaterAnswerOnlyRewritesTheCache) {
  fnd::Value cached = fnd::Value::array({server("127.0.0.1", 7001)});
  fnd::Value cachedDispatch = fnd::Value::array({server("127.0.0.1", 9201)});
  // No manager exists yet to give its paths, so the file names and the "MarketServers" key are
  // spelled out. They must match what the manager uses, or the cache would look empty.
  ASSERT_TRUE(fnd::plist::writeFile(fnd::fs::joinPath(folder, "ServerInfo.plist"),
                                    fnd::Value::dictionary({{"MarketServers", cached}})));
  ASSERT_TRUE(fnd::plist::writeFile(fnd::fs::joinPath(folder, "MarketServerList.plist"), cachedDispatch));
  start();
  ASSERT_EQ(market->serverInfos.size(), 1u);
  EXPECT_EQ(market->serverInfos.at(0), cached);
  ASSERT_EQ(schedule->asked.size(), 1u);
  EXPECT_EQ(schedule->asked.at(0), cachedDispatch);  // the cached dispatch list before the built-in one

  fnd::Value fresh = fnd::Value::array({server("127.0.0.1", 7002)});
  manager->manageServerModuleGetMarketServerInfoServerArray(*schedule, fresh);
  EXPECT_EQ(market->serverInfos.size(), 1u);  // the channel still has a server: no reconnection
  EXPECT_EQ(fnd::plist::readFile(manager->serverInfoFilePath())["MarketServers"], fresh);
}

TEST_F(DLDataManagementTest, DamagedCacheFilesAreIgnored) {
  // Two kinds of damage: this file cannot be parsed at all, while the next one parses but holds a
  // dictionary where a list is expected. Both must count as no cache.
  ASSERT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(folder, "ServerInfo.plist"), std::string_view("<plist><dict>")));
  ASSERT_TRUE(fnd::plist::writeFile(fnd::fs::joinPath(folder, "MarketServerList.plist"),
                                    fnd::Value::dictionary({{"not", "a list"}})));
  start();
  EXPECT_EQ(market->serverInfos.size(), 0u);
  ASSERT_EQ(schedule->asked.size(), 1u);
  EXPECT_EQ(schedule->asked.at(0), *options.navServers);
}

TEST_F(DLDataManagementTest, WithoutConfigurationOrCacheNoDispatchRequestIsMade) {
  options.navServers = fnd::Value();
  start();
  EXPECT_EQ(schedule->asked.size(), 0u);
  // The mark stays until the module is cleaned; then a new attempt is possible.
  EXPECT_TRUE(schedule->isGettingMarketAddress());
  manager->resetNavStatus();
  EXPECT_FALSE(schedule->isGettingMarketAddress());
}

TEST_F(DLDataManagementTest, DispatchFailureDropsTheFailedEntryAndRetriesAfterTheDelay) {
  // Delays run on simulated time, so the one-second retries neither slow the test down nor depend
  // on the machine's load.
  fnd::ScopedVirtualClock clock;
  fnd::Value three = fnd::Value::array({server("127.0.0.1", 9301), server("127.0.0.1", 9302), server("127.0.0.1", 9303)});
  ASSERT_TRUE(fnd::plist::writeFile(fnd::fs::joinPath(folder, "MarketServerList.plist"), three));
  start();
  ASSERT_EQ(schedule->asked.size(), 1u);

  // The module failed on entry 2 (it clears its mark and asks for a retry after 1.0 s).
  schedule->setAddressIndex(2);
  schedule->setIsGettingMarketAddress(false);
  manager->manageServerModuleRequestServerDataAgain(*schedule, 1.0);
  // The index counts from 0, so 2 names port 9303, and 9301 and 9302 remain.
  EXPECT_EQ(manager->dispatchAddress(), fnd::Value::array({server("127.0.0.1", 9301), server("127.0.0.1", 9302)}));
  // 0.9 s and then 0.1 s close in on the 1.0 s delay: nothing may be asked before it is over.
  ASSERT_TRUE(clock->advanceStepwise(0.9));
  EXPECT_EQ(schedule->asked.size(), 1u);
  clock->advance(0.1);
  ASSERT_TRUE(schedule->asked.waitForCount(2));
  EXPECT_EQ(schedule->asked.at(1).count(), 2u);

  // Used up: the built-in servers are asked.
  for (int i = 0; i < 2; ++i) {
    // Entry 0 fails twice. The first pass drops 9301 and asks [9302]; the second drops 9302, which
    // leaves the list empty and brings in the built-in servers.
    schedule->setAddressIndex(0);
    schedule->setIsGettingMarketAddress(false);
    manager->manageServerModuleRequestServerDataAgain(*schedule, 1.0);
    clock->advance(1.0);
    ASSERT_TRUE(schedule->asked.waitForCount(3 + i));
  }
  EXPECT_EQ(schedule->asked.at(3), *options.navServers);

  // A market list cancels a pending retry.
  schedule->setIsGettingMarketAddress(false);
  manager->manageServerModuleRequestServerDataAgain(*schedule, 1.0);
  manager->manageServerModuleGetMarketServerInfoServerArray(*schedule, fnd::Value::array({server("127.0.0.1", 7001)}));
  ASSERT_TRUE(clock->advanceStepwise(2.0));
  // Four requests: the one at start, the first retry and two from the loop. The cancelled retry
  // was due after 1.0 s and would have made a fifth within the 2.0 s.
  EXPECT_EQ(schedule->asked.size(), 4u);
}

TEST_F(DLDataManagementTest, UnreachableNetworkAnswersWithFlag3AfterATenthOfASecond) {
  fnd::ScopedVirtualClock clock;
  start();
  // With a server present, only the network can be the reason for the refusal. Without one the
  // answer would be flag 5, given at once.
  market->servers = 1;
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::NotReachable);
  EXPECT_FALSE(manager->allowSendRequest());
  auto listener = std::make_shared<Listener>();
  listener->setObjectTag(fnd::uuidString());
  CMNetLayerNotificationCenter::defaultCenter().addObserver(listener, CMNotificationCenter::selector(&Listener::answer),
                                                            listener->objectTag());
  fnd::Value msg = marketMsg(listener->objectTag());
  manager->notifyRequest(msg);
  // The flag is written into the message the caller holds and can be read as soon as the call
  // returns. Only the post to the listener waits for the 0.1 s.
  EXPECT_EQ(msgCenterResponseFlag(msg), 3u);
  ASSERT_TRUE(clock->advanceStepwise(0.09));
  EXPECT_EQ(listener->heard.size(), 0u);
  clock->advance(0.01);
  ASSERT_TRUE(listener->heard.waitForCount(1));
  EXPECT_EQ(manager->runningRequestCount(), 0);
  EXPECT_EQ(market->socketSends.size(), 0u);
  CMNetLayerNotificationCenter::defaultCenter().removeObserver(listener.get());

  // Lifting the override leaves the connection-required flag as the one reason to refuse.
  fnd::Reachability::setStatusOverride(std::nullopt);
  fnd::Reachability::setConnectionRequired(true);
  EXPECT_FALSE(manager->allowSendRequest());
}

TEST_F(DLDataManagementTest, MarketRequestsAreRoutedByPathAndCounted) {
  start();
  // No server: not sent, not counted, answered at once as a failed connection.
  auto listener = std::make_shared<Listener>();
  listener->setObjectTag(fnd::uuidString());
  CMNetLayerNotificationCenter::defaultCenter().addObserver(listener, CMNotificationCenter::selector(&Listener::answer),
                                                            listener->objectTag());
  manager->notifyRequest(marketMsg(listener->objectTag()));
  manager->notifyRequest(marketMsg(listener->objectTag(), true));  // no answer expected: none given
  EXPECT_EQ(market->socketSends.size(), 0u);
  EXPECT_EQ(manager->runningRequestCount(), 0);
  // Checked without waiting, as this answer is given before notifyRequest returns. Two requests
  // went in, and only the one that expects an answer got it.
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(msgCenterResponseFlag(listener->heard.at(0)), 5u);
  EXPECT_EQ(msgCenterResponseData(listener->heard.at(0)).stringFor("errorMsg"), "无可用的行情服务器");
  CMNetLayerNotificationCenter::defaultCenter().removeObserver(listener.get());

  market->servers = 1;
  manager->notifyRequest(marketMsg());
  manager->notifyRequest(marketMsg("", true));  // sent, not counted
  EXPECT_EQ(market->socketSends.size(), 2u);
  EXPECT_EQ(manager->runningRequestCount(), 1);
  // Waited for, since the indicator may be switched a little after the count goes up.
  ASSERT_TRUE(test::waitUntil([&] { return manager->networkActivityIndicatorVisible(); }));

  proxied = true;
  market->servers = 0;
  manager->notifyRequest(marketMsg());  // a transient proxied connection takes the HTTP path
  EXPECT_EQ(market->httpSends.size(), 1u);
  // One socket request and one HTTP request; the request marked as needing no response is left
  // out.
  EXPECT_EQ(manager->runningRequestCount(), 2);

  // Answers count down and go back to the message centre unless no answer is expected.
  manager->yrkMarketDataManagement_didResponseData(marketMsg());
  manager->yrkMarketDataManagement_didResponseData(marketMsg());
  manager->yrkMarketDataManagement_didResponseData(marketMsg());
  // Three answers against a count of 2: the count stops at 0 instead of going to -1, which would
  // hide the next request. Answers are not matched to requests by function id either.
  EXPECT_EQ(manager->runningRequestCount(), 0);
  EXPECT_FALSE(manager->networkActivityIndicatorVisible());
}

// The running requests drive the application's own activity indicator, whichever thread sends.
TEST_F(DLDataManagementTest, RunningRequestsShowTheApplicationsActivityIndicator) {
  // The application object is shared by the whole process, so its indicator is switched off before
  // the test and again at the end.
  auto& app = ui::Application::sharedApplication();
  app.setNetworkActivityIndicatorVisible(false);
  start();
  market->servers = 1;
  std::thread sender([&] { manager->notifyRequest(marketMsg()); });
  sender.join();
  EXPECT_TRUE(test::waitUntil([&] { return app.isNetworkActivityIndicatorVisible(); }));
  manager->yrkMarketDataManagement_didResponseData(marketMsg());
  // No wait here, unlike after the send from the other thread: a change made from the test's own
  // thread shows at once.
  EXPECT_FALSE(app.isNetworkActivityIndicatorVisible());

  manager->notifyRequest(marketMsg());
  EXPECT_TRUE(app.isNetworkActivityIndicatorVisible());
  // An error ends the wait for all running requests. Type 5 shows this alone, as it causes no
  // reconnection.
  manager->yrkMarketDataManagement_netWorkError(fnd::Value::dictionary({{"kErrType", 5}}));
  EXPECT_FALSE(app.isNetworkActivityIndicatorVisible());
  app.setNetworkActivityIndicatorVisible(false);
}

// A loaded machine may run the channel's thread, answer and all, before the sending thread
// goes on: the request is still counted off, and the activity indicator goes out.
TEST_F(DLDataManagementTest, AnAnswerBackBeforeItsSendReturnedIsCountedOff) {
  start();
  market->servers = 1;
  trade->servers = 1;
  // The answer arrives inside the send call, the earliest it can come. Were a request counted only
  // after its send, the answer would find 0 and leave it there, and the late count would then stay
  // at 1 with the indicator lit.
  market->answerAtOnce = [this](const fnd::Value& msg) { manager->yrkMarketDataManagement_didResponseData(msg); };
  trade->answerAtOnce = [this](const fnd::Value& msg) { manager->yrkTradeDataManagement_didResponseData(msg); };
  const fnd::Value tradeMsg = encapMsgWithComponentID("", "", "F", "YRKTrade", fnd::Value::dictionary({{"reqType", 1}}),
                                                      fnd::Value::dictionary());
  for (const fnd::Value& msg : {marketMsg(), tradeMsg}) {
    manager->notifyRequest(msg);
    EXPECT_EQ(manager->runningRequestCount(), 0) << msgCenterDataSource(msg);
  }
  ASSERT_EQ(market->socketSends.size(), 1u);
  ASSERT_EQ(trade->sends.size(), 1u);
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_FALSE(manager->networkActivityIndicatorVisible());
}

TEST_F(DLDataManagementTest, TradeRequestsWithoutServersReportThatNoServerIsLeft) {
  start();
  NotificationCounter noServer(kNetworkTradeNoServerNotif);
  // Starts from 2 so that the 3 below can only come from the failed request.
  trade->setLoginStatus(2);
  fnd::Value msg = encapMsgWithComponentID("", "", "F", "YRKTrade", fnd::Value::dictionary({{"reqType", 1}}),
                                           fnd::Value::dictionary());
  manager->notifyRequest(msg);
  EXPECT_EQ(trade->sends.size(), 0u);
  EXPECT_EQ(trade->loginStatus(), 3);
  EXPECT_EQ(manager->runningRequestCount(), 1);  // still counted until the count is cleared
  ASSERT_TRUE(test::waitUntil([&] { return noServer.count() == 1; }));
  EXPECT_EQ(noServer.object(0), trade);

  trade->servers = 1;
  // The same message goes out once a server is there; the earlier failure does not block the
  // channel.
  manager->notifyRequest(msg);
  EXPECT_EQ(trade->sends.size(), 1u);
}

TEST_F(DLDataManagementTest, EverySixteenthHeartbeatTickPostsTheNotificationInstead) {
  start();
  market->servers = 1;
  NotificationCounter beats(kDLDataManagementHeartBeatNotification);
  for (int tick = 1; tick <= 32; ++tick) {
    // Called directly, this sends although `connected` is still false. The check for a connection
    // belongs to the channel's callback, tried further down.
    manager->doHeartBeat();
    if (tick % 16 == 0) {
      // The notification is posted before doHeartBeat returns, so the count is exact here. The
      // beats themselves go out through a queue and are waited for below.
      EXPECT_EQ(beats.count(), static_cast<size_t>(tick / 16));
      EXPECT_EQ(manager->heartBeatTickCount(), 0);
    }
  }
  ASSERT_TRUE(market->socketSends.waitForCount(30));
  // Ticks 16 and 32 post instead of sending, which leaves 30 beats. This extra wait gives a
  // surplus one time to show up.
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  EXPECT_EQ(market->socketSends.size(), 30u);
  fnd::Value beat = market->socketSends.at(0);
  EXPECT_EQ(msgCenterFuncId(beat), "YRKLT");
  EXPECT_EQ(beat.stringFor("ObjectID"), "");
  EXPECT_EQ(msgCenterRequestType(beat).intValue(), 2963);
  EXPECT_TRUE(msgCenterIsNoResponse(beat));
  EXPECT_EQ(manager->runningRequestCount(), 0);

  // With a market session the heartbeat carries it.
  DLUserManagement::sharedDLUserManagement().setSessionId(0x0102030405060708ull);
  manager->doHeartBeat();
  ASSERT_TRUE(market->socketSends.waitForCount(31));
  fnd::Value connectBeat = market->socketSends.at(30);
  EXPECT_EQ(msgCenterRequestType(connectBeat).intValue(), 2925);
  // The session id travels with its lowest byte first: 0x0102030405060708 begins with 08 and ends
  // with 01.
  EXPECT_EQ(msgCenterRequestData(connectBeat)["ReqNSData"].bytes(),
            (fnd::Bytes{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
  DLUserManagement::sharedDLUserManagement().setSessionId(0);

  // Ticks of a channel that is not connected do nothing.
  market->connected = false;
  manager->yrkMarketDataManagement_HeartBeatAction();
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  // The count was 0 after tick 32 and 1 after the beat with the session. The unconnected tick
  // leaves it at 1, and the connected one below makes it 2.
  EXPECT_EQ(manager->heartBeatTickCount(), 1);
  market->connected = true;
  manager->yrkMarketDataManagement_HeartBeatAction();
  ASSERT_TRUE(market->socketSends.waitForCount(32));
  EXPECT_EQ(manager->heartBeatTickCount(), 2);
}

TEST_F(DLDataManagementTest, MarketErrorsDropServersOrReconnect) {
  start();
  // The mark set by start() has to go, or the error below could not lead to a second dispatch
  // request.
  schedule->setIsGettingMarketAddress(false);

  // Type 2: every server dropped, the dispatch server asked again.
  market->servers = 2;
  market->connected = true;
  manager->yrkMarketDataManagement_netWorkError(fnd::Value::dictionary({{"kErrType", 2}}));
  EXPECT_EQ(market->serverClears.load(), 1);
  EXPECT_EQ(market->disconnects.load(), 1);
  EXPECT_EQ(schedule->asked.size(), 2u);
  ASSERT_EQ(market->clears.size(), 1u);
  EXPECT_FALSE(market->clears.at(0).boolValue());  // the channel answered its requests itself

  // Type 11 with servers left: reconnect to the list.
  market->servers = 1;
  manager->yrkMarketDataManagement_netWorkError(fnd::Value::dictionary({{"kErrType", 11}}));
  ASSERT_EQ(market->reconnects.size(), 1u);
  EXPECT_TRUE(market->reconnects.at(0).boolValue());
  // Still the request from start() and the one after type 2: while a server is left, the dispatch
  // server is not asked.
  EXPECT_EQ(schedule->asked.size(), 2u);

  // Type 13 only empties the queue; other types do nothing more.
  manager->yrkMarketDataManagement_netWorkError(fnd::Value::dictionary({{"kErrType", 13}}));
  manager->yrkMarketDataManagement_netWorkError(fnd::Value::dictionary({{"kErrType", 5}}));
  EXPECT_EQ(market->clears.size(), 3u);
  EXPECT_EQ(market->reconnects.size(), 1u);

  // Repeated time-outs: switch, answering the requests still waiting.
  manager->yrkMarketDataManagement_dataPareFailMoreTimes();
  ASSERT_EQ(market->clears.size(), 4u);
  EXPECT_TRUE(market->clears.at(3).boolValue());
  EXPECT_EQ(market->reconnects.size(), 2u);
}

// A manager that is done stays quiet: a dropped connection, a pending dispatch retry or a late
// dispatch answer would otherwise connect it again to addresses whose services are gone.
TEST_F(DLDataManagementTest, ARetiredManagerConnectsNowhereAgain) {
  fnd::ScopedVirtualClock clock;
  start();
  ASSERT_EQ(schedule->asked.size(), 1u);
  market->servers = 1;
  market->connected = true;
  schedule->setAddressIndex(0);
  // Cleared so that the mark cannot be what keeps later requests from going out; only the
  // retirement may do that.
  schedule->setIsGettingMarketAddress(false);
  manager->manageServerModuleRequestServerDataAgain(*schedule, 1.0);  // a retry on its way

  manager->retire();
  EXPECT_TRUE(manager->isRetired());
  EXPECT_EQ(market->disconnects.load(), 1);
  EXPECT_EQ(market->serverClears.load(), 1);
  ASSERT_EQ(market->clears.size(), 1u);
  EXPECT_TRUE(market->clears.at(0).boolValue()) << "what still waits is answered";
  // The interval was 20 s after start(); 0 replaces it when the manager retires.
  EXPECT_EQ(market->heartBeatInterval.load(), 0);

  ASSERT_TRUE(clock->advanceStepwise(2.0));
  // These two types made the manager ask the dispatch server or reconnect in the test above, so
  // they would show a manager that is still active.
  for (int type : {2, 11}) manager->yrkMarketDataManagement_netWorkError(fnd::Value::dictionary({{"kErrType", type}}));
  manager->yrkMarketDataManagement_dataPareFailMoreTimes();
  manager->manageServerModuleGetMarketServerInfoServerArray(*schedule, fnd::Value::array({server("127.0.0.1", 7001)}));
  manager->requestNavigationServerData();
  ASSERT_TRUE(clock->advanceStepwise(2.0));
  // The single request is the one from start(); neither the pending retry nor the direct call
  // added another.
  EXPECT_EQ(schedule->asked.size(), 1u);
  EXPECT_EQ(market->reconnects.size(), 0u);
  EXPECT_EQ(market->serverInfos.size(), 0u);
}

TEST_F(DLDataManagementTest, TradeErrorOfTypeTwoDropsOnlyTheTradeServer) {
  start();
  trade->servers = 2;
  manager->yrkTradeDataManagement_netWorkError(*trade, fnd::Value::dictionary({{"kErrType", 2}}));
  // One trade server is removed, whereas the same type on the market channel clears its whole
  // list.
  EXPECT_EQ(trade->removals.load(), 1);
  EXPECT_EQ(trade->reconnects.load(), 1);
  EXPECT_EQ(market->serverClears.load(), 0);
  EXPECT_EQ(market->removals.load(), 0);
}

TEST_F(DLDataManagementTest, ConnectionIsAnnouncedOnTheMainQueue) {
  start();
  NotificationCounter connected(kDLDataManagementDidConnectToMarketServer);
  // Reported from a thread of its own, as a socket would do it, so that arrival on the main queue
  // proves the hand-over.
  std::thread socketThread([&] { manager->yrkMarketDataManagement_beginSendingData(); });
  socketThread.join();
  ASSERT_TRUE(test::waitUntil([&] { return connected.count() == 1; }));
  EXPECT_TRUE(connected.postedOnMain(0));
}

TEST_F(DLDataManagementTest, AManagerMadeSharedIsPutBackAndNullLeavesNone) {
  start();
  // Looks without creating: the result may be null when no earlier test used the shared manager.
  // The test therefore compares with `first` and does not assume either case.
  DLDataManagement* const first = DLDataManagement::sharedIfCreated();
  auto before = DLDataManagement::makeShared(manager);
  EXPECT_EQ(before.get(), first);
  EXPECT_EQ(&DLDataManagement::sharedDLDataManagement(), manager.get());
  EXPECT_EQ(DLDataManagement::makeShared(nullptr), manager);
  EXPECT_EQ(DLDataManagement::sharedIfCreated(), nullptr) << "none, as before the first use";
  // Puts back what was there before, so later tests find the shared manager, or none, as this test
  // found it.
  EXPECT_EQ(DLDataManagement::makeShared(before), nullptr);
  EXPECT_EQ(DLDataManagement::sharedIfCreated(), first);

  std::weak_ptr<DLDataManagement> weak = manager;
  manager.reset();
  ASSERT_FALSE(weak.expired()) << "kept: code may still hold what it took while it was shared";
  // Kept, it must not answer the requests of the later tests.
  weak.lock()->msgCenter().setDelegate(nullptr);
}

}  // namespace DLDataManagement_test
}  // namespace yrk
