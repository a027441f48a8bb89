/*
 * Shows the current trade account and lets the user switch to another or add one.
 * CurrentAccountView is the header; a tap on it opens ChangeAccountAlertView, a box over the page,
 * while WTAccountListView is a compact list with a button below. Both lists show accounts when
 * logged in and broker names otherwise, and report the choice through a callback or the delegate.
 * Before a delegate hears of a row, WTIndependentBrokerNotice may take it over and offer the
 * broker's own app or web page. The current account and login status come from DLDataManagement,
 * and the last broker chosen goes to UserDefaults.
 */
#include "CurrentAccountView.h"

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "TradeArtwork.h"
#include "UIKit/Animation.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIImage+Util.h"
#include "UIKit/Screen.h"
#include "WTNetViewController.h"
#include "WTUserManagement.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"

namespace yrk {

namespace current_account_view_detail {

const gfx::Color kNameInk = gfx::Color::fromRGBHex(0x222222);
const gfx::Color kAccountInk = gfx::Color::fromRGBHex(0x999999);
const gfx::Color kLineInk = gfx::Color::fromRGBHex(0xE5E5E5);
const gfx::Color kAddInk = gfx::Color::fromRGBHex(0x3E6AC5);
const gfx::Color kSeparator = gfx::Color::fromRGB(229, 229, 229);
// Tells the delegate that accountListViewButtonAction means adding an account; the header and the
// box both send it.
constexpr int64_t kAddTag = 1000;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
// Used below only as zero or non-zero: logged out or logged in.
uint8_t loginStatus() { return static_cast<uint8_t>(data().yrkTradeDataManagement().loginStatus()); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::Color ink) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), ink);
  // Long broker names shrink to the label's width instead of being cut.
  l->setAdjustsFontSizeToFitWidth(true);
  return l;
}

}  // namespace current_account_view_detail

namespace cav = current_account_view_detail;

// The id is part of the picture's file name: id "12" looks for "weituo_qs_logo_12.png". If that
// gives no picture, the default logo is used, which is also how rows without a known id get
// theirs.
gfx::Image tradeBrokerLogo(const std::string& securityCompanyId) {
  gfx::Image logo = TradeArtwork::image(fnd::format("weituo_qs_logo_%@.png", securityCompanyId));
  return logo ? logo : TradeArtwork::image("weituo_qs_logo_default.png");
}

// Login types 1 and 2 get a suffix, so two accounts at one broker can be told apart; other types
// show the plain name.
std::string tradeAccountBrokerTitle(const TradeAccountInfo& account) {
  if (account.tradeLoginType() == 1) return fnd::format("%@(融)", account.securityCompanyName());
  if (account.tradeLoginType() == 2) return fnd::format("%@(期权)", account.securityCompanyName());
  return account.securityCompanyName();
}

// ---- the independent-broker notice ----

bool WTIndependentBrokerNotice::isThirdAPPAcount(const std::string& brokerName) {
  // False means an ordinary broker, and the caller goes on. True means the choice has been dealt
  // with here and the caller must stop, even if the broker is not in the company list and no alert
  // appears.
  if (!YRKProjectContext_TradeRedirectFunc::isThirdAPPAcount(brokerName)) return false;
  auto broker = WTUserManagement::securityCompany(brokerName);
  if (!broker) return true;
  // Name and addresses are kept in members because the alert is answered later, in
  // clickedButtonAtIndex.
  securityCompanyName = broker->name();
  auto& app = ui::Application::sharedApplication();
  // Has no delegate, so closing it leads nowhere.
  auto missing = [this](const char* text) {
    alert = std::make_shared<ui::AlertView>("提示信息", text, nullptr, "返回");
    alert->show();
  };
  // The tag records what the first button will open: 1 another app, 2 a web page.
  auto notice = [&](int64_t tag) {
    std::string message = fnd::format("尊敬的用户： 即日起，您可以点击下方按钮直接打开%@进行委托交易，给您带来不便深表歉意，敬请谅解！",
                                      securityCompanyName);
    // Clears what an earlier notice left, so one broker's link cannot appear under another's name.
    cancelTitle.clear();
    cancelURL.clear();
    if (auto id = WTUserManagement::securityCompanyId(securityCompanyName)) {
      const fnd::Value entry = WTUserManagement::independentAPPInfo(*id);
      if (entry.isDictionary()) {
        if (!entry.stringFor("content").empty()) message = entry.stringFor("content");
        const fnd::Value submit = entry["submit"];
        // Only the first submit entry is looked at, and only if its type is 1; otherwise the
        // second button stays a plain cancel.
        if (submit.isArray() && submit.count() > 0 && submit.at(0).intFor("type") == 1) {
          cancelTitle = submit.at(0).stringFor("linkname");
          cancelURL = submit.at(0).stringFor("linkurl");
        }
      }
    }
    // A link without a caption is dropped too, so the cancel button does not open it.
    if (cancelTitle.empty()) {
      cancelTitle = "取消";
      cancelURL.clear();
    }
    // The opening button has index 0 and the cancel or link button index 1, as
    // clickedButtonAtIndex expects.
    alert = std::make_shared<ui::AlertView>("提示信息", message, this, "打开委托", std::vector<std::string>{cancelTitle});
    alert->setTag(tag);
    alert->show();
  };
  // Property 5 decides how the broker is opened: value 10 by an app, value 11 by a web page. Other
  // properties are passed over.
  for (const auto& p : broker->extendPropertyData()) {
    if (!p || p->propertyNo() != 5) continue;
    const int value = p->propertyVal();
    const auto& hq = broker->hqAddressList();
    const auto& wt = broker->wtAddressList();
    if (value == 10) {
      if (hq.empty()) {
        // The first address in the quote list is taken as a URL scheme, so "abc" is tried as
        // "abc:". The trade list is the second choice, and its address is used as it stands.
        missing("  没有取到该券商软件地址！");
      } else if (const std::string scheme = hq.front()->address() + ":"; app.canOpenURL(scheme)) {
        openURL = scheme;
        notice(1);
      } else if (wt.empty()) {
        missing("  没有取到该券商软件地址！");
      } else if (app.canOpenURL(wt.front()->address())) {
        openURL = wt.front()->address();
        notice(1);
      }
    } else if (value == 11) {
      if (hq.empty()) {
        missing("  没有取到该券商网页地址！");
      } else {
        openURL = hq.front()->address() + ":";
        notice(2);
      }
    }
  }
  return true;
}

