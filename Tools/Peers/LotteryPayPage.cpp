#include "LotteryPayPage.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "HttpServer.h"
#include "LotteryServerAccount.h"

namespace quillon::peers {

namespace LotteryPayPage_detail {

std::string decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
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

bool schemeOk(const std::string& s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (unsigned char c : s)
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  return true;
}

}  // namespace LotteryPayPage_detail

namespace LPP = LotteryPayPage_detail;

LotteryPayPage::LotteryPayPage(LotteryAccountBook& book, UserLookup lookup)
    : book_(book),
      lookup_(std::move(lookup)),
      http_(std::make_unique<HttpServer>([this](const HttpRequest& request) { return handle(request); })) {}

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
    while (at <= text.size()) {
      const size_t amp = std::min(text.find('&', at), text.size());
      const std::string pair = text.substr(at, amp - at);
      const size_t eq = pair.find('=');
      if (eq != std::string::npos) query[LPP::decode(pair.substr(0, eq))] = LPP::decode(pair.substr(eq + 1));
      at = amp + 1;
    }
  }
  const std::string step = query["r"], user = query["yrkaccount"], money = query["paymoney"],
                    kind = query["paytype"], scheme = query["callbackurl"];
  char* end = nullptr;
  const double yuan = std::strtod(money.c_str(), &end);
  const std::optional<std::string> lotteryId = lookup_ ? lookup_(user) : std::nullopt;
  if (!LPP::schemeOk(scheme) || money.empty() || !end || *end != '\0' || !(yuan > 0 && yuan <= 50000) || !lotteryId ||
      (kind != "2" && kind != "3"))
    return LPP::answer(400, "Bad Request", "充值参数错误", "text/plain; charset=utf-8");
  const std::string card = kind == "2" ? "信用卡快捷支付" : "储蓄卡快捷支付";
  const std::string values = "yrkaccount=" + LPP::encode(user) + "&paymoney=" + LPP::encode(money) +
                             "&paytype=" + kind + "&callbackurl=" + LPP::encode(scheme);
  if (step == "cancel") return LPP::redirect(scheme + "://lottery?ltRechargeResult=1");
  if (step == "paid") {
    uint64_t deposit = 0;
    {
      std::lock_guard lock(mutex_);
      deposit = nextDeposit_++;
    }
    if (!book_.recharge(*lotteryId, yuan, card)) return LPP::answer(400, "Bad Request", "充值失败", "text/plain; charset=utf-8");
    return LPP::redirect(scheme + "://lottery?r=pay&result=pay.success&depositId=D" + std::to_string(deposit) +
                         "&ltRechargeResult=0");
  }
  if (step != "pay") return LPP::answer(400, "Bad Request", "充值参数错误", "text/plain; charset=utf-8");
  const std::string page =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>彩票充值</title></head><body>"
      "<h2>" + LPP::html(card) + "</h2><p>账户：" + LPP::html(user) + "</p><p>充值金额：" + LPP::html(money) +
      "元</p><p><a id=\"pay\" href=\"/lottery/index.php?r=paid&amp;" + LPP::html(values) +
      "\">确认支付</a></p><p><a id=\"cancel\" href=\"/lottery/index.php?r=cancel&amp;" + LPP::html(values) +
      "\">取消</a></p></body></html>";
  return LPP::answer(200, "OK", page, "text/html; charset=utf-8");
}

}  // namespace quillon::peers
