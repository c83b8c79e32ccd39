// Standard output, a block at a time: text is built straight into the
// block, and a full block leaves in one write.
#ifndef ELAPSO_OUTPUT_H
#define ELAPSO_OUTPUT_H

#include <cstddef>

// Room for size bytes, no more than the block's 64 KiB, at the end of the
// block; the block is written out first where it has less, and null comes
// back where that write fails. An empty block always has the room.
char *blockroom(std::size_t size);

// Takes the text written from blockroom() up to end into the block.
void TEXTtoBLOCK(const char *end);

// Writes what the block holds and empties it.
void BLOCKtoSTDOUT();

// The errno of the first write that failed, 0 if none has.
int stdouterror();

#endif
