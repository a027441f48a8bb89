// The live room's gallery: the room playing the anchor's test pattern (a camera room, a screen
// room, a phone held upright, turned to landscape), the two price prompts and the network
// alert over the room, the loading cover and its failure, the first-run guide, the floating
// sign of audio mode, the room-ended view, the anchor's card and the share panel. The pages are fed without a network: a page of its own that does not log in,
// with its own audio/video manager, given frames of the audio/video service's pattern.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AvPeer.h"
#include "CMNavigationController.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "KeyedArchiver.h"
#include "LiveArtwork.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "YRKDodEdarViewController.h"
#include "YRKProjectContext.h"
#include "testing/OfflineRoomTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LiveRoomGallery_test {

using quillon::peers::AvPeer;

class GalleryRoom : public test::OfflineRoom {
  FND_CLASS(GalleryRoom)

 public:
  std::function<void(GalleryRoom&)> state;
  std::function<void(GalleryRoom&)> onAppear;
  bool firstRun = false;  // the installation's first room visit: the guide is still to come

  void loadUIData() override {
    if (!firstRun) YRKDodEdarViewController::archiveIntroduceShown();
    else KeyedArchiver::removeArchiverFileWithKey(kIntroduceKey);
    YRKDodEdarViewController::loadUIData();
    if (state) state(*this);
  }
  void viewDidAppear(bool animated) override {
    YRKDodEdarViewController::viewDidAppear(animated);
    if (onAppear) onAppear(*this);
  }
  // One picture of the anchor's pattern, handed over as the room's frame handler does.
  void showFrame(int32_t rotate, uint64_t style) {
    const auto bytes = AvPeer::pattern(roomId(), 48);
    GL_AVData data;
    data.data = bytes.data();
    data.width = AvPeer::kWidth;
    data.height = AvPeer::kHeight;
    data.rotate = rotate;
    data.dataFormat = GL_AVData::kPlanar;
    data.displayStyle = style;
    if (rotate >= 1) avCtr()->setIsPhoneSrc(true);
    avCtr()->setAvData(data);
    hideGaussianView();
  }
  using YRKDodEdarViewController::endOfRoom;
  using YRKDodEdarViewController::setUserIsJoinedRoom;
};

fnd::Value roomEntry() {
  return fnd::Value::dictionary({{"RoomId", "100002"},
                                 {"OwnerAccount", "anchor02"},
                                 {"OwnerName", "财经老李"},
                                 {"RoomTopic", "午后盘面"},
                                 {"MemberNum", int64_t(1280)},
                                 {"PV", int64_t(5432)},
                                 {"resource", "48"}});
}

std::shared_ptr<ui::NavigationController> inNavigation(std::function<void(GalleryRoom&)> state,
                                                        std::function<void(GalleryRoom&)> onAppear = nullptr,
                                                        bool firstRun = false) {
  auto root = std::make_shared<ui::ViewController>();
  // The program's navigation controller: it answers the orientation questions with the room's.
  auto nav = std::make_shared<CMNavigationController>(root);
  auto room = CMViewController::create<GalleryRoom>();
  room->firstRun = firstRun;
  room->applyJumpArguments(fnd::Value::dictionary(
      {{"roomId", "100002"}, {"viewId", "anchor02"}, {"waitImage", "hot_play_back_default"}, {"liveInfo", roomEntry()}}));
  room->state = std::move(state);
  room->onAppear = std::move(onAppear);
  nav->pushViewController(room, false);
  return nav;
}

ui::ViewControllerPtr playing(int32_t rotate, uint64_t style) {
  return inNavigation([rotate, style](GalleryRoom& r) { r.showFrame(rotate, style); });
}

ui::ViewControllerPtr ended() {
  return inNavigation([](GalleryRoom& r) {
    r.showFrame(0, 2);
    r.endOfRoom(false, true);
  });
}

ui::ViewControllerPtr userCard() {
  return inNavigation([](GalleryRoom& r) {
    r.showFrame(0, 2);
    auto owner = std::make_shared<IMGetOwnerInfoRspMessage>();
    owner->setYtaiid("880002");
    owner->setIndentity("资深投资顾问");
    owner->setIntroduce("十年证券从业经验，擅长短线情绪与量能分析。");
    owner->setOwnerfollow(86);
    owner->setOwnercost(23000);
    owner->setFollownumber(10001);
    owner->setDiamondcount(234567);
    owner->setIsv("1");
    IMOwnerTag tag;
    tag.setTag("财经");
    tag.setColor("#E94B35");
    r.roomInfo()->setOwnertags({tag});
    r.setOwnerInfo(owner);
    r.showUserCard();
  });
}

