/*
 * Builds a grid of stock actions from a market type, a security type and the trade login, shows it
 * on the application window and turns a chosen title into a page, a quick trade, an alert or a
 * refresh. showPopMenu lays out what menuFor returns; a click comes back through menuItemClick to
 * perform, which asks the delegate first. The titles key both the icon table and the branches of
 * perform, so a title must be changed in all three places together. Pages need a maker set
 * beforehand.
 */
#include "CMPopTypeMenu.h"

#include <initializer_list>
#include <map>

#include "CMPopViewJumpHandle.h"
#include "CMTouchCatchView.h"
#include "Graphics/Color.h"
#include "ShellArtwork.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "UINavigationController+CustomNaviAnimation.h"
#include "YRKImageCache.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace CMPopTypeMenu_detail {

bool among(int32_t v, std::initializer_list<int32_t> set) {
  for (int32_t s : set)
    if (s == v) return true;
  return false;
}

CMPopTypeMenuPageMaker& pageMaker() {
  static CMPopTypeMenuPageMaker maker;
  return maker;
}

constexpr char kHKNotice[] =
    "您目前查看的是港股 BMP 行情，根据港交所规定，查看 BMP 港股实时行情需要手动刷新。\n投资者忠告讯息：港股 BMP "
    "行情仅提供基本市场报价，投资者应考虑是否需要更详细的市场数据信息以协助投资决策。\n免责声明：上海云澄股份有限公司、"
    "香港交易所资讯服务有限公司、其控股公司及 / "
    "或该等控股公司的任何附属公司均竭力确保所提供资讯的准确和可靠度，但不能保证其绝对准确和可靠，且亦不会承担因任何不准确或遗"
    "漏而引起的任何损失或损害的责任（不管是否侵权法下的责任或合约责任又或其他责任）";

// A login type of 1 is not enough when nobody is logged in; the menu then keeps the ordinary trade
// titles.
bool marginLogin() {
  const auto login = CMPopViewJumpHandle::currentLogin();
  return login.loggedIn && login.loginType == 1;
}

// A touch on the catcher outside the grid closes the menu.
class OutsideTouch : public CMTouchCatchViewDelegate {
 public:
  void viewTouchesBegan(CMTouchCatchView& view, const ui::TouchSet&, const ui::Event*) override {
    view.removeFromSuperview();
  }
};

// Lives until the program ends, so a catcher that outlasts its menu on the window still has a
// valid delegate.
OutsideTouch& outsideTouch() {
  static OutsideTouch closer;
  return closer;
}

}  // namespace CMPopTypeMenu_detail

namespace PTD = CMPopTypeMenu_detail;

void CMPopTypeMenu::setPageMaker(CMPopTypeMenuPageMaker maker) { PTD::pageMaker() = std::move(maker); }
CMPopTypeMenuPageMaker CMPopTypeMenu::pageMaker() { return PTD::pageMaker(); }

// The order of the tests decides: market 1 with type 17 leaves at the first line and never reaches
// the market 1 branch. Rows are written by hand and must hold the titles at kColumns each, so 13
// titles take 5 rows, as 4 would hold 12.
CMPopTypeMenu::Menu CMPopTypeMenu::menuFor(int32_t market, int32_t stock, bool marginLogin) {
  if (PTD::among(stock, {7, 8, 17})) return {{"刷新", "F10", "量价"}, 1};
  if (PTD::among(market, {1, 2, 15})) {
    if (stock == 0) return {{"刷新", "预警", "大盘报价", "指数贡献"}, 2};
    if (PTD::among(stock, {1, 16})) {
      if (marginLogin)
        return {{"刷新", "预警", "板块联动", "普通买入", "普通卖出", "融资买入", "融券卖出", "卖券还款", "买券还券", "撤单",
                 "盘口信息", "Level2", "F10"},
                5};
      return {{"刷新", "预警", "板块联动", "快买", "快卖", "撤单", "盘口信息", "Level2", "F10"}, 3};
    }
    if (PTD::among(stock, {2, 10, 11})) return {{"刷新", "盘口信息", "Level2", "快买", "快卖", "撤单"}, 2};
    if (PTD::among(stock, {3, 12, 15, 18})) return {{"刷新", "盘口信息", "Level2"}, 1};
    // Ends here with no titles and 0 rows, so showPopMenu shows nothing; falling on to the last
    // line would give these types a list.
    return {};
  }
  if (PTD::among(market, {3, 8})) return {{"预警", "公司资料", "免责声明"}, 1};
  if (market == 6) return {{"刷新", "盘口信息"}, 1};
  if (market == 14) {
    if (stock == 1) return {{"刷新", "盘口信息", "F10"}, 1};
    return {};
  }
  if (stock == 5) return {{"刷新", "预警"}, 1};
  return {{"刷新", "盘口信息"}, 1};
}

