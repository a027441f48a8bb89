/*
 * Implements the room kit as one main-thread object with one reader thread per connection.
 * Requests get a sequence number, wait in a map and are written to the socket under a lock. The
 * reader connects, signs in and cuts the stream into messages; it plays sound itself and passes
 * answers and pictures to the main queue, where completions, delegates and receivers are called.
 * Blocks on that queue carry a weak pointer and a generation number, so they do nothing once the
 * context is gone or destroyed. A new start first tears down the previous connection.
 */
#include "SDK/AVContext.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Value.h"

namespace sdk {

namespace AVContext_detail {

constexpr uint32_t kMaxMessage = 16u << 20;

int connectTo(const std::string& address) {
  // The last colon splits host from port; an address without one is refused.
  const auto colon = address.rfind(':');
  if (colon == std::string::npos) return -1;
  const std::string host = address.substr(0, colon);
  const int port = std::atoi(address.c_str() + colon + 1);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  // The cast can wrap (65537 becomes 1), but the range check below returns before the address is
  // used.
  to.sin_port = htons(static_cast<uint16_t>(port));
  // Only the loopback address: the kit never reaches out of the machine.
  if (port <= 0 || port > 65535 || inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &to.sin_addr) != 1 ||
      (ntohl(to.sin_addr.s_addr) >> 24) != 127)
    return -1;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    ::close(fd);
    return -1;
  }
  // Requests are small; without this the system could hold one back to join it with later data.
  const int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

bool readFully(int fd, uint8_t* into, size_t n) {
  while (n > 0) {
    // recv may give fewer bytes than asked, so the loop continues where it stopped. 0 means the
    // peer closed, a negative result is an error; both end the read.
    const ssize_t got = ::recv(fd, into, n, 0);
    if (got <= 0) return false;
    into += got;
    n -= static_cast<size_t>(got);
  }
  return true;
}

bool writeFully(int fd, const uint8_t* from, size_t n) {
  while (n > 0) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error result; otherwise SIGPIPE
    // would by default end the process.
    const ssize_t put = ::send(fd, from, n, MSG_NOSIGNAL);
    if (put <= 0) return false;
    from += put;
    n -= static_cast<size_t>(put);
  }
  return true;
}

// One 'J' message of the wire.
std::vector<uint8_t> jsonMessage(const fnd::Value& message) {
  const std::string text = fnd::json::write(message);
  std::vector<uint8_t> bytes(5 + text.size());
  // The length counts the kind byte but not itself: 300 bytes of text give N = 301, sent as 0, 0,
  // 1, 45, in a buffer of 305.
  const uint32_t n = static_cast<uint32_t>(text.size() + 1);
  bytes[0] = uint8_t(n >> 24), bytes[1] = uint8_t(n >> 16), bytes[2] = uint8_t(n >> 8), bytes[3] = uint8_t(n);
  bytes[4] = 'J';
  std::memcpy(bytes.data() + 5, text.data(), text.size());
  return bytes;
}

