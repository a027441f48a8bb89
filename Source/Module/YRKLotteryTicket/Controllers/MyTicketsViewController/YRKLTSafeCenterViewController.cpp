/*
 * Shows how well a lottery account is protected and lets the user complete the missing parts:
 * withdrawal password, real name, mobile, plus login password and nickname. The centre page holds
 * three flags, and each flag decides whether its tab shows an entry panel or a finished one. The
 * flags are refreshed from an account request on each appearance, whose reply runs through
 * takeAccount. Pages pushed from here report back in two ways: the withdrawal-password forms post
 * a notification, while the login-password and nickname pages call the account delegate. Replies
 * are moved to the main queue before they touch views, and callbacks hold the page weakly.
 */
#include "YRKLTSafeCenterViewController.h"

#include <algorithm>
#include <cctype>

#include "CustomSegmentControl.h"
#include "DLUserManagement.h"
#include "MD5Encoding.h"
#include "Foundation/Text.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "MRDCommonInterface2972Subtype.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKAccountDataModule.h"
#include "YRKAppContext.h"
#include "YRKLTAccountChecks.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTLoginPages.h"
#include "YRKLTRequestData.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSafeCenterViewController_detail {

namespace Look = YRKLTAccountFormLook;

// Gives callbacks a weak handle, so a pending request or a button closure does not keep a closed
// page alive. The word "template" is required because the type of page depends on the template
// parameter; without it the "<" would parse as less-than.
template <class Page>
std::weak_ptr<Page> weakOf(Page& page) {
  return page.template sharedAs<Page>();
}

void toast(const std::string& text) { ui::ToastCenter::shared().show(text); }

void postRefresh() { fnd::NotificationCenter::defaultCenter().post(kObserveRefreshRecords); }

// Queues the work even when the caller is already on the main queue, so it runs after the caller
// has returned. State the work needs must therefore be captured by value, as the reply handlers
// below do.
void onMain(std::function<void()> run) { fnd::DispatchQueue::mainQueue().async(std::move(run)); }

}  // namespace YRKLTSafeCenterViewController_detail

namespace LTSC = YRKLTSafeCenterViewController_detail;
namespace Look = YRKLTAccountFormLook;

// ---- the security centre ----

YRKLTSafeCenterViewController::~YRKLTSafeCenterViewController() {
  // Pairs with the addObserver in initExtendedData.
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
}

void YRKLTSafeCenterViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("安全中心");
  std::weak_ptr<YRKLTSafeCenterViewController> weak = LTSC::weakOf(*this);
  // The withdrawal-password forms post this when the server accepts a password. The first tab then
  // changes at once, without waiting for the next account reply. If it arrives before the view is
  // loaded, the setter just stores the flag.
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kFinishedSetDrawPwd, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         if (auto self = weak.lock()) self->setIsSetDrawPassword(true);
                                                       });
}

