// Standard output, a block at a time: lines are built straight into the
// block, and whole blocks leave in one write each.
#ifndef ELAPSO_OUTPUT_H
#define ELAPSO_OUTPUT_H

#include <cstddef>

// Room for the longest line at the end of the block.
char *OUTPUTroom();

// Takes the text from OUTPUTroom() up to end into the block, and writes
// the block once it may not hold another line. A failed write is kept for
// OUTPUTerror().
void OUTPUTtake(const char *end);

// Writes what the block holds. Returns whether every write succeeded.
bool OUTPUTflush();

// The errno of the first write that failed, 0 if none has.
int OUTPUTerror();

#endif
