#include "InterfaceFile.h"

#include <atomic>
#include <cmath>

#include "Foundation/NotificationCenter.h"
#include "SDK/WXApi.h"
#include "UIKit/Toast.h"

namespace yrk {

namespace InterfaceFile_detail {

std::atomic<uint64_t>& nextNumber() {
  static std::atomic<uint64_t> n{1};
  return n;
}

}  // namespace InterfaceFile_detail

InterfaceFile::InterfaceFile() : number_(InterfaceFile_detail::nextNumber()++) {}

std::shared_ptr<InterfaceFile> InterfaceFile::create() {
  std::shared_ptr<InterfaceFile> file(new InterfaceFile());
  std::weak_ptr<InterfaceFile> weak = file;
  fnd::NotificationCenter::defaultCenter().addObserver(file, kSendRespNotification, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto self = weak.lock()) self->getBaseResp(n.userInfo);
                                                       });
  return file;
}

InterfaceFile::~InterfaceFile() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  delegate_ = nullptr;
}

bool InterfaceFile::sendContent(const std::string& text, bool bText, const std::shared_ptr<WXMediaMessage>& message) {
  if (sdk::WXApi::registeredAppId().empty() || sdk::WXApi::applicationServer().empty() || (!message && !bText)) {
    ui::ToastCenter::shared().show("请首先安装微信客户端");
    return false;
  }
  if (delegate_) delegate_->willSend();
  const uint64_t sender = number_;
  auto answered = [sender](int code) {
    fnd::NotificationCenter::defaultCenter().post(
        kSendRespNotification, nullptr,
        fnd::Value::dictionary({{"BaseResp", static_cast<int64_t>(code)}, {"sender", static_cast<int64_t>(sender)}}));
  };
  if (bText || !message) return sdk::WXApi::sendShareReq(scene_, text, "", "", answered);
  if (auto image = std::dynamic_pointer_cast<WXImageObject>(message->mediaObject))
    return sdk::WXApi::sendImageShareReq(scene_, message->title,
                                         std::string(image->imageData.begin(), image->imageData.end()), answered);
  std::string url;
  if (auto page = std::dynamic_pointer_cast<WXWebpageObject>(message->mediaObject)) url = page->webpageUrl;
  return sdk::WXApi::sendShareReq(scene_, message->title, message->description, url, answered);
}

void InterfaceFile::getBaseResp(const fnd::Value& userInfo) {
  if (!userInfo.isDictionary()) return;
  const fnd::Value sender = userInfo["sender"];
  if (sender && !sender.isNull() && static_cast<uint64_t>(sender.intValue()) != number_) return;
  // The kit's answer carries the error code; an outside return may carry the response record.
  const fnd::Value resp = userInfo["BaseResp"];
  if (resp.isNumber()) lastError_ = static_cast<int32_t>(resp.intValue());
  else if (resp.isDictionary() && resp["errCode"].isNumber()) lastError_ = static_cast<int32_t>(resp["errCode"].intValue());
  else return;
  finishSendContent();
}

void InterfaceFile::finishSendContent() {
  if (delegate_) delegate_->finishSendContent(lastError_);
}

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
  message->mediaObject = mediaObject;
  return message;
}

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

gfx::Image InterfaceFile::imageWithImageSimple(const gfx::Image& image, gfx::Size size) {
  return image.scaledTo(size, 1);
}

}  // namespace yrk
