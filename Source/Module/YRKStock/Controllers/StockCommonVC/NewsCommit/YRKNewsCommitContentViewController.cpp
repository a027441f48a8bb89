/*
 * Shows an article's comments as a paged list of floors and lets the reader reply, praise, expand
 * quoted floors and write. Requests go through one TransactionDataHandler, whose callbacks hold
 * the page weakly and end in a table reload, a toast or an alert. responseType_ and listArray_
 * together decide whether the table draws floors or a single status row, and nextPage_ is the page
 * to ask next, empty after the last. currentOpid_ is the addressee of the next comment: the
 * article at rest, a floor or quote while replying. An action refused for want of a login waits in
 * refusedAction_ until the login prompt is answered.
 */
#include "YRKNewsCommitContentViewController.h"

#include <algorithm>
#include <cmath>

#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Text.h"
#include "CMLogMessage.h"
#include "NSString+Util.h"
#include "TransactionArtwork.h"
#include "TransactionContext.h"
#include "TransactionDataHandler.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKAppContext.h"
#include "YRKArchivedFlag.h"
#include "YRKLTUIUtil.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKProjectContext.h"
#include "YRKURLCacheManager.h"

namespace yrk {

namespace YRKNewsCommitContentViewController_cpp {

namespace LF = UIScrollView_LoadingFunc;

constexpr const char* kFloorCellId = "newscomcell";
// Seconds between dismissing the composer and showing an alert; the alerts delayed by it follow a
// resignFirst().
constexpr double kDelayedAlert = 0.5;

gfx::AttributedString bodyText(const std::string& text) {
  return NSString_AttributeString::getAttributeWithFontSizeTextColor(text, FloorFonts::bodySize(),
                                                                     YRKLTUIUtil::colorWithHexStr("222222"));
}

std::shared_ptr<ui::Button> plainTitleButton(const std::string& title, gfx::Color color, const gfx::Rect& frame) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setTitle(title);
  b->setTitleColor(color);
  b->setBackgroundColor(gfx::Color::clear());
  return b;
}

// The touch overlay under the pop view: a touch that lands on it (not on the pop view's buttons)
// takes it away.
class PopOverlay : public ui::View {
  FND_CLASS(PopOverlay)

 public:
  using ui::View::View;
  void touchesBegan(const ui::TouchSet&, const ui::Event*) override {
    // The superview may hold the last owning reference, so this local one keeps the overlay alive
    // until the handler has returned.
    auto keep = sharedAs<ui::View>();
    removeFromSuperview();
  }
};

void removeWindowOverlay() {
  // The overlay is found by its tag alone; without a window or an overlay this does nothing, so
  // callers need not test first.
  if (auto window = YRKProjectContext::sharedInstance().appWindow())
    if (auto overlay = window->viewWithTag(YRKNewsCommitContentViewController::kOverlayTag)) overlay->removeFromSuperview();
}

// The floor cell shows the times as the community writes them ("今日 09:30", "6月5日 09:30").
std::string shortTime(const std::string& time) {
  // A time the formatter turns into an empty string is shown as it came.
  const std::string text = TransactionContext::getTimeWithSpecialFormat(time);
  return text.empty() ? time : text;
}

void prepareQuoted(YRKTransactionFloorItem& quoted) {
  // Wraps the text for display and writes the short time over the raw date; the item's date is
  // display text from here on.
  quoted.setContentMutableString(TransactionAttributedText::wrap(bodyText(quoted.content())));
  quoted.setDate(shortTime(quoted.date()));
}

// A first page starts from fresh pictures (avatars change): the memory cache and every picture
// kept on disk go.
void emptyPictureCache() {
  auto& cache = YRKURLCacheManager::sharedInstance();
  cache.cleanMemoryCache();
  const std::string dir = cache.cacheDir();
  for (const std::string& name : fnd::fs::list(dir)) fnd::fs::remove(fnd::fs::joinPath(dir, name));
}

// An item without a mac string is not taken as the user's own, even if this device's string were
// empty as well.
bool isOwn(const std::string& mac) { return !mac.empty() && mac == TransactionDataHandler::macString(); }

}  // namespace YRKNewsCommitContentViewController_cpp

namespace NCC = YRKNewsCommitContentViewController_cpp;

// ---- the page ----

std::shared_ptr<YRKNewsCommitContentViewController> YRKNewsCommitContentViewController::redirectWitOpid(
    const std::string& opid, const std::string& navigationName, const std::string& shareUrl,
    const std::string& shareTitle) {
  // The article's values are set before the push because loadUIData reads opid_ for the first
  // request and as the first addressee. Without a current navigation controller the page is still
  // returned, only not pushed.
  auto page = std::make_shared<YRKNewsCommitContentViewController>();
  page->setOpid(opid);
  page->setNavigationName(navigationName);
  page->setShareUrl(shareUrl);
  page->setShareTitle(shareTitle);
  page->init();
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
  return page;
}

YRKNewsCommitContentViewController::~YRKNewsCommitContentViewController() {
  // The handler exists only after initExtendedData, hence the test for a page destroyed before its
  // init().
  if (dataHandler_) dataHandler_->clearAllRequest();
}

void YRKNewsCommitContentViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  responseType_ = Loading;
  dataHandler_ = std::make_shared<TransactionDataHandler>();
  // Page numbers are strings: "1" is the first page, and an empty string means that nothing
  // follows.
  nextPage_ = "1";
  currentOpid_.clear();
  bindNavigationPage(this);
}

void YRKNewsCommitContentViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  setTitle("评论");
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  logtentionView_ = std::make_shared<CMLogTentionView>();
  logtentionView_->setAdelegate(sharedAs<YRKNewsCommitContentViewController>());

  const gfx::Rect b = view()->bounds();
  // The 52 points left free at the bottom are the place of the comment composer.
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, b.width(), b.height() - 52});
  tableView_->setDataSource(sharedAs<YRKNewsCommitContentViewController>());
  tableView_->setTableDelegate(sharedAs<YRKNewsCommitContentViewController>());
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleHeight |
                                  ui::AutoresizingMask::FlexibleBottomMargin);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(gfx::Color::white());
  tableView_->setIdentifier("news-commit-table");
  view()->addSubview(tableView_);

  // The page owns the table and the composer, which keep these handlers; a strong reference in
  // them would form a cycle and the page would not be freed.
  std::weak_ptr<YRKNewsCommitContentViewController> weak = sharedAs<YRKNewsCommitContentViewController>();
  NCC::LF::addPullToRefreshWithActionHandler(
      *tableView_,
      [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->responseType_ = Loading;
        page->nextPage_ = "1";
        // With the list emptied, floorAt gives null for the rows still on screen, so taps on them
        // do nothing until the reply is in.
        page->listArray_.clear();
        page->requestListData();
      },
      2);
  NCC::LF::addUpToLoadingWithActionHandler(*tableView_, [weak] {
    auto page = weak.lock();
    // Only a list that shows floors may ask for more; in the Loading, Empty and Error states the
    // pull is ignored.
    if (page && page->responseType_ == List) page->requestMoreData();
  });
  if (auto more = NCC::LF::upToLoadingView(*tableView_)) {
    more->labelTitle()->setTextColor(gfx::Color::black());
    more->labelSubTitle()->setTextColor(gfx::Color::black());
    more->busyIndicator()->setColor(gfx::Color::fromRGB(128, 128, 128));
  }

  // A comment goes to the article itself until a reply picks another addressee.
  currentOpid_ = opid_;
  multiAccessoryView_ = NewsDetailCommitInputAccessoryView::AccessoryViewWithSubmit(
      [weak](NewsDetailCommitInputAccessoryView& input) {
        if (auto page = weak.lock()) page->submitComment(input);
      });
  multiAccessoryView_->setWillShowAndHide([weak](NewsDetailCommitInputAccessoryView& input, bool showing) {
    if (auto page = weak.lock()) page->inputShowAndHide(input, showing);
  });
  multiAccessoryView_->setPlaceholderText(kPlaceholder);
  multiAccessoryView_->placeholder()->setText(kPlaceholder);
  multiAccessoryView_->setDecrementY(50);
  view()->addSubview(multiAccessoryView_);
  // Sharing a comment needs a login, so the choice starts switched off for a guest.
  if (!DLUserManagement::sharedDLUserManagement().isLogin()) multiAccessoryView_->setSendToStockFriendZone(false);

  // Comes last because the callbacks of this request use tableView_.
  requestListData();
}

void YRKNewsCommitContentViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // Paired with removeNotify in viewWillDisappear, so the composer listens only while this page is
  // in front.
  if (multiAccessoryView_) multiAccessoryView_->addNotify();
  CMLOG(CMLogLevelDebug, "viewwillappear");
}

void YRKNewsCommitContentViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  if (multiAccessoryView_) {
    // The composer gives up the keyboard while it is still subscribed; only then are its
    // notifications removed.
    multiAccessoryView_->resignFirst();
    multiAccessoryView_->removeNotify();
  }
  // The overlay hangs on the window and not on this page's view, so it would otherwise stay above
  // the next page.
  NCC::removeWindowOverlay();
  CMLOG(CMLogLevelDebug, "viewwilldisappear");
}

// ---- list ----

void YRKNewsCommitContentViewController::buildAttributedTexts(YRKTransactionFloorListItem& floor) const {
  // Runs on each floor as it arrives, before it enters listArray_, so the floor and its quotes
  // carry ready text when the table measures and draws them.
  floor.setContentMutableString(TransactionAttributedText::wrap(NCC::bodyText(floor.content())));
  floor.setDate(NCC::shortTime(floor.date()));
  for (const auto& quoted : floor.floorsList())
    if (quoted) NCC::prepareQuoted(*quoted);
}

void YRKNewsCommitContentViewController::requestListData() { requestListDataWithPage(nextPage_); }

