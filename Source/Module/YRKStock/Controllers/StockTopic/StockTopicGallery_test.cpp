// The stock bar's writing pages in both themes: the topic page with a text and its quick
// replies open, the comment page with a text, and the extended content page showing the stock
// bar with topics just written.

#include <memory>

#include "Foundation/Dispatch.h"
#include "UIKit/NavigationController.h"
#include "YRKExtendContentViewController.h"
#include "YRKStockTransactionCommentViewController.h"
#include "YRKSubmitTopicViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace StockTopicGallery_test {

// Puts the page that make returns inside a navigation controller and hands that controller back at
// once. The then step is queued on the main queue, so it cannot run before the builder has
// returned on that queue; work that needs a built page, such as filling text views or opening a
// panel, belongs in then and not in make.
template <class Page>
quillon::gallery::PageBuilder inNavigation(std::function<std::shared_ptr<Page>()> make,
                                           std::function<void(Page&)> then) {
  return [make, then]() -> ui::ViewControllerPtr {
    auto page = make();
    auto nav = std::make_shared<ui::NavigationController>(page);
    // The queued block holds the page weakly, so it does not keep a discarded page alive. If the
    // page is gone before the block runs, the lock gives null and then is skipped.
    std::weak_ptr<Page> weak = page;
    fnd::DispatchQueue::mainQueue().async([weak, then] {
      if (auto p = weak.lock()) then(*p);
    });
    return nav;
  };
}

QUILLON_GALLERY_PAGE(StockTopic, TopicWithQuickReplies,
                     (inNavigation<YRKSubmitTopicViewController>(
                         [] {
                           auto page = CMViewController::create<YRKSubmitTopicViewController>();
                           page->setCode("SH600000");
                           return page;
                         },
                         [](YRKSubmitTopicViewController& page) {
                           page.topicTextView()->setText("浦发银行今天放量了");
                           // Called by hand after the text is set in code, so that the page's own
                           // handling of an edit runs for this text as well. It comes before the
                           // quick replies open, with the text already in place.
                           page.textViewDidChange(*page.topicTextView());
                           page.quickButtonClick();
                         })));
QUILLON_GALLERY_PAGE(StockTopic, CommentPage,
                     (inNavigation<YRKStockTransactionCommentViewController>(
                         [] {
                           auto page = CMViewController::create<YRKStockTransactionCommentViewController>();
                           page->setNewsID("101");
                           return page;
                         },
                         [](YRKStockTransactionCommentViewController& page) {
                           page.commentTextView()->setText("分析得很到位，谢谢分享");
                           page.textViewDidChange(*page.commentTextView());
                         })));
QUILLON_GALLERY_PAGE(StockTopic, ExtendedContentStockBar,
                     (inNavigation<YRKExtendContentViewController>(
                         [] {
                           auto page = YRKExtendContentViewController::initWithCode("SH600000", "浦发银行");
                           page->resetExtendWithCode("SH600000", "浦发银行");
                           return page;
                         },
                         [](YRKExtendContentViewController& page) {
                           page.provider()->refreshFloorListAfterSubmitTopicWithString("银行板块估值偏低，关注分红。");
                           page.provider()->refreshFloorListAfterSubmitTopicWithString("今天放量突破，看好后市！");
                           // One reload after both topics are with the provider, so the page is
                           // drawn with the two of them together.
                           page.reloadExtendContent();
                         })));

}  // namespace StockTopicGallery_test
}  // namespace yrk
