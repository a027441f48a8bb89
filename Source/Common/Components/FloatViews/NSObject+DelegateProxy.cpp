#include "NSObject+DelegateProxy.h"

#include <mutex>

#include "Foundation/Text.h"

namespace yrk {

namespace delegate_proxy_detail {

constexpr char kTableKey[] = "DelegateProxyTable";
constexpr char kSubClassPrefix[] = "YRKSubClassPrefix";

// The callbacks of one object with the signatures of their messages.
class Table : public fnd::Object {
  FND_CLASS(DelegateProxyTable)

 public:
  mutable std::mutex mutex;
  std::map<std::string, std::pair<DelegateProxyCallback, std::string>, std::less<>> entries;
};

std::mutex& processLock() {
  static std::mutex m;
  return m;
}

std::set<std::string>& prepared() {
  static std::set<std::string> names;
  return names;
}

std::shared_ptr<Table> tableOf(const fnd::Object& object) {
  return object.associatedValue(kTableKey).objectAs<Table>();
}

// Size in bytes of a value of a simple type code (0 when it has no fixed size here).
size_t sizeOfTypeCode(std::string_view code) {
  if (!code.empty() && code.front() == 'r') code.remove_prefix(1);
  if (code.size() != 1) return code == "@?" ? sizeof(void*) : 0;
  switch (code.front()) {
    case 'c': case 'C': case 'B': return 1;
    case 's': case 'S': return 2;
    case 'i': case 'I': case 'f': return 4;
    case 'q': case 'Q': case 'l': case 'L': case 'd': return 8;
    case '@': case '#': case '*': case ':': return sizeof(void*);
    default: return 0;
  }
}

template <class T>
T read(const std::vector<uint8_t>& bytes) {
  T out{};
  std::memcpy(&out, bytes.data(), std::min(sizeof(T), bytes.size()));
  return out;
}

}  // namespace delegate_proxy_detail

// --- DelegateProxyParameter

std::shared_ptr<DelegateProxyParameter> DelegateProxyParameter::parameterWithArray(const fnd::Value& array) {
  auto p = std::make_shared<DelegateProxyParameter>();
  for (size_t i = 0; array.isArray() && i < array.count(); ++i) p->parameters_.push_back(array[i]);
  return p;
}

std::shared_ptr<DelegateProxyParameter> DelegateProxyParameter::parameterWithObjects(
    std::initializer_list<fnd::Value> objects) {
  auto p = std::make_shared<DelegateProxyParameter>();
  p->parameters_.assign(objects.begin(), objects.end());
  return p;
}

fnd::Value DelegateProxyParameter::objectAtIndex(size_t index) const {
  return index < parameters_.size() ? parameters_[index] : fnd::Value();
}

fnd::Value DelegateProxyParameter::allObjects() const {
  fnd::Value array = fnd::Value::array();
  for (const auto& v : parameters_) array.append(v);
  return array;
}

size_t DelegateProxyParameter::hash() const { return std::hash<std::string>()(allObjects().description()); }

std::string DelegateProxyParameter::description() const {
  return fnd::format("<%@: %p> %@", std::string(className()), static_cast<const void*>(this), allObjects());
}

// --- DelegateProxyInvocation

DelegateProxyInvocation::DelegateProxyInvocation(std::shared_ptr<fnd::Object> target, std::string selector,
                                                 std::string returnType)
    : target_(target), selector_(std::move(selector)), returnType_(std::move(returnType)) {}

DelegateProxyInvocation& DelegateProxyInvocation::addArgumentBytes(std::string typeCode, const void* bytes,
                                                                   size_t size) {
  const auto* b = static_cast<const uint8_t*>(bytes);
  args_.push_back({std::move(typeCode), std::vector<uint8_t>(b, b + size), fnd::Value()});
  return *this;
}

DelegateProxyInvocation& DelegateProxyInvocation::addObject(std::shared_ptr<fnd::Object> object) {
  args_.push_back({"@", {}, fnd::Value(std::move(object))});
  return *this;
}

DelegateProxyInvocation& DelegateProxyInvocation::addCString(const char* text) {
  args_.push_back({"*", {}, text ? fnd::Value(std::string(text)) : fnd::Value()});
  return *this;
}

DelegateProxyInvocation& DelegateProxyInvocation::addCallback(fnd::Callback callback) {
  args_.push_back({"@?", {}, callback ? fnd::Value::callback(std::move(callback)) : fnd::Value()});
  return *this;
}

fnd::Value DelegateProxyInvocation::argumentAtIndex(size_t index) const {
  using delegate_proxy_detail::read;
  if (index == 0) return fnd::Value(target());
  if (index == 1) return fnd::Value(selector_);
  if (index >= numberOfArguments()) return fnd::Value();
  const Argument& a = args_[index - 2];
  std::string_view code = a.typeCode;
  if (!code.empty() && code.front() == 'r') code.remove_prefix(1);
  if (code == "@" || code == "#" || code == "*" || code == "@?") return a.boxed;
  if (code.size() == 1) {
    switch (code.front()) {
      case 'c': return fnd::Value(int64_t(read<signed char>(a.bytes)));
      case 'i': return fnd::Value(int64_t(read<int>(a.bytes)));
      case 's': return fnd::Value(int64_t(read<short>(a.bytes)));
      case 'q': return fnd::Value(int64_t(read<long long>(a.bytes)));
      case 'C': return fnd::Value(uint64_t(read<unsigned char>(a.bytes)));
      case 'I': return fnd::Value(uint64_t(read<unsigned int>(a.bytes)));
      case 'S': return fnd::Value(uint64_t(read<unsigned short>(a.bytes)));
      case 'Q': return fnd::Value(uint64_t(read<unsigned long long>(a.bytes)));
      case 'f': return fnd::Value(double(read<float>(a.bytes)));
      case 'd': return fnd::Value(read<double>(a.bytes));
      case 'B': return fnd::Value(read<bool>(a.bytes));
      default: break;
    }
  }
  return fnd::Value(std::make_shared<DelegateProxyValue>(std::string(code), a.bytes));
}

size_t DelegateProxyInvocation::returnLength() const {
  return std::min<size_t>(delegate_proxy_detail::sizeOfTypeCode(returnType_), 8);
}

void DelegateProxyInvocation::setReturnValue(const std::array<uint8_t, 8>& value) {
  returnValue_.fill(0);
  std::memcpy(returnValue_.data(), value.data(), returnLength());
}

// --- NSObject(DelegateProxy)

namespace NSObject_DelegateProxy {

bool delegateProxy(fnd::Object& object, const std::string& selector, const DelegateProxyProtocol& protocol,
                   DelegateProxyCallback callback) {
  using namespace delegate_proxy_detail;
  std::string signature;
  if (auto it = protocol.optionalMethods.find(selector); it != protocol.optionalMethods.end())
    signature = it->second;
  else if (auto req = protocol.requiredMethods.find(selector); req != protocol.requiredMethods.end())
    signature = req->second;
  else
    return false;
  if (!callback) return false;

  std::lock_guard<std::mutex> lock(processLock());
  auto table = tableOf(object);
  if (!table) {
    table = std::make_shared<Table>();
    object.setAssociatedValue(kTableKey, fnd::Value(table));
  }
  {
    std::lock_guard<std::mutex> entries(table->mutex);
    table->entries[selector] = {std::move(callback), std::move(signature)};
  }
  prepared().insert(std::string(kSubClassPrefix) + std::string(object.className()));
  return true;
}

bool respondsToSelector(const fnd::Object& object, std::string_view selector) {
  if (auto table = delegate_proxy_detail::tableOf(object)) {
    std::lock_guard<std::mutex> lock(table->mutex);
    if (table->entries.find(selector) != table->entries.end()) return true;
  }
  const auto* own = dynamic_cast<const DelegateProxyResponder*>(&object);
  return own && own->respondsToSelector(selector);
}

std::string methodSignature(const fnd::Object& object, std::string_view selector) {
  if (auto table = delegate_proxy_detail::tableOf(object)) {
    std::lock_guard<std::mutex> lock(table->mutex);
    if (auto it = table->entries.find(selector); it != table->entries.end()) return it->second.second;
  }
  return {};
}

bool forwardInvocation(fnd::Object& object, DelegateProxyInvocation& invocation) {
  DelegateProxyCallback callback;
  if (auto table = delegate_proxy_detail::tableOf(object)) {
    std::lock_guard<std::mutex> lock(table->mutex);
    if (auto it = table->entries.find(invocation.selector()); it != table->entries.end()) callback = it->second.first;
  }
  if (callback) {
    const DelegateProxyReturn result = callback(*delegateProxyParameter(invocation));
    if (!result.isEmpty()) invocation.setReturnValue(result.returnValue());
    return true;
  }
  auto* own = dynamic_cast<DelegateProxyResponder*>(&object);
  return own && own->forwardInvocation(invocation);
}

std::shared_ptr<DelegateProxyParameter> delegateProxyParameter(const DelegateProxyInvocation& invocation) {
  fnd::Value array = fnd::Value::array();
  for (size_t i = 2; i < invocation.numberOfArguments(); ++i) {
    fnd::Value boxed = invocation.argumentAtIndex(i);
    array.append(boxed.isNil() ? fnd::Value(std::string()) : boxed);
  }
  return DelegateProxyParameter::parameterWithArray(array);
}

std::set<std::string> preparedClasses() {
  std::lock_guard<std::mutex> lock(delegate_proxy_detail::processLock());
  return delegate_proxy_detail::prepared();
}

}  // namespace NSObject_DelegateProxy

}  // namespace yrk
