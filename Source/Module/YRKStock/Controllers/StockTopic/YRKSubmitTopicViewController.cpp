/*
 * Lets the user write a new topic for the security in code_, with a panel below the text that
 * offers quick replies and emoji in place of the keyboard. state_ records which input is up, and
 * the two panel buttons switch on it; the panel's position follows the keyboard notification or
 * showBusyQickView. Text from the keyboard, quick replies and emoji meets in topicTextView_, and
 * textChanged keeps the button colour and placeholder in step. An accepted topic passes through
 * commitSuccessAlert and finishLater to finish, which reports postedText_ and pops the page.
 */
#include "YRKSubmitTopicViewController.h"

#include <algorithm>

#include "CommentInputParts.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "TransactionArtwork.h"
#include "TransactionDataHandler.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKArchivedFlag.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"
#include "YRKMarketSubInter3005Model.h"

namespace yrk {

namespace YRKSubmitTopicViewController_cpp {

using CommentInputParts::kEmojiIcon;
using CommentInputParts::kKeyboardIcon;
using CommentInputParts::kQuickIcon;

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }

// The text cut to its first `limit` UTF-16 units (a character is never split).
std::string prefix(const std::string& text, size_t limit) {
  return fnd::text::utf16Length(text) <= limit ? text : fnd::text::utf16Substring(text, 0, limit);
}

}  // namespace YRKSubmitTopicViewController_cpp

namespace STV = YRKSubmitTopicViewController_cpp;

YRKSubmitTopicViewController::~YRKSubmitTopicViewController() {
  // viewWillDisappear normally empties this list; the loop covers a page destroyed while its
  // observers are still registered.
  for (auto& o : keyboardObservers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  if (dataHandler_) dataHandler_->clearAllRequest();
}

void YRKSubmitTopicViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  dataHandler_ = std::make_shared<TransactionDataHandler>();
  bindNavigationPage(this);
}

void YRKSubmitTopicViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.isDictionary() && arguments.hasKey("code")) code_ = arguments.stringFor("code");
}

void YRKSubmitTopicViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  setTitle("发表新话题");
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  view()->setBackgroundColor(STV::hex("e7e7e7"));
  logtentionView_ = std::make_shared<CMLogTentionView>();
  logtentionView_->setAdelegate(sharedAs<YRKSubmitTopicViewController>());
  std::weak_ptr<YRKSubmitTopicViewController> weak = sharedAs<YRKSubmitTopicViewController>();

  submitButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  submitButton_->setIdentifier("topic-submit");
  submitButton_->setTitle(std::string("发表"));
  submitButton_->titleLabel()->setFont(gfx::Font::systemFont(16));
  submitButton_->setTitleColor(STV::hex("A5AEC3"));
  submitButton_->sizeToFit();
  {
    // Room on both sides of the title, so that it never touches the screen's edge.
    const gfx::Rect f = submitButton_->frame();
    // A title measured at 32 by 19 points becomes a button of 48 by 30.
    submitButton_->setFrame({f.x(), f.y(), f.width() + 16, std::max(30.0, f.height())});
  }
  submitButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->submitTopicRequest();
  }, ui::ControlEvents::TouchUpInside);
  YRKStockBaseViewController_CustomNavigationItem::setRightBarButtonItems(
      *this, {std::make_shared<CMFixedSpaceBarItem>(-5), std::make_shared<ui::BarButtonItem>(submitButton_)});

  const gfx::Rect screen = ui::Screen::main().bounds();
  const double w = screen.width();
  // On a screen 568 points high the text view gets 568 - 221 - 44 - 20 = 283 points.
  topicTextView_ = std::make_shared<ui::TextView>(gfx::Rect{3, 3, w, screen.height() - 221 - 44 - 20});
  topicTextView_->setIdentifier("topic-text");
  topicTextView_->setFont(gfx::Font::systemFont(15));
  topicTextView_->setTextColor(gfx::Color::black());
  topicTextView_->setBackgroundColor(gfx::Color::clear());
  topicTextView_->setDelegate(sharedAs<YRKSubmitTopicViewController>());
  view()->addSubview(topicTextView_);
  placeHolder_ = std::make_shared<ui::Label>(gfx::Rect{10, 7, 200, 30});
  placeHolder_->setText(kPlaceholder);
  placeHolder_->setFont(gfx::Font::systemFont(15));
  placeHolder_->setTextColor(STV::hex("bebebe"));
  placeHolder_->setBackgroundColor(gfx::Color::clear());
  // The label lies over the text view as a sibling, so it must let touches through for a tap there
  // to start editing.
  placeHolder_->setUserInteractionEnabled(false);
  view()->addSubview(placeHolder_);

  // Only the top 45 points, the row with the two buttons, start inside the view; the rest of the
  // panel hangs below its bottom edge until the panel is moved up.
  quickView_ = std::make_shared<ui::View>(gfx::Rect{0, view()->bounds().height() - 45, w, kPanelHeight});
  quickView_->setIdentifier("topic-panel");
  quickView_->setBackgroundColor(gfx::Color::white());
  quickView_->setClipsToBounds(true);
  view()->addSubview(quickView_);
  quickButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  quickButton_->setIdentifier("topic-quick");
  quickButton_->setFrame({5, 8, 29, 29});
  quickButton_->setImage(TransactionArtwork::transaction(STV::kQuickIcon));
  quickButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->quickButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  quickView_->addSubview(quickButton_);
  emojiButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  emojiButton_->setIdentifier("topic-emoji");
  emojiButton_->setFrame({39, 8, 29, 29});
  emojiButton_->setImage(TransactionArtwork::transaction(STV::kEmojiIcon));
  emojiButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->emojiButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  quickView_->addSubview(emojiButton_);
  // The quick list and the emoji view share the same place under the button row, so whichever is
  // in front is the one the user sees.
  quickList_ = CMQuickContainerView::initWithFrame({0, 45, w, 200}, sharedAs<YRKSubmitTopicViewController>());
  quickList_->setTag(kQuickTag);
  quickView_->addSubview(quickList_);
  // quickList_ must already be in the panel, because the emoji view is inserted below it.
  placeEmojiPanel();
  quickView_->bringSubviewToFront(quickList_.get());
}

// The one emoji keyboard of the application comes into this page's panel.
void YRKSubmitTopicViewController::placeEmojiPanel() {
  auto emoji = CMEmojiView::sharedInstance();
  if (!emoji || !quickView_) return;
  // Tag and delegate are set even if the view is already in this panel, since the instance is
  // shared and its delegate decides which page receives the emoji.
  emoji->setTag(kEmojiTag);
  emoji->setDelegate(sharedAs<YRKSubmitTopicViewController>());
  // Moves the view only when it sits elsewhere. setEmojiViewWithState calls this method again
  // before showing emoji, in case another page has taken the view in the meantime.
  if (emoji->superview().get() != quickView_.get()) {
    quickView_->insertSubviewBelowSubview(emoji, quickList_.get());
    emoji->setFrame({0, 45, quickView_->bounds().width(), 200});
  }
}

void YRKSubmitTopicViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  // viewWillDisappear clears the list, so each return to the page registers once and repeated
  // calls don't add a second observer. Registration comes before becomeFirstResponder below, so
  // that the keyboard it brings up is already noticed.
  if (keyboardObservers_.empty()) {
    auto& center = fnd::NotificationCenter::defaultCenter();
    std::weak_ptr<YRKSubmitTopicViewController> weak = sharedAs<YRKSubmitTopicViewController>();
    keyboardObservers_.push_back(center.addObserverForName(
        "UIKeyboardWillShowNotification", nullptr, [weak](const fnd::Notification& note) {
          auto page = weak.lock();
          // A keyboard raised for another field must not move this panel or change state_.
          if (!page || !page->quickView_ || !page->topicTextView_->isFirstResponder()) return;
          page->state_ = Keyboard;
          const gfx::Rect end = ui::rectFromValue(note.userInfo["UIKeyboardFrameEndUserInfoKey"]);
          if (end.isNull()) return;
          // The keyboard's top is converted from window to view coordinates, and 45 points are
          // taken off so that the button row sits right above it. With the view starting at 64 and
          // the keyboard at 315, that is 251 - 45 = 206.
          const double top = page->view()->convertPointFromView({0, end.y()}, nullptr).y - 45;
          // The keyboard's curve number sits in the options' curve bits.
          const int64_t curve = note.userInfo["UIKeyboardAnimationCurveUserInfoKey"].intValue();
          // The clamp keeps the curve within two bits: a curve of 7 becomes 3, and 3 << 16 is
          // 196608, which touches no other option bits.
          page->setPanelTop(top, page->quickView_->frame().height(),
                            note.userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue(),
                            ui::ViewAnimationOptions(uint64_t(std::clamp<int64_t>(curve, 0, 3)) << 16));
        }));
    // The keyboard's hide moves nothing: the panel stays where the keyboard left it.
  }
  if (topicTextView_) topicTextView_->becomeFirstResponder();
}

void YRKSubmitTopicViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  for (auto& o : keyboardObservers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  keyboardObservers_.clear();
  if (topicTextView_) topicTextView_->resignFirstResponder();
}

// top is in the coordinates of the panel's superview. Left edge and width are kept, and the panel
// is held weakly while the animation block waits.
void YRKSubmitTopicViewController::setPanelTop(double top, double height, double duration,
                                               ui::ViewAnimationOptions curve) {
  std::weak_ptr<ui::View> panel = quickView_;
  ui::View::animate(duration, 0, curve, [panel, top, height] {
    if (auto p = panel.lock()) {
      const gfx::Rect f = p->frame();
      p->setFrame({f.x(), top, f.width(), height});
    }
  });
}

void YRKSubmitTopicViewController::showBusyQickView() {
  if (!quickView_) return;
  // The bottom is that of the window, in view coordinates, because the keyboard's area is measured
  // there too: a view starting at 64 in a window of 568 gives 504. Without a window, the view's
  // own height is used.
  auto win = view()->window();
  const double bottom = win ? view()->convertPointFromView({0, win->bounds().height()}, nullptr).y
                            : view()->bounds().height();
  setPanelTop(bottom - kPanelHeight, kPanelHeight, 0.4);
}

// ---- panel buttons

void YRKSubmitTopicViewController::setEmojiViewWithState(int64_t state) {
  // state is the value from before the tap. Emoji already showing means the tap asks for the
  // keyboard; taking focus then lets the keyboard notification place the panel.
  if (state == Emoji) {
    quickButton_->setImage(TransactionArtwork::transaction(STV::kQuickIcon));
    emojiButton_->setImage(TransactionArtwork::transaction(STV::kEmojiIcon));
    state_ = Keyboard;
    topicTextView_->becomeFirstResponder();
    return;
  }
  emojiButton_->setImage(TransactionArtwork::transaction(STV::kKeyboardIcon));
  quickButton_->setImage(TransactionArtwork::transaction(STV::kQuickIcon));
  placeEmojiPanel();
  if (auto emoji = CMEmojiView::sharedInstance()) quickView_->bringSubviewToFront(emoji.get());
  showBusyQickView();
  if (state == Initial) return;  // the state stays 0
  state_ = Emoji;
  // Only a visible keyboard needs dismissing. Hiding it doesn't move the panel, so the position
  // set by showBusyQickView holds.
  if (state == Keyboard) topicTextView_->resignFirstResponder();
}

