// The viewer's live room against the loopback services: the user service (live signatures,
// coins), the `im` service with the room server in every group, and the audio/video service.
// The main road (login, group, room login, picture, close), the paid room, the news that ends a
// visit (on a shown and on a hidden page), the redirect's allow-list, the end of the live, the
// forced offline, the background time-out, a change of user and the two video time-outs.
#include <gtest/gtest.h>

#include "BarrageViews.h"
#include "LiveArtwork.h"
#include "Foundation/Text.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "AvPeer.h"
#include "IMBaseMessage.h"
#include "LivePeer.h"
#include "LoopbackTls.h"
#include "TlsTrust.h"
#include "UIKit/AlertController.h"
#include "SDK/WXApi.h"
#include "Foundation/Uuid.h"
#include "UIKit/Toast.h"
#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/Sandbox.h"
#include "Foundation/NotificationCenter.h"
#include "LiveIMTestSupport.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAccountNotifications.h"
#include "YRKDodEdarViewController.h"
#include "YRKHPCommWebAlertView.h"
#include "YRKURLCacheManager.h"
#include "YRKLiveRoomPages.h"
#include "CMNavigationController.h"
#include "DodEdarMicView.h"
#include "Foundation/Reachability.h"
#include "KeyedArchiver.h"
#include "UIKit/Application.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace YRKDodEdarViewController_test {

using quillon::peers::AvPeer;
using quillon::peers::RoomServer;
constexpr char kFreeRoom[] = "100002";
constexpr char kPaidRoom[] = "100005";

class LiveRoomTest : public test::LiveIMLoopbackTest {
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
    av->setPaidRoom(kPaidRoom, true);
    rooms->setPrice(kPaidRoom, 30);
    rooms->setOnAdmitted([this](const std::string& room, const std::string& who) { av->admit(room, who); });
    manager = std::make_unique<YRKAVManager>();
    manager->setServiceAddress(av->address());
    live = std::make_unique<quillon::peers::LivePeer>(world);
    ASSERT_TRUE(live->start());
    std::filesystem::remove(giftArchive());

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
    e.recharge = [this](int64_t balance, std::function<void()>, std::function<void()> cancel) {
      recharged.push_back(balance);
      cancel();
    };
    e.openInBrowser = [this](const std::string& url) { browsed.push_back(url); };
    e.gifts = [this] {
      YRKDodEdarGiftsManager::Options o;
      o.policy.liveServer = live->base();
      o.archivePath = giftArchive();
      return o;
    };
    YRKDodEdarViewController::setEnvironment(std::move(e));
    YRKDodEdarViewController::archiveIntroduceShown();  // no first-run guide over the rooms

    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    auto root = std::make_shared<ui::ViewController>();
    root->setTitle("lists");
    nav = std::make_shared<ui::NavigationController>(root);
    ui::setRootViewController(*window, nav);
  }
  void TearDown() override {
    // A page presented over the room (the envelope composer) goes, and the animations under way
    // end, while this fixture lives: their closures hold the room page, whose end calls back
    // into the environment this fixture set up.
    if (nav && nav->presentedViewController()) nav->dismissViewController(false);
    advance(1);
    if (window) ui::setRootViewController(*window, nullptr);
    nav.reset();
    page.reset();
    advance(1);
    ui::WindowRegistry::shared().reset();
    YRKDodEdarViewController::setEnvironment({});
    manager.reset();
    if (av) av->stop();
    if (live) live->stop();
    LiveIMLoopbackTest::TearDown();
  }

  // Opens a room the way a live list does: the page by its registered name, the list's entry.
  std::shared_ptr<YRKDodEdarViewController> open(const std::string& room) {
    fnd::ClassRegistry registry;
    registerLiveRoomClasses(registry);
    auto made = registry.createAs<YRKDodEdarViewController>("YRKDodEdarViewController");
    EXPECT_TRUE(made);
    const auto anchor = world->rooms()[std::stoul(room) - 100001];
    made->applyJumpArguments(fnd::Value::dictionary(
        {{"roomId", room},
         {"viewId", anchor.ownerAccount},
         {"waitImage", "hot_play_back_default"},
         {"liveInfo", fnd::Value::dictionary({{"RoomId", room}, {"OwnerAccount", anchor.ownerAccount},
                                               {"OwnerName", anchor.ownerName}, {"resource", "48"}})}}));
    nav->pushViewController(made, false);
    page = made;
    return made;
  }
  bool until(const std::function<bool()>& condition, double seconds = 15) { return test::waitUntil(condition, seconds); }
  bool playing() { return until([&] { return page->framesShown() >= 2; }); }
  bool joined() { return until([&] { return page->userIsJoinedRoom(); }); }
  // The alert the page shows now, or empty.
  std::string alertMessage() const {
    auto alert = page ? page->shownAlert() : nullptr;
    return alert && alert->isVisible() ? alert->message() : std::string();
  }
  bool alertSays(const std::string& message) { return until([&] { return alertMessage() == message; }); }
  bool inStack(const ui::ViewControllerPtr& vc) const {
    const auto& stack = nav->viewControllers();
    return std::find(stack.begin(), stack.end(), vc) != stack.end();
  }
  bool isMember(const std::string& room, const std::string& who) const {
    const auto members = im->members(room);
    return std::find(members.begin(), members.end(), who) != members.end();
  }
  // The room is given up on both channels.
  void expectLeft(const std::string& room, const std::string& who) {
    EXPECT_TRUE(until([&] { return !isMember(room, who); })) << "the group was not quit";
    // Out of the audio/video room (or never in it), also once late answers have come.
    const auto outside = [&] { return manager->avState() <= 2 || manager->avState() >= 8; };
    EXPECT_TRUE(until(outside));
    // A room that was entered is left on the audio/video service too: its exit has arrived there.
    if (!av->requests("enter").empty()) { EXPECT_TRUE(until([&] { return avLeft(); })) << "no exit reached the service"; }
    EXPECT_TRUE(outside()) << "av state " << manager->avState();
    EXPECT_FALSE(manager->isVisible());
  }
  bool avLeft() const {
    return !av->requests("exit").empty() || !av->requests("stop").empty() || !av->requests("terminate").empty();
  }
  void advance(double seconds) { ASSERT_TRUE((*net.clock)->advanceStepwise(seconds)); }

  static std::string giftArchive() { return fnd::Sandbox::documents() + "/room-test-gifts.data"; }

  std::unique_ptr<AvPeer> av;
  std::unique_ptr<quillon::peers::LivePeer> live;
  std::unique_ptr<YRKAVManager> manager;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<YRKDodEdarViewController> page;
  std::vector<int64_t> recharged;
  std::vector<std::string> browsed;
  ui::test::Driver driver;
};

TEST_F(LiveRoomTest, AFreeRoomPlaysTheAnchorsPictureAndTheCloseButtonLeavesCleanly) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(joined());
  ASSERT_TRUE(playing()) << "no picture reached the video view";
  EXPECT_TRUE(isMember(kFreeRoom, test::kDemoName));
  EXPECT_EQ(manager->avState(), 7u);
  EXPECT_TRUE(manager->allowVoice());
  EXPECT_TRUE(until([&] { return room->gaussianView()->alpha() == 0; })) << "the cover fades once the picture comes";
  EXPECT_FALSE(room->loadingTimer()->isValid());
  ASSERT_TRUE(room->avCtr()->avData());
  EXPECT_EQ(room->avCtr()->avData()->width, AvPeer::kWidth);
  EXPECT_EQ(room->avCtr()->avData()->height, AvPeer::kHeight);
  EXPECT_EQ(YRKDodEdarViewController::getOwner(), "anchor02");
  const auto logins = rooms->requests("Login");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].account, test::kDemoName);
  ASSERT_TRUE(until([&] { return !rooms->requests("ClientUpLoadInfo").empty(); }));
  EXPECT_EQ(rooms->requests("ClientUpLoadInfo").size(), 1u) << "one report a page";
  EXPECT_EQ(rooms->requests("GetRoomInfo")[0].params.stringFor("RequestSrc"), "48");

  // A picture the room loaded stays in memory only while the room is open.
  auto& pictures = YRKURLCacheManager::sharedInstance();
  const std::string avatar = "https://img.test/room-avatar.png";
  pictures._saveMemoryCache(gfx::Image::solidColor(gfx::Color::white(), {2, 2}), avatar);

  ASSERT_TRUE(driver.tap(*room->closeBtn()));
  EXPECT_FALSE(inStack(room));
  expectLeft(kFreeRoom, test::kDemoName);
  EXPECT_FALSE(room->pingTimer()->isValid());
  EXPECT_FALSE(room->loveTimer()->isValid());
  // Once the service has the exit it sends this viewer nothing more.
  ASSERT_TRUE(until([&] { return avLeft(); }));
  EXPECT_TRUE(until([&] { return !pictures._memoryCachForKey(avatar); }));
  const uint64_t framesAfterClose = room->framesShown();
  EXPECT_EQ(room->framesShown(), framesAfterClose) << "no picture after leaving";
  std::weak_ptr<YRKDodEdarViewController> gone = room;
  room.reset();
  page.reset();
  advance(1);  // the pop's animation lets go of the page
  until([&] { return gone.expired(); }, 2);
  EXPECT_TRUE(gone.expired()) << "the page outlived its room";
  EXPECT_EQ(YRKDodEdarViewController::getOwner(), "");
}

struct PaidCase {
  double coins;
  const char* button;
  bool plays;
};

class PaidRoomTest : public LiveRoomTest, public ::testing::WithParamInterface<PaidCase> {};

// Enough coins (the balance equal to the price too) pay and play; one coin short goes the
// recharge road, which asks the room login (and so the price) again.
TEST_P(PaidRoomTest, APaidRoomAsksItsPriceAndPaysOnlyWithEnoughCoins) {
  const PaidCase& c = GetParam();
  loginDemoUser();
  service->setCoins(test::kDemoName, c.coins);
  auto room = open(kPaidRoom);
  const std::string prompt = fnd::format(YRKDodEdarViewController::kPricePrompt, int64_t(30), int64_t(c.coins));
  ASSERT_TRUE(alertSays(prompt));
  EXPECT_EQ(room->framesShown(), 0) << "no picture before paying";
  ASSERT_TRUE(driver.answerAlert(c.button));
  if (c.plays) {
    ASSERT_TRUE(playing());
    EXPECT_EQ(service->coins(test::kDemoName), c.coins - 30);
    EXPECT_EQ(rooms->requests("Pay").size(), 1u);
    return;
  }
  ASSERT_TRUE(alertSays(prompt));
  EXPECT_EQ(recharged, std::vector<int64_t>{int64_t(c.coins)});
  EXPECT_TRUE(rooms->requests("Pay").empty());
  ASSERT_TRUE(driver.answerAlert("退出"));
  EXPECT_FALSE(inStack(room));
  expectLeft(kPaidRoom, test::kDemoName);
}

