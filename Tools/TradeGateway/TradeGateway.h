#pragma once
// TradeGateway: a loopback broker trade gateway for tests and local runs, written from the packet
// formats alone (it links nothing of the application). Two listeners on 127.0.0.1:
//
// - the trade port: D verification per broker and registered phone (the key from the phone's
//   communication password), C requests encrypted both ways, F phone registration (13028,
//   13054, 13056, 13088, 13064), and the session and login functions 13008, 12010, 12058,
//   12056, 11100 (three lists; the dictionary checksum rule: headers are left out when the 1329
//   the client sent is current), 15000, 11106, the heartbeat (function 10) and error replies
//   (21008 code, 21009 text); a login outlives its connection and goes on, by its session id, on
//   a later connection whose verification proved the same broker's same phone;
// - a trade port of each broker of the model at start (brokerPort): that broker's own trade
//   server, with every function of the trade port. A phone registration (13028) is the broker's
//   whose trade server the client called: on a broker's own port that broker's; on the shared
//   trade port the broker its connection's verification proved, else the model's first broker
//   (the shared port stands for it);
// - the account-analysis port: E (the gateway certificate), 0 (RSA-sealed password factor, server
//   random), C under HMAC-MD5 and AES-CBC, GB18030 text, type 1 keep-alives; the station's
//   functions 18800-18810 (TradeGatewayStation.h), answered for an account logged in on the
//   trade port now, any other C function a small list of Chinese texts.
//
// Communication passwords and verification codes issued by the registration functions are never
// put into replies: they go to the gateway log and to the test hooks only (the user receives them
// "by SMS"). Trade passwords are never logged.
//
// Independent check: every C and F request is compared byte for byte, after decryption, with the
// body the gateway renders from its own function table (parameters in table order) and, for a
// logged-in session, its own model of the common block (from what the login carried and what the
// gateway answered); the header cookie and the inner sequence numbers are checked too. A request
// that acts for the ordinary account of a collateral transfer (11146, 12124, 12234, 12350 with
// the session id alone for a block) is rendered from its identity form, and the identity values
// that come from the session are compared with it (TradeGatewayFunctions.h). checks() lists the
// outcomes.
//
// Answers: a checked request the session may ask goes to the handlers of its number
// (GatewayRoutes, TradeGatewayRoutes.h). Each family of functions installs its own in the
// constructor, one line a family: the session and login functions (TradeGatewaySession.cpp), the
// ordinary account behind a margin login (TradeGatewayCollateral.h), the cash and credit books,
// open funds, listed and structured funds, collection plans and OTC products, Hong Kong trading,
// and the fixed answers of the rest of the credit-account and Hong Kong table.
//
// Faults for tests: stop answering, close on the next request, garbage instead of the next
// answer, answers split into pieces or joined into one write, a bad CRC, a bad C prefix, an inner
// length past its record or an outer length beyond 16 MiB in the next answer, compressed answers,
// sessions that expire.
//
// Thread-safe: every connection runs on its own thread; the switches and hooks may be used from
// any thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "HttpServer.h"
#include "KeptRecords.h"
#include "TradeGatewayBook.h"
#include "TradeGatewayStation.h"
#include "TradeGatewayTransfers.h"
#include "TradeGatewayCapitalAccounts.h"
#include "TradeGatewayFunds.h"
#include "TradeGatewayHongKong.h"
#include "TradeGatewayConnect.h"
#include "TradeGatewayNewShares.h"
#include "TradeGatewayVoting.h"
#include "TradeGatewayCollectionPlans.h"
#include "TradeGatewayCashBox.h"
#include "TradeGatewayCashProduct.h"
#include "TradeGatewayStructuredFunds.h"
#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

// One request compared with the gateway's rendering of it.
struct RequestCheck {
  int function = 0;
  int8_t packageType = 0;
  std::string expected;
  std::string actual;
  std::string problem;  // empty when the request is what the gateway expects
  bool ok() const { return problem.empty(); }
};

