#pragma once
// OfflinePositionOverViewController: one book of the offline position book, either a synchronised
// broker account (type 1, titled with the broker) or the manual book (type 0, "手工记帐").
//
// Shows "当日盈亏" (with the rules panel behind its question mark), "持仓股同步于 / 创建于 <date>",
// "总资产", "总浮动盈亏", "总市值", "可用余额", and the grid of holdings (WTPositionListView; ordered
// by market value for the manual book or when the broker's 11147 header has a 1065 column). While
// visible the prices follow the market server every 5 s (2955, list 107) without a trade login,
// and the book recomputes its figures. When the trade login is this account's, each appearance
// synchronises: 11104 (capital), 11146 (positions; an empty list keeps the held ones), today's
// deals. A tap on a row opens the stock's minute chart.
// The "..." menu (tagged 9888 on the window; a second tap closes it):
//   type 1: "同步持仓股" (here or through the trade login preset with this account),
//           "取消同步当前帐户", "在“我”页面显示" / "取消在“我”页面显示" (another account shown: the
//           alert "帐户 ****5678(broker)已经在“我”页面显示" with "替换"), "常见问题"
//   type 0: "设置我的持仓股票", "删除手工记帐", "常见问题"
// Jump arguments: "type" (0 or 1), "security", "accountName".
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "CMPopView.h"
#include "Foundation/Timer.h"
#include "OfflineDataUtil.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "WTPositionListView.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKSocketDataRequest;
class YRKTradeDataRequest;

// A row of the book's grid. The book's records carry the trade protocol's tags whatever channel
// the trade login uses (the open platform's or the gateway's names would leave the row blank).
class OfflinePositionRowView : public WTPositionAccordionCellView {
  FND_CLASS(OfflinePositionRowView)

 public:
  using WTPositionAccordionCellView::WTPositionAccordionCellView;
  int32_t recordChannel() const override { return 0; }
};

class OfflinePositionOverViewController : public WTViewBaseController,
                                          public CMPopViewDelegate,
                                          public SportsLotteryAccordionViewDelegate,
                                          public ui::AlertViewDelegate,
                                          public YRKJumpArgumentsReceiver {
  FND_CLASS(OfflinePositionOverViewController)

 public:
  static constexpr int64_t kMenuTag = 9888;
  static constexpr double kRefreshSeconds = 5.0;
  static constexpr const char* kProblemPath = "/wap/style/other/qa/problemQa.html";

  void initWithType(int64_t type, const std::string& securityName = OfflineDataUtil::kManualSecurity,
                    const std::string& accountName = OfflineDataUtil::kManualAccount);
  void applyJumpArguments(const fnd::Value& arguments) override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void synchronousPosition();
  void requestPageData();
  void refreshGridViewData();
  void resetViewsWithData();
  void moreBtnClick();
  void questionImageClick();
  void questionBtnClick();
  // The menu's entries as this book shows them.
  std::vector<std::string> menuTitles() const;
  void menuAction(int index);

  // The grid's records (tag -> text) in display order.
  static fnd::Value gridRecords(const OfflineElementList& list, bool byMarketValue);

  // CMPopViewDelegate
  void popViewCellLableAtIndex(ui::Label& label, int index) override;
  void popViewDidSelectRowAtIndex(CMPopView& popView, int index) override;
  // SportsLotteryAccordionViewDelegate
  void accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(YRKLTSportsLotteryAccordionView&,
                                                                 YRKLTSportsLotteryAccordionCell&,
                                                                 const ui::IndexPath& indexPath,
                                                                 const ui::IndexPath& modelIndexPath) override;
  // ui::AlertViewDelegate
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  int64_t type() const { return type_; }
  const std::string& security() const { return security_; }
  const std::string& accountName() const { return accountName_; }
  const std::shared_ptr<WTPositionListView>& stockGridView() const { return stockGridView_; }
  const std::shared_ptr<ui::Label>& floatProfitLabel() const { return floatProfitLabel_; }
  const std::shared_ptr<ui::Label>& positionStockTimeLabel() const { return positionStockTimeLabel_; }
  const std::shared_ptr<ui::Label>& totalAssetLabel() const { return totalAssetLabel_; }
  const std::shared_ptr<ui::Label>& totalFloatVLabel() const { return totalFloatVLabel_; }
  const std::shared_ptr<ui::Label>& totalMarketVLabel() const { return totalMarketVLabel_; }
  const std::shared_ptr<ui::Label>& availableVLabel() const { return availableVLabel_; }
  const std::shared_ptr<ui::View>& attentionView() const { return attentionView_; }
  const std::shared_ptr<ui::Button>& moreButton() const { return moreButton_; }
  const std::shared_ptr<CMPopView>& popView() const { return popView_; }

 private:
  void reloadGrid();
  void loginFlow();
  void cancelFlow();
  void mePageFlow();

  int64_t type_ = -1;
  std::string security_, accountName_;
  std::vector<std::string> codeListArray_;
  OfflineElementList codeGridDataArray_;
  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
  std::shared_ptr<YRKSocketDataRequest> dataRequest_;
  std::shared_ptr<fnd::Timer> timer_;
  std::shared_ptr<ui::Label> floatProfitLabel_, positionStockTimeLabel_, totalAssetLabel_, totalFloatVLabel_,
      totalMarketVLabel_, availableVLabel_;
  std::shared_ptr<ui::View> attentionView_;
  std::shared_ptr<ui::Button> moreButton_;
  std::shared_ptr<WTPositionListView> stockGridView_;
  std::shared_ptr<CMPopView> popView_;
  std::shared_ptr<ui::AlertView> replaceAlert_;
};

}  // namespace yrk
