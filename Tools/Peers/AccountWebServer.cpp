#include "AccountWebServer.h"
#include "WebPageServer.h"

#include "Foundation/Url.h"
#include "Graphics/Context.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <cctype>
#include <cstdio>

namespace quillon::peers {

namespace AccountWebServer_detail {

std::string pathOf(const std::string& target) { return target.substr(0, target.find_first_of("?#")); }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i] == '+' ? ' ' : text[i]);
    }
  }
  return out;
}

std::string encode(const std::string& text) { return fnd::percentEncodeKeeping(text, "-_.~"); }

std::map<std::string, std::string> queryOf(const std::string& target) {
  std::map<std::string, std::string> query;
  const size_t q = target.find('?');
  if (q == std::string::npos) return query;
  const std::string text = target.substr(q + 1);
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('&', start), text.size());
    const std::string pair = text.substr(start, end - start);
    const size_t eq = pair.find('=');
    if (eq != std::string::npos) query[decode(pair.substr(0, eq))] = decode(pair.substr(eq + 1));
    start = end + 1;
  }
  return query;
}

std::string escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

HttpResponse status(int code, const char* reason) {
  HttpResponse r;
  r.status = code;
  r.reason = reason;
  return r;
}

HttpResponse textAnswer(const std::string& text, const char* type = "text/plain; charset=utf-8") {
  HttpResponse r;
  r.headers.push_back({"Content-Type", type});
  r.body.assign(text.begin(), text.end());
  return r;
}

bool isPng(const fnd::Bytes& b) {
  static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return b.size() > 8 && std::equal(kSignature, kSignature + 8, b.begin());
}

// A round face on a blue ground, the outside accounts' avatar.
fnd::Bytes drawVendorAvatar() {
  gfx::Context ctx({100, 100}, 1);
  ctx.setFillColor(gfx::Color::fromRGB(24, 175, 12));
  ctx.fillRect({0, 0, 100, 100});
  ctx.setFillColor(gfx::Color::fromRGB(250, 226, 196));
  ctx.fillEllipseInRect({30, 16, 40, 42});
  ctx.setFillColor(gfx::Color::fromRGB(255, 255, 255));
  ctx.fillEllipseInRect({14, 62, 72, 60});
  return ctx.makeImage().pngData();
}

}  // namespace AccountWebServer_detail

namespace AWSD = AccountWebServer_detail;

AccountWebServer::AccountWebServer(AccountService& service)
    : service_(service),
      http_([this](const HttpRequest& request) { return handle(request); }),
      outside_([this](const HttpRequest& request) { return handleOutside(request); }) {
  weChatUser_ = {"wx-union-0001", "微信用户", ""};
  qqUser_ = {"qq-open-0001", "QQ用户", ""};
}

AccountWebServer::~AccountWebServer() { stop(); }

void AccountWebServer::useTls(std::shared_ptr<const LoopbackTlsContext> tls) {
  tls_ = tls != nullptr;
  http_.useTls(std::move(tls));
}

bool AccountWebServer::start(uint16_t port) {
  if (!http_.start(port)) return false;
  if (tls_ && !outside_.start(0)) {
    http_.stop();
    return false;
  }
  std::lock_guard lock(mutex_);
  const std::string avatar = baseUrl() + "/vendor/avatar.png";
  if (weChatUser_.avatarUrl.empty()) weChatUser_.avatarUrl = avatar;
  if (qqUser_.avatarUrl.empty()) qqUser_.avatarUrl = avatar;
  return true;
}

void AccountWebServer::stop() {
  http_.stop();
  outside_.stop();
}

std::string AccountWebServer::baseUrl() const { return http_.baseUrl(); }

std::string AccountWebServer::kitBaseUrl() const { return tls_ ? outside_.baseUrl() : baseUrl(); }

void AccountWebServer::setWeChatMode(KitMode mode) {
  std::lock_guard lock(mutex_);
  weChatMode_ = mode;
}

void AccountWebServer::setQQMode(KitMode mode) {
  std::lock_guard lock(mutex_);
  qqMode_ = mode;
}

void AccountWebServer::setWeiboMode(KitMode mode) {
  std::lock_guard lock(mutex_);
  weiboMode_ = mode;
}

std::vector<AccountWebServer::WeiboAuthorization> AccountWebServer::weiboAuthorizations() const {
  std::lock_guard lock(mutex_);
  return weiboAuthorizations_.all();
}

