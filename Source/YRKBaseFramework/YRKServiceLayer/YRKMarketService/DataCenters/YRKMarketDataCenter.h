#pragma once
// YRKMarketDataCenter: the market requester of one page. The page adds the requests it needs as
// items of one group (the requestNNNN operations below; subclasses add their own), then sends them
// with sendAllRequestWithKey. Each item's success stores its parsed reply in the centre's cache under
// a text key; when the group has been answered the centre hands the whole cache to its delegate
// (or reports an error when nothing was stored) and empties it.
//
// Make the centre with std::make_shared: its callbacks reach it through a weak reference, so a
// centre that is gone by the time an answer arrives is simply not called. Callbacks run on the
// main queue (those of the request object); the cache is guarded by a lock.

#include "YRKSocketDataRequest.h"

#include "Foundation/Object.h"
#include "Foundation/Value.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace yrk {

// The page's side. Both operations are optional: the defaults do nothing.
class YRKMarketDataCenterDelegate {
 public:
  virtual ~YRKMarketDataCenterDelegate() = default;
  // The group has been answered; `cache` (a dictionary of its own) maps keys to replies.
  virtual void didReceiveData(const fnd::Value& /*cache*/, const std::string& /*requestKey*/) {}
  // The group has been answered without any stored reply; `error` is always absent.
  virtual void receiveDataError(const fnd::Value& /*error*/) {}
};

class YRKMarketDataCenter : public fnd::Object {
  FND_CLASS(YRKMarketDataCenter)
 public:
  YRKMarketDataCenter();
  ~YRKMarketDataCenter() override;

  // Not owned.
  void setDelegate(std::weak_ptr<YRKMarketDataCenterDelegate> delegate);
  std::shared_ptr<YRKMarketDataCenterDelegate> delegate() const;

  // Stores `object` under `key`; an absent or null object is ignored.
  void safeAddObject(const fnd::Value& object, const std::string& key);
  // Sends the items added since the last send as one group. When the group has been answered:
  // the delegate gets a copy of the cache with `requestKey` when the cache holds anything, else
  // receiveDataError; then the cache is emptied. Nothing is sent when no item was added.
  void sendAllRequestWithKey(const std::string& requestKey);
  // Drops the callbacks of everything sent or pending (later answers are ignored, even those
  // already on their way to the main queue) and empties the cache.
  void clearAllRequest();

  // ---- the quote push of the shown security (sent at once, outside the group, no callbacks) ----
  // Keeps fieldType2 as propertyField; a non-empty code is registered for quote pushes (push
  // type 2, tag 254) with both masks. An empty code sends nothing.
  void registerPushDataWithCode(const std::string& code, int32_t fieldType1, int32_t fieldType2);
  // Cancels the quote push (push type 0) and sets propertyField to 0.
  void unRegisterPushData();
  int32_t propertyField() const { return propertyField_; }

  // ---- group items; each reply is cached under its data type ("2939" ...) ----
  void request2939WithCode(const std::string& code);
  void request2940WithCode(const std::string& code);
  // The security's row of list 60102: field 4416 (with capital inflow) or 320, fill type 1.
  void request2955WithCode(const std::string& code, bool capitalInflow);
  void request2941WithCode(const std::string& code, int32_t beginPos, int32_t reqNum);
  // The record's "ReqTag" is beginPos.
  void request2942WithCode(const std::string& code, int32_t beginPos);
  void request2965WithCode(const std::string& code, int32_t beginPos);
  void request2204WithCode(const std::string& code);
  void request2206WithCode(const std::string& code);
  // The record's "ReqTag" is the K-line type; direction 0.
  void request2944WithCode(const std::string& code, int32_t type, int32_t endDate, int32_t reqNum);
  void request2957WithCode(const std::string& code, int32_t endDate);
  // Level-2 book and the order queue of one price.
  void request2915WithCode(const std::string& code);
  void request2917WithCode(const std::string& code, int32_t queueId);
  // Daily DDX, DDY, DDZ, capital line and buy/sell points up to endDate.
  void request2918WithCode(const std::string& code, int32_t endDate, int16_t reqNum);
  void request2919WithCode(const std::string& code, int32_t endDate, int16_t reqNum);
  void request2920WithCode(const std::string& code, int32_t endDate, int16_t reqNum);
  void request2928WithCode(const std::string& code, int32_t endDate, int16_t reqNum);
  void request2933WithCode(const std::string& code, int32_t endDate, int16_t reqNum);
  // Minute-line DDX, buy/sell difference and buy/sell volume from beginPos.
  void request2922WithCode(const std::string& code, int32_t beginPos);
  void request2923WithCode(const std::string& code, int32_t beginPos);
  void request2924WithCode(const std::string& code, int32_t beginPos);
  void request2958WithCode(const std::string& code, int8_t erType);
  void request2974WithCode(const std::string& code);
  // The option row of one code (field type 0x410000F).
  void request2987WithCode(const std::string& code);
  void request2994WithCode(const std::string& code);

  // A copy of the cache, for inspection.
  fnd::Value cacheSnapshot() const;
  const std::shared_ptr<YRKSocketDataRequest>& socketRequest() const { return socketRequest_; }

 protected:
  // Adds `request` to the group with a success callback that stores the reply under `key`.
  void addCachedRequest(const fnd::Value& request, const std::string& key);

 private:
  void groupAnswered(const std::string& requestKey, uint64_t round);
  // Stores a reply of the round `round`; a reply of a round cleared since is dropped.
  void storeReply(const fnd::Value& object, const std::string& key, uint64_t round);
  uint64_t currentRound() const;

  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  mutable std::recursive_mutex lock_;
  fnd::Value cache_ = fnd::Value::dictionary();
  // Counts the clears: requests and groups remember the round they were made in.
  uint64_t round_ = 0;
  std::weak_ptr<YRKMarketDataCenterDelegate> delegate_;
  int32_t propertyField_ = 0;
};

}  // namespace yrk
