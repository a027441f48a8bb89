#pragma once
// Property lists <-> fnd::Value, in XML and binary form.

#include <string>

#include "Foundation/Value.h"

namespace fnd::plist {

enum class Format { Xml, Binary };

// Serialises a value made of dictionaries (string keys), arrays, strings, numbers, bools and
// data; dictionaries keep their key order in both forms. Answers empty bytes (and sets *error)
// when the value holds something a property list cannot (absent, null, objects, callbacks,
// number keys, NaN and infinities, unsigned integers above 2^63-1, texts with NUL or invalid
// UTF-8, in XML also control characters) or is nested more than 512 levels.
Bytes write(const Value& value, Format format, std::string* error = nullptr);
// Reads either form; a damaged or empty input answers absent (and sets *error). Dates read as
// seconds since 1970 (a Double), keyed-archive UIDs as {"CF$UID" = n}. Inputs nested more than
// 512 levels, or whose shared objects expand beyond two million nodes, count as damaged.
Value read(const Bytes& bytes, std::string* error = nullptr);

// Files: written atomically (temp file + rename); reading a missing or damaged file answers absent.
bool writeFile(const std::string& path, const Value& value, Format format = Format::Xml);
Value readFile(const std::string& path);

}  // namespace fnd::plist
