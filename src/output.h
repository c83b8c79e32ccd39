// Standard output, a block at a time: text is built straight into the
// block, and a full block leaves in one write.
#ifndef ELAPSO_OUTPUT_H
#define ELAPSO_OUTPUT_H

#include <cstddef>

// 16 KiB a write: few system calls, and memory stays the same however
// many counts there are. A larger block costs a run of a few thousand
// lines the pages that it touches once and never again (bench/README.md).
constexpr std::size_t BLOCKSIZE = std::size_t{1} << 14;

// Room for size bytes, no more than the block's BLOCKSIZE, at the end of the
// block; the block is written out first where it has less, and null comes
// back where that write fails. An empty block always has the room.
char *blockroom(std::size_t size);

// Takes the text written from blockroom() up to end into the block.
void TEXTtoBLOCK(char *end);

// Writes what the block holds and empties it.
void BLOCKtoSTDOUT();

// Closes standard output, where no write has failed, so that an error
// that the system reports only at the close (as network file systems
// may) is not lost: stdouterror() then gives it. Called once, at exit.
void STDOUTtoCLOSE();

// The errno of the first write (or close) that failed, 0 if none has.
int stdouterror();

// For the tests: the bytes the block holds, never more than BLOCKSIZE,
// and a fresh start, with the block empty and no failure.
std::size_t blockused();
void resetoutput();

#endif
