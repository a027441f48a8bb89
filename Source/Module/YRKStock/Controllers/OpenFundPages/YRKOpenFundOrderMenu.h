#pragma once
// YRKOpenFundOrderMenu: what the fund pages need of the quick-trade pop view (the fund menu of
// 快买, 快卖 and 持仓 under the order button, made with its open-fund flag on). Each fund page
// makes one at set-up (make) with itself as owner; the owner answers the fund code with its
// market prefix. The application installs the quick-trade pop view with setMaker; without a
// maker there is no menu (make answers null and the order button does nothing). Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/View.h"

namespace yrk {

class YRKOpenFundOrderMenuOwner {
 public:
  virtual ~YRKOpenFundOrderMenuOwner() = default;
  virtual std::string getCodeString() = 0;
};

class YRKOpenFundOrderMenu {
 public:
  using Maker = std::function<std::shared_ptr<YRKOpenFundOrderMenu>(std::weak_ptr<YRKOpenFundOrderMenuOwner> owner)>;

  virtual ~YRKOpenFundOrderMenu() = default;
  // Whether a pop-over is shown now.
  virtual bool isExist() const = 0;
  // Shows the fund menu below the button.
  virtual void showPopMenuWithSender(const std::shared_ptr<ui::View>& sender) = 0;

  // Null: no menu.
  static void setMaker(Maker maker);
  static std::shared_ptr<YRKOpenFundOrderMenu> make(std::weak_ptr<YRKOpenFundOrderMenuOwner> owner);
};


}  // namespace yrk