// For one broker the address also carries the waiting trade: tradeType "unloginmc" gives id 21002,
// and a type not listed gives id 0. For others the stored address is returned unchanged.
std::string WTIndependentBrokerNotice::applicationUrl() const {
  if (securityCompanyName != "海通证券") return openURL;
  auto& d = cav::data();
  const std::string type = d.tradeType();
  std::string url = fnd::format("%@//api=ht&type=trade", openURL);
  url += type == "unloginmr"   ? "&id=21001"
         : type == "unloginmc" ? "&id=21002"
         : type == "unlogincd" ? "&id=21003"
         : type == "unlogincc" ? "&id=21004"
                               : "&id=0";
  url += fnd::format("&code=%@&callback=yrkurl&app=yrk", d.tradeCode());
  return url;
}

void WTIndependentBrokerNotice::clickedButtonAtIndex(ui::AlertView& shown, int64_t index) {
  // Does nothing unless both the web page and a navigation controller are there. The title passed
  // is a first one, since the web page's own title is switched on.
  auto pushWeb = [](const std::string& title, const std::string& url) {
    auto page = std::dynamic_pointer_cast<WTNetViewController>(YRKTradePages::make(YRKTradePages::kNetPage));
    auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
    if (!page || !nav) return;
    page->setTitleWebWithURL(title, url);
    page->setIsUseWebTitle(true);
    nav->pushViewController(page, true);
  };
  if (index == 0 && shown.tag() == 1) {
    // Built before the trade fields are emptied, because applicationUrl reads them.
    const std::string url = applicationUrl();
    if (securityCompanyName == "海通证券") {
      // The trade now travels in the address; left here, a trade page such as
      // WTHKTradeMenuController would carry it out again when it appears.
      cav::data().setTradeCode("");
      cav::data().setTradeType("");
    }
    ui::Application::sharedApplication().openURL(url);
  } else if (index == 0 && shown.tag() == 2) {
    pushWeb("交易", openURL);
  } else if (index == 1 && !cancelURL.empty()) {
    pushWeb("", cancelURL);
  }
}

// ---- the rows ----

ChangeAccountAlertViewCell::ChangeAccountAlertViewCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setSeparatorInset(gfx::EdgeInsets{0, ChangeAccountAlertView::kRowMargin, 0, 0});
  // The width at creation is only a starting point; the resizing masks stretch the texts and keep
  // the tick at the right edge. At 320 the texts are 195 wide and the tick starts at 275.
  const double w = bounds().width();
  auto& c = *contentView();
  iconImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{10, 12.5, 45, 45});
  c.addSubview(iconImageView_);
  sercuritiesNameLabel_ = cav::label({65, 10, w - 125, 25}, 17, cav::kNameInk);
  capitalAccountLabel_ = cav::label({65, 35, w - 125, 25}, 12, cav::kAccountInk);
  for (const auto& l : {sercuritiesNameLabel_, capitalAccountLabel_}) {
    l->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
    c.addSubview(l);
  }
  selectedImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{w - 45, 20, 30, 30});
  selectedImageView_->setImage(TradeArtwork::image("wt_Selected_account_sign.png"));
  selectedImageView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin);
  selectedImageView_->setIdentifier("ChangeAccountTick");
  // Hidden until fillInData finds that the row is the current account.
  selectedImageView_->setHidden(true);
  c.addSubview(selectedImageView_);
}

void ChangeAccountAlertViewCell::fillInData(const TradeAccountInfo& account) {
  iconImageView_->setImage(tradeBrokerLogo(account.securityCompanyId()));
  sercuritiesNameLabel_->setText(tradeAccountBrokerTitle(account));
  capitalAccountLabel_->setText(account.tradeAccount());
  auto current = cav::data().tradeAccountInfo();
  // Account number and broker id must both match, since a number alone does not tell two brokers
  // apart. With no current account no row is ticked.
  selectedImageView_->setHidden(!current || current->tradeAccount() != account.tradeAccount() ||
                                current->securityCompanyId() != account.securityCompanyId());
}

