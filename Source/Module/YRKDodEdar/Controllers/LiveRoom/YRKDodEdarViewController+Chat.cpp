// The room page's layers, tool bar, chat input, chat list and notice banner.
#include <cmath>

#include "CMButton.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/Url.h"
#include "Graphics/TextLayout.h"
#include "LiveArtwork.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKDodEdarViewController.h"
#include "YRKPopoverView.h"

namespace yrk {

namespace dod_edar_chat_detail {

using Self = YRKDodEdarViewController;
using Weak = std::weak_ptr<Self>;

const gfx::Color kGold = gfx::Color::fromRGB(208, 177, 87);
const gfx::Color kLavender = gfx::Color::fromRGB(173, 144, 249);
const gfx::Color kShutupName = gfx::Color::fromRGB(0.816 * 255, 0.694 * 255, 0.341 * 255);
const gfx::Color kShutupText = gfx::Color::fromRGB(0.678 * 255, 0.565 * 255, 0.976 * 255);
constexpr double kNoticeFade = 1;
constexpr double kPillHeight = 28;

// The vertical offset where the user started dragging a chat list (one for all room pages).
double& dragStart() {
  static double kept = 0;
  return kept;
}

// A rectangle rounded at its top-right and bottom-right corners.
gfx::Path rightRoundedRect(const gfx::Rect& r, double radius) {
  gfx::Path p;
  p.moveTo({r.x(), r.y()});
  p.lineTo({r.maxX() - radius, r.y()});
  p.addArc({r.maxX() - radius, r.y() + radius}, radius, -M_PI / 2, 0, false);
  p.lineTo({r.maxX(), r.maxY() - radius});
  p.addArc({r.maxX() - radius, r.maxY() - radius}, radius, 0, M_PI / 2, false);
  p.lineTo({r.x(), r.maxY()});
  p.closePath();
  return p;
}

bool showsLevel(const std::string& level) { return !level.empty() && std::strtol(level.c_str(), nullptr, 10) > 0; }

}  // namespace dod_edar_chat_detail

namespace ddcd = dod_edar_chat_detail;

// ------------------------------------------------------------------------------- layers

void YRKDodEdarViewController::setUpContent() {
  const gfx::Rect b = view()->bounds();
  contentScrollView_ = std::make_shared<ui::ScrollView>(b);
  contentScrollView_->setIdentifier("dodedar-content");
  contentScrollView_->setBackgroundColor(gfx::Color::clear());
  contentScrollView_->setContentSize({b.width() * 2, b.height()});
  contentScrollView_->setContentOffset({b.width(), 0});
  contentScrollView_->setPagingEnabled(true);
  contentScrollView_->setBounces(false);
  contentScrollView_->setShowsHorizontalScrollIndicator(false);
  contentScrollView_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(sharedAs<YRKDodEdarViewController>()));
  contentScrollView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleRightMargin |
                                          ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleBottomMargin);
  upperBackView_ = std::make_shared<ui::View>(gfx::Rect{b.width(), 0, b.width(), b.height()});
  upperBackView_->setIdentifier("dodedar-upper");
  upperBackView_->setBackgroundColor(gfx::Color::clear());
  upperBackView_->setClipsToBounds(true);
  contentScrollView_->addSubview(upperBackView_);
  view()->addSubview(contentScrollView_);
}

