#pragma once
// Answering one delegate message of one object with a callback instead of a method.
//
//   NSObject_DelegateProxy::delegateProxy(*delegate, "tabBar:shouldSelect:", protocol,
//       [](const DelegateProxyParameter& p) { bool ok = p.second().intValue() != 2;
//                                              return DelegateProxyReturn::returning(ok); });
//
// A control that talks to such a delegate records the call (DelegateProxyInvocation: the
// arguments with their type codes and the return type) and hands it to `forwardInvocation`; it
// asks `respondsToSelector` first for optional messages. The callback gets the arguments boxed
// as values (DelegateProxyInvocation::argumentAtIndex) and answers the return value, or an
// empty result that leaves the call's default (zero) return value.
//
// Per object: a table selector -> callback (a later install replaces). Per class: the class is
// prepared once, the first time a callback is installed on one of its objects (preparedClasses
// lists them as "YRKSubClassPrefix<class name>"); other objects of a prepared class answer
// nothing until a callback is installed on them.
//
// An object that answers messages of its own derives from DelegateProxyResponder; its answers
// are used where no callback is installed. A message nobody answers is reported as not handled
// (forwardInvocation answers false) rather than ending the program.
//
// Installing locks the process-wide table; calls through it take the lock only to read.

#include <array>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

// The boxed arguments of one call.
class DelegateProxyParameter : public fnd::Object {
  FND_CLASS(DelegateProxyParameter)

 public:
  // A list holding a copy of `array` (an array value; anything else gives an empty list).
  static std::shared_ptr<DelegateProxyParameter> parameterWithArray(const fnd::Value& array);
  static std::shared_ptr<DelegateProxyParameter> parameterWithObjects(std::initializer_list<fnd::Value> objects);

  size_t count() const { return parameters_.size(); }
  // Absent when `index` is not below the count.
  fnd::Value objectAtIndex(size_t index) const;
  fnd::Value first() const { return objectAtIndex(0); }
  fnd::Value second() const { return objectAtIndex(1); }
  fnd::Value third() const { return objectAtIndex(2); }
  fnd::Value fourth() const { return objectAtIndex(3); }
  fnd::Value fifth() const { return objectAtIndex(4); }
  fnd::Value last() const { return parameters_.empty() ? fnd::Value() : parameters_.back(); }
  fnd::Value allObjects() const;

  bool operator==(const DelegateProxyParameter& other) const { return parameters_ == other.parameters_; }
  size_t hash() const;
  // "<DelegateProxyParameter: 0x...> [...]"
  std::string description() const override;

 private:
  std::vector<fnd::Value> parameters_;
};

// A callback's answer: empty, or up to 8 bytes of the return value.
class DelegateProxyReturn {
 public:
  static DelegateProxyReturn empty() { return DelegateProxyReturn(true); }
  template <class T>
  static DelegateProxyReturn returning(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8, "a return value of up to 8 bytes");
    DelegateProxyReturn r(false);
    std::memcpy(r.returnValue_.data(), &value, sizeof(T));
    return r;
  }
  bool isEmpty() const { return isEmpty_; }
  const std::array<uint8_t, 8>& returnValue() const { return returnValue_; }

 private:
  explicit DelegateProxyReturn(bool isEmpty) : isEmpty_(isEmpty) {}
  bool isEmpty_;
  std::array<uint8_t, 8> returnValue_{};
};

// An argument that boxes to no number, text, object or callback: its bytes with the type code.
class DelegateProxyValue : public fnd::Object {
  FND_CLASS(NSValue)

 public:
  DelegateProxyValue(std::string typeCode, std::vector<uint8_t> bytes)
      : typeCode_(std::move(typeCode)), bytes_(std::move(bytes)) {}
  const std::string& objCType() const { return typeCode_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  template <class T>
  T valueAs() const {
    T out{};
    std::memcpy(&out, bytes_.data(), std::min(sizeof(T), bytes_.size()));
    return out;
  }

 private:
  std::string typeCode_;
  std::vector<uint8_t> bytes_;
};

// The platform's type code of a C++ argument type.
template <class T>
constexpr const char* delegateProxyTypeCode() {
  if constexpr (std::is_same_v<T, bool>) return "B";
  else if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, char>) return "c";
  else if constexpr (std::is_same_v<T, unsigned char>) return "C";
  else if constexpr (std::is_same_v<T, short>) return "s";
  else if constexpr (std::is_same_v<T, unsigned short>) return "S";
  else if constexpr (std::is_same_v<T, int>) return "i";
  else if constexpr (std::is_same_v<T, unsigned int>) return "I";
  else if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>) return "q";
  else if constexpr (std::is_same_v<T, unsigned long> || std::is_same_v<T, unsigned long long>) return "Q";
  else if constexpr (std::is_same_v<T, float>) return "f";
  else if constexpr (std::is_same_v<T, double>) return "d";
  else return nullptr;
}

