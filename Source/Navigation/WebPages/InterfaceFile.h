#pragma once
// InterfaceFile: the WeChat share interface of a share panel. It holds the scene (0 a chat, 1
// the moments timeline; 0 at creation, kept between sends, changed only by changeScene), builds
// the messages (a media message with title, description, thumbnail and a media object: an
// image or a web page), shrinks thumbnails whose PNG form is over 50 KB, checks that WeChat can
// take the request ("请首先安装微信客户端" when it cannot, nothing sent), tells its delegate
// willSend and hands the request to the WeChat kit (sdk::WXApi).
//
// The kit's answer is posted as "sendResp" with {"BaseResp": error code, "sender": the sending
// interface's number}; every live interface hears it, and only the interface that sent the
// request passes the error code on (finishSendContent), so only the panel that shared shows
// the outcome. An answer naming no sender reaches every interface.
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
  // The number the interface's requests carry in their answers.
  uint64_t senderNumber() const { return number_; }

  // The thumbnail rule: a PNG form over 50 KB (rounded down) redraws the image at 60 / K of
  // its size (K its PNG size in KB); anything else is used as it is.
  static gfx::Image thumbnailFor(const gfx::Image& image);
  static std::shared_ptr<WXMediaMessage> setWXMediaMessage(const gfx::Image& thumbImage, const std::string& introduction,
                                                           const std::shared_ptr<fnd::Object>& mediaObject,
                                                           const std::string& title);
  static std::shared_ptr<WXImageObject> setWXImageObject(fnd::Bytes imageData);
  static std::shared_ptr<WXWebpageObject> setWXWebpageObject(const std::string& url);
  static gfx::Image imageWithImageSimple(const gfx::Image& image, gfx::Size size);

 private:
  InterfaceFile();
  int32_t scene_ = 0;
  int32_t lastError_ = 0;
  uint64_t number_;
  InterfaceFileDelegate* delegate_ = nullptr;
};

}  // namespace yrk
