#pragma once
// sdk::StoreKit: the platform store's kit as far as the coin purchase uses it: products, the
// payment queue, transactions and their receipts.
//
// The store is an outside application at a loopback address (setStoreServer):
//   products: "GET <server>/store/products?ids=<id>,<id>" -> {"products": [{"id", "title", "price"}]}
//   a payment: "GET <server>/store/buy?product=<id>&user=<application user name>" ->
//       {"state": 1, "transaction", "receipt"} paid, {"state": 2, "code"} failed (code 2: the
//       person cancelled), {"state": 4, "transaction"} waiting for approval (deferred)
//   a deferred one again: "GET <server>/store/transaction?id=<id>", answered the same way.
// A store that cannot be reached fails the payment (code 0) or the product request.
//
// The queue keeps every transaction that is paid but not finished, and every deferred one, in
// the file "StoreKitQueue.json" of its folder (setQueueFolder), so that they come again after a
// restart: adding an observer hands it the kept paid ones and asks the store about the deferred
// ones, as the platform's queue does. finishTransaction drops a transaction for good.
//
// Main thread: the callbacks run on the main queue; the transfers on a global queue.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sdk {

struct SKProduct {
  std::string productIdentifier;
  std::string localizedTitle;
  std::string price;  // yuan, as the store writes it
};

struct SKPayment {
  std::string productIdentifier;
  std::string applicationUsername;
  int quantity = 1;
};

enum class SKPaymentTransactionState { Purchasing = 0, Purchased = 1, Failed = 2, Restored = 3, Deferred = 4 };

// Error codes of a failed transaction.
inline constexpr int kSKErrorUnknown = 0;
inline constexpr int kSKErrorPaymentCancelled = 2;

struct SKPaymentTransaction {
  std::string transactionIdentifier;
  SKPayment payment;
  SKPaymentTransactionState transactionState = SKPaymentTransactionState::Purchasing;
  int errorCode = 0;
  std::string errorDescription;
  // The store's receipt of a paid transaction.
  std::string transactionReceipt;
};

class SKPaymentTransactionObserver {
 public:
  virtual ~SKPaymentTransactionObserver() = default;
  virtual void paymentQueueUpdatedTransactions(const std::vector<SKPaymentTransaction>& transactions) = 0;
};

class SKProductsRequest {
 public:
  // products: those the store knows, in its order; invalid: the identifiers it does not know;
  // error: empty, or why the request failed.
  using Callback = std::function<void(const std::vector<SKProduct>& products, const std::vector<std::string>& invalid,
                                      const std::string& error)>;
  static void start(const std::vector<std::string>& identifiers, Callback done);
};

class SKPaymentQueue {
 public:
  static SKPaymentQueue& defaultQueue();
  static void setStoreServer(const std::string& baseUrl);
  static std::string storeServer();
  // Whether this device may buy (a setting of the device; default true).
  static bool canMakePayments();
  static void setCanMakePayments(bool allowed);
  // Where the kept transactions live (empty: nowhere, they do not survive a restart).
  static void setQueueFolder(const std::string& folder);

  void addTransactionObserver(std::weak_ptr<SKPaymentTransactionObserver> observer);
  void removeTransactionObserver(const SKPaymentTransactionObserver* observer);
  void addPayment(const SKPayment& payment);
  void finishTransaction(const SKPaymentTransaction& transaction);
  // The transactions kept (paid and not finished, or deferred).
  std::vector<SKPaymentTransaction> transactions() const;
  // Asks the store about the deferred transactions again.
  void refreshDeferred();
  // Forgets what the process holds and reads the kept transactions again, as a new process
  // would (observers dropped).
  void reloadAfterRestart();

 private:
  SKPaymentQueue() = default;
  void report(const std::vector<SKPaymentTransaction>& transactions);
  void keep(const SKPaymentTransaction& transaction);
  void save() const;
  void load();

  mutable std::mutex mutex_;
  bool loaded_ = false;
  std::vector<SKPaymentTransaction> kept_;
  std::vector<std::weak_ptr<SKPaymentTransactionObserver>> observers_;
};

}  // namespace sdk
