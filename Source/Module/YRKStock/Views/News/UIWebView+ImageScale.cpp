/*
 * Turns a tap on a page picture into a full-screen viewer and keeps that viewer's state on the web
 * view as associated values. The injected script makes a tap navigate to a special address; the
 * load hook parses it, maps the page position to the screen and opens the viewer. The window holds
 * the scroll view and the web view holds the delegate, while picture and scroll view are recorded
 * only weakly, so a removed viewer can be freed while the web view lives on. The recorded scroll
 * view marks the open state, which closing clears before its animation starts.
 */
#include "UIWebView+ImageScale.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "AsyncImageView.h"
#include "CMURLProtocol.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"
#include "UIKit/AlertController.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/LongPressGestureRecognizer.h"
#include "UIKit/PinchGestureRecognizer.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace UIWebView_ImageScale_detail {

// Keys of the values kept on the web view. Protocol holder, delegate and start rectangle are
// stored as values; picture and scroll view are stored weakly and read as null once freed.
constexpr const char* kProtocolKey = "protocol";
constexpr const char* kDelegateKey = "scaleDelegate";
constexpr const char* kImageViewKey = "imgView";
constexpr const char* kViewerKey = "imageScaleViewer";
constexpr const char* kFrameKey = "imageScaleFrame";

// Keeps the interception on while the web view lives.
class ProtocolHolder : public fnd::Object {
  FND_CLASS(ProtocolHolder)

 public:
  CMURLProtocol::Registration registration;
};

std::string lower(std::string text) {
  // tolower is undefined for negative values, so bytes above 127, as in UTF-8 text, pass through
  // unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The leading number of `text` ("300imgHeight=200" -> 300).
double leadingNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

using fnd::text::split;

std::shared_ptr<ui::Window> window() { return ui::WindowRegistry::shared().keyWindow(); }

}  // namespace UIWebView_ImageScale_detail

namespace WISD = UIWebView_ImageScale_detail;

// ---- imageScaleDelegate

void imageScaleDelegate::scrollViewDidZoom(ui::ScrollView& scrollView) {
  // The picture is held weakly, so a zoom reported after it is gone changes nothing.
  auto image = imgView_.lock();
  if (!image) return;
  const gfx::Size bounds = scrollView.bounds().size;
  const gfx::Size content = scrollView.contentSize();
  // Each axis gets a margin only while the content is smaller than the view. With bounds 320x480
  // and content 300x200 the margins are 10 and 140, so the centre is (160, 240); content 600 wide
  // gives margin 0 and centre x 300, which keeps its left edge at 0.
  const double mx = bounds.width > content.width ? (bounds.width - content.width) / 2 : 0;
  const double my = bounds.height > content.height ? (bounds.height - content.height) / 2 : 0;
  image->setCenter({mx + content.width / 2, my + content.height / 2});
}

void imageScaleDelegate::actionSheetClickedButtonAtIndex(int64_t index) {
  if (index != 0) return;
  auto image = imgView_.lock();
  // A picture already freed counts as a failed save, so choosing to save shows one of the two
  // toasts in either case.
  imageDidFinishSaving(!image || !UIWebView_ImageScale::saveToAlbum(image->getImage()));
}

void imageScaleDelegate::imageDidFinishSaving(bool failed) {
  ui::ToastCenter::shared().show(failed ? "保存失败" : "保存成功", 1.0);
}

