// The object that carries the fuzz targets' shared precompiled header (see CMakeLists.txt).
