/*
 * Builds the pages of one market tab from a list of menu entries, keeps the segment bar and the
 * paging scroll view in step, and requests the data of the chosen page. buildMarketMenu creates
 * both views and one page per entry; rebulidMarketMenu later swaps the entries and reuses pages
 * whose entry is unchanged. Every choice ends in segmentAction, which updates curPage_ and, on the
 * shown tab, runs processRefresh. That queues requests on the data centre in keyed groups, and
 * didReceiveData reads the market id back out of the key to find the page. topMenuArray_ and
 * listViewArray_ run in parallel, so an index must mean the same entry in both. The makers, the
 * embedder and the services are process-wide and should be registered before the pages that need
 * them are built.
 */
#include "YrkMarketPagesView.h"

#include <cmath>

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/AlertView.h"
#include "UIKit/Screen.h"
#include "YRKMarketListDataCenter.h"
#include "YRKQuoteListRoutes.h"
#include "YRKSegmentControl.h"
#include "YRKStockBaseViewController.h"
#include "YrkCommonRedPointManage.h"
#include "YrkMarketConfigManage.h"
#include "YrkMarketWebView.h"

namespace yrk {

namespace YrkMarketPagesView_detail {

// A function-local static is constructed on first use, so a maker can be registered during another
// file's static initialisation without depending on the order. The three accessors below work the
// same way.
std::map<int64_t, YrkMarketPagesView::PageMaker>& overviewMakers() {
  static std::map<int64_t, YrkMarketPagesView::PageMaker> makers;
  return makers;
}

YrkMarketPagesView::SubListEmbedder& subListEmbedder() {
  static YrkMarketPagesView::SubListEmbedder embedder;
  return embedder;
}

std::function<ui::ViewPtr(const fnd::Value&, const gfx::Rect&)>& newsPageMaker() {
  static std::function<ui::ViewPtr(const fnd::Value&, const gfx::Rect&)> maker;
  return maker;
}

// Starts with empty functions, and each call site tests its function before calling it, so a
// service that was not set simply does nothing.
YrkMarketPagesView::Services& services() {
  static YrkMarketPagesView::Services services;
  return services;
}

// Page widths come from the screen and not from the view's own frame. segmentAction multiplies by
// the scroll view's width, which is set from this same value, so offsets and page positions agree.
double screenWidth() { return ui::Screen::main().bounds().width(); }

ui::ViewPtr plainView(const gfx::Rect& frame) {
  auto view = std::make_shared<ui::View>(frame);
  view->setBackgroundColor(gfx::Color::clear());
  return view;
}

// The 2955 item of a batch: begin 0, fill type 0, parsed, no callbacks.
void list2955(YRKMarketListDataCenter& center, uint16_t listType, int32_t fieldType, int8_t sortField, int8_t sortType,
              int16_t count, int64_t tag, const std::vector<std::string>& codes = {}) {
  // Adds one request to the group that the caller then closes with sendAllRequestWithKey. Sort
  // type 0 gives the descending list and 1 the ascending one. The tag tells the requests of a
  // batch apart, so callers number them without repeats.
  center.request2955FieldTypeSortFieldSortTypeBeginPosReqCountCodeListFillTypeReqTagIsParserRspDataCompletionSuccessFailure(
      listType, fieldType, sortField, sortType, 0, count, codes, 0, tag, true, nullptr, nullptr, nullptr);
}

// Callers ask in pairs, direction 0 and then 1, with consecutive tags. The same holds for
// plate2990.
void plate2984(YRKMarketListDataCenter& center, int8_t plate, int8_t direction, int8_t plateType, int64_t tag) {
  center.request2984Plate(plate, direction, 0, plateType, 0, 3, tag, true, nullptr, nullptr, nullptr);
}

void plate2990(YRKMarketListDataCenter& center, int8_t plate, int8_t direction, int8_t plateType, int64_t tag) {
  center.request2990Plate(plate, direction, 0, plateType, 0, 3, tag, true, nullptr, nullptr, nullptr);
}

constexpr char kHKNoticeKey[] = "HKTMarketStockPopPromt";
constexpr char kHKNotice[] = "您目前查看的是港股 BMP 行情，根据港交所规定，查看 BMP 港股实时行情需要手动刷新。                              投资者忠告讯息：港股 BMP 行情仅提供基本市场报价，投资者应考虑是否需要更详细的市场数据信息以协助投资决策。                              免责声明：上海云澄股份有限公司、香港交易所资讯服务有限公司、其控股公司及 / 或该等控股公司的任何附属公司均竭力确保所提供资讯的准确和可靠度，                              但不能保证其绝对准确和可靠，且亦不会承担因任何不准确或遗漏而引起的任何损失或损害的责任（不管是否侵权法下的责任或合约责任又或其他责任）。";

// Shown on the first choice of the Hong Kong page, once per installation.
void refreshHKNotice() {
  auto& defaults = fnd::UserDefaults::standard();
  // Only the stored string "1" counts as already shown; a missing value or any other text brings
  // the alert up again.
  if (defaults.stringForKey(kHKNoticeKey).value_or("") == "1") return;
  auto alert = std::make_shared<ui::AlertView>("系统提示", kHKNotice, nullptr, "确定");
  alert->show();
  // The mark is written as soon as the alert is put up, without waiting for the button, so the
  // notice counts as shown even if the app ends while it is still open.
  defaults.setObject(fnd::Value("1"), kHKNoticeKey);
  defaults.synchronize();
}

// key("HSPlate", 2) gives "HSPlate_2". The market id has to stay the last part, because
// didReceiveData parses whatever follows the last underscore.
std::string key(const char* format, int64_t marketId) { return std::string(format) + "_" + std::to_string(marketId); }

// An embedded list whose address names the third board's screen is the third board's overview;
// its batch and records go by the third board's market id.
constexpr int64_t kEmbeddedListId = 1000;
constexpr int64_t kThirdBoardId = 178;
constexpr char kThirdBoardScreen[] = "screen=178";

bool isThirdBoardAddress(const fnd::Value& entry) {
  return entry.stringFor("urlPath").find(kThirdBoardScreen) != std::string::npos;
}

// The pages that may be the view of an embedded list page.
bool isEmbeddedListId(int64_t id) { return id == 19 || id == 21 || id == kEmbeddedListId; }

// The market id a page's requests and records go by.
int64_t requestMarketId(const fnd::Value& entry) {
  // Id 1000 with an address containing "screen=178" gives 178, and id 1000 with another address
  // stays 1000. An entry with a different id keeps it, whatever its address says.
  const int64_t id = entry.intFor("id");
  return id == kEmbeddedListId && isThirdBoardAddress(entry) ? kThirdBoardId : id;
}

}  // namespace YrkMarketPagesView_detail

namespace PagesD = YrkMarketPagesView_detail;

// Takes effect for pages made afterwards; pages already built stay as they are until a menu build
// creates them anew.
void YrkMarketPagesView::setOverviewMaker(int64_t marketId, PageMaker maker) {
  if (maker) PagesD::overviewMakers()[marketId] = std::move(maker);
  else PagesD::overviewMakers().erase(marketId);
}

void YrkMarketPagesView::setNewsPageMaker(std::function<ui::ViewPtr(const fnd::Value&, const gfx::Rect&)> maker) {
  PagesD::newsPageMaker() = std::move(maker);
}

void YrkMarketPagesView::setSubListEmbedder(SubListEmbedder embedder) { PagesD::subListEmbedder() = std::move(embedder); }

// Replaces the whole set, so a function left empty in the argument also clears the one set before.
void YrkMarketPagesView::setServices(Services services) { PagesD::services() = std::move(services); }

// dataCenter_ is a plain pointer that owns nothing: a centre passed to setDataCenter must outlive
// this view. The parent is held weakly and looked up at each use, so it may disappear first.
YrkMarketPagesView::YrkMarketPagesView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> parentVC)
    : CMView(frame), dataCenter_(&YRKMarketListDataCenter::sharedInstance()), parentVC_(std::move(parentVC)) {}

