#include "MarginTradeMenu.h"

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "DLDataManagement.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "TradeArtwork.h"
#include "WTMarginCollateralPages.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTNetViewController.h"
#include "WTUIUtil.h"
#include "WTUserManagement.h"
#include "YRKCommonRequestModule.h"
#include "YRKHTTPDataRequest.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"

namespace yrk {

namespace margin_trade_menu {

namespace Trade = YRKProjectContext_TradeRedirectFunc;

constexpr gfx::Color kGround = gfx::Color::fromRGB(238, 239, 239);
constexpr gfx::Color kPanel = gfx::Color::fromRGB(239, 239, 244);
constexpr gfx::Color kSectionGround = gfx::Color::fromRGB(243, 243, 243);
constexpr gfx::Color kLine = gfx::Color::fromRGB(229, 229, 229);
constexpr gfx::Color kPressed = gfx::Color::fromRGB(210, 210, 210);

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

std::string currentBroker() {
  auto account = data().tradeAccountInfo();
  return account ? account->securityCompanyName() : std::string();
}

void record(int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); }

// The advert strip's hide gives the table the whole height.
class AdHooks : public AdvertisementViewDelegate {
 public:
  explicit AdHooks(std::weak_ptr<MarginTradeMenu> page) : page_(std::move(page)) {}
  void AdvertisementViewWillHide(AdvertisementView&) override {
    if (auto p = page_.lock()) p->AdvertisementViewWillHide();
  }

 private:
  std::weak_ptr<MarginTradeMenu> page_;
};

double tableHeight(bool withAd, int32_t adHeight) {
  const auto screen = ui::Screen::main().bounds();
  return screen.height() - 44 - WTMenuBases::statusBarHeight() - 49 - (withAd ? adHeight : 0);
}

std::shared_ptr<ui::Label> title(const gfx::Rect& frame, const char* text) {
  return ui::makeLabel(frame, gfx::Font::systemFont(13), gfx::Color::fromRGB(128, 128, 128), text);
}

std::shared_ptr<ui::Label> value(const gfx::Rect& frame, const char* identifier) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(15), gfx::Color::black(), "--");
  l->setAdjustsFontSizeToFitWidth(true);
  l->setIdentifier(identifier);
  return l;
}

}  // namespace margin_trade_menu

namespace mtm = margin_trade_menu;

const std::vector<MarginTradeMenu::Entry>& MarginTradeMenu::iconPages() {
  static const std::vector<Entry> icons = {
      {1, 1, "WTMarginEntrustBuyController", 0, true},
      {2, 1, "WTMarginEntrustSellController", 1, true},
      {3, 2, "WTLeveragedBuyController", 2, true},
      {4, 3, "WTLeveragedSellController", 3, true},
      {5, 1, "WTMarginWithdranalsViewController", -1, false},
  };
  return icons;
}

const std::vector<MarginTradeMenu::Entry>& MarginTradeMenu::menuPages() {
  static const std::vector<Entry> pages = {
      {36100, -1, "WTNewStockOfNewRulesViewController", -1, true},
      {36201, 1, "WTMarginAssertController", -1, true},
      {36200, 1, "WTComplexMenuController", -1, true},
      {36202, -1, "MarginBalanceTable", -1, true},
      {36301, 4, "WTCashPayMoneyController", -1, true},
      {36302, 4, "WTSellStockPayMoneyController", 4, true},
      {36303, 5, "WTHoldStockPayStockController", -1, true},
      {36304, 5, "WTBuyStockPayStockController", 5, true},
      {36400, 6, "WTMarginCollaterInViewController", -1, true},
      {30100, -1, "WTNetViewController", -1, true},
      {36500, -1, "AccountPass", -1, true},
      {30110, -1, "WTAccountAnalysisController", -1, true},
  };
  return pages;
}

std::vector<std::vector<fnd::Value>> MarginTradeMenu::menuSections(const fnd::Value& virudRaise) {
  std::vector<std::vector<fnd::Value>> sections;
  if (!virudRaise.isArray()) return sections;
  auto known = [](int64_t id) {
    for (const Entry& e : menuPages())
      if (e.id == id) return true;
    return false;
  };
  const int64_t groups = static_cast<int64_t>(virudRaise.count());
  for (int64_t j = 1; j <= groups; ++j) {
    std::vector<fnd::Value> section;
    for (const fnd::Value& item : virudRaise.items())
      if (item.isDictionary() && item["virudId"].intValue() == j && known(item["id"].intValue())) section.push_back(item);
    if (!section.empty()) sections.push_back(std::move(section));
  }
  return sections;
}

