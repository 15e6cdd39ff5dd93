#pragma once
// Conversions between the forms' values and the toolkit's (inside the forms layer only).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/display/Surface.h"
#include "platform/forms/Controle.h"

namespace ostra::forms {

// A Basic colour &HBBGGRR (red in the low byte).
inline QColor VersQColor(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline uint32_t DepuisQColor(const QColor& q) {
    return static_cast<uint32_t>(q.red()) | (static_cast<uint32_t>(q.green()) << 8) |
           (static_cast<uint32_t>(q.blue()) << 16);
}
inline QString VersQString(const std::string& s) { return QString::fromStdString(s); }
inline std::string DepuisQString(const QString& s) { return s.toStdString(); }

QFont VersQFont(const PoliceForm& p);
// The key sorted lists order their entries by: letter case and accents ignored ("Âne" before "zèbre").
std::string CleTri(const std::string& texte);
// A surface of our bitmap reader as a 32-bit picture.
QImage VersQImage(const Surface& s);

}  // namespace ostra::forms
