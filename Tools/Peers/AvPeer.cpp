/*
 * Plays the server side of a live audio and video connection with generated pictures and sound.
 * Each connection has a Session shared by two threads: serve() reads length-prefixed JSON requests
 * and has answer() turn them into session state and a reply code, while stream() sends frames as
 * long as that state says the session is viewing. Session state, broadcasts, admissions and forced
 * results are guarded by the peer's mutex, which is released before anything is written to a
 * socket. A client must pass "start" and enter a room before "view" succeeds, unless a result has
 * been forced. In a broadcast room the anchor's connection drives the frame counter that its
 * viewers follow.
 */
#include "AvPeer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <thread>

#include "Foundation/Json.h"
#include "LiveWorld.h"

namespace quillon::peers {

namespace av_peer_detail {

// serve() checks this limit before it sizes the body buffer, so a length prefix cannot demand more
// than 1,048,576 bytes.
constexpr uint32_t kMaxMessage = 1u << 20;  // a request is small

// recv may deliver part of what was asked, hence the loop. A closed connection and an error both
// give false, and the bytes read so far are then of no use.
bool readAll(int fd, uint8_t* into, size_t n) {
  while (n > 0) {
    const ssize_t got = ::recv(fd, into, n, 0);
    if (got <= 0) return false;
    into += got;
    n -= static_cast<size_t>(got);
  }
  return true;
}

bool writeAll(int fd, const uint8_t* from, size_t n) {
  while (n > 0) {
    // MSG_NOSIGNAL turns a write to a closed connection into a failed send; otherwise SIGPIPE
    // could end the process.
    const ssize_t put = ::send(fd, from, n, MSG_NOSIGNAL);
    if (put <= 0) return false;
    from += put;
    n -= static_cast<size_t>(put);
  }
  return true;
}

void putBig32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v >> 24));
  out.push_back(uint8_t(v >> 16));
  out.push_back(uint8_t(v >> 8));
  out.push_back(uint8_t(v));
}

std::vector<uint8_t> jsonMessage(const fnd::Value& value) {
  const std::string text = fnd::json::write(value);
  std::vector<uint8_t> out;
  // The length counts the kind byte and the text but not its own four bytes: a text of 20 bytes
  // gives 21, and 25 bytes go out.
  putBig32(out, static_cast<uint32_t>(text.size() + 1));
  out.push_back('J');
  out.insert(out.end(), text.begin(), text.end());
  return out;
}

