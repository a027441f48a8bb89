/*
 * Supplies the pages of a welcome carousel and slides it away when the user is done. The view is
 * its own carousel delegate: the factory sets that up, show() reloads the pages and adds the view
 * to the window, and the carousel gets its pages from carouseViewViewAtIndex. A page shows a
 * picture from the bundle, or one drawn in code when that is null. The last page's button and the
 * bounce past the end run the same dismissal, guarded by one flag.
 */
#include "YRKLTWelcomeView.h"

#include <cstdio>

#include "Foundation/Bundle.h"
#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "Graphics/TextLayout.h"
#include "UIImage+Util.h"
#include "UIKit/Button.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "UIView+Util.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTWelcomeView_detail {

// In points; it is taken off the screen height before pageImageName compares that with 480.
constexpr double kStatusBarHeight = 20;

// The application frame: the screen under the status bar.
double applicationFrameHeight() { return ui::Screen::main().bounds().height() - kStatusBarHeight; }

// The button of the last page, in a page of `size`.
gfx::Rect enterButtonFrame(gfx::Size size) { return {(size.width - 130) / 2, size.height - 120, 130, 50}; }

// Drawn in place of a picture the bundle lacks: a page of the lottery's reds and golds with its
// line of text, four marks with this page's filled, and on the last page the way in where the
// clear button lies.
gfx::Image drawnPage(int32_t index, gfx::Size size) {
  static const gfx::Color grounds[] = {gfx::Color::fromRGB(214, 48, 49), gfx::Color::fromRGB(232, 92, 40),
                                       gfx::Color::fromRGB(196, 36, 64), gfx::Color::fromRGB(176, 30, 36)};
  static const char* lines[] = {"双色球 两元赢千万", "快三 十分钟一期", "追号 大奖不错过", "彩票 随时随地买"};
  // Keeps the low two bits, so any index stays within the four-entry arrays: 4 gives 0 and -1
  // gives 3.
  const int32_t page = index & 3;
  gfx::Context ctx(size, 2);
  ctx.setFillColor(grounds[page]);
  ctx.fillRect({0, 0, size.width, size.height});
  const gfx::Color gold = gfx::Color::fromRGB(255, 214, 102);
  ctx.setFillColor(gold.withAlpha(0.16));
  ctx.beginPath();
  ctx.addEllipseInRect({-size.width * 0.25, size.height * 0.1, size.width * 0.9, size.width * 0.9});
  ctx.fillPath();
  ctx.beginPath();
  ctx.addEllipseInRect({size.width * 0.45, size.height * 0.38, size.width * 0.75, size.width * 0.75});
  ctx.fillPath();
  gfx::drawText(ctx, lines[page], gfx::Rect{0, size.height * 0.3, size.width, 40}, gfx::Font::boldSystemFont(26),
                gfx::Color::white(), gfx::TextAlignment::Center);
  // Drawn into the picture because defautlWelcomeView turns the carousel's own page control off.
  // The marks are 10 wide and 22 apart: on a 320-point page they start at 121, 143, 165 and 187.
  for (int i = 0; i < 4; ++i) {
    ctx.setFillColor(gfx::Color::white().withAlpha(i == page ? 1.0 : 0.4));
    ctx.beginPath();
    ctx.addEllipseInRect({size.width / 2 - 39 + 22.0 * i, size.height - 170, 10, 10});
    ctx.fillPath();
  }
  if (page == 3) {
    // The same frame the real button gets in carouseViewViewAtIndex, so the drawing and the touch
    // area stay together if it moves.
    const gfx::Rect button = enterButtonFrame(size);
    ctx.setFillColor(gold);
    // The inset turns 130 x 50 into 122 x 38, and radius 19 is half that height, which makes the
    // ends full half circles.
    ctx.addPath(gfx::Path::roundedRect(button.insetBy(4, 6), 19));
    ctx.fillPath();
    gfx::drawText(ctx, "立即进入", gfx::Rect{button.x(), button.y() + 14, button.width(), 24},
                  gfx::Font::boldSystemFont(17), grounds[page], gfx::TextAlignment::Center);
  }
  return ctx.makeImage();
}

}  // namespace YRKLTWelcomeView_detail