enum class Fault {
  Garbage,           // the next answer is replaced by junk bytes
  BadCrc,            // the next answer's CRC is wrong
  BadPrefix,         // the next C answer's prefix (MD5 / HMAC) is wrong
  BadInnerLength,    // the next C answer's inner length runs past its record
  OversizedLength,   // the next answer announces a body beyond 16 MiB
};

class TradeGateway {
 public:
  explicit TradeGateway(TradeGatewayModel model = TradeGatewayModel::demo());
  ~TradeGateway();
  TradeGateway(const TradeGateway&) = delete;
  TradeGateway& operator=(const TradeGateway&) = delete;

  // Listens on the two loopback ports (0: free ones).
  bool start(uint16_t port = 0, uint16_t analysisPort = 0);
  void stop();
  uint16_t port() const { return listener_.port(); }
  // The trade port of `broker` (0 when the model had no such broker at start).
  uint16_t brokerPort(const std::string& broker) const;
  // {"host": "127.0.0.1", "port": <its port>} as the broker's trade server list entry.
  fnd::Value brokerServerEntry(const std::string& broker) const;
  uint16_t analysisPort() const { return analysisListener_.port(); }
  // {"host": "127.0.0.1", "port": <port>} as a trade server list entry.
  fnd::Value serverEntry() const;
  fnd::Value analysisServerEntry() const;

  // ---- model and settings ----
  // A copy of the model; changes go through updateModel.
  TradeGatewayModel model() const;
  void updateModel(const std::function<void(TradeGatewayModel&)>& change);
  // The wall time (seconds since 1970) that dates in answers come from (default: the system's).
  void setClock(std::function<double()> wallClock);
  // Lines of the gateway log (default: none); carries the issued codes, never trade passwords.
  void setLogger(std::function<void(const std::string&)> logger);
  // The certificate (and its key) of the account-analysis port.
  void setCertificate(std::string certificatePem, std::string privateKeyPem);
  // Every session logged in now ends on the gateway's side: its next request (other than a
  // login) is refused with "-20001" / "会话已失效,请重新登录" and the session is logged out.
  void expireSessions();
  // The next request of `function` is refused with this code and text.
  void refuseNext(int function, std::string code, std::string text);
  // The next E (certificate) or 0 (handshake) of the account-analysis port is answered with an
  // error reply (21008 code, 21009 text) instead.
  void refuseNextStationStep(bool certificate, std::string code, std::string text);
  // The next login record carries a bound application account (6096 = 1, 6094, 6095).
  void setBoundApplicationAccount(std::string name, std::string password);
  // The cash accounts behind the quote, capital, order, cancellation and position functions
  // (TradeGatewayBook.h); its price source and suitability list are set there.
  TradeGatewayBook& book() { return book_; }
  // The account-analysis station of the second port.
  TradeGatewayStation& station() { return station_; }
  // The open funds behind 11900-11926 (TradeGatewayFunds.h).
  TradeGatewayFunds& funds() { return funds_; }
  // The linked bank accounts and bank transfers (TradeGatewayTransfers.h).
  TradeGatewayTransfers& transfers() { return transfers_; }
  // The customer's capital accounts and the moves between them (TradeGatewayCapitalAccounts.h).
  TradeGatewayCapitalAccounts& capitalAccounts() { return capitalAccounts_; }
  // The desk of the Hong Kong broker accounts (15002-15064 after a 15000 login).
  TradeGatewayHongKong& hongKong() { return hongKong_; }
  TradeGatewayConnect& connect() { return connect_; }
  TradeGatewayNewShares& newShares() { return newShares_; }
  TradeGatewayVoting& voting() { return voting_; }
  // The collection-plan desk (TradeGatewayCollectionPlans.h).
  TradeGatewayCollectionPlans& collectionPlans() { return collectionPlans_; }
  // The cash product "余额增值" (12298-12310, TradeGatewayCashProduct.h).
  TradeGatewayCashProduct& cashProduct() { return cashProduct_; }

