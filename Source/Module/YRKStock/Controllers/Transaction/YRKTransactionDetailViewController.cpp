/*
 * Shows one recommended post with its comments in a table, above a bar for commenting and
 * praising. Each appearance asks for data; takeReply() puts the answer into listArray_, whose
 * first entry is the post and whose others are the comments, and the row methods all read that
 * list. nextPage_ carries the paging from one reply to the next. A sent comment is entered into
 * the list locally, and a praise is recorded in TransactionContext, from which the bar's picture
 * is chosen. The share panel and its cover lie on the application's window and not in the page, so
 * the page must take them away itself.
 */
#include "YRKTransactionDetailViewController.h"

#include <algorithm>
#include <cstdlib>

#include "CMViewController.h"
#include "CommonFormatFunc.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "ReplyFloorCell.h"
#include "TransactionArtwork.h"
#include "TransactionContext.h"
#include "TransactionDataHandler.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "CMLoadingView.h"
#include "TransactionPaging.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKAppContext.h"
#include "YRKArchivedFlag.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKProjectContext.h"
#include "YRKWebPageServices.h"

namespace yrk {

namespace YRKTransactionDetailViewController_cpp {

namespace LF = UIScrollView_LoadingFunc;

gfx::Color pageGrey() { return YRKLTUIUtil::colorWithHexStr("EAEBEB"); }

void count(int64_t id, const std::string& code) {
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(id, code);
}

void toast(const std::string& text, double seconds) { ui::ToastCenter::shared().show(text, seconds); }

// Lengths and cuts in UTF-16 units, as the platform counts characters.
std::string headChars(const std::string& text, size_t n) { return fnd::text::utf16Substring(text, 0, n); }
size_t charCount(const std::string& text) { return fnd::text::utf16Length(text); }

}  // namespace YRKTransactionDetailViewController_cpp

namespace TDV = YRKTransactionDetailViewController_cpp;

YRKTransactionDetailViewController::~YRKTransactionDetailViewController() {
  // Open requests are dropped first. The handler is null when the page goes before
  // initExtendedData() has run.
  if (dataHandler_) dataHandler_->clearAllRequest();
  // A shown alert keeps itself until answered, and may be answered after the page went.
  for (const auto& shown : shownAlerts_)
    if (auto alert = shown.lock()) alert->setDelegate(nullptr);
  // The panel is a child of the window and knows the page by a plain pointer, so without these
  // steps it would stay on screen and call a page that is gone.
  if (shareView_) {
    shareView_->setDelegate(nullptr);
    shareView_->removeFromSuperview();
  }
  removeCover();
}

// An argument that is missing or of the wrong type leaves its field as it was. It may run before
// or after the view is loaded: before, only the fields are set, and loadUIData() builds the title
// from them.
void YRKTransactionDetailViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["optionID"].isString()) optionID_ = arguments.stringFor("optionID");
  if (arguments["code"].isString()) code_ = arguments.stringFor("code");
  if (arguments["name"].isString()) name_ = arguments.stringFor("name");
  if (!arguments["needShowKeyboard"].isNull()) needShowKeyboard_ = arguments["needShowKeyboard"].boolValue();
  if (isViewLoaded()) setTitle(name_ + "吧");
}

// Has to run before loadUIData() and the first request, which use the prompt views and the data
// handler made here without checking them.
void YRKTransactionDetailViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  loaded_ = false;
  loadOnce_ = 0;
  // A first value until the post's cell reports its height; row 0 is 10 + 10 = 20 points high so
  // long.
  postHeight_ = 10;
  tentionView_ = std::make_shared<CMTentionView>();
  logTentionView_ = std::make_shared<CMLogTentionView>();
  listArray_.clear();
  dataHandler_ = std::make_shared<TransactionDataHandler>();
  bindNavigationPage(this);
}

void YRKTransactionDetailViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  auto self = sharedAs<YRKTransactionDetailViewController>();
  logTentionView_->setAdelegate(self);
  tentionView_->setBdelegate(self);
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  YRKStockBaseViewController_CustomNavigationItem::setShareMoreBtnItem(*this);
  setTitle(name_ + "吧");

  const gfx::Rect b = view()->bounds();
  // The table ends where the bar begins. In a view 600 points high with a bar of 45, the table
  // gets 555 and the bar starts at y 555.
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, b.width(), b.height() - CMMutilInputView::kHeight});
  // The table takes up any change in the view's height, while the bar's flexible top margin keeps
  // the bar at the lower edge.
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(TDV::pageGrey());
  tableView_->setShowsVerticalScrollIndicator(false);
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  tableView_->setIdentifier("transaction-detail-table");
  view()->addSubview(tableView_);

  // The table is owned by the page and keeps this handler, so a strong reference in it would keep
  // the page alive for ever.
  std::weak_ptr<YRKTransactionDetailViewController> weak = self;
  TDV::LF::addUpToLoadingWithActionHandler(*tableView_, [weak] {
    if (auto page = weak.lock()) page->requestMoreData();
  });
  if (auto more = TDV::LF::upToLoadingView(*tableView_)) {
    more->labelTitle()->setTextColor(gfx::Color::black());
    more->labelSubTitle()->setTextColor(gfx::Color::black());
    more->busyIndicator()->setColor(gfx::Color::fromRGB(128, 128, 128));
  }

  inputView_ = CMMutilInputView::initWithFrame({0, b.height() - CMMutilInputView::kHeight, b.width(),
                                                CMMutilInputView::kHeight},
                                               self);
  inputView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  view()->addSubview(inputView_);
  view()->setBackgroundColor(TDV::pageGrey());
}

void YRKTransactionDetailViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // Paired with the removal in viewWillDisappear(): while another page is in front, this bar must
  // not move with that page's keyboard.
  if (inputView_) inputView_->addKeyboardNotification();
  // The post may have been praised elsewhere since the last appearance, so the picture is chosen
  // anew each time.
  refreshPraiseImage();
  requestData();
  TDV::count(20071, code_);
}

void YRKTransactionDetailViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  // Done once the page is on screen, and on every appearance while the flag is set.
  if (needShowKeyboard_ && inputView_) inputView_->becomFirstRespond();
}

void YRKTransactionDetailViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  if (inputView_) inputView_->removeKeyboardNotification();
  // The panel and its cover sit on the window: they must not stay over the page that comes next.
  if (shareView_ && !shareView_->isHidden()) _handleTouch();
}

void YRKTransactionDetailViewController::refreshPraiseImage() {
  if (!inputView_) return;
  // The picture follows the praises recorded on this device and not a value in the post. A change
  // to that record shows only after another call of this method.
  praiseImageName_ = TransactionContext::sharedInstance().optionStringIsExist(optionID_)
                         ? "transaction_praiseround_h.png"
                         : "transaction_praiseround_n.png";
  if (auto button = inputView_->praiseButton()) button->setImage(TransactionArtwork::transaction(praiseImageName_));
}

// The post is the first entry of the list by convention. Null when the list is empty or that entry
// is of another type, so callers check the result.
std::shared_ptr<YRKTransactionRecommendDetailItem> YRKTransactionDetailViewController::post() const {
  if (listArray_.empty()) return nullptr;
  return std::dynamic_pointer_cast<YRKTransactionRecommendDetailItem>(listArray_.front());
}

// ---- loading ----

void YRKTransactionDetailViewController::requestDataWithPage(const std::string& page) {
  // The callbacks may come after the page has gone, so they hold it weakly. They also carry the
  // page number asked for, because the reply is handled differently for the first page and the
  // later ones.
  std::weak_ptr<YRKTransactionDetailViewController> weak = sharedAs<YRKTransactionDetailViewController>();
  dataHandler_->requestHotRecommendDetailWithOpid(
      optionID_, page, [](const fnd::Value&) {},
      [weak, page](const fnd::Value& value) {
        if (auto self = weak.lock()) self->takeReply(page, value);
      },
      [weak, page](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // Page "1" ends the pull-down strip and any other page the load-more strip. List and
        // nextPage_ stay as they were, so a failed page can be asked for again.
        if (page == "1")
          TDV::LF::endRefresh(*self->tableView_);
        else
          TDV::LF::endLoading(*self->tableView_);
      });
}

