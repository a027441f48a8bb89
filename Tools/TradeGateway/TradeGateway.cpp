/*
 * Runs a trading gateway on local ports: one for trading, one for account analysis and one per
 * broker in the model. Each accepted connection is read by serve, which cuts the stream into
 * packets; handle passes them by type to a handshake step, to handleCommon for encrypted requests
 * or to handleRaw for plain ones, and write puts the framed answers on the socket. Trading
 * requests meet in answer, which checks the body, applies refusals, expiry and the login rule,
 * then asks the routes the constructor installed. Connections share the model, counters, armed
 * faults and kept sessions under mutex_, which is released before the books, the station or the
 * routes are called, since their callbacks lock it again. A handshake has to set the key before an
 * encrypted request can be opened.
 */
#include "TradeGateway.h"

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>


#include "Foundation/Text.h"
#include "TradeGatewayCertificates.h"
#include "TradeGatewayFixtures.h"
#include "TradeGatewayCollateral.h"
#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

namespace trade_gateway {

// Copies byte for byte without converting an encoding, so NUL bytes inside the body survive.
std::string bytesText(const Bytes& b) { return std::string(b.begin(), b.end()); }
Bytes textBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A NUL-terminated text of a fixed-width field.
std::string cString(const Bytes& body, size_t offset, size_t width) {
  // Stops at the first NUL, at the field's width or at the end of the body, whichever comes first.
  // A body of 10 bytes read at offset 24 gives an empty text, which lets handleVerify read its
  // fields before it has checked the body's size.
  std::string out;
  for (size_t i = offset; i < offset + width && i < body.size() && body[i] != 0; ++i)
    out.push_back(static_cast<char>(body[i]));
  return out;
}

// Gives no value when the text cannot be converted; the callers here then send an empty body
// rather than no packet.
std::optional<Bytes> toGb18030(const std::string& utf8) {
  auto encoded = fnd::text::utf8ToGb18030(utf8);
  if (!encoded) return std::nullopt;
  return textBytes(*encoded);
}

std::optional<std::string> fromGb18030(const Bytes& bytes) {
  return fnd::text::gb18030ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// send may take fewer bytes than offered, so the rest is offered again until none is left.
// MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that would
// end the process. The caller is not told of a failure.
void sendAll(int fd, const Bytes& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

// The function number of a request (21004); 0 when it is no plain number of at most six digits.
int functionOf(const Fields& fields) {
  // A request without the tag is read as an empty text. The callers use 0 as "no function", which
  // is why handleCommon tests for it before comparing with an armed function number.
  const auto n = parseCount(valueOf(fields, "21004").value_or(""));
  return n && *n <= 999999 ? static_cast<int>(*n) : 0;
}

}  // namespace trade_gateway

using namespace trade_gateway;

// A connection: its keys and sequence numbers, and the session (GatewaySession) on it.
struct TradeGateway::Connection : GatewaySession {
  int fd = -1;
  // Which of the two protocols the connection speaks; set once from the listener that accepted it.
  bool analysis = false;
  // Empty until a handshake succeeds and emptied again when one fails; handleCommon refuses
  // encrypted requests while it is empty.
  Bytes key;
  // The inner sequence number the next encrypted request should carry. No value means that there
  // is nothing to compare with yet.
  std::optional<int32_t> expectedInner;
  // 0 means that no cookie has been given out, and handle then skips the comparison.
  int32_t cookie = 0;
  // Framed answers waiting in write until enough have gathered for one joined write. The answers
  // held back for releaseHeldAnswers are kept elsewhere, in heldAnswers_.
  std::vector<Bytes> held;
  bool holdAnswer = false;  // the answer being made is kept for releaseHeldAnswers
  // The account-analysis handshake.
  std::string clientRandom, serverRandom;
  // A request of the function setCloseAfterTaking names was taken: cut without the answer.
  bool cutBeforeAnswer = false;
  // The account-analysis session: the account it answers for.
  TradeGatewayStation::Session station;
};

TradeGateway::TradeGateway(TradeGatewayModel model)
    : model_(std::move(model)), certificatePem_(kGatewayCertificatePem), privateKeyPem_(kGatewayPrivateKeyPem) {
  // The book dates its orders by the gateway's clock.
  book_.setClock([this] { return static_cast<int64_t>(wallTime()); });
  // The account-analysis port has connections of its own, so the station asks here whether a
  // trading connection is logged in with the same account, terminal and device. tradeLoggedIn
  // locks mutex_, so the station must not be called with that lock held.
  station_.setTradeLogins([this](const std::string& account, const std::string& terminal, const std::string& device) {
    return tradeLoggedIn(account, terminal, device);
  });
  // The clock callbacks go through wallTime, which locks mutex_ too; the same rule holds for
  // whoever asks these objects for the time.
  connect_.setClock([this] { return static_cast<int64_t>(wallTime()); });
  newShares_.setClock([this] { return static_cast<int64_t>(wallTime()); });
  // The families of functions, in the order they take a request of a number that more than one
  // answers (a Hong Kong login's, a listed fund's, a margin login's before the cash book's).
  hongKong_.install(routes_);
  // The southbound connect, new shares and voting of a mainland login, before the books (12124
  // of the connect directions, 11102 of a subscription code).
  connect_.install(routes_);
  newShares_.install(routes_);
  voting_.install(routes_);
  cashBox_.install(routes_);
  cashProduct_.install(routes_);
  structuredFunds_.install(routes_);
  installCollateralAccess(routes_);
  // 11146 acting for the ordinary account of a margin login (its identity proven just above):
  // the positions of the account's cash book.
  routes_.addForAccount(
      11146, [](const GatewayRequest& r) { return r.identityCarried && r.session.margin; },
      [this](const GatewayRequest& r, const GatewayAccount& account) { return book_.answer(11146, r.fields, account); });
  // The capital with the fund flag (11104, 6098 "1"): the cash book's record with the fund
  // shares' money (1266) and income (6099) beside its available money.
  routes_.addForAccount(
      11104, [](const GatewayRequest& r) { return r.param("6098") == "1"; },
      [this](const GatewayRequest& r, const GatewayAccount& account) {
        // The cash book makes the whole answer first; the two fund fields are then put right
        // behind its 1078. An answer without a 1078 goes back unchanged.
        Fields answer = book_.answer(11104, r.fields, account);
        const auto [value, income] = funds_.fundTotalsCents(account.account);
        for (auto it = answer.begin(); it != answer.end(); ++it)
          if (it->first == "1078") {
            // The insertion invalidates the loop's iterators, so the loop has to end here.
            answer.insert(it + 1, {{"1266", TradeGatewayFunds::centsText(value)}, {"6099", TradeGatewayFunds::centsText(income)}});
            break;
          }
        return answer;
      });
  book_.install(routes_);
  transfers_.install(routes_);
  capitalAccounts_.install(routes_);
  collectionPlans_.install(routes_);
  funds_.install(routes_, book_);
  installFixtures(routes_);
  installSession(routes_);
}

// The listeners' handlers hold this, so they are stopped while the members they use still exist.
TradeGateway::~TradeGateway() { stop(); }

// Opens the trading port, then the analysis port, then the brokers' ports. When one cannot be
// opened the ones opened before it are stopped again, so a false result leaves no port half in
// service.
bool TradeGateway::start(uint16_t port, uint16_t analysisPort) {
  if (!listener_.start(port, [this](int fd) { serve(fd, false); })) return false;
  if (!analysisListener_.start(analysisPort, [this](int fd) { serve(fd, true); })) {
    listener_.stop();
    return false;
  }
  // The broker listeners are made at the first start and kept over a stop. A broker added to the
  // model afterwards gets no listener of its own, and brokerPort answers 0 for it.
  if (brokerListeners_.empty()) {
    for (const GatewayBroker& b : model().brokers)
      brokerListeners_.emplace_back(b.name, std::make_unique<peers::LoopbackListener>());
  }
  for (auto& [name, listener] : brokerListeners_) {
    // Port 0 lets the system choose a free port, which brokerPort reads back. The name is copied
    // into the handler and becomes the connection's desk, so serve knows which broker's port was
    // used.
    if (listener->start(0, [this, desk = name](int fd) { serve(fd, false, desk); })) continue;
    stop();
    return false;
  }
  return true;
}

// Also called by start after a failure, when some of the broker listeners have not been started
// yet. The list itself is kept for the next start.
void TradeGateway::stop() {
  listener_.stop();
  analysisListener_.stop();
  for (auto& entry : brokerListeners_) entry.second->stop();
}

// 0 stands for an unknown broker, and for a known one before the first start, when the list is
// still empty.
uint16_t TradeGateway::brokerPort(const std::string& broker) const {
  for (const auto& [name, listener] : brokerListeners_)
    if (name == broker) return listener->port();
  return 0;
}

fnd::Value TradeGateway::brokerServerEntry(const std::string& broker) const {
  return fnd::Value::dictionary({{"host", "127.0.0.1"}, {"port", std::to_string(brokerPort(broker))}});
}

size_t TradeGateway::connectionCount() const {
  size_t count = listener_.acceptedCount() + analysisListener_.acceptedCount();
  for (const auto& entry : brokerListeners_) count += entry.second->acceptedCount();
  return count;
}

fnd::Value TradeGateway::serverEntry() const {
  return fnd::Value::dictionary({{"host", "127.0.0.1"}, {"port", std::to_string(port())}});
}

fnd::Value TradeGateway::analysisServerEntry() const {
  return fnd::Value::dictionary({{"host", "127.0.0.1"}, {"port", std::to_string(analysisPort())}});
}

// ---- settings, faults, hooks ----

TradeGatewayModel TradeGateway::model() const {
  // The caller gets a copy and can read it without the lock; changes to the copy do not reach the
  // gateway.
  std::lock_guard<std::mutex> lock(mutex_);
  return model_;
}

// The change runs with mutex_ held, so it must not call gateway methods that lock it, model()
// among them. Requests work on a copy taken at their start, so one already being answered still
// sees the old model.
void TradeGateway::updateModel(const std::function<void(TradeGatewayModel&)>& change) {
  std::lock_guard<std::mutex> lock(mutex_);
  change(model_);
}

// wallTime calls this function with mutex_ held, so it must not call back into a method that
// locks.
void TradeGateway::setClock(std::function<double()> wallClock) {
  std::lock_guard<std::mutex> lock(mutex_);
  clock_ = std::move(wallClock);
}

void TradeGateway::setLogger(std::function<void(const std::string&)> logger) {
  std::lock_guard<std::mutex> lock(mutex_);
  logger_ = std::move(logger);
}

// The two are sent and used in separate steps of the analysis handshake. A client that fetched the
// certificate before the change seals its password factor for the old key, and the handshake then
// fails to open it.
void TradeGateway::setCertificate(std::string certificatePem, std::string privateKeyPem) {
  std::lock_guard<std::mutex> lock(mutex_);
  certificatePem_ = std::move(certificatePem);
  privateKeyPem_ = std::move(privateKeyPem);
}

// Sessions carry the epoch of their login, so one increment outdates them together. With the epoch
// going from 4 to 5, a session stamped 4 stays as it is until its next request, when answer finds
// the difference and refuses with -20001.
void TradeGateway::expireSessions() { sessionEpoch_.fetch_add(1); }

// Keeps one refusal per function: a second call before the request arrives replaces the first. The
// refusal is used up in answer, which requests on the analysis port do not pass through.
void TradeGateway::refuseNext(int function, std::string code, std::string text) {
  std::lock_guard<std::mutex> lock(mutex_);
  refusals_[function] = {std::move(code), std::move(text)};
}

void TradeGateway::setBoundApplicationAccount(std::string name, std::string password) {
  std::lock_guard<std::mutex> lock(mutex_);
  boundAccount_ = std::make_pair(std::move(name), std::move(password));
}

// Requests are still opened, checked and counted while this is on; their answers are made and then
// dropped in serve.
void TradeGateway::setStopAnswering(bool stop) { stopAnswering_.store(stop); }
void TradeGateway::setCloseOnNextRequest(bool close) { closeOnNext_.store(close); }

// 0 disarms it. A number is matched in handleCommon and used up by the first request that carries
// it, on whichever connection.
void TradeGateway::setCloseAfterTaking(int function) { closeAfterTaking_.store(function); }
void TradeGateway::setSplitWrites(size_t pieceSize) { splitSize_.store(pieceSize); }
// 0 and 1 both leave the answers unjoined; 3 sends them in groups of at least three packets.
void TradeGateway::setJoinWrites(size_t count) { joinCount_.store(count); }

// Stays in force until it is set again, unlike the one-time setters around it; 0 holds nothing
// back.
void TradeGateway::setHoldAnswersOf(int function) { holdFunction_.store(function); }

void TradeGateway::releaseHeldAnswers() {
  // A request counted as received may still be on its way into the held answers: the ones being
  // handled finish first (bounded, should a connection keep the gateway busy).
  for (int waited = 0; answering_.load() > 0 && waited < 10000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The answers are taken out under the lock and sent after it is released, so a slow client does
  // not block the other connections. They go straight to sendAll: faults, joining and splitting,
  // which belong to write, do not touch them.
  std::vector<std::pair<int, std::vector<Bytes>>> held;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    held.swap(heldAnswers_);
  }
  for (auto& [fd, packets] : held)
    for (const Bytes& p : packets) sendAll(fd, p);
}
void TradeGateway::setCompressReplies(bool compress) { compress_.store(compress); }
void TradeGateway::closeConnections() {
  listener_.closeConnections();
  analysisListener_.closeConnections();
  for (auto& entry : brokerListeners_) entry.second->closeConnections();
}

// The fault waits until an answer it fits comes by and is then removed. A damaged prefix or inner
// length is applied in seal, before encryption; the other kinds are applied in write, to the
// finished packet.
void TradeGateway::injectOnce(Fault fault) {
  std::lock_guard<std::mutex> lock(mutex_);
  faults_.push_back(fault);
}

std::vector<RequestCheck> TradeGateway::checks() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return checks_.all();
}

std::vector<int> TradeGateway::receivedFunctions() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_.all();
}

