#include "NSObject+Trace.h"

#include <memory>
#include <mutex>

#include "CMLogMessage.h"
#include "Foundation/Device.h"
#include "Foundation/KeyValueObserving.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"

namespace yrk {
namespace NSObject_Trace {

namespace nsobject_trace_detail {

constexpr char kBindingsKey[] = "observeActionMapping";

// Key path -> observation token, kept with the object.
class PropertyBindings : public fnd::Object {
  FND_CLASS(PropertyBindings)

 public:
  std::mutex mutex;
  std::map<std::string, uint64_t> tokens;
};

std::shared_ptr<PropertyBindings> bindingsOf(fnd::Object& object, bool create) {
  static std::mutex creation;
  std::lock_guard<std::mutex> lock(creation);
  auto existing = object.associatedValue(kBindingsKey).objectAs<PropertyBindings>();
  if (existing || !create) return existing;
  auto made = std::make_shared<PropertyBindings>();
  object.setAssociatedValue(kBindingsKey, fnd::Value(made));
  return made;
}

}  // namespace nsobject_trace_detail

void makeTellPhone(const std::string& number) {
  if (fnd::Device::current().model() == "iPhone") {
    ui::Application::sharedApplication().openURL("tel://" + number);
    return;
  }
  auto alert = std::make_shared<ui::AlertView>("", "此设备不支持拨打电话!", nullptr, "确定");
  alert->show();
}

void bindPropertyForKeyPath(fnd::Object& object, const std::string& keyPath, BindingCallback callback) {
  namespace d = nsobject_trace_detail;
  auto bindings = d::bindingsOf(object, true);
  // The handler runs with the object as its argument: it needs no reference of its own.
  auto shared = std::make_shared<BindingCallback>(std::move(callback));
  uint64_t token = fnd::KeyValueObserving::addObserver(
      object, keyPath, fnd::KeyValueObservingOptionNew | fnd::KeyValueObservingOptionOld,
      [shared](const std::string&, fnd::Object& observed, const fnd::Value& change) {
        if (*shared) (*shared)(change, observed);
      });
  uint64_t replaced = 0;
  {
    std::lock_guard<std::mutex> lock(bindings->mutex);
    auto it = bindings->tokens.find(keyPath);
    if (it != bindings->tokens.end()) replaced = it->second;
    bindings->tokens[keyPath] = token;
  }
  if (replaced) fnd::KeyValueObserving::removeObserver(object, replaced);
}

void removePropertyBindingWithGetter(fnd::Object& object, const std::string& getter) {
  auto bindings = nsobject_trace_detail::bindingsOf(object, false);
  if (!bindings) return;
  uint64_t token = 0;
  {
    std::lock_guard<std::mutex> lock(bindings->mutex);
    auto it = bindings->tokens.find(getter);
    if (it == bindings->tokens.end()) return;
    token = it->second;
    bindings->tokens.erase(it);
  }
  fnd::KeyValueObserving::removeObserver(object, token);
}

void traceBool(bool value) { CMLOG(CMLogLevelInfo, "%s", value ? "YES" : "NO"); }
void traceDouble(double value) { CMLOG(CMLogLevelInfo, "%f", value); }
void traceFloat(float value) { CMLOG(CMLogLevelInfo, "%f", double(value)); }
void tracePoint(gfx::Point p) { CMLOG(CMLogLevelInfo, "x = %f, y = %f", p.x, p.y); }
void traceRect(const gfx::Rect& r) {
  CMLOG(CMLogLevelInfo, "frame = (%f %f; %f %f)", r.origin.x, r.origin.y, r.size.width, r.size.height);
}

}  // namespace NSObject_Trace
}  // namespace yrk
