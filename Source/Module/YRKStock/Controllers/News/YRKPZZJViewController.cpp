#include "YRKPZZJViewController.h"

#include <algorithm>

#include <cmath>

#include "CMGGHDTableCell.h"
#include "CMLoadingStatusViews.h"
#include "CommonFormatFunc.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Regex.h"
#include "Graphics/TextLayout.h"
#include "JSONFormatFunc.h"
#include "ShellArtwork.h"
#include "SpeakViewObject.h"
#include "UIKit/AlertView.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKAppContext.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKTransactionRecords.h"
#include "YRKWebMarketJsonRequest.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

namespace YRKPZZJViewController_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
namespace Loading = UIScrollView_LoadingFunc;

double screenWidth() { return ui::Screen::main().bounds().width(); }
double textSize() { return double(YRKAppContext::sharedInstance().pzzjFontSize()); }

size_t utf16Length(const std::string& text) { return gfx::AttributedString(text).length(); }

// The one-element JSON array of a 3005 request: [{"header": .., "data": ..}].
std::string requestText(const fnd::Value& header, const fnd::Value& data) {
  return YRKWebMarketJsonRequest::makeJsonItemsText({{header, data}}).value_or("[]");
}

gfx::Image artwork(const char* name) { return ShellArtwork::image(name); }

// The body of a comment in `font`: "<type> <content>" (or the content), "\r\n" runs folded to
// one line break, (223, 223, 223), line spacing 5, character wrap.
gfx::AttributedString bodyText(const YRKTransactionListItem& item, const gfx::Font& font) {
  const std::string typeName = item.type();
  std::string text = typeName.empty() ? item.content() : typeName + " " + item.content();
  static const auto lineBreaks = fnd::Regex::compile("(\r\n)+");
  if (lineBreaks) text = lineBreaks->replaceAll(text, "\n");
  gfx::TextAttributes a;
  a.font = font;
  a.foregroundColor = gfx::Color::fromRGB(223, 223, 223);
  a.kern = 0;
  gfx::ParagraphStyle p;
  p.lineSpacing = 5;
  p.alignment = gfx::TextAlignment::Left;
  p.lineBreakMode = gfx::LineBreakMode::CharWrap;
  a.paragraphStyle = p;
  return gfx::AttributedString(text, a);
}

// The keyboard's curve number in the animation options' curve bits.
ui::ViewAnimationOptions keyboardCurve(const fnd::Value& userInfo) {
  const int64_t curve = userInfo[fnd::UIKeyboardAnimationCurveUserInfoKey].intValue();
  return ui::ViewAnimationOptions(uint64_t(std::clamp<int64_t>(curve, 0, 3)) << 16);
}

// The page's tap that puts the keyboard away. A touch on a row's content goes to the table
// instead (the row's own tap), and one on the input bar to the bar, so that a tap on the text
// view still focuses it.
class KeyboardTapFilter : public ui::GestureRecognizerDelegate {
 public:
  explicit KeyboardTapFilter(std::weak_ptr<ui::View> bar) : bar_(std::move(bar)) {}
  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch& touch) override {
    auto view = touch.view();
    if (!view) return true;
    auto cell = std::dynamic_pointer_cast<ui::TableViewCell>(view->superview());
    if (cell && cell->contentView() == view) return false;
    auto bar = bar_.lock();
    return !(bar && view->isDescendantOf(bar.get()));
  }

 private:
  std::weak_ptr<ui::View> bar_;
};

}  // namespace YRKPZZJViewController_detail

namespace PZD = YRKPZZJViewController_detail;

// ---- the input bar ----

MessageInputView::MessageInputView(const gfx::Rect& frame) : ui::ImageView(frame), oldFrame_(frame) { setup(); }

// The text between the voice button and the send button.
gfx::Rect MessageInputView::textFrame() const { return {40, 6, std::max(100.0, bounds().width() - 100), bounds().height() - 12}; }