INSTANTIATE_TEST_SUITE_P(Coins, PaidRoomTest,
                         ::testing::Values(PaidCase{1288.5, "确认观看", true}, PaidCase{30, "确认观看", true},
                                           PaidCase{29, "充值观看", false}));

// The recharge page covers the room while the purchase ends: the room asks its login again once
// it is back on screen, so the new balance's prompt is not dropped under the page.
TEST_F(LiveRoomTest, AfterARechargeOverTheRoomThePriceIsAskedOnceTheRoomIsBack) {
  std::function<void()> finished;
  YRKDodEdarEnvironment e = YRKDodEdarViewController::environment();
  e.recharge = [&](int64_t, std::function<void()> done, std::function<void()>) { finished = std::move(done); };
  YRKDodEdarViewController::setEnvironment(std::move(e));
  loginDemoUser();
  service->setCoins(test::kDemoName, 12);
  auto room = open(kPaidRoom);
  ASSERT_TRUE(alertSays(fnd::format(YRKDodEdarViewController::kPricePrompt, int64_t(30), int64_t(12))));
  ASSERT_TRUE(driver.answerAlert("充值观看"));
  ASSERT_TRUE(finished);
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);  // the recharge page
  advance(0.5);
  const size_t logins = rooms->requests("Login").size();
  service->setCoins(test::kDemoName, 72);
  finished();
  advance(1);
  EXPECT_EQ(rooms->requests("Login").size(), logins) << "not while the room is covered";
  nav->popViewController(false);
  ASSERT_TRUE(alertSays(fnd::format(YRKDodEdarViewController::kPricePrompt, int64_t(30), int64_t(72))));
  EXPECT_EQ(rooms->requests("Login").size(), logins + 1);
}

// What ends a visit: the page's news and the alert it shows.
struct Ending {
  const char* name;
  std::function<void(RoomServer&)> send;
  const char* message;
};

std::vector<Ending> endings() {
  return {
      {"refused",
       [](RoomServer& r) { r.setLoginAnswer(kFreeRoom, "", RoomServer::LoginAnswer{"2", "本房间暂不开放", ""}); },
       "本房间暂不开放"},
      {"kicked", [](RoomServer& r) { r.kick(kFreeRoom, test::kDemoName, "你被踢出了房间"); }, "你被踢出了房间"},
      {"forbidden", [](RoomServer& r) { r.forbid(kFreeRoom, test::kDemoName); }, YRKDodEdarViewController::kForbidden},
  };
}

class EndingTest : public LiveRoomTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, OnAShownPageItsAlertClosesTheRoom) {
  const Ending& e = GetParam();
  {
    loginDemoUser();
    const bool atLogin = std::string(e.name) == "refused";
    if (atLogin) e.send(*rooms);
    auto room = open(kFreeRoom);
    ASSERT_TRUE(joined());
    if (!atLogin) {
      ASSERT_TRUE(playing());
      e.send(*rooms);
    }
    ASSERT_TRUE(alertSays(e.message));
    ASSERT_TRUE(driver.answerAlert("确定"));
    EXPECT_FALSE(inStack(room));
    expectLeft(kFreeRoom, test::kDemoName);
  }
}