// The counterpart of setEmojiViewWithState: a second tap returns to the keyboard, and from other
// states the quick list comes to the front. The button of the open input shows the keyboard icon,
// and the other one gets its own icon back.
void YRKSubmitTopicViewController::setQuickViewWithState(int64_t state) {
  if (state == QuickReplies) {
    quickButton_->setImage(TransactionArtwork::transaction(STV::kQuickIcon));
    emojiButton_->setImage(TransactionArtwork::transaction(STV::kEmojiIcon));
    state_ = Keyboard;
    topicTextView_->becomeFirstResponder();
    return;
  }
  quickButton_->setImage(TransactionArtwork::transaction(STV::kKeyboardIcon));
  emojiButton_->setImage(TransactionArtwork::transaction(STV::kEmojiIcon));
  state_ = QuickReplies;
  quickView_->bringSubviewToFront(quickList_.get());
  if (state == Keyboard) topicTextView_->resignFirstResponder();
  showBusyQickView();
}

void YRKSubmitTopicViewController::emojiButtonClick() { setEmojiViewWithState(state_); }

void YRKSubmitTopicViewController::quickButtonClick() { setQuickViewWithState(state_); }

// ---- text

bool YRKSubmitTopicViewController::textViewShouldChangeTextInRangeReplacementText(ui::TextView& view, gfx::TextRange,
                                                                                 const std::string& replacement) {
  // Deletions pass even at the limit. An insertion is judged by the present length only, so with a
  // limit of 140 a paste of 10 units into 135 is let through here and cut in textViewDidChange.
  return replacement.empty() || fnd::text::utf16Length(view.text()) < kMaxLength;
}

void YRKSubmitTopicViewController::textViewDidChange(ui::TextView& view) {
  // If 139 units are followed by an emoji of two, a limit of 140 falls inside it; as characters
  // aren't split, the cut can't keep half of the pair.
  if (fnd::text::utf16Length(view.text()) >= kMaxLength) view.setText(STV::prefix(view.text(), kMaxLength));
  textChanged();
}

// The quick reply and emoji handlers call this themselves after changing the text, so the colour
// and placeholder don't depend on the text view reporting such changes.
void YRKSubmitTopicViewController::textChanged() {
  const bool has = !topicTextView_->text().empty();
  submitButton_->setTitleColor(STV::hex(has ? "00acf9" : "A5AEC3"));
  placeHolder_->setHidden(has);
}

void YRKSubmitTopicViewController::quickContainerViewComment(const std::string& text) {
  // The space is added even to an empty field. A reply that doesn't fit is dropped whole, not cut:
  // with a limit of 140, 138 units plus the space plus 2 make 141, and the text stays as it was.
  const std::string joined = topicTextView_->text() + " " + text;
  if (fnd::text::utf16Length(joined) <= kMaxLength) topicTextView_->setText(joined);
  textChanged();
}

void YRKSubmitTopicViewController::emojiSelect(const std::string& emoji) {
  // Emoji go to the end of the text wherever the caret is. The length isn't tested here but in
  // submitTopicRequest.
  topicTextView_->setText(topicTextView_->text() + emoji);
  textChanged();
}

void YRKSubmitTopicViewController::emojiDelete() {
  // Unlike emojiSelect, deletion works at the caret.
  CommentInputParts::deleteBeforeCaret(*topicTextView_);
  textChanged();
}

// ---- sending

void YRKSubmitTopicViewController::showAlert(const std::string& title, const std::string& message,
                                             const std::string& button, int64_t tag) {
  lastAlert_ = std::make_shared<ui::AlertView>(title, message, this, button);
  lastAlert_->setTag(tag);
  lastAlert_->show();
}

