#pragma once
// Checks the parts a run met unbuilt against the README's list of what the game does not do.
//
// The markers are the log's lines of what is missing: "NAME needs …, which is not built yet" gives
// NAME, a line saying "pas encore" is a marker as a whole. The list is the README section "What the game does not do",
// up to the next heading. A marker is listed when the section names it as it stands, or when the
// table file (lines "MARKER = words of the README") gives words for a marker that starts with MARKER
// and the section holds those words (case and line breaks aside). Lines starting with '#' are comments.
#include <filesystem>
#include <string>
#include <vector>

namespace absents {

// The README section's text, empty when the file or the section is missing.
std::string Section(const std::filesystem::path& readme);
// The markers of a log's lines (each line may start with the program's "ostravane: ").
std::vector<std::string> MarqueursJournal(const std::string& journal);
// The markers the section does not list (table read from `table`, which may be missing).
std::vector<std::string> NonListes(const std::vector<std::string>& marqueurs, const std::string& section,
                                   const std::filesystem::path& table);

}  // namespace absents