TEST_P(EndingTest, OnAHiddenPageTheRoomIsLeftAtOnceAndTheAlertWaitsForThePage) {
  const Ending& e = GetParam();
  {
    loginDemoUser();
    auto room = open(kFreeRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(playing());
    auto cover = std::make_shared<ui::ViewController>();
    cover->setTitle("cover");
    nav->pushViewController(cover, false);
    ASSERT_FALSE(room->isVisible());
    if (std::string(e.name) == "refused") {
      e.send(*rooms);
      room->messageTools()->sendRoomLogin();
    } else {
      e.send(*rooms);
    }
    ASSERT_TRUE(until([&] { return room->hasLeftRoom(); })) << "the hidden page stayed in the room";
    expectLeft(kFreeRoom, test::kDemoName);
    EXPECT_EQ(alertMessage(), "") << "nothing is shown over another page";
    EXPECT_TRUE(inStack(room));

    nav->popViewController(false);
    ASSERT_TRUE(alertSays(e.message));
    ASSERT_TRUE(driver.answerAlert("确定"));
    EXPECT_FALSE(inStack(room));
  }
}

INSTANTIATE_TEST_SUITE_P(News, EndingTest, ::testing::ValuesIn(endings()),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

struct RedirectCase {
  const char* url;
  bool opened;
};

class RedirectTest : public LiveRoomTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(RedirectTest, ARedirectClosesTheRoomAndOpensOnlyAllowListedAddresses) {
  const RedirectCase& c = GetParam();
  {
    loginDemoUser();
    rooms->setLoginAnswer(kFreeRoom, "", RoomServer::LoginAnswer{"3", "", c.url});
    auto room = open(kFreeRoom);
    ASSERT_TRUE(until([&] { return !inStack(room); }));
    expectLeft(kFreeRoom, test::kDemoName);
    EXPECT_EQ(browsed, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Addresses, RedirectTest,
                         ::testing::Values(RedirectCase{"https://127.0.0.1/live/elsewhere", true},
                                           RedirectCase{"https://evil.example/steal", false},
                                           RedirectCase{"http://127.0.0.1/live/plain", false}));

// The owner account the web pages are given is that of the room set up last, also when an
// older room page goes away after it.
TEST_F(LiveRoomTest, TheOwnerAccountIsThatOfTheRoomSetUpLast) {
  std::weak_ptr<YRKDodEdarViewController> older = open(kFreeRoom);
  driver.runUntilIdle();
  auto newer = open("100003");
  driver.runUntilIdle();
  EXPECT_EQ(YRKDodEdarViewController::getOwner(), "anchor03");
  nav->setViewControllers({nav->viewControllers().front(), newer}, false);
  advance(1);
  ASSERT_TRUE(until([&] { return older.expired(); }, 2));
  EXPECT_EQ(YRKDodEdarViewController::getOwner(), "anchor03");
}

// The top area against the room server: "关注" shows while the user does not follow, a tap
// follows (the server keeps it and tells the anchor), the reply removes the button; the user's
// own entry leads the member strip and the badge shows the anchor's coins.
TEST_F(LiveRoomTest, FollowingTheAnchorGoesThroughTheRoomServer) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(joined());
  ASSERT_TRUE(until([&] { return room->roomInfo() && room->roomInfo()->ownerdiamond() > 0; }));
  advance(1);
  EXPECT_EQ(room->attentionBtn()->alpha(), 1);
  EXPECT_NE(room->lumiTicketView()->ticketLabel()->text(), "--币");
  const auto& members = room->userListView()->listArray();
  ASSERT_FALSE(members.empty());
  EXPECT_EQ(members[0].account(), test::kDemoName);
  EXPECT_EQ(members[0].accountimg(), "default");

  ASSERT_TRUE(driver.tap(*room->attentionBtn()));
  ASSERT_TRUE(until([&] { return rooms->follows(kFreeRoom, test::kDemoName); }));
  ASSERT_TRUE(until([&] { return room->roomInfo()->isfollow() == "1"; }));
  advance(1);
  EXPECT_EQ(room->attentionBtn()->alpha(), 0);
  EXPECT_EQ(room->attentionBtn()->currentTitle(), "已关注");
  const auto follows = rooms->requests("Follow");
  ASSERT_EQ(follows.size(), 1u);
  EXPECT_EQ(follows[0].params.stringFor("OwnerAccount"), "anchor02");
  EXPECT_EQ(follows[0].params.stringFor("FollowType"), "1");
}

// The anchor's card of the first room (an anchor with two tags): the number, the certification
// and the introduction the room server keeps for the anchor, the second tag's band above them.
TEST_F(LiveRoomTest, TheAnchorsCardShowsTheNumberAndCertificationTheServerKeeps) {
  const auto anchor = world->rooms()[0];
  ASSERT_EQ(anchor.tags.size(), 2u);
  auto room = open(anchor.roomId);
  ASSERT_TRUE(joined());
  ASSERT_TRUE(until([&] { return room->ownerInfo() && room->roomInfo(); }));
  room->showUserCard();
  advance(0.5);
  auto card = room->userCard();
  ASSERT_TRUE(card);
  EXPECT_FALSE(anchor.ytaiId.empty());
  EXPECT_EQ(card->idLabel()->text(), anchor.ytaiId);
  EXPECT_EQ(card->cerLabel()->text(), anchor.identity);
  EXPECT_EQ(card->descripLabel()->text(), anchor.introduce);
  EXPECT_EQ(card->secondTag()->text(), anchor.tags[1]);
  EXPECT_LE(card->secondTag()->frame().maxY(), card->cerView()->frame().minY());
}

// Sharing and the anchor card's report and private message: the room server names the anchor's
// index page on a live service over HTTPS that takes the user's token in its header; the WeChat
// kit hands shares to the loopback application, which keeps each as a file.
class RoomShareTest : public LiveRoomTest {
 protected:
  void SetUp() override {
    LiveRoomTest::SetUp();
    if (HasFatalFailure()) return;
    cardLive = std::make_unique<quillon::peers::LivePeer>(world);
    const auto certificates = quillon::peers::LoopbackCertificates::make();
    cardLive->useTls(quillon::peers::LoopbackTlsContext::create(certificates));
    ASSERT_TRUE(TlsTrust::trustAuthorities(certificates.authorityPem));
    cardLive->setTokenCheck([](const std::string& token) -> std::optional<std::string> {
      if (token == kToken) return std::string(test::kDemoName);
      return std::nullopt;
    });
    ASSERT_TRUE(cardLive->start());
    rooms->setOwnerIndexBase(cardLive->base() + quillon::peers::LivePeer::kOwnerIndexPath);
    YRKDodEdarEnvironment e = YRKDodEdarViewController::environment();
    e.cardRequests = [this] {
      YRKDodEdarCardRequests::Options o;
      o.policy.liveServer = cardLive->base();
      o.policy.tokenHosts = {"127.0.0.1"};
      o.tokens.browserToken = [this]() -> std::optional<std::string> {
        if (!user->user->isLogin()) return std::nullopt;
        return std::string(kToken);
      };
      return o;
    };
    YRKDodEdarViewController::setEnvironment(std::move(e));
    folder = fnd::Sandbox::tmp() + "/room-shares-" + fnd::uuidString();
    web->setShareFolder(folder);
    appIdBefore = sdk::WXApi::registeredAppId();
    sdk::WXApi::registerApp("wxroomshare");
    sdk::WXApi::setApplicationServer(web->kitBaseUrl());
  }
  void TearDown() override {
    LiveRoomTest::TearDown();
    sdk::WXApi::setApplicationServer("");
    sdk::WXApi::registerApp(appIdBefore);
    if (cardLive) cardLive->stop();
    TlsTrust::trustAuthorities("");
    ui::ToastCenter::shared().clear();
    std::filesystem::remove_all(folder);
  }
  // The room playing, with the anchor's index page known.
  void openShareable(bool loggedIn = true) {
    if (loggedIn) loginDemoUser();
    open(kFreeRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(until([&] { return !page->shareString().empty(); }));
  }
  // The share panel from the tool bar's button, at rest once it has risen.
  std::shared_ptr<YRKHotShareView> openPanel() {
    EXPECT_TRUE(driver.tap(*page->shareBtn()));
    advance(0.5);
    return page->shareView();
  }
  size_t keptFiles() const {
    size_t n = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) n += entry.path().extension() == ".json";
    return n;
  }
  // The card's report: the sheet, its "举报", and the toast that tells the answer.
  std::string report() {
    page->showUserCard();
    advance(0.5);
    auto card = page->userCard();
    if (!card) return "no card";
    page->reportUser(*card);
    advance(0.5);
    auto sheet = std::dynamic_pointer_cast<ui::AlertController>(nav->presentedViewController());
    if (!sheet) return "no sheet";
    EXPECT_EQ(sheet->actions()[0]->title(), "举报");
    EXPECT_EQ(sheet->actions()[1]->title(), "取消");
    EXPECT_TRUE(sheet->selectAction(0, false));
    advance(0.5);
    until([&] { return !ui::ToastCenter::shared().currentText().empty(); }, 10);
    return ui::ToastCenter::shared().currentText();
  }

  static constexpr char kToken[] = "tok-room-share";
  std::unique_ptr<quillon::peers::LivePeer> cardLive;
  std::string folder, appIdBefore;
};

TEST_F(RoomShareTest, EachWeChatChannelSharesTheIndexPageAndPutsTheBarBack) {
  openShareable();
  EXPECT_EQ(page->shareString(), cardLive->base() + "/ilvb/owner?uname=anchor02");
  // Closing the panel brings the bar back 15 above the bottom edge.
  const double barY = 667 - 40 - 15;
  struct Case {
    int64_t tag;
    int scene;
  };
  const Case cases[] = {{YRKShareView::kWXSession, 0}, {YRKShareView::kWXTimeline, 1}};
  for (const Case& c : cases) {
    auto panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->tag(), YRKDodEdarViewController::kSharePanelTag);
    EXPECT_EQ(panel->frame(), (gfx::Rect{0, 667 - 130, 375, 130}));
    EXPECT_EQ(panel->superview()->tag(), YRKDodEdarViewController::kOverlayTag);
    EXPECT_EQ(page->toolView()->frame().y(), 667) << "the bar made room";
    EXPECT_EQ(page->closeBtn()->frame().y(), 667);
    panel->buttonTapped(c.tag);
    EXPECT_FALSE(page->shareView());
    auto left = page->view()->viewWithTag(YRKDodEdarViewController::kOverlayTag);
    EXPECT_FALSE(left) << (left ? std::string(left->className()) + " " + left->identifier() : std::string());
    EXPECT_EQ(page->toolView()->frame().y(), barY);
    EXPECT_EQ(page->closeBtn()->frame().y(), barY);
  }
  ASSERT_TRUE(until([&] { return web->shares().size() == 2; }, 20));
  const std::string introduction = "我在映台观看" + page->roomInfo()->ownername() + "的直播间——" +
                                   page->roomInfo()->roomtopic() + "，小伙伴们快来围观吧！";
  for (size_t i = 0; i < 2; ++i) {
    const auto share = web->shares()[i];
    EXPECT_EQ(share.scene, cases[i].scene);
    EXPECT_EQ(share.url, page->shareString());
  }
  EXPECT_EQ(web->shares()[0].title, YRKDodEdarViewController::kShareTitle);
  EXPECT_EQ(web->shares()[0].description, introduction);
  EXPECT_EQ(web->shares()[1].title, introduction);
  EXPECT_EQ(cardLive->requestCount(YRKDodEdarCardRequests::kSharePicturePath), 1u)
      << "the live server's default picture, then cached";
  EXPECT_EQ(keptFiles(), 2u);
}

TEST_F(RoomShareTest, NothingIsSharedWithoutTheGroupOrALiveIndexPage) {
  // An index page off the live hosts: the panel opens, but no channel shares it.
  rooms->setOwnerIndexBase("https://evil.example/owner");
  openShareable();
  auto panel = openPanel();
  ASSERT_TRUE(panel);
  panel->buttonTapped(YRKShareView::kWXSession);
  driver.runUntilIdle();
  advance(1);
  EXPECT_TRUE(web->shares().empty());
  // Without an index page there is no panel at all.
  rooms->setOwnerIndexBase("");
  open("100003");
  ASSERT_TRUE(joined());
  ASSERT_TRUE(until([&] { return page->roomInfo() != nullptr; }));
  EXPECT_FALSE(openPanel());
}

TEST_F(RoomShareTest, TheCardsReportTellsTheServersAnswer) {
  struct Case {
    bool loggedIn;
    std::optional<std::string> answer;
    const char* toast;
  };
  const Case cases[] = {
      {true, std::nullopt, YRKDodEdarViewController::kReportTaken},
      {true, std::string("{}"), YRKDodEdarViewController::kReportTaken},  // no "Err"
      {true, std::string(R"({"Err": 3})"), YRKDodEdarViewController::kReportFailed},
      {true, std::string("<html>"), YRKDodEdarViewController::kReportFailed},
  };
  openShareable();
  for (const Case& c : cases) {
    cardLive->setReportAnswer(c.answer);
    ui::ToastCenter::shared().clear();
    EXPECT_EQ(report(), c.toast) << c.answer.value_or("the server's check");
    advance(1);
  }
  ASSERT_EQ(cardLive->reports().size(), 1u);
  EXPECT_EQ(cardLive->reports()[0].reporter, test::kDemoName);
  EXPECT_EQ(cardLive->reports()[0].defendant, "anchor02");
  EXPECT_EQ(cardLive->reports()[0].roomId, kFreeRoom);
  for (const auto& r : cardLive->requests())
    if (r.path == YRKDodEdarCardRequests::kReportPath) {
      EXPECT_EQ(r.token, kToken) << "in the header";
      EXPECT_EQ(r.query.find(kToken), std::string::npos) << "never in the query";
    }
  // "取消" sends nothing; a server that does not answer well is a failure too.
  const size_t sent = cardLive->requestCount(YRKDodEdarCardRequests::kReportPath);
  page->actionSheetClickedButtonAtIndex(1);
  cardLive->setReportAnswer(std::nullopt);
  cardLive->setFault(YRKDodEdarCardRequests::kReportPath, quillon::peers::LivePeer::Fault::ServerError);
  ui::ToastCenter::shared().clear();
  EXPECT_EQ(report(), YRKDodEdarViewController::kReportFailed);
  EXPECT_EQ(cardLive->requestCount(YRKDodEdarCardRequests::kReportPath), sent + 1);
}

TEST_F(RoomShareTest, AGuestsReportFailsAndItsPrivateMessageAsksForTheLogin) {
  openShareable(false);
  EXPECT_EQ(report(), YRKDodEdarViewController::kReportFailed) << "no user behind it";
  EXPECT_TRUE(cardLive->reports().empty());
  auto card = page->userCard();
  ASSERT_TRUE(card);
  page->sendPrivateMessage(*card);
  advance(1);
  EXPECT_TRUE(browsed.empty());
  EXPECT_TRUE(page->userCard()) << "the card stays for another tap once logged in";
}

TEST_F(RoomShareTest, ThePrivateMessageClosesTheCardAndOpensThePageForTheToken) {
  openShareable();
  page->showUserCard();
  advance(0.5);
  ASSERT_TRUE(until([&] { return page->ownerInfo() != nullptr; }));
  page->sendPrivateMessage(*page->userCard());
  advance(1);
  EXPECT_FALSE(page->userCard());
  ASSERT_EQ(browsed.size(), 1u);
  EXPECT_EQ(browsed[0], cardLive->base() + "/pm/sendpm?toun=anchor02&YRKSPECIAL=32");
}

TEST_F(LiveRoomTest, TheEndOfTheLiveCoversTheRoomAndItsBackButtonLeaves) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(joined());
  ASSERT_TRUE(playing());
  rooms->endLive(kFreeRoom);
  ASSERT_TRUE(until([&] { return room->exitView() != nullptr; }));
  EXPECT_TRUE(room->isStopDodEdar());
  EXPECT_TRUE(manager->avState() == 8 || manager->avState() == 9);
  EXPECT_TRUE(inStack(room)) << "the room-ended view stays until the user leaves";
  ASSERT_TRUE(driver.tap(*room->exitView()->backButton()));
  EXPECT_FALSE(inStack(room));
}

TEST_F(LiveRoomTest, ASecondLoginElsewhereForcesThisRoomOffline) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(joined());
  ASSERT_TRUE(playing());
  const auto session = imManager;
  // The same identifier logs in on another device.
  sdk::IMManager other;
  other.setServer(imServer());
  sdk::IMLoginParam param;
  param.identifier = test::kDemoName;
  param.userSig = service->imSigner()->sign(test::kDemoName);
  param.appidAt3rd = quillon::peers::ImSigner::kAppId;
  other.login(param, nullptr, nullptr);
  ASSERT_TRUE(alertSays(YRKDodEdarViewController::kForcedOffline));
  ASSERT_TRUE(driver.answerAlert("确定"));
  ASSERT_TRUE(until([&] { return room->exitView() != nullptr; }));
  EXPECT_TRUE(room->isStopDodEdar());
  EXPECT_FALSE(imManager) << "the session was given up";
  EXPECT_EQ(account->qqSign(), "") << "the next entry fetches a new signature";
}

