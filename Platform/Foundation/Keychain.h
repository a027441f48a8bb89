#pragma once
// fnd::Keychain: generic-password items, each found by (service, account) and holding bytes
// (texts are stored as their UTF-8 bytes).
//
// The items live in one file, <folder>/keychain.db, in a folder of mode 0700 with the file at
// mode 0600; the shared keychain's folder is <sandbox root>/Keychain, so the items survive
// restarts. Every operation reads the file afresh and every change rewrites it atomically under
// a file lock, so several instances and processes see one store. A damaged file reads as empty
// (and is replaced by the next change).
//
// The desktop's Secret Service: when the build has libsecret, the program may move a keychain's
// items there (useSecretServiceWhenAvailable), where the session's keyring keeps them encrypted.
// Items are then found by (sandbox root, service, account), so data folders stay apart. Only the
// program does this, once at start, and only when a session bus is there and the service answers;
// tests never do (their items stay in their sandbox's file, or go to a store of their own through
// moveItemsTo).
//
// Moving is all or nothing: every item of the file is copied to the store, then the file is
// emptied; when the store refuses one, the copies made are removed again and the keychain stays
// on its file. So no credential is left behind in the file where a logout would not reach it. A
// keychain on a store still removes an item from the file too when the file holds it (written
// there by an instance that has not moved).
//
// Item contents are never logged, printed or put into error texts.
//
// Operations answer the platform's status codes (Status): Success, ItemNotFound, IOError ...

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Foundation/Value.h"

namespace fnd {

// Where a keychain's items live instead of its file: the desktop's Secret Service, or a test's
// own. Items are found by (sandbox root, service, account); every call answers a Keychain status.
class KeychainStore {
 public:
  virtual ~KeychainStore() = default;
  virtual int32_t set(const std::string& root, const std::string& service, const std::string& account,
                      const Bytes& data) = 0;
  virtual std::optional<Bytes> get(const std::string& root, const std::string& service, const std::string& account,
                                   int32_t* status) = 0;
  virtual int32_t remove(const std::string& root, const std::string& service, const std::string& account) = 0;
  virtual int32_t removeAll(const std::string& root) = 0;
  // (service, account) of every item under `root`, sorted.
  virtual std::vector<std::pair<std::string, std::string>> keys(const std::string& root) = 0;
};

class Keychain {
 public:
  enum Status : int32_t {
    Success = 0,
    ItemNotFound = -25300,
    NotAvailable = -25291,  // the store refuses writes (see setRefusesWritesForTesting)
    IOError = -36,
    Param = -50,
  };
  // A readable text for a status ("item not found", ...), for logs.
  static std::string statusDescription(int32_t status);

  // The program's keychain, under the current sandbox root (re-read at each operation, so a
  // test's Sandbox::reset() is honoured).
  static Keychain& shared();
  Keychain();  // over the sandbox root like shared()
  explicit Keychain(std::string folder);

  // Adds or replaces an item.
  int32_t setData(const std::string& service, const std::string& account, const Bytes& data);
  int32_t setString(const std::string& service, const std::string& account, std::string_view text);
  // The item's content; nullopt when there is none (or the store cannot be read). *status, when
  // given, says which.
  std::optional<Bytes> data(const std::string& service, const std::string& account,
                            int32_t* status = nullptr) const;
  std::optional<std::string> string(const std::string& service, const std::string& account,
                                    int32_t* status = nullptr) const;
  // ItemNotFound when there was no such item.
  int32_t remove(const std::string& service, const std::string& account);
  // Removes every item (tests).
  int32_t removeAll();
  // (service, account) of every item, sorted (tests inspect the store with it).
  std::vector<std::pair<std::string, std::string>> itemKeys() const;

  // Makes every change answer NotAvailable without touching the store, as a keychain that is
  // locked or full would.
  void setRefusesWritesForTesting(bool refuse) { refusesWrites_ = refuse; }

  std::string folder() const;
  std::string storePath() const;

  // Moves this keychain to the desktop's Secret Service when the build has libsecret and the
  // session offers the service; answers whether it did (see above).
  bool useSecretServiceWhenAvailable();
  // Moves this keychain's items to `store` (which outlives the keychain) and keeps them there
  // from now on; false, and nothing changed, when the store refuses an item or the file cannot
  // be read or emptied.
  bool moveItemsTo(KeychainStore& store);
  bool usesSecretService() const { return store_.load() != nullptr; }

 private:
  std::string folder_;  // empty: the sandbox root's Keychain folder
  std::atomic<bool> refusesWrites_{false};
  std::atomic<KeychainStore*> store_{nullptr};
};

// The Secret Service store (KeychainSecretService.cpp); every call answers a Keychain status.
namespace keychain_secret {
bool available();
// The store over the calls below.
KeychainStore& store();
int32_t set(const std::string& root, const std::string& service, const std::string& account, const Bytes& data);
std::optional<Bytes> get(const std::string& root, const std::string& service, const std::string& account, int32_t* status);
int32_t remove(const std::string& root, const std::string& service, const std::string& account);
int32_t removeAll(const std::string& root);
std::vector<std::pair<std::string, std::string>> keys(const std::string& root);
}  // namespace keychain_secret

}  // namespace fnd
