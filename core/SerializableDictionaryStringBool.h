#pragma once
// The string-to-bool dictionary of the words pot, storable as JSON text
// ({"m_keys": [...], "m_values": [...]}).
#include <string>

#include "core/SerializableDictionary.h"

namespace tilefall {

class SerializableDictionaryStringBool : public SerializableDictionary<std::string, bool> {
  public:
    std::string ToJsonText();
    // Replaces the entries with those of `text`; a damaged text logs an error and leaves the
    // dictionary empty. Returns whether the text was read.
    bool FromJsonText(const std::string& text);
};

}  // namespace tilefall