MarginTradeMenu::~MarginTradeMenu() {
  if (ad148view_) ad148view_->setDelegate(nullptr);
}

void MarginTradeMenu::initExtendedData() {
  setShowTabBar(true);
  WTCustomMenuBaseController::initExtendedData();
  setShowBackBtn(false);
  marginModel_ = std::make_shared<TradeMarginModel>();
  httpRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
}

void MarginTradeMenu::loadUIData() {
  WTCustomMenuBaseController::loadUIData();
  setNavType(static_cast<int32_t>(WTMenuBases::kATrade));
  navigationItem().setLeftBarButtonItem(nullptr);
  navigationItem().setHidesBackButton(true);
  setSegmentViewBar();
  setMsgEntryToLeft();
  setRightBarButtonItemOfRefresh();
  view()->setBackgroundColor(mtm::kGround);

  const auto screen = ui::Screen::main().bounds();
  heightAd_ = static_cast<int32_t>(screen.width() / 480 * 70);
  auto config = AdvertisementConfig::initWithPcode(kAdvertSlot);
  ad148view_ = AdvertisementView::viewWithFrame({0, 0, screen.width(), static_cast<double>(heightAd_)}, config);
  ad148view_->setBackgroundColor(gfx::Color::clear());
  adDelegate_ = std::make_shared<mtm::AdHooks>(sharedAs<MarginTradeMenu>());
  ad148view_->setDelegate(adDelegate_);
  view()->addSubview(ad148view_);
  adShows_ = config && config->isAdvertismentViewShow();

  UIConfigTableHeaderView();
  menuTableView_ = std::make_shared<ui::TableView>(
      gfx::Rect{0, adShows_ ? static_cast<double>(heightAd_) : 0, screen.width(), mtm::tableHeight(adShows_, heightAd_)},
      ui::TableViewStyle::Plain);
  menuTableView_->setSeparatorColor(mtm::kLine);
  menuTableView_->setIdentifier("MarginMenuTable");
  auto self = sharedAs<MarginTradeMenu>();
  menuTableView_->setDataSource(self);
  menuTableView_->setTableDelegate(self);
  menuTableView_->setTableHeaderView(tableHeaderView_);
  menuTableView_->setTableFooterView(std::make_shared<ui::View>());
  view()->addSubview(menuTableView_);
  setShowTabBar(true);
  hasNewStock_ = false;
}

void MarginTradeMenu::UIConfigTableHeaderView() {
  const double w = ui::Screen::main().bounds().width();
  const double boxHeight = w / 5 + 131;
  tableHeaderView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 65 + boxHeight});
  setCurrentAccountView(CurrentAccountView::initWithFrame({0, 0, w, 65}, this));
  tableHeaderView_->addSubview(currentAccountView());

  auto box = std::make_shared<ui::View>(gfx::Rect{0, 65, w, boxHeight});
  box->setBackgroundColor(mtm::kGround);
  tableHeaderView_->addSubview(box);
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 130});
  panel->setBackgroundColor(mtm::kPanel);
  box->addSubview(panel);
  // The second and third columns leave room when the login goes through an HTTP interface.
  const double shift = mtm::Trade::isTradeLoginWithHSYAccount() || mtm::Trade::isTradeLoginWithJZYAccount() ? 80 : 0;
  const double column = (w - 20) / 3;
  const double x[3] = {10, column + 10 + shift, 2 * column + 20 + shift};
  struct Cell {
    int col;
    double y;
    const char* text;
    std::shared_ptr<ui::Label>* label;
    const char* id;
  };
  const Cell cells[] = {{0, 10, "总资产", &totalAssetsLab_, "MarginTotalAssets"},
                        {1, 10, "证券市值", &totalValuesLab_, "MarginMarketValue"},
                        {2, 10, "总盈亏", &dayBreakevenLab_, "MarginProfit"},
                        {0, 70, "可用资金", &availableFundsLab_, "MarginAvailableFunds"},
                        {1, 70, "可取资金", &advisableLab_, "MarginWithdrawable"}};
  for (const Cell& c : cells) {
    panel->addSubview(mtm::title({x[c.col], c.y, column - 5, 20}, c.text));
    *c.label = mtm::value({x[c.col], c.y + 25, column - 5, 22}, c.id);
    panel->addSubview(*c.label);
  }
  auto transfer = WTUIUtil::createBackGroundImageButton({2 * column + 20, 79, 80, 30}, "银证转账", "",
                                                        "QVPurchase_highlight@2x.png");
  transfer->layer()->setCornerRadius(5);
  transfer->setIdentifier("MarginBankTransfer");
  std::weak_ptr<MarginTradeMenu> weak = sharedAs<MarginTradeMenu>();
  transfer->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->buttonAction();
  }, ui::ControlEvents::TouchUpInside);
  panel->addSubview(transfer);

  static const char* kIcons[5][2] = {{"担保品买", "dbpbuymai@2x.png"}, {"担保品卖", "dbpmaimai@2x.png"},
                                     {"融资买", "QVbuy@2x.png"},      {"融券卖", "QVsell@2x.png"},
                                     {"撤单", "QVwithdrawals@2x.png"}};
  const double side = w / 5;
  for (int i = 0; i < 5; ++i) {
    auto icon = ui::Button::buttonWithType(ui::ButtonType::Custom);
    icon->setFrame({side * i, 131, side, side});
    icon->setTag(i + 1);
    icon->setBackgroundColor(gfx::Color::white());
    icon->setBackgroundImage(gfx::Image::solidColor(mtm::kPressed, {1, 1}), ui::ControlState::Highlighted);
    icon->setIdentifier(std::string("MarginIcon") + kIcons[i][0]);
    auto picture = std::make_shared<ui::ImageView>(gfx::Rect{(side - 30) / 2, side / 2 - 24, 30, 30});
    picture->setImage(TradeArtwork::image(kIcons[i][1]));
    picture->setUserInteractionEnabled(false);
    icon->addSubview(picture);
    auto caption = ui::makeLabel({0, side / 2 + 10, side, 18}, gfx::Font::systemFont(13), gfx::Color::fromRGB(64, 74, 125),
                                 kIcons[i][0], gfx::TextAlignment::Center);
    caption->setUserInteractionEnabled(false);
    icon->addSubview(caption);
    icon->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(c));
    }, ui::ControlEvents::TouchUpInside);
    box->addSubview(icon);
    iconButtons_.push_back(icon);
  }
}

