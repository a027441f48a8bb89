#pragma once
// The bases of the new-share pages: the subscription form by quota (WTPurchaseOfNewRulesViewController)
// and the one from the news site's list (WTPurchaseViewController) share WTNewStockFormBase; their
// containers (WTNewStockOfNewRulesViewController, WTNewStockViewController) share
// WTNewStockContainerBase. The pages stay registered under their bases' own bases
// (WTListBaseController, WTViewBaseController): these two classes are no pages of their own.
//
// WTNewStockFormBase, what both subscription forms have:
// - the code, price and quantity fields, the quota line and the maximum line ("<lead><n>股", the
//   number in blue; the lead is the page's); the quota is asked when the page appears and after
//   the automatic re-login from the trade menu, once a UTC+8 day (quotaRequest; quotaSettled
//   follows, told whether the quota was just answered); requestIssues asks what else the page
//   shows at those moments;
// - leaving the page with a preset issue forgets it and the data manager's quick-trade and
//   new-stock codes;
// - "申购": purchase checks the code and the quantity (TradeNewStockModel::formProblem) and calls
//   submitEntrust, which finds the shareholder account (doAfterGetShareholderInfo) and asks the
//   confirmation "委托确认" ("取消" / "确定"), or says there is no account;
// - the account: the account type already known, else one settled without asking
//   (accountTypeFromMarket), else the 11102 lookup of subscriptionCode; a lookup answered after
//   the code changed is dropped;
// - the order (commitRequestAction, on "确定"): subscriptionRequest of the account, the holder and
//   subscriptionCode; one order at a time (a second "确定" while one is out sends nothing, also
//   while its account is still looked up); the contract number shows in "提示信息" ("返回", which
//   resets the form), a refusal its text, a lost answer lostAnswerText (the outcome is unknown,
//   nothing is sent again by itself); a failure resets the form;
// - "新股分析" opens the news server's analysis page in the browser ("新股申购"), pushed on the
//   page's or its container's navigation controller.
//
// WTNewStockContainerBase, what both containers have: the segment bar (0, 0, W, 34; grey, the
// titles black, the chosen blue; its identifier the container's) over a 1-point line, the child
// rectangle under them (down to the tab bar when the container keeps it), the subscription tab
// shown first; the children's views swapped with their appearance calls (swapChild); a jump that
// brings the subscription tab to the front with an issue preset; logged out, the progress display
// for at most 20 s (showProgressWhileLoggedOut); the re-login hides it.
// Main thread; replies after a page is gone are dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomSegmentControl.h"
#include "TradeNewStockModel.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "WTListBaseController.h"

namespace yrk {

class WTNewStockFormBase : public WTListBaseController {
 public:
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kDoneTag = 2;

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  void setViewRect(const gfx::Rect& r) { viewRect_ = r; }

  // An issue handed over by a container (a page jump): its subscription code, its code, name and
  // price.
  virtual void setPurchaseCode(const std::string& purchaseCode, const std::string& code, const std::string& name,
                               const std::string& price) = 0;
  void requestLimit();
  virtual void purchase();
  virtual void submitEntrust();
  void commitRequestAction();
  void analyseNewStock();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  const std::shared_ptr<ui::TextField>& codeField() const { return codeField_; }
  const std::shared_ptr<ui::TextField>& priceField() const { return priceField_; }
  const std::shared_ptr<ui::TextField>& quantityField() const { return quantityField_; }
  const std::shared_ptr<ui::Label>& limiteLabel() const { return limiteLabel_; }
  const std::shared_ptr<ui::Label>& maxQuantityLabel() const { return maxQuantityLabel_; }
  const std::optional<std::string>& accountType() const { return accountType_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }

 protected:
  WTNewStockFormBase() = default;

  // The lead of the maximum line.
  virtual const char* maximumLead() const = 0;
  virtual fnd::Value quotaRequest() const = 0;
  // After requestLimit: `answered` when the quota was asked and has just been answered, false when
  // it was not asked again today.
  virtual void quotaSettled(bool answered) = 0;
  // What the page asks besides the quota when it appears (and after the re-login).
  virtual void requestIssues() {}
  // An account type that needs no lookup (set into accountType_); true when it is settled so.
  virtual bool accountTypeFromMarket() { return false; }
  // The code a lookup and the order go by; none when there is nothing to subscribe.
  virtual std::optional<std::string> subscriptionCode() const = 0;
  virtual fnd::Value subscriptionRequest(const std::string& type, const std::string& holder,
                                         const std::string& code) const = 0;
  // What a lost answer of the order says.
  virtual std::string lostAnswerText(const std::string& reason) const = 0;
  // Empties the form after an order's answer.
  virtual void resetForm();

  void setMaximum(const std::string& amount);
  void doAfterGetShareholderInfo(std::function<void(const std::string& type, const std::string& holder)> then);
  void showAlert(const std::string& title, const std::string& message, int64_t tag, const std::string& cancel,
                 std::vector<std::string> others = {});
  // The form's text fields: the 15-point black text with its placeholder and identifier.
  static std::shared_ptr<ui::TextField> field(ui::View& parent, const gfx::Rect& frame, const char* placeholder,
                                              const char* identifier);

  TradeNewStockModel model_;
  gfx::Rect viewRect_;
  std::shared_ptr<ui::TextField> codeField_, priceField_, quantityField_;
  std::shared_ptr<ui::Label> limiteLabel_, maxQuantityLabel_;
  std::optional<std::string> accountType_, nowStockCode_, limitReqDate_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  bool orderOut_ = false;
};

class WTNewStockContainerBase : public WTViewBaseController {
 public:
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(std::string code) { stockCode_ = std::move(code); }
  virtual void segmentAction(int64_t index) = 0;
  void jumpIntoPurchaseWithPurchaseCode(const std::string& purchaseCode, const std::string& code,
                                        const std::string& price, const std::string& name);

  const std::shared_ptr<CustomSegmentControl>& segment() const { return segment_; }

 protected:
  WTNewStockContainerBase() = default;

  struct Tabs {
    std::vector<std::string> titles;
    std::string identifier;  // the segment bar's
    bool keepsTabBar = false;
  };
  // The children, the subscription form first; each is added as a child.
  void setTabs(std::shared_ptr<WTNewStockFormBase> form, std::vector<ui::ViewControllerPtr> others, Tabs tabs);
  // Hides `from`'s view and shows `to`'s in the child rectangle, with their appearance calls.
  void swapChild(const ui::ViewControllerPtr& from, const ui::ViewControllerPtr& to);
  // Logged out: shows the progress display for at most 20 s and says so.
  bool showProgressWhileLoggedOut();

  std::string stockCode_;
  std::shared_ptr<CustomSegmentControl> segment_;
  gfx::Rect childRect_;

 private:
  std::shared_ptr<WTNewStockFormBase> form_;
  std::vector<ui::ViewControllerPtr> others_;
  Tabs tabs_;
};

}  // namespace yrk
