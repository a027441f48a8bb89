/*
 * Keeps the two stored settings in members, builds a three-section table from them and writes each
 * change back through HKTradeSettings. Loading reads the settings, then creates the table with
 * this page as data source and delegate. Cells are made on first request and cached by section, so
 * later changes go into the cached cell's label. Taps on the first and last sections lead to the
 * style sheet and the account change, while the switch reports through its own target.
 */
#include "HKTradeSettingController.h"

#include "DLDataManagement.h"
#include "Graphics/Font.h"
#include "UIKit/AlertController.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "WTMenuBases.h"

namespace yrk {

namespace hk_trade_setting_controller {

// Returns its own string, empty when no account is set, so the name outlives the account it came
// from.
std::string currentBroker() {
  auto account = DLDataManagement::sharedDLDataManagement().tradeAccountInfo();
  return account ? account->securityCompanyName() : std::string();
}

}  // namespace hk_trade_setting_controller

namespace hsc = hk_trade_setting_controller;

void HKTradeSettingController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(kTitle);
  view()->setBackgroundColor(gfx::Color::white());
  // Must run before UIConfig(): cells take the style text and the switch state from the members
  // filled here.
  readAndWriteReadLocalFile();
  UIConfig();
}

// Calls CMViewController by name and so passes over the direct base, WTViewBaseController; calling
// that one instead would run its own appearing work here.
void HKTradeSettingController::viewWillAppear(bool animated) { CMViewController::viewWillAppear(animated); }

void HKTradeSettingController::readAndWriteReadLocalFile() {
  const auto values = HKTradeSettings::readWritingDefaults();
  riseAndFallColorStyle_ = values.riseAndFallColorStyle;
  whetherOrderConfirmation_ = values.whetherOrderConfirmation;
}

void HKTradeSettingController::UIConfig() {
  kMainTabelView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Grouped);
  kMainTabelView_->setIdentifier("HKTradeSettingTable");
  kMainTabelView_->setDataSource(sharedAs<HKTradeSettingController>());
  kMainTabelView_->setTableDelegate(sharedAs<HKTradeSettingController>());
  kMainTabelView_->setBounces(false);
  view()->addSubview(kMainTabelView_);
}

ui::TableViewCellPtr HKTradeSettingController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // Three fixed rows, made once: the switch keeps its state and target.
  if (ip.section < 0 || ip.section > 2) return std::make_shared<ui::TableViewCell>();
  // A reference into the array, so the assignment further down fills the cache; the range check
  // above keeps the index within 0 to 2.
  auto& cell = cells_[size_t(ip.section)];
  if (cell) {
    // This is how a new style reaches the screen: reloading section 0 returns the same cell, with
    // its label rewritten from the member.
    if (ip.section == 0 && styleLabel_) styleLabel_->setText(styleText(riseAndFallColorStyle_));
    return cell;
  }
  cell = std::make_shared<ui::TableViewCell>();
  cell->textLabel()->setFont(gfx::Font::systemFont(14));
  const double w = ui::Screen::main().bounds().width();
  // Ends 20 short of the right edge and is centred in the 44 high row (7 + 30 + 7). With a width
  // of 375 it spans 295 to 355. The cached cell keeps this frame if the width changes later.
  const gfx::Rect accessory{w - 80, 7, 60, 30};
  switch (ip.section) {
    case 0: {
      cell->textLabel()->setText("涨跌颜色风格");
      cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
      auto label = std::make_shared<ui::Label>(accessory);
      label->setFont(gfx::Font::systemFont(14));
      label->setText(styleText(riseAndFallColorStyle_));
      label->setIdentifier("HKTradeSettingStyle");
      cell->contentView()->addSubview(label);
      styleLabel_ = label;
      break;
    }
    case 1: {
      cell->textLabel()->setText("下单、撤单确认");
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      confirmationSwitch_ = std::make_shared<ui::Switch>(accessory);
      // swAction() ignores any other tag, so the two values must change together.
      confirmationSwitch_->setTag(1);
      // Set before the target is added, so showing the stored value can't reach swAction() and be
      // written back.
      confirmationSwitch_->setOn(whetherOrderConfirmation_);
      confirmationSwitch_->setIdentifier("HKTradeSettingConfirmation");
      // The page owns the switch and the switch owns this handler; a strong pointer here would
      // keep the page alive in a cycle.
      std::weak_ptr<HKTradeSettingController> weak = sharedAs<HKTradeSettingController>();
      confirmationSwitch_->addTarget([weak](ui::Control& control, const ui::Event*) {
        if (auto page = weak.lock()) page->swAction(static_cast<ui::Switch&>(control));
      }, ui::ControlEvents::ValueChanged);
      cell->contentView()->addSubview(confirmationSwitch_);
      break;
    }
    default:
      cell->textLabel()->setText("更换账号");
      cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
      break;
  }
  return cell;
}

void HKTradeSettingController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  // Section 1 falls through with no action, as only its switch changes that setting.
  if (ip.section == 0) showStyleSheet();
  else if (ip.section == 2) changeAccount();
}

void HKTradeSettingController::showStyleSheet() {
  auto sheet = ui::AlertController::make(kStyleSheetTitle, "", ui::AlertController::Style::ActionSheet);
  std::weak_ptr<HKTradeSettingController> weak = sharedAs<HKTradeSettingController>();
  // Builds one handler per choice with its index bound in; the sheet may outlast the page, in
  // which case the tap does nothing.
  auto choose = [weak](int64_t index) {
    return [weak, index](ui::AlertAction&) {
      if (auto page = weak.lock()) page->actionSheetClickedButtonAtIndex(index);
    };
  };
  sheet->addAction(ui::AlertAction::make("红涨绿跌", ui::AlertAction::Style::Destructive, choose(0)));
  sheet->addAction(ui::AlertAction::make("红跌绿涨", ui::AlertAction::Style::Default, choose(1)));
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertAction::Style::Cancel));
  presentViewController(sheet, true);
}

void HKTradeSettingController::actionSheetClickedButtonAtIndex(int64_t index) {
  if (index != 0 && index != 1) return;
  // Set before the reload below, which reads the label's text from this member.
  riseAndFallColorStyle_ = index;
  HKTradeSettings::writeStyle(index);
  if (kMainTabelView_) kMainTabelView_->reloadSections({0});
}

void HKTradeSettingController::swAction(ui::Switch& sw) {
  if (sw.tag() != 1) return;
  whetherOrderConfirmation_ = sw.isOn();
  HKTradeSettings::writeConfirmation(whetherOrderConfirmation_);
}

void HKTradeSettingController::changeAccount() {
  // The broker is read before the logout clears the account, so the login page offers it again.
  const std::string broker = hsc::currentBroker();
  loginOutAndClearAccount();
  // With no account set, the broker passed here is empty and the login page is still requested.
  WTMenuBases::showLoginPage(*this, broker, true);
}

}  // namespace yrk