void YRKNewsCommitContentViewController::requestListDataWithPage(const std::string& page) {
  // Only a first page empties the picture cache; doing it for later pages would throw away
  // pictures of the floors still shown.
  if (page == "1") NCC::emptyPictureCache();
  std::weak_ptr<YRKNewsCommitContentViewController> weak = sharedAs<YRKNewsCommitContentViewController>();
  // The callbacks capture the requested page, because nextPage_ has moved on by the time they
  // decide between replacing the list and appending to it.
  dataHandler_->requestBeautiDetailComListWithOpti(
      opid_, page, [](const fnd::Value&) {},
      [weak, page](const fnd::Value& value) {
        auto self = weak.lock();
        if (!self) return;
        auto reply = value.objectAs<YRKInterface114SubType4>();
        std::vector<std::shared_ptr<YRKTransactionFloorListItem>> floors;
        if (reply) {
          auto list = reply->transactionList();
          // When the reply says it has a topic, its first element is that topic and not a floor,
          // so it is removed before the floors are collected.
          if (reply->hasTopic() && !list.empty()) list.erase(list.begin());
          for (const auto& element : list)
            if (auto floor = std::dynamic_pointer_cast<YRKTransactionFloorListItem>(element)) {
              self->buildAttributedTexts(*floor);
              floors.push_back(floor);
            }
          self->nextPage_ = reply->nextPageStr();
        } else {
          // A reply of another kind counts as one without floors or further pages: on page "1" it
          // leads to the Empty state, later it just ends the paging.
          self->nextPage_.clear();
        }
        // List is set first and Empty replaces it only when page "1" brought no floors; a later
        // page without floors leaves the shown list in place.
        self->responseType_ = List;
        if (page == "1") {
          self->listArray_ = floors;
          if (floors.empty()) self->responseType_ = Empty;
          NCC::LF::endRefresh(*self->tableView_);
        } else {
          self->listArray_.insert(self->listArray_.end(), floors.begin(), floors.end());
          std::weak_ptr<YRKNewsCommitContentViewController> again = self;
          // The strip's subtitle is written once the strip has closed. It tells that the last page
          // is reached if nextPage_ is now empty, and the refresh time otherwise.
          NCC::LF::endLoadingWithCompetition(*self->tableView_, [again](bool) {
            auto s = again.lock();
            if (!s) return;
            if (auto more = NCC::LF::upToLoadingView(*s->tableView_))
              more->labelSubTitle()->setText(s->nextPage_.empty() ? "已加载到最后一页" : NCC::LF::refreshTimeText());
          });
        }
        self->tableView_->reloadData();
      },
      [weak, page](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        if (page == "1") {
          NCC::LF::endRefresh(*self->tableView_);
          // The Error state alone makes the table draw the retry row, whatever listArray_ still
          // holds.
          self->responseType_ = Error;
          self->tableView_->reloadData();
        } else {
          // A later page failed: the floors shown stay, the load-more strip closes.
          NCC::LF::endLoading(*self->tableView_);
          // nextPage_ was not changed, so the next pull asks for the same page again.
          ui::ToastCenter::shared().show("加载失败", 1.0);
        }
      });
}

void YRKNewsCommitContentViewController::requestMoreData() {
  // With no further page nothing is requested, but the strip was opened by the pull and still has
  // to be closed, now with the last-page note.
  if (!nextPage_.empty()) {
    requestListDataWithPage(nextPage_);
    return;
  }
  std::weak_ptr<YRKNewsCommitContentViewController> weak = sharedAs<YRKNewsCommitContentViewController>();
  NCC::LF::endLoadingWithCompetition(*tableView_, [weak](bool) {
    auto self = weak.lock();
    if (!self) return;
    if (auto more = NCC::LF::upToLoadingView(*self->tableView_)) more->labelSubTitle()->setText("已加载到最后一页");
  });
}

std::shared_ptr<YRKTransactionFloorListItem> YRKNewsCommitContentViewController::floorAt(int64_t section) const {
  // The negative test must precede the cast, which would turn -1 into a huge index. A place
  // outside the list gives null, which callers treat as nothing there.
  if (section < 0 || size_t(section) >= listArray_.size()) return nullptr;
  return listArray_[size_t(section)];
}

double YRKNewsCommitContentViewController::floorHeight(const std::shared_ptr<fnd::Object>& element) {
  // A null element or one of another type takes no height.
  auto floor = std::dynamic_pointer_cast<YRKTransactionFloorListItem>(element);
  if (!floor) return 0;
  // The cell's fitting height without a band (the author line always at 13).
  return ReplyFloorCell::floorRowHeight(*floor, 13);
}

int64_t YRKNewsCommitContentViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // Outside a filled List state the table has exactly one row, which carries the loading, error or
  // empty notice. The height and cell methods test the same condition and must change together
  // with this one.
  if (responseType_ == List && !listArray_.empty()) return int64_t(listArray_.size());
  return 1;
}

std::optional<double> YRKNewsCommitContentViewController::heightForRowAtIndexPath(ui::TableView& table,
                                                                                 const ui::IndexPath& indexPath) {
  if (responseType_ == List && !listArray_.empty()) return floorHeight(floorAt(indexPath.row));
  // The status row is as tall as the table, so its notice fills the visible area.
  return table.bounds().height();
}

