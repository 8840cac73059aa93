#pragma once
// The persistent key-value store: ints, floats, strings and whole arrays under string keys.
// Reads come from an in-memory copy; writes go through to the backend before the call returns.
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, float, std::string, std::vector<std::string>, std::vector<int>,
                               std::vector<float>, std::vector<bool>>;

class Preferences {
  public:
    virtual ~Preferences() = default;

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // A missing key, or a key holding another type, gives the default.
    int GetInt(const std::string& key, int defaultValue = 0) const { return Get(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue = 0.f) const { return Get(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const {
        return Get(key, defaultValue);
    }
    bool GetBool(const std::string& key, bool defaultValue = false) const {
        return GetInt(key, defaultValue ? 1 : 0) != 0;
    }
    std::vector<std::string> GetStringArray(const std::string& key) const {
        return Get(key, std::vector<std::string>{});
    }
    std::vector<int> GetIntArray(const std::string& key) const { return Get(key, std::vector<int>{}); }
    std::vector<float> GetFloatArray(const std::string& key) const { return Get(key, std::vector<float>{}); }
    std::vector<bool> GetBoolArray(const std::string& key) const { return Get(key, std::vector<bool>{}); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void SetBool(const std::string& key, bool value) { Set(key, value ? 1 : 0); }
    void SetStringArray(const std::string& key, const std::vector<std::string>& v) { Set(key, v); }
    void SetIntArray(const std::string& key, const std::vector<int>& v) { Set(key, v); }
    void SetFloatArray(const std::string& key, const std::vector<float>& v) { Set(key, v); }
    void SetBoolArray(const std::string& key, const std::vector<bool>& v) { Set(key, v); }

    std::size_t Size() const { return values_.size(); }
    // Every stored value by key (tools list them).
    const std::unordered_map<std::string, PrefValue>& Values() const { return values_; }

    // Related writes that must land together (a level's end: its found words, the cleared board,
    // the level counter, the rewards due): between BeginBatch and the matching CommitBatch the
    // backend holds every write back and commits them at once. Batches nest; only the outermost
    // commits. Reads always see the latest values.
    void BeginBatch();
    void CommitBatch();
    // Scoped form: begins on construction, commits when it goes out of scope.
    class Batch {
      public:
        explicit Batch(Preferences& store) : store_(store) { store_.BeginBatch(); }
        ~Batch() { store_.CommitBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        Preferences& store_;
    };

    // True while writes do not reach lasting storage (a read-only or full disk): the values live
    // on in memory and the backend keeps retrying. The game tells the player.
    virtual bool WritesFailing() const { return false; }
    // While writes fail: tries again when the last try is a few seconds old (cheap to call often),
    // so that the store recovers without waiting for the next write.
    virtual void RetryWritesLater() {}

    // The process-wide store. Starts as an in-memory store; the game installs the SQLite one.
    static Preferences& Current();
    static void SetCurrent(std::shared_ptr<Preferences> store);

  protected:
    // Backend hooks: called after the in-memory copy changed.
    virtual void Store(const std::string& key, const PrefValue& value) = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void RemoveAll() = 0;
    // Backend hooks of the outermost batch; the default backends write through at once.
    virtual void BeginWrites() {}
    virtual void CommitWrites() {}
    // Used by backends while loading, and to write everything again after a failure.
    void Load(const std::string& key, PrefValue value) { values_[key] = std::move(value); }

  private:
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const {
        auto it = values_.find(key);
        if (it == values_.end()) return defaultValue;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return defaultValue;
    }
    template <class T>
    void Set(const std::string& key, T value) {
        PrefValue& slot = values_[key];
        slot = std::move(value);
        Store(key, slot);
    }

    std::unordered_map<std::string, PrefValue> values_;
    int batchDepth_ = 0;
};

}  // namespace engine
