#include "IapBuy.h"

#include <mutex>

#include "CMLogMessage.h"
#include "DLMsgCenterModuleBase.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "MRDCommonInterface3008Subtype.h"
#include "NSObject+Serialize.h"
#include "SMLog.h"
#include "UIControl+BlockActionInvoke.h"
#include "YRKAccountDataModule.h"
#include "YRKAppContext.h"
#include "YRKHpPayOrderResp.h"

namespace yrk {

namespace iap_buy_detail {

std::mutex& sharedMutex() {
  static auto* m = new std::mutex();
  return *m;
}

std::shared_ptr<IapBuy>& sharedSlot() {
  static auto* s = new std::shared_ptr<IapBuy>();
  return *s;
}

DLErrorPtr error(const char* domain, int64_t code, const std::string& description) {
  return DLError::make(domain, code, fnd::Value::dictionary({{kNSLocalizedDescriptionKey, description}}));
}

std::string setting(const char* key) { return YRKConfiguredSetting(key).stringValue(); }

}  // namespace iap_buy_detail

namespace ibd = iap_buy_detail;

fnd::Value YRKIapRequest::payDic() const {
  fnd::Value dic = reqInfo.isDictionary() ? reqInfo : fnd::Value::dictionary();
  dic.set("transaction_receipt", iapReceipt);
  dic.set("transaction_identifier", iapTid);
  return dic;
}

std::string YRKIapRequest::description() const {
  // The receipt is left out: the log needs the order, not the proof of payment.
  return "ReqInfo:" + fnd::json::write(reqInfo) + ",\n UserName:" + userName + ",\n IapIdf:" + iapTid +
         ",\n Status:" + std::to_string(status);
}

fnd::Value YRKIapRequest::archived() const {
  return fnd::Value::dictionary({{"status", static_cast<int64_t>(status)},
                                 {"reqInfo", reqInfo},
                                 {"userName", userName},
                                 {"iapTid", iapTid},
                                 {"iapReceipt", iapReceipt}});
}

YRKIapRequest YRKIapRequest::fromArchive(const fnd::Value& v) {
  YRKIapRequest r;
  r.status = static_cast<int32_t>(v["status"].intValue());
  r.reqInfo = v["reqInfo"].isDictionary() ? v["reqInfo"] : fnd::Value::dictionary();
  r.userName = v.stringFor("userName");
  r.iapTid = v.stringFor("iapTid");
  r.iapReceipt = v.stringFor("iapReceipt");
  return r;
}

std::shared_ptr<IapBuy> IapBuy::create(Options options) {
  auto buy = std::make_shared<IapBuy>(std::move(options));
  buy->start();
  return buy;
}

std::shared_ptr<IapBuy> IapBuy::sharedPointer() {
  std::lock_guard lock(ibd::sharedMutex());
  auto& slot = ibd::sharedSlot();
  if (!slot) slot = create();
  return slot;
}

IapBuy& IapBuy::sharedIapBuy() { return *sharedPointer(); }

void IapBuy::setShared(std::shared_ptr<IapBuy> buy) {
  std::lock_guard lock(ibd::sharedMutex());
  ibd::sharedSlot() = std::move(buy);
}

IapBuy::IapBuy(Options options) : options_(std::move(options)) {
  if (options_.archivePath.empty())
    options_.archivePath = NSObject_Serialize::archiveFilePath(kArchiveName, SearchPathDirectory::Documents);
  if (!options_.fetchOrder) options_.fetchOrder = [](const std::string& path) { return YRKHpPayOrders::fetchPayOrder(path); };
  if (!options_.alert)
    options_.alert = [](const std::string& title, const std::string& message) {
      UIAlertView_Util::showAlertWithTitle(title, message);
    };
}

IapBuy::~IapBuy() {
  if (processTimer_) processTimer_->invalidate();
  if (connectObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(connectObserver_);
  sdk::SKPaymentQueue::defaultQueue().removeTransactionObserver(this);
}

std::weak_ptr<IapBuy> IapBuy::weakSelf() { return std::static_pointer_cast<IapBuy>(shared_from_this()); }

void IapBuy::start() {
  if (started_) return;
  started_ = true;
  load();
  std::weak_ptr<IapBuy> weak = weakSelf();
  connectObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kDLDataManagementDidConnectToMarketServer, nullptr, [weak](const fnd::Notification&) {
        fnd::DispatchQueue::mainQueue().async([weak] {
          if (auto self = weak.lock()) self->startProcess();
        });
      });
  sdk::SKPaymentQueue::defaultQueue().addTransactionObserver(
      std::static_pointer_cast<sdk::SKPaymentTransactionObserver>(std::static_pointer_cast<IapBuy>(shared_from_this())));
}

void IapBuy::load() {
  iapRecords_.clear();
  const auto text = fnd::fs::readText(options_.archivePath);
  const fnd::Value archive = text ? fnd::json::parse(*text) : fnd::Value();
  if (!archive.isDictionary()) return;
  for (const auto& [key, value] : archive.entries()) {
    YRKIapRequest record = YRKIapRequest::fromArchive(value);
    if (!record.serialId().empty()) iapRecords_[key.stringValue()] = std::move(record);
  }
}

bool IapBuy::save() const {
  fnd::Value archive = fnd::Value::dictionary();
  for (const auto& [serial, record] : iapRecords_) archive.set(serial, record.archived());
  fnd::fs::createDirectories(fnd::fs::parentPath(options_.archivePath));
  const bool kept = fnd::fs::writeAtomically(options_.archivePath, fnd::json::write(archive));
  if (!kept) CMLOG(CMLogLevelError, "IapBuy: the pending purchases could not be written");
  return kept;
}

void IapBuy::invokeFinishBlock(const std::string& result, const DLErrorPtr& error) {
  if (finishBlock_) finishBlock_(result, error);
}

void IapBuy::buyWithPid(const std::string& pid, FinishBlock finishBlock) {
  if (!sdk::SKPaymentQueue::canMakePayments()) {
    if (finishBlock)
      finishBlock("", ibd::error("buyWithPid:finishBlock:", kErrCannotPay,
                                 "You can‘t purchase in app store（不允许应用程序内购买）"));
    return;
  }
  finishBlock_ = std::move(finishBlock);
  std::weak_ptr<IapBuy> weak = weakSelf();
  sdk::SKProductsRequest::start({pid}, [weak](const std::vector<sdk::SKProduct>& products,
                                              const std::vector<std::string>&, const std::string& error) {
    if (auto self = weak.lock()) self->productsAnswered(products, error);
  });
}

void IapBuy::productsAnswered(const std::vector<sdk::SKProduct>& products, const std::string& error) {
  if (!error.empty()) {
    // The caller hears it too: its waiting indicator would otherwise run to its time-out.
    options_.alert("Alert", error);
    invokeFinishBlock("", ibd::error("request:didFailWithError:", kErrNoOrder, error));
    return;
  }
  if (products.empty()) {
    invokeFinishBlock("", ibd::error("productsRequest:didReceiveResponse:", kErrNoOrder, "获取订单信息失败,请稍后再试"));
    return;
  }
  const std::string pid = products.front().productIdentifier;
  std::weak_ptr<IapBuy> weak = weakSelf();
  auto fetch = options_.fetchOrder;
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, pid, fetch] {
    fnd::Value reply = fetch(std::string(YRKHpPayOrders::kStoreOrderPath) + "?productid=" + pid);
    fnd::DispatchQueue::mainQueue().async([weak, pid, reply] {
      if (auto self = weak.lock()) self->orderAnswered(pid, reply);
    });
  });
}