uint32_t readBig32(const uint8_t* p) {
  // Each byte is widened before its shift; as a plain int, a first byte of 128 or more would
  // overflow into the sign bit.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

class Context;

class Audio : public AVAudioCtrl {
 public:
  explicit Audio(Context& owner) : owner_(owner) {}
  bool enableSpeaker(bool on) override {
    speaker_ = on;
    return true;
  }
  bool enableMic(bool on) override;
  bool isSpeakerOn() const override { return speaker_; }
  bool isMicOn() const override { return mic_; }
  uint64_t playedSamples() const override { return played_; }
  double lastLevel() const override { return level_; }

  // On the reader thread: the speaker plays a block of the room's sound when it is on.
  void play(const int16_t* samples, size_t count) {
    // With the speaker off the block is dropped: the count and the last level stay as they were.
    if (!speaker_) return;
    int peak = 0;
    for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    // The peak relative to the largest 16-bit sample: a peak of 16384 gives about 0.5, an empty
    // block 0.
    level_ = peak / 32767.0;
    played_ += count;
  }

 private:
  Context& owner_;
  // Atomic because play runs on the reader thread while the main thread switches and reads these
  // values.
  std::atomic<bool> speaker_{false}, mic_{false};
  std::atomic<uint64_t> played_{0};
  std::atomic<double> level_{0};
};

class Video : public AVVideoCtrl {
 public:
  explicit Video(Context& owner) : owner_(owner) {}
  int enableCamera(int cameraId, bool on, Completion done) override;
  int switchCamera(int cameraId) override;
  bool isFrontcamera() const override { return front_; }
  bool isEnableBeauty() const override { return true; }
  void inputBeautyParam(float level) override;
  float beautyParam() const override { return beauty_; }

 private:
  Context& owner_;
  bool front_ = true;
  float beauty_ = 0;
};

// Must be owned by a shared_ptr, because startContext calls shared_from_this. Apart from run,
// readLoop and dispatch, which belong to the reader, its methods are for the main thread.
class Context : public AVContext, public std::enable_shared_from_this<Context> {
 public:
  explicit Context(AVContextConfig config) : config_(std::move(config)), audio_(*this), video_(*this) {}
  ~Context() override { destroy(); }

  const AVContextConfig& config() const override { return config_; }

  int startContext(Completion done) override {
    // The refusal goes to the completion; the return value is still kAVOk. The same holds for
    // stopContext.
    if (started_ || starting_) {
      report(std::move(done), kAVErrAlreadyExists);
      return kAVOk;
    }
    // A refused start or a lost connection can leave a socket or a thread behind. Assigning to a
    // thread that is still joinable would end the program, so the old one is joined here first.
    destroy();
    starting_ = true;
    const int64_t seq = remember(std::move(done));
    // This request does not go through send: run writes it itself, so that it is the first message
    // on the connection.
    const fnd::Value request = fnd::Value::dictionary({{"op", "start"},
                                                       {"seq", seq},
                                                       {"appId", config_.sdkAppId},
                                                       {"accountAppId", config_.accountAppId},
                                                       {"identifier", config_.identifier},
                                                       {"accountType", config_.accountType},
                                                       {"sig", config_.signature}});
    // Weak, so the running reader does not keep the context alive. The plain this is enough for
    // the thread itself, since destroy joins it before the members go.
    std::weak_ptr<Context> weak = shared_from_this();
    stopping_ = false;
    reader_ = std::thread([this, weak, request] { run(weak, request); });
    return kAVOk;
  }

  int stopContext(Completion done) override {
    if (!started_) {
      report(std::move(done), kAVErrNotStarted);
      return kAVOk;
    }
    // The flags stay as they are until the service agrees; handle clears them on a successful
    // answer.
    send("stop", fnd::Value::dictionary(), std::move(done));
    return kAVOk;
  }

  void destroy() override {
    {
      std::lock_guard<std::mutex> lock(writeMutex_);
      stopping_ = true;
      // Shutdown wakes a reader blocked in recv. Closing here instead would free the descriptor's
      // number for reuse while the reader still uses it.
      if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    }
    // Joined without the lock, since run needs it to finish. If the reader is still connecting,
    // this waits for it, and stopping_ then makes run close the new socket.
    if (reader_.joinable() && reader_.get_id() != std::this_thread::get_id()) reader_.join();
    {
      std::lock_guard<std::mutex> lock(writeMutex_);
      if (fd_ >= 0) ::close(fd_);
      fd_ = -1;
    }
    // Waiting completions are dropped without being called.
    pending_.clear();
    started_ = starting_ = inRoom_ = false;
    // Blocks already on the main queue hold the old number and skip themselves.
    ++generation_;
  }

  int enterRoom(const AVRoomParam& param, AVRoomDelegate* delegate) override {
    if (!started_) return kAVErrNotStarted;
    if (inRoom_) return kAVErrAlreadyExists;
    // Set when asking, not when answered, so a second enterRoom is refused meanwhile. A failed
    // answer takes it back.
    inRoom_ = true;
    roomDelegate_ = delegate;
    send("enter",
         fnd::Value::dictionary({{"room", int64_t(param.roomId)},
                                 {"auth", param.authBits},
                                 {"audioCategory", param.audioCategory},
                                 {"role", param.controlRole}}),
         [this](int code) {
           if (code != kAVOk) inRoom_ = false;
           if (roomDelegate_) roomDelegate_->onEnterRoomComplete(code);
         });
    return kAVOk;
  }

  int exitRoom() override {
    if (!started_ || !inRoom_) return kAVErrAlreadyExists;
    // Cleared without waiting for the answer. The delegate is kept, because the answer still has
    // to reach it.
    inRoom_ = false;
    send("exit", fnd::Value::dictionary(), [this](int code) {
      if (roomDelegate_) roomDelegate_->onExitRoomComplete(code);
    });
    return kAVOk;
  }

  void terminateRoom() override {
    if (!started_ || !inRoom_) return;
    inRoom_ = false;
    // With no completion nothing is remembered, so the service's answer is ignored and the
    // delegate is not called.
    send("terminate", fnd::Value::dictionary(), nullptr);
  }

  bool isInRoom() const override { return inRoom_; }

  int requestViewList(const std::vector<std::string>& identifiers, const std::vector<int>& srcTypes,
                      Completion done) override {
    // Not started is tested before not in a room. Unlike in startContext, an error is both
    // returned and given to the completion.
    const int immediate = !started_ ? kAVErrNotStarted : !inRoom_ ? kAVErrNoRoom : kAVOk;
    if (immediate != kAVOk) {
      report(std::move(done), immediate);
      return immediate;
    }
    fnd::Value ids = fnd::Value::array(), src = fnd::Value::array();
    for (const auto& id : identifiers) ids.append(id);
    for (int type : srcTypes) src.append(type);
    send("view", fnd::Value::dictionary({{"ids", ids}, {"src", src}}), std::move(done));
    return kAVOk;
  }

  int cancelAllView(Completion done) override {
    if (!started_) {
      report(std::move(done), kAVErrNotStarted);
      return kAVErrNotStarted;
    }
    send("cancelview", fnd::Value::dictionary(), std::move(done));
    return kAVOk;
  }

  void setRemoteVideoDelegate(AVFrameReceiver* receiver) override { remote_ = receiver; }
  void setScreenVideoDelegate(AVFrameReceiver* receiver) override { screen_ = receiver; }
  void setLocalVideoDelegate(AVFrameReceiver* receiver) override { local_ = receiver; }

  // Null until the service has accepted the start, and again after a stop or a loss.
  AVAudioCtrl* audioCtrl() override { return started_ ? &audio_ : nullptr; }
  AVVideoCtrl* videoCtrl() override { return started_ ? &video_ : nullptr; }

  // Sends one request; `done` gets the service's code (kAVErrNetwork when the connection goes).
  void send(const std::string& op, fnd::Value fields, Completion done) {
    // Remembered before the write, so that a failed write finds the completion and can report the
    // error to it.
    const int64_t seq = remember(std::move(done));
    fields.set("op", op);
    fields.set("seq", seq);
    if (!write(fields)) fail(seq, kAVErrNetwork);
  }

 private:
  struct Frame {
    AVVideoFrame desc;
    std::vector<uint8_t> bytes;
    bool preview = false;  // the own camera's picture
  };

  int64_t remember(Completion done) {
    // Numbers start at 1 and are not reset by destroy, so each request of a context has its own.
    // An empty completion uses up a number but gets no entry.
    const int64_t seq = ++seq_;
    if (done) pending_[seq] = std::move(done);
    return seq;
  }

  // `done` with `code` on the main queue, unless the context is destroyed before.
  void report(Completion done, int code) {
    if (!done) return;
    // Goes through the queue even for immediate errors, so the caller has its return value before
    // its completion runs.
    std::weak_ptr<Context> weak = weak_from_this();
    const uint64_t generation = generation_;
    fnd::DispatchQueue::mainQueue().async([weak, generation, done = std::move(done), code] {
      auto self = weak.lock();
      if (self && self->generation_ == generation) done(code);
    });
  }

  void fail(int64_t seq, int code) {
    auto it = pending_.find(seq);
    if (it == pending_.end()) return;
    Completion done = std::move(it->second);
    // Removed before reporting, so a later loss of the connection does not answer the same request
    // again.
    pending_.erase(it);
    report(std::move(done), code);
  }

  bool write(const fnd::Value& message) {
    std::vector<uint8_t> bytes = jsonMessage(message);
    // Held for the whole message: two threads' bytes must not mix, and fd_ must not be closed
    // halfway.
    std::lock_guard<std::mutex> lock(writeMutex_);
    if (fd_ < 0) {
      // Not connected yet: the reader sends it once it is.
      if (stopping_) return false;
      early_.push_back(std::move(bytes));
      return true;
    }
    return writeFully(fd_, bytes.data(), bytes.size());
  }

  // The reader thread: connects, signs in, then reads until the connection ends.
  void run(std::weak_ptr<Context> weak, fnd::Value start) {
    // Connecting can block, so it happens before the lock is taken; a main-thread write meanwhile
    // is put in early_.
    const int fd = connectTo(config_.serviceAddress);
    {
      std::lock_guard<std::mutex> lock(writeMutex_);
      if (fd >= 0 && !stopping_) {
        // Publishing fd_ and emptying early_ under one lock keeps the order: sign-in, then the
        // queued messages, then direct writes.
        fd_ = fd;
        const std::vector<uint8_t> first = jsonMessage(start);
        bool ok = writeFully(fd_, first.data(), first.size());
        for (const auto& bytes : early_) ok = ok && writeFully(fd_, bytes.data(), bytes.size());
        early_.clear();
        // Makes the first read fail at once, so a failed write ends the same way as a lost
        // connection.
        if (!ok) ::shutdown(fd_, SHUT_RDWR);
      } else if (fd >= 0) {
        ::close(fd);
      }
    }
    if (fd >= 0) readLoop(weak);
    // Read before posting. If destroy is what ended the loop, it joins this thread and then raises
    // the number, so lost is not run.
    const uint64_t generation = generation_;
    fnd::DispatchQueue::mainQueue().async([weak, generation] {
      auto self = weak.lock();
      if (!self || self->generation_ != generation) return;
      self->lost();
    });
  }

  void readLoop(const std::weak_ptr<Context>& weak) {
    std::vector<uint8_t> body;
    uint8_t head[4];
    // fd_ is read without the lock: destroy and lost close it only after joining this thread.
    while (readFully(fd_, head, 4)) {
      const uint32_t n = readBig32(head);
      // A length of 0 would leave no kind byte for dispatch to read; the upper limit keeps a
      // corrupt length from causing a huge allocation.
      if (n == 0 || n > kMaxMessage) return;
      body.resize(n);
      if (!readFully(fd_, body.data(), n)) return;
      if (!dispatch(weak, body)) return;
    }
  }

  // One message of the service; false when it cannot be read.
  bool dispatch(const std::weak_ptr<Context>& weak, const std::vector<uint8_t>& body) {
    const uint8_t kind = body[0];
    const uint64_t generation = generation_;
    if (kind == 'J') {
      std::string error;
      fnd::Value message = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(body.data()) + 1, body.size() - 1), &error);
      if (!message.isDictionary()) return false;
      fnd::DispatchQueue::mainQueue().async([weak, generation, message] {
        auto self = weak.lock();
        if (self && self->generation_ == generation) self->handle(message);
      });
      return true;
    }
    if (kind != 'V' && kind != 'A') return false;
    // The kind byte and the 4-byte header length must be there, which also keeps the subtraction
    // below from wrapping.
    if (body.size() < 5) return false;
    const uint32_t h = readBig32(body.data() + 1);
    // Compared by subtraction, because h + 5 could wrap in 32 bits for a very large h.
    if (h > body.size() - 5) return false;
    const fnd::Value header = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(body.data()) + 5, h));
    if (!header.isDictionary()) return false;
    const uint8_t* payload = body.data() + 5 + h;
    const size_t size = body.size() - 5 - h;
    if (kind == 'A') {
      // The samples start wherever the header ends, often at an odd address: they are copied
      // out before they are read as 16-bit numbers.
      samples_.resize(size / 2);
      // An odd last byte is left out: 7 bytes give 3 samples. With no samples the copy is skipped,
      // as the vector's pointer may be null.
      if (!samples_.empty()) std::memcpy(samples_.data(), payload, samples_.size() * sizeof(int16_t));
      audio_.play(samples_.data(), samples_.size());
      return true;
    }
    Frame frame;
    frame.desc.identifier = header.stringFor("id");
    frame.desc.frameDesc.width = static_cast<int>(header.intFor("w"));
    frame.desc.frameDesc.height = static_cast<int>(header.intFor("h"));
    frame.desc.frameDesc.rotate = static_cast<int>(header.intFor("rotate"));
    frame.desc.frameDesc.colorFormat = static_cast<int>(header.intFor("format"));
    frame.desc.frameDesc.srcType = static_cast<int>(header.intFor("src"));
    frame.desc.sequence = header.intFor("seq");
    frame.preview = header.intFor("preview") != 0;
    const int64_t w = frame.desc.frameDesc.width, hgt = frame.desc.frameDesc.height;
    // The size limits come first and keep the product small. A 640 by 360 picture needs 230400 +
    // 115200 = 345600 bytes; odd sizes round the chroma down, so 5 by 3 needs 15 + 4 = 19. Longer
    // payloads pass.
    if (w <= 0 || hgt <= 0 || w > 8192 || hgt > 8192 || size < size_t(w * hgt + 2 * (w / 2) * (hgt / 2))) return false;
    // Copied, because readLoop reuses the body for the next message.
    frame.bytes.assign(payload, payload + size);
    // Only the latest picture waits for the main thread.
    bool post;
    {
      std::lock_guard<std::mutex> lock(frameMutex_);
      // A block is posted only when the slot was empty; otherwise the picture is just replaced. If
      // frames 7, 8 and 9 arrive before the main thread gets there, one block delivers 9.
      post = !latest_;
      latest_ = std::make_unique<Frame>(std::move(frame));
    }
    if (post)
      fnd::DispatchQueue::mainQueue().async([weak, generation] {
        auto self = weak.lock();
        if (self && self->generation_ == generation) self->deliverFrame();
      });
    return true;
  }

  void deliverFrame() {
    std::unique_ptr<Frame> frame;
    {
      std::lock_guard<std::mutex> lock(frameMutex_);
      // Taking the picture empties the slot. The receiver is called after the lock is released, so
      // a slow one does not hold up the reader.
      frame = std::move(latest_);
    }
    if (!frame) return;
    frame->desc.data = frame->bytes.data();
    frame->desc.dataSize = frame->bytes.size();
    // A preview goes to the local receiver whatever its source. A screen picture falls back to the
    // remote receiver when no screen receiver is set.
    AVFrameReceiver* to = frame->preview ? local_
                          : frame->desc.frameDesc.srcType == kAVSourceScreen && screen_ ? screen_
                                                                                         : remote_;
    if (to) to->onFrameReceive(frame->desc);
  }

  // A message of the service, on the main queue.
  void handle(const fnd::Value& message) {
    if (message["ev"].isString()) {
      if (message.stringFor("ev") == "endpoints" && roomDelegate_) {
        std::vector<std::string> ids;
        for (const auto& id : message["ids"].items()) ids.push_back(id.stringValue());
        roomDelegate_->onEndpointsUpdateInfo(static_cast<int>(message.intFor("type")), ids);
      }
      return;
    }
    const std::string op = message.stringFor("op");
    const int code = static_cast<int>(message.intFor("code"));
    if (op == "start") {
      starting_ = false;
      // Updated before the completion runs, so that it can call enterRoom right away.
      started_ = code == kAVOk;
    } else if (op == "stop" && code == kAVOk) {
      started_ = false;
      inRoom_ = false;
    }
    auto it = pending_.find(message.intFor("seq"));
    if (it == pending_.end()) return;
    Completion done = std::move(it->second);
    // Moved out and erased before the call, since the completion may send requests and change the
    // map.
    pending_.erase(it);
    done(code);
    // A stopped context has nothing more to say: the connection goes.
    if (op == "stop" && code == kAVOk) {
      std::lock_guard<std::mutex> lock(writeMutex_);
      // The completion may have called destroy, hence the check of fd_. The shutdown ends the
      // reader, which then posts lost.
      if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    }
  }

  // The connection ended (or never came): whatever waits hears so.
  void lost() {
    // Posting this call was the reader's last step, so the join is short.
    if (reader_.joinable()) reader_.join();
    {
      std::lock_guard<std::mutex> lock(writeMutex_);
      if (fd_ >= 0) ::close(fd_);
      fd_ = -1;
      early_.clear();
    }
    started_ = starting_ = inRoom_ = false;
    // Taken out first, because a completion may add new requests while the loop runs. They are
    // called in the order they were sent.
    auto waiting = std::move(pending_);
    pending_.clear();
    for (auto& [seq, done] : waiting) done(kAVErrNetwork);
  }

  AVContextConfig config_;
  Audio audio_;
  Video video_;
  std::thread reader_;
  // Guards fd_, early_ and stopping_ while a reader runs; frameMutex_ below guards only latest_.
  std::mutex writeMutex_;
  int fd_ = -1;
  bool stopping_ = false;
  std::vector<std::vector<uint8_t>> early_;
  std::mutex frameMutex_;
  std::unique_ptr<Frame> latest_;
  // The reader thread's: the last block of sound, aligned for reading.
  std::vector<int16_t> samples_;
  // Main thread only.
  std::map<int64_t, Completion> pending_;
  int64_t seq_ = 0;
  // Raised on the main thread and read by the reader, hence atomic.
  std::atomic<uint64_t> generation_{0};
  bool started_ = false, starting_ = false, inRoom_ = false;
  AVRoomDelegate* roomDelegate_ = nullptr;
  AVFrameReceiver* remote_ = nullptr;
  AVFrameReceiver* screen_ = nullptr;
  AVFrameReceiver* local_ = nullptr;
};

