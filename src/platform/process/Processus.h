#pragma once
// Starting other programs (text editor, file manager, the desktop's document opener). A program is
// started with an argument list, never through a shell, and the game does not wait for it.
#include <string>
#include <vector>

namespace ostra {

// Starts arguments[0] (a path, or a name searched in PATH) with the other arguments, detached: the
// game neither waits for it nor keeps it as a child. Returns 0 once the program runs, otherwise the
// system error number that prevented it (ENOENT when it is not found, EINVAL for no argument).
int LancerProgramme(const std::vector<std::string>& arguments);

// The program name as execvp would find it: itself when it holds a '/', else the first executable
// file of that name in PATH. Empty when there is none.
std::string TrouverProgramme(const std::string& nom);

}  // namespace ostra
