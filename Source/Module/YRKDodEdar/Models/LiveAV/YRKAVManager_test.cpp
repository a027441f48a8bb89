// The audio/video room manager against the loopback audio/video service: the room flow's states,
// the authority bits, the failures and their error values, the failed-entry count, the speaker
// rule and a paid room's pictures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AvPeer.h"
#include "Foundation/Clock.h"
#include "Foundation/Reachability.h"
#include "Media/SystemVolume.h"
#include "Foundation/RunLoop.h"
#include "YRKAVManager.h"

namespace yrk {
namespace YRKAVManager_test {

using quillon::peers::AvPeer;
using Error = std::optional<YRKAVError>;

// Each test gets its own AvPeer and virtual clock, so the requests recorded and the results forced
// in one test never reach the next. The clock is declared first, so it exists before the peer
// starts and outlives it.
class AVManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(peer.start()); }

  // Hands out a manager that has its address and credentials but no started context. The signature
  // is derived from the identifier: "viewer" gets "sig-viewer", while an empty identifier gets an
  // empty signature.
  std::unique_ptr<YRKAVManager> manager(const std::string& identifier = "viewer") {
    auto m = std::make_unique<YRKAVManager>();
    m->setServiceAddress(peer.address());
    m->setCredentials({"1400000000", identifier, "7", identifier.empty() ? "" : "sig-" + identifier});
    return m;
  }
  // Turns the loop until the condition holds or the limit of 10 is reached. The result goes back
  // to the caller, so an answer that never comes fails the caller's own assertion.
  bool run(const std::function<bool()>& until) { return fnd::RunLoop::current().runUntil(until, 10); }
  // Starts the context and enters a room; the enter outcome.
  Error enter(YRKAVManager& m, int64_t room = 100001) {
    // Two optionals are nested here: the outer one tells whether the callback ran, the inner one
    // whether it brought an error. EXPECT_FALSE(*started) therefore means "answered without
    // error", not "unanswered".
    std::optional<Error> started, entered;
    m.startContext([&](const Error& e) { started = e; });
    EXPECT_TRUE(run([&] { return started.has_value(); }));
    EXPECT_FALSE(*started);
    m.enterRoom(room, [&](const Error& e) { entered = e; }, nullptr);
    EXPECT_TRUE(run([&] { return entered.has_value(); }));
    // An entry that was never answered comes back as "no error"; the failed EXPECT_TRUE above is
    // what marks the test then.
    return entered.value_or(Error{});
  }

  fnd::ScopedVirtualClock clock;
  AvPeer peer;
};

