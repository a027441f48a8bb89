#pragma once
// YRKCashBoxAlertView: the cash box's own modal alert. A full-screen overlay (black, alpha 0.7)
// holds a rounded panel (20 points from either side, 175 high, centred vertically, grey
// 237/237/237, corners 10): an orange title bar (230/118/40, 35 high, white bold 16 centred), a
// cream message area under it (255/244/216, 80 high; the text 20 points in from either side,
// colour 60/59/59, 16 points, any number of lines, wrapped at characters) and a row of image
// buttons 100 x 40 at y 125 spread with equal gaps ((panel width - 100 n) / (n + 1)); button i
// has tag i, a white 16-point title and the picture "cashbox_confirmBtn.png" of the trade
// bundle's "cashbox" folder. An empty title or message leaves its label empty; no titles, no
// buttons.
//
// show() adds the overlay to the root page's view and pops the panel in (its layer's
// "transform": scale 0.001, 1.1, 0.9, identity at key times 0.2, 0.4, 0.6, 0.8, 0.7 seconds,
// ease-in-ease-out). A button press tells the delegate (when it answers clickAlertView) the
// button's tag and then hides the overlay. Nothing else dismisses it: a tap outside the panel
// does nothing.
//
// Main thread only. The caller may drop its reference; the view tree keeps the overlay while it
// is shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class YRKCashBoxAlertView;

class YRKCashBoxAlertViewDelegate {
 public:
  virtual ~YRKCashBoxAlertViewDelegate() = default;
  // Whether the delegate answers clickAlertView (the alert asks before each call).
  virtual bool respondsToClickAlertView() const { return true; }
  virtual void clickAlertView(YRKCashBoxAlertView& alert, int64_t index) = 0;
};

class YRKCashBoxAlertView : public ui::View {
  FND_CLASS(YRKCashBoxAlertView)

 public:
  static std::shared_ptr<YRKCashBoxAlertView> create(const std::string& title, const std::string& content,
                                                     const std::vector<std::string>& buttonArray);
  YRKCashBoxAlertView();

  void show();
  void hide();
  // The buttons' action.
  void alertClick(const ui::Button& button);

  std::shared_ptr<YRKCashBoxAlertViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<YRKCashBoxAlertViewDelegate>& d) { delegate_ = d; }

  const std::shared_ptr<ui::View>& alertView() const { return alertView_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }

  // The buttons' picture: "cashbox_confirmBtn.png" of "<resources>/YRKTradeResource.bundle/cashbox",
  // or the drawn one of the trade artwork when the bundle ships none.
  static gfx::Image confirmButtonImage();

 private:
  void initWithTitle(const std::string& title, const std::string& content, const std::vector<std::string>& buttonArray);

  std::shared_ptr<ui::View> alertView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> contentLabel_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
  std::weak_ptr<YRKCashBoxAlertViewDelegate> delegate_;
};

}  // namespace yrk