// Empty text, excess length and a missing login are checked in that order, each returning before a
// request is made.
void YRKSubmitTopicViewController::submitTopicRequest() {
  const std::string text = topicTextView_ ? topicTextView_->text() : std::string();
  if (text.empty()) {
    showAlert("提示信息", "话题内容不能为空", "确定", 0);
    return;
  }
  if (fnd::text::utf16Length(text) > kMaxLength) {
    showAlert("提示信息", "内容不超过140字", "确定", 0);
    return;
  }
  // A guest logs in first; the text stays for the send after it.
  if (!DLUserManagement::sharedInstance().isLogin()) {
    logtentionView_->showLogTentionView(1);
    return;
  }
  std::weak_ptr<YRKSubmitTopicViewController> weak = sharedAs<YRKSubmitTopicViewController>();
  dataHandler_->submit78TransactionCommentTopicWithCode(
      code_, text, [](const fnd::Value&) {},
      [weak, text](const fnd::Value&) {
        if (auto page = weak.lock()) {
          // Must be stored before commitSuccessAlert, since finish reads it later. It is the text
          // as sent, so edits made while waiting aren't reported as posted.
          page->postedText_ = text;
          page->commitSuccessAlert();
        }
      },
      [weak](const fnd::Value& outcome) {
        auto page = weak.lock();
        auto reply = outcome.objectAs<YRKInterface113SubType2>();
        // A transport failure shows nothing; the text stays for another try.
        if (!page || !reply) return;
        // 1 is a refusal, shown with the server's message or else a toast, and 2 asks for a login;
        // other numbers show nothing.
        if (reply->errorNum() == 1) {
          if (!reply->msgString().empty())
            page->showAlert("提示信息", reply->msgString(), "关闭", kServerAlertTag);
          else
            ui::ToastCenter::shared().show("话题发表失败", 3.0);
        } else if (reply->errorNum() == 2) {
          page->logtentionView_->showLogTentionView(1);
        }
      });
  // Runs without waiting for the answer, so it also covers topics that are refused later.
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(kTopicOperation, code_);
}

// Both branches lead to finishLater: directly after the toast once the notice has been
// acknowledged, otherwise from the notice's button in clickedButtonAtIndex.
void YRKSubmitTopicViewController::commitSuccessAlert() {
  if (YRKArchivedFlag::isSet(kCommitSuccessKey)) {
    ui::ToastCenter::shared().show("评论成功", 1.0);
    finishLater();
    return;
  }
  topicTextView_->resignFirstResponder();
  // Dropping the keyboard leaves the panel where it was, so it is lowered here until only its
  // button row shows. The notice follows after 0.5 seconds, when this movement of 0.25 seconds is
  // over.
  setPanelTop(view()->bounds().height() - 45, quickView_->frame().height(), 0.25);
  std::weak_ptr<YRKSubmitTopicViewController> weak = sharedAs<YRKSubmitTopicViewController>();
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    if (auto page = weak.lock()) page->showAlert("提示", kReviewNotice, "我知道了", kReviewAlertTag);
  });
}

void YRKSubmitTopicViewController::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  if (alert.tag() != kReviewAlertTag) return;
  // Written on the tap, not when the notice appears, so a notice that was never answered is shown
  // again after the next post.
  YRKArchivedFlag::set(kCommitSuccessKey, true);
  finishLater();
}

// The extra second leaves time for the toast or the closing alert, and the weak reference lets the
// page go earlier.
void YRKSubmitTopicViewController::finishLater() {
  std::weak_ptr<YRKSubmitTopicViewController> weak = sharedAs<YRKSubmitTopicViewController>();
  fnd::DispatchQueue::mainQueue().after(1.0, [weak] {
    if (auto page = weak.lock()) page->finish();
  });
}

void YRKSubmitTopicViewController::finish() {
  // Popping may release the last other reference to the page, while commentSuccess_ and
  // postedText_ are still read afterwards; this reference keeps them alive to the end. The
  // delegate hears of the topic before the pop, the callback after it.
  auto keep = sharedAs<YRKSubmitTopicViewController>();
  if (auto d = delegate_.lock()) d->commentSuccessWithString(postedText_);
  if (auto nav = navigationController()) nav->popViewController(true);
  if (commentSuccess_) commentSuccess_(postedText_);
}

void YRKSubmitTopicViewController::logTentionBtnClick(int64_t tag) {
  // Tag 0 opens the login page; other tags do nothing, and the written text stays in the field.
  if (tag == 0) CMLogTentionView::openLoginPage();
}

}  // namespace yrk
