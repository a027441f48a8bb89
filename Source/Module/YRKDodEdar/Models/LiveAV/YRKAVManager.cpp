/*
 * Drives one audio/video context through start, room entry, view requests, frames, leaving and
 * stop, recording progress in avState_ and failures in avError_. Requests store their callbacks in
 * members or capture them; the kit's completions then update the state before calling back. Frames
 * arrive through two receivers, the manager itself for remote and screen video and localReceiver_
 * for the local camera, and both are attached only while a context exists. Delayed steps and
 * notification blocks check alive_ before touching the manager. The home hot data has its own
 * mutex, apart from the rest of the state.
 */
#include "YRKAVManager.h"

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "KeyedArchiver.h"
#include "Media/SystemVolume.h"
#include "YRKAppContext.h"
#include "YRKWebSocketModule.h"

namespace yrk {

YRKAVManager& YRKAVManager::sharedInstance() {
  static auto* manager = new YRKAVManager();  // lives for the whole run
  return *manager;
}

// The notification blocks hold alive_ weakly, so one that still runs after the manager's members
// are gone finds the pointer expired and does nothing.
YRKAVManager::YRKAVManager() {
  localReceiver_.owner = this;
  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<bool> alive = alive_;
  terminateObserver_ =
      center.addObserverForName(fnd::UIApplicationWillTerminateNotification, nullptr, [this, alive](const fnd::Notification&) {
        if (alive.lock()) willTerminate();
      });
  volumeObserver_ = center.addObserverForName(media::kSystemVolumeDidChangeNotification, nullptr, [this, alive](const fnd::Notification& note) {
    const fnd::Value volume = note.userInfo[media::kAudioVolumeNotificationParameter];
    if (alive.lock() && volume.isNumber()) systemVolumeDidChange(volume.doubleValue());
  });
  auto reachability = fnd::Reachability::reachabilityForInternetConnection();
  // The block holds the monitor weakly and listens to this monitor only; reachability_ is what
  // keeps it alive.
  reachabilityObserver_ = center.addObserverForName(fnd::kReachabilityChangedNotification, reachability,
                                                    [this, alive, weak = std::weak_ptr(reachability)](const fnd::Notification&) {
                                                      auto monitor = weak.lock();
                                                      if (alive.lock() && monitor && monitor->isReachableViaWWAN())
                                                        showNetAlertFlag_ = true;
                                                    });
  reachability->startNotifier();
  reachability_ = reachability;
}

YRKAVManager::~YRKAVManager() {
  *alive_ = false;
  auto& center = fnd::NotificationCenter::defaultCenter();
  for (auto* observer : {&terminateObserver_, &volumeObserver_, &observer_, &removedObserver_, &reachabilityObserver_})
    if (*observer) center.removeObserver(*observer);
  // The kit holds plain pointers to this object and to localReceiver_, so they are taken back
  // before the context goes; after destroyContext, attachVideo would return without doing
  // anything.
  attachVideo(false);
  destroyContext();
}

void YRKAVManager::setCredentials(const YRKAVCredentials& credentials) { credentials_ = credentials; }

// Turns a kit result into what callbacks expect: code 0 becomes an empty optional, so a callback
// tests for success by the absence of an error.
std::optional<YRKAVError> YRKAVManager::errorOf(const char* domain, int code) const {
  if (code == 0) return std::nullopt;
  return YRKAVError{domain, code};
}

// Runs the step on the main queue, even for 0 seconds, so it comes after the current call has
// returned. The step is dropped if the manager is gone by then.
void YRKAVManager::later(double seconds, std::function<void()> step) {
  std::weak_ptr<bool> alive = alive_;
  fnd::DispatchQueue::mainQueue().after(seconds, [alive, step = std::move(step)] {
    if (alive.lock()) step();
  });
}

// ---- context

bool YRKAVManager::checkContexExist() {
  // An existing context is kept as it is; credentials_ and serviceAddress_ are read only past this
  // point.
  if (context_) return true;
  if (credentials_.identifier.empty()) return false;
  sdk::AVContextConfig config;
  config.sdkAppId = credentials_.appId;
  config.accountAppId = credentials_.appId;
  config.identifier = credentials_.identifier;
  config.accountType = credentials_.accountType;
  config.signature = credentials_.signature;
  config.serviceAddress = serviceAddress_.empty() ? YRKConfiguredServer("LiveAVServer") : serviceAddress_;
  context_ = sdk::AVContext::create(config);
  return true;
}

void YRKAVManager::startContext(ErrorCallback callback) {
  startContextCB_ = std::move(callback);
  avState_ = 1;
  if (!checkContexExist()) {
    // Nothing can start without an identity; the caller still hears so.
    avError_ = 7;
    // Answered through the queue, so the callback does not run inside startContext. The member is
    // read when the step runs, so a cleanAndReset in between silences it.
    later(0, [this] {
      if (startContextCB_) startContextCB_(YRKAVError{kStartDomain, kNoContextCode});
    });
    return;
  }
  context_->startContext([this](int code) {
    if (code != 0) {
      avError_ = 7;
    } else {
      avState_ = 2;
      // A fresh start fulfils the restart that repeated failures asked for.
      shouldSwitch_ = false;
    }
    if (startContextCB_) startContextCB_(errorOf(kStartDomain, code));
  });
}

void YRKAVManager::stopContext(ErrorCallback callback) {
  stopContextCB_ = std::move(callback);
  if (!context_) {
    // With nothing to stop, the state is 0 at once and the callback hears success on the next
    // queue turn.
    avState_ = 0;
    later(0, [this] {
      if (stopContextCB_) stopContextCB_(std::nullopt);
    });
    return;
  }
  context_->stopContext([this](int code) {
    if (code != 0)
      avError_ = 8;
    else
      avState_ = 0;
    const auto error = errorOf(kStopDomain, code);
    // The context is destroyed whether or not the stop succeeded, and the error is captured
    // beforehand. If the kit answers at t, the context goes at t + 0.5 s and the callback runs at
    // t + 1 s.
    later(0.5, [this, error] {
      destroyContext();
      later(0.5, [this, error] {
        if (stopContextCB_) stopContextCB_(error);
      });
    });
  });
}

// May be called repeatedly: once the context is released, further calls return at once.
void YRKAVManager::destroyContext() {
  if (!context_) return;
  context_->destroy();
  context_.reset();
}

// ---- room

void YRKAVManager::enterRoom(int64_t roomId, ErrorCallback enterRoom, MemberUpdateCallback updateRoom) {
  avState_ = 3;
  roomId_ = roomId;
  sdk::AVRoomParam param;
  param.roomId = static_cast<uint32_t>(roomId);
  param.audioCategory = 0;
  param.controlRole = 0;
  const bool complete = !configurationComplete_ || configurationComplete_();
  // Example: with an incomplete configuration, model 3 enters with 87 and models 0 and 1 with 170;
  // with a complete one, all of them enter with -1.
  param.authBits = complete ? kAuthorityAll : avModel_ == 3 ? kAuthorityAnchor : kAuthorityViewer;
  if (!checkContexExist()) return;
  const int result = context_->enterRoom(param, this);
  // The callbacks are kept only when the kit accepts the entry or reports that it already exists;
  // the latter still counts towards shouldSwitch_.
  if (result == 0 || result == sdk::kAVErrAlreadyExists) {
    enterRoomCB_ = std::move(enterRoom);
    roomMemberUpdateCB_ = std::move(updateRoom);
    if (result != 0) addTimoutCount();
    return;
  }
  avError_ = 1;
  // On this path enterRoom was not moved into the member, so it can be called directly, and the
  // callbacks of an earlier entry stay in place.
  if (enterRoom) enterRoom(YRKAVError{kEnterDomain, result});
  addTimoutCount();
}

void YRKAVManager::onEnterRoomComplete(int result) {
  std::optional<YRKAVError> error;
  if (result != 0 && result != sdk::kAVErrAlreadyExists) {
    avError_ = 1;
    error = YRKAVError{kEnterDomain, result};
  } else {
    restTimeoutCount();
    avState_ = 4;
    avError_ = 0;
    attachVideo(true);
    // avModel_, allowVoice_ and the context are read when the step runs, so a change within the
    // 1.5 s takes effect, and a context destroyed meanwhile leaves no audio control to touch. An
    // anchor gets microphone on and speaker off; a viewer gets microphone off, and the speaker
    // follows speakVoice_ only if allowVoice_ is set.
    later(1.5, [this] {
      sdk::AVAudioCtrl* audio = context_ ? context_->audioCtrl() : nullptr;
      if (avModel_ == 3) {
        if (audio) audio->enableMic(true), audio->enableSpeaker(false);
        return;
      }
      if (audio) audio->enableMic(false);
      if (allowVoice_)
        resetVoice();
      else if (audio)
        audio->enableSpeaker(false);
    });
  }
  if (enterRoomCB_) enterRoomCB_(error);
}

void YRKAVManager::exitRoom(ErrorCallback callback) {
  avState_ = 8;
  // Having no context is handled like a room already left.
  const int result = context_ ? context_->exitRoom() : sdk::kAVErrAlreadyExists;
  if (result != 0 && result != sdk::kAVErrAlreadyExists) avError_ = 6;
  // This callback only hears that leaving was asked, always without an error; the outcome goes to
  // exitRoomCB_ and avError_.
  if (callback) callback(std::nullopt);
  if (result == sdk::kAVErrAlreadyExists)
    later(0, [this] {
      if (exitRoomCB_) exitRoomCB_(std::nullopt);
    });
}

void YRKAVManager::onExitRoomComplete(int result) {
  std::optional<YRKAVError> error;
  if (result != 0 && result != sdk::kAVErrAlreadyExists) {
    avError_ = 6;
    error = YRKAVError{kExitDomain, result};
  } else {
    avState_ = 9;
    avError_ = 0;
  }
  if (exitRoomCB_) exitRoomCB_(error);
}

void YRKAVManager::requsetViewList(const std::vector<std::string>& identifiers, int64_t avType, ResultCallback callback) {
  if (!checkContexExist()) return;
  avState_ = 5;
  // On failure avState_ stays 5, and avError_ 3 tells the difference from a request still waiting.
  context_->requestViewList(identifiers, {static_cast<int>(avType)}, [this, callback](int result) {
    if (result != 0)
      avError_ = 3;
    else
      avState_ = 6;
    if (callback) callback(result);
  });
}

void YRKAVManager::cancelAllview(ResultCallback callback) {
  if (!checkContexExist()) return;
  context_->cancelAllView([this, callback](int result) {
    if (result != 0) avError_ = 4;
    // The model becomes 1 even when the cancel failed.
    avModel_ = 1;
    if (callback) callback(result);
  });
}

void YRKAVManager::onEndpointsUpdateInfo(int eventId, const std::vector<std::string>& identifiers) {
  if (eventId == sdk::kAVEventScreenVideo) {
    avDisplayStyle_ = 1;
    avSrcType_ = 2;
  } else if (eventId == sdk::kAVEventCameraVideo) {
    avDisplayStyle_ = 2;
    avSrcType_ = 1;
  } else {
    // Other events change nothing and do not reach the member callback.
    return;
  }
  if (roomMemberUpdateCB_) roomMemberUpdateCB_(eventId, identifiers);
}

void YRKAVManager::onFrameReceive(const sdk::AVVideoFrame& frame) {
  // A frame still on its way when the room was left does not bring the state back from leaving.
  if (!leavingRoom()) avState_ = 7;
  avError_ = 0;
  // Only remote and screen frames clear this count; the local receiver leaves it alone.
  videoTimeouts_ = 0;
  if (remoteVideoCB_) remoteVideoCB_(frame);
}

void YRKAVManager::LocalReceiver::onFrameReceive(const sdk::AVVideoFrame& frame) {
  // Same rule as for remote frames: a late frame is still delivered and clears the error, but
  // states 8 and 9 stay.
  if (!owner->leavingRoom()) owner->avState_ = 7;
  owner->avError_ = 0;
  if (owner->localVideoCB_) owner->localVideoCB_(frame);
}

void YRKAVManager::attachVideo(bool on) {
  if (!context_) return;
  context_->setRemoteVideoDelegate(on ? this : nullptr);
  context_->setScreenVideoDelegate(on ? this : nullptr);
  context_->setLocalVideoDelegate(on ? &localReceiver_ : nullptr);
}

// Every use of these callbacks tests them first, so completions arriving later are simply not
// reported. The context and the state values stay, apart from allowVoice_.
void YRKAVManager::cleanAndReset() {
  attachVideo(false);
  startContextCB_ = nullptr;
  stopContextCB_ = nullptr;
  enterRoomCB_ = nullptr;
  exitRoomCB_ = nullptr;
  enableCameraCB_ = nullptr;
  roomMemberUpdateCB_ = nullptr;
  localVideoCB_ = nullptr;
  remoteVideoCB_ = nullptr;
  allowVoice_ = false;
}

// Brings back frame delivery only; callbacks cleared by cleanAndReset must be set again.
void YRKAVManager::resetDelegate() { attachVideo(true); }

// ---- anchor camera

void YRKAVManager::enableCamera(int64_t cameraId, bool isEnable, ErrorCallback callback) {
  sdk::AVVideoCtrl* video = avModel_ == 3 && context_ ? context_->videoCtrl() : nullptr;
  if (!video) return;
  enableCameraCB_ = std::move(callback);
  const int result = video->enableCamera(static_cast<int>(cameraId), isEnable, [this](int code) {
    if (code != 0) avError_ = 10;
    if (enableCameraCB_) enableCameraCB_(errorOf(kCameraDomain, code));
  });
  // An immediate refusal is reported here with the kit's result, without setting avError_.
  if (result != 0 && enableCameraCB_) enableCameraCB_(YRKAVError{kCameraDomain, result});
}

void YRKAVManager::switchCamera(int64_t cameraId) {
  sdk::AVVideoCtrl* video = avModel_ == 3 && context_ ? context_->videoCtrl() : nullptr;
  if (video) video->switchCamera(static_cast<int>(cameraId));
}

bool YRKAVManager::enableBeauty() {
  sdk::AVVideoCtrl* video = avModel_ == 3 && context_ ? context_->videoCtrl() : nullptr;
  return video && video->isEnableBeauty();
}

void YRKAVManager::inputBeautyParam(float level) {
  sdk::AVVideoCtrl* video = avModel_ == 3 && context_ ? context_->videoCtrl() : nullptr;
  if (video) video->inputBeautyParam(level);
}

// ---- speaker

void YRKAVManager::setSpeakVoice(uint64_t value) {
  speakVoice_ = value;
  sdk::AVAudioCtrl* audio = context_ ? context_->audioCtrl() : nullptr;
  if (!audio) return;
  // The value is stored even when the speaker is not switched. While an entry is pending (state
  // 3), 0 does not turn the speaker on; the step after entering applies the stored value if voice
  // is allowed.
  if (value == 1)
    audio->enableSpeaker(false);
  else if (value == 0 && avState_ != 3)
    audio->enableSpeaker(true);
}

void YRKAVManager::resetVoice() {
  if (speakVoice_ == 0)
    setSpeakVoice(0);
  else if (speakVoice_ == 1)
    setSpeakVoice(1);
}

void YRKAVManager::systemVolumeDidChange(double volume) {
  constexpr double kMuted = 0.0625;
  // Example: with speakVoice_ 0, a volume of 0.0625 sets 1; then 0.5 sets 0 again, whereas 1.0
  // would have left it at 1.
  if (volume == 1.0 && speakVoice_ == 1) return;
  if (volume <= kMuted && speakVoice_ == 0)
    setSpeakVoice(1);
  else if (volume > kMuted && speakVoice_ == 1)
    setSpeakVoice(0);
}

void YRKAVManager::addVideoTimeout() {
  // The first call leaves the count at 1 and returns; the second reaches 2, sets shouldSwitch_ and
  // starts again from 0.
  if (++videoTimeouts_ < 2) return;
  shouldSwitch_ = true;
  videoTimeouts_ = 0;
}

void YRKAVManager::addTimoutCount() {
  // Tests the count before adding: a failure at 0 only makes it 1, and the next one sets
  // shouldSwitch_ and returns it to 0.
  const bool counted = timoutCount_ > 0;
  ++timoutCount_;
  if (counted) {
    shouldSwitch_ = true;
    timoutCount_ = 0;
  }
}

fnd::ObjectPtr YRKAVManager::getLog() const { return KeyedArchiver::unarchiverObjectWithKey(kLogKey); }

void YRKAVManager::willTerminate() {
  // Only from entered (4) to frames arriving (7) is there a room to end; a pending entry, or a
  // room being left, is not touched.
  if (avState_ >= 4 && avState_ <= 7 && context_) context_->terminateRoom();
}

// ---- home hot data

std::shared_ptr<YRKWSHomeHotResp> YRKAVManager::homeHotData() const {
  // The caller gets its own shared pointer, so the reply it holds stays valid when another thread
  // replaces the stored one.
  std::lock_guard<std::mutex> lock(hotMutex_);
  return homeHotData_;
}

void YRKAVManager::setHomeHotData(std::shared_ptr<YRKWSHomeHotResp> data) {
  std::lock_guard<std::mutex> lock(hotMutex_);
  homeHotData_ = std::move(data);
}

bool YRKAVManager::needRefreshOwner() const {
  std::lock_guard<std::mutex> lock(hotMutex_);
  return needRefreshOwner_;
}

void YRKAVManager::setNeedRefreshOwner(bool on) {
  std::lock_guard<std::mutex> lock(hotMutex_);
  needRefreshOwner_ = on;
}

void YRKAVManager::startObservingHomeHot() {
  {
    std::lock_guard<std::mutex> lock(hotMutex_);
    if (observer_) return;
  }
  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<bool> alive = alive_;
  // Serves both notifications. An object of another type, or none, is stored as null, which clears
  // the data, and the refresh flag is set either way. The setters take hotMutex_ themselves, so it
  // must not be held around this block.
  auto keep = [this, alive](const fnd::Notification& note) {
    if (!alive.lock()) return;
    setHomeHotData(std::dynamic_pointer_cast<YRKWSHomeHotResp>(note.object));
    setNeedRefreshOwner(true);
  };
  auto got = center.addObserverForName(kGetHomeHotDataNotification, nullptr, keep);
  auto removed = center.addObserverForName(kRemoveHomeHotDataNotification, nullptr, keep);
  std::lock_guard<std::mutex> lock(hotMutex_);
  observer_ = got;
  removedObserver_ = removed;
}

}  // namespace yrk