TEST_F(LiveRoomTest, TheBackgroundTimeOutLeavesAfterNinetySecondsAndClosesOnReturn) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(playing());
  auto& center = fnd::NotificationCenter::defaultCenter();
  // Back within 90 seconds: the room goes on.
  center.post(fnd::UIApplicationDidEnterBackgroundNotification);
  advance(89);
  center.post(fnd::UIApplicationWillEnterForegroundNotification);
  driver.runUntilIdle();
  EXPECT_EQ(alertMessage(), "");
  advance(5);
  EXPECT_EQ(manager->avState(), 7u);
  // Away longer: the audio/video room is left, and the return says so.
  center.post(fnd::UIApplicationDidEnterBackgroundNotification);
  advance(91);
  ASSERT_TRUE(until([&] { return room->isQAV_timeout(); }));
  EXPECT_TRUE(manager->avState() == 8 || manager->avState() == 9);
  center.post(fnd::UIApplicationWillEnterForegroundNotification);
  ASSERT_TRUE(alertSays(YRKDodEdarViewController::kTimeout));
  ASSERT_TRUE(driver.answerAlert("确定"));
  EXPECT_FALSE(inStack(room));
}

TEST_F(LiveRoomTest, AnotherUsersLoginJoinsAgainAndRestartsTheContextNextTime) {
  auto room = open(kFreeRoom);  // a guest
  ASSERT_TRUE(joined());
  ASSERT_TRUE(playing());
  ASSERT_EQ(rooms->requests("Login").size(), 1u);
  const std::string guest = rooms->requests("Login")[0].account;
  EXPECT_EQ(guest.front(), '$');
  auto& center = fnd::NotificationCenter::defaultCenter();
  center.post(kUserLoginSuccessNotification, nullptr, fnd::Value::dictionary({{"ReLogin", true}}));
  driver.runUntilIdle();
  EXPECT_FALSE(manager->shouldSwitch()) << "a renewed login of the same user changes nothing";

  loginDemoUser();  // the account module tells of the new user
  ASSERT_TRUE(until([&] { return rooms->requests("Login").back().account == test::kDemoName; }))
      << "the group joined again as the new user";
  EXPECT_TRUE(isMember(kFreeRoom, test::kDemoName));
  EXPECT_TRUE(manager->shouldSwitch());
}

TEST_F(LiveRoomTest, TwoRoomsWithoutPictureInARowRestartTheContext) {
  loginDemoUser();
  av->setResult("view", 1006);  // the anchor's picture never comes
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    auto room = open(kFreeRoom);
    ASSERT_TRUE(joined());
    ASSERT_TRUE(until([&] { return !av->requests("view").empty() && manager->avState() >= 4; }));
    advance(16);
    ASSERT_TRUE(until([&] { return room->loadLabel()->text() == YRKDodEdarViewController::kNoAnchorText; }));
    ASSERT_TRUE(driver.tap(*room->closeBtn()));
    EXPECT_EQ(manager->shouldSwitch(), visit == 2);
    advance(1);  // the pop ends before the next room is pushed
    page.reset();
  }
  av->clearResults();
  const size_t stops = av->requests("stop").size();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(until([&] { return av->requests("stop").size() == stops + 1; })) << "the context was not restarted";
  advance(1.5);  // the stopped context is destroyed and the stop reported before the new start
  ASSERT_TRUE(playing());
  EXPECT_FALSE(manager->shouldSwitch());
}

// ---------------------------------------------------------------------------------- chat

class RoomChatTest : public LiveRoomTest {
 protected:
  // The texts of the chat lines the page shows, oldest first.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const auto& line : page->messageViewArray()) out.push_back(line->messageLabel()->attributedText()->string());
    return out;
  }
  // A line ending in `text` is shown (a level badge puts spaces in front of the name).
  bool showsLine(const std::string& text) {
    return until([&] {
      for (const std::string& line : lines())
        if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) return true;
      return false;
    });
  }
  // Group texts the sessions put into the room.
  size_t groupTexts() const {
    size_t n = 0;
    for (const auto& m : im->sent())
      if (m.type == 2 && !m.elems.items().empty() && m.elems.items()[0].stringFor("kind") == "text") ++n;
    return n;
  }
  void type(const std::string& text) {
    ASSERT_TRUE(driver.tap(*page->toolView()->viewWithTag(2)));
    ASSERT_TRUE(page->dodEdarInput()->textView()->isFirstResponder());
    ui::Keyboard::shared().type(text);
    ui::Keyboard::shared().tapReturn();
  }
};

TEST_F(RoomChatTest, ATextGoesToTheRoomAndMembersAndGuestsAreShown) {
  // The scripted members' records (their levels) come with the room information; the script
  // itself says nothing during the test.
  rooms->startChatScript(kFreeRoom, 1e-6);
  loginDemoUser();
  open(kFreeRoom);
  ASSERT_TRUE(joined());
  type("老师好");
  EXPECT_EQ(page->dodEdarInput()->textView()->text(), "");
  EXPECT_EQ(page->dodEdarInput()->placeholder()->text(), "提问或发言...");
  ASSERT_TRUE(until([&] { return groupTexts() == 1; }));
  const std::string own = user->user->displayName() + "：老师好";
  EXPECT_TRUE(showsLine(own));
  // The keyboard lifted the control layer; putting it away brings the layer back.
  EXPECT_TRUE(page->bKeyboardShow());
  EXPECT_LT(page->upperBackView()->frame().y(), 0);
  page->dodEdarInput()->resignFirst();
  driver.runUntilIdle();
  EXPECT_FALSE(page->bKeyboardShow());
  EXPECT_DOUBLE_EQ(page->upperBackView()->frame().y(), 0);

  rooms->chat(kFreeRoom, "fan_laowang", "老王看盘", "3", "券商又动了");
  rooms->chat(kFreeRoom, "$g20417", "", "", "666");
  EXPECT_TRUE(showsLine(std::string(MessageView::kBadgeRoom) + "老王看盘：券商又动了"));
  EXPECT_TRUE(showsLine("游客：666"));
  // A barrage text waits for the banner instead of the list.
  rooms->chat(kFreeRoom, "fan_xiaomei", "小美", "1", "弹幕一条", true);
  ASSERT_TRUE(until([&] { return OwnerMessageView::queuedCount() == 1; }));
  advance(1.5);  // the love timer's next tick
  ASSERT_TRUE(until([&] { return page->ownermsgview() != nullptr; }));
  EXPECT_EQ(page->ownermsgview()->textview()->text(), "弹幕一条");
  for (const std::string& line : lines()) EXPECT_EQ(line.find("弹幕一条"), std::string::npos) << "not a chat line";
  // A sensitive word is refused by the service: the administrator says so.
  type("这是违禁词");
  EXPECT_TRUE(showsLine("管理员：您发送的消息中带有敏感词汇"));
}

// A line's own "AccountLevel" and "AccountImg" are the sender's word: the badge shows the level of
// the member record the page has (none without one), and an avatar elsewhere than on a live host
// is not loaded.
TEST_F(RoomChatTest, AForgedLevelOrAvatarHostOfALineIsNotShown) {
  rooms->startChatScript(kFreeRoom, 1e-6);  // fan_laowang's record: level 3
  loginDemoUser();
  open(kFreeRoom);
  ASSERT_TRUE(joined());
  ASSERT_TRUE(until([&] { return page->roomInfo() && !page->roomInfo()->toplist().empty(); }));
  auto say = [&](const std::string& from, const std::string& level, const std::string& image, const std::string& text,
                 bool barrage) {
    const fnd::Value line = fnd::Value::dictionary({{"Msg", text},
                                                    {"Account", from},
                                                    {"AccountName", from},
                                                    {"AccountImg", image},
                                                    {"AccountLevel", level},
                                                    {"Type", barrage ? 1 : 0}});
    im->sendAs(from, 2, kFreeRoom,
               fnd::Value::array({fnd::Value::dictionary({{"kind", "text"}, {"text", fnd::json::write(line)}})}));
  };
  auto badge = [&](const std::string& text) -> std::string {
    for (const auto& line : page->messageViewArray())
      if (line->messageLabel()->attributedText()->string().find(text) != std::string::npos)
        return line->levelView() && !line->levelView()->isHidden() ? line->levelView()->levelLabel()->text() : "none";
    return "no line";
  };
  say("fan_laowang", "99", "", "我是九十九级", false);
  say("stranger", "99", "", "我也是", false);
  ASSERT_TRUE(showsLine("我也是"));
  EXPECT_EQ(badge("我是九十九级"), "3") << "the member record's level";
  EXPECT_EQ(badge("我也是"), "none") << "no record, no badge";

  auto context = page->barrageContext();
  ASSERT_TRUE(context);
  const std::string liveImage = "http://127.0.0.1/avatar/fan_laowang.png";  // the token host of the tests
  say("stranger", "", "http://images.elsewhere.example/x.png", "看我头像", true);
  say("fan_laowang", "", liveImage, "我的头像", true);
  ASSERT_TRUE(until([&] {
    size_t n = 0;
    for (const auto& lane : context->foregroundChannelArray()) n += lane.size();
    return n == 2;
  }));
  std::map<std::string, std::string> icons;
  for (const auto& lane : context->foregroundChannelArray())
    for (const auto& item : lane) icons[item->policy()->text] = item->policy()->iconUrl;
  EXPECT_EQ(icons["看我头像"], "") << "not loaded from a host of the sender's choosing";
  EXPECT_EQ(icons["我的头像"], liveImage);
}