namespace UIWebView_ImageScale {

void startProtocol(ui::WebView& view) {
  // Repeated calls keep the first holder, so a view has one registration, released together with
  // its associated values.
  if (hasProtocol(view)) return;
  view.setAssociatedValue(WISD::kProtocolKey, fnd::Value(std::make_shared<WISD::ProtocolHolder>()));
}

bool hasProtocol(const ui::WebView& view) { return view.associatedValue(WISD::kProtocolKey).object() != nullptr; }

std::string createJavaScript() {
  // The positions are relative to the whole document, not to the visible part, which is why
  // packImgInfoWithRequest subtracts the scroll offset. The key names and their order must match
  // what readImageTap looks for. Setting onclick replaces a handler the picture already had that
  // way.
  return "function getTop(e){var offset=e.offsetTop;if(e.offsetParent!=null){offset+=getTop(e.offsetParent);}"
         "return offset;}"
         "function getLeft(e){var offset=e.offsetLeft;if(e.offsetParent!=null){offset+=getLeft(e.offsetParent);}"
         "return offset;}"
         "var objs=document.getElementsByTagName(\"img\");"
         "for(var i=0;i<objs.length;i++){objs[i].onclick=function(){"
         "document.location=\"imgFunction:imgUrl=\"+this.src+\"&\"+\"imgTop=\"+getTop(this)+\"&\"+\"imgLeft=\"+"
         "getLeft(this)+\"&\"+\"imgWidth=\"+this.offsetWidth+\"imgHeight=\"+this.offsetHeight;};}";
}

void scaleImageWebViewDidFinishLoad(ui::WebView& view) { view.evaluateJavaScript(createJavaScript()); }

bool scaleImageWebViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request) {
  return packImgInfoWithRequest(view, request);
}

std::optional<ImageTap> readImageTap(const std::string& address) {
  // The prefix is 12 characters long. A shorter address gives a shorter substr that can't match,
  // so the substr(12) below runs only when at least 12 characters exist.
  if (WISD::lower(address.substr(0, 12)) != "imgfunction:") return std::nullopt;
  ImageTap tap;
  for (const std::string& piece : WISD::split(address.substr(12), '&')) {
    // The key is searched anywhere in the piece, so one piece can give two values:
    // "imgWidth=300imgHeight=200" gives width 300, because the number ends at the "i", and height
    // 200.
    const auto valueAfter = [&piece](const char* key) -> std::optional<std::string> {
      const size_t at = piece.find(key);
      if (at == std::string::npos) return std::nullopt;
      return piece.substr(at + std::string(key).size());
    };
    if (auto v = valueAfter("imgUrl=")) tap.url = *v;
    if (auto v = valueAfter("imgTop=")) {
      tap.top = WISD::leadingNumber(*v);
      // The flags tell a missing position from a real 0; width and height need none, since 0
      // already means no usable size.
      tap.hasTop = true;
    }
    if (auto v = valueAfter("imgLeft=")) {
      tap.left = WISD::leadingNumber(*v);
      tap.hasLeft = true;
    }
    if (auto v = valueAfter("imgWidth=")) tap.width = WISD::leadingNumber(*v);
    if (auto v = valueAfter("imgHeight=")) tap.height = WISD::leadingNumber(*v);
  }
  return tap;
}

bool packImgInfoWithRequest(ui::WebView& view, const ui::URLRequest& request) {
  auto tap = readImageTap(request.url);
  if (!tap) return false;
  // Without page scripts the tapped link's box stands for the picture's place.
  if (auto* engine = view.headlessEngine(); engine && (!tap->hasTop || !tap->hasLeft)) {
    // Only what the address lacks comes from the box. An address that carries both top and left
    // skips this block and keeps its own size, even a zero one.
    const gfx::Rect box = engine->lastLinkBox();
    if (!tap->hasTop) tap->top = box.y();
    if (!tap->hasLeft) tap->left = box.x();
    if (tap->width <= 0) tap->width = box.width();
    if (tap->height <= 0) tap->height = box.height();
  }
  const gfx::Point offset = view.scrollView()->contentOffset();
  // With top 500 and a vertical offset of 200 the picture starts at y 500 + 64 - 200 = 364. The
  // result is negative when its upper edge is scrolled out of sight, and the viewer still opens
  // from there.
  const gfx::Rect frame{tap->left - offset.x, tap->top + 20 + 44 - offset.y, tap->width, tap->height};
  if (!tap->url.empty() && frame.width() > 0 && frame.height() > 0) showScaleImgWithUrl(view, tap->url, frame);
  // A tap address is reported as handled even when no viewer opens, because it names no page that
  // could be loaded.
  return true;
}

