/*
 * Builds a fixed 200-wide bubble out of a grey panel, two clear buttons and a triangle drawn with
 * a shape layer. The constructor wires both buttons, and each tap reads the index path stored at
 * that moment, so the host has to call setIndexPath before the user can tap. The delegate is held
 * weakly: once it is gone, a tap does nothing. Showing is a separate step that only changes
 * visibility and alpha.
 */
#include "ReplyPopView.h"

#include "Graphics/Path.h"
#include "UIKit/ShapeLayer.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace ReplyPopView_cpp {

std::shared_ptr<ui::Button> button(const char* title, const gfx::Rect& frame) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setTitle(std::string(title));
  b->setTitleColor(gfx::Color::black());
  b->setTitleColor(YRKLTUIUtil::colorWithHexStr("2D7BE1"), ui::ControlState::Highlighted);
  b->titleLabel()->setFont(gfx::Font::systemFont(15));
  b->setBackgroundColor(gfx::Color::clear());
  return b;
}

}  // namespace ReplyPopView_cpp

ReplyPopView::ReplyPopView(const gfx::Rect& frame, std::weak_ptr<ReplyPopViewDelegate> delegate)
    : View(frame), delegate_(std::move(delegate)) {
  const gfx::Color grey = gfx::Color::fromRGB(224, 224, 224);
  setBackgroundColor(gfx::Color::clear());
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 0, 200, 43});
  panel->setBackgroundColor(grey);
  addSubview(panel);
  replyButton_ = ReplyPopView_cpp::button(kReplyTitle, {0, 0, 100, 43});
  replyButton_->addTarget(
      [this](ui::Control&, const ui::Event*) {
        // The delegate usually takes this view away: it stays alive, and its floor copied, for the call.
        auto self = sharedAs<ReplyPopView>();
        const ui::IndexPath floor = indexPath_;
        if (auto d = delegate_.lock()) d->tapReplyPopViewReplyButtonWithFloorIndexPath(*self, floor);
      },
      ui::ControlEvents::TouchUpInside);
  panel->addSubview(replyButton_);
  // One point wide from 99.5, it straddles the seam between the buttons at x = 100. The praise
  // button is added after it and covers its right half, which still shows because that button's
  // background is clear.
  auto divider = std::make_shared<ui::View>(gfx::Rect{99.5, 15, 1, 15});
  divider->setBackgroundColor(gfx::Color::fromRGB(38, 38, 38));
  panel->addSubview(divider);
  praiseButton_ = ReplyPopView_cpp::button(kPraiseTitle, {100, 0, 100, 43});
  praiseButton_->addTarget(
      [this](ui::Control&, const ui::Event*) {
        // The delegate usually takes this view away: it stays alive, and its floor copied, for the call.
        auto self = sharedAs<ReplyPopView>();
        const ui::IndexPath floor = indexPath_;
        if (auto d = delegate_.lock()) d->tapReplyPopViewPraiseButtonWithFloorIndexPath(*self, floor);
      },
      ui::ControlEvents::TouchUpInside);
  panel->addSubview(praiseButton_);

  // Starting at 42.5 it overlaps the 43-high panel by half a point, so no gap shows between the
  // two. The tip lands at 87 + 13 = 100, the middle of the panel.
  auto triangle = std::make_shared<ui::View>(gfx::Rect{87, 42.5, 26, 11});
  triangle->setBackgroundColor(gfx::Color::clear());
  triangle->setUserInteractionEnabled(false);
  auto shape = std::make_shared<ui::ShapeLayer>();
  shape->setFrame(triangle->bounds());
  gfx::Path path;
  path.moveTo({0, 0});
  path.lineTo({13, 11});
  path.lineTo({26, 0});
  shape->setPath(path);
  shape->setFillColor(grey);
  shape->setStrokeColor(gfx::Color::clear());
  shape->setLineWidth(1);
  triangle->layer()->addSublayer(shape);
  addSubview(triangle);
}

void ReplyPopView::show() {
  setHidden(false);
  setAlpha(0.7);
  // The animation holds the view weakly, so a bubble taken away in the meantime is not kept alive
  // by it.
  std::weak_ptr<ui::View> weak = sharedAs<ui::View>();
  ui::View::animate(0.2, [weak] {
    if (auto self = weak.lock()) self->setAlpha(1);
  });
}

}  // namespace yrk