void AccountWebServer::setWeChatUser(VendorIdentity identity) {
  std::lock_guard lock(mutex_);
  weChatUser_ = std::move(identity);
}

void AccountWebServer::setQQUser(VendorIdentity identity) {
  std::lock_guard lock(mutex_);
  qqUser_ = std::move(identity);
}

VendorIdentity AccountWebServer::weChatUser() const {
  std::lock_guard lock(mutex_);
  return weChatUser_;
}

void AccountWebServer::setSpecialKey(std::string key) {
  std::lock_guard lock(mutex_);
  specialKey_ = std::move(key);
}

std::string AccountWebServer::specialAddress(int type,
                                             const std::vector<std::pair<std::string, std::string>>& parameters) const {
  std::string key;
  {
    std::lock_guard lock(mutex_);
    key = specialKey_;
  }
  std::string url = baseUrl() + "/UserCenter/api/91?type=" + std::to_string(type);
  for (const auto& [name, value] : parameters) {
    const std::string v = name == "pwd" ? accountcrypto::aesEcbBase64(value, key).value_or("") : value;
    url += "&" + name + "=" + AWSD::encode(v);
  }
  return url;
}

std::map<std::string, fnd::Bytes> AccountWebServer::avatars() const {
  std::lock_guard lock(mutex_);
  return avatars_;
}

void AccountWebServer::setAvatar(const std::string& name, fnd::Bytes png) {
  std::lock_guard lock(mutex_);
  avatars_[name] = std::move(png);
}

std::vector<HttpRequest> AccountWebServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_.all();
}

HttpResponse AccountWebServer::page(const std::string& title, const std::string& body) const {
  return AWSD::textAnswer("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + AWSD::escape(title) +
                           "</title></head><body>" + body + "</body></html>",
                       "text/html; charset=utf-8");
}

void AccountWebServer::record(const HttpRequest& request) {
  std::lock_guard lock(mutex_);
  requests_.push(request, keptBytes(request));
}

void AccountWebServer::setPayMode(PayMode mode) {
  std::lock_guard lock(mutex_);
  payMode_ = mode;
}

AccountWebServer::PayMode AccountWebServer::payMode() const {
  std::lock_guard lock(mutex_);
  return payMode_;
}

size_t AccountWebServer::settlePending() {
  std::vector<std::pair<bool, std::string>> pending;
  {
    std::lock_guard lock(mutex_);
    pending.swap(pendingPayments_);
  }
  size_t paid = 0;
  for (const auto& [weChat, id] : pending) paid += (weChat ? service_.payWeChat(id) : service_.payTrade(id)) ? 1 : 0;
  return paid;
}

std::optional<HttpResponse> AccountWebServer::outsideApplication(const HttpRequest& request, const std::string& path,
                                                                 const std::map<std::string, std::string>& query) {
  if (path == "/wechat/share") return share("wechat", query, request.body);
  if (path == "/weibo/share") return share("weibo", query, request.body);
  if (request.method != "GET") return std::nullopt;
  if (auto spoken = speech_.handle(request)) return *spoken;
  if (path == "/alipay/pay") {
    // The person pays the order in the Alipay application, which then returns to the scheme.
    auto value = [&](const char* name) {
      auto it = query.find(name);
      return it == query.end() ? std::string() : it->second;
    };
    const std::string scheme = value("scheme");
    if (scheme.empty()) return AWSD::status(400, "Bad Request");
    const PayMode mode = payMode();
    if (mode == PayMode::Cancelled) return AWSD::textAnswer(scheme + "://safepay/?resultStatus=6001&memo=&result=");
    if (mode == PayMode::Failed) return AWSD::textAnswer(scheme + "://safepay/?resultStatus=4000&memo=&result=");
    if (mode == PayMode::Pending) {
      std::lock_guard lock(mutex_);
      pendingPayments_.emplace_back(false, value("order"));
      return AWSD::textAnswer(scheme + "://safepay/?resultStatus=8000&memo=&result=");
    }
    const bool paid = service_.payTrade(value("order"));
    return AWSD::textAnswer(scheme + "://safepay/?resultStatus=" + (paid ? "9000&memo=&result=success" : "4000&memo=&result="));
  }
  if (path == "/wechat/pay") {
    auto value = [&](const char* name) {
      auto it = query.find(name);
      return it == query.end() ? std::string() : it->second;
    };
    const std::string appId = value("appid");
    const std::string prepay = value("prepayid");
    if (appId.empty() || prepay.empty()) return AWSD::status(400, "Bad Request");
    const PayMode mode = payMode();
    if (mode == PayMode::Pending) {
      std::lock_guard lock(mutex_);
      pendingPayments_.emplace_back(true, prepay);
      return AWSD::status(204, "No Content");
    }
    const char* code = mode == PayMode::Cancelled ? "-2" : "-1";
    if (mode == PayMode::Paid && service_.payWeChat(prepay)) code = "0";
    return AWSD::textAnswer(appId + "://pay/?returnKey=&ret=" + code);
  }
  if (path == "/wechat/authorize") return kit(true, query);
  if (path == "/qq/authorize") return kit(false, query);
  if (path == "/weibo/authorize") return weiboAuthorize(query);
  return std::nullopt;
}

