#pragma once
// YRKDataRequestItem: the callbacks a request object keeps for one pending request; and
// YRKDataRequestVirud, the group ("virud") a request object assembles before sending it as one
// market request.
//
// Callbacks:
//   completion(record)   the whole answered message dictionary, whatever the outcome
//   success(response)    the response object (absent for an empty answer)
//   failure(message)     a text, or absent when the answer's flag has no message
// Each may be empty. A request object runs them on the main queue.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

using YRKRequestCompletion = std::function<void(const fnd::Value& record)>;
using YRKRequestSuccess = std::function<void(const fnd::Value& response)>;
using YRKRequestFailure = std::function<void(const fnd::Value& message)>;

class YRKDataRequestItem : public fnd::Object {
  FND_CLASS(YRKDataRequestItem)

 public:
  YRKDataRequestItem() = default;

  const YRKRequestCompletion& completion() const { return completion_; }
  void setCompletion(YRKRequestCompletion c) { completion_ = std::move(c); }
  const YRKRequestSuccess& success() const { return success_; }
  void setSuccess(YRKRequestSuccess s) { success_ = std::move(s); }
  const YRKRequestFailure& failure() const { return failure_; }
  void setFailure(YRKRequestFailure f) { failure_ = std::move(f); }
  // A sub-interface request: its successful answers go through the sub-interface parser.
  bool isSubReq() const { return isSubReq_; }
  void setIsSubReq(bool v) { isSubReq_ = v; }

 private:
  YRKRequestCompletion completion_;
  YRKRequestSuccess success_;
  YRKRequestFailure failure_;
  bool isSubReq_ = false;
};

// A group being assembled: item key -> request dictionary. Its completion (inherited) is the
// group's completion callback.
class YRKDataRequestVirud : public YRKDataRequestItem {
  FND_CLASS(YRKDataRequestVirud)

 public:
  YRKDataRequestVirud();

  void addRequest(const fnd::Value& request, const std::string& key);
  size_t requestCount() const { return requestList_.count(); }
  bool isSingleRequest() const { return requestList_.count() == 1; }
  // The group request dictionary: {"reqType": 0, "virudReqData": items, "ReqTag": 0,
  // "NeedParserRspData": true}.
  fnd::Value requestData() const;
  // The item map itself.
  const fnd::Value& singleRequestData() const { return requestList_; }

 private:
  fnd::Value requestList_;
};

}  // namespace yrk
