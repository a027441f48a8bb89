/*
 * Extends the common list page with one of two things below the quotes: a quota panel or a note.
 * loadUIData picks by list type and creates either mBMPMarketView_ or note_. The other pointer
 * stays null, and the methods that place or fill them test for that, so they can be called for
 * both kinds of list. The panel is placed from the page's bounds and filled by one request of its
 * own, while the note is moved again on scrolling and after each update of the rows.
 */
#include "YRKHKStockListViewController.h"

#include <algorithm>

#include "CommonFormatFunc.h"
#include "MRDPackageData2989.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIView+Util.h"
#include "YRKLTUIUtil.h"
#include "YRKMarketDataInterface+Indicators.h"
#include "YRKQuoteMarketFactory.h"

namespace yrk {

namespace YRKHKStockListViewController_detail {

// The order must match the texts in showBMPData: caption i, the value label tagged kValueTagBase +
// i and text i belong together. Both loops run to 5, so a new caption needs all of these changed.
constexpr const char* kCaptions[] = {"时间", "买入价(汇率)", "卖出价(汇率)", "初始化额度", "当前额度"};

double statusBarHeight() { return YRKStockBaseViewController::kStatusBarHeight; }

}  // namespace YRKHKStockListViewController_detail

using namespace YRKHKStockListViewController_detail;

std::string YRKHKStockListViewController::getTimeString(int32_t seconds) {
  return CommonFormatFunc::stringBMPFromDate(fnd::Date(double(seconds)));
}
std::string YRKHKStockListViewController::getRateString(int32_t rate) { return MRDPackageData2989::rateText(rate); }
std::string YRKHKStockListViewController::getlineString(int32_t lines) { return MRDPackageData2989::quotaText(lines); }

void YRKHKStockListViewController::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  setSortField(1);
  setCurrentListType(kStockConnectListType);
  setFieldType(kFieldType);
  setTitle("香港市场");
  setHasDropDownView(false);
  setAutoRefresh(false);
  setListStyle(YRKQuoteListStyle::listStyleForFieldType(kFieldType));
  // The style is looked up from the field type and may be null, in which case no columns are set
  // up here.
  if (listStyle()) listStyle()->setupStockList(*this);
}

void YRKHKStockListViewController::loadUIData() {
  YRKCommonStockListViewController::loadUIData();
  const auto& table = stockList();
  if (!table) return;
  if (currentListType() == kStockConnectListType) {
    gfx::Rect frame = view()->bounds();
    // 124 is 44 plus the panel's 80, the same deduction addBMPMarketView makes for its top edge,
    // so list and panel meet. layoutQuotaPanel then replaces both frames.
    frame.size.height -= 124 + statusBarHeight();
    table->setFrame(frame);
    table->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
    // The panel has to exist before the next two calls: layoutQuotaPanel returns at once without
    // it, and the reply to requestBMPData has no labels to fill.
    addBMPMarketView();
    layoutQuotaPanel();
    requestBMPData();
    return;
  }
  auto content = table->contentTable();
  if (!content) return;
  // The note is a subview of the content table, so it scrolls with the rows; its top edge is the
  // current content height.
  note_ = std::make_shared<ui::View>(gfx::Rect{0, content->contentSize().height, noteWidth(), kNoteHeight});
  content->addSubview(note_);
  UIView_Util::showNoDataViewWithTitle(note_, kNoteText);
}

void YRKHKStockListViewController::layoutQuotaPanel() {
  if (!mBMPMarketView_ || !stockList()) return;
  gfx::Rect frame = view()->bounds();
  // On a page 600 high the list gets 520 and the panel starts at 520. A page shorter than the
  // panel gives the list height 0 instead of a negative one.
  frame.size.height = std::max(0.0, frame.size.height - kPanelHeight);
  stockList()->setFrame(frame);
  gfx::Rect panel = mBMPMarketView_->frame();
  panel.origin.y = frame.maxY();
  panel.size.width = frame.size.width;
  mBMPMarketView_->setFrame(panel);
  // From here on the page's layout keeps it so whenever the page changes size (the market tab
  // sizes an embedded page after it took the view): the list takes the height, the panel stays
  // at the bottom.
  stockList()->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  mBMPMarketView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
}

void YRKHKStockListViewController::viewWillAppear(bool animated) {
  YRKCommonStockListViewController::viewWillAppear(animated);
  // The page may have been given another size since its view loaded, so the layout is done again
  // here; without a panel this does nothing.
  layoutQuotaPanel();
  if (auto first = firstColumn()) first->setColumnTitle(YRKQuoteMarketFactory::nameForListType(currentListType()));
}

