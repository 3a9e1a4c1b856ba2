#include "ui/window_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace.
static void registerUiResources() {
    Q_INIT_RESOURCE(ui);
}

namespace vesprill {

void initWindowResources() {
    static const bool registered = (registerUiResources(), true);
    (void)registered;
}

}  // namespace vesprill
