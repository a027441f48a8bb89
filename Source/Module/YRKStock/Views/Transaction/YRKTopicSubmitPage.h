#pragma once
// YRKTopicSubmitPage: what the page that writes a new stock-bar topic offers its opener, so that
// a block that cannot name the page's class (it is made by class name, as a page jump makes it)
// can still hand it the security, itself as the delegate and a success callback before pushing
// it. CommentSuccessDelegate hears the posted text once the topic is accepted; its answer is
// optional (the default does nothing).

#include <functional>
#include <memory>
#include <string>

namespace yrk {

class CommentSuccessDelegate {
 public:
  virtual ~CommentSuccessDelegate() = default;
  virtual void commentSuccessWithString(const std::string& text) { (void)text; }
};

class YRKTopicSubmitPage {
 public:
  virtual ~YRKTopicSubmitPage() = default;
  virtual void setCode(std::string code) = 0;
  virtual void setDelegate(std::weak_ptr<CommentSuccessDelegate> delegate) = 0;
  virtual void bindCommentSuccessCallback(std::function<void(const std::string&)> callback) = 0;
};

}  // namespace yrk