ui::TableViewCellPtr YRKNewsCommitContentViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  const double w = ui::Screen::main().bounds().width();
  const double h = table.bounds().height();
  if (responseType_ == List && !listArray_.empty()) {
    // Floor cells are recycled, so the delegate and the data are set on every pass, for new and
    // reused cells alike.
    auto cell = std::dynamic_pointer_cast<ReplyFloorCell>(table.dequeueReusableCellWithIdentifier(NCC::kFloorCellId));
    if (!cell) {
      cell = std::make_shared<ReplyFloorCell>(ui::TableViewCellStyle::Default, NCC::kFloorCellId, 1);
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    }
    cell->setDelegate(sharedAs<YRKNewsCommitContentViewController>());
    // The table numbers floors by row, while the index paths that come back from the cell are read
    // with the floor's place as section. The row handed over here is that place.
    cell->setData(floorAt(indexPath.row), indexPath.row);
    return cell;
  }
  const char* id = responseType_ == Loading ? "noneidenti" : responseType_ == Error ? "erroridenti" : "nooneidenti";
  // Status cells are built anew and not dequeued, so no subviews of an earlier state can pile up
  // in them.
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, id);
  cell->setBackgroundColor(gfx::Color::clear());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  if (responseType_ == Loading) {
    cell->contentView()->addSubview(NCC::plainTitleButton("正在加载请稍候...", gfx::Color::black(), {0, 0, w, h}));
  } else if (responseType_ == Error) {
    auto retry = NCC::plainTitleButton("加载失败请重新加载...", gfx::Color::black(), {0, 0, w, h});
    retry->setBackgroundColor(gfx::Color::white());
    std::weak_ptr<YRKNewsCommitContentViewController> weak = sharedAs<YRKNewsCommitContentViewController>();
    retry->addTarget(
        [weak](ui::Control&, const ui::Event*) {
          // Asks again for the page that is due; an empty nextPage_ falls back to "1", so the
          // button always has a page to request.
          if (auto self = weak.lock()) self->requestListDataWithPage(self->nextPage_.empty() ? "1" : self->nextPage_);
        },
        ui::ControlEvents::TouchUpInside);
    cell->contentView()->addSubview(retry);
  } else {
    const double vw = view()->bounds().width();
    // Centres the picture across the page and sets it a little above the middle. With a width of
    // 375 and a table height of 600 it stands at x 67.5 and y 90 and ends at 330; the text button
    // starts 6 points higher, at 324.
    auto image = std::make_shared<ui::ImageView>(gfx::Rect{(vw - 240) / 2, h / 2 - 210, 240, 240});
    image->setImage(TransactionArtwork::transaction("transaction_noContent.png"));
    cell->contentView()->addSubview(image);
    cell->contentView()->addSubview(NCC::plainTitleButton(
        "快来抢沙发吧~", YRKLTUIUtil::colorWithHexStr("8c8c8c"), {0, image->frame().maxY() - 6, w, 100}));
  }
  return cell;
}

void YRKNewsCommitContentViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
}

void YRKNewsCommitContentViewController::scrollViewDidScroll(ui::ScrollView& view) {
  // Without floors only positions at or above the top are passed on, so a pull down still
  // refreshes while an upward drag on a status row does not open the load-more strip.
  if (!listArray_.empty() || view.contentOffset().y <= 0) NCC::LF::loadingScrollViewDidScroll(view);
}

void YRKNewsCommitContentViewController::scrollViewDidEndDragging(ui::ScrollView& view, bool) {
  if (!listArray_.empty() || view.contentOffset().y <= 0) NCC::LF::loadingScrollViewDidEndDragging(view);
}

void YRKNewsCommitContentViewController::scrollViewWillBeginDragging(ui::ScrollView&) {
  if (!multiAccessoryView_) return;
  multiAccessoryView_->setPlaceholderText(kPlaceholder);
  // The visible placeholder is rewritten only while nothing is typed; otherwise it would appear
  // together with the draft.
  if (multiAccessoryView_->text().empty()) multiAccessoryView_->placeholder()->setText(kPlaceholder);
}

// ---- taps ----

std::optional<YRKNewsCommitContentViewController::Target> YRKNewsCommitContentViewController::targetAt(
    const ui::IndexPath& indexPath) const {
  // Reads the index path as the cells send it: section is the floor's place in listArray_, row 0
  // the floor itself, row n its quote n - 1. Section 2 with row 3 thus means listArray_[2] and its
  // floorsList()[2]. A floor whose optionID is "-1" cannot be replied to or praised.
  auto floor = floorAt(indexPath.section);
  if (!floor || floor->optionID() == "-1") return std::nullopt;
  Target t;
  t.floor = floor;
  if (indexPath.row == 0) {
    t.optionID = floor->optionID();
    t.userIP = floor->userIP();
    t.macString = floor->macString();
    return t;
  }
  const auto& quotes = floor->floorsList();
  // A row beyond the quotes, or a null quote, gives no target, and callers then do nothing.
  if (indexPath.row < 1 || size_t(indexPath.row - 1) >= quotes.size() || !quotes[size_t(indexPath.row - 1)])
    return std::nullopt;
  // With quoted set, a praise is counted on the quote; with it null, on the floor.
  t.quoted = quotes[size_t(indexPath.row - 1)];
  t.optionID = t.quoted->optionID();
  t.userIP = t.quoted->userIP();
  t.macString = t.quoted->macString();
  return t;
}

