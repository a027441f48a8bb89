/*
 * Runs the three pages of the coin gift on one shared base, which draws the header and picture and
 * sorts the replies. A balance reply fills the header; other replies go to handleReply, where the
 * collecting page turns the gift's answer into a success page, a result page or a message. The
 * reply object travels on to the page that is opened, which picks its picture and the gift link
 * from it. Subclasses must run the base loadUIData first, since the area and labels they use are
 * made there.
 */
#include "YRKLTPrizePages.h"

#include "CommonFormatFunc.h"
#include "DLUserManagement.h"
#include "Foundation/Text.h"
#include "Foundation/Dispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTInformationReplies.h"
#include "YRKLTRequestData.h"
#include "YRKLTSafeCenterViews.h"
#include "YRKLTUIUtil.h"
#include "YRKLTVerifierPhoneNumberViewController.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTPrizePages_detail {

namespace Look = YRKLTAccountFormLook;

// The word "template" is needed because Page is a dependent type; without it the "<" would be read
// as a comparison.
template <class Page>
std::weak_ptr<Page> weakOf(Page& page) {
  return page.template sharedAs<Page>();
}

// A missing or non-string entry comes back empty, which the callers read as "no phone bound".
std::string storedMobile() {
  const fnd::Value m = DLUserManagement::sharedPointer()->userInfoDic()["uik_mobile"];
  return m.isString() ? m.str() : std::string();
}

// The banner standing for a campaign picture.
std::string pictureText(const std::string& name) {
  // Names are matched whole; any other name, "activity_getprize.png" among them, gets the campaign
  // title.
  if (name == "activity_over.png") return "活动已结束";
  if (name == "activity_prizefail.png") return "领奖未成功";
  if (name == "activity_prizesuccess.png") return "领奖成功";
  return "你送彩票我买单";
}

}  // namespace YRKLTPrizePages_detail

namespace LTPZ = YRKLTPrizePages_detail;
namespace Look = YRKLTAccountFormLook;

// ---- the shared header and area ----

void YRKLTPrizePageBase::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("领奖啦");
}

void YRKLTPrizePageBase::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect visible = visibleRect();
  const double w = visible.width();
  view()->setBackgroundColor(gfx::Color::fromRGB(245, 245, 245));
  // "--" and the zero amounts stand until a balance reply replaces them.
  userNameLabel_ = Look::caption({15, visible.y() + 8, w - 30, 24}, "--", 18, gfx::Color::fromRGB(100, 100, 100));
  moneyLabel_ = Look::caption({15, visible.y() + 34, w - 30, 18}, fnd::format("彩币：%@个\t现金：%@元", "0", "0"), 14,
                              gfx::Color::fromRGB(150, 150, 150));
  view()->addSubview(userNameLabel_);
  view()->addSubview(moneyLabel_);
  // Fills what is left under the 60 points of header: a visible area from y 64 to 568 gives y 124
  // and height 444.
  area_ = std::make_shared<ui::View>(gfx::Rect{0, visible.y() + 60, w, visible.maxY() - visible.y() - 60});
  area_->setBackgroundColor(gfx::Color::white());
  area_->setTag(kAreaTag);
  // Centred by its fixed width of 312: on a page 320 wide x is 4.
  picture_ = Look::caption({(w - 312) / 2, 10, 312, 191}, "", 26, gfx::Color::white());
  picture_->setTextAlignment(gfx::TextAlignment::Center);
  picture_->setBackgroundColor(gfx::Color::fromRGB(222, 60, 40));
  picture_->layer()->setCornerRadius(8);
  area_->addSubview(picture_);
  view()->addSubview(area_);
  std::weak_ptr<YRKLTPrizePageBase> weak = LTPZ::weakOf(*this);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    // The page owns this button, so a strong capture would keep the page alive for good.
    if (auto self = weak.lock()) self->leave();
  }));
}

// The text changes only once loadUIData has made the picture; before that just the name is kept.
void YRKLTPrizePageBase::setPrizeImage(const std::string& name) {
  imageName_ = name;
  if (picture_) picture_->setText(LTPZ::pictureText(name));
}

std::string YRKLTPrizePageBase::shownName() const { return DLUserManagement::sharedPointer()->userName(); }

void YRKLTPrizePageBase::doReq207100() {
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(true, "1.0"),
                            YRKLTAccountRequests::balanceData(DLUserManagement::sharedPointer()->userId()),
                            fnd::Value::dictionary({{"kind", "100"}}));
}