size_t TradeGateway::receivedCount(int function) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = receivedCounts_.find(function);
  return it == receivedCounts_.end() ? 0 : it->second;
}

size_t TradeGateway::heartbeatCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return heartbeats_;
}

size_t TradeGateway::keepAliveCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return keepAlives_;
}

size_t TradeGateway::dCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return dCount_;
}

std::optional<std::string> TradeGateway::communicationPassword(const std::string& phone) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = issuedPasswords_.find(phone);
  if (it == issuedPasswords_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> TradeGateway::verifyCode(const std::string& phone) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = verifyCodes_.find(phone);
  if (it == verifyCodes_.end()) return std::nullopt;
  return it->second;
}

std::string TradeGateway::lastSessionId() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastSessionId_;
}

// The condition is tested without the lock because it may call methods that take it, such as
// receivedCount. A change between the test and the wait could miss its notification, so the wait
// lasts 10 ms at most before the next test. A condition that already holds gives true even with a
// time of 0.
bool TradeGateway::waitFor(const std::function<bool()>& condition, double seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, std::chrono::milliseconds(10));
  }
  return true;
}

void TradeGateway::record(int function) {
  std::lock_guard<std::mutex> lock(mutex_);
  received_.push(function);
  // The number comes from the client, so the map is kept from growing without limit. Once it holds
  // kCountedFunctions numbers, those go on being counted, while a new one is not entered and
  // receivedCount gives 0 for it.
  if (receivedCounts_.size() < kCountedFunctions || receivedCounts_.count(function)) ++receivedCounts_[function];
  if (function == 10) ++heartbeats_;
  changed_.notify_all();
}