YrkMarketPagesView::~YrkMarketPagesView() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

// Registration happens here and not in the constructor because shared_from_this needs a shared_ptr
// that already owns the object. The callback holds a weak pointer, so it does not keep the view
// alive itself.
void YrkMarketPagesView::init() {
  CMView::init();
  std::weak_ptr<YrkMarketPagesView> weak = sharedAs<YrkMarketPagesView>();
  fnd::NotificationCenter::defaultCenter().addObserver(
      shared_from_this(), YrkCommonRedPointManage::kUpdateNotification, nullptr, [weak](const fnd::Notification&) {
        if (auto view = weak.lock(); view && view->segmentView_) view->segmentView_->refreshRedPoints();
      });
}

// Type 7, id 12 and address "a" give "7_12_a". A missing address can look the same as an empty one
// in this text, so rebulidMarketMenu checks separately that the address is a string.
std::string YrkMarketPagesView::singleMarketKey(const fnd::Value& entry) {
  return std::to_string(entry.intFor("type")) + "_" + std::to_string(entry.intFor("id")) + "_" + entry.stringFor("urlPath");
}

// ---- building ----

void YrkMarketPagesView::buildMarketMenu(const fnd::Value& entries) {
  // Starts from nothing: old pages, bar and scroll view are removed and no page is reused. An
  // argument that is not an array is treated as an empty menu.
  topMenuArray_ = entries.isArray() ? entries : fnd::Value::array();
  const size_t count = topMenuArray_.items().size();
  // With a frame 600 high, two entries give a start of 35 and pages 565 high; a single entry gives
  // 0 and 600. The bar is created in both cases, because processRefresh and currentMarketType read
  // the selection from it.
  scrollviewStartY_ = count > 1 ? float(kSegmentHeight) : 0.0f;
  for (const auto& page : listViewArray_) page->removeFromSuperview();
  listViewArray_.clear();
  // Releases the list pages behind embedded views together with those views; the map is keyed by
  // raw view pointers, which must not outlive them.
  embeddedPages_.clear();
  const double width = PagesD::screenWidth();

  if (segmentView_) segmentView_->removeFromSuperview();
  segmentView_ = YRKSegmentControl::commonSegmentEXWithFrame({0, 0, width, kSegmentHeight});
  segmentView_->setSegments(YrkMarketConfigManage::generateSegmentsLayer(topMenuArray_, 2));
  std::weak_ptr<YrkMarketPagesView> weak = sharedAs<YrkMarketPagesView>();
  // The view owns the bar and the bar owns this callback, so a strong capture would form a cycle
  // and neither would be freed.
  segmentView_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto view = weak.lock()) view->segmentAction();
      },
      ui::ControlEvents::ValueChanged);
  addSubview(segmentView_);

  if (mScrollView_) mScrollView_->removeFromSuperview();
  const double height = frame().height() - scrollviewStartY_;
  mScrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, scrollviewStartY_, width, height});
  mScrollView_->setBackgroundColor(gfx::Color::clear());
  mScrollView_->setPagingEnabled(true);
  mScrollView_->setBounces(true);
  mScrollView_->setShowsHorizontalScrollIndicator(false);
  mScrollView_->setShowsVerticalScrollIndicator(false);
  mScrollView_->setDirectionalLockEnabled(true);
  mScrollView_->setExclusiveTouch(true);
  mScrollView_->setContentSize({width * double(count), height});
  mScrollView_->setDelegate(sharedAs<ui::ScrollViewDelegate>());
  addSubview(mScrollView_);

  for (size_t i = 0; i < count; ++i) {
    auto page = createViewByConfig(topMenuArray_[i], {double(i) * width, 0, width, height});
    page->setTag(kPageTagBase + int64_t(i));
    mScrollView_->addSubview(page);
    listViewArray_.push_back(page);
  }
  // The bar makes its items at layout; select only once they exist.
  segmentView_->layoutIfNeeded();
  // curPage_ may already hold an index that setMarketSegmentIndex stored before the bar existed,
  // and that page is chosen now. Its initial -1 becomes page 0.
  segmentView_->setSelectedSegmentIndex(curPage_ < 0 ? 0 : curPage_, false, true);
}

