#pragma once
// WidgetQuoteServer: the widget's quote service on the loopback interface. It answers
//
//   GET /index.php?stockcode=CODE1,CODE2,...
//
// with a JSON object whose "data" array holds one entry per requested code, in request order
// (a code asked twice is answered twice), each a dictionary of texts:
//   "name"       the security's name
//   "code"       the code as asked (market prefix and symbol, "SH600000")
//   "new"        the latest price, with the security's decimals
//   "updn"       the change against the previous close, same decimals, "-" when it fell
//   "updnratio"  the change in percent of the previous close, two decimals
// The prices come from the simulated exchange at the time of the request (the same exchange and
// clock as the market server). A code the exchange does not list is answered by position all the
// same, with an empty name and "--" for each figure. At most kMaxCodes codes are read; a request
// without "stockcode" gets an empty "data" array. Any other path is answered 404, any method but
// GET 405.
//
// Tests can make the next answers misbehave (setReplyOverride: an exact body, e.g. an empty
// "data" array or text that is not JSON) or hold them (setHeld) until released, so that a test
// decides when a slow answer comes. Every request target is recorded.
//
// Thread-safe; binds to 127.0.0.1 only.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "HttpServer.h"
#include "KeptRecords.h"

namespace quillon::peers {

class SimExchange;

class WidgetQuoteServer {
 public:
  static constexpr size_t kMaxCodes = 64;
  static constexpr char kPath[] = "/index.php";

  // `now`: the exchange's time in unix seconds (empty: the wall clock).
  WidgetQuoteServer(std::shared_ptr<const SimExchange> exchange, std::function<int64_t()> now = {});
  ~WidgetQuoteServer();
  WidgetQuoteServer(const WidgetQuoteServer&) = delete;
  WidgetQuoteServer& operator=(const WidgetQuoteServer&) = delete;

  bool start(uint16_t port = 0);
  // Releases held answers, then stops.
  void stop();
  uint16_t port() const { return http_.port(); }
  // "http://127.0.0.1:<port>/": the base address the widget puts its path after.
  std::string baseUrl() const;

  // Answers every later request with `body` as it stands (nullopt: the exchange's answers again).
  void setReplyOverride(std::optional<std::string> body);
  // While held, answers wait until release() or stop().
  void setHeld(bool held);
  void release();
  // The newest request targets (KeptRecords' bounds).
  std::vector<std::string> requestTargets() const;
  // Waits (real time, a bound for broken tests) until `count` requests arrived.
  bool waitForRequests(size_t count, double timeoutSeconds) const;

  // The answer's "data" entries for `codes` at `at` (what a request for them is answered with).
  std::string answerFor(const std::vector<std::string>& codes, int64_t at) const;

 private:
  HttpResponse handle(const HttpRequest& request);

  std::shared_ptr<const SimExchange> exchange_;
  std::function<int64_t()> now_;
  HttpServer http_;
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  std::optional<std::string> override_;
  bool held_ = false;
  uint64_t releases_ = 0;
  bool stopping_ = false;
  KeptRecords<std::string> targets_;
};

}  // namespace quillon::peers
