// The comment bar and the reply bar on a page: at rest with text, over the keyboard, and with
// each of their two panels (the reply bar's emoji keyboard also under a grown text), in both
// themes.

#include <memory>

#include "CMMutilInputView.h"
#include "Foundation/Dispatch.h"
#include "ReplyTextView.h"
#include "UIKit/Keyboard.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CommentBarGallery_test {

enum class Show { Rest, Keyboard, Emoji, Quick };

// A page with the bar at its bottom; `show` is acted on once the page is on screen.
quillon::gallery::PageBuilder barPage(int64_t showType, Show show, const char* text) {
  return quillon::gallery::galleryViewPage([=](const gfx::Rect& bounds) {
    auto host = std::make_shared<ui::View>(bounds);
    auto bar = CMMutilInputView::initWithFrame({0, bounds.height() - 45, bounds.width(), 45},
                                               std::weak_ptr<CMMutilInputViewDelegate>(), showType);
    host->addSubview(bar);
    if (*text) {
      bar->textView()->setText(text);
      bar->textViewDidChange(*bar->textView());
    }
    fnd::DispatchQueue::mainQueue().async([bar, show] {
      switch (show) {
        case Show::Rest: break;
        case Show::Keyboard: bar->becomFirstRespond(); break;
        case Show::Emoji: bar->emojiButtonClick(); break;
        case Show::Quick: bar->quickButtonClick(); break;
      }
    });
    return host;
  });
}

quillon::gallery::PageBuilder replyPage(Show show, const char* typed = "") {
  return quillon::gallery::galleryViewPage([=](const gfx::Rect& bounds) {
    auto host = std::make_shared<ui::View>(bounds);
    auto bar = ReplyTextView::initWithFrame({0, bounds.height() - 45, bounds.width(), 45},
                                            std::shared_ptr<ReplyTextViewDelegate>());
    host->addSubview(bar);
    bar->setPlaceholdText("回复 老股民：");
    fnd::DispatchQueue::mainQueue().async([bar, show, typed] {
      bar->textView()->becomeFirstResponder();
      if (*typed) ui::Keyboard::shared().type(typed);
      if (show == Show::Quick) bar->quickButtonClick();
      if (show == Show::Emoji) bar->emojiButtonClick();
    });
    return host;
  });
}

QUILLON_GALLERY_PAGE(CommentBar, CollapsedWithPraise, barPage(14, Show::Rest, ""));
QUILLON_GALLERY_PAGE(CommentBar, OverTheKeyboard, barPage(12, Show::Keyboard, "看好后市"));
QUILLON_GALLERY_PAGE(CommentBar, EmojiPanel, barPage(12, Show::Emoji, "😀"));
QUILLON_GALLERY_PAGE(CommentBar, ThreeLinesOverTheKeyboard, barPage(14, Show::Keyboard, "看好后市\n短线回调\n长线持有 Hold"));
QUILLON_GALLERY_PAGE(CommentBar, QuickReplies, barPage(14, Show::Quick, ""));
QUILLON_GALLERY_PAGE(CommentBar, ReplyBarQuickReplies, replyPage(Show::Quick));
QUILLON_GALLERY_PAGE(CommentBar, ReplyBarEmojiPanel, replyPage(Show::Emoji));
QUILLON_GALLERY_PAGE(CommentBar, ReplyBarEmojiUnderTwoLines, replyPage(Show::Emoji, "先看看\n再说"));

}  // namespace CommentBarGallery_test
}  // namespace yrk