void YRKDodEdarViewController::setupToolBar() {
  const gfx::Rect b = view()->bounds();
  const double W = b.width();
  const double S = std::min(b.width(), b.height()), L = std::max(b.width(), b.height());
  toolView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, W - 57, 40});
  toolView_->setIdentifier("dodedar-toolbar");
  toolView_->setBackgroundColor(gfx::Color::clear());
  contentScrollView_->addSubview(toolView_);
  spaceH_ = (W / 2 - 120 - 20) / 4;

  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  auto speak = std::make_shared<YRKEnlargeButton>(gfx::Rect{spaceH_ + 40 + spaceH_, 0, 40, 40});
  speak->setIdentifier("dodedar-speak");
  speak->setTag(2);
  speak->layer()->setCornerRadius(20);
  speak->setImage(LiveArtwork::image("dodedar_speak.png"));
  speak->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->showInput();
  }, ui::ControlEvents::TouchUpInside);
  speakBtn_ = speak;
  toolView_->addSubview(speakBtn_);

  // The turn to landscape (on the bar) and back (on the layer), shown for a screen room only.
  auto onSwitch = [weak](ui::Control& sender, const ui::Event*) {
    if (auto self = weak.lock()) self->switchHV(static_cast<ui::Button&>(sender));
  };
  auto hv = std::make_shared<YRKComplexButton>(gfx::Rect{3 * spaceH_ + 80, 0, 40, 40});
  hv->setIdentifier("dodedar-landscape");
  hv->setTitle("横屏");
  hv->layer()->setCornerRadius(20);
  hv->setBackgroundColor(gfx::Color::black().withAlpha(0.3));
  hv->setTitleColor(gfx::Color::white());
  hv->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
  hv->titleLabel()->setFont(gfx::Font::systemFont(14.5));
  hv->addTarget(onSwitch, ui::ControlEvents::TouchUpInside);
  hv->setHidden(true);
  hvSwitch_ = hv;
  toolView_->addSubview(hvSwitch_);
  auto hor = std::make_shared<YRKComplexButton>(gfx::Rect{0, 8, 110, 40});
  hor->setIdentifier("dodedar-portrait");
  hor->setFillColor(gfx::Color::black().withAlpha(0.6));
  hor->setBorderColor(gfx::Color::black().withAlpha(0.6));
  hor->setBorderPath(ddcd::rightRoundedRect({0, 0, 110, 40}, 16));
  hor->setImage(LiveArtwork::image("dodedar_horizonback.png"));
  hor->setImgLimitSize({32, 32});
  hor->setTitle("返回竖屏");
  hor->setTitleColor(gfx::Color::white());
  hor->titleLabel()->setTextAlignment(gfx::TextAlignment::Left);
  hor->titleLabel()->setFont(gfx::Font::systemFont(13));
  hor->addTarget(onSwitch, ui::ControlEvents::TouchUpInside);
  hor->setHidden(true);
  horSwitch_ = hor;
  upperBackView_->addSubview(horSwitch_);

  // The audio mode, in the centre group (after the present and share places).
  auto audio = std::make_shared<YRKEnlargeButton>(gfx::Rect{W / 2 - 20 + 2 * (40 + spaceH_) + 1, 0, 40, 40});
  audio->enlargeInsets = {5, 10, 5, 10};
  audio->setIdentifier("dodedar-audio");
  audio->setTag(5);
  audio->setImage(LiveArtwork::image("dodedar_audio.png"));
  audio->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->switchAuido();
  }, ui::ControlEvents::TouchUpInside);
  audioBtn_ = audio;
  toolView_->addSubview(audioBtn_);

  toolView_->setFrame({S + 5, L - 45, W - 57, 40});
  if (closeBtn_) closeBtn_->setFrame({S - 40 - spaceH_ + 5, toolView_->frame().y(), 40, 40});
}

void YRKDodEdarViewController::setUpBackGround() {
  topBgView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, upperBackView_->bounds().width(), 60});
  topBgView_->setBackgroundColor(gfx::Color::black().withAlpha(0.2));
  topBgView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  topBgView_->setHidden(true);
  upperBackView_->insertSubviewAtIndex(topBgView_, 0);
}

void YRKDodEdarViewController::showToolBarAndCloseButton() {
  if (!toolView_) return;
  gfx::Rect f = toolView_->frame();
  f.origin.y -= f.height() + (isHorizonState_ ? 5 : 15);
  toolView_->setFrame(f);
  if (closeBtn_) {
    gfx::Rect c = closeBtn_->frame();
    c.origin.y = f.y();
    closeBtn_->setFrame(c);
  }
}

// --------------------------------------------------------------------------- chat input

void YRKDodEdarViewController::setUpInputView() {
  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  dodEdarInput_ = DodEdarInputAccessoryView::AccessoryViewWithSubmit([weak](DodEdarInputAccessoryView& bar) {
    if (auto self = weak.lock()) self->submitChat(bar);
  });
  dodEdarInput_->setShowAndHideAnimation([weak](DodEdarInputAccessoryView&, int64_t, bool shown, double offset, double duration) {
    auto self = weak.lock();
    if (!self || !self->upperBackView_) return;
    self->bKeyboardShow_ = shown;
    const double y = shown ? offset + 43 : 0;
    ui::View::animate(duration, [weak, y] {
      if (auto s = weak.lock()) {
        gfx::Rect f = s->upperBackView_->frame();
        f.origin.y = y;
        s->upperBackView_->setFrame(f);
      }
    });
  });
  dodEdarInput_->setRecordOperation([](int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); });
  // Dictation silences the room and gives its sound back (1 off, 0 on) while the room may sound.
  dodEdarInput_->setAudioOutput([weak](bool on) {
    auto self = weak.lock();
    if (self && self->pictureAllowed_) self->av().setSpeakVoice(on ? 0 : 1);
  });
  view()->addSubview(dodEdarInput_);
}

