/*
 * Pairs each HUD, picker and refresh class with a framework class for the registry: Control for
 * the two scroll controls and DatePicker, View for the rest.
 */
#include "UIKit/ProgressHUD.h"

#include "UIKit/Badge.h"
#include "UIKit/PickerView.h"
#include "UIKit/Popover.h"
#include "UIKit/RefreshControl.h"
#include "UIKit/Toast.h"

namespace ui {

void registerUIKitHUDClasses(fnd::ClassRegistry& r) {
  r.add<ProgressHUD, View>();
  r.add<ToastView, View>();
  r.add<BadgeView, View>();
  r.add<PopoverOverlay, View>();
  r.add<RefreshControl, Control>();
  r.add<LoadMoreControl, Control>();
  r.add<PickerView, View>();
  r.add<DatePicker, Control>();
}

}  // namespace ui
