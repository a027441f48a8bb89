#pragma once
// ui::MessageComposeViewController: the platform's text-message sheet (stand-in): a page with the
// recipients, the body and "发送"; the caller titles its navigation item and the item's right
// button (the cancel button), makes itself the delegate and presents it. Sending puts the message
// into the composer's record (sentMessages(), and "SentMessages.json" in the sandbox's Library
// folder, so that a person running the program sees what would have gone out) and reports Sent;
// cancelling reports Cancelled; the delegate then dismisses the sheet. Nothing leaves the machine.
//
// canSendText answers whether the device sends text (true unless a test says otherwise with
// ScopedTextMessaging); with ScopedTextMessaging a test may also make the next send fail.
//
// Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ViewController.h"

namespace ui {

class MessageComposeViewController;

enum class MessageComposeResult : int64_t { Cancelled = 0, Sent = 1, Failed = 2 };

class MessageComposeViewControllerDelegate {
 public:
  virtual ~MessageComposeViewControllerDelegate() = default;
  virtual void messageComposeViewControllerDidFinishWithResult(MessageComposeViewController& controller,
                                                               MessageComposeResult result) = 0;
};

struct ComposedMessage {
  std::vector<std::string> recipients;
  std::string body;
};

class MessageComposeViewController : public ViewController {
  FND_CLASS(MessageComposeViewController)

 public:
  MessageComposeViewController();

  static bool canSendText();
  // Every message sent through a composer in this run, in order.
  static std::vector<ComposedMessage> sentMessages();

  const std::vector<std::string>& recipients() const { return recipients_; }
  void setRecipients(std::vector<std::string> recipients) { recipients_ = std::move(recipients); }
  const std::string& body() const { return body_; }
  void setBody(std::string body) { body_ = std::move(body); }
  MessageComposeViewControllerDelegate* messageComposeDelegate() const { return delegate_; }
  void setMessageComposeDelegate(MessageComposeViewControllerDelegate* d) { delegate_ = d; }  // not owned

  void viewDidLoad() override;
  // As the person's taps.
  void send();
  void cancel();

 private:
  void finish(MessageComposeResult result);

  std::vector<std::string> recipients_;
  std::string body_;
  MessageComposeViewControllerDelegate* delegate_ = nullptr;
  bool finished_ = false;
};

class ScopedTextMessaging {
 public:
  explicit ScopedTextMessaging(bool canSend, bool nextSendFails = false);
  ~ScopedTextMessaging();
  ScopedTextMessaging(const ScopedTextMessaging&) = delete;
  ScopedTextMessaging& operator=(const ScopedTextMessaging&) = delete;

 private:
  bool savedCanSend_;
  bool savedFail_;
};

}  // namespace ui
