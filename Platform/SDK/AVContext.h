#pragma once
// sdk::AVContext: the real-time audio/video room kit, as far as the live rooms use it. The kit is
// an interface; AVContext::create makes the one implementation, which talks to the loopback
// audio/video service over its own wire (below). No codec: pictures travel as raw planes.
//
// Use, in the order the live rooms follow:
//   auto context = sdk::AVContext::create(config);     // identity and service address
//   context->startContext(done);                       // connects and signs in; done(code)
//   context->enterRoom(param, roomDelegate);           // immediate code; then
//       roomDelegate->onEnterRoomComplete(code), onEndpointsUpdateInfo(3 or 7, identifiers)
//   context->setRemoteVideoDelegate(receiver);         // frames of the views asked for
//   context->requestViewList({anchor}, {srcType}, done);
//       receiver->onFrameReceive(frame) for every picture the service sends
//   context->exitRoom();                               // immediate code; then onExitRoomComplete
//   context->stopContext(done); context->destroy();
//
// Immediate codes are the kit's own view (not started, already in a room, not in a room); the
// service's answer comes later through the completion or the room delegate. Every completion,
// delegate call and frame arrives on the main queue. A picture is the latest one: when the main
// thread is slow, frames in between are dropped, never queued up.
//
// Delegates and receivers are not owned; whoever sets one clears it before it goes away.
//
// Wire (TCP to the service's "host:port"): every message is a 4-byte big-endian length N and N
// bytes: one kind byte, then
//   'J'  a JSON object. Requests carry "op" and "seq"; the service answers each with the same
//        "op" and "seq" and a "code" (0 success). Requests:
//          {"op":"start","appId","accountAppId","identifier","accountType","sig"}
//          {"op":"stop"}  {"op":"enter","room":N,"auth":bits,"audioCategory":N,"role":N}
//          {"op":"exit"}  {"op":"view","ids":[identifier...],"src":[type...]}
//          {"op":"cancelview"}  {"op":"camera","camera":N,"on":bool}  {"op":"terminate"}
//          {"op":"mic","on":bool}  {"op":"switchcamera","camera":N}  {"op":"beauty","level":F}
//          (the anchor's microphone, camera choice and beauty level)
//        Events of the service carry "ev": {"ev":"endpoints","type":N,"ids":[...]},
//        {"ev":"exit","code":N} (the room was closed under the viewer).
//   'V'  a picture: 4-byte big-endian length H, H bytes of JSON {"id", "w", "h", "rotate",
//        "format" (1 planar YUV 4:2:0, 0 luma then interleaved chroma), "src" (1 camera, 2 screen),
//        "seq" (frame number), "preview" (1: the own camera's picture, for the local receiver)},
//        then the planes (w*h + 2*(w/2)*(h/2) bytes for either format).
//   'A'  sound: the same JSON header {"id", "rate", "channels"}, then signed 16-bit
//        little-endian samples.
// A message over 16 MiB, or one that cannot be read, ends the connection; the kit reports the
// loss as code kAVErrNetwork to whatever waits.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

// Result codes of the kit (0 is success).
constexpr int kAVOk = 0;
constexpr int kAVErrFailed = 1;
constexpr int kAVErrNoRoom = 1002;         // the service knows no such room
constexpr int kAVErrAlreadyExists = 1003;  // already in a room (enter) / not in one (exit)
constexpr int kAVErrNoView = 1006;         // a view of someone who is not in the room
constexpr int kAVErrNotStarted = 1101;     // the context has not started
constexpr int kAVErrNetwork = 1201;        // the service cannot be reached or was lost
constexpr int kAVErrIdentity = 1401;       // the service refused the identity or signature

struct AVContextConfig {
  std::string sdkAppId;
  std::string accountAppId;
  std::string identifier;
  std::string accountType;
  // The live signature the service checks the identifier with.
  std::string signature;
  // "host:port" of the audio/video service (loopback).
  std::string serviceAddress;
};

struct AVRoomParam {
  uint32_t roomId = 0;
  int audioCategory = 0;
  int controlRole = 0;
  // Rights asked for in the room, as the service reads them (all bits: -1).
  int64_t authBits = -1;
};

