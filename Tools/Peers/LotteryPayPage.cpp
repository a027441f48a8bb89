/*
 * Runs a small web server that takes a lottery recharge from request to credit. The "pay" step
 * checks the session and the amount, keeps an order under a random id and shows a page whose two
 * links lead back with "paid" or "cancel". Those steps settle the kept order, credit the account
 * book at most once per order and redirect to the app through its own URL scheme. Orders, their
 * issue order and the deposit counter are shared between requests and are used under one mutex.
 */
#include "LotteryPayPage.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "HttpServer.h"
#include "LotteryServerAccount.h"
#include "PeerCrypto.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryPayPage_detail {

// Decodes one query name or value: "a%2Bb+c" becomes "a+b c". An incomplete or non-hex escape such
// as "%4" or "%zz" is kept as it stands.
std::string decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
      // Skips the two hex digits; the loop's own step passes the '%'.
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string encode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string html(const std::string& s) { return htmlEscaped(s); }

HttpResponse answer(int status, const std::string& reason, const std::string& body, const char* type) {
  HttpResponse r;
  r.status = status;
  r.reason = reason;
  r.headers.push_back({"Content-Type", type});
  r.body.assign(body.begin(), body.end());
  return r;
}

HttpResponse redirect(const std::string& to) {
  HttpResponse r;
  r.status = 302;
  r.reason = "Found";
  r.headers.push_back({"Location", to});
  return r;
}

// Accepts a URI scheme name only: a letter, then letters, digits, '+', '-' or '.'. The value
// begins the Location header, so refusing ':', '/' and line breaks keeps it from carrying a host
// or a second header.
bool schemeOk(const std::string& s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (unsigned char c : s)
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  return true;
}

HttpResponse refused(int status, const char* text) {
  return answer(status, status == 409 ? "Conflict" : "Bad Request", text, "text/plain; charset=utf-8");
}

}  // namespace LotteryPayPage_detail

namespace LPP = LotteryPayPage_detail;

// Keeps a reference to the book, which must outlive this object. The server's handler captures
// this, so the object must stay at its address while serving.
LotteryPayPage::LotteryPayPage(LotteryAccountBook& book, SessionLookup lookup)
    : book_(book),
      lookup_(std::move(lookup)),
      http_(std::make_unique<HttpServer>([this](const HttpRequest& request) { return handle(request); })) {}

// Stops the server before the members its handler uses are destroyed.
LotteryPayPage::~LotteryPayPage() { stop(); }

void LotteryPayPage::useTls(std::shared_ptr<const LoopbackTlsContext> tls) { http_->useTls(std::move(tls)); }
bool LotteryPayPage::start(uint16_t port) { return http_->start(port); }
void LotteryPayPage::stop() { http_->stop(); }
uint16_t LotteryPayPage::port() const { return http_->port(); }
std::string LotteryPayPage::base() const { return http_->baseUrl(); }