void YRKNewsCommitContentViewController::replyCell(const std::shared_ptr<ui::View>& sender, const ui::IndexPath& indexPath) {
  openPopView(sender, indexPath);
}

void YRKNewsCommitContentViewController::replyFloorsContentCell(const std::shared_ptr<ui::View>& box,
                                                                const ui::IndexPath& indexPath) {
  openPopView(box, indexPath);
}

void YRKNewsCommitContentViewController::openPopView(const std::shared_ptr<ui::View>& tapped,
                                                     const ui::IndexPath& indexPath) {
  // Both kinds of tap, on a floor and on a quoted box, end here. An index path without a target,
  // or a null view, opens nothing.
  auto target = targetAt(indexPath);
  if (!target || !tapped) return;
  if (NCC::isOwn(target->macString)) {
    ui::ToastCenter::shared().show("不可回复,点赞自己", 1.0);
    return;
  }
  // Text typed earlier is dropped as soon as another floor is picked, even if the pop view is then
  // dismissed unused.
  multiAccessoryView_->setText("");
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  // At most one overlay may hang on the window, since it is looked up by tag and removed one at a
  // time.
  NCC::removeWindowOverlay();
  const gfx::Rect screen = ui::Screen::main().bounds();

  // A view whose top is within 20 points of the visible top is first brought further into sight,
  // and the pop view is then placed over where the view really is (not shifted by a guess of
  // how far the list moved).
  const gfx::Rect r = tapped->convertRectToView(tapped->bounds(), tableView_.get());
  // r is in the table's content coordinates, so r.y() - o is the distance from the visible top.
  // With r.y() 500 and o 490 it is 10, and the list moves to 480, leaving 20 points above the
  // view; with r.y() 10 it moves to 0.
  const double o = tableView_->contentOffset().y;
  if (r.y() - o < 20) {
    const double wanted = std::max(0.0, r.y() - 20);
    tableView_->setContentOffset({0, wanted});
  }

  auto overlay = std::make_shared<NCC::PopOverlay>(gfx::Rect{0, 64, screen.width(), screen.height() - 64});
  overlay->setTag(kOverlayTag);
  overlay->setBackgroundColor(gfx::Color::clear());
  // The overlay must be in the window before the conversion below, which goes from one view tree
  // to the other through the window they share.
  window->addSubview(overlay);
  auto pop = std::make_shared<ReplyPopView>(gfx::Rect{}, sharedAs<YRKNewsCommitContentViewController>());
  const gfx::Rect at = tapped->convertRectToView(tapped->bounds(), overlay.get());
  // Puts the pop view about the middle of the tapped view. For a middle at (160, 200) the frame
  // starts at (63, 161.5) and ends at (263, 215.5).
  pop->setFrame({at.midX() - 97, at.midY() - 38.5, 200, 54});
  pop->setIndexPath(indexPath);
  overlay->addSubview(pop);
  pop->show();
  popView_ = pop;
  // Held weakly: the view is needed again once the keyboard is up, and by then its cell may be
  // gone.
  selectedFloorButton_ = tapped;
}

void YRKNewsCommitContentViewController::tapReplyPopViewReplyButtonWithFloorIndexPath(ReplyPopView&,
                                                                                     const ui::IndexPath& indexPath) {
  NCC::removeWindowOverlay();
  // Looked up afresh, because the list can have changed while the pop view was open; a place that
  // no longer exists ends the reply here.
  auto target = targetAt(indexPath);
  if (!target) return;
  // The comment sent next goes to this floor or quote. inputShowAndHide sets the addressee back to
  // the article when the composer hides.
  currentOpid_ = target->optionID;
  multiAccessoryView_->setPlaceholderText("回复 " + target->userIP + "：");
  multiAccessoryView_->placeholder()->setText(multiAccessoryView_->placeholderText());
  multiAccessoryView_->becomeFirst();

  // A composer riding up under the navigation bar takes the list along at once; otherwise, once
  // the keyboard is up, the tapped floor's bottom is lined up with the composer's top.
  const double inputTopInWindow = multiAccessoryView_->convertRectToView(multiAccessoryView_->bounds(), nullptr).y();
  // Space between the bottom of the status and navigation bars and the composer's top. If
  // kStatusBarHeight were 20, a top at 50 would give -14, and a list at offset 300 would move to
  // 286.
  const double aboveBars = inputTopInWindow - kStatusBarHeight - 44;
  if (aboveBars < 0) {
    const double o = tableView_->contentOffset().y;
    // The animation block owns the table through this copy and does not depend on the page.
    auto table = tableView_;
    ui::View::animate(0.1, [table, o, aboveBars] { table->setContentOffset({0, o + aboveBars}); });
    return;
  }
  std::weak_ptr<YRKNewsCommitContentViewController> weak = sharedAs<YRKNewsCommitContentViewController>();
  fnd::DispatchQueue::mainQueue().after(0.3, [weak] {
    auto self = weak.lock();
    if (!self) return;
    auto floorView = self->selectedFloorButton_.lock();
    // A cell that was released or taken off the window has no position to line up with.
    if (!floorView || !floorView->window()) return;
    const double inputTop =
        self->multiAccessoryView_->convertRectToView(self->multiAccessoryView_->bounds(), self->tableView_.get()).y();
    const gfx::Rect floorRect = floorView->convertRectToView(floorView->bounds(), self->tableView_.get());
    // Both positions are in content coordinates, so their difference is the distance to scroll.
    // With offset 200, composer top 450 and floor bottom 520 the result is 200 - (450 - 520) =
    // 270, which puts the floor's bottom on the composer's top. A result of 0 or less leaves the
    // list alone.
    const double wanted = self->tableView_->contentOffset().y - (inputTop - floorRect.maxY());
    if (wanted <= 0) return;
    auto table = self->tableView_;
    ui::View::animate(0.3, [table, wanted] { table->setContentOffset({0, wanted}); });
  });
}