// Stream changes of a room (onEndpointsUpdateInfo): the kinds of picture an endpoint sends.
constexpr int kAVEventCameraVideo = 3;
constexpr int kAVEventScreenVideo = 7;
// Source types of a view request.
constexpr int kAVSourceCamera = 1;
constexpr int kAVSourceScreen = 2;

struct AVFrameDesc {
  int width = 0;
  int height = 0;
  // Quarter turns the picture arrives turned by (0..3).
  int rotate = 0;
  // 1: planar YUV 4:2:0 (what viewers get); 0: luma then interleaved chroma (the own preview).
  int colorFormat = 1;
  int srcType = kAVSourceCamera;
};

// One picture; `data` is valid only during the call that hands it over.
struct AVVideoFrame {
  std::string identifier;
  AVFrameDesc frameDesc;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  int64_t sequence = 0;
};

class AVRoomDelegate {
 public:
  virtual ~AVRoomDelegate() = default;
  virtual void onEnterRoomComplete(int result) {}
  virtual void onExitRoomComplete(int result) {}
  virtual void onEndpointsUpdateInfo(int eventId, const std::vector<std::string>& identifiers) {}
  virtual void onPrivilegeDiffNotify(int privilege) {}
};

class AVFrameReceiver {
 public:
  virtual ~AVFrameReceiver() = default;
  virtual void onFrameReceive(const AVVideoFrame& frame) = 0;
};

// The speaker and microphone (stand-ins: the speaker takes the room's sound and counts what it
// plays; the microphone only keeps its state).
class AVAudioCtrl {
 public:
  virtual ~AVAudioCtrl() = default;
  virtual bool enableSpeaker(bool on) = 0;
  virtual bool enableMic(bool on) = 0;
  virtual bool isSpeakerOn() const = 0;
  virtual bool isMicOn() const = 0;
  // Samples the speaker played while on, and the peak level of the last block it played (0..1).
  virtual uint64_t playedSamples() const = 0;
  virtual double lastLevel() const = 0;
};

// The local camera (the anchor's).
class AVVideoCtrl {
 public:
  using Completion = std::function<void(int result)>;
  virtual ~AVVideoCtrl() = default;
  // Camera 0 is the front camera. Immediate code; `done` gets the service's answer.
  virtual int enableCamera(int cameraId, bool on, Completion done) = 0;
  virtual int switchCamera(int cameraId) = 0;
  virtual bool isFrontcamera() const = 0;
  virtual bool isEnableBeauty() const = 0;
  virtual void inputBeautyParam(float level) = 0;
  virtual float beautyParam() const = 0;
};

class AVContext {
 public:
  using Completion = std::function<void(int result)>;

  // The implementation over the loopback service.
  static std::shared_ptr<AVContext> create(const AVContextConfig& config);

  virtual ~AVContext() = default;
  virtual const AVContextConfig& config() const = 0;

  virtual int startContext(Completion done) = 0;
  virtual int stopContext(Completion done) = 0;
  // Drops the connection at once; nothing of the context is reported afterwards.
  virtual void destroy() = 0;

  virtual int enterRoom(const AVRoomParam& param, AVRoomDelegate* delegate) = 0;
  virtual int exitRoom() = 0;
  // Leaves the room at once without waiting for the service (the application ends).
  virtual void terminateRoom() = 0;
  virtual bool isInRoom() const = 0;

  virtual int requestViewList(const std::vector<std::string>& identifiers, const std::vector<int>& srcTypes,
                              Completion done) = 0;
  virtual int cancelAllView(Completion done) = 0;

  virtual void setRemoteVideoDelegate(AVFrameReceiver* receiver) = 0;
  virtual void setScreenVideoDelegate(AVFrameReceiver* receiver) = 0;
  virtual void setLocalVideoDelegate(AVFrameReceiver* receiver) = 0;

  // Either may be absent (a context that never started has no audio control).
  virtual AVAudioCtrl* audioCtrl() = 0;
  virtual AVVideoCtrl* videoCtrl() = 0;
};

}  // namespace sdk
