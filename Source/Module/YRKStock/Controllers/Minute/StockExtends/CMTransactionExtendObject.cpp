/*
 * Fills a table section with a security's community posts: a vote row, recommendations, hot and
 * recent posts, an advertisement slot and a paging row. listArray_ holds server objects and marker
 * strings in display order, so a table row is a position in that list, and the height, cell and
 * tap methods branch on the element found there. Requests go out through dataHandler_; their
 * answers change the list or the shared TransactionContext and then reload the table. Request
 * callbacks hold the block weakly, and pageSerial_ drops answers to superseded page requests. init
 * must run after construction, on a block owned by a shared_ptr.
 */
#include "CMTransactionExtendObject.h"

#include <algorithm>
#include <cstdlib>

#include "CMExtendContentObject.h"
#include "CMLoadingStatusViews.h"
#include "CMMatrixCellView.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Device.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "YRKArchivedFlag.h"
#include "CommonFormatFunc.h"
#include "NSDate+Convenience.h"
#include "MRDPackageData2960.h"
#include "NSString+Util.h"
#include "TransactionArtwork.h"
#include "TransactionContext.h"
#include "TransactionDataHandler.h"
#include "UIImage+Util.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKNoticeManager.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext+RedirectFuncExtend.h"
#include "YRKProjectContext.h"
#include "YRKTokenLinks.h"
#include "YRKWebSocketModule.h"