void YRKNewsCommitContentViewController::tapReplyPopViewPraiseButtonWithFloorIndexPath(ReplyPopView&,
                                                                                      const ui::IndexPath& indexPath) {
  NCC::removeWindowOverlay();
  // The pop view closes at once, so there is no button to block during the request; the flag only
  // selects how long the success toast stays.
  if (auto target = targetAt(indexPath)) praiseTarget(*target, nullptr, true);
}

void YRKNewsCommitContentViewController::replyCellPraiseButton(const std::shared_ptr<ui::Button>& button,
                                                              const ui::IndexPath& indexPath) {
  // The praise button in a cell belongs to the floor, so the row is forced to 0 whatever the index
  // path says.
  auto target = targetAt(ui::IndexPath(indexPath.section, 0));
  if (!target) return;
  if (NCC::isOwn(target->macString)) {
    ui::ToastCenter::shared().show("不可回复,点赞自己", 1.0);
    return;
  }
  praiseTarget(*target, button, false);
}

void YRKNewsCommitContentViewController::praiseTarget(const Target& target, const std::shared_ptr<ui::Button>& button,
                                                      bool fromPopView) {
  // Blocks a second tap while the request runs; the success and the failure callback both enable
  // the button again.
  if (button) button->setUserInteractionEnabled(false);
  // Praises already given are remembered by optionID, so a repeated one is answered here without a
  // request.
  if (TransactionContext::sharedInstance().optionStringIsExist(target.optionID)) {
    ui::ToastCenter::shared().show("已赞", 1.0);
    return;
  }
  std::weak_ptr<YRKNewsCommitContentViewController> weak = sharedAs<YRKNewsCommitContentViewController>();
  std::weak_ptr<ui::Button> weakButton = button;
  // The target is captured by value and shares ownership of its floor and quote, so the callbacks
  // can still update them after the list was replaced.
  dataHandler_->requestBeautiPraiseWithID(
      target.optionID, [](const fnd::Value&) {},
      [weak, weakButton, target, fromPopView](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        ui::ToastCenter::shared().show("点赞成功", fromPopView ? 1.0 : 3.0);
        const auto bump = [](const std::string& count) {
          // Counts are kept as strings: "12" becomes "13", and an empty or non-numeric count is
          // read as 0 and becomes "1".
          return std::to_string(std::atoll(count.c_str()) + 1);
        };
        if (target.quoted) {
          target.quoted->setIsPraised(true);
          target.quoted->setPraise(bump(target.quoted->praise()));
        } else {
          target.floor->setIsPraised(true);
          target.floor->setPraise(bump(target.floor->praise()));
        }
        // Recorded only after the server accepted the praise, so a failed attempt can be repeated.
        TransactionContext::sharedInstance().addTransactPraiseWithOptionString(target.optionID);
        if (auto b = weakButton.lock()) b->setUserInteractionEnabled(true);
        self->tableView_->reloadData();
      },
      [weak, weakButton, target](const fnd::Value& outcome) {
        auto self = weak.lock();
        if (!self) return;
        if (auto b = weakButton.lock()) b->setUserInteractionEnabled(true);
        auto reply = outcome.objectAs<YRKInterface113SubType3>();
        // Without a typed reply, the toast appears only if the outcome carries no object at all;
        // an object of another type ends quietly.
        if (!reply) {
          if (!outcome.objectAs<fnd::Object>()) ui::ToastCenter::shared().show("点赞失败", 1.0);
          return;
        }
        // Error 1 is a refusal with an optional message, error 2 asks for a login, and other
        // numbers show nothing.
        if (reply->errorNum() == 1) {
          if (!reply->msgString().empty())
            self->showAlert("提示信息", reply->msgString(), "关闭", kPraiseAlertTag);
          else
            ui::ToastCenter::shared().show("点赞失败", 1.0);
        } else if (reply->errorNum() == 2) {
          std::weak_ptr<YRKNewsCommitContentViewController> again = self;
          // Kept so that the same praise can run again after the login. The page stores this
          // closure itself, so it captures the page weakly to avoid owning itself.
          self->refusedAction_ = [again, target] {
            if (auto s = again.lock()) s->praiseTarget(target, nullptr, true);
          };
          self->logtentionView_->showLogTentionView(0);
        }
      });
}

