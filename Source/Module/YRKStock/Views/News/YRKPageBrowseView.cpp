/*
 * Lays pages side by side in a horizontal scroll view, each page holding a table or a web view,
 * and passes their table, scroll and web callbacks on to a host. One pager serves the tables of
 * its pages: a page number stored on each view tells it which page a callback comes from. The
 * host's delegate and data source have to be set before the pager enters a superview, because
 * setUp then reads the page count and the segment control from them. Pages are made one at a time
 * by the first reloadDataWithPage for their number; later calls only reload them. Advert strips
 * lie beside the pages in the pager and push a page's frame down while they show.
 */
#include "YRKPageBrowseView.h"

#include <cmath>
#include <numbers>

#include "ADDataSubItem2988.h"
#include "AdvertisementView.h"
#include "CMNewsTableViewCells.h"
#include "NavigationItemArtwork.h"
#include "ShellArtwork.h"
#include "ThemeAddition.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKSegmentControl.h"

namespace yrk {

namespace YRKPageBrowseView_detail {

// Name under which a view keeps its page number as an associated value, apart from its ordinary
// tag.
constexpr const char* kPageKey = "page";

// The holder is a static inside a function, so it is built on first use and can be set from
// another file's start-up code. Until it is set it is empty, which the callers test for.
YRKPageBrowseColView::WebViewMaker& webViewMaker() {
  static YRKPageBrowseColView::WebViewMaker maker;
  return maker;
}

YRKPageBrowseColView::WebViewDelegateSetter& webViewDelegateSetter() {
  static YRKPageBrowseColView::WebViewDelegateSetter setter;
  return setter;
}

YRKPageBrowseColView::WebViewLoader& webViewLoader() {
  static YRKPageBrowseColView::WebViewLoader loader;
  return loader;
}

double screenWidth() { return ui::Screen::main().bounds().width(); }

namespace LF = UIScrollView_LoadingFunc;

// Looks at the strip's direct subviews only; a label nested deeper keeps its colour. A null strip
// is accepted, because attachStrips passes on whatever the lookup returns.
void styleStrip(const std::shared_ptr<CMLoadingViewBase>& strip) {
  if (!strip) return;
  // The titles of a page's strips take the lists' text colour (black in the light theme, and
  // still readable in the dark one), the busy indicator the grey style.
  for (const auto& view : strip->subviews())
    if (auto label = std::dynamic_pointer_cast<ui::Label>(view)) label->setTextColor(NewsCellMetrics::textColor());
  if (strip->busyIndicator()) strip->busyIndicator()->setStyle(ui::ActivityIndicatorStyle::Gray);
}

// Null is accepted, so attachStrips can call this for strips that a page may not have.
void removeStrip(const std::shared_ptr<ui::View>& strip) {
  if (strip) strip->removeFromSuperview();
}

}  // namespace YRKPageBrowseView_detail

namespace PBD = YRKPageBrowseView_detail;

// ---- page tags ----

namespace UIView_pageBrowseView {

// An untagged view answers -1, which keeps it from being taken for page 0.
int64_t page(const ui::View& view) {
  const fnd::Value v = view.associatedValue(PBD::kPageKey);
  return v.isNumber() ? v.intValue() : -1;
}

void setPage(ui::View& view, int64_t page) { view.setAssociatedValue(PBD::kPageKey, fnd::Value(page)); }

// Searches direct subviews and returns the first match. Asking for -1 would return the first
// untagged one, so pass real page numbers.
ui::ViewPtr viewWithPage(const ui::View& view, int64_t number) {
  for (const auto& sub : view.subviews())
    if (page(*sub) == number) return sub;
  return nullptr;
}

}  // namespace UIView_pageBrowseView

namespace Tag = UIView_pageBrowseView;

// ---- one page ----

void YRKPageBrowseColView::setWebViewMaker(WebViewMaker maker) { PBD::webViewMaker() = std::move(maker); }

// Either function may be empty; setWebViewDelegate and loadWebView then fall back on the web
// view's own calls.
void YRKPageBrowseColView::setWebViewBinding(WebViewDelegateSetter setDelegate, WebViewLoader load) {
  PBD::webViewDelegateSetter() = std::move(setDelegate);
  PBD::webViewLoader() = std::move(load);
}

// Goes through the installed binding when there is one, so code that sets a web page's delegate
// should call this and not the view directly.
void YRKPageBrowseColView::setWebViewDelegate(ui::WebView& view, const std::shared_ptr<ui::WebViewDelegate>& delegate) {
  if (PBD::webViewDelegateSetter())
    PBD::webViewDelegateSetter()(view, delegate);
  else
    view.setDelegate(delegate);
}

void YRKPageBrowseColView::loadWebView(ui::WebView& view, const std::string& url) {
  if (PBD::webViewLoader())
    PBD::webViewLoader()(view, url);
  else
    view.loadRequest(url);
}

// Index 0 gives 120 and index 3 gives 133; an index outside 0 to 3 gives 0, which
// setUpAdvermentOnColViewAtindex reads as no advert.
uint64_t YRKPageBrowseColView::advertSlotOfPage(int64_t index) {
  static const uint64_t kSlots[] = {120, 131, 132, 133};
  return index >= 0 && index < 4 ? kSlots[index] : 0;
}

// The style goes in before the type, because setType builds the table at once with the style held
// then. The frame is still empty at this point; setFrame later stretches the content.
std::shared_ptr<YRKPageBrowseColView> YRKPageBrowseColView::viewWithType(int64_t type, ui::TableViewStyle style) {
  auto view = CMView::create<YRKPageBrowseColView>();
  view->setBackgroundColor(gfx::Color::clear());
  view->setStyle(style);
  view->setType(type);
  return view;
}

YRKPageBrowseColView::YRKPageBrowseColView(const gfx::Rect& frame) : CMView(frame) {}

// Setting the same type again keeps the content. The order below matters: makeEmptyView takes its
// size from the content that makeContent has just made.
void YRKPageBrowseColView::setType(int64_t type) {
  if (type == type_) return;
  type_ = type;
  makeContent();
  makeEmptyView();
}

// Drops the old content and builds the new. A type other than 1 or 2 leaves the page without
// content. The delegate, data source and page number set on the old table or web view are not
// carried over.
void YRKPageBrowseColView::makeContent() {
  if (attachView_) attachView_->removeFromSuperview();
  attachView_ = nullptr;
  tableview_ = nullptr;
  webView_ = nullptr;
  const gfx::Rect frame = bounds();
  if (type_ == 2) {
    tableview_ = std::make_shared<ui::TableView>(frame, style_);
    attachView_ = tableview_;
  } else if (type_ == 1) {
    webView_ = std::make_shared<ui::WebView>(frame);
    attachView_ = webView_;
  }
  if (attachView_) addSubview(attachView_);
}

// Swaps in a web view made elsewhere, on a web page only; null leaves the present one in place.
void YRKPageBrowseColView::setWebView(std::shared_ptr<ui::WebView> webView) {
  if (type_ != 1 || !webView) return;
  if (attachView_) attachView_->removeFromSuperview();
  webView_ = std::move(webView);
  webView_->setFrame(bounds());
  attachView_ = webView_;
  // The web view goes in at the bottom, so that the empty view, when there is one, still covers
  // it.
  if (emptyView_)
    insertSubviewAtIndex(attachView_, 0);
  else
    addSubview(attachView_);
}

void YRKPageBrowseColView::loadWebPage(const std::string& url) {
  if (type_ != 1) return;
  // The maker's view replaces the present one before the load, so the address is loaded into the
  // new view. If the maker returns null, setWebView ignores it and the present view loads the
  // address.
  if (PBD::webViewMaker()) setWebView(PBD::webViewMaker()(url, bounds()));
  if (webView_ && !url.empty()) loadWebView(*webView_, url);
}

// Built once and kept through later changes of type.
void YRKPageBrowseColView::makeEmptyView() {
  if (emptyView_) {
    // New content was just added on top of the kept empty view, which therefore has to come
    // forward again.
    if (attachView_) bringSubviewToFront(emptyView_.get());
    return;
  }
  const double width = PBD::screenWidth();
  auto empty = std::make_shared<ui::View>(attachView_ ? attachView_->bounds() : bounds());
  empty->setBackgroundColor(gfx::Color::clear());
  auto picture = std::make_shared<ui::ImageView>(ShellArtwork::image("news_empty_back"));
  picture->setFrame({0, 125, width, 105});
  picture->setContentMode(ui::ContentMode::ScaleAspectFit);
  empty->addSubview(picture);
  // The text starts at 245: the picture begins at 125, is 105 high and so ends at 230, and 15
  // points of space follow.
  auto label = std::make_shared<ui::Label>(gfx::Rect{0, 125 + 105 + 15, width, 20});
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setTextColor(gfx::Color::fromRGB(153, 153, 153));
  label->setFont(gfx::Font::systemFont(15));
  label->setText(kEmptyText);
  empty->addSubview(label);
  // Hidden from the start; setIsEmpty(true) brings it out.
  empty->setHidden(true);
  emptyView_ = empty;
  addSubview(emptyView_);
}

void YRKPageBrowseColView::setIsEmpty(bool empty) {
  isEmpty_ = empty;
  if (emptyView_) emptyView_->setHidden(!empty);
}

// Content and empty view fill the page's bounds, so they follow a new size. The advert callbacks
// also resize the page through here, which shortens the table with it.
void YRKPageBrowseColView::setFrame(const gfx::Rect& frame) {
  CMView::setFrame(frame);
  if (type_ == 1 || type_ == 2) {
    if (attachView_) attachView_->setFrame(bounds());
    if (emptyView_) emptyView_->setFrame(bounds());
  }
}

// A page without a table or web view answers the zero point, the same as one that is not scrolled.
gfx::Point YRKPageBrowseColView::contentOffsets() const {
  if (type_ == 2 && tableview_) return tableview_->contentOffset();
  if (type_ == 1 && webView_) return webView_->scrollView()->contentOffset();
  return {0, 0};
}

void YRKPageBrowseColView::setContentOffset(gfx::Point offset, bool animated) {
  if (type_ == 2 && tableview_) tableview_->setContentOffset(offset, animated);
  if (type_ == 1 && webView_) webView_->scrollView()->setContentOffset(offset, animated);
}

// Reloads a table page only; web pages go through reloadDataWithRequset. A subclass may override
// this to rebuild its data first, as the news flash column does.
void YRKPageBrowseColView::reloadData() {
  if (tableview_) tableview_->reloadData();
}

// Without an address the web view reloads what it has. An address that is present but empty is
// still handed to the load, unlike in loadWebPage.
void YRKPageBrowseColView::reloadDataWithRequset(const std::optional<std::string>& url) {
  if (!webView_) return;
  if (url)
    loadWebView(*webView_, *url);
  else
    webView_->reload();
}

// Takes effect only while the table has no delegate. The pager offers itself to each page it
// makes, so a page that serves its own table, such as the news flash column, keeps doing so.
void YRKPageBrowseColView::setTableviewDelegate(const std::shared_ptr<ui::TableViewDelegate>& delegate) {
  if (tableview_ && !tableview_->tableDelegate()) tableview_->setTableDelegate(delegate);
}

// Follows the same rule as the delegate: a data source already in place stays.
void YRKPageBrowseColView::setTableviewDataSource(const std::shared_ptr<ui::TableViewDataSource>& dataSource) {
  if (tableview_ && !tableview_->dataSource()) tableview_->setDataSource(dataSource);
}

// The strip becomes a sibling of the page, so the page must already be in the pager. Nothing
// happens for an index without a slot, on a web page, or when the strip exists.
void YRKPageBrowseColView::setUpAdvermentOnColViewAtindex(int64_t index) {
  const uint64_t slot = advertSlotOfPage(index);
  auto browser = superview();
  if (slot == 0 || type_ == 1 || !browser || adverView_) return;
  const double width = PBD::screenWidth();
  // The frame is noted before a strip can move the page; both advert callbacks work from this
  // copy.
  unadvertisedFrame_ = frame();
  // Placed in the pager's coordinates with no height yet: on a 375-point screen the strip of page
  // 2 starts at x 750. AdvertisementViewDidShow gives it its height.
  adverView_ = AdvertisementView::viewWithFrame({static_cast<double>(index) * width, 0, width, 0},
                                               AdvertisementConfig::initWithPcode(slot));
  adverView_->setDelegate(std::static_pointer_cast<AdvertisementViewDelegate>(sharedAs<YRKPageBrowseColView>()));
  // Bound to the theme rather than taken once, so that the strip does not keep the old ground
  // after a theme switch.
  ThemeAddition::setThemeBackgroundColor(adverView_, 20);
  Tag::setPage(*adverView_, kAdvertPageTag);
  adverView_->setTag(kAdvertViewTag);
  adverView_->setHidden(true);
  browser->addSubview(adverView_);
}

void YRKPageBrowseColView::AdvertisementViewDidShow(AdvertisementView& view) {
  gfx::Rect frame = view.frame();
  // The height follows from the width through the advert's configuration; without a configuration
  // it is 0 and the page does not move.
  frame.size.height = view.config() ? view.config()->getFitHeightWithWidth(frame.width()) : 0;
  view.setFrame(frame);
  view.sizeToFit();
  if (&view != adverView_.get() || !superview() || !unadvertisedFrame_) return;
  // Starts from the noted frame and not the current one, so that showing twice does not push the
  // page down twice. A page at y 40, 600 high, with a strip of 50 goes to y 90 and 550 high; its
  // bottom stays at 640.
  gfx::Rect moved = *unadvertisedFrame_;
  moved.origin.y += frame.height();
  moved.size.height -= frame.height();
  setFrame(moved);
}

// Gives the page its noted frame back. The note is kept, so the strip can show again and move the
// page from the same place.
void YRKPageBrowseColView::AdvertisementViewDidHide(AdvertisementView& view) {
  if (&view != adverView_.get() || !superview() || !unadvertisedFrame_) return;
  setFrame(*unadvertisedFrame_);
}

// Fills the item view itself and answers true for text adverts in one of the four page slots; for
// others it answers false and adds nothing.
bool YRKPageBrowseColView::AdvertisementViewViewForItemViewAtIndex(AdvertisementView& view, ui::View& itemView,
                                                                   int32_t index) {
  auto config = view.config();
  if (!config || config->type() != AdvertisementConfig::kTypeText) return false;
  const uint64_t code = config->pcode();
  bool ours = false;
  // Gathers over all four slots, so one match is enough and later pages cannot undo it.
  for (int64_t page = 0; page < 4; ++page) ours = ours || advertSlotOfPage(page) == code;
  const fnd::Value list = config->dataList();
  if (!ours || index < 0 || size_t(index) >= list.count()) return false;
  // The entry may be of another type, in which case the pointer is null and the label below gets
  // an empty text.
  auto advert = list.at(size_t(index)).objectAs<ADDataSubItem2988>();
  const gfx::Size size = itemView.bounds().size;
  auto label = std::make_shared<ui::Label>(gfx::Rect{10, 0, size.width, size.height});
  label->setFont(gfx::Font::systemFont(14));
  label->setAdjustsFontSizeToFitWidth(true);
  // Long text may shrink from 14 points down to 12, but no further.
  label->setMinimumScaleFactor(12.0 / 14.0);
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextColor(view.textColor().value_or(gfx::Color::fromRGB(173, 182, 198)));
  label->setText(advert ? advert->text() : std::string());
  itemView.addSubview(label);
  // Leaves 10 points at the right and centres the arrow upright: in an item 375 by 40 it sits at x
  // 347, y 11.
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{size.width - 28, (size.height - 18) / 2, 18, 18});
  arrow->setImage(NavigationItemArtwork::image("nav_back"));
  // Half a turn makes the back picture point the other way, so no second picture is needed.
  arrow->setTransform(gfx::AffineTransform::rotation(std::numbers::pi));
  itemView.addSubview(arrow);
  return true;
}

