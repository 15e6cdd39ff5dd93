#pragma once
// Little-endian numbers appended to a byte string, as the file formats we write (BMP, WAV) store them.
#include <cstdint>
#include <string>
#include <string_view>

namespace ostra {

inline void EcrireLE16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

inline void EcrireLE32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace ostra

namespace ostra {

inline void EcrireLE64(std::string& s, uint64_t v) {
    for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads little-endian numbers and length-prefixed byte strings from a buffer, never past its end:
// every read answers false (and leaves the value alone) when the buffer is too short.
class LecteurOctets {
public:
    explicit LecteurOctets(std::string_view octets) : octets_(octets) {}

    bool LE16(uint16_t& v) { return Entier(v); }
    bool LE32(uint32_t& v) { return Entier(v); }
    bool LE64(uint64_t& v) { return Entier(v); }
    // A 32-bit length then that many bytes; false when the length passes max or the buffer.
    bool Texte(std::string& v, size_t max) {
        uint32_t n = 0;
        if (!LE32(n) || n > max || n > Reste()) return false;
        v.assign(octets_.substr(pos_, n));
        pos_ += n;
        return true;
    }
    size_t Reste() const { return octets_.size() - pos_; }
    std::string_view Suite() const { return octets_.substr(pos_); }

private:
    template <class T>
    bool Entier(T& v) {
        if (Reste() < sizeof(T)) return false;
        T r = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            r = static_cast<T>(r | (static_cast<T>(static_cast<uint8_t>(octets_[pos_ + i])) << (8 * i)));
        }
        v = r;
        pos_ += sizeof(T);
        return true;
    }

    std::string_view octets_;
    size_t pos_ = 0;
};

// A length-prefixed byte string, as LecteurOctets::Texte reads it.
inline void EcrireTexteLE(std::string& s, std::string_view t) {
    EcrireLE32(s, static_cast<uint32_t>(t.size()));
    s.append(t);
}

}  // namespace ostra
