// The coin payment service: orders priced from its own table behind the header token, each paid
// once into the coin ledger, and the store application's answers and receipts.
#include "PayPeer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Foundation/Json.h"
#include "HttpServer.h"
#include "PeerHttpAnswers.h"

namespace quillon::peers {
namespace PayPeer_test {

std::string get(uint16_t port, const std::string& target, const std::string& token = "") {
  return http_answers::getBody(port, target, PayPeer::kTokenHeader, token);
}

fnd::Value getJson(uint16_t port, const std::string& target, const std::string& token = "") {
  return fnd::json::parse(get(port, target, token));
}

uint16_t portOf(const std::string& base) { return static_cast<uint16_t>(std::stoi(base.substr(base.rfind(':') + 1))); }

struct PayPeerTest : ::testing::Test {
  void SetUp() override {
    peer.setTokenCheck([](const std::string& token) -> std::optional<std::string> {
      if (token == "tok-ann") return "ann";
      if (token == "tok-bob") return "bob";
      return std::nullopt;
    });
    peer.setCredit([this](const std::string& user, int64_t coins) { ledger[user] += coins; });
    ASSERT_TRUE(peer.start());
  }
  PayPeer peer;
  std::map<std::string, int64_t> ledger;
};

TEST_F(PayPeerTest, OrdersArePricedFromTheServicesOwnTable) {
  struct Case {
    const char* target;
    const char* token;
    int64_t err;
    int64_t code;  // Data "Code" of a refusal
    PayPeer::Method method;
  };
  const Case cases[] = {
      {"/pay/getorderid?price=6&productid=hv60", "tok-ann", 0, 0, PayPeer::Method::Alipay},
      {"/pay/getorderid?price=600&productid=hv60", "tok-ann", 0, 0, PayPeer::Method::WeChat},
      {"/pay/getorderid?price=53&productid=hv5", "tok-ann", 0, 0, PayPeer::Method::WeChat},
      {"/pay/getorderid?price=0.01&productid=hv60", "tok-ann", 1, PayPeer::kErrPrice, {}},
      // A price is plain digits: no exponent, sign or space passes for the table's.
      {"/pay/getorderid?price=6e0&productid=hv60", "tok-ann", 1, PayPeer::kErrPrice, {}},
      {"/pay/getorderid?price=+6&productid=hv60", "tok-ann", 1, PayPeer::kErrPrice, {}},
      {"/pay/getorderid?price=%206&productid=hv60", "tok-ann", 1, PayPeer::kErrPrice, {}},
      {"/pay/getorderid?price=6&productid=free", "tok-ann", 1, PayPeer::kErrNoProduct, {}},
      {"/pay/getorderid?price=6&productid=hv60", "", 1, PayPeer::kErrNoUser, {}},
      {"/pay/getorderid?price=6&productid=hv60&token=tok-ann", "", 1, PayPeer::kErrNoUser, {}},
      {"/pay/getorderid?price=6&productid=hv60", "tok-eve", 1, PayPeer::kErrNoUser, {}},
      {"/pay/getordidios?productid=hv60", "tok-ann", 1, PayPeer::kErrNoProduct, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const fnd::Value reply = getJson(peer.port(), c.target, c.token);
    EXPECT_EQ(reply["Err"].intValue(), c.err);
    if (c.err != 0) {
      EXPECT_EQ(reply["Data"]["Code"].intValue(), c.code);
      EXPECT_FALSE(reply["Data"].stringFor("Desc").empty());
      continue;
    }
    const auto order = peer.order(reply["Data"].stringFor("orderid"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->user, "ann");
    EXPECT_EQ(order->method, c.method);
    EXPECT_EQ(order->coins, PayPeer::productById(order->productId)->coins);
    EXPECT_FALSE(reply["Data"].stringFor("product_name").empty());
    EXPECT_TRUE(reply["Data"]["serialId"].isNil()) << "an Alipay or WeChat Pay order carries no serial id";
  }

  const fnd::Value store = getJson(peer.port(), "/pay/getordidios?productid=com.quillon.coins5", "tok-ann");
  ASSERT_EQ(store["Err"].intValue(), 0);
  EXPECT_TRUE(store["Data"]["orderid"].isNil());
  EXPECT_EQ(store["Data"].stringFor("amount"), "0.53");
  EXPECT_EQ(store["Data"]["vendor"].intValue(), PayPeer::kVendor);
  EXPECT_GT(store["Data"]["orderDt"].intValue(), 1600000000);
  EXPECT_EQ(peer.order(store["Data"].stringFor("serialId"))->method, PayPeer::Method::Store);
}

TEST_F(PayPeerTest, AnOrderCreditsItsUserOnceInWholeCoins) {
  const std::string id = getJson(peer.port(), "/pay/getorderid?price=30&productid=hv300", "tok-bob")["Data"].stringFor("orderid");
  ASSERT_FALSE(id.empty());
  const std::string state = std::string(PayPeer::kOrderStatePath) + "?orderid=" + id;
  auto paidState = [&](const std::string& target, const std::string& token) {
    const fnd::Value reply = getJson(peer.port(), target, token);
    if (reply["Err"].intValue() != 0) return -reply["Data"]["Code"].intValue();
    EXPECT_EQ(reply["Data"].stringFor("orderid"), id);
    return reply["Data"]["paid"].intValue();
  };
  EXPECT_EQ(paidState(state, "tok-bob"), 0) << "not paid yet";
  EXPECT_TRUE(peer.payOrder(id));
  EXPECT_FALSE(peer.payOrder(id)) << "paid already";
  EXPECT_EQ(paidState(state, "tok-bob"), 1);
  EXPECT_EQ(paidState(state, "tok-ann"), -PayPeer::kErrNoProduct) << "another user's order is unknown";
  EXPECT_EQ(paidState(state, ""), -PayPeer::kErrNoUser);
  EXPECT_EQ(paidState(std::string(PayPeer::kOrderStatePath) + "?orderid=P999999", "tok-bob"), -PayPeer::kErrNoProduct);
  EXPECT_FALSE(peer.payOrder("P999999"));
  EXPECT_EQ(ledger, (std::map<std::string, int64_t>{{"bob", 300}}));
  EXPECT_TRUE(peer.order(id)->paid);

  const std::string serial =
      getJson(peer.port(), "/pay/getordidios?productid=com.quillon.coins60", "tok-bob")["Data"].stringFor("serialId");
  EXPECT_FALSE(peer.payOrder(serial)) << "a store order is paid by its receipt only";
}

TEST_F(PayPeerTest, TheProductPageLinksEachProductToEachPaymentWay) {
  const std::string page = get(peer.port(), PayPeer::kProductPagePath);
  for (const char* link : {"screen=182&code=0", "screen=182&code=1", "screen=185&code=com.quillon.coins60",
                           "price=0.53&kind=hv5", "price=6&kind=hv60"})
    EXPECT_NE(page.find(link), std::string::npos) << link;
}

TEST_F(PayPeerTest, StoreReceiptsConfirmTheirOwnOrderOnce) {
  const uint16_t store = portOf(peer.storeBaseUrl());
  const fnd::Value products = getJson(store, "/store/products?ids=com.quillon.coins60,none,com.quillon.coins5");
  ASSERT_EQ(products["products"].count(), 2u);
  EXPECT_EQ(products["products"][1].stringFor("price"), "0.53");

  const std::string serial =
      getJson(peer.port(), "/pay/getordidios?productid=com.quillon.coins60", "tok-ann")["Data"].stringFor("serialId");
  const fnd::Value bought = getJson(store, "/store/buy?product=com.quillon.coins60&user=" + serial);
  ASSERT_EQ(bought["state"].intValue(), 1);
  const std::string receipt = bought.stringFor("receipt");

  std::string forged = receipt;
  forged[forged.size() - 1] = forged.back() == '0' ? '1' : '0';
  EXPECT_EQ(peer.confirmReceipt(serial, forged, "ann"), PayPeer::Confirm::Refused);
  EXPECT_EQ(peer.confirmReceipt("S999999", receipt, "ann"), PayPeer::Confirm::Refused);
  EXPECT_EQ(peer.confirmReceipt(serial, receipt, "bob"), PayPeer::Confirm::WrongUser);
  EXPECT_TRUE(ledger.empty());
  EXPECT_EQ(peer.confirmReceipt(serial, receipt, "ann"), PayPeer::Confirm::Credited);
  EXPECT_EQ(peer.confirmReceipt(serial, receipt, "ann"), PayPeer::Confirm::Credited) << "a repeat is answered";
  EXPECT_EQ(ledger, (std::map<std::string, int64_t>{{"ann", 60}})) << "and credits nothing";
}

TEST_F(PayPeerTest, TheStoreAnswersByItsMode) {
  const uint16_t store = portOf(peer.storeBaseUrl());
  struct Case {
    PayPeer::StoreMode mode;
    int64_t state;
    int64_t code;
  };
  for (const Case& c : {Case{PayPeer::StoreMode::Cancel, 2, 2}, Case{PayPeer::StoreMode::Failure, 2, 0},
                        Case{PayPeer::StoreMode::Pending, 4, 0}, Case{PayPeer::StoreMode::Success, 1, 0}}) {
    peer.setStoreMode(c.mode);
    const fnd::Value answer = getJson(store, "/store/buy?product=com.quillon.coins300&user=S1");
    EXPECT_EQ(answer["state"].intValue(), c.state);
    EXPECT_EQ(answer["code"].intValue(), c.code);
    EXPECT_EQ(answer["receipt"].isString(), c.state == 1);
  }
  EXPECT_EQ(getJson(store, "/store/buy?product=none&user=S1")["state"].intValue(), 2);

  // A pending purchase is approved later and then has its receipt.
  peer.setStoreMode(PayPeer::StoreMode::Pending);
  const std::string id = getJson(store, "/store/buy?product=com.quillon.coins300&user=S1").stringFor("transaction");
  EXPECT_EQ(getJson(store, "/store/transaction?id=" + id)["state"].intValue(), 4);
  peer.approvePending();
  const fnd::Value approved = getJson(store, "/store/transaction?id=" + id);
  EXPECT_EQ(approved["state"].intValue(), 1);
  EXPECT_EQ(approved.stringFor("receipt").rfind(id + "|com.quillon.coins300|S1|", 0), 0u);
  EXPECT_EQ(getJson(store, "/store/transaction?id=T0")["state"].intValue(), 2);
}

}  // namespace PayPeer_test
}  // namespace quillon::peers
