// The store kit against the store application's fake: products, payments by the store's mode,
// and the queue that keeps paid and deferred transactions across a restart until finished.
#include "SDK/StoreKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/RunLoop.h"
#include "PayPeer.h"

namespace sdk {
namespace StoreKit_test {

using quillon::peers::PayPeer;

// The kit's answers arrive on the main queue, so the test has to run the main loop while it waits;
// a plain blocking wait would hold them up.
bool waitUntil(const std::function<bool()>& condition) { return fnd::RunLoop::main().runUntil(condition, 10); }

// Purchasing is left out because addPayment reports it before returning. Counting it would let buy
// return at once, without the store's answer.
struct Recorder : SKPaymentTransactionObserver {
  void paymentQueueUpdatedTransactions(const std::vector<SKPaymentTransaction>& transactions) override {
    for (const auto& t : transactions)
      if (t.transactionState != SKPaymentTransactionState::Purchasing) seen.push_back(t);
  }
  std::vector<SKPaymentTransaction> seen;
};

class StoreKitTest : public ::testing::Test {
 protected:
  // The queue is one object for the whole process, so each test gets its own empty folder. The
  // observer is added last, since setQueueFolder drops the observers.
  void SetUp() override {
    std::string pattern = fnd::fs::joinPath(std::getenv("QUILLON_HOME"), "storekit-XXXXXX");
    // mkdtemp writes the final name over the X's in the string itself, so pattern holds the real
    // path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    ASSERT_TRUE(store.start());
    SKPaymentQueue::setStoreServer(store.storeBaseUrl());
    SKPaymentQueue::setQueueFolder(folder);
    SKPaymentQueue::defaultQueue().addTransactionObserver(recorder);
  }
  // The folder setting is emptied before the directory is removed, so the shared queue, which
  // outlives the fixture, no longer points there.
  void TearDown() override {
    SKPaymentQueue::defaultQueue().removeTransactionObserver(recorder.get());
    SKPaymentQueue::setQueueFolder("");
    SKPaymentQueue::setStoreServer("");
    fnd::fs::remove(folder);
  }
  // Waits for one more entry than before and returns the newest. If none comes, the expectation
  // fails but the test goes on with an older or a default transaction.
  SKPaymentTransaction buy(const std::string& product) {
    const size_t before = recorder->seen.size();
    SKPaymentQueue::defaultQueue().addPayment({product, "S100001", 1});
    EXPECT_TRUE(waitUntil([&] { return recorder->seen.size() > before; }));
    return recorder->seen.empty() ? SKPaymentTransaction() : recorder->seen.back();
  }