namespace yrk {

namespace CMTransactionExtendObject_detail {

constexpr double kStatusBarHeight = 20;

double screenWidth() { return ui::Screen::main().bounds().width(); }
double screenHeight() { return ui::Screen::main().bounds().height(); }
// The height left for the empty state when the fixed parts are taken off the screen: 667 - 20 - 44
// - 30 - 35 = 538 on a 667-point screen.
double emptyRowHeight() { return screenHeight() - kStatusBarHeight - 44 - 30 - 35; }

// Markers are plain strings that stand among server objects in listArray_. The type is tested
// first, so an element that holds an object is not read as text.
bool isMarker(const fnd::Value& v, const char* marker) { return v.isString() && v.stringValue() == marker; }

// Without a code the bare operation is counted, otherwise the operation together with the
// security.
void count(int64_t id, const std::string& code = {}) {
  if (code.empty())
    YRKCommonRequestModule::sharedInstance().addOperationItem(id);
  else
    YRKCommonRequestModule::sharedInstance().addOperationItemCode(id, code);
}

std::string machine() { return fnd::Device::current().machine(); }

// The text of a post written on this device: font 16 on "iPhone7,1", else 15, theme colour 337.
gfx::AttributedString ownText(const std::string& text) {
  return NSString_AttributeString::getAttributeWithFontSizeTextColor(text, machine() == "iPhone7,1" ? 16 : 15,
                                                                     matrixThemeColor(337));
}

// A floor of another post shown again under a local one (its own position number).
std::shared_ptr<YRKTransactionFloorItem> copyOf(const YRKTransactionFloorItem& f) {
  // replyPost renumbers the floors it quotes. Doing that on the shared objects would also renumber
  // them inside the post they come from, so it works on these copies. A field added to the floor
  // item has to be added here as well, or a quoted floor loses it.
  auto c = std::make_shared<YRKTransactionFloorItem>();
  c->setOptionID(f.optionID());
  c->setUserIP(f.userIP());
  c->setContent(f.content());
  c->setContentMutableString(f.contentMutableString());
  c->setDate(f.date());
  c->setPraise(f.praise());
  c->setMacString(f.macString());
  c->setFloorNum(f.floorNum());
  c->setFloorIdx(f.floorIdx());
  c->setIsPraised(f.isPraised());
  c->setCap(f.cap());
  c->setUserIconUrl(f.userIconUrl());
  c->setStarLevel(f.starLevel());
  c->setUserLevel(f.userLevel());
  c->setIsBigV(f.isBigV());
  c->setBarType(f.barType());
  return c;
}

// An empty string means that the sender is not known. It does not count as the user's own, even if
// the string of this device is empty too.
bool isOwn(const std::string& mac) { return !mac.empty() && mac == TransactionDataHandler::macString(); }

std::string bump(const std::string& countText, int delta) {
  // Counts are kept as text: "12" with a delta of 1 becomes "13". Text that does not begin with a
  // number reads as 0, so "" becomes "1", and the lower bound keeps a negative delta from showing
  // a count below 0.
  return std::to_string(std::max<long long>(0, std::atoll(countText.c_str()) + delta));
}

// Works byte by byte, so a UTF-8 character becomes one escape for each of its bytes: 中 turns into
// %E4%B8%AD. Characters such as '&' and '=' are escaped too, which keeps a security's name from
// breaking up the query that askTutorAddress builds.
std::string percentEscaped(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The bytes are read as unsigned char. As signed values those from 0x80 up would be negative,
  // which isalnum does not accept and which would give a negative index into hex.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Does nothing without a page or a current navigation controller, so callers can hand over the
// result of makePage unchecked.
void push(const ui::ViewControllerPtr& page) {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (page && nav) nav->pushViewController(page, true);
}

// The touch overlay of the floating views: a touch on it (outside its content) removes it.
class Overlay : public ui::View {
  FND_CLASS(Overlay)

 public:
  using ui::View::View;
  void touchesBegan(const ui::TouchSet&, const ui::Event*) override {
    // Leaving the superview can release the last reference to this view while its own method is
    // still running; the local pointer keeps it alive until the method returns.
    auto keep = sharedAs<ui::View>();
    removeFromSuperview();
  }
};

constexpr int64_t kChevronTag = 322;

// Serves as the selected background of the link row, so that a tap on it shows no highlight.
std::shared_ptr<ui::View> clearView() {
  auto v = std::make_shared<ui::View>(gfx::Rect{});
  v->setBackgroundColor(gfx::Color::clear());
  return v;
}

// The link row's arrow: a 7 x 12 chevron stroked one point wide (its colour is the theme's, set
// on each display).
std::shared_ptr<ui::View> chevron(const gfx::Rect& frame) {
  auto arrow = std::make_shared<ui::View>(frame);
  arrow->setTag(kChevronTag);
  arrow->setBackgroundColor(gfx::Color::clear());
  // Touches go past the arrow, so a tap on it selects the row like a tap beside it.
  arrow->setUserInteractionEnabled(false);
  auto line = std::make_shared<ui::ShapeLayer>();
  line->setFrame({0, 0, frame.width(), frame.height()});
  // An open line with its tip at (7, 6). The clear fill set below matters, because a filled path
  // would show a solid triangle.
  gfx::Path path;
  path.moveTo({0, 0});
  path.lineTo({7, 6});
  path.lineTo({0, 12});
  line->setPath(path);
  line->setFillColor(gfx::Color::clear());
  line->setLineWidth(1);
  arrow->layer()->addSublayer(line);
  return arrow;
}

}  // namespace CMTransactionExtendObject_detail

namespace TEO = CMTransactionExtendObject_detail;

std::shared_ptr<CMTransactionExtendObject> CMTransactionExtendObject::initWithDelegate(
    std::weak_ptr<YRKExtendContentDelegate> delegate) {
  auto block = std::make_shared<CMTransactionExtendObject>();
  block->setDelegate(std::move(delegate));
  // init is a separate step because it calls sharedAs, which needs a shared_ptr that already owns
  // the block; inside the constructor there is none.
  block->init();
  return block;
}

void CMTransactionExtendObject::init() {
  countPage_ = 1;
  canLoadMore_ = true;
  responseType_ = 0;
  bullishCellHeight_ = 65;
  setCode("");
  listArray_.clear();
  dataHandler_ = std::make_shared<TransactionDataHandler>();
  logtentionView_ = std::make_shared<CMLogTentionView>();
  logtentionView_->setAdelegate(sharedAs<CMTransactionExtendObject>());
  auto& center = fnd::NotificationCenter::defaultCenter();
  // The observers capture only this weak reference. With a strong one the notification centre
  // would keep the block alive, and the destructor, which removes the observers, would not run.
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  observers_.push_back(center.addObserverForName("ThemeChangeNotification", nullptr, [weak](const fnd::Notification&) {
    if (auto self = weak.lock()) self->rebuildTexts();
  }));
  observers_.push_back(
      center.addObserverForName("UIKeyboardWillShowNotification", nullptr, [weak](const fnd::Notification& note) {
        auto self = weak.lock();
        // The keyboard also comes up for other inputs. The notification matters only while this
        // block's reply input is on screen, hence the check for a superview.
        if (!self || !self->inputView_ || !self->inputView_->superview()) return;
        const gfx::Rect k = ui::rectFromValue(note.userInfo["UIKeyboardFrameEndUserInfoKey"]);
        if (k.isNull()) return;
        auto overlay = self->inputView_->superview();
        // The keyboard's frame is in window coordinates, while the overlay begins 64 points down.
        // A keyboard top at 409 becomes 345 here, and the input is placed so that its lower edge
        // touches that line.
        const double top = overlay->convertPointFromView({0, k.y()}, nullptr).y;
        const gfx::Rect f = self->inputView_->frame();
        self->inputView_->setFrame({0, top - f.height(), f.width(), f.height()});
      }));
  observers_.push_back(
      center.addObserverForName("UIKeyboardWillHideNotification", nullptr, [weak](const fnd::Notification& note) {
        auto self = weak.lock();
        if (!self || !self->inputView_ || !self->inputView_->superview()) return;
        const gfx::Rect k = ui::rectFromValue(note.userInfo["UIKeyboardFrameEndUserInfoKey"]);
        auto overlay = self->inputView_->superview();
        // Without a usable frame the overlay's lower edge is taken. On showing, the input's lower
        // edge is put on the line; here it is the upper edge, so the input leaves the screen
        // together with the keyboard.
        const double top = k.isNull() ? overlay->bounds().height()
                                      : overlay->convertPointFromView({0, k.y()}, nullptr).y;
        const gfx::Rect f = self->inputView_->frame();
        self->inputView_->setFrame({0, top, f.width(), f.height()});
      }));
}

// The block has only a weak reference to the advertisement cell, so the cell can live on in the
// table after it. The cell loses its delegate, the observers are taken out and the open requests
// are dropped before the members go.
CMTransactionExtendObject::~CMTransactionExtendObject() {
  if (auto cell = advertiseCell_.lock()) cell->setDelegate({});
  for (auto& o : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  if (dataHandler_) dataHandler_->clearAllRequest();
}

// The table is asked from the delegate on each use and not stored. The result is null when the
// page is gone, so callers have to check it.
std::shared_ptr<ui::TableView> CMTransactionExtendObject::hostTable() const {
  auto page = delegate();
  return page ? page->marketTableView() : nullptr;
}

void CMTransactionExtendObject::reloadHost() const {
  if (auto table = hostTable()) table->reloadData();
}

// Returns null for a position outside the list and for an element of another kind, such as a
// marker or a recommendation. The reply and praise callbacks pass indexPath.section here: in their
// index paths the section is the list position, and the row is 0 for the post itself or n for
// floorsList()[n - 1].
std::shared_ptr<YRKTransactionFloorListItem> CMTransactionExtendObject::postAt(int64_t position) const {
  if (position < 0 || size_t(position) >= listArray_.size()) return nullptr;
  return listArray_[size_t(position)].objectAs<YRKTransactionFloorListItem>();
}

std::shared_ptr<YRKTransactionRecommendItem> CMTransactionExtendObject::recommendationAt(int64_t position) const {
  if (position < 0 || size_t(position) >= listArray_.size()) return nullptr;
  return listArray_[size_t(position)].objectAs<YRKTransactionRecommendItem>();
}

double CMTransactionExtendObject::bullishHeightForRecord() const {
  // The stock item's code goes before the block's own. Loading, submitting and drawing the vote
  // make the same choice, because the code is the key of the user's record; with a different key
  // here the row height would not fit the layout the cell chooses.
  const std::string c = stockItem() ? stockItem()->code() : code();
  return TransactionContext::sharedInstance().hasBullishDataWithCode(c) ? BullishStockCell::kVotedHeight
                                                                         : BullishStockCell::kHeight;
}

// ---- loading ----

void CMTransactionExtendObject::sendThree(bool pull) {
  // Sends the requests for votes, rank and posts side by side. Their answers can come in any
  // order, and each asks for a reload by itself, so the rows must be drawable while the other data
  // is still missing. With pull set each of them also ends the page's refresh. A failed rank
  // request has no callback; the header then keeps the rank it had or its placeholder.
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  auto done = [weak, pull] {
    auto self = weak.lock();
    if (!self) return;
    if (pull) self->tellReceived();
    self->askReload();
  };
  loadBullishStockSuccessFailure(done, done);
  loadStockAttentionFailure(done, nullptr);
  loadTransactionListSuccessFailure(done, done);
}

void CMTransactionExtendObject::loadData() {
  // The list is emptied before the requests leave, so posts loaded earlier do not stay on display
  // under the new ones' request. Until page 1 arrives the section consists of the empty row.
  resetExtendContentWithCode(code());
  sendThree(false);
}

void CMTransactionExtendObject::pullRefreshContent() {
  // Goes back to page 1 but leaves the list alone: pageAnswered replaces the content when
  // countPage_ is at most 1. The old posts stay on screen during the refresh, and also after a
  // refresh that fails.
  countPage_ = 1;
  sendThree(true);
}

void CMTransactionExtendObject::resetExtendContentWithCode(const std::string&) {
  responseType_ = 0;
  recommendNums_ = 0;
  listArray_.clear();
  countPage_ = 1;
}

// Besides the list this resets recommendNums_, so pageAnswered has to call it before it stores the
// counts of the reply. The height of the vote row is taken from the user's record again, as the
// vote may have changed since.
void CMTransactionExtendObject::resetList() {
  recommendNums_ = 0;
  insertMineCommentNum_ = 0;
  canLoadMore_ = true;
  responseType_ = 0;
  bullishCellHeight_ = bullishHeightForRecord();
  listArray_.clear();
  countPage_ = 1;
}

void CMTransactionExtendObject::clearAllData() {
  resetList();
  pageLoading_ = false;
  // A page request may still be under way. The raised number makes its answer fail the comparison
  // in requestPage, so it cannot fill the list that was just emptied.
  ++pageSerial_;
  if (dataHandler_) dataHandler_->clearAllRequest();
}

void CMTransactionExtendObject::onMemoryWarning() {
  CMextendBaseObject::onMemoryWarning();
  // An empty list is a valid state: the section falls back to its single empty row until posts are
  // loaded again.
  listArray_.clear();
  attentionData_.reset();
  if (auto cell = advertiseCell_.lock()) cell->setDelegate({});
  advertiseCell_.reset();
}

void CMTransactionExtendObject::loadStockAttentionFailure(Done success, Done failure) {
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  dataHandler_->requestStockAttention(
      code(), [](const fnd::Value&) {},
      [weak, success](const fnd::Value& value) {
        auto self = weak.lock();
        if (!self) return;
        auto rank = value.objectAs<MRDPackageData2960>();
        // A reply without days does not replace a rank received earlier. The success callback runs
        // in both cases, so the table is reloaded anyway.
        if (rank && !rank->days().empty()) self->attentionData_ = rank;
        if (success) success();
      },
      [weak, failure](const fnd::Value&) {
        if (weak.lock() && failure) failure();
      });
}

void CMTransactionExtendObject::loadTransactionListSuccessFailure(Done success, Done failure) {
  requestPage(false, std::move(success), std::move(failure));
}

std::shared_ptr<CMPullMoreCell> CMTransactionExtendObject::livePagingCell() const { return pullMoreCell_.lock(); }

// Keeps the flag and the paging cell in step without a reload. The cell may no longer exist, and
// then only the flag is set; the row takes it over when it is next built. Switching off stops the
// indicator but leaves the text, because the choice between more and finished is made from
// canLoadMore_ when the row is drawn.
void CMTransactionExtendObject::setPagingLoading(bool on) {
  pageLoading_ = on;
  if (auto cell = livePagingCell()) {
    cell->setLoadingMoreFlag(on);
    if (on) {
      cell->setMoreText("正在加载");
      cell->startActivityView();
    } else {
      cell->endActivityView();
    }
  }
}

void CMTransactionExtendObject::requestPage(bool, Done success, Done failure) {
  // Each request takes a new number, and its callbacks compare it with the latest. If a pull-down
  // sends request 8 while paging request 7 is open, the answer to 7 is dropped. It would otherwise
  // be taken for page 1, because pageAnswered goes by countPage_ and not by the page that was
  // asked for.
  const uint64_t serial = ++pageSerial_;
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  dataHandler_->request78TransactionMixListWithCode(
      code(), std::to_string(countPage_),
      [weak, serial](const fnd::Value&) {
        auto self = weak.lock();
        if (!self || serial != self->pageSerial_) return;
        if (auto cell = self->livePagingCell()) {
          cell->setMoreText("正在加载");
          cell->endActivityView();
        }
      },
      [weak, serial, success](const fnd::Value& value) {
        auto self = weak.lock();
        if (!self || serial != self->pageSerial_) return;
        self->pageAnswered(value);
        if (success) success();
      },
      [weak, serial, failure](const fnd::Value&) {
        auto self = weak.lock();
        if (!self || serial != self->pageSerial_) return;
        self->pageFailed();
        if (failure) failure();
      },
      // A reply of another class ends the page as a failure: the paging row offers "更多..."
      // again instead of staying on "正在加载".
      true);
}

// Turns a received post into what the cells draw: styled text, a readable date and the praised
// mark, for the post and for the floors quoted in it. The mark comes from the ids in the shared
// state, so a praise given earlier shows again after a reload.
void CMTransactionExtendObject::prepare(YRKTransactionFloorListItem& post) const {
  auto& context = TransactionContext::sharedInstance();
  const auto& attributes = context.attributeDic();
  post.setContentMutableString(TransactionAttributedText::wrap(gfx::AttributedString(post.content(), attributes)));
  // The readable text takes the place of the server's time inside the post, and an empty result
  // keeps the original. As the original is gone afterwards, rebuildTexts restyles the texts but
  // does not convert the dates a second time.
  const std::string date = TransactionContext::getTimeWithSpecialFormat(post.date());
  if (!date.empty()) post.setDate(date);
  post.setIsPraised(context.optionStringIsExist(post.optionID()));
  for (const auto& floor : post.floorsList()) {
    if (!floor) continue;
    floor->setContentMutableString(TransactionAttributedText::wrap(gfx::AttributedString(floor->content(), attributes)));
    const std::string fdate = TransactionContext::getTimeWithSpecialFormat(floor->date());
    if (!fdate.empty()) floor->setDate(fdate);
    floor->setIsPraised(context.optionStringIsExist(floor->optionID()));
  }
}

void CMTransactionExtendObject::rebuildTexts() {
  // The shared state rebuilds its attributes on the same notification, maybe after this block:
  // rebuild them first so the texts take the new theme's.
  auto& context = TransactionContext::sharedInstance();
  context.attributeDicChange();
  const auto& attributes = context.attributeDic();
  // Markers and recommendations fail the cast and are passed over; only posts and their floors
  // carry styled text that was built with the old theme.
  for (const auto& v : listArray_) {
    auto post = v.objectAs<YRKTransactionFloorListItem>();
    if (!post) continue;
    post->setContentMutableString(TransactionAttributedText::wrap(gfx::AttributedString(post->content(), attributes)));
    for (const auto& floor : post->floorsList())
      if (floor)
        floor->setContentMutableString(
            TransactionAttributedText::wrap(gfx::AttributedString(floor->content(), attributes)));
  }
}

void CMTransactionExtendObject::pageAnswered(const fnd::Value& value) {
  auto reply = value.objectAs<YRKInterface113SubType0>();
  static const YRKObjectList kNone;
  // Without a usable reply an empty list is processed. Such an answer keeps the rows already shown
  // and does not touch canLoadMore_; the paging call has set that to false, so the paging row then
  // reports the end of the list.
  const YRKObjectList& list = reply ? reply->transactionList() : kNone;
  if (list.empty()) {
    responseType_ = 0;
  } else {
    responseType_ = 1;
    for (const auto& element : list)
      if (auto post = std::dynamic_pointer_cast<YRKTransactionFloorListItem>(element)) prepare(*post);
    if (countPage_ <= 1) {
      // Page 1 replaces the list. The vote marker goes in first, which makes the vote row 0 and
      // the first element of the reply row 1; the positions worked out below and in
      // insertFloorListItem count on that.
      resetList();
      listArray_.push_back(fnd::Value(kVoteMarker));
      for (const auto& element : list) listArray_.push_back(fnd::Value(element));
      recommendNums_ = reply->recommendNums();
      hotNum_ = reply->likeNum();
      // The positions take the reply to hold recommendations first, then hot posts, then recent
      // ones. With 2 recommendations, 1 hot post and 5 recent ones the list reads vote, R1, R2,
      // H1, N1 to N5, and the link marker goes in at 2 + 1 = 3, between R2 and H1. The size check
      // covers a count larger than the list that came with it.
      if (recommendNums_ > 0 && size_t(recommendNums_ + 1) <= listArray_.size())
        listArray_.insert(listArray_.begin() + recommendNums_ + 1, fnd::Value(kRecommendMoreMarker));
      // In the same example 8 - 2 - 1 = 5 recent posts are more than 3, so the advertisement goes
      // in at 3 + 1 + 4 = 8, behind N3. Without recommendations there is no link row and the first
      // term is 0: one hot post gives position 5, again behind N3. The link marker must already be
      // in the list, because this position counts it.
      if (int64_t(list.size()) - recommendNums_ - hotNum_ > 3) {
        const size_t at = size_t((recommendNums_ > 0 ? recommendNums_ + 1 : 0) + hotNum_ + 4);
        if (at <= listArray_.size()) listArray_.insert(listArray_.begin() + std::ptrdiff_t(at), fnd::Value(kAdvertMarker));
      }
    } else {
      for (const auto& element : list) listArray_.push_back(fnd::Value(element));
    }
    // The last element alone decides about further pages: an empty nextPage ends the paging, and
    // so does an element that is not a post.
    auto last = std::dynamic_pointer_cast<YRKTransactionFloorListItem>(list.back());
    if (last) {
      if (last->nextPage().empty()) {
        canLoadMore_ = false;
        TEO::count(20122);
      } else {
        canLoadMore_ = true;
      }
    } else {
      responseType_ = 1;
      canLoadMore_ = false;
    }
  }
  setPagingLoading(false);
}

void CMTransactionExtendObject::pageFailed() {
  // Takes the step of the paging call back, so the next call asks for the same page: when page 3
  // fails, the count returns to 2 and the retry asks for 3. A failed first page leaves 0, from
  // which the next call gets to 1. canLoadMore_ has to be restored because the paging call cleared
  // it.
  countPage_ -= 1;
  responseType_ = 2;
  canLoadMore_ = true;
  setPagingLoading(false);
}

void CMTransactionExtendObject::loadTransactionListMoreDataFailure(Done success, Done failure) {
  // The paging row can be tapped again while its request is open. Both conditions stop that:
  // canLoadMore_ is cleared and pageLoading_ set before the request leaves, and the answer or the
  // failure settles them anew. With an empty list page 1 is asked for, whatever the count was.
  if (!canLoadMore_ || pageLoading_) return;
  countPage_ = listArray_.empty() ? 1 : countPage_ + 1;
  canLoadMore_ = false;
  setPagingLoading(true);
  requestPage(false, std::move(success), std::move(failure));
}

void CMTransactionExtendObject::loadMoreData() {
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  auto reload = [weak] {
    if (auto self = weak.lock()) self->askReload();
  };
  loadTransactionListMoreDataFailure(reload, reload);
}

// ---- votes ----

void CMTransactionExtendObject::loadBullishStockSuccessFailure(Done success, Done failure) {
  const std::string c = stockItem() ? stockItem()->code() : code();
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  dataHandler_->requestBeautiBullishDataWithCode(
      c, [](const fnd::Value&) {},
      [weak, c, success](const fnd::Value& value) {
        auto self = weak.lock();
        if (!self) return;
        auto reply = value.objectAs<YRKInterface114SubType12>();
        self->bullishAnimation_ = true;
        auto item = std::make_shared<YRKBullishItem>();
        item->setCode(c);
        // The counts arrive as text. A reply of another class or an unreadable number counts as 0,
        // and with two zeros the vote bar is split in the middle.
        item->setBullishNum(reply ? std::atoi(reply->bullishNum().c_str()) : 0);
        item->setBearishNum(reply ? std::atoi(reply->bearishNum().c_str()) : 0);
        self->bullishItem_ = item;
        auto& context = TransactionContext::sharedInstance();
        if (auto record = context.stockBullishDataWithCode(c)) {
          if (record->bullish() == 1) {
            // The record already includes the user's own vote, which the server may not have
            // counted yet. A difference of one is therefore accepted: 101 in the record stays
            // against 100 from the server. An answer of 105 differs by 4 and is taken over and
            // saved. The other side holds no vote of the user and is copied without this check.
            if (std::abs(record->bullishNum() - item->bullishNum()) > 1) {
              record->setBullishNum(item->bullishNum());
              context.saveData();
            }
            record->setBearishNum(item->bearishNum());
          } else if (record->bullish() == -1) {
            if (std::abs(record->bearishNum() - item->bearishNum()) > 1) {
              record->setBearishNum(item->bearishNum());
              context.saveData();
            }
            record->setBullishNum(item->bullishNum());
          } else {
            record->setBullishNum(item->bullishNum());
            record->setBearishNum(item->bearishNum());
          }
        }
        self->bullishCellHeight_ = self->bullishHeightForRecord();
        if (success) success();
      },
      [weak, failure](const fnd::Value&) {
        if (weak.lock() && failure) failure();
      });
}

// v is 1 or 2 for a vote up or down, -1 or -2 for taking that vote back. The cell has locked
// itself before this call, so each way out has to unlock it. Both answer callbacks do so before
// they check whether the block still exists.
void CMTransactionExtendObject::bullishStockCell(BullishStockCell& cell, int32_t v) {
  auto& context = TransactionContext::sharedInstance();
  const std::string c = stockItem() ? stockItem()->code() : code();
  const std::string p = context.currentPrice();
  // The request carries the price in hundredths as a whole number, so "12.34" is sent as "1234";
  // without a price it is "0".
  const std::string requestPrice = fnd::format("%.0f", std::atof(p.c_str()) * 100);
  auto record = context.stockBullishDataWithCode(c);
  // A first vote starts from the counts last loaded, so the one added after the answer comes on
  // top of them. The record is read back from the shared state after adding it; if there is none,
  // the cell is unlocked and nothing is sent.
  if (!record) {
    record = std::make_shared<YRKBullishItem>();
    record->setCode(c);
    record->setBullishNum(bullishItem_ ? bullishItem_->bullishNum() : 0);
    record->setBearishNum(bullishItem_ ? bullishItem_->bearishNum() : 0);
    record->setPrice(p);
    context.addStockBullishDataWithItem(record);
    record = context.stockBullishDataWithCode(c);
    if (!record) return cell.setVoteEnabled(true);
  }
  record->setPrice(p);
  TEO::count(20123, c);
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  std::weak_ptr<BullishStockCell> weakCell = cell.sharedAs<BullishStockCell>();
  dataHandler_->submitBeautiBullishPraiseWithCode(
      c, std::to_string(v), requestPrice, [](const fnd::Value&) {},
      [weak, weakCell, c, v](const fnd::Value&) {
        auto self = weak.lock();
        if (auto cellNow = weakCell.lock()) cellNow->setVoteEnabled(true);
        if (!self) return;
        auto& ctx = TransactionContext::sharedInstance();
        auto r = ctx.stockBullishDataWithCode(c);
        if (!r) return;
        self->bullishCellHeight_ = v > 0 ? BullishStockCell::kVotedHeight : BullishStockCell::kHeight;
        // The record does not use the numbers of the request: it stores 1 for up, -1 for down and
        // 0 for no vote, so a v of 2 becomes -1. The cell reads these values to choose its layout
        // and the number for taking back. The lower bound of 0 keeps a count from turning
        // negative.
        if (v == 1) {
          r->setBullishNum(r->bullishNum() + 1);
          r->setDate(NSDate_Convenience::todayString());
          r->setBullish(1);
        } else if (v == 2) {
          r->setBearishNum(r->bearishNum() + 1);
          r->setDate(NSDate_Convenience::todayString());
          r->setBullish(-1);
        } else if (v == -1) {
          r->setBullishNum(std::max(0, r->bullishNum() - 1));
          r->setBullish(0);
        } else if (v == -2) {
          r->setBearishNum(std::max(0, r->bearishNum() - 1));
          r->setBullish(0);
        }
        // The row draws its counts from bullishItem_ and not from the record. Without this copy
        // the reloaded row would still show the numbers from before the vote.
        if (self->bullishItem_) {
          self->bullishItem_->setBullishNum(r->bullishNum());
          self->bullishItem_->setBearishNum(r->bearishNum());
        }
        ctx.saveData();
        self->bullishAnimation_ = true;
        // Only the vote row changes: the posts under it keep their cells (and a finger's press).
        if (auto table = self->hostTable(); table && table->numberOfSections() > 0)
          table->reloadRowsAtIndexPaths({{table->numberOfSections() - 1, 0}});
      },
      [weak, weakCell](const fnd::Value& outcome) {
        auto self = weak.lock();
        if (auto cellNow = weakCell.lock()) cellNow->setVoteEnabled(true);
        if (!self) return;
        auto reply = outcome.objectAs<YRKInterface114SubType13>();
        if (!reply) return;
        // An errorNum of 1 comes with a text for the user; 2 leads to the prompt whose button 0
        // opens the login page through logTentionBtnClick.
        if (reply->errorNum() == 1 && !reply->msgString().empty())
          self->showAlert(reply->msgString(), kAlertTag);
        else if (reply->errorNum() == 2)
          self->logtentionView_->showLogTentionView(2);
      });
}

void CMTransactionExtendObject::updateBullishZDData() {
  // Updates the change since the vote in place, without a reload. A vote row that is not on screen
  // is left out, because setData computes the change whenever the cell is filled.
  auto table = hostTable();
  if (!table) return;
  if (auto cell = std::dynamic_pointer_cast<BullishStockCell>(table->cellForRowAtIndexPath({2, 0}))) cell->refreshZDData();
}

// ---- praise ----

void CMTransactionExtendObject::praise(const std::string& optionID, std::function<void()> onSuccess,
                                       std::function<void(const fnd::Value&)> onFailure) {
  // The common path for praising posts, floors and recommendations. The id enters the shared state
  // before onSuccess runs, so a further praise of the same item is stopped by the callers with
  // "已赞". Raising the shown count is left to onSuccess, as only the caller knows which object it
  // belongs to.
  TEO::count(1193, code());
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  dataHandler_->submit78TransactionPraiseWithOptionID(
      optionID, [](const fnd::Value&) {},
      [weak, optionID, onSuccess](const fnd::Value&) {
        if (!weak.lock()) return;
        TransactionContext::sharedInstance().addTransactPraiseWithOptionString(optionID);
        if (onSuccess) onSuccess();
      },
      [weak, onFailure](const fnd::Value& outcome) {
        if (weak.lock() && onFailure) onFailure(outcome);
      });
}

void CMTransactionExtendObject::praiseFailed(const fnd::Value& outcome) {
  auto reply = outcome.objectAs<YRKInterface113SubType3>();
  if (!reply) {
    ui::ToastCenter::shared().show("点赞失败", 1.0);
    return;
  }
  if (reply->errorNum() == 1) {
    if (!reply->msgString().empty())
      showAlert(reply->msgString(), kAlertTag);
    else
      ui::ToastCenter::shared().show("点赞失败", 1.0);
  } else if (reply->errorNum() == 2) {
    logtentionView_->showLogTentionView(0);
  }
}

void CMTransactionExtendObject::replyCellPraiseButton(const std::shared_ptr<ui::Button>& button,
                                                      const ui::IndexPath& indexPath) {
  auto post = postAt(indexPath.section);
  // The id "-1" is what localPost gives to a text written on this device. The server knows no post
  // by that id, so there is nothing to praise.
  if (!post || post->optionID() == "-1") return;
  if (TEO::isOwn(post->macString())) {
    ui::ToastCenter::shared().show("不可回复,点赞自己", 1.0);
    return;
  }
  if (button) button->setEnabled(false);
  if (TransactionContext::sharedInstance().optionStringIsExist(post->optionID())) {
    ui::ToastCenter::shared().show("已赞", 1.0);
    return;
  }
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  std::weak_ptr<ui::Button> weakButton = button;
  // The callbacks hold the post itself and not its position. The list may be replaced or get
  // longer before the answer comes, and the old position would then belong to another row.
  praise(
      post->optionID(),
      [weak, weakButton, post] {
        ui::ToastCenter::shared().show("点赞成功", 3.0);
        post->setIsPraised(true);
        post->setPraise(TEO::bump(post->praise(), 1));
        if (auto b = weakButton.lock()) b->setEnabled(true);
        if (auto self = weak.lock()) self->reloadHost();
      },
      [weak, weakButton](const fnd::Value& outcome) {
        if (auto b = weakButton.lock()) b->setEnabled(true);
        if (auto self = weak.lock()) self->praiseFailed(outcome);
      });
}

void CMTransactionExtendObject::tapReplyPopViewPraiseButtonWithFloorIndexPath(ReplyPopView&,
                                                                             const ui::IndexPath& indexPath) {
  removeOverlay();
  auto post = postAt(indexPath.section);
  if (!post) return;
  std::shared_ptr<YRKTransactionFloorItem> floor;
  // Row 0 stands for the post and leaves floor null; row 2 means floorsList()[1]. The bounds are
  // checked here again, since the list may have changed while the pop view was open.
  if (indexPath.row != 0) {
    const auto& floors = post->floorsList();
    if (indexPath.row < 1 || size_t(indexPath.row - 1) >= floors.size()) return;
    floor = floors[size_t(indexPath.row - 1)];
    if (!floor) return;
  }
  const std::string id = floor ? floor->optionID() : post->optionID();
  if (TransactionContext::sharedInstance().optionStringIsExist(id)) {
    ui::ToastCenter::shared().show("已赞", 1.0);
    return;
  }
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  praise(
      id,
      [weak, post, floor] {
        if (floor) {
          floor->setIsPraised(true);
          floor->setPraise(TEO::bump(floor->praise(), 1));
        } else {
          post->setIsPraised(true);
          post->setPraise(TEO::bump(post->praise(), 1));
        }
        ui::ToastCenter::shared().show("点赞成功", 1.0);
        if (auto self = weak.lock()) self->reloadHost();
      },
      [weak](const fnd::Value& outcome) {
        if (auto self = weak.lock()) self->praiseFailed(outcome);
      });
}

void CMTransactionExtendObject::transactionRecmdCell(CMTransactionRecommendCell& cell, int32_t type) {
  auto item = recommendationAt(cell.index());
  if (!item) return;
  // A type of 0 opens the item's own page with the keyboard up, 1 praises the item in place, and
  // other values are ignored.
  if (type == 0) {
    TEO::count(20072, code());
    TEO::push(YRKPageJumpServices::shared().makePage(
        "YRKTransactionDetailViewController",
        fnd::Value::dictionary(
            {{"optionID", item->optionID()}, {"name", codeName()}, {"code", code()}, {"needShowKeyboard", true}})));
    return;
  }
  if (type != 1) return;
  TEO::count(20073, code());
  if (TransactionContext::sharedInstance().optionStringIsExist(item->optionID())) {
    ui::ToastCenter::shared().show("已赞", 1.0);
    return;
  }
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  praise(
      item->optionID(),
      [weak, item] {
        item->setIsPraised(true);
        item->setPraise(TEO::bump(item->praise(), 1));
        ui::ToastCenter::shared().show("点赞成功", 1.0);
        if (auto self = weak.lock()) self->reloadHost();
      },
      [weak](const fnd::Value& outcome) {
        auto self = weak.lock();
        if (!self) return;
        auto reply = outcome.objectAs<YRKInterface113SubType3>();
        if (!reply || reply->msgString().empty()) {
          ui::ToastCenter::shared().show("点赞失败", 1.0);
          return;
        }
        if (reply->errorNum() == 1)
          self->showAlert(reply->msgString(), kAlertTag);
        else if (reply->errorNum() == 2)
          self->logtentionView_->showLogTentionView(0);
      });
}

void CMTransactionExtendObject::logTentionBtnClick(int64_t tag) {
  if (tag == 0) CMLogTentionView::openLoginPage();
}

void CMTransactionExtendObject::showAlert(const std::string& message, int64_t tag) {
  lastAlert_ = std::make_shared<ui::AlertView>("提示信息", message, this, "关闭");
  lastAlert_->setTag(tag);
  lastAlert_->show();
}

void CMTransactionExtendObject::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  // Only the notice of commitSuccessAlert has this tag. Closing it stores the flag, and from then
  // on a successful comment is confirmed with a short toast alone.
  if (alert.tag() == kNoticeAlertTag) YRKArchivedFlag::set(kCommitSuccessKey, true);
}

// ---- replies ----

std::shared_ptr<ui::View> CMTransactionExtendObject::newOverlay() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return nullptr;
  // removeOverlay finds the overlay by its tag in the window, so there may be only one. The old
  // one goes before the new one is added.
  removeOverlay();
  const double w = TEO::screenWidth();
  // Covers the window from y 64 down to the bottom edge: 64 + 603 = 667 on a 667-point screen.
  // What is placed in it therefore has a y that is 64 smaller than in the window.
  auto overlay = std::make_shared<TEO::Overlay>(gfx::Rect{0, 64, w, TEO::screenHeight() - 44 - 20});
  overlay->setTag(kOverlayTag);
  overlay->setBackgroundColor(gfx::Color::clear());
  window->addSubview(overlay);
  return overlay;
}

void CMTransactionExtendObject::removeOverlay() {
  if (auto window = YRKProjectContext::sharedInstance().appWindow())
    if (auto overlay = window->viewWithTag(kOverlayTag)) overlay->removeFromSuperview();
}

void CMTransactionExtendObject::openPopView(const std::shared_ptr<ui::View>& tapped, const ui::IndexPath& indexPath,
                                            bool floor) {
  // No pop view opens for a text that has only a local id, nor for the user's own posts, which can
  // be neither praised nor answered. For a floor the same test is made on the post and then on the
  // floor itself.
  auto post = postAt(indexPath.section);
  if (!post || post->optionID() == "-1" || !tapped) return;
  if (TEO::isOwn(post->macString())) {
    ui::ToastCenter::shared().show("不可回复,点赞自己", 1.0);
    return;
  }
  if (floor) {
    const auto& floors = post->floorsList();
    if (indexPath.row < 1 || size_t(indexPath.row - 1) >= floors.size() || !floors[size_t(indexPath.row - 1)]) return;
    if (TEO::isOwn(floors[size_t(indexPath.row - 1)]->macString())) {
      ui::ToastCenter::shared().show("不可回复,点赞自己", 1.0);
      return;
    }
  }
  auto overlay = newOverlay();
  if (!overlay) return;
  auto pop = std::make_shared<ReplyPopView>(gfx::Rect{}, sharedAs<CMTransactionExtendObject>());
  const gfx::Rect at = tapped->convertRectToView(tapped->bounds(), overlay.get());
  // Centred near the tapped view: 97 points left of its middle and 48.5 above it, so the 54-point
  // height ends 5.5 points below the middle.
  pop->setFrame({at.x() + at.width() / 2 - 97, at.y() + at.height() / 2 - 48.5, 200, 54});
  pop->setIndexPath(indexPath);
  overlay->addSubview(pop);
  if (floor) {
    if (auto table = hostTable()) {
      const gfx::Rect l = tapped->convertRectToView(tapped->bounds(), table.get());
      const double n = table->contentOffset().y;
      // A floor less than 65 points below the table's top edge leaves no room for the pop view.
      // With an offset of 300 and a floor at 320 the distance is 20, so the table scrolls up to
      // 255. The pop view lies in the window and does not scroll along, so it is moved down by the
      // same 300 + 65 - 320 = 45 points.
      if (l.y() - n < 65) {
        table->scrollRectToVisible({l.x(), l.y() - 65, l.width(), l.height()}, true);
        const gfx::Rect f = pop->frame();
        pop->setFrame({f.x(), f.y() + n + 65 - l.y(), f.width(), f.height()});
      }
    }
  }
  pop->show();
  // Remembered for the reply step, which scrolls this view to just above the input. It is locked
  // before use there, as the view may be gone by then.
  selectedFloorButton_ = tapped;
}

void CMTransactionExtendObject::replyCell(const std::shared_ptr<ui::View>& sender, const ui::IndexPath& indexPath) {
  // The row is set to 0, which means the post itself and not one of its floors in the steps that
  // follow.
  openPopView(sender, {indexPath.section, 0}, false);
}

void CMTransactionExtendObject::replyFloorsContentCell(const std::shared_ptr<ui::View>& box,
                                                       const ui::IndexPath& indexPath) {
  openPopView(box, indexPath, true);
}

void CMTransactionExtendObject::tapReplyPopViewReplyButtonWithFloorIndexPath(ReplyPopView&,
                                                                            const ui::IndexPath& indexPath) {
  removeOverlay();
  const double w = TEO::screenWidth();
  auto input = ReplyTextView::initWithFrame(gfx::Rect{0, TEO::screenHeight(), w, ReplyTextView::kHeight},
                                            sharedAs<CMTransactionExtendObject>());
  input->setIndexPath(indexPath);
  auto post = postAt(indexPath.section);
  if (!post) return;
  std::string id = post->optionID(), author = post->userIP();
  if (indexPath.row != 0) {
    const auto& floors = post->floorsList();
    if (indexPath.row < 1 || size_t(indexPath.row - 1) >= floors.size() || !floors[size_t(indexPath.row - 1)]) return;
    id = floors[size_t(indexPath.row - 1)]->optionID();
    author = floors[size_t(indexPath.row - 1)]->userIP();
  }
  auto& context = TransactionContext::sharedInstance();
  // The unfinished text is offered again only for the post or floor it was written for. The
  // comparison has to come before setLastSelectOptid, which overwrites the id it is made with.
  if (context.lastSelectOptid() == id && !context.lastUnCommitString().empty())
    input->setTextViewText(context.lastUnCommitString());
  else
    input->setPlaceholdText("回复 " + author + "：");
  context.setLastSelectOptid(id);
  auto overlay = newOverlay();
  if (!overlay) return;
  // The input starts at the overlay's bottom until the keyboard lifts it.
  input->setFrame({0, overlay->bounds().height() - ReplyTextView::kHeight, w, ReplyTextView::kHeight});
  overlay->addSubview(input);
  inputView_ = input;
  input->textView()->becomeFirstResponder();
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  // The delay lets the keyboard move the input to its final place before the distance is measured.
  // The block, the input, the table or the tapped view may have left the screen in the meantime,
  // so each is checked.
  fnd::DispatchQueue::mainQueue().after(0.3, [weak] {
    auto self = weak.lock();
    if (!self || !self->inputView_ || !self->inputView_->window()) return;
    auto table = self->hostTable();
    auto tapped = self->selectedFloorButton_.lock();
    if (!table || !tapped || !tapped->window()) return;
    const double i = self->inputView_->convertRectToView(self->inputView_->bounds(), table.get()).y();
    const double b = tapped->convertRectToView(tapped->bounds(), table.get()).maxY();
    const double o = table->contentOffset().y;
    // Both edges are in the table's coordinates. With an offset of 200, the input's top at 500 and
    // the tapped view's end at 620 the result is 200 - (500 - 620) = 320, which makes the two
    // meet. The lower bound of 0 keeps the table from going above its start.
    table->setContentOffset({0, std::max(0.0, o - (i - b))}, true);
  });
}

void CMTransactionExtendObject::replyViewHeightChanged(ReplyTextView&, double delta) {
  auto table = hostTable();
  if (!table) return;
  // In step with the input, which grows over 0.1 second: the post stays just above it.
  const auto o = table->contentOffset();
  ui::View::animate(0.1, [&table, o, delta] { table->setContentOffset({o.x, o.y + delta}); });
}

void CMTransactionExtendObject::replyViewEndEditingText(ReplyTextView&, const std::string& text) {
  // Keeps the text as the draft that the next reply to the same target starts with.
  TransactionContext::sharedInstance().setLastUnCommitString(text);
}

void CMTransactionExtendObject::replyViewTextEditingText(ReplyTextView&, const std::string& text) {
  TransactionContext::sharedInstance().setLastUnCommitString(text);
}

void CMTransactionExtendObject::replyViewSubmitComment(ReplyTextView& view, const std::string& text) {
  if (text.empty()) return;
  const ui::IndexPath ip = view.indexPath();
  view.textView()->resignFirstResponder();
  removeOverlay();
  auto post = postAt(ip.section);
  if (!post) return;
  std::string id = post->optionID();
  if (ip.row != 0) {
    const auto& floors = post->floorsList();
    if (ip.row < 1 || size_t(ip.row - 1) >= floors.size() || !floors[size_t(ip.row - 1)]) return;
    id = floors[size_t(ip.row - 1)]->optionID();
  }
  // The draft is dropped only when the post and the floor were found. The returns above leave it
  // in place, so the text can still be offered again.
  TransactionContext::sharedInstance().setLastUnCommitString("");
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  const int64_t row = ip.row;
  // The new post is built only after the server accepted the text. The callback holds the answered
  // post by pointer, so it can be quoted even if the list was replaced in the meantime.
  dataHandler_->submit78TransactionCommentContentWithOptionID(
      id, code(), text, [](const fnd::Value&) {},
      [weak, post, row, text](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        self->insertFloorListItem(self->replyPost(*post, row, text));
        self->reloadHost();
        self->commitSuccessAlert();
        TEO::count(1138);
      },
      [weak](const fnd::Value& outcome) {
        auto self = weak.lock();
        if (!self) return;
        auto reply = outcome.objectAs<YRKInterface113SubType2>();
        if (!reply) {
          ui::ToastCenter::shared().show("评论失败", 3.0);
        } else if (reply->errorNum() == 1) {
          if (!reply->msgString().empty())
            self->showAlert(reply->msgString(), kReplyAlertTag);
          else
            ui::ToastCenter::shared().show("评论失败", 1.0);
        } else if (reply->errorNum() == 2) {
          self->logtentionView_->showLogTentionView(1);
        } else {
          ui::ToastCenter::shared().show("评论失败", 3.0);
        }
      });
}

void CMTransactionExtendObject::commitSuccessAlert() {
  if (YRKArchivedFlag::isSet(kCommitSuccessKey)) {
    ui::ToastCenter::shared().show("评论成功", 1.0);
    return;
  }
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->lastAlert_ = std::make_shared<ui::AlertView>(
        "提示", "为了使您看到更加有意义的评论，所有用户的发言将在审核后显示，给您带来的不便敬请谅解", self.get(),
        "我知道了");
    self->lastAlert_->setTag(kNoticeAlertTag);
    self->lastAlert_->show();
  });
}