void YRKTransactionDetailViewController::takeReply(const std::string& page, const fnd::Value& value) {
  auto reply = value.objectAs<YRKInterface113SubType4>();
  // Tells a post without comments from one whose reply has not come yet; the row methods show the
  // placeholder row only after this is set.
  loaded_ = true;
  std::vector<std::shared_ptr<fnd::Object>> items;
  if (reply && reply->transactionDetailList()) items = *reply->transactionDetailList();
  if (page == "1") {
    // The first page replaces everything, including comments entered locally by
    // insertDefaultData(); later pages are added at the end.
    listArray_ = items;
  } else {
    listArray_.insert(listArray_.end(), items.begin(), items.end());
  }
  // Stays empty when no usable reply came, and the next requestMoreData() then reports the end of
  // the list without a request.
  nextPage_ = reply ? reply->nextPageStr() : std::string();
  TransactionPaging::pageArrived(tableView_, page, bool(reply), nextPage_);
  tableView_->reloadData();
}

void YRKTransactionDetailViewController::requestMoreData() {
  if (!nextPage_.empty()) {
    requestDataWithPage(nextPage_);
    return;
  }
  TransactionPaging::noPageLeft(tableView_);
}

// ---- rows ----

int64_t YRKTransactionDetailViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // One row for each entry, and a placeholder row when the reply brought just the post: 0 entries
  // give 0 rows, 1 gives 2, and 5 give 5.
  return int64_t(listArray_.size()) + (listArray_.size() == 1 && loaded_ ? 1 : 0);
}

std::optional<double> YRKTransactionDetailViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                 const ui::IndexPath& indexPath) {
  // The cases here follow the same order as in cellForRowAtIndexPath(): post, placeholder,
  // comment. A change in one has to be made in the other, or rows get the height of another kind
  // of cell.
  if (listArray_.empty()) return 0.0;
  const int64_t row = indexPath.row;
  if (row == 0) return double(postHeight_) + 10;
  if (listArray_.size() == 1 && loaded_) return CMRecommendDefaultCell::kHeight;
  if (row < 0 || size_t(row) >= listArray_.size()) return 0.0;
  auto comment = std::dynamic_pointer_cast<YRKTransactionRecommendReplyItem>(listArray_[size_t(row)]);
  if (!comment) return 0.0;
  // The text wraps, so the height depends on the width of the view as well as on the comment.
  double h = CMRecommendCommentCell::commentRowHeight(*comment, int32_t(row), view()->bounds().width());
  // The last comment gets 5 points more, as room below the list.
  if (size_t(row) == listArray_.size() - 1) h += 5;
  return h;
}

ui::TableViewCellPtr YRKTransactionDetailViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  const int64_t row = indexPath.row;
  if (row == 0) {
    auto cell = std::dynamic_pointer_cast<CMRecommendDetailCell>(
        table.dequeueReusableCellWithIdentifier(CMRecommendDetailCell::kReuseId));
    if (!cell) cell = std::make_shared<CMRecommendDetailCell>();
    cell->setBackgroundColor(TDV::pageGrey());
    cell->setDelegate(sharedAs<YRKTransactionDetailViewController>());
    // A recycled cell that is already higher than 12 is told not to load its content again. This
    // has to be said before setData().
    if (cell->height() > 12) cell->setNeedReload(false);
    cell->setData(post());
    return cell;
  }
  if (listArray_.size() == 1 && loaded_) {
    auto cell = table.dequeueReusableCellWithIdentifier(CMRecommendDefaultCell::kReuseId);
    return cell ? cell : std::make_shared<CMRecommendDefaultCell>();
  }
  auto cell = std::dynamic_pointer_cast<CMRecommendCommentCell>(
      table.dequeueReusableCellWithIdentifier(CMRecommendCommentCell::kReuseId));
  if (!cell) cell = std::make_shared<CMRecommendCommentCell>();
  cell->setBackgroundColor(TDV::pageGrey());
  // Null for a row beyond the list or an entry that is not a comment; the cell is then given no
  // comment.
  auto comment = size_t(row) < listArray_.size()
                     ? std::dynamic_pointer_cast<YRKTransactionRecommendReplyItem>(listArray_[size_t(row)])
                     : nullptr;
  auto head = post();
  // The total comes from the post's own comment count, which is text; atoi gives 0 when it is not
  // a number.
  cell->setData(comment, head ? std::atoi(head->comment().c_str()) : 0, int32_t(row));
  // The tag belongs over the first comment only, which is row 1 because the post is row 0.
  cell->setCommentTagHidden(row != 1);
  return cell;
}

void YRKTransactionDetailViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
}