void MarginTradeMenu::viewWillAppear(bool animated) {
  WTCustomMenuBaseController::viewWillAppear(animated);
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setInteger(1, "LastLoginType");
  defaults.synchronize();
  if (currentAccountView()) currentAccountView()->setSubViewsData();
  showHudWhileLoggingIn(kLoginHudSeconds);
  mtm::data().setMarginQuickType(0);
  loadmenuTableView();
}

void MarginTradeMenu::viewDidAppear(bool animated) {
  WTCustomMenuBaseController::viewDidAppear(animated);
  quickJump();
  fastTradingjump();
}

void MarginTradeMenu::viewWillDisappear(bool animated) {
  WTCustomMenuBaseController::viewWillDisappear(animated);
  UIViewController_HUD::hideHudDefault(*this);
}

void MarginTradeMenu::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  UIViewController_HUD::hideHudDefault(*this);
  requestCapital();
}

void MarginTradeMenu::loadmenuTableView() {
  TradeMenuList_.clear();
  auto account = mtm::data().tradeAccountInfo();
  const auto brokerId = account ? WTUserManagement::securityCompanyId(account->securityCompanyName()) : std::nullopt;
  if (mtm::data().yrkTradeDataManagement().loginStatus() != 0 && brokerId)
    TradeMenuList_ = menuSections(WTUserManagement::independentAPPInfo(*brokerId)["virudRaise"]);
  const int64_t exitGroup = static_cast<int64_t>(TradeMenuList_.size());
  TradeMenuList_.push_back({fnd::Value::dictionary(
      {{"minName", kExitTitle}, {"id", kExitTitle}, {"url", ""}, {"virudId", exitGroup}})});
  if (menuTableView_) menuTableView_->reloadData();
}

int64_t MarginTradeMenu::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(TradeMenuList_.size())) return 0;
  return static_cast<int64_t>(TradeMenuList_[static_cast<size_t>(section)].size());
}

ui::ViewPtr MarginTradeMenu::viewForHeaderInSection(ui::TableView& table, int64_t) {
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, table.frame().width(), 15});
  header->setBackgroundColor(mtm::kSectionGround);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 0, table.frame().width(), 1});
  line->setBackgroundColor(mtm::kLine);
  header->addSubview(line);
  return header;
}

