// The anchor's own broadcast against the loopback services: the live web service (room made and
// stopped, over HTTPS with the tokens in the headers), the user service, the `im` service with
// the room server and the audio/video service. The main road (room made, preview, camera,
// microphone, flip, beauty, stop), the gift panel's balance and buys, a failed creation, a failed
// stop, and the way back to a viewer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AvPeer.h"
#include "Foundation/Sandbox.h"
#include "LiveIMTestSupport.h"
#include "LivePeer.h"
#include "LoopbackTls.h"
#include "TlsTrust.h"
#include "SDK/AVContext.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Slider.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAnchorViewController.h"
#include "YRKLiveRoomPages.h"

namespace yrk {
namespace YRKAnchorViewController_test {

using quillon::peers::AvPeer;
using quillon::peers::LivePeer;
using quillon::peers::RoomServer;

// A viewer of the broadcast straight on the audio/video kit: the last picture's turn and number,
// and the level of the sound it plays.
struct KitViewer : sdk::AVFrameReceiver, sdk::AVRoomDelegate {
  std::shared_ptr<sdk::AVContext> context;
  int rotate = -1;
  int64_t frames = 0, lastSequence = -1;
  void onFrameReceive(const sdk::AVVideoFrame& frame) override {
    rotate = frame.frameDesc.rotate;
    lastSequence = frame.sequence;
    ++frames;
  }
  ~KitViewer() override {
    if (!context) return;
    context->setRemoteVideoDelegate(nullptr);
    context->destroy();
  }
};

class AnchorRoomTest : public test::LiveIMLoopbackTest {
 protected:
  void SetUp() override {
    LiveIMLoopbackTest::SetUp();
    if (HasFatalFailure()) return;
    av = std::make_unique<AvPeer>(world);
    auto signer = service->imSigner();
    av->setSignatureCheck([signer](const std::string& id, const std::string& sig) {
      return signer->check(id, sig, quillon::peers::ImSigner::kAppId) == quillon::peers::ImSigner::Check::Valid;
    });
    ASSERT_TRUE(av->start());
    manager = std::make_unique<YRKAVManager>();
    manager->setServiceAddress(av->address());

    live = std::make_unique<LivePeer>(world);
    const auto certificates = quillon::peers::LoopbackCertificates::make();
    live->useTls(quillon::peers::LoopbackTlsContext::create(certificates));
    ASSERT_TRUE(TlsTrust::trustAuthorities(certificates.authorityPem));
    live->setTokenCheck([](const std::string& token) -> std::optional<std::string> {
      if (token == "tok-demo") return std::string(test::kDemoName);
      return std::nullopt;
    });
    ASSERT_TRUE(live->start());
    YRKLiveFetch::Policy policy;
    policy.liveServer = live->base();
    policy.tokenHosts = {"127.0.0.1"};
    YRKAnchorRoomRequests::Tokens tokens;
    tokens.browserToken = [] { return std::optional<std::string>("tok-demo"); };
    tokens.wsToken = [] { return std::string("ws-day"); };
    YRKAnchorViewController::setRoomRequests(policy, tokens);

    YRKDodEdarEnvironment e;
    e.account = [this]() -> YRKHpAccountManager& { return *account; };
    e.session = [this] { return imManager; };
    e.releaseSession = [this] { imManager.reset(); };
    e.av = [this]() -> YRKAVManager& { return *manager; };
    e.tools.session = [this] { return imManager; };
    e.tools.account = [this]() -> YRKHpAccountManager& { return *account; };
    e.tools.user = [this]() -> DLUserManagement& { return *user->user; };
    e.tools.clientVersion = [] { return std::string("3.2"); };
    e.tools.roomServerAccount = RoomServer::kAccount;
    e.recharge = [this](int64_t balance, std::function<void()> done, std::function<void()>) {
      recharged.push_back(balance);
      done();
    };
    e.gifts = [policy] {
      YRKDodEdarGiftsManager::Options o;
      o.policy = policy;
      o.archivePath = fnd::Sandbox::documents() + "/anchor-test-gifts.data";
      return o;
    };
    YRKDodEdarViewController::setEnvironment(std::move(e));

    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    auto root = std::make_shared<ui::ViewController>();
    nav = std::make_shared<ui::NavigationController>(root);
    ui::setRootViewController(*window, nav);
    loginDemoUser();
  }
  void TearDown() override {
    if (window) ui::setRootViewController(*window, nullptr);
    nav.reset();
    page.reset();
    ui::WindowRegistry::shared().reset();
    YRKDodEdarViewController::setEnvironment({});
    YRKAnchorViewController::setRoomRequests(YRKLiveFetch::Policy::fromConfiguration(),
                                             YRKAnchorRoomRequests::Tokens::fromConfiguration());
    TlsTrust::trustAuthorities("");
    manager.reset();
    if (av) av->stop();
    if (live) live->stop();
    LiveIMLoopbackTest::TearDown();
  }

