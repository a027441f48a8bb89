/*
 * Hands each request to the application's entry and files the answer in a slot with the same
 * index, so callers can poll for it from another thread.
 */
#include "YRKWatchRequestChannel.h"

namespace yrk {

size_t YRKWatchRequestChannelStandIn::send(const fnd::Value& request) {
  size_t index = 0;
  {
    std::lock_guard lock(mutex_);
    index = requests_.size();
    requests_.push_back(request.deepCopy());
    replies_.emplace_back();
  }
  // Called after the lock is released and the slot exists, because the entry may answer at once on
  // this thread and the reply callback takes the same mutex.
  entry_(request, [this, index](const fnd::Value& reply) {
    std::lock_guard lock(mutex_);
    if (!replies_[index].isAbsent()) {
      ++doubleReplies_;
      return;
    }
    replies_[index] = reply.deepCopy();
    ++replyCount_;
  });
  return index;
}

std::vector<fnd::Value> YRKWatchRequestChannelStandIn::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

fnd::Value YRKWatchRequestChannelStandIn::reply(size_t index) const {
  std::lock_guard lock(mutex_);
  return index < replies_.size() ? replies_[index] : fnd::Value();
}

size_t YRKWatchRequestChannelStandIn::replyCount() const {
  std::lock_guard lock(mutex_);
  return replyCount_;
}

size_t YRKWatchRequestChannelStandIn::doubleReplies() const {
  std::lock_guard lock(mutex_);
  return doubleReplies_;
}

}  // namespace yrk
