/*
 * Sends share requests to WeChat through sdk::WXApi and brings the answers back by notification. A
 * caller wraps its content with the static builders and setWXMediaMessage, and sendContent picks
 * the kit call from the type of the media object. The answer is posted as kSendRespNotification
 * instead of going straight to the sender; getBaseResp stores the code and finishSendContent hands
 * it to the delegate. Because every live object observes that name, a delegate can also hear the
 * result of a request sent through another object. The static capture methods are separate from
 * this path and draw the first window into an image.
 */
#include "InterfaceFile.h"

#include <cmath>

#include "Foundation/NotificationCenter.h"
#include "Graphics/Context.h"
#include "SDK/WXApi.h"
#include "UIKit/Application.h"
#include "UIKit/DisplayCycle.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"

namespace yrk {

namespace InterfaceFile_detail {

// Copies byte for byte, zero bytes included; the string serves as a container for picture data and
// need not be readable text.
std::string bytesText(const fnd::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The link a link-shaped media object carries (empty for the others).
std::string linkOf(const std::shared_ptr<fnd::Object>& object) {
  // The types are tried in turn. A null object fails every cast and ends at the empty link, as
  // image and emoticon objects do.
  if (auto page = std::dynamic_pointer_cast<WXWebpageObject>(object)) return page->webpageUrl;
  if (auto music = std::dynamic_pointer_cast<WXMusicObject>(object)) return music->musicUrl;
  if (auto video = std::dynamic_pointer_cast<WXVideoObject>(object)) return video->videoUrl;
  if (auto app = std::dynamic_pointer_cast<WXAppExtendObject>(object)) return app->url;
  return {};
}

// The pointer owns nothing and the list it came from is gone on return, so use it at once and do
// not store it.
ui::Window* firstWindow() {
  const auto windows = ui::Application::sharedApplication().windows();
  return windows.empty() ? nullptr : windows.front().get();
}

}  // namespace InterfaceFile_detail

namespace IFD = InterfaceFile_detail;

InterfaceFile::InterfaceFile() = default;

std::shared_ptr<InterfaceFile> InterfaceFile::create() {
  // The constructor is private, which rules out std::make_shared here.
  std::shared_ptr<InterfaceFile> file(new InterfaceFile());
  // The observer holds a weak pointer. A strong one would let the stored callback keep the object
  // alive, and the destructor that removes the observer would not run.
  std::weak_ptr<InterfaceFile> weak = file;
  fnd::NotificationCenter::defaultCenter().addObserver(file, kSendRespNotification, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto self = weak.lock()) self->getBaseResp(n.userInfo);
                                                       });
  return file;
}

InterfaceFile::~InterfaceFile() {
  // Uses the raw `this`, because no shared pointer to the object can be obtained any more during
  // destruction.
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  delegate_ = nullptr;
}

bool InterfaceFile::sendContent(const std::string& text, bool bText, const std::shared_ptr<WXMediaMessage>& message) {
  // Refused when the app id or the server is empty, or when there is neither a message nor bText.
  // This comes before willSend, so a refused request reaches the delegate with neither a start nor
  // a finish.
  if (sdk::WXApi::registeredAppId().empty() || sdk::WXApi::applicationServer().empty() || (!message && !bText)) {
    ui::ToastCenter::shared().show("请首先安装微信客户端");
    return false;
  }
  if (delegate_) delegate_->willSend();
  // Captures nothing, so an answer may arrive after this object is gone; the code travels in the
  // notification alone.
  auto answered = [](int code) {
    fnd::NotificationCenter::defaultCenter().post(kSendRespNotification, nullptr,
                                                  fnd::Value::dictionary({{"BaseResp", static_cast<int64_t>(code)}}));
  };
  // bText wins over a message: with both given, the text is sent in the title's place and the
  // message is ignored.
  if (bText || !message) return sdk::WXApi::sendShareReq(scene_, text, "", "", answered);
  // Pictures go with their title and bytes; the description is not passed on.
  if (auto image = std::dynamic_pointer_cast<WXImageObject>(message->mediaObject))
    return sdk::WXApi::sendImageShareReq(scene_, message->title, IFD::bytesText(image->imageData), answered);
  if (auto emoticon = std::dynamic_pointer_cast<WXEmoticonObject>(message->mediaObject))
    return sdk::WXApi::sendImageShareReq(scene_, message->title, IFD::bytesText(emoticon->emoticonData), answered);
  // Takes everything else, including a message with a null media object, which goes out with an
  // empty link.
  return sdk::WXApi::sendShareReq(scene_, message->title, message->description, IFD::linkOf(message->mediaObject),
                                  answered);
}

// Reads two shapes: {"BaseResp": -2} and {"BaseResp": {"errCode": -2}} both store -2 and report
// it. Anything else returns early, so the delegate is not told an old code again.
void InterfaceFile::getBaseResp(const fnd::Value& userInfo) {
  if (!userInfo.isDictionary()) return;
  // The kit's answer carries the error code; an outside return may carry the response record.
  const fnd::Value resp = userInfo["BaseResp"];
  if (resp.isNumber()) lastError_ = static_cast<int32_t>(resp.intValue());
  else if (resp.isDictionary() && resp["errCode"].isNumber()) lastError_ = static_cast<int32_t>(resp["errCode"].intValue());
  else return;
  finishSendContent();
}

