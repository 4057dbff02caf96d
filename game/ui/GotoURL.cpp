#include "ui/GotoURL.h"

#include "engine/platform/UrlOpener.h"

namespace doorsworth {

void GotoURL::Go() {
    engine::UrlOpener::Open(url);
}

} // namespace doorsworth