// The chat layer: members, a guest, the administrator's and the system's lines, a red envelope,
// the anchor's notice over the list; the list held with its pill; the input bar over the keyboard.
void chatLines(GalleryRoom& r) {
  const gfx::Color gold = gfx::Color::fromRGB(208, 177, 87), white = gfx::Color::white();
  const gfx::Color lavender = gfx::Color::fromRGB(173, 144, 249), pink = gfx::Color::fromRGB(255, 94, 130);
  r.addMessage("老王看盘", "fan_laowang", "3", "老师今天怎么看大盘？", gold, white, true, "");
  r.addMessage("游客", "$g20417", "", "666", gold, white, false, "");
  r.addMessage("小美", "fan_xiaomei", "1", "券商板块又动了，尾盘会不会跳水？半导体还能拿吗", gold, white, true, "");
  r.addMessage("系统消息", "", "", "欢迎来到直播间，请文明发言", lavender, lavender, false, "");
  r.addMessage("短线客", "fan_shortline", "", "我给大家送了一个红包", gold, pink, false, "https://h.example/b/1");
  r.addShutupMessage(3600);
}

ui::ViewControllerPtr chatWithNotice() {
  return inNavigation([](GalleryRoom& r) {
    r.showFrame(0, 2);
    chatLines(r);
    r.ShowOwnerMessage(fnd::Value::dictionary(
        {{"message", "今晚八点复盘本周热点，欢迎大家准时收看。"}, {"publishtime", ""}, {"type", int64_t(1)}, {"duration", int64_t(60)}}));
  });
}

ui::ViewControllerPtr chatBarrage() {
  return inNavigation([](GalleryRoom& r) {
    r.showFrame(0, 2);
    chatLines(r);
    r.ShowOwnerMessage(fnd::Value::dictionary(
        {{"message", "主播讲得清楚，学到了"}, {"publishtime", ""}, {"type", int64_t(-1)}, {"duration", int64_t(60)}}));
  });
}

ui::ViewControllerPtr chatHeld() {
  return inNavigation([](GalleryRoom& r) {
    r.showFrame(0, 2);
    for (int i = 0; i < 3; ++i) chatLines(r);
    r.scrollViewDidEndDragging(*r.msgtableview(), false);  // a pull that did not move toward newer lines
    chatLines(r);
  });
}

ui::ViewControllerPtr chatInput() {
  return inNavigation([](GalleryRoom& r) { r.showFrame(0, 2); chatLines(r); },
                      [](GalleryRoom& r) {
                        r.dodEdarInput()->becomeFirst();
                        r.dodEdarInput()->textView()->setText("老师讲得好");
                        r.dodEdarInput()->setPlaceholderText(r.dodEdarInput()->placeholderText());
                      });
}

// The top area filled as the room information fills it: the legend with "关注", two tags, the
// privilege button, the member strip (the own entry, levels 100-102 and a plain member) and
// the ticket badge with an activity tag.
void topArea(GalleryRoom& r) {
  auto info = r.roomInfo();
  info->setMembernumber(23456);
  info->setIsfollow("0");
  IMOwnerTag a, b;
  a.setTag("财经");
  a.setColor("f36675");
  b.setTag("短线");
  b.setColor("ac91f0");
  info->setOwnertags({a, b});
  info->setPrivilegeurl("https://h.example/privilege");
  info->setPrivilegename("特权");
  info->setOwnerdiamond(52000);
  info->setOwnerdiamondurl("https://h.example/contribute?room=100002");
  info->setOwnerrank("3");
  info->setActivityname("年度盛典");
  info->setActivitycolor("ffcb2d");
  r.setupMessageToolsBlock();
  r.messageTools()->callbacks().roomInfoCB(info);
  r.userListView()->resetListViewWithData({IMTopAccount("me", "我自己", "default", "", 0, "3"),
                                           IMTopAccount("fan01", "老王看盘", "", "", 0, "100"),
                                           IMTopAccount("fan02", "小美", "", "", 0, "101"),
                                           IMTopAccount("fan03", "短线客", "", "", 0, "102"),
                                           IMTopAccount("$g1", "", "", "", 0, "")});
}

ui::ViewControllerPtr topAreaPage() {
  return inNavigation([](GalleryRoom& r) {
    r.showFrame(0, 2);
    topArea(r);
  });
}

ui::ViewControllerPtr topAreaFollowed() {
  return inNavigation([](GalleryRoom& r) {
    r.showFrame(0, 2);
    topArea(r);
  }, [](GalleryRoom& r) { r.messageTools()->callbacks().followCB(std::make_shared<IMFollowRspMessage>()); });
}

// The share panel risen over the playing room, the tool bar and the close button out of its way.
ui::ViewControllerPtr sharePanel() {
  return inNavigation(
      [](GalleryRoom& r) {
        r.showFrame(0, 2);
        chatLines(r);
        auto info = r.roomInfo();
        info->setOwnerindex("https://live.quillon.test/ilvb/owner?uname=anchor02");
        r.setupMessageToolsBlock();
        r.messageTools()->callbacks().roomInfoCB(info);
      },
      [](GalleryRoom& r) {
        r.setUserIsJoinedRoom(true);
        r.shareDodEdar();
      });
}