// The key is the address of the session in serve, so the entry must be gone before that object is.
// A later login on the same connection replaces the entry.
void TradeGateway::keepTradeLogin(const GatewaySession& session) {
  std::lock_guard<std::mutex> lock(mutex_);
  tradeLogins_[&session] = {session.account, session.terminal, session.uuid, session.sessionEpoch};
}

void TradeGateway::forgetTradeLogin(const GatewaySession& session) {
  std::lock_guard<std::mutex> lock(mutex_);
  tradeLogins_.erase(&session);
}

// Copies the GatewaySession part alone: the connection's key, cookie and sequence numbers are not
// kept. The order is that of the first keeping, and keeping a session again does not renew its
// place. With a limit of 3, keeping A, B, C, A and then D drops A.
void TradeGateway::keepSession(const GatewaySession& session) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto [it, added] = sessions_.insert_or_assign(session.guid, session);
  if (!added) return;
  sessionOrder_.push_back(session.guid);
  while (sessionOrder_.size() > kKeptSessions) {
    sessions_.erase(sessionOrder_.front());
    sessionOrder_.pop_front();
  }
}

void TradeGateway::resumeSession(GatewaySession& c, const Fields& fields) {
  // A logged-in request's common block opens with the session id, after the head and function.
  if (fields.size() < 3 || fields[2].first != "21010" || fields[2].second.empty()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = sessions_.find(fields[2].second);
    if (it == sessions_.end()) return;
    const GatewaySession& kept = it->second;
    // The session id alone is not enough: the new connection must have been verified for the same
    // broker and phone as the session it wants to take up.
    if (kept.broker != c.broker || kept.phone != c.phone) return;
    // An expired one is taken up too, so that its request is refused as expired.
    const std::string desk = c.desk;
    // Assigns the session part only, so the new connection's key, cookie and sequence numbers
    // stay. The desk belongs to the port the client came in on, so it is put back afterwards.
    c = kept;
    c.desk = desk;
  }
  // Called after the block above because it locks mutex_ itself.
  keepTradeLogin(c);
}

bool TradeGateway::tradeLoggedIn(const std::string& account, const std::string& terminal,
                                 const std::string& device) const {
  // A login from before the last expireSessions stays in the map until its connection notices, so
  // the epoch has to match as well.
  const uint64_t epoch = sessionEpoch_.load();
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [session, login] : tradeLogins_)
    if (login.account == account && login.terminal == terminal && login.device == device && login.epoch == epoch)
      return true;
  return false;
}

void TradeGateway::log(const std::string& line) const {
  // The logger is copied and called without the lock, so it may itself use the gateway.
  std::function<void(const std::string&)> logger;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    logger = logger_;
  }
  if (logger) logger(line);
}

double TradeGateway::wallTime() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (clock_) return clock_();
  return static_cast<double>(std::time(nullptr));
}