void IapBuy::orderAnswered(const std::string& pid, const fnd::Value& reply) {
  const char* domain = "productsRequest:didReceiveResponse:";
  const YRKHpPayOrderResp order(reply);
  if (order.ws_err() != 0) {
    invokeFinishBlock("", ibd::error(domain, kErrNoOrder,
                                     "获取订单信息失败" + std::to_string(order.err_Code) + ":" + order.err_Desc));
    return;
  }
  if (order.iSerialId.empty()) {
    invokeFinishBlock("", ibd::error(domain, kErrNoOrder, "获取订单信息失败,请稍后再试"));
    return;
  }
  YRKIapRequest record;
  record.reqInfo = fnd::Value::dictionary({{"pay_src", order.PaySource},
                                           {"product_identifier", pid},
                                           {"amount", YRKHpPayOrders::fenOfYuan(order.iAmount)},
                                           {"order_date", order.iOrderDt},
                                           {"serial_id", order.iSerialId},
                                           {"vendor", order.iVender},
                                           {"out_partner", ibd::setting("IapServiceEmail")}});
  record.userName = DLUserManagement::sharedDLUserManagement().userName();
  record.status = YRKIapRequest::kAdded;
  iapRecords_[order.iSerialId] = record;
  save();
  SMLOG(kIapBuyLogChannel, "IapBuy addPayment：%@", fnd::Value(record.description()));
  sdk::SKPaymentQueue::defaultQueue().addPayment({pid, order.iSerialId, 1});
}

