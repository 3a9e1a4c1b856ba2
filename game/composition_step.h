// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vesprill {

// One update of the input method's composition in the answer box, as the toolkit delivered it:
// the text it commits into the box, then the text it now shows as being composed.
struct CompositionStep {
    std::string preedit;
    // A segment of the preedit is marked as the one being converted. Plain composing never
    // marks one, whatever the engine.
    bool highlighted = false;
    std::string commit;
};

}  // namespace vesprill
