#pragma once
// LotteryPayPage: the lottery's web pay page for card recharges, written from its query format:
//   GET /lottery/index.php?r=pay&yrkaccount=<user>&paymoney=<yuan>&paytype=<2 credit, 3 debit>
//       &callbackurl=<scheme>&token=<browser token>
//     -> a one-time deposit order bound to the lottery account of the session the token names
//        (the browser appends the signed-in user's token; "yrkaccount" is not read), the amount,
//        the card kind and the scheme, and an HTML page with the session's user, the amount and
//        the card kind (every value HTML-escaped), "确认支付" (r=paid&order=<order>) and "取消"
//        (r=cancel&order=<order>)
//   GET /lottery/index.php?r=paid&order=<order>
//     -> the order's amount is recharged into the order's lottery account (a movement of the
//        card's kind), once, then 302 to "<scheme>://lottery?r=pay&result=pay.success&
//        depositId=<id>&ltRechargeResult=0"; the same order again answers the same address and
//        pays nothing more. Whatever else the query names is not read.
//   GET /lottery/index.php?r=cancel&order=<order> -> the order is closed unpaid, 302 to
//       "<scheme>://lottery?ltRechargeResult=1"
// Refused (nothing paid): r=pay without a token that names a session with a lottery account (401);
// an amount outside (0, 50000] or a scheme that is not letters, digits, "+", "-" or "." when an
// order is asked for (400); an r=paid or r=cancel without an order or with an unknown one (400); a
// cancelled order's r=paid and a paid order's r=cancel (409). The page keeps the last
// kKeptOrders orders: an older one is unknown from then on. Over HTTPS with the run's
// certificate (useTls).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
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
  static constexpr size_t kKeptOrders = 1024;
  struct Session {
    std::string userName;
    std::string lotteryId;
  };
  // The session a browser token names (none: no such session, or its user has no lottery account).
  using SessionLookup = std::function<std::optional<Session>(const std::string& token)>;
  LotteryPayPage(LotteryAccountBook& book, SessionLookup lookup);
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
  struct Order {
    std::string lotteryId, scheme, card;
    double yuan = 0;
    enum State { Open, Paid, Cancelled } state = Open;
    std::string depositId;  // once paid
  };
  HttpResponse settle(const std::string& step, const std::string& orderId);

  LotteryAccountBook& book_;
  SessionLookup lookup_;
  std::unique_ptr<HttpServer> http_;
  std::mutex mutex_;
  uint64_t nextDeposit_ = 1;
  std::map<std::string, Order> orders_;  // by order id
  std::deque<std::string> issued_;       // the ids of orders_, oldest first
};

}  // namespace quillon::peers