// Stacks three bands below the top of the visible area: the nickname header from 7 to 68, the
// segment bar from 71 to 106.5, and the pager from 106.5 down. These offsets are fixed numbers, so
// a change in one band's height must be carried into the bands after it.
void YRKLTSafeCenterViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(Look::kPageBackground);
  std::weak_ptr<YRKLTSafeCenterViewController> weak = LTSC::weakOf(*this);

  auto header = std::make_shared<ui::Button>(gfx::Rect{5.5, area.y() + 7, w - 11, 61});
  header->setBackgroundColor(Look::kPanelBackground);
  header->layer()->setCornerRadius(4);
  header->setIdentifier("safecenter-header");
  header->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->goChangeNickName();
  }, ui::ControlEvents::TouchUpInside);
  userNameLabel_ = Look::caption({9.5, 2.5, 244, 23}, "", 14, gfx::Color::black());
  header->addSubview(userNameLabel_);
  header->addSubview(Look::caption({w - 40, 20, 20, 20}, ">", 14, gfx::Color::fromRGB(150, 150, 150)));
  levelView_ = std::make_shared<YRKLTSecurityLevelView>(gfx::Rect{9.5, 28.5, 250, 31});
  header->addSubview(levelView_);
  view()->addSubview(header);

  const gfx::Color brown = gfx::Color::fromRGB(170, 90, 40);
  segmentView_ = CustomSegmentControl::initWithFrame({5.5, area.y() + 71, w - 11, 35.5}, {"提款密码", "实名认证", "手机认证"},
                                                     brown, {brown, gfx::Color::fromRGB(220, 110, 40)},
                                                     {gfx::Color::white(), gfx::Color::white()}, 14, gfx::Image(),
                                                     gfx::Image(), std::nullopt);
  // Tapping a segment scrolls the pager; the opposite direction, a swipe that moves the segment,
  // is handled in scrollViewDidEndDecelerating. Both rely on segment and page having the same
  // order.
  segmentView_->addTargetAction([weak](CustomSegmentControl& s) {
    if (auto self = weak.lock()) self->setScrollViewPage(s.selectedSegmentIndex());
  });
  view()->addSubview(segmentView_);

  // The pager takes the remaining height less a margin of 5, but at least 260. With area.y() 64
  // and maxY() 568 that is 568 - 170.5 - 5 = 392.5; with maxY() 400 the remainder is 224.5, so 260
  // is used and the pager reaches past the visible bottom.
  const double pageW = w - 11, pageH = std::max(260.0, area.maxY() - (area.y() + 106.5) - 5);
  pager_ = std::make_shared<ui::ScrollView>(gfx::Rect{5.5, area.y() + 106.5, pageW, pageH});
  pager_->setPagingEnabled(true);
  pager_->setBounces(false);
  pager_->setShowsHorizontalScrollIndicator(false);
  pager_->setShowsVerticalScrollIndicator(false);
  // The width must match the three pages placed in the loop below. For a 320-wide area a page is
  // 309 wide, the pages start at 0, 309 and 618, and the content is 927.
  pager_->setContentSize({pageW * 3, pageH});
  pager_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(LTSC::weakOf(*this).lock()));
  for (int i = 0; i < 3; ++i) {
    pages_[i] = std::make_shared<ui::View>(gfx::Rect{pageW * i, 0, pageW, pageH});
    pages_[i]->setBackgroundColor(Look::kPanelBackground);
    pager_->addSubview(pages_[i]);
  }
  view()->addSubview(pager_);
  auto loginPassword = YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleTag(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->goSetLoginPassword();
      },
      "登录密码", 99997);
  // Four characters: wider than the bar's usual two-character button.
  if (auto button = std::dynamic_pointer_cast<ui::Button>(loginPassword->customView())) {
    gfx::Rect f = button->frame();
    f.size.width = 72;
    button->setFrame(f);
    button->titleLabel()->setFont(gfx::Font::systemFont(14));
  }
  navigationItem().setRightBarButtonItem(loginPassword);
  // Passing each flag back to its own setter builds the first panels. The setters skip the panel
  // while pages_ is empty, so these calls must follow the loop that creates the pages; flags set
  // before loading become visible here.
  setIsSetDrawPassword(isSetDrawPassword_);
  setIsFinishedRealNameAuthen(isFinishedRealNameAuthen_);
  setIsFinishedPhoneAuthen(isFinishedPhoneAuthen_);
}

// Asks again on each appearance, so a return from a pushed page picks up what changed there.
void YRKLTSafeCenterViewController::viewWillAppear(bool animated) {
  YRKLTAccountBaseViewController::viewWillAppear(animated);
  doReq207100();
}

void YRKLTSafeCenterViewController::refreshData(const fnd::Value& userInfo) {
  YRKLTAccountBaseViewController::refreshData(userInfo);
  doReq207100();
}

// Replaces whatever the tab holds, leaving the new panel as its one subview; panel() depends on
// that when it takes the front subview. Before the view is loaded there is no page, and the panel
// is returned without being attached.
std::shared_ptr<ui::View> YRKLTSafeCenterViewController::tabPage(int tab, std::shared_ptr<ui::View> panel) {
  auto& page = pages_[tab];
  if (!page) return panel;
  for (const auto& sub : page->subviews()) sub->removeFromSuperview();
  page->addSubview(panel);
  return panel;
}

// Returns null for a tab outside 0 to 2, before loading, or while the tab is empty, so callers
// must check the result.
std::shared_ptr<ui::View> YRKLTSafeCenterViewController::panel(int tab) const {
  if (tab < 0 || tab > 2 || !pages_[tab] || pages_[tab]->subviews().empty()) return nullptr;
  return pages_[tab]->subviews().front();
}