// Sets each part of the row, because a reused cell may still show another row's account and tick.
void ChangeAccountAlertViewCell::fillInBroker(const std::string& brokerName) {
  iconImageView_->setImage(tradeBrokerLogo(""));
  sercuritiesNameLabel_->setText(brokerName);
  capitalAccountLabel_->setText("");
  selectedImageView_->setHidden(true);
}

WTAccountListCell::WTAccountListCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  contentView()->setBackgroundColor(gfx::Color::clear());
  // Starting frames only; setTitle places both labels again for each row.
  titleLabel_ = cav::label({0, 5, WTAccountListView::kWidth, 17}, 14, gfx::Color::white());
  titleLabel_->setIdentifier("AccountListTitle");
  accountLabel_ = ui::makeLabel({0, 17, WTAccountListView::kWidth, 34}, gfx::Font::systemFont(12), gfx::Color::white());
  // No line limit, so a long account number wraps within the label's height.
  accountLabel_->setNumberOfLines(0);
  contentView()->addSubview(titleLabel_);
  contentView()->addSubview(accountLabel_);
}

void WTAccountListCell::setTitle(const std::string& title, gfx::TextAlignment alignment, const std::string& account) {
  // Uses the indent in force now, so setXPoint has to come before setTitle. An indent of 10 also
  // makes both labels 10 narrower.
  const double x = xPoint_, w = WTAccountListView::kWidth - xPoint_;
  titleLabel_->setFrame({x, 5, w, 17});
  accountLabel_->setFrame({x, 17, w, 34});
  titleLabel_->setText(title);
  titleLabel_->setTextAlignment(alignment);
  accountLabel_->setText(account);
}

// ---- ChangeAccountAlertView ----

std::shared_ptr<ChangeAccountAlertView> ChangeAccountAlertView::initWithSize(gfx::Size size, TradeAccountList accounts,
                                                                             ChangeAccountAlertViewDelegate* delegate) {
  // configUI reads selfSize_, so the fields are filled first. Of the size only the width matters
  // here; setSubViewsFrame works the height out from the rows.
  auto v = std::make_shared<ChangeAccountAlertView>();
  v->setFrame(ui::Screen::main().bounds());
  v->selfSize_ = size;
  v->delegate_ = delegate;
  v->loginAccountListArray_ = std::move(accounts);
  v->configUI();
  return v;
}

ChangeAccountAlertView::~ChangeAccountAlertView() = default;

void ChangeAccountAlertView::configUI() {
  setBackgroundColor(gfx::Color::clear());
  backgroundView_ = std::make_shared<ui::View>(bounds());
  backgroundView_->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.4));
  // Lets touches on the dimmed ground fall through to this view, whose touchesBegan closes the
  // box.
  backgroundView_->setUserInteractionEnabled(false);
  addSubview(backgroundView_);
  // Box and table start with no height; setSubViewsFrame gives them one at each showing.
  alertView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, selfSize_.width, 0});
  alertView_->setBackgroundColor(gfx::Color::white());
  alertView_->layer()->setCornerRadius(12);
  alertView_->setClipsToBounds(true);
  alertView_->setIdentifier("ChangeAccountBox");
  addSubview(alertView_);
  mTableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, selfSize_.width, 0});
  mTableView_->setBounces(false);
  mTableView_->setSeparatorColor(cav::kSeparator);
  mTableView_->setSeparatorInset({0, 0, 0, 0});
  mTableView_->setBackgroundColor(gfx::Color::clear());
  // An empty footer keeps the table from drawing separators for rows that do not exist.
  mTableView_->setTableFooterView(std::make_shared<ui::View>());
  mTableView_->registerCellClass("cellID", [] { return std::make_shared<ChangeAccountAlertViewCell>("cellID"); });
  mTableView_->setIdentifier("ChangeAccountTable");
  alertView_->addSubview(mTableView_);
}

// Each row counts 70, and header and footer together 100. Two rows make 240 and three make 310;
// from four on the height stays 310 and the table scrolls. The count follows loginStatus_, so the
// status and the broker names must be up to date before this runs.
void ChangeAccountAlertView::setSubViewsFrame() {
  const size_t count = loginStatus_ ? loginAccountListArray_.size() : brokerNames_.size();
  const double h = count > 3 ? 310 : 70.0 * static_cast<double>(count) + 100;
  auto target = selfTargetView_.lock();
  auto super = selfSuperView_.lock();
  // With a target the box hangs directly below it, after its bounds are converted to the
  // containing view's coordinates. Otherwise the box is centred.
  if (target && super) {
    const gfx::Rect r = target->convertRectToView(target->bounds(), super.get());
    alertView_->setFrame({r.x(), r.y() + r.height(), selfSize_.width, h});
  } else {
    const gfx::Rect b = super ? super->bounds() : bounds();
    alertView_->setFrame({(b.width() - selfSize_.width) / 2, (b.height() - h) / 2, selfSize_.width, h});
  }
  mTableView_->setFrame({0, 0, selfSize_.width, h});
}

