#pragma once
// YRKManageServerModule: asks a dispatch server, over HTTP, for the market and trade server
// addresses with a market packet of data type 1000, and turns the answer into lists of
// {"host", "port"} dictionaries for its delegate.
//
// The data manager owns one in market mode (the answer is stored in the application context and
// the dispatch list is reported); trade pages make their own without market mode (the URL of
// the last successful request is stored instead).
//
// Threads: the HTTP work runs on the client's own threads; success and failure handling run on
// the main queue; the answer is parsed on the global high-priority queue, where the market and
// dispatch lists are handed over; the trade list is handed over on the main queue.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DLHttpRequestQueue.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKManageServerModule;

// Every operation has a do-nothing default.
class YRKManageServerModuleDelegate {
 public:
  virtual ~YRKManageServerModuleDelegate() = default;
  // The market servers of an answer (possibly empty).
  virtual void manageServerModuleGetMarketServerInfoServerArray(YRKManageServerModule& module, const fnd::Value& list) {}
  // The dispatch servers of an answer (market mode, only when the answer has some).
  virtual void manageServerModuleGetMarketServerInfoDispatchServerArray(YRKManageServerModule& module,
                                                                         const fnd::Value& list) {}
  // Ask again after `delay` seconds (1.0 after a failed request, 6.0 after an unusable answer).
  virtual void manageServerModuleRequestServerDataAgain(YRKManageServerModule& module, double delay) {}
  // The trade servers of an answer (possibly empty), on the main queue.
  virtual void manageServerModuleGetTradeServerInfo(YRKManageServerModule& module, const fnd::Value& list) {}
};

class YRKManageServerModule : public fnd::Object {
  FND_CLASS(YRKManageServerModule)

 public:
  // A module observing the application's entering the background (which cancels the request in
  // flight).
  static std::shared_ptr<YRKManageServerModule> create();

  YRKManageServerModule();
  ~YRKManageServerModule() override;

  // The request packet: 7-byte header (tag 123, type 1000, attrs 0, 2-byte body length) and the
  // body of the dispatch request builder.
  static fnd::Bytes makeRequestDataOfMarketInterface1000DeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlist(
      const std::string& version, const std::string& deviceID, const std::string& deviceType, int8_t paymentUserFlag,
      int8_t operatorsFlag, const std::vector<int32_t>& svrlist);
  static fnd::Bytes makeRequestDataOfMarketInterface1000DeviceIDDeviceTypeSvrlist(const std::string& version,
                                                                                  const std::string& deviceID,
                                                                                  const std::string& deviceType,
                                                                                  const std::vector<int32_t>& svrlist);

  // Asks one entry of `list` ({"host", "port"} dictionaries), picked at random; the index picked
  // is kept as addressIndex. Nothing happens for an empty list.
  virtual void requestMarketServerData(const fnd::Value& list);
  void requestMarketServerDataTimeout(const fnd::Value& list, double timeout);
  // Asks the dispatch server at `url` (addressIndex unchanged).
  void requestMarketServerDataWithUrl(const std::string& url, double timeout);
  // POSTs `body` to `url` with the module's time-out.
  virtual void sendRequest(const std::string& url, const fnd::Bytes& body);
  // Handles the bytes of a dispatch answer: fewer than 6 asks for a retry after
  // reqDelayWhenRspDataErr; otherwise they are parsed on the global high-priority queue and the
  // lists handed to the delegate.
  void parserMRDPackageData1000(const fnd::Bytes& data);
  // The same for a type-1000 answer that came through the market channel (a message
  // dictionary with flag 1 and an MRDPackageData1000), on the calling thread.
  void processScheduleInfoData(const fnd::Value& msg);
  // Cancels the request in flight (its failure is silent) and clears isGettingMarketAddress.
  virtual void cleanRequestData();

  // "host:port" texts -> {"host", "port"} dictionaries. With `exactlyTwo` a text must split into
  // exactly two parts at ':', otherwise two or more (host = first, port = second).
  static fnd::Value serverListFromAddresses(const std::vector<std::string>& addresses, bool exactlyTwo);

  // ---- properties ----
  std::shared_ptr<YRKManageServerModuleDelegate> delegate() const;
  void setDelegate(const std::shared_ptr<YRKManageServerModuleDelegate>& delegate);
  bool isMarket() const { return isMarket_.load(); }
  void setIsMarket(bool v) { isMarket_.store(v); }
  bool isGettingMarketAddress() const { return isGettingMarketAddress_.load(); }
  void setIsGettingMarketAddress(bool v) { isGettingMarketAddress_.store(v); }
  double timeout() const { return timeout_.load(); }
  void setTimeout(double v) { timeout_.store(v); }
  double reqDelayWhenReqFailed() const { return reqDelayWhenReqFailed_.load(); }
  void setReqDelayWhenReqFailed(double v) { reqDelayWhenReqFailed_.store(v); }
  double reqDelayWhenRspDataErr() const { return reqDelayWhenRspDataErr_.load(); }
  void setReqDelayWhenRspDataErr(double v) { reqDelayWhenRspDataErr_.store(v); }
  int64_t addressIndex() const { return addressIndex_.load(); }
  void setAddressIndex(int64_t v) { addressIndex_.store(v); }
  std::string version() const;
  void setVersion(const std::string& v);
  std::string channelId() const;
  void setChannelId(const std::string& v);
  std::string deviceType() const;
  void setDeviceType(const std::string& v);
  // The HTTP client (asyncHttpRequest).
  DLHttpRequestQueue& asyncHttpRequest() { return *asyncHttpRequest_; }

 protected:
  // The packet a request POSTs; the account-analysis module sends its own kind.
  virtual fnd::Bytes requestPacket() const;
  // Hands the lists of a parsed answer to the delegate.
  virtual void deliverLists(const std::shared_ptr<fnd::Object>& reply);
  // Whether a successful URL is kept as the trade dispatch address (trade pages' modules).
  virtual bool keepsSuccessfulUrl() const { return !isMarket(); }

 private:
  void handleSuccess(const DLHttpRequestQueue::Response& response);
  void handleFailure(const DLHttpRequestQueue::Response& response);

  std::unique_ptr<DLHttpRequestQueue> asyncHttpRequest_;
  mutable std::mutex mutex_;
  std::weak_ptr<YRKManageServerModuleDelegate> delegate_;
  std::string version_;
  std::string channelId_;
  std::string deviceType_;
  std::atomic<bool> isMarket_{false};
  std::atomic<bool> isGettingMarketAddress_{false};
  std::atomic<double> timeout_{10.0};
  std::atomic<double> reqDelayWhenReqFailed_{1.0};
  std::atomic<double> reqDelayWhenRspDataErr_{6.0};
  std::atomic<int64_t> addressIndex_{0};
};

}  // namespace yrk