  PayPeer store;
  std::string folder;
  // The queue holds observers only weakly; this member keeps the recorder alive for the test.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(StoreKitTest, AProductRequestSeparatesKnownAndUnknownIdentifiers) {
  bool answered = false;
  std::vector<SKProduct> products;
  std::vector<std::string> invalid;
  SKProductsRequest::start({"com.quillon.coins5", "com.quillon.none"},
                           [&](const std::vector<SKProduct>& p, const std::vector<std::string>& bad, const std::string&) {
                             products = p;
                             invalid = bad;
                             answered = true;
                           });
  ASSERT_TRUE(waitUntil([&] { return answered; }));
  // Two identifiers are asked for and the store knows one, so one product comes back and the other
  // lands in invalid. The price is compared as text, as the kit passes it on unparsed.
  ASSERT_EQ(products.size(), 1u);
  EXPECT_EQ(products[0].price, "0.53");
  EXPECT_EQ(invalid, std::vector<std::string>{"com.quillon.none"});
}

TEST_F(StoreKitTest, PaymentsEndAsTheStoreAnswers) {
  struct Case {
    PayPeer::StoreMode mode;
    SKPaymentTransactionState state;
    int errorCode;
    // The queue's size after this case, counted over all cases so far: nothing is finished in
    // between, so it runs 0, 0, 1, 2 and depends on the order of the rows.
    size_t kept;
  };
  const Case cases[] = {
      {PayPeer::StoreMode::Cancel, SKPaymentTransactionState::Failed, kSKErrorPaymentCancelled, 0},
      {PayPeer::StoreMode::Failure, SKPaymentTransactionState::Failed, kSKErrorUnknown, 0},
      {PayPeer::StoreMode::Success, SKPaymentTransactionState::Purchased, 0, 1},
      {PayPeer::StoreMode::Pending, SKPaymentTransactionState::Deferred, 0, 2},
  };
  for (const Case& c : cases) {
    store.setStoreMode(c.mode);
    const SKPaymentTransaction t = buy("com.quillon.coins60");
    EXPECT_EQ(t.transactionState, c.state);
    EXPECT_EQ(t.errorCode, c.errorCode);
    // The user name is copied from the payment, not from the answer, so it is there for failed
    // payments too.
    EXPECT_EQ(t.payment.applicationUsername, "S100001");
    EXPECT_EQ(t.transactionReceipt.empty(), c.state != SKPaymentTransactionState::Purchased);
    EXPECT_EQ(SKPaymentQueue::defaultQueue().transactions().size(), c.kept);
  }
}

TEST_F(StoreKitTest, UnfinishedTransactionsComeAgainAfterARestartUntilFinished) {
  const SKPaymentTransaction paid = buy("com.quillon.coins60");
  ASSERT_EQ(paid.transactionState, SKPaymentTransactionState::Purchased);
  store.setStoreMode(PayPeer::StoreMode::Pending);
  const SKPaymentTransaction waiting = buy("com.quillon.coins300");
  ASSERT_EQ(waiting.transactionState, SKPaymentTransactionState::Deferred);

  // A new process: the paid one is handed over at once, the deferred one asked about again
  // and, once approved, handed over paid.
  store.approvePending();
  // This also drops the fixture's recorder, so only the new one hears what follows.
  SKPaymentQueue::defaultQueue().reloadAfterRestart();
  auto again = std::make_shared<Recorder>();
  SKPaymentQueue::defaultQueue().addTransactionObserver(again);
  ASSERT_TRUE(waitUntil([&] { return again->seen.size() == 2; }));
  // The order is fixed: the paid one is handed over inside addTransactionObserver, the other only
  // after the store's answer has come through the run loop.
  EXPECT_EQ(again->seen[0].transactionIdentifier, paid.transactionIdentifier);
  EXPECT_EQ(again->seen[0].transactionReceipt, paid.transactionReceipt);
  EXPECT_EQ(again->seen[1].transactionIdentifier, waiting.transactionIdentifier);
  EXPECT_EQ(again->seen[1].transactionState, SKPaymentTransactionState::Purchased);
  EXPECT_FALSE(again->seen[1].transactionReceipt.empty());

  // finishTransaction reports nothing, so seen does not change while it is being walked.
  for (const auto& t : again->seen) SKPaymentQueue::defaultQueue().finishTransaction(t);
  // The second reload makes transactions() read the file again, which shows that finishing was
  // saved and not merely dropped from memory.
  SKPaymentQueue::defaultQueue().reloadAfterRestart();
  EXPECT_TRUE(SKPaymentQueue::defaultQueue().transactions().empty()) << "finished ones never come again";
}

TEST_F(StoreKitTest, AStoreOutOfReachFailsThePayment) {
  PayPeer gone;
  ASSERT_TRUE(gone.start());
  // The peer is started only to obtain a real loopback address; once it is stopped, nothing
  // answers there.
  const std::string address = gone.storeBaseUrl();
  gone.stop();
  SKPaymentQueue::setStoreServer(address);
  const SKPaymentTransaction t = buy("com.quillon.coins60");
  EXPECT_EQ(t.transactionState, SKPaymentTransactionState::Failed);
  EXPECT_FALSE(t.errorDescription.empty());
}

}  // namespace StoreKit_test
}  // namespace sdk