TEST_F(AVManagerTest, TheRoomFlowWalksTheStatesAndDeliversFrames) {
  auto m = manager();
  m->setAllowVoice(true);
  std::optional<Error> started;
  m->startContext([&](const Error& e) { started = e; });
  // Read before the loop turns, so startContext itself has to set state 1 before it returns. The
  // same goes for 3 after enterRoom, 5 after requsetViewList and 8 after exitRoom; states 2, 4, 7
  // and 9 are read only after an answer.
  EXPECT_EQ(m->avState(), 1u);
  ASSERT_TRUE(run([&] { return started.has_value(); }));
  EXPECT_FALSE(*started);
  EXPECT_EQ(m->avState(), 2u);

  std::optional<Error> entered;
  int eventType = 0;
  std::vector<std::string> endpoints;
  m->enterRoom(100002, [&](const Error& e) { entered = e; },
               [&](int type, const std::vector<std::string>& ids) { eventType = type, endpoints = ids; });
  EXPECT_EQ(m->avState(), 3u);
  EXPECT_EQ(m->roomId(), 100002);
  // The entry's answer and the endpoint event come through separate callbacks, so the wait covers
  // both and assumes no order between them.
  ASSERT_TRUE(run([&] { return entered.has_value() && eventType != 0; }));
  EXPECT_FALSE(*entered);
  EXPECT_EQ(m->avState(), 4u);
  EXPECT_EQ(eventType, 3);
  EXPECT_EQ(endpoints, std::vector<std::string>{"anchor02"});
  EXPECT_EQ(m->avDisplayStyle(), 2u);
  EXPECT_EQ(m->avSrcType(), 1);

  // The sound is set up 1.5 s after the entry: the viewer's microphone off, the speaker on.
  clock->advanceStepwise(1.4);
  EXPECT_FALSE(m->context()->audioCtrl()->isSpeakerOn());
  // 1.4 s falls just short of the delay and 1.6 s lies just past it. Checking on both sides pins
  // the moment the speaker comes on, not merely that it does.
  clock->advanceStepwise(0.2);
  EXPECT_TRUE(m->context()->audioCtrl()->isSpeakerOn());
  EXPECT_FALSE(m->context()->audioCtrl()->isMicOn());

  int viewResult = -1, frames = 0;
  sdk::AVFrameDesc desc;
  // Registered before the views are requested, so that the first frame already finds its callback.
  m->callBackRemoteVideo([&](const sdk::AVVideoFrame& frame) { desc = frame.frameDesc, ++frames; });
  m->requsetViewList(endpoints, m->avSrcType(), [&](int result) { viewResult = result; });
  EXPECT_EQ(m->avState(), 5u);
  ASSERT_TRUE(run([&] { return frames >= 2 && m->context()->audioCtrl()->playedSamples() > 0; }));
  EXPECT_EQ(viewResult, 0);
  EXPECT_EQ(m->avState(), 7u);
  EXPECT_EQ(desc.width, AvPeer::kWidth);
  EXPECT_EQ(desc.height, AvPeer::kHeight);
  // Played samples alone could be silence; the level shows that real sound came through.
  EXPECT_GT(m->context()->audioCtrl()->lastLevel(), 0.2);

  std::optional<Error> left, leaveAnswered;
  // Leaving has two callbacks. The one given to exitRoom is answered before that call returns,
  // while this one waits for the service and comes with state 9.
  m->setExitRoomCB([&](const Error& e) { left = e; });
  m->exitRoom([&](const Error& e) { leaveAnswered = e; });
  EXPECT_EQ(m->avState(), 8u);
  ASSERT_TRUE(leaveAnswered.has_value()) << "the leave callback is answered at once";
  ASSERT_TRUE(run([&] { return left.has_value(); }));
  EXPECT_FALSE(*left);
  EXPECT_EQ(m->avState(), 9u);

  // Stopping: the state at the answer, the context gone 0.5 s later, the callback 0.5 s after.
  std::optional<Error> stopped;
  m->stopContext([&](const Error& e) { stopped = e; });
  // Waits for the state and not for the callback, because the callback needs virtual time that
  // only the steps below supply: 0.6 s drops the context, and 1.1 s in total passes the second
  // delay.
  ASSERT_TRUE(run([&] { return m->avState() == 0u; }));
  EXPECT_TRUE(m->context());
  clock->advanceStepwise(0.6);
  EXPECT_FALSE(m->context());
  EXPECT_FALSE(stopped.has_value());
  clock->advanceStepwise(0.5);
  ASSERT_TRUE(stopped.has_value());
  EXPECT_FALSE(*stopped);
}

TEST_F(AVManagerTest, TheAuthorityBitsFollowTheConfigurationAndTheModel) {
  struct Row {
    bool complete;
    uint64_t model;
    int64_t bits;
  };
  // A complete configuration gives -1 whatever the model. Without it the model decides: 3 gives
  // 87, while 0 and 1 both give 170.
  const Row rows[] = {{true, 0, -1}, {true, 3, -1}, {false, 3, 87}, {false, 0, 170}, {false, 1, 170}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.complete) + " " + std::to_string(row.model));
    auto m = manager();
    // Capturing row by reference holds because it refers into rows, and the manager keeping the
    // callback is destroyed at the end of each pass.
    m->setConfigurationComplete([&] { return row.complete; });
    m->setAvModel(row.model);
    EXPECT_FALSE(enter(*m));
    // The peer is shared by all rows and keeps the earlier entries, so only the last recorded
    // request belongs to this row.
    EXPECT_EQ(peer.requests("enter").back().fields.intFor("auth"), row.bits);
  }
}

