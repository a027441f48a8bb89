/*
 * Offers the time-out as a fixed list and stores the chosen row's text under kTradeProtectTimeKey,
 * the key WTTimeOutProtectView also uses. loadUIData splits choices() into the shown texts and
 * protectTime_, which share their row order, so the combo box's row number is all iconAction needs
 * to find the value to store.
 */
#include "WTTimoutProtectController.h"

#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "WTUIUtil.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

const std::vector<std::pair<std::string, std::string>>& WTTimoutProtectController::choices() {
  static const std::vector<std::pair<std::string, std::string>> rows = {
      {"不保护", "0"},   {"1分钟", "1"},   {"2分钟", "2"},   {"3分钟", "3"},   {"4分钟", "4"},
      {"5分钟", "5"},    {"6分钟", "6"},   {"8分钟", "8"},   {"10分钟", "10"}, {"15分钟", "15"},
      {"20分钟", "20"},  {"25分钟", "25"}, {"30分钟", "30"},
  };
  return rows;
}

void WTTimoutProtectController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle("超时保护");
  const double w = ui::Screen::main().bounds().width();
  view()->addSubview(WTUIUtil::createLabelWithFrameText({15, 20, 72, 30}, "超时时间"));
  std::vector<std::string> shown;
  // Cleared so that a second load does not append the values again and break the match between
  // rows and values.
  protectTime_.clear();
  for (const auto& [text, value] : choices()) {
    shown.push_back(text);
    protectTime_.push_back(value);
  }
  timeoutField_ = ComboxView::create({95, 20, w - 110, 30});
  timeoutField_->setListData(shown);
  // Set before the lookup so that it stands when nothing matches. The comparison is on exact text:
  // "15" selects row 9, while "4320", which the panel stores for 3 days, matches no row and leaves
  // row 8, "10分钟".
  timeoutField_->setSelectedRow(kDefaultRow);
  if (auto stored = fnd::UserDefaults::standard().stringForKey(kTradeProtectTimeKey)) {
    for (size_t i = 0; i < protectTime_.size(); ++i)
      if (protectTime_[i] == *stored) timeoutField_->setSelectedRow(static_cast<int32_t>(i));
  }
  auto ok = WTUIUtil::createButtonText({15, 80, w - 30, 38}, "确 定");
  ok->setIdentifier("TimeoutConfirm");
  // The page's view holds the button, so a strong capture would form a cycle and keep the page
  // alive.
  std::weak_ptr<WTTimoutProtectController> weak = sharedAs<WTTimoutProtectController>();
  ok->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(ok);
  // The list opens over the button.
  view()->addSubview(timeoutField_);
}

void WTTimoutProtectController::iconAction() {
  const int32_t row = timeoutField_ ? timeoutField_->selectedRow() : kDefaultRow;
  // A row outside the list stores nothing, but the page is still popped.
  if (row >= 0 && static_cast<size_t>(row) < protectTime_.size()) {
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setString(protectTime_[static_cast<size_t>(row)], kTradeProtectTimeKey);
    defaults.synchronize();
  }
  if (auto nav = navigationController()) nav->popViewController(true);
}

}  // namespace yrk