// Picks the name shown on a local post: the nickname, then the user name, then the end of the
// device token. A nickname of six or more units is cut to five, so "abcdefg" becomes "abcde***"; a
// user name of four or more loses its last three, so "trader88" becomes "trade***". The lengths
// are counted in UTF-16, because cutting UTF-8 bytes could split a Chinese character.
std::string CMTransactionExtendObject::getDefaulUserIP() {
  auto& user = DLUserManagement::sharedDLUserManagement();
  const std::u16string nick = fnd::text::toUtf16(user.userNickName().value_or(""));
  if (!nick.empty()) return nick.size() < 6 ? fnd::text::fromUtf16(nick) : fnd::text::fromUtf16(nick.substr(0, 5)) + "***";
  const std::u16string name = fnd::text::toUtf16(user.userName());
  if (!name.empty()) return name.size() < 4 ? fnd::text::fromUtf16(name) : fnd::text::fromUtf16(name.substr(0, name.size() - 3)) + "***";
  const std::string token = YRKAppContext::sharedInstance().deviceToken();
  return fnd::format("云澄iPhone股友(%@)", token.size() < 4 ? token : token.substr(token.size() - 4));
}

std::shared_ptr<YRKTransactionFloorListItem> CMTransactionExtendObject::localPost(const std::string& text) const {
  auto x = std::make_shared<YRKTransactionFloorListItem>();
  x->setIsPraised(false);
  x->setNeedShowHot(false);
  // Marks the post as the head of the recent group, which is where insertFloorListItem puts it.
  // That method takes the same two marks from the post that headed the group before.
  x->setNeedShowNew(true);
  // Stands for a post the server has not numbered for this device. Praising, answering and
  // unfolding test for this value and stop.
  x->setOptionID("-1");
  x->setUserIP(getDefaulUserIP());
  x->setContent(text);
  x->setContentMutableString(TransactionAttributedText::wrap(TEO::ownText(text)));
  x->setStockDic(fnd::Value::dictionary());
  // Shown like the posts around it ("今日 %@"), not as the raw time stamp they arrive with.
  x->setDate(TransactionContext::getTimeWithSpecialFormat(CommonFormatFunc::getCurrentDateTimeStr("yyyy-MM-dd HH:mm:ss")));
  x->setPraise("0");
  x->setFloorNum("1");
  x->setTransactShowType(2);
  return x;
}