void ChangeAccountAlertView::showInControllerView(const ui::ViewPtr& view, const ui::ViewPtr& target, bool animated) {
  // Without a view there is nothing to show in, and the earlier state is left untouched.
  if (!view) return;
  selfTargetView_ = target;
  selfSuperView_ = view;
  setFrame(view->bounds());
  backgroundView_->setFrame(bounds());
  // Taken once per showing, so the row count, the cells and the selection agree even if the login
  // changes while the box is open.
  loginStatus_ = cav::loginStatus();
  brokerNames_.clear();
  // The saved logins are keyed by broker, and logged out only those names are listed.
  if (!loginStatus_)
    for (const auto& [key, value] : WTUserManagement::getTradeLoginAccount().entries()) brokerNames_.push_back(key.stringValue());
  setSubViewsFrame();
  auto self = std::static_pointer_cast<ChangeAccountAlertView>(shared_from_this());
  mTableView_->setDataSource(self);
  mTableView_->setTableDelegate(self);
  mTableView_->reloadData();
  // Showing and dismissing each take a new number, and delayed callbacks act only if theirs is
  // still current. If showing takes 1, dismissing 2 and showing again 3, the timer of 1 cannot
  // close the third.
  const uint64_t generation = ++showGeneration_;
  // A shrink still under way belongs to the closing this showing replaces.
  alertView_->layer()->removeAnimation("scaleAnimation");
  view->addSubview(self);
  std::weak_ptr<ChangeAccountAlertView> weak = self;
  if (animated) {
    // The box springs open: a little past its size, a little short, then at rest.
    auto pop = std::make_shared<ui::KeyframeAnimation>("transform.scale");
    pop->setValues({0.01, 1.1, 0.9, 1.0});
    pop->setKeyTimes({0, 0.5, 0.75, 1});
    pop->setDuration(kShowSeconds);
    pop->setTimingFunction(ui::TimingFunction::named(ui::TimingFunction::Name::EaseInEaseOut));
    // isShow_ turns true only after the box has come to rest, so a touch outside during the
    // opening does not close it. A stopped animation or a view already removed leaves the flag
    // alone.
    pop->setDidStop([weak, generation](ui::Animation&, bool finished) {
      if (auto v = weak.lock(); v && finished && v->showGeneration_ == generation && v->superview()) v->isShow_ = true;
    });
    alertView_->layer()->addAnimation(pop, "showAnimation");
  } else {
    isShow_ = true;
  }
  // Closes a box left open. The timer holds the view weakly and so does not keep it alive.
  fnd::DispatchQueue::mainQueue().after(kAutoCloseSeconds, [weak, generation] {
    if (auto v = weak.lock(); v && v->showGeneration_ == generation && v->isShow_) v->dismiss(false);
  });
}

// Shows the box over the page now visible; without such a page nothing happens.
void ChangeAccountAlertView::showInTargetView(const ui::ViewPtr& target, bool animated) {
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  if (visible) showInControllerView(visible->view(), target, animated);
}

void ChangeAccountAlertView::dismiss(bool animated) {
  // Cancels the pending timer and the callbacks of the showing that ends here.
  const uint64_t generation = ++showGeneration_;
  // Takes the view as an argument instead of capturing this, because the animated path runs it
  // later, when only a weak pointer is left to check.
  auto finish = [](ChangeAccountAlertView& v) {
    v.isShow_ = false;
    v.removeFromSuperview();
  };
  // Closes at once and without asking for a shared pointer, which is why the header's destructor
  // may start it this way.
  if (!animated) {
    finish(*this);
    return;
  }
  std::weak_ptr<ChangeAccountAlertView> weak = std::static_pointer_cast<ChangeAccountAlertView>(shared_from_this());
  auto shrink = std::make_shared<ui::BasicAnimation>("transform.scale");
  shrink->setFromValue(1.0);
  shrink->setToValue(0.0);
  shrink->setDuration(kDismissSeconds);
  // Stays shrunk until the view is taken away.
  shrink->setFillMode(ui::FillMode::Forwards);
  shrink->setRemovedOnCompletion(false);
  // Whether the shrink ran to its end does not matter, but a newer showing does: its number
  // differs and the view stays.
  shrink->setDidStop([weak, finish, generation](ui::Animation&, bool) {
    if (auto v = weak.lock(); v && v->showGeneration_ == generation) {
      // The animation is set to remain after its end, so it must be removed by hand or the box
      // would still be shrunk at the next showing.
      v->alertView_->layer()->removeAnimation("scaleAnimation");
      finish(*v);
    }
  });
  alertView_->layer()->addAnimation(shrink, "scaleAnimation");
}

void ChangeAccountAlertView::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
  // Until the box is fully shown, touches get the default handling.
  if (!isShow_ || touches.empty()) return ui::View::touchesBegan(touches, event);
  const gfx::Point p = touches.front()->locationInView(this);
  // Touches inside the box do not close it.
  if (alertView_->frame().contains(p)) return;
  // The owner is told while the view is still in place.
  if (touchDismissAction) touchDismissAction();
  dismiss(false);
}

int64_t ChangeAccountAlertView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(loginStatus_ ? loginAccountListArray_.size() : brokerNames_.size());
}