// Stores the flag first, so a call before loading still counts, then rebuilds the panel from
// scratch. The panel is held by this page's view tree; a strong capture in its closure would form
// a cycle, hence the weak one.
void YRKLTSafeCenterViewController::setIsSetDrawPassword(bool on) {
  isSetDrawPassword_ = on;
  if (!pages_[0]) return;
  const gfx::Rect frame = pages_[0]->bounds();
  std::weak_ptr<YRKLTSafeCenterViewController> weak = LTSC::weakOf(*this);
  if (on) {
    tabPage(0, std::make_shared<YRKLTFinishedSetWithdrawalView>(frame, [weak](int row) {
      auto self = weak.lock();
      if (!self || !self->navigationController()) return;
      // Row 0 opens the change-password form; any other row calls the configured service
      // telephone.
      if (row == 0)
        self->navigationController()->pushViewController(CMViewController::create<YRKLTChangePassWordViewController>(), true);
      else
        self->CallPhone(YRKConfiguredServer("LotteryServiceTelephone"));
    }));
  } else {
    tabPage(0, std::make_shared<YRKLTSettingDrawPasswordView>(frame, [weak] {
      auto self = weak.lock();
      if (self && self->navigationController())
        self->navigationController()->pushViewController(
            CMViewController::create<YRKLTSetWithdrawalPassWordViewController>(), true);
    }));
  }
}

// The finished panel copies name and ID number from userInfo_, so userInfo_ must be set before
// this is called with true; otherwise the panel shows empty texts. Each call with false builds a
// fresh form, and text typed into the previous one is not carried over.
void YRKLTSafeCenterViewController::setIsFinishedRealNameAuthen(bool on) {
  isFinishedRealNameAuthen_ = on;
  if (!pages_[1]) return;
  const gfx::Rect frame = pages_[1]->bounds();
  // Cleared before the choice, so the member is non-null just while the entry form is the one on
  // show.
  realNameAuthView_.reset();
  if (on) {
    tabPage(1, std::make_shared<YRKLTFinishedRealNameAuthView>(frame, userInfo_ ? userInfo_->actualName : "",
                                                               userInfo_ ? userInfo_->idCardNo : ""));
    return;
  }
  realNameAuthView_ = std::make_shared<YRKLTRealNameAuthenView>(frame);
  realNameAuthView_->setDelegate(std::static_pointer_cast<YRKLTRealNameAuthenViewDelegate>(LTSC::weakOf(*this).lock()));
  tabPage(1, realNameAuthView_);
}

// Works like the real-name setter. phoneAuthView_ being null while the finished panel shows
// matters to getSecurityCode, whose late reply tests it before starting a countdown.
void YRKLTSafeCenterViewController::setIsFinishedPhoneAuthen(bool on) {
  isFinishedPhoneAuthen_ = on;
  if (!pages_[2]) return;
  const gfx::Rect frame = pages_[2]->bounds();
  phoneAuthView_.reset();
  if (on) {
    tabPage(2, std::make_shared<YRKLTFinishedPhoneAuthView>(frame, userInfo_ ? userInfo_->mobleNumber : ""));
    return;
  }
  phoneAuthView_ = std::make_shared<YRKLTPhoneAuthView>(frame, "请输入手机号码", "请输入验证码");
  phoneAuthView_->setBackgroundColor(Look::kPanelBackground);
  phoneAuthView_->setDelegate(std::static_pointer_cast<YRKLTPhoneAuthViewDelegate>(LTSC::weakOf(*this).lock()));
  tabPage(2, phoneAuthView_);
}

// Expects a page from 0 to 2, as the segment bar supplies. With a pager 309 wide, page 2 gives
// offset 618.
void YRKLTSafeCenterViewController::setScrollViewPage(int64_t page) {
  if (!pager_) return;
  pager_->setContentOffset({pager_->bounds().width() * static_cast<double>(page), 0}, true);
}

// Paging stops the pager on a page boundary, so the division gives the page: 618 / 309 = 2. The
// cast drops any fraction rather than rounding. The width test avoids dividing by zero before
// layout.
void YRKLTSafeCenterViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  const double width = scrollView.bounds().width();
  if (width <= 0 || !segmentView_) return;
  segmentView_->setSelectedSegmentIndex(static_cast<int64_t>(scrollView.contentOffset().x / width), true);
}

// The flag is raised before sending so that even a very quick reply finds it set. One raised flag
// admits one reply: if two requests overlap, the first reply clears it and the second is dropped.
void YRKLTSafeCenterViewController::doReq207100() {
  UIViewController_HUD::showHudWithAnimation(*this, true);
  isValidRequest100_ = true;
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false),
                            YRKLTAccountRequests::balanceData(DLUserManagement::sharedPointer()->userId()),
                            fnd::Value::dictionary({{"kind", "100"}}));
}

