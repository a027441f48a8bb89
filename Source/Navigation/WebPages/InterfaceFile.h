#pragma once
// InterfaceFile: the WeChat share interface of a share panel. It holds the scene (0 a chat, 1
// the moments timeline; 0 at creation, kept between sends, changed only by changeScene), builds
// the messages (a media message with title, description, thumbnail and a media object: an
// image, a web page, an application extension, an emoticon, music or a video), shrinks
// thumbnails whose PNG form is over 50 KB, checks that WeChat can take the request
// ("请首先安装微信客户端" when it cannot, nothing sent), tells its delegate willSend and hands
// the request to the WeChat kit (sdk::WXApi). Links of music, videos and application
// extensions go as the kit's link share (music and video by their main address); an emoticon
// goes as a picture.
//
// The kit's answer is posted as "sendResp" with {"BaseResp": error code}; every live interface
// hears it and passes the error code on to its own delegate (finishSendContent).
//
// The class also captures the screen for pages that share what they show: imageViewFromScreen
// renders the first window's layer into an opaque bitmap of the screen's size at the screen's
// scale; imageViewFromScreenSinceIOS7 draws the window's view hierarchy (laid out afresh) into
// the screen's bounds, keeping transparency. Both answer the null image without a window.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Image.h"

namespace yrk {

inline constexpr char kSendRespNotification[] = "sendResp";

// The media objects a message carries.
class WXImageObject : public fnd::Object {
  FND_CLASS(WXImageObject)
 public:
  fnd::Bytes imageData;
};

class WXWebpageObject : public fnd::Object {
  FND_CLASS(WXWebpageObject)
 public:
  std::string webpageUrl;
};

class WXAppExtendObject : public fnd::Object {
  FND_CLASS(WXAppExtendObject)
 public:
  std::string url;
  std::string extInfo;
  fnd::Bytes fileData;
};

class WXEmoticonObject : public fnd::Object {
  FND_CLASS(WXEmoticonObject)
 public:
  fnd::Bytes emoticonData;
};

class WXMusicObject : public fnd::Object {
  FND_CLASS(WXMusicObject)
 public:
  std::string musicUrl;
  std::string musicLowBandUrl;
  std::string musicDataUrl;
  std::string musicLowBandDataUrl;
};

class WXVideoObject : public fnd::Object {
  FND_CLASS(WXVideoObject)
 public:
  std::string videoUrl;
  std::string videoLowBandUrl;
};

class WXMediaMessage : public fnd::Object {
  FND_CLASS(WXMediaMessage)
 public:
  std::string title;
  std::string description;
  gfx::Image thumbImage;
  std::shared_ptr<fnd::Object> mediaObject;
};

class InterfaceFileDelegate {
 public:
  virtual ~InterfaceFileDelegate() = default;
  virtual void willSend() {}
  virtual void finishSendContent(int32_t errorCode) {}
};

class InterfaceFile : public fnd::Object {
  FND_CLASS(InterfaceFile)

 public:
  // Observes "sendResp" (hence a factory: the observation needs the shared pointer).
  static std::shared_ptr<InterfaceFile> create();
  ~InterfaceFile() override;

  int32_t scene() const { return scene_; }
  void changeScene(int32_t scene) { scene_ = scene; }
  void setDelegate(InterfaceFileDelegate* delegate) { delegate_ = delegate; }
  InterfaceFileDelegate* delegate() const { return delegate_; }

  // Sends `message` in the current scene; false when WeChat cannot take it (the toast shown).
  bool sendContent(const std::string& text, bool bText, const std::shared_ptr<WXMediaMessage>& message);
  bool sendContentApp(const std::string& text, bool bText, const std::shared_ptr<WXMediaMessage>& message) {
    return sendContent(text, bText, message);
  }
  void getBaseResp(const fnd::Value& userInfo);
  void finishSendContent();

  // The thumbnail rule: a PNG form over 50 KB (rounded down) redraws the image at 60 / K of
  // its size (K its PNG size in KB); anything else is used as it is.
  static gfx::Image thumbnailFor(const gfx::Image& image);
  static std::shared_ptr<WXMediaMessage> setWXMediaMessage(const gfx::Image& thumbImage, const std::string& introduction,
                                                           const std::shared_ptr<fnd::Object>& mediaObject,
                                                           const std::string& title);
  static std::shared_ptr<WXImageObject> setWXImageObject(fnd::Bytes imageData);
  static std::shared_ptr<WXWebpageObject> setWXWebpageObject(const std::string& url);
  static std::shared_ptr<WXAppExtendObject> setWXAppExtendObject(const std::string& url, const std::string& extInfo,
                                                                  fnd::Bytes fileData);
  static std::shared_ptr<WXEmoticonObject> setWXEmoticonObject(fnd::Bytes emoticonData);
  static std::shared_ptr<WXMusicObject> setWXMusicObject(const std::string& musicUrl, const std::string& musicLowBandUrl,
                                                         const std::string& musicDataUrl,
                                                         const std::string& musicLowBandDataUrl);
  static std::shared_ptr<WXVideoObject> setWXVideoObject(const std::string& videoUrl, const std::string& videoLowBandUrl);
  static gfx::Image imageWithImageSimple(const gfx::Image& image, gfx::Size size);
  static gfx::Image imageViewFromScreen();
  static gfx::Image imageViewFromScreenSinceIOS7();

 private:
  InterfaceFile();
  int32_t scene_ = 0;
  int32_t lastError_ = 0;
  InterfaceFileDelegate* delegate_ = nullptr;
};

}  // namespace yrk
