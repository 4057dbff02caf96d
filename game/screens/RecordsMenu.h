#pragma once

#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace doorsworth {

// The records panel: the best endless run, the best score of each challenge length and the
// fastest super level, read from the save each time the panel opens. A record not yet set
// shows as a dash.
class RecordsMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<RecordsMenu> type);

    static constexpr const char* NO_RECORD = "\xE2\x80\x93"; // an en dash

    void OnEnable() override { Refresh(); }
    void Start() override;
    void Refresh();

    static std::string RoomsValue(std::optional<int> rooms);
    // m:ss as the super level's results show it.
    static std::string TimeValue(std::optional<double> seconds);

    // The challenge rows' labels name their length ("Challenge: 1 minute").
    engine::Weak<engine::Text> challenge1Label;
    engine::Weak<engine::Text> challenge3Label;
    engine::Weak<engine::Text> challenge5Label;
    engine::Weak<engine::Text> bestRunText;
    engine::Weak<engine::Text> challenge1Text;
    engine::Weak<engine::Text> challenge3Text;
    engine::Weak<engine::Text> challenge5Text;
    engine::Weak<engine::Text> superLevelText;

private:
    EventConnection languageChanged_;
};

} // namespace doorsworth