void YRKPageBrowseColView::addExposureCount() {
  if (adverView_) adverView_->addExposureCount();
}

// ---- the pager ----

std::shared_ptr<YRKPageBrowseView> YRKPageBrowseView::create(const gfx::Rect& frame) {
  // The pager is its own scroll delegate, which needs a shared pointer to it; none exists inside
  // the constructor, hence this factory. A pager constructed directly would lack that delegate and
  // miss its own scroll callbacks.
  auto view = std::make_shared<YRKPageBrowseView>(frame);
  view->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(view));
  return view;
}

YRKPageBrowseView::YRKPageBrowseView(const gfx::Rect& frame) : ui::ScrollView(frame) {
  setBounces(true);
  setShowsHorizontalScrollIndicator(false);
  setShowsVerticalScrollIndicator(false);
  setPagingEnabled(true);
}

// The host's answers about which methods it has are copied here once. A host whose answers change
// has to be set again; null clears them all.
void YRKPageBrowseView::setPageDelegate(const std::shared_ptr<YRKPageBrowseViewDelegate>& delegate) {
  delegate_ = delegate;
  delegateResponse_ = delegate ? delegate->pageBrowseDelegateResponds() : YRKPageBrowseDelegateResponse{};
}

void YRKPageBrowseView::setDataSource(const std::shared_ptr<YRKPageBrowseViewDataSource>& dataSource) {
  dataSource_ = dataSource;
  dataSourceResponse_ = dataSource ? dataSource->pageBrowseDataSourceResponds() : YRKPageBrowseDataSourceResponse{};
}

