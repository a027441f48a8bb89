// libFuzzer target: a contacts file from outside read into the address book's people. Besides
// memory safety: no person carries an empty phone number or mail address, and a file that is
// not a JSON array gives no people.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "Foundation/Json.h"
#include "UIKit/AddressBook.h"

namespace AddressBook_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

// One file in a folder of this run, rewritten for every input.
const std::string& contactsPath() {
  static const std::string path = [] {
    char folder[] = "/tmp/quillon-contacts-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    return std::string(folder) + "/Contacts.json";
  }();
  return path;
}

}  // namespace AddressBook_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace AddressBook_fuzz;
  {
    std::ofstream out(contactsPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const auto people = ui::AddressBook::readContacts(contactsPath());
  for (const auto& person : people) {
    for (const auto& phone : person.phones) check(!phone.empty());
    for (const auto& mail : person.emails) check(!mail.empty());
  }
  if (!people.empty()) {
    const fnd::Value document = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    check(document.isArray() && document.items().size() >= people.size());
  }
  return 0;
}