namespace LTWV = YRKLTWelcomeView_detail;

YRKLTWelcomeView::YRKLTWelcomeView(const gfx::Rect& frame) : CMCarouselView(frame) {}

// The delegate is set here and not in the constructor because an object has no shared_ptr to
// itself while it is being constructed. A view made directly does not get this setup.
std::shared_ptr<YRKLTWelcomeView> YRKLTWelcomeView::defautlWelcomeView() {
  auto welcome = std::make_shared<YRKLTWelcomeView>(ui::Screen::main().bounds());
  welcome->setShowPageControl(false);
  // Shares the ownership count of `welcome`. A shared_ptr made from the bare pointer would start a
  // second count and delete the view twice.
  welcome->setCaroselDelegate(std::shared_ptr<CMCarouselViewDelegate>(welcome, welcome.get()));
  welcome->setBounces(true);
  welcome->setBackgroundColor(gfx::Color::clear());
  return welcome;
}

// The test is strictly greater: a 568-point screen leaves 548 and gives "1136-01.png" for index 0,
// while a 480-point one leaves 460 and gives "01.png".
std::string YRKLTWelcomeView::pageImageName(int32_t index) {
  char name[32];
  std::snprintf(name, sizeof name, LTWV::applicationFrameHeight() > 480 ? "1136-0%d.png" : "0%d.png", index + 1);
  return name;
}

void YRKLTWelcomeView::show() {
  refreshView();
  // With no application window the pages are reloaded but nothing is shown.
  if (auto window = YRKProjectContext::sharedInstance().appWindow()) window->addSubview(sharedAs<YRKLTWelcomeView>());
}

ui::ViewPtr YRKLTWelcomeView::carouseViewViewAtIndex(CMCarouselView&, int32_t index) {
  const gfx::Rect screen = ui::Screen::main().bounds();
  auto page = std::make_shared<ui::View>(screen);
  page->setBackgroundColor(gfx::Color::clear());
  gfx::Image picture = UIImage_Util::retinaImageNamed(pageImageName(index), fnd::Bundle::main().resourcePath());
  // The button below is added whichever picture is used. It is clear, so the way in that the user
  // sees has to be part of the picture.
  if (picture.isNull()) picture = LTWV::drawnPage(index, screen.size);
  UIView_Util::setBackgroundImage(*page, picture);
  if (index == kPageCount - 1) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame(LTWV::enterButtonFrame(screen.size));
    button->setBackgroundColor(gfx::Color::clear());
    button->setIdentifier(kEnterButtonIdentifier);
    // Weak, because a strong reference would form a ring from the view through its page and button
    // back to the view.
    std::weak_ptr<YRKLTWelcomeView> weak = sharedAs<YRKLTWelcomeView>();
    button->addTarget(
        [weak](ui::Control&, const ui::Event*) {
          if (auto self = weak.lock()) self->carouselViewDidBouncesLastPage(*self);
        },
        ui::ControlEvents::TouchUpInside);
    page->addSubview(button);
  }
  return page;
}

void YRKLTWelcomeView::carouselViewDidBouncesLastPage(CMCarouselView&) {
  if (dismissing_) return;
  // Set before the slide starts and cleared only when it completes. A tap 0.1 s after a bounce
  // therefore returns above, and the view can be dismissed again the next time it is shown.
  dismissing_ = true;
  // The completion holds a strong reference, so the view is still there to clear its flag even if
  // the window has let go of it.
  auto self = sharedAs<YRKLTWelcomeView>();
  slideAway(kDismissDuration, [self] { self->dismissing_ = false; });
}

}  // namespace yrk
