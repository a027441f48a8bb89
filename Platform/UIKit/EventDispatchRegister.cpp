/*
 * Fills a class registry with the touch, event, gesture recogniser and control types, passing the
 * parent type as a second argument for the derived ones.
 */
#include "UIKit/EventDispatch.h"

#include "UIKit/Control.h"
#include "UIKit/Event.h"
#include "UIKit/LongPressGestureRecognizer.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/PinchGestureRecognizer.h"
#include "UIKit/ScreenEdgePanGestureRecognizer.h"
#include "UIKit/SwipeGestureRecognizer.h"
#include "UIKit/TapGestureRecognizer.h"

namespace ui {

void registerUIKitEventClasses(fnd::ClassRegistry& r) {
  r.add<Touch>();
  r.add<Event>();
  r.add<GestureRecognizer>();
  r.add<TapGestureRecognizer, GestureRecognizer>();
  r.add<LongPressGestureRecognizer, GestureRecognizer>();
  r.add<PanGestureRecognizer, GestureRecognizer>();
  r.add<ScreenEdgePanGestureRecognizer, PanGestureRecognizer>();
  r.add<PinchGestureRecognizer, GestureRecognizer>();
  r.add<SwipeGestureRecognizer, GestureRecognizer>();
  // View is named here as the parent, but this function does not add it to the registry itself.
  r.add<Control, View>();
}

}  // namespace ui
