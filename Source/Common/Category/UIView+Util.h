#pragma once
// View geometry and utility helper sets: frame shortcuts, corner and border shortcuts, the
// tagged overlay / busy indicator / background image / no-data label, a spare rectangle, view
// tree dumps and debug highlighting, snapshots, the screen size, the owning controller, and the
// index path and reuse identifier attached to a view.
//
// Frame shortcuts: every getter reads the view's frame (or centre); every setter reads the frame,
// replaces one part and writes the whole frame back, so the other parts stay as they were.
//
//   using namespace yrk::UIView_Util;                  // originX, setSizeWidth, ...
//   setOriginY(*label, bottom(*title) + 8);            // yrk::UIView_Frame::bottom
//
// Tagged helper subviews: each helper finds its own subview again by a fixed tag, so a view
// holds at most one of each. Other code must not give its own subviews these tags.
//   kBackgroundImageViewTag 5858241, kOverlayTag 1652457, kRollingIndicatorTag 231025,
//   kNoDataLabelTag 394534.
//
// Attached values (on the view object): `overlayer` and the separator / background layers of
// UIView_UITool are held weakly (the view or layer tree owns them); `tmpRect` (the zero rectangle
// until set), the index path (key "buttonindexpath") and `loopReuseIdentifier` are kept.
//
// Main thread, like the views, except showNoDataViewWithTitle (hops to the main queue itself)
// and removeNoDataView (serialised with other callers on the view).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/IndexPath.h"
#include "UIKit/Layer.h"
#include "UIKit/View.h"

namespace ui {
class ViewController;
}

