#pragma once
// ui::AddressBook: the phone's address book as the application sees it (stand-in). Its people
// come from a contacts file: "Contacts.json" in the sandbox's Library folder when there is one,
// else the bundle's "DemoContacts.json"; a JSON array of {"recordID", "firstName", "lastName",
// "compositeName", "phones": [...], "emails": [...]} (missing members read as none). A file that
// cannot be read gives an empty book.
//
// Access needs the person's consent, as on the phone: the status starts NotDetermined; asking
// (requestAccess) shows the platform's prompt "“云澄”想访问您的通讯录" with "不允许" and "好" and
// remembers the answer for later runs (a small file in the Library folder); the completion hears
// it on the main queue. people() is empty unless access is Authorized. Tests set the status with
// ScopedAddressBookAccess (no prompt, nothing remembered).
//
// Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

struct AddressBookPerson {
  int32_t recordID = 0;
  std::string firstName;
  std::string lastName;
  std::string compositeName;
  std::vector<std::string> phones;
  std::vector<std::string> emails;
};

enum class AddressBookAuthorization : int64_t { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class AddressBook {
 public:
  static constexpr const char* kPromptTitle = "“云澄”想访问您的通讯录";

  static AddressBookAuthorization authorizationStatus();
  // Shows the prompt when the status is NotDetermined; else answers the stored decision.
  static void requestAccess(std::function<void(bool granted)> done);
  // The people of the contacts file, in its order (empty without access).
  static std::vector<AddressBookPerson> people();
  // Where the book is read from (see above).
  static std::string contactsFile();

  // The people of a contacts file (no access check).
  static std::vector<AddressBookPerson> readContacts(const std::string& path);
};

// Sets the access status for its lifetime (tests); the earlier state comes back afterwards.
class ScopedAddressBookAccess {
 public:
  explicit ScopedAddressBookAccess(AddressBookAuthorization status, std::optional<std::string> contactsFile = std::nullopt);
  ~ScopedAddressBookAccess();
  ScopedAddressBookAccess(const ScopedAddressBookAccess&) = delete;
  ScopedAddressBookAccess& operator=(const ScopedAddressBookAccess&) = delete;

 private:
  std::optional<AddressBookAuthorization> savedStatus_;
  std::optional<std::string> savedFile_;
};

}  // namespace ui
