#pragma once
// YRKTransactionRecmdListViewController ("<codeName>吧"): the hot recommended posts of one stock's
// bar, opened by class name with {"code", "codeName"} from the stock-bar block's "更多" row.
//
// Pages through 113/6 (page "1" on every appearance, then the reply's next page; an empty one
// ends the list with "已加载到最后一页" / "无更多内容"). Rows are CMTransactionRecommendCell,
// their heights by CMTransactionRecommendCell::rowHeight. A tap opens by `callType`: 2 the
// item's URL in the in-app browser, 1 the function page of the number in `url`, anything else
// the post in YRKTransactionDetailViewController; the comment button opens the post with the
// keyboard up; the praise button praises in place (113/3: "已赞" when already praised, "点赞成功"
// and the count + 1, an alert with the server's message for error 1, the login prompt for 2,
// else "点赞失败").
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMLogTentionView.h"
#include "CMTransactionRecommendCell.h"
#include "UIKit/AlertView.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YRKTransactionRecords.h"

namespace yrk {

class TransactionDataHandler;

class YRKTransactionRecmdListViewController : public YRKStockBaseViewController,
                                              public CustomNavigationItemHandlers,
                                              public YRKJumpArgumentsReceiver,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate,
                                              public CMTransactionRecmdCellDelegate,
                                              public CMTentionViewDelegate {
  FND_CLASS(YRKTransactionRecmdListViewController)

 public:
  YRKTransactionRecmdListViewController() = default;
  ~YRKTransactionRecmdListViewController() override;

  void setCode(std::string v) { code_ = std::move(v); }
  void setCodeName(std::string v) { codeName_ = std::move(v); }
  const std::string& code() const { return code_; }
  const std::string& codeName() const { return codeName_; }
  void applyJumpArguments(const fnd::Value& arguments) override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  void requestData() { requestDataWithPage("1"); }
  void requestDataWithPage(const std::string& page);
  void requestMoreData();
  // A page's successful reply (the reply object of the request, or nothing).
  void takeReply(const std::string& page, const fnd::Value& value);

  const std::vector<std::shared_ptr<YRKTransactionRecommendItem>>& listArray() const { return listArray_; }
  const std::string& nextPage() const { return nextPage_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<CMLogTentionView>& logTentionView() const { return logTentionView_; }
  std::shared_ptr<ui::AlertView> lastAlert() const { return lastAlert_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& view) override;
  void scrollViewDidEndDragging(ui::ScrollView& view, bool decelerate) override;

  void transactionRecmdCell(CMTransactionRecommendCell& cell, int32_t type) override;
  void logTentionBtnClick(int64_t tag) override;

 private:
  void openPost(const YRKTransactionRecommendItem& item, bool keyboard);

  std::string code_, codeName_;
  std::vector<std::shared_ptr<YRKTransactionRecommendItem>> listArray_;
  std::string nextPage_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<TransactionDataHandler> dataHandler_;
  std::shared_ptr<CMLogTentionView> logTentionView_;
  std::shared_ptr<ui::AlertView> lastAlert_;
};

}  // namespace yrk
