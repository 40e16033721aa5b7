/*
 * Turns every input sent to the entrance into its text form and appends it to the list shared with
 * the clock; the four ways of sending leave the same entry, and handlers are dropped unrun.
 */
#include "vavuzav/context/support/SectionTree.hpp"

#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"

namespace vztest {

void SectionTree::Entrance::ready(SectionCommand c, lang::SourcePos) { record(c); }
void SectionTree::Entrance::readyWithHandler(SectionCommand c, Handler, lang::SourcePos) { record(c); }
void SectionTree::Entrance::instant(SectionCommand c, lang::SourcePos) { record(c); }
void SectionTree::Entrance::instantWithHandler(SectionCommand c, Handler, lang::SourcePos) { record(c); }
void SectionTree::Entrance::record(const SectionCommand& c) {
  sent_.push_back(vavuzav::context::SectionCommandRecordTools::commandText(c));
}

}  // namespace vztest
