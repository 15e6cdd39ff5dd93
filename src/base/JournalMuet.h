#pragma once
// A muted log: a process that feeds the readers nothing but bad input (a fuzz target) silences the
// log, so that writing it does not take most of its time. Nothing is logged, nor remembered as logged
// once, while it is muted.
namespace ostra {

void RendreJournalMuet(bool Muet);

}  // namespace ostra