HttpResponse AccountWebServer::handleOutside(const HttpRequest& request) {
  record(request);
  if (auto answer = outsideApplication(request, AWSD::pathOf(request.target), AWSD::queryOf(request.target)))
    return *answer;
  return AWSD::status(404, "Not Found");
}

HttpResponse AccountWebServer::handle(const HttpRequest& request) {
  record(request);
  const std::string path = AWSD::pathOf(request.target);
  const auto query = AWSD::queryOf(request.target);
  auto param = [&](const char* name) {
    auto it = query.find(name);
    return it == query.end() ? std::string() : it->second;
  };
  if (path.rfind("/image/", 0) == 0) {
    const std::string rest = path.substr(7);
    const size_t slash = rest.find('/');
    if (slash == std::string::npos || rest.substr(slash) != "/100") return AWSD::status(404, "Not Found");
    return avatar(request, rest.substr(0, slash));
  }
  if (path == "/friend/shareInfo") return friendShare(request);
  if (auto answer = outsideApplication(request, path, query)) return *answer;
  if (request.method != "GET") return AWSD::status(405, "Method Not Allowed");
  if (path == "/vendor/avatar.png") {
    std::lock_guard lock(mutex_);
    if (vendorAvatar_.empty()) vendorAvatar_ = AWSD::drawVendorAvatar();
    HttpResponse r;
    r.headers.push_back({"Content-Type", "image/png"});
    r.body = vendorAvatar_;
    return r;
  }
  auto link = [&](int type, const std::vector<std::pair<std::string, std::string>>& parameters, const char* label) {
    return "<p><a href=\"" + AWSD::escape(specialAddress(type, parameters)) + "\">" + label + "</a></p>";
  };
  if (path == "/UserCenter/page/account/accoutManage") {
    const std::string user = service_.nameForToken(param("accessToken")).value_or("");
    // The account the token names, as the site greets its user.
    std::string who = "<p>请先登录</p>";
    if (const auto account = user.empty() ? std::nullopt : service_.account(user))
      who = "<p>账号 " + AWSD::escape(user) + "</p>" +
            (account->nickname.empty() ? "" : "<p>昵称 " + AWSD::escape(account->nickname) + "</p>");
    return page("个人中心", "<h1>个人中心</h1>" + who + link(200, {{"nick", "澄光新昵称"}}, "修改昵称") +
                                link(300, {{"mobile", "13900139000"}}, "修改手机") +
                                link(400, {{"mobile", "bound-mobile"}}, "绑定手机") +
                                link(100, {{"pwd", "new-password"}, {"user", user}}, "修改密码"));
  }
  if (path == "/UserCenter/page/account/register")
    return page("用户注册", "<h1>用户注册</h1><form><input name=\"user\"><input name=\"pwd\" type=\"password\"></form>");
  if (path == "/UserCenter/page/account/forgetPass")
    return page("找回密码", "<h1>找回密码</h1><form><input name=\"mobile\"><input name=\"code\"></form>");
  if (path == "/UserCenter/api/91") return page("完成", "<p>完成</p>");
  if (path == "/adsFrontv/adsMoney.php") {
    std::string rows = "<p>请先登录</p>";
    const std::string token = param("token");
    if (const auto name = service_.nameForToken(token)) {
      if (const auto account = service_.account(*name)) {
        char coins[64];
        std::snprintf(coins, sizeof coins, "%.2f", account->coins);
        rows = "<p>" + AWSD::escape(*name) + "</p><p>澄光币余额 " + coins + "</p>";
      }
    }
    return page("我的澄光币", "<h1>我的澄光币</h1>" + rows);
  }
  if (path == "/rulesregister.jsp") return page("用户协议", "<h1>用户协议</h1><p>注册即表示同意本协议。</p>");
  return AWSD::status(404, "Not Found");
}