// No bar or field picture ships with the program: the bar is drawn flat light grey and the field
// as a rounded white box, 5 points inside the bar's top and bottom so that it reads as a field.
void MessageInputView::setup() {
  setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  setUserInteractionEnabled(true);
  textView_ = std::make_shared<ui::TextView>(textFrame());
  textView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  textView_->setBackgroundColor(gfx::Color::clear());
  textView_->setFont(gfx::Font::systemFont(17));
  textView_->setTextColor(gfx::Color::black());
  const gfx::Rect t = textView_->frame();
  textViewPlaceHolder_ = std::make_shared<ui::Label>(gfx::Rect{t.x() + 8, 3, t.width() - 16, bounds().height() - 6});
  textViewPlaceHolder_->setBackgroundColor(gfx::Color::clear());
  textViewPlaceHolder_->setTextColor(gfx::Color{0.34, 0.34, 0.34});
  textViewPlaceHolder_->setFont(gfx::Font::systemFont(16));
  textViewPlaceHolder_->setText(kPlaceholder);
  field_ = std::make_shared<ui::ImageView>(gfx::Rect{t.x() - 1, 0, t.width() + 2, bounds().height()});
  field_->setBackgroundColor(gfx::Color::white());
  field_->layer()->setCornerRadius(5);
  field_->layer()->setBorderWidth(0.5);
  field_->layer()->setBorderColor(gfx::Color::fromRGB(200, 200, 200));
  field_->setFrame({t.x() - 1, 5, t.width() + 2, bounds().height() - 10});
  field_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  field_->setTag(kFieldTag);
  addSubview(field_);
  addSubview(textViewPlaceHolder_);
  addSubview(textView_);
  voiceButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  voiceButton_->setFrame({10, 9, 20, 30});
  voiceButton_->setImage(PZD::artwork("voiceSearch.png"));
  voiceButton_->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleTopMargin);
  MessageInputView* raw = this;
  voiceButton_->addTarget(
      [raw](ui::Control&, const ui::Event*) {
        if (raw->showSpeakView) raw->showSpeakView();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(voiceButton_);
  sendButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  sendButton_->setFrame({bounds().width() - 55, 11, 59, 26});
  sendButton_->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleTopMargin);
  sendButton_->setBackgroundColor(gfx::Color::clear());
  sendButton_->setTitle("提交");
  sendButton_->titleLabel()->setFont(gfx::Font::boldSystemFont(16));
  sendButton_->setTitleColor(gfx::Color::lightGray());
  sendButton_->setEnabled(false);
  sendButton_->addTarget(
      [raw](ui::Control&, const ui::Event*) {
        if (raw->submitCommentContent) raw->submitCommentContent();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(sendButton_);
}

void MessageInputView::textChanged() {
  const bool has = !textView_->text().empty();
  sendButton_->setEnabled(has);
  textViewPlaceHolder_->setHidden(has);
}

void MessageInputView::reset() {
  gfx::Rect f = frame();
  setFrame({f.x(), oldFrame_.y(), f.width(), oldFrame_.height()});
  textView_->setFrame(textFrame());
  const gfx::Rect t = textView_->frame();
  textViewPlaceHolder_->setFrame({t.x() + 8, 3, t.width() - 16, oldFrame_.height() - 6});
  if (auto field = viewWithTag(kFieldTag)) field->setFrame({t.x() - 1, 5, t.width() + 2, oldFrame_.height() - 10});
}

void MessageInputView::removeMessageInputView() {
  textView_->resignFirstResponder();
  textView_->setText("");
  textChanged();
  setHidden(true);
}

void MessageInputView::showMessageInputView() { setHidden(false); }

// ---- the page ----

std::shared_ptr<YRKPZZJViewController> YRKPZZJViewController::openComments(const std::string& newsID,
                                                                          const std::string& subTitle) {
  auto page = CMViewController::create<YRKPZZJViewController>();
  page->applyJumpArguments(fnd::Value::dictionary({{"newsID", newsID}, {"subTitle", subTitle}}));
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
  return page;
}

void YRKPZZJViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["newsID"].isString()) newsID_ = arguments["newsID"].str();
  if (arguments["subTitle"].isString()) subTitle_ = arguments["subTitle"].str();
}

void YRKPZZJViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("评论");
  setShowNav(true);
  bindNavigationPage(this);
  socketDataRequest_ = std::make_shared<YRKSocketDataRequest>();
  speakView_ = SpeakViewObject::create();
  speakView_->setTitleString("请说出您的评论");
  speakDelegate_ = std::make_shared<SpeakViewObjectDelegate>();
  std::weak_ptr<YRKPZZJViewController> weak = sharedAs<YRKPZZJViewController>();
  speakDelegate_->speakViewSuccessWithResult = [weak](const std::string& text) {
    if (auto self = weak.lock()) self->speakViewSuccessWithResult(text);
  };
  speakView_->setDelegate(speakDelegate_);
}

void YRKPZZJViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  const gfx::Rect b = view()->bounds();
  newsListTableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, b.width(), b.height() - kBarHeight},
                                                       ui::TableViewStyle::Plain);
  newsListTableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  newsListTableView_->setBackgroundColor(gfx::Color::fromRGB(17, 20, 26));
  newsListTableView_->setSeparatorColor(gfx::Color::clear());
  newsListTableView_->setSeparatorInset({});
  newsListTableView_->setShowsVerticalScrollIndicator(false);
  auto self = sharedAs<YRKPZZJViewController>();
  newsListTableView_->setDataSource(self);
  newsListTableView_->setTableDelegate(self);
  view()->addSubview(newsListTableView_);
  std::weak_ptr<YRKPZZJViewController> weak = self;
  PZD::Loading::addPullToRefreshWithActionHandler(
      *newsListTableView_,
      [weak] {
        if (auto page = weak.lock()) page->requestPZZJListData(101, 1, page->newsID_, 1);
      },
      2);

  messageInputView_ = std::make_shared<MessageInputView>(gfx::Rect{0, newsListTableView_->frame().maxY(), b.width(), kBarHeight});
  messageInputView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  messageInputView_->textView()->setDelegate(self);
  messageInputView_->showSpeakView = [weak] {
    if (auto page = weak.lock()) page->speakView_->showSpeakView();
  };
  messageInputView_->submitCommentContent = [weak] {
    if (auto page = weak.lock()) page->submitCommentContent();
  };
  view()->addSubview(messageInputView_);
  messageInputView_->showMessageInputView();

  PZD::CNI::setBackBtn(*this);
  PZD::CNI::setSearchBtnItem(*this);
  PZD::CNI::setChangeFontBtnItem(*this);

  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto page = weak.lock()) page->messageInputView_->textView()->resignFirstResponder();
  });
  keyboardTapFilter_ = std::make_shared<PZD::KeyboardTapFilter>(messageInputView_);
  tap->setDelegate(keyboardTapFilter_);
  ui::addGestureRecognizer(*view(), tap);
}

void YRKPZZJViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  requestPZZJListData(101, 1, newsID_, 1);
  auto& center = fnd::NotificationCenter::defaultCenter();
  if (keyboardToken_) center.removeObserver(keyboardToken_);
  keyboardToken_ = std::make_shared<fnd::Object>();
  std::weak_ptr<YRKPZZJViewController> weak = sharedAs<YRKPZZJViewController>();
  center.addObserver(keyboardToken_, fnd::UIKeyboardWillShowNotification, nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->keyboardMoved(n.userInfo, true);
  });
  center.addObserver(keyboardToken_, fnd::UIKeyboardWillHideNotification, nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->keyboardMoved(n.userInfo, false);
  });
}

void YRKPZZJViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  if (keyboardToken_) fnd::NotificationCenter::defaultCenter().removeObserver(keyboardToken_);
  keyboardToken_.reset();
}