// Two numbers describe a failure: avError() names the step that failed, and the callback's error
// carries a domain with the code. A leave refused with 6006 gives avError 6 and code 6006. Each
// block has its own manager but shares the peer, so forced results are cleared before the block
// ends.
TEST_F(AVManagerTest, FailuresSetTheirErrorCodeAndReachTheCallbacksWithTheirDomain) {
  {
    SCOPED_TRACE("a refused signature");
    auto m = manager("viewer");
    // Replaces the matching "sig-viewer" made by manager(), leaving the signature as the only
    // thing wrong.
    m->setCredentials({"1400000000", "viewer", "7", "forged"});
    std::optional<Error> started;
    m->startContext([&](const Error& e) { started = e; });
    ASSERT_TRUE(run([&] { return started.has_value(); }));
    EXPECT_EQ(*started, (YRKAVError{YRKAVManager::kStartDomain, sdk::kAVErrIdentity}));
    EXPECT_EQ(m->avError(), 7u);
  }
  {
    SCOPED_TRACE("no identifier: no context, yet the start is answered");
    auto m = manager("");
    std::optional<Error> started;
    m->startContext([&](const Error& e) { started = e; });
    ASSERT_TRUE(run([&] { return started.has_value(); }));
    EXPECT_EQ(*started, (YRKAVError{YRKAVManager::kStartDomain, YRKAVManager::kNoContextCode}));
    EXPECT_FALSE(m->context());
    bool called = false;
    m->requsetViewList({"anchor01"}, 1, [&](int) { called = true; });
    m->enterRoom(100001, [&](const Error&) { called = true; }, nullptr);
    // Without a context both calls are dropped and their callbacks never run. Emptying the loop
    // first is what makes the check mean "never" and not just "not yet".
    fnd::RunLoop::current().runUntilIdle();
    EXPECT_FALSE(called);
    EXPECT_FALSE(m->enableBeauty());
  }
  {
    SCOPED_TRACE("an unknown room");
    auto m = manager();
    // enter() expects the context to start without error, so the error returned here can only come
    // from the entry.
    EXPECT_EQ(enter(*m, 999), (YRKAVError{YRKAVManager::kEnterDomain, sdk::kAVErrNoRoom}));
    EXPECT_EQ(m->avError(), 1u);
  }
  {
    SCOPED_TRACE("views of someone else, a refused cancel");
    auto m = manager();
    ASSERT_FALSE(enter(*m));
    int result = -1;
    m->requsetViewList({"anchor09"}, 1, [&](int r) { result = r; });
    ASSERT_TRUE(run([&] { return result != -1; }));
    EXPECT_EQ(result, sdk::kAVErrNoView);
    EXPECT_EQ(m->avError(), 3u);
    // The service's code 5 reaches the callback, while avError becomes 4, the cancel's own number.
    peer.setResult("cancelview", 5);
    result = -1;
    m->cancelAllview([&](int r) { result = r; });
    ASSERT_TRUE(run([&] { return result != -1; }));
    EXPECT_EQ(m->avError(), 4u);
    EXPECT_EQ(m->avModel(), 1u) << "audio only even after a failed cancel";
    peer.clearResults();
  }
  {
    SCOPED_TRACE("a failed leave and a failed stop");
    auto m = manager();
    ASSERT_FALSE(enter(*m));
    peer.setResult("exit", 6006);
    peer.setResult("stop", 8008);
    std::optional<Error> answered, left, stopped;
    m->setExitRoomCB([&](const Error& e) { left = e; });
    m->exitRoom([&](const Error& e) { answered = e; });
    ASSERT_TRUE(run([&] { return left.has_value(); }));
    // The leave callback has already been answered without error when the service refuses, so the
    // failure shows only in the setExitRoomCB callback.
    EXPECT_FALSE(*answered);
    EXPECT_EQ(*left, (YRKAVError{YRKAVManager::kExitDomain, 6006}));
    EXPECT_EQ(m->avError(), 6u);
    m->stopContext([&](const Error& e) { stopped = e; });
    ASSERT_TRUE(run([&] { return m->avError() == 8u; }));
    // avError is set as soon as the service answers; the callback with the error still waits for
    // both half-second delays, which 1.1 s passes.
    clock->advanceStepwise(1.1);
    ASSERT_TRUE(stopped.has_value());
    EXPECT_EQ(*stopped, (YRKAVError{YRKAVManager::kStopDomain, 8008}));
    peer.clearResults();
  }
}

