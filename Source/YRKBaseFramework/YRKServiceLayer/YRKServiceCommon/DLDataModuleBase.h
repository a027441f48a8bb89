#pragma once
// DLDataModuleBase: the root of the data modules. Every module carries an object id (its
// objectTag, a fresh UUID string), hears the answers posted under that id on the network-layer
// notification centre, and posts its requests to the message centre.
//
// The registration under the object id needs the module to live in a std::shared_ptr; it is
// made by startObserving(), which every send calls first, so a module created with
// std::make_shared (or by the class registry) is listening before its first request leaves.

#include <atomic>
#include <memory>
#include <mutex>

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

// What a module does with an answered message dictionary.
class DLDataModuleHandler {
 public:
  virtual ~DLDataModuleHandler() = default;
  virtual void handleMsgCenterDictionary(const fnd::Value& msg) = 0;
};

class DLDataModuleBase : public fnd::Object, public DLDataModuleHandler {
  FND_CLASS(DLDataModuleBase)

 public:
  DLDataModuleBase();
  ~DLDataModuleBase() override;

  // Registers under objectTag on CMNetLayerNotificationCenter::defaultCenter() with
  // handleMsgCenterNotify (once; later calls do nothing). Needs the module in a shared_ptr.
  void startObserving();
  bool isObserving() const { return observing_.load(); }

  // The answer operation: moves the record to the global high-priority queue and there calls
  // handleMsgCenterDictionary. The response values are copied first, so the module reads them
  // as they were when this answer was posted (a group's answers share one response dictionary
  // that the channel keeps filling). The answers of groups go to a serial queue of the module
  // (on high-priority workers) instead, so that they are handled in the order they came.
  void handleMsgCenterNotify(const fnd::Notification& notification);
  // Does nothing here; subclasses handle their answers.
  void handleMsgCenterDictionary(const fnd::Value& msg) override;
  // Posts "MsgCenterNotify" (no object, `msg` as user information) on the observer-record
  // notification centre, asynchronously on the global high-priority queue.
  void postMsgDicToMsgCenter(const fnd::Value& msg);

 protected:
  // Called once by startObserving, after the answer registration, for subclasses that listen
  // to more.
  virtual void didStartObserving() {}

 private:
  const fnd::DispatchQueuePtr& groupAnswerQueue();

  std::atomic<bool> observing_{false};
  std::once_flag groupQueueOnce_;
  fnd::DispatchQueuePtr groupQueue_;
};

}  // namespace yrk
