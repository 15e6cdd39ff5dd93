#pragma once
// The project's asset generator. Every kind of asset (sounds, music, pictures) has one
// generator that returns its files as bytes with their path below the program folder. Generators
// are deterministic: the same bytes on every run.
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

struct FichierGenere {
    std::string chemin;  // relative to the program folder, with '/'
    std::string octets;
};

struct Genre {
    const char* nom;
    const char* description;
    std::vector<FichierGenere> (*generer)();
};

// Every kind, in the order they are generated.
const std::vector<Genre>& Genres();
// The files of one kind; nothing for an unknown kind.
std::vector<FichierGenere> Generer(std::string_view genre);

// The generators.
std::vector<FichierGenere> GenererSons();
std::vector<FichierGenere> GenererMusiques();
std::vector<FichierGenere> GenererImages();
// The predefined maps' pictures.
std::vector<FichierGenere> GenererCartes();
// The previews of the shipped single scenarios.
std::vector<FichierGenere> GenererApercusScenarios();

}  // namespace datagen