TEST_F(AVManagerTest, EverySecondFailedEntryAsksForARestartAndASuccessResetsTheCount) {
  auto m = manager();
  ASSERT_FALSE(enter(*m));
  EXPECT_EQ(m->timoutCount(), 0);
  // Already in the room: an immediate 1003 keeps the callbacks and counts.
  m->enterRoom(100001, nullptr, nullptr);
  EXPECT_EQ(m->timoutCount(), 1);
  EXPECT_FALSE(m->shouldSwitch());
  // The second failure raises the flag and starts the count again at 0, so one further failure
  // would not ask for another restart.
  m->enterRoom(100001, nullptr, nullptr);
  EXPECT_TRUE(m->shouldSwitch());
  EXPECT_EQ(m->timoutCount(), 0);

  // Leaving a room twice: the second leave's immediate 1003 answers both callbacks without error
  // and leaves the state at 8.
  bool left = false;
  m->setExitRoomCB([&](const Error&) { left = true; });
  m->exitRoom(nullptr);
  ASSERT_TRUE(run([&] { return left; }));
  left = false;
  std::optional<Error> answered, again;
  m->setExitRoomCB([&](const Error& e) { again = e; });
  m->exitRoom([&](const Error& e) { answered = e; });
  ASSERT_TRUE(run([&] { return again.has_value(); }));
  EXPECT_FALSE(*answered);
  EXPECT_FALSE(*again);
  // State 9 belongs to a leave the service has answered; here the state set by exitRoom itself
  // stays.
  EXPECT_EQ(m->avState(), 8u);
}

// Rooms left before their picture came: a successful entry sits between two of them, so their
// count must outlive it; a picture clears it.
TEST_F(AVManagerTest, TwoPageTimeOutsInARowAskForARestartAndAPictureClearsTheCount) {
  auto m = manager();
  m->addVideoTimeout();
  ASSERT_FALSE(enter(*m));
  EXPECT_FALSE(m->shouldSwitch());
  m->addVideoTimeout();
  EXPECT_TRUE(m->shouldSwitch()) << "the entry between them reset the count";
  EXPECT_EQ(m->videoTimeouts(), 0);

  // Lowers the flag by hand, so that the last check below sees only what the following time-outs
  // do.
  m->setShouldSwitch(false);
  m->addVideoTimeout();
  int frames = 0;
  m->callBackRemoteVideo([&](const sdk::AVVideoFrame&) { ++frames; });
  m->requsetViewList({"anchor01"}, m->avSrcType(), nullptr);
  ASSERT_TRUE(run([&] { return frames > 0; }));
  // Traced: the time-out before the picture makes 1, the picture clears it to 0, and this one
  // makes 1 again, below the two that ask for a restart.
  m->addVideoTimeout();
  EXPECT_FALSE(m->shouldSwitch()) << "a picture came between them";
}

TEST_F(AVManagerTest, TheSystemVolumeSwitchesTheSpeaker) {
  auto m = manager();
  ASSERT_FALSE(enter(*m));
  struct Row {
    uint64_t speakVoice;
    double volume;
    uint64_t after;
  };
  // speakVoice 0 means speaker on, 1 off. A volume up to and including 0.0625 switches it off, and
  // 0.07 leaves it on. Raising to 0.5 switches a silent speaker on again, but full volume changes
  // nothing: 1 stays 1 and 0 stays 0.
  const Row rows[] = {{0, 0.05, 1}, {1, 0.5, 0}, {1, 1.0, 1}, {0, 0.0625, 1}, {0, 0.07, 0}, {0, 1.0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.speakVoice) + " at " + std::to_string(row.volume));
    // The volume comes from another value, so that setting it posts.
    media::SystemVolume::shared().setVolume(row.volume == 0.5 ? 0.0 : 0.5);
    // Set after the preparatory volume change, since that change may switch the speaker itself:
    // going to 0.5 would turn a 1 into 0.
    m->setSpeakVoice(row.speakVoice);
    media::SystemVolume::shared().setVolume(row.volume);
    EXPECT_EQ(m->speakVoice(), row.after);
    EXPECT_EQ(m->context()->audioCtrl()->isSpeakerOn(), row.after == 0);
  }
}