HttpResponse LotteryPayPage::handle(const HttpRequest& request) {
  const size_t q = request.target.find('?');
  const std::string path = request.target.substr(0, q);
  if (path != "/lottery/index.php") return LPP::answer(404, "Not Found", "", "text/plain");
  std::map<std::string, std::string> query;
  if (q != std::string::npos) {
    const std::string text = request.target.substr(q + 1);
    size_t at = 0;
    // Splits at '&' before decoding, so an encoded '&' or '=' stays inside its value. For
    // "r=pay&token=x" the pieces end at 5 and 13, and at = 14 ends the loop. Pairs without '=' are
    // dropped, and a repeated name keeps its last value.
    while (at <= text.size()) {
      const size_t amp = std::min(text.find('&', at), text.size());
      const std::string pair = text.substr(at, amp - at);
      const size_t eq = pair.find('=');
      if (eq != std::string::npos) query[LPP::decode(pair.substr(0, eq))] = LPP::decode(pair.substr(eq + 1));
      at = amp + 1;
    }
  }
  const std::string step = query["r"];
  // Settling needs only the order id, since account, amount and scheme were fixed when the order
  // was made.
  if (step == "paid" || step == "cancel") return settle(step, query["order"]);
  const std::string money = query["paymoney"], kind = query["paytype"], scheme = query["callbackurl"];
  if (step != "pay") return LPP::refused(400, "充值参数错误");
  // The account is the session's: a name in the query is anybody's to write.
  const std::string token = query["token"];
  const std::optional<Session> session = token.empty() || !lookup_ ? std::nullopt : lookup_(token);
  if (!session) return LPP::answer(401, "Unauthorized", "请先登录", "text/plain; charset=utf-8");
  // The parsed amount counts hundredths, so 1250 becomes 12.5 yuan. Text that does not parse
  // becomes 0, which the range check below refuses.
  const double yuan = static_cast<double>(tradegateway::parsePrice(money, 2).value_or(0)) / 100;
  if (!LPP::schemeOk(scheme) || !(yuan > 0 && yuan <= 50000) || (kind != "2" && kind != "3"))
    return LPP::refused(400, "充值参数错误");
  Order order;
  order.lotteryId = session->lotteryId;
  order.scheme = scheme;
  order.card = kind == "2" ? "信用卡快捷支付" : "储蓄卡快捷支付";
  order.yuan = yuan;
  const std::string orderId = crypto::hex(crypto::randomBytes(16));
  {
    std::lock_guard lock(mutex_);
    orders_[orderId] = order;
    issued_.push_back(orderId);
    // Drops the oldest orders beyond the limit, whatever their state; settling one of them later
    // is answered 400. Both containers change together, so each queued id has its order.
    while (issued_.size() > kKeptOrders) {
      orders_.erase(issued_.front());
      issued_.pop_front();
    }
  }
  const std::string card = order.card;
  const std::string page =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>彩票充值</title></head><body>"
      "<h2>" + LPP::html(card) + "</h2><p>账户：" + LPP::html(session->userName) + "</p><p>充值金额：" + LPP::html(money) +
      "元</p><p><a id=\"pay\" href=\"/lottery/index.php?r=paid&amp;order=" + orderId +
      "\">确认支付</a></p><p><a id=\"cancel\" href=\"/lottery/index.php?r=cancel&amp;order=" + orderId +
      "\">取消</a></p></body></html>";
  return LPP::answer(200, "OK", page, "text/html; charset=utf-8");
}

// Moves an order from Open to Paid or Cancelled, and neither of those is ever left. Repeating the
// step that closed it gives the same redirect again, while the opposite step is answered 409.
HttpResponse LotteryPayPage::settle(const std::string& step, const std::string& orderId) {
  // One lock over the look-up, the credit and the record, so that an order delivered twice at
  // once is paid once.
  std::lock_guard lock(mutex_);
  auto it = orders_.find(orderId);
  if (orderId.empty() || it == orders_.end()) return LPP::refused(400, "充值订单无效");
  Order& order = it->second;
  if (step == "cancel") {
    if (order.state == Order::Paid) return LPP::refused(409, "充值订单已支付");
    order.state = Order::Cancelled;
    return LPP::redirect(order.scheme + "://lottery?ltRechargeResult=1");
  }
  if (order.state == Order::Cancelled) return LPP::refused(409, "充值订单已取消");
  // An order already Paid skips this block, so a reloaded link redirects with the first deposit id
  // and credits nothing more.
  if (order.state == Order::Open) {
    // A failed credit leaves the order Open and uses up no deposit number, so the same link can be
    // tried again.
    if (!book_.recharge(order.lotteryId, order.yuan, order.card)) return LPP::refused(400, "充值失败");
    order.state = Order::Paid;
    order.depositId = "D" + std::to_string(nextDeposit_++);
  }
  return LPP::redirect(order.scheme + "://lottery?r=pay&result=pay.success&depositId=" + order.depositId +
                       "&ltRechargeResult=0");
}

}  // namespace quillon::peers