TEST_F(RoomChatTest, AMutedUserIsToldAndHisLinesStayWithHim) {
  loginDemoUser();
  open(kFreeRoom);
  ASSERT_TRUE(joined());
  // The room information of the entry first (its topic comes only with the room server's
  // answer): an answer after the mute would set its time back.
  ASSERT_TRUE(until([&] { return page->roomInfo() && !page->roomInfo()->roomtopic().empty(); }));
  rooms->silence(kFreeRoom, test::kDemoName, 3600);
  ASSERT_TRUE(showsLine("管理员：您已被禁言,剩余60分钟"));
  EXPECT_EQ(page->shutuplefttime(), 3600);
  type("我要说话");
  const auto all = lines();
  EXPECT_EQ(std::count(all.begin(), all.end(), "管理员：您已被禁言,剩余60分钟"), 2);
  EXPECT_EQ(page->dodEdarInput()->textView()->text(), "");
  advance(1);
  EXPECT_EQ(groupTexts(), 0u) << "nothing was sent";

  // A client that let the line go anyway is refused by the room: nobody else gets it.
  page->setShutuplefttime(0);
  type("绕过一下");
  EXPECT_TRUE(showsLine(std::string("系统消息：") + RoomServer::kMutedText));
  EXPECT_EQ(groupTexts(), 0u);
  EXPECT_EQ(rooms->shutUpLeft(kFreeRoom, test::kDemoName) > 3500, true);
}

TEST_F(RoomChatTest, AMuteForGoodSaysSoAndLasts) {
  loginDemoUser();
  open(kFreeRoom);
  ASSERT_TRUE(joined());
  // The room information of the entry first (its topic comes only with the room server's
  // answer): an answer after the mute would set its time back.
  ASSERT_TRUE(until([&] { return page->roomInfo() && !page->roomInfo()->roomtopic().empty(); }));
  rooms->silence(kFreeRoom, test::kDemoName, -1);
  ASSERT_TRUE(showsLine("管理员：您已被永久禁言"));
  advance(3);  // the love timer leaves a mute for good alone
  EXPECT_EQ(page->shutuplefttime(), -1);
  type("还能说吗");
  const auto all = lines();
  EXPECT_EQ(std::count(all.begin(), all.end(), "管理员：您已被永久禁言"), 2) << ::testing::PrintToString(all);
}

TEST_F(RoomChatTest, TheChatButtonWaitsForTheGroupAndSendsAGuestToTheLoginPage) {
  auto room = open(kFreeRoom);  // nobody logged in: a guest
  ASSERT_TRUE(driver.tap(*room->toolView()->viewWithTag(2)));
  EXPECT_FALSE(room->dodEdarInput()->textView()->isFirstResponder());
  ASSERT_TRUE(joined());
  ASSERT_TRUE(driver.tap(*room->toolView()->viewWithTag(2)));
  driver.runUntilIdle();
  EXPECT_FALSE(room->dodEdarInput()->textView()->isFirstResponder());
  EXPECT_FALSE(room->bKeyboardShow()) << "a guest logs in first";
}

TEST_F(RoomChatTest, TheAnchorsNoticeShowsInTheBanner) {
  loginDemoUser();
  open(kFreeRoom);
  ASSERT_TRUE(joined());
  rooms->publish(kFreeRoom, "今晚八点直播复盘", "1", 5);
  ASSERT_TRUE(until([&] { return OwnerMessageView::queuedCount() == 1; }));
  advance(1.5);
  ASSERT_TRUE(until([&] { return page->ownermsgview() != nullptr; }));
  EXPECT_EQ(page->ownermsgview()->textview()->text(), "今晚八点直播复盘");
  EXPECT_TRUE(page->ownermsgview()->closeButton());
  advance(7);
  EXPECT_TRUE(until([&] { return page->ownermsgview() == nullptr; }));
}


// The barrage board and the likes against the room server.
TEST_F(RoomChatTest, ABarrageTextFliesOnTheBoardBesidesItsBanner) {
  loginDemoUser();
  open(kFreeRoom);
  ASSERT_TRUE(joined());
  auto context = page->barrageContext();
  ASSERT_TRUE(context);
  EXPECT_EQ(context->board()->superview(), page->upperBackView());
  EXPECT_EQ(context->board()->frame(), (gfx::Rect{0, page->toolView()->frame().y() - 267, 375, 150}));
  EXPECT_EQ(context->channelCount(), 4u);

  rooms->chat(kFreeRoom, "fan_xiaomei", "小美", "1", "弹幕一条", true);
  ASSERT_TRUE(until([&] { return !context->foregroundChannelArray()[0].empty(); }));
  auto item = std::dynamic_pointer_cast<BarrageMixView>(context->foregroundChannelArray()[0].front());
  ASSERT_TRUE(item);
  EXPECT_EQ(item->nameLabel()->text(), "小美");
  EXPECT_EQ(item->nameLabel()->textColor(), gfx::Color::fromRGB(247, 242, 98));
  EXPECT_EQ(item->contentLbel()->text(), "弹幕一条");
  EXPECT_EQ(OwnerMessageView::queuedCount(), 1u) << "the banner still gets it";
  // A plain chat line does not fly.
  rooms->chat(kFreeRoom, "fan_laowang", "老王", "1", "普通发言");
  EXPECT_TRUE(showsLine("普通发言"));
  advance(6.5);
  for (const auto& lane : context->foregroundChannelArray()) EXPECT_TRUE(lane.empty());
  EXPECT_EQ(context->poolSize(BarragePolicy::kMix), 1u);
}

TEST_F(RoomChatTest, TapsAreLikesSentAsOneUpASecondAndNewLikesFloatHearts) {
  rooms->setLikes(kFreeRoom, 5);
  loginDemoUser();
  open(kFreeRoom);
  ASSERT_TRUE(joined());
  ASSERT_TRUE(until([&] { return page->roomupnumber() == 5; }));
  page->setLoveRandom([] { return 0u; });  // hearts 0.3 s apart, of colour 0 when drawn
  const auto hearts = [&] {
    std::vector<std::shared_ptr<ui::ImageView>> out;
    for (const auto& v : page->contentScrollView()->subviews())
      if (v->identifier() == "dodedar-heart") out.push_back(std::dynamic_pointer_cast<ui::ImageView>(v));
    return out;
  };
  // Three taps: three hearts of the room's colour, rising from 35 inside the right edge, 10
  // above the tool bar.
  for (int i = 0; i < 3; ++i) page->loveTap();
  EXPECT_EQ(page->currentupnumber(), 3);
  ASSERT_EQ(hearts().size(), 3u);
  EXPECT_EQ(hearts()[0]->frame(), (gfx::Rect{2 * 375 - 35, page->toolView()->frame().y() - 10, 35, 35}));
  const gfx::Image colour = LiveArtwork::image(fnd::format("heart%d.png", page->colorindex()));
  for (const auto& h : hearts()) EXPECT_EQ(h->image().colorAt(17, 20), colour.colorAt(17, 20));
  // The love timer sends them in one Up; the room's push of 8 likes floats the 3 new ones.
  advance(1.1);
  ASSERT_TRUE(until([&] { return rooms->upRequests(kFreeRoom) == 1; }));
  EXPECT_EQ(rooms->likes(kFreeRoom), 8);
  EXPECT_EQ(page->currentupnumber(), 0);
  ASSERT_TRUE(until([&] { return page->roomupnumber() == 8; }));
  EXPECT_EQ(hearts().size(), 4u) << "the first of them at once";
  advance(0.65);
  EXPECT_EQ(hearts().size(), 6u) << "the others 0.3 s apart";
  advance(1);
  EXPECT_EQ(rooms->upRequests(kFreeRoom), 1) << "nothing to send, no request";
  // Each heart is gone after its three seconds.
  advance(3);
  EXPECT_TRUE(until([&] { return hearts().empty(); }));
}

TEST_F(RoomChatTest, TheAnchorsShowLinksShowInTheToolBarUntilWithdrawn) {
  fnd::Value links = fnd::Value::array();
  for (const auto& [url, seconds] : {std::pair{"https://act.example/1", 3}, {"https://act.example/2", 4}})
    links.append(fnd::Value::dictionary({{"ShowImageUrl", ""}, {"ImageClickUrl", url}, {"ShowType", "1"}, {"Duration", int64_t(seconds)}}));
  rooms->setShowLinks(kFreeRoom, links);
  loginDemoUser();
  open(kFreeRoom);
  ASSERT_TRUE(joined());
  auto strip = page->carouselView();
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->superview(), page->toolView());
  EXPECT_EQ(strip->frame(), (gfx::Rect{page->spaceH(), 0, 40, 40}));
  ASSERT_TRUE(until([&] { return !strip->isHidden(); }));
  ASSERT_EQ(strip->data().size(), 2u);
  EXPECT_EQ(strip->currentItem()->clickurl(), "https://act.example/1");
  rooms->setShowLinks(kFreeRoom, fnd::Value::array());
  ASSERT_TRUE(until([&] { return strip->isHidden(); }));
  EXPECT_FALSE(strip->stepScheduled());
}


// Turning, audio mode and the mobile-network alert. The device's orientation, the status bar and
// the reachability status are put back afterwards.
class RoomTurnTest : public LiveRoomTest {
 protected:
  // The program's navigation controller, which answers the orientation questions with its top page's.
  void SetUp() override {
    LiveRoomTest::SetUp();
    if (HasFatalFailure()) return;
    nav = std::make_shared<CMNavigationController>(std::make_shared<ui::ViewController>());
    ui::setRootViewController(*window, nav);
  }
  void TearDown() override {
    LiveRoomTest::TearDown();
    ui::Screen::main().setOrientation(ui::DeviceOrientation::Portrait);
    ui::Application::sharedApplication().setStatusBarHidden(false);
    fnd::Reachability::setStatusOverride(std::nullopt);
    if (auto sign = window ? window->viewWithTag(YRKDodEdarViewController::kAudioSignTag) : nullptr) sign->removeFromSuperview();
  }
  ui::InterfaceOrientation shown() const { return ui::interfaceOrientation(*window); }
  std::shared_ptr<DodEdarMicView> sign() const {
    return std::dynamic_pointer_cast<DodEdarMicView>(window->viewWithTag(YRKDodEdarViewController::kAudioSignTag));
  }
  size_t signs() const {
    size_t n = 0;
    for (const auto& v : window->subviews()) n += v->tag() == YRKDodEdarViewController::kAudioSignTag;
    return n;
  }
};

constexpr char kScreenRoom[] = "100010";

