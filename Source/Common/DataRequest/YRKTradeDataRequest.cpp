#include "YRKTradeDataRequest.h"

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include "CMLogMessage.h"
#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "DLDataManagement.h"
#include "DLMsgCenter.h"
#include "Foundation/Bundle.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Uuid.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "NSDictionary+DLMessageCenter.h"
#include "TRDLoginReplies.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

using namespace NSDictionary_DLMessageCenter;

namespace yrk_trade_data_request {

// The function lists of "Config/TradeWhiteList.json", read once.
struct FunctionLists {
  std::vector<int64_t> white;
  std::vector<int64_t> black;
};

const FunctionLists& functionLists() {
  static const FunctionLists lists = [] {
    FunctionLists out;
    fnd::Value config;
    if (auto path = fnd::Bundle::main().pathForResource("TradeWhiteList", "json"))
      config = JSONFormatFunc::jsonObjectFromFilePath(*path);
    for (const fnd::Value& v : config["TradeWhiteList"].items()) out.white.push_back(v.intValue());
    for (const fnd::Value& v : config["TradeBlackList"].items()) out.black.push_back(v.intValue());
    return out;
  }();
  return lists;
}

bool listed(const std::vector<int64_t>& list, int function) {
  return std::find(list.begin(), list.end(), function) != list.end();
}

void onMain(std::function<void()> block) { fnd::DispatchQueue::mainQueue().async(std::move(block)); }

}  // namespace yrk_trade_data_request

using namespace yrk_trade_data_request;

YRKTradeDataRequest::YRKTradeDataRequest() { setObjectTag(fnd::uuidString()); }

YRKTradeDataRequest::~YRKTradeDataRequest() {
  if (!observing_) return;
  CMNetLayerNotificationCenter::defaultCenter().removeObserverNameObject(this, objectTag());
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
}

void YRKTradeDataRequest::startObserving() {
  auto self = std::dynamic_pointer_cast<YRKTradeDataRequest>(weak_from_this().lock());
  if (!self) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (observing_) return;
    observing_ = true;
  }
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      self, CMNotificationCenter::selector(&YRKTradeDataRequest::vcMsgCenterProcess), objectTag());
  std::weak_ptr<YRKTradeDataRequest> weak = self;
  fnd::NotificationCenter::defaultCenter().addObserver(self, connectionNotification(), nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         if (auto sender = weak.lock()) sender->handleConnectToTradeServer();
                                                       });
}

std::string YRKTradeDataRequest::dataSource() const { return kDataSourceTrade; }

std::string YRKTradeDataRequest::connectionNotification() const { return kDLDataManagementDidConnectToTradeServer; }

YRKTradeDataManagement& YRKTradeDataRequest::tradeDataManagement() const {
  return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement();
}

bool YRKTradeDataRequest::isLoggedIn() const {
  auto& manager = tradeDataManagement();
  auto info = manager.tradeLoginInfo();
  return manager.loginStatus() == 2 && info && !info->guid().empty();
}

bool YRKTradeDataRequest::isWhiteRequest(int function) { return listed(functionLists().white, function); }

bool YRKTradeDataRequest::isBlackRequest(int function) { return listed(functionLists().black, function); }

void YRKTradeDataRequest::fail(const YRKRequestFailure& failure, const YRKRequestCompletion& completion,
                               const fnd::Value& msg, const char* text) {
  fnd::Value record = msg.copy();
  fnd::Value rsp = record[kMsgRspData].isDictionary() ? record[kMsgRspData].copy() : fnd::Value::dictionary();
  rsp.set(kRspErrorMsg, text);
  record.set(kMsgRspData, rsp);
  const std::string message = text;
  onMain([completion, failure, record, message] {
    if (completion) completion(record);
    if (failure) failure(fnd::Value(message));
  });
}