// This also runs when the pager is taken out of its superview, when there is nothing to set up.
// Each time it is put into one, it is measured again.
void YRKPageBrowseView::didMoveToSuperview() {
  ui::ScrollView::didMoveToSuperview();
  if (superview()) setUp();
}

// Reads the counts, sizes the content and, the first time a host offers one, takes the segment
// control. It makes no pages; those come from reloadDataWithPage.
void YRKPageBrowseView::setUp() {
  auto dataSource = dataSource_.lock();
  pageCount_ = dataSource && dataSourceResponse_.funcNumberOfPage ? dataSource->numberOfPageInPageBrowseView(*this) : 1;
  // At least 1, because the width below is divided by it. A pager 375 wide with three pages on
  // screen gives each 125, and nine pages make 1125 of content.
  maxViewCountInOnScreen_ = dataSource && dataSourceResponse_.funcNumberOfMaxPageCountOnScreen
                                ? std::max<int64_t>(1, dataSource->numberOfMaxPageCountOnScreenInPageBrowseView(*this))
                                : 1;
  widthForView_ = bounds().width() / static_cast<double>(maxViewCountInOnScreen_);
  setContentSize({widthForView_ * static_cast<double>(pageCount_), browserHeight()});
  auto delegate = delegate_.lock();
  // Asked for only while there is no control, so a second setUp neither replaces it nor adds its
  // handler twice. The control is shown and wired only when the host also gives a height.
  if (!pageSegmentControl_ && delegate && delegateResponse_.funcUIForSegmentControl) {
    pageSegmentControl_ = delegate->UIForSegmentControlInPageBrowseView(*this);
    if (pageSegmentControl_ && delegateResponse_.funcHeightForPageSegemnt) {
      heigthForSegment_ = delegate->heightForPageSegementInPageBrowseView(*this);
      if (isSegmentShow_) addSubview(pageSegmentControl_);
      // The pager holds the control and the control holds the handler; a strong pointer in it
      // would close a ring and keep all three alive.
      std::weak_ptr<YRKPageBrowseView> weak = sharedAs<YRKPageBrowseView>();
      pageSegmentControl_->addTarget(
          [weak](ui::Control& control, const ui::Event*) {
            auto self = weak.lock();
            auto* segment = dynamic_cast<YRKSegmentControl*>(&control);
            // A tap on a segment jumps to the page without animation.
            if (self && segment) self->scrollToPage(segment->selectedSegmentIndex(), false);
          },
          ui::ControlEvents::ValueChanged);
    }
  }
  // Comes after the control and its height are known, since the frame is made from both.
  updateSegmentFrame();
  updateCurrentPage();
}

