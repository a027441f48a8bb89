// The Secret Service store of fnd::Keychain, through libsecret when the build has it
// (QUILLON_HAVE_LIBSECRET); without it the service is never available.
//
// An item is a password of the schema "org.quillon.Keychain" with the attributes "root" (the
// sandbox root), "service" and "account"; its secret is the Base64 text of the item's bytes.
// Nothing of an item's content is logged.

#include "Foundation/Keychain.h"

#include <algorithm>
#include <cstdlib>

#if QUILLON_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace fnd::keychain_secret {

#if QUILLON_HAVE_LIBSECRET

namespace KeychainSecretService_detail {

// Static because the returned pointer is used after this function ends. The attribute names must
// match those passed in the calls below, and the null name ends the list. With SECRET_SCHEMA_NONE
// the schema's name takes part in matching, so items that other programs filed under other schemas
// are not found.
const SecretSchema* schema() {
  static const SecretSchema s = {"org.quillon.Keychain",
                                 SECRET_SCHEMA_NONE,
                                 {{"root", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {nullptr, SecretSchemaAttributeType(0)}},
                                 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &s;
}

// The status of a failed call (the error is dropped: its text may name the item).
int32_t failed(GError* error) {
  if (error) g_error_free(error);
  return Keychain::IOError;
}

}  // namespace KeychainSecretService_detail

namespace KSSD = KeychainSecretService_detail;

bool available() {
  // Only a session that has a bus: never start one (nor a keyring) for the program.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // An address that is set but empty counts as no bus.
  if (!bus || !*bus) return false;
  GError* error = nullptr;
  // SECRET_SERVICE_NONE asks only for the connection; no collections are loaded, so true says
  // nothing about whether the keyring is unlocked.
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
  if (!service) {
    if (error) g_error_free(error);
    return false;
  }
  // Gives back only the reference obtained here; the later calls find the service by themselves.
  g_object_unref(service);
  return true;
}

int32_t set(const std::string& root, const std::string& service, const std::string& account, const Bytes& data) {
  // The password calls take zero-terminated text, while an item may hold any bytes, zeros
  // included. The bytes 00 FF become "AP8=".
  gchar* encoded = g_base64_encode(data.data(), data.size());
  GError* error = nullptr;
  // The label is what keyring programs show to the user, so it carries the service but neither the
  // account nor any content.
  const std::string label = "Quillon " + service;
  // The attributes are passed as name and value pairs ended by a null pointer; leaving that out
  // would make the call read past its arguments. An item with the same three attributes is
  // replaced, which gives the add-or-replace behaviour of setData.
  const gboolean ok = secret_password_store_sync(KSSD::schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), encoded, nullptr,
                                                 &error, "root", root.c_str(), "service", service.c_str(), "account",
                                                 account.c_str(), nullptr);
  g_free(encoded);
  return ok ? Keychain::Success : KSSD::failed(error);
}

std::optional<Bytes> get(const std::string& root, const std::string& service, const std::string& account,
                         int32_t* status) {
  GError* error = nullptr;
  gchar* secret = secret_password_lookup_sync(KSSD::schema(), nullptr, &error, "root", root.c_str(), "service",
                                              service.c_str(), "account", account.c_str(), nullptr);
  // Null has two meanings, told apart by `error`: set, the look-up failed (IOError); not set, no
  // item matches (ItemNotFound).
  if (!secret) {
    const int32_t result = error ? KSSD::failed(error) : Keychain::ItemNotFound;
    if (status) *status = result;
    return std::nullopt;
  }
  gsize length = 0;
  // Undoes the encoding made by set, so "AP8=" comes back as the two bytes 00 FF. The size must be
  // taken from `length`, since the decoded bytes may contain zeros.
  guchar* bytes = g_base64_decode(secret, &length);
  // The secret needs libsecret's own release function, which clears the memory before freeing it;
  // the decoded buffer is ordinary GLib memory and goes to g_free.
  secret_password_free(secret);
  Bytes out(bytes, bytes + length);
  g_free(bytes);
  if (status) *status = Keychain::Success;
  return out;
}

int32_t remove(const std::string& root, const std::string& service, const std::string& account) {
  GError* error = nullptr;
  const gboolean removed = secret_password_clear_sync(KSSD::schema(), nullptr, &error, "root", root.c_str(), "service",
                                                      service.c_str(), "account", account.c_str(), nullptr);
  // The call answers false both when it fails and when nothing matched, so the error has to be
  // looked at first.
  if (error) return KSSD::failed(error);
  return removed ? Keychain::Success : Keychain::ItemNotFound;
}

int32_t removeAll(const std::string& root) {
  GError* error = nullptr;
  // Leaving out service and account makes the match cover the items of this root whatever their
  // names. The boolean answer is not used: finding nothing to remove is still Success, as with the
  // file.
  secret_password_clear_sync(KSSD::schema(), nullptr, &error, "root", root.c_str(), nullptr);
  return error ? KSSD::failed(error) : Keychain::Success;
}

std::vector<std::pair<std::string, std::string>> keys(const std::string& root) {
  std::vector<std::pair<std::string, std::string>> out;
  GError* error = nullptr;
  // Without SECRET_SEARCH_ALL at most one match would come back. The flag for loading secrets is
  // not given, because only the attributes are read here.
  GList* items = secret_password_search_sync(KSSD::schema(), SECRET_SEARCH_ALL, nullptr, &error, "root", root.c_str(), nullptr);
  // After a failure the list is null, so the loop is skipped and the answer is empty; a caller
  // cannot tell this from a root without items.
  if (error) g_error_free(error);
  for (GList* it = items; it; it = it->next) {
    GHashTable* attributes = secret_retrievable_get_attributes(SECRET_RETRIEVABLE(it->data));
    const auto* service = static_cast<const char*>(g_hash_table_lookup(attributes, "service"));
    const auto* account = static_cast<const char*>(g_hash_table_lookup(attributes, "account"));
    // The strings belong to the attribute table, so they are copied into `out` before the table is
    // released.
    out.emplace_back(service ? service : "", account ? account : "");
    g_hash_table_unref(attributes);
  }
  g_list_free_full(items, g_object_unref);
  // The service promises no order, while KeychainStore::keys answers a sorted list.
  std::sort(out.begin(), out.end());
  return out;
}

#else

bool available() { return false; }
int32_t set(const std::string&, const std::string&, const std::string&, const Bytes&) { return Keychain::NotAvailable; }
// Answers NotAvailable and not ItemNotFound, so a caller can tell an absent service from an absent
// item.
std::optional<Bytes> get(const std::string&, const std::string&, const std::string&, int32_t* status) {
  if (status) *status = Keychain::NotAvailable;
  return std::nullopt;
}
int32_t remove(const std::string&, const std::string&, const std::string&) { return Keychain::NotAvailable; }
int32_t removeAll(const std::string&) { return Keychain::NotAvailable; }
std::vector<std::pair<std::string, std::string>> keys(const std::string&) { return {}; }

#endif

namespace KeychainSecretService_store {

// Adapts the free functions to the KeychainStore interface and has no state of its own. The calls
// must stay qualified with keychain_secret: a bare name such as `set` would find the member itself
// and recurse without end.
class SecretServiceStore : public KeychainStore {
 public:
  int32_t set(const std::string& root, const std::string& service, const std::string& account,
              const Bytes& data) override {
    return keychain_secret::set(root, service, account, data);
  }
  std::optional<Bytes> get(const std::string& root, const std::string& service, const std::string& account,
                           int32_t* status) override {
    return keychain_secret::get(root, service, account, status);
  }
  int32_t remove(const std::string& root, const std::string& service, const std::string& account) override {
    return keychain_secret::remove(root, service, account);
  }
  int32_t removeAll(const std::string& root) override { return keychain_secret::removeAll(root); }
  std::vector<std::pair<std::string, std::string>> keys(const std::string& root) override {
    return keychain_secret::keys(root);
  }
};

}  // namespace KeychainSecretService_store

KeychainStore& store() {
  // Never deleted, because moveItemsTo keeps a plain pointer to the store and the shared keychain
  // lives until the process ends.
  static auto* secretService = new KeychainSecretService_store::SecretServiceStore();  // kept for the whole run
  return *secretService;
}

}  // namespace fnd::keychain_secret
