#pragma once
// CMSegementedView: a row of equal-width title buttons with a two-point selection flag under
// the selected one; every selection (a tap or setSelectedIndex, also of the button already
// selected) is reported to the delegate.
//
// setup() builds it (the owner calls it once): background RGB 240, 240, 240; n buttons of
// width W / n in the system font of 14, RGB 98, 98, 98, or tintColor (red unless set) when
// selected; the flag (W / n − 1) × 2 at y = H − 2, sliding to x = button.x − 0.5 in 0.2 s.
// Set-up selects button 0 without telling the delegate or changing selectedIndex.
//
// An index outside the buttons puts every button in the normal state, leaves the flag where it
// is, stores the index and is reported.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/Button.h"

namespace yrk {

class CMSegementedView;

class CMSegementedViewDelegate {
 public:
  virtual ~CMSegementedViewDelegate() = default;
  virtual void segementedViewDidItemSelected(CMSegementedView&, int64_t index) {}
};

class CMSegementedView : public ui::View {
  FND_CLASS(CMSegementedView)

 public:
  static constexpr gfx::Color kBackground = gfx::Color::fromRGB(240, 240, 240);
  static constexpr gfx::Color kTitleColor = gfx::Color::fromRGB(98, 98, 98);
  static constexpr double kFlagHeight = 2;
  static constexpr double kSlideDuration = 0.2;

  // Stores the titles (each shown through its description); builds nothing.
  CMSegementedView(const gfx::Rect& frame, std::vector<fnd::Value> titles);

  void setup();
  void resetTitles(std::vector<fnd::Value> titles);

  const std::vector<fnd::Value>& titles() const { return titles_; }
  std::shared_ptr<CMSegementedViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMSegementedViewDelegate>& d) { delegate_ = d; }
  int32_t selectedIndex() const { return selectedIndex_; }
  // Selects exactly as a tap does (the delegate is told).
  void setSelectedIndex(int32_t index);
  std::optional<gfx::Color> tintColor() const { return tintColor_; }
  void setTintColor(gfx::Color c) { tintColor_ = c; }
  const std::vector<std::shared_ptr<ui::Button>>& btnItems() const { return btnItems_; }
  std::shared_ptr<ui::View> selectFlag() const { return selectFlag_.lock(); }
  // The title of the first button in the selected state; empty when none is.
  std::optional<std::string> selectedTitle() const;

 private:
  void highlight(int64_t index);
  void moveFlagTo(int64_t index);

  std::vector<fnd::Value> titles_;
  std::weak_ptr<CMSegementedViewDelegate> delegate_;
  int32_t selectedIndex_ = 0;
  std::optional<gfx::Color> tintColor_;
  std::vector<std::shared_ptr<ui::Button>> btnItems_;
  std::weak_ptr<ui::View> selectFlag_;
};

}  // namespace yrk