// The control lies inside the scrolled content, so its x is moved along with the offset to make it
// appear fixed: at offset 750 it stands at 750.
void YRKPageBrowseView::updateSegmentFrame() {
  if (pageSegmentControl_ && isSegmentShow_)
    pageSegmentControl_->setFrame({contentOffset().x, 0, bounds().width(), heigthForSegment_});
}

// Picks the first page whose right edge lies beyond the offset, not the nearest page: with pages
// 375 wide, 374 is still page 0 and 375 is page 1. A pull to the left of the start gives 0; an
// offset past the last page leaves the number as it was.
void YRKPageBrowseView::updateCurrentPage() {
  if (pageCount_ < 1 || widthForView_ <= 0) return;
  const float x = static_cast<float>(contentOffset().x);
  const float w = static_cast<float>(widthForView_);
  for (int64_t i = 0; i < pageCount_; ++i) {
    if (x < static_cast<float>(i + 1) * w - 1e-8f) {
      curPageNo_ = i;
      return;
    }
  }
}

// Null means that the page has not been made yet. The cast passes over other subviews, such as the
// segment control.
YRKPageBrowseColViewPtr YRKPageBrowseView::colViewWithPage(int64_t page) const {
  for (const auto& sub : subviews()) {
    auto col = std::dynamic_pointer_cast<YRKPageBrowseColView>(sub);
    if (col && Tag::page(*col) == page) return col;
  }
  return nullptr;
}