// Defined after Context because it calls send, while Context needs the full Audio and Video types
// for its members. The state changes at once and the service's answer is ignored.
bool Audio::enableMic(bool on) {
  mic_ = on;
  owner_.send("mic", fnd::Value::dictionary({{"on", on}}), [](int) {});
  return true;
}

int Video::switchCamera(int cameraId) {
  front_ = cameraId == 0;
  owner_.send("switchcamera", fnd::Value::dictionary({{"camera", cameraId}}), [](int) {});
  return kAVOk;
}

void Video::inputBeautyParam(float level) {
  beauty_ = level;
  owner_.send("beauty", fnd::Value::dictionary({{"level", double(level)}}), [](int) {});
}

int Video::enableCamera(int cameraId, bool on, Completion done) {
  // Follows the request even when the camera is being switched off or the service refuses.
  front_ = cameraId == 0;
  owner_.send("camera", fnd::Value::dictionary({{"camera", cameraId}, {"on", on}}), std::move(done));
  return kAVOk;
}

}  // namespace AVContext_detail

std::shared_ptr<AVContext> AVContext::create(const AVContextConfig& config) {
  // make_shared gives the ownership that shared_from_this relies on in startContext.
  return std::make_shared<AVContext_detail::Context>(config);
}

}  // namespace sdk
