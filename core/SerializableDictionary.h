#pragma once
// A dictionary that an asset can store: before storing, its entries are copied into the parallel
// arrays m_keys and m_values; after loading, it rebuilds itself from them. TStorage lets a variant
// keep each value wrapped (Storage<V>, one field `data`).
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace tilefall {

template <class V>
struct Storage {
    V data{};
};

template <class K, class V, class TStorage = V>
class SerializableDictionary : public std::map<K, V> {
  public:
    std::vector<K> m_keys;
    std::vector<TStorage> m_values;

    void OnBeforeSerialize() {
        m_keys.clear();
        m_values.clear();
        for (const auto& [key, value] : *this) {
            m_keys.push_back(key);
            m_values.push_back(Wrap(value));
        }
    }

    // Rebuilds from the arrays. Arrays of different lengths (a damaged asset) keep the pairs both
    // arrays have and log the mismatch.
    void OnAfterDeserialize() {
        this->clear();
        const std::size_t n = std::min(m_keys.size(), m_values.size());
        if (m_keys.size() != m_values.size()) {
            engine::Log::Error("SerializableDictionary: " + std::to_string(m_keys.size()) + " keys and " +
                               std::to_string(m_values.size()) + " values; keeping " + std::to_string(n));
        }
        for (std::size_t i = 0; i < n; i++) this->insert_or_assign(m_keys[i], Unwrap(m_values[i]));
    }

  private:
    static TStorage Wrap(const V& value) {
        if constexpr (std::is_same_v<TStorage, V>) {
            return value;
        } else {
            return TStorage{value};
        }
    }
    static V Unwrap(const TStorage& stored) {
        if constexpr (std::is_same_v<TStorage, V>) {
            return stored;
        } else {
            return stored.data;
        }
    }
};

}  // namespace tilefall