void YRKTransactionDetailViewController::recommendCellLoadComplete(float height) {
  // Only the first report counts. The reload below sets up the post's cell again, which may bring
  // another report, and without this guard the two could go on calling each other.
  if (loadOnce_) return;
  loadOnce_ = 1;
  // A reported height of 200 is stored as 271, and heightForRowAtIndexPath() adds 10, so the row
  // is 281 points high.
  postHeight_ = height + 71;
  tableView_->reloadData();
}

// The loading strips do not watch the table themselves, so its delegate has to pass on the
// scrolling here and the end of the drag below.
void YRKTransactionDetailViewController::scrollViewDidScroll(ui::ScrollView& view) {
  TDV::LF::loadingScrollViewDidScroll(view);
}

void YRKTransactionDetailViewController::scrollViewDidEndDragging(ui::ScrollView& view, bool) {
  TDV::LF::loadingScrollViewDidEndDragging(view);
}

void YRKTransactionDetailViewController::scrollViewWillBeginDragging(ui::ScrollView&) {
  // Dragging the list puts the keyboard away.
  if (inputView_) inputView_->registFirstRespond();
}

// ---- the bar ----

void YRKTransactionDetailViewController::selectMutilInputViewType(CMMutilInputView&, int64_t type) {
  if (type == 0)
    submitComment();
  else if (type == 1)
    praisePost();
}

void YRKTransactionDetailViewController::submitComment() {
  const std::string text = inputView_->commitString();
  // The length is counted in UTF-16 units, so an emoji outside the basic plane takes two of the
  // kMaxLength places.
  if (text.empty() || fnd::text::utf16Length(text) > kMaxLength) {
    showAlert("提示", "评论字数不可为空或者大于140字", "确定", 0);
    return;
  }
  std::weak_ptr<YRKTransactionDetailViewController> weak = sharedAs<YRKTransactionDetailViewController>();
  dataHandler_->submit78HotCommentWithOpid(
      optionID_, code_, text, [](const fnd::Value&) {},
      [weak, text](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // The comment entered into the list is the text captured at sending, whatever the bar
        // holds by now. The bar is emptied only here, after success.
        self->inputView_->registFirstRespond();
        self->insertDefaultData(text);
        self->inputView_->textView()->setText("");
        self->inputView_->setCommitString("");
        self->inputView_->resetInputView();
        self->commitSuccessAlert();
      },
      [weak](const fnd::Value& outcome) {
        auto self = weak.lock();
        if (!self) return;
        // The text stays in the bar for another try.
        self->inputView_->registFirstRespond();
        // Error 1 with a message shows that message, error 2 asks the user to log in, and no
        // usable reply or error 1 without a message gives the short toast. Other numbers show
        // nothing.
        auto reply = outcome.objectAs<YRKInterface113SubType5>();
        if (reply && reply->errorNum() == 1 && !reply->msgString().empty()) {
          self->showAlert("提示信息", reply->msgString(), "关闭", 0);
        } else if (reply && reply->errorNum() == 2) {
          self->logTentionView_->showLogTentionView(1);
        } else if (!reply || reply->errorNum() == 1) {
          TDV::toast("评论失败", 1.0);
        }
      });
}

// Builds the author's name for a comment entered locally, from the first of these that is not
// empty: nickname, user name, device token.
std::string YRKTransactionDetailViewController::getDefaulUserIP() {
  auto& user = DLUserManagement::sharedDLUserManagement();
  const std::string nick = user.userNickName().value_or("");
  // Up to 5 characters are shown whole; of a longer nickname the first 5 stay, so "abcdefg"
  // becomes "abcde***".
  if (!nick.empty()) return TDV::charCount(nick) < 6 ? nick : TDV::headChars(nick, 5) + "***";
  const std::string name = user.userName();
  // The last 3 characters are hidden: "annabelle" has 9, so 6 stay and it reads "annabe***". A
  // name of up to 3 characters is shown whole.
  if (!name.empty()) return TDV::charCount(name) < 4 ? name : TDV::headChars(name, TDV::charCount(name) - 3) + "***";
  const std::string token = YRKAppContext::sharedInstance().deviceToken();
  const size_t n = TDV::charCount(token);
  // A token of fewer than 4 characters is used whole, since n - 4 is unsigned and would wrap
  // round. "device-ann-4321" gives "4321".
  const std::string tail = n < 4 ? token : fnd::text::utf16Substring(token, n - 4, 4);
  return fnd::format("云澄iPhone股友(%@)", tail);
}