ui::TableViewCellPtr MarginTradeMenu::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const bool exit = ip.section == static_cast<int64_t>(TradeMenuList_.size()) - 1;
  if (exit) {
    auto cell = table.dequeueReusableCellWithIdentifier("OutCell");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "OutCell");
      cell->setBackgroundColor(mtm::kSectionGround);
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      auto button = WTUIUtil::createBackGroundImageButton({15, 4.5, table.frame().width() - 30, 35}, kExitTitle, "",
                                                          "QVPurchase_highlight@2x.png");
      button->layer()->setCornerRadius(5);
      button->setIdentifier("MarginMenuExit");
      std::weak_ptr<MarginTradeMenu> weak = sharedAs<MarginTradeMenu>();
      button->addTarget([weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->loginOutClick();
      }, ui::ControlEvents::TouchUpInside);
      cell->contentView()->addSubview(button);
    }
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<FunctionTitleWithRedPointCell>(table.dequeueReusableCellWithIdentifier("Cell"));
  if (!cell) cell = std::make_shared<FunctionTitleWithRedPointCell>(ui::TableViewCellStyle::Default, "Cell");
  const fnd::Value item = TradeMenuList_[static_cast<size_t>(ip.section)][static_cast<size_t>(ip.row)];
  cell->fillCellItemsDataWithDictionary(item);
  cell->setRedPointStatus(item["id"].intValue() == 36100 && hasNewStock_);
  cell->setIdentifier("MarginMenu" + item.stringFor("minName"));
  return cell;
}

void MarginTradeMenu::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.section < 0 || ip.section >= static_cast<int64_t>(TradeMenuList_.size())) return;
  const auto& section = TradeMenuList_[static_cast<size_t>(ip.section)];
  if (ip.row < 0 || ip.row >= static_cast<int64_t>(section.size())) return;
  didSelectItem(section[static_cast<size_t>(ip.row)]);
}

void MarginTradeMenu::push(const ui::ViewControllerPtr& page, bool animated) {
  if (!page) return;
  if (auto nav = WTMenuBases::navigationOf(*this)) nav->pushViewController(page, animated);
}

void MarginTradeMenu::open(const Entry& entry, const std::string& code, const std::string& title) {
  if (entry.quickType >= 0) mtm::data().setMarginQuickType(entry.quickType);
  fnd::Value arguments = fnd::Value::dictionary();
  if (entry.busSellType >= 0) arguments.set("busSellType", int64_t(entry.busSellType));
  if (!code.empty()) arguments.set("stockCode", code);
  auto page = WTMenuBases::page(entry.className, arguments);
  if (page && !title.empty()) page->setTitle(title);
  push(page, entry.animated);
}

void MarginTradeMenu::iconAction(const ui::Button& button) {
  for (const Entry& e : iconPages())
    if (e.id == button.tag()) return open(e, "", "");
}

void MarginTradeMenu::buttonAction() { push(WTMenuBases::page("WTTransferMenuController"), true); }

void MarginTradeMenu::didSelectItem(const fnd::Value& item) {
  const int64_t id = item["id"].intValue();
  const std::string name = item.stringFor("minName");
  for (const Entry& e : menuPages()) {
    if (e.id != id) continue;
    if (id == 30100) {
      auto page = YRKTradePages::make(e.className);
      if (auto net = std::dynamic_pointer_cast<WTNetViewController>(page)) net->setTitleWebWithURL(name, item.stringFor("url"));
      if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
      else push(page, true);
      return;
    }
    if (id == 36400) {
      // The ordinary account is proven by its own login unless the broker needs none or it
      // already was in this session.
      mtm::data().setMarginQuickType(6);
      push(WTMenuBases::page(WTMarginCollateral::transferEntryPage("WTMarginCollaterInViewController")), true);
      return;
    }
    return open(e, "", name);
  }
}

void MarginTradeMenu::requestCapital() {
  if (!marginModel_) return;
  std::weak_ptr<MarginTradeMenu> weak = sharedAs<MarginTradeMenu>();
  marginModel_->requestCreditCapital(*this, [weak](const TradeRows& rows) {
    auto page = weak.lock();
    if (!page) return;
    const fnd::Value record = TradeMargin::mainCapitalRecord(rows.records);
    if (record.isDictionary()) page->setCapitalInfo(record);
  });
}

void MarginTradeMenu::requestNewsJsonData() {
  const std::string today = fnd::DateFormatter::format(fnd::Date::now(), "yyyy-MM-dd");
  if (!httpRequest_ || jsonReqDate_ == today) return;
  std::weak_ptr<MarginTradeMenu> weak = sharedAs<MarginTradeMenu>();
  TradeMarginModel::requestNewStocks(*httpRequest_, [weak, today](bool listed) {
    auto page = weak.lock();
    if (!page) return;
    page->jsonReqDate_ = today;
    if (!listed) return;
    page->hasNewStock_ = true;
    if (page->menuTableView_) page->menuTableView_->reloadData();
  });
}

