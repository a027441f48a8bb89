#include "UINavigationBar+Customizer.h"

#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ShapeLayer.h"

namespace yrk {

namespace UINavigationBar_Customizer {

namespace navigation_bar_customizer_detail {
// The share of a radius at which a cubic curve's control points make a quarter ellipse.
constexpr double kKappa = 0.5522847498;

// A picture kept on the bar as an attached value.
class ImageHolder : public fnd::Object {
  FND_CLASS(ImageHolder)

 public:
  gfx::Image image;
};
}  // namespace navigation_bar_customizer_detail

void customNavigationBar(ui::NavigationBar& bar, const gfx::Image& image, gfx::Size, uint64_t, gfx::Size, double) {
  setTintImage(bar, image);
  bar.setBackgroundImage(image);
}

gfx::Path roundedCornersPath(const gfx::Rect& r, uint64_t corners, gfx::Size radii) {
  using navigation_bar_customizer_detail::kKappa;
  const double w = radii.width, h = radii.height, kw = w * kKappa, kh = h * kKappa;
  const double x0 = r.x(), y0 = r.y(), x1 = r.maxX(), y1 = r.maxY();
  gfx::Path p;
  const bool tl = corners & kRectCornerTopLeft, tr = corners & kRectCornerTopRight;
  const bool bl = corners & kRectCornerBottomLeft, br = corners & kRectCornerBottomRight;
  p.moveTo({tl ? x0 + w : x0, y0});
  p.lineTo({tr ? x1 - w : x1, y0});
  if (tr) p.curveTo({x1 - w + kw, y0}, {x1, y0 + h - kh}, {x1, y0 + h});
  p.lineTo({x1, br ? y1 - h : y1});
  if (br) p.curveTo({x1, y1 - h + kh}, {x1 - w + kw, y1}, {x1 - w, y1});
  p.lineTo({bl ? x0 + w : x0, y1});
  if (bl) p.curveTo({x0 + w - kw, y1}, {x0, y1 - h + kh}, {x0, y1 - h});
  p.lineTo({x0, tl ? y0 + h : y0});
  if (tl) p.curveTo({x0, y0 + h - kh}, {x0 + w - kw, y0}, {x0 + w, y0});
  p.closePath();
  return p;
}

void drawRoundCornerAndShadow(ui::NavigationBar& bar, gfx::Size shadowOffset, double shadowOpacity,
                              uint64_t roundingCorners, gfx::Size cornerSize) {
  gfx::Rect area = bar.bounds();
  area.size.height += cornerSize.height;
  auto shape = std::make_shared<ui::ShapeLayer>();
  shape->setFrame(area);
  shape->setPath(roundedCornersPath({0, 0, area.width(), area.height()}, roundingCorners, cornerSize));
  shape->setFillColor(gfx::Color::black());
  bar.layer()->setMask(shape);
  bar.layer()->setShadowOffset(shadowOffset);
  bar.layer()->setShadowOpacity(shadowOpacity);
  bar.layer()->setShadowPath(gfx::Path::rect(bar.bounds()));
}

gfx::Image tintImage(const ui::NavigationBar& bar) {
  auto holder = bar.associatedValue("TintImage").objectAs<navigation_bar_customizer_detail::ImageHolder>();
  return holder ? holder->image : gfx::Image();
}

void setTintImage(ui::NavigationBar& bar, const gfx::Image& image) {
  auto holder = std::make_shared<navigation_bar_customizer_detail::ImageHolder>();
  holder->image = image;
  bar.setAssociatedValue("TintImage", fnd::Value(holder));
}

bool changingUserInteraction(const ui::NavigationBar& bar) { return bar.associatedValue("UIChangingKey").boolValue(); }
void setChangingUserInteraction(ui::NavigationBar& bar, bool on) { bar.setAssociatedValue("UIChangingKey", on); }
bool userInteractionChangedBySystem(const ui::NavigationBar& bar) {
  return bar.associatedValue("UISystemChangedKey").boolValue();
}
void setUserInteractionChangedBySystem(ui::NavigationBar& bar, bool on) {
  bar.setAssociatedValue("UISystemChangedKey", on);
}

}  // namespace UINavigationBar_Customizer

namespace NavigationFunc {

namespace navigation_func_detail {

void place(ui::ViewController& vc, const std::shared_ptr<ui::View>& view, int64_t type) {
  auto& item = vc.navigationItem();
  if (type == 0) item.setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(view));
  else if (type == 1) item.setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(view));
  else if (type == 2) item.setTitleView(view);
}

std::shared_ptr<ui::Button> button(const gfx::Image& bgImage, const gfx::Image& highlightBGImage, Action action,
                                   int64_t tag) {
  auto b = std::make_shared<ui::Button>(gfx::Rect{{0, 0}, bgImage.size()});
  b->setTag(tag);
  b->setBackgroundImage(bgImage);
  b->setBackgroundImage(highlightBGImage, ui::ControlState::Highlighted);
  if (action) b->addTarget([action](ui::Control&, const ui::Event*) { action(); }, ui::ControlEvents::TouchUpInside);
  return b;
}

}  // namespace navigation_func_detail