HttpResponse AccountWebServer::avatar(const HttpRequest& request, const std::string& hash) {
  const auto name = service_.accountForAvatarHash(hash);
  if (request.method == "GET") {
    std::lock_guard lock(mutex_);
    auto it = name ? avatars_.find(*name) : avatars_.end();
    if (it == avatars_.end()) return AWSD::status(404, "Not Found");
    HttpResponse r;
    r.headers.push_back({"Content-Type", "image/png"});
    r.body = it->second;
    return r;
  }
  if (request.method != "POST") return AWSD::status(405, "Method Not Allowed");
  if (!name || !service_.tokenValid(*name, request.header("X-Session-Token"))) return AWSD::status(403, "Forbidden");
  if (!AWSD::isPng(request.body)) return AWSD::status(400, "Bad Request");
  std::lock_guard lock(mutex_);
  avatars_[*name] = request.body;
  return AWSD::status(200, "OK");
}

HttpResponse AccountWebServer::kit(bool weChat, const std::map<std::string, std::string>& query) {
  KitMode mode;
  VendorIdentity user;
  {
    std::lock_guard lock(mutex_);
    mode = weChat ? weChatMode_ : qqMode_;
    user = weChat ? weChatUser_ : qqUser_;
  }
  auto value = [&](const char* name) {
    auto it = query.find(name);
    return it == query.end() ? std::string() : it->second;
  };
  const std::string appId = value("appid");
  if (mode == KitMode::NoNetwork) return AWSD::status(503, "Service Unavailable");
  if (mode == KitMode::NoAnswer) return AWSD::status(204, "No Content");
  if (weChat) {
    const std::string state = AWSD::encode(value("state"));
    if (mode == KitMode::Cancel) return AWSD::textAnswer(appId + "://oauth?errCode=-2&state=" + state);
    if (mode == KitMode::Refuse) return AWSD::textAnswer(appId + "://oauth?errCode=-4&state=" + state);
    return AWSD::textAnswer(appId + "://oauth?code=" + service_.grantWeChatCode(user) + "&state=" + state);
  }
  const std::string base = "tencent" + appId + "://qzapp/mqzone/0";
  if (mode == KitMode::Cancel || mode == KitMode::Refuse) return AWSD::textAnswer(base + "?error=cancel");
  return AWSD::textAnswer(base + "?openid=" + AWSD::encode(user.id) + "&access_token=" + service_.grantQQToken(user) +
                       "&expires_in=7776000");
}

HttpResponse AccountWebServer::weiboAuthorize(const std::map<std::string, std::string>& query) {
  auto value = [&](const char* name) {
    auto it = query.find(name);
    return it == query.end() ? std::string() : it->second;
  };
  const std::string appKey = value("appkey");
  if (appKey.empty()) return AWSD::status(400, "Bad Request");
  KitMode mode;
  {
    std::lock_guard lock(mutex_);
    WeiboAuthorization asked{appKey, value("redirect_uri"), value("scope"), value("userinfo")};
    const size_t bytes = sizeof asked + asked.appKey.size() + asked.redirectURI.size() + asked.scope.size() + asked.userInfo.size();
    weiboAuthorizations_.push(std::move(asked), bytes);
    mode = weiboMode_;
  }
  if (mode == KitMode::NoNetwork) return AWSD::status(503, "Service Unavailable");
  if (mode == KitMode::NoAnswer) return AWSD::status(204, "No Content");
  const char* status = mode == KitMode::Cancel ? "-1" : mode == KitMode::Refuse ? "-3" : "0";
  return AWSD::textAnswer("wb" + appKey + "://response?kind=auth&statusCode=" + status);
}