// Uses its own flag, so a real-name reply and an account reply can be outstanding together without
// consuming each other's.
void YRKLTSafeCenterViewController::doReq207136WithName(const std::string& name, const std::string& idCard) {
  UIViewController_HUD::showHudWithAnimation(*this, true);
  isValidRequest136_ = true;
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false),
                            YRKLTAccountRequests::realNameData(DLUserManagement::sharedPointer()->userId(), idCard, name),
                            fnd::Value::dictionary({{"kind", "136"}}));
}

void YRKLTSafeCenterViewController::submitWithRealName(const std::string& name, const std::string& idNumber) {
  doReq207136WithName(name, idNumber);
}

// Sorts replies by their dynamic type, then accepts one only if its request flag is still raised.
// Replies of other types fall through without touching the flags or the progress display.
void YRKLTSafeCenterViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<YRKLTSafeCenterViewController> weak = LTSC::weakOf(*this);
  if (auto realName = std::dynamic_pointer_cast<YRKLTInterface207SubType136>(reply)) {
    // Reads and clears the flag in one step, so a duplicate reply or one arriving after a reported
    // failure stops here.
    if (!isValidRequest136_.exchange(false)) return;
    LTSC::onMain([weak, realName] {
      auto self = weak.lock();
      if (!self) return;
      UIViewController_HUD::hideHudWithAnimation(*self, false);
      if (YRKLTRequestData::errorCode(*realName) != 0) {
        LTSC::toast(realName->errmsg());
        return;
      }
      // The finished panel is not switched on locally: the account is asked again, and its reply
      // decides whether the ID card counts as bound.
      self->doReq207100();
      LTSC::postRefresh();
    });
    return;
  }
  auto account = std::dynamic_pointer_cast<YRKLTInterface207SubType100>(reply);
  // A reply that casts to the 100 type is still turned away when it is also a 101 or 112. This
  // test stands before the flag is taken, so such a reply does not use up the pending account
  // request.
  if (!account || std::dynamic_pointer_cast<YRKLTInterface207SubType101>(reply) ||
      std::dynamic_pointer_cast<YRKLTInterface207SubType112>(reply))
    return;
  if (!isValidRequest100_.exchange(false)) return;
  LTSC::onMain([weak, account] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, false);
    // On an error, or a reply without account details, the previous userInfo_ and panels stay as
    // they are and no message appears.
    if (YRKLTRequestData::errorCode(*account) != 0 || !account->accountInfo) return;
    self->takeAccount(account->accountInfo);
  });
}

// Expects a non-null info, which the caller has checked, and changes that object in place. The
// mobile number and its bound state come from the logged-in user's record and overwrite what the
// reply carried. userInfo_ is filled before the three setters run because the finished panels read
// their texts from it.
void YRKLTSafeCenterViewController::takeAccount(const std::shared_ptr<YRKLTAccountInfo>& info) {
  userInfo_ = info;
  const auto user = DLUserManagement::sharedPointer();
  const std::string mobile = user->userMobile();
  userInfo_->isMbBound = !mobile.empty();
  userInfo_->mobleNumber = mobile;
  if (userNameLabel_) userNameLabel_->setText(user->displayName());
  if (levelView_) {
    levelView_->setSafeInfo(*userInfo_);
    levelView_->safeLevelLabel()->setHidden(true);
  }
  setIsFinishedRealNameAuthen(userInfo_->isIDCardBound);
  setIsFinishedPhoneAuthen(userInfo_->isMbBound);
  setIsSetDrawPassword(userInfo_->isDrawPwdBound);
}

// Does not look at which request failed: both flags are lowered, so a reply still on its way for
// either one is ignored. The display is hidden through the main queue.
void YRKLTSafeCenterViewController::protectedRequestFailed(const fnd::Value&, const fnd::Value&, const fnd::Value&) {
  isValidRequest100_ = false;
  isValidRequest136_ = false;
  std::weak_ptr<YRKLTSafeCenterViewController> weak = LTSC::weakOf(*this);
  LTSC::onMain([weak] {
    if (auto self = weak.lock()) UIViewController_HUD::hideHudWithAnimation(*self, false);
  });
}

