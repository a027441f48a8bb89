#pragma once
// UIWindow(AdvertisementPreView): the pull-down layer of the advertisement preview in the
// application's key window: a dimming mask under the navigation bar (tag 188888, clipping), a
// large picture pulled down from its top edge and the small preview picture under its right
// end, and a captured strip of the screen's top 64 points.
//
// States: absent (no view tagged 188888), shown (mask alpha 0.5, large picture, small picture
// visible), rolled up (mask alpha 0, large picture of zero size, small picture hidden). A new
// mask replaces an existing one. The window keeps the four views without owning them (its view
// tree does).
//
// Main thread only.

#include <functional>
#include <memory>

#include "Foundation/Value.h"
#include "Graphics/Geometry.h"
#include "UIKit/ImageView.h"
#include "UIKit/Window.h"

namespace yrk::UIWindow_AdvertisementPreView {

inline constexpr int64_t kMaskTag = 188888;
inline constexpr double kPullDuration = 0.5;
inline constexpr double kShownAlpha = 0.5;

std::shared_ptr<ui::Window> keyWindow();
// The key window's width (0 without one).
double keyWindowWith();

// The parts kept for a window (null when absent or gone).
std::shared_ptr<ui::View> maskView(const ui::Window& window);
std::shared_ptr<ui::ImageView> bigImage(const ui::Window& window);
std::shared_ptr<ui::ImageView> smallImage(const ui::Window& window);
std::shared_ptr<ui::ImageView> navigationRenderImage(const ui::Window& window);

// On the key window: a mask at (0, 64), window width × (height - 64), alpha 0.
void addMaskViewUnderNavigationBar();
// Replaces the window's mask by a new one of `frame` (black at `alpha`, clipping, tag 188888).
void addMaskViewWithFrame(ui::Window& window, const gfx::Rect& frame, double alpha);
void ajustMaskViewAlpha(ui::Window& window, double alpha);
void maskViewUnderNavigationBarAddSubView(const std::shared_ptr<ui::View>& view);
// Nothing when the bytes give no picture.
void maskViewUnderNavigationBarAddBigImage(const fnd::Bytes& bytes);
void maskViewUnderNavigationBarAddSmallImage(const fnd::Bytes& bytes, const gfx::Rect& orgFrame);
// The pull-down: the small picture moves under the large one's right end (64 × 62), the large
// picture grows from the zero rectangle at the top left to its frame while the mask goes to 0.5
// (0.5 s); then the small picture shows and `completion` runs.
void maskViewUnderNavigationBarPulON(std::function<void(bool finished)> completion);
// The roll-up: the small picture hides; the large one shrinks to zero and the mask goes to 0
// (0.5 s); then `completion` (when given).
void maskViewUnderNavigationBarPulOFF(std::function<void(bool finished)> completion);
// Only when the key window holds the mask: removes the pictures and the mask.
void removeMaskViewUnderNavigationBar();
// The top 64 points of the key window as a picture on the mask at (0, -64).
void addRenderContextNavigationImage();

}  // namespace yrk::UIWindow_AdvertisementPreView