void YRKPZZJViewController::keyboardMoved(const fnd::Value& userInfo, bool showing) {
  if (!messageInputView_) return;
  const double keyboard = showing ? ui::rectFromValue(userInfo[fnd::UIKeyboardFrameEndUserInfoKey]).height() : 0;
  gfx::Rect f = messageInputView_->frame();
  f.origin.y = view()->bounds().height() - f.height() - keyboard;
  std::weak_ptr<MessageInputView> bar = messageInputView_;
  ui::View::animate(userInfo[fnd::UIKeyboardAnimationDurationUserInfoKey].doubleValue(), 0,
                    PZD::keyboardCurve(userInfo), [bar, f] {
                      if (auto b = bar.lock()) b->setFrame(f);
                    });
}

void YRKPZZJViewController::requestPZZJListData(int64_t service, int64_t type, const std::string& opid, int64_t page) {
  if (isLoading_) return;
  isLoading_ = true;
  requestedPages_.push_back(page);
  const fnd::Value header = fnd::Value::dictionary({{"service", std::to_string(service)}});
  const fnd::Value data =
      fnd::Value::dictionary({{"type", std::to_string(type)}, {"opid", opid}, {"page", std::to_string(page)}});
  std::weak_ptr<YRKPZZJViewController> weak = sharedAs<YRKPZZJViewController>();
  socketDataRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      YRKWebMarketJsonRequest::makeRequest(3005, PZD::requestText(header, data), page), true, {},
      [weak, page](const fnd::Value& items) {
        auto self = weak.lock();
        if (!self) return;
        if (!items.isArray()) return self->endLoading();
        auto reply = items.count() > 0 ? items.at(0).objectAs<YRKInterface101SubType1>() : nullptr;
        if (reply) {
          self->latestData101Subtype1_ = reply;
          self->nextPage_ = int32_t(YRKWebMarketResponseDataBase::integerOf(fnd::Value(reply->nextPageStr())));
          if (page == 1) self->dataListArray_.clear();
          self->dataListArray_.insert(self->dataListArray_.end(), reply->dataListArray().begin(),
                                      reply->dataListArray().end());
        }
        self->endLoading();
        if (self->newsListTableView_) self->newsListTableView_->reloadData();
      },
      [weak](const fnd::Value&) {
        if (auto self = weak.lock()) self->endLoading();
      });
}

void YRKPZZJViewController::endLoading() {
  isLoading_ = false;
  if (pullMoreCell_) {
    pullMoreCell_->setLoadingMoreFlag(false);
    pullMoreCell_->endActivityView();
  }
  if (newsListTableView_) PZD::Loading::endRefresh(*newsListTableView_);
}

void YRKPZZJViewController::resetData() {
  dataListArray_.clear();
  latestData101Subtype1_.reset();
}

gfx::AttributedString YRKPZZJViewController::attributedTextFor(const YRKTransactionListItem& item, double size) {
  return PZD::bodyText(item, gfx::Font::font("STHeitiSC-Light", size - 2));
}

double YRKPZZJViewController::rowHeight(size_t row) const {
  if (row >= dataListArray_.size()) return row == dataListArray_.size() && row >= 1 ? 40 : 0;
  const double s = PZD::textSize();
  const double width = PZD::screenWidth() - 20;
  // The subtitle is measured in the width the cell lays its user line out in (260), so a title
  // that wraps there makes room for its second line instead of pushing the counts into the next
  // row.
  const double title = gfx::measureText(subTitle_, gfx::Font::systemFont(s), {std::min(width, 260.0), 0}).height;
  // The row measures the body in the system face of the body's size (the cell shows it lighter).
  const double body = gfx::measureText(PZD::bodyText(*dataListArray_[row], gfx::Font::systemFont(s - 2)), {width, 0}).height;
  return double(float(title + 31 + body + 3));
}

int64_t YRKPZZJViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  const int64_t n = int64_t(dataListArray_.size());
  return n <= 1 ? n : n + 1;
}

