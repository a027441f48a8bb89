#pragma once
// JSON text <-> fnd::Value, with the platform's JSON reader and writer semantics.
//
// Reading: objects become dictionaries in document order (a repeated key keeps its first place
// and its last value), arrays arrays, integers Int (UInt above 2^63-1), other numbers Double,
// null the null object (Value::null()), true/false Bool. Any value may stand at the top (a bare
// string or number included); callers that accept only an array or a dictionary check the kind.
// Input is UTF-8 (a leading byte-order mark is skipped); byte input in UTF-16 or UTF-32, told by
// its byte-order mark or zero-byte pattern, is converted first. Nesting deeper than kMaxDepth is
// refused. Bad input answers absent and an error text; nothing throws.
//
// Writing: keys in the dictionary's order, texts as UTF-8 with '"', '\' and control characters
// escaped, whole doubles below 2^63 as integers ("2"), other doubles in the shortest form that
// reads back the same. Compact, or pretty with 2-space indents and "key" : value.

#include <string>
#include <string_view>

#include "Foundation/Value.h"

namespace fnd::json {

inline constexpr int kMaxDepth = 512;

Value parse(std::string_view text, std::string* error = nullptr);
Value parse(const Bytes& data, std::string* error = nullptr);

// Answers "" and an error for what JSON cannot hold: absent, data, objects, callbacks, NaN and
// infinities, texts that are not valid UTF-8, and dictionary keys other than texts and numbers
// (number keys are written as their decimal text). Containers nested deeper than kMaxDepth (or
// holding themselves) fail too.
std::string write(const Value& value, bool pretty = false, std::string* error = nullptr);

// The platform writer's test: the top level is an array or a dictionary, every key is a text
// and everything inside is a text, number, bool, null, array or dictionary that write() accepts.
bool isValidJSONObject(const Value& value);

}  // namespace fnd::json