// The pointer belongs to the page and holds only while the page keeps its content. Null means a
// page with nothing to scroll, which the callers check.
ui::ScrollView* YRKPageBrowseView::scrollOfPage(YRKPageBrowseColView& colView) const {
  if (colView.type() == 2 && colView.tableview()) return colView.tableview().get();
  if (colView.type() == 1 && colView.webView()) return colView.webView()->scrollView().get();
  return nullptr;
}

// Asks the host, once when the page is made, whether it wants refreshing and loading more, and
// puts on or removes the strips accordingly. The two answers are independent of each other.
void YRKPageBrowseView::attachStrips(YRKPageBrowseColView& colView, int64_t page) {
  namespace LF = PBD::LF;
  ui::ScrollView* scroll = scrollOfPage(colView);
  auto delegate = delegate_.lock();
  if (!scroll) return;
  // The handlers are kept by the page's scroll view, inside the pager, so they refer back weakly.
  // They look the host up when they run, so a host that has since been replaced is not called.
  std::weak_ptr<YRKPageBrowseView> weak = sharedAs<YRKPageBrowseView>();
  if (delegate && delegateResponse_.funcRefresh && delegateResponse_.funcIsRefresh &&
      delegate->pageBrowseViewIsNeedRefreshHeaderInPage(*this, page)) {
    LF::addPullToRefreshWithActionHandler(
        *scroll,
        [weak, page] {
          auto self = weak.lock();
          auto d = self ? self->delegate_.lock() : nullptr;
          // A host found here implies that the pager is alive as well, so self needs no second
          // check.
          if (d) d->pageBrowseViewRefreshHeaderInPage(*self, page);
        },
        2);
    // A page whose refresh answer never comes must not keep its strip open.
    if (auto strip = LF::yrkPullToRefreshView(*scroll)) strip->setAutoHide(true);
    PBD::styleStrip(LF::yrkPullToRefreshView(*scroll));
  } else {
    // A page made by the delegate may come with strips of its own; a page without refresh
    // keeps none (the scroll view only references its strips, so leaving it drops them).
    PBD::removeStrip(LF::pullToRefreshView(*scroll));
    PBD::removeStrip(LF::pullToAnimatieView(*scroll));
    PBD::removeStrip(LF::yrkPullToRefreshView(*scroll));
  }
  if (delegate && delegateResponse_.funcLoading && delegateResponse_.funcIsLoading &&
      delegate->pageBrowseViewIsNeedLoadFooterInPage(*this, page)) {
    LF::addUpToLoadingWithActionHandler(*scroll, [weak, page] {
      auto self = weak.lock();
      auto d = self ? self->delegate_.lock() : nullptr;
      if (d) d->pageBrowseViewLoadFooterInPage(*self, page);
    });
    PBD::styleStrip(LF::upToLoadingView(*scroll));
  } else {
    PBD::removeStrip(LF::upToLoadingView(*scroll));
  }
}

