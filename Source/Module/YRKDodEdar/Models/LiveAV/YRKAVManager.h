#pragma once
// YRKAVManager: the process-wide manager over the audio/video room kit (sdk::AVContext). It makes
// the kit's context from the live credentials, starts and stops it, enters and leaves a live's
// video room, asks for the anchor's view and hands the frames on, drives the anchor's camera and
// beauty filter, switches the speaker, and keeps the state values the room pages read:
//
//   avState   0 stopped (and at start), 1 start asked, 2 started, 3 enter asked, 4 entered,
//             5 views asked, 6 views granted, 7 a frame arrived, 8 leave asked, 9 left
//   avError   0 none (again on entering, leaving and with every frame), 1 enter failed, 3 views
//             failed, 4 view cancel failed, 6 leave failed, 7 start failed, 8 stop failed,
//             10 camera failed
//   avModel   0 video viewer, 1 audio-only viewer, 3 anchor (set by the pages)
//   avDisplayStyle / avSrcType   1 / 2 after a screen stream (event 7), 2 / 1 after a camera
//             stream (event 3)
//
// Credentials: setCredentials takes the live identity as plain values (the live account manager
// hands them over after its login); they are read only when a context is made, so a new
// signature takes effect after a stop and a new start. Without an identifier no context is made:
// the operations that need one do nothing, except startContext, which still answers its
// callback with the start error (code kNoContextCode) so that a page never waits forever.
//
// Errors handed to callbacks carry the kit's result code and one domain: "开始上下文失败"
// (start), "结束上下文获取失败" (stop), "进入房间错误" (enter), "离开房间错误" (leave),
// "打开摄像头失败" (camera).
//
// Authority bits of a room entry: -1 (all) when the live configuration is complete (the
// configurationComplete hook; absent counts as complete), else 87 for the anchor and 170 for
// the viewers.
//
// Speaker: speakVoice 0 speaker on, 1 off; the system volume notification
// ("AVSystemController_SystemVolumeDidChangeNotification", value under
// "AVSystemController_AudioVolumeNotificationParameter") turns it off at a volume of 1/16 or
// less and on above that (a volume of exactly 1.0 with the speaker off leaves it off).
//
// showNetAlertFlag is YES when the manager is made and again whenever its reachability monitor
// reports a connection over the cellular network (the pages ask once before playing over it).
//
// Failed entries: every immediate enter result other than 0 counts one (1003 included); the
// second in a row sets shouldSwitch (restart the context at the next entry) and starts the
// count again. A successful entry resets it.
//
// Delays (0.5 s before destroying a stopped context and another 0.5 s before reporting the stop,
// 1.5 s before the sound set-up after entering) run on the main queue on the installed clock.
// Main thread: the pages call it there, and the kit reports there.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "SDK/AVContext.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

struct YRKAVError {
  std::string domain;
  int64_t code = 0;
  bool operator==(const YRKAVError&) const = default;
};

// The live identity the audio/video context is made from.
struct YRKAVCredentials {
  std::string appId;
  std::string identifier;
  std::string accountType;
  std::string signature;
};

class YRKAVManager : public fnd::Object, private sdk::AVRoomDelegate, private sdk::AVFrameReceiver {
  FND_CLASS(YRKAVManager)

 public:
  using ErrorCallback = std::function<void(const std::optional<YRKAVError>& error)>;
  using ResultCallback = std::function<void(int result)>;
  using MemberUpdateCallback = std::function<void(int eventType, const std::vector<std::string>& endpoints)>;
  using VideoCallback = std::function<void(const sdk::AVVideoFrame& frame)>;

  static constexpr char kStartDomain[] = "开始上下文失败";
  static constexpr char kStopDomain[] = "结束上下文获取失败";
  static constexpr char kEnterDomain[] = "进入房间错误";
  static constexpr char kExitDomain[] = "离开房间错误";
  static constexpr char kCameraDomain[] = "打开摄像头失败";
  static constexpr char kLogKey[] = "AVHOTLOG";
  // The start error's code when no context can be made (no identifier).
  static constexpr int64_t kNoContextCode = sdk::kAVErrNotStarted;
  static constexpr int64_t kAuthorityAll = -1;
  static constexpr int64_t kAuthorityAnchor = 87;
  static constexpr int64_t kAuthorityViewer = 170;

  static YRKAVManager& sharedInstance();
  static YRKAVManager& sharedYRKAVManager() { return sharedInstance(); }

  // A manager of its own (tests); it observes the notifications of `center` (default centre).
  YRKAVManager();
  ~YRKAVManager() override;

  // ---- what the manager is made from
  void setCredentials(const YRKAVCredentials& credentials);
  // "host:port" of the audio/video service; default: the "LiveAVServer" setting.
  void setServiceAddress(std::string address) { serviceAddress_ = std::move(address); }
  void setConfigurationComplete(std::function<bool()> complete) { configurationComplete_ = std::move(complete); }

  // ---- context
  sdk::AVContext* context() const { return context_.get(); }
  bool checkContexExist();
  void startContext(ErrorCallback callback);
  void stopContext(ErrorCallback callback);
  void destroyContext();