TEST_F(RoomTurnTest, AScreenRoomTurnsToLandscapeByItsButtonAndBack) {
  loginDemoUser();
  auto room = open(kScreenRoom);
  ASSERT_TRUE(playing());
  ASSERT_EQ(manager->avSrcType(), 2);
  ASSERT_TRUE(until([&] { return !room->hvSwitch()->isHidden(); })) << "a screen room offers landscape";
  EXPECT_TRUE(room->forceRotate());
  EXPECT_EQ(room->hvSwitch()->currentTitle(), "横屏");
  EXPECT_EQ(uint32_t(room->supportedInterfaceOrientations()), 10u);
  EXPECT_EQ(room->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::LandscapeRight);

  ASSERT_TRUE(driver.tap(*room->hvSwitch()));
  driver.runUntilIdle();
  ASSERT_EQ(shown(), ui::InterfaceOrientation::LandscapeRight);
  EXPECT_TRUE(room->isHorizonState());
  EXPECT_TRUE(ui::Application::sharedApplication().isStatusBarHidden());
  EXPECT_EQ(room->hvSwitch()->currentTitle(), "竖屏");
  EXPECT_FALSE(room->horSwitch()->isHidden());
  EXPECT_EQ(room->horSwitch()->currentTitle(), "返回竖屏");
  EXPECT_EQ(room->contentScrollView()->frame(), (gfx::Rect{0, 0, 667, 375}));
  EXPECT_EQ(room->upperBackView()->frame(), (gfx::Rect{667, 0, 667, 375}));
  EXPECT_EQ(room->toolView()->frame().y(), 375 - 45);
  EXPECT_EQ(room->closeBtn()->frame().y(), 375 - 45);
  EXPECT_FALSE(room->topBgView()->isHidden());
  EXPECT_EQ(manager->avDisplayStyle(), 0u) << "the picture is stretched over the screen";
  EXPECT_EQ(room->anchorBadge()->frame().y(), 8);
  EXPECT_EQ(room->anchorBadge()->frame().x(), room->hvSwitch()->frame().maxX() + 5);
  EXPECT_TRUE(room->lumiTicketView()->isHidden());
  EXPECT_EQ(room->barrageContext()->board()->frame(), room->barrageRect());

  // A leaving action waits for the turn back to portrait.
  std::vector<ui::InterfaceOrientation> ranIn;
  room->forceRotateToExitVC([&](bool) { ranIn.push_back(shown()); });
  driver.runUntilIdle();
  ASSERT_EQ(ranIn.size(), 1u);
  EXPECT_EQ(shown(), ui::InterfaceOrientation::Portrait);
  EXPECT_FALSE(room->isHorizonState());
  EXPECT_FALSE(ui::Application::sharedApplication().isStatusBarHidden());
  EXPECT_TRUE(room->horSwitch()->isHidden());
  EXPECT_EQ(room->contentScrollView()->frame(), (gfx::Rect{0, 0, 375, 667}));
  EXPECT_EQ(room->toolView()->frame(), (gfx::Rect{375 + 5, 667 - 45, 375 - 57, 40}));
  EXPECT_EQ(manager->avDisplayStyle(), 1u);
  EXPECT_TRUE(room->forceRotate()) << "the switch still shows: landscape stays allowed";
  EXPECT_TRUE(ui::View::areAnimationsEnabled());

  // In portrait the block runs at once.
  room->forceRotateToExitVC([&](bool) { ranIn.push_back(shown()); });
  EXPECT_EQ(ranIn.size(), 2u);

  // Leaving from landscape leaves the pages behind upright.
  ASSERT_TRUE(driver.tap(*room->hvSwitch()));
  driver.runUntilIdle();
  ASSERT_EQ(shown(), ui::InterfaceOrientation::LandscapeRight);
  ASSERT_TRUE(driver.tap(*room->closeBtn()));
  advance(1);
  EXPECT_FALSE(inStack(room));
  EXPECT_EQ(shown(), ui::InterfaceOrientation::Portrait);
}

TEST_F(RoomTurnTest, ACameraRoomNeverOffersLandscape) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(playing());
  EXPECT_TRUE(room->hvSwitch()->isHidden());
  EXPECT_FALSE(room->forceRotate());
  EXPECT_EQ(room->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::Portrait);
  ui::Screen::main().setOrientation(ui::DeviceOrientation::LandscapeLeft);
  driver.runUntilIdle();
  EXPECT_EQ(shown(), ui::InterfaceOrientation::Portrait) << "the device's turn is refused";
  room->switchHV(*room->hvSwitch());  // a tap in a camera room only records it
  driver.runUntilIdle();
  EXPECT_EQ(shown(), ui::InterfaceOrientation::Portrait);
  EXPECT_FALSE(room->isHorizonState());
}

TEST_F(RoomTurnTest, AudioModeKeepsTheSoundAndItsSignBringsTheRoomBack) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(playing());
  const size_t enters = av->requests("enter").size();
  ASSERT_TRUE(driver.tap(*room->audioBtn()));
  ASSERT_TRUE(until([&] { return !inStack(room); })) << "the page goes";
  EXPECT_TRUE(until([&] { return !isMember(kFreeRoom, test::kDemoName); })) << "the group is quit";
  EXPECT_EQ(manager->avModel(), 1u);
  EXPECT_FALSE(manager->isVisible());
  EXPECT_FALSE(avLeft()) << "the audio/video room is kept for its sound";
  ASSERT_EQ(signs(), 1u);
  room->setUpAudioSignView();
  EXPECT_EQ(signs(), 1u) << "one sign at most";
  driver.advance(1);
  EXPECT_EQ(sign()->alpha(), 1);
  EXPECT_EQ(sign()->frame(), (gfx::Rect{375 - 80, 667 - 129, 40, 40}));
  page.reset();
  room.reset();

  ASSERT_TRUE(driver.tap(*sign()));
  EXPECT_EQ(signs(), 0u);
  auto back = std::dynamic_pointer_cast<YRKDodEdarViewController>(nav->topViewController());
  ASSERT_TRUE(back) << "the sign opens the room again";
  page = back;
  EXPECT_EQ(back->roomId(), kFreeRoom);
  ASSERT_TRUE(playing());
  EXPECT_EQ(av->requests("enter").size(), enters) << "the kept room is taken over, not entered again";
  EXPECT_EQ(manager->avModel(), 0u);
}

TEST_F(RoomTurnTest, TheSignLeavesTheRoomWhenTheApplicationGoesAwayWhileTheSoundPlays) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(playing());
  ASSERT_TRUE(driver.tap(*room->audioBtn()));
  ASSERT_TRUE(until([&] { return signs() == 1; }));
  ASSERT_EQ(manager->avState(), 7u);
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationDidEnterBackgroundNotification);
  EXPECT_EQ(signs(), 0u);
  EXPECT_TRUE(until([&] { return avLeft(); }));
  page.reset();
  room.reset();

  // The room the sign kept is gone: opening it again enters it anew and plays.
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillEnterForegroundNotification);
  advance(1.5);
  open(kFreeRoom);
  ASSERT_TRUE(joined());
  for (int i = 0; i < 4 && page->framesShown() == 0; ++i) advance(1);  // the leave, the pause, the entry
  ASSERT_TRUE(playing());
}

TEST_F(RoomTurnTest, APageTakenOffItsStackLeavesItsRoom) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(playing());
  nav->setViewControllers({nav->viewControllers().front()}, false);
  driver.runUntilIdle();
  expectLeft(kFreeRoom, test::kDemoName);
}

// A stack set anew from a page the room opened above it (a web page) takes the room page off
// too, though it had already disappeared: it leaves its room all the same.
TEST_F(RoomTurnTest, APageTakenOffFromUnderAPageAboveItLeavesItsRoom) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(playing());
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  driver.runUntilIdle();
  EXPECT_FALSE(room->hasLeftRoom()) << "a page above the room keeps it";
  nav->setViewControllers({nav->viewControllers().front()}, false);
  driver.runUntilIdle();
  expectLeft(kFreeRoom, test::kDemoName);
}

TEST_F(RoomTurnTest, OverTheCellularNetworkTheRoomAsksOnceUntilTheNetworkChangesAgain) {
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWWAN);
  manager->setShowNetAlertFlag(true);
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(until([&] { return manager->avState() >= 3; }));
  advance(0.6);  // the check comes half a second after the entry starts
  ASSERT_TRUE(alertSays(YRKDodEdarViewController::kNetAlertMessage));
  driver.answerAlert("继续观看");
  EXPECT_FALSE(manager->showNetAlertFlag());
  room->getNetWorkStates();
  EXPECT_EQ(alertMessage(), "") << "not asked again";
  ASSERT_TRUE(playing());

  // A new cellular connection asks again; pausing closes the room.
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWiFi);
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWWAN);
  ASSERT_TRUE(manager->showNetAlertFlag());
  room->getNetWorkStates();
  ASSERT_TRUE(alertSays(YRKDodEdarViewController::kNetAlertMessage));
  room->getNetWorkStates();
  driver.answerAlert("暂停观看");
  EXPECT_GT(room->netChangeAlertTimeinterval(), 0);
  ASSERT_TRUE(until([&] { return !inStack(room); }));
  expectLeft(kFreeRoom, test::kDemoName);
}

// A page laid over the room before the entry's question was looked at (its check is dropped with
// the page's other delayed calls) does not let the room play on unasked: it asks once back.
TEST_F(RoomTurnTest, ARoomCoveredBeforeItsNetworkQuestionAsksOnceItIsBack) {
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWWAN);
  manager->setShowNetAlertFlag(true);
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(until([&] { return manager->avState() >= 3; }));
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  driver.runUntilIdle();
  advance(0.6);
  EXPECT_EQ(alertMessage(), "") << "nothing asked while the room is covered";
  nav->popViewController(false);
  driver.runUntilIdle();
  advance(0.6);
  ASSERT_TRUE(alertSays(YRKDodEdarViewController::kNetAlertMessage));
  driver.answerAlert("继续观看");
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  driver.runUntilIdle();
  nav->popViewController(false);
  driver.runUntilIdle();
  advance(0.6);
  EXPECT_EQ(alertMessage(), "") << "asked once";
}