// ---- serving ----

void TradeGateway::serve(int fd, bool analysis, const std::string& desk) {
  // One call serves one connection from its start to its end, so what belongs to the connection
  // lives here and needs no lock.
  Connection c;
  c.fd = fd;
  c.analysis = analysis;
  c.desk = desk;
  // However the connection ends, the station stops answering for its login (the session itself
  // stays for a later connection of its phone, keepSession).
  struct Forget {
    TradeGateway& gateway;
    const Connection& connection;
    // Declared after the connection and therefore destroyed before it, so the address it removes
    // from tradeLogins_ is still that of a living object.
    ~Forget() { gateway.forgetTradeLogin(connection); }
  } forget{*this, c};
  // Lives longer than one receive: a packet that arrives in parts stays here until the rest has
  // come.
  Bytes buffer;
  uint8_t chunk[16384];
  for (;;) {
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return;
    // Counted after the receive has returned, so a connection that merely waits for data does not
    // hold up releaseHeldAnswers.
    ++answering_;
    struct Answered {
      std::atomic<size_t>& count;
      // Takes the count back at the end of the pass as well as on the returns inside it; a count
      // left standing would make releaseHeldAnswers wait its full time.
      ~Answered() { --count; }
    } answered{answering_};
    buffer.insert(buffer.end(), chunk, chunk + n);
    std::vector<Packet> packets;
    std::vector<bool> crcOk;
    // With an unusable length there is no telling where the next packet begins, so the connection
    // is given up.
    if (!cutPackets(buffer, packets, &crcOk)) {
      log("请求长度不合法, 断开连接");
      return;
    }
    for (size_t i = 0; i < packets.size(); ++i) {
      // The exchange reads and clears the flag in one step, so a single packet on a single
      // connection uses it up. That packet is neither handled nor counted.
      if (closeOnNext_.exchange(false)) {
        ::shutdown(fd, SHUT_RDWR);
        return;
      }
      std::vector<Bytes> out;
      handle(c, packets[i], crcOk[i], out);
      // Here, in contrast, the request has been carried out and counted before the connection is
      // cut; the client cannot know whether it took effect.
      if (c.cutBeforeAnswer) {
        ::shutdown(fd, SHUT_RDWR);
        return;
      }
      if (c.holdAnswer && !out.empty()) {
        c.holdAnswer = false;
        // The lock covers the list that releaseHeldAnswers empties from another thread. The
        // remaining packets of this receive are handled as usual, so their answers can overtake
        // the held one.
        std::lock_guard<std::mutex> lock(mutex_);
        heldAnswers_.push_back({fd, std::move(out)});
        continue;
      }
      if (!stopAnswering_.load() && !out.empty()) write(c, std::move(out));
    }
  }
}

// Works in three steps: faults change whole packets, joining gathers them, and splitting cuts the
// gathered bytes without regard to where packets end.
void TradeGateway::write(Connection& c, std::vector<Bytes> packets) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Bytes& p : packets) {
      for (auto it = faults_.begin(); it != faults_.end();) {
        if (*it == Fault::Garbage) {
          p = textBytes("\x7f garbage, not a trade packet \x01\x02\x03");
        } else if (*it == Fault::BadCrc) {
          p[0] ^= 0xFF;
        } else if (*it == Fault::OversizedLength) {
          // A properly framed packet without a body, whose two length fields are then overwritten
          // to announce 1024 bytes more than kMaxBodyLength. memcpy is used because the fields lie
          // at offsets 14 and 18, which need not be aligned for an int32_t.
          Packet big;
          big.type = kRaw;
          p = framePacket(big);
          const int32_t length = static_cast<int32_t>(kMaxBodyLength + 1024);
          std::memcpy(p.data() + 14, &length, 4);
          std::memcpy(p.data() + 18, &length, 4);
        } else {
          ++it;
          // The kinds meant for seal stay in the list. The iterator is advanced here and not in
          // the loop's head because erase already returns the next one.
          continue;
        }
        it = faults_.erase(it);
      }
    }
  }
  const size_t join = joinCount_.load();
  if (join > 1) {
    for (Bytes& p : packets) c.held.push_back(std::move(p));
    // With a join of 3, the answers of one packet each to the first two requests wait here and the
    // third sends them together. If the connection ends before that, they are not sent.
    if (c.held.size() < join) return;
    // After the moves above, packets holds emptied elements. The swap brings the gathered ones
    // back and leaves the emptied ones in held, which is why it is cleared.
    packets.swap(c.held);
    c.held.clear();
  }
  Bytes all;
  for (const Bytes& p : packets) all.insert(all.end(), p.begin(), p.end());
  const size_t piece = splitSize_.load();
  if (piece == 0) {
    sendAll(c.fd, all);
    return;
  }
  // The last piece may be shorter: 25 bytes in pieces of 10 go out as 10, 10 and 5. The pause
  // makes it likelier that the client receives them separately.
  for (size_t pos = 0; pos < all.size(); pos += piece) {
    sendAll(c.fd, Bytes(all.begin() + static_cast<std::ptrdiff_t>(pos),
                        all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), pos + piece))));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void TradeGateway::handle(Connection& c, const Packet& packet, bool crcOk, std::vector<Bytes>& out) {
  // A packet with a bad checksum is recorded and gets no answer; its type and cookie are not acted
  // on.
  if (!crcOk) {
    check(c, packet.type, 0, "", {}, "CRC mismatch");
    return;
  }
  // A wrong cookie is recorded, but the packet is still handled. Verification and certificate
  // requests are exempt because they begin a new session and are answered with a new cookie.
  if (c.cookie != 0 && packet.cookie != c.cookie && packet.type != kVerify && packet.type != kCertificate)
    check(c, packet.type, 0, "", {}, "cookie " + std::to_string(packet.cookie) + " instead of " + std::to_string(c.cookie) +
                                         " on a packet of type " + std::to_string(packet.type));
  // The verification and raw packets belong to the trading ports, the certificate and handshake to
  // the analysis port, and common packets to both. A type on the wrong port is ignored without an
  // answer.
  switch (packet.type) {
    case kVerify:
      if (!c.analysis) handleVerify(c, packet, out);
      break;
    case kCertificate:
      if (c.analysis) handleCertificate(c, packet, out);
      break;
    case kHandshake:
      if (c.analysis) handleHandshake(c, packet, out);
      break;
    case kCommon:
      handleCommon(c, packet, out);
      break;
    case kRaw:
      if (!c.analysis) handleRaw(c, packet, out);
      break;
    case kKeepAlive: {
      std::lock_guard<std::mutex> lock(mutex_);
      ++keepAlives_;
      changed_.notify_all();
      break;
    }
    default:
      break;
  }
}