void YRKTransactionDetailViewController::insertDefaultData(const std::string& text) {
  // Without a post there is no place for a comment, and begin() + 1 on an empty list would lie
  // past its end.
  if (!listArray_.empty()) {
    auto copy = std::make_shared<YRKTransactionRecommendReplyItem>();
    // The server has not told the new comment's id, so it carries -1 until the next first page
    // replaces the list.
    copy->setOptionID("-1");
    copy->setDate(CommonFormatFunc::getCurrentDateTimeWithFormatter("yyyy-MM-dd HH:mm:ss").value_or(""));
    copy->setUserIP(getDefaulUserIP());
    copy->setCap("");
    copy->setContent(text);
    // Right after the post, so the new comment is row 1 and the others move down by one.
    listArray_.insert(listArray_.begin() + 1, copy);
    // The count goes up with the list, for instance from "12" to "13", because every comment cell
    // is given this total in the reload below.
    if (auto head = post()) head->setComment(fnd::format("%d", std::atoi(head->comment().c_str()) + 1));
  }
  tableView_->reloadData();
}

void YRKTransactionDetailViewController::commitSuccessAlert() {
  // Set once the user has answered the review notice; from then on a success gives just a toast.
  if (YRKArchivedFlag::isSet(kCommitSuccessKey)) {
    TDV::toast("评论成功", 1.0);
    return;
  }
  std::weak_ptr<YRKTransactionDetailViewController> weak = sharedAs<YRKTransactionDetailViewController>();
  // The page may be closed within this half second, so the delayed call holds it weakly and then
  // does nothing.
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    if (auto self = weak.lock()) self->showAlert("提示", kReviewNotice, "我知道了", kReviewAlertTag);
  });
}

void YRKTransactionDetailViewController::praisePost() {
  // A post already praised on this device is answered here, without a request.
  if (TransactionContext::sharedInstance().optionStringIsExist(optionID_)) {
    TDV::toast("已赞", 1.0);
    return;
  }
  std::weak_ptr<YRKTransactionDetailViewController> weak = sharedAs<YRKTransactionDetailViewController>();
  dataHandler_->submit78TransactionPraiseWithOptionID(
      optionID_, [](const fnd::Value&) {},
      [weak](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        TDV::count(20076, self->code_);
        // Recorded before the picture is refreshed, because refreshPraiseImage() reads this record
        // and would otherwise choose the unpraised picture again.
        TransactionContext::sharedInstance().addTransactPraiseWithOptionString(self->optionID_);
        self->refreshPraiseImage();
        TDV::toast("点赞成功", 3.0);
      },
      [weak](const fnd::Value& outcome) {
        auto self = weak.lock();
        if (!self) return;
        // The cases are the same as for a failed comment in submitComment(), except that the login
        // prompt is shown with 0 here and with 1 there.
        auto reply = outcome.objectAs<YRKInterface113SubType3>();
        if (reply && reply->errorNum() == 1 && !reply->msgString().empty()) {
          self->showAlert("提示信息", reply->msgString(), "关闭", 0);
        } else if (reply && reply->errorNum() == 2) {
          self->logTentionView_->showLogTentionView(0);
        } else if (!reply || reply->errorNum() == 1) {
          TDV::toast("点赞失败", 1.0);
        }
      });
}

// ---- prompts ----

void YRKTransactionDetailViewController::logTentionBtnClick(int64_t tag) {
  if (tag == 0) CMLogTentionView::openLoginPage();
}

void YRKTransactionDetailViewController::showAlert(const std::string& title, const std::string& message,
                                                   const std::string& button, int64_t tag) {
  // The alert gets the page as a plain pointer, which is why the destructor has to clear the
  // delegate of every alert that may still be shown.
  lastAlert_ = std::make_shared<ui::AlertView>(title, message, this, button);
  lastAlert_->setTag(tag);
  // Entries of alerts that no longer exist are dropped first, so the list does not grow with each
  // prompt.
  std::erase_if(shownAlerts_, [](const std::weak_ptr<ui::AlertView>& a) { return a.expired(); });
  shownAlerts_.push_back(lastAlert_);
  lastAlert_->show();
}

