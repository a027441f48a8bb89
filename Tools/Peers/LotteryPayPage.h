#pragma once
// LotteryPayPage: the lottery's web pay page for card recharges, written from its query format:
//   GET /lottery/index.php?r=pay&yrkaccount=<user>&paymoney=<yuan>&paytype=<2 credit, 3 debit>
//       &callbackurl=<scheme>
//     -> an HTML page with the amount and the card kind (every value HTML-escaped), "确认支付"
//        and "取消"
//   GET /lottery/index.php?r=paid&...   (the same values, "确认支付")
//     -> the amount is recharged into the user's lottery account (a movement of the card's
//        kind), then 302 to "<scheme>://lottery?r=pay&result=pay.success&depositId=<id>&
//        ltRechargeResult=0"
//   GET /lottery/index.php?r=cancel&... -> 302 to "<scheme>://lottery?ltRechargeResult=1"
// An amount outside (0, 50000], an unknown user or a scheme that is not letters, digits, "+", "-"
// or "." is answered 400 and pays nothing. Over HTTPS with the run's certificate (useTls).

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quillon::peers {

class HttpServer;
class LoopbackTlsContext;
class LotteryAccountBook;
struct HttpRequest;
struct HttpResponse;

class LotteryPayPage {
 public:
  // The lottery user id of a log-in name (none: no lottery account).
  using UserLookup = std::function<std::optional<std::string>(const std::string& userName)>;
  LotteryPayPage(LotteryAccountBook& book, UserLookup lookup);
  ~LotteryPayPage();
  LotteryPayPage(const LotteryPayPage&) = delete;
  LotteryPayPage& operator=(const LotteryPayPage&) = delete;

  void useTls(std::shared_ptr<const LoopbackTlsContext> tls);
  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const;
  std::string base() const;
  // The answer to one request (also for tests that do not go through a socket).
  HttpResponse handle(const HttpRequest& request);

 private:
  LotteryAccountBook& book_;
  UserLookup lookup_;
  std::unique_ptr<HttpServer> http_;
  std::mutex mutex_;
  uint64_t nextDeposit_ = 1;
};

}  // namespace quillon::peers
