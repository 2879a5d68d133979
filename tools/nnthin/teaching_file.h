#pragma once

#include "common/random.h"
#include "nnthin/request.h"

namespace bandscope::tools::nnthin {

/// Fills the suite's teaching file with rows drawn evenly, with replacement, from its presentation file.
/// After a failure an earlier teaching file is as it was.
void makeTeachingFile(const Request& request, Random& random);

} // namespace bandscope::tools::nnthin
