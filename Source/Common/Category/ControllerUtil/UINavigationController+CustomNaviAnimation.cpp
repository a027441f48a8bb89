#include "UINavigationController+CustomNaviAnimation.h"

#include "UIKit/ImageView.h"
#include "UIView+Util.h"
#include "UIViewController+Util.h"

namespace yrk::UINavigationController_CustomNaviAnimation {

namespace custom_navi_animation_detail {

void slideIn(ui::NavigationController& nav, const ui::ViewControllerPtr& vc, int32_t type) {
  const auto& container = nav.view();
  container->setUserInteractionEnabled(false);
  auto wrapper = UIViewController_Util::wrapperedNavigationController(*vc);
  auto moving = wrapper->view();
  moving->setFrame(container->bounds());
  const gfx::Rect rest = moving->frame();
  gfx::Rect start = rest;
  if (type == 6) start.origin = {0, rest.height()};
  else if (type == 7) start.origin = {0, -rest.height()};
  else start.origin = {-rest.width(), 0};
  moving->setFrame(start);
  container->addSubview(moving);
  std::weak_ptr<ui::NavigationController> weakNav = nav.sharedAs<ui::NavigationController>();
  ui::View::animate(
      kSlideDuration,
      [&moving, type] {
        gfx::Rect f = moving->frame();
        if (type == 9) f.origin.x = 0;
        else f.origin.y = 0;
        moving->setFrame(f);
      },
      // The wrapper lives until the page has moved over to the real stack.
      [weakNav, wrapper, moving, rest, vc](bool) {
        moving->removeFromSuperview();
        moving->setFrame(rest);
        auto nav = weakNav.lock();
        if (!nav) return;
        nav->view()->setUserInteractionEnabled(true);
        // The page leaves its wrapper before it joins the real stack.
        wrapper->setViewControllers({}, false);
        if (vc->parentViewController()) vc->removeFromParentViewController();
        nav->pushViewController(vc, false);
      });
}

}  // namespace custom_navi_animation_detail

void pushViewController(ui::NavigationController& nav, const ui::ViewControllerPtr& vc, int32_t type) {
  if (!vc) return;
  switch (type) {
    case 0: nav.pushViewController(vc, false); break;
    case 1:
    case 8: nav.pushViewController(vc, true); break;
    case 2:
    case 6:
    case 7:
    case 9: custom_navi_animation_detail::slideIn(nav, vc, type == 2 ? 9 : type); break;
    default: break;
  }
}

ui::ViewControllerPtr popViewControllerAnimation(ui::NavigationController& nav, int32_t type) {
  switch (type) {
    case 0:
    case 6:
    case 8: return nav.popViewController(false);
    case 1:
    case 2:
    case 9: return nav.popViewController(true);
    case 7: {
      if (nav.viewControllers().size() <= 1) return nullptr;
      const auto& container = nav.view();
      const gfx::Image picture = UIView_Util::shortCutImage(*container);
      auto popped = nav.popViewController(false);
      auto cover = std::make_shared<ui::ImageView>(container->bounds());
      cover->setImage(picture);
      container->addSubview(cover);
      ui::View::animate(
          kSlideDuration,
          [&cover] {
            gfx::Rect f = cover->frame();
            f.origin.y += f.height();
            cover->setFrame(f);
          },
          [cover](bool) { cover->removeFromSuperview(); });
      return popped;
    }
    default: return nullptr;
  }
}

}  // namespace yrk::UINavigationController_CustomNaviAnimation

namespace yrk::UINavigationController_SM_UTIL {

void popToStackViewControllerWithName(ui::NavigationController& nav, std::string_view className, bool animated) {
  for (const auto& vc : nav.viewControllers())
    if (vc->isKindOf(className)) {
      nav.popToViewController(vc, animated);
      return;
    }
}

}  // namespace yrk::UINavigationController_SM_UTIL
