/*
 * Builds and runs a trading menu page: an asset panel and a row of shortcuts in the table's
 * header, the broker's functions as table sections, and a log-out button as the last section.
 * loadUIData builds the views once, and viewWillAppear rebuilds the function list on every
 * appearance, because the login may have changed meanwhile. After an automatic login
 * reloadDataAfterAutoLogin asks for the capital figures and the new-stock notice; setCapitalInfo
 * writes a capital record into the panel. TradeMenuList_ is the state shared by all table methods,
 * and its last section is taken to be the exit row. Sizes, colours and keys that differ between
 * menus come from style().
 */
#include "WTAssetMenuController.h"

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "DLDataManagement.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/UserDefaults.h"
#include "TradeArtwork.h"
#include "TradeMarginModel.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTUIUtil.h"
#include "WTUserManagement.h"
#include "YRKHTTPDataRequest.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace wt_asset_menu_controller {

constexpr gfx::Color kGround = gfx::Color::fromRGB(238, 239, 239);
constexpr gfx::Color kSectionGround = gfx::Color::fromRGB(243, 243, 243);
constexpr gfx::Color kLine = gfx::Color::fromRGB(229, 229, 229);
constexpr gfx::Color kPressed = gfx::Color::fromRGB(210, 210, 210);

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

// What is left of the screen after the navigation bar, the status bar, the tab bar and, if shown,
// the advertisement. On a 667-point screen with a 20-point status bar that is 554, or 500 with a
// 54-point advertisement.
double tableHeight(bool withAd, int32_t adHeight) {
  const auto screen = ui::Screen::main().bounds();
  return screen.height() - 44 - WTMenuBases::statusBarHeight() - 49 - (withAd ? adHeight : 0);
}

std::shared_ptr<ui::Label> title(const gfx::Rect& frame, const char* text) {
  return ui::makeLabel(frame, gfx::Font::systemFont(13), gfx::Color::fromRGB(128, 128, 128), text);
}

// Shows "--" until setCapitalInfo brings a figure. Long amounts shrink to the label's width
// instead of being cut off.
std::shared_ptr<ui::Label> value(const gfx::Rect& frame, const std::string& identifier) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(15), gfx::Color::black(), "--");
  l->setAdjustsFontSizeToFitWidth(true);
  l->setIdentifier(identifier);
  return l;
}

}  // namespace wt_asset_menu_controller

namespace wamc = wt_asset_menu_controller;

// Groups the items by their virudId, from 1 up to the number of items, keeping the input order
// inside a group. Items A, B, C with virudId 2, 1, 2 give the sections [B] and [A, C]. Groups
// without a known item are skipped, so a section's index need not be its virudId less one. An item
// numbered outside that range is left out, and anything but an array gives no sections.
std::vector<std::vector<fnd::Value>> WTAssetMenuController::menuSections(const fnd::Value& items,
                                                                         const std::function<bool(int64_t)>& known) {
  std::vector<std::vector<fnd::Value>> sections;
  if (!items.isArray()) return sections;
  const int64_t groups = static_cast<int64_t>(items.count());
  for (int64_t j = 1; j <= groups; ++j) {
    std::vector<fnd::Value> section;
    for (const fnd::Value& item : items.items())
      if (item.isDictionary() && item["virudId"].intValue() == j && known(item["id"].intValue())) section.push_back(item);
    if (!section.empty()) sections.push_back(std::move(section));
  }
  return sections;
}

// Empty when no account is current.
std::string WTAssetMenuController::currentBroker() {
  auto account = wamc::data().tradeAccountInfo();
  return account ? account->securityCompanyName() : std::string();
}

// The view tree holds the advertisement too, so it may outlive this page and must not call back
// into it. The pointer is already null after a low memory warning.
WTAssetMenuController::~WTAssetMenuController() {
  if (ad148view_) ad148view_->setDelegate(nullptr);
}

void WTAssetMenuController::initExtendedData() {
  setShowTabBar(true);
  WTCustomMenuBaseController::initExtendedData();
  setShowBackBtn(false);
  // requestNewsJsonData does nothing without this request object.
  httpRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
}

