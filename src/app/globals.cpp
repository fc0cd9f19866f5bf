// The one definition of every process-wide global, with its start value.
#include "app/globals.h"

int32_t whichNumber = 1;
int32_t whichGame = 1;
bool isSound = true;
bool isMusic = true;
int32_t randStartNo = 1;
bool isWordMatching = false;
bool leftHanded = false;
bool writeFromMemory = false;
std::string spTest;
std::vector<std::string> spellingList;
std::vector<int32_t> spellingLevelList;