void IapBuy::paymentQueueUpdatedTransactions(const std::vector<sdk::SKPaymentTransaction>& transactions) {
  for (const sdk::SKPaymentTransaction& t : transactions) {
    const std::string serial = t.payment.applicationUsername;
    SMLOG(kIapBuyLogChannel, "IapBuy updatedTransaction,State:%@,SerId:%@",
          fnd::Value(static_cast<int64_t>(t.transactionState)), fnd::Value(serial));
    switch (t.transactionState) {
      case sdk::SKPaymentTransactionState::Failed:
        iapRecords_.erase(serial);
        save();
        invokeFinishBlock("", ibd::error("paymentQueue:updatedTransactions:", t.errorCode, t.errorDescription));
        sdk::SKPaymentQueue::defaultQueue().finishTransaction(t);
        break;
      case sdk::SKPaymentTransactionState::Purchased:
        completeTransaction(t);
        break;
      default:
        break;
    }
  }
}

void IapBuy::completeTransaction(const sdk::SKPaymentTransaction& transaction) {
  const std::string serial = transaction.payment.applicationUsername;
  if (serial.empty()) {
    // Nothing names the order: the store keeps the transaction, nothing is finished unkept.
    CMLOG(CMLogLevelWarn, "IapBuy: a paid transaction without an order is left with the store");
    return;
  }
  endProcess();
  auto it = iapRecords_.find(serial);
  if (it == iapRecords_.end()) {
    // The archive lost the order: keep what the transaction says, for the logged-in user.
    YRKIapRequest record;
    record.reqInfo = fnd::Value::dictionary({{"product_identifier", transaction.payment.productIdentifier},
                                             {"serial_id", serial},
                                             {"out_partner", ibd::setting("IapServiceEmail")}});
    record.userName = DLUserManagement::sharedDLUserManagement().userName();
    it = iapRecords_.emplace(serial, std::move(record)).first;
  }
  it->second.iapReceipt = transaction.transactionReceipt;
  it->second.iapTid = transaction.transactionIdentifier;
  it->second.status = YRKIapRequest::kPaid;
  if (!save()) {
    // Not finished: the store hands the transaction over again.
    startProcess();
    return;
  }
  sdk::SKPaymentQueue::defaultQueue().finishTransaction(transaction);
  SMLOG(kIapBuyLogChannel, "IapBuy DoYrkRecharge:%@", fnd::Value(it->second.description()));
  std::weak_ptr<IapBuy> weak = weakSelf();
  const bool sent = sendConfirmation(it->second, [weak, serial](const fnd::Value& reply, const DLErrorPtr& error) {
    if (auto self = weak.lock()) self->confirmationAnswered(serial, reply, error);
  });
  if (!sent) {
    invokeFinishBlock("", ibd::error("completeTransaction:", kErrNotCredited, "充值尚未到账，请登录购买的账户"));
    startProcess();
  }
}

bool IapBuy::sendConfirmation(const YRKIapRequest& record,
                              std::function<void(const fnd::Value&, const DLErrorPtr&)> done) {
  auto& user = DLUserManagement::sharedDLUserManagement();
  if (!user.isLogin() || user.userName() != record.userName) return false;
  YRKAccountDataModule::sharedYRKAccountDataModule().doVaildApplePayWithParam(
      record.payDic(), record.userName, user.userPwd(), [done](const fnd::Value& reply, const DLErrorPtr& error) {
        fnd::DispatchQueue::mainQueue().async([done, reply, error] { done(reply, error); });
      });
  return true;
}