std::shared_ptr<YRKTransactionFloorListItem> CMTransactionExtendObject::replyPost(const YRKTransactionFloorListItem& p,
                                                                                  int64_t r,
                                                                                  const std::string& text) const {
  auto x = localPost(text);
  std::vector<YRKTransactionFloorItemPtr> floors;
  const auto& pf = p.floorsList();
  // An answer to floor r quotes floors 1 to r, so the answered one comes last. An answer to the
  // post quotes all of its floors and then the post itself as one more floor.
  if (r > 0) {
    for (int64_t i = 0; i < r && size_t(i) < pf.size(); ++i) floors.push_back(pf[size_t(i)]);
  } else {
    floors = pf;
    auto f = std::make_shared<YRKTransactionFloorItem>();
    f->setOptionID(p.optionID());
    f->setUserIP(p.userIP());
    f->setContent(p.content());
    f->setPraise(p.praise());
    f->setMacString(p.macString());
    f->setIsPraised(p.isPraised());
    f->setDate(p.date());
    f->setContentMutableString(TransactionAttributedText::wrap(TEO::ownText(p.content())));
    // The quoted post is numbered after its own last floor: "4" there gives "5". Without floors it
    // starts at "1".
    f->setFloorNum(pf.empty() || !pf.back() ? std::string("1")
                                            : std::to_string(std::atoi(pf.back()->floorNum().c_str()) + 1));
    floors.push_back(f);
  }
  bool hidden = p.needShowHidden();
  // More than four quotes are folded. Answering a post with 5 floors gives 6 quotes, of which the
  // first two and the last remain, with the hidden mark set. An answer to floor 1 or 2 has at most
  // two quotes and is shown whole, even if the original post was folded. Three quotes or fewer are
  // not cut, but they keep a mark taken over from the post.
  if (floors.size() > 4) hidden = true;
  if (hidden) {
    if (r > 0 && r <= 2) {
      hidden = false;
    } else if (floors.size() > 3) {
      std::vector<YRKTransactionFloorItemPtr> kept{floors[0], floors[1], floors.back()};
      floors = kept;
    }
  }
  // The index is the place among the quotes that remain, starting from 1, and differs from the
  // floor number when quotes were cut out. Null entries stay as they are.
  for (size_t i = 0; i < floors.size(); ++i)
    if (floors[i]) {
      auto copy = TEO::copyOf(*floors[i]);
      copy->setFloorIdx(std::to_string(i + 1));
      floors[i] = copy;
    }
  x->setNeedShowHidden(hidden);
  x->setFloorsList(floors);
  return x;
}

