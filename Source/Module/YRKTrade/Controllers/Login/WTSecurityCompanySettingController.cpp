/*
 * Builds the page that lists the brokers with saved accounts and lets the user delete them, add
 * one or open an account. loadUIData fills the lists through reloadData, then lays out two entry
 * rows, two advertisement views parked out of sight, and the table. The table reads
 * allSecurityCompany_, so that list and the table have to be reloaded together. A deletion runs
 * from commitEditingStyle through the confirming alert to deleteSecurityCompany, which ends by
 * posting a notification. Advertisement events come back through AdHooks and swap an entry row for
 * its advertisement, or put it back.
 */
#include "WTSecurityCompanySettingController.h"
#include "OfflineDataUtil.h"

#include "ADDataSubItem2988.h"
#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "DLDataManagement.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "TradeArtwork.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "WTSecurityCompanyListController.h"
#include "WTUserManagement.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"

namespace yrk {

namespace wt_security_company_setting_detail {

constexpr char kCellId[] = "SecurityCompanySettingCell";
constexpr int64_t kConfirmTag = 100;
// The table starts where the panel ends: 10 + 2 * 44 + 1 = 99. A 44-point view parked at -150 ends
// at -106, so nothing of it reaches into the page.
constexpr double kPanelTop = 10, kRowHeight = 44, kTableTop = 99, kOffScreen = -150;
const gfx::Color kTitleInk = gfx::Color::fromRGB(51, 51, 51);

// Passes advertisement events on to the page. The page keeps this object in adDelegate_, so a
// strong pointer back would form a cycle and the page would never be destroyed; once the page is
// gone, the events are dropped.
class AdHooks : public AdvertisementViewDelegate {
 public:
  explicit AdHooks(std::weak_ptr<WTSecurityCompanySettingController> page) : page_(std::move(page)) {}
  void AdvertisementViewWillShow(AdvertisementView& view) override {
    if (auto page = page_.lock()) page->advertisementWillShow(view);
  }
  void AdvertisementViewWillHide(AdvertisementView& view) override {
    if (auto page = page_.lock()) page->advertisementWillHide(view);
  }
  void AdvertisementViewDidClick(AdvertisementView& view) override {
    if (auto page = page_.lock()) page->advertisementDidClick(view);
  }

 private:
  std::weak_ptr<WTSecurityCompanySettingController> page_;
};

// A full-width entry: its icon 15 points in, the title beside it.
std::shared_ptr<ui::Button> entryButton(const gfx::Rect& frame, const std::string& title, const std::string& image) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame(frame);
  // Centred vertically: in a 44-point row the icon sits at (44 - 22) / 2 = 11.
  auto icon = std::make_shared<ui::ImageView>(gfx::Rect{15, (frame.height() - 22) / 2, 22, 22});
  icon->setImage(TradeArtwork::image(image));
  // Icon and label take no touches, so a tap on either reaches the button beneath them.
  icon->setUserInteractionEnabled(false);
  button->addSubview(icon);
  // 47 is the icon's right edge, 15 + 22, plus a gap of 10; taking 62 off the width leaves 15
  // points free on the right.
  auto label = std::make_shared<ui::Label>(gfx::Rect{47, 0, frame.width() - 62, frame.height()});
  label->setText(title);
  label->setTextColor(kTitleInk);
  label->setFont(gfx::Font::systemFont(16));
  label->setUserInteractionEnabled(false);
  button->addSubview(label);
  return button;
}

// Gives an empty string when there is no configuration, no list, an empty list or a first item of
// another type. advertisementWillShow then keeps its default width.
std::string firstAdText(const AdvertisementView& view) {
  if (!view.config()) return {};
  const fnd::Value list = view.config()->dataList();
  if (!list.isArray() || list.count() == 0) return {};
  auto item = list.at(0).objectAs<ADDataSubItem2988>();
  return item ? item->text() : std::string();
}

}  // namespace wt_security_company_setting_detail

namespace scs = wt_security_company_setting_detail;

WTSecurityCompanySettingController::~WTSecurityCompanySettingController() { releaseAdView(); }

// Clears the delegate before dropping each pointer, because the view hierarchy may still hold the
// view and it would go on reporting to the page. Both pointers are null before loadUIData and
// after an earlier release, hence the check; calling this twice does no harm.
void WTSecurityCompanySettingController::releaseAdView() {
  for (const auto& ad : {ad144view_, ad145view_})
    if (ad) ad->setDelegate(nullptr);
  ad144view_.reset();
  ad145view_.reset();
}

void WTSecurityCompanySettingController::receiveLowMemoryWarning() {
  WTViewBaseController::receiveLowMemoryWarning();
  releaseAdView();
}