ui::TableViewCellPtr YRKPZZJViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  const size_t row = size_t(indexPath.row);
  if (row >= dataListArray_.size()) {
    if (!pullMoreCell_) pullMoreCell_ = std::make_shared<CMPullMoreCell>(ui::TableViewCellStyle::Default, "PullMoreCell");
    if (!pullMoreCell_->loadingMoreFlag()) {
      const bool more = latestData101Subtype1_ && !latestData101Subtype1_->nextPageStr().empty();
      pullMoreCell_->setMoreText(more ? kMoreText : kAllLoaded);
    }
    pullMoreCell_->setMoreLabelFrame({0, 10, table.bounds().width(), 20});
    return pullMoreCell_;
  }
  auto cell = std::dynamic_pointer_cast<CMGGHDTableCell>(table.dequeueReusableCellWithIdentifier("pzzjcellidentifier"));
  if (!cell) {
    cell = std::make_shared<CMGGHDTableCell>(ui::TableViewCellStyle::Default, "pzzjcellidentifier");
    cell->setBackgroundColor(gfx::Color::clear());
    // At the bottom of the new cell's content, and kept there as the table sizes the row.
    const double bottom = cell->contentView()->bounds().height();
    auto line = std::make_shared<ui::View>(gfx::Rect{0, bottom - 1, PZD::screenWidth(), 1});
    line->setBackgroundColor(gfx::Color::fromRGB(40, 44, 52));
    line->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
    line->setTag(7001);
    cell->contentView()->addSubview(line);
  }
  const auto& item = *dataListArray_[row];
  const double s = PZD::textSize();
  cell->setDateText(CommonFormatFunc::getNewFormatTimeEx(fnd::Value(item.time())).stringValue());
  cell->setUserText(item.userIP());
  cell->setContentText(attributedTextFor(item, s));
  cell->recoverColor();
  cell->hiddenMoreLable();
  if (row == 0) {
    cell->setUserText(subTitle_);
    cell->setUsetLabelFont(gfx::Font::systemFont(s));
    cell->setScanText("浏览：" + item.viewCount());
    cell->setReplyText("回复：" + item.commentCount());
  } else {
    cell->setScanText("");
    cell->setReplyText("");
    cell->setUsetLabelFont(gfx::Font::systemFont(s - 3));
  }
  cell->setLabelFrameWithSubTitleShowIcon(std::nullopt);
  return cell;
}

std::optional<double> YRKPZZJViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  return rowHeight(size_t(indexPath.row));
}

void YRKPZZJViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, false);
  if (size_t(indexPath.row) < dataListArray_.size()) {
    if (messageInputView_) messageInputView_->textView()->resignFirstResponder();
    return;
  }
  if (pullMoreCell_ && !pullMoreCell_->loadingMoreFlag() && nextPage_ > 1) loadNextPage();
}

void YRKPZZJViewController::loadNextPage() {
  if (!pullMoreCell_ || pullMoreCell_->loadingMoreFlag() || nextPage_ == 0) return;
  pullMoreCell_->setMoreText(kLoading);
  pullMoreCell_->startActivityView();
  pullMoreCell_->setLoadingMoreFlag(true);
  requestPZZJListData(101, 1, newsID_, nextPage_);
}

void YRKPZZJViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  PZD::Loading::loadingScrollViewDidScroll(scrollView);
}

void YRKPZZJViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  PZD::Loading::loadingScrollViewDidEndDragging(scrollView);
}

void YRKPZZJViewController::scrollViewWillBeginDecelerating(ui::ScrollView& scrollView) {
  const double beyond = scrollView.contentOffset().y - (scrollView.contentSize().height - scrollView.frame().height());
  if (beyond > 10 && pullMoreCell_ && pullMoreCell_->getMoreLabelText() != kAllLoaded) loadNextPage();
}

