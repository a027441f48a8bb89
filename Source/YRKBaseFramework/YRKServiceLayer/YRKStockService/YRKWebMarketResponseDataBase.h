#pragma once
// YRKWebMarketResponseDataBase: the base of every web JSON reply parser (replies fetched over
// HTTP, the trade-gateway replies, and the envelope of the JSON sub-interfaces carried over the
// market channel).
//
// A requester creates the parser (by class name through fnd::ClassRegistry, or directly), calls
// parseFromData with the reply body and the request's response dictionary (or an absent value),
// and then hands the parser on. Every parser overrides parseFromData; the base throws.
//
// Reading rules shared by the parsers (static helpers below, all tolerant, none throws):
// - Root: rootObject / rootList parse the body as UTF-8 JSON and answer the root only when it is
//   of the wanted kind; otherwise absent, and the parser returns at once leaving its results
//   empty and the response dictionary untouched.
// - textFor: a text as it is, a number as its decimal text, a list as its elements' texts
//   joined by ","; anything else (null, missing, an object) "".
// - numberFor: a number, or a text that parses as a number; else absent. intNumberFor /
//   doubleNumberFor read that as 0 when absent.
// - listFor: a copy of the value when it is a list, else absent. objectFor: the value when it
//   is an object, else absent. rawFor: the value as it stands, absent when missing.
// - formatText: the value as "%@" prints it (a text itself, a number in decimal, a missing value
//   "(null)").
// - integerOf / doubleOf / boolOf of a raw value: a number's value (integer part; true when not
//   0); a text's leading decimal number after optional white space and sign (0 when none), and
//   true when after white space, sign and leading zeros it starts with Y, y, T, t or 1..9;
//   anything else 0 / false.
// - nonEmpty: present and holding at least one element or key.
// - markDone: stores "responseFlag" = 1 in the response dictionary when one was given.
//
// A parser belongs to the one reply it reads and takes no locks.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKWebMarketResponseDataBase : public fnd::Object {
  FND_CLASS(YRKWebMarketResponseDataBase)

 public:
  YRKWebMarketResponseDataBase() = default;

  // A new instance of T.
  template <class T = YRKWebMarketResponseDataBase>
  static std::shared_ptr<T> defaultResponseData() {
    return std::make_shared<T>();
  }

  // Reads the reply body. `rspData` is the request's response dictionary, or absent. The base
  // has no layout: it throws std::logic_error with
  // "在<class>的子类中必须override:parseFromData:rspData:方法".
  virtual void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData);
  // A transport failure passes through here before it is reported: answers `error` unchanged.
  virtual fnd::Value parseErrorData(const fnd::Value& error, const fnd::Value& rspData);
  // True when the parsed body reports a failure of the service; false in the base.
  virtual bool isResponseDataErrorFromData(const fnd::Bytes& data);

  // Parameters a requester may attach; nothing here fills them.
  const fnd::Value& requestParams() const { return requestParams_; }
  void setRequestParams(fnd::Value params) { requestParams_ = std::move(params); }

  // ---- reading rules (see the file comment) ----
  static fnd::Value rootObject(const fnd::Bytes& body);
  static fnd::Value rootList(const fnd::Bytes& body);
  static std::string textFor(const fnd::Value& dict, const std::string& key);
  static fnd::Value numberFor(const fnd::Value& dict, const std::string& key);
  static int64_t intNumberFor(const fnd::Value& dict, const std::string& key);
  static double doubleNumberFor(const fnd::Value& dict, const std::string& key);
  static fnd::Value listFor(const fnd::Value& dict, const std::string& key);
  static fnd::Value objectFor(const fnd::Value& dict, const std::string& key);
  static fnd::Value rawFor(const fnd::Value& dict, const std::string& key);
  static std::string formatText(const fnd::Value& raw);
  static int64_t integerOf(const fnd::Value& raw);
  static double doubleOf(const fnd::Value& raw);
  static bool boolOf(const fnd::Value& raw);
  static bool nonEmpty(const fnd::Value& value);
  // Stores "responseFlag" = 1 in `rspData` when it is a dictionary.
  static void markDone(const fnd::Value& rspData);

 private:
  fnd::Value requestParams_;
};

using YRKWebMarketResponseDataPtr = std::shared_ptr<YRKWebMarketResponseDataBase>;

}  // namespace yrk