// Rebuilds the broker names from the saved accounts, one row per entry of allTradeAccount_ and in
// the same order. It does not touch the table, so a caller that changes the data once the table
// exists must reload that too.
void WTSecurityCompanySettingController::reloadData() {
  allTradeAccount_ = savedTradeAccountsByBroker();
  auto& trade = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement();
  // The Hong Kong list is shared trade data: it is filled only when it is not an array or has no
  // items, and a list already there is kept.
  if (!trade.hkSecurityCompanyList().isArray() || trade.hkSecurityCompanyList().count() == 0) {
    fnd::Value hk = fnd::Value::array();
    for (const auto& item : YRKTradeRootViewController::getHKSecurityCompanyList()) hk.append(fnd::Value(item));
    trade.setHkSecurityCompanyList(hk);
  }
  allSecurityCompany_.clear();
  for (const auto& broker : allTradeAccount_) allSecurityCompany_.push_back(broker.name);
}

void WTSecurityCompanySettingController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(kTitle);
  view()->setBackgroundColor(gfx::Color::fromRGB(238, 238, 248));
  loadNavigationLeftItem();
  reloadData();
  const double w = view()->bounds().width(), h = view()->bounds().height();
  std::weak_ptr<WTSecurityCompanySettingController> weak = sharedAs<WTSecurityCompanySettingController>();
  // Turns a member function into a button handler. The handler holds the page weakly, since the
  // page owns the buttons and a strong capture would keep it alive through them.
  auto action = [weak](void (WTSecurityCompanySettingController::*fn)()) {
    return [weak, fn](ui::Control&, const ui::Event*) {
      if (auto page = weak.lock()) ((*page).*fn)();
    };
  };

  auto panel = std::make_shared<ui::View>(gfx::Rect{0, scs::kPanelTop, w, 2 * scs::kRowHeight + 1});
  panel->setBackgroundColor(gfx::Color::white());
  view()->addSubview(panel);
  addTradeButton_ = scs::entryButton({0, 0, w, scs::kRowHeight}, "添加券商", "add_tradeAccount.png");
  addTradeButton_->setIdentifier("SettingAddBroker");
  addTradeButton_->addTarget(action(&WTSecurityCompanySettingController::addSecurityCompany), ui::ControlEvents::TouchUpInside);
  panel->addSubview(addTradeButton_);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, scs::kRowHeight, w, 1});
  line->setBackgroundColor(gfx::Color::fromRGB(238, 238, 238));
  panel->addSubview(line);
  openAccountButton_ = scs::entryButton({0, scs::kRowHeight + 1, w, scs::kRowHeight}, "开户转户", "open_tradeAccount.png");
  openAccountButton_->setIdentifier("SettingOpenAccount");
  openAccountButton_->addTarget(action(&WTSecurityCompanySettingController::OpenAccount), ui::ControlEvents::TouchUpInside);
  panel->addSubview(openAccountButton_);

  // Icon shown to the left of advertisement 144. It waits above the page until
  // advertisementWillShow places it, and does the same as the entry it stands in for.
  buttonImageAd144_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  buttonImageAd144_->setFrame({0, scs::kOffScreen, 25, scs::kRowHeight});
  buttonImageAd144_->setImage(TradeArtwork::image("add_tradeAccount.png"));
  buttonImageAd144_->addTarget(action(&WTSecurityCompanySettingController::addSecurityCompany), ui::ControlEvents::TouchUpInside);
  view()->addSubview(buttonImageAd144_);
  adDelegate_ = std::make_shared<scs::AdHooks>(weak);
  ad144view_ = AdvertisementView::viewWithFrame({0, scs::kOffScreen, 240, scs::kRowHeight}, AdvertisementConfig::initWithPcode(144));
  ad145view_ = AdvertisementView::viewWithFrame({0, scs::kOffScreen, w, scs::kRowHeight}, AdvertisementConfig::initWithPcode(145));
  // Added after the panel, so an advertisement moved over an entry row is drawn on top of it.
  for (const auto& ad : {ad144view_, ad145view_}) {
    ad->setBackgroundColor(gfx::Color::white());
    ad->setDelegate(adDelegate_);
    view()->addSubview(ad);
  }

  securityCompanyTableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, scs::kTableTop, w, h - scs::kTableTop});
  securityCompanyTableView_->setRowHeight(scs::kRowHeight);
  // The cell class must be registered before the table asks for rows, because
  // cellForRowAtIndexPath dequeues by this identifier without creating a cell itself.
  securityCompanyTableView_->registerCellClass(scs::kCellId, [] {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, scs::kCellId);
  });
  auto self = sharedAs<WTSecurityCompanySettingController>();
  securityCompanyTableView_->setDataSource(self);
  securityCompanyTableView_->setTableDelegate(self);
  securityCompanyTableView_->setIdentifier("SecurityCompanySettingTable");
  // Editing is on from the start, so the rows offer deletion without a separate edit button.
  securityCompanyTableView_->setEditing(true);
  view()->addSubview(securityCompanyTableView_);
}