void YrkMarketPagesView::rebulidMarketMenu(const fnd::Value& entries) {
  // Works only on a menu that buildMarketMenu has already filled with at least one page; otherwise
  // the new entries are dropped and nothing changes.
  if (listViewArray_.empty() || !topMenuArray_.isArray() || topMenuArray_.items().empty() || !mScrollView_ ||
      !segmentView_) {
    return;
  }
  const size_t count = entries.isArray() ? entries.items().size() : 0;
  scrollviewStartY_ = count > 1 ? float(kSegmentHeight) : 0.0f;
  const double width = PagesD::screenWidth();
  const double height = frame().height() - scrollviewStartY_;
  mScrollView_->setFrame({0, scrollviewStartY_, width, height});
  // The old entries are needed below to work out the key of each existing page, so they are copied
  // before topMenuArray_ is replaced.
  const fnd::Value old = topMenuArray_;
  topMenuArray_ = entries.isArray() ? entries : fnd::Value::array();
  if (count == 0) return;

  // Pages are matched by type, id and address; an entry without an address never matches.
  std::map<std::string, ui::ViewPtr> kept;
  for (size_t i = 0; i < old.items().size() && i < listViewArray_.size(); ++i) {
    if (old[i]["urlPath"].isString()) kept.emplace(singleMarketKey(old[i]), listViewArray_[i]);
  }
  // Read before the segments are replaced, so that the position the user was on can be restored at
  // the end.
  const int64_t selected = segmentView_->selectedSegmentIndex();
  segmentView_->setSegments(YrkMarketConfigManage::generateSegmentsLayer(topMenuArray_, 2));
  segmentView_->layoutIfNeeded();
  mScrollView_->setContentSize({width * double(count), height});
  listViewArray_.clear();
  for (size_t i = 0; i < count; ++i) {
    const auto& entry = topMenuArray_[i];
    ui::ViewPtr page;
    auto found = entry["urlPath"].isString() ? kept.find(singleMarketKey(entry)) : kept.end();
    if (found != kept.end()) {
      page = found->second;
      // Each kept page is handed out once; a second entry with the same key gets a new page. What
      // remains in the map after the loop are the pages no new entry asked for.
      kept.erase(found);
      // A kept page that changed place moves with its segment.
      page->setFrame({double(i) * width, 0, width, height});
    } else {
      page = createViewByConfig(entry, {double(i) * width, 0, width, height});
      mScrollView_->addSubview(page);
    }
    page->setTag(kPageTagBase + int64_t(i));
    listViewArray_.push_back(page);
  }
  for (auto& [key, page] : kept) {
    // Does nothing for a page that is not embedded. For an embedded one it lets go of the list
    // page while the view, and so the map key, still exists.
    embeddedPages_.erase(page.get());
    page->removeFromSuperview();
  }
  // The selection is kept by position, not by entry: index 2 survives a menu of three entries but
  // falls back to 0 with two.
  segmentView_->setSelectedSegmentIndex(selected >= 0 && size_t(selected) < count ? selected : 0, false, true);
}