// Requests a text-message code for the number. The error argument is not read; a reply that is
// missing or of another type becomes status -1, which the uint8_t cast keeps distinct from real
// statuses 0 to 255. Anything but 0 is reported as not sent.
void YRKLTSafeCenterViewController::getSecurityCode(const std::string& number) {
  std::weak_ptr<YRKLTSafeCenterViewController> weak = LTSC::weakOf(*this);
  YRKAccountDataModule::sharedInstance().doGetSMSVaildCodeWithClientType(
      0, number, [weak](const fnd::Value& reply, const DLErrorPtr&) {
        auto sms = reply.objectAs<MRDCommonInterface2972Subtype111>();
        const int status = sms ? static_cast<uint8_t>(sms->status()) : -1;
        LTSC::onMain([weak, status] {
          auto self = weak.lock();
          if (!self) return;
          if (status != 0) {
            LTSC::toast("验证码发送失败，请再试一次！");
            return;
          }
          LTSC::toast("验证码发送成功！");
          // The form may have been replaced by the finished panel while the request ran. Stopping
          // the timer before starting it makes a second send begin a new countdown instead of
          // adding to a running one.
          if (auto form = self->phoneAuthView_) {
            form->stopCountTimer();
            form->startTimer();
          }
        });
      });
}

// Keeps a copy of number and code, because bindPhone may need the same pair again after the user
// confirms moving the number. The first attempt is never forced.
void YRKLTSafeCenterViewController::submit(const fnd::Value& phoneAndCode) {
  phoneNumberDict_ = phoneAndCode.copy();
  bindPhone(false);
}

// Sends the stored number and code, with force telling the server whether to take the number from
// another account. A missing reply gives status -1 and ends in the default message.
void YRKLTSafeCenterViewController::bindPhone(bool force) {
  const auto user = DLUserManagement::sharedPointer();
  const std::string number = phoneNumberDict_["PhoneNumber"].str();
  std::weak_ptr<YRKLTSafeCenterViewController> weak = LTSC::weakOf(*this);
  UIViewController_HUD::showHudWithAnimation(*this, true);
  YRKAccountDataModule::sharedInstance().doBindMobilePhoneWithUserName(
      user->userName(), passwordDigest(user->userPwd()), number, phoneNumberDict_["SecurityCode"].str(), force,
      [weak, number](const fnd::Value& reply, const DLErrorPtr&) {
        auto bind = reply.objectAs<MRDCommonInterface2972Subtype129>();
        const int status = bind ? bind->status() : -1;
        const std::string other = bind ? bind->userName() : "";
        // The number is captured by value, so what gets saved on success is the number that was
        // sent, even if phoneNumberDict_ has since been replaced.
        LTSC::onMain([weak, status, number, other] {
          auto self = weak.lock();
          if (!self) return;
          UIViewController_HUD::hideHudWithAnimation(*self, false);
          switch (status) {
            case 0:
              // Saved before the account is asked again, since takeAccount reads the mobile from
              // the user record and not from the reply.
              DLUserManagement::sharedPointer()->saveUserInfo(fnd::Value::dictionary({{"uik_mobile", number}}));
              self->doReq207100();
              LTSC::postRefresh();
              break;
            case 1: LTSC::toast("用户名密码错误"); break;
            case 2: LTSC::toast("验证码错误"); break;
            // The number belongs to another account, named in the alert. Index 0 is "取消" and does
            // nothing; index 1 is "继续" and repeats the request with force set to true, using the
            // stored pair.
            case 3:
              showLotteryAlert("注意", fnd::format("该手机号已经绑定%@帐号，继续操作将解除原绑定关系，是否继续?", other), "取消",
                               "继续", [weak](int64_t index) {
                                 if (auto page = weak.lock(); page && index == 1) page->bindPhone(true);
                               });
              break;
            default: LTSC::toast("其他原因错误"); break;
          }
        });
      });
}

// Receives result codes from pages that were given this one as account delegate. Codes outside the
// four tested here are ignored.
void YRKLTSafeCenterViewController::handAccountResultDelegate(int code) {
  // The login password set (after its phone step) or left: back here.
  if (code == YRKLTAccountResult::kPasswordSet || code == YRKLTAccountResult::kSetPasswordLeft) {
    // Pops to this page rather than by one level, since the login-password flow can have put
    // further pages on top.
    if (navigationController()) navigationController()->popToViewController(sharedAs<ui::ViewController>(), true);
    return;
  }
  if (code != YRKLTAccountResult::kNickNameSaved && code != YRKLTAccountResult::kNickNameAbandoned) return;
  // After a save the nickname page stays open and relies on this pop. After its back button it has
  // already popped itself, so this just confirms the target. Both outcomes post the refresh.
  if (navigationController()) navigationController()->popToViewController(sharedAs<ui::ViewController>(), true);
  LTSC::postRefresh();
}

