#pragma once
// Stand-in for the platform's request channel of a paired watch extension: a request dictionary
// goes to the application (the delegate's handleWatchKitExtensionRequest), which answers once
// through a reply callback. The stand-in delivers each request to the entry it was given, on the
// calling thread, and records every request and every reply (replies arrive on whatever thread
// the application answers from). A second answer to one request is recorded as an error, as
// the platform refuses it.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

class YRKWatchRequestChannelStandIn {
 public:
  using Reply = std::function<void(const fnd::Value& reply)>;
  using Entry = std::function<void(const fnd::Value& request, Reply reply)>;

  explicit YRKWatchRequestChannelStandIn(Entry entry) : entry_(std::move(entry)) {}

  // Sends a request; answers its index in requests() / the reply slot.
  size_t send(const fnd::Value& request);

  std::vector<fnd::Value> requests() const;
  // The reply of request `index`; absent while none came.
  fnd::Value reply(size_t index) const;
  size_t replyCount() const;
  // Requests answered more than once.
  size_t doubleReplies() const;

 private:
  Entry entry_;
  mutable std::mutex mutex_;
  std::vector<fnd::Value> requests_;
  std::vector<fnd::Value> replies_;
  size_t replyCount_ = 0;
  size_t doubleReplies_ = 0;
};

}  // namespace yrk