void TradeGateway::handleVerify(Connection& c, const Packet& packet, std::vector<Bytes>& out) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++dCount_;
    changed_.notify_all();
  }
  Packet reply;
  reply.type = kVerify;
  reply.sequence = packet.sequence;
  // The old session is dropped before the new request is judged, so a failed verification leaves
  // no key behind and later encrypted requests are refused.
  c.key.clear();
  c.loggedIn = false;
  c.phone.clear();
  forgetTradeLogin(c);
  // The body has 64 bytes: the broker's name at 0, the phone at 24, each 20 wide, and the client's
  // 16-byte block at 44. The size is checked further down, once the reply is being written.
  const std::string brokerName = cString(packet.body, 0, 20);
  const std::string phone = cString(packet.body, 24, 20);
  std::optional<std::string> password;
  {
    // The password is copied out because the broker found points into model_, which may change as
    // soon as the lock is released.
    std::lock_guard<std::mutex> lock(mutex_);
    if (const GatewayBroker* b = model_.broker(brokerName)) {
      auto it = b->phones.find(phone);
      if (it != b->phones.end()) password = it->second;
    }
  }
  ByteWriter w;
  if (packet.body.size() != 64 || !password) {
    w.u8(0);
    // Fills the room that a success gives to the challenge, its encryption and the inner sequence
    // (16 + 16 + 4), so the reason starts at offset 37.
    w.zeros(36);
    w.text(packet.body.size() != 64 ? "验证请求格式错误" : "手机号未在该券商登记");
    w.u8(0);
  } else {
    const Bytes block(packet.body.begin() + 44, packet.body.begin() + 60);
    Bytes challenge(16);
    randomBytes(challenge.data(), challenge.size());
    // The key is the MD5 of challenge, password and client block, in this order; with a password
    // of 8 characters that is 16 + 8 + 16 = 40 bytes. The client knows the password and gets the
    // challenge in the reply, so it can form the same key without the password being sent.
    Bytes material = challenge;
    material.insert(material.end(), password->begin(), password->end());
    material.insert(material.end(), block.begin(), block.end());
    c.key = md5(material);
    c.broker = brokerName;
    c.phone = phone;
    // Between 1000 and 9999. The number is told to the client in the reply, and its first
    // encrypted request has to carry it.
    const int32_t inner = static_cast<int32_t>(1000 + randomNumber() % 9000);
    c.expectedInner = inner;
    // The added 1 keeps the cookie from being 0, which means that none was given out.
    c.cookie = static_cast<int32_t>(1 + randomNumber() % 0x7FFFFFFE);
    reply.cookie = c.cookie;
    w.u8(1);
    w.bytes(challenge);
    // The challenge encrypted with the new key lets the client compare before its first request:
    // another password on its side gives other bytes.
    w.bytes(aes128(true, challenge, c.key, nullptr).value_or(Bytes(16)));
    w.i32(inner);
    w.i32(0x5a);
    w.i32(0);
  }
  reply.body = w.data();
  out.push_back(framePacket(reply));
}

void TradeGateway::refuseNextStationStep(bool certificate, std::string code, std::string text) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Kept by packet type, so each of the two steps can have one refusal waiting.
  stationRefusals_[certificate ? kCertificate : kHandshake] = {std::move(code), std::move(text)};
}

std::optional<std::pair<std::string, std::string>> TradeGateway::takeStationRefusal(int8_t type) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = stationRefusals_.find(type);
  if (it == stationRefusals_.end()) return std::nullopt;
  // Copied before the erase, which ends the life of the entry. Finding and removing under one lock
  // gives the refusal to a single connection.
  auto refusal = it->second;
  stationRefusals_.erase(it);
  return refusal;
}

void TradeGateway::handleCertificate(Connection& c, const Packet& packet, std::vector<Bytes>& out) {
  auto text = fromGb18030(packet.body);
  const Fields fields = splitFields(text.value_or(""));
  const std::string version = valueOf(fields, "1202").value_or("");
  // Renders the expected request with the client's own version and 9030 put in, so those two may
  // hold anything while the other values, the tags and their order must match. A difference is
  // recorded, and the certificate is sent all the same.
  const std::string expected = joinFields({{"21004", "10000"}, {"1205", "10"}, {"1202", version}, {"1750", "2"},
                                          {"9030", valueOf(fields, "9030").value_or("")}});
  check(c, kCertificate, 10000, text.value_or(""), fields,
        !text ? "not GB18030" : (*text == expected ? "" : "fields differ from the E form"));
  std::string pem;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pem = certificatePem_;
  }
  // The handshake that follows is compared with this cookie.
  c.cookie = static_cast<int32_t>(1 + randomNumber() % 0x7FFFFFFE);
  Packet reply;
  reply.type = kCertificate;
  reply.sequence = packet.sequence;
  reply.cookie = c.cookie;
  const auto refusal = takeStationRefusal(kCertificate);
  reply.body = toGb18030(joinFields(refusal ? refusalFields(10000, refusal->first, refusal->second)
                                            : answerFields(10000, {{"9030", pem}})))
                   .value_or(Bytes());
  out.push_back(framePacket(reply));
}