void showScaleImgWithUrl(ui::WebView& view, const std::string& url, const gfx::Rect& frame) {
  auto window = WISD::window();
  if (!window) return;
  // Has to come before the new values are stored: closeViewer reads the recorded scroll view,
  // picture and rectangle, and would otherwise act on the new viewer.
  closeViewer(view);
  const gfx::Rect screen = ui::Screen::main().bounds();
  auto scroll = std::make_shared<ui::ScrollView>(screen);
  scroll->setBackgroundColor(gfx::Color::black());
  scroll->setAlpha(0);
  scroll->setShowsHorizontalScrollIndicator(false);
  scroll->setShowsVerticalScrollIndicator(false);
  scroll->setBounces(true);
  scroll->setMinimumZoomScale(1);
  scroll->setMaximumZoomScale(2);
  window->addSubview(scroll);

  auto image = std::make_shared<AsyncImageView>(frame);
  auto delegate = imageScaleDelegate::initWithImageView(image);
  view.setAssociatedWeak(WISD::kImageViewKey, image);
  // The web view keeps the delegate alive here; the sheet actions in offerSaving refer to it
  // weakly.
  view.setAssociatedValue(WISD::kDelegateKey, fnd::Value(delegate));
  view.setAssociatedWeak(WISD::kViewerKey, scroll);
  view.setAssociatedValue(WISD::kFrameKey, fnd::Value::array({frame.x(), frame.y(), frame.width(), frame.height()}));
  scroll->setDelegate(delegate);

  // An empty kept copy is treated like none, and the picture is then loaded from its address.
  if (auto kept = CMURLProtocol::imageDataForURL(url); kept && !kept->empty()) {
    image->loadImageData(*kept);
  } else {
    // The name is what follows the last slash, "a.png" for "pics/a.png"; an address without a
    // slash is used whole.
    const size_t slash = url.rfind('/');
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    image->loadImageFromURL(url, name, url);
  }
  scroll->addSubview(image);

  // On a screen 320 wide a picture 150x100 gets s = 300 / 150 = 2 and grows to 300x200. The one
  // factor for both sides keeps the proportions, and the test guards the division for direct
  // callers.
  const double s = frame.width() > 0 ? (screen.width() - 20) / frame.width() : 1;
  std::weak_ptr<ui::WebView> weakView = view.sharedAs<ui::WebView>();
  ui::View::animate(
      0.5,
      [scroll, image, s, frame] {
        image->setFrame({0, 0, frame.width() * s, frame.height() * s});
        scroll->setAlpha(1);
        // Follows setFrame because the centre is computed from the new size; the other way round,
        // the frame's origin of 0, 0 would undo it.
        image->setCenter(scroll->bounds().center());
      },
      [weakView, scroll, image](bool) {
        // Touch handling is added only once the growth has ended, so a tap during the opening
        // can't start the closing animation.
        image->setUserInteractionEnabled(true);
        scroll->setContentSize(image->frame().size);
        const auto close = [weakView](ui::GestureRecognizer&) {
          if (auto v = weakView.lock()) closeViewer(*v);
        };
        ui::addGestureRecognizer(*scroll, std::make_shared<ui::TapGestureRecognizer>(close));
        // The picture is a control, which keeps single taps from the viewer's recogniser: it
        // closes the viewer on its own tap.
        ui::addGestureRecognizer(*image, std::make_shared<ui::TapGestureRecognizer>(close));
        // The scroll view zooms only when told: two fingers tell it, from the scale they began at.
        auto startScale = std::make_shared<double>(1);
        // Weak, since a recogniser on the scroll view that held it strongly would form a cycle and
        // keep the viewer alive after its removal.
        std::weak_ptr<ui::ScrollView> weakScroll = scroll;
        ui::addGestureRecognizer(*scroll, std::make_shared<ui::PinchGestureRecognizer>([weakScroll, startScale](ui::GestureRecognizer& r) {
          auto viewer = weakScroll.lock();
          if (!viewer) return;
          // The recogniser's scale counts from the start of the gesture, so it multiplies the zoom
          // noted at Began: 1.5 at the start and a pinch of 1.2 give 1.8. Multiplying the current
          // zoom at each change would compound.
          if (r.state() == ui::GestureRecognizerState::Began) *startScale = viewer->zoomScale();
          if (r.state() == ui::GestureRecognizerState::Began || r.state() == ui::GestureRecognizerState::Changed)
            viewer->setZoomScale(*startScale * static_cast<ui::PinchGestureRecognizer&>(r).scale());
        }));
        ui::addGestureRecognizer(*image, std::make_shared<ui::LongPressGestureRecognizer>([weakView](ui::GestureRecognizer& r) {
          // The handler also runs for the later states of the same press; without this test one
          // press would present several sheets.
          if (r.state() != ui::GestureRecognizerState::Began) return;
          if (auto v = weakView.lock()) offerSaving(*v);
        }));
      });
}

