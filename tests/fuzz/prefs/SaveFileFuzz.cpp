#include "core/Checksum.h"
#include "core/PrefsText.h"
#include "core/QwPrefs.h"
#include "core/SaveFile.h"
#include "core/Utf8.h"

#include "engine/platform/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryFileSystem.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Arbitrary bytes as a save file: the first byte picks whether the checksum file matches, so
// both the discard path and the parse path run. Every entry read back is parsed as each type,
// and the store's own text of it must load to the same entries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const bool matching = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    engine::MemoryFileSystem files;
    files.CreateDirectories("saves");
    files.WriteFile("saves/prefs.sav", bytes);
    files.WriteFile("saves/prefs.md5", matching ? doorsworth::Checksum::OfBytes(bytes) : "x");

    doorsworth::QwPrefs prefs("saves", files);
    for (const auto& key : prefs.GetKeys()) {
        if (!doorsworth::Utf8::IsValid(*key)) {
            std::abort();
        }
        (void)prefs.GetInt(*key, 1);
        (void)prefs.GetLong(*key, 1);
        (void)prefs.GetFloat(*key, 1.0f);
        (void)prefs.GetBool(*key, true);
    }
    if (matching) {
        // Whatever the reader produced survives a save and a reload unchanged.
        prefs.SetInt("fuzz", 1);
        doorsworth::QwPrefs again("saves", files);
        if (again.GetKeys() != prefs.GetKeys()) {
            std::abort();
        }
        for (const auto& key : prefs.GetKeys()) {
            if (again.GetString(*key, "") != prefs.GetString(*key, "")) {
                std::abort();
            }
        }
    }
    (void)doorsworth::PrefsText::ParseFloat(bytes);
    (void)doorsworth::PrefsText::ParseInt(bytes);
    (void)engine::KeyValueStore::Parse(bytes);
    return 0;
}