void WTSecurityCompanySettingController::loadNavigationLeftItem() {
  auto done = ui::Button::buttonWithType(ui::ButtonType::Custom);
  done->setFrame({0, 0, 35, 30});
  done->setTitle("完成");
  done->titleLabel()->setFont(gfx::Font::systemFont(15));
  done->setIdentifier("SettingDoneButton");
  // The theme callback can outlive the button, so it holds it weakly and does nothing once it is
  // gone. Without a theme, or without colour 203 in it, the title is white.
  std::weak_ptr<ui::Button> weakButton = done;
  attachThemeChangeCallback(
      [weakButton](const fnd::Value&) {
        auto b = weakButton.lock();
        if (!b) return;
        auto theme = YRKProjectContext::sharedInstance().currentTheme();
        b->setTitleColor(theme ? theme->colorWithID(203).value_or(gfx::Color::white()) : gfx::Color::white());
      },
      "loadNavigationLeftItem");
  std::weak_ptr<WTSecurityCompanySettingController> weak = sharedAs<WTSecurityCompanySettingController>();
  done->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->finishedAction();
  }, ui::ControlEvents::TouchUpInside);
  // A fixed space of -5 brings "完成" nearer the bar's edge.
  YRKStockBaseViewController_CustomNavigationItem::setLeftBarButtonItems(
      *this, {std::make_shared<CMFixedSpaceBarItem>(-5), std::make_shared<ui::BarButtonItem>(done)});
}

void WTSecurityCompanySettingController::finishedAction() {
  if (auto nav = navigationController()) nav->popViewController(false);
}

void WTSecurityCompanySettingController::addSecurityCompany() {
  auto& d = DLDataManagement::sharedDLDataManagement();
  auto page = YRKTradePages::make(YRKTradePages::kBrokerList);
  // The -1 has to be read before it is reset to 0 below; reset first, the list page would never
  // get the flag. The flag is also set before the push, so the page has it when it comes up.
  if (auto list = std::dynamic_pointer_cast<WTSecurityCompanyListController>(page); list && d.QVLoginSelected() == -1)
    list->setAoturegist(true);
  if (auto nav = navigationController()) nav->pushViewController(page, true);
  d.setQVLoginSelected(0);
  d.setQVisFirst(false);
}

void WTSecurityCompanySettingController::OpenAccount() { YRKTradeRootViewController::OpenAccount(); }

int64_t WTSecurityCompanySettingController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(allSecurityCompany_.size());
}

ui::TableViewCellPtr WTSecurityCompanySettingController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath(scs::kCellId, ip);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(gfx::Color::white());
  // The row is used as an index without a check, which holds as long as the table is reloaded
  // whenever allSecurityCompany_ changes.
  cell->textLabel()->setText(allSecurityCompany_[static_cast<size_t>(ip.row)]);
  return cell;
}

void WTSecurityCompanySettingController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle style,
                                                            const ui::IndexPath& ip) {
  if (style != ui::TableViewCellEditingStyle::Delete) return;
  // Nothing is deleted yet: the row is only remembered until the alert is answered. After a cancel
  // it stays set, and the next request overwrites it.
  deleteIndexPath_ = ip;
  alert_ = std::make_shared<ui::AlertView>(WTViewBaseController::kTitle, WTDeleteAccountController::kConfirmText, this,
                                           "取消", std::vector<std::string>{"确定"});
  alert_->setTag(scs::kConfirmTag);
  alert_->show();
}

void WTSecurityCompanySettingController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Index 0 is the cancel button and 1 is "确定". The tag keeps the answer to a different alert from
  // deleting a broker.
  if (alert.tag() == scs::kConfirmTag && index == 1) deleteSecurityCompany();
}

// The keys are the broker's name followed by a suffix. While the "HSYPhoneNO" key exists, a tap on
// an open trading platform broker in the broker list leads to the login page instead of the
// registration, so it must go with the account.
void WTSecurityCompanySettingController::removePhoneNoDefaults(const std::string& brokerName) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.removeObjectForKey(brokerName + "HSYPhoneNO");
  defaults.removeObjectForKey(brokerName + "JZYPhoneNO");
}