namespace yrk {

namespace UIView_Util {

inline constexpr int64_t kBackgroundImageViewTag = 5858241;
inline constexpr int64_t kOverlayTag = 1652457;
inline constexpr int64_t kRollingIndicatorTag = 231025;
inline constexpr int64_t kNoDataLabelTag = 394534;

// --- Frame shortcuts
inline double originX(const ui::View& v) { return v.frame().origin.x; }
inline double originY(const ui::View& v) { return v.frame().origin.y; }
inline double sizeWidth(const ui::View& v) { return v.frame().size.width; }
inline double sizeHeight(const ui::View& v) { return v.frame().size.height; }
inline double centerX(const ui::View& v) { return v.center().x; }
inline double centerY(const ui::View& v) { return v.center().y; }
inline gfx::Point originPoint(const ui::View& v) { return v.frame().origin; }
inline gfx::Size sizeWH(const ui::View& v) { return v.frame().size; }
// (originX + sizeWidth, originY + sizeHeight).
inline gfx::Point rightBottomCorner(const ui::View& v) {
  gfx::Rect f = v.frame();
  return {f.origin.x + f.size.width, f.origin.y + f.size.height};
}
void setOriginX(ui::View& v, double x);
void setOriginY(ui::View& v, double y);
void setSizeWidth(ui::View& v, double width);
void setSizeHeight(ui::View& v, double height);
void setCenterX(ui::View& v, double x);
void setCenterY(ui::View& v, double y);
void setOriginPoint(ui::View& v, gfx::Point origin);
void setSizeWH(ui::View& v, gfx::Size size);

// --- Layer shortcuts
inline double cornerRadius(const ui::View& v) { return v.layer()->cornerRadius(); }
// Turns on clipping to the bounds first.
void setCornerRadius(ui::View& v, double radius);
inline double borderWidth(const ui::View& v) { return v.layer()->borderWidth(); }
inline void setBorderWidth(ui::View& v, double width) { v.layer()->setBorderWidth(width); }
inline gfx::Color borderColor(const ui::View& v) { return v.layer()->borderColor(); }
inline void setBorderColor(ui::View& v, gfx::Color color) { v.layer()->setBorderColor(color); }

// --- Making and placing views
// A new view of class T (a label class gives a label) with that frame.
template <class T = ui::View>
std::shared_ptr<T> viewWithFrame(const gfx::Rect& frame) {
  return std::make_shared<T>(frame);
}
// The view takes the parent's bounds as its frame and is added to the parent.
void placeAt(const ui::ViewPtr& view, ui::View& parent);

// The main screen's size with the shorter side as width, whatever the orientation.
gfx::Size screenSize();
// The first background colour up the superview chain that is not the clear colour (the view's
// own is not asked); none without a superview or when every ancestor is clear.
std::optional<gfx::Color> deepColor(const ui::View& v);
// A snapshot of the view at the main screen's scale.
gfx::Image shortCutImage(ui::View& v);

// --- Background image (tagged image view, flexible width and height, added on top of the
// subviews there at the time: set the background first)
void setBackgroundImage(ui::View& v, const gfx::Image& image);
void setBackgroundImageViewContentMode(ui::View& v, const gfx::Image& image, ui::ContentMode mode);
// The tagged image view's image; the null image when there is none.
gfx::Image backgroundImage(ui::View& v);

// --- Overlay (tagged; alpha 0.5). A second call while one is shown changes nothing, not even
// the colour.
void showOverlayWithBackgroundColor(ui::View& v, gfx::Color color);
inline void showOverlay(ui::View& v) { showOverlayWithBackgroundColor(v, gfx::Color::white()); }
void removeOverlay(ui::View& v);
// The stored reference (not kept alive); the setter also adds the view as a subview.
ui::ViewPtr overlayer(const ui::View& v);
void setOverlayer(ui::View& v, const ui::ViewPtr& overlay);

// --- Busy indicator (tagged; created once, reused by every variant)
// With the flag: the black overlay first, and a new indicator is white; without: grey. The
// indicator is centred on the bounds, brought to the front and started.
void startRollingShowOverlay(ui::View& v, bool showOverlay);
inline void startRolling(ui::View& v) { startRollingShowOverlay(v, false); }
// The black overlay; a new indicator is large and white, centred, then moved to centre y `y`.
void startRollingWithY(ui::View& v, double y);
// No overlay; a new indicator of the style, centred on the bounds (on the rectangle).
void startRollingWithIndicatorStyle(ui::View& v, ui::ActivityIndicatorStyle style);
void startRollingWithIndicatorStyleAtRect(ui::View& v, ui::ActivityIndicatorStyle style, const gfx::Rect& rect);
// Stops and removes the indicator, then removes the overlay.
void endRolling(ui::View& v);
// The tagged indicator, or null.
std::shared_ptr<ui::ActivityIndicator> rollingIndicator(ui::View& v);

// --- A spare rectangle kept with the view (zero until set)
gfx::Rect tmpRect(const ui::View& v);
void setTmpRect(ui::View& v, const gfx::Rect& rect);

// --- No-data label (tagged; grey, system font 14, sized to fit, centred on the bounds, in
// front). Queued on the main queue: callable from any thread; nothing happens when the view is
// gone by then.
void showNoDataViewWithTitle(const ui::ViewPtr& v, const std::string& title);
void removeNoDataView(ui::View& v);

// --- Debug aids
// Adds a text view covering the bounds (black, white system font 12) with the text; each call
// adds another.
void traceString(ui::View& v, const std::string& text);
// Depth-first, one line per view: "   |" repeated depth times, the view's description, "\n".
std::string tx_recursiveDescription(const ui::View& v);
// The same; views here carry no layout constraints, so no constraint lines follow.
std::string tx_recursiveLayoutDescription(const ui::View& v);
inline std::string dumpString(const ui::View& v) { return tx_recursiveDescription(v); }
// Logs tx_recursiveLayoutDescription at debug level.
void dumpView(const ui::View& v);
// A 1-point border in a random opaque colour on the view and every subview (each its own).
void highlightSubviews(ui::View& v);
void highlightSubviewsWithColor(ui::View& v, gfx::Color color);
// A 1-point border in a random colour on the layer and every sublayer.
void highlightSubLayers(ui::Layer& layer);
inline void highlightViewLayers(ui::View& v) { highlightSubLayers(*v.layer()); }

}  // namespace UIView_Util

// Edge-named frame shortcuts.
namespace UIView_Frame {
inline double left(const ui::View& v) { return v.frame().origin.x; }
inline double top(const ui::View& v) { return v.frame().origin.y; }
inline double width(const ui::View& v) { return v.frame().size.width; }
inline double height(const ui::View& v) { return v.frame().size.height; }
inline double right(const ui::View& v) { return v.frame().origin.x + v.frame().size.width; }
inline double bottom(const ui::View& v) { return v.frame().origin.y + v.frame().size.height; }
inline void setLeft(ui::View& v, double x) { UIView_Util::setOriginX(v, x); }
inline void setTop(ui::View& v, double y) { UIView_Util::setOriginY(v, y); }
inline void setWidth(ui::View& v, double w) { UIView_Util::setSizeWidth(v, w); }
inline void setHeight(ui::View& v, double h) { UIView_Util::setSizeHeight(v, h); }
// Moves the view so that its right (bottom) edge lands on the value; the size is kept.
void setRight(ui::View& v, double right);
void setBottom(ui::View& v, double bottom);
}  // namespace UIView_Frame

// Separator and background layers a page keeps with a view (not kept alive: the layer tree
// owns them; they read back null once removed and gone).
namespace UIView_UITool {
ui::LayerPtr topSep(const ui::View& v);
void setTopSep(ui::View& v, const ui::LayerPtr& layer);
ui::LayerPtr bottomSep(const ui::View& v);
void setBottomSep(ui::View& v, const ui::LayerPtr& layer);
ui::LayerPtr leftSep(const ui::View& v);
void setLeftSep(ui::View& v, const ui::LayerPtr& layer);
ui::LayerPtr rightSep(const ui::View& v);
void setRightSep(ui::View& v, const ui::LayerPtr& layer);
ui::LayerPtr bgLayer(const ui::View& v);
void setBgLayer(ui::View& v, const ui::LayerPtr& layer);
}  // namespace UIView_UITool

namespace UIView_GetViewController {
// From the superview up (the view itself is not asked): the first ancestor whose next responder
// is a view controller gives it; none otherwise.
std::shared_ptr<ui::ViewController> viewController(const ui::View& v);
}  // namespace UIView_GetViewController

namespace UIView_ViewIndexPath {
// The index path of the row the view stands for (kept under "buttonindexpath"); none when unset.
std::optional<ui::IndexPath> indexPath(const ui::View& v);
// None removes it.
void setIndexPath(ui::View& v, std::optional<ui::IndexPath> indexPath);
}  // namespace UIView_ViewIndexPath

namespace UIView_LoopView {
// The empty text when unset.
std::string loopReuseIdentifier(const ui::View& v);
void setLoopReuseIdentifier(ui::View& v, const std::string& identifier);
}  // namespace UIView_LoopView

}  // namespace yrk
