// libFuzzer target: keyed archives from outside (a saved model file) unarchived as an object and
// as a value. Besides memory safety: what unarchives archives again, and that archive
// unarchives to a graph whose archive is the same (one round settles every value).
//
// The model class keeps strong references to what it decodes, as the application's do, so an
// archive can close cycles; after each input every live node lets go of its references, so only
// a real leak is reported.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/PropertyList.h"

namespace KeyedArchiver_fuzz {

class FuzzNode;
std::set<FuzzNode*>& liveNodes() {
  static std::set<FuzzNode*> nodes;
  return nodes;
}

class FuzzNode : public fnd::Object, public fnd::Coding {
  FND_CLASS(FuzzNode)
 public:
  FuzzNode() { liveNodes().insert(this); }
  ~FuzzNode() override { liveNodes().erase(this); }

  std::string code;
  double price = 0;
  int64_t volume = 0;
  bool flag = false;
  fnd::Bytes blob;
  fnd::Value extra;
  std::shared_ptr<FuzzNode> next;

  void encodeWithCoder(fnd::KeyedArchiver& c) const override {
    c.encode("code", code);
    c.encode("price", price);
    c.encode("volume", volume);
    c.encode("flag", flag);
    c.encode("blob", fnd::Value::data(blob.data(), blob.size()));
    c.encode("extra", extra);
    c.encode("next", next);
  }
  void initWithCoder(const fnd::KeyedUnarchiver& c) override {
    code = c.decodeString("code");
    price = c.decodeDouble("price");
    volume = c.decodeInt("volume");
    flag = c.decodeBool("flag");
    blob = c.decodeData("blob");
    extra = c.decode("extra");
    next = c.decodeObjectAs<FuzzNode>("next");
    if (c.containsValue("refuse")) c.failWithError("refused");
  }
};

// Every node's references move into one holder (no count drops while they move), then go.
void releaseCycles() {
  std::vector<fnd::Value> held;
  std::vector<std::shared_ptr<FuzzNode>> nexts;
  for (FuzzNode* node : liveNodes()) {
    held.push_back(std::move(node->extra));
    node->extra = fnd::Value();
    nexts.push_back(std::move(node->next));
  }
}

const fnd::ClassRegistry& registry() {
  static fnd::ClassRegistry* r = [] {
    auto* made = new fnd::ClassRegistry;
    made->add<FuzzNode>();
    return made;
  }();
  return *r;
}

// A broken property, told with the archiver's error before the abort.
void fail(const char* what, const std::string& error) {
  std::fprintf(stderr, "KeyedArchiver_fuzz: %s: %s\n", what, error.c_str());
  std::abort();
}

template <class Root>
void roundTrip(const Root& root, fnd::Bytes (*unarchiveAndArchive)(const fnd::Bytes&, std::string&)) {
  std::string error;
  const fnd::Bytes once = fnd::archivedData(root, &error);
  if (once.empty()) fail("what unarchived does not archive", error);
  // Compared as property lists: the writer stores equal data once or twice as it happens to.
  if (fnd::plist::read(unarchiveAndArchive(once, error)) != fnd::plist::read(once))
    fail("its archive does not come back the same", error);
}

fnd::Bytes objectAgain(const fnd::Bytes& bytes, std::string& error) {
  auto object = fnd::unarchiveObject(bytes, &error, registry());
  if (!object) fail("an archive written here does not unarchive", error);
  return fnd::archivedData(*object, &error);
}

fnd::Bytes valueAgain(const fnd::Bytes& bytes, std::string& error) {
  const fnd::Value value = fnd::unarchiveValue(bytes, &error, registry());
  if (value.isAbsent()) fail("an archive written here does not unarchive", error);
  return fnd::archivedData(value, &error);
}

}  // namespace KeyedArchiver_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace KeyedArchiver_fuzz;
  const fnd::Bytes input(data, data + size);
  {
    std::string error;
    auto object = fnd::unarchiveObject(input, &error, registry());
    if (object) {
      roundTrip(*object, objectAgain);
    } else if (error.empty()) {
      fail("no object, and no error says why", error);
    }
    const fnd::Value value = fnd::unarchiveValue(input, &error, registry());
    if (!value.isAbsent()) roundTrip(value, valueAgain);
  }
  releaseCycles();
  return 0;
}