void setNavigationFlexibleSpaceItem(ui::ViewController& vc, int64_t navItemType) {
  auto space = std::make_shared<ui::BarButtonItem>();
  if (navItemType == 0) vc.navigationItem().setLeftBarButtonItem(space);
  else if (navItemType == 1) vc.navigationItem().setRightBarButtonItem(space);
}

std::shared_ptr<ui::Button> setNavigationImageItem(ui::ViewController& vc, const gfx::Image& image,
                                                   const gfx::Image& highlightImg, const gfx::Image& bgImage,
                                                   const gfx::Image& highlightBGImage, Action action,
                                                   int64_t navItemType, int64_t itemTag) {
  auto b = navigation_func_detail::button(bgImage, highlightBGImage, std::move(action), itemTag);
  b->setImage(image);
  b->setImage(highlightImg, ui::ControlState::Highlighted);
  navigation_func_detail::place(vc, b, navItemType);
  return b;
}

std::shared_ptr<ui::Button> setNavigationTitleItem(ui::ViewController& vc, const std::string& title,
                                                   gfx::Color titleClr, gfx::Color highlightClr,
                                                   const gfx::Image& bgImage, const gfx::Image& highlightBGImage,
                                                   const gfx::Font& font, Action action, int64_t navItemType,
                                                   int64_t itemTag) {
  auto b = navigation_func_detail::button(bgImage, highlightBGImage, std::move(action), itemTag);
  b->setTitle(title);
  b->setTitleColor(titleClr);
  b->setTitleColor(highlightClr, ui::ControlState::Highlighted);
  b->titleLabel()->setFont(font);
  navigation_func_detail::place(vc, b, navItemType);
  return b;
}

void setNavigationBarBackgrounImageImage(ui::ViewController& vc, const gfx::Image& image) {
  setNavigationBarBackgrounImageImageCornerRadiiRoundingCornersShadowOffsetShadowOpacity(vc, image, {}, 0, {}, 1);
}

void setNavigationBarBackgrounImageImageCornerRadiiRoundingCornersShadowOffsetShadowOpacity(
    ui::ViewController& vc, const gfx::Image& image, gfx::Size cornerRadii, uint64_t roundingCorners,
    gfx::Size shadowOffset, double shadowOpacity) {
  if (auto nav = vc.navigationController())
    UINavigationBar_Customizer::customNavigationBar(*nav->navigationBar(), image, cornerRadii, roundingCorners,
                                                    shadowOffset, shadowOpacity);
}

void setNavigationBarBackgrounImageWith(ui::NavigationBar& bar, const gfx::Image& image) {
  UINavigationBar_Customizer::customNavigationBar(bar, image, {}, 0, {}, 1);
}

}  // namespace NavigationFunc

}  // namespace yrk
