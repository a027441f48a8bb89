/*
 * Stores keychain items either in one small binary file or, once moveItemsTo has succeeded, in a
 * KeychainStore. Each public operation first looks at store_ and otherwise takes the file path.
 * File changes go through modify, which locks, reads, edits the items in memory and writes them
 * back; file reads take a shared lock and parse a fresh copy. Nothing is cached between calls, so
 * the lock must span the whole read and write of a change.
 */
#include "Foundation/Keychain.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>

#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"

namespace fnd {
namespace {

using ItemKey = std::pair<std::string, std::string>;
using Items = std::map<ItemKey, Bytes>;

// Four characters without a terminating zero, so kMagic + 4 is the end of the range wherever it is
// copied or compared.
constexpr char kMagic[4] = {'Q', 'K', 'C', '1'};
constexpr unsigned kFolderMode = 0700;
constexpr unsigned kFileMode = 0600;

// ---- the file format: "QKC1", u32 count, then per item three (u32 length, bytes) fields:
// service, account, content. Integers are little-endian. ----

void putU32(Bytes& out, uint32_t v) {
  // Lowest byte first: 258 is written as 2, 1, 0, 0.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void putField(Bytes& out, const uint8_t* p, size_t n) {
  putU32(out, static_cast<uint32_t>(n));
  out.insert(out.end(), p, p + n);
}

// The map's order makes the output depend only on the items, not on the order they were added. No
// items give 8 bytes (magic and count 0); one item with a 1-byte service, a 1-byte account and 3
// bytes of content gives 8 + 5 + 5 + 7 = 25.
Bytes serialize(const Items& items) {
  Bytes out(kMagic, kMagic + 4);
  putU32(out, static_cast<uint32_t>(items.size()));
  for (const auto& [key, content] : items) {
    putField(out, reinterpret_cast<const uint8_t*>(key.first.data()), key.first.size());
    putField(out, reinterpret_cast<const uint8_t*>(key.second.data()), key.second.size());
    putField(out, content.data(), content.size());
  }
  return out;
}

// Reads the fields in sequence and keeps pos_ at or below the size, so the subtractions of pos_
// from the size cannot wrap around. It refers to the bytes without copying them, so they must
// outlive it.
class Reader {
 public:
  explicit Reader(const Bytes& b) : b_(b) {}
  bool u32(uint32_t& v) {
    if (b_.size() - pos_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return true;
  }
  bool field(Bytes& out) {
    uint32_t n;
    // Compares the length with what remains instead of adding it to pos_, so a huge length in a
    // damaged file is refused before anything is copied.
    if (!u32(n) || b_.size() - pos_ < n) return false;
    out.assign(b_.begin() + static_cast<std::ptrdiff_t>(pos_), b_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return true;
  }
  bool skipMagic() {
    if (b_.size() < 4 || !std::equal(kMagic, kMagic + 4, b_.begin())) return false;
    pos_ = 4;
    return true;
  }
  bool atEnd() const { return pos_ == b_.size(); }

 private:
  const Bytes& b_;
  size_t pos_ = 0;
};

// On false, `items` may already hold the entries read before the damage; readItems clears them.
// The count is not used to reserve memory: one that is too large fails at the first absent field.
// When a key occurs twice, the later content wins.
bool parse(const Bytes& bytes, Items& items) {
  Reader r(bytes);
  uint32_t count;
  if (!r.skipMagic() || !r.u32(count)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Bytes service, account, content;
    if (!r.field(service) || !r.field(account) || !r.field(content)) return false;
    items[{std::string(service.begin(), service.end()), std::string(account.begin(), account.end())}] =
        std::move(content);
  }
  // Bytes left over after the last counted item also make the file damaged.
  return r.atEnd();
}

// An advisory lock on <folder>/.lock for the span of one operation; shared for reads,
// exclusive for changes. Holds nothing when the lock file cannot be opened (reads of a store
// that does not exist yet).
class FileLock {
 public:
  FileLock(const std::string& folder, bool exclusive) {
    fd_ = ::open(fs::joinPath(folder, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
    if (fd_ >= 0) {
      // A signal can interrupt the wait for another holder, so the call is repeated on EINTR. Each
      // FileLock opens the file itself, so two instances within one process exclude each other as
      // well.
      while (::flock(fd_, exclusive ? LOCK_EX : LOCK_SH) != 0 && errno == EINTR) {
      }
    }
  }
  ~FileLock() {
    // Closing the descriptor also releases the lock. A copy would close the same descriptor twice,
    // hence the deleted copy operations.
    if (fd_ >= 0) ::close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

// Reads the store; a missing store is empty. False (IOError) only when the file is there and
// cannot be read.
bool readItems(const std::string& path, Items& items) {
  items.clear();
  if (!fs::exists(path)) return true;
  auto bytes = fs::readFile(path);
  if (!bytes) {
    std::fprintf(stderr, "Keychain: cannot read %s\n", path.c_str());
    return false;
  }
  if (!parse(*bytes, items)) {
    items.clear();
    std::fprintf(stderr, "Keychain: %s is damaged; treating it as empty\n", path.c_str());
  }
  return true;
}

bool prepareFolder(const std::string& folder) {
  std::string error;
  if (!fs::createDirectories(folder, kFolderMode, &error)) {
    std::fprintf(stderr, "Keychain: %s\n", error.c_str());
    return false;
  }
  ::chmod(folder.c_str(), kFolderMode);  // also tightens a folder made by someone else
  return true;
}

// Runs `change` on the items under an exclusive lock and writes them back when it answers
// Success.
template <class F>
int32_t modify(const std::string& folder, F change) {
  // The folder comes first because the lock file lives in it. `change` must not call modify on the
  // same folder: the inner exclusive lock would wait forever for the outer one.
  if (!prepareFolder(folder)) return Keychain::IOError;
  FileLock lock(folder, true);
  const std::string path = fs::joinPath(folder, "keychain.db");
  Items items;
  if (!readItems(path, items)) return Keychain::IOError;
  int32_t status = change(items);
  // A status other than Success leaves the file as it was, which is how removing an unknown item
  // avoids a rewrite.
  if (status != Keychain::Success) return status;
  Bytes out = serialize(items);
  std::string error;
  if (!fs::writeAtomically(path, out.data(), out.size(), kFileMode, &error)) {
    std::fprintf(stderr, "Keychain: %s\n", error.c_str());
    return Keychain::IOError;
  }
  return Keychain::Success;
}

}  // namespace

std::string Keychain::statusDescription(int32_t status) {
  switch (status) {
    case Success: return "no error";
    case ItemNotFound: return "the specified item could not be found in the keychain";
    case NotAvailable: return "no keychain is available";
    case IOError: return "an I/O error occurred";
    case Param: return "one or more parameters passed to a function were not valid";
    default: return "unknown keychain status " + std::to_string(status);
  }
}

Keychain& Keychain::shared() {
  static Keychain* k = new Keychain();  // kept for the whole run
  return *k;
}

Keychain::Keychain() = default;
Keychain::Keychain(std::string folder) : folder_(std::move(folder)) {}

std::string Keychain::folder() const {
  return folder_.empty() ? fs::joinPath(Sandbox::root(), "Keychain") : folder_;
}

std::string Keychain::storePath() const { return fs::joinPath(folder(), "keychain.db"); }

bool Keychain::useSecretServiceWhenAvailable() {
  // The order matters: store() is reached only when the service has answered.
  return keychain_secret::available() && moveItemsTo(keychain_secret::store());
}

bool Keychain::moveItemsTo(KeychainStore& store) {
  const std::string root = Sandbox::root();
  const int32_t status = modify(folder(), [&](Items& items) {
    // Remembers what has been copied, for the way back. If the third of three items is refused,
    // the first two are removed from the store, and the IOError answer keeps modify from writing
    // the file.
    std::vector<ItemKey> copied;
    for (const auto& [key, content] : items) {
      if (store.set(root, key.first, key.second, content) != Success) {
        for (const ItemKey& done : copied) store.remove(root, done.first, done.second);
        return static_cast<int32_t>(IOError);
      }
      copied.push_back(key);
    }
    items.clear();
    return static_cast<int32_t>(Success);
  });
  if (status != Success) {
    std::fprintf(stderr, "Keychain: the items stay in %s\n", storePath().c_str());
    return false;
  }
  // Set only after the emptied file has been written, so until then other calls on this keychain
  // keep using the file.
  store_ = &store;
  return true;
}

int32_t Keychain::setData(const std::string& service, const std::string& account, const Bytes& data) {
  if (refusesWrites_) return NotAvailable;
  // store_ is loaded once, so the test and the call see the same pointer. Items in a store are
  // filed under the sandbox root, even for a keychain made with a folder of its own.
  if (KeychainStore* store = store_) return store->set(Sandbox::root(), service, account, data);
  return modify(folder(), [&](Items& items) {
    items[{service, account}] = data;
    return static_cast<int32_t>(Success);
  });
}

int32_t Keychain::setString(const std::string& service, const std::string& account, std::string_view text) {
  // The length comes from the view, so zero bytes inside the text are kept and no terminator is
  // added.
  return setData(service, account, Bytes(text.begin(), text.end()));
}

std::optional<Bytes> Keychain::data(const std::string& service, const std::string& account,
                                    int32_t* status) const {
  if (KeychainStore* store = store_) return store->get(Sandbox::root(), service, account, status);
  const std::string dir = folder();
  int32_t result = ItemNotFound;
  std::optional<Bytes> out;
  // A read does not create the folder: without one the answer stays ItemNotFound.
  if (fs::isDirectory(dir)) {
    FileLock lock(dir, false);
    Items items;
    if (!readItems(fs::joinPath(dir, "keychain.db"), items)) {
      result = IOError;
    } else if (auto it = items.find({service, account}); it != items.end()) {
      // `items` is this call's own copy, so the content can be moved out of it.
      out = std::move(it->second);
      result = Success;
    }
  }
  if (status) *status = result;
  return out;
}

std::optional<std::string> Keychain::string(const std::string& service, const std::string& account,
                                            int32_t* status) const {
  auto bytes = data(service, account, status);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

int32_t Keychain::remove(const std::string& service, const std::string& account) {
  if (refusesWrites_) return NotAvailable;
  auto fromFile = [&] {
    return modify(folder(), [&](Items& items) {
      return static_cast<int32_t>(items.erase({service, account}) ? Success : ItemNotFound);
    });
  };
  KeychainStore* store = store_;
  if (!store) return fromFile();
  const int32_t status = store->remove(Sandbox::root(), service, account);
  // The exists check comes before modify, which would otherwise create the folder. fromFile runs
  // whatever the store answered; its success only turns the store's ItemNotFound into Success,
  // while an IOError from the store is still reported.
  if (fs::exists(storePath()) && fromFile() == Success && status == ItemNotFound) return Success;
  return status;
}

int32_t Keychain::removeAll() {
  if (refusesWrites_) return NotAvailable;
  auto fromFile = [&] {
    return modify(folder(), [](Items& items) {
      items.clear();
      return static_cast<int32_t>(Success);
    });
  };
  KeychainStore* store = store_;
  if (!store) return fromFile();
  const int32_t status = store->removeAll(Sandbox::root());
  // Without the exists check, a keychain on a store would create a file only to hold no items.
  if (fs::exists(storePath())) fromFile();
  return status;
}

std::vector<std::pair<std::string, std::string>> Keychain::itemKeys() const {
  if (KeychainStore* store = store_) return store->keys(Sandbox::root());
  std::vector<std::pair<std::string, std::string>> keys;
  const std::string dir = folder();
  if (!fs::isDirectory(dir)) return keys;
  FileLock lock(dir, false);
  Items items;
  readItems(fs::joinPath(dir, "keychain.db"), items);
  // The map is ordered by service and then account, which gives the sorted result. An unreadable
  // file leaves `items` empty and so gives an empty list.
  for (const auto& [key, content] : items) keys.push_back(key);
  return keys;
}

}  // namespace fnd