void YRKLTPrizePageBase::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<YRKLTPrizePageBase> weak = LTPZ::weakOf(*this);
  auto account = std::dynamic_pointer_cast<YRKLTInterface207SubType100>(reply);
  // A reply that is also a 101 or 112 is not taken for the balance, although it passes the cast to
  // 100; it goes to handleReply like the other kinds.
  if (!account || std::dynamic_pointer_cast<YRKLTInterface207SubType101>(reply) ||
      std::dynamic_pointer_cast<YRKLTInterface207SubType112>(reply)) {
    fnd::DispatchQueue::mainQueue().async([weak, reply] {
      if (auto self = weak.lock()) {
        // Taken down before handleReply, which may push another page over this one.
        UIViewController_HUD::hideHudWithAnimation(*self, false);
        self->handleReply(reply);
      }
    });
    return;
  }
  // The header changes only for the exact error "0" together with an account record.
  if (reply->error() != "0" || !account->accountInfo) return;
  fnd::DispatchQueue::mainQueue().async([weak, account] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, false);
    self->accountInfo_ = account->accountInfo;
    // The bound phone comes from the local user info, not from the reply, and overwrites both
    // phone fields of the account record.
    const std::string mobile = LTPZ::storedMobile();
    self->accountInfo_->isMbBound = !mobile.empty();
    self->accountInfo_->mobleNumber = mobile;
    const std::string name = self->shownName();
    // Both labels are made together in loadUIData, so testing one covers the other. An empty name
    // leaves name and balance untouched.
    if (name.empty() || !self->userNameLabel_) return;
    // The casts match the arguments to the format: %lu reads an unsigned long, and the money
    // formatter is given a double.
    self->moneyLabel_->setText(fnd::format("彩币：%lu个\t现金：%@元", static_cast<unsigned long>(self->accountInfo_->coinAmt),
                                           CommonFormatFunc::getMoneyFormatStringWith(
                                               static_cast<double>(self->accountInfo_->realAmt), true)));
    self->userNameLabel_->setText(name);
  });
}

// Resets the shop's navigation without animation and then closes this one. Whichever branch is
// taken, "then" is either handed to the dismissal or called directly, so callers can put their
// next step there.
void YRKLTPrizePageBase::leave(std::function<void()> then) {
  if (auto shop = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    if (!shop->viewControllers().empty()) shop->popToRootViewController(false);
  auto modal = navigationController();
  // Without a presenting controller there is nothing to dismiss, so the navigation goes back to
  // its root instead.
  if (modal && modal->presentingViewController()) {
    modal->dismissViewController(true, std::move(then));
    return;
  }
  if (modal) modal->popToRootViewController(false);
  if (then) then();
}

// ---- collecting ----

void YRKLTGetPrizeController::loadUIData() {
  YRKLTPrizePageBase::loadUIData();
  setPrizeImage("activity_getprize.png");
  auto holder = area();
  const double w = holder->bounds().width();
  // The picture ends at 10 + 191 = 201, so this row at 215 leaves a gap of 14 below it.
  holder->addSubview(Look::caption({20, 215, 80, 34}, "领取码：", 16, gfx::Color::fromRGB(100, 100, 100)));
  code_ = Look::field({100, 215, w - 120, 34}, "", false);
  code_->setIdentifier("prize-code");
  holder->addSubview(code_);
  std::weak_ptr<YRKLTGetPrizeController> weak = LTPZ::weakOf(*this);
  auto take = Look::button({20, 269, w - 40, 40}, "领", [weak] {
    if (auto self = weak.lock()) self->fetchPrize();
  });
  take->titleLabel()->setFont(gfx::Font::systemFont(18));
  take->setTag(10000);
  holder->addSubview(take);
}

void YRKLTGetPrizeController::viewWillAppear(bool animated) {
  YRKLTPrizePageBase::viewWillAppear(animated);
  // The balance reply takes this display down again in matchingSubInterResponseData.
  UIViewController_HUD::showHudWithAnimation(*this, true);
  doReq207100();
}

// Reads "username" from the user info instead of the base's userName(); when it is absent the
// empty result makes the base keep its placeholders.
std::string YRKLTGetPrizeController::shownName() const {
  const fnd::Value name = DLUserManagement::sharedPointer()->userInfoDic()["username"];
  return name.isString() ? name.str() : std::string();
}

void YRKLTGetPrizeController::fetchPrize() {
  code_->resignFirstResponder();
  if (code_->text().empty()) {
    ui::ToastCenter::shared().show("请输入领取码");
    return;
  }
  // Checked at each press, so a phone stored since the last attempt is noticed. On this path the
  // code is not sent.
  if (LTPZ::storedMobile().empty()) {
    auto verify = CMViewController::create<YRKLTVerifierPhoneNumberViewController>();
    verify->setTipText("你送彩票我买单”活动，每人仅限领一次，请验证你的手机号");
    verify->setAccountDelegate(sharedAs<YRKLotteryBaseViewController>());
    if (navigationController()) navigationController()->pushViewController(verify, true);
    return;
  }
  const auto user = DLUserManagement::sharedPointer();
  // Shown only after the checks have passed, so an early return never leaves it standing.
  UIViewController_HUD::showHudWithAnimation(*this, true);
  doReqLotteryNormalData(YRKLTRequestData::shortHeader(210),
                         YRKLTAccountRequests::receiveCodeData(user->userId(), user->userName(), code_->text()));
}

// Handles the gift's answer alone; replies of other types are dropped. An empty error counts as
// success here, just like "0".
void YRKLTGetPrizeController::handleReply(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto gift = std::dynamic_pointer_cast<YRKLTInterface210SubType902>(reply);
  if (!gift) return;
  auto nav = navigationController();
  if (gift->error().empty() || gift->error() == "0") {
    auto done = CMViewController::create<YRKLTPrizeResultOKController>();
    // Set before the push, because the next page reads the reply when its view loads.
    done->setObject210902(gift);
    if (nav) nav->pushViewController(done, true);
  } else if (gift->error() == "E3003") {
    auto over = CMViewController::create<YRKLTPrizeResultController>();
    over->setObject210902(gift);
    if (nav) nav->pushViewController(over, true);
  } else {
    ui::ToastCenter::shared().show(gift->errmsg().empty() ? "领奖失败咯！" : gift->errmsg());
  }
}

// ---- the results ----

void YRKLTPrizeResultController::loadUIData() {
  YRKLTPrizePageBase::loadUIData();
  // Clears the "--" placeholder, so no name shows until the balance reply brings one.
  userNameLabel()->setText("");
  // Without a reply the failure picture is used.
  setPrizeImage(reply_ && reply_->error() == "E3003" ? "activity_over.png" : "activity_prizefail.png");
}

void YRKLTPrizeResultController::viewWillAppear(bool animated) {
  YRKLTPrizePageBase::viewWillAppear(animated);
  std::weak_ptr<YRKLTPrizeResultController> weak = LTPZ::weakOf(*this);
  // The page may be gone after half a second, so the timer holds it weakly and then does nothing.
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    if (auto self = weak.lock()) self->doReq207100();
  });
}