// Never returns null: an unknown type, a missing maker or a maker that makes nothing ends in the
// plain view. This keeps one page per entry, which the index lookups rely on.
ui::ViewPtr YrkMarketPagesView::createViewByConfig(const fnd::Value& entry, const gfx::Rect& frame) {
  const int64_t type = entry.intFor("type");
  const int64_t id = entry.intFor("id");
  ui::ViewPtr page;
  if (type == 1 || type == 5) {
    if (PagesD::newsPageMaker()) page = PagesD::newsPageMaker()(entry, frame);
  } else if (type == YrkMarketConfigManage::kTypeWebPage) {
    auto web = CMView::create<YrkMarketWebView>(frame, entry.stringFor("urlPath"));
    // The cast gives null when the parent is gone or is not a view controller, so the web page may
    // be left without one.
    web->setParentVC(std::dynamic_pointer_cast<ui::ViewController>(parentVC_.lock()));
    web->addPullRefresh();
    page = web;
  } else if (type == YrkMarketConfigManage::kTypeMarketPage && id == PagesD::kEmbeddedListId) {
    page = PagesD::isThirdBoardAddress(entry) ? overviewPage(PagesD::kThirdBoardId, frame)
                                              : embeddedListByAddress(entry, frame);
  } else if (type == YrkMarketConfigManage::kTypeMarketPage) {
    page = overviewPage(id, frame);
  }
  return page ? page : PagesD::plainView(frame);
}

ui::ViewPtr YrkMarketPagesView::overviewPage(int64_t marketId, const gfx::Rect& frame) {
  auto self = sharedAs<YrkMarketPagesView>();
  ui::ViewPtr page;
  auto found = PagesD::overviewMakers().find(marketId);
  // A maker receives this view as owner and has to connect its overview itself; the delegate is
  // set here only for the fallback list below.
  if (found != PagesD::overviewMakers().end()) page = found->second(marketId, frame, self);
  if (!page) {
    auto overview = CMView::create<MarketSectionListView>(frame, std::weak_ptr<fnd::Object>(self));
    overview->setDelegate(self);
    page = overview;
  }
  // A maker may return any kind of view; only section lists get pull-to-refresh, which comes back
  // through marketPullDownRefresh.
  if (auto overview = std::dynamic_pointer_cast<MarketSectionListView>(page)) overview->addPullRefresh();
  return page;
}

ui::ViewPtr YrkMarketPagesView::embeddedListByAddress(const fnd::Value& entry, const gfx::Rect& frame) {
  auto& router = YRKQuoteListRoutes::shared();
  const std::string url = entry.stringFor("urlPath");
  // Must be set before the address is opened, since the router decides during that call whether to
  // keep the list page in tmpSubList.
  router.setNeedSubList(true);
  if (!url.empty() && PagesD::services().openSubListAddress) PagesD::services().openSubListAddress(url);
  auto kept = url.empty() ? nullptr : router.tmpSubList();
  // The flag is one-shot and the kept page is ours now: neither may reach a later jump, whether
  // or not the address was a quote list.
  router.setNeedSubList(false);
  router.setTmpSubList(nullptr);
  if (!kept) return PagesD::plainView(frame);
  ui::ViewPtr view = PagesD::subListEmbedder() ? PagesD::subListEmbedder()(kept, frame) : nullptr;
  if (!view) {
    view = kept->view();
    view->setFrame(frame);
    view->setBackgroundColor(gfx::Color::clear());
  }
  // The view alone does not keep its list page alive, so the page is stored here until the view is
  // dropped by a build or rebuild.
  embeddedPages_[view.get()] = kept;
  return view;
}

