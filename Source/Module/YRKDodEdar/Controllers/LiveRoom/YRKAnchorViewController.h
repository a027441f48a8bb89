#pragma once
// YRKAnchorViewController: the signed-in user's own broadcast, the viewer room's twin. Opened by
// the in-app browser's anchor-room command (the anchor application page's "我要开播") with
// {"viewId": the user's name, "liveInfo": {"OwnerName": the display name}, "waitImage"}; the
// room id is empty until the room is made.
//
// Entering: the live room server opens a room (YRKAnchorRoomRequests::createRoom); only a room
// number of 1 or more with error 0 goes on: the room id is set, the room's message tools are made,
// the live login runs, the audio/video manager is put in the anchor's model (3), the group is
// joined and the context started (or restarted after a new signature) and the room entered.
// The local preview (luma + interleaved chroma) is drawn as it comes and hides the loading
// cover; 1 s after the entry the front camera is turned on and the beauty level set to 5. Any
// failed creation shows the entry alert ("进入直播失败，请重新进入！"), whose "确定" leaves.
//
// Controls (a column at the right of the control layer): the expand button opens the control
// menu ("静音"/"开声音", "翻转", "美颜"); the chat button the input bar (the anchor's texts go out as
// barrage texts); the red envelope and share buttons belong to the presents. Mute switches the
// microphone (isMute of the manager); flip switches camera and the video view's back-camera
// turn; beauty opens the slider panel (0..10) over the window, which a tap outside closes.
//
// Presents: the gift panel is built as on a viewer's page (235 high, just below the page, hidden);
// no button opens it, its balance follows the room's balance answers, and every gift handed to
// buyGift is bought, the red envelope too (a viewer's page opens the composer for it instead).
//
// Leaving: the close button (top right) stops the room on the server first, then leaves group
// and audio/video room whatever the answer, and pops; without a room id nothing is sent to the
// server. The manager is back in model 0 once the page goes, however it went.
//
// What tests reach: the fields below; views by identifier "anchor-expand", "anchor-redpack",
// "anchor-message", "anchor-share", "dodedar-close", "anchor-beauty-panel", "anchor-beauty-slider".
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CMPopView.h"
#include "UIKit/Slider.h"
#include "YRKAnchorRoomRequests.h"
#include "YRKDodEdarViewController.h"

namespace yrk {

class YRKAnchorViewController : public YRKDodEdarViewController, public CMPopViewDelegate {
  FND_CLASS(YRKAnchorViewController)

 public:
  static constexpr double kAnchorVideoOffset = 120;
  static constexpr double kCameraDelay = 1;
  static constexpr float kDefaultBeauty = 5;
  static constexpr char kNoBeautyToast[] = "该设备不支持美颜";
  static constexpr char kMuteTitle[] = "静音";
  static constexpr char kUnmuteTitle[] = "开声音";
  static constexpr char kCreateDomain[] = "创建房间失败";

  // Where the room calls go and the tokens they carry (default: the settings and the signed-in
  // user's tokens).
  static void setRoomRequests(YRKLiveFetch::Policy policy, YRKAnchorRoomRequests::Tokens tokens);

  ~YRKAnchorViewController() override;

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  bool shouldAutorotate() const override { return false; }
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    return ui::InterfaceOrientationMask::Portrait;
  }

  // --- Creation, entry, publishing and stop
  void createRoom(std::function<void(int64_t roomId, int64_t errorCode)> completion);
  void stopRoom(const std::string& roomId, std::function<void(int64_t errorCode)> completion);
  void loginTX() override;
  void qavRoomOpreation();
  void enterRoom() override;
  void callBackVideo();
  void qavRoomAllow() override;
  void closeDodEdar() override;

  // --- Controls
  void setupAnchorToolBar();
  void showAnchor();
  void popViewWillHidden(CMPopView& popView) override;
  void popViewDidSelectRowAtIndex(CMPopView& popView, int index) override;
  void switchMute();
  void switchFontBackCrema();
  void setUpBeauty();
  void initBeauty();
  void setUpBeatySlider();
  void handleSlideValueChange(ui::Slider& slider);

  float curBeautyParam() const { return curBeautyParam_; }
  int64_t previewFrames() const { return previewFrames_; }
  bool roomCreated() const { return !roomId().empty(); }
  const std::shared_ptr<ui::Button>& expadnButton() const { return expadnButton_; }
  const std::shared_ptr<ui::View>& anchorToolView() const { return anchorToolView_; }
  const std::shared_ptr<ui::View>& bottomBgView() const { return bottomBgView_; }
  const std::shared_ptr<CMPopView>& menu() const { return menu_; }
  const std::shared_ptr<ui::Slider>& beautySlider() const { return beautySlider_; }
  std::shared_ptr<ui::View> beautyOverlay() const { return beautyOverlay_.lock(); }

 protected:
  bool sendsBarrage() const override { return true; }
  bool isAnchorPage() const override { return true; }
  bool offersPresents() const override { return false; }

 private:
  void onPreview(const sdk::AVVideoFrame& frame);
  void afterDelay(double seconds, std::function<void(YRKAnchorViewController&)> step);

  float curBeautyParam_ = 0;
  int64_t previewFrames_ = 0;
  bool stopping_ = false;
  bool anchorModel_ = false;  // this page put the manager in the anchor's model
  std::shared_ptr<ui::Button> expadnButton_;
  std::shared_ptr<ui::View> anchorToolView_, bottomBgView_;
  std::shared_ptr<CMPopView> menu_;
  std::shared_ptr<ui::Slider> beautySlider_;
  std::weak_ptr<ui::View> beautyOverlay_;
};

}  // namespace yrk
