#pragma once

#include "core/EventConnection.h"
#include "services/AchievementId.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/social/SocialService.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace doorsworth {

// The game's own achievements screen: the 22 achievements a page at a time, each with its
// medallion (locked or unlocked), name, description and either the day it was unlocked, its
// progress or "locked", as the social service and the save know them when the panel opens.
//
// The rows are the children of `entries`, each with the children "Icon" (Image), "Name",
// "Description" and "Status" (Texts) and "Bar" (shown for a partial progress) with its filled
// Image "Fill". Previous and next page stop at both ends.
class AchievementsMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<AchievementsMenu> type);

    static constexpr int ACHIEVEMENT_COUNT = 22;
    static constexpr const char* ICON_FOLDER = "Art/Menu/Achievements/";

    // What one row shows.
    struct Row {
        std::string icon;
        std::string name;
        std::string description;
        std::string status;
        bool unlocked = false;
        // 0..1 while partly done; none when locked at 0 or complete.
        std::optional<float> progress;
    };
    using Statuses = std::map<std::string, engine::SocialService::AchievementStatus>;
    // Complete when the service says 100 or the save remembers the completion.
    static Row RowOf(AchievementId id, const Statuses& statuses);
    // The day of `unixSeconds` in local time, in the current language's order.
    static std::string FormatDate(std::int64_t unixSeconds);

    void OnEnable() override;
    void Start() override;
    void Refresh();
    void PreviousPage();
    void NextPage();

    int RowsPerPage() const;
    int PageCount() const;

    engine::Weak<engine::GameObject> entries;
    engine::Weak<engine::Text> pageText;
    int page = 0;

private:
    Statuses statuses;
    EventConnection languageChanged_;
};

} // namespace doorsworth
