/*
 * Draws one page of achievements into a fixed set of row objects. OnEnable copies the statuses
 * from the social service and calls Refresh, which turns the page number and the row count into
 * achievement ids, has RowOf work out what each row shows, and writes that into the row's
 * children. Page turns and language changes come back to Refresh and redraw from the same copy,
 * without asking the service again.
 */
#include "screens/AchievementsMenu.h"

#include "core/GameEventManager.h"
#include "core/Prefs.h"
#include "loc/Loc.h"
#include "loc/LocFormat.h"
#include "services/AchievementsManager.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace doorsworth {

namespace {

// A row without this child, or a child without a Text, is skipped quietly.
void SetText(engine::GameObject& row, const char* child, const std::string& value) {
    if (engine::GameObject* object = row.FindChild(child)) {
        if (auto* text = object->GetComponent<engine::Text>()) {
            text->text = value;
        }
    }
}

std::string TwoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

} // namespace

void AchievementsMenu::Describe(engine::TypeBuilder<AchievementsMenu> type) {
    type.Field("entries", &AchievementsMenu::entries)
        .Field("pageText", &AchievementsMenu::pageText)
        .Operation("PreviousPage", &AchievementsMenu::PreviousPage)
        .Operation("NextPage", &AchievementsMenu::NextPage)
        .Operation("Refresh", &AchievementsMenu::Refresh);
}

std::string AchievementsMenu::FormatDate(std::int64_t unixSeconds) {
    const std::time_t when = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A time that cannot be broken down into a calendar date gives an empty string.
    if (localtime_r(&when, &local) == nullptr) {
        return {};
    }
    // tm_mon counts from 0 and tm_year from 1900: day 5, month 2, year 124 become "05", "03" and
    // "2024". The arguments are always day, month, year; the localized format places them.
    return FormatLoc(Loc::Instance().Get("AchievementDateFormat"),
                     {TwoDigits(local.tm_mday), TwoDigits(local.tm_mon + 1),
                      std::to_string(local.tm_year + 1900)});
}

AchievementsMenu::Row AchievementsMenu::RowOf(AchievementId id, const Statuses& statuses) {
    const Loc& loc = Loc::Instance();
    const std::string name = AchievementName(id);
    Row row;
    row.name = loc.Get("AchievementTitle" + name);
    row.description = loc.Get("AchievementText" + name);

    double progress = 0.0;
    std::optional<std::int64_t> unlockedAt;
    const auto found = statuses.find(AchievementsManager::GetAchievementIdString(id));
    // A progress that is not finite counts as no entry, date included. Otherwise an infinite value
    // would clamp to 100 and unlock the row.
    if (found != statuses.end() && std::isfinite(found->second.progress)) {
        progress = std::clamp(found->second.progress, 0.0, 100.0);
        unlockedAt = found->second.unlockedAt;
    }
    // The service's statuses are keyed by the achievement's id string, the save by its name. A
    // completion known only to the save has no date, so its status is the plain "unlocked" text.
    const bool remembered =
        Prefs::Instance().GetBool(AchievementsManager::ACHIEVEMENT_PREFSKEY_PREFIX + name, false);
    row.unlocked = remembered || progress >= 100.0;
    row.icon = ICON_FOLDER + name + (row.unlocked ? "" : "_locked");
    if (row.unlocked) {
        row.status = unlockedAt
                         ? FormatLoc(loc.Get("AchievementUnlockedOn"), {FormatDate(*unlockedAt)})
                         : loc.Get("AchievementUnlocked");
    } else if (progress > 0.0) {
        row.progress = static_cast<float>(progress / 100.0);
        // Rounded down, so 99.9 reads 99 and a row still locked does not claim 100. The bar keeps
        // the fraction: 45.7 fills 0.457 and reads 45.
        row.status = FormatLoc(loc.Get("AchievementProgress"),
                               {std::to_string(static_cast<int>(std::floor(progress)))});
    } else {
        row.status = loc.Get("AchievementLocked");
    }
    return row;
}

// At least 1, even without a list or with an empty one, because PageCount divides by it.
int AchievementsMenu::RowsPerPage() const {
    const engine::GameObject* list = entries.Get();
    return list != nullptr ? std::max(1, static_cast<int>(list->Children().size())) : 1;
}

int AchievementsMenu::PageCount() const {
    const int perPage = RowsPerPage();
    // Rounds up so that a partly filled last page counts: with 5 rows, (22 + 4) / 5 gives 5 pages.
    return (ACHIEVEMENT_COUNT + perPage - 1) / perPage;
}

void AchievementsMenu::OnEnable() {
    // Opening the screen is what brings the achievements' rules to life.
    AchievementsManager::Touch();
    statuses = engine::SocialService::Instance().AchievementStatuses();
    Refresh();
}

void AchievementsMenu::Start() {
    languageChanged_ =
        GameEventManager::Instance().OnLanguageChanged.Subscribe(this, &AchievementsMenu::Refresh);
}

void AchievementsMenu::Refresh() {
    // `page` is public and the number of pages follows the number of rows, so it is brought into
    // range before use.
    page = std::clamp(page, 0, PageCount() - 1);
    if (engine::Text* text = pageText.Get()) {
        text->text = "[" + std::to_string(page + 1) + "/" + std::to_string(PageCount()) + "]";
    }
    engine::GameObject* list = entries.Get();
    if (list == nullptr) {
        return;
    }
    const int perPage = RowsPerPage();
    int slot = 0;
    for (engine::GameObject* entry : list->Children()) {
        // The slot advances for hidden rows too. With 5 rows, page 1 covers indexes 5 to 9.
        const int index = page * perPage + slot++;
        const bool used = index < ACHIEVEMENT_COUNT;
        // Set both ways, so rows hidden on a short last page come back on a full one.
        entry->SetActive(used);
        if (!used) {
            continue;
        }
        // Ids start at 1 and indexes at 0.
        const Row row = RowOf(static_cast<AchievementId>(index + 1), statuses);
        SetText(*entry, "Name", row.name);
        SetText(*entry, "Description", row.description);
        SetText(*entry, "Status", row.status);
        if (engine::GameObject* icon = entry->FindChild("Icon")) {
            if (auto* image = icon->GetComponent<engine::Image>()) {
                image->sprite = engine::Resources::Load<engine::Sprite>(row.icon);
            }
        }
        if (engine::GameObject* bar = entry->FindChild("Bar")) {
            // Hidden when the row has no partial progress; the fill is then reset to 0.
            bar->SetActive(row.progress.has_value());
            if (engine::GameObject* fill = bar->FindChild("Fill")) {
                if (auto* image = fill->GetComponent<engine::Image>()) {
                    image->SetFillAmount(row.progress.value_or(0.0f));
                }
            }
        }
    }
}

void AchievementsMenu::PreviousPage() {
    page = std::max(page - 1, 0);
    Refresh();
}

void AchievementsMenu::NextPage() {
    page = std::min(page + 1, PageCount() - 1);
    Refresh();
}

} // namespace doorsworth
