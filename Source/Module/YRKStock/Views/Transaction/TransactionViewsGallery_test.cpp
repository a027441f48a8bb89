// The community views in both themes: floor cells of every kind (plain, band, badges and
// praise, nested quotes, the hidden-middle expander) in the themed style and in the news page's
// fixed light style, and the reply pop view over a floor.

#include <memory>
#include <string>
#include <vector>

#include "NSString+Util.h"
#include "ReplyFloorCell.h"
#include "ReplyPopView.h"
#include "TransactionContext.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace TransactionViewsGallery_test {

// The floor's own text and its quotes both pass through here, so they share the body font size.
// The theme colour is looked up at the call, so the result belongs to the theme in force at that
// moment.
gfx::AttributedString body(const std::string& text) {
  return NSString_AttributeString::getAttributeWithFontSizeTextColor(text, FloorFonts::bodySize(),
                                                                     quillon::gallery::themeColor(337));
}

// Builds one floor with its quotes, numbered from 1. The third quote, for example, gets the id
// "q3", the user "股友111" (3 × 37), "3楼", the time 09:03 and the level 3 % 3 = 0. The content goes
// in twice, plain and as attributed text.
std::shared_ptr<YRKTransactionFloorListItem> floor(const std::string& name, const std::string& text,
                                                   std::vector<std::string> quotes, bool hidden = false) {
  auto item = std::make_shared<YRKTransactionFloorListItem>();
  item->setOptionID("f-" + name);
  item->setUserIP(name);
  item->setPraise("12");
  item->setDate("今日 09:30");
  item->setContent(text);
  item->setContentMutableString(TransactionAttributedText::wrap(body(text)));
  std::vector<YRKTransactionFloorItemPtr> list;
  int n = 1;
  for (const auto& q : quotes) {
    auto f = std::make_shared<YRKTransactionFloorItem>();
    f->setOptionID("q" + std::to_string(n));
    f->setUserIP("股友" + std::to_string(n * 37));
    f->setFloorIdx(std::to_string(n));
    f->setFloorNum(std::to_string(n) + "楼");
    f->setDate("6月25日 09:0" + std::to_string(n % 10));
    f->setUserLevel(n % 3);
    f->setContent(q);
    f->setContentMutableString(TransactionAttributedText::wrap(body(q)));
    list.push_back(f);
    ++n;
  }
  item->setFloorsList(list);
  item->setNeedShowHidden(hidden);
  return item;
}

// Makes new items at each call, so the pages share no model objects and the attributed texts take
// their colour when a page is built.
std::vector<std::shared_ptr<YRKTransactionFloorListItem>> samples() {
  auto hot = floor("价值投资者", "业绩超预期，明天大概率高开。", {});
  hot->setTransactShowType(1);
  hot->setNeedShowHot(true);
  hot->setCap("研究员");
  hot->setUserLevel(5);
  hot->setBarType(1);
  hot->setIsBigV(true);
  hot->setIsPraised(true);
  auto quoted = floor("短线客", "同意楼上的看法，不过仓位要控制好。", {"这波行情还能走多远？", "看量能，放量才能突破。"});
  quoted->setTransactShowType(2);
  quoted->setNeedShowNew(true);
  auto hidden = floor("老股民", "楼层太多了，展开看看。", {"第一层", "第二层", "最后一层的引用"}, true);
  hidden->setBarType(2);
  return {hot, quoted, hidden};
}

// Stacks the cells by hand, without a table: y is the sum of the row heights so far.
// floorRowHeight() measures the item and not the cell, so it has to agree with the cell's own
// layout or the rows overlap or leave gaps.
ui::ViewPtr floorsView(const gfx::Rect& bounds, int32_t style) {
  auto view = std::make_shared<ui::View>(bounds);
  double y = 0;
  for (const auto& item : samples()) {
    auto cell = std::make_shared<ReplyFloorCell>(ui::TableViewCellStyle::Default, "gallery", style);
    cell->setData(item, 0);
    const double h = ReplyFloorCell::floorRowHeight(*item);
    cell->setFrame({0, y, bounds.width(), h});
    view->addSubview(cell);
    y += h;
  }
  return view;
}

QUILLON_GALLERY_PAGE(TransactionViews, FloorCells,
                     quillon::gallery::galleryViewPage([](const gfx::Rect& b) { return floorsView(b, 0); }, 20));
QUILLON_GALLERY_PAGE(TransactionViews, NewsFloorCells,
                     quillon::gallery::galleryViewPage([](const gfx::Rect& b) { return floorsView(b, 1); }, 20));
QUILLON_GALLERY_PAGE_SIZED(TransactionViews, ReplyPopView, 375, 260, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
  auto view = floorsView(b, 1);
  // The delegate is an empty weak pointer, so nothing on this page answers the pop view. The
  // frame, set afterwards, starts at x 90.5 and y 21.5 and ends at y 75.5.
  auto pop = std::make_shared<ReplyPopView>(gfx::Rect{}, std::weak_ptr<ReplyPopViewDelegate>());
  // Over the first floor's text, as the floors page places it.
  pop->setFrame({187.5 - 97, 60 - 38.5, 200, 54});
  // Added after the cells so that it lies over them, and shown once it has a superview.
  view->addSubview(pop);
  pop->show();
  return view;
}, 20));

}  // namespace TransactionViewsGallery_test
}  // namespace yrk
