#pragma once

// The checklist's flow.
//
// mdlMain owns the run: it shows the title, rank and year screens, then takes one name
// through seven stages in a fixed order and restarts at the rank screen when the check of
// that name has ended. Status (proscribed works, conservation, relative order of ranks),
// publication (effective publication, acceptance by the author) and the final checks
// (legitimate combination, indicated rank, known taxon, priority) are steps of the main
// loop itself, each in its own file; name form, type repetition, valid
// publication and homonymy are procedures that report back only through NavResult and
// CheckEnded. Screens report how they were left through NavResult, their outcome slot and
// the state fields their rules name; the flow reads NavResult first, then the word.
// Every stage, and the main loop's own steps, state their questions as a table of rows
// (road.h): the screen, the article in force, where Back, Again and each word lead. One
// piece of code walks the rows, and the stages between them meet at the seams the main
// loop lists. Nothing here knows how a screen is drawn: the Host shows it.

#include "context.h"
#include "host.h"
#include "screen.h"

namespace brelin {

// Positions of the main loop: its own steps and those of the inline stages.
enum class Step {
    Title,             // the title screen
    Restart,           // clears the per-name flags, then the rank screen
    Year,              // the year screen
    Proscribed,        // status: taken from a work whose names are proscribed?
    Conserve,          // status: conserved, rejected or neither?
    ConserveUnlisted,  // status: a conserved name's earlier synonym not listed?
    RelativeOrder,     // status: the relative order of ranks, for a subdivision
    NameForm,          // the name-form stage
    TypeRepetition,    // the type-repetition stage
    Publication,       // effectively published?
    Acceptance,        // accepted by its author?
    ValidPublication,  // the valid-publication stage
    Homonymy,          // the homonymy and superfluity stage
    CombLegit,         // final: a legitimate combination?
    DescRank,          // final: its rank indicated?
    RelOrderVar,       // final: only one infraspecific rank in an early work?
    KnownTaxon,        // final: applied to a known taxon?
    Priority,          // final: has it priority?
};

// Runs the program's flow until an Exit button ends it.
void mdlMain(Context& context);

// One step of the main loop; returns the next. Exposed for the stage files.
Step runMainStep(Context& context, Step step);

// Inline stages: each takes one of its own steps and returns the next.
Step runStatusStep(Context& context, Step step);
Step runPublicationStep(Context& context, Step step);
Step runFinalStep(Context& context, Step step);

// Stage procedures.
void runNameFormStage(Context& context);
void runTypeRepetitionStage(Context& context);
void runValidPublicationStage(Context& context);
void runHomonymyStage(Context& context);

// The showing step shared by every stage: sets the reference when one is given, shows
// the screen modally and hands it back for its outcome to be read. When the program is
// ending the showing returns at once; callers test ended() before looping. Each stage's
// questions are rows of a table (road.h) that one piece of code walks.
Screen& ask(Context& context, ScreenId id, const char* articleRef = nullptr);

inline bool ended(const Context& context) {
    return context.host.ended();
}

}  // namespace brelin
