/*
 * Answers stock quote requests over loopback HTTP with JSON built from the simulated exchange. The
 * HTTP server passes each request to handle(), which records the target, waits if answers are
 * held, then checks path and method, and replies with either the override body or the text from
 * answerFor(). The recorded targets, the override and the hold state are shared between handlers
 * and callers under mutex_. One condition variable serves both held handlers and
 * waitForRequests(), so every wake-up is a notify_all.
 */
#include "WidgetQuoteServer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Foundation/Json.h"
#include "Foundation/Value.h"
#include "SimExchange.h"

namespace quillon::peers {

namespace widget_quote_server_detail {

// `value` (an integer with `decimals` decimals) as text: "-1.05", "12.340".
std::string fixed(int64_t value, int decimals) {
  const bool negative = value < 0;
  // The sign is handled apart from the digits: -5 with two decimals has a whole part of 0, which
  // could not carry the minus.
  uint64_t magnitude = negative ? uint64_t(-value) : uint64_t(value);
  uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string text = std::to_string(magnitude / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    // The remainder loses its leading zeros as text, so they are put back: 105 with two decimals
    // leaves 5, padded to "05", giving "1.05".
    text += "." + std::string(size_t(decimals) - fraction.size(), '0') + fraction;
  }
  return negative && magnitude != 0 ? "-" + text : text;
}

fnd::Bytes bytesOf(std::string_view text) { return fnd::Bytes(text.begin(), text.end()); }

}  // namespace widget_quote_server_detail

WidgetQuoteServer::WidgetQuoteServer(std::shared_ptr<const SimExchange> exchange, std::function<int64_t()> now)
    : exchange_(std::move(exchange)), now_(std::move(now)), http_([this](const HttpRequest& r) { return handle(r); }) {}

// Members declared after http_, such as mutex_ and cv_, are destroyed before it, so the server is
// stopped here while they still exist.
WidgetQuoteServer::~WidgetQuoteServer() { stop(); }

bool WidgetQuoteServer::start(uint16_t port) {
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  return http_.start(port);
}

void WidgetQuoteServer::stop() {
  {
    std::lock_guard lock(mutex_);
    // Set before http_.stop(), and with the lock given up again, because a held handler needs both
    // the flag and the mutex to leave its wait.
    stopping_ = true;
  }
  cv_.notify_all();
  http_.stop();
}

std::string WidgetQuoteServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port()) + "/"; }

void WidgetQuoteServer::setReplyOverride(std::optional<std::string> body) {
  std::lock_guard lock(mutex_);
  override_ = std::move(body);
}

void WidgetQuoteServer::setHeld(bool held) {
  {
    std::lock_guard lock(mutex_);
    held_ = held;
    // Lifting the hold also counts as a release; clearing held_ alone would leave handlers that
    // already wait where they are.
    if (!held) ++releases_;
  }
  cv_.notify_all();
}

// Lets go the requests waiting now; held_ stays as it is, so later ones wait again.
void WidgetQuoteServer::release() {
  {
    std::lock_guard lock(mutex_);
    ++releases_;
  }
  cv_.notify_all();
}

std::vector<std::string> WidgetQuoteServer::requestTargets() const {
  std::lock_guard lock(mutex_);
  return targets_.all();
}

bool WidgetQuoteServer::waitForRequests(size_t count, double timeoutSeconds) const {
  std::unique_lock lock(mutex_);
  return cv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] { return targets_.pushed() >= count; });
}

std::string WidgetQuoteServer::answerFor(const std::vector<std::string>& codes, int64_t at) const {
  namespace d = widget_quote_server_detail;
  fnd::Value data = fnd::Value::array();
  for (const std::string& code : codes) {
    const SimSecurity* sec = exchange_->security(code);
    const auto quote = sec ? exchange_->quote(code, at) : std::nullopt;
    // A listed code without a quote at this time also lands here, but keeps its name.
    if (!sec || !quote) {
      data.append(fnd::Value::dictionary(
          {{"name", sec ? sec->name : ""}, {"code", code}, {"new", "--"}, {"updn", "--"}, {"updnratio", "--"}}));
      continue;
    }
    const int64_t change = int64_t(quote->last) - quote->prevClose;
    // Hundredths of a percent, rounded half away from zero.
    int64_t ratio = 0;
    if (quote->prevClose != 0) {
      // Works in half hundredths so that the rounding step still sees the half. A change of 1 on
      // 800 (0.125 %) gives 25, then 13, shown as "0.13"; a change of -1 gives "-0.13". A previous
      // close of 0 skips the division and shows "0.00".
      const int64_t scaled = change * 20000 / quote->prevClose;
      ratio = scaled >= 0 ? (scaled + 1) / 2 : (scaled - 1) / 2;
    }
    data.append(fnd::Value::dictionary({{"name", sec->name},
                                        {"code", code},
                                        {"new", d::fixed(quote->last, sec->decimal)},
                                        {"updn", d::fixed(change, sec->decimal)},
                                        {"updnratio", d::fixed(ratio, 2)}}));
  }
  return fnd::json::write(fnd::Value::dictionary({{"data", data}}));
}

HttpResponse WidgetQuoteServer::handle(const HttpRequest& request) {
  namespace d = widget_quote_server_detail;
  std::optional<std::string> override;
  {
    std::unique_lock lock(mutex_);
    // Recorded before the hold and the path check, so waitForRequests() sees held requests and
    // rejected ones count too.
    targets_.push(request.target, keptBytes(request.target));
    cv_.notify_all();
    if (held_) {
      // Comparing against the count seen on arrival means a release is not missed, even if held_
      // is set again before this thread wakes.
      const uint64_t seen = releases_;
      cv_.wait(lock, [&] { return releases_ != seen || stopping_; });
    }
    // Copied after the wait, so an override set during a hold applies to the held request as well.
    override = override_;
  }
  HttpResponse response;
  response.headers.push_back({"Content-Type", "application/json; charset=utf-8"});
  const std::string& target = request.target;
  const size_t question = target.find('?');
  const std::string path = target.substr(0, question);
  if (path != kPath) {
    response.status = 404;
    response.reason = "Not Found";
    response.body = d::bytesOf("{}");
    return response;
  }
  if (request.method != "GET") {
    response.status = 405;
    response.reason = "Method Not Allowed";
    response.body = d::bytesOf("{}");
    return response;
  }
  if (override) {
    response.body = d::bytesOf(*override);
    return response;
  }
  std::vector<std::string> codes;
  const std::string_view query = question == std::string::npos ? std::string_view() : std::string_view(target).substr(question + 1);
  if (auto list = queryValue(query, "stockcode")) {
    std::string_view rest = *list;
    // An empty item between commas counts as a code and gets a "--" entry, while a trailing comma
    // adds nothing: "A,,B" gives three codes, "A," one.
    while (!rest.empty() && codes.size() < kMaxCodes) {
      const size_t comma = rest.find(',');
      codes.emplace_back(rest.substr(0, comma));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  // Read after any hold, so a held answer carries the prices of its release.
  const int64_t at = now_ ? now_() : static_cast<int64_t>(std::time(nullptr));
  response.body = d::bytesOf(answerFor(codes, at));
  return response;
}

}  // namespace quillon::peers