// Layout: length, kind, header length, JSON header, raw data. The 9 reserved bytes are the two
// lengths and the kind. A header of 100 bytes with 1000 of data gives an outer length of 1105 and
// 1109 bytes in all.
std::vector<uint8_t> mediaMessage(char kind, const fnd::Value& header, const uint8_t* data, size_t size) {
  const std::string text = fnd::json::write(header);
  std::vector<uint8_t> out;
  out.reserve(9 + text.size() + size);
  putBig32(out, static_cast<uint32_t>(1 + 4 + text.size() + size));
  out.push_back(static_cast<uint8_t>(kind));
  putBig32(out, static_cast<uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
  out.insert(out.end(), data, data + size);
  return out;
}

// BT.601 video-range YUV of a colour.
void yuvOf(uint32_t rgb, uint8_t& y, uint8_t& u, uint8_t& v) {
  // White comes out as (235, 128, 128) and red as (82, 90, 240), so the rounded results fit a
  // byte.
  const double r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
  y = static_cast<uint8_t>(std::lround(16 + 0.257 * r + 0.504 * g + 0.098 * b));
  u = static_cast<uint8_t>(std::lround(128 - 0.148 * r - 0.291 * g + 0.439 * b));
  v = static_cast<uint8_t>(std::lround(128 + 0.439 * r - 0.368 * g - 0.071 * b));
}

// Digits of 5x7 dots, one row a byte (high bit first of five).
constexpr uint8_t kDigits[10][7] = {
    {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e}, {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e},
    {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f}, {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e},
    {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02}, {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e},
    {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e}, {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e}, {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c}};

// Writes `text` (digits) in white on a black box at (x, y) in dots of `dot` pixels.
void drawDigits(std::vector<uint8_t>& frame, const std::string& text, int x, int y, int dot) {
  // The frame must be planar, luma then U then V, at the peer's full size. Clipping is done at the
  // right and bottom edges alone, so x and y must not be negative.
  const int w = AvPeer::kWidth, h = AvPeer::kHeight;
  uint8_t* Y = frame.data();
  uint8_t* U = Y + w * h;
  uint8_t* V = U + (w / 2) * (h / 2);
  // A digit takes six dots, five of glyph and one of gap, and the box adds a border dot. Three
  // digits at dot 4 need 76 by 36 pixels.
  const int boxW = static_cast<int>(text.size()) * 6 * dot + dot, boxH = 9 * dot;
  for (int py = y; py < y + boxH && py < h; ++py)
    for (int px = x; px < x + boxW && px < w; ++px) {
      Y[py * w + px] = 16;
      // One chroma sample covers two by two pixels, so the box should start at even coordinates to
      // keep its neutral chroma off the bars beside it.
      U[(py / 2) * (w / 2) + px / 2] = 128;
      V[(py / 2) * (w / 2) + px / 2] = 128;
    }
  for (size_t i = 0; i < text.size(); ++i) {
    // Any other character leaves an empty cell, so the digits after it keep their places.
    if (text[i] < '0' || text[i] > '9') continue;
    const auto& glyph = kDigits[text[i] - '0'];
    const int gx = x + dot + static_cast<int>(i) * 6 * dot, gy = y + dot;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col) {
        // 0x10 is the leftmost of the five columns: a row of 0x0e lights the middle three.
        if (!(glyph[row] & (0x10 >> col))) continue;
        for (int dy = 0; dy < dot; ++dy)
          for (int dx = 0; dx < dot; ++dx) {
            const int px = gx + col * dot + dx, py = gy + row * dot + dy;
            if (px < w && py < h) Y[py * w + px] = 235;
          }
      }
  }
}

}  // namespace av_peer_detail

// Held by shared_ptr in both serve() and stream(), so it lasts as long as either thread uses it.
struct AvPeer::Session {
  int fd = -1;
  // Replies and media come from different threads over one socket. Holding this for a whole
  // message keeps their bytes from mixing.
  std::mutex writeMutex;
  // Under the peer's mutex:
  std::string identifier;
  bool started = false;
  std::string roomId;  // empty: in no room
  std::string anchor;
  bool screen = false;
  bool broadcast = false;  // a room a user of the program opened
  bool publisher = false;  // the anchor of that room
  bool viewing = false;
  bool closing = false;
  // Counts frames for the standing rooms; broadcast frames take their number from the shared
  // Broadcast instead.
  int64_t frame = 0;
  // Waited on with the peer's mutex. A change to viewing or closing needs a notification, or an
  // idle streamer sleeps on.
  std::condition_variable wake;

  bool write(const std::vector<uint8_t>& bytes) {
    std::lock_guard<std::mutex> lock(writeMutex);
    return av_peer_detail::writeAll(fd, bytes.data(), bytes.size());
  }
};

AvPeer::AvPeer(std::shared_ptr<LiveWorld> world) : world_(world ? std::move(world) : std::make_shared<LiveWorld>()) {
  // The default check refuses an empty identifier and accepts "u1" with "sig-u1".
  check_ = [](const std::string& identifier, const std::string& signature) {
    return !identifier.empty() && signature == "sig-" + identifier;
  };
}

AvPeer::~AvPeer() { stop(); }

bool AvPeer::start(uint16_t port) {
  return listener_.start(port, [this](int fd) { serve(fd); });
}

void AvPeer::stop() { listener_.stop(); }

std::string AvPeer::address() const { return "127.0.0.1:" + std::to_string(port()); }

// The check runs while the peer's mutex is held, so it must not call back into this object. An
// empty function makes each "start" fail with 1401.
void AvPeer::setSignatureCheck(SignatureCheck check) {
  std::lock_guard<std::mutex> lock(mutex_);
  check_ = std::move(check);
}