// The delegate is set before the push, so that the page can report its result to
// handAccountResultDelegate from the moment it appears.
void YRKLTSafeCenterViewController::goSetLoginPassword() {
  auto page = CMViewController::create<YRKLTSetPassWordViewController>();
  page->setAccountDelegate(LTSC::weakOf(*this).lock());
  if (navigationController()) navigationController()->pushViewController(page, true);
}

void YRKLTSafeCenterViewController::goChangeNickName() {
  auto page = CMViewController::create<YRKLTChangeNickNameViewController>();
  page->setAccountDelegate(LTSC::weakOf(*this).lock());
  if (navigationController()) navigationController()->pushViewController(page, true);
}

// ---- the withdrawal-password forms ----

namespace YRKLTSafeCenterViewController_detail {
// Whether a typed text is the logged-in user's login password, compared as digests: the stored
// password may be kept plain or as its digest.
bool isLoginPassword(const std::string& typed) {
  const auto user = DLUserManagement::sharedPointer();
  const auto stored = user->userPwdWithMD5();
  // Without a stored digest, or with nothing typed, no match is possible.
  if (!stored || typed.empty()) return false;
  const std::string digest = MD5Encoding::md5EncodingToString(typed);
  std::string kept = user->userPwd();
  // Covers the case where the kept text is itself a digest: lowercasing lets one stored as "AB12"
  // match "ab12". The unsigned char parameter matters, because std::tolower is undefined for
  // negative char values.
  std::transform(kept.begin(), kept.end(), kept.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return digest == *stored || digest == kept;
}
}  // namespace YRKLTSafeCenterViewController_detail

// Builds the card shared by both withdrawal-password forms. The subclass supplies the texts
// through form() and the checks through buttonAction(); an empty caption or hint adds no label,
// but the fields keep their positions.
void YRKLTDrawPasswordFormViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(Look::kPageBackground);
  const Form f = form();
  auto card = std::make_shared<ui::View>(gfx::Rect{5, area.y() + 5, w - 10, 356});
  card->setBackgroundColor(Look::kPanelBackground);
  card->layer()->setCornerRadius(4);
  const double fw = std::min(257.5, w - 60);
  const double captionY[] = {12, 81, 140}, fieldY[] = {32, 103, 159};
  const char* ids[] = {"drawpwd-0", "drawpwd-1", "drawpwd-2"};
  for (int i = 0; i < 3; ++i) {
    if (f.captions[i][0] != '\0') card->addSubview(Look::caption({25, captionY[i] + (i == 2 ? 0 : 0), 240, 18}, f.captions[i], 14));
    // The third field is shifted down by 8, so it spans 167 to 202 and ends just above the hint at
    // 205.
    fields_[i] = Look::field({25, fieldY[i] + (i == 2 ? 8 : 0), fw, 35}, f.placeholders[i], true);
    fields_[i]->setIdentifier(ids[i]);
    card->addSubview(fields_[i]);
  }
  if (f.hint[0] != '\0') card->addSubview(Look::caption({25, 205, fw, 18}, f.hint, 14));
  std::weak_ptr<YRKLTDrawPasswordFormViewController> weak = LTSC::weakOf(*this);
  submit_ = Look::button({26, 312, std::min(258.5, w - 62), 30}, "提 交", [weak] {
    if (auto self = weak.lock()) self->buttonAction();
  });
  card->addSubview(submit_);
  view()->addSubview(card);
}

void YRKLTDrawPasswordFormViewController::protectedRequestFailed(const fnd::Value&, const fnd::Value&,
                                                                 const fnd::Value&) {
  std::weak_ptr<YRKLTDrawPasswordFormViewController> weak = LTSC::weakOf(*this);
  LTSC::onMain([weak] {
    if (auto self = weak.lock()) UIViewController_HUD::hideHudWithAnimation(*self, false);
  });
}

