#pragma once
// CMPopViewObject: the small arrow popover of the stock page tool bar's trade and "more" buttons
// (and of the open fund pages' order button). Its quick trades go through CMPopViewJumpHandle.
//
// Menus (showPopMenuWithSender), first match:
//   open fund:  快买, 快卖, 持仓 (one column, 3 rows, opening below the button in the visible
//               page's window); a choice with anything but an ordinary account of the
//               affiliated broker logged in (login type 0) asks "该快捷交易仅支持衡远证券普通交易账户"
//               first, whose "登陆" keeps the wanted trade and starts that broker's login
//               (doTradeLoginForTarnbyAccount)
//   "more":     分享, 预警, 小澄诊股, 添至桌面, 换肤 for market 1 or 2 with security type 1 or 16,
//               else the same without 小澄诊股 (one column, opening above the button); a choice
//               goes back to the owner (popViewClick)
//   trade:      nothing outside markets 1, 2 and 15 unless the security type is 10; a security
//               that the menu cannot trade switches to the trade tab; with a margin account
//               logged in 普通买入, 融资买入, 买券还券, 撤单, 普通卖出, 融券卖出, 卖券还款 (2 columns,
//               4 rows) as quick trades 3, 5, 8, 10, 4, 6, 7; otherwise the owner's
//               willUseFastTrade (its own quick-order flow)
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "UIKit/AlertView.h"
#include "CMPopViewJumpHandle.h"
#include "YRKOpenFundOrderMenu.h"
#include "YRKPopoverView.h"

namespace ui {
class View;
}

namespace yrk {

class CMPopViewObject;

class CMPopViewObjectDelegate {
 public:
  virtual ~CMPopViewObjectDelegate() = default;
  virtual std::string getCodeString() = 0;
  virtual void popViewClick(CMPopViewObject& menu, int index) {}
  virtual void willUseFastTrade() {}
};

class CMPopViewObject : public fnd::Object, public YRKPopoverViewProtocol, public ui::AlertViewDelegate {
  FND_CLASS(CMPopViewObject)

 public:
  CMPopViewObject() = default;
  // A login question still shown goes with the menu (its answer would reach no one).
  ~CMPopViewObject() override;

  bool isOpenFund() const { return isOpenFund_; }
  void setIsOpenFund(bool on) { isOpenFund_ = on; }
  bool isMaruqeenMore() const { return isMaruqeenMore_; }
  void setIsMaruqeenMore(bool on) { isMaruqeenMore_ = on; }
  int32_t marketType() const { return marketType_; }
  void setMarketType(int32_t v) { marketType_ = v; }
  int32_t stockType() const { return stockType_; }
  void setStockType(int32_t v) { stockType_ = v; }
  void setDelegate(CMPopViewObjectDelegate* delegate) { delegate_ = delegate; }

  // The titles the menu shows now (empty: no popover).
  std::vector<std::string> menuTitles() const;
  static bool isExist() { return YRKPopoverView::isExists(); }
  void showPopMenuWithSender(ui::View& sender);
  void popViewDidSelectRowAtIndex(YRKPopoverView& popover, int index) override;
  // The choice of item `index` (the popover's answer without the popover).
  void selectIndex(int index);
  const std::shared_ptr<YRKPopoverView>& popover() const { return popover_; }
  // The fund menu's login question ("登陆" is button 1).
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  const std::shared_ptr<ui::AlertView>& loginAlert() const { return loginAlert_; }

 private:
  std::shared_ptr<ui::AlertView> loginAlert_;
  void showPopover(ui::View& sender, gfx::Size cell, int64_t rows, int64_t columns, std::vector<std::string> titles,
                   std::vector<std::string> images, bool below);
  bool isOpenFund_ = false;
  bool isMaruqeenMore_ = false;
  int32_t marketType_ = 0;
  int32_t stockType_ = 0;
  CMPopViewObjectDelegate* delegate_ = nullptr;
  std::shared_ptr<YRKPopoverView> popover_;
};

// The fund pages' order menu: a CMPopViewObject with the open-fund flag for the page.
class CMOpenFundOrderMenu : public YRKOpenFundOrderMenu, public CMPopViewObjectDelegate {
 public:
  explicit CMOpenFundOrderMenu(std::weak_ptr<YRKOpenFundOrderMenuOwner> owner);
  ~CMOpenFundOrderMenu() override;
  bool isExist() const override { return CMPopViewObject::isExist(); }
  void showPopMenuWithSender(const std::shared_ptr<ui::View>& sender) override;
  std::string getCodeString() override;
  const std::shared_ptr<CMPopViewObject>& menu() const { return menu_; }

 private:
  std::weak_ptr<YRKOpenFundOrderMenuOwner> owner_;
  std::shared_ptr<CMPopViewObject> menu_;
};

}  // namespace yrk
