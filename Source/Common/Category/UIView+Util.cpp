#include "UIView+Util.h"

#include <algorithm>
#include <mutex>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Graphics/Font.h"
#include "UIColor+Util.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/TextView.h"
#include "UIKit/ViewController.h"

namespace yrk {

namespace uiview_util_detail {

constexpr char kOverlayerKey[] = "overlayer";
constexpr char kTmpRectKey[] = "tmpRect";
constexpr char kIndexPathKey[] = "buttonindexpath";
constexpr char kLoopReuseIdentifierKey[] = "loopReuseIdentifier";

ui::ViewPtr tagged(ui::View& v, int64_t tag) {
  for (const auto& sub : v.subviews())
    if (sub->tag() == tag) return sub;
  return nullptr;
}

void describe(const ui::View& v, int depth, std::string& out) {
  for (int i = 0; i < depth; ++i) out += "   |";
  out += v.description();
  out += "\n";
  for (const auto& sub : v.subviews()) describe(*sub, depth + 1, out);
}

// removeNoDataView is documented as callable while another thread shows the label: the view
// tree is a main-thread structure, so both ends are serialised here.
std::mutex& noDataMutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<ui::ActivityIndicator> makeIndicator(ui::View& v, ui::ActivityIndicatorStyle style, gfx::Point center) {
  auto indicator = std::make_shared<ui::ActivityIndicator>(style);
  indicator->setTag(UIView_Util::kRollingIndicatorTag);
  indicator->setCenter(center);
  v.addSubview(indicator);
  return indicator;
}

}  // namespace uiview_util_detail

namespace UIView_Util {

void setOriginX(ui::View& v, double x) {
  gfx::Rect f = v.frame();
  f.origin.x = x;
  v.setFrame(f);
}

void setOriginY(ui::View& v, double y) {
  gfx::Rect f = v.frame();
  f.origin.y = y;
  v.setFrame(f);
}

void setSizeWidth(ui::View& v, double width) {
  gfx::Rect f = v.frame();
  f.size.width = width;
  v.setFrame(f);
}

void setSizeHeight(ui::View& v, double height) {
  gfx::Rect f = v.frame();
  f.size.height = height;
  v.setFrame(f);
}

void setCenterX(ui::View& v, double x) { v.setCenter({x, v.center().y}); }
void setCenterY(ui::View& v, double y) { v.setCenter({v.center().x, y}); }

void setOriginPoint(ui::View& v, gfx::Point origin) {
  gfx::Rect f = v.frame();
  f.origin = origin;
  v.setFrame(f);
}

void setSizeWH(ui::View& v, gfx::Size size) {
  gfx::Rect f = v.frame();
  f.size = size;
  v.setFrame(f);
}

void setCornerRadius(ui::View& v, double radius) {
  v.setClipsToBounds(true);
  v.layer()->setCornerRadius(radius);
}

void placeAt(const ui::ViewPtr& view, ui::View& parent) {
  if (!view) return;
  view->setFrame(parent.bounds());
  parent.addSubview(view);
}

gfx::Size screenSize() {
  gfx::Size s = ui::Screen::main().bounds().size;
  return {std::min(s.width, s.height), std::max(s.width, s.height)};
}

std::optional<gfx::Color> deepColor(const ui::View& v) {
  for (auto up = v.superview(); up; up = up->superview())
    if (up->backgroundColor() != gfx::Color::clear()) return up->backgroundColor();
  return std::nullopt;
}

gfx::Image shortCutImage(ui::View& v) {
  // An opaque picture: what the view leaves transparent comes out black.
  ui::RenderOptions options;
  options.background = gfx::Color::black();
  return ui::renderToImage(v, ui::Screen::main().scale(), options);
}

void setBackgroundImage(ui::View& v, const gfx::Image& image) {
  if (auto existing = std::dynamic_pointer_cast<ui::ImageView>(uiview_util_detail::tagged(v, kBackgroundImageViewTag))) {
    existing->setFrame(v.bounds());
    existing->setImage(image);
    return;
  }
  auto imageView = std::make_shared<ui::ImageView>(image);
  imageView->setFrame(v.bounds());
  imageView->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  imageView->setTag(kBackgroundImageViewTag);
  v.addSubview(imageView);
}

void setBackgroundImageViewContentMode(ui::View& v, const gfx::Image& image, ui::ContentMode mode) {
  setBackgroundImage(v, image);
  if (auto imageView = uiview_util_detail::tagged(v, kBackgroundImageViewTag)) imageView->setContentMode(mode);
}

gfx::Image backgroundImage(ui::View& v) {
  auto imageView = std::dynamic_pointer_cast<ui::ImageView>(uiview_util_detail::tagged(v, kBackgroundImageViewTag));
  return imageView ? imageView->image() : gfx::Image();
}

void showOverlayWithBackgroundColor(ui::View& v, gfx::Color color) {
  if (uiview_util_detail::tagged(v, kOverlayTag)) return;
  auto overlay = std::make_shared<ui::View>(v.bounds());
  overlay->setBackgroundColor(color);
  overlay->setAlpha(0.5);
  overlay->setTag(kOverlayTag);
  v.addSubview(overlay);
}

void removeOverlay(ui::View& v) {
  if (auto overlay = uiview_util_detail::tagged(v, kOverlayTag)) overlay->removeFromSuperview();
}

ui::ViewPtr overlayer(const ui::View& v) {
  return std::dynamic_pointer_cast<ui::View>(v.associatedWeak(uiview_util_detail::kOverlayerKey));
}

void setOverlayer(ui::View& v, const ui::ViewPtr& overlay) {
  v.setAssociatedWeak(uiview_util_detail::kOverlayerKey, overlay);
  if (overlay) v.addSubview(overlay);
}

std::shared_ptr<ui::ActivityIndicator> rollingIndicator(ui::View& v) {
  return std::dynamic_pointer_cast<ui::ActivityIndicator>(uiview_util_detail::tagged(v, kRollingIndicatorTag));
}

void startRollingShowOverlay(ui::View& v, bool showOverlay) {
  if (showOverlay) showOverlayWithBackgroundColor(v, gfx::Color::black());
  auto indicator = rollingIndicator(v);
  if (!indicator)
    indicator = uiview_util_detail::makeIndicator(
        v, showOverlay ? ui::ActivityIndicatorStyle::White : ui::ActivityIndicatorStyle::Gray, v.bounds().center());
  v.bringSubviewToFront(indicator.get());
  indicator->startAnimating();
}

void startRollingWithY(ui::View& v, double y) {
  showOverlayWithBackgroundColor(v, gfx::Color::black());
  auto indicator = rollingIndicator(v);
  if (!indicator) {
    indicator = uiview_util_detail::makeIndicator(v, ui::ActivityIndicatorStyle::WhiteLarge, v.bounds().center());
    setCenterY(*indicator, y);
  }
  indicator->startAnimating();
}

void startRollingWithIndicatorStyle(ui::View& v, ui::ActivityIndicatorStyle style) {
  startRollingWithIndicatorStyleAtRect(v, style, v.bounds());
}

void startRollingWithIndicatorStyleAtRect(ui::View& v, ui::ActivityIndicatorStyle style, const gfx::Rect& rect) {
  auto indicator = rollingIndicator(v);
  if (!indicator) indicator = uiview_util_detail::makeIndicator(v, style, rect.center());
  indicator->startAnimating();
}

void endRolling(ui::View& v) {
  if (auto indicator = rollingIndicator(v)) {
    indicator->stopAnimating();
    indicator->removeFromSuperview();
  }
  removeOverlay(v);
}

gfx::Rect tmpRect(const ui::View& v) {
  fnd::Value boxed = v.associatedValue(uiview_util_detail::kTmpRectKey);
  if (boxed.count() != 4) return gfx::Rect::zero();
  return {boxed[0].doubleValue(), boxed[1].doubleValue(), boxed[2].doubleValue(), boxed[3].doubleValue()};
}

void setTmpRect(ui::View& v, const gfx::Rect& r) {
  v.setAssociatedValue(uiview_util_detail::kTmpRectKey,
                       fnd::Value::array({r.origin.x, r.origin.y, r.size.width, r.size.height}));
}

void showNoDataViewWithTitle(const ui::ViewPtr& v, const std::string& title) {
  std::weak_ptr<ui::View> weak = v;
  fnd::DispatchQueue::mainQueue().async([weak, title] {
    auto view = weak.lock();
    if (!view) return;
    std::lock_guard<std::mutex> lock(uiview_util_detail::noDataMutex());
    auto label = std::dynamic_pointer_cast<ui::Label>(uiview_util_detail::tagged(*view, kNoDataLabelTag));
    if (!label) {
      label = std::make_shared<ui::Label>();
      label->setTextColor(gfx::Color::gray());
      label->setFont(gfx::Font::systemFont(14));
      label->setTag(kNoDataLabelTag);
    }
    label->setText(title);
    label->sizeToFit();
    label->setCenter(view->bounds().center());
    view->addSubview(label);
  });
}

void removeNoDataView(ui::View& v) {
  std::lock_guard<std::mutex> lock(uiview_util_detail::noDataMutex());
  if (auto label = uiview_util_detail::tagged(v, kNoDataLabelTag)) label->removeFromSuperview();
}

void traceString(ui::View& v, const std::string& text) {
  auto textView = std::make_shared<ui::TextView>(v.bounds());
  textView->setBackgroundColor(gfx::Color::black());
  textView->setTextColor(gfx::Color::white());
  textView->setFont(gfx::Font::systemFont(12));
  textView->setText(text);
  v.addSubview(textView);
}

std::string tx_recursiveDescription(const ui::View& v) {
  std::string out;
  uiview_util_detail::describe(v, 0, out);
  return out;
}

std::string tx_recursiveLayoutDescription(const ui::View& v) { return tx_recursiveDescription(v); }

void dumpView(const ui::View& v) {
  CMLOG(CMLogLevelDebug, "%s", tx_recursiveLayoutDescription(v).c_str());
}

void highlightSubviews(ui::View& v) {
  v.layer()->setBorderWidth(1);
  v.layer()->setBorderColor(UIColor_Util::randomColor());
  for (const auto& sub : v.subviews()) highlightSubviews(*sub);
}

void highlightSubviewsWithColor(ui::View& v, gfx::Color color) {
  v.layer()->setBorderWidth(1);
  v.layer()->setBorderColor(color);
  for (const auto& sub : v.subviews()) highlightSubviewsWithColor(*sub, color);
}

void highlightSubLayers(ui::Layer& layer) {
  layer.setBorderWidth(1);
  layer.setBorderColor(UIColor_Util::randomColor());
  for (const auto& sub : layer.sublayers()) highlightSubLayers(*sub);
}

}  // namespace UIView_Util

namespace UIView_Frame {

void setRight(ui::View& v, double right) { UIView_Util::setOriginX(v, right - v.frame().size.width); }
void setBottom(ui::View& v, double bottom) { UIView_Util::setOriginY(v, bottom - v.frame().size.height); }

}  // namespace UIView_Frame

namespace UIView_UITool {

namespace uiview_uitool_detail {
ui::LayerPtr read(const ui::View& v, const char* key) {
  return std::dynamic_pointer_cast<ui::Layer>(v.associatedWeak(key));
}
}  // namespace uiview_uitool_detail

ui::LayerPtr topSep(const ui::View& v) { return uiview_uitool_detail::read(v, "topSep"); }
void setTopSep(ui::View& v, const ui::LayerPtr& layer) { v.setAssociatedWeak("topSep", layer); }
ui::LayerPtr bottomSep(const ui::View& v) { return uiview_uitool_detail::read(v, "bottomSep"); }
void setBottomSep(ui::View& v, const ui::LayerPtr& layer) { v.setAssociatedWeak("bottomSep", layer); }
ui::LayerPtr leftSep(const ui::View& v) { return uiview_uitool_detail::read(v, "leftSep"); }
void setLeftSep(ui::View& v, const ui::LayerPtr& layer) { v.setAssociatedWeak("leftSep", layer); }
ui::LayerPtr rightSep(const ui::View& v) { return uiview_uitool_detail::read(v, "rightSep"); }
void setRightSep(ui::View& v, const ui::LayerPtr& layer) { v.setAssociatedWeak("rightSep", layer); }
ui::LayerPtr bgLayer(const ui::View& v) { return uiview_uitool_detail::read(v, "bgLayer"); }
void setBgLayer(ui::View& v, const ui::LayerPtr& layer) { v.setAssociatedWeak("bgLayer", layer); }

}  // namespace UIView_UITool

namespace UIView_GetViewController {

std::shared_ptr<ui::ViewController> viewController(const ui::View& v) {
  for (auto up = v.superview(); up; up = up->superview())
    if (auto controller = std::dynamic_pointer_cast<ui::ViewController>(up->nextResponder())) return controller;
  return nullptr;
}

}  // namespace UIView_GetViewController

namespace UIView_ViewIndexPath {

std::optional<ui::IndexPath> indexPath(const ui::View& v) {
  fnd::Value boxed = v.associatedValue(uiview_util_detail::kIndexPathKey);
  if (boxed.count() != 2) return std::nullopt;
  return ui::IndexPath(boxed[0].intValue(), boxed[1].intValue());
}

void setIndexPath(ui::View& v, std::optional<ui::IndexPath> path) {
  v.setAssociatedValue(uiview_util_detail::kIndexPathKey,
                       path ? fnd::Value::array({path->section, path->row}) : fnd::Value());
}

}  // namespace UIView_ViewIndexPath

namespace UIView_LoopView {

std::string loopReuseIdentifier(const ui::View& v) {
  return v.associatedValue(uiview_util_detail::kLoopReuseIdentifierKey).str();
}

void setLoopReuseIdentifier(ui::View& v, const std::string& identifier) {
  v.setAssociatedValue(uiview_util_detail::kLoopReuseIdentifierKey,
                       identifier.empty() ? fnd::Value() : fnd::Value(identifier));
}

}  // namespace UIView_LoopView

}  // namespace yrk