  // Opens the page the way the browser's anchor-room command does.
  std::shared_ptr<YRKAnchorViewController> open() {
    fnd::ClassRegistry registry;
    registerLiveRoomClasses(registry);
    auto made = registry.createAs<YRKAnchorViewController>("YRKAnchorViewController");
    EXPECT_TRUE(made);
    made->applyJumpArguments(fnd::Value::dictionary({{"viewId", test::kDemoName},
                                                     {"waitImage", "hot_play_back_default"},
                                                     {"liveInfo", fnd::Value::dictionary({{"OwnerName", "澄光演示"}})}}));
    nav->pushViewController(made, false);
    page = made;
    return made;
  }
  bool until(const std::function<bool()>& condition, double seconds = 15) { return test::waitUntil(condition, seconds); }
  // The preview shows (the second before the camera passed).
  bool publishing() {
    return untilAdvancing([&] { return anchor()->previewFrames() >= 2; });
  }
  // Waits while the delays of the room (camera, sound set-up) pass on the test's clock.
  bool untilAdvancing(const std::function<bool()>& condition) {
    return until([&] {
      if (condition()) return true;
      // In the room (4) or with pictures coming (7).
      if (manager->avState() >= 4 && manager->avState() <= 7) (*net.clock)->advanceStepwise(0.25);
      return false;
    });
  }
  AvPeer::BroadcastState state() const { return av->broadcastState(anchor()->roomId()); }
  std::shared_ptr<YRKAnchorViewController> anchor() const { return std::dynamic_pointer_cast<YRKAnchorViewController>(page); }
  size_t requestsOf(const std::string& path) const { return live->requestCount(path); }
  // The page has left the stack and is gone (its pop's animation, on the test's clock, let go of
  // it), before the services it used go with the test.
  bool gone(std::shared_ptr<YRKAnchorViewController>& p) {
    std::weak_ptr<YRKAnchorViewController> weak = p;
    if (!until([&] { return !inStack(p); })) return false;
    p.reset();
    page.reset();
    return until([&] {
      (*net.clock)->advanceStepwise(0.1);
      return weak.expired();
    });
  }
  bool inStack(const ui::ViewControllerPtr& vc) const {
    for (const auto& v : nav->viewControllers())
      if (v == vc) return true;
    return false;
  }
  std::string alertMessage() const {
    auto alert = anchor() ? anchor()->shownAlert() : nullptr;
    return alert && alert->isVisible() ? alert->message() : std::string();
  }