void MarginTradeMenu::setCapitalInfo(const fnd::Value& record) {
  if (!totalAssetsLab_ || !record.isDictionary()) return;
  totalAssetsLab_->setText(WTDataHelper::recordText(record["1087"]));
  totalValuesLab_->setText(WTDataHelper::recordText(record["1065"]));
  availableFundsLab_->setText(WTDataHelper::recordText(record["1078"]));
  advisableLab_->setText(WTDataHelper::recordText(record["1079"]));
  const std::string profit = WTDataHelper::recordText(record["1064"]);
  dayBreakevenLab_->setText(profit);
  if (profit.empty()) return;
  const double p = std::strtod(profit.c_str(), nullptr);
  gfx::Color color = gfx::Color::black();
  if (p > 0) {
    auto theme = YRKProjectContext::sharedInstance().currentTheme();
    color = theme ? theme->colorWithID(402).value_or(gfx::Color::fromRGB(233, 48, 48)) : gfx::Color::fromRGB(233, 48, 48);
  } else if (p < 0) {
    color = TradeMargin::kSellColor;
  }
  dayBreakevenLab_->setTextColor(color);
}

void MarginTradeMenu::quickJump() {
  auto& d = mtm::data();
  const std::string type = d.tradeType();
  const std::string code = d.tradeCode();
  if (type == "unloginmr") {
    mtm::record(1362);
    open(iconPages()[0], code, "");
  } else if (type == "unloginmc") {
    mtm::record(1363);
    open(iconPages()[1], code, "");
  } else {
    if (type == "unlogincd") {
      mtm::record(1371);
      open(iconPages()[4], "", "");
    }
    d.setWtfastPrice("");
    d.setTradePrice("");
  }
  d.setTradeCode("");
  d.setTradeType("");
}

void MarginTradeMenu::fastTradingjump() {
  auto& d = mtm::data();
  const std::string type = d.wtfastType();
  const std::string code = d.wtfastCode();
  if (type.empty()) {
    requestNewsJsonData();
    requestCapital();
    return;
  }
  if (type == "138") {
    open(iconPages()[0], code, "");
  } else if (type == "139") {
    open(iconPages()[1], code, "");
  } else if (type == "141") {
    if (!mtm::Trade::isTradeFunctionMenuConfig(mtm::Trade::kNewStockFunction).isNil()) {
      push(WTMenuBases::page("WTNewStockOfNewRulesViewController", fnd::Value::dictionary({{"stockCode", code}})), true);
      if (auto nav = WTMenuBases::navigationOf(*this)) nav->topViewController()->setTitle("新股");
    } else {
      d.setMarginQuickType(1);
      auto page = WTMenuBases::page("WTMarginEntrustBuyController",
                                    fnd::Value::dictionary({{"busSellType", int64_t(0)}, {"stockCode", code}}));
      if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
      else push(page, true);
    }
  } else if (type == "183" || type == "184") {
    push(WTMenuBases::page("QVStockListDateController",
                           fnd::Value::dictionary({{"listType", int64_t(type == "183" ? 8 : 7)}})),
         true);
  }
  d.setWtfastType("");
  UIViewController_HUD::hideHudDefault(*this);
}

void MarginTradeMenu::loginOutClick() {
  loginOutAlert_ = WTMenuBases::showLogOutAlert(this);
}

void MarginTradeMenu::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (&alert != loginOutAlert_.get() || index != 1) return;
  const std::string broker = mtm::currentBroker();
  loginOutAndClearAccount();
  mtm::data().yrkTradeDataManagement().setTradeLoginInfo(nullptr);
  WTMenuBases::showLoginPage(*this, broker, true, true);
}

void MarginTradeMenu::AdvertisementViewWillHide() {
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  if (visible.get() != this || !menuTableView_) return;
  menuTableView_->setFrame({0, 0, ui::Screen::main().bounds().width(), mtm::tableHeight(false, 0)});
}

void MarginTradeMenu::accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {
  changeTradeAccountFromList(account);
}

void MarginTradeMenu::requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account,
                                                               bool post) {
  WTCustomMenuBaseController::requestUserLoginSuccessIsPostNotification(account, post);
  if (account) WTMenuBases::replaceMenu(*this, WTMenuBases::menuAfterLogin(*account));
}

void MarginTradeMenu::refreshData(const fnd::Value& info) {
  if (info.isNil()) return;
  if (auto nav = navigationController()) nav->popToRootViewController(false);
}

void MarginTradeMenu::receiveLowMemoryWarning() {
  WTCustomMenuBaseController::receiveLowMemoryWarning();
  if (ad148view_) ad148view_->setDelegate(nullptr);
  ad148view_.reset();
  adDelegate_.reset();
}

}  // namespace yrk
