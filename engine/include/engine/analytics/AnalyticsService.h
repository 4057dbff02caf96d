#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One parameter value of an analytics event.
using AnalyticsValue = std::variant<int, float, std::string>;
// An event's named parameters, in the order the caller gave them.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Where analytics events go: named custom events, each with a small table of parameters, within
// a session that starts once per run. Delivery is the service's business; callers never check
// the outcome. Main thread only.
class AnalyticsService {
public:
    // The service of this run, made on first use: a FileAnalyticsService writing under the data
    // folder. Kept until the process ends or replaced.
    static AnalyticsService& Instance();
    // Replaces the service (tests install a RecordingAnalyticsService). nullptr makes the next
    // Instance() call make the default one again.
    static void SetInstance(std::unique_ptr<AnalyticsService> service);

    virtual ~AnalyticsService() = default;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    virtual void StartSession() = 0;
    virtual void SendEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;

protected:
    AnalyticsService() = default;
};

} // namespace engine
