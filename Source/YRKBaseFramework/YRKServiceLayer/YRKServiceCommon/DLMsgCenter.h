#pragma once
// DLMsgCenter: the message centre. It listens for "MsgCenterNotify" on the observer-record
// notification centre and hands each request record to its delegate (the data manager); it
// posts answered records under their "ObjectID" on the network-layer notification centre, and
// announces requests reported as sent under "<ObjectID>request".
//
// It keeps no state of its own beyond the delegate and runs on the threads that call it: a
// request is handed on on the thread that posted it, an answer is delivered on the thread that
// finished it.

#include <memory>
#include <mutex>
#include <string>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

inline constexpr char kMsgCenterNotify[] = "MsgCenterNotify";

// The receiver of requests (the data manager).
class DLMsgCenterDelegate {
 public:
  virtual ~DLMsgCenterDelegate() = default;
  virtual void notifyRequest(const fnd::Value& msg) = 0;
};

class DLMsgCenter : public fnd::Object {
  FND_CLASS(DLMsgCenter)

 public:
  // A new message centre, registered for "MsgCenterNotify" on
  // CMNotificationCenter::defaultCenter(). Several may exist (tests); each one hands requests to
  // its own delegate.
  static std::shared_ptr<DLMsgCenter> create();
  // The shared instance, created once.
  static DLMsgCenter& sharedDLMsgCenter();
  static DLMsgCenter& sharedInstance() { return sharedDLMsgCenter(); }

  ~DLMsgCenter() override;

  // "MsgCenterNotify".
  const std::string& msgName() const { return msgName_; }

  // Not owned: the delegate is held weakly.
  std::shared_ptr<DLMsgCenterDelegate> delegate() const;
  void setDelegate(const std::shared_ptr<DLMsgCenterDelegate>& delegate);

  // The "MsgCenterNotify" handler: hands the notification's user information to the delegate;
  // without a delegate the request is dropped.
  void MsgCenterProcess(const fnd::Notification& notification);
  // Posts `msg` under its "ObjectID" on the network-layer notification centre (no object, the
  // record as user information). An empty object id posts nothing.
  void notifyResponse(const fnd::Value& msg);
  // Posts `msg` under "<ObjectID>request" on the observer-record notification centre.
  void notifyRequestDataSend(const fnd::Value& msg);

  struct PrivateTag {};
  explicit DLMsgCenter(PrivateTag);

 private:
  std::string msgName_;
  mutable std::mutex mutex_;
  std::weak_ptr<DLMsgCenterDelegate> delegate_;
};

}  // namespace yrk
