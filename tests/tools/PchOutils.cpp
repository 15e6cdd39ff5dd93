// The object that carries the tools' shared precompiled header (see tests/tools/CMakeLists.txt).
