#pragma once
// A file list: the files of the folder Path whose names match Pattern (one or more patterns separated
// by ";", with "*" and "?", letter case ignored), sorted by folded name. Hidden files (names starting
// with ".") and folders are not listed.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/ListBox.h"

namespace ostra::forms {

class FileListBox : public ListBox {
public:
    FileListBox(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "FileListBox"; }
    const std::filesystem::path& Path() const { return chemin_; }
    void SetPath(const std::filesystem::path& p);
    const std::string& Pattern() const { return motif_; }
    void SetPattern(const std::string& m);
    // The chosen file's name ("" when none).
    std::string FileName() const { return Text(); }
    void Refresh();
    void CopierDe(const Controle& modele) override;

    // Whether a name matches a pattern list ("*.ini;*.txt"), letter case ignored.
    static bool Correspond(const std::string& nom, const std::string& motifs);
    // The names such a list shows for a folder and a pattern list, in its order.
    static std::vector<std::string> Fichiers(const std::filesystem::path& dossier, const std::string& motifs);

private:
    std::filesystem::path chemin_;
    std::string motif_ = "*.*";
};

}  // namespace ostra::forms
