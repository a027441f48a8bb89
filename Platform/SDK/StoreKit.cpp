/*
 * Turns the store's JSON answers into transactions and keeps the paid and deferred ones on file
 * until they are finished. A purchase runs from addPayment through kitGet and fromAnswer to keep,
 * which saves it, and then to report, which tells the observers. mutex_ guards the queue's list
 * and observers, the settings mutex the address, folder and canPay; load and save take the second
 * while the first is held, so the opposite order could deadlock. Observers are called with neither
 * lock held and may call back into the queue.
 */
#include "SDK/StoreKit.h"

#include <algorithm>

#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/Value.h"
#include "SDK/KitTransport.h"

namespace sdk {

namespace StoreKit_detail {

struct Settings {
  std::mutex mutex;
  std::string server;
  std::string folder;
  bool canPay = true;
};

// Created on first use and not deleted, so the mutex still exists for a transfer callback that
// runs while the process exits.
Settings& settings() {
  static auto* s = new Settings();
  return *s;
}

std::string server() {
  std::lock_guard lock(settings().mutex);
  return settings().server;
}

// Empty when no folder is set; load and save take that as the sign to leave the disk alone.
std::string queueFile() {
  std::lock_guard lock(settings().mutex);
  return settings().folder.empty() ? std::string() : fnd::fs::joinPath(settings().folder, "StoreKitQueue.json");
}

// The state goes to the file as its enum number, so renumbering SKPaymentTransactionState would
// misread queues already saved. Quantity and the error fields are not written and come back with
// their defaults.
fnd::Value toValue(const SKPaymentTransaction& t) {
  return fnd::Value::dictionary({{"id", t.transactionIdentifier},
                                 {"product", t.payment.productIdentifier},
                                 {"user", t.payment.applicationUsername},
                                 {"state", static_cast<int64_t>(t.transactionState)},
                                 {"receipt", t.transactionReceipt}});
}

SKPaymentTransaction fromValue(const fnd::Value& v) {
  SKPaymentTransaction t;
  t.transactionIdentifier = v.stringFor("id");
  t.payment.productIdentifier = v.stringFor("product");
  t.payment.applicationUsername = v.stringFor("user");
  t.transactionState = static_cast<SKPaymentTransactionState>(v["state"].intValue());
  t.transactionReceipt = v.stringFor("receipt");
  return t;
}

// A transaction from the store's answer (status 0 or a broken answer: failed).
SKPaymentTransaction fromAnswer(const KitAnswer& answer, const SKPayment& payment) {
  SKPaymentTransaction t;
  t.payment = payment;
  const fnd::Value reply = answer.status == 200 ? fnd::json::parse(answer.body) : fnd::Value();
  // Any status but 200 leaves reply empty, so no state matches and the last branch makes the
  // transaction Failed.
  const int64_t state = reply["state"].intValue();
  t.transactionIdentifier = reply.stringFor("transaction");
  // Paid needs an identifier and a receipt as well as state 1: {"state": 1, "transaction": "t1"}
  // without a receipt ends as Failed. Without the identifier the queue could neither replace nor
  // finish the entry.
  if (state == 1 && !t.transactionIdentifier.empty() && reply["receipt"].isString()) {
    t.transactionState = SKPaymentTransactionState::Purchased;
    t.transactionReceipt = reply.stringFor("receipt");
  } else if (state == 4 && !t.transactionIdentifier.empty()) {
    t.transactionState = SKPaymentTransactionState::Deferred;
  } else {
    t.transactionState = SKPaymentTransactionState::Failed;
    // Only the cancel code passes through; any other becomes kSKErrorUnknown. {"state": 2, "code":
    // 2} gives the cancelled text, {"state": 2, "code": 7} gives code 0 and the general failure
    // text.
    t.errorCode = reply["code"].intValue() == kSKErrorPaymentCancelled ? kSKErrorPaymentCancelled : kSKErrorUnknown;
    t.errorDescription = t.errorCode == kSKErrorPaymentCancelled ? "用户取消购买"
                         : answer.status == 0                     ? "无法连接到应用商店"
                                                                  : "应用商店购买失败";
  }
  return t;
}

}  // namespace StoreKit_detail

namespace SKD = StoreKit_detail;

void SKProductsRequest::start(const std::vector<std::string>& identifiers, Callback done) {
  const std::string server = SKD::server();
  std::string ids;
  for (const std::string& id : identifiers) ids += (ids.empty() ? "" : ",") + id;
  // The server is captured so that the answer is judged by the address in force when the request
  // began, even if setStoreServer changes it meanwhile.
  kitGet(server + "/store/products?ids=" + kitEscape(ids), [identifiers, done, server](const KitAnswer& answer) {
    if (!done) return;
    const fnd::Value reply = answer.status == 200 ? fnd::json::parse(answer.body) : fnd::Value();
    if (server.empty() || !reply["products"].isArray()) {
      done({}, identifiers, "无法连接到应用商店");
      return;
    }
    std::vector<SKProduct> products;
    std::vector<std::string> invalid;
    for (const fnd::Value& p : reply["products"].items())
      products.push_back({p.stringFor("id"), p.stringFor("title"), p.stringFor("price")});
    // Unknown identifiers are found by comparison, not taken from the store. Asking for a, b, b
    // from a store that returns only a gives invalid = b, b: order and duplicates are kept.
    for (const std::string& id : identifiers)
      if (std::none_of(products.begin(), products.end(), [&](const SKProduct& p) { return p.productIdentifier == id; }))
        invalid.push_back(id);
    done(products, invalid, "");
  });
}

SKPaymentQueue& SKPaymentQueue::defaultQueue() {
  static auto* queue = new SKPaymentQueue();
  return *queue;
}

void SKPaymentQueue::setStoreServer(const std::string& baseUrl) {
  std::lock_guard lock(SKD::settings().mutex);
  SKD::settings().server = baseUrl;
}

std::string SKPaymentQueue::storeServer() { return SKD::server(); }

bool SKPaymentQueue::canMakePayments() {
  std::lock_guard lock(SKD::settings().mutex);
  return SKD::settings().canPay;
}

void SKPaymentQueue::setCanMakePayments(bool allowed) {
  std::lock_guard lock(SKD::settings().mutex);
  SKD::settings().canPay = allowed;
}

// The inner block releases the settings mutex before reloadAfterRestart takes mutex_, which keeps
// the lock order. Observers are dropped on the way, so set the folder first and add observers
// afterwards.
void SKPaymentQueue::setQueueFolder(const std::string& folder) {
  {
    std::lock_guard lock(SKD::settings().mutex);
    SKD::settings().folder = folder;
  }
  defaultQueue().reloadAfterRestart();
}

// Reads the file lazily; the caller holds mutex_. loaded_ is set before reading, so a missing or
// malformed file counts as an empty queue and is not tried again until reloadAfterRestart.
void SKPaymentQueue::load() {
  if (loaded_) return;
  loaded_ = true;
  kept_.clear();
  const std::string file = SKD::queueFile();
  const auto text = file.empty() ? std::nullopt : fnd::fs::readText(file);
  if (!text) return;
  const fnd::Value list = fnd::json::parse(*text);
  if (!list.isArray()) return;
  for (const fnd::Value& v : list.items()) {
    SKPaymentTransaction t = SKD::fromValue(v);
    // An entry without an identifier is skipped, since finishTransaction could never match it and
    // it would stay for good.
    if (!t.transactionIdentifier.empty()) kept_.push_back(std::move(t));
  }
}

// Rewrites the whole list; the caller holds mutex_ and has called load, otherwise entries still on
// file would be overwritten.
void SKPaymentQueue::save() const {
  const std::string file = SKD::queueFile();
  if (file.empty()) return;
  fnd::Value list = fnd::Value::array();
  for (const SKPaymentTransaction& t : kept_) list.append(SKD::toValue(t));
  fnd::fs::writeAtomically(file, fnd::json::write(list));
}

void SKPaymentQueue::keep(const SKPaymentTransaction& transaction) {
  std::lock_guard lock(mutex_);
  load();
  // One entry per identifier: when a deferred t1 is later paid, the paid version takes its place
  // instead of standing beside it.
  auto it = std::find_if(kept_.begin(), kept_.end(), [&](const SKPaymentTransaction& t) {
    return t.transactionIdentifier == transaction.transactionIdentifier;
  });
  if (it != kept_.end()) *it = transaction;
  else kept_.push_back(transaction);
  save();
}

void SKPaymentQueue::addTransactionObserver(std::weak_ptr<SKPaymentTransactionObserver> observer) {
  std::vector<SKPaymentTransaction> paid;
  {
    std::lock_guard lock(mutex_);
    load();
    observers_.push_back(observer);
    for (const SKPaymentTransaction& t : kept_)
      if (t.transactionState == SKPaymentTransactionState::Purchased) paid.push_back(t);
  }
  // Only the new observer gets the kept paid ones, and outside the lock: it may call
  // finishTransaction at once, which locks the non-recursive mutex_ again.
  if (!paid.empty())
    if (auto o = observer.lock()) o->paymentQueueUpdatedTransactions(paid);
  refreshDeferred();
}

// Expired observers are swept out too. This also covers an observer that removes itself from its
// destructor, when its weak pointer can no longer be locked.
void SKPaymentQueue::removeTransactionObserver(const SKPaymentTransactionObserver* observer) {
  std::lock_guard lock(mutex_);
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [&](const std::weak_ptr<SKPaymentTransactionObserver>& o) {
                                    auto held = o.lock();
                                    return !held || held.get() == observer;
                                  }),
                   observers_.end());
}

