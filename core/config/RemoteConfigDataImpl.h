/*
 * Builds each new record aside and swaps it in only once parsing and conversion have succeeded. A
 * remote update merges over the current record, keeps that record on failure and calls the
 * listeners either way. Loading built-in values starts from scratch, falls back to zero values and
 * calls no listener.
 */
#pragma once
// Member definitions of RemoteConfigData<T>. Included by the .cpp file of each value class, which
// instantiates the group class for its record.
#include <nlohmann/json.hpp>

#include "core/LogSafeUrl.h"
#include "core/config/JsonFields.h"
#include "core/config/RemoteConfigData.h"
#include "core/config/RemoteConfigMerge.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"

namespace tilefall {

template <class T>
void RemoteConfigData<T>::dataAfterFetch(const Listener& listener) {
    if (!listener) {
        engine::Log::Error("dataAfterFetch: empty listener for " + name());
        return;
    }
    // Sharing ownership keeps this record alive even if the listener starts an update that
    // replaces remoteObject.
    const std::shared_ptr<const T> current = remoteObject;
    listener(*current);
    // Added after the first call, so a listener that throws there is not registered, and an update
    // made inside that call does not reach this registration.
    AfterFetchEvent.Add(listener);
}

template <class T>
std::map<std::string, std::string> RemoteConfigData<T>::defaultValues() const {
    nlohmann::ordered_json j = *remoteObject;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : j.items()) {
        // dump() would put quotes around a string, so the text abc is taken as it is, while true
        // or [1,2] becomes its JSON text.
        values[key] = value.is_string() ? value.template get<std::string>() : value.dump();
    }
    return values;
}

template <class T>
void RemoteConfigData<T>::UpdateFromText(const std::string& text) {
    try {
        const nlohmann::ordered_json base = *remoteObject;
        // The raw text, but with its web addresses cut to scheme and host (one may carry a key).
        if (!text.empty()) engine::Log::Info(LogSafeUrl::RedactJsonText(text));
        const nlohmann::ordered_json merged = MergeRemoteText(base, text);
        // Starts from zero values, not from the current record; fields the remote text leaves out
        // get their values from the merged JSON, which began as a copy of base.
        T next{};
        from_json(merged, next);
        remoteObject = std::make_shared<const T>(std::move(next));
    } catch (const std::exception& e) {
        engine::Log::Error("*** firebase data ERROR:" + remote_key);
        engine::Log::Warning(name() + " keeps its values: " + e.what());
    }
    // Set before the listeners run, so they already see the group as fetched, after a failed merge
    // too.
    isFetched = true;
    NotifyListeners();
}

template <class T>
bool RemoteConfigData<T>::LoadBuiltIn(const std::string* text, const std::string& origin) {
    isFetched = false;
    try {
        if (!text) throw json_fields::FieldError("file missing or unreadable");
        // Checked before parsing, so a text nested too deep is refused without building its tree.
        if (!engine::JsonLimits::DepthWithin(*text)) throw json_fields::FieldError("nested too deep");
        const auto j = nlohmann::ordered_json::parse(*text);
        json_fields::ExpectObject(j);
        T value{};
        from_json(j, value);
        remoteObject = std::make_shared<const T>(std::move(value));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("built-in configuration " + origin + ": " + e.what() + "; using zero values");
        remoteObject = std::make_shared<const T>();
        return false;
    }
}

template <class T>
void RemoteConfigData<T>::DataToJson(nlohmann::ordered_json& out) const {
    out = *remoteObject;
}

template <class T>
void RemoteConfigData<T>::NotifyListeners() {
    if (AfterFetchEvent.Empty()) return;
    // Held for the whole round, so each listener is handed the same record even if one of them
    // starts another update.
    const std::shared_ptr<const T> current = remoteObject;
    AfterFetchEvent.Invoke(*current);
}

}  // namespace tilefall
