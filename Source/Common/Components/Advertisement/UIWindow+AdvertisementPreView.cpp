/*
 * Lays a tagged mask over the key window, puts pictures on it and animates them open and shut. The
 * view tree owns the views, while a map keeps weak references per window, so a view that has gone
 * reads as null. The mask has to be added first, since the picture calls do nothing without it,
 * and the pictures have to be there before the pull on that animates them.
 */
#include "UIWindow+AdvertisementPreView.h"

#include <map>

#include "CMLoadingStatusViews.h"
#include "Graphics/Image.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"

namespace yrk::UIWindow_AdvertisementPreView {

namespace UIWindow_AdvertisementPreView_detail {

struct Parts {
  std::weak_ptr<ui::View> mask;
  std::weak_ptr<ui::ImageView> big;
  std::weak_ptr<ui::ImageView> small;
  std::weak_ptr<ui::ImageView> navigation;
};

// Allocated once and never deleted, so the map stays usable during static destruction.
std::map<const ui::Window*, Parts>& partsByWindow() {
  static auto* parts = new std::map<const ui::Window*, Parts>();
  return *parts;
}

// Indexing creates an empty entry for a window not seen before, so the getters below return null
// for it.
Parts& partsOf(const ui::Window& window) { return partsByWindow()[&window]; }

// A picture view that also plays animated pictures (frame as large as the picture).
std::shared_ptr<ui::ImageView> pictureView(const fnd::Bytes& bytes) {
  const gfx::Image image = gfx::Image::decode(bytes);
  if (image.isNull()) return nullptr;
  auto view = std::make_shared<GifView>(gfx::Rect{{0, 0}, image.size()});
  view->setMyImageData(bytes);
  view->setUserInteractionEnabled(true);
  return view;
}

}  // namespace UIWindow_AdvertisementPreView_detail

namespace WPD = UIWindow_AdvertisementPreView_detail;

std::shared_ptr<ui::Window> keyWindow() { return ui::WindowRegistry::shared().keyWindow(); }

double keyWindowWith() {
  auto window = keyWindow();
  return window ? window->bounds().width() : 0;
}

std::shared_ptr<ui::View> maskView(const ui::Window& window) { return WPD::partsOf(window).mask.lock(); }
std::shared_ptr<ui::ImageView> bigImage(const ui::Window& window) { return WPD::partsOf(window).big.lock(); }
std::shared_ptr<ui::ImageView> smallImage(const ui::Window& window) { return WPD::partsOf(window).small.lock(); }
std::shared_ptr<ui::ImageView> navigationRenderImage(const ui::Window& window) {
  return WPD::partsOf(window).navigation.lock();
}

void addMaskViewUnderNavigationBar() {
  auto window = keyWindow();
  if (!window) return;
  const gfx::Rect b = window->bounds();
  // The mask runs from 64 points down to the bottom edge (44 + 20 = 64), so a 480-point window
  // gives a height of 416. Alpha 0 leaves its background transparent until the pull on.
  addMaskViewWithFrame(*window, {0, 64, b.width(), b.height() - 44 - 20}, 0);
}

void addMaskViewWithFrame(ui::Window& window, const gfx::Rect& frame, double alpha) {
  auto& parts = WPD::partsOf(window);
  // A previous mask leaves, along with the pictures on it, before the new one takes the tag. The
  // window itself may match the tag and must not be removed.
  if (auto old = window.viewWithTag(kMaskTag); old && old.get() != &window) {
    old->removeFromSuperview();
    parts.mask.reset();
  }
  auto mask = std::make_shared<ui::View>(frame);
  mask->setTag(kMaskTag);
  mask->setClipsToBounds(true);
  mask->setBackgroundColor(gfx::Color::black().withAlpha(alpha));
  window.addSubview(mask);
  parts.mask = mask;
}

void ajustMaskViewAlpha(ui::Window& window, double alpha) {
  // Changes the background colour rather than the view's own alpha, so the pictures on the mask
  // keep their opacity.
  if (auto mask = maskView(window)) mask->setBackgroundColor(gfx::Color::black().withAlpha(alpha));
}

void maskViewUnderNavigationBarAddSubView(const std::shared_ptr<ui::View>& view) {
  auto window = keyWindow();
  auto mask = window ? maskView(*window) : nullptr;
  if (mask && view) mask->addSubview(view);
}

void maskViewUnderNavigationBarAddBigImage(const fnd::Bytes& bytes) {
  auto window = keyWindow();
  auto mask = window ? maskView(*window) : nullptr;
  auto picture = WPD::pictureView(bytes);
  if (!mask || !picture) return;
  const double width = window->bounds().width();
  const gfx::Size size = picture->frame().size;
  // Fits the window's width and keeps the proportions: 640 x 200 in a 320-point window becomes 320
  // x 100. The check avoids dividing by a zero width.
  const double height = size.width > 0 ? width / size.width * size.height : 0;
  picture->setFrame({0, 0, width, height});
  mask->addSubview(picture);
  WPD::partsOf(*window).big = picture;
}

void maskViewUnderNavigationBarAddSmallImage(const fnd::Bytes& bytes, const gfx::Rect& orgFrame) {
  auto window = keyWindow();
  auto mask = window ? maskView(*window) : nullptr;
  auto picture = WPD::pictureView(bytes);
  if (!mask || !picture) return;
  // Takes just the size from orgFrame and ignores its origin. The picture sits at the mask's top
  // right, hidden until the pull on completes.
  picture->setFrame({window->bounds().width() - orgFrame.width(), 0, orgFrame.width(), orgFrame.height()});
  picture->setHidden(true);
  mask->addSubview(picture);
  WPD::partsOf(*window).small = picture;
}

void maskViewUnderNavigationBarPulON(std::function<void(bool)> completion) {
  auto window = keyWindow();
  if (!window) return;
  auto big = bigImage(*window);
  auto small = smallImage(*window);
  // The full frame must be read before the collapse below, since the animation grows the picture
  // back to it.
  const gfx::Rect target = big ? big->frame() : gfx::Rect{};
  if (small && big) small->setFrame({target.width() - 64, target.height() + small->frame().y(), 64, 62});
  if (big) {
    big->layer()->setAnchorPoint({0, 0});
    big->setFrame({});
  }
  // The blocks hold the window weakly and look the views up again when they run, so a window or
  // picture gone meanwhile is skipped, yet the caller's completion still runs.
  std::weak_ptr<ui::Window> weakWindow = window;
  ui::View::animate(
      kPullDuration,
      [weakWindow, target] {
        auto w = weakWindow.lock();
        if (!w) return;
        if (auto b = bigImage(*w)) b->setFrame(target);
        ajustMaskViewAlpha(*w, kShownAlpha);
      },
      [weakWindow, completion](bool finished) {
        auto w = weakWindow.lock();
        if (w)
          if (auto s = smallImage(*w)) s->setHidden(false);
        if (completion) completion(finished);
      });
}

void maskViewUnderNavigationBarPulOFF(std::function<void(bool)> completion) {
  auto window = keyWindow();
  if (!window) return;
  // Hidden at once, before the big picture shrinks. The mask itself stays in the window
  // afterwards, with a transparent background, until it is removed.
  if (auto small = smallImage(*window)) small->setHidden(true);
  std::weak_ptr<ui::Window> weakWindow = window;
  ui::View::animate(
      kPullDuration,
      [weakWindow] {
        auto w = weakWindow.lock();
        if (!w) return;
        if (auto b = bigImage(*w)) b->setFrame({});
        ajustMaskViewAlpha(*w, 0);
      },
      [completion](bool finished) {
        if (completion) completion(finished);
      });
}

void removeMaskViewUnderNavigationBar() {
  auto window = keyWindow();
  if (!window) return;
  auto tagged = window->viewWithTag(kMaskTag);
  if (!tagged || tagged.get() == window.get()) return;
  auto& parts = WPD::partsOf(*window);
  if (auto s = parts.small.lock()) s->removeFromSuperview();
  if (auto b = parts.big.lock()) b->removeFromSuperview();
  // The navigation strip needs no removal of its own, as it leaves with the mask it is a subview
  // of.
  tagged->removeFromSuperview();
  parts = {};
}

void addRenderContextNavigationImage() {
  auto window = keyWindow();
  auto mask = window ? maskView(*window) : nullptr;
  // The strip becomes a subview of the mask, so without one the window isn't rendered at all.
  if (!mask) return;
  const double scale = ui::Screen::main().scale();
  const gfx::Image shot = ui::renderToImage(*window, scale);
  const double width = window->bounds().width();
  // The top 64 points, at the screen's scale (128 pixels on a double-scale screen).
  const gfx::Image strip = shot.cropped({0, 0, width, 64});
  auto view = std::make_shared<ui::ImageView>(strip);
  view->setFrame({0, -64, width, 64});
  view->setUserInteractionEnabled(true);
  mask->addSubview(view);
  WPD::partsOf(*window).navigation = view;
}

}  // namespace yrk::UIWindow_AdvertisementPreView
