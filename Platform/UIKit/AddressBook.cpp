/*
 * Answers whether contacts may be read, asks for consent through an alert, and loads people from a
 * JSON file. A status or contacts file forced by a ScopedAddressBookAccess takes precedence over
 * what is on disk; otherwise the status comes from a small decision file that the prompt's
 * delegate writes. Forced values sit in one shared state behind a mutex that is not recursive, so
 * code holding it must not call authorizationStatus or contactsFile.
 */
#include "UIKit/AddressBook.h"

#include <memory>
#include <mutex>

#include "Foundation/Bundle.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/Sandbox.h"
#include "UIKit/AlertView.h"

namespace ui {

namespace AddressBook_detail {

struct State {
  std::mutex mutex;
  std::optional<AddressBookAuthorization> forced;  // tests
  std::optional<std::string> file;                 // tests
};

State& state() {
  // Allocated once and never deleted, so it stays usable while other static objects are being
  // destroyed at exit.
  static auto* s = new State();
  return *s;
}

std::string decisionFile() { return fnd::fs::joinPath(fnd::Sandbox::library(), "AddressBookAccess"); }

class PromptDelegate : public fnd::Object, public AlertViewDelegate {
 public:
  explicit PromptDelegate(std::function<void(bool)> done) : done_(std::move(done)) {}
  void clickedButtonAtIndex(AlertView&, int64_t index) override {
    // Index 0 is the refusing button, which the alert lists first as its cancel button; index 1 is
    // the single other button.
    const bool granted = index == 1;
    {
      // Under a test's scoped status the answer stays in memory.
      std::lock_guard lock(state().mutex);
      if (state().forced) {
        // Replacing the forced status lets later authorizationStatus calls in the same scope see
        // the answer; the scope's destructor then discards it.
        state().forced = granted ? AddressBookAuthorization::Authorized : AddressBookAuthorization::Denied;
        if (done_) done_(granted);
        return;
      }
    }
    fnd::fs::writeAtomically(decisionFile(), std::string_view(granted ? "granted" : "denied"));
    if (done_) done_(granted);
  }

 private:
  std::function<void(bool)> done_;
};

// Keeps the non-empty strings in order and drops everything else: ["", 5, "138"] gives ["138"].
std::vector<std::string> texts(const fnd::Value& list) {
  std::vector<std::string> out;
  for (const auto& v : list.items())
    if (v.isString() && !v.str().empty()) out.push_back(v.str());
  return out;
}

}  // namespace AddressBook_detail

namespace AB = AddressBook_detail;

AddressBookAuthorization AddressBook::authorizationStatus() {
  {
    std::lock_guard lock(AB::state().mutex);
    if (AB::state().forced) return *AB::state().forced;
  }
  auto decision = fnd::fs::readText(AB::decisionFile());
  if (!decision) return AddressBookAuthorization::NotDetermined;
  // Only the exact text "granted" gives access; any other content of the file counts as a refusal.
  return *decision == "granted" ? AddressBookAuthorization::Authorized : AddressBookAuthorization::Denied;
}

void AddressBook::requestAccess(std::function<void(bool granted)> done) {
  const AddressBookAuthorization status = authorizationStatus();
  if (status != AddressBookAuthorization::NotDetermined) {
    const bool granted = status == AddressBookAuthorization::Authorized;
    // Queued even though the answer is already known, so the caller hears it the same way as after
    // a prompt.
    fnd::DispatchQueue::mainQueue().async([done, granted] {
      if (done) done(granted);
    });
    return;
  }
  auto delegate = std::make_shared<AB::PromptDelegate>([done](bool granted) {
    fnd::DispatchQueue::mainQueue().async([done, granted] {
      if (done) done(granted);
    });
  });
  auto alert = std::make_shared<AlertView>(kPromptTitle, "邀请好友时需要读取联系人的电话号码", delegate.get(), "不允许",
                                           std::vector<std::string>{"好"});
  // The alert holds its delegate as a raw pointer, so attaching the delegate to the alert is what
  // keeps it alive until a button is pressed. The alert in turn keeps itself alive while it is on
  // screen.
  alert->setAssociatedValue("AddressBookPrompt", fnd::Value(std::static_pointer_cast<fnd::Object>(delegate)));
  alert->show();
}

std::string AddressBook::contactsFile() {
  {
    std::lock_guard lock(AB::state().mutex);
    if (AB::state().file) return *AB::state().file;
  }
  const std::string own = fnd::fs::joinPath(fnd::Sandbox::library(), "Contacts.json");
  if (fnd::fs::isFile(own)) return own;
  return fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "DemoContacts.json");
}

std::vector<AddressBookPerson> AddressBook::readContacts(const std::string& path) {
  std::vector<AddressBookPerson> out;
  auto text = fnd::fs::readText(path);
  if (!text) return out;
  const fnd::Value list = fnd::json::parse(*text);
  for (const auto& entry : list.items()) {
    // Entries that are not objects are skipped, while an object with missing members still becomes
    // a person: [5, {"firstName": "A"}] gives one person without phones.
    if (!entry.isDictionary()) continue;
    AddressBookPerson p;
    p.recordID = static_cast<int32_t>(entry.intFor("recordID"));
    p.firstName = entry.stringFor("firstName");
    p.lastName = entry.stringFor("lastName");
    p.compositeName = entry.stringFor("compositeName");
    p.phones = AB::texts(entry["phones"]);
    p.emails = AB::texts(entry["emails"]);
    out.push_back(std::move(p));
  }
  return out;
}

std::vector<AddressBookPerson> AddressBook::people() {
  if (authorizationStatus() != AddressBookAuthorization::Authorized) return {};
  return readContacts(contactsFile());
}

ScopedAddressBookAccess::ScopedAddressBookAccess(AddressBookAuthorization status, std::optional<std::string> contactsFile) {
  std::lock_guard lock(AB::state().mutex);
  // The previous values are saved so that scopes can nest; nested scopes must end in reverse order
  // for the outer one to come back. Without a contactsFile argument, an outer scope's file stays
  // in force.
  savedStatus_ = AB::state().forced;
  savedFile_ = AB::state().file;
  AB::state().forced = status;
  if (contactsFile) AB::state().file = std::move(contactsFile);
}

ScopedAddressBookAccess::~ScopedAddressBookAccess() {
  std::lock_guard lock(AB::state().mutex);
  AB::state().forced = savedStatus_;
  AB::state().file = savedFile_;
}

}  // namespace ui
