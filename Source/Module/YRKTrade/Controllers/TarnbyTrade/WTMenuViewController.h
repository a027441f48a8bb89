#pragma once
// WTMenuViewController: the trade home of the affiliated broker ("衡远证券"), also shown after
// an ordinary login with the named outside broker, a listed top broker, the open trading
// platform or the broker's HTTP gateway. The layout, function list, exit and account strip are
// those of WTAssetMenuController (identifier prefix "QVMenu"): the asset panel on 238/239/239,
// the icons "买入", "卖出", "撤单", "持仓", "查询", the broker's "virudCommon" items of the known
// functions (31100, 31200, 30100, 31500, 31300, 31400, 31600, 31700, 32021, 32022, 30110) in
// rows 40 high, the exit row 50 high; the red point on 31100 while a new stock is out.
//
// Each appearance writes "LastLoginType" 0; leaving empties wtfastCode and wtfastType, so a jump
// asked for happens once.
//
// Assets: the capital (11104, money type empty) over the trade protocol; the records become
// AssetsList and the one marked 1415 "1" (else the first) shows; a failure keeps the figures.
// The refresh button asks again. (Mend: over the open trading platform the trade protocol has
// no login, so the query would go nowhere and the figures stay "--": the platform's capital is
// asked instead, its renminbi record shown.)
//
// Icons: 1 buy (QVEntrustBuyController, busSellType 0, usage 1350), 2 sell
// (QVEntrustSellController, busSellType 1, usage 1351), 3 cancellation
// (QVWithdranalsViewController, usage 1352), 4 positions (QVHoldStockViewController), 5 queries
// (QVSearchMenuController). Panel: "银证转账" (tag 4, usage 1353) the bank transfers
// (WTTransferMenuController, isNeedMoreBtn off). Functions: see functionPages(); 30100 the
// broker's web page on the current stack, 32022 the account-opening video kit, 30110 the
// account analysis (its page), "退出委托" and an unknown id nothing.
//
// The jumps other pages ask for: quickJump (tradeType "unloginmr" buy, "unloginmc" sell with
// tradeCode — wtfastType becomes "qvmc", which skips this appearance's asset and notice
// requests —, "unlogincd" the cancellation; then tradeType and tradeCode emptied) and
// fastTradingjump (wtfastType 137-184 and 110142-110148, see fastJump()).
//
// The account-opening kit (CRHLoadVideoController, presented): the trade account, type "0" and
// the server list "/YRK/servers.xml" of the setting "CRHKitServer"; it gets no password (the
// kit is an outside firm's page). Its quitSjkh dismisses it.
//
// "退出委托" → "确定": logged out, back to the login page (its broker field emptied).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SDK/CRHLoadVideoController.h"
#include "TradeQueryModel.h"
#include "WTAssetMenuController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class WTMenuViewController : public WTAssetMenuController, public sdk::CRHMainViewDelegate {
  FND_CLASS(WTMenuViewController)

 public:
  static constexpr char kKitServerListPath[] = "/YRK/servers.xml";

  // A page the menu opens: the page, its usage code (0 none), busSellType (-1 none).
  struct Entry {
    int64_t id;  // icon tag, or function id
    const char* className;
    int64_t usage;
    int32_t busSellType;
  };
  static const std::vector<Entry>& iconPages();
  // The functions the menu knows, in the order of its filter list, with the page each opens
  // (none for 30100, 32022 and 30110, handled apart).
  static const std::vector<Entry>& functionPages();
  static bool filteringIDFeatureList(int64_t id);
  // A fast jump (wtfastType) as the page it opens: the page's class, its arguments and whether it
  // goes on the current navigation stack; nothing when the jump's condition fails or the value
  // is unknown. `configured` tells whether a function is in the broker's list, `ownBroker`
  // whether the login is with the affiliated broker.
  struct Jump {
    std::string className;
    fnd::Value arguments;
    bool onCurrentStack = false;
    int64_t usage = 0;
    std::string title;
  };
  static std::optional<Jump> fastJump(int64_t type, const std::string& code,
                                      const std::function<bool(int64_t)>& configured, bool ownBroker);

  void initExtendedData() override;
  // The base's page, its table's lines edge to edge.
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void requestCapital() override;
  // The platform's capital ("balancefast_qry"; QVPlatformChannel.cpp), its renminbi record
  // shown as a trade protocol record would be (asset_balance 1087, market_value 1065,
  // enable_balance 1078, fetch_balance 1079, income_balance 1064).
  void requestPlatformCapital();
  static fnd::Value platformCapitalRecord(const fnd::Value& record);
  void quickJump() override;
  void fastTradingjump() override;
  void iconAction(const ui::Button& button) override;
  void buttonAction(int64_t tag) override;
  void didSelectItem(const fnd::Value& item) override;

  void gotoQVWTXDT();
  // The account-opening kit as the menus open it, presented over `page` with `delegate`: the
  // trade account, no password, type "0", the kit's server list.
  static std::shared_ptr<sdk::CRHLoadVideoController> presentVideoKit(ui::ViewController& page,
                                                                      sdk::CRHMainViewDelegate* delegate);
  void quitSjkh() override;
  const std::shared_ptr<sdk::CRHLoadVideoController>& videoKit() const { return videoKit_; }
  const std::string& usableMoney() const { return usableMoney_; }
  void setCapitalInfo(const fnd::Value& record) override;
  // A login of another kind replaces the menu as the base does; a new login that again belongs
  // on this menu clears the stack down to the trade tab's root first, so no page opened for the
  // previous account stays under the new menu.
  void requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account, bool post) override;

 protected:
  const Style& style() const override;
  const std::vector<Icon>& icons() const override;
  bool knowsFunction(int64_t id) const override { return filteringIDFeatureList(id); }
  void afterLogOut(const std::string& broker) override;

 private:
  void open(const Entry& entry, const std::string& code, const std::string& title);
  void forgetFastJump();

  std::shared_ptr<TradeQueryModel> queryModel_;
  std::shared_ptr<sdk::CRHLoadVideoController> videoKit_;
  std::string usableMoney_;
  bool jumping_ = false;
  bool forgetJumpAfterJumping_ = false;
};

void registerTarnbyTradePages(fnd::ClassRegistry& registry);

}  // namespace yrk