void WTAssetMenuController::loadUIData() {
  WTCustomMenuBaseController::loadUIData();
  setNavType(static_cast<int32_t>(WTMenuBases::kATrade));
  navigationItem().setLeftBarButtonItem(nullptr);
  navigationItem().setHidesBackButton(true);
  setSegmentViewBar();
  setMsgEntryToLeft();
  setRightBarButtonItemOfRefresh();
  view()->setBackgroundColor(wamc::kGround);

  const auto screen = ui::Screen::main().bounds();
  // Keeps the 480 to 70 proportion and drops the fraction: 375 points wide gives 54.69, stored as
  // 54.
  heightAd_ = static_cast<int32_t>(screen.width() / 480 * 70);
  auto config = AdvertisementConfig::initWithPcode(kAdvertSlot);
  ad148view_ = AdvertisementView::viewWithFrame({0, 0, screen.width(), static_cast<double>(heightAd_)}, config);
  ad148view_->setBackgroundColor(gfx::Color::clear());
  // The member keeps the adapter alive as long as the page has its advertisement;
  // receiveLowMemoryWarning lets go of both.
  adDelegate_ = std::make_shared<WTMenuBases::AdvertHideHooks<WTAssetMenuController>>(sharedAs<WTAssetMenuController>());
  ad148view_->setDelegate(adDelegate_);
  view()->addSubview(ad148view_);
  adShows_ = config && config->isAdvertismentViewShow();

  // Has to come before the table is set up, since it creates the tableHeaderView_ handed over
  // below.
  UIConfigTableHeaderView();
  // The advertisement view is added in either case. Without an advertisement to show, the table
  // starts at 0 and, being added later, lies over it.
  menuTableView_ = std::make_shared<ui::TableView>(
      gfx::Rect{0, adShows_ ? static_cast<double>(heightAd_) : 0, screen.width(), wamc::tableHeight(adShows_, heightAd_)},
      ui::TableViewStyle::Plain);
  menuTableView_->setSeparatorColor(wamc::kLine);
  menuTableView_->setIdentifier(std::string(style().idPrefix) + "MenuTable");
  auto self = sharedAs<WTAssetMenuController>();
  menuTableView_->setDataSource(self);
  menuTableView_->setTableDelegate(self);
  menuTableView_->setTableHeaderView(tableHeaderView_);
  menuTableView_->setTableFooterView(std::make_shared<ui::View>());
  view()->addSubview(menuTableView_);
  setShowTabBar(true);
  hasNewStock_ = false;
}

