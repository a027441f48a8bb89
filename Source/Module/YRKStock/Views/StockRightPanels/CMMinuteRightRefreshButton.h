#pragma once
// The Hong Kong manual-refresh button of the right panels, with its notice. Free real-time Hong
// Kong quotes may only be fetched when the user asks, so these panels offer a "刷新" button.
//
// Placed in a host view (the Hong Kong details sub-panel, or the Hong Kong index panel itself)
// with r = host height / 13 and button height b:
//   button  (width / 2 - 40, 11 r + (r - b) / 2, 80, b), tag 1111: "nav_refresh" tinted 40412
//           (highlighted "nav_refresh_highlight" tinted 40413), background 40410, 0.5-point
//           border 40411, title "刷新" (14 point, 40412 / 40413), image right inset 15
//   notice  (0, 12 r - 5, width, r + 5), tag 1112: "根据港交所规定，免费实时行情需手动刷新",
//           10 point, colour 337, centred, any number of lines
// A tap disables the button, spins a small indicator over its image and reports type 0
// (the button's tag - 1111) to `action`; finish() stops the indicator and enables the button.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "Graphics/Geometry.h"

namespace ui {
class ActivityIndicator;
class Button;
class Label;
class View;
}  // namespace ui

namespace yrk {

class CMBaseMinuteRightView;

class CMMinuteRightRefreshButton : public std::enable_shared_from_this<CMMinuteRightRefreshButton> {
 public:
  static constexpr int64_t kButtonTag = 1111;
  static constexpr int64_t kNoticeTag = 1112;
  static constexpr char kNotice[] = "根据港交所规定，免费实时行情需手动刷新";

  // Make it with std::make_shared (the button holds it weakly).
  explicit CMMinuteRightRefreshButton(std::function<void(int32_t type)> action);
  // One that reports a tap to the delegate of `panel` (rightViewActionWithType).
  static std::shared_ptr<CMMinuteRightRefreshButton> reportingTo(const std::shared_ptr<CMBaseMinuteRightView>& panel);

  // Creates the button and notice in `host` (button height min(r - 5, 30)), or unhides them.
  void show(ui::View& host);
  void hide();
  // Moves both into `host` (a new sub-panel) when they exist, keeping whether they show.
  void moveTo(ui::View& host);
  // Places both again by the rules above with button height `buttonHeight(r)`.
  void place(const gfx::Rect& hostBounds, double buttonHeight);
  void updateColors();
  void finish();
  void click();

  const std::shared_ptr<ui::Button>& button() const { return button_; }
  const std::shared_ptr<ui::Label>& notice() const { return notice_; }
  const std::shared_ptr<ui::ActivityIndicator>& indicator() const { return indicator_; }

 private:
  std::function<void(int32_t)> action_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<ui::Label> notice_;
  std::shared_ptr<ui::ActivityIndicator> indicator_;
};

}  // namespace yrk