// One recorded call: receiver, selector, arguments with their type codes, return type and value.
class DelegateProxyInvocation {
 public:
  DelegateProxyInvocation(std::shared_ptr<fnd::Object> target, std::string selector, std::string returnType = "v");

  // Arguments in order. Plain numbers take their type code from their C++ type.
  template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
  DelegateProxyInvocation& addArgument(T value) {
    static_assert(delegateProxyTypeCode<T>() != nullptr, "no type code for this type");
    return addArgumentBytes(delegateProxyTypeCode<T>(), &value, sizeof(T));
  }
  DelegateProxyInvocation& addObject(std::shared_ptr<fnd::Object> object);       // "@"
  DelegateProxyInvocation& addCString(const char* text);                         // "*"
  DelegateProxyInvocation& addCallback(fnd::Callback callback);                  // "@?"
  DelegateProxyInvocation& addArgumentBytes(std::string typeCode, const void* bytes, size_t size);

  std::shared_ptr<fnd::Object> target() const { return target_.lock(); }
  const std::string& selector() const { return selector_; }
  // Receiver and selector count as arguments 0 and 1, as on the platform.
  size_t numberOfArguments() const { return args_.size() + 2; }
  // The argument boxed by its type code (a leading "r", const, is skipped): see the header.
  fnd::Value argumentAtIndex(size_t index) const;

  const std::string& returnType() const { return returnType_; }
  // Bytes of the return type (at most 8; 0 for void).
  size_t returnLength() const;
  void setReturnValue(const std::array<uint8_t, 8>& value);
  template <class T>
  T returnValue() const {
    T out{};
    std::memcpy(&out, returnValue_.data(), std::min(sizeof(T), returnValue_.size()));
    return out;
  }

 private:
  struct Argument {
    std::string typeCode;
    std::vector<uint8_t> bytes;
    fnd::Value boxed;  // objects, texts and callbacks
  };
  std::weak_ptr<fnd::Object> target_;
  std::string selector_;
  std::string returnType_;
  std::vector<Argument> args_;
  std::array<uint8_t, 8> returnValue_{};
};

// A delegate protocol's messages with their type signatures.
struct DelegateProxyProtocol {
  std::string name;
  std::map<std::string, std::string> optionalMethods;  // selector -> type signature
  std::map<std::string, std::string> requiredMethods;
};

// An object with answers of its own (used where no callback is installed).
class DelegateProxyResponder {
 public:
  virtual ~DelegateProxyResponder() = default;
  virtual bool respondsToSelector(std::string_view selector) const { return false; }
  // True when handled.
  virtual bool forwardInvocation(DelegateProxyInvocation& invocation) { return false; }
};

using DelegateProxyCallback = std::function<DelegateProxyReturn(const DelegateProxyParameter&)>;

namespace NSObject_DelegateProxy {
// Installs `callback` for `selector` on `object`. False (nothing installed) when the protocol
// declares no such message: without its signature the call could not be recorded.
bool delegateProxy(fnd::Object& object, const std::string& selector, const DelegateProxyProtocol& protocol,
                   DelegateProxyCallback callback);
bool respondsToSelector(const fnd::Object& object, std::string_view selector);
// The signature of `selector` for `object`: the installed protocol's; empty when none.
std::string methodSignature(const fnd::Object& object, std::string_view selector);
// Runs the installed callback (or the object's own answer); false when nobody answered.
bool forwardInvocation(fnd::Object& object, DelegateProxyInvocation& invocation);
std::shared_ptr<DelegateProxyParameter> delegateProxyParameter(const DelegateProxyInvocation& invocation);
// Names of the classes prepared so far.
std::set<std::string> preparedClasses();
}  // namespace NSObject_DelegateProxy

}  // namespace yrk
