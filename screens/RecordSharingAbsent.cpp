// SPDX-License-Identifier: GPL-3.0-or-later
// A build whose store does not share yet: the program runs as one computer's, and Progress
// offers no class.
#include "screens/RecordSharing.h"

std::unique_ptr<ClassSharing> recordSharing(const std::string&, std::shared_ptr<const WallClock>)
{
    return nullptr;
}

bool classSharingBuilt()
{
    return false;
}