TEST_F(RoomTurnTest, TheFirstRoomOfAnInstallationShowsTheGuideOnceItsPictureIsGranted) {
  KeyedArchiver::removeArchiverFileWithKey(YRKDodEdarViewController::kIntroduceKey);
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(until([&] { return room->introduceView() != nullptr; }));
  EXPECT_TRUE(room->msgtableview()->isHidden());
  ASSERT_TRUE(playing());
  ASSERT_TRUE(driver.tap(*room->introduceView()->viewWithIdentifier("dodedar-guide-ok")));
  EXPECT_FALSE(room->msgtableview()->isHidden());
  EXPECT_TRUE(YRKDodEdarViewController::introduceWasShown());
}

TEST_F(RoomTurnTest, OverWiFiNothingIsAsked) {
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWiFi);
  manager->setShowNetAlertFlag(true);
  loginDemoUser();
  open(kFreeRoom);
  ASSERT_TRUE(playing());
  advance(0.6);
  EXPECT_EQ(alertMessage(), "");
}

// Red envelopes from the room: the composer opens on the balance the room server answers and
// with the room's member count; the envelope is charged once and comes back as a chat line whose
// button opens its page; a refusal for too few coins offers the recharge road, another one
// sending again.
class EnvelopeTest : public LiveRoomTest {
 protected:
  std::shared_ptr<YRKBriberyMoneyViewController> composer() const {
    return std::dynamic_pointer_cast<YRKBriberyMoneyViewController>(nav->presentedViewController());
  }
  // The composer slid up (on the test's clock).
  bool composerShown() {
    if (!until([&] { return composer() != nullptr; })) return false;
    (*net.clock)->advanceStepwise(0.5);
    return until([&] { return composer() && composer()->isVisible() && !composer()->isBeingPresented(); });
  }
  void compose(const std::string& count, const std::string& total) {
    auto c = composer();
    ASSERT_TRUE(driver.typeText(*c->briberyNumber(), count));
    ASSERT_TRUE(driver.typeText(*c->briberyTotal(), total));
    ASSERT_TRUE(driver.tap(*c->briberyButton()));
  }
  bool webAlertShown() const { return window->viewWithTag(YRKHPCommWebAlertView::kContainerTag) != nullptr; }
};

TEST_F(EnvelopeTest, AnEnvelopeIsChargedOnceAndItsLineOpensItsPage) {
  loginDemoUser();
  service->setCoins(test::kDemoName, 1000);
  rooms->setEnvelopeBase("https://127.0.0.1/ilvb/hongbao");
  auto room = open(kFreeRoom);
  ASSERT_TRUE(joined());
  ASSERT_TRUE(until([&] { return room->roomInfo() != nullptr; }));
  room->showRedPack();
  ASSERT_TRUE(composerShown());
  EXPECT_EQ(composer()->balance(), 1000);
  EXPECT_EQ(composer()->membernumber(), room->roomInfo()->membernumber());
  compose("3", "300");
  ASSERT_TRUE(until([&] { return !composer(); }));
  ASSERT_TRUE(until([&] {
    return !room->messageViewArray().empty() && !room->messageViewArray().back()->briberyUrl().empty();
  }));
  EXPECT_EQ(rooms->requests("MoneyEvent").size(), 1u);
  EXPECT_EQ(service->coins(test::kDemoName), 700);
  EXPECT_TRUE(webAlertShown()) << "the envelope's page opens over a shown room";
  YRKHPCommWebAlertView::removeLoadingAverALert();
  ASSERT_TRUE(driver.tap(*room->messageViewArray().back()->briberyClick()));
  EXPECT_TRUE(webAlertShown()) << "the line's button opens it again";
  YRKHPCommWebAlertView::removeLoadingAverALert();
  EXPECT_FALSE(room->isBriberyViewShow()) << "the room came back on screen";
}

TEST_F(EnvelopeTest, RefusalsOfferTheRechargeRoadOrAnotherTry) {
  loginDemoUser();
  service->setCoins(test::kDemoName, 1000);
  auto room = open(kFreeRoom);
  ASSERT_TRUE(joined());
  room->showRedPack();
  ASSERT_TRUE(composerShown());
  service->setCoins(test::kDemoName, 150);  // spent elsewhere meanwhile
  compose("1", "900");
  ASSERT_TRUE(alertSays(fnd::format(YRKDodEdarViewController::kBriberyNoCoins, int64_t(1000))));
  ASSERT_TRUE(driver.answerAlert("去充值"));
  EXPECT_EQ(recharged, std::vector<int64_t>{1000});
  EXPECT_EQ(service->coins(test::kDemoName), 150);

  rooms->setAnswer("MoneyEvent", [](const RoomServer::Request&) { return std::optional<RoomServer::Answer>(RoomServer::Answer{7, fnd::Value::dictionary()}); });
  room->showRedPack();
  ASSERT_TRUE(composerShown());
  EXPECT_EQ(composer()->balance(), 150) << "the composer starts on a fresh balance";
  compose("1", "120");
  ASSERT_TRUE(alertSays(YRKDodEdarViewController::kBriberyBusy));
  const size_t queries = rooms->requests("QueryAccount").size();
  ASSERT_TRUE(driver.answerAlert("再发一次"));
  ASSERT_TRUE(composerShown()) << "another try opens the composer after a new balance";
  EXPECT_GT(rooms->requests("QueryAccount").size(), queries);
  ASSERT_TRUE(driver.tapText("关闭"));
  advance(0.5);
  ASSERT_TRUE(until([&] { return !composer(); }));
  EXPECT_EQ(rooms->requests("MoneyEvent").size(), 2u) << "each envelope is sent once";
}

TEST(ActivityGeometry, ShowTypeOneCoversTheLowerPartAndOthersTheScreen) {
  struct Case {
    double w, h;
    int32_t type;
    bool portrait;
    double top;
  };
  for (const Case& c : {Case{375, 667, 1, true, 667 - 375 / 1.53}, Case{667, 375, 1, false, 375 - 667 / 3.34},
                        Case{375, 667, 2, true, 0}, Case{375, 667, 0, false, 0}}) {
    const gfx::Rect r = YRKDodEdarViewController::activityFrame(c.w, c.h, c.type, c.portrait);
    EXPECT_DOUBLE_EQ(r.y(), c.top) << c.type;
    EXPECT_DOUBLE_EQ(r.height(), c.h - c.top) << c.type;
    EXPECT_DOUBLE_EQ(r.width(), c.w);
  }
  const gfx::Rect r = YRKDodEdarViewController::activityFrame(375, 667, 1, true);
  EXPECT_NEAR(r.height(), 245.1, 0.05);
  EXPECT_NEAR(r.y(), 421.9, 0.05);
}

// The anchor's advert push opens an activity page that closes by itself (3 s without a
// duration); a show link's page stays; an address off the allow-list opens nothing.
TEST_F(LiveRoomTest, AnAdvertsActivityPageClosesByItselfAndAShowLinksStays) {
  loginDemoUser();
  auto room = open(kFreeRoom);
  ASSERT_TRUE(joined());
  auto activity = [&] { return room->view()->viewWithTag(YRKDodEdarViewController::kActivityTag); };
  rooms->push(kFreeRoom, "OwnerShowAdvertPush",
              fnd::Value::dictionary({{"AdvertURL", "https://127.0.0.1/live/activity"}, {"ShowType", "1"}, {"Duration", 0}}));
  ASSERT_TRUE(until([&] { return activity() != nullptr; }));
  advance(0.5);
  EXPECT_NEAR(activity()->frame().y(), 667 - 375 / 1.53, 0.01);
  advance(2.4);
  EXPECT_TRUE(activity()) << "still shown before its 3 seconds";
  advance(1);
  EXPECT_FALSE(activity()) << "closed by itself";

  IMShowLink link;
  link.setClickurl("https://127.0.0.1/live/show");
  link.setType("0");
  link.setTime(5);
  room->selectCarouseWithData(link);
  advance(10);
  ASSERT_TRUE(activity()) << "a show link's page stays";
  EXPECT_EQ(activity()->frame(), (gfx::Rect{0, 0, 375, 667}));
  ASSERT_TRUE(driver.tap(*room->view()->viewWithTag(YRKDodEdarViewController::kOverlayTag)->viewWithTag(
      YRKDodEdarViewController::kActivityTag)->subviews().back()));
  advance(1);
  EXPECT_FALSE(activity());

  link.setClickurl("http://127.0.0.1/live/show");
  room->selectCarouseWithData(link);
  EXPECT_FALSE(activity()) << "a plain http address is not opened";
}

// ------------------------------------------------------------------------------ presents

class RoomPresentTest : public RoomChatTest {
 protected:
  // The room with its gift panel open, once the catalogue and the balance reached the panel.
  std::shared_ptr<YRKGiftGivingView> openPanel(double coins) {
    loginDemoUser();
    service->setCoins(test::kDemoName, coins);
    open(kFreeRoom);
    EXPECT_TRUE(joined());
    auto panel = page->giftGivingView();
    EXPECT_TRUE(until([&] { return panel && panel->items().size() == quillon::peers::LiveWorld::gifts().size(); }));
    EXPECT_TRUE(driver.tap(*page->giftBtn()));
    advance(0.5);
    EXPECT_TRUE(panel->isShowing());
    EXPECT_TRUE(until([&] { return panel->money() == int32_t(coins); }));
    return panel;
  }
  std::shared_ptr<YRKGiftItemView> item(YRKGiftGivingView& panel, int32_t id) {
    for (const auto& i : panel.items())
      if (i->giftModel()->giftId() == id) return i;
    return nullptr;
  }
  // The present lines of the chat list (each member of the room gets the room's pushes).
  int presentLines() const {
    int n = 0;
    for (const std::string& line : lines()) n += line.find("赠送了1个") != std::string::npos;
    return n;
  }
};

TEST_F(RoomPresentTest, APlainGiftIsBoughtOnceChargedAndShownToTheRoom) {
  auto panel = openPanel(100);
  ASSERT_TRUE(driver.tap(*item(*panel, 3)));  // 棒棒糖, 5 coins, not a combo gift
  ASSERT_TRUE(driver.tap(*panel->sendButton()));
  ASSERT_TRUE(until([&] { return panel->money() == 95; }));
  EXPECT_EQ(service->coins(test::kDemoName), 95);
  const auto buys = rooms->requests("Buy");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].params.stringFor("PresentId"), "3");
  EXPECT_EQ(buys[0].params.stringFor("OwnerAccount"), "anchor02");
  EXPECT_EQ(buys[0].params.stringFor("IsLink"), "0");
  EXPECT_TRUE(showsLine("赠送了1个棒棒糖"));
  EXPECT_EQ(presentLines(), 1);
  EXPECT_EQ(page->buysAwaited(), 0);
}

