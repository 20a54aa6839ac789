// The installer's pictures (Resource/ of the distribution folder).
#pragma once

namespace sumora::art {

// Paints every installer picture as PNG into `folder`; the program's exit code.
int MalujInstalator(int argc, char** argv, const char* folder);

}  // namespace sumora::art