TEST_F(AVManagerTest, TheNetworkAlertComesBackWithEveryCellularConnection) {
  auto m = manager();
  EXPECT_TRUE(m->showNetAlertFlag());
  m->setShowNetAlertFlag(false);
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWiFi);
  EXPECT_FALSE(m->showNetAlertFlag());
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWWAN);
  // The change of connection reaches the manager through the loop, so the flag is read only after
  // the loop is idle.
  fnd::RunLoop::current().runUntilIdle();
  EXPECT_TRUE(m->showNetAlertFlag());
  // The override is set through a static function and would outlast this test, so it is lifted for
  // the tests that follow.
  fnd::Reachability::setStatusOverride(std::nullopt);
}

TEST_F(AVManagerTest, TheCameraAndBeautyAreTheAnchorsOnly) {
  auto m = manager();
  ASSERT_FALSE(enter(*m));
  // For these models enableCamera does nothing at all: the callback is not even answered with an
  // error, so a caller must not wait for it.
  for (uint64_t model : {0u, 1u}) {
    m->setAvModel(model);
    EXPECT_FALSE(m->enableBeauty());
    bool called = false;
    m->enableCamera(0, true, [&](const Error&) { called = true; });
    fnd::RunLoop::current().runUntilIdle();
    EXPECT_FALSE(called);
  }
  m->setAvModel(3);
  EXPECT_TRUE(m->enableBeauty());
  peer.setResult("camera", 4);
  std::optional<Error> camera;
  m->enableCamera(0, true, [&](const Error& e) { camera = e; });
  ASSERT_TRUE(run([&] { return camera.has_value(); }));
  EXPECT_EQ(*camera, (YRKAVError{YRKAVManager::kCameraDomain, 4}));
  EXPECT_EQ(m->avError(), 10u);
  peer.clearResults();
}

// A paid room sends its pictures only to admitted viewers: two viewers in one paid room, and
// only the admitted one sees frames while the other's count stays at nothing.
TEST_F(AVManagerTest, APaidRoomShowsItsPicturesOnlyToAdmittedViewers) {
  peer.setPaidRoom("100003", true);
  peer.setFrameInterval(0.01);
  peer.admit("100003", "payer");
  auto payer = manager("payer");
  auto other = manager("other");
  int payerFrames = 0, otherFrames = 0;
  for (auto* m : {payer.get(), other.get()}) {
    ASSERT_FALSE(enter(*m, 100003));
    // The lambda below captures the counter that this reference names, not the loop's local
    // reference, so counting goes on correctly after the pass ends.
    int& count = m == payer.get() ? payerFrames : otherFrames;
    m->callBackRemoteVideo([&count](const sdk::AVVideoFrame&) { ++count; });
    int result = -1;
    m->requsetViewList({"anchor03"}, 1, [&](int r) { result = r; });
    ASSERT_TRUE(run([&] { return result != -1; }));
    // The viewer who was not admitted gets 0 as well: the view request succeeds and only the
    // frames are held back.
    EXPECT_EQ(result, 0);
  }
  // Five frames for the payer give frames for the other viewer time to arrive, so the zero that
  // follows carries weight.
  ASSERT_TRUE(run([&] { return payerFrames >= 5; }));
  EXPECT_EQ(otherFrames, 0);

  // Admission works on the running view: the other viewer neither enters nor requests views again.
  peer.admit("100003", "other");
  ASSERT_TRUE(run([&] { return otherFrames >= 2; }));
}

}  // namespace YRKAVManager_test
}  // namespace yrk