// The strong pointers keep each observer alive through the calls. One that is removed during the
// round still hears this report.
void SKPaymentQueue::report(const std::vector<SKPaymentTransaction>& transactions) {
  std::vector<std::shared_ptr<SKPaymentTransactionObserver>> targets;
  {
    std::lock_guard lock(mutex_);
    for (const auto& o : observers_)
      if (auto held = o.lock()) targets.push_back(std::move(held));
  }
  for (const auto& target : targets) target->paymentQueueUpdatedTransactions(transactions);
}

void SKPaymentQueue::addPayment(const SKPayment& payment) {
  SKPaymentTransaction purchasing;
  purchasing.payment = payment;
  // Observers hear Purchasing before the request is sent; this transaction has no identifier yet
  // and is not kept.
  report({purchasing});
  const std::string address = SKD::server() + "/store/buy?product=" + kitEscape(payment.productIdentifier) +
                              "&user=" + kitEscape(payment.applicationUsername);
  kitGet(address, [this, payment](const KitAnswer& answer) {
    const SKPaymentTransaction t = SKD::fromAnswer(answer, payment);
    // Keep comes before report. An observer may finish the transaction inside the report; in the
    // other order that would find nothing, and the later keep would bring the transaction back
    // after every restart.
    if (t.transactionState != SKPaymentTransactionState::Failed) keep(t);
    report({t});
  });
}

