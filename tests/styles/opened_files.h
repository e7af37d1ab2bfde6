#pragma once
// The data files a style table test makes the plug-in open, in order: every path
// under a Styles folder handed to platform::openFile, in its native form. A test
// program gets it with zr_record_opened_files (the linker wraps openFile).

#include <string>
#include <vector>

namespace styletest {

extern std::vector<std::string> gOpened;

}  // namespace styletest