// Clearing the paid mark leaves the admissions alone, so they count again if the room is marked
// paid later.
void AvPeer::setPaidRoom(const std::string& roomId, bool paid) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (paid)
    paid_.insert(roomId);
  else
    paid_.erase(roomId);
}

void AvPeer::admit(const std::string& roomId, const std::string& identifier) {
  std::lock_guard<std::mutex> lock(mutex_);
  admitted_[roomId].insert(identifier);
}

void AvPeer::revoke(const std::string& roomId, const std::string& identifier) {
  std::lock_guard<std::mutex> lock(mutex_);
  admitted_[roomId].erase(identifier);
}

// The code replaces the one answer() works out for this op, success included, until
// clearResults(). "terminate" has no reply and is not affected.
void AvPeer::setResult(const std::string& op, int code) {
  std::lock_guard<std::mutex> lock(mutex_);
  results_[op] = code;
}

void AvPeer::clearResults() {
  std::lock_guard<std::mutex> lock(mutex_);
  results_.clear();
}

void AvPeer::setFrameInterval(double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  interval_ = seconds;
}

std::vector<AvPeer::Request> AvPeer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.all();
}

// Counts what has arrived in total, while requests() returns what the bounded record still holds;
// the two can differ.
size_t AvPeer::requestCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requestCount_;
}

// The count is the total since the peer was made, not since this call, so a total already reached
// returns true at once. False means the time ran out.
bool AvPeer::waitForRequests(size_t count, double timeoutSeconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return requestArrived_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                  [&] { return requestCount_ >= count; });
}

std::vector<AvPeer::Request> AvPeer::requests(const std::string& op) const {
  std::vector<Request> out;
  // The copy is made by requests(), which takes the mutex itself; locking here as well would
  // deadlock.
  for (auto& r : requests())
    if (r.fields.stringFor("op") == op) out.push_back(r);
  return out;
}

// The caller holds the mutex. Unpaid rooms are open to everyone; a paid room needs the identifier
// among its admitted ones.
bool AvPeer::mayWatch(const std::string& roomId, const std::string& identifier) const {
  if (!paid_.count(roomId)) return true;
  auto it = admitted_.find(roomId);
  return it != admitted_.end() && it->second.count(identifier);
}

