#include "WTHKEntrustForm.h"

namespace yrk {

namespace wt_hk_entrust_form {

// The navigation bar and the keyboard the form keeps clear of.
constexpr double kNavigationBar = 44;
constexpr double kKeyboard = 256;

}  // namespace wt_hk_entrust_form

double hkEntrustKeyboardLift(double applicationHeight, double fieldHeight, double fieldBottom) {
  namespace f = wt_hk_entrust_form;
  const double distance = applicationHeight - f::kNavigationBar - f::kKeyboard - fieldHeight - fieldBottom;
  return distance < 0 ? -distance : 0;
}

HKOrderAnswer hkOrderAnswer(const std::string& entrustNumber, const std::string& message) {
  if (!entrustNumber.empty()) return HKOrderAnswer::Placed;
  return message.empty() ? HKOrderAnswer::Unknown : HKOrderAnswer::Risk;
}

}  // namespace yrk