// Makes the page on the first call for its number and only reloads it afterwards; frame, strips
// and advert are then left as they are.
void YRKPageBrowseView::reloadDataWithPage(int64_t page) {
  auto delegate = delegate_.lock();
  if (auto existing = colViewWithPage(page)) {
    if (existing->type() == 2) {
      // Goes through the page's own reloadData, so an override such as the news flash column's
      // regrouping runs here.
      existing->reloadData();
    } else if (existing->type() == 1) {
      // Without an address from the host, the web view reloads its present page.
      existing->reloadDataWithRequset(delegate && delegateResponse_.funcURlRequest ? delegate->urlRequestAtPage(*this, page)
                                                                                   : std::nullopt);
    }
    return;
  }
  const double height = delegate && delegateResponse_.funcHeightForColView
                            ? delegate->pageBrowseViewHeightForColViewInPage(*this, page)
                            : browserHeight();
  // The page starts below the segment control only while that is shown; otherwise it starts at the
  // top.
  const double top = isSegmentShow_ && pageSegmentControl_ ? heigthForSegment_ : 0;
  YRKPageBrowseColViewPtr colView =
      delegate && delegateResponse_.funcColView ? delegate->colViewInPageBrowseView(*this, page) : nullptr;
  // A host that supplies no page gets a plain table, which the pager serves itself.
  if (!colView) colView = YRKPageBrowseColView::viewWithType(2, ui::TableViewStyle::Plain);
  // The frame is set before the advert is prepared below, because that step notes it as the page's
  // place without a strip.
  colView->setFrame({static_cast<double>(page) * widthForView_, top, widthForView_, height});
  Tag::setPage(*colView, page);
  // The table carries the number too, because table callbacks bring the table and not the page.
  // Without it the host would be asked about page -1.
  if (colView->tableview()) Tag::setPage(*colView->tableview(), page);
  if (colView->webView()) {
    Tag::setPage(*colView->webView(), page);
    Tag::setPage(*colView->webView()->scrollView(), page);
  }
  auto self = sharedAs<YRKPageBrowseView>();
  // Has no effect on a table that already has its own data source, and likewise for the delegate
  // below.
  colView->setTableviewDataSource(self);
  colView->setTableviewDelegate(self);
  if (colView->webView()) {
    YRKPageBrowseColView::setWebViewDelegate(*colView->webView(), self);
    // The web view's inner scroll view reports to the pager as well, which lets the pager drive
    // the strips of web pages.
    colView->webView()->scrollView()->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  }
  addSubview(colView);
  // The page just added would otherwise lie over the control.
  if (pageSegmentControl_ && isSegmentShow_) bringSubviewToFront(pageSegmentControl_.get());
  attachStrips(*colView, page);
  // Has to follow addSubview: a page without a superview gets no strip.
  if (needAttachAdver_) colView->setUpAdvermentOnColViewAtindex(page);
  // Reloads the table directly and not through the page's reloadData, so an override does not run
  // on this first pass.
  if (colView->tableview()) colView->tableview()->reloadData();
}

// Does nothing for a page not made yet or one without a table; reloadRow behaves the same.
void YRKPageBrowseView::reloadSection(int64_t section, int64_t page) {
  auto colView = colViewWithPage(page);
  if (colView && colView->tableview()) colView->tableview()->reloadSections({section});
}

void YRKPageBrowseView::reloadRow(int64_t row, int64_t section, int64_t page) {
  auto colView = colViewWithPage(page);
  if (colView && colView->tableview()) colView->tableview()->reloadRowsAtIndexPaths({ui::IndexPath(section, row)});
}

void YRKPageBrowseView::scrollToPage(int64_t page, bool animated) {
  // The least scroll that shows the page, so that with several pages on screen the last ones
  // leave no blank beyond the content.
  scrollRectToVisible({static_cast<double>(page) * widthForView_, frame().minY(), widthForView_, browserHeight()},
                      animated);
  updateCurrentPage();
  auto delegate = delegate_.lock();
  // The host hears the page asked for, which can differ from curPageNo_ when several pages share
  // the screen: with nine pages of 125, three on screen, page 8 scrolls to 750, where page 6 is
  // the leftmost. The false tells it that the change came from a call and not from a swipe.
  if (delegate && delegateResponse_.funcDidChangePage) delegate->pageBrowseViewDidChangePage(*this, page, false);
}

