// The trade tab's pages by class name.

#include "OfflinePositionPages.h"
#include "Foundation/ClassRegistry.h"
#include "WTAssertController.h"
#include "WTCCZQRegist.h"
#include "CollectionPlanMenus.h"
#include "WTDHZQRegistController.h"
#include "WTDeleteAccountController.h"
#include "WTGTJARegistController.h"
#include "WTJZYMZSMViewController.h"
#include "WTSecurityCompanySettingController.h"
#include "WTTradeEntryPages.h"
#include "WTEntrustPages.h"
#include "MarginTradeMenu.h"
#include "WTMenuViewController.h"
#include "QVEntrustPages.h"
#include "QVHoldStockViewController.h"
#include "QVQueryPages.h"
#include "QVMenuPages.h"
#include "QVFYBViewController.h"
#include "QVFYBdetailInfoController.h"
#include "WTTransferPages.h"
#include "WTBankTransferMenuPages.h"
#include "WTMultiAccountPages.h"
#include "WTMarginAssertController.h"
#include "WTMarginCollateralPages.h"
#include "NewCollateralTransfer.h"
#include "WTMarginEntrustPages.h"
#include "WTMarginListPages.h"
#include "WTMarginRepayPages.h"
#include "MarginBalanceTable.h"
#include "WTFundPages.h"
#include "WTStockListPages.h"
#include "WTBrokerWebPages.h"
#include "WTNetViewController.h"
#include "WTNormalRegistController.h"
#include "WTSecurityCompanyListController.h"
#include "WTChooseDepartmentController.h"
#include "WTTradeLoginController.h"
#include "WTSubMenus.h"
#include "YRKTradeResponseDataBase.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKPageRegistration.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"
#include "YRKCashBoxFundListParser.h"
#include "YRKCashBoxPages.h"
#include "FundTradeViewController.h"
#include "IFundEntrustPages.h"
#include "StructuredFundViewController.h"
#include "TradeOrdersRoutes.h"
#include "HongKongPages.h"
#include "VotingPages.h"
#include "WTNewStockPages.h"
#include "WTAccountAnalysisPages.h"

namespace yrk {

// Makes the trade pages and the reply classes they read creatable by class name, then connects the
// cancel-and-query routes. Single pages are registered directly with their base class, and larger
// areas through a function of their own that receives the same registry. The routes installed at
// the end look their pages up in the shared class registry, so pages registered here are within
// their reach when `registry` is that shared one.
void registerTradePages(fnd::ClassRegistry& registry) {
  // The direct calls below keep a base above the classes that name it: this one comes before the
  // many pages built on it, WTNetViewController before WTNetCenter, and WTDHZQRegistController
  // before WTTPYZQRegistController. A new page belongs below its base.
  registerPageClass<WTViewBaseController, CMViewController>(registry);
  registerPageClass<YRKTradeMainViewController, WTViewBaseController>(registry);
  registerPageClass<YRKTradeRootViewController, YRKTradeMainViewController>(registry);
  registerPageClass<WTSecurityCompanyListController, WTViewBaseController>(registry);
  registerPageClass<WTNormalRegistController, WTViewBaseController>(registry);
  registerPageClass<WTNetViewController, WTViewBaseController>(registry);
  registerPageClass<WTNetCenter, WTNetViewController>(registry);
  registerPageClass<QVPledgeToBuyNewController, WTNetViewController>(registry);
  registerPageClass<WTDeleteAccountController, WTViewBaseController>(registry);
  registerPageClass<WTSecurityCompanySettingController, WTViewBaseController>(registry);
  registerPageClass<WTJZYMZSMViewController, WTViewBaseController>(registry);
  registerPageClass<WTprotocolContent, WTViewBaseController>(registry);
  registerPageClass<JZKHViewController, YRKCommonWebViewController>(registry);
  registerPageClass<WTDHZQRegistController, WTViewBaseController>(registry);
  registerPageClass<WTTPYZQRegistController, WTDHZQRegistController>(registry);
  registerPageClass<WTGTJARegistController, WTViewBaseController>(registry);
  {
    // This page is entered by hand because its registered name comes from a constant. Only the
    // name and the factory are filled in, with no base class given. The factory builds a new page
    // on each call and casts it to fnd::Object, the common type the registry hands out; code that
    // creates the page has to use the same constant.
    fnd::ClassInfo info;
    info.name = YRKTradePages::kCCZQRegist;
    info.factory = [] { return std::static_pointer_cast<fnd::Object>(std::make_shared<WTCCZQRegist>()); };
    registry.add(std::move(info));
  }
  registerPageClass<WTTradeLoginController, YRKTradeMainViewController>(registry);
  registerPageClass<WTChooseDepartmentController, WTViewBaseController>(registry);
  registerEntrustPages(registry);
  registerOfflinePositionPages(registry);
  registerFundPages(registry);
  registerAssetsPages(registry);
  registerQueryPages(registry);
  // The replies of the trade protocol and of the open trading platform the pages read.
  registerTradeReplyClasses(registry);
  registerHSYHTTPReplyClasses(registry);
  registerTradeMenuPages(registry);
  registerMarginEntrustPages(registry);
  registerMarginAssetsPages(registry);
  registerMarginCollateralPages(registry);
  registerNewCollateralPages(registry);
  registerMarginListPages(registry);
  registerMarginRepayPages(registry);
  registerMarginBalancePages(registry);
  registerPageClass<MarginTradeMenu, WTCustomMenuBaseController>(registry);
  registerTarnbyTradePages(registry);
  registerQVMenuPages(registry);
  registerQVEntrustPages(registry);
  registerQVHoldStockPages(registry);
  registerQVQueryPages(registry);
  registerQVFYBPages(registry);
  registerQVFYBdetailPages(registry);
  registerTransferPages(registry);
  registerBankTransferMenuPages(registry);
  registerMultiAccountPages(registry);
  registerCollectionPlanPages(registry);
  registerCashBoxClasses(registry);
  registerCashBoxPages(registry);
  registerFundTradePages(registry);
  registerListedFundPages(registry);
  registerStructuredFundPages(registry);
  registerHongKongPages(registry);
  registerNewStockPages(registry);
  registerVotingPages(registry);
  registerAccountAnalysisPages(registry);
  registerTradePageStandIns(registry);
  // Takes no registry and creates no page. It stores callbacks that examine the login when they
  // are called, so no one has to be logged in at this point and a later change of account is
  // followed. With login type 3, for example, the route creates WTHKTradeCancellationsController;
  // another login with its own cancellation page gets QVWithdranalsViewController, and the rest
  // get WTStockListController with list type 2. A renamed class would still compile here, as the
  // routes know these pages by their text names.
  installTradeOrdersRoutes();
}

}  // namespace yrk
