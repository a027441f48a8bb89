/*
 * Fills a class registry with the view layer's types, naming the direct base of a derived class so
 * that kinship can be followed upwards by name. Layers, responders and animations are entered
 * here, and the remaining groups are left to their own functions.
 */
#include "UIKit/Register.h"

#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/ScrollView.h"
#include "UIKit/ViewController.h"
#include "UIKit/WebView.h"

#include "UIKit/Animation.h"
#include "UIKit/DisplayLink.h"
#include "UIKit/GradientLayer.h"
#include "UIKit/Layer.h"
#include "UIKit/Responder.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/TextLayer.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"

namespace ui {

void registerUIKitClasses(fnd::ClassRegistry& r) {
  r.add<Layer>();
  r.add<ShapeLayer, Layer>();
  r.add<TextLayer, Layer>();
  r.add<GradientLayer, Layer>();
  r.add<Responder>();
  r.add<View, Responder>();
  r.add<Window, View>();
  r.add<Animation>();
  r.add<PropertyAnimation, Animation>();
  r.add<BasicAnimation, PropertyAnimation>();
  // Giving the direct base is enough to form the chain SpringAnimation, BasicAnimation,
  // PropertyAnimation, Animation.
  r.add<SpringAnimation, BasicAnimation>();
  r.add<KeyframeAnimation, PropertyAnimation>();
  r.add<AnimationGroup, Animation>();
  // DisplayLink is described by hand because its superclass is given as text, not as a C++ type.
  fnd::ClassInfo link;
  link.name = std::string(DisplayLink::staticClassName());
  link.superclass = "NSObject";
  r.add(std::move(link));

  // Events and gestures, controls, scroll and table views, controllers, HUDs and pickers,
  // the web view (each
  // base before the classes that derive from it).
  registerUIKitEventClasses(r);
  registerUIKitControlClasses(r);
  registerUIKitScrollClasses(r);
  registerUIKitControllerClasses(r);
  registerUIKitHUDClasses(r);
  registerUIKitWebClasses(r);
}

}  // namespace ui