// Works on the page given, not the current one, so a late answer closes the strip of the page that
// asked. A page not made is skipped.
void YRKPageBrowseView::endRefreshWithPage(int64_t page) {
  auto colView = colViewWithPage(page);
  if (!colView) return;
  if (ui::ScrollView* scroll = scrollOfPage(*colView)) PBD::LF::endRefresh(*scroll);
}

void YRKPageBrowseView::endLoadingWithPage(int64_t page) {
  auto colView = colViewWithPage(page);
  if (!colView) return;
  if (ui::ScrollView* scroll = scrollOfPage(*colView)) PBD::LF::endLoading(*scroll);
}

// ---- page tables ----

int64_t YRKPageBrowseView::numberOfSectionsInTableView(ui::TableView& table) {
  auto dataSource = dataSource_.lock();
  return dataSource && dataSourceResponse_.funcNumberOfSections
             ? dataSource->pageBrowseViewNumberOfSectionsInPage(*this, Tag::page(table))
             : 1;
}

// Without a data source a table has one section and no rows, so it shows empty.
int64_t YRKPageBrowseView::numberOfRowsInSection(ui::TableView& table, int64_t section) {
  auto dataSource = dataSource_.lock();
  return dataSource ? dataSource->pageBrowseViewNumberOfRowsInSection(*this, section, Tag::page(table)) : 0;
}

// The host gets page, section and row together. A missing host or a null cell is answered with a
// blank cell, so the table receives a cell in either case.
ui::TableViewCellPtr YRKPageBrowseView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto dataSource = dataSource_.lock();
  ui::TableViewCellPtr cell =
      dataSource ? dataSource->pageBrowseViewCellForRowAtIndexPath(
                       *this, table, {Tag::page(table), indexPath.section, indexPath.row})
                 : nullptr;
  return cell ? cell : std::make_shared<ui::TableViewCell>();
}

// Rows are 44 high unless the host gives heights.
std::optional<double> YRKPageBrowseView::heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto delegate = delegate_.lock();
  if (!delegate || !delegateResponse_.funcHeightForRow) return 44.0;
  return delegate->pageBrowseViewHeightForRowAtIndexPath(*this, {Tag::page(table), indexPath.section, indexPath.row});
}

// Without the host's answer a header takes no space; footers are treated alike.
std::optional<double> YRKPageBrowseView::heightForHeaderInSection(ui::TableView& table, int64_t section) {
  auto delegate = delegate_.lock();
  if (!delegate || !delegateResponse_.funcHeightForHeader) return 0.0;
  return delegate->pageBrowseViewHeightForHeaderInSection(*this, section, Tag::page(table));
}

std::optional<double> YRKPageBrowseView::heightForFooterInSection(ui::TableView& table, int64_t section) {
  auto delegate = delegate_.lock();
  if (!delegate || !delegateResponse_.funcHeightForFooter) return 0.0;
  return delegate->pageBrowseViewHeightForFooterInSection(*this, section, Tag::page(table));
}

ui::ViewPtr YRKPageBrowseView::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  auto delegate = delegate_.lock();
  if (!delegate || !delegateResponse_.funcViewForHeader) return nullptr;
  return delegate->pageBrowseViewViewForHeaderInSection(*this, section, Tag::page(table));
}

ui::ViewPtr YRKPageBrowseView::viewForFooterInSection(ui::TableView& table, int64_t section) {
  auto delegate = delegate_.lock();
  if (!delegate || !delegateResponse_.funcViewForFooter) return nullptr;
  return delegate->pageBrowseViewViewForFooterInSection(*this, section, Tag::page(table));
}

// The host hears of the tap first, and the row is then deselected whether or not a host listens.
void YRKPageBrowseView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto delegate = delegate_.lock();
  if (delegate && delegateResponse_.funcDidSelectRow)
    delegate->pageBrowseViewTableViewDidSelectRowAtIndexPath(*this, table,
                                                             {Tag::page(table), indexPath.section, indexPath.row});
  table.deselectRowAtIndexPath(indexPath, true);
}

// ---- scrolling ----

void YRKPageBrowseView::scrollViewDidScroll(ui::ScrollView& view) {
  updateSegmentFrame();
  updateCurrentPage();
  auto delegate = delegate_.lock();
  // The pager is delegate both of itself and of the scroll views inside its pages, so the sender
  // has to be told apart. A page's own scrolling drives the strips of the current page and ends
  // here; the host's didScroll hears only of the pager.
  if (&view != this) {
    if (delegate && (delegateResponse_.funcRefresh || delegateResponse_.funcLoading)) {
      auto current = currentColView();
      ui::ScrollView* scroll = current ? scrollOfPage(*current) : nullptr;
      if (scroll) PBD::LF::loadingScrollViewDidScroll(*scroll);
    }
    return;
  }
  // The indicator follows the finger during a swipe, before the page number settles.
  if (pageSegmentControl_) pageSegmentControl_->setIndicatorOffsetWithOffset(contentOffset().x, contentSize().width);
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseScrollViewDidScroll(view);
}