ui::TableViewCellPtr ChangeAccountAlertView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath("cellID", ip);
  auto row = std::dynamic_pointer_cast<ChangeAccountAlertViewCell>(cell);
  if (!row) return cell;
  // A row beyond the list, or a null account, gets its cell back unfilled instead of reading past
  // the end.
  const size_t i = static_cast<size_t>(ip.row);
  if (!loginStatus_) {
    if (i < brokerNames_.size()) row->fillInBroker(brokerNames_[i]);
  } else if (i < loginAccountListArray_.size() && loginAccountListArray_[i]) {
    row->fillInData(*loginAccountListArray_[i]);
  }
  return cell;
}

ui::ViewPtr ChangeAccountAlertView::viewForHeaderInSection(ui::TableView&, int64_t) {
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, selfSize_.width, 50});
  // The 49 of title and 1 of line make the 50 that setSubViewsFrame counts for the header; the
  // footer has the same height.
  header->setBackgroundColor(gfx::Color::white());
  auto title = cav::label({0, 0, selfSize_.width, 49}, 16, cav::kNameInk);
  title->setText("切换账户");
  title->setTextAlignment(gfx::TextAlignment::Center);
  header->addSubview(title);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 49, selfSize_.width, 1});
  line->setBackgroundColor(cav::kSeparator);
  header->addSubview(line);
  return header;
}

ui::ViewPtr ChangeAccountAlertView::viewForFooterInSection(ui::TableView&, int64_t) {
  auto footer = std::make_shared<ui::View>(gfx::Rect{0, 0, selfSize_.width, 50});
  footer->setBackgroundColor(gfx::Color::white());
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 0, selfSize_.width, 1});
  line->setBackgroundColor(cav::kSeparator);
  footer->addSubview(line);
  auto add = ui::Button::buttonWithType(ui::ButtonType::Custom);
  add->setFrame({0, 1, selfSize_.width, 49});
  add->setTitle("添加账户");
  add->setTitleColor(cav::kAddInk);
  add->titleLabel()->setFont(gfx::Font::systemFont(16));
  add->setTag(cav::kAddTag);
  add->setIdentifier("ChangeAccountAdd");
  // The view holds the footer through its table, so the button refers back weakly.
  std::weak_ptr<ChangeAccountAlertView> weak = std::static_pointer_cast<ChangeAccountAlertView>(shared_from_this());
  add->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto v = weak.lock()) v->addAccountAction();
  }, ui::ControlEvents::TouchUpInside);
  footer->addSubview(add);
  return footer;
}

void ChangeAccountAlertView::addAccountAction() {
  // dismiss takes the view out of its superview, which may drop the last other reference; this one
  // keeps it alive until the handler has returned.
  auto keep = std::static_pointer_cast<ChangeAccountAlertView>(shared_from_this());
  dismiss(false);
  // The handler takes a button, so one is made with the add tag. It lives only for this call and
  // must not be kept. The delegate is asked only when no handler is set.
  ui::Button button;
  button.setTag(cav::kAddTag);
  if (addAccountBtnAction)
    addAccountBtnAction(button);
  else if (delegate_)
    delegate_->accountListViewButtonAction(cav::kAddTag);
}

void ChangeAccountAlertView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, false);
  selectedRow_ = ip.row;
  // Keeps the view alive past dismiss, since members are still used afterwards.
  auto keep = std::static_pointer_cast<ChangeAccountAlertView>(shared_from_this());
  if (loginStatus_) {
    // Stays null for a row out of range; the callback then gets null, while the delegate is not
    // called.
    std::shared_ptr<TradeAccountInfo> account;
    if (ip.row >= 0 && ip.row < static_cast<int64_t>(loginAccountListArray_.size()))
      account = loginAccountListArray_[static_cast<size_t>(ip.row)];
    dismiss(false);
    // A callback takes the choice over completely: neither the independent-broker check nor the
    // saving of the last broker happens here.
    if (didSelectedRowTradeAccountInfoAction) {
      didSelectedRowTradeAccountInfoAction(account);
    } else if (delegate_ && account && !notice_.isThirdAPPAcount(account->securityCompanyName())) {
      // Saved before the delegate is told, so the new values are in place when it switches the
      // account.
      setYRKTradeLastSegmentIndex(account->securityCompanyName());
      delegate_->accountListViewAccountInfo(account);
    }
    return;
  }
  // A row out of range gives an empty name.
  const std::string broker =
      ip.row >= 0 && ip.row < static_cast<int64_t>(brokerNames_.size()) ? brokerNames_[static_cast<size_t>(ip.row)] : "";
  if (didSelectedRowSecurityCompanyNameAction) {
    dismiss(false);
    didSelectedRowSecurityCompanyNameAction(broker);
    return;
  }
  if (!delegate_) {
    dismiss(false);
    return;
  }
  // An independent broker's notice shows over the list, which stays open.
  if (notice_.isThirdAPPAcount(broker)) return;
  dismiss(false);
  // Only the name is remembered on this path; the segment index is written only when a logged-in
  // account is picked.
  fnd::UserDefaults::standard().setString(broker, "LastLoginSecurityName");
  fnd::UserDefaults::standard().synchronize();
  delegate_->accountListViewSecurityCompanyName(broker);
}

