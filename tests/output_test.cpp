// The output block: lines of every length, the longest among them, reach
// standard output whole and in order wherever the block's end falls.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "breakdown.h"
#include "output.h"
#include "reference.h"

namespace {

// Runs write with standard output sent to file, and gives the output a
// fresh start after it: an empty block and no failure, whatever write
// left, so that no test sees another's.
template <typename Write>
void withstdout(std::FILE *file, Write write)
{
	(void)std::fflush(stdout);
	int saved = dup(fileno(stdout));
	(void)dup2(fileno(file), fileno(stdout));
	write();
	(void)dup2(saved, fileno(stdout));
	(void)close(saved);
	resetoutput();
}

// What the program writes to standard output for args, one line each, as
// main writes it: caught in a file in place of standard output, without
// the CRs of a Windows text mode. The room is the program's own to ask
// for; after each line the block must still end within its bounds, and
// the line be no longer than the room that a line is given.
std::string written(const std::vector<std::string> &args, int &error,
                    std::string &fault)
{
	const char *name = "output_test.out";
	std::FILE *file = std::fopen(name, "w+b");
	if (file == nullptr)
		return "cannot open output_test.out";
	withstdout(file, [&] {
		for (const std::string &arg : args) {
			// What goes wrong is said once standard output is back.
			std::size_t before = blockused();
			if (!ELAPSOtoJDHMSMSEC(arg.c_str())) {
				fault = "a failed write at " + arg;
				return;
			}
			if (blockused() > BLOCKSIZE) {
				fault = "the block overrun by " + arg;
				return;
			}
			if (blockused() > before &&
			    blockused() - before > ELAPSOLINEMAX) {
				fault = "a line longer than its room: " + arg;
				return;
			}
		}
		BLOCKtoSTDOUT();
		error = stdouterror();
	});

	std::string text;
	std::rewind(file);
	for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
		if (c != '\r')
			text += static_cast<char>(c);
	(void)std::fclose(file);
	(void)std::remove(name);
	return text;
}

TEST(Block, LinesOfEveryLengthCrossItsEnd)
{
	// The shortest line is 41 bytes; 10^k and -10^k give every length up
	// to 623, and the negative largest double the longest, 642.
	std::vector<std::string> kinds = {"1", "-1.7976931348623157e308",
	                                  "1.7976931348623157e308"};
	for (int k = 0; k <= 308; k++) {
		kinds.push_back("1e" + std::to_string(k));
		kinds.push_back("-1e" + std::to_string(k));
	}
	// Half of them short, so that the room left at the block's end takes
	// every size, and a long line comes at each.
	std::mt19937_64 random(8);
	std::vector<std::string> args;
	std::string want;
	while (want.size() < std::size_t{40} << 16) {
		auto kind = static_cast<std::size_t>(random() % kinds.size());
		const std::string &arg = random() % 2 ? kinds[0] : kinds[kind];
		args.push_back(arg);
		want += exactline(exactstrtod(arg.c_str()));
	}
	int error = -1;
	std::string fault;
	std::string got = written(args, error, fault);
	ASSERT_EQ(fault, "");
	EXPECT_EQ(error, 0);
	ASSERT_EQ(got.size(), want.size());
	for (std::size_t at = 0; at < want.size(); at += 4096)
		ASSERT_EQ(got.substr(at, 4096), want.substr(at, 4096))
		    << "at byte " << at;
}

// The block hands out room up to its last byte, and no further: with
// exactly the room asked for left it writes nothing out, and with one
// byte less it writes out what it holds and gives the room at its start.
TEST(Block, GivesRoomToItsLastByte)
{
	const char *name = "output_test.room";
	for (std::size_t size :
	     {std::size_t{1}, std::size_t{41}, ELAPSOLINEMAX, BLOCKSIZE}) {
		for (std::size_t left : {size, size - 1}) {
			std::FILE *file = std::fopen(name, "w+b");
			ASSERT_NE(file, nullptr);
			std::size_t kept = 0;
			bool given = false;
			withstdout(file, [&] {
				std::size_t fill = BLOCKSIZE - left;
				char *text = blockroom(fill);
				std::memset(text, 'x', fill);
				TEXTtoBLOCK(text + fill);
				char *room = blockroom(size);
				kept = blockused();
				given = room != nullptr &&
				        room + size <= text + BLOCKSIZE;
			});
			(void)std::fseek(file, 0, SEEK_END);
			long sent = std::ftell(file);
			(void)std::fclose(file);
			(void)std::remove(name);
			EXPECT_TRUE(given)
			    << size << " bytes, " << left << " left";
			if (left == size) {
				EXPECT_EQ(kept, BLOCKSIZE - left);
				EXPECT_EQ(sent, 0);
			} else {
				EXPECT_EQ(kept, 0U);
				EXPECT_EQ(sent,
				          static_cast<long>(BLOCKSIZE - left))
				    << size << " bytes, " << left << " left";
			}
		}
	}
}

// Before each line the program asks for the room of the longest line:
// with exactly that room left in the block the line goes in, and with one
// byte less the block is written out first, however short the line.
TEST(Block, EachLineAsksForTheRoomOfTheLongest)
{
	const char *name = "output_test.line";
	char line[ELAPSOLINEMAX];
	std::size_t length = ARGtoLINE("1", line);
	for (std::size_t left : {ELAPSOLINEMAX, ELAPSOLINEMAX - 1}) {
		std::FILE *file = std::fopen(name, "w+b");
		ASSERT_NE(file, nullptr);
		std::size_t fill = BLOCKSIZE - left;
		std::size_t kept = 0;
		withstdout(file, [&] {
			char *text = blockroom(fill);
			std::memset(text, 'x', fill);
			TEXTtoBLOCK(text + fill);
			ELAPSOtoJDHMSMSEC("1");
			kept = blockused();
		});
		(void)std::fseek(file, 0, SEEK_END);
		long sent = std::ftell(file);
		(void)std::fclose(file);
		(void)std::remove(name);
		if (left == ELAPSOLINEMAX) {
			EXPECT_EQ(sent, 0);
			EXPECT_EQ(kept, fill + length);
		} else {
			EXPECT_EQ(sent, static_cast<long>(fill));
			EXPECT_EQ(kept, length);
		}
	}
}

// A write that fails ends the lines: the one that finds the block full
// and cannot write it out says so, and stdouterror says why.
TEST(Block, AFailedWriteEndsTheLines)
{
#ifdef _WIN32
	GTEST_SKIP() << "no /dev/full";
#else
	std::FILE *full = std::fopen("/dev/full", "wb");
	if (full == nullptr)
		GTEST_SKIP() << "no /dev/full";
	// The lines of "1" fill the block while the room of the longest line
	// is left after them, and the line after those finds it full.
	char line[ELAPSOLINEMAX];
	std::size_t length = ARGtoLINE("1", line);
	auto fit = static_cast<int>((BLOCKSIZE - ELAPSOLINEMAX) / length + 1);
	int lines = 0;
	int error = 0;
	withstdout(full, [&] {
		while (lines < 10000 && ELAPSOtoJDHMSMSEC("1"))
			lines++;
		error = stdouterror();
	});
	(void)std::fclose(full);
	EXPECT_EQ(lines, fit);
	EXPECT_EQ(error, ENOSPC);
#endif
}

} // namespace
