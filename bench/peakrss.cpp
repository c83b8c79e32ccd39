// peakrss command [argument ...]: runs the command and writes its peak
// resident memory in KiB to standard error. The benchmark script cannot
// ask for this itself: a child that it starts carries the script's own
// peak across exec.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
	if (argc < 2) {
		std::fputs("usage: peakrss command [argument ...]\n", stderr);
		return 2;
	}
	pid_t pid = fork();
	if (pid < 0) {
		std::perror("peakrss: fork");
		return 2;
	}
	if (pid == 0) {
		execvp(argv[1], argv + 1);
		std::perror("peakrss: exec");
		_exit(127);
	}
	int status = 0;
	rusage usage{};
	if (wait4(pid, &status, 0, &usage) < 0) {
		std::perror("peakrss: wait");
		return 2;
	}
	std::fprintf(stderr, "%ld\n", usage.ru_maxrss);
	return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