// Remembers the broker and which segment it belongs to: 1 if the Hong Kong list contains it, else
// 0.
void ChangeAccountAlertView::setYRKTradeLastSegmentIndex(const std::string& brokerName) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString(brokerName, "LastLoginSecurityName");
  std::vector<std::shared_ptr<YRKSecurityListItem>> hk;
  // Entries of another type are left out, so the test below sees only real list items.
  for (const auto& item : cav::data().yrkTradeDataManagement().hkSecurityCompanyList().items())
    if (auto b = item.objectAs<YRKSecurityListItem>()) hk.push_back(b);
  const bool isHK = YRKTradeRootViewController::isHKSecurityCompanyArray(brokerName, hk);
  defaults.setInteger(isHK ? 1 : 0, YRKTradeRootViewController::kSegmentIndexKey);
  defaults.synchronize();
}

// ---- WTAccountListView ----

std::shared_ptr<WTAccountListView> WTAccountListView::initWithFrame(const gfx::Rect& frame) {
  auto v = std::make_shared<WTAccountListView>();
  // Only the origin of the frame is used. Width is fixed, and reloadData sets the height from the
  // rows.
  v->setFrame({frame.x(), frame.y(), kWidth, kRowHeight});
  v->setIdentifier("WTAccountListView");
  v->configUI();
  return v;
}

void WTAccountListView::configUI() {
  accountListTableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, kWidth, 0});
  accountListTableView_->setBounces(false);
  accountListTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  accountListTableView_->setShowsVerticalScrollIndicator(false);
  accountListTableView_->setIdentifier("AccountListTable");
  accountListTableView_->registerCellClass("AccountListCell",
                                           [] { return std::make_shared<WTAccountListCell>("AccountListCell"); });
  addSubview(accountListTableView_);
  actionButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  actionButton_->setFrame({0, 0, kWidth, kRowHeight});
  actionButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  actionButton_->setIdentifier("AccountListAction");
  // configUI may only run on a view already held by a shared pointer, as initWithFrame arranges;
  // shared_from_this fails otherwise.
  std::weak_ptr<WTAccountListView> weak = std::static_pointer_cast<WTAccountListView>(shared_from_this());
  actionButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto v = weak.lock()) v->buttonAction();
  }, ui::ControlEvents::TouchUpInside);
  addSubview(actionButton_);
}

void WTAccountListView::setAccountListArray(TradeAccountList accounts) {
  accounts_ = std::move(accounts);
  // Only one of the two lists is filled at a time. Which one the rows read depends on the login
  // status, not on the setter used, so accounts belong to the logged-in state and broker names to
  // the logged-out one.
  brokerNames_.clear();
  reloadData();
}

void WTAccountListView::setAccountListArray(std::vector<std::string> brokerNames) {
  brokerNames_ = std::move(brokerNames);
  accounts_.clear();
  reloadData();
}

void WTAccountListView::reloadData() {
  loginStatus_ = cav::loginStatus();
  // The earlier selection may not exist in the new list, so it goes back to the first row.
  selectRow_ = 0;
  // The colours of the theme in use now (a theme change shows at the next reload).
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  // Without a theme, or if the theme lacks the colour, fixed colours are used.
  const gfx::Color fill = (theme ? theme->colorWithID(299) : std::nullopt).value_or(gfx::Color::fromRGB(35, 35, 42));
  const gfx::Color ink = (theme ? theme->colorWithID(801) : std::nullopt).value_or(gfx::Color::white());
  accountListTableView_->setBackgroundColor(fill);
  actionButton_->setBackgroundColor(fill);
  actionButton_->setTitleColor(ink);
  auto self = std::static_pointer_cast<WTAccountListView>(shared_from_this());
  accountListTableView_->setDataSource(self);
  accountListTableView_->setTableDelegate(self);
  // The table grows with its rows up to kMostTableHeight and scrolls beyond that. The button sits
  // right below it, so the view is one row higher than the table.
  const double m = std::min(kRowHeight * static_cast<double>(count()), kMostTableHeight);
  setFrame({frame().x(), frame().y(), kWidth, m + kRowHeight});
  accountListTableView_->setFrame({0, 0, kWidth, m});
  actionButton_->setFrame({0, m, kWidth, kRowHeight});
  reloadButtonTitle();
  accountListTableView_->reloadData();
}

void WTAccountListView::setSelectRow(int32_t row) {
  // A row outside the list is ignored and the earlier selection stays.
  if (row >= 0 && static_cast<size_t>(row) < count()) selectRow_ = row;
}

// Caption and tag change together, because buttonAction passes only the tag and the delegate knows
// the meaning by it alone.
void WTAccountListView::reloadButtonTitle() {
  if (loginStatus_) {
    gfx::Image image = TradeArtwork::image("add_tradeAccount_blue.png");
    // Under the plain light theme the blue picture is filled with white; other themes keep it as
    // it is.
    auto theme = YRKProjectContext::sharedInstance().currentTheme();
    if (image && theme && theme->isKindOf(YRKUIThemeLightPlain::staticClassName()))
      image = UIImage_Util::fillImageWithColor(image, gfx::Color::white());
    actionButton_->setImage(image);
    actionButton_->setTitleEdgeInsets({0, 5, 0, 0});
    actionButton_->setTitle("添加账户");
    actionButton_->setTag(kAddAccountTag);
  } else {
    // Picture and inset are reset as well, since the button may have shown the add-account look
    // before.
    actionButton_->setImage({});
    actionButton_->setTitleEdgeInsets({0, 0, 0, 0});
    actionButton_->setTitle("券商设置");
    actionButton_->setTag(kBrokerSettingsTag);
  }
}