void InterfaceFile::finishSendContent() {
  // Reports the last stored code, which is 0 as long as no answer has been read.
  if (delegate_) delegate_->finishSendContent(lastError_);
}

// The encoded PNG size decides, not the pixel size. At 50.9 KB the floor gives 50 and the image
// stays as it is; at 200 KB the factor is 60 / 200 = 0.3, so 600 x 400 becomes 180 x 120. Both
// sides use one factor, which keeps the proportions. The result is not measured again.
gfx::Image InterfaceFile::thumbnailFor(const gfx::Image& image) {
  if (!image) return image;
  const float kilobytes = static_cast<float>(image.pngData().size()) / 1024.0f;
  if (std::floor(kilobytes) <= 50) return image;
  const double factor = 60.0 / kilobytes;
  return imageWithImageSimple(image, {image.size().width * factor, image.size().height * factor});
}

std::shared_ptr<WXMediaMessage> InterfaceFile::setWXMediaMessage(const gfx::Image& thumbImage,
                                                                 const std::string& introduction,
                                                                 const std::shared_ptr<fnd::Object>& mediaObject,
                                                                 const std::string& title) {
  auto message = std::make_shared<WXMediaMessage>();
  message->thumbImage = thumbnailFor(thumbImage);
  message->description = introduction;
  message->title = title;
  // The media object is shared, not copied, so changes made to it before sending are sent too.
  message->mediaObject = mediaObject;
  return message;
}

// Takes the bytes by value and moves them in; a caller that passes a temporary or std::move avoids
// a copy.
std::shared_ptr<WXImageObject> InterfaceFile::setWXImageObject(fnd::Bytes imageData) {
  auto object = std::make_shared<WXImageObject>();
  object->imageData = std::move(imageData);
  return object;
}

std::shared_ptr<WXWebpageObject> InterfaceFile::setWXWebpageObject(const std::string& url) {
  auto object = std::make_shared<WXWebpageObject>();
  object->webpageUrl = url;
  return object;
}

std::shared_ptr<WXAppExtendObject> InterfaceFile::setWXAppExtendObject(const std::string& url,
                                                                       const std::string& extInfo,
                                                                       fnd::Bytes fileData) {
  auto object = std::make_shared<WXAppExtendObject>();
  object->url = url;
  object->extInfo = extInfo;
  object->fileData = std::move(fileData);
  return object;
}

std::shared_ptr<WXEmoticonObject> InterfaceFile::setWXEmoticonObject(fnd::Bytes emoticonData) {
  auto object = std::make_shared<WXEmoticonObject>();
  object->emoticonData = std::move(emoticonData);
  return object;
}

std::shared_ptr<WXMusicObject> InterfaceFile::setWXMusicObject(const std::string& musicUrl,
                                                               const std::string& musicLowBandUrl,
                                                               const std::string& musicDataUrl,
                                                               const std::string& musicLowBandDataUrl) {
  auto object = std::make_shared<WXMusicObject>();
  object->musicUrl = musicUrl;
  object->musicLowBandUrl = musicLowBandUrl;
  object->musicDataUrl = musicDataUrl;
  object->musicLowBandDataUrl = musicLowBandDataUrl;
  return object;
}

std::shared_ptr<WXVideoObject> InterfaceFile::setWXVideoObject(const std::string& videoUrl,
                                                               const std::string& videoLowBandUrl) {
  auto object = std::make_shared<WXVideoObject>();
  object->videoUrl = videoUrl;
  object->videoLowBandUrl = videoLowBandUrl;
  return object;
}

gfx::Image InterfaceFile::imageWithImageSimple(const gfx::Image& image, gfx::Size size) {
  // Scale 1 makes the size a pixel count, independent of the screen's scale.
  return image.scaledTo(size, 1);
}

gfx::Image InterfaceFile::imageViewFromScreen() {
  ui::Window* window = IFD::firstWindow();
  if (!window) return {};
  const ui::Screen& screen = ui::Screen::main();
  gfx::Context ctx(screen.bounds().size, screen.scale(), true);
  if (!ctx.isValid()) return {};
  ui::RenderOptions options;
  options.rect = gfx::Rect{{0, 0}, screen.bounds().size};
  // Brings the layers up to date before they are drawn; the context was made at screen scale, so
  // 375 x 667 at scale 2 gives 750 x 1334 pixels.
  ui::DisplayCycle::prepare(*window->layer());
  ui::renderLayer(*window->layer(), ctx, options);
  return ctx.takeImage();
}

gfx::Image InterfaceFile::imageViewFromScreenSinceIOS7() {
  ui::Window* window = IFD::firstWindow();
  if (!window) return {};
  ui::RenderOptions options;
  options.rect = gfx::Rect{{0, 0}, ui::Screen::main().bounds().size};
  // Hands over the window itself rather than its layer, and renderToImage supplies the bitmap, so
  // no context is set up here.
  return ui::renderToImage(*window, ui::Screen::main().scale(), options);
}

}  // namespace yrk
