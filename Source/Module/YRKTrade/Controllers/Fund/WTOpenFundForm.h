#pragma once
// WTOpenFundForm: what the three open-fund order pages (FundEntrustSG subscription, FundAtone
// redemption, FundTransfer conversion) share.
//
// Form: a white full-width view (the page's view named "Default") with seven rows at y 10, 50,
// ..., 250: a label (15, y, 80 x 30; centred, 64/74/125, shrinking to fit) and a field (100, y,
// W - 120, 30; no border style, a 0.7 layer border in 204/204/204, text 84/79/86, shrinking to
// fit, the page its delegate); a field that only shows looked-up data is disabled. Under the
// rows the button "确 定" (tag 0, iconAction) and the keyboard's close bar.
//
// Input filter of every field: a change is taken only when the replacement text is made of
// ASCII letters, digits and "." alone; the quantity field's resulting text must also match
// ^\d*(\d+\.\d*)?$ (digits, at most one point with a digit before it, or nothing). Return ends
// the edit; ending an edit is always allowed.
//
// A looked-up text that is wider than its field shows whole in a smaller font (half a point at a
// time, not below kMinimumFontSize); a text that fits has the field's own font.
// Code watch: the page hears the text changes of its code fields (each for its own field only).
// Alerts: a failed check shows "提示信息" with the check's message and "返回" (no delegate); the
// confirmation's message is its "label value" lines, then "   是否交易？"; buttons "返回" and
// "确定". A result notice pops the page on any of its buttons.
//
// An order whose answer never came (time-out, cut connection, unreadable answer) may have reached
// the counter: the page says the outcome is unknown and keeps what was typed.
// Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EntrustDropDownList.h"
#include "Foundation/NotificationCenter.h"
#include "TradeFundModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace yrk {


class WTOpenFundForm : public WTViewBaseController,
                       public ui::TextFieldDelegate,
                       public ui::AlertViewDelegate,
                       public EntrustDropDownListDelegate,
                       public YRKJumpArgumentsReceiver {
  FND_CLASS(WTOpenFundForm)

 public:
  static constexpr double kRowTop = 10;
  static constexpr double kRowStep = 40;
  static constexpr gfx::Color kLabelColor = gfx::Color::fromRGB(64, 74, 125);
  static constexpr gfx::Color kTextColor = gfx::Color::fromRGB(84, 79, 86);
  static constexpr gfx::Color kBorderColor = gfx::Color::fromRGB(204, 204, 204);
  static constexpr char kConfirmTitle[] = "确 定";
  static constexpr char kBack[] = "返回";
  static constexpr char kOk[] = "确定";
  static constexpr double kMinimumFontSize = 7;

  WTOpenFundForm();
  ~WTOpenFundForm() override;

  // The filter's two rules.
  static bool isAllowedReplacement(const std::string& replacement);
  static bool isQuantityText(const std::string& text);
  // "<label><value>\n" for each line, then "   是否交易？\n".
  static std::string confirmationMessage(const std::vector<std::pair<std::string, std::string>>& lines);
  // The contract-number notice text.
  static std::string successText(const std::string& contractNumber);

  void init() override;

  // The fund pages' requests and replies.
  const TradeFundModel& fundModel() const { return *fundModel_; }
  const std::shared_ptr<ui::View>& formView() const { return formView_; }
  const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
  const std::shared_ptr<ui::TextField>& quantityField() const { return quantityField_; }
  // The alert slots: the confirmation, the counter's risk prompt, the result notice.
  const std::shared_ptr<ui::AlertView>& confirmAlert() const { return confirmAlert_; }
  const std::shared_ptr<ui::AlertView>& riskAlert() const { return riskAlert_; }
  const std::shared_ptr<ui::AlertView>& noticeAlert() const { return noticeAlert_; }

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  bool textFieldShouldEndEditing(ui::TextField&) override { return true; }
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void applyJumpArguments(const fnd::Value&) override {}

  virtual void iconAction(const ui::Button& button) {}

 protected:
  // The form view (on `parent`, the page's view when none), kept as "Default".
  void buildForm(const std::shared_ptr<ui::View>& parent = nullptr);
  std::shared_ptr<ui::TextField> addRow(int row, const std::string& label, bool editable, ui::KeyboardType keyboard,
                                        const std::string& identifier);
  std::shared_ptr<EntrustDropDownList> addDropDown(int row, const std::string& label, const std::string& identifier);
  void addConfirmButton(double y);
  void setQuantityField(std::shared_ptr<ui::TextField> field) { quantityField_ = std::move(field); }
  // Text changes of `field` go to `handler` from now on (until stopCodeWatches).
  void watchCode(const std::shared_ptr<ui::TextField>& field, std::function<void()> handler);
  void stopCodeWatches();
  // The watched field's text cut to six characters after it ended its edit; true when a
  // look-up should follow (six characters or more while editing).
  static bool takeTypedCode(ui::TextField& field);
  void resignAll();
  // Puts a looked-up `text` into `field` (a row's field), its font fitted to the text.
  void showLookedUp(ui::TextField& field, const std::string& text);

  void showCheckFailure(const std::string& message);
  void showConfirmation(const std::string& title, const std::string& message);
  void showRiskPrompt(const std::string& message);
  void showNotice(const std::string& message);
  // An order's failure: the text, or the unknown-outcome text for a lost answer.
  void showOrderFailure(const fnd::Value& failure);

  // "确定" on the confirmation, "确定" / "返回" on the risk prompt.
  virtual void confirmed() {}
  virtual void riskAccepted() {}
  virtual void riskDeclined() {}
  // Another alert of the page (index as tapped).
  virtual void otherAlertClicked(ui::AlertView& alert, int64_t index) {}

  std::vector<std::shared_ptr<ui::TextField>> fields_;

 private:
  std::shared_ptr<TradeFundModel> fundModel_;
  std::shared_ptr<ui::View> formView_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::shared_ptr<ui::TextField> quantityField_;
  std::shared_ptr<ui::AlertView> confirmAlert_, riskAlert_, noticeAlert_, checkAlert_;
  std::vector<std::pair<std::weak_ptr<ui::TextField>, std::function<void()>>> watches_;
  std::map<const ui::TextField*, gfx::Font> rowFonts_;  // each row field's own font
  bool watching_ = false;
};

}  // namespace yrk
