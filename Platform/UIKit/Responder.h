#pragma once
// ui::Responder: the base of everything that takes events (views, windows, and the view
// controllers built on this layer). Events not handled are passed along the responder chain:
// nextResponder() is a view's controller (when it is the controller's root view), else its
// superview; a window's is the application (none here).
//
// The touch and event types are defined by the event-handling part of the layer; here they are
// only named, so the handlers can be declared once for everything that derives from Responder.
// The default handlers pass the call to nextResponder().

#include <memory>
#include <vector>

#include "Foundation/Object.h"

namespace ui {

class Touch;
class Event;
using TouchSet = std::vector<std::shared_ptr<Touch>>;

class Responder : public fnd::Object {
  FND_CLASS(Responder)

 public:
  virtual std::shared_ptr<Responder> nextResponder() const { return nullptr; }

  // First responder (keyboard focus): only views in a window can take it; the window keeps it.
  virtual bool canBecomeFirstResponder() const { return false; }
  virtual bool becomeFirstResponder() { return false; }
  virtual bool canResignFirstResponder() const { return true; }
  virtual bool resignFirstResponder() { return true; }
  virtual bool isFirstResponder() const { return false; }

  virtual void touchesBegan(const TouchSet& touches, const Event* event);
  virtual void touchesMoved(const TouchSet& touches, const Event* event);
  virtual void touchesEnded(const TouchSet& touches, const Event* event);
  virtual void touchesCancelled(const TouchSet& touches, const Event* event);
  // Motion events (the shake); `motion` is the platform's subtype number (1 = shake).
  virtual void motionBegan(int motion, const Event* event);
  virtual void motionEnded(int motion, const Event* event);
  virtual void motionCancelled(int motion, const Event* event);
};

}  // namespace ui
