#include "PayPeer.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "Foundation/Json.h"
#include "HttpServer.h"
#include "PeerHttpAnswers.h"
#include "PeerCrypto.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace pay_peer_detail {

using http_answers::answer;
using http_answers::json;

HttpResponse refusal(int64_t code, const char* desc) {
  return json(fnd::Value::dictionary(
      {{"Err", 1}, {"Data", fnd::Value::dictionary({{"Code", code}, {"Desc", desc}})}}));
}

// The price text of a product as the links carry it ("6", "0.53").
std::string yuanText(double yuan) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", yuan);
  return text;
}

// Whether a price text names `yuan` (the Alipay form) or its fen (the WeChat Pay form).
bool priceMatches(const std::string& text, double yuan, PayPeer::Method method) {
  const auto hundredths = tradegateway::parsePrice(text, 2);
  if (!hundredths) return false;
  const double sent = static_cast<double>(*hundredths) / 100;
  const double expected = method == PayPeer::Method::WeChat ? yuan * 100 : yuan;
  return std::fabs(sent - expected) < 0.005;
}

std::string value(const std::string& query, const char* name) { return queryValue(query, name).value_or(""); }

}  // namespace pay_peer_detail

namespace ppd = pay_peer_detail;

PayPeer::PayPeer()
    : http_(std::make_unique<HttpServer>([this](const HttpRequest& request) { return handle(request); })),
      store_(std::make_unique<HttpServer>([this](const HttpRequest& request) { return handleStore(request); })),
      storeKey_(crypto::randomBytes(32)) {}

PayPeer::~PayPeer() { stop(); }

void PayPeer::useTls(std::shared_ptr<const LoopbackTlsContext> tls) { http_->useTls(std::move(tls)); }
bool PayPeer::start(uint16_t port, uint16_t storePort) { return http_->start(port) && store_->start(storePort); }
void PayPeer::stop() {
  http_->stop();
  store_->stop();
}
uint16_t PayPeer::port() const { return http_->port(); }
std::string PayPeer::base() const { return http_->baseUrl(); }
std::string PayPeer::storeBaseUrl() const { return store_->baseUrl(); }

void PayPeer::setTokenCheck(TokenCheck check) {
  std::lock_guard lock(mutex_);
  tokenCheck_ = std::move(check);
}

void PayPeer::setCredit(Credit credit) {
  std::lock_guard lock(mutex_);
  credit_ = std::move(credit);
}

void PayPeer::setStoreMode(StoreMode mode) {
  std::lock_guard lock(mutex_);
  storeMode_ = mode;
}

const std::vector<PayPeer::Product>& PayPeer::products() {
  static const std::vector<Product> table = {
      {"hv60", "60光币", 6, 60, "com.quillon.coins60"},
      {"hv300", "300光币", 30, 300, "com.quillon.coins300"},
      {"hv980", "980光币", 98, 980, "com.quillon.coins980"},
      {"hv5", "5光币", 0.53, 5, "com.quillon.coins5"},
  };
  return table;
}

const PayPeer::Product* PayPeer::productById(const std::string& id) {
  for (const Product& p : products())
    if (p.id == id) return &p;
  return nullptr;
}

const PayPeer::Product* PayPeer::productByStoreId(const std::string& storeId) {
  for (const Product& p : products())
    if (p.storeId == storeId) return &p;
  return nullptr;
}

std::optional<PayPeer::Order> PayPeer::order(const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto it = orders_.find(id);
  if (it == orders_.end()) return std::nullopt;
  return it->second;
}

bool PayPeer::payOrder(const std::string& id) {
  Credit credit;
  Order paid;
  {
    std::lock_guard lock(mutex_);
    auto it = orders_.find(id);
    if (it == orders_.end() || it->second.paid || it->second.method == Method::Store)
      return false;
    it->second.paid = true;
    paid = it->second;
    credit = credit_;
  }
  if (credit) credit(paid.user, paid.coins);
  return true;
}