void CMTransactionExtendObject::insertFloorListItem(const std::shared_ptr<YRKTransactionFloorListItem>& post) {
  ++insertMineCommentNum_;
  if (listArray_.empty()) {
    listArray_.push_back(fnd::Value(post));
    return;
  }
  if (listArray_.size() == 1) {
    listArray_.push_back(fnd::Value(post));
    return;
  }
  // The place of the first recent post, behind the vote row, the recommendations with their link
  // row, and the hot posts. With 2 recommendations and 1 hot post this is 2 + 2 + 1 = 5; without
  // recommendations it is 1 + 1 = 2. A place beyond the end means that there are no recent posts
  // yet, and the post is appended.
  const size_t at = size_t((recommendNums_ > 0 ? recommendNums_ + 2 : 1) + hotNum_);
  if (at >= listArray_.size()) {
    listArray_.push_back(fnd::Value(post));
    return;
  }
  // Only one post may head the recent group, so the former head gives up its marks before it moves
  // down.
  if (auto first = postAt(int64_t(at))) {
    first->setNeedShowNew(false);
    first->setTransactShowType(0);
  }
  listArray_.insert(listArray_.begin() + std::ptrdiff_t(at), fnd::Value(post));
}

void CMTransactionExtendObject::refreshFloorListAfterSubmitTopicWithString(const std::string& text) {
  insertFloorListItem(localPost(text));
  reloadHost();
}

