#include "CustomPushAnimation.h"

namespace yrk {

void CustomPushAnimation::animateTransition(const std::shared_ptr<CustomTransitionContext>& context) {
  if (!context || !context->containerView || !context->fromView || !context->toView) return;
  auto container = context->containerView;
  auto from = context->fromView, to = context->toView;
  container->insertSubviewBelowSubview(to, from.get());
  // A fold to nothing about one axis stands for the platform's page flip.
  const gfx::AffineTransform folded =
      type_ == 1 ? gfx::AffineTransform::scale(0.001, 1) : gfx::AffineTransform::scale(1, 0.001);
  const double half = transitionDuration(*context) / 2;
  to->setHidden(true);
  ui::View::animate(
      half, [from, folded] { from->setTransform(folded); },
      [context, from, to, folded, half](bool) {
        from->setHidden(true);
        to->setHidden(false);
        to->setTransform(folded);
        ui::View::animate(
            half, [to] { to->setTransform(gfx::AffineTransform::identity()); },
            [context, from](bool) {
              from->removeFromSuperview();
              from->setHidden(false);
              from->setTransform(gfx::AffineTransform::identity());
              if (context->completeTransition) context->completeTransition(!context->cancelled);
            });
      });
}

}  // namespace yrk
