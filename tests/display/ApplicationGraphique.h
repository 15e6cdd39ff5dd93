#pragma once
// Fonts and text drawing need a Qt GUI application; tests start one (offscreen) on first use.
#include <QGuiApplication>

inline void ApplicationGraphique() {
    if (QGuiApplication::instance() != nullptr) return;
    static int argc = 1;
    static char nom[] = "tests";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
}