void WTAssetMenuController::UIConfigTableHeaderView() {
  const std::string prefix = style().idPrefix;
  const double w = ui::Screen::main().bounds().width();
  // The box holds the 130-point panel, one point of ground colour as a dividing line, and a row of
  // square icons a fifth of the width high. At 375 points the box is 206 high and the whole header
  // 271.
  const double boxHeight = w / 5 + 131;
  tableHeaderView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 65 + boxHeight});
  setCurrentAccountView(CurrentAccountView::initWithFrame({0, 0, w, 65}, this));
  tableHeaderView_->addSubview(currentAccountView());

  auto box = std::make_shared<ui::View>(gfx::Rect{0, 65, w, boxHeight});
  box->setBackgroundColor(wamc::kGround);
  tableHeaderView_->addSubview(box);
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 130});
  panel->setBackgroundColor(style().panel);
  box->addSubview(panel);
  const Style& look = style();
  // The columns keep their places on every kind of login: moved right on an HTTP login they ran
  // off the screen and under "银证转账".
  const double column = (w - 20) / 3;
  // A style that gives no width gets the column's width less 5 and the default height.
  auto sized = [column](gfx::Size size, double height) {
    return size.width > 0 ? size : gfx::Size{column - 5, height};
  };
  const gfx::Size caption = sized(look.caption, 20), figure = sized(look.figure, 22),
                  profit = sized(look.profitFigure, 22);
  // At 375 points a column is 118.33 wide and the three start at 10, 128.33 and 256.67. A default
  // label in the last one is 113.33 wide and ends at 370, just inside the screen.
  const double x[3] = {10, column + 10, 2 * column + 20};
  struct Cell {
    int col;
    double y;
    const char* text;
    // Points at the page's own member, so the loop below can create each label and store it where
    // setCapitalInfo finds it.
    std::shared_ptr<ui::Label>* label;
    const char* id;
  };
  const Cell cells[] = {{0, 10, "总资产", &totalAssetsLab_, "TotalAssets"},
                        {1, 10, "证券市值", &totalValuesLab_, "MarketValue"},
                        {2, 10, "总盈亏", &dayBreakevenLab_, "Profit"},
                        {0, 70, "可用资金", &availableFundsLab_, "AvailableFunds"},
                        {1, 70, "可取资金", &advisableLab_, "Withdrawable"}};
  for (const Cell& c : cells) {
    // The profit label is recognised by the address of its member, as it alone may have its own
    // size in the style.
    const gfx::Size value = c.label == &dayBreakevenLab_ ? profit : figure;
    panel->addSubview(wamc::title({x[c.col], c.y, caption.width, caption.height}, c.text));
    *c.label = wamc::value({x[c.col], c.y + 25, value.width, value.height}, prefix + c.id);
    panel->addSubview(*c.label);
  }
  // Takes the place of a sixth figure: third column, lower row.
  auto transfer = WTUIUtil::createBackGroundImageButton({2 * column + 20, 79, 80, 30}, "银证转账", "",
                                                        "QVPurchase_highlight@2x.png");
  transfer->layer()->setCornerRadius(5);
  // This tag goes to buttonAction, while the icons' tags 1 to 5 go to iconAction, so the fourth
  // icon's equal tag does not clash with it.
  transfer->setTag(4);
  transfer->setIdentifier(prefix + "BankTransfer");
  // The page owns these buttons through its header. A strong pointer in their actions would close
  // a cycle and the page would never be freed.
  std::weak_ptr<WTAssetMenuController> weak = sharedAs<WTAssetMenuController>();
  transfer->addTarget([weak](ui::Control& c, const ui::Event*) {
    if (auto page = weak.lock()) page->buttonAction(c.tag());
  }, ui::ControlEvents::TouchUpInside);
  panel->addSubview(transfer);

  const double side = w / 5;
  const auto& list = icons();
  // Each icon is a fifth of the width, so a sixth would fall off the screen and is ignored. A
  // shorter list leaves the right end of the row empty.
  for (size_t i = 0; i < list.size() && i < 5; ++i) {
    auto icon = ui::Button::buttonWithType(ui::ButtonType::Custom);
    icon->setFrame({side * static_cast<double>(i), 131, side, side});
    icon->setTag(static_cast<int64_t>(i) + 1);
    icon->setBackgroundColor(gfx::Color::white());
    icon->setBackgroundImage(gfx::Image::solidColor(wamc::kPressed, {1, 1}), ui::ControlState::Highlighted);
    icon->setIdentifier(prefix + "Icon" + list[i].title);
    auto picture = std::make_shared<ui::ImageView>(gfx::Rect{(side - 30) / 2, side / 2 - 24, 30, 30});
    picture->setImage(TradeArtwork::image(list[i].image));
    // Picture and caption cover parts of the button; with interaction off, a touch on them reaches
    // the button itself.
    picture->setUserInteractionEnabled(false);
    icon->addSubview(picture);
    auto caption = ui::makeLabel({0, side / 2 + 10, side, 18}, gfx::Font::systemFont(13), gfx::Color::fromRGB(64, 74, 125),
                                 list[i].title, gfx::TextAlignment::Center);
    caption->setUserInteractionEnabled(false);
    icon->addSubview(caption);
    icon->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(c));
    }, ui::ControlEvents::TouchUpInside);
    box->addSubview(icon);
    iconButtons_.push_back(icon);
  }
}

void WTAssetMenuController::viewWillAppear(bool animated) {
  WTCustomMenuBaseController::viewWillAppear(animated);
  auto& defaults = fnd::UserDefaults::standard();
  // Remembers which kind of menu was shown last.
  defaults.setInteger(style().lastLoginType, "LastLoginType");
  defaults.synchronize();
  if (currentAccountView()) currentAccountView()->setSubViewsData();
  // The indicator is taken down by reloadDataAfterAutoLogin, or by viewWillDisappear if the page
  // is left first.
  showHudWhileLoggingIn(kLoginHudSeconds);
  wamc::data().setMarginQuickType(0);
  loadmenuTableView();
}

void WTAssetMenuController::viewDidAppear(bool animated) {
  WTCustomMenuBaseController::viewDidAppear(animated);
  quickJump();
  fastTradingjump();
}

void WTAssetMenuController::viewWillDisappear(bool animated) {
  WTCustomMenuBaseController::viewWillDisappear(animated);
  UIViewController_HUD::hideHudDefault(*this);
}

void WTAssetMenuController::reloadDataAfterAutoLogin() {
  // When isviewupdate() is false nothing is requested and the indicator is left as it is.
  if (!isviewupdate()) return;
  UIViewController_HUD::hideHudDefault(*this);
  requestCapital();
  requestNewsJsonData();
}