// ---- choosing ----

void YrkMarketPagesView::segmentAction() {
  // Runs on the bar's value change. The order below matters: the page being left is told while
  // curPage_ still names it, and curPage_ is updated before the owner and processRefresh read it.
  if (!segmentView_) return;
  const int64_t selected = segmentView_->selectedSegmentIndex();
  const fnd::Value entry = topMenuInfoByIndex(selected);
  if (!entry.isDictionary()) return;
  const int64_t type = entry.intFor("type");
  if (type == YrkMarketConfigManage::kTypeFunctionLink) {
    if (PagesD::services().openFunctionLink) PagesD::services().openFunctionLink(entry.stringFor("urlPath"));
    // curPage_ is not changed for a link, so it still names the page shown before. If no page has
    // been chosen yet it is -1 and there is nothing to go back to.
    if (curPage_ >= 0 && curPage_ != selected) segmentView_->setSelectedSegmentIndex(curPage_, true, true);
    return;
  }
  if (type != 1 && type != 4 && type != 5 && type != YrkMarketConfigManage::kTypeMarketPage) return;
  if (type == YrkMarketConfigManage::kTypeMarketPage && entry.intFor("id") == 7) {
    if (auto prepared = std::dynamic_pointer_cast<YrkMarketPreparedOverview>(marketTabViewAtIndex(selected)))
      prepared->prepareTableViewData();
  }
  if (type == YrkMarketConfigManage::kTypeMarketPage && entry.intFor("id") == 18) PagesD::refreshHKNotice();
  mScrollView_->setContentOffset({double(selected) * mScrollView_->frame().width(), 0}, false);
  // On the first choice curPage_ is -1, for which the lookup gives market 0, so no page is told
  // that it disappears. Choosing the current page again does not tell it either.
  if (selected != curPage_ && PagesD::isEmbeddedListId(topMenuMarketByIndex(curPage_))) {
    if (auto left = std::dynamic_pointer_cast<YrkMarketEmbeddedPage>(marketTabViewAtIndex(curPage_)))
      left->embeddedPageWillDisappear();
  }
  curPage_ = selected;
  if (auto owner = std::dynamic_pointer_cast<YrkMarketPagesOwner>(parentVC_.lock())) owner->setLeftGestureByPage();
  // A tab that is not shown still moves to the page but neither counts nor requests anything.
  if (isCurrentDisplay()) {
    if (PagesD::services().addOperationItem) PagesD::services().addOperationItem(entry.intFor("countid"));
    processRefresh();
  }
}

void YrkMarketPagesView::setMarketSegmentIndex(int64_t index) {
  // Negative values become 0, but there is no upper limit here. An index past the end finds no
  // entry in segmentAction, which then leaves curPage_ and the scroll position alone.
  if (index < 0) index = 0;
  if (!segmentView_) {
    curPage_ = index;
    return;
  }
  segmentView_->setSelectedSegmentIndex(index, false, true);
}

void YrkMarketPagesView::setMarketSegmentByMarket(int64_t marketId) {
  // A market that is not in the menu gives -1 from the lookup and so selects the first page.
  setMarketSegmentIndex(std::max<int64_t>(0, topMenuIndexByMarket(marketId)));
}

bool YrkMarketPagesView::isCurrentDisplay() const {
  auto owner = std::dynamic_pointer_cast<YrkMarketPagesOwner>(parentVC_.lock());
  // Without an owner that can name its current tab, the view counts as shown, so it also refreshes
  // when used on its own.
  return !owner || owner->curTab() == tabIndex_;
}

// ---- lookups ----

