#pragma once
// HKTradeSettingController "委托设置": the Hong Kong broker account's settings (HKTradeSettings),
// from the Hong Kong trade menu's last entry. A grouped table of three one-row sections (header
// 18, footer 1, rows 44, no bounce):
//   "涨跌颜色风格"   the style shown on the right ("红涨绿跌" for 0, "红跌绿涨" otherwise); a tap opens
//                  the sheet "涨跌风格选择" ("红涨绿跌" 0, "红跌绿涨" 1, "取消"), a choice is stored at once
//   "下单、撤单确认" a switch (tag 1) that stores "whetherOrderConfirmation" on every change
//   "更换账号"       logs out and clears the account, then shows the login page with the broker of
//                  the account just left (read before the logout clears it)
// Loading writes the defaults ("0", "1") when nothing is stored. Appearing starts no automatic
// re-login (the page only edits settings). Main thread.

#include <array>
#include <cstdint>
#include <memory>

#include "HKTradeSettings.h"
#include "UIKit/Label.h"
#include "UIKit/Switch.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TableView.h"
#include "WTViewBaseController.h"

namespace yrk {

class HKTradeSettingController : public WTViewBaseController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
  FND_CLASS(HKTradeSettingController)

 public:
  static constexpr char kTitle[] = "委托设置";
  static constexpr char kStyleSheetTitle[] = "涨跌风格选择";

  static const char* styleText(int64_t style) { return style == 0 ? "红涨绿跌" : "红跌绿涨"; }

  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  void readAndWriteReadLocalFile();
  void UIConfig();
  // The sheet's answer: 0 or 1 stores the style, any other index nothing.
  void actionSheetClickedButtonAtIndex(int64_t index);
  void swAction(ui::Switch& sw);
  void changeAccount();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 3; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 18; }
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 1; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;

  int64_t riseAndFallColorStyle() const { return riseAndFallColorStyle_; }
  bool whetherOrderConfirmation() const { return whetherOrderConfirmation_; }
  const std::shared_ptr<ui::TableView>& kMainTabelView() const { return kMainTabelView_; }
  const std::shared_ptr<ui::Switch>& confirmationSwitch() const { return confirmationSwitch_; }

 private:
  void showStyleSheet();

  int64_t riseAndFallColorStyle_ = 0;
  bool whetherOrderConfirmation_ = true;
  std::shared_ptr<ui::TableView> kMainTabelView_;
  std::shared_ptr<ui::Switch> confirmationSwitch_;
  std::shared_ptr<ui::Label> styleLabel_;
  std::array<ui::TableViewCellPtr, 3> cells_;
};

}  // namespace yrk