void YRKNewsCommitContentViewController::replyExtendFloorCell(ReplyFloorCell&, const ui::IndexPath& indexPath) {
  auto floor = floorAt(indexPath.section);
  // The floor is looked up once and then captured, so the reply is merged into this object even if
  // its place in the list has changed.
  if (!floor || floor->optionID() == "-1") return;
  std::weak_ptr<YRKNewsCommitContentViewController> weak = sharedAs<YRKNewsCommitContentViewController>();
  dataHandler_->requestBeautiExpandFloorListWithOptionID(
      floor->optionID(), [](const fnd::Value&) {},
      [weak, floor](const fnd::Value& value) {
        auto self = weak.lock();
        if (!self) return;
        auto reply = value.objectAs<YRKInterface114SubType5>();
        // An error, another kind of reply or an empty list leaves the floor's quotes as they were.
        if (!reply || reply->errorNum() != 0 || reply->transactionFloorList().empty()) {
          ui::ToastCenter::shared().show("请求异常", 3.0);
          return;
        }
        auto quotes = floor->floorsList();
        // The received quotes go in before the last one shown, or after it when it is the only
        // one. A, B, Z with X, Y received gives A, B, X, Y, Z; a single A gives A, X, Y; no quotes
        // at all means position 0.
        const size_t at = quotes.size() == 1 ? 1 : quotes.empty() ? 0 : quotes.size() - 1;
        std::vector<YRKTransactionFloorItemPtr> received;
        for (const auto& f : reply->transactionFloorList()) {
          if (!f) continue;
          NCC::prepareQuoted(*f);
          received.push_back(f);
        }
        quotes.insert(quotes.begin() + std::ptrdiff_t(at), received.begin(), received.end());
        // The insertion shifts the later quotes, so all of them are numbered again from 1.
        for (size_t i = 0; i < quotes.size(); ++i) quotes[i]->setFloorIdx(std::to_string(i + 1));
        floor->setFloorsList(quotes);
        floor->setNeedShowHidden(false);
        self->tableView_->reloadData();
      },
      [](const fnd::Value&) {});
}

// ---- login prompt and alerts ----

void YRKNewsCommitContentViewController::logTentionBtnClick(int64_t tag) {
  // The stored action serves one answer only. It is reset explicitly because a moved-from
  // std::function has no specified content, and any tag but 0 discards it.
  auto action = std::move(refusedAction_);
  refusedAction_ = nullptr;
  if (tag != 0) return;
  CMLogTentionView::openLoginPage(std::move(action));
}

void YRKNewsCommitContentViewController::showAlert(const std::string& title, const std::string& message,
                                                   const std::string& button, int64_t tag) {
  // The member keeps the latest alert alive; a new alert takes its place.
  lastAlert_ = std::make_shared<ui::AlertView>(title, message, this, button);
  lastAlert_->setTag(tag);
  lastAlert_->show();
}

void YRKNewsCommitContentViewController::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  // The flag is set when the notice is answered and not when it is shown, so the notice returns
  // after each comment until it has been closed once.
  if (alert.tag() == kReviewAlertTag) YRKArchivedFlag::set(kCommitSuccessKey, true);
}

void YRKNewsCommitContentViewController::commitSuccessAlert() {
  // Once the notice has been acknowledged, a short toast reports the success instead.
  if (YRKArchivedFlag::isSet(kCommitSuccessKey)) {
    ui::ToastCenter::shared().show("评论成功", 1.0);
    return;
  }
  std::weak_ptr<YRKNewsCommitContentViewController> weak = sharedAs<YRKNewsCommitContentViewController>();
  fnd::DispatchQueue::mainQueue().after(NCC::kDelayedAlert, [weak] {
    if (auto self = weak.lock()) self->showAlert("提示", kReviewNotice, "我知道了", kReviewAlertTag);
  });
}

// ---- writing ----

void YRKNewsCommitContentViewController::restComposer(bool clearText) {
  // Brings the composer back to its default prompt. With clearText false the draft survives, and
  // the visible placeholder is blanked if there is text.
  multiAccessoryView_->setPlaceholderText(kPlaceholder);
  if (clearText) {
    multiAccessoryView_->setText("");
    multiAccessoryView_->resetSize();
  }
  multiAccessoryView_->placeholder()->setText(multiAccessoryView_->text().empty() ? kPlaceholder : "");
}

