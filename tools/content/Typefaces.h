#pragma once

#include "content/Sources.h"

namespace sonarin::content {

/// Makes Quicksand Bold and Andika Bold the only fonts that this process knows, so that lettering does not depend on
/// the machine's fonts, their settings or their cache. They count among what the job has read.
void useTypefaces(Sources& sources);

} // namespace sonarin::content
