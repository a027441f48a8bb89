/*
 * Builds a text-message page and keeps a process-wide record of what was sent. send and cancel
 * both end in finish, which reports to the delegate at most once. The answer to canSendText, the
 * fail flag and the sent list share one mutex-guarded state, which ScopedTextMessaging overrides
 * for its own lifetime.
 */
#include "UIKit/MessageComposeViewController.h"

#include <mutex>

#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/Sandbox.h"
#include "UIKit/BarButtonItem.h"

namespace ui {

namespace MessageCompose_detail {

struct State {
  std::mutex mutex;
  bool canSend = true;
  bool failNext = false;
  std::vector<ComposedMessage> sent;
};

// The state is allocated on first use and never freed, so it stays usable while other statics are
// destroyed at exit.
State& state() {
  static auto* s = new State();
  return *s;
}

// Rewrites the whole file for each message. If the file can't be read or does not parse to an
// array, the list starts again from empty.
void record(const ComposedMessage& message) {
  const std::string path = fnd::fs::joinPath(fnd::Sandbox::library(), "SentMessages.json");
  fnd::Value list = fnd::Value::array();
  if (auto text = fnd::fs::readText(path)) {
    const fnd::Value old = fnd::json::parse(*text);
    if (old.isArray()) list = old;
  }
  fnd::Value recipients = fnd::Value::array();
  for (const auto& r : message.recipients) recipients.append(r);
  list.append(fnd::Value::dictionary({{"recipients", recipients}, {"body", message.body}}));
  fnd::fs::writeAtomically(path, fnd::json::write(list, true));
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

}  // namespace MessageCompose_detail

namespace MC = MessageCompose_detail;

MessageComposeViewController::MessageComposeViewController() = default;

bool MessageComposeViewController::canSendText() {
  std::lock_guard lock(MC::state().mutex);
  return MC::state().canSend;
}

std::vector<ComposedMessage> MessageComposeViewController::sentMessages() {
  std::lock_guard lock(MC::state().mutex);
  return MC::state().sent;
}

void MessageComposeViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  view()->setBackgroundColor(gfx::Color::white());
  const double w = view()->bounds().width();
  auto to = std::make_shared<Label>(gfx::Rect{15, 10, w - 30, 30});
  to->setText("收件人：" + MC::joined(recipients_));
  to->setFont(gfx::Font::systemFont(15));
  view()->addSubview(to);
  auto line = std::make_shared<View>(gfx::Rect{15, 44, w - 30, 1});
  line->setBackgroundColor(gfx::Color::fromRGB(220, 220, 225));
  view()->addSubview(line);
  auto body = std::make_shared<Label>(gfx::Rect{15, 56, w - 30, 120});
  body->setText(body_);
  body->setNumberOfLines(0);
  body->setFont(gfx::Font::systemFont(15));
  // Sizing comes after the text, font and line count are set, because the fitted size depends on
  // all three.
  body->sizeToFit();
  view()->addSubview(body);
  auto sendButton = std::make_shared<Button>(gfx::Rect{w - 80, 190, 64, 32});
  sendButton->setTitle("发送");
  sendButton->setTitleColor(gfx::Color::white());
  sendButton->setBackgroundColor(gfx::Color::fromRGB(52, 199, 89));
  sendButton->layer()->setCornerRadius(6);
  sendButton->setIdentifier("MessageComposeSend");
  sendButton->addTarget([this](Control&, const Event*) { send(); }, ControlEvents::TouchUpInside);
  view()->addSubview(sendButton);
  // The right item the caller titled (the cancel button) cancels.
  auto& item = navigationItem();
  // When the caller set no right item, one is made here, so the setAction below has an item to act
  // on.
  if (!item.rightBarButtonItem()) item.setRightBarButtonItem(std::make_shared<BarButtonItem>("取消", BarButtonItem::Style::Plain, nullptr));
  item.rightBarButtonItem()->setAction([this](BarButtonItem&) { cancel(); });
}

void MessageComposeViewController::send() {
  bool fail = false;
  {
    // failNext is read and cleared under one lock, so a request to fail affects a single send. The
    // lock ends with this block because std::mutex is not recursive: a delegate that calls
    // sentMessages() from its callback would otherwise deadlock.
    std::lock_guard lock(MC::state().mutex);
    fail = MC::state().failNext;
    MC::state().failNext = false;
    if (!fail) MC::state().sent.push_back({recipients_, body_});
  }
  if (!fail) MC::record({recipients_, body_});
  finish(fail ? MessageComposeResult::Failed : MessageComposeResult::Sent);
}

void MessageComposeViewController::cancel() { finish(MessageComposeResult::Cancelled); }

void MessageComposeViewController::finish(MessageComposeResult result) {
  if (finished_) return;
  // Set before the callback, so that a send or cancel made from inside it reports no second
  // result.
  finished_ = true;
  if (delegate_) delegate_->messageComposeViewControllerDidFinishWithResult(*this, result);
}

ScopedTextMessaging::ScopedTextMessaging(bool canSend, bool nextSendFails) {
  std::lock_guard lock(MC::state().mutex);
  savedCanSend_ = MC::state().canSend;
  savedFail_ = MC::state().failNext;
  MC::state().canSend = canSend;
  MC::state().failNext = nextSendFails;
}

// Restores the saved flag whether or not a send used it up: with false saved and nextSendFails
// true, failNext ends as false either way. Nested scopes unwind to the values of the scope around
// them.
ScopedTextMessaging::~ScopedTextMessaging() {
  std::lock_guard lock(MC::state().mutex);
  MC::state().canSend = savedCanSend_;
  MC::state().failNext = savedFail_;
}

}  // namespace ui