int64_t WTAccountListView::numberOfRowsInSection(ui::TableView&, int64_t) { return static_cast<int64_t>(count()); }

ui::TableViewCellPtr WTAccountListView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath("AccountListCell", ip);
  auto row = std::dynamic_pointer_cast<WTAccountListCell>(cell);
  const size_t i = static_cast<size_t>(ip.row);
  if (!row || i >= count()) return cell;
  if (!loginStatus_) {
    // Both branches set the indent, because a reused cell still has that of its last row.
    row->setXPoint(0);
    row->setTitle(brokerNames_[i], gfx::TextAlignment::Center, "");
    return cell;
  }
  const auto& account = accounts_[i];
  row->setXPoint(10);
  row->setTitle(account ? tradeAccountBrokerTitle(*account) : std::string(), gfx::TextAlignment::Left,
                account ? fnd::format("%@", account->tradeAccount()) : std::string());
  return cell;
}

void WTAccountListView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // The selection is recorded even when no delegate is set or the broker turns out to be
  // independent.
  setSelectRow(static_cast<int32_t>(ip.row));
  const size_t row = static_cast<size_t>(ip.row);
  if (!delegate_ || row >= count()) return;
  // The delegate may drop this view while it handles the choice; this reference keeps it alive
  // until the method returns.
  auto keep = std::static_pointer_cast<WTAccountListView>(shared_from_this());
  if (loginStatus_) {
    auto account = accounts_[row];
    if (!account || notice_.isThirdAPPAcount(account->securityCompanyName())) return;
    ChangeAccountAlertView::setYRKTradeLastSegmentIndex(account->securityCompanyName());
    delegate_->accountListViewAccountInfo(account);
    return;
  }
  // A copy, because the delegate may set a new list and so replace the stored names during the
  // call.
  const std::string broker = brokerNames_[row];
  if (notice_.isThirdAPPAcount(broker)) return;
  fnd::UserDefaults::standard().setString(broker, "LastLoginSecurityName");
  fnd::UserDefaults::standard().synchronize();
  delegate_->accountListViewSecurityCompanyName(broker);
}

void WTAccountListView::buttonAction() {
  if (delegate_) delegate_->accountListViewButtonAction(actionButton_->tag());
}

// ---- CurrentAccountView ----

std::shared_ptr<CurrentAccountView> CurrentAccountView::initWithFrame(const gfx::Rect& frame,
                                                                      ChangeAccountAlertViewDelegate* delegate) {
  auto v = std::make_shared<CurrentAccountView>();
  v->setFrame(frame);
  // UIConfig lays out from width_ and height_, and setSubViewsData fills the views it creates, so
  // this order must be kept.
  v->width_ = frame.width();
  v->height_ = frame.height();
  v->delegate_ = delegate;
  v->UIConfig();
  v->setSubViewsData();
  return v;
}

CurrentAccountView::~CurrentAccountView() {
  // The box sits in the visible page's view, not in this one, so it would stay on screen after its
  // header has gone.
  if (changeAccountAlertView_) changeAccountAlertView_->dismiss(false);
}

void CurrentAccountView::UIConfig() {
  const double w = width_, h = height_;
  setBackgroundColor(gfx::Color::white());
  setIdentifier("CurrentAccountView");
  iconImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{10, (h - 45) / 2, 45, 45});
  addSubview(iconImageView_);
  // The 170 is 65 for the logo side plus 105 for the button side. At a width of 320 the text ends
  // at 215, and the add button starts at 230.
  sercuritiesNameLabel_ = cav::label({65, 10, w - 170, h / 2 - 10}, 17, cav::kNameInk);
  addSubview(sercuritiesNameLabel_);
  capitalAccountLabel_ = cav::label({65, h / 2, w - 170, h / 2 - 10}, 12, cav::kAccountInk);
  addSubview(capitalAccountLabel_);
  changeAccountBtn_ = ui::Button::buttonWithType(ui::ButtonType::System);
  // A first frame only; setSubViewsData moves the button to suit its look.
  changeAccountBtn_->setFrame({w - 35, (h - 30) / 2, 20, 30});
  changeAccountBtn_->layer()->setBorderWidth(1);
  changeAccountBtn_->layer()->setCornerRadius(5);
  changeAccountBtn_->setExclusiveTouch(true);
  changeAccountBtn_->setIdentifier("CurrentAccountButton");
  std::weak_ptr<CurrentAccountView> weak = std::static_pointer_cast<CurrentAccountView>(shared_from_this());
  changeAccountBtn_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto v = weak.lock()) v->btnAction();
  }, ui::ControlEvents::TouchUpInside);
  addSubview(changeAccountBtn_);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, h - 1, w, 1});
  line->setBackgroundColor(cav::kLineInk);
  addSubview(line);
  setExclusiveTouch(true);
}