void YRKTradeDataRequest::sendTradeRequest(const fnd::Value& request, YRKRequestCompletion completion,
                                           YRKRequestSuccess success, YRKRequestFailure failure) {
  if (request.isNil()) return;
  startObserving();
  const std::string funcId = fnd::uuidString();
  fnd::Value msg = encapMsgWithComponentID("", objectTag(), funcId, dataSource(), request, fnd::Value::dictionary());

  if (request["PackageType"].intValue() == 12 &&
      !isBlackRequest(static_cast<int>(request["kReqProID"].intValue())) && !isLoggedIn()) {
    CMLOG(CMLogLevelWarn, "交易未登录, 不发送请求%@", request["kReqProID"]);
    fail(failure, completion, msg, kNotLoggedInMsg);
    return;
  }

  saveCompletion(std::move(completion), std::move(success), std::move(failure), funcId);
  fnd::Value displaced;
  bool hold = false;
  if (request[kReqDelayRequest].boolValue() && !tradeDataManagement().isConnectedTradeServer()) {
    CMLOG(CMLogLevelInfo, "把白名单请求放入缓存中等待连上委托时再次发送");
    std::lock_guard<std::mutex> lock(mutex_);
    if (reqMsgQueue_.count() > 0) displaced = reqMsgQueue_.copy();
    reqMsgQueue_ = fnd::Value::array({msg});
    hold = true;
  }
  for (const fnd::Value& old : displaced.items()) {
    std::shared_ptr<YRKTradeDataRequestItem> item;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = callBacks_.find(msgCenterFuncId(old));
      if (it == callBacks_.end()) continue;
      item = std::move(it->second);
      callBacks_.erase(it);
    }
    fail(item->failure(), item->completion(), old, kDisplacedMsg);
  }
  if (!hold) postMsgDicToMsgCenter(msg);
}

void YRKTradeDataRequest::postMsgDicToMsgCenter(const fnd::Value& msg) {
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([msg] {
    CMNotificationCenter::defaultCenter().postNotificationName(kMsgCenterNotify, nullptr, msg);
  });
}

void YRKTradeDataRequest::saveCompletion(YRKRequestCompletion completion, YRKRequestSuccess success,
                                         YRKRequestFailure failure, const std::string& funcId) {
  auto item = std::make_shared<YRKTradeDataRequestItem>();
  item->setCompletion(std::move(completion));
  item->setSuccess(std::move(success));
  item->setFailure(std::move(failure));
  std::lock_guard<std::mutex> lock(mutex_);
  callBacks_[funcId] = std::move(item);
}

void YRKTradeDataRequest::handleConnectToTradeServer() {
  fnd::Value waiting;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (reqMsgQueue_.count() == 0 || bProccess_) return;
    bProccess_ = true;
    waiting = reqMsgQueue_.copy();
    reqMsgQueue_ = fnd::Value::array();
  }
  for (const fnd::Value& msg : waiting.items()) postMsgDicToMsgCenter(msg);
  std::lock_guard<std::mutex> lock(mutex_);
  bProccess_ = false;
}

fnd::Value YRKTradeDataRequest::reqMsgQueue() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return reqMsgQueue_.copy();
}

size_t YRKTradeDataRequest::callBackCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return callBacks_.size();
}

bool YRKTradeDataRequest::isRspDataWWith10000ErrorMessage(const std::string& text) {
  if (text.empty()) return false;
  if (text.find("10000") == std::string::npos && text.find("20000") == std::string::npos &&
      text.find("20001") == std::string::npos)
    return false;
  fnd::NotificationCenter::defaultCenter().post(kProcessDprotocolErrorMessage);
  return true;
}