  // ---- faults ----
  void setStopAnswering(bool stop);
  void setCloseOnNextRequest(bool close);
  // The next request of `function` is taken (and answered inside the gateway), then the
  // connection is cut before the answer is written (0: off).
  void setCloseAfterTaking(int function);
  void injectOnce(Fault fault);
  void setSplitWrites(size_t pieceSize);
  // Answers are held until `count` are pending on a connection, then written at once.
  void setJoinWrites(size_t count);
  // Answers of `function` are kept, not written, until releaseHeldAnswers writes them (0: off),
  // after the requests being handled when it is called have been answered or held.
  void setHoldAnswersOf(int function);
  void releaseHeldAnswers();
  void setCompressReplies(bool compress);
  void closeConnections();

  // ---- test hooks ----
  // The newest checks and function numbers (KeptRecords' bounds); the counts are of every request
  // (of the first kCountedFunctions numbers met). A request is counted once its check and the
  // station's record of it are kept, before its answer goes out.
  std::vector<RequestCheck> checks() const;
  // Function numbers of the requests received, in order (heartbeats as 10).
  std::vector<int> receivedFunctions() const;
  size_t receivedCount(int function) const;
  static constexpr size_t kCountedFunctions = 4096;
  size_t heartbeatCount() const;
  size_t keepAliveCount() const;
  size_t dCount() const;
  // What the registration functions issued (out of band).
  std::optional<std::string> communicationPassword(const std::string& phone) const;
  std::optional<std::string> verifyCode(const std::string& phone) const;
  // The session id the last login issued.
  std::string lastSessionId() const;
  // Waits (real time, for tests) until the condition on the counters holds.
  bool waitFor(const std::function<bool()>& condition, double seconds) const;
  size_t connectionCount() const;
  // Connections whose received bytes are being handled now (read, not yet answered or dropped):
  // zero when the gateway owes nothing it has taken. A test on a virtual clock waits for this
  // before moving the clock, so a loaded machine's slow answer does not look like a time-out.
  size_t answering() const { return answering_.load(); }

  struct Connection;

 private:
  // `desk`: the broker whose own trade port the connection came to ("" on the shared ports).
  void serve(int fd, bool analysis, const std::string& desk = "");
  void handle(Connection& c, const Packet& packet, bool crcOk, std::vector<Bytes>& out);
  void handleVerify(Connection& c, const Packet& packet, std::vector<Bytes>& out);
  void handleCertificate(Connection& c, const Packet& packet, std::vector<Bytes>& out);
  void handleHandshake(Connection& c, const Packet& packet, std::vector<Bytes>& out);
  void handleCommon(Connection& c, const Packet& packet, std::vector<Bytes>& out);
  void handleRaw(Connection& c, const Packet& packet, std::vector<Bytes>& out);
  // The reply fields of one function request: checked (checkRequest), refused for the session
  // when it must be, else answered by the routes.
  Fields answer(Connection& c, int function, const Fields& fields);
  // Compares a request with the gateway's rendering of it (checks()); whether it acts for the
  // ordinary account through its identity form.
  bool checkRequest(const Connection& c, int function, const Fields& fields, const TradeGatewayModel& model);
  static Fields commonBlock(const Connection& c);
  // The session family (TradeGatewaySession.cpp).
  void installSession(GatewayRoutes& routes);
  Fields answerRegistration(const GatewayRequest& r);
  Fields answerVerifyCode(const GatewayRequest& r);
  Fields answerSmsRegistration(const GatewayRequest& r);
  Fields answerPhoneAccounts(const GatewayRequest& r);
  Fields answerBranchLists(const GatewayRequest& r);
  Fields answerLogin(const GatewayRequest& r);
  Fields answerPasswordChange(const GatewayRequest& r);
  void check(const Connection& c, int8_t type, int function, const std::string& actual, const Fields& fields,
             std::string problem);
  Bytes seal(Connection& c, const Packet& request, int32_t innerSequence, const std::string& text);
  void record(int function);
  // The trade login of a connection, kept while it lasts (the station answers for these only).
  void keepTradeLogin(const GatewaySession& session);
  void forgetTradeLogin(const GatewaySession& session);
  bool tradeLoggedIn(const std::string& account, const std::string& terminal, const std::string& device) const;
  // A login outlives its connection, as a gateway's session does: a later connection whose
  // verification proved the same broker's same phone takes it up again when its request opens
  // with the login's session id (21010), until the sessions expire. The login's account and
  // identity come from the kept session, never from the request.
  void keepSession(const GatewaySession& session);
  void resumeSession(GatewaySession& c, const Fields& fields);
  void log(const std::string& line) const;
  double wallTime() const;
  void write(Connection& c, std::vector<Bytes> packets);