void YRKLTPrizeResultOKController::loadUIData() {
  YRKLTPrizeResultController::loadUIData();
  // Must follow the parent's loadUIData, which chooses by error code: a reply with "0" has just
  // been given "activity_prizefail.png" there, and this replaces it.
  setPrizeImage("activity_prizesuccess.png");
  auto holder = area();
  const double w = holder->bounds().width();
  auto line = Look::caption({20, 210, w - 40, 20}, "你已经成功领取彩币红包，赶紧去买一注吧！", 14,
                            gfx::Color::fromRGB(230, 102, 77));
  line->setTextAlignment(gfx::TextAlignment::Center);
  holder->addSubview(line);
  std::weak_ptr<YRKLTPrizeResultOKController> weak = LTPZ::weakOf(*this);
  auto buy = Look::button({20, 240, w - 40, 40}, "买彩票啦", [weak] {
    if (auto self = weak.lock()) self->buyLottery();
  });
  buy->setTag(40000);
  holder->addSubview(buy);
  holder->addSubview(Look::caption({20, 300, 110, 30}, "我也要送彩票：", 14, gfx::Color::fromRGB(100, 100, 100)));
  // On a page 320 wide the button is 170 wide and ends at 300, level with the right edge of the
  // button above.
  auto give = Look::button({130, 300, w - 150, 30}, "你送彩币我买单", [weak] {
    if (auto self = weak.lock()) self->giveLottery();
  });
  give->setTag(50000);
  give->setBackgroundColor(gfx::Color::fromRGB(240, 150, 40));
  holder->addSubview(give);
}

void YRKLTPrizeResultOKController::buyLottery() { leave(); }

void YRKLTPrizeResultOKController::giveLottery() {
  const auto reply = object210902();
  // Copied out before leaving, so the step that runs after the dismissal needs neither this page
  // nor its reply.
  const std::string url = reply && reply->reactivateCodeInfo ? reply->reactivateCodeInfo->linkUrl : std::string();
  leave([url] {
    auto shop = YRKProjectContext::sharedInstance().currentNavigationViewControler();
    // An empty link still closes the gift; the user then just lands on the shop's root page.
    if (!shop || url.empty()) return;
    auto page = CMViewController::create<YRKLTBrowserViewController>();
    shop->pushViewController(page, true);
    page->loadUrl(url);
  });
}

}  // namespace yrk
