#pragma once
// WTCashAgreementBox: the message box in which a cash product's agreements are signed (the fund
// account opening form after an opening for the cash product, and the cash product page). Over
// the page's black cover, 280 wide and centred, corner radius 5, RGB 237/237/237, n × 30 + 90
// high for n agreements, cut top to bottom (30 n + 10) : 40 : 40:
//   the agreements, one a row in a one-column tile panel inset 10 (the cash product page's runs to
//   its part's bottom, so that each row is 30 high): each title an underlined
//   button ("Arial-BoldItalicMT" 14, RGB 64/74/125), 15 from the left, sized to fit;
//   the note (11 points, black, two lines);
//   a 1-point line of RGB 170/170/170, then "取消" (hides the box) and "同意签署", side by side,
//   titles RGB 43/142/255.
// A tap on an agreement reports its index; "同意签署" reports the signing. The owner keeps the box
// object for as long as the page shows it.
// Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMTilePanelView.h"
#include "UIKit/Button.h"
#include "UIKit/ViewController.h"

namespace yrk {

class WTCashAgreementBox : public CMTilePanelViewDelegate {
 public:
  static constexpr char kSign[] = "同意签署";
  static constexpr double kRowHeight = 30;

  struct Handlers {
    std::function<void(size_t index)> onAgreement;
    std::function<void()> onSign;
  };

  // Shows the box on `page` (a box already shown goes first). The box is "<identifier>Box", its
  // buttons "<identifier>Row<i>", "<identifier>Cancel" and "<identifier>Sign".
  void show(ui::ViewController& page, std::vector<std::vector<std::string>> agreements, const std::string& note,
            const std::string& identifier, Handlers handlers);
  static void hide(ui::ViewController& page);
  // The room left below the agreement list inside its part (10 unless set; for the boxes shown
  // from then on).
  void setListBottomInset(double inset) { listBottomInset_ = inset; }
  // The box on `page` while it shows.
  static std::shared_ptr<ui::View> boxOn(ui::ViewController& page);

  const std::vector<std::vector<std::string>>& agreements() const { return agreements_; }
  const std::vector<std::shared_ptr<ui::Button>>& agreementButtons() const { return agreementButtons_; }
  const std::shared_ptr<ui::Button>& signButton() const { return signButton_; }
  const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }

  void cmTilePanelViewDoRenderTileView(CMTilePanelView& panel, const std::shared_ptr<CMTileView>& tile) override;

 private:
  std::vector<std::vector<std::string>> agreements_;
  std::string identifier_;
  double listBottomInset_ = 10;
  Handlers handlers_;
  std::vector<std::shared_ptr<ui::Button>> agreementButtons_;
  std::shared_ptr<ui::Button> signButton_, cancelButton_;
};

}  // namespace yrk
