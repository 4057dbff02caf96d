#pragma once

#include "core/EventSlot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace doorsworth {

// The game's preference store: one flat table of string keys and typed values holding the
// options, the profiles, the records, the statistics and the once-only flags. Every feature
// owns its keys; a missing key gives the caller's default.
//
//     Prefs& prefs = Prefs::Instance();
//     prefs.SetFloat("sfxVol", -10.5f);
//     float volume = prefs.GetFloat("sfxVol", 0.0f);
//
// Setters make the change durable before they return and then invoke OnSave; the game's own
// store hands the write to a thread of its own instead, so a frame never waits for the disk
// (see QwPrefs), and quitting waits for the last write.
// When the change cannot be written (a folder that cannot be written, a full disk), it stays in
// memory, the failure is logged and the setter returns false; the game goes on. Main thread
// only.
class Prefs {
public:
    // The store of this platform, made on first use: a PlatformPrefs on tvOS, a QwPrefs
    // everywhere else. Kept until the process ends.
    static Prefs& Instance();
    // Replaces the store (tests; the game never does). nullptr makes the next Instance() call
    // create the platform's store again.
    static void SetInstance(std::unique_ptr<Prefs> store);
    static void ResetInstance() { SetInstance(nullptr); }

    virtual ~Prefs() = default;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Put in front of keys that do not already start with it; empty in the game.
    std::string KeyPrefix;
    // Invoked after every write, once the change is durable (or handed to the writer, for a
    // store that writes in the background). Listeners unsubscribe before they go away.
    EventSlot<> OnSave;

    virtual bool DeleteAll() = 0;
    virtual bool DeleteKey(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual bool SetFloat(const std::string& key, float value) = 0;
    virtual bool SetInt(const std::string& key, int value) = 0;
    virtual bool SetLong(const std::string& key, std::int64_t value) = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual bool SetBool(const std::string& key, bool value) = 0;
    // The stored keys, in the store's order. A store that cannot list its keys (the platform
    // store) gives exactly one std::nullopt.
    virtual std::vector<std::optional<std::string>> GetKeys() = 0;
    // Reads the persisted state again, dropping what is in memory.
    virtual void Reload() = 0;
    // True when this run keeps its changes to itself because another program holds the save
    // folder (a second copy of the game); the main menu says so.
    virtual bool SavingDisabled() const { return false; }

    // One game action that changes several entries (a door press counts the door and whether
    // it was right) as one change: while a Group lives, setters change the entries in memory
    // and return whether the store can be written; the group's end makes all of them durable in
    // one write and invokes OnSave once. Groups nest: the outermost end writes. Keep a group to
    // one frame's work; a store that writes through needs no group and ignores it.
    class Group {
    public:
        explicit Group(Prefs& prefs) : prefs_(prefs) { prefs_.BeginGroup(); }
        ~Group() { prefs_.EndGroup(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        Prefs& prefs_;
    };

protected:
    Prefs() = default;
    virtual void BeginGroup() {}
    virtual void EndGroup() {}
};

} // namespace doorsworth