void YRKDodEdarViewController::submitChat(DodEdarInputAccessoryView& bar) {
  if (shutuplefttime_ > 0 || shutuplefttime_ == -1) {
    addShutupMessage(shutuplefttime_);
  } else if (messageTools_) {
    auto& user = environment().tools.user ? environment().tools.user() : DLUserManagement::sharedDLUserManagement();
    messageTools_->sendText(bar.textView()->text(), user.displayName(), user.getUserAvatorPath(), levelString_, sendsBarrage());
  }
  bar.textView()->setText("");
  bar.setPlaceholderText(bar.placeholderText());
}

void YRKDodEdarViewController::showInput() {
  if (!userIsJoinedRoom_) return;
  YRKCommonRequestModule::sharedInstance().addOperationItem(kChatOperation);
  if (doLoginIfNeed()) return;
  if (dodEdarInput_) dodEdarInput_->becomeFirst();
}

// ---------------------------------------------------------------------------- chat list

void YRKDodEdarViewController::setupMessageView() {
  bTableviewNeedScroll_ = true;
  newmsgnumber_ = 0;
  // On a first run the list waits for the guide to close.
  bNotShowPopOver_ = introduceWasShown();
  levelString_.clear();
  messageViewArray_.clear();
  messageTagsArray_ = fnd::Value::array();
  const double W = view()->bounds().width();
  msgviewwidth_ = W * 7 / 8;
  ownermsgviewwidth_ = W;
  initMsgTableViewRect(true);
  msgtableview_ = std::make_shared<ui::TableView>(msgtableviewInitRect_, ui::TableViewStyle::Plain);
  msgtableview_->setIdentifier("dodedar-chat-list");
  msgtableview_->setShowsVerticalScrollIndicator(false);
  msgtableview_->setBackgroundColor(gfx::Color::clear());
  msgtableview_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  msgtableview_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<YRKDodEdarViewController>()));
  msgtableview_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<YRKDodEdarViewController>()));
  upperBackView_->addSubview(msgtableview_);
  if (!bNotShowPopOver_) msgtableview_->setHidden(true);
}

void YRKDodEdarViewController::initMsgTableViewRect(bool portrait) {
  const double W = msgviewwidth_;
  if (portrait) {
    const double T = toolView_ ? toolView_->frame().y() : view()->bounds().height();
    msgtableviewInitRect_ = {0, T - 197, W, 188};
    msgtableviewShowOwnerMsgRect_ = {0, T - 147, W, 138};
    msgtableviewShowNewMsgAlertRect_ = {0, T - 197, W, 153};
  } else {
    const double B = toolView_ ? toolView_->frame().maxY() : view()->bounds().height();
    msgtableviewInitRect_ = {0, B - 98, W, 94};
    msgtableviewShowOwnerMsgRect_ = {0, B - 98, W, 94};
    msgtableviewShowNewMsgAlertRect_ = {0, B - 98, W, 60};
  }
}

void YRKDodEdarViewController::rerotateMsgTableView(bool portrait) {
  manualHideOwnerMessage();
  initMsgTableViewRect(portrait);
  removeNewMsgView();
  scrollToBottom();
}

std::string YRKDodEdarViewController::senderName(const std::string& name, const std::string& id) {
  if (!name.empty()) return name;
  return MultiIMTools::checkVisitors(id) ? "游客" : id;
}