QUILLON_GALLERY_PAGE(LiveRoom, SharePanel, sharePanel);
QUILLON_GALLERY_PAGE(LiveRoom, TopArea, topAreaPage);
QUILLON_GALLERY_PAGE(LiveRoom, TopAreaFollowed, topAreaFollowed);
// The barrage over the video, hearts rising at the right and the anchor's show links in the
// tool bar: the page's virtual clock is moved on between the waves, so the items stand at
// different points of their flights.
void moveOn(double seconds) {
  if (auto clock = std::dynamic_pointer_cast<fnd::VirtualClock>(fnd::Clock::current())) clock->advance(seconds);
}

ui::ViewControllerPtr barrageAndHearts() {
  return inNavigation([](GalleryRoom& r) { r.showFrame(0, 2); chatLines(r); },
                      [](GalleryRoom& r) {
                        IMShowLink link;
                        link.setClickurl("https://act.example/1");
                        link.setTime(5);
                        r.resetCarouseViewWithData({link, link});
                        // The links' pictures, once their (empty) addresses have been tried.
                        std::weak_ptr<DodEdarScrollView> strip = r.carouselView();
                        fnd::DispatchQueue::mainQueue().after(0.5, [strip] {
                          if (auto s = strip.lock())
                            for (int64_t tag : {100, 101, 102})
                              if (auto image = std::dynamic_pointer_cast<ui::ImageView>(s->viewWithTag(tag)))
                                image->setImage(LiveArtwork::image("hb_entry.png"));
                        });
                        auto text = std::make_shared<BarragePolicy>();
                        text->text = "主播讲得太好了";
                        auto focus = std::make_shared<BarragePolicy>();
                        focus->text = "关注走一波";
                        focus->textColor = gfx::Color::fromRGB(255, 210, 80);
                        focus->focus = true;
                        auto picture = std::make_shared<BarragePolicy>();
                        picture->barrageType = BarragePolicy::kImage;
                        picture->image = LiveArtwork::image("hongbao.png");
                        r.sendBarrage("老王看盘", "券商又动了，冲！", "");
                        r.barrageContext()->insertBarrage({text});
                        moveOn(1.2);
                        r.sendBarrage("小美", "半导体还能拿吗", "");
                        r.barrageContext()->insertBarrage({focus});
                        moveOn(1);
                        r.sendBarrage("短线客", "666", "");
                        r.barrageContext()->insertBarrage({picture});
                        r.setLoveRandom([n = uint32_t(0)]() mutable { return n += 7; });
                        for (int i = 0; i < 6; ++i) {
                          r.sendLove(i);
                          moveOn(0.15);
                        }
                      });
}

QUILLON_GALLERY_PAGE(LiveRoom, BarrageAndHearts, barrageAndHearts);
QUILLON_GALLERY_PAGE(LiveRoom, ChatNotice, chatWithNotice);
QUILLON_GALLERY_PAGE(LiveRoom, ChatBarrage, chatBarrage);
QUILLON_GALLERY_PAGE(LiveRoom, ChatHeld, chatHeld);
QUILLON_GALLERY_PAGE(LiveRoom, ChatInput, chatInput);
QUILLON_GALLERY_PAGE(LiveRoom, PlayingCamera, [] { return playing(0, 2); });
QUILLON_GALLERY_PAGE(LiveRoom, PlayingScreen, [] { return playing(0, 1); });
QUILLON_GALLERY_PAGE(LiveRoom, PlayingPhone, [] { return playing(1, 2); });
QUILLON_GALLERY_PAGE(LiveRoom, RoomEnded, ended);
QUILLON_GALLERY_PAGE(LiveRoom, UserCard, userCard);

// The cover while the room connects, and once no picture came; the first-run guide over the
// room; the floating sign of audio mode over the page the room was left for.
ui::ViewControllerPtr guide() {
  return inNavigation(
      [](GalleryRoom& r) {
        r.showFrame(0, 2);
        chatLines(r);
        r.setUpIntroduce();
      },
      nullptr, true);
}

// The page the room was left for, with the sign the room put on the window.
class LeftForPage : public ui::ViewController {
 public:
  std::shared_ptr<GalleryRoom> room;
  void viewDidAppear(bool animated) override {
    ui::ViewController::viewDidAppear(animated);
    room->setUpAudioSignView();
  }
};

ui::ViewControllerPtr audioSign() {
  auto lists = std::make_shared<LeftForPage>();
  lists->setTitle("直播");
  lists->room = CMViewController::create<GalleryRoom>();
  lists->room->applyJumpArguments(fnd::Value::dictionary({{"roomId", "100002"}, {"viewId", "anchor02"}, {"liveInfo", roomEntry()}}));
  return std::make_shared<CMNavigationController>(lists);
}