void WTSecurityCompanySettingController::deleteSecurityCompany() {
  // The row was remembered before the alert was shown, so it is checked against the list as it is
  // now.
  if (!deleteIndexPath_ || deleteIndexPath_->row < 0 ||
      deleteIndexPath_->row >= static_cast<int64_t>(allSecurityCompany_.size()))
    return;
  const std::string brokerName = allSecurityCompany_[static_cast<size_t>(deleteIndexPath_->row)];
  // Cleared at once, so a second confirmation finds no row and returns above.
  deleteIndexPath_.reset();
  auto& data = DLDataManagement::sharedDLDataManagement();
  auto& defaults = fnd::UserDefaults::standard();
  // A row stands for a broker, not an account, so every account saved under the name is removed.
  // With none saved, the loop is skipped, but the mobile account data is still deleted and the
  // notification still posted.
  for (const auto& account : WTUserManagement::tradeLoginAccounts(brokerName)) {
    removePhoneNoDefaults(account->securityCompanyName());
    defaults.setString("", "CurrentSecurityName");
    defaults.setString("", "LastLoginSecurityName");
    defaults.synchronize();
    WTUserManagement::saveTradeLoginAccountOperationType(account, 1);
    WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(std::nullopt, brokerName, 1);
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, brokerName, 1);
    OfflineDataUtil::sharedOfflineDataUtil().deleteSynchronousWithAccountName(account->tradeAccount(), brokerName);
    if (auto a = data.ATempTradeAccountInfo(); a && a->tradeAccount() == account->tradeAccount())
      data.setATempTradeAccountInfo(nullptr);
    else if (auto hk = data.HKTempTradeAccountInfo(); hk && hk->tradeAccount() == account->tradeAccount())
      data.setHKTempTradeAccountInfo(nullptr);
  }
  WTUserManagement::deleteMobileAccountInfo(brokerName);
  // The names are rebuilt first, then the table, and the notification goes last, so that its
  // observers find the deletion finished.
  reloadData();
  if (securityCompanyTableView_) securityCompanyTableView_->reloadData();
  fnd::NotificationCenter::defaultCenter().post(kDeleteAccountNotification);
}

void WTSecurityCompanySettingController::advertisementWillShow(AdvertisementView& view) {
  // The parameter hides the member function of the same name, hence this->view().
  const double w = this->view()->bounds().width();
  // Views are told apart by address. After releaseAdView both pointers are null, so a late event
  // matches neither branch.
  if (&view == ad144view_.get()) {
    const std::string text = scs::firstAdText(view);
    double width = 240;
    if (!text.empty()) {
      ui::Label probe;
      probe.setFont(gfx::Font::systemFont(15));
      probe.setText(text);
      // The text is measured, limited to the page's width and given 10 points to spare.
      width = std::min(probe.sizeThatFits({w, 44}).width, w) + 10;
    }
    // Centres icon and advertisement as one block. On a 375-point page a text 100 points wide
    // gives a width of 110, the icon at (375 - 25 - 110) / 2 = 120 and the advertisement at 145;
    // with no text, 240 gives 55 and 80. A block wider than the page starts at 0.
    const double iconX = std::max(0.0, (w - 25 - width) / 2);
    buttonImageAd144_->setFrame({iconX, scs::kPanelTop, 25, scs::kRowHeight});
    view.setTextAlignment(gfx::TextAlignment::Left);
    view.setFrame({iconX + 25, scs::kPanelTop, width, scs::kRowHeight});
    if (addTradeButton_) addTradeButton_->setHidden(true);
  } else if (&view == ad145view_.get()) {
    // 55 is the second row's place on the page: the panel's top at 10, the first row's 44 and the
    // 1-point line.
    view.setFrame({0, 55, w, scs::kRowHeight});
    if (openAccountButton_) openAccountButton_->setHidden(true);
  }
}

// Undoes what advertisementWillShow did to the entry rows and the icon; the advertisement's own
// frame is left as it is.
void WTSecurityCompanySettingController::advertisementWillHide(AdvertisementView& view) {
  if (&view == ad144view_.get()) {
    if (buttonImageAd144_) buttonImageAd144_->setFrame({0, scs::kOffScreen, 25, scs::kRowHeight});
    if (addTradeButton_) addTradeButton_->setHidden(false);
  } else if (&view == ad145view_.get()) {
    if (openAccountButton_) openAccountButton_->setHidden(false);
  }
}

void WTSecurityCompanySettingController::advertisementDidClick(AdvertisementView& view) {
  // A tap on 144 acts like the entry it covers. Nothing is done here for 145.
  if (&view == ad144view_.get()) addSecurityCompany();
}

}  // namespace yrk
