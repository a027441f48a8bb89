#pragma once
// CMView and CMObject: the bases of the themed, data-driven views and of plain objects that send
// requests through the message centre.
//
// Every instance carries an object tag, a fresh UUID string made at creation that never changes.
// The message centre addresses the instance by it: a request sent on its behalf carries the tag as
// "ObjectID", and the answer comes back on CMNetLayerNotificationCenter under that name.
//
// CMView hooks (each does nothing here; an override calls the base first):
//   vcMsgThemeChange            "ThemeChangeNotification" on the platform's default centre
//                               (object: the new theme style; user info {"changeTo": key})
//   vcMsgCenterProcess          an answer posted under the tag on CMNetLayerNotificationCenter;
//                               the user info is the whole message dictionary
//   vcMsgCenterRequestProcess   "<tag>request" on CMNotificationCenter, posted while the message
//                               centre sends a request carrying the tag
// CMObject has the answer hook only.
//
// The observations need the instance in a std::shared_ptr, so they are made by init(): make
// instances with create<T>(args...), which calls it. An instance made some other way starts
// observing when it first moves into a superview (CMView) or when init() is called; init() runs
// once whatever calls it. Destruction removes every observation, so a theme change or an answer
// under the old tag reaches nothing afterwards.
//
// Threads: the hooks run on the thread that posted: answers on the message centre's background
// queue, request notices on the sending thread, theme changes on the main thread. The bases do
// not move them to the main thread; a subclass that touches views from an answer does so itself.

#include <memory>
#include <string>
#include <utility>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "UIKit/View.h"

namespace yrk {

class CMView : public ui::View {
  FND_CLASS(CMView)

 public:
  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto view = std::make_shared<T>(std::forward<Args>(args)...);
    view->init();
    return view;
  }

  explicit CMView(const gfx::Rect& frame = {});
  ~CMView() override;

  // Registers the three observations (once; later calls do nothing). Needs a shared_ptr owner.
  virtual void init();
  bool isObserving() const { return observing_; }
  // The name answers come back under (the object tag).
  const std::string& msgCenterName() const { return tag_; }

  virtual void vcMsgThemeChange(const fnd::Notification& notification) {}
  virtual void vcMsgCenterProcess(const fnd::Notification& notification) {}
  virtual void vcMsgCenterRequestProcess(const fnd::Notification& notification) {}

  void willMoveToSuperview(ui::View* newSuperview) override;

 private:
  const std::string tag_;
  bool observing_ = false;
};

class CMObject : public fnd::Object {
  FND_CLASS(CMObject)

 public:
  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    object->init();
    return object;
  }

  CMObject();
  ~CMObject() override;

  // Registers the answer observation (once). Needs a shared_ptr owner.
  virtual void init();
  bool isObserving() const { return observing_; }
  const std::string& msgCenterName() const { return tag_; }

  // The subclass checks "DataSource", "ComponentID" and "FuncID" of the dictionary and dispatches.
  virtual void vcMsgCenterProcess(const fnd::Notification& notification) {}

 private:
  const std::string tag_;
  bool observing_ = false;
};

}  // namespace yrk