QUILLON_GALLERY_PAGE(LiveRoom, LoadingCover, [] { return inNavigation([](GalleryRoom&) {}); });
QUILLON_GALLERY_PAGE(LiveRoom, LoadingFailure, [] { return inNavigation([](GalleryRoom& r) { r.loadingFailure(); }); });
QUILLON_GALLERY_PAGE(LiveRoom, Guide, guide);
QUILLON_GALLERY_PAGE(LiveRoom, AudioSign, audioSign);

// Pages that take the whole screen (an alert in its window of its own, a turned window): the
// screen is rendered after `shown`, and `done` puts the page away.
void checkScreen(const std::string& name, const std::function<ui::ViewControllerPtr()>& build,
                 const std::function<void(ui::test::Driver&)>& shown, const std::function<void(ui::test::Driver&)>& done) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t startTheme = themes.themeIndex();
  const gfx::Size savedSize = ui::Screen::main().bounds().size;
  const double savedScale = ui::Screen::main().scale();
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "gallery";
  for (const auto& [themeIndex, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(name + " " + themeName);
    fnd::ScopedVirtualClock clock;
    ui::test::Driver driver;
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(quillon::gallery::kDefaultPageSize, 1);
    themes.changeThemeWithIndex(themeIndex);
    auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    ui::setRootViewController(*window, build());
    driver.advance(1);
    shown(driver);
    // A turned window is drawn as it stands; otherwise the screen with every window on it.
    const gfx::Image image = window->bounds().width() > window->bounds().height() ? ui::renderToImage(*window, 1) : ui::renderScreen(1);
    const std::string file = name + "_" + themeName + ".png";
    EXPECT_TRUE(gfx::test::matchesGolden(image, goldens / file, 8, 0.01));
    const auto out = quillon::gallery::galleryFolder();
    if (!out.empty()) {
      std::filesystem::create_directories(out / "LiveRoom");
      EXPECT_TRUE(image.writePng((out / "LiveRoom" / file).string()));
    }
    done(driver);
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  ui::Screen::setMetrics(savedSize, savedScale);
  themes.changeThemeWithIndex(startTheme);
}

// The room page turned to landscape: the picture over the screen, the legend beside "返回竖屏",
// the member strip after it, the tool bar and the close button along the bottom.
TEST(Gallery_LiveRoom, Landscape) {
  std::weak_ptr<GalleryRoom> shownRoom;
  checkScreen(
      "Landscape",
      [&] {
        return inNavigation([&](GalleryRoom& r) {
          shownRoom = r.sharedAs<GalleryRoom>();
          r.showFrame(0, 1);
          chatLines(r);
          topArea(r);
        });
      },
      [&](ui::test::Driver& driver) {
        auto room = shownRoom.lock();
        ASSERT_TRUE(room);
        room->forceRotateToOrientation(ui::InterfaceOrientation::LandscapeRight);
        driver.advance(1);
        ASSERT_TRUE(room->isHorizonState());
      },
      [](ui::test::Driver& driver) {
        ui::Screen::main().setOrientation(ui::DeviceOrientation::Portrait);
        driver.runUntilIdle();
        ui::Application::sharedApplication().setStatusBarHidden(false);
      });
}

// The question before playing over a cellular network.
TEST(Gallery_LiveRoom, NetworkAlert) {
  checkScreen(
      "NetworkAlert", [] { return inNavigation([](GalleryRoom& r) { r.showFrame(0, 2); }, [](GalleryRoom& r) { r.netChangeAlert(); }); },
      [](ui::test::Driver& driver) {
        driver.advance(1);
        ASSERT_TRUE(driver.isAlertShown());
      },
      [](ui::test::Driver& driver) { driver.answerAlert("继续观看"); });
}

// The price prompts are alerts in a window of their own: the whole screen is checked.
void checkPrompt(const std::string& name, int32_t balance) {
  checkScreen(
      name,
      [balance] {
        return inNavigation([](GalleryRoom& r) { r.showFrame(0, 2); },
                            [balance](GalleryRoom& r) { r.checkDomaionRoomOperation(balance, 30, "order-1"); });
      },
      [](ui::test::Driver& driver) { ASSERT_TRUE(driver.isAlertShown()); },
      [](ui::test::Driver& driver) { driver.answerAlert("退出"); });
}

TEST(Gallery_LiveRoom, PricePromptEnoughCoins) { checkPrompt("PricePromptEnough", 1288); }
TEST(Gallery_LiveRoom, PricePromptTooFewCoins) { checkPrompt("PricePromptTooFew", 12); }

}  // namespace LiveRoomGallery_test
}  // namespace yrk