// Functions are listed only with a login state other than 0 and a broker whose id is known;
// otherwise the exit row stands alone. It is appended in either case, so after this call the list
// is never empty.
void WTAssetMenuController::loadmenuTableView() {
  TradeMenuList_.clear();
  auto account = wamc::data().tradeAccountInfo();
  const auto brokerId = account ? WTUserManagement::securityCompanyId(account->securityCompanyName()) : std::nullopt;
  if (wamc::data().yrkTradeDataManagement().loginStatus() != 0 && brokerId)
    TradeMenuList_ = menuSections(WTUserManagement::independentAPPInfo(*brokerId)[style().functionsKey],
                                  [this](int64_t id) { return knowsFunction(id); });
  // Equals the index of the section about to be added: after two function sections the exit row is
  // section 2.
  const int64_t exitGroup = static_cast<int64_t>(TradeMenuList_.size());
  TradeMenuList_.push_back({fnd::Value::dictionary(
      {{"minName", kExitTitle}, {"id", kExitTitle}, {"url", ""}, {"virudId", exitGroup}})});
  // The table does not exist before loadUIData has run.
  if (menuTableView_) menuTableView_->reloadData();
}

int64_t WTAssetMenuController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(TradeMenuList_.size())) return 0;
  return static_cast<int64_t>(TradeMenuList_[static_cast<size_t>(section)].size());
}

std::optional<double> WTAssetMenuController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // While the list is still empty, size less one is -1 and no section is taken for the exit row.
  return ip.section == static_cast<int64_t>(TradeMenuList_.size()) - 1 ? style().exitRowHeight : style().rowHeight;
}

ui::ViewPtr WTAssetMenuController::viewForHeaderInSection(ui::TableView& table, int64_t) {
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, table.frame().width(), 15});
  header->setBackgroundColor(wamc::kSectionGround);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 0, table.frame().width(), 1});
  line->setBackgroundColor(wamc::kLine);
  header->addSubview(line);
  return header;
}

ui::TableViewCellPtr WTAssetMenuController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const std::string prefix = style().idPrefix;
  const bool exit = ip.section == static_cast<int64_t>(TradeMenuList_.size()) - 1;
  if (exit) {
    // The exit row has a reuse identifier of its own, so its button cannot turn up on a function
    // row. The button is added only when the cell is created; adding it on reuse would stack one
    // on another.
    auto cell = table.dequeueReusableCellWithIdentifier("OutCell");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "OutCell");
      cell->setBackgroundColor(wamc::kSectionGround);
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      auto button = WTUIUtil::createBackGroundImageButton({15, style().exitButtonTop, table.frame().width() - 30, 35},
                                                          kExitTitle, "", "QVPurchase_highlight@2x.png");
      button->layer()->setCornerRadius(5);
      button->setIdentifier(prefix + "MenuExit");
      std::weak_ptr<WTAssetMenuController> weak = sharedAs<WTAssetMenuController>();
      button->addTarget([weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->loginOutClick();
      }, ui::ControlEvents::TouchUpInside);
      cell->contentView()->addSubview(button);
    }
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<FunctionTitleWithRedPointCell>(table.dequeueReusableCellWithIdentifier("Cell"));
  if (!cell) {
    cell = std::make_shared<FunctionTitleWithRedPointCell>(ui::TableViewCellStyle::Default, "Cell");
    cell->setBackgroundColor(gfx::Color::white());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  }
  // Indexes without a check, relying on the table to ask only for rows that numberOfRowsInSection
  // reported. Whoever changes TradeMenuList_ must therefore reload the table, as loadmenuTableView
  // does.
  const fnd::Value item = TradeMenuList_[static_cast<size_t>(ip.section)][static_cast<size_t>(ip.row)];
  cell->fillCellItemsDataWithDictionary(item);
  // Set on every pass, to false as well, because a reused cell may still carry the dot of its
  // former row.
  cell->setRedPointStatus(item["id"].intValue() == style().newStockFunction && hasNewStock_);
  cell->setIdentifier(prefix + "Menu" + item.stringFor("minName"));
  return cell;
}

// A tap on the exit row beside its button arrives here too, with the item whose id is kExitTitle.
void WTAssetMenuController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.section < 0 || ip.section >= static_cast<int64_t>(TradeMenuList_.size())) return;
  const auto& section = TradeMenuList_[static_cast<size_t>(ip.section)];
  if (ip.row < 0 || ip.row >= static_cast<int64_t>(section.size())) return;
  didSelectItem(section[static_cast<size_t>(ip.row)]);
}

void WTAssetMenuController::push(const ui::ViewControllerPtr& page, bool animated) {
  if (!page) return;
  if (auto nav = WTMenuBases::navigationOf(*this)) nav->pushViewController(page, animated);
}

// Prefers the navigation controller the app currently shows and falls back to this page's own when
// there is none.
void WTAssetMenuController::pushOnCurrent(const ui::ViewControllerPtr& page, bool animated) {
  if (!page) return;
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, animated);
  else push(page, animated);
}