void YRKDodEdarViewController::addMessage(const std::string& name, const std::string& userId, const std::string& level,
                                          const std::string& message, gfx::Color titleColor, gfx::Color textColor,
                                          bool isShowLevel, const std::string& briberyUrl) {
  if (name.empty() || !msgtableview_) return;
  auto line = MessageView::initWithMessage(message, userId, name, level, isShowLevel, titleColor, textColor,
                                           msgviewwidth_, briberyUrl);
  line->setDelegate(std::static_pointer_cast<MessageViewDelegate>(sharedAs<YRKDodEdarViewController>()));
  messageViewArray_.push_back(line);
  if (messageViewArray_.size() > kMaxChatLines)
    messageViewArray_.erase(messageViewArray_.begin(), messageViewArray_.end() - kMaxChatLines);
  msgtableview_->reloadData();
  // A list the person is pulling or has flicked is not scrolled away under the finger.
  const bool pulled = msgtableview_->isDragging() || msgtableview_->isDecelerating();
  if (bTableviewNeedScroll_ && !pulled) return scrollToBottom();
  if (bTableviewNeedScroll_) return;
  ++newmsgnumber_;
  if (!newmsgalert_) {
    msgtableview_->setFrame(msgtableviewShowNewMsgAlertRect_);
    const gfx::Rect r = msgtableviewInitRect_;
    newmsgalert_ = std::make_shared<ui::View>(gfx::Rect{r.x(), r.maxY() - ddcd::kPillHeight, r.width(), ddcd::kPillHeight});
    newmsgalert_->setBackgroundColor(gfx::Color::clear());
    upperBackView_->addSubview(newmsgalert_);
  }
  refreshNewMsgView();
}

std::string YRKDodEdarViewController::shutupText(int32_t s) {
  if (s == -1) return "您已被永久禁言";
  if (s >= 3601) return fnd::format("您已被禁言,剩余%d小时", s / 3600);
  if (s >= 61) return fnd::format("您已被禁言,剩余%d分钟", s / 60);
  return fnd::format("您已被禁言,剩余%d秒", s);
}

void YRKDodEdarViewController::addShutupMessage(int32_t seconds) {
  addMessage("管理员", "", "", shutupText(seconds), ddcd::kShutupName, ddcd::kShutupText, false, "");
}

void YRKDodEdarViewController::refreshNewMsgView() {
  if (!newmsgalert_) return;
  for (const auto& sub : newmsgalert_->subviews()) sub->removeFromSuperview();
  auto pill = std::make_shared<ui::Button>(gfx::Rect{7, 0, 100, ddcd::kPillHeight});
  pill->setIdentifier("dodedar-newmsg");
  pill->setBackgroundColor(gfx::Color::white().withAlpha(0.6));
  pill->layer()->setCornerRadius(5);
  pill->setTitle(fnd::format("%d条新消息", newmsgnumber_));
  pill->setTitleColor(gfx::Color::black());
  pill->titleLabel()->setFont(gfx::Font::systemFont(12));
  // The title starts 10 in from the left.
  const double titleWidth = gfx::measureText(fnd::format("%d条新消息", newmsgnumber_), gfx::Font::systemFont(12)).width;
  pill->setTitleEdgeInsets({0, 10, 0, std::max(0.0, 100 - 10 - titleWidth)});
  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  pill->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->footerButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  newmsgalert_->addSubview(pill);
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{85, 12, 12, 5});
  arrow->setImage(LiveArtwork::image("dodedararrow.png"));
  arrow->setUserInteractionEnabled(false);
  newmsgalert_->addSubview(arrow);
}

void YRKDodEdarViewController::scrollToBottom() {
  if (!msgtableview_ || messageViewArray_.empty()) return;
  msgtableview_->scrollToRowAtIndexPath(ui::IndexPath::forRow(int64_t(messageViewArray_.size()) - 1, 0),
                                        ui::TableViewScrollPosition::Bottom, true);
}

void YRKDodEdarViewController::removeNewMsgView() {
  bTableviewNeedScroll_ = true;
  if (!msgtableview_) return;
  msgtableview_->setFrame(msgtableviewInitRect_);
  if (newmsgalert_) newmsgalert_->removeFromSuperview();
  newmsgalert_.reset();
  newmsgnumber_ = 0;
  msgtableview_->reloadData();
}

void YRKDodEdarViewController::footerButtonClick() {
  removeNewMsgView();
  scrollToBottom();
}

int64_t YRKDodEdarViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return int64_t(messageViewArray_.size());
}