HttpResponse AccountWebServer::share(const std::string& kit, const std::map<std::string, std::string>& query,
                                     const fnd::Bytes& body) {
  const auto value = [&](const char* key) {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
  };
  Share entry;
  entry.kit = kit;
  if (kit == "wechat") {
    const std::string scene = value("scene");
    if (value("appid").empty() || (scene != "0" && scene != "1")) return AWSD::status(400, "Bad Request");
    entry.scene = scene == "1" ? 1 : 0;
    entry.title = value("title");
    entry.description = value("description");
    entry.url = value("url");
    entry.kind = value("kind");
  } else {
    if (value("appkey").empty()) return AWSD::status(400, "Bad Request");
    entry.text = value("text");
  }
  entry.image = body;
  std::lock_guard lock(mutex_);
  if (shareMode_ == ShareMode::NoNetwork) return AWSD::status(503, "Service Unavailable");
  const size_t bytes = sizeof entry + entry.title.size() + entry.description.size() + entry.url.size() + entry.text.size() +
                      entry.image.size();
  shares_.push(entry, bytes);
  if (!shareFolder_.empty()) keepShareFile(entry, static_cast<size_t>(shares_.pushed()));
  if (shareMode_ == ShareMode::Cancelled) return AWSD::status(204, "No Content");
  HttpResponse r;
  r.headers.push_back({"Content-Type", "text/plain"});
  const std::string ok = "sent";
  r.body.assign(ok.begin(), ok.end());
  return r;
}

HttpResponse AccountWebServer::friendShare(const HttpRequest& request) {
  auto answer = [](const char* error) {
    HttpResponse r;
    r.headers.push_back({"Content-Type", "application/json"});
    const std::string body = std::string("{\"error\": \"") + error + "\"}";
    r.body.assign(body.begin(), body.end());
    return r;
  };
  if (request.method != "POST") return AWSD::status(405, "Method Not Allowed");
  const auto user = service_.nameForToken(request.header("X-Session-Token"));
  if (!user || request.header("X-Session-Token").empty()) return answer("-2");
  const std::string type = request.header("Content-Type");
  const size_t at = type.find("boundary=");
  if (type.rfind("multipart/form-data", 0) != 0 || at == std::string::npos) return answer("-1");
  std::string boundary = type.substr(at + 9);
  if (!boundary.empty() && boundary.front() == '"') boundary = boundary.substr(1, boundary.find('"', 1) - 1);
  const auto parts = WebPageServer::parseMultipart(request.body, boundary);
  if (!parts) return answer("-1");
  FriendShare entry;
  entry.user = *user;
  for (const auto& part : *parts) {
    if (part.fileName) entry.message = part.data;
    else entry.fields[part.name] = std::string(part.data.begin(), part.data.end());
  }
  if (!entry.fields.count("shareType")) return answer("-1");
  std::lock_guard lock(mutex_);
  size_t bytes = sizeof entry + entry.user.size() + entry.message.size();
  for (const auto& [name, value] : entry.fields) bytes += 64 + name.size() + value.size();
  friendShares_.push(entry, bytes);
  if (!shareFolder_.empty()) {
    Share kept;
    kept.kit = "friends";
    kept.kind = entry.fields["shareType"];
    kept.url = entry.fields["webpageUrl"];
    kept.text = entry.fields.count("content") ? entry.fields["content"] : entry.fields["text"];
    kept.image = entry.message;
    keepShareFile(kept, static_cast<size_t>(friendShares_.pushed()));
  }
  return answer("0");
}

std::vector<AccountWebServer::FriendShare> AccountWebServer::friendShares() const {
  std::lock_guard lock(mutex_);
  return friendShares_.all();
}

void AccountWebServer::setShareFolder(std::string folder) {
  std::lock_guard lock(mutex_);
  shareFolder_ = std::move(folder);
}

void AccountWebServer::keepShareFile(const Share& entry, size_t index) const {
  std::error_code error;
  std::filesystem::create_directories(shareFolder_, error);
  const std::string stem = shareFolder_ + "/share-" + std::to_string(index) + "-" + entry.kit;
  nlohmann::json record = {{"kit", entry.kit}, {"scene", entry.scene}, {"kind", entry.kind}, {"title", entry.title},
                           {"description", entry.description}, {"url", entry.url}, {"text", entry.text},
                           {"imageBytes", entry.image.size()}};
  {
    std::ofstream out(stem + ".json.tmp", std::ios::binary);
    out << record.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  }
  std::filesystem::rename(stem + ".json.tmp", stem + ".json", error);
  if (!entry.image.empty()) {
    std::ofstream out(stem + ".jpg", std::ios::binary);
    out.write(reinterpret_cast<const char*>(entry.image.data()), static_cast<std::streamsize>(entry.image.size()));
  }
}

void AccountWebServer::setShareMode(ShareMode mode) {
  std::lock_guard lock(mutex_);
  shareMode_ = mode;
}

std::vector<AccountWebServer::Share> AccountWebServer::shares() const {
  std::lock_guard lock(mutex_);
  return shares_.all();
}

}  // namespace quillon::peers