  peers::LoopbackListener listener_;
  peers::LoopbackListener analysisListener_;
  // The brokers' own trade ports, made by start and kept until the gateway goes.
  std::vector<std::pair<std::string, std::unique_ptr<peers::LoopbackListener>>> brokerListeners_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  TradeGatewayModel model_;
  std::function<double()> clock_;
  std::function<void(const std::string&)> logger_;
  std::string certificatePem_;
  std::string privateKeyPem_;
  std::map<int, std::pair<std::string, std::string>> refusals_;
  std::optional<std::pair<std::string, std::string>> boundAccount_;
  peers::KeptRecords<RequestCheck> checks_;
  peers::KeptRecords<int> received_;
  std::map<int, size_t> receivedCounts_;
  std::map<std::string, std::string> verifyCodes_;
  std::map<std::string, std::string> issuedPasswords_;
  std::string lastSessionId_;
  // The trade logins live now, by connection: the account, terminal, device and session epoch.
  struct TradeLogin {
    std::string account, terminal, device;
    uint64_t epoch = 0;
  };
  std::map<const GatewaySession*, TradeLogin> tradeLogins_;
  // The logins answered, by session id, the oldest dropped beyond kKeptSessions.
  static constexpr size_t kKeptSessions = 256;
  std::map<std::string, GatewaySession> sessions_;
  std::deque<std::string> sessionOrder_;
  size_t heartbeats_ = 0;
  size_t keepAlives_ = 0;
  size_t dCount_ = 0;
  std::vector<Fault> faults_;

  std::atomic<bool> stopAnswering_{false};
  std::atomic<bool> closeOnNext_{false};
  std::atomic<int> closeAfterTaking_{0};
  TradeGatewayBook book_;
  TradeGatewayStation station_;
  std::map<int8_t, std::pair<std::string, std::string>> stationRefusals_;
  std::optional<std::pair<std::string, std::string>> takeStationRefusal(int8_t type);
  TradeGatewayFunds funds_;
  TradeGatewayHongKong hongKong_;
  TradeGatewayConnect connect_;
  TradeGatewayNewShares newShares_;
  TradeGatewayVoting voting_;
  TradeGatewayCollectionPlans collectionPlans_;
  TradeGatewayCashBox cashBox_{book_};
  TradeGatewayCashProduct cashProduct_{book_, funds_, collectionPlans_};
  TradeGatewayStructuredFunds structuredFunds_{book_};
  TradeGatewayTransfers transfers_{book_};
  TradeGatewayCapitalAccounts capitalAccounts_{book_};
  GatewayRoutes routes_;  // filled by the constructor, read only afterwards
  std::atomic<size_t> splitSize_{0};
  std::atomic<size_t> joinCount_{0};
  std::atomic<int> holdFunction_{0};
  std::vector<std::pair<int, std::vector<Bytes>>> heldAnswers_;  // (socket, packets), under mutex_
  std::atomic<bool> compress_{false};
  std::atomic<size_t> answering_{0};
  std::atomic<uint64_t> sessionEpoch_{0};
};

}  // namespace quillon::tradegateway