// A row's cell holds only its line view. Cells that left the list are taken back (their old line
// put out) rather than made anew: the list's pool of given-back cells would otherwise grow with
// every line that arrives.
ui::TableViewCellPtr YRKDodEdarViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifier(kChatCellIdentifier);
  if (cell) {
    for (const auto& sub : cell->contentView()->subviews()) sub->removeFromSuperview();
  } else {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kChatCellIdentifier);
  }
  cell->setBackgroundColor(gfx::Color::clear());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  if (ip.row >= 0 && size_t(ip.row) < messageViewArray_.size())
    cell->contentView()->addSubview(messageViewArray_[size_t(ip.row)]);
  return cell;
}

std::optional<double> YRKDodEdarViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.row < 0 || size_t(ip.row) >= messageViewArray_.size()) return 0.0;
  return messageViewArray_[size_t(ip.row)]->frame().height();
}

void YRKDodEdarViewController::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
  if (&scrollView == msgtableview_.get()) ddcd::dragStart() = scrollView.contentOffset().y;
  if (&scrollView == contentScrollView_.get() && giftGivingView_ && giftGivingView_->isShowing())
    hideGiftViewWithCompletion(nullptr);
}

void YRKDodEdarViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  // The guide's swipe to the right is taken by the content layer's pan: it clears the screen,
  // and the guide with it.
  if (&scrollView == contentScrollView_.get() && introduceView_) return removeIntroduce();
  if (&scrollView != msgtableview_.get()) return;
  if (scrollView.contentOffset().y <= ddcd::dragStart() && bTableviewNeedScroll_) bTableviewNeedScroll_ = false;
}

void YRKDodEdarViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (&scrollView != msgtableview_.get()) return;
  const double visible = scrollView.frame().height();
  if (visible >= scrollView.contentSize().height - scrollView.contentOffset().y && !bTableviewNeedScroll_)
    removeNewMsgView();
}

void YRKDodEdarViewController::messageViewButtonClick(MessageView& line) {
  if (line.userId().empty()) return;
  environment().openInBrowser(YRKConfiguredServer("StockFriendsShareServer") + "/friend/grzyun?un=" +
                              fnd::percentEncodeKeeping(line.userId(), "-._~"));
}

// -------------------------------------------------------------------------- notice banner

void YRKDodEdarViewController::queueNotice(const std::string& message, const std::string& time, int32_t type,
                                           int32_t duration) {
  OwnerMessageView::addOwnerMessage(fnd::Value::dictionary(
      {{"message", message}, {"publishtime", time}, {"type", int64_t(type)}, {"duration", int64_t(duration)}}));
}

void YRKDodEdarViewController::showNextNotice() {
  if (ownermsgview_ || !bNotShowPopOver_ || !bTableviewNeedScroll_) return;
  const fnd::Value notice = OwnerMessageView::getDataArrayItem();
  if (!notice.isDictionary()) return;
  later(0, [notice](YRKDodEdarViewController& self) { self.ShowOwnerMessage(notice); });
}

void YRKDodEdarViewController::ShowOwnerMessage(const fnd::Value& notice) {
  if (ownermsgview_ || !upperBackView_) return;
  const std::string message = notice.stringFor("message"), time = notice.stringFor("publishtime");
  const int32_t type = int32_t(notice["type"].intValue());
  const int32_t duration = int32_t(notice["duration"].intValue());
  const bool compact = type == OwnerMessageView::kBarrageType;
  const double h = compact ? 58 : msgtableviewInitRect_.height() + 17;
  const double y0 = toolView_->frame().y() - msgtableviewInitRect_.height() - 25;
  const double width = ownermsgviewwidth_ - 10;
  auto token = std::make_shared<bool>(true);
  noticeHide_ = token;
  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  auto banner = OwnerMessageView::initWithFrame(
      {5, y0 - h / 2, width, h}, message, roomInfo_ ? roomInfo_->ownerimg() : std::string(),
      [weak, notice, token](const std::string&) {
        auto self = weak.lock();
        if (!self || self->noticeHide_ != token) return;
        self->noticeHide_.reset();
        fnd::DispatchQueue::mainQueue().async([weak, notice] {
          if (auto s = weak.lock()) s->HideOwnerMessage(notice);
        });
      },
      compact ? 0.5 : 0.8, type, time);
  banner->setIdentifier("dodedar-notice");
  banner->setAlpha(0);
  ownermsgview_ = banner;
  upperBackView_->addSubview(banner);
  ui::View::animate(ddcd::kNoticeFade, 0, ui::ViewAnimationOptions::AllowUserInteraction,
                    [weak, banner, y0, compact] {
                      auto self = weak.lock();
                      if (!self) return;
                      banner->setAlpha(1);
                      gfx::Rect f = banner->frame();
                      f.origin.y = y0;
                      banner->setFrame(f);
                      if (compact) self->msgtableview_->setFrame(self->msgtableviewShowOwnerMsgRect_);
                    },
                    [weak, compact](bool) {
                      if (auto self = weak.lock())
                        if (compact) self->scrollToBottom();
                    });
  std::weak_ptr<bool> armed = token;
  later(duration, [armed, notice](YRKDodEdarViewController& self) {
    auto t = armed.lock();
    if (!t || self.noticeHide_ != t) return;
    self.noticeHide_.reset();
    self.HideOwnerMessage(notice);
  });
}

