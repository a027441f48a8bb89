#pragma once
// WTTimoutProtectController "超时保护": the time-out protection as a list of fixed choices, "不保护"
// (stored "0", no time-out count) to "30分钟", in a combo box beside "超时时间". It opens on the
// stored choice ("TradeProtectTime" as text), else on "10分钟" (a stored value outside the list
// too). "确 定" stores the chosen row's value and pops the page.
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "ComboxView.h"
#include "WTViewBaseController.h"

namespace yrk {

class WTTimoutProtectController : public WTViewBaseController {
  FND_CLASS(WTTimoutProtectController)

 public:
  static constexpr int32_t kDefaultRow = 8;
  // The rows: shown text and stored value.
  static const std::vector<std::pair<std::string, std::string>>& choices();

  void loadUIData() override;
  void iconAction();

  const std::vector<std::string>& protectTime() const { return protectTime_; }
  const std::shared_ptr<ComboxView>& timeoutField() const { return timeoutField_; }

 private:
  std::shared_ptr<ComboxView> timeoutField_;
  std::vector<std::string> protectTime_;
};

}  // namespace yrk