void CMTransactionExtendObject::replyExtendFloorCell(ReplyFloorCell&, const ui::IndexPath& indexPath) {
  auto post = postAt(indexPath.section);
  if (!post || post->optionID() == "-1") return;
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  dataHandler_->request78TransactionExpandFloorListWithOptionID(
      post->optionID(), [](const fnd::Value&) {},
      [weak, post](const fnd::Value& value) {
        auto self = weak.lock();
        if (!self) return;
        auto reply = value.objectAs<YRKInterface113SubType1>();
        if (!reply || reply->errorNum() != 0) {
          ui::ToastCenter::shared().show("请求异常", 3.0);
          return;
        }
        auto floors = post->floorsList();
        // The fetched floors fill the gap before the last one: of floors 1, 2 and 9 the position
        // is 2, so 3 to 8 land between 2 and 9. A single floor is taken as the beginning, and the
        // fetched ones follow it.
        const size_t at = floors.size() == 1 ? 1 : floors.empty() ? 0 : floors.size() - 1;
        std::vector<YRKTransactionFloorItemPtr> fetched;
        for (const auto& f : reply->transactionFloorList()) {
          if (!f) continue;
          f->setContentMutableString(TransactionAttributedText::wrap(TEO::ownText(f->content())));
          fetched.push_back(f);
        }
        floors.insert(floors.begin() + std::ptrdiff_t(at), fetched.begin(), fetched.end());
        // The indices are given again over the joined list, because the fetched floors and the
        // former last one were numbered separately. Clearing the hidden mark afterwards shows the
        // post as unfolded.
        for (size_t i = 0; i < floors.size(); ++i)
          if (floors[i]) floors[i]->setFloorIdx(std::to_string(i + 1));
        post->setFloorsList(floors);
        post->setNeedShowHidden(false);
        self->reloadHost();
      },
      [](const fnd::Value&) { ui::ToastCenter::shared().show("请求异常", 3.0); });
}

// ---- rows ----

int64_t CMTransactionExtendObject::numberOfRows(int64_t) {
  // There is one row more than the list has elements. Its position equals listArray_.size(), by
  // which the height, cell and tap methods know the paging row. An empty list has a single row for
  // the empty or failure state.
  return listArray_.empty() ? 1 : int64_t(listArray_.size()) + 1;
}

double CMTransactionExtendObject::heightForRowAtIndex(const ui::IndexPath& indexPath) {
  if (listArray_.empty()) return TEO::emptyRowHeight();
  const int64_t row = indexPath.row;
  if (row < 0) return 0;
  if (size_t(row) >= listArray_.size()) return kPagingHeight;
  const fnd::Value& element = listArray_[size_t(row)];
  if (TEO::isMarker(element, kVoteMarker)) return bullishCellHeight_;
  if (TEO::isMarker(element, kRecommendMoreMarker)) return kLinkHeight;
  // adverFloorCell writes this height. A hidden advertisement has height 0 but keeps its place in
  // the list, so the positions of the posts behind it do not shift.
  if (TEO::isMarker(element, kAdvertMarker)) return TransactionContext::sharedInstance().ad138ViewHeight();
  const double w = TEO::screenWidth();
  if (auto item = element.objectAs<YRKTransactionRecommendItem>()) {
    // One device model uses fonts that are a point larger; s carries that point into all the font
    // sizes below.
    const int s = TEO::machine() == "iPhone7,2" ? 1 : 0;
    const double inner = w - 20;
    // Title and content are each measured in a box two lines high plus 8 points, which bounds what
    // a long text can add to the row.
    const gfx::Size box{inner, 2 * SystemFontLineHeight(15 + s) + 8};
    double h = SystemFontLineHeight(14 + s) + 13 + 8 + SystemFontLineHeight(10 + s) + 13 - 8;
    if (!item->title().empty()) h += gfx::measureText(item->title(), gfx::Font::systemFont(16 + s), box).height + 8;
    if (!item->content().empty()) h += gfx::measureText(item->content(), gfx::Font::systemFont(15 + s), box).height + 13;
    if (item->url().empty()) h += 30;
    h += 6;
    if (row == recommendNums_ - 1) h += 3;
    return h;
  }
  if (auto post = element.objectAs<YRKTransactionFloorListItem>()) {
    // The height the post cell lays the post out in (its quoted floors nest), with the 39-point
    // top of the first post of a group.
    return ReplyFloorCell::floorRowHeight(*post, 39);
  }
  return 0;
}

