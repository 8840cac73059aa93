#pragma once
// Strict reading and writing of configuration records. Included only by .cpp files (it pulls in
// the full JSON library). A value of the wrong type throws FieldError naming the field; a
// missing or null value leaves the field as it was.
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/DateTime.h"
#include "core/StoredDate.h"

namespace tilefall::json_fields {

using json = nlohmann::ordered_json;

class FieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

inline json WriteFloat(float value) {
    // The shortest text that reads back as the same float, so 0.1f is written as 0.1.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::stod(std::string(buffer, end));
}

template <class T>
json WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (IsVector<T>::value) {
        json list = json::array();
        for (const auto& item : value) list.push_back(WriteValue(item));
        return list;
    } else {
        return json(value);
    }
}

template <class T>
void ReadValue(const json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw FieldError("expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (j.is_number_unsigned() &&
                j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
                throw FieldError("integer out of range");
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                throw FieldError("integer out of range");
            out = static_cast<int>(v);
        } else if (j.is_number_float()) {
            const double v = j.get<double>();
            if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
                v > std::numeric_limits<int>::max())
                throw FieldError("expected an integer");
            out = static_cast<int>(v);
        } else {
            throw FieldError("expected an integer");
        }
    } else if constexpr (std::is_same_v<T, float>) {
        if (!j.is_number()) throw FieldError("expected a number");
        out = static_cast<float>(j.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) throw FieldError("expected a text");
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        // An explicit offset names that instant; a date-time without one is local time.
        const std::optional<DateTime> read =
            j.is_string() ? StoredDate::ReadIso(j.get_ref<const std::string&>()) : std::nullopt;
        if (!read) throw FieldError("expected a date-time text (YYYY-MM-DDTHH:MM:SS[+HH:MM])");
        out = *read;
    } else if constexpr (std::is_enum_v<T>) {
        int v = 0;
        ReadValue(j, v);
        out = static_cast<T>(v);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw FieldError("expected a list");
        T list;
        for (std::size_t i = 0; i < j.size(); i++) {
            typename T::value_type item{};
            try {
                if (!j[i].is_null()) ReadValue(j[i], item);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
            list.push_back(std::move(item));
        }
        out = std::move(list);
    } else {
        from_json(j, out);  // a nested record
    }
}

// Visitor that writes every field of a record into a JSON object, in declaration order.
struct Writer {
    json& out;
    template <class T>
    void operator()(const char* name, const T& value) const {
        out[name] = WriteValue(value);
    }
};

// Visitor that reads every field present in a JSON object.
struct Reader {
    const json& in;
    template <class T>
    void operator()(const char* name, T& value) const {
        const auto it = in.find(name);
        if (it == in.end() || it->is_null()) return;
        try {
            ReadValue(*it, value);
        } catch (const FieldError& e) {
            throw FieldError(std::string(name) + ": " + e.what());
        }
    }
};

inline void ExpectObject(const json& j) {
    if (!j.is_object()) throw FieldError("expected an object");
}

}  // namespace tilefall::json_fields