  // ---- room
  void enterRoom(int64_t roomId, ErrorCallback enterRoom, MemberUpdateCallback updateRoom);
  void exitRoom(ErrorCallback callback);
  void requsetViewList(const std::vector<std::string>& identifiers, int64_t avType, ResultCallback callback);
  void cancelAllview(ResultCallback callback);
  void callBackRemoteVideo(VideoCallback callback) { remoteVideoCB_ = std::move(callback); }
  void callBackLocalVideo(VideoCallback callback) { localVideoCB_ = std::move(callback); }
  void setExitRoomCB(ErrorCallback callback) { exitRoomCB_ = std::move(callback); }
  void setRoomMemberUpdateCB(MemberUpdateCallback callback) { roomMemberUpdateCB_ = std::move(callback); }
  // Detaches from the kit's video delivery, clears every callback, allowVoice NO.
  void cleanAndReset();
  // Attaches again to the kit's video delivery.
  void resetDelegate();

  // ---- anchor camera (model 3 only)
  void enableCamera(int64_t cameraId, bool isEnable, ErrorCallback callback);
  void switchCamera(int64_t cameraId);
  bool enableBeauty();
  void inputBeautyParam(float level);

  // ---- speaker
  uint64_t speakVoice() const { return speakVoice_; }
  void setSpeakVoice(uint64_t value);
  void resetVoice();
  // The volume rule (what the volume notification calls).
  void systemVolumeDidChange(double volume);

  void addTimoutCount();
  void restTimeoutCount() { timoutCount_ = 0; }
  // A room page left a room whose picture never came. These are counted apart from the failed
  // entries: the entry before each of them succeeded, and a successful entry clears only the
  // failed-entry count. The second in a row sets shouldSwitch; a picture clears the count.
  void addVideoTimeout();
  int64_t videoTimeouts() const { return videoTimeouts_; }

  void log(const std::string& text) {}
  fnd::ObjectPtr getLog() const;

  // ---- state values
  uint64_t avState() const { return avState_; }
  // Leaving the room (8) or left (9).
  bool leavingRoom() const { return avState_ == 8 || avState_ == 9; }
  uint64_t avError() const { return avError_; }
  uint64_t avModel() const { return avModel_; }
  void setAvModel(uint64_t model) { avModel_ = model; }
  uint64_t avDisplayStyle() const { return avDisplayStyle_; }
  void setAvDisplayStyle(uint64_t style) { avDisplayStyle_ = style; }
  int64_t avSrcType() const { return avSrcType_; }
  int64_t roomId() const { return roomId_; }
  bool allowVoice() const { return allowVoice_; }
  void setAllowVoice(bool allow) { allowVoice_ = allow; }
  bool shouldSwitch() const { return shouldSwitch_; }
  void setShouldSwitch(bool on) { shouldSwitch_ = on; }
  int64_t timoutCount() const { return timoutCount_; }
  bool showNetAlertFlag() const { return showNetAlertFlag_; }
  void setShowNetAlertFlag(bool on) { showNetAlertFlag_ = on; }
  bool isVisible() const { return isVisible_; }
  void setIsVisible(bool on) { isVisible_ = on; }
  bool isMute() const { return isMute_; }
  void setIsMute(bool on) { isMute_ = on; }

  // The home hot data (any thread: the WebSocket module's notifications arrive off the main one).
  std::shared_ptr<YRKWSHomeHotResp> homeHotData() const;
  void setHomeHotData(std::shared_ptr<YRKWSHomeHotResp> data);
  bool needRefreshOwner() const;
  void setNeedRefreshOwner(bool on);
  // Keeps the home hot replies the default notification centre carries (once).
  void startObservingHomeHot();

 private:
  // sdk::AVRoomDelegate
  void onEnterRoomComplete(int result) override;
  void onExitRoomComplete(int result) override;
  void onEndpointsUpdateInfo(int eventId, const std::vector<std::string>& identifiers) override;
  // sdk::AVFrameReceiver (remote and screen frames; local frames come through localReceiver_)
  void onFrameReceive(const sdk::AVVideoFrame& frame) override;

  void attachVideo(bool on);
  void applySpeaker();
  void willTerminate();
  void later(double seconds, std::function<void()> step);
  std::optional<YRKAVError> errorOf(const char* domain, int code) const;

  struct LocalReceiver : sdk::AVFrameReceiver {
    YRKAVManager* owner = nullptr;
    void onFrameReceive(const sdk::AVVideoFrame& frame) override;
  };

  YRKAVCredentials credentials_;
  std::string serviceAddress_;
  std::function<bool()> configurationComplete_;
  std::shared_ptr<sdk::AVContext> context_;
  LocalReceiver localReceiver_;
  // Alive while the manager is: delayed steps check it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  uint64_t avState_ = 0, avError_ = 0, avModel_ = 0, avDisplayStyle_ = 0;
  int64_t avSrcType_ = 0, roomId_ = 0, timoutCount_ = 0, videoTimeouts_ = 0;
  uint64_t speakVoice_ = 0;
  bool allowVoice_ = false, shouldSwitch_ = false, showNetAlertFlag_ = true, isVisible_ = false, isMute_ = false;

  ErrorCallback startContextCB_, stopContextCB_, enterRoomCB_, exitRoomCB_, enableCameraCB_;
  MemberUpdateCallback roomMemberUpdateCB_;
  VideoCallback localVideoCB_, remoteVideoCB_;

  mutable std::mutex hotMutex_;
  std::shared_ptr<YRKWSHomeHotResp> homeHotData_;
  bool needRefreshOwner_ = false;
  std::shared_ptr<fnd::Object> observer_, removedObserver_, volumeObserver_, terminateObserver_, reachabilityObserver_;
  std::shared_ptr<fnd::Object> reachability_;
};

}  // namespace yrk