ui::TableViewCellPtr CMTransactionExtendObject::tableViewCellForRowAtIndex(ui::TableView& table,
                                                                          const ui::IndexPath& indexPath) {
  const double width = table.bounds().width();
  const double w = TEO::screenWidth();
  if (listArray_.empty()) {
    auto cell = table.dequeueReusableCellWithIdentifier("nodatatransactioncell");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "nodatatransactioncell");
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      cell->setBackgroundColor(gfx::Color::clear());
    }
    // The view is looked up by its tag, so a reused cell keeps the one it has and only its text,
    // picture and colour are set again.
    auto error = std::dynamic_pointer_cast<ErrorView>(cell->contentView()->viewWithTag(kErrorViewTag));
    if (!error) {
      error = std::make_shared<ErrorView>(gfx::Rect{0, 0, width, TEO::screenHeight() - TEO::kStatusBarHeight - 44 - 30});
      error->setTag(kErrorViewTag);
      cell->contentView()->addSubview(error);
    }
    error->setBackgroundColor(matrixThemeColor(20));
    // 2 means that the last page request failed. 0 covers both an answer without posts and the
    // time before the first answer, so the invitation to write also shows while page 1 is loading.
    if (responseType_ == 2) {
      error->showErrorImage(true);
      error->setTipText("数据请求失败!请刷新");
    } else if (responseType_ == 0) {
      error->showErrorImage(false);
      error->setTipText("快来发表你的看法！");
    } else {
      error->showErrorImage(true);
    }
    return cell;
  }
  const int64_t row = indexPath.row;
  if (row < 0 || size_t(row) >= listArray_.size()) {
    auto cell =
        std::dynamic_pointer_cast<CMPullMoreCell>(table.dequeueReusableCellWithIdentifier("loadmoredataidentifier"));
    if (!cell) {
      cell = std::make_shared<CMPullMoreCell>(ui::TableViewCellStyle::Default, "loadmoredataidentifier");
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    }
    cell->setMoreLabelFrame({0, 10, width, 20});
    // The cell may have been off screen or reused when the request began or ended, so the whole
    // state is applied from the flags again and not assumed from its last display.
    cell->setLoadingMoreFlag(pageLoading_);
    if (pageLoading_) {
      cell->setMoreText("正在加载");
      cell->startActivityView();
    } else {
      cell->setMoreText(canLoadMore_ ? "更多..." : "全部加载完了!");
      cell->endActivityView();
    }
    // Remembered so that setPagingLoading can change the row directly. The reference is weak
    // because the table owns its cells.
    pullMoreCell_ = cell;
    return cell;
  }
  const fnd::Value& element = listArray_[size_t(row)];
  if (TEO::isMarker(element, kVoteMarker)) {
    auto cell = std::dynamic_pointer_cast<BullishStockCell>(table.dequeueReusableCellWithIdentifier("lookmorecell"));
    if (!cell) cell = std::make_shared<BullishStockCell>("lookmorecell");
    cell->setDelegate(sharedAs<CMTransactionExtendObject>());
    // The code and the item have to be in place before setData, which reads both.
    cell->setCode(stockItem() ? stockItem()->code() : code());
    cell->setItem(bullishItem_);
    cell->setData();
    // Set when counts were loaded or a vote was accepted and used up by the first display, so
    // scrolling the row out and back in does not start the animation again.
    if (bullishAnimation_) {
      cell->showPogressAnimation();
      bullishAnimation_ = false;
    }
    return cell;
  }
  if (TEO::isMarker(element, kRecommendMoreMarker)) {
    auto cell = table.dequeueReusableCellWithIdentifier("morerecommendcell");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "morerecommendcell");
      cell->setBackgroundColor(gfx::Color::clear());
      auto frame = std::make_shared<ui::View>(gfx::Rect{5, 8, w - 10, 31});
      frame->layer()->setBorderWidth(0.5);
      frame->setTag(122);
      frame->setUserInteractionEnabled(false);
      cell->contentView()->addSubview(frame);
      auto label = std::make_shared<ui::Label>(gfx::Rect{15, 5, w - 20, 36});
      label->setText("查看更多热门信息");
      label->setFont(gfx::Font::systemFont(15));
      label->setTextAlignment(gfx::TextAlignment::Left);
      label->setTag(189);
      label->setBackgroundColor(gfx::Color::clear());
      cell->contentView()->addSubview(label);
      cell->setSelectedBackgroundView(TEO::clearView());
      cell->contentView()->addSubview(TEO::chevron({w - 20 - 3.5, 23 - 6, 7, 12}));
    }
    // The parts are built once per cell, but their colours are set on each display, since a reused
    // cell may have been built under another theme.
    if (auto frame = cell->contentView()->viewWithTag(122)) frame->layer()->setBorderColor(matrixThemeColor(350));
    if (auto label = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(189)))
      label->setTextColor(matrixThemeColor(339));
    if (auto arrow = cell->contentView()->viewWithTag(TEO::kChevronTag))
      for (const auto& layer : arrow->layer()->sublayers())
        if (auto line = std::dynamic_pointer_cast<ui::ShapeLayer>(layer)) line->setStrokeColor(matrixThemeColor(339));
    return cell;
  }
  if (TEO::isMarker(element, kAdvertMarker)) {
    auto cell = std::dynamic_pointer_cast<AdvertiseFloorCell>(table.dequeueReusableCellWithIdentifier("advertiseviewcell"));
    if (!cell) cell = AdvertiseFloorCell::make("advertiseviewcell", sharedAs<CMTransactionExtendObject>());
    // Kept weakly so that the destructor and onMemoryWarning can take the delegate away from a
    // cell the table still holds.
    advertiseCell_ = cell;
    return cell;
  }
  if (auto item = element.objectAs<YRKTransactionRecommendItem>()) {
    auto cell =
        std::dynamic_pointer_cast<CMTransactionRecommendCell>(table.dequeueReusableCellWithIdentifier("recommendcell"));
    if (!cell) cell = std::make_shared<CMTransactionRecommendCell>("recommendcell");
    // transactionRecmdCell finds the item again through this index, so it must be the position in
    // listArray_.
    cell->setIndex(row);
    cell->setDelegate(sharedAs<CMTransactionExtendObject>());
    cell->setData(item);
    return cell;
  }
  if (auto post = element.objectAs<YRKTransactionFloorListItem>()) {
    auto cell = std::dynamic_pointer_cast<ReplyFloorCell>(table.dequeueReusableCellWithIdentifier("normalcell"));
    if (!cell) {
      cell = std::make_shared<ReplyFloorCell>(ui::TableViewCellStyle::Default, "normalcell");
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    }
    cell->setDelegate(sharedAs<CMTransactionExtendObject>());
    cell->setData(post, row);
    return cell;
  }
  // Reached only by an element that is neither a marker nor a recommendation nor a post;
  // heightForRowAtIndex gives such a row no height, so this empty cell does not show.
  auto cell = table.dequeueReusableCellWithIdentifier("customidentifier");
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "customidentifier");
    cell->setBackgroundColor(gfx::Color::clear());
  }
  return cell;
}

void CMTransactionExtendObject::tableViewDidSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const int64_t row = indexPath.row;
  if (listArray_.empty() || row < 0) return;
  if (size_t(row) >= listArray_.size()) {
    // The paging row: "更多..." loads the next page.
    loadMoreData();
    return;
  }
  const fnd::Value& element = listArray_[size_t(row)];
  if (TEO::isMarker(element, kRecommendMoreMarker)) {
    TEO::count(20074, code());
    TEO::push(YRKPageJumpServices::shared().makePage(
        "YRKTransactionRecmdListViewController", fnd::Value::dictionary({{"code", code()}, {"codeName", codeName()}})));
    return;
  }
  auto item = element.objectAs<YRKTransactionRecommendItem>();
  // Recommendations take rows 1 to recommendNums_, behind the vote row. A tap on a post's row ends
  // here, as posts report their taps through the delegate calls of their cell.
  if (!item || row < 1 || row > recommendNums_) return;
  // Decides how the item's url is read: 2 takes it as a web address, 1 as the number of a function
  // inside the app. Other values, and text that is no number, open the item's own page and leave
  // the url aside.
  const int callType = std::atoi(item->callType().c_str());
  if (callType == 2) {
    YRKPageJumpServices::shared().openInAppBrowser(item->url());
  } else if (callType == 1) {
    YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(std::atoll(item->url().c_str()));
  } else {
    TEO::push(YRKPageJumpServices::shared().makePage(
        "YRKTransactionDetailViewController",
        fnd::Value::dictionary({{"optionID", item->optionID()}, {"name", codeName()}, {"code", code()}})));
  }
}

