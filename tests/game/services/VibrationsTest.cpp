/*
 * Dispatches the afraid event through the game event hub and counts what reaches a recording
 * haptics service, for several platforms and option values. The fixture installs the recorder on
 * top of the store fixture's set-up, and the tests call Touch before they dispatch.
 */
#include "services/Vibrations.h"

#include "core/GameEventManager.h"
#include "model/StoreFixture.h"

#include "engine/haptics/RecordingHaptics.h"

#include <gtest/gtest.h>

#include <memory>

namespace doorsworth {
namespace {

class VibrationsTest : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        auto recording = std::make_unique<engine::RecordingHaptics>();
        // Taken before the move, which leaves the unique_ptr empty; the tests read the counts
        // through this pointer.
        haptics = recording.get();
        engine::Haptics::SetInstance(std::move(recording));
    }

    engine::RecordingHaptics* haptics = nullptr; // owned by the engine context's haptics slot
};

TEST_F(VibrationsTest, AFrightShakesWhatThePlatformHasWhileTheOptionAllowsIt) {
    struct Case {
        engine::PlatformId platform;
        bool optionStored;
        bool option;
        int deviceVibrations;
        int rumbles;
    };
    using P = engine::PlatformId;
    // Without a stored value the option counts as on: the first row expects one device vibration
    // on Android although its `option` is false, because that field is then not used.
    const Case cases[] = {
        {P::Android, false, false, 1, 0},   {P::IPhone, true, true, 1, 0},
        {P::Android, true, false, 0, 0},    {P::Standalone, false, false, 0, 1},
        {P::Standalone, true, false, 0, 0}, {P::TvOS, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::Platform::Name(c.platform)) +
                     (c.optionStored ? (c.option ? " on" : " off") : " default"));
        Restart();
        // The recorder stays across the restart, so its counts are set back by hand for each row.
        haptics->deviceVibrations = 0;
        haptics->rumbles.clear();
        engine::Platform::SetOverride(c.platform);
        if (c.optionStored) {
            Store().SetBool("vibration", c.option);
        } else {
            Store().DeleteKey("vibration");
        }
        Vibrations::Touch();
        GameEventManager::Instance().DispatchDidozAfraid();
        EXPECT_EQ(haptics->deviceVibrations, c.deviceVibrations);
        // ASSERT and not EXPECT, because rumbles[0] is read below and the vector must not be empty
        // there.
        ASSERT_EQ(static_cast<int>(haptics->rumbles.size()), c.rumbles);
        if (c.rumbles > 0) {
            // Short and weak.
            EXPECT_LE(haptics->rumbles[0].milliseconds, 200);
            EXPECT_LE(haptics->rumbles[0].lowFrequency, 0.3f);
            EXPECT_LE(haptics->rumbles[0].highFrequency, 0.3f);
        }
    }
}

TEST_F(VibrationsTest, NothingShakesOnceTheServiceIsGone) {
    engine::Platform::SetOverride(engine::PlatformId::Android);
    Vibrations::Touch();
    // The platform is one that vibrates by default, so a count of 0 comes from the reset.
    Vibrations::ResetInstance();
    GameEventManager::Instance().DispatchDidozAfraid();
    EXPECT_EQ(haptics->deviceVibrations, 0);
}

} // namespace
} // namespace doorsworth