bool YrkMarketPagesView::isValidSegmentIndex(int64_t index) const {
  return index >= 0 && size_t(index) < topMenuArray_.items().size();
}
fnd::Value YrkMarketPagesView::topMenuInfoByIndex(int64_t index) const {
  // Out of range gives an empty value, which callers recognise because it is not a dictionary.
  return isValidSegmentIndex(index) ? topMenuArray_[index] : fnd::Value();
}
int64_t YrkMarketPagesView::topMenuMarketByIndex(int64_t index) const {
  return isValidSegmentIndex(index) ? topMenuArray_[index].intFor("id") : 0;
}
int64_t YrkMarketPagesView::topMenuIndexByMarket(int64_t marketId) const {
  const auto& entries = topMenuArray_.items();
  // The first match wins. Several entries may share id 1000, and then only the first can be found
  // this way.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].intFor("id") == marketId) return int64_t(i);
  }
  return -1;
}
int64_t YrkMarketPagesView::currentMarketType() const {
  return segmentView_ ? topMenuMarketByIndex(segmentView_->selectedSegmentIndex()) : 0;
}
ui::ViewPtr YrkMarketPagesView::marketTabViewAtIndex(int64_t index) const {
  // The second check matters during rebulidMarketMenu, where topMenuArray_ already holds the new
  // entries while listViewArray_ is still being refilled.
  if (!isValidSegmentIndex(index) || size_t(index) >= listViewArray_.size()) return nullptr;
  return listViewArray_[size_t(index)];
}
ui::ViewPtr YrkMarketPagesView::marketTabViewByMarket(int64_t marketId) const {
  return marketTabViewAtIndex(topMenuIndexByMarket(marketId));
}

// ---- requests ----

void YrkMarketPagesView::processRefresh() {
  // Does nothing until a page has been chosen. The page is taken from the bar's selection, not
  // from curPage_, which serves only as the sign that a choice was made.
  if (curPage_ < 0 || !segmentView_) return;
  const fnd::Value entry = topMenuInfoByIndex(segmentView_->selectedSegmentIndex());
  if (!entry.isDictionary() || entry.entries().empty()) return;
  const int64_t type = entry.intFor("type");
  if (type == YrkMarketConfigManage::kTypeWebPage) {
    auto web = std::dynamic_pointer_cast<YrkMarketWebView>(marketTabViewAtIndex(segmentView_->selectedSegmentIndex()));
    // The web page itself decides whether it needs loading again, so returning to it does not
    // always reload it.
    if (web && web->needRefreshWebView()) web->refreshWebView();
  } else if (type == YrkMarketConfigManage::kTypeMarketPage) {
    switch (entry.intFor("id")) {
      case 4: processRefreshHS(); break;
      case 2: processRefreshPlate(); break;
      case 12: processRefreshHSMarketWithIndex(); break;
      case 7: processRefreshOtherMarket(); break;
      case 17: processRefreshUSA(); break;
      case 18: processRefreshHK(18); break;
      default:
        // Markets without a batch here are served by their own overview if it implements the
        // interface; other pages send nothing. The third board's page is asked with 178 rather
        // than its menu id 1000.
        if (auto own = std::dynamic_pointer_cast<SectionOverviewRequests>(
                marketTabViewAtIndex(segmentView_->selectedSegmentIndex())))
          own->sendOverviewRequests(*dataCenter_, PagesD::requestMarketId(entry));
        break;
    }
  }
  // Reached for every page type once an entry was found, including the news pages, which have no
  // batch of their own.
  dataCenter_->refreshProductDictFromNetwork(nullptr);
}

void YrkMarketPagesView::processRefreshHS() {
  // Tags run on across the two groups, 0 and 1 in the first and 2 to 4 in the second, so a tag
  // names one list of the whole batch.
  auto& c = *dataCenter_;
  PagesD::list2955(c, 0, 0x8080, 1, 0, 10, 0);
  PagesD::list2955(c, 0, 0x8080, 1, 1, 10, 1);
  c.sendAllRequestWithKey(PagesD::key("HSstockZD", 4));
  PagesD::list2955(c, 0, 0x80A0, 25, 0, 5, 2);
  PagesD::list2955(c, 0, 0x9080, 17, 0, 5, 3);
  PagesD::list2955(c, 0, 0x8090, 21, 0, 5, 4);
  c.sendAllRequestWithKey(PagesD::key("HSothser", 4));
}

void YrkMarketPagesView::processRefreshPlate() {
  // Five pairs in one group, where the tag is twice the pair's position plus the direction: the
  // last pair, at position 4, has tags 8 and 9.
  auto& c = *dataCenter_;
  PagesD::plate2984(c, 1, 0, 0, 0);
  PagesD::plate2984(c, 1, 1, 0, 1);
  PagesD::plate2990(c, 25, 0, 105, 2);
  PagesD::plate2990(c, 25, 1, 105, 3);
  PagesD::plate2990(c, 17, 0, 105, 4);
  PagesD::plate2990(c, 17, 1, 105, 5);
  PagesD::plate2984(c, 1, 0, 1, 6);
  PagesD::plate2984(c, 1, 1, 1, 7);
  PagesD::plate2984(c, 1, 0, 2, 8);
  PagesD::plate2984(c, 1, 1, 2, 9);
  c.sendAllRequestWithKey(PagesD::key("HSPlate", 2));
}