void AvPeer::serve(int fd) {
  auto session = std::make_shared<Session>();
  session->fd = fd;
  // Starts at once but sleeps until the session is viewing. The error paths below break out of the
  // loop, not return, so that the join at the end is reached.
  std::thread streamer([this, session] { stream(session); });
  std::vector<uint8_t> body;
  uint8_t head[4];
  bool close = false;
  while (!close && av_peer_detail::readAll(fd, head, 4)) {
    const uint32_t n = (uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) | (uint32_t(head[2]) << 8) | head[3];
    // The smallest body is the kind byte and one byte of JSON.
    if (n < 2 || n > av_peer_detail::kMaxMessage) break;
    body.resize(n);
    if (!av_peer_detail::readAll(fd, body.data(), n) || body[0] != 'J') break;
    const fnd::Value request =
        fnd::json::parse(std::string_view(reinterpret_cast<const char*>(body.data()) + 1, n - 1));
    if (!request.isDictionary()) break;
    fnd::Value reply = answer(*session, request, close);
    // Nil means the op gets no reply, as with "terminate"; the connection stays open.
    if (reply.isNil()) continue;
    if (!session->write(av_peer_detail::jsonMessage(reply))) break;
    // The room's stream kind follows a successful entry.
    if (request.stringFor("op") == "enter" && reply.intFor("code") == 0) {
      std::string anchor;
      bool screen;
      {
        // The fields belong to the peer's mutex; they are copied so that the write below runs
        // without it.
        std::lock_guard<std::mutex> lock(mutex_);
        anchor = session->anchor;
        screen = session->screen;
      }
      const fnd::Value ids = fnd::Value::array({fnd::Value(anchor)});
      // Sent after the reply, so the client knows it is in the room before it learns whose stream
      // there is: type 7 for a screen, 3 for a camera.
      if (!session->write(av_peer_detail::jsonMessage(
              fnd::Value::dictionary({{"ev", "endpoints"}, {"type", screen ? 7 : 3}, {"ids", ids}}))))
        break;
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    session->closing = true;
    // A broadcast ends with its anchor's connection, even when no "exit" was sent.
    if (session->publisher) broadcasts_.erase(session->roomId);
  }
  session->wake.notify_all();
  streamer.join();
}

fnd::Value AvPeer::answer(Session& session, const fnd::Value& request, bool& close) {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::string op = request.stringFor("op");
  // Set before recording, so the "start" request is already listed under its own identifier.
  if (op == "start") session.identifier = request.stringFor("identifier");
  // A copy, because the signature removed from the record is still needed for the check below.
  fnd::Value recorded = request.copy();
  recorded.remove("sig");  // the signature is checked, never kept
  requests_.push({session.identifier, recorded}, keptBytes(session.identifier) + keptBytes(recorded));
  ++requestCount_;
  requestArrived_.notify_all();
  int code = 0;
  if (op == "terminate") {
    session.roomId.clear();
    session.viewing = false;
    return fnd::Value();
  }
  if (op == "start") {
    code = check_ && check_(request.stringFor("identifier"), request.stringFor("sig")) ? 0 : 1401;
    session.started = code == 0;
  } else if (!session.started) {
    code = 1101;
  } else if (op == "stop") {
    session.started = false;
    session.roomId.clear();
    session.viewing = false;
    // serve() still sends this reply and leaves its loop afterwards.
    close = true;
  } else if (op == "enter") {
    const std::string roomId = std::to_string(request.intFor("room"));
    const std::optional<LiveRoom> room = world_->room(roomId);
    // Being in a room already is tested first, so a second "enter" gives 1003 even for an unknown
    // room.
    if (!session.roomId.empty()) {
      code = 1003;
    } else if (!room) {
      code = 1002;
    } else {
      session.roomId = roomId;
      session.anchor = room->ownerAccount;
      session.broadcast = room->broadcast;
      session.publisher = room->broadcast && room->ownerAccount == session.identifier;
      // A standing room whose number divides by five shows a screen: 1005 does, 1006 does not.
      session.screen = !room->broadcast && request.intFor("room") % 5 == 0;
      // Each entry by the anchor starts from a fresh state, with the frame counter reset.
      if (session.publisher) broadcasts_[roomId] = Broadcast{};
    }
  } else if (op == "exit") {
    if (session.roomId.empty()) code = 1003;
    if (session.publisher) broadcasts_.erase(session.roomId);
    session.roomId.clear();
    session.viewing = session.publisher = false;
  } else if (op == "view") {
    bool anchor = false;
    // One id equal to the room's anchor is enough; others in the list are ignored.
    for (const auto& id : request["ids"].items()) anchor = anchor || id.stringValue() == session.anchor;
    code = session.roomId.empty() || !anchor ? 1006 : 0;
  } else if (op == "cancelview") {
    session.viewing = false;
  } else if (op == "camera" || op == "mic" || op == "switchcamera" || op == "beauty") {
    // The anchor's own devices: only the anchor of a broadcast in its room has them here; the
    // camera of the standing rooms is not served (answered 0, as ever).
    auto it = session.publisher ? broadcasts_.find(session.roomId) : broadcasts_.end();
    if (it == broadcasts_.end()) {
      code = op == "camera" ? 0 : 1;
    } else if (op == "camera") {
      it->second.publishing = request["on"].boolValue();
      it->second.front = request.intFor("camera") == 0;
      session.viewing = it->second.publishing;  // the preview runs while the camera does
    } else if (op == "mic") {
      it->second.mic = request["on"].boolValue();
    } else if (op == "switchcamera") {
      it->second.front = request.intFor("camera") == 0;
    } else {
      it->second.beauty = request["level"].doubleValue();
    }
  } else {
    code = 1;
  }
  // The forced code comes after the branch has changed the state, so the next two lines bring
  // viewing and the room into line with the code actually sent.
  if (auto it = results_.find(op); it != results_.end()) code = it->second;
  if (op == "view") session.viewing = code == 0;
  // 1003 is left out because the session is then still in its earlier room, and clearing would
  // drop it from there.
  if (op == "enter" && code != 0 && code != 1003) session.roomId.clear();
  // Unlocked before notifying, so the streamer can take the mutex as soon as it wakes.
  lock.unlock();
  session.wake.notify_all();
  return fnd::Value::dictionary({{"op", op}, {"seq", request["seq"]}, {"code", code}});
}

void AvPeer::stream(const std::shared_ptr<Session>& session) {
  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  std::vector<int16_t> tone(kSampleRate / kFramesPerSecond);
  // Runs on from frame to frame, silent ones included, so the sine wave has no jump at a frame's
  // edge.
  int64_t sample = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  while (!session->closing) {
    if (!session->viewing) {
      session->wake.wait(lock, [&] { return session->closing || session->viewing; });
      // The schedule restarts after a pause; otherwise the frames missed meanwhile would go out in
      // one burst.
      next = clock::now();
      continue;
    }
    const auto interval = std::chrono::duration<double>(interval_);
    // True means the state changed and must be looked at again; false means the frame is due.
    if (session->wake.wait_until(lock, next, [&] { return session->closing || !session->viewing; })) continue;
    // Added to the planned time, not to the present, so one late frame does not shift those after
    // it.
    next += std::chrono::duration_cast<clock::duration>(interval);
    // Asked for each frame, so admit() and revoke() take effect while a session is viewing.
    if (!mayWatch(session->roomId, session->identifier)) continue;
    const std::string roomId = session->roomId, anchor = session->anchor;
    const bool screen = session->screen;
    int64_t frame = session->frame++;
    // A broadcast: the anchor's camera is the source; nothing goes out while it is off. The
    // anchor's own connection gets the preview (luma, then interleaved chroma), the viewers the
    // planar picture turned a quarter, as a phone's camera sends it (the back camera the other
    // way), and the sound while the microphone is on.
    const bool broadcast = session->broadcast, publisher = session->publisher;
    Broadcast state;
    if (broadcast) {
      auto it = broadcasts_.find(roomId);
      if (it == broadcasts_.end() || !it->second.publishing) continue;
      // The anchor's connection alone advances the number; viewers repeat the current one, so they
      // show the frame the preview has reached.
      if (publisher) ++it->second.frame;
      state = it->second;
      frame = state.frame;
    }
    // Drawing and sending work on the copies taken above, so a slow client does not hold up the
    // other sessions.
    lock.unlock();
    std::vector<uint8_t> picture = pattern(roomId, frame, !broadcast || state.front);
    if (publisher) picture = toInterleaved(picture, kWidth, kHeight);
    const fnd::Value header = fnd::Value::dictionary({{"id", anchor},
                                                      {"w", kWidth},
                                                      {"h", kHeight},
                                                      {"rotate", broadcast && !publisher ? (state.front ? 1 : 3) : 0},
                                                      {"format", publisher ? 0 : 1},
                                                      {"src", screen ? 2 : 1},
                                                      {"seq", frame},
                                                      {"preview", publisher ? 1 : 0}});
    bool ok = session->write(av_peer_detail::mediaMessage('V', header, picture.data(), picture.size()));
    if (publisher) {
      if (ok) framesSent_.fetch_add(1);
      // The loop condition reads session state, so the mutex is taken again before going round.
      // The preview has no sound.
      lock.lock();
      if (!ok) break;
      continue;
    }
    const bool silent = broadcast && !state.mic;
    for (auto& s : tone) {
      // The peak of 9830 is about 0.3 of the 16-bit range.
      s = silent ? 0 : static_cast<int16_t>(std::lround(9830 * std::sin(2 * M_PI * kToneHz * double(sample) / kSampleRate)));
      ++sample;
    }
    const fnd::Value sound = fnd::Value::dictionary({{"id", anchor}, {"rate", kSampleRate}, {"channels", 1}});
    ok = ok && session->write(av_peer_detail::mediaMessage(
                   'A', sound, reinterpret_cast<const uint8_t*>(tone.data()), tone.size() * sizeof(int16_t)));
    // For a viewer a frame counts once both its picture and its sound have been written.
    if (ok) framesSent_.fetch_add(1);
    lock.lock();
    if (!ok) break;
  }
}

const std::vector<uint32_t>& AvPeer::barColours() {
  static const std::vector<uint32_t> bars = {0xffffff, 0xffff00, 0x00ffff, 0x00ff00, 0xff00ff, 0xff0000, 0x0000ff};
  return bars;
}

// Expects even sides and w * h * 3 / 2 bytes. For 4 by 2, the 8 luma bytes stay and bytes 8 to 11
// become U0, V0, U1, V1.
std::vector<uint8_t> AvPeer::toInterleaved(const std::vector<uint8_t>& planar, int w, int h) {
  std::vector<uint8_t> out(planar.size());
  const size_t luma = size_t(w) * h, chroma = size_t(w / 2) * (h / 2);
  std::memcpy(out.data(), planar.data(), luma);
  for (size_t i = 0; i < chroma; ++i) {
    out[luma + 2 * i] = planar[luma + i];
    out[luma + 2 * i + 1] = planar[luma + chroma + i];
  }
  return out;
}

AvPeer::BroadcastState AvPeer::broadcastState(const std::string& roomId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = broadcasts_.find(roomId);
  if (it == broadcasts_.end()) return {};
  return {true, it->second.publishing, it->second.front, it->second.mic, it->second.beauty, it->second.frame};
}

// The same room, frame number and camera give the same bytes, so a received picture can be
// compared with a computed one.
std::vector<uint8_t> AvPeer::pattern(const std::string& roomId, int64_t frameNumber, bool front) {
  namespace d = av_peer_detail;
  const int w = kWidth, h = kHeight, cw = w / 2, ch = h / 2;
  std::vector<uint8_t> frame(size_t(w * h + 2 * cw * ch));
  uint8_t* Y = frame.data();
  uint8_t* U = Y + w * h;
  uint8_t* V = U + cw * ch;
  const auto& bars = barColours();
  const int barWidth = w / static_cast<int>(bars.size());
  // The bars move 8 pixels to the right a frame and wrap at the edge: at frame 3 the first bar
  // begins at column 24.
  const int shift = static_cast<int>((frameNumber * 8) % w);
  std::vector<uint8_t> rowY(w), rowU(cw), rowV(cw);
  for (int x = 0; x < w; ++x) {
    // The division leaves a few columns over, and the minimum gives them to the last bar. With a
    // width of 640, bars are 91 wide and columns 637 to 639 would otherwise index an eighth.
    int bar = std::min<int>(((x + w - shift) % w) / barWidth, static_cast<int>(bars.size()) - 1);
    // The back camera shows the bars in reverse order, so the two can be told apart.
    if (!front) bar = static_cast<int>(bars.size()) - 1 - bar;
    uint8_t y, u, v;
    d::yuvOf(bars[bar], y, u, v);
    rowY[x] = y;
    // Each chroma sample takes the colour of the even column of its pair.
    if (x % 2 == 0) rowU[x / 2] = u, rowV[x / 2] = v;
  }
  for (int row = 0; row < h; ++row) std::memcpy(Y + row * w, rowY.data(), w);
  for (int row = 0; row < ch; ++row) {
    std::memcpy(U + row * cw, rowU.data(), cw);
    std::memcpy(V + row * cw, rowV.data(), cw);
  }
  d::drawDigits(frame, roomId, 16, 16, 4);
  // 36 is the height of the box, nine dots of 4 pixels, which leaves a margin of 16 below it.
  d::drawDigits(frame, std::to_string(frameNumber), 16, h - 16 - 36, 4);
  return frame;
}

}  // namespace quillon::peers
