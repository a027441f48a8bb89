#pragma once
// OfflinePositionSettingController ("持仓设置"): the manual book's cash and holdings.
//
// Rows: the cash row (OfflinelReCashCell, 100 high: "剩余资金 ___ 元", with the column heads
// "名称 持仓 成本价" once there are holdings, else "持仓设置"), one OfflineSettingCell per holding
// (name, code without its market prefix, quantity and cost fields; 50 high; deletable and
// movable), "空" (OfflineNoDataCell) while there is none, and "添加股票" (OfflineAddDataCell), which
// opens the stock search and adds the chosen security (100 shares) unless one of that name is
// there. "完成" (left bar button) checks and stores:
//   a holding with a cost or quantity not above 0   "<name> 成本价或持仓不可小于0"
//   holdings with no cash above 0                    "可用余额不可小于0"
// (alerts titled "提示" that go by themselves after 1.5 s), then the book is stored and the manual
// overview opens (first setting) or the page returns; with nothing at all the manual book goes.
// The cash is stored as typed; quantity and cost reach the book's records at once.
//
// Fields take decimals only ("12.5"; at most one point), at most 12 characters, and report their
// real text after each change (the change applied where it is made).
// OfflinePositionPreviewController: a three-column summary panel of day profit, position profit
// and market value; the page shows the manual book's above its table.
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "OfflineDataUtil.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"

namespace yrk {

class OfflineSettingDelegate {
 public:
  virtual ~OfflineSettingDelegate() = default;
  virtual void offlineAddButton() {}
  virtual void reminderCash(const std::string& text) {}
  virtual void offlineSetCellPositionNum(class OfflineSettingCell& cell, const std::string& text) {}
  virtual void offlineSetCellCostPrice(class OfflineSettingCell& cell, const std::string& text) {}
  virtual void offlineSetCellBegainEdit(class OfflineSettingCell& cell) {}
};

// What a field reads after `replacement` takes `range` (UTF-16 units), or nothing when the result
// is not a decimal of at most 12 characters.
std::optional<std::string> offlineFieldText(const std::string& current, gfx::TextRange range,
                                            const std::string& replacement);

class OfflineSettingCell : public ui::TableViewCell, public ui::TextFieldDelegate {
  FND_CLASS(OfflineSettingCell)
 public:
  explicit OfflineSettingCell(const std::string& reuseIdentifier);
  ~OfflineSettingCell() override;
  void setData(const OfflineDataItemElement& element);
  void hideKeyboardView();
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  void textFieldDidBeginEditing(ui::TextField&) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  // The clear button: the emptied field is reported before it clears.
  bool textFieldShouldClear(ui::TextField& field) override;
  ui::IndexPath indexPath;
  OfflineSettingDelegate* adelegate = nullptr;
  std::shared_ptr<ui::Label> nameLabel, codeLabel;
  std::shared_ptr<ui::TextField> positionField, costPriceField;

 private:
  void report(ui::TextField& field, const std::string& text);
  std::shared_ptr<fnd::Object> observer_;
};

class OfflinelReCashCell : public ui::TableViewCell, public ui::TextFieldDelegate {
  FND_CLASS(OfflinelReCashCell)
 public:
  explicit OfflinelReCashCell(const std::string& reuseIdentifier);
  ~OfflinelReCashCell() override;
  void setPositTagsShow(bool show);
  void hideKeyboardView();
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  bool textFieldShouldClear(ui::TextField& field) override;
  OfflineSettingDelegate* adelegate = nullptr;
  std::shared_ptr<ui::TextField> reminderField;
  std::shared_ptr<ui::Label> postTagLabel, nameLabel, positLabel, costPriceLabel;

 private:
  std::shared_ptr<fnd::Object> observer_;
};

// "添加股票" at the end of the table.
class OfflineAddDataCell : public ui::TableViewCell {
  FND_CLASS(OfflineAddDataCell)
 public:
  explicit OfflineAddDataCell(const std::string& reuseIdentifier);
  void addButtonClick();
  OfflineSettingDelegate* adelegate = nullptr;
  std::shared_ptr<ui::Button> addBtn;
  std::shared_ptr<ui::Label> addLabel;
};

// "空" while the book holds nothing.
class OfflineNoDataCell : public ui::TableViewCell {
  FND_CLASS(OfflineNoDataCell)
 public:
  explicit OfflineNoDataCell(const std::string& reuseIdentifier);
  std::shared_ptr<ui::Label> label;
};

class OfflinePositionPreviewController : public ui::ViewController {
  FND_CLASS(OfflinePositionPreviewController)
 public:
  void viewDidLoad() override;
  void setValueWithDayBreakevenPositionBreakevenTotalValues(const std::string& day, const std::string& position,
                                                           const std::string& total);
  std::shared_ptr<ui::Label> dayBreakevenLabel, positionBreakevenLabel, totalValuesLabel;
};

class OfflinePositionSettingController : public WTViewBaseController,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate,
                                         public OfflineSettingDelegate {
  FND_CLASS(OfflinePositionSettingController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void completeButtonClick();

  // OfflineSettingDelegate
  void offlineAddButton() override;
  void reminderCash(const std::string& text) override;
  void offlineSetCellPositionNum(OfflineSettingCell& cell, const std::string& text) override;
  void offlineSetCellCostPrice(OfflineSettingCell& cell, const std::string& text) override;
  // Keeps the edited row above the number keypad: a row whose bottom lies below the window's
  // height less 280 has the table scrolled up by the difference (0.3 s), the table's delegate
  // detached meanwhile so the scroll does not close the keypad, and attached again 0.5 s later.
  void offlineSetCellBegainEdit(OfflineSettingCell& cell) override;
  // Adds the security the search chose (what offlineAddButton's search answers).
  void addChosenSecurity(const std::string& code, const std::string& name);

  // ui::TableViewDataSource / TableViewDelegate
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  bool canMoveRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  void moveRowAtIndexPath(ui::TableView&, const ui::IndexPath& from, const ui::IndexPath& to) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath& ip) override;
  void scrollViewDidScroll(ui::ScrollView&) override;

  const OfflineElementList& listArray() const { return listArray_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  // The book's figures above the table.
  const std::shared_ptr<OfflinePositionPreviewController>& preview() const { return preview_; }

 private:
  void showPrompt(const std::string& message);
  void showFigures();

  OfflineElementList listArray_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  std::shared_ptr<OfflinePositionPreviewController> preview_;
  bool directBack_ = false;
};

}  // namespace yrk