void SKPaymentQueue::finishTransaction(const SKPaymentTransaction& transaction) {
  std::lock_guard lock(mutex_);
  load();
  const size_t before = kept_.size();
  kept_.erase(std::remove_if(kept_.begin(), kept_.end(),
                             [&](const SKPaymentTransaction& t) {
                               // An empty identifier, as a failed transaction may have, matches
                               // nothing; the size check then spares the write.
                               return !transaction.transactionIdentifier.empty() &&
                                      t.transactionIdentifier == transaction.transactionIdentifier;
                             }),
              kept_.end());
  if (kept_.size() != before) save();
}

std::vector<SKPaymentTransaction> SKPaymentQueue::transactions() const {
  std::lock_guard lock(mutex_);
  const_cast<SKPaymentQueue*>(this)->load();
  return kept_;
}

void SKPaymentQueue::refreshDeferred() {
  std::vector<SKPaymentTransaction> deferred;
  {
    std::lock_guard lock(mutex_);
    load();
    for (const SKPaymentTransaction& t : kept_)
      if (t.transactionState == SKPaymentTransactionState::Deferred) deferred.push_back(t);
  }
  const std::string server = SKD::server();
  if (server.empty()) return;
  for (const SKPaymentTransaction& waiting : deferred) {
    kitGet(server + "/store/transaction?id=" + kitEscape(waiting.transactionIdentifier),
           [this, waiting](const KitAnswer& answer) {
             if (answer.status != 200) return;  // asked again later
             SKPaymentTransaction t = SKD::fromAnswer(answer, waiting.payment);
             if (t.transactionState == SKPaymentTransactionState::Deferred) return;
             // The known identifier is put back, so that keep replaces the waiting entry and
             // observers can match the result even when the answer names no transaction.
             t.transactionIdentifier = waiting.transactionIdentifier;
             if (t.transactionState == SKPaymentTransactionState::Purchased) keep(t);
             else finishTransaction(waiting);
             report({t});
           });
  }
}

// The file is not read here: clearing loaded_ makes the next call that needs the list read it.
void SKPaymentQueue::reloadAfterRestart() {
  std::lock_guard lock(mutex_);
  observers_.clear();
  loaded_ = false;
  kept_.clear();
}

}  // namespace sdk