std::string CMPopTypeMenu::iconFor(const std::string& title) {
  static const std::map<std::string, std::string> icons = {
      {"刷新", "popmenu_refresh.png"},           {"预警", "popmenu_warning.png"},
      {"大盘报价", "popmenu_timeIndex.png"},     {"指数贡献", "indexGX.png"},
      {"板块联动", "popmenu_plateLink.png"},     {"普通买入", "popmenu_buy.png"},
      {"快买", "popmenu_buy.png"},               {"普通卖出", "popmenu_sell.png"},
      {"快卖", "popmenu_sell.png"},              {"融资买入", "popmenu_marginBuy.png"},
      {"融券卖出", "popmenu_marginSell.png"},    {"卖券还款", "popmenu_sellStockPayMoney.png"},
      {"买券还券", "popmenu_buyStockPayStock.png"}, {"撤单", "popmenu_repeal.png"},
      {"盘口信息", "popmenu_stockInfo.png"},     {"Level2", "popmenu_level2.png"},
      {"F10", "popmenu_F10.png"},                {"公司资料", "popmenu_F10.png"},
      {"量价", "popmenu_priceVolumn.png"},       {"免责声明", "popmenu_MZSM.png"}};
  auto it = icons.find(title);
  // An unknown title gives an empty name, and showPopMenu would still ask for its picture, so each
  // new menu title needs an entry.
  return it == icons.end() ? std::string() : it->second;
}

CMPopTypeMenu::~CMPopTypeMenu() {
  // The view was given a plain pointer to this menu and may be held elsewhere, so a later tap must
  // not find it.
  if (menuView_) menuView_->setDelegate(nullptr);
  if (alert_) alert_->setDelegate(nullptr);
}

CMPopTypeMenu::Menu CMPopTypeMenu::currentMenu() const { return menuFor(marketType_, stockType_, PTD::marginLogin()); }

bool CMPopTypeMenu::isShown() const {
  auto container = container_.lock();
  return container && container->superview();
}

// Asks and closes in one step. It searches by tag and not through container_, so it also removes a
// container that another menu put up.
bool CMPopTypeMenu::isExist() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return false;
  for (const auto& v : window->subviews())
    if (v->tag() == kContainerTag) {
      v->removeFromSuperview();
      return true;
    }
  return false;
}

void CMPopTypeMenu::showPopMenu() {
  const Menu menu = currentMenu();
  if (menu.titles.empty()) return;
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double W = screen.width, H = screen.height;
  if (menuView_) menuView_->setDelegate(nullptr);
  const gfx::Color arrow = gfx::Color::fromRGB(92, 102, 111);
  // The grid ends 10 points from the right edge at any width. On a 375 wide screen it starts at x
  // 125, the arrow offset is 240 - 50 * 375 / 320, about 181.4, and 3 rows make it 195 high.
  menuView_ = std::make_shared<YrkPopMenuView>(gfx::Rect{W - 250, 10, 240, double(menu.rows) * kRowHeight},
                                               gfx::Size{240 - 50 * W / 320, 0}, 0, gfx::Size{15, 10}, arrow);
  auto& grid = *menuView_->rectView();
  grid.setMenuItemsArray(menu.titles);
  std::vector<gfx::Image> icons;
  for (const auto& title : menu.titles) icons.push_back(ShellArtwork::image(iconFor(title)));
  grid.setMenuItemsIcnArray(std::move(icons));
  grid.setColNum(kColumns);
  grid.setRowNum(menu.rows);
  grid.setLineColor(gfx::Color::clear());
  grid.setLineStytle(3);
  // The market folder's ground picture, stretched under the grid.
  grid.setFillColor(gfx::Color::clear());
  menuView_->setBackImagName(
      YRKImageCache::sharedInstance().marketImageNamed("Image/Market", "minute_bg.png", "minute_bg").stretchableWithLeftCap(10, 2));
  menuView_->setDelegate(this);
  auto container = std::make_shared<CMTouchCatchView>(gfx::Rect{0, 64, W, H - 64});
  container->setBackgroundColor(gfx::Color::clear());
  container->setTag(kContainerTag);
  container->setDelegate(&PTD::outsideTouch());
  container->addSubview(menuView_);
  for (const auto& v : window->subviews())
    if (v->tag() == kContainerTag) {
      // The earlier container goes before the new one is added. The loop stops at once because the
      // removal changes the list it walks.
      v->removeFromSuperview();
      break;
    }
  window->addSubview(container);
  container_ = container;
}

