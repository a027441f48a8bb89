/*
 * Shows one content block as a page of its own and posts topics about its security from a bar at
 * the bottom. The block, held in provider_, answers the table's questions, and the page forwards
 * rows, heights, header and taps to it. provider_ is built from code_ and name_, so both must be
 * set before makeProvider runs; loading starts in viewWillAppear. Scrolling drives the bar through
 * oldContentOffset_, the reference point for both directions. A send passes local checks, goes to
 * dataHandler_, and comes back through callbacks that hold the page weakly.
 */
#include "YRKExtendContentViewController.h"

#include <algorithm>

#include "CMViewController.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "TransactionDataHandler.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/Toast.h"
#include "YRKArchivedFlag.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace YRKExtendContentViewController_cpp {

// The fallback serves two cases: no current theme, and a theme without a colour for this id.
gfx::Color themeColor(uint64_t id, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(fallback) : fallback;
}

}  // namespace YRKExtendContentViewController_cpp

namespace ECV = YRKExtendContentViewController_cpp;

std::shared_ptr<YRKExtendContentViewController> YRKExtendContentViewController::initWithCode(const std::string& code,
                                                                                           const std::string& name) {
  auto page = CMViewController::create<YRKExtendContentViewController>();
  page->code_ = code;
  page->name_ = name;
  // makeProvider reads code_ and name_ and calls sharedAs, so it has to come after both
  // assignments and on a page that a shared_ptr already owns.
  page->makeProvider(0);
  return page;
}

YRKExtendContentViewController::~YRKExtendContentViewController() {
  // The handler exists only once initExtendedData has run, hence the null check.
  if (dataHandler_) dataHandler_->clearAllRequest();
}

void YRKExtendContentViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  dataHandler_ = std::make_shared<TransactionDataHandler>();
  logtentionView_ = std::make_shared<CMLogTentionView>();
  bindNavigationPage(this);
}

// Replaces the block but neither loads data nor reloads the table. resetExtendWithCode does its
// own reload, and viewWillAppear requests the data.
void YRKExtendContentViewController::makeProvider(int32_t extendType) {
  provider_ = CMExtendContentObject::initWithCodeCodeNameExtendType(code_, name_, extendType);
  if (provider_) provider_->setDelegate(sharedAs<YRKExtendContentViewController>());
}

void YRKExtendContentViewController::resetExtendWithCode(const std::string& code, const std::string& name) {
  code_ = code;
  name_ = name;
  makeProvider(3);
  reloadExtendContent();
}

void YRKExtendContentViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (!arguments.isDictionary()) return;
  code_ = arguments.stringFor("code");
  name_ = arguments.stringFor("name");
  // Without an "extendType" key the type is 0, the same block that initWithCode builds.
  const int32_t type = arguments.hasKey("extendType") ? int32_t(arguments["extendType"].intValue()) : 0;
  if (type == 3)
    resetExtendWithCode(code_, name_);
  else
    makeProvider(type);
}

void YRKExtendContentViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  setTitle(name_.empty() ? code_ : name_);
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  // logtentionView_ comes from initExtendedData, which therefore has to run before the view is
  // loaded.
  logtentionView_->setAdelegate(sharedAs<YRKExtendContentViewController>());
  // The view ends below the navigation bar: a table of the screen's height would put the bar
  // 64 points below the screen, so the table (and the "more" reach in scrolling) is the view's.
  const gfx::Rect b = view()->bounds();
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, b.width(), b.height()});
  tableView_->setIdentifier("extend-content-table");
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setBackgroundColor(ECV::themeColor(20, gfx::Color::white()));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setDataSource(sharedAs<YRKExtendContentViewController>());
  tableView_->setTableDelegate(sharedAs<YRKExtendContentViewController>());
  view()->addSubview(tableView_);
  // The bar is added after the table, so it lies on top of it. In a view 500 points high it starts
  // at y 455 and ends at the bottom edge; the flexible top margin keeps it there when the height
  // changes.
  inputView_ = CMMutilInputView::initWithFrame({0, b.height() - kBarHeight, b.width(), kBarHeight},
                                               std::weak_ptr<CMMutilInputViewDelegate>(
                                                   sharedAs<YRKExtendContentViewController>()),
                                               CMMutilInputView::kQuickBit | CMMutilInputView::kEmojiBit);
  inputView_->setShowCoverView(true);
  inputView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
  view()->addSubview(inputView_);
}

void YRKExtendContentViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // Puts a bar that scrolling had hidden back in place without animation before the page is seen.
  showInputView(true, false);
  if (provider_) provider_->loadData();
}

void YRKExtendContentViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  // Leaving the page discards text that was typed but not sent.
  resetBar();
  showInputView(true, false);
}

// Until loadUIData builds a new table, tableView_ is null: reloadExtendContent and showInputView
// then do nothing, and isInputShown returns false.
void YRKExtendContentViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  // The view goes and is built again; the block is kept whole (its own memory warning would
  // forget the security and this page, and the page would come back empty).
  tableView_.reset();
}

void YRKExtendContentViewController::resetBar() {
  if (!inputView_) return;
  inputView_->textView()->setText("");
  inputView_->registFirstRespond();
  inputView_->resetInputView();
}

// ---- the bar's place

bool YRKExtendContentViewController::isInputShown() const {
  return inputView_ && tableView_ && inputView_->frame().y() < tableView_->frame().height();
}

// Both places are measured from the table's height. With a table of 500 points and a bar of 45,
// shown means y 455 and hidden means y 500, just past the table's end, which is also the limit
// isInputShown tests.
void YRKExtendContentViewController::showInputView(bool show, bool animated) {
  if (!inputView_ || !tableView_) return;
  const double h = tableView_->frame().height();
  gfx::Rect f = inputView_->frame();
  const double target = show ? h - f.height() : h;
  // Scrolling asks for the same place again and again; returning here keeps a bar that is already
  // there from starting another animation.
  if (f.y() == target) return;
  f.origin.y = target;
  if (!animated) {
    inputView_->setFrame(f);
    return;
  }
  std::weak_ptr<CMMutilInputView> bar = inputView_;
  ui::View::animate(0.2, [bar, f] {
    if (auto b = bar.lock()) b->setFrame(f);
  });
}

void YRKExtendContentViewController::scrollViewDidScroll(ui::ScrollView& scroll) {
  const double y = scroll.contentOffset().y;
  // Offsets at or above the top, such as the bounce there, don't move the bar.
  if (y > 0) {
    // With oldContentOffset_ at 100, the bar hides at y 151 and the reference becomes 151; it then
    // returns once y falls below 101. Moving the reference also makes the second test see a
    // difference of 0 in the same call.
    if (y - oldContentOffset_ > kHideDistance) {
      showInputView(false);
      oldContentOffset_ = y;
    }
    if (oldContentOffset_ - y > kHideDistance) {
      showInputView(true);
      oldContentOffset_ = y;
    }
  }
  const double visible = scroll.bounds().height();
  // For content of 1000 points in a visible height of 400, the end is reached at y 600, so more is
  // requested once y passes 620.
  if (y - (scroll.contentSize().height - visible) > kLoadMoreOverscroll && provider_) provider_->loadMoreData();
}

void YRKExtendContentViewController::scrollViewDidEndDragging(ui::ScrollView& scroll, bool willDecelerate) {
  // If the table keeps gliding, the reference is taken in scrollViewDidEndDecelerating instead,
  // when the movement is over.
  if (!willDecelerate) oldContentOffset_ = scroll.contentOffset().y;
}

void YRKExtendContentViewController::scrollViewDidEndDecelerating(ui::ScrollView& scroll) {
  oldContentOffset_ = scroll.contentOffset().y;
}

// ---- table

void YRKExtendContentViewController::reloadExtendContent() {
  if (tableView_) tableView_->reloadData();
}

int64_t YRKExtendContentViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return provider_ ? provider_->numberOfRows(section) : 0;
}

ui::TableViewCellPtr YRKExtendContentViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                          const ui::IndexPath& ip) {
  ui::TableViewCellPtr cell = provider_ ? provider_->tableViewCellForRowAtIndex(table, ip) : nullptr;
  // The block may return no cell, but the table needs one for the row, so a transparent reusable
  // cell stands in.
  if (cell) return cell;
  cell = table.dequeueReusableCellWithIdentifier("empty");
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "empty");
  cell->setBackgroundColor(gfx::Color::clear());
  return cell;
}

