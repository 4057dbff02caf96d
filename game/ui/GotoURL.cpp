/*
 * Passes the url string set in the data to the engine's UrlOpener when the operation runs.
 */
#include "ui/GotoURL.h"

#include "engine/platform/UrlOpener.h"

namespace doorsworth {

void GotoURL::Describe(engine::TypeBuilder<GotoURL> type) {
    type.Field("url", &GotoURL::url).Operation("Go", &GotoURL::Go);
}

void GotoURL::Go() {
    engine::UrlOpener::Open(url);
}

} // namespace doorsworth