std::string PayPeer::receiptFor(const std::string& transaction, const std::string& product,
                                const std::string& user) const {
  const std::string body = transaction + "|" + product + "|" + user;
  return body + "|" + crypto::hex(crypto::hmac(crypto::Digest::Sha256, storeKey_, crypto::bytesOf(body)));
}

PayPeer::Confirm PayPeer::confirmReceipt(const std::string& serialId, const std::string& receipt,
                                         const std::string& user) {
  const size_t last = receipt.rfind('|');
  if (last == std::string::npos) return Confirm::Refused;
  const std::string body = receipt.substr(0, last);
  const size_t first = body.find('|');
  const size_t second = first == std::string::npos ? first : body.find('|', first + 1);
  if (second == std::string::npos) return Confirm::Refused;
  const std::string transaction = body.substr(0, first);
  const std::string product = body.substr(first + 1, second - first - 1);
  const std::string buyer = body.substr(second + 1);
  Credit credit;
  Order paid;
  {
    std::lock_guard lock(mutex_);
    if (!crypto::equalInConstantTime(crypto::bytesOf(receipt),
                                     crypto::bytesOf(receiptFor(transaction, product, buyer))))
      return Confirm::Refused;
    auto it = orders_.find(serialId);
    if (it == orders_.end() || it->second.method != Method::Store || buyer != serialId) return Confirm::Refused;
    const Product* p = productById(it->second.productId);
    if (!p || p->storeId != product) return Confirm::Refused;
    if (it->second.user != user) return Confirm::WrongUser;
    if (creditedTransactions_.count(transaction) || it->second.paid) return Confirm::Credited;
    creditedTransactions_.insert(transaction);
    it->second.paid = true;
    paid = it->second;
    credit = credit_;
  }
  if (credit) credit(paid.user, paid.coins);
  return Confirm::Credited;
}

void PayPeer::approvePending() {
  std::lock_guard lock(mutex_);
  for (auto& [id, t] : transactions_) t.approved = true;
}

std::vector<PayPeer::Request> PayPeer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_.all();
}

HttpResponse PayPeer::handle(const HttpRequest& request) {
  const size_t q = request.target.find('?');
  const std::string path = request.target.substr(0, q);
  const std::string query = q == std::string::npos ? std::string() : request.target.substr(q + 1);
  const std::string token = request.header(kTokenHeader);
  TokenCheck check;
  {
    std::lock_guard lock(mutex_);
    requests_.push({path, query, token}, sizeof(Request) + path.size() + query.size() + token.size());
    check = tokenCheck_;
  }
  if (request.method != "GET") return ppd::answer(405, "{}", "application/json");
  if (path == kProductPagePath) {
    std::string rows;
    for (const Product& p : products()) {
      const std::string link = std::string(kProductPagePath) + "?yrk_browser_url&goto=0&price=" + ppd::yuanText(p.yuan) +
                               "&kind=" + p.id;
      rows += "<li class=\"product\">" + p.name + " ￥" + ppd::yuanText(p.yuan) + " <a class=\"alipay\" href=\"" + link +
              "&screen=182&code=0\">支付宝</a> <a class=\"wechat\" href=\"" + link +
              "&screen=182&code=1\">微信支付</a> <a class=\"store\" href=\"" + link + "&screen=185&code=" + p.storeId +
              "\">应用内购买</a></li>";
    }
    return ppd::answer(200,
                       "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>光币充值</title></head><body>"
                       "<h1>光币充值</h1><ul>" + rows + "</ul></body></html>",
                       "text/html; charset=utf-8");
  }
  if (path != kOrderPath && path != kStoreOrderPath && path != kOrderStatePath) return ppd::answer(404, "", "text/plain");
  const std::optional<std::string> user = token.empty() || !check ? std::nullopt : check(token);
  if (!user) return ppd::refusal(kErrNoUser, "请先登录");
  if (path == kOrderStatePath) {
    const std::optional<Order> asked = order(ppd::value(query, "orderid"));
    if (!asked || asked->user != *user) return ppd::refusal(kErrNoProduct, "没有这个订单");
    return ppd::json(fnd::Value::dictionary(
        {{"Err", 0}, {"Data", fnd::Value::dictionary({{"orderid", asked->id}, {"paid", asked->paid ? 1 : 0}})}}));
  }
  const bool store = path == kStoreOrderPath;
  const std::string productId = ppd::value(query, "productid");
  const Product* product = store ? productByStoreId(productId) : productById(productId);
  if (!product) return ppd::refusal(kErrNoProduct, "没有这个商品");
  Order order;
  order.user = *user;
  order.productId = product->id;
  order.yuan = product->yuan;
  order.coins = product->coins;
  if (!store) {
    const std::string price = ppd::value(query, "price");
    if (ppd::priceMatches(price, product->yuan, Method::Alipay)) order.method = Method::Alipay;
    else if (ppd::priceMatches(price, product->yuan, Method::WeChat)) order.method = Method::WeChat;
    else return ppd::refusal(kErrPrice, "价格不符");
  } else {
    order.method = Method::Store;
  }
  {
    std::lock_guard lock(mutex_);
    order.id = (store ? "S" : "P") + std::to_string(100000 + next_++);
    orders_[order.id] = order;
  }
  if (!store)
    return ppd::json(fnd::Value::dictionary(
        {{"Err", 0},
         {"Data", fnd::Value::dictionary({{"orderid", order.id}, {"product_name", product->name}, {"pay_src", "app"}})}}));
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return ppd::json(fnd::Value::dictionary(
      {{"Err", 0},
       {"Data", fnd::Value::dictionary({{"serialId", order.id},
                                        {"amount", ppd::yuanText(product->yuan)},
                                        {"orderDt", now},
                                        {"vendor", kVendor},
                                        {"pay_src", "appstore"}})}}));
}

