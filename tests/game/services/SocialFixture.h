#pragma once

#include "../model/StoreFixture.h"

#include "services/AchievementsManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameCenter.h"

#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/RecordingAnalyticsService.h"
#include "engine/platform/Platform.h"
#include "engine/social/RecordingSocialService.h"
#include "engine/social/SocialService.h"

#include <algorithm>
#include <memory>
#include <string>

namespace doorsworth::testing {

// A store in a temporary folder, recording social and analytics services, the desktop
// platform, and no achievements or leaderboard service yet.
class SocialFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
        auto recording = std::make_unique<engine::RecordingSocialService>();
        social = recording.get();
        engine::SocialService::SetInstance(std::move(recording));
        auto recordingAnalytics = std::make_unique<engine::RecordingAnalyticsService>();
        analytics = recordingAnalytics.get();
        engine::AnalyticsService::SetInstance(std::move(recordingAnalytics));
    }

    // How many times `id` was reported complete.
    int Completed(const std::string& id) const {
        return static_cast<int>(
            std::count_if(social->progressReports.begin(), social->progressReports.end(),
                          [&](const auto& r) { return r.id == id && r.progress >= 100.0; }));
    }

    // Owned by the engine context's social and analytics slots.
    engine::RecordingSocialService* social = nullptr;
    engine::RecordingAnalyticsService* analytics = nullptr;
};

} // namespace doorsworth::testing