void TradeGateway::handleHandshake(Connection& c, const Packet& packet, std::vector<Bytes>& out) {
  auto text = fromGb18030(packet.body);
  const Fields fields = splitFields(text.value_or(""));
  std::string keyPem;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    keyPem = privateKeyPem_;
  }
  const std::string client = valueOf(fields, "9030").value_or("");
  std::optional<Bytes> factor;
  // The factor stays without a value when the base64 text cannot be read or the private key does
  // not open it; both end in the same refusal below.
  if (auto sealed = unbase64(valueOf(fields, "9032").value_or(""))) factor = rsaOpen(keyPem, *sealed);
  const std::string expected =
      joinFields({{"21004", "10000"}, {"1205", "10"}, {"1202", valueOf(fields, "1202").value_or("")}, {"1750", "2"},
                  {"9030", client}, {"9031", "1"}, {"9032", valueOf(fields, "9032").value_or("")}});
  // Later tests overwrite earlier ones, so the gravest finding is the one recorded: a factor that
  // does not open hides a wrong length or form. A differing form by itself is recorded and does
  // not stop the handshake.
  std::string problem;
  if (!text || *text != expected) problem = "fields differ from the 0 form";
  if (client.size() != 16) problem = "client random of " + std::to_string(client.size()) + " characters";
  if (!factor) problem = "the password factor does not open with the gateway key";
  check(c, kHandshake, 10000, text.value_or(""), fields, problem);

  Packet reply;
  reply.type = kHandshake;
  reply.sequence = packet.sequence;
  Fields handshake;
  const auto refusal = takeStationRefusal(kHandshake);
  if (refusal) {
    // Without this, the key of an earlier handshake on the connection would remain usable after
    // the refusal.
    c.key.clear();
    handshake = refusalFields(10000, refusal->first, refusal->second);
  } else if (!factor || client.size() != 16) {
    c.key.clear();
    handshake = refusalFields(10000, "-9", "握手失败");
  } else {
    c.clientRandom = client;
    c.serverRandom = randomText(16, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // Both randoms and the opened factor make the key, in this order. The client learns the server
    // random from 9033 below and can then compute the same MD5. The server random is kept because
    // the initialisation vectors of later packets are made from it.
    c.key = md5(textBytes(client + bytesText(*factor) + c.serverRandom));
    c.expectedInner = 0;
    c.cookie = static_cast<int32_t>(1 + randomNumber() % 0x7FFFFFFE);
    // The cookie is given twice, as 1208 in the text and in the packet's head.
    handshake = answerFields(10000, {{"1208", std::to_string(c.cookie)},
                                     {"9030", "dict.dat"},
                                     {"9031", "dept.dat"},
                                     {"9032", "0"},
                                     {"9033", c.serverRandom},
                                     {"9034", "1"}});
  }
  reply.cookie = c.cookie;
  reply.body = toGb18030(joinFields(handshake)).value_or(Bytes());
  out.push_back(framePacket(reply));
}

Bytes TradeGateway::seal(Connection& c, const Packet& request, int32_t innerSequence, const std::string& text) {
  // The analysis port speaks GB18030, while the trading port's text goes out with its bytes
  // unchanged.
  Bytes body = c.analysis ? toGb18030(text).value_or(Bytes()) : textBytes(text);
  uint8_t flag = 0;
  if (compress_.load()) {
    body = deflate(body);
    flag = 1;
  }
  bool badPrefix = false;
  bool badLength = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Takes at most one fault of each kind per answer: of two damaged prefixes waiting, this
    // answer gets the first and the next answer the second.
    for (auto it = faults_.begin(); it != faults_.end();) {
      if (*it == Fault::BadPrefix && !badPrefix) {
        badPrefix = true;
        it = faults_.erase(it);
      } else if (*it == Fault::BadInnerLength && !badLength) {
        badLength = true;
        it = faults_.erase(it);
      } else {
        ++it;
      }
    }
  }
  Bytes record = innerRecord(innerSequence, body, c.analysis ? 20 : 16, flag);
  // Changed before the record is hashed and encrypted, so decryption and prefix still fit and the
  // client gets as far as the lengths. A body of 100 bytes is announced as 4196 in both fields.
  if (badLength) {
    const int32_t length = static_cast<int32_t>(body.size() + 4096);
    std::memcpy(record.data() + 5, &length, 4);
    std::memcpy(record.data() + 9, &length, 4);
  }
  Packet reply;
  reply.type = kCommon;
  reply.sequence = request.sequence;
  reply.cookie = c.cookie;
  if (c.analysis) {
    // The vector comes from the request's sequence number and the server random, the same values
    // handleCommon opens the request with, so it need not be sent.
    const Bytes iv = newStationIv(request.sequence, c.serverRandom);
    reply.body = sealNewStation(record, c.key, iv);
    if (badPrefix) {
      // Re-seal with a damaged prefix: the client's check must fail.
      Bytes plain = hmacMd5(c.key, record);
      plain[0] ^= 0xFF;
      // The 16 bytes of HMAC-MD5 and these 4 make 20 before the record; on the trading port the
      // MD5 alone makes 16. These are the same two numbers that are handed to innerRecord above.
      plain.insert(plain.end(), 4, 0);
      plain.insert(plain.end(), record.begin(), record.end());
      reply.body = aes128(true, plain, c.key, &iv).value_or(Bytes());
    }
  } else {
    reply.body = sealMain(record, c.key);
    if (badPrefix) {
      // The packet is encrypted with the right key, so it decrypts, and the client finds the error
      // only when it compares the hash with the record.
      Bytes plain = md5(record);
      plain[0] ^= 0xFF;
      plain.insert(plain.end(), record.begin(), record.end());
      reply.body = aes128(true, plain, c.key, nullptr).value_or(Bytes());
    }
  }
  return framePacket(reply);
}