TEST_F(RoomPresentTest, ComboTapsOfOneSecondAreOneBuy) {
  auto panel = openPanel(100);
  ASSERT_TRUE(driver.tap(*item(*panel, 5)));  // 香吻, 10 coins, a combo gift
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(driver.tap(*panel->sendButton()));
    advance(0.2);
  }
  advance(0.6);
  ASSERT_TRUE(until([&] { return panel->money() == 70; }));
  const auto buys = rooms->requests("Buy");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].params.intFor("Count"), 3);
  EXPECT_EQ(buys[0].params.stringFor("IsLink"), "1");
  EXPECT_EQ(buys[0].params.intFor("LinkCount"), 3);
  EXPECT_EQ(service->coins(test::kDemoName), 70);
}

TEST_F(RoomPresentTest, TooFewCoinsLeadToTheRechargeRoad) {
  // A balance of 0 asks nothing of the room server.
  auto panel = openPanel(0);
  ASSERT_TRUE(driver.tap(*item(*panel, 3)));
  ASSERT_TRUE(driver.tap(*panel->sendButton()));
  EXPECT_EQ(recharged, std::vector<int64_t>{0});
  EXPECT_TRUE(rooms->requests("Buy").empty());
  // Some coins, but fewer than the price: the server answers 1006, nothing is charged.
  service->setCoins(test::kDemoName, 3);
  page->messageTools()->sendQuery();
  ASSERT_TRUE(until([&] { return panel->money() == 3; }));
  ASSERT_TRUE(item(*panel, 3)->selected());  // the refused send kept the selection
  ASSERT_TRUE(driver.tap(*panel->sendButton()));
  ASSERT_TRUE(until([&] { return recharged.size() == 2; }));
  EXPECT_EQ(recharged[1], 3);
  EXPECT_EQ(service->coins(test::kDemoName), 3);
  EXPECT_EQ(presentLines(), 0);
}

TEST_F(RoomPresentTest, AnUnansweredBuyIsToldAsUnknownAndNeverSentAgain) {
  auto panel = openPanel(100);
  rooms->setAnswer("Buy", [](const RoomServer::Request&) { return std::optional<RoomServer::Answer>(); });
  const size_t queries = rooms->requests("QueryAccount").size();
  ASSERT_TRUE(driver.tap(*item(*panel, 3)));
  ASSERT_TRUE(driver.tap(*panel->sendButton()));
  ASSERT_TRUE(until([&] { return rooms->requests("Buy").size() == 1; }));
  advance(YRKDodEdarViewController::kBuyAnswerTimeout + 0.5);
  ASSERT_TRUE(until([&] { return rooms->requests("QueryAccount").size() == queries + 1; }));
  const auto& toasts = ui::ToastCenter::shared().shownTexts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), YRKDodEdarViewController::kBuyUnknownText), toasts.end());
  advance(5);
  EXPECT_EQ(rooms->requests("Buy").size(), 1u);
}

// A Buy the room receives twice (the same message, so the same "Qid") is answered each time and
// charged once (the page takes neither answer: it did not send that Qid itself).
TEST_F(RoomPresentTest, TheSameBuySentTwiceIsAnsweredButChargedOnce) {
  openPanel(100);
  const sdk::IMMessage twice =
      IMBuyMessage(test::kDemoName, "", "", "anchor02", "5", 2, "1", 2).createMessage(nullptr);
  for (int i = 0; i < 2; ++i) imManager->conversation()->sendMessage(twice, nullptr, nullptr);
  ASSERT_TRUE(until([&] { return rooms->requests("Buy").size() == 2; }));
  ASSERT_TRUE(showsLine("赠送了1个香吻"));
  advance(1);
  EXPECT_EQ(service->coins(test::kDemoName), 80);
  EXPECT_EQ(presentLines(), 1);
}

TEST_F(RoomPresentTest, APushOfAnUnknownGiftIsDropped) {
  openPanel(100);
  rooms->push(kFreeRoom, "SendPresent",
              fnd::Value::dictionary({{"Account", "fan"}, {"AccountName", "老王"}, {"PresentId", "999"}, {"Count", 1}}));
  rooms->push(kFreeRoom, "SendPresent",
              fnd::Value::dictionary({{"Account", "fan"}, {"AccountName", "老王"}, {"PresentId", "7"}, {"Count", 1}}));
  ASSERT_TRUE(showsLine("老王：赠送了1个跑车"));
  for (const std::string& line : lines()) EXPECT_EQ(line.find("999"), std::string::npos);
  EXPECT_EQ(lines().size(), 1u);
}

// The panel's red-envelope item closes the panel and opens the envelope composer on the balance
// the room server answers; nothing is bought.
TEST_F(RoomPresentTest, TheRedEnvelopeItemOpensTheComposer) {
  auto panel = openPanel(600);
  auto envelope = item(*panel, 9);
  ASSERT_TRUE(envelope);
  // Its page of the panel brought into view.
  auto& pages = *panel->scrollView();
  const double width = pages.bounds().width();
  pages.setContentOffset({std::floor(envelope->frame().minX() / width) * width, 0});
  ASSERT_TRUE(driver.tap(*envelope));
  ASSERT_TRUE(until([&] {
    advance(0.1);
    return std::dynamic_pointer_cast<YRKBriberyMoneyViewController>(nav->presentedViewController()) != nullptr;
  }));
  EXPECT_EQ(std::dynamic_pointer_cast<YRKBriberyMoneyViewController>(nav->presentedViewController())->balance(), 600);
  EXPECT_TRUE(until([&] {
    advance(0.1);
    return !panel->isShowing();
  })) << "the panel went down";
  EXPECT_TRUE(rooms->requests("Buy").empty());
}

// Without a recharge page in the program the default road tells the user and buys nothing.
TEST_F(RoomPresentTest, WithoutARechargePageTheUserIsTold) {
  auto e = YRKDodEdarViewController::environment();
  e.recharge = nullptr;  // the default road
  YRKDodEdarViewController::setEnvironment(e);
  auto panel = openPanel(0);
  ASSERT_TRUE(driver.tap(*item(*panel, 3)));
  ASSERT_TRUE(driver.tap(*panel->sendButton()));
  ASSERT_TRUE(until([&] { return driver.answerAlert("确定"); }, 5));
  EXPECT_TRUE(rooms->requests("Buy").empty());
}

// The anchor's present-show push opens the panel for its seconds; a tap on the room closes it
// early without a like.
TEST_F(RoomPresentTest, TheAnchorsPresentShowOpensThePanelForItsSeconds) {
  loginDemoUser();
  open(kFreeRoom);
  ASSERT_TRUE(joined());
  auto panel = page->giftGivingView();
  rooms->push(kFreeRoom, "OwnerShowPresentPush", fnd::Value::dictionary({{"Duration", 5}}));
  // The panel's show starts at once: the chat list goes.
  ASSERT_TRUE(until([&] { return page->msgtableview()->isHidden(); }));
  advance(0.5);
  EXPECT_TRUE(panel->isShowing());
  advance(4);
  EXPECT_TRUE(panel->isShowing());
  advance(1.5);
  EXPECT_FALSE(panel->isShowing());

  rooms->push(kFreeRoom, "OwnerShowPresentPush", fnd::Value::dictionary({{"Duration", 30}}));
  ASSERT_TRUE(until([&] { return page->msgtableview()->isHidden(); }));
  advance(0.5);
  const int32_t likes = page->currentupnumber();
  page->loveTap();
  advance(0.5);
  EXPECT_FALSE(panel->isShowing());
  EXPECT_EQ(page->currentupnumber(), likes);
}

// Every gift shows to the whole room: the user's own plain gift as a banner, another viewer's car
// as the full-screen display over the open panel, and that viewer's combo units merged into one
// banner. Leaving the room lets both go.
TEST_F(RoomPresentTest, GiftsOfTheRoomPlayAsBannersAndFullScreenDisplays) {
  auto panel = openPanel(100);
  auto banners = page->giftBanners();
  ASSERT_TRUE(banners && page->giftAnimations());
  EXPECT_EQ(banners->frame(), (gfx::Rect{5, 667 - 360, 230, 100}));
  EXPECT_EQ(banners->superview(), page->upperBackView());
  EXPECT_FALSE(banners->isUserInteractionEnabled()) << "taps on the banners are the room's";
  ASSERT_TRUE(driver.tap(*item(*panel, 3)));  // 棒棒糖, a plain gift
  ASSERT_TRUE(driver.tap(*panel->sendButton()));
  ASSERT_TRUE(until([&] { return banners->slots()[0] != nullptr; }));
  EXPECT_EQ(banners->slots()[0]->messageLabel()->text(), "送一个棒棒糖");

  auto fan = [&](const char* id, int count, const char* link) {
    rooms->push(kFreeRoom, "SendPresent",
                fnd::Value::dictionary({{"Account", "fan"}, {"AccountName", "老王"}, {"PresentId", id},
                                        {"Count", count}, {"isLink", link}, {"LinkCount", count}}));
  };
  fan("7", 1, "0");  // 跑车
  ASSERT_TRUE(until([&] { return page->giftAnimations()->isPlaying(); }));
  auto top = page->view()->subviews();
  EXPECT_EQ(top.back(), panel) << "the open panel stays in front of the display";
  fan("1", 3, "1");  // 鲜花, a combo gift
  ASSERT_TRUE(until([&] { return banners->slots()[1] != nullptr; }));
  fan("1", 2, "1");
  ASSERT_TRUE(until([&] { return banners->slots()[1]->giftMsg()->hitCount() == 5; }));
  EXPECT_TRUE(banners->waiting().empty());
  EXPECT_EQ(banners->slots()[1]->nameLabel()->text(), "老王");

  page->exitRoomHandle();
  EXPECT_FALSE(page->giftBanners());
  EXPECT_FALSE(page->giftAnimations());
  EXPECT_FALSE(banners->superview());
  advance(15);  // the car still ends on its own
}

}  // namespace YRKDodEdarViewController_test
}  // namespace yrk
