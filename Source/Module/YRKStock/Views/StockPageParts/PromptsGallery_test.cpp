// The login prompt and the moderation notice over a page, in both themes.

#include <memory>

#include "CMLogTentionView.h"
#include "Foundation/Dispatch.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace PromptsGallery_test {

// A themed page that puts the prompt up once it shows (the overlay lies over the page).
quillon::gallery::PageBuilder pageWith(std::function<void()> show) {
  return quillon::gallery::galleryViewPage([show](const gfx::Rect&) {
    fnd::DispatchQueue::mainQueue().async(show);
    return ui::ViewPtr();
  });
}

QUILLON_GALLERY_PAGE(Prompts, LoginPrompt, pageWith([] {
  auto keep = CMLogTentionView::showLogTention(1, std::weak_ptr<CMTentionViewDelegate>());
}));
QUILLON_GALLERY_PAGE(Prompts, ModerationNotice, pageWith([] {
  auto notice = std::make_shared<CMTentionView>();
  notice->showTentionView();
}));

}  // namespace PromptsGallery_test
}  // namespace yrk
