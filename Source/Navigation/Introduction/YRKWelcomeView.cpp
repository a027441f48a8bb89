/*
 * Builds a carousel that is its own delegate: it supplies its four pages and reacts when the last
 * one is pulled past. That pull and the close button both lead to close, which slides the view
 * away and, for type 0, posts the dismiss notification once the slide is over.
 */
#include "YRKWelcomeView.h"

#include <cstdio>

#include "Foundation/NotificationCenter.h"
#include "IntroductionArtwork.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"

namespace yrk {

YRKWelcomeView::YRKWelcomeView(const gfx::Rect& frame) : CMCarouselView(frame) {}

std::shared_ptr<YRKWelcomeView> YRKWelcomeView::defautlWelcomeView() {
  auto welcome = std::make_shared<YRKWelcomeView>(ui::Screen::main().bounds());
  // The carousel is handed a pointer to the delegate part of the same object, sharing ownership
  // with the welcome instead of starting a second count.
  welcome->setCaroselDelegate(std::shared_ptr<CMCarouselViewDelegate>(welcome, welcome.get()));
  welcome->setShowPageControl(false);
  welcome->setBounces(true);
  welcome->setBackgroundColor(gfx::Color::clear());
  welcome->setType(0);
  return welcome;
}

std::string YRKWelcomeView::pageImageName(int32_t index, double height) {
  char name[32];
  std::snprintf(name, sizeof name, height > 480 ? "case_V%d_1136.png" : "case_V%d.png", index + 1);
  return name;
}

void YRKWelcomeView::show() {
  // Loads the pages before the view goes on screen. Without an application window the welcome is
  // refreshed but not shown.
  refreshView();
  if (auto window = YRKProjectContext::sharedInstance().appWindow()) window->addSubview(sharedAs<YRKWelcomeView>());
}

ui::ViewPtr YRKWelcomeView::carouseViewViewAtIndex(CMCarouselView&, int32_t index) {
  const gfx::Rect screen = ui::Screen::main().bounds();
  auto page = std::make_shared<ui::View>(screen);
  page->setBackgroundColor(gfx::Color::clear());
  auto picture = std::make_shared<ui::ImageView>(
      IntroductionArtwork::image("NewBeeLeading", pageImageName(index, screen.height())));
  picture->setFrame(page->bounds());
  picture->setContentMode(ui::ContentMode::ScaleToFill);
  page->addSubview(picture);
  // The index counts from 0, so the close button goes on index 3.
  if (index == kPageCount - 1) {
    auto button = std::make_shared<ui::Button>(
        gfx::Rect{(screen.width() - 150) / 2, screen.height() * 0.93, 150, 40});
    button->setIdentifier(kCloseButtonIdentifier);
    button->setImage(IntroductionArtwork::image("NewBeeLeading", "case_close_normal.png"));
    button->setImage(IntroductionArtwork::image("NewBeeLeading", "case_close_select.png"),
                     ui::ControlState::Highlighted);
    // The button sits inside the welcome, so a strong pointer here would keep the welcome alive
    // through its own subview.
    std::weak_ptr<YRKWelcomeView> weak = sharedAs<YRKWelcomeView>();
    button->addTarget(
        [weak](ui::Control&, const ui::Event*) {
          if (auto self = weak.lock()) self->close();
        },
        ui::ControlEvents::TouchUpInside);
    page->addSubview(button);
  }
  return page;
}

void YRKWelcomeView::close() {
  // A second request during the slide is ignored, so one close gives at most one notification.
  if (closing_) return;
  closing_ = true;
  auto self = sharedAs<YRKWelcomeView>();
  // The block's strong pointer keeps the view alive until the slide ends. Clearing the flag there
  // lets the same welcome be shown and closed again.
  slideAway(kCloseDuration, [self] {
    self->closing_ = false;
    if (self->type_ == 0) fnd::NotificationCenter::defaultCenter().post(kDismissNotification);
  });
}

}  // namespace yrk
