#pragma once
// A configuration group: one typed record of tuning values, readable at any time. It starts with
// its built-in values; each update takes the group's text from the remote-configuration service,
// merges it over the current record and tells the group's listeners.
//
// RemoteConfigData<> is the abstract base the registry and FirebaseManager work with;
// RemoteConfigData<T> is a group of value class T.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/EventListenerList.h"

namespace platform {
class RemoteConfigService;
}

namespace tilefall {

template <class T = void>
class RemoteConfigData;

template <>
class RemoteConfigData<void> {
  public:
    RemoteConfigData(std::string groupName, std::string remoteKey)
        : remote_key(std::move(remoteKey)), name_(std::move(groupName)) {}
    virtual ~RemoteConfigData() = default;
    RemoteConfigData(const RemoteConfigData&) = delete;
    RemoteConfigData& operator=(const RemoteConfigData&) = delete;

    // The key of this group's text in the remote-configuration service.
    std::string remote_key;
    // False until the first update attempt of this process, true from then on.
    bool isFetched = false;

    // The group's asset name ("Ad", "Gameplay", ...).
    const std::string& name() const { return name_; }

    // The current record as field name -> value, the form the service takes as defaults
    // (texts as they are, everything else as JSON text).
    virtual std::map<std::string, std::string> defaultValues() const = 0;
    // Takes the group's text from the service's activated configuration. A key the document leaves
    // out (or no source at all) keeps the values; a key without a value while the source has given
    // no document is the error of UpdateFromText. Either way the listeners are told.
    void updateFromFirebase(const platform::RemoteConfigService& service);
    // Merges `text` (a JSON object) over the current record. The group changes as a whole or not
    // at all; a text that cannot be used logs "*** firebase data ERROR:" + remote_key. Either way
    // isFetched becomes true and the listeners are called.
    virtual void UpdateFromText(const std::string& text) = 0;

    // Replaces the record with the built-in values in `text`, as the group is before any update
    // (isFetched false). A missing or unreadable text logs an error naming `origin` and leaves the
    // value class's zero values. Returns whether it was read.
    virtual bool LoadBuiltIn(const std::string* text, const std::string& origin) = 0;

    // The current record as a JSON object with every field, in declaration order.
    virtual void DataToJson(nlohmann::ordered_json& out) const = 0;

  protected:
    // Calls the listeners with the current record.
    virtual void NotifyListeners() = 0;

  private:
    std::string name_;
};

template <class T>
class RemoteConfigData : public RemoteConfigData<> {
  public:
    using Listener = EventListener<const T&>;

    using RemoteConfigData<>::RemoteConfigData;

    // The current values.
    const T& data() const { return *remoteObject; }

    // Calls `listener(data)` at once, then on every later update.
    void dataAfterFetch(const Listener& listener);
    // Removes one registration equal to `listener` (same receiver and handler).
    void removeFromFetch(const Listener& listener) { AfterFetchEvent.RemoveLast(listener); }
    std::size_t ListenerCount() const { return AfterFetchEvent.Count(); }

    std::map<std::string, std::string> defaultValues() const override;
    void UpdateFromText(const std::string& text) override;
    bool LoadBuiltIn(const std::string* text, const std::string& origin) override;
    void DataToJson(nlohmann::ordered_json& out) const override;

    // Replaces the record directly (tests and tools).
    void SetData(T value) { remoteObject = std::make_shared<const T>(std::move(value)); }

  protected:
    void NotifyListeners() override;

  private:
    // Replaced by a new record on every successful update; an old record is never changed, so a
    // listener may keep reading the one it was handed.
    std::shared_ptr<const T> remoteObject = std::make_shared<const T>();
    EventListenerList<const T&> AfterFetchEvent;
};

}  // namespace tilefall