void YRKNewsCommitContentViewController::submitComment(NewsDetailCommitInputAccessoryView& input) {
  const std::string text = input.text();
  if (text.empty()) {
    ui::ToastCenter::shared().show("评论内容不能为空", 1.0);
    return;
  }
  // The length is counted in UTF-16 units, so a character outside the Basic Multilingual Plane, as
  // many emoji are, counts as two.
  if (fnd::text::utf16Length(text) > NewsDetailCommitInputAccessoryView::kMaxLength) {
    ui::ToastCenter::shared().show("评论不能超过140字", 1.0);
    return;
  }
  if (input.sendToStockFriendZone()) {
    // Only the share requires a login here; a comment without it goes straight to sendComment, and
    // a refusal by the server is handled there.
    if (!DLUserManagement::sharedDLUserManagement().isLogin()) {
      // The text and its addressee stay; after the login the comment goes out (with its share).
      // A reply's draft is put back: the composer drops it when the login page covers this one.
      const std::string to = currentOpid_.empty() ? opid_ : currentOpid_;
      std::weak_ptr<YRKNewsCommitContentViewController> weak = sharedAs<YRKNewsCommitContentViewController>();
      // Hiding the composer can clear a reply's draft and addressee through inputShowAndHide, so
      // both were copied beforehand.
      input.resignFirst();
      CMLogTentionView::openLoginPage([weak, to, text] {
        auto self = weak.lock();
        if (!self) return;
        self->currentOpid_ = to;
        self->multiAccessoryView_->setText(text);
        // Goes through the whole submission again, so the checks are repeated and the share is
        // sent along with the comment.
        self->submitComment(*self->multiAccessoryView_);
      });
      return;
    }
    if (!helper_) helper_ = std::make_shared<YRKStockFriendsShareHelper>();
    // The share goes out before the comment and does not wait for the comment's outcome.
    helper_->sendDataWithParms(fnd::Value::dictionary({{"shareType", "1"},
                                                       {"text", shareTitle_},
                                                       {"webpageUrl", shareUrl_},
                                                       {"thumbData", YRKConfiguredServer("NewsWebServer") + kThumbPath},
                                                       {"content", text}}));
  }
  sendComment(text);
}

void YRKNewsCommitContentViewController::sendComment(const std::string& text) {
  if (currentOpid_.empty()) currentOpid_ = opid_;
  // A copy is needed because a callback below clears currentOpid_, while the failure path still
  // has to know whom the comment was for.
  const std::string to = currentOpid_;
  std::weak_ptr<YRKNewsCommitContentViewController> weak = sharedAs<YRKNewsCommitContentViewController>();
  dataHandler_->submitNewsCommentContentWithCode(
      navigationName_, to, text,
      [weak](const fnd::Value&) {
        // Whatever the outcome the composer goes back to rest; the text goes only with a success.
        auto self = weak.lock();
        if (!self) return;
        self->currentOpid_.clear();
      },
      [weak](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        self->restComposer(true);
        self->multiAccessoryView_->resignFirst();
        self->commitSuccessAlert();
      },
      [weak, to, text](const fnd::Value& outcome) {
        auto self = weak.lock();
        if (!self) return;
        // The draft and its addressee stay for another try.
        self->currentOpid_ = to;
        // resignFirst() can report the hide to inputShowAndHide, which would wipe a reply's draft
        // and addressee. The flag makes it return at once, and it is lowered straight afterwards
        // so that later hides behave normally.
        self->keepDraftOnHide_ = true;
        self->multiAccessoryView_->resignFirst();
        self->keepDraftOnHide_ = false;
        self->restComposer(false);
        auto reply = outcome.objectAs<YRKInterface113SubType2>();
        // Error 1 with a message gives an alert, error 2 the login prompt, and anything else,
        // including error 1 without a message, the plain toast.
        if (reply && reply->errorNum() == 1 && !reply->msgString().empty()) {
          const std::string message = reply->msgString();
          std::weak_ptr<YRKNewsCommitContentViewController> again = self;
          fnd::DispatchQueue::mainQueue().after(NCC::kDelayedAlert, [again, message] {
            if (auto s = again.lock()) s->showAlert("提示信息", message, "关闭", 0);
          });
        } else if (reply && reply->errorNum() == 2) {
          std::weak_ptr<YRKNewsCommitContentViewController> again = self;
          // Repeats sendComment and not submitComment, because a share chosen for this comment has
          // already been sent and would otherwise go out twice.
          self->refusedAction_ = [again, to, text] {
            auto s = again.lock();
            if (!s) return;
            s->currentOpid_ = to;
            s->sendComment(text);
          };
          self->logtentionView_->showLogTentionView(1);
        } else {
          ui::ToastCenter::shared().show("评论失败", 1.0);
        }
      });
}

void YRKNewsCommitContentViewController::inputShowAndHide(NewsDetailCommitInputAccessoryView& input, bool showing) {
  // Only a hide is handled, and not one during a failed submission, whose draft has to stay.
  if (showing || keepDraftOnHide_) return;
  // Leaving a reply drops its text and prompt, since the addressee changes below and the draft
  // would otherwise go to the article. A draft meant for the article itself is kept.
  if (currentOpid_ != opid_) {
    input.setText("");
    input.setPlaceholderText(kPlaceholder);
    input.placeholder()->setText(kPlaceholder);
  }
  currentOpid_ = opid_;
  const double offset = tableView_->contentOffset().y;
  const double height = tableView_->bounds().height();
  const double content = tableView_->contentSize().height;
  // Scrolling for the keyboard can leave the list past its end. With offset 380, height 600 and
  // content 900 the visible bottom is 980, so the list returns to 300; content shorter than the
  // table returns to 0.
  if (offset + height > content && offset > 0) tableView_->setContentOffset({0, std::max(content - height, 0.0)}, true);
}

}  // namespace yrk
