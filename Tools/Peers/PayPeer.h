#pragma once
// PayPeer: the coin payment service of a local run and of the recharge tests, with the fake of
// the platform store's application beside it.
//
// HTTP (HTTPS with the run's certificate when given one; 127.0.0.1 only), GET only. The user is
// the one the browser token in the header "X-Session-Token" names (checked with the user
// service); a token in the query is never read.
//   /pay/prodiossb   the coin product page (HTML): one row a product, each with its Alipay,
//       WeChat Pay and store links into the in-app browser:
//       "?yrk_browser_url&goto=0&screen=182&price=<yuan>&kind=<product id>&code=0" (Alipay),
//       "...&screen=182&...&code=1" (WeChat Pay), "...&screen=185&price=..&kind=..&code=<store
//       product id>" (the store), and a "...&screen=187&price=<balance>" link.
//   /pay/getorderid?price=<text>&productid=<product id>
//       an Alipay or WeChat Pay order: {"Err": 0, "Data": {"orderid", "product_name",
//       "pay_src"}}. The order is priced from this service's own product table: the price the
//       client sends is only checked against it (yuan for Alipay, fen for WeChat Pay), and a
//       product it does not know, or a price that is neither, is refused.
//   /pay/getordidios?productid=<store product id>
//       a store order: {"Err": 0, "Data": {"serialId", "amount" (yuan), "orderDt" (seconds since
//       1970), "vendor", "pay_src"}}.
//   /pay/orderstate?orderid=<order id>
//       the state of one of the user's orders from this service's record: {"Err": 0, "Data":
//       {"orderid", "paid": 1 once paid (by the applications' fakes or a receipt), else 0}}; an
//       order that is not the user's is unknown.
//   Refusals: {"Err": 1, "Data": {"Code", "Desc"}}: 401 "请先登录", 404 "没有这个商品" (an order
//   state: "没有这个订单"), 409 "价格不符".
//
// Orders are paid by the outside applications' fakes (Alipay, WeChat Pay) through payOrder and
// by the store's receipts through confirmReceipt; each credits the one coin ledger (the user
// service's, through `Credit`) once, in whole coins, whatever comes again.
//
// The store application (storeBaseUrl(), plain HTTP of its own like the other applications'
// fakes, since the kit talks to it as to another application of the phone):
//   /store/products?ids=<id>,<id>   {"products": [{"id", "title", "price" (yuan text)}]}
//   /store/buy?product=<id>&user=<application user name>   by the store mode:
//       success {"state": 1, "transaction", "receipt"}; cancel {"state": 2, "code": 2};
//       failure {"state": 2, "code": 0}; pending {"state": 4, "transaction"} (approved later:
//       /store/transaction?id=<id> then answers state 1 with its receipt).
//   /store/transaction?id=<id>   a transaction's state as above; unknown {"state": 2, "code": 0}.
// A receipt is "<transaction>|<product>|<application user name>|<signature>", the signature the
// store's HMAC over the rest; confirmReceipt checks it.
//
// Thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "KeptRecords.h"

namespace quillon::peers {

class HttpServer;
class LoopbackTlsContext;
struct HttpRequest;
struct HttpResponse;

class PayPeer {
 public:
  static constexpr char kProductPagePath[] = "/pay/prodiossb";
  static constexpr char kOrderPath[] = "/pay/getorderid";
  static constexpr char kStoreOrderPath[] = "/pay/getordidios";
  static constexpr char kOrderStatePath[] = "/pay/orderstate";
  static constexpr char kTokenHeader[] = "X-Session-Token";
  static constexpr int64_t kErrNoUser = 401;
  static constexpr int64_t kErrNoProduct = 404;
  static constexpr int64_t kErrPrice = 409;
  static constexpr int64_t kVendor = 22;

  struct Product {
    std::string id;       // the payment server's product id
    std::string name;
    double yuan = 0;
    int64_t coins = 0;
    std::string storeId;  // the store's product identifier
  };
  enum class Method { Alipay, WeChat, Store };
  struct Order {
    std::string id;
    std::string user;
    std::string productId;
    Method method = Method::Alipay;
    double yuan = 0;
    int64_t coins = 0;
    bool paid = false;
  };
  enum class StoreMode { Success, Cancel, Failure, Pending };
  // The answers of confirmReceipt (the confirmation's "result").
  enum class Confirm { Credited = 0, WrongUser = 1, Refused = 2 };

  using TokenCheck = std::function<std::optional<std::string>(const std::string& token)>;
  using Credit = std::function<void(const std::string& user, int64_t coins)>;

  PayPeer();
  ~PayPeer();
  PayPeer(const PayPeer&) = delete;
  PayPeer& operator=(const PayPeer&) = delete;

  void useTls(std::shared_ptr<const LoopbackTlsContext> tls);
  // The store application's fake on `storePort` (0: any free one).
  bool start(uint16_t port = 0, uint16_t storePort = 0);
  void stop();
  uint16_t port() const;
  std::string base() const;
  std::string storeBaseUrl() const;

  void setTokenCheck(TokenCheck check);
  void setCredit(Credit credit);
  void setStoreMode(StoreMode mode);

  static const std::vector<Product>& products();
  static const Product* productById(const std::string& id);
  static const Product* productByStoreId(const std::string& storeId);

  std::optional<Order> order(const std::string& id) const;
  // Pays an open Alipay or WeChat Pay order: credits its user's coins once. False for an
  // unknown order, a store order, or one paid already.
  bool payOrder(const std::string& id);
  // A store purchase's confirmation by `user`: the receipt must be the store's, for the order
  // `serialId` of that user and its product. A transaction credited already answers Credited
  // again without crediting.
  Confirm confirmReceipt(const std::string& serialId, const std::string& receipt, const std::string& user);
  // Approves a pending store transaction (the person's guardian said yes).
  void approvePending();

  struct Request {
    std::string path;
    std::string query;
    std::string token;
  };
  // The newest requests (KeptRecords' bounds).
  std::vector<Request> requests() const;

 private:
  HttpResponse handle(const HttpRequest& request);
  HttpResponse handleStore(const HttpRequest& request);
  std::string receiptFor(const std::string& transaction, const std::string& product, const std::string& user) const;
  fnd::Value transactionAnswer(const std::string& id) const;

  std::unique_ptr<HttpServer> http_;
  std::unique_ptr<HttpServer> store_;
  mutable std::mutex mutex_;
  TokenCheck tokenCheck_;
  Credit credit_;
  StoreMode storeMode_ = StoreMode::Success;
  fnd::Bytes storeKey_;
  int64_t next_ = 1;
  std::map<std::string, Order> orders_;
  std::set<std::string> creditedTransactions_;
  struct StoreTransaction {
    std::string product;
    std::string user;
    bool approved = false;
  };
  std::map<std::string, StoreTransaction> transactions_;
  KeptRecords<Request> requests_;
};

}  // namespace quillon::peers