double YRKHKStockListViewController::noteWidth() const {
  // As wide as the rows, but no wider than the list on screen: the note's centred text stays in
  // view while the columns are at their start.
  auto content = stockList() ? stockList()->contentTable() : nullptr;
  if (!content) return 0;
  const double visible = stockList()->frame().size.width;
  const double rows = content->contentSize().width;
  // Rows 900 wide in a list 375 wide give 375, and rows 300 wide give 300. Before layout either
  // width can still be 0; the larger one is then used, so 0 and 375 give 375 rather than a note
  // without width.
  return visible > 0 && rows > 0 ? std::min(rows, visible) : std::max(rows, visible);
}

void YRKHKStockListViewController::placeNote() {
  auto content = stockList() ? stockList()->contentTable() : nullptr;
  if (!note_ || !content) return;
  note_->setFrame({0, content->contentSize().height, noteWidth(), kNoteHeight});
}

void YRKHKStockListViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  YRKCommonStockListViewController::scrollViewDidScroll(scrollView);
  auto content = stockList() ? stockList()->contentTable() : nullptr;
  // Only the content table's own scrolling moves the note; the base method has handled the event
  // for any scroll view by then.
  if (note_ && content.get() == &scrollView) placeNote();
}

void YRKHKStockListViewController::quoteDataModuleDidListItemsUpdatedMaxCount(YRKQuoteDataModule& module,
                                                                             const YRKQuoteListItemCache& listItems,
                                                                             int64_t maxCount) {
  // For the limited lists a count of 2000 becomes 20 and a count of 12 stays 12; list type 39
  // passes its count on unchanged. Only the count is cut, the item cache goes through whole.
  const int64_t shown = currentListType() == kStockConnectListType ? maxCount : std::min(maxCount, kMaxFreeRows);
  YRKCommonStockListViewController::quoteDataModuleDidListItemsUpdatedMaxCount(module, listItems, shown);
  // The note follows the base call because the new row count can change the content height it is
  // placed by.
  placeNote();
}

void YRKHKStockListViewController::addBMPMarketView() {
  const double width = view()->bounds().size.width;
  const double top = view()->bounds().size.height - 44 - kPanelHeight - statusBarHeight();
  mBMPMarketView_ = std::make_shared<ui::View>(gfx::Rect{0, top, width, kPanelHeight});
  mBMPMarketView_->setBackgroundColor(gfx::Color::fromRGB(52, 54, 61));
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 0, width, 1});
  line->setBackgroundColor(gfx::Color::fromRGB(71, 73, 79));
  line->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  mBMPMarketView_->addSubview(line);
  for (int i = 0; i < 5; ++i) {
    // Captions run left to right in two columns 155 wide: index 3 lands at x 155, y 32, and index
    // 4 at x 0, y 55, ending at 71 inside the panel's 80.
    const double x = (i % 2) * 155.0;
    // Rows 23 points apart from 11; the 12-point labels get 16 points of height around their
    // 12-point line so that the text is not cut (our labels clip to their frames).
    const double y = (i / 2) * 23.0 + 11 - 2;
    auto caption = YRKLTUIUtil::createLabelWithFrame({x + 10, y, 72.5, 16}, kCaptions[i],
                                                     gfx::Color::fromRGB(255, 162, 0), gfx::Font::boldSystemFont(12));
    caption->setTextAlignment(gfx::TextAlignment::Left);
    mBMPMarketView_->addSubview(caption);
    // The value's frame overlaps the caption's but ends at the column's right edge (32.5 + 122.5 =
    // 155). With the caption aligned left and the value right, short texts stay apart.
    auto value = YRKLTUIUtil::createLabelWithFrame({x + 32.5, y, 122.5, 16}, "", gfx::Color::white(),
                                                   gfx::Font::systemFont(12));
    value->setTextAlignment(gfx::TextAlignment::Right);
    value->setTag(kValueTagBase + i);
    mBMPMarketView_->addSubview(value);
  }
  view()->addSubview(mBMPMarketView_);
}

void YRKHKStockListViewController::showBMPData(const MRDPackageData2989& reply) {
  if (!mBMPMarketView_) return;
  const std::string texts[] = {getTimeString(reply.time()), getRateString(reply.buyRate()),
                               getRateString(reply.sellRate()), getlineString(reply.initLines()),
                               getlineString(reply.currentLines())};
  for (int i = 0; i < 5; ++i)
    if (auto label = std::dynamic_pointer_cast<ui::Label>(mBMPMarketView_->viewWithTag(kValueTagBase + i)))
      label->setText(texts[i]);
}

void YRKHKStockListViewController::requestBMPData() {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  realService()->requestMarketCommonRequestWithReqData(
      YRKMarketDataInterfaceIndicators::makeRequestBMPData(true), [weak](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = std::static_pointer_cast<YRKHKStockListViewController>(weak.lock());
        const auto reply = data.objectAs<MRDPackageData2989>();
        // All three are tested before use: the page may be gone, the request may have failed, or
        // the data may hold no such reply.
        if (self && !error && reply) self->showBMPData(*reply);
      });
}

}  // namespace yrk