void TradeGateway::handleCommon(Connection& c, const Packet& packet, std::vector<Bytes>& out) {
  // Goes out as a raw, unencrypted packet, because in both cases that use it there is no key the
  // two sides are known to share. The function is 0 since the request could not be read.
  auto refuse = [&](const std::string& code, const std::string& text) {
    Packet reply;
    reply.type = kRaw;
    reply.sequence = packet.sequence;
    reply.cookie = c.cookie;
    reply.body = textBytes(joinFields(refusalFields(0, code, text)));
    out.push_back(framePacket(reply));
  };
  if (c.key.empty()) {
    check(c, kCommon, 0, "", {}, "C request without a session");
    refuse("-10", "未通过验证");
    return;
  }
  OpenError error = OpenError::None;
  auto inner = c.analysis ? openNewStation(packet.body, c.key, newStationIv(packet.sequence, c.serverRandom), error)
                          : openMain(packet.body, c.key, error);
  if (!inner) {
    check(c, kCommon, 0, "", {}, "C body does not open");
    refuse("-11", "解密失败");
    return;
  }
  if (c.analysis) {
    // The inner sequence starts at 0 after every handshake.
    if (!c.expectedInner) c.expectedInner = 0;
  }
  std::string innerProblem;
  // A gap in the numbering is recorded and the request is answered nonetheless.
  if (c.expectedInner && inner->sequence != *c.expectedInner)
    innerProblem = "inner sequence " + std::to_string(inner->sequence) + " instead of " + std::to_string(*c.expectedInner);
  // Counts on from the number received, not from the one expected, so one gap is reported once:
  // with 5 expected and 8 received, the next expected is 9. The addition is unsigned because
  // adding 1 to 2147483647 as a signed number would be undefined.
  c.expectedInner = static_cast<int32_t>(static_cast<uint32_t>(inner->sequence) + 1u);

  std::optional<std::string> text =
      c.analysis ? fromGb18030(inner->body) : std::optional<std::string>(bytesText(inner->body));
  if (!text) {
    check(c, kCommon, 0, "", {}, "body is not GB18030");
    return;
  }
  const Fields fields = splitFields(*text);
  // A heartbeat gets no answer. It has used up an inner sequence number all the same, which is why
  // this comes after the counting above.
  if (valueOf(fields, "8") == "CTRL1.0") {
    check(c, kCommon, 10, *text, fields,
          *text == joinFields({{"8", "CTRL1.0"}, {"21004", "10"}}) ? innerProblem : "heartbeat body differs");
    record(10);
    return;
  }
  const int function = functionOf(fields);
  int armed = function;
  // A failed exchange writes the stored number into armed, so function is not passed itself.
  // Success stores 0, which makes the cut happen once; the test for 0 keeps an unreadable request
  // from matching the unarmed state.
  if (function != 0 && closeAfterTaking_.compare_exchange_strong(armed, 0)) c.cutBeforeAnswer = true;
  // Set anew for each request that gets this far, so a request of another function does not
  // inherit it.
  c.holdAnswer = function != 0 && holdFunction_.load() == function;
  Fields reply;
  if (c.analysis && TradeGatewayStation::answers(function)) {
    // A copy, so that the lock is free while the station answers: it may call tradeLoggedIn, which
    // locks mutex_ and would otherwise block this thread for good.
    TradeGatewayModel model;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      model = model_;
    }
    reply = station_.answer(function, fields, model, book_, c.station);
  } else if (c.analysis) {
    // Other functions on the station's port get a small list of texts that only a GB18030
    // reader reads right.
    Fields rest;
    appendList(rest, {{{"1042", "A0001"}, {"1208", "成功"}, {"1036", "600000"}, {"1037", "浦发银行"}}});
    reply = answerFields(function, rest);
  } else {
    // The two logins make a session of their own, so an earlier one is not taken up for them.
    if (!c.loggedIn && function != 11100 && function != 15000) resumeSession(c, fields);
    reply = answer(c, function, fields);
  }
  // On the trading port this is a second entry beside the one checkRequest has made for the body.
  if (!innerProblem.empty()) check(c, kCommon, function, *text, fields, innerProblem);
  // Counted once its check and the station's record of it are kept: whoever sees the count can
  // read what the request carried.
  record(function);
  // The answer carries the inner sequence number of its request, even when that was not the
  // expected one.
  out.push_back(seal(c, packet, inner->sequence, joinFields(reply)));
}

// Needs no key, so it also serves a client that has not been verified. Kept sessions are not taken
// up here; a function that needs a login is refused unless this connection already has one.
void TradeGateway::handleRaw(Connection& c, const Packet& packet, std::vector<Bytes>& out) {
  const std::string text = bytesText(packet.body);
  const Fields fields = splitFields(text);
  const int function = functionOf(fields);
  const Fields reply = answer(c, function, fields);
  record(function);
  Packet answerPacket;
  answerPacket.type = kRaw;
  answerPacket.sequence = packet.sequence;
  answerPacket.cookie = c.cookie;
  answerPacket.body = textBytes(joinFields(reply));
  // Compression is marked in the packet's head here, whereas seal marks it in the inner record.
  if (compress_.load()) {
    answerPacket.body = deflate(answerPacket.body);
    answerPacket.compress = 1;
  }
  out.push_back(framePacket(answerPacket));
}

// ---- the independent check ----

void TradeGateway::check(const Connection& c, int8_t type, int function, const std::string& actual,
                         const Fields& fields, std::string problem) {
  // For findings about the packet itself, so expected stays empty. An empty problem means that the
  // packet passed.
  RequestCheck result;
  result.function = function;
  result.packageType = type;
  result.actual = actual;
  result.problem = std::move(problem);
  // Added up before the move below, which takes the texts out of result.
  const size_t bytes = sizeof result + result.expected.size() + result.actual.size() + result.problem.size();
  std::lock_guard<std::mutex> lock(mutex_);
  checks_.push(std::move(result), bytes);
  changed_.notify_all();
}

// The common block a logged-in session starts its requests with, as the login set it up.
Fields TradeGateway::commonBlock(const Connection& c) {
  // The order counts as much as the values, since checkRequest compares the rendered text. Login
  // type 3 has 9 fields and the others 13. In the longer form 1552 must stay last, because
  // checkRequest replaces the block's last value for function 12350.
  if (c.loginType == 3)
    return {{"21010", c.guid}, {"1205", "10"},    {"1203", c.terminal}, {"1016", c.account}, {"1030", c.password},
            {"6129", "10000"}, {"6130", c.uuid}, {"6131", c.uuid},     {"1202", c.version}};
  return {{"21010", c.guid},      {"1205", "10"},     {"1207", c.checkNumber}, {"1203", c.terminal},
          {"1005", c.department}, {"1016", c.account}, {"1030", c.password},   {"1750", c.funVersion},
          {"6129", "10000"},      {"6130", c.uuid},   {"6131", c.uuid},        {"1202", c.version},
          {"1552", c.margin && c.loginType == 1 ? "1" : "0"}};
}

