#pragma once
// AvPeer: the real-time audio/video service of the live rooms, for a local run and the tests,
// over the rooms of one LiveWorld.
//
// TCP on 127.0.0.1. Every message is a 4-byte big-endian length N and N bytes: a kind byte, then
//   'J'  a JSON object. The client's requests carry "op" and "seq"; each is answered with
//        {"op", "seq", "code"} (0 success):
//          start {"appId","accountAppId","identifier","accountType","sig"}: the identity,
//                checked with the signature check (default: the user service's "sig-<name>");
//                1401 when refused. Every other request before a start answers 1101.
//          stop         answered, then the connection is closed.
//          enter {"room": N, "auth": bits, ...}: N is the room id as a number ("100001" is
//                100001); 1002 for an unknown room, 1003 when already in one. Afterwards the
//                event {"ev":"endpoints","type":T,"ids":[anchor]}: T 3 for a camera room,
//                7 for a screen room (every fifth room: 100005, 100010, ...).
//          exit         leaves the room (1003 when in none); the pictures stop.
//          view {"ids":[...],"src":[...]}: 0 when the ids name the room's anchor (1006 else);
//                the pictures and the sound start.
//          cancelview   the pictures and the sound stop.
//          camera {"camera","on"}   in a standing room answered 0 (its anchor's camera is not
//                served here). In a broadcast (a room a user opened, LiveWorld::openBroadcast)
//                the room's anchor turns its camera on and off: while on, the anchor's own
//                connection gets the preview (format 0: luma, then interleaved chroma,
//                "preview" 1) and the viewers the planar picture with "rotate" 1 (a phone's
//                front camera, turned a quarter; the back camera 3) and the tone; nothing
//                while off.
//          mic {"on"}, switchcamera {"camera"}, beauty {"level"}   the broadcast anchor's
//                microphone (the viewers' sound is silence while it is off), camera (the back
//                camera's picture has its bars in reverse order) and beauty level, recorded in
//                broadcastState; from anyone else answered 1.
//          terminate    leaves the room, unanswered.
//   'V'  a picture: a 4-byte big-endian length H, H bytes of JSON {"id" (the anchor), "w", "h",
//        "rotate" 0, "format" 1, "src" (1 camera, 2 screen), "seq" (the frame number)}, then
//        the planar YUV 4:2:0 bytes: a moving test pattern of 640x360 at 20 a second - colour
//        bars sliding by 8 pixels a frame, the room id at the upper left and the frame number
//        at the lower left, white on black.
//   'A'  the sound: the same header {"id","rate":16000,"channels":1}, then 800 signed 16-bit
//        little-endian samples of a 440 Hz tone with each picture.
// A paid room (setPaidRoom) sends its pictures and sound only to the identifiers admitted to it
// (admit: the room server calls it once a viewer paid; tests call it directly); the others get
// nothing, without an error. Unreadable or oversized messages end the connection.
//
// For tests: setResult(op, code) answers that request with the code from then on (clearResults
// ends it); every request is recorded with its fields (the signature left out); the frames sent are counted. Thread-safe.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "HttpServer.h"
#include "KeptRecords.h"

namespace quillon::peers {

class LiveWorld;

class AvPeer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 360;
  static constexpr int kFramesPerSecond = 20;
  static constexpr int kSampleRate = 16000;
  static constexpr int kToneHz = 440;

  using SignatureCheck = std::function<bool(const std::string& identifier, const std::string& signature)>;

  explicit AvPeer(std::shared_ptr<LiveWorld> world = nullptr);
  ~AvPeer();
  AvPeer(const AvPeer&) = delete;
  AvPeer& operator=(const AvPeer&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return listener_.port(); }
  // "127.0.0.1:<port>"
  std::string address() const;

  void setSignatureCheck(SignatureCheck check);
  void setPaidRoom(const std::string& roomId, bool paid);
  void admit(const std::string& roomId, const std::string& identifier);
  void revoke(const std::string& roomId, const std::string& identifier);

  void setResult(const std::string& op, int code);
  void clearResults();
  // Seconds between pictures (default 1/20); tests may run faster.
  void setFrameInterval(double seconds);

  struct Request {
    std::string identifier;
    fnd::Value fields;
  };
  // The newest requests, in order (KeptRecords' bounds).
  std::vector<Request> requests() const;
  // Requests received since the start (kept or not).
  size_t requestCount() const;
  // Waits (bounded, real time) until `count` requests were received; false when the time ran out.
  bool waitForRequests(size_t count, double timeoutSeconds) const;
  // Requests of one "op".
  std::vector<Request> requests(const std::string& op) const;
  uint64_t framesSent() const { return framesSent_.load(); }
  size_t liveConnections() const { return listener_.liveCount(); }

  // The test pattern of one frame (planar YUV 4:2:0, kWidth x kHeight): what the pictures carry;
  // `front` false: the back camera's, bars in reverse order.
  static std::vector<uint8_t> pattern(const std::string& roomId, int64_t frameNumber, bool front = true);
  // Planar 4:2:0 to luma and interleaved chroma (U, V pairs).
  static std::vector<uint8_t> toInterleaved(const std::vector<uint8_t>& planar, int w, int h);

  // What the anchor of a broadcast set (live false: nobody broadcasts in that room).
  struct BroadcastState {
    bool live = false;
    bool publishing = false;
    bool front = true;
    bool mic = false;
    double beauty = 0;
    int64_t frame = 0;
  };
  BroadcastState broadcastState(const std::string& roomId) const;
  // The bar colours, left to right, as red, green and blue of 0..255 (frame 0 starts with the
  // first at x 0; each bar is kWidth / 7 pixels wide).
  static const std::vector<uint32_t>& barColours();

 private:
  struct Session;
  void serve(int fd);
  fnd::Value answer(Session& session, const fnd::Value& request, bool& close);
  void stream(const std::shared_ptr<Session>& session);
  bool mayWatch(const std::string& roomId, const std::string& identifier) const;

  std::shared_ptr<LiveWorld> world_;
  LoopbackListener listener_;
  mutable std::mutex mutex_;
  SignatureCheck check_;
  std::set<std::string> paid_;
  std::map<std::string, std::set<std::string>> admitted_;
  std::map<std::string, int> results_;
  struct Broadcast {
    bool publishing = false, front = true, mic = false;
    double beauty = 0;
    int64_t frame = 0;
  };
  std::map<std::string, Broadcast> broadcasts_;
  KeptRecords<Request> requests_;
  size_t requestCount_ = 0;
  mutable std::condition_variable requestArrived_;
  double interval_ = 1.0 / kFramesPerSecond;
  std::atomic<uint64_t> framesSent_{0};
};

}  // namespace quillon::peers