void YRKTransactionDetailViewController::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  // The flag is set when the notice is answered and not when it is shown; a notice the user never
  // answered comes again after the next comment.
  if (alert.tag() == kReviewAlertTag) YRKArchivedFlag::set(kCommitSuccessKey, true);
}

// ---- sharing ----

void YRKTransactionDetailViewController::removeCover() {
  // The cover is found by its tag and not kept in a field, so calling this without a window or
  // without a cover does nothing.
  if (auto window = YRKProjectContext::sharedInstance().appWindow())
    if (auto cover = window->viewWithTag(kCoverTag)) cover->removeFromSuperview();
}

void YRKTransactionDetailViewController::handleShareMoreBtnPressed(const Sender&) {
  TDV::count(20075, code_);
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  const gfx::Rect screen = ui::Screen::main().bounds();
  // Built at the first press and kept afterwards. It starts hidden because the toggle below turns
  // it over, so the first press shows it.
  if (!shareView_) {
    shareView_ = std::make_shared<YRKShareView>(gfx::Rect{0, screen.height() - kShareHeight, screen.width(), kShareHeight}, 0);
    shareView_->setDelegate(this);
    if (auto friends = shareView_->stockFriend()) friends->setHidden(true);
    shareView_->setHidden(true);
  }
  if (!shareView_->superview()) window->addSubview(shareView_);
  shareView_->setHidden(!shareView_->isHidden());
  if (shareView_->isHidden()) {
    removeCover();
    return;
  }
  // Each opening makes a new cover, and removeCover() drops it at closing.
  auto cover = YRKLTUIUtil::coverViewWithFrame(window->bounds());
  cover->setTag(kCoverTag);
  std::weak_ptr<YRKTransactionDetailViewController> weak = sharedAs<YRKTransactionDetailViewController>();
  // The cover belongs to the window and may outlast the page, so the tap handler holds the page
  // weakly.
  ui::addGestureRecognizer(*cover, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto self = weak.lock()) self->_handleTouch();
                           }));
  window->addSubview(cover);
  // The cover was added after the panel and would otherwise lie over it and take its taps.
  window->bringSubviewToFront(shareView_.get());
}

void YRKTransactionDetailViewController::_handleTouch() {
  // Does nothing while the panel is hidden, so a late tap cannot turn it on again.
  if (shareView_ && !shareView_->isHidden()) {
    shareView_->setHidden(true);
    removeCover();
  }
}

void YRKTransactionDetailViewController::onShareButtons(ui::Button& button) {
  // Toasts, panel and cover are all taken away before the action is queued, as the shared picture
  // is made from the full screen.
  ui::ToastCenter::shared().clear();
  if (shareView_) {
    shareView_->setHidden(!shareView_->isHidden());
    if (auto friends = shareView_->stockFriend()) friends->setHidden(true);
  }
  removeCover();
  const int64_t tag = button.tag();
  std::weak_ptr<YRKTransactionDetailViewController> weak = sharedAs<YRKTransactionDetailViewController>();
  // Run from the main queue after this call has returned, so that the panel is already hidden when
  // doShareAction() takes the picture.
  fnd::DispatchQueue::mainQueue().async([weak, tag] {
    if (auto self = weak.lock()) self->doShareAction(tag);
  });
}

void YRKTransactionDetailViewController::doShareAction(int64_t tag) {
  if (!shareView_) return;
  switch (tag) {
    case YRKShareView::kWXSession:
      TDV::count(1389, code_);
      shareView_->shareByWXSessionWithOutLogo(YRKShareView::imageViewFromFullScreen(), "");
      break;
    case YRKShareView::kWXTimeline:
      TDV::count(1390, code_);
      shareView_->shareByWXTimelineWithOutLogo(YRKShareView::imageViewFromFullScreen(), "");
      break;
    case YRKShareView::kWeibo:
      TDV::count(1391, code_);
      // This branch looks at the network before sharing, and without a connection it shows a toast
      // and takes no picture.
      if (YRKWebPageServices::shared().isNetworkReachable())
        shareView_->shareByWeiboWithTextImage("", YRKShareView::imageViewFromFullScreen());
      else
        TDV::toast("无网络链接，请检查网络", 1.0);
      break;
    default:
      break;
  }
}

void YRKTransactionDetailViewController::finishedByWeiXin(const std::string& message) {
  ui::ToastCenter::shared().show(message, 3.0, ui::ToastPosition::Center);
}

}  // namespace yrk