std::shared_ptr<ui::ScrollView> openViewer(const ui::WebView& view) {
  return std::dynamic_pointer_cast<ui::ScrollView>(view.associatedWeak(WISD::kViewerKey));
}

std::shared_ptr<AsyncImageView> imgView(const ui::WebView& view) {
  return std::dynamic_pointer_cast<AsyncImageView>(view.associatedWeak(WISD::kImageViewKey));
}

std::shared_ptr<imageScaleDelegate> scaleDelegate(const ui::WebView& view) {
  return std::dynamic_pointer_cast<imageScaleDelegate>(view.associatedValue(WISD::kDelegateKey).object());
}

void closeViewer(ui::WebView& view) {
  auto scroll = openViewer(view);
  // A second tap during the closing animation ends here, because the first one has already cleared
  // the viewer key.
  if (!scroll) return;
  auto image = imgView(view);
  const fnd::Value f = view.associatedValue(WISD::kFrameKey);
  // The four numbers are in the order showScaleImgWithUrl stored them: x, y, width, height.
  const gfx::Rect frame{f.at(0).doubleValue(), f.at(1).doubleValue(), f.at(2).doubleValue(), f.at(3).doubleValue()};
  view.setAssociatedWeak(WISD::kViewerKey, nullptr);
  scroll->setZoomScale(1, true);
  std::weak_ptr<ui::WebView> weakView = view.sharedAs<ui::WebView>();
  ui::View::animate(
      0.5,
      [image, frame] {
        if (image) image->setFrame(frame);
      },
      [scroll, weakView](bool) {
        // The completion holds the scroll view strongly, so it stays alive through the animation
        // although the web view no longer records it.
        scroll->removeFromSuperview();
        if (auto v = weakView.lock()) v->setAssociatedWeak(WISD::kImageViewKey, nullptr);
      });
}

void dismissViewer(ui::WebView& view) {
  // A viewer that is already closing is no longer found here; the end of its own animation removes
  // it.
  if (auto scroll = openViewer(view)) scroll->removeFromSuperview();
  view.setAssociatedWeak(WISD::kViewerKey, nullptr);
  view.setAssociatedWeak(WISD::kImageViewKey, nullptr);
}

void offerSaving(ui::WebView& view) {
  auto delegate = scaleDelegate(view);
  auto host = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  // The delegate outlives the viewer until another picture is opened, so it being present does not
  // prove that the picture still is; the delegate checks that when saving.
  if (!delegate || !host) return;
  auto sheet = ui::AlertController::make("", "", ui::AlertController::Style::ActionSheet);
  std::weak_ptr<imageScaleDelegate> weak = delegate;
  sheet->addAction(ui::AlertAction::make("保存到相册", ui::AlertAction::Style::Default, [weak](ui::AlertAction&) {
    if (auto d = weak.lock()) d->actionSheetClickedButtonAtIndex(0);
  }));
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertAction::Style::Cancel, [weak](ui::AlertAction&) {
    if (auto d = weak.lock()) d->actionSheetClickedButtonAtIndex(1);
  }));
  host->presentViewController(sheet, true);
}

std::string albumFolder() { return fnd::Sandbox::documents() + "/Album"; }

bool saveToAlbum(const gfx::Image& image) {
  if (image.isNull()) return false;
  const auto png = image.pngData();
  if (png.empty() || !fnd::fs::createDirectories(albumFolder())) return false;
  static std::atomic<uint64_t> counter{0};
  // Names are made here, never from the picture's address.
  std::string path;
  // The counter starts at 0 in each run, so names left by earlier runs are skipped: with IMG_1 and
  // IMG_2 on disk the first save becomes IMG_3. Being atomic, it gives two simultaneous saves
  // different numbers.
  do {
    path = albumFolder() + "/IMG_" + std::to_string(++counter) + ".png";
  } while (fnd::fs::exists(path));
  return fnd::fs::writeAtomically(path, fnd::Bytes(png.begin(), png.end()));
}

}  // namespace UIWebView_ImageScale

}  // namespace yrk