std::optional<double> YRKExtendContentViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  return provider_ ? provider_->heightForRowAtIndex(ip) : 0.0;
}

std::optional<double> YRKExtendContentViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  return provider_ ? provider_->heightForSectionView(section) : 0.0;
}

ui::ViewPtr YRKExtendContentViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  // Only section 0 has a header view; other sections get null.
  return provider_ && section == 0 ? provider_->sectionHeaderView(0) : nullptr;
}

void YRKExtendContentViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  if (provider_) provider_->tableViewDidSelectRowAtIndexPath(table, ip);
  table.deselectRowAtIndexPath(ip, true);
}

// ---- posting

void YRKExtendContentViewController::showAlert(const std::string& title, const std::string& message,
                                               const std::string& button, int64_t tag) {
  lastAlert_ = std::make_shared<ui::AlertView>(title, message, this, button);
  // The tag has to be set before the alert is shown, because clickedButtonAtIndex tells the alerts
  // apart by it alone.
  lastAlert_->setTag(tag);
  lastAlert_->show();
}

// Only type 0 is a send. The checks run in the order empty, too long, not logged in, and each
// returns before anything is sent, leaving the text in the bar. Spaces alone count as content,
// since only an empty string is refused.
void YRKExtendContentViewController::selectMutilInputViewType(CMMutilInputView& bar, int64_t type) {
  if (type != 0) return;
  const std::string text = bar.commitString();
  if (text.empty()) {
    showAlert("提示信息", "话题内容不能为空", "确定", 0);
    return;
  }
  // Length is in UTF-16 units, so an emoji that needs a surrogate pair counts as two: 70 of them
  // pass, 71 make 142 and are refused.
  if (fnd::text::utf16Length(text) > kMaxLength) {
    showAlert("提示信息", "内容不超过140字", "确定", 0);
    return;
  }
  if (!DLUserManagement::sharedInstance().isLogin()) {
    logtentionView_->showLogTentionView(1);
    return;
  }
  std::weak_ptr<YRKExtendContentViewController> weak = sharedAs<YRKExtendContentViewController>();
  dataHandler_->submit78TransactionCommentTopicWithCode(
      code_, text,
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->resetBar();
      },
      [weak, text](const fnd::Value&) {
        auto page = weak.lock();
        if (!page) return;
        // The block gets the text captured at the send, because the bar may have been emptied by
        // now.
        if (page->provider_) page->provider_->refreshFloorListAfterSubmitTopicWithString(text);
        page->commitSuccessAlert();
      },
      [weak](const fnd::Value& outcome) {
        auto page = weak.lock();
        auto reply = outcome.objectAs<YRKInterface113SubType2>();
        if (!page || !reply) return;
        // Error 1 is a refusal with an optional message and 2 asks for a login. Another number, or
        // an outcome without a reply object, shows nothing.
        if (reply->errorNum() == 1) {
          if (!reply->msgString().empty())
            page->showAlert("提示信息", reply->msgString(), "关闭", kServerAlertTag);
          else
            ui::ToastCenter::shared().show("话题发表失败", 3.0);
        } else if (reply->errorNum() == 2) {
          page->logtentionView_->showLogTentionView(1);
        }
      });
  // This doesn't wait for the answer, so a topic that is later refused is registered too.
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(kTopicOperation, code_);
}

// The flag is set only when the notice's button is tapped, so the notice returns after later posts
// until the user has acknowledged it once.
void YRKExtendContentViewController::commitSuccessAlert() {
  if (YRKArchivedFlag::isSet(kCommitSuccessKey)) {
    ui::ToastCenter::shared().show("评论成功", 1.0);
    return;
  }
  resetBar();
  std::weak_ptr<YRKExtendContentViewController> weak = sharedAs<YRKExtendContentViewController>();
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    if (auto page = weak.lock()) page->showAlert("提示", kReviewNotice, "我知道了", kReviewAlertTag);
  });
}

void YRKExtendContentViewController::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  // The alert has a single button, so the index is ignored; the validation and server alerts carry
  // other tags and change nothing.
  if (alert.tag() == kReviewAlertTag) YRKArchivedFlag::set(kCommitSuccessKey, true);
}

void YRKExtendContentViewController::logTentionBtnClick(int64_t tag) {
  if (tag == 0) CMLogTentionView::openLoginPage();
}

}  // namespace yrk
