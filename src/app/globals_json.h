// The process-wide globals as one JSON object, for the automation protocol's `state` command.
#pragma once

#include <string>

// {"whichGame":1,"whichNumber":1,"isSound":true,...,"spellingList":[],"spellingLevelList":[]}
std::string globalsAsJson();
