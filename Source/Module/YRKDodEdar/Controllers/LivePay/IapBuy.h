#pragma once
// IapBuy: the in-app purchase of coins through the platform store, and its pending purchases.
//
// buyWithPid asks the store for the product, takes an order (a serial id) from the coin payment
// server ("/pay/getordidios?productid=<store product id>"), keeps a pending record (status 1)
// and adds the payment (its application user name the serial id) to the store's queue. When the
// store reports it paid, the record takes the receipt and the transaction identifier (status 2)
// and is written to the archive "kYRKIAPReceipt" of the documents folder; only then is the
// transaction finished in the store's queue, so a purchase whose record could not be kept
// comes again from the store. The confirmation, 3008/103 through the account module with the
// record's payDic, credits the coins; result 0 ends the record (99, removed). Records the
// servers have not confirmed stay in status 2 and are sent again, one a pass: on a 30-second
// timer and at every market connection, also after a restart.
//
// The buyer's password is never kept with a record: a confirmation takes the password of the
// logged-in user from the user management (its keychain) when the record is that user's, and
// otherwise waits until that user is logged in again.
//
// Outcomes for the caller (finishBlock: result text, error): "充值成功" when credited; errors of
// domain the operation's name and codes 300101 (no order: the reply's "获取订单信息失败%@:%@",
// or "获取订单信息失败,请稍后再试" without a serial id or reply, also for a product the store
// does not know or a failed product request), 300102 (the device may not buy), 308103 (not
// credited: the network error's description, or "服务器异常，充值澄光币失败%@:%@"), and the
// store's error of a failed payment.
//
// Main thread; the order request waits on a global queue.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DLError.h"
#include "Foundation/Object.h"
#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "SDK/StoreKit.h"

namespace yrk {

// One pending purchase.
struct YRKIapRequest {
  static constexpr int32_t kAdded = 1;
  static constexpr int32_t kPaid = 2;
  static constexpr int32_t kWrongPassword = 98;
  static constexpr int32_t kConfirmed = 99;

  int32_t status = kAdded;
  fnd::Value reqInfo = fnd::Value::dictionary();
  std::string userName;
  std::string iapTid;
  std::string iapReceipt;

  std::string pid() const { return reqInfo.stringFor("product_identifier"); }
  std::string serialId() const { return reqInfo.stringFor("serial_id"); }
  int64_t buyCount() const { return 1; }
  // reqInfo with "transaction_receipt" and "transaction_identifier".
  fnd::Value payDic() const;
  std::string description() const;
  fnd::Value archived() const;
  static YRKIapRequest fromArchive(const fnd::Value& v);
};

// The channel of the second logger that the purchase flow writes its steps to.
inline constexpr const char kIapBuyLogChannel[] = "IapBuyLog";

class IapBuy : public fnd::Object, public sdk::SKPaymentTransactionObserver {
  FND_CLASS(IapBuy)

 public:
  using FinishBlock = std::function<void(const std::string& result, const DLErrorPtr& error)>;
  static constexpr int64_t kErrNoOrder = 300101;
  static constexpr int64_t kErrCannotPay = 300102;
  static constexpr int64_t kErrNotCredited = 308103;
  static constexpr double kRetryInterval = 30;
  static constexpr char kArchiveName[] = "kYRKIAPReceipt";

  struct Options {
    // Where the pending purchases are kept (default: "kYRKIAPReceipt" in the documents folder).
    std::string archivePath;
    // The order request (default: the coin payment server).
    std::function<fnd::Value(const std::string& pathAndQuery)> fetchOrder;
    // The one-button alert (default: the shared alert).
    std::function<void(const std::string& title, const std::string& message)> alert;
  };

  static std::shared_ptr<IapBuy> create(Options options = {});
  static IapBuy& sharedIapBuy();
  static IapBuy& sharedInstance() { return sharedIapBuy(); }
  static std::shared_ptr<IapBuy> sharedPointer();
  // Tests put an object of their own in place (null: a new default one on next use).
  static void setShared(std::shared_ptr<IapBuy> buy);

  explicit IapBuy(Options options);
  ~IapBuy() override;

  void buyWithPid(const std::string& pid, FinishBlock finishBlock);
  void invokeFinishBlock(const std::string& result, const DLErrorPtr& error);
  void clearFinishBlock() { finishBlock_ = nullptr; }
  void startProcess();
  void endProcess();

  void paymentQueueUpdatedTransactions(const std::vector<sdk::SKPaymentTransaction>& transactions) override;

  const std::map<std::string, YRKIapRequest>& iapRecords() const { return iapRecords_; }
  bool processing() const { return processTimer_ != nullptr; }
  const std::string& archivePath() const { return options_.archivePath; }

 private:
  void start();
  void productsAnswered(const std::vector<sdk::SKProduct>& products, const std::string& error);
  void orderAnswered(const std::string& pid, const fnd::Value& reply);
  void completeTransaction(const sdk::SKPaymentTransaction& transaction);
  void confirmationAnswered(const std::string& serialId, const fnd::Value& reply, const DLErrorPtr& error);
  void processYRKRecharge();
  void retryAnswered(const std::string& serialId, const fnd::Value& reply, const DLErrorPtr& error);
  // Sends 3008/103 for the record; false when its buyer is not the logged-in user.
  bool sendConfirmation(const YRKIapRequest& record, std::function<void(const fnd::Value&, const DLErrorPtr&)> done);
  bool save() const;
  void load();
  std::weak_ptr<IapBuy> weakSelf();

  Options options_;
  FinishBlock finishBlock_;
  std::map<std::string, YRKIapRequest> iapRecords_;
  std::shared_ptr<fnd::Timer> processTimer_;
  std::shared_ptr<fnd::Object> connectObserver_;
  bool started_ = false;
  bool retryInFlight_ = false;
};

}  // namespace yrk