void YRKTradeDataRequest::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& info = notification.userInfo;
  if (!info.isDictionary()) return;
  tradeDataManagement().setDelayCount(0);
  const fnd::Value record = info.copy();
  const fnd::Value rsp = record[kMsgRspData];
  const std::string funcId = rsp[kMsgFuncID].isNil() ? msgCenterFuncId(record) : rsp[kMsgFuncID].stringValue();
  std::shared_ptr<YRKTradeDataRequestItem> item;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = callBacks_.find(funcId);
    if (it != callBacks_.end()) {
      item = std::move(it->second);
      callBacks_.erase(it);
    }
  }
  if (!item) return;

  // The outcome is decided here and the callbacks of the answer run together on the main queue,
  // completion first.
  fnd::Value error;
  fnd::Value succeeded;
  if (!rsp[kRspErrorMsg].isNil()) {
    error = rsp[kRspErrorMsg];
  } else {
    switch (rsp[kRspResponseFlag].uintValue()) {
      case DLResponseFlagParseFailed: error = "数据解析失败"; break;
      case DLResponseFlagSuccess: {
        const fnd::Value meta = rsp[kRspMetaData];
        if (auto reply = meta.objectAs<YRKTradeResponseDataBase>()) {
          if (reply->error21008() && isRspDataWWith10000ErrorMessage(*reply->error21008())) break;
          if (reply->isSuccess()) {
            succeeded = meta;
          } else if (reply->errorMessage()) {
            error = *reply->errorMessage();
          }
        } else if (auto d = meta.objectAs<TRDPackageDataDProtocol>()) {
          if (!(d->errorMessage && isRspDataWWith10000ErrorMessage(*d->errorMessage))) succeeded = meta;
        }
        break;
      }
      case DLResponseFlagTimeout: error = "请求超时"; break;
      case DLResponseFlagUnreachable: error = "网络中断"; break;
      case DLResponseFlagPackageCheckFailed: error = "CRC校验失败"; break;
      default: break;
    }
  }
  onMain([item, record, error, succeeded] {
    if (auto completion = item->completion()) completion(record);
    if (!succeeded.isNil()) {
      if (auto success = item->success()) success(succeeded);
    } else if (!error.isNil()) {
      if (auto failure = item->failure()) failure(error);
    }
  });
}

// ---- the account-analysis connection ----

std::string WTAccountAnalysisDataRequest::dataSource() const { return kDataSourceNewStationTrade; }

std::string WTAccountAnalysisDataRequest::connectionNotification() const {
  return kDLDataManagementDidConnectToTradeNewStationServer;
}

YRKTradeDataManagement& WTAccountAnalysisDataRequest::tradeDataManagement() const {
  return DLDataManagement::sharedDLDataManagement().yrkWTAccountAnalysisDataManagement();
}

bool WTAccountAnalysisDataRequest::isLoggedIn() const { return tradeDataManagement().loginStatus() == 2; }

bool WTAccountAnalysisDataRequest::verifyCertificate(const std::string& pem) {
  auto rootPath = fnd::Bundle::main().pathForResource("X509Root", "cer");
  if (!rootPath) {
    CMLOG(CMLogLevelError, "证书加密文件未找到");
    return false;
  }
  const auto rootBytes = fnd::fs::readFile(*rootPath);
  if (!rootBytes) {
    CMLOG(CMLogLevelError, "证书加密文件未找到");
    return false;
  }
  auto readCert = [](const uint8_t* data, size_t size) -> X509* {
    BIO* bio = BIO_new_mem_buf(data, static_cast<int>(size));
    X509* cert = bio ? PEM_read_bio_X509(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!cert) {
      const uint8_t* p = data;
      cert = d2i_X509(nullptr, &p, static_cast<long>(size));
    }
    return cert;
  };
  X509* root = readCert(rootBytes->data(), rootBytes->size());
  X509* leaf = readCert(reinterpret_cast<const uint8_t*>(pem.data()), pem.size());
  bool ok = false;
  if (root && leaf) {
    char subject[512] = {0};
    X509_NAME_oneline(X509_get_subject_name(leaf), subject, sizeof subject);
    if (std::string(subject).find(kGatewayCertificateName) != std::string::npos) {
      X509_STORE* store = X509_STORE_new();
      X509_STORE_CTX* ctx = X509_STORE_CTX_new();
      if (store && ctx && X509_STORE_add_cert(store, root) == 1 && X509_STORE_CTX_init(ctx, store, leaf, nullptr) == 1)
        ok = X509_verify_cert(ctx) == 1;
      X509_STORE_CTX_free(ctx);
      X509_STORE_free(store);
    }
  }
  X509_free(root);
  X509_free(leaf);
  if (!ok) CMLOG(CMLogLevelWarn, "网关证书未通过校验");
  return ok;
}

bool WTAccountAnalysisDataRequest::isCertValid(const std::string& pem) {
  if (!verifyCertificate(pem)) return false;
  DLDataManagement::sharedDLDataManagement().yrkWTAccountAnalysisDataManagement().setCert(pem);
  return true;
}

}  // namespace yrk