void YRKDodEdarViewController::HideOwnerMessage(const fnd::Value& notice) {
  if (!ownermsgview_) return;
  auto banner = ownermsgview_;
  const bool compact = int32_t(notice["type"].intValue()) == OwnerMessageView::kBarrageType;
  const double h = compact ? 58 : 207;
  const double y1 = msgtableviewInitRect_.y() - 15;
  const double width = ownermsgviewwidth_ - 10;
  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  ui::View::animate(ddcd::kNoticeFade,
                    [weak, banner, h, y1, width, compact] {
                      auto self = weak.lock();
                      if (!self) return;
                      banner->setAlpha(0);
                      banner->setFrame({5, y1 - h / 2, width, h});
                      if (compact) self->msgtableview_->setFrame(self->msgtableviewInitRect_);
                    },
                    [weak, banner, compact](bool) {
                      banner->removeFromSuperview();
                      auto self = weak.lock();
                      if (!self || self->ownermsgview_ != banner) return;
                      self->ownermsgview_.reset();
                      if (compact) self->scrollToBottom();
                    });
}

void YRKDodEdarViewController::manualHideOwnerMessage() {
  if (!ownermsgview_) return;
  noticeHide_.reset();
  if (ownermsgview_->type() == OwnerMessageView::kBarrageType && msgtableview_) {
    msgtableview_->setFrame(msgtableviewInitRect_);
    scrollToBottom();
  }
  ownermsgview_->removeFromSuperview();
  ownermsgview_.reset();
}

// ------------------------------------------------------------------------- chat callbacks

void YRKDodEdarViewController::setupChatCallbacks() {
  auto& cb = messageTools_->callbacks();
  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  auto chat = [weak](gfx::Color textColor, bool barrageAsNotice) {
    return [weak, textColor, barrageAsNotice](const std::shared_ptr<IMTextMessage>& line) {
      auto self = weak.lock();
      if (!self) return;
      if (barrageAsNotice && line->isbarrage()) {
        // A barrage text flies on the board too, not only in the banner queue.
        self->sendBarrage(senderName(line->fromname(), line->fromid()), line->message(), line->fromimg());
        return self->queueNotice(line->message(), "", OwnerMessageView::kBarrageType, 10);
      }
      self->addMessage(senderName(line->fromname(), line->fromid()), line->fromid(), line->fromlevel(), line->message(),
                       ddcd::kGold, textColor, ddcd::showsLevel(line->fromlevel()), "");
    };
  };
  cb.virudTextCB = chat(gfx::Color::white(), true);
  cb.c2cTextCB = chat(ddcd::kLavender, true);
  cb.sendTextFailCB = [weak](const std::string& text) {
    if (auto self = weak.lock()) self->addMessage("管理员", "", "", text, ddcd::kLavender, ddcd::kLavender, false, "");
  };
  cb.sendMsgCB = [weak](const std::shared_ptr<IMSendMsgRspMessage>& push) {
    auto self = weak.lock();
    if (!self || push->messagetype() != "2") return;
    self->addMessage("系统消息", "", "", push->message(), ddcd::kLavender, ddcd::kLavender, false, "");
  };
  cb.ownerPublishPushCB = [weak](const std::shared_ptr<IMOwnerPublishPushRspMessage>& push) {
    if (auto self = weak.lock())
      self->queueNotice(push->publishcontent(), push->publishtime(), int32_t(std::strtol(push->publishtype().c_str(), nullptr, 10)),
                        push->publishduration());
  };
}

}  // namespace yrk