// Joins the account lists of the separate brokers into one, and is empty when logged out. Entries
// that are not accounts are left out.
TradeAccountList CurrentAccountView::preperaListData() const {
  TradeAccountList out;
  if (!cav::loginStatus()) return out;
  for (const auto& [key, list] : WTUserManagement::getTradeLoginAccount().entries())
    for (const auto& item : list.items())
      if (auto a = item.objectAs<TradeAccountInfo>()) out.push_back(a);
  return out;
}

TradeAccountList CurrentAccountView::getAccountListAccoundingToType(int32_t type) const {
  TradeAccountList out;
  // Splits the accounts into two groups, type 3 and the rest: asking for type 1 also returns types
  // 0 and 2, but asking for 3 returns 3 alone.
  for (const auto& a : preperaListData())
    if ((type == 3) == (a->tradeLoginType() == 3)) out.push_back(a);
  auto current = cav::data().tradeAccountInfo();
  // Puts the current account first by swapping it with the one there: A, B, C with C current
  // becomes C, B, A.
  if (out.size() > 1 && current)
    for (auto& a : out)
      if (a->tradeAccount() == current->tradeAccount()) std::swap(a, out.front());
  return out;
}

// Refreshes the header for the current account and can be called repeatedly, as after a login.
// With fewer than two accounts in the group the button adds one; with more, the whole header
// becomes the tap area that opens the box.
void CurrentAccountView::setSubViewsData() {
  auto current = cav::data().tradeAccountInfo();
  tradeLoginType_ = current ? current->tradeLoginType() : 0;
  accountDataArray_ = preperaListData();
  const auto list = getAccountListAccoundingToType(tradeLoginType_);
  const double w = width_, h = height_;
  if (list.size() < 2) {
    changeAccountBtn_->setImage({});
    changeAccountBtn_->setTitle("添加账户");
    changeAccountBtn_->setTitleColor(cav::kAddInk);
    changeAccountBtn_->titleLabel()->setFont(gfx::Font::systemFont(13));
    changeAccountBtn_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    changeAccountBtn_->layer()->setBorderColor(cav::kAddInk);
    changeAccountBtn_->setFrame({w - 90, (h - 30) / 2, 75, 30});
    changeAccountBtn_->setUserInteractionEnabled(true);
    // With nothing to choose from, the header must not react to taps any longer.
    if (tapGes_) ui::removeGestureRecognizer(*this, tapGes_.get());
    tapGes_.reset();
  } else {
    changeAccountBtn_->setImage(TradeArtwork::image("down_htButton.png"));
    changeAccountBtn_->setTitle("");
    changeAccountBtn_->layer()->setBorderColor(gfx::Color::clear());
    changeAccountBtn_->setFrame({w - 35, (h - 20) / 2, 20, 20});
    // The arrow is only a sign here; with its own touch handling off, a tap on it goes to the
    // header's recogniser.
    changeAccountBtn_->setUserInteractionEnabled(false);
    // The old recogniser goes first, otherwise repeated refreshes would add more of them and one
    // tap would fire several times.
    if (tapGes_) ui::removeGestureRecognizer(*this, tapGes_.get());
    std::weak_ptr<CurrentAccountView> weak = std::static_pointer_cast<CurrentAccountView>(shared_from_this());
    tapGes_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
      if (auto v = weak.lock()) v->tapGesAction();
    });
    ui::addGestureRecognizer(*this, tapGes_);
  }
  // btnAction hands this tag to the delegate.
  changeAccountBtn_->setTag(cav::kAddTag);
  if (current) {
    sercuritiesNameLabel_->setText(tradeAccountBrokerTitle(*current));
    capitalAccountLabel_->setText(fnd::format("%@", current->tradeAccount()));
    iconImageView_->setImage(tradeBrokerLogo(current->securityCompanyId()));
  } else {
    sercuritiesNameLabel_->setText("");
    capitalAccountLabel_->setText("");
    // An empty id leads to the default logo.
    iconImageView_->setImage(tradeBrokerLogo(""));
  }
}

void CurrentAccountView::tapGesAction() {
  auto current = cav::data().tradeAccountInfo();
  // Read afresh at the tap, so accounts added since the last refresh are in the list.
  auto list = getAccountListAccoundingToType(current ? current->tradeLoginType() : 0);
  // An earlier box may still be open; once the pointer is replaced, this view could no longer
  // close it.
  if (changeAccountAlertView_) changeAccountAlertView_->dismiss(false);
  changeAccountAlertView_ = ChangeAccountAlertView::initWithSize({280, 0}, std::move(list), delegate_);
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  // No target is given, so the box appears centred, and without animation it can be closed by a
  // touch at once.
  if (visible) changeAccountAlertView_->showInControllerView(visible->view(), nullptr, false);
}

void CurrentAccountView::btnAction() {
  auto current = cav::data().tradeAccountInfo();
  // Counts again, because accounts may have been added since the button was last set up; with two
  // or more the button has nothing to do.
  if (getAccountListAccoundingToType(current ? current->tradeLoginType() : 0).size() > 1) return;
  if (delegate_) delegate_->accountListViewButtonAction(changeAccountBtn_->tag());
}

}  // namespace yrk
