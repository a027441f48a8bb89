#pragma once
// YRKMarketSubInterfaceDataParser: turns the return data of a sub-interface reply container
// (MRDPackageData2972 and its subclasses: every byte after the result byte) into a typed reply
// object, by class names formed from the interface number N and the subtype S, looked up in the
// class registry (a missing class is no error and logs nothing):
//
//   1. "YRKMarketSubInter<N>Parser" (the JSON interfaces 3004 and 3005): when registered, the
//      call is forwarded to an instance of it (parseSubInterData) and its answer returned.
//   2. "MRDCommonInterface<N>Data": the header reader; none -> nothing.
//   3. getHeaderLenth on the data gives the header length H and the subtype S.
//   4. "MRDCommonInterface<N>Subtype<S>": none -> nothing. Else a new object of it gets the
//      header properties and parseFromData(data, H); it is answered whatever the parse said.
//
// A reply whose result byte is 1 is the server's refusal: the container's parse already failed
// (the data layer reports a parse error) and no dispatch happens.
//
// The JSON parsers derive from this class and override parseSubInterData and subInterDataType.
// Stateless; callable from any thread.

#include "Foundation/ClassRegistry.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

#include <cstdint>
#include <string>

namespace yrk {

class YRKMarketSubInterfaceDataParser : public fnd::Object {
  FND_CLASS(YRKMarketSubInterfaceDataParser)
 public:
  // The reply object (a fnd::Object of the subtype class, or what a JSON parser answers), or
  // absent.
  static fnd::Value makeResponseDataSubInterParser(const fnd::Bytes& data, int64_t subInterNo,
                                                   const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
  // The subtype of the data as decimal text; "" when the interface has no header reader.
  static std::string getResponseDataSubInterfaceType(
      const fnd::Bytes& data, int64_t subInterNo, const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
  // The dispatch of a parsed reply container (a Value holding an MRDPackageData2972 or a
  // subclass): absent for anything else and for a refusal (result byte 1).
  static fnd::Value makeResponseFromContainer(const fnd::Value& container, int64_t subInterNo,
                                              const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

  // Step 1's forwarding target. The base answers nothing / "".
  virtual fnd::Value parseSubInterData(const fnd::Bytes& data, int64_t subInterNo) const;
  virtual std::string subInterDataType(const fnd::Bytes& data, int64_t subInterNo) const;
};

// Registers the market reply classes, the sub-interface classes (account, payment, alerts and
// messages, self-stock cloud, device log and coins) and the web JSON reply classes with the shared
// registry, and makes the data modules (DLMsgCenterModuleBase) hand every sub-interface container through
// the dispatch above. Safe to call more than once.
void installSubInterfaceParser();

}  // namespace yrk
