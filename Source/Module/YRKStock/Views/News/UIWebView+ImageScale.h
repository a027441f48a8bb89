#pragma once
// UIWebView_ImageScale: a tapped picture of a news page grows from its place into a black
// full-screen viewer on the application window, zooms up to twice its size, offers "保存到相册"
// on a long press, and shrinks back into the page on a tap.
//
//   startProtocol                 keeps the picture-keeping interception (CMURLProtocol) on for
//                                 the view's life (once per view)
//   createJavaScript              the page script: every img gets a click handler that goes to
//                                 "imgFunction:imgUrl=<src>&imgTop=<t>&imgLeft=<l>&imgWidth=<w>
//                                 imgHeight=<h>" (top and left summed along the offset parents;
//                                 no "&" before imgHeight)
//   scaleImageWebViewDidFinishLoad runs that script in the loaded page
//   scaleImageWebViewShouldStartLoadWithRequest / packImgInfoWithRequest
//                                 reads a picture tap ("imgfunction:" in any case) and opens the
//                                 viewer; true when the request was one (it is not to load)
//   showScaleImgWithUrl           opens the viewer for a picture at its screen rectangle
//
// Reading a tap: the address is split at "&"; in every piece each key's value is read ("imgUrl="
// the rest of the piece, the four numbers their leading number). An engine that runs no page
// scripts (the article's, which draws sanitised HTML) reaches the same address through the link
// the sanitiser puts round each picture, which carries the address and the size; top and left
// then come from the engine's box of the tapped link. Screen rectangle: x = left − horizontal
// scroll offset, y = top + 64 − vertical scroll offset. An empty address or rectangle opens
// nothing.
//
// Viewer: a black scroll view over the window (zoom 1..2) fades in while the picture grows in
// 0.5 s by (screen width − 20) / its width and moves to the centre; the picture comes from the
// kept copy (CMURLProtocol) or is loaded. Once open, two fingers zoom it (the scroll view has no
// pinch of its own); while zoomed smaller than the viewer it stays centred. A tap on the viewer or
// on the picture closes it: zoom back to 1, 0.5 s back to its rectangle, then the viewer goes.
// Saving (long press began): a sheet "保存到相册" / "取消"; saving writes the picture as PNG into
// the album folder (albumFolder(): "Album" in Documents; never elsewhere) and shows "保存成功",
// or "保存失败" when it cannot be written, for 1 s.
//
// Main thread.

#include <memory>
#include <optional>
#include <string>

#include "Foundation/Object.h"
#include "Graphics/Geometry.h"
#include "AsyncImageView.h"
#include "UIKit/ScrollView.h"
#include "UIKit/WebView.h"

namespace yrk {

class imageScaleDelegate : public fnd::Object, public ui::ScrollViewDelegate {
  FND_CLASS(imageScaleDelegate)

 public:
  explicit imageScaleDelegate(std::shared_ptr<AsyncImageView> imageView) : imgView_(std::move(imageView)) {}
  static std::shared_ptr<imageScaleDelegate> initWithImageView(std::shared_ptr<AsyncImageView> imageView) {
    return std::make_shared<imageScaleDelegate>(std::move(imageView));
  }
  std::shared_ptr<AsyncImageView> imgView() const { return imgView_.lock(); }

  ui::ViewPtr viewForZoomingInScrollView(ui::ScrollView&) override { return imgView_.lock(); }
  void scrollViewDidZoom(ui::ScrollView& scrollView) override;
  // The save sheet's buttons: 0 "保存到相册", anything else cancels.
  void actionSheetClickedButtonAtIndex(int64_t index);
  void imageDidFinishSaving(bool failed);

 private:
  std::weak_ptr<AsyncImageView> imgView_;
};

namespace UIWebView_ImageScale {

struct ImageTap {
  std::string url;
  double top = 0, left = 0, width = 0, height = 0;
  bool hasTop = false, hasLeft = false;
};

void startProtocol(ui::WebView& view);
bool hasProtocol(const ui::WebView& view);
std::string createJavaScript();
void scaleImageWebViewDidFinishLoad(ui::WebView& view);
bool scaleImageWebViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request);
bool packImgInfoWithRequest(ui::WebView& view, const ui::URLRequest& request);
// The pieces of a tap address; none when it is no picture tap.
std::optional<ImageTap> readImageTap(const std::string& address);
void showScaleImgWithUrl(ui::WebView& view, const std::string& url, const gfx::Rect& frame);

// The viewer while it is open (null otherwise), its picture and its closing (a tap).
std::shared_ptr<ui::ScrollView> openViewer(const ui::WebView& view);
std::shared_ptr<AsyncImageView> imgView(const ui::WebView& view);
std::shared_ptr<imageScaleDelegate> scaleDelegate(const ui::WebView& view);
void closeViewer(ui::WebView& view);
// Takes the viewer away at once (its page goes).
void dismissViewer(ui::WebView& view);
// The long press: the save sheet.
void offerSaving(ui::WebView& view);

std::string albumFolder();
// Writes `image` into the album folder; false when it cannot.
bool saveToAlbum(const gfx::Image& image);

}  // namespace UIWebView_ImageScale

}  // namespace yrk