void CMPopTypeMenu::menuItemClick(YrkPopMenuView&, int64_t index, const std::string& title) { perform(index, title); }

void CMPopTypeMenu::chooseEntry(int64_t index, const std::string& title) {
  perform(index, title);
  if (auto container = container_.lock()) container->removeFromSuperview();
}

void CMPopTypeMenu::processQuickTrade(int32_t type) {
  auto d = delegate();
  CMPopViewJumpHandle::jumpToQuickTrade(type, d ? d->getCodeString() : std::string());
}

void CMPopTypeMenu::open(CMPopTypeMenuPageRequest request, int32_t transition) {
  auto& maker = PTD::pageMaker();
  if (!maker) return;
  auto page = maker(request);
  if (!page) return;
  auto d = delegate();
  // Tried in order: the controller the delegate names, the one its page sits in, then the current
  // one. The cast below crosses from the delegate interface to the view controller and gives null
  // for a delegate that is not a page.
  std::shared_ptr<ui::NavigationController> nav = d ? d->popMenuNavigation() : nullptr;
  if (auto host = std::dynamic_pointer_cast<ui::ViewController>(d); host && !nav) nav = host->navigationController();
  if (!nav) nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return;
  if (transition >= 0) UINavigationController_CustomNaviAnimation::pushViewController(*nav, page, transition);
  else nav->pushViewController(page, true);
}

void CMPopTypeMenu::perform(int64_t index, const std::string& title) {
  auto d = delegate();
  // An item the page takes is not recorded either, since this returns before the counter call at
  // the end.
  if (d && d->popMenuItemClick(index, title)) return;
  const std::string code = d ? d->getCodeString() : std::string();
  const std::string name = d ? d->getCodeName() : std::string();
  auto& counter = YRKCommonRequestModule::sharedInstance();
  auto request = [&](const char* page) {
    CMPopTypeMenuPageRequest r;
    r.page = page;
    r.code = code;
    r.name = name;
    r.marketType = marketType_;
    r.stockType = stockType_;
    return r;
  };
  int64_t operation = -1;
  if (title == "刷新") {
    if (d) d->refreshCurrentData();
  } else if (title == "预警") {
    open(request("YRKNewPriceAlertSettingVC"), 6);
  } else if (title == "免责声明") {
    if (alert_) alert_->setDelegate(nullptr);
    alert_ = std::make_shared<ui::AlertView>("系统提示", PTD::kHKNotice, nullptr, "确定");
    alert_->show();
  } else if (title == "快买" || title == "快卖") {
    processQuickTrade(title == "快买" ? 0 : 1);
  } else if (title == "撤单") {
    // The login is read again here, so the type follows the login at the press and not the one the
    // titles were built for.
    processQuickTrade(PTD::marginLogin() ? 10 : 2);
  } else if (title == "普通买入" || title == "普通卖出") {
    processQuickTrade(title == "普通买入" ? 3 : 4);
  } else if (title == "融资买入" || title == "融券卖出" || title == "卖券还款" || title == "买券还券") {
    // Operations do not run in step with the types: 7 goes with 1382 and 8 with 1381.
    const struct {
      const char* title;
      int64_t operation;
      int32_t type;
    } margin[] = {{"融资买入", 1379, 5}, {"融券卖出", 1380, 6}, {"卖券还款", 1382, 7}, {"买券还券", 1381, 8}};
    for (const auto& m : margin)
      if (title == m.title) {
        counter.addOperationItem(m.operation);
        processQuickTrade(m.type);
      }
  } else if (title == "大盘报价" || title == "盘口信息") {
    open(request("YRKPanKouViewController"));
    operation = 1143;
  } else if (title == "板块联动") {
    open(request("YRKPlateLinkViewController"));
    operation = 1141;
  } else if (title == "指数贡献") {
    open(request("YRKIndexContributeViewController"));
  } else if (title == "Level2") {
    auto r = request("YRKLevel2ViewController");
    if (d) {
      r.staticData = d->getStaticData();
      r.dynamicData = d->getDynamicData();
    }
    open(std::move(r));
  } else if (title == "F10" || title == "公司资料") {
    // The position tells the F10 items apart: in the futures list F10 has index 1 and opens the
    // index page, in the stock list it has index 8, or 12 with a margin login, and opens the
    // other. Moving a title in menuFor can therefore change the page.
    open(request(marketType_ != 3 && index == 1 ? "F10IndexViewController" : "F10ViewController"));
    operation = 1156;
  } else if (title == "量价") {
    open(request("YRKPriceVolumeViewController"));
  }
  // Reached for each item the page did not take, even when open found no maker or controller, so
  // 1143 can be recorded with no page shown.
  counter.addOperationItemCode(operation, code);
}

}  // namespace yrk
