// The live room's gallery: the room playing the anchor's test pattern (a camera room, a screen
// room, a phone held upright), the two price prompts over the room, the room-ended view and the
// anchor's card. The pages are fed without a network: a page of its own that does not log in,
// with its own audio/video manager, given frames of the audio/video service's pattern.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AvPeer.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "YRKDodEdarViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LiveRoomGallery_test {

using quillon::peers::AvPeer;

class GalleryRoom : public YRKDodEdarViewController {
  FND_CLASS(GalleryRoom)

 public:
  std::function<void(GalleryRoom&)> state;
  std::function<void(GalleryRoom&)> onAppear;

  void loginTX() override {}
  void loadUIData() override {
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

 protected:
  YRKHpAccountManager& account() const override { return *account_; }
  YRKAVManager& av() const override { return *av_; }

 private:
  std::shared_ptr<YRKHpAccountManager> account_ = YRKHpAccountManager::create(
      {[](std::function<void(const fnd::Value&, const DLErrorPtr&)>) {}, nullptr, nullptr});
  std::unique_ptr<YRKAVManager> av_ = std::make_unique<YRKAVManager>();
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
                                                        std::function<void(GalleryRoom&)> onAppear = nullptr) {
  auto root = std::make_shared<ui::ViewController>();
  auto nav = std::make_shared<ui::NavigationController>(root);
  auto room = CMViewController::create<GalleryRoom>();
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

QUILLON_GALLERY_PAGE(LiveRoom, PlayingCamera, [] { return playing(0, 2); });
QUILLON_GALLERY_PAGE(LiveRoom, PlayingScreen, [] { return playing(0, 1); });
QUILLON_GALLERY_PAGE(LiveRoom, PlayingPhone, [] { return playing(1, 2); });
QUILLON_GALLERY_PAGE(LiveRoom, RoomEnded, ended);
QUILLON_GALLERY_PAGE(LiveRoom, UserCard, userCard);

// The price prompts are alerts in a window of their own: the whole screen is checked.
void checkPrompt(const std::string& name, int32_t balance) {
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
    ui::setRootViewController(*window, inNavigation([](GalleryRoom& r) { r.showFrame(0, 2); },
                                                    [balance](GalleryRoom& r) {
                                                      r.checkDomaionRoomOperation(balance, 30, "order-1");
                                                    }));
    driver.advance(1);
    ASSERT_TRUE(driver.isAlertShown());
    const gfx::Image image = ui::renderScreen(1);
    const std::string file = name + "_" + themeName + ".png";
    EXPECT_TRUE(gfx::test::matchesGolden(image, goldens / file, 8, 0.01));
    const auto out = quillon::gallery::galleryFolder();
    if (!out.empty()) {
      std::filesystem::create_directories(out / "LiveRoom");
      EXPECT_TRUE(image.writePng((out / "LiveRoom" / file).string()));
    }
    driver.answerAlert("退出");
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  ui::Screen::setMetrics(savedSize, savedScale);
  themes.changeThemeWithIndex(startTheme);
}

TEST(Gallery_LiveRoom, PricePromptEnoughCoins) { checkPrompt("PricePromptEnough", 1288); }
TEST(Gallery_LiveRoom, PricePromptTooFewCoins) { checkPrompt("PricePromptTooFew", 12); }

}  // namespace LiveRoomGallery_test
}  // namespace yrk
