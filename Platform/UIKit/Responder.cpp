/*
 * Each default handler repeats the call it got on nextResponder(), arguments unchanged, so an
 * event climbs the chain until some override keeps it. An override that doesn't call its base
 * version ends the climb there. When nextResponder() is null the event is dropped silently, since
 * the handlers return nothing to the sender.
 */
#include "UIKit/Responder.h"

namespace ui {

void Responder::touchesBegan(const TouchSet& touches, const Event* event) {
  if (auto next = nextResponder()) next->touchesBegan(touches, event);
}
void Responder::touchesMoved(const TouchSet& touches, const Event* event) {
  if (auto next = nextResponder()) next->touchesMoved(touches, event);
}
void Responder::touchesEnded(const TouchSet& touches, const Event* event) {
  if (auto next = nextResponder()) next->touchesEnded(touches, event);
}
void Responder::touchesCancelled(const TouchSet& touches, const Event* event) {
  if (auto next = nextResponder()) next->touchesCancelled(touches, event);
}
void Responder::motionBegan(int motion, const Event* event) {
  if (auto next = nextResponder()) next->motionBegan(motion, event);
}
void Responder::motionEnded(int motion, const Event* event) {
  if (auto next = nextResponder()) next->motionEnded(motion, event);
}
void Responder::motionCancelled(int motion, const Event* event) {
  if (auto next = nextResponder()) next->motionCancelled(motion, event);
}

}  // namespace ui