void WTAssetMenuController::requestNewsJsonData() {
  // The notice follows the exchange's trading day, whatever zone the device is set to.
  const std::string today =
      fnd::DateFormatter::format(fnd::Date::now(), "yyyy-MM-dd", fnd::Locale(), fnd::TimeZone::fixed(8 * 3600));
  // One answered request a day is enough. The day is counted at eight hours ahead of UTC, so 16:30
  // UTC already belongs to the next day, at 00:30.
  if (!httpRequest_ || jsonReqDate_ == today) return;
  std::weak_ptr<WTAssetMenuController> weak = sharedAs<WTAssetMenuController>();
  TradeMarginModel::requestNewStocks(*httpRequest_, [weak, today](bool listed) {
    auto page = weak.lock();
    if (!page) return;
    // The day is noted only when the answer arrives, so a request that got none is repeated on the
    // next call. It is noted even if nothing is listed, which spares further requests that day.
    page->jsonReqDate_ = today;
    if (!listed) return;
    page->hasNewStock_ = true;
    if (page->menuTableView_) page->menuTableView_->reloadData();
  });
}

void WTAssetMenuController::setCapitalInfo(const fnd::Value& record) {
  // The five labels are created together, so checking the first covers them all. A record that is
  // not a dictionary leaves the old figures standing.
  if (!totalAssetsLab_ || !record.isDictionary()) return;
  totalAssetsLab_->setText(WTDataHelper::recordText(record["1087"]));
  totalValuesLab_->setText(WTDataHelper::recordText(record["1065"]));
  availableFundsLab_->setText(WTDataHelper::recordText(record["1078"]));
  advisableLab_->setText(WTDataHelper::recordText(record["1079"]));
  const std::string profit = WTDataHelper::recordText(record["1064"]);
  dayBreakevenLab_->setText(profit);
  // With no profit in the record the label is emptied and keeps its last colour.
  if (profit.empty()) return;
  // Reads the leading number: "12.5" counts as a gain, "-3" as a loss, and a text without a number
  // gives 0 and stays black.
  const double p = std::strtod(profit.c_str(), nullptr);
  gfx::Color color = gfx::Color::black();
  if (p > 0) {
    auto theme = YRKProjectContext::sharedInstance().currentTheme();
    // The fixed red stands in when there is no theme or the theme has no colour 402.
    color = theme ? theme->colorWithID(402).value_or(gfx::Color::fromRGB(233, 48, 48)) : gfx::Color::fromRGB(233, 48, 48);
  } else if (p < 0) {
    color = TradeMargin::kSellColor;
  }
  dayBreakevenLab_->setTextColor(color);
}

void WTAssetMenuController::loginOutClick() {
  // Kept so that clickedButtonAtIndex can tell this alert from others that report to the page.
  loginOutAlert_ = WTMenuBases::showLogOutAlert(this);
}

void WTAssetMenuController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (&alert != loginOutAlert_.get() || index != 1) return;
  // Read before logging out: currentBroker depends on the current account, which the next call is
  // meant to clear, and afterLogOut still needs the name.
  const std::string broker = currentBroker();
  loginOutAndClearAccount();
  wamc::data().yrkTradeDataManagement().setTradeLoginInfo(nullptr);
  afterLogOut(broker);
}

// Moves the table into the freed space, for example from 54 down and 500 high to the top and 554
// high. Nothing moves while another page is the visible one.
void WTAssetMenuController::AdvertisementViewWillHide() {
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  if (visible.get() != this || !menuTableView_) return;
  menuTableView_->setFrame({0, 0, ui::Screen::main().bounds().width(), wamc::tableHeight(false, 0)});
}

void WTAssetMenuController::accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {
  changeTradeAccountFromList(account);
}

void WTAssetMenuController::requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account,
                                                                     bool post) {
  WTCustomMenuBaseController::requestUserLoginSuccessIsPostNotification(account, post);
  // The new account may need a different kind of menu, so this page is replaced by the one that
  // fits it. Without an account the present menu stays.
  if (account) WTMenuBases::replaceMenu(*this, WTMenuBases::menuAfterLogin(*account));
}

void WTAssetMenuController::refreshData(const fnd::Value& info) {
  if (info.isNil()) return;
  if (auto nav = navigationController()) nav->popToRootViewController(false);
}

void WTAssetMenuController::receiveLowMemoryWarning() {
  WTCustomMenuBaseController::receiveLowMemoryWarning();
  // The view tree still holds the advertisement after the reset below, which gives up only the
  // page's own reference. The delegate is therefore cleared first, while the view can still be
  // reached here.
  if (ad148view_) ad148view_->setDelegate(nullptr);
  ad148view_.reset();
  adDelegate_.reset();
}

}  // namespace yrk
