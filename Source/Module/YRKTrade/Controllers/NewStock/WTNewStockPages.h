#pragma once
// The new-share pages of an ordinary or margin login.
//
// WTNewStockOfNewRulesViewController, the new-stock container (titled "新股申购" unless its opener
// gave a title): a segment bar (34 high: "新股申购", "中签查询", "配号查询") over three child pages
// made with it: the subscription page, the winnings (QVStockListDateController, list type 8) and
// the allotment numbers (list type 7). A segment shows its child (a segment already selected
// does nothing). Opened by the margin menu (36100), the affiliated broker's menu (31100), the
// quick jump and the browser's page jump 141, which also hand it stockCode: at the next
// appearance the subscription tab comes to the front with the issue of the data manager's
// wtnewStockCode, wtnewStockName and wtnewStockPrice preset; stockCode is used once. Logged out,
// it only shows the progress display (at most 20 s).
//
// WTPurchaseOfNewRulesViewController, the subscription by quota (TradeNewStockModel): rows
// "申购额度" (the quota line), "申购股票" (six-character code, the name over its right end),
// "申购价格", "申购数量"; the maximum line ("最大可申购%@股", the number in blue); "申 购"; the links
// "温馨提示" and "新股分析"; under them the grid of the open issues. The quota and the issue list
// are asked when the page appears, once a UTC+8 day. A code of six characters asks its issue (a
// longer paste is cut to six and asks it too; fewer empty the price, name, quantity and
// maximum). A tapped
// issue fills the form. "申 购": the checks, the shareholder account of the market (its
// type from the issue, else from the 11102 lookup), the confirmation "委托确认", then 12508 /
// 12512; the contract number shows in "提示信息" ("返回"), a refusal its text; the form is reset
// either way. A lost answer says the outcome is unknown (the subscription may have been taken)
// and points to the winnings and allotment tabs; nothing is sent again by itself.
//
// Unlike an issue reply without a record that left the account type of the issue before (so that
// a later subscription could go to the wrong market), such a reply empties the account type; for
// the same reason a lookup answered after the code was changed is dropped, and a pasted code cut
// to six characters asks its issue (the cut itself posts no change, which left the issue before).
// Both pages stand on the new-share bases (WTNewStockBases.h), with the list-based pair.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/ScrollView.h"
#include "WTNewStockBases.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class WTPurchaseOfNewRulesViewController : public WTNewStockFormBase, public ui::TextFieldDelegate {
  FND_CLASS(WTPurchaseOfNewRulesViewController)

 public:
  ~WTPurchaseOfNewRulesViewController() override;

  void loadUIData() override;

  void setPurchaseCode(const std::string& purchaseCode, const std::string& code, const std::string& name,
                       const std::string& price) override;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void requestIPOStockInfo();
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void stopEditing(const fnd::Notification& notification);
  void clearView(bool clearCode);
  void submitEntrust() override;
  void reminderNewStock();

  const std::shared_ptr<ui::TextField>& nameField() const { return nameField_; }
  const std::optional<std::string>& limitReqDate() const { return limitReqDate_; }

 protected:
  const char* maximumLead() const override { return "最大可申购"; }
  fnd::Value quotaRequest() const override;
  // The issues follow the quota's answer.
  void quotaSettled(bool answered) override;
  // The typed code.
  std::optional<std::string> subscriptionCode() const override { return codeField_->text(); }
  fnd::Value subscriptionRequest(const std::string& type, const std::string& holder,
                                 const std::string& code) const override;
  // Points to the allotment tab.
  std::string lostAnswerText(const std::string& reason) const override;
  void resetForm() override;

 private:
  std::shared_ptr<ui::ScrollView> scroll_;
  std::shared_ptr<ui::TextField> nameField_;
};

class WTNewStockOfNewRulesViewController : public WTNewStockContainerBase, public YRKJumpArgumentsReceiver {
  FND_CLASS(WTNewStockOfNewRulesViewController)

 public:
  void initExtendedData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // A page jump's "stockCode".
  void applyJumpArguments(const fnd::Value& arguments) override;

  void segmentAction(int64_t index) override;

  const std::shared_ptr<WTPurchaseOfNewRulesViewController>& purchasePage() const { return purchase_; }
  const std::shared_ptr<ui::ViewController>& currentChild() const { return current_; }
  const std::shared_ptr<ui::ViewController>& winningPage() const { return winning_; }
  const std::shared_ptr<ui::ViewController>& allotmentPage() const { return allotment_; }

 private:
  void transition(const std::shared_ptr<ui::ViewController>& from, const std::shared_ptr<ui::ViewController>& to);

  std::shared_ptr<WTPurchaseOfNewRulesViewController> purchase_;
  std::shared_ptr<ui::ViewController> winning_, allotment_, current_;
};

void registerNewStockPages(fnd::ClassRegistry& registry);

}  // namespace yrk