void YrkMarketPagesView::processRefreshHSMarketWithIndex() {
  auto lists = std::dynamic_pointer_cast<YrkMarketOverviewLists>(marketTabViewByMarket(12));
  const auto codes = lists ? lists->threeIndexList() : std::vector<std::string>{};
  // Without index codes the whole batch is skipped, including the lists that do not depend on
  // them. The page has to supply its codes before it can be refreshed.
  if (codes.empty()) return;
  auto& c = *dataCenter_;
  PagesD::plate2984(c, 1, 0, 0, 0);
  PagesD::plate2984(c, 1, 1, 0, 1);
  c.sendAllRequestWithKey(PagesD::key("HSMarketstockIndex", 12));
  PagesD::list2955(c, 107, 0, 0, 0, int16_t(codes.size()), 2, codes);
  PagesD::list2955(c, 0, 0x80A0, 25, 0, 5, 3);
  PagesD::list2955(c, 0, 0x9080, 17, 0, 5, 4);
  PagesD::list2955(c, 0, 0x8080, 1, 0, 5, 5);
  PagesD::list2955(c, 0, 0x8080, 1, 1, 5, 6);
  c.request2206("SH000001", 7, nullptr, nullptr, nullptr);
  c.request2206("SZ399001", 8, nullptr, nullptr, nullptr);
  c.sendAllRequestWithKey(PagesD::key("HSMarketothser", 12));
}

void YrkMarketPagesView::processRefreshOtherMarket() {
  const auto& tree = dataCenter_->dicNewProductCategory();
  // The category tree is requested only while it is missing or empty; once it has entries, later
  // refreshes of this page use what is there.
  if (tree.isDictionary() && !tree.entries().empty()) return;
  dataCenter_->request2981(1, true, nullptr, nullptr, nullptr);
  dataCenter_->sendAllRequestWithKey(PagesD::key("OtherProuctCategory", 7));
}

void YrkMarketPagesView::processRefreshUSA() {
  auto lists = std::dynamic_pointer_cast<YrkMarketOverviewLists>(marketTabViewByMarket(17));
  const auto codes = lists ? lists->threeIndexList() : std::vector<std::string>{};
  if (!codes.empty()) sendUSAOverviewRequests(*dataCenter_, codes, 17, 0);
}

void YrkMarketPagesView::processRefreshHK(int64_t marketId) {
  auto lists = std::dynamic_pointer_cast<YrkMarketOverviewLists>(marketTabViewByMarket(marketId));
  const auto codes = lists ? lists->threeIndexList() : std::vector<std::string>{};
  if (!codes.empty()) sendHKOverviewRequests(*dataCenter_, codes, marketId);
}

void sendUSAOverviewRequests(YRKMarketListDataCenter& c, const std::vector<std::string>& codes, int64_t marketId,
                             int64_t firstTag) {
  // One counter serves both groups. With firstTag 0 the index codes get 0, list 209 gets 1 and 2,
  // then 211 gets 3 and 4, 208 gets 5 and 6, and 210 gets 7 and 8. Reordering the calls would
  // change which list a tag stands for.
  int64_t tag = firstTag;
  PagesD::list2955(c, 107, 0, 0, 0, int16_t(codes.size()), tag++, codes);
  PagesD::list2955(c, 209, 0, 1, 0, 3, tag++);
  PagesD::list2955(c, 209, 0, 1, 1, 3, tag++);
  c.sendAllRequestWithKey(PagesD::key("USAthreeIndex", marketId));
  for (uint16_t listType : {211, 208, 210}) {
    PagesD::list2955(c, listType, 0, 1, 0, 3, tag++);
    PagesD::list2955(c, listType, 0, 1, 1, 3, tag++);
  }
  c.sendAllRequestWithKey(PagesD::key("USAStockReq", marketId));
}

void sendHKOverviewRequests(YRKMarketListDataCenter& c, const std::vector<std::string>& codes, int64_t marketId) {
  // The count equals the number of codes, so one answer can hold them all. The callers in this
  // class have already ruled out an empty list.
  PagesD::list2955(c, 107, 0, 0, 0, int16_t(codes.size()), 0, codes);
  PagesD::list2955(c, 39, 0, 1, 0, 3, 1);
  PagesD::list2955(c, 39, 0, 1, 1, 3, 2);
  c.sendAllRequestWithKey(PagesD::key("HKthreeIndexGGT", marketId));
  // Continues after tags 0 to 2 of the first group; list 34 gets 3 and 4, and list 33 ends with 11
  // and 12.
  int64_t tag = 3;
  for (uint16_t listType : {34, 31, 35, 32, 33}) {
    PagesD::list2955(c, listType, 0, 1, 0, 3, tag++);
    PagesD::list2955(c, listType, 0, 1, 1, 3, tag++);
  }
  c.sendAllRequestWithKey(PagesD::key("HKotherStock", marketId));
}