// A non-null problem is shown and nothing is sent. Otherwise the request data is built, which is
// why data is a function: it runs after the checks have passed. A true result means the request
// was handed over, not that the server accepted it; that comes through answer().
bool YRKLTDrawPasswordFormViewController::send(const char* problem, const std::function<fnd::Value()>& data) {
  if (problem) {
    LTSC::toast(problem);
    return false;
  }
  for (const auto& f : fields_) f->resignFirstResponder();
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
  // Built once and used for both the body and its "kind", so the kind always matches the "type" in
  // the data sent.
  const fnd::Value d = data();
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false), d,
                            fnd::Value::dictionary({{"kind", d["type"].stringValue()}}));
  return true;
}

// Handles a reply of type T and ignores any other, leaving the progress display alone. success
// runs on the main queue, after the display is hidden, and just when the page still exists and the
// error text is exactly "0"; otherwise the server's message is shown.
template <class T>
void YRKLTDrawPasswordFormViewController::answer(const std::shared_ptr<YRKLTSubInterfaceBase>& reply,
                                                 std::function<void()> success) {
  auto r = std::dynamic_pointer_cast<T>(reply);
  if (!r) return;
  std::weak_ptr<YRKLTDrawPasswordFormViewController> weak = LTSC::weakOf(*this);
  LTSC::onMain([weak, r, success = std::move(success)] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, false);
    if (r->error() == "0") success();
    else LTSC::toast(r->errmsg());
  });
}

void YRKLTSetWithdrawalPassWordViewController::initExtendedData() {
  YRKLTDrawPasswordFormViewController::initExtendedData();
  setTitle("设置提款密码");
}

YRKLTDrawPasswordFormViewController::Form YRKLTSetWithdrawalPassWordViewController::form() const {
  return {{"首次设置，需要验证您的登录密码", "", ""},
          {" 请输入云澄登录密码", " 请输入提款密码", " 请再次输入提款密码"},
          "密码由6-20位字母、数字或符号组成"};
}

// The first failing check decides the message, so the order matters: "abc" and "abd" are reported
// as different, not as too short. The login password is compared last, against the locally stored
// one, before anything is sent.
void YRKLTSetWithdrawalPassWordViewController::buttonAction() {
  const std::string login = field(0)->text(), pwd = field(1)->text(), again = field(2)->text();
  const char* problem = login.empty()                                ? "登录密码不能为空"
                        : pwd.empty() || again.empty()               ? "提款密码不能为空"
                        : pwd != again                               ? "提款密码不一致，请重新输入"
                        : !YRKLTAccountChecks::passwordLengthOk(pwd) ? "密码由6-20为英文字母、数字或符号组成"
                        : !LTSC::isLoginPassword(login)              ? "登录密码不正确，请重新输入"
                                                                     : nullptr;
  // Capturing by reference works because send() calls the function before it returns. On a problem
  // the method leaves early, keeping the typed login password for correction.
  if (!send(problem, [&] {
        return YRKLTAccountRequests::setDrawPasswordData(DLUserManagement::sharedPointer()->userId(), login, pwd);
      }))
    return;
  // The login password was needed once: it does not stay in the field.
  field(0)->setText("");
}