// Renders what the request should look like, in the table's order but with the request's own
// parameter values, and compares that with what came. So it judges tags, order and the common
// block, not whether a price or quantity makes sense. The result is recorded; the caller learns
// only whether the request acts for another account.
bool TradeGateway::checkRequest(const Connection& c, int function, const Fields& fields,
                                const TradeGatewayModel& model) {
  // Render the expected body from the function table (and the session's common block).
  auto spec = model.functions.find(function);
  bool identityCarried = false;
  std::string problem;
  std::string expected;
  if (spec == model.functions.end()) {
    problem = "function not in the gateway's table";
  } else {
    Fields head = {{"8", "YRK1.0"}, {"21004", std::to_string(function)}};
    expected = joinFields(head);
    // Counts the fields already rendered, starting with the two of the head, so that the
    // parameters are read from behind them.
    size_t skip = 2;
    // A login comes before there is a session id, so it has no common block even on a connection
    // that is already logged in.
    const bool login = function == 11100 || function == 15000;
    const std::vector<ParamSpec>* specParams = &spec->second.params;
    std::optional<std::vector<ParamSpec>> identity;
    if (spec->second.packageType == kCommon && c.loggedIn && !login) {
      Fields block = commonBlock(c);
      // A request acting for another account (identity form) has the session id alone for its
      // block; the collateral position list otherwise closes its block with its own trade type.
      bool closed = true;
      identity = identityForm(function);
      // The form shows in the fields themselves: the session id is followed directly by the empty
      // field that closes the block.
      if (identity && fields.size() > 3 && fields[2].first == "21010" && fields[3].first.empty() &&
          fields[3].second.empty()) {
        block = {{"21010", c.guid}};
        specParams = &*identity;
        identityCarried = true;
      } else {
        identity.reset();
        const auto tradeType = valueOf(Fields(fields.rbegin(), fields.rend()), "1552");
        if (function == 12350 && c.loginType != 3 && tradeType) {
          block.back().second = *tradeType;
          closed = false;
        }
      }
      // A closed block ends in an empty field, a separator by itself. For a full block of 13 the
      // parameters start at 2 + 13 + 1 = 16, for the open block of 12350 at 15 and for an identity
      // request at 2 + 1 + 1 = 4.
      expected += joinFields(block) + (closed ? std::string(1, kSeparator) : std::string());
      skip += block.size() + (closed ? 1 : 0);
    }
    std::map<std::string, std::string> params;
    // Of a repeated tag the last value remains. The rendering then has the tag once and the
    // request twice, so the comparison at the end still reports it.
    for (size_t i = skip; i < fields.size(); ++i) params[fields[i].first] = fields[i].second;
    // params is emptied by the loop below, while identityProblem needs the values as they were
    // sent.
    const std::map<std::string, std::string> sent = params;
    std::optional<std::vector<ParamSpec>> variant = identity ? std::nullopt : variantForm(function, params);
    if (variant) specParams = &*variant;
    // Tags found are removed, so what is left afterwards was not foreseen by the table. An
    // optional tag may be missing; of several required ones missing, the first is reported.
    for (const ParamSpec& p : *specParams) {
      auto it = params.find(p.tag);
      if (it != params.end()) {
        expected += p.tag + "=" + it->second + kSeparator;
        params.erase(it);
      } else if (!p.optional && problem.empty()) {
        problem = "missing tag " + p.tag;
      }
    }
    if (!params.empty() && problem.empty()) problem = "unexpected tag " + params.begin()->first;
    if (identity && problem.empty())
      problem = identityProblem(function, sent, {c.checkNumber, c.terminal, c.uuid, c.version, c.department});
    if (function == 12234 && !identity && problem.empty()) problem = "the transfer login without its identity form";
  }
  // Empty fields (the one after a common block) render as "=": compare the raw forms instead.
  std::string raw;
  for (size_t i = 0; i < fields.size(); ++i) {
    raw += fields[i].second.empty() && fields[i].first.empty() ? "" : fields[i].first + "=" + fields[i].second;
    raw += kSeparator;
  }
  // The general finding is used when nothing more exact was found, such as for the right tags in
  // the wrong order.
  if (problem.empty() && raw != expected) problem = "body differs from the rendering";
  RequestCheck result;
  result.function = function;
  result.packageType = spec == model.functions.end() ? 0 : spec->second.packageType;
  result.expected = expected;
  result.actual = raw;
  result.problem = problem;
  const size_t bytes = sizeof result + result.expected.size() + result.actual.size() + result.problem.size();
  std::lock_guard<std::mutex> lock(mutex_);
  checks_.push(std::move(result), bytes);
  changed_.notify_all();
  return identityCarried;
}

// The order of the steps matters: the check is recorded first, even for a request that is then
// refused; an armed refusal goes before expiry, and expiry before the test for a login, so that an
// outdated session hears -20001 and not -300.
Fields TradeGateway::answer(Connection& c, int function, const Fields& fields) {
  TradeGatewayModel model;
  std::optional<std::pair<std::string, std::string>> refusal;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    model = model_;
    auto it = refusals_.find(function);
    if (it != refusals_.end()) {
      refusal = it->second;
      refusals_.erase(it);
    }
  }
  const bool identityCarried = checkRequest(c, function, fields, model);
  if (refusal) return refusalFields(function, refusal->first, refusal->second);
  // The logins are exempt, as they are the way out of an expired session. The kept copy is left
  // with its old epoch, so a further encrypted request with the old session id takes it up again
  // and is refused in the same way.
  if (c.loggedIn && c.sessionEpoch != sessionEpoch_.load() && function != 11100 && function != 15000) {
    c.loggedIn = false;
    forgetTradeLogin(c);
    return refusalFields(function, "-20001", "会话已失效,请重新登录");
  }
  auto spec = model.functions.find(function);
  if (spec == model.functions.end()) return refusalFields(function, "-1", "不支持的功能号");
  if (spec->second.needsLogin && !c.loggedIn) return refusalFields(function, "-300", "请先登录");
  // Fund orders whose day has come deliver their shares or pay their money before anything of
  // the account is answered (its capital shows the money of a redemption the next trading day).
  if (c.loggedIn) funds_.confirmDue(c.account, book_);
  // The session is handed on as the connection itself and not as a copy, while the model is the
  // copy taken above, so updateModel does not change it halfway through an answer.
  return routes_.answer({function, fields, c, model, identityCarried});
}

}  // namespace quillon::tradegateway