fnd::Value PayPeer::transactionAnswer(const std::string& id) const {
  auto it = transactions_.find(id);
  if (it == transactions_.end()) return fnd::Value::dictionary({{"state", 2}, {"code", 0}});
  if (!it->second.approved) return fnd::Value::dictionary({{"state", 4}, {"transaction", id}});
  return fnd::Value::dictionary(
      {{"state", 1}, {"transaction", id}, {"receipt", receiptFor(id, it->second.product, it->second.user)}});
}

HttpResponse PayPeer::handleStore(const HttpRequest& request) {
  const size_t q = request.target.find('?');
  const std::string path = request.target.substr(0, q);
  const std::string query = q == std::string::npos ? std::string() : request.target.substr(q + 1);
  if (request.method != "GET") return ppd::answer(405, "{}", "application/json");
  if (path == "/store/products") {
    fnd::Value list = fnd::Value::array();
    const std::string ids = ppd::value(query, "ids");
    size_t start = 0;
    while (start <= ids.size()) {
      const size_t comma = ids.find(',', start);
      const std::string id = ids.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (const Product* p = productByStoreId(id))
        list.append(fnd::Value::dictionary({{"id", p->storeId}, {"title", p->name}, {"price", ppd::yuanText(p->yuan)}}));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return ppd::json(fnd::Value::dictionary({{"products", list}}));
  }
  std::lock_guard lock(mutex_);
  if (path == "/store/buy") {
    const std::string product = ppd::value(query, "product");
    if (!productByStoreId(product)) return ppd::json(fnd::Value::dictionary({{"state", 2}, {"code", 0}}));
    switch (storeMode_) {
      case StoreMode::Cancel:
        return ppd::json(fnd::Value::dictionary({{"state", 2}, {"code", 2}}));
      case StoreMode::Failure:
        return ppd::json(fnd::Value::dictionary({{"state", 2}, {"code", 0}}));
      case StoreMode::Success:
      case StoreMode::Pending:
        break;
    }
    const std::string id = "T" + std::to_string(500000 + next_++);
    transactions_[id] = {product, ppd::value(query, "user"), storeMode_ == StoreMode::Success};
    return ppd::json(transactionAnswer(id));
  }
  if (path == "/store/transaction") return ppd::json(transactionAnswer(ppd::value(query, "id")));
  return ppd::answer(404, "", "text/plain");
}

}  // namespace quillon::peers