void YrkMarketPagesView::refreshData(const fnd::Value& info) {
  if (info.stringFor("key") != "commonTabBarCtrlDidReSelectedCurrentIndex:" || !segmentView_) return;
  if (auto overview = std::dynamic_pointer_cast<MarketSectionListView>(
          marketTabViewAtIndex(segmentView_->selectedSegmentIndex()))) {
    overview->scrollToTop(true);
  }
  std::weak_ptr<YrkMarketPagesView> weak = sharedAs<YrkMarketPagesView>();
  // The view may be destroyed during the delay, so the block holds it weakly and then does
  // nothing.
  fnd::dispatchAfter(0.2, fnd::DispatchQueue::mainQueue(), [weak] {
    if (auto view = weak.lock()) view->processRefresh();
  });
}

void YrkMarketPagesView::resetViewFrames(const gfx::Rect& rect) {
  // The difference is cut to whole points, so a change of less than one point leaves all frames as
  // they were. It has to be taken before setFrame overwrites the old height.
  const int64_t d = int64_t(rect.height() - frame().height());
  if (d == 0) return;
  setFrame({0, 0, frame().width(), rect.height()});
  if (!mScrollView_) return;
  const auto scroll = mScrollView_->frame();
  mScrollView_->setFrame({scroll.x(), scroll.y(), scroll.width(), scroll.height() + double(d)});
  for (const auto& page : listViewArray_) {
    const auto f = page->frame();
    // Pages keep their x, which is their place in the paging order, and take the full new height
    // of the scroll view.
    page->setFrame({f.x(), f.y(), f.width(), mScrollView_->frame().height()});
  }
}

// ---- delivery ----

void YrkMarketPagesView::didReceiveData(const fnd::Value& records, const std::string& requestKey) {
  // Group names may contain underscores themselves, so the search runs from the end:
  // "HKotherStock_18" gives 18. A key without an underscore or without a number after it is
  // ignored, as stoll throws in the latter case.
  const auto underscore = requestKey.rfind('_');
  if (underscore == std::string::npos) return;
  int64_t marketId = 0;
  try {
    marketId = std::stoll(requestKey.substr(underscore + 1));
  } catch (...) {
    return;
  }
  ui::ViewPtr receiver = marketTabViewByMarket(marketId);
  // The third board's page stands in the menu under id 1000, so looking for id 178 would miss it.
  // It is found by its address instead, and the first such entry gets the records.
  if (marketId == PagesD::kThirdBoardId) {
    receiver = nullptr;
    const auto& entries = topMenuArray_.items();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (PagesD::isThirdBoardAddress(entries[i])) {
        receiver = marketTabViewAtIndex(int64_t(i));
        break;
      }
    }
  }
  // Records for a market that is not in this menu, or whose page is not a section list, are
  // dropped here. This is normal, since each pages view is handed every group.
  if (auto overview = std::dynamic_pointer_cast<MarketSectionListView>(receiver)) overview->updateMarketData(records);
}

void YrkMarketPagesView::processMemoryWarning() {
  // The pages stay in place and only give up what they can make again, so the menu and the
  // selection are unaffected.
  for (const auto& page : listViewArray_) {
    if (auto overview = std::dynamic_pointer_cast<MarketSectionListView>(page)) overview->cleanRecreatedData();
    if (auto web = std::dynamic_pointer_cast<YrkMarketWebView>(page)) web->cleanWebView();
  }
}

// ---- swipes ----

void YrkMarketPagesView::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (segmentView_) segmentView_->setIndicatorOffsetWithOffset(scrollView.contentOffset().x, scrollView.contentSize().width);
}

void YrkMarketPagesView::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  const double width = scrollView.frame().width();
  if (width <= 0 || !segmentView_) return;
  // Gives the index of the page at rest: with a width of 375 and an offset of 750, floor(375 /
  // 375) + 1 is 2.
  const int64_t page = int64_t(std::floor((scrollView.contentOffset().x - width) / width)) + 1;
  // Only the bar is told about the new page; curPage_ is left for segmentAction, which still needs
  // the old value to notify the page being left.
  segmentView_->setSelectedSegmentIndex(page, true, true);
  segmentView_->hideRedpoint(page);
}

}  // namespace yrk