  std::vector<int64_t> recharged;  // the balance each recharge road opened on
  std::unique_ptr<AvPeer> av;
  std::unique_ptr<LivePeer> live;
  std::unique_ptr<YRKAVManager> manager;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(AnchorRoomTest, BroadcastsFromCreationToStop) {
  auto p = open();
  ASSERT_TRUE(publishing()) << "no preview; av state " << manager->avState();
  ASSERT_TRUE(p->roomCreated());
  EXPECT_TRUE(world->room(p->roomId()).has_value()) << "the room is listed while it runs";
  EXPECT_EQ(manager->avModel(), 3u);
  EXPECT_TRUE(untilAdvancing([&] { return p->gaussianView()->alpha() == 0; })) << "the cover fades at the preview";
  EXPECT_TRUE(until([&] { return p->userIsJoinedRoom(); }));
  // The anchor's gift banners sit 15 points lower than a viewer's, behind the upper layer.
  ASSERT_TRUE(p->giftBanners() && p->giftAnimations());
  EXPECT_EQ(p->giftBanners()->frame(), (gfx::Rect{5, p->view()->bounds().height() - 345, 230, 100}));
  EXPECT_EQ(p->giftBanners()->superview(), p->upperBackView());
  // The camera is on, the beauty level 5, the microphone open.
  ASSERT_TRUE(untilAdvancing([&] { return state().publishing && state().mic && state().beauty == 5; }))
      << "publishing " << state().publishing << ", mic " << state().mic << ", beauty " << state().beauty;
  EXPECT_TRUE(state().front);
  EXPECT_EQ(p->curBeautyParam(), 5);

  // A viewer gets the picture turned a quarter with its number advancing, and the tone.
  KitViewer viewer;
  sdk::AVContextConfig config;
  config.identifier = "quill_viewer";
  config.signature = service->imSigner()->sign(config.identifier);
  config.sdkAppId = config.accountAppId = quillon::peers::ImSigner::kAppId;
  config.serviceAddress = av->address();
  viewer.context = sdk::AVContext::create(config);
  std::optional<int> started, viewing;
  viewer.context->startContext([&](int code) { started = code; });
  ASSERT_TRUE(until([&] { return started.has_value(); }));
  ASSERT_EQ(*started, 0);
  sdk::AVRoomParam param;
  param.roomId = uint32_t(std::stoul(p->roomId()));
  ASSERT_EQ(viewer.context->enterRoom(param, &viewer), 0);
  ASSERT_TRUE(until([&] { return viewer.context->isInRoom(); }));
  viewer.context->setRemoteVideoDelegate(&viewer);
  viewer.context->audioCtrl()->enableSpeaker(true);
  viewer.context->requestViewList({test::kDemoName}, {sdk::kAVSourceCamera}, [&](int code) { viewing = code; });
  ASSERT_TRUE(until([&] { return viewer.frames >= 3; }));
  EXPECT_EQ(*viewing, 0);
  EXPECT_EQ(viewer.rotate, 1);
  const int64_t seen = viewer.lastSequence;
  EXPECT_TRUE(until([&] { return viewer.lastSequence > seen; })) << "the frame number advances";
  EXPECT_TRUE(until([&] { return viewer.context->audioCtrl()->lastLevel() > 0.1; })) << "the tone plays";

  // The menu's rows: mute twice leaves all as it was; flip; beauty through the slider.
  auto choose = [&](int row) {
    ASSERT_TRUE(ui::test::Driver().tap(*p->expadnButton()));
    ASSERT_TRUE(p->menu());
    p->menu()->dismiss(false);
    p->popViewDidSelectRowAtIndex(*p->menu(), row);
  };
  ASSERT_TRUE(ui::test::Driver().tap(*p->expadnButton()));
  ASSERT_TRUE(p->menu());
  EXPECT_EQ(p->menu()->titles()[0], YRKAnchorViewController::kMuteTitle);
  p->menu()->dismiss(false);
  choose(0);
  EXPECT_TRUE(manager->isMute());
  EXPECT_TRUE(until([&] { return !state().mic; }));
  EXPECT_TRUE(until([&] { return viewer.context->audioCtrl()->lastLevel() == 0; })) << "the viewer hears silence";
  ASSERT_TRUE(ui::test::Driver().tap(*p->expadnButton()));
  EXPECT_EQ(p->menu()->titles()[0], YRKAnchorViewController::kUnmuteTitle);
  p->menu()->dismiss(false);
  choose(0);
  EXPECT_FALSE(manager->isMute());
  EXPECT_TRUE(until([&] { return state().mic; }));
  choose(1);
  EXPECT_TRUE(until([&] { return !state().front; }));
  EXPECT_TRUE(p->avCtr()->isBackCrema());
  EXPECT_TRUE(until([&] { return viewer.rotate == 3; })) << "the viewer gets the back camera's picture";
  choose(2);
  ASSERT_TRUE(p->beautySlider());
  EXPECT_EQ(p->beautySlider()->value(), 5);
  p->beautySlider()->setValue(8);
  p->beautySlider()->sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
  EXPECT_TRUE(until([&] { return state().beauty == 8; }));
  EXPECT_EQ(p->curBeautyParam(), 8);
  ASSERT_TRUE(p->beautyOverlay());
  ui::test::Driver().tapAt(*p->beautyOverlay(), {20, 20});
  EXPECT_TRUE(until([&] { return !p->beautyOverlay(); })) << "a tap outside the panel closes it";

  // Close: the room is stopped on the server, then the page leaves and goes.
  const std::string room = p->roomId();
  ASSERT_TRUE(ui::test::Driver().tap(*p->closeBtn()));
  EXPECT_TRUE(gone(p));
  EXPECT_EQ(requestsOf(LivePeer::kStopPath), 1u);
  EXPECT_FALSE(world->room(room).has_value());
  EXPECT_EQ(manager->avModel(), 0u);
}

// The anchor's gift panel: nothing on screen opens it, but it is built below the page, filled
// with the catalogue and follows every balance answer; every gift it hands over is bought, the
// red envelope too, and too few coins open the recharge road, whose end asks for the balance.
TEST_F(AnchorRoomTest, TheGiftPanelFollowsTheBalanceAndBuysEveryGift) {
  service->setCoins(test::kDemoName, 100);
  auto p = open();
  ASSERT_TRUE(until([&] { return p->userIsJoinedRoom(); })) << "alert " << alertMessage();
  auto panel = p->giftGivingView();
  ASSERT_TRUE(panel);
  const gfx::Rect v = p->view()->bounds();
  EXPECT_EQ(panel->frame(), (gfx::Rect{0, v.height(), v.width(), YRKDodEdarViewController::kAnchorGiftPanelHeight}));
  EXPECT_EQ(panel->superview(), p->view());
  EXPECT_EQ(panel->alpha(), 0);
  EXPECT_EQ(panel->backgroundColor(), gfx::Color::black().withAlpha(0.7));
  EXPECT_FALSE(p->giftBtn()->superview()) << "the anchor's bar offers no present button";
  ASSERT_TRUE(until([&] { return panel->items().size() == quillon::peers::LiveWorld::gifts().size(); }));
  auto item = [&](int32_t id) -> std::shared_ptr<YRKGiftItemView> {
    for (const auto& i : panel->items())
      if (i->giftModel()->giftId() == id) return i;
    return nullptr;
  };

  // The balance query's answer.
  p->messageTools()->sendQuery();
  ASSERT_TRUE(until([&] { return panel->money() == 100; }));
  // A plain gift (棒棒糖, 5 coins): the Buy's answer moves the balance.
  p->buyGift(std::make_shared<YRKGiftMsgModel>(item(3)->giftModel(), 1));
  ASSERT_TRUE(until([&] { return panel->money() == 95; }));
  // The red-envelope item is bought as well; no composer opens.
  auto envelope = item(9);
  ASSERT_TRUE(envelope);
  ASSERT_EQ(envelope->giftModel()->giftType(), YRKGiftModel::kRedEnvelope);
  envelope->tapAction();
  ASSERT_TRUE(until([&] { return rooms->requests("Buy").size() == 2; }));
  const auto buys = rooms->requests("Buy");
  EXPECT_EQ(buys[1].params.stringFor("PresentId"), "9");
  EXPECT_EQ(buys[1].params.intFor("Count"), 1);
  EXPECT_EQ(buys[1].params.stringFor("OwnerAccount"), test::kDemoName);
  EXPECT_FALSE(nav->presentedViewController());

  // Too few coins: the room server answers 1006, the recharge road opens on the balance shown,
  // and its end asks for the balance again.
  service->setCoins(test::kDemoName, 3);
  const size_t queries = rooms->requests("QueryAccount").size();
  p->buyGift(std::make_shared<YRKGiftMsgModel>(item(3)->giftModel(), 1));
  ASSERT_TRUE(until([&] { return recharged.size() == 1; }));
  EXPECT_EQ(recharged[0], 95);
  ASSERT_TRUE(until([&] { return panel->money() == 3; }));
  EXPECT_EQ(rooms->requests("QueryAccount").size(), queries + 1);
  EXPECT_EQ(panel->alpha(), 0) << "the panel stays out of sight";

  p->closeDodEdar();
  EXPECT_TRUE(gone(p));
}

TEST_F(AnchorRoomTest, AFailedCreationShowsTheEntryAlertAndStopsNothing) {
  live->setBroadcastFailure(LivePeer::kCreatePath, 9);
  auto p = open();
  ASSERT_TRUE(until([&] { return alertMessage() == YRKDodEdarViewController::kEntryFailed; }));
  EXPECT_FALSE(p->roomCreated());
  ui::test::Driver driver;
  ASSERT_TRUE(driver.answerAlert("确定"));
  EXPECT_TRUE(gone(p));
  EXPECT_EQ(requestsOf(LivePeer::kStopPath), 0u) << "no stop without a room";
}

TEST_F(AnchorRoomTest, AFailedStopStillLeaves) {
  auto p = open();
  ASSERT_TRUE(publishing()) << "av state " << manager->avState() << ", room " << p->roomId() << ", joined "
                            << p->userIsJoinedRoom() << ", alert " << alertMessage();
  live->setBroadcastFailure(LivePeer::kStopPath, 5);
  p->closeDodEdar();
  const std::string room = p->roomId();
  EXPECT_TRUE(gone(p));
  const auto members = im->members(room);
  EXPECT_EQ(std::count(members.begin(), members.end(), std::string(test::kDemoName)), 0);
  EXPECT_EQ(manager->avModel(), 0u);
}

}  // namespace YRKAnchorViewController_test
}  // namespace yrk
