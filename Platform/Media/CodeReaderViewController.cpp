/*
 * Supplies a simulated camera picture and scans it for codes at a fixed interval while the reader
 * page is on screen. The shared camera works out its current picture from the clock on each call,
 * so drawing and scanning ask for it separately and keep no common frame. Each scan requests a
 * redraw, maps the crop from view points to picture points, decodes that region and passes the
 * symbols to the delegate. The view must be loaded before a scan can do anything, and the timer
 * lives from appearance to disappearance.
 */
#include "Media/CodeReaderViewController.h"

#include <algorithm>

#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Graphics/Context.h"
#include "UIKit/Button.h"

namespace media {

// ---------------------------------------------------------------- camera

Camera& Camera::shared() {
  // Never deleted, so it stays usable while other static objects are being destroyed.
  static auto* camera = new Camera();
  return *camera;
}

void Camera::setPictures(std::vector<gfx::Image> pictures) {
  std::lock_guard lock(mutex_);
  pictures_ = std::move(pictures);
}

void Camera::setFolder(std::string folder) {
  std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
}

void Camera::setDefaultPicture(gfx::Image picture) {
  std::lock_guard lock(mutex_);
  default_ = std::move(picture);
}

std::string Camera::folder() const {
  std::lock_guard lock(mutex_);
  return folder_.empty() ? fnd::fs::joinPath(fnd::Sandbox::library(), "Camera") : folder_;
}

gfx::Image Camera::currentPicture() const {
  std::vector<gfx::Image> pictures;
  gfx::Image fallback;
  {
    // Copy under the lock, then release it: folder() below locks the same non-recursive mutex, and
    // file decoding need not block the setters.
    std::lock_guard lock(mutex_);
    pictures = pictures_;
    fallback = default_;
  }
  if (pictures.empty()) {
    std::vector<std::string> files;
    for (const auto& name : fnd::fs::list(folder())) {
      const std::string lower = [&] {
        std::string l = name;
        for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return l;
      }();
      if (lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg")) files.push_back(name);
    }
    // The index below relies on a stable order, whatever order the listing has.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      gfx::Image picture = gfx::Image::fromFile(fnd::fs::joinPath(folder(), f), 1);
      if (!picture.isNull()) pictures.push_back(picture);
    }
  }
  if (pictures.empty()) return fallback;
  // With kInterval 3 and two pictures, a clock of 7.5 gives slot 2, and 2 % 2 shows the first
  // picture again.
  const auto index = static_cast<size_t>(fnd::Clock::monotonic() / kInterval) % pictures.size();
  return pictures[index];
}

// ---------------------------------------------------------------- views

CodeReaderToolbar::CodeReaderToolbar(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::fromRGB(30, 30, 30).withAlpha(0.8));
}

CodeReaderCameraView::CodeReaderCameraView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::black());
}

gfx::Rect CodeReaderCameraView::pictureRect(const gfx::Image& picture) const {
  const gfx::Rect b = bounds();
  const gfx::Size s = picture.size();
  if (s.width <= 0 || s.height <= 0 || b.width() <= 0 || b.height() <= 0) return {};
  // The smaller ratio keeps the whole picture visible. A 640x480 picture in a 320x480 view gets k
  // = 0.5 and lands at (0, 120) sized 320x240.
  const double k = std::min(b.width() / s.width, b.height() / s.height);
  const double w = s.width * k, h = s.height * k;
  return {b.x() + (b.width() - w) / 2, b.y() + (b.height() - h) / 2, w, h};
}

void CodeReaderCameraView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  ctx.setFillColor(gfx::Color::black());
  ctx.fillRect(bounds());
  const gfx::Image picture = Camera::shared().currentPicture();
  if (picture.isNull()) {
    ctx.setFillColor(gfx::Color::fromRGB(60, 60, 60));
    ctx.fillRect(bounds());
    return;
  }
  ctx.drawImage(picture, pictureRect(picture));
}

// ---------------------------------------------------------------- reader page

CodeReaderViewController::CodeReaderViewController() = default;

CodeReaderViewController::~CodeReaderViewController() {
  if (timer_) timer_->invalidate();
}

void CodeReaderViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(gfx::Color::black());
  readerView_ = std::make_shared<CodeReaderCameraView>(view()->bounds());
  readerView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  view()->addSubview(readerView_);
  // Read only here, so changing the flag after the view has loaded neither adds nor removes the
  // controls.
  if (!showsControls_) return;
  const gfx::Rect b = view()->bounds();
  auto controls = std::make_shared<ui::View>(gfx::Rect{0, b.height() - 54, b.width(), 54});
  auto toolbar = std::make_shared<CodeReaderToolbar>(gfx::Rect{0, 0, b.width(), 54});
  controls->addSubview(toolbar);
  auto cancel = std::make_shared<ui::Button>(gfx::Rect{10, 10, 60, 34});
  cancel->setTitle("取消");
  // The page owns the button through its view, so a strong capture in the button's handler would
  // form a cycle.
  std::weak_ptr<CodeReaderViewController> weak = sharedAs<CodeReaderViewController>();
  cancel->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->dismissViewController(true);
      },
      ui::ControlEvents::TouchUpInside);
  controls->addSubview(cancel);
  view()->addSubview(controls);
}

void CodeReaderViewController::viewDidAppear(bool animated) {
  ui::ViewController::viewDidAppear(animated);
  // A repeated appearance must not start a second timer; viewWillDisappear resets the pointer so
  // that the next one can.
  if (timer_) return;
  std::weak_ptr<CodeReaderViewController> weak = sharedAs<CodeReaderViewController>();
  timer_ = fnd::Timer::scheduledTimer(kScanInterval, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->scanOnce();
  });
}

void CodeReaderViewController::viewWillDisappear(bool animated) {
  ui::ViewController::viewWillDisappear(animated);
  if (timer_) timer_->invalidate();
  timer_.reset();
}

gfx::Rect CodeReaderViewController::cropRectInView() const {
  if (!readerView_) return {};
  const gfx::Rect b = readerView_->bounds();
  // The crop's width and height hold far edges. In a 320x480 view, (0.25, 0.1, 0.75, 0.9) gives
  // top 120, bottom 360, right 288 and left 32, so the result is (32, 120, 256, 240).
  const double top = scanCrop_.x() * b.height(), bottom = scanCrop_.width() * b.height();
  const double right = (1 - scanCrop_.y()) * b.width(), left = (1 - scanCrop_.height()) * b.width();
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

void CodeReaderViewController::scanOnce() {
  if (!readerView_) return;
  readerView_->setNeedsDisplay();
  const gfx::Image picture = Camera::shared().currentPicture();
  if (picture.isNull()) return;
  const gfx::Rect shown = readerView_->pictureRect(picture);
  // Clipping to the shown picture keeps the black bars out of the region.
  const gfx::Rect crop = cropRectInView().intersection(shown);
  if (crop.isEmpty() || shown.width() <= 0) return;
  // From the camera view's points to the picture's.
  const double k = picture.size().width / shown.width();
  // One factor serves both axes because pictureRect scales them equally. With k = 2 and the
  // picture shown from (0, 120), crop (32, 120, 256, 240) becomes (64, 0, 512, 480).
  const gfx::Rect region{(crop.x() - shown.x()) * k, (crop.y() - shown.y()) * k, crop.width() * k, crop.height() * k};
  const std::vector<CodeSymbol> symbols = scanner_.decode(picture, region);
  // An empty scan leaves the last report in place, so a code found again on that same bitmap stays
  // silent.
  if (symbols.empty()) return;
  // The same code on the same picture is told once.
  if (picture.sharesBitmapWith(lastPicture_) && symbols.front().data == lastReported_) return;
  // Recorded before the delegate runs and even when there is none, so a delegate set later does
  // not hear this result again for the same bitmap.
  lastPicture_ = picture;
  lastReported_ = symbols.front().data;
  fnd::Value results = fnd::Value::array();
  for (const auto& s : symbols) results.append(fnd::Value::dictionary({{"data", s.data}, {"type", s.type}}));
  if (delegate_) delegate_->imagePickerControllerDidFinishPickingMediaWithInfo(*this, fnd::Value::dictionary({{kResultsKey, results}}));
}

}  // namespace media