void CMTransactionExtendObject::adverFloorCell(AdvertiseFloorCell&, double height, bool show) {
  auto& context = TransactionContext::sharedInstance();
  context.setAd138ViewShow(show);
  // The row is 13 + 40 + 10 = 63 points higher than the advertisement, so a view of 50 points
  // gives 113. The height lies in the shared state, where heightForRowAtIndex reads it.
  context.setAd138ViewHeight(show ? float(height + 13 + 40 + 10) : 0.f);
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  // This call comes from inside the cell's setAdvert. Putting the reload off lets that method
  // return before the table rebuilds its rows.
  fnd::DispatchQueue::mainQueue().after(0.1, [weak] {
    if (auto self = weak.lock()) self->reloadHost();
  });
}

// ---- header ----

ui::ViewPtr CMTransactionExtendObject::sectionHeaderView(int64_t) {
  // The header is built anew on each call, so the rank, the count of unseen replies and the theme
  // colours are those of the moment the table asks for it.
  const double w = TEO::screenWidth();
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, w, kHeaderHeight});
  header->setBackgroundColor(matrixThemeColor(20));
  auto backdrop = std::make_shared<ui::View>(gfx::Rect{5, 5, w - 10, 35});
  backdrop->setBackgroundColor(matrixThemeColor(333));
  backdrop->setUserInteractionEnabled(false);
  header->addSubview(backdrop);
  auto rank = std::make_shared<ui::Label>(gfx::Rect{10, 12, w - 80, 35});
  rank->setTag(kRankLabelTag);
  rank->setBackgroundColor(gfx::Color::clear());
  rank->setTextAlignment(gfx::TextAlignment::Left);
  const std::string m = TEO::machine();
  const double size = attentionData_ && (m == "iPhone7,2" || m == "iPhone7,1") ? 15 : 14;
  if (attentionData_) {
    // sortAttention counts from 0, so a value of 4 is shown as place 5.
    const std::string digits = std::to_string(int(attentionData_->sortAttention()) + 1);
    gfx::TextAttributes plain;
    plain.font = gfx::Font::systemFont(size);
    plain.foregroundColor = matrixThemeColor(331);
    gfx::TextAttributes strong = plain;
    strong.foregroundColor = matrixThemeColor(332);
    gfx::AttributedString text(" 今日浏览排行第", plain);
    text.append(gfx::AttributedString(digits, strong));
    text.append(gfx::AttributedString("位", plain));
    rank->setAttributedText(text);
  } else {
    rank->setFont(gfx::Font::systemFont(14));
    rank->setTextColor(matrixThemeColor(331));
    rank->setText(" 今日浏览排行第--位");
  }
  // Labels here centre their text vertically: 7 points up puts the line where a top-aligned
  // label at y 12 has it, level with the buttons' titles.
  rank->setFrame({10, 5, w - 80, 35});
  header->addSubview(rank);
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  // The helper refers to the header by reference and is used only within this method, while the
  // action is copied into the button and lives on with it.
  auto makeButton = [&](const std::string& title, double x, std::function<void()> action) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame({x, 10, 70, 25});
    b->setTitle(title);
    b->setTitleColor(matrixThemeColor(334));
    b->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
    b->setBackgroundImage(UIImage_Util::imageWithColor(matrixThemeColor(333)), ui::ControlState::Highlighted);
    b->titleLabel()->setFont(gfx::Font::systemFont(13));
    b->layer()->setBorderWidth(1);
    b->layer()->setCornerRadius(4);
    b->layer()->setBorderColor(matrixThemeColor(334));
    b->addTarget([action](ui::Control&, const ui::Event*) { action(); }, ui::ControlEvents::TouchUpInside);
    header->addSubview(b);
    return b;
  };
  // The community replies not yet seen, at the top right corner of "我的评论".
  const int64_t unseen = YRKWebSocketModule::sharedInstance().gbrp_count();
  auto badge = std::make_shared<ui::Label>(gfx::Rect{0, 5, 0, 0});
  badge->setTag(kBadgeTag);
  badge->setText(fnd::format("%ld", long(unseen)));
  badge->setTextAlignment(gfx::TextAlignment::Center);
  badge->setFont(gfx::Font::systemFont(9));
  badge->setTextColor(gfx::Color::white());
  badge->setBackgroundColor(gfx::Color::red());
  badge->layer()->setCornerRadius(6);
  badge->layer()->setMasksToBounds(true);
  badge->sizeToFit();
  const gfx::Size fitted = badge->frame().size;
  // The right edge stays the same however wide the number is. On a 375-point screen the button
  // spans 210 to 280 and the badge ends at 285, 5 points beyond it; a longer number grows to the
  // left. The extra 6 points keep the digits off the rounded ends.
  badge->setFrame({w - 165 + 70 + 5 - (fitted.width + 6), 5, fitted.width + 6, fitted.height});
  badge->setHidden(unseen == 0);
  std::weak_ptr<ui::Label> weakBadge = badge;
  makeButton("我的评论", w - 165, [weak, weakBadge] {
    // Opening the comments does not rebuild this header, so the badge on display is hidden by
    // hand.
    if (auto b = weakBadge.lock()) b->setHidden(true);
    if (auto self = weak.lock()) self->openMineComments();
  });
  // Added after the button it overlaps, so that it is drawn above it.
  header->addSubview(badge);
  makeButton("问导师", w - 85, [weak] {
    if (auto self = weak.lock()) self->openAskTutor();
  });
  // The two picture buttons left of "我的评论", framed like it.
  auto makePicture = [&](const char* picture, const char* identifier, double x, std::function<void()> action) {
    // Takes frame and colours from makeButton and then narrows the button to a square. The picture
    // is recoloured like the title of a text button: the theme's colour, and white while pressed.
    auto b = makeButton("", x, std::move(action));
    b->setFrame({x, 10, 25, 25});
    b->setIdentifier(identifier);
    const gfx::Image drawn = TransactionArtwork::transaction(picture);
    b->setImage(UIImage_Util::fillImageWithColor(drawn, matrixThemeColor(334)));
    b->setImage(UIImage_Util::fillImageWithColor(drawn, gfx::Color::white()), ui::ControlState::Highlighted);
  };
  makePicture("transaction_write.png", kWriteButtonId, w - 195, [weak] {
    if (auto self = weak.lock()) self->openSubmitTopic();
  });
  // Already on a page of its own (its host is the composite block of that page): no way to itself.
  const bool onOwnPage = bool(std::dynamic_pointer_cast<CMExtendContentObject>(delegate()));
  if (!onOwnPage)
    makePicture("transaction_fullscreen.png", kFullPageButtonId, w - 225, [weak] {
      if (auto self = weak.lock()) self->openExtendContent();
    });
  // The rank ends 4 points before the pictures; a long rank shrinks its font rather than run
  // under them.
  rank->setFrame({10, 5, (onOwnPage ? w - 195 : w - 225) - 4 - 10, 35});
  rank->setAdjustsFontSizeToFitWidth(true);
  rank->setMinimumScaleFactor(0.7);
  return header;
}

void CMTransactionExtendObject::openSubmitTopic() {
  auto page = YRKPageJumpServices::shared().makePage("YRKSubmitTopicViewController");
  auto topic = std::dynamic_pointer_cast<YRKTopicSubmitPage>(page);
  // The page is created by name; if the result cannot submit topics, nothing is opened.
  if (!topic) return;
  topic->setCode(code());
  topic->setDelegate(sharedAs<CMTransactionExtendObject>());
  std::weak_ptr<CMTransactionExtendObject> weak = sharedAs<CMTransactionExtendObject>();
  // The new topic is put into the list from the text the page reports, without loading the list
  // again. The page may outlive the block, hence the weak reference.
  topic->bindCommentSuccessCallback([weak](const std::string& text) {
    if (auto self = weak.lock()) self->refreshFloorListAfterSubmitTopicWithString(text);
  });
  TEO::push(page);
}

void CMTransactionExtendObject::openExtendContent() {
  TEO::push(YRKPageJumpServices::shared().makePage(
      "YRKExtendContentViewController",
      fnd::Value::dictionary({{"code", code()}, {"name", codeName()}, {"extendType", 3}})));
}

void CMTransactionExtendObject::openMineComments() {
  // The red mark elsewhere in the app and the badge count have the same cause, so both are cleared
  // when the comments are opened.
  YRKNoticeManager::sharedInstance().hideRedPointWithType(YRKNoticeManager::kStockBar);
  // The replies are seen: the push module counts anew from the version they came with.
  auto& push = YRKWebSocketModule::sharedInstance();
  push.setGbrp_count(0);
  push.gbrp_saveRpVersion();
  TEO::count(20084);
  TEO::push(YRKPageJumpServices::shared().makePage("YRKMineTransactionViewController"));
}

std::string CMTransactionExtendObject::askTutorAddress() const {
  // The path added below begins with a slash, so those at the end of the configured server are
  // removed to avoid a doubled one. An empty setting stays empty.
  std::string base = YRKConfiguredServer("StockFriendsServer");
  while (!base.empty() && base.back() == '/') base.pop_back();
  const std::string url = base + "/message/multiask?from=mobile" + "&stockname=" + TEO::percentEscaped(codeName()) +
                          "&stockcode=" + TEO::percentEscaped(code());
  // The page gets the user's token: only the system's own https hosts may have it.
  if (!YRKTokenLinks::mayCarryToken(url, YRKTokenLinks::tokenHosts())) return {};
  return url + "&YRKSPECIAL=285";
}

void CMTransactionExtendObject::openAskTutor() {
  TEO::count(20070, code());
  // An empty address means that the host may not receive the token. The tap has been counted by
  // then, but no browser opens.
  const std::string url = askTutorAddress();
  if (!url.empty()) YRKPageJumpServices::shared().openInAppBrowser(url);
}

}  // namespace yrk