// A page's release may set off its refresh or loading strip. Unlike scrollViewDidScroll, this
// passes the event to the host for inner views as well as for the pager.
void YRKPageBrowseView::scrollViewDidEndDragging(ui::ScrollView& view, bool willDecelerate) {
  auto delegate = delegate_.lock();
  if (&view != this && delegate && (delegateResponse_.funcRefresh || delegateResponse_.funcLoading)) {
    auto current = currentColView();
    ui::ScrollView* scroll = current ? scrollOfPage(*current) : nullptr;
    if (scroll) PBD::LF::loadingScrollViewDidEndDragging(*scroll);
  }
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseScrollViewDidEndDragging(view, willDecelerate);
}

void YRKPageBrowseView::scrollViewDidEndDecelerating(ui::ScrollView& view) {
  auto delegate = delegate_.lock();
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseScrollViewDidEndDecelerating(view);
  // The host has heard of the stop; what follows concerns a change of page, which an inner view's
  // scrolling cannot cause.
  if (&view != this) return;
  updateCurrentPage();
  // The control may have fewer segments than there are pages; a page beyond them leaves the
  // selection alone.
  if (pageSegmentControl_ && curPageNo_ < static_cast<int64_t>(pageSegmentControl_->segmentViews().size()))
    pageSegmentControl_->setSelectedSegmentIndex(curPageNo_, true, false);
  // The true marks a change made by swiping, where scrollToPage passes false.
  if (delegate && delegateResponse_.funcDidChangePage) delegate->pageBrowseViewDidChangePage(*this, curPageNo_, true);
}

void YRKPageBrowseView::scrollViewWillBeginDragging(ui::ScrollView& view) {
  auto delegate = delegate_.lock();
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseScrollViewWillBeginDragging(view);
}

// The target pointer goes on as it came, so a host can write another resting place through it.
void YRKPageBrowseView::scrollViewWillEndDragging(ui::ScrollView& view, gfx::Point velocity,
                                                  gfx::Point* targetContentOffset) {
  auto delegate = delegate_.lock();
  if (delegate && delegateResponse_.funcScrollEvents)
    delegate->pageBrowseScrollViewWillEndDragging(view, velocity, targetContentOffset);
}

void YRKPageBrowseView::scrollViewWillBeginDecelerating(ui::ScrollView& view) {
  auto delegate = delegate_.lock();
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseScrollViewWillBeginDecelerating(view);
}

void YRKPageBrowseView::scrollViewDidEndScrollingAnimation(ui::ScrollView& view) {
  auto delegate = delegate_.lock();
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseScrollViewDidEndScrollingAnimation(view);
}

// Null means that nothing zooms, which is the answer without a host that takes scroll events.
ui::ViewPtr YRKPageBrowseView::viewForZoomingInScrollView(ui::ScrollView& view) {
  auto delegate = delegate_.lock();
  return delegate && delegateResponse_.funcScrollEvents ? delegate->pageBrowseViewForZoomingInScrollView(view)
                                                        : nullptr;
}

void YRKPageBrowseView::scrollViewDidZoom(ui::ScrollView& view) {
  auto delegate = delegate_.lock();
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseScrollViewDidZoom(view);
}

// Without such a host the answer is true, so a tap to scroll to the top keeps working.
bool YRKPageBrowseView::scrollViewShouldScrollToTop(ui::ScrollView& view) {
  auto delegate = delegate_.lock();
  return !(delegate && delegateResponse_.funcScrollEvents) || delegate->pageBrowseScrollViewShouldScrollToTop(view);
}

void YRKPageBrowseView::scrollViewDidScrollToTop(ui::ScrollView& view) {
  auto delegate = delegate_.lock();
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseScrollViewDidScrollToTop(view);
}

// ---- web pages ----

void YRKPageBrowseView::webViewDidStartLoad(ui::WebView& view) {
  auto delegate = delegate_.lock();
  // Web callbacks hang on the same flag as scroll events: a host that does not declare those gets
  // neither.
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseWebViewDidStartLoad(view);
}

void YRKPageBrowseView::webViewDidFinishLoad(ui::WebView& view) {
  // A finished load ends the pull to refresh by itself, so for web pages the host need not call
  // endRefreshWithPage.
  PBD::LF::endRefresh(*view.scrollView());
  auto delegate = delegate_.lock();
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseWebViewDidFinishLoad(view);
}

void YRKPageBrowseView::webViewDidFailLoadWithError(ui::WebView& view, const ui::WebError&) {
  // A failed load closes the strip too, or it would stay open after an error. The host learns that
  // the load failed but is not given the error.
  PBD::LF::endRefresh(*view.scrollView());
  auto delegate = delegate_.lock();
  if (delegate && delegateResponse_.funcScrollEvents) delegate->pageBrowseWebViewDidFailLoad(view);
}

}  // namespace yrk