void YRKLTSetWithdrawalPassWordViewController::matchingSubInterResponseData(
    const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<YRKLTSetWithdrawalPassWordViewController> weak = LTSC::weakOf(*this);
  // The first post switches the centre's tab to the finished panel, the second announces the
  // refresh, and then the form closes.
  answer<YRKLTInterface207SubType125>(reply, [weak] {
    fnd::NotificationCenter::defaultCenter().post(kFinishedSetDrawPwd);
    LTSC::postRefresh();
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
}

void YRKLTChangePassWordViewController::initExtendedData() {
  YRKLTDrawPasswordFormViewController::initExtendedData();
  setTitle("修改密码");
}

YRKLTDrawPasswordFormViewController::Form YRKLTChangePassWordViewController::form() const {
  return {{"请输入当前密码:", "请输入新密码:", "请再次输入新密码:"}, {"", "", ""}, ""};
}

// Here the length is checked before the match, so "abc" and "abd" give the length message, unlike
// the first-time form. The current password is tested just for being empty; whether it is right is
// left to the server, whose message answer() shows.
void YRKLTChangePassWordViewController::buttonAction() {
  const std::string current = field(0)->text(), pwd = field(1)->text(), again = field(2)->text();
  const char* problem = current.empty()                              ? "当前密码不能为空"
                        : pwd.empty() || again.empty()               ? "新密码不能为空"
                        : !YRKLTAccountChecks::passwordLengthOk(pwd) ? "密码由6-20为英文字母、数字或符号组成"
                        : pwd != again                               ? "新密码不一致，请重新输入"
                                                                     : nullptr;
  send(problem, [&] {
    return YRKLTAccountRequests::changeDrawPasswordData(DLUserManagement::sharedPointer()->userId(), current, pwd);
  });
}

void YRKLTChangePassWordViewController::matchingSubInterResponseData(
    const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<YRKLTChangePassWordViewController> weak = LTSC::weakOf(*this);
  // Posts the same notification as the first-time form, so the centre rebuilds its finished panel;
  // no refresh notification is posted here.
  answer<YRKLTInterface207SubType126>(reply, [weak] {
    fnd::NotificationCenter::defaultCenter().post(kFinishedSetDrawPwd);
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
}

// ---- the nickname ----

void YRKLTChangeNickNameViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("修改昵称");
}

void YRKLTChangeNickNameViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(gfx::Color::white());
  field_ = Look::field({20, area.y() + 10, w - 40, 38}, "请输入昵称", false);
  field_->setFont(gfx::Font::systemFont(15));
  field_->setIdentifier("nickname-field");
  view()->addSubview(field_);
  auto rule = Look::caption({20, area.y() + 50, w - 40, 60}, "*昵称允许汉字、字母、短横线、下划线、上限6个汉字(或12个英文字符)", 13,
                            gfx::Color::fromRGB(152, 152, 152));
  // Zero means no line limit, which lets the long rule text wrap inside its 60-high frame.
  rule->setNumberOfLines(0);
  view()->addSubview(rule);
  std::weak_ptr<YRKLTChangeNickNameViewController> weak = LTSC::weakOf(*this);
  submit_ = Look::button({25, area.y() + 120, w - 50, 30}, "提交", [weak] {
    if (auto self = weak.lock()) self->buttonAction();
  });
  submit_->setBackgroundColor(gfx::Color::fromRGB(250, 190, 40));
  submit_->setTitleColor(gfx::Color::black());
  view()->addSubview(submit_);
  // Replaces the back button so that leaving also reports a result to the delegate.
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->backAction();
  }));
}

// Pops first and reports afterwards, so the centre's handler finds itself already on top or on its
// way there.
void YRKLTChangeNickNameViewController::backAction() {
  if (navigationController()) navigationController()->popViewController(true);
  processAccountResult(YRKLTAccountResult::kNickNameAbandoned);
}

// Checks the name locally, then asks the server. The page closes just on status 0, through the
// delegate; after other statuses it stays open with the typed name, ready for another try.
void YRKLTChangeNickNameViewController::buttonAction() {
  field_->resignFirstResponder();
  const std::string nick = field_->text();
  using P = YRKLTAccountChecks::NickNameProblem;
  if (const auto problem = YRKLTAccountChecks::nickNameProblem(nick)) {
    LTSC::toast(*problem == P::Empty     ? "请输入昵称"
                : *problem == P::TooLong ? "昵称长度超过限制"
                                         : "昵称包含特殊字符，不合法。请重新输入");
    return;
  }
  const auto user = DLUserManagement::sharedPointer();
  UIViewController_HUD::showHudWithAnimation(*this, true);
  std::weak_ptr<YRKLTChangeNickNameViewController> weak = LTSC::weakOf(*this);
  // nick is captured by value, so the name saved on success is the one sent, whatever the field
  // holds by then.
  YRKAccountDataModule::sharedInstance().doChangeNickNameWithUserName(
      user->userName(), passwordDigest(user->userPwd()), nick, [weak, nick](const fnd::Value& reply, const DLErrorPtr&) {
        auto r = reply.objectAs<MRDCommonInterface2972Subtype142>();
        const int status = r ? static_cast<uint8_t>(r->status()) : -1;
        LTSC::onMain([weak, status, nick] {
          auto self = weak.lock();
          if (!self) return;
          UIViewController_HUD::hideHudWithAnimation(*self, false);
          switch (status) {
            case 0:
              // Saved before the result is reported, because the centre takes the shown name from
              // the user record when its next account reply arrives.
              DLUserManagement::sharedPointer()->saveUserInfo(fnd::Value::dictionary({{kUikLotteryNickname, nick}}));
              self->processAccountResult(YRKLTAccountResult::kNickNameSaved);
              break;
            case 1: LTSC::toast("密码错误"); break;
            case 3: LTSC::toast("该昵称已经存在"); break;
            default: LTSC::toast("其它原因错误"); break;
          }
        });
      });
}

}  // namespace yrk