void YRKPZZJViewController::handleChangeFontBtnPressed(const Sender&) {
  auto& context = YRKAppContext::sharedInstance();
  const int32_t s = context.pzzjFontSize();
  context.setPzzjFontSize(s >= 20 ? 16 : s + 2);
  if (newsListTableView_) newsListTableView_->reloadData();
}

void YRKPZZJViewController::speakViewSuccessWithResult(const std::string& text) {
  if (!messageInputView_) return;
  auto& field = *messageInputView_->textView();
  field.setText(field.text() + text);
  messageInputView_->textChanged();
}

void YRKPZZJViewController::submitCommentContent() {
  if (!messageInputView_ || submitting_) return;
  auto& field = *messageInputView_->textView();
  field.resignFirstResponder();
  const std::string text = field.text();
  if (text.empty()) return;
  if (PZD::utf16Length(text) > size_t(kMaxCommentLength)) {
    tooLongAlert_ = std::make_shared<ui::AlertView>("提示信息", kTooLong, nullptr, "确定");
    tooLongAlert_->show();
    field.setText("");
    messageInputView_->textChanged();
    return;
  }
  const fnd::Value header = fnd::Value::dictionary({{"service", "101"}});
  const fnd::Value data = fnd::Value::dictionary(
      {{"type", "3"}, {"mac", YRKAppContext::sharedInstance().deviceToken()}, {"opid", newsID_}, {"content", text}});
  submitting_ = true;
  messageInputView_->sendButton()->setEnabled(false);
  std::weak_ptr<YRKPZZJViewController> weak = sharedAs<YRKPZZJViewController>();
  // The text stays in the input until the server took it: a refusal or no answer loses nothing.
  const auto failed = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->submitting_ = false;
    self->messageInputView_->textChanged();
    ui::ToastCenter::shared().show(kReplyFailed, 3.0);
  };
  socketDataRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      YRKWebMarketJsonRequest::makeRequest(3005, PZD::requestText(header, data), 0), true, {},
      [weak, failed, text](const fnd::Value& items) {
        auto self = weak.lock();
        if (!self) return;
        auto reply = items.isArray() && items.count() > 0 ? items.at(0).objectAs<YRKInterface101SubType3>() : nullptr;
        if (!reply || reply->errorNum() != 0) return failed();
        self->submitting_ = false;
        ui::ToastCenter::shared().show(kReplyOk, 3.0);
        auto& input = *self->messageInputView_;
        if (input.textView()->text() == text) input.textView()->setText("");
        input.textChanged();
        input.reset();
        self->resetData();
        self->requestPZZJListData(101, 1, self->newsID_, 1);
      },
      [failed](const fnd::Value&) { failed(); });
}

double YRKPZZJViewController::textHeight() const {
  const auto& field = *messageInputView_->textView();
  return gfx::measureText(field.text().empty() ? " " : field.text(), field.font(), {field.bounds().width() - 10, 0}).height;
}

void YRKPZZJViewController::textViewDidBeginEditing(ui::TextView&) { previousTextViewHeight_ = textHeight(); }

void YRKPZZJViewController::textViewDidChange(ui::TextView& textView) {
  const double h = textHeight();
  const double d = h - previousTextViewHeight_;
  if (std::fabs(d) > textView.font().pointSize()) {
    const gfx::Rect f = messageInputView_->frame();
    const double grown = std::min(f.height() + d, MessageInputView::kMaxHeight);
    const double change = grown - f.height();
    const gfx::Rect t = textView.frame();
    std::weak_ptr<MessageInputView> bar = messageInputView_;
    ui::View::animate(0.1, [bar, f, t, grown, change] {
      auto b = bar.lock();
      if (!b) return;
      b->setFrame({f.x(), f.y() - change, f.width(), grown});
      b->textView()->setFrame({t.x(), t.y(), t.width(), t.height() + change});
    });
    previousTextViewHeight_ = h;
  }
  messageInputView_->textChanged();
}

void YRKPZZJViewController::textViewDidEndEditing(ui::TextView& textView) { textView.resignFirstResponder(); }

}  // namespace yrk