void IapBuy::confirmationAnswered(const std::string& serial, const fnd::Value& reply, const DLErrorPtr& error) {
  const char* domain = "doVaildApplePayWithParam:userName:userPwd:block:";
  auto answer = reply.objectAs<MRDCommonInterface3008Subtype103>();
  auto it = iapRecords_.find(serial);
  if (error || !answer) {
    const std::string why = error ? error->localizedDescription() : "网络异常，充值失败";
    SMLOG(kIapBuyLogChannel, "----网络异常，充值失败:%@", fnd::Value(why));
    invokeFinishBlock("", ibd::error(domain, kErrNotCredited, why));
  } else if (answer->result() != 0) {
    SMLOG(kIapBuyLogChannel, "-----服务器异常，充值失败:%@",
          fnd::Value(it == iapRecords_.end() ? std::string() : it->second.description()));
    invokeFinishBlock("", ibd::error(domain, kErrNotCredited,
                                     "服务器异常，充值澄光币失败" + std::to_string(answer->result()) + ":" + answer->msg()));
  } else {
    if (it != iapRecords_.end()) {
      it->second.status = YRKIapRequest::kConfirmed;
      SMLOG(kIapBuyLogChannel, "IapBuy FinishRecharge:%@", fnd::Value(it->second.description()));
      iapRecords_.erase(it);
      save();
    }
    invokeFinishBlock("充值成功", nullptr);
    finishBlock_ = nullptr;
  }
  startProcess();
}

void IapBuy::startProcess() {
  if (processTimer_) return;
  std::weak_ptr<IapBuy> weak = weakSelf();
  processTimer_ = fnd::Timer::scheduledTimer(kRetryInterval, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->processYRKRecharge();
  });
  processYRKRecharge();
}

void IapBuy::endProcess() {
  if (processTimer_) processTimer_->invalidate();
  processTimer_ = nullptr;
}

void IapBuy::processYRKRecharge() {
  if (retryInFlight_) return;  // one confirmation a pass, never two of one record at once
  for (const auto& [serial, record] : iapRecords_) {
    SMLOG(kIapBuyLogChannel, "IapBuy RechargeAgain:%@", fnd::Value(record.description()));
    if (record.status != YRKIapRequest::kPaid) continue;
    std::weak_ptr<IapBuy> weak = weakSelf();
    const std::string key = serial;
    const bool sent = sendConfirmation(record, [weak, key](const fnd::Value& reply, const DLErrorPtr& error) {
      if (auto self = weak.lock()) self->retryAnswered(key, reply, error);
    });
    if (!sent) continue;  // another user's purchase waits for that user
    retryInFlight_ = true;
    return;
  }
}

void IapBuy::retryAnswered(const std::string& serial, const fnd::Value& reply, const DLErrorPtr& error) {
  retryInFlight_ = false;
  auto answer = reply.objectAs<MRDCommonInterface3008Subtype103>();
  auto it = iapRecords_.find(serial);
  if (it == iapRecords_.end()) return;
  if (error || !answer) {
    SMLOG(kIapBuyLogChannel, "---网络异常，充值失败:%@%@", fnd::Value(error ? error->localizedDescription() : std::string()),
          fnd::Value(it->second.description()));
    return;
  }
  const int64_t result = answer->result();
  if (result == 2) {
    SMLOG(kIapBuyLogChannel, "----服务器异常，充值失败:%@", fnd::Value(it->second.description()));
    return;
  }
  if (result == 1) {
    it->second.status = YRKIapRequest::kWrongPassword;
    SMLOG(kIapBuyLogChannel, "----充值失败，密码出错:%@", fnd::Value(it->second.description()));
    iapRecords_.erase(it);
    save();
    options_.alert("提示", "充值加币失败，请联系客服" + ibd::setting("ServiceTelephone"));
  } else if (result == 0) {
    it->second.status = YRKIapRequest::kConfirmed;
    SMLOG(kIapBuyLogChannel, "IapBuy RechargeAgainSuccess:%@", fnd::Value(it->second.description()));
    iapRecords_.erase(it);
    save();
  } else {
    return;
  }
  if (!iapRecords_.empty()) processYRKRecharge();
}

}  // namespace yrk
