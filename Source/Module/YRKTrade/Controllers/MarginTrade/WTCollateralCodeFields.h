#pragma once
// The code, name, movable-quantity and quantity fields both collateral transfer forms share, with
// what typing a code does to them: a code of other than six characters empties the name and both
// quantities, and the sixth character (a longer code cut to six) closes the keyboard and takes the
// code, which the form then quotes. Main thread.

#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/TextField.h"

namespace fnd {
struct Notification;
}

namespace yrk {

class WTCollateralCodeFields {
 public:
  // Empties code, name and both quantities.
  void setClear();

  const std::shared_ptr<ui::TextField>& codeTextField() const { return codeTextField_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::TextField>& availabelField() const { return availabelField_; }
  const std::shared_ptr<ui::TextField>& amountTextField() const { return amountTextField_; }

 protected:
  // Sets the code field without its edit counting as typing.
  void setCodeText(const std::string& text);
  // The code field's end-of-edit notification: true when it took a whole code (`str1036_`) that
  // the form is to quote; `form` is the view whose keyboard closes.
  bool takeTypedCode(const fnd::Notification& notification, ui::View& form);

  std::shared_ptr<ui::TextField> codeTextField_, availabelField_, amountTextField_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::string str1036_;
  bool settingCode_ = false;
};

}  // namespace yrk
